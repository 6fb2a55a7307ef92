// Card motion on the table window: the floating card (one hidden picture area a card or a
// stack is copied into), its lifts from the stock, the pile and the hands, the drag image of
// the selected cards, glides in steps at a steady frame rate, the stock box's glide, and the
// corner pixels painted in the colours of whatever lies under them; see table_window.h.
#include <cmath>

#include "gin/cards.h"
#include "gin/layout.h"
#include "platform/forms/events.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"
#include "table/table_window.h"

namespace table {

using namespace platform::forms;
using platform::CInt;

namespace {
constexpr int GlidePixelsPerStep = 30;
constexpr int StockGlidePixelsPerStep = 12;
}  // namespace

bool GinTable::FloatMayShow() const {
  if (!DragMoveGuard && game_.PrefNoAnimation) return false;
  if (DragMoveGuard && game_.PrefNoCardDrag) return false;
  return true;
}

QPoint GinTable::floatPos() const { return picFloatCard->pos(); }

void GinTable::FloatGeometry(int x, int y, int width, int height) {
  picFloatCard->SetAreaGeometry(x, y, std::max(1, width), std::max(1, height));
}

int GinTable::GlideSteps(double distance) const {
  int steps = static_cast<int>(CInt(distance / GlidePixelsPerStep));
  switch (game_.PrefAnimation) {
    case 5: steps = static_cast<int>(CInt(steps / 7.0)); break;
    case 4: steps = static_cast<int>(CInt(steps * 4 / 7.0)); break;
    case 2: steps = static_cast<int>(CInt(steps * 10 / 7.0)); break;
    case 1: steps = static_cast<int>(CInt(steps * 13 / 7.0)); break;
    default: break;
  }
  if (game_.TurnPhase == gin::PhaseSettingUp) steps = static_cast<int>(CInt(steps / 2.0));
  return steps;
}

int GinTable::GlideStockSteps(double distance) const {
  int steps = static_cast<int>(CInt(CInt(distance) / static_cast<double>(StockGlidePixelsPerStep)));
  switch (game_.PrefAnimation) {
    case 5: steps = static_cast<int>(CInt(steps / 3.0)); break;
    case 4: steps = static_cast<int>(CInt(steps * 2 / 4.0)); break;
    case 1: steps = static_cast<int>(CInt(steps * 3 / 2.0)); break;
    default: break;
  }
  return steps;
}

namespace {
// One frame of a glide: the step is shown and events run while the thread sleeps.
void GlideFrame(int frameMs) {
  if (frameMs > 0) platform::forms::Pause(frameMs);
  else platform::forms::DoEvents();
}
}  // namespace

void GinTable::MoveFloatCard(int x, int y) {
  if (!FloatMayShow()) return;
  SampleFloatCorners(x, y);
  PaintFloatCorners(false);
  picFloatCard->move(x, y);
  picFloatCard->raise();
  DoEvents();
}

void GinTable::GlideFloatCard(int x, int y) {
  if (!FloatMayShow()) return;
  const QPoint start = floatPos();
  const double dx = x - start.x(), dy = y - start.y();
  const int steps = GlideSteps(static_cast<double>(CInt(std::sqrt(dx * dx + dy * dy))));
  picFloatCard->show();
  picFloatCard->raise();
  game_.FloatCardVisible = true;
  for (int i = 1; i <= steps; ++i) {
    const int px = start.x() + static_cast<int>(CInt(i * dx / steps));
    const int py = start.y() + static_cast<int>(CInt(i * dy / steps));
    if (i == steps) {
      SampleFloatCorners(x, y);
      PaintFloatCorners(false);
    }
    picFloatCard->move(px, py);
    GlideFrame(GlideFrameMs);
  }
  // A stack dropped on the melds ends at the meld area's bottom.
  if (steps > 0 && picFloatCard->height() > game_.CardHeight) {
    const int bottom = game_.MeldArea.Top + game_.MeldArea.Height;
    if (picFloatCard->y() + picFloatCard->height() > bottom && bottom > picFloatCard->y())
      picFloatCard->SetAreaGeometry(picFloatCard->x(), picFloatCard->y(), picFloatCard->width(),
                                    bottom - picFloatCard->y());
  }
}

void GinTable::GlideStock(int x, int y) {
  const QPoint start = DeckBox->pos();
  if (FloatMayShow()) {
    const double dx = x - start.x(), dy = y - start.y();
    const int steps = GlideStockSteps(std::sqrt(dx * dx + dy * dy));
    DeckBox->show();
    game_.DeckBoxVisible = true;
    for (int i = 1; i <= steps; ++i) {
      DeckBox->move(start.x() + static_cast<int>(CInt(i * dx / steps)), start.y() + static_cast<int>(CInt(i * dy / steps)));
      GlideFrame(GlideFrameMs);
    }
  }
  // The engine counts on the box being there afterwards, however short the way was.
  DeckBox->move(x, y);
  game_.DeckBox.Left = x;
  game_.DeckBox.Top = y;
}

void GinTable::HideFloatCard() {
  picFloatCard->hide();
  game_.FloatCardVisible = false;
}

void GinTable::LoadCardIntoFloat(int rop, int card) {
  if (picFloatCard->width() < game_.CardDrawWidth || picFloatCard->height() < game_.CardHeight)
    FloatGeometry(picFloatCard->x(), picFloatCard->y(), game_.CardDrawWidth, game_.CardHeight);
  if (card == gin::EmptySlot) {
    game_.CardCellX = gin::BackCellColumn(game_);
    game_.CardCellY = gin::SpecialRow;
  } else {
    gin::GetCardImageCell(game_, card);
    rop = gin::RopPlainCopy;
  }
  BlitCard(picFloatCard, 0, 0, game_.CardDrawWidth, game_.CardHeight, game_.CardCellX * game_.CardWidth,
           game_.CardCellY * game_.CardHeight, rop);
  cornersPainted_ = false;
  picFloatCard->show();
  picFloatCard->raise();
  game_.FloatCardVisible = true;
  game_.StockCardLifted = true;
  PaintFloatCorners(false);
}

void GinTable::PickUpStockCard(bool faceUp) {
  const QPoint stock = DeckBox->pos();
  FloatGeometry(stock.x(), stock.y(), game_.CardDrawWidth, DeckBox->height());
  SampleFloatCorners(stock.x(), stock.y());
  // The lift lets events run; a release that comes meanwhile belongs to this press, so it is
  // recorded (the press handler completes the click) rather than handled here.
  const bool refused = PressRefused;
  PressRefused = true;
  PressRefusedDuringLift = false;
  picFloatCard->move(stock);
  DoEvents();
  PressRefused = refused || PressRefusedDuringLift;
  const bool haveCard = game_.StockNext >= 1 && game_.StockNext <= game_.DeckCount;
  if (faceUp && haveCard) {
    LoadCardIntoFloat(gin::RopPlainCopy, game_.Deck[game_.StockNext]);
  } else {
    const bool plain = game_.TurnPhase == gin::PhaseSettingUp || game_.PrefNoStockHilite;
    LoadCardIntoFloat(plain ? gin::RopPlainCopy : gin::RopInvertedCopy, gin::EmptySlot);
  }
  if (game_.PrefTrueCorners && game_.PrefNoAnimation) PaintFloatCorners(true);
  picFloatCard->Refresh();
}

void GinTable::PickUpPlayerCard(int card, int slot) {
  if (!FloatMayShow()) return;
  const int x = game_.PlayerArea.Left + game_.PlayerHandLeft + (slot - 1) * game_.PlayerCardStep;
  picFloatCard->hide();
  game_.FloatCardVisible = false;
  FloatGeometry(x, game_.PlayerArea.Top, game_.CardDrawWidth, game_.CardHeight);
  SampleFloatCorners(x, game_.PlayerArea.Top);
  DrawDraggedCards(card, slot);
}

void GinTable::DrawDraggedCards(int card, int slot) {
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight, cw = game_.CardWidth;
  cornersPainted_ = false;
  if (card == -1) {
    // All selected cards as a fanned column, its bottom at the strip's bottom.
    const int count = std::max(1, game_.SelectedCount);
    const int height = ch + (count - 1) * game_.MeldRowStep;
    int x = picFloatCard->x();
    for (int s = 1; s <= game_.PlayerSlotCount; ++s)
      if (game_.PlayerCardSelected[s] && game_.PlayerHand[s] != gin::EmptySlot) {
        x = game_.PlayerArea.Left + game_.PlayerHandLeft + (s - 1) * game_.PlayerCardStep;
        break;
      }
    FloatGeometry(x, game_.PlayerArea.Top + game_.PlayerArea.Height - height, cdw, height);
    int row = 0;
    for (int s = game_.PlayerSlotCount; s >= 1; --s) {
      if (!game_.PlayerCardSelected[s] || game_.PlayerHand[s] == gin::EmptySlot) continue;
      gin::GetCardImageCell(game_, game_.PlayerHand[s]);
      BlitCard(picFloatCard, 0, row * game_.MeldRowStep, cdw, ch, game_.CardCellX * cw, game_.CardCellY * ch,
               gin::RopPlainCopy);
      ++row;
    }
    SampleFloatCorners(picFloatCard->x(), picFloatCard->y());
  } else if (card == gin::EmptySlot) {
    BlitCard(picFloatCard, 0, 0, cdw, ch, gin::BackCellColumn(game_) * cw, gin::SpecialRow * ch, gin::RopPlainCopy);
  } else {
    gin::GetCardImageCell(game_, card);
    const bool selected = slot >= 1 && slot <= gin::HandSlots && game_.PlayerCardSelected[slot];
    BlitCard(picFloatCard, 0, 0, cdw, ch, game_.CardCellX * cw, game_.CardCellY * ch,
             selected ? gin::RopInvertedCopy : gin::RopPlainCopy);
  }
  PaintFloatCorners(false);
  if (!picFloatCard->isVisible() && picFloatCard->y() == game_.PlayerArea.Top && FloatMayShow()) {
    if (game_.PrefStaggerHand && card != -1 && card != gin::EmptySlot)
      picFloatCard->move(picFloatCard->x(), picFloatCard->y() + gin::StaggerOffsetOf(game_, card));
  }
  if (FloatMayShow()) {
    picFloatCard->show();
    picFloatCard->raise();
    game_.FloatCardVisible = true;
  }
  picFloatCard->Refresh();
  game_.StockCardLifted = true;
}

void GinTable::PickUpOpponentCard(int card, int slot, bool lastCard) {
  if (game_.PrefNoAnimation) return;
  int position = slot;
  if (!gin::OpponentShownFaceUp(game_))
    position = lastCard ? game_.OpponentCardCount : game_.OpponentCardCount + 1;
  const int x = game_.OpponentArea.Left + game_.OpponentHandLeft + (position - 1) * game_.OpponentCardStep;
  FloatGeometry(x, game_.OpponentArea.Top, game_.CardDrawWidth, game_.CardHeight);
  SampleFloatCorners(x, game_.OpponentArea.Top);
  LoadCardIntoFloat(gin::RopPlainCopy, card);
}

void GinTable::PickUpDiscards(int index) {
  if (!FloatMayShow() || index < 1 || index > game_.DiscardCount) return;
  const int width = game_.CardDrawWidth + (game_.DiscardCount - index) * game_.DiscardStep;
  const int x = game_.DiscardArea.Left + (index - 1) * game_.DiscardStep;
  FloatGeometry(x, game_.DiscardArea.Top, width, game_.CardHeight);
  SampleFloatCorners(x, game_.DiscardArea.Top);
  LoadDiscardTopIntoFloat(index);
}

void GinTable::LoadDiscardTopIntoFloat(int index) {
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight, cw = game_.CardWidth;
  for (int i = std::max(1, index); i <= game_.DiscardCount; ++i) {
    gin::GetCardImageCell(game_, game_.DiscardPile[i]);
    const int width = i == game_.DiscardCount ? cdw : game_.DiscardStep;
    BlitCard(picFloatCard, (i - index) * game_.DiscardStep, 0, width, ch, game_.CardCellX * cw, game_.CardCellY * ch,
             gin::RopPlainCopy);
  }
  cornersPainted_ = false;
  picFloatCard->show();
  picFloatCard->raise();
  game_.FloatCardVisible = true;
  game_.StockCardLifted = true;
  PaintFloatCorners(false);
}

void GinTable::ReplaceFloatCardOverHand() {
  if (!game_.FloatCardVisible || game_.DraggedSlot < 1 || game_.DraggedSlot > gin::HandSlots) return;
  const int card = game_.PlayerHand[game_.DraggedSlot];
  const int stagger = game_.PrefStaggerHand && card != gin::EmptySlot ? gin::StaggerOffsetOf(game_, card) : 0;
  GlideFloatCard(game_.PlayerArea.Left + game_.PlayerHandLeft + (game_.DraggedSlot - 1) * game_.PlayerCardStep,
                 game_.PlayerArea.Top + stagger);
}

// ---- rounded corners over any background ----

QRgb GinTable::ColourUnder(int x, int y) const {
  const PictureArea* order[] = {PlayerArea, OpponentArea, DiscardArea, DeckBox, MeldArea,
                                Table,      picScoresheet, picRules,   picBanner[0], picBanner[1]};
  for (const PictureArea* area : order) {
    if (!area->isVisible()) continue;
    const QRect r = area->geometry();
    if (r.contains(x, y)) return PixelAt(area->Image(), x - r.left(), y - r.top());
  }
  return PixelAt(Form->Image(), x, y);
}

void GinTable::SampleFloatCorners(int x, int y) {
  if (!game_.PrefTrueCorners || game_.SkipFloatCornerPaint) return;
  if (QPoint(x, y) != DeckBox->pos() && !FloatMayShow()) return;
  const int w = picFloatCard->width(), h = picFloatCard->height();
  for (int corner = 0; corner < 4; ++corner) {
    const bool right = corner == 1 || corner == 3, bottom = corner >= 2;
    const int cx = right ? x + w - 1 : x, cy = bottom ? y + h - 1 : y;
    const int dx = right ? -1 : 1, dy = bottom ? -1 : 1;
    CornerColours[0][corner] = ColourUnder(cx, cy);
    CornerColours[1][corner] = ColourUnder(cx + dx, cy);
    CornerColours[2][corner] = ColourUnder(cx, cy + dy);
  }
}

void GinTable::PaintFloatCorners(bool force) {
  if (!game_.PrefTrueCorners || game_.SkipFloatCornerPaint) return;
  if (!force && !FloatMayShow()) return;
  QImage& img = picFloatCard->Image();
  const int w = img.width(), h = img.height();
  if (w < 4 || h < 4) return;
  for (int corner = 0; corner < 4; ++corner) {
    const bool right = corner == 1 || corner == 3, bottom = corner >= 2;
    const int cx = right ? w - 1 : 0, cy = bottom ? h - 1 : 0;
    const int dx = right ? -1 : 1, dy = bottom ? -1 : 1;
    const QPoint pixels[3] = {{cx, cy}, {cx + dx, cy}, {cx, cy + dy}};
    for (int k = 0; k < 3; ++k) {
      const QRgb colour = CornerColours[k][corner];
      if (cornersPainted_ && colour == PaintedCornerColours[k][corner]) continue;
      SetPixel(img, pixels[k].x(), pixels[k].y(), colour);
      PaintedCornerColours[k][corner] = colour;
    }
  }
  const QRgb black = qRgb(0, 0, 0);
  SetPixel(img, 1, 1, black);
  SetPixel(img, w - 2, 1, black);
  SetPixel(img, 1, h - 2, black);
  SetPixel(img, w - 2, h - 2, black);
  cornersPainted_ = true;
  picFloatCard->Refresh();
}

}  // namespace table
