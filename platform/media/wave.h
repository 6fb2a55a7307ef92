// Wave sounds as the programs expect of the platform's sound call: a sound from a file or
// from a wave image in memory, waited for or not, and a "no-stop" play that is refused while
// another sound (or speech, which plays through the same player) is still sounding. One sound
// at a time: a play that is not refused stops the one before.
//
// The Qt Multimedia player plays through the sound server. It looks for its output among
// QMediaDevices::audioOutputs() only when a server is running (so no client library ever
// starts one); with no output, no sound is ever started (every play fails at once), so nothing can wait on a device that is
// not there. Every wait is bounded by the sound's own length.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::media {

// The sample data of a PCM wave image: rate, channels, bits and the samples' bytes.
struct WaveData {
  int SampleRate = 0;
  int Channels = 0;
  int BitsPerSample = 0;
  std::vector<char> Samples;
  long DurationMs() const;
};
// Parses a RIFF WAVE image; false for anything but 8- or 16-bit PCM.
bool ParseWave(const std::vector<char>& image, WaveData& out);
// A RIFF WAVE image of 16-bit mono samples.
std::vector<char> MakeWaveImage(const std::vector<short>& samples, int sampleRate);
// The whole file's bytes; false when it cannot be read (or is larger than a sound can be).
bool ReadWholeFile(const std::string& path, std::vector<char>& bytes);

class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  // Whether there is an output device to play on.
  virtual bool DeviceAvailable() const = 0;
  // Plays a wave image; wait returns when it has sounded; noStop refuses (false) while another
  // sound plays. False also when the image is no sound this player can play.
  virtual bool PlayMemory(const std::vector<char>& image, bool wait, bool noStop) = 0;
  virtual bool PlayFile(const std::string& path, bool wait, bool noStop) = 0;
  // Whether a sound is still sounding.
  virtual bool Busy() = 0;
  virtual void Stop() = 0;
};

std::unique_ptr<WavePlayer> MakeQtWavePlayer();

// Whether a sound server's socket is there to talk to ($PULSE_SERVER, or the pulse socket in
// the user's runtime folder, which PipeWire's server offers too).
bool SoundServerRunning();

// A player for tests: nothing sounds; every play is recorded ("Memory(bytes,wait,nostop)",
// "File(path,wait,nostop)"), and a no-stop play is refused while busyPlays is above zero
// (each refusal counts it down, so a wait for silence ends after that many tries).
class FakeWavePlayer : public WavePlayer {
 public:
  std::vector<std::string> calls;
  bool available = true;
  int busyPlays = 0;
  bool DeviceAvailable() const override { return available; }
  bool PlayMemory(const std::vector<char>& image, bool wait, bool noStop) override {
    return Record("Memory(" + std::to_string(image.size()), wait, noStop);
  }
  bool PlayFile(const std::string& path, bool wait, bool noStop) override {
    return Record("File(" + path, wait, noStop);
  }
  bool Busy() override { return busyPlays > 0; }
  void Stop() override { busyPlays = 0; }

 private:
  bool Record(const std::string& head, bool wait, bool noStop) {
    if (noStop && busyPlays > 0) {
      --busyPlays;
      calls.push_back(head + ",refused)");
      return false;
    }
    calls.push_back(head + "," + (wait ? "wait" : "async") + (noStop ? ",nostop)" : ")"));
    return available;
  }
};

}  // namespace platform::media
