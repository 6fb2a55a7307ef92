// The responder's calls: the square answers to 1 no trump by combined points, the answers to a
// preempt and to a take-out double, and the mended rules (the double of the partner's own no
// trump, the phantom "stole our suit" double), each with its reason sentences word for word.
#include <gtest/gtest.h>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/responder.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::Call;
using testing::MakeCalls;

// North answers South's opening; the calls before North's are made through the record.
struct Answer : ::testing::Test {
  Game g;
  // South opened; East's call (when it is one) makes it the Overcaller.
  void Deal(const char* pbn, std::initializer_list<const char*> before) {
    g.HumanSeat = 0;
    testing::DealFrom(g, pbn);
    g.Opener = South;
    MakeCalls(g, before);
    if (CallAt(g, East, 1) > 0) g.Overcaller = East;
    ASSERT_EQ(g.SeatToAct, North);
  }
  std::string Respond() {
    ChooseResponderBid(g);
    return FormatCall(CallAt(g, North, g.SeatToAct == South ? g.AuctionRound - 1 : g.AuctionRound));
  }
};

TEST_F(Answer, SquareHandsOverOneNoTrumpByCombinedPoints) {
  struct Case {
    const char* north;
    const char* call;
    const char* tail;
  };
  const Case cases[] = {
      {"J432.K32.Q32.J32", "P", " 7 and his minimum points  16 we get  23 which is less than 24, so pass. "},
      {"J432.K32.Q32.Q32", "2N",
       " 8 and his minimum points  16 we get  24 which is exactly 24, bid no trump at the 2 level if posible. "},
      {"J432.K32.K32.Q32", "3N",
       " 9 and his minimum points  16 we get  25 which is more than 24, but less than 33, bid no trump at the 3 "
       "level, double if not posible. "},
      {"J432.AKQ.A32.K32", "4N",
       " 17 and his minimum points  16 we get  33 which is more than 32, but less than 36, bid no trump at the 4 "
       "level, double if not posible. "},
      {"J432.AKQ.AK2.K32", "7N",
       " 20 and his minimum points  16 we get  36 which is more than 36, bid no trump at the 7 level, this is "
       "really going all the way!!! "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.north);
    g = Game();
    Deal((std::string("S:* * ") + c.north + " *").c_str(), {"1N", "P"});
    EXPECT_EQ(Respond(), c.call);
    EXPECT_EQ(g.WhyText, std::string("The opener bid no trump. We have a square hand, when we add our highcard points ") +
                             c.tail);
    EXPECT_EQ(g.Responder, North);
    EXPECT_EQ(g.IllegalCallsReplaced, 0);
  }
}

TEST_F(Answer, TheSquareHandDoublesOnlyTheOpponentsContract) {
  // 25 + 3 = 28 wants 3 no trump, which the opening has taken: the rule's double would be of
  // the own side's contract, so it passes.
  Deal("S:* * J432.K32.432.432 *", {"3N", "P"});
  EXPECT_EQ(Respond(), "P");
  EXPECT_NE(g.WhyText.find("bid no trump at the 3 level, double if not posible. "), std::string::npos);
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
  // Over East's 4 spades the contract is theirs: 16 + 12 = 28 doubles it.
  g = Game();
  Deal("S:* * K432.K32.KJ2.Q32 *", {"1N", "4S"});
  EXPECT_EQ(Respond(), "X");
  EXPECT_NE(g.WhyText.find("bid no trump at the 3 level, double if not posible. "), std::string::npos);
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(Answer, APreemptIsRaisedToGameByTheTricksExpected) {
  // Four honours that each weigh a full trick's share: 4 tricks, target 3 - 3 + 4 = 4.
  Deal("S:* * A432.K32.A32.K32 *", {"3S", "P"});
  EXPECT_EQ(g.HandInfo(North).PreemptTricks, 0);
  EXPECT_EQ(Respond(), "4S");
  EXPECT_EQ(g.HandInfo(North).PreemptTricks, 4);
  EXPECT_EQ(g.WhyText,
            "The opening bid was  3 Spades we must assume that our partner is down 3 tricks at this point.We think we "
            "can take  4We are not a free bidder, go to game. ");
}

TEST_F(Answer, TheWeakAnswersToTwoClubsAndToAMajor) {
  struct Case {
    const char* north;
    std::initializer_list<const char*> before;
    const char* call;
    const char* why;
  };
  const Case cases[] = {
      {"Q432.K432.5432.2", {"2C", "P"}, "2D",
       "The opening bid was 2 clubs. He has got a great hand but dont trust those clubs. We have less than 8 high "
       "card points and less than 2 quick tricks, we are not a free bidder, minimum bid to keep bidding open. "},
      {"Q432.K432.5432.2", {"2C", "2S"}, "P",
       "The opening bid was 2 clubs. He has got a great hand but dont trust those clubs. We have less than 8 high "
       "card points and less than 2 quick tricks, we are a free bidder, whew. We are a free bidder and have less "
       "than 11 points. Time to pass. "},
      // 6 high-card points and 6 dummy points in the opener's spades: 1 no trump.
      {"5432.K43.Q53.J32", {"1S", "P"}, "1N",
       "We found a fit in our partners suit. Our dummy points are  6 which is less than 7. We have more than 5 "
       "highcard points though, dont bid past the 1 level. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.north);
    g = Game();
    Deal((std::string("S:* * ") + c.north + " *").c_str(), c.before);
    EXPECT_EQ(Respond(), c.call);
    EXPECT_EQ(g.WhyText, c.why);
  }
}

TEST_F(Answer, AFiveLevelSuitIsThoughtOverAndPassedBelowNineteenPoints) {
  // Six hearts opposite 1 no trump over East's 4 spades: hearts only at the 5 level, and 15
  // points are too few for it.
  Deal("S:* * 32.KQJ432.A32.32 *", {"1N", "4S"});
  EXPECT_EQ(Respond(), "P");
  EXPECT_EQ(g.WhyText,
            "The opener bid no trump. We dont have a square hand, when we add our points  15 and his minimum points  "
            "16 we get  31 and that is more than 23. Our longest biddable suit is Hearts and it has more than 6 cards "
            "in it. we want to jump to the 3 level or bid to any level. We want to rethink this the level is greater "
            "than 4 and our points and dummy points are less than 18, and our suit is not no trump, we should pass. ");
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(Answer, ATakeOutDoubleOfThePartnerIsRedoubledWithThirteenPoints) {
  Deal("S:* * AQ32.K32.A32.432 *", {"1H", "X"});
  EXPECT_EQ(Respond(), "XX");
  EXPECT_EQ(g.WhyText,
            "The player to our right doubled. Our partners bid was not no trump and we have more than 12 points. ");
  EXPECT_EQ(g.DoubleState, 2);
}

TEST_F(Answer, NoOvercallerMeansNoStolenSuit) {
  // 4-4-4-1 with weak suits and a singleton club opposite 1 club: no biddable suit (BestSuit 0)
  // and no overcaller; the old reading matched the strain of "no call" and doubled the
  // partner's opening. The point rules go on instead.
  Deal("S:* * QJ32.QJ32.QJ32.2 *", {"1C", "P"});
  const std::string call = Respond();
  EXPECT_NE(call, "X");
  EXPECT_EQ(g.WhyText.find("stole our trump suit"), std::string::npos);
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(Answer, AnOvercallersDoubleIsNoStolenSuit) {
  // The same hand over a take-out double: the double's strain (none) once matched the empty
  // best suit too. The redouble needs 13 points; the point rules go on.
  Deal("S:* * QJ32.QJ32.QJ32.2 *", {"1C", "X"});
  EXPECT_NE(Respond(), "XX");
  EXPECT_EQ(g.WhyText.find("stole our trump suit"), std::string::npos);
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(Answer, FifteenPointsWithNoSuitToNameFormNoBid) {
  // 4-4-4-1, every four-card suit too weak to bid, the singleton the opener's club: the suit
  // search finds nothing, so no bid is formed and the rules go on to 1 no trump while it is
  // open, else a pass.
  struct Case {
    const char* east;
    const char* call;
    const char* tail;
  };
  const Case cases[] = {
      {"P", "1N", "We want to keep our partner bidding, we have 6 or more highcard points and we can bid 1 no trump. "},
      {"2S", "P", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.east);
    g = Game();
    Deal("S:* * QJ32.QJ32.QJ32.A *", {"1C", c.east});
    ASSERT_EQ(g.HandInfo(North).BiddableSuits, 0);
    EXPECT_EQ(Respond(), c.call);
    EXPECT_EQ(g.WhyText, std::string("We have no trump support, and  we dont have a square hand. We have  15 points, "
                                     "which is more than 14, but less than 19. Bid our highest suit as high as the 3 "
                                     "level. ") +
                             c.tail);
    EXPECT_EQ(g.IllegalCallsReplaced, 0);
  }
}

TEST_F(Answer, AnOvercallInOurBestSuitIsDoubled) {
  Deal("S:* * AQJ92.K32.A32.32 *", {"1C", "1S"});
  EXPECT_EQ(Respond(), "X");
  EXPECT_EQ(g.WhyText,
            "We have no trump support, and  we dont have a square hand. We have  16 points, that over caller stole "
            "our trump suit. ");
}

TEST_F(Answer, TheRaiseThatNoLongerStandsIsTheLowestLevelUpToThree) {
  // 9 dummy points in the opener's hearts: "bump up our partners bid". Over East's 3 clubs the
  // 2 hearts cannot stand: 3 hearts; over 4 clubs a pass.
  struct Case {
    const char* overcall;
    const char* call;
  };
  for (const Case& c : {Case{"3C", "3H"}, Case{"4C", "P"}}) {
    SCOPED_TRACE(c.overcall);
    g = Game();
    g.Aggressiveness(North) = 4;  // Reckless: 11 points, so it is no free bidder's pass
    Deal("S:* * KQJ3.5432.Q32.32 *", {"1H", c.overcall});
    EXPECT_EQ(Respond(), c.call);
    EXPECT_EQ(g.WhyText,
              "Even though we have a square hand we want to find a suit to name for our partner. We found a fit in our "
              "partners suit. Our dummy points are  9 which is between 6 and 11. We dont have a biddable major or our "
              "partner did not bid a minor. Bump up our partners bid. ");
    EXPECT_EQ(g.IllegalCallsReplaced, 0);
  }
}

TEST(Desperation, TheFirstSuitWithFourCardsThreePointsAndTheTen) {
  Game g;
  g.HumanSeat = 0;
  testing::DealFrom(g, "S:T432.KT32.Q32.A2 * * *");
  g.WhyText.clear();
  EXPECT_EQ(DesperationBid(g, South), 3);  // spades have the ten but only 0 points
  EXPECT_EQ(g.WhyText, "we have more than 3 Hearts and more than 3 points and we have the ten, we are desperate ");
  testing::DealFrom(g, "S:Q432.K932.Q32.A2 * * *");
  EXPECT_EQ(DesperationBid(g, South), 0);
}

}  // namespace
}  // namespace bridge
