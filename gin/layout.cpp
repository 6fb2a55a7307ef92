// The table's geometry: see layout.h.
#include "gin/layout.h"

#include <algorithm>

#include "gin/cards.h"
#include "platform/runtime/conventions.h"

namespace gin {

using platform::CInt;
using platform::Int;

// Turns window size, frame metrics and card size into pixel positions stored in the shared Game,
// for other code to read. Card choice only returns a width, so the layout routines work from
// whatever card metrics Game already holds. InitCardSpacing sets the default spacing and
// LayoutMainControls places the areas; both must come before the hand layouts, which fit their
// cards into those area widths through FitCardSpacing. The remaining functions answer questions
// about sheet cells and hand slots.
int AdjustAfterUserResizeChoice(Game& game) {
  AdjustAfterUserResizeFlags(game);
  // After the user resized the window the cards are chosen for the window's own height (a
  // size picked from the menu chooses them for the screen instead).
  return AutoSelectCardSize(game, game.WindowHeight);
}

// The per-window option wins when both are on. At h = 740 it gives large cards, while the largest
// option gives extra large.
int AutoSelectCardSize(const Game& game, int h) {
  if (game.PrefResizeCardsPerWindow) {
    if (h >= 1004) return ExtraLargeCardWidth;
    if (h >= 738) return LargeCardWidth;
    if (h >= 570) return StandardCardWidth;
    return SmallCardWidth;
  }
  if (game.PrefResizeCardsToLargest) {
    if (h >= 738) return ExtraLargeCardWidth;
    if (h >= 570) return LargeCardWidth;
    if (h >= 450) return StandardCardWidth;
    return SmallCardWidth;
  }
  const int w = game.CardWidth;
  // With neither option on, cards only shrink. Testing the smallest limit first lets one call drop
  // several sizes: extra large at h = 500 goes straight to standard.
  if (w > SmallCardWidth && h < 450) return SmallCardWidth;
  if (w > StandardCardWidth && h < 570) return StandardCardWidth;
  if (w > LargeCardWidth && h < 738) return LargeCardWidth;
  return w;
}

// ---- control layout ----

void LayoutMainControls(Game& game) {
  const SystemMetrics& m = game.Metrics;
  const int w = game.WindowWidth, h = game.WindowHeight;
  const int bars = m.Caption + m.Menu;
  const int bar = game.StatusBarHeight;

  game.StatusBar.Top = h - bars - bar - 2 * m.FrameY + 1;
  game.StatusBar.Left = -1;
  game.StatusBar.Height = bar;

  AreaRect& mat = game.Table;
  mat.Left = std::max(71, game.CardDrawWidth) + 2;
  mat.Width = w - 2 * mat.Left - 2 * m.FrameX;
  // Zero counts as not yet placed. This must be settled before the table's top, which is derived
  // from it.
  if (game.OpponentArea.Top == 0) game.OpponentArea.Top = DesignOpponentStripTop;
  mat.Top = game.OpponentArea.Top + game.CardHeight;
  // Taking the top offset twice leaves a strip below the table about as high as the one above.
  mat.Height = h - bars - 2 * mat.Top - bar - 2 * m.FrameY + 2;

  game.DeckBox.Top = game.CardHeight + 2;
  game.DeckBox.Left = static_cast<int>(CInt((mat.Left - game.CardWidth + 1) / 2.0));
  game.DeckBox.Width = game.CardDrawWidth;
  game.DeckBox.Height = game.CardHeight;

  game.OpponentArea.Left = mat.Left + 6;
  game.OpponentArea.Width = mat.Width - 12;
  game.OpponentArea.Height = game.CardHeight;

  game.DiscardArea.Top = mat.Top + 2;
  game.DiscardArea.Left = mat.Left + 2;
  game.DiscardArea.Width = (game.DiscardCount - 1) * game.DiscardStep + game.CardDrawWidth;
  game.DiscardArea.Height = game.CardHeight;

  game.MeldArea.Top = game.DiscardArea.Top + game.CardHeight + 1;
  game.MeldArea.Left = game.DiscardArea.Left;
  const int meldHeight = mat.Top + mat.Height - game.MeldArea.Top - 1;
  // In a window too short for melds the previous height stays, so a zero or negative one is never
  // stored.
  if (meldHeight > 0) game.MeldArea.Height = meldHeight;
  game.MeldArea.Width = game.MeldAreaWidth;

  framework::LayoutPlayerStrip(game);
  LayoutSidePanels(game);
}

void LayoutSidePanels(Game& game) {
  framework::LayoutSidePanelAreas(game);
  game.ThreeColumnSheet = false;
}

// Replaces the strip LayoutMainControls set, and needs the table's left edge from there.
void LayoutOpponentArea(Game& game) {
  const AreaRect& mat = game.Table;
  if (game.PrefTitlebarScores || game.PrefStatusScores) {
    game.OpponentArea.Left = 0;
    game.OpponentArea.Width = game.ThreeColumnSheet ? mat.Width + 2 * mat.Left : game.WindowWidth;
  } else {
    game.OpponentArea.Left = mat.Left + 6;
    game.OpponentArea.Width = game.WindowWidth - 2 * (mat.Left + 6);
  }
}

// ---- sheet ----

void GetCardImageCell(Game& game, int card) {
  const int n = card / 10;
  // The last digit of the code is dropped, so 540 to 549 all give 54 and the first joker cell.
  if (n > 52) {
    game.CardCellY = SpecialRow;
    game.CardCellX = (n == 54 || n == 56) ? JokerCellA : JokerCellB;
    return;
  }
  const int suit = GetCardSuit(card);
  game.CardCellX = GetCardRank(card) - 1;
  // The sheet holds suits 3 and 4 in swapped rows: suit 3 is read from row 3 and suit 4 from row
  // 2.
  const int sheetSuit = suit == 3 ? 4 : suit == 4 ? 3 : suit;
  game.CardCellY = sheetSuit - 1;
}

// ---- hand spacing ----

void InitCardSpacing(Game& game) {
  game.DefaultCardStep = static_cast<int>(CInt(game.CardWidth / 4.0));
  game.DefaultGapSlots = DefaultHandGapSlots;
  game.HandGapSlots = DefaultHandGapSlots;
  game.MeldRowDivisor = 6;
  game.MeldRowStep = static_cast<int>(CInt(static_cast<double>(game.CardHeight) / game.MeldRowDivisor));
}

void FitCardSpacing(const Game& game, int areaWidth, int count, int& step, int& gaps) {
  step = game.DefaultCardStep;
  gaps = game.DefaultGapSlots;
  // Gaps are counted in steps, so cards and gaps together must stay strictly below the area width.
  if (count * step + gaps * step < areaWidth) return;
  // Leaves the defaults in place and keeps the division below from dividing by zero.
  if (count <= 0) return;
  const int cdw = game.CardDrawWidth;
  step = areaWidth / count;
  // A strip too narrow for any spacing keeps cards one pixel apart rather than dividing by
  // zero or stepping backwards.
  if (step < 1) {
    step = 1;
    gaps = cdw;
    return;
  }
  gaps = cdw / step;
  for (bool first = true;; first = false) {
    // Each failed pass takes 2 off and adds back at most 1, so the loop ends. For 10 cards of draw
    // width 40 in 100 pixels, the steps tried are 10, 8, 7 and 5; the last has 8 gaps and needs
    // 90.
    if (first ? (step % 2 != 0) : (step * gaps < cdw)) ++step;
    if (count * step + gaps * step < areaWidth) return;
    step -= 2;
    if (step < 1) {
      step = 1;
      gaps = cdw;
      return;
    }
    gaps = cdw / step;
  }
}

void LayoutPlayerHand(Game& game) {
  int step = 0, gaps = 0;
  FitCardSpacing(game, game.PlayerArea.Width, game.PlayerSlotCount, step, gaps);
  game.PlayerCardStep = step;
  // The new gap count is stored before the sort, and the fit is repeated because it depends on the
  // slot count the sort leaves.
  if (gaps != game.HandGapSlots) {
    game.HandGapSlots = gaps;
    SortPlayerHand(game, Mode803);
    FitCardSpacing(game, game.PlayerArea.Width, game.PlayerSlotCount, step, gaps);
    game.PlayerCardStep = step;
    game.HandGapSlots = gaps;
  }
  game.PlayerHandWidth = (game.PlayerSlotCount - 1) * game.PlayerCardStep + game.CardDrawWidth;
  game.PlayerHandLeft = static_cast<int>(CInt((game.PlayerArea.Width - game.PlayerHandWidth) / 2.0));
}

// Run once after LayoutPlayerHand, since each call subtracts again. Slot 1 is never trimmed, so
// one card's width remains.
void TrimHandWidthForEmptySlots(Game& game) {
  for (int slot = game.PlayerSlotCount; slot >= 2; --slot) {
    if (game.PlayerHand[slot] != EmptySlot) break;
    game.PlayerHandWidth -= game.PlayerCardStep;
  }
}

bool OpponentShownFaceUp(const Game& game) {
  return game.OpponentCardsFaceUp || (game.KnockState != 0 && game.PrefShowRemaining);
}

void LayoutOpponentHand(Game& game) {
  // While the cards are face down, the gap slots take no part in the fit.
  const int count = game.OpponentSlotCount - (OpponentShownFaceUp(game) ? 0 : game.OpponentGapCount);
  int step = 0, gaps = 0;
  FitCardSpacing(game, game.OpponentArea.Width, count, step, gaps);
  game.OpponentCardStep = step;
  game.OpponentGapSlots = gaps;
  game.OpponentHandWidth = (game.OpponentSlotCount - 1) * step + game.CardDrawWidth;
  game.OpponentHandLeft = static_cast<int>(CInt((game.OpponentArea.Width - game.OpponentHandWidth) / 2.0));
}

int StaggerOffsetOf(const Game& game, int card) {
  const int suit = GetCardSuit(card);
  // Any other suit value would index outside the four offsets.
  if (suit < 1 || suit > 4) return 0;
  return game.StaggerOffsets[suit - 1];
}

int FloatingPlayerSlot(const Game& game) {
  return game.FloatCardVisible && game.DraggedSlot > 0 ? game.DraggedSlot : 0;
}

int LastDrawnPlayerSlot(const Game& game) {
  const int floating = FloatingPlayerSlot(game);
  // The cap keeps the scan within HandSlots even if the slot count is larger.
  for (int slot = std::min(game.PlayerSlotCount, HandSlots); slot >= 1; --slot)
    if (game.PlayerHand[slot] != EmptySlot && slot != floating) return slot;
  return 0;
}

}  // namespace gin
