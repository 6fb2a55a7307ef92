// The player dialog and the choice of the player; see player_dialog.h.
#include "table/player_dialog.h"

#include <QDialog>

#include "gin/layout.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "gin/scoreboard_file.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "platform/settings/settings_store.h"
#include "table/main_window.h"
#include "table/preference_store.h"

namespace table {

using platform::forms::IsQuitting;

namespace {

constexpr const char* FactoryPlayer = "Player";
constexpr int IconQuestion = 2;

framework::PlayerDialogState StateOf(gin::Game& g) {
  return {g.SwitchMode,  g.SelectedPlayerSlot, g.SwitchCancelled, g.AutoPlayerSkill, g.AutoPlayQuick, g.AutoPlayQuiet,
          g.NestedDialogOpen, g.NewPlayerName, g.PrefOpponentSkill, g.PlayerName,     g.PrefAutoDialog};
}

framework::PlayerDialogProfile ProfileOf(GinTable& table) {
  framework::PlayerDialogProfile p;
  p.ProgramTitle = gin::ScoreboardTitle;
  gin::Game& g = table.game();
  p.ListPlayers = [&g] { return gin::ListPlayerFiles(gin::ScoreboardFolder(g), gin::ScoreboardTitle); };
  p.AddPlayer = [&g](const std::string& name) {
    return gin::CreatePlayerFile(gin::ScoreboardFolder(g), name, gin::ScoreboardTitle);
  };
  p.RemovePlayer = [&g](const std::string& name) {
    return gin::RemovePlayerFile(gin::ScoreboardFolder(g), name, gin::ScoreboardTitle);
  };
  p.DeletePlayerSettings = [](const std::string& name) { DeletePlayerSettings(name); };
  p.ReturnCursorToPlay = [&table] { table.ReturnCursorToPlay(); };
  return p;
}

}  // namespace

SwitchForm::SwitchForm(GinTable& table) : framework::SwitchForm(table, table.game(), StateOf(table.game()), ProfileOf(table)) {}

// ---- choosing the player ----

int Main::ShowSwitchForm() {
  SwitchForm form(*this);
  form.PrepareSwitchForm();
  BoxOpened();
  SwitchFormOpen = &form;
  const int result = IsQuitting() ? QDialog::Rejected : form.exec();
  SwitchFormOpen = nullptr;
  return result;
}

void Main::ChangePlayers(int mode) {
  gin::Game& g = game();
  g.PlayerChangeInProgress = true;
  const std::string folder = gin::ScoreboardFolder(g);
  std::vector<std::string> roster = gin::ListPlayerFiles(folder, gin::ScoreboardTitle);
  if (roster.empty()) {
    g.PlayerName = FactoryPlayer;
    gin::ResetScoreboardFile(g, FactoryPlayer);
    roster = gin::ListPlayerFiles(folder, gin::ScoreboardTitle);
  }
  std::string chosen;
  if (mode == 1) {
    if (g.AutoResume) {
      const std::string last = platform::GetSetting(gin::ScoreboardTitle, gin::ScoreboardTitle, "LastPlayer", "");
      if (gin::IsValidPlayerName(last, gin::ScoreboardTitle))
        for (const std::string& file : roster)
          if (gin::DisplayNameOfFile(file) == last) chosen = last;
    }
    if (chosen.empty() && roster.size() == 1) chosen = gin::DisplayNameOfFile(roster.front());
    // A folder where not even the factory player's file can be made leaves nobody to select
    // in a dialog without a way out: the factory player is taken and its record says why.
    if (roster.empty()) chosen = FactoryPlayer;
  }
  if (chosen.empty()) {
    if (mode == 1) {
      CloseIntroWindow();
      picStatusBar->hide();
      if (!isVisible()) show();
    }
    g.SwitchMode = mode;
    SetMousePointer(0);
    g.SwitchCancelled = false;
    g.SelectedPlayerSlot = -1;
    const int result = ShowSwitchForm();
    roster = gin::ListPlayerFiles(folder, gin::ScoreboardTitle);
    const bool picked = result == QDialog::Accepted && g.SelectedPlayerSlot >= 0 &&
                        g.SelectedPlayerSlot < static_cast<int>(roster.size());
    if (g.SwitchCancelled || !picked) {
      // Cancelled: the current player and the record stay as they are. At start-up there is
      // no cancel; a form closed with the program keeps the factory player.
      if (mode == 1 && !IsQuitting()) {
        g.PlayerName = gin::DisplayNameOfFile(roster.empty() ? std::string(FactoryPlayer) + ".grs" : roster.front());
        g.TableEffectLoaded = g.MatEffectLoaded = false;
        gin::OpenPlayerScoreboard(g);
      }
      g.PlayerChangeInProgress = false;
      return;
    }
    SetMousePointer(PointerHourglass);
    chosen = gin::DisplayNameOfFile(roster[static_cast<std::size_t>(g.SelectedPlayerSlot)]);
    if (mode == 3 && gin::ScoreboardUnsaved(g)) {
      g.PendingSpeech = "Save scoreboard?";
      if (ShowMessageDialog("Save updated scoreboard for " + g.PlayerName + "?", IconQuestion, "Yes", "No", "", "", 1,
                            "Change Players") == 1 &&
          !gin::SavePlayerScoreboard(g)) {
        // The save said why it failed; changing now would drop the record it could not keep,
        // so the change ends as a cancelled one.
        g.SwitchCancelled = true;
        SetMousePointer(0);
        g.PlayerChangeInProgress = false;
        return;
      }
    }
  }
  g.PlayerName = chosen;
  g.TableEffectLoaded = g.MatEffectLoaded = false;
  gin::OpenPlayerScoreboard(g);
  g.PlayerChangeInProgress = false;
}

}  // namespace table
