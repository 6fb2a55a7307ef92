// The gin rummy program's player dialog "SwitchForm": the rummy-family form
// (framework/ui/player_dialog.h) over this program's state and its ".grs" player files
// (gin/scoreboard_file.h).
//
// Main::ChangePlayers (defined with this form) chooses the player at start-up or on a change
// and opens that player's scoreboard.
#pragma once

#include "framework/ui/player_dialog.h"

namespace table {

class GinTable;

using framework::SwitchRole;

class SwitchForm : public framework::SwitchForm {
 public:
  explicit SwitchForm(GinTable& table);
};

}  // namespace table
