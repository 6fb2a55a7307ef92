// What the options, players and records bring to the window until their own code is wired in:
// one named function each. The player is the factory player "Player"; records and files stay
// silent (nothing is read or written); the AutoPlayer plays at Expert.
#include "pinochle/ui/main_window.h"
#include "table/help_window.h"

namespace pinochle_ui {

namespace {
constexpr int StandInAutoPlayerSkill = 3;  // Expert
}  // namespace

void Main::ChangePlayers(int) {
  game().PlayerName = "Player";
  SwitchCancelled = false;
}

void Main::AskAutoPlayerSkill() {
  game().AutoPlayerSkill = StandInAutoPlayerSkill;
  game().AutoPlayQuick = false;
  game().AutoPlayQuiet = false;
}

void Main::AskOpponentSkill() {}

void Main::ShowLeagueTable() {}

void Main::ShowHallOfFame() {}

void Main::ShowHelp(int command) { table::ShowHelp(this, HelpFile, command); }

}  // namespace pinochle_ui
