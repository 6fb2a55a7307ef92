// How much a card is worth keeping against the cards around it in CardMatrix, and the list of
// cards the opponent has not located.
#pragma once

#include "gin/game.h"

namespace gin {

// Mode 803: the raw score; 999: 2, 1 or 0 for the dead-partner tests; any other mode (800,
// 400): the raw score mapped to the bands 0..750. Mode 400 leaves same-rank partners out.
int RateCardInHand(const Game& game, int card, int mode);

// Rebuilds UnseenCards from the opponent's view (RebuildCardKnowledge(5)), marking dead cards.
void ListUnseenCards(Game& game);

}  // namespace gin
