// A text form for cards and whole positions. A card is rank, suit and copy: "QSa" is the first
// Queen of Spades, "TDb" the second Ten of Diamonds; a trailing digit is the trick mark
// ("ACa1" played by the opponent); "--" is an empty slot. A position's text lists the options
// that shape the round, the deck and stock, both hands with their groups and meld-use flags,
// the trick cards, the round and game state and the round log; ReadPosition reads it back
// equal. Fixtures are written in it and failures print it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pinochle/engine/game.h"

namespace pinochle {

int ParseCard(std::string_view text);  // -1 when not a card; 999 for "--"; 0 for ".."
std::vector<int> ParseCards(std::string_view text);
std::string CardText(int code);
std::string CardsText(const std::vector<int>& codes);

// Fills a side's hand from text (slots 1..n, "--" a gap, "|" starts a meld group, whose type
// may follow as "|12:"); counts recomputed; the player's selection cleared.
void SetHand(Game& game, int side, std::string_view text);
std::string HandText(const Game& game, int side);

std::string PositionText(const Game& game);
// Reads a position written by PositionText; false (and the game untouched where it failed)
// when a line cannot be read.
bool ReadPosition(Game& game, const std::string& text);

// Every card exactly once across the hands, the stock and the trick cards (no Seven or Eight
// with 48 cards); counts, groups and flags consistent. Returns the problems, one a line.
std::string CheckInvariants(const Game& game);

}  // namespace pinochle
