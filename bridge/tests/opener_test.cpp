// The opener's calls: each point band and suit row of the opening, the preempt, the second bid
// and the later calls, with the reason sentences word for word.
#include <gtest/gtest.h>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/opener.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::Call;
using testing::MakeCalls;

// Each test deals South a fixed hand, lets ChooseOpenerBid pick the call, and compares the
// recorded call and its reason text with what is expected. All state sits in one Game: the deal
// fills it, each call is written to it with the next seat to act, and later choices read the calls
// already there. The opening tests need only one choice. The SecondBid fixture opens, has
// MakeCalls enter the other seats' calls until the turn is South's again, and then chooses once
// more, so the number and order of scripted calls matter.
struct OpeningCase {
  // Suits run spades, hearts, diamonds, clubs, split by dots, and "-" is a void:
  // "QJ9876.QJ987.32.-" holds no clubs.
  const char* south;
  // At 2 the points stand as counted. Other values move the hand: 3 adds one point, so 15
  // high-card points reach the band from 16.
  int aggressiveness;
  const char* call;
  // Compared as a whole string, so the trailing blank and the doubled spaces inside a sentence
  // count.
  const char* why;
};

TEST(Opening, EachBandAndSuitRow) {
  // A point on the edge of two bands belongs to the upper one. The order of two biddable majors
  // changes with the band: AK32.KQ32.32.432 (13 to 16) opens 1S, AK32.KQ32.A2.432 (16 to 19) opens
  // 1H, AK32.AQ32.AK.432 (19 to 22) opens 1S again, and AK32.AKQ2.AK.432 (22 to 25) opens 1H.
  const OpeningCase cases[] = {
      {"KQ32.KJ2.Q32.J32", 2, "P", "We have less than 13 points. "},  // 12 points without an ace count 11
      {"KQ32.KQ2.Q32.J32", 2, "P", "We have less than 13 points. "},  // 13 points without an ace count 12
      {"AQ32.K32.Q32.Q32", 2, "1C",  // 13 points with an ace: the least that opens
       "We have between 13 points and 16 points. We have a square hand, this is the first round, lie in clubs. "},
      {"KQ32.KQ2.KJ2.Q32", 2, "1C",  // 16 points without an ace count 15
       "We have between 13 points and 16 points. We have a square hand, this is the first round, lie in clubs. "},
      {"A432.A32.A32.A32", 1, "1N",  // 15 points with four aces count 16
       "We have between 16 points and 19 points. We have a square hand  and this is the first round. If we have at "
       "least 16 high card points, bid 1 no trump, otherwise lie about clubs. "},
      {"AQ32.KJ2.K32.QJ2", 2, "1N",
       "We have between 16 points and 19 points. We have a square hand  and this is the first round. If we have at "
       "least 16 high card points, bid 1 no trump, otherwise lie about clubs. "},
      {"AQ32.KJ2.K32.Q32", 3, "1C",  // 15 high-card points and a bias of +1
       "We have between 16 points and 19 points. We have a square hand  and this is the first round. If we have at "
       "least 16 high card points, bid 1 no trump, otherwise lie about clubs. "},
      {"QJ32.QJ32.QJ32.A", 2, "1C",
       "We have between 13 points and 16 points. But we have no biddable suits, and the hand is not square. Let us "
       "lie about a club and see what develops, though have no second bid. "},
      {"AQ532.K32.Q32.32", 2, "1S",
       "We have between 13 points and 16 points. We have only one biddable suit, and this is the first round. "},
      {"AK32.KQ32.32.432", 2, "1S",
       "We have between 13 points and 16 points. We have more than one biddable suit, this is the first round we "
       "want to bid our higher suit first. "},
      {"QJ9876.QJ987.32.-", 2, "P",
       "We have between 13 points and 16 points. We have more than one biddable suit, this is the first round we "
       "want to bid our higher suit first. We really have less than 8 highcard points and less than 1 and one half "
       "quick trick, we better pass. "},
      {"AKJ32.KQ2.Q32.32", 2, "1S",
       "We have between 16 points and 19 points. We have only one biddable suit and this is the first round bid at "
       "the 1 level. "},
      {"AK32.KQ32.A2.432", 2, "1H",
       "We have between 16 points and 19 points. We have more than one biddable suit, this is the first round, we "
       "want to bid the lower suit first. "},
      {"AKJ32.AQ2.K32.32", 2, "1C",
       "We have between 19 points and 22 points. We have only one biddable suit, and this is the first round, lie "
       "in clubs, so we can shift to convey more points. "},
      {"AK32.AQ32.AK.432", 2, "1S",
       "We have between 19 points and 22 points. We have more than one biddable suit. This is the first round, bid "
       "high first, low next time. "},
      {"AK32.AQ2.KQ2.K32", 2, "1C",
       "We have between 19 points and 22 points. We have a square hand, and this is the first round, lie in clubs "
       "to shift suit the second round, to convey more points. "},
      {"AKQ32.AK2.KQ2.32", 2, "1C",
       "We have between 22 points and 25 points. We have only one biddable suit, and this is the first round, lie "
       "in clubs to shift next round, to convey points. "},
      {"AK32.A2.32.AKJ32", 2, "1C",
       "We have between 22 points and 25 points. We have more than one biddable suit, And this is the first round, "
       "club instead of Spades . "},
      {"AK32.AKQ2.AK.432", 2, "1H",
       "We have between 22 points and 25 points. We have more than one biddable suit, And this is the first round, "
       "bid low first, high next time. "},
      {"AKQ2.KQ2.KQ2.QJ2", 2, "2N",
       "We have between 22 points and 25 points. We have a square hand, and this is the first round. "},
      {"AKQJ2.AK2.KQ2.K2", 2, "2C",
       "We have more than 25 points, and this is the first round, lie in clubs to shift next round. "},
      {"AKQ2.AKQ2.AK2.32", 2, "2C",
       "We have more than 25 points, We have more than one biddable suit, since this is the first round, lie in "
       "clubs at the 2 level, so partner can pick his suit. "},
      {"AKQ2.AK2.KQ2.KQ2", 2, "3N",
       "We have more than 25 points, We have a square hand and this is the first round, we can easily go to game. "},
      {"KQJ5432.K2.32.32", 2, "3S",
       "Our longest suit has more than 6 cards and less than 10 high card points, but more than 12 total points we "
       "want to preempt at 3 level."},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.south);
    // A new game for each row, so that no call, opener or reason is left from the row before.
    Game g;
    // Seat numbers start at 1, so 0 leaves all four seats to the computer.
    g.HumanSeat = 0;
    g.Aggressiveness(South) = c.aggressiveness;
    // The temporary string lives until the call returns, which keeps the c_str pointer valid. Only
    // South's cards are named; the stars stand for the three hands the test does not fix.
    testing::DealFrom(g, (std::string("S:") + c.south + " * * *").c_str());
    // The choice is called directly and not through RunAuction, so the test marks the auction as
    // running itself.
    g.BiddingInProgress = true;
    ChooseOpenerBid(g);
    EXPECT_EQ(FormatCall(g.Bids(South, 1)), c.call);
    EXPECT_EQ(g.WhyText, c.why);
    // The std::string makes this a comparison of text; two plain char pointers would compare
    // addresses. A hand that passes leaves Opener at 0, so a later seat can still be the one that
    // opens.
    EXPECT_EQ(g.Opener, c.call == std::string("P") ? 0 : South);
    // The choice also hands on the turn. The order is South, East, North, West, which every
    // scripted list of calls below relies on.
    EXPECT_EQ(g.SeatToAct, East);
    // Zero shows that the call was legal as chosen, and that an expected pass was not put in place
    // of a refused bid.
    EXPECT_EQ(g.IllegalCallsReplaced, 0);
  }
}

TEST(Opening, AHandWithNoSuitToNameFromSixteenPointsBidsNothing) {
  // 4-4-4-1 with weak four-card suits and a Reckless bias: 16 points, no biddable suit, not
  // square. There is no suit for the rules of two or three suits to name, so it passes (no bid
  // is formed from strain 0, and nothing is counted as a call that could not stand).
  Game g;
  g.HumanSeat = 0;
  // The table above opens this same hand 1C at 2, in the band from 13. At 4 it moves to the band
  // from 16, where the lie about a club is not used for it.
  g.Aggressiveness(South) = 4;
  testing::DealFrom(g, "S:QJ32.QJ32.QJ32.A * * *");
  g.BiddingInProgress = true;
  ChooseOpenerBid(g);
  EXPECT_EQ(g.Bids(South, 1), Pass);
  // The text ends after the band sentence because no suit rule adds its own.
  EXPECT_EQ(g.WhyText, "We have between 16 points and 19 points. ");
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST(Opening, ThePreempterSaysNoMore) {
  Game g;
  g.HumanSeat = 0;
  testing::DealFrom(g, "S:KQJ5432.K2.32.32 * * *");
  g.BiddingInProgress = true;
  ChooseOpenerBid(g);
  // The second choice depends on this flag, which the 3-level opening has to leave set.
  EXPECT_TRUE(g.OpenerPreempted);
  // East bids 4H, North and West pass, and the turn is South's again. With fewer calls the next
  // choice would be for another seat.
  MakeCalls(g, {"4H", "P", "P"});
  ChooseOpenerBid(g);
  EXPECT_EQ(g.Bids(South, 2), Pass);
  // The reason holds the latest call only; nothing of the preempt's sentence remains.
  EXPECT_EQ(g.WhyText, "We said all we had to say when we preempted. ");
}

// South opens; the others' calls are made for them; South's later calls are chosen.
class SecondBid : public ::testing::Test {
 protected:
  // With one argument the engine chooses the opening, so the test also depends on the opening
  // rules. With a second argument that call is entered as given, and the test starts from a known
  // auction.
  void Open(const char* south, const char* first = nullptr) {
    g.HumanSeat = 0;
    testing::DealFrom(g, (std::string("S:") + south + " * * *").c_str());
    g.BiddingInProgress = true;
    g.Responder = North;
    if (first) {
      // ChooseOpenerBid is skipped on this path, so the opener is recorded by hand.
      g.Opener = South;
      MakeCalls(g, {first});
    } else {
      ChooseOpenerBid(g);
    }
  }
  void Choose() {
    // ASSERT_EQ needs a function returning void and leaves only this helper when it fails: a wrong
    // turn chooses nothing, while the checks in the calling test still run.
    ASSERT_EQ(g.SeatToAct, South);
    ChooseOpenerBid(g);
  }
  // South's latest call. In round 1 that is slot 1; later the count of South's calls is the slot,
  // so after 1S and a second bid it reads slot 2. South must have called at least once.
  std::string Made() const { return FormatCall(g.Bids(South, g.AuctionRound > 1 ? CountSeatCalls(g, South) : 1)); }
  Game g;
};

TEST_F(SecondBid, WithoutAFitTheBandsRuleForRoundTwo) {
  struct Case {
    const char* south;
    // Not scripted: the engine must choose this opening itself before the second bid is looked at.
    const char* opening;
    const char* partner;  // North's reply; East and West pass
    const char* call;
    const char* why;
  };
  // Whether a bid is a jump depends on the partner's reply. Over 2C the lowest spade bid is 2S, so
  // the jump is 3S; over 1H it is 1S, so the jump is 2S. With more than 25 points the real suit
  // comes without a jump, 2S over 2D.
  const Case cases[] = {
      {"AQ532.K32.Q32.32", "1S", "2D", "2S",
       "This is our second bid. We have between 13 points and 16 points. We have only one biddable suit, and this "
       "is the second round repeat our suit "},
      {"AK32.KQ32.32.432", "1S", "2C", "2H",
       "This is our second bid. We have between 13 points and 16 points. We have more than one biddable suit, this "
       "is the second round we should have bid our higher suit first, and our lower suit this time. "},
      {"AKJ32.KQ2.Q32.32", "1S", "2C", "3S",
       "This is our second bid. We have between 16 points and 19 points. We have only one biddable suit and this "
       "is the second round, since we are a not free bidder jump. "},
      {"AKJ32.AQ2.K32.32", "1C", "1H", "2S",
       "This is our second bid. We have between 19 points and 22 points. We have only one biddable suit, and this "
       "is the second round, shift to our real suit. Jump if we can up to the 4 level, otherwise just bid our "
       "suit. "},
      {"AKQJ2.AK2.KQ2.K2", "2C", "2D", "2S",
       "This is our second bid. We have more than 25 points, and this is the second round, shift to our real "
       "suit. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    // The fixture's game is shared by all rows of this loop, so it is emptied before each deal.
    g = Game{};
    Open(c.south);
    // Stops the test here, since a second bid after another opening would be checked against the
    // wrong auction.
    ASSERT_EQ(Made(), c.opening);
    MakeCalls(g, {"P", c.partner, "P"});
    Choose();
    EXPECT_EQ(Made(), c.call);
    EXPECT_EQ(g.WhyText, c.why);
  }
}

// The partner's minimum of 6 and 17 dummy points make 23, which lies between 21 and 24 and so asks
// for the 3 level. Over 1H the lowest raise is 2H, so 3H is a jump.
TEST_F(SecondBid, AFitInThePartnersMajorJumpsWhileItStaysBelowFour) {
  Open("-.AQ32.K32.QJ5432");
  EXPECT_EQ(Made(), "1C");
  MakeCalls(g, {"P", "1H", "P"});
  Choose();
  EXPECT_EQ(Made(), "3H");
  EXPECT_EQ(g.WhyText,
            "This is our second bid. We have found a fit. Using our partners minimum point points of  6 and our "
            "dummy points of  17 we get a total of  23 points. The fit is in a major and the total points are more "
            "than 21, but less than 24. Bid to the 3 level, jumping if possible. ");
}

TEST_F(SecondBid, AtTheThreeLevelTheFitIsBidWithoutAJump) {
  Open("-.AQ32.K32.QJ5432");
  // West's 2S makes 3H the lowest heart bid, so the same target level is reached without skipping
  // one.
  MakeCalls(g, {"P", "1H", "2S"});
  Choose();
  EXPECT_EQ(Made(), "3H");
  EXPECT_NE(g.WhyText.find("Bid to the 3 level, jumping if possible. "), std::string::npos);
}

TEST_F(SecondBid, TheSameClubAgainCannotStandAndIsAPass) {
  Open("K432.K432.K432.A");
  EXPECT_EQ(Made(), "1C");
  MakeCalls(g, {"P", "1N", "P"});
  Choose();
  // The club lie has no second bid: in round 2 the hand passes.
  EXPECT_EQ(g.Bids(South, 2), Pass);
  // Only the band sentence follows the opening words, as no rule for round two found a bid.
  EXPECT_EQ(g.WhyText, "This is our second bid. We have between 13 points and 16 points. ");
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
  // A pass leaves the partner's 1N as the standing bid.
  EXPECT_EQ(g.HighBid, Call("1N"));
}

TEST_F(SecondBid, ASilentPartnerKeepsTheOpenerLowAndThenSilent) {
  Open("32.AKJ32.KQ2.Q32");
  EXPECT_EQ(Made(), "1H");
  // Over 3S the lowest heart bid is 4H. The hand is below 19 points, so with 4 given to the silent
  // partner the total is at most 22, under the 25 needed to go past the 3 level.
  MakeCalls(g, {"3S", "P", "P"});
  Choose();
  EXPECT_EQ(g.Bids(South, 2), Pass);
  EXPECT_EQ(g.WhyText,
            "This is our second bid. We have between 16 points and 19 points. We have only one biddable suit and this "
            "is the second round, since we are a free bidder dont jump. Our partner has not declared any points, if "
            "we give him 4 for the benefit of the doubt we still have less than 25 points between us. It is the "
            "better part of valor not to go over the 3 level. ");
  MakeCalls(g, {"4S", "P", "P"});
  Choose();
  // The pass over West's 4 spades becomes a penalty double: 3 quick tricks and 2 spades.
  EXPECT_EQ(g.Bids(South, 3), Double);
  // The text is still that of the pass, although the recorded call is a double.
  EXPECT_EQ(g.WhyText,
            "We passed the last time and between us we know of less then 30 points, nothing left to say. ");
}

TEST_F(SecondBid, ASilentPartnerCutsAJumpBackToTheLowestLevel) {
  Open("AKJ32.AQ2.K32.32");  // 19 points, spades the one biddable suit: 1 club
  EXPECT_EQ(Made(), "1C");
  // Over 2N the lowest spade bid is 3S and the jump would be 4S. The total is 19 + 4 = 23, below
  // 25, and 3S still fits the limit, so the suit is bid and only the jump is dropped.
  MakeCalls(g, {"2N", "P", "P"});
  Choose();
  EXPECT_EQ(Made(), "3S");  // the jump to 4 spades, cut back
  EXPECT_EQ(g.WhyText,
            "This is our second bid. We have between 19 points and 22 points. We have only one biddable suit, and this "
            "is the second round, shift to our real suit. Jump if we can up to the 4 level, otherwise just bid our "
            "suit. Our partner has not declared any points, if we give him 4 for the benefit of the doubt we still "
            "have less than 25 points between us. It is the better part of valor not to go over the 3 level, but we "
            "did not have to jump, so we wont. ");
}

TEST_F(SecondBid, TheDoubleOfAFreeBidderOverItsPartnersDoubledBidIsARedouble) {
  // 21 points, diamonds and spades biddable once each: 1 diamond, and East takes the spades.
  Open("AKQ2.2.AKJ2.Q432");
  EXPECT_EQ(Made(), "1D");
  // East's 1S takes the suit South meant to show next, and North's 1N keeps the auction at the 1
  // level, where the rule asks for a double.
  MakeCalls(g, {"1S", "1N", "X"});  // North's 1 no trump is doubled
  Choose();
  EXPECT_EQ(g.WhyText,
            "This is our second bid. We have between 19 points and 22 points. We have more than one biddable suit. "
            "This is the second round, we should have bid higher suit the first time, bid lower suit next time. They "
            "stole our second bid. So if we are a free bidder and the level is stell 1, we should double. "
            "Alternative if no trump is ok and we can bid it below the 3 level, bid it. ");
  EXPECT_EQ(g.Bids(South, 2), Redouble);  // a double of a doubled bid is recorded as the redouble
  EXPECT_EQ(g.DoubleState, 2);
  // Turning the double into a redouble is not counted as replacing an illegal call.
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(SecondBid, OneOfAMajorRedoubledIsGame) {
  Open("32.AKJ32.KQ2.Q32");
  // East doubles, North redoubles and West passes. A heart trick is worth 30, so 1H redoubled
  // scores 30 x 4 = 120, past the 100 that make a game, and South can leave it there.
  MakeCalls(g, {"X", "XX", "P"});
  Choose();
  EXPECT_EQ(g.Bids(South, 2), Pass);
  EXPECT_EQ(g.WhyText, "This is our second bid. One of a major doubled is game. ");
  // This pass does not end the opener's bidding, unlike the silence after a preempt.
  EXPECT_TRUE(g.OpenerMayBidAgain);
}

TEST_F(SecondBid, TheNoTrumpOpenerAnswersStaymanThenPlacesTheGame) {
  Open("AQ32.KJ2.K32.QJ2");
  EXPECT_EQ(Made(), "1N");
  // North's 2C asks for a four-card major. South holds AQ32 in spades and only three hearts, so
  // the answer is 2S.
  MakeCalls(g, {"P", "2C", "P"});
  Choose();
  EXPECT_EQ(g.WhyText,
            "This is our second bid. We bid no trump and our partner did not, so respond to stayman. our partner "
            "raised our suit 1 level the suit is club this is the response to a stayman we have more than 3 of "
            "spades ");
  EXPECT_EQ(Made(), "2S");

  Game h;
  // Assigning the untouched game clears the first auction; h is never dealt to, so it serves again
  // below.
  g = h;
  Open("AQ32.KJ2.K32.QJ2", "1N");
  // The fourth call is South's own answer, scripted as 2D instead of the 2S chosen above, so that
  // North can go on to name hearts. The choice that follows is South's third call.
  MakeCalls(g, {"P", "2C", "P", "2D", "P", "2H", "P"});
  Choose();
  EXPECT_EQ(Made(), "4H");
  EXPECT_EQ(g.WhyText,
            "and our first bid was no trump, and our partners first bid was clubs, our partners last bid was a "
            "major. We have more than 2 in his suit, bid it to game. ");
  g = h;
  // Two hearts in place of three is what matters here: KJ2 raised 2H to 4H, while KJ is too short
  // and turns to 3N.
  Open("AQ32.KJ.K432.QJ2", "1N");
  MakeCalls(g, {"P", "2C", "P", "2D", "P", "2H", "P"});
  Choose();
  EXPECT_EQ(Made(), "3N");
  EXPECT_EQ(g.WhyText,
            "and our first bid was no trump, and our partners first bid was clubs, our partners last bid was a "
            "major. We have less than 3 of his suit bid no trump to game. ");
}

}  // namespace
}  // namespace bridge
