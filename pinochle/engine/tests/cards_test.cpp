// Cards, deck and deal: the decoders and tables, the shuffle with its packing, the deal in
// packets, the two sorts with their group rebuild, the hand helpers, the strip geometry and the
// position text that fixtures are written in.
#include <gtest/gtest.h>

#include <set>

#include "pinochle/engine/card_text.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/table_ops.h"

namespace pinochle {
namespace {

// Works from literal codes rather than from CardCode, so that an error shared by the encoder and
// the decoders cannot hide. The last two checks then run the encoder against the same numbers.
TEST(Cards, DecodersNamesAndTables) {
  struct Case {
    // A code is ten times a card number from 1 to 64, and the number is 16 * (suit - 1) +
    // position. 450 is card 45, so suit 3 and position 13; two positions share a rank, which makes
    // (13 + 1) / 2 = 7, the Ten. The units digit is free for a mark, which is why 642 must decode
    // just like 640.
    int code, suit, position, rank;
    const char* name;
    int points, byRound;
  };
  const Case cases[] = {
      {10, 1, 1, 1, "Seven of Clubs", 0, 0},     {40, 1, 4, 2, "Eight of Clubs", 0, 0},
      {170, 2, 1, 1, "Seven of Diamonds", 0, 0}, {220, 2, 6, 3, "Nine of Diamonds", 0, 0},
      {230, 2, 7, 4, "Jack of Diamonds", 2, 0},  {410, 3, 9, 5, "Queen of Spades", 3, 5},
      {440, 3, 12, 6, "King of Spades", 4, 5},   {450, 3, 13, 7, "Ten of Spades", 10, 10},
      {640, 4, 16, 8, "Ace of Hearts", 11, 10},  {642, 4, 16, 8, "Ace of Hearts", 11, 10},
  };
  Game game;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(GetCardSuit(c.code), c.suit);
    EXPECT_EQ(GetCardRankIndex(c.code), c.position);
    EXPECT_EQ(GetCardRank(c.code), c.rank);
    EXPECT_EQ(GetCardName(c.code), c.name);
    // The two preferences use different point tables, so each card is scored under both: a Jack
    // falls from 2 to 0, a Queen rises from 3 to 5 and an Ace falls from 11 to 10.
    game.PrefScoreByRound = false;
    EXPECT_EQ(GetCardTrickPoints(game, c.code), c.points);
    game.PrefScoreByRound = true;
    EXPECT_EQ(GetCardTrickPoints(game, c.code), c.byRound);
  }
  EXPECT_EQ(GetSuitName(3), "Spades");
  // The two copies are distinct for slot searches, equal by rank and suit.
  EXPECT_FALSE(SameCard(630, 640));
  EXPECT_TRUE(SameRankAndSuit(630, 640));
  EXPECT_EQ(CardCode(RankAce, Hearts, 2), 640);
  EXPECT_EQ(CardCode(RankQueen, Spades, 1), 410);
}

TEST(Cards, ImageCellsFollowTheSheet) {
  Game game;
  int x = 0, y = 0;
  GetCardImageCell(game, CardCode(RankAce, Clubs, 1), x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Cells are 72 by 96 pixels and the result is zero-based, so column 10 starts at 9 * 72. Sheet
  // rows do not follow the suit numbers: Spades are suit 3 but lie in row 4, while Hearts are suit
  // 4 and lie in row 3.
  GetCardImageCell(game, CardCode(RankTen, Spades, 1), x, y);  // column 10, row 4
  EXPECT_EQ(x, 9 * 72);
  EXPECT_EQ(y, 3 * 96);
  GetCardImageCell(game, CardCode(RankKing, Hearts, 2), x, y);  // column 13, row 3
  EXPECT_EQ(x, 12 * 72);
  EXPECT_EQ(y, 2 * 96);
}

TEST(Cards, SortKeysPutTheTenBetweenKingAndAce) {
  // By rank: the four suits of one rank together, Tens after Kings.
  EXPECT_LT(CardSortKey(CardCode(RankKing, Hearts, 2), false), CardSortKey(CardCode(RankTen, Clubs, 1), false));
  EXPECT_LT(CardSortKey(CardCode(RankTen, Hearts, 2), false), CardSortKey(CardCode(RankAce, Clubs, 1), false));
  // The two copies of a card need different keys as well, in copy order; with equal keys their
  // order after a sort would be left to the sorting algorithm.
  EXPECT_LT(CardSortKey(CardCode(RankNine, Clubs, 1), false), CardSortKey(CardCode(RankNine, Clubs, 2), false));
  // By suit: every club first.
  EXPECT_LT(CardSortKey(CardCode(RankAce, Clubs, 2), true), CardSortKey(CardCode(RankSeven, Diamonds, 1), true));
  // All 64 cards must give 64 different keys, so a sort by rank has exactly one possible result.
  std::set<int> keys;
  for (int n = 1; n <= 64; ++n) keys.insert(CardSortKey(10 * n, false));
  EXPECT_EQ(keys.size(), 64u);
}

TEST(Cards, ShuffleFillsAndPacksTheDeck) {
  for (bool big : {false, true}) {
    Game game;
    platform::FixedClock clock;
    game.clock = &clock;
    game.rng.Seed(7);
    game.PrefStock64 = big;
    ShuffleStock(game, false);
    ASSERT_EQ(game.DeckCount, big ? 64 : 48);
    std::set<int> codes;
    // Deck is filled from index 1 to DeckCount. The set drops repeats, so reaching DeckCount
    // entries shows that no card was dealt into the deck twice.
    for (int i = 1; i <= game.DeckCount; ++i) {
      codes.insert(game.Deck[i]);
      if (!big) {
        // The 48-card deck is the 64-card one without its Sevens and Eights, 16 cards in all, and
        // the remaining cards must be packed without holes.
        EXPECT_GT(GetCardRank(game.Deck[i]), RankEight);
      }
    }
    EXPECT_EQ(static_cast<int>(codes.size()), game.DeckCount);
  }
}

TEST(Cards, SeededDealsArePinned) {
  // A change here invalidates stored seeds and the self-play signature.
  Game game;
  platform::FixedClock clock;
  game.clock = &clock;
  game.rng.Seed(1);
  ShuffleStock(game, false);
  EXPECT_EQ(CardsText({game.Deck[1], game.Deck[2], game.Deck[3], game.Deck[48]}), "JCb QDb ACb AHa");
  game.rng.Seed(2);
  // The same Game goes from 48 to 64 cards here. The expected Sevens and Eights were not in the
  // smaller deck, so the shuffle has to refill the deck and not just reorder what it holds.
  game.PrefStock64 = true;
  ShuffleStock(game, false);
  EXPECT_EQ(CardsText({game.Deck[1], game.Deck[2], game.Deck[3], game.Deck[64]}), "7Ca 7Ha QSa 8Db");
}

TEST(Cards, DealSizes) {
  struct Case {
    bool big, sixteen, quick;
    int packet, stockLeft;
  };
  // Both hands come off the deck: 48 - 2 * 12 leaves 24 and 64 - 2 * 16 leaves 32. The turned-up
  // trump is the last deck card and is still counted in the stock.
  const Case cases[] = {{false, false, false, 3, 24}, {true, false, false, 3, 40}, {false, true, false, 4, 16},
                        {true, true, false, 4, 32},   {false, true, true, 4, 16},  {true, false, true, 3, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.big) + std::to_string(c.sixteen) + std::to_string(c.quick));
    Game game;
    RecordingTableOps ops;
    platform::FixedClock clock;
    game.ops = &ops;
    game.clock = &clock;
    game.PrefStock64 = c.big;
    game.PrefDeal16 = c.sixteen;
    game.PrefQuickDeal = c.quick;
    game.RoundStarter = SideOpponent;
    ShuffleStock(game, false);
    game.StockNext = 1;
    DealHands(game);
    const int n = c.sixteen ? 16 : 12;
    EXPECT_EQ(game.PlayerCardCount, n);
    EXPECT_EQ(game.OpponentCardCount, n);
    EXPECT_EQ(CountStockRemaining(game), c.stockLeft);
    EXPECT_EQ(game.TrumpCard, game.Deck[game.DeckCount]);
    EXPECT_EQ(game.TrumpSuit, GetCardSuit(game.TrumpCard));
    const auto packets = ops.CallsStartingWith("DealPacket");
    if (c.quick) {
      EXPECT_TRUE(packets.empty());
      // The quick deal ignores who starts: the opponent is the starter in every case here, yet the
      // player still gets the first card. It also asks the table for no packets.
      EXPECT_EQ(game.PlayerHand[1], game.Deck[1]);  // the player's packet first
    } else {
      // Each side is dealt four packets whatever the hand size, 4 * 3 = 12 or 4 * 4 = 16, so there
      // are always eight calls, alternating between the sides.
      ASSERT_EQ(packets.size(), 8u);
      // The opponent starts round 1, so its packet comes first.
      EXPECT_EQ(packets[0], "DealPacket(5,1," + std::to_string(c.packet) + ")");
      EXPECT_EQ(packets[1], "DealPacket(10,1," + std::to_string(c.packet) + ")");
      EXPECT_EQ(game.OpponentHand[1], game.Deck[1]);
    }
    game.TrickState = StockPhase;
    // CheckInvariants returns an empty text when the position is consistent and a description of
    // the trouble otherwise, so comparing with "" prints the reason on failure.
    EXPECT_EQ(CheckInvariants(game), "");
  }
}

// The starter of round 1 is dealt first in odd rounds and the other side in even ones, whichever
// side RoundStarter names.
TEST(Cards, FirstDealtSideAlternates) {
  Game game;
  game.RoundStarter = SidePlayer;
  EXPECT_EQ(FirstDealtSide(game, 1), SidePlayer);
  EXPECT_EQ(FirstDealtSide(game, 2), SideOpponent);
  game.RoundStarter = SideOpponent;
  EXPECT_EQ(FirstDealtSide(game, 3), SideOpponent);
  EXPECT_EQ(FirstDealtSide(game, 4), SidePlayer);
}

Game WithHand(const char* player) {
  Game game;
  game.DeckCount = 48;
  // Leaves cards 25 to 48, so 24 in the stock. The count matters to these tests because sorting
  // dissolves the meld groups once a single stock card is left.
  game.StockNext = 25;
  SetHand(game, SidePlayer, player);
  return game;
}

TEST(Cards, SortPlayerHandRebuildsGroupsBehindTheBlock) {
  // In the position text "--" is an empty slot and the number after a bar is the meld type of the
  // group that follows. The groups start at slots 10 and 14 here; closing the hole in the block
  // moves them to 9 and 13.
  Game game = WithHand("AHa 9Cb -- KSa QCa -- -- -- -- |10: KCa QCb -- -- |5: QSa -- JDa");
  game.PlayerCardSelected[4] = true;  // KSa
  game.SelectedCount = 1;
  SortPlayerHand(game, Mode1);
  // Block sorted by rank; an even card count keeps the gap at four slots; the pinochle group
  // closes its own gap.
  EXPECT_EQ(HandText(game, SidePlayer), "9Cb QCa KSa AHa -- -- -- -- |10: KCa QCb -- -- |5: QSa JDa");
  EXPECT_EQ(game.HandGroupStarts[1], 9);
  EXPECT_EQ(game.HandGroupStarts[2], 13);
  // Selection belongs to the card and not to the slot: KSa moves from slot 4 to slot 3 and its
  // mark has to move with it.
  EXPECT_TRUE(game.PlayerCardSelected[3]);
  EXPECT_EQ(game.SelectedCount, 1);
  // An odd count widens the first gap by one.
  game = WithHand("AHa 9Cb KSa -- -- -- -- |10: KCa QCb");
  SortPlayerHand(game, Mode1);
  // Three cards and five empty slots take up eight slots, as do four cards and four empty ones
  // above, so the group starts at slot 9 both times.
  EXPECT_EQ(HandText(game, SidePlayer), "9Cb KSa AHa -- -- -- -- -- |10: KCa QCb");
}

TEST(Cards, SortKeepsOrderWhenAskedAndDropsGroupsAtTheLastStockCard) {
  Game game = WithHand("AHa -- 9Cb KSa -- -- -- -- |10: KCa QCb");
  game.PrefNoPlayerSort = true;
  SortPlayerHand(game, Mode1);
  // Without sorting the block still closes its holes and the gap is still resized; only the order
  // of the cards is left alone.
  EXPECT_EQ(HandText(game, SidePlayer), "AHa 9Cb KSa -- -- -- -- -- |10: KCa QCb");
  game.PrefNoPlayerSort = false;
  game.StockNext = game.DeckCount;  // one stock card left
  SortPlayerHand(game, Mode1);
  EXPECT_EQ(HandText(game, SidePlayer), "9Cb QCb KCa KSa AHa");
  EXPECT_EQ(game.HandGroupStarts[1], NoGroup);
}

TEST(Cards, CloseSetAsideGroupReturnsMeldsWhenTheBlockIsEmpty) {
  Game game = WithHand("-- -- -- -- -- |10: KCa QCb");
  CloseSetAsideGroup(game);
  EXPECT_EQ(HandText(game, SidePlayer), "KCa QCb");
  EXPECT_EQ(game.HandGroupStarts[1], NoGroup);
}

TEST(Cards, RemoveEmptyGroupsShiftsTheRest) {
  Game game = WithHand("9Cb -- -- -- -- |10: -- -- -- |5: QSa JDa");
  RemoveEmptyHandGroups(game);
  // Slot 9 is where the second group already began, so only the group tables shift down by one
  // entry; its cards stay in their slots.
  EXPECT_EQ(game.HandGroupStarts[1], 9);
  EXPECT_EQ(game.PlayerGroupMeldTypes[1], 5);
  EXPECT_EQ(game.HandGroupStarts[2], NoGroup);
}

TEST(Cards, SwapHandsCarriesMeldUseAndGroups) {
  Game game = WithHand("9Cb -- -- -- -- |10: KCa QCb");
  SetHand(game, SideOpponent, "AHa TSa");
  // Meld use is indexed by card number, the code without its units digit: the first King of Clubs
  // is 110, so entry 11.
  game.PlayerMeldUse[CardCode(RankKing, Clubs, 1) / 10] = FamilyMarriage;
  game.PlayerRoundScore = 20;
  SwapHands(game);
  EXPECT_EQ(HandText(game, SideOpponent), "9Cb -- -- -- -- |10: KCa QCb");
  EXPECT_EQ(HandText(game, SidePlayer), "AHa TSa");
  EXPECT_EQ(game.OpponentMeldUse[CardCode(RankKing, Clubs, 1) / 10], FamilyMarriage);
  EXPECT_EQ(game.PlayerMeldUse[CardCode(RankKing, Clubs, 1) / 10], 0);
  EXPECT_EQ(game.PlayerRoundScore, 20);  // scores stay with the sides
}

TEST(Layout, FitCardSpacingAndTheHandHitTest) {
  Game game;
  int step = 0, gap = 0;
  FitCardSpacing(game, SidePlayer, 12, step, gap);
  EXPECT_EQ(step, 18);
  EXPECT_EQ(gap, 4);
  FitCardSpacing(game, SidePlayer, 40, step, gap);
  // At the normal spacing 40 cards would need (4 + 40) * 18 = 792 pixels, more than the 640
  // available, so the step has to shrink. The gap must then grow in slots to stay at least one
  // card, 71 pixels, wide: even at a step of 17, four slots give only 68.
  EXPECT_LE((gap + 40) * step, 640);
  EXPECT_GE(gap * step, 71);
  game = WithHand("9Cb QCa KSa -- -- -- -- -- |10: KCa QCb");
  LayoutPlayerHand(game, Mode1, true);
  // The strip has ten slots, eight before the group and two in it. Nine of them add one step each
  // and the last card shows its full 71 pixels, which makes 233.
  EXPECT_EQ(game.PlayerHandWidth, 9 * 18 + 71);
  EXPECT_EQ(game.PlayerHandLeft, (640 - game.PlayerHandWidth + 1) / 2);
  HandIndexAt(game, Mode1, 1, HandSlotClickX(game, 2), HandClickY);
  EXPECT_EQ(game.DropSlot, 2);
  // The card in slot 3 starts 36 pixels into the hand and is 71 wide, so it reaches over the empty
  // slots 4 to 6. Slot 7 starts at 108, past its edge at 107, and gives 0, the value for a miss.
  HandIndexAt(game, Mode1, 1, HandSlotClickX(game, 4), HandClickY);  // just right of the block
  EXPECT_EQ(game.DropSlot, 3);
  HandIndexAt(game, Mode1, 1, HandSlotClickX(game, 7), HandClickY);  // the wide gap: a miss
  EXPECT_EQ(game.DropSlot, 0);
  EXPECT_TRUE(HandSlotAt(game, HandSlotClickX(game, 6)));
  EXPECT_FALSE(HandSlotAt(game, HandSlotClickX(game, 9)));
}

TEST(Position, TextReadsBackEqualAndInvariantsCatchADuplicate) {
  Game game;
  platform::FixedClock clock;
  game.clock = &clock;
  game.rng.Seed(3);
  ShuffleStock(game, false);
  game.StockNext = 1;
  DealHands(game);
  // The division strips any units digit before the played mark is added. The card is then removed
  // from the hand, since leaving it there would have it held twice and break the invariants
  // checked below.
  game.TrickCards[1] = game.PlayerHand[1] / 10 * 10 + MarkPlayerPlayed;
  game.TrickCardCount = 1;
  RemovePlayerCard(game, 1);
  // Meld use is a set of flags, so a card used in two families must keep both through the text.
  game.PlayerMeldUse[5] = FamilyAround | FamilyMarriage;
  game.RoundLog.push_back({SideOpponent, "Royal Marriage", 40, 0, 0});
  game.RoundLog.push_back({SidePlayer, "Trick", 21, 640, 632});
  const std::string text = PositionText(game);
  Game copy;
  ASSERT_TRUE(ReadPosition(copy, text));
  EXPECT_EQ(PositionText(copy), text);
  EXPECT_EQ(copy.RoundLog, game.RoundLog);
  EXPECT_EQ(CheckInvariants(copy), "");
  // Overwriting one card with its neighbour puts the same code in two slots, which the check must
  // name.
  copy.OpponentHand[2] = copy.OpponentHand[1];
  EXPECT_NE(CheckInvariants(copy).find("held 2 times"), std::string::npos);
  EXPECT_FALSE(ReadPosition(copy, "state: nonsense"));
}

}  // namespace
}  // namespace pinochle
