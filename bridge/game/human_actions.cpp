#include "bridge/game/human_actions.h"

#include <array>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/explain.h"
#include "bridge/bidding/opener.h"
#include "bridge/bidding/overcall.h"
#include "bridge/bidding/responder.h"
#include "bridge/game/deal_cycle.h"
#include "bridge/game/game.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "bridge/play/finders.h"
#include "bridge/play/table.h"

namespace bridge {

namespace {

bool TrickHasCards(const Game& g) {
  for (int seat = 1; seat <= Seats; ++seat)
    if (g.CurrentTrickCards(seat) != 0) return true;
  return false;
}

bool IsCallButton(int index) { return index == Pass || index == Double || IsBid(index); }

// The chooser of a seat's role, as the auction picks it.
void ChooseCallByRole(Game& g) {
  const int seat = g.SeatToAct;
  const int partner = GetPartnerSeat(seat);
  if (g.Opener == 0 || g.Opener == seat)
    ChooseOpenerBid(g);
  else if (partner == g.Overcaller || g.Advancer == seat)
    ChooseAdvancerBid(g);
  else if (partner == g.Opener || g.Responder == seat)
    ChooseResponderBid(g);
  else
    ChooseOvercallOrDouble(g);
}

// The role South's own call gives it while the computer replays the auction for everyone.
void AssignRoleFor(Game& g, int seat, int code) {
  const int human = g.HumanSeat;
  g.HumanSeat = seat;
  AssignHumanRole(g, code);
  g.HumanSeat = human;
}

void ClearShownByTheAuction(Game& g) {
  for (int seat = 1; seat <= Seats; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) {
      SuitRecord& s = g.SuitInfo(seat, suit);
      s.ShownLength = 0;
      s.TimesBid = 0;
      s.NaturalTimesBid = 0;
      s.BiddableTimes = s.DealtBiddableTimes;
    }
    HandRecord& h = g.HandInfo(seat);
    h.BestFit = 0;
    h.SecondFit = 0;
    h.ShownMin = 0;
    h.ShownMax = 0;
    h.JumpedLast = 0;
    h.HasJumped = 0;
    if (h.TacticsCount > 0) --h.TacticsCount;
  }
}

bool AuctionOver(const Game& g) { return g.PassCount == 4 || (g.PassCount >= 3 && g.AuctionRound >= 2); }

// "rebid": the computer replays the auction up to South's turn of the round before, South's
// own earlier calls put back as they were, and the human calls again there.
void Rebid(Game& g) {
  if (g.AuctionRound < 2) return;
  g.WhatText.clear();
  g.WhatTextTail.clear();
  g.WhyText.clear();
  g.BidClickBusy = true;
  const int round = g.AuctionRound;
  const int human = g.HumanSeat;
  g.Bids(g.SeatToAct, round) = NoCall;
  g.HighBid = 0;
  g.HighBidder = 0;
  g.DoubleState = 0;
  std::array<std::array<int, Rounds + 1>, Seats + 1> saved{};
  for (int seat = 1; seat <= Seats; ++seat)
    for (int r = 1; r <= Rounds; ++r) {
      saved[seat][r] = g.Bids(seat, r);
      g.Bids(seat, r) = NoCall;
    }
  ClearShownByTheAuction(g);
  g.ops->ClearCalls();
  g.Opener = g.Overcaller = g.Responder = g.Advancer = 0;
  g.AuctionRound = 1;
  g.HumanSeat = 0;
  g.DoublerTurns = 0;
  g.PassCount = 0;
  g.SeatToAct = g.Dealer;

  while (g.AuctionRound <= round && !AuctionOver(g) && !HandAbandoned(g)) {
    if (g.SeatToAct == human && g.AuctionRound == round - 1) break;
    if (g.SeatToAct == human) {
      const int call = saved[human][g.AuctionRound];
      g.Bids(human, g.AuctionRound) = call;
      AssignRoleFor(g, human, call);
      Bid2Screen(g, human);
    } else {
      ChooseCallByRole(g);
    }
  }

  g.HumanSeat = human;
  if (HandAbandoned(g) || g.SeatToAct != human || g.AuctionRound != round - 1) {
    // The replay ended elsewhere (the hand is being abandoned): the waiting call stands as it
    // is and the cycle takes the request.
    g.BidClickBusy = false;
    return;
  }
  g.RestartRequest = RestartAbandon;
  ++g.RebidDepth;
  g.BidClickBusy = false;
  // South's own bidder once more: its Bid2Screen waits for the human's new call.
  if (g.Opener == human)
    ChooseOpenerBid(g);
  else if (g.Responder == human)
    ChooseResponderBid(g);
  else if (g.Overcaller == human)
    ChooseOvercallOrDouble(g);
  else if (g.Advancer == human)
    ChooseAdvancerBid(g);
  else
    ChooseCallByRole(g);
  const int depth = g.RebidDepth--;
  if (depth > 1 && !HandAbandoned(g)) g.RestartRequest = RestartAbandon;
}

void FocusSuggestedCall(Game& g) {
  int& suggestion = g.Bids(g.SeatToAct, g.AuctionRound);
  if (suggestion < 0) suggestion = Pass;
  g.ops->FocusBidButton(suggestion == Redouble ? Double : suggestion);
}

}  // namespace

int AwaitHumanCall(Game& g, const std::function<void()>& wait) {
  const bool outer = g.AwaitingHumanCall;
  g.AwaitingHumanCall = true;
  wait();
  g.AwaitingHumanCall = outer;
  if (HandAbandoned(g)) return Pass;
  const int call = g.Bids(g.SeatToAct, g.AuctionRound);
  return call < 0 ? Pass : call;
}

int AwaitHumanCard(Game& g, const std::function<void()>& wait) {
  wait();
  g.AwaitingHumanCard = false;
  return g.HumanCard;
}

void BidTableClick(Game& g, int index) {
  if (!g.AwaitingHumanCall) return;
  if (g.RightClickOnBid || g.BidClickBusy) {
    g.RightClickOnBid = false;
    return;
  }
  if (IsCallButton(index)) {
    g.BidClickBusy = true;
    g.Bids(g.SeatToAct, g.AuctionRound) = index;
    AssignHumanRole(g, index);
    g.WaitingForYou = false;
    g.BidClickBusy = false;
  } else if (index == RebidButton) {
    Rebid(g);
  }
}

void BidTableRightPress(Game& g, int index) {
  if (!g.AwaitingHumanCall || index == RebidButton || !IsCallButton(index)) return;
  TableRightPress(g);
  g.ops->ShowWhyText(PreviewWhatText(g, index));
  g.ops->FocusBidButton(index);
  // The click the same press raises is not a call.
  g.RightClickOnBid = true;
  BidTableClick(g, index);
}

void TableRightPress(Game& g) {
  if (g.AwaitingHumanCall)
    FocusSuggestedCall(g);
  else if (g.AwaitingHumanCard)
    g.ops->SetPointer(true);
}

int HumanRowSeat(const Game& g) {
  if (!g.AwaitingHumanCard || g.HumanSeat == 0) return 0;
  const int seat = g.SeatToAct;
  const int partner = GetPartnerSeat(g.HumanSeat);
  if (seat == g.HumanSeat) return seat;
  if (seat == partner && (partner == g.Dummy || partner == g.Declarer)) return seat;
  return 0;
}

void CardsClick(Game& g, int index) {
  if (g.ChangeCardBack) {
    g.ChangeCardBack = false;
    g.CardBackIndex = g.CardBackIndex >= LastCardBack || g.CardBackIndex < FirstCardBack ? FirstCardBack
                                                                                           : g.CardBackIndex + 1;
    g.ops->DrawDeck();
    return;
  }
  if (index == 0) {
    DealCommand(g);
    return;
  }
  const int seat = HumanRowSeat(g);
  if (seat == 0) return;
  const int first = (seat - 1) * HandSize + 1;
  if (index < first || index > first + HandSize - 1) return;
  const int slot = index - first + 1;
  const int card = g.Hands(seat, slot);
  if (card == 0) return;
  const int suit = GetSuitOfCard(card);
  if (!TrickHasCards(g)) {
    g.LedSuit = suit;
  } else if (suit != g.LedSuit && CountSuit(g, seat, g.LedSuit) > 0) {
    return;  // a revoke is refused
  }
  g.HumanCard = card;
  g.AwaitingHumanCard = false;
  g.ops->SetPointer(false);
}

namespace {

// A card goes back into its seat's hand at slot (before the card is re-sorted): it is no longer
// played or shown out, and the seats that learnt of it by its play forget it, except that the
// dummy's cards and the declarer's stay known to all and the dummy remembers every card.
void ReturnCard(Game& g, int seat, int trick, int slot) {
  const int card = g.PlayedCards(seat, trick);
  if (card == 0) return;
  const int suit = GetSuitOfCard(card);
  const int rank = GetRankOfCard(card);
  g.CardPlayed(card) = false;
  g.SuitInfo(seat, suit).ShownOut = 0;
  ++g.SuitInfo(seat, suit).Length;
  if (seat != g.Dummy && seat != g.Declarer)
    for (int viewer = 1; viewer <= Seats; ++viewer)
      if (viewer != seat && viewer != g.Dummy) g.Seen(viewer, suit, rank) = false;
  if (slot >= 1 && slot <= HandSize) g.Hands(seat, slot) = card;
  g.PlayedCards(seat, trick) = 0;
  if (g.CurrentTrickCards(seat) == card) g.CurrentTrickCards(seat) = 0;
}

constexpr int CrossRuffPlan = -1;

}  // namespace

void ComRewindClick(Game& g) {
  if (!g.AwaitingHumanCard || g.HumanSeat == 0) return;
  if (g.TrickNumber == 0) {
    // The same deal again, dealt by the same dealer; the options return to their menu marks
    // once it is dealt.
    g.SameDealer = true;
    g.SameHand = true;
    g.RedealForTakeBack = true;
    g.AwaitingHumanCard = false;
    g.ops->SetPointer(false);
    if (g.RestartRequest != RestartNewDeal) g.RestartRequest = RestartAbandon;
    return;
  }
  if (g.TakeBackBusy) return;
  g.TakeBackBusy = true;
  const int k = g.TrickNumber;
  // The unfinished trick, then the last completed one.
  for (int seat = 1; seat <= Seats; ++seat)
    if (g.CurrentTrickCards(seat) != 0) ReturnCard(g, seat, k + 1, HandSize - k);
  for (int seat = 1; seat <= Seats; ++seat) {
    ReturnCard(g, seat, k, HandSize + 1 - k);
    // Card play records a first discard from the card played: one of these tricks' is undone.
    HandRecord& h = g.HandInfo(seat);
    if (h.FirstDiscardTrick >= k - 1) {
      h.FirstDiscardSuit = 0;
      h.FirstDiscardTrick = 0;
    }
  }
  const int winner = g.TrickWinners(k);
  g.TrickWinners(k) = 0;
  if (winner >= 1 && winner <= Seats && g.Tricks(SideOfSeat(winner)) > 0) --g.Tricks(SideOfSeat(winner));
  g.TrickNumber = k - 1;
  g.TricksLeft = HandSize - g.TrickNumber;
  for (int t = g.TrickNumber + 1; t <= HandSize; ++t) g.TrickLeaders(t) = 0;
  if (g.TrickNumber > 0) {
    g.CurrentPlan = g.PlanByTrick(g.TrickNumber);
    if (g.CurrentPlan == CrossRuffPlan) g.NoMoreFinesses = 0;
  }
  g.TrickTrumped = false;
  g.WinningCard = 0;
  g.LedSuit = 0;
  g.SeeToTheEnd = 0;
  if (g.TrumpLeadHand < 0) {
    // The trump-leading hand is marked once it has led; a lead taken back unmarks it.
    bool led = false;
    for (int t = 1; t <= g.TrickNumber; ++t) led = led || g.TrickLeaders(t) == -g.TrumpLeadHand;
    if (!led) g.TrumpLeadHand = -g.TrumpLeadHand;
  }
  g.ops->SetPointer(false);
  int request;
  if (g.TrickNumber == 0) {
    g.TrickLeader = GetRelativeSeat(g.Dummy, -1);
    request = RestartReplay;
  } else {
    g.TrickLeader = g.TrickWinners(g.TrickNumber);
    g.TrickComplete = true;
    request = RestartNextLead;
  }
  if (g.RestartRequest != RestartNewDeal) g.RestartRequest = request;
  g.DefenseLedSuit = 0;
  for (int t = 2; t <= g.TrickNumber; ++t) {
    const int w = g.TrickWinners(t);
    if (w >= 1 && w <= Seats && g.HandInfo(w).DeclaringSide == 0)
      g.DefenseLedSuit = GetSuitOfCard(g.PlayedCards(w, t - 1));
  }
  if (g.DefenseLedSuit == 0 && g.TrickNumber >= 1) {
    const int opener = g.TrickLeaders(1);
    if (opener >= 1 && opener <= Seats) g.DefenseLedSuit = GetSuitOfCard(g.PlayedCards(opener, 1));
  }
  g.SeatToAct = g.TrickLeader;
  g.ops->ShowTakeBack();
  SortHands(g);
  g.AwaitingHumanCard = false;
  g.TakeBackBusy = false;
}

void CardsRightPress(Game& g, int index) {
  if (index == 0)
    g.ChangeCardBack = true;
  else
    TableRightPress(g);
}

void EnterKeyDuringPlay(Game& g) {
  if (!g.AwaitingHumanCard || !g.MenuShowComputerPlay) return;
  g.AwaitingHumanCard = false;
  g.ops->SetPointer(false);
}

}  // namespace bridge
