// Screen metrics: see metrics.h.
#include "platform/forms/metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform::forms {

namespace {
// Layout code gets its numbers here as one ScreenMetrics value. An override, once set, wins
// outright until it is set to nullopt; otherwise the value is filled anew from the screen on each
// call, so nothing goes stale.
std::optional<ScreenMetrics>& Override() {
  static std::optional<ScreenMetrics> metrics;
  return metrics;
}
}  // namespace

ScreenMetrics CurrentScreenMetrics(const QWidget* widget) {
  if (Override()) return *Override();
  ScreenMetrics m;
  QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  // With no screen the struct's own defaults go out: 1024 x 768 at 96 dpi.
  if (!screen) return m;
  const QRect all = screen->geometry();
  const QRect avail = screen->availableGeometry();
  m.ScreenWidth = all.width();
  m.ScreenHeight = all.height();
  m.AvailableLeft = avail.left();
  m.AvailableTop = avail.top();
  m.AvailableWidth = avail.width();
  m.AvailableHeight = avail.height();
  // Qt's logical pixels are the program's pixels; the logical dpi says how large text is.
  m.DotsPerInchX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96;
  // TwipsPerPixelY divides by this; the fallback gives 1440 / 96 = 15.
  m.DotsPerInchY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96;
  return m;
}

void OverrideScreenMetrics(std::optional<ScreenMetrics> metrics) { Override() = metrics; }

}  // namespace platform::forms
