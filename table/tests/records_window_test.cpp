// The player's record in the real window: a saved game in progress resumes at start-up and is
// written back at the exit, and a saved game under another scoring method is continued under
// it or restarted.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "platform/forms/raster.h"
#include "table/records_windows.h"
#include "main_test_support.h"

using namespace maintest;

namespace {

namespace fs = std::filesystem;

std::string DataFolder() { return platform::UserDataFolder("gorvik32"); }

// Reads in binary so that the \r\n line ends survive and files can be compared byte for byte. A
// file that does not exist gives an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary, so the file is flushed and closed before the call returns and a
// following FormLoad reads it whole.
void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class RecordsWindow : public ::testing::Test {
 protected:
  // The whole data folder is emptied, since the hall of fame and the league table read every
  // player's file there and one left by another test would change their rows. The settings section
  // goes too, so that no Safe Mode question adds a box.
  void SetUp() override {
    UseDesktop();
    platform::DeleteSection("Gin Rummy", "Gin Rummy");
    for (const auto& e : fs::directory_iterator(DataFolder())) fs::remove_all(e.path());
  }
  fs::path PlayerFile() const { return fs::path(DataFolder()) / "player.grs"; }
};

TEST_F(RecordsWindow, ASavedGameInProgressResumesAndIsWrittenBackUnchanged) {
  // Finished games come first, then a marker line whose last field gives the scoring method (-10
  // Standard, -11 Hollywood), then the rounds of the game in progress. Two finished games and two
  // rounds make this game 3, round 3.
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
  // A round's score can carry thousands on top of its points: 1031 counts as 31, yet the row keeps
  // the full number so that it is written back unchanged.
  EXPECT_EQ(t.g().GamePointsOpponent, 31);
  // While the program runs, the finished games stand in a file of their own, without the marker
  // and the rounds.
  EXPECT_EQ(ReadAll(fs::path(DataFolder()) / "gorvik.tmp"), "12,1460,120,85\r\n3,1460,100,100\r\n");
  EXPECT_TRUE(t.w().boxes.empty());

  // A round more, saved at the exit.
  gin::AppendRoundTableRow(t.g(), 2, 1462, 40, 0);
  // The row and the round number move on together, as the load left them: two rows with round 3
  // next, now three rows with round 4 next.
  ++t.g().RoundNumber;
  // Closing with a changed game brings up one box, and its answer must be waiting before close is
  // called.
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
  platform::forms::SetQuitting(false);
  platform::DeleteSection("Gin Rummy", "Gin Rummy");  // no Safe Mode offer for the run left open
  WriteAll(PlayerFile(), "12,1460,120,85\r\n-1,-1,-1,-10\r\n2,1460,125,0\r\n");
  // The option is set through the table's setup function, so Series is in force before FormLoad
  // compares it with the Standard marker in the file.
  Table u(1, [](gin::Game& g) { g.ScoringRule = gin::RuleSeries; });
  u.w().FormLoad();
  ASSERT_EQ(u.w().boxes.size(), 1u);
  EXPECT_EQ(u.w().boxes[0], "Zir Iveda Zazaredov: Game  2 is being restarted [OK|||]");
  // The 125-point round is dropped, so play starts again at round 1 with no rows; the finished
  // game above the marker stays, which makes this game 2.
  EXPECT_EQ(u.g().RoundNumber, 1);
  EXPECT_EQ(u.g().RoundCount, 0);
  EXPECT_EQ(u.g().ScoringRule, gin::RuleSeries);
  EXPECT_TRUE(gin::ScoreboardUnsaved(u.g())) << "the dropped rounds are a change to save";
}

// Runs `inspect` once the records window is up, then presses its button.
template <typename Window>
void WhileOpen(table::Main& main, std::function<void(Window&)> inspect) {
  // Call this before the Show method: that method blocks until its window closes, and the queued
  // timer fires inside its event loop. The function is captured by copy because WhileOpen has
  // returned by then. The cast to Window is unchecked, so the template argument must match the
  // window that is opened.
  QTimer::singleShot(0, &main, [&main, inspect] {
    auto* w = qobject_cast<QDialog*>(main.ScoreboardOpen ? main.ScoreboardOpen.data() : main.RecordsOpen.data());
    ASSERT_NE(w, nullptr);
    inspect(*static_cast<Window*>(w));
    w->findChild<QPushButton*>(w->objectName() == "Scoreboard" ? "OKButton" : "Done")->click();
  });
}

// The result of the save is ignored, so a picture that cannot be written does not fail a test.
void SaveShot(QWidget& w, const char* name) {
  QDir().mkpath(SUITE_SHOT_DIR);
  w.grab().save(QString(SUITE_SHOT_DIR) + "/" + name + ".png");
}

// Whether a colour appears in a band of rows of an image.
bool ColourInRows(const QImage& img, int top, int height, QRgb colour) {
  // The band is clamped to the image and its lower end is left out. The mask drops alpha, and the
  // match is exact, so blended edge pixels do not count.
  for (int y = std::max(0, top); y < std::min(img.height(), top + height); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
  return false;
}

TEST_F(RecordsWindow, TheScoreboardShowsTheGamesWithTheirFiltersAndTheRounds) {
  std::string games = "20,1460,120,85\r\n3,1460,100,100\r\n";
  // Twelve wins of 103 to 114 points join the first win and the tie: 13 won and 1 lost, with a
  // player total of 120 + 100 + 1302 = 1522.
  for (int i = 3; i <= 14; ++i) games += "12,1461," + std::to_string(100 + i) + ",40\r\n";
  WriteAll(PlayerFile(), games + "-1,-1,-1,-10\r\n2,1460,1025,0\r\n3,1461,0,2031\r\n");
  Table t;
  t.w().FormLoad();
  // If no window is found, the timer's function returns before it inspects anything; this flag
  // shows that the checks did run.
  bool inspected = false;
  WhileOpen<table::ScoreboardWindow>(t.w(), [&](table::ScoreboardWindow& s) {
    inspected = true;
    EXPECT_EQ(s.windowTitle(), "Gin Rummy Scoreboard");
    EXPECT_EQ(s.TitleBar->text(), "Games Won:  Player  13,  Opponent  1");
    EXPECT_TRUE(s.Scroller->isVisible());
    EXPECT_EQ(s.Scroller->maximum(), 1);
    EXPECT_EQ(s.View().FirstRow, 1);
    EXPECT_EQ(s.PlayerGrand->text(), "1522");
    // The tie of row 2 in the loss colour, the win of row 1 in the win colour.
    const int line = s.ScoreBox->Image().height() / gin::ScoreboardDrawnRows;
    const QRgb won = platform::forms::FromStoredColour(t.g().PrefScoreWinColor);
    const QRgb lost = platform::forms::FromStoredColour(t.g().PrefScoreLossColor);
    // The bands leave out the pixels between rows: with a row height of 20, the first covers 2 to
    // 20 and the second 22 to 40.
    EXPECT_TRUE(ColourInRows(s.ScoreBox->Image(), 2, line - 1, won));
    EXPECT_FALSE(ColourInRows(s.ScoreBox->Image(), 2, line - 1, lost));
    EXPECT_TRUE(ColourInRows(s.ScoreBox->Image(), 2 + line, line - 1, lost));
    EXPECT_FALSE(ColourInRows(s.ScoreBox->Image(), 2 + line, line - 1, won));
    SaveShot(s, "scoreboard-games");
    // Series keeps the Carefree game alone.
    s.Option1[2]->click();
    EXPECT_EQ(s.TitleBar->text(), "Games Won:  Player  1,  Opponent  0");
    EXPECT_FALSE(s.Scroller->isVisible());
    // The two filters combine: the one Series game was not against this skill, so nothing is left
    // until the method filter is widened again.
    s.SkillOption[3]->click();
    EXPECT_EQ(s.TitleBar->text(), "No Games Completed");
    s.Option1[3]->click();
    EXPECT_EQ(s.TitleBar->text(), "Games Won:  Player  0,  Opponent  1") << "the tie against Expert, any method";
  });
  t.w().ShowScoreboard(gin::ScoreboardGames);
  EXPECT_TRUE(inspected);
  EXPECT_EQ(t.w().said.back(), "Game scoreboard");

  WhileOpen<table::ScoreboardWindow>(t.w(), [&](table::ScoreboardWindow& s) {
    EXPECT_FALSE(s.Frame1->isVisible());
    EXPECT_FALSE(s.ScoreSkillFrame->isVisible());
    EXPECT_EQ(s.TitleBar->text(), "Scores For Current Game");
    EXPECT_EQ(s.View().Rows.Count(), 2);
    // The totals leave out the thousands of the stored rounds: 1025 counts as 25 and 2031 as 31.
    EXPECT_EQ(s.PlayerGrand->text(), "25");
    EXPECT_EQ(s.OpponentGrand->text(), "31");
    EXPECT_GT(s.OKButton->y(), s.ScoreBox->geometry().bottom());
    SaveShot(s, "scoreboard-rounds");
  });
  t.w().ShowScoreboard(gin::ScoreboardRounds);
  EXPECT_EQ(t.w().said.back(), "Round scoreboard");
}

TEST_F(RecordsWindow, HallOfFameAndLeagueTableReadEveryPlayerFile) {
  WriteAll(PlayerFile(), "2,1,120,85\r\n2,1,90,100\r\n-1,-1,-1,-10\r\n");
  // These lines have two fields, the scores alone, and are read beside the four-field ones; the
  // upper-case extension is accepted too. The file with a blank in its name is passed over, or its
  // 500 would head the list.
  WriteAll(fs::path(DataFolder()) / "ANN.GRS", "105,60\r\n120,120\r\n");
  WriteAll(fs::path(DataFolder()) / "bad name.grs", "500,0\r\n");
  // Two players: the last one is resumed rather than asked for.
  platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastPlayer", "Player");
  Table t;
  t.w().FormLoad();
  WhileOpen<table::HallOfFameWindow>(t.w(), [&](table::HallOfFameWindow& h) {
    EXPECT_EQ(h.windowTitle(), "Hall Of Fame");
    EXPECT_EQ(h.Headings[0]->text(), "Highest Player Score");
    EXPECT_EQ(h.Values[0]->text().toStdString(), " ANN (2)" + std::string(10, ' ') + " 120") << "the first 120 is Ann's second game";
    // The name and game number fill 18 characters and the score 4, right-aligned, so the blanks
    // shrink from 10 to 7 for the longer name.
    EXPECT_EQ(h.Values[1]->text().toStdString(), " Player (2)" + std::string(7, ' ') + "  90");
    // The 10 is the gap in Player's second game, 90 against 100.
    EXPECT_EQ(h.Values[6]->text().toStdString(), " Player (2)" + std::string(7, ' ') + "  10");
    SaveShot(h, "hall-of-fame");
  });
  t.w().ShowHallOfFame();
  EXPECT_EQ(t.w().said.back(), "Hall of fame.");

  WhileOpen<table::LeagueTableWindow>(t.w(), [&](table::LeagueTableWindow& l) {
    EXPECT_EQ(l.windowTitle(), "League Table");
    ASSERT_EQ(l.View().Rows.size(), 2u);
    // 225 / 2 rounds half to even.
    EXPECT_EQ(l.View().Rows[0], (gin::LeagueRow{1, "ANN", 1, 1, 225, 180, 112}));
    // Each player has one win and one loss, a tie counting as lost; ANN stands first with 225
    // points to Player's 210, whose average is an exact 105.
    EXPECT_EQ(l.View().Rows[1], (gin::LeagueRow{2, "Player", 1, 1, 210, 185, 105}));
    SaveShot(l, "league-table");
  });
  t.w().ShowLeagueTable();
  EXPECT_EQ(t.w().said.back(), "League table. You are number  2");
}

}  // namespace
