// The pinochle table's card motion: the floating card over the hands, the stock and the trick
// area, the deal packets and the trump turn-up, the trick's flight to its winner's pile and
// the play-off gathering. See pinochle_table.h.
#include "pinochle/engine/window_layout.h"
#include "pinochle/ui/pinochle_table.h"

namespace pinochle_ui {

using namespace pinochle;

void PinochleTable::PickUpStockCard(bool /*faceUp*/, bool /*single*/) {}
void PinochleTable::ShowDixExchange(int /*side*/, int /*dix*/, int /*formerTrump*/) { DrawStockNormal(); }
void PinochleTable::DealPacket(int /*side*/, int /*firstSlot*/, int /*count*/) {}
void PinochleTable::TrumpTurnUp() {
  game_.DeckBox = StockBoxRaised(game_);
  DeckBox->SetAreaGeometry(game_.DeckBox.Left, game_.DeckBox.Top, game_.DeckBox.Width, game_.DeckBox.Height);
  ClearDeckBox();
  DrawStock(StockModeWithTrump);
}
void PinochleTable::SetDealAnimationFlags(bool on) {
  DealInProgress = on;
  SkipFloatCornerPaint = on;
}
void PinochleTable::LiftTrickCard(int /*side*/) {}

void PinochleTable::AnimateTrickToWinner(int kind, int index, bool record) {
  const CardPlace pile = TrickPilePlace(game_, kind, index);
  if (record) {
    const int trick = game_.PlayerTricksWon + game_.OpponentTricksWon + 1;
    if (trick >= 1 && trick <= MaxTrickCards) TrickWinners[trick] = kind == PileOpponent ? SideOpponent : SidePlayer;
  }
  BlitCard(DiscardArea, pile.X, pile.Y, game_.CardDrawWidth, game_.CardHeight,
           framework::BackCellColumn(game_) * game_.CardWidth, framework::SpecialRow * game_.CardHeight, 0);
  if (record) DiscardArea->Refresh();
  HideFloatCard();
}

void PinochleTable::GatherPlayOffTricks() {
  ClearDiscardArea(true);
  DrawStock(StockModeReset);
  DeckBox->show();
}
void PinochleTable::PickUpPlayerCard(int /*card*/, int /*x*/) {}
void PinochleTable::PickUpOpponentCard(int /*card*/, int /*slot*/) {}
void PinochleTable::GlideCardToTrick(int /*side*/) {}
void PinochleTable::GlideCardsToMeld(int /*side*/) {}
void PinochleTable::GlideStockCardToHand(int /*side*/, int /*slot*/) {}
void PinochleTable::HideFloatCard() {
  picFloatCard->hide();
  FloatCardShown = false;
}
void PinochleTable::ReplaceFloatCardOverHand() {}

}  // namespace pinochle_ui
