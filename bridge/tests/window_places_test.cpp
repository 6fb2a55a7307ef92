// The floating windows' places: which stored pair serves by the main window's state and start-up,
// when a place is stored and when the settings file is written, the moved test, and the rules of
// hiding on a lost focus and refusing to close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/game/window_places.h"

namespace bridge {
namespace {

using W = FloatingWindow;

// The load test loops over this list, so a window left out of it would go unchecked there without
// any failure.
const std::vector<W> kAll = {W::AllBidsTable, W::ArrangeHands, W::Continue, W::CardsPlayed, W::PlayerAggressiveness,
                             W::Score, W::SetSpeed, W::WhosVisible, W::Why};

const char* Name(W w) {
  // Indexed by the enumerator's integer value, so the strings must stand in the order of
  // FloatingWindow, counted from 0. A window whose value lies past the last string would read
  // beyond the array.
  static const char* names[] = {"AllBidsTable", "ArrangeHands", "Continue", "CardsPlayed", "PlayerAggressiveness",
                                "Score", "SetSpeed", "WhosVisible", "Why"};
  return names[static_cast<int>(w)];
}

// Settings whose every pair is told apart: maximized 100/200, normal 300/400; the Why window's
// sizes 3000 x 4000 maximized and 5000 x 6000 normal.
ProgramSettings Distinct() {
  ProgramSettings s;
  // The four numbers are the maximized left and top, then the normal left and top. All nine
  // windows get the same ones, so a wrong pair shows up as a wrong number, while a mix-up between
  // two windows' places would not.
  for (WindowPlace* p : {&s.AllBidsTablePlace, &s.ArrangeHandsPlace, &s.ContinuePlace, &s.CardsPlayedPlace,
                         &s.PlayerAggressivenessPlace, &s.ScorePlace, &s.SetSpeedPlace, &s.WhosVisiblePlace,
                         &s.WhyPlace})
    *p = {100, 200, 300, 400};
  s.WhySize = {3000, 4000, 5000, 6000};
  return s;
}

// PairFor is asked with the window, the main window's state, whether it is ready, and whether the
// window is being placed (true) or stored (false). Once ready, the state alone decides; before
// that, each window's own habit can override it.
TEST(WindowPlaces, TheMainWindowsStateChoosesThePairAndMinimizedNone) {
  // Which windows treat a main window not ready as maximized: to be placed, to store.
  struct Case {
    W w;
    bool placesMaximized, storesMaximized;
  };
  // Placing and storing are separate habits: before the main window is ready, ArrangeHands and
  // SetSpeed are placed by the state but stored as maximized, Continue is the reverse, and
  // WhosVisible is maximized both ways.
  const Case cases[] = {
      {W::AllBidsTable, false, false}, {W::ArrangeHands, false, true}, {W::Continue, true, false},
      {W::CardsPlayed, false, false},  {W::PlayerAggressiveness, false, false}, {W::Score, false, false},
      {W::SetSpeed, false, true},      {W::WhosVisible, true, true},  {W::Why, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.w));
    for (bool placing : {true, false}) {
      EXPECT_EQ(PairFor(c.w, MainMaximized, true, placing), PlacePair::Maximized);
      EXPECT_EQ(PairFor(c.w, MainNormal, true, placing), PlacePair::Normal);
      EXPECT_EQ(PairFor(c.w, MainMinimized, true, placing), PlacePair::None);
      const bool asMax = placing ? c.placesMaximized : c.storesMaximized;
      EXPECT_EQ(PairFor(c.w, MainNormal, false, placing), asMax ? PlacePair::Maximized : PlacePair::Normal);
      // The maximized habit wins even over a minimized main window. A window without it still gets
      // no pair here, just as when the main window is ready.
      EXPECT_EQ(PairFor(c.w, MainMinimized, false, placing), asMax ? PlacePair::Maximized : PlacePair::None);
    }
  }
}

TEST(WindowPlaces, LoadPlacesAtTheStoredPair) {
  const ProgramSettings s = Distinct();
  for (W w : kAll) {
    SCOPED_TRACE(Name(w));
    const auto max = PlaceAtLoad(s, w, MainMaximized, true);
    const auto normal = PlaceAtLoad(s, w, MainNormal, true);
    // Both results may be empty, so this must stop the test before they are dereferenced below.
    ASSERT_TRUE(max && normal);
    EXPECT_EQ(max->left, 100);
    EXPECT_EQ(max->top, 200);
    EXPECT_EQ(normal->left, 300);
    EXPECT_EQ(normal->top, 400);
    EXPECT_FALSE(PlaceAtLoad(s, w, MainMinimized, true));
  }
  const auto why = PlaceAtLoad(s, W::Why, MainNormal, true);
  // For the Why window the stored pair carries a size as well as a position, here 5000 and 6000
  // from the normal half of WhySize.
  EXPECT_EQ(*why, (WindowGeometry{300, 400, 5000, 6000}));
}

TEST(WindowPlaces, TheWhyWindowsFirstRunSizeOpensAtItsSmallest) {
  ProgramSettings s;  // the first run: the normal pair's size is 0 x 0
  const auto why = PlaceAtLoad(s, W::Why, MainNormal, true);
  ASSERT_TRUE(why);
  EXPECT_EQ(why->width, WhyMinimumWidth);
  EXPECT_EQ(why->height, WhyMinimumHeight);
  // Two lines are taken off the height in WhyTextCells, so the smallest size must be tall enough
  // to leave room for text after that.
  EXPECT_GT(WhyTextCells(why->width, why->height).lines, 0);
  // Standing there untouched is no move: nothing is stored or written.
  const StoreOutcome out = StorePlace(s, W::Why, StoreEvent::Deactivation, MainNormal, true, *why);
  // The move has to be judged against the enlarged size the window was opened with. Compared with
  // the raw 0 x 0 it would count as resized, and the smallest size would be stored over the
  // first-run zeros.
  EXPECT_FALSE(out.stored);
  EXPECT_FALSE(out.writeFile);
  EXPECT_EQ(s.WhySize.NormalWidth, 0);
}

// PlaceOnActivation compares where the window stands with the pair for the present state and
// returns a place just when they differ. Standing at 100/200 is right for a maximized main window,
// so nothing comes back; for a normal one the answer is 300/400.
TEST(WindowPlaces, ActivationBringsARecordWindowBackAfterAStateChange) {
  const ProgramSettings s = Distinct();
  const WindowGeometry atMax{100, 200};
  for (W w : {W::AllBidsTable, W::CardsPlayed, W::Score}) {
    EXPECT_FALSE(PlaceOnActivation(s, w, MainMaximized, true, atMax)) << Name(w);
    const auto back = PlaceOnActivation(s, w, MainNormal, true, atMax);
    ASSERT_TRUE(back) << Name(w);
    EXPECT_EQ(*back, (WindowGeometry{300, 400}));
    EXPECT_FALSE(PlaceOnActivation(s, w, MainMinimized, true, atMax)) << Name(w);
  }
  // Only the record windows are placed on activation.
  for (W w : {W::Why, W::SetSpeed, W::Continue}) EXPECT_FALSE(PlaceOnActivation(s, w, MainNormal, true, atMax));
}

TEST(WindowPlaces, StoresOnItsOwnEventWhenMovedAndWritesByItsRule) {
  // state x window x moved: the pair that changes and whether the file is written.
  struct Case {
    W w;
    StoreEvent event;
    int state;
    bool ready;
    bool moved;
    PlacePair changed;  // None: nothing stored
    bool written;
  };
  using E = StoreEvent;
  using P = PlacePair;
  // Three writing rules show in these rows. The record windows, Why and Continue write the file
  // just when a place was stored; ArrangeHands stores on closing but leaves the file unwritten;
  // PlayerAggressiveness, SetSpeed and WhosVisible write on closing even when unmoved or when no
  // pair applies. An event that is not the window's own does nothing.
  const Case cases[] = {
      {W::AllBidsTable, E::Deactivation, MainNormal, true, true, P::Normal, true},
      {W::AllBidsTable, E::Deactivation, MainMaximized, true, true, P::Maximized, true},
      {W::AllBidsTable, E::Deactivation, MainNormal, true, false, P::None, false},
      {W::AllBidsTable, E::Deactivation, MainMinimized, true, true, P::None, false},
      {W::AllBidsTable, E::Closing, MainNormal, true, true, P::None, false},
      {W::CardsPlayed, E::Deactivation, MainNormal, true, true, P::Normal, true},
      {W::Score, E::Deactivation, MainMaximized, true, true, P::Maximized, true},
      {W::Why, E::Deactivation, MainNormal, true, true, P::Normal, true},
      {W::Why, E::Deactivation, MainMinimized, true, true, P::None, false},
      {W::ArrangeHands, E::Closing, MainNormal, true, true, P::Normal, false},
      {W::ArrangeHands, E::Closing, MainNormal, false, true, P::Maximized, false},
      {W::ArrangeHands, E::Deactivation, MainNormal, true, true, P::None, false},
      {W::Continue, E::Closing, MainNormal, true, true, P::Normal, true},
      {W::Continue, E::Closing, MainNormal, true, false, P::None, false},
      {W::Continue, E::Closing, MainNormal, false, true, P::Normal, true},
      {W::PlayerAggressiveness, E::Closing, MainNormal, true, true, P::Normal, true},
      {W::PlayerAggressiveness, E::Closing, MainNormal, true, false, P::None, true},
      {W::PlayerAggressiveness, E::Closing, MainMinimized, true, true, P::None, true},
      {W::SetSpeed, E::Closing, MainMaximized, true, false, P::None, true},
      {W::SetSpeed, E::Closing, MainMinimized, false, true, P::Maximized, true},
      {W::WhosVisible, E::Closing, MainNormal, false, true, P::Maximized, true},
      {W::WhosVisible, E::Closing, MainNormal, true, true, P::Normal, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.w)) + " state " + std::to_string(c.state) + (c.ready ? "" : " not ready") +
                 (c.moved ? " moved" : ""));
    ProgramSettings s = Distinct();
    const PlacePair pair = PairFor(c.w, c.state, c.ready, false);
    // With no pair there is no stored geometry to start from, so 300/400 serves as an arbitrary
    // place; nothing may be stored whatever it is.
    WindowGeometry at = pair == P::None ? WindowGeometry{300, 400} : StoredGeometry(s, c.w, pair);
    // Shifts the position and keeps the size: from the normal pair 300/400 the window now stands
    // at 315/430.
    if (c.moved) at = {at.left + 15, at.top + 30, at.height, at.width};
    // StorePlace changes the settings in place, so the copy for comparison must be taken before
    // the call.
    const ProgramSettings before = s;
    const StoreOutcome out = StorePlace(s, c.w, c.event, c.state, c.ready, at);
    EXPECT_EQ(out.stored, c.changed != P::None);
    EXPECT_EQ(out.writeFile, c.written);
    const ProgramSettings untouched = before;
    if (c.changed == P::None) {
      EXPECT_EQ(StoredGeometry(s, c.w, P::Normal), StoredGeometry(untouched, c.w, P::Normal));
      EXPECT_EQ(StoredGeometry(s, c.w, P::Maximized), StoredGeometry(untouched, c.w, P::Maximized));
    } else {
      // A store may touch one pair only; the pair for the other state must keep its old values.
      const P other = c.changed == P::Normal ? P::Maximized : P::Normal;
      EXPECT_EQ(StoredGeometry(s, c.w, c.changed), at);
      EXPECT_EQ(StoredGeometry(s, c.w, other), StoredGeometry(untouched, c.w, other));
    }
  }
}

TEST(WindowPlaces, TheWhyWindowMovesBySizeToo) {
  ProgramSettings s = Distinct();
  EXPECT_FALSE(Moved(s, W::Why, PlacePair::Normal, {300, 400, 5000, 6000}));
  // Same position, but the width is 120 more, one text column; the next check takes 240, one text
  // line, off the height. Either change alone counts as a move.
  EXPECT_TRUE(Moved(s, W::Why, PlacePair::Normal, {300, 400, 5000, 6120}));
  EXPECT_TRUE(Moved(s, W::Why, PlacePair::Normal, {300, 400, 4760, 6000}));
  // Score has no stored size, so the odd 1 and 2 are ignored and the matching position means not
  // moved.
  EXPECT_FALSE(Moved(s, W::Score, PlacePair::Normal, {300, 400, 1, 2}));
  const StoreOutcome out = StorePlace(s, W::Why, StoreEvent::Deactivation, MainMaximized, true, {10, 20, 3240, 4080});
  EXPECT_TRUE(out.stored && out.writeFile);
  // Storing for a maximized main window replaces the first half of both the place and the size;
  // the normal halves 300/400 and 5000/6000 stay.
  EXPECT_EQ(s.WhyPlace, (WindowPlace{10, 20, 300, 400}));
  EXPECT_EQ(s.WhySize, (WindowSize{3240, 4080, 5000, 6000}));
}

TEST(WindowPlaces, WhyTextCellsAreColumnsAndLinesLessTwo) {
  EXPECT_EQ(WhyTextCells(2400, 1920).columns, 20);
  EXPECT_EQ(WhyTextCells(2400, 1920).lines, 6);
  // One unit short of the next column and line: 2519 and 2159 round down to 20 columns and 8
  // lines, so the result is unchanged.
  EXPECT_EQ(WhyTextCells(2519, 2159).columns, 20);
  EXPECT_EQ(WhyTextCells(2519, 2159).lines, 6);
  // Zero height would give minus two lines, so the count is held at 0.
  EXPECT_EQ(WhyTextCells(0, 0).lines, 0);
}

TEST(WindowPlaces, FocusLossAndCloseByTheAlwaysUpMarks) {
  struct Case {
    W w;
    bool markUp, bidding;
    bool hides, refuses;
  };
  // AllBidsTable stays up and refuses to close if its mark is set or bidding is on. Score stays up
  // under the same condition but refuses only when both hold, so with just one it neither hides
  // nor refuses. For CardsPlayed and Why the rows follow the mark alone.
  const Case cases[] = {
      {W::AllBidsTable, false, false, true, false}, {W::AllBidsTable, false, true, false, true},
      {W::AllBidsTable, true, false, false, true},  {W::AllBidsTable, true, true, false, true},
      {W::Score, false, false, true, false},        {W::Score, false, true, false, false},
      {W::Score, true, false, false, false},         {W::Score, true, true, false, true},
      {W::CardsPlayed, false, false, true, false},  {W::CardsPlayed, false, true, true, false},
      {W::CardsPlayed, true, true, false, true},     {W::CardsPlayed, true, false, false, true},
      {W::Why, false, true, true, false},           {W::Why, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.w)) + (c.markUp ? " up" : "") + (c.bidding ? " bidding" : ""));
    ProgramSettings s;
    // Clears all four marks first, so that the one set below is the only one that can affect the
    // answer. The conditional chooses the field to assign to, and a window not named in it falls
    // through to MenuWhy.
    s.MenuBidsUp = s.MenuScoreUp = s.MenuCardsPlayedUp = s.MenuWhy = false;
    (c.w == W::AllBidsTable ? s.MenuBidsUp
     : c.w == W::Score      ? s.MenuScoreUp
     : c.w == W::CardsPlayed ? s.MenuCardsPlayedUp
                            : s.MenuWhy) = c.markUp;
    EXPECT_EQ(HidesOnFocusLoss(c.w, s, c.bidding), c.hides);
    EXPECT_EQ(RefusesToClose(c.w, s, c.bidding, false), c.refuses);
    // With the last argument true the close goes through, whatever the mark and the bidding say.
    EXPECT_FALSE(RefusesToClose(c.w, s, c.bidding, true));
    EXPECT_FALSE(ClosesOnFocusLoss(c.w));
  }
  ProgramSettings all;
  // All marks up and bidding on is the strongest case for refusing, yet the five windows below
  // have no mark of their own and must neither hide nor refuse. Continue closes on a lost focus
  // instead.
  all.MenuBidsUp = all.MenuScoreUp = all.MenuCardsPlayedUp = all.MenuWhy = true;
  EXPECT_TRUE(ClosesOnFocusLoss(W::Continue));
  for (W w : {W::Continue, W::SetSpeed, W::ArrangeHands, W::PlayerAggressiveness, W::WhosVisible}) {
    EXPECT_FALSE(HidesOnFocusLoss(w, all, true)) << Name(w);
    EXPECT_FALSE(RefusesToClose(w, all, true, false)) << Name(w);
  }
}

}  // namespace
}  // namespace bridge
