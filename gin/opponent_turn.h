// The computer opponent's turn from start to end: the draw (from the pile or the stock), the
// meld planning in up to two orders on the real hand and table (rolled back by the opponent's
// snapshot), the merge of lay-offs, the knock decision, and the execution of the plan card by
// card with every motion, sound and word through the table interface. The same planning and
// execution lay the opponent's cards off after the player has gone down.
#pragma once

#include "gin/game.h"

namespace gin {

// Timings of the opponent's pauses (milliseconds).
constexpr int OpponentThinkPauseMs = 1000;
constexpr int HighlightPauseMs = 1000;
constexpr int HighlightQuickPauseMs = 100;
constexpr int StockShowPauseMs = 1000;
constexpr int StockShowQuickPauseMs = 100;
constexpr int StockBackPauseMs = 60;

// Mouse pointer kinds the turn sets.
constexpr int PointerDefault = 0;
constexpr int PointerBusy = 11;

// The whole turn: called after the player's discard, when a round starts with the opponent,
// and by Undo when the lead reverts. Ends in phase 2, 3 or (round scored) 6; AiSkill is back
// at its resting value on every way out.
void PlayOpponentTurn(Game& game);
// The body of the turn: draw, plan, decide, execute.
void RunOpponentTurn(Game& game);
// Plans the best melding of OpponentHand into TurnPlan and leaves the hand and the table as
// they were. False when the AutoPlayer stop request interrupted it.
bool PlanOpponentMelds(Game& game);
// Carries out TurnPlan (through its copy in ExecutionPlan).
void ExecuteOpponentPlan(Game& game);
// Puts one planned meld or lay-off (the step of ExecutionPlan being carried out) on the table.
void LayDownOpponentMeld(Game& game, int step);
void AnimateOpponentMeld(Game& game, int step);
// Throws the card at DiscardSlot onto the pile.
void DiscardOpponentCard(Game& game);
// The top discard into the opponent's hand (mark 2).
void MoveDiscardToOpponentHand(Game& game);
// The top stock card into the opponent's hand.
void MoveStockCardToOpponentHand(Game& game);
// Shows the pile card about to be taken highlighted for a moment.
void HighlightTakenDiscard(Game& game, int pileIndex);
// The last slot of OpponentHand that holds a card; 0 when none.
int FindLastOpponentSlot(const Game& game);
// The opponent lays off onto the table after the player's final move (the player went down):
// plans without a discard and carries the lay-offs out. The caller scores the round.
void RunOpponentLayoffs(Game& game);

}  // namespace gin
