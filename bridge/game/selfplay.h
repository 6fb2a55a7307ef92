// The headless auction run: seeded deals bid by the computer at all four seats, one line of
// text a deal (the deal, the calls, the contract and the declarer) and a summary line. The
// bridge-selfplay tool prints it; the tests check its invariants.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bridge {

struct Game;

struct SelfPlayDeal {
  long number = 0;
  int dealer = 0;
  std::string pbn;
  std::vector<int> calls;  // in the order they were made, from the dealer on
  int contract = 0;        // HighBid; 0 without a contract
  int doubleState = 0;
  int declarer = 0;
  bool passedOut = false;
};

struct SelfPlaySummary {
  long deals = 0;
  long contracts = 0;
  long passedOut = 0;
  long illegalReplaced = 0;
};

// "P", "X", "XX", "1C" .. "7N".
std::string FormatCall(int code);
// The calls of the record in the order they were made, from the dealer on.
std::vector<int> AuctionCalls(const Game& g);
// deal=K dealer=D pbn="S:..." auction="..." contract=C declarer=D
std::string FormatDealLine(const SelfPlayDeal& deal);
// deals=N contracts=C passed_out=P illegal_replaced=I
std::string FormatSummaryLine(const SelfPlaySummary& summary);

// Deals and bids the given number of hands, the hand numbers drawn from a source seeded with
// seed (a fixed clock, so a seed is always the same run); onDeal sees each finished auction.
SelfPlaySummary RunSelfPlay(long deals, std::uint64_t seed,
                            const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal);

}  // namespace bridge
