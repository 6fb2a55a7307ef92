// The main window's menu bar and pop-up menu, and the commands they run (the AutoPlayer's are
// in autoplayer.cpp). The menus are the shared ones of framework/ui/menu_bar.h with this
// program's own items: opening a top menu works out MenuBusy, and while the AutoPlayer or
// another command runs every guarded command only beeps.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "framework/ui/media.h"
#include "framework/ui/menu_bar.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/hint.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

using namespace framework::help_pages;

namespace {
std::string Title() { return ProgramTitle; }
}  // namespace

// ---- the menus ----

void Main::BuildMenus() {
  const framework::MenuItem<Main> separator;
  framework::BuildMainMenus(
      *this, "Toggle Rules/&Bonuses", &Main::CmdToggleRulesBonuses,
      framework::MenuExtras<Main>{
          .ViewFirst = {{"menuScoreTurns", "&Points Details", &Main::CmdPointsDetails, &Main::menuScoreTurns}, separator},
          .AssistFirst = {{"menuAnalyzePlayer", "&Analyze Hand", &Main::CmdAnalyzeHand, &Main::menuAnalyzePlayer},
                          separator,
                          {"menuReviewTricks", "Review &Tricks", &Main::CmdReviewTricks, &Main::menuReviewTricks},
                          {"menuShowMeldTypes", "Review &Player Meld Types", &Main::CmdShowMeldTypes,
                           &Main::menuShowMeldTypes},
                          {"menuShowOppMeldTypes", "Review &Opponent Meld Types", &Main::CmdShowOppMeldTypes,
                           &Main::menuShowOppMeldTypes},
                          separator},
          .PopupScores = {{"menuPopMeldDetails", "Points Details", &Main::CmdPointsDetails,
                           &Main::menuPopMeldDetails}}});
  Devices().onMusicPlayingChanged = [this](bool playing) { ShowMusicPlaying(playing); };
  autoPlayChecked_ = false;
}

void Main::RunGuardedMenuCommand(const std::function<void()>& command) {
  // A command is a body of its own: what it plays, deals or asks lets events run, and no gesture
  // may start meanwhile; it only beeps while another body runs now.
  if (MenuBusy || !RunCommandBody(command)) Beep();
}

void Main::MenuOpens(QMenu* menu) {
  const pinochle::Game& g = game();
  MenuBusy = g.AutoPlayRunning || g.CommandBusy;
  UpdateOnMenuOpen(menu, !g.PrefNoRulesPanel && (pinochle::AnyVariationActive(g) || pinochle::AnyBonusActive(g)),
                   g.SelectedCount > 0 || g.MeldsPending);
}

void Main::EnableMainMenus(bool on) { EnableTopMenus(on); }

void Main::EnableMenuItem(const std::string& name, bool on) {
  // The engine names a few items by their role; the controls keep the menus' names.
  static const std::map<std::string, std::string> roles{
      {"menuRedealGame", "menuDeal"}, {"menuSwapCards", "menuSwitch"}, {"menuRoundScores", "menuScorerounds"}};
  EnableNamedItem(*this, name, on, roles);
}

// ---- the pop-up menu ----

void Main::SetPlayPopupCaption(int card) {
  const bool show = card >= 0;
  if (show) menuDiscard->setText(QString::fromStdString("Play " + pinochle::GetCardName(card)));
  menuDiscard->setVisible(show);
  menuDiscardSeparator->setVisible(show);
}

void Main::DoPopupMenu() {
  // One pop-up at a time: a click that reaches the table while it is open opens no second one.
  if (game().CommandBusy || game().AutoPlayRunning || menuPopup->isVisible()) return;
  menuPopup->exec(QCursor::pos());
}

void Main::MenuPopupOpens() {
  MenuBusy = game().AutoPlayRunning || game().CommandBusy;
  if (!game().CommandBusy) ShowActionMessage(0);
}

void Main::MenuDiscardClick() { RunCommandBody([this] { CmdPlayPopupCard(); }); }

void Main::CmdPlayPopupCard() { pinochle::HandleHandClick(game(), pinochle::HandClickPopupPlay, 0, 0); }

// ---- Game ----

void Main::CmdQuit() { pinochle::ExitGame(game(), pinochle::Mode4); }

void Main::CmdChangePlayers() { RestartSessionForPlayer(pinochle::Mode1); }

void Main::CmdRestartRound() {
  // A restarted round replays the deck as it was dealt, the trump card back in its place.
  pinochle::CmdRestartRound(game());
}

void Main::CmdRedealGame() {
  if (!framework::AskAreYouSure(*this, "Redeal Game")) return;
  ClearScoresheetPanel();
  pinochle::StartNewGame(game());
}

void Main::CmdResetScoreboard() {
  pinochle::Game& g = game();
  if (!framework::AskAreYouSure(*this, "Reset Scoreboard")) return;
  pinochle::ResetGameRecord(g, pinochle::Mode4);
  ShowPlayerBanner();
  RedrawTurnField();
  pinochle::RefreshScoresheet(g);
}

void Main::CmdSaveScoreboard() {
  pinochle::Game& g = game();
  SavePlayerScoreboard();
  framework::TellScoreboardSaved(*this, g.PendingSpeech, g.PlayerName, Title());
}

// ---- Edit ----

void Main::CmdUndo() { pinochle::CmdUndo(game()); }

void Main::CmdSwapCards() {
  // Only hands of one size without melds can be swapped: with the opponent's lead waiting on
  // the table the player would be left a card short (and the opponent a card over) for the
  // rest of the round, and hands holding meld groups come out of the exchange corrupted.
  const pinochle::Game& g = game();
  if (g.NoRoundRunning || g.PlayerCardCount != g.OpponentCardCount || g.HandGroupStarts[1] != pinochle::NoGroup ||
      g.OpponentGroupStarts[1] != pinochle::NoGroup)
    return Beep();
  pinochle::CmdSwapCards(game());
}

void Main::CmdMusicPlaying() {
  MediaSettings& m = MediaPrefs;
  framework::AskMusicPlaying(
      *this, {m.MusicNowPlaying, m.MusicPlayMethod, m.MusicFolderHasSeveral},
      [this](int method) { PlayNextMusic(method); },
      [this, &m] {
        m.MusicOn = false;
        Options.Box[pinochle::BoxMusic] = false;
        StopMusic();
      });
}

void Main::CmdPreferences() { ShowPreferencesDialog(); }

// ---- View ----

void Main::CmdPointsDetails() { pinochle::ShowPointsDetails(game()); }

namespace {
// A scoreboard window (1 the games, 2 the rounds) under the hourglass, the busy flag held while
// it shows and given back as it was.
void ShowScoreboardHeld(Main& w, int kind) {
  pinochle::Game& g = w.game();
  w.ShowActionMessage(0);
  const bool busy = g.CommandBusy;
  g.CommandBusy = true;
  w.SetMousePointer(pinochle::PointerHourglass);
  w.ShowScoreboard(kind);
  w.SetMousePointer(pinochle::PointerDefault);
  g.CommandBusy = busy;
}
}  // namespace

void Main::CmdRoundScores() { ShowScoreboardHeld(*this, 2); }

void Main::CmdGameScores() {
  if (!game().AutoPlayRunning) ShowScoreboardHeld(*this, 1);
}

namespace {
bool OfferSaveBeforeRecords(Main& w, const std::string& window) {
  pinochle::Game& g = w.game();
  return framework::OfferSaveBeforeRecords(w, g.GameNumber != g.SavedGameCount + 1, g.PlayerName, g.PendingSpeech,
                                           Title() + " " + window, [&w] { w.SavePlayerScoreboard(); });
}
}  // namespace

void Main::CmdLeagueTable() {
  if (!OfferSaveBeforeRecords(*this, "League Table")) return;
  SetMousePointer(pinochle::PointerHourglass);
  ShowLeagueTable();
  SetMousePointer(pinochle::PointerDefault);
}

void Main::CmdHallOfFame() {
  if (!OfferSaveBeforeRecords(*this, "Hall Of Fame")) return;
  SetMousePointer(pinochle::PointerHourglass);
  ShowHallOfFame();
  SetMousePointer(pinochle::PointerDefault);
}

void Main::CmdToggleRulesBonuses() {
  game().RulesPanelShowsBonuses = !game().RulesPanelShowsBonuses;
  pinochle::DrawRulesPanel(game());
}

// ---- Assist ----

void Main::CmdAnalyzeHand() { pinochle::AnalyzePlayerHand(game()); }

void Main::CmdReviewTricks() { ReviewTricks(); }

void Main::CmdShowMeldTypes() { pinochle::ShowPlayerMeldTypes(game()); }

void Main::CmdShowOppMeldTypes() { pinochle::ShowOpponentMeldTypes(game()); }

void Main::CmdExplain() { pinochle::ShowExplainWindow(game()); }

void Main::CmdSuggest() { pinochle::CmdSuggest(game()); }

std::string Main::RecallReport(int answer) {
  pinochle::Game& g = game();
  std::string report;
  // One section: its header, then a line per suit holding cards of the matrix.
  auto section = [&](const char* header) {
    framework::AddRecallSection(
        report, header,
        framework::RecallSuitLines(
            16, pinochle::GetSuitName, [&g](int suit, int position) { return g.CardMatrix(suit, position) != 0; },
            [](int position) {
              const std::string label = pinochle::FormatRecallRow(position);
              const auto first = label.find_first_not_of(' ');
              const auto last = label.find_last_not_of(' ');
              return first == std::string::npos ? std::string() : label.substr(first, last - first + 1);
            }));
  };
  const bool recall = answer == 1 || answer == 3, deduce = answer == 2 || answer == 3;
  if (recall) {
    if (pinochle::LoadCardMatrix(g, 60, 1) > 0) section("You know that the opponent holds:");
    if (pinochle::LoadCardMatrix(g, 50, 1) > 0) section("The opponent knows you hold:");
    if (pinochle::LoadCardMatrix(g, 20, 1) > 0) section("You know that the tricks contain:");
  }
  if (deduce) {
    pinochle::LoadCardMatrix(g, 70, 1);
    pinochle::LoadCardMatrix(g, 65, 0);
    section("You have not yet seen:");
  }
  return report.empty() ? framework::EmptyRecallReport(answer) : report;
}

void Main::CmdRecall() {
  framework::RecallSeenCards(*this, Title(), [this](int answer) { return RecallReport(answer); });
}

void Main::CmdShowDistribution() {
  if (!framework::ConfirmCardDistribution(*this)) return;
  pinochle::ShowCardDistributionWindow(game());
}

// ---- Help ----

void Main::CmdHelpContents() { ShowHelp(HelpContents); }

void Main::CmdHelpSearch() { ShowHelp(HelpSearch); }

void Main::CmdHelpOnHelp() { ShowHelp(HelpOnHelp); }

void Main::CmdAbout() { ShowAbout(); }

void Main::CmdChangeSkill() {
  framework::AskSkillChange(*this, game().PrefOpponentSkill, [this] { AskOpponentSkill(); });
}

}  // namespace pinochle_ui
