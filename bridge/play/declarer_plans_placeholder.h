// Stand-ins for the declarer's plans that are not built yet: clearing losers, the trump rules,
// the no-trump plan, long suit establishment, high cards and out, and the cross ruff. The two
// probes find nothing (so no trump-lead hand is ever chosen) and each plan takes the way every
// plan takes when it finds no lead: the plan becomes the end game, which plays the card. Each
// is one function, to be replaced by the real plan.
#pragma once

namespace bridge {

struct Game;

// A card for the clearing-losers lead, or 0: always 0 for now.
int PlayClearingLosers(Game& g);
// A trump to lead, 0 for none, -1 when the plan was switched to the cross ruff: always 0.
int DrawTrumps(Game& g);
// The lead of the no-trump plan: the reasons are emptied and the end game leads.
void PlayNoTrumpPlan(Game& g);
// The leads of long suit establishment, high cards and out and the cross ruff: the end game
// leads.
void PlayLongSuitPlan(Game& g);
void PlayHighCardsAndOut(Game& g);
void PlayCrossRuffPlan(Game& g);

}  // namespace bridge
