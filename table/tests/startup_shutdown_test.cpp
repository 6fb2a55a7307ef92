// The main window's start-up and shut-down: the clean-exit mark is "False" while the program
// runs and "True" after a clean close, a second copy is refused, a missing card sheet ends the
// program with "FATAL INSTALLATION ERROR", the close box and the Exit path ask their own
// questions, and a close in the middle of a pause, a glide or an open box ends cleanly.
#include <QDialog>
#include <QElapsedTimer>
#include <QLockFile>
#include <QPushButton>
#include <QTimer>

#include "gin/round.h"
#include "platform/forms/instance_lock.h"
#include "table/message_dialog.h"
#include "main_test_support.h"

using namespace maintest;

namespace {

class StartupShutdown : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDesktop();
    platform::DeleteSection("Gin Rummy", "Gin Rummy");
  }
};

TEST_F(StartupShutdown, ACleanRunMarksItsExitAndWaitsForStart) {
  Table t;
  EXPECT_EQ(Setting("LastExitOK"), "<absent>");
  t.w().FormLoad();
  EXPECT_EQ(Setting("LastExitOK"), "False") << "a running program has not exited cleanly yet";
  EXPECT_TRUE(t.g().WaitingForStart);
  EXPECT_FALSE(t.g().CommandBusy);
  EXPECT_EQ(t.g().TurnPhase, gin::PhaseSettingUp);
  EXPECT_EQ(t.g().StatusMessage, "  <--- Press button to start");
  ASSERT_GE(t.w().said.size(), 2u);
  EXPECT_EQ(t.w().said[0], "Hello Player");
  EXPECT_EQ(t.w().said[1], "Press button to start");
  EXPECT_TRUE(t.w().isVisible());
  EXPECT_EQ(t.g().WindowWidth, 640);
  EXPECT_TRUE(t.g().PrefTableEffect && t.g().PrefMatEffect) << "the pictures start on";

  t.w().close();
  EXPECT_EQ(t.w().ended, 1);
  EXPECT_EQ(Setting("LastExitOK"), "True");
  ASSERT_FALSE(t.w().said.empty());
  EXPECT_EQ(t.w().said.back(), "Take care Player");
  EXPECT_TRUE(t.w().boxes.empty()) << "nothing unsaved: the close box asks nothing";
}

TEST_F(StartupShutdown, TheCloseBoxAsksWithoutCancelAndTheExitPathWithIt) {
  Table t;
  t.w().FormLoad();
  t.g().RoundNumber = 2;  // a round played since the scoreboard was saved
  t.w().close();
  ASSERT_EQ(t.w().boxes.size(), 1u);
  EXPECT_EQ(t.w().boxes[0], "Exit Gin Rummy: Save updated scoreboard for Player? [Yes|No||]");
  EXPECT_EQ(t.w().ended, 1);

  // The Exit path (the game's end): "Cancel" is offered and keeps the program running.
  platform::forms::SetQuitting(false);
  Table u;
  u.w().FormLoad();
  u.g().RoundNumber = 2;
  u.w().answers = {3};
  EXPECT_FALSE(gin::ExitGame(u.g(), gin::Mode803));
  EXPECT_EQ(u.w().boxes.back(), "Exit Gin Rummy: Save updated scoreboard for Player? [Yes|No|Cancel|]");
  EXPECT_EQ(u.w().ended, 0);
  EXPECT_EQ(Setting("LastExitOK"), "False");
  u.g().RoundNumber = 1;
  u.w().answers = {1};
  EXPECT_TRUE(gin::ExitGame(u.g(), gin::Mode803));
  EXPECT_EQ(u.w().boxes.back(), "Exit Gin Rummy: Are You Sure? [Yes|No||]");
  EXPECT_EQ(Setting("LastExitOK"), "True");

  // Closed while the AutoPlayer runs: nothing is asked.
  platform::forms::SetQuitting(false);
  Table v;
  v.w().FormLoad();
  v.g().RoundNumber = 2;
  v.g().AutoPlayRunning = true;
  v.w().close();
  EXPECT_TRUE(v.w().boxes.empty());
  EXPECT_EQ(v.w().ended, 1);
}

TEST_F(StartupShutdown, ASecondCopyIsRefused) {
  platform::forms::ReleaseProgramLock();
  // Another copy holds the lock.
  QLockFile other(QString::fromStdString(platform::forms::ProgramLockPath(table::ProgramName)));
  ASSERT_TRUE(other.tryLock(0));
  {
    Table t;
    EXPECT_FALSE(t.w().IntroLoad());
    ASSERT_EQ(t.w().platformMessages.size(), 1u);
    EXPECT_EQ(t.w().platformMessages[0], "Duplicate Activation: Gin Rummy is already running");
    EXPECT_EQ(t.w().bells, 1);
    // The window's own load repeats the test and ends without a word or a mark.
    t.w().FormLoad();
    EXPECT_EQ(t.w().ended, 1);
    EXPECT_TRUE(t.w().boxes.empty());
    EXPECT_EQ(Setting("LastExitOK"), "<absent>");
  }
  other.unlock();
  platform::forms::SetQuitting(false);
  Table t;
  EXPECT_TRUE(t.w().IntroLoad()) << "the lock is free again";
  EXPECT_TRUE(t.w().IntroLoad()) << "this copy's own lock is no second copy";
}

TEST_F(StartupShutdown, AMissingCardSheetEndsWithTheFatalMessage) {
  QTemporaryDir empty;
  Table t;
  platform::SetProgramFolder(empty.path().toStdString());
  t.w().FormLoad();
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  ASSERT_EQ(t.w().boxes.size(), 2u);
  EXPECT_NE(t.w().boxes[0].find("Gin Rummy Cannot Change Card Size: Cannot find file: "), std::string::npos);
  EXPECT_EQ(t.w().boxes[1],
            "Gin Rummy Fatal Installation Error: FATAL INSTALLATION ERROR\n\nCannot find card images\n\n"
            "Reinstall Gin Rummy [OK|||]");
  EXPECT_EQ(t.w().ended, 1);
  EXPECT_EQ(Setting("LastExitOK"), "<absent>") << "an early end writes no mark";
}

TEST_F(StartupShutdown, AutoStartDealsAtOnce) {
  Table t(3, [](gin::Game& g) {
    g.PrefAutoStart = true;
    g.PrefNoAnimation = true;
  });
  t.w().FormLoad();
  EXPECT_FALSE(t.g().WaitingForStart);
  EXPECT_FALSE(t.g().NoRoundRunning);
  EXPECT_FALSE(t.g().CommandBusy);
  EXPECT_TRUE(t.g().TurnPhase == gin::PhaseTakeCard || t.g().TurnPhase == gin::PhaseMeldOrDiscard);
  EXPECT_TRUE(Sound(t.g()));
}

// The Assistant plans the player's turn even when the opponent moved last before this round.
TEST_F(StartupShutdown, SuggestPlansForThePlayerWhoeverMovedLast) {
  Table t(3, [](gin::Game& g) {
    g.PrefAutoStart = true;
    g.PrefNoAnimation = true;
  });
  t.w().FormLoad();
  ASSERT_TRUE(t.g().TurnPhase == gin::PhaseTakeCard || t.g().TurnPhase == gin::PhaseMeldOrDiscard);
  t.g().SideToMove = gin::SideOpponent;
  t.w().boxes.clear();
  t.w().answers = {2};  // "No Thanks"
  t.w().CmdSuggest();
  ASSERT_EQ(t.w().boxes.size(), 1u);
  EXPECT_EQ(t.w().boxes[0].rfind("Gin Rummy Assistant: ", 0), 0u) << t.w().boxes[0];
  EXPECT_EQ(t.g().SideToMove, gin::SidePlayer);
}

// The close arrives in the middle of something that waits; the program still ends in order.
TEST_F(StartupShutdown, ACloseDuringAPauseAGlideOrAnOpenBoxEndsCleanly) {
  {
    Table t;
    t.w().FormLoad();
    t.w().InstantPauses = false;
    QTimer::singleShot(20, &t.w(), [&] { t.w().close(); });
    QElapsedTimer clock;
    clock.start();
    t.w().Pause(5000);
    EXPECT_LT(clock.elapsed(), 2000) << "the pause ends once the program is ending";
    EXPECT_EQ(t.w().ended, 1);
    EXPECT_EQ(Setting("LastExitOK"), "True");
  }
  platform::forms::SetQuitting(false);
  {
    Table t;
    t.w().FormLoad();
    t.w().GlideFrameMs = 20;
    t.w().LoadCardIntoFloat(gin::RopPlainCopy, 120);
    QTimer::singleShot(30, &t.w(), [&] { t.w().close(); });
    t.w().GlideFloatCard(600, 400);
    EXPECT_EQ(t.w().ended, 1);
    EXPECT_EQ(Setting("LastExitOK"), "True");
  }
  platform::forms::SetQuitting(false);
  {
    Table t;
    t.w().FormLoad();
    t.w().realBoxes = true;
    t.g().RoundNumber = 3;  // unsaved: the close asks, even with a box open
    QTimer::singleShot(50, &t.w(), [&] { t.w().close(); });
    // The save question opens over the hidden first box; it is answered "No".
    QTimer::singleShot(150, &t.w(), [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<table::MessageDialog*>(w); d && d->isVisible()) d->Command1[1]->click();
    });
    const int answer = t.w().ShowMessageDialog("Play on?", 2, "Yes", "No", "", "", 1, "Question");
    EXPECT_EQ(answer, 0) << "the box put away by the close answers nothing";
    EXPECT_EQ(t.w().ended, 1);
    EXPECT_EQ(Setting("LastExitOK"), "True");
    EXPECT_EQ(t.w().boxes.back(), "Exit Gin Rummy: Save updated scoreboard for Player? [Yes|No||]");
  }
}

}  // namespace
