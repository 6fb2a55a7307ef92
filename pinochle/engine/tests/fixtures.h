// A small mid-round table for the engine's tests: a 48-card round with a chosen turned-up
// trump, hands and stock written in the card text, and a recording effects interface.
#pragma once

#include <string>

#include "pinochle/engine/card_text.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/table_ops.h"

namespace pinochle::testing {

struct Table {
  Game game;
  RecordingTableOps ops;
  platform::FixedClock clock;

  // stock: the cards from StockNext on; its last card is the turned-up trump.
  Table(const char* player, const char* opponent, const char* stock) {
    game.ops = &ops;
    game.clock = &clock;
    game.DeckCount = 48;
    const std::vector<int> cards = ParseCards(stock);
    game.StockNext = 49 - static_cast<int>(cards.size());
    for (int i = 1; i <= 48; ++i) game.Deck[i] = CardCode(RankNine, Clubs, 1);
    for (size_t i = 0; i < cards.size(); ++i) game.Deck[game.StockNext + static_cast<int>(i)] = cards[i];
    game.TrumpCard = game.Deck[48];
    game.TrumpSuit = GetCardSuit(game.TrumpCard);
    game.DealtCardsPerHand = 12;
    game.TrickState = cards.empty() ? PlayOff : StockPhase;
    game.NoRoundRunning = false;
    game.RoundSerial = 1;
    SetHand(game, SidePlayer, player);
    SetHand(game, SideOpponent, opponent);
    LayoutPlayerHand(game, Mode1, true);
  }
  // The trick so far: cards with their marks ("AHa1" the opponent's).
  void Trick(const char* cards) {
    const std::vector<int> c = ParseCards(cards);
    game.TrickCardCount = static_cast<int>(c.size());
    for (size_t i = 0; i < c.size(); ++i) game.TrickCards[static_cast<int>(i) + 1] = c[i];
  }
  int Slot(const char* card) const { return FindPlayerSlotOfCard(game, ParseCard(card)); }
  int ClickX(const char* card) const { return HandSlotClickX(game, Slot(card)); }
  int LastMessage() const { return ops.actionMessages.empty() ? 0 : ops.actionMessages.back(); }
};

}  // namespace pinochle::testing
