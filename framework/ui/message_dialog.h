// The program's own message box (the window "Dialog") shared by the rummy-family tables.
//
// The box sizes itself to its text: the label right of the icon (or at the icon's edge with no
// icon), up to four buttons 67 x 25 pixels under it at x 18, 102, 186, 270; the wider of the
// text and the button row sets the width and the other is centred. How a program puts its
// text into the labels (one label, or two for a long text), where the labels and buttons lie
// and how high the box is, and whether it is centred over the window or the mat, is the
// program's style; the base window (table_window.h) runs the box.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace framework {

constexpr int MessageButtonWidth = 67;
constexpr int MessageButtonHeight = 25;

// The text of a box as its labels show it (Second empty: one label).
struct MessageBoxLabels {
  std::string First;
  std::string Second;
};

// The box's vertical layout (pixels of the client area; the height is the outer one).
struct MessageBoxVertical {
  int FirstTop = 0;
  int SecondTop = 0;  // only with two labels
  int ButtonsTop = 0;
  int Height = 0;
};

// The geometry of a box (pixels; the outer window size, and the controls in the client area).
struct MessageBoxGeometry {
  int Width = 0;   // outer
  int Height = 0;  // outer
  int LabelX = 0, LabelY = 0, LabelWidth = 0, LabelHeight = 0;
  int SecondLabelY = 0, SecondLabelHeight = 0;  // only with two labels
  int IconX = 18, IconY = 18;
  int ButtonsY = 0;
  std::array<int, 4> ButtonX{18, 102, 186, 270};
  int Shown = 0;  // the first n buttons are shown
};

// The box around labels whose text measures textWidth (the wider label) by the heights given
// (secondTextHeight 0 with one label), laid out vertically as vertical says. Both labels are
// the text width + 4 wide and their text height + 4 high.
MessageBoxGeometry LayOutMessageBox(int textWidth, int firstTextHeight, int secondTextHeight,
                                    const MessageBoxVertical& vertical, int icon,
                                    const std::array<std::string, 4>& captions);

// How a program's box takes its text and where it stands.
struct MessageBoxStyle {
  // The labels a text is shown in.
  std::function<MessageBoxLabels(const std::string& text)> Labels;
  // The vertical layout from the labels' heights (the second 0 with one label), and the
  // screen's twips per pixel.
  std::function<MessageBoxVertical(int firstHeight, int secondHeight, double twipsPerPixelY)> Vertical;
  // Centred over the main window; otherwise over the mat.
  bool CentreOverWindow = false;
};

// What a box reads and changes of the program's state while it is up, and what its "Assist"
// and "Scores" buttons open (the box stays open over them). Without an Assist action the
// "Assist" button closes the box like any other.
struct MessageBoxSession {
  MessageBoxSession(bool& open, std::string& pendingSpeech, bool& nestedDialogOpen)
      : Open(open), PendingSpeech(pendingSpeech), NestedDialogOpen(nestedDialogOpen) {}
  bool& Open;               // a box is showing: a second request returns 0
  std::string& PendingSpeech;
  bool& NestedDialogOpen;
  bool MovesPointer = false;  // put the pointer on the default button
  bool ClearSpeechOnActivate = false;
  std::function<void()> Assist;
  std::function<void()> Scores;
  // Where play continues (a closing button returns the pointer there unless nested).
  std::function<void()> ReturnPointer;
};

class MessageDialog : public QDialog {
 public:
  explicit MessageDialog(QWidget* parent = nullptr);
  QLabel* Label1;
  QLabel* SecondLabel;  // the rest of a long text
  QLabel* Image2;
  std::array<QPushButton*, 4> Command1{};
  int MessageResult = 0;

  // What the buttons captioned "Assist" and "Scores" open (the box stays open); without an
  // onAssist, "Assist" closes the box.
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

}  // namespace framework
