// The later calls at routine level: the level caps by known points, the no trump latch, the call
// in a known fit by known points (game, the free bidder's lowest level, the doubled game, the
// Gerber route to slam).
#include <gtest/gtest.h>

#include <vector>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/tactics.h"
#include "bridge/bidding/valuation.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::MakeCalls;

struct Tactics : ::testing::Test {
  Game g;
  // South's hand; North deals and the calls are made through the record up to South's turn.
  void Deal(const char* south, std::initializer_list<const char*> calls, int dealer = North) {
    g = Game();
    g.HumanSeat = 0;
    testing::DealFrom(g, (std::string("S:") + south + " * * *").c_str(), dealer);
    g.Opener = dealer;
    MakeCalls(g, calls);
    ASSERT_EQ(g.SeatToAct, South);
  }
  // North's shown minimum that makes the pair's known points total.
  void KnownPoints(int total) {
    g.HandInfo(North).ShownMin = total - g.HandInfo(South).Points;
    g.HandInfo(North).ShownMax = g.HandInfo(North).ShownMin + 2;
  }
  std::string Made() const { return FormatCall(g.Bids(South, g.AuctionRound)); }
};

TEST_F(Tactics, TheLevelCapsByKnownPoints) {
  // With 21 known points a 2-level bid is too rich.
  Deal("A2.KQ5432.5432.2", {"1S", "P"});
  KnownPoints(21);
  LimitBidLevel(g, South);
  EXPECT_EQ(g.Bids(South, 1), Pass);
  EXPECT_EQ(g.WhyText,
            "partner bid no trump, and that is not ok with us, dont go as high as game, we need to bid our best suit "
            "The 2 level is just to rich for less than 22 points and we have  21. ");
  // With 32, 5 hearts is too rich but 5 diamonds is not.
  Deal("A2.AKQ432.65432.-", {"4C", "5C"});
  KnownPoints(32);
  LimitBidLevel(g, South);
  EXPECT_EQ(g.Bids(South, 1), Pass);
  EXPECT_NE(g.WhyText.find("The 5 level is just to rich for not having an eight card fit and knowing of less than 35 "
                           "points in a major, we have  32 "),
            std::string::npos);
  Deal("A2.65432.AKQ432.-", {"4C", "5C"});
  KnownPoints(32);
  LimitBidLevel(g, South);
  EXPECT_EQ(Made(), "5D");
  EXPECT_EQ(g.WhyText,
            "we have less the 2 of our partners suit, and our longest suit has not been bid by the opponent and we can "
            "bid it at the current level");
}

TEST_F(Tactics, TheOpenersLaterCallsWithoutAFit) {
  struct Case {
    const char* south;
    std::vector<const char*> calls;
    int known;
    const char* call;
    const char* why;
  };
  const Case cases[] = {
      // Every suit stopped opposite 2 no trump with 28 known points: 3 no trump.
      {"AKJ32.K32.KJ2.K2", {"1S", "P", "2N", "P"}, 28, "3N",
       "our partner bid 2 no trump and our point count is more than 27 and no trump is ok with us "},
      // The same over East's 4 clubs: 3 no trump is gone, and the points rules bid on.
      {"AKJ32.K3.K2.KQ32", {"1S", "P", "2N", "4C"}, 28, "4S",
       "We hve not found a fit yet. We know of between 25 and 31 points and we still have a bid left in Spades go no "
       "higher than game "},
      // The partner's two suits, the last one the lower: back to the hearts we hold more of.
      {"AKJ32.Q32.Q32.32", {"1S", "P", "2H", "P", "2S", "P", "3C", "P"}, 20, "3H",
       "We hve not found a fit yet. our partner bid more than one suit and he is winning the contract we have more "
       "of his other suit and that suit is hopefully a major Put partner back in another of his bid suits, because "
       "its better than Clubs "},
      // 35 known points and no suit left wants 4 no trump, but after the partner's jump that
      // would ask for aces: withdrawn, and the level rules bid the hearts at the current level.
      {"Q432.AKQJ2.K32.A", {"1H", "P", "3C", "P", "3H", "P", "4C", "P"}, 35, "4H",
       "We hve not found a fit yet. we know of at least 35 points we think there at least 7 of these in the "
       "partnership the lowest posible bid in no trump is less than 5 the current suit is a minor or we can bid no "
       "trump at less than the 4 level because one of us has jump bid a 4 nt bid would cause our partner to think "
       "we had found a fit and that we are looking for aces (Blackwood) we have less the 2 of our partners suit, and "
       "our longest suit has not been bid by the opponent and we can bid it at the current level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    Deal(c.south, {}, South);
    for (const char* call : c.calls) MakeCalls(g, {call});
    KnownPoints(c.known);
    g.WhyText.clear();
    PlanGameOrSlam(g, South);
    EXPECT_EQ(Made(), c.call);
    EXPECT_EQ(g.WhyText, c.why);
    EXPECT_EQ(g.HandInfo(South).TacticsCount, 1);
    EXPECT_EQ(g.IllegalCallsReplaced, 0);
  }
}

TEST_F(Tactics, AResponderThatHasToldItsStoryOnlyPutsTheOpenerBack) {
  // North opened 1 spade and showed hearts over South's 1 no trump; South shows no more than
  // its answer did. With more spades than hearts it goes back to 2 spades, else it has no call.
  struct Case {
    const char* south;
    const char* call;
    const char* why;
  };
  const Case cases[] = {
      {"32.2.KJ432.QJ432", "2S",
       "we have more in our partners first bid suit than his second and his first suit was not clubs, his last bid "
       "was redouble, he needs out of this suit "},
      {"2.32.KJ432.QJ432", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    Deal(c.south, {"1S", "P", "1N", "P", "2H", "P"});
    g.Responder = South;
    g.HandInfo(South).ShownMin = g.HandInfo(South).Points - 1;
    g.HandInfo(North).ShownMin = 10;  // 22 known points
    g.HandInfo(North).ShownMax = 13;
    g.WhyText.clear();
    ChooseRebidLevel(g, South);
    EXPECT_EQ(g.Bids(South, 2), *c.call ? testing::Call(c.call) : NoCall);
    EXPECT_EQ(g.WhyText, c.why);
    EXPECT_EQ(g.HandInfo(South).TacticsCount, 1);
  }
}

TEST_F(Tactics, APartnerAtGameLeavesNoCall) {
  Deal("A2.AKQ432.5432.2", {"4S", "P"});
  LimitBidLevel(g, South);
  EXPECT_EQ(g.Bids(South, 1), NoCall);
  EXPECT_EQ(g.WhyText, "");
}

TEST_F(Tactics, NoTrumpTakenOutIsNeverBidAgainExceptByTheOneNoTrumpResponder) {
  // North opened 1 heart, South answered 1 no trump and North took it out: South keeps it.
  Deal("Q32.32.KQ32.Q432", {"1H", "P"});
  g.Responder = South;
  MakeCalls(g, {"1N", "P", "2H", "P"});
  g.HandInfo(South).NoTrumpOk = 1;
  LimitBidLevel(g, South);
  EXPECT_EQ(g.HandInfo(South).NoTrumpOk, 1);
  EXPECT_EQ(g.WhyText.rfind("We bid no trump and our partner took us out of it, dont bid no trump again, unless it "
                            "was the responder to the openers first bid that was the no trump bid. ",
                            0),
            0u);
  // The opener's 1 no trump taken out: the latch falls, and the valuation leaves it down.
  Deal("AQ2.KJ2.KQ32.Q32", {}, South);
  MakeCalls(g, {"1N", "P", "2H", "P"});
  g.HandInfo(South).NoTrumpOk = 1;
  LimitBidLevel(g, South);
  EXPECT_EQ(g.HandInfo(South).NoTrumpOk, -1);
  FindFit(g, South);
  EXPECT_EQ(g.HandInfo(South).NoTrumpOk, -1);
}

TEST_F(Tactics, AMajorFitAtTwentySevenIsGameOrTheFreeBiddersLowestLevel) {
  Deal("AQ32.K32.5432.32", {"1S", "P"});
  g.Responder = South;
  MakeCalls(g, {"2S", "P", "3C", "P"});
  FindFit(g, South);
  ASSERT_EQ(g.HandInfo(South).BestFit, 4);
  g.HandInfo(North).ShownMin = 27 - PointsForStrain(g, South, 4);
  g.HandInfo(North).ShownMax = g.HandInfo(North).ShownMin;
  BidFoundFit(g, North);
  EXPECT_EQ(Made(), "4S");
  EXPECT_NE(g.WhyText.find("The suit is a major and we are not a free bidder, bid game. "), std::string::npos);
  // East's 3 diamonds makes South a free bidder: the lowest level, 3 spades.
  Deal("AQ32.K32.5432.32", {"1S", "P"});
  g.Responder = South;
  MakeCalls(g, {"2S", "P", "3C", "3D"});
  FindFit(g, South);
  g.HandInfo(North).ShownMin = 27 - PointsForStrain(g, South, 4);
  g.HandInfo(North).ShownMax = g.HandInfo(North).ShownMin;
  BidFoundFit(g, North);
  EXPECT_EQ(Made(), "3S");
  EXPECT_NE(g.WhyText.find("we are a free bidder, bid lowest level to game. "), std::string::npos);
}

TEST_F(Tactics, ADoubledGameInTheFitIsLeftAlone) {
  Deal("AQ32.K32.5432.32", {"4H", "X"});
  g.SuitInfo(North, 3).ShownLength = 7;
  FindFit(g, South);
  ASSERT_EQ(g.HandInfo(South).BestFit, 3);
  g.HandInfo(North).ShownMin = 10;
  g.HandInfo(North).ShownMax = 12;
  BidFoundFit(g, North);
  EXPECT_EQ(g.Bids(South, 1), NoCall);
  EXPECT_EQ(g.WhyText, "We have found a fit. Since our partners point spread is less than 6 points lets average his "
                       "minimum and his maximum. ");
}

TEST_F(Tactics, ThirtyThreeOppositeNoTrumpTakesTheGerberRoute) {
  // After 1 no trump - 3 spades - 4 spades, with no club bid by the pair.
  Deal("AQ32.KQ32.K32.32", {"1N", "P"});
  g.Responder = South;
  MakeCalls(g, {"3S", "P", "4S", "P"});
  FindFit(g, South);
  ASSERT_EQ(g.HandInfo(South).BestFit, 4);
  g.HandInfo(North).ShownMin = 33 - PointsForStrain(g, South, 4);
  g.HandInfo(North).ShownMax = g.HandInfo(North).ShownMin + 2;
  BidFoundFit(g, North);
  EXPECT_EQ(g.FitFound, -1);
  EXPECT_NE(g.WhyText.find("between us and we need  33 to look for slam. "), std::string::npos);
  // After Stayman the pair has bid clubs: no Gerber, and the opener's partner does not ask.
  Deal("AQ32.KQ32.K32.32", {"1N", "P"});
  g.Responder = South;
  MakeCalls(g, {"2C", "P", "2S", "P"});
  FindFit(g, South);
  g.HandInfo(North).ShownMin = 33 - PointsForStrain(g, South, 4);
  g.HandInfo(North).ShownMax = g.HandInfo(North).ShownMin + 2;
  BidFoundFit(g, North);
  EXPECT_EQ(g.FitFound, 0);
  EXPECT_EQ(Made(), "4S");
}

}  // namespace
}  // namespace bridge
