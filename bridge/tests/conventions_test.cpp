// The conventions and the doubles at routine level: which 4 no trump and 4 club calls ask for
// aces, the replies to an ask, the penalty-double arithmetic, and the pass once a part score
// makes game; the states are set by hand where no ordinary deal reaches them.
#include <gtest/gtest.h>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/conventions.h"
#include "bridge/bidding/tactics.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "bridge/game/table_ops.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::Call;
using testing::MakeCalls;

struct Conventions : ::testing::Test {
  Game g;
  void SetUp() override {
    g.HumanSeat = 0;
    testing::DealFrom(g, "S:AKQ2.KQ2.K32.A32 * * *");
  }
  // The calls so far, then the call the seat to act is about to make (not yet recorded).
  void Auction(std::initializer_list<const char*> calls, const char* next) {
    MakeCalls(g, calls);
    g.Bids(g.SeatToAct, g.AuctionRound) = Call(next);
  }
};

TEST_F(Conventions, WhichCallsAskForAces) {
  struct Case {
    int opener;
    std::vector<const char*> calls;
    const char* next;
    bool asks;
  };
  const Case cases[] = {
      {South, {"1N", "P"}, "4N", false},  // North over the 1 no trump opening: quantitative
      {South, {"1S", "P", "3S", "P"}, "4N", true},   // after the partner's jump raise
      {South, {"1S", "P", "2S", "P"}, "4N", false},  // nobody has jumped
      {South, {"2C", "P", "2D", "P", "2S", "P", "3S", "P"}, "4N", true},  // a 2 club auction
      {South, {"1S", "P", "3S", "X"}, "4N", false},  // straight over the right-hand opponent's double
      // over the left-hand opponent's double that the partner passed
      {South, {"1S", "P", "3S", "P", "4S", "X", "P", "P"}, "4N", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    g = Game();
    g.HumanSeat = 0;
    testing::DealFrom(g, "S:AKQ2.KQ2.K32.A32 * * *");
    g.Opener = c.opener;
    g.Responder = North;
    for (const char* call : c.calls) MakeCalls(g, {call});
    g.Bids(g.SeatToAct, g.AuctionRound) = Call(c.next);
    const int bidder = g.SeatToAct;
    EXPECT_EQ(DetectAceAsk(g), c.asks ? bidder : 0);
  }
}

TEST_F(Conventions, WhichFourClubsAskForAces) {
  // South's 4 clubs, recorded as every call is: the jump marked and the club counted first.
  struct Case {
    int dealer;
    std::vector<const char*> calls;
    bool asks;
  };
  const Case cases[] = {
      {North, {"1N", "P", "4C"}, true},                     // a jump after the partner's no trump
      {North, {"1S", "P", "4C"}, true},                     // a jump by the opener's partner
      {South, {"1S", "P", "2H", "P", "4C"}, false},         // the opener's jump, no trump unbid
      {North, {"1N", "P", "2C", "P", "2S", "P", "4C"}, false},  // clubs bid before
      {North, {"1N", "3D", "4C"}, false},                   // no jump
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls.size());
    g = Game();
    g.HumanSeat = 0;
    testing::DealFrom(g, "S:AKQ2.KQ2.K32.A32 * * *", c.dealer);
    g.Opener = c.dealer;
    for (const char* call : c.calls) MakeCalls(g, {call});
    ASSERT_EQ(CallAt(g, South, g.AuctionRound - (g.SeatToAct == South ? 1 : 0)), Call("4C"));
    EXPECT_EQ(g.AceAsker, c.asks ? South : 0);
    EXPECT_EQ(g.GerberAsker, c.asks ? South : 0);
  }
}

TEST_F(Conventions, AJumpToFourClubsAfterNoTrumpIsGerber) {
  testing::DealFrom(g, "S:AKQ2.KQ2.K32.A32 * * *", North);
  g.Opener = North;
  g.Responder = South;
  MakeCalls(g, {"1N", "P"});
  g.Bids(South, 1) = Call("4C");
  g.HandInfo(South).JumpedLast = -1;  // Bid2Screen marks the jump before it asks
  EXPECT_EQ(DetectAceAsk(g), South);
  EXPECT_EQ(g.GerberAsker, South);
  // Without the jump it is a club bid.
  g.GerberAsker = 0;
  g.HandInfo(South).JumpedLast = 0;
  EXPECT_EQ(DetectAceAsk(g), 0);
  EXPECT_EQ(g.GerberAsker, 0);
}

TEST_F(Conventions, TheAnswersCountAcesAndKingsInTheStrain) {
  // North asked; South (not a free bidder) answers with the count plus 1 as the strain.
  struct Case {
    const char* hand;
    const char* ask;
    const char* answer;
  };
  const Case cases[] = {
      {"AKQ2.AK2.A32.A32", "4N", "5N"},  // four aces
      {"KQJ2.KQ2.K32.Q32", "4N", "5C"},  // none
      {"AKQ2.KQ2.K32.432", "4C", "4D"},  // Gerber, one ace
      {"KQJ2.KQ2.Q32.Q32", "4C", "5C"},  // Gerber, no ace: clubs only at the 5 level
      {"AK32.KQ2.K32.K32", "5N", "6N"},  // four kings after 5 no trump: no trump, at the 6 level
      {"AK32.Q32.K32.Q32", "5N", "6H"},  // two kings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " " + c.ask);
    g = Game();
    g.HumanSeat = 0;
    testing::DealFrom(g, (std::string("S:") + c.hand + " * * *").c_str(), North);
    g.Opener = North;
    MakeCalls(g, {"1S", "P"});
    g.Bids(South, 1) = Call("3S");
    Bid2Screen(g, South);
    MakeCalls(g, {"P", c.ask, "P"});
    g.AceAsker = North;
    ASSERT_EQ(g.SeatToAct, South);
    SlamConventions(g, South);
    EXPECT_EQ(FormatCall(g.Bids(South, 2)), c.answer);
    const bool kings = std::string(c.ask) == "5N";
    EXPECT_EQ(g.WhyText, kings ? "Our partner wants to know how many kings we have, clubs = 0 spades = 3. "
                               : "Our partner wants to know how many aces we have, clubs = 0 spades = 3. ");
  }
}

TEST_F(Conventions, AnAskerWithoutAFitSettlesInNothing) {
  // A 4 no trump ask with no fit found (BestFit and SecondFit 0): "6 of f" forms no call.
  testing::DealFrom(g, "S:AKQ2.KQ2.K32.A32 * * *", North);
  g.Opener = North;
  MakeCalls(g, {"2C", "P"});
  g.Bids(South, 1) = Call("2N");
  Bid2Screen(g, South);
  MakeCalls(g, {"P", "3N", "P"});
  g.Bids(South, 2) = Call("4N");
  Bid2Screen(g, South);
  MakeCalls(g, {"P", "5S", "P"});
  g.AceAsker = South;
  ASSERT_EQ(g.SeatToAct, South);
  SlamConventions(g, South);
  ASSERT_EQ(g.HandInfo(South).BestFit, 0);
  ASSERT_EQ(g.HandInfo(South).SecondFit, 0);
  EXPECT_EQ(g.Bids(South, 3), NoCall);
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(Conventions, ADoubledContractIsNoPlaceForASlam) {
  g.Opener = South;
  MakeCalls(g, {"1S", "X"});
  SlamConventions(g, North);
  EXPECT_EQ(g.Bids(North, 1), Pass);
  EXPECT_EQ(g.WhyText, "They doubled partners last bid, we have no interest in a slam here. ");
}

TEST_F(Conventions, APartnersDoubledSuitLeftByTwoPassesIsEscapedWithALongSuit) {
  // North's 3 hearts doubled by East after two passes; South short in hearts.
  struct Case {
    const char* south;
    const char* call;
    const char* why;
  };
  const char* shortText =
      "our partner last bid was doubled and there ar 2 passes already we dont have the ace or more than one in his "
      "trump suit ";
  const Case cases[] = {
      {"AQJ987.2.K32.432", "3S",
       "our partner last bid was doubled and there ar 2 passes already we dont have the ace or more than one in his "
       "trump suit our longest suit is 8 or more, or we have at least six and the jack or better "},
      {"K98765.2.Q32.A32", "3S", nullptr},  // six with the king's three points
      {"Q98765.2.K32.A32", "", shortText},  // six with only the queen's two: no escape
      {"AQJ98.32.K32.432", "", ""},         // two hearts: the partner's suit will do
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.south);
    g = Game();
    g.HumanSeat = 0;
    testing::DealFrom(g, (std::string("S:") + c.south + " * * *").c_str(), North);
    g.Opener = North;
    MakeCalls(g, {"3H", "P", "P", "X", "P", "P"});
    ASSERT_EQ(g.SeatToAct, South);
    HandleDoubleRedouble(g, North);
    EXPECT_EQ(g.Bids(South, 2), *c.call ? Call(c.call) : NoCall);
    if (c.why != nullptr) {
      EXPECT_EQ(g.WhyText, c.why);
    }
  }
}

TEST_F(Conventions, AboveARedoubledGrandSlamThereIsNoSuitToRunTo) {
  // North's 7 clubs doubled and redoubled for rescue: the partnership's longest suit is clubs,
  // and there is no 8 clubs. No bid is formed (and none is counted as a call that could not
  // stand).
  testing::DealFrom(g, "S:2.K5432.Q32.5432 * * *", North);
  g.Opener = North;
  MakeCalls(g, {"1C", "P", "1H", "P", "7C", "X", "P", "P", "XX", "P"});
  ASSERT_EQ(g.SeatToAct, South);
  ChooseRebidLevel(g, South);  // the responder's later call: a doubled contract goes here
  EXPECT_EQ(g.Bids(South, 3), NoCall);
  EXPECT_EQ(g.WhyText,
            "the last bid was a our partners redouble he needs out of this suit he bid Clubs we belive the longest "
            "suit in the partnership is Clubs ");
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(Conventions, PenaltyDoubleByDefensiveTricks) {
  // The partner (North) showed 13 or more, South holds 3 quick tricks: t = (2 + 6) \ 2 = 4.
  struct Case {
    const char* contract;  // bid by West, South's left-hand opponent
    const char* south;
    bool doubles;
  };
  const Case cases[] = {
      {"3N", "AK32.A32.432.432", false},  // 4 > 8 - 3 is false
      {"4N", "AK32.A32.432.432", false},  // 4 > 8 - 4 is false
      {"4S", "AK32.A32.432.432", true},   // 4 spades + 4 > 5
      {"4S", "AK.A32.5432.5432", true},   // 2 + 4 > 5
      {"4S", "A.A32.K5432.5432", false},  // 5 halves: (2 + 5) \ 2 = 3, and 1 + 3 > 5 is false
      {"3S", "AK32.A32.432.432", false},  // no row for 3 of a suit
      {"4C", "AK32.A32.432.432", false},  // nor for 4 of a minor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contract) + " " + c.south);
    g = Game();
    g.HumanSeat = 0;
    // East (South's left-hand opponent) deals and bids the contract; North and West pass.
    testing::DealFrom(g, (std::string("S:") + c.south + " * * *").c_str(), East);
    g.Bids(East, 1) = Call(c.contract);
    g.Bids(North, 1) = Pass;
    g.Bids(West, 1) = Pass;
    g.HighBid = Call(c.contract);
    g.HighBidder = East;
    g.SeatToAct = South;
    g.HandInfo(North).ShownMin = 13;
    g.Bids(South, 1) = Pass;
    ConsiderPenaltyDouble(g, South);
    EXPECT_EQ(g.Bids(South, 1), c.doubles ? Double : Pass);
  }
}

TEST_F(Conventions, APartScoreThatMakesGameStopsTheBidding) {
  RecordingTableOps table;
  g.ops = &table;
  table.scoreCaptions[1] = " 60";  // North-South, game 1
  g.Opener = North;
  g.SeatToAct = North;
  g.Dealer = North;
  MakeCalls(g, {"2H", "P"});
  g.SuitInfo(North, 3).ShownLength = 5;
  g.HandInfo(North).ShownMin = 10;
  g.Bids(South, 1) = Call("3H");
  ASSERT_GE(g.SuitInfo(South, 3).Length, 3);
  ReadScoreForBidding(g);
  EXPECT_EQ(g.Bids(South, 1), Pass);  // 2 x 30 + 60 = 120: the 2 hearts held is already game
  // East-West's part score is not ours.
  table.scoreCaptions[1] = "";
  table.scoreCaptions[2] = " 60";
  g.Bids(South, 1) = Call("3H");
  ReadScoreForBidding(g);
  EXPECT_EQ(g.Bids(South, 1), Call("3H"));
  // Nor is a caption that is not a number a part score.
  table.scoreCaptions[1] = "abc";
  ReadScoreForBidding(g);
  EXPECT_EQ(g.Bids(South, 1), Call("3H"));
}

}  // namespace
}  // namespace bridge
