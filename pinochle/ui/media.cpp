// The pinochle table's sounds, speech and music: the rummy-family media routines
// (framework/ui/media.h) over the engine's state and the table's media settings.
#include <QTimer>

#include "framework/ui/media.h"
#include "pinochle/players/options.h"
#include "pinochle/ui/intro.h"
#include "pinochle/ui/pinochle_table.h"

namespace pinochle_ui {

framework::Media& PinochleTable::Devices() {
  if (!DevicesHeld) {
    DevicesHeld = std::make_unique<framework::Media>(this);
    connect(DevicesHeld->MusicTimer, &QTimer::timeout, this, [this] { framework::MusicTimerTick(MediaOf()); });
  }
  return *DevicesHeld;
}

framework::MediaState PinochleTable::MediaOf() {
  pinochle::Game& g = game_;
  MediaSettings& m = MediaPrefs;
  // The engine names its sounds as the settings store them; the card-place sound is compared
  // with the file actually played.
  m.CardPlaceFile = ResolvePicturePath(g.PrefSoundCardPlace);
  return {Devices(),
          *this,
          WaveDeviceAvailable,
          MidiDeviceAvailable,
          SpeechAvailable,
          m.PrefSoundEnabled,
          m.PrefNoSoundSync,
          g.PrefSpeakToMe,
          m.CardPlaceFile,
          m.PrefWinSpeechDict,
          m.PrefWinSpeechFont,
          m.PrefWinSpeechPitch,
          m.PrefWinSpeechTempo,
          m.PrefWinSpeechVolume,
          g.AutoPlayRunning,
          g.AutoPlayQuiet,
          g.PendingSpeech,
          m.MusicOn,
          m.PrefMusicFile,
          m.MusicPlayMethod,
          m.MusicNowPlaying,
          m.MusicCurrentPiece,
          g.rng,
          *g.clock,
          [] { UnloadIntro(); }};
}

void PinochleTable::ApplyMediaOptions(const pinochle::PinochleOptions& o) {
  MediaSettings& m = MediaPrefs;
  m.PrefSoundEnabled = o.Box[5];
  m.PrefNoSoundSync = o.Box[51];
  m.MusicOn = o.Box[pinochle::BoxMusic];
  m.MusicPlayMethod = o.MusicPlayMethod;
  // A new music file stops the piece of the old one.
  if (o.Music != m.PrefMusicFile) StopMusic();
  m.PrefMusicFile = o.Music;
  m.PrefWinSpeechDict = o.Files[pinochle::WinSpeechDict];
  m.PrefWinSpeechFont = o.Files[pinochle::WinSpeechFont];
  m.PrefWinSpeechPitch = o.WinSpeechPitch;
  m.PrefWinSpeechTempo = o.WinSpeechTempo;
  m.PrefWinSpeechVolume = o.WinSpeechVolume;
  PrefScoreWinColor = o.Colours[pinochle::ScoreWinColor];
  PrefScoreLossColor = o.Colours[pinochle::ScoreLossColor];
}

void PinochleTable::DetectMediaDevices() {
  // Sound needs the sound server; the speech engine and the synthesiser play through it, so
  // without one the devices stay "none".
  if (!platform::media::SoundServerRunning()) {
    WaveDeviceAvailable = SpeechAvailable = MidiDeviceAvailable = false;
    return;
  }
  framework::DetectMediaDevices(MediaOf());
}

void PinochleTable::Say(const std::string& text) { framework::Say(MediaOf(), text); }

void PinochleTable::PlaySoundFile(const std::string& path) {
  framework::PlaySoundFile(MediaOf(), ResolvePicturePath(path), false, false);
}

void PinochleTable::WaitForSound() { framework::WaitForSound(MediaOf()); }

void PinochleTable::StopMusic() { framework::StopMusic(MediaOf()); }

void PinochleTable::PurgeSpeech() { framework::PurgeSpeech(MediaOf()); }

void PinochleTable::StopSpeech() { framework::StopSpeech(MediaOf()); }

void PinochleTable::PlayNextMusic(int method) { framework::PlayNextMusic(MediaOf(), method); }

}  // namespace pinochle_ui
