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

// The values are matched by position, so their order must follow the members of
// framework::PlayerDialogState. Two neighbours of the same type swapped here would still compile.
framework::PlayerDialogState StateOf(gin::Game& g) {
  return {g.SwitchMode,  g.SelectedPlayerSlot, g.SwitchCancelled, g.AutoPlayerSkill, g.AutoPlayQuick, g.AutoPlayQuiet,
          g.NestedDialogOpen, g.NewPlayerName, g.PrefOpponentSkill, g.PlayerName,     g.PrefAutoDialog};
}

// The callbacks hold references to the table and its game, so the profile must not be used after
// the table is gone. The scoreboard folder is worked out again at each call.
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
  // The form lives on this stack frame. SwitchFormOpen points at it only while it can be running
  // and is cleared before the return, so the pointer never outlives the form.
  SwitchForm form(*this);
  form.PrepareSwitchForm();
  BoxOpened();
  SwitchFormOpen = &form;
  // When the program is quitting the modal loop is not entered, and the caller sees the same
  // result as a rejected dialog.
  const int result = IsQuitting() ? QDialog::Rejected : form.exec();
  SwitchFormOpen = nullptr;
  return result;
}

void Main::ChangePlayers(int mode) {
  gin::Game& g = game();
  // Worked out once and copied into the ListPlayers callback, so the whole change lists the same
  // folder.
  const std::string folder = gin::ScoreboardFolder(g);
  // The initial values are positional and must keep the order of the framework struct; the
  // callbacks below are set by name.
  framework::PlayerChange c{*this,          g,
                            g.PlayerName,   g.PlayerChangeInProgress,
                            g.SwitchMode,   g.SelectedPlayerSlot,
                            g.SwitchCancelled, g.PendingSpeech};
  c.AutoResume = g.AutoResume;
  c.Extension = ".grs";
  // Gives an empty string when no last player is stored.
  c.LastPlayer = [] { return platform::GetSetting(gin::ScoreboardTitle, gin::ScoreboardTitle, "LastPlayer", ""); };
  c.ListPlayers = [folder] { return gin::ListPlayerFiles(folder, gin::ScoreboardTitle); };
  c.ResetScoreboardFile = [&g](const std::string& name) { gin::ResetScoreboardFile(g, name); };
  c.ShowSwitchForm = [this] { return ShowSwitchForm(); };
  c.OpenPlayerScoreboard = [&g] { gin::OpenPlayerScoreboard(g); };
  c.ScoreboardUnsaved = [&g] { return gin::ScoreboardUnsaved(g); };
  c.SavePlayerScoreboard = [&g] { return gin::SavePlayerScoreboard(g); };
  // The intro window and the status bar go out of the way before the table is shown, so neither is
  // on view behind the choice. A table already visible is left as it is.
  c.ShowWindowForChoice = [this] {
    CloseIntroWindow();
    picStatusBar->hide();
    if (!isVisible()) show();
  };
  framework::ChangePlayers(c, mode);
}

}  // namespace table
