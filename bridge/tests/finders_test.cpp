// Cards, seats, the text helpers, and the card finders and suit-safety tests on a hand-made
// deal with the dummy down.
#include <gtest/gtest.h>

#include "bridge/game/game.h"
#include "bridge/play/cards.h"
#include "bridge/play/finders.h"
#include "bridge/play/table.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::Card;

TEST(CardsAndSeats, CodesAndSeatArithmetic) {
  struct CardCase {
    int card, suit, rank;
  };
  for (const CardCase c : {CardCase{1, 1, 1}, {13, 1, 13}, {14, 2, 1}, {27, 3, 1}, {52, 4, 13}, {0, 0, 0}, {53, 0, 0}}) {
    EXPECT_EQ(GetSuitOfCard(c.card), c.suit) << c.card;
    EXPECT_EQ(GetRankOfCard(c.card), c.rank) << c.card;
  }
  EXPECT_EQ(CardOf(4, 13), 52);
  EXPECT_EQ(CardOf(3, 9), Card("TH"));
  const int next[] = {2, 3, 4, 1}, partner[] = {3, 4, 1, 2}, before[] = {4, 1, 2, 3};
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(GetNextSeat(seat), next[seat - 1]);
    EXPECT_EQ(GetPartnerSeat(seat), partner[seat - 1]);
    EXPECT_EQ(GetRelativeSeat(seat, -1), before[seat - 1]);
    EXPECT_EQ(GetRelativeSeat(seat, 1), next[seat - 1]);
    EXPECT_EQ(GetRelativeSeat(seat, 0), partner[seat - 1]);
  }
  EXPECT_EQ(SideOfSeat(South), 1);
  EXPECT_EQ(SideOfSeat(North), 1);
  EXPECT_EQ(SideOfSeat(East), 2);
  EXPECT_EQ(SideOfSeat(West), 2);
}

TEST(CardsAndSeats, TextForms) {
  const char* names[] = {"", "Clubs ", "Diamonds ", "Hearts ", "Spades ", "No Trump ", ""};
  for (int strain = 0; strain <= 6; ++strain) EXPECT_EQ(GetStrainName(strain), names[strain]);
  EXPECT_EQ(FormatCardShort(Card("TH")), " 10H");
  EXPECT_EQ(FormatCardShort(Card("AS")), " AS");
  EXPECT_EQ(FormatCardShort(Card("2C")), " 2C");
  EXPECT_EQ(FormatCardShort(Card("JD")), " JD");
  EXPECT_EQ(FormatCardShort(Card("KS")), " KS");
  EXPECT_EQ(FormatCardShort(0), "");
}

// South declares 4 spades, North is the dummy, East has the opening lead.
//   North  K7 AKQ2 543 AKQ3
//   West   JT98 T987 AQ T65        East  643 654 J9876 42
//   South  AQ52 J3 KT2 J987
class DummyDown : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::DealFrom(g, "S:AQ52.J3.KT2.J987 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.42");
    g.Declarer = South;
    g.Dummy = North;
    g.HandInfo(South).DeclaringSide = -1;
    g.HandInfo(North).DeclaringSide = -1;
    g.HighBid = 44;
    g.ContractTrumpSuit = 4;
    ShowDummy(g);
  }
  Game g;
};

TEST_F(DummyDown, NthCardInSuitCountsFromBothEnds) {
  struct Case {
    int seat, suit, n;
    const char* card;
  };
  const Case cases[] = {
      {South, 4, 1, "AS"},  {South, 4, 2, "QS"}, {South, 4, 4, "2S"},  {South, 4, 5, "2S"},
      {South, 4, 12, "5S"}, {South, 4, 13, "2S"}, {South, 3, 3, "3H"},  // fewer than n: the lowest
      {East, 1, 12, "4C"},  {East, 1, 13, "2C"},  {West, 2, 12, "AD"},  {West, 2, 0, "QD"},
  };
  for (const Case& c : cases) EXPECT_EQ(NthCardInSuit(g, c.seat, c.suit, c.n), Card(c.card)) << c.seat << c.n;
  // A singleton is every card of its suit; a void has none.
  Game single;
  testing::DealFrom(single, "S:2.AKQJT9876543.-.- * * *");
  EXPECT_EQ(NthCardInSuit(single, South, 4, 12), Card("2S"));
  EXPECT_EQ(NthCardInSuit(single, South, 4, 1), Card("2S"));
  EXPECT_EQ(NthCardInSuit(single, South, 2, 1), 0);
  EXPECT_EQ(NthCardInSuit(single, South, 2, 13), 0);
}

TEST_F(DummyDown, TopCardIsTheHighestWhateverTheArrangement) {
  for (int code : {2159, 2158, 1260, 2370, 1450, 0}) {
    g.ArrangementCode = code;
    SortHands(g);
    for (int seat = 1; seat <= 4; ++seat) {
      g.SeatToAct = seat;
      for (int suit = 1; suit <= 4; ++suit) {
        int high = 0, low = 0;
        for (int rank = 1; rank <= 13; ++rank)
          if (g.CardOwner(CardOf(suit, rank)) == seat) {
            high = CardOf(suit, rank);
            if (low == 0) low = high;
          }
        EXPECT_EQ(TopCard(g, suit), high) << code;
        EXPECT_EQ(BottomCard(g, suit), low) << code;
      }
    }
  }
}

TEST_F(DummyDown, CardsStillOutForDeclarerAndDefender) {
  g.SeatToAct = South;
  EXPECT_EQ(HighestOutRank(g, 3), 9);  // the dummy's A K Q are not out against the declarer
  EXPECT_EQ(SecondHighestOutRank(g, 3), 8);
  EXPECT_EQ(OutCardsBetween(g, 3, 13, 8), 1);
  EXPECT_EQ(OutCardsBetween(g, 3, 8, 13), 1);
  g.SeatToAct = West;
  EXPECT_EQ(HighestOutRank(g, 3), 13);  // for a defender the dummy's cards are out
  EXPECT_EQ(OutCardsBetween(g, 3, 13, 8), 3);
  g.SeatToAct = East;
  EXPECT_TRUE(LowCardOutBelow(g, 1));  // East's 4 2 of clubs, the dummy's 3 still out
  g.SeatToAct = South;
  EXPECT_FALSE(LowCardOutBelow(g, 1));
}

TEST_F(DummyDown, TheDeclaringSidesCards) {
  g.SeatToAct = South;
  EXPECT_TRUE(PartnerHoldsCard(g, 3, 13));
  EXPECT_FALSE(HoldsCard(g, 3, 13));
  EXPECT_EQ(SideNthHighestRank(g, 4, 1), 13);
  EXPECT_EQ(SideNthHighestRank(g, 4, 2), 12);
  EXPECT_EQ(SideNthHighestRank(g, 4, 4), 6);
  EXPECT_EQ(SideNthHighestRank(g, 4, 7), 0);
  EXPECT_EQ(SideNthHighestHolder(g, 4, 1), South);
  EXPECT_EQ(SideNthHighestHolder(g, 4, 2), North);
  EXPECT_EQ(SideCardsAbove(g, 4, 11), 2);
  EXPECT_EQ(CardsOutAbove(g, 4, 8), 2);  // West's J and T
  EXPECT_EQ(CardsOutAbove(g, 4, 10), 0);
  EXPECT_EQ(CardsOutInSuit(g, 4), 7);
  EXPECT_EQ(StrongerSideSuit(g, 3, 1), 1);
  EXPECT_EQ(StrongerSideSuit(g, 1, 1), 1);
  EXPECT_EQ(RoundsToDrawSuit(g, 4), 4);
  g.SuitInfo(East, 4).ShownOut = -1;
  EXPECT_EQ(RoundsToDrawSuit(g, 4), 7);
  EXPECT_EQ(PartnerTopRank(g, 1), 13);
  EXPECT_EQ(PartnerSecondTopRank(g, 1), 12);
  g.SeatToAct = North;
  EXPECT_TRUE(PartnerHoldsCard(g, 4, 13));  // the dummy's other hand is the declarer's
  g.SeatToAct = West;
  EXPECT_EQ(SideNthHighestRank(g, 4, 1), 0);  // not declaring
  EXPECT_EQ(SideCardsAbove(g, 4, 1), 0);
  EXPECT_EQ(CardsOutAbove(g, 4, 1), 0);
  EXPECT_EQ(RoundsToDrawSuit(g, 4), 0);
}

TEST_F(DummyDown, CardsAroundARank) {
  g.SeatToAct = South;
  EXPECT_EQ(HighestCardBelow(g, 4, 11), Card("5S"));
  EXPECT_EQ(HighestCardBelow(g, 4, 1), Card("2S"));  // nothing below the deuce: the lowest
  EXPECT_EQ(HighestCardBelow(g, 3, 10), Card("3H"));
  EXPECT_EQ(LowestCardAbove(g, 4, 4), Card("QS"));
  EXPECT_EQ(LowestCardAbove(g, 4, 13), Card("2S"));  // none above: the lowest
  g.WinningCard = Card("TS");
  EXPECT_EQ(LowestCardBeatingWinner(g, 4), Card("QS"));
  g.WinningCard = Card("AH");
  EXPECT_EQ(LowestCardBeatingWinner(g, 3), Card("3H"));  // nothing beats an ace
  g.LedSuit = 3;
  g.WinningCard = Card("TH");
  EXPECT_EQ(FollowHighOrLow(g, 3), Card("JH"));
  g.WinningCard = Card("AH");
  EXPECT_EQ(FollowHighOrLow(g, 3), Card("3H"));
}

TEST_F(DummyDown, TricksAndLosers) {
  g.Tricks(1) = 2;
  g.Tricks(2) = 1;
  g.SeatToAct = West;
  EXPECT_EQ(SideTricks(g, 1), 1);
  EXPECT_EQ(SideTricks(g, 2), 2);
  EXPECT_EQ(LosersToSpare(g), 2);  // 7 - 4 - the defenders' one trick
  // East-West declaring 3 hearts: the defenders are now North-South.
  g.Declarer = East;
  g.HighBid = 33;
  g.Tricks(1) = 2;
  g.Tricks(2) = 5;
  EXPECT_EQ(LosersToSpare(g), 2);
}

TEST_F(DummyDown, CashingAndRuffing) {
  g.SeatToAct = North;
  EXPECT_TRUE(CanCashSuit(g, North, 1, 0, 0));
  EXPECT_FALSE(CanCashSuit(g, North, 1, -1, 0));  // the partner still holds clubs
  g.SuitInfo(East, 1).ShownOut = -1;  // the seat before North is out of clubs but not of trumps
  EXPECT_FALSE(CanCashSuit(g, North, 1, 0, 0));
  EXPECT_TRUE(OpponentMayRuff(g, North, 1));
  g.SuitInfo(East, 4).ShownOut = -1;
  EXPECT_TRUE(CanCashSuit(g, North, 1, 0, 0));
  EXPECT_FALSE(OpponentMayRuff(g, North, 1));
  g.SuitInfo(West, 1).ShownOut = -1;  // now the seat after
  EXPECT_FALSE(CanCashSuit(g, North, 1, 0, 0));
  EXPECT_TRUE(CanCashSuit(g, North, 1, 0, -1));  // unless the partner may ruff and holds trumps
  EXPECT_TRUE(OpponentMayRuff(g, North, 1));      // the partner still holds clubs
  g.ContractTrumpSuit = NoTrump;
  EXPECT_TRUE(CanCashSuit(g, North, 1, 0, 0));
  EXPECT_FALSE(OpponentMayRuff(g, North, 1));
}

TEST_F(DummyDown, EquivalentCardsAcrossTheTwoHands) {
  g.SeatToAct = South;
  EXPECT_TRUE(PartnerHoldsEquivalent(g, Card("QS")));   // the dummy's K touches it
  EXPECT_FALSE(PartnerHoldsEquivalent(g, Card("5S")));  // East's 6 and 4 lie between
  EXPECT_TRUE(PartnerHoldsEquivalent(g, Card("JH")));   // Q, K, A are all the dummy's
  // East's 6 has just been played to this trick: seen, but it stands between 5 and 7.
  for (int seat = 1; seat <= 4; ++seat) g.Seen(seat, 4, 5) = true;
  EXPECT_TRUE(PartnerHoldsEquivalent(g, Card("5S")));
  g.CurrentTrickCards(East) = Card("6S");
  EXPECT_FALSE(PartnerHoldsEquivalent(g, Card("5S")));
  g.SeatToAct = West;
  EXPECT_FALSE(PartnerHoldsEquivalent(g, Card("TS")));  // defenders have no other hand
}

TEST_F(DummyDown, QuickTricksOfThePartnership) {
  g.SeatToAct = South;
  g.ContractTrumpSuit = NoTrump;
  EXPECT_EQ(SideQuickTricks(g, South, 0), 6);  // spades 1, hearts 2, clubs 3
  g.ContractTrumpSuit = 4;
  // Hearts 2, clubs capped at the 5 clubs out (2.5); counting the trump entry adds the
  // dummy's K of trumps over the J out to the cash of the last suit looked at (hearts).
  EXPECT_EQ(SideQuickTricks(g, South, 0), 4);
  EXPECT_EQ(SideQuickTricks(g, South, -1), 7);
}

TEST_F(DummyDown, SeatsAndSuitsOutsideTheirRangeFindNothing) {
  g.SeatToAct = South;
  for (int suit : {0, 5}) {
    EXPECT_EQ(CountSuit(g, South, suit), 0);
    EXPECT_EQ(CountSeenInSuit(g, South, suit), 0);
    EXPECT_EQ(NthCardInSuit(g, South, suit, 1), 0);
    EXPECT_EQ(TopCard(g, suit), 0);
    EXPECT_EQ(HighestOutRank(g, suit), 0);
    EXPECT_EQ(OutCardsBetween(g, suit, 1, 13), 0);
    EXPECT_EQ(CardsOutInSuit(g, suit), 0);
    EXPECT_EQ(SideNthHighestRank(g, suit, 1), 0);
    EXPECT_EQ(RoundsToDrawSuit(g, suit), 0);
    EXPECT_FALSE(HoldsCard(g, suit, 3));
    EXPECT_FALSE(CanCashSuit(g, South, suit, 0, 0));
    EXPECT_FALSE(OpponentMayRuff(g, South, suit));
  }
  EXPECT_EQ(CountSuit(g, 0, 1), 0);
  EXPECT_EQ(TopRank(g, 0, 1), 0);
  g.ContractTrumpSuit = 0;  // before the contract is known: no trump suit to look at
  EXPECT_TRUE(CanCashSuit(g, South, 1, 0, 0));
  EXPECT_FALSE(OpponentMayRuff(g, South, 1));
  EXPECT_EQ(SideQuickTricks(g, South, -1), 6);
}

}  // namespace
}  // namespace bridge
