/*
 * Converts dates to day counts and back, and reads the local time. Both directions count days from
 * 1970 and shift by the same constant, so they undo each other.
 */
#include "platform/runtime/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithm).
long DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last. 1 January 1994 thus belongs to
  // year 1993, as day 306 of it.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // falls in era -1.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March as 0, so 10 and 11 are January and February, which belong to the
  // next calendar year.
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

// Day 8766 counted from 1970: 24 years of 365 days and 6 leap days.
const long kEpoch1994 = DaysFromCivil(1994, 1, 1);

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

long DayNumber(const Date& date) { return DaysFromCivil(date.year, date.month, date.day) - kEpoch1994; }

Date DateOfDayNumber(long dayNumber) { return CivilFromDays(dayNumber + kEpoch1994); }

double SystemClock::SecondsSinceMidnight() const {
  using namespace std::chrono;
  const std::tm local = LocalNow();
  const auto sub = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + sub / 1000.0;
}

Date SystemClock::Today() const {
  const std::tm local = LocalNow();
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Clock& DefaultClock() {
  // Built at the first call and shared by all callers.
  static SystemClock clock;
  return clock;
}

}  // namespace platform
