// Card drawing on the table window: every card is copied from the card-image sheet into the
// backing image of its area, with rounded corners and highlights; see table_window.h.
#include <algorithm>

#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/meld_columns.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "table/table_window.h"

namespace table {

using namespace platform::forms;
using platform::CInt;

namespace {
// Paints the hands, stock, discard pile and melds from the positions, steps and flags kept in the
// game state. A card draw typically puts an image cell into CardCellX and CardCellY, works out how
// much of the card its neighbour leaves uncovered, copies that part into the area's backing image
// with BlitCard and fills gaps with the background. Layout routines set left edges, steps and
// widths, so they have to run before the draws that read them. Some routines change a shared flag
// or count for the length of one draw and then put it back.
constexpr int ModeBack = 1;
constexpr int ModeClear = 2;
}  // namespace

bool GinTable::SquareCardCorners(const PictureArea* target) const {
  // Only the meld area can have square corners, and only while MeldCornersRounded is off;
  // DrawMeldColumnFit switches that flag off for one draw.
  return target == MeldArea && !game_.MeldCornersRounded;
}

void GinTable::PaintStripBackground(PictureArea* strip) {
  strip->SetBackColor(TableColour());
  FillAreaBackground(strip, 0, 0, strip->width(), strip->height(), game_.PrefMainTableColor);
}

// ---- the player's hand ----

void GinTable::LayoutPlayerHand() {
  gin::LayoutPlayerHand(game_);
  PaintStripBackground(PlayerArea);
}

void GinTable::TrimHandWidthForEmptySlots() { gin::TrimHandWidthForEmptySlots(game_); }

void GinTable::ClearPlayerArea(bool refresh) {
  PaintStripBackground(PlayerArea);
  game_.PlayerAreaCleared = true;
  if (refresh) PlayerArea->Refresh();
}

void GinTable::ClearHandStrip(int x, int width) {
  FillAreaBackground(PlayerArea, x, 0, width, PlayerArea->height(), game_.PrefMainTableColor);
}

void GinTable::RefreshPlayerArea() { PlayerArea->Refresh(); }

void GinTable::DrawPlayerHand() {
  if (game_.WaitingForStart) return;
  if (game_.PlayerCardCount <= 0) {
    ClearPlayerArea(false);
    // An empty hand still gets a frame one card wide, centred in the strip: an area of 600 and a
    // card of 70 give a left edge of 265.
    game_.PlayerHandLeft = static_cast<int>(CInt((game_.PlayerArea.Width - game_.CardDrawWidth) / 2.0));
    game_.PlayerHandWidth = game_.CardDrawWidth;
    PlayerArea->Refresh();
    return;
  }
  PlayerArea->show();
  const int floating = gin::FloatingPlayerSlot(game_);
  const int slotCount = std::min(game_.PlayerSlotCount, gin::HandSlots);
  // The slot of the floating card counts as empty, so the hand shows a gap where that card was
  // picked up.
  auto empty = [&](int s) { return game_.PlayerHand[s] == gin::EmptySlot || s == floating; };
  for (int slot = 1; slot <= slotCount;) {
    if (empty(slot)) {
      DrawPlayerCard(slot, game_.PlayerCardStep, ModeClear);
      ++slot;
      continue;
    }
    // A card also takes over the empty slots after it, up to HandGapSlots. With a step of 30 and
    // two such slots it is drawn with width 90 and the loop moves on three slots; further empty
    // slots are cleared one by one.
    int following = 0;
    while (following < game_.HandGapSlots && slot + following + 1 <= slotCount && empty(slot + following + 1)) ++following;
    DrawPlayerCard(slot, game_.PlayerCardStep * (1 + following), game_.DealingHands ? ModeBack : gin::RopPlainCopy);
    slot += 1 + following;
  }
  game_.PlayerAreaCleared = false;
  gin::RecountPlayerDeadwood(game_);
  PlayerArea->setEnabled(true);
  PlayerArea->Refresh();
}

void GinTable::DrawPlayerCard(int slot, int width, int mode) {
  if (slot < 1 || slot > gin::HandSlots) return;
  const int card = game_.PlayerHand[slot];
  const int floating = gin::FloatingPlayerSlot(game_);
  const bool real = card != gin::EmptySlot && slot != floating;
  // An empty or floating slot has no picture to draw; ModeClear is the one mode that still acts on
  // it.
  if (mode != ModeClear && !real) return;
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight, step = game_.PlayerCardStep;
  const int y = game_.PrefStaggerHand && real ? gin::StaggerOffsetOf(game_, card) : 0;
  const int x = game_.PlayerHandLeft + (slot - 1) * step;
  const int last = gin::LastDrawnPlayerSlot(game_);
  // From the last drawn card on, the caller's width gives way to the rest of the hand. With a hand
  // width of 340 and a step of 30, slot 10 gets 340 - 270 = 70, a full card.
  if (last > 0 && slot >= last) width = game_.PlayerHandWidth - (slot - 1) * step;

  int drawWidth = 0, clearFrom = 0, clearWidth = 0;
  if (mode == ModeClear) {
    clearFrom = x;
    clearWidth = width;
  } else if (game_.PrefTrueCorners || game_.PrefStaggerHand) {
    // With true corners or staggering, parts of a card beyond its step can show, so the whole card
    // is drawn and the next one painted over it. This makes left-to-right drawing necessary.
    drawWidth = cdw;
  } else {
    // Otherwise only the uncovered strip is copied, and a width beyond one card is background. A
    // width of 90 with a card of 70 draws 70 and clears 20.
    drawWidth = std::min(width, cdw);
    if (width > cdw) {
      clearFrom = x + cdw;
      clearWidth = width - cdw;
    }
  }
  if (drawWidth > 0) {
    int rop = gin::RopPlainCopy;
    // Selection is tested before ModeBack, so a selected card shows its inverted face even while
    // hands are being dealt.
    if (game_.PlayerCardSelected[slot]) {
      gin::GetCardImageCell(game_, card);
      rop = gin::RopInvertedCopy;
    } else if (mode == ModeBack) {
      game_.CardCellX = gin::BackCellColumn(game_);
      game_.CardCellY = gin::SpecialRow;
    } else {
      gin::GetCardImageCell(game_, card);
    }
    BlitCard(PlayerArea, x, y, drawWidth, ch, game_.CardCellX * game_.CardWidth, game_.CardCellY * ch, rop);
    // Behind a full card the background runs on to the end of a gap, and past the last card.
    if (drawWidth == cdw && cdw < game_.HandGapSlots * step)
      FillAreaBackground(PlayerArea, x + cdw, 0, game_.HandGapSlots * step - cdw, PlayerArea->height(),
                         game_.PrefMainTableColor);
  }
  if (clearWidth > 0)
    FillAreaBackground(PlayerArea, clearFrom, 0, clearWidth, PlayerArea->height(), game_.PrefMainTableColor);
  // If slots remain after the last drawn card, one more card width is cleared, which removes what
  // a longer hand had left there.
  if (drawWidth > 0 && slot == last && slot < game_.PlayerSlotCount)
    FillAreaBackground(PlayerArea, x + cdw, 0, cdw, PlayerArea->height(), game_.PrefMainTableColor);
}

void GinTable::RedrawPlayerHandPart(int slot, bool clear, bool redrawAll) {
  // Full-width cards can't be redrawn singly, as each would cover its right-hand neighbour. In
  // these modes, and for an empty hand, the choice is the whole hand or, without redrawAll,
  // nothing.
  if (game_.PlayerCardCount <= 0 || game_.PrefStaggerHand || game_.PrefTrueCorners) {
    if (redrawAll) {
      if (clear) ClearPlayerArea(false);
      DrawPlayerHand();
    }
    return;
  }
  const int slotCount = game_.PlayerSlotCount;
  if (slot < 1 || slot > slotCount) return;
  auto empty = [&](int s) { return game_.PlayerHand[s] == gin::EmptySlot; };
  int start = slot;
  if (empty(slot)) {
    int j = slot - 1;
    while (j >= 1 && empty(j)) --j;
    const int run = slot - j;
    // An empty slot may belong to the gap behind a card on its left, which then has to be redrawn
    // with it. If slots 4 and 5 are empty and slot 3 holds a card, slot 5 gives a run of 2, so
    // drawing starts at 3 when HandGapSlots is at least 2. Otherwise the slot itself is cleared.
    if (j >= 1 && run <= game_.HandGapSlots) start = j;
  }
  int end = slot;
  while (end + 1 <= slotCount && empty(end + 1)) ++end;
  // The width covers the start slot and the empty slots up to the next card: slots 3 to 6 at a
  // step of 30 make 120.
  int width = (end - start + 1) * game_.PlayerCardStep;
  if (end == slotCount) width = std::max(width, game_.CardDrawWidth);
  DrawPlayerCard(start, width, empty(start) ? ModeClear : gin::RopPlainCopy);
  PlayerArea->Refresh();
}

void GinTable::ApplySortButton() {
  RedrawStatusButtons(2);
  if (game_.PrefNoPlayerSort) return;
  gin::SortPlayerHand(game_, gin::Mode800);
  // Sorting moves cards between slots, so positions are laid out again before the hand is painted.
  LayoutPlayerHand();
  DrawPlayerHand();
}

void GinTable::PrepareHandsForDeal() {
  // Both hands are spaced for ten cards whatever they hold now, so positions stay put while the
  // cards arrive.
  constexpr int dealt = 10;
  int step = 0, gaps = 0;
  gin::FitCardSpacing(game_, game_.PlayerArea.Width, dealt, step, gaps);
  game_.PlayerCardStep = step;
  game_.HandGapSlots = gaps;
  // Nine steps and one full card: a step of 30 and a card of 70 give 340, which in an area of 600
  // starts at 130.
  game_.PlayerHandWidth = (dealt - 1) * step + game_.CardDrawWidth;
  game_.PlayerHandLeft = static_cast<int>(CInt((game_.PlayerArea.Width - game_.PlayerHandWidth) / 2.0));
  gin::FitCardSpacing(game_, game_.OpponentArea.Width, dealt, step, gaps);
  game_.OpponentCardStep = step;
  game_.OpponentGapSlots = gaps;
  game_.OpponentHandWidth = (dealt - 1) * step + game_.CardDrawWidth;
  game_.OpponentHandLeft = static_cast<int>(CInt((game_.OpponentArea.Width - game_.OpponentHandWidth) / 2.0));
}

void GinTable::SetOpponentAreaVisible(bool visible) { OpponentArea->setVisible(visible); }
void GinTable::EnableTableArea(bool on) { Table->setEnabled(on); }
void GinTable::EnableMeldArea(bool on) { MeldArea->setEnabled(on); }

// ---- the opponent's hand ----

void GinTable::LayoutOpponentHand() {
  gin::LayoutOpponentHand(game_);
  PaintStripBackground(OpponentArea);
}

void GinTable::ClearOpponentArea() {
  PaintStripBackground(OpponentArea);
  OpponentArea->Refresh();
}

void GinTable::RefreshOpponentArea() { OpponentArea->Refresh(); }

void GinTable::DrawOpponentCardAt(int x, int card, int width, int mode) {
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  int rop = gin::RopPlainCopy;
  if (mode == ModeBack) {
    game_.CardCellX = gin::BackCellColumn(game_);
    game_.CardCellY = gin::SpecialRow;
  } else {
    gin::GetCardImageCell(game_, card);
    // Only a face-up card can be highlighted; the ModeBack branch leaves the copy plain, so a back
    // doesn't reveal the match.
    if (game_.HighlightedCard != 0 && gin::SameCard(card, game_.HighlightedCard)) rop = gin::RopInvertedCopy;
  }
  const int drawWidth = game_.PrefTrueCorners ? cdw : std::min(width, cdw);
  BlitCard(OpponentArea, x, 0, drawWidth, ch, game_.CardCellX * game_.CardWidth, game_.CardCellY * ch, rop);
  if (width > drawWidth)
    FillAreaBackground(OpponentArea, x + drawWidth, 0, width - drawWidth, OpponentArea->height(),
                       game_.PrefMainTableColor);
}

void GinTable::DrawOpponentCard(int slot, int width, int mode) {
  if (slot < 1 || slot > gin::HandSlots) return;
  const int card = game_.OpponentHand[slot];
  const int x = game_.OpponentHandLeft + (slot - 1) * game_.OpponentCardStep;
  // ModeClear wipes the given width whether or not the slot holds a card; in other modes an empty
  // slot leaves the strip untouched.
  if (mode == ModeClear || card == gin::EmptySlot) {
    if (mode == ModeClear)
      FillAreaBackground(OpponentArea, x, 0, width, OpponentArea->height(), game_.PrefMainTableColor);
    return;
  }
  int lastSlot = 0;
  for (int s = game_.OpponentSlotCount; s >= 1; --s)
    if (game_.OpponentHand[s] != gin::EmptySlot) {
      lastSlot = s;
      break;
    }
  // The last filled slot gets the rest of the hand's width, so its card isn't cut to one step.
  if (slot == lastSlot) width = game_.OpponentHandWidth - (slot - 1) * game_.OpponentCardStep;
  DrawOpponentCardAt(x, card, width, mode);
}

void GinTable::DrawOpponentHand(bool relayout) {
  if (game_.WaitingForStart) return;
  if (game_.OpponentCardCount <= 0) {
    ClearOpponentArea();
    game_.OpponentHandLeft = static_cast<int>(CInt((game_.OpponentArea.Width - game_.CardDrawWidth) / 2.0));
    game_.OpponentHandWidth = game_.CardDrawWidth;
    return;
  }
  // Laying out also repaints the strip's background, so it must come before the cards. Without
  // relayout the current positions are kept and the cards are painted over what is there.
  if (relayout) LayoutOpponentHand();
  OpponentArea->show();
  const int slotCount = std::min(game_.OpponentSlotCount, gin::HandSlots);
  const int step = game_.OpponentCardStep, cdw = game_.CardDrawWidth;
  if (gin::OpponentShownFaceUp(game_)) {
    for (int slot = 1; slot <= slotCount;) {
      if (game_.OpponentHand[slot] == gin::EmptySlot) {
        DrawOpponentCard(slot, step, ModeClear);
        ++slot;
        continue;
      }
      int following = 0;
      while (following < game_.OpponentGapSlots && slot + following + 1 <= slotCount &&
             game_.OpponentHand[slot + following + 1] == gin::EmptySlot)
        ++following;
      DrawOpponentCard(slot, step * (1 + following), gin::RopPlainCopy);
      slot += 1 + following;
    }
  } else {
    // Face down the cards are packed: the k-th card at the k-th step, gaps left out.
    int k = 0;
    for (int slot = 1; slot <= slotCount; ++slot) {
      const int card = game_.OpponentHand[slot];
      if (card == gin::EmptySlot) continue;
      ++k;
      // The last card is recognised by count, so OpponentCardCount must equal the number of filled
      // slots. Cards in slots 1, 3 and 4 with a count of 3 land at steps 0, 1 and 2; the third is
      // drawn full width and the strip behind it cleared.
      const bool lastCard = k == game_.OpponentCardCount;
      const int x = game_.OpponentHandLeft + (k - 1) * step;
      DrawOpponentCardAt(x, card, lastCard ? cdw : step, ModeBack);
      if (lastCard)
        FillAreaBackground(OpponentArea, x + cdw, 0, OpponentArea->width() - x - cdw, OpponentArea->height(),
                           game_.PrefMainTableColor);
    }
  }
  OpponentArea->Refresh();
}

void GinTable::DrawOpponentHandFaceUp() {
  // The flag is raised only for this draw. The picture stays face up until the hand is drawn
  // again, while the game state keeps its former setting.
  const bool shown = game_.OpponentCardsFaceUp;
  game_.OpponentCardsFaceUp = true;
  DrawOpponentHand(true);
  game_.OpponentCardsFaceUp = shown;
}

// ---- the stock ----

void GinTable::SetStockVisible(bool visible) {
  game_.DeckBoxVisible = visible;
  DeckBox->setVisible(visible);
}

void GinTable::DrawStock(int rop) {
  ClearDeckBox();
  // StockNext is the deck index of the next card, so a value beyond DeckCount means the stock is
  // used up and the empty-stock picture is shown.
  if (game_.StockNext > game_.DeckCount) {
    game_.CardCellX = gin::EmptyStockColumn;
  } else {
    game_.CardCellX = gin::BackCellColumn(game_);
  }
  game_.CardCellY = gin::SpecialRow;
  BlitCard(DeckBox, 0, 0, game_.CardDrawWidth, game_.CardHeight, game_.CardCellX * game_.CardWidth,
           game_.CardCellY * game_.CardHeight, rop == 999 ? gin::RopPlainCopy : rop);
  // A rop of 999 draws a plain copy and, if the table is still hidden, also brings up the table
  // and the scoresheet.
  if (rop == 999 && !Table->isVisible()) {
    Table->show();
    DrawBevel(Table, false, false);
    picScoresheet->show();
  }
  DeckBox->show();
  game_.DeckBoxVisible = true;
  DeckBox->Refresh();
  game_.StockCardLifted = false;
}

void GinTable::DrawStockNormal() { DrawStock(gin::RopPlainCopy); }

void GinTable::DrawStockTopFaceUp() {
  if (game_.StockNext < 1 || game_.StockNext > game_.DeckCount) return;
  ClearDeckBox();
  gin::GetCardImageCell(game_, game_.Deck[game_.StockNext]);
  BlitCard(DeckBox, 0, 0, game_.CardDrawWidth, game_.CardHeight, game_.CardCellX * game_.CardWidth,
           game_.CardCellY * game_.CardHeight, gin::RopPlainCopy);
  DeckBox->Refresh();
  // The card's face now shows in the stock box, and the flag records this until DrawStock or
  // HideStock resets it.
  game_.StockCardLifted = true;
}

void GinTable::DrawEmptyStock() {
  ClearDeckBox();
  BlitCard(DeckBox, 0, 0, game_.CardDrawWidth, game_.CardHeight, gin::EmptyStockColumn * game_.CardWidth,
           gin::SpecialRow * game_.CardHeight, gin::RopPlainCopy);
  DeckBox->Refresh();
}

void GinTable::HideStock() {
  ClearDeckBox();
  DeckBox->hide();
  game_.DeckBoxVisible = false;
  game_.StockCardLifted = false;
}

void GinTable::PlaceStock(int x, int y) {
  // The stored position and the box have to move together, since other code works from either one.
  game_.DeckBox.Left = x;
  game_.DeckBox.Top = y;
  DeckBox->move(x, y);
}

void GinTable::TurnUpStockToDiscard(int mode) {
  WaitForSound();
  // The glide ends at the top card's place, so DiscardCount must already include the new card:
  // with 3 cards and a step of 20 the target is 40 from the pile's left edge.
  if (!(game_.PrefNoAnimation || (game_.PrefQuickDeal && mode == 700)))
    GlideFloatCard(game_.DiscardArea.Left + (game_.DiscardCount - 1) * game_.DiscardStep, game_.DiscardArea.Top);
  // The card is painted on the pile before the floating copy goes away, so it doesn't vanish for a
  // moment between the two.
  DrawDiscardTop();
  PlaySoundFile(game_.PrefSoundCardPlace, false, false);
  HideFloatCard();
  if (mode != 700) DrawStockNormal();
  DrawStatusField(15);
}

// ---- the discard pile ----

void GinTable::DrawDiscardCard(int card, int index) {
  DiscardArea->show();
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  const int x = (index - 1) * game_.DiscardStep;
  const bool highlighted = index >= 1 && index <= gin::HandSlots && game_.DiscardHighlighted[index];
  const bool top = index == game_.DiscardCount;
  // A covered card shows only one step of its width unless true corners call for whole cards. A
  // highlighted covered card is always cut to its step, so its inverted copy doesn't spread under
  // the next card's corners.
  const int width = top || (game_.PrefTrueCorners && !highlighted) ? cdw : game_.DiscardStep;
  // With a DiscardStep of 0, as set at the start of a round, a covered card can have no visible
  // width and is skipped.
  if (width <= 0) return;
  int rop = gin::RopPlainCopy;
  if (highlighted) {
    gin::GetCardImageCell(game_, card);
    rop = gin::RopInvertedCopy;
  } else if (game_.MeldCount == 0 || game_.KnockState == gin::SidePlayer || game_.PrefShowFinalDiscard) {
    gin::GetCardImageCell(game_, card);
  } else {
    // After a side went down the pile lies face down.
    game_.CardCellX = gin::BackCellColumn(game_);
    game_.CardCellY = gin::SpecialRow;
  }
  BlitCard(DiscardArea, x, 0, width, ch, game_.CardCellX * game_.CardWidth, game_.CardCellY * ch, rop);
}

void GinTable::DrawDiscardPile() {
  if (game_.WaitingForStart) return;
  if (game_.DiscardCount <= 0) {
    ClearDiscardArea(true);
    return;
  }
  // Drawn from the bottom up, so each card overlaps the one before it.
  for (int i = 1; i <= game_.DiscardCount; ++i) DrawDiscardCard(game_.DiscardPile[i], i);
  DiscardArea->Refresh();
}

void GinTable::DrawDiscardTop() {
  DiscardArea->setEnabled(false);
  // Four cards at a step of 20 and a card of 70 need 130; the max keeps an empty pile at one
  // card's width. Only the top card is painted here, so the ones below must already be in the
  // picture.
  game_.DiscardArea.Width = game_.CardDrawWidth + std::max(0, game_.DiscardCount - 1) * game_.DiscardStep;
  const gin::AreaRect& r = game_.DiscardArea;
  DiscardArea->SetAreaGeometry(r.Left, r.Top, r.Width, r.Height);
  if (game_.DiscardCount >= 1) DrawDiscardCard(game_.DiscardPile[game_.DiscardCount], game_.DiscardCount);
  DiscardArea->Refresh();
  HideFloatCard();
  DiscardArea->setEnabled(true);
}

void GinTable::RedrawDiscardPile(int index) {
  gin::AreaRect& r = game_.DiscardArea;
  // The cards from index upward are taken as lifted. With index 1 none remains, so the area
  // shrinks to width 0.
  if (index <= 1) {
    ClearDiscardArea(true);
    r.Width = 0;
    DiscardArea->SetAreaGeometry(r.Left, r.Top, 0, r.Height);
    return;
  }
  // The index - 1 cards that stay take index - 2 steps and one card: index 4, a step of 20 and a
  // card of 70 give 110.
  r.Width = game_.CardDrawWidth + (index - 2) * game_.DiscardStep;
  if (game_.PrefTrueCorners) {
    DiscardArea->SetAreaGeometry(r.Left, r.Top, r.Width, r.Height);
    ClearDiscardArea(false);
    for (int i = 1; i <= index - 1; ++i) DrawDiscardCard(game_.DiscardPile[i], i);
  } else {
    // DrawDiscardCard gives full width only to the card at DiscardCount, so the count is lowered
    // for this one call and must be restored, as the lifted cards are still in the pile's data.
    const int saved = game_.DiscardCount;
    game_.DiscardCount = index - 1;  // the card below the lifted ones is the top now
    DrawDiscardCard(game_.DiscardPile[index - 1], index - 1);
    game_.DiscardCount = saved;
    const int right = (index - 2) * game_.DiscardStep + game_.CardDrawWidth;
    // The lifted cards' remains are wiped while the area still has its old width; the geometry is
    // narrowed only afterwards.
    FillAreaBackground(DiscardArea, right, 0, DiscardArea->width() - right, game_.CardHeight, game_.PrefMatColor);
    DiscardArea->SetAreaGeometry(r.Left, r.Top, r.Width, r.Height);
  }
  DiscardArea->Refresh();
}

// ---- melds ----

void GinTable::SetMeldAreaWidth(int pixels) {
  gin::SetMeldAreaWidthState(game_, pixels);
  const gin::AreaRect& r = game_.MeldArea;
  MeldArea->SetAreaGeometry(r.Left, r.Top, pixels, r.Height);
}

void GinTable::DrawMeldCard(int meld, int cardIndex, bool clearBelow) {
  const gin::TableMeld& m = game_.TableMelds[meld];
  if (cardIndex < 1 || cardIndex > m.Count) return;
  const int card = m.Cards[cardIndex];
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  const int x = gin::MeldColumnX(game_, meld), y = gin::MeldCardY(game_, cardIndex);
  const int rop = game_.HighlightedCard != 0 && gin::SameCard(card, game_.HighlightedCard) && !game_.PrefNoDiscardHilite
                      ? gin::RopInvertedCopy
                      : gin::RopPlainCopy;
  const bool rounded = game_.PrefTrueCorners && game_.MeldCornersRounded;
  const int pitch = static_cast<int>(CInt(game_.MeldColumnPitch));
  int w = cdw, h = ch;
  // With square corners only the uncovered part is copied: the column pitch limits the width
  // except in the last column, and the row step limits the height except for the last card.
  // Rounded cards are drawn whole and rely on later cards covering them.
  if (!rounded) {
    if (meld < game_.MeldCount) w = std::min(cdw, pitch);
    if (cardIndex < m.Count) h = game_.MeldRowStep;
  }
  // A long column is cut at the area's bottom, and a card that starts at or beyond it isn't drawn.
  h = std::min(h, MeldArea->height() - y);
  if (clearBelow)
    FillAreaBackground(MeldArea, x, y + ch, cdw, MeldArea->height() - y - ch, game_.PrefMatColor);
  if (h <= 0) return;
  gin::GetCardImageCell(game_, card);
  const int srcX = game_.CardCellX * game_.CardWidth, srcY = game_.CardCellY * ch;
  BlitCard(MeldArea, x, y, w, h, srcX, srcY, rop);
  // Squeezed columns: what the shorter next column leaves uncovered of this card shows below it.
  if (game_.MeldColumnsSqueezed && !rounded && meld < game_.MeldCount) {
    const gin::TableMeld& next = game_.TableMelds[meld + 1];
    game_.NextColumnBottom = next.Count > 0 ? gin::MeldCardY(game_, next.Count) + ch : 0;
    // For a last card at y 40 and height 96, with card width 70 and pitch 50, the first copy is 50
    // wide. If the next column ends at 120, a strip 20 wide and 16 high is added from 120 to 136,
    // read 80 pixels down in the source so that it joins on exactly.
    const int from = std::max(y, game_.NextColumnBottom);
    const int to = y + h;
    const int extra = std::min(cdw - w, pitch);
    if (to > from && extra > 0)
      BlitCard(MeldArea, x + w, from, extra, to - from, srcX + w, srcY + (from - y), rop);
  }
}

void GinTable::DrawMeldColumns(int first, int last) {
  for (int i = std::max(1, first); i <= last; ++i) {
    const int count = game_.TableMelds[i].Count;
    for (int j = 1; j <= count; ++j) DrawMeldCard(i, j, false);
  }
}

void GinTable::DrawMeldColumn(int meld) {
  MeldArea->show();
  if (game_.TurnPhase != gin::PhaseOpponent) SetMousePointer(11);
  // The pitch is remembered before ArrangeMeldColumn, because comparing it afterwards shows
  // whether the columns have moved.
  const double pitch = game_.MeldColumnPitch;
  const gin::MeldColumnArrangement a = gin::ArrangeMeldColumn(game_, meld);
  SetMeldAreaWidth(a.NewWidth);
  if (a.NewWidth > a.OldWidth)
    FillAreaBackground(MeldArea, a.OldWidth, 0, a.NewWidth - a.OldWidth, MeldArea->height(), game_.PrefMatColor);
  const bool moved = game_.MeldColumnPitch != pitch;
  if (moved) ClearMeldArea(false);
  // A split or a changed pitch shifts later columns too, so drawing runs to the last one;
  // otherwise it stops at the given meld.
  const int last = a.Split || moved ? game_.MeldCount : std::min(meld, game_.MeldCount);
  for (int i = std::max(1, a.FirstColumn); i <= last; ++i) {
    const int count = game_.TableMelds[i].Count;
    // Only the last card of a column clears the space below it, and only when the area has grown.
    for (int j = 1; j <= count; ++j) DrawMeldCard(i, j, j == count && a.NewWidth > a.OldWidth);
    MeldArea->Refresh();
  }
  HideFloatCard();
}

void GinTable::DrawMeldColumnFit(int meld) {
  // Asks whether one more column and 2 pixels would still fit: a meld area of 740 and a card of 70
  // make 812, too wide for a table of 800.
  const bool tooWide = game_.MeldAreaWidth + game_.CardDrawWidth + 2 > game_.Table.Width;
  if (game_.PrefTrueCorners && (tooWide || game_.MeldColumnsSqueezed)) {
    game_.MeldCornersRounded = false;
    DrawMeldColumn(meld);
    ClearMeldArea(false);
    RedrawMelds(gin::Mode803);
    // RedrawMelds sets this flag itself, but returns early while the game waits for its start;
    // this line restores it in that case too.
    game_.MeldCornersRounded = game_.PrefTrueCorners;
    return;
  }
  DrawMeldColumn(meld);
}

void GinTable::RedrawMelds(int mode) {
  if (game_.WaitingForStart) return;
  ClearMeldArea(false);
  game_.NewMeldMode = false;
  game_.MeldCornersRounded = game_.PrefTrueCorners;
  if (mode == gin::Mode800) {
    // Mode800 regroups and refits the columns before drawing, and the area is cleared again
    // because its width may have changed. The other modes paint the columns as they are already
    // arranged.
    gin::MergeAndSplitMeldColumns(game_);
    gin::FitMeldColumns(game_);
    SetMeldAreaWidth(game_.MeldAreaWidth);
    ClearMeldArea(false);
    for (int i = 1; i <= game_.MeldCount; ++i) DrawMeldColumn(i);
  } else {
    DrawMeldColumns(1, game_.MeldCount);
    MeldArea->Refresh();
    gin::SetTurnPhase(game_, game_.TurnPhase);
  }
}

void GinTable::ShowMeldTip(const std::string& text, int x, int y) {
  const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize, false);
  const QString t = QString::fromStdString(text);
  const int w = TextWidth(font, t) + 4, h = TextHeight(font, t) + 4;
  picTip->SetBackColor(FromStoredColour(game_.PrefDialogBackColor));
  // The point is relative to the meld area; the tip is centred over it and ends at its height. A
  // text of 60 by 14 makes a box of 64 by 18, placed 32 left of and 18 above the point, which
  // leaves a 2-pixel margin around the text.
  picTip->SetAreaGeometry(game_.MeldArea.Left + x - w / 2, game_.MeldArea.Top + y - h, w, h);
  picTip->Cls();
  DrawText(picTip->Image(), 2, 2, t, font, qRgb(0, 0, 0));
  picTip->show();
  picTip->raise();
  picTip->Refresh();
}

void GinTable::ResetTableForRound() {
  game_.DiscardArea.Width = game_.CardDrawWidth;
  game_.DiscardStep = 0;
  game_.MeldColumnPitch = game_.CardDrawWidth;
  game_.MeldColumnsSqueezed = false;
  // Each card in a column shows this much of itself: a height of 96 and a divisor of 4 give 24.
  game_.MeldRowStep = static_cast<int>(CInt(static_cast<double>(game_.CardHeight) / game_.MeldRowDivisor));
  const gin::AreaRect& p = game_.DiscardArea;
  DiscardArea->SetAreaGeometry(p.Left, p.Top, p.Width, p.Height);
  ClearDiscardArea(false);
  SetMeldAreaWidth(0);
  // The table stays disabled after the reset until EnableTableArea or other code switches it on.
  Table->setEnabled(false);
}

}  // namespace table
