// The one interface through which the gin rummy engine asks for anything visible or audible.
// The window implements it; headless runs use SilentTableOps; tests use RecordingTableOps to
// see which effects a rule asked for, in order. The engine never knows which one it has.
#pragma once

#include <string>
#include <vector>

namespace gin {

class TableOps {
 public:
  virtual ~TableOps() = default;

  // ---- hands and table ----
  virtual void LayoutPlayerHand() {}
  // Show or hide the stock picture; the engine keeps the visibility in Game::DeckBoxVisible.
  virtual void SetStockVisible(bool /*visible*/) {}
  // The meld area's width changed (a restored snapshot puts the saved width back).
  virtual void SetMeldAreaWidth(int /*pixels*/) {}

  // ---- sound ----
  virtual void WaitForSound() {}
  // path is the preference value as stored ("\Sounds\Shuffle.wav"); empty means no sound.
  virtual void PlaySoundFile(const std::string& /*path*/) {}

  // ---- events ----
  // Let pending window events run (returns at once headless).
  virtual void DoEvents() {}
  // Whether the AutoPlayer menu item is still checked; unchecking it asks a running AutoPlayer
  // to stop.
  virtual bool IsAutoPlayChecked() { return true; }
};

class SilentTableOps final : public TableOps {};

// Records every call as one line ("PlaySoundFile(\Sounds\Shuffle.wav)"), and answers the
// AutoPlayer poll from a field a test can set.
class RecordingTableOps : public TableOps {
 public:
  std::vector<std::string> calls;
  bool autoPlayChecked = true;

  void LayoutPlayerHand() override { calls.push_back("LayoutPlayerHand"); }
  void SetStockVisible(bool visible) override {
    calls.push_back(visible ? "SetStockVisible(1)" : "SetStockVisible(0)");
  }
  void SetMeldAreaWidth(int pixels) override {
    calls.push_back("SetMeldAreaWidth(" + std::to_string(pixels) + ")");
  }
  void WaitForSound() override { calls.push_back("WaitForSound"); }
  void PlaySoundFile(const std::string& path) override { calls.push_back("PlaySoundFile(" + path + ")"); }
  void DoEvents() override { ++doEventsCount; }
  bool IsAutoPlayChecked() override { return autoPlayChecked; }

  int doEventsCount = 0;
};

}  // namespace gin
