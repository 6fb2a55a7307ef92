#include "bridge/game/selfplay.h"

#include <memory>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/hand_cycle.h"
#include "bridge/play/cards.h"
#include "bridge/play/deal_text.h"
#include "platform/runtime/clock.h"

namespace bridge {

std::string FormatCall(int code) {
  if (code == Pass) return "P";
  if (code == Double) return "X";
  if (code == Redouble) return "XX";
  if (!IsBid(code)) return "?";
  return std::to_string(LevelOf(code)) + "CDHSN"[StrainOf(code) - 1];
}

std::vector<int> AuctionCalls(const Game& g) {
  std::vector<int> calls;
  const int dealer = g.Dealer >= 1 && g.Dealer <= Seats ? g.Dealer : South;
  for (int round = 1; round <= Rounds; ++round) {
    int seat = dealer;
    for (int i = 0; i < Seats; ++i, seat = GetNextSeat(seat)) {
      const int call = CallAt(g, seat, round);
      if (call == NoCall) return calls;
      calls.push_back(call);
    }
  }
  return calls;
}

std::string FormatDealLine(const SelfPlayDeal& deal) {
  std::string auction;
  for (int call : deal.calls) {
    if (!auction.empty()) auction += ' ';
    auction += FormatCall(call);
  }
  std::string contract = "PASS";
  if (!deal.passedOut) {
    contract = FormatCall(deal.contract);
    if (deal.doubleState == 1) contract += "X";
    if (deal.doubleState == 2) contract += "XX";
  }
  return "deal=" + std::to_string(deal.number) + " dealer=" + SeatLetter(deal.dealer) + " pbn=\"" + deal.pbn +
         "\" auction=\"" + auction + "\" contract=" + contract + " declarer=" + SeatLetter(deal.declarer);
}

std::string FormatSummaryLine(const SelfPlaySummary& s) {
  return "deals=" + std::to_string(s.deals) + " contracts=" + std::to_string(s.contracts) +
         " passed_out=" + std::to_string(s.passedOut) + " illegal_replaced=" + std::to_string(s.illegalReplaced);
}

SelfPlaySummary RunSelfPlay(long deals, std::uint64_t seed,
                            const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  platform::FixedClock clock;
  g.clock = &clock;
  g.HumanSeat = 0;
  g.HandNumberSource.Seed(seed);
  SelfPlaySummary summary;
  for (long k = 1; k <= deals; ++k) {
    NewDeal(g);
    SelfPlayDeal deal;
    deal.number = k;
    deal.dealer = g.Dealer;
    deal.pbn = FormatPbn(g);
    g.BiddingInProgress = true;
    RunAuction(g);
    g.BiddingInProgress = false;
    deal.calls = AuctionCalls(g);
    deal.passedOut = !HasContract(g);
    deal.contract = deal.passedOut ? 0 : g.HighBid;
    deal.doubleState = deal.passedOut ? 0 : g.DoubleState;
    deal.declarer = ContractDeclarer(g);
    ++summary.deals;
    if (deal.passedOut)
      ++summary.passedOut;
    else
      ++summary.contracts;
    summary.illegalReplaced = g.IllegalCallsReplaced;
    if (onDeal) onDeal(g, deal);
  }
  return summary;
}

}  // namespace bridge
