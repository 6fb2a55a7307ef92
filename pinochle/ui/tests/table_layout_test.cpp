// The pinochle table laid out at a window and card size and a dealt round drawn whole: each
// area where the engine's layout puts it, the trick area and the raised stock box in their
// shapes, every card of both hands and of the stock its sheet cell.
#include "table_test_support.h"

#include "framework/layout.h"
#include "pinochle/engine/window_layout.h"
#include "platform/runtime/conventions.h"

using namespace pinochletest;

namespace {

class TableLayout : public TableFixture {};

TEST_F(TableLayout, ADealtRoundIsDrawnWhereTheLayoutPutsEveryArea) {
  Open(800, 72);
  const pinochle::Game& g = *game;
  ASSERT_FALSE(g.NoRoundRunning);
  // The engine's headless layout over the same sizes gives the same places.
  pinochle::Game headless;
  static_cast<framework::TableGeometry&>(headless) = g;
  headless.NoRoundRunning = false;
  pinochle::LayoutMainControls(headless);
  EXPECT_EQ(window->Table->geometry(), Rect(headless.Table));
  EXPECT_EQ(window->PlayerArea->geometry(), Rect(headless.PlayerArea));
  EXPECT_EQ(window->OpponentArea->geometry(), Rect(headless.OpponentArea));
  EXPECT_EQ(window->DiscardArea->geometry(), Rect(headless.DiscardArea));
  EXPECT_EQ(window->DeckBox->geometry(), Rect(pinochle::StockBoxRaised(headless)));
  EXPECT_EQ(window->picStatusBar->geometry(), Rect(headless.StatusBar));
  EXPECT_EQ(window->picScoresheet->geometry(), Rect(headless.Scoresheet));

  const int cw = g.CardDrawWidth, ch = g.CardHeight;
  // The trick area: two cards and two pixels high, centred on the mat.
  const QRect trick = window->DiscardArea->geometry(), mat = window->Table->geometry();
  EXPECT_EQ(trick.height(), 2 * ch + 2);
  EXPECT_LE(std::abs((trick.top() - mat.top()) - (mat.bottom() - trick.bottom())), 1);

  // The player's hand: each card its face, cut to the step, the last one whole.
  const QImage hand = window->PlayerArea->Image();
  int shown = 0;
  for (int slot = 1; slot <= g.PlayerSlotCount; ++slot) {
    if (g.PlayerHand[slot] == pinochle::EmptySlot) continue;
    ++shown;
    const int w = slot == g.PlayerSlotCount ? cw : std::min(g.PlayerCardStep, cw);
    EXPECT_TRUE(SameFace(hand, g.PlayerHandLeft + (slot - 1) * g.PlayerCardStep, 0, w, ch, g.PlayerHand[slot]))
        << "hand slot " << slot;
  }
  EXPECT_EQ(shown, g.PlayerCardCount);
  // The opponent's hand face down.
  const QImage opp = window->OpponentArea->Image();
  for (int slot = 1; slot <= g.OpponentSlotCount; ++slot) {
    if (g.OpponentHand[slot] == pinochle::EmptySlot) continue;
    const int w = slot == g.OpponentSlotCount ? cw : std::min(g.OpponentCardStep, cw);
    EXPECT_TRUE(SameBack(opp, g.OpponentHandLeft + (slot - 1) * g.OpponentCardStep, 0, w, ch)) << "opponent " << slot;
  }
  // The raised stock box: the trump's top third above the stock's back.
  const QImage box = window->DeckBox->Image();
  EXPECT_TRUE(SameFace(box, 0, 0, cw, ch / 3, g.Deck[g.DeckCount])) << "the trump";
  EXPECT_TRUE(SameBack(box, 2, pinochle::RaisedStockCardY(g), cw, ch - pinochle::RaisedStockCardY(g)))
      << "the stock";
  Shot("pinochle-dealt-800-72");
}

}  // namespace

namespace {

struct SizeCase {
  int window;
  int cards;
};

// Every window size with every card size it keeps: the trick area two cards and two pixels high,
// centred on the mat from its left edge to past its middle; the raised stock box in the left
// margin; the strips and the bar in order down the window, all inside it.
TEST_F(TableLayout, GeometryHoldsAtEveryWindowAndCardSize) {
  for (const SizeCase s : {SizeCase{640, 58}, SizeCase{640, 72}, SizeCase{800, 58}, SizeCase{800, 72},
                           SizeCase{800, 90}, SizeCase{1024, 72}, SizeCase{1024, 90}, SizeCase{1024, 112},
                           SizeCase{1280, 72}, SizeCase{1280, 90}, SizeCase{1280, 112}}) {
    const std::string name = std::to_string(s.window) + "-" + std::to_string(s.cards);
    SCOPED_TRACE(name);
    Open(s.window, s.cards);
    const pinochle::Game& g = *game;
    ASSERT_EQ(g.CardWidth, s.cards);
    const int cw = g.CardDrawWidth, ch = g.CardHeight;
    const QRect mat = window->Table->geometry(), trick = window->DiscardArea->geometry();
    const QRect box = window->DeckBox->geometry(), client = window->Form->rect();
    EXPECT_EQ(mat.left(), std::max(cw, 71) + 6);
    EXPECT_EQ(trick.left(), mat.left() + 2);
    EXPECT_EQ(trick.width(), platform::CInt((mat.width() + cw) / 2.0 - 2));
    EXPECT_EQ(trick.height(), 2 * ch + 2);
    EXPECT_LE(std::abs((trick.top() - mat.top()) - (mat.bottom() - trick.bottom())), 1);
    EXPECT_EQ(box, Rect(pinochle::StockBoxRaised(g)));
    EXPECT_EQ(box.size(), QSize(cw + 2, platform::CInt(4.0 / 3.0 * ch)));
    EXPECT_EQ(box.left(), (mat.left() - cw + 1) / 2);
    EXPECT_LT(box.right(), mat.left()) << "the stock lies in the left margin";
    EXPECT_LE(window->OpponentArea->geometry().bottom(), mat.top());
    EXPECT_EQ(window->PlayerArea->geometry().top(), mat.bottom() + 1);
    EXPECT_LE(window->PlayerArea->geometry().bottom(), window->picStatusBar->geometry().top());
    // The hand strip is as wide as the window's outer width, so it runs to the client's edge.
    EXPECT_EQ(window->PlayerArea->x(), 0);
    EXPECT_GE(window->PlayerArea->width(), client.width());
    for (const pinochle_ui::PictureArea* a : {window->Table, window->OpponentArea, window->DiscardArea, window->DeckBox,
                                              window->picScoresheet})
      EXPECT_TRUE(client.contains(a->geometry())) << a->objectName().toStdString();
    EXPECT_TRUE(mat.contains(trick));
    if (s.cards == 72) Shot("pinochle-window-" + name);
  }
}

// The card size the window's height chooses under each resize option, loaded and laid out.
TEST_F(TableLayout, AutoSelectCardSizeByWindowHeight) {
  struct Case {
    int window;
    bool perWindow, largest;
    int start, cards;
  };
  for (const Case c : {Case{640, true, false, 72, 58}, Case{800, true, false, 72, 72}, Case{1024, true, false, 72, 90},
                       Case{1280, true, false, 72, 112}, Case{640, false, true, 72, 72}, Case{800, false, true, 72, 90},
                       Case{1024, false, true, 72, 112}, Case{800, false, false, 90, 90},
                       Case{1024, false, false, 112, 112}, Case{800, false, false, 58, 58}}) {
    SCOPED_TRACE(std::to_string(c.window) + (c.perWindow ? " per window" : c.largest ? " largest" : " shrink"));
    Open(c.window, c.start);
    game->PrefResizeCardsPerWindow = c.perWindow;
    game->PrefResizeCardsToLargest = c.largest;
    window->AutoSelectCardSize();
    EXPECT_EQ(game->CardWidth, c.cards);
    EXPECT_EQ(game->CardHeight, framework::CardHeightFor(c.cards));
    window->RedrawWholeTable();
    EXPECT_EQ(window->DiscardArea->height(), 2 * game->CardHeight + 2);
    EXPECT_EQ(window->DeckBox->geometry(), Rect(pinochle::StockBoxRaised(*game)));
  }
}

// A user's resize lays the table out again for the new size; a maximized window too.
TEST_F(TableLayout, UserResizeLaysTheTableOutAgain) {
  Open(800, 72);
  window->resize(900, 650);
  QApplication::processEvents();
  const pinochle::Game& g = *game;
  EXPECT_EQ(g.WindowWidth, window->Form->width() + 2 * g.Metrics.FrameX);
  EXPECT_EQ(window->Table->geometry(), Rect(g.Table));
  EXPECT_EQ(window->DeckBox->geometry(), Rect(pinochle::StockBoxRaised(g)));
  EXPECT_EQ(window->PlayerArea->width(), g.WindowWidth);
  Shot("pinochle-user-resize");
}

}  // namespace
