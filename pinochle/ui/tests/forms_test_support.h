// Set-up of the tests of the round's small windows: the shared application on Qt's offscreen
// platform, and a bare table window that is also the engine's effects interface (as the
// program's table is), with a card sheet whose every cell is a colour of its own, so that a
// drawn card can be told by its pixels; it records what it says, shows and where it points.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "framework/layout.h"
#include "framework/ui/table_window.h"
#include "framework/ui/tests/window_test_support.h"
#include "pinochle/engine/game.h"
#include "pinochle/engine/table_ops.h"
#include "platform/forms/picture_area.h"

namespace formstest {

inline ::testing::Environment* const qtEnvironment =
    windowtest::UseApplication("pinochle_forms_tests", windowtest::Application::UserFolders);

// The colour of a sheet cell (column, row).
inline QRgb CellColour(int column, int row) { return qRgb(10 + 18 * column, 20 + 45 * row, 200 - 9 * column); }

class BareTable : public framework::TableWindow, public pinochle::RecordingTableOps {
 public:
  explicit BareTable(pinochle::Game& game) : TableWindow(game), game_(game) {
    game.ops = this;
    Form = new platform::forms::PictureArea("Form", this);
    Form->SetAreaGeometry(0, 0, 640, 440);
    DeckBox = new platform::forms::PictureArea("DeckBox", Form);
    DeckBox->SetAreaGeometry(game.DeckBox.Left, game.DeckBox.Top, game.DeckBox.Width, game.DeckBox.Height);
    const int cw = game.CardWidth, ch = game.CardHeight;
    CardImages = QImage(framework::SheetColumns * cw, framework::SheetRows * ch, QImage::Format_RGB32);
    for (int row = 0; row < framework::SheetRows; ++row)
      for (int column = 0; column < framework::SheetColumns; ++column)
        for (int y = 0; y < ch; ++y)
          for (int x = 0; x < cw; ++x) CardImages.setPixel(column * cw + x, row * ch + y, CellColour(column, row));
    InstantPauses = true;
    setGeometry(100, 80, 640, 480);
  }
  // Both bases answer these; the table's own versions count.
  void Pause(int ms) override { TableWindow::Pause(ms); }
  void DoEvents() override { TableWindow::DoEvents(); }
  void RingBell() override { TableWindow::RingBell(); }
  void Beep() override { TableWindow::Beep(); }
  int ShowMessageDialog(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                        const std::string& b3, const std::string& b4, int defaultButton,
                        const std::string& title) override {
    nestedAtBox.push_back(game_.NestedDialogOpen);
    return RecordingTableOps::ShowMessageDialog(text, icon, b1, b2, b3, b4, defaultButton, title);
  }
  void MoveCursorToHandCard(int slot) override { calls.push_back("MoveCursorToHandCard(" + N(slot) + ")"); }
  void MoveCursorToStock() override { calls.push_back("MoveCursorToStock"); }
  void ClearDeckBox() override { calls.push_back("ClearDeckBox"); }
  std::vector<bool> nestedAtBox;

 private:
  pinochle::Game& game_;
};

}  // namespace formstest
