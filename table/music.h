// MIDI music of the gin rummy program: the rummy-family routines (framework/ui/media.h) over
// this program's state, polled by the main window's MusicTimer.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/media.h"

namespace table {

class GinTable;

void PlayMusicFile(GinTable& w, const std::string& path);
void StopMusic(GinTable& w);
void PlayNextMusic(GinTable& w, int method);
void MusicTimerTick(GinTable& w);
using framework::ListMusicFolder;
using framework::MusicPollInterval;

}  // namespace table
