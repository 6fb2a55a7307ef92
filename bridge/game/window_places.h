// Where the floating windows of the bridge program stand: each remembers a place for a maximized
// and one for a normal main window (the Why window also its size), is placed there at load and,
// for the record windows, on activation, stores its place when it has moved and then writes the
// settings file or not, by its own rule; and which windows hide on losing the focus or refuse to
// close by the "Always Up" marks. Qt-free: the windows ask these rules and act on the answer.
// Everything is in twips.
#pragma once

#include <optional>

#include "bridge/game/program_settings.h"

namespace bridge {

enum class FloatingWindow {
  AllBidsTable,
  ArrangeHands,
  Continue,
  CardsPlayed,
  PlayerAggressiveness,
  Score,
  SetSpeed,
  WhosVisible,
  Why,
};

// The main window's state as the settings keep it.
constexpr int MainNormal = 0;
constexpr int MainMinimized = 1;
constexpr int MainMaximized = 2;

// Which stored pair serves: none while the main window is minimized.
enum class PlacePair { None, Maximized, Normal };

// A window's place; height and width only count for the Why window.
struct WindowGeometry {
  int left = 0;
  int top = 0;
  int height = 0;
  int width = 0;
  bool operator==(const WindowGeometry&) const = default;
};

// When a window stores its place, and when it then writes the settings file.
enum class StoreEvent { Deactivation, Closing };
enum class FileWrite { AfterStoring, AlwaysOnClosing, Never };

struct PlaceRule {
  StoreEvent storeOn;
  FileWrite write;
  bool placeOnActivation;   // the record windows go back to their place when activated
  bool notReadyPlacesMaximized;  // placed by the maximized pair while the main window is not ready
  bool notReadyStoresMaximized;  // stores into the maximized pair while it is not ready
};
const PlaceRule& PlaceRuleOf(FloatingWindow w);

// The stored pair a window uses to be placed (placing true) or to store (false).
PlacePair PairFor(FloatingWindow w, int mainState, bool mainReady, bool placing);

// The smallest Why window, for the first run's 0 x 0 size: 20 columns of text, 6 lines.
constexpr int WhyColumnTwips = 120;
constexpr int WhyLineTwips = 240;
constexpr int WhyMinimumWidth = 20 * WhyColumnTwips;
constexpr int WhyMinimumHeight = 8 * WhyLineTwips;

// The stored place of a pair (the Why window's with its size, at least the smallest size).
WindowGeometry StoredGeometry(const ProgramSettings& s, FloatingWindow w, PlacePair pair);

// Where to place the window at load (and by the record windows' Resize): the stored place for
// the main window's state, or nothing while it is minimized.
std::optional<WindowGeometry> PlaceAtLoad(const ProgramSettings& s, FloatingWindow w, int mainState, bool mainReady);
// On activation: the stored place when the window has moved from it (a record window only).
std::optional<WindowGeometry> PlaceOnActivation(const ProgramSettings& s, FloatingWindow w, int mainState,
                                                bool mainReady, const WindowGeometry& current);

// Whether the window stands elsewhere than the pair: left or top differ (for the Why window
// also height or width).
bool Moved(const ProgramSettings& s, FloatingWindow w, PlacePair pair, const WindowGeometry& current);

struct StoreOutcome {
  bool stored = false;     // the pair was replaced by the window's current place
  bool writeFile = false;  // run WriteIniFile now
};
// The window is deactivated or closed standing at current: stores its place when this is its
// storing event and it has moved (never while the main window is minimized), and says whether
// to write the settings file.
StoreOutcome StorePlace(ProgramSettings& s, FloatingWindow w, StoreEvent event, int mainState, bool mainReady,
                        const WindowGeometry& current);

// The Why window's text box in characters: columns of 120 twips, lines of 240 less 2.
struct TextCells {
  int columns = 0;
  int lines = 0;
};
TextCells WhyTextCells(int widthTwips, int heightTwips);

// Losing the focus: a record or Why window hides itself by its "Always Up" mark (and, for the
// bids table and the score card, while no auction runs); the Continue window closes.
bool HidesOnFocusLoss(FloatingWindow w, const ProgramSettings& s, bool biddingInProgress);
bool ClosesOnFocusLoss(FloatingWindow w);
// Whether a close asked for by the user is refused (never while the program quits).
bool RefusesToClose(FloatingWindow w, const ProgramSettings& s, bool biddingInProgress, bool quitting);

}  // namespace bridge
