#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

// Seeded games, stored deals and self-play signatures depend on this exact sequence: a change
// here is a change of every seeded result.
TEST(Random, FirstOutputsArePinned) {
  Random r(12345);
  const std::uint64_t expected[] = {6233086606872742541ull, 16773932862165078138ull,
                                    7472450395459116624ull};
  for (std::uint64_t e : expected) EXPECT_EQ(r.NextBits(), e);
}

TEST(Random, SameSeedSameSequenceAndRange) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const double x = a.Rnd();
    EXPECT_EQ(x, b.Rnd());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
    differs |= x != c.Rnd();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RandomizeMixesWithoutRestarting) {
  // Reseeding with one unchanged clock reading must not replay the same pick: a
  // "pick until the slot is free" loop relies on that to end.
  Random r(1);
  std::set<int> picks;
  for (int i = 0; i < 200; ++i) {
    r.Randomize(43200.0 - 42);
    picks.insert(static_cast<int>(52 * r.Rnd()) + 1);
  }
  EXPECT_EQ(picks.size(), 52u);

  // And it stays repeatable: the same seed and the same readings give the same picks.
  Random x(99), y(99);
  for (int i = 0; i < 50; ++i) {
    x.Randomize(i * 0.5);
    y.Randomize(i * 0.5);
    EXPECT_EQ(x.Rnd(), y.Rnd());
  }
}

TEST(Random, BetweenStaysInRange) {
  Random r(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Between(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(r.Between(5, 5), 5);
  EXPECT_EQ(r.Between(5, 2), 5);
}

TEST(Clock, DayNumbersCountFromFirstOfJanuary1994) {
  struct Case {
    Date date;
    long day;
  };
  const Case cases[] = {
      {{1994, 1, 1}, 0},     {{1994, 1, 2}, 1},     {{1993, 12, 31}, -1},
      {{1995, 1, 1}, 365},   {{1996, 3, 1}, 790},   {{2000, 1, 1}, 2191},
      {{2026, 12, 21}, 12042},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumber(c.date), c.day) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(DateOfDayNumber(c.day), c.date);
  }
}

TEST(Clock, FixedClockIsInjectable) {
  FixedClock clock(100.0, {1994, 1, 11});
  EXPECT_EQ(clock.SecondsSinceMidnight(), 100.0);
  EXPECT_EQ(clock.TodayNumber(), 10);
  clock.Advance(0.5);
  EXPECT_EQ(clock.SecondsSinceMidnight(), 100.5);
  const double now = DefaultClock().SecondsSinceMidnight();
  EXPECT_GE(now, 0.0);
  EXPECT_LT(now, 86401.0);
}

}  // namespace
}  // namespace platform
