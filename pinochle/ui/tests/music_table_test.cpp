// The music on the real pinochle table over a fake MIDI player: started at the preferences
// load by the stored switch and method (13 on and random, 3 off), a gone file, Apply's
// restart with a new file and its refusal without one, the Music tab's test and the player's
// music again after it.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QPushButton>
#include <QTabWidget>

#include "pinochle/players/options.h"
#include "pinochle/ui/preferences_dialog.h"
#include "pinochle/ui/tests/table_test_support.h"
#include "platform/media/midi.h"
#include "platform/settings/settings_store.h"

namespace pinochletest {
namespace {

namespace fs = std::filesystem;

class MusicTable : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    home = fs::temp_directory_path() / ("pinochle-music-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / "music");
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) ::setenv(v, home.c_str(), 1);
    for (int i = 1; i <= 3; ++i) std::ofstream(Piece(i)) << "MThd";
    Open(800, 72);
    game->PlayerName = "Ann";
    auto fake = std::make_unique<platform::media::FakeMidiPlayer>();
    midi = fake.get();
    window->Devices().Midi = std::move(fake);
    window->MidiDeviceAvailable = true;
    window->boxes.clear();
    window->bells = 0;
  }
  void TearDown() override {
    window.reset();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) ::unsetenv(v);
    fs::remove_all(home);
  }
  std::string Piece(int i) const { return (home / "music" / ("p" + std::to_string(i) + ".mid")).string(); }
  void Store(const std::string& key, const std::string& value) {
    platform::SaveSetting(pinochle::SettingsApp, "Ann", key, value);
  }
  std::vector<std::string> Opened() const {
    std::vector<std::string> opened;
    for (const auto& c : midi->calls)
      if (c.rfind("Open(", 0) == 0) opened.push_back(c.substr(5, c.size() - 6));
    return opened;
  }
  const std::string& Playing() const { return window->MediaPrefs.MusicNowPlaying; }
  fs::path home;
  platform::media::FakeMidiPlayer* midi = nullptr;
};

TEST_F(MusicTable, TheLoadStartsTheStoredMusicByItsSwitchAndMethod) {
  struct Case {
    const char* enabled;
    bool plays;
    bool random;
  } cases[] = {{"12", true, false}, {"10", true, false}, {"13", true, true}, {"3", false, false}, {"2", false, false}};
  for (const Case& c : cases) {
    midi->calls.clear();
    window->StopMusic();
    window->MediaPrefs.MusicCurrentPiece.clear();
    Store("Music", Piece(1));
    Store("MusicEnabled", c.enabled);
    window->LoadPreferences(false);
    EXPECT_TRUE(window->boxes.empty()) << c.enabled;
    EXPECT_EQ(window->MediaPrefs.MusicOn, c.plays) << c.enabled;
    EXPECT_TRUE(window->MediaPrefs.MusicFolderHasSeveral);
    if (!c.plays) {
      EXPECT_TRUE(Opened().empty()) << c.enabled;
      EXPECT_TRUE(Playing().empty());
      EXPECT_FALSE(window->Devices().MusicMenuEnabled);
    } else {
      ASSERT_EQ(Opened().size(), 1u) << c.enabled;
      EXPECT_EQ(Playing(), Opened()[0]);
      EXPECT_TRUE(window->Devices().MusicMenuEnabled);
      // The random method starts another piece of the folder than the music file.
      if (c.random) EXPECT_NE(Playing(), Piece(1)) << c.enabled;
      else EXPECT_EQ(Playing(), Piece(1)) << c.enabled;
    }
  }
  // Safe Mode keeps the music off for the run.
  window->StopMusic();
  midi->calls.clear();
  Store("MusicEnabled", "12");
  window->LoadPreferences(true);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(MusicTable, AGoneFileFallsBackQuietlyAndNothingPlaysWithoutADevice) {
  // A stored file that is gone reads as the default piece: that plays, without a box.
  Store("Music", (home / "gone.mid").string());
  Store("MusicEnabled", "12");
  window->LoadPreferences(false);
  EXPECT_TRUE(window->boxes.empty());
  ASSERT_NE(window->Options.Music, (home / "gone.mid").string());
  EXPECT_EQ(Opened(), (std::vector<std::string>(window->Options.Music.empty() ? 0 : 1, window->Options.Music)));
  window->StopMusic();
  midi->calls.clear();

  // No MIDI device: music stays off for the run.
  window->MidiDeviceAvailable = false;
  Store("Music", Piece(2));
  Store("MusicEnabled", "11");
  window->LoadPreferences(false);
  EXPECT_FALSE(window->MediaPrefs.MusicOn);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(MusicTable, ApplyRestartsWithANewFileAndRefusesMusicWithoutOne) {
  Store("Music", Piece(1));
  Store("MusicEnabled", "11");
  window->LoadPreferences(false);
  ASSERT_EQ(Playing(), Piece(1));

  // The same file again: the piece goes on.
  window->TakeOptions();
  window->ApplyMusicSettings();
  EXPECT_EQ(Opened().size(), 1u);

  // A new file stops the old piece and starts the new one.
  window->Options.Music = Piece(2);
  window->TakeOptions();
  window->ApplyMusicSettings();
  EXPECT_EQ(Opened(), (std::vector<std::string>{Piece(1), Piece(2)}));
  EXPECT_EQ(Playing(), Piece(2));

  // Music switched off stops it.
  window->Options.Box[pinochle::BoxMusic] = false;
  window->TakeOptions();
  window->ApplyMusicSettings();
  EXPECT_TRUE(Playing().empty());
  EXPECT_FALSE(window->Devices().MusicMenuEnabled);

  // On without a file: the box, and music off.
  window->Options.Box[pinochle::BoxMusic] = true;
  window->Options.Music.clear();
  window->TakeOptions();
  window->ApplyMusicSettings();
  ASSERT_EQ(window->boxes.size(), 1u);
  EXPECT_EQ(window->boxes[0], "You haven't defined your music file!");
  EXPECT_FALSE(window->MediaPrefs.MusicOn);
  EXPECT_FALSE(window->Options.Box[pinochle::BoxMusic]);
  EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(MusicTable, TheTestPlaysTheChosenFileAndTheRestartBringsThePlayersMusicBack) {
  Store("Music", Piece(1));
  Store("MusicEnabled", "1");  // off, repeat
  window->LoadPreferences(false);
  ASSERT_TRUE(Opened().empty());

  // The test plays even with music off, and leaves the switch as it was.
  window->TestMusic(Piece(3));
  EXPECT_EQ(Playing(), Piece(3));
  EXPECT_FALSE(window->MediaPrefs.MusicOn);
  window->TestMusic("");
  EXPECT_TRUE(Playing().empty());
  window->RestartMusic();
  EXPECT_TRUE(Playing().empty()) << "music off stays silent after the test";

  // Music on: the test replaces the piece, the restart plays the player's file again.
  window->Options.Box[pinochle::BoxMusic] = true;
  window->TakeOptions();
  window->ApplyMusicSettings();
  ASSERT_EQ(Playing(), Piece(1));
  window->TestMusic(Piece(2));
  EXPECT_EQ(Playing(), Piece(2));
  window->TestMusic("");
  window->RestartMusic();
  EXPECT_EQ(Playing(), Piece(1));
  EXPECT_EQ(Opened(), (std::vector<std::string>{Piece(3), Piece(1), Piece(2), Piece(1)}));
}

TEST_F(MusicTable, TheMusicTabsTestAndCancelOnTheDialog) {
  // Music off: the test plays the chosen file, Cancel silences it and nothing else starts.
  Store("Music", Piece(1));
  Store("MusicEnabled", "2");
  window->LoadPreferences(false);
  pinochle_ui::Config& c = window->OpenPreferences();
  c.SSTab1->setCurrentIndex(7);
  c.Command19->click();
  EXPECT_EQ(Playing(), Piece(1));
  EXPECT_EQ(c.Command19->text().toStdString(), "Stop");
  c.cmdCancel->click();
  EXPECT_TRUE(Playing().empty());

  // Music on: after a test (stopped by its own button) Cancel brings the player's music back.
  window->Options.Box[pinochle::BoxMusic] = true;
  window->TakeOptions();
  window->RestartMusic();
  ASSERT_EQ(Playing(), Piece(1));
  midi->calls.clear();
  pinochle_ui::Config& d = window->OpenPreferences();
  d.SSTab1->setCurrentIndex(7);
  d.Command19->click();
  d.Command19->click();
  EXPECT_EQ(d.Command19->text().toStdString(), "Test");
  EXPECT_TRUE(Playing().empty());
  d.cmdCancel->click();
  EXPECT_EQ(Playing(), Piece(1));
  EXPECT_EQ(Opened(), (std::vector<std::string>{Piece(1), Piece(1)}));
}

}  // namespace
}  // namespace pinochletest
