// A player's scoreboard file through whole runs of the real window: a player added and chosen,
// a game and two rounds played by the AutoPlayer's loop and saved, the program started again
// with the same record, sheet and records; the scoring option changed before a start; and a
// saved Hollywood game with a closed column drawn whole on the smallest screen.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "gin/assistant.h"
#include "gin/records.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "platform/forms/raster.h"
#include "table/player_dialog.h"
#include "main_test_support.h"

using namespace maintest;

namespace {

namespace fs = std::filesystem;

fs::path Data() { return platform::UserDataFolder("gorvik32"); }

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Runs `act` on the player dialog once it is open.
void OnSwitchForm(TestMain& w, std::function<void(table::SwitchForm&)> act) {
  auto* poll = new QTimer(&w);
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, &w, [&w, act, poll] {
    auto* form = static_cast<table::SwitchForm*>(w.SwitchFormOpen.data());
    if (!form || !form->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*form);
    if (form->isVisible()) form->done(QDialog::Rejected);
  });
  poll->start();
}

// The AutoPlayer's loop in the window until the record holds `games` completed games and
// `rounds` rounds of the game in progress.
void PlayUntil(gin::Game& g, int games, int rounds) {
  g.AutoPlayRunning = true;
  g.AutoPlayQuick = true;
  g.AutoPlayerSkill = 3;
  g.CommandBusy = true;
  g.WaitingForStart = false;
  gin::StartNewGame(g, gin::Mode800);
  for (int guard = 0; guard < 20000 && !(g.GameNumber > games && g.RoundCount >= rounds); ++guard) {
    g.AiSkill = g.AutoPlayerSkill;
    gin::SetTurnPhase(g, g.PlayerCardCount == 10 && g.KnockState != gin::SideOpponent ? gin::PhaseTakeCard
                                                                                       : gin::PhaseMeldOrDiscard);
    g.SideToMove = gin::SidePlayer;
    g.AssistantContinues = false;
    gin::RunAssistant(g);
    if (g.AssistantContinues) {
      gin::SetTurnPhase(g, gin::PhaseMeldOrDiscard);
      gin::RunAssistant(g);
    }
  }
  g.AutoPlayRunning = false;
  g.CommandBusy = false;
}

std::vector<gin::RoundRecord> Rounds(const gin::Game& g) {
  std::vector<gin::RoundRecord> rows;
  for (int r = 1; r <= g.RoundCount; ++r) rows.push_back(g.RoundTable(r));
  return rows;
}

class ScoreboardScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDesktop();
    for (const std::string& s : platform::GetSettingSections("Gin Rummy")) platform::DeleteSection("Gin Rummy", s);
    for (const auto& e : fs::directory_iterator(Data())) fs::remove_all(e.path());
  }
  // A clean exit, so that the next start offers no Safe Mode.
  static void CleanExit() {
    platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastExitOK", "True");
    platform::forms::SetQuitting(false);
  }
};

TEST_F(ScoreboardScenario, AGameAndTwoRoundsSavedComeBackWholeAfterARestart) {
  std::string saved;
  std::vector<gin::RoundRecord> rounds;
  int won = 0, lost = 0;
  std::string title;
  QImage sheet;
  {
    Table t(7);
    t.w().FormLoad();
    ASSERT_EQ(t.g().PlayerName, "Player");
    // Resume on, then Ann added and chosen.
    t.g().AutoResume = true;
    t.g().SwitchMode = 3;
    OnSwitchForm(t.w(), [](table::SwitchForm& f) {
      f.cmdAdd->click();
      f.Text1->setText("Ann");
      f.cmdAddOK->click();
      ASSERT_EQ(f.Option1[0]->text(), "ANN");
      f.Option1[0]->click();
      f.cmdOK->click();
    });
    t.w().ChangePlayers(3);
    ASSERT_EQ(t.g().PlayerName, "ANN");
    EXPECT_EQ(ReadAll(Data() / "ANN.GRS"), "-1,-1,-1,-10\r\n") << "the first opening writes the separator";
    EXPECT_FALSE(fs::exists(Data() / "ann.grs")) << "one file a player";

    // The AutoPlayer's loop plays while its item is checked.
    t.w().SetAutoPlayChecked(true);
    PlayUntil(t.g(), 1, 2);
    t.w().SetAutoPlayChecked(false);
    ASSERT_EQ(t.g().GameNumber, 2);
    ASSERT_EQ(t.g().RoundCount, 2);
    EXPECT_TRUE(gin::ScoreboardUnsaved(t.g()));
    EXPECT_EQ(ReadAll(Data() / "ANN.GRS"), "-1,-1,-1,-10\r\n") << "nothing is written before the save";
    ASSERT_TRUE(gin::SavePlayerScoreboard(t.g()));
    EXPECT_FALSE(gin::ScoreboardUnsaved(t.g()));
    saved = ReadAll(Data() / "ANN.GRS");
    rounds = Rounds(t.g());
    // Once read back, a tied game is a lost one.
    gin::ScoreboardView view;
    gin::LoadScoreboardRows(t.g(), view);
    ASSERT_EQ(view.Rows.Count(), 1);
    won = view.GamesWon;
    lost = view.GamesLost;
    title = view.Title;
    gin::DrawScoresheet(t.g(), gin::SheetFinal);
    sheet = t.w().picScoresheet->Image().copy();
    t.w().answers = {};
    t.w().close();
    EXPECT_EQ(ReadAll(Data() / "ANN.GRS"), saved) << "a saved record asks nothing at the exit";
  }
  EXPECT_EQ(Setting("LastPlayer"), "ANN");
  EXPECT_EQ(Setting("LastExitOK"), "True");
  // The file: one game line, the Standard separator, two round lines dated by the clock.
  std::istringstream lines(saved);
  std::vector<std::string> all;
  for (std::string l; std::getline(lines, l);) all.push_back(l);
  ASSERT_EQ(all.size(), 4u) << saved;
  EXPECT_EQ(all[1], "-1,-1,-1,-10\r");
  const std::string day = "," + std::to_string(platform::FixedClock().TodayNumber()) + ",";
  for (int i : {0, 2, 3}) EXPECT_NE(all[static_cast<std::size_t>(i)].find(day), std::string::npos) << all[i];

  {
    CleanExit();
    Table t(8);
    t.w().FormLoad();
    EXPECT_TRUE(t.w().boxes.empty()) << "resumed without a dialog or a box";
    EXPECT_EQ(t.g().PlayerName, "ANN");
    EXPECT_EQ(t.g().GameNumber, 2);
    EXPECT_EQ(t.g().RoundNumber, 3);
    EXPECT_EQ(Rounds(t.g()), rounds);
    EXPECT_EQ(t.g().GamesWon + t.g().GamesLost, 1);
    gin::ScoreboardView view;
    gin::LoadScoreboardRows(t.g(), view);
    EXPECT_EQ(view.Title, title);
    EXPECT_EQ(view.GamesWon, won);
    EXPECT_EQ(view.GamesLost, lost);
    EXPECT_TRUE(t.w().picScoresheet->Image() == sheet) << "the same score sheet";
    const gin::LeagueTableView league = gin::BuildLeagueTable(Data().string(), gin::ScoreboardTitle, "ANN");
    ASSERT_EQ(league.Rows.size(), 2u) << "Ann and the factory player";
    EXPECT_EQ(league.Rows[static_cast<std::size_t>(league.PlayerRank - 1)].Name, "ANN");
    EXPECT_EQ(league.Rows[static_cast<std::size_t>(league.PlayerRank - 1)].Won, won);
    t.w().close();
    EXPECT_EQ(ReadAll(Data() / "ANN.GRS"), saved);
  }

  // The option says Hollywood now: the saved Standard game goes on under Standard.
  {
    CleanExit();
    Table t(9, [](gin::Game& g) {
      g.PrefHollywoodScoring = true;
      g.ScoringRule = gin::RuleHollywood;
    });
    t.w().FormLoad();
    ASSERT_EQ(t.w().boxes.size(), 1u);
    EXPECT_EQ(t.w().boxes[0],
              "Zir Iveda Zazaredov: Rule option has been temporarily changed to continue game in progress.\n\n"
              "The saved game in progress for ANN uses Standard Scoring. \n\n"
              "The saved rule option specifies Hollywood Scoring [OK|||]");
    EXPECT_EQ(t.g().ScoringRule, gin::RuleStandard);
    EXPECT_FALSE(t.g().PrefHollywoodScoring);
    EXPECT_EQ(Rounds(t.g()), rounds);
    EXPECT_FALSE(gin::ScoreboardUnsaved(t.g()));
  }
}

// Whether the sheet's ink lies in a band of rows, beside the columns the vertical rules take.
bool InkInRows(const QImage& img, int top, int bottom, QRgb ink, const std::vector<bool>& rules) {
  for (int y = std::max(0, top); y <= std::min(img.height() - 1, bottom); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (!rules[static_cast<std::size_t>(x)] && (img.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF)) return true;
  return false;
}

TEST_F(ScoreboardScenario, AClosedHollywoodColumnDrawsItsGrandTotalsInsideTheSheetOnTheSmallestScreen) {
  platform::forms::ScreenMetrics screen;
  screen.ScreenWidth = screen.AvailableWidth = 640;
  screen.ScreenHeight = screen.AvailableHeight = 480;
  platform::forms::OverrideScreenMetrics(screen);
  // Column 1 closed by the player's 100 points, with a gin and a box of extra points.
  WriteAll(Data() / "player.grs",
           "-1,-1,-1,-11\r\n2,1460,2025,0\r\n2,1460,40,0\r\n2,1460,1030,0\r\n2,1460,35,0\r\n2,1460,0,20\r\n");
  Table t(1, [](gin::Game& g) {
    g.PrefHollywoodScoring = true;
    g.ScoringRule = gin::RuleHollywood;
  });
  t.w().FormLoad();
  ASSERT_TRUE(t.w().boxes.empty());
  ASSERT_TRUE(t.g().ScoreColumns(1).Closed);
  ASSERT_FALSE(t.g().ScoreColumns(3).Closed);
  const QImage& img = t.w().picScoresheet->Image();
  const QRgb ink = platform::forms::FromStoredColour(t.g().PrefScoresheetTextColor);
  const int h = img.height();
  // The last rule across the sheet is the one above the grand totals.
  int lastRule = -1;
  for (int y = 0; y < h; ++y) {
    int inked = 0;
    for (int x = 0; x < img.width(); ++x) inked += (img.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF) ? 1 : 0;
    if (inked > img.width() * 3 / 4) lastRule = y;
  }
  ASSERT_GT(lastRule, h / 2);
  // The vertical rules run on through the row under the last rule; the digits start lower.
  std::vector<bool> rules(static_cast<std::size_t>(img.width()));
  for (int x = 0; x < img.width(); ++x) rules[static_cast<std::size_t>(x)] = (img.pixel(x, lastRule + 1) & 0xFFFFFF) == (ink & 0xFFFFFF);
  EXPECT_TRUE(InkInRows(img, lastRule + 1, h - 3, ink, rules)) << "the grand totals are drawn";
  EXPECT_FALSE(InkInRows(img, h - 2, h - 1, ink, rules)) << "and end clear of the panel's lower edge";
}

}  // namespace
