// The cross-ruff plan: the declaring side watches its trumps, recounts the tricks each hand can
// take by ruffs and by cashing, and tries its lead rules in a fixed order, handing over to the
// end game when none gives a card. The lead rules return a card or 0 (ChooseBestSuit a suit).
#pragma once

namespace bridge {

struct Game;

void PlayCrossRuffPlan(Game& g);
// The ruff and winner counts of both declaring hands (DummyRuffs, DeclarerRuffs, the winner
// state, ShortTrumpHand).
void CrossRuffCounts(Game& g);
void UpdateShortHands(Game& g);
// How many side suits have a short hand that is now void in them (also ShortHandVoids).
int CountShortHandVoids(Game& g);

int LeadTrumpRules(Game& g);
int ChooseBestSuit(Game& g);
int CheckCanCrossRuffOut(Game& g);
int PlayTwoSuitsToEstablish(Game& g);
int PlayHighestIfSafe(Game& g);
int PlaySingletonSuit(Game& g);
// Flags are -1 set, 0 clear; hand is the leader or its partner.
int PlayFinesseToPartner(Game& g, int allowTop, int hand, int shortOnly);
int PlayWinnerWhenPartnerOut(Game& g, int anySuit);

}  // namespace bridge
