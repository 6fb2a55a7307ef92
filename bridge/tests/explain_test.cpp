// What each call shows: the ranges by role and round and their explanations, committed only by
// recording the call.
#include <gtest/gtest.h>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/explain.h"
#include "bridge/game/game.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::Call;
using testing::MakeCalls;

// Every auction below uses these cards, but the expected ranges come from the calls alone: South
// holds 23 high-card points here, yet its 1N is explained as 16 to 18.
constexpr const char* kDeal = "S:AK32.AQ32.AK2.K2 QJT9.KJT.987.654 876.987.QJT6.T98 54.654.543.AQJ73";

// Holds one game that the calls are recorded into. Turns run South, East, North, West, so in a
// list starting with South the second call is East's and the third North's.
class WhatCallsShow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seats are numbered from 1, so 0 makes nobody the human and the explanations name the seat
    // ("South is") instead of saying "We are".
    g.HumanSeat = 0;
    testing::DealFrom(g, kDeal, South);
    // Roles are set by hand after the deal. Tests with an overcaller or advancer add those
    // themselves, again after SetUp.
    g.Opener = South;
    g.Responder = North;
  }
  // The explanation of the last call recorded.
  std::string Last() const {
    // Each recorded explanation ends with a blank line (four characters), which is cut off here.
    // At least one call must have been recorded, or the subtraction wraps around.
    const std::string& t = g.WhatText;
    const std::size_t end = t.size() - 4;
    // Searching from end - 1 skips the final terminator and finds the one before it. The single
    // line break inside an explanation does not match, and with only one explanation the result
    // starts at 0.
    const std::size_t start = t.rfind("\r\n\r\n", end - 1);
    return t.substr(start == std::string::npos ? 0 : start + 4, end - (start == std::string::npos ? 0 : start + 4));
  }
  const HandRecord& Of(int seat) const { return g.HandInfo(seat); }
  Game g;
};

TEST_F(WhatCallsShow, OpeningsAndTheFirstResponse) {
  MakeCalls(g, {"1N"});
  // Compares the whole text, so the closing blank line that Last() strips is checked too.
  EXPECT_EQ(g.WhatText,
            "South is  the opener. \r\nAn opening bid of 1 NT, means 16 to 18 points and a square hand. \r\n\r\n");
  EXPECT_EQ(Of(South).ShownMin, 16);
  EXPECT_EQ(Of(South).ShownMax, 18);
  MakeCalls(g, {"P"});
  EXPECT_EQ(Last(), "East is passing never having bid. his points are set at  0 for the minimum and  13 for the "
                    "maximum. ");
  EXPECT_EQ(Of(East).ShownMax, 13);
  MakeCalls(g, {"2C"});
  EXPECT_EQ(Last(), "North is the responder. \r\nBidding Clubs without jumping to the openers NT, means  0 minimum "
                    "and  7 maximum points. ");
  EXPECT_EQ(Of(North).ShownMin, 0);
  EXPECT_EQ(Of(North).ShownMax, 7);
}

TEST_F(WhatCallsShow, OpeningRanges) {
  struct Case {
    const char* call;
    int min, max;
  };
  for (const Case c : {Case{"2N", 22, 24}, {"3N", 25, 27}, {"4N", 28, 37}, {"1S", 13, 24}, {"2C", 25, 37},
                       {"2H", 9, 12}, {"3D", 9, 13}, {"4S", 9, 13}}) {
    // Each opening needs a fresh auction; otherwise the next call would be explained as a later
    // bid.
    SetUp();
    MakeCalls(g, {c.call});
    EXPECT_EQ(Of(South).ShownMin, c.min) << c.call;
    EXPECT_EQ(Of(South).ShownMax, c.max) << c.call;
  }
}

TEST_F(WhatCallsShow, GameBidsAfterTheFirstRound) {
  MakeCalls(g, {"1H", "P", "2H", "P", "4H"});
  EXPECT_EQ(Of(North).ShownMin, 6);  // the raise: 6 to 10
  EXPECT_EQ(Last(), "Biding NT or a major to game, unless it is the first round, means we have 26 points minus our "
                    "partners minimum points of  6 for the minimum point count, and a maximum of 3 points more. ");
  // 26 less North's shown minimum of 6 gives 20, and three more gives 23.
  EXPECT_EQ(Of(South).ShownMin, 20);
  EXPECT_EQ(Of(South).ShownMax, 23);
}

TEST_F(WhatCallsShow, TheOpenersPassInRoundTwo) {
  MakeCalls(g, {"1H", "P", "1S", "P", "P"});
  EXPECT_EQ(Last(), "South is  the opener. \r\nPassing on the second bid as an opener means the hand has less than 16 "
                    "points. That means  13 minimum and  15 maximum points. ");
  EXPECT_EQ(Of(South).ShownMax, 15);
  // The first auction cut South's maximum from 24 to 15; a new deal is needed to show that the
  // redouble leaves it at 24.
  SetUp();
  MakeCalls(g, {"1H", "X", "XX", "P", "P"});  // unless the partner redoubled one of a major
  EXPECT_EQ(Last(), "South is  the opener. \r\nPassing on the second bid as an opener means the hand has less than 16 "
                    "points, unless partner redoubled 1 of a major. That means  13 minimum and  24 maximum points. ");
  EXPECT_EQ(Of(South).ShownMax, 24);
}

TEST_F(WhatCallsShow, APassedHandNeverShowsMoreThanTwelve) {
  // Dealing again with North as dealer lets it pass before South opens. The roles are then set
  // again, as in SetUp.
  testing::DealFrom(g, kDeal, North);
  g.Opener = South;
  g.Responder = North;
  MakeCalls(g, {"P", "P", "1H", "P", "1S"});  // North passed before South opened
  EXPECT_EQ(Last(), "North is the responder. \r\nBidding at the 1 level, as the responder means  6 minimum and  18 "
                    "maximum points. If we passed our first opportunity to bid we can never claim more than 13 points "
                    "for our max ");
  EXPECT_EQ(Of(North).ShownMin, 6);
  // The sentence quotes the 1-level range of 6 to 18, while the recorded maximum is capped, so
  // text and field are checked separately.
  EXPECT_EQ(Of(North).ShownMax, 12);
}

TEST_F(WhatCallsShow, OvercallsDoublesAndTheAdvancer) {
  g.Overcaller = East;
  MakeCalls(g, {"1H", "1S"});
  EXPECT_EQ(Last(), "East is  an overcaller. \r\nThis is a weak 2 bid.  7 minimum and  13 maximum. ");
  SetUp();
  g.Overcaller = East;
  g.Advancer = West;
  MakeCalls(g, {"1H", "X"});
  EXPECT_EQ(Last(), "East is  a takeout doubler. \r\nBecause the last bid made was a suit bid at the 1 level, his "
                    "points fall in the range of  13 minimum and  24 maximum. ");
  // North's pass means West is not a free bidder, so its 1S may be made on nothing: 0 to 12.
  MakeCalls(g, {"P", "1S"});
  EXPECT_EQ(Last(), "West is  is a responder to a takeout doubler. \r\nOn the first round, not being a free bidder, "
                    "bidding or not, sitting at the table means, having  0 minimum and  12 maximum points. ");
  EXPECT_EQ(Of(West).ShownMax, 12);
}

TEST_F(WhatCallsShow, ShowingACallOnRequestChangesNothing) {
  MakeCalls(g, {"1H", "P"});
  // A full copy taken before the preview, to compare the hand records, texts, bids and roles
  // afterwards.
  const Game before = g;
  // North to call: what would 2 hearts show?
  const std::string preview = PreviewWhatText(g, Call("2H"));
  EXPECT_EQ(g.HandInfo, before.HandInfo);
  EXPECT_EQ(g.WhatText, before.WhatText);
  EXPECT_EQ(g.WhatTextTail, before.WhatTextTail);
  EXPECT_EQ(g.Bids, before.Bids);
  EXPECT_EQ(g.Opener, before.Opener);
  EXPECT_EQ(g.Responder, before.Responder);
  // The same text again, and the one recording the call commits.
  EXPECT_EQ(PreviewWhatText(g, Call("2H")), preview);
  MakeCalls(g, {"2H"});
  // The preview returns the whole text with the new explanation added, not just the new part.
  EXPECT_EQ(g.WhatText, preview);
  EXPECT_EQ(Of(North).ShownMin, 6);
  EXPECT_EQ(Of(North).ShownMax, 10);
}

TEST_F(WhatCallsShow, TheHumansExplanationIsItsOwnAndRepeatable) {
  g.HumanSeat = North;
  g.Opener = South;
  MakeCalls(g, {"1H", "P"});
  // The bid is placed directly rather than recorded, so its explanation goes to WhatTextTail and
  // WhatText stays free of it.
  g.Bids(North, 1) = Call("2H");
  // The range North had before this bid. Each run starts again from it, so the second run does not
  // build on the 6 to 10 set by the first.
  g.HumanShownMin = 0;
  g.HumanShownMax = 0;
  ExplainBidPoints(g);
  const std::string first = g.WhatTextTail;
  const HandRecord after = Of(North);
  ExplainBidPoints(g);  // the human's range is put back first, so running it again changes nothing
  EXPECT_EQ(g.WhatTextTail, first);
  EXPECT_EQ(Of(North), after);
  EXPECT_EQ(first, "We are the responder. \r\nRaising the openers suit means  6 minimum and  10 maximum points. ");
  EXPECT_EQ(g.WhatText.find("We are"), std::string::npos);
  g.BiddingInProgress = false;  // outside the auction nothing happens
  // A marker text: it would be lost if the function cleared the tail before checking that the
  // auction is on.
  g.WhatTextTail = "kept";
  ExplainBidPoints(g);
  EXPECT_EQ(g.WhatTextTail, "kept");
}

TEST(WhyText, AnEmptyReasonGetsTheApology) {
  Game g;
  // The reason need not be empty: five characters still get the apology, which is appended to
  // them, while the full sentence below comes back unchanged.
  g.WhyText = "short";
  EXPECT_EQ(WhyTextForDisplay(g),
            "shortI am sorry I failed you on this logic I hope to clean up all these hole on a future Demo.");
  g.WhyText = "We have less than 13 points. ";
  EXPECT_EQ(WhyTextForDisplay(g), g.WhyText);
}

}  // namespace
}  // namespace bridge
