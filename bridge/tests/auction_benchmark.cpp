// Whole seeded auctions: the deal, its valuation and the auction with the computer at all four
// seats, one auction an iteration (the hands are not played).
#include <benchmark/benchmark.h>

#include "bridge/game/selfplay.h"

namespace {

bridge::SelfPlayOptions AuctionOnly() {
  bridge::SelfPlayOptions options;
  options.play = false;
  return options;
}

void BM_SeededAuction(benchmark::State& state) {
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const bridge::SelfPlaySummary s = bridge::RunSelfPlay(1, seed++, nullptr, AuctionOnly());
    benchmark::DoNotOptimize(s.contracts);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeededAuction);

void BM_ThousandSeededAuctions(benchmark::State& state) {
  for (auto _ : state) {
    const bridge::SelfPlaySummary s = bridge::RunSelfPlay(1000, 7, nullptr, AuctionOnly());
    benchmark::DoNotOptimize(s.contracts);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandSeededAuctions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
