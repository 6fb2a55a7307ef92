/*
 * Forwards each music call for a table window to the shared framework routine of the same name,
 * using that window's media state.
 */
#include "table/music.h"

#include "table/media.h"

namespace table {

void PlayMusicFile(GinTable& w, const std::string& path) { framework::PlayMusicFile(MediaOf(w), path); }
void StopMusic(GinTable& w) { framework::StopMusic(MediaOf(w)); }
void PlayNextMusic(GinTable& w, int method) { framework::PlayNextMusic(MediaOf(w), method); }
void MusicTimerTick(GinTable& w) { framework::MusicTimerTick(MediaOf(w)); }

}  // namespace table
