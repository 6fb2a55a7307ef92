// Sound effects and speech of the gin rummy program. Each routine checks the devices found at
// start-up and the player's preferences itself, so callers never test them; a missing device,
// file or library silently disables its effect.
#pragma once

#include <string>
#include <vector>

namespace table {

class GinTable;

// Plays a wave file: the card-place sound from memory without waiting, every other sound from
// its file, waiting for it when speech is on or wait is set. With sound effects off, only the
// bell (when ring is set).
void PlaySoundFile(GinTable& w, const std::string& path, bool ring, bool wait);
// Waits until no sound or speech is playing.
void WaitForSound(GinTable& w);
// The 63-byte silent wave (and a zero byte after it).
std::vector<char> MakeSilentWave();
// Speaks the text (opening the speech engine on first use).
void Say(GinTable& w, const std::string& text);
void OpenSpeechEngine(GinTable& w);
// Ends the speech engine's session: the next utterance reopens it with the current settings.
void StopSpeech(GinTable& w);
// Drops what is still to be said.
void PurgeSpeech(GinTable& w);

}  // namespace table
