// The media devices of the table window and what the media routines remember between calls:
// the wave player, the speech engine and the MIDI player with its poll timer, the "Music
// Playing" menu state, the speech state and the media cache.
//
// The devices start as "none"; the splash window's device check (DetectMediaDevices) puts the
// real ones in, and tests put fakes in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/midi.h"
#include "platform/media/speech.h"
#include "platform/media/wave.h"

class QTimer;
class QObject;

namespace table {

class GinTable;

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

// The devices of this machine: the wave output, the MIDI synthesiser and the speech library,
// and the flags that say which are there (speech needs a wave output too).
void DetectMediaDevices(GinTable& w);

}  // namespace table
