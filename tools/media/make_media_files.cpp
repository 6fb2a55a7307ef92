// make_media_files: writes the gin rummy program's own sound effects (nine short wave files
// synthesised here) and its own MIDI piece into the program folder:
//   make_media_files <program folder>
// Sounds/{welcome,goodbye,halleluj,trumpet,tada,klaxon,shuffle,card,knock}.wav (22050 Hz,
// 16-bit mono) and Windows/canyon.mid (a short piece of ours for piano and bass).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Synthesises each sound as a list of doubles, nominally -1 to 1, and writes it as a wave file,
// then builds the MIDI piece byte by byte. Sound picks a recipe by name and mixes Tone and Noise
// calls into one buffer, which WriteWave scales to 16 bits. Piece collects note events, sorts them
// by time and encodes them as a single track. Wave numbers go out low byte first through Put16 and
// Put32, MIDI numbers high byte first.
constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Low byte first, as wave files need: 22050 (0x5622) goes out as 22 56. Bits above the sixteenth
// are dropped.
void Put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<unsigned char>& out, unsigned long v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
}

// A stream that failed to open ignores the write and stays failed, so the one test at the end
// covers both the open and the write.
bool WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool WriteWave(const std::filesystem::path& path, const Samples& s) {
  std::vector<unsigned char> b;
  const unsigned long data = s.size() * 2;
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36. One second of sound has 44100 data bytes, so 44136 is stored.
  Put32(b, 36 + data);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  // Format 1 is plain PCM, followed by one channel. The later byte rate and block size of 2 follow
  // from 16-bit mono, so they must change together with it.
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, Rate);
  Put32(b, Rate * 2);
  Put16(b, 2);
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, data);
  for (double v : s) {
    // Mixed tones can add up past 1, so the sum is clipped before scaling; otherwise it could wrap
    // round in 16 bits. A value of -1 becomes -30000, stored as 0x8AD0.
    const double c = std::max(-1.0, std::min(1.0, v));
    Put16(b, static_cast<unsigned>(static_cast<std::int16_t>(std::lround(c * 30000))) & 0xFFFF);
  }
  return WriteFile(path, b);
}

// Adds a tone of frequency f (Hz) from t0 for d seconds, with a soft attack and decay;
// shape: 0 sine, 1 bright (a few harmonics), 2 square.
void Tone(Samples& s, double t0, double d, double f, double gain, int shape = 1, double glideTo = 0) {
  const auto start = static_cast<std::size_t>(t0 * Rate);
  const auto count = static_cast<std::size_t>(d * Rate);
  // The buffer only ever grows, so tones may overlap or be added in any order without cutting off
  // what is already there.
  if (s.size() < start + count) s.resize(start + count, 0.0);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / Rate;
    // The pitch moves in a straight line when glideTo is set: from 330 to 250 Hz it passes 290
    // halfway through.
    const double freq = glideTo > 0 ? f + (glideTo - f) * t / d : f;
    // The phase is summed sample by sample, so the wave stays continuous while the frequency
    // changes. Computing it as frequency times time would bend the glide.
    phase += 2 * Pi * freq / Rate;
    double v = 0;
    if (shape == 0) v = std::sin(phase);
    else if (shape == 1) v = std::sin(phase) + 0.4 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase);
    else v = std::sin(phase) > 0 ? 0.6 : -0.6;
    // The 10 ms rise and the 50 ms fall start and end the tone near zero, which avoids clicks. The
    // exponential on top leaves about 22% of the level after one second.
    const double attack = std::min(1.0, t / 0.01);
    const double release = std::min(1.0, (d - t) / 0.05);
    s[start + i] += gain * v * attack * release * std::exp(-1.5 * t);
  }
}

// Noise through a simple low-pass, rising fast and dying away.
void Noise(Samples& s, double t0, double d, double gain, double smooth, std::mt19937& rng) {
  const auto start = static_cast<std::size_t>(t0 * Rate);
  const auto count = static_cast<std::size_t>(d * Rate);
  if (s.size() < start + count) s.resize(start + count, 0.0);
  std::uniform_real_distribution<double> u(-1, 1);
  double last = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Each value keeps a share of the one before: 0 would pass the raw noise, and values nearer 1
    // give a duller sound.
    last = smooth * last + (1 - smooth) * u(rng);
    // Here t is the fraction of the burst, not seconds as in Tone: full level comes after a
    // twentieth of its length, then a straight fade to zero.
    const double t = static_cast<double>(i) / count;
    s[start + i] += gain * last * std::min(1.0, t * 20) * (1 - t);
  }
}

// Equal temperament around key 69 at 440 Hz; twelve keys double the frequency, and key 60 gives
// about 261.6 Hz.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Samples Sound(const std::string& name) {
  Samples s;
  // A fixed seed, started afresh for each sound, keeps the noise repeatable and independent of the
  // order in which sounds are made.
  std::mt19937 rng(7);
  if (name == "welcome") {
    const int notes[] = {60, 64, 67, 72};
    // Notes start 0.12 s apart but last 0.45 s, so they ring into one another.
    for (int i = 0; i < 4; ++i) Tone(s, i * 0.12, 0.45, Note(notes[i]), 0.25);
  } else if (name == "goodbye") {
    const int notes[] = {72, 67, 64, 60};
    for (int i = 0; i < 4; ++i) Tone(s, i * 0.14, 0.5, Note(notes[i]), 0.25);
  } else if (name == "halleluj") {
    const int chords[3][3] = {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}};
    for (int c = 0; c < 3; ++c)
      for (int n : chords[c]) Tone(s, c * 0.35, c == 2 ? 1.2 : 0.4, Note(n), 0.15);
    for (int n : {72, 76, 79}) Tone(s, 1.05, 1.0, Note(n), 0.15);
  } else if (name == "trumpet") {
    const int notes[] = {55, 54, 53};
    for (int i = 0; i < 3; ++i) Tone(s, i * 0.35, 0.35, Note(notes[i]), 0.3, 1);
    Tone(s, 1.05, 0.8, Note(52), 0.3, 1, Note(50));
  } else if (name == "tada") {
    for (int n : {67, 71, 74}) Tone(s, 0, 0.12, Note(n), 0.18);
    for (int n : {72, 76, 79, 84}) Tone(s, 0.14, 0.8, Note(n), 0.15);
  } else if (name == "klaxon") {
    for (int i = 0; i < 3; ++i) Tone(s, i * 0.3, 0.25, 330, 0.25, 2, 250);
  } else if (name == "shuffle") {
    // Bursts of 60 ms every 50 ms overlap slightly, and the shared generator makes each one
    // different.
    for (int i = 0; i < 9; ++i) Noise(s, i * 0.05, 0.06, 0.5, 0.6, rng);
  } else if (name == "card") {
    Noise(s, 0, 0.05, 0.6, 0.5, rng);
  } else if (name == "knock") {
    for (int i = 0; i < 2; ++i) {
      // A low sine falling from 110 to 70 Hz gives the thud, and the 30 ms noise burst gives the
      // impact.
      Tone(s, i * 0.16, 0.12, 110, 0.6, 0, 70);
      Noise(s, i * 0.16, 0.03, 0.3, 0.9, rng);
    }
  }
  s.resize(s.size() + Rate / 50, 0.0);  // a little silence at the end
  return s;
}

// MIDI variable-length number: seven bits a byte, high group first, with the top bit set on all
// but the last. 200 becomes 81 48, and zero still takes one byte. Four bytes suffice only for
// values below 2^28.
void PutVariable(std::vector<unsigned char>& out, unsigned long v) {
  unsigned char bytes[4];
  int n = 0;
  do {
    bytes[n++] = v & 0x7F;
    v >>= 7;
  } while (v);
  while (n--) out.push_back(static_cast<unsigned char>(bytes[n] | (n ? 0x80 : 0)));
}

// A short piece of ours: a melody over a walking bass, twice through, at 100 beats a minute.
std::vector<unsigned char> Piece() {
  // Ticks per quarter note. It is also written as the low byte of the header's division, so it
  // must stay below 256.
  constexpr int Tpq = 96;
  struct Ev {
    unsigned long tick;
    unsigned char status, a, b;
  };
  std::vector<Ev> events;
  auto note = [&](unsigned long at, unsigned long length, int channel, int key, int velocity) {
    events.push_back({at, static_cast<unsigned char>(0x90 | channel), static_cast<unsigned char>(key),
                      static_cast<unsigned char>(velocity)});
    events.push_back({at + length, static_cast<unsigned char>(0x80 | channel), static_cast<unsigned char>(key), 0});
  };
  // Eighth notes by MIDI key, with 0 as a rest. The 32 entries last 16 beats, the same as the
  // eight bass quarters played twice.
  const int melody[] = {64, 67, 69, 67, 64, 62, 60, 62, 64, 64, 67, 72, 71, 69, 67, 0,
                        65, 69, 72, 69, 65, 64, 62, 64, 65, 67, 69, 67, 64, 62, 60, 0};
  const int bass[] = {48, 43, 45, 41, 48, 43, 41, 43};
  unsigned long t = 0;
  for (int pass = 0; pass < 2; ++pass) {
    // Notes stop 4 ticks short of their slot, so a repeated key is released before it is struck
    // again.
    for (std::size_t i = 0; i < std::size(melody); ++i)
      if (melody[i]) note(t + i * Tpq / 2, Tpq / 2 - 4, 0, melody[i], 90);
    for (std::size_t i = 0; i < std::size(bass) * 2; ++i) note(t + i * Tpq, Tpq - 8, 1, bass[i % 8], 80);
    t += std::size(melody) * Tpq / 2;
  }
  // Melody and bass were appended separately, but the track stores time differences that cannot be
  // negative, so the events must be in time order.
  std::stable_sort(events.begin(), events.end(), [](const Ev& x, const Ev& y) { return x.tick < y.tick; });
  std::vector<unsigned char> track;
  auto meta = [&](unsigned long delta, unsigned char type, std::vector<unsigned char> data) {
    PutVariable(track, delta);
    track.push_back(0xFF);
    track.push_back(type);
    PutVariable(track, data.size());
    track.insert(track.end(), data.begin(), data.end());
  };
  // Microseconds per quarter note, 60000000 / 100, stored in three bytes as 09 27 C0.
  const unsigned long tempo = 600000;  // 100 beats a minute
  meta(0, 0x51, {static_cast<unsigned char>(tempo >> 16), static_cast<unsigned char>(tempo >> 8),
                 static_cast<unsigned char>(tempo)});
  for (unsigned char ch : {0, 1}) {  // piano, acoustic bass
    PutVariable(track, 0);
    track.push_back(0xC0 | ch);
    track.push_back(ch == 0 ? 0 : 32);
  }
  unsigned long last = 0;
  for (const Ev& e : events) {
    PutVariable(track, e.tick - last);
    last = e.tick;
    track.insert(track.end(), {e.status, e.a, e.b});
  }
  meta(Tpq, 0x2F, {});
  // Header length 6, format 0, one track, then the division. The track's length follows high byte
  // first and can be filled in only once the track is complete.
  std::vector<unsigned char> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, Tpq, 'M', 'T', 'r', 'k'};
  for (int i = 3; i >= 0; --i) file.push_back((track.size() >> (8 * i)) & 0xFF);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_media_files <program folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  bool ok = true;
  // The write stands to the left of "&& ok", so one failure does not keep the remaining files from
  // being tried.
  for (const char* name : {"welcome", "goodbye", "halleluj", "trumpet", "tada", "klaxon", "shuffle", "card", "knock"})
    ok = WriteWave(folder / "Sounds" / (std::string(name) + ".wav"), Sound(name)) && ok;
  ok = WriteFile(folder / "Windows" / "canyon.mid", Piece()) && ok;
  if (!ok) std::fprintf(stderr, "make_media_files: could not write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
