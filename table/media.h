// The media devices of the gin rummy table window (framework/ui/media.h) and the program's
// state the media routines read and write.
#pragma once

#include "framework/ui/media.h"

namespace table {

class GinTable;

using framework::Media;

// The media routines' view of this program's state.
framework::MediaState MediaOf(GinTable& w);

// The devices of this machine: the wave output, the MIDI synthesiser and the speech library,
// and the flags that say which are there (speech needs a wave output too).
void DetectMediaDevices(GinTable& w);

}  // namespace table
