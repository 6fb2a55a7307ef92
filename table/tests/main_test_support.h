// Set-up of the gin rummy main window's tests, on the shared window test support: the
// application with private settings, data and runtime folders, and a main window whose effects
// can be watched: the boxes are answered from a script (or shown for real), speech, bells and
// beeps are counted, the end of the program is recorded (and makes every wait return), and the
// timings are instant.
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
#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/game.h"
#include "gin/layout.h"
#include "platform/settings/settings_store.h"
#include "table/main_window.h"

namespace maintest {

using namespace windowtest::input;
using windowtest::UseDesktop;

inline ::testing::Environment* const environment =
    windowtest::UseApplication("gin_window_tests", windowtest::Application::PrivateFolders);

inline std::string Setting(const std::string& key) {
  return platform::GetSetting("Gin Rummy", "Gin Rummy", key, "<absent>");
}

// A main window that records what it would show or say.
class TestMain : public windowtest::RecordingMain<table::Main, gin::Game> {
 public:
  explicit TestMain(gin::Game& game) : RecordingMain(game) {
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

  // ---- the round's score and the other windows ----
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
};

// A fresh game on a fixed clock with a seeded random source, and its window.
struct Table : windowtest::WindowFixture<gin::Game, TestMain> {
  explicit Table(std::uint64_t seed = 1, std::function<void(gin::Game&)> prefs = {}) : WindowFixture(seed) {
    game->PrefNoStartReminder = true;
    OpenWindow();
    window->configure = std::move(prefs);
  }
};

// The client point over the middle of a hand slot's visible part.
inline QPoint HandSlotPoint(const gin::Game& g, int slot) {
  return {g.PlayerArea.Left + g.PlayerHandLeft + (slot - 1) * g.PlayerCardStep + std::max(2, g.PlayerCardStep / 2),
          g.PlayerArea.Top + g.CardHeight * 3 / 4};
}
inline QPoint HandLocal(const gin::Game& g, int slot) {
  return HandSlotPoint(g, slot) - QPoint(g.PlayerArea.Left, g.PlayerArea.Top);
}

// Every card once; counts consistent.
inline ::testing::AssertionResult Sound(const gin::Game& g) {
  const std::string problems = gin::CheckInvariants(g);
  if (problems.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problems << "\n" << gin::DescribeGame(g);
}

}  // namespace maintest
