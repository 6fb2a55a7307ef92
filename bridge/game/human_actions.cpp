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
