/*
 * Carries out the rounding, division and number formatting that the header declares.
 */
#include "platform/runtime/conventions.h"

#include <cmath>
#include <cstdio>

namespace platform {

// nearbyint follows the current rounding mode; the default one sends halves to even.
long CInt(double x) { return static_cast<long>(std::nearbyint(x)); }

long Int(double x) { return static_cast<long>(std::floor(x)); }

// CInt returns long, so this picks the long overload instead of calling itself.
long IntDiv(double a, double b) { return IntDiv(CInt(a), CInt(b)); }

long Mod(double a, double b) { return Mod(CInt(a), CInt(b)); }

std::string Str(long n) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, n < 0 ? "%ld" : " %ld", n);
  return buffer;
}

std::string Str(double x) {
  char buffer[40];
  // A leading blank unless the number is negative; -0 reads as " 0".
  std::snprintf(buffer, sizeof buffer, x < 0 ? "%.15g" : " %.15g", x == 0 ? 0.0 : x);
  return buffer;
}

}  // namespace platform
