/*
 * Times how long a window takes to reach its first paint, and how much processor time it uses
 * while waiting. The benchmark opens a fresh window for each run and hands its load to the paint
 * timer, which watches the area through an event filter. A run without a figure ends the benchmark
 * with status 1. After the last run the same window is measured idle and then paused, and the
 * results are held against the limits, if given.
 */
#include "framework/ui/tests/startup_measure.h"

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/ui/tests/own_folders.h"
#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/runtime/paths.h"

namespace windowtest {

namespace {

// Notes the first paint of an area.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    // False passes the event on, so the area still paints itself.
    return false;
  }
};

}  // namespace

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // User and system time are added, microseconds scaled to seconds: 1 s + 0 s and 250000 + 500000
  // µs give 1.75.
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::optional<double> MsToFirstPaint(QWidget* area, StartClock::time_point start, const std::function<bool()>& load,
                                     std::chrono::milliseconds timeout) {
  FirstPaint watch;
  // Installed before load runs, so a paint that happens during the load is caught too; the wait
  // loop is then skipped.
  area->installEventFilter(&watch);
  if (!load()) {
    area->removeEventFilter(&watch);
    return std::nullopt;
  }
  // The wait blocks until an event comes; the timer is the event that ends a wait in vain.
  bool late = false;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
  // The timeout counts from start, not from here: of 30 s, a load that took 4 s leaves 26 s. A
  // load that used it all up still leaves 1 ms.
  deadline.start(std::max<std::chrono::milliseconds>(
      std::chrono::milliseconds(1),
      timeout - std::chrono::duration_cast<std::chrono::milliseconds>(StartClock::now() - start)));
  while (!watch.painted && !late) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const auto end = StartClock::now();
  area->removeEventFilter(&watch);
  // Tests the paint and not the timer, so a paint that arrives together with the deadline still
  // counts.
  if (!watch.painted) return std::nullopt;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

int RunStartUpBenchmark(int argc, char** argv, const std::function<std::unique_ptr<StartUpWindow>()>& open,
                        std::optional<StartUpLimits> limits) {
  const auto programStart = StartClock::now();
  int runs = 3;
  // A value that is not a number reads as 0 and is raised to 1 run; a final --runs with no value
  // is ignored.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  // Declared before app, so the folders outlive it and are removed last.
  const OwnFolders folders;
  QApplication app(argc, argv);
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  double coldMs = 0, idleShare = 0, pauseShare = 0;
  for (int run = 1; run <= runs; ++run) {
    // The cold run also bears the cost of making the folders and the application.
    const auto start = run == 1 ? programStart : StartClock::now();
    platform::forms::SetQuitting(false);
    std::unique_ptr<StartUpWindow> window = open();
    const std::optional<double> ms = MsToFirstPaint(window->PaintedArea(), start, [&] { return window->Load(); });
    if (!ms) {
      std::printf("start-up %d: the table was never drawn\n", run);
      platform::forms::ReleaseProgramLock();
      return 1;
    }
    if (run == 1) coldMs = *ms;
    std::printf("start-up %d%s: the table drawn on the screen after %.1f ms\n", run, run == 1 ? " (cold)" : "", *ms);
    if (run == runs) {
      // Processor time of an idle table (waiting for Start) and of a pause, two seconds each.
      double before = CpuSeconds();
      QTimer::singleShot(2000, &app, [] { QCoreApplication::exit(0); });
      QApplication::exec();
      const double idle = CpuSeconds() - before;
      before = CpuSeconds();
      window->Pause(2000);
      const double pause = CpuSeconds() - before;
      // Seconds used over the two seconds waited: 40 ms gives 0.02.
      idleShare = idle / 2;
      pauseShare = pause / 2;
      std::printf("idle table: %.1f ms of processor time in 2 s; a 2 s pause: %.1f ms\n", idle * 1000, pause * 1000);
    }
  }
  platform::forms::ReleaseProgramLock();
  if (!limits) return 0;
  // A figure equal to its limit already fails.
  return coldMs < limits->coldMs && idleShare < limits->busyShare && pauseShare < limits->busyShare ? 0 : 1;
}

}  // namespace windowtest
