// The declaring side's leads by plan: clearing losers in game contracts, the no-trump plan, the
// trump rules, long suit establishment with its partner-entry test, and high cards and out;
// with the winner counts and the sure-trick count they share. Each Play... routine plays the
// lead itself (through PlayCard for TrickLeader) or gives up to the end game; the others
// return a card, 0 for none, and DrawTrumps -1 when it has switched the plan to the cross ruff.
#pragma once

#include "bridge/game/game.h"

namespace bridge {

// A card that clears a loser, or 0; the dispatcher plays it.
int PlayClearingLosers(Game& g);
void PlayNoTrumpPlan(Game& g);
void PlayLongSuitPlan(Game& g);
void PlayHighCardsAndOut(Game& g);
// A trump to lead, 0 when no trump lead is wanted, -1 when the plan became the cross ruff.
int DrawTrumps(Game& g);
// True when it set CurrentPlan to the cross ruff (-1).
bool SwitchToCrossRuff(Game& g);
// A card, 0, or the -1 of DrawTrumps passed on.
int CheckPartnerEntries(Game& g);
// Flags are -1 set, 0 clear; hand is the leader or its partner.
int EstablishLongSuit(Game& g, int neverLedOnly, int hand, int shortOnly);
// Fills the winner state for the leader and its partner.
void CountWinners(Game& g);
// Sure tricks of the side to act, at most TricksLeft.
int SideSureTricks(const Game& g);

// The counts the trump rules may write when they try the switch to the cross ruff, kept aside
// by a probe that must leave no trace.
struct PlanCounts {
  int dummyRuffs = 0, declarerRuffs = 0, shortTrumpHand = 0;
  int leaderWinners = 0, partnerWinners = 0, leaderCash = 0, partnerCash = 0;
  BArray<bool, 1, 4> leaderWinnerSuit{}, partnerWinnerSuit{};
};
PlanCounts SavePlanCounts(const Game& g);
void RestorePlanCounts(Game& g, const PlanCounts& counts);

// Clears the state these plans and the cross ruff keep about a hand.
void ResetDeclarerPlanState(Game& g);

}  // namespace bridge
