// What the window still lacks until its own code is wired in: one named function each. (The
// players and the records are wired in players.cpp.)
#include "pinochle/ui/main_window.h"
#include "table/help_window.h"

namespace pinochle_ui {

void Main::ShowHelp(int command) { table::ShowHelp(this, HelpFile, command); }

}  // namespace pinochle_ui
