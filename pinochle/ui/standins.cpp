// The help window: the rummy programs share gin's, opened on the program's own help file.
#include "pinochle/ui/main_window.h"
#include "table/help_window.h"

namespace pinochle_ui {

void Main::ShowHelp(int command) { table::ShowHelp(this, HelpFile, command); }

}  // namespace pinochle_ui
