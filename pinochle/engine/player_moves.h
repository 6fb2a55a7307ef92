// The player's moves: what a gesture on the hand strip, the stock or the table means once the
// window has turned the mouse into a press, a click, a right click or a drop. The mouse, the
// hint's "Do It" and the AutoPlayer all come through here, so every move is checked and shown
// alike. Coordinates are pixels of the hand strip.
#pragma once

#include <vector>

#include "pinochle/engine/game.h"

namespace pinochle {

// Kinds of HandleHandClick.
constexpr int HandClickLeft = 1;
constexpr int HandClickRight = 2;
constexpr int HandClickPopupPlay = 3;
constexpr int ButtonLeft = 1;
constexpr int ButtonRight = 2;

// Where a dragged hand card was dropped.
enum class DropTarget { TrickArea, RightOfHand, Strip, Elsewhere };

// The press on the hand strip: DraggedSlot and DraggedCard from the hit test.
void HandMouseDown(Game& game, int button, int x, int y);
void HandleHandClick(Game& game, int mode, int x, int y);
// The release of a dragged hand card.
void HandDrop(Game& game, DropTarget target, int x, int y);
// Pointer shapes of a drag over the table.
constexpr int PointerNoDrop = 90, PointerDrop = 91, PointerRearrange = 93;
// Drag feedback while a hand card is dragged over target: DropTargetValid and the pointer
// (drop, rearrange or no-drop); returns DropTargetValid.
bool HandDragMove(Game& game, DropTarget target, int x, int y);
// The release of a press that began on the hand: a click (not dragged) goes to
// HandleHandClick, a drag to HandDrop; the drag state is cleared afterwards.
void HandMouseUp(Game& game, int button, bool dragged, DropTarget target, int x, int y);
// The slot of the dragged card, wherever it lies now; 0 without a drag.
int GetDraggedCardSlot(const Game& game);

// The press on the stock: false when refused (with its action message).
bool StockMouseDown(Game& game, int button);
void HandleStockClick(Game& game, int button, int x, int y);
// A left click on free mat space: the player's knock.
void HandleTableClick(Game& game, int x, int y);

void PlayPlayerCard(Game& game);
bool CheckPlayLegal(Game& game, int card);
// The follow rule as a pure test: the action message that refuses card (9, 15, 13), or 0.
int FollowRefusal(const Game& game, int card, int led, const std::vector<int>& otherCards);
void TogglePlayerCardSelection(Game& game, int slot);
// Laying mode (from 0): lays or extends a meld from the selection; a from slot moves that card
// to the to slot. Returns true when the hand changed.
bool PlayerMeldOrPlay(Game& game, int fromSlot, int toSlot);
void PlayerTakesStockCard(Game& game);
void UndoPlayerTurn(Game& game);
void ReturnCursorToPlay(Game& game);
void TrimHandWidthForEmptySlots(Game& game);

// ---- menu commands that change the game ----
void CmdUndo(Game& game);
void CmdSwapCards(Game& game);
// Restart Round after its question; false when the player said No.
bool CmdRestartRound(Game& game);

}  // namespace pinochle
