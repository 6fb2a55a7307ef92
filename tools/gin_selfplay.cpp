// gin-selfplay: plays whole gin rummy games headless, the turn planner for the player (through
// the same moves as the mouse) against the computer opponent, and checks the table after every
// move. A development tool and the engine's benchmark.
//
//   gin-selfplay --games N --seed S --player-skill A --opponent-skill B
//                [--rule standard|hollywood|series] [--jobs J]
//                [--oklahoma] [--no-double-spade] [--double-gin] [--ace-high] [--layoff-on-gin]
//                [--rank-melds] [--run-melds] [--must-gin] [--single-suit] [--animation]
//                [--scoreboard FILE [--today YYYY-MM-DD]]
//
// Skills are 0 (Carefree) to 5 (Master). On a breach it prints the game, its seed and the move
// and exits with status 1; otherwise its last line is the run's totals. With --scoreboard the
// completed games are written to FILE as a player's scoreboard (after the games it holds),
// dated --today or the system's date; a scoreboard that cannot be read or written is left as it
// was and the run ends with status 3.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/driver_args.h"
#include "tools/gin_selfplay.h"

namespace {

using driver_args::ParseNumber;
using driver_args::ParseSeed;

int Usage(const std::string& problem) {
  std::cerr << "gin-selfplay: " << problem << "\n"
            << "usage: gin-selfplay --games N --seed S --player-skill A --opponent-skill B\n"
            << "                    [--rule standard|hollywood|series] [--jobs J] [--oklahoma]\n"
            << "                    [--no-double-spade] [--double-gin] [--ace-high] [--layoff-on-gin]\n"
            << "                    [--rank-melds] [--run-melds] [--must-gin] [--single-suit] [--animation]\n"
            << "                    [--scoreboard FILE [--today YYYY-MM-DD]]\n";
  return 2;
}

// A date written YYYY-MM-DD, from 1994-01-01 to 9999-12-31, that the calendar has.
bool ParseDate(const std::string& text, platform::Date& date) {
  long long y = 0, m = 0, d = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return false;
  if (!ParseNumber(text.substr(0, 4), 1994, 9999, y) || !ParseNumber(text.substr(5, 2), 1, 12, m) ||
      !ParseNumber(text.substr(8, 2), 1, 31, d))
    return false;
  const platform::Date candidate{static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
  if (!(platform::DateOfDayNumber(platform::DayNumber(candidate)) == candidate)) return false;
  date = candidate;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  gin::selfplay::Options options;
  bool haveGames = false, haveSeed = false, havePlayer = false, haveOpponent = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) return std::string("\x01") + name;
      return argv[++i];
    };
    long long n = 0;
    if (arg == "--games") {
      if (!ParseNumber(value("--games"), 0, 100000000, n)) return Usage("--games takes a number of games");
      options.games = static_cast<int>(n);
      haveGames = true;
    } else if (arg == "--seed") {
      if (!ParseSeed(value("--seed"), options.seed)) return Usage("--seed takes a whole number from 0 to 2^64-1");
      haveSeed = true;
    } else if (arg == "--player-skill") {
      if (!ParseNumber(value("--player-skill"), 0, 5, n)) return Usage("--player-skill takes 0 to 5");
      options.playerSkill = static_cast<int>(n);
      havePlayer = true;
    } else if (arg == "--opponent-skill") {
      if (!ParseNumber(value("--opponent-skill"), 0, 5, n)) return Usage("--opponent-skill takes 0 to 5");
      options.opponentSkill = static_cast<int>(n);
      haveOpponent = true;
    } else if (arg == "--rule") {
      const std::string rule = value("--rule");
      if (rule == "standard") options.rule = 0;
      else if (rule == "hollywood") options.rule = 1;
      else if (rule == "series") options.rule = 2;
      else return Usage("--rule takes standard, hollywood or series");
    } else if (arg == "--jobs") {
      if (!ParseNumber(value("--jobs"), 1, 1024, n)) return Usage("--jobs takes 1 to 1024");
      options.jobs = static_cast<int>(n);
    } else if (arg == "--oklahoma") {
      options.oklahoma = true;
    } else if (arg == "--no-double-spade") {
      options.doubleSpade = false;
    } else if (arg == "--double-gin") {
      options.doubleGin = true;
    } else if (arg == "--ace-high") {
      options.aceHigh = true;
    } else if (arg == "--layoff-on-gin") {
      options.layoffOnGin = true;
    } else if (arg == "--rank-melds") {
      options.rankMeldsOnly = true;
    } else if (arg == "--run-melds") {
      options.runMeldsOnly = true;
    } else if (arg == "--must-gin") {
      options.mustGin = true;
    } else if (arg == "--single-suit") {
      options.singleSuit = true;
    } else if (arg == "--animation") {
      options.animation = true;
    } else if (arg == "--scoreboard") {
      options.scoreboard = value("--scoreboard");
      if (options.scoreboard.empty() || options.scoreboard[0] == '\x01') return Usage("--scoreboard takes a file");
    } else if (arg == "--today") {
      platform::Date date;
      if (!ParseDate(value("--today"), date)) return Usage("--today takes a date YYYY-MM-DD from 1994 on");
      options.today = date;
    } else {
      return Usage("unknown argument " + arg);
    }
  }
  if (!haveGames || !haveSeed || !havePlayer || !haveOpponent)
    return Usage("--games, --seed, --player-skill and --opponent-skill are required");
  if (options.rankMeldsOnly && options.runMeldsOnly) return Usage("--rank-melds and --run-melds exclude each other");
  if (options.today && options.scoreboard.empty()) return Usage("--today dates the games of --scoreboard");
  if (!options.scoreboard.empty() && !options.today) options.today = platform::SystemClock().Today();

  const auto start = std::chrono::steady_clock::now();
  const gin::selfplay::Totals totals = gin::selfplay::Run(options);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (!totals.breach.empty()) {
    std::cout << totals.breach << std::endl;
    return 1;
  }
  if (!totals.scoreboardError.empty()) {
    std::cerr << "gin-selfplay: " << totals.scoreboardError << "; the scoreboard was not written\n";
    return 3;
  }
  std::cerr << "time=" << seconds << "s games_per_second=" << (seconds > 0 ? totals.games / seconds : 0.0) << "\n";
  std::printf("signature=%016llx\n", static_cast<unsigned long long>(totals.signature));
  std::cout << gin::selfplay::SummaryLine(totals) << std::endl;
  return 0;
}
