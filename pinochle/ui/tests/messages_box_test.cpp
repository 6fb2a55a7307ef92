// The pinochle action messages and message box on the real table: the bell once per repeated
// code (a clear lets it ring again, code 14 compared as what it shows), code 14's text and
// speech, the silent codes, the refusal field; the refusal box with "OK" alone for code 1 and
// "Assist" closing it for the others; the two-label split of a long text, the kept line feed,
// the labels' tops and the box centred over the window; a second box answering 0.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "framework/ui/message_dialog.h"
#include "pinochle/engine/action_messages.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"
#include "table_test_support.h"

using namespace pinochletest;

namespace {

using windowtest::OpenBox;
using windowtest::WhenBoxShows;

class Messages : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    Open(800, 72);
    window->said.clear();
  }
};

}  // namespace

TEST_F(Messages, TheBellRingsOncePerRepeatedCodeAndAgainAfterAClear) {
  game->PrefSpeakToMe = false;
  struct {
    int code, selected, bells;
    const char* text;
  } steps[] = {
      {15, 0, 1, "You must follow suit."},
      {15, 0, 1, "You must follow suit."},
      {9, 0, 2, "You must play a higher card."},
      {0, 0, 2, ""},
      {9, 0, 3, "You must play a higher card."},
      {14, 1, 4, "This card is not a dix."},
      {14, 1, 4, "This card is not a dix."},  // compared as the 142 it shows
      {14, 2, 5, "Meld card is already married."},
  };
  for (const auto& s : steps) {
    game->SelectedCount = s.selected;
    window->ShowActionMessage(s.code);
    SCOPED_TRACE(s.code);
    EXPECT_EQ(window->bells, s.bells);
    EXPECT_EQ(window->ActionMessages.ErrorMessage, s.text);
  }
  EXPECT_TRUE(window->said.empty()) << "speech off";
  // The bell rings whether speech is on or off.
  game->PrefSpeakToMe = true;
  window->ShowActionMessage(3);
  EXPECT_EQ(window->bells, 6);
}

TEST_F(Messages, SpokenTextsAndTheSilentCodes) {
  game->PrefSpeakToMe = true;
  game->SelectedCount = 1;
  window->ShowActionMessage(14);
  EXPECT_EQ(window->ActionMessages.ErrorMessage, "This card is not a dix.");
  ASSERT_EQ(window->said.size(), 1u);
  EXPECT_EQ(window->said.back(), "In valid meld.");
  EXPECT_EQ(window->GetSpokenActionText(142), "This is not a deece.");
  for (int code : {72, 171}) {
    window->said.clear();
    window->ShowActionMessage(code);
    EXPECT_FALSE(window->ActionMessages.ErrorMessage.empty()) << code;
    EXPECT_TRUE(window->said.empty()) << code;
    EXPECT_TRUE(game->PendingSpeech.empty()) << code;
    EXPECT_EQ(window->GetSpokenActionText(code), "");
  }
  // The refusal stands in the message field in the error colours until it is cleared.
  const pinochle::StatusBarLayout& b = window->StatusBar;
  const QImage& bar = window->picStatusBar->Image();
  const int x = b.MessageFieldLeft + b.MessageFieldWidth - 3;
  EXPECT_EQ(bar.pixel(x, 3) & 0xFFFFFF, platform::forms::FromStoredColour(game->PrefErrorBackColor) & 0xFFFFFF);
  window->ShowActionMessage(0);
  EXPECT_FALSE(window->RefusalShown());
  EXPECT_EQ(bar.pixel(x, 3) & 0xFFFFFF, platform::forms::FromStoredColour(game->PrefDialogBackColor) & 0xFFFFFF);
}

TEST_F(Messages, TheRefusalBoxHasAssistExceptForWaitingAndAssistClosesIt) {
  window->realBoxes = true;
  window->PrefDisplayErrorBox = true;
  WhenBoxShows(
      [](framework::MessageDialog& box) {
        EXPECT_EQ(box.windowTitle(), "You Can't Do That");
        EXPECT_EQ(box.Label1->text(), "Wait for your turn.");
        EXPECT_TRUE(box.Command1[0]->isVisible());
        EXPECT_FALSE(box.Command1[1]->isVisible()) << "OK alone";
      },
      1);
  window->ShowActionMessage(1);
  EXPECT_FALSE(OpenBox());
  EXPECT_FALSE(window->RefusalShown());

  bool assistShown = false;
  WhenBoxShows(
      [&](framework::MessageDialog& box) {
        EXPECT_EQ(box.Label1->text(), "You must follow suit.");
        assistShown = box.Command1[1]->isVisible() && box.Command1[1]->text() == "Assist";
      },
      2);
  window->ShowActionMessage(15);
  EXPECT_TRUE(assistShown);
  EXPECT_EQ(OpenBox(), nullptr) << "Assist closed the box";
  EXPECT_FALSE(window->MessageBoxOpen);
  EXPECT_FALSE(window->RefusalShown());
}

TEST_F(Messages, ALongTextIsSplitIntoTwoLabelsAtALineFeed) {
  window->realBoxes = true;
  // Lines of 49 characters and a line feed: the last line feed at or before character 1024 is
  // the 20th, at index 999.
  std::string text;
  for (int i = 0; i < 30; ++i) text += std::string(49, static_cast<char>('a' + i % 26)) + "\n";
  ASSERT_EQ(text.size(), 1500u);
  const std::size_t cut = text.rfind('\n', 1023);
  ASSERT_EQ(cut, 999u);
  WhenBoxShows(
      [&](framework::MessageDialog& box) {
        EXPECT_EQ(box.Label1->text().toStdString(), text.substr(0, cut));
        EXPECT_EQ(box.SecondLabel->text().toStdString(), text.substr(cut + 1));
        EXPECT_TRUE(box.SecondLabel->isVisible());
        EXPECT_EQ(box.Label1->y(), 5);
        EXPECT_EQ(box.SecondLabel->y(), box.Label1->y() + box.Label1->height() - 4);
        EXPECT_EQ(box.Command1[0]->y(), 5 + 24 + box.Label1->height() + box.SecondLabel->height() - 16);
        EXPECT_GT(box.Command1[0]->y(), box.SecondLabel->y() + box.SecondLabel->height()) << "under the text";
      },
      1);
  EXPECT_EQ(window->ShowMessageDialog(text, 1, "OK", "", "", "", 1, "Long"), 1);

  // A short text keeps its trailing line feed, in one label 24 pixels down, and the box is
  // centred over the main window.
  int nested = -1;
  WhenBoxShows(
      [&](framework::MessageDialog& box) {
        EXPECT_EQ(box.Label1->text(), "Save updated scoreboard for Player?\n");
        EXPECT_FALSE(box.SecondLabel->isVisible());
        EXPECT_EQ(box.Label1->y(), 24);
        EXPECT_EQ(box.Command1[0]->y(), 24 + 24 + box.Label1->height());
        const int outer = box.width() + 2 * game->Metrics.FrameX;
        EXPECT_EQ(box.x(), static_cast<int>(platform::CInt(window->x() + (game->WindowWidth - outer) / 2.0)));
        EXPECT_TRUE(window->MessageBoxOpen);
        nested = window->ShowMessageDialog("Another?", 2, "Yes", "No", "", "", 1, "Second");
      },
      2);
  EXPECT_EQ(window->ShowMessageDialog("Save updated scoreboard for Player?\n", 2, "Yes", "No", "", "", 1, "Exit"), 2);
  EXPECT_EQ(nested, 0) << "a second box answers 0 at once";
  EXPECT_FALSE(window->MessageBoxOpen);
}

TEST_F(Messages, TheBoxSpeaksThePendingSpeechOnceAndForgetsIt) {
  window->realBoxes = true;
  game->PendingSpeech = "Save scoreboard?";
  WhenBoxShows([](framework::MessageDialog&) {}, 1);
  window->ShowMessageDialog("Save?", 2, "Yes", "No", "", "", 1, "Exit");
  ASSERT_FALSE(window->said.empty());
  EXPECT_EQ(window->said.front(), "Save scoreboard?");
  EXPECT_TRUE(game->PendingSpeech.empty());
  WhenBoxShows([](framework::MessageDialog&) {}, 1);
  window->ShowMessageDialog("Are You Sure?", 2, "Yes", "No", "", "", 1, "Restart Round");
  EXPECT_EQ(window->said.back(), "Are You Sure?");
}

TEST_F(Messages, TheErrorBoxOptionDecidesBetweenTheBoxAndTheRefusalField) {
  window->realBoxes = true;
  window->Options.Box[pinochle::BoxDisplayErrorBox] = true;
  window->TakeOptions();
  bool boxShown = false;
  WhenBoxShows([&](framework::MessageDialog& box) { boxShown = box.Label1->text() == "Wait for your turn."; }, 1);
  window->ShowActionMessage(1);
  EXPECT_TRUE(boxShown);
  EXPECT_FALSE(window->RefusalShown());

  window->Options.Box[pinochle::BoxDisplayErrorBox] = false;
  window->TakeOptions();
  window->ShowActionMessage(1);
  EXPECT_EQ(OpenBox(), nullptr);
  EXPECT_TRUE(window->RefusalShown());
  EXPECT_EQ(window->StatusBarHitTest(window->StatusBar.MessageFieldLeft + 3, 4), pinochle::FieldError);
}
