// The start-up of the real window: the table is painted within half a second of the load, the
// load ends waiting for the Start button with nothing busy, and neither an idle table nor a
// pause uses the processor.
#include <sys/resource.h>

#include <QEvent>
#include <chrono>

#include "pinochle/ui/tests/main_test_support.h"

namespace {

using namespace pmaintest;

class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

TEST(StartUp, PaintsTheTableWithinHalfASecondAndIdlesWithoutWork) {
  Table t(1);
  FirstPaint watch;
  t.w().Form->installEventFilter(&watch);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(t.Load());
  while (!watch.painted && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(watch.painted);
  EXPECT_LT(ms, 500);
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
