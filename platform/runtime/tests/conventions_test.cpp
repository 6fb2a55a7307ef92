/*
 * Pins down the number, text, flag and array-index rules that the games' code builds on. Tables
 * pair inputs with exact results, chosen around halves, negative values and zero, where ordinary
 * C++ arithmetic would often differ; the array tests work at the first and last index.
 */
#include "platform/runtime/bounded_array.h"
#include "platform/runtime/conventions.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// CInt rounds halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Int rounds down, so
// -2.5 gives -3.
TEST(Conventions, ArithmeticTable) {
  struct Case {
    double x;
    long cint, floorInt;
  };
  const Case cases[] = {
      {2.5, 2, 2},   {3.5, 4, 3},    {-2.5, -2, -3}, {-3.5, -4, -4}, {0.5, 0, 0},
      {1.5, 2, 1},   {2.4999, 2, 2}, {2.5001, 3, 2}, {-0.5, 0, -1},  {7.0, 7, 7},
      {-7.0, -7, -7}, {128.0 * 0.4, 51, 51},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CInt(c.x), c.cint) << c.x;
    EXPECT_EQ(Int(c.x), c.floorInt) << c.x;
  }
}

// The remainder takes the sign of the first operand: -7 is -3 * 2 - 1.
TEST(Conventions, DivisionRoundsOperandsAndTruncates) {
  struct Case {
    double a, b;
    long quotient, remainder;
  };
  const Case cases[] = {
      {7, 2, 3, 1},   {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1},
      {7.5, 2, 4, 0},  // 7.5 rounds to 8 first
      {6.5, 2, 3, 0},  // 6.5 rounds to 6
      {9, 2.5, 4, 1},  // 2.5 rounds to 2
      {5, 0, 0, 0},    // a zero divisor yields 0, never a trap
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntDiv(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
    EXPECT_EQ(Mod(c.a, c.b), c.remainder) << c.a << " mod " << c.b;
  }
  EXPECT_EQ(IntDiv(-7L, 2L), -3);
  EXPECT_EQ(Mod(-7L, 3L), -1);
}

TEST(Conventions, NumberTextHasLeadingBlankUnlessNegative) {
  EXPECT_EQ(Str(5), " 5");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-3), "-3");
  EXPECT_EQ(Str(123456L), " 123456");
  EXPECT_EQ(Str(2.5), " 2.5");
  EXPECT_EQ(Str(-0.25), "-0.25");
  EXPECT_EQ(Str(3.0), " 3");
  // Negative zero loses its sign and gets the leading blank.
  EXPECT_EQ(Str(-0.0), " 0");
  EXPECT_EQ("Hand # " + Str(7), "Hand #  7");
}

TEST(Conventions, Flags) {
  EXPECT_EQ(ToFlag(true), -1);
  EXPECT_EQ(ToFlag(false), 0);
  EXPECT_TRUE(IsSet(FlagTrue));
  // A flag counts as set for 1 too, not just for the -1 that ToFlag gives.
  EXPECT_TRUE(IsSet(Flag{1}));
  EXPECT_FALSE(IsSet(FlagFalse));
}

TEST(BoundedArray, IndexedByTheRulesBounds) {
  BArray<int, 1, 70> hand;
  hand.Fill(999);
  hand[1] = 10;
  hand(70) = 20;
  EXPECT_EQ(hand[1], 10);
  EXPECT_EQ(hand[70], 20);
  EXPECT_EQ(hand[35], 999);

  BArray2<int, 1, 14, 1, 4> matrix;
  matrix(14, 4) = 7;
  matrix(1, 1) = 3;
  EXPECT_EQ(matrix(14, 4), 7);
  EXPECT_EQ(matrix(1, 1), 3);
  // Still 0 after its neighbour was written, which shows both the zero start and separate storage.
  EXPECT_EQ(matrix(13, 4), 0);
}

#if SUITE_BOUNDS_CHECK
// Tries the index just outside each end, and each matrix dimension against its own bounds.
TEST(BoundedArrayDeathTest, OutOfBoundsStopsTheProgram) {
  BArray<int, 1, 70> hand;
  EXPECT_DEATH(hand[0] = 1, "outside the bounds 1..70");
  EXPECT_DEATH(hand[71] = 1, "outside the bounds 1..70");
  BArray2<int, 1, 14, 1, 4> matrix;
  EXPECT_DEATH(matrix(15, 1) = 1, "outside the bounds 1..14");
  EXPECT_DEATH(matrix(1, 0) = 1, "outside the bounds 1..4");
}
#endif

}  // namespace
}  // namespace platform
