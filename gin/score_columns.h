// The game in progress as a list of round entries (RoundTable) and everything derived from
// it: the three game columns under the scoring method in force (Standard: one game;
// Hollywood: three overlapping games; Series: three games in a row) with their box, game and
// shutout bonuses and totals, whether the game can go on, the folding of long columns into a
// subtotal, the cells the score sheet shows, the game point totals the opponent reads, and the
// deadwood and round counters of the status bar. The sheet's drawing is the window's.
#pragma once

#include <string>

#include "gin/game.h"

namespace gin {

// Scoring methods (ScoringRule).
constexpr int RuleStandard = 0;
constexpr int RuleHollywood = 1;
constexpr int RuleSeries = 2;
// ComputeScoreColumns' answer when every column is closed.
constexpr int AllColumnsClosed = 4;
// A sheet cell shows at most this many extra-box dashes under an entry.
constexpr int MaxExtraBoxDashes = 6;
// Sheet modes: 800 the final state (bonus and total rows of closed columns), 803 the running
// state.
constexpr int SheetFinal = Mode800;
constexpr int SheetRunning = Mode803;

// ---- the round table ----
// Appends a row (skill, day, entries) to RoundTable: RoundCount + 1.
void AppendRoundTableRow(Game& game, int skill, int day, int playerEntry, int opponentEntry);
// One scored round: a row with RoundSkill and today's day number; each entry mod 1000 is
// added to RoundPointsPlayer / RoundPointsOpponent.
void RecordRound(Game& game, int playerEntry, int opponentEntry);
// A game ended: RoundSkill becomes the highest skill of the game's rounds (kept when already
// higher), then the game line goes to the temporary games file. The game number is not used.
void RecordCompletedGame(Game& game, int gameNumber, int playerTotal, int opponentTotal);
// Writes one game line (skill + 10 x scoring method, today, the two totals) to the games file.
void AppendGameToTempFile(Game& game, int playerTotal, int opponentTotal);
// The scoreboard holds changes the player file does not (GameNumber or RoundNumber differ
// from the saved counts + 1).
bool ScoreboardUnsaved(const Game& game);

// ---- the columns ----
// Rebuilds ScoreColumns from RoundTable under ScoringRule. Returns the first open column
// (1..3), AllColumnsClosed when all three are closed; 1 when no round is recorded.
int ComputeScoreColumns(Game& game);
// False when the recorded rounds already finish the game under that rule (column 1 closed for
// Standard; all three closed otherwise). ScoringRule and the columns are left as they were.
bool CanContinueUnderRule(Game& game, int rule);
// The column that decides the game: 3 when the sheet shows three games, else 1.
int DecidingColumn(const Game& game);
// The deciding column is closed (computed from the columns as they stand).
bool GameIsOver(const Game& game);
// The sum of the players' (or opponents') totals over the columns the sheet shows.
int SheetTotalPlayer(const Game& game);
int SheetTotalOpponent(const Game& game);
// The largest entry count of either side in column 1, or in any column with three games.
int CountScoresheetRows(const Game& game);
// Sums the oldest entries of every over-long column side into one subtotal (a negative
// entry 1) so that at most rows entries remain.
void FoldColumnsToFit(Game& game, int rows);

// What one cell of the sheet shows: the points (entry mod 1000; a subtotal shows its summed
// points), the dashes under it (one per thousand, at most six, only with extra boxes), and
// whether it is a folded subtotal (drawn bold).
struct SheetCell {
  int Points = 0;
  int Dashes = 0;
  bool Subtotal = false;
  bool operator==(const SheetCell&) const = default;
};
SheetCell SheetCellOf(const Game& game, int entry, int row);
// Entry row (1..EntryCount) of one side (100 or 5) of a column.
SheetCell SheetCellAt(const Game& game, int column, int side, int row);

// The sheet's title: "Game " and the game number; with Hollywood or Series followed by
// " - " and " Column " with the open column, or " Final" in the final mode once all three
// columns are closed.
std::string ScoresheetTitle(const Game& game, int mode);

// Switches the sheet between one game and three when the scoring method changed (nothing when
// it already matches): the panel, the table and the hand areas are resized, ThreeColumnSheet
// set, the player's hand laid out again and, in mode 800, both hands redrawn.
void ResizeScoresheetForRule(Game& game, int mode);
// Fits the sheet to the scoring method, recomputes the columns, sets GamePointsPlayer /
// GamePointsOpponent to the point totals of the open column drawn last (every column counts
// as open outside the final mode) and asks the window to draw the sheet (the window draws
// from ScoreColumns and folds them to its rows; it does not resize).
void DrawScoresheet(Game& game, int mode);

// ---- counters of the status bar ----
// Status fields 13 (hand points) and 14 (deadwood), except in phases 0 and 1.
void ShowDeadwoodCounts(Game& game);
void RefreshDeadwoodDisplay(Game& game);
// PlayerHandPoints = the player's card points, then ShowDeadwoodCounts.
void RecountPlayerDeadwood(Game& game);
// The round and turn fields and the deadwood fields.
void RefreshRoundStatus(Game& game);

}  // namespace gin
