// The menu bar and the pop-up on the real window: every item's caption and name, the guard
// while the opponent plays, Undo's enabling, Recall's report, the read-me files and the
// commands that change the round, the game or the scoreboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <set>

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/player_moves.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "framework/ui/help_window.h"
#include "table/tests/main_test_support.h"

using namespace maintest;
using gin::Game;

namespace {

// Drives the menus of a real main window from code and checks what each command leaves behind. The
// window here counts the score windows and records the documents it is asked to open, while
// message boxes take their answers from a script. MenuTable ties a game, a fixed clock and this
// window together, and Deal starts a round where a test needs one. Choose then opens a menu,
// triggers an item and lets events run, after which the tests read the boxes, the counters and the
// game's own state. A test's steps share one game, so later steps build on earlier ones.
class MenuMain : public TestMain {
 public:
  using TestMain::TestMain;
  // The opener's answer for the next files, and the files it was asked for.
  int openResult = 0;
  std::vector<std::string> opened;
  // The path is noted before the scripted result goes back, so a failing open still counts as one
  // request. Nothing is opened for real.
  int OpenDocument(const std::string& path) override {
    opened.push_back(path);
    return openResult;
  }
  // The three overrides below count instead of opening a window. Nothing resets these counts by
  // itself, so a test that checks a single command clears them first.
  int leagueTables = 0, hallsOfFame = 0, scoreboards = 0;
  void ShowLeagueTable() override { ++leagueTables; }
  void ShowHallOfFame() override { ++hallsOfFame; }
  void ShowScoreboard(int) override { ++scoreboards; }
};

// The game keeps pointers to the clock and the window, so their lifetimes matter. Members are
// destroyed in reverse order of declaration, which makes the game go before the clock it points
// to.
struct MenuTable {
  explicit MenuTable(std::uint64_t seed = 3) {
    UseDesktop();
    game.clock = &clock;
    // The seed goes in before the window exists and before any deal, so each run of a test sees
    // the same cards.
    game.rng.Seed(seed);
    game.PrefNoStartReminder = true;
    window = std::make_unique<MenuMain>(game);
    // Set before FormLoad, so that whatever the game asks of its window during loading reaches
    // this one.
    game.ops = window.get();
    // The previous run ended cleanly: no Safe Mode question.
    platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastExitOK", "True");
    window->FormLoad();
    // Boxes recorded while the form loaded are dropped, so a test counts its own from zero.
    window->boxes.clear();
  }
  // The window goes first, while the game it was built on still exists. The quitting flag lives
  // outside this object, so a quit recorded in one test would carry over into the next if it were
  // not cleared here.
  ~MenuTable() {
    window.reset();
    platform::forms::SetQuitting(false);
  }
  platform::FixedClock clock;
  Game game;
  std::unique_ptr<MenuMain> window;
  MenuMain& w() { return *window; }
  // Presses the Start button: a round is dealt and the player is to move.
  void Deal() {
    // The middle of the first button: half a button's span to the right of the row's left edge,
    // and half a button's height below the top margin of 2.
    const QPoint start{w().StatusBar.StatusButtonsLeft + w().StatusBar.ButtonSpanWidth() / 2,
                       2 + w().StatusBar.StatusButtonSize / 2};
    Click(w().picStatusBar, start);
    // Events run before the list is cleared, so boxes that the dealing brings up late are dropped
    // too.
    Settle();
    w().boxes.clear();
  }
};

// Finds the menu by the action itself, so callers need only the item's name. The pop-up is
// searched along with the bar's menus, and the result is null when no menu holds the item.
QMenu* MenuOf(table::Main& w, QAction* item) {
  for (QMenu* m : w.findChildren<QMenu*>())
    if (m->actions().contains(item)) return m;
  return nullptr;
}

// Opens the item's menu as the user does, chooses the item and lets the menu close.
void Choose(table::Main& w, const char* name) {
  // A failed ASSERT in this helper leaves only the helper; the test that called it goes on. The
  // item's name in the message tells which choice was not made.
  QAction* item = w.findChild<QAction*>(name);
  ASSERT_NE(item, nullptr) << name;
  QMenu* menu = MenuOf(w, item);
  ASSERT_NE(menu, nullptr) << name;
  if (menu == w.menuPopup) {
    // The pop-up is not put on the screen here. Emitting the signal runs the handlers that prepare
    // it, and also the test window's own handler, which counts the opening.
    emit menu->aboutToShow();
  } else {
    // Really opening the menu makes Qt send aboutToShow, where items such as Undo are enabled or
    // disabled. This has to come before the trigger, because triggering a disabled action does
    // nothing.
    menu->popup(QPoint(10, 10));
    Settle();
  }
  item->trigger();
  menu->close();
  Settle();
}

// One expected item: the object names of its menu and of itself, and its caption with the & that
// marks the access key. Names are compared exactly, so "MenuQuit" and "menuQuit" would differ.
struct Item {
  const char* menu;
  const char* name;
  const char* caption;
};
// The rows of one menu stand in the order the menu shows them, without separators. The first test
// compares this list with the real menus in both directions, so an item added to a named menu
// needs a row here. The busy test walks the same rows, so a new bar item must also beep there or
// be named as unguarded.
const Item kItems[] = {
    {"menuGame", "menuAutoPlay", "&AutoPlayer"},
    {"menuGame", "menuPlayerChange", "&Change Players..."},
    {"menuGame", "menuRestartRound", "&Restart Round"},
    {"menuGame", "menuDeal", "Re&deal Game"},
    {"menuGame", "menuClearScoreboard", "Reset Score&board"},
    {"menuGame", "menuSaveScoreboard", "&Save Scoreboard"},
    {"menuGame", "MenuQuit", "E&xit"},
    {"menuEdit", "menuPlayerUndo", "&Undo"},
    {"menuEdit", "menuSwitch", "S&wap Cards"},
    {"menuEdit", "menuMusicNowPlaying", "&Music Playing"},
    {"menuEdit", "menuConfigure", "&Preferences..."},
    {"menuView", "menuScorerounds", "&Round Scores"},
    {"menuView", "MenuScoreBoard", "&Game Scores"},
    {"menuView", "menuLeague", "&League Table"},
    {"menuView", "menuHallOfFame", "&Hall Of Fame"},
    {"menuView", "menuRulesBonuses", "Toggle Rules/&Points"},
    {"menuAssistant", "menuAssist", "&Explain"},
    {"menuAssistant", "menuHint", "&Suggest"},
    {"menuAssistant", "menuRecall", "&Recall"},
    {"menuAssistant", "menuShowDistribution", "&Distribution"},
    {"menuHelp", "menuHelpHelp", "&Help On Help"},
    {"menuHelp", "menuHelpContents", "Main &Contents"},
    {"menuHelp", "menuHelpTopics", "&Search Topics"},
    {"menuHelp", "menuReadVelm", "ReadMe &File (Velmora Games)"},
    {"menuHelp", "menuReadMe", "&ReadMe File (Gin Rummy)"},
    {"menuHelp", "menuHomePage", "&Velmora Home Page (Internet)"},
    {"menuHelp", "MenuAbout", "&About Gin Rummy"},
    {"menuPopup", "menuDiscard", "Discard"},
    {"menuPopup", "menuPopPreferences", "Preferences..."},
    {"menuPopup", "menuPopPlaying", "Music Playing"},
    {"menuPopup", "menuPopChangePlayers", "Change Players"},
    {"menuPopup", "menuPopChangeSkill", "Change Skill"},
    {"menuPopup", "menuPopRoundScoreboard", "Round Scores"},
    {"menuPopup", "menuPopGameScoreboard", "Game Scores"},
    {"menuPopup", "menuPopHelp", "Help"},
};

class Menus : public ::testing::Test {
 protected:
  void SetUp() override { UseDesktop(); }
};

TEST_F(Menus, EveryItemStandsInItsMenuInOrderWithItsCaptionAndName) {
  MenuTable t;
  table::Main& w = t.w();
  const std::vector<std::pair<const char*, const char*>> tops = {
      {"menuGame", "&Game"}, {"menuEdit", "&Edit"}, {"menuView", "&View"}, {"menuAssistant", "&Assist"},
      {"menuHelp", "&Help"}};
  const QList<QAction*> bar = w.menuBar()->actions();
  // An ASSERT, because the loop below indexes the bar by the positions of the expected list.
  ASSERT_EQ(bar.size(), static_cast<qsizetype>(tops.size()));
  for (std::size_t i = 0; i < tops.size(); ++i) {
    EXPECT_EQ(bar[static_cast<qsizetype>(i)]->menu()->objectName().toStdString(), tops[i].first);
    EXPECT_EQ(bar[static_cast<qsizetype>(i)]->text().toStdString(), tops[i].second);
  }
  // Each menu holds exactly its items of the table, in the table's order, between separators.
  std::map<std::string, std::vector<std::string>> expected, found;
  for (const Item& item : kItems) expected[item.menu].push_back(item.name);
  // Menus without an object name are passed over. A named menu that the table lacks still lands in
  // the found map and makes the comparison fail. The maps ignore the order of the menus
  // themselves, but the vectors keep the order of items inside each.
  for (QMenu* m : w.findChildren<QMenu*>())
    for (QAction* a : m->objectName().isEmpty() ? QList<QAction*>() : m->actions())
      if (!a->isSeparator()) found[m->objectName().toStdString()].push_back(a->objectName().toStdString());
  EXPECT_EQ(found, expected);
  for (const Item& item : kItems) {
    const QAction* a = w.findChild<QAction*>(item.name);
    ASSERT_NE(a, nullptr) << item.name;
    EXPECT_EQ(a->text().toStdString(), item.caption) << item.name;
  }
  // What starts disabled or hidden.
  EXPECT_FALSE(w.menuPlayerUndo->isEnabled());
  EXPECT_FALSE(w.menuMusicNowPlaying->isEnabled());
  // For an action this is its own visible setting, not whether its menu is open, so it can be read
  // while the pop-up is closed.
  EXPECT_FALSE(w.menuPopPlaying->isVisible());
  EXPECT_FALSE(w.menuDiscard->isVisible());
  EXPECT_TRUE(w.menuAutoPlay->isCheckable());
  EXPECT_FALSE(w.menuAutoPlay->isChecked());
}

TEST_F(Menus, WhileTheOpponentPlaysTheGuardedItemsOnlyBeepAndTheReadMeFilesStillOpen) {
  MenuTable t;
  MenuMain& w = t.w();
  Game& g = t.game;
  t.Deal();
  // The opponent's turn holds CommandBusy; a menu opened now finds every command busy.
  g.CommandBusy = true;
  const std::set<std::string> unguarded = {"menuReadVelm", "menuReadMe", "menuHomePage", "MenuAbout",
                                           "menuPopChangeSkill", "menuDiscard"};
  // The whole game as text, taken before the commands are tried. One comparison afterwards shows
  // that none of them changed anything it describes.
  const std::string before = gin::DescribeGame(g);
  for (const Item& item : kItems) {
    if (unguarded.count(item.name) || std::string(item.menu) == "menuPopup") continue;
    // Read afresh for each item, so the difference belongs to that item alone: from 4 beeps, an
    // enabled item must lead to 5 and a disabled one must leave 4.
    const int beeps = w.beeps;
    Choose(w, item.name);
    // A disabled item (Undo with nothing selected, Music Playing with no music) does nothing.
    const bool enabled = w.findChild<QAction*>(item.name)->isEnabled();
    // Whether the item is enabled is read after Choose, since opening the menu can change it.
    EXPECT_EQ(w.beeps, beeps + (enabled ? 1 : 0)) << item.name;
  }
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(w.boxes.empty()) << w.boxes.front();
  EXPECT_EQ(gin::DescribeGame(g), before);
  EXPECT_FALSE(w.menuAutoPlay->isChecked());
  EXPECT_EQ(w.leagueTables + w.hallsOfFame + w.scoreboards, 0);
  // The pop-up does not open at all.
  w.DoPopupMenu();
  // Choose emits the pop-up's aboutToShow, which raises this count. That is why the loop above
  // leaves the pop-up's rows out: zero here shows that DoPopupMenu gave up before opening.
  EXPECT_EQ(w.popupsShown, 0);

  // The read-me files and the home page open from the program folder, and say when they cannot.
  const int beeps = w.beeps;
  struct Case {
    const char* item;
    const char* file;
    const char* missing;
    const char* unassociated;
  };
  const Case cases[] = {
      {"menuReadVelm", "/readme.txt", "Unable to find README.TXT", "Unable to associate README.TXT"},
      {"menuReadMe", "/readgin.txt", "Unable to find READGIN.TXT", "Unable to associate READGIN.TXT"},
      {"menuHomePage", "/homepage.htm", "Unable to access Internet", "Unable to access Internet"},
  };
  for (const Case& c : cases) {
    // 0 is success and brings no box, 2 selects the "missing" text, and 31 stands in for the other
    // failures, which get the "unassociated" text. The home page has the same words for both.
    for (int result : {0, 2, 31}) {
      w.opened.clear();
      w.boxes.clear();
      w.openResult = result;
      Choose(w, c.item);
      ASSERT_EQ(w.opened.size(), 1u) << c.item;
      EXPECT_EQ(w.opened[0], platform::ProgramFolder() + c.file);
      if (result == 0) {
        EXPECT_TRUE(w.boxes.empty());
      } else {
        ASSERT_EQ(w.boxes.size(), 1u);
        EXPECT_EQ(w.boxes[0], std::string("Gin Rummy: ") + (result == 2 ? c.missing : c.unassociated) + " [OK|||]");
      }
    }
  }
  // CommandBusy was still set during all nine choices, so an unchanged count shows that these
  // items do not go through the guard.
  EXPECT_EQ(w.beeps, beeps);
  g.CommandBusy = false;
}

TEST(OpenDocument, AMissingFileIsResultTwoAndTheShippedFilesAreThere) {
  UseDesktop();
  Game g;
  // The plain window is used here, because the recording one would return its scripted result
  // without looking at the disk. The shipped files below are only looked up, not opened.
  table::Main w(g);
  g.ops = &w;
  EXPECT_EQ(w.OpenDocument(platform::ProgramFolder() + "/no-such-file.txt"), 2);
  // A folder is no document either.
  EXPECT_EQ(w.OpenDocument(platform::ProgramFolder()), 2);
  for (const char* f : {"/readme.txt", "/readgin.txt", "/homepage.htm"})
    EXPECT_TRUE(QFileInfo(QString::fromStdString(platform::ProgramFolder() + f)).isFile()) << f;
}

TEST_F(Menus, UndoIsOfferedWhenCardsAreSelectedOrMeldsWereLaid) {
  MenuTable t;
  MenuMain& w = t.w();
  Game& g = t.game;
  t.Deal();
  // Undo's state is worked out when the Edit menu is about to show. The signal is sent again after
  // each change of the game; otherwise the check would read the state left by the last opening.
  emit w.menuEdit->aboutToShow();
  EXPECT_FALSE(w.menuPlayerUndo->isEnabled());
  ASSERT_TRUE(gin::TogglePlayerCardSelection(g, 1));
  emit w.menuEdit->aboutToShow();
  EXPECT_TRUE(w.menuPlayerUndo->isEnabled());
  Choose(w, "menuPlayerUndo");
  EXPECT_EQ(g.SelectedCount, 0);
  emit w.menuEdit->aboutToShow();
  EXPECT_FALSE(w.menuPlayerUndo->isEnabled());
  // Set by hand with no card selected, which shows that pending melds are enough on their own to
  // offer Undo. No meld really exists, so Undo is not chosen here and the flag is put back.
  g.MeldsPending = true;
  emit w.menuEdit->aboutToShow();
  EXPECT_TRUE(w.menuPlayerUndo->isEnabled());
  g.MeldsPending = false;
  // Toggle Rules/Points follows the rules panel.
  g.PrefNoRulesPanel = true;
  // The preference is worded in the negative: true means there is no rules panel, so there is
  // nothing to toggle and the item is disabled.
  emit w.menuView->aboutToShow();
  EXPECT_FALSE(w.menuRulesBonuses->isEnabled());
  g.PrefNoRulesPanel = false;
  emit w.menuView->aboutToShow();
  EXPECT_TRUE(w.menuRulesBonuses->isEnabled());
}

TEST_F(Menus, RecallAsksWithFourButtonsAndReportsWhatThePlayerKnows) {
  MenuTable t;
  MenuMain& w = t.w();
  Game& g = t.game;
  t.Deal();
  const std::string title = "Gin Rummy  Assistant";
  // Cancel ends.
  w.answers = {4};
  Choose(w, "menuRecall");
  // Scripted answers count buttons from 1, so 4 is Cancel. A single box shows that no report
  // followed it.
  ASSERT_EQ(w.boxes.size(), 1u);
  EXPECT_EQ(w.boxes[0], title + ": Recall seen cards, or deduce unseen cards? [Recall|Deduce|Both|Cancel]");

  // Nothing seen, nothing unseen.
  gin::SetHand(g, gin::SidePlayer, "");
  gin::SetHand(g, gin::SideOpponent, "");
  g.DiscardCount = 0;
  g.StockNext = g.DeckCount;
  // The report takes 1 for recall, 2 for deduce and 3 for both. When both are empty, 3 gives the
  // recall sentence alone instead of joining the two.
  EXPECT_EQ(w.RecallReport(1), "Nothing seen to recall");
  EXPECT_EQ(w.RecallReport(2), "Nothing unseen to deduce");
  EXPECT_EQ(w.RecallReport(3), "Nothing seen to recall");

  // A position: the pile, a card of each hand that the other side saw taken, the stock's last
  // three cards and the opponent's unseen cards.
  gin::SetHand(g, gin::SidePlayer, "2C 9C1 KD QS");
  // A trailing 1 marks a card that the other side knows about: 9C1 appears under what the opponent
  // knows, and AH1 under what the opponent holds. KD and QS carry no mark and appear in neither
  // report, while the opponent's unmarked cards count as unseen.
  gin::SetHand(g, gin::SideOpponent, "AH1 JH 5D 10C");
  const std::vector<int> pile = gin::ParseCards("3H 8S2 AS1");
  g.DiscardCount = static_cast<int>(pile.size());
  // The pile's first card belongs at index 1, while the parsed vector starts at 0.
  for (int i = 0; i < g.DiscardCount; ++i) g.DiscardPile[i + 1] = pile[static_cast<std::size_t>(i)];
  const std::vector<int> stock = gin::ParseCards("KC 4H 2S");
  g.DeckCount = 52;
  g.StockNext = 50;
  // Deck positions 50, 51 and 52 receive KC, 4H and 2S. With StockNext at 50 and DeckCount at 52,
  // all three are still to come and so count as unseen.
  for (int i = 0; i < 3; ++i) g.Deck[50 + i] = stock[static_cast<std::size_t>(i)];
  // Cards are listed from the ace upwards within a suit, whatever their order in the pile: 8S was
  // put down before AS, yet the line reads "A, 8". Suits without a card get no line.
  const std::string recall =
      "You know that the discard pile contains:\n"
      "          Spades: A, 8\n"
      "          Hearts: 3\n\n"
      "You know that the opponent holds:\n"
      "          Hearts: A\n\n"
      "The opponent knows you hold:\n"
      "          Clubs: 9";
  // The opponent's unmarked cards and the stock are merged, so the player cannot tell which is
  // where: in Clubs the 10 comes from the hand and the K from the stock.
  const std::string deduce =
      "You have not yet seen:\n"
      "          Clubs: 10, K\n"
      "          Diamonds: 5\n"
      "          Spades: 2\n"
      "          Hearts: 4, J";
  EXPECT_EQ(w.RecallReport(1), recall);
  EXPECT_EQ(w.RecallReport(2), deduce);
  EXPECT_EQ(w.RecallReport(3), recall + "\n\n" + deduce);
  w.boxes.clear();
  // The first answer picks Deduce and the second closes the report, which is therefore the second
  // box.
  w.answers = {2, 1};
  Choose(w, "menuRecall");
  ASSERT_EQ(w.boxes.size(), 2u);
  EXPECT_EQ(w.boxes[1], title + ": " + deduce + " [OK|||]");
}

TEST_F(Menus, TheRoundTheGameAndTheScoreboardCommands) {
  MenuTable t;
  MenuMain& w = t.w();
  Game& g = t.game;
  t.Deal();
  // Both hands are kept as text before any command moves a card; the swap and the restart are
  // compared with them.
  const std::string dealt = gin::HandText(g, gin::SidePlayer);
  const std::string opponent = gin::HandText(g, gin::SideOpponent);

  // Swap Cards exchanges the hands (each sorted again).
  Choose(w, "menuSwitch");
  // Dividing by 10 drops a card's last digit, so codes 123 and 120 would both count as 12.
  // Together with the sort, this compares which cards a hand holds, not their marks or their
  // order.
  auto sorted = [](std::string text) {
    std::vector<int> cards = gin::ParseCards(text);
    for (int& c : cards) c /= 10;
    std::sort(cards.begin(), cards.end());
    return cards;
  };
  EXPECT_EQ(sorted(gin::HandText(g, gin::SidePlayer)), sorted(opponent));
  EXPECT_EQ(sorted(gin::HandText(g, gin::SideOpponent)), sorted(dealt));
  EXPECT_TRUE(Sound(g));
  // A second swap puts the dealt hands back before the restart is tried.
  Choose(w, "menuSwitch");

  // Restart Round: "No" changes nothing; "Yes" replays the same deck.
  ASSERT_TRUE(gin::TogglePlayerCardSelection(g, 2));
  // The selected card is the witness: after "No" the count must still be 1, and after "Yes" the
  // restart must have cleared it to 0.
  w.answers = {2};
  Choose(w, "menuRestartRound");
  EXPECT_EQ(w.boxes.back(), "Restart Round: Are You Sure? [Yes|No||]");
  EXPECT_EQ(g.SelectedCount, 1);
  w.answers = {1};
  Choose(w, "menuRestartRound");
  EXPECT_EQ(sorted(gin::HandText(g, gin::SidePlayer)), sorted(dealt));
  EXPECT_EQ(g.SelectedCount, 0);
  EXPECT_TRUE(Sound(g));

  // Save Scoreboard writes the player's file and says so.
  w.boxes.clear();
  Choose(w, "menuSaveScoreboard");
  ASSERT_EQ(w.boxes.size(), 1u);
  EXPECT_EQ(w.boxes[0], "Gin Rummy: Scoreboard saved for Player [OK|||]");
  EXPECT_NE(std::find(w.said.begin(), w.said.end(), "Scoreboard saved."), w.said.end());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(gin::PlayerScoreboardPath(g))).isFile());
  EXPECT_FALSE(gin::ScoreboardUnsaved(g));

  // Redeal Game starts a new game; Reset Scoreboard starts the record again.
  g.GameNumber = 3;
  // Both numbers are raised so that the scoreboard reset further down has something to undo: 3
  // must go back to 1, and 2 to 0.
  g.GamesWon = 2;
  w.boxes.clear();
  w.answers = {1};
  Choose(w, "menuDeal");
  ASSERT_FALSE(w.boxes.empty());
  // The first box is checked, not the last, so boxes that the new deal may add do not matter.
  EXPECT_EQ(w.boxes.front(), "Redeal Game: Are You Sure? [Yes|No||]");
  EXPECT_EQ(g.RoundNumber, 1);
  EXPECT_TRUE(Sound(g));
  w.answers = {1};
  Choose(w, "menuClearScoreboard");
  EXPECT_EQ(w.boxes.back(), "Reset Scoreboard: Are You Sure? [Yes|No||]");
  EXPECT_EQ(g.GameNumber, 1);
  EXPECT_EQ(g.GamesWon, 0);

  // League Table and Hall Of Fame offer to save unsaved games first; Cancel opens no window.
  g.GameNumber = g.SavedGameCount + 2;
  // GameNumber stands two above SavedGameCount, which brings up the question; one above, further
  // down, does not. With 1 game saved, 3 would ask and 2 would go straight to the window.
  struct Case {
    const char* item;
    const char* title;
    int answer;
    int opened;
  };
  // Answer 3 is Cancel and 2 is No. No opens the window without saving, so the next row still
  // finds an unsaved game and is asked again.
  for (const Case& c : {Case{"menuLeague", "Gin Rummy League Table", 3, 0}, Case{"menuLeague", "Gin Rummy League Table", 2, 1},
                        Case{"menuHallOfFame", "Gin Rummy Hall Of Fame", 3, 0},
                        Case{"menuHallOfFame", "Gin Rummy Hall Of Fame", 2, 1}}) {
    w.leagueTables = w.hallsOfFame = 0;
    w.answers = {c.answer};
    Choose(w, c.item);
    EXPECT_EQ(w.boxes.back(), std::string(c.title) + ": Save updated scoreboard for Player first? [Yes|No|Cancel|]");
    EXPECT_EQ(w.leagueTables + w.hallsOfFame, c.opened) << c.item << " answer " << c.answer;
  }
  // Saved: straight to the window.
  g.GameNumber = g.SavedGameCount + 1;
  w.boxes.clear();
  w.leagueTables = 0;
  Choose(w, "menuLeague");
  EXPECT_TRUE(w.boxes.empty());
  EXPECT_EQ(w.leagueTables, 1);
}

TEST_F(Menus, TheMusicBoxOffersSkipOnlyWithSeveralPiecesAndStopTurnsMusicOff) {
  MenuTable t;
  MenuMain& w = t.w();
  Game& g = t.game;
  // Music plays: the item is offered.
  w.menuMusicNowPlaying->setEnabled(true);
  // The box shows this path cut at its last slash, as the file "piece.mid" and the folder
  // "/music/folder". The item was enabled by hand above because no piece really plays, and a
  // disabled item would ignore the trigger.
  g.MusicNowPlaying = "/music/folder/piece.mid";
  g.MusicOn = true;
  const std::string text = "Music Currently Playing: File:     piece.mid\n\nFolder: /music/folder\n\nMode:  ";
  struct Case {
    int method;
    bool several;
    const char* mode;
    const char* buttons;
  };
  // Without several pieces the first caption is empty, but its place stays. Stop is therefore
  // button 2 and OK button 3 in every row, and the same answers fit them all.
  for (const Case& c : {Case{0, false, "Single Play", " [|Stop|OK|]"}, Case{1, false, "Repeat Play", " [|Stop|OK|]"},
                        Case{2, true, "Cycle Play", " [Skip|Stop|OK|]"}, Case{3, true, "Random Play", " [Skip|Stop|OK|]"}}) {
    g.MusicPlayMethod = c.method;
    g.MusicFolderHasSeveral = c.several;
    w.boxes.clear();
    w.answers = {3};
    Choose(w, "menuMusicNowPlaying");
    ASSERT_EQ(w.boxes.size(), 1u);
    EXPECT_EQ(w.boxes[0], text + c.mode + c.buttons);
    EXPECT_TRUE(g.MusicOn);
  }
  w.answers = {2};
  Choose(w, "menuMusicNowPlaying");
  EXPECT_FALSE(g.MusicOn);
}

// Whether the help's text holds an anchor of that name.
bool HasAnchor(const QTextDocument& doc, const QString& name) {
  // Anchor names are kept in the character format of a text fragment, so every fragment of every
  // block is looked at. The whole name has to match: "3" is not found in an anchor called "35".
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
  return false;
}

TEST_F(Menus, TheHelpCommandsOpenTheContentsTheSearchPageAndHelpOnHelp) {
  MenuTable t;
  MenuMain& w = t.w();
  struct Case {
    void (table::Main::*command)();
    int context;
    const char* heading;
  };
  // The commands are called directly, not through the menu. Each context number is checked twice:
  // as the help window's current page and as an anchor in its text.
  for (const Case& c : {Case{&table::Main::CmdHelpContents, 3, "Contents"},
                        Case{&table::Main::CmdHelpSearch, 261, "Search Topics"},
                        Case{&table::Main::CmdHelpOnHelp, 4, "Help on Help"}}) {
    (w.*c.command)();
    auto* help = w.findChild<framework::HelpWindow*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Context, c.context);
    const QTextDocument& doc = *help->Browser->document();
    EXPECT_TRUE(HasAnchor(doc, QString::number(c.context))) << c.heading << ": the page is in the file";
    EXPECT_TRUE(doc.toPlainText().contains(c.heading)) << c.heading;
    // isHidden reports a box that was hidden on purpose, whereas isVisible would also be false
    // whenever the help window itself is not showing.
    EXPECT_EQ(!help->SearchBox->isHidden(), c.context == 261) << "only the search page offers the search box";
  }
  EXPECT_EQ(w.findChildren<framework::HelpWindow*>("HelpWindow").size(), 1u) << "one help window";

  // The search finds a word, goes on to its next place, and starts again from the top.
  auto* help = w.findChild<framework::HelpWindow*>("HelpWindow");
  w.CmdHelpSearch();
  help->SearchBox->setText("knock");
  // Setting the text does not count as pressing Enter, so the signal that starts the search is
  // sent by hand.
  Q_EMIT help->SearchBox->returnPressed();
  ASSERT_TRUE(help->Browser->textCursor().hasSelection());
  EXPECT_EQ(help->Browser->textCursor().selectedText().toLower(), "knock");
  // The cursor stands at the end of the match, so a later match has a greater position. The loop
  // below keeps searching until the position is no longer beyond this one, which happens when the
  // search wraps.
  const int first = help->Browser->textCursor().position();
  EXPECT_TRUE(help->Find("knock"));
  EXPECT_GT(help->Browser->textCursor().position(), first);
  while (help->Browser->textCursor().position() > first) ASSERT_TRUE(help->Find("knock"));
  EXPECT_EQ(help->Browser->textCursor().position(), first) << "the search wraps to the top";
  // A word that occurs nowhere ends with false despite the wrapping, and so does a search for
  // blanks alone.
  EXPECT_FALSE(help->Find("xylophone"));
  EXPECT_FALSE(help->Find("  "));
}

TEST_F(Menus, ThePopUpRunsItsCommands) {
  MenuTable t;
  MenuMain& w = t.w();
  t.Deal();
  // Set before the click, because the choice is picked up, and emptied, right after the pop-up has
  // shown.
  w.popupChoice = "menuPopGameScoreboard";
  w.PlainAreaMouseUp(table::MouseRight, 0, 5, 5);
  Settle();
  EXPECT_EQ(w.popupsShown, 1);
  EXPECT_EQ(w.scoreboards, 1);
  EXPECT_FALSE(w.menuDiscard->isVisible());
  // The pop-up must leave the game free for the next command once it has closed.
  EXPECT_FALSE(t.game.CommandBusy);
}

}  // namespace
