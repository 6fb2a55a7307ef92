// How long a program's window takes from a start to the first paint of its table, and how much
// processor time a stretch of waiting uses: shared by the start-up benchmarks and tests of the
// programs. Runs on any Qt platform (QT_QPA_PLATFORM=offscreen for a machine without a display).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace windowtest {

using StartClock = std::chrono::steady_clock;

// The processor time of this process so far (user and system), in seconds.
double CpuSeconds();

// The milliseconds from start to the first paint of area after load runs; none when the load
// fails or no paint comes within timeout. Waits without using the processor.
std::optional<double> MsToFirstPaint(QWidget* area, StartClock::time_point start, const std::function<bool()>& load,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(30));

// One start-up of a program's window for the benchmark, made fresh for each run: the area whose
// first paint ends the start-up, the window's load and its pause. Its destructor closes it.
class StartUpWindow {
 public:
  virtual ~StartUpWindow() = default;
  virtual QWidget* PaintedArea() = 0;
  virtual bool Load() = 0;
  virtual void Pause(int ms) = 0;
};

// The limits a start-up benchmark may hold its program to: the cold start-up's milliseconds,
// and the share of its time an idle table or a pause may use the processor.
struct StartUpLimits {
  double coldMs;
  double busyShare;
};

// The main routine of a start-up benchmark, `PROGRAM [--runs N]`: in settings, data and runtime
// folders of its own (a fresh install), N start-ups (3 unless told), each timed and printed, the first (the cold one) from the call of this routine, the others
// from the making of their window; after the last, the processor time of two seconds of an
// idle table (waiting for Start) and of a two-second pause. Returns the exit status: 1 when a
// start-up fails or never paints, or, with limits, when the figures pass them; else 0.
int RunStartUpBenchmark(int argc, char** argv, const std::function<std::unique_ptr<StartUpWindow>()>& open,
                        std::optional<StartUpLimits> limits = std::nullopt);

}  // namespace windowtest
