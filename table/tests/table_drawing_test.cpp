// A seeded dealt round drawn on the table window on Qt's offscreen platform: every card's
// pixels equal its sheet cell (backs for the opponent and the stock), the staggered hand and
// the highlights land where they belong, rounded corners keep the background, the melds show
// their columns; and screenshots of the table at every window size are saved to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QTimer>

#include "table/message_dialog.h"

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/meld_columns.h"
#include "gin/round.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"
#include "table_test_support.h"

using namespace tabletest;
using platform::forms::FromStoredColour;

namespace {

// One window and card combination. The card width is a request, applied after the window has its
// size.
struct TableSetup {
  const char* name;
  int size;  // 640, 800, 1024, 1280; 0 custom; -1 maximized
  int cards;
};

// Holds one game and the window that draws it. Tests change the game's fields directly, call a
// drawing method and compare the resulting area image with the card sheet.
class TableDrawing : public ::testing::Test {
 protected:
  void SetUp() override { UseDesktop(); }

  // Brings up a window with a dealt round in a fixed order: card images, window size, card size,
  // deal, show, redraw. The same seed gives the same round. It returns void because the ASSERT
  // macros require that.
  void Open(const TableSetup& s, std::uint64_t seed = 11) {
    window = std::make_unique<QuietTable>(game);
    // Set anew on each call, since tests that loop replace the whole game and lose the earlier
    // pointer.
    game.ops = window.get();
    // The card images are loaded before the sizing calls, with 72 as the common starting width;
    // another width is applied further down.
    ASSERT_TRUE(window->ChangeCardSize(72));
    switch (s.size) {
      case 640: window->SetWindowSize640x480(); break;
      case 800: window->SetWindowSize800x600(); break;
      case 1024: window->SetWindowSize1024x768(); break;
      case 1280: window->SetWindowSize1280x1024(); break;
      case 0:
        game.PrefCustomWidth = 900;
        game.PrefCustomHeight = 700;
        window->ApplyCustomWindowSize();
        break;
      // The maximized setup (-1) starts from 1024x768 and is enlarged after show().
      default: window->SetWindowSize1024x768(); break;
    }
    if (s.cards != 72) {
      ASSERT_TRUE(window->ChangeCardSize(s.cards));
    }
    table::DealDemoRound(game, seed);
    window->show();
    if (s.size == -1) window->MaximizeMainWindow();
    // Lets Qt deliver the pending show and resize events first, so that the redraw works with the
    // final window size.
    QApplication::processEvents();
    window->RedrawWholeTable();
    QApplication::processEvents();
  }

  // The rectangle (x, y, w, h) of an area's image equals the sheet at (sx, sy), with an
  // operation applied to the sheet's pixels.
  template <typename Op>
  ::testing::AssertionResult Same(const QImage& area, int x, int y, int w, int h, int sx, int sy, Op op) {
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) {
        // Pixels beyond the right or lower edge of the area are passed over, so a card cut off by
        // its area is compared just where it shows.
        if (x + dx >= area.width() || y + dy >= area.height()) continue;
        const QRgb got = area.pixel(x + dx, y + dy);
        // The opaque alpha is put back after the operation, because an operation such as ~c &
        // 0xFFFFFF clears it while the drawn image is read with it set.
        const QRgb want = op(window->CardImages.pixel(sx + dx, sy + dy)) | 0xFF000000u;
        if (got != want)
          return ::testing::AssertionFailure() << "pixel (" << x + dx << "," << y + dy << ") is " << std::hex << got
                                               << ", the sheet gives " << want;
      }
    return ::testing::AssertionSuccess();
  }
  // The cell comes from the routine the window draws with: this checks the drawing's wiring;
  // the layout tests pin the cell of every card.
  ::testing::AssertionResult SameFace(const QImage& area, int x, int y, int w, int h, int card) {
    // The routine leaves its answer in the game's CardCellX and CardCellY, so they must be read
    // before the next lookup overwrites them.
    gin::GetCardImageCell(game, card);
    // The cell numbers count from zero in whole cards: with cards 72 wide, column 3 starts at
    // pixel 216 of the sheet.
    return Same(area, x, y, w, h, game.CardCellX * game.CardWidth, game.CardCellY * game.CardHeight,
                [](QRgb c) { return c; });
  }
  ::testing::AssertionResult SameBack(const QImage& area, int x, int y, int w, int h) {
    // Backs share one row of the sheet, SpecialRow, and the column depends on the game's state.
    return Same(area, x, y, w, h, gin::BackCellColumn(game) * game.CardWidth, gin::SpecialRow * game.CardHeight,
                [](QRgb c) { return c; });
  }

  // Compares hand, opponent, stock and pile with the sheet. It serves both a fresh deal and a
  // table with melds, and relies on the areas having just been redrawn.
  void CheckDealtRound() {
    const int cw = game.CardDrawWidth, ch = game.CardHeight, step = game.PlayerCardStep;
    const QImage hand = window->PlayerArea->Image();
    for (int slot = 1; slot <= game.PlayerSlotCount; ++slot) {
      // The next card covers all but the first `step` columns, so just that strip is compared; the
      // last card shows whole. If the step is wider than a card, table shows between the cards,
      // and the width stops at cw.
      const int w = slot == game.PlayerSlotCount ? cw : std::min(step, cw);
      EXPECT_TRUE(SameFace(hand, game.PlayerHandLeft + (slot - 1) * step, 0, w, ch, game.PlayerHand[slot]))
          << "hand slot " << slot;
    }
    // The strip left of the hand shows the table.
    EXPECT_EQ(hand.pixel(game.PlayerHandLeft - 2, ch / 2), FromStoredColour(game.PrefMainTableColor) | 0xFF000000u);
    const QImage opp = window->OpponentArea->Image();
    for (int k = 1; k <= game.OpponentCardCount; ++k) {
      const int w = k == game.OpponentCardCount ? cw : game.OpponentCardStep;
      EXPECT_TRUE(SameBack(opp, game.OpponentHandLeft + (k - 1) * game.OpponentCardStep, 0, w, ch)) << "opponent " << k;
    }
    EXPECT_TRUE(SameBack(window->DeckBox->Image(), 0, 0, cw, ch)) << "the stock";
    // Right after the deal the upcard is the pile's single card, number 1, because the pile is
    // counted from 1.
    if (game.MeldCount == 0)
      EXPECT_TRUE(SameFace(window->DiscardArea->Image(), 0, 0, cw, ch, game.DiscardPile[1])) << "the upcard";
    else  // after a side went down the pile lies face down
      EXPECT_TRUE(SameBack(window->DiscardArea->Image(), 0, 0, cw, ch)) << "the pile";
    // Each area sits where the layout put it.
    EXPECT_EQ(window->PlayerArea->geometry(), QRect(game.PlayerArea.Left, game.PlayerArea.Top, game.PlayerArea.Width,
                                                    game.PlayerArea.Height));
    EXPECT_EQ(window->Table->geometry(), QRect(game.Table.Left, game.Table.Top, game.Table.Width, game.Table.Height));
  }

  // Saves a picture for a person to look at. The result of save() is not tested, so a picture that
  // cannot be written does not fail the test.
  void Shot(const std::string& name) {
    QDir().mkpath(SUITE_SHOT_DIR);
    window->grab().save(QString::fromStdString(std::string(SUITE_SHOT_DIR) + "/" + name + ".png"));
  }

  // Declared before the window because members are destroyed in reverse order: the window goes
  // first, while the game it was built on still exists.
  gin::Game game;
  std::unique_ptr<QuietTable> window;
};

}  // namespace

TEST_F(TableDrawing, EveryCardIsItsSheetCellAtTwoWindowAndTwoCardSizes) {
  for (const TableSetup s : {TableSetup{"640-72", 640, 72}, TableSetup{"1024-90", 1024, 90}, TableSetup{"640-58", 640, 58},
                        TableSetup{"1024-112", 1024, 112}}) {
    SCOPED_TRACE(s.name);
    // A new game for each setup, so that sizes and preferences from the one before do not carry
    // over.
    game = gin::Game();
    Open(s);
    // The 72 arm stands for a 640 window asked for wider cards. The four setups here do not reach
    // it and expect their own widths: 72, 90, 58 and 112.
    EXPECT_EQ(game.CardWidth, s.size == 640 && s.cards > 72 ? 72 : s.cards);
    CheckDealtRound();
    Shot(std::string("dealt-") + s.name);
  }
}

TEST_F(TableDrawing, ScreenshotsAtEveryWindowSize) {
  for (const TableSetup s : {TableSetup{"640", 640, 72}, TableSetup{"800", 800, 90}, TableSetup{"1024", 1024, 90},
                        TableSetup{"1280", 1280, 112}, TableSetup{"custom", 0, 72}, TableSetup{"maximized", -1, 90}}) {
    SCOPED_TRACE(s.name);
    game = gin::Game();
    Open(s, 23);
    // The melds are laid after Open has drawn the table, hence the second full redraw.
    // CheckDealtRound then expects the pile face down if there are melds.
    table::LayDemoMelds(game, 4);
    window->RedrawWholeTable();
    QApplication::processEvents();
    CheckDealtRound();
    // The mat fills the middle of the client area and the hand strip follows it.
    EXPECT_EQ(game.PlayerArea.Top, game.Table.Bottom());
    // The status bar must begin within the form's height at this window size.
    EXPECT_LE(game.StatusBar.Top, window->Form->height());
    Shot("table-" + std::string(s.name));
  }
}

TEST_F(TableDrawing, SelectedCardsAreTintedOrInverted) {
  Open({"640", 640, 72});
  // The selection is set by hand, without a click, so the flag and the count have to be changed
  // together.
  game.PlayerCardSelected[3] = true;
  game.SelectedCount = 1;
  window->DrawPlayerHand();
  // Slots count from 1, so the third card starts two steps from the left end of the hand.
  const int x = game.PlayerHandLeft + 2 * game.PlayerCardStep;
  gin::GetCardImageCell(game, game.PlayerHand[3]);
  // Copied into locals because the drawing below may look up other cards and change the cell
  // fields.
  const int sx = game.CardCellX * game.CardWidth, sy = game.CardCellY * game.CardHeight;
  const QRgb tint = FromStoredColour(game.CardHighlightColor);
  // The tint is a bitwise AND: white paper takes the highlight colour and black print stays black.
  // The width is one step, as the fourth card covers the rest.
  EXPECT_TRUE(Same(window->PlayerArea->Image(), x, 0, game.PlayerCardStep, game.CardHeight, sx, sy,
                   [&](QRgb c) { return c & tint; }));
  game.CardHighlightColor = 0;  // no colour: the plain inverted copy
  window->DrawPlayerHand();
  EXPECT_TRUE(Same(window->PlayerArea->Image(), x, 0, game.PlayerCardStep, game.CardHeight, sx, sy,
                   [](QRgb c) { return ~c & 0xFFFFFFu; }));
  // A pile card taken back by the player shows highlighted.
  game.DiscardHighlighted[1] = true;
  window->DrawDiscardPile();
  gin::GetCardImageCell(game, game.DiscardPile[1]);
  // The highlight colour is still 0 here, so the pile card too is expected inverted and not
  // tinted.
  EXPECT_TRUE(Same(window->DiscardArea->Image(), 0, 0, game.CardDrawWidth, game.CardHeight,
                   game.CardCellX * game.CardWidth, game.CardCellY * game.CardHeight,
                   [](QRgb c) { return ~c & 0xFFFFFFu; }));
}

TEST_F(TableDrawing, StaggeredHandPutsHeartsAtTheTopAndClubsLowest) {
  Open({"1024", 1024, 90});
  game.PrefStaggerHand = true;
  // Open laid out the hand before staggering was switched on, so the layout has to run again
  // before the drawing.
  window->LayoutPlayerHand();
  window->DrawPlayerHand();
  const QImage hand = window->PlayerArea->Image();
  const int step = game.PlayerCardStep, ch = game.CardHeight;
  bool sawClub = false, sawHeart = false;
  for (int slot = 1; slot <= game.PlayerSlotCount; ++slot) {
    const int card = game.PlayerHand[slot];
    const int suit = gin::GetCardSuit(card);
    // The number of rows the card is moved down: none for suit 4, the hearts, and about half a
    // card for suit 1, the clubs. A card 100 high in clubs would start at row 51.
    const int y = gin::StaggerOffsetOf(game, card);
    if (suit == 1) {
      sawClub = true;
      EXPECT_EQ(y, static_cast<int>(platform::CInt(ch * 0.51)));
    }
    if (suit == 4) {
      sawHeart = true;
      EXPECT_EQ(y, 0);
    }
    const int w = slot == game.PlayerSlotCount ? game.CardDrawWidth : step;
    // A card that starts at row y has ch - y rows left before row ch, so its upper ch - y rows are
    // compared.
    EXPECT_TRUE(SameFace(hand, game.PlayerHandLeft + (slot - 1) * step, y, w, ch - y, card)) << "slot " << slot;
  }
  // A hand with neither suit would pass the loop without testing an offset, so at least one must
  // have turned up.
  EXPECT_TRUE(sawClub || sawHeart);
}

TEST_F(TableDrawing, RoundedCornersKeepTheBackgroundAndBlackenTheInnerPixel) {
  Open({"640", 640, 72});
  game.PrefTrueCorners = true;
  window->DrawStockNormal();
  const QImage stock = window->DeckBox->Image();
  const QRgb table = FromStoredColour(game.PrefMainTableColor) | 0xFF000000u;
  const int w = game.CardDrawWidth, h = game.CardHeight;
  // The upper left corner is tested with three pixels, the corner and its two neighbours; the
  // other corners with their outermost pixel.
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
    EXPECT_EQ(stock.pixel(x, y), table) << x << "," << y;
  for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}})
    EXPECT_EQ(stock.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
  // The comparison is moved in by 2 pixels on all sides, beyond the changed corners: 68 columns of
  // a card 72 wide.
  EXPECT_TRUE(Same(stock, 2, 2, w - 4, h - 4, gin::BackCellColumn(game) * game.CardWidth + 2,
                   gin::SpecialRow * game.CardHeight + 2, [](QRgb c) { return c; }));
}

TEST_F(TableDrawing, MeldColumnsShowTheirCardsAndTheEmptyStockItsPicture) {
  Open({"640", 640, 72});
  table::LayDemoMelds(game, 3);
  // Two melds are the least that exercise both widths below, a column partly covered by the next
  // one and the last column in full.
  ASSERT_GE(game.MeldCount, 2);
  window->RedrawMelds(gin::Mode800);
  const QImage melds = window->MeldArea->Image();
  EXPECT_EQ(game.MeldAreaWidth, gin::MeldColumnsWidth(game));
  for (int i = 1; i <= game.MeldCount; ++i) {
    const int x = gin::MeldColumnX(game, i);
    // A column shows up to where the next begins, with the pitch cut to whole pixels; the
    // comparison below also limits it to the card's width if the pitch is larger.
    const int w = i < game.MeldCount ? static_cast<int>(game.MeldColumnPitch) : game.CardDrawWidth;
    for (int j = 1; j <= game.TableMelds[i].Count; ++j) {
      // Within a column the next card covers all but the first MeldRowStep rows, and the last card
      // shows its full height, unless the area ends sooner.
      const int h = j < game.TableMelds[i].Count ? game.MeldRowStep : game.CardHeight;
      EXPECT_TRUE(SameFace(melds, x, gin::MeldCardY(game, j), std::min(w, game.CardDrawWidth),
                           std::min(h, melds.height() - gin::MeldCardY(game, j)), game.TableMelds[i].Cards[j]))
          << "meld " << i << " card " << j;
    }
  }
  // After a side went down the pile lies face down (the final discard is not shown).
  window->DrawDiscardPile();
  EXPECT_TRUE(SameBack(window->DiscardArea->Image(), 0, 0, game.CardDrawWidth, game.CardHeight));
  // The next card to draw is one past the end of the deck, which means that the stock is used up
  // and its empty picture is due.
  game.StockNext = game.DeckCount + 1;
  window->DrawStockNormal();
  EXPECT_TRUE(Same(window->DeckBox->Image(), 0, 0, game.CardDrawWidth, game.CardHeight,
                   gin::EmptyStockColumn * game.CardWidth, gin::SpecialRow * game.CardHeight, [](QRgb c) { return c; }));
}

TEST_F(TableDrawing, AMissingSheetRefusesTheCardSizeAndKeepsTheCards) {
  Open({"640", 640, 72});
  platform::SetProgramFolder("/nonexistent-folder");
  // Set before the call because ChangeCardSize does not return while its message box is open. The
  // timer fires inside the box's own event loop and presses the first button to let the call
  // finish.
  QTimer::singleShot(50, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Dialog" && w->isVisible()) {
        auto* box = static_cast<table::MessageDialog*>(w);
        EXPECT_TRUE(box->Label1->text().startsWith("Cannot find file: "));
        EXPECT_EQ(box->windowTitle(), "Gin Rummy Cannot Change Card Size");
        box->Command1[0]->click();
      }
  });
  EXPECT_FALSE(window->ChangeCardSize(90));
  EXPECT_EQ(game.CardWidth, 72);
  EXPECT_EQ(window->bells, 1);
  // The program folder is shared by the whole process, so it must be put back for later tests. The
  // checks above are EXPECTs, which carry on after a failure and so reach this line.
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
}

TEST_F(TableDrawing, DrawingTheHandRecountsItsPointsAndRedrawnMeldsRepostThePhase) {
  Open({"640", 640, 72});
  // King 10 + five 5 + ace 1: the strip shows what the hand holds now, not a stale count.
  const std::vector<int> cards = gin::ParseCards("KH 5C AS");
  // All slots are emptied first, or cards left from the deal would be drawn and counted with the
  // three.
  for (int s = 1; s <= gin::HandSlots; ++s) game.PlayerHand[s] = gin::EmptySlot;
  for (int s = 1; s <= 3; ++s) game.PlayerHand[s] = cards[s - 1];
  game.PlayerSlotCount = 3;
  game.PlayerCardCount = 3;
  // No hand can hold this value, so the 16 below (10 + 5 + 1) must have been counted by
  // DrawPlayerHand.
  game.PlayerHandPoints = -1;
  window->LayoutPlayerHand();
  window->DrawPlayerHand();
  EXPECT_EQ(game.PlayerHandPoints, 16);

  // A plain redraw of the melds posts the turn's prompt again, clearing a refusal shown.
  table::LayDemoMelds(game, 2);
  game.TurnPhase = gin::PhaseMeldOrDiscard;
  game.SelectedCount = 0;
  // Set away from the expected code, so that StatusPlayTurn can come only from the redraw.
  game.LastStatusCode = 0;
  game.ErrorMessage = "You can't do that";
  window->RedrawMelds(gin::Mode803);
  EXPECT_TRUE(game.ErrorMessage.empty());
  EXPECT_EQ(game.LastStatusCode, gin::StatusPlayTurn);
}

TEST_F(TableDrawing, DealtCardsShowBacksAndTheKnockersPileStaysFaceUp) {
  Open({"640", 640, 72});
  game.DealingHands = true;
  window->DrawPlayerHand();
  const QImage hand = window->PlayerArea->Image();
  const int cw = game.CardDrawWidth, step = game.PlayerCardStep;
  for (int slot = 1; slot <= game.PlayerSlotCount; ++slot)
    EXPECT_TRUE(SameBack(hand, game.PlayerHandLeft + (slot - 1) * step, 0,
                         slot == game.PlayerSlotCount ? cw : std::min(step, cw), game.CardHeight))
        << "slot " << slot;
  // Dealing ends here, so that it has no part in the checks of the pile below.
  game.DealingHands = false;

  // With melds on the table the pile lies face down, unless the player went down or the final
  // discard is to be shown.
  table::LayDemoMelds(game, 2);
  ASSERT_GT(game.MeldCount, 0);
  // Runs the four combinations; the back is expected in just one, where the player did not knock
  // and the final discard is not asked for.
  for (const bool playerKnocked : {false, true})
    for (const bool showFinal : {false, true}) {
      // The 5 serves as a knock state that is not the player's.
      game.KnockState = playerKnocked ? gin::SidePlayer : 5;
      game.PrefShowFinalDiscard = showFinal;
      window->DrawDiscardPile();
      const QImage pile = window->DiscardArea->Image();
      if (playerKnocked || showFinal)
        EXPECT_TRUE(SameFace(pile, 0, 0, cw, game.CardHeight, game.DiscardPile[game.DiscardCount]))
            << playerKnocked << showFinal;
      else
        EXPECT_TRUE(SameBack(pile, 0, 0, cw, game.CardHeight));
    }
}
