// The human player's moves and their rule checks: drawing from the stock or the pile into the
// hand at DropSlot, selecting cards, the meld validator with its refusals, laying a new meld or
// laying cards off (going down, gin by melding everything), the discard with its checks and the
// meldable-card warning, and Undo back to the snapshot taken at the draw. A refused move changes
// nothing and shows its action message; the mouse, the Assistant and the AutoPlayer reach these
// routines through the player-action entries (gin/actions.h).
#pragma once

#include <string>

#include "gin/game.h"

namespace gin {

// ---- action-message codes the moves and the entries raise ----
constexpr int MsgClear = 0;
constexpr int MsgWaitForTurn = 1;        // "Wait for your turn."
constexpr int MsgDiscardToEnd = 2;       // "Opponent has knocked." / "Discard to end your turn."
constexpr int MsgNoMoreCards = 3;        // "There are no more cards."
constexpr int MsgSelectFirst = 6;        // "Select cards for melding first."
constexpr int MsgUnfinishedMeld = 7;     // "Complete unfinished meld first."
constexpr int MsgTakeCardFirst = 8;      // "Take a card to start your turn."
constexpr int MsgDiscardLastCard = 9;    // "You must discard your last card."
constexpr int MsgNoCardTakenYet = 10;    // "You haven't taken a card yet."
constexpr int MsgDeselectFirst = 11;     // "Deselect cards before discarding."
constexpr int MsgTooManySelected = 12;   // "Cannot select more than thirteen cards."
constexpr int MsgNeedDiscardable = 13;   // "You must have a discardable card."
constexpr int MsgInvalidMeld = 14;       // resolved by the message table to 141, 142 or 143
constexpr int MsgTakenCard = 15;         // "Cannot discard the card you just took."
constexpr int MsgRightClickTwice = 18;   // "Double-click right button to discard."
constexpr int MsgTooManyPoints = 20;     // "Too many points left in hand."
constexpr int MsgNoLayoffOnGin = 21;     // "You can't layoff on opponent's Gin."

// Most cards a selection may hold.
constexpr int MaxSelectedCards = 13;
// The caption of the program's questions to the player.
constexpr const char* PlayerQuestionCaption = "Zir Iveda Zazaredov";

// ---- drawing ----
// The top stock card into the hand (after DropSlot, or its default place), phase 3, the
// player's snapshot saved, PlayerDeadwood recomputed.
void MoveStockCardToPlayerHand(Game& game);
// The pile from PickedDiscardIndex to the top into the hand (mark 2), the snapshot saved first
// (so that Undo returns to the moment before the take), phase 3.
void MoveDiscardsToPlayerHand(Game& game);

// ---- selecting ----
// Selects or deselects the card in the slot; refuses with 12 (thirteen selected) or 9 (the
// last card needed for the discard). Returns true when the selection changed.
bool TogglePlayerCardSelection(Game& game, int slot);
// Copies the selected cards (slot order) into SelectionList and sorts it.
void CollectSelectedCards(Game& game);
// Sorts SelectionList from low rank to high (suits in card-code order within a rank); with
// ace-high melds a list running from an ace to a king puts the ace last (Q-K-A).
void SortSelectedCards(Game& game);
// True when melding the selection still leaves a legal discard.
bool CheckLastTakenCardMarked(const Game& game);

// ---- melding ----
// True when the sorted SelectionList forms a new meld (NewMeldMode) or extends meld `meld`.
// Leaves the meld found in WorkTopRank, WorkBottomRank, WorkSuit and CurrentMeldKind.
bool ValidateSelectedMeld(Game& game, int meld);
// The meld column under GestureX: 1 + Int(GestureX / MeldColumnPitch), at most MeldCount.
int LayoffColumnAt(const Game& game, int x);
// Lays the selection as a new meld (NewMeldMode) or onto the meld column under GestureX;
// refusals 13, 21 and 14. An emptied hand ends the round (gin, or the last lay-off after the
// opponent went down). Returns true when the cards were laid.
bool PlayPlayerMeld(Game& game);
// Moves the selected cards (slot order) into CurrentMeldIndex from position `position` on.
void MoveSelectionToMeld(Game& game, int position);

// ---- discarding ----
// Throws the card at DropSlot and ends the turn; refusals 11, 15, 20 and (the opponent has gone
// down: lay off, then click the mat) 2; the meldable-card question. Returns true when the card
// was thrown.
bool DiscardPlayerCard(Game& game);
// The text of the meldable-discard question for a card.
std::string MeldableDiscardText(int card);

// ---- undo ----
// Returns to the snapshot taken at the draw (or, after the opponent went down, before the
// player's lay-offs); asks first when the lead passed to the player. Returns false when the
// player declined the question.
bool UndoPlayerTurn(Game& game);

// ---- helpers the entries and the tests share ----
// The hand's card points (gaps skipped).
int PlayerHandCardPoints(const Game& game);
// The points of the hand without the card in `slot`.
int PlayerPointsWithout(const Game& game, int slot);
// The first slot holding the same card (code div 10), 0 when none.
int FindPlayerSlotOfCard(const Game& game, int card);

}  // namespace gin
