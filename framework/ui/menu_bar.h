// The menu bar and the pop-up menu of the rummy-family main windows: the five top menus and the
// pop-up with the items both programs have, in their one order, with the places where a program
// adds items of its own; the guard of the menu commands; the enabling of the top menus and of
// an item the engine names; "Music Playing" following the music; and the command bodies that
// are alike in both programs (the "Are You Sure?" boxes, Recall's boxes, the Music Playing box,
// the skill question from the pop-up, the offer to save before the records).
//
// Opening a top menu works out MenuBusy (the program's MenuOpens): while the AutoPlayer or
// another command runs, every guarded command only beeps. The read-me and home-page items are
// not guarded: they open files of the program folder through the desktop's opener, never a
// shell. How a guarded command runs is the program's: RunGuardedMenuCommand.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace framework {

class TableOps;

// The pages of the help file the Help commands open (the top of the file, its contents, where
// the file has no such page).
namespace help_pages {
constexpr int HelpContents = 3;
constexpr int HelpSearch = 261;
constexpr int HelpOnHelp = 4;
}  // namespace help_pages

// The controls of the menus both programs have, named as the controls are (object names too).
class MainMenus {
 public:
  QMenu *menuGame = nullptr, *menuEdit = nullptr, *menuView = nullptr, *menuAssistant = nullptr,
        *menuHelp = nullptr;
  QAction *menuAutoPlay = nullptr, *menuPlayerChange = nullptr, *menuRestartRound = nullptr, *menuDeal = nullptr,
          *menuClearScoreboard = nullptr, *menuSaveScoreboard = nullptr, *MenuQuit = nullptr;
  QAction *menuPlayerUndo = nullptr, *menuSwitch = nullptr, *menuMusicNowPlaying = nullptr, *menuConfigure = nullptr;
  QAction *menuScorerounds = nullptr, *MenuScoreBoard = nullptr, *menuLeague = nullptr, *menuHallOfFame = nullptr,
          *menuRulesBonuses = nullptr;
  QAction *menuAssist = nullptr, *menuHint = nullptr, *menuRecall = nullptr, *menuShowDistribution = nullptr;
  QAction *menuHelpHelp = nullptr, *menuHelpContents = nullptr, *menuHelpTopics = nullptr, *menuReadVelm = nullptr,
          *menuReadMe = nullptr, *menuHomePage = nullptr, *MenuAbout = nullptr;
  QMenu* menuPopup = nullptr;
  QAction *menuDiscard = nullptr, *menuDiscardSeparator = nullptr;
  QAction *menuPopPreferences = nullptr, *menuPopPlaying = nullptr, *menuPopChangePlayers = nullptr,
          *menuPopChangeSkill = nullptr, *menuPopRoundScoreboard = nullptr, *menuPopGameScoreboard = nullptr,
          *menuPopHelp = nullptr;

 protected:
  // The five top menus on or off.
  void EnableTopMenus(bool on);
  // The item of the window of that object name (or of the control an alias names) on or off; a
  // name no item has changes nothing.
  static void EnableNamedItem(const QObject& window, const std::string& name, bool on,
                              const std::map<std::string, std::string>& aliases = {});
  // A top menu opens: the rules item follows whether the panel can show, Undo whether there is
  // something to undo.
  void UpdateOnMenuOpen(const QMenu* menu, bool rulesPanelAvailable, bool undoAvailable);
  // "Music Playing" follows the music.
  void ShowMusicPlaying(bool playing);
};

// An item a program adds to the shared menus: its object name, caption, command and the control
// that keeps it. A row without a name is a separator.
template <class Window>
struct MenuItem {
  const char* Name = nullptr;
  const char* Caption = "";
  void (Window::*Command)() = nullptr;
  QAction* Window::*Control = nullptr;
};

// A program's own items at the top of the View and Assist menus and above the pop-up's scores.
template <class Window>
struct MenuExtras {
  std::vector<MenuItem<Window>> ViewFirst;
  std::vector<MenuItem<Window>> AssistFirst;
  std::vector<MenuItem<Window>> PopupScores;
};

// Adds menus and items to a window: a top menu calls its opener as it opens; an item runs its
// command, through the guard unless unguarded.
class MenuBuilder {
 public:
  using Guard = std::function<void(const std::function<void()>&)>;
  MenuBuilder(QMainWindow& window, Guard guard, std::function<void(QMenu*)> opens)
      : window_(window), guard_(std::move(guard)), opens_(std::move(opens)) {}
  QMenu* Menu(const char* name, const char* caption);
  QAction* Item(QMenu* menu, const char* name, const std::string& caption, std::function<void()> command,
                bool guarded = true);

 private:
  QMainWindow& window_;
  Guard guard_;
  std::function<void(QMenu*)> opens_;
};

// Builds the menu bar and the pop-up menu of a main window, with the View menu's item for the
// rules panel and the program's own items. The window derives from MainMenus and MainBase and
// has the commands the items name, MenuOpens, MenuPopupOpens, MenuDiscardClick,
// RunGuardedMenuCommand and CmdAutoPlayer.
template <class Window>
void BuildMainMenus(Window& w, const char* rulesCaption, void (Window::*toggleRules)(),
                    const MenuExtras<Window>& extras = {}) {
  Window* p = &w;
  MenuBuilder b(
      w, [p](const std::function<void()>& command) { p->RunGuardedMenuCommand(command); },
      [p](QMenu* m) { p->MenuOpens(m); });
  auto item = [&](QMenu* m, const char* name, const std::string& caption, void (Window::*command)(),
                  bool guarded = true) { return b.Item(m, name, caption, [p, command] { (p->*command)(); }, guarded); };
  auto own = [&](QMenu* m, const std::vector<MenuItem<Window>>& items) {
    for (const MenuItem<Window>& i : items) {
      if (i.Name) p->*i.Control = item(m, i.Name, i.Caption, i.Command);
      else m->addSeparator();
    }
  };
  const std::string title = w.Profile.Title;

  w.menuGame = b.Menu("menuGame", "&Game");
  w.menuAutoPlay = b.Item(
      w.menuGame, "menuAutoPlay", "&AutoPlayer",
      [p] {
        // The check mark is the AutoPlayer's own state: only CmdAutoPlayer moves it.
        p->menuAutoPlay->setChecked(p->IsAutoPlayChecked());
        if (p->MenuBusy) return p->Beep();
        p->CmdAutoPlayer(false);
      },
      false);
  w.menuAutoPlay->setCheckable(true);
  w.menuGame->addSeparator();
  w.menuPlayerChange = item(w.menuGame, "menuPlayerChange", "&Change Players...", &Window::CmdChangePlayers);
  w.menuGame->addSeparator();
  w.menuRestartRound = item(w.menuGame, "menuRestartRound", "&Restart Round", &Window::CmdRestartRound);
  w.menuDeal = item(w.menuGame, "menuDeal", "Re&deal Game", &Window::CmdRedealGame);
  w.menuGame->addSeparator();
  w.menuClearScoreboard = item(w.menuGame, "menuClearScoreboard", "Reset Score&board", &Window::CmdResetScoreboard);
  w.menuSaveScoreboard = item(w.menuGame, "menuSaveScoreboard", "&Save Scoreboard", &Window::CmdSaveScoreboard);
  w.menuGame->addSeparator();
  w.MenuQuit = item(w.menuGame, "MenuQuit", "E&xit", &Window::CmdQuit);

  w.menuEdit = b.Menu("menuEdit", "&Edit");
  w.menuPlayerUndo = item(w.menuEdit, "menuPlayerUndo", "&Undo", &Window::CmdUndo);
  w.menuPlayerUndo->setEnabled(false);
  w.menuSwitch = item(w.menuEdit, "menuSwitch", "S&wap Cards", &Window::CmdSwapCards);
  w.menuEdit->addSeparator();
  w.menuMusicNowPlaying = item(w.menuEdit, "menuMusicNowPlaying", "&Music Playing", &Window::CmdMusicPlaying);
  w.menuMusicNowPlaying->setEnabled(false);
  w.menuEdit->addSeparator();
  w.menuConfigure = item(w.menuEdit, "menuConfigure", "&Preferences...", &Window::CmdPreferences);

  w.menuView = b.Menu("menuView", "&View");
  own(w.menuView, extras.ViewFirst);
  w.menuScorerounds = item(w.menuView, "menuScorerounds", "&Round Scores", &Window::CmdRoundScores);
  w.MenuScoreBoard = item(w.menuView, "MenuScoreBoard", "&Game Scores", &Window::CmdGameScores);
  w.menuView->addSeparator();
  w.menuLeague = item(w.menuView, "menuLeague", "&League Table", &Window::CmdLeagueTable);
  w.menuHallOfFame = item(w.menuView, "menuHallOfFame", "&Hall Of Fame", &Window::CmdHallOfFame);
  w.menuView->addSeparator();
  w.menuRulesBonuses = item(w.menuView, "menuRulesBonuses", rulesCaption, toggleRules);

  w.menuAssistant = b.Menu("menuAssistant", "&Assist");
  own(w.menuAssistant, extras.AssistFirst);
  w.menuAssist = item(w.menuAssistant, "menuAssist", "&Explain", &Window::CmdExplain);
  w.menuHint = item(w.menuAssistant, "menuHint", "&Suggest", &Window::CmdSuggest);
  w.menuAssistant->addSeparator();
  w.menuRecall = item(w.menuAssistant, "menuRecall", "&Recall", &Window::CmdRecall);
  w.menuShowDistribution = item(w.menuAssistant, "menuShowDistribution", "&Distribution", &Window::CmdShowDistribution);

  w.menuHelp = b.Menu("menuHelp", "&Help");
  w.menuHelpHelp = item(w.menuHelp, "menuHelpHelp", "&Help On Help", &Window::CmdHelpOnHelp);
  w.menuHelpContents = item(w.menuHelp, "menuHelpContents", "Main &Contents", &Window::CmdHelpContents);
  w.menuHelpTopics = item(w.menuHelp, "menuHelpTopics", "&Search Topics", &Window::CmdHelpSearch);
  w.menuHelp->addSeparator();
  w.menuReadVelm = b.Item(w.menuHelp, "menuReadVelm", "ReadMe &File (Velmora Games)", [p] { p->OpenReadMeGeneral(); },
                          false);
  w.menuReadMe = b.Item(w.menuHelp, "menuReadMe", "&ReadMe File (" + title + ")", [p] { p->OpenReadMe(); }, false);
  w.menuHomePage =
      b.Item(w.menuHelp, "menuHomePage", "&Velmora Home Page (Internet)", [p] { p->OpenHomePage(); }, false);
  w.menuHelp->addSeparator();
  w.MenuAbout = item(w.menuHelp, "MenuAbout", "&About " + title, &Window::CmdAbout, false);

  w.menuPopup = new QMenu(&w);
  w.menuPopup->setObjectName("menuPopup");
  w.menuDiscard = b.Item(w.menuPopup, "menuDiscard", "Discard", [p] { p->MenuDiscardClick(); }, false);
  w.menuDiscardSeparator = w.menuPopup->addSeparator();
  w.menuDiscard->setVisible(false);
  w.menuDiscardSeparator->setVisible(false);
  w.menuPopPreferences = item(w.menuPopup, "menuPopPreferences", "Preferences...", &Window::CmdPreferences);
  w.menuPopPlaying = item(w.menuPopup, "menuPopPlaying", "Music Playing", &Window::CmdMusicPlaying);
  w.menuPopPlaying->setVisible(false);
  w.menuPopup->addSeparator();
  w.menuPopChangePlayers = item(w.menuPopup, "menuPopChangePlayers", "Change Players", &Window::CmdChangePlayers);
  w.menuPopChangeSkill = item(w.menuPopup, "menuPopChangeSkill", "Change Skill", &Window::CmdChangeSkill, false);
  w.menuPopup->addSeparator();
  own(w.menuPopup, extras.PopupScores);
  w.menuPopRoundScoreboard = item(w.menuPopup, "menuPopRoundScoreboard", "Round Scores", &Window::CmdRoundScores);
  w.menuPopGameScoreboard = item(w.menuPopup, "menuPopGameScoreboard", "Game Scores", &Window::CmdGameScores);
  w.menuPopup->addSeparator();
  w.menuPopHelp = item(w.menuPopup, "menuPopHelp", "Help", &Window::CmdHelpContents);
  QObject::connect(w.menuPopup, &QMenu::aboutToShow, &w, [p] { p->MenuPopupOpens(); });
}

// ---- command bodies alike in both programs ----

// The "Are You Sure?" box of a command that throws away the round, the game or the records:
// true for Yes.
bool AskAreYouSure(TableOps& table, const std::string& title);
// The warning before the card distribution shows what the player has not seen: true for Yes.
bool ConfirmCardDistribution(TableOps& table);
// Tells the player the scoreboard was saved (and says so).
void TellScoreboardSaved(TableOps& table, std::string& pendingSpeech, const std::string& playerName,
                         const std::string& title);

// Recall's question (Recall, Deduce, Both or Cancel) and, unless cancelled, the report for the
// answer, both in the Assistant's boxes.
void RecallSeenCards(TableOps& table, const std::string& programTitle,
                     const std::function<std::string(int)>& report);
// The lines of a section of the Recall report: a line per suit (1 to 4) that holds cards, the
// cards in their order (1 to positions), joined by commas.
std::string RecallSuitLines(int positions, const std::function<std::string(int suit)>& suitName,
                            const std::function<bool(int suit, int position)>& held,
                            const std::function<std::string(int position)>& cardName);
// Adds a section to the report: its header, then its lines; nothing when it has no lines.
void AddRecallSection(std::string& report, const std::string& header, const std::string& lines);
// What the report says when it has no section.
std::string EmptyRecallReport(int answer);

// The "Music Playing" box: the piece playing; "Skip" (when the folder holds several pieces)
// plays the next one, "Stop" stops the music.
struct MusicNow {
  std::string NowPlaying;
  int PlayMethod = 0;
  bool FolderHasSeveral = false;
};
void AskMusicPlaying(TableOps& table, const MusicNow& music, const std::function<void(int)>& playNext,
                     const std::function<void()>& stop);

// The pop-up's "Change Skill": the question under the hourglass; the banner follows a change of
// the skill.
void AskSkillChange(TableOps& table, const int& skill, const std::function<void()>& ask);

// Before the league table or the hall of fame: the games played since the last save may be
// saved first. False when the user cancelled (the window is then not opened).
bool OfferSaveBeforeRecords(TableOps& table, bool unsaved, const std::string& playerName, std::string& pendingSpeech,
                            const std::string& title, const std::function<void()>& save);

}  // namespace framework
