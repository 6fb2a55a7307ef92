// The message box (its size, buttons, default and answers, 0 for a second box), the action
// messages (texts for a table of codes, code 14, the bell rule, the box form) and the Assist
// window's texts.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/forms/text.h"
#include "table/action_messages.h"
#include "table/message_dialog.h"
#include "table_test_support.h"

using namespace tabletest;

namespace {

using windowtest::OpenBox;
using windowtest::WhenBoxShows;

// Checks the message box at three levels: its layout as plain arithmetic, the real box on a quiet
// table window, and the texts chosen from the game's state. The call that shows a box returns only
// after the box is closed, so the handler that inspects it and the button to press are arranged
// beforehand. Inside that handler the game's flags tell that a box is open, and after the call
// they must be clear again. The text tests need no window of their own and change one piece of
// game state at a time.
class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDesktop();
    window = std::make_unique<QuietTable>(game);
    game.ops = window.get();
    window->SetWindowSize640x480();
    window->show();
  }
  gin::Game game;
  std::unique_ptr<QuietTable> window;
};

}  // namespace

TEST(MessageBoxGeometry, TheWiderOfTextAndButtonsSetsTheWidth) {
  // A short text under four buttons: the button row is the width and the text is centred.
  auto g = table::ComputeMessageBoxGeometry(100, 13, 1, {"Yes", "No", "Cancel", "Help"}, 15);
  // The last button starts at 270, is 67 wide and leaves a margin of 18, which makes 355.
  EXPECT_EQ(g.Width, 270 + 67 + 18);
  const int w1 = 72 + 104 + 18 + 20;
  // The label is 4 wider than the text, so the text part needs 72 + 104 + 18 + 20 = 214. Half of
  // the spare 141 is 70.5, which goes to the even 70, and the label starts at 142.
  EXPECT_EQ(g.LabelX, 72 + (355 - w1) / 2);
  EXPECT_EQ(g.ButtonX, (std::array<int, 4>{18, 102, 186, 270}));
  EXPECT_EQ(g.Shown, 4);
  // A long text over one button: the text is the width and the button moves to the middle.
  g = table::ComputeMessageBoxGeometry(400, 26, 1, {"OK", "", "", ""}, 15);
  EXPECT_EQ(g.Width, 72 + 404 + 18 + 20);
  EXPECT_EQ(g.ButtonX[0], 18 + 206) << "(514 - 103) / 2 = 205.5 rounds to the even 206";
  EXPECT_EQ(g.LabelX, 72);
  // The label is 4 higher than its text, so a height of 26 gives the 30 added here and to the
  // box's height.
  EXPECT_EQ(g.ButtonsY, 48 + 30);
  EXPECT_EQ(g.Height, 110 + 30);
  EXPECT_EQ(g.IconY, g.LabelY - 1);
  // No icon: the text starts at the icon's edge.
  EXPECT_EQ(table::ComputeMessageBoxGeometry(400, 13, 0, {"OK", "", "", ""}, 15).LabelX, 18);

  // Half pixels of the centring go to the even pixel, up or down, for the text, the buttons
  // and the icon (a one-line text, label 17 high, centres the icon at 16 - 7.5 = 8.5: 8).
  const std::array<std::string, 4> four{"Yes", "No", "Cancel", "Help"}, one{"OK", "", "", ""};
  // The text part is 72 + (text width + 4) + 18 + 20. A text of 98 needs 212, less than the 355 of
  // four buttons, so the buttons set the width. A text of 402 needs 516, far more than the 103 of
  // one button, so the text does.
  struct {
    int textWidth, textHeight;
    const std::array<std::string, 4>& captions;
    int width, labelX, firstButtonX, iconY;
  } rows[] = {
      {98, 13, four, 355, 72 + 72, 18, 8},   // (355 - 212) / 2 = 71.5 -> 72
      {100, 13, four, 355, 72 + 70, 18, 8},  // (355 - 214) / 2 = 70.5 -> 70
      {402, 13, one, 516, 72, 18 + 206, 8},   // (516 - 103) / 2 = 206.5 -> 206
  };
  for (const auto& r : rows) {
    const auto h = table::ComputeMessageBoxGeometry(r.textWidth, r.textHeight, 1, r.captions, 15);
    SCOPED_TRACE(r.textWidth);
    EXPECT_EQ(h.Width, r.width);
    EXPECT_EQ(h.LabelX, r.labelX);
    EXPECT_EQ(h.ButtonX[0], r.firstButtonX);
    EXPECT_EQ(h.IconY, r.iconY);
  }
}

TEST_F(MessageBoxTest, ReturnsThePressedButtonAndZeroForASecondBox) {
  // Starts at a value the box never returns here, so the 0 expected later proves that the inner
  // call was made.
  int nested = -1;
  // Arranged first, because ShowMessageDialog waits until the box is closed. The 2 after the
  // handler is the button pressed once the checks are done.
  WhenBoxShows(
      [&](table::MessageDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Exit Gin Rummy");
        EXPECT_EQ(box.Label1->text(), "Save updated scoreboard for Player?") << "the trailing line feed is dropped";
        EXPECT_TRUE(box.Command1[0]->isDefault());
        EXPECT_TRUE(box.Command1[1]->isVisible());
        EXPECT_FALSE(box.Command1[2]->isVisible());
        EXPECT_GT(box.Command1[0]->x(), 18) << "a wide text centres the buttons";
        // Centring moves the row as a whole; the distance from one button to the next stays 84, as
        // in the layout test.
        EXPECT_EQ(box.Command1[1]->x() - box.Command1[0]->x(), 84);
        const QFont f = platform::forms::MakeFont(game.StatusFontName, game.StatusFontSize);
        EXPECT_EQ(box.Label1->height(), platform::forms::TextHeight(f, "x") + 4) << "one line";
        EXPECT_TRUE(game.MessageBoxOpen);
        // Asked for while the first box is open, so this call returns 0 at once and needs no
        // scripted button.
        nested = window->ShowMessageDialog("Another?", 2, "Yes", "No", "", "", 1, "Second");
      },
      2);
  game.PendingSpeech = "Save scoreboard?";
  EXPECT_EQ(window->ShowMessageDialog("Save updated scoreboard for Player?\n", 2, "Yes", "No", "", "", 1,
                                      "Exit Gin Rummy"),
            2);
  EXPECT_EQ(nested, 0);
  EXPECT_FALSE(game.MessageBoxOpen);
  ASSERT_FALSE(window->said.empty());
  EXPECT_EQ(window->said.front(), "Save scoreboard?") << "the box speaks the pending prompt";

  // Four buttons and the third pressed; the box is as wide as its buttons.
  WhenBoxShows(
      [&](table::MessageDialog& box) {
        const int frame = 2 * game.Metrics.FrameX;
        // The layout's 355 includes the window frame, while a widget's width() leaves it out, so
        // the frame is taken off on both sides.
        EXPECT_EQ(box.width(), 355 - frame);
        // The default button is passed counting from 1, so 4 means index 3. The pressed button is
        // counted the same way.
        EXPECT_TRUE(box.Command1[3]->isDefault());
      },
      3);
  EXPECT_EQ(window->ShowMessageDialog("Pick", 1, "A", "B", "C", "D", 4, "Four"), 3);
  // With no prompt pending, the box speaks its own text, as the last check shows.
  game.PendingSpeech.clear();
  WhenBoxShows([](table::MessageDialog&) {}, 1);
  window->ShowMessageDialog("Are You Sure?", 2, "Yes", "No", "", "", 1, "Reset Scoreboard");
  EXPECT_EQ(window->said.back(), "Are You Sure?");
}

TEST_F(MessageBoxTest, ActionMessageTexts) {
  struct {
    int code;
    const char* shown;
    const char* spoken;
  } rows[] = {{1, "Wait for your turn.", "Wait for your turn."},
              {3, "There are no more cards.", "There are no more cards."},
              {7, "Complete unfinished meld first.", "Unfinished meld."},
              {8, "Take a card to start your turn.", "Take a card."},
              {11, "Deselect cards before discarding.", "Dee select cards first."},
              {15, "Cannot discard the card you just took.", "Discard another."},
              {18, "Double-click right button to discard.", "Double click right button to discard"},
              {21, "You can't layoff on opponent's Gin.", "I played a jin."}};
  // Each code has a text to show and one to speak. The spoken one may be shorter or spelled for
  // the voice.
  for (const auto& r : rows) {
    EXPECT_EQ(table::ActionMessageText(game, r.code), r.shown);
    EXPECT_EQ(table::SpokenActionMessage(game, r.code), r.spoken);
  }
  EXPECT_EQ(table::ActionMessageText(game, 2), "Discard to end your turn.");
  game.MeldCount = 1;
  game.KnockState = gin::SideOpponent;
  EXPECT_EQ(table::ActionMessageText(game, 2), "Opponent has knocked.");
  EXPECT_EQ(table::SpokenActionMessage(game, 2), "I have knocked.");
  game.NewMeldMode = true;
  // Code 14 splits into three by state: 141 in NewMeldMode, and with that off, 142 for one
  // selected card and 143 for two.
  EXPECT_EQ(table::ResolveActionCode(game, 14), 141);
  game.NewMeldMode = false;
  game.SelectedCount = 1;
  EXPECT_EQ(table::ResolveActionCode(game, 14), 142);
  game.SelectedCount = 2;
  EXPECT_EQ(table::ResolveActionCode(game, 14), 143);
  EXPECT_EQ(table::ActionMessageText(game, 143), "Selected cards do not fit meld.");
  EXPECT_EQ(table::SpokenActionMessage(game, 14), "In valid meld.");
  EXPECT_EQ(table::ActionMessageText(game, 99), "");
}

TEST_F(MessageBoxTest, TheBellRingsOnlyForANewRefusalWithSpeechOff) {
  game.PrefSpeakToMe = false;
  game.SelectedCount = 2;
  window->ShowActionMessage(14);
  EXPECT_EQ(window->bells, 1);
  // The resolved code is remembered, not the 14 that was passed in.
  EXPECT_EQ(game.LastActionCode, 143);
  EXPECT_EQ(game.ErrorMessage, "Selected cards do not fit meld.");
  // Code 0 empties the text but does not make the window forget the last refusal, which is why the
  // next 14 stays quiet.
  window->ShowActionMessage(0);  // the next action clears the message ...
  EXPECT_EQ(game.ErrorMessage, "");
  window->ShowActionMessage(14);  // ... and the same refusal again is quiet
  EXPECT_EQ(window->bells, 1);
  window->ShowActionMessage(8);
  EXPECT_EQ(window->bells, 2);
  // The bell follows the change of code, not the text: 99 differs from 8, so it rings although
  // nothing new is shown.
  window->ShowActionMessage(99);  // a code without text keeps the text shown
  EXPECT_EQ(game.ErrorMessage, "Take a card to start your turn.");
  EXPECT_EQ(window->bells, 3);
  EXPECT_TRUE(window->said.empty());

  game.PrefSpeakToMe = true;
  window->ShowActionMessage(3);
  window->ShowActionMessage(3);
  EXPECT_EQ(window->bells, 3) << "with speech on it never rings";
  // Speech has no such rule about repeats: the same refusal twice is spoken twice.
  ASSERT_EQ(window->said.size(), 2u);
  EXPECT_EQ(window->said[1], "There are no more cards.");
}

TEST_F(MessageBoxTest, RefusalsInABoxOfferAssistExceptWhileWaiting) {
  game.PrefDisplayErrorBox = true;
  game.PrefSpeakToMe = false;
  WhenBoxShows(
      [](table::MessageDialog& box) {
        EXPECT_EQ(box.windowTitle(), "You Can't Do That");
        EXPECT_EQ(box.Label1->text(), "Take a card to start your turn.");
        EXPECT_EQ(box.Command1[1]->text(), "Assist");
        EXPECT_TRUE(box.Command1[1]->isVisible());
      },
      1);
  // Returns only after the handler's button has closed the box, so the empty message below is the
  // state afterwards.
  window->ShowActionMessage(8);
  EXPECT_EQ(game.ErrorMessage, "") << "cleared once the box is closed";
  // Code 1 tells the player to wait, so there is no move to help with and the second button stays
  // hidden.
  WhenBoxShows([](table::MessageDialog& box) { EXPECT_FALSE(box.Command1[1]->isVisible()); }, 1);
  window->ShowActionMessage(1);
}

TEST_F(MessageBoxTest, AssistOpensOverTheRefusalBoxAndReturnsToIt) {
  game.PrefDisplayErrorBox = true;
  game.TurnPhase = gin::PhaseTakeCard;
  QString caption;
  // Each flag starts at the opposite of what is expected, so the checks at the end fail if the
  // timers never ran.
  bool nestedWhileAssisting = false, boxStayedOpen = false, nestedAfter = true;
  // Two waits are nested here. This timer fires while the refusal box waits. The inner timer is
  // set before Assist is clicked, because that click does not return until the Assist window is
  // closed.
  QTimer::singleShot(30, [&] {
    table::MessageDialog* box = OpenBox();
    ASSERT_NE(box, nullptr);
    QTimer::singleShot(30, [&] {
      // The Assist window is found among the application's top-level windows by its object name.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Wizard" && w->isVisible()) {
          caption = w->windowTitle();
          nestedWhileAssisting = game.NestedDialogOpen;
          static_cast<table::AssistWindow*>(w)->OK->click();
        }
    });
    box->Command1[1]->click();  // "Assist": back here once the Assist window is closed
    boxStayedOpen = box->isVisible();
    nestedAfter = game.NestedDialogOpen;
    // The refusal box is still open after Assist, and ShowActionMessage below would not return
    // without this click.
    box->Command1[0]->click();
  });
  window->ShowActionMessage(8);
  EXPECT_EQ(caption, "Take A Card");
  EXPECT_TRUE(nestedWhileAssisting);
  EXPECT_TRUE(boxStayedOpen);
  EXPECT_FALSE(nestedAfter);
  EXPECT_FALSE(game.MessageBoxOpen);
}

TEST(AssistTexts, ByPhaseSelectionAndKnock) {
  gin::Game g;
  g.TurnPhase = gin::PhaseTakeCard;
  auto t = table::AssistWindowTexts(g);
  EXPECT_EQ(t.Caption, "Take A Card");
  EXPECT_EQ(t.First, "Take a new card from the stock.");
  g.TurnPhase = gin::PhaseMeldOrDiscard;
  g.PlayerCardCount = 10;
  t = table::AssistWindowTexts(g);
  EXPECT_EQ(t.Caption, "Your Turn To Play");
  EXPECT_EQ(t.First, "If you can knock, select three or more cards to make a new meld.");
  EXPECT_EQ(t.Second, "Or discard one of your cards to end your turn.");
  // A laid meld together with the opponent's knock changes the advice to adding cards and ending
  // the round.
  g.MeldCount = 1;
  g.KnockState = gin::SideOpponent;
  t = table::AssistWindowTexts(g);
  EXPECT_EQ(t.First, "Select three or more cards to make a new meld, or select one or more cards to add to an existing meld.");
  EXPECT_EQ(t.Second, "Or click on the mat to end the round.");
  g.SelectedCount = 2;
  t = table::AssistWindowTexts(g);
  EXPECT_EQ(t.Second, "Or left-click on each of the highlighted cards to deselect them, and then click on the mat to end the round.");
  // One card left with no knock is a case of its own, and the double gin preference below decides
  // whether that card may be melded.
  g.PlayerCardCount = 1;
  g.KnockState = 0;
  g.MeldCount = 0;
  t = table::AssistWindowTexts(g);
  EXPECT_EQ(t.First, "You must discard your last card.");
  EXPECT_EQ(t.Second, "");
  g.PrefDoubleGin = true;  // the last card may go into a meld
  t = table::AssistWindowTexts(g);
  EXPECT_EQ(t.First, "You may meld your last card if you are able to.");
  EXPECT_EQ(t.Second, "Or discard the last card to end your turn.");
  g.PrefDoubleGin = false;
  g.MeldCount = 1;
  g.KnockState = gin::SideOpponent;
  // The knock decides the second line again. SelectedCount is still 2 from above, yet with one
  // card left the line does not mention deselecting.
  EXPECT_EQ(table::AssistWindowTexts(g).Second, "Or click on the mat to end the round.");
  g.TurnPhase = gin::PhaseRoundOver;
  t = table::AssistWindowTexts(g);
  EXPECT_EQ(t.First, "");
}

TEST(MessageBoxPointer, OnTheDefaultButtonWithThePreferenceButNeverUnderTheAutoPlayer) {
  gin::Game g;
  // The pointer moves when the preference is on and the AutoPlayer is not running. The second row
  // shows that a running AutoPlayer overrides the preference.
  for (auto [autoDialog, autoPlay, moves] : {std::tuple{true, false, true}, {true, true, false}, {false, false, false}}) {
    g.PrefAutoDialog = autoDialog;
    g.AutoPlayRunning = autoPlay;
    EXPECT_EQ(table::BoxMovesPointer(g), moves) << autoDialog << autoPlay;
  }
}
