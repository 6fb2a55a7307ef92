// A seeded dealt round: see demo_round.h.
#include "table/demo_round.h"

#include <algorithm>
#include <vector>

#include "gin/card_text.h"
#include "gin/cards.h"

namespace table {

// The generator is seeded before the shuffle draws from it, so the same seed deals the same cards
// again.
void DealDemoRound(gin::Game& game, std::uint64_t seed) {
  game.rng.Seed(seed);
  // Card codes are multiples of ten, from 10 for the first card up to 520 for the 52nd.
  for (int n = 1; n <= gin::DeckCards; ++n) game.Deck[n] = 10 * n;
  // Each place from the last down to the second swaps with a random place at or below it. Place 1
  // has no partner left, so the loop stops at 2.
  for (int n = gin::DeckCards; n >= 2; --n) std::swap(game.Deck[n], game.Deck[game.rng.Between(1, n)]);
  game.PlayerHand.Fill(gin::EmptySlot);
  game.OpponentHand.Fill(gin::EmptySlot);
  game.StockNext = 1;
  // The sides take turns: the player gets deck places 1, 3 to 19, the opponent 2, 4 to 20.
  // StockNext ends at 21, which becomes the upcard, and the stock starts at 22.
  for (int i = 1; i <= 10; ++i) {
    game.PlayerHand[i] = game.Deck[game.StockNext++];
    game.OpponentHand[i] = game.Deck[game.StockNext++];
  }
  game.PlayerSlotCount = game.OpponentSlotCount = 10;
  game.PlayerGapCount = game.OpponentGapCount = 0;
  gin::RecountPlayerCards(game);
  gin::RecountOpponentCards(game);
  game.DiscardCount = 1;
  game.DiscardPile[1] = game.Deck[game.StockNext++];
  game.MeldCount = 0;
  game.PlayerCardSelected.Fill(false);
  game.SelectedCount = 0;
  game.TurnPhase = gin::PhaseTakeCard;
  game.NoRoundRunning = false;
  game.WaitingForStart = false;
  gin::SortPlayerHand(game, gin::Mode800);
  gin::SortOpponentHand(game);
}

// Needs a dealt round, since it reads the stock from StockNext on. It lays only runs of three, and
// fewer than count when the stock holds no more.
void LayDemoMelds(gin::Game& game, int count) {
  // Runs of the stock's cards, so the hands stay as dealt.
  std::vector<int> stock;
  for (int i = game.StockNext; i <= game.DeckCount; ++i) stock.push_back(game.Deck[i]);
  int laid = 0;
  for (int suit = 1; suit <= 4 && laid < count; ++suit) {
    std::vector<int> cards;
    for (int c : stock)
      if (gin::GetCardSuit(c) == suit) cards.push_back(c);
    std::sort(cards.begin(), cards.end(), [](int a, int b) { return gin::GetCardRank(a) < gin::GetCardRank(b); });
    // With the suit sorted by rank, three neighbours are enough to test. Adding before comparing
    // keeps a suit of fewer than three cards out of the loop. After a hit the index skips the used
    // cards: from 4 5 6 7 the run 4 5 6 is laid and the search goes on at 7.
    for (size_t i = 0; i + 2 < cards.size() && laid < count; ++i) {
      const int r = gin::GetCardRank(cards[i]);
      if (gin::GetCardRank(cards[i + 1]) != r + 1 || gin::GetCardRank(cards[i + 2]) != r + 2) continue;
      gin::TableMeld m;
      m.Kind = r == 1 ? gin::KindLowAceRun : gin::KindRun;
      m.Suit = suit;
      m.Count = 3;
      // Cards are stored from the highest down: the run 4 5 6 becomes 6, 5, 4, with TopRank 6 and
      // BottomRank 4.
      for (int j = 1; j <= 3; ++j) m.Cards[j] = cards[i + 3 - j];
      m.TopRank = r + 2;
      m.BottomRank = r;
      game.TableMelds[++game.MeldCount] = m;
      ++laid;
      i += 2;
    }
  }
  // The melds' cards leave the stock (they came from it in this made-up round).
  std::vector<int> rest;
  for (int c : stock) {
    bool used = false;
    for (int k = 1; k <= game.MeldCount; ++k)
      for (int j = 1; j <= game.TableMelds[k].Count; ++j) used = used || game.TableMelds[k].Cards[j] == c;
    if (!used) rest.push_back(c);
  }
  // Places before StockNext stay counted. With StockNext at 22 and two melds laid, 31 stock cards
  // become 25 and DeckCount is 21 + 25 = 46.
  game.DeckCount = game.StockNext - 1 + static_cast<int>(rest.size());
  for (size_t i = 0; i < rest.size(); ++i) game.Deck[game.StockNext + static_cast<int>(i)] = rest[i];
  if (game.MeldCount > 0) game.KnockState = gin::SideOpponent;
}

}  // namespace table
