// MIDI music: the length of a standard MIDI file (read by our own reader), and the player the
// programs use in place of a MIDI sequencer device: open a file, play it, ask whether it has
// stopped, close it. The real player renders through FluidSynth with Debian's General MIDI
// sound font into the sound server or ALSA; FakeMidiPlayer records the calls for tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::media {

// The playing time of a standard MIDI file in milliseconds (tempo changes followed), or -1 when
// the file cannot be read or is no MIDI file.
long MidiFileLengthMs(const std::string& path);

class MidiPlayer {
 public:
  virtual ~MidiPlayer() = default;
  // Whether the player can make sound at all (the synthesiser and its audio output started).
  virtual bool Available() const = 0;
  // Opens a piece; false (an error) when it cannot be read or there is no device.
  virtual bool Open(const std::string& path) = 0;
  // Starts the opened piece from its beginning; false on an error.
  virtual bool Play() = 0;
  // The opened piece's length in milliseconds.
  virtual long LengthMs() const = 0;
  // True once the opened piece has played to its end (or nothing plays).
  virtual bool Stopped() = 0;
  virtual void Close() = 0;
};

// Debian's small General MIDI sound font.
std::string DefaultSoundFont();

// The FluidSynth player. It starts the synthesiser with the sound font and an audio driver of
// its own choosing only (PulseAudio, else ALSA); it never starts a sound server. When neither
// driver starts, Available() is false and every Open fails.
std::unique_ptr<MidiPlayer> MakeFluidSynthPlayer(const std::string& soundFont = DefaultSoundFont());

// Renders a MIDI file to interleaved stereo float samples at the rate given, headless (no
// audio driver); empty when the file or the sound font cannot be loaded. Used to check that a
// piece makes sound.
std::vector<float> RenderMidiFile(const std::string& path, const std::string& soundFont, int sampleRate,
                                  int maxSeconds);

// A player for tests: no sound, every call recorded ("Open(path)", "Play", "Close"), errors
// and lengths as the test sets them.
class FakeMidiPlayer : public MidiPlayer {
 public:
  std::vector<std::string> calls;
  bool available = true;
  bool openFails = false;
  bool playFails = false;
  long lengthMs = 60000;
  bool stopped = false;

  bool Available() const override { return available; }
  bool Open(const std::string& path) override {
    calls.push_back("Open(" + path + ")");
    return available && !openFails;
  }
  bool Play() override {
    calls.push_back("Play");
    stopped = false;
    return !playFails;
  }
  long LengthMs() const override { return lengthMs; }
  bool Stopped() override { return stopped; }
  void Close() override { calls.push_back("Close"); }
};

}  // namespace platform::media
