// The arithmetic and text conventions the games' rules are written in: rounding half to even,
// floor, whole-number division that rounds its operands first, remainder, the number-to-text
// conversion with its leading blank, and the 16-bit flags (-1 true, 0 false) the stored
// settings use.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Round to the nearest whole number, an exact half going to the even neighbour.
// CInt(2.5) == 2, CInt(3.5) == 4, CInt(-2.5) == -2.
long CInt(double x);

// The largest whole number not above x. Int(-0.5) == -1.
long Int(double x);

// The "\" operator: both operands rounded as CInt does, then divided toward zero.
// A zero divisor is a programming error; it yields 0 rather than trapping.
long IntDiv(double a, double b);
constexpr long IntDiv(long a, long b) { return b == 0 ? 0 : a / b; }
constexpr long IntDiv(int a, int b) { return b == 0 ? 0 : a / b; }

// The remainder of IntDiv, carrying the sign of the dividend: Mod(-7, 3) == -1.
long Mod(double a, double b);
constexpr long Mod(long a, long b) { return b == 0 ? 0 : a % b; }
constexpr long Mod(int a, int b) { return b == 0 ? 0 : a % b; }

// Number to text: a number that is not negative gets a leading blank (" 5", "-3", " 0").
std::string Str(long n);
inline std::string Str(int n) { return Str(static_cast<long>(n)); }
// Fractional numbers print with up to 15 significant digits and no trailing zeros
// (" 2.5", "-0.25", " 3").
std::string Str(double x);

// 16-bit flags as the settings store and the rules keep them.
using Flag = std::int16_t;
constexpr Flag FlagTrue = -1;
constexpr Flag FlagFalse = 0;
constexpr Flag ToFlag(bool b) { return b ? FlagTrue : FlagFalse; }
// Any non-zero value counts as set, as a stored "1" would.
constexpr bool IsSet(Flag f) { return f != 0; }

}  // namespace platform
