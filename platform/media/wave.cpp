// The Qt Multimedia wave player.
#include "platform/media/wave.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform::media {

namespace {

// No sound file of ours comes near this; a larger file is not read whole.
constexpr std::uintmax_t MaxSoundFileBytes = 64u * 1024 * 1024;
// A wait gives a sound this much longer than its own length before it stops waiting.
constexpr long WaitMarginMs = 1000;
// Used twice in each round of the wait loop: as the time limit for handling events and as the
// sleep after it.
constexpr int WaitStepMs = 10;

// Builds the value from the highest byte down: 0x22 0x56 gives 0x56, then 0x5622, which is 22050.
// The cast to unsigned char keeps bytes above 0x7F from being sign-extended over the rest. The
// caller must have checked that all the bytes lie inside b.
unsigned long Little(const std::vector<char>& b, std::size_t at, int bytes) {
  unsigned long v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// The counterpart of Little, lowest byte first: 22050 in four bytes is 0x22 0x56 0x00 0x00.
void PutLittle(std::vector<char>& out, unsigned long v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Holds at most one sink and the buffer it reads from. Both exist from a successful Start until
// Stop, which Busy also calls once the sound is over, so a null sink_ means silence.
class QtWavePlayer : public WavePlayer {
 public:
  // The order of the two tests matters: && leaves Qt's device list untouched unless a server is
  // running. The answer is taken once and kept for the player's life.
  QtWavePlayer() : available_(SoundServerRunning() && !QMediaDevices::audioOutputs().isEmpty()) {}
  ~QtWavePlayer() override { Stop(); }

  bool DeviceAvailable() const override { return available_; }

  bool PlayMemory(const std::vector<char>& image, bool wait, bool noStop) override {
    if (!available_) return false;
    WaveData data;
    if (!ParseWave(image, data)) return false;
    return Start(data, wait, noStop);
  }

  bool PlayFile(const std::string& path, bool wait, bool noStop) override {
    if (!available_) return false;
    std::vector<char> bytes;
    return ReadWholeFile(path, bytes) && PlayMemory(bytes, wait, noStop);
  }

  // Not a plain query: when the sound has ended it also releases the sink and the buffer.
  bool Busy() override {
    if (!sink_) return false;
    // Done when the sink has played out its data, or at the latest when the sound's own
    // length (and a margin) has passed: a device that never reports the end cannot hold us.
    const bool sounding = sink_->state() == QAudio::ActiveState && clock_.elapsed() < lengthMs_ + WaitMarginMs;
    if (!sounding) Stop();
    return sounding;
  }

  // The sink reads through a bare pointer to the buffer, so it is stopped and destroyed first.
  // Calling this with nothing playing does nothing.
  void Stop() override {
    if (sink_) sink_->stop();
    sink_.reset();
    buffer_.reset();
  }

 private:
  bool Start(const WaveData& data, bool wait, bool noStop) {
    // Checked before anything is touched, so a refused play leaves the current sound running.
    if (noStop && Busy()) return false;
    Stop();
    QAudioFormat format;
    format.setSampleRate(data.SampleRate);
    format.setChannelCount(data.Channels);
    // 8-bit PCM in a wave file is unsigned and 16-bit is signed. ParseWave lets no other width
    // through.
    format.setSampleFormat(data.BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // The default output is asked for afresh at each play, since it may be gone although the
    // constructor found one.
    if (device.isNull()) return false;
    buffer_ = std::make_unique<QBuffer>();
    // This QByteArray constructor copies the bytes. An unwaited play goes on after the caller's
    // WaveData is destroyed, so the buffer needs its own copy.
    buffer_->setData(QByteArray(data.Samples.data(), static_cast<qsizetype>(data.Samples.size())));
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(buffer_.get());
    if (sink_->error() != QAudio::NoError) {
      Stop();
      return false;
    }
    // Length and clock must be set before the wait, because Busy measures against both: a sound of
    // 1500 ms is given up at 2500 ms.
    lengthMs_ = data.DurationMs();
    clock_.start();
    if (wait) {
      while (Busy()) {
        // The sound call of the platform blocks the caller: the user's input waits, the output goes on.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, WaitStepMs);
        // processEvents returns as soon as no events are pending, so without this sleep the loop
        // would spin at full load.
        QThread::msleep(WaitStepMs);
      }
    }
    return true;
  }

  bool available_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QAudioSink> sink_;
  QElapsedTimer clock_;
  long lengthMs_ = 0;
};

}  // namespace

long WaveData::DurationMs() const {
  // For 22050 Hz, mono, 16 bits this is 44100 bytes a second, so 88200 bytes last 2000 ms. A
  // WaveData not yet filled gives 0 here, and the test below avoids dividing by it.
  const long bytesPerSecond = static_cast<long>(SampleRate) * Channels * (BitsPerSample / 8);
  return bytesPerSecond > 0 ? static_cast<long>(Samples.size() * 1000 / static_cast<std::size_t>(bytesPerSecond)) : 0;
}

// Walks the chunks after the 12-byte header, skipping unknown ones, and finishes at the first data
// chunk. On failure out may already be partly filled, so callers must go by the result.
bool ParseWave(const std::vector<char>& b, WaveData& out) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const unsigned long size = Little(b, at + 4, 4);
    const std::size_t body = at + 8;
    // Comparing with the bytes left, rather than adding size to body, cannot overflow; the loop
    // condition guarantees body is within the image.
    if (size > b.size() - body && std::memcmp(b.data() + at, "data", 4) != 0) return false;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (Little(b, body, 2) != 1) return false;  // PCM only
      out.Channels = static_cast<int>(Little(b, body + 2, 2));
      out.SampleRate = static_cast<int>(Little(b, body + 4, 4));
      out.BitsPerSample = static_cast<int>(Little(b, body + 14, 2));
      haveFormat = true;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      // The samples mean nothing without rate and width, so the format chunk has to come first.
      if (!haveFormat) return false;
      // A data chunk longer than the file (a cut-off file) plays what is there.
      const std::size_t length = std::min<std::size_t>(size, b.size() - body);
      out.Samples.assign(b.begin() + static_cast<std::ptrdiff_t>(body),
                         b.begin() + static_cast<std::ptrdiff_t>(body + length));
      // Keeps the values within what Start can turn into a QAudioFormat; zero channels or a zero
      // rate end here.
      return out.Channels >= 1 && out.Channels <= 2 && out.SampleRate >= 1000 && out.SampleRate <= 192000 &&
             (out.BitsPerSample == 8 || out.BitsPerSample == 16);
    }
    // Chunks are padded to an even length that the size field leaves out: a body at 20 with size 5
    // puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return false;
}

std::vector<char> MakeWaveImage(const std::vector<short>& samples, int sampleRate) {
  std::vector<char> out;
  const unsigned long data = samples.size() * 2;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after its own field: 36 header bytes plus the samples. Five
  // samples give 46, in an image of 54 bytes.
  PutLittle(out, 36 + data, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLittle(out, 16, 4);
  // Format 1 is PCM, the one ParseWave accepts; the next field is the single channel.
  PutLittle(out, 1, 2);
  PutLittle(out, 1, 2);
  PutLittle(out, static_cast<unsigned long>(sampleRate), 4);
  // Bytes per second, then bytes per sample frame: one channel of two bytes.
  PutLittle(out, static_cast<unsigned long>(sampleRate) * 2, 4);
  PutLittle(out, 2, 2);
  PutLittle(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLittle(out, data, 4);
  // Going through unsigned short keeps the two's complement bits: -1000 becomes 0xFC18, stored as
  // 0x18 0xFC.
  for (short s : samples) PutLittle(out, static_cast<unsigned short>(s), 2);
  return out;
}

bool ReadWholeFile(const std::string& path, std::vector<char>& bytes) {
  std::error_code error;
  // Turns away folders, pipes and devices, whose reading could fail or never end.
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > MaxSoundFileBytes) return false;
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The size comparison catches a short read or a file that changed length in the meantime.
  return !in.bad() && bytes.size() == size;
}

std::unique_ptr<WavePlayer> MakeQtWavePlayer() { return std::make_unique<QtWavePlayer>(); }

bool SoundServerRunning() {
  // A non-empty variable is taken at its word; no connection is tried. Otherwise only the
  // existence of the socket is tested.
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::path(runtime) / "pulse" / "native", ignored);
}

}  // namespace platform::media
