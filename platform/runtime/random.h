// The games' random source: one seedable generator per game object, with the same sequence on
// every build and compiler (our own arithmetic, no library distribution).
//
// The rules reseed from the clock before many picks. A reseed here mixes the value into the
// generator's current state instead of restarting the sequence, so two picks made under the
// same clock reading still differ and a "pick until free" loop always ends.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }

  // Restart the sequence from a seed: the same seed always gives the same sequence.
  void Seed(std::uint64_t seed);

  // Mix a value (typically a clock reading) into the current state; the sequence goes on.
  void Randomize(double value);

  // Uniform in [0, 1), 53 bits.
  double Rnd();

  // Uniform whole number in lo..hi (both included); lo when hi < lo.
  int Between(int lo, int hi);

  std::uint64_t NextBits();

 private:
  std::uint64_t s0_ = 0, s1_ = 0;
};

}  // namespace platform
