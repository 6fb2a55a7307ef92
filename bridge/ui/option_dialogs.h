// The four modal option dialogs of the bridge program: the pauses (FormSetSpeed), each seat's
// bidding style (FormPlayerAggressiveness), whose cards are face up (FormWhosVisible) and how the
// hands are sorted and stacked (FormArrangeHands). Each is made anew for every opening, so it
// starts from the settings in use; each remembers where it stood for the main window's state.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

#include "bridge/game/program_settings.h"

namespace bridge {

struct Game;

namespace ui {

// Whether the display server lets a program place its top-level windows and read where they
// stand (X11 does; Wayland does not, and there the stored places are kept, not applied).
bool TopLevelPlacesApply();

// What the dialogs share: placing at the stored pair of the main window's state when opened,
// and, when closed, storing the place when it moved and writing the settings file if the
// dialog's rule says so. Every way of closing (button, close box, Esc) closes the same way.
class OptionDialog : public QDialog {
 public:
  // Loads the dialog: its place and its controls from the settings.
  void Form_Load();
  // The activation handler (also run when the window becomes active).
  virtual void Form_Activate() {}
  void done(int result) override;

 protected:
  // notReadyIsMaximized: the maximized pair also serves while the main window is not ready.
  OptionDialog(Game& g, WindowPlace& place, bool notReadyIsMaximized, bool writesFile, QWidget* parent);
  // The dialog's own steps on closing, before its place is stored.
  virtual void Form_Unload() {}
  virtual void LoadControls() {}
  bool event(QEvent* event) override;
  Game& g_;

 private:
  // The stored pair for the main window's state, or null while it is minimized.
  int* PairLeft();
  int* PairTop();
  WindowPlace& place_;
  bool notReadyIsMaximized_;
  bool writesFile_;
  bool closed_ = false;
};

class FormSetSpeed : public OptionDialog {
 public:
  explicit FormSetSpeed(Game& g, QWidget* parent = nullptr);
  void Form_Activate() override;
  QScrollBar* ScrollWaitAfterBid;
  QScrollBar* ScrollWaitAfterAllBids;
  QScrollBar* ScrollWaitAfterCard;
  QScrollBar* ScrollWaitAfterTrick;
  QLineEdit* TextPAB;
  QLineEdit* textPAAB;
  QLineEdit* TextPACP;
  QLineEdit* TextPATP;

 private:
  struct Row {
    QScrollBar* bar;
    QLineEdit* text;
    int* pause;
  };
  std::array<Row, 4> rows_{};
};

class FormPlayerAggressiveness : public OptionDialog {
 public:
  explicit FormPlayerAggressiveness(Game& g, QWidget* parent = nullptr);
  // Button index of a column's button: 0 Timid .. 4 Reckless.
  std::array<QRadioButton*, 5> NAggress{}, SAggress{}, EAggress{}, WAggress{};
  void Aggress_Click(int seat, int index);

 protected:
  void LoadControls() override;

 private:
  std::array<QRadioButton*, 5>& Column(int seat);
};

class FormWhosVisible : public OptionDialog {
 public:
  explicit FormWhosVisible(Game& g, QWidget* parent = nullptr);
  // Index 1 "Visible" (upper), index 0 "Invisible" (lower). South has only its "Visible".
  QRadioButton* ButtonVisibleSouth;
  std::array<QRadioButton*, 2> ButtonVisibleEast{}, ButtonVisibleNorth{}, ButtonVisibleWest{}, ButtonVisibleAll{};
  // seat 2..4, or 0 for "ALL".
  void ButtonVisible_Click(int seat, int index);

 protected:
  void LoadControls() override;

 private:
  std::array<QRadioButton*, 2>& Column(int seat);
};

class FormArrangeHands : public OptionDialog {
 public:
  explicit FormArrangeHands(Game& g, QWidget* parent = nullptr);
  void Form_Activate() override;
  // The box's click: clears every other box of its group.
  void Checksuit_Click(int index);
  // The code the boxes name now (1000 T + 100 H + 10 D + U, 0 for an empty group).
  int ArrangementCodeFromBoxes() const;
  std::array<QCheckBox*, 13> Checksuit{};  // 1..9, 11, 12
  // Index 1 (left, the seat's name): pips on the left; index 0 (right).
  std::array<QRadioButton*, 2> PipSouth{}, PipWest{}, PipNorth{}, PipEast{};

 protected:
  void Form_Unload() override;

 private:
  int guard_ = 0;  // the box being handled
};

}  // namespace ui
}  // namespace bridge
