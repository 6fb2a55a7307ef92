// bridge-selfplay: lets the computer bid and play all four seats, printing one line a deal and a
// summary line; with --why the reason of every call, with --trace every card with its reason. A
// development tool and the bridge engine's benchmark (deals a second on standard error).
// With --stats the deals are the statistics run's (its own first dealer, N at most 32766), its
// logs and summary appended to files in DIR; a file that cannot be written gives one line on
// standard error and exit status 1 once the run has ended.
//
//   bridge-selfplay --deals N --seed S [--why] [--trace] [--stats DIR]
//   bridge-selfplay --pbn "S:<S> <W> <N> <E>" --dealer D [--why] [--trace]
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "bridge/game/selfplay.h"
#include "bridge/game/stats.h"

namespace {

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

int Usage() {
  std::fprintf(stderr,
               "usage: bridge-selfplay --deals N --seed S [--why] [--trace] [--stats DIR]\n"
               "       bridge-selfplay --pbn \"S:<S> <W> <N> <E>\" --dealer S|W|N|E [--why] [--trace]\n");
  return 2;
}

int SeatFromLetter(std::string_view text) {
  if (text == "S") return 1;
  if (text == "E") return 2;
  if (text == "N") return 3;
  if (text == "W") return 4;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  long deals = -1;
  std::uint64_t seed = 0;
  bool haveSeed = false, why = false, trace = false;
  std::string pbn;
  bool havePbn = false;
  int dealer = 0;
  std::string statsFolder;
  bool haveStats = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--why") {
      why = true;
      continue;
    }
    if (arg == "--trace") {
      trace = true;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const std::string_view value = argv[++i];
    if (arg == "--deals") {
      if (deals >= 0 || !ParseNumber(value, deals) || deals < 0) return Usage();
    } else if (arg == "--seed") {
      if (haveSeed || !ParseNumber(value, seed)) return Usage();
      haveSeed = true;
    } else if (arg == "--pbn") {
      if (havePbn) return Usage();
      pbn = value;
      havePbn = true;
    } else if (arg == "--stats") {
      if (haveStats || value.empty()) return Usage();
      statsFolder = value;
      haveStats = true;
    } else if (arg == "--dealer") {
      if (dealer != 0 || (dealer = SeatFromLetter(value)) == 0) return Usage();
    } else {
      return Usage();
    }
  }
  const bool seeded = deals >= 0 && haveSeed;
  const bool oneDeal = havePbn && dealer != 0;
  const bool anySeeded = deals >= 0 || haveSeed;
  const bool anyDeal = havePbn || dealer != 0;
  if (seeded == oneDeal || (seeded && anyDeal) || (oneDeal && anySeeded)) return Usage();
  if (haveStats && (!seeded || deals > bridge::MaxStatsDeals)) return Usage();

  bridge::SelfPlayOptions options;
  options.record = why || trace;
  auto print = [&](const bridge::Game&, const bridge::SelfPlayDeal& deal) {
    std::puts(bridge::FormatDealLine(deal).c_str());
    if (why)
      for (const auto& r : deal.reasons) std::puts(bridge::FormatWhyLine(r).c_str());
    if (trace)
      for (const auto& c : deal.cards) std::puts(bridge::FormatCardLine(c).c_str());
  };
  const auto start = std::chrono::steady_clock::now();
  bridge::SelfPlaySummary summary;
  bool statsFailed = false;
  if (haveStats) {
    bridge::Statistics stats(statsFolder);
    stats.files.onFailure = [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); };
    summary = bridge::RunSelfPlayStatistics(deals, seed, stats, print, options);
    statsFailed = stats.files.Failed();
  } else if (seeded) {
    summary = bridge::RunSelfPlay(deals, seed, print, options);
  } else if (!bridge::RunSelfPlayDeal(pbn, dealer, print, summary, options)) {
    return Usage();
  }
  std::puts(bridge::FormatSummaryLine(summary).c_str());
  std::fflush(stdout);  // the figure on standard error comes after all of standard output
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "deals_per_second=%.0f\n", seconds > 0 ? static_cast<double>(summary.deals) / seconds : 0.0);
  return statsFailed ? 1 : 0;
}
