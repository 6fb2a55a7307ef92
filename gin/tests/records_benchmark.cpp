// Time to open a player's scoreboard file of 10,000 games (read, counted, copied into the games
// file, the score sheet computed), and for the League Table and the Hall of Fame to read twelve
// such files. Each should stay well under 100 ms on one core.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gin/game.h"
#include "gin/records.h"
#include "gin/scoreboard.h"
#include "gin/scoreboard_file.h"
#include "gin/table_ops.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace gin {
namespace {

namespace fs = std::filesystem;

constexpr int GamesAFile = 10000;
constexpr int Players = 12;

// A folder of twelve player files, each of 10,000 seeded games and two rounds in progress;
// removed at the end of the run.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "gin-records-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    platform::Random rng(20261227);
    for (int p = 0; p < Players; ++p) {
      std::ofstream out(path_ / ("p" + std::to_string(p) + ".grs"), std::ios::binary);
      for (int g = 0; g < GamesAFile; ++g) {
        const int code = rng.Between(0, 5) + 10 * rng.Between(0, 2);
        const bool won = rng.Between(0, 1) == 1;
        const int winner = 100 + rng.Between(0, 150), loser = rng.Between(0, 99);
        out << FormatGameLine(GameLine{code, 1000 + g / 8, won ? winner : loser, won ? loser : winner});
      }
      out << FormatScoreLine(-1, -1, -1, -10) << FormatScoreLine(2, 11000, 25, 0) << FormatScoreLine(2, 11000, 0, 1031);
    }
  }
  ~Folder() { fs::remove_all(path_); }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

const Folder& Files() {
  static const Folder folder;
  return folder;
}

void BM_OpenScoreboardOf10000Games(benchmark::State& state) {
  TableOps ops;
  platform::FixedClock clock;
  Game game;
  game.ops = &ops;
  game.clock = &clock;
  game.DataFolder = Files().Path();
  game.PlayerName = "P0";
  for (auto _ : state) {
    OpenPlayerScoreboard(game);
    if (game.GameNumber != GamesAFile + 1 || game.RoundCount != 2) state.SkipWithError("the file did not load");
  }
}
BENCHMARK(BM_OpenScoreboardOf10000Games)->Unit(benchmark::kMillisecond);

void BM_LeagueTableOfTwelveFiles(benchmark::State& state) {
  for (auto _ : state) {
    const LeagueTableView league = BuildLeagueTable(Files().Path(), ScoreboardTitle, "P0");
    if (league.Rows.size() != Players) state.SkipWithError("a file was not read");
    benchmark::DoNotOptimize(league);
  }
}
BENCHMARK(BM_LeagueTableOfTwelveFiles)->Unit(benchmark::kMillisecond);

void BM_HallOfFameOfTwelveFiles(benchmark::State& state) {
  for (auto _ : state) {
    const HallOfFameView fame = BuildHallOfFame(Files().Path(), ScoreboardTitle);
    if (!fame.AnyGame()) state.SkipWithError("no game was read");
    benchmark::DoNotOptimize(fame);
  }
}
BENCHMARK(BM_HallOfFameOfTwelveFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gin

BENCHMARK_MAIN();
