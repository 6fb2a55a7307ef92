// Text to speech with the calls the programs make of a speech library: load a pronunciation
// dictionary, open a voice (from a voice file that names it), set pitch, tempo and volume on
// the program's level scale (250 high, 150 medium, 50 low), speak without waiting, and drop
// what is still to be said. The eSpeak NG engine synthesises each text into samples, which
// play through the program's wave player (so speech and sounds share one busy state).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::media {

class WavePlayer;

// What an open call returns on failure; success is a handle below 65536.
constexpr long SpeechOpenFailed = 65536;

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // Whether the speech library started.
  virtual bool Available() = 0;
  // 0 when the dictionary was loaded; anything else is a failure.
  virtual int LoadDictionary(const std::string& path) = 0;
  // The handle of the voice the voice file names, or SpeechOpenFailed.
  virtual long OpenSpeech(int code, const std::string& voiceFile) = 0;
  virtual void SetPitch(int level) = 0;
  virtual void SetTempo(int level) = 0;
  virtual void SetVolume(int level) = 0;
  virtual int GetVolume() = 0;
  // Speaks the text; the call returns while it is spoken.
  virtual void Speak(long handle, const std::string& text) = 0;
  virtual void PurgeAll() = 0;
};

// eSpeak NG, speaking through the wave player given (which must outlive it).
std::unique_ptr<SpeechEngine> MakeEspeakEngine(WavePlayer& wave);

// The samples (16-bit mono) eSpeak NG makes of a text in a voice; empty when the library or
// the voice cannot start. sampleRate receives the rate.
std::vector<short> SynthesiseSpeech(const std::string& text, const std::string& voice, int& sampleRate);

// An engine for tests: records every call ("LoadDictionary(path)", "OpenSpeech(1203,path)",
// "SetPitch(150)", "Speak(5,text)", "PurgeAll" ...) and answers as set.
class FakeSpeechEngine : public SpeechEngine {
 public:
  std::vector<std::string> calls;
  bool available = true;
  int dictionaryResult = 0;
  long openResult = 5;
  int volume = 100;
  bool Available() override { return available; }
  int LoadDictionary(const std::string& path) override {
    calls.push_back("LoadDictionary(" + path + ")");
    return dictionaryResult;
  }
  long OpenSpeech(int code, const std::string& voiceFile) override {
    calls.push_back("OpenSpeech(" + std::to_string(code) + "," + voiceFile + ")");
    return openResult;
  }
  void SetPitch(int level) override { calls.push_back("SetPitch(" + std::to_string(level) + ")"); }
  void SetTempo(int level) override { calls.push_back("SetTempo(" + std::to_string(level) + ")"); }
  void SetVolume(int level) override {
    calls.push_back("SetVolume(" + std::to_string(level) + ")");
    volume = level;
  }
  int GetVolume() override { return volume; }
  void Speak(long handle, const std::string& text) override {
    calls.push_back("Speak(" + std::to_string(handle) + "," + text + ")");
  }
  void PurgeAll() override { calls.push_back("PurgeAll"); }
};

}  // namespace platform::media
