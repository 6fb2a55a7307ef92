// The opener's opponents and their partner: the double of 1 no trump by high-card points, the
// double withdrawn without a suit to bid next, the overcaller who has said it all, and the
// advancer's answers to a take-out double and to an overcall.
#include <gtest/gtest.h>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/overcall.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::MakeCalls;

// South opens; East is the first opponent to act, West its partner.
struct Competition : ::testing::Test {
  Game g;
  void Deal(const char* pbn) {
    g = Game();
    g.HumanSeat = 0;
    testing::DealFrom(g, pbn);
    g.Opener = South;
  }
  std::string Act() {
    const int seat = g.SeatToAct, round = g.AuctionRound;
    if (seat == West && g.Overcaller == East)
      ChooseAdvancerBid(g);
    else
      ChooseOvercallOrDouble(g);
    return FormatCall(CallAt(g, seat, round));
  }
};

TEST_F(Competition, OneNoTrumpIsDoubledFromSixteenHighCardPoints) {
  Deal("S:* * * AQ32.KQ2.KJ2.Q32");  // 17 high-card points
  MakeCalls(g, {"1N"});
  EXPECT_EQ(Act(), "X");
  EXPECT_EQ(g.WhyText,
            "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is 1 and the "
            "openers first bid was no trump and our high card points are more than 15, we want to double. ");
  EXPECT_EQ(g.Overcaller, East);
  EXPECT_EQ(g.OvercallWasDouble, 1);

  Deal("S:* * * AQ32.K32.KJ2.Q32");  // 15
  MakeCalls(g, {"1N"});
  EXPECT_EQ(Act(), "P");
  EXPECT_EQ(g.WhyText,
            "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is 1 and the "
            "openers first bid was no trump, but our high card points are less than 16, so we should just pass. ");
  EXPECT_EQ(g.Overcaller, 0);
}

TEST_F(Competition, ADoubleWithoutASuitToBidNextIsWithdrawn) {
  // Seven diamonds that South opened: over 1 diamond the longest suit is the contract's strain
  // (a pass); over 1 spade the double is chosen, but every suit of four or more is theirs.
  Deal("S:* * * A32.K2.AKQJ982.2");
  MakeCalls(g, {"1D"});
  EXPECT_EQ(Act(), "P");
  EXPECT_EQ(g.WhyText, "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is 1 ");
  MakeCalls(g, {"1H", "P", "1S"});
  EXPECT_EQ(Act(), "P");
  EXPECT_EQ(g.WhyText,
            "We have 2 or more quick tricks and at least 10 highcard points. The current bid level is 1 and the "
            "openers first bid was not no trump and our points are more than 12, our longest suit has not been bid by "
            "the opposition, we want to double. We dont have a suit to bid next time, so we better not double. ");
  EXPECT_EQ(g.OvercallWasDouble, 0);
}

TEST_F(Competition, AnOvercallerInASuitPassesAtEveryLaterTurn) {
  Deal("S:* * * KQJ982.Q2.K32.32");  // 14 points, 1 1/2 quick tricks
  MakeCalls(g, {"1C"});
  EXPECT_EQ(Act(), "2S");
  EXPECT_EQ(g.Overcaller, East);
  MakeCalls(g, {"P", "P", "3C"});
  EXPECT_EQ(Act(), "P");
  EXPECT_EQ(g.WhyText, "");
}

TEST_F(Competition, TwentySixPointsCueBidTheOpenersSuitAndTheAdvancerAnswers) {
  struct Case {
    const char* west;
    const char* answer;
    const char* why;
  };
  const Case cases[] = {
      {"J543.8765.543.43", "2N",
       "Our ocaller raised the openers first bid, this should be a party. Our longest suit is We have less than 8 "
       "points and less than 2 quick tricks, we are not a freebidder and we can bid no trump at the 2 level. "},
      {"T9876.KJ3.J76.QJ", "2S",
       "Our ocaller raised the openers first bid, this should be a party. .We have more than 7 points or more than 1.5 "
       "quick tricks, bid at the lowest posible level. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.west);
    Deal((std::string("S:* ") + c.west + " * AKQ2.A2.AKQ2.AK2").c_str());
    MakeCalls(g, {"1H"});
    EXPECT_EQ(Act(), "2H");
    EXPECT_EQ(g.WhyText, "We have more than 25 points and the opener is on our right, bid his suit!!! ");
    MakeCalls(g, {"P"});
    EXPECT_EQ(g.Overcaller, East);
    EXPECT_EQ(Act(), c.answer);
    EXPECT_EQ(g.WhyText, c.why);
  }
}

TEST_F(Competition, TheDoublersLaterTurns) {
  // East doubles 1 heart, West names spades: the fit, and 19 points jump to the 3 level.
  Deal("S:* JT987.543.654.54 * AQ32.2.AK32.KQ32");
  MakeCalls(g, {"1H"});
  EXPECT_EQ(Act(), "X");
  MakeCalls(g, {"P"});
  EXPECT_EQ(Act(), "1S");
  MakeCalls(g, {"P"});
  EXPECT_EQ(Act(), "3S");
  EXPECT_EQ(g.DoublerTurns, 1);
  EXPECT_EQ(g.WhyText,
            "We doubled last round. We found a fit and it is not in no trump. We have more than 15 points, and we have "
            "a suit to bid. We are ok with this fit. Our points are greater than 18. We want to jump as high as the 3 "
            "level. ");
  // Over South's 4 hearts the third turn goes to the game and slam planning: 24 known points
  // and spades no longer below the 4 level, a pass.
  MakeCalls(g, {"P", "P", "4H"});
  EXPECT_EQ(Act(), "P");
  EXPECT_EQ(g.DoublerTurns, 2);
  EXPECT_EQ(g.WhyText,
            "We doubled the first round and this is not the second round. We have found a fit. Since our partners "
            "point spread is so large lets add 3 to his minimum. we know of  24 between us and we need  27 to go "
            "passed the 3 level ");
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(Competition, TheAdvancerAnswersATakeOutDouble) {
  struct Case {
    const char* opening;
    const char* west;
    const char* answer;
  };
  const Case cases[] = {
      {"1H", "Q432.Q432.Q32.32", "1S"},  // four of each major: spades
      {"1C", "Q32.Q32.Q32.Q432", "1N"},  // no four-card suit they have not bid: no trump
      {"1S", "32.Q432.Q32.Q432", "2H"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.west);
    Deal((std::string("S:* ") + c.west + " * *").c_str());
    MakeCalls(g, {c.opening, "X", "P"});
    g.Overcaller = East;
    EXPECT_EQ(Act(), c.answer);
    EXPECT_EQ(g.Advancer, West);
    EXPECT_EQ(g.WhyText,
              "Our partner doubled and the current level of the bid is less than 4. We want to bid our longest major "
              "that was not bid by the opposition. If we dont have a major longer than 3 cards, then check for a "
              "minor. If we have no suit longer then 3 cards that was not bid by the opposition then bid no trump. ");
  }
}

TEST_F(Competition, AThreeLevelOvercallIsRaisedToGameByQuickTricks) {
  struct Case {
    const char* west;
    const char* answer;
    const char* tail;
  };
  const Case cases[] = {
      {"A2.A32.AK32.5432", "4H", "exactly 4 quick tricks and our suit is a major we can go to game. "},
      {"AK.A32.AK32.5432", "4H",
       "more than 4 quick tricks and our partners suit is a major, go to game, or 5 level if necessary. "},
      {"A2.Q32.AK32.5432", "P", "less than 4 quick tricks we have no other support. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.west);
    Deal((std::string("S:* ") + c.west + " * *").c_str());
    MakeCalls(g, {"1C", "3H", "P"});
    g.Overcaller = East;
    EXPECT_EQ(Act(), c.answer);
    EXPECT_EQ(g.WhyText, std::string("Our partner must have been an overcaller at the  3 level Having any in our "
                                     "partners suit is trump support and since we have ") +
                             c.tail);
  }
}

TEST_F(Competition, AOneLevelOvercallIsRaisedByThreeWithTheDummyAdvantage) {
  Deal("S:* K32.A432.A432.A2 * *");  // three card support and 3 1/2 quick tricks
  MakeCalls(g, {"1C", "1S", "P"});
  g.Overcaller = East;
  g.HandInfo(West).DummyPoints = g.HandInfo(West).Points + 4;  // a 4-point advantage as dummy
  EXPECT_EQ(Act(), "4S");
  EXPECT_EQ(g.WhyText,
            "Our partner must have been an overcaller at the  1 level We have trump support and we have 3 or more "
            "quick tricks. If we get a 4 or more point advantage for being the dummy, we want to raise our partners "
            "bid by 3. ");
  Deal("S:* K32.A432.A432.A2 * *");
  MakeCalls(g, {"1C", "1S", "P"});
  g.Overcaller = East;
  EXPECT_EQ(Act(), "3S");  // without it, by 2
}

}  // namespace
}  // namespace bridge
