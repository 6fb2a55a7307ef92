// gin_startup_benchmark: how long the gin rummy window takes from the start of the program to
// the first paint of its table, and how much processor time an idle table and a pause use.
//
//   gin_startup_benchmark [--runs N]
//
// Runs on any Qt platform (QT_QPA_PLATFORM=offscreen for a machine without a display). The
// first start-up is the cold one; the others reuse the loaded libraries and fonts.
#include <memory>

#include "framework/ui/tests/startup_measure.h"
#include "gin/game.h"
#include "platform/forms/events.h"
#include "table/main_window.h"
#include "table/media.h"

namespace {

// A main window that skips the first run's offer (a box that would wait for a person), keeps
// quiet and does not end the process when it closes.
class BenchMain : public table::Main {
 public:
  using table::Main::Main;
  int OfferAutoPlayerOnFirstRun() override { return 1; }
  void EndProgram() override { platform::forms::SetQuitting(true); }
};

class GinStartUp : public windowtest::StartUpWindow {
 public:
  GinStartUp() { game_.ops = &window_; }
  ~GinStartUp() override { window_.close(); }
  QWidget* PaintedArea() override { return window_.Form; }
  // The splash window's device check, then the window's load (preferences and music).
  bool Load() override {
    table::DetectMediaDevices(window_);
    window_.FormLoad();
    return true;
  }
  void Pause(int ms) override { window_.Pause(ms); }

 private:
  gin::Game game_;
  BenchMain window_{game_};
};

}  // namespace

int main(int argc, char** argv) {
  return windowtest::RunStartUpBenchmark(argc, argv, [] { return std::make_unique<GinStartUp>(); });
}
