// gin_startup_benchmark: how long the gin rummy window takes from the start of the program to
// the first paint of its table, and how much processor time an idle table and a pause use.
//
//   gin_startup_benchmark [--runs N]
//
// Runs on any Qt platform (QT_QPA_PLATFORM=offscreen for a machine without a display). The
// first start-up is the cold one; the others reuse the loaded libraries and fonts.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "gin/game.h"
#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/runtime/paths.h"
#include "table/main_window.h"
#include "table/media.h"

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

// A main window that keeps quiet and does not end the process when it closes.
class BenchMain : public table::Main {
 public:
  using table::Main::Main;
  void EndProgram() override { platform::forms::SetQuitting(true); }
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
  for (int run = 1; run <= runs; ++run) {
    const auto start = run == 1 ? programStart : std::chrono::steady_clock::now();
    platform::forms::SetQuitting(false);
    gin::Game game;
    BenchMain window(game);
    game.ops = &window;
    FirstPaint watch;
    window.Form->installEventFilter(&watch);
    // The splash window's device check, then the window's load (preferences and music).
    table::DetectMediaDevices(window);
    window.FormLoad();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
      std::printf("idle table: %.1f ms of processor time in 2 s; a 2 s pause: %.1f ms\n", idle * 1000, pause * 1000);
    }
    window.close();
  }
  platform::forms::ReleaseProgramLock();
  return 0;
}
