/*
 * Deals a hand by counting random steps through the cards still free, resets what Game remembers
 * about the play, and waits in hundredths of a second while window events run. CardOwner maps each
 * card to its seat and is the source of the deal; Hands is the same deal by seat and slot and can
 * be rebuilt from it. ResetPlayState empties Hands but not CardOwner, so dealing or rebuilding has
 * to come after it.
 */
#include "bridge/play/deal.h"

#include <algorithm>
#include <cmath>

#include "bridge/game/game.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "bridge/play/declarer_plans.h"
#include "platform/runtime/conventions.h"

namespace bridge {

void ShuffleAndDeal(Game& g) {
  if (g.Dealer == 0) g.Dealer = South;
  // Every card is dealt afresh.
  g.CardOwner.Fill(0);
  g.Hands.Fill(0);
  g.SeatToAct = GetNextSeat(g.Dealer);
  int slot = 1;
  int left = Cards;
  int cursor = static_cast<int>(platform::Int((Cards - 1) * g.Rng.Rnd())) + 1;
  while (left > 0) {
    // Picks the k-th free card from the cursor on, with k from 1 to left as long as Rnd stays
    // below 1: left 52 and Rnd 0.5 give 27. Exactly left cards are free, so the walk ends within
    // one round of the deck.
    const int k = static_cast<int>(platform::Int(left * g.Rng.Rnd())) + 1;
    int card = cursor;
    int free = 0;
    for (;;) {
      if (g.CardOwner(card) == 0 && ++free == k) break;
      card = card == Cards ? 1 : card + 1;
    }
    g.CardOwner(card) = g.SeatToAct;
    g.Hands(g.SeatToAct, slot) = card;
    cursor = card == Cards ? 1 : card + 1;
    --left;
    // Dealing starts after the dealer, so the dealer's card completes a round of the table and
    // only then does the slot move on.
    if (g.SeatToAct == g.Dealer) ++slot;
    g.SeatToAct = GetNextSeat(g.SeatToAct);
  }
}

void ClearDealUnlessSameHand(Game& g) {
  if (g.SameHand) return;
  g.CardOwner.Fill(0);
  g.CardPlayed.Fill(false);
}

void ResetPlayState(Game& g) {
  g.TrickLeaders.Fill(0);
  g.HandSlotsFilled.Fill(0);
  g.CurrentTrickCards.Fill(0);
  g.Hands.Fill(0);
  g.PlayedCards.Fill(0);
  g.Seen.Clear();
  g.TrickNumber = 0;
  g.TricksLeft = 0;
  g.ContractTrumpSuit = 0;
  g.TrickLeader = 0;
  g.WinningCard = 0;
  g.LedSuit = 0;
  g.DummyShown = false;
  g.TrumpLeadHand = 0;
  g.SeeToTheEnd = 0;
  // Everything else the card play keeps about a hand starts again with it.
  g.TrickWinners.Fill(0);
  g.TrickTrumped = false;
  g.TrickComplete = false;
  g.DefenseLedSuit = 0;
  g.CurrentPlan = 0;
  g.NoMoreFinesses = 0;
  g.AwaitingHumanCard = false;
  g.HumanCard = 0;
  g.PlanByTrick.Fill(0);
  g.DummyRuffs = 0;
  g.DeclarerRuffs = 0;
  g.ShortHand.Fill(0);
  g.SideSuitHand = 0;
  g.NoTrumpLongSuit = 0;
  g.NoTrumpDangerSuit.Fill(false);
  g.LeaderWinnerSuit.Fill(false);
  g.PartnerWinnerSuit.Fill(false);
  g.LeaderWinners = 0;
  g.PartnerWinners = 0;
  g.LeaderCash = 0;
  g.PartnerCash = 0;
  g.TrumpWorry = false;
  g.SideTrumpsAtStart = 0;
  g.EndGamePartner = 0;
  g.PartnerEntries = 0;
  g.EndGameLedSuits.Fill(false);
  g.EndGameLeaderTopTrump = 0;
  g.EndGamePartnerTopTrump = 0;
  g.EndGameLeaderTrumps = 0;
  g.EndGamePartnerTrumps = 0;
  g.EndGameTrumpsOut = 0;
  g.EndGameTrumpRounds = 0;
  g.SuitsHeld = 0;
  g.OnlySuit = 0;
  g.PartnerLoserSuit.Fill(false);
  ResetDeclarerPlanState(g);
}

void RebuildHandsFromOwners(Game& g) {
  for (int seat = 1; seat <= Seats; ++seat) {
    for (int slot = 1; slot <= HandSize; ++slot) g.Hands(seat, slot) = 0;
    int slot = 0;
    for (int card = 1; card <= Cards; ++card)
      if (g.CardOwner(card) == seat && slot < HandSize) g.Hands(seat, ++slot) = card;
  }
}

void WaitHundredths(Game& g, int n) {
  constexpr double kDay = 8640000.0;  // a day in hundredths
  if (n < 10) return;
  const double start = g.clock->SecondsSinceMidnight() * 100.0;
  double end = start + n;
  bool beforeMidnight = false;
  // A start of 8,639,900 with n 200 gives 8,640,100, which becomes 100 on the next day's clock.
  if (end >= kDay) {
    end -= kDay;
    beforeMidnight = true;
  }
  while (!g.Quitting && g.RestartRequest != RestartNewDeal) {
    const double now = g.clock->SecondsSinceMidnight() * 100.0;
    double remaining;
    if (beforeMidnight) {
      if (now < start) {  // the clock has passed midnight
        beforeMidnight = false;
        continue;
      }
      remaining = kDay - now + end;
    } else {
      if (now >= end) return;
      remaining = end - now;
    }
    // At least 1, so a remainder below one hundredth still asks for a wait. Waking early does no
    // harm, as the loop reads the clock again.
    g.ops->WaitForEvents(std::max(1, static_cast<int>(std::ceil(remaining))));
  }
}

}  // namespace bridge
