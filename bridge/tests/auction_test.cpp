// The auction record, its queries, the legality of calls, the recording of each call and the
// auction loop, with computer seats and a scripted human.
#include <gtest/gtest.h>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "bridge/game/table_ops.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::Call;
using testing::MakeCalls;

// South has 23 points; the other three hands cannot open.
constexpr const char* kSouthOpens = "S:AK32.AQ32.AK2.K2 QJT9.KJT.987.654 876.987.QJT6.T98 54.654.543.AQJ73";
// Nobody can open.
constexpr const char* kNobodyOpens = "S:A432.K32.Q32.J32 K765.A54.K54.Q54 QT98.QT6.A76.K76 J.J987.JT98.AT98";

std::string Calls(const Game& g) {
  std::string text;
  for (int call : AuctionCalls(g)) text += (text.empty() ? "" : " ") + FormatCall(call);
  return text;
}

class Auction : public ::testing::Test {
 protected:
  void SetUp() override {
    g.ops = &ops;
    g.HumanSeat = 0;
    testing::DealFrom(g, kSouthOpens, South);
  }
  Game g;
  RecordingTableOps ops;
};

TEST_F(Auction, QueriesOfTheRecord) {
  EXPECT_EQ(GetLastCall(g, East), NoCall);
  EXPECT_EQ(GetFirstRealBid(g, East), 0);
  EXPECT_EQ(CountSeatCalls(g, East), 0);
  EXPECT_EQ(GetLastCall(g, 0), NoCall);
  MakeCalls(g, {"1C", "1H", "P", "P", "2C", "X", "P"});
  EXPECT_EQ(GetLastCall(g, South), Call("2C"));
  EXPECT_EQ(GetFirstRealBid(g, South), Call("1C"));
  EXPECT_EQ(GetFirstRealBid(g, East), Call("1H"));
  EXPECT_EQ(GetLastCall(g, East), Double);
  EXPECT_EQ(GetFirstRealBid(g, North), 0);
  EXPECT_EQ(CountSeatCalls(g, North), 2);
  EXPECT_EQ(CountSeatCalls(g, West), 1);
  EXPECT_EQ(CountTopHonors(g, South, 4), 2);  // the ace and king of spades
  EXPECT_EQ(CountTopHonors(g, West, 4), 3);   // queen, jack, ten
}

TEST_F(Auction, LowestLegalLevel) {
  struct Case {
    int highBid, strain, level;
  };
  for (const Case c : {Case{0, 3, 0}, {0, 0, 0}, {31, 2, 2}, {31, 3, 2}, {31, 4, 1}, {31, 0, 1}, {11, 2, 1},
                       {11, 1, 2}, {57, 5, 8}, {45, 5, 5}}) {
    g.HighBid = c.highBid;
    EXPECT_EQ(GetLowestLegalLevel(g, c.strain), c.level) << c.highBid << " " << c.strain;
  }
}

TEST_F(Auction, JumpsFreeBiddersAndReverses) {
  MakeCalls(g, {"1C", "P", "2H", "P", "2S", "P", "4S", "P", "5C"});
  EXPECT_FALSE(IsJumpBid(g, South, 1));
  EXPECT_TRUE(IsJumpBid(g, North, 1));   // 2H over 1C: a jump shift
  EXPECT_FALSE(IsJumpBid(g, South, 2));  // 2S over 2H
  EXPECT_TRUE(IsJumpBid(g, North, 2));   // 4S over 2S
  EXPECT_FALSE(IsJumpBid(g, South, 3));  // 5C over 4S
  EXPECT_FALSE(IsJumpBid(g, East, 1));   // a pass
  EXPECT_FALSE(IsJumpBid(g, East, 3));   // no call yet
  EXPECT_EQ(g.HandInfo(North).HasJumped, -1);
  EXPECT_EQ(g.HandInfo(North).JumpedLast, -1);
  EXPECT_EQ(g.HandInfo(South).HasJumped, 0);  // an opening bid is no jump

  Game f;
  testing::DealFrom(f, kSouthOpens, South);
  MakeCalls(f, {"1C", "1H", "P", "P"});
  EXPECT_TRUE(RhoCalledInRound(f, North, 1));   // East, just before North, bid
  EXPECT_FALSE(RhoCalledInRound(f, South, 2));  // the dealer looks at West's call of round 1
  EXPECT_TRUE(IsFreeBidder(f, North));   // the right-hand opponent bid
  EXPECT_TRUE(IsFreeBidder(f, South));   // the partner passed
  EXPECT_FALSE(IsFreeBidder(f, West));   // neither

  Game r;
  testing::DealFrom(r, kSouthOpens, South);
  MakeCalls(r, {"1H", "P", "1S", "P", "2C"});
  r.AuctionRound = 2;
  EXPECT_TRUE(BidHighThenLow(r, South));  // hearts then clubs: down
  testing::DealFrom(r, kSouthOpens, South);
  MakeCalls(r, {"1C", "P", "1S", "P", "2H"});
  r.AuctionRound = 2;
  EXPECT_FALSE(BidHighThenLow(r, South));  // clubs then hearts: a reverse
}

TEST_F(Auction, LegalCallsAndTheHumansButtons) {
  g.HumanSeat = South;
  EXPECT_TRUE(BidButtonEnabled(g, Call("1C")));
  EXPECT_FALSE(DoubleButtonEnabled(g));  // nothing to double
  EXPECT_FALSE(IsLegalCall(g, South, Redouble));
  g.SeatToAct = East;
  MakeCalls(g, {"1H"});  // East opens
  EXPECT_FALSE(BidButtonEnabled(g, Call("1D")));
  EXPECT_FALSE(BidButtonEnabled(g, Call("1H")));
  EXPECT_TRUE(BidButtonEnabled(g, Call("1S")));
  EXPECT_TRUE(BidButtonEnabled(g, Call("2C")));
  EXPECT_TRUE(DoubleButtonEnabled(g));  // an opponent's bid
  EXPECT_FALSE(BidButtonEnabled(g, 6));
  EXPECT_FALSE(BidButtonEnabled(g, 61));
  MakeCalls(g, {"X"});  // North doubles East
  EXPECT_FALSE(DoubleButtonEnabled(g));  // "REDBL": only the doubled side may redouble
  EXPECT_TRUE(IsLegalCall(g, West, Redouble));
  EXPECT_FALSE(IsLegalCall(g, North, Redouble));
  EXPECT_FALSE(IsLegalCall(g, West, Double));
}

TEST_F(Auction, CallsThatCannotStandAreRecordedAsPasses) {
  struct Case {
    std::initializer_list<const char*> before;
    int call;
    int recorded;
    bool replaced;
  };
  const Case cases[] = {
      {{"1S", "P"}, Call("1H"), Pass, true},            // not above the contract
      {{"1S", "P"}, Call("1S"), Pass, true},            // not above it either
      {{"1S", "P"}, Double, Pass, true},                // doubling the partner
      {{"1S"}, Double, Double, false},                  // doubling an opponent
      {{"1S", "X"}, Double, Redouble, false},           // a double of the doubled side's bid: its redouble
      {{"1S", "X", "P"}, Double, Pass, true},           // ... but the doubling side cannot redouble
      {{"1S", "X", "XX"}, Double, Pass, true},          // doubling a redoubled bid
      {{"1S", "X"}, Redouble, Redouble, false},         // the partner of the doubled side
      {{"1S", "X", "P"}, Redouble, Pass, true},         // redoubling the own double
      {{}, Redouble, Pass, true},                       // nothing doubled
      {{"1S", "P", "P"}, Call("1N"), Call("1N"), false}, // a bid above it
  };
  for (const Case& c : cases) {
    Game t;
    testing::DealFrom(t, kSouthOpens, South);
    MakeCalls(t, c.before);
    const long before = t.IllegalCallsReplaced;
    const int seat = t.SeatToAct;
    const int round = t.AuctionRound;
    t.Bids(seat, round) = c.call;
    Bid2Screen(t, seat);
    EXPECT_EQ(t.Bids(seat, round), c.recorded) << FormatCall(c.call) << " after " << c.before.size();
    EXPECT_EQ(t.IllegalCallsReplaced - before, c.replaced ? 1 : 0);
    if (c.recorded == Redouble) {
      EXPECT_EQ(t.DoubleState, 2);
    }
    EXPECT_EQ(t.SeatToAct, GetNextSeat(seat));
  }
}

TEST_F(Auction, CodesTheAuctionCannotTakeEndIt) {
  for (int code : {3, 6, 10, 18, 29, 61, 99}) {
    Game t;
    testing::DealFrom(t, kSouthOpens, South);
    MakeCalls(t, {"1C"});
    t.Bids(East, 1) = code;
    Bid2Screen(t, East);
    EXPECT_EQ(t.Bids(East, 1), Pass) << code;
    EXPECT_EQ(t.PassCount, 4) << code;
    EXPECT_EQ(t.HighBid, Call("1C"));
    EXPECT_FALSE(HasContract(t));
  }
  MakeCalls(g, {"1C"});
  g.Bids(East, 1) = NoCall;  // no call yet is a pass
  Bid2Screen(g, East);
  EXPECT_EQ(g.Bids(East, 1), Pass);
  EXPECT_EQ(g.PassCount, 1);
  EXPECT_EQ(g.IllegalCallsReplaced, 0);
}

TEST_F(Auction, RecordingACallMovesTheAuctionOn) {
  MakeCalls(g, {"1C", "P", "1N", "X"});
  EXPECT_EQ(g.AuctionRound, 2);  // West is the dealer's right-hand opponent
  EXPECT_EQ(g.SeatToAct, South);
  EXPECT_EQ(g.HighBid, Call("1N"));
  EXPECT_EQ(g.HighBidder, North);
  EXPECT_EQ(g.DoubleState, 1);
  EXPECT_EQ(g.PassCount, 0);
  EXPECT_EQ(g.LastCall, Double);
  EXPECT_EQ(g.SuitInfo(South, 1).TimesBid, 1);
  EXPECT_EQ(g.SuitInfo(North, 1).TimesBid, 0);  // no trump is not counted
  MakeCalls(g, {"2C", "P", "P"});
  EXPECT_EQ(g.DoubleState, 0);  // a bid ends the double
  EXPECT_EQ(g.SuitInfo(South, 1).TimesBid, 2);
  EXPECT_EQ(g.PassCount, 2);
  EXPECT_EQ(ops.CallsStartingWith("ShowCall").front(), "ShowCall(1,1,1)");
  EXPECT_EQ(ops.CallsStartingWith("ShowCall")[1], "ShowCall(2,0,0)");
  EXPECT_EQ(ops.CallsStartingWith("ShowCall")[3], "ShowCall(4,0,1)");
}

TEST_F(Auction, TheRecordRunsOutAfterSevenRounds) {
  MakeCalls(g, {"1C", "P", "1D", "P", "1H", "P", "1S", "P", "1N", "P", "2C", "P", "2D", "P",
                "2H", "P", "2S", "P", "2N", "P", "3C", "P", "3D", "P", "3H", "P", "3S", "P"});
  EXPECT_EQ(g.AuctionRound, 8);
  EXPECT_EQ(g.PassCount, 4);
  EXPECT_EQ(g.HighBid, Call("3S"));
  EXPECT_FALSE(HasContract(g));  // no contract is played
  EXPECT_EQ(ContractDeclarer(g), 0);
}

TEST_F(Auction, ThreePassesThatFillTheRecordEndTheAuctionWithItsContract) {
  // The 3 hearts that opens the seventh round, passed by the record's last three calls.
  MakeCalls(g, {"1C", "P", "1D", "P", "1H", "P", "1S", "P", "1N", "P", "2C", "P", "2D", "P",
                "2H", "P", "2S", "P", "2N", "P", "3C", "P", "3D", "P", "3H", "P", "P"});
  ASSERT_EQ(g.AuctionRound, 7);
  MakeCalls(g, {"P"});
  EXPECT_EQ(g.AuctionRound, 8);
  EXPECT_EQ(g.PassCount, 3);
  EXPECT_TRUE(HasContract(g));
  EXPECT_EQ(g.HighBid, Call("3H"));
  EXPECT_EQ(ContractDeclarer(g), g.HighBidder);
}

TEST_F(Auction, TheLoopEndsWhereTheRulesSay) {
  ops.calls.clear();  // the deal's own table calls
  RunAuction(g);
  EXPECT_EQ(AuctionCalls(g).size(), 4u);  // the dealer opens, three passes
  EXPECT_EQ(g.AuctionRound, 2);
  EXPECT_TRUE(HasContract(g));
  EXPECT_EQ(ContractDeclarer(g), South);
  EXPECT_EQ(g.Opener, South);
  EXPECT_EQ(g.Responder, North);
  EXPECT_EQ(ops.calls.front(), "ShowBidButtons");
  EXPECT_TRUE(ops.CallsStartingWith("WaitForEvents").empty());  // no pauses in the computer's run

  Game fourth;
  testing::DealFrom(fourth, kSouthOpens, East);
  fourth.HumanSeat = 0;
  RunAuction(fourth);
  EXPECT_EQ(Calls(fourth).substr(0, 6), "P P P ");  // East, North, West pass; South opens
  EXPECT_EQ(AuctionCalls(fourth).size(), 7u);
  EXPECT_EQ(fourth.AuctionRound, 2);
  EXPECT_EQ(ContractDeclarer(fourth), South);

  Game none;
  testing::DealFrom(none, kNobodyOpens, West);
  none.HumanSeat = 0;
  RunAuction(none);
  EXPECT_EQ(Calls(none), "P P P P");
  EXPECT_EQ(none.PassCount, 4);
  EXPECT_EQ(none.HighBid, 0);
  EXPECT_FALSE(HasContract(none));
}

TEST_F(Auction, TheDeclarerFirstNamedTheStrain) {
  MakeCalls(g, {"1H", "P", "2C", "P", "2H", "P", "4H", "P", "P", "P"});
  EXPECT_TRUE(HasContract(g));
  EXPECT_EQ(g.HighBidder, North);
  EXPECT_EQ(ContractDeclarer(g), South);
}

class HumanBids : public Auction {
 protected:
  void SetUp() override {
    Auction::SetUp();
    platform::FixedClock* c = &clock;
    ops.clock = c;
    g.clock = c;
    g.HumanSeat = South;
  }
  platform::FixedClock clock;
};

TEST_F(HumanBids, TheHumansCallIsRecordedAndExplained) {
  ops.humanCalls = {Call("1H")};
  MakeCalls(g, {"2C"});  // the suggestion the table shows
  EXPECT_EQ(ops.callSuggestions, std::vector<int>{Call("2C")});
  EXPECT_EQ(g.Bids(South, 1), Call("1H"));
  EXPECT_EQ(g.Opener, South);  // the human's bid makes it the opener
  EXPECT_EQ(g.WhatTextTail,
            "We are  the opener. \r\nAn opening bid of 1 of any suit, means 13 to 24 points. ");
  EXPECT_EQ(g.HumanShownMin, 13);
  EXPECT_EQ(g.HumanShownMax, 24);
  EXPECT_FALSE(g.WaitingForYou);
  MakeCalls(g, {"X"});  // East doubles South's heart
  ops.humanCalls = {Double};
  MakeCalls(g, {"P", "P", "P"});  // North and West pass, South presses "REDBL"
  EXPECT_EQ(g.Bids(South, 2), Redouble);
  EXPECT_EQ(g.DoubleState, 2);
  EXPECT_EQ(ops.CallsStartingWith("ShowCall").back(), "ShowCall(1,0,2)");
}

TEST_F(HumanBids, AHumanPassLeavesNoRoleAndAnUnofferedCallIsAPass) {
  ops.humanCalls = {Pass};
  MakeCalls(g, {"1H"});
  EXPECT_EQ(g.Bids(South, 1), Pass);
  EXPECT_EQ(g.Opener, 0);
  EXPECT_EQ(g.WhatTextTail.substr(0, 30), "We are passing never having bi");
  MakeCalls(g, {"1S"});  // East opens
  ops.humanCalls = {};
  MakeCalls(g, {"P", "P"});
  ops.humanCalls = {Call("1D")};  // not above 1 spade: the table would not offer it
  MakeCalls(g, {"P"});
  EXPECT_EQ(g.Bids(South, 2), Pass);
  EXPECT_EQ(g.IllegalCallsReplaced, 0);  // the human's own calls are not the computer's
}

TEST_F(HumanBids, AuctionsWithAHumanPauseAfterEachCall) {
  g.PauseAfterBid = 50;
  RunAuction(g);
  EXPECT_EQ(ops.CallsStartingWith("WaitForEvents").size(), AuctionCalls(g).size());
  EXPECT_EQ(ops.CallsStartingWith("WaitForHumanCall").size(), 1u);  // South opens; three passes
  EXPECT_EQ(g.Opener, South);  // the human took the suggested opening
}

}  // namespace
}  // namespace bridge
