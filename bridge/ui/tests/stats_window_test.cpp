// The statistics run from the hidden Test item on the real window, offscreen: the statistics
// window swapped with the table, the run stopped by unchecking Test (the summary written once,
// the counts agreeing with each other and with the window), Test checked during a hand (the
// hand left first), Deal ignored during the run, and a close ending the run.
#include <gtest/gtest.h>

#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "bridge/game/game.h"
#include "bridge/game/stats.h"
#include "bridge/ui/form_stats.h"
#include "bridge/ui/form_the_hands.h"
#include "bridge/ui/record_windows.h"
#include "bridge/ui/main_window.h"
#include "platform/runtime/paths.h"
#include "bridge/ui/tests/test_support.h"

namespace bridge::ui {
namespace {

QStringList Lines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

class StatsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    platform::SetProgramFolder(SUITE_PROGRAM_DIR);
    g.DataFolder = data.path().toStdString();
    w = std::make_unique<MDIKELV>(g);
    g.ops = w.get();
    ASSERT_TRUE(w->Form_Load());
    g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
    w->ShowHiddenItems();
  }
  void TearDown() override {
    w.reset();
    platform::SetProgramFolder("");
  }
  // The run's waits for "Continue" (the honours shown at the dummy's turning up) are answered
  // as a person would.
  void PressContinue() {
    if (g.WaitingForYou && w->continueWindow()->isVisible()) w->continueWindow()->ComWaitForYou->click();
  }
  QString Summary() const { return data.path() + "/statfinal.txt"; }
  QTemporaryDir data;
  Game g;
  std::unique_ptr<MDIKELV> w;
};

TEST_F(StatsWindow, HonoursWaitForContinueOnlyWhenSomebodyIsThereToPressIt) {
  // A wait nobody ends would stop an unattended run for good; the timer stands in for the
  // human's "Continue" and notes whether a wait was begun.
  for (int human : {South, 0}) {
    g.HumanSeat = human;
    bool waited = false;
    QTimer press;
    press.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, [&] {
      waited = g.WaitingForYou;
      g.WaitingForYou = false;
      w->waits().Wake();
    });
    press.start(200);
    ContinuePrompt prompt;
    prompt.Caption = "100 Honors";
    w->ShowHonours(g, North, prompt);
    EXPECT_EQ(waited, human != 0) << "human seat " << human;
    EXPECT_FALSE(g.WaitingForYou);
    press.stop();
  }
  g.HumanSeat = South;
}

TEST_F(StatsWindow, UncheckingTestStopsTheRunWhichWritesOneSummaryAndMirrorsItsCounts) {
  w->Menu("MenuStats")->trigger();
  ASSERT_NE(w->stats(), nullptr);
  EXPECT_TRUE(w->SubWindowOf(w->stats())->isVisible());
  EXPECT_FALSE(w->SubWindowOf(w->table())->isVisible());
  EXPECT_EQ(w->SubWindowOf(w->stats())->pos(), QPoint(1700 / 15, 0));

  // What the run shows, seen from inside it, then the stop.
  struct Seen {
    bool tableUp = false, statsUp = true, statsMarked = true, dealStartedAHand = true;
    int humanSeat = -1;
  } seen;
  bool stopped = false;
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    PressContinue();
    if (stopped || !w->TestRunning() || w->statistics()->Counter <= 12) return;
    stopped = true;
    seen.tableUp = w->SubWindowOf(w->table())->isVisible();
    seen.statsUp = w->SubWindowOf(w->stats())->isVisible();
    seen.statsMarked = w->Menu("MenuStats")->isChecked();
    seen.humanSeat = g.HumanSeat;
    w->Menu("MenuDeal")->trigger();  // ignored: no hand inside the run
    QCoreApplication::processEvents();
    seen.dealStartedAHand = g.HandCycleRunning;
    w->Menu("MenuTest")->trigger();
  });
  stopper.start(1);
  w->Menu("MenuTest")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return stopped && !w->TestRunning(); }, 60000));
  stopper.stop();
  // The table came up in place of the statistics.
  EXPECT_TRUE(seen.tableUp);
  EXPECT_FALSE(seen.statsUp);
  EXPECT_FALSE(seen.statsMarked);
  EXPECT_EQ(seen.humanSeat, 0);
  EXPECT_FALSE(seen.dealStartedAHand);
  EXPECT_FALSE(g.HandCycleRunning);
  EXPECT_FALSE(w->Menu("MenuTest")->isChecked());
  EXPECT_EQ(g.HumanSeat, South);
  EXPECT_FALSE(g.PlayInProgress);
  EXPECT_FALSE(g.Quitting);

  const Statistics& s = *w->statistics();
  const StatsBoxes& b = s.boxes;
  const QStringList summary = Lines(Summary());
  ASSERT_EQ(summary.size(), 20);  // written once, at the stop
  EXPECT_EQ(summary[0].toStdString(), " " + std::to_string(s.Counter - 1) + " ");
  // Every scored contract is in the grid once, made or defeated.
  long made = 0, defeated = 0;
  for (int k = 0; k <= 6; ++k) made += b.UAll(k).value;
  for (int k = 1; k <= 7; ++k) defeated += b.DAll(k).value;
  EXPECT_EQ(made, b.TextOffWon.value);
  EXPECT_EQ(defeated, b.TextDefWon.value);
  EXPECT_GT(made + defeated, 0);
  EXPECT_LE(made + defeated, s.Counter - 1);

  // The window mirrors the boxes.
  w->Menu("MenuStats")->trigger();
  FormStats& f = *w->stats();
  testing_support::Shot(*w, "stats-window");
  const std::pair<const char*, const StatsBox*> cells[] = {
      {"TextOffWon", &b.TextOffWon}, {"TextDefWon", &b.TextDefWon}, {"TextU0(0)", &b.UAll(0)},
      {"TextD1(0)", &b.DAll(1)},     {"TextD7Nt(1)", &b.D(7, StatsType::Nt, 1)},
      {"TextOffMajor(4)", &b.Off(StatsType::Major, 4)}};
  for (const auto& [name, box] : cells) {
    ASSERT_NE(f.Box(name), nullptr) << name;
    EXPECT_EQ(f.Box(name)->text().toStdString(), box->shown ? box->Text() : "") << name;
  }
  // The shared level-1 cell is one box under its grid name.
  EXPECT_EQ(f.findChildren<QLabel*>("TextD7Nt(1)").size(), 1);
  const QColor white(Qt::white);
  EXPECT_EQ(f.LabelOff->palette().color(QPalette::Window) == white, b.LastWinner == 1);
  EXPECT_EQ(f.LabelDef->palette().color(QPalette::Window) == white, b.LastWinner == 2);
  w->Menu("MenuStats")->trigger();
  EXPECT_TRUE(w->SubWindowOf(w->table())->isVisible());
}

TEST_F(StatsWindow, TestDuringAHandLeavesTheHandFirstAndAClosingEndsTheRun) {
  bool asked = false;
  QTimer actor;
  QObject::connect(&actor, &QTimer::timeout, [&] {
    if (!asked && g.AwaitingHumanCall && g.WaitingForYou) {
      asked = true;
      w->Menu("MenuTest")->trigger();
    }
  });
  actor.start(1);
  // Seen from inside the run: the hand was left first, unscored; then the close.
  bool closed = false, cycleRan = true, quitting = true;
  int humanSeat = -1;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    PressContinue();
    if (closed || !w->TestRunning() || w->statistics()->Counter <= 3) return;
    closed = true;
    cycleRan = g.HandCycleRunning;
    quitting = g.Quitting;
    humanSeat = g.HumanSeat;
    w->close();
  });
  closer.start(1);
  QTest::mouseClick(w->table()->cards[0], Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed && !w->TestRunning(); }, 60000));
  actor.stop();
  closer.stop();
  EXPECT_TRUE(asked);
  EXPECT_FALSE(cycleRan);
  EXPECT_FALSE(quitting);
  EXPECT_EQ(humanSeat, 0);
  EXPECT_EQ(g.Score, ScoreCard{});  // the hand left was not scored
  QTest::qWait(20);
  EXPECT_TRUE(g.Quitting);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(g.HumanSeat, South);
  EXPECT_EQ(Lines(Summary()).size(), 20);
  EXPECT_TRUE(QFile::exists(data.path() + "/kelv.ini"));
}

}  // namespace
}  // namespace bridge::ui
