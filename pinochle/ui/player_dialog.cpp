// The pinochle player dialog; see player_dialog.h.
#include "pinochle/ui/player_dialog.h"

#include "pinochle/engine/player_moves.h"
#include "pinochle/players/options.h"
#include "platform/settings/setting_values.h"

namespace pinochle_ui {

namespace {

framework::PlayerDialogState StateOf(pinochle::Game& g, PlayerChoice& c) {
  // The values are matched by position, so their order must follow the fields of
  // PlayerDialogState; two neighbours of the same type could be swapped without a compile error.
  return {c.SwitchMode,       c.SelectedPlayerSlot, c.SwitchCancelled,   g.AutoPlayerSkill,
          g.AutoPlayQuick,    g.AutoPlayQuiet,      g.NestedDialogOpen,  c.NewPlayerName,
          g.PrefOpponentSkill, g.PlayerName,        g.PrefAutoDialog};
}

framework::PlayerDialogProfile ProfileOf(pinochle::Game& g, const pinochle::PlayerFiles& files) {
  framework::PlayerDialogProfile p;
  p.ProgramTitle = pinochle::ProgramTitle;
  p.CentreOnScreen = true;
  // The callbacks capture the player files, and the last one the game, by reference. Both must
  // therefore outlive every copy of the profile.
  p.ListPlayers = [&files] { return files.ListPlayers(); };
  p.AddPlayer = [&files](const std::string& name) { return files.AddPlayer(name); };
  p.RemovePlayer = [&files](const std::string& name) { return files.RemovePlayer(name); };
  // A player's stored settings are kept apart from the player files, so they have a callback of
  // their own beside RemovePlayer.
  p.DeletePlayerSettings = [](const std::string& name) { platform::DeletePlayerSettings(pinochle::SettingsApp, name); };
  p.ReturnCursorToPlay = [&g] { pinochle::ReturnCursorToPlay(g); };
  return p;
}

}  // namespace

// Adds no behaviour of its own: the state and profile built above adapt the shared dialog to
// pinochle. The player files must live as long as the form can call them.
SwitchForm::SwitchForm(framework::TableWindow& table, pinochle::Game& game, PlayerChoice& choice,
                       const pinochle::PlayerFiles& files)
    : framework::SwitchForm(table, game, StateOf(game, choice), ProfileOf(game, files)) {}

}  // namespace pinochle_ui
