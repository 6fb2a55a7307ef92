// The rummy-family media routines; see media.h.
#include "framework/ui/media.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "framework/file_helpers.h"
#include "platform/forms/events.h"
#include "platform/runtime/conventions.h"

namespace framework {

// ---- the devices ----

namespace {
// The devices of a machine with none: nothing plays, speaks or opens.
std::unique_ptr<platform::media::WavePlayer> NoWaveDevice() {
  auto none = std::make_unique<platform::media::FakeWavePlayer>();
  none->available = false;
  return none;
}
std::unique_ptr<platform::media::SpeechEngine> NoSpeechLibrary() {
  auto none = std::make_unique<platform::media::FakeSpeechEngine>();
  none->available = false;
  return none;
}
std::unique_ptr<platform::media::MidiPlayer> NoMidiDevice() {
  auto none = std::make_unique<platform::media::FakeMidiPlayer>();
  none->available = false;
  return none;
}
}  // namespace

// Null devices fill all three pointers from the start, so the routines can call them before
// detection has run. The timer is a child of owner, which deletes it, so the destructor leaves it
// alone.
Media::Media(QObject* owner)
    : Wave(NoWaveDevice()), Speech(NoSpeechLibrary()), Midi(NoMidiDevice()), MusicTimer(new QTimer(owner)) {
  MusicTimer->setObjectName("MusicTimer");
}

Media::~Media() = default;

void DetectMediaDevices(const MediaState& s) {
  Media& m = s.Devices;
  // The old speech engine goes before the wave player is replaced, because an engine is built on a
  // reference to the player and must not outlive it.
  m.Speech.reset();
  m.Wave = platform::media::MakeQtWavePlayer();
  s.WaveDeviceAvailable = m.Wave->DeviceAvailable();
  // The speech library is started only where it could be heard.
  if (s.WaveDeviceAvailable) m.Speech = platform::media::MakeEspeakEngine(*m.Wave);
  else m.Speech = NoSpeechLibrary();
  s.SpeechAvailable = s.WaveDeviceAvailable && m.Speech->Available();
  m.Midi = platform::media::MakeFluidSynthPlayer();
  s.MidiDeviceAvailable = m.Midi->Available();
}

// ---- sound and speech ----

namespace {

constexpr int SoundPollMs = 10;
// However long speech or a sound goes on, a wait for silence gives up after this.
constexpr int MaxSilenceWaitMs = 60000;
constexpr int OpenSpeechCode = 1203;

bool AutoPlayQuietly(const MediaState& s) { return s.AutoPlayRunning && s.AutoPlayQuiet; }

void ShowSpeechFailure(const MediaState& s, const std::string& caption) {
  if (s.CloseIntro) s.CloseIntro();
  s.Ops.ShowMessageDialog("Cannot enable Speak-To-Me\n\nCheck speech file definitions", 1, "OK", "", "", "", 1, caption);
}

}  // namespace

// The RIFF size 55 is 4 for "WAVE", 24 for the format chunk and 8 + 19 for the data chunk; the 8
// bytes of the RIFF header itself make 63. As 19 is odd, a pad byte follows, which neither size
// counts. A sample of 128 is the zero level of unsigned 8-bit sound.
std::vector<char> MakeSilentWave() {
  std::vector<char> image;
  // Writes the lowest byte first, as RIFF wants: 11025 (hex 2B11) in 4 bytes becomes 11 2B 00 00.
  auto put = [&](unsigned long v, int bytes) {
    for (int i = 0; i < bytes; ++i) image.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto tag = [&](const char* t) { image.insert(image.end(), t, t + 4); };
  tag("RIFF");
  put(55, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);      // PCM
  put(1, 2);      // one channel
  put(11025, 4);  // samples a second
  put(11025, 4);  // bytes a second
  put(1, 2);      // block align
  put(8, 2);      // bits a sample
  tag("data");
  put(19, 4);
  image.insert(image.end(), 19, static_cast<char>(128));
  image.push_back(0);
  return image;
}

void PlaySoundFile(const MediaState& s, const std::string& path, bool ring, bool wait) {
  Media& m = s.Devices;
  if (!s.WaveDeviceAvailable) return;
  if (!s.PrefSoundEnabled) {
    if (ring && !AutoPlayQuietly(s)) s.Ops.RingBell();
    return;
  }
  const bool cardPlace = path == s.PrefSoundCardPlace;
  // The card sound plays with every card moved: it is read once per change of the file.
  if (cardPlace && path != m.CardSoundPath) {
    if (!platform::media::ReadWholeFile(path, m.CardSoundBytes)) return;
    // Set only after a successful read, so a file that could not be read is tried again at the
    // next card. The read also comes before the quiet check, so a quiet AutoPlayer run still fills
    // the cache.
    m.CardSoundPath = path;
  }
  if (AutoPlayQuietly(s)) return;
  if (cardPlace) m.Wave->PlayMemory(m.CardSoundBytes, false, false);
  else m.Wave->PlayFile(path, s.PrefSpeakToMe || wait, false);
}

// Silence is found by trying to play the silent wave: the device accepting it means that it is
// free. State 2 ends the waiting for as long as this Media lives.
void WaitForSound(const MediaState& s) {
  Media& m = s.Devices;
  if (!s.WaveDeviceAvailable || s.PrefNoSoundSync || m.SilentWaveState == 2) return;
  if (!s.PrefSoundEnabled && !s.PrefSpeakToMe) return;
  if (AutoPlayQuietly(s)) return;
  if (m.SilentWaveState == 0) {
    m.SilentWave = MakeSilentWave();
    m.SilentWaveState = 1;
  }
  // The silent wave is taken only once nothing else sounds.
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    // Must be read before the attempt. Read afterwards, a sound that ended just after the refusal
    // would look like a refusal by an idle device, and state 2 would switch off all later waits.
    const bool busy = m.Wave->Busy();
    if (m.Wave->PlayMemory(m.SilentWave, false, true)) return;
    if (!busy) {
      m.SilentWaveState = 2;  // refused with nothing playing: the device cannot play it
      return;
    }
    // Giving up here leaves the state at 1, so the next wait tries afresh.
    if (platform::forms::IsQuitting() || waited.elapsed() > MaxSilenceWaitMs) return;
    platform::forms::Pause(SoundPollMs);
  }
}

// Returns nothing; a caller learns the outcome from SpeechOpen, as Say does.
void OpenSpeechEngine(const MediaState& s) {
  Media& m = s.Devices;
  if (!s.SpeechAvailable) return;
  // Speech is off before the box opens: the box speaks what is pending, which must not try
  // to open the engine again.
  if (m.Speech->LoadDictionary(s.PrefWinSpeechDict) != 0) {
    s.PrefSpeakToMe = false;
    m.Speech->PurgeAll();
    m.SpeechOpen = false;
    ShowSpeechFailure(s, "Unable to load Speech Dictionary File");
    return;
  }
  const long result = m.Speech->OpenSpeech(OpenSpeechCode, s.PrefWinSpeechFont);
  // A result of 65536 or more is a failure, with its code in the upper part; a smaller one, such
  // as 5, divides to 0 and is the handle.
  if (result / 65536 != 0) {
    s.PrefSpeakToMe = false;
    m.SpeechOpen = false;
    m.SpeechHandle = -1;
    ShowSpeechFailure(s, "Unable to load Sound Font File");
    return;
  }
  m.SpeechHandle = result;
  m.SpeechOpen = true;
}

void Say(const MediaState& s, const std::string& text) {
  Media& m = s.Devices;
  if (!text.empty() && s.SpeechAvailable && s.PrefSpeakToMe && !AutoPlayQuietly(s)) {
    if (!m.SpeechOpen) {
      OpenSpeechEngine(s);
      if (!m.SpeechOpen) return;  // what was pending stays for the next box
      m.Speech->SetPitch(s.PrefWinSpeechPitch);
      m.Speech->SetTempo(s.PrefWinSpeechTempo);
      // Read before the program's own volume is set, since StopSpeech gives this value back.
      m.SpeechSavedVolume = m.Speech->GetVolume();
      m.Speech->SetVolume(s.PrefWinSpeechVolume);
    }
    WaitForSound(s);
    m.Speech->Speak(m.SpeechHandle, text);
  }
  // Also reached when nothing was spoken, so text that came while speech was off or quiet is
  // dropped and not spoken later.
  s.PendingSpeech.clear();
}

void StopSpeech(const MediaState& s) {
  Media& m = s.Devices;
  if (!s.SpeechAvailable) return;
  if (m.SpeechOpen) {
    // The last utterance ends at its own volume before the saved one is restored.
    WaitForSound(s);
    m.Speech->SetVolume(m.SpeechSavedVolume);
  }
  m.Speech->PurgeAll();
  m.SpeechOpen = false;
}

void PurgeSpeech(const MediaState& s) {
  if (s.SpeechAvailable) s.Devices.Speech->PurgeAll();
}

// ---- music ----

namespace {

constexpr long MaxPollMs = 60000;
constexpr long PollMarginMs = 100;

void SetMusicMenu(Media& m, bool playing) {
  // Set before the callback, so a listener that reads the flag sees the new state.
  m.MusicMenuEnabled = playing;
  if (m.onMusicPlayingChanged) m.onMusicPlayingChanged(playing);
}

// A path compared as the folder listing names it: upper case, either separator.
std::string Comparable(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return path;
}

}  // namespace

std::vector<std::string> ListMusicFolder(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  std::error_code error;
  // The error code overloads keep a missing or unreadable folder from throwing; the list is then
  // empty or ends early.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && LowerCase(name.substr(name.size() - 4)) == ".mid") names.push_back(name);
  }
  // A folder lists its files in no fixed order, and the cycle method steps by position, so the
  // order must be the same at each call.
  std::sort(names.begin(), names.end());
  return names;
}

// For 150000 ms: 150100, then 75050, then 37526, so the fourth tick comes at 150104, just after
// the end. The lower bound of 1 keeps a negative length from giving the timer an unusable
// interval.
int MusicPollInterval(long lengthMs) {
  long interval = lengthMs + PollMarginMs;
  while (interval > MaxPollMs) interval = platform::CInt((interval + 1) / 2.0);
  return static_cast<int>(std::max(interval, 1L));
}

void PlayMusicFile(const MediaState& s, const std::string& path) {
  Media& m = s.Devices;
  if (!s.MusicOn || m.MusicMenuEnabled) return;
  if (!m.Midi->Open(path)) return;
  if (!m.Midi->Play()) {
    // A piece that opened but will not play is closed again, and neither the timer nor the menu
    // state changes.
    m.Midi->Close();
    return;
  }
  s.MusicNowPlaying = path;
  m.MusicTimer->start(MusicPollInterval(m.Midi->LengthMs()));
  SetMusicMenu(m, true);
}

void StopMusic(const MediaState& s) {
  Media& m = s.Devices;
  if (!m.MusicMenuEnabled) return;
  s.Ops.WaitForSound();
  m.Midi->Close();
  s.MusicNowPlaying.clear();
  m.MusicTimer->stop();
  SetMusicMenu(m, false);
}

void PlayNextMusic(const MediaState& s, int method) {
  const std::string folder = FolderOf(s.PrefMusicFile);
  const std::vector<std::string> pieces = ListMusicFolder(folder);
  const int count = static_cast<int>(pieces.size());
  if (method == 0) {
    StopMusic(s);
    // StopMusic returns early when nothing plays, so the timer is stopped here in any case.
    s.Devices.MusicTimer->stop();
    return;
  }
  if (method == 1 || count < 2) {
    // The stop must come first, because PlayMusicFile refuses while a piece counts as playing.
    StopMusic(s);
    PlayMusicFile(s, s.PrefMusicFile);
    return;
  }
  if (s.MusicCurrentPiece.empty()) s.MusicCurrentPiece = s.PrefMusicFile;
  int current = 0;
  for (int i = 0; i < count; ++i)
    if (Comparable(folder + "/" + pieces[static_cast<std::size_t>(i)]) == Comparable(s.MusicCurrentPiece)) current = i + 1;
  // current counts from 1, and 0 means not found. With three pieces, 1 leads to 2, 3 wraps to 1,
  // and 0 starts at 1.
  int next = current % count + 1;
  // With just two pieces the cycle step above already gives the other one, so no draw is needed.
  if (method == 3 && count >= 3) {
    do {
      s.Rng.Randomize(s.Clock.SecondsSinceMidnight());
      next = s.Rng.Between(1, count);
    } while (next == current);
  }
  // Remembered before the start, so a piece that fails to open is still stepped past by the next
  // cycle call.
  s.MusicCurrentPiece = folder + "/" + pieces[static_cast<std::size_t>(next - 1)];
  StopMusic(s);
  PlayMusicFile(s, s.MusicCurrentPiece);
}

bool FolderHasSeveralPieces(const std::string& folder) {
  return ListMusicFolder(folder).size() >= 2 || !std::filesystem::is_directory(folder);
}

std::string MusicPlayingText(const std::string& nowPlaying, int method) {
  const std::filesystem::path piece(nowPlaying);
  // The method is clamped to the table, so 7 reads as "Random Play" and -1 as "Single Play".
  static const char* const modes[] = {"Single Play", "Repeat Play", "Cycle Play", "Random Play"};
  return "File:     " + piece.filename().string() + "\n\n" + "Folder: " + piece.parent_path().string() + "\n\n" +
         "Mode:  " + modes[std::clamp(method, 0, 3)];
}

void MusicTimerTick(const MediaState& s) {
  // A tick during the piece does nothing; the timer repeats and asks again after the same
  // interval.
  if (s.Devices.Midi->Stopped()) PlayNextMusic(s, s.MusicPlayMethod);
}

}  // namespace framework
