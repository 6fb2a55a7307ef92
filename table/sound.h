// Sound effects and speech of the gin rummy program: the rummy-family routines
// (framework/ui/media.h) over this program's state.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/media.h"

namespace table {

class GinTable;

void PlaySoundFile(GinTable& w, const std::string& path, bool ring, bool wait);
void WaitForSound(GinTable& w);
using framework::MakeSilentWave;
void Say(GinTable& w, const std::string& text);
void OpenSpeechEngine(GinTable& w);
void StopSpeech(GinTable& w);
void PurgeSpeech(GinTable& w);

}  // namespace table
