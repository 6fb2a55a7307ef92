// The player's moves and rule checks: see player_moves.h.
#include "gin/player_moves.h"

#include <algorithm>

#include "gin/cards.h"
#include "gin/meld_columns.h"
#include "gin/opponent_turn.h"
#include "gin/planner.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"
#include "platform/runtime/conventions.h"

namespace gin {

namespace {

constexpr int IconQuestion = 2;
constexpr int IconNotice = 1;
constexpr int AnswerYes = 1;
constexpr char NewLine = '\n';

// Replaces the last digit of a card code, which carries a mark, and keeps the card itself, which
// is code / 10. For example 137 with mark 2 becomes 132.
int WithMark(int card, int mark) { return card / 10 * 10 + mark; }

bool HasGroup(const Game& game) { return game.PlayerGroupStart != NoGroup; }

// A draw lands after DropSlot when the player keeps the hand's order, or when the drop points
// into the set-aside group (past its separating block); the hand is not re-sorted across it.
bool DrawGoesAfterDropSlot(const Game& game) {
  // A slot outside the hand, such as the 0 that UndoPlayerTurn leaves, means that no drop position
  // is known.
  if (game.DropSlot < 1 || game.DropSlot > game.PlayerSlotCount) return false;
  if (game.PrefNoPlayerSort) return true;
  // The separating block fills HandGapSlots slots from PlayerGroupStart. With the group starting
  // at 8 and a gap of 2, slots 8 and 9 are the block, so only a drop at slot 9 or later counts. A
  // drop before that falls through to the other placements.
  return HasGroup(game) && game.DropSlot > game.PlayerGroupStart + game.HandGapSlots - 1;
}

// Opens `count` slots right after `after` (slots after it and their selection flags move right).
void OpenSlotsAfter(Game& game, int after, int count) {
  // Runs from the last slot down so that no card is overwritten before it has moved. With 10
  // slots, after = 4 and count = 2, slot 10 goes to 12 and finally 5 goes to 7, then 5 and 6 are
  // emptied. PlayerSlotCount is left for the caller to raise.
  for (int i = game.PlayerSlotCount; i > after; --i) {
    game.PlayerHand[i + count] = game.PlayerHand[i];
    game.PlayerCardSelected[i + count] = game.PlayerCardSelected[i];
  }
  for (int i = after + 1; i <= after + count; ++i) {
    game.PlayerHand[i] = EmptySlot;
    game.PlayerCardSelected[i] = false;
  }
}

// Puts drawn cards into the hand: after DropSlot, before the set-aside group, or at the end.
// The hand's slot count grows by the cards placed.
void PlaceDrawnCards(Game& game, const int* cards, int count) {
  int first;
  if (DrawGoesAfterDropSlot(game)) {
    first = game.DropSlot + 1;
    OpenSlotsAfter(game, game.DropSlot, count);
    // The group's start moves only when the new slots open to its left; a drop inside the group
    // leaves the start where it is.
    if (HasGroup(game) && game.PlayerGroupStart > game.DropSlot) game.PlayerGroupStart += count;
  } else if (HasGroup(game)) {
    first = game.PlayerGroupStart;
    // Opening the slots just before the group pushes its separating block and cards right
    // together, so the start moves by the same count on the next line.
    OpenSlotsAfter(game, game.PlayerGroupStart - 1, count);
    game.PlayerGroupStart += count;
  } else {
    first = game.PlayerSlotCount + 1;
  }
  for (int i = 0; i < count; ++i) game.PlayerHand[first + i] = cards[i];
  // Raised only after the slots are opened, because OpenSlotsAfter needs the old count to know
  // where the hand ends.
  game.PlayerSlotCount += count;
  RecountPlayerCards(game);
}

// Window pixels of a hand slot's card (where a glide into the hand ends).
int HandSlotWindowX(const Game& game, int slot) {
  // Slot 1 lies at PlayerHandLeft and each further slot adds one card step: with a step of 20,
  // slot 4 starts 60 pixels further right.
  return game.PlayerArea.Left + game.PlayerHandLeft + (slot - 1) * game.PlayerCardStep;
}

void GlideToHandSlot(Game& game, int slot) {
  game.ops->GlideFloatCard(HandSlotWindowX(game, slot), game.PlayerArea.Top);
}

// The pointer and the areas go back to normal after a refused or finished meld.
void ReenableMeldInput(Game& game) {
  game.ops->EnableMeldArea(true);
  game.ops->EnablePlayerArea(true);
}

// Puts a card that was being dragged back over the hand and redraws the hand.
void PutDraggedCardBack(Game& game) {
  game.ops->ReplaceFloatCardOverHand();
  game.DraggedSlot = 0;
  game.ops->DrawPlayerHand();
  game.ops->HideFloatCard();
}

// The round is over once the player's final move is made: the opponent lays off onto the
// player's melds when it still holds cards, then the round is scored.
void EndRoundAfterPlayerWentOut(Game& game, bool letOpponentLayOff) {
  // Lay-offs come before scoring so that the opponent's hand is counted without the cards it can
  // still get rid of.
  if (letOpponentLayOff && game.OpponentCardCount > 0) RunOpponentLayoffs(game);
  SetTurnPhase(game, PhaseRoundOver);
  ScoreRound(game);
}

// Must run before EndRoundAfterPlayerWentOut, so that the number of gin melds is recorded before
// the opponent's lay-offs and the scoring.
void PlayerWentGin(Game& game) {
  game.ops->Say("Your jin");
  game.GinMeldCount = game.MeldCount;
  CheckSingleSuitHand(game, SidePlayer);
}

}  // namespace

// ---- helpers ----

int PlayerHandCardPoints(const Game& game) {
  int points = 0;
  for (int i = 1; i <= game.PlayerSlotCount; ++i)
    if (game.PlayerHand[i] != EmptySlot) points += GetCardPointValue(game.PlayerHand[i]);
  return points;
}

// The points left if the card at this slot were thrown. An empty or out-of-range slot subtracts
// nothing, so the result is then the whole hand's points.
int PlayerPointsWithout(const Game& game, int slot) {
  int points = PlayerHandCardPoints(game);
  if (slot >= 1 && slot <= game.PlayerSlotCount && game.PlayerHand[slot] != EmptySlot)
    points -= GetCardPointValue(game.PlayerHand[slot]);
  return points;
}

// Returns 0 when the card is not in the hand. The draw routines need this lookup because sorting
// can move a card away from the slot it was placed in.
int FindPlayerSlotOfCard(const Game& game, int card) {
  for (int i = 1; i <= game.PlayerSlotCount; ++i)
    if (game.PlayerHand[i] != EmptySlot && SameCard(game.PlayerHand[i], card)) return i;
  return 0;
}

// ---- drawing ----

void MoveStockCardToPlayerHand(Game& game) {
  TableOps& ops = *game.ops;
  // Zero means no pile card was taken this turn, which switches off the taken-card checks in
  // CheckLastTakenCardMarked and DiscardPlayerCard.
  game.CardTakenFromPile = 0;
  ops.EnableMenuItem("menuSwitch", false);
  // A reserve of 1 makes the selection code keep one card back for the discard; under Double Gin
  // the whole hand may be melded, so nothing is reserved.
  game.DiscardReserve = game.PrefDoubleGin ? 0 : 1;

  // StockNext must index a card still in the stock. The card is read here and the index advances
  // only after it has been placed in the hand.
  const int card = game.Deck[game.StockNext];
  PlaceDrawnCards(game, &card, 1);

  ops.EnableStockBox(false);
  ops.EnablePlayerArea(false);
  ++game.StockNext;
  ops.DrawStockNormal();
  SortPlayerHand(game, Mode800);
  // Looked up after the sort, since both the cursor and the glide must end at the card's final
  // slot.
  game.LastTouchedSlot = FindPlayerSlotOfCard(game, card);
  ops.MoveCursorToHandCard(game.LastTouchedSlot);
  GlideToHandSlot(game, game.LastTouchedSlot);
  ops.LayoutPlayerHand();
  ops.DrawPlayerHand();
  ops.HideFloatCard();
  ops.PlaySoundFile(game.PrefSoundCardPlace, false, false);

  SetTurnPhase(game, PhaseMeldOrDiscard);
  // Saved after the draw, unlike a take from the discard pile, so Undo goes back to a hand that
  // already holds the stock card and does not put it back in the stock.
  SaveOrRestoreTurnSnapshot(game, SidePlayer, SnapshotSave);
  game.CardTakenFromPile = 0;
  ops.EnablePlayerArea(true);
  ops.EnableStockBox(true);
  // The player now holds one card too many, so Mode800 leaves the highest card out of the deadwood
  // as the likely discard.
  game.PlayerDeadwood = ComputePlayerDeadwood(game, Mode800);
  ops.DrawStatusField(15);
  ops.DrawStatusField(14);
}

void MoveDiscardsToPlayerHand(Game& game) {
  TableOps& ops = *game.ops;
  game.OpponentWantsUpcard = false;
  game.PlayerWantsUpcard = false;
  game.MeldsPending = true;
  ops.EnableMenuItem("menuSwitch", false);
  // Saved before the take, so that Undo puts the card back on the pile.
  SaveOrRestoreTurnSnapshot(game, SidePlayer, SnapshotSave);
  ops.EnableDiscardArea(false);
  ops.EnablePlayerArea(false);

  const int first = game.PickedDiscardIndex;
  // The take covers the picked card and everything above it: with 9 cards on the pile and index 7
  // picked, cards 7, 8 and 9 are taken, which is 9 - 7 + 1 = 3.
  const int taken = game.DiscardCount - first + 1;
  // The deepest card of the take is the one remembered, and the later rules on discarding a taken
  // card apply to it alone, not to the cards that lay above it.
  game.CardTakenFromPile = game.DiscardPile[first];
  int cards[DeckCards];
  for (int i = 0; i < taken; ++i) cards[i] = WithMark(game.DiscardPile[first + i], 2);
  PlaceDrawnCards(game, cards, taken);
  game.DiscardReserve = game.PrefDoubleGin ? 0 : 1;

  SortPlayerHand(game, Mode800);
  if (!game.FloatCardVisible) ops.PickUpDiscards(first);
  // The last card copied was the top of the pile; its slot after sorting is where the glide ends.
  game.LastTouchedSlot = FindPlayerSlotOfCard(game, cards[taken - 1]);
  // Lowered only after the cards have been copied out, which leaves the pile ending just below the
  // picked card.
  game.DiscardCount -= taken;
  ops.RedrawDiscardPile(first);
  GlideToHandSlot(game, game.LastTouchedSlot);
  ops.PlaySoundFile(game.PrefSoundCardPlace, false, false);
  game.TurnPhase = PhaseMeldOrDiscard;
}

// ---- selecting ----

bool TogglePlayerCardSelection(Game& game, int slot) {
  // Returns true only when the selection changed; refusals leave the flags and SelectedCount as
  // they were, so the two stay in step.
  if (slot < 1 || slot > game.PlayerSlotCount || game.PlayerHand[slot] == EmptySlot) return false;
  // Unless the opponent has gone down, one card must stay unselected for the discard.
  const bool keepDiscard = game.KnockState != SideOpponent && game.DiscardReserve == 1;
  if (keepDiscard && game.PlayerCardCount == 1 && game.SelectedCount == 0) {
    game.ops->ShowActionMessage(MsgDiscardLastCard);
    return false;
  }
  if (!game.PlayerCardSelected[slot]) {
    if (game.SelectedCount >= MaxSelectedCards) {
      game.ops->ShowActionMessage(MsgTooManySelected);
      return false;
    }
    // The selection may never reach the whole hand while a discard is owed. With 4 cards a third
    // can be selected (2 + 1 < 4), but a fourth is refused (3 + 1 >= 4).
    if (keepDiscard && game.SelectedCount + 1 >= game.PlayerCardCount) {
      game.ops->ShowActionMessage(MsgDiscardLastCard);
      return false;
    }
    game.PlayerCardSelected[slot] = true;
    ++game.SelectedCount;
  } else {
    // Removing a card from the selection cannot break either limit, so it needs no check.
    game.PlayerCardSelected[slot] = false;
    --game.SelectedCount;
  }
  game.LastTouchedSlot = slot;
  if (!game.AssistantRunning && !game.AutoPlayRunning) game.ops->RedrawPlayerHandPart(slot, false, false);
  // The mat accepts clicks when there is something to meld, and also without a selection once the
  // opponent is down, because the player then ends by clicking it.
  game.ops->EnableTableArea(game.SelectedCount > 0 || game.KnockState == SideOpponent);
  SetTurnPhase(game, game.TurnPhase);
  return true;
}

// Copies the selected cards into the 1-based SelectionList in sorted order. The hand and its flags
// stay untouched, so a meld that is refused later costs nothing.
void CollectSelectedCards(Game& game) {
  game.SelectionCount = 0;
  for (int i = 1; i <= game.PlayerSlotCount && game.SelectionCount < MaxSelectedCards; ++i)
    if (game.PlayerCardSelected[i] && game.PlayerHand[i] != EmptySlot)
      game.SelectionList[++game.SelectionCount] = game.PlayerHand[i];
  SortSelectedCards(game);
}

void SortSelectedCards(Game& game) {
  const int n = game.SelectionCount;
  // Buckets by rank from the aces up, suits in card-code order within a rank; jokers last.
  auto key = [](int card) {
    // Rank 1 gives suit + 0, rank 13 gives suit + 48 and a joker suit + 52, so ranks never overlap
    // and jokers come after the kings.
    return card / 10 > DeckCards ? GetCardSuit(card) + 52 : GetCardSuit(card) + 4 * GetCardRank(card) - 4;
  };
  std::stable_sort(&game.SelectionList[1], &game.SelectionList[1] + n,
                   [&](int a, int b) { return key(a) < key(b); });
  // An ace sorts first, but ValidateSelectedMeld grows a new run from the first card. Moving the
  // ace behind the king turns A Q K into Q K A, so the run can start at the queen and reach the
  // ace at the top.
  if (IsAceHighAllowed(game) && n > 1 && GetCardRank(game.SelectionList[1]) == 1 &&
      GetCardRank(game.SelectionList[n]) == 13) {
    const int ace = game.SelectionList[1];
    for (int i = 1; i < n; ++i) game.SelectionList[i] = game.SelectionList[i + 1];
    game.SelectionList[n] = ace;
  }
}

// Decides from what would stay in the hand after melding. Nothing left fails, two or more cards
// pass, and a single remaining card passes only if it is not the card taken from the pile.
bool CheckLastTakenCardMarked(const Game& game) {
  const int remaining = game.PlayerCardCount - game.SelectedCount;
  if (remaining <= 0) return false;
  if (remaining >= 2) return true;
  if (game.CardTakenFromPile == 0) return true;
  for (int i = 1; i <= game.PlayerSlotCount; ++i)
    if (game.PlayerHand[i] != EmptySlot && SameCard(game.PlayerHand[i], game.CardTakenFromPile))
      return game.PlayerCardSelected[i];
  // The taken card is no longer in the hand, so it has already been melded and cannot be the card
  // left over.
  return true;
}

// ---- melding ----

bool ValidateSelectedMeld(Game& game, int meldIndex) {
  // Works out the kind, suit and rank range the meld would have and leaves them in the Work fields
  // and CurrentMeldKind. The table meld itself is not changed; PlayPlayerMeld copies the values
  // over when this returns true. SelectionList must already be sorted.
  const int n = game.SelectionCount;
  if (n < 1) return false;
  const auto& list = game.SelectionList;
  int kind = KindRun;
  int top = 0, bottom = 0, suit = 0;
  int firstToPlace = 1;

  if (game.NewMeldMode) {
    // A new meld grows from its first card, which therefore counts as placed. An equal second rank
    // makes it a set; otherwise it is a run, and one led by an ace is a low-ace run unless a king
    // is among the cards.
    top = bottom = GetCardRank(list[1]);
    suit = GetCardSuit(list[1]);
    if (n >= 2 && GetCardRank(list[2]) == GetCardRank(list[1])) {
      kind = KindSet;
      suit = EmptySlot;
    } else if (GetCardRank(list[1]) == 1) {
      bool hasKing = false;
      for (int i = 2; i <= n; ++i) hasKing = hasKing || GetCardRank(list[i]) == 13;
      kind = hasKing ? KindRun : KindLowAceRun;
    }
    firstToPlace = 2;
  } else {
    if (meldIndex < 1 || meldIndex > game.MeldCount) return false;
    const TableMeld& meld = game.TableMelds[meldIndex];
    top = meld.TopRank;
    bottom = meld.BottomRank;
    // Two cards settle what a meld is. A meld of one card is still open, so the first selected
    // card decides: the same rank makes it a set, another rank makes it a run.
    if (meld.Count >= 2) {
      kind = meld.Kind;
      suit = meld.Suit;
    } else {
      const int rank = GetCardRank(list[1]);
      // PlayPlayerMeld can store a lone ace with rank 14, while a card in the hand has rank 1, so
      // a second ace would not match without this case.
      if (rank == 1 && top == 14) {
        kind = KindSet;
        suit = EmptySlot;
        top = bottom = 1;
      } else if (rank == top) {
        kind = KindSet;
        suit = EmptySlot;
      } else {
        suit = meld.Suit;
        kind = KindRun;
        if (bottom == 1) {
          bool hasKing = false;
          for (int i = 1; i <= n; ++i) hasKing = hasKing || GetCardRank(list[i]) == 13;
          if (!hasKing) kind = KindLowAceRun;
        }
      }
    }
    firstToPlace = 1;
  }

  BArray<bool, 1, MaxSelectedCards> placed{};
  for (int i = 1; i < firstToPlace; ++i) placed[i] = true;
  // A set of aces may carry 14 as its rank; either way the cards of the set have rank 1.
  auto setRank = [&] { return top == 14 ? 1 : top; };
  // Repeats because a card may fit only after another has joined. Laying 3 and 4 on a 5-6-7 run,
  // the first pass rejects the 3 and accepts the 4, and the second accepts the 3. A pass that
  // places nothing ends the loop.
  for (bool progress = true; progress;) {
    progress = false;
    for (int i = firstToPlace; i <= n; ++i) {
      if (placed[i]) continue;
      const int card = list[i];
      const int rank = GetCardRank(card);
      bool joins = false;
      if (kind == KindSet) {
        joins = rank == setRank();
      } else if (GetCardSuit(card) == suit && card / 10 <= DeckCards) {
        // An ace is tested apart from the other ranks because it can join at either end. The low
        // end is tried first, below a two; otherwise it goes above a king and the top becomes 14,
        // which no further card can extend.
        if (rank == 1) {
          if (bottom == 2 && IsRuleSwitchOn(game)) {
            kind = KindLowAceRun;
            bottom = 1;
            joins = true;
          } else if (top == 13 && IsAceHighAllowed(game)) {
            top = 14;
            joins = true;
          }
        } else if (rank == bottom - 1) {
          bottom = rank;
          joins = true;
        } else if (rank == top + 1) {
          top = rank;
          joins = true;
        }
      }
      if (joins) {
        placed[i] = true;
        progress = true;
      }
    }
  }

  // Stored before the final checks, so these fields change on a refusal too and hold a usable
  // result only after a true return.
  game.WorkTopRank = top;
  game.WorkBottomRank = bottom;
  game.WorkSuit = suit;
  game.CurrentMeldKind = kind;
  for (int i = 1; i <= n; ++i)
    if (!placed[i]) return false;
  // These preferences apply to lay-offs as well as new melds. A new meld of one card counts as a
  // run here, so PrefRankMeldsOnly refuses it.
  if (kind == KindSet && game.PrefRunMeldsOnly) return false;
  if (kind != KindSet && game.PrefRankMeldsOnly) return false;
  return true;
}

int LayoffColumnAt(const Game& game, int x) {
  // Falls back to the card width so that the division below never uses a zero pitch.
  const double pitch = game.MeldColumnPitch > 0 ? game.MeldColumnPitch : game.CardDrawWidth;
  const int column = 1 + static_cast<int>(platform::Int(x / pitch));
  // The clamp sends a click beyond the last column to the last meld: with a pitch of 70 and 3
  // melds, x = 150 gives column 3, and so does x = 400. The inner max keeps the clamp's bounds in
  // order when there are no melds.
  return std::clamp(column, 1, std::max(game.MeldCount, 1));
}

// Every refusal comes before the meld is changed, returns false and switches the input areas back
// on, since they are disabled first. A new early return must do the same or the player is left
// without input.
bool PlayPlayerMeld(Game& game) {
  TableOps& ops = *game.ops;
  ops.EnableMeldArea(false);
  ops.EnablePlayerArea(false);
  CollectSelectedCards(game);
  // Nothing to lay: an empty meld would put a column without cards on the table.
  if (game.SelectionCount == 0) {
    ops.ShowActionMessage(MsgSelectFirst);
    ReenableMeldInput(game);
    return false;
  }
  // Once the opponent is down the player owes no discard, and under Double Gin the whole hand may
  // go down, so the check is skipped in both cases.
  if (game.KnockState != SideOpponent && !game.PrefDoubleGin && !CheckLastTakenCardMarked(game)) {
    ops.ShowActionMessage(MsgNeedDiscardable);
    ReenableMeldInput(game);
    return false;
  }
  // A lay-off needs a meld to go on; without one the selection can only start a meld.
  if (game.MeldCount == 0) game.NewMeldMode = true;

  const int target = game.NewMeldMode ? game.MeldCount + 1 : LayoffColumnAt(game, game.GestureX);
  // The table holds 17 melds of at most 15 cards; no meld can outgrow that, but a card must
  // never be dropped for want of room.
  const bool noRoom = game.NewMeldMode ? target > MaxTableMelds
                                       : game.TableMelds[target].Count + game.SelectionCount > MaxMeldCards;
  if (noRoom) {
    ops.ShowActionMessage(MsgInvalidMeld);
    ReenableMeldInput(game);
    return false;
  }
  // When the opponent went gin, the first GinMeldCount columns are its melds; unless the
  // preference allows it, they take no lay-offs.
  if (!game.NewMeldMode && game.KnockState == SideOpponent && target <= game.GinMeldCount &&
      !game.PrefLayoffOnGin) {
    ops.ShowActionMessage(MsgNoLayoffOnGin);
    ReenableMeldInput(game);
    return false;
  }

  if (!ValidateSelectedMeld(game, target)) {
    PutDraggedCardBack(game);
    ops.ShowActionMessage(MsgInvalidMeld);
    ReenableMeldInput(game);
    return false;
  }

  game.MeldsPending = true;
  ops.SetMousePointer(PointerBusy);
  if (game.NewMeldMode) {
    if (game.MeldCount == 0) game.KnockState = SidePlayer;  // the player goes down
    ++game.MeldCount;
    // Clears whatever an earlier meld left in this column, so that its Count starts at 0 and the
    // first card goes to position 1.
    game.TableMelds[target] = TableMeld{};
  }
  game.PendingMeldCards = game.SelectedCount;
  game.CurrentMeldIndex = target;
  TableMeld& meld = game.TableMelds[target];
  // A lone ace is filed as 14 when aces may be high, so that a later king fits as the rank just
  // below it (14 - 1 = 13).
  if (game.NewMeldMode && game.SelectionCount == 1) {
    game.CurrentMeldKind = KindRun;
    if (GetCardRank(game.SelectionList[1]) == 1 && IsAceHighAllowed(game)) {
      game.WorkTopRank = 14;
      game.WorkBottomRank = 14;
    }
  }
  meld.TopRank = game.WorkTopRank;
  meld.BottomRank = game.WorkBottomRank;
  meld.Suit = game.WorkSuit;
  meld.Kind = game.CurrentMeldKind;

  if (game.KnockState != SideOpponent) ops.EnableTableArea(false);
  SetTurnPhase(game, game.TurnPhase);
  // Reset before the move, because MoveSelectionToMeld sets it when the last card leaves the hand
  // and the test further down relies on it.
  game.PlayerAreaCleared = false;
  MoveSelectionToMeld(game, meld.Count + 1);
  game.DiscardHighlighted.Fill(false);
  game.SelectedCount = 0;
  if (game.PlayerAreaCleared) {
    SortPlayerHand(game, Mode800);
    ops.LayoutPlayerHand();
    ops.DrawPlayerHand();
  }
  SortMeldCards(game, target);
  ops.DrawMeldColumn(target);
  ops.PlaySoundFile(game.PrefSoundCardPlace, false, false);
  ops.SetMousePointer(PointerDefault);
  ReenableMeldInput(game);
  RecountPlayerDeadwood(game);
  SetTurnPhase(game, game.TurnPhase);

  // With cards still in hand the turn goes on. An empty hand ends the round at once, without a
  // discard.
  if (game.PlayerCardCount > 0) return true;
  if (game.KnockState == SidePlayer) {
    // Every card melded: gin (Double Gin when all eleven went down).
    if (game.PrefDoubleGin) game.DoubleGinFlag = true;
    PlayerWentGin(game);
    EndRoundAfterPlayerWentOut(game, true);
  } else if (game.KnockState == SideOpponent) {
    EndRoundAfterPlayerWentOut(game, false);
  }
  return true;
}

void MoveSelectionToMeld(Game& game, int position) {
  TableOps& ops = *game.ops;
  if (!game.PrefNoAnimation && !game.FloatCardVisible) ops.DrawDraggedCards(-1, 0);
  TableMeld& meld = game.TableMelds[game.CurrentMeldIndex];
  int next = position;
  for (int slot = 1; slot <= game.PlayerSlotCount; ++slot) {
    if (!game.PlayerCardSelected[slot] || game.PlayerHand[slot] == EmptySlot) continue;
    game.PlayerCardSelected[slot] = false;
    // The card is copied, with its mark reset to 0, before RemovePlayerCard takes it out of the
    // hand.
    if (next <= MaxMeldCards) meld.Cards[next++] = WithMark(game.PlayerHand[slot], 0);
    RemovePlayerCard(game, slot);
    if (game.PlayerCardCount == 0) {
      ops.ClearPlayerArea(true);
      game.PlayerAreaCleared = true;
    } else {
      ops.RedrawPlayerHandPart(slot, true, false);
    }
  }
  ops.TrimHandWidthForEmptySlots();

  const int pitchX = static_cast<int>(platform::Int((game.CurrentMeldIndex - 1) * game.MeldColumnPitch));
  // Keeps the end of the glide within the table's right edge, and the next statement does the same
  // for the bottom of the meld area; its max with 0 covers an area lower than one card.
  const int x = std::min(game.MeldArea.Left + pitchX, game.Table.Left + game.Table.Width - game.CardDrawWidth);
  const int y = std::min(game.MeldArea.Top + (position - 1) * game.MeldRowStep,
                         game.MeldArea.Top + std::max(0, game.MeldArea.Height - game.CardHeight));
  ops.GlideFloatCard(x, y);

  // Read before CloseSetAsideGroup, which can end the group. The comparison afterwards shows
  // whether it did, in which case the hand needs a full redraw.
  const bool hadGroup = HasGroup(game);
  CloseSetAsideGroup(game);
  const bool dissolved = hadGroup && !HasGroup(game);
  if (game.PrefStaggerHand || game.PrefTrueCorners || dissolved) ops.DrawPlayerHand();
  RecountPlayerDeadwood(game);
}

// ---- discarding ----

std::string MeldableDiscardText(int card) {
  return "The " + GetCardName(card) + " is meldable" + NewLine + NewLine + "Are you sure you want to discard it?";
}

// All refusals, and the question about a meldable card, come before any change to the hand or
// pile. From the first EnablePlayerArea call on, the discard is final and the method returns true.
bool DiscardPlayerCard(Game& game) {
  TableOps& ops = *game.ops;
  // After the opponent went down the player lays off and ends with a click on the mat; a
  // discard would throw deadwood away before the count.
  if (game.KnockState == SideOpponent) {
    ops.ShowActionMessage(MsgDiscardToEnd);
    return false;
  }
  if (game.SelectedCount > 0) {
    ops.ShowActionMessage(MsgDeselectFirst);
    return false;
  }
  const int slot = game.DropSlot;
  if (slot < 1 || slot > game.PlayerSlotCount || game.PlayerHand[slot] == EmptySlot) return false;
  const int card = game.PlayerHand[slot];
  // The card picked from the pile may not go straight back, unless it is the only card left to
  // throw.
  if (game.PlayerCardCount > 1 && game.CardTakenFromPile != 0 && SameCard(card, game.CardTakenFromPile)) {
    ops.ShowActionMessage(MsgTakenCard);
    return false;
  }
  // After going down, what remains without the discard must be within the limit: with a limit of
  // 10, a hand of 12 points may throw a 5 (7 left) but not a 1 (11 left).
  if (game.KnockState == SidePlayer && PlayerPointsWithout(game, slot) > game.KnockLimit) {
    ops.ShowActionMessage(MsgTooManyPoints);
    return false;
  }
  if (!game.AutoPlayRunning && game.PrefCheckMeldableDiscard && IsPlayerCardMeldable(game, slot)) {
    game.PendingSpeech = "You're sure?";
    const int answer =
        ops.ShowMessageDialog(MeldableDiscardText(card), IconQuestion, "Yes", "No", "", "", 1, PlayerQuestionCaption);
    if (answer != AnswerYes) return false;
  }

  ops.EnablePlayerArea(false);
  ops.EnableTableArea(false);
  game.MeldsPending = false;
  game.LeadExchange = 0;
  game.DiscardPile[++game.DiscardCount] = WithMark(card, 2);
  CountDiscard(game, card, game.CardTakenFromPile != 0);
  if (!game.FloatCardVisible) ops.PickUpPlayerCard(card, slot);
  RemovePlayerCard(game, slot);
  game.DiscardReserve = 0;
  // From turn 3 on the round's skill can only rise: with RoundSkill 3, a preference of 1 is
  // ignored. In the first two turns any setting takes effect.
  if (game.PrefOpponentSkill > game.RoundSkill || game.TurnNumber < 3) game.RoundSkill = game.PrefOpponentSkill;
  ops.RedrawPlayerHandPart(slot, true, false);
  ops.TrimHandWidthForEmptySlots();
  ops.GlideFloatCard(game.DiscardArea.Left + (game.DiscardCount - 1) * game.DiscardStep, game.DiscardArea.Top);
  CloseSetAsideGroup(game);
  // The hand is sorted and laid out again only when no set-aside group remains.
  if (!HasGroup(game)) {
    SortPlayerHand(game, Mode800);
    ops.LayoutPlayerHand();
  }
  ops.DrawPlayerHand();
  ops.HideFloatCard();
  // The discard has been made, so Mode803 is used here and no card is left out of the deadwood.
  game.PlayerDeadwood = ComputePlayerDeadwood(game, Mode803);
  RecountPlayerDeadwood(game);
  ops.DrawDiscardTop();
  ops.PlaySoundFile(game.PrefSoundCardPlace, false, false);

  // A discard with the opponent down was refused at the start, so melds on the table mean the
  // player has gone down and this discard ends the round. If it was the last card, the player has
  // gin.
  if (game.MeldCount > 0) {
    if (game.KnockState == SidePlayer && game.PlayerCardCount == 0) PlayerWentGin(game);
    EndRoundAfterPlayerWentOut(game, game.KnockState == SidePlayer);
    return true;
  }
  if (CheckTiedRoundOrImpasse(game, SidePlayer)) return true;
  SetTurnPhase(game, PhaseOpponent);
  ops.MoveCursorToStock();
  ++game.TurnNumber;
  ops.RedrawRoundAndTurn();
  // Taken before the opponent moves, so that a different serial afterwards shows that the round
  // was already dealt with.
  const int serial = game.RoundSerial;
  PlayOpponentTurn(game);
  // The opponent's turn scores a round it ends; this catches a turn that left the round over
  // without scoring it, and never scores a round twice.
  if (game.TurnPhase == PhaseRoundOver && game.RoundSerial == serial && !AutoPlayStopRequested(game))
    ScoreRound(game);
  return true;
}

// ---- undo ----

bool UndoPlayerTurn(Game& game) {
  TableOps& ops = *game.ops;
  // Decided before the snapshot is restored and kept for the end of the method. Answering anything
  // but Yes returns false before the game is touched.
  const bool revertLead = game.LeadExchange == -1;
  if (revertLead) {
    game.PendingSpeech = "Reverting lead.  Are you sure?";
    const std::string text = std::string("Lead will revert to opponent.") + NewLine + NewLine + "Are You Sure?";
    if (ops.ShowMessageDialog(text, IconNotice, "Yes", "No", "", "", 1, "Reverting Lead") != AnswerYes) return false;
  }

  game.DraggedSlot = 0;
  ops.ClearMeldArea();
  SaveOrRestoreTurnSnapshot(game, SidePlayer, SnapshotRestore);
  SetMeldAreaWidthState(game, game.MeldAreaWidth);
  game.MeldsPending = false;
  if (game.MeldCount == 0) {
    // Without melds on the table nobody is down, so the knock state and the gin count must not
    // survive the undo.
    game.KnockState = 0;
    game.GinMeldCount = 0;
    ops.ClearMeldArea();
  } else {
    // The pitch starts again from the full card width, so that FitMeldColumns works from that and
    // not from the pitch used for the undone melds.
    game.MeldColumnPitch = game.CardWidth;
    FitMeldColumns(game);
    ops.SetMeldAreaWidth(game.MeldAreaWidth);
    ops.RedrawMelds(Mode803);
  }

  ops.DrawDiscardPile();
  ops.LayoutPlayerHand();
  ops.DrawPlayerHand();
  ops.PlaySoundFile(game.PrefSoundCardPlace, false, false);
  game.DropSlot = 0;
  // The restored phase decides the mode: after an undone meld the player still holds the extra
  // card (Mode800), after an undone pile take the hand is back to its size before drawing
  // (Mode803).
  game.PlayerDeadwood = ComputePlayerDeadwood(game, game.TurnPhase == PhaseMeldOrDiscard ? Mode800 : Mode803);
  RecountPlayerDeadwood(game);

  if (revertLead) {
    // Any value other than -1 keeps the next undo from asking about the lead again. It and
    // SideToMove are set before the opponent starts playing.
    game.LeadExchange = 999;
    ops.MoveCursorToStock();
    game.SideToMove = SideOpponent;
    PlayOpponentTurn(game);
  } else if (game.TurnPhase == PhaseTakeCard) {
    // A pile take was undone: the player draws again.
    SetTurnPhase(game, PhaseTakeCard);
    ops.EnableStockBox(true);
    ops.EnableDiscardArea(true);
  }
  return true;
}

}  // namespace gin
