// The MIDI-file length reader over small files made here, and the FluidSynth player on this
// machine: the renderer makes sound from our piece, and without an audio output the player
// reports no device at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/media/midi.h"

namespace {

using platform::media::MidiFileLengthMs;

std::string WriteTemp(const std::string& name, const std::vector<unsigned char>& bytes) {
  const auto path = std::filesystem::temp_directory_path() / ("media-test-" + name);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

// A format-0 file with one track of the given events (division 96 ticks a quarter).
std::vector<unsigned char> Smf(const std::vector<unsigned char>& track, unsigned division = 96) {
  std::vector<unsigned char> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1,
                                  static_cast<unsigned char>(division >> 8), static_cast<unsigned char>(division),
                                  'M', 'T', 'r', 'k'};
  for (int i = 3; i >= 0; --i) f.push_back((track.size() >> (8 * i)) & 0xFF);
  f.insert(f.end(), track.begin(), track.end());
  return f;
}

TEST(MidiLength, FollowsTempoChangesRunningStatusAndTimeCode) {
  struct Case {
    const char* name;
    std::vector<unsigned char> file;
    long expected;
  };
  const std::vector<Case> cases = {
      // Two quarters at the default tempo (0.5 s each), with running status on the note offs.
      {"default", Smf({0x00, 0x90, 60, 100, 0x60, 60, 0, 0x60, 0x90, 62, 100, 0x00, 0xFF, 0x2F, 0x00}), 1000},
      // One quarter at 0.5 s, then tempo 250000 for two quarters (0.25 s each).
      {"tempo", Smf({0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x81, 0x40, 0x90, 60, 1, 0x00, 0xFF, 0x2F, 0x00}), 1000},
      // A program change and a long delta (VLQ of two bytes: 0x81 0x40 = 192 ticks = 1 s).
      {"vlq", Smf({0x00, 0xC0, 5, 0x81, 0x40, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00}), 1000},
      // Time code: 25 frames a second of 40 ticks; 1000 ticks = 1 s.
      {"smpte", Smf({0x87, 0x68, 0x90, 60, 1, 0x00, 0xFF, 0x2F, 0x00}, 0xE728), 1000},
      {"not midi", {'R', 'I', 'F', 'F', 0, 0, 0, 0}, -1},
      {"cut off", Smf({0x00, 0x90, 60}), -1},
      {"data first", Smf({0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00}), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(MidiFileLengthMs(WriteTemp(c.name, c.file)), c.expected) << c.name;
  EXPECT_EQ(MidiFileLengthMs("/nonexistent/piece.mid"), -1);
}

TEST(MidiPlayer, OurPieceRendersToSoundAndTheLiveDriverNeverWaits) {
  const std::string piece = std::string(SUITE_PROGRAM_DIR) + "/Windows/canyon.mid";
  const long length = MidiFileLengthMs(piece);
  EXPECT_GT(length, 10000);
  const std::vector<float> samples = platform::media::RenderMidiFile(piece, platform::media::DefaultSoundFont(), 22050, 3);
  ASSERT_FALSE(samples.empty()) << "FluidSynth or its sound font is missing";
  const float loudest = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                   [](float a, float b) { return std::abs(a) < std::abs(b); }));
  EXPECT_GT(loudest, 0.01f) << "the piece rendered silent";
  // Without an audio output the player knows at once; with one it opens our piece.
  auto player = platform::media::MakeFluidSynthPlayer();
  if (player->Available()) {
    EXPECT_TRUE(player->Open(piece));
    EXPECT_EQ(player->LengthMs(), length);
    player->Close();
  } else {
    EXPECT_FALSE(player->Open(piece));
    EXPECT_TRUE(player->Stopped());
  }
}

}  // namespace
