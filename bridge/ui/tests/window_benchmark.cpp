// The bridge window's start-up to the first paint of its table, and the processor time of its
// waits: two seconds waiting for the human's call, for the human's card and for "Continue".
// Runs on any Qt platform (QT_QPA_PLATFORM=offscreen without a display).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <optional>

#include "bridge/game/game.h"
#include "bridge/game/human_actions.h"
#include "bridge/ui/form_the_hands.h"
#include "bridge/ui/main_window.h"
#include "bridge/ui/record_windows.h"
#include "framework/ui/tests/startup_measure.h"
#include "platform/runtime/paths.h"

namespace {

using bridge::Game;
using bridge::ui::MDIKELV;

using windowtest::CpuSeconds;

// One folder for the whole run, made on first use and deleted at exit. The games of all iterations
// share it.
QTemporaryDir& DataFolder() {
  static QTemporaryDir dir;
  return dir;
}

void StartUpToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Game g;
    g.DataFolder = DataFolder().path().toStdString();
    MDIKELV w(g);
    g.ops = &w;
    // The clock was started before the game and window were built, so their construction counts.
    // No value comes back when the load fails or no paint arrives.
    const std::optional<double> ms = windowtest::MsToFirstPaint(w.table(), start, [&] { return w.Form_Load(); });
    if (!ms) {
      state.SkipWithError("the card library did not load, or the table was never drawn");
      return;
    }
    // Manual time is given in seconds. Closing and destroying the window fall outside it.
    state.SetIterationTime(*ms / 1000);
    w.close();
  }
}
BENCHMARK(StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Processor time of a two-second wait that the human (a timer here) ends.
enum class Wait { Call, Card, Continue };

void TwoSecondWait(benchmark::State& state) {
  // The benchmark argument is the enum's value: 0 for the call, 1 for the card, 2 for "Continue".
  const auto kind = static_cast<Wait>(state.range(0));
  Game g;
  g.DataFolder = DataFolder().path().toStdString();
  MDIKELV w(g);
  g.ops = &w;
  if (!w.Form_Load()) {
    state.SkipWithError("the card library did not load");
    return;
  }
  g.Dealer = g.SeatToAct = bridge::South;
  double cpu = 0;
  for (auto _ : state) {
    // Armed before the wait starts, because each wait blocks until this timer's action ends it.
    QTimer::singleShot(2000, &w, [&] {
      if (kind == Wait::Call) w.table()->bidtable[0]->click();
      if (kind == Wait::Card) w.Handle([&] { bridge::EnterKeyDuringPlay(g); });
      if (kind == Wait::Continue) w.continueWindow()->ComWaitForYou->click();
    });
    // Read after loading and arming the timer, so only the wait itself is measured.
    const double before = CpuSeconds();
    if (kind == Wait::Call) {
      g.BiddingInProgress = true;
      g.WaitingForYou = true;
      w.WaitForHumanCall(g, bridge::Pass);
      g.BiddingInProgress = false;
    } else if (kind == Wait::Card) {
      g.PlayInProgress = true;
      g.MenuShowComputerPlay = true;
      g.AwaitingHumanCard = true;
      w.WaitForHumanCard(g, bridge::South, 0);
      g.PlayInProgress = false;
    } else {
      w.WaitForContinue(g, bridge::ContinuePrompt{});
    }
    // Overwritten on each pass, not summed, which fits the single iteration registered below.
    cpu = CpuSeconds() - before;
  }
  state.counters["cpu_ms"] = cpu * 1000.0;
  w.close();
}
BENCHMARK(TwoSecondWait)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Created before any widget, as Qt requires. It also takes Qt's own options out of the arguments
  // before the benchmark library parses the rest.
  QApplication app(argc, argv);
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
