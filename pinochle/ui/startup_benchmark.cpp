// pinochle_startup_benchmark: how long the pinochle window takes from the start of the program
// to the first paint of its table, and how much processor time an idle table and a pause use.
//
//   pinochle_startup_benchmark [--runs N]
//
// Runs on any Qt platform (QT_QPA_PLATFORM=offscreen for a machine without a display). The
// first start-up is the cold one; the others reuse the loaded libraries and fonts. Exits with
// status 1 when the cold start-up takes 0.5 s or more, or the idle table or the pause use more
// than a tenth of their time.
#include <memory>

#include "framework/ui/tests/startup_measure.h"
#include "pinochle/engine/game.h"
#include "pinochle/ui/main_window.h"

namespace {

// A main window that skips the first run's offer and does not end the process.
class BenchMain : public pinochle_ui::Main {
 public:
  using pinochle_ui::Main::Main;
  int OfferAutoPlayerOnFirstRun() override { return 1; }
};

class PinochleStartUp : public windowtest::StartUpWindow {
 public:
  PinochleStartUp() {
    window_.KeepProcess = true;
    game_.ops = &window_;
  }
  ~PinochleStartUp() override { window_.close(); }
  QWidget* PaintedArea() override { return window_.Form; }
  bool Load() override { return window_.FormLoad(); }
  void Pause(int ms) override { window_.Pause(ms); }

 private:
  pinochle::Game game_;
  BenchMain window_{game_};
};

}  // namespace

int main(int argc, char** argv) {
  return windowtest::RunStartUpBenchmark(argc, argv, [] { return std::make_unique<PinochleStartUp>(); },
                                         windowtest::StartUpLimits{500, 0.1});
}
