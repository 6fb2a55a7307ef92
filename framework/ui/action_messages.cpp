// The action messages carried out by the base window: see action_messages.h.
#include "framework/ui/action_messages.h"

#include "framework/ui/table_window.h"

namespace framework {

void TableWindow::ShowActionMessageEffects(const ActionMessageShow& show, std::string& pendingSpeech,
                                           std::string& errorMessage, const std::function<void()>& beforeBox) {
  if (show.RingBell) RingBell();
  // Set before the box opens, because the message box speaks the pending speech itself; only the
  // path without a box calls Say. The error text is cleared once the box has been answered, but
  // kept for the status field.
  pendingSpeech = show.Speech;
  if (show.Box) {
    if (beforeBox) beforeBox();
    ShowMessageDialog(show.Text, RefusalBoxIcon, "OK", show.SecondButton, "", "", 1, RefusalBoxCaption());
    errorMessage.clear();
    return;
  }
  DrawStatusField(RefusalField);
  Say(pendingSpeech);
}

}  // namespace framework
