// The headless run: seeded deals (or one deal given in table notation) bid and played by the
// computer at all four seats, one line of text a deal (the deal, the calls, the contract, the
// declarer and the declaring side's tricks), optionally the reason of every call and every card,
// and a summary line. The bridge-selfplay tool prints it; the tests check its invariants.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bridge {

struct Game;
class Statistics;

// A call as the auction recorded it, with its chooser's reasons; formed is the call the chooser
// formed when it was recorded as a pass instead (else equal to call).
struct SelfPlayCallReason {
  int seat = 0;
  int call = 0;
  int formed = 0;
  std::string text;
};

// A card as it was played: trick 1..13, the seat, the card and WhyText as PlayCard received it.
struct SelfPlayCard {
  int trick = 0;
  int seat = 0;
  int card = 0;
  std::string text;
};

struct SelfPlayDeal {
  long number = 0;
  int dealer = 0;
  std::string pbn;
  std::vector<int> calls;  // in the order they were made, from the dealer on
  int contract = 0;        // HighBid; 0 without a contract
  int doubleState = 0;
  int declarer = 0;
  bool passedOut = false;
  int tricks = -1;  // the declaring side's tricks; -1 when passed out
  std::vector<SelfPlayCallReason> reasons;  // with SelfPlayOptions::record
  std::vector<SelfPlayCard> cards;          // with SelfPlayOptions::record
};

struct SelfPlaySummary {
  long deals = 0;
  long contracts = 0;
  long passedOut = 0;
  long illegalReplaced = 0;
  long tricks = 0;  // summed over the played deals
  long made = 0;
  long fallbackCards = 0;
};

struct SelfPlayOptions {
  bool record = false;  // keep the reasons of the calls and the cards
  bool play = true;     // false: the auction only (tricks stay -1, nothing is played)
};

// "P", "X", "XX", "1C" .. "7N".
std::string FormatCall(int code);
// "AS", "TH", "2C".
std::string FormatCardCode(int card);
// A text inside double quotes on one line: CR LF (or a lone CR or LF) as \n, " as \", \ as \\.
std::string Quoted(const std::string& text);
// The calls of the record in the order they were made, from the dealer on.
std::vector<int> AuctionCalls(const Game& g);
// deal=K dealer=D pbn="S:..." auction="..." contract=C declarer=D tricks=T
std::string FormatDealLine(const SelfPlayDeal& deal);
// why seat=D call=C text="..." [replaced=C0]
std::string FormatWhyLine(const SelfPlayCallReason& reason);
//   trick=K seat=X card=RS why="..."
std::string FormatCardLine(const SelfPlayCard& card);
// deals=N contracts=C passed_out=P illegal_replaced=I tricks=T made=M fallback_cards=F
std::string FormatSummaryLine(const SelfPlaySummary& summary);

// Deals, bids and plays the given number of hands, the hand numbers drawn from a source seeded
// with seed (a fixed clock, so a seed is always the same run); onDeal sees each finished hand.
SelfPlaySummary RunSelfPlay(long deals, std::uint64_t seed,
                            const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal,
                            SelfPlayOptions options = {});
// The statistics run (RunStatistics) on the same silent table, seeded the same way: its own
// first dealer, every deal played whole, the statistics and their files kept in stats; onDeal
// sees each counted deal (a passed-out one too). options.play is not used.
SelfPlaySummary RunSelfPlayStatistics(long deals, std::uint64_t seed, Statistics& stats,
                                      const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal,
                                      SelfPlayOptions options = {});
// Bids and plays one deal given in table notation with the given dealer. False (and nothing
// played) when the text is not a deal.
bool RunSelfPlayDeal(const std::string& pbn, int dealer,
                     const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal, SelfPlaySummary& summary,
                     SelfPlayOptions options = {});

}  // namespace bridge
