// The program's own message box (the window "Dialog") and the Assist window ("Wizard").
//
// The box sizes itself to its text: the label right of the icon (or at the icon's edge with no
// icon), up to four buttons 67 x 25 pixels under it at x 18, 102, 186, 270; the wider of the
// text and the button row sets the width and the other is centred. Lines are split at line
// feeds; a trailing line feed is dropped.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace gin {
struct Game;
}

namespace table {

// The geometry of a box (pixels; the outer window size, and the controls in the client area).
struct MessageBoxGeometry {
  int Width = 0;   // outer
  int Height = 0;  // outer
  int LabelX = 0, LabelY = 0, LabelWidth = 0, LabelHeight = 0;
  int IconX = 18, IconY = 18;
  int ButtonsY = 0;
  std::array<int, 4> ButtonX{18, 102, 186, 270};
  int Shown = 0;  // the first n buttons are shown
};
constexpr int MessageButtonWidth = 67;
constexpr int MessageButtonHeight = 25;
constexpr int MessageLabelTop = 16;
// The box's height without its text, in twips (110 pixels at 96 dpi).
constexpr int MessageBaseHeightTwips = 1650;

// textWidth and textHeight are the text's size in the box's font.
MessageBoxGeometry ComputeMessageBoxGeometry(int textWidth, int textHeight, int icon,
                                             const std::array<std::string, 4>& captions, double twipsPerPixelY);

class MessageDialog : public QDialog {
 public:
  explicit MessageDialog(QWidget* parent = nullptr);
  QLabel* Label1;
  QLabel* Image2;
  std::array<QPushButton*, 4> Command1{};
  int MessageResult = 0;

  // What the buttons captioned "Assist" and "Scores" open (the box stays open).
  std::function<void()> onAssist, onScores;
  std::function<void()> onActivate;
  // Called with the button's position after a closing button was pressed.
  std::function<void(int)> onClosed;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Pressed(int index);
  bool activated_ = false;
};

class AssistWindow : public QDialog {
 public:
  AssistWindow(const std::string& caption, const std::string& first, const std::string& second, bool readIt,
               QWidget* parent = nullptr);
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* OK;
  QPushButton* ReadIt;
  std::function<void()> onActivate, onReadIt, onOk;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace table
