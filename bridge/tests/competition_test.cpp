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
