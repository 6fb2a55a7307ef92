// The pinochle table's music: started at the preferences load, restarted by Apply, the Music
// tab's test and its undo. The pieces play through the rummy-family media routines.
#include "framework/file_helpers.h"
#include "framework/ui/media.h"
#include "pinochle/players/options.h"
#include "pinochle/ui/intro.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/runtime/paths.h"

namespace pinochle_ui {

void PinochleTable::StartMusicAtLoad() {
  MediaSettings& m = MediaPrefs;
  if (!MidiDeviceAvailable) m.MusicOn = false;
  // An empty music file means no music (and nothing to report).
  if (m.PrefMusicFile.empty()) return;
  if (!platform::FileExists(m.PrefMusicFile)) {
    if (!m.MusicOn) return;
    // The choice is kept for the player to mend in the Preferences; nothing plays this run.
    m.MusicOn = false;
    RingBell();
    UnloadIntro();
    ShowMessageDialog("Adjust Music Preferences.\n\nCan no longer find MIDI file: " + m.PrefMusicFile, 1, "OK", "", "",
                      "", 1, "Missing Music File");
    return;
  }
  m.MusicFolderHasSeveral = framework::FolderHasSeveralPieces(framework::FolderOf(m.PrefMusicFile));
  if (!m.MusicOn) return;
  SetIntroProgress("Starting music...");
  RestartMusic();
}

void PinochleTable::RestartMusic() {
  const MediaSettings& m = MediaPrefs;
  if (!m.MusicOn || m.PrefMusicFile.empty()) return;
  if (m.MusicPlayMethod == 3) PlayNextMusic(3);
  else framework::PlayMusicFile(MediaOf(), m.PrefMusicFile);
}

void PinochleTable::ApplyMusicSettings() {
  MediaSettings& m = MediaPrefs;
  if (!m.MusicOn) {
    StopMusic();
  } else if (!m.PrefMusicFile.empty()) {
    // It starts only when nothing plays (a new file stopped the old one as it was taken).
    framework::PlayMusicFile(MediaOf(), m.PrefMusicFile);
    m.MusicFolderHasSeveral = framework::ListMusicFolder(framework::FolderOf(m.PrefMusicFile)).size() >= 2;
  } else {
    RingBell();
    ShowMessageDialog("You haven't defined your music file!", 1, "OK", "", "", "", 1, "Cannot Start Music");
    m.MusicOn = false;
    Options.Box[pinochle::BoxMusic] = false;
  }
}

void PinochleTable::TestMusic(const std::string& file) {
  StopMusic();
  if (file.empty()) return;
  MediaSettings& m = MediaPrefs;
  const bool on = m.MusicOn;
  m.MusicOn = true;
  framework::PlayMusicFile(MediaOf(), file);
  m.MusicOn = on;
}

}  // namespace pinochle_ui
