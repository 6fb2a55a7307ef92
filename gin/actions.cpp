// The player-action entries: see actions.h.
#include "gin/actions.h"

#include <algorithm>

#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/meld_columns.h"
#include "gin/opponent_turn.h"
#include "gin/planner.h"
#include "gin/player_moves.h"
#include "gin/round.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"
#include "platform/runtime/conventions.h"

namespace gin {

namespace {

constexpr int IconQuestion = 2;
// "Yes" is the first button HandleTableClick passes to the dialog, so this value must follow the
// order of the captions there.
constexpr int AnswerYes = 1;

// Entries call one another and each stores again, so the innermost call's values win.
// HandleHandClick stores its kind as the button and hands that kind on to HandIndexAt, which keeps
// GestureButton equal to the kind for the tests that follow.
void StoreGesture(Game& game, int button, int x, int y) {
  game.GestureButton = button;
  game.GestureX = x;
  game.GestureY = y;
}

// Falls back to the card width while no positive pitch is set, because MeldColumnUnder divides by
// the result.
double MeldPitch(const Game& game) {
  return game.MeldColumnPitch > 0 ? game.MeldColumnPitch : game.CardDrawWidth;
}

// The meld column under x, capped at the last meld (0 without melds).
int MeldColumnUnder(const Game& game, int x) {
  // Leaving here keeps std::clamp from getting an upper bound below its lower bound, which is
  // undefined.
  if (game.MeldCount < 1) return 0;
  // With a pitch of 40, x = 85 gives 2.125, so 2, plus 1 is column 3; with only two melds the
  // clamp brings it back to 2.
  const int column = static_cast<int>(platform::Int(x / MeldPitch(game))) + 1;
  return std::clamp(column, 1, game.MeldCount);
}

// The bottom edge of a meld column's last card (meld-area pixels).
int ColumnBottom(const Game& game, int meld) {
  // A meld number out of range counts as no cards instead of reading outside TableMelds. With card
  // height 96 and row step 20, three cards end at 96 + 20 * 2 = 136.
  const int count = meld >= 1 && meld <= game.MeldCount ? game.TableMelds[meld].Count : 0;
  return game.CardHeight + game.MeldRowStep * (count - 1);
}

// Shows a refused or missed drop as undone. DraggedSlot is not touched here, so a caller that
// wants the drag forgotten clears it itself.
void PutCardBack(Game& game) {
  game.ops->ReplaceFloatCardOverHand();
  game.ops->DrawPlayerHand();
  game.ops->HideFloatCard();
}

int HandRightEnd(const Game& game) { return game.PlayerHandLeft + game.PlayerHandWidth; }

}  // namespace

// ---- stock and pile ----

bool HandleStockClick(Game& game, int button, int x, int y) {
  TableOps& ops = *game.ops;
  ops.ShowActionMessage(MsgClear);
  StoreGesture(game, button, x, y);
  if (game.NoRoundRunning) {
    if (game.SideToMove == SideOpponent) {
      ops.ShowActionMessage(MsgWaitForTurn);
      ops.MoveCursorToStock();
    }
    return false;
  }
  // Only the player's draw phase takes a card: after the draw it is "discard to end the turn".
  if (game.TurnPhase != PhaseTakeCard) {
    ops.ShowActionMessage(MsgDiscardToEnd);
    return false;
  }
  // Tested only after the phase check, so it applies to a draw alone. The click does take effect
  // here, yet the result is false because the player got no card.
  if (UpcardGoesToOpponent(game)) {
    // Declining the upcard on the first turn hands it, and the lead, to the opponent.
    HandUpcardToOpponent(game);
    return false;
  }
  if (game.SelectedCount > 0) {
    ops.ShowActionMessage(MsgDeselectFirst);
    return false;
  }
  // StockNext is a 1-based position in the deck; outside 1 to DeckCount there is no card to move.
  if (game.StockNext < 1 || game.StockNext > game.DeckCount) {
    ops.ShowActionMessage(MsgNoMoreCards);
    return false;
  }
  MoveStockCardToPlayerHand(game);
  return true;
}

bool TakeDiscard(Game& game, int button, int x, int y) {
  TableOps& ops = *game.ops;
  ops.ShowActionMessage(MsgClear);
  StoreGesture(game, button, x, y);
  if (game.TurnPhase != PhaseTakeCard) {
    ops.ShowActionMessage(MsgDiscardToEnd);
    return false;
  }
  // The index is that of the top card whatever x is. On an empty pile it becomes 0, which
  // ComposeAssistantAdvice reads as no pile card picked.
  game.PickedDiscardIndex = game.DiscardCount;
  // An empty pile gives nothing, and says so: the callers stop there.
  if (game.DiscardCount < 1) return false;
  // The card code is noted before the move, while the pile still holds it.
  game.CardTakenFromPile = game.DiscardPile[game.PickedDiscardIndex];
  ops.SetMousePointer(PointerBusy);
  MoveDiscardsToPlayerHand(game);
  // The hand is laid out again, and the pointer moved further down, only when MeldDropState is 0;
  // the card itself is taken either way.
  if (game.MeldDropState == 0) {
    ops.LayoutPlayerHand();
    ops.DrawPlayerHand();
  }
  ops.HideFloatCard();
  // HandleTableClick later compares this stored figure with the plain sum of the hand, so it has
  // to be renewed when the hand changes.
  game.PlayerDeadwood = ComputePlayerDeadwood(game, Mode800);
  ops.SetMousePointer(PointerDefault);
  if (game.PrefAutoMouse && game.MeldDropState == 0) ops.MoveCursorToHandCard(game.LastTouchedSlot);
  // From here on a second take is refused by the phase test at the top of this function and of
  // HandleStockClick.
  SetTurnPhase(game, PhaseMeldOrDiscard);
  ops.EnablePlayerArea(true);
  ops.DrawStatusField(15);
  return true;
}

// ---- hand strip ----

void HandIndexAt(Game& game, int mode, int button, int x, int y) {
  StoreGesture(game, button, x, y);
  // Clearing first makes each early return below a miss.
  game.DropSlot = 0;
  if (x < game.PlayerHandLeft || x > HandRightEnd(game) || game.PlayerCardStep <= 0 || game.PlayerSlotCount < 1)
    return;
  // The cast keeps the fraction for Int. With the hand at 10 and a step of 20, x = 55 gives 45 /
  // 20 = 2.25, so slot 3.
  int slot = static_cast<int>(platform::Int(static_cast<double>(x - game.PlayerHandLeft) / game.PlayerCardStep)) + 1;
  int steps = 1;
  // The last card is drawn wider than one step, so points past the last slot still belong to it.
  // With 5 slots, a computed slot 7 becomes 5 and steps starts at 3, counting the distance already
  // walked left.
  if (slot > game.PlayerSlotCount) {
    steps = slot - game.PlayerSlotCount + 1;
    slot = game.PlayerSlotCount;
  }
  // A short run of gaps belongs to the card left of it; the wide block before a set-aside
  // group is a miss.
  while (game.PlayerHand[slot] == EmptySlot) {
    // With HandGapSlots at 3 and slots 4 to 6 empty, a point on slot 6 reaches slot 4 at step 3
    // and misses, while a point on slot 5 reaches the card in slot 3. The slot test stops the walk
    // before index 0.
    if (steps >= game.HandGapSlots || slot <= 1) return;
    --slot;
    ++steps;
  }
  game.DropSlot = slot;
  // Mode 803 is done here, so the drops tested by HandleHandClick ignore the staggering.
  if (mode != Mode800 || !game.PrefStaggerHand) return;
  if (y >= StaggerOffsetOf(game, game.PlayerHand[slot])) return;
  // Above this card's top: the nearest card to the left that reaches up to y, if x is on it.
  game.DropSlot = 0;
  // The first card whose top is at or above y decides alone: if x lies past its drawn width the
  // result stays 0 and no card further left is tried.
  for (int s = slot - 1; s >= 1; --s) {
    const int card = game.PlayerHand[s];
    if (card == EmptySlot || StaggerOffsetOf(game, card) > y) continue;
    if (x < game.PlayerHandLeft + (s - 1) * game.PlayerCardStep + game.CardDrawWidth) game.DropSlot = s;
    return;
  }
}

void HandleHandClick(Game& game, int kind, int x, int y) {
  TableOps& ops = *game.ops;
  ops.ShowActionMessage(MsgClear);
  StoreGesture(game, kind, x, y);
  // Once the opponent has gone down, a right click no longer discards. It leaves before DropSlot
  // is worked out, and the turn is ended through HandleTableClick.
  if (kind == HandClickRight && game.KnockState == SideOpponent) {
    ops.ShowActionMessage(MsgDiscardToEnd);
    ops.MoveCursorToTable();
    return;
  }
  if (kind == HandClickDiscard) {
    game.DropSlot = game.DraggedSlot;
  } else if (x < HandRightEnd(game)) {
    HandIndexAt(game, Mode803, kind, x, y);
  } else {
    // Right of the hand: the drop concerns the card being dragged (a new set-aside group).
    game.DropSlot = game.DraggedSlot;
  }

  if (game.DropSlot == 0) {
    // A card dropped left of the hand moves to the front, target 0. Right clicks, and misses
    // without a dragged card, only restore the picture.
    if (kind != HandClickRight && x < game.PlayerHandLeft && game.DraggedSlot != 0) {
      MoveCardInHand(game, game.DraggedSlot, 0);
      ops.ClearPlayerArea(false);
      ops.DrawPlayerHand();
      ops.HideFloatCard();
    } else {
      PutCardBack(game);
    }
    game.DraggedSlot = 0;
    return;
  }

  // GestureButton holds the kind here, so HandClickDiscard (3) falls into the discard branch
  // together with the right click.
  if (game.GestureButton == ButtonLeft) {
    // Reordering is tested before the phase, so the player may sort the hand before drawing too.
    if (game.HandReorderTarget) {
      // Target -1 asks for a new group at the right end, and only while no group exists. With a
      // group present DropSlot equals DraggedSlot, so the next test fails and nothing moves.
      if (x >= HandRightEnd(game) && game.PlayerGroupStart == NoGroup && game.DraggedSlot != 0) {
        MoveCardInHand(game, game.DraggedSlot, -1);
        ops.LayoutPlayerHand();
      } else if (game.DraggedSlot != 0 && game.DropSlot != game.DraggedSlot) {
        MoveCardInHand(game, game.DraggedSlot, game.DropSlot);
      }
      ops.DrawPlayerHand();
      ops.HideFloatCard();
    } else if (game.TurnPhase == PhaseTakeCard) {
      ops.ShowActionMessage(MsgTakeCardFirst);
    } else if (!game.FloatCardVisible) {
      // With a discard reserved, the last remaining card may not be newly selected. The
      // SelectedCount == 1 case stays allowed so that a selected card can be deselected.
      const bool maySelect = game.DiscardReserve == 0 || game.PlayerSlotCount > 1 || game.SelectedCount == 1;
      if (maySelect) TogglePlayerCardSelection(game, game.DropSlot);
      else ops.ShowActionMessage(MsgDiscardLastCard);
    }
  } else if (game.GestureButton >= ButtonRight) {
    if (game.TurnPhase == PhaseTakeCard) {
      ops.ShowActionMessage(MsgNoCardTakenYet);
    } else if (LastMeldUnfinished(game)) {
      ops.ShowActionMessage(MsgUnfinishedMeld);
      PutCardBack(game);
    } else if (game.PrefConfirmDiscard && !game.AutoPlayRunning && kind != HandClickDiscard) {
      if (game.LastRightClickedSlot == game.DropSlot) {
        ops.ShowActionMessage(MsgRightClickTwice);
        game.LastRightClickedSlot = 0;
      } else {
        game.LastRightClickedSlot = game.DropSlot;
      }
    } else {
      game.LastRightClickedSlot = 0;
      DiscardPlayerCard(game);
    }
  }
  game.DraggedSlot = 0;
}

// ---- melds and mat ----

int MeldCardAt(const Game& game, int x, int y) {
  if (game.MeldCount < 1 || x < 0 || y < 0 || game.MeldRowStep <= 0) return 0;
  const double pitch = MeldPitch(game);
  // MeldColumnUnder would clamp any x to the last column, so points right of the melds are
  // rejected first. Width 70, pitch 80 and three melds give a limit of 70 + 160 = 230.
  if (x > game.CardDrawWidth + pitch * (game.MeldCount - 1)) return 0;
  const int column = MeldColumnUnder(game, x);
  const TableMeld& meld = game.TableMelds[column];
  if (meld.Count < 1 || y > ColumnBottom(game, column)) return 0;
  // The last card shows its full height, not just one row step. With step 20 and three cards, y =
  // 100 gives row 6, capped to 3.
  const int row = std::min(y / game.MeldRowStep + 1, meld.Count);
  return meld.Cards[row];
}

void HandleMeldAreaClick(Game& game, int button, int x, int y) {
  TableOps& ops = *game.ops;
  ops.ShowActionMessage(MsgClear);
  StoreGesture(game, button, x, y);
  const int column = MeldColumnUnder(game, x);
  if (game.TurnPhase == PhaseTakeCard) {
    ops.ShowActionMessage(MsgTakeCardFirst);
    return;
  }
  if (game.SelectedCount == 0) {
    ops.ShowActionMessage(MsgSelectFirst);
    return;
  }
  // Without melds column is 0, and the test ends before a bottom edge is asked for.
  if (column == 0 || y > ColumnBottom(game, column)) {
    MeldSelectedAsNew(game, button, x, y);
    return;
  }
  // NewMeldMode tells PlayPlayerMeld whether to start a meld or add to one, so it is set before
  // each call.
  game.NewMeldMode = false;
  PlayPlayerMeld(game);
}

void MeldSelectedAsNew(Game& game, int button, int x, int y) {
  TableOps& ops = *game.ops;
  ops.ShowActionMessage(MsgClear);
  StoreGesture(game, button, x, y);
  // Fewer than three cards may start a meld, which lets one be built card by card, but not while
  // the last meld is still unfinished.
  if (game.SelectedCount < 3 && LastMeldUnfinished(game)) {
    ops.ShowActionMessage(MsgUnfinishedMeld);
    ops.ReplaceFloatCardOverHand();
    game.DraggedSlot = 0;
    ops.DrawPlayerHand();
    ops.HideFloatCard();
    return;
  }
  game.NewMeldMode = true;
  PlayPlayerMeld(game);
}

void HandleTableClick(Game& game, int button, int x, int y) {
  TableOps& ops = *game.ops;
  if (LastMeldUnfinished(game)) {
    ops.ShowActionMessage(MsgUnfinishedMeld);
    PutCardBack(game);
    return;
  }
  if (game.KnockState != SideOpponent || game.SelectedCount > 0) {
    MeldSelectedAsNew(game, button, x, y);
    return;
  }
  // The player has finished laying off after the opponent went down.
  if (game.PrefCheckMissedLayoff && game.PlayerDeadwood < SumPlayerDeadwood(game)) {
    // The stored deadwood being lower than the plain sum means points can still be laid off: 12
    // stored against a sum of 20 asks the question, equal figures do not.
    ops.RingBell();
    game.PendingSpeech = "You are sure?";
    game.NestedDialogOpen = true;
    const int answer = ops.ShowMessageDialog("You could layoff more points.\n\nAre you sure you have finished?",
                                             IconQuestion, "Yes", "No", "", "", 1, PlayerQuestionCaption);
    game.NestedDialogOpen = false;
    // "No", or no box at all (another was open): the player goes on laying off.
    if (answer != AnswerYes) {
      ops.ReturnCursorToPlay();
      return;
    }
  }
  // The phase is closed before scoring, as in the executor's KindFinishAfterKnock step.
  SetTurnPhase(game, PhaseRoundOver);
  ScoreRound(game);
}

// ---- where the executor aims ----

int MeldColumnClickX(const Game& game, int meld) {
  // The added 1 keeps the point inside the column when the pitch is fractional. With pitch 37.5,
  // meld 2 gives 37 + 1 = 38, which MeldColumnUnder maps to column 2; 37 alone would map to column
  // 1.
  return static_cast<int>(platform::Int((meld - 1) * MeldPitch(game))) + 1;
}

int DiscardClickX(const Game& game, int pileIndex) { return (pileIndex - 1) * game.DiscardStep + 1; }

// The bottom edge still counts as on the meld in HandleMeldAreaClick, so the new-meld area starts
// one pixel lower.
int BelowMeldColumnY(const Game& game, int meld) { return ColumnBottom(game, meld) + 1; }

// Inverse of the slot formula in HandIndexAt: hand at 10, step 20 and slot 3 give 51, and 41 / 20
// leads back to slot 3.
int HandSlotClickX(const Game& game, int slot) {
  return game.PlayerHandLeft + (slot - 1) * game.PlayerCardStep + 1;
}

}  // namespace gin
