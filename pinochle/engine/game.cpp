/*
 * Builds a Game that can run before any window exists, with the shared silent table operations and
 * its hands and groups empty.
 */
#include "pinochle/engine/game.h"

#include "pinochle/engine/table_ops.h"

namespace pinochle {

namespace {
SilentTableOps silentOps;
}

Game::Game() : ops(&silentOps), rng(), clock(&platform::DefaultClock()) {
  PlayerHand.Fill(EmptySlot);
  OpponentHand.Fill(EmptySlot);
  HandGroupStarts.Fill(NoGroup);
  OpponentGroupStarts.Fill(NoGroup);
  PlanSteps[1].Kind = KindEmpty;
  OpponentArea.Width = HeadlessOpponentAreaWidth;
}

}  // namespace pinochle
