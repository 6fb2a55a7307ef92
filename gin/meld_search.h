// The card grid and the meld search: CardMatrix filled from a chosen source, runs and sets
// tested and stripped in it, and the three searches that turn the working hand (always
// OpponentHand; callers exchange the hands to search the player's) into planned melds and
// lay-offs on the real TableMelds, each appended to TurnPlan with the deadwood it removes.
// Callers save the opponent's turn snapshot before a search and restore it afterwards.
#pragma once

#include "gin/game.h"

namespace gin {

// Sources of LoadCardMatrix.
constexpr int SourceOpponentHand = 5;
constexpr int SourcePile = 200;
constexpr int SourceTableMelds = 300;
constexpr int SourceTableRuns = 400;
constexpr int SourcePlayerMarked = 500;
constexpr int SourcePlayerUnmarked = 550;
constexpr int SourceOpponentMarked = 600;
constexpr int SourceOpponentUnmarked = 650;
constexpr int SourceUnseenList = 670;
constexpr int SourceStock = 700;

// Clears the grid first when the source is 200 or the second argument is 800, else adds;
// for source 200 the second argument is the first pile index to enter. Returns the number of
// cards entered.
int LoadCardMatrix(Game& game, int source, int modeOrStart);
bool HasRunOfThree(const Game& game, int suit, int r);
void RemoveRunsFromMatrix(Game& game);
void RemoveSetsFromMatrix(Game& game);

void FindRunsInHand(Game& game);
void FindSetsInHand(Game& game);
void FindLayoffs(Game& game);

// ---- the turn plan the searches append to ----
void ClearPlanSteps(Game& game);
int CountPlannedActions(const Game& game);
// Appends an empty step and returns its index; a full plan (25 steps) is left as it is and
// the answer is 0.
int AppendPlanStep(Game& game);

}  // namespace gin
