// The gestures on the table: the press, drag-step and release bodies of the stock, the pile
// and the hand strip, the look-up on the melds, the status bar's bodies, and the one-entry
// pending-event slot that collects the moves and the release arriving while a drag step lets
// events run. What a gesture finally does to the game goes through the engine's player-action
// entries (gin/actions.h); see main_window.h.
#include <cstdlib>

#include "framework/ui/status_release.h"
#include "gin/actions.h"
#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/meld_columns.h"
#include "gin/opponent_turn.h"
#include "gin/player_moves.h"
#include "gin/round.h"
#include "gin/table_moves.h"
#include "platform/forms/pointer.h"
#include "table/main_window.h"

namespace table {

using namespace platform::forms;

using framework::ClientPoint;
using framework::Far;
using framework::StepGuard;

// ---- where a point of the table lies ----

bool Main::OverDrawnHand(QPoint p) const {
  const gin::Game& g = const_cast<Main*>(this)->game();
  return framework::OverDrawnHand(PlayerArea, g.PlayerHandLeft, g.PlayerHandWidth, p);
}

// A hidden widget keeps its geometry, so visibility is tested too; otherwise drops would land on a
// pile that is not shown.
bool Main::OverPile(QPoint p) const { return DiscardArea->isVisible() && DiscardArea->geometry().contains(p); }

bool Main::OverMelds(QPoint p) const {
  return MeldArea->isVisible() && MeldArea->width() > 0 && MeldArea->geometry().contains(p);
}

bool Main::OverMat(QPoint p) const { return Table->isVisible() && Table->geometry().contains(p); }

// Drag steps and the release both take the hand position from here, so the slot shown by the
// pointer and the slot used at the drop are worked out the same way.
QPoint Main::HandTestPosition(int x, int y) const {
  const gin::Game& g = const_cast<Main*>(this)->game();
  return framework::HandTestPosition(PlayerArea, picFloatCard, g.FloatCardVisible, g.CardHeight, x, y);
}

// The hand is drawn again before the floating card is hidden, so the card does not vanish from
// view in between.
void Main::PutCardBack() {
  ReplaceFloatCardOverHand();
  DrawPlayerHand();
  HideFloatCard();
}

// Can be called without a lift: then it neither glides nor redraws the pile and just hides the
// floating card. The glide ends where the picked card lay: index 5 with a step of 12 is 48 to the
// right of the pile's left edge.
void Main::PutPileCardBack() {
  gin::Game& g = game();
  if (pileLifted_ && g.FloatCardVisible && g.PickedDiscardIndex >= 1)
    GlideFloatCard(g.DiscardArea.Left + (g.PickedDiscardIndex - 1) * g.DiscardStep, g.DiscardArea.Top);
  if (pileLifted_) DrawDiscardTop();
  HideFloatCard();
  pileLifted_ = false;
}

// The glide needs a visible floating card, but the stock is redrawn in either case.
void Main::PutStockCardBack() {
  if (game().FloatCardVisible) GlideFloatCard(DeckBox->x(), DeckBox->y());
  HideFloatCard();
  DrawStockNormal();
}

// ---- the pending-event slot ----

void Main::RunDragStep(int area, int button, int shift, int x, int y) {
  switch (static_cast<DragArea>(area)) {
    case DragArea::Stock: StockDragMove(button, shift, x, y); break;
    case DragArea::Pile: DiscardDragMove(button, shift, x, y); break;
    case DragArea::Hand: HandDragMove(button, shift, x, y); break;
  }
}

void Main::RunReleaseBody(int area, int button, int shift, int x, int y) {
  switch (static_cast<DragArea>(area)) {
    case DragArea::Stock: StockMouseUp(button, shift, x, y); break;
    case DragArea::Pile: DiscardMouseUp(button, shift, x, y); break;
    case DragArea::Hand: HandMouseUp(button, shift, x, y); break;
  }
}

// ---- the stock ----

void Main::StockMouseDown(int button, int, int x, int y) {
  BodyScope scope(*this);
  gin::Game& g = game();
  if (g.WaitingForStart) return;
  StockDragVisitedTarget = false;
  g.DropSlot = 0;
  g.GestureX = x;
  // The stock gives a card only in the take phase; at any other time the press ends with a message
  // and nothing is lifted.
  if (g.TurnPhase != gin::PhaseTakeCard) {
    ShowActionMessage(gin::MsgDiscardToEnd);
    return;
  }
  if (gin::UpcardGoesToOpponent(g)) {
    // Declining the upcard hands it to the opponent, who takes the lead; the release of this
    // press is swallowed.
    PressRefused = true;
    StockReleaseDuringPress = false;
    gin::HandUpcardToOpponent(g);
    return;
  }
  // StockNext past DeckCount means the stock is empty, so there is nothing to lift.
  if (g.StockNext > g.DeckCount) return;
  (void)button;
  // The lift lets events run; a press meanwhile is refused like any busy press (the body still
  // runs), and a release is recorded for this press.
  PickUpStockCard(true);
  // The drag starts from the press point, and each step moves the card by the distance from this
  // point.
  DragPointX = x;
  DragPointY = y;
}

// Moving the card can let events run, so another move may arrive inside this one. DragMoveGuard is
// held for the length of the step and makes the inner one return at once.
void Main::StockDragMove(int button, int, int x, int y) {
  gin::Game& g = game();
  if (g.WaitingForStart || !(button & MouseLeft) || DragMoveGuard) return;
  BodyScope scope(*this);
  StepGuard guard(DragMoveGuard);
  // The card moves by the change since the last step, which keeps the grip point: with the pointer
  // going from 10 to 14, a card at 200 moves to 204.
  if ((x != DragPointX || y != DragPointY) && !g.PrefNoCardDrag && g.StockCardLifted) {
    MoveFloatCard(picFloatCard->x() + x - DragPointX, picFloatCard->y() + y - DragPointY);
    DragPointX = x;
    DragPointY = y;
  }
  if (g.TurnPhase != gin::PhaseTakeCard) return;
  const QPoint p = ClientPoint(DeckBox, x, y);
  if (OverDrawnHand(p) || OverPile(p) || OverMelds(p)) {
    SetMousePointer(PointerDrop);
    StockDragVisitedTarget = true;
  } else if (DeckBox->geometry().contains(p)) {
    // Before the card has been over a target the pointer on the stock stays plain, as for a click.
    // Once it has, being back over the stock shows that no drop is made there.
    SetMousePointer(StockDragVisitedTarget ? PointerNoDrop : PointerDefault);
  } else {
    SetMousePointer(PointerNoDrop);
  }
}

void Main::StockMouseUp(int button, int, int x, int y) {
  BodyScope scope(*this);
  gin::Game& g = game();
  if (g.WaitingForStart) {
    // While play waits, a click on the stock is the Start command.
    gin::StartFromPressButton(g);
    return;
  }
  SetMousePointer(PointerDefault);
  // A press that was refused, or that met an empty stock, lifted nothing, so its release has
  // nothing to finish.
  if (!g.StockCardLifted) return;
  const QPoint p = ClientPoint(DeckBox, x, y);
  bool handled = false, taken = false;
  if (g.TurnPhase == gin::PhaseTakeCard && button == MouseLeft) {
    if (OverDrawnHand(p)) {
      // The place in the hand is judged by the floating card's corner when it is shown, else by
      // the pointer, both counted from the hand strip's corner.
      const QPoint at = g.FloatCardVisible ? picFloatCard->pos() - PlayerArea->pos() : p - PlayerArea->pos();
      // HandIndexAt sets DropSlot, so it must run before HandleStockClick takes the card.
      gin::HandIndexAt(g, gin::Mode803, button, at.x(), at.y());
      taken = gin::HandleStockClick(g, button, x, y);
      handled = true;
    } else if (OverPile(p)) {
      // The stock card goes straight onto the pile as the player's discard.
      gin::TurnUpStockToDiscard(g, gin::TurnUpPlayerDiscard);
      handled = taken = true;
    }
  }
  // A plain click on the stock comes this way, as do drops elsewhere and other buttons. DropSlot
  // is cleared so that no slot from an earlier test is used.
  if (!handled) {
    g.DropSlot = 0;
    taken = gin::HandleStockClick(g, button, x, y);
  }
  // Whichever way was taken, a card that the game did not accept glides back to the stock.
  if (!taken) PutStockCardBack();
  g.StockCardLifted = false;
}

// ---- the discard pile ----

void Main::DiscardPileMouseDown(int button, int, int x, int y) {
  BodyScope scope(*this);
  gin::Game& g = game();
  g.DropSlot = 0;
  g.GestureButton = button;
  g.GestureX = x;
  g.GestureY = y;
  // The press picks the top card. On an empty pile the index is 0, which the tests for at least 1
  // keep from being lifted.
  g.PickedDiscardIndex = g.DiscardCount;
  SavedDiscardCount = g.DiscardCount;
  PressPointX = x;
  PressPointY = y;
  pileLifted_ = false;
  // The pile's rectangle is kept as it was at the press, because the lift redraws the pile and
  // later tests must still know where it lay.
  pileRect_ = DiscardArea->geometry();
}

void Main::DiscardDragMove(int button, int, int x, int y) {
  gin::Game& g = game();
  if (!(button & MouseLeft) || DragMoveGuard) return;
  BodyScope scope(*this);
  StepGuard guard(DragMoveGuard);
  // The lift waits until the pointer has gone beyond the threshold, so a slightly shaky click does
  // not pick the card up. It happens at most once in a press.
  if (Far(x, y, PressPointX, PressPointY, DragThreshold) && !g.FloatCardVisible && !pileLifted_ && !g.PrefNoCardDrag &&
      g.PickedDiscardIndex >= 1 && g.PickedDiscardIndex <= g.DiscardCount) {
    PickUpDiscards(g.PickedDiscardIndex);
    pileLifted_ = true;
    // Starting from the press point makes the first move catch up: pressed at 10 and lifted at 16,
    // the card moves 6 at once and stays under the pointer.
    DragPointX = PressPointX;
    DragPointY = PressPointY;
    // The pile is drawn without the lifted cards; its count stays, so nothing that runs while
    // the card is in the air sees a pile that lost it.
    RedrawDiscardPile(g.PickedDiscardIndex);
  }
  if (pileLifted_ && (x != DragPointX || y != DragPointY) && !g.PrefNoCardDrag) {
    MoveFloatCard(picFloatCard->x() + x - DragPointX, picFloatCard->y() + y - DragPointY);
    DragPointX = x;
    DragPointY = y;
  }
  if (g.TurnPhase == gin::PhaseTakeCard) {
    const QPoint p = ClientPoint(DiscardArea, x, y);
    SetMousePointer(OverDrawnHand(p) || pileRect_.contains(p) ? PointerDrop : PointerNoDrop);
  }
}

void Main::DiscardMouseUp(int button, int, int x, int y) {
  BodyScope scope(*this);
  gin::Game& g = game();
  SetMousePointer(PointerDefault);
  ShowActionMessage(gin::MsgClear);
  if (button != MouseLeft) {
    PutPileCardBack();
    return;
  }
  const QPoint p = ClientPoint(DiscardArea, x, y);
  if (pileRect_.contains(p)) {
    // A release on the pile takes the card only if it is close to the press point. A card dragged
    // and brought back counts as a change of mind and is returned.
    if (!Far(x, y, PressPointX, PressPointY, ClickTolerance)) {
      if (!gin::TakeDiscard(g, button, x, y)) PutPileCardBack();
    } else {
      PutPileCardBack();
    }
  } else if (g.TurnPhase == gin::PhaseTakeCard && OverDrawnHand(p)) {
    const QPoint at = g.FloatCardVisible ? picFloatCard->pos() - PlayerArea->pos() : p - PlayerArea->pos();
    // The slot under the card has to be found first, so that TakeDiscard works with the place
    // where the card was dropped.
    gin::HandIndexAt(g, gin::Mode803, button, at.x(), at.y());
    if (!gin::TakeDiscard(g, button, x, y)) PutPileCardBack();
  } else {
    PutPileCardBack();
    if (g.TurnPhase == gin::PhaseMeldOrDiscard) ShowActionMessage(gin::MsgDiscardToEnd);
  }
  pileLifted_ = false;
}

// ---- the hand strip ----

void Main::HandMouseDown(int button, int, int x, int y) {
  BodyScope scope(*this);
  gin::Game& g = game();
  g.HandReorderTarget = false;
  handCardLifted_ = false;
  if (x < 0 || y < 0 || x > PlayerArea->width() || y > PlayerArea->height()) return;
  gin::HandIndexAt(g, gin::Mode800, button, x, y);
  // The pressed slot is copied because every later HandIndexAt call overwrites DropSlot with the
  // slot under the pointer.
  g.DraggedSlot = g.DropSlot;
  if (!g.PrefNoCardDrag) {
    PressPointX = x;
    PressPointY = y;
  }
}

void Main::HandDragMove(int button, int, int x, int y) {
  gin::Game& g = game();
  if (!(button & MouseLeft) || DragMoveGuard) return;
  BodyScope scope(*this);
  StepGuard guard(DragMoveGuard);
  if (g.WaitingForStart) {
    if (g.SideToMove == gin::SideOpponent && !autoPlayChecked_) ShowActionMessage(gin::MsgWaitForTurn);
    return;
  }
  if (g.DraggedSlot < 1 || g.DraggedSlot > g.PlayerSlotCount || g.PlayerHand[g.DraggedSlot] == gin::EmptySlot) return;
  // A press point of 0, 0 marks a drag that has already passed the threshold; it is set below
  // after the first far step. From then on small moves count too, even back near the press point.
  const bool started = PressPointX == 0 && PressPointY == 0;
  if (started || Far(x, y, PressPointX, PressPointY, DragThreshold)) {
    // handCardLifted_ keeps the card from being lifted a second time in the same press.
    if (!g.FloatCardVisible && !handCardLifted_) {
      const int slot = g.DraggedSlot;
      PickUpPlayerCard(g.PlayerHand[slot], slot);
      handCardLifted_ = true;
      DragPointX = started ? x : PressPointX;
      DragPointY = started ? y : PressPointY;
      // The strip is cleared at the lifted card's place before the hand is drawn. With the hand's
      // left edge at 5 and a step of 20, slot 3 starts at 45.
      ClearHandStrip(g.PlayerHandLeft + (slot - 1) * g.PlayerCardStep, g.CardWidth);
      DrawPlayerHand();
    }
    if ((x != DragPointX || y != DragPointY) && !g.PrefNoCardDrag) {
      MoveFloatCard(picFloatCard->x() + x - DragPointX, picFloatCard->y() + y - DragPointY);
      DragPointX = x;
      DragPointY = y;
    }
    PressPointX = PressPointY = 0;
  }
  // Where the card would go, and the pointer that says so.
  const QPoint t = HandTestPosition(x, y);
  // This only finds the slot under the card; DraggedSlot still names the card being moved.
  gin::HandIndexAt(g, gin::Mode800, button, t.x(), t.y());
  const bool inStrip = t.y() >= 0 && t.y() <= PlayerArea->height();
  const int left = g.PlayerHandLeft, right = g.PlayerHandLeft + g.PlayerHandWidth;
  int pointer = PointerNoDrop;
  bool reorder = false;
  if (inStrip && t.x() >= left && t.x() <= right) {
    // Another slot means a move within the hand, and the card's own slot means no change. Slot 0
    // matches neither and keeps the no-drop pointer.
    if (g.DropSlot != 0 && g.DropSlot != g.DraggedSlot) {
      pointer = PointerShift;
      reorder = true;
    } else if (g.DropSlot == g.DraggedSlot) {
      pointer = PointerDefault;
    }
  } else if (inStrip && t.x() < left) {
    pointer = PointerShift;
    reorder = true;
  } else if (inStrip && t.x() > right && g.PlayerGroupStart == gin::NoGroup) {
    // Past the right end a drop can start a new group, but only while the hand has none; with a
    // group present this branch is passed over.
    pointer = PointerNewGroup;
    reorder = true;
  } else if (g.TurnPhase == gin::PhaseMeldOrDiscard && OverMat(ClientPoint(PlayerArea, x, y))) {
    pointer = PointerDrop;
  }
  // Set on every step, so leaving a valid place takes the reorder mark away again.
  g.HandReorderTarget = reorder;
  SetMousePointer(pointer);
}

void Main::HandMouseUp(int button, int shift, int x, int y) {
  BodyScope scope(*this);
  gin::Game& g = game();
  // Shared ending of the release. A floating card still visible here was not dealt with by any
  // branch, so the hand is redrawn and the card hidden.
  auto finish = [&] {
    g.HandReorderTarget = false;
    g.DraggedSlot = 0;
    handCardLifted_ = false;
    if (g.FloatCardVisible) {
      DrawPlayerHand();
      HideFloatCard();
    }
  };
  // A release without a card under the press.
  if (g.DraggedSlot == 0 && button != MouseRight) {
    if (g.SideToMove == gin::SideOpponent && !autoPlayChecked_) ShowActionMessage(gin::MsgWaitForTurn);
    else RingBell();
    finish();
    return;
  }
  // Back to 0, 0, so that this press point is not measured against in a later gesture.
  PressPointX = PressPointY = 0;
  const QPoint t = HandTestPosition(x, y);
  if (pointerKind_ != PointerDefault) SetMousePointer(PointerDefault);
  const QPoint p = ClientPoint(PlayerArea, x, y);
  // The release accepts the whole strip widget, while the drag step's pointer goes by the drawn
  // hand's left and right edges.
  const bool inStrip = t.x() >= 0 && t.y() >= 0 && t.x() <= PlayerArea->width() && t.y() <= PlayerArea->height();
  if (inStrip) {
    // A click or a drop inside the strip.
    const int kind = button == MouseLeft && (shift & AltKey) ? gin::HandClickRight : button;
    gin::HandleHandClick(g, kind, t.x(), t.y());
  } else if (button == MouseLeft && g.TurnPhase == gin::PhaseMeldOrDiscard) {
    // A drop outside the strip.
    if (OverPile(p)) {
      if (gin::LastMeldUnfinished(g)) {
        PutCardBack();
        ShowActionMessage(gin::MsgUnfinishedMeld);
      } else {
        // The drag steps left DropSlot at whatever slot was last under the card, so it is set back
        // to the pressed one before the discard.
        g.DropSlot = g.DraggedSlot;
        if (!gin::DiscardPlayerCard(g) && g.FloatCardVisible) PutCardBack();
      }
    } else if (OverMelds(p) || OverMat(p)) {
      const bool onMelds = OverMelds(p);
      // An unfinished meld bars a drop on the bare mat, but not one on the melds, where the card
      // may still be added.
      if (!onMelds && gin::LastMeldUnfinished(g)) {
        ShowActionMessage(gin::MsgUnfinishedMeld);
        PutCardBack();
      } else {
        // Set before the click handlers run and tested after them: if it is still not 0, no
        // handler cleared it, and the hand is drawn again here.
        g.MeldDropState = 3;
        // The call toggles, so a card already selected is left alone; otherwise the drop would
        // deselect it.
        if (!g.PlayerCardSelected[g.DraggedSlot]) gin::TogglePlayerCardSelection(g, g.DraggedSlot);
        if (onMelds) {
          const QPoint m = p - MeldArea->pos();
          gin::HandleMeldAreaClick(g, button, m.x(), m.y());
        } else {
          const QPoint m = p - Table->pos();
          gin::HandleTableClick(g, button, m.x(), m.y());
        }
        if (g.MeldDropState != 0) {
          g.MeldDropState = 0;
          DrawPlayerHand();
        }
      }
    } else {
      PutCardBack();
    }
  } else {
    PutCardBack();
    if (g.TurnPhase == gin::PhaseTakeCard) ShowActionMessage(gin::MsgTakeCardFirst);
  }
  finish();
}

// ---- the melds ----

namespace {
// Alt with the left button stands in for the right button.
bool IsPeekButton(int button, int shift) { return button == MouseRight || (button == MouseLeft && (shift & AltKey)); }
}  // namespace

void Main::MeldAreaPeek(int button, int shift, int x, int y) {
  BodyScope scope(*this);
  if (!IsPeekButton(button, shift)) return;
  const int card = gin::MeldCardAt(game(), x, y);
  if (card == 0) {
    ShowActionMessage(gin::MsgClear);
    return;
  }
  const std::string name = gin::GetCardName(card);
  ShowMeldTip(" " + name + " ", x, y);
  Say(name);
  // The name is remembered so that moving about on the same card does not speak it again.
  LastPeekName = name;
}

void Main::MeldAreaPeekMove(int, int, int x, int y) {
  BodyScope scope(*this);
  const int card = gin::MeldCardAt(game(), x, y);
  if (card == 0) {
    HideTip();
    ShowActionMessage(gin::MsgClear);
    return;
  }
  const std::string name = gin::GetCardName(card);
  ShowMeldTip(" " + name + " ", x, y);
  if (name != LastPeekName) {
    // The earlier name is allowed to finish before the next is spoken, so quick moves over several
    // cards do not cut the speech short.
    WaitForSound();
    Say(name);
    LastPeekName = name;
  }
}

void Main::MeldAreaMouseUp(int button, int shift, int x, int y) {
  BodyScope scope(*this);
  HideTip();
  if (IsPeekButton(button, shift)) {
    // The release of a left press can come from outside the area, since the widget that got the
    // press also gets the release. Such a release does nothing.
    ShowActionMessage(gin::MsgClear);
  } else if (button == MouseLeft && x >= 0 && y >= 0 && x <= MeldArea->width() && y <= MeldArea->height()) {
    gin::HandleMeldAreaClick(game(), button, x, y);
  }
}

// ---- the status bar ----

void Main::StatusBarMouseMove(int, int, int x, int y) {
  BodyScope scope(*this);
  TrackStatusBarPointer(StatusBarHitTest(x, y));
}

void Main::StatusBarMouseDown(int button, int, int x, int y) {
  BodyScope scope(*this);
  // While play waits for the start no button counts as pressed, so n is 0.
  const int n = game().WaitingForStart ? 0 : StatusBarHitTest(x, y);
  // The second argument is true only for a left press on the sort button while sorting is off, a
  // click that the release will not act on either.
  PressStatusBar(n, n == StatusButtonSort && button == MouseLeft && game().PrefNoPlayerSort);
}

void Main::StatusBarMouseUp(int button, int, int x, int y) {
  BodyScope scope(*this);
  gin::Game& g = game();
  ShowActionMessage(gin::MsgClear);
  // ReleaseStatusBar gets the start and stop actions as callbacks; 0 means that no button is left
  // to handle here. The start callback clears WaitingForStart before it starts play.
  const int n = framework::ReleaseStatusBar(
      *this, StatusBarHitTest(x, y), g.WaitingForStart, g.AutoPlayRunning, StatusButtonCount,
      [&g] {
        g.WaitingForStart = false;
        gin::StartFromPressButton(g);
      },
      [this] { StopAutoPlayer(); });
  if (n == 0) return;
  // The flag is up while the button's work is done and goes down after the switch, so a case must
  // leave with break: a return would keep it set.
  g.LoadingPreferences = true;
  switch (n) {
    case StatusButtonExplain:
      DrawStatusButton(n);
      if (!AssistWindowOpen) CmdExplain();
      break;
    case StatusButtonSuggest:
      DrawStatusButton(n);
      CmdSuggest();
      break;
    case StatusButtonUndo:
      DrawStatusButton(n);
      // There is something to undo only when cards are selected or melds are pending; otherwise a
      // message says why nothing happens.
      if (g.SelectedCount > 0 || g.MeldsPending) CmdUndo();
      else ShowActionMessage(g.TurnPhase == gin::PhaseTakeCard ? gin::MsgNoCardTakenYet : 17);
      break;
    case StatusButtonStagger:
      g.PrefStaggerHand = !g.PrefStaggerHand;
      DrawStatusButton(n);
      ClearPlayerArea(false);
      DrawPlayerHand();
      break;
    case StatusButtonSort:
      if (button == MouseLeft) {
        // The left button changes the sort order, and only while sorting is on; the right button
        // turns sorting itself on or off.
        if (!g.PrefNoPlayerSort) {
          g.PrefSortBySuit = !g.PrefSortBySuit;
          DrawStatusButton(n);
          // The cards are sorted before the layout and drawing, which work from the new order.
          gin::SortPlayerHand(g, gin::Mode800);
          LayoutPlayerHand();
          DrawPlayerHand();
        }
      } else if (button == MouseRight) {
        g.PrefNoPlayerSort = !g.PrefNoPlayerSort;
        ApplySortButton();
      }
      break;
    default:
      break;
  }
  g.LoadingPreferences = false;
}

}  // namespace table
