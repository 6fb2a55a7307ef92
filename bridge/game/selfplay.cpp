/*
 * Plays whole deals with the computer in every seat and gathers each one into a SelfPlayDeal and a
 * running SelfPlaySummary. The three Run functions prepare a Game with a silent table and a fixed
 * clock, then differ in where the deals come from: drawn by number, drawn by the statistics run,
 * or given as text. For each deal the record is started, filled after the auction, filled again
 * after the play and then closed, and that order must be kept because the table's lists are
 * cleared at the start and moved out at the end. The Format functions turn the results into lines
 * of text.
 */
#include "bridge/game/selfplay.h"

#include <memory>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/valuation.h"
#include "bridge/game/game.h"
#include "bridge/game/hand_cycle.h"
#include "bridge/game/stats.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "bridge/play/deal_text.h"
#include "bridge/play/table.h"
#include "platform/runtime/clock.h"

namespace bridge {

namespace {

// A silent table that, when asked, keeps the reasons of the calls and the cards.
class RecordingSilentTable final : public TableOps {
 public:
  // Borrowed, and set by PrepareGame; the callbacks read it as soon as recording is on.
  Game* game = nullptr;
  bool record = false;
  std::vector<SelfPlayCallReason> reasons;
  // Runs parallel to reasons, entry for entry: the round is needed later to look up what the
  // auction recorded for that call.
  std::vector<int> reasonRounds;
  std::vector<SelfPlayCard> cards;

  void WaitForEvents(int /*hundredths*/) override {}
  void CallFormed(int seat, int code) override {
    if (!record) return;
    // The formed code fills both fields for now; RecordAuction puts in the call that was really
    // recorded.
    reasons.push_back({seat, code, code, game->WhyText});
    reasonRounds.push_back(game->AuctionRound);
  }
  void ShowPlayedCard(int seat, int card) override {
    // TrickNumber counts the tricks from 0 here, so the first trick is recorded as 1.
    if (record) cards.push_back({game->TrickNumber + 1, seat, card, game->WhyText});
  }
};

// The self-play game: the human's seat empty, no pauses (a pause on the run's fixed clock
// would never end).
void PrepareGame(Game& g, RecordingSilentTable& table, const platform::Clock& clock, SelfPlayOptions options) {
  // The game keeps plain pointers to the clock and the table, so both must live for as long as it
  // runs.
  g.clock = &clock;
  // Seat 0 is no seat at the table; it also keeps ScoreHonours from writing on the score card.
  g.HumanSeat = 0;
  g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
  table.game = &g;
  table.record = options.record;
  g.ops = &table;
}

// The deal's record as dealt: the dealer and the cards.
void StartRecord(const Game& g, RecordingSilentTable& table, SelfPlayDeal& deal) {
  // EndRecord moved these lists out after the previous deal, and a moved-from vector has no
  // promised contents, so they are emptied explicitly.
  table.reasons.clear();
  table.reasonRounds.clear();
  table.cards.clear();
  deal.dealer = g.Dealer;
  deal.pbn = FormatPbn(g);
}

// The auction's part of the record and the summary.
void RecordAuction(const Game& g, RecordingSilentTable& table, SelfPlayDeal& deal, SelfPlaySummary& summary) {
  deal.calls = AuctionCalls(g);
  deal.passedOut = !HasContract(g);
  deal.contract = deal.passedOut ? 0 : g.HighBid;
  deal.doubleState = deal.passedOut ? 0 : g.DoubleState;
  deal.declarer = ContractDeclarer(g);
  for (std::size_t i = 0; i < table.reasons.size(); ++i) {
    SelfPlayCallReason& r = table.reasons[i];
    // The reason was noted when the call was formed; what the auction holds for that seat and
    // round is what counts.
    r.call = CallAt(g, r.seat, table.reasonRounds[i]);
    // The two stay different only when a formed call was recorded as a pass: a formed 2C recorded
    // as Pass keeps 2C in formed. In all other cases formed is set equal to call.
    if (r.call != Pass || r.formed == Pass) r.formed = r.call;
  }
  ++summary.deals;
  if (deal.passedOut) {
    ++summary.passedOut;
  } else {
    ++summary.contracts;
  }
}

// The play's part, once the hand has been played.
void RecordPlay(const Game& g, SelfPlayDeal& deal, SelfPlaySummary& summary, long fallbacksBefore) {
  deal.tricks = g.Tricks(SideOfSeat(g.Declarer));
  summary.tricks += deal.tricks;
  // The last digit of HighBid is the level, so 34 needs 4 + 6 = 10 tricks.
  if (deal.tricks >= g.HighBid % 10 + 6) ++summary.made;
  // FallbackCards runs on from deal to deal, so the count taken before the play is subtracted to
  // leave this hand's share.
  summary.fallbackCards += g.FallbackCards - fallbacksBefore;
}

void EndRecord(const Game& g, RecordingSilentTable& table, SelfPlayDeal& deal, SelfPlaySummary& summary) {
  summary.illegalReplaced = g.IllegalCallsReplaced;
  deal.reasons = std::move(table.reasons);
  deal.cards = std::move(table.cards);
}

// Bids and plays the dealt hand and fills the deal's record and the summary.
void BidAndPlay(Game& g, RecordingSilentTable& table, SelfPlayDeal& deal, SelfPlaySummary& summary, bool play) {
  StartRecord(g, table, deal);
  g.BiddingInProgress = true;
  RunAuction(g);
  g.BiddingInProgress = false;
  RecordAuction(g, table, deal, summary);
  // For a passed-out deal, or with play switched off, tricks keeps its -1, which FormatDealLine
  // prints as a dash.
  if (!deal.passedOut && play) {
    const long fallbacksBefore = g.FallbackCards;
    g.PlayInProgress = true;
    DoneBidding(g);
    g.PlayInProgress = false;
    RecordPlay(g, deal, summary, fallbacksBefore);
  }
  EndRecord(g, table, deal, summary);
}

// The statistics run's deals recorded as the driver prints them.
class RecordingStatsHooks final : public StatsRunHooks {
 public:
  RecordingStatsHooks(RecordingSilentTable& table, SelfPlaySummary& summary,
                      const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal)
      : table_(table), summary_(summary), onDeal_(onDeal) {}
  void Dealt(Game& g) override {
    deal_ = SelfPlayDeal{};
    StartRecord(g, table_, deal_);
  }
  void Bid(Game& g) override {
    // Counting goes into a copy, and only Finished writes it back. A deal that is bid but never
    // finished therefore leaves the summary untouched.
    pending_ = summary_;
    RecordAuction(g, table_, deal_, pending_);
    fallbacksBefore_ = g.FallbackCards;
  }
  void Finished(Game& g, long counter, bool passedOut) override {
    if (!passedOut) RecordPlay(g, deal_, pending_, fallbacksBefore_);
    EndRecord(g, table_, deal_, pending_);
    summary_ = pending_;
    // The number comes from the statistics run's own counter.
    deal_.number = counter;
    if (onDeal_) onDeal_(g, deal_);
  }

 private:
  RecordingSilentTable& table_;
  SelfPlaySummary& summary_;
  SelfPlaySummary pending_;  // the summary with the running deal, kept once it is counted
  // Held by reference, like the table and the summary, so the caller's function object must
  // outlive the hooks; it may be empty.
  const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal_;
  SelfPlayDeal deal_;
  long fallbacksBefore_ = 0;
};

}  // namespace

std::string FormatCall(int code) {
  if (code == Pass) return "P";
  if (code == Double) return "X";
  if (code == Redouble) return "XX";
  if (!IsBid(code)) return "?";
  // Level first, then the strain's letter: level 4 with strain 3 takes index 2 of the letters and
  // gives 4H.
  return std::to_string(LevelOf(code)) + "CDHSN"[StrainOf(code) - 1];
}

std::string FormatCardCode(int card) {
  // The range check keeps both lookups below inside their strings. Rank 1 is the two and rank 13
  // the ace.
  if (card < 1 || card > Cards) return "?";
  return std::string(1, "23456789TJQKA"[GetRankOfCard(card) - 1]) + "CDHS"[GetSuitOfCard(card) - 1];
}

std::string Quoted(const std::string& text) {
  std::string q = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      q += "\\n";
      // The LF of a CR LF pair is skipped so that the pair yields one line break, not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      q += "\\n";
    } else if (c == '"') {
      q += "\\\"";
    } else if (c == '\\') {
      q += "\\\\";
    } else {
      q += c;
    }
  }
  return q + "\"";
}

std::vector<int> AuctionCalls(const Game& g) {
  std::vector<int> calls;
  // A dealer outside the seat range falls back to South, so the walk always starts from a real
  // seat.
  const int dealer = g.Dealer >= 1 && g.Dealer <= Seats ? g.Dealer : South;
  for (int round = 1; round <= Rounds; ++round) {
    int seat = dealer;
    for (int i = 0; i < Seats; ++i, seat = GetNextSeat(seat)) {
      const int call = CallAt(g, seat, round);
      // Calls are made in turn without gaps, so the first empty place ends the auction.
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
  return "deal=" + std::to_string(deal.number) + " dealer=" + SeatLetter(deal.dealer) + " pbn=" + Quoted(deal.pbn) +
         " auction=" + Quoted(auction) + " contract=" + contract + " declarer=" + SeatLetter(deal.declarer) +
         " tricks=" + (deal.tricks < 0 ? std::string("-") : std::to_string(deal.tricks));
}

std::string FormatWhyLine(const SelfPlayCallReason& r) {
  std::string line = "why seat=" + SeatLetter(r.seat) + " call=" + FormatCall(r.call) + " text=" + Quoted(r.text);
  // A formed code that is not a call at all is printed as its bare number instead of a question
  // mark, so its value is not lost.
  if (r.formed != r.call) line += " replaced=" + (IsCallCode(r.formed) ? FormatCall(r.formed) : std::to_string(r.formed));
  return line;
}

std::string FormatCardLine(const SelfPlayCard& c) {
  return "  trick=" + std::to_string(c.trick) + " seat=" + SeatLetter(c.seat) + " card=" + FormatCardCode(c.card) +
         " why=" + Quoted(c.text);
}

std::string FormatSummaryLine(const SelfPlaySummary& s) {
  return "deals=" + std::to_string(s.deals) + " contracts=" + std::to_string(s.contracts) +
         " passed_out=" + std::to_string(s.passedOut) + " illegal_replaced=" + std::to_string(s.illegalReplaced) +
         " tricks=" + std::to_string(s.tricks) + " made=" + std::to_string(s.made) +
         " fallback_cards=" + std::to_string(s.fallbackCards);
}

SelfPlaySummary RunSelfPlay(long deals, std::uint64_t seed,
                            const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal,
                            SelfPlayOptions options) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  platform::FixedClock clock;
  RecordingSilentTable table;
  PrepareGame(g, table, clock, options);
  // Seeded once, before the loop; seeding again for each deal would restart the number sequence
  // every time.
  g.HandNumberSource.Seed(seed);
  SelfPlaySummary summary;
  for (long k = 1; k <= deals; ++k) {
    NewDeal(g);
    SelfPlayDeal deal;
    deal.number = k;
    BidAndPlay(g, table, deal, summary, options.play);
    // The deal is local to this turn of the loop, so a callback that wants to keep it must copy
    // it.
    if (onDeal) onDeal(g, deal);
  }
  return summary;
}

SelfPlaySummary RunSelfPlayStatistics(long deals, std::uint64_t seed, Statistics& stats,
                                      const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal,
                                      SelfPlayOptions options) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  platform::FixedClock clock;
  RecordingSilentTable table;
  PrepareGame(g, table, clock, options);
  g.HandNumberSource.Seed(seed);
  SelfPlaySummary summary;
  // The hooks write into this summary through a reference, so it is up to date when RunStatistics
  // returns.
  RecordingStatsHooks hooks(table, summary, onDeal);
  RunStatistics(g, stats, deals, &hooks);
  return summary;
}

bool RunSelfPlayDeal(const std::string& pbn, int dealer,
                     const std::function<void(const Game&, const SelfPlayDeal&)>& onDeal, SelfPlaySummary& summary,
                     SelfPlayOptions options) {
  if (dealer < 1 || dealer > Seats) return false;
  auto game = std::make_unique<Game>();
  Game& g = *game;
  platform::FixedClock clock;
  RecordingSilentTable table;
  PrepareGame(g, table, clock, options);
  ResetForm(g);
  // A text that does not parse returns before the summary or the callback is touched.
  if (!ParsePbn(g, pbn)) return false;
  g.Dealer = dealer;
  // These steps take the place of NewDeal: the given hands are analysed and sorted, and the dealer
  // is put in turn, before the auction starts.
  AnalyzeDeal(g);
  SortHands(g);
  g.SeatToAct = dealer;
  SelfPlayDeal deal;
  deal.number = 1;
  // Deals, contracts and tricks are added to what the caller's summary already holds, so several
  // calls can share one.
  BidAndPlay(g, table, deal, summary, options.play);
  if (onDeal) onDeal(g, deal);
  return true;
}

}  // namespace bridge
