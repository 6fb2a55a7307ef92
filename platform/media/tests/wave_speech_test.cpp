// Wave images, the Qt wave player on a machine without a sound output (nothing may start or
// wait), and eSpeak NG: it synthesises speech headless, and the engine's dictionary and voice
// files of ours open or fail as the programs expect.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <fstream>
#include <memory>

#include "platform/media/speech.h"
#include "platform/media/wave.h"

namespace {

using namespace platform::media;

// Keeps one Qt application object alive for the whole run: SetUp makes it before the first test
// and TearDown destroys it after the last. googletest takes ownership of the registered
// environment, so nothing here deletes it.
class App : public ::testing::Environment {
 public:
  // QCoreApplication takes argc by reference and requires argc and argv to stay valid as long as
  // it lives, so they are static rather than locals of SetUp.
  static inline int argc = 1;
  static inline char name[] = "media_tests";
  static inline char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> app;
  void SetUp() override { app = std::make_unique<QCoreApplication>(argc, argv); }
  void TearDown() override { app.reset(); }
};
::testing::Environment* const app = ::testing::AddGlobalTestEnvironment(new App);

const std::string ProgramDir = SUITE_PROGRAM_DIR;

TEST(Wave, ImagesParseAndJunkDoesNot) {
  const std::vector<short> samples = {0, 1000, -1000, 32767, -32768};
  WaveData data;
  ASSERT_TRUE(ParseWave(MakeWaveImage(samples, 22050), data));
  EXPECT_EQ(data.SampleRate, 22050);
  EXPECT_EQ(data.Channels, 1);
  EXPECT_EQ(data.BitsPerSample, 16);
  // Samples holds bytes, not 16-bit values: five samples make 10 bytes.
  EXPECT_EQ(data.Samples.size(), samples.size() * 2);
  std::vector<char> ours;
  ASSERT_TRUE(ReadWholeFile(ProgramDir + "/Sounds/tada.wav", ours));
  ASSERT_TRUE(ParseWave(ours, data));
  EXPECT_GT(data.DurationMs(), 300);
  // The three junk images fail at different checks: the empty one is under 12 bytes, the second
  // has no RIFF tag, and 30 bytes cannot hold the 12-byte header plus a complete format chunk of
  // 24.
  for (const std::vector<char>& junk : {std::vector<char>{}, std::vector<char>(40, 'x'),
                                        std::vector<char>(ours.begin(), ours.begin() + 30)})
    EXPECT_FALSE(ParseWave(junk, data));
  EXPECT_FALSE(ReadWholeFile("/nonexistent/x.wav", ours));
}

TEST(Wave, WithoutAnOutputNothingStartsAndNothingWaits) {
  auto player = MakeQtWavePlayer();
  // The player asks Qt for outputs only when a server is running, so no server must mean no
  // device. The reverse does not hold, hence the separate skip below.
  if (!SoundServerRunning()) {
    EXPECT_FALSE(player->DeviceAvailable()) << "no server, no output";
  }
  if (player->DeviceAvailable()) GTEST_SKIP() << "this machine has a sound output";
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(player->PlayFile(ProgramDir + "/Sounds/halleluj.wav", true, false));
  // 22050 zero samples at 22050 Hz are one second of silence, so a play that really waited would
  // break the 200 ms limit below.
  EXPECT_FALSE(player->PlayMemory(MakeWaveImage(std::vector<short>(22050), 22050), true, true));
  EXPECT_FALSE(player->Busy());
  EXPECT_LT(clock.elapsed(), 200) << "a play without a device returns at once";
}

TEST(Speech, EspeakSynthesisesHelloPlayer) {
  int rate = 0;
  const std::vector<short> samples = SynthesiseSpeech("Hello Player", "en-us", rate);
  ASSERT_GT(rate, 0) << "eSpeak NG did not start";
  ASSERT_FALSE(samples.empty());
  // Samples divided by rate gives seconds; at 22050 Hz, for instance, 0.4 s is 8820 samples.
  EXPECT_GT(static_cast<double>(samples.size()) / rate, 0.4) << "too short for two words";
  short loudest = 0;
  for (short s : samples) loudest = std::max<short>(loudest, static_cast<short>(std::abs(s)));
  EXPECT_GT(loudest, 1000);
  EXPECT_TRUE(SynthesiseSpeech("Hello", "no-such-voice", rate).empty());
}

TEST(Speech, OurVoiceAndDictionaryFilesOpenAndOthersFail) {
  // The engine keeps using this player, so it is declared first and therefore destroyed last.
  FakeWavePlayer wave;
  auto engine = MakeEspeakEngine(wave);
  ASSERT_TRUE(engine->Available());
  EXPECT_EQ(engine->LoadDictionary(ProgramDir + "/Speech/general.wsd"), 0);
  EXPECT_NE(engine->LoadDictionary("/nonexistent/general.wsd"), 0);
  const std::string bad = ::testing::TempDir() + "/bad.wsf";
  // The file itself is readable; the open has to fail because of the voice it names.
  std::ofstream(bad) << "# a voice that is not there\nxx-nowhere\n";
  EXPECT_GE(engine->OpenSpeech(1203, bad), SpeechOpenFailed);
  EXPECT_GE(engine->OpenSpeech(1203, "/nonexistent/usenm11a.wsf"), SpeechOpenFailed);
  const long handle = engine->OpenSpeech(1203, ProgramDir + "/Speech/usenm11a.wsf");
  EXPECT_LT(handle, SpeechOpenFailed);
  engine->SetPitch(250);
  engine->SetTempo(50);
  engine->SetVolume(150);
  EXPECT_EQ(engine->GetVolume(), 150);
  engine->Speak(handle, "Gin");
  ASSERT_EQ(wave.calls.size(), 1u);
  // rfind from position 0 is a prefix test. The ",async)" ending below shows that speech neither
  // waits nor asks for a no-stop play, which would add ",nostop".
  EXPECT_EQ(wave.calls[0].rfind("Memory(", 0), 0u) << "speech plays through the wave player";
  EXPECT_NE(wave.calls[0].find(",async)"), std::string::npos);
}

}  // namespace
