// The preferences on the real window: a new player's load and save, the window size a stored
// value gives on a smaller screen, the Safe Mode cycle after an unclean exit, the card-size
// setters' save; and the music routines over a fake MIDI player.
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "main_test_support.h"
#include "table/media.h"
#include "table/music.h"
#include "table/preference_store.h"
#include "table/preferences.h"
#include "table/preferences_dialog.h"

using namespace maintest;
using namespace table;

namespace {

// The default "<absent>" tells a key that was never written, or was deleted, from one stored as an
// empty string, so a test can assert that nothing was saved.
std::string Stored(const std::string& key) { return platform::GetSetting(AppName, "Player", key, "<absent>"); }
void Store(const std::string& key, const std::string& value) { platform::SaveSetting(AppName, "Player", key, value); }

class PreferencesWindow : public ::testing::Test {
 protected:
  // Both sections go because FormLoad reads both: preferences from the player's section, and from
  // the program's section the LastExitOK mark, whose value "False" brings up the Safe Mode
  // question and would add a box to the next test.
  void SetUp() override {
    UseDesktop();
    DeletePlayerSettings("Player");
    DeletePlayerSettings(ProgramSection);
  }
};

TEST_F(PreferencesWindow, ANewPlayerLoadsDefaultsAndSavesOnlyWhatTheLoadResolved) {
  Table t;
  // The device flags must be set before FormLoad, because the load resolves sound and music
  // against them; the second table below leaves them alone and both read off.
  t.g().WaveDeviceAvailable = t.g().MidiDeviceAvailable = true;
  t.w().FormLoad();
  EXPECT_TRUE(platform::GetSettingKeys(AppName, "Player").empty()) << "loading writes nothing";
  EXPECT_TRUE(t.g().PrefTableEffect && t.g().PrefMatEffect);
  EXPECT_TRUE(t.g().PrefSoundEnabled && t.g().PrefSpeakToMe && t.g().MusicOn);
  EXPECT_TRUE(t.g().WindowIs640 && t.g().CardSizeStandard);
  SavePreferences(t.g());
  auto keys = platform::GetSettingKeys(AppName, "Player");
  std::sort(keys.begin(), keys.end());
  // The keys are sorted first, so the check does not depend on the order in which the settings
  // come back.
  EXPECT_EQ(keys, (std::vector<std::string>{"CardSize", "MatEffect", "StandardPointers", "TableEffect"}));
  // A card size is stored with a leading blank, so the expected text is " 2" and not "2"; a true
  // switch is stored as "-1".
  EXPECT_EQ(Stored("CardSize"), " 2");
  EXPECT_EQ(Stored("TableEffect"), "-1");
  EXPECT_EQ(Stored("StandardPointers"), "-1") << "forced on while cards are dragged";

  // Without the devices, sound and music read off and are saved so.
  Table u;
  u.w().FormLoad();
  EXPECT_FALSE(u.g().PrefSoundEnabled || u.g().MusicOn);
  SavePreferences(u.g());
  EXPECT_EQ(Stored("SoundEnabled"), "0");
  // One value holds both the music switch and the play method: "2" is music off with method 2,
  // while the "13" of the Safe Mode test is music on with method 3.
  EXPECT_EQ(Stored("MusicEnabled"), "2");
}

TEST_F(PreferencesWindow, AStoredWindowSizeFitsTheScreen) {
  platform::forms::ScreenMetrics screen;
  screen.ScreenWidth = screen.AvailableWidth = 1024;
  screen.ScreenHeight = screen.AvailableHeight = 768;
  struct Case {
    const char* resolution;
    const char* cardSize;
    int width;
    int cardWidth;
  };
  // A stored 1280 is cut to the 1024 the screen has. The codes "1" and "2" stand for 640 and 800,
  // and the same card size " 3" gives a width of 72 in the first window and 90 in the second.
  for (const Case& c : {Case{"1280", " 4", 1024, 112}, Case{"1", " 3", 640, 72}, Case{"2", " 3", 800, 90}}) {
    DeletePlayerSettings("Player");
    Store("Resolution", c.resolution);
    Store("CardSize", c.cardSize);
    Table t;
    // The screen must be in place before FormLoad, which fits the window to it.
    platform::forms::OverrideScreenMetrics(screen);
    t.w().FormLoad();
    EXPECT_EQ(t.g().WindowWidth, c.width) << c.resolution;
    EXPECT_EQ(t.g().CardWidth, c.cardWidth) << c.resolution;
    // Closing records a clean exit. The loop clears just the player's section, so without this the
    // next load would find an unclean exit and ask about Safe Mode.
    t.w().close();
  }
}

TEST_F(PreferencesWindow, SafeModeAfterAnUncleanExitSavesTheSafeSet) {
  platform::SaveSetting(AppName, ProgramSection, "LastExitOK", "False");
  // The stored values differ from the safe set wherever Safe Mode is expected to change them, so
  // each check below shows a rewrite. The first element fixes the pair type for the braced ones
  // after it.
  for (auto [key, value] : {std::pair{"TableEffect", "-1"}, {"SoundEnabled", "-1"}, {"MusicEnabled", "13"},
                            {"Resolution", "800"}, {"CardSize", " 13"}, {"CardPicture", "3"}, {"Animation", "5"}})
    Store(key, value);
  {
    Table t;
    t.g().WaveDeviceAvailable = t.g().MidiDeviceAvailable = true;
    // The answer is queued before FormLoad because the question comes up during the load.
    t.w().answers = {1};  // "Yes": Safe Mode
    t.w().FormLoad();
    ASSERT_FALSE(t.w().boxes.empty());
    EXPECT_EQ(t.w().boxes[0].rfind("Gin Rummy Abnormal Termination: The previous run of Gin Rummy did not exit "
                                   "normally.\n\nYou may enter \"Safe Mode\"", 0), 0u) << t.w().boxes[0];
    EXPECT_TRUE(t.g().SafeMode);
    EXPECT_EQ(t.w().beeps, 1);
    EXPECT_TRUE(t.g().WindowIs640 && t.g().CardSizeStandard && !t.g().PrefResizeCardsPerWindow);
    EXPECT_FALSE(t.g().MusicOn || t.g().PrefSoundEnabled || t.g().PrefSpeakToMe || t.g().PrefTableEffect);
    EXPECT_EQ(Stored("TableEffect"), "0");
    EXPECT_EQ(Stored("MatEffect"), "0");
    EXPECT_EQ(Stored("SoundEnabled"), "0");
    EXPECT_EQ(Stored("SpeakToMe"), "0");
    EXPECT_EQ(Stored("MusicEnabled"), "3") << "off, the random method kept";
    EXPECT_EQ(Stored("Resolution"), "<absent>") << "640 is the default";
    EXPECT_EQ(Stored("CardSize"), " 2");
    EXPECT_EQ(Stored("CardPicture"), "<absent>");
    EXPECT_EQ(Stored("CustomCardFile"), platform::ProgramFolder() + "/CardBack/[none]");
    EXPECT_EQ(Stored("Animation"), "5") << "what Safe Mode leaves alone stays";
    // The mark stays "False" while the program runs and turns "True" at the close, so a run that
    // breaks off is noticed by the next load.
    EXPECT_EQ(platform::GetSetting(AppName, ProgramSection, "LastExitOK", ""), "False");
    t.w().close();
  }
  EXPECT_EQ(platform::GetSetting(AppName, ProgramSection, "LastExitOK", ""), "True");
  {
    Table t;
    t.w().FormLoad();
    EXPECT_TRUE(t.w().boxes.empty()) << "a clean exit offers nothing";
    EXPECT_FALSE(t.g().SafeMode);
  }
  // "No" loads the stored preferences unchanged.
  Store("Resolution", "800");
  platform::SaveSetting(AppName, ProgramSection, "LastExitOK", "False");
  Table t;
  // Answer 2 is "No": the window opens at 800 and the stored value is left as it was.
  t.w().answers = {2};
  t.w().FormLoad();
  EXPECT_FALSE(t.g().SafeMode);
  EXPECT_TRUE(t.g().WindowIs800);
  EXPECT_EQ(Stored("Resolution"), "800");
}

TEST_F(PreferencesWindow, TheCardSizeSettersSaveUnlessAutomaticResizingIsOn) {
  Table t;
  t.w().FormLoad();
  SetCardSizeSmall(t.w(), true);
  EXPECT_EQ(t.g().CardWidth, 58);
  EXPECT_EQ(Stored("CardSize"), " 1");
  t.g().PrefAutoSave = false;
  // The setter would have stored " 2"; finding the " 1" of the first call shows that this one
  // changed the size without saving.
  SetCardSizeStandard(t.w(), true);
  EXPECT_EQ(Stored("CardSize"), " 1") << "no save with Save Preferences off";
  t.g().PrefAutoSave = true;
  t.g().PrefResizeCardsToLargest = true;
  SetCardSizeLarge(t.w(), false);
  EXPECT_EQ(t.g().CardWidth, 90);
  EXPECT_EQ(Stored("CardSize"), " 1") << "an automatic size is not the player's choice";
}

// ---- music over a fake player ----

struct MusicFolder {
  // A folder of its own per process: the music tests run side by side under ctest -j.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("gin-music-test-" + std::to_string(::getpid()));
  // Folders made in one process share a path, so the old one is removed first; a p3.mid left
  // behind would turn a two-piece folder into one of three. The text file checks that the music
  // routines pass over files that are not pieces.
  explicit MusicFolder(int pieces) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (int i = 1; i <= pieces; ++i) std::ofstream(dir / ("p" + std::to_string(i) + ".mid")) << "x";
    std::ofstream(dir / "notes.txt") << "not a piece";
  }
  std::string Piece(int i) const { return (dir / ("p" + std::to_string(i) + ".mid")).string(); }
};

// The table's media takes ownership of the fake, and the returned reference stays good as long as
// the media holds it. It is taken before the move, which empties the local pointer.
platform::media::FakeMidiPlayer& UseFakeMidi(Table& t) {
  auto fake = std::make_unique<platform::media::FakeMidiPlayer>();
  auto& ref = *fake;
  t.w().media->Midi = std::move(fake);
  t.g().MusicOn = true;
  return ref;
}

// Picks the opens out of the fake's call log in order and strips the wrapping: "Open(a.mid)" has
// 11 characters, so 5 are taken from position 5, giving "a.mid".
std::vector<std::string> Opened(const platform::media::FakeMidiPlayer& m) {
  std::vector<std::string> opened;
  for (const auto& c : m.calls)
    if (c.rfind("Open(", 0) == 0) opened.push_back(c.substr(5, c.size() - 6));
  return opened;
}

TEST_F(PreferencesWindow, MusicPlaysOnePieceAtATimeAndPollsByItsLength) {
  Table t;
  auto& midi = UseFakeMidi(t);
  MusicFolder folder(1);
  // The length is set before the piece starts, because the timer's interval is worked out from it
  // at that moment.
  midi.lengthMs = 150000;
  PlayMusicFile(t.w(), folder.Piece(1));
  EXPECT_EQ(t.g().MusicNowPlaying, folder.Piece(1));
  EXPECT_EQ(t.w().media->MusicTimer->interval(), 37526);
  EXPECT_TRUE(t.w().media->MusicMenuEnabled);
  PlayMusicFile(t.w(), folder.Piece(1));
  EXPECT_EQ(Opened(midi).size(), 1u) << "nothing starts while a piece plays";
  StopMusic(t.w());
  EXPECT_TRUE(t.g().MusicNowPlaying.empty());
  EXPECT_FALSE(t.w().media->MusicTimer->isActive());
  midi.openFails = true;
  PlayMusicFile(t.w(), folder.Piece(1));
  EXPECT_TRUE(t.g().MusicNowPlaying.empty()) << "an error leaves nothing playing";
  t.g().MusicOn = false;
  midi.openFails = false;
  PlayMusicFile(t.w(), folder.Piece(1));
  // The two opens are the first piece and the failed attempt, which the fake logs as well; the
  // call with music off adds none.
  EXPECT_EQ(Opened(midi).size(), 2u) << "music off starts nothing";
  // A short piece is polled once, 100 ms after its end: 59900 gives 60000. Longer ones are polled
  // in parts: four intervals of 37526 make 150104, just past 150000, and four of 30001 make
  // 120004, just past 119901.
  for (auto [length, interval] : {std::pair{150000L, 37526}, {59900L, 60000}, {100L, 200}, {119901L, 30001}})
    EXPECT_EQ(MusicPollInterval(length), interval) << length;
}

TEST_F(PreferencesWindow, TheNextPieceByEachMethod) {
  struct Case {
    int pieces, method, steps;
    std::vector<int> expected;  // the pieces opened after the first
  };
  const std::vector<Case> cases = {
      {1, 3, 3, {1, 1, 1}},  // one piece: the music file again
      {2, 3, 4, {2, 1, 2, 1}},  // two pieces alternate
      {3, 2, 4, {2, 3, 1, 2}},  // cycle in name order
      {3, 1, 2, {1, 1}},  // repeat the music file
  };
  for (const Case& c : cases) {
    Table t;
    auto& midi = UseFakeMidi(t);
    MusicFolder folder(c.pieces);
    t.g().PrefMusicFile = folder.Piece(1);
    t.g().MusicPlayMethod = c.method;
    PlayMusicFile(t.w(), t.g().PrefMusicFile);
    for (int i = 0; i < c.steps; ++i) {
      // Each tick must find the piece ended before it moves on, so the flag is set again for every
      // step. With three pieces and method 2 the log reads p1, then p2, p3, p1, p2, wrapping after
      // the last name.
      midi.stopped = true;
      MusicTimerTick(t.w());
    }
    std::vector<std::string> expected = {folder.Piece(1)};
    for (int p : c.expected) expected.push_back(folder.Piece(p));
    EXPECT_EQ(Opened(midi), expected) << c.pieces << " pieces, method " << c.method;
  }
  // Random among three: never the same piece twice running; method 0 stops.
  Table t;
  auto& midi = UseFakeMidi(t);
  MusicFolder folder(3);
  t.g().PrefMusicFile = folder.Piece(1);
  PlayNextMusic(t.w(), 3);
  // These calls come while a piece is still playing, and each must replace it: one call before the
  // loop and 20 in it make the 21 opens checked below.
  for (int i = 0; i < 20; ++i) PlayNextMusic(t.w(), 3);
  const auto opened = Opened(midi);
  ASSERT_EQ(opened.size(), 21u);
  for (std::size_t i = 1; i < opened.size(); ++i) EXPECT_NE(opened[i], opened[i - 1]);
  PlayNextMusic(t.w(), 0);
  EXPECT_TRUE(t.g().MusicNowPlaying.empty());
}

TEST_F(PreferencesWindow, AMissingMusicFileFallsBackOrIsReportedOnce) {
  // Counts the boxes by the start of their text, so a box about something else does not upset the
  // result.
  auto musicBoxes = [](const TestMain& w) {
    return std::count_if(w.boxes.begin(), w.boxes.end(),
                         [](const std::string& b) { return b.rfind("Missing Music File: ", 0) == 0; });
  };
  Store("Music", "/gone/tune.mid");
  {
    Table t;
    t.g().MidiDeviceAvailable = true;
    t.w().FormLoad();
    EXPECT_EQ(t.g().PrefMusicFile, DefaultFilePath("Music")) << "a piece that is gone gives the default one";
    EXPECT_EQ(musicBoxes(t.w()), 0);
  }
  // A stored "[none]" file is kept as it stands, and with music on it cannot be found.
  Store("Music", "/gone/[none]");
  DeletePlayerSettings(ProgramSection);  // the run above did not exit: no Safe Mode offer now
  Table t;
  // Without a MIDI device music would read off, and the missing file would not be reported.
  t.g().MidiDeviceAvailable = true;
  t.w().FormLoad();
  EXPECT_EQ(musicBoxes(t.w()), 1);
  EXPECT_TRUE(t.g().MusicNowPlaying.empty());
  // The dialog is built just to read the model its constructor fills; it is never shown.
  EXPECT_EQ(PreferencesDialog(t.w()).model.txtMusicFileName, "/gone/[none]") << "the dialog is filled to mend it";
}

}  // namespace
