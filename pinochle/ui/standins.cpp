// What the options, players and records bring to the window until their own code is wired in:
// one named function each. The option defaults are the option set's own; the player is the
// factory player "Player"; records and files stay silent (nothing is read or written); the
// AutoPlayer plays at Expert.
#include "pinochle/players/options.h"
#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

namespace {
constexpr int BoxAutoStart = 13;
constexpr int StandInAutoPlayerSkill = 3;  // Expert
constexpr int IconInfo = 5;
}  // namespace

void Main::ApplyOptionDefaults() {
  const pinochle::PinochleOptions defaults;
  pinochle::ApplyOptionsToEngine(defaults, game());
  PrefAutoStart = defaults.Box[BoxAutoStart];
}

void Main::CheckPreviousExit() {}

void Main::ChangePlayers(int) {
  game().PlayerName = "Player";
  SwitchCancelled = false;
}

void Main::LoadPreferences() {
  // The default window: 640 x 480 with the standard cards.
  SetWindowSize640x480();
}

void Main::AskAutoPlayerSkill() {
  game().AutoPlayerSkill = StandInAutoPlayerSkill;
  game().AutoPlayQuick = false;
  game().AutoPlayQuiet = false;
}

void Main::AskOpponentSkill() {}

void Main::ShowLeagueTable() {}

void Main::ShowHallOfFame() {}

void Main::ShowAbout() {
  ShowMessageDialog(std::string(ProgramTitle) + "\n\nVersion " + ProgramVersion, IconInfo, "OK", "", "", "", 1,
                    std::string("About ") + ProgramTitle);
}

void Main::ShowPreferencesDialog() {}

void Main::ShowHelp(int) {}

}  // namespace pinochle_ui
