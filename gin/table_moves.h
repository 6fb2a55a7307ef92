// The top stock card turned onto the discard pile: the upcard of the deal (mode 700) or the
// stock card the player drops straight onto the pile (mode 100), which ends the player's turn.
#pragma once

#include "gin/game.h"

namespace gin {

constexpr int TurnUpDealUpcard = 700;
constexpr int TurnUpPlayerDiscard = 100;

// Moves Deck(StockNext) onto the pile and shows it. In mode 100 the card is the player's
// discard, with the same bookkeeping as any other (mark 2, the repeat count, MeldsPending and
// LeadExchange cleared), and the opponent's turn follows.
void TurnUpStockToDiscard(Game& game, int mode);

}  // namespace gin
