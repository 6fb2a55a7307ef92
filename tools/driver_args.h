// The number rules the self-play drivers share for their arguments.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace driver_args {

// A whole number from lo to hi, nothing after it.
inline bool ParseNumber(const std::string& text, long long lo, long long hi, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (end == nullptr || *end != '\0' || v < lo || v > hi) return false;
  value = v;
  return true;
}

// A seed is a plain decimal number from 0 to 2^64-1: no sign, no blanks, nothing after it.
inline bool ParseSeed(const std::string& text, std::uint64_t& seed) {
  std::uint64_t v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, v);
  if (text.empty() || error != std::errc() || ptr != end) return false;
  seed = v;
  return true;
}

}  // namespace driver_args
