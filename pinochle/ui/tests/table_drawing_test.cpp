// The pinochle table's drawing on a dealt round: the meld tint and the inverted selection as
// operations on the sheet's pixels, the staggered hand, the opponent's melds face up, the
// stock box in each state of the stock, the trick area's piles, review row and waiting lead.
#include "table_test_support.h"

#include <QTimer>

#include "framework/layout.h"
#include "pinochle/engine/window_layout.h"
#include "pinochle/ui/end_round.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"

using namespace pinochletest;
using platform::forms::FromStoredColour;

namespace {

constexpr QRgb Opaque = 0xFF000000u;

class TableDrawing : public TableFixture {
 protected:
  // The sheet's pixel of a card at (dx, dy) of its cell.
  QRgb SheetPixel(int card, int dx, int dy) const {
    int sx = 0, sy = 0;
    pinochle::GetCardImageCell(*game, card, sx, sy);
    return window->CardImages.pixel(sx + dx, sy + dy) | Opaque;
  }
  QRgb HandPixel(int slot, int dx, int dy) const {
    return window->PlayerArea->Image().pixel(game->PlayerHandLeft + (slot - 1) * game->PlayerCardStep + dx, dy) | Opaque;
  }
  // A point of a card's cell where the face is neither white nor black (a pip or a figure), so
  // that a tint or an inversion shows.
  QPoint InkedPoint(int card, int width) const {
    for (int dy = 4; dy < game->CardHeight - 4; ++dy)
      for (int dx = 2; dx < width - 1; ++dx) {
        const QRgb p = SheetPixel(card, dx, dy) & 0xFFFFFFu;
        if (p != 0xFFFFFFu && p != 0) return {dx, dy};
      }
    return {width / 2, game->CardHeight / 2};
  }
};

TEST_F(TableDrawing, MeldTintIsTheColourAndTheCardAndSurvivesAHighlightedSelection) {
  Open(800, 72);
  pinochle::Game& g = *game;
  window->PrefColorMelds = true;
  window->PrefMeldColor = 0x80FFFF;     // stored as red + 256 green + 65536 blue
  g.CardHighlightColor = 0xFF8000;
  const int group = g.PlayerSlotCount - 2;  // the last three slots form a meld group
  g.HandGroupStarts[1] = group;
  g.HandGroupStarts[2] = pinochle::NoGroup;
  g.PlayerCardSelected[1] = true;        // a selected card is drawn first, tinting the scratch cell
  window->DrawPlayerHand(pinochle::Mode1);
  const QRgb meld = FromStoredColour(window->PrefMeldColor), hilite = FromStoredColour(g.CardHighlightColor);
  const int step = std::min(g.PlayerCardStep, g.CardDrawWidth);
  const QPoint p = InkedPoint(g.PlayerHand[group], step);
  EXPECT_EQ(HandPixel(group, p.x(), p.y()), (SheetPixel(g.PlayerHand[group], p.x(), p.y()) & meld) | Opaque);
  const QPoint q = InkedPoint(g.PlayerHand[1], step);
  EXPECT_EQ(HandPixel(1, q.x(), q.y()), (SheetPixel(g.PlayerHand[1], q.x(), q.y()) & hilite) | Opaque);
  const QPoint r = InkedPoint(g.PlayerHand[2], step);
  EXPECT_EQ(HandPixel(2, r.x(), r.y()), SheetPixel(g.PlayerHand[2], r.x(), r.y())) << "a card outside the group";
  // Without colouring the group's cards are plain.
  window->ToggleColorMelds();
  EXPECT_EQ(HandPixel(group, p.x(), p.y()), SheetPixel(g.PlayerHand[group], p.x(), p.y()));
  Shot("pinochle-meld-tint");
}

TEST_F(TableDrawing, ASelectedCardIsInvertedWithoutAHighlightColour) {
  Open(800, 72);
  pinochle::Game& g = *game;
  g.CardHighlightColor = 0;
  g.PlayerCardSelected[3] = true;
  window->DrawPlayerHand(pinochle::Mode1);
  const int step = std::min(g.PlayerCardStep, g.CardDrawWidth);
  for (const QPoint p : {QPoint(1, 1), QPoint(step / 2, g.CardHeight / 2), InkedPoint(g.PlayerHand[3], step)})
    EXPECT_EQ(HandPixel(3, p.x(), p.y()), ~SheetPixel(g.PlayerHand[3], p.x(), p.y()) | Opaque) << p.x() << "," << p.y();
}

TEST_F(TableDrawing, EmptyOrWhollySelectedHandLeavesOneCardCentred) {
  Open(640, 72);
  pinochle::Game& g = *game;
  for (int s = 1; s <= g.PlayerSlotCount; ++s) g.PlayerCardSelected[s] = g.PlayerHand[s] != pinochle::EmptySlot;
  window->DrawPlayerHand(pinochle::Mode4);
  const int width = window->PlayerArea->width();
  EXPECT_EQ(g.PlayerHandWidth, g.CardDrawWidth);
  EXPECT_EQ(g.PlayerHandLeft, platform::CInt((width - g.CardDrawWidth) / 2.0));
  // Nothing of the hand is left in the strip: it is all background.
  const QImage strip = window->PlayerArea->Image();
  const QRgb table = FromStoredColour(g.PrefMainTableColor) | Opaque;
  for (int x = 0; x < width; x += 7) EXPECT_EQ(strip.pixel(x, g.CardHeight / 2) | Opaque, table) << x;
}

TEST_F(TableDrawing, StaggeredHandLowersEachSuitByItsOffset) {
  Open(800, 72);
  pinochle::Game& g = *game;
  window->PrefStaggerHand = true;
  window->DrawPlayerHand(pinochle::Mode1);
  for (int slot = 1; slot <= g.PlayerSlotCount; ++slot) {
    const int card = g.PlayerHand[slot];
    const int y = g.StaggerOffsets[pinochle::GetCardSuit(card) - 1];
    // A whole card is drawn: its left edge column from y down is the card's own.
    EXPECT_TRUE(SameFace(window->PlayerArea->Image(), g.PlayerHandLeft + (slot - 1) * g.PlayerCardStep, y,
                         slot == g.PlayerSlotCount ? g.CardDrawWidth : std::min(g.PlayerCardStep, g.CardDrawWidth),
                         g.CardHeight - y, card))
        << "slot " << slot;
    if (y > 0) {
      EXPECT_EQ(HandPixel(slot, 1, y - 1), FromStoredColour(g.PrefMainTableColor) | Opaque) << "above slot " << slot;
    }
  }
}

TEST_F(TableDrawing, OpponentMeldsShowFaceUpAndTintedWhileTheRestIsFaceDown) {
  Open(800, 72);
  pinochle::Game& g = *game;
  g.PrefShowOpponent = false;
  window->PrefColorMelds = true;
  const int group = g.OpponentSlotCount - 1;
  g.OpponentGroupStarts[1] = group;
  window->DrawOpponentHand(pinochle::Mode1);
  const QImage opp = window->OpponentArea->Image();
  const int x0 = g.OpponentHandLeft;
  EXPECT_TRUE(SameBack(opp, x0, 0, std::min(g.OpponentCardStep, g.CardDrawWidth), g.CardHeight));
  const int card = g.OpponentHand[g.OpponentSlotCount];
  const QPoint p = InkedPoint(card, g.CardDrawWidth);
  const QRgb meld = FromStoredColour(window->PrefMeldColor);
  EXPECT_EQ(opp.pixel(x0 + (g.OpponentSlotCount - 1) * g.OpponentCardStep + p.x(), p.y()) | Opaque,
            (SheetPixel(card, p.x(), p.y()) & meld) | Opaque);
}

TEST_F(TableDrawing, StockBoxFollowsTheStock) {
  Open(800, 72);
  pinochle::Game& g = *game;
  const int cw = g.CardDrawWidth, ch = g.CardHeight, third = pinochle::RaisedStockCardY(g);
  const int trump = g.Deck[g.DeckCount];
  const QRgb table = FromStoredColour(g.PrefMainTableColor) | Opaque;
  // Only the trump is left: it lies alone in the stock's place of the raised box.
  g.StockNext = g.DeckCount;
  window->ClearDeckBox();
  window->DrawStock(pinochle::StockModeWithTrump);
  EXPECT_TRUE(SameFace(window->DeckBox->Image(), 2, third, cw, ch - third, trump));
  EXPECT_EQ(window->DeckBox->Image().pixel(cw / 2, third / 2) | Opaque, table) << "nothing above the trump";
  // The stock is used up in stock play: the box is empty.
  g.StockNext = g.DeckCount + 1;
  window->DrawStock(pinochle::StockModeWithTrump);
  EXPECT_EQ(window->DeckBox->Image().pixel(cw / 2, ch / 2) | Opaque, table);
  // The gathered tricks lie face down in the stock's place during the play-off.
  g.TrickState = pinochle::PlayOff;
  window->DrawStock(pinochle::StockModeReset);
  EXPECT_EQ(window->DeckBox->geometry(), Rect(pinochle::StockBoxHome(g)));
  EXPECT_TRUE(SameBack(window->DeckBox->Image(), 0, 0, cw, ch));
  // A highlighted back is the back in the highlight colour.
  g.TrickState = pinochle::StockPhase;
  g.StockNext = 30;
  window->DrawStock(pinochle::RopNotSrcCopy);
  const int bx = framework::BackCellColumn(g) * g.CardWidth, by = framework::SpecialRow * ch;
  EXPECT_EQ(window->DeckBox->Image().pixel(cw / 2, ch / 2) | Opaque,
            (window->CardImages.pixel(bx + cw / 2, by + ch / 2) & FromStoredColour(g.CardHighlightColor)) | Opaque);
}

TEST_F(TableDrawing, TheStockBoxOnTheMatContinuesTheMatPicture) {
  Open(800, 72);
  pinochle::Game& g = *game;
  g.PrefMatEffect = true;
  window->ApplyMatEffect(pinochle::Mode4);
  window->CentreDeckBoxOnTable(false);
  const QRect box = window->DeckBox->geometry(), mat = window->Table->geometry();
  ASSERT_TRUE(mat.contains(box));
  const QImage under = window->Table->Image(), stock = window->DeckBox->Image();
  for (int y = 0; y < box.height(); y += 5)
    for (int x = 0; x < box.width(); x += 5)
      ASSERT_EQ(stock.pixel(x, y), under.pixel(box.left() - mat.left() + x, box.top() - mat.top() + y)) << x << "," << y;
  // Beside the mat the box takes the table's colour again.
  window->DrawStock(pinochle::StockModeReset);
  EXPECT_FALSE(window->OnMat(window->DeckBox));
}

// The trick area with n tricks of the phase won alternately, the cards of the round played in
// order (the opponent's marked 1, the player's 2).
void PlayTricks(pinochle::Game& g, QuietTable& w, int tricks, int extraLead) {
  int next = 1;
  g.TrickCardCount = 0;
  for (int t = 1; t <= tricks; ++t) {
    for (int k = 0; k < 2; ++k) g.TrickCards[++g.TrickCardCount] = 10 * next++ + (k == 0 ? 1 : 2);
    w.TrickWinners[t] = t % 2 ? pinochle::SideOpponent : pinochle::SidePlayer;
  }
  if (extraLead) g.TrickCards[++g.TrickCardCount] = 10 * next + extraLead;
  g.OpponentTricksWon = (tricks + 1) / 2;
  g.PlayerTricksWon = tricks / 2;
}

TEST_F(TableDrawing, ReviewRowStepNarrowsFromTheThirteenthTrickOfStockPlay) {
  struct Case {
    int tricks, state;
    bool narrow;
  };
  for (const Case c : {Case{12, pinochle::StockPhase, false}, Case{13, pinochle::StockPhase, true},
                       Case{13, pinochle::PlayOff, false}}) {
    SCOPED_TRACE(c.tricks);
    Open(1024, 72);
    pinochle::Game& g = *game;
    g.TrickState = c.state;
    PlayTricks(g, *window, c.tricks, 0);
    // The review shows the row and ends with the area's width and normal view back.
    const int before = window->DiscardArea->width();
    // The review waits in the end-of-round window: "OK" as soon as it shows.
    QTimer::singleShot(0, window.get(), [] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = dynamic_cast<pinochle_ui::EndRoundWindow*>(top)) box->accept();
    });
    window->ReviewTricks();
    EXPECT_EQ(window->DiscardArea->width(), before);
    window->RedrawTrickArea(1);
    const int width = g.Table.Width - 4;
    EXPECT_EQ(window->DiscardArea->width(), width);
    EXPECT_EQ(window->DiscardStep, c.narrow ? (width + 190) / 40 : (width + 110) / 24);
    // The third card (the first of the second trick, won by the player) at its place.
    const int step = window->DiscardStep;
    const int x = (3 * step + 1) / 2 + 10, y = (g.DiscardArea.Height + 1) / 2 - g.CardHeight / 6;
    EXPECT_TRUE(SameFace(window->DiscardArea->Image(), x, y, 3, g.CardHeight / 3, g.TrickCards[3]));
    if (c.narrow) Shot("pinochle-review-13");
  }
}

TEST_F(TableDrawing, RepaintKeepsAWaitingLeadInItsOwnSidesPlace) {
  struct Case {
    int mark, evalSide;
    int place;
  };
  // The player's lead while the opponent is thinking, and the opponent's lead while the
  // player is to answer.
  for (const Case c : {Case{pinochle::MarkPlayerPlayed, pinochle::SideOpponent, pinochle::TrickPlayerPlace},
                       Case{pinochle::MarkOpponentPlayed, pinochle::SidePlayer, pinochle::TrickOpponentPlace}}) {
    SCOPED_TRACE(c.mark);
    Open(800, 72);
    pinochle::Game& g = *game;
    PlayTricks(g, *window, 3, c.mark);
    g.EvalSide = c.evalSide;
    window->RedrawTrickArea(4);
    const QImage area = window->DiscardArea->Image();
    const pinochle::CardPlace own = pinochle::TrickCardPlace(g, c.place);
    const pinochle::CardPlace other = pinochle::TrickCardPlace(g, 3 - c.place);
    EXPECT_TRUE(SameFace(area, own.X, own.Y, g.CardDrawWidth, g.CardHeight, g.TrickCards[g.TrickCardCount]));
    EXPECT_EQ(area.pixel(other.X + g.CardDrawWidth / 2, other.Y + g.CardHeight / 2) | Opaque,
              FromStoredColour(g.PrefMatColor) | Opaque);
    // The three won tricks lie face down on their winners' piles.
    for (int t = 1; t <= 3; ++t) {
      const pinochle::CardPlace pile = pinochle::TrickPilePlace(
          g, window->TrickWinners[t] == pinochle::SideOpponent ? pinochle::PileOpponent : pinochle::PilePlayer, t - 1);
      EXPECT_TRUE(SameBack(area, pile.X, pile.Y, 2, g.CardHeight)) << "trick " << t;
    }
  }
}

}  // namespace
