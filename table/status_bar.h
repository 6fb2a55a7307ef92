// The status bar's geometry and hit test, apart from any widget: where the stock counter, the
// message field, the five command buttons (or the one large Start / Stop AutoPlay button over
// them) and the counters Round, Turn, Knock, Hand and Dead lie in a bar of a given size, and
// which of them a point of the bar falls on. The gin fields are drawn by the window; the
// panels, buttons, hover and tips are the shared base window's (framework/ui/status_bar.h).
#pragma once

#include <string>

#include "framework/ui/status_bar.h"

namespace table {

// Status-bar field and button identifiers (DrawStatusField, DrawStatusButton, the hit test).
constexpr int StatusButtonExplain = 1;
constexpr int StatusButtonSuggest = 2;
constexpr int StatusButtonUndo = 3;
constexpr int StatusButtonStagger = 4;
constexpr int StatusButtonSort = 5;
constexpr int StatusButtonCount = 5;
constexpr int FieldMessage = 10;
constexpr int FieldError = 11;
constexpr int FieldErrorYellow = 12;
constexpr int FieldHand = 13;
constexpr int FieldDead = 14;
constexpr int FieldStock = 15;
constexpr int FieldRound = 16;
constexpr int FieldTurn = 17;
constexpr int FieldKnock = 18;
constexpr int FieldHandLabel = 131;
constexpr int FieldDeadLabel = 141;
constexpr int FieldTurnLabel = 171;
constexpr int FieldKnockLabel = 181;
using framework::ButtonPleaseWait;
using framework::ButtonStart;
using framework::ButtonStopAutoPlay;
using framework::StatusTipDelayMs;

struct StatusBarGeometry {
  int StatusButtonSize = 16;
  int StockFieldLeft = 3;
  int StockFieldWidth = 0;
  int MessageFieldLeft = 0;
  int MessageFieldWidth = 0;
  int StatusButtonsLeft = 0;
  int RoundFieldLeft = 0;
  int CounterFieldWidth = 0;
  int Counters = 4;  // 5 with the Dead counter

  // Button n (1..5) spans [ButtonLeft(n), ButtonLeft(n) + StatusButtonSize] by y 2..size + 2.
  int ButtonLeft(int n) const { return StatusButtonsLeft + (n - 1) * (StatusButtonSize + 2); }
  // The span of the five buttons, which the large button covers.
  int ButtonSpanWidth() const { return 5 * StatusButtonSize + 8; }
  // Counter k (1 Round, 2 Turn, 3 Knock, 4 Hand, 5 Dead).
  int CounterLeft(int k) const { return RoundFieldLeft + (k - 1) * (CounterFieldWidth + 3); }
};

// The layout of a bar barWidth x barHeight pixels in a window windowWidth pixels wide (outer),
// with the text width of "Stock:999" in the bar's font, with or without the Dead counter.
StatusBarGeometry ComputeStatusBarGeometry(int barWidth, int barHeight, int windowWidth, int stockTextWidth,
                                           bool deadCounter);

// What a point of the bar is on: 1..5 a button, 998 / 999 the large button (while waiting for
// Start / while the AutoPlayer runs), 10 or 11 the message field (11 while an error shows),
// 13 or 14 the fourth and fifth counters, or 0.
int StatusBarHitTest(const StatusBarGeometry& g, int x, int y, bool waitingForStart, bool autoPlayRunning,
                     bool errorShown);

// The tip of a button (1..5): the texts carry their blanks.
std::string StatusButtonTip(int button, bool staggered, bool sortLocked, bool sortBySuit);

// The offset of a button's icon within the status-icon cell of the card sheet.
struct IconOffset {
  int X = 0;
  int Y = 0;
};
IconOffset StatusIconOffset(int button, int size, bool staggered, bool sortBySuit, bool sortLocked);

}  // namespace table
