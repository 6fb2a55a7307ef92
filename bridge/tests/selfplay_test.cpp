// Whole seeded auctions with the computer at all four seats: every auction ends, every call is
// legal where it was made, and the contract and declarer agree with the calls. A fingerprint
// of the output pins the behaviour: a change of the bidding on purpose updates it.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "bridge/play/cards.h"

namespace bridge {
namespace {

struct Referee {
  int contract = 0;
  int doubled = 0;
  int declarer = 0;
  bool ended = false;
  std::string fault;
};

// Replays the calls as the laws of the game take them.
Referee Replay(int dealer, const std::vector<int>& calls) {
  Referee r;
  int high = 0, highBidder = 0, passes = 0;
  int seat = dealer;
  for (std::size_t i = 0; i < calls.size(); ++i, seat = GetNextSeat(seat)) {
    const int c = calls[i];
    if (r.ended) {
      r.fault = "a call after the auction ended";
      return r;
    }
    if (c == Pass) {
      ++passes;
    } else if (c == Double) {
      if (high == 0 || r.doubled != 0 || SameSide(highBidder, seat)) r.fault = "a double that cannot stand";
      r.doubled = 1;
      passes = 0;
    } else if (c == Redouble) {
      if (high == 0 || r.doubled != 1 || !SameSide(highBidder, seat)) r.fault = "a redouble that cannot stand";
      r.doubled = 2;
      passes = 0;
    } else if (IsBid(c)) {
      if (high != 0 && BidRank(c) <= BidRank(high)) r.fault = "an insufficient bid";
      high = c;
      highBidder = seat;
      r.doubled = 0;
      passes = 0;
    } else {
      r.fault = "not a call";
    }
    if (!r.fault.empty()) return r;
    const std::size_t made = i + 1;
    if ((passes >= 3 && made >= 4) || made == 28) r.ended = true;
  }
  if (!r.ended) {
    r.fault = "the auction did not end";
    return r;
  }
  if (high != 0 && calls.size() < 28) {
    r.contract = high;
    // The first of the pair to name the strain plays it.
    seat = dealer;
    for (int c : calls) {
      if (IsBid(c) && StrainOf(c) == StrainOf(high) && SameSide(seat, highBidder)) {
        r.declarer = seat;
        break;
      }
      seat = GetNextSeat(seat);
    }
  } else {
    r.doubled = 0;
  }
  return r;
}

std::uint64_t Fnv1a(std::uint64_t h, const std::string& text) {
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  return h;
}

TEST(SelfPlay, TenThousandSeededAuctionsFollowTheLaws) {
  long contracts = 0, passedOut = 0;
  const std::regex line(
      "deal=[0-9]+ dealer=[SWNE] pbn=\"S:([AKQJT2-9]+|-)(\\.([AKQJT2-9]+|-)){3}( ([AKQJT2-9]+|-)(\\.([AKQJT2-9]+|-)){3}){3}\" "
      "auction=\"(P|X|XX|[1-7][CDHSN])( (P|X|XX|[1-7][CDHSN]))*\" contract=(PASS|[1-7][CDHSN](X|XX)?) "
      "declarer=[SWNE-]");
  const SelfPlaySummary summary = RunSelfPlay(10000, 20240601, [&](const Game& g, const SelfPlayDeal& deal) {
    ASSERT_EQ(CheckInvariants(g), "") << deal.number;
    ASSERT_TRUE(g.PassCount == 4 || (g.PassCount >= 3 && g.AuctionRound >= 2)) << deal.number;
    const Referee r = Replay(deal.dealer, deal.calls);
    ASSERT_EQ(r.fault, "") << FormatDealLine(deal);
    EXPECT_EQ(deal.passedOut, r.contract == 0) << FormatDealLine(deal);
    EXPECT_EQ(deal.contract, r.contract) << FormatDealLine(deal);
    EXPECT_EQ(deal.doubleState, r.doubled) << FormatDealLine(deal);
    EXPECT_EQ(deal.declarer, r.declarer) << FormatDealLine(deal);
    EXPECT_EQ(deal.declarer, ContractDeclarer(g));
    if (deal.number <= 200) {
      EXPECT_TRUE(std::regex_match(FormatDealLine(deal), line)) << FormatDealLine(deal);
    }
    (deal.passedOut ? passedOut : contracts)++;
  });
  EXPECT_EQ(summary.deals, 10000);
  EXPECT_EQ(summary.contracts, contracts);
  EXPECT_EQ(summary.passedOut, passedOut);
  EXPECT_EQ(summary.illegalReplaced, 0);
  EXPECT_GT(contracts, 9000);  // thrown-out dull deals make a pass-out rare
}

TEST(SelfPlay, TheSameSeedIsTheSameRunAndTheFingerprintHolds) {
  std::uint64_t first = 0xCBF29CE484222325ull, second = first;
  std::string firstLine;
  RunSelfPlay(1000, 7, [&](const Game&, const SelfPlayDeal& deal) {
    const std::string text = FormatDealLine(deal);
    if (firstLine.empty()) firstLine = text;
    first = Fnv1a(first, text + "\n");
  });
  RunSelfPlay(1000, 7, [&](const Game&, const SelfPlayDeal& deal) { second = Fnv1a(second, FormatDealLine(deal) + "\n"); });
  EXPECT_EQ(first, second);
  EXPECT_EQ(firstLine,
            "deal=1 dealer=S pbn=\"S:Q98754.KQJ95.9.K A2.T82.AK87432.7 KT.A6.QT6.QJ8652 J63.743.J5.AT943\" "
            "auction=\"1H P P P\" contract=1H declarer=S");
  EXPECT_EQ(first, 3922861861682140747ull);
}

TEST(SelfPlay, TheSummaryLine) {
  SelfPlaySummary s;
  s.deals = 10;
  s.contracts = 9;
  s.passedOut = 1;
  s.illegalReplaced = 2;
  EXPECT_EQ(FormatSummaryLine(s), "deals=10 contracts=9 passed_out=1 illegal_replaced=2");
  SelfPlayDeal d;
  d.number = 3;
  d.dealer = West;
  d.pbn = "S:x";
  d.calls = {Pass, 41, Double, Redouble, Pass, Pass, Pass};
  d.contract = 41;
  d.doubleState = 2;
  d.declarer = South;
  EXPECT_EQ(FormatDealLine(d), "deal=3 dealer=W pbn=\"S:x\" auction=\"P 1S X XX P P P\" contract=1SXX declarer=S");
  d.passedOut = true;
  d.declarer = 0;
  EXPECT_EQ(FormatDealLine(d).substr(FormatDealLine(d).find("contract")), "contract=PASS declarer=-");
}

}  // namespace
}  // namespace bridge
