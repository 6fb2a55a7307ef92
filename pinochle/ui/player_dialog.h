// The pinochle program's player dialog: the rummy-family "SwitchForm"
// (framework/ui/player_dialog.h) over the pinochle player files ("*.psb"; a new player's file
// is "<NAME>.PSB", a removed one's "<name>.psb"), with the boxes captioned "Pinochle" and the
// form centred horizontally in the available screen width.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/player_dialog.h"
#include "pinochle/engine/game.h"
#include "pinochle/players/player_file.h"

namespace pinochle_ui {

// What the player dialog and the choice of the player keep beside the engine's state.
struct PlayerChoice {
  int SwitchMode = 0;          // 1 the player at start-up, 3 change players, 5 opponent skill
  int SelectedPlayerSlot = 0;
  bool SwitchCancelled = false;
  std::string NewPlayerName;
  bool PlayerChangeInProgress = false;
  bool AutoResume = false;     // "Resume the previous game": "LastPlayer" names the player
};

class SwitchForm : public framework::SwitchForm {
 public:
  SwitchForm(framework::TableWindow& table, pinochle::Game& game, PlayerChoice& choice,
             const pinochle::PlayerFiles& files);
};

}  // namespace pinochle_ui
