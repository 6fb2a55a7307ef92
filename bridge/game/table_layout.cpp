/*
 * Turns a layout and a seat, slot or index into a rectangle in points, by fixed arithmetic alone
 * with no stored state. Each function that heeds the layout picks between two sets of constants,
 * and hand and trick cards mostly take their size from CardSize through Card. Where a function
 * switches on the seat, the fourth seat is the default branch, so an unexpected seat number lands
 * there too. Slots and indexes are not range-checked; callers must keep to the documented ranges.
 */
#include "bridge/game/table_layout.h"

#include "bridge/game/game.h"
#include "bridge/play/cards.h"

namespace bridge {

namespace {

constexpr double CornerWidth = 12, CornerHeight = 20;  // the normal layout's card corner
constexpr double CardWidthPt = LibraryCardWidth * PointsPerPixel;  // 53.25
constexpr double CardHeightPt = LibraryCardHeight * PointsPerPixel;  // 72
constexpr double BidButtonWidth = 31.5, BidButtonHeight = 18;
constexpr double CallWidthNormal = 8, CallHeightNormal = 10;
constexpr double CallWidthMax = 12, CallHeightMax = 15;

bool Max(TableLayout layout) { return layout == TableLayout::Maximized; }

PointRect Card(TableLayout layout, double left, double top) {
  const PointRect size = CardSize(layout);
  return {left, top, size.Width, size.Height};
}

}  // namespace

int TableWidthTwips(TableLayout layout) { return Max(layout) ? 6800 : 4500; }
int TableHeightTwips(TableLayout layout) { return Max(layout) ? 6800 : 4400; }

PointRect CardSize(TableLayout layout) {
  return Max(layout) ? PointRect{0, 0, CardWidthPt, CardHeightPt} : PointRect{0, 0, CornerWidth, CornerHeight};
}

// South, East and the normal layout's fourth hand run backwards, a higher slot lying further left
// or up. Maximized South goes from left 180 (slot 1) to 60 (slot 13); its 10-point step is less
// than a card's width, so the cards overlap.
PointRect HandSlot(TableLayout layout, int seat, int slot) {
  const double s = slot;
  if (Max(layout)) {
    switch (seat) {
      case South: return Card(layout, 190 - 10 * s, 260);
      case East: return Card(layout, 0, 201 - 12 * s);
      case North: return Card(layout, 74 + 10 * s, 0);
      default: return Card(layout, 286.5, 52.5 + 12 * s);
    }
  }
  switch (seat) {
    case South: return Card(layout, 187 - 12 * s, 200);
    case East: return Card(layout, 0, 215 - 16 * s);
    // Built without Card because these corners are 14 wide, not 12; with a step of 12 neighbours
    // overlap by 2 points.
    case North: return {16 + 12 * s, 0, 14, CornerHeight};
    default: return Card(layout, 200, 215 - 16 * s);
  }
}

// The deck is a whole card in both layouts: it is what the player clicks to deal.
PointRect Deck(TableLayout layout) {
  return {Max(layout) ? 283.5 : 156.0, Max(layout) ? 262.5 : 125.0, CardWidthPt, CardHeightPt};
}

PointRect TrickCard(TableLayout layout, int seat) {
  if (Max(layout)) {
    switch (seat) {
      case South: return Card(layout, 143, 165);
      case East: return Card(layout, 86, 128);
      case North: return Card(layout, 143, 90);
      default: return Card(layout, 200, 128);
    }
  }
  switch (seat) {
    case South: return Card(layout, 100, 150);
    case East: return Card(layout, 50, 100);
    case North: return Card(layout, 100, 45);
    default: return Card(layout, 150, 100);
  }
}

PointRect BidButton(TableLayout layout, int index) {
  const double top = Max(layout) ? 94 : 37;
  switch (index) {
    case 0: return {30, top, 60, BidButtonHeight};
    case 2: return {93, top, 31.5, BidButtonHeight};
    case 1: return {124.5, top, 60, BidButtonHeight};
    default: break;
  }
  // The index is ten times the strain plus the level, and the integer division happens before the
  // conversion to double. Index 34 gives t = 3 and l = 4, so maximized it stands at left 152.25,
  // top 166. Level 1 starts 18 points down, just below the row of the three call buttons.
  const double t = index / 10, l = index % 10;
  double left = Max(layout) ? 57.75 + 31.5 * t : 31.5 * t - 1.5;
  // Columns are exactly one button width apart, so this shift moves the no-trump column one point
  // over its left neighbour.
  if (t == NoTrump) left -= 1;
  return {left, top + 18 * l, BidButtonWidth, BidButtonHeight};
}

PointRect TricksTaken(TableLayout layout, int n) {
  const double k = n;
  if (Max(layout)) {
    // The first six pictures spread leftwards (150 down to 115) and the next seven rightwards (173
    // up to 215), leaving a gap between the groups. The other side's 14..26 split the same way,
    // downwards and then upwards.
    if (n <= 6) return {157 - 7 * k, 240, CornerWidth, CornerHeight};
    if (n <= 13) return {166 + 7 * (k - 6), 240, CornerWidth, CornerHeight};
    if (n <= 19) return {60, 160 + 8 * (k - 13), CornerWidth, CornerHeight};
    return {60, 148 - 8 * (k - 20), CornerWidth, CornerHeight};
  }
  if (n <= 6) return {100 - 7 * k, 170, CornerWidth, CornerHeight};
  if (n <= 13) return {110 + 7 * (k - 6), 170, CornerWidth, CornerHeight};
  if (n <= 19) return {20, 60 + 8 * (k - 13), CornerWidth, CornerHeight};
  // Here the last seven form a second column, 15 points to the right of the first, instead of
  // growing upwards.
  return {35, 60 + 8 * (k - 20), CornerWidth, CornerHeight};
}

PointRect CallPlace(TableLayout layout, int place) {
  // Subtracting 1 first keeps place 7 with seat 1; place 16 gives seat 3 and n = 1, its second
  // call. A seat has no eighth place: place 8 is already seat 2's first.
  const int seat = (place - 1) / 7 + 1;
  const double n = (place - 1) % 7;
  if (Max(layout)) {
    const double w = CallWidthMax, h = CallHeightMax;
    switch (seat) {
      case South: return {125 + 13 * n, 240, w, h};
      case East: return {56, 100 + 16 * n, w, h};
      case North: return {125 + 13 * n, 74, w, h};
      default: return {272, 100 + 16 * n, w, h};
    }
  }
  const double w = CallWidthNormal, h = CallHeightNormal;
  switch (seat) {
    case South: return {78 + 9 * n, 186, w, h};
    case East: return {14, 60 + 11 * n, w, h};
    case North: return {78 + 9 * n, 22, w, h};
    default: return {186, 60 + 11 * n, w, h};
  }
}

PointRect ContractLabel(TableLayout layout, int which) {
  const double left = (Max(layout) ? 240 : 140) + 16 * which;
  return {left, Max(layout) ? 200.0 : 50.0, 14, 14};
}

PointRect TakeBackButton(TableLayout layout) {
  return Max(layout) ? PointRect{0, 214, 50, 18} : PointRect{140, 70, 50, 18};
}

PointRect DirectionLabel(TableLayout /*layout*/, int index) {
  // The two whole-word labels must be caught first, or the formula below would put them in South's
  // column.
  if (index == 11) return {0, 261, 40, 12};
  if (index == 12) return {286, 41, 40, 12};
  const double n = (index - 1) % 5;
  if (index <= 5) return {72, 2 + 12 * n, 10, 12};       // down the left of North's row
  return {48, 262 + 12 * n, 10, 12};                      // down the left of South's row
}

int CardLibraryIndex(int card) {
  const int suit = GetSuitOfCard(card);
  const int rank = GetRankOfCard(card);
  if (suit == 0) return -1;
  // Aces come first in the library although rank 13 is the highest here. The ace of suit 1 gives
  // 0, the two of suit 1 gives 4 and the king of suit 4 gives 51.
  return rank == 13 ? suit - 1 : 4 * rank + suit - 1;
}

}  // namespace bridge
