#include "bridge/game/hand_cycle.h"

#include "bridge/bidding/valuation.h"
#include "bridge/game/game.h"
#include "bridge/game/score_card.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/card_play.h"
#include "bridge/play/cards.h"
#include "bridge/play/deal.h"
#include "bridge/play/table.h"
#include "platform/runtime/conventions.h"

namespace bridge {

namespace {

void TurnDealOneSeat(Game& g) {
  for (int card = 1; card <= Cards; ++card)
    if (g.CardOwner(card) != 0) g.CardOwner(card) = GetNextSeat(g.CardOwner(card));
}

}  // namespace

int SeedRandom(Game& g) {
  g.HandNumberSource.Randomize(g.clock->SecondsSinceMidnight());
  g.HandNumber = static_cast<int>(platform::CInt(g.HandNumberSource.Rnd() * 32767));
  return g.HandNumber;
}

void RedealForOptions(Game& g) {
  const int ns = g.HandInfo(South).Points + g.HandInfo(North).Points;
  const int ew = g.HandInfo(East).Points + g.HandInfo(West).Points;
  const bool turnForBest = g.MenuBestHands && ew > ns;
  const bool turnForWorst = !turnForBest && g.MenuWorstHands && ew < ns;
  if (turnForBest || turnForWorst) {
    TurnDealOneSeat(g);
    ResetForm(g);
    RebuildHandsFromOwners(g);
    AnalyzeDeal(g);
  }
}

bool CheckDealBounds(const Game& g) {
  auto points = [&](int seat) { return g.HandInfo(seat).Points; };
  auto best = [&](int seat) { return g.HandInfo(seat).BestSuit; };
  auto length = [&](int seat, int suit) { return suit >= 1 && suit <= 4 ? g.SuitInfo(seat, suit).Length : 0; };
  const int ns = points(South) + points(North);
  const int ew = points(East) + points(West);
  bool keep = true;
  // No side has game values: keep it only for a partnership with a long fit and enough.
  if (ns < 26 && ew < 26) {
    keep = false;
    for (int seat : {South, East, North, West}) {
      const int p = GetPartnerSeat(seat);
      const int b = best(seat);
      if (b > 0 && points(seat) + points(p) > 24 && length(seat, b) + length(p, b) > 6 && points(seat) > 12 &&
          points(p) > 6)
        keep = true;
    }
  }
  // A nearly empty hand on each side.
  auto lopsided = [&](int a, int b, int under, int partnerUnder) {
    return (points(a) < under && points(b) < partnerUnder) || (points(b) < under && points(a) < partnerUnder);
  };
  if (lopsided(East, West, 2, 24) && lopsided(South, North, 2, 24)) keep = false;
  // 3, 4. A weak side against a side without a strong hand, unless the weak hand has a long suit.
  auto longWeak = [&](int seat) { return best(seat) > 0 && points(seat) < 7 && length(seat, best(seat)) > 4; };
  if (lopsided(East, West, 7, 17) && ns < 28) {
    keep = false;
    if (longWeak(East) || longWeak(West)) keep = true;
  }
  if (lopsided(South, North, 7, 17) && ew < 28) {
    keep = false;
    if (longWeak(South) || longWeak(North)) keep = true;
  }
  // Nobody could open.
  if (points(South) < 13 && points(East) < 13 && points(North) < 13 && points(West) < 13) keep = false;
  return keep;
}

void ResetGameState(Game& g) {
  ResetPlayState(g);
  g.LastCall = 0;
  g.HumanShownMin = 0;
  g.HumanShownMax = 0;
  g.DoubleState = 0;
  g.Opener = 0;
  g.Responder = 0;
  g.Overcaller = 0;
  g.Advancer = 0;
  g.DoublerTurns = 0;
  g.OvercallWasDouble = 0;
  g.HighBid = 0;
  g.HighBidder = 0;
  g.PassCount = 0;
  g.AuctionRound = 1;
  g.WhatText.clear();
  g.WhatTextTail.clear();
  for (int seat = 1; seat <= Seats; ++seat) {
    for (int round = 0; round <= Rounds; ++round) g.Bids(seat, round) = NoCall;
    for (int suit = 1; suit <= 4; ++suit) {
      SuitRecord& s = g.SuitInfo(seat, suit);
      const int losers = s.Losers;
      s = SuitRecord{};
      s.Losers = losers;
    }
    g.HandSlotsFilled(seat) = 0;
    g.HandInfo(seat) = HandRecord{};
    g.HandInfo(seat).Points = g.Aggressiveness(seat) - 2;
  }
  for (int strain = 1; strain <= 5; ++strain) {
    g.OpponentsBidCount(strain) = 0;
    g.OwnBidCount(strain) = 0;
    g.PartnerBidCount(strain) = 0;
  }
  g.Tricks.Fill(0);
  g.TrickTrumped = false;
  g.Dummy = 0;
  g.Declarer = 0;
  g.DeclaringPairSum = 0;
  g.CurrentPlan = 0;
  g.NoMoreFinesses = 0;
  g.AceAsker = 0;
  g.GerberAsker = 0;
  g.FitFound = 0;
}

void ResetForm(Game& g) {
  ResetGameState(g);
  g.ops->ClearTableForNewHand();
  if (!g.SeatVisible(South)) g.SeatVisible(South) = true;
  g.ops->ResetTableForm();
}

void ApplySavedOptions(Game& g) {
  if (g.MenuSameDealer) g.SameDealer = true;
  if (g.MenuSameHand) g.SameHand = true;
}

void NewDeal(Game& g) {
  for (;;) {
    ResetForm(g);
    if (g.SameHand && g.CardOwner(1) != 0) {
      // The same cards again: one seat on with the dealer, or (with Same Dealer) exactly as they
      // were, for this one deal.
      if (g.SameDealer) {
        g.SameHand = false;
      } else {
        g.Dealer = GetNextSeat(g.Dealer);
        TurnDealOneSeat(g);
      }
      RebuildHandsFromOwners(g);
      g.CardPlayed.Fill(false);  // every card is back in a hand
      AnalyzeDeal(g);
      // A repeated deal is never thrown out: it would come back, turned, for ever.
      break;
    }
    if (!g.SameDealer && !g.RedealPending) g.Dealer = GetNextSeat(g.Dealer);
    ClearDealUnlessSameHand(g);
    SeedRandom(g);
    g.Rng.Seed(static_cast<std::uint64_t>(g.HandNumber));
    ShuffleAndDeal(g);
    g.RedealPending = false;
    AnalyzeDeal(g);
    if (g.MenuBoundsCheck && !CheckDealBounds(g)) {
      g.RedealPending = true;
      continue;
    }
    break;
  }
  g.SeatToAct = g.Dealer;
  RedealForOptions(g);
  SortHands(g);
  g.SeatToAct = g.Dealer;
}

namespace {

int CardsInTrick(const Game& g) {
  int n = 0;
  for (int seat = 1; seat <= Seats; ++seat) n += g.CurrentTrickCards(seat) != 0 ? 1 : 0;
  return n;
}

// What the hand does after a card: go on, leave it, go on with the next lead, or replay.
enum class After { GoOn, Leave, NextLead, Replay };

After FollowRequest(Game& g) {
  if (g.Quitting) return After::Leave;
  switch (g.RestartRequest) {
    case RestartAbandon:
      return After::Leave;
    case RestartNextLead:
      g.RestartRequest = 0;
      return After::NextLead;
    case RestartReplay:
      g.RestartRequest = 0;
      return After::Replay;
    case 0:
      return After::GoOn;
    default:
      return After::Leave;  // another program-level request ends the hand
  }
}

}  // namespace

void DoneBidding(Game& g) {
  if (g.PassCount > 3) return;
  g.ops->HideBidButtons();
  if (g.HumanSeat != 0) PauseOrWaitForContinue(g, g.PauseAfterAllBids, g.WaitMarkAfterAllBids);
  for (int seat = 1; seat <= Seats; ++seat) g.ops->MakeBidVisible(seat, 0, -1);
  if (g.MenuCardsPlayedUp) g.ops->ShowCardsPlayed();
  g.ops->LetEventsRun();
  SetUpPlayFromAuction(g);
  if (g.ContractTrumpSuit != NoTrump)
    g.SideTrumpsAtStart =
        g.SuitInfo(g.Declarer, g.ContractTrumpSuit).Length + g.SuitInfo(g.Dummy, g.ContractTrumpSuit).Length;
  g.ops->ShowContract();
  SortHands(g);

  // A card that was asked for and not played (a request inside the human's wait, or no
  // progress at all) is never asked for again without a new request.
  for (;;) {  // the opening lead; a replay comes back here
    ChooseOpeningLead(g);
    After after = FollowRequest(g);
    if (after == After::Leave) return;
    if (after != After::GoOn) continue;  // the opening lead was taken back: it is made again
    ChoosePlan(g);
    bool leadNext = false;
    bool replay = false;
    while (g.TrickNumber < HandSize && !replay) {
      if (!leadNext) {
        while (CardsInTrick(g) < Seats) {
          const int before = CardsInTrick(g);
          ChooseFollow(g);
          after = FollowRequest(g);
          if (after == After::Leave) return;
          if (after == After::Replay) {
            replay = true;
            break;
          }
          if (after == After::NextLead) {
            leadNext = true;
            break;
          }
          if (CardsInTrick(g) == before) return;  // nothing was played: the hand cannot go on
          PauseOrWaitForContinue(g, g.PauseAfterCard, g.WaitMarkAfterCard);
        }
        if (replay) break;
        if (!leadNext) {
          PauseOrWaitForContinue(g, g.PauseAfterTrick, g.WaitMarkAfterTrick);
          PickUpTrick(g);
        }
      }
      leadNext = false;
      while (g.TrickNumber < HandSize) {
        const int before = CardsInTrick(g);
        ChooseLead(g);
        after = FollowRequest(g);
        if (after == After::Leave) return;
        if (after == After::Replay) {
          replay = true;
          break;
        }
        if (after == After::NextLead) continue;
        if (CardsInTrick(g) == before) return;
        break;
      }
    }
    if (!replay) return;
  }
}

}  // namespace bridge
