// pinochle_startup_benchmark: how long the pinochle window takes from the start of the program
// to the first paint of its table, and how much processor time an idle table and a pause use.
//
//   pinochle_startup_benchmark [--runs N]
//
// Runs on any Qt platform (QT_QPA_PLATFORM=offscreen for a machine without a display). The
// first start-up is the cold one; the others reuse the loaded libraries and fonts. Exits with
// status 1 when the cold start-up takes 0.5 s or more, or the idle table or the pause use more
// than a tenth of their time.
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "pinochle/engine/game.h"
#include "pinochle/ui/main_window.h"
#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/runtime/paths.h"

namespace {

// Notes the first paint of the table's client area.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// A main window that skips the first run's offer and does not end the process.
class BenchMain : public pinochle_ui::Main {
 public:
  using pinochle_ui::Main::Main;
  int OfferAutoPlayerOnFirstRun() override { return 1; }
};

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const auto programStart = std::chrono::steady_clock::now();
  int runs = 3;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  QApplication app(argc, argv);
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  double coldMs = 0, idleShare = 0, pauseShare = 0;
  for (int run = 1; run <= runs; ++run) {
    const auto start = run == 1 ? programStart : std::chrono::steady_clock::now();
    platform::forms::SetQuitting(false);
    pinochle::Game game;
    BenchMain window(game);
    window.KeepProcess = true;
    game.ops = &window;
    FirstPaint watch;
    window.Form->installEventFilter(&watch);
    window.FormLoad();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (run == 1) coldMs = ms;
    std::printf("start-up %d%s: the table drawn on the screen after %.1f ms\n", run, run == 1 ? " (cold)" : "", ms);
    if (run == runs) {
      // Processor time of an idle table (waiting for Start) and of a pause, two seconds each.
      double before = CpuSeconds();
      QTimer::singleShot(2000, &app, [] { QCoreApplication::exit(0); });
      QApplication::exec();
      const double idle = CpuSeconds() - before;
      before = CpuSeconds();
      window.Pause(2000);
      const double pause = CpuSeconds() - before;
      idleShare = idle / 2;
      pauseShare = pause / 2;
      std::printf("idle table: %.1f ms of processor time in 2 s; a 2 s pause: %.1f ms\n", idle * 1000, pause * 1000);
    }
    window.hide();
  }
  platform::forms::ReleaseProgramLock();
  return coldMs < 500 && idleShare < 0.1 && pauseShare < 0.1 ? 0 : 1;
}
