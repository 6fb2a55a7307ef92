// The hand strips' geometry as a model: the card spacing fit, the layouts of both hands, the
// hit test of the player's strip and the points a click aims at. The window draws from these
// values; the engine's entries and the hint's simulated clicks read them; a headless run keeps
// the 640 x 480 window with the start-up cards.
#pragma once

#include "pinochle/engine/game.h"

namespace pinochle {

// Fits slots cards into a side's strip (5 the opponent's, anything else the player's).
void FitCardSpacing(const Game& game, int side, int slots, int& step, int& gap);
// The deal's fit of both strips for n cards.
void FitHandsForDeal(Game& game, int n);
void LayoutPlayerHand(Game& game, int mode, bool centre);
void LayoutOpponentHand(Game& game, int mode);

// The hand hit test: DropSlot = the slot under x of the strip, 0 for a miss. Mode 4 tests the
// position only.
void HandIndexAt(Game& game, int mode, int button, int x, int y);
// True when x lies on the main block or in its gap before the first group.
bool HandSlotAt(const Game& game, int x);
// Strip points a click aims at: a slot's left edge + 1, the meld space right of the hand.
int HandSlotClickX(const Game& game, int slot);
int RightOfHandClickX(const Game& game);
constexpr int HandClickY = 10;

}  // namespace pinochle
