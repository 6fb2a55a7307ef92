// The menu bar and the pop-up on the real window: every menu's items in order with their
// captions and separators and what starts disabled or hidden, the guard (a guarded command only
// beeps while a body runs, and runs as a body of its own), the items the engine names by their
// role, the rules item following what the panel can show, and Recall's report.
#include <QMenuBar>
#include <regex>
#include <set>

#include "pinochle/ui/tests/main_test_support.h"

namespace {

using namespace pmaintest;

// "name|caption" for an item, "-" for a separator.
std::vector<std::string> Items(const QMenu* m) {
  std::vector<std::string> out;
  for (const QAction* a : m->actions())
    out.push_back(a->isSeparator() ? "-" : a->objectName().toStdString() + "|" + a->text().toStdString());
  return out;
}

Table Quick(std::uint64_t seed = 5) {
  return Table(seed, [](pinochle::Game& g) {
    g.PrefNoAnimation = true;
    g.PrefQuickDeal = true;
  });
}

// Opens the item's top menu as the user does (its opener works out MenuBusy) and chooses it.
void Choose(QMenu* menu, QAction* item) {
  emit menu->aboutToShow();
  item->trigger();
  Settle();
}

TEST(Menus, EveryMenuHoldsItsItemsInOrder) {
  Table t(5);
  ASSERT_TRUE(t.Load());
  TestMain& w = t.w();
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"menuGame|&Game",
       {"menuAutoPlay|&AutoPlayer", "-", "menuPlayerChange|&Change Players...", "-", "menuRestartRound|&Restart Round",
        "menuDeal|Re&deal Game", "-", "menuClearScoreboard|Reset Score&board", "menuSaveScoreboard|&Save Scoreboard",
        "-", "MenuQuit|E&xit"}},
      {"menuEdit|&Edit",
       {"menuPlayerUndo|&Undo", "menuSwitch|S&wap Cards", "-", "menuMusicNowPlaying|&Music Playing", "-",
        "menuConfigure|&Preferences..."}},
      {"menuView|&View",
       {"menuScoreTurns|&Points Details", "-", "menuScorerounds|&Round Scores", "MenuScoreBoard|&Game Scores", "-",
        "menuLeague|&League Table", "menuHallOfFame|&Hall Of Fame", "-", "menuRulesBonuses|Toggle Rules/&Bonuses"}},
      {"menuAssistant|&Assist",
       {"menuAnalyzePlayer|&Analyze Hand", "-", "menuReviewTricks|Review &Tricks",
        "menuShowMeldTypes|Review &Player Meld Types", "menuShowOppMeldTypes|Review &Opponent Meld Types", "-",
        "menuAssist|&Explain", "menuHint|&Suggest", "-", "menuRecall|&Recall", "menuShowDistribution|&Distribution"}},
      {"menuHelp|&Help",
       {"menuHelpHelp|&Help On Help", "menuHelpContents|Main &Contents", "menuHelpTopics|&Search Topics", "-",
        "menuReadVelm|ReadMe &File (Velmora Games)", "menuReadMe|&ReadMe File (Pinochle)",
        "menuHomePage|&Velmora Home Page (Internet)", "-", "MenuAbout|&About Pinochle"}},
      {"menuPopup|",
       {"menuDiscard|Discard", "-", "menuPopPreferences|Preferences...", "menuPopPlaying|Music Playing", "-",
        "menuPopChangePlayers|Change Players", "menuPopChangeSkill|Change Skill", "-",
        "menuPopMeldDetails|Points Details", "menuPopRoundScoreboard|Round Scores", "menuPopGameScoreboard|Game Scores",
        "-", "menuPopHelp|Help"}},
  };
  std::vector<std::pair<std::string, std::vector<std::string>>> found;
  std::vector<QMenu*> menus;
  for (QAction* top : w.menuBar()->actions()) menus.push_back(top->menu());
  menus.push_back(w.menuPopup);
  for (QMenu* m : menus) found.emplace_back(m->objectName().toStdString() + "|" + m->title().toStdString(), Items(m));
  EXPECT_EQ(found, expected);
  // The controls are the items of those names.
  EXPECT_EQ(w.menuScoreTurns, w.findChild<QAction*>("menuScoreTurns"));
  EXPECT_EQ(w.menuPopMeldDetails, w.findChild<QAction*>("menuPopMeldDetails"));
  EXPECT_EQ(w.menuShowOppMeldTypes, w.findChild<QAction*>("menuShowOppMeldTypes"));
  // What starts disabled, hidden or checkable.
  EXPECT_FALSE(w.menuPlayerUndo->isEnabled());
  EXPECT_FALSE(w.menuMusicNowPlaying->isEnabled());
  EXPECT_FALSE(w.menuPopPlaying->isVisible());
  EXPECT_FALSE(w.menuDiscard->isVisible());
  EXPECT_FALSE(w.menuDiscardSeparator->isVisible());
  EXPECT_TRUE(w.menuAutoPlay->isCheckable());
  EXPECT_FALSE(w.menuAutoPlay->isChecked());
}

TEST(Menus, AGuardedCommandBeepsWhileABodyRunsAndRunsAsABodyOfItsOwn) {
  Table t = Quick();
  ASSERT_TRUE(t.Load());
  TestMain& w = t.w();
  pinochle::Game& g = t.g();
  w.boxes.clear();
  // A body runs as the menu opens: every guarded item beeps and does nothing.
  const std::set<std::string> unguarded = {"menuReadVelm", "menuReadMe", "menuHomePage", "MenuAbout"};
  g.CommandBusy = true;
  for (QMenu* m : {w.menuGame, w.menuEdit, w.menuView, w.menuAssistant, w.menuHelp})
    for (QAction* a : m->actions()) {
      if (a->isSeparator() || unguarded.count(a->objectName().toStdString())) continue;
      const int beeps = w.beeps;
      Choose(m, a);
      EXPECT_EQ(w.beeps, beeps + (a->isEnabled() ? 1 : 0)) << a->objectName().toStdString();
    }
  EXPECT_TRUE(w.boxes.empty()) << w.boxes.front();
  EXPECT_FALSE(w.menuAutoPlay->isChecked());
  EXPECT_FALSE(g.AutoPlayRunning);
  // A body that starts after the menu opened refuses the command too.
  g.CommandBusy = false;
  emit w.menuAssistant->aboutToShow();
  g.CommandBusy = true;
  const int beeps = w.beeps;
  w.menuRecall->trigger();
  EXPECT_EQ(w.beeps, beeps + 1);
  EXPECT_TRUE(w.boxes.empty());
  g.CommandBusy = false;

  // Nothing runs: the command is a body of its own, the busy flag held while it asks.
  bool busyInBox = false;
  int depthInBox = 0;
  w.onBox = [&] {
    busyInBox = g.CommandBusy;
    depthInBox = w.BodyDepth();
  };
  w.answers = {4};  // Cancel
  Choose(w.menuAssistant, w.menuRecall);
  ASSERT_EQ(w.boxes.size(), 1u);
  EXPECT_EQ(w.boxes[0], "Pinochle  Assistant: Recall seen cards, or deduce unseen cards? [Recall|Deduce|Both|Cancel]");
  EXPECT_TRUE(busyInBox);
  EXPECT_EQ(depthInBox, 1);
  EXPECT_FALSE(g.CommandBusy);
  EXPECT_EQ(w.BodyDepth(), 0);
}

TEST(Menus, TheEngineNamesItemsByRoleOrByName) {
  Table t(5);
  ASSERT_TRUE(t.Load());
  TestMain& w = t.w();
  const std::pair<const char*, QAction*> cases[] = {{"menuRedealGame", w.menuDeal},
                                                    {"menuSwapCards", w.menuSwitch},
                                                    {"menuRoundScores", w.menuScorerounds},
                                                    {"menuHint", w.menuHint},
                                                    {"menuScoreTurns", w.menuScoreTurns}};
  for (const auto& [name, item] : cases) {
    for (bool on : {false, true, false}) {
      w.EnableMenuItem(name, on);
      EXPECT_EQ(item->isEnabled(), on) << name;
    }
  }
  // A name no item has changes nothing; the top menus go off and on together.
  const bool redeal = w.menuDeal->isEnabled();
  w.EnableMenuItem("menuNoSuchItem", !redeal);
  EXPECT_EQ(w.menuDeal->isEnabled(), redeal);
  w.EnableMainMenus(false);
  for (QMenu* m : {w.menuGame, w.menuEdit, w.menuView, w.menuAssistant, w.menuHelp})
    EXPECT_FALSE(m->menuAction()->isEnabled());
  w.EnableMainMenus(true);
  for (QMenu* m : {w.menuGame, w.menuEdit, w.menuView, w.menuAssistant, w.menuHelp})
    EXPECT_TRUE(m->menuAction()->isEnabled());
}

TEST(Menus, TheRulesItemOffersThePanelOnlyWhenItHasSomethingToShow) {
  struct Case {
    bool noPanel, variation, bonus, enabled;
  };
  const Case cases[] = {
      {false, false, false, false}, {false, true, false, true}, {false, false, true, true}, {true, true, true, false}};
  for (const Case& c : cases) {
    Table t(5);
    ASSERT_TRUE(t.Load());
    pinochle::Game& g = t.g();
    g.PrefNoRulesPanel = c.noPanel;
    g.PrefMustOverPlay = c.variation;
    g.PrefLastTrick = c.bonus;
    emit t.w().menuView->aboutToShow();
    EXPECT_EQ(t.w().menuRulesBonuses->isEnabled(), c.enabled)
        << c.noPanel << c.variation << c.bonus;
  }
}

TEST(Menus, RecallReportsEachSuitOnItsOwnLine) {
  Table t = Quick();
  ASSERT_TRUE(t.Load());
  TestMain& w = t.w();
  EXPECT_EQ(w.RecallReport(1), "Nothing seen to recall");
  Click(w.picStatusBar, StartButton(w));
  Settle();
  ASSERT_FALSE(t.g().NoRoundRunning);
  // After the deal the player has not seen the stock and the opponent's hand: each suit's
  // unseen cards on a line, in rank order, joined by commas.
  const std::string report = w.RecallReport(2);
  ASSERT_EQ(report.rfind("You have not yet seen:", 0), 0u) << report;
  const std::regex line("\n {10}(Clubs|Diamonds|Hearts|Spades): (7|8|9|J|Q|K|10|A)(, (7|8|9|J|Q|K|10|A))*");
  std::string rest = report.substr(std::string("You have not yet seen:").size());
  int lines = 0;
  for (std::smatch m; std::regex_search(rest, m, line) && m.position(0) == 0; rest = m.suffix()) ++lines;
  EXPECT_TRUE(rest.empty()) << report;
  EXPECT_GE(lines, 3) << report;
}

}  // namespace
