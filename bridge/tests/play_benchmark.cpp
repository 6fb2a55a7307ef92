// Whole seeded deals: the deal, its valuation, the auction and the thirteen tricks with the
// computer at all four seats, on a silent table with no pauses.
#include <benchmark/benchmark.h>

#include "bridge/game/selfplay.h"

namespace {

void BM_ThousandWholeDeals(benchmark::State& state) {
  for (auto _ : state) {
    const bridge::SelfPlaySummary s = bridge::RunSelfPlay(1000, 11, nullptr);
    benchmark::DoNotOptimize(s.contracts);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandWholeDeals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
