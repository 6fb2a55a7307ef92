// The pinochle help commands open the shared help window on the program's help file.
#include "framework/ui/help_window.h"
#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

void Main::ShowHelp(int command) { framework::ShowHelp(this, HelpFile, command); }

}  // namespace pinochle_ui
