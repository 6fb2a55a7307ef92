// The gestures on the table: the press, drag-step and release bodies of the stock and the hand
// strip, the Start and Stop buttons, and where a point of a drag falls. What a gesture finally
// does to the game goes through the engine's player entries (pinochle/engine/player_moves.h),
// exactly as the hint and the AutoPlayer do; see main_window.h.
#include <cstdlib>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/round.h"
#include "platform/forms/pointer.h"
#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

using namespace platform::forms;

using framework::ClientPoint;
using framework::Far;
using framework::StepGuard;

// ---- where a point of the table lies ----

bool Main::OverDrawnHand(QPoint p) const {
  return framework::OverDrawnHand(PlayerArea, game().PlayerHandLeft, game().PlayerHandWidth, p);
}

QPoint Main::HandTestPosition(int x, int y) const {
  return framework::HandTestPosition(PlayerArea, picFloatCard, FloatCardShown, game().CardHeight, x, y);
}

pinochle::DropTarget Main::DropTargetAt(int stripX, int stripY) const {
  const pinochle::Game& g = game();
  const QPoint p = ClientPoint(PlayerArea, stripX, stripY);
  if (DiscardArea->isVisible() && DiscardArea->geometry().contains(p)) return pinochle::DropTarget::TrickArea;
  if (PlayerArea->isVisible() && PlayerArea->geometry().contains(p))
    return stripX > g.PlayerHandLeft + g.PlayerHandWidth ? pinochle::DropTarget::RightOfHand
                                                          : pinochle::DropTarget::Strip;
  return pinochle::DropTarget::Elsewhere;
}

void Main::MoveFloatBy(int dx, int dy) {
  if (!FloatCardShown || (dx == 0 && dy == 0)) return;
  // The corners are sampled and painted at the new place; the move lets events run (a move or
  // the release arriving meanwhile waits in the pending-event slot).
  MoveFloatCard(picFloatCard->x() + dx, picFloatCard->y() + dy);
}

// ---- the pending-event slot's bodies ----

void Main::RunDragStep(int area, int button, int shift, int x, int y) {
  if (static_cast<DragArea>(area) == DragArea::Stock) StockDragMove(button, shift, x, y);
  else HandDragMove(button, shift, x, y);
}

void Main::RunReleaseBody(int area, int button, int shift, int x, int y) {
  if (static_cast<DragArea>(area) == DragArea::Stock) {
    StockMouseUp(button, shift, x, y);
  } else {
    HandMouseUp(button, shift, x, y);
  }
}

// ---- the stock ----

void Main::StockMouseDown(int button, int, int x, int y) {
  BodyScope scope(*this);
  pinochle::Game& g = game();
  if (g.WaitingForStart) return;
  StockDragVisitedTarget = false;
  StockCardLifted = false;
  g.DropSlot = 0;
  g.GestureX = x;
  DragPointX = x;
  DragPointY = y;
  // The engine lifts the top card (its own refusals are action messages). The lift lets
  // events run: the flag is held through it, and a release meanwhile is recorded for this
  // press (DeckBoxMouseUp).
  const bool refusedBefore = PressRefused;
  PressRefused = true;
  const bool lifted = pinochle::StockMouseDown(g, button);
  g.CommandBusy = true;
  PressRefused = refusedBefore;
  StockCardLifted = lifted && g.TurnPhase == pinochle::PhaseTakeCard;
}

void Main::PickUpStockCard(bool faceUp, bool single) {
  // The engine gives the flag up before it lifts the card (for the stock's press, and for the
  // hint's "Do It" that takes the card); the body or command that asked still runs, and the
  // draw and the opponent's turn that follow let events run: no other body may start then.
  if (BodyDepth() > 0) game().CommandBusy = true;
  PinochleTable::PickUpStockCard(faceUp, single);
}

void Main::StockDragMove(int button, int, int x, int y) {
  pinochle::Game& g = game();
  if (g.WaitingForStart || RefusalTextShown()) return;
  if (!(button & MouseLeft) || DragInProgress) return;
  BodyScope scope(*this);
  StepGuard guard(DragInProgress);
  // The floating card follows the pointer.
  if ((x != DragPointX || y != DragPointY) && !PrefNoCardDrag && StockCardLifted) {
    MoveFloatBy(x - DragPointX, y - DragPointY);
    DragPointX = x;
    DragPointY = y;
  }
  // The hand strip is the only drop target.
  if (g.TurnPhase != pinochle::PhaseTakeCard) return;
  const QPoint p = ClientPoint(DeckBox, x, y);
  if (OverDrawnHand(p)) {
    SetMousePointer(pinochle::PointerDrop);
    StockDragVisitedTarget = true;
  } else if (DeckBox->rect().contains(x, y) && x > 0 && y > 0 && !StockDragVisitedTarget) {
    SetMousePointer(pinochle::PointerDefault);
  } else {
    SetMousePointer(pinochle::PointerNoDrop);
    StockDragVisitedTarget = true;
  }
}

void Main::StockMouseUp(int button, int, int x, int y) {
  BodyScope scope(*this);
  pinochle::Game& g = game();
  if (RefusalTextShown()) return;
  SetMousePointer(pinochle::PointerDefault);
  if (!StockCardLifted) return;
  const QPoint p = ClientPoint(DeckBox, x, y);
  if (g.TurnPhase == pinochle::PhaseTakeCard && button == MouseLeft && OverDrawnHand(p)) {
    // Dropped on the hand: the card goes in where it was let go.
    const QPoint at = FloatCardShown ? picFloatCard->pos() - PlayerArea->pos() : p - PlayerArea->pos();
    pinochle::HandIndexAt(g, pinochle::Mode4, pinochle::ButtonLeft, at.x(), at.y());
    pinochle::HandleStockClick(g, button, at.x(), 0);
  } else {
    // Any other release: a click on the stock takes the card to the end of the hand.
    g.DropSlot = 0;
    pinochle::HandleStockClick(g, button, x, y);
  }
  // A refused take puts the lifted card back.
  StockCardLifted = false;
  if (FloatCardShown) {
    HideFloatCard();
    if (!g.NoRoundRunning) DrawStockNormal();
  }
}

// ---- the hand strip ----

void Main::HandMouseDown(int button, int, int x, int y) {
  BodyScope scope(*this);
  pinochle::Game& g = game();
  const bool busy = g.CommandBusy;
  g.CommandBusy = true;
  g.DropTargetValid = false;
  handDragged_ = false;
  if (x >= 0 && y >= 0 && x <= PlayerArea->width() && y <= PlayerArea->height()) {
    pinochle::HandMouseDown(g, button, x, y);
    PressPointX = x;
    PressPointY = y;
    DragPointX = x;
    DragPointY = y;
  }
  g.CommandBusy = busy;
}

void Main::HandDragMove(int button, int, int x, int y) {
  pinochle::Game& g = game();
  if (!(button & MouseLeft) || DragInProgress || g.WaitingForStart) return;
  const int slot = pinochle::GetDraggedCardSlot(g);
  if (slot == 0) return;
  BodyScope scope(*this);
  StepGuard guard(DragInProgress);
  if (!handDragged_) {
    // A drag begins once the pointer wanders from the press.
    if (!Far(x, y, PressPointX, PressPointY, DragThreshold)) return;
    handDragged_ = true;
    if (!PrefNoCardDrag) {
      const int left = pinochle::HandSlotClickX(g, slot) - 1;
      PickUpPlayerCard(g.PlayerHand[slot], left);
    }
  }
  if (!PrefNoCardDrag) MoveFloatBy(x - DragPointX, y - DragPointY);
  DragPointX = x;
  DragPointY = y;
  const QPoint t = HandTestPosition(x, y);
  pinochle::HandDragMove(g, DropTargetAt(x, y), t.x(), t.y());
}

void Main::HandMouseUp(int button, int, int x, int y) {
  BodyScope scope(*this);
  pinochle::Game& g = game();
  const bool dragged = handDragged_;
  handDragged_ = false;
  if (dragged) {
    const QPoint t = HandTestPosition(x, y);
    pinochle::HandMouseUp(g, button, true, DropTargetAt(x, y), t.x(), t.y());
  } else {
    pinochle::HandMouseUp(g, button, false, pinochle::DropTarget::Strip, x, y);
  }
  // Whatever the release did, no card stays in the air.
  if (FloatCardShown) {
    HideFloatCard();
    if (!g.NoRoundRunning) DrawPlayerHand(pinochle::Mode1);
  }
}

// ---- the status bar's Start and Stop ----

void Main::EnterWaitForStart(bool movePointer) {
  pinochle::Game& g = game();
  pinochle::EnableGameMenus(g, false);
  g.StockNext = -1;
  SetMousePointer(pinochle::PointerDefault);
  g.StatusMessage.clear();
  pinochle::ShowStatus(g, pinochle::StatusPressStart);
  g.WaitingForStart = true;
  DrawStatusField(998);
  if (movePointer && !g.WindowRecord.StartPromptSpoken) {
    MoveCursorToStartButton();
    Say("Press button to start");
    g.WindowRecord.StartPromptSpoken = true;
  }
}

void Main::StartFromPressButton() {
  pinochle::Game& g = game();
  g.WaitingForStart = false;
  pinochle::EnableGameMenus(g, true);
  if (g.PrefStatusScores) ShowPlayerBanner();
  RedrawStatusBar();
  pinochle::StartNewRound(g);
}

// The bar's own bodies (status_bar.cpp); the Start and Stop buttons and the commands are here.
void Main::RunStatusBarUp(int button, int shift, int x, int y) {
  BodyScope scope(*this);
  StatusBarMouseUp(button, shift, x, y);
}

void Main::StatusStartReleased() { StartFromPressButton(); }

void Main::StatusStopReleased() { StopAutoPlayer(); }

}  // namespace pinochle_ui
