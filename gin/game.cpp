/*
 * Starts each Game with empty hands, silent effects and the default clock.
 */
#include "gin/game.h"

#include "gin/table_ops.h"

namespace gin {

namespace {
SilentTableOps silentOps;
}

Game::Game() : ops(&silentOps), rng(), clock(&platform::DefaultClock()) {
  PlayerHand.Fill(EmptySlot);
  OpponentHand.Fill(EmptySlot);
}

}  // namespace gin
