// The MIDI-file length reader and the FluidSynth player.
#include "platform/media/midi.h"

#include "platform/media/wave.h"

#include <fluidsynth.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace platform::media {

namespace {

// A MIDI file is small; anything larger than this is not one of ours to read whole.
constexpr std::uintmax_t MaxMidiFileBytes = 16u * 1024 * 1024;
// Holds until a file's first tempo event; it equals 120 quarter notes a minute.
constexpr long DefaultTempo = 500000;  // microseconds per quarter note

// A big-endian cursor over bytes[pos, end). Reading past the end clears ok and yields zeros
// instead of failing at once, so callers can read several fields and test ok afterwards. It refers
// to the vector without copying it, so the vector must outlive it.
struct Reader {
  const std::vector<unsigned char>& bytes;
  std::size_t pos = 0;
  std::size_t end = 0;
  bool ok = true;

  unsigned Byte() {
    if (pos >= end) {
      ok = false;
      return 0;
    }
    return bytes[pos++];
  }
  unsigned long Fixed(int count) {
    unsigned long value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | Byte();
    return value;
  }
  // Seven bits per byte, high bits first, with the top bit set on all but the last byte: 0x81 0x48
  // gives 1 x 128 + 72 = 200. A fourth byte that still announces another is an error.
  unsigned long Variable() {
    unsigned long value = 0;
    for (int i = 0; i < 4; ++i) {
      const unsigned b = Byte();
      value = (value << 7) | (b & 0x7F);
      if (!(b & 0x80)) return value;
    }
    ok = false;
    return value;
  }
  // Comparing with the bytes left, rather than adding to pos first, keeps a huge count from
  // overflowing.
  void Skip(unsigned long count) {
    if (count > end - pos) {
      ok = false;
      pos = end;
    } else {
      pos += count;
    }
  }
};

// Reads one track, noting its tempo changes and returning its last tick; false when damaged.
bool ReadTrack(Reader& r, std::map<unsigned long, long>& tempos, unsigned long& lastTick) {
  unsigned long tick = 0;
  unsigned status = 0;
  while (r.ok && r.pos < r.end) {
    tick += r.Variable();
    unsigned b = r.Byte();
    if (b == 0xFF) {
      const unsigned type = r.Byte();
      const unsigned long length = r.Variable();
      // The three bytes are microseconds per quarter note: 07 A1 20 is 500000. A tempo event of
      // another length is skipped like other meta events.
      if (type == 0x51 && length == 3) {
        tempos[tick] = static_cast<long>(r.Fixed(3));
      } else {
        r.Skip(length);
      }
      if (type == 0x2F) break;  // end of track
    } else if (b == 0xF0 || b == 0xF7) {
      r.Skip(r.Variable());
    } else {
      // A byte without the top bit is already the first data byte of an event that repeats the
      // previous status. Either way, b holds the first data byte after this step.
      if (b & 0x80) {
        status = b;
        b = r.Byte();
      } else if (status == 0) {
        return false;  // data without a status to run on
      }
      const unsigned kind = status & 0xF0;
      // Program change (0xC0) and channel pressure (0xD0) have one data byte, which is already
      // read; the other channel messages have a second one.
      if (kind != 0xC0 && kind != 0xD0) r.Byte();
    }
    // The caller passes the same lastTick for every track, so it is only raised and ends as the
    // maximum over the tracks.
    if (tick > lastTick) lastTick = tick;
  }
  return r.ok;
}

// A FluidSynth log that says nothing: a missing driver is an expected state here.
void QuietLog(int, const char*, void*) {}

void SilenceFluidSynth() {
  // The static initialiser makes this run once per process, however many players and renderings
  // call it.
  static const bool silenced = [] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
      fluid_set_log_function(level, QuietLog, nullptr);
    return true;
  }();
  (void)silenced;
}

class FluidSynthPlayer : public MidiPlayer {
 public:
  // Each step needs the one before, and a failure leaves the later pointers null. A non-null
  // driver_ therefore means that settings and synthesiser exist too, which Available and Open rely
  // on.
  explicit FluidSynthPlayer(std::string soundFont) : soundFont_(std::move(soundFont)) {
    SilenceFluidSynth();
    settings_ = new_fluid_settings();
    if (!settings_) return;
    synth_ = new_fluid_synth(settings_);
    if (!synth_) return;
    std::vector<const char*> drivers;
    // PulseAudio is tried only when its server is already running; ALSA is the fallback in both
    // cases.
    if (SoundServerRunning()) drivers.push_back("pulseaudio");
    drivers.push_back("alsa");
    for (const char* name : drivers) {
      // The driver reads its name from the settings when it is created, so the name has to be set
      // before each attempt.
      fluid_settings_setstr(settings_, "audio.driver", name);
      driver_ = new_fluid_audio_driver(settings_, synth_);
      if (driver_) break;
    }
  }
  // Users go before what they use: the player, then the driver that pulls sound from the
  // synthesiser, then the synthesiser, and the settings last.
  ~FluidSynthPlayer() override {
    Close();
    if (driver_) delete_fluid_audio_driver(driver_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
  }

  bool Available() const override { return driver_ != nullptr; }

  bool Open(const std::string& path) override {
    Close();
    if (!driver_) return false;
    // The sound font is loaded with the first piece, so a start-up without music stays quick.
    if (!fontLoaded_) fontLoaded_ = fluid_synth_sfload(synth_, soundFont_.c_str(), 1) != FLUID_FAILED;
    // A failed load leaves fontLoaded_ false, so the next Open tries again.
    if (!fontLoaded_) return false;
    // Reading the length first also rejects missing and damaged files before a player is made for
    // them.
    const long length = MidiFileLengthMs(path);
    if (length < 0) return false;
    player_ = new_fluid_player(synth_);
    if (!player_ || fluid_player_add(player_, path.c_str()) != FLUID_OK) {
      Close();
      return false;
    }
    length_ = length;
    return true;
  }
  bool Play() override { return player_ && fluid_player_play(player_) == FLUID_OK; }
  long LengthMs() const override { return length_; }
  // A piece that is open but not yet started also counts as stopped.
  bool Stopped() override { return !player_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING; }
  // Safe to repeat, since without a player it does nothing; Open and the destructor rely on that.
  // Stopping the player leaves held notes sounding, so they are silenced on all channels (-1).
  void Close() override {
    if (!player_) return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    fluid_synth_all_sounds_off(synth_, -1);
    length_ = 0;
  }

 private:
  std::string soundFont_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  fluid_player_t* player_ = nullptr;
  bool fontLoaded_ = false;
  long length_ = 0;
};

}  // namespace

// Walks all chunks first, gathering the tempo changes of every track on one time line, and only
// then turns ticks into time, because a tempo set in one track applies to the others.
long MidiFileLengthMs(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > MaxMidiFileBytes) return -1;
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, which then fails the header test below.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Reader r{bytes, 0, bytes.size()};
  if (r.Fixed(4) != 0x4D546864 || r.Fixed(4) != 6) return -1;  // "MThd"
  r.Fixed(2);
  const unsigned long tracks = r.Fixed(2);
  const unsigned long division = r.Fixed(2);
  if (!r.ok || division == 0) return -1;
  std::map<unsigned long, long> tempos;
  unsigned long lastTick = 0;
  // A file with fewer chunks than its header announces is accepted; the loop ends with the data.
  for (unsigned long t = 0; t < tracks && r.pos < bytes.size(); ++t) {
    const unsigned long id = r.Fixed(4);
    const unsigned long length = r.Fixed(4);
    if (!r.ok || length > bytes.size() - r.pos) return -1;
    if (id == 0x4D54726B) {  // "MTrk"
      // The track gets its own reader that ends with its chunk, so damaged events cannot run on
      // into the next one.
      Reader track{bytes, r.pos, r.pos + length};
      if (!ReadTrack(track, tempos, lastTick)) return -1;
    }
    // Moves on by the declared length, wherever the track's own reader stopped; chunks of other
    // kinds are passed over the same way.
    r.pos += length;
  }
  double micros = 0;
  // With the top bit set, the high byte is a negative frame rate. 0xE728 means -25 and 40, so 25 x
  // 40 = 1000 ticks a second, and 2500 ticks last 2500 ms.
  if (division & 0x8000) {
    // Time code: frames per second times ticks per frame.
    const int frames = -static_cast<signed char>((division >> 8) & 0xFF);
    const int ticksPerFrame = static_cast<int>(division & 0xFF);
    if (frames <= 0 || ticksPerFrame == 0) return -1;
    micros = 1e6 * static_cast<double>(lastTick) / (frames * ticksPerFrame);
  } else {
    unsigned long tick = 0;
    long tempo = DefaultTempo;
    // The map runs in tick order, and each stretch is charged at the tempo in force before the
    // change. With division 480, a change to 250000 at tick 480 and the last tick at 960, it is
    // 500000 + 250000 microseconds, or 750 ms.
    for (const auto& [at, next] : tempos) {
      if (at >= lastTick) break;
      micros += static_cast<double>(at - tick) * tempo / division;
      tick = at;
      tempo = next;
    }
    micros += static_cast<double>(lastTick - tick) * tempo / division;
  }
  return static_cast<long>(micros / 1000 + 0.5);
}

std::string DefaultSoundFont() { return "/usr/share/sounds/sf2/TimGM6mb.sf2"; }

std::unique_ptr<MidiPlayer> MakeFluidSynthPlayer(const std::string& soundFont) {
  return std::make_unique<FluidSynthPlayer>(soundFont);
}

std::vector<float> RenderMidiFile(const std::string& path, const std::string& soundFont, int sampleRate,
                                  int maxSeconds) {
  SilenceFluidSynth();
  std::vector<float> samples;
  fluid_settings_t* settings = new_fluid_settings();
  // The player's clock follows the samples rendered instead of real time, so the piece can be
  // rendered as fast as the processor allows.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = nullptr;
  if (synth && fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED) {
    player = new_fluid_player(synth);
    if (player && fluid_player_add(player, path.c_str()) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
      constexpr int block = 1024;
      float left[block], right[block];
      // Counted in stereo frames, while the rendering goes in whole blocks and can pass the limit
      // by less than one. 10 seconds at 44100 make 441000 frames, which takes 431 blocks or 441344
      // frames.
      const long limit = static_cast<long>(sampleRate) * maxSeconds;
      for (long done = 0; done < limit && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; done += block) {
        fluid_synth_write_float(synth, block, left, 0, 1, right, 0, 1);
        for (int i = 0; i < block; ++i) {
          samples.push_back(left[i]);
          samples.push_back(right[i]);
        }
      }
    }
  }
  if (player) {
    fluid_player_stop(player);
    delete_fluid_player(player);
  }
  if (synth) delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return samples;
}

}  // namespace platform::media
