#include "pinochle/engine/action_messages.h"

#include <algorithm>

namespace pinochle {

namespace {

struct ActionEntry {
  int code;
  const char* text;
  const char* spoken;
};

// The spoken texts are spelled as the speech engine is to say them.
constexpr ActionEntry ActionTable[] = {
    {1, "Wait for your turn.", "Please wait for your turn."},
    {2, "Play a card.", "You must play a card."},
    {3, "No more cards.", "No more cards."},
    {4, "Complete meld or undo.", "Complete the unfinished meld."},
    {6, "Select meld cards first.", "Select cards first."},
    {7, "Must take a trick first.", "You cannot meld yet."},
    {71, "Cannot play more than one meld.", "You have already melded."},
    {72, "Cannot meld when stock exhausted.", ""},
    {8, "Take a card first.", "Take a card."},
    {9, "You must play a higher card.", "Play a high er card."},
    {10, "You haven't taken a card yet.", "Take a card."},
    {11, "Deselect cards before taking.", "Dee select cards first."},
    {12, "Cannot meld more than five cards.", "Too many cards."},
    {121, "Cannot meld more than eight cards.", "Too many cards."},
    {13, "You must play a trump.", "You must trump."},
    {14, "", "In valid meld."},
    {141, "These cards do not meld together.", "In valid meld."},
    {142, "This card is not a dix.", "This is not a deece."},
    {143, "Meld card is already married.", "Cannot remarry."},
    {144, "Meld card already pinochled.", "In valid meld."},
    {145, "Meld card already used in set.", "In valid meld."},
    {146, "Cannot reuse flush card.", "In valid meld."},
    {147, "Cannot reuse flush card.", "In valid meld."},
    {148, "Cannot reuse roundhouse card.", "In valid meld."},
    {149, "Cannot reuse roundhouse card.", "In valid meld."},
    {1491, "Cannot reuse roundhouse card.", "In valid meld."},
    {1492, "Cannot reuse flush card.", "In valid meld."},
    {1493, "Cannot reuse roundhouse card.", "In valid meld."},
    {15, "You must follow suit.", "You must follow suit."},
    {16, "You cannot adjust an existing meld.", "You cannot adjust a meld."},
    {17, "Nothing to undo (took a new card).", "Nothing to undo."},
    {171, "Nothing to undo (play off).", ""},
    {18, "Double-click right button to discard.", "Double-click right button to discard."},
    {19, "You must use a card from your hand.", "Select a card from your hand."},
    {20, "Insufficient points to knock.", "You cannot knock yet."},
    {21, "Cannot meld this card.", "Unmeldable card."},
    {22, "Cannot meld these cards.", "These cards cannot meld."},
};

const ActionEntry* Find(int code) {
  for (const ActionEntry& e : ActionTable)
    if (e.code == code) return &e;
  return nullptr;
}

constexpr int InvalidMeld = 14;
constexpr int WaitForTurn = 1;

}  // namespace

int ResolveActionCode(int code, int selectedCount) {
  if (code != InvalidMeld) return code;
  return selectedCount == 1 ? 142 : 143;
}

std::string ActionMessageText(int code) {
  const ActionEntry* e = Find(code);
  return e ? e->text : "";
}

std::string GetSpokenActionText(int code) {
  const ActionEntry* e = Find(code);
  return e ? e->spoken : "";
}

ActionMessageEffects ShowActionMessage(ActionMessageState& state, int& code, const ActionMessageContext& context) {
  ActionMessageEffects fx;
  if (code == 0) {
    if (!state.ErrorMessage.empty()) {
      state.ErrorMessage.clear();
      fx.ClearRefusal = true;
      fx.ShowStatusPrompt = !context.PreferencesVisible;
    }
    state.LastActionCode = 0;
    return fx;
  }
  const int shown = ResolveActionCode(code, context.SelectedCount);
  fx.RingBell = shown != state.LastActionCode;
  if (context.SpeakToMe) fx.Speech = GetSpokenActionText(code);
  code = shown;
  state.ErrorMessage = ActionMessageText(code);
  state.LastActionCode = code;
  if (context.DisplayErrorBox) {
    fx.ShowBox = true;
    fx.BoxText = state.ErrorMessage;
    fx.BoxIcon = RefusalBoxIcon;
    fx.BoxButton1 = "OK";
    fx.BoxButton2 = code == WaitForTurn ? "" : "Assist";
    fx.BoxCaption = RefusalBoxCaption;
    state.ErrorMessage.clear();
  } else {
    fx.ShowRefusalField = true;
  }
  return fx;
}

MessageLabels SplitMessageText(const std::string& text) {
  MessageLabels labels;
  if (text.size() <= MessageSplitLength) {
    labels.First = text;
    return labels;
  }
  const std::size_t cut = text.rfind('\n', MessageSplitLength - 1);
  if (cut == std::string::npos) {
    labels.First = text;
    return labels;
  }
  labels.First = text.substr(0, cut);
  labels.Second = text.substr(cut + 1);
  labels.TwoLabels = true;
  return labels;
}

MessageBoxVertical ComputeMessageBoxVertical(int firstHeight, int secondHeight, double twipsPerPixelY) {
  MessageBoxVertical v;
  if (secondHeight <= 0) {
    v.FirstLabelTop = 24;
    v.TextHeight = firstHeight;
  } else {
    v.FirstLabelTop = 5;
    v.SecondLabelTop = v.FirstLabelTop + firstHeight - 4;
    v.TextHeight = firstHeight + secondHeight - 16;
  }
  v.ButtonsTop = v.FirstLabelTop + 24 + v.TextHeight;
  v.FormHeightTwips = PinochleBoxBaseHeightTwips + (v.FirstLabelTop + v.TextHeight) * twipsPerPixelY;
  return v;
}

int MessageTextWidth(int firstWidth, int secondWidth) { return std::max(firstWidth, secondWidth); }

double MessageBoxLeft(double mainLeft, double mainWidth, double boxWidth) { return mainLeft + (mainWidth - boxWidth) / 2; }

}  // namespace pinochle
