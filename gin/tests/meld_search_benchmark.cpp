// Time per hand of the meld search as the planner runs it: the opponent's snapshot saved, the
// grid filled from the hand, runs, sets and lay-offs planned on the real hand and table, and
// the snapshot restored. One iteration covers 10,000 seeded random hands of 10 and 11 cards;
// the "per_hand" counter is the time per hand in seconds.
#include <benchmark/benchmark.h>

#include <vector>

#include "gin/cards.h"
#include "gin/game.h"
#include "gin/meld_search.h"
#include "platform/runtime/random.h"

namespace gin {
namespace {

constexpr int HandCount = 10000;
constexpr unsigned long long HandSeed = 20240611;

const std::vector<std::vector<int>>& RandomHands() {
  static const std::vector<std::vector<int>> hands = [] {
    platform::Random rng(HandSeed);
    std::vector<std::vector<int>> all;
    all.reserve(HandCount);
    std::vector<int> deck;
    for (int n = 1; n <= DeckCards; ++n) deck.push_back(10 * n);
    for (int h = 0; h < HandCount; ++h) {
      for (int i = DeckCards - 1; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(rng.Between(0, i))]);
      all.emplace_back(deck.begin(), deck.begin() + 10 + h % 2);
    }
    return all;
  }();
  return hands;
}

void PutInOpponentHand(Game& game, const std::vector<int>& hand) {
  game.OpponentHand.Fill(EmptySlot);
  int slot = 0;
  for (int card : hand) game.OpponentHand[++slot] = card;
  game.OpponentSlotCount = slot;
  game.OpponentGapCount = 0;
  RecountOpponentCards(game);
}

void SearchPass(Game& game, bool setsFirst) {
  LoadCardMatrix(game, SourceOpponentHand, Mode800);
  ClearPlanSteps(game);
  if (setsFirst) {
    FindSetsInHand(game);
    FindRunsInHand(game);
  } else {
    FindRunsInHand(game);
    FindSetsInHand(game);
  }
  FindLayoffs(game);
}

// One pass (runs, then sets, then lay-offs) per hand.
void BM_MeldSearchPerHand(benchmark::State& state) {
  const auto& hands = RandomHands();
  Game game;
  long planned = 0;
  for (auto _ : state) {
    for (const std::vector<int>& hand : hands) {
      PutInOpponentHand(game, hand);
      SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
      SearchPass(game, false);
      planned += game.TurnPlanCount;
      SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
    }
    benchmark::DoNotOptimize(planned);
  }
  state.counters["per_hand"] = benchmark::Counter(static_cast<double>(hands.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_MeldSearchPerHand)->Unit(benchmark::kMillisecond);

// Both passes of the opponent's planning (runs first, then sets first), each rolled back.
void BM_MeldSearchBothPassesPerHand(benchmark::State& state) {
  const auto& hands = RandomHands();
  Game game;
  long planned = 0;
  for (auto _ : state) {
    for (const std::vector<int>& hand : hands) {
      PutInOpponentHand(game, hand);
      SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
      for (bool setsFirst : {false, true}) {
        SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
        SearchPass(game, setsFirst);
        planned += game.TurnPlanCount;
      }
      SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
    }
    benchmark::DoNotOptimize(planned);
  }
  state.counters["per_hand"] = benchmark::Counter(static_cast<double>(hands.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_MeldSearchBothPassesPerHand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gin

BENCHMARK_MAIN();
