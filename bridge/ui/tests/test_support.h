// Helpers of the bridge window tests: screenshots into the build's bridge-shots folder, and
// modal windows answered as they open.
#pragma once

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace bridge::ui::testing_support {

inline void Shot(QWidget& w, const char* name) {
  QDir().mkpath(SUITE_SHOT_DIR);
  w.grab().save(QString(SUITE_SHOT_DIR) + "/" + name + ".png");
}

// Runs action while a timer hands each modal window, as it opens, to answer (which must close it).
inline void WhileModal(const std::function<void()>& action, const std::function<void(QWidget*)>& answer) {
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) answer(w);
  });
  timer.start();
  action();
}

}  // namespace bridge::ui::testing_support
