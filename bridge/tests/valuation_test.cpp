// Hand valuation, what a partner's bids have shown, fits and the suit choices.
#include <gtest/gtest.h>

#include "bridge/bidding/valuation.h"
#include "bridge/game/game.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

struct ValuationCase {
  const char* south;  // spades.hearts.diamonds.clubs
  int aggressiveness;
  int points, hcp, dummy, quickTricks, biddableSuits, best, second, third;
  int timesS, timesH, timesD, timesC;   // BiddableTimes
  int weightS, weightH, weightD, weightC;  // HonourWeight
};

TEST(Valuation, HandsValuedAsDealt) {
  const ValuationCase cases[] = {
      // singleton king: shortness 1, dummy shortness 2; a 4-card suit with a jack is not biddable
      {"K.AQ2.J987.65432", 2, 12, 10, 12, 4, 1, 1, 0, 0, 0, 0, 0, 1, 2, 4, 2, 0},
      // ace-king doubleton keeps its point (quick tricks 4); queen-jack doubleton loses it
      {"AK.QJ.T98765.432", 2, 14, 10, 12, 4, 1, 2, 0, 0, 0, 0, 2, 0, 4, 4, 0, 0},
      // nothing at all with a Timid bias: never below 0, and 4-3-3-3 is square
      {"T98.765.T98.5432", 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      // queen-jack-x-x is not biddable; 4-3-3-3 square
      {"QJ32.K54.876.A32", 2, 10, 10, 10, 3, 5, 0, 0, 0, 0, 0, 0, 0, 4, 2, 0, 2},
      // a 5-card suit with only a jack is biddable once, and 5-3-3-2 with it is still square
      {"J5432.A32.K32.32", 2, 10, 8, 9, 3, 5, 4, 0, 0, 1, 0, 0, 0, 2, 2, 2, 0},
      // a good 5-card suit (biddable twice) is not square; a lone queen in 3 weighs 1
      {"AQ432.K32.Q32.32", 2, 13, 11, 12, 4, 1, 4, 0, 0, 2, 0, 0, 0, 4, 2, 1, 0},
      // 7 cards are biddable three times
      {"AKQ5432.32.32.32", 2, 17, 9, 12, 4, 1, 4, 0, 0, 3, 0, 0, 0, 6, 0, 0, 0},
      // two biddable 4-card suits: not square, the higher-ranking first
      {"AK32.AQ32.432.32", 2, 14, 13, 14, 7, 2, 4, 3, 0, 1, 1, 0, 0, 4, 4, 0, 0},
      // the best suit with more times and more points is also the second choice
      {"AKQ32.AJ32.32.32", 2, 17, 14, 16, 6, 2, 4, 4, 3, 2, 1, 0, 0, 6, 4, 0, 0},
      // a singleton queen: shortness 1, dummy 2, weight 1
      {"Q.A32.5432.65432", 2, 8, 6, 8, 2, 1, 1, 0, 0, 0, 0, 0, 1, 1, 2, 0, 0},
      // king-x doubleton keeps its shortness point
      {"K2.A32.5432.6543", 2, 8, 7, 8, 3, 5, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0},
      // a Reckless bias adds two
      {"K2.A32.5432.6543", 4, 10, 7, 8, 3, 5, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0},
  };
  for (const ValuationCase& c : cases) {
    SCOPED_TRACE(c.south);
    Game g;
    g.Aggressiveness(South) = c.aggressiveness;
    testing::DealFrom(g, (std::string("S:") + c.south + " * * *").c_str());
    const HandRecord& h = g.HandInfo(South);
    EXPECT_EQ(h.Points, c.points);
    EXPECT_EQ(h.HighCardPoints, c.hcp);
    EXPECT_EQ(h.DummyPoints, c.dummy);
    EXPECT_EQ(h.QuickTricks, c.quickTricks);
    EXPECT_EQ(h.BiddableSuits, c.biddableSuits);
    EXPECT_EQ(h.BestSuit, c.best);
    EXPECT_EQ(h.SecondSuit, c.second);
    EXPECT_EQ(h.ThirdSuit, c.third);
    const int times[] = {c.timesC, c.timesD, c.timesH, c.timesS};
    const int weights[] = {c.weightC, c.weightD, c.weightH, c.weightS};
    for (int suit = 1; suit <= 4; ++suit) {
      EXPECT_EQ(g.SuitInfo(South, suit).BiddableTimes, times[suit - 1]) << "suit " << suit;
      EXPECT_EQ(g.SuitInfo(South, suit).DealtBiddableTimes, times[suit - 1]) << "suit " << suit;
      EXPECT_EQ(g.SuitInfo(South, suit).HonourWeight, weights[suit - 1]) << "suit " << suit;
    }
  }
}

TEST(Valuation, EveryHandOfADealIsValued) {
  Game g;
  testing::DealFrom(g, "S:AQ52.J3.KT2.J987 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.42");
  int hcp = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    hcp += g.HandInfo(seat).HighCardPoints;
    int length = 0;
    for (int suit = 1; suit <= 4; ++suit) length += g.SuitInfo(seat, suit).Length;
    EXPECT_EQ(length, 13);
  }
  EXPECT_EQ(hcp, 40);
  EXPECT_EQ(g.HandInfo(North).Aces + g.HandInfo(South).Aces + g.HandInfo(East).Aces + g.HandInfo(West).Aces, 4);
  EXPECT_EQ(g.HandInfo(North).Kings, 3);
  EXPECT_EQ(g.HandInfo(North).QuickTricks, 9);  // A-K-Q twice (4 each) and a king-seven (1)
}

// North is the partner whose bids South reads.
class PartnerShows : public ::testing::Test {
 protected:
  void Open(const char* south, const char* opening) {
    g = Game{};
    testing::DealFrom(g, (std::string("S:") + south + " * * *").c_str(), North);
    g.Opener = North;
    testing::MakeCalls(g, {opening});
    g.SeatToAct = South;
  }
  int Shown(int suit) const { return g.SuitInfo(North, suit).ShownLength; }
  Game g;
};

TEST_F(PartnerShows, LengthsFromTheOpening) {
  Open("K32.Q32.Q32.K432", "1N");
  EvaluateSeatHand(g, South);
  for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(Shown(suit), 2) << suit;
  EXPECT_EQ(g.PartnerBidCount(NoTrump), 1);
  Open("K32.Q32.Q32.K432", "3H");
  EvaluateSeatHand(g, South);
  EXPECT_EQ(Shown(3), 7);  // a 3-level preempt
  EXPECT_EQ(Shown(4), 0);
  EXPECT_EQ(g.PartnerBidCount(3), 1);
  Open("K32.Q32.Q32.K432", "1S");
  EvaluateSeatHand(g, South);
  EXPECT_EQ(Shown(4), 4);
  Open("AK2.Q32.Q32.K432", "1S");
  EvaluateSeatHand(g, South);
  EXPECT_EQ(Shown(4), 5);  // we hold the ace and king of it
  Open("AQJ.Q32.Q32.K432", "1S");
  EvaluateSeatHand(g, South);
  EXPECT_EQ(Shown(4), 5);  // or the ace, queen and jack
}

TEST_F(PartnerShows, ArtificialBidsShowNoLength) {
  struct Case {
    int dealer, opener, responder, overcaller;
    std::initializer_list<const char*> calls;
    int reader, suit, natural, shown;  // the partner of reader bid the suit
  };
  const Case cases[] = {
      // 1C 1H 1S: the opener has called again and bid clubs once, a short club
      {South, South, North, 0, {"1C", "P", "1H", "P", "1S", "P"}, North, 1, 0, 0},
      // 1N 2C: Stayman while the opener has not called since ...
      {North, North, South, 0, {"1N", "P", "2C", "P"}, North, 1, 0, 0},
      // ... and natural again once it has
      {North, North, South, 0, {"1N", "P", "2C", "P", "2D", "P"}, North, 1, 1, 4},
      // 2C 2D: the negative reply
      {North, North, South, 0, {"2C", "P", "2D", "P"}, North, 2, 0, 0},
      // 1H then 2H by the overcaller: the cue bid
      {South, South, 0, West, {"1H", "P", "P", "2H"}, East, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls.size());
    g = Game{};
    testing::DealFrom(g, "S:AK32.AQ32.AK2.K2 QJT9.KJT.987.654 876.987.QJT6.T98 54.654.543.AQJ73", c.dealer);
    g.Opener = c.opener;
    g.Responder = c.responder;
    g.Overcaller = c.overcaller;
    testing::MakeCalls(g, c.calls);
    EvaluateSeatHand(g, c.reader);
    const int bidder = GetPartnerSeat(c.reader);
    EXPECT_EQ(g.SuitInfo(bidder, c.suit).NaturalTimesBid, c.natural);
    EXPECT_EQ(g.PartnerBidCount(c.suit), c.natural);
    EXPECT_EQ(g.SuitInfo(bidder, c.suit).ShownLength, c.shown);
  }
}

TEST_F(PartnerShows, FitsAndStoppers) {
  Open("K432.QJ3.K32.A32", "1S");
  FindFit(g, South);
  EXPECT_EQ(g.SuitInfo(South, 4).CombinedLength, 8);
  EXPECT_EQ(g.HandInfo(South).BestFit, 4);
  EXPECT_EQ(g.HandInfo(South).NoTrumpOk, 1);
  Open("K43.QJ32.K32.A32", "1S");
  FindFit(g, South);
  EXPECT_EQ(g.HandInfo(South).BestFit, 0);
  EXPECT_EQ(g.HandInfo(South).SecondFit, 4);  // seven cards
  Open("K43.QJ32.K32.A32", "1N");
  FindFit(g, South);
  EXPECT_EQ(g.HandInfo(South).BestFit, NoTrump);
  Open("K43.QJ32.K32.A32", "1N");
  g.HandInfo(South).NoTrumpOk = -1;  // stays as it is once set
  FindFit(g, South);
  EXPECT_EQ(g.HandInfo(South).NoTrumpOk, -1);
  Open("K432.QJ3.32.AQ32", "1C");
  FindFit(g, South);
  EXPECT_EQ(g.HandInfo(South).NoTrumpOk, 0);  // diamonds 3-2 is not stopped
  EXPECT_EQ(g.HandInfo(South).BestFit, 1);
}

TEST_F(PartnerShows, SupportAndPointsForAStrain) {
  Open("Q5432.K32.2.A432", "1S");  // fit 9 with 5 held: +1; queen-x-x-x-x (2 points): +1
  EvaluateSeatHand(g, South);
  EXPECT_EQ(SupportAdjustment(g, South, 4), 2);
  EXPECT_EQ(SupportAdjustment(g, South, 2), -3);  // a singleton takes back its dummy points
  EXPECT_EQ(SupportAdjustment(g, South, 5), 0);
  g.SuitInfo(North, 4).ShownLength = 6;  // eleven together: 2 more for each card from the tenth
  EXPECT_EQ(SupportAdjustment(g, South, 4), 6);
  Open("32.K32.Q2.AK5432", "1H");  // 3 + 4 = 7 cards, the king: +1
  EvaluateSeatHand(g, South);
  EXPECT_EQ(SupportAdjustment(g, South, 3), 1);
  EXPECT_EQ(SupportAdjustment(g, South, 4), -1);  // a doubleton takes back its dummy point
  const HandRecord& h = g.HandInfo(South);
  EXPECT_EQ(PointsForStrain(g, South, 3), h.DummyPoints + 1);  // the partner named hearts first
  EXPECT_EQ(PointsForStrain(g, South, NoTrump), h.HighCardPoints);
  g.Bids(South, 1) = 12;  // South names clubs in the same round: its own points
  EXPECT_EQ(PointsForStrain(g, South, 1), h.Points);
}

TEST(SuitChoice, ByModeAndFromTheShortestSuit) {
  Game g;
  testing::DealFrom(g, "S:AKJ2.KQ32.2.AJ32 * * *");
  g.SeatToAct = South;
  EXPECT_EQ(ChooseSuitToBid(g, South, 2), 4);
  EXPECT_EQ(ChooseSuitToBid(g, South, 1), 4);
  EXPECT_EQ(ChooseSuitToBid(g, South, 0), 1);
  EXPECT_EQ(ChooseSuitFromShortest(g, South, 1), 1);  // down from diamonds: clubs
  EXPECT_EQ(ChooseSuitFromShortest(g, South, 0), 3);  // up from diamonds: hearts
  g.SuitInfo(South, 1).TimesBid = 1;                   // clubs bid once already (biddable once)
  EXPECT_EQ(ChooseSuitFromShortest(g, South, 1), 4);   // then from spades down
  EXPECT_EQ(ChooseSuitToBid(g, South, 0), 3);
  g.SuitInfo(East, 3).TimesBid = 1;  // an opponent's suit is no candidate
  EXPECT_EQ(ChooseSuitFromShortest(g, South, 0), 4);
  // Shortest clubs: mode 1 starts at spades, mode 0 at clubs itself.
  testing::DealFrom(g, "S:AKJ2.KQ32.AQJ2.2 * * *");
  EXPECT_EQ(ChooseSuitFromShortest(g, South, 1), 4);
  EXPECT_EQ(ChooseSuitFromShortest(g, South, 0), 2);
  // Mode 2: the longest, and a suit the opponents bid once when holding seven.
  testing::DealFrom(g, "S:A2.KQJ5432.A2.32 * * *");
  g.SuitInfo(West, 3).TimesBid = 1;
  EXPECT_EQ(ChooseSuitToBid(g, South, 2), 3);
  EXPECT_EQ(ChooseSuitToBid(g, South, 1), 0);
}

}  // namespace
}  // namespace bridge
