// The deal of each hand: hand numbers, the game reset, the bounds check and the deal options.
#include <gtest/gtest.h>

#include <set>

#include "bridge/bidding/valuation.h"
#include "bridge/game/game.h"
#include "bridge/game/hand_cycle.h"
#include "bridge/play/cards.h"
#include "bridge/play/deal.h"
#include "bridge/play/deal_text.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

constexpr const char* kSouthOpens = "S:AK32.AQ32.AK2.K2 QJT9.KJT.987.654 876.987.QJT6.T98 54.654.543.AQJ73";
constexpr const char* kNobodyOpens = "S:A432.K32.Q32.J32 K765.A54.K54.Q54 QT98.QT6.A76.K76 J.J987.JT98.AT98";
// North-South hold 25 points between them and an 8-card spade fit; East-West 18.
constexpr const char* kPartScoreFit = "S:AKJ32.K32.Q2.432 T98.QT9.J98.AK98 Q54.AJ54.K54.J65 76.876.AT763.QT7";

TEST(HandNumbers, AreSeededAndInRange) {
  platform::FixedClock clock;
  Game a, b;
  a.clock = &clock;
  b.clock = &clock;
  a.HandNumberSource.Seed(77);
  b.HandNumberSource.Seed(77);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int n = SeedRandom(a);
    EXPECT_EQ(n, a.HandNumber);
    EXPECT_EQ(SeedRandom(b), n);  // the same seed and clock: the same numbers
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 32767);
    seen.insert(n);
  }
  EXPECT_GT(seen.size(), 190u);  // a fixed clock does not repeat them
}

TEST(GameReset, ClearsTheDealsStateAndSetsTheBias) {
  Game g;
  testing::DealFrom(g, kSouthOpens);
  testing::MakeCalls(g, {"1C", "X", "XX", "P"});
  g.SuitInfo(2, 3).Losers = 4;
  g.WhatText = "x";
  g.Aggressiveness(3) = 0;
  g.Declarer = 2;
  g.Tricks(1) = 5;
  ResetGameState(g);
  for (int seat = 1; seat <= 4; ++seat)
    for (int round = 0; round <= 7; ++round) EXPECT_EQ(g.Bids(seat, round), NoCall);
  EXPECT_EQ(g.HighBid, 0);
  EXPECT_EQ(g.HighBidder, 0);
  EXPECT_EQ(g.DoubleState, 0);
  EXPECT_EQ(g.PassCount, 0);
  EXPECT_EQ(g.AuctionRound, 1);
  EXPECT_EQ(g.LastCall, 0);
  EXPECT_EQ(g.WhatText, "");
  EXPECT_EQ(g.Declarer, 0);
  EXPECT_EQ(g.Tricks(1), 0);
  EXPECT_EQ(g.HandInfo(3).Points, -2);
  EXPECT_EQ(g.HandInfo(1).Points, 0);
  EXPECT_EQ(g.HandInfo(1).HighCardPoints, 0);
  EXPECT_EQ(g.SuitInfo(1, 1).TimesBid, 0);
  EXPECT_EQ(g.SuitInfo(2, 3).Losers, 4);  // kept for the card play
  EXPECT_EQ(g.Hands(1, 1), 0);
}

TEST(BoundsCheck, KeepsDealsWorthBiddingAndThrowsOutDullOnes) {
  Game g;
  testing::DealFrom(g, kSouthOpens);
  EXPECT_TRUE(CheckDealBounds(g));
  testing::DealFrom(g, kNobodyOpens);
  EXPECT_FALSE(CheckDealBounds(g));  // nobody could open, and no side has game values
  testing::DealFrom(g, kPartScoreFit);
  EXPECT_EQ(g.HandInfo(South).Points + g.HandInfo(North).Points, 25);
  EXPECT_TRUE(CheckDealBounds(g));  // no side has 26, but a fit with 25 between them
  g.HandInfo(South).Points = 12;    // ... only while one hand has more than 12
  EXPECT_FALSE(CheckDealBounds(g));
  testing::DealFrom(g, kPartScoreFit);
  g.HandInfo(West).Points = 5;  // a weak East-West hand opposite less than 17
  EXPECT_FALSE(CheckDealBounds(g));
  g.HandInfo(West).BestSuit = 2;  // unless it has a long suit
  g.SuitInfo(West, 2).Length = 5;
  EXPECT_TRUE(CheckDealBounds(g));
}

TEST(DealOptions, BestAndWorstHandsTurnTheDealOneSeat) {
  Game g;
  testing::DealFrom(g, kSouthOpens, West);
  const std::string before = FormatPbn(g);
  g.MenuBestHands = true;  // North-South already hold more: nothing changes
  RedealForOptions(g);
  EXPECT_EQ(FormatPbn(g), before);
  g.MenuBestHands = false;
  g.MenuWorstHands = true;
  RedealForOptions(g);
  EXPECT_EQ(g.Dealer, West);
  // West's cards went to South, East's to North.
  EXPECT_EQ(FormatHand(g, South), "QJT9.KJT.987.654");
  EXPECT_EQ(FormatHand(g, North), "54.654.543.AQJ73");
  EXPECT_LT(g.HandInfo(South).Points + g.HandInfo(North).Points,
            g.HandInfo(East).Points + g.HandInfo(West).Points);
  EXPECT_EQ(CheckInvariants(g), "");
  g.MenuWorstHands = false;
  g.MenuBestHands = true;
  RedealForOptions(g);
  EXPECT_GE(g.HandInfo(South).Points + g.HandInfo(North).Points,
            g.HandInfo(East).Points + g.HandInfo(West).Points);
}

class NextDeal : public ::testing::Test {
 protected:
  void SetUp() override {
    g.clock = &clock;
    g.HandNumberSource.Seed(5);
  }
  platform::FixedClock clock;
  Game g;
};

TEST_F(NextDeal, EachDealMovesTheDealerAndPassesTheBoundsCheck) {
  int dealer = 0;
  for (int i = 0; i < 40; ++i) {
    NewDeal(g);
    EXPECT_EQ(g.Dealer, GetNextSeat(dealer));
    dealer = g.Dealer;
    EXPECT_EQ(g.SeatToAct, g.Dealer);
    EXPECT_TRUE(CheckDealBounds(g));
    EXPECT_EQ(CheckInvariants(g), "");
    // Shuffled from the hand number: the same number deals the same cards.
    Game again;
    again.Rng.Seed(static_cast<std::uint64_t>(g.HandNumber));
    again.Dealer = g.Dealer;
    ShuffleAndDeal(again);
    EXPECT_EQ(FormatPbn(again), FormatPbn(g));
  }
}

TEST_F(NextDeal, SameHandDealsTheCardsAgain) {
  NewDeal(g);
  const Game first = g;
  g.CardPlayed.Fill(true);  // as after the hand was played
  g.SameHand = true;
  NewDeal(g);  // one seat on, with the dealer
  EXPECT_EQ(g.Dealer, GetNextSeat(first.Dealer));
  for (int card = 1; card <= 52; ++card) {
    EXPECT_EQ(g.CardOwner(card), GetNextSeat(first.CardOwner(card)));
    EXPECT_FALSE(g.CardPlayed(card));
  }
  EXPECT_EQ(CheckInvariants(g), "");
  EXPECT_EQ(g.HandInfo(GetNextSeat(South)).HighCardPoints, first.HandInfo(South).HighCardPoints);
  const std::string turned = FormatPbn(g);
  g.SameDealer = true;
  NewDeal(g);  // with Same Dealer: exactly the same deal, once
  EXPECT_EQ(FormatPbn(g), turned);
  EXPECT_EQ(g.Dealer, GetNextSeat(first.Dealer));
  EXPECT_FALSE(g.SameHand);
  NewDeal(g);  // then a new deal, the dealer kept by Same Dealer
  EXPECT_NE(FormatPbn(g), turned);
  EXPECT_EQ(g.Dealer, GetNextSeat(first.Dealer));
}

TEST_F(NextDeal, SavedOptionsSetTheDealsVariables) {
  g.MenuSameDealer = true;
  ApplySavedOptions(g);
  EXPECT_TRUE(g.SameDealer);
  EXPECT_FALSE(g.SameHand);
}

}  // namespace
}  // namespace bridge
