// The players and their files wired into the pinochle window: the player chosen at start-up
// (the one to resume, the only one, or the "Select Player" dialog) and on a change, the
// player's file opened with its game in progress and the side to start next, the games
// finished in this run kept in the temporary games file, the file saved whole on request, and
// the player dialog's skill roles. The record's rules are pinochle/players/scoreboard.h's.
#include <QDialog>

#include "framework/ui/player_dialog.h"
#include "pinochle/players/options.h"
#include "pinochle/players/scoreboard.h"
#include "pinochle/ui/intro.h"
#include "pinochle/ui/main_window.h"
#include "pinochle/ui/player_dialog.h"
#include "pinochle/ui/records_windows.h"
#include "platform/forms/events.h"
#include "platform/settings/settings_store.h"

namespace pinochle_ui {

namespace {
constexpr int OpponentSkillMode = 5;

std::string LastPlayer() {
  return platform::GetSetting(pinochle::SettingsApp, pinochle::ProgramSection, "LastPlayer", "");
}

// "Resume the previous game" is on while "LastPlayer" names someone.
bool AutoResume() { return !LastPlayer().empty(); }
}  // namespace

// ---- the table's record operations ----

void PinochleTable::SavePlayerScoreboard() { pinochle::SavePlayerScoreboard(game_, PlayerFiles); }

void PinochleTable::RecordCompletedGame(int /*gameNumber*/, int playerTotal, int opponentTotal) {
  pinochle::AppendGameToTempFile(game_, PlayerFiles, playerTotal, opponentTotal);
}

void PinochleTable::EmptyTemporaryGamesFile() { pinochle::EmptyTemporaryGamesFile(PlayerFiles); }

void PinochleTable::DeleteTemporaryGamesFile() { pinochle::DeleteTemporaryGamesFile(PlayerFiles); }

int PinochleTable::ShowSwitchForm() {
  SwitchForm form(*this, game_, Players, PlayerFiles);
  form.PrepareSwitchForm();
  SwitchFormOpen = &form;
  const int result = platform::forms::IsQuitting() ? QDialog::Rejected : form.exec();
  SwitchFormOpen = nullptr;
  return result;
}

// ---- the main window's players ----

void Main::ChangePlayers(int mode) {
  pinochle::Game& g = game();
  framework::PlayerChange c{*this,
                            g,
                            g.PlayerName,
                            Players.PlayerChangeInProgress,
                            Players.SwitchMode,
                            Players.SelectedPlayerSlot,
                            Players.SwitchCancelled,
                            g.PendingSpeech};
  c.AutoResume = AutoResume();
  c.LastPlayerIgnoresCase = true;
  c.Extension = pinochle::PlayerFileExtension;
  c.LastPlayer = [] { return LastPlayer(); };
  c.ListPlayers = [this] { return PlayerFiles.ListPlayers(); };
  c.ResetScoreboardFile = [this](const std::string& name) { pinochle::ResetScoreboardFile(PlayerFiles, name); };
  c.ShowSwitchForm = [this] { return ShowSwitchForm(); };
  c.OpenPlayerScoreboard = [this, &g] { pinochle::OpenPlayerScoreboard(g, PlayerFiles, AutoResume()); };
  c.ScoreboardUnsaved = [&g] {
    return g.GameNumber != g.SavedGameCount + 1 || g.RoundNumber != g.SavedRoundCount + 1;
  };
  c.SavePlayerScoreboard = [this, &g] { return pinochle::SavePlayerScoreboard(g, PlayerFiles); };
  c.ShowWindowForChoice = [this] {
    UnloadIntro();
    picStatusBar->hide();
    if (!isVisible()) show();
  };
  Players.SwitchCancelled = false;
  framework::ChangePlayers(c, mode);
  SwitchCancelled = Players.SwitchCancelled;
}

void Main::AskAutoPlayerSkill() {
  // The form takes the AutoPlayer's role while its menu item is checked.
  if (ShowSwitchForm() != QDialog::Accepted) game().AutoPlayerSkill = -1;
}

void Main::AskOpponentSkill() {
  Players.SwitchMode = OpponentSkillMode;
  ShowSwitchForm();
}

void Main::ShowLeagueTable() {
  pinochle::Game& g = game();
  pinochle_ui::ShowLeagueTable({*this, g, PlayerFiles, PrefScoreWinColor, PrefScoreLossColor, {}, &RecordsOpen});
}

void Main::ShowHallOfFame() {
  pinochle::Game& g = game();
  pinochle_ui::ShowHallOfFame({*this, g, PlayerFiles, PrefScoreWinColor, PrefScoreLossColor, {}, &RecordsOpen});
}

}  // namespace pinochle_ui
