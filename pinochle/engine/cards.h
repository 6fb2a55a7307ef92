// Cards, deck and hands: the decoders and names of card codes, the trick values, the deck and
// hand sizes the options give, the shuffle with its 48-card packing, the deal in packets with
// the turned-up trump, the two hand sorts with their group rebuild, and the small hand helpers
// (set-aside group, removals, selection, the Swap Cards exchange).
#pragma once

#include <string>

#include "pinochle/engine/game.h"

namespace pinochle {

// ---- decoders (pure functions of a code; a units digit is ignored) ----
// (inline: the finders and choosers decode cards in their innermost loops)
constexpr int GetCardSuit(int card) { return (card / 10 - 1) / 16 + 1; }  // 1 Clubs, 2 Diamonds, 3 Spades, 4 Hearts
constexpr int GetCardRankIndex(int card) { return card / 10 - 16 * ((card / 10 - 1) / 16); }  // 1..16
constexpr int GetCardRank(int card) { return (GetCardRankIndex(card) - 1) / 2 + 1; }  // 1..8: Seven .. Ten, Ace
std::string GetRankName(int card);
std::string GetCardSuitName(int card);
std::string GetSuitName(int suit);
std::string GetCardName(int card);
int GetCardTrickPoints(const Game& game, int card);
// The card's cell in the card-image sheet (pixels): x, y.
void GetCardImageCell(const Game& game, int card, int& x, int& y);
// The code of the copy'th card (1 or 2) of a rank and suit.
constexpr int CardCode(int rank, int suit, int copy) { return 10 * (16 * (suit - 1) + 2 * (rank - 1) + copy); }
constexpr bool SameCard(int a, int b) { return a / 10 == b / 10; }
inline bool SameRankAndSuit(int a, int b) { return GetCardRank(a) == GetCardRank(b) && GetCardSuit(a) == GetCardSuit(b); }
// The card's sort key: by suit then rank with bySuit, else by rank then suit.
int CardSortKey(int card, bool bySuit);

// ---- sizes from the options ----
int DeckSize(const Game& game);      // 48 or 64
int CardsPerHand(const Game& game);  // the round's dealt size during a round, else 12 or 16
int LowestRank(const Game& game);    // the dix rank of the deck in use: Seven with 64 cards, else Nine
bool IsDix(const Game& game, int card);

// ---- hand helpers ----
bool IsCardUnselected(const Game& game, int card);
int FindOpponentSlot(const Game& game);
int FindFirstPlayerCardSlot(const Game& game);
int CountStockRemaining(const Game& game);
int FirstDealtSide(const Game& game, int roundNumber);
int PlayerMainBlockEnd(const Game& game);    // last slot of the main block
int OpponentMainBlockEnd(const Game& game);
int PlayerGroupCount(const Game& game);
int OpponentGroupCount(const Game& game);
// The group (1..) a player or opponent slot lies in; 0 for the main block.
int PlayerGroupOfSlot(const Game& game, int slot);
int OpponentGroupOfSlot(const Game& game, int slot);
int FindPlayerSlotOfCard(const Game& game, int card);    // same code \ 10; 0 when absent
int FindOpponentCardSlot(const Game& game, int card);
inline int FindOpponentSlotOfCard(const Game& game, int card) { return FindOpponentCardSlot(game, card); }
inline void RecountPlayerCards(Game& game) { game.PlayerCardCount = game.PlayerSlotCount - game.PlayerGapCount; }
inline void RecountOpponentCards(Game& game) {
  game.OpponentCardCount = game.OpponentSlotCount - game.OpponentGapCount;
}

// ---- deck, deal and sorts ----
void ShuffleStock(Game& game, bool animate);
void DealHands(Game& game);
void SortPlayerHand(Game& game, int mode);
void SortOpponentHand(Game& game);
void CloseSetAsideGroup(Game& game);
void RemovePlayerCard(Game& game, int slot);
void ClearCardSelection(Game& game);
void RemoveEmptyHandGroups(Game& game);
void RemoveEmptyOpponentGroups(Game& game);
void SwapHands(Game& game);

// Folds one decision (a card played, a meld laid, a card drawn, a round scored) into the game's
// signature.
void SignDecision(Game& game, int tag, int a, int b);
constexpr int SignCardPlayed = 1, SignMeldLaid = 2, SignCardDrawn = 3, SignRoundScored = 4;

// True when the AutoPlayer runs and its menu item has been unchecked: long loops stop.
bool AutoPlayStopRequested(Game& game);
// Pauses that the AutoPlayer's "Quickly" skips.
void PauseUnlessFast(Game& game, int ms);

}  // namespace pinochle
