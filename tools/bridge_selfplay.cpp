// bridge-selfplay: deals seeded hands and lets the computer bid all four seats, printing one
// line a deal and a summary line. A development tool and the bridge engine's benchmark.
//
//   bridge-selfplay --deals N --seed S
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "bridge/game/selfplay.h"

namespace {

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

int Usage() {
  std::fprintf(stderr, "usage: bridge-selfplay --deals N --seed S\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long deals = -1;
  std::uint64_t seed = 0;
  bool haveSeed = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string_view value = argv[++i];
    if (arg == "--deals") {
      if (!ParseNumber(value, deals) || deals < 0) return Usage();
    } else if (arg == "--seed") {
      if (!ParseNumber(value, seed)) return Usage();
      haveSeed = true;
    } else {
      return Usage();
    }
  }
  if (deals < 0 || !haveSeed) return Usage();
  const bridge::SelfPlaySummary summary =
      bridge::RunSelfPlay(deals, seed, [](const bridge::Game&, const bridge::SelfPlayDeal& deal) {
        std::puts(bridge::FormatDealLine(deal).c_str());
      });
  std::puts(bridge::FormatSummaryLine(summary).c_str());
  return 0;
}
