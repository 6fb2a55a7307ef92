// The round table, the game columns derived from it under the three scoring methods, the
// sheet's data and the status-bar counters of the hand.
#include "gin/score_columns.h"

#include <algorithm>
#include <cstdlib>

#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"
#include "platform/runtime/conventions.h"

namespace gin {

using platform::CInt;
using platform::Str;

namespace {

// Replays the round table into up to three game columns and derives from them the totals, the
// sheet's cells and title, and whether the game is over. ComputeColumnsInto runs the replay,
// AppendEntry books a round's entry for the side that won it, and CloseColumn adds the bonuses
// once a side reaches the target. The result stays in Game::ScoreColumns, which the total, row and
// cell functions read as it stands, so ComputeScoreColumns must run again after a new round or a
// change of rule. An entry packs points and extra boxes into one number, with the boxes in the
// thousands.
constexpr int GameColumns = 3;

// How many rounds a column side holds, whether listed or merged into its subtotal.
int WinsOf(const ColumnSide& side) { return side.EntryCount + side.FoldedEntries; }

// Merges entries 1..n of a side into one subtotal (a negative entry 1 that keeps the summed
// raw entries, so its points and extra boxes can still be read), the newer ones moving up.
void FoldOldest(ColumnSide& side, int n) {
  if (n < 2 || n > side.EntryCount) return;
  int sum = 0;
  // The absolute value lets an earlier subtotal be folded again. Entries 25, 1030, 12, 40 with n =
  // 3 become -1067, 40: EntryCount drops from 4 to 2 and FoldedEntries grows by 2, so WinsOf still
  // gives 4.
  for (int j = 1; j <= n; ++j) sum += std::abs(side.Entries(j));
  side.Entries(1) = -sum;
  int to = 2;
  for (int j = n + 1; j <= side.EntryCount; ++j) side.Entries(to++) = side.Entries(j);
  for (int j = to; j <= side.EntryCount; ++j) side.Entries(j) = 0;
  side.FoldedEntries += n - 1;
  side.EntryCount -= n - 1;
}

void AppendEntry(const Game& game, ColumnSide& side, int entry) {
  // A list that is full (only a game of a hundred pointless wins, e.g. from an edited file,
  // gets there) keeps its two oldest entries as a subtotal rather than overrunning.
  if (side.EntryCount >= MaxColumnEntries) FoldOldest(side, 2);
  ++side.EntryCount;
  side.Entries(side.EntryCount) = entry;
  // Points and boxes are added up as the raw entry arrives, so folding does not change them: 1030
  // adds 30 points and, with extra boxes in use, 1 box.
  side.Points += entry % EntryBonusUnit;
  if (game.PrefExtraBoxes > 0) side.ExtraBoxes += entry / EntryBonusUnit;
}

void CloseColumn(const Game& game, ScoreColumn& column) {
  column.Closed = true;
  const int target = game.PrefPointsPerGame;
  ColumnSide* winner = &column.Player;
  ColumnSide* loser = &column.Opponent;
  const bool playerReached = column.Player.Points >= target;
  const bool opponentReached = column.Opponent.Points >= target;
  // The player starts as winner, so this swaps when the player missed the target, or when both
  // reached it and the opponent has more. Equal points leave the player the winner.
  if (!playerReached || (opponentReached && column.Opponent.Points > column.Player.Points))
    std::swap(winner, loser);
  for (ColumnSide* side : {winner, loser})
    side->BoxBonus = (WinsOf(*side) + side->ExtraBoxes) * game.PrefLineBonusPoints;
  winner->GameBonus = game.PrefGameBonusPoints;
  // The test is on points, not wins: an opponent whose only wins were 0:0 rounds is still shut
  // out, yet keeps the box bonus for them. With 105 points, a game bonus of 100 and a box bonus of
  // 100, the shutout adds 205, or 305 when it includes the boxes.
  if (loser->Points == 0) {
    winner->ShutoutBonus = winner->Points + winner->GameBonus;
    if (game.PrefShutoutIncludesBonuses) winner->ShutoutBonus += winner->BoxBonus;
  }
  for (ColumnSide* side : {winner, loser})
    side->Total = side->Points + side->BoxBonus + side->GameBonus + side->ShutoutBonus;
}

int ShownColumns(const Game& game) { return game.ThreeColumnSheet ? GameColumns : 1; }

using ColumnSet = BArray<ScoreColumn, 1, GameColumns>;

// Here i is the first open column. Standard and Series take the same path, a closed column passing
// the following rounds on to the next; under Standard it is column 1 that decides the game.
int ComputeColumnsInto(const Game& game, ColumnSet& columns) {
  for (int c = 1; c <= GameColumns; ++c) columns(c) = ScoreColumn{};
  const bool hollywood = game.ScoringRule == RuleHollywood;
  int i = 1;
  for (int r = 1; r <= game.RoundCount && i <= GameColumns; ++r) {
    const RoundRecord& row = game.RoundTable(r);
    // A 0:0 round goes to the opponent.
    const int side = row.OpponentEntry < row.PlayerEntry ? SidePlayer : SideOpponent;
    const int entry = side == SidePlayer ? row.PlayerEntry : row.OpponentEntry;
    AppendEntry(game, columns(i).Side(side), entry);
    if (hollywood) {
      // A side's first win counts in game 1, its second in games 1 and 2, its third and later
      // in all three.
      if (i < GameColumns && WinsOf(columns(i).Side(side)) > 1) AppendEntry(game, columns(i + 1).Side(side), entry);
      // Applies while column 1 is open. Once i is 2, the test above already carries a side's
      // second win in column 2 on to column 3.
      if (i == 1 && WinsOf(columns(1).Side(side)) > 2) AppendEntry(game, columns(3).Side(side), entry);
    }
    // One round can close several columns, so all from i on are tested before i moves past the
    // closed ones. With all three closed i becomes 4, which ends the replay and equals
    // AllColumnsClosed.
    for (int c = i; c <= GameColumns; ++c) {
      ScoreColumn& column = columns(c);
      if (!column.Closed && (column.Player.Points >= game.PrefPointsPerGame ||
                             column.Opponent.Points >= game.PrefPointsPerGame))
        CloseColumn(game, column);
    }
    while (i <= GameColumns && columns(i).Closed) ++i;
  }
  return i;
}

}  // namespace

// ---- the round table ----

void AppendRoundTableRow(Game& game, int skill, int day, int playerEntry, int opponentEntry) {
  // Rows are numbered from 1, so the raised count is also the index of the new row, which must
  // exist before it is written.
  ++game.RoundCount;
  game.RoundTable.EnsureRows(game.RoundCount);
  game.RoundTable(game.RoundCount) = RoundRecord{skill, day, playerEntry, opponentEntry};
}

void RecordRound(Game& game, int playerEntry, int opponentEntry) {
  AppendRoundTableRow(game, game.RoundSkill, static_cast<int>(game.clock->TodayNumber()), playerEntry,
                      opponentEntry);
  game.RoundPointsPlayer += playerEntry % EntryBonusUnit;
  game.RoundPointsOpponent += opponentEntry % EntryBonusUnit;
}

void RecordCompletedGame(Game& game, int /*gameNumber*/, int playerTotal, int opponentTotal) {
  // This has to come before the append, which builds its code from RoundSkill: a Hollywood game
  // with rounds at skills 2, 4 and 3 is written as 14.
  for (int r = 1; r <= game.RoundCount; ++r) game.RoundSkill = std::max(game.RoundSkill, game.RoundTable(r).Skill);
  AppendGameToTempFile(game, playerTotal, opponentTotal);
}

void AppendGameToTempFile(Game& game, int playerTotal, int opponentTotal) {
  int code = game.RoundSkill;
  if (game.ScoringRule == RuleHollywood) code += 10;
  if (game.ScoringRule == RuleSeries) code += 20;
  game.ops->AppendGameToTempFile(code, game.clock->TodayNumber(), playerTotal, opponentTotal);
}

bool ScoreboardUnsaved(const Game& game) {
  // The game and round numbers run one ahead of what is stored. A saved count of -1 makes this
  // true for any number from 1 up, which is how a reset or failed save marks the record unsaved.
  return game.GameNumber != game.SavedGameCount + 1 || game.RoundNumber != game.SavedRoundCount + 1;
}

// ---- the columns ----

int ComputeScoreColumns(Game& game) { return ComputeColumnsInto(game, game.ScoreColumns); }

bool CanContinueUnderRule(Game& game, int rule) {
  const int savedRule = game.ScoringRule;
  // The trial computation overwrites the live columns, which may be folded to fit the sheet, so
  // they are put back together with the rule.
  const auto savedColumns = game.ScoreColumns;
  game.ScoringRule = rule;
  const int open = ComputeScoreColumns(game);
  const bool finished = rule == RuleStandard ? game.ScoreColumns(1).Closed : open == AllColumnsClosed;
  game.ScoringRule = savedRule;
  game.ScoreColumns = savedColumns;
  return !finished;
}

int DecidingColumn(const Game& game) { return game.ThreeColumnSheet ? 3 : 1; }

bool GameIsOver(const Game& game) { return game.ScoreColumns(DecidingColumn(game)).Closed; }

int SheetTotalPlayer(const Game& game) {
  int total = 0;
  // Total is filled in by CloseColumn, so the running points of an open column are not counted.
  for (int c = 1; c <= ShownColumns(game); ++c) total += game.ScoreColumns(c).Player.Total;
  return total;
}

int SheetTotalOpponent(const Game& game) {
  int total = 0;
  for (int c = 1; c <= ShownColumns(game); ++c) total += game.ScoreColumns(c).Opponent.Total;
  return total;
}

int CountScoresheetRows(const Game& game) {
  int rows = 0;
  for (int c = 1; c <= ShownColumns(game); ++c)
    rows = std::max({rows, game.ScoreColumns(c).Player.EntryCount, game.ScoreColumns(c).Opponent.EntryCount});
  return rows;
}

void FoldColumnsToFit(Game& game, int rows) {
  // At least one row must remain to hold the subtotal. A side with 12 entries and 8 rows folds its
  // oldest 5 into one, leaving 8.
  rows = std::max(rows, 1);
  for (int c = 1; c <= GameColumns; ++c)
    for (ColumnSide* side : {&game.ScoreColumns(c).Player, &game.ScoreColumns(c).Opponent})
      if (side->EntryCount > rows) FoldOldest(*side, side->EntryCount - rows + 1);
}

SheetCell SheetCellOf(const Game& game, int entry, int row) {
  SheetCell cell;
  cell.Subtotal = row == 1 && entry < 0;
  // A subtotal is stored negative, so the sign goes before the number is split: -1067 in row 1
  // gives 67 points, one dash if extra boxes are in use, and Subtotal set.
  const int value = std::abs(entry);
  cell.Points = value % EntryBonusUnit;
  if (game.PrefExtraBoxes > 0) cell.Dashes = std::min(value / EntryBonusUnit, MaxExtraBoxDashes);
  return cell;
}

SheetCell SheetCellAt(const Game& game, int column, int side, int row) {
  return SheetCellOf(game, game.ScoreColumns(column).Side(side).Entries(row), row);
}

std::string ScoresheetTitle(const Game& game, int mode) {
  std::string title = "Game " + Str(game.GameNumber);
  if (game.ScoringRule == RuleHollywood || game.ScoringRule == RuleSeries) {
    ColumnSet columns;  // the title must not disturb the (possibly folded) columns being drawn
    const int open = ComputeColumnsInto(game, columns);
    title += " - ";
    title += mode == SheetFinal && open == AllColumnsClosed ? std::string(" Final") : " Column " + Str(open);
  }
  return title;
}

void ResizeScoresheetForRule(Game& game, int mode) {
  const bool threeGames = game.ScoringRule == RuleHollywood || game.ScoringRule == RuleSeries;
  if (threeGames == game.ThreeColumnSheet) return;
  AreaRect& panel = game.Scoresheet;
  // The label strip keeps its width; only the player and opponent columns are added or removed.
  const double sideColumns = panel.Width - game.ScoresheetLabelWidth;
  if (threeGames) {
    // One game has two side columns, so half the width is one of them, and two more games need
    // four. A width of 100 grows by 200 to 300, and the table gives up the same amount.
    const int w = 4 * static_cast<int>(CInt(sideColumns / 2));
    game.Table.Width -= w;
    panel.Left -= w;
    panel.Width += w;
    game.PlayerArea.Width = game.WindowWidth - static_cast<int>(CInt(panel.Width * 2.0 / 3.0));
  } else {
    // Three games have six side columns, of which four go: 300 shrinks by 200 back to 100.
    const int w = 4 * static_cast<int>(CInt(sideColumns / 6));
    panel.Left += w;
    panel.Width -= w;
    game.Table.Width += w;
    game.PlayerArea.Width = game.WindowWidth;
  }
  game.ThreeColumnSheet = threeGames;
  // Depends on the table width changed above, just as laying out the hand depends on the new
  // PlayerArea width.
  game.OpponentArea.Width = game.Table.Width - 12;
  game.ops->ScoresheetResized();
  LayoutPlayerHand(game);
  game.ops->LayoutPlayerHand();
  if (mode == Mode800) {
    game.ops->DrawPlayerHand();
    game.ops->DrawOpponentHand(false);
  }
}

void DrawScoresheet(Game& game, int mode) {
  // Mode800 is passed whatever the sheet's mode, so a change of width also redraws both hands. It
  // must precede the loop below, because ShownColumns follows ThreeColumnSheet.
  ResizeScoresheetForRule(game, Mode800);
  ComputeScoreColumns(game);
  // The opponent reads the totals of the open column drawn last; outside the final mode every
  // column is drawn as open.
  for (int c = 1; c <= ShownColumns(game); ++c) {
    const ScoreColumn& column = game.ScoreColumns(c);
    // With column 1 closed and 2 and 3 open, the totals of column 3 remain. In the final mode with
    // every shown column closed, the earlier totals are left alone.
    if (mode != SheetFinal || !column.Closed) {
      game.GamePointsPlayer = column.Player.Points;
      game.GamePointsOpponent = column.Opponent.Points;
    }
  }
  game.ops->DrawScoresheet(mode);
}

// ---- counters of the status bar ----

void ShowDeadwoodCounts(Game& game) {
  if (game.TurnPhase == PhaseLoading || game.TurnPhase == PhaseSettingUp) return;
  game.ops->DrawStatusField(13);
  game.ops->DrawStatusField(14);
}

void RefreshDeadwoodDisplay(Game& game) { ShowDeadwoodCounts(game); }

void RecountPlayerDeadwood(Game& game) {
  // Stored even in the phases where ShowDeadwoodCounts draws nothing, so the count is current when
  // the fields are next drawn.
  game.PlayerHandPoints = SumPlayerDeadwood(game);
  ShowDeadwoodCounts(game);
}

void RefreshRoundStatus(Game& game) {
  game.ops->RedrawRoundAndTurn();
  RefreshDeadwoodDisplay(game);
}

}  // namespace gin
