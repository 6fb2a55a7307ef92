// Whole seeded hands with the computer at all four seats, judged by referees of the tests' own:
// every auction ends, every call is legal where it was made, the contract and declarer agree with
// the calls, and the engine's own judgement of every call at the auction's end agrees with the
// referee's; every hand is played to the thirteenth trick by the laws of the game, each card with
// its reason. A fingerprint of the output pins the behaviour: a change of the bidding or the play
// on purpose updates it.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "bridge/play/cards.h"
#include "fixtures/auction_referee.h"
#include "fixtures/deal_fixture.h"
#include "fixtures/play_referee.h"

namespace bridge {
namespace {

std::uint64_t Fnv1a(std::uint64_t h, const std::string& text) {
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  return h;
}

std::vector<int> CallsOf(const std::string& text) {
  std::vector<int> calls;
  std::istringstream in(text);
  for (std::string call; in >> call;) calls.push_back(call == "?" ? 5 : testing::Call(call));
  return calls;
}

// The referee itself, on records written by hand (South deals; "?" is a code that is no call).
TEST(AuctionReferee, JudgesBidOrderDoublesAndTheEnd) {
  struct Case {
    const char* calls;
    const char* fault;  // the start of the fault, empty for none
    const char* contract;
    int doubled, declarer;
  };
  const Case cases[] = {
      {"1C 1D P P P", "", "1D", 0, East},  // the same level in a higher strain
      {"1N 2C P P P", "", "2C", 0, East},  // a higher level in a lower strain
      {"1D 1C", "call 2 (code 11): an insufficient bid", "", 0, 0},
      {"2C 1N", "call 2 (code 51): an insufficient bid", "", 0, 0},
      {"1H P 1H", "call 3 (code 31): an insufficient bid", "", 0, 0},
      {"X", "call 1 (code 1): a double with no bid", "", 0, 0},
      {"1H P X", "call 3 (code 1): a double of the own side's bid", "", 0, 0},
      {"1H X P X", "call 4 (code 1): a double of a bid already doubled", "", 0, 0},
      {"1H X XX X", "call 4 (code 1): a double of a bid already doubled", "", 0, 0},
      {"XX", "call 1 (code 2): a redouble with no double", "", 0, 0},
      {"1H X P XX", "call 4 (code 2): a redouble of the own side's double", "", 0, 0},
      {"1H X 1S XX", "call 4 (code 2): a redouble with no double", "", 0, 0},  // the new bid clears the double
      {"1H X XX P P P", "", "1H", 2, South},
      {"1H X P P P", "", "1H", 1, South},
      {"1H X 1S P P P", "", "1S", 0, North},
      {"P P P P", "", "", 0, 0},
      {"P P P", "the auction did not end", "", 0, 0},
      {"P 1H P P", "the auction did not end", "", 0, 0},
      {"1H P P P P", "call 5 (code 0): a call after the auction ended", "", 0, 0},
      {"?", "call 1 (code 5): not a call", "", 0, 0},
      {"P 1H P 2H P P P", "", "2H", 0, East},
      {"1S P 2H P 4H P P P", "", "4H", 0, North},  // the first of the side to name the strain
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    const testing::AuctionVerdict v = testing::JudgeAuction(South, CallsOf(c.calls));
    EXPECT_EQ(v.fault.substr(0, std::string(c.fault).size()), c.fault);
    EXPECT_EQ(v.fault.empty(), std::string(c.fault).empty()) << v.fault;
    EXPECT_EQ(v.contract, *c.contract ? testing::Call(c.contract) : 0);
    EXPECT_EQ(v.doubled, c.doubled);
    EXPECT_EQ(v.declarer, c.declarer);
  }
  // A record that fills without three passes is cut off, with no contract.
  std::vector<int> climbing;
  for (int level = 1; climbing.size() < testing::AuctionReferee::RecordCalls; ++level)
    for (int strain = 1; strain <= 5 && climbing.size() < testing::AuctionReferee::RecordCalls; ++strain)
      climbing.push_back(strain * 10 + level);
  testing::AuctionVerdict v = testing::JudgeAuction(East, climbing);
  EXPECT_EQ(v.fault, "");
  EXPECT_TRUE(v.cutOff);
  EXPECT_EQ(v.contract, 0);
  climbing.push_back(Pass);
  EXPECT_EQ(testing::JudgeAuction(East, climbing).fault, "call 29 (code 0): a call after the auction ended");
}

TEST(SelfPlay, TenThousandSeededAuctionsFollowTheLaws) {
  long contracts = 0, passedOut = 0;
  const std::regex line(
      "deal=[0-9]+ dealer=[SWNE] pbn=\"S:([AKQJT2-9]+|-)(\\.([AKQJT2-9]+|-)){3}( ([AKQJT2-9]+|-)(\\.([AKQJT2-9]+|-)){3}){3}\" "
      "auction=\"(P|X|XX|[1-7][CDHSN])( (P|X|XX|[1-7][CDHSN]))*\" contract=(PASS|[1-7][CDHSN](X|XX)?) "
      "declarer=[SWNE-] tricks=([0-9]|1[0-3]|-)");
  const SelfPlaySummary summary = RunSelfPlay(10000, 20240601, [&](const Game& g, const SelfPlayDeal& deal) {
    ASSERT_EQ(CheckInvariants(g), "") << deal.number;
    ASSERT_TRUE(g.PassCount == 4 || (g.PassCount >= 3 && g.AuctionRound >= 2)) << deal.number;
    const testing::AuctionVerdict r = testing::JudgeAuction(deal.dealer, deal.calls);
    ASSERT_EQ(r.fault, "") << FormatDealLine(deal);
    EXPECT_EQ(deal.passedOut, r.contract == 0) << FormatDealLine(deal);
    EXPECT_EQ(deal.contract, r.contract) << FormatDealLine(deal);
    EXPECT_EQ(deal.doubleState, r.doubled) << FormatDealLine(deal);
    EXPECT_EQ(deal.declarer, r.declarer) << FormatDealLine(deal);
    EXPECT_EQ(deal.declarer, ContractDeclarer(g));
    // The engine judges every call over the final auction as the referee does, whatever the
    // bidders happened to choose.
    testing::AuctionReferee referee(deal.dealer);
    for (int call : deal.calls) referee.Take(call);
    for (int seat = 1; seat <= 4; ++seat)
      for (int code = -1; code <= 60; ++code)
        ASSERT_EQ(IsLegalCall(g, seat, code), referee.Refusal(seat, code).empty())
            << "seat " << seat << ", code " << code << ": " << referee.Refusal(seat, code) << "\n"
            << FormatDealLine(deal);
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

TEST(SelfPlay, WholeHandsArePlayedByTheLawsWithAReasonForEveryCard) {
  long played = 0, tricks = 0, made = 0;
  const SelfPlaySummary summary = RunSelfPlay(
      1500, 424242,
      [&](const Game& g, const SelfPlayDeal& deal) {
        ASSERT_EQ(CheckInvariants(g), "") << deal.number;
        if (deal.passedOut) {
          EXPECT_EQ(deal.tricks, -1);
          EXPECT_TRUE(deal.cards.empty());
          return;
        }
        ++played;
        std::vector<testing::PlayedCard> cards;
        for (const SelfPlayCard& c : deal.cards) {
          cards.push_back({c.seat, c.card});
          EXPECT_FALSE(c.text.empty()) << FormatDealLine(deal) << " trick " << c.trick;
        }
        const int trumps = StrainOf(deal.contract);
        const testing::PlayVerdict v = testing::JudgePlay(deal.pbn, trumps, GetNextSeat(deal.declarer), cards);
        ASSERT_EQ(v.fault, "") << FormatDealLine(deal);
        EXPECT_EQ(v.tricks[1] + v.tricks[2], 13);
        EXPECT_EQ(deal.tricks, v.tricks[static_cast<std::size_t>(SideOfSeat(deal.declarer))]) << FormatDealLine(deal);
        EXPECT_EQ(deal.cards.back().trick, 13);
        tricks += deal.tricks;
        if (deal.tricks >= LevelOf(deal.contract) + 6) ++made;
      },
      SelfPlayOptions{true});
  EXPECT_EQ(summary.contracts, played);
  EXPECT_EQ(summary.tricks, tricks);
  EXPECT_EQ(summary.made, made);
  EXPECT_EQ(summary.fallbackCards, 0);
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
            "auction=\"1H P 2C X 2S P 3C 3D 3H P 4H X P P P\" contract=4HX declarer=S tricks=9");
  EXPECT_EQ(first, 7139596431678309747ull);
}

// The cards and their reasons of a few seeds, as the trace prints them.
TEST(SelfPlay, TheTraceFingerprintHolds) {
  std::uint64_t trace = 0xCBF29CE484222325ull;
  for (std::uint64_t seed : {3u, 5u, 8u}) {
    RunSelfPlay(
        20, seed,
        [&](const Game&, const SelfPlayDeal& deal) {
          trace = Fnv1a(trace, FormatDealLine(deal) + "\n");
          for (const SelfPlayCard& c : deal.cards) trace = Fnv1a(trace, FormatCardLine(c) + "\n");
        },
        SelfPlayOptions{true});
  }
  EXPECT_EQ(trace, 4764289848718435096ull);
}

TEST(SelfPlay, TheSummaryLine) {
  SelfPlaySummary s;
  s.deals = 10;
  s.contracts = 9;
  s.passedOut = 1;
  s.illegalReplaced = 2;
  s.tricks = 71;
  s.made = 6;
  s.fallbackCards = 0;
  EXPECT_EQ(FormatSummaryLine(s),
            "deals=10 contracts=9 passed_out=1 illegal_replaced=2 tricks=71 made=6 fallback_cards=0");
  SelfPlayDeal d;
  d.number = 3;
  d.dealer = West;
  d.pbn = "S:x";
  d.calls = {Pass, 41, Double, Redouble, Pass, Pass, Pass};
  d.contract = 41;
  d.doubleState = 2;
  d.declarer = South;
  d.tricks = 8;
  EXPECT_EQ(FormatDealLine(d),
            "deal=3 dealer=W pbn=\"S:x\" auction=\"P 1S X XX P P P\" contract=1SXX declarer=S tricks=8");
  d.passedOut = true;
  d.declarer = 0;
  d.tricks = -1;
  EXPECT_EQ(FormatDealLine(d).substr(FormatDealLine(d).find("contract")), "contract=PASS declarer=- tricks=-");
}

TEST(SelfPlay, ReasonAndCardLinesKeepTheirTextOnOneLine) {
  EXPECT_EQ(Quoted("End Game.\r\nsay \"go\" a\\b\nc"), "\"End Game.\\nsay \\\"go\\\" a\\\\b\\nc\"");
  EXPECT_EQ(FormatCardLine({12, West, testing::Card("TH"), "Lead our last card. "}),
            "  trick=12 seat=W card=TH why=\"Lead our last card. \"");
  EXPECT_EQ(FormatWhyLine({North, Pass, Pass, ""}), "why seat=N call=P text=\"\"");
  EXPECT_EQ(FormatWhyLine({East, Pass, 41, "x"}), "why seat=E call=P text=\"x\" replaced=1S");
}

TEST(SelfPlay, OneDealFromItsTableNotation) {
  SelfPlaySummary summary;
  std::vector<SelfPlayDeal> seen;
  const char* pbn = "S:AKQJT98765432.-.-.- -.AKQJT98765432.-.- -.-.AKQJT98765432.- -.-.-.AKQJT98765432";
  ASSERT_TRUE(RunSelfPlayDeal(pbn, South, [&](const Game&, const SelfPlayDeal& d) { seen.push_back(d); }, summary,
                              SelfPlayOptions{true}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].pbn, pbn);
  EXPECT_EQ(seen[0].dealer, South);
  EXPECT_EQ(summary.deals, 1);
  if (!seen[0].passedOut) {
    EXPECT_EQ(seen[0].cards.size(), 52u);
  }
  EXPECT_FALSE(RunSelfPlayDeal("S:AK", South, nullptr, summary));
  EXPECT_FALSE(RunSelfPlayDeal(pbn, 0, nullptr, summary));
  EXPECT_EQ(summary.deals, 1);
}

}  // namespace
}  // namespace bridge
