// The pinochle explanation window ("Wizard", Assist > Explain): the shared Assist window with
// the engine's caption and two lines for the turn (the designed caption "Assist" when the phase
// has none), centred over the mat, the lines on the dialogs' colour. "Read it" (shown with
// speech on) says both lines; opening it says "These are your options."; "OK" returns the
// pointer to play unless the window was opened from another box.
#pragma once

#include <functional>

#include "framework/ui/table_window.h"
#include "pinochle/engine/game.h"
#include "pinochle/engine/table_ops.h"
#include "framework/ui/assist_window.h"

namespace pinochle_ui {

class WizardWindow : public framework::AssistWindow {
 public:
  WizardWindow(framework::TableWindow& table, pinochle::Game& game, const pinochle::WizardTexts& texts);
  // Run when the window is activated, before it speaks (the table ends a status-button hover).
  std::function<void()> onOpened;
};

}  // namespace pinochle_ui
