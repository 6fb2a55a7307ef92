// A seeded dealt round for looking at the table and for the drawing tests: a shuffled deck,
// ten cards to each side, the upcard on the pile, the stock after them; optionally a few melds
// laid on the table.
#pragma once

#include <cstdint>

#include "gin/game.h"

namespace table {

void DealDemoRound(gin::Game& game, std::uint64_t seed);
// Lays runs and sets found in the player's hand on the table (at most count melds).
void LayDemoMelds(gin::Game& game, int count);

}  // namespace table
