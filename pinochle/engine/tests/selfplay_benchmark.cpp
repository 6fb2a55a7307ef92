// Time per whole game, Master against Master on the silent table with the driver's checks off
// (48 cards with 12-card hands, 64 cards with 16-card hands), and per Master decision of the
// opponent in the stock phase: the card choice (the hand loaded into the workspace, the
// finders, the race flags and the chooser) and the meld search. Positions for the decisions
// are the tables seen at each stock-phase card of seeded games. "per_game" and
// "per_decision" are the times in seconds.
#include <benchmark/benchmark.h>

#include <vector>

#include "pinochle/engine/melds.h"
#include "pinochle/engine/opponent.h"
#include "tools/pinochle_selfplay.h"

namespace pinochle {
namespace {

void WholeGames(benchmark::State& state, int deck, int hand) {
  selfplay::Options o;
  o.deck = deck;
  o.hand = hand;
  o.checks = false;
  int number = 0;
  long rounds = 0;
  for (auto _ : state) {
    const selfplay::GameResult r = selfplay::PlayOneGame(o, ++number);
    if (!r.breach.empty()) state.SkipWithError(r.breach.c_str());
    rounds += r.rounds;
  }
  state.counters["rounds_per_game"] = benchmark::Counter(static_cast<double>(rounds) / static_cast<double>(state.iterations()));
  state.counters["per_game"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WholeGame48(benchmark::State& state) { WholeGames(state, 48, 12); }
void BM_WholeGame64x16(benchmark::State& state) { WholeGames(state, 64, 16); }
BENCHMARK(BM_WholeGame48)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGame64x16)->Unit(benchmark::kMillisecond);

// Keeps a copy of the table at each card drawn into a stock-phase trick.
class PositionCollector : public TableOps {
 public:
  Game* game = nullptr;
  std::vector<Game>* positions = nullptr;
  void DrawTrickCard(int, int) override {
    if (game->TrickState == StockPhase && positions->size() < 400) positions->push_back(*game);
  }
};

const std::vector<Game>& StockPhasePositions() {
  static const std::vector<Game> positions = [] {
    std::vector<Game> all;
    static SilentTableOps silent;
    static platform::FixedClock clock;
    for (std::uint64_t seed = 1; all.size() < 400 && seed < 50; ++seed) {
      Game game;
      PositionCollector ops;
      ops.game = &game;
      ops.positions = &all;
      game.ops = &ops;
      game.clock = &clock;
      game.rng.Seed(seed);
      game.PrefNoAnimation = game.PrefQuickDeal = true;
      game.AutoPlayRunning = game.AutoPlayQuick = game.AutoPlayQuiet = true;
      game.AutoPlayerSkill = 5;
      game.PrefOpponentSkill = 5;
      StartNewRound(game);
      SetTurnPhase(game, PhasePlayCard);
      const int serial = game.RoundSerial;
      for (int pass = 0; pass < 200 && game.RoundSerial == serial && game.TrickState == StockPhase; ++pass)
        AutoPlayerPass(game);
    }
    for (Game& g : all) {
      g.ops = &silent;
      g.EvalSide = SideOpponent;
      g.EvalMode = 5;
    }
    return all;
  }();
  return positions;
}

void BM_MasterChooseCardToPlay(benchmark::State& state) {
  const auto& positions = StockPhasePositions();
  Game game;
  long sum = 0;
  for (auto _ : state) {
    for (const Game& p : positions) {
      game = p;
      EvaluateHand(game, SideOpponent);
      LoadOpponentHandForEvaluation(game);
      ClearEvaluationMarks(game);
      sum += ChooseCardToPlay(game);
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["per_decision"] = benchmark::Counter(static_cast<double>(positions.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_MasterChooseCardToPlay)->Unit(benchmark::kMillisecond);

void BM_MasterFindBestMeldSet(benchmark::State& state) {
  const auto& positions = StockPhasePositions();
  Game game;
  long sum = 0;
  for (auto _ : state) {
    for (const Game& p : positions) {
      game = p;
      LoadOpponentHandForEvaluation(game);
      ClearEvaluationMarks(game);
      sum += FindBestMeldSet(game, 1);
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["per_decision"] = benchmark::Counter(static_cast<double>(positions.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_MasterFindBestMeldSet)->Unit(benchmark::kMillisecond);

// The copy of a position alone, to subtract from the figures above.
void BM_PositionCopy(benchmark::State& state) {
  const auto& positions = StockPhasePositions();
  Game game;
  for (auto _ : state)
    for (const Game& p : positions) {
      game = p;
      benchmark::DoNotOptimize(game.StockNext);
    }
  state.counters["per_decision"] = benchmark::Counter(static_cast<double>(positions.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_PositionCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pinochle

BENCHMARK_MAIN();
