// The pinochle table's refusals and prompts apart from any window: the action-message table
// (the status-bar text and the spoken text of every code), what showing a code does (the
// bell, the speech, the refusal field or the "You Can't Do That" box, the clear that brings
// the status prompt back), and the pinochle message box's handling of long texts (two labels
// split at a line feed) and its vertical layout. The window carries the effects out.
#pragma once

#include <string>

namespace pinochle {

// Code 14 (an invalid meld) as the case at hand: 142 with exactly one card selected, else 143.
int ResolveActionCode(int code, int selectedCount);
// The status-bar text of a code; empty for a code without an entry (5, 0, unknown codes).
// Code 14 has no text of its own: resolve it first.
std::string ActionMessageText(int code);
// The spoken text of a code; empty for codes without one (72, 171, codes without an entry).
std::string GetSpokenActionText(int code);

// What the window keeps between messages.
struct ActionMessageState {
  std::string ErrorMessage;  // the refusal on show; empty when none
  int LastActionCode = 0;    // the code shown last, 0 after a clear
};

// The preferences and window state a message reads.
struct ActionMessageContext {
  int SelectedCount = 0;
  bool SpeakToMe = true;
  bool DisplayErrorBox = false;
  bool PreferencesVisible = false;
};

// What the window is to do for one ShowActionMessage call.
struct ActionMessageEffects {
  bool ClearRefusal = false;      // a refusal was showing and is cleared
  bool ShowStatusPrompt = false;  // show LastStatusCode's prompt again
  bool RingBell = false;          // the bell itself stays silent with NoBell
  std::string Speech;             // PendingSpeech
  bool ShowRefusalField = false;  // field 11, then PendingSpeech is spoken
  bool ShowBox = false;           // the box, after which ErrorMessage is emptied
  std::string BoxText;
  std::string BoxButton1;
  std::string BoxButton2;  // empty: the button is left out
  std::string BoxCaption;
  int BoxIcon = 0;
};

constexpr const char* RefusalBoxCaption = "You Can't Do That";
constexpr int RefusalBoxIcon = 1;

// ShowActionMessage(code): code 0 clears; any other code is shown. The code is the caller's
// variable: a 14 is rewritten to 142 or 143 there. The bell rings when the code shown differs
// from the one shown last (code 14 compared as what it resolves to, so a repeated invalid meld
// rings once); the speech is taken before the rewrite, so a 14 speaks "In valid meld.".
ActionMessageEffects ShowActionMessage(ActionMessageState& state, int& code, const ActionMessageContext& context);

// ---- the message box ----
constexpr int MessageSplitLength = 1024;
struct MessageLabels {
  std::string First;
  std::string Second;
  bool TwoLabels = false;
  bool operator==(const MessageLabels&) const = default;
};
// A text longer than 1024 characters is cut at the last line feed at or before character 1024:
// the part before it goes to the first label, the part after it to the second. Without a line
// feed there the whole text stays in the first label. A line feed ending the text is kept.
MessageLabels SplitMessageText(const std::string& text);

// The box's vertical layout (pixels, form height in twips) from the labels' heights
// (secondHeight 0 with one label).
struct MessageBoxVertical {
  int FirstLabelTop = 0;
  int SecondLabelTop = 0;  // only with two labels
  int TextHeight = 0;
  int ButtonsTop = 0;
  double FormHeightTwips = 0;
  bool operator==(const MessageBoxVertical&) const = default;
};
constexpr int PinochleBoxBaseHeightTwips = 1300;
MessageBoxVertical ComputeMessageBoxVertical(int firstHeight, int secondHeight, double twipsPerPixelY);
// The text width counted for the box: the wider label.
int MessageTextWidth(int firstWidth, int secondWidth);
// The box's left edge: centred over the main window (any unit, as long as all agree).
double MessageBoxLeft(double mainLeft, double mainWidth, double boxWidth);

}  // namespace pinochle
