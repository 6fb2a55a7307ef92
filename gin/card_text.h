// A short text form for cards and game states: "QS" is the queen of spades, "TH" or "10H" the
// ten of hearts, "AC" the ace of clubs; a trailing digit is the mark ("7D2" was discarded by the
// player); "--" is an empty slot; "X1".."X4" are the jokers. Test fixtures are written in it and
// failures print it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gin/game.h"

namespace gin {

// The code of one card, or -1 when the text is not a card.
int ParseCard(std::string_view text);
// Cards separated by blanks or commas; an unreadable card is an error (-1 in its place).
std::vector<int> ParseCards(std::string_view text);
std::string CardText(int code);
std::string CardsText(const std::vector<int>& codes);

// Fills a side's hand (100 player, 5 opponent) from text: slots 1..n, counts recomputed, no
// gaps unless "--" stands in the text; the player's selection and group are cleared.
void SetHand(Game& game, int side, std::string_view text);
// The cards of a side's hand slots 1..slot count, gaps as "--".
std::string HandText(const Game& game, int side);
// Adds a meld to the table from text, kind and ranks worked out from the cards (a set when all
// ranks agree; a run with a low ace when it holds an ace and a two). Cards are sorted high to
// low as the table keeps them. Returns the meld index.
int AddTableMeld(Game& game, std::string_view text);

// The whole state in text: hands, stock, pile, melds, phase; for failure messages.
std::string DescribeGame(const Game& game);

// Every card exactly once across stock, pile, hands and melds; counts consistent. Returns the
// problems found, one a line; empty when all is well. Only meaningful once a deal is made.
std::string CheckInvariants(const Game& game);

}  // namespace gin
