// Refusals and prompts: the texts of every code, the bell once per repeated code, the speech
// taken before code 14 is rewritten, the silent codes, the refusal box and its buttons, the
// clear that brings the status prompt back; the message box's split of long texts and its
// vertical layout.
#include <gtest/gtest.h>

#include "pinochle/engine/action_messages.h"

namespace pinochle {
namespace {

TEST(ActionMessages, Table) {
  const struct {
    int code;
    const char* text;
    const char* spoken;
  } cases[] = {
      {1, "Wait for your turn.", "Please wait for your turn."},
      {9, "You must play a higher card.", "Play a high er card."},
      {11, "Deselect cards before taking.", "Dee select cards first."},
      {71, "Cannot play more than one meld.", "You have already melded."},
      {72, "Cannot meld when stock exhausted.", ""},
      {121, "Cannot meld more than eight cards.", "Too many cards."},
      {142, "This card is not a dix.", "This is not a deece."},
      {143, "Meld card is already married.", "Cannot remarry."},
      {1491, "Cannot reuse roundhouse card.", "In valid meld."},
      {1492, "Cannot reuse flush card.", "In valid meld."},
      {17, "Nothing to undo (took a new card).", "Nothing to undo."},
      {171, "Nothing to undo (play off).", ""},
      {18, "Double-click right button to discard.", "Double-click right button to discard."},
      {22, "Cannot meld these cards.", "These cards cannot meld."},
      {14, "", "In valid meld."},
      {5, "", ""},
      {0, "", ""},
      {23, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ActionMessageText(c.code), c.text) << c.code;
    EXPECT_EQ(GetSpokenActionText(c.code), c.spoken) << c.code;
  }
}

TEST(ActionMessages, BellOncePerRepeatedCode) {
  ActionMessageState state;
  const ActionMessageContext context;
  const struct {
    int code, selected;
    bool rings;
  } steps[] = {
      {15, 0, true},  {15, 0, false}, {15, 0, false}, {13, 0, true},  {15, 0, true},
      // An invalid meld rings once however often it is repeated, and again when what it
      // resolves to changes.
      {14, 2, true},  {14, 2, false}, {143, 2, false}, {14, 1, true}, {14, 1, false},
      // A clear lets the same code ring again.
      {0, 0, false},  {14, 1, true},
  };
  for (const auto& s : steps) {
    int code = s.code;
    ActionMessageContext c = context;
    c.SelectedCount = s.selected;
    EXPECT_EQ(ShowActionMessage(state, code, c).RingBell, s.rings) << s.code << " with " << s.selected;
  }
}

TEST(ActionMessages, InvalidMeldRewritesTheCallersCodeButSpeaksTheGeneralText) {
  ActionMessageState state;
  ActionMessageContext context;
  context.SelectedCount = 1;
  int code = 14;
  ActionMessageEffects fx = ShowActionMessage(state, code, context);
  EXPECT_EQ(code, 142);
  EXPECT_EQ(state.ErrorMessage, "This card is not a dix.");
  EXPECT_EQ(state.LastActionCode, 142);
  EXPECT_EQ(fx.Speech, "In valid meld.");
  EXPECT_TRUE(fx.ShowRefusalField);
  EXPECT_FALSE(fx.ShowBox);

  context.SelectedCount = 3;
  code = 14;
  fx = ShowActionMessage(state, code, context);
  EXPECT_EQ(code, 143);
  EXPECT_EQ(state.ErrorMessage, "Meld card is already married.");

  // Without speech nothing is pending; silent codes are silent either way.
  context.SpeakToMe = false;
  code = 15;
  EXPECT_EQ(ShowActionMessage(state, code, context).Speech, "");
  context.SpeakToMe = true;
  for (int silent : {72, 171}) {
    code = silent;
    fx = ShowActionMessage(state, code, context);
    EXPECT_EQ(fx.Speech, "") << silent;
    EXPECT_FALSE(state.ErrorMessage.empty()) << silent;
  }
}

TEST(ActionMessages, RefusalBox) {
  ActionMessageContext context;
  context.DisplayErrorBox = true;
  for (int c : {1, 20}) {
    ActionMessageState state;
    int code = c;
    const ActionMessageEffects fx = ShowActionMessage(state, code, context);
    EXPECT_TRUE(fx.ShowBox);
    EXPECT_FALSE(fx.ShowRefusalField);
    EXPECT_EQ(fx.BoxText, ActionMessageText(c));
    EXPECT_EQ(fx.BoxCaption, "You Can't Do That");
    EXPECT_EQ(fx.BoxIcon, 1);
    EXPECT_EQ(fx.BoxButton1, "OK");
    EXPECT_EQ(fx.BoxButton2, c == 1 ? "" : "Assist");
    // The box takes the text: no refusal stays on show after it.
    EXPECT_TRUE(state.ErrorMessage.empty());
    EXPECT_EQ(state.LastActionCode, c);
  }
}

TEST(ActionMessages, ClearBringsThePromptBackOnlyAfterARefusal) {
  ActionMessageState state;
  ActionMessageContext context;
  int code = 0;
  ActionMessageEffects fx = ShowActionMessage(state, code, context);
  EXPECT_FALSE(fx.ClearRefusal);
  EXPECT_FALSE(fx.ShowStatusPrompt);
  EXPECT_FALSE(fx.RingBell);

  code = 8;
  ShowActionMessage(state, code, context);
  code = 0;
  fx = ShowActionMessage(state, code, context);
  EXPECT_TRUE(fx.ClearRefusal);
  EXPECT_TRUE(fx.ShowStatusPrompt);
  EXPECT_TRUE(state.ErrorMessage.empty());
  EXPECT_EQ(state.LastActionCode, 0);

  // With the Preferences dialog open the prompt is not put back.
  code = 8;
  ShowActionMessage(state, code, context);
  context.PreferencesVisible = true;
  code = 0;
  fx = ShowActionMessage(state, code, context);
  EXPECT_TRUE(fx.ClearRefusal);
  EXPECT_FALSE(fx.ShowStatusPrompt);
}

std::string Lines(int count, char fill, int lineLength) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(static_cast<size_t>(lineLength - 1), fill) + "\n";
  return text;
}

TEST(MessageBox, SplitOfLongTexts) {
  // 1500 characters in lines of 100: the last line feed at or before character 1024 is the
  // tenth, at character 1000.
  const std::string long_text = Lines(15, 'a', 100);
  MessageLabels labels = SplitMessageText(long_text);
  ASSERT_TRUE(labels.TwoLabels);
  EXPECT_EQ(labels.First, long_text.substr(0, 999));
  EXPECT_EQ(labels.Second, long_text.substr(1000));
  EXPECT_EQ(labels.Second.back(), '\n');  // the ending line feed is kept

  // A line feed exactly at character 1024 is still the cut; one at 1025 is not.
  std::string at = std::string(1023, 'b') + "\n" + std::string(200, 'c');
  labels = SplitMessageText(at);
  ASSERT_TRUE(labels.TwoLabels);
  EXPECT_EQ(labels.First.size(), 1023u);
  EXPECT_EQ(labels.Second, std::string(200, 'c'));
  std::string after = std::string(10, 'd') + "\n" + std::string(1013, 'b') + "\n" + std::string(200, 'c');
  labels = SplitMessageText(after);
  ASSERT_TRUE(labels.TwoLabels);
  EXPECT_EQ(labels.First, std::string(10, 'd'));

  // Up to 1024 characters: one label, trailing line feed and all.
  const std::string short_text = std::string(1023, 'e') + "\n";
  labels = SplitMessageText(short_text);
  EXPECT_FALSE(labels.TwoLabels);
  EXPECT_EQ(labels.First, short_text);
  // Long, but no line feed to cut at: everything in the first label.
  labels = SplitMessageText(std::string(1500, 'f'));
  EXPECT_FALSE(labels.TwoLabels);
  EXPECT_EQ(labels.First.size(), 1500u);
  EXPECT_TRUE(labels.Second.empty());
}

TEST(MessageBox, VerticalLayout) {
  EXPECT_EQ(ComputeMessageBoxVertical(40, 0, 15), (MessageBoxVertical{24, 0, 40, 88, 1300 + 64 * 15}));
  EXPECT_EQ(ComputeMessageBoxVertical(300, 200, 15), (MessageBoxVertical{5, 301, 484, 513, 1300 + 489 * 15}));
  EXPECT_EQ(MessageTextWidth(310, 420), 420);
  EXPECT_DOUBLE_EQ(MessageBoxLeft(1000, 9600, 6405), 1000 + (9600 - 6405) / 2.0);
}

}  // namespace
}  // namespace pinochle
