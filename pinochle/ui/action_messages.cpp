// The pinochle table's action messages: the engine's model (pinochle/engine/action_messages.h)
// decides what a code does, the shared base window carries it out.
#include <QApplication>
#include <QWidget>

#include "pinochle/engine/round.h"
#include "pinochle/ui/pinochle_table.h"

namespace pinochle_ui {

void PinochleTable::ShowActionMessage(int code) {
  pinochle::ActionMessageContext context;
  context.SelectedCount = game_.SelectedCount;
  context.SpeakToMe = game_.PrefSpeakToMe;
  context.DisplayErrorBox = PrefDisplayErrorBox;
  context.PreferencesVisible = PreferencesVisible();
  const pinochle::ActionMessageEffects fx = pinochle::ShowActionMessage(ActionMessages, code, context);
  if (fx.ClearRefusal) {
    if (fx.ShowStatusPrompt) {
      // The prompt of the turn comes back in the message field.
      pinochle::ShowStatus(game_, game_.LastStatusCode);
      DrawStatusField(pinochle::FieldMessage);
    }
    return;
  }
  if (!fx.ShowBox && !fx.ShowRefusalField) return;
  framework::ActionMessageShow show;
  show.RingBell = fx.RingBell;
  show.Speech = fx.Speech;
  show.Box = fx.ShowBox;
  show.Text = fx.ShowBox ? fx.BoxText : ActionMessages.ErrorMessage;
  show.SecondButton = fx.BoxButton2;
  ShowActionMessageEffects(show, game_.PendingSpeech, ActionMessages.ErrorMessage);
}

std::string PinochleTable::GetSpokenActionText(int code) const { return pinochle::GetSpokenActionText(code); }

bool PinochleTable::PreferencesVisible() const {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Config" && w->isVisible()) return true;
  return false;
}

}  // namespace pinochle_ui
