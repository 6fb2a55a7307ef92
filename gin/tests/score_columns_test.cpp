// The round table and the game columns derived from it: the three scoring methods, the
// bonuses of a closed column, folding long columns, what the sheet's cells show, and the
// counters the sheet and the status bar keep.
#include "gin/score_columns.h"

#include <gtest/gtest.h>

#include "gin/card_text.h"
#include "gin/table_ops.h"

namespace gin {
namespace {

class ColumnsTest : public ::testing::Test {
 protected:
  ColumnsTest() {
    game.ops = &ops;
    game.clock = &clock;
  }
  // Rounds as (player entry, opponent entry).
  void Rounds(std::initializer_list<std::pair<int, int>> rounds) {
    for (auto [p, o] : rounds) AppendRoundTableRow(game, 1, 100, p, o);
  }
  const ColumnSide& Side(int column, int side) const { return game.ScoreColumns(column).Side(side); }
  std::vector<int> Entries(int column, int side) const {
    std::vector<int> list;
    for (int j = 1; j <= Side(column, side).EntryCount; ++j) list.push_back(Side(column, side).Entries(j));
    return list;
  }

  platform::FixedClock clock{43200.0, {2025, 12, 21}};
  RecordingTableOps ops;
  Game game;
};

TEST_F(ColumnsTest, HollywoodCascadesWinsIntoLaterGames) {
  game.ScoringRule = RuleHollywood;
  Rounds({{20, 0}, {20, 0}, {20, 0}, {0, 15}});
  EXPECT_EQ(ComputeScoreColumns(game), 1);
  EXPECT_EQ(Side(1, SidePlayer).Points, 60);
  EXPECT_EQ(Side(2, SidePlayer).Points, 40);
  EXPECT_EQ(Side(3, SidePlayer).Points, 20);
  // The opponent's first win counts in game 1 only.
  EXPECT_EQ(Entries(1, SideOpponent), std::vector<int>{15});
  EXPECT_TRUE(Entries(2, SideOpponent).empty());
}

TEST_F(ColumnsTest, RowsCountTheColumnsTheSheetShows) {
  // Series: one big win in game 1, three small ones in game 2.
  game.ScoringRule = RuleSeries;
  Rounds({{120, 0}, {10, 0}, {0, 10}, {10, 0}, {10, 0}});
  ComputeScoreColumns(game);
  EXPECT_EQ(CountScoresheetRows(game), 1);  // only game 1 is counted on a one-game sheet
  game.ThreeColumnSheet = true;
  EXPECT_EQ(CountScoresheetRows(game), 3);
}

TEST_F(ColumnsTest, AColumnClosesMidWayAndPlayGoesOnInTheNext) {
  // Hollywood, 100 a game: the second win of 50 closes game 1 while game 2 holds one 50.
  game.ScoringRule = RuleHollywood;
  Rounds({{50, 0}, {50, 0}});
  EXPECT_EQ(ComputeScoreColumns(game), 2);
  EXPECT_TRUE(game.ScoreColumns(1).Closed);
  EXPECT_EQ(Entries(2, SidePlayer), std::vector<int>{50});
  EXPECT_TRUE(Entries(3, SidePlayer).empty());
  // The next win goes to game 2 and, being the player's second there, to game 3.
  Rounds({{30, 0}, {0, 10}});
  EXPECT_EQ(ComputeScoreColumns(game), 2);
  EXPECT_EQ(Entries(1, SidePlayer), (std::vector<int>{50, 50}));
  EXPECT_EQ(Entries(2, SidePlayer), (std::vector<int>{50, 30}));
  EXPECT_EQ(Entries(3, SidePlayer), std::vector<int>{30});
  EXPECT_TRUE(Entries(1, SideOpponent).empty());
  EXPECT_EQ(Entries(2, SideOpponent), std::vector<int>{10});

  // Series fills one game after the other.
  game.ScoringRule = RuleSeries;
  EXPECT_EQ(ComputeScoreColumns(game), 2);
  EXPECT_EQ(Entries(2, SidePlayer), std::vector<int>{30});
  EXPECT_TRUE(Entries(3, SidePlayer).empty());
  // Under Standard the same rounds also fill column 2 once column 1 is over.
  game.ScoringRule = RuleStandard;
  EXPECT_EQ(ComputeScoreColumns(game), 2);
}

TEST_F(ColumnsTest, ClosingBonusesAndShutouts) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> rounds;
    bool shutoutIncludesBoxes;
    int extraBoxes;
    ColumnSide player, opponent;  // expected bonus fields (entries not compared)
  };
  auto side = [](int count, int points, int game, int box, int extra, int shutout, int total) {
    ColumnSide s;
    s.EntryCount = count;
    s.Points = points;
    s.GameBonus = game;
    s.BoxBonus = box;
    s.ExtraBoxes = extra;
    s.ShutoutBonus = shutout;
    s.Total = total;
    return s;
  };
  const Case cases[] = {
      {"shutout", {{60, 0}, {50, 0}}, false, 0, side(2, 110, 100, 50, 0, 210, 470), side(0, 0, 0, 0, 0, 0, 0)},
      {"shutout with the box bonus", {{60, 0}, {50, 0}}, true, 0, side(2, 110, 100, 50, 0, 260, 520),
       side(0, 0, 0, 0, 0, 0, 0)},
      {"no shutout once the loser scored", {{0, 5}, {60, 0}, {50, 0}}, false, 0, side(2, 110, 100, 50, 0, 0, 260),
       side(1, 5, 0, 25, 0, 0, 30)},
      {"a 0:0 round is a box for the opponent", {{0, 0}, {120, 0}}, false, 0, side(1, 120, 100, 25, 0, 220, 465),
       side(1, 0, 0, 25, 0, 0, 25)},
      {"extra boxes for the bonus kind", {{2025, 0}, {1080, 0}}, false, 1, side(2, 105, 100, 125, 3, 205, 535),
       side(0, 0, 0, 0, 0, 0, 0)},
      {"bonus kinds ignored without extra boxes", {{2025, 0}, {1080, 0}}, false, 0,
       side(2, 105, 100, 50, 0, 205, 460), side(0, 0, 0, 0, 0, 0, 0)},
      {"the opponent wins", {{10, 0}, {0, 40}, {0, 70}}, false, 0, side(1, 10, 0, 25, 0, 0, 35),
       side(2, 110, 100, 50, 0, 0, 260)},
      {"ending exactly on the target wins it", {{0, 5}, {60, 0}, {40, 0}}, false, 0,
       side(2, 100, 100, 50, 0, 0, 250), side(1, 5, 0, 25, 0, 0, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.PrefShutoutIncludesBonuses = c.shutoutIncludesBoxes;
    g.PrefExtraBoxes = c.extraBoxes;
    for (auto [p, o] : c.rounds) AppendRoundTableRow(g, 0, 0, p, o);
    EXPECT_EQ(ComputeScoreColumns(g), 2);
    ASSERT_TRUE(g.ScoreColumns(1).Closed);
    for (int s : {SidePlayer, SideOpponent}) {
      const ColumnSide& got = g.ScoreColumns(1).Side(s);
      const ColumnSide& want = s == SidePlayer ? c.player : c.opponent;
      SCOPED_TRACE(s);
      EXPECT_EQ(got.EntryCount, want.EntryCount);
      EXPECT_EQ(got.Points, want.Points);
      EXPECT_EQ(got.GameBonus, want.GameBonus);
      EXPECT_EQ(got.BoxBonus, want.BoxBonus);
      EXPECT_EQ(got.ExtraBoxes, want.ExtraBoxes);
      EXPECT_EQ(got.ShutoutBonus, want.ShutoutBonus);
      EXPECT_EQ(got.Total, want.Total);
    }
  }
}

TEST_F(ColumnsTest, TheGameIsOverWhenTheDecidingColumnCloses) {
  struct Case {
    int rule;
    std::vector<std::pair<int, int>> rounds;
    bool over;
    bool canContinue;
  };
  const Case cases[] = {
      {RuleStandard, {{60, 0}, {0, 30}}, false, true},
      {RuleStandard, {{60, 0}, {50, 0}}, true, false},
      {RuleStandard, {{0, 60}, {0, 39}}, false, true},  // one short of the target
      {RuleStandard, {{0, 60}, {0, 40}}, true, false},  // exactly on it
      {RuleHollywood, {{60, 0}, {50, 0}}, false, true},              // game 1 only
      {RuleHollywood, {{60, 0}, {50, 0}, {50, 0}}, false, true},     // games 1 and 2
      {RuleHollywood, {{60, 0}, {50, 0}, {50, 0}, {60, 0}}, true, false},
      {RuleSeries, {{60, 0}, {50, 0}, {120, 0}}, false, true},
      {RuleSeries, {{60, 0}, {50, 0}, {120, 0}, {0, 100}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << ", " << c.rounds.size() << " rounds");
    RecordingTableOps caseOps;
    Game g;
    g.ops = &caseOps;
    g.ScoringRule = c.rule;
    for (auto [p, o] : c.rounds) AppendRoundTableRow(g, 0, 0, p, o);
    EXPECT_EQ(CanContinueUnderRule(g, c.rule), c.canContinue);
    DrawScoresheet(g, SheetRunning);  // fits the sheet to the method, as every redraw does
    EXPECT_EQ(g.ThreeColumnSheet, c.rule != RuleStandard);
    EXPECT_EQ(GameIsOver(g), c.over);
  }
}

TEST_F(ColumnsTest, CanContinueUnderAnotherRuleLeavesTheGameAsItWas) {
  // Game 1 is over: finished under Standard, open under the three-game methods.
  game.ScoringRule = RuleSeries;
  Rounds({{60, 0}, {50, 0}, {0, 20}});
  ComputeScoreColumns(game);
  const auto before = game.ScoreColumns;
  EXPECT_FALSE(CanContinueUnderRule(game, RuleStandard));
  EXPECT_TRUE(CanContinueUnderRule(game, RuleHollywood));
  EXPECT_TRUE(CanContinueUnderRule(game, RuleSeries));
  EXPECT_EQ(game.ScoringRule, RuleSeries);
  EXPECT_TRUE(game.ScoreColumns == before);
  // No rounds: every rule can go on.
  Game empty;
  for (int rule : {RuleStandard, RuleHollywood, RuleSeries}) EXPECT_TRUE(CanContinueUnderRule(empty, rule));
}

TEST_F(ColumnsTest, FoldingKeepsTheNewestEntriesUnderOneBoldSubtotal) {
  game.PrefExtraBoxes = 1;
  Rounds({{5, 0}, {2010, 0}, {7, 0}, {1003, 0}, {8, 0}, {9, 0}, {0, 4}});
  ComputeScoreColumns(game);
  const ColumnSide unfolded = Side(1, SidePlayer);
  ASSERT_EQ(CountScoresheetRows(game), 6);
  FoldColumnsToFit(game, 4);
  // The oldest three entries become one subtotal; the newest three follow it.
  EXPECT_EQ(Entries(1, SidePlayer), (std::vector<int>{-2022, 1003, 8, 9}));
  EXPECT_EQ(SheetCellAt(game, 1, SidePlayer, 1), (SheetCell{22, 2, true}));
  EXPECT_EQ(SheetCellAt(game, 1, SidePlayer, 2), (SheetCell{3, 1, false}));
  EXPECT_EQ(SheetCellAt(game, 1, SidePlayer, 4), (SheetCell{9, 0, false}));
  EXPECT_EQ(Entries(1, SideOpponent), std::vector<int>{4});  // short enough: untouched
  // The column's sums are those of every round.
  EXPECT_EQ(Side(1, SidePlayer).Points, unfolded.Points);
  EXPECT_EQ(Side(1, SidePlayer).ExtraBoxes, unfolded.ExtraBoxes);
  EXPECT_EQ(CountScoresheetRows(game), 4);
  // Folding to one row leaves a single subtotal of everything.
  FoldColumnsToFit(game, 1);
  EXPECT_EQ(Entries(1, SidePlayer), std::vector<int>{-3042});
  EXPECT_EQ(SheetCellAt(game, 1, SidePlayer, 1), (SheetCell{42, 3, true}));
}

TEST_F(ColumnsTest, SubtotalsOfManyBonusRoundsDoNotOverflow) {
  // 40 spade-doubled gin offs of one point each: far beyond what 16 bits hold.
  game.PrefExtraBoxes = 1;
  for (int r = 0; r < 40; ++r) Rounds({{6001, 0}});
  ComputeScoreColumns(game);
  EXPECT_FALSE(game.ScoreColumns(1).Closed);
  EXPECT_EQ(Side(1, SidePlayer).ExtraBoxes, 240);
  FoldColumnsToFit(game, 5);
  EXPECT_EQ(Side(1, SidePlayer).Entries(1), -36 * 6001);
  EXPECT_EQ(SheetCellAt(game, 1, SidePlayer, 1), (SheetCell{36, 6, true}));
}

TEST_F(ColumnsTest, AColumnOfMoreRoundsThanItCanListStillCountsEveryBox) {
  // 150 pointless rounds (as an edited scoreboard might hold), then the opponent's 100.
  for (int r = 0; r < 150; ++r) Rounds({{0, 0}});
  ComputeScoreColumns(game);
  EXPECT_EQ(Side(1, SideOpponent).EntryCount, MaxColumnEntries);
  Rounds({{0, 100}});
  EXPECT_EQ(ComputeScoreColumns(game), 2);
  EXPECT_EQ(Side(1, SideOpponent).BoxBonus, 151 * 25);
  EXPECT_EQ(Side(1, SideOpponent).Entries(Side(1, SideOpponent).EntryCount), 100);
}

TEST_F(ColumnsTest, CellsShowPointsAndExtraBoxDashes) {
  game.PrefExtraBoxes = 1;
  EXPECT_EQ(SheetCellOf(game, 2025, 2), (SheetCell{25, 2, false}));
  EXPECT_EQ(SheetCellOf(game, 7, 1), (SheetCell{7, 0, false}));
  EXPECT_EQ(SheetCellOf(game, 8040, 3), (SheetCell{40, MaxExtraBoxDashes, false}));
  game.PrefExtraBoxes = 0;
  EXPECT_EQ(SheetCellOf(game, 2025, 2), (SheetCell{25, 0, false}));
}

TEST_F(ColumnsTest, EmptySheet) {
  for (int rule : {RuleStandard, RuleHollywood, RuleSeries}) {
    game.ScoringRule = rule;
    EXPECT_EQ(ComputeScoreColumns(game), 1);
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(game.ScoreColumns(c) == ScoreColumn{});
    EXPECT_EQ(CountScoresheetRows(game), 0);
  }
  game.ScoringRule = RuleStandard;
  EXPECT_EQ(ScoresheetTitle(game, SheetFinal), "Game  1");
  game.ScoringRule = RuleHollywood;
  EXPECT_EQ(ScoresheetTitle(game, SheetFinal), "Game  1 -  Column  1");
}

TEST_F(ColumnsTest, TitleNamesTheOpenColumnOrTheFinal) {
  game.ScoringRule = RuleSeries;
  game.GameNumber = 7;
  Rounds({{120, 0}});
  EXPECT_EQ(ScoresheetTitle(game, SheetRunning), "Game  7 -  Column  2");
  Rounds({{120, 0}, {120, 0}});
  EXPECT_EQ(ScoresheetTitle(game, SheetFinal), "Game  7 -  Final");
  EXPECT_EQ(ScoresheetTitle(game, SheetRunning), "Game  7 -  Column  4");
}

TEST_F(ColumnsTest, GamePointsComeFromTheOpenColumnDrawnLast) {
  // Standard: column 1's totals.
  Rounds({{30, 0}, {0, 12}});
  DrawScoresheet(game, SheetRunning);
  EXPECT_EQ(game.GamePointsPlayer, 30);
  EXPECT_EQ(game.GamePointsOpponent, 12);
  EXPECT_EQ(ops.calls.back(), "DrawScoresheet(803)");
  // Hollywood with game 1 over: in the final mode the open game drawn last is game 3.
  game.ScoringRule = RuleHollywood;
  Rounds({{30, 0}, {50, 0}});
  DrawScoresheet(game, SheetFinal);
  ASSERT_TRUE(game.ScoreColumns(1).Closed);
  EXPECT_EQ(game.GamePointsPlayer, Side(3, SidePlayer).Points);
  EXPECT_EQ(game.GamePointsPlayer, 50);
  EXPECT_EQ(game.GamePointsOpponent, 0);
  // Once every game is closed the final mode leaves the totals alone.
  game.GamePointsPlayer = -1;
  Rounds({{100, 0}, {100, 0}});
  DrawScoresheet(game, SheetFinal);
  EXPECT_EQ(ComputeScoreColumns(game), AllColumnsClosed);
  EXPECT_EQ(game.GamePointsPlayer, -1);
}

TEST_F(ColumnsTest, TheSheetWidensForThreeGamesAndNarrowsBack) {
  const AreaRect panel = game.Scoresheet;
  const AreaRect table = game.Table;
  game.ScoringRule = RuleHollywood;
  ResizeScoresheetForRule(game, Mode800);
  EXPECT_TRUE(game.ThreeColumnSheet);
  // w = 4 x CInt((69 - 14) / 2) = 112.
  EXPECT_EQ(game.Scoresheet.Width, panel.Width + 112);
  EXPECT_EQ(game.Scoresheet.Left, panel.Left - 112);
  EXPECT_EQ(game.Table.Width, table.Width - 112);
  EXPECT_EQ(game.OpponentArea.Width, game.Table.Width - 12);
  EXPECT_EQ(game.PlayerArea.Width, game.WindowWidth - 121);  // two thirds of 181, rounded
  EXPECT_EQ(ops.CallsStartingWith("ScoresheetResized").size(), 1u);
  EXPECT_EQ(ops.CallsStartingWith("DrawOpponentHand").size(), 1u);
  // Nothing to do when the sheet already matches.
  game.ScoringRule = RuleSeries;
  ResizeScoresheetForRule(game, Mode800);
  EXPECT_EQ(ops.CallsStartingWith("ScoresheetResized").size(), 1u);
  // Back to one game: w = 4 x CInt((181 - 14) / 6) = 112.
  game.ScoringRule = RuleStandard;
  ResizeScoresheetForRule(game, Mode803);
  EXPECT_FALSE(game.ThreeColumnSheet);
  EXPECT_EQ(game.Scoresheet, panel);
  EXPECT_EQ(game.Table.Width, table.Width);
  EXPECT_EQ(game.PlayerArea.Width, game.WindowWidth);
  EXPECT_EQ(ops.CallsStartingWith("DrawOpponentHand").size(), 1u);  // mode 803 redraws no hand
}

TEST_F(ColumnsTest, RecordingRoundsAndGames) {
  game.RoundSkill = 3;
  RecordRound(game, 2025, 0);
  game.RoundSkill = 1;
  RecordRound(game, 0, 12);
  ASSERT_EQ(game.RoundCount, 2);
  EXPECT_EQ(game.RoundTable(1), (RoundRecord{3, 11677, 2025, 0}));
  EXPECT_EQ(game.RoundTable(2), (RoundRecord{1, 11677, 0, 12}));
  EXPECT_EQ(game.RoundPointsPlayer, 25);
  EXPECT_EQ(game.RoundPointsOpponent, 12);
  // The game's skill is the highest of its rounds; the method adds 10 or 20.
  game.RoundSkill = 0;
  game.ScoringRule = RuleHollywood;
  RecordCompletedGame(game, 4, 300, 280);
  EXPECT_EQ(game.RoundSkill, 3);
  EXPECT_EQ(ops.calls.back(), "AppendGameToTempFile(13,11677,300,280)");
  game.RoundSkill = 5;  // a higher current skill is kept
  game.ScoringRule = RuleSeries;
  RecordCompletedGame(game, 4, 1, 2);
  EXPECT_EQ(ops.calls.back(), "AppendGameToTempFile(25,11677,1,2)");
}

TEST_F(ColumnsTest, UnsavedWhenTheCountsDiffer) {
  game.GameNumber = 3;
  game.RoundNumber = 2;
  game.SavedGameCount = 2;
  game.SavedRoundCount = 1;
  EXPECT_FALSE(ScoreboardUnsaved(game));
  game.RoundNumber = 3;
  EXPECT_TRUE(ScoreboardUnsaved(game));
  game.RoundNumber = 2;
  game.SavedGameCount = -1;
  EXPECT_TRUE(ScoreboardUnsaved(game));
}

TEST_F(ColumnsTest, DeadwoodCountersWaitForTheDeal) {
  SetHand(game, SidePlayer, "KS 4D -- AC");
  for (int phase : {PhaseLoading, PhaseSettingUp, PhaseTakeCard}) {
    ops.calls.clear();
    game.TurnPhase = phase;
    RecountPlayerDeadwood(game);
    EXPECT_EQ(game.PlayerHandPoints, 15);
    EXPECT_EQ(ops.calls.size(), phase == PhaseTakeCard ? 2u : 0u);
  }
  EXPECT_EQ(ops.calls, (std::vector<std::string>{"DrawStatusField(13)", "DrawStatusField(14)"}));
  ops.calls.clear();
  RefreshRoundStatus(game);
  EXPECT_EQ(ops.calls,
            (std::vector<std::string>{"RedrawRoundAndTurn", "DrawStatusField(13)", "DrawStatusField(14)"}));
}

}  // namespace
}  // namespace gin
