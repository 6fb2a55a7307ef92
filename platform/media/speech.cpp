// The eSpeak NG speech engine.
#include "platform/media/speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/media/wave.h"

namespace platform::media {

namespace {

// The synthesised samples of the call in progress (eSpeak NG hands them to a callback).
std::vector<short>* gCollect = nullptr;

// Called with a block of samples at a time, and with a null pointer when there are none. Returning
// 0 tells the library to carry on.
int Collect(short* wav, int count, espeak_EVENT*) {
  if (gCollect && wav && count > 0) gCollect->insert(gCollect->end(), wav, wav + count);
  return 0;
}

// eSpeak NG keeps one state for the process; it starts once, on first use.
int StartEspeak() {
  static std::once_flag once;
  static int rate = -1;
  std::call_once(once, [] {
    // Gives the sample rate, or a negative value on failure, which is kept for later calls too.
    // The option stops the library from ending the whole program when its data is missing.
    rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate > 0) espeak_SetSynthCallback(Collect);
  });
  return rate;
}

// Output is synchronous, so the callback has delivered all samples before espeak_Synth returns,
// and pointing gCollect at a local is sound. The size passed includes the closing zero.
std::vector<short> Synthesise(const std::string& text) {
  std::vector<short> samples;
  gCollect = &samples;
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_AUTO | espeakPHONEMES, nullptr, nullptr);
  gCollect = nullptr;
  return samples;
}

// The lines of a text file of ours that are neither blank nor comments.
bool ReadEntries(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // Files with CR LF line ends leave a CR, which would otherwise become part of a spelling or a
    // voice name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    lines.push_back(line.substr(first));
  }
  return !in.bad();
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

class EspeakEngine : public SpeechEngine {
 public:
  explicit EspeakEngine(WavePlayer& wave) : wave_(wave) {}

  bool Available() override { return StartEspeak() > 0; }

  // Returns 0 when loaded, 1 when the file cannot be read and 2 when a line has no spelling. The
  // old words are dropped only after a successful read, so an unreadable file leaves them in use.
  int LoadDictionary(const std::string& path) override {
    std::vector<std::string> lines;
    if (!ReadEntries(path, lines)) return 1;
    words_.clear();
    for (const std::string& line : lines) {
      std::istringstream entry(line);
      std::string word, spelling;
      // The first word is the key and the rest of the line, blanks included, is its spelling.
      if (!(entry >> word) || !std::getline(entry >> std::ws, spelling)) return 2;  // not a dictionary
      words_.emplace_back(Lower(word), spelling);
    }
    return 0;
  }

  // The voice file's first entry is the name of an eSpeak NG voice. Success gives the fixed handle
  // 1, as the engine has a single voice state.
  long OpenSpeech(int, const std::string& voiceFile) override {
    std::vector<std::string> lines;
    if (!Available() || !ReadEntries(voiceFile, lines) || lines.empty()) return SpeechOpenFailed;
    if (espeak_SetVoiceByName(lines.front().c_str()) != EE_OK) return SpeechOpenFailed;
    return 1;
  }

  // Levels are scaled by 2/5 and held to the library's range: 125 gives a pitch of 50, and 250 or
  // more gives 100.
  void SetPitch(int level) override { espeak_SetParameter(espeakPITCH, std::clamp(level * 2 / 5, 0, 100), 0); }
  void SetTempo(int level) override {
    espeak_SetParameter(espeakRATE, std::clamp(100 + level * 2 / 5, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
  }
  void SetVolume(int level) override {
    // The caller's own level is kept, because scaling loses detail: 250 and 251 both become 100.
    volume_ = level;
    espeak_SetParameter(espeakVOLUME, std::clamp(level * 2 / 5, 0, 200), 0);
  }
  int GetVolume() override { return volume_; }

  void Speak(long, const std::string& text) override {
    if (!Available()) return;
    const std::vector<short> samples = Synthesise(Pronounce(text));
    // StartEspeak only returns the stored rate here, which the wave image needs to play at the
    // right speed.
    if (!samples.empty()) wave_.PlayMemory(MakeWaveImage(samples, StartEspeak()), false, false);
  }

  void PurgeAll() override { wave_.Stop(); }

 private:
  // The text with each dictionary word replaced by its spelling.
  std::string Pronounce(const std::string& text) const {
    if (words_.empty()) return text;
    std::string out, word;
    auto flush = [&] {
      // Keys are stored in lower case, so the match ignores case. If a word is listed twice, the
      // first entry wins.
      const auto found = std::find_if(words_.begin(), words_.end(), [&](const auto& w) { return w.first == Lower(word); });
      out += found == words_.end() ? word : found->second;
      word.clear();
    };
    for (char c : text) {
      // Only letters form words, so "don't" is looked up as "don" and "t", and the apostrophe is
      // kept in between.
      if (std::isalpha(static_cast<unsigned char>(c))) {
        word += c;
      } else {
        flush();
        out += c;
      }
    }
    // Text that ends in a letter still has its last word pending. An empty word matches no entry
    // and adds nothing.
    flush();
    return out;
  }

  WavePlayer& wave_;
  std::vector<std::pair<std::string, std::string>> words_;
  int volume_ = 250;
};

}  // namespace

std::unique_ptr<SpeechEngine> MakeEspeakEngine(WavePlayer& wave) { return std::make_unique<EspeakEngine>(wave); }

// The rate is written even on failure, and the text is spoken as it stands, without a dictionary.
std::vector<short> SynthesiseSpeech(const std::string& text, const std::string& voice, int& sampleRate) {
  sampleRate = StartEspeak();
  if (sampleRate <= 0 || espeak_SetVoiceByName(voice.c_str()) != EE_OK) return {};
  return Synthesise(text);
}

}  // namespace platform::media
