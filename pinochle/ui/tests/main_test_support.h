// Set-up of the pinochle main window's tests, on the shared window test support: the
// application with private settings, data and runtime folders, and a main window whose effects
// can be watched: the boxes and the round's windows are answered from a script, speech, bells
// and beeps are counted, the end of the program is recorded (and makes every wait return), and
// the timings are instant.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/tests/window_test_support.h"
#include "pinochle/engine/card_text.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/game.h"
#include "pinochle/engine/layout.h"
#include "pinochle/ui/main_window.h"
#include "platform/settings/settings_store.h"

namespace pmaintest {

using namespace windowtest::input;
using windowtest::UseDesktop;

inline ::testing::Environment* const environment =
    windowtest::UseApplication("pinochle_main_tests", windowtest::Application::PrivateFolders);

// A main window that records what it would show or say.
class TestMain : public windowtest::RecordingMain<pinochle_ui::Main, pinochle::Game> {
 public:
  explicit TestMain(pinochle::Game& game) : RecordingMain(game) {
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

  // ---- the pop-up menu ----
  std::string popupChoice;    // the object name of the item to choose when it next opens
  std::string popupPlayItem;  // the play item's caption when the pop-up last opened ("" hidden)
  int popupsShown = 0;

  // ---- the round's windows ----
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

  // ---- the end of a game ----
  std::function<void(int, int, int)> onGameEnd;
  void RecordCompletedGame(int number, int player, int opponent) override {
    if (onGameEnd) onGameEnd(number, player, opponent);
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
};

// A fresh game on a fixed clock with a seeded random source, and its window, loaded and
// waiting for the Start button.
struct Table : windowtest::WindowFixture<pinochle::Game, TestMain> {
  explicit Table(std::uint64_t seed = 1, std::function<void(pinochle::Game&)> prefs = {}) : WindowFixture(seed) {
    OpenWindow();
    window->configure = [prefs](pinochle::Game& g) {
      g.PrefNoStartReminder = true;
      if (prefs) prefs(g);
    };
  }
  bool Load() { return window->FormLoad(); }
};

// The strip point a click on a hand slot aims at, and the meld space right of the hand.
inline QPoint SlotPoint(const pinochle::Game& g, int slot) {
  return {pinochle::HandSlotClickX(g, slot) + 1, pinochle::HandClickY};
}
inline QPoint RightOfHand(const pinochle::Game& g) { return {pinochle::RightOfHandClickX(g), pinochle::HandClickY}; }

// The middle of the status bar's button span (the Start and Stop buttons).
inline QPoint StartButton(const pinochle_ui::Main& w) { return {w.picStatusBar->width() / 2, w.picStatusBar->height() / 2}; }

// Every card once, the counts consistent.
inline ::testing::AssertionResult Sound(const pinochle::Game& g) {
  const std::string problems = pinochle::CheckInvariants(g);
  if (problems.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems << "\n" << pinochle::PositionText(g);
}

}  // namespace pmaintest
