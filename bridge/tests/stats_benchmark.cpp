// A full statistics run: 32766 seeded deals bid and played at all four seats, every box kept and
// every log and summary line appended to files in a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bridge/game/selfplay.h"
#include "bridge/game/stats.h"

namespace {

void BM_FullStatisticsRun(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "bridge-stats-bench-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    bridge::Statistics stats(folder);
    const bridge::SelfPlaySummary s =
        bridge::RunSelfPlayStatistics(bridge::MaxStatsDeals, 11, stats, nullptr);
    benchmark::DoNotOptimize(s.contracts);
    if (stats.files.Failed()) state.SkipWithError(stats.files.FailureMessage().c_str());
  }
  state.SetItemsProcessed(state.iterations() * bridge::MaxStatsDeals);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullStatisticsRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
