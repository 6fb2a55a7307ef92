// The start-up timing the benchmarks and the start-up tests rely on: a shown area's first paint
// ends the wait; a failed load, or an area that never paints, gives no figure, the latter once
// its time is up and without using the processor meanwhile.
#include "framework/ui/tests/startup_measure.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using windowtest::MsToFirstPaint;
using windowtest::StartClock;

// The application is the one the base window's tests of this program start.

TEST(StartUpMeasure, TimesTheFirstPaintAndGivesNoFigureWithoutOne) {
  QWidget shown;
  shown.resize(100, 80);
  const auto start = StartClock::now();
  const auto ms = MsToFirstPaint(&shown, start, [&] {
    shown.show();
    return true;
  });
  ASSERT_TRUE(ms);
  EXPECT_GE(*ms, 0);
  const double sinceStart = std::chrono::duration<double, std::milli>(StartClock::now() - start).count();
  EXPECT_LE(*ms, sinceStart);

  // A failed load: no figure, at once, and the area is not waited on.
  QWidget refused;
  auto before = StartClock::now();
  EXPECT_FALSE(MsToFirstPaint(&refused, before, [&] {
    refused.show();
    return false;
  }));
  EXPECT_LT(StartClock::now() - before, 1s);

  // An area that is never shown never paints: the wait ends at its time, asleep meanwhile.
  QWidget hidden;
  before = StartClock::now();
  const double cpu = windowtest::CpuSeconds();
  EXPECT_FALSE(MsToFirstPaint(&hidden, before, [] { return true; }, 300ms));
  const auto waited = StartClock::now() - before;
  EXPECT_GE(waited, 290ms);
  EXPECT_LT(waited, 3s);
  EXPECT_LT(windowtest::CpuSeconds() - cpu, 0.1);
}

}  // namespace
