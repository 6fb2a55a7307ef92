// The Preferences dialog on the real window: its caption, the music refusal, the controls a
// missing device hides and what Apply then saves, help at each tab's page, the Colors tab's
// colour test and Cancel; and its model as tables: the rules between options, the card sizes a
// window size allows, and what a second Apply or a relayout redoes.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "gin/score_columns.h"
#include "main_test_support.h"
#include "table/about.h"
#include "framework/ui/help_window.h"
#include "table/intro.h"
#include "table/preference_model.h"
#include "table/preference_store.h"
#include "table/preferences.h"
#include "table/preferences_dialog.h"

using namespace maintest;
using namespace table;

namespace {

class PreferencesDialogTest : public ::testing::Test {
 protected:
  // A LastPlayer or LastExitOK left by an earlier test would change how FormLoad starts, so the
  // program's section is emptied along with those of the two players.
  void SetUp() override {
    UseDesktop();
    DeletePlayerSettings("Player");
    DeletePlayerSettings("Ann");
    DeletePlayerSettings(ProgramSection);
  }
};

template <class T>
T* Find(Config& c, const QString& name) {
  T* widget = c.findChild<T*>(name);
  EXPECT_NE(widget, nullptr) << name.toStdString();
  return widget;
}

void ClickBox(Config& c, int box) { Find<QCheckBox>(c, QString("optnum_%1").arg(box))->click(); }

TEST_F(PreferencesDialogTest, OpensForThePlayerAndRefusesMusicWithoutAFile) {
  Table t;
  t.g().WaveDeviceAvailable = t.g().MidiDeviceAvailable = true;
  t.w().FormLoad();
  // Changed after loading, so the caption proves that the dialog asks for the name when it opens.
  t.g().PlayerName = "Ann";
  Config& c = OpenPreferencesDialog(t.w());
  EXPECT_EQ(c.windowTitle().toStdString(), "Gin Rummy Preferences for Ann");
  EXPECT_FALSE(c.cmdApply->isEnabled());
  EXPECT_TRUE(c.optnum[4]->isVisible() || !c.SSTab1->currentIndex()) << "the music box is offered";

  c.SSTab1->setCurrentIndex(3);
  EXPECT_TRUE(c.Label16->text().isEmpty()) << "standard cards show at their actual size";
  c.SSTab1->setCurrentIndex(7);
  Find<QPushButton>(c, "Command17")->click();  // Clear
  EXPECT_EQ(c.txtMusicFileName->text().toStdString(), "[none]");
  EXPECT_FALSE(c.Command19->isEnabled());
  // Earlier steps may have rung the bell, so the refusal is measured as a difference of one.
  const int bells = t.w().bells;
  ClickBox(c, 4);
  ASSERT_FALSE(t.w().boxes.empty());
  EXPECT_EQ(t.w().boxes.back(), "Cannot Enable Music: Select music file before enabling music. [OK|||]");
  EXPECT_FALSE(c.optnum[4]->isChecked());
  EXPECT_EQ(t.w().bells, bells + 1);
  c.cmdCancel->click();
  EXPECT_FALSE(c.isVisible());
  EXPECT_FALSE(t.w().PreferencesVisible());
}

TEST_F(PreferencesDialogTest, WithoutAWaveDeviceSoundAndSpeechAreHiddenAndSavedOff) {
  Table t;
  t.g().MidiDeviceAvailable = true;
  t.w().FormLoad();
  // Forced on after loading, so the "0" saved for SpeakToMe below comes from the missing wave
  // device and not from a preference that was off.
  t.g().PrefSpeakToMe = true;
  Config& c = OpenPreferencesDialog(t.w());
  c.SSTab1->setCurrentIndex(6);
  EXPECT_FALSE(c.optnum[5]->isVisible());
  // Hiding the box is not enough: Apply saves from the boxes, so a hidden one that stayed checked
  // would be stored as on.
  EXPECT_FALSE(c.optnum[5]->isChecked());
  EXPECT_TRUE(c.Label7->isVisible());
  EXPECT_FALSE(c.SoundFrames.front()->isVisible());
  c.SSTab1->setCurrentIndex(8);
  EXPECT_FALSE(c.optnum[6]->isVisible());
  EXPECT_TRUE(c.Label8->isVisible());
  c.SSTab1->setCurrentIndex(9);
  ClickBox(c, 13);  // AutoStart, so that Apply has something to do
  ASSERT_TRUE(c.cmdApply->isEnabled());
  c.cmdApply->click();
  EXPECT_FALSE(c.cmdApply->isEnabled());
  EXPECT_EQ(platform::GetSetting(AppName, "Player", "SoundEnabled", "?"), "0");
  EXPECT_EQ(platform::GetSetting(AppName, "Player", "SpeakToMe", "?"), "0");
  EXPECT_EQ(platform::GetSetting(AppName, "Player", "AutoStart", "?"), "-1");
  EXPECT_EQ(platform::GetSetting(AppName, ProgramSection, "LastPlayer", "?"), "");
  c.cmdOK->click();
}

TEST_F(PreferencesDialogTest, HelpOpensEachTabsPage) {
  Table t;
  t.w().FormLoad();
  Config& c = OpenPreferencesDialog(t.w());
  for (int tab : {0, 14, 3}) {
    c.SSTab1->setCurrentIndex(tab);
    c.Command3->click();
    auto* help = t.w().findChild<framework::HelpWindow*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    // Pages follow the tab index from 2001, so tab 14 asks for 2015 and tab 3 for 2004.
    EXPECT_EQ(help->Context, 2001 + tab);
    EXPECT_TRUE(help->Browser->toPlainText().contains("Gin Rummy")) << "the help file is read";
  }
  EXPECT_EQ(t.w().findChildren<QDialog*>("HelpWindow").size(), 1) << "one help window";
  c.cmdCancel->click();
}

TEST_F(PreferencesDialogTest, TheColorsTabTestsTheStatusBarAndPutsItBack) {
  Table t;
  t.w().FormLoad();
  gin::Game& g = t.g();
  // The colour test turns the counter on, so it has to be off at first for the change to show.
  ASSERT_FALSE(g.PrefDeadwoodCounter);
  Config& c = OpenPreferencesDialog(t.w());
  // Entering tab 1 changes the live game, and both leaving the tab and Cancel have to undo it, or
  // the test message would stay in the status bar.
  c.SSTab1->setCurrentIndex(1);
  EXPECT_TRUE(g.PrefDeadwoodCounter) << "the colour test shows the dead counter";
  EXPECT_EQ(g.ErrorMessage, "This is a color test");
  c.SSTab1->setCurrentIndex(2);
  EXPECT_FALSE(g.PrefDeadwoodCounter);
  EXPECT_TRUE(g.ErrorMessage.empty());
  // Cancel on the Colors tab puts back the setting of the opening.
  c.SSTab1->setCurrentIndex(1);
  c.cmdCancel->click();
  EXPECT_FALSE(g.PrefDeadwoodCounter);
  EXPECT_TRUE(g.ErrorMessage.empty());
}

TEST_F(PreferencesDialogTest, PreviewAndCancelAndStartOverRestoreTheAppliedColours) {
  Table t;
  t.w().FormLoad();
  gin::Game& g = t.g();
  const long highlight = g.CardHighlightColor, dialog = g.PrefDialogBackColor;
  Config& c = OpenPreferencesDialog(t.w());
  PreferenceModel& m = c.model;
  c.SSTab1->setCurrentIndex(1);
  // Stands in for the colour dialog, which would wait for a user. It stays set in the model for
  // the second opening, where New Color is clicked again.
  m.chooseColour = [](long) { return 0x123456L; };
  c.optColor[9]->click();
  c.Command2->click();  // New Color
  EXPECT_TRUE(c.Command1->isVisible()) << "Black is offered for a colour that is not black";
  // Preview writes into the running game before anything is applied, so Cancel has to bring the
  // earlier colour back.
  c.Preview->click();
  EXPECT_EQ(g.CardHighlightColor, 0x123456L);
  c.cmdCancel->click();
  EXPECT_EQ(g.CardHighlightColor, highlight);

  // The returned reference is dropped and `c` used on, so this relies on the second opening giving
  // the same dialog.
  OpenPreferencesDialog(t.w());
  c.SSTab1->setCurrentIndex(1);
  c.optColor[8]->click();
  c.Command2->click();
  c.Preview->click();
  EXPECT_EQ(g.PrefDialogBackColor, 0x123456L);
  c.Command8->click();  // Start Over
  EXPECT_EQ(g.PrefDialogBackColor, dialog) << "at once";
  EXPECT_EQ(m.SampleBack, dialog);
  c.cmdCancel->click();
}

TEST_F(PreferencesDialogTest, PointsCountersAreInvertedScrollBars) {
  Table t;
  t.w().FormLoad();
  t.g().PrefPointsPerGame = 150;
  Config& c = OpenPreferencesDialog(t.w());
  // The bar runs against the count: value = 600 - points, so 150 points stand at 450 and 300
  // points at 300.
  EXPECT_EQ(c.CountScroll[0]->value(), 450);
  EXPECT_EQ(c.CountLabel[0]->text().toStdString(), "150");
  c.SSTab1->setCurrentIndex(14);
  c.CountScroll[0]->setValue(300);
  EXPECT_EQ(c.CountLabel[0]->text().toStdString(), "300");
  c.Command4->click();  // Reset
  EXPECT_EQ(c.CountLabel[0]->text().toStdString(), "100");
  EXPECT_TRUE(c.optnum[44]->isChecked());
  c.cmdApply->click();
  EXPECT_EQ(t.g().PrefPointsPerGame, 100);
  const std::vector<std::string>& log = c.model.RedoLog;
  // A change of points redoes the scoring but must not lay the window out again.
  EXPECT_NE(std::find(log.begin(), log.end(), "scoring"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "relayout"), log.end());
  c.cmdCancel->click();
}

TEST_F(PreferencesDialogTest, TheSplashRecordsThePixelScaleAndTakesTheStartUpsProgress) {
  Table t;
  platform::forms::ScreenMetrics screen;
  screen.ScreenWidth = screen.AvailableWidth = 1280;
  screen.ScreenHeight = screen.AvailableHeight = 1024;
  screen.DotsPerInchX = screen.DotsPerInchY = 120;  // large fonts: 12 twips a pixel
  // Has to come before IntroLoad, which records the scale from these metrics: 1440 twips an inch /
  // 120 dots = 12 a pixel, and 96 / 120 = 0.8.
  platform::forms::OverrideScreenMetrics(screen);
  ASSERT_TRUE(t.w().IntroLoad());
  EXPECT_EQ(t.g().TwipsPerPixelX, 12);
  EXPECT_DOUBLE_EQ(t.g().PixelScaleX, 0.8);
  EXPECT_DOUBLE_EQ(t.g().PixelScaleY, 0.8);
  EXPECT_TRUE(t.g().IntroVisible);
  SetIntroProgress(t.g(), "Establishing preferences...");
  QLabel* loading = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "Intro") loading = top->findChild<QLabel*>("lblLoading");
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->text().toStdString(), "Establishing preferences...");
  // Without a sound server on this machine there is no wave device, so no speech either.
  EXPECT_FALSE(t.g().SpeechAvailable && !t.g().WaveDeviceAvailable);
  UnloadIntro(t.g());
  EXPECT_FALSE(t.g().IntroVisible);
}

TEST_F(PreferencesDialogTest, AboutNamesTheProgramAndSpeaks) {
  Table t;
  t.w().FormLoad();
  About& about = OpenAbout(t.w());
  EXPECT_EQ(about.windowTitle().toStdString(), "About Gin Rummy");
  EXPECT_EQ(about.Label1->text().toStdString(), "Gin Rummy -  Version 6.0.2 (32 Bit)");
  EXPECT_EQ(t.w().said.back(), "About Gin Rummy");
  about.Command1->click();
  EXPECT_FALSE(about.isVisible());
}

TEST_F(PreferencesDialogTest, ThePictureWarningByColourDepthOncePerOpening) {
  Table t;
  t.w().FormLoad();
  struct Case {
    double colours;
    const char* firstLine;  // empty: no warning
  };
  for (const Case& c : {Case{256, "Warning: At the current 256-color system resolution setting,"},
                        Case{16, "Warning: At the current 16-color system resolution setting,"},
                        Case{65536, ""}}) {
    OverrideScreenColourCount(c.colours);
    Config& d = OpenPreferencesDialog(t.w());
    d.optnum[1]->setChecked(false);
    d.optnum[2]->setChecked(false);
    // setChecked() emits no clicked signal, so the model's values are cleared beside the widgets'
    // own to keep the two in step.
    d.model.optnum[1].Value = d.model.optnum[2].Value = 0;
    d.model.CardBackKind = 1;  // a custom back, so a second picture is one too many
    const std::size_t before = t.w().boxes.size();
    // The clicks turn the box on, off and on again. It is switched on twice, so a count of one
    // shows that the warning does not come back within an opening.
    ClickBox(d, 1);
    ClickBox(d, 1);
    ClickBox(d, 1);
    const std::size_t shown = t.w().boxes.size() - before;
    if (*c.firstLine) {
      ASSERT_EQ(shown, 1u) << c.colours;
      EXPECT_EQ(t.w().boxes.back().rfind(std::string("Color Display Warning: ") + c.firstLine, 0), 0u);
      EXPECT_NE(t.w().boxes.back().find("colors. [OK|||]"), std::string::npos);
    } else {
      EXPECT_EQ(shown, 0u);
    }
    d.cmdCancel->click();
  }
  OverrideScreenColourCount(0);
}

// ---- the model ----

struct OpenModel {
  // Members are built in this order and destroyed in reverse, so the model goes before the window
  // it was filled from.
  Table t;
  PreferenceModel m;
  explicit OpenModel(std::function<void(gin::Game&)> prefs = {}) : t(1, std::move(prefs)) {
    t.g().WaveDeviceAvailable = t.g().SpeechAvailable = true;
    t.w().FormLoad();
    // Fill and then Activate bring the model to the state of an open dialog, with no Config widget
    // involved.
    FillPreferencesDialog(t.w(), m);
    ActivatePreferences(t.w(), m);
  }
};

TEST_F(PreferencesDialogTest, OptionRules) {
  struct Case {
    const char* what;
    std::vector<int> checkedBefore;
    int click;  // -1 a full pass
    std::vector<int> checkedAfter;
    std::vector<int> uncheckedAfter;
  };
  const Case cases[] = {
      {"Hollywood unchecks Series", {35}, 34, {34}, {35}},
      {"Series unchecks Hollywood", {34}, 35, {35}, {34}},
      {"a full pass keeps Hollywood", {34, 35}, -1, {34}, {35}},
      {"a full pass keeps the lower of each pair", {42, 43, 48, 49, 8, 52, 39, 41}, -1, {42, 48, 8, 39},
       {43, 49, 52, 41}},
      {"Oklahoma unchecks Must gin", {39}, 41, {41}, {39}},
      {"no extra boxes, no Gin Off boxes", {18, 53}, 18, {}, {18, 53}},
      {"face-down opponent, no end-of-round face-up", {30, 31}, 30, {}, {30, 31}},
      {"one drag option stays on", {19}, 19, {50}, {19}},
  };
  for (const Case& c : cases) {
    OpenModel o;
    // The boxes a row names are cleared first and then set as listed, so the loaded preferences
    // cannot decide the outcome.
    for (int box : c.checkedAfter) o.m.optnum[box].Value = 0;
    for (int box : c.uncheckedAfter) o.m.optnum[box].Value = 0;
    for (int box : c.checkedBefore) o.m.optnum[box].Value = 1;
    if (c.click >= 0) {
      // A click flips the box before the rules run. With 18 and 53 checked, a click on 18 makes it
      // 0, and the rules then clear 53; with 35 alone checked, a click on 34 makes it 1 and 35 is
      // cleared.
      o.m.optnum[c.click].Value = std::find(c.checkedBefore.begin(), c.checkedBefore.end(), c.click) ==
                                   c.checkedBefore.end();
      EnforceOptionRules(o.t.w(), o.m, c.click);
    } else {
      EnforceOptionRules(o.t.w(), o.m, -1);
    }
    for (int box : c.checkedAfter) EXPECT_EQ(o.m.optnum[box].Value, 1) << c.what << ": box " << box;
    for (int box : c.uncheckedAfter) EXPECT_EQ(o.m.optnum[box].Value, 0) << c.what << ": box " << box;
  }
  OpenModel o;
  o.m.optnum[50].Value = 0;
  o.m.optnum[19].Value = 0;
  // The index tells the rules which box was clicked last. With 19 and 50 both off, this click also
  // brings up the drag note.
  EnforceOptionRules(o.t.w(), o.m, 50);
  EXPECT_TRUE(o.m.DragNoteVisible);
  o.m.optnum[49].Value = 1;
  EnforceOptionRules(o.t.w(), o.m, 49);
  EXPECT_FALSE(o.m.optnum[10].Enabled);
  EXPECT_TRUE(o.m.StatusNoteVisible);
}

TEST_F(PreferencesDialogTest, AStandardGameOverLocksTheCheckedScoringMethod) {
  OpenModel o;
  gin::Game& g = o.t.g();
  // Rounds that already finish a Standard game (and so a Hollywood one).
  g.RoundCount = 2;
  // The rows have to exist before they are written. They are counted from 1, and 80 + 80 gives the
  // player 160 points.
  g.RoundTable.EnsureRows(2);
  g.RoundTable(1).PlayerEntry = 80;
  g.RoundTable(2).PlayerEntry = 80;
  o.m.optnum[35].Value = 1;
  EnforceOptionRules(o.t.w(), o.m, -1);
  EXPECT_FALSE(o.m.optnum[35].Enabled) << "checked and cannot be unchecked";
  // Rule 1 is Hollywood; its box has to agree with what CanContinueUnderRule says.
  EXPECT_EQ(o.m.optnum[34].Enabled, gin::CanContinueUnderRule(g, 1));
}

TEST_F(PreferencesDialogTest, CardSizeChoicesFollowTheWindowSize) {
  platform::forms::ScreenMetrics screen;
  screen.ScreenWidth = screen.AvailableWidth = 640;
  screen.ScreenHeight = 480;
  screen.AvailableHeight = 440;
  struct Case {
    const char* key;
    int availableHeight;
    int resize;  // 1 none, 2 per window, 3 largest
    std::vector<std::string> sizes;
    int pending;
  };
  // With 3 the pending size is the last one offered: Small alone gives 1, four sizes give 4. With
  // 2 it depends on the window and can be lower: "80" offers Large but takes 2, and "Ma" offers
  // Extra Large but takes 3.
  const Case cases[] = {
      {"64", 440, 3, {"Small"}, 1},
      {"64", 600, 3, {"Small", "Standard"}, 2},
      {"80", 600, 2, {"Small", "Standard", "Large"}, 2},
      {"10", 700, 3, {"Small", "Standard", "Large"}, 3},
      {"12", 700, 3, {"Small", "Standard", "Large", "Extra Large"}, 4},
      {"Ma", 800, 2, {"Small", "Standard", "Large", "Extra Large"}, 3},
  };
  for (const Case& c : cases) {
    OpenModel o;
    screen.AvailableHeight = c.availableHeight;
    screen.ScreenHeight = c.availableHeight + 40;
    platform::forms::OverrideScreenMetrics(screen);
    // The window was loaded under the metrics before the override, so it has to read them again
    // before the choices are worked out.
    o.t.w().RefreshScreenMetrics();
    o.m.CardResize = c.resize;
    RecomputeCardSizeChoices(o.t.w(), o.m, c.key);
    EXPECT_EQ(o.m.cboCardSize.Items, c.sizes) << c.key << " " << c.availableHeight;
    EXPECT_EQ(o.m.PendingCardSize, c.pending) << c.key << " " << c.availableHeight;
    // The choice reaches the live game at once, before Apply, and that is what Cancel has to take
    // back.
    EXPECT_EQ(GetCardSizeCode(o.t.g()), c.pending);
    // Cancel puts the card-size flags of the opening back.
    CancelClicked(o.t.w(), o.m);
    EXPECT_TRUE(o.t.g().CardSizeStandard) << c.key;
  }
}

TEST_F(PreferencesDialogTest, ASecondApplyRedoesOnlyTheRecountAndTheRulesPanel) {
  OpenModel o;
  o.m.optnum[26].Value = 1;  // stagger the hand
  o.m.optnum[3].Value = 1;   // no 3-D
  // Music is looked at again whenever no piece played at the opening (it may start now).
  auto redone = [&] {
    // Works on a copy, so the model's own log stays whole. The names are compared with their
    // order, so a step that moves fails the test too.
    std::vector<std::string> log = o.m.RedoLog;
    log.erase(std::remove(log.begin(), log.end(), "music"), log.end());
    return log;
  };
  ApplyPreferences(o.t.w(), o.m);
  EXPECT_EQ(redone(), (std::vector<std::string>{"player hand", "recount", "3-D frames", "rules panel"}));
  EXPECT_TRUE(o.t.g().PrefStaggerHand && o.t.g().PrefNo3D);
  ApplyPreferences(o.t.w(), o.m);
  // The second Apply finds nothing changed in the hand or the frames; the recount and the rules
  // panel run regardless.
  EXPECT_EQ(redone(), (std::vector<std::string>{"recount", "rules panel"}));
}

TEST_F(PreferencesDialogTest, ARelayoutStillAppliesColoursAndScoring) {
  OpenModel o;
  gin::Game& g = o.t.g();
  o.m.PendingWindowSize = 2;  // 800x600
  o.m.WorkingColourPairs[0].Back = 0x102030;
  o.m.optnum[34].Value = 1;  // Hollywood
  ApplyPreferences(o.t.w(), o.m);
  const std::vector<std::string>& log = o.m.RedoLog;
  // Looks for the steps without their order. A relayout must not stand in for the other two, whose
  // values are checked below.
  for (const char* step : {"relayout", "scoring", "colours"})
    EXPECT_NE(std::find(log.begin(), log.end(), step), log.end()) << step;
  EXPECT_TRUE(g.WindowIs800);
  EXPECT_EQ(g.PrefMainTableColor, 0x102030);
  EXPECT_EQ(g.ScoringRule, 1);
  EXPECT_EQ(o.m.AppliedWindowSize, 2);
}

TEST_F(PreferencesDialogTest, EveryOptionAppliedReadsBackAfterARestart) {
  // Declared outside the block, so the values outlive the first window, which is gone before the
  // second is loaded.
  std::array<int, OptionBoxes> applied{};
  {
    OpenModel o;
    o.t.g().MidiDeviceAvailable = true;
    // Every box but AutoResume and AutoStart with the cut (the restart would wait for the cut).
    for (int box = 1; box < OptionBoxes; ++box)
      if (box != 14 && box != 13) o.m.optnum[box].Value = 1 - o.m.optnum[box].Value;
    // Flipping the boxes can check both of a pair that exclude each other. The full pass settles
    // these before Apply.
    EnforceOptionRules(o.t.w(), o.m, -1);
    o.m.AceRule = 2;
    ApplyPreferences(o.t.w(), o.m);
    // Read after the rules and Apply, since the rules may have changed a box that was flipped.
    for (int box = 0; box < OptionBoxes; ++box) applied[static_cast<std::size_t>(box)] = o.m.optnum[box].Value;
  }
  // A clean exit, so the restart offers no Safe Mode.
  platform::SaveSetting(AppName, ProgramSection, "LastExitOK", "True");
  Table t;
  // The devices have to match the first run, because boxes of a missing device are turned off and
  // would read back differently.
  t.g().WaveDeviceAvailable = t.g().SpeechAvailable = t.g().MidiDeviceAvailable = true;
  t.w().FormLoad();
  PreferenceModel again;
  FillPreferencesDialog(t.w(), again);
  for (int box = 0; box < OptionBoxes; ++box)
    if (box != 14) {
      EXPECT_EQ(again.optnum[box].Value, applied[static_cast<std::size_t>(box)]) << "box " << box;
    }
}

TEST_F(PreferencesDialogTest, ApplyTurnsSpeechOnAndOffAloud) {
  // Speech starts off, so that the first Apply is a change and has something to say.
  OpenModel o([](gin::Game& g) { g.PrefSpeakToMe = false; });
  o.t.g().WaveDeviceAvailable = o.t.g().SpeechAvailable = true;
  o.m.optnum[6].Value = 1;
  ApplyPreferences(o.t.w(), o.m);
  EXPECT_EQ(o.t.w().said.back(), "I will speak");
  o.m.optnum[6].Value = 0;
  ApplyPreferences(o.t.w(), o.m);
  // The message about silence is still spoken, although the preference is off once Apply returns.
  EXPECT_EQ(o.t.w().said.back(), "I will be silent");
  EXPECT_FALSE(o.t.g().PrefSpeakToMe);
}

}  // namespace
