// The player's record in the real window: a saved game in progress resumes at start-up and is
// written back at the exit, and a saved game under another scoring method is continued under
// it or restarted.
#include <QFile>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "main_test_support.h"

using namespace maintest;

namespace {

namespace fs = std::filesystem;

std::string DataFolder() { return platform::UserDataFolder("gorvik32"); }

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class RecordsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDesktop();
    platform::DeleteSection("Gin Rummy", "Gin Rummy");
    for (const auto& e : fs::directory_iterator(DataFolder())) fs::remove_all(e.path());
  }
  fs::path PlayerFile() const { return fs::path(DataFolder()) / "player.grs"; }
};

TEST_F(RecordsWindow, ASavedGameInProgressResumesAndIsWrittenBackUnchanged) {
  const std::string bytes = "12,1460,120,85\r\n3,1460,100,100\r\n-1,-1,-1,-10\r\n2,1460,25,0\r\n3,1461,0,1031\r\n";
  WriteAll(PlayerFile(), bytes);
  Table t;
  t.w().FormLoad();
  EXPECT_EQ(t.g().GameNumber, 3);
  EXPECT_EQ(t.g().RoundNumber, 3);
  EXPECT_EQ(t.g().GamesWon, 1);
  EXPECT_EQ(t.g().GamesLost, 1) << "a tie loads as a lost game";
  EXPECT_EQ(t.g().RoundTable(2), (gin::RoundRecord{3, 1461, 0, 1031}));
  EXPECT_EQ(t.g().GamePointsPlayer, 25);
  EXPECT_EQ(t.g().GamePointsOpponent, 31);
  EXPECT_EQ(ReadAll(fs::path(DataFolder()) / "gorvik.tmp"), "12,1460,120,85\r\n3,1460,100,100\r\n");
  EXPECT_TRUE(t.w().boxes.empty());

  // A round more, saved at the exit.
  gin::AppendRoundTableRow(t.g(), 2, 1462, 40, 0);
  ++t.g().RoundNumber;
  t.w().answers = {1};
  t.w().close();
  ASSERT_EQ(t.w().boxes.size(), 1u);
  EXPECT_EQ(ReadAll(PlayerFile()), bytes + "2,1462,40,0\r\n");
  EXPECT_FALSE(fs::exists(fs::path(DataFolder()) / "gorvik.tmp")) << "the games file goes at the exit";
}

TEST_F(RecordsWindow, ASavedGameUnderAnotherMethodContinuesUnderItOrRestarts) {
  // Hollywood rounds while the option says Standard: play goes on under Hollywood.
  WriteAll(PlayerFile(), "-1,-1,-1,-11\r\n2,1460,25,0\r\n");
  {
    Table t;
    t.w().FormLoad();
    EXPECT_EQ(t.g().ScoringRule, gin::RuleHollywood);
    EXPECT_TRUE(t.g().PrefHollywoodScoring);
    ASSERT_EQ(t.w().boxes.size(), 1u);
    EXPECT_EQ(t.w().boxes[0],
              "Zir Iveda Zazaredov: Rule option has been temporarily changed to continue game in progress.\n\n"
              "The saved game in progress for Player uses Hollywood Scoring. \n\n"
              "The saved rule option specifies Standard Scoring [OK|||]");
    EXPECT_EQ(t.g().RoundNumber, 2);
    EXPECT_TRUE(t.g().ThreeColumnSheet);
    EXPECT_FALSE(t.g().PlayerChangeInProgress);
  }
  // Standard rounds that already finish the game, while the option says Series: restarted.
  // The first window was not closed: its settings go, so that no abnormal-exit question comes.
  platform::forms::SetQuitting(false);
  platform::DeleteSection("Gin Rummy", "Gin Rummy");
  WriteAll(PlayerFile(), "12,1460,120,85\r\n-1,-1,-1,-10\r\n2,1460,125,0\r\n");
  Table u(1, [](gin::Game& g) { g.ScoringRule = gin::RuleSeries; });
  u.w().FormLoad();
  ASSERT_EQ(u.w().boxes.size(), 1u);
  EXPECT_EQ(u.w().boxes[0], "Zir Iveda Zazaredov: Game  2 is being restarted [OK|||]");
  EXPECT_EQ(u.g().RoundNumber, 1);
  EXPECT_EQ(u.g().RoundCount, 0);
  EXPECT_EQ(u.g().ScoringRule, gin::RuleSeries);
  EXPECT_TRUE(gin::ScoreboardUnsaved(u.g())) << "the dropped rounds are a change to save";
}

}  // namespace
