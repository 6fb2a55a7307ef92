/*
 * Turns the engine's score rows into the texts and style flags of each drawn line, and works out
 * how many round rows fit a panel.
 */
#include "pinochle/engine/scoresheet_view.h"

#include <algorithm>

#include "platform/runtime/conventions.h"

namespace pinochle {

namespace {
std::string Value(int n) { return platform::Str(n) + " "; }
}  // namespace

std::vector<ScoresheetCells> ScoresheetCellsFor(const std::vector<ScoresheetRow>& rows) {
  std::vector<ScoresheetCells> cells;
  bool ruled = false;
  for (const ScoresheetRow& row : rows) {
    ScoresheetCells c;
    // In a title row, Player holds the game number, not points.
    if (row.Kind == RowTitle) {
      c.Title = "Game " + std::to_string(row.Player);
      c.Me = "Me";
      c.You = "You";
      c.Bold = true;
      cells.push_back(c);
      continue;
    }
    c.Me = Value(row.Opponent);
    c.You = Value(row.Player);
    c.MeldColour = row.Kind == RowMeldTally;
    c.Bold = row.Kind == RowFinalTotals;
    const bool rounds = row.Kind == RowRound || row.Kind == RowEarlierRounds;
    // The flag lets one row at most take the rule: for kinds 7, 8, 8, 19, 5 it goes above the 19.
    if (!rounds && !ruled) {
      c.RuleAbove = true;
      ruled = true;
    }
    cells.push_back(c);
  }
  return cells;
}

int ScoresheetRoundRowsFor(int panelHeight, int rowHeight) {
  if (rowHeight <= 0) return 2;
  // A height of 200 with rows of 16 gives 194 / 16 - 6 = 6.125, so 6.
  return std::max(2, static_cast<int>(platform::CInt((panelHeight - 6) / static_cast<double>(rowHeight) - 6)));
}

}  // namespace pinochle
