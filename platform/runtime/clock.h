// The clock the games read: seconds since midnight (the shuffle's reseed, pauses) and today's
// date (the day numbers of the scoreboards). Injectable, so tests run on a fixed clock.
#pragma once

namespace platform {

struct Date {
  int year = 1994;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  bool operator==(const Date&) const = default;
};

// Days since 1 January 1994 (that day is 0; earlier days are negative).
long DayNumber(const Date& date);
// The date of a day number; the inverse of DayNumber.
Date DateOfDayNumber(long dayNumber);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double SecondsSinceMidnight() const = 0;
  virtual Date Today() const = 0;
  long TodayNumber() const { return DayNumber(Today()); }
};

// The local wall clock.
class SystemClock final : public Clock {
 public:
  double SecondsSinceMidnight() const override;
  Date Today() const override;
};

// A clock that reads whatever a test sets.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(double seconds = 43200.0, Date today = {2026, 12, 21})
      : seconds_(seconds), today_(today) {}
  double SecondsSinceMidnight() const override { return seconds_; }
  Date Today() const override { return today_; }
  void Set(double seconds) { seconds_ = seconds; }
  void Advance(double seconds) { seconds_ += seconds; }
  void SetToday(Date today) { today_ = today; }

 private:
  double seconds_;
  Date today_;
};

// The clock of the running program (a SystemClock).
Clock& DefaultClock();

}  // namespace platform
