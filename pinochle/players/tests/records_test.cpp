// The pinochle Scoreboard: the skill filter over the games file, the round rows of the game in
// progress, the texts of a row (a tie is lost, a taken-over game's skill is "Unknown"), the
// title and the scroll range.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "pinochle/players/records.h"

namespace pinochle {
namespace {

namespace fs = std::filesystem;

class ScoreboardRows : public ::testing::Test {
 protected:
  ScoreboardRows()
      : root(fs::temp_directory_path() / ("psb-records-" + std::to_string(::getpid()))),
        files((fs::create_directories(root), root.string())) {
    game.PlayerName = "Ann";
    // As the load leaves it: a taken-over game, then games against Expert, Novice, Expert.
    std::ofstream(files.TempGamesFilePath(), std::ios::binary)
        << "-1,0,900,1000\r\n3,1460,1020,870\r\n1,1461,1000,1000\r\n3,1462,640,1005\r\n";
  }
  ~ScoreboardRows() override { fs::remove_all(root); }
  fs::path root;
  PlayerFiles files;
  Game game;
};

TEST_F(ScoreboardRows, TheSkillFilterKeepsItsGames) {
  ScoreboardView view;
  LoadScoreboardRows(game, files, view);
  ASSERT_EQ(view.Rows.size(), 4u);
  EXPECT_EQ(view.GamesWon, 1);
  EXPECT_EQ(view.GamesLost, 3);
  EXPECT_EQ(view.PlayerTotal, 900 + 1020 + 1000 + 640);
  EXPECT_EQ(view.Title, "Games Won:  Ann  1,  Opponent  3");
  EXPECT_EQ(view.SpokenText(), "Game scoreboard");

  view.SkillFilter = 3;  // "Expert"
  LoadScoreboardRows(game, files, view);
  EXPECT_EQ(view.Rows, (std::vector<ScoreRow>{{2, 1460, 3, 1020, 870}, {4, 1462, 3, 640, 1005}}));
  EXPECT_EQ(view.Title, "Games Won:  Ann  1,  Opponent  1");
  view.SkillFilter = 5;
  LoadScoreboardRows(game, files, view);
  EXPECT_TRUE(view.Rows.empty());
  EXPECT_EQ(view.Title, "No Games Completed");
  EXPECT_FALSE(view.ScrollerVisible);
}

TEST_F(ScoreboardRows, RowTextsSayWhatTheFileHolds) {
  struct Case {
    ScoreRow row;
    const char* number;
    const char* result;
    const char* skill;
    const char* player;
  };
  const Case cases[] = {
      {{2, 1460, 3, 1020, 870}, "   2.", "Won", "Expert", "    1020"},
      {{3, 1461, 1, 1000, 1000}, "   3.", "Lost", "Novice", "    1000"},  // equal totals are lost
      {{1, 0, -1, 900, 1000}, "   1.", "Lost", "Unknown", "     900"},   // taken over from a two-field file
      {{1234, 1, 0, 0, 99999999}, "1234.", "Lost", "Carefree", "       0"},
  };
  for (const Case& c : cases) {
    const ScoreRowTexts t = ScoreRowTextsOf(c.row);
    EXPECT_EQ(t.Number, c.number);
    EXPECT_EQ(t.Result, c.result);
    EXPECT_EQ(t.Won, std::string(c.result) == "Won");
    EXPECT_EQ(t.Skill, c.skill);
    EXPECT_EQ(t.Player, c.player);
  }
  EXPECT_EQ(ScoreRowTextsOf(cases[0].row).Date, (platform::Date{1997, 12, 31}));
  EXPECT_EQ(ScoreRowTextsOf(cases[3].row).Opponent, "99999999");
}

TEST_F(ScoreboardRows, RoundsOfTheGameInProgress) {
  ScoreboardView view;
  view.Kind = ScoreboardRounds;
  for (int r = 0; r < 14; ++r) game.RoundTable.push_back({1, 1460, 250, 180});
  LoadScoreboardRows(game, files, view);
  ASSERT_EQ(view.Rows.size(), 14u);
  EXPECT_EQ(view.Rows[13], (ScoreRow{14, 1460, 1, 250, 180}));
  EXPECT_EQ(ScoreRowTextsOf(view.Rows[0]).Result, "Won");
  EXPECT_EQ(view.PlayerTotal, 14 * 250);
  EXPECT_EQ(view.Title, "Scores For Current Game");
  EXPECT_EQ(view.SpokenText(), "Round scoreboard");
  EXPECT_TRUE(view.ScrollerVisible);
  EXPECT_EQ(view.ScrollerMax, 1);
  EXPECT_EQ(view.FirstRow, 1);
}

}  // namespace
}  // namespace pinochle

namespace pinochle {
namespace {

// A roster of four ".psb" files beside files that are not players': Ann's games include a tie
// and are followed by the separator and a round, Bob's older two-field file holds totals past 16
// bits and a round after its separator, Cy's second line is junk and Eve has no games.
class HallAndLeague : public ::testing::Test {
 protected:
  HallAndLeague()
      : root(fs::temp_directory_path() / ("psb-fame-" + std::to_string(::getpid()))),
        files((fs::create_directories(root), root.string())) {
    Write("ann.psb", "3,1460,1020,870\r\n1,1461,1000,1000\r\n3,1462,640,1005\r\n-1,-1,-1,-2\r\n1,1463,9000,0\r\n");
    Write("BOB.PSB", "120000,99000\r\n500,700\r\n-1,-1\r\n5,90000\r\n");
    Write("cy.psb", "2,1470,800,400\r\n2,1471,junk\r\n2,1472,900,100\r\n");
    Write("eve.psb", "");
    Write("pinochle.psb", "0,1,5000,0\r\n");  // the program's title is never a player
    Write("dan.grs", "0,1,5000,0\r\n");
  }
  ~HallAndLeague() override { fs::remove_all(root); }
  void Write(const char* name, const char* text) { std::ofstream(root / name, std::ios::binary) << text; }
  fs::path root;
  PlayerFiles files;
};

TEST_F(HallAndLeague, HallOfFameCountsATieAsTheNarrowestLoss) {
  const gin::HallOfFameView v = BuildHallOfFame(files);
  struct Case {
    int record;
    const char* label;
    const char* value;
  };
  const Case cases[] = {
      {0, " BOB (1)          ", "120000"},  // Highest Player Score, past 16 bits
      {1, " BOB (2)          ", " 500"},
      {2, " BOB (1)          ", "21000"},    // Widest Winning Margin
      {3, " Ann (1)          ", " 150"},
      {4, " BOB (1)          ", "99000"},
      {5, " Cy (1)           ", " 400"},     // Cy's game after the junk line never counts
      {6, " Ann (3)          ", " 365"},
      {7, " Ann (2)          ", "   0"},     // the tied game is a loss by 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(v.Label(c.record), c.label) << c.record;
    EXPECT_EQ(v.ValueText(c.record), c.value) << c.record;
  }

  // Where a tie is tied, the narrowest loss is Bob's.
  gin::RecordsRules tied = RecordsRules();
  tied.Tie = gin::TieRule::Tied;
  EXPECT_EQ(gin::BuildHallOfFame(files.Folder(), tied).Label(7), " BOB (2)          ");
}

TEST_F(HallAndLeague, LeagueTableRanksByAverageAndCountsATieLost) {
  const gin::LeagueTableView v = BuildLeagueTable(files, "Cy");
  EXPECT_EQ(v.Rows, (std::vector<gin::LeagueRow>{
                        {1, "BOB", 1, 1, 120500, 99700, 60250},  // a six-digit average would sort first too
                        {2, "Ann", 1, 2, 2660, 2875, 887},
                        {3, "Cy", 1, 0, 800, 400, 800},
                        {4, "Eve", 0, 0, 0, 0, 0},
                    }));
  EXPECT_EQ(v.PlayerRank, 3);
  EXPECT_EQ(LeagueTableSpokenText(v), "You are number  3");
  EXPECT_EQ(BuildLeagueTable(files, "Zed").PlayerRank, 0);
}

TEST_F(HallAndLeague, EndTestsStopAtTheirOwnLines) {
  // Player -1 with opponent 0 ends the Hall of Fame's games; for the League Table it is no
  // separator, so the line is out of range and ends the games there as well.
  Write("ann.psb", "0,1,300,100\r\n-1,-1,-1,0\r\n0,2,5000,0\r\n");
  const gin::RecordsRules rules = RecordsRules();
  for (gin::GamesEndTest end : {rules.HallOfFameEnd, rules.LeagueTableEnd}) {
    std::vector<long> totals;
    rules.ReadGames((root / "ann.psb").string(), end, [&](long p, long o) { totals.insert(totals.end(), {p, o}); });
    EXPECT_EQ(totals, (std::vector<long>{300, 100}));
  }
  EXPECT_TRUE(rules.HallOfFameEnd(-1, 0));
  EXPECT_FALSE(rules.LeagueTableEnd(-1, 0));
  EXPECT_TRUE(rules.LeagueTableEnd(-1, -2));
  EXPECT_FALSE(rules.LeagueTableEnd(-1, -3));
  // A total past the file's range ends the games.
  Write("ann.psb", "0,1,300,100\r\n0,2,100000000,0\r\n");
  const gin::LeagueTableView league = BuildLeagueTable(files, "Ann");
  ASSERT_EQ(league.PlayerRank, 3);
  EXPECT_EQ(league.Rows[2], (gin::LeagueRow{3, "Ann", 1, 0, 300, 100, 300}));
}

TEST(PinochleRecords, AnEmptyFolderHasNoRecords) {
  const fs::path root = fs::temp_directory_path() / ("psb-none-" + std::to_string(::getpid()));
  fs::create_directories(root);
  const PlayerFiles files(root.string());
  EXPECT_FALSE(BuildHallOfFame(files).AnyGame());
  EXPECT_EQ(BuildHallOfFame(files).Label(0), " <none>");
  EXPECT_TRUE(BuildLeagueTable(files, "Ann").Rows.empty());
  fs::remove_all(root);
}

}  // namespace
}  // namespace pinochle
