// The score sheet as drawn: the cells of the engine's rows, with the computer's column first,
// the meld tallies in their colour, the rule under the rounds; the round rows a panel fits.
#include <gtest/gtest.h>

#include "pinochle/engine/scoresheet_view.h"
#include "pinochle/engine/scoring.h"

namespace pinochle {
namespace {

TEST(ScoresheetView, CellsOfAGameInProgress) {
  Game game;
  game.GameNumber = 2;
  game.RoundTable = {{2, 1, 250, 300}, {2, 1, 0, 120}};
  game.RoundCount = 2;
  game.GamePointsPlayer = 250;
  game.GamePointsOpponent = 420;
  game.PlayerMeldTally = 40;
  game.OpponentMeldTally = 0;
  const std::vector<ScoresheetCells> cells = ScoresheetCellsFor(ScoresheetRows(game));
  const std::vector<ScoresheetCells> expected = {
      {"Game 2", "Me", "You", false, false, true},
      {"", " 300 ", " 250 ", false, false, false},
      {"", " 120 ", " 0 ", false, false, false},
      {"", " 420 ", " 250 ", false, true, false},   // the totals under a rule
      {"", " 0 ", " 40 ", true, false, false},      // the meld tallies
      {"", " 420 ", " 290 ", true, false, false},   // the totals with the tallies
  };
  EXPECT_EQ(cells, expected);
}

TEST(ScoresheetView, FinalTotalsAndNegativeValues) {
  const std::vector<ScoresheetCells> cells =
      ScoresheetCellsFor({{RowTitle, 1, 0}, {RowEarlierRounds, 900, 700}, {RowRound, -20, 350}, {RowFinalTotals, 880, 1050}});
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[1].You, " 900 ");
  EXPECT_FALSE(cells[1].RuleAbove);
  EXPECT_EQ(cells[2].You, "-20 ");
  EXPECT_EQ(cells[3], (ScoresheetCells{"", " 1050 ", " 880 ", false, true, true}));
  // Only the title: nothing ruled.
  EXPECT_EQ(ScoresheetCellsFor({{RowTitle, 1, 0}}).size(), 1u);
}

TEST(ScoresheetView, RoundRowsThePanelFits) {
  const struct {
    int panel, row, rows;
  } cases[] = {{218, 13, 10}, {218, 12, 12}, {400, 13, 24}, {30, 13, 2}, {100, 0, 2}};
  for (const auto& c : cases) EXPECT_EQ(ScoresheetRoundRowsFor(c.panel, c.row), c.rows) << c.panel << "/" << c.row;
}

}  // namespace
}  // namespace pinochle
