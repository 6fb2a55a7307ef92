// The main window's menu bar and pop-up menu, and the commands they run (the AutoPlayer's are
// in autoplayer.cpp). Opening a top menu works out MenuBusy: while the AutoPlayer or another
// command runs, every guarded command only beeps. The read-me and home-page commands are not
// guarded: they open files of the program folder through the desktop's opener, never a shell.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "framework/ui/media.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/hint.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

namespace {
constexpr int IconQuestion = 2;
constexpr int IconWarning = 3;
constexpr int IconNotice = 4;
constexpr int IconInfo = 5;
constexpr int AnswerYes = 1;
// Help commands of the help window.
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
  // menu opened) says a command or the AutoPlayer runs, or while a body runs now.
  auto add = [&](QMenu* m, const char* name, const char* caption, void (Main::*command)(), bool guarded) {
    QAction* a = m->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, command, guarded] {
      if (!guarded) return (this->*command)();
      // A command is a body of its own: what it plays, deals or asks lets events run, and no
      // gesture may start meanwhile.
      if (MenuBusy || !RunCommandBody([this, command] { (this->*command)(); })) Beep();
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
  menuScoreTurns = item(menuView, "menuScoreTurns", "&Points Details", &Main::CmdPointsDetails);
  menuView->addSeparator();
  menuScorerounds = item(menuView, "menuScorerounds", "&Round Scores", &Main::CmdRoundScores);
  MenuScoreBoard = item(menuView, "MenuScoreBoard", "&Game Scores", &Main::CmdGameScores);
  menuView->addSeparator();
  menuLeague = item(menuView, "menuLeague", "&League Table", &Main::CmdLeagueTable);
  menuHallOfFame = item(menuView, "menuHallOfFame", "&Hall Of Fame", &Main::CmdHallOfFame);
  menuView->addSeparator();
  menuRulesBonuses = item(menuView, "menuRulesBonuses", "Toggle Rules/&Bonuses", &Main::CmdToggleRulesBonuses);

  menuAssistant = menu("menuAssistant", "&Assist");
  menuAnalyzePlayer = item(menuAssistant, "menuAnalyzePlayer", "&Analyze Hand", &Main::CmdAnalyzeHand);
  menuAssistant->addSeparator();
  menuReviewTricks = item(menuAssistant, "menuReviewTricks", "Review &Tricks", &Main::CmdReviewTricks);
  menuShowMeldTypes = item(menuAssistant, "menuShowMeldTypes", "Review &Player Meld Types", &Main::CmdShowMeldTypes);
  menuShowOppMeldTypes =
      item(menuAssistant, "menuShowOppMeldTypes", "Review &Opponent Meld Types", &Main::CmdShowOppMeldTypes);
  menuAssistant->addSeparator();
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
  menuReadMe = unguarded(menuHelp, "menuReadMe", "&ReadMe File (Pinochle)", &Main::CmdReadMeGame);
  menuHomePage = unguarded(menuHelp, "menuHomePage", "&Velmora Home Page (Internet)", &Main::CmdHomePage);
  menuHelp->addSeparator();
  MenuAbout = unguarded(menuHelp, "MenuAbout", "&About Pinochle", &Main::CmdAbout);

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
  menuPopMeldDetails = item(menuPopup, "menuPopMeldDetails", "Points Details", &Main::CmdPointsDetails);
  menuPopRoundScoreboard = item(menuPopup, "menuPopRoundScoreboard", "Round Scores", &Main::CmdRoundScores);
  menuPopGameScoreboard = item(menuPopup, "menuPopGameScoreboard", "Game Scores", &Main::CmdGameScores);
  menuPopup->addSeparator();
  menuPopHelp = item(menuPopup, "menuPopHelp", "Help", &Main::CmdHelpContents);
  connect(menuPopup, &QMenu::aboutToShow, this, [this] { MenuPopupOpens(); });
  // "Music Playing" follows the music.
  Devices().onMusicPlayingChanged = [this](bool playing) {
    menuMusicNowPlaying->setEnabled(playing);
    menuPopPlaying->setVisible(playing);
  };
  autoPlayChecked_ = false;
}

void Main::MenuOpens(QMenu* menu) {
  const pinochle::Game& g = game();
  if (menu == menuView)
    menuRulesBonuses->setEnabled(!g.PrefNoRulesPanel &&
                                 (pinochle::AnyVariationActive(g) || pinochle::AnyBonusActive(g)));
  MenuBusy = g.AutoPlayRunning || g.CommandBusy;
  if (menu == menuEdit) menuPlayerUndo->setEnabled(g.SelectedCount > 0 || g.MeldsPending);
}

void Main::EnableMainMenus(bool on) {
  for (QMenu* m : {menuGame, menuView, menuAssistant, menuEdit, menuHelp}) m->menuAction()->setEnabled(on);
}

void Main::EnableMenuItem(const std::string& name, bool on) {
  // The engine names a few items by their role; the controls keep the menus' names.
  static const std::map<std::string, std::string> roles{
      {"menuRedealGame", "menuDeal"}, {"menuSwapCards", "menuSwitch"}, {"menuRoundScores", "menuScorerounds"}};
  const auto role = roles.find(name);
  const std::string control = role == roles.end() ? name : role->second;
  if (auto* a = findChild<QAction*>(QString::fromStdString(control))) a->setEnabled(on);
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
  if (ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, "Redeal Game") != AnswerYes) return;
  ClearScoresheetPanel();
  pinochle::StartNewGame(game());
}

void Main::CmdResetScoreboard() {
  pinochle::Game& g = game();
  if (ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, "Reset Scoreboard") != AnswerYes) return;
  pinochle::ResetGameRecord(g, pinochle::Mode4);
  ShowPlayerBanner();
  RedrawTurnField();
  pinochle::RefreshScoresheet(g);
}

void Main::CmdSaveScoreboard() {
  pinochle::Game& g = game();
  SavePlayerScoreboard();
  g.PendingSpeech = "Scoreboard saved.";
  ShowMessageDialog("Scoreboard saved for " + g.PlayerName, IconNotice, "OK", "", "", "", 1, Title());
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
  const int method = std::clamp(m.MusicPlayMethod, 0, 3);
  const int answer = ShowMessageDialog(framework::MusicPlayingText(m.MusicNowPlaying, method), 5,
                                       m.MusicFolderHasSeveral ? "Skip" : "", "Stop", "OK", "", 3,
                                       "Music Currently Playing");
  if (answer == 1 && m.MusicFolderHasSeveral) {
    PlayNextMusic(method == 3 ? 3 : 2);
  } else if (answer == 2) {
    m.MusicOn = false;
    Options.Box[pinochle::BoxMusic] = false;
    StopMusic();
  }
}

void Main::CmdPreferences() { ShowPreferencesDialog(); }

// ---- View ----

void Main::CmdPointsDetails() { pinochle::ShowPointsDetails(game()); }

void Main::CmdRoundScores() {
  pinochle::Game& g = game();
  ShowActionMessage(0);
  const bool busy = g.CommandBusy;
  g.CommandBusy = true;
  SetMousePointer(pinochle::PointerHourglass);
  ShowScoreboard(2);
  SetMousePointer(pinochle::PointerDefault);
  g.CommandBusy = busy;
}

void Main::CmdGameScores() {
  pinochle::Game& g = game();
  if (g.AutoPlayRunning) return;
  ShowActionMessage(0);
  const bool busy = g.CommandBusy;
  g.CommandBusy = true;
  SetMousePointer(pinochle::PointerHourglass);
  ShowScoreboard(1);
  SetMousePointer(pinochle::PointerDefault);
  g.CommandBusy = busy;
}

namespace {
// Before the league table or the hall of fame: the games played since the last save may be
// saved first. False when the user cancelled (the window is then not opened).
bool OfferSaveBeforeRecords(Main& w, const std::string& window) {
  pinochle::Game& g = w.game();
  if (g.GameNumber == g.SavedGameCount + 1) return true;
  g.PendingSpeech = "Save scoreboard?";
  const int answer = w.ShowMessageDialog("Save updated scoreboard for " + g.PlayerName + " " + "first" + "?",
                                         IconQuestion, "Yes", "No", "Cancel", "", 1, Title() + " " + window);
  if (answer == AnswerYes) w.SavePlayerScoreboard();
  return answer == 1 || answer == 2;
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
    std::string lines;
    for (int suit = 1; suit <= 4; ++suit) {
      std::string ranks;
      for (int position = 1; position <= 16; ++position) {
        if (g.CardMatrix(suit, position) == 0) continue;
        if (!ranks.empty()) ranks += ", ";
        std::string label = pinochle::FormatRecallRow(position);
        const auto first = label.find_first_not_of(' ');
        const auto last = label.find_last_not_of(' ');
        ranks += first == std::string::npos ? std::string() : label.substr(first, last - first + 1);
      }
      if (!ranks.empty()) lines += "\n" + std::string(10, ' ') + pinochle::GetSuitName(suit) + ": " + ranks;
    }
    if (lines.empty()) return;
    if (!report.empty()) report += "\n\n";
    report += header + lines;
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
  pinochle::ShowCardDistributionWindow(game());
}

// ---- Help ----

void Main::CmdHelpContents() { ShowHelp(HelpContents); }

void Main::CmdHelpSearch() { ShowHelp(HelpSearch); }

void Main::CmdHelpOnHelp() { ShowHelp(HelpOnHelp); }

int Main::OpenDocument(const std::string& path) { return framework::OpenWithDesktop(path); }

void Main::CmdReadMeGeneral() { OpenReadMeGeneral(); }

void Main::CmdReadMeGame() { OpenReadMe(); }

void Main::CmdHomePage() { OpenHomePage(); }

void Main::CmdAbout() { ShowAbout(); }

void Main::CmdChangeSkill() {
  pinochle::Game& g = game();
  const int before = g.PrefOpponentSkill;
  SetMousePointer(pinochle::PointerHourglass);
  AskOpponentSkill();
  SetMousePointer(pinochle::PointerDefault);
  if (g.PrefOpponentSkill != before) ShowPlayerBanner();
}

}  // namespace pinochle_ui
