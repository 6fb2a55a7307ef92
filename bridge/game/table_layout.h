// The card table's geometry, in points (1/72 inch; 0.75 point a pixel at 96 dpi), for its two
// layouts: the normal main window (the cards cut down to their top-left corners) and the
// maximized one (whole cards). The window places its pictures from here; the tests check it.
#pragma once

namespace bridge {

struct PointRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const PointRect&) const = default;
};

enum class TableLayout { Normal, Maximized };

constexpr double TwipsPerPixel = 15.0;
constexpr double PointsPerPixel = 0.75;
constexpr int LibraryCardWidth = 71;  // pixels, as the card library reports them
constexpr int LibraryCardHeight = 96;

// The layout a main window state gives (0 normal, 2 maximized); minimized has none.
inline TableLayout LayoutForState(int state) { return state == 0 ? TableLayout::Normal : TableLayout::Maximized; }

// The table window's size in twips.
int TableWidthTwips(TableLayout layout);
int TableHeightTwips(TableLayout layout);
// A card picture's size (the corner, or the whole card).
PointRect CardSize(TableLayout layout);
// Slot 1..13 of a seat's hand.
PointRect HandSlot(TableLayout layout, int seat, int slot);
// The deck picture cards(0).
PointRect Deck(TableLayout layout);
// The card a seat has played to the trick, cards(52 + seat).
PointRect TrickCard(TableLayout layout, int seat);
// The bid button of index 0 "PASS", 1 the double button, 2 "rebid", 11..57 a bid.
PointRect BidButton(TableLayout layout, int index);
// The tricks-taken picture 1..26 (1..13 South-North, 14..26 East-West).
PointRect TricksTaken(TableLayout layout, int n);
// The call place 1..28 (seven a seat, place (seat - 1) x 7 + n).
PointRect CallPlace(TableLayout layout, int place);
// The contract labels: 0 LabelLevel, 1 LabelSuit, 2 LabelDoubled.
PointRect ContractLabel(TableLayout layout, int which);
// The take-back button "OOP'S !!".
PointRect TakeBackButton(TableLayout layout);
// The seat names 1..12 (maximized layout only): the letters of North 1-5 and South 6-10,
// "East" 11 and "West" 12.
PointRect DirectionLabel(TableLayout layout, int index);

// The card library's index of a card 1..52: suit - 1 for an ace, else 4 x rank + suit - 1
// (rank 1 = two .. 12 = king).
int CardLibraryIndex(int card);

}  // namespace bridge
