// Time per whole opponent turn at each skill level: the draw (pile or stock), both planning
// passes rolled back, the merge, the knock decision and the execution, on the silent table.
// Positions are seeded mid-round deals (ten cards each, eight cards on the pile, turn 9); one
// iteration plays the turn once from each of them. The "per_turn" counter is the time per
// turn in seconds; the argument is the skill level (0 Carefree .. 5 Master).
#include <benchmark/benchmark.h>

#include <vector>

#include "gin/cards.h"
#include "gin/game.h"
#include "gin/opponent_turn.h"
#include "gin/round.h"
#include "platform/runtime/clock.h"

namespace gin {
namespace {

constexpr int PositionCount = 200;
constexpr int PileCards = 8;
constexpr int MidRoundTurn = 9;

const std::vector<Game>& MidRoundPositions() {
  static const std::vector<Game> positions = [] {
    std::vector<Game> all;
    all.reserve(PositionCount);
    for (int seed = 1; seed <= PositionCount; ++seed) {
      static platform::FixedClock clock;
      clock.Set(1000.0 + seed * 37.0);
      Game game;
      game.clock = &clock;
      game.rng.Seed(static_cast<unsigned long long>(seed));
      ShuffleStock(game, false);
      game.StockNext = 1;
      game.RoundStarter = seed % 2 == 0 ? SidePlayer : SideOpponent;
      DealHands(game);
      // The pile as the middle of a round leaves it: cards thrown by both sides.
      for (int i = 0; i < PileCards; ++i)
        game.DiscardPile[++game.DiscardCount] = game.Deck[game.StockNext++] + (i % 2 == 0 ? 1 : 2);
      SetKnockLimit(game);
      game.TurnNumber = MidRoundTurn;
      game.KnockState = 0;
      game.LeadExchange = 999;
      game.DiscardReserve = 0;
      game.PrefNoAnimation = seed % 2 == 0;
      game.clock = &platform::DefaultClock();
      all.push_back(game);
    }
    return all;
  }();
  return positions;
}

void BM_OpponentTurn(benchmark::State& state) {
  const int skill = static_cast<int>(state.range(0));
  const auto& positions = MidRoundPositions();
  Game game;
  long knocks = 0;
  for (auto _ : state) {
    for (const Game& position : positions) {
      game = position;
      game.PrefOpponentSkill = skill;
      PlayOpponentTurn(game);
      knocks += game.KnockState == SideOpponent ? 1 : 0;
    }
    benchmark::DoNotOptimize(knocks);
  }
  state.counters["per_turn"] = benchmark::Counter(static_cast<double>(positions.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpponentTurn)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gin

BENCHMARK_MAIN();
