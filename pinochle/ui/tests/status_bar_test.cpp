// The pinochle status bar on the real table: the fields where the engine's layout puts them at
// every window size with and without the meld field, the hit test over them, the six-button
// Start button, hover and tips, the buttons' commands (Undo's refusals by phase, the meld
// colouring with its icon), clicks on the meld and goal fields, the refusal cleared by a click,
// the turn field by phase and the trump's symbol in the Round field.
#include <QApplication>
#include <QTimer>

#include "framework/layout.h"
#include "framework/ui/main_base.h"
#include "pinochle/engine/window_layout.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "table_test_support.h"

using namespace pinochletest;
using platform::forms::FromStoredColour;

namespace {

constexpr QRgb EdgeGrey = 0x808080;
constexpr QRgb White = 0xFFFFFF;

QRgb Rgb(QRgb c) { return c & 0xFFFFFF; }

class StatusBar : public TableFixture {
 protected:
  const pinochle::StatusBarLayout& B() const { return window->StatusBar; }
  QImage& Bar() { return window->picStatusBar->Image(); }
  int MidY() const { return 2 + B().StatusButtonSize / 2; }
  QPoint Button(int n) const { return {B().ButtonLeft(n) + B().StatusButtonSize / 2, MidY()}; }
  QPoint Counter(int left) const { return {left + B().CounterFieldWidth / 2, MidY()}; }
  QPoint Message() const { return {B().MessageFieldLeft + B().MessageFieldWidth / 2, MidY()}; }
  void Click(QPoint p, int button = framework::MouseLeft) {
    window->StatusBarMouseMove(0, 0, p.x(), p.y());
    window->StatusBarMouseDown(button, 0, p.x(), p.y());
    window->StatusBarMouseUp(button, 0, p.x(), p.y());
  }
  QRgb Dialog() const { return Rgb(FromStoredColour(game->PrefDialogBackColor)); }
  // A sunken counter panel starts at left: the grey edge, then its fill.
  // A sunken counter panel from left: its grey left edge and its white right edge.
  bool PanelAt(int left) {
    return Rgb(Bar().pixel(left, 3)) == EdgeGrey && Rgb(Bar().pixel(left + B().CounterFieldWidth, 3)) == White;
  }
  // A pixel of the message field's fill, right of any text.
  QRgb MessageFill() { return Rgb(Bar().pixel(B().MessageFieldLeft + B().MessageFieldWidth - 3, 3)); }
};

}  // namespace

TEST_F(StatusBar, FieldsStandWhereTheLayoutPutsThemAtEveryWindowSize) {
  for (int size : {640, 800, 1024, 1280}) {
    for (bool meld : {false, true}) {
      SCOPED_TRACE(testing::Message() << size << (meld ? " with" : " without") << " the meld field");
      Open(size, 72);
      game->PrefDisplayMeldablePoints = meld;
      window->LayoutStatusBar();
      window->RedrawStatusBar(true);
      const pinochle::StatusBarLayout& b = B();
      EXPECT_EQ(b.MeldField, meld);
      EXPECT_EQ(Bar().width(), game->StatusBar.Width);
      EXPECT_EQ(b.StatusButtonSize, game->StatusBar.Height - 5);
      // Left to right: stock, message, the six buttons, Round, Turn, (Meld), Goal; the last
      // field ends inside the bar.
      EXPECT_LT(b.StockFieldLeft + b.StockFieldWidth, b.MessageFieldLeft);
      EXPECT_EQ(b.MessageFieldLeft + b.MessageFieldWidth + 2, b.StatusButtonsLeft);
      EXPECT_LT(b.ButtonSpanRight(), b.RoundFieldLeft);
      EXPECT_EQ(b.GoalFieldLeft, b.TurnFieldLeft + (meld ? 2 : 1) * (b.CounterFieldWidth + 3));
      EXPECT_LT(b.GoalFieldLeft + b.CounterFieldWidth, Bar().width());
      // The window drew each counter at its place, and nothing where the meld field would be
      // without it.
      for (int left : {b.RoundFieldLeft, b.TurnFieldLeft, b.GoalFieldLeft}) EXPECT_TRUE(PanelAt(left)) << left;
      if (meld) {
        EXPECT_TRUE(PanelAt(b.MeldFieldLeft));
      }
      // What a point of the bar is on.
      for (int n = 1; n <= 6; ++n) EXPECT_EQ(window->StatusBarHitTest(Button(n).x(), Button(n).y()), n);
      EXPECT_EQ(window->StatusBarHitTest(Message().x(), Message().y()), pinochle::FieldMessage);
      EXPECT_EQ(window->StatusBarHitTest(Counter(b.GoalFieldLeft).x(), MidY()), pinochle::FieldGoal);
      EXPECT_EQ(window->StatusBarHitTest(Counter(b.RoundFieldLeft).x(), MidY()), 0);
      if (meld) {
        EXPECT_EQ(window->StatusBarHitTest(Counter(b.MeldFieldLeft).x(), MidY()), pinochle::FieldMeld);
      }
      EXPECT_EQ(window->StatusBarHitTest(Button(3).x(), b.StatusButtonSize + 3), 0) << "below the fields";
      Shot("status-bar-" + std::to_string(size) + (meld ? "-meld" : ""));
      // Waiting for Start, the large button covers the six buttons and their gaps.
      game->WaitingForStart = true;
      window->RedrawStatusBar(true);
      EXPECT_EQ(Rgb(Bar().pixel(b.StatusButtonsLeft + 2, MidY())), 0x00FF00u);
      EXPECT_EQ(Rgb(Bar().pixel(b.ButtonSpanRight() - 2, MidY())), 0x00FF00u);
      EXPECT_EQ(window->StatusBarHitTest(b.StatusButtonsLeft, MidY()), pinochle::FieldStart);
      EXPECT_EQ(window->StatusBarHitTest(b.ButtonSpanRight(), MidY()), pinochle::FieldStart);
      EXPECT_NE(window->StatusBarHitTest(b.ButtonSpanRight() + 2, MidY()), pinochle::FieldStart);
      // The pointer is sent to the middle of the large button.
      const QPoint start = window->StartButtonPoint() - window->picStatusBar->pos();
      EXPECT_EQ(window->StatusBarHitTest(start.x(), start.y()), pinochle::FieldStart);
      EXPECT_LE(std::abs(2 * start.x() - b.StatusButtonsLeft - b.ButtonSpanRight()), 1);
      EXPECT_LE(std::abs(2 * start.y() - 4 - b.StatusButtonSize), 1);
      game->WaitingForStart = false;
    }
  }
}

TEST_F(StatusBar, HoverRaisesAButtonAndShowsItsTipUntilThePointerLeaves) {
  Open(800, 72);
  window->StatusBarMouseMove(0, 0, Button(6).x(), Button(6).y());
  EXPECT_EQ(window->HoveredStatusButton, 6);
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_EQ(window->Timer1->interval(), framework::StatusTipDelayMs);
  EXPECT_EQ(Rgb(Bar().pixel(B().ButtonLeft(6), 2)), White) << "raised";
  window->Timer1Timer();
  EXPECT_TRUE(window->picTip->isVisible());
  EXPECT_EQ(window->StatusButtonTipText(6), window->PrefColorMelds ? " Don't color melds " : " Color melds ");
  // Moving on to another button moves the hover; leaving the buttons ends it.
  window->StatusBarMouseMove(0, 0, Button(5).x(), Button(5).y());
  EXPECT_EQ(window->HoveredStatusButton, 5);
  EXPECT_FALSE(window->picTip->isVisible());
  window->StatusBarMouseMove(0, 0, Message().x(), Message().y());
  EXPECT_EQ(window->HoveredStatusButton, 0);
  EXPECT_FALSE(window->Timer1->isActive());
  EXPECT_NE(Rgb(Bar().pixel(B().ButtonLeft(5), 2)), White) << "flat again";
  // Without tips (the player's option) the timer shows nothing.
  window->Options.Box[35] = true;
  window->TakeOptions();
  window->StatusBarMouseMove(0, 0, Button(2).x(), Button(2).y());
  window->Timer1Timer();
  EXPECT_FALSE(window->picTip->isVisible());
  window->Options.Box[35] = false;
  window->TakeOptions();
  window->StatusBarMouseMove(0, 0, Button(3).x(), Button(3).y());
  window->Timer1Timer();
  EXPECT_TRUE(window->picTip->isVisible());
}

TEST_F(StatusBar, ButtonsFourToSixToggleTheirPreferenceAndShowTheNewIcon) {
  Open(800, 72);
  const int size = B().StatusButtonSize, icon = size - 3;
  auto iconShown = [&](int n) {
    const framework::StatusIcon o = window->StatusButtonIcon(n);
    return Same(Bar(), B().ButtonLeft(n) + 2, 3, icon, icon, framework::StatusIconColumn * game->CardWidth + o.X,
                framework::SpecialRow * game->CardHeight + o.Y);
  };
  const bool colour = window->PrefColorMelds, stagger = window->PrefStaggerHand, bySuit = game->PrefSortBySuit;
  const int offColour = window->StatusButtonIcon(6).X;
  Click(Button(6));
  EXPECT_NE(window->PrefColorMelds, colour);
  EXPECT_NE(window->StatusButtonIcon(6).X, offColour);
  EXPECT_TRUE(iconShown(6));
  Click(Button(4));
  EXPECT_NE(window->PrefStaggerHand, stagger);
  EXPECT_TRUE(iconShown(4));
  Click(Button(5));
  EXPECT_NE(game->PrefSortBySuit, bySuit);
  EXPECT_TRUE(iconShown(5));
  // A right click locks the sort; a left click while locked does nothing.
  Click(Button(5), framework::MouseRight);
  EXPECT_TRUE(game->PrefNoPlayerSort);
  EXPECT_TRUE(iconShown(5));
  Click(Button(5));
  EXPECT_NE(game->PrefSortBySuit, bySuit) << "unchanged while locked";
}

TEST_F(StatusBar, UndoRefusesByPhaseAndRunsWithSomethingToTakeBack) {
  Open(800, 72);
  struct {
    int phase, trickState;
    const char* text;
  } rows[] = {
      {pinochle::PhaseTakeCard, pinochle::StockPhase, "You haven't taken a card yet."},
      {pinochle::PhasePlayCard, pinochle::StockPhase, "Nothing to undo (took a new card)."},
      {pinochle::PhasePlayCard, pinochle::PlayOff, "Nothing to undo (play off)."},
  };
  game->SelectedCount = 0;
  game->MeldsPending = false;
  for (const auto& r : rows) {
    game->TurnPhase = r.phase;
    game->TrickState = r.trickState;
    Click(Button(3));
    EXPECT_EQ(window->ActionMessages.ErrorMessage, r.text);
    EXPECT_EQ(MessageFill(), Rgb(FromStoredColour(game->PrefErrorBackColor)));
  }
  EXPECT_TRUE(window->commands.empty());
  game->MeldsPending = true;
  Click(Button(3));
  EXPECT_EQ(window->commands, std::vector<std::string>{"Undo"});
  EXPECT_FALSE(window->RefusalShown());
  Click(Button(1));
  Click(Button(2));
  EXPECT_EQ(window->commands, (std::vector<std::string>{"Undo", "Explain", "Suggest"}));
}

TEST_F(StatusBar, MeldAndGoalFieldsRunNothingAndAClickOnTheRefusalClearsIt) {
  Open(1024, 72);
  game->PrefDisplayMeldablePoints = true;
  window->LayoutStatusBar();
  window->RedrawStatusBar(true);
  const QImage before = Bar().copy();
  const bool colour = window->PrefColorMelds;
  Click(Counter(B().MeldFieldLeft));
  Click(Counter(B().GoalFieldLeft));
  EXPECT_TRUE(window->commands.empty());
  EXPECT_EQ(window->PrefColorMelds, colour);
  EXPECT_FALSE(window->RefusalShown());
  EXPECT_TRUE(Bar() == before) << "the bar looks as before";

  window->ShowActionMessage(15);
  ASSERT_EQ(window->ActionMessages.ErrorMessage, "You must follow suit.");
  EXPECT_EQ(window->StatusBarHitTest(Message().x(), Message().y()), pinochle::FieldError);
  Click(Message());
  EXPECT_FALSE(window->RefusalShown());
  EXPECT_EQ(MessageFill(), Dialog()) << "the prompt is back";
  EXPECT_TRUE(window->commands.empty());
}

TEST_F(StatusBar, TheTurnFieldIsRedrawnInEveryPhaseButLoadingAndSettingUp) {
  Open(800, 72);
  const int x = B().TurnFieldLeft + 2;
  for (int phase : {0, 1, 2, 3, 5, 7}) {
    platform::forms::FillRect(Bar(), B().TurnFieldLeft, 0, B().CounterFieldWidth + 1, Bar().height(), qRgb(1, 2, 3));
    game->TurnPhase = phase;
    window->RedrawTurnField();
    EXPECT_EQ(Rgb(Bar().pixel(x, 3)) == Dialog(), phase > 1) << "phase " << phase;
  }
}

TEST_F(StatusBar, StartAndStopFollowThePressAndRelease) {
  Open(800, 72);
  game->WaitingForStart = true;
  window->RedrawStatusBar(true);
  const QPoint start{B().StatusButtonsLeft + 10, MidY()};
  // A press anywhere on the bar presses Start; a release elsewhere starts nothing.
  window->StatusBarMouseDown(framework::MouseLeft, 0, Message().x(), Message().y());
  EXPECT_EQ(window->PressedStatusButton, framework::ButtonStart);
  window->StatusBarMouseUp(framework::MouseLeft, 0, Message().x(), Message().y());
  EXPECT_TRUE(window->commands.empty());
  // Leaving the pressed button raises it; coming back presses it again.
  window->StatusBarMouseDown(framework::MouseLeft, 0, start.x(), start.y());
  window->StatusBarMouseMove(framework::MouseLeft, 0, Message().x(), Message().y());
  EXPECT_EQ(window->PressedStatusButton, -framework::ButtonStart);
  window->StatusBarMouseMove(framework::MouseLeft, 0, start.x(), start.y());
  EXPECT_EQ(window->PressedStatusButton, framework::ButtonStart);
  window->StatusBarMouseUp(framework::MouseLeft, 0, start.x(), start.y());
  EXPECT_EQ(window->commands, std::vector<std::string>{"Start"});

  game->WaitingForStart = false;
  game->AutoPlayRunning = true;
  window->DrawStatusField(framework::ButtonStopAutoPlay);
  EXPECT_EQ(window->StatusBarHitTest(B().ButtonSpanRight() - 1, MidY()), framework::ButtonStopAutoPlay);
  Click({B().ButtonSpanRight() - 1, MidY()});
  EXPECT_EQ(window->commands, (std::vector<std::string>{"Start", "Stop"}));
  EXPECT_EQ(Rgb(Bar().pixel(B().StatusButtonsLeft + 2, MidY())), 0xFF0000u) << "Please Wait";
  game->AutoPlayRunning = false;
}

TEST_F(StatusBar, TheRoundFieldCarriesTheTrumpSymbolDuringARound) {
  Open(1024, 90);
  ASSERT_FALSE(game->NoRoundRunning);
  window->DrawStatusField(pinochle::FieldRound);
  const QFont font = platform::forms::MakeFont(game->StatusFontName, game->StatusFontSize);
  const pinochle::SymbolBlit s = pinochle::RoundFieldSymbol(
      *game, B(), platform::forms::TextWidth(font, QString::fromStdString("Round: " + std::to_string(game->RoundNumber))));
  EXPECT_GT(s.Width, 0);
  EXPECT_TRUE(Same(Bar(), s.TargetX, s.TargetY, s.Width, s.Height, s.SourceX, s.SourceY));
}
