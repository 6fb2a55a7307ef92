// The media devices of the table window and what the media routines remember between calls:
// the MIDI player and its poll timer, the "Music Playing" menu state, and (from the sound and
// speech routines) the wave player, the speech engine and the media cache.
//
// The devices start as "none"; the splash window's device check puts the real ones in, and
// tests put fakes in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/media/midi.h"

class QTimer;
class QObject;

namespace table {

class Media {
 public:
  explicit Media(QObject* owner);
  ~Media();

  std::unique_ptr<platform::media::MidiPlayer> Midi;
  // Polls the playing piece (interval up to 60000 ms).
  QTimer* MusicTimer;
  // The menu item "Music Playing" is enabled (a piece plays); the menus follow it through
  // onMusicPlayingChanged.
  bool MusicMenuEnabled = false;
  std::function<void(bool playing)> onMusicPlayingChanged;
};

}  // namespace table
