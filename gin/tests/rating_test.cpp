// Card rating against the grid (raw scores, the band mapping, the dead-partner mode) and the
// opponent's list of unseen cards on a small constructed position.
#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace gin {
namespace {

int C(const char* text) { return ParseCard(text); }

void FillGrid(Game& game, const std::string& cards) {
  game.CardMatrix.Fill(0);
  for (int c : ParseCards(cards)) game.CardMatrix(GetCardRank(c), GetCardSuit(c)) = 1;
}

TEST(RateCardInHand, RawScoresAndBands) {
  struct Case {
    const char* card;
    const char* around;  // the other cards in the grid (the rated card is entered too)
    bool aceHigh;
    int raw;     // mode 803
    int banded;  // mode 800
  };
  const Case cases[] = {
      {"7C", "", false, 0, 0},
      {"7C", "7D", false, 29, 350},
      {"7C", "7D 7S", false, 58, 500},
      {"7C", "7D 7S 7H", false, 87, 650},
      {"7C", "8C", false, 30, 300},
      {"7C", "9C", false, 14, 100},
      {"7C", "5C 9C", false, 28, 250},
      {"7C", "8C 5C", false, 44, 200},
      {"7C", "7D 9C", false, 43, 400},
      {"7C", "7D 8C", false, 59, 450},
      {"7C", "7D 5C 9C", false, 57, 450},
      {"7C", "7D 8C 5C", false, 73, 450},  // 73 is a near run, not the 60..117 band
      {"7C", "8C 9C", false, 60, 600},
      {"7C", "6C 8C 9C", false, 90, 675},
      {"7C", "7D 8C 9C", false, 89, 600},
      {"7C", "7D 7S 9C", false, 72, 600},
      {"7C", "7D 7S 7H 9C", false, 101, 650},
      {"7C", "7D 7S 6C 8C", false, 118, 700},
      {"7C", "7D 7S 7H 6C 8C", false, 147, 750},
      {"7C", "7D 7S 7H 8C 9C", false, 147, 750},
      {"7C", "5C 6C 8C 9C", false, 120, 700},
      {"7C", "7D 7S 7H 6D 8D", false, 87, 650},  // neighbours in another suit do not count
      // Aces: low beside the two always, high beside the king only with the preference.
      {"AC", "2C", false, 30, 300},
      {"AC", "KC", false, 0, 0},
      {"AC", "KC", true, 30, 300},
      {"AC", "3C", false, 14, 100},
      {"AC", "2C 3C", false, 60, 600},
      {"AC", "QC", false, 0, 0},
      {"AC", "QC", true, 14, 100},
      {"AC", "KC QC", false, 0, 0},
      {"AC", "KC QC", true, 60, 600},
      {"AC", "2C KC", false, 30, 300},
      {"AC", "2C KC", true, 60, 600},
      {"2C", "AC 3C", false, 60, 600},
      {"2C", "4C", false, 14, 100},
      {"2C", "KC", true, 0, 0},  // no wrap past the ace for a two
      {"3C", "AC", false, 14, 100},
      {"3C", "AC 2C", false, 60, 600},
      {"JC", "KC", false, 14, 100},
      {"QC", "TC", false, 14, 100},
      {"QC", "JC TC", false, 60, 600},
      {"QC", "AC", false, 0, 0},
      {"QC", "AC", true, 14, 100},
      {"QC", "KC AC", true, 60, 600},
      {"KC", "JC", false, 14, 100},
      {"KC", "AC", false, 0, 0},
      {"KC", "AC", true, 30, 300},
      {"KC", "AC QC", false, 30, 300},
      {"KC", "AC QC", true, 60, 600},
      {"KC", "2C", true, 0, 0},  // the king's run stops at the ace
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " with " + c.around + (c.aceHigh ? " (ace high)" : ""));
    Game game;
    game.PrefAceCanMeldHigh = c.aceHigh;
    FillGrid(game, std::string(c.card) + " " + c.around);
    EXPECT_EQ(RateCardInHand(game, C(c.card), Mode803), c.raw);
    EXPECT_EQ(RateCardInHand(game, C(c.card), Mode800), c.banded);
    // The mark of the rated card changes nothing.
    EXPECT_EQ(RateCardInHand(game, C(c.card) + 2, Mode803), c.raw);
  }
}

TEST(RateCardInHand, Mode400LeavesPartnersOut) {
  Game game;
  FillGrid(game, "7C 7D 7S 8C");
  EXPECT_EQ(RateCardInHand(game, C("7C"), Mode800), 600);  // 88
  EXPECT_EQ(RateCardInHand(game, C("7C"), 400), 300);      // 30
  FillGrid(game, "7C 7D 7S 7H");
  EXPECT_EQ(RateCardInHand(game, C("7C"), 400), 0);
}

TEST(RateCardInHand, DeadPartnerMode) {
  struct Case {
    const char* card;
    const char* around;
    int result;
  };
  const Case cases[] = {
      {"7C", "7D 7S 8C 5C", 2},  // 102
      {"7C", "8C 5C", 1},        // 44
      {"7C", "7D 7S", 1},        // 58
      {"7C", "7D 8C", 0},        // 59
      {"7C", "7D", 0},
      {"7C", "", 0},
      {"X1", "X2 X3", 0},        // a joker: 58, but jokers always answer 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " with " + c.around);
    Game game;
    FillGrid(game, std::string(c.card) + " " + c.around);
    EXPECT_EQ(RateCardInHand(game, C(c.card), 999), c.result);
  }
  // Jokers count their same-rank partners and nothing else.
  Game game;
  FillGrid(game, "X1 X2 X3 KC");
  EXPECT_EQ(RateCardInHand(game, C("X1"), Mode803), 58);
}

// A small position seen by the opponent: the discard pile 7H 8C 8D 2S AC AD KH, the
// opponent's own 9H 2D, the player's known KS (mark 2) and unseen QS, and a set of tens on
// the table.
Game SmallPosition(bool aceHigh) {
  Game game;
  game.PrefAceCanMeldHigh = aceHigh;
  const std::vector<int> pile = ParseCards("7H1 8C1 8D2 2S1 AC1 AD1 KH1");
  for (std::size_t i = 0; i < pile.size(); ++i) game.DiscardPile[static_cast<int>(i) + 1] = pile[i];
  game.DiscardCount = static_cast<int>(pile.size());
  SetHand(game, SideOpponent, "9H 2D");
  SetHand(game, SidePlayer, "KS2 QS");
  AddTableMeld(game, "TC TD TS");
  return game;
}

TEST(ListUnseenCards, MarksDeadNeighboursAndListsTheRest) {
  const char* located = "7H 8C 8D 2S AC AD KH 9H 2D KS TC TD TS";
  struct Case {
    bool aceHigh;
    // 8H beside the discarded 7H with both other eights gone; AS beside the discarded 2S
    // with two aces gone; beside a discarded ace only one side is looked at: the two of
    // clubs (the two of diamonds is the opponent's own), or with aces high the kings, and
    // then the ace of hearts beside the discarded king.
    const char* dead;
  };
  const Case cases[] = {
      {false, "8H AS 2C"},
      {true, "8H AS KC KD AH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aceHigh ? "ace high" : "ace low only");
    Game game = SmallPosition(c.aceHigh);
    game.UnseenCount = 40;  // a stale list is replaced, not extended
    ListUnseenCards(game);

    std::set<int> notUnseen;
    for (int card : ParseCards(std::string(located) + " " + c.dead)) notUnseen.insert(card / 10);
    std::vector<int> expected;
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit) {
        const int n = (suit - 1) * 13 + rank;
        if (notUnseen.count(n) == 0) expected.push_back(10 * n);
      }
    ASSERT_EQ(game.UnseenCount, static_cast<int>(expected.size()));
    std::vector<int> listed(game.UnseenCards.begin(), game.UnseenCards.begin() + game.UnseenCount);
    EXPECT_EQ(CardsText(listed), CardsText(expected));

    // The grid keeps the unseen cards and the player's known card; everything else is clear.
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit) {
        const int code = 10 * ((suit - 1) * 13 + rank);
        int want = 0;
        if (SameCard(code, C("KS")))
          want = KnowOtherSideKnown;
        else if (std::find(expected.begin(), expected.end(), code) != expected.end())
          want = KnowUnseenOrDead;
        EXPECT_EQ(game.CardMatrix(rank, suit), want) << CardText(code);
      }

    // The grid now feeds the opponent's thinking (source 670 enters the list).
    EXPECT_EQ(LoadCardMatrix(game, SourceUnseenList, Mode800), game.UnseenCount);
  }
  // The player's unseen QS is among the unseen cards; 2C only when aces are high.
  Game low = SmallPosition(false), high = SmallPosition(true);
  ListUnseenCards(low);
  ListUnseenCards(high);
  EXPECT_EQ(CardText(low.UnseenCards[1]), "AH");
  EXPECT_EQ(CardText(high.UnseenCards[1]), "2C");
  EXPECT_EQ(low.UnseenCount, 36);
  EXPECT_EQ(high.UnseenCount, 34);
}

TEST(ListUnseenCards, NeighboursNeedTwoOfTheirRankGone) {
  // One eight on the pile: the 8H beside the discarded 7H is still live.
  Game game;
  game.DiscardPile[1] = C("7H1");
  game.DiscardPile[2] = C("8C1");
  game.DiscardCount = 2;
  ListUnseenCards(game);
  EXPECT_EQ(game.UnseenCount, 50);
  EXPECT_EQ(game.CardMatrix(8, 4), KnowUnseenOrDead);
  // A second eight makes it dead; a located 6H is no neighbour to mark.
  game.DiscardPile[3] = C("8S1");
  game.DiscardCount = 3;
  SetHand(game, SideOpponent, "6H");
  ListUnseenCards(game);
  EXPECT_EQ(game.UnseenCount, 52 - 3 - 1 - 1);
  EXPECT_EQ(game.CardMatrix(8, 4), 0);
  EXPECT_EQ(game.CardMatrix(6, 4), 0);
}

}  // namespace
}  // namespace gin
