// Sound effects, speech and MIDI music of the rummy-family programs, and the devices they play
// on. Each routine checks the devices found at start-up and the player's preferences itself,
// so callers never test them; a missing device, file or library silently disables its effect,
// and no wait lasts beyond a bound.
//
// The devices start as "none"; DetectMediaDevices puts the real ones in (the splash window's
// device check), and tests put fakes in. The routines read and write the program's state
// through MediaState (references into the program's state object).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/table_ops.h"
#include "platform/media/midi.h"
#include "platform/media/speech.h"
#include "platform/media/wave.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

class QTimer;
class QObject;

namespace framework {

// The media devices of a table window and what the media routines remember between calls:
// the wave player, the speech engine and the MIDI player with its poll timer, the "Music
// Playing" menu state, the speech state and the media cache.
class Media {
 public:
  explicit Media(QObject* owner);
  ~Media();

  std::unique_ptr<platform::media::WavePlayer> Wave;
  // Speaks through Wave (declared after it, so it goes first).
  std::unique_ptr<platform::media::SpeechEngine> Speech;
  std::unique_ptr<platform::media::MidiPlayer> Midi;
  // Polls the playing piece (interval up to 60000 ms).
  QTimer* MusicTimer;
  // The menu item "Music Playing" is enabled (a piece plays); the menus follow it through
  // onMusicPlayingChanged.
  bool MusicMenuEnabled = false;
  std::function<void(bool playing)> onMusicPlayingChanged;

  // ---- speech ----
  bool SpeechOpen = false;
  long SpeechHandle = -1;
  int SpeechSavedVolume = 0;

  // ---- the media cache ----
  std::string CardSoundPath;        // the card-place sound read into memory, and its bytes
  std::vector<char> CardSoundBytes;
  std::vector<char> SilentWave;     // the wave played to find the device free
  int SilentWaveState = 0;          // 0 not built, 1 built, 2 unusable
};

// What the media routines read and write of the program's state, and whom they ask for the
// bell, the boxes and the wait for silence.
struct MediaState {
  Media& Devices;
  TableOps& Ops;
  bool& WaveDeviceAvailable;
  bool& MidiDeviceAvailable;
  bool& SpeechAvailable;
  bool& PrefSoundEnabled;       // sound effects
  bool& PrefNoSoundSync;        // no waiting for silence
  bool& PrefSpeakToMe;
  const std::string& PrefSoundCardPlace;
  const std::string& PrefWinSpeechDict;
  const std::string& PrefWinSpeechFont;
  const int& PrefWinSpeechPitch;
  const int& PrefWinSpeechTempo;
  const int& PrefWinSpeechVolume;
  const bool& AutoPlayRunning;
  const bool& AutoPlayQuiet;
  std::string& PendingSpeech;
  const bool& MusicOn;
  const std::string& PrefMusicFile;
  const int& MusicPlayMethod;
  std::string& MusicNowPlaying;
  std::string& MusicCurrentPiece;
  platform::Random& Rng;
  const platform::Clock& Clock;
  // Closes the splash window if it shows (before a speech failure's box).
  std::function<void()> CloseIntro;
};

// The devices of this machine: the wave output, the MIDI synthesiser and the speech library,
// and the flags that say which are there (speech needs a wave output too).
void DetectMediaDevices(const MediaState& s);

// ---- sound ----
// Plays a wave file: the card-place sound from memory without waiting, every other sound from
// its file, waiting for it when speech is on or wait is set. With sound effects off, only the
// bell (when ring is set).
void PlaySoundFile(const MediaState& s, const std::string& path, bool ring, bool wait);
// Waits until no sound or speech is playing.
void WaitForSound(const MediaState& s);
// The 63-byte silent wave (and a zero byte after it).
std::vector<char> MakeSilentWave();

// ---- speech ----
// Speaks the text (opening the speech engine on first use).
void Say(const MediaState& s, const std::string& text);
void OpenSpeechEngine(const MediaState& s);
// Ends the speech engine's session: the next utterance reopens it with the current settings.
void StopSpeech(const MediaState& s);
// Drops what is still to be said.
void PurgeSpeech(const MediaState& s);

// ---- music ----
// Starts a piece, only while music is on and nothing plays.
void PlayMusicFile(const MediaState& s, const std::string& path);
// Stops and closes the piece playing, if any.
void StopMusic(const MediaState& s);
// After a piece ended (or to start one): by method 0 stop, 1 repeat the music file, 2 the next
// piece of its folder, 3 a random other piece of its folder.
void PlayNextMusic(const MediaState& s, int method);
// The MusicTimer event: when the piece has stopped, the next one by the play method.
void MusicTimerTick(const MediaState& s);
// The "*.mid" files of a folder (letter case ignored), by name.
std::vector<std::string> ListMusicFolder(const std::string& folder);
// The folder holds two or more pieces; a folder that cannot be listed counts as holding several,
// so the cycle and random methods still try.
bool FolderHasSeveralPieces(const std::string& folder);
// The "Music Currently Playing" box's text: the piece playing, its folder and the play method.
std::string MusicPlayingText(const std::string& nowPlaying, int method);
// The poll interval for a piece: its length + 100 ms, halved (half to even) while above 60000.
int MusicPollInterval(long lengthMs);

}  // namespace framework
