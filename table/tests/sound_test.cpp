// Sound effects and speech over fake devices: which play each case of PlaySoundFile makes, the
// card sound read once per change of its file, the wait for silence, the silent wave byte for
// byte, and the speech engine's opening, failures and closing.
#include <fstream>

#include "main_test_support.h"
#include "table/media.h"
#include "table/sound.h"

using namespace maintest;
using namespace table;
using platform::media::FakeSpeechEngine;
using platform::media::FakeWavePlayer;

namespace {

// Plain pointers for looking at the fakes; the window's media object owns them, so a Devices value
// is good only while the Table it was made for lives.
struct Devices {
  FakeWavePlayer* wave;
  FakeSpeechEngine* speech;
};

// Puts both fakes into the window and opens the gates the sound code checks: device present,
// speech present, sound on, speech on. A test then shuts the gate it is about.
Devices UseFakes(Table& t) {
  auto wave = std::make_unique<FakeWavePlayer>();
  auto speech = std::make_unique<FakeSpeechEngine>();
  // The addresses must be taken before the moves below, because a moved-from unique_ptr holds
  // null.
  Devices d{wave.get(), speech.get()};
  t.w().media->Speech = std::move(speech);
  t.w().media->Wave = std::move(wave);
  t.g().WaveDeviceAvailable = t.g().SpeechAvailable = true;
  t.g().PrefSoundEnabled = t.g().PrefSpeakToMe = true;
  // A path equal to this preference counts as the card sound and is expected as a Memory call,
  // while another path is expected as a File call.
  t.g().PrefSoundCardPlace = platform::ProgramFolder() + "/Sounds/card.wav";
  return d;
}

TEST(Sound, EachCaseOfPlaySoundFile) {
  UseDesktop();
  const std::string tada = platform::ProgramFolder() + "/Sounds/tada.wav";
  struct Case {
    const char* name;
    bool device, enabled, ring, quiet, card, speech, wait;
    int bells;
    // Compared as a prefix, so "Memory(" fits a card sound of whatever size.
    std::string play;  // the wave call, "" for none
  };
  // The rows pin which condition wins. "no device" asks for a ring and still gets none, whereas
  // "sound off, ring" gives one bell and no wave call. Speech alone turns an async play into a
  // waiting one, as the "speech on: waits" row asks for no wait itself.
  const std::vector<Case> cases = {
      {"no device", false, true, true, false, false, true, true, 0, ""},
      {"sound off, ring", true, false, true, false, false, true, false, 1, ""},
      {"sound off, no ring", true, false, false, false, false, true, false, 0, ""},
      {"sound off, ring, quiet AutoPlayer", true, false, true, true, false, true, false, 0, ""},
      {"quiet AutoPlayer", true, true, true, true, false, true, true, 0, ""},
      {"card place", true, true, false, false, true, true, true, 0, "Memory("},
      {"speech on: waits", true, true, false, false, false, true, false, 0, "File(" + tada + ",wait)"},
      {"wait asked", true, true, false, false, false, false, true, 0, "File(" + tada + ",wait)"},
      {"neither: async", true, true, false, false, false, false, false, 0, "File(" + tada + ",async)"},
  };
  for (const Case& c : cases) {
    // A new table for each row starts the bell count and the recorded calls from nothing.
    Table t;
    Devices d = UseFakes(t);
    t.g().WaveDeviceAvailable = c.device;
    t.g().PrefSoundEnabled = c.enabled;
    t.g().PrefSpeakToMe = c.speech;
    // Quiet play takes both flags: the AutoPlayer running and its quiet option.
    t.g().AutoPlayRunning = t.g().AutoPlayQuiet = c.quiet;
    PlaySoundFile(t.w(), c.card ? t.g().PrefSoundCardPlace : tada, c.ring, c.wait);
    EXPECT_EQ(t.w().bells, c.bells) << c.name;
    if (c.play.empty()) {
      EXPECT_TRUE(d.wave->calls.empty()) << c.name;
    } else {
      ASSERT_EQ(d.wave->calls.size(), 1u) << c.name;
      // rfind with position 0 can match only at the start, so a result of 0 means that the call
      // begins with c.play.
      EXPECT_EQ(d.wave->calls[0].rfind(c.play, 0), 0u) << c.name << ": " << d.wave->calls[0];
    }
  }
  // The bell itself is silenced by the no-bell preference.
  Table t;
  t.g().PrefNoBell = true;
  // The qualified name calls GinTable's own RingBell and bypasses any override in the test window,
  // so the preference is really tested and the result shows in beeps, not in bells.
  t.w().table::GinTable::RingBell();
  EXPECT_EQ(t.w().beeps, 0);
  t.g().PrefNoBell = false;
  t.w().table::GinTable::RingBell();
  EXPECT_EQ(t.w().beeps, 1);
}

TEST(Sound, TheCardSoundIsReadOncePerChangeOfItsFile) {
  UseDesktop();
  Table t;
  Devices d = UseFakes(t);
  const std::string first = ::testing::TempDir() + "/card-a.wav";
  const std::string second = ::testing::TempDir() + "/card-b.wav";
  // The three contents differ in length (100, 200 and 300 bytes), so the size in a recorded call
  // tells which one was played. Each temporary stream closes at the end of its statement, which
  // puts the bytes on disk before the next play.
  std::ofstream(first, std::ios::binary) << std::string(100, 'a');
  std::ofstream(second, std::ios::binary) << std::string(200, 'b');
  t.g().PrefSoundCardPlace = first;
  PlaySoundFile(t.w(), first, false, false);
  std::ofstream(first, std::ios::binary) << std::string(300, 'c');  // changed on disk, same name
  // Expected to play 100 bytes again, not 300: what was read is kept by file name, and new
  // contents under the same name do not cause another read.
  PlaySoundFile(t.w(), first, false, false);
  // The preference changes together with the path passed, so the call still names the card sound;
  // the new name brings the 200 bytes in.
  t.g().PrefSoundCardPlace = second;
  PlaySoundFile(t.w(), second, false, false);
  PlaySoundFile(t.w(), second, false, false);
  EXPECT_EQ(d.wave->calls, (std::vector<std::string>{"Memory(100,async)", "Memory(100,async)", "Memory(200,async)",
                                                     "Memory(200,async)"}));
  // A card sound that cannot be read plays nothing.
  t.g().PrefSoundCardPlace = "/nonexistent/card.wav";
  // The count stays at 4, so a failed read does not fall back on the 200 bytes loaded before.
  PlaySoundFile(t.w(), t.g().PrefSoundCardPlace, false, false);
  EXPECT_EQ(d.wave->calls.size(), 4u);
}

TEST(Sound, TheWaitForSilenceTriesUntilTheDeviceIsFree) {
  UseDesktop();
  Table t;
  Devices d = UseFakes(t);
  // Three plays are refused and the fourth is accepted, which gives the four calls below. The 64
  // is the length of the whole silent wave.
  d.wave->busyPlays = 3;
  WaitForSound(t.w());
  EXPECT_EQ(d.wave->calls, (std::vector<std::string>{"Memory(64,refused)", "Memory(64,refused)", "Memory(64,refused)",
                                                     "Memory(64,async,nostop)"}));
  // No wait at all in these cases.
  struct Case {
    const char* name;
    std::function<void(gin::Game&)> set;
  };
  // UseFakes has opened all the gates, so what a row sets here is the sole reason for its skipped
  // wait.
  const std::vector<Case> skips = {
      {"no device", [](gin::Game& g) { g.WaveDeviceAvailable = false; }},
      {"no sync", [](gin::Game& g) { g.PrefNoSoundSync = true; }},
      {"sound and speech off", [](gin::Game& g) { g.PrefSoundEnabled = g.PrefSpeakToMe = false; }},
      {"quiet AutoPlayer", [](gin::Game& g) { g.AutoPlayRunning = g.AutoPlayQuiet = true; }},
  };
  for (const Case& c : skips) {
    Table u;
    Devices e = UseFakes(u);
    c.set(u.g());
    WaitForSound(u.w());
    EXPECT_TRUE(e.wave->calls.empty()) << c.name;
  }
  // A device that refuses the silent wave while nothing plays cannot be waited on: never again.
  d.wave->calls.clear();
  // Unlike busyPlays, this refusal does not pass. The first wait makes one attempt and leaves
  // SilentWaveState at 2; the second sees that state and makes none, hence one call for two waits.
  d.wave->available = false;
  WaitForSound(t.w());
  WaitForSound(t.w());
  EXPECT_EQ(d.wave->calls.size(), 1u);
  EXPECT_EQ(t.w().media->SilentWaveState, 2);
}

TEST(Sound, TheSilentWaveByteForByte) {
  const std::vector<unsigned char> expected = {
      'R', 'I', 'F', 'F', 55, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
      0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 19, 0, 0, 0,
      128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 0};
  const std::vector<char> wave = MakeSilentWave();
  // Converted to unsigned char because plain char may be signed, and then a byte of 128 would
  // compare as -128.
  EXPECT_EQ(std::vector<unsigned char>(wave.begin(), wave.end()), expected);
  platform::media::WaveData data;
  // The wave reader must accept the result too. It finds 19 samples, so the closing zero byte is
  // not taken for one.
  EXPECT_TRUE(platform::media::ParseWave(wave, data));
  EXPECT_EQ(data.Samples.size(), 19u);
}

TEST(Speech, OpensOnFirstUseWithTheSettingsAndClosesForTheNext) {
  UseDesktop();
  Table t;
  Devices d = UseFakes(t);
  t.g().PrefWinSpeechPitch = 250;
  t.g().PrefWinSpeechTempo = 50;
  t.g().PrefWinSpeechVolume = 150;
  t.g().PrefWinSpeechDict = "/d/general.wsd";
  t.g().PrefWinSpeechFont = "/d/usenm11a.wsf";
  // The volume the engine has before it is opened; StopSpeech must put back this 77, not the 150
  // from the settings.
  d.speech->volume = 77;
  t.g().PendingSpeech = "Your turn";
  Say(t.w(), "Hello Ann");
  Say(t.w(), "Gin");
  // An empty text is dropped early: it adds neither a Speak call nor a wait for silence, so both
  // counts below stay at two utterances.
  Say(t.w(), "");
  EXPECT_TRUE(t.g().PendingSpeech.empty());
  EXPECT_EQ(d.speech->calls,
            (std::vector<std::string>{"LoadDictionary(/d/general.wsd)", "OpenSpeech(1203,/d/usenm11a.wsf)", "SetPitch(250)",
                                      "SetTempo(50)", "SetVolume(150)", "Speak(5,Hello Ann)", "Speak(5,Gin)"}));
  EXPECT_EQ(d.wave->calls.size(), 2u) << "a wait for silence before each utterance";
  d.speech->calls.clear();
  StopSpeech(t.w());
  EXPECT_EQ(d.speech->calls, (std::vector<std::string>{"SetVolume(77)", "PurgeAll"})) << "the volume found is restored";
  Say(t.w(), "Again");
  // Two calls from StopSpeech, then six for the new opening: dictionary, open, pitch, tempo,
  // volume and the utterance.
  EXPECT_EQ(d.speech->calls.size(), 2u + 6u) << "reopened with the current settings";
  // Nothing is said while the AutoPlayer runs quietly, or with speech off.
  d.speech->calls.clear();
  t.g().AutoPlayRunning = t.g().AutoPlayQuiet = true;
  Say(t.w(), "Quiet");
  t.g().AutoPlayRunning = t.g().AutoPlayQuiet = false;
  t.g().PrefSpeakToMe = false;
  Say(t.w(), "Off");
  EXPECT_TRUE(d.speech->calls.empty());
}

TEST(Speech, AFailedOpenShowsItsBoxOnceAndSwitchesSpeechOff) {
  UseDesktop();
  struct Case {
    int dictionary;
    long open;
    bool opens;
    const char* box;
  };
  // The open result is judged by its size without the sign: 65535 and -65535 are handles, 65536
  // and -65536 are failures. In the last row the open result 5 would do, but the dictionary's
  // non-zero result fails first and picks the other message.
  const Case cases[] = {
      {0, 5, true, nullptr},
      {0, 65535, true, nullptr},
      {0, -65535, true, nullptr},
      {0, 65536, false, "Unable to load Sound Font File"},
      {0, -65536, false, "Unable to load Sound Font File"},
      {3, 5, false, "Unable to load Speech Dictionary File"},
  };
  for (const Case& c : cases) {
    Table t;
    Devices d = UseFakes(t);
    d.speech->dictionaryResult = c.dictionary;
    d.speech->openResult = c.open;
    t.g().PendingSpeech = "pending";
    Say(t.w(), "Hello");
    EXPECT_EQ(t.w().media->SpeechOpen, c.opens) << c.open;
    // Rows that open carry a null box, so they must leave the loop before the std::string is built
    // from it. The handle is kept with its sign.
    if (c.opens) {
      EXPECT_EQ(t.w().media->SpeechHandle, c.open);
      EXPECT_TRUE(t.w().boxes.empty());
      continue;
    }
    ASSERT_EQ(t.w().boxes.size(), 1u) << c.open;
    EXPECT_EQ(t.w().boxes[0], std::string(c.box) + ": Cannot enable Speak-To-Me\n\nCheck speech file definitions [OK|||]");
    EXPECT_FALSE(t.g().PrefSpeakToMe);
    // The failure has cleared PrefSpeakToMe, so this call returns before it tries the engine and
    // no second box appears.
    Say(t.w(), "Hello");
    EXPECT_EQ(t.w().boxes.size(), 1u) << "speech stays off for the run";
  }
}

}  // namespace
