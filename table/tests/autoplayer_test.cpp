// The AutoPlayer in the real window: started from the Game menu (or by the first run's offer),
// it plays seeded games through the same window the player uses until the status bar's Stop
// button ends it, at any moment of a turn; the player's name, waiting state, scoreboard file and
// settings are as they were, and nothing is ever written for the skill it played as.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <chrono>

#include "gin/card_text.h"
#include "gin/scoreboard.h"
#include "table/tests/main_test_support.h"

using namespace maintest;
using gin::Game;

namespace {

class AutoMain : public TestMain {
 public:
  using TestMain::TestMain;
  // The skill dialog's answer.
  int skill = 3;
  bool quick = true, quiet = true, cancel = false;
  int skillAsks = 0;
  void AskAutoPlayerSkill() override {
    ++skillAsks;
    game().AutoPlayerSkill = cancel ? -1 : skill;
    game().AutoPlayQuick = quick;
    game().AutoPlayQuiet = quiet;
  }
  // Between two turns.
  std::function<void()> onTurn;
  int turns = 0;
  void AfterAutoPlayerTurn() override {
    ++turns;
    if (onTurn) onTurn();
  }
  std::function<void()> onPause, onEvents, onGlide;
  void GlideFloatCard(int x, int y) override {
    if (onGlide) onGlide();
    TestMain::GlideFloatCard(x, y);
  }
  void Pause(int ms) override {
    if (onPause) onPause();
    TestMain::Pause(ms);
  }
  void DoEvents() override {
    if (onEvents) onEvents();
    TestMain::DoEvents();
  }
};

struct AutoTable {
  explicit AutoTable(std::uint64_t seed, bool offer = false) {
    UseDesktop();
    game.clock = &clock;
    game.rng.Seed(seed);
    game.PrefNoStartReminder = true;
    window = std::make_unique<AutoMain>(game);
    game.ops = window.get();
    window->offerAutoPlayer = offer;
    // The previous run ended cleanly: no Safe Mode question.
    platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastExitOK", "True");
  }
  ~AutoTable() {
    window.reset();
    platform::forms::SetQuitting(false);
  }
  platform::FixedClock clock;
  Game game;
  std::unique_ptr<AutoMain> window;
  AutoMain& w() { return *window; }
  QPoint StopButton() {
    return {w().StatusBar.StatusButtonsLeft + w().StatusBar.ButtonSpanWidth() / 2, 2 + w().StatusBar.StatusButtonSize / 2};
  }
  // The status bar's Stop button pressed and released, as the user does while it runs.
  void PressStop() { Click(w().picStatusBar, StopButton()); }
  void StartFromMenu() {
    w().menuGame->popup(QPoint(10, 10));
    Settle();
    w().menuAutoPlay->trigger();
    w().menuGame->close();
  }
};

QByteArray FileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const QString& n : QDir(QString::fromStdString(folder)).entryList(QDir::Files)) names.push_back(n.toStdString());
  return names;
}

bool HasSkillTrace(const std::string& folder) {
  for (const char* name : {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master"}) {
    for (const std::string& f : FilesIn(folder))
      if (QString::fromStdString(f).startsWith(QString::fromUtf8(name), Qt::CaseInsensitive)) return true;
    for (const std::string& s : platform::GetSettingSections("Gin Rummy"))
      if (QString::fromStdString(s).compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

class AutoPlayer : public ::testing::Test {
 protected:
  void SetUp() override { UseDesktop(); }
};

TEST_F(AutoPlayer, PlaysTenSeededGamesFromTheMenuAndPutsThePlayerBack) {
  AutoTable t(11);
  AutoMain& w = t.w();
  Game& g = t.game;
  w.FormLoad();
  w.boxes.clear();
  ASSERT_TRUE(g.WaitingForStart);
  const std::string folder = gin::ScoreboardFolder(g);
  const std::string file = gin::PlayerScoreboardPath(g);
  const QByteArray fileBefore = FileBytes(file);
  const std::string lastPlayer = Setting("LastPlayer");
  const std::vector<std::string> filesBefore = FilesIn(folder);
  w.said.clear();

  int problems = 0;
  bool stopped = false, quietly = true;
  int games = 0;
  w.onTurn = [&] {
    if (!Sound(g) && ++problems < 3) ADD_FAILURE() << "after turn " << w.turns << "\n" << gin::DescribeGame(g);
    // Nothing but the Stop button reaches the AutoPlayer.
    EXPECT_TRUE(g.CommandBusy);
    EXPECT_FALSE(w.menuGame->menuAction()->isEnabled());
    EXPECT_FALSE(w.menuHelp->menuAction()->isEnabled());
    w.PlainAreaMouseUp(table::MouseRight, 0, 5, 5);
    EXPECT_EQ(w.popupsShown, 0) << "the pop-up opens while the AutoPlayer runs";
    quietly = quietly && g.AutoPlayQuiet && g.AutoPlayQuick;
    games = g.GameNumber - 1;
    if (games >= 10 && !stopped) {
      stopped = true;
      t.PressStop();
    }
  };
  const auto start = std::chrono::steady_clock::now();
  t.StartFromMenu();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("games_per_second", std::to_string(games / seconds));

  EXPECT_EQ(w.skillAsks, 1);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(problems, 0);
  EXPECT_GE(games, 10);
  // The closing box offers the scores of the AutoPlayer's games.
  ASSERT_FALSE(w.boxes.empty());
  EXPECT_EQ(w.boxes.back(), "Gin Rummy AutoPlayer: Finished.  Resume normal play. [OK|Scores||]");
  EXPECT_TRUE(quietly);
  // The player's own session again.
  EXPECT_EQ(g.PlayerName, "Player");
  EXPECT_TRUE(g.WaitingForStart);
  EXPECT_FALSE(g.AutoPlayRunning);
  EXPECT_FALSE(g.CommandBusy);
  // The dialog's "Quietly" lasts for the run only.
  EXPECT_FALSE(g.AutoPlayQuiet);
  EXPECT_FALSE(w.menuAutoPlay->isChecked());
  EXPECT_TRUE(w.menuGame->menuAction()->isEnabled());
  EXPECT_EQ(Setting("LastPlayer"), lastPlayer);
  EXPECT_EQ(FileBytes(file), fileBefore);
  EXPECT_EQ(FilesIn(folder), filesBefore);
  EXPECT_FALSE(HasSkillTrace(folder));
}

// Stop at a seeded moment of a turn: gliding (motion on), in a pause, while the planner plans.
TEST_F(AutoPlayer, StopEndsTheRunWithinTheTurnAtAnyMoment) {
  enum class Moment { Glide, Pause, Planning };
  for (Moment moment : {Moment::Glide, Moment::Pause, Moment::Planning}) {
    for (int nth : {7, 40}) {
      SCOPED_TRACE(::testing::Message() << "moment " << static_cast<int>(moment) << " call " << nth);
      AutoTable t(static_cast<std::uint64_t>(nth) * 3 + static_cast<int>(moment));
      AutoMain& w = t.w();
      Game& g = t.game;
      w.quick = false;
      if (moment == Moment::Glide) w.GlideFrameMs = 1;
      w.FormLoad();
      w.boxes.clear();
      int calls = 0, turnsAtStop = -1;
      auto maybeStop = [&] {
        // Moments of the turns (a deal stopped half way is dealt again by the next round).
        if (turnsAtStop < 0 && g.AutoPlayRunning && !g.DealingHands && ++calls == nth) {
          turnsAtStop = w.turns;
          // The click arrives while the glide, the pause or the planning lets events run.
          QTimer::singleShot(0, &w, [&] { t.PressStop(); });
        }
      };
      if (moment == Moment::Glide) w.onGlide = maybeStop;
      if (moment == Moment::Pause) w.onPause = maybeStop;
      // The planners let events run as they search the hands.
      if (moment == Moment::Planning) w.onEvents = maybeStop;
      // Every turn, the stopped one too, leaves the round consistent.
      std::string problems;
      w.onTurn = [&] {
        if (problems.empty()) problems = gin::CheckInvariants(g);
        if (w.turns > 400) t.PressStop();  // a run that never reached its moment ends too
      };
      t.StartFromMenu();
      ASSERT_GE(turnsAtStop, 0) << "the moment never came";
      // The turn in progress finishes; no other begins.
      EXPECT_LE(w.turns, turnsAtStop + 1);
      EXPECT_EQ(problems, "");
      EXPECT_FALSE(g.AutoPlayRunning);
      EXPECT_FALSE(g.CommandBusy);
      EXPECT_EQ(g.PlayerName, "Player");
      EXPECT_TRUE(g.WaitingForStart);
      // The closing box came, "Scores" only once a game was complete.
      ASSERT_FALSE(w.boxes.empty());
      EXPECT_EQ(w.boxes.back().rfind("Gin Rummy AutoPlayer: Finished.  Resume normal play. [OK|", 0), 0u);
    }
  }
}

TEST_F(AutoPlayer, CancellingTheSkillDialogLeavesEverythingAsItWas) {
  AutoTable t(5);
  AutoMain& w = t.w();
  Game& g = t.game;
  w.FormLoad();
  w.boxes.clear();
  w.cancel = true;
  // An unsaved scoreboard is offered for saving first.
  g.GameNumber = g.SavedGameCount + 2;
  w.answers = {2};
  t.StartFromMenu();
  ASSERT_EQ(w.boxes.size(), 1u);
  EXPECT_EQ(w.boxes[0], "Initiating AutoPlay: Save updated scoreboard for Player? [Yes|No||]");
  EXPECT_EQ(w.skillAsks, 1);
  EXPECT_FALSE(w.menuAutoPlay->isChecked());
  EXPECT_FALSE(g.AutoPlayRunning);
  EXPECT_FALSE(g.CommandBusy);
  EXPECT_TRUE(g.WaitingForStart);
  EXPECT_EQ(g.PlayerName, "Player");
  EXPECT_EQ(w.turns, 0);
}

TEST_F(AutoPlayer, TheFirstRunOffersItOnceAndAutoplayStartsAtExpertWithoutTheDialog) {
  platform::DeleteSetting("Gin Rummy", "Gin Rummy", "FirstRun");
  {
    AutoTable t(8, true);
    AutoMain& w = t.w();
    Game& g = t.game;
    w.answers = {2};  // "Autoplay"
    int skillSeen = -1;
    w.onTurn = [&] {
      skillSeen = g.AutoPlayerSkill;
      EXPECT_EQ(g.PlayerName, "Expert");
      if (w.turns == 3) t.PressStop();
    };
    w.FormLoad();
    ASSERT_FALSE(w.boxes.empty());
    EXPECT_EQ(w.boxes[0],
              "Welcome To Gin Rummy: As this is the first time you have run Gin Rummy,\n"
              "you might want to try the AutoPlayer to watch the\n"
              "game being played before you take a turn yourself. [Skip|Autoplay||]");
    EXPECT_EQ(w.skillAsks, 0);
    EXPECT_EQ(skillSeen, 3);
    EXPECT_EQ(w.turns, 3);
    EXPECT_EQ(g.PlayerName, "Player");
    EXPECT_TRUE(g.WaitingForStart);
  }
  // The next run asks nothing.
  AutoTable again(8, true);
  again.w().FormLoad();
  EXPECT_TRUE(again.w().boxes.empty());
  EXPECT_EQ(again.w().turns, 0);
}

}  // namespace
