// The preferences on the real pinochle table: a player's stored section loaded into the
// window (colours on the areas, the engine's flags, the meld counter at once, the meld tint
// cell), Safe Mode for the run only, the effects off on a 256-colour screen, and the dialog on
// the table: the Colors tab's status-bar test, a mat colour previewed and cancelled, OK after a
// deal option changed mid-round starting a new game.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QLockFile>
#include <unistd.h>

#include <filesystem>

#include <QTextBrowser>

#include "framework/ui/help_window.h"
#include "pinochle/ui/about.h"
#include "pinochle/ui/intro.h"
#include "pinochle/ui/main_window.h"
#include "pinochle/ui/preferences_dialog.h"
#include "pinochle/ui/tests/table_test_support.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/raster.h"
#include "platform/runtime/paths.h"
#include "platform/settings/settings_store.h"

namespace pinochletest {
namespace {

namespace fs = std::filesystem;

class PrefsWindow : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    home = fs::temp_directory_path() / ("pinochle-prefs-window-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    // Settings, player files and the one-copy lock of this process's own: the tests run side
    // by side in separate processes.
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) ::setenv(v, home.c_str(), 1);
  }
  void TearDown() override {
    window.reset();
    framework::OverrideScreenColourCount(0);
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) ::unsetenv(v);
    fs::remove_all(home);
  }
  void Store(const std::string& key, const std::string& value) {
    platform::SaveSetting(pinochle::SettingsApp, "Ann", key, value);
  }
  fs::path home;
};

TEST_F(PrefsWindow, AStoredSectionIsPutInForceOnTheTable) {
  Store("MatColor", "255");             // red
  Store("MeldColor", "16711680");       // blue
  Store("Stock64", "-1");
  Store("DisplayMeldablePoints", "True");
  Store("ColorMelds", "-1");
  Open(640, 72);
  game->PlayerName = "Ann";
  window->LoadPreferences(false);
  EXPECT_EQ(game->PrefMatColor, 255);
  EXPECT_EQ(window->Table->BackColor() & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(window->DiscardArea->BackColor() & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_TRUE(game->PrefStock64);
  EXPECT_TRUE(game->PrefDisplayMeldablePoints) << "box 47 at once";
  EXPECT_TRUE(window->PrefColorMelds);
  EXPECT_EQ(window->PrefMeldColor, 16711680);
  // The tint cell holds the meld colour.
  const QRgb tint = window->CardImages.pixel(framework::ScratchColumn * game->CardWidth + 2,
                                             framework::SpecialRow * game->CardHeight + 2);
  EXPECT_EQ(tint & 0xFFFFFF, qRgb(0, 0, 255) & 0xFFFFFF);
}

TEST_F(PrefsWindow, SafeModeLastsForTheRunAndAPoorScreenHasNoEffects) {
  Store("TableEffect", "-1");
  Store("SoundEnabled", "-1");
  Open(640, 72);
  game->PlayerName = "Ann";
  window->LoadPreferences(true);
  EXPECT_FALSE(game->PrefTableEffect);
  EXPECT_FALSE(window->Options.Box[5]);
  window->SavePreferences();
  EXPECT_EQ(platform::GetSetting(pinochle::SettingsApp, "Ann", "TableEffect", "?"), "-1") << "not saved off";

  framework::OverrideScreenColourCount(256);
  game->PlayerName = "Bo";
  window->LoadPreferences(false);
  EXPECT_FALSE(window->Options.Box[1]);
  EXPECT_FALSE(window->Options.Box[2]);
}

TEST_F(PrefsWindow, TheDialogOnTheTable) {
  Open(800, 72);
  game->PlayerName = "Ann";
  window->LoadPreferences(false);
  pinochle_ui::Config& c = window->OpenPreferences();
  EXPECT_EQ(c.windowTitle().toStdString(), "Pinochle Preferences for Ann");

  // The Colors tab forces the meld field on and puts it back.
  const std::string prompt = game->StatusMessage;
  c.SSTab1->setCurrentIndex(1);
  EXPECT_TRUE(game->PrefDisplayMeldablePoints);
  EXPECT_TRUE(window->ColourTestShowing);
  {
    // The test text stands in the refusal field as a refusal of that text would, the prompt
    // keeps its own, and the meld field shows its sample on the meld flash colour.
    EXPECT_EQ(game->StatusMessage, prompt);
    const pinochle::StatusBarLayout& b = window->StatusBar;
    const QRect field(b.MessageFieldLeft, 0, b.MessageFieldWidth + 1, window->picStatusBar->height());
    const QImage test = window->picStatusBar->Image().copy(field);
    window->ColourTestShowing = false;
    window->ActionMessages.ErrorMessage = "This is a color test";
    window->DrawStatusField(pinochle::FieldError);
    EXPECT_EQ(window->picStatusBar->Image().copy(field), test);
    window->ActionMessages.ErrorMessage.clear();
    window->ColourTestShowing = true;
    const QRgb meld = window->picStatusBar->Image().pixel(b.MeldFieldLeft + b.CounterFieldWidth - 3, 3);
    EXPECT_EQ(meld & 0xFFFFFF, platform::forms::FromStoredColour(window->PrefMeldFlashColor) & 0xFFFFFF);
  }
  c.SSTab1->setCurrentIndex(0);
  EXPECT_FALSE(game->PrefDisplayMeldablePoints);
  EXPECT_EQ(game->StatusMessage, prompt);
  EXPECT_FALSE(window->RefusalShown());
  EXPECT_FALSE(window->ColourTestShowing);

  // A mat colour previewed shows on the table; Cancel puts the applied one back.
  const QRgb mat = window->Table->BackColor();
  c.SSTab1->setCurrentIndex(1);
  c.model.chooseColour = [](long) { return 0x00FF00L; };  // green
  c.optColor[1]->click();
  c.Command2->click();
  c.Preview->click();
  EXPECT_EQ(window->Table->BackColor() & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);
  c.cmdCancel->click();
  EXPECT_EQ(window->Table->BackColor(), mat);

  // Another standard back: the opponent's hand shows it at once, the table stays up.
  pinochle_ui::Config& b = window->OpenPreferences();
  b.SSTab1->setCurrentIndex(3);
  b.Combo1->setCurrentIndex(2);
  emit b.Combo1->activated(2);
  b.cmdOK->click();
  EXPECT_EQ(window->Options.CardPicture, 3);
  EXPECT_EQ(game->PrefCardPicture, 3);
  EXPECT_TRUE(window->Table->isVisible());
  EXPECT_TRUE(window->PlayerArea->isVisible());

  // A deal option changed while the round runs: OK deals a new game on its rules.
  ASSERT_FALSE(game->NoRoundRunning);
  const int serial = game->RoundSerial;
  pinochle_ui::Config& d = window->OpenPreferences();
  d.SSTab1->setCurrentIndex(4);
  d.optnum[34]->click();
  d.cmdOK->click();
  EXPECT_TRUE(game->PrefStock64);
  EXPECT_GT(game->RoundSerial, serial) << "a new round was dealt";
}

TEST_F(PrefsWindow, TheMainWindowStartsOnThePlayersPreferences) {
  platform::SaveSetting(pinochle::SettingsApp, pinochle::ProgramSection, "LastExitOK", "True");
  platform::SaveSetting(pinochle::SettingsApp, pinochle::ProgramSection, "FirstRun", "False");  // no AutoPlayer offer
  platform::SaveSetting(pinochle::SettingsApp, "Player", "StatusScores", "-1");
  platform::SaveSetting(pinochle::SettingsApp, "Player", "MatColor", "255");
  pinochle::Game g;
  pinochle_ui::Main m(g);
  m.KeepProcess = true;
  m.InstantPauses = true;
  g.ops = &m;
  ASSERT_TRUE(m.FormLoad());
  EXPECT_FALSE(m.SafeMode) << "the previous run ended cleanly";
  EXPECT_TRUE(g.PrefStatusScores);
  EXPECT_EQ(g.PrefMatColor, 255);
  EXPECT_EQ(m.Table->BackColor() & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(platform::GetSetting(pinochle::SettingsApp, pinochle::ProgramSection, "LastExitOK", "?"), "False")
      << "this run is marked as started";
}

// A main window that keeps what it was asked to show and ring.
class RecordingMain : public pinochle_ui::Main {
 public:
  explicit RecordingMain(pinochle::Game& g) : Main(g) {
    KeepProcess = true;
    InstantPauses = true;
  }
  std::vector<std::string> platformMessages;
  int bells = 0;
  void ShowPlatformMessage(const std::string& text, const std::string& caption) override {
    platformMessages.push_back(caption + ": " + text);
  }
  void RingBell() override { ++bells; }
};

framework::IntroWindow* Splash() { return framework::CurrentIntro(); }

TEST_F(PrefsWindow, TheSplashShowsTheVersionOnActivationAndRunsTheStartUp) {
  platform::SaveSetting(pinochle::SettingsApp, pinochle::ProgramSection, "LastExitOK", "True");
  platform::SaveSetting(pinochle::SettingsApp, pinochle::ProgramSection, "FirstRun", "False");
  pinochle::Game g;
  RecordingMain m(g);
  g.ops = &m;
  ASSERT_TRUE(pinochle_ui::IntroLoad(m));
  ASSERT_NE(Splash(), nullptr);
  EXPECT_EQ(Splash()->Title->text().toStdString(), "Pinochle");
  EXPECT_EQ(Splash()->lblLoading->text().toStdString(), "Loading Pinochle...");
  EXPECT_EQ(Splash()->lblBits->text().toStdString(), "(32 Bit)");
  EXPECT_EQ(Splash()->Label2->text().toStdString(), "Version x.x") << "the load leaves the version alone";
  EXPECT_TRUE(pinochle_ui::IntroVisible());
  pinochle_ui::SetIntroProgress("Establishing preferences...");
  EXPECT_EQ(Splash()->lblLoading->text().toStdString(), "Establishing preferences...");
  Splash()->Activate();
  EXPECT_EQ(Splash()->Label2->text().toStdString(), "Version 6.1.1");
  EXPECT_TRUE(m.StartupDone) << "the first activation runs the start-up";
  EXPECT_FALSE(pinochle_ui::IntroVisible()) << "and the start-up's end closes the splash";
}

TEST_F(PrefsWindow, ASecondCopyIsRefusedByTheSplash) {
  platform::forms::ReleaseProgramLock();
  QLockFile other(QString::fromStdString(platform::forms::ProgramLockPath(pinochle_ui::ProgramName)));
  ASSERT_TRUE(other.tryLock(0));
  {
    pinochle::Game g;
    RecordingMain m(g);
    EXPECT_FALSE(pinochle_ui::IntroLoad(m));
    ASSERT_EQ(m.platformMessages.size(), 1u);
    EXPECT_EQ(m.platformMessages[0], "Duplicate Activation: Pinochle is already running");
    EXPECT_EQ(m.bells, 1);
  }
  other.unlock();
}

TEST_F(PrefsWindow, TheHelpIsTheSharedWindowCaptionedForPinochleOnItsOwnFile) {
  pinochle::Game g;
  RecordingMain m(g);
  m.HelpFile = platform::ConvertPath(platform::ProgramFolder(), pinochle_ui::PinochleProfile.HelpFile);
  m.CmdHelpContents();
  auto* help = m.findChild<framework::HelpWindow*>("HelpWindow");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle().toStdString(), "Pinochle Help");
  EXPECT_EQ(help->File, m.HelpFile);
  EXPECT_FALSE(help->Browser->toPlainText().contains("cannot be read")) << help->File;
  m.CmdHelpSearch();
  EXPECT_EQ(m.findChildren<framework::HelpWindow*>("HelpWindow").size(), 1u) << "one help window";
  EXPECT_EQ(help->Context, framework::HelpWindow::SearchContext);
}

TEST_F(PrefsWindow, AboutNamesTheProgramWordForWordAndSpeaks) {
  Open(640, 72);
  pinochle_ui::About& about = pinochle_ui::OpenAbout(*window);
  EXPECT_EQ(about.windowTitle().toStdString(), "About Pinochle");
  EXPECT_EQ(about.Label1->text().toStdString(), "Pinochle -  Version 6.1.1 (32 Bit)");
  ASSERT_FALSE(window->said.empty());
  EXPECT_EQ(window->said.back(), "About DadIdedir");
  EXPECT_EQ(about.Command1->text().toStdString(), "&OK");
  about.Command1->click();
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace pinochletest
