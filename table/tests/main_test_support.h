// Shared set-up of the main window's tests: the application on Qt's offscreen platform with
// private settings, data and runtime folders, a 1280 x 1024 desktop, the program folder where
// the build put the card sheets, and a main window whose effects can be watched: the boxes are
// answered from a script (or shown for real), speech, bells and beeps are counted, the end of
// the program is recorded (and makes every wait return), and the timings are instant.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/game.h"
#include "gin/layout.h"
#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/metrics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/paths.h"
#include "platform/settings/settings_store.h"
#include "table/main_window.h"

namespace maintest {

// The application and the private folders live from before the first test to after the last.
class Environment : public ::testing::Environment {
 public:
  static inline int argc = 1;
  static inline char name[] = "gin_window_tests";
  static inline char* argv[] = {name, nullptr};
  static inline std::unique_ptr<QTemporaryDir> folders;
  static inline std::unique_ptr<QApplication> app;
  void SetUp() override {
    folders = std::make_unique<QTemporaryDir>();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
      const QString dir = folders->path() + "/" + v;
      QDir().mkpath(dir);
      QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      qputenv(v, dir.toUtf8());
    }
    app = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override {
    platform::forms::ReleaseProgramLock();
    app.reset();
    folders.reset();
  }
};
inline ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

inline void UseDesktop() {
  platform::forms::ScreenMetrics screen;
  screen.ScreenWidth = screen.AvailableWidth = 1280;
  screen.ScreenHeight = screen.AvailableHeight = 1024;
  platform::forms::OverrideScreenMetrics(screen);
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  platform::forms::SetQuitting(false);
}

inline std::string Setting(const std::string& key) {
  return platform::GetSetting("Gin Rummy", "Gin Rummy", key, "<absent>");
}

// A main window that records what it would show or say.
class TestMain : public table::Main {
 public:
  explicit TestMain(gin::Game& game) : table::Main(game) {
    GlideFrameMs = 0;
    InstantPauses = true;
    // A pop-up menu waits for a person to close it: here it closes once shown, after running
    // the item a test chose, unless the test closes it itself.
    QObject::connect(menuPopup, &QMenu::aboutToShow, menuPopup, [this] {
      ++popupsShown;
      if (!autoClosePopup) return;
      QTimer::singleShot(0, menuPopup, [this] {
        const std::string choice = std::exchange(popupChoice, std::string());
        menuPopup->close();
        if (auto* a = choice.empty() ? nullptr : findChild<QAction*>(QString::fromStdString(choice))) a->trigger();
      });
    });
  }

  // ---- the pop-up menu and the AutoPlayer's check mark ----
  bool autoClosePopup = true;
  std::string popupChoice;  // the object name of the item to choose when it next opens
  int popupsShown = 0;
  void SetAutoPlayChecked(bool on) {
    autoPlayChecked_ = on;
    menuAutoPlay->setChecked(on);
  }

  // ---- boxes ----
  bool realBoxes = false;         // show the real message box instead of answering it
  std::deque<int> answers;        // answers in order; the default button when empty
  std::vector<std::string> boxes;  // "title: text [buttons]"
  int ShowMessageDialog(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                        const std::string& b3, const std::string& b4, int defaultButton,
                        const std::string& title) override {
    boxes.push_back(title + ": " + text + " [" + b1 + "|" + b2 + "|" + b3 + "|" + b4 + "]");
    if (realBoxes) return table::Main::ShowMessageDialog(text, icon, b1, b2, b3, b4, defaultButton, title);
    if (game().PendingSpeech.size()) Say(game().PendingSpeech);
    if (answers.empty()) return defaultButton;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  bool realRoundScore = false;
  std::vector<gin::RoundScoreLabels> roundScores;
  void ShowRoundScore(const gin::RoundScoreLabels& labels) override {
    roundScores.push_back(labels);
    if (realRoundScore) table::Main::ShowRoundScore(labels);
  }
  std::vector<std::string> platformMessages;
  void ShowPlatformMessage(const std::string& text, const std::string& caption) override {
    platformMessages.push_back(caption + ": " + text);
  }
  int assistWindows = 0;
  void ShowAssistWindow() override { ++assistWindows; }

  // ---- sound, speech, bells ----
  std::vector<std::string> said;
  int bells = 0, beeps = 0;
  void Say(const std::string& text) override {
    if (!text.empty()) said.push_back(text);
    game().PendingSpeech.clear();
  }
  void RingBell() override { ++bells; }
  void Beep() override { ++beeps; }

  // ---- the end of the program ----
  int ended = 0;
  void EndProgram() override {
    ++ended;
    platform::forms::SetQuitting(true);
  }

  // ---- hooks into the motion (the storm and the slot tests post events there) ----
  std::function<void()> onMoveFloat, onLift;
  int moveFloatCalls = 0;
  std::vector<QPoint> moveFloatTargets;
  void MoveFloatCard(int x, int y) override {
    ++moveFloatCalls;
    moveFloatTargets.emplace_back(x, y);
    if (onMoveFloat) onMoveFloat();
    table::Main::MoveFloatCard(x, y);
  }
  void PickUpStockCard(bool faceUp) override {
    if (onLift) onLift();
    table::Main::PickUpStockCard(faceUp);
  }

  // ---- the first run's offer of the AutoPlayer: skipped unless a test asks for it ----
  bool offerAutoPlayer = false;
  int OfferAutoPlayerOnFirstRun() override { return offerAutoPlayer ? table::Main::OfferAutoPlayerOnFirstRun() : 1; }

  // ---- preferences for a test, applied after the defaults ----
  std::function<void(gin::Game&)> configure;
  void LoadPreferences() override {
    table::Main::LoadPreferences();
    if (configure) configure(game());
  }
};

// A fresh game on a fixed clock with a seeded random source, and its window.
struct Table {
  explicit Table(std::uint64_t seed = 1, std::function<void(gin::Game&)> prefs = {}) {
    UseDesktop();
    game = std::make_unique<gin::Game>();
    game->clock = &clock;
    game->rng.Seed(seed);
    game->PrefNoStartReminder = true;
    window = std::make_unique<TestMain>(*game);
    game->ops = window.get();
    window->configure = std::move(prefs);
  }
  ~Table() {
    window.reset();
    platform::forms::SetQuitting(false);
  }
  platform::FixedClock clock;
  std::unique_ptr<gin::Game> game;
  std::unique_ptr<TestMain> window;
  gin::Game& g() { return *game; }
  TestMain& w() { return *window; }
};

// ---- the mouse, as a person's hand on the real areas ----
// Qt sends the moves and the release of a press to the area pressed, in its coordinates: so
// do these, whatever area the pointer reaches.
inline QPoint LocalOf(QWidget* area, QPoint client, const table::Main& main) {
  return client - area->mapTo(main.Form, QPoint(0, 0));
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
inline void Drag(table::Main& main, QWidget* area, QPoint from, QPoint toClient, int steps = 4) {
  Press(area, from);
  const QPoint to = LocalOf(area, toClient, main);
  for (int i = 1; i <= steps; ++i) MoveHeld(area, from + (to - from) * i / steps);
  Release(area, to);
}

// Posts a mouse event to an area (it is delivered whenever the program lets events run).
inline void Post(QWidget* area, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers mods = {}) {
  QCoreApplication::postEvent(area, new QMouseEvent(type, QPointF(local), QPointF(area->mapToGlobal(local)), button,
                                                    buttons, mods, QPointingDevice::primaryPointingDevice()));
}

// The client point over the middle of a hand slot's visible part.
inline QPoint HandSlotPoint(const gin::Game& g, int slot) {
  return {g.PlayerArea.Left + g.PlayerHandLeft + (slot - 1) * g.PlayerCardStep + std::max(2, g.PlayerCardStep / 2),
          g.PlayerArea.Top + g.CardHeight * 3 / 4};
}
inline QPoint HandLocal(const gin::Game& g, int slot) {
  return HandSlotPoint(g, slot) - QPoint(g.PlayerArea.Left, g.PlayerArea.Top);
}

// Lets queued events run for a while.
inline void Settle(int ms = 0) {
  QCoreApplication::processEvents();
  if (ms > 0) QTest::qWait(ms);
}

// Every card once; counts consistent.
inline ::testing::AssertionResult Sound(const gin::Game& g) {
  const std::string problems = gin::CheckInvariants(g);
  if (problems.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems << "\n" << gin::DescribeGame(g);
}

}  // namespace maintest
