// The pinochle records windows over a fixture roster on the offscreen platform: the
// Scoreboard's skill filter, its rows in the win and loss colours (equal totals lost, a
// taken-over game "Unknown"), the rounds of the game in progress, and the Hall of Fame's and
// League Table's texts over every ".psb" file.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/forms/raster.h"
#include "pinochle/ui/records_windows.h"
#include "players_test_support.h"

namespace {

using namespace playerstest;

constexpr long WinColour = 0x008000;
constexpr long LossColour = 0x0000FF;

bool ColourInRows(const QImage& img, int top, int height, QRgb colour) {
  for (int y = top; y < top + height && y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
  return false;
}

class RecordsWindows : public ::testing::Test {
 protected:
  RecordsWindows() : files(FreshPlayerFiles()) {
    game.PlayerName = "Ann";
    const fs::path folder = files.Folder();
    // Ann: a won game against Expert, a tie against Novice, a loss against Expert, then the
    // opponent to start and a round in progress (which no record counts).
    WriteFile(folder / "ann.psb", "3,1460,1020,870\r\n1,1461,1000,1000\r\n3,1462,640,1005\r\n-1,-1,-1,-2\r\n"
                                  "1,1460,250,180\r\n");
    // Bob: one big win, and a taken-over two-field file for Old.
    WriteFile(folder / "BOB.PSB", "5,1500,1500,300\r\n-1,-1,-1,-1\r\n");
    WriteFile(folder / "old.psb", "1100,900\r\n-1,-1\r\n");
    // The session's games file as Ann's load leaves it, with a taken-over game first.
    WriteFile(files.TempGamesFilePath(),
              "-1,0,900,1000\r\n3,1460,1020,870\r\n1,1461,1000,1000\r\n3,1462,640,1005\r\n");
  }
  pinochle::Game game;
  pinochle::PlayerFiles files;
};

TEST_F(RecordsWindows, TheScoreboardFiltersBySkillAndColoursTheResults) {
  pinochle_ui::ScoreboardWindow s(game, files, pinochle::ScoreboardGames, WinColour, LossColour);
  s.show();
  EXPECT_EQ(s.windowTitle(), "Pinochle Scoreboard");
  EXPECT_EQ(s.ScoreSkillFrame->title(), "Scores Of Games Against:");
  ASSERT_EQ(s.FilterFrames.size(), 1u) << "no scoring-method filter";
  EXPECT_TRUE(s.SkillOption[6]->isChecked());
  EXPECT_EQ(s.TitleBar->text(), "Games Won:  Ann  1,  Opponent  3");
  EXPECT_EQ(s.PlayerGrand->text(), QString::number(900 + 1020 + 1000 + 640));
  const auto& rows = s.Page().Rows;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Cells[3], "Unknown");
  EXPECT_EQ(rows[2].Cells[2], "Lost") << "equal totals are lost";
  EXPECT_EQ(rows[1].Cells, (std::vector<std::string>{"   2.", "", "Won", "Expert", "    1020", "     870"}));
  // Drawn: the won row in the win colour only, the tie in the loss colour only.
  const QImage& img = s.ScoreBox->Image();
  const int line = (img.height() - 4) / framework::ScoreboardDrawnRows;
  const QRgb won = platform::forms::FromStoredColour(WinColour), lost = platform::forms::FromStoredColour(LossColour);
  EXPECT_TRUE(ColourInRows(img, 2 + line, line - 1, won));
  EXPECT_FALSE(ColourInRows(img, 2 + line, line - 1, lost));
  EXPECT_TRUE(ColourInRows(img, 2 + 2 * line, line - 1, lost));
  EXPECT_FALSE(ColourInRows(img, 2 + 2 * line, line - 1, won));

  s.SkillOption[3]->click();  // "Expert"
  EXPECT_EQ(s.TitleBar->text(), "Games Won:  Ann  1,  Opponent  1");
  ASSERT_EQ(s.Page().Rows.size(), 2u);
  EXPECT_EQ(s.Page().Rows[1].Cells[0], "   4.") << "a row keeps its game's place in the file";
  s.SkillOption[5]->click();
  EXPECT_EQ(s.TitleBar->text(), "No Games Completed");
  s.SkillOption[6]->click();
  EXPECT_EQ(s.Page().Rows.size(), 4u);
}

TEST_F(RecordsWindows, TheRoundsOfTheGameInProgress) {
  game.RoundTable = {{1, 1460, 250, 180}, {2, 1461, 90, 300}};
  pinochle_ui::ScoreboardWindow s(game, files, pinochle::ScoreboardRounds, WinColour, LossColour);
  s.show();
  EXPECT_FALSE(s.ScoreSkillFrame->isVisible());
  EXPECT_GT(s.OKButton->y(), s.ScoreBox->geometry().bottom());
  EXPECT_EQ(s.TitleBar->text(), "Scores For Current Game");
  ASSERT_EQ(s.Page().Rows.size(), 2u);
  EXPECT_EQ(s.Page().Rows[0].Cells, (std::vector<std::string>{"   1.", "", "Won", "Novice", "     250", "     180"}));
  EXPECT_EQ(s.Page().Rows[0].Date.year, 1997);
  EXPECT_EQ(s.Page().Rows[0].Date.month, 12);
  EXPECT_EQ(s.Page().Rows[0].Date.day, 31);
  EXPECT_EQ(s.PlayerGrand->text(), "340");
  EXPECT_EQ(s.OpponentGrand->text(), "480");
}

TEST_F(RecordsWindows, HallOfFameAndLeagueTableReadEveryPlayerFile) {
  pinochle_ui::HallOfFameWindow h(game, files);
  h.show();
  EXPECT_EQ(h.Values[0]->text().toStdString(), " BOB (1)" + std::string(10, ' ') + "1500");
  EXPECT_EQ(h.Values[1]->text().toStdString(), " Ann (3)" + std::string(10, ' ') + " 640");
  // The tie is a losing margin of 0, the narrowest.
  EXPECT_EQ(h.Values[7]->text().toStdString(), " Ann (2)" + std::string(10, ' ') + "   0");

  pinochle_ui::LeagueTableWindow l(game, files);
  const auto& rows = l.View().Rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (gin::LeagueRow{1, "BOB", 1, 0, 1500, 300, 1500}));
  EXPECT_EQ(rows[1], (gin::LeagueRow{2, "Old", 1, 0, 1100, 900, 1100}));
  EXPECT_EQ(rows[2], (gin::LeagueRow{3, "Ann", 1, 2, 2660, 2875, 887})) << "the round in progress does not count";
  EXPECT_EQ(l.View().PlayerRank, 3);
  EXPECT_EQ(pinochle::LeagueTableSpokenText(l.View()).rfind("You are number ", 0), 0u);
}

}  // namespace
