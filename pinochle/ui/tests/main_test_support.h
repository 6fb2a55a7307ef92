// Shared set-up of the pinochle main window's tests: the application on Qt's offscreen platform
// with private settings, data and runtime folders, a 1280 x 1024 desktop, the program folder
// where the build put the card sheets, and a main window whose effects can be watched: the boxes
// and the round's windows are answered from a script, speech, bells and beeps are counted, the
// end of the program is recorded (and makes every wait return), and the timings are instant.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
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

#include "pinochle/engine/card_text.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/game.h"
#include "pinochle/engine/layout.h"
#include "pinochle/ui/main_window.h"
#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/metrics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/paths.h"
#include "platform/settings/settings_store.h"

namespace pmaintest {

// The application and the private folders live from before the first test to after the last.
class Environment : public ::testing::Environment {
 public:
  static inline int argc = 1;
  static inline char name[] = "pinochle_main_tests";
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

// A main window that records what it would show or say.
class TestMain : public pinochle_ui::Main {
 public:
  explicit TestMain(pinochle::Game& game) : pinochle_ui::Main(game) {
    InstantPauses = true;
    Float.FrameMs = 0;
    KeepProcess = true;
    // A pop-up menu waits for a person to close it: here it closes once shown, after running
    // the item a test chose.
    QObject::connect(menuPopup, &QMenu::aboutToShow, menuPopup, [this] {
      ++popupsShown;
      popupPlayItem = menuDiscard->isVisible() ? menuDiscard->text().toStdString() : std::string();
      QTimer::singleShot(0, menuPopup, [this] {
        const std::string choice = std::exchange(popupChoice, std::string());
        menuPopup->close();
        if (auto* a = choice.empty() ? nullptr : findChild<QAction*>(QString::fromStdString(choice))) a->trigger();
      });
    });
  }

  // ---- the pop-up menu and the AutoPlayer's check mark ----
  std::string popupChoice;    // the object name of the item to choose when it next opens
  std::string popupPlayItem;  // the play item's caption when the pop-up last opened ("" hidden)
  int popupsShown = 0;

  // ---- boxes and the round's windows ----
  std::deque<int> answers;         // answers in order; the default button when empty
  std::vector<std::string> boxes;  // "title: text [buttons]"
  int ShowMessageDialog(const std::string& text, int, const std::string& b1, const std::string& b2,
                        const std::string& b3, const std::string& b4, int defaultButton,
                        const std::string& title) override {
    boxes.push_back(title + ": " + text + " [" + b1 + "|" + b2 + "|" + b3 + "|" + b4 + "]");
    if (!game().PendingSpeech.empty()) Say(game().PendingSpeech);
    if (onBox) onBox();
    if (answers.empty()) return defaultButton;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  std::function<void()> onBox;
  // The platform's plain box reports an internal failure: kept, never shown.
  std::vector<std::string> plainMessages;
  void ShowPlainMessage(const std::string& text) override { plainMessages.push_back(text); }
  std::vector<int> actionMessages;
  void ShowActionMessage(int code) override {
    if (code != 0) actionMessages.push_back(code);
    pinochle_ui::Main::ShowActionMessage(code);
  }
  int endRounds = 0;
  void ShowEndRound(const pinochle::EndRoundTexts&) override { ++endRounds; }
  int ShowDealCut() override { return pinochle::SidePlayer; }
  void ShowCardDistribution(const std::vector<std::string>&) override {}
  void ShowWizard(const pinochle::WizardTexts&) override {}
  void ShowScoreboard(int) override {}

  // ---- sound, speech, bells ----
  std::vector<std::string> said;
  int bells = 0, beeps = 0;
  void Say(const std::string& text) override {
    if (!text.empty()) said.push_back(text);
    game().PendingSpeech.clear();
  }
  void RingBell() override { ++bells; }
  void Beep() override { ++beeps; }

  // ---- the end of a game and of the program ----
  std::function<void(int, int, int)> onGameEnd;
  void RecordCompletedGame(int number, int player, int opponent) override {
    if (onGameEnd) onGameEnd(number, player, opponent);
  }
  int ended = 0;
  void EndProgram() override {
    ++ended;
    platform::forms::SetQuitting(true);
  }

  // ---- the AutoPlayer's skill: Expert, quickly, quietly ----
  int autoPlayerSkill = 3;
  void AskAutoPlayerSkill() override {
    game().AutoPlayerSkill = autoPlayerSkill;
    game().AutoPlayQuick = true;
    game().AutoPlayQuiet = true;
  }
  std::function<void()> afterPass;
  void AfterAutoPlayerPass() override {
    if (afterPass) afterPass();
  }

  // ---- the first run's offer of the AutoPlayer: skipped ----
  int OfferAutoPlayerOnFirstRun() override { return 1; }

  // ---- preferences for a test, applied after the defaults ----
  std::function<void(pinochle::Game&)> configure;
  void LoadPreferences() override {
    pinochle_ui::Main::LoadPreferences();
    if (configure) configure(game());
  }
};

// A fresh game on a fixed clock with a seeded random source, and its window, loaded and
// waiting for the Start button.
struct Table {
  explicit Table(std::uint64_t seed = 1, std::function<void(pinochle::Game&)> prefs = {}) {
    UseDesktop();
    game = std::make_unique<pinochle::Game>();
    game->clock = &clock;
    game->rng.Seed(seed);
    window = std::make_unique<TestMain>(*game);
    game->ops = window.get();
    window->configure = [prefs](pinochle::Game& g) {
      g.PrefNoStartReminder = true;
      if (prefs) prefs(g);
    };
  }
  ~Table() {
    window.reset();
    platform::forms::SetQuitting(false);
  }
  bool Load() { return window->FormLoad(); }
  platform::FixedClock clock;
  std::unique_ptr<pinochle::Game> game;
  std::unique_ptr<TestMain> window;
  pinochle::Game& g() { return *game; }
  TestMain& w() { return *window; }
};

// ---- the mouse, as a person's hand on the real areas ----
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
// Qt sends the moves and the release of a press to the area pressed, in its coordinates.
inline QPoint LocalOf(QWidget* area, QPoint client, const pinochle_ui::Main& main) {
  return client - area->mapTo(main.Form, QPoint(0, 0));
}
// A drag from a point of an area to a point of the client area, in a few steps.
inline void Drag(pinochle_ui::Main& main, QWidget* area, QPoint from, QPoint toClient, int steps = 4) {
  Press(area, from);
  const QPoint to = LocalOf(area, toClient, main);
  for (int i = 1; i <= steps; ++i) MoveHeld(area, from + (to - from) * i / steps);
  Release(area, to);
}
// Posts a mouse event to an area (it is delivered whenever the program lets events run).
inline void Post(QWidget* area, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QCoreApplication::postEvent(area, new QMouseEvent(type, QPointF(local), QPointF(area->mapToGlobal(local)), button,
                                                    buttons, Qt::NoModifier, QPointingDevice::primaryPointingDevice()));
}

// The strip point a click on a hand slot aims at, and the meld space right of the hand.
inline QPoint SlotPoint(const pinochle::Game& g, int slot) {
  return {pinochle::HandSlotClickX(g, slot) + 1, pinochle::HandClickY};
}
inline QPoint RightOfHand(const pinochle::Game& g) { return {pinochle::RightOfHandClickX(g), pinochle::HandClickY}; }

// The middle of the status bar's button span (the Start and Stop buttons).
inline QPoint StartButton(const pinochle_ui::Main& w) { return {w.picStatusBar->width() / 2, w.picStatusBar->height() / 2}; }

inline void Settle(int ms = 0) {
  QCoreApplication::processEvents();
  if (ms > 0) QTest::qWait(ms);
}

// Every card once, the counts consistent.
inline ::testing::AssertionResult Sound(const pinochle::Game& g) {
  const std::string problems = pinochle::CheckInvariants(g);
  if (problems.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems << "\n" << pinochle::PositionText(g);
}

}  // namespace pmaintest
