// Bodies of the table's members whose own files are still to come: each does what the
// engine's headless table does (nothing, or the default answer). An owner deletes a body here
// when the member is defined in its own file.
#include "pinochle/ui/pinochle_table.h"

namespace pinochle_ui {

// ---- status bar (status_bar.cpp) ----
void PinochleTable::LayoutStatusBar() {}
void PinochleTable::SetStatusMessage(const std::string& text) { game_.StatusMessage = text; }
void PinochleTable::DrawStatusField(int /*id*/) {}
void PinochleTable::BlankStatusCounters() {}
void PinochleTable::RedrawTurnField() {}
void PinochleTable::RedrawStatusBar() {}

// ---- message box (message_box.cpp) ----
int PinochleTable::ShowMessageDialog(const std::string& /*text*/, int /*icon*/, const std::string& /*button1*/,
                                     const std::string& /*button2*/, const std::string& /*button3*/,
                                     const std::string& /*button4*/, int defaultButton,
                                     const std::string& /*title*/) {
  return defaultButton;
}

// ---- action messages (action_messages.cpp) ----
void PinochleTable::ShowActionMessage(int /*code*/) {}

}  // namespace pinochle_ui
