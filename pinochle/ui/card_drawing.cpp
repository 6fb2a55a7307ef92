// The pinochle table's drawing: the hands cut to their visible widths, the stock with the
// turned-up trump under it, and the trick area with the trick in progress, the won piles and
// the review row. See pinochle_table.h.
#include <algorithm>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/window_layout.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/runtime/conventions.h"

namespace pinochle_ui {

using namespace pinochle;
using platform::CInt;

namespace {
constexpr int PlainRop = 0;

int Round(double x) { return static_cast<int>(CInt(x)); }

// The raster operation BlitCard takes for an engine's value: the inverted copy, the tint, or
// a plain copy for everything else (SRCCOPY and the engine's plain marks).
int BlitRop(int rop) {
  if (rop == RopNotSrcCopy || rop == framework::RopInvertedCopy) return framework::RopInvertedCopy;
  if (rop == framework::RopTint) return framework::RopTint;
  return PlainRop;
}

bool InSelection(const Game& game, int card) {
  for (int i = 1; i <= game.SelectionCount; ++i)
    if (game.SelectionList[i] == card) return true;
  return false;
}

// The first slot of the meld groups kept in a hand, or 0 when it has none.
int FirstGroupSlot(int start) { return start > 0 ? start : 0; }
}  // namespace

// ---- card cells ----

namespace {
// A pixel position in the card picture sheet, not a column and row: BackCell multiplies by the
// card size before storing it.
struct Cell {
  int X = 0, Y = 0;
};
Cell FaceCell(const Game& game, int card) {
  Cell c;
  GetCardImageCell(game, card, c.X, c.Y);
  return c;
}
Cell BackCell(const Game& game) {
  return {framework::BackCellColumn(game) * game.CardWidth, framework::SpecialRow * game.CardHeight};
}
}  // namespace

// ---- hands ----

void PinochleTable::LayoutPlayerHand(int mode, bool /*centre*/) {
  if (mode == Mode1) ClearPlayerArea();
}

void PinochleTable::LayoutOpponentHand(int mode) {
  if (mode == Mode1) ClearOpponentArea();
}

namespace {
// Says whether the slot shows a card in the hand. The dragged card is left out while the floating
// card stands for it; selected cards are left out except in Mode1, where they stay in the hand and
// DrawPlayerCard can invert them.
bool PlayerSlotDrawable(const Game& game, int slot, int mode, bool floatShown) {
  const int card = game.PlayerHand[slot];
  if (card == EmptySlot) return false;
  if (floatShown && slot == game.DraggedSlot) return false;
  return mode == Mode1 || !InSelection(game, card);
}
}  // namespace

// Walks the slots from left to right and gives each drawable card a width that also covers the
// gaps after it. A slot neither drawn nor covered gets one step of background, so no earlier
// picture stays there.
void PinochleTable::DrawPlayerHand(int mode) {
  if (game_.WaitingForStart) return;
  const int width = PlayerArea->width();
  bool allSelected = game_.PlayerCardCount > 0;
  for (int s = 1; s <= game_.PlayerSlotCount && allSelected; ++s)
    if (game_.PlayerHand[s] != EmptySlot && !game_.PlayerCardSelected[s]) allSelected = false;
  // With no card left to show, the hand's place becomes one card wide and centred: an area of 600
  // and a card of 70 give a left edge of 265.
  if (game_.PlayerCardCount <= 0 || (mode == Mode4 && allSelected)) {
    ClearPlayerArea();
    game_.PlayerHandLeft = Round((width - game_.CardDrawWidth) / 2.0);
    game_.PlayerHandWidth = game_.CardDrawWidth;
    PlayerArea->Refresh();
    return;
  }
  if (mode == Mode1) ClearPlayerArea();
  PlayerArea->show();
  const int step = game_.PlayerCardStep;
  for (int slot = 1; slot <= game_.PlayerSlotCount; ++slot) {
    if (!PlayerSlotDrawable(game_, slot, mode, FloatCardShown)) {
      FillBackground(PlayerArea, game_.PlayerHandLeft + (slot - 1) * step, 0, step, PlayerArea->height());
      continue;
    }
    int covered = 0;
    // Folds the undrawable slots after this card into its width, up to HandGapSlots of them. With
    // a step of 15, a gap limit of 4 and two empty slots after slot 3, covered is 2, the width 45,
    // and the next slot visited is 6 once the loop adds its own one.
    while (covered < game_.HandGapSlots && slot + covered + 1 <= game_.PlayerSlotCount &&
           !PlayerSlotDrawable(game_, slot + covered + 1, mode, FloatCardShown))
      ++covered;
    DrawPlayerCard(slot, step * (1 + covered), DealInProgress ? CardKindBack : RopSrcCopy);
    slot += covered;
  }
  PlayerArea->setEnabled(true);
  PlayerArea->Refresh();
}

// Paints one card over width pixels. The kind is either a CardKind mark (back or bare background)
// or a raster operation, which BlitRop translates.
void PinochleTable::DrawPlayerCard(int slot, int width, int kind) {
  const int card = game_.PlayerHand[slot];
  const bool dragged = FloatCardShown && slot == game_.DraggedSlot;
  // An empty slot has nothing to draw, yet background requests go on: RedrawPlayerHandPart uses
  // them to wipe empty slots.
  if ((card == EmptySlot || dragged) && kind != CardKindBackground) return;
  const int step = game_.PlayerCardStep, cdw = game_.CardDrawWidth, ch = game_.CardHeight;
  const int x = game_.PlayerHandLeft + (slot - 1) * step;
  const bool shown = card != EmptySlot && kind != CardKindBack;
  const int y = PrefStaggerHand && shown ? game_.StaggerOffsets[GetCardSuit(card) - 1] : 0;
  // The last card shown runs to the end of the hand.
  int last = 0;
  for (int s = game_.PlayerSlotCount; s >= 1 && last == 0; --s)
    if (game_.PlayerHand[s] != EmptySlot && !(FloatCardShown && s == game_.DraggedSlot)) last = s;
  // The caller's width is replaced here, as no later card overlaps this one. With a hand of 250, a
  // step of 15 and slot 11, the last card gets 250 - 150 = 100 pixels.
  if (slot == last) width = game_.PlayerHandWidth - (slot - 1) * step;
  if (kind == CardKindBackground) {
    FillBackground(PlayerArea, x, 0, width, PlayerArea->height());
    return;
  }
  // Staggered or true-cornered cards are drawn at full width and later cards are painted over
  // them, so the drawing order from left to right matters; otherwise just the visible strip is
  // copied.
  const bool whole = PrefStaggerHand || game_.PrefTrueCorners;
  const int drawn = whole ? cdw : std::min(width, cdw);
  // The strip beside a narrow card: the background of what it no longer covers.
  if (!whole && width > cdw) FillBackground(PlayerArea, x + cdw, 0, width - cdw, PlayerArea->height());
  if (y > 0) FillBackground(PlayerArea, x, 0, drawn, y);
  int rop = PlainRop;
  Cell cell = kind == CardKindBack ? BackCell(game_) : FaceCell(game_, card);
  if (game_.PlayerCardSelected[slot]) {
    rop = framework::RopInvertedCopy;
  } else if (kind != CardKindBack) {
    const int groups = FirstGroupSlot(game_.HandGroupStarts[1]);
    rop = PrefColorMelds && groups > 0 && slot >= groups ? framework::RopTint : BlitRop(kind);
  }
  BlitCard(PlayerArea, x, y, drawn, ch, cell.X, cell.Y, rop);
  // A whole card narrower than the steps it covers has the background right of it.
  const int covers = game_.HandGapSlots * step;
  if (whole && cdw < covers - 1 && slot != last) FillBackground(PlayerArea, x + cdw, 0, covers - cdw, PlayerArea->height());
  if (slot == last && slot < game_.PlayerSlotCount)
    FillBackground(PlayerArea, x + std::max(width, cdw), 0, cdw, PlayerArea->height());
}

// The area is wiped first, even while waiting for Start, so the hand leaves the screen then. Gaps
// are folded into the card before them as in the player's hand.
void PinochleTable::DrawOpponentHand(int mode) {
  ClearOpponentArea();
  if (game_.WaitingForStart) return;
  OpponentArea->show();
  const int step = game_.OpponentCardStep;
  const bool faceUp = game_.PrefShowOpponent && !DealInProgress;
  // The cards the opponent is moving travel in the floating card.
  const auto drawable = [&](int s) {
    const int card = game_.OpponentHand[s];
    return card != EmptySlot && (mode == Mode1 || !InSelection(game_, card));
  };
  for (int slot = 1; slot <= game_.OpponentSlotCount; ++slot) {
    if (!drawable(slot)) {
      if (faceUp) FillBackground(OpponentArea, game_.OpponentHandLeft + (slot - 1) * step, 0, step, OpponentArea->height());
      continue;
    }
    int covered = 0;
    while (covered < game_.OpponentGapSlots && slot + covered + 1 <= game_.OpponentSlotCount &&
           !drawable(slot + covered + 1))
      ++covered;
    DrawOpponentCard(slot, step * (1 + covered), faceUp ? RopSrcCopy : CardKindBack);
    slot += covered;
  }
  OpponentArea->setEnabled(true);
  OpponentArea->Refresh();
}

// Works as DrawPlayerCard does, without stagger, selection or a dragged slot. Cards from the first
// meld group on show their faces even when kind asks for backs, since melded cards lie open.
void PinochleTable::DrawOpponentCard(int slot, int width, int kind) {
  const int card = game_.OpponentHand[slot];
  if (card == EmptySlot && kind != CardKindBackground) return;
  const int step = game_.OpponentCardStep, cdw = game_.CardDrawWidth;
  const int x = game_.OpponentHandLeft + (slot - 1) * step;
  int last = 0;
  for (int s = game_.OpponentSlotCount; s >= 1 && last == 0; --s)
    if (game_.OpponentHand[s] != EmptySlot) last = s;
  if (slot == last) width = game_.OpponentHandWidth - (slot - 1) * step;
  if (kind == CardKindBackground) {
    FillBackground(OpponentArea, x, 0, width, OpponentArea->height());
    return;
  }
  const int groups = FirstGroupSlot(game_.OpponentGroupStarts[1]);
  const bool melded = groups > 0 && slot >= groups;
  const bool whole = game_.PrefTrueCorners;
  const int drawn = whole ? cdw : std::min(width, cdw);
  if (!whole && width > cdw) FillBackground(OpponentArea, x + cdw, 0, width - cdw, OpponentArea->height());
  const bool back = kind == CardKindBack && !melded;
  const Cell cell = back ? BackCell(game_) : FaceCell(game_, card);
  const int rop = !back && melded && PrefColorMelds ? framework::RopTint : PlainRop;
  BlitCard(OpponentArea, x, 0, drawn, game_.CardHeight, cell.X, cell.Y, rop);
}

void PinochleTable::RedrawPlayerHandPart(int slot) {
  // The short way needs narrow strips: a whole card drawn alone would lie over its right-hand
  // neighbours, so those settings redraw the full hand, as do an empty hand and a slot out of
  // range.
  if (game_.PlayerCardCount <= 0 || PrefStaggerHand || game_.PrefTrueCorners || slot < 1 ||
      slot > game_.PlayerSlotCount) {
    DrawPlayerHand(Mode1);
    return;
  }
  // Only the stretch around the slot: from the card at or left of it (an empty slot takes the
  // card before its run of gaps, unless the run is longer than a card covers or reaches the
  // hand's start) to the end of the gaps after it, drawn as one card that covers them.
  const auto empty = [this](int s) { return game_.PlayerHand[s] == EmptySlot; };
  int from = slot;
  if (empty(slot)) {
    int s = slot;
    while (s >= 1 && empty(s)) --s;
    if (s >= 1 && slot - s <= game_.HandGapSlots) from = s;
  }
  int to = slot;
  while (to < game_.PlayerSlotCount && empty(to + 1)) ++to;
  // Example: cards in 5 and 8, slots 6 and 7 empty, a gap limit of 3. For slot 7 the search stops
  // at 5, so from is 5 and to is 7, and card 5 is redrawn three steps wide to cover the gap.
  const int width = (to - from + 1) * game_.PlayerCardStep;
  DrawPlayerCard(from, width, empty(from) ? CardKindBackground : RopSrcCopy);
  PlayerArea->Refresh();
}

// The engine has taken the empty slots off the hand's width already.
void PinochleTable::TrimHandWidthForEmptySlots() {}

// The selected argument is ignored: DrawPlayerCard reads PlayerCardSelected, so that entry must be
// set before this call.
void PinochleTable::DrawPlayerCardRaised(int slot, bool /*selected*/) { RedrawPlayerHandPart(slot); }

void PinochleTable::RemoveEmptyHandGroups() { pinochle::RemoveEmptyHandGroups(game_); }

void PinochleTable::ToggleColorMelds() {
  PrefColorMelds = !PrefColorMelds;
  if (FirstGroupSlot(game_.HandGroupStarts[1]) > 0) DrawPlayerHand(Mode1);
  if (FirstGroupSlot(game_.OpponentGroupStarts[1]) > 0) DrawOpponentHand(Mode1);
}

// ---- stock and trump ----

void PinochleTable::DrawStock(int mode) {
  // The engine's plan decides which steps run; their order is fixed here. The box gets its home
  // geometry before it is cleared, the trump is painted before the back that lies over it, and a
  // used-up stock is wiped last.
  const StockDrawPlan plan = PlanDrawStock(game_, mode, StockDrawing, !Table->isVisible());
  if (plan.ResetToHome) {
    game_.DeckBox = StockBoxHome(game_);
    DeckBox->SetAreaGeometry(game_.DeckBox.Left, game_.DeckBox.Top, game_.DeckBox.Width, game_.DeckBox.Height);
    ClearDeckBox();
  }
  if (plan.ShowTableFirst) {
    Table->show();
    DrawBevel(Table, false, false);
    picScoresheet->show();
  }
  if (plan.ClearFirst) ClearDeckBox();
  if (plan.DrawTrump) {
    const Cell trump = FaceCell(game_, game_.Deck[game_.DeckCount]);
    BlitCard(DeckBox, plan.TrumpPlace.X, plan.TrumpPlace.Y, game_.CardDrawWidth, game_.CardHeight, trump.X, trump.Y,
             PlainRop);
  }
  if (plan.DrawBack) {
    const Cell back = BackCell(game_);
    BlitCard(DeckBox, plan.BackPlace.X, plan.BackPlace.Y, game_.CardDrawWidth, game_.CardHeight, back.X, back.Y,
             BlitRop(plan.BackRop));
  }
  if (plan.ClearUsedUp) ClearDeckBox();
  DeckBox->show();
  DeckBox->Refresh();
}

void PinochleTable::DrawStockNormal() { DrawStock(game_.NoRoundRunning ? RopSrcCopy : StockModeWithTrump); }

void PinochleTable::DrawTrumpCard() {
  if (!game_.WaitingForStart) DrawTrumpCardImage(game_.Deck[game_.DeckCount]);
}

// The placement depends on whether the box is exactly one card high, as it is when TrumpTurnUp
// moves the trump. Nothing is refreshed here; that is left to the caller.
void PinochleTable::DrawTrumpCardImage(int card) {
  if (!TrumpDrawn(game_)) return;
  const CardPlace place = TrumpCardPlace(game_, DeckBox->height() == game_.CardHeight);
  const Cell cell = FaceCell(game_, card);
  BlitCard(DeckBox, place.X, place.Y, game_.CardDrawWidth, game_.CardHeight, cell.X, cell.Y, PlainRop);
}

// Draws n backs, held to 1 to 4, each a step further right and over the one before. The floating
// card must already be n - 1 steps plus a card wide, as DealPacket makes it.
void PinochleTable::DrawStockPile(int n) {
  const Cell back = BackCell(game_);
  for (int i = 0; i < std::clamp(n, 1, 4); ++i)
    BlitCard(picFloatCard, i * game_.PlayerCardStep, 0, game_.CardDrawWidth, game_.CardHeight, back.X, back.Y,
             PlainRop);
}

void PinochleTable::DrawStockTopFaceUp(int rop) {
  if (game_.StockNext < 1 || game_.StockNext > game_.DeckCount) return;
  const Cell cell = FaceCell(game_, game_.Deck[game_.StockNext]);
  BlitCard(DeckBox, RaisedStockCardX(), RaisedStockCardY(game_), game_.CardDrawWidth, game_.CardHeight, cell.X,
           cell.Y, BlitRop(rop));
  DeckBox->Refresh();
}

// ---- the trick area ----

void PinochleTable::DrawTrickCard(int which, int card) {
  DiscardArea->show();
  const CardPlace place = TrickCardPlace(game_, which);
  const Cell cell = FaceCell(game_, card);
  BlitCard(DiscardArea, place.X, place.Y, game_.CardDrawWidth, game_.CardHeight, cell.X, cell.Y,
           TrickCardMarked[std::clamp(which, 1, 2)] ? framework::RopInvertedCopy : PlainRop);
}

void PinochleTable::DrawLastTrickCard(int which) {
  if (game_.TrickCardCount < 1) return;
  DrawTrickCard(which, game_.TrickCards[game_.TrickCardCount]);
  DiscardArea->Refresh();
}

// Mode 1 widens the area and lays out the review row; the other modes repaint the won piles as the
// mode places them, then a lead still on the table.
void PinochleTable::RedrawTrickArea(int mode) {
  const int tricks = game_.PlayerTricksWon + game_.OpponentTricksWon;
  if (tricks > 0 && mode == 1) {
    game_.DiscardArea.Width = game_.Table.Width - 4;
    DiscardArea->SetAreaGeometry(game_.DiscardArea.Left, game_.DiscardArea.Top, game_.DiscardArea.Width,
                                 game_.DiscardArea.Height);
    ClearDiscardArea(false);
    DiscardStep = ReviewRowStep(game_.DiscardArea.Width, game_.TrickState, tricks);
    std::vector<int> winners;
    for (int t = 1; t <= std::min(tricks, MaxTrickCards); ++t) winners.push_back(TrickWinners[t]);
    for (const ReviewCard& c : ReviewRowCards(game_, game_.DiscardArea.Width, winners)) {
      const Cell cell = FaceCell(game_, c.Card);
      BlitCard(DiscardArea, c.X, c.Y, game_.CardDrawWidth, game_.CardHeight, cell.X, cell.Y, PlainRop);
    }
  } else if (tricks > 0) {
    ClearDiscardArea(false);
    // Passing false for record makes AnimateTrickToWinner just paint a back at the pile's place,
    // without a glide or a new entry in TrickWinners.
    for (int t = 1; t <= std::min(tricks, MaxTrickCards); ++t)
      AnimateTrickToWinner(PileKindForRepaint(TrickWinners[t], mode), t - 1, false);
  }
  DiscardArea->show();
  // Two cards make a trick, so an odd count means a lead: with 7 cards played, three tricks are
  // complete and card 7 waits.
  if (mode != 1 && game_.TrickCardCount % 2 == 1) {
    // A lead waiting for its answer keeps its own side's place, whoever is to answer it: its
    // mark digit tells who led it.
    const int led = game_.TrickCards[game_.TrickCardCount];
    DrawTrickCard(led % 10 == MarkPlayerPlayed ? TrickPlayerPlace : TrickOpponentPlace, led);
  }
  DiscardArea->Refresh();
}

void PinochleTable::HighlightTrickCard(int which) {
  // The winning card flashes inverted while the engine pauses after this.
  const int place = std::clamp(which, 1, 2);
  // The ones digit of a card tells who played it. If the last card carries this side's mark it is
  // the one wanted, otherwise the one before it: with 8 cards, the last of them the opponent's,
  // the player's card is number 7. Both cards of the trick must be down.
  const int card = game_.TrickCards[game_.TrickCardCount - (game_.TrickCards[game_.TrickCardCount] % 10 ==
                                                                     (place == TrickPlayerPlace ? MarkPlayerPlayed
                                                                                                : MarkOpponentPlayed)
                                                                 ? 0
                                                                 : 1)];
  TrickCardMarked[place] = true;
  DrawTrickCard(place, card);
  DiscardArea->Refresh();
  // The mark lasts for one drawing: the inverted picture stays on the screen until the next
  // repaint, which then draws the card plain.
  TrickCardMarked[place] = false;
}

// Mode 1 of RedrawTrickArea changes the area's width in the game and on the screen, so the old
// width is kept and put back in both before the piles are repainted. TrickReviewOpen is true just
// around ShowEndRound.
void PinochleTable::ReviewTricks() {
  const int width = game_.DiscardArea.Width;
  RedrawTrickArea(1);
  TrickReviewOpen = true;
  ShowEndRound(EndRoundWindowTexts(game_, true));
  TrickReviewOpen = false;
  game_.DiscardArea.Width = width;
  DiscardArea->SetAreaGeometry(game_.DiscardArea.Left, game_.DiscardArea.Top, width, game_.DiscardArea.Height);
  RedrawTrickArea(4);
}

}  // namespace pinochle_ui
