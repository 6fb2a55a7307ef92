// Card motion on the table window: the floating card (one hidden picture area a card or a
// stack is copied into), its lifts from the stock, the pile and the hands, the drag image of
// the selected cards, glides in steps at a steady frame rate, the stock box's glide, and the
// corner pixels painted in the colours of whatever lies under them; see table_window.h.
#include <cmath>

#include "gin/cards.h"
#include "framework/ui/float_card.h"
#include "gin/layout.h"
#include "platform/forms/events.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"
#include "table/table_window.h"

namespace table {

using namespace platform::forms;
using platform::CInt;

// Moves cards over the table with one floating picture area that is placed, loaded with a card or
// stack, shown and then glided or dragged. The rules set here connect that area to the live game,
// so step counts, permission to show and corner painting follow the current preferences and phase.
// The pick-up methods first place the area over the card's source and sample the corners there,
// then load the picture and paint the corners. FloatCardVisible and StockCardLifted record the
// outcome for the rest of the table, so they must change together with the picture.
void GinTable::SetUpFloatCard() {
  framework::FloatCard::Rules& r = Float.rules;
  r.Steps = [this](double distance) { return GlideSteps(distance); };
  r.StockSteps = [this](double distance) { return GlideStockSteps(distance); };
  r.MayShow = [this] { return FloatMayShow(); };
  r.SkipCorners = [this] { return game_.SkipFloatCornerPaint; };
  r.Shown = [this](bool shown) { game_.FloatCardVisible = shown; };
  r.StockShown = [this](bool shown) { game_.DeckBoxVisible = shown; };
  r.CornerOrder = [this] {
    return std::vector<const PictureArea*>{PlayerArea, OpponentArea,  DiscardArea, DeckBox,      MeldArea,
                                           Table,      picScoresheet, picRules,    picBanner[0], picBanner[1]};
  };
}

bool GinTable::FloatMayShow() const {
  // DragMoveGuard decides which preference counts: when it is set, PrefNoCardDrag alone can forbid
  // the float, and PrefNoAnimation has no say.
  if (!DragMoveGuard && game_.PrefNoAnimation) return false;
  if (DragMoveGuard && game_.PrefNoCardDrag) return false;
  return true;
}

void GinTable::FloatGeometry(int x, int y, int width, int height) { Float.Place(x, y, width, height); }

int GinTable::GlideSteps(double distance) const {
  return framework::CardGlideSteps(distance, game_.PrefAnimation, game_.TurnPhase == gin::PhaseSettingUp);
}

int GinTable::GlideStockSteps(double distance) const {
  return framework::StockGlideSteps(distance, game_.PrefAnimation);
}

void GinTable::GlideFloatCard(int x, int y) {
  const int steps = Float.Glide(x, y);
  // A stack dropped on the melds ends at the meld area's bottom.
  if (steps > 0 && picFloatCard->height() > game_.CardHeight) {
    const int bottom = game_.MeldArea.Top + game_.MeldArea.Height;
    // Only a float taller than one card is cut. With a bottom of 400, a stack at y 300 and height
    // 150 is shortened to 100; the second test keeps the new height positive.
    if (picFloatCard->y() + picFloatCard->height() > bottom && bottom > picFloatCard->y())
      picFloatCard->SetAreaGeometry(picFloatCard->x(), picFloatCard->y(), picFloatCard->width(),
                                    bottom - picFloatCard->y());
  }
}

void GinTable::LoadCardIntoFloat(int rop, int card) {
  // The float only grows here, never shrinks, so a single card copied into it always fits.
  if (picFloatCard->width() < game_.CardDrawWidth || picFloatCard->height() < game_.CardHeight)
    FloatGeometry(picFloatCard->x(), picFloatCard->y(), game_.CardDrawWidth, game_.CardHeight);
  if (card == gin::EmptySlot) {
    game_.CardCellX = gin::BackCellColumn(game_);
    game_.CardCellY = gin::SpecialRow;
  } else {
    gin::GetCardImageCell(game_, card);
    // A face is always copied plain; the caller's rop affects only the back, which EmptySlot
    // selects.
    rop = gin::RopPlainCopy;
  }
  BlitCard(picFloatCard, 0, 0, game_.CardDrawWidth, game_.CardHeight, game_.CardCellX * game_.CardWidth,
           game_.CardCellY * game_.CardHeight, rop);
  Float.PictureChanged();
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
  // The press stays refused if it was refused before the lift or if an event during the lift set
  // PressRefusedDuringLift. That flag therefore has to be reset before DoEvents.
  PressRefused = refused || PressRefusedDuringLift;
  // Read after DoEvents, so it reflects any change the events made to the stock.
  const bool haveCard = game_.StockNext >= 1 && game_.StockNext <= game_.DeckCount;
  if (faceUp && haveCard) {
    LoadCardIntoFloat(gin::RopPlainCopy, game_.Deck[game_.StockNext]);
  } else {
    // The lifted back is inverted as a highlight, except while the round is being set up or when
    // the preference turns this off.
    const bool plain = game_.TurnPhase == gin::PhaseSettingUp || game_.PrefNoStockHilite;
    LoadCardIntoFloat(plain ? gin::RopPlainCopy : gin::RopInvertedCopy, gin::EmptySlot);
  }
  if (game_.PrefTrueCorners && game_.PrefNoAnimation) PaintFloatCorners(true);
  picFloatCard->Refresh();
}

void GinTable::PickUpPlayerCard(int card, int slot) {
  if (!FloatMayShow()) return;
  const int x = game_.PlayerArea.Left + game_.PlayerHandLeft + (slot - 1) * game_.PlayerCardStep;
  // The float is hidden first because DrawDraggedCards adds the stagger offset only to a hidden
  // float at the strip's top; one left visible would miss the offset.
  picFloatCard->hide();
  game_.FloatCardVisible = false;
  FloatGeometry(x, game_.PlayerArea.Top, game_.CardDrawWidth, game_.CardHeight);
  SampleFloatCorners(x, game_.PlayerArea.Top);
  DrawDraggedCards(card, slot);
}

void GinTable::DrawDraggedCards(int card, int slot) {
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight, cw = game_.CardWidth;
  Float.PictureChanged();
  // The value -1 asks for all selected cards at once, in which case slot isn't used.
  if (card == -1) {
    // All selected cards as a fanned column, its bottom at the strip's bottom.
    const int count = std::max(1, game_.SelectedCount);
    // Three cards of height 96 at a row step of 24 need 144. The max keeps room for one card even
    // when nothing is selected.
    const int height = ch + (count - 1) * game_.MeldRowStep;
    int x = picFloatCard->x();
    // The fan stands over the leftmost selected card; with none selected it keeps the float's
    // present x.
    for (int s = 1; s <= game_.PlayerSlotCount; ++s)
      if (game_.PlayerCardSelected[s] && game_.PlayerHand[s] != gin::EmptySlot) {
        x = game_.PlayerArea.Left + game_.PlayerHandLeft + (s - 1) * game_.PlayerCardStep;
        break;
      }
    FloatGeometry(x, game_.PlayerArea.Top + game_.PlayerArea.Height - height, cdw, height);
    int row = 0;
    // Going from right to left puts the rightmost card at the top of the fan, and the leftmost is
    // painted last, uncovered at the bottom.
    for (int s = game_.PlayerSlotCount; s >= 1; --s) {
      if (!game_.PlayerCardSelected[s] || game_.PlayerHand[s] == gin::EmptySlot) continue;
      gin::GetCardImageCell(game_, game_.PlayerHand[s]);
      BlitCard(picFloatCard, 0, row * game_.MeldRowStep, cdw, ch, game_.CardCellX * cw, game_.CardCellY * ch,
               gin::RopPlainCopy);
      ++row;
    }
    // The fan has its own position and height, so the corners are sampled again at the new place.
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
  // If the float may not be shown, the picture is still prepared but the area's visibility is left
  // alone.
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
  // Face-down cards are packed without gaps, so the slot doesn't tell where a card lies. The place
  // is the current count, or one beyond it when lastCard is false: a count of 9 then gives
  // position 10.
  if (!gin::OpponentShownFaceUp(game_))
    position = lastCard ? game_.OpponentCardCount : game_.OpponentCardCount + 1;
  const int x = game_.OpponentArea.Left + game_.OpponentHandLeft + (position - 1) * game_.OpponentCardStep;
  FloatGeometry(x, game_.OpponentArea.Top, game_.CardDrawWidth, game_.CardHeight);
  SampleFloatCorners(x, game_.OpponentArea.Top);
  LoadCardIntoFloat(gin::RopPlainCopy, card);
}

void GinTable::PickUpDiscards(int index) {
  if (!FloatMayShow() || index < 1 || index > game_.DiscardCount) return;
  // The float covers the pile from index to its top: with 5 cards, index 3, a step of 20 and a
  // card of 70 it is 110 wide and starts 40 from the pile's left edge.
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
    // Covered cards are copied only one step wide and the top card in full, matching how the pile
    // itself looks.
    const int width = i == game_.DiscardCount ? cdw : game_.DiscardStep;
    BlitCard(picFloatCard, (i - index) * game_.DiscardStep, 0, width, ch, game_.CardCellX * cw, game_.CardCellY * ch,
             gin::RopPlainCopy);
  }
  Float.PictureChanged();
  picFloatCard->show();
  picFloatCard->raise();
  game_.FloatCardVisible = true;
  game_.StockCardLifted = true;
  PaintFloatCorners(false);
}

void GinTable::ReplaceFloatCardOverHand() {
  if (!game_.FloatCardVisible || game_.DraggedSlot < 1 || game_.DraggedSlot > gin::HandSlots) return;
  const int card = game_.PlayerHand[game_.DraggedSlot];
  // The stagger offset is added to the target so the card returns to the height at which
  // DrawPlayerCard draws it.
  const int stagger = game_.PrefStaggerHand && card != gin::EmptySlot ? gin::StaggerOffsetOf(game_, card) : 0;
  GlideFloatCard(game_.PlayerArea.Left + game_.PlayerHandLeft + (game_.DraggedSlot - 1) * game_.PlayerCardStep,
                 game_.PlayerArea.Top + stagger);
}

}  // namespace table
