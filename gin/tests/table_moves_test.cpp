// The stock card dropped straight onto the pile is the player's discard: mark 2, counted for
// repeats, MeldsPending and LeadExchange cleared, and the opponent plays next; the deal's
// upcard keeps its mark and ends nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/table_moves.h"
#include "gin/table_ops.h"

using namespace gin;

namespace {
void Deal(Game& game, std::uint64_t seed) {
  game.rng.Seed(seed);
  for (int n = 1; n <= DeckCards; ++n) game.Deck[n] = 10 * n;
  for (int n = DeckCards; n >= 2; --n) std::swap(game.Deck[n], game.Deck[game.rng.Between(1, n)]);
  game.StockNext = 1;
  for (int i = 1; i <= 10; ++i) {
    game.PlayerHand[i] = game.Deck[game.StockNext++];
    game.OpponentHand[i] = game.Deck[game.StockNext++];
  }
  game.PlayerSlotCount = game.OpponentSlotCount = 10;
  RecountPlayerCards(game);
  RecountOpponentCards(game);
  game.DiscardCount = 0;
  game.NoRoundRunning = false;
}
}  // namespace

TEST(TableMoves, TheDealsUpcardKeepsItsMark) {
  Game game;
  RecordingTableOps ops;
  game.ops = &ops;
  Deal(game, 5);
  const int top = game.Deck[game.StockNext];
  TurnUpStockToDiscard(game, TurnUpDealUpcard);
  EXPECT_EQ(game.DiscardCount, 1);
  EXPECT_EQ(game.DiscardPile[1], top);
  EXPECT_EQ(game.StockNext, 22);
  EXPECT_EQ(ops.CallsStartingWith("TurnUpStockToDiscard(700)").size(), 1u);
  EXPECT_EQ(game.TurnNumber, 1);
}

TEST(TableMoves, AStockCardDroppedOnThePileIsThePlayersDiscard) {
  Game game;
  RecordingTableOps ops;
  game.ops = &ops;
  Deal(game, 9);
  TurnUpStockToDiscard(game, TurnUpDealUpcard);
  game.TurnPhase = PhaseTakeCard;
  game.SideToMove = SidePlayer;
  game.MeldsPending = true;
  game.LeadExchange = -1;
  const int card = game.Deck[game.StockNext];
  game.RepeatDiscardCard = card / 10;
  game.RepeatDiscardCount = 2;
  const int turn = game.TurnNumber;
  TurnUpStockToDiscard(game, TurnUpPlayerDiscard);
  EXPECT_EQ(game.DiscardPile[2], card / 10 * 10 + 2) << "discarded by the player";
  EXPECT_FALSE(game.MeldsPending);
  EXPECT_EQ(game.RepeatDiscardCount, 3);
  EXPECT_GT(game.TurnNumber, turn);
  EXPECT_FALSE(ops.CallsStartingWith("TurnUpStockToDiscard(100)").empty());
  // The opponent has played its turn: back to the player, or the round is over.
  EXPECT_TRUE(game.TurnPhase == PhaseTakeCard || game.TurnPhase == PhaseRoundOver) << game.TurnPhase;
  EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);
}

TEST(TableMoves, AStockDropThatRepeatsTheDiscardTooOftenRedealsLikeAnyDiscard) {
  Game game;
  RecordingTableOps ops;
  game.ops = &ops;
  Deal(game, 11);
  TurnUpStockToDiscard(game, TurnUpDealUpcard);
  game.TurnPhase = PhaseTakeCard;
  game.SideToMove = SidePlayer;
  const int card = game.Deck[game.StockNext];
  game.RepeatDiscardCard = card / 10;
  game.RepeatDiscardCount = 5;  // this drop is the sixth repeat: an impasse
  const int serial = game.RoundSerial;
  TurnUpStockToDiscard(game, TurnUpPlayerDiscard);
  EXPECT_NE(game.RoundSerial, serial) << "the round is dealt again";
  EXPECT_EQ(game.RepeatDiscardCount, 0);
  // ...at once: the opponent never got a turn in the void round.
  const auto firstDeal = std::find(ops.calls.begin(), ops.calls.end(), "SetStatusMessage(Shuffling...)");
  ASSERT_NE(firstDeal, ops.calls.end());
  EXPECT_EQ(std::find(ops.calls.begin(), firstDeal, "SetStatusMessage(Opponent is thinking...)"), firstDeal);
  EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);
}
