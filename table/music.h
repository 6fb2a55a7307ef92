// MIDI music of the gin rummy program: one piece at a time from the music file, or the pieces
// of its folder in turn or at random, polled by the main window's MusicTimer. Every routine
// checks the music preference and the device itself.
#pragma once

#include <string>
#include <vector>

namespace table {

class GinTable;

// Starts a piece, only while music is on and nothing plays.
void PlayMusicFile(GinTable& w, const std::string& path);
// Stops and closes the piece playing, if any.
void StopMusic(GinTable& w);
// After a piece ended (or to start one): by method 0 stop, 1 repeat the music file, 2 the next
// piece of its folder, 3 a random other piece of its folder.
void PlayNextMusic(GinTable& w, int method);
// The MusicTimer event: when the piece has stopped, the next one by the play method.
void MusicTimerTick(GinTable& w);
// The "*.mid" files of a folder (letter case ignored), by name.
std::vector<std::string> ListMusicFolder(const std::string& folder);
// The poll interval for a piece: its length + 100 ms, halved (half to even) while above 60000.
int MusicPollInterval(long lengthMs);

}  // namespace table
