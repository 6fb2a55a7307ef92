// The main window's menu bar and pop-up menu, and the commands they run (the AutoPlayer's are
// in autoplayer.cpp). Opening a top menu works out MenuBusy: while the AutoPlayer or another
// command runs, every guarded command only beeps. The read-me and home-page commands are not
// guarded: they open files of the program folder through the desktop's opener, never a shell.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "platform/runtime/paths.h"
#include "table/about.h"
#include "table/help_window.h"
#include "table/main_window.h"
#include "table/preferences_dialog.h"
#include "table/media.h"
#include "table/music.h"

namespace table {

namespace {
constexpr int IconQuestion = 2;
constexpr int IconWarning = 3;
constexpr int IconNotice = 4;
constexpr int IconInfo = 5;
constexpr int AnswerYes = 1;
// The player dialog's role for the opponent's skill.
constexpr int OpponentSkillMode = 5;
// Help commands of the help window: each opens the help file at the page of that number (the
// top of the file, its contents, where the file has no such page).
constexpr int HelpContents = 3;
constexpr int HelpSearch = 261;
constexpr int HelpOnHelp = 4;

std::string Title() { return ProgramTitle; }
}  // namespace

// ---- the menus ----

void Main::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto menu = [&](const char* name, const char* caption) {
    QMenu* m = bar->addMenu(QString::fromUtf8(caption));
    m->setObjectName(name);
    connect(m, &QMenu::aboutToShow, this, [this, m] { MenuOpens(m); });
    return m;
  };
  // Every item runs its command. A guarded item only beeps while MenuBusy (worked out when its
  // menu opened) says a command or the AutoPlayer runs; the status bar and the rules panel call
  // the same commands under guards of their own, so the commands do not look at MenuBusy.
  auto add = [&](QMenu* m, const char* name, const char* caption, void (Main::*command)(), bool guarded) {
    QAction* a = m->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, command, guarded] {
      if (guarded && MenuBusy) return Beep();
      (this->*command)();
    });
    return a;
  };
  auto item = [&](QMenu* m, const char* name, const char* caption, void (Main::*command)()) {
    return add(m, name, caption, command, true);
  };
  auto unguarded = [&](QMenu* m, const char* name, const char* caption, void (Main::*command)()) {
    return add(m, name, caption, command, false);
  };

  menuGame = menu("menuGame", "&Game");
  menuAutoPlay = menuGame->addAction("&AutoPlayer");
  menuAutoPlay->setObjectName("menuAutoPlay");
  menuAutoPlay->setCheckable(true);
  connect(menuAutoPlay, &QAction::triggered, this, [this] {
    // The check mark is the AutoPlayer's own state: only CmdAutoPlayer moves it.
    menuAutoPlay->setChecked(autoPlayChecked_);
    if (MenuBusy) return Beep();
    CmdAutoPlayer(false);
  });
  menuGame->addSeparator();
  menuPlayerChange = item(menuGame, "menuPlayerChange", "&Change Players...", &Main::CmdChangePlayers);
  menuGame->addSeparator();
  menuRestartRound = item(menuGame, "menuRestartRound", "&Restart Round", &Main::CmdRestartRound);
  menuDeal = item(menuGame, "menuDeal", "Re&deal Game", &Main::CmdRedealGame);
  menuGame->addSeparator();
  menuClearScoreboard = item(menuGame, "menuClearScoreboard", "Reset Score&board", &Main::CmdResetScoreboard);
  menuSaveScoreboard = item(menuGame, "menuSaveScoreboard", "&Save Scoreboard", &Main::CmdSaveScoreboard);
  menuGame->addSeparator();
  MenuQuit = item(menuGame, "MenuQuit", "E&xit", &Main::CmdQuit);

  menuEdit = menu("menuEdit", "&Edit");
  menuPlayerUndo = item(menuEdit, "menuPlayerUndo", "&Undo", &Main::CmdUndo);
  menuPlayerUndo->setEnabled(false);
  menuSwitch = item(menuEdit, "menuSwitch", "S&wap Cards", &Main::CmdSwapCards);
  menuEdit->addSeparator();
  menuMusicNowPlaying = item(menuEdit, "menuMusicNowPlaying", "&Music Playing", &Main::CmdMusicPlaying);
  menuMusicNowPlaying->setEnabled(false);
  menuEdit->addSeparator();
  menuConfigure = item(menuEdit, "menuConfigure", "&Preferences...", &Main::CmdPreferences);

  menuView = menu("menuView", "&View");
  menuScorerounds = item(menuView, "menuScorerounds", "&Round Scores", &Main::CmdRoundScores);
  MenuScoreBoard = item(menuView, "MenuScoreBoard", "&Game Scores", &Main::CmdGameScores);
  menuView->addSeparator();
  menuLeague = item(menuView, "menuLeague", "&League Table", &Main::CmdLeagueTable);
  menuHallOfFame = item(menuView, "menuHallOfFame", "&Hall Of Fame", &Main::CmdHallOfFame);
  menuView->addSeparator();
  menuRulesBonuses = item(menuView, "menuRulesBonuses", "Toggle Rules/&Points", &Main::CmdToggleRulesPoints);

  menuAssistant = menu("menuAssistant", "&Assist");
  menuAssist = item(menuAssistant, "menuAssist", "&Explain", &Main::CmdExplain);
  menuHint = item(menuAssistant, "menuHint", "&Suggest", &Main::CmdSuggest);
  menuAssistant->addSeparator();
  menuRecall = item(menuAssistant, "menuRecall", "&Recall", &Main::CmdRecall);
  menuShowDistribution = item(menuAssistant, "menuShowDistribution", "&Distribution", &Main::CmdShowDistribution);

  menuHelp = menu("menuHelp", "&Help");
  menuHelpHelp = item(menuHelp, "menuHelpHelp", "&Help On Help", &Main::CmdHelpOnHelp);
  menuHelpContents = item(menuHelp, "menuHelpContents", "Main &Contents", &Main::CmdHelpContents);
  menuHelpTopics = item(menuHelp, "menuHelpTopics", "&Search Topics", &Main::CmdHelpSearch);
  menuHelp->addSeparator();
  menuReadVelm = unguarded(menuHelp, "menuReadVelm", "ReadMe &File (Velmora Games)", &Main::CmdReadMeGeneral);
  menuReadMe = unguarded(menuHelp, "menuReadMe", "&ReadMe File (Gin Rummy)", &Main::CmdReadMeGame);
  menuHomePage = unguarded(menuHelp, "menuHomePage", "&Velmora Home Page (Internet)", &Main::CmdHomePage);
  menuHelp->addSeparator();
  MenuAbout = unguarded(menuHelp, "MenuAbout", "&About Gin Rummy", &Main::CmdAbout);

  menuPopup = new QMenu(this);
  menuPopup->setObjectName("menuPopup");
  menuDiscard = menuPopup->addAction("Discard");
  menuDiscard->setObjectName("menuDiscard");
  menuDiscardSeparator = menuPopup->addSeparator();
  menuDiscard->setVisible(false);
  menuDiscardSeparator->setVisible(false);
  connect(menuDiscard, &QAction::triggered, this, [this] { MenuDiscardClick(); });
  menuPopPreferences = item(menuPopup, "menuPopPreferences", "Preferences...", &Main::CmdPreferences);
  menuPopPlaying = item(menuPopup, "menuPopPlaying", "Music Playing", &Main::CmdMusicPlaying);
  menuPopPlaying->setVisible(false);
  menuPopup->addSeparator();
  menuPopChangePlayers = item(menuPopup, "menuPopChangePlayers", "Change Players", &Main::CmdChangePlayers);
  menuPopChangeSkill = unguarded(menuPopup, "menuPopChangeSkill", "Change Skill", &Main::CmdChangeSkill);
  menuPopup->addSeparator();
  menuPopRoundScoreboard = item(menuPopup, "menuPopRoundScoreboard", "Round Scores", &Main::CmdRoundScores);
  menuPopGameScoreboard = item(menuPopup, "menuPopGameScoreboard", "Game Scores", &Main::CmdGameScores);
  menuPopup->addSeparator();
  menuPopHelp = item(menuPopup, "menuPopHelp", "Help", &Main::CmdHelpContents);
  connect(menuPopup, &QMenu::aboutToShow, this, [this] { MenuPopupOpens(); });

  // "Music Playing" follows the music.
  media->onMusicPlayingChanged = [this](bool playing) {
    menuMusicNowPlaying->setEnabled(playing);
    menuPopPlaying->setVisible(playing);
  };
  autoPlayChecked_ = false;
}

void Main::MenuOpens(QMenu* menu) {
  const gin::Game& g = game();
  if (menu == menuView) menuRulesBonuses->setEnabled(!g.PrefNoRulesPanel);
  MenuBusy = g.AutoPlayRunning || g.CommandBusy;
  if (menu == menuEdit) menuPlayerUndo->setEnabled(g.SelectedCount > 0 || g.MeldsPending);
}

void Main::EnableMainMenus(bool on) {
  for (QMenu* m : {menuGame, menuView, menuAssistant, menuEdit, menuHelp}) m->menuAction()->setEnabled(on);
}

void Main::EnableGameMenus(bool on) {
  for (QAction* a : {menuRestartRound, menuDeal, menuAssist, menuHint, menuSwitch, menuShowDistribution, menuRecall,
                     menuClearScoreboard, menuSaveScoreboard})
    a->setEnabled(on);
}

void Main::EnableMenuItem(const std::string& name, bool on) {
  if (auto* a = findChild<QAction*>(QString::fromStdString(name))) a->setEnabled(on);
}

// ---- Game ----

void Main::CmdQuit() {
  gin::ExitGame(game(), gin::Mode803);
}

void Main::CmdChangePlayers() {
  RestartSessionForPlayer(gin::Mode800);
}

void Main::CmdRestartRound() {
  gin::Game& g = game();
  if (ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, "Restart Round") != AnswerYes) return;
  gin::SetTurnPhase(g, gin::PhaseSettingUp);
  RedrawRoundAndTurn();
  HideStock();
  g.DeckBoxVisible = false;
  g.RoundRestarted = true;
  gin::StartRound(g);
}

void Main::CmdRedealGame() {
  if (ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, "Redeal Game") != AnswerYes) return;
  ClearScoresheetPanel();
  gin::StartNewGame(game(), gin::Mode800);
}

void Main::CmdResetScoreboard() {
  gin::Game& g = game();
  if (ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, "Reset Scoreboard") != AnswerYes) return;
  gin::ResetGameRecord(g, gin::Mode803);
  ShowPlayerBanner();
  RedrawRoundAndTurn();
  gin::DrawScoresheet(g, gin::Mode800);
}

void Main::CmdSaveScoreboard() {
  gin::Game& g = game();
  // A save that could not finish has said so: it is not reported as saved.
  if (!gin::SavePlayerScoreboard(g)) return;
  g.PendingSpeech = "Scoreboard saved.";
  ShowMessageDialog("Scoreboard saved for " + g.PlayerName, IconNotice, "OK", "", "", "", 1, Title());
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
  const int method = std::clamp(g.MusicPlayMethod, 0, 3);
  const int answer = ShowMessageDialog(framework::MusicPlayingText(g.MusicNowPlaying, method), IconInfo,
                                       g.MusicFolderHasSeveral ? "Skip" : "", "Stop", "OK", "", 3,
                                       "Music Currently Playing");
  if (answer == 1 && g.MusicFolderHasSeveral) {
    PlayNextMusic(*this, method == 3 ? 3 : 2);
  } else if (answer == 2) {
    g.MusicOn = false;
    StopMusic();
  }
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
// Before the league table or the hall of fame: the games played since the last save may be
// saved first. False when the user cancelled (the window is then not opened).
bool OfferSaveBeforeRecords(Main& w, const std::string& window) {
  gin::Game& g = w.game();
  if (g.GameNumber == g.SavedGameCount + 1) return true;
  g.PendingSpeech = "Save scoreboard?";
  const int answer = w.ShowMessageDialog("Save updated scoreboard for " + g.PlayerName + " " + "first" + "?",
                                         IconQuestion, "Yes", "No", "Cancel", "", 1, Title() + " " + window);
  if (answer == AnswerYes) gin::SavePlayerScoreboard(g);
  return answer == 1 || answer == 2;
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
    std::string lines;
    for (int suit = 1; suit <= 4; ++suit) {
      std::string ranks;
      for (int rank = 1; rank <= 13; ++rank) {
        if (g.CardMatrix(rank, suit) == 0) continue;
        if (!ranks.empty()) ranks += ", ";
        ranks += gin::GetRankShortName(rank);
      }
      if (!ranks.empty()) lines += "\n" + std::string(10, ' ') + suitNames[suit - 1] + ": " + ranks;
    }
    if (lines.empty()) return;
    if (!report.empty()) report += "\n\n";
    report += header + lines;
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
  if (report.empty()) report = answer == 2 ? "Nothing unseen to deduce" : "Nothing seen to recall";
  return report;
}

void Main::CmdRecall() {
  const std::string title = Title() + " " + " Assistant";
  const int answer = ShowMessageDialog("Recall seen cards, or deduce unseen cards?", IconInfo, "Recall", "Deduce",
                                       "Both", "Cancel", 3, title);
  if (answer < 1 || answer > 3) return;
  ShowMessageDialog(RecallReport(answer), IconInfo, "OK", "", "", "", 1, title);
}

void Main::CmdShowDistribution() {
  if (ShowMessageDialog("Are You Sure?", IconWarning, "Yes", "Cancel", "", "", 2, "Display Card Distribution") !=
      AnswerYes)
    return;
  gin::RebuildCardKnowledge(game(), gin::SidePlayer);
  ShowCardDistribution();
}

// ---- Help ----

void Main::CmdHelpContents() {
  ShowHelp(this, HelpFile, HelpContents);
}

void Main::CmdHelpSearch() {
  ShowHelp(this, HelpFile, HelpSearch);
}

void Main::CmdHelpOnHelp() {
  ShowHelp(this, HelpFile, HelpOnHelp);
}

int Main::OpenDocument(const std::string& path) {
  return framework::OpenWithDesktop(path);
}

void Main::CmdReadMeGeneral() {
  OpenReadMeGeneral();
}

void Main::CmdReadMeGame() {
  OpenReadMe();
}

void Main::CmdHomePage() {
  OpenHomePage();
}

void Main::CmdAbout() {
  ShowAbout(*this);
}

void Main::CmdChangeSkill() {
  gin::Game& g = game();
  const int before = g.PrefOpponentSkill;
  SetMousePointer(PointerHourglass);
  AskOpponentSkill();
  SetMousePointer(PointerDefault);
  if (g.PrefOpponentSkill != before) ShowPlayerBanner();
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
