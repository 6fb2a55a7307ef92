// The pinochle table laid out at a window and card size and a dealt round drawn whole: each
// area where the engine's layout puts it, the trick area and the raised stock box in their
// shapes, every card of both hands and of the stock its sheet cell.
#include "table_test_support.h"

#include "pinochle/engine/window_layout.h"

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
