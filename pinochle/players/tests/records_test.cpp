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
