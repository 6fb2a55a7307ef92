#include "platform/runtime/conventions.h"

#include <cmath>
#include <cstdio>

namespace platform {

long CInt(double x) { return static_cast<long>(std::nearbyint(x)); }

long Int(double x) { return static_cast<long>(std::floor(x)); }

long IntDiv(double a, double b) { return IntDiv(CInt(a), CInt(b)); }

long Mod(double a, double b) { return Mod(CInt(a), CInt(b)); }

std::string Str(long n) {
  std::string text = std::to_string(n);
  if (n >= 0) text.insert(text.begin(), ' ');
  return text;
}

std::string Str(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", x);
  std::string text = buffer;
  if (text == "-0") text = "0";
  if (text[0] != '-') text.insert(text.begin(), ' ');
  return text;
}

}  // namespace platform
