#include "table/media.h"

#include <QTimer>

#include "table/table_window.h"

namespace table {

namespace {
// The devices of a machine with none: nothing plays, speaks or opens.
std::unique_ptr<platform::media::WavePlayer> NoWaveDevice() {
  auto none = std::make_unique<platform::media::FakeWavePlayer>();
  none->available = false;
  return none;
}
std::unique_ptr<platform::media::SpeechEngine> NoSpeechLibrary() {
  auto none = std::make_unique<platform::media::FakeSpeechEngine>();
  none->available = false;
  return none;
}
std::unique_ptr<platform::media::MidiPlayer> NoMidiDevice() {
  auto none = std::make_unique<platform::media::FakeMidiPlayer>();
  none->available = false;
  return none;
}
}  // namespace

Media::Media(QObject* owner)
    : Wave(NoWaveDevice()), Speech(NoSpeechLibrary()), Midi(NoMidiDevice()), MusicTimer(new QTimer(owner)) {
  MusicTimer->setObjectName("MusicTimer");
}

Media::~Media() = default;

void DetectMediaDevices(GinTable& w) {
  Media& m = *w.media;
  gin::Game& g = w.game();
  m.Speech.reset();
  m.Wave = platform::media::MakeQtWavePlayer();
  g.WaveDeviceAvailable = m.Wave->DeviceAvailable();
  // The speech library is started only where it could be heard.
  if (g.WaveDeviceAvailable) m.Speech = platform::media::MakeEspeakEngine(*m.Wave);
  else m.Speech = NoSpeechLibrary();
  g.SpeechAvailable = g.WaveDeviceAvailable && m.Speech->Available();
  m.Midi = platform::media::MakeFluidSynthPlayer();
  g.MidiDeviceAvailable = m.Midi->Available();
}

}  // namespace table
