// The main window's menu bar and pop-up menu, and the commands they run (the AutoPlayer's are
// in autoplayer.cpp). The menus are the shared ones of framework/ui/menu_bar.h: opening a top
// menu works out MenuBusy, and while the AutoPlayer or another command runs every guarded
// command only beeps.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "framework/ui/menu_bar.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "platform/runtime/paths.h"
#include "table/about.h"
#include "framework/ui/help_window.h"
#include "table/main_window.h"
#include "table/preferences_dialog.h"
#include "table/media.h"
#include "table/music.h"

namespace table {

using namespace framework::help_pages;

namespace {
// The player dialog's role for the opponent's skill.
constexpr int OpponentSkillMode = 5;

std::string Title() { return ProgramTitle; }
}  // namespace

// ---- the menus ----

void Main::BuildMenus() {
  framework::BuildMainMenus(*this, "Toggle Rules/&Points", &Main::CmdToggleRulesPoints);
  media->onMusicPlayingChanged = [this](bool playing) { ShowMusicPlaying(playing); };
  autoPlayChecked_ = false;
}

void Main::RunGuardedMenuCommand(const std::function<void()>& command) {
  // The status bar and the rules panel call the same commands under guards of their own, so the
  // commands do not look at MenuBusy.
  if (MenuBusy) return Beep();
  command();
}

void Main::MenuOpens(QMenu* menu) {
  const gin::Game& g = game();
  MenuBusy = g.AutoPlayRunning || g.CommandBusy;
  UpdateOnMenuOpen(menu, !g.PrefNoRulesPanel, g.SelectedCount > 0 || g.MeldsPending);
}

void Main::EnableMainMenus(bool on) { EnableTopMenus(on); }

void Main::EnableGameMenus(bool on) {
  for (QAction* a : {menuRestartRound, menuDeal, menuAssist, menuHint, menuSwitch, menuShowDistribution, menuRecall,
                     menuClearScoreboard, menuSaveScoreboard})
    a->setEnabled(on);
}

void Main::EnableMenuItem(const std::string& name, bool on) { EnableNamedItem(*this, name, on); }

// ---- Game ----

void Main::CmdQuit() {
  gin::ExitGame(game(), gin::Mode803);
}

void Main::CmdChangePlayers() {
  RestartSessionForPlayer(gin::Mode800);
}

void Main::CmdRestartRound() {
  gin::Game& g = game();
  if (!framework::AskAreYouSure(*this, "Restart Round")) return;
  gin::SetTurnPhase(g, gin::PhaseSettingUp);
  RedrawRoundAndTurn();
  HideStock();
  g.DeckBoxVisible = false;
  g.RoundRestarted = true;
  gin::StartRound(g);
}

void Main::CmdRedealGame() {
  if (!framework::AskAreYouSure(*this, "Redeal Game")) return;
  ClearScoresheetPanel();
  gin::StartNewGame(game(), gin::Mode800);
}

void Main::CmdResetScoreboard() {
  gin::Game& g = game();
  if (!framework::AskAreYouSure(*this, "Reset Scoreboard")) return;
  gin::ResetGameRecord(g, gin::Mode803);
  ShowPlayerBanner();
  RedrawRoundAndTurn();
  gin::DrawScoresheet(g, gin::Mode800);
}

void Main::CmdSaveScoreboard() {
  gin::Game& g = game();
  // A save that could not finish has said so: it is not reported as saved.
  if (!gin::SavePlayerScoreboard(g)) return;
  framework::TellScoreboardSaved(*this, g.PendingSpeech, g.PlayerName, Title());
}

// ---- Edit ----

void Main::CmdSwapCards() {
  gin::Game& g = game();
  gin::SwapHands(g);
  g.PlayerGroupStart = gin::NoGroup;
  ClearPlayerArea(false);
  ClearOpponentArea();
  gin::SortOpponentHand(g);
  gin::SortPlayerHand(g, gin::Mode800);
  DrawOpponentHand(true);
  LayoutPlayerHand();
  DrawPlayerHand();
}

void Main::CmdMusicPlaying() {
  gin::Game& g = game();
  framework::AskMusicPlaying(
      *this, {g.MusicNowPlaying, g.MusicPlayMethod, g.MusicFolderHasSeveral},
      [this](int method) { PlayNextMusic(*this, method); },
      [this, &g] {
        g.MusicOn = false;
        StopMusic();
      });
}

void Main::CmdPreferences() {
  ShowPreferencesDialog(*this);
}

// ---- View ----

void Main::CmdRoundScores() {
  gin::Game& g = game();
  g.CommandBusy = true;
  SetMousePointer(PointerHourglass);
  ShowScoreboard(2);
  g.CommandBusy = false;
}

void Main::CmdGameScores() {
  gin::Game& g = game();
  ShowActionMessage(0);
  g.CommandBusy = true;
  SetMousePointer(PointerHourglass);
  ShowScoreboard(1);
  g.CommandBusy = false;
}

namespace {
bool OfferSaveBeforeRecords(Main& w, const std::string& window) {
  gin::Game& g = w.game();
  return framework::OfferSaveBeforeRecords(w, g.GameNumber != g.SavedGameCount + 1, g.PlayerName, g.PendingSpeech,
                                           Title() + " " + window, [&g] { gin::SavePlayerScoreboard(g); });
}
}  // namespace

void Main::CmdLeagueTable() {
  if (!OfferSaveBeforeRecords(*this, "League Table")) return;
  SetMousePointer(PointerHourglass);
  ShowLeagueTable();
}

void Main::CmdHallOfFame() {
  if (!OfferSaveBeforeRecords(*this, "Hall Of Fame")) return;
  SetMousePointer(PointerHourglass);
  ShowHallOfFame();
}

// ---- Assist ----

std::string Main::RecallReport(int answer) {
  gin::Game& g = game();
  static const char* const suitNames[] = {"Clubs", "Diamonds", "Spades", "Hearts"};
  std::string report;
  // One section: its header, then a line per suit holding cards of the grid, ranks rising.
  auto section = [&](const char* header) {
    framework::AddRecallSection(
        report, header,
        framework::RecallSuitLines(
            13, [](int suit) { return suitNames[suit - 1]; },
            [&g](int suit, int rank) { return g.CardMatrix(rank, suit) != 0; }, gin::GetRankShortName));
  };
  const bool recall = answer == 1 || answer == 3, deduce = answer == 2 || answer == 3;
  if (recall) {
    gin::LoadCardMatrix(g, gin::SourcePile, 1);
    section("You know that the discard pile contains:");
    gin::LoadCardMatrix(g, gin::SourceOpponentMarked, gin::Mode800);
    section("You know that the opponent holds:");
    gin::LoadCardMatrix(g, gin::SourcePlayerMarked, gin::Mode800);
    section("The opponent knows you hold:");
  }
  if (deduce) {
    gin::LoadCardMatrix(g, gin::SourceStock, gin::Mode800);
    gin::LoadCardMatrix(g, gin::SourceOpponentUnmarked, gin::Mode803);
    section("You have not yet seen:");
  }
  return report.empty() ? framework::EmptyRecallReport(answer) : report;
}

void Main::CmdRecall() {
  framework::RecallSeenCards(*this, Title(), [this](int answer) { return RecallReport(answer); });
}

void Main::CmdShowDistribution() {
  if (!framework::ConfirmCardDistribution(*this)) return;
  gin::RebuildCardKnowledge(game(), gin::SidePlayer);
  ShowCardDistribution();
}

// ---- Help ----

void Main::CmdHelpContents() {
  framework::ShowHelp(this, HelpFile, HelpContents);
}

void Main::CmdHelpSearch() {
  framework::ShowHelp(this, HelpFile, HelpSearch);
}

void Main::CmdHelpOnHelp() {
  framework::ShowHelp(this, HelpFile, HelpOnHelp);
}

void Main::CmdAbout() {
  ShowAbout(*this);
}

void Main::CmdChangeSkill() {
  framework::AskSkillChange(*this, game().PrefOpponentSkill, [this] { AskOpponentSkill(); });
}

// ---- the player dialog in its AutoPlayer and skill roles ----

// The dialog takes the AutoPlayer's role while the AutoPlayer's item is checked: it sets
// AutoPlayerSkill (-1 cancelled), AutoPlayQuick and AutoPlayQuiet.
void Main::AskAutoPlayerSkill() {
  gin::Game& g = game();
  g.AutoPlayerSkill = -1;
  if (ShowSwitchForm() != QDialog::Accepted) g.AutoPlayerSkill = -1;
}

void Main::AskOpponentSkill() {
  game().SwitchMode = OpponentSkillMode;
  ShowSwitchForm();
}

}  // namespace table
