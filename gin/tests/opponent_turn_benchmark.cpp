// Time per whole opponent turn at each skill level: the draw (pile or stock), both planning
// passes rolled back, the merge, the knock decision and the execution, on the silent table.
// Positions are seeded deals played for four turns of each side; one iteration plays the
// opponent's fifth turn once from each of them. The "per_turn" counter is the time per
// turn in seconds, "knocks_per_turn" the share of turns in which the opponent went down; the
// argument is the skill level (0 Carefree .. 5 Master).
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
constexpr int OpeningTurns = 4;

// A seeded deal played for a few turns: the opponent plays its own turns (at Expert), the
// player draws from the stock and throws the card drawn. Positions where a side has gone down
// or the round has ended before the measured turn are skipped.
const std::vector<Game>& MidRoundPositions() {
  static const std::vector<Game> positions = [] {
    static platform::FixedClock clock;
    std::vector<Game> all;
    all.reserve(PositionCount);
    for (int seed = 1; static_cast<int>(all.size()) < PositionCount; ++seed) {
      clock.Set(1000.0 + seed * 37.0);
      Game game;
      game.clock = &clock;
      game.rng.Seed(static_cast<unsigned long long>(seed));
      game.PrefNewGameDealCut = false;
      ShuffleStock(game, false);
      game.StockNext = 1;
      game.RoundStarter = SideOpponent;
      DealHands(game);
      game.DiscardPile[++game.DiscardCount] = game.Deck[game.StockNext++];
      SetKnockLimit(game);
      game.TurnNumber = 1;
      game.KnockState = 0;
      game.LeadExchange = 999;
      game.PrefOpponentSkill = 3;
      const int serial = game.RoundSerial;
      bool usable = true;
      for (int turn = 0; turn < OpeningTurns && usable; ++turn) {
        PlayOpponentTurn(game);
        usable = game.RoundSerial == serial && game.KnockState == 0 && game.StockNext <= game.DeckCount;
        if (!usable) break;
        // The player draws and throws the card drawn.
        game.DiscardPile[++game.DiscardCount] = game.Deck[game.StockNext++] + 2;
        ++game.TurnNumber;
      }
      if (!usable || game.StockNext > TiedRoundStockLimit - 2) continue;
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
  state.counters["knocks_per_turn"] = benchmark::Counter(static_cast<double>(knocks) /
                                                        (static_cast<double>(state.iterations()) * positions.size()));
  state.counters["per_turn"] = benchmark::Counter(static_cast<double>(positions.size()),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpponentTurn)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gin

BENCHMARK_MAIN();
