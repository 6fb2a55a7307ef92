#include "table/sound.h"

#include <QElapsedTimer>

#include "platform/forms/events.h"
#include "table/intro.h"
#include "table/media.h"
#include "table/table_window.h"

namespace table {

namespace {

constexpr int SoundPollMs = 10;
// However long speech or a sound goes on, a wait for silence gives up after this.
constexpr int MaxSilenceWaitMs = 60000;
constexpr int OpenSpeechCode = 1203;

bool AutoPlayQuietly(const gin::Game& g) { return g.AutoPlayRunning && g.AutoPlayQuiet; }

void ShowSpeechFailure(GinTable& w, const std::string& caption) {
  UnloadIntro(w.game());
  w.ShowMessageDialog("Cannot enable Speak-To-Me\n\nCheck speech file definitions", 1, "OK", "", "", "", 1, caption);
}

}  // namespace

std::vector<char> MakeSilentWave() {
  std::vector<char> image;
  auto put = [&](unsigned long v, int bytes) {
    for (int i = 0; i < bytes; ++i) image.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto tag = [&](const char* t) { image.insert(image.end(), t, t + 4); };
  tag("RIFF");
  put(55, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);      // PCM
  put(1, 2);      // one channel
  put(11025, 4);  // samples a second
  put(11025, 4);  // bytes a second
  put(1, 2);      // block align
  put(8, 2);      // bits a sample
  tag("data");
  put(19, 4);
  image.insert(image.end(), 19, static_cast<char>(128));
  image.push_back(0);
  return image;
}

void PlaySoundFile(GinTable& w, const std::string& path, bool ring, bool wait) {
  gin::Game& g = w.game();
  Media& m = *w.media;
  if (!g.WaveDeviceAvailable) return;
  if (!g.PrefSoundEnabled) {
    if (ring && !AutoPlayQuietly(g)) w.RingBell();
    return;
  }
  const bool cardPlace = path == g.PrefSoundCardPlace;
  // The card sound plays with every card moved: it is read once per change of the file.
  if (cardPlace && path != m.CardSoundPath) {
    if (!platform::media::ReadWholeFile(path, m.CardSoundBytes)) return;
    m.CardSoundPath = path;
  }
  if (AutoPlayQuietly(g)) return;
  if (cardPlace) m.Wave->PlayMemory(m.CardSoundBytes, false, false);
  else m.Wave->PlayFile(path, g.PrefSpeakToMe || wait, false);
}

void WaitForSound(GinTable& w) {
  gin::Game& g = w.game();
  Media& m = *w.media;
  if (!g.WaveDeviceAvailable || g.PrefNoSoundSync || m.SilentWaveState == 2) return;
  if (!g.PrefSoundEnabled && !g.PrefSpeakToMe) return;
  if (AutoPlayQuietly(g)) return;
  if (m.SilentWaveState == 0) {
    m.SilentWave = MakeSilentWave();
    m.SilentWaveState = 1;
  }
  // The silent wave is taken only once nothing else sounds.
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const bool busy = m.Wave->Busy();
    if (m.Wave->PlayMemory(m.SilentWave, false, true)) return;
    if (!busy) {
      m.SilentWaveState = 2;  // refused with nothing playing: the device cannot play it
      return;
    }
    if (platform::forms::IsQuitting() || waited.elapsed() > MaxSilenceWaitMs) return;
    platform::forms::Pause(SoundPollMs);
  }
}

void OpenSpeechEngine(GinTable& w) {
  gin::Game& g = w.game();
  Media& m = *w.media;
  if (!g.SpeechAvailable) return;
  // Speech is off before the box opens: the box speaks what is pending, which must not try
  // to open the engine again.
  if (m.Speech->LoadDictionary(g.PrefWinSpeechDict) != 0) {
    g.PrefSpeakToMe = false;
    m.Speech->PurgeAll();
    m.SpeechOpen = false;
    ShowSpeechFailure(w, "Unable to load Speech Dictionary File");
    return;
  }
  const long result = m.Speech->OpenSpeech(OpenSpeechCode, g.PrefWinSpeechFont);
  if (result / 65536 != 0) {
    g.PrefSpeakToMe = false;
    m.SpeechOpen = false;
    m.SpeechHandle = -1;
    ShowSpeechFailure(w, "Unable to load Sound Font File");
    return;
  }
  m.SpeechHandle = result;
  m.SpeechOpen = true;
}

void Say(GinTable& w, const std::string& text) {
  gin::Game& g = w.game();
  Media& m = *w.media;
  if (!text.empty() && g.SpeechAvailable && g.PrefSpeakToMe && !AutoPlayQuietly(g)) {
    if (!m.SpeechOpen) {
      OpenSpeechEngine(w);
      if (!m.SpeechOpen) return;  // what was pending stays for the next box
      m.Speech->SetPitch(g.PrefWinSpeechPitch);
      m.Speech->SetTempo(g.PrefWinSpeechTempo);
      m.SpeechSavedVolume = m.Speech->GetVolume();
      m.Speech->SetVolume(g.PrefWinSpeechVolume);
    }
    WaitForSound(w);
    m.Speech->Speak(m.SpeechHandle, text);
  }
  g.PendingSpeech.clear();
}

void StopSpeech(GinTable& w) {
  Media& m = *w.media;
  if (!w.game().SpeechAvailable) return;
  if (m.SpeechOpen) {
    WaitForSound(w);
    m.Speech->SetVolume(m.SpeechSavedVolume);
  }
  m.Speech->PurgeAll();
  m.SpeechOpen = false;
}

void PurgeSpeech(GinTable& w) {
  if (w.game().SpeechAvailable) w.media->Speech->PurgeAll();
}

}  // namespace table
