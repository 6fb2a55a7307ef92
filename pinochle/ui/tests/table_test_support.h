// Set-up of the pinochle table tests, on the shared window test support: the application, the
// desktop and the program folder, a seeded round dealt headless and then handed to a table
// window, and pixel comparisons against the sheet.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <memory>
#include <string>
#include <vector>

#include "framework/layout.h"
#include "framework/ui/tests/window_test_support.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/game.h"
#include "pinochle/engine/round.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/runtime/clock.h"

namespace pinochletest {

using windowtest::UseDesktop;

inline ::testing::Environment* const qtEnvironment =
    windowtest::UseApplication("pinochle_table_tests", windowtest::Application::UserFolders);

// A table whose pauses only let events run and which keeps what it was asked to say.
class QuietTable : public pinochle_ui::PinochleTable {
 public:
  explicit QuietTable(pinochle::Game& game) : PinochleTable(game) { InstantPauses = true; }
  int bells = 0;
  std::vector<std::string> said;
  void RingBell() override { ++bells; }
  void Say(const std::string& text) override {
    if (!text.empty()) said.push_back(text);
  }
  // What the status bar's releases ask of the main window.
  std::vector<std::string> commands;
  void StatusStartReleased() override { commands.push_back("Start"); }
  void StatusStopReleased() override { commands.push_back("Stop"); }
  void StatusExplain() override { commands.push_back("Explain"); }
  void StatusSuggest() override { commands.push_back("Suggest"); }
  void StatusUndo() override { commands.push_back("Undo"); }
  // The table's tests see the boxes the engine asks for without waiting in them, unless a test
  // shows them.
  bool realBoxes = false;
  std::vector<std::string> boxes;
  int ShowMessageDialog(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                        const std::string& b3, const std::string& b4, int defaultButton,
                        const std::string& title) override {
    if (realBoxes) return PinochleTable::ShowMessageDialog(text, icon, b1, b2, b3, b4, defaultButton, title);
    boxes.push_back(text);
    return defaultButton;
  }
};

// A game with a round dealt by the engine alone (no animation), then given to a window of the
// given size and card width, and drawn whole.
class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override { UseDesktop(); }

  void Open(int size, int cards, std::uint64_t seed = 7) {
    game = std::make_unique<pinochle::Game>();
    game->PrefNoAnimation = true;
    game->PrefQuickDeal = true;
    game->PrefQuietDeal = true;
    game->rng.Seed(seed);
    // The shuffle reseeds from the clock: a fixed one gives the same deal every run.
    game->clock = &clock;
    window = std::make_unique<QuietTable>(*game);
    ASSERT_TRUE(window->ChangeCardSize(72));
    switch (size) {
      case 640: window->SetWindowSize640x480(); break;
      case 800: window->SetWindowSize800x600(); break;
      case 1024: window->SetWindowSize1024x768(); break;
      default: window->SetWindowSize1280x1024(); break;
    }
    if (cards != game->CardWidth) {
      ASSERT_TRUE(window->ChangeCardSize(cards));
      window->LayoutMainControls();
    }
    game->ops = window.get();
    window->show();
    pinochle::StartNewGame(*game);
    QApplication::processEvents();
    window->RedrawWholeTable();
    QApplication::processEvents();
  }

  // The rectangle (x, y, w, h) of an area's image equals the sheet at (sx, sy).
  ::testing::AssertionResult Same(const QImage& area, int x, int y, int w, int h, int sx, int sy) const {
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) {
        if (x + dx >= area.width() || y + dy >= area.height()) continue;
        const QRgb got = area.pixel(x + dx, y + dy) | 0xFF000000u;
        const QRgb want = window->CardImages.pixel(sx + dx, sy + dy) | 0xFF000000u;
        if (got != want)
          return ::testing::AssertionFailure() << "pixel (" << x + dx << "," << y + dy << ") is " << std::hex << got
                                               << ", the sheet gives " << want;
      }
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult SameFace(const QImage& area, int x, int y, int w, int h, int card) const {
    int sx = 0, sy = 0;
    pinochle::GetCardImageCell(*game, card, sx, sy);
    return Same(area, x, y, w, h, sx, sy);
  }
  ::testing::AssertionResult SameBack(const QImage& area, int x, int y, int w, int h) const {
    return Same(area, x, y, w, h, framework::BackCellColumn(*game) * game->CardWidth,
                framework::SpecialRow * game->CardHeight);
  }

  void Shot(const std::string& name) {
    QDir().mkpath(SUITE_SHOT_DIR);
    window->grab().save(QString::fromStdString(std::string(SUITE_SHOT_DIR) + "/" + name + ".png"));
  }

  platform::FixedClock clock;
  std::unique_ptr<pinochle::Game> game;
  std::unique_ptr<QuietTable> window;
};

inline QRect Rect(const framework::AreaRect& r) { return QRect(r.Left, r.Top, r.Width, r.Height); }

}  // namespace pinochletest
