/*
 * Decides where each floating window stands and when its place is remembered, without moving a
 * window or writing a file itself. PlaceRuleOf holds each window's fixed habits, PairFor combines
 * them with the main window's state to pick a stored pair, and StoredGeometry reads that pair from
 * the settings. PlaceAtLoad and PlaceOnActivation return a geometry for the caller to apply;
 * StorePlace changes the settings in memory and reports whether the caller should write them out.
 * The focus and closing tests at the end use the menu marks instead of places.
 */
#include "bridge/game/window_places.h"

#include <algorithm>

namespace bridge {

namespace {

// Returns a reference into the settings, so StorePlace can assign through it. A new window needs
// its own case, or it would share the Why window's place.
WindowPlace& PlaceOf(ProgramSettings& s, FloatingWindow w) {
  switch (w) {
    case FloatingWindow::AllBidsTable: return s.AllBidsTablePlace;
    case FloatingWindow::ArrangeHands: return s.ArrangeHandsPlace;
    case FloatingWindow::Continue: return s.ContinuePlace;
    case FloatingWindow::CardsPlayed: return s.CardsPlayedPlace;
    case FloatingWindow::PlayerAggressiveness: return s.PlayerAggressivenessPlace;
    case FloatingWindow::Score: return s.ScorePlace;
    case FloatingWindow::SetSpeed: return s.SetSpeedPlace;
    case FloatingWindow::WhosVisible: return s.WhosVisiblePlace;
    case FloatingWindow::Why: return s.WhyPlace;
  }
  return s.WhyPlace;
}

const WindowPlace& PlaceOf(const ProgramSettings& s, FloatingWindow w) {
  // The cast only lets both overloads share one switch: the other overload changes nothing, and
  // the result is const again.
  return PlaceOf(const_cast<ProgramSettings&>(s), w);
}

}  // namespace

const PlaceRule& PlaceRuleOf(FloatingWindow w) {
  using SE = StoreEvent;
  using FW = FileWrite;
  // The fields are, in order: storing event, file write, placed again on activation, and the
  // maximized pair used while the main window is not ready, first for placing and then for
  // storing. The rules are static because callers receive references to them.
  static const PlaceRule record{SE::Deactivation, FW::AfterStoring, true, false, false};
  static const PlaceRule why{SE::Deactivation, FW::AfterStoring, false, false, false};
  // This window's place changes in the settings in memory, but its own closing never asks for the
  // file to be written.
  static const PlaceRule arrange{SE::Closing, FW::Never, false, false, true};
  static const PlaceRule pause{SE::Closing, FW::AfterStoring, false, true, false};
  static const PlaceRule aggressiveness{SE::Closing, FW::AlwaysOnClosing, false, false, false};
  static const PlaceRule speed{SE::Closing, FW::AlwaysOnClosing, false, false, true};
  static const PlaceRule visible{SE::Closing, FW::AlwaysOnClosing, false, true, true};
  switch (w) {
    case FloatingWindow::AllBidsTable:
    case FloatingWindow::CardsPlayed:
    case FloatingWindow::Score: return record;
    case FloatingWindow::Why: return why;
    case FloatingWindow::ArrangeHands: return arrange;
    case FloatingWindow::Continue: return pause;
    case FloatingWindow::PlayerAggressiveness: return aggressiveness;
    case FloatingWindow::SetSpeed: return speed;
    case FloatingWindow::WhosVisible: return visible;
  }
  return record;
}

PlacePair PairFor(FloatingWindow w, int mainState, bool mainReady, bool placing) {
  const PlaceRule& rule = PlaceRuleOf(w);
  // Readiness is tested before the state, so it wins even over a minimized main window. With state
  // 1 and not ready, WhosVisible still gets the maximized pair, while SetSpeed gets none for
  // placing but the maximized one for storing.
  if (!mainReady && (placing ? rule.notReadyPlacesMaximized : rule.notReadyStoresMaximized)) return PlacePair::Maximized;
  if (mainState == MainMaximized) return PlacePair::Maximized;
  if (mainState == MainNormal) return PlacePair::Normal;
  return PlacePair::None;
}

WindowGeometry StoredGeometry(const ProgramSettings& s, FloatingWindow w, PlacePair pair) {
  const WindowPlace& place = PlaceOf(s, w);
  // Anything but Maximized reads the normal pair, None included, so callers must rule out None
  // first, as the functions here do.
  const bool max = pair == PlacePair::Maximized;
  WindowGeometry g{max ? place.MaximizedLeft : place.NormalLeft, max ? place.MaximizedTop : place.NormalTop, 0, 0};
  if (w == FloatingWindow::Why) {
    // The minimum is applied on reading and the settings keep their own value. A stored 0 x 0
    // comes back as 2400 wide and 1920 high, and Moved compares against those figures, so a window
    // standing at that size does not count as resized.
    g.height = std::max(max ? s.WhySize.MaximizedHeight : s.WhySize.NormalHeight, WhyMinimumHeight);
    g.width = std::max(max ? s.WhySize.MaximizedWidth : s.WhySize.NormalWidth, WhyMinimumWidth);
  }
  return g;
}

std::optional<WindowGeometry> PlaceAtLoad(const ProgramSettings& s, FloatingWindow w, int mainState, bool mainReady) {
  const PlacePair pair = PairFor(w, mainState, mainReady, true);
  if (pair == PlacePair::None) return std::nullopt;
  return StoredGeometry(s, w, pair);
}

std::optional<WindowGeometry> PlaceOnActivation(const ProgramSettings& s, FloatingWindow w, int mainState,
                                                bool mainReady, const WindowGeometry& current) {
  if (!PlaceRuleOf(w).placeOnActivation) return std::nullopt;
  const PlacePair pair = PairFor(w, mainState, mainReady, true);
  // A window already in its place gets no geometry, which spares the caller a needless move.
  if (pair == PlacePair::None || !Moved(s, w, pair, current)) return std::nullopt;
  return StoredGeometry(s, w, pair);
}

bool Moved(const ProgramSettings& s, FloatingWindow w, PlacePair pair, const WindowGeometry& current) {
  if (pair == PlacePair::None) return false;
  const WindowGeometry stored = StoredGeometry(s, w, pair);
  if (current.left != stored.left || current.top != stored.top) return true;
  return w == FloatingWindow::Why && (current.height != stored.height || current.width != stored.width);
}

StoreOutcome StorePlace(ProgramSettings& s, FloatingWindow w, StoreEvent event, int mainState, bool mainReady,
                        const WindowGeometry& current) {
  StoreOutcome out;
  const PlaceRule& rule = PlaceRuleOf(w);
  // The wrong event leaves both results false, so a window that stores on deactivation neither
  // stores nor asks for a write when it closes.
  if (event != rule.storeOn) return out;
  const PlacePair pair = PairFor(w, mainState, mainReady, false);
  // Moved is false for PlacePair::None, so past this test the pair is a real one and the choice
  // between maximized and normal is sound. Only that pair is overwritten; the other keeps its
  // place.
  if (Moved(s, w, pair, current)) {
    WindowPlace& place = PlaceOf(s, w);
    const bool max = pair == PlacePair::Maximized;
    (max ? place.MaximizedLeft : place.NormalLeft) = current.left;
    (max ? place.MaximizedTop : place.NormalTop) = current.top;
    if (w == FloatingWindow::Why) {
      (max ? s.WhySize.MaximizedHeight : s.WhySize.NormalHeight) = current.height;
      (max ? s.WhySize.MaximizedWidth : s.WhySize.NormalWidth) = current.width;
    }
    out.stored = true;
  }
  // Must follow the storing, since AfterStoring depends on out.stored. SetSpeed closed without
  // having moved gives stored false but writeFile true; the Why window deactivated unmoved gives
  // false for both.
  out.writeFile = rule.write == FileWrite::AlwaysOnClosing || (rule.write == FileWrite::AfterStoring && out.stored);
  return out;
}

TextCells WhyTextCells(int widthTwips, int heightTwips) {
  // Division drops partial cells: 2400 x 1920 gives 20 columns and 8 - 2 = 6 lines. A height of
  // 240 would give -1 line, which the lower bound turns into 0.
  return {std::max(widthTwips / WhyColumnTwips, 0), std::max(heightTwips / WhyLineTwips - 2, 0)};
}

// The bids table and the score card also stay up during an auction, even without their marks.
// Continue falls to the default because ClosesOnFocusLoss handles it, so no window both hides and
// closes.
bool HidesOnFocusLoss(FloatingWindow w, const ProgramSettings& s, bool biddingInProgress) {
  switch (w) {
    case FloatingWindow::AllBidsTable: return !s.MenuBidsUp && !biddingInProgress;
    case FloatingWindow::Score: return !s.MenuScoreUp && !biddingInProgress;
    case FloatingWindow::CardsPlayed: return !s.MenuCardsPlayedUp;
    case FloatingWindow::Why: return !s.MenuWhy;
    default: return false;
  }
}

bool ClosesOnFocusLoss(FloatingWindow w) { return w == FloatingWindow::Continue; }

bool RefusesToClose(FloatingWindow w, const ProgramSettings& s, bool biddingInProgress, bool quitting) {
  // Tested first so that neither a mark nor a running auction can hold a window open while the
  // program quits.
  if (quitting) return false;
  switch (w) {
    case FloatingWindow::AllBidsTable: return s.MenuBidsUp || biddingInProgress;
    case FloatingWindow::Score: return s.MenuScoreUp && biddingInProgress;
    case FloatingWindow::CardsPlayed: return s.MenuCardsPlayedUp;
    case FloatingWindow::Why: return s.MenuWhy;
    default: return false;
  }
}

}  // namespace bridge
