// pinochle-selfplay: plays whole pinochle games headless, the hint in AutoPlayer mode for the
// player (through the same entries as the mouse) against the computer opponent, and checks the
// table after every move. A development tool and the engine's benchmark.
//
//   pinochle-selfplay --games N --seed S [--deck 48|64] [--hand 12|16] [--player-skill A]
//                     [--opponent-skill B] [--jobs J] [--all-tricks] [--score-by-round]
//                     [--red-pinochle] [--must-overplay] [--dix-alone] [--roundhouse]
//                     [--roundhouse-bonus] [--last-trick] [--dix-dealt] [--animation]
//
// Skills are 0 (Carefree) to 5 (Master). It prints one line per game in game order, the run's
// signature and its totals; on a breach it prints the game, its seed, the move and the position
// and exits with status 1; bad arguments exit with status 2.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/driver_args.h"
#include "tools/pinochle_selfplay.h"

namespace {

using driver_args::ParseNumber;
using driver_args::ParseSeed;

int Usage(const std::string& problem) {
  std::cerr << "pinochle-selfplay: " << problem << "\n"
            << "usage: pinochle-selfplay --games N --seed S [--deck 48|64] [--hand 12|16] [--player-skill A]\n"
            << "         [--opponent-skill B] [--jobs J] [--all-tricks] [--score-by-round] [--red-pinochle]\n"
            << "         [--must-overplay] [--dix-alone] [--roundhouse] [--roundhouse-bonus] [--last-trick]\n"
            << "         [--dix-dealt] [--animation]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  pinochle::selfplay::Options o;
  bool haveGames = false, haveSeed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    long long n = 0;
    if (arg == "--games") {
      if (!ParseNumber(value(), 0, 100000000, n)) return Usage("--games takes a number of games");
      o.games = static_cast<int>(n);
      haveGames = true;
    } else if (arg == "--seed") {
      std::uint64_t s = 0;
      if (!ParseSeed(value(), s)) return Usage("--seed takes a whole number from 0 to 2^64-1");
      o.seed = s;
      haveSeed = true;
    } else if (arg == "--deck") {
      if (!ParseNumber(value(), 48, 64, n) || (n != 48 && n != 64)) return Usage("--deck takes 48 or 64");
      o.deck = static_cast<int>(n);
    } else if (arg == "--hand") {
      if (!ParseNumber(value(), 12, 16, n) || (n != 12 && n != 16)) return Usage("--hand takes 12 or 16");
      o.hand = static_cast<int>(n);
    } else if (arg == "--player-skill") {
      if (!ParseNumber(value(), 0, 5, n)) return Usage("--player-skill takes 0 to 5");
      o.playerSkill = static_cast<int>(n);
    } else if (arg == "--opponent-skill") {
      if (!ParseNumber(value(), 0, 5, n)) return Usage("--opponent-skill takes 0 to 5");
      o.opponentSkill = static_cast<int>(n);
    } else if (arg == "--jobs") {
      if (!ParseNumber(value(), 1, 1024, n)) return Usage("--jobs takes 1 to 1024");
      o.jobs = static_cast<int>(n);
    } else if (arg == "--all-tricks") {
      o.allTricks = true;
    } else if (arg == "--score-by-round") {
      o.scoreByRound = true;
    } else if (arg == "--red-pinochle") {
      o.redPinochle = true;
    } else if (arg == "--must-overplay") {
      o.mustOverplay = true;
    } else if (arg == "--dix-alone") {
      o.dixAlone = true;
    } else if (arg == "--roundhouse") {
      o.roundhouse = true;
    } else if (arg == "--roundhouse-bonus") {
      o.roundhouseBonus = true;
    } else if (arg == "--last-trick") {
      o.lastTrick = true;
    } else if (arg == "--dix-dealt") {
      o.dixDealt = true;
    } else if (arg == "--animation") {
      o.animation = true;
    } else {
      return Usage("unknown argument " + arg);
    }
  }
  if (!haveGames || !haveSeed) return Usage("--games and --seed are required");

  const pinochle::selfplay::Totals totals = pinochle::selfplay::Run(o);
  if (!totals.breach.empty()) {
    std::cout << totals.breach << std::endl;
    return 1;
  }
  for (const std::string& line : totals.lines) std::cout << line << "\n";
  std::cout << pinochle::selfplay::SignatureLine(totals) << "\n" << pinochle::selfplay::SummaryLine(totals) << std::endl;
  return 0;
}
