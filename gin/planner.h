// The turn planner: a turn described as a short list of steps (draw, melds, lay-offs, discard,
// going out) in TurnPlan, the best list found kept in BestPlan, and the copy being carried out
// in ExecutionPlan. The opponent's turn plans with it; run on exchanged hands it plans the
// player's turn for the Assistant and the AutoPlayer, counts the player's deadwood and tells
// whether a player card is meldable.
//
// Plan layout: step 1 is the draw step (its Count holds the number of steps; Cards 1..5 the
// pile index, the pile size, the deadwood left after the planned melds, the card taken from
// the pile, the slot of the highest card); step 2 is unused; melds, then lay-offs, from step 3;
// a discard step holds the card to throw (1), the strategic choice (2), the cards kept (3) and
// whether the choice was protected (4).
#pragma once

#include "gin/game.h"

namespace gin {

// Indexes of the draw information in step 1's cards.
constexpr int DrawInfoPileIndex = 1;
constexpr int DrawInfoPileSize = 2;
constexpr int DrawInfoDeadwood = 3;
constexpr int DrawInfoCardTaken = 4;
constexpr int DrawInfoHighestSlot = 5;
// Indexes of a discard step's cards.
constexpr int DiscardInfoCard = 1;
constexpr int DiscardInfoStrategic = 2;
constexpr int DiscardInfoKept = 3;
constexpr int DiscardInfoProtected = 4;

// TurnPlan into BestPlan, with the draw information written into BestPlan's step 1 and
// OpponentSummary saved beside it (BestPlanSummary).
void SaveBestPlan(Game& game);
// BestPlan back into TurnPlan: TurnPlanCount, PickedDiscardIndex, DiscardCount and
// CardTakenFromPile from its step 1, every step, and OpponentSummary.
void RestoreBestPlan(Game& game);
// TurnPlan into ExecutionPlan (every card of every step), step 1's count and draw information.
void CopyPlanForExecution(Game& game);
// False only when the plan's discard is the card its take-the-discard step takes.
bool DiscardIsNotTakenCard(const Game& game);
// Step 1 becomes "take the discard" (and the plan is saved as best) when WantsDiscard(False)
// agrees; otherwise step 1 is empty and PickedDiscardIndex 0.
void PlanTakeDiscard(Game& game);
// Plans the whole turn of the hand in OpponentHand (the caller has exchanged the hands and
// saved the opponent's snapshot). Leaves the best plan in TurnPlan.
void PlanTurnForAssistant(Game& game);
// Folds lay-offs onto melds planned in the same turn, then pairs lay-offs that extend each
// other into two-card lay-offs.
void MergeLayoffsIntoMelds(Game& game);
// A two-card lay-off of ExecutionPlan whose first card is two ranks from the target is
// reordered so the card next to the target is laid first.
void OrderLayoffPair(Game& game, int step);
// Sorts an ExecutionPlan step's cards as the player's selection is sorted.
void SortPlanStepCards(Game& game, int step);
// The player's deadwood after the best melding; mode 800 (the player still has to discard,
// the opponent not down) leaves out the hand's highest card.
int ComputePlayerDeadwood(Game& game, int mode);
// True when the meld search places the player's card at that slot in a meld.
bool IsPlayerCardMeldable(Game& game, int slot);

// The points of the cards in OpponentHand.
int OpponentHandPoints(const Game& game);
// The plan's deadwood: the points left in the hand minus the planned discard (the last step,
// or the step before a final go-out step, when that is a discard).
int PlannedDeadwood(const Game& game);

}  // namespace gin
