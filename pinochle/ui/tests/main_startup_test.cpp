// The start-up of the real window: the table is painted within half a second of the load, the
// load ends waiting for the Start button with nothing busy, and neither an idle table nor a
// pause uses the processor.
#include <chrono>
#include <optional>

#include "framework/ui/tests/startup_measure.h"
#include "pinochle/ui/tests/main_test_support.h"

namespace {

using namespace pmaintest;
using windowtest::CpuSeconds;

TEST(StartUp, PaintsTheTableWithinHalfASecondAndIdlesWithoutWork) {
  Table t(1);
  const std::optional<double> ms = windowtest::MsToFirstPaint(
      t.w().Form, windowtest::StartClock::now(), [&] { return t.Load(); }, std::chrono::seconds(5));
  ASSERT_TRUE(ms);
  EXPECT_LT(*ms, 500);
  EXPECT_TRUE(t.g().WaitingForStart);
  EXPECT_FALSE(t.g().CommandBusy);
  EXPECT_TRUE(t.w().StartupDone);
  EXPECT_EQ(t.w().windowTitle().toStdString(), "Pinochle by Velmora Games");

  // One second idle, then a one-second pause: each uses a small part of its time.
  double before = CpuSeconds();
  QTest::qWait(1000);
  const double idle = CpuSeconds() - before;
  t.w().InstantPauses = false;
  before = CpuSeconds();
  const auto pauseStart = std::chrono::steady_clock::now();
  t.w().Pause(1000);
  const double pause = CpuSeconds() - before;
  EXPECT_GE(std::chrono::steady_clock::now() - pauseStart, std::chrono::milliseconds(950));
  EXPECT_LT(idle, 0.1);
  EXPECT_LT(pause, 0.1);
}

}  // namespace
