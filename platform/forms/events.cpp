// Waits and events: see events.h.
#include "platform/forms/events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <vector>

namespace platform::forms {

namespace {
bool quitting = false;
std::vector<QEventLoop*>& RunningPauses() {
  static std::vector<QEventLoop*> loops;
  return loops;
}
// The stop request is asked this often during a pause (the Stop command also ends pauses at once).
constexpr int StopPollMs = 100;
}  // namespace

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Pause(int ms, const std::function<bool()>& stopRequested) {
  if (quitting || !QCoreApplication::instance()) return;
  if (ms <= 0) {
    DoEvents();
    return;
  }
  QEventLoop loop;
  QTimer done;
  done.setSingleShot(true);
  done.setTimerType(Qt::PreciseTimer);
  QObject::connect(&done, &QTimer::timeout, &loop, &QEventLoop::quit);
  QTimer poll;
  poll.setInterval(StopPollMs);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (quitting || (stopRequested && stopRequested())) loop.quit();
  });
  RunningPauses().push_back(&loop);
  done.start(ms);
  poll.start();  // also notices the quitting flag
  loop.exec();
  auto& loops = RunningPauses();
  std::erase(loops, &loop);
}

void EndPauses() {
  for (QEventLoop* loop : RunningPauses()) loop->quit();
}

void SetQuitting(bool value) {
  quitting = value;
  if (value) EndPauses();
}

bool IsQuitting() { return quitting; }

}  // namespace platform::forms
