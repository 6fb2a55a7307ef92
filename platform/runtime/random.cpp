/*
 * Produces a repeatable number stream from two 64-bit state words. SplitMix spreads a seed or a
 * mixed-in value over both words, NextBits advances them, and Rnd and Between each shape one
 * NextBits draw.
 */
#include "platform/runtime/random.h"

#include <cstring>

namespace platform {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  s0_ = SplitMix(seed);
  s1_ = SplitMix(seed);
  // From an all-zero state NextBits would return zero forever, so one word is forced nonzero.
  if (s0_ == 0 && s1_ == 0) s1_ = 1;
}

void Random::Randomize(double value) {
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  std::uint64_t mix = bits ^ s0_;
  s0_ ^= SplitMix(mix);
  s1_ ^= SplitMix(mix);
  if (s0_ == 0 && s1_ == 0) s1_ = 1;
  NextBits();
}

// xoroshiro128+ (Blackman and Vigna).
std::uint64_t Random::NextBits() {
  const std::uint64_t a = s0_;
  std::uint64_t b = s1_;
  const std::uint64_t result = a + b;
  b ^= a;
  s0_ = Rotl(a, 24) ^ b ^ (b << 16);
  s1_ = Rotl(b, 37);
  return result;
}

// Dropping 11 bits leaves 53, which a double holds exactly, so the result cannot round up to 1.
double Random::Rnd() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

int Random::Between(int lo, int hi) {
  if (hi <= lo) return lo;
  // Between(1, 6) has span 6; a draw of 20 gives 1 + 20 % 6 = 3.
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<int>(NextBits() % span);
}

}  // namespace platform
