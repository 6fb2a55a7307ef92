// What the player sees, on the real window: the status bar's layout, hit test, tips and
// buttons (Undo's messages, the sort lock, the Start button pressed anywhere and released on
// it); the glide's step counts; the score sheet's folding and bonus rows; the round-result
// window; and screenshots of a round in progress at every window size, the status bar, the
// score sheet and the round-result window, saved to look at.
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "gin/assistant.h"
#include "gin/player_moves.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoring.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "table/round_score.h"
#include "table/status_bar.h"
#include "main_test_support.h"

using namespace maintest;
using gin::Game;

namespace {

void Save(QWidget* w, const std::string& name, QRect crop = {}) {
  QDir().mkpath(SUITE_SHOT_DIR);
  QPixmap shot = w->grab();
  if (!crop.isNull()) shot = shot.copy(crop);
  shot.save(QString::fromStdString(std::string(SUITE_SHOT_DIR) + "/" + name + ".png"));
}

QPoint ButtonPoint(const table::Main& w, int n) {
  return {w.StatusBar.ButtonLeft(n) + w.StatusBar.StatusButtonSize / 2, 2 + w.StatusBar.StatusButtonSize / 2};
}

// ---- the status bar ----

TEST(StatusBarGeometry, FourCountersOrFiveAndTheButtonsBetween) {
  // A 640-pixel window's bar, 634 x 21, "Stock:999" 52 pixels wide.
  const table::StatusBarGeometry four = table::ComputeStatusBarGeometry(634, 21, 640, 52, false);
  EXPECT_EQ(four.StatusButtonSize, 16);
  EXPECT_EQ(four.MessageFieldLeft, 58);
  EXPECT_EQ(four.StatusButtonsLeft, 259);  // CInt((640 - 112 - 10) / 2)
  EXPECT_EQ(four.RoundFieldLeft, 349);
  EXPECT_EQ(four.CounterFieldWidth, 68);   // (634 - 349 - 8) \ 4, less 1 as it would end past 629
  EXPECT_EQ(four.MessageFieldWidth, 259 - 58 - 2);
  EXPECT_LE(four.CounterLeft(4) + four.CounterFieldWidth, 634);
  const table::StatusBarGeometry five = table::ComputeStatusBarGeometry(634, 21, 640, 52, true);
  EXPECT_EQ(five.Counters, 5);
  EXPECT_EQ(five.CounterFieldWidth, 54);   // (634 - 349 - 10) \ 5, less 1 to end inside the bar
  EXPECT_LT(five.CounterFieldWidth, four.CounterFieldWidth) << "with the Dead counter each is narrower";
  EXPECT_LE(five.CounterLeft(5) + five.CounterFieldWidth, 634);

  struct Case {
    int x, y;
    bool waiting, autoPlay, error;
    int hit;
  };
  const Case cases[] = {
      {four.ButtonLeft(1) + 3, 5, false, false, false, 1},
      {four.ButtonLeft(5) + four.StatusButtonSize, 5, false, false, false, 5},
      {four.ButtonLeft(3) + 3, 5, true, false, false, table::ButtonStart},
      {four.ButtonLeft(3) + 3, 5, false, true, false, table::ButtonStopAutoPlay},
      {100, 5, false, false, false, table::FieldMessage},
      {100, 5, false, false, true, table::FieldError},
      {four.CounterLeft(4) + 5, 5, false, false, false, table::FieldHand},
      {four.CounterLeft(1) + 5, 5, false, false, false, 0},
      {four.ButtonLeft(1) + 3, four.StatusButtonSize + 3, false, false, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table::StatusBarHitTest(four, c.x, c.y, c.waiting, c.autoPlay, c.error), c.hit) << c.x << "," << c.y;
  EXPECT_EQ(table::StatusBarHitTest(five, five.CounterLeft(5) + 3, 5, false, false, false), table::FieldDead);
  EXPECT_EQ(table::StatusButtonTip(4, true, false, false), " Align my cards ");
  EXPECT_EQ(table::StatusButtonTip(5, false, true, false), " Unlock sort ");
  EXPECT_EQ(table::StatusButtonTip(5, false, false, true), " Sort by value ");
}

class StatusBar : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDesktop();
    t = std::make_unique<Table>(4);
    t->w().FormLoad();
  }
  std::unique_ptr<Table> t;
};

TEST_F(StatusBar, StartPressedAnywhereStartsOnlyWhenReleasedOnIt) {
  TestMain& w = t->w();
  Game& g = t->g();
  const QPoint start(w.StatusBar.StatusButtonsLeft + 10, 8);
  Press(w.picStatusBar, {20, 8});
  EXPECT_EQ(w.PressedStatusButton, table::ButtonStart);
  Release(w.picStatusBar, {20, 8});
  EXPECT_TRUE(g.WaitingForStart) << "released off the button: no start";
  Press(w.picStatusBar, {20, 8});
  Release(w.picStatusBar, start);
  EXPECT_FALSE(g.WaitingForStart);
  EXPECT_FALSE(g.NoRoundRunning);
  EXPECT_TRUE(Sound(g));
}

TEST_F(StatusBar, UndoWithNothingToUndoAndTheSortLock) {
  TestMain& w = t->w();
  Game& g = t->g();
  Click(w.DeckBox, {20, 20});  // a click on the stock starts play while it waits
  ASSERT_FALSE(g.WaitingForStart);
  if (g.TurnPhase != gin::PhaseTakeCard) GTEST_SKIP() << "the opponent took the lead";
  Click(w.picStatusBar, ButtonPoint(w, table::StatusButtonUndo));
  EXPECT_EQ(g.ErrorMessage, "You haven't taken a card yet.");
  Click(w.DeckBox, {20, 20});
  ASSERT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  Click(w.picStatusBar, ButtonPoint(w, table::StatusButtonUndo));
  EXPECT_EQ(g.ErrorMessage, "Nothing to undo.");
  // A right click on the sort button locks sorting; a left click then does nothing.
  ASSERT_FALSE(g.PrefNoPlayerSort);
  Click(w.picStatusBar, ButtonPoint(w, table::StatusButtonSort), Qt::RightButton);
  EXPECT_TRUE(g.PrefNoPlayerSort);
  const bool bySuit = g.PrefSortBySuit;
  Click(w.picStatusBar, ButtonPoint(w, table::StatusButtonSort));
  EXPECT_EQ(g.PrefSortBySuit, bySuit);
  Click(w.picStatusBar, ButtonPoint(w, table::StatusButtonSort), Qt::RightButton);
  Click(w.picStatusBar, ButtonPoint(w, table::StatusButtonSort));
  EXPECT_NE(g.PrefSortBySuit, bySuit) << "unlocked, a left click sorts the other way";
  // Only the right button locks: a middle click neither locks nor sorts.
  const bool sorted = g.PrefSortBySuit;
  Click(w.picStatusBar, ButtonPoint(w, table::StatusButtonSort), Qt::MiddleButton);
  EXPECT_FALSE(g.PrefNoPlayerSort);
  EXPECT_EQ(g.PrefSortBySuit, sorted);
  // The stagger button.
  Click(w.picStatusBar, ButtonPoint(w, table::StatusButtonStagger));
  EXPECT_TRUE(g.PrefStaggerHand);
  EXPECT_TRUE(Sound(g));
}

TEST_F(StatusBar, ThePressedLargeButtonRisesWhenThePointerLeavesItAndSinksWhenItComesBack) {
  TestMain& w = t->w();
  Game& g = t->g();
  const QPoint large(w.StatusBar.StatusButtonsLeft + w.StatusBar.ButtonSpanWidth() / 2, 8), off(20, 8);
  struct Step {
    QPoint at;
    int pressed;
  };
  const Step steps[] = {{off, -table::ButtonStart}, {off, -table::ButtonStart}, {large, table::ButtonStart}};
  // While play waits for Start.
  ASSERT_TRUE(g.WaitingForStart);
  w.StatusBarMouseDownHandler(1, 0, large.x(), large.y());
  ASSERT_EQ(w.PressedStatusButton, table::ButtonStart);
  for (const Step& s : steps) {
    w.StatusBarMouseMoveHandler(1, 0, s.at.x(), s.at.y());
    EXPECT_EQ(w.PressedStatusButton, s.pressed) << "waiting, at " << s.at.x();
  }
  w.StatusBarMouseUpHandler(1, 0, off.x(), off.y());
  ASSERT_TRUE(g.WaitingForStart);
  // While the AutoPlayer runs: the Stop button does the same.
  Click(w.DeckBox, {20, 20});
  ASSERT_FALSE(g.WaitingForStart);
  g.AutoPlayRunning = true;
  w.StatusBarMouseDownHandler(1, 0, large.x(), large.y());
  ASSERT_EQ(w.PressedStatusButton, table::ButtonStopAutoPlay);
  for (const Step& s : steps) {
    w.StatusBarMouseMoveHandler(1, 0, s.at.x(), s.at.y());
    EXPECT_EQ(w.PressedStatusButton, s.pressed / table::ButtonStart * table::ButtonStopAutoPlay)
        << "AutoPlayer, at " << s.at.x();
  }
  w.StatusBarMouseUpHandler(1, 0, off.x(), off.y());
  EXPECT_FALSE(w.StatusButtonHeld);
  g.AutoPlayRunning = false;
  g.CommandBusy = false;
}

TEST_F(StatusBar, ATipAppearsAfterThePointerRestsAndGoesWithIt) {
  TestMain& w = t->w();
  Click(w.picStatusBar, {w.StatusBar.StatusButtonsLeft + 10, 8});
  QTest::mouseMove(w.picStatusBar, ButtonPoint(w, 2));
  w.StatusBarMouseMoveHandler(0, 0, ButtonPoint(w, 2).x(), ButtonPoint(w, 2).y());
  EXPECT_EQ(w.HoveredStatusButton, 2);
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(w.Timer1->interval(), table::StatusTipDelayMs);
  w.Timer1Timer();  // the 1.2 seconds are up
  EXPECT_TRUE(w.picTip->isVisible());
  // Off the buttons: the hover ends and the tip goes.
  w.StatusBarMouseMoveHandler(0, 0, 20, 8);
  EXPECT_EQ(w.HoveredStatusButton, 0);
  EXPECT_FALSE(w.picTip->isVisible());
  EXPECT_FALSE(w.Timer1->isActive());
}

// ---- card motion ----

TEST(Glide, StepsFollowTheSpeedAndHalveWhileDealing) {
  UseDesktop();
  Table t;
  table::Main& w = t.w();
  Game& g = t.g();
  struct Case {
    int speed, phase;
    double distance;
    int steps;
  };
  const Case cases[] = {{5, 2, 300, 1}, {3, 2, 300, 10}, {1, 2, 300, 19}, {3, 1, 300, 5},
                        {3, 2, 15, 0},  {4, 2, 300, 6},  {2, 2, 300, 14}};
  for (const Case& c : cases) {
    g.PrefAnimation = c.speed;
    g.TurnPhase = c.phase;
    EXPECT_EQ(w.GlideSteps(c.distance), c.steps) << "speed " << c.speed << " phase " << c.phase;
  }
  // The stock box: one step per 12 pixels.
  g.PrefAnimation = 3;
  EXPECT_EQ(w.GlideStockSteps(240), 20);
  g.PrefAnimation = 5;
  EXPECT_EQ(w.GlideStockSteps(240), 7);
  // A glide of 15 pixels does not move the card; a long one ends at the target.
  g.PrefAnimation = 3;
  g.TurnPhase = 2;
  w.ChangeCardSize(72);
  w.LoadCardIntoFloat(gin::RopPlainCopy, 120);
  w.picFloatCard->move(100, 100);
  w.GlideFloatCard(110, 110);
  EXPECT_EQ(w.picFloatCard->pos(), QPoint(100, 100));
  w.GlideFloatCard(400, 300);
  EXPECT_EQ(w.picFloatCard->pos(), QPoint(400, 300));
  // With animation off nothing glides.
  g.PrefNoAnimation = true;
  w.GlideFloatCard(10, 10);
  EXPECT_EQ(w.picFloatCard->pos(), QPoint(400, 300));
}

TEST(Corners, AFloatingCardTakesTheColoursUnderItsCorners) {
  UseDesktop();
  Table t;
  table::Main& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  g.PrefTrueCorners = true;
  g.PrefTableEffect = g.PrefMatEffect = false;
  w.ApplyTableEffect(gin::Mode803, -1, -1);
  w.ApplyMatEffect();
  w.LoadCardIntoFloat(gin::RopPlainCopy, 120);
  // Its top over the mat, its bottom over the table below it.
  const int x = g.Table.Left + 100, y = g.Table.Top + g.Table.Height - 40;
  w.picFloatCard->move(x, y);
  w.SampleFloatCorners(x, y);
  w.PaintFloatCorners(true);
  const QImage& img = w.picFloatCard->Image();
  const QRgb table = platform::forms::FromStoredColour(g.PrefMainTableColor) | 0xFF000000u;
  const QRgb mat = w.Table->Image().pixel(100, g.Table.Height - 40) | 0xFF000000u;
  EXPECT_EQ(img.pixel(0, 0), mat) << "the top corners lie on the mat";
  EXPECT_EQ(img.pixel(img.width() - 1, 1), mat);
  EXPECT_EQ(img.pixel(0, img.height() - 1), table) << "the bottom corners on the table";
  EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0)) << "the inner corner pixel is black";
  EXPECT_NE(img.pixel(img.width() / 2, img.height() / 2), table) << "the face is untouched";
}

// ---- the score sheet ----

TEST(ScoreSheet, LongColumnsFoldIntoASubtotalAndClosedColumnsShowTheirBonuses) {
  UseDesktop();
  Table t;
  table::Main& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  // Many small rounds: more than the rows of a 640-pixel sheet.
  for (int r = 1; r <= 30; ++r) gin::AppendRoundTableRow(g, 2, 100, r % 3 == 0 ? 0 : 2, r % 3 == 0 ? 3 : 0);
  gin::DrawScoresheet(g, gin::SheetRunning);
  const int rows = w.ScoresheetRows(gin::SheetRunning);
  EXPECT_LT(rows, 20);
  EXPECT_LT(g.ScoreColumns(1).Player.Entries(1), 0) << "the oldest entries are one subtotal";
  EXPECT_LE(g.ScoreColumns(1).Player.EntryCount, rows);
  EXPECT_EQ(g.GamePointsPlayer, 40);
  EXPECT_EQ(g.GamePointsOpponent, 30);
  Save(w.picScoresheet, "scoresheet-folded");

  // Hollywood with a closed first column and extra boxes: three games, the bonus rows.
  g.RoundCount = 0;
  g.ScoringRule = gin::RuleHollywood;
  g.PrefHollywoodScoring = true;
  g.PrefExtraBoxes = 1;
  for (int e : {2025, 40, 1030, 35}) gin::AppendRoundTableRow(g, 2, 100, e, 0);
  gin::AppendRoundTableRow(g, 2, 100, 0, 20);
  gin::DrawScoresheet(g, gin::SheetFinal);
  EXPECT_TRUE(g.ThreeColumnSheet);
  EXPECT_TRUE(g.ScoreColumns(1).Closed);
  EXPECT_GT(g.Scoresheet.Width, 100) << "the sheet widened for three games";
  w.DrawRulesPanel();
  Save(&w, "scoresheet-hollywood");
}

TEST(ScoreSheet, TheRowsLeaveOneLineForTheTotalsOrTheFinalRowsInAll) {
  UseDesktop();
  Table t;
  table::Main& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  const QFont font = platform::forms::MakeFont(g.StatusFontName, g.StatusFontSize);
  const int line = platform::forms::TextHeight(font, "Hg");
  const int rowHeight = line - 4, rowsTop = 2 * line + 5, h = w.picScoresheet->height();
  // The final rows also keep their rules' pixels and two clear rows at the lower edge.
  auto rowsFor = [&](int bottomLines) { return (h - bottomLines * line - (bottomLines > 1 ? 5 : 0) - rowsTop) / rowHeight; };
  // A shutout closes column 1: the totals, "GB", "SB", "BB" and the grand totals are five lines.
  for (int e : {40, 30, 35}) gin::AppendRoundTableRow(g, 2, 100, e, 0);
  gin::DrawScoresheet(g, gin::SheetFinal);
  ASSERT_TRUE(g.ScoreColumns(1).Closed);
  ASSERT_NE(g.ScoreColumns(1).Player.ShutoutBonus, 0);
  EXPECT_EQ(w.ScoresheetRows(gin::SheetFinal), rowsFor(5));
  EXPECT_EQ(w.ScoresheetRows(gin::SheetRunning), rowsFor(1));
  // No column closed: the final mode has only the totals line below the rows.
  g.RoundCount = 0;
  gin::AppendRoundTableRow(g, 2, 100, 40, 0);
  gin::DrawScoresheet(g, gin::SheetFinal);
  EXPECT_EQ(w.ScoresheetRows(gin::SheetFinal), rowsFor(1));
}

// ---- the round-result window ----

TEST(RoundResult, APlainKnockShowsOnlyThePointsAndTheOkButtonReturnsToPlay) {
  UseDesktop();
  Table t;
  TestMain& w = t.w();
  w.FormLoad();
  w.realRoundScore = true;
  gin::RoundScoreLabels labels;
  labels.Caption = "End Of Round  3";
  labels.Winner = "Player";
  labels.Score = 17;
  labels.WonLost = "You Won This Round";
  QString caption, winner, score, bonus, won;
  QTimer::singleShot(50, &w, [&] {
    auto* box = dynamic_cast<table::RoundScoreWindow*>(w.RoundScore.data());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    winner = box->frmWinner->title();
    score = box->lblScore->text();
    bonus = box->lblBonus->text() + box->lblBonusType->text() + box->lblSuitBonus->text() +
            box->lblSingleSuit->text() + box->lblDoubled->text();
    won = box->lblWonLost->text();
    Save(box, "round-result");
    box->Command1->click();
  });
  t.g().PendingSpeech = "You win round  3";
  w.ShowRoundScore(labels);
  EXPECT_EQ(caption, "End Of Round  3");
  EXPECT_EQ(winner, "Player");
  EXPECT_EQ(score, "17");
  EXPECT_TRUE(bonus.isEmpty()) << "a plain knock earns no bonus";
  EXPECT_EQ(won, "You Won This Round");
  EXPECT_EQ(w.RoundScore, nullptr);
  ASSERT_FALSE(w.said.empty());
  EXPECT_EQ(w.said.back(), "You win round  3");
}

// ---- screenshots of a round in progress at every size ----

// Plays the Assistant's moves for the player until melds lie on the table with the player to
// lay off or discard (or the turns run out).
void PlayIntoTheRound(Table& t) {
  Game& g = t.g();
  for (int turn = 0; turn < 60; ++turn) {
    if (g.MeldCount > 0 && g.TurnPhase == gin::PhaseMeldOrDiscard) return;
    g.CommandBusy = true;
    g.SideToMove = gin::SidePlayer;
    g.AssistantContinues = false;
    t.w().answers = {1, 1, 1, 1};
    gin::RunAssistant(g);
    if (g.AssistantContinues && !(g.MeldCount > 0 && g.TurnPhase == gin::PhaseMeldOrDiscard)) {
      gin::SetTurnPhase(g, gin::PhaseMeldOrDiscard);
      gin::RunAssistant(g);
    }
    g.CommandBusy = false;
  }
}

TEST(Screenshots, ARoundInProgressAtEveryWindowSize) {
  for (int size : {640, 800, 1024, 1280}) {
    UseDesktop();
    Table t(8, [](Game& g) { g.PrefDeadwoodCounter = true; });
    TestMain& w = t.w();
    Game& g = t.g();
    w.FormLoad();
    switch (size) {
      case 800: w.SetWindowSize800x600(); break;
      case 1024: w.SetWindowSize1024x768(); break;
      case 1280: w.SetWindowSize1280x1024(); break;
      default: break;
    }
    w.RedrawWholeTable();
    Click(w.picStatusBar, {w.StatusBar.StatusButtonsLeft + 10, 8});
    PlayIntoTheRound(t);
    EXPECT_TRUE(Sound(g));
    // A selected card and an error shown in the bar.
    for (int s = 1; s <= g.PlayerSlotCount; ++s)
      if (g.PlayerHand[s] != gin::EmptySlot) {
        gin::TogglePlayerCardSelection(g, s);
        break;
      }
    w.ShowActionMessage(gin::MsgTakeCardFirst);
    Settle();
    Save(&w, "round-" + std::to_string(size));
    Save(w.picStatusBar, "statusbar-" + std::to_string(size));
    EXPECT_EQ(g.WindowWidth, size);
  }
}

}  // namespace
