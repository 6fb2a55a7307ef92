// What the window tests of every rummy-family program share: the application on Qt's offscreen
// platform (with private settings, data and runtime folders where the tests start the program),
// a 1280 x 1024 desktop and the program folder where the build put the card sheets, the mouse as
// a person's hand on the real areas, letting queued events run, the message box found and
// answered as it shows, a main window that notes what it would show, say or end instead of doing
// it, and the seeded game and its window that a main window's test opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/message_dialog.h"
#include "framework/ui/table_window.h"
#include "framework/ui/tests/own_folders.h"
#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/metrics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/paths.h"

namespace windowtest {

// The application lives from before the first test to after the last, and is gone before the
// program's static objects are destroyed; with private folders, the settings, the records and
// the program's one-copy lock are the tests' own.
class Application : public ::testing::Environment {
 public:
  enum Folders { UserFolders, PrivateFolders };
  Application(const char* name, Folders folders) : name_(name), private_(folders == PrivateFolders) {}
  void SetUp() override {
    if (private_) folders_ = std::make_unique<OwnFolders>();
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override {
    platform::forms::ReleaseProgramLock();
    app_.reset();
    folders_.reset();
  }

 private:
  std::string name_;
  bool private_;
  int argc_ = 1;
  char* argv_[2] = {name_.data(), nullptr};
  std::unique_ptr<OwnFolders> folders_;
  std::unique_ptr<QApplication> app_;
};
inline ::testing::Environment* UseApplication(const char* name, Application::Folders folders) {
  return ::testing::AddGlobalTestEnvironment(new Application(name, folders));
}

// A 1280 x 1024 desktop in place of the offscreen platform's square screen, the program folder
// beside the card sheets, and a program that is not ending.
inline void UseDesktop() {
  platform::forms::ScreenMetrics screen;
  screen.ScreenWidth = screen.AvailableWidth = 1280;
  screen.ScreenHeight = screen.AvailableHeight = 1024;
  platform::forms::OverrideScreenMetrics(screen);
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  platform::forms::SetQuitting(false);
}

// ---- the mouse, as a person's hand on the real areas, and the events let run ----
namespace input {

// Qt sends the moves and the release of a press to the area pressed, in its coordinates: so
// do these, whatever area the pointer reaches.
inline QPoint LocalOf(QWidget* area, QPoint client, const framework::TableWindow& window) {
  return client - area->mapTo(window.Form, QPoint(0, 0));
}
inline void Press(QWidget* area, QPoint local, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
  QTest::mousePress(area, b, m, local);
}
inline void Release(QWidget* area, QPoint local, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
  QTest::mouseRelease(area, b, m, local);
}
inline void MoveHeld(QWidget* area, QPoint local) { QTest::mouseMove(area, local); }
inline void Click(QWidget* area, QPoint local, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
  Press(area, local, b, m);
  Release(area, local, b, m);
}
// A drag from a point of an area to a point of the client area, in a few steps.
inline void Drag(framework::TableWindow& window, QWidget* area, QPoint from, QPoint toClient, int steps = 4) {
  Press(area, from);
  const QPoint to = LocalOf(area, toClient, window);
  for (int i = 1; i <= steps; ++i) MoveHeld(area, from + (to - from) * i / steps);
  Release(area, to);
}
// Posts a mouse event to an area (it is delivered whenever the program lets events run).
inline void Post(QWidget* area, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers mods = {}) {
  QCoreApplication::postEvent(area, new QMouseEvent(type, QPointF(local), QPointF(area->mapToGlobal(local)), button,
                                                    buttons, mods, QPointingDevice::primaryPointingDevice()));
}

// Lets queued events run for a while.
inline void Settle(int ms = 0) {
  QCoreApplication::processEvents();
  if (ms > 0) QTest::qWait(ms);
}

}  // namespace input

// ---- the real message box ----
inline framework::MessageDialog* OpenBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Dialog" && w->isVisible()) return static_cast<framework::MessageDialog*>(w);
  return nullptr;
}
// Runs check on the box once it shows, then presses the button given (1-based).
inline void WhenBoxShows(std::function<void(framework::MessageDialog&)> check, int press) {
  QTimer::singleShot(30, [check, press] {
    framework::MessageDialog* box = OpenBox();
    ASSERT_NE(box, nullptr);
    check(*box);
    box->Command1[press - 1]->click();
  });
}

// A program's main window (Main, playing Game) that notes what it would show, say or end: the
// boxes are noted and answered from `answers` (the default button when it is empty) unless a
// test shows the real one, with the speech waiting for them said first; speech, bells and beeps
// are counted; the end of the program is noted and makes every wait return; the first run's
// offer of the AutoPlayer is skipped unless a test asks for it; `configure` changes the
// preferences once they are loaded.
template <class Main, class Game>
class RecordingMain : public Main {
 public:
  using Main::Main;

  // ---- boxes ----
  bool realBoxes = false;          // show the real message box instead of answering it
  std::deque<int> answers;         // answers in order; the default button when empty
  std::vector<std::string> boxes;  // "title: text [buttons]"
  std::function<void()> onBox;     // runs as a box is answered
  int ShowMessageDialog(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                        const std::string& b3, const std::string& b4, int defaultButton,
                        const std::string& title) override {
    boxes.push_back(title + ": " + text + " [" + b1 + "|" + b2 + "|" + b3 + "|" + b4 + "]");
    if (realBoxes) return Main::ShowMessageDialog(text, icon, b1, b2, b3, b4, defaultButton, title);
    if (!this->game().PendingSpeech.empty()) Say(this->game().PendingSpeech);
    if (onBox) onBox();
    if (answers.empty()) return defaultButton;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }

  // ---- sound, speech, bells ----
  std::vector<std::string> said;
  int bells = 0, beeps = 0;
  void Say(const std::string& text) override {
    if (!text.empty()) said.push_back(text);
    this->game().PendingSpeech.clear();
  }
  void RingBell() override { ++bells; }
  void Beep() override { ++beeps; }

  // ---- the end of the program ----
  int ended = 0;
  void EndProgram() override {
    ++ended;
    platform::forms::SetQuitting(true);
  }

  // ---- the first run's offer of the AutoPlayer ----
  bool offerAutoPlayer = false;
  int OfferAutoPlayerOnFirstRun() override { return offerAutoPlayer ? Main::OfferAutoPlayerOnFirstRun() : 1; }

  // ---- preferences for a test, applied after the defaults ----
  std::function<void(Game&)> configure;
  void LoadPreferences() override {
    Main::LoadPreferences();
    if (configure) configure(this->game());
  }
};

// A fresh game on a fixed clock with a seeded random source; the program's fixture opens its
// window (a Window made from the game) once it has set the game up.
template <class Game, class Window>
struct WindowFixture {
  explicit WindowFixture(std::uint64_t seed) {
    UseDesktop();
    game = std::make_unique<Game>();
    game->clock = &clock;
    game->rng.Seed(seed);
  }
  ~WindowFixture() {
    window.reset();
    platform::forms::SetQuitting(false);
  }
  void OpenWindow() {
    window = std::make_unique<Window>(*game);
    game->ops = window.get();
  }
  platform::FixedClock clock;
  std::unique_ptr<Game> game;
  std::unique_ptr<Window> window;
  Game& g() { return *game; }
  Window& w() { return *window; }
};

}  // namespace windowtest
