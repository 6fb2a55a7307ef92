// The pinochle Preferences dialog on its own, over a window that records what it is asked to
// do: Apply, OK and Cancel, the rules between the boxes as the player clicks them, the Colors
// tab's status-bar test and its Start Over and Preview, the new game after a deal option
// changed mid-round by any button, the quick-display flag, and every option applied reading
// back from the store after a restart.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "pinochle/ui/preferences_dialog.h"
#include "pinochle/ui/tests/table_test_support.h"
#include "platform/settings/settings_store.h"

namespace pinochle_ui {
namespace {

namespace fs = std::filesystem;
using pinochle::Work;

// Stands in for the main window behind the dialog. The dialog reaches `options` and `g` by
// reference, so what it applies or previews shows at once in the fields the tests read. Requests
// are only counted or listed in the order they came, with one exception: a save really goes to the
// settings store.
struct FakeWindow : PreferenceWindow {
  pinochle::PinochleOptions options;
  pinochle::Game g;
  std::vector<std::string> calls;
  std::vector<Work> work;
  std::vector<int> shownTargets;
  std::vector<std::string> said, messages;
  int newGames = 0, saves = 0;
  // The store section the saves go to. It is the player name the fixture sets, and the tests read
  // the store back under the same name.
  std::string section = "Ann";

  pinochle::PinochleOptions& Options() override { return options; }
  pinochle::Game& game() override { return g; }
  bool WaveDeviceAvailable() const override { return true; }
  bool MidiDeviceAvailable() const override { return true; }
  bool SpeechAvailable() const override { return true; }
  double ScreenColours() const override { return 65536; }
  int ScreenWidth() const override { return 1280; }
  int AvailableHeight() const override { return 984; }
  bool Maximized() const override { return false; }
  void DoWork(Work w) override { work.push_back(w); }
  // Writes through the real `pinochle::SavePreferences`, so a test can read the store itself.
  // `saves` tells a button that saved from one that only closed.
  void SavePreferences() override {
    ++saves;
    pinochle::SavePreferences(options, section, "/nowhere", "/nowhere/");
  }
  void ApplyColoursAndRedraw() override { calls.push_back("colours"); }
  void ShowTargetColour(int target) override { shownTargets.push_back(target); }
  void ShowColourTest() override { calls.push_back("colour test"); }
  void EndColourTest() override { calls.push_back("end colour test"); }
  void RelayoutStatusBar() override { calls.push_back("status bar layout"); }
  void StartNewGame() override { ++newGames; }
  void ClearActionMessage() override {}
  void RingBell() override { calls.push_back("bell"); }
  // Speech is kept only while the engine's flag is on, so a recorded line also proves when the
  // flag changed: a farewell must be said before it is cleared, a greeting after it is set.
  void Say(const std::string& text) override {
    if (g.PrefSpeakToMe) said.push_back(text);
  }
  void StopSpeech() override {}
  void ShowMessage(const std::string& text, const std::string& caption) override {
    messages.push_back(caption + ": " + text);
  }
  void ShowBusyPointer(bool) override {}
  void TestSound(const std::string&) override {}
  void TestMusic(const std::string&) override {}
  void RestartMusic() override {}
};

// Gives each test an empty settings folder named after the process, so that test programs running
// side by side do not share a store.
class PrefsDialog : public ::testing::Test {
 protected:
  PrefsDialog() : home(fs::temp_directory_path() / ("pinochle-prefs-dialog-" + std::to_string(::getpid()))) {
    fs::remove_all(home);
    fs::create_directories(home);
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    w.g.PlayerName = "Ann";
    // A music file is chosen from the start; the test of enabling music without one has to press
    // Clear first.
    w.options.Music = "/music/piece.mid";
  }
  ~PrefsDialog() override {
    // The parent goes before the folder and the variable, so whatever it owns is destroyed while
    // the store and `w` still exist.
    parent.reset();
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home);
  }
  // Returns with the dialog showing rather than waiting for it to close, so a test can press its
  // buttons. Tests also read the dialog after OK or Cancel, which needs it to outlive its closing.
  Config& Open() { return OpenPreferencesDialog(parent.get(), w); }
  // Clicks as the player would: the box toggles and its handlers run. Qt ignores a click on a
  // disabled box, so a rule that locks a box also holds here.
  void Click(Config& c, int box) { c.optnum[static_cast<std::size_t>(box)]->click(); }
  // Looks through the work asked for since the window was made; the list is not emptied between
  // two openings.
  bool Did(Work work) const { return std::find(w.work.begin(), w.work.end(), work) != w.work.end(); }

  fs::path home;
  FakeWindow w;
  // Declared after `w`, so it is also destroyed before it.
  std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
};

TEST_F(PrefsDialog, OpensForThePlayerWithFifteenTabsAndTheSpareHidden) {
  Config& c = Open();
  EXPECT_EQ(c.windowTitle().toStdString(), "Pinochle Preferences for Ann");
  ASSERT_EQ(c.SSTab1->count(), 15);
  EXPECT_EQ(c.SSTab1->tabText(14).toStdString(), "Bonuses");
  EXPECT_EQ(c.SSTab1->tabText(4).toStdString(), "Dealing");
  EXPECT_EQ(c.optColor.size(), 11u);
  EXPECT_EQ(c.optColor[8]->text().toStdString(), "Card Highlight");
  EXPECT_FALSE(c.optnum[33]->isVisible());
  EXPECT_FALSE(c.optnum[33]->isVisibleTo(&c));
  EXPECT_FALSE(c.cmdApply->isEnabled());
  // A widget on a tab counts as visible only while that tab is the current one, so the tab is
  // chosen before the note is checked.
  c.SSTab1->setCurrentIndex(4);
  EXPECT_TRUE(c.DealNote->isVisible());
  EXPECT_EQ(c.DealNote->text().toStdString(),
            "Changes to these deal options will abandon the current round and result in a new deal.");
  c.cmdCancel->click();
  EXPECT_FALSE(c.isVisible());
}

TEST_F(PrefsDialog, EveryBoxStandsOnTheTabItsOptionNames) {
  Config& c = Open();
  // Box 0 is left out because it stands below the tabs; it has its own check after the loop.
  for (int b = 1; b < pinochle::OptionBoxCount; ++b) {
    if (b == pinochle::BoxSpare) continue;
    QWidget* page = nullptr;
    // `isAncestorOf` finds the box at any depth, so one inside a group frame still leads to its
    // page. The search ends at the first page that holds it.
    for (int t = 0; t < c.SSTab1->count() && !page; ++t)
      if (c.SSTab1->widget(t)->isAncestorOf(c.optnum[static_cast<std::size_t>(b)])) page = c.SSTab1->widget(t);
    ASSERT_NE(page, nullptr) << "box " << b;
    EXPECT_EQ(c.SSTab1->tabText(c.SSTab1->indexOf(page)).toStdString(),
              pinochle::OptionBoxes()[static_cast<std::size_t>(b)].Tab)
        << "box " << b;
  }
  EXPECT_FALSE(c.SSTab1->isAncestorOf(c.optnum[0])) << "Save Preferences stands below the tabs";
  // Each tab as it shows, to look at.
  QDir().mkpath(SUITE_SHOT_DIR);
  for (int t = 0; t < c.SSTab1->count(); ++t) {
    c.SSTab1->setCurrentIndex(t);
    // Tab 4, for example, goes to prefs-tab-4.png. The result of the save is not checked, so a
    // picture that cannot be written does not fail the test.
    c.grab().save(QString("%1/prefs-tab-%2.png").arg(SUITE_SHOT_DIR).arg(t));
  }
  c.cmdCancel->click();
}

TEST_F(PrefsDialog, ApplySavesTheChangeAndOkAndCancelClose) {
  Config& c = Open();
  c.SSTab1->setCurrentIndex(5);
  Click(c, 20);  // Suppress card animation
  EXPECT_TRUE(c.cmdApply->isEnabled());
  c.cmdApply->click();
  EXPECT_TRUE(w.options.Box[20]);
  EXPECT_TRUE(w.g.PrefNoAnimation) << "the engine's copy";
  EXPECT_FALSE(c.cmdApply->isEnabled());
  EXPECT_EQ(w.saves, 1);
  // A checked box is stored as "-1". The "?" would come back if the key had not been written at
  // all.
  EXPECT_EQ(platform::GetSetting(pinochle::SettingsApp, "Ann", "NoAnimation", "?"), "-1");

  // Cancel leaves what was not applied.
  Click(c, 3);
  // The save count stays at 1: Cancel neither takes box 3 nor writes the store.
  c.cmdCancel->click();
  EXPECT_FALSE(w.options.Box[3]);
  EXPECT_EQ(w.saves, 1);

  // OK applies what changed.
  Config& again = Open();
  EXPECT_TRUE(again.optnum[20]->isChecked()) << "the dialog opens on the applied options";
  Click(again, 3);
  again.cmdOK->click();
  EXPECT_TRUE(w.options.Box[3]);
  EXPECT_TRUE(Did(Work::Redraw3DFrames));
  EXPECT_FALSE(again.isVisible());
}

TEST_F(PrefsDialog, TheRulesFollowTheClicks) {
  Config& c = Open();
  Click(c, 34);  // 64-card deck
  EXPECT_TRUE(c.optnum[24]->isEnabled());
  // Box 24 is checked while it is allowed, so that turning box 34 off has to clear it as well as
  // disable it.
  Click(c, 24);
  Click(c, 34);  // off again: no 16-card hands
  EXPECT_FALSE(c.optnum[24]->isEnabled());
  EXPECT_FALSE(c.optnum[24]->isChecked());
  Click(c, 48);
  Click(c, 49);
  EXPECT_FALSE(c.optnum[48]->isChecked()) << "the box clicked last wins";
  EXPECT_FALSE(c.optnum[10]->isEnabled());
  c.SSTab1->setCurrentIndex(10);
  EXPECT_TRUE(c.Label6->isVisible());
  Click(c, 19);  // drag display on; standard pointers are off
  Click(c, 19);
  EXPECT_TRUE(c.optnum[50]->isChecked()) << "one drag option stays on";
  c.cmdCancel->click();

  // Mid-round the scoring boxes are locked, and the frame says so.
  w.g.ScoringChangeAllowed = false;
  Config& d = Open();
  EXPECT_FALSE(d.optnum[36]->isEnabled());
  EXPECT_EQ(d.ScoringFrame->title().toStdString(), "Scoring (cannot change during round)");
  d.cmdCancel->click();
}

TEST_F(PrefsDialog, MusicCannotBeEnabledWithoutAFile) {
  // The box must start off, or the click below would turn music off and meet no refusal.
  w.options.Box[pinochle::BoxMusic] = false;
  Config& c = Open();
  c.SSTab1->setCurrentIndex(7);
  c.Command17->click();  // Clear
  Click(c, 4);
  EXPECT_FALSE(c.optnum[4]->isChecked());
  ASSERT_EQ(w.messages.size(), 1u);
  EXPECT_EQ(w.messages[0], "Cannot Enable Music: Select music file before enabling music.");
  c.cmdCancel->click();
}

TEST_F(PrefsDialog, TheColorsTabTestsTheStatusBarAndPutsItBack) {
  // The flag must start off, or finding it on with the Colors tab open would prove nothing.
  ASSERT_FALSE(w.g.PrefDisplayMeldablePoints);
  Config& c = Open();
  c.SSTab1->setCurrentIndex(1);
  EXPECT_TRUE(w.g.PrefDisplayMeldablePoints) << "the meld field shows while the tab does";
  ASSERT_FALSE(w.calls.empty());
  EXPECT_EQ(w.calls.back(), "colour test");
  c.SSTab1->setCurrentIndex(2);
  EXPECT_FALSE(w.g.PrefDisplayMeldablePoints);
  EXPECT_EQ(w.calls.back(), "end colour test");

  // Box 47 checked but not applied: leaving the tab takes it; Cancel on the tab takes the opening's.
  c.SSTab1->setCurrentIndex(11);
  Click(c, 47);
  c.SSTab1->setCurrentIndex(1);
  c.SSTab1->setCurrentIndex(0);
  EXPECT_TRUE(w.g.PrefDisplayMeldablePoints);
  c.SSTab1->setCurrentIndex(1);
  c.cmdCancel->click();
  EXPECT_FALSE(w.g.PrefDisplayMeldablePoints);
  EXPECT_EQ(w.calls.back(), "end colour test");
}

TEST_F(PrefsDialog, PreviewStartOverAndCancelRestoreTheAppliedColours) {
  const long dialog = w.options.Colours[pinochle::DialogBackColor];
  const long highlight = w.options.Colours[pinochle::CardHiliteColor];
  Config& c = Open();
  // Replaces the colour chooser with a fixed answer, so New Color opens no further dialog.
  c.model.chooseColour = [](long) { return 0x123456L; };
  c.SSTab1->setCurrentIndex(1);
  c.optColor[7]->click();  // Dialog Background
  c.Command2->click();     // New Color
  c.Preview->click();
  // Preview writes into the window's own options before anything is applied. That is why Start
  // Over and Cancel have to put the old colours back there.
  EXPECT_EQ(w.options.Colours[pinochle::DialogBackColor], 0x123456L);
  EXPECT_EQ(w.shownTargets, std::vector<int>{7}) << "only what differs is shown";
  c.Command8->click();  // Start Over
  EXPECT_EQ(w.options.Colours[pinochle::DialogBackColor], dialog) << "at once";
  EXPECT_EQ(c.model.SampleBack, dialog);
  // The list still holds the one entry from Preview, so Start Over must add exactly
  // `ColourTargets` more.
  EXPECT_EQ(w.shownTargets.size(), 1u + ColourTargets) << "every target shown again";
  EXPECT_TRUE(c.cmdApply->isEnabled());

  // The highlight is target 8: its hint offers black, and Black takes it.
  c.optColor[8]->click();
  EXPECT_EQ(c.Label2->text().toStdString(),
            "To see cards clearly, use a light color.  Select black for inverted highlighting.");
  EXPECT_TRUE(c.Command1->isVisibleTo(&c));
  c.Command1->click();
  EXPECT_EQ(c.model.WorkingColourPairs[8].Back, 0);
  c.Preview->click();
  EXPECT_EQ(w.options.Colours[pinochle::CardHiliteColor], 0);
  // Black has been previewed but not applied, so Cancel must bring back the highlight colour read
  // at the start.
  c.cmdCancel->click();
  EXPECT_EQ(w.options.Colours[pinochle::CardHiliteColor], highlight);
  EXPECT_EQ(w.calls.back(), "end colour test");
  EXPECT_NE(std::find(w.calls.begin(), w.calls.end(), "colours"), w.calls.end()) << "the window repainted";
}

TEST_F(PrefsDialog, ColourTargetsHintsAndTextTargets) {
  // Both boxes are fixed before opening, so the expected texts do not rest on the default options.
  w.options.Box[1] = true;
  w.options.Box[2] = false;
  struct Case {
    int target;
    const char* hint;
    const char* label;
    bool previewEnabled;
  };
  const Case cases[] = {
      {0, "Table color may be changed but is not displayed while Table Effect is enabled.", "", true},
      {1, "", "", true},
      {2, "", "Text Color", true},
      {6, "To see cards clearly, use a light color.", "", true},
      {10, "", "Text Color", false},
  };
  Config& c = Open();
  c.SSTab1->setCurrentIndex(1);
  // The targets are chosen in turn in one dialog, so a row also proves that the last one's texts
  // are gone: target 1 must clear the hint of target 0, and target 6 the label of target 2.
  for (const Case& k : cases) {
    c.optColor[static_cast<std::size_t>(k.target)]->click();
    EXPECT_EQ(c.Label2->text().toStdString(), k.hint) << k.target;
    EXPECT_EQ(c.Label3->text().toStdString(), k.label) << k.target;
    EXPECT_EQ(c.Preview->isEnabled(), k.previewEnabled) << k.target;
  }
  c.cmdCancel->click();
}

TEST_F(PrefsDialog, ADealOptionChangedMidRoundStartsANewGameByAnyButton) {
  struct Case {
    const char* how;
    bool roundRunning;
    int games;
  };
  // The third case has no round running: the option is still taken, but no new game is asked for.
  for (const Case& k : {Case{"OK", true, 1}, Case{"Apply then Cancel", true, 1}, Case{"OK", false, 0}}) {
    // A new window for each case starts the count at 0 and the deck option at its default, so one
    // click on box 34 turns it on every time.
    FakeWindow fresh;
    fresh.g.NoRoundRunning = !k.roundRunning;
    QWidget owner;
    Config& c = OpenPreferencesDialog(&owner, fresh);
    c.SSTab1->setCurrentIndex(4);
    c.optnum[34]->click();
    if (std::string(k.how) == "OK") {
      c.cmdOK->click();
    } else {
      c.cmdApply->click();
      // Apply takes the option at once, but the new game waits until the dialog closes, even when
      // it closes by Cancel.
      EXPECT_EQ(fresh.newGames, 0) << "not while the dialog shows";
      c.cmdCancel->click();
    }
    EXPECT_EQ(fresh.newGames, k.games) << k.how << " " << k.roundRunning;
    EXPECT_TRUE(fresh.g.PrefStock64);
    // The next opening starts afresh.
    Config& again = OpenPreferencesDialog(&owner, fresh);
    // OK with nothing changed must not ask for a second game; the count stays as it was.
    again.cmdOK->click();
    EXPECT_EQ(fresh.newGames, k.games);
  }
}

TEST_F(PrefsDialog, QuickDisplayIsTheBoxsNeverTheAutoPlayersQuickly) {
  // The two flags are set against each other in both directions: first the auto-player's is on
  // while the box changes, then it is off.
  w.g.AutoPlayQuick = true;
  Config& c = Open();
  c.SSTab1->setCurrentIndex(12);
  Click(c, 27);
  c.cmdApply->click();
  EXPECT_TRUE(w.g.PrefQuickDisplay);
  EXPECT_TRUE(w.g.AutoPlayQuick);
  Click(c, 27);
  // Cleared by the test itself, to show that OK does not turn it on again.
  w.g.AutoPlayQuick = false;
  c.cmdOK->click();
  EXPECT_FALSE(w.g.PrefQuickDisplay);
  EXPECT_FALSE(w.g.AutoPlayQuick);
}

TEST_F(PrefsDialog, SpeechOffSaysSoAloud) {
  Config& c = Open();
  Click(c, 6);
  c.cmdApply->click();
  ASSERT_FALSE(w.said.empty());
  // Recorded although the flag is now off, so the line was said before the flag was cleared.
  EXPECT_EQ(w.said.back(), "I will be silent");
  EXPECT_FALSE(w.g.PrefSpeakToMe);
  Click(c, 6);
  c.cmdOK->click();
  EXPECT_EQ(w.said.back(), "I will speak");
}

TEST_F(PrefsDialog, ARelayoutStillTakesTheColoursAndTheSkill) {
  Config& c = Open();
  PreferenceModel& m = c.model;
  m.PendingWindowSize = 2;  // 800x600
  m.WorkingColourPairs[0].Back = 0x102030;
  m.cboSkill.ListIndex = 4;
  // The fields above are written straight into the model, with no click to mark a change, so the
  // test marks it for OK.
  m.ApplyEnabled = true;
  c.cmdOK->click();
  // The relayout must be the first work asked for.
  EXPECT_EQ(w.work.front(), Work::Relayout);
  EXPECT_FALSE(Did(Work::CommitWorkingColors)) << "the relayout redraws everything";
  EXPECT_EQ(w.options.Resolution, 800);
  EXPECT_EQ(w.options.Colours[pinochle::MainTableColor], 0x102030);
  EXPECT_EQ(w.options.OpponentSkill, 4);
}

TEST_F(PrefsDialog, TheWindowSizeListRecomputesTheCardSizesForEveryEntry) {
  Config& c = Open();
  struct Case {
    const char* entry;
    std::vector<std::string> sizes;
  };
  const Case cases[] = {
      {"640x480", {"Small", "Standard"}},
      {"800x600", {"Small", "Standard", "Large"}},
      {"1280x1024", {"Small", "Standard", "Large", "Extra Large"}},
      {"Maximized", {"Small", "Standard", "Large", "Extra Large"}},
  };
  for (const Case& k : cases) {
    const int index = c.cboScreenSize->findText(k.entry);
    ASSERT_GE(index, 0) << k.entry;
    c.cboScreenSize->setCurrentIndex(index);
    // `setCurrentIndex` does not send `activated`, which Qt keeps for a choice by the user, so the
    // test sends it in the player's place.
    emit c.cboScreenSize->activated(index);
    std::vector<std::string> shown;
    for (int i = 0; i < c.cboCardSize->count(); ++i) shown.push_back(c.cboCardSize->itemText(i).toStdString());
    EXPECT_EQ(shown, k.sizes) << k.entry;
  }
  c.cmdCancel->click();
}

TEST_F(PrefsDialog, EveryOptionAppliedReadsBackAfterARestart) {
  std::array<bool, pinochle::OptionBoxCount> applied{};
  {
    Config& c = Open();
    PreferenceModel& m = c.model;
    // Every box but the auto-resume one is turned to its opposite, so an option lost on the way to
    // the store would come back as its default and show.
    for (int box = 1; box < pinochle::OptionBoxCount; ++box)
      if (box != pinochle::BoxAutoResume) m.optnum[box].Value = 1 - m.optnum[box].Value;
    m.optnum[34].Value = 1;  // so 16-card hands may stay
    // No box was clicked, so the rules between the boxes are run by hand before OK.
    EnforceOptionRules(w, m, -1);
    m.cboAnimateSpeed.ListIndex = 4;
    m.ApplyEnabled = true;
    c.cmdOK->click();
    // Taken from the options after OK, not from the flipped values, since the rules may have
    // changed some of them.
    applied = w.options.Box;
  }
  // The restart reads the store.
  FakeWindow restarted;
  // Uses the section, folders and colour count that the fake window uses, so it reads what was
  // just saved.
  restarted.options = pinochle::LoadPreferenceValues("Ann", 65536, false, "/nowhere", "/nowhere/");
  restarted.g.PlayerName = "Ann";
  QWidget owner;
  Config& c = OpenPreferencesDialog(&owner, restarted);
  for (int box = 0; box < pinochle::OptionBoxCount; ++box) {
    if (box == pinochle::BoxAutoResume || box == pinochle::BoxSpare) continue;
    // Box 28 is not stored: it is off at every start.
    const bool expected = box == pinochle::BoxNoPlayHilite ? false : applied[static_cast<std::size_t>(box)];
    EXPECT_EQ(c.optnum[static_cast<std::size_t>(box)]->isChecked(), expected) << "box " << box;
  }
  EXPECT_EQ(c.cboAnimateSpeed->currentIndex(), 4);
  c.cmdCancel->click();
}

}  // namespace
}  // namespace pinochle_ui
