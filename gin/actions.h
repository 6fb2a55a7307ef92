// The player-action entries: what a gesture on the table means once the window has turned the
// mouse into a press, a drop or a click at a point of an area. The mouse, the Assistant's
// "Do It" and the AutoPlayer all come through here, so every move is checked and shown alike.
// Coordinates are pixels in the area named (the hand strip, the meld area, the pile, the mat);
// the drag images and the pointer moves are the window's, asked for through game.ops. Each
// entry stores its arguments in GestureButton, GestureX and GestureY first.
#pragma once

#include "gin/game.h"

namespace gin {

// Kinds of HandleHandClick.
constexpr int HandClickLeft = 1;     // a left click or a drop inside the strip
constexpr int HandClickRight = 2;    // a right click, or Alt + left
constexpr int HandClickDiscard = 3;  // the pop-up's discard command (the card in DraggedSlot)
// Mouse buttons as the gestures report them (middle counts as right).
constexpr int ButtonLeft = 1;
constexpr int ButtonRight = 2;

// Take the top stock card into the hand at DropSlot (0 = its default place), or explain why not.
// Returns true when a card was drawn.
bool HandleStockClick(Game& game, int button, int x, int y);
// Take the discard (from the top) into the hand at DropSlot. Returns false when nothing was
// taken: refused in phase 3 (message 2), or the pile is empty; callers stop there.
bool TakeDiscard(Game& game, int button, int x, int y);
// A click or drop on the hand strip (kinds above); x, y in strip pixels. While a card floats
// the caller passes the drop's test position (the floating card's left edge and its top plus a
// quarter card height), else the pointer.
void HandleHandClick(Game& game, int kind, int x, int y);
// Lay the selection off on the meld column under x, or below the column's cards start a new
// meld; x, y in meld-area pixels.
void HandleMeldAreaClick(Game& game, int button, int x, int y);
// Lay the selected cards as a new meld.
void MeldSelectedAsNew(Game& game, int button, int x, int y);
// A click or drop on free mat space: a new meld, or after the opponent went down the end of the
// player's lay-offs (with the missed lay-off question).
void HandleTableClick(Game& game, int button, int x, int y);

// The hand hit test: DropSlot = the slot under (x, y) of the strip, 0 for a miss (left or right
// of the hand, or the wide gap before a set-aside group). Mode 803 tests the position only;
// mode 800 also honours the staggered hand's card tops.
void HandIndexAt(Game& game, int mode, int button, int x, int y);
// The card code under a point of the meld area, or 0.
int MeldCardAt(const Game& game, int x, int y);

// Where the executor and tests aim: the x of a meld column's left edge + 1, the x of a pile
// index, and a y below a column's last card (a new meld there).
int MeldColumnClickX(const Game& game, int meld);
int DiscardClickX(const Game& game, int pileIndex);
int BelowMeldColumnY(const Game& game, int meld);
// The strip x of a hand slot's left edge + 1.
int HandSlotClickX(const Game& game, int slot);

}  // namespace gin
