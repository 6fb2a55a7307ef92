/*
 * Each function forwards to the framework routine of the same name with the media object MediaOf
 * gives for the window, so this code keeps no sound state.
 */
#include "table/sound.h"

#include "table/media.h"

namespace table {

void PlaySoundFile(GinTable& w, const std::string& path, bool ring, bool wait) {
  framework::PlaySoundFile(MediaOf(w), path, ring, wait);
}
void WaitForSound(GinTable& w) { framework::WaitForSound(MediaOf(w)); }
void Say(GinTable& w, const std::string& text) { framework::Say(MediaOf(w), text); }
void OpenSpeechEngine(GinTable& w) { framework::OpenSpeechEngine(MediaOf(w)); }
void StopSpeech(GinTable& w) { framework::StopSpeech(MediaOf(w)); }
void PurgeSpeech(GinTable& w) { framework::PurgeSpeech(MediaOf(w)); }

}  // namespace table
