#include "table/media.h"

#include <QTimer>

namespace table {

namespace {
// The player of a machine without a MIDI device: nothing opens.
std::unique_ptr<platform::media::MidiPlayer> NoMidiDevice() {
  auto none = std::make_unique<platform::media::FakeMidiPlayer>();
  none->available = false;
  return none;
}
}  // namespace

Media::Media(QObject* owner) : Midi(NoMidiDevice()), MusicTimer(new QTimer(owner)) {
  MusicTimer->setObjectName("MusicTimer");
}

Media::~Media() = default;

}  // namespace table
