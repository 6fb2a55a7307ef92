// Cards, deck and hands: the decoders and names of card codes, the shuffle, the sorts of the
// hands and melds, the player's set-aside group, the card-knowledge grid as one side sees it,
// and the turn snapshot that Undo and the planner roll back to.
#pragma once

#include <string>

#include "gin/game.h"

namespace gin {

// ---- decoders and names (pure functions of a card code) ----
int GetCardRank(int card);        // 1..13; 14 for the jokers n = 53..56
int GetCardSuit(int card);        // 1 Clubs, 2 Diamonds, 3 Spades, 4 Hearts; jokers n - 52; 0 above 56
int GetCardPointValue(int card);  // min(rank, 10)
std::string GetCardName(int card);      // "Queen of Spades"; "Joker" for n above 52
std::string GetCardSuitName(int card);  // "" for codes outside the deck
std::string GetSuitName(int suit);
std::string GetRankName(int card);
std::string GetRankShortName(int rank);  // "A", "2".."10", "J", "Q", "K", "Joker"
constexpr int CardsPerHand() { return 10; }
constexpr int DeckSize() { return DeckCards; }
// The same card, whatever its mark.
constexpr bool SameCard(int a, int b) { return a / 10 == b / 10; }

int CountStockRemaining(const Game& game);
int FindMeldOfCard(const Game& game, int card);  // first table meld holding the card, 0 if none

// ---- rule switches: every run and lay-off test asks these ----
bool IsRuleSwitchOn(const Game& game);                  // an ace may start a run low: always
bool AceLowRunsAllowed(const Game& game, int suit);     // always
bool IsAceHighAllowed(const Game& game);                // runs may end Q-K-A

// True when the AutoPlayer runs and the user has unchecked its menu item: long loops stop.
bool AutoPlayStopRequested(Game& game);

// ---- deck, hands and group ----
void ShuffleStock(Game& game, bool hide);
void SortPlayerHand(Game& game, int mode);
void SortOpponentHand(Game& game);
void SortMeldCards(Game& game, int meld);
void SwapHands(Game& game);
void SwapSidesAfterExchange(Game& game);
void MoveCardInHand(Game& game, int from, int after);
void CloseSetAsideGroup(Game& game);
void ClearCardSelection(Game& game);
void RemovePlayerCard(Game& game, int slot);
void RebuildCardKnowledge(Game& game, int side);
constexpr int SnapshotSave = 1;
constexpr int SnapshotRestore = 2;
void SaveOrRestoreTurnSnapshot(Game& game, int side, int mode);

// Recounts the cards from the slot and gap counts.
inline void RecountPlayerCards(Game& game) { game.PlayerCardCount = game.PlayerSlotCount - game.PlayerGapCount; }
inline void RecountOpponentCards(Game& game) {
  game.OpponentCardCount = game.OpponentSlotCount - game.OpponentGapCount;
}

}  // namespace gin
