/*
 * Hands the shared media routines one table's devices, settings and playing state, with a callback
 * that closes the splash window and clears its flag.
 */
#include "table/media.h"

#include "table/intro.h"
#include "table/table_window.h"

namespace table {

framework::MediaState MediaOf(GinTable& w) {
  gin::Game& g = w.game();
  // Values are matched by position, so their order must follow MediaState's; media and clock are
  // dereferenced here and must already be set.
  return {*w.media,
          w,
          g.WaveDeviceAvailable,
          g.MidiDeviceAvailable,
          g.SpeechAvailable,
          g.PrefSoundEnabled,
          g.PrefNoSoundSync,
          g.PrefSpeakToMe,
          g.PrefSoundCardPlace,
          g.PrefWinSpeechDict,
          g.PrefWinSpeechFont,
          g.PrefWinSpeechPitch,
          g.PrefWinSpeechTempo,
          g.PrefWinSpeechVolume,
          g.AutoPlayRunning,
          g.AutoPlayQuiet,
          g.PendingSpeech,
          g.MusicOn,
          g.PrefMusicFile,
          g.MusicPlayMethod,
          g.MusicNowPlaying,
          g.MusicCurrentPiece,
          g.rng,
          *g.clock,
          [&g] { UnloadIntro(g); }};
}

void DetectMediaDevices(GinTable& w) { framework::DetectMediaDevices(MediaOf(w)); }

}  // namespace table
