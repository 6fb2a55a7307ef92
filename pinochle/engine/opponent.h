// The computer opponent: its turn (meld after a won stock-phase trick, play a card, knock), the
// card choice it shares with the hint and the AutoPlayer, the race assessment that steers it,
// the Master's play-off lead and the routines that move its cards.
#pragma once

#include "pinochle/engine/game.h"

namespace pinochle {

void RunOpponentTurn(Game& game);
void DecideOpponentAction(Game& game, int mode);
void ExecuteOpponentAction(Game& game);
void PlayOpponentCard(Game& game, int slot);
void EvaluateHand(Game& game, int side);

// Card choice on the loaded workspace; each returns a card code.
int ChooseCard(Game& game);
int ChooseCardToPlay(Game& game);
int ChooseFollowCard(Game& game);
// Master's play-off lead: a workspace slot, or 999.
int ChooseLeadCard(Game& game);
// A random playable workspace slot.
int RandomCardChoice(Game& game);
void DecideKnock(Game& game);
double EstimateTrumpCounts(const Game& game);
bool CardBeats(const Game& game, int card, int other, int mode);
void MergeDuplicateMeldValues(Game& game);
int FindDuplicateLowCard(const Game& game);
void MarkMeldCardsUnplayable(Game& game, bool flag);
int SelectionFromPlanStep(Game& game, int step);
void MoveMeldCardsToBlockEnd(Game& game);

}  // namespace pinochle
