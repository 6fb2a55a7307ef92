// The owner-drawn status bar's parts every rummy-family table shares: the row of square
// command buttons (five or six, two pixels apart) with the one large Start / Stop AutoPlay
// button over them, the sunken and raised panels, the hover that raises a button and shows its
// tip after a while, and the press that follows the pointer over the large button. Each
// program lays its bar out, names its buttons' icons and tips and draws its own fields; the
// base window (table_window.h) draws the rest from these values.
#pragma once

namespace framework {

// Identifiers of the large button's faces, beside the program's own field numbers.
constexpr int ButtonPleaseWait = 997;
constexpr int ButtonStart = 998;
constexpr int ButtonStopAutoPlay = 999;

// The tip timer's delay while the pointer rests on a button.
constexpr int StatusTipDelayMs = 1200;

// Panel kinds of DrawStatusPanel: button faces (the wide one centres its text over the button
// row), the pressed button, a counter, the message field (text 2 pixels in), and the large
// button drawn pressed (text centred over the button row).
constexpr int PanelButton = 0;
constexpr int PanelWideButton = 1;
constexpr int PanelPressed = 2;
constexpr int PanelCounter = 3;
constexpr int PanelMessage = 4;
constexpr int PanelWidePressed = 5;
// DrawStatusPanel's fill mode that fills the box (any other value draws its outline only).
constexpr int PanelFillSolid = 800;

// The row of command buttons: Count buttons Size pixels square from Left, 2 pixels apart, at
// y 2 to Size + 2 of the bar.
struct StatusButtonRow {
  int Size = 16;
  int Left = 0;
  int Count = 5;
  int ButtonLeft(int n) const { return Left + (n - 1) * (Size + 2); }
  // The width the large button covers: every button and the gaps between them.
  int SpanWidth() const { return Count * Size + 2 * (Count - 1); }
  bool OnButton(int n) const { return n >= 1 && n <= Count; }
};

// Where a button's icon lies in the status-icon cell of the card sheet.
struct StatusIcon {
  int X = 0;
  int Y = 0;
};

}  // namespace framework
