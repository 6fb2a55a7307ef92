/*
 * Answers the two lead probes with 0, meaning no card, and turns the plan routines into end-game
 * leads by setting CurrentPlan to 2 before PlayEndGame runs.
 */
#include "bridge/play/declarer_plans_placeholder.h"

#include "bridge/game/game.h"
#include "bridge/play/card_play.h"

namespace bridge {

namespace {

void GiveUpToEndGame(Game& g) {
  g.CurrentPlan = 2;
  PlayEndGame(g);
}

}  // namespace

int PlayClearingLosers(Game& /*g*/) { return 0; }

int DrawTrumps(Game& /*g*/) { return 0; }

void PlayNoTrumpPlan(Game& g) {
  g.WhyText.clear();
  GiveUpToEndGame(g);
}

void PlayLongSuitPlan(Game& g) { GiveUpToEndGame(g); }

void PlayHighCardsAndOut(Game& g) { GiveUpToEndGame(g); }

void PlayCrossRuffPlan(Game& g) { GiveUpToEndGame(g); }

}  // namespace bridge
