// The pinochle table's card motion: the floating card over the hands, the stock and the trick
// area, the deal packets and the trump turn-up, the dix exchange, the trick's flight to its
// winner's pile and the play-off gathering. Every wait goes through Pause, so the AutoPlayer's
// stop ends it at once. See pinochle_table.h.
#include <algorithm>

#include "framework/layout.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/window_layout.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"

namespace pinochle_ui {

using namespace pinochle;
using platform::CInt;

namespace {
constexpr int SweepPixelsPerStep = 5;
constexpr int PacketPauseMs = 30;
constexpr int TurnUpPauseMs = 50;
constexpr int GatherPauseMs = 50;
constexpr int SweepPauseMs = 200;
constexpr int PlainRop = 0;

}  // namespace

// The rules are lambdas over this table, so preferences and flags are read when a card moves, not
// when this runs. Shown keeps FloatCardShown in step with the floating card, and the glides and
// the hand drawing rely on that flag.
void PinochleTable::SetUpFloatCard() {
  framework::FloatCard::Rules& r = Float.rules;
  r.Steps = [this](double distance) { return GlideSteps(distance); };
  r.StockSteps = [this](double distance) { return framework::StockGlideSteps(distance, PrefAnimation); };
  r.StockWholeDivision = true;
  r.MayShow = [this] { return FloatMayShow(); };
  r.StopRequested = [this] { return AutoPlayStopRequested(); };
  r.SkipCorners = [this] { return SkipFloatCornerPaint; };
  r.Shown = [this](bool shown) { FloatCardShown = shown; };
  r.CornerOrder = [this] {
    return std::vector<const PictureArea*>{PlayerArea,    OpponentArea, DiscardArea,  DeckBox,     Table,
                                           picScoresheet, picRules,     picBanner[0], picBanner[1]};
  };
}

int PinochleTable::GlideSteps(double distance) const {
  const int perStep = TrickSweepRunning ? SweepPixelsPerStep : framework::GlidePixelsPerStep;
  return framework::CardGlideSteps(distance, PrefAnimation, game_.TurnPhase == PhaseSettingUp, perStep);
}

// Dragging and the game's own moves have separate switches: with PrefNoAnimation set a dragged
// card still shows, and with PrefNoCardDrag set the game's moves still do.
bool PinochleTable::FloatMayShow() const {
  if (!DragMoveGuard && game_.PrefNoAnimation) return false;
  if (DragMoveGuard && PrefNoCardDrag) return false;
  return true;
}

bool PinochleTable::AutoPlayStopRequested() const { return pinochle::AutoPlayStopRequested(game_); }

void PinochleTable::PauseUnlessFast(int ms) {
  if (game_.AutoPlayRunning && game_.AutoPlayQuick) return;
  Pause(ms);
}

// Puts a card's face, or a back for EmptySlot, at the left end of the floating card and shows it.
// The caller places the float first; here it is resized just when too small, so a wider packet
// keeps its width.
void PinochleTable::LoadCardIntoFloat(int card) {
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  if (picFloatCard->width() < cdw || picFloatCard->height() < ch)
    Float.Place(picFloatCard->x(), picFloatCard->y(), cdw, ch);
  int sx = framework::BackCellColumn(game_) * game_.CardWidth, sy = framework::SpecialRow * ch;
  if (card != EmptySlot) GetCardImageCell(game_, card, sx, sy);
  BlitCard(picFloatCard, 0, 0, cdw, ch, sx, sy, PlainRop);
  Float.PictureChanged();
  Float.Show();
  PaintFloatCorners(false);
}

// A slot outside the hand still gives a position, without stagger. With a hand left of 100 and a
// step of 15, slot 3 lies 130 pixels into the area.
QPoint PinochleTable::PlayerSlotPoint(int slot) const {
  const int card = slot >= 1 && slot <= HandSlots ? game_.PlayerHand[slot] : EmptySlot;
  const int stagger = PrefStaggerHand && card != EmptySlot ? game_.StaggerOffsets[GetCardSuit(card) - 1] : 0;
  return {PlayerArea->x() + game_.PlayerHandLeft + (slot - 1) * game_.PlayerCardStep, PlayerArea->y() + stagger};
}

QPoint PinochleTable::OpponentSlotPoint(int slot) const {
  return {OpponentArea->x() + game_.OpponentHandLeft + (slot - 1) * game_.OpponentCardStep, OpponentArea->y()};
}

// ---- the stock ----

void PinochleTable::PickUpStockCard(bool faceUp, bool single) {
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  // A packet of the deal needs room for three fanned cards: a card of 71 and a step of 15 make
  // 101. A single card, or a draw during play, takes one card's width.
  const bool dealing = game_.TurnPhase == PhaseSettingUp && !single;
  const bool raised = DeckBox->height() > ch;
  const int x = DeckBox->x() + (raised ? RaisedStockCardX() : 0);
  const int y = DeckBox->y() + (raised ? RaisedStockCardY(game_) : 0);
  Float.Place(x, y, dealing ? cdw + 2 * game_.PlayerCardStep : cdw, ch);
  SampleFloatCorners(x, y);
  const bool haveCard = game_.StockNext >= 1 && game_.StockNext <= game_.DeckCount;
  const bool trumpTaken = game_.StockNext == game_.DeckCount;
  // The opponent's draw of the second-to-last card: it travels face up, the trump stays.
  StockDrawing = single && game_.StockNext == game_.DeckCount - 1 && game_.TurnPhase != PhaseTakeCard;
  if (dealing || !haveCard) {
    LoadCardIntoFloat(EmptySlot);
  } else {
    // The turned-up trump is face up already.
    LoadCardIntoFloat(faceUp || trumpTaken ? game_.Deck[game_.StockNext] : EmptySlot);
  }
  if (trumpTaken) {
    HideStock();
  } else if (game_.StockNext == game_.DeckCount - 1) {
    // Only the trump is left behind: alone in the stock's place.
    ClearDeckBox();
    if (StockDrawing) {
      DrawStock(StockModeWithTrump);
    } else {
      int sx = 0, sy = 0;
      GetCardImageCell(game_, game_.Deck[game_.DeckCount], sx, sy);
      BlitCard(DeckBox, raised ? RaisedStockCardX() : 0, raised ? RaisedStockCardY(game_) : 0, cdw, ch, sx, sy,
               PlainRop);
      DeckBox->Refresh();
    }
  }
  if (game_.PrefTrueCorners && !game_.PrefNoAnimation) PaintFloatCorners(true);
  picFloatCard->Refresh();
}

void PinochleTable::GlideStockCardToHand(int side, int slot) {
  if (FloatCardShown) {
    if (side == SidePlayer) {
      const QPoint to = PlayerSlotPoint(slot);
      GlideFloatCard(to.x(), to.y());
    } else {
      // The card goes to the end of the opponent's main block.
      const QPoint to = OpponentSlotPoint(OpponentMainBlockEnd(game_) + 1);
      GlideFloatCard(std::min(to.x(), OpponentArea->x() + OpponentArea->width() - game_.CardDrawWidth), to.y());
    }
  }
  StockDrawing = false;
}

// Runs after the engine has made the exchange: the hand already holds the former trump, which is
// how the slot is found, and DrawStock shows whatever card now ends the deck.
void PinochleTable::ShowDixExchange(int side, int dix, int formerTrump) {
  const bool player = side == SidePlayer;
  if (!game_.PrefNoAnimation) {
    // The dix leaves the slot the former trump now holds and glides onto the trump.
    const int slot = player ? FindPlayerSlotOfCard(game_, formerTrump) : FindOpponentCardSlot(game_, formerTrump);
    const QPoint from = player ? PlayerSlotPoint(slot) : OpponentSlotPoint(slot);
    Float.Place(from.x(), from.y(), game_.CardDrawWidth, game_.CardHeight);
    LoadCardIntoFloat(dix);
    GlideFloatCard(DeckBox->x(), DeckBox->y());
  }
  // The stock is redrawn while the floating dix still covers it, so the old trump does not show
  // again when the float is hidden.
  DrawStock(StockModeWithTrump);
  HideFloatCard();
  if (player)
    DrawPlayerHand(Mode1);
  else
    DrawOpponentHand(Mode1);
}

// ---- the deal ----

void PinochleTable::DealPacket(int side, int firstSlot, int count) {
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight, step = game_.PlayerCardStep;
  const QPoint stock = DeckBox->pos();
  // The box is borrowed as a backdrop for the growing fan, so its place and size are kept for
  // restoring.
  const int boxWidth = DeckBox->width(), boxHeight = DeckBox->height();
  // The packet fans out on the stock one card at a time: two backs, then three (then four).
  const int backs = std::clamp(count, 3, 4);
  // Each round draws one back more on a float one step wider: a packet of 4 shows 2, 3 and 4
  // backs, with widths of 86, 101 and 116 for a card of 71 and a step of 15. A count below 3 still
  // ends at 3.
  for (int n = 2; n <= backs; ++n) {
    if (n > 2) {
      // The stock box takes the fan drawn so far; the floating card draws the next one on it.
      DeckBox->SetAreaGeometry(stock.x(), stock.y(), picFloatCard->width(), boxHeight);
      // Copying the fan into the box before the float is hidden keeps it in sight while the float
      // is resized.
      platform::forms::BitBlt(DeckBox->Image(), 0, 0, picFloatCard->width(), ch, picFloatCard->Image(), 0, 0,
                              platform::forms::RasterOp::Copy);
      DeckBox->Refresh();
      HideFloatCard();
    }
    Float.Place(stock.x(), stock.y(), cdw + (n - 1) * step, ch);
    FillBackground(picFloatCard, 0, 0, picFloatCard->width(), ch);
    DrawStockPile(n);
    Float.PictureChanged();
    Float.Show();
    PauseUnlessFast(PacketPauseMs);
  }
  DeckBox->SetAreaGeometry(stock.x(), stock.y(), boxWidth, boxHeight);
  DrawStock(RopSrcCopy);
  // The packet glides to its place in the hand.
  const QPoint to = side == SidePlayer ? QPoint(PlayerArea->x() + game_.PlayerHandLeft + (firstSlot - 1) * step,
                                                PlayerArea->y())
                                       : OpponentSlotPoint(firstSlot);
  GlideFloatCard(to.x(), to.y());
}

// Takes one of three courses. Animated, the stock glides aside and the trump glides to its place;
// without animation, the box jumps there but the pause and the sound remain; with the quick deal,
// just the final picture is drawn.
void PinochleTable::TrumpTurnUp() {
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  const bool animate = !game_.PrefNoAnimation && !game_.PrefQuickDeal;
  const framework::AreaRect raised = StockBoxRaised(game_);
  const int corner = Table->x() + 2, cornerTop = Table->y() + 2;
  if (animate) {
    // The stock moves aside onto the mat's corner.
    Float.Place(DeckBox->x(), DeckBox->y(), cdw, ch);
    LoadCardIntoFloat(EmptySlot);
    HideStock();
    GlideFloatCard(corner, cornerTop);
    PauseUnlessFast(TurnUpPauseMs);
    DeckBox->SetAreaGeometry(corner, cornerTop, cdw, ch);
    ClearDeckBox();
    // The trump, turned up, goes to the stock's place beside the mat.
    DrawTrumpCard();
    // Here the box itself, cut to one card, carries the trump while the float stands for the stock
    // in the corner.
    GlideStock(raised.Left, raised.Top);
    if (!game_.PrefQuietDeal) {
      WaitForSound();
      PlaySoundFile(game_.PrefSoundCardPlace);
    }
  } else {
    DeckBox->SetAreaGeometry(raised.Left, raised.Top, raised.Width, raised.Height);
    if (!game_.PrefQuickDeal) ClearDeckBox();
  }
  game_.DeckBox = raised;
  if (!game_.PrefQuickDeal) {
    DeckBox->show();
    PauseUnlessFast(TurnUpPauseMs);
    // The stock is put down over the trump, its top third showing.
    if (FloatCardShown) GlideFloatCard(raised.Left + RaisedStockCardX(), raised.Top + RaisedStockCardY(game_));
    WaitForSound();
    PlaySoundFile(game_.PrefSoundCardPlace);
  }
  // The animated way leaves the box one card in size, too small for the stock over the trump, so
  // the raised size is set again before drawing.
  DeckBox->SetAreaGeometry(raised.Left, raised.Top, raised.Width, raised.Height);
  ClearDeckBox();
  DrawStock(StockModeWithTrump);
  HideFloatCard();
}

// While on, DrawPlayerHand uses backs and the float skips its corners; it must be turned off after
// the deal for the faces to appear.
void PinochleTable::SetDealAnimationFlags(bool on) {
  DealInProgress = on;
  SkipFloatCornerPaint = on;
}

// ---- the trick ----

void PinochleTable::LiftTrickCard(int side) {
  if (!FloatMayShow()) return;
  const CardPlace place = TrickCardPlace(game_, side == SidePlayer ? TrickPlayerPlace : TrickOpponentPlace);
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  Float.Place(DiscardArea->x() + place.X, DiscardArea->y() + place.Y, cdw, ch);
  // The picture is copied from the trick area, not the card sheet, so a card inverted by
  // HighlightTrickCard lifts off as it looks.
  platform::forms::BitBlt(picFloatCard->Image(), 0, 0, cdw, ch, DiscardArea->Image(), place.X, place.Y,
                          platform::forms::RasterOp::Copy);
  Float.PictureChanged();
  Float.Show();
  picFloatCard->Refresh();
}

// With record true a trick has just ended: its winner is noted and the float sweeps it to the
// pile. With false, as RedrawTrickArea calls it, just the pile's back is painted, at the place
// that index gives.
void PinochleTable::AnimateTrickToWinner(int kind, int index, bool record) {
  const CardPlace pile = TrickPilePlace(game_, kind, index);
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  if (record) {
    // The counts do not include this trick yet, so they must be raised after this call: 3 and 2
    // won make this trick 6.
    const int trick = game_.PlayerTricksWon + game_.OpponentTricksWon + 1;
    if (trick >= 1 && trick <= MaxTrickCards) TrickWinners[trick] = kind == PileOpponent ? SideOpponent : SidePlayer;
    if (!game_.PrefNoAnimation && FloatCardShown) {
      // The winning card sweeps onto the losing one and carries the trick to the pile.
      const CardPlace loser = TrickCardPlace(game_, kind == PileOpponent ? TrickPlayerPlace : TrickOpponentPlace);
      TrickSweepRunning = true;
      GlideFloatCard(DiscardArea->x() + loser.X, DiscardArea->y() + loser.Y);
      TrickSweepRunning = false;
    }
    // The trick's column is empty now.
    FillBackground(DiscardArea, DiscardArea->width() - cdw, 0, cdw, DiscardArea->height());
    DiscardArea->Refresh();
    if (!game_.PrefNoAnimation && FloatCardShown) {
      PauseUnlessFast(game_.PrefQuickDisplay ? 0 : SweepPauseMs);
      WaitForSound();
      GlideFloatCard(DiscardArea->x() + pile.X, DiscardArea->y() + pile.Y);
      PlaySoundFile(game_.PrefSoundCardPlace);
    }
  }
  BlitCard(DiscardArea, pile.X, pile.Y, cdw, ch, framework::BackCellColumn(game_) * game_.CardWidth,
           framework::SpecialRow * ch, PlainRop);
  if (record) {
    DiscardArea->Refresh();
    HideFloatCard();
  }
}

// Gathers the won tricks into one pile and sends it to the stock's home. When animated it uses up
// the counts: PlayerTricksWon ends at 0 and OpponentTricksWon at 1, so read them earlier; without
// animation they stay as they were.
void PinochleTable::GatherPlayOffTricks() {
  const bool animate = !game_.PrefNoAnimation;
  if (animate) {
    for (int mode : {4, PileGatherMiddle, PileGatherTop}) {
      RedrawTrickArea(mode);
      PauseUnlessFast(GatherPauseMs);
    }
    // Both piles lie in the opponent's row; the pile shrinks to one card.
    const int total = game_.PlayerTricksWon + game_.OpponentTricksWon;
    game_.PlayerTricksWon = 0;
    // With 24 tricks the pile is repainted at 18, 12, 6 and 1; RedrawTrickArea takes the size from
    // the game's counts, hence the writes to them.
    for (int left : {total * 3 / 4, total * 2 / 4, total / 4, 1}) {
      game_.OpponentTricksWon = left;
      RedrawTrickArea(PileGatherTop);
      PauseUnlessFast(GatherPauseMs);
    }
    HideStock();
    const CardPlace pile = TrickPilePlace(game_, PileGatherTop, 0);
    // The box, still hidden, and the float are put exactly over the pile, so clearing the area
    // below does not lose it from view.
    DeckBox->SetAreaGeometry(DiscardArea->x() + pile.X, DiscardArea->y() + pile.Y, game_.CardDrawWidth,
                             game_.CardHeight);
    Float.Place(DeckBox->x(), DeckBox->y(), game_.CardDrawWidth, game_.CardHeight);
    LoadCardIntoFloat(EmptySlot);
  }
  ClearDiscardArea(true);
  game_.DeckBox = StockBoxHome(game_);
  DeckBox->SetAreaGeometry(game_.DeckBox.Left, game_.DeckBox.Top, game_.DeckBox.Width, game_.DeckBox.Height);
  if (animate) GlideFloatCard(DeckBox->x(), DeckBox->y());
  DrawStock(StockModeReset);
  DeckBox->show();
  HideFloatCard();
}

// ---- the hands ----

void PinochleTable::PickUpPlayerCard(int card, int x) {
  if (!FloatMayShow()) return;
  const int cdw = game_.CardDrawWidth, ch = game_.CardHeight, step = game_.PlayerCardStep;
  // EmptySlot stands for the whole selection, another value for that one card; x counts from the
  // hand area's left edge.
  const bool selection = card == EmptySlot;
  // Three selected cards with a card of 71 and a step of 15 need 101 pixels; the max keeps a count
  // of zero from making the float narrower than a card.
  const int width = selection ? cdw + std::max(0, game_.SelectionCount - 1) * step : cdw;
  const int stagger = PrefStaggerHand && !selection ? game_.StaggerOffsets[GetCardSuit(card) - 1] : 0;
  const int left = PlayerArea->x() + x, top = PlayerArea->y() + stagger;
  Float.Place(left, top, width, ch);
  SampleFloatCorners(left, top);
  if (selection) {
    FillBackground(picFloatCard, 0, 0, width, ch);
    int k = 0;
    for (int s = 1; s <= game_.PlayerSlotCount; ++s) {
      if (!game_.PlayerCardSelected[s] || game_.PlayerHand[s] == EmptySlot) continue;
      int sx = 0, sy = 0;
      GetCardImageCell(game_, game_.PlayerHand[s], sx, sy);
      // The counter k follows the cards drawn, not the slots, so the fan closes up: slots 2, 5 and
      // 9 land at 0, 1 and 2 steps.
      BlitCard(picFloatCard, k++ * step, 0, cdw, ch, sx, sy, PlainRop);
    }
    Float.PictureChanged();
    Float.Show();
    PaintFloatCorners(false);
  } else {
    LoadCardIntoFloat(card);
  }
  picFloatCard->Refresh();
}

void PinochleTable::PickUpOpponentCard(int card, int slot) {
  if (game_.PrefNoAnimation) return;
  const QPoint at = OpponentSlotPoint(slot);
  Float.Place(at.x(), at.y(), game_.CardDrawWidth, game_.CardHeight);
  SampleFloatCorners(at.x(), at.y());
  LoadCardIntoFloat(card);
}

void PinochleTable::GlideCardToTrick(int side) {
  if (!FloatCardShown) return;
  const CardPlace place = TrickCardPlace(game_, side == SidePlayer ? TrickPlayerPlace : TrickOpponentPlace);
  DiscardArea->show();
  GlideFloatCard(DiscardArea->x() + place.X, DiscardArea->y() + place.Y);
}

void PinochleTable::GlideCardsToMeld(int side) {
  if (!FloatCardShown) return;
  if (side == SidePlayer) {
    // The selection goes to the meld group at the hand's end.
    int group = 0;
    // Stops at the first unused group and keeps the last start: starts of 14, 18 and 0 give 18.
    // With no group, the hand's last slot is the target.
    for (int g = 1; g <= MaxGroups && game_.HandGroupStarts[g] > 0; ++g) group = game_.HandGroupStarts[g];
    const QPoint to = PlayerSlotPoint(group > 0 ? group : game_.PlayerSlotCount);
    // The float may be several cards wide, so its own width, not a card's, sets the right limit.
    GlideFloatCard(std::min(to.x(), PlayerArea->x() + PlayerArea->width() - picFloatCard->width()),
                   PlayerArea->y());
  } else {
    // The opponent's meld is laid right of its hand.
    const QPoint to = OpponentSlotPoint(game_.OpponentSlotCount + 1);
    GlideFloatCard(std::min(to.x(), OpponentArea->x() + OpponentArea->width() - game_.CardDrawWidth), to.y());
  }
}

void PinochleTable::ReplaceFloatCardOverHand() {
  if (!FloatCardShown || game_.DraggedSlot < 1 || game_.DraggedSlot > HandSlots) return;
  const QPoint to = PlayerSlotPoint(game_.DraggedSlot);
  GlideFloatCard(to.x(), to.y());
}

}  // namespace pinochle_ui
