// The soak of whole seeded auctions with every chooser at work: 100,000 deals (10,000 in the
// sanitizer build) bid by the computer at all four seats, each judged by the tests' own referee.
// Every auction ends, every call stands where it was made, the contract and declarer agree with
// the calls, no formed call had to be replaced, and a deal is passed out exactly when no seat
// opens by the opener's first-round rules. The hands are not played.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/opener.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "bridge/game/table_ops.h"
#include "fixtures/auction_referee.h"
#include "fixtures/deal_fixture.h"
#include "platform/runtime/clock.h"

namespace bridge {
namespace {

#ifdef SUITE_SANITIZED
constexpr long SoakDeals = 10000;
constexpr int BiasedDeals = 2000;
constexpr int HumanDeals = 10000;
#else
constexpr long SoakDeals = 100000;
constexpr int BiasedDeals = 20000;
constexpr int HumanDeals = 100000;
#endif

// Whether any seat opens the deal, asked of the opener's rules alone: the deal valued afresh
// from its text and each seat in turn from the dealer asked for its first-round call.
bool SomeSeatOpens(const SelfPlayDeal& deal) {
  Game h;
  h.HumanSeat = 0;
  h.BiddingInProgress = true;
  testing::DealFrom(h, deal.pbn.c_str(), deal.dealer);
  for (int i = 0; i < Seats; ++i) {
    const int seat = h.SeatToAct;
    ChooseOpenerBid(h);
    if (CallAt(h, seat, 1) > 0) return true;
  }
  return false;
}

TEST(AuctionSoak, SeededAuctionsEndLegallyAndOnlyUnopenedDealsPassOut) {
  long checked = 0;
  SelfPlayOptions auctionOnly;
  auctionOnly.play = false;
  const SelfPlaySummary summary = RunSelfPlay(SoakDeals, 424242, [&](const Game& g, const SelfPlayDeal& deal) {
    ASSERT_EQ(CheckInvariants(g), "") << FormatDealLine(deal);
    const testing::AuctionVerdict v = testing::JudgeAuction(deal.dealer, deal.calls);
    ASSERT_EQ(v.fault, "") << FormatDealLine(deal);
    ASSERT_FALSE(v.cutOff) << FormatDealLine(deal);
    ASSERT_EQ(deal.contract, v.contract) << FormatDealLine(deal);
    ASSERT_EQ(deal.doubleState, v.doubled) << FormatDealLine(deal);
    ASSERT_EQ(deal.declarer, v.declarer) << FormatDealLine(deal);
    ASSERT_EQ(g.IllegalCallsReplaced, 0) << FormatDealLine(deal);
    // Every passed-out deal, and a sample of the others, asked again of the opener's rules.
    if (deal.passedOut || deal.number % 97 == 0) {
      ASSERT_EQ(deal.passedOut, !SomeSeatOpens(deal)) << FormatDealLine(deal);
      ++checked;
    }
  }, auctionOnly);
  EXPECT_EQ(summary.deals, SoakDeals);
  EXPECT_EQ(summary.illegalReplaced, 0);
  EXPECT_EQ(summary.tricks, 0);
  EXPECT_GT(summary.passedOut, 0);
  EXPECT_GT(checked, SoakDeals / 100);
}

// A deal in table notation from a shuffle of its own.
std::string ShuffledDeal(std::mt19937& rng) {
  std::vector<int> cards(52);
  for (int i = 0; i < 52; ++i) cards[i] = i;
  std::shuffle(cards.begin(), cards.end(), rng);
  std::string pbn = "S:";
  for (int hand = 0; hand < 4; ++hand) {
    if (hand > 0) pbn += ' ';
    for (int suit = 3; suit >= 0; --suit) {
      std::vector<int> ranks;
      for (int i = hand * 13; i < hand * 13 + 13; ++i)
        if (cards[i] / 13 == suit) ranks.push_back(cards[i] % 13);
      std::sort(ranks.rbegin(), ranks.rend());
      for (int rank : ranks) pbn += "23456789TJQKA"[rank];
      if (ranks.empty()) pbn += '-';
      if (suit > 0) pbn += '.';
    }
  }
  return pbn;
}

TEST(AuctionSoak, EveryBiasAtEverySeatBidsOnlyCallsThatStand) {
  // The self-play run bids with the Normal bias; here each seat has a bias of its own, from
  // Timid to Reckless, and each auction is judged by the referee. (It found the seventh-round
  // contract whose three passes filled the record, once thrown in.)
  std::mt19937 rng(77);
  SilentTableOps silent;
  for (int k = 0; k < BiasedDeals; ++k) {
    Game g;
    g.HumanSeat = 0;
    std::string biases;
    for (int seat = 1; seat <= Seats; ++seat) {
      g.Aggressiveness(seat) = static_cast<int>(rng() % 5);
      biases += std::to_string(g.Aggressiveness(seat));
    }
    const std::string pbn = ShuffledDeal(rng);
    const int dealer = 1 + static_cast<int>(rng() % 4);
    testing::DealFrom(g, pbn.c_str(), dealer);
    g.ops = &silent;
    g.BiddingInProgress = true;
    RunAuction(g);
    const testing::AuctionVerdict v = testing::JudgeAuction(dealer, AuctionCalls(g));
    ASSERT_EQ(v.fault, "") << pbn << " dealer " << dealer << " biases " << biases;
    ASSERT_EQ(g.IllegalCallsReplaced, 0) << pbn << " dealer " << dealer << " biases " << biases;
    ASSERT_EQ(HasContract(g) ? g.HighBid : 0, v.contract) << pbn << " dealer " << dealer;
  }
}

// The human at the table: 40 in 100 the call suggested, 20 a pass, else any call the table
// offers, a grand slam as likely as the cheapest bid.
class RandomHuman : public TableOps {
 public:
  explicit RandomHuman(std::mt19937& rng) : rng_(rng) {}
  int WaitForHumanCall(Game& g, int suggestion) override {
    const unsigned r = rng_() % 100;
    if (r < 40) return suggestion;
    if (r < 60) return Pass;
    std::vector<int> offered;
    for (int code : {Double, Redouble})
      if (IsLegalCall(g, g.HumanSeat, code)) offered.push_back(code);
    for (int level = 1; level <= 7; ++level)
      for (int strain = 1; strain <= 5; ++strain)
        if (IsLegalCall(g, g.HumanSeat, strain * 10 + level)) offered.push_back(strain * 10 + level);
    return offered.empty() ? Pass : offered[rng_() % offered.size()];
  }

 private:
  std::mt19937& rng_;
};

TEST(AuctionSoak, WhateverTheHumanCallsTheComputerAnswersWithCallsThatStand) {
  // The human's odd calls (a grand slam out of the blue, a redouble at the 7 level) take the
  // rules where seeded self-play never goes; every call formed for the computer seats, and every
  // suggestion worked out for the human, must still stand.
  std::mt19937 rng(999);
  platform::FixedClock clock;
  RandomHuman human(rng);
  for (int k = 0; k < HumanDeals; ++k) {
    Game g;
    g.clock = &clock;
    g.PauseAfterBid = 0;
    for (int seat = 1; seat <= Seats; ++seat) g.Aggressiveness(seat) = static_cast<int>(rng() % 5);
    const std::string pbn = ShuffledDeal(rng);
    const int dealer = 1 + static_cast<int>(rng() % 4);
    testing::DealFrom(g, pbn.c_str(), dealer);
    g.HumanSeat = South;
    g.ops = &human;
    g.BiddingInProgress = true;
    RunAuction(g);
    std::string calls;
    for (int call : AuctionCalls(g)) calls += FormatCall(call) + " ";
    const testing::AuctionVerdict v = testing::JudgeAuction(dealer, AuctionCalls(g));
    ASSERT_EQ(v.fault, "") << pbn << " dealer " << dealer << ": " << calls;
    ASSERT_EQ(g.IllegalCallsReplaced, 0) << pbn << " dealer " << dealer << ": " << calls;
  }
}

}  // namespace
}  // namespace bridge
