/*
 * Turns the player's mouse gestures and commands into moves: selecting and rearranging cards,
 * laying melds, playing a card, drawing from the stock, knocking and undoing. A gesture is first
 * resolved to a slot in DropSlot or DraggedSlot, then checked against TurnPhase, PlayerMayMeld and
 * MeldInProgress, and only then handed to PlayPlayerCard, PlayerMeldOrPlay or
 * PlayerTakesStockCard. Refusals show a numbered message. MeldsPending is true while the turn's
 * melds can still be undone; playing or drawing a card clears it. Those two also start the
 * opponent's turn when it is due, so the game may be far ahead when they return.
 */
#include "pinochle/engine/player_moves.h"

#include <algorithm>
#include <vector>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/melds.h"
#include "pinochle/engine/opponent.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/table_ops.h"

namespace pinochle {

namespace {

constexpr int IconQuestion = 2;
// The larger limit applies only when the roundhouse is allowed.
constexpr int MaxSelectionWithoutRoundhouse = 5;
constexpr int MaxSelection = 8;

// Slots come in ascending order, and a gap that still carries a selection flag is left out.
std::vector<int> SelectedSlots(const Game& game) {
  std::vector<int> slots;
  for (int s = 1; s <= game.PlayerSlotCount; ++s)
    if (game.PlayerCardSelected[s] && game.PlayerHand[s] != EmptySlot) slots.push_back(s);
  return slots;
}

// A full hand silently drops what is appended, so callers that append real cards must make room
// first, as PlaceMeldCards does.
void AppendPlayerSlot(Game& game, int card) {
  if (game.PlayerSlotCount >= HandSlots) return;
  game.PlayerHand[++game.PlayerSlotCount] = card;
  if (card == EmptySlot) ++game.PlayerGapCount;
}

// Moves the selected cards to the end of the hand, into a new group (with its gap) or into the
// meld in progress, which is always the last group.
void PlaceMeldCards(Game& game, bool newGroup, int type) {
  std::vector<int> slots = SelectedSlots(game);
  // Room for the cards plus the widest gap, HandGapSlots + 1, with one slot to spare. If it is
  // short, sorting is used to win space.
  const int needed = static_cast<int>(slots.size()) + game.HandGapSlots + 2;
  if (game.PlayerSlotCount + needed > HandSlots) {
    SortPlayerHand(game, Mode4);
    // Sorting moves the cards, so the slots collected before it no longer fit.
    slots = SelectedSlots(game);
  }
  const int groups = PlayerGroupCount(game);
  if (newGroup && groups < MaxGroups) {
    // The first group stands further off from the main block than groups do from each other. With
    // HandGapSlots 3 and 12 slots in use, slots 13 to 16 stay empty and the first group starts at
    // 17.
    const int gaps = groups == 0 ? game.HandGapSlots + 1 : 2;
    for (int i = 0; i < gaps; ++i) AppendPlayerSlot(game, EmptySlot);
    game.HandGroupStarts[groups + 1] = game.PlayerSlotCount + 1;
    game.PlayerGroupMeldTypes[groups + 1] = type;
  } else if (groups > 0 && type != 0) {
    // Type 0 stands for a meld still in progress and leaves the type of the existing group as it
    // is.
    game.PlayerGroupMeldTypes[groups] = type;
  }
  // Cards are appended behind the hand and their old slots only emptied, so the remaining slot
  // numbers in the list stay valid during the loop.
  for (int s : slots) {
    const int card = game.PlayerHand[s];
    game.PlayerHand[s] = EmptySlot;
    ++game.PlayerGapCount;
    AppendPlayerSlot(game, card);
  }
  ClearCardSelection(game);
  RemoveEmptyHandGroups(game);
  RecountPlayerCards(game);
  LayoutPlayerHand(game, 0, false);
}

// The speech is cleared once spoken. A partial meld sets none, so laying it only plays the sound.
void AfterMeldLaid(Game& game) {
  SortPlayerHand(game, Mode4);
  LayoutPlayerHand(game, Mode1, false);
  game.ops->DrawPlayerHand(Mode1);
  game.ops->PlaySoundFile(game.PrefSoundCardPlace);
  if (!game.MeldSpeech.empty()) {
    game.ops->Say(game.MeldSpeech);
    game.MeldSpeech.clear();
  }
}

// Ends the round. The knock is recorded before ScoreRound runs, and the trick winner is cleared
// after it so that nobody carries the last trick over.
void Knock(Game& game) {
  game.ops->PlaySoundFile(game.PrefSoundKnock);
  ++game.KnockCount;
  game.LastRoundEndedByKnock = true;
  ScoreRound(game);
  game.LastTrickWinner = SideNone;
}

// A card dropped on a gap or past the end simply changes places with the gap. Dropped on another
// card, it pushes the cards between along by one: moving 2 to 5 shifts 3, 4 and 5 down to 2, 3 and
// 4. The selection flag travels with each card. Equal slots change nothing.
void MovePlayerCard(Game& game, int from, int to) {
  if (from == to || from < 1 || to < 1 || from > game.PlayerSlotCount) return;
  const int card = game.PlayerHand[from];
  const bool selected = game.PlayerCardSelected[from];
  if (to > game.PlayerSlotCount || game.PlayerHand[to] == EmptySlot) {
    if (to > game.PlayerSlotCount) {
      while (game.PlayerSlotCount < to) AppendPlayerSlot(game, EmptySlot);
    }
    game.PlayerHand[from] = EmptySlot;
    game.PlayerCardSelected[from] = false;
    game.PlayerHand[to] = card;
    game.PlayerCardSelected[to] = selected;
  } else {
    const int step = from < to ? 1 : -1;
    for (int s = from; s != to; s += step) {
      game.PlayerHand[s] = game.PlayerHand[s + step];
      game.PlayerCardSelected[s] = game.PlayerCardSelected[s + step];
    }
    game.PlayerHand[to] = card;
    game.PlayerCardSelected[to] = selected;
  }
  game.LastTouchedSlot = to;
  RemoveEmptyHandGroups(game);
  game.ops->DrawStatusField(13);
}

}  // namespace

// The remembered slot is used only if it still holds the dragged card; if the hand was rearranged
// meanwhile, the card is searched for. 0 means that no card is being dragged.
int GetDraggedCardSlot(const Game& game) {
  if (game.DraggedCard == 0) return 0;
  if (game.DraggedSlot > 0 && game.DraggedSlot <= game.PlayerSlotCount &&
      SameCard(game.PlayerHand[game.DraggedSlot], game.DraggedCard))
    return game.DraggedSlot;
  return FindPlayerSlotOfCard(game, game.DraggedCard);
}

// Takes one card step off the width for each empty slot at the right end and stops at the first
// card, so gaps inside the hand keep their width.
void TrimHandWidthForEmptySlots(Game& game) {
  if (game.TrickState != StockPhase || game.PlayerSlotCount == 0) return;
  for (int s = game.PlayerSlotCount; s >= 1 && game.PlayerHand[s] == EmptySlot; --s)
    game.PlayerHandWidth -= game.PlayerCardStep;
  game.ops->TrimHandWidthForEmptySlots();
}

void HandMouseDown(Game& game, int button, int x, int y) {
  game.DropTargetValid = false;
  if (x < 0 || y < 0 || x > game.PlayerArea.Width || y > game.PlayerArea.Height) return;
  HandIndexAt(game, Mode1, button, x, y);
  // HandIndexAt leaves the slot under the pointer in DropSlot, 0 if there is none. Slot and card
  // are both kept, so GetDraggedCardSlot can notice a change later.
  game.DraggedSlot = game.DropSlot;
  game.DraggedCard = game.DropSlot > 0 ? game.PlayerHand[game.DropSlot] : 0;
}

// A right click plays a card, a left click selects cards or lays the selection, and the popup mode
// plays the card remembered earlier.
void HandleHandClick(Game& game, int mode, int x, int y) {
  TableOps& ops = *game.ops;
  if (mode == HandClickPopupPlay) {
    game.DropSlot = GetDraggedCardSlot(game);
    if (game.DropSlot > 0) PlayPlayerCard(game);
    return;
  }
  HandIndexAt(game, Mode1, mode == HandClickLeft ? ButtonLeft : ButtonRight, x, y);
  if (mode == HandClickRight) {
    if (game.DropSlot == 0) return;
    if (game.TurnPhase == PhaseTakeCard) {
      ops.ShowActionMessage(10);
      return;
    }
    if (game.TurnPhase != PhasePlayCard) {
      ops.ShowActionMessage(1);
      return;
    }
    if (!game.PrefConfirmPlay || game.AutoPlayRunning) {
      // With confirmation on, the first right click plays nothing and only remembers the slot; a
      // second on the same slot withdraws it. The AutoPlayer skips this.
      PlayPlayerCard(game);
    } else if (game.ConfirmPlaySlot == game.DropSlot) {
      ops.ShowActionMessage(18);
      game.ConfirmPlaySlot = 0;
    } else {
      game.ConfirmPlaySlot = game.DropSlot;
      game.DraggedSlot = game.DropSlot;
      game.DraggedCard = game.PlayerHand[game.DropSlot];
    }
    return;
  }
  if (game.DropSlot == 0) {
    if (game.SelectedCount == 0) return;
    if (game.MeldInProgress == 0) {
      // HandMouseDown has filled DraggedSlot, and PlayerMeldOrPlay would count that card as
      // selected too. Clearing it makes a click lay just the selection.
      game.DraggedSlot = 0;
      if (PlayerMeldOrPlay(game, 0, 0)) AfterMeldLaid(game);
    } else {
      ops.ShowActionMessage(4);
    }
    return;
  }
  const int slot = game.DropSlot;
  const int card = game.PlayerHand[slot];
  // PlayerMayMeld is -1 when any card may be melded, 1 when only a card of the lowest rank may,
  // and 0 when none may.
  const bool allowed = game.PlayerMayMeld == -1 || (game.PlayerMayMeld == 1 && GetCardRank(card) == LowestRank(game));
  if (game.TurnPhase == PhaseTakeCard && !allowed) {
    if (game.MeldLaidThisTurn) ops.ShowActionMessage(game.SelectedCount == 0 ? 71 : 141);
    else ops.ShowActionMessage(8);
    return;
  }
  if (game.TrickState != StockPhase) {
    ops.ShowActionMessage(72);
    return;
  }
  if (!allowed) {
    ops.ShowActionMessage(7);
    return;
  }
  // A click on the meld in progress adds the selected cards to it instead of selecting one of its
  // own cards.
  if (game.MeldInProgress > 0 && PlayerGroupOfSlot(game, slot) == game.MeldInProgress) {
    game.DraggedSlot = 0;
    if (PlayerMeldOrPlay(game, 0, 0)) AfterMeldLaid(game);
    return;
  }
  TogglePlayerCardSelection(game, slot);
}

// Carries out a drop by where it lands. GetDraggedCardSlot is asked before HandIndexAt changes
// DropSlot, and a drop with no card behind it does nothing.
void HandDrop(Game& game, DropTarget target, int x, int y) {
  TableOps& ops = *game.ops;
  const int slot = GetDraggedCardSlot(game);
  if (slot == 0) return;
  auto refuse = [&] {
    ops.ReplaceFloatCardOverHand();
    ops.ShowActionMessage(game.MeldInProgress == 0 ? 10 : 4);
    game.DraggedSlot = 0;
  };
  switch (target) {
    case DropTarget::TrickArea:
      if (game.TurnPhase != PhasePlayCard) return refuse();
      // PlayPlayerCard and its legality check both take the card from DropSlot.
      game.DropSlot = slot;
      PlayPlayerCard(game);
      return;
    case DropTarget::RightOfHand:
      // The dragged card has to be named here, since PlayerMeldOrPlay adds the one in DraggedSlot
      // to the selection.
      game.DraggedSlot = slot;
      if (PlayerMeldOrPlay(game, 0, 0)) AfterMeldLaid(game);
      game.DraggedSlot = 0;
      return;
    case DropTarget::Strip: {
      HandIndexAt(game, Mode4, ButtonLeft, x, y);
      const int to = game.DropSlot;
      const int group = to > 0 ? PlayerGroupOfSlot(game, to) : 0;
      if (group > 0 && group == game.MeldInProgress) {
        game.DraggedSlot = slot;
        if (PlayerMeldOrPlay(game, 0, 0)) AfterMeldLaid(game);
        game.DraggedSlot = 0;
        return;
      }
      if (group > 0) {
        ops.ReplaceFloatCardOverHand();
        ops.ShowActionMessage(16);
        return;
      }
      // While a meld is in progress the hand cannot be rearranged, so its group stays the last
      // one, which PlaceMeldCards depends on.
      if (game.MeldInProgress > 0) return refuse();
      // Without a target slot the card's own slot is passed, and MovePlayerCard then leaves the
      // hand unchanged.
      if (to > 0 || HandSlotAt(game, x)) PlayerMeldOrPlay(game, slot, to > 0 ? to : slot);
      ops.HideFloatCard();
      ops.DrawPlayerHand(Mode1);
      game.DraggedSlot = 0;
      return;
    }
    case DropTarget::Elsewhere:
      return refuse();
  }
}

// Answers while dragging whether HandDrop could use the target, and shows it in the pointer. The
// rules of the meld itself are checked only on the drop. DropSlot changes on the way over the
// strip, but the dragged card stays in its own fields.
bool HandDragMove(Game& game, DropTarget target, int x, int y) {
  const int slot = GetDraggedCardSlot(game);
  int pointer = PointerNoDrop;
  bool valid = false;
  if (slot > 0) {
    switch (target) {
      case DropTarget::TrickArea:
        valid = game.TurnPhase == PhasePlayCard;
        pointer = PointerDrop;
        break;
      case DropTarget::RightOfHand:
        valid = game.PlayerMayMeld != 0 && game.TrickState == StockPhase;
        pointer = PointerDrop;
        break;
      case DropTarget::Strip: {
        HandIndexAt(game, Mode4, ButtonLeft, x, y);
        const int group = game.DropSlot > 0 ? PlayerGroupOfSlot(game, game.DropSlot) : 0;
        valid = (group > 0 && group == game.MeldInProgress) ||
                (group == 0 && game.MeldInProgress == 0 && (game.DropSlot > 0 || HandSlotAt(game, x)));
        // Over a group the pointer promises a meld, elsewhere on the strip a new place in the
        // hand. It is shown only if the target is valid.
        pointer = group > 0 ? PointerDrop : PointerRearrange;
        break;
      }
      case DropTarget::Elsewhere:
        break;
    }
  }
  game.DropTargetValid = valid;
  game.ops->SetMousePointer(valid ? pointer : PointerNoDrop);
  return valid;
}

void HandMouseUp(Game& game, int button, bool dragged, DropTarget target, int x, int y) {
  game.ops->SetMousePointer(PointerDefault);
  if (!dragged) HandleHandClick(game, button == ButtonLeft ? HandClickLeft : HandClickRight, x, y);
  else if (button == ButtonLeft) HandDrop(game, target, x, y);
  else game.ops->ReplaceFloatCardOverHand();
  // Cleared last, because the click and drop handlers above still need them.
  game.DraggedSlot = 0;
  game.DraggedCard = 0;
  game.DropTargetValid = false;
}

// Only lifts the card on screen; the draw itself happens in PlayerTakesStockCard. The result is
// true whenever it is time to draw, even if the stock is empty and nothing was lifted.
bool StockMouseDown(Game& game, int /*button*/) {
  TableOps& ops = *game.ops;
  if (game.WaitingForStart) return false;
  if (game.SelectedCount > 0) {
    ops.ShowActionMessage(11);
    return false;
  }
  if (game.MeldInProgress > 0) {
    ops.ShowActionMessage(4);
    return false;
  }
  if (game.TurnPhase == PhaseTakeCard) {
    if (CountStockRemaining(game) > 0) {
      game.CommandBusy = false;
      ops.PickUpStockCard(false, true);
    }
    return true;
  }
  if (game.TrickState == StockPhase) ops.ShowActionMessage(2);
  return false;
}

void HandleStockClick(Game& game, int button, int x, int y) {
  TableOps& ops = *game.ops;
  game.GestureButton = button;
  game.GestureX = x;
  game.GestureY = y;
  ops.ShowActionMessage(0);
  if (game.TurnPhase == PhaseOpponent || game.TurnPhase == PhaseAnnouncing) {
    ops.ShowActionMessage(1);
    return;
  }
  if (game.TurnPhase == PhasePlayCard) {
    ops.ShowActionMessage(2);
    return;
  }
  // An open selection or unfinished meld must be settled first, because drawing resets
  // MeldInProgress and makes the turn's melds final.
  if (game.SelectedCount > 0) {
    ops.ShowActionMessage(11);
    return;
  }
  if (game.MeldInProgress > 0) {
    ops.ShowActionMessage(4);
    return;
  }
  if (CountStockRemaining(game) > 0 && game.TrickState == StockPhase) {
    ops.SetMousePointer(PointerHourglass);
    PlayerTakesStockCard(game);
    ops.SetMousePointer(PointerDefault);
  } else {
    ops.ShowActionMessage(3);
  }
}

// A click on the table is the player's knock, accepted only in the stock phase of a running round
// when SideMayKnock agrees. Otherwise a message explains the refusal.
void HandleTableClick(Game& game, int /*x*/, int /*y*/) {
  if (game.AutoPlayRunning) return;
  if (game.CommandBusy) {
    game.ops->ShowActionMessage(1);
    return;
  }
  if (game.TrickState == StockPhase && !game.NoRoundRunning && SideMayKnock(game, SidePlayer)) {
    game.ops->WaitForSound();
    Knock(game);
  } else {
    game.ops->ShowActionMessage(20);
  }
}

// Returns 0 for a legal card, or the number of the message that refuses it: 15 when the suit could
// have been followed, 9 when it could have been beaten, 13 when a trump was held. The others must
// not include the card itself.
int FollowRefusal(const Game& game, int card, int led, const std::vector<int>& others) {
  const int suit = GetCardSuit(led);
  auto any = [&](auto pred) { return std::any_of(others.begin(), others.end(), pred); };
  if (GetCardSuit(card) == suit) {
    // Overtaking is required for a trump lead, for side suits only by preference. If a king of
    // trumps is led and a queen played, a held ace gives 9; without a higher trump the queen is
    // legal.
    if ((suit != game.TrumpSuit && !game.PrefMustOverPlay) || GetCardRank(card) > GetCardRank(led)) return 0;
    if (any([&](int c) { return GetCardSuit(c) == suit && GetCardRank(c) > GetCardRank(led); })) return 9;
    return 0;
  }
  if (any([&](int c) { return GetCardSuit(c) == suit; })) return 15;
  if (GetCardSuit(card) != game.TrumpSuit && any([&](int c) { return GetCardSuit(c) == game.TrumpSuit; })) return 13;
  return 0;
}

// The card being played is recognised by DropSlot, so that must be set. A trick card must already
// be on the table to compare with.
bool CheckPlayLegal(Game& game, int card) {
  std::vector<int> others;
  for (int s = 1; s <= game.PlayerSlotCount; ++s)
    if (s != game.DropSlot && game.PlayerHand[s] != EmptySlot) others.push_back(game.PlayerHand[s]);
  const int refusal = FollowRefusal(game, card, game.TrickCards[game.TrickCardCount], others);
  if (refusal != 0) {
    game.ops->ShowActionMessage(refusal);
    game.ops->ReplaceFloatCardOverHand();
    return false;
  }
  return true;
}

// Plays the card in DropSlot. All refusals and the question to the player come before the first
// change, so an early return leaves the hand and the trick untouched.
void PlayPlayerCard(Game& game) {
  TableOps& ops = *game.ops;
  game.DraggedSlot = 0;
  const int slot = game.DropSlot;
  if (slot < 1 || slot > game.PlayerSlotCount || game.PlayerHand[slot] == EmptySlot) return;
  const int card = game.PlayerHand[slot];
  if (game.SelectedCount > 0) {
    ops.ShowActionMessage(11);
    return;
  }
  // Following is restricted only in the play-off and only when the opponent led; in the stock
  // phase any card may be played.
  if (game.TrickState == PlayOff && game.SideToLead == SideOpponent && !CheckPlayLegal(game, card)) return;
  if (game.TrickState == StockPhase && !game.OpponentTurnJustEnded && !game.AutoPlayRunning &&
      game.PrefCheckMeldablePlay && HasAnyMeld(game, slot)) {
    std::string word = "is meldable";
    if (IsDix(game, card)) word = DixExchangePending(game) ? "is a tradeable Dix" : "is a Dix";
    game.PendingSpeech = "You are sure?";
    const int answer = ops.ShowMessageDialog("The " + GetCardName(card) + " " + word + "\n\nAre you sure you want to play it?",
                                             IconQuestion, "Yes", "No", "", "", 1, "Ziduvura Zudizidad");
    if (answer != 1) {
      ops.EnablePlayerArea(true);
      return;
    }
  }
  // Playing makes the turn's melds final: Undo has nothing left to take back and no more may be
  // laid.
  game.MeldsPending = false;
  game.PlayerMayMeld = 0;
  game.ScoringChangeAllowed = false;
  game.ConfirmPlaySlot = 0;
  ++game.TrickCardCount;
  game.TrickCards[game.TrickCardCount] = card / 10 * 10 + MarkPlayerPlayed;
  SignDecision(game, SignCardPlayed, SidePlayer, card / 10 * 10);
  // The position on screen is worked out from the slot, so the card is picked up before it leaves
  // the hand.
  ops.PickUpPlayerCard(card, HandSlotClickX(game, slot) - 1);
  RemovePlayerCard(game, slot);
  ops.RedrawPlayerHandPart(slot);
  TrimHandWidthForEmptySlots(game);
  ops.GlideCardToTrick(SidePlayer);
  game.MeldLaidThisTurn = false;
  ops.PlaySoundFile(game.PrefSoundCardPlace);
  // The card may have been the last of its group. If no groups remain, the hand is laid out and
  // sorted as a whole; otherwise redrawing is enough.
  if (game.HandGroupStarts[1] != NoGroup) {
    RemoveEmptyHandGroups(game);
    CloseSetAsideGroup(game);
    if (game.HandGroupStarts[1] == NoGroup) {
      LayoutPlayerHand(game, Mode1, false);
      SortPlayerHand(game, Mode1);
      ops.DrawPlayerHand(Mode1);
    } else {
      ops.DrawPlayerHand(0);
    }
  }
  // Keeps the highest opponent skill met in the round. During the first turns, with TurnCount
  // below 3, it follows the setting down as well, so a later lowering does not show.
  if (game.PrefOpponentSkill > game.RoundSkill || game.TurnCount < 3) game.RoundSkill = game.PrefOpponentSkill;
  ops.DrawStatusField(13);
  ops.DrawTrickCard(2, game.TrickCards[game.TrickCardCount]);
  ops.HideFloatCard();
  ops.DoEvents();
  // The opponent led, so this card completes the trick and ResolveTrick carries the game on.
  if (game.SideToLead == SideOpponent) {
    ops.SetMousePointer(PointerHourglass);
    ResolveTrick(game);
    ops.SetMousePointer(PointerDefault);
    return;
  }
  game.LastTrickWinner = SidePlayer;
  // The opponent must answer only if it has not done so yet. In the play-off that shows in the
  // counts: after the player's lead it holds more cards than the player.
  const bool reply = game.TrickState == StockPhase ? game.TurnPhase != PhaseTakeCard
                                                   : game.OpponentCardCount > game.PlayerCardCount;
  if (reply) {
    SetTurnPhase(game, PhaseOpponent);
    game.OpponentTurnKind = TurnPlay;
    RunOpponentTurn(game);
  }
}

// The limits apply only to adding a card, so a selected one can always be put back. Without the
// roundhouse the sixth card is refused, with it the ninth.
void TogglePlayerCardSelection(Game& game, int slot) {
  if (!game.PlayerCardSelected[slot]) {
    if (game.SelectedCount >= MaxSelectionWithoutRoundhouse && !game.PrefRoundhouse) {
      game.ops->ShowActionMessage(12);
      return;
    }
    if (game.SelectedCount >= MaxSelection) {
      game.ops->ShowActionMessage(121);
      return;
    }
  }
  game.PlayerCardSelected[slot] = !game.PlayerCardSelected[slot];
  game.SelectedCount += game.PlayerCardSelected[slot] ? 1 : -1;
  game.LastTouchedSlot = slot;
  if (!game.AutoPlayRunning) game.ops->DrawPlayerCardRaised(slot, game.PlayerCardSelected[slot]);
  SetTurnPhase(game, game.TurnPhase);
}

// With a source slot this only moves a card within the hand. Otherwise it lays the selection as a
// new meld or adds it to the one in progress, and returns true if cards were laid.
bool PlayerMeldOrPlay(Game& game, int fromSlot, int toSlot) {
  TableOps& ops = *game.ops;
  if (fromSlot > 0) {
    MovePlayerCard(game, fromSlot, toSlot);
    return true;
  }
  if (game.PlayerMayMeld == 0) {
    ops.ShowActionMessage(game.TrickState == PlayOff ? 72 : 7);
    ops.ReplaceFloatCardOverHand();
    ClearCardSelection(game);
    return false;
  }
  // The dragged card counts as selected (not when it lies in the meld being extended).
  if (game.DraggedSlot > 0 && !game.PlayerCardSelected[game.DraggedSlot] &&
      !(game.MeldInProgress > 0 && PlayerGroupOfSlot(game, game.DraggedSlot) == game.MeldInProgress)) {
    game.PlayerCardSelected[game.DraggedSlot] = true;
    ++game.SelectedCount;
  }
  const std::vector<int> slots = SelectedSlots(game);
  if (slots.empty()) {
    ReportMeldError(game, -11);
    return false;
  }
  const int blockEnd = PlayerMainBlockEnd(game);
  // A new meld needs at least one card from the main block; cards already laid cannot form one
  // among themselves.
  if (game.MeldInProgress == 0 && std::none_of(slots.begin(), slots.end(), [&](int s) { return s <= blockEnd; })) {
    ops.ShowActionMessage(19);
    return false;
  }
  // Read once at the start, because MeldInProgress is changed further down while the rest still
  // depends on whether this was a new meld.
  const int inProgress = game.MeldInProgress;
  // Every group entry taken: a new meld has nowhere to go and is not laid.
  if (inProgress == 0 && PlayerGroupCount(game) >= MaxGroups) {
    ReportMeldError(game, -11);
    return false;
  }
  // A negative result is an error code, a positive one the type of a complete meld. 0 means not
  // complete, and ValidatePlayerMeld then decides whether the cards can stand as a partial meld.
  const int type = LayPlayerMeld(game);
  if (type < 0) {
    ReportMeldError(game, type);
    game.MeldsPending = game.MeldsPending || game.SelectedCount > 0;
    return false;
  }
  if (type == 0) {
    const int group = ValidatePlayerMeld(game, inProgress);
    if (group <= 0) {
      if (game.SelectedCount == 1 && inProgress == 0) ops.ShowActionMessage(142);
      else ReportMeldError(game, group);
      game.MeldsPending = game.MeldsPending || game.SelectedCount > 0;
      return false;
    }
    PlaceMeldCards(game, inProgress == 0, 0);
    // The partial meld has just become or remained the last group, so the group count is its
    // number.
    game.MeldInProgress = PlayerGroupCount(game);
    game.MeldsPending = true;
    game.MeldLaidThisTurn = true;
    if (!game.PrefNoAnimation) ops.GlideCardsToMeld(SidePlayer);
    return true;
  }
  game.MeldsPending = true;
  // The meld is recorded before PlaceMeldCards runs, because placing the cards clears the
  // selection.
  RecordPlayerMeld(game, type);
  game.MeldSpeech = SpokenMeldText(game, type);
  PlaceMeldCards(game, inProgress == 0, type);
  game.MeldInProgress = 0;
  if (inProgress == 0) {
    LayoutPlayerHand(game, Mode1, false);
    SortPlayerHand(game, Mode1);
  }
  if (!game.PrefNoAnimation) ops.GlideCardsToMeld(SidePlayer);
  game.MeldLaidThisTurn = true;
  // Nothing more can be melded, so the pointer moves on to the next action, the draw.
  if (game.PlayerMayMeld == 0 || RecheckMelds(game, FilterAny) == 0) ops.MoveCursorToStock();
  if ((game.PrefAutoKnock || game.AutoPlayRunning) && game.TrickState == StockPhase && SideMayKnock(game, SidePlayer)) {
    SortPlayerHand(game, Mode1);
    ops.DrawPlayerHand(Mode1);
    // The automatic knock ends the round at once, so melding is closed before it is scored.
    game.PlayerMayMeld = 0;
    ops.Say("You have knocked");
    Knock(game);
  }
  return true;
}

// Draws the next stock card and moves the turn on. The card is inserted first and every group
// start adjusted, and only then is the hand sorted and drawn.
void PlayerTakesStockCard(Game& game) {
  TableOps& ops = *game.ops;
  ops.EnableMenuItem("menuSwapCards", false);
  const int card = game.Deck[game.StockNext];
  int at;
  const int blockEnd = PlayerMainBlockEnd(game);
  // In an unsorted hand the card goes right behind the slot last pointed at. Otherwise it goes in
  // front of the first group, or at the end if there is none.
  if (game.DropSlot > 0 && game.PrefNoPlayerSort && game.DropSlot <= blockEnd) {
    at = game.DropSlot + 1;
  } else if (game.HandGroupStarts[1] != NoGroup) {
    at = game.HandGroupStarts[1];
  } else {
    at = game.PlayerSlotCount + 1;
  }
  if (game.PlayerSlotCount >= HandSlots) SortPlayerHand(game, Mode4);
  at = std::min(at, game.PlayerSlotCount + 1);
  // Runs from the end downwards so that no card is overwritten before it has moved. Inserting at 9
  // with 14 slots moves 14 to 15 first and 9 to 10 last.
  for (int s = game.PlayerSlotCount; s >= at; --s) {
    game.PlayerHand[s + 1] = game.PlayerHand[s];
    game.PlayerCardSelected[s + 1] = game.PlayerCardSelected[s];
  }
  game.PlayerHand[at] = card;
  game.PlayerCardSelected[at] = false;
  ++game.PlayerSlotCount;
  // Groups at or behind the insertion point have moved by one, including one that started exactly
  // there.
  for (int g = 1; g <= MaxGroups && game.HandGroupStarts[g] != NoGroup; ++g)
    if (game.HandGroupStarts[g] >= at) ++game.HandGroupStarts[g];
  RecountPlayerCards(game);
  ++game.StockNext;
  SignDecision(game, SignCardDrawn, SidePlayer, card);
  // Noted right after the draw; the play-off is entered only after the card has been shown gliding
  // into the hand.
  const bool exhausted = game.StockNext > game.DeckCount && game.TrickState == StockPhase;
  SortPlayerHand(game, Mode1);
  ops.DrawTrumpCard();
  ops.DrawStock(1);
  game.PlayerMayMeld = 0;
  game.MeldLaidThisTurn = false;
  game.MeldInProgress = 0;
  // Undo cannot take back a draw the opponent has answered: the turn's melds are final now.
  game.MeldsPending = false;
  ops.DrawStatusField(13);
  // Sorting may have moved the new card, so its slot is looked up again.
  game.LastTouchedSlot = FindPlayerSlotOfCard(game, card);
  ops.MoveCursorToHandCard(game.LastTouchedSlot);
  ops.GlideStockCardToHand(SidePlayer, game.LastTouchedSlot);
  LayoutPlayerHand(game, Mode1, false);
  ops.DrawPlayerHand(Mode1);
  if (exhausted) EnterPlayOff(game);
  ops.PlaySoundFile(game.PrefSoundCardPlace);
  SetTurnPhase(game, PhasePlayCard);
  ops.DrawStatusField(15);
  // If the opponent has the lead, its playing turn runs now. The player's phase is set afterwards
  // only if the round is still the same, because that turn can end it.
  if (game.SideToLead != SideOpponent) {
    game.SideToLead = SidePlayer;
    DrawAfterTrick(game);
  } else {
    SetTurnPhase(game, PhaseOpponent);
    game.OpponentTurnKind = TurnPlay;
    const RoundMark mark = MarkRound(game);
    RunOpponentTurn(game);
    if (SameRound(game, mark)) SetTurnPhase(game, PhasePlayCard);
  }
}

// Restores the player's snapshot, then clears what belongs to the undone melds: the pending flag,
// the meld in progress and the selection list. The scoresheet is refreshed because melds had added
// points.
void UndoPlayerTurn(Game& game) {
  TableOps& ops = *game.ops;
  SaveOrRestoreSnapshot(game, SidePlayer, SnapshotRestore);
  game.MeldsPending = false;
  game.MeldInProgress = 0;
  game.SelectionList.Fill(0);
  game.SelectionCount = 0;
  ops.RedrawTrickArea(4);
  ops.DrawStock(1);
  LayoutPlayerHand(game, Mode1, false);
  ops.DrawPlayerHand(Mode1);
  ops.PlaySoundFile(game.PrefSoundCardPlace);
  game.DropSlot = 0;
  RefreshScoresheet(game);
  ops.DrawStatusField(13);
  game.MeldLaidThisTurn = false;
  if (game.TurnPhase == PhaseTakeCard) ops.EnableStockBox(true);
}

// Undo drops an open selection as well as laid melds. With neither, it shows a message that
// depends on the phase.
void CmdUndo(Game& game) {
  if (!game.MeldsPending && game.SelectedCount == 0) {
    game.ops->ShowActionMessage(game.TurnPhase == PhaseTakeCard ? 10 : game.TrickState == StockPhase ? 17 : 171);
    return;
  }
  ClearCardSelection(game);
  if (game.MeldsPending) UndoPlayerTurn(game);
  game.ops->DrawPlayerHand(Mode1);
  SetTurnPhase(game, game.TurnPhase);
}

void CmdSwapCards(Game& game) {
  SwapHands(game);
  // The player's old group starts do not fit the hand received, so they are cleared before sorting
  // and all its cards form one block.
  game.HandGroupStarts.Fill(NoGroup);
  game.PlayerGroupMeldTypes.Fill(0);
  game.ops->ClearPlayerArea();
  game.ops->ClearOpponentArea();
  SortOpponentHand(game);
  SortPlayerHand(game, Mode1);
  LayoutOpponentHand(game, Mode1);
  game.ops->DrawOpponentHand(Mode1);
  LayoutPlayerHand(game, Mode1, true);
  game.ops->DrawPlayerHand(Mode1);
}

bool CmdRestartRound(Game& game) {
  if (game.ops->ShowMessageDialog("Are You Sure?", IconQuestion, "Yes", "No", "", "", 1, "Restart Round") != 1)
    return false;
  game.ops->RedrawTurnField();
  game.ops->HideStock();
  game.RoundRestarted = true;
  // A dix exchange may have put another card in the last deck place, so the turned-up card goes
  // back there before the round is dealt again.
  game.Deck[game.DeckCount] = game.TrumpCard;
  StartRound(game);
  return true;
}

// Puts the pointer where the next action is expected: the start button, the stock or the hand.
// Apart from the start button this happens only if the player's preference allows it.
void ReturnCursorToPlay(Game& game) {
  TableOps& ops = *game.ops;
  if (game.WaitingForStart) {
    ops.MoveCursorToStartButton();
    return;
  }
  if (!game.PrefAutoDialog) return;
  if (game.TrickState == StockPhase &&
      (game.TurnPhase == PhaseSettingUp || game.TurnPhase == PhaseTakeCard || game.EvalSide == SideOpponent)) {
    if (game.TurnPhase == PhasePlayCard) ops.MoveCursorToHandCard(game.LastTouchedSlot);
    else if (game.PlayerCardCount < CardsPerHand(game) && game.PlayerMayMeld != -1) ops.MoveCursorToStock();
    else if (game.TurnPhase == PhaseTakeCard) ops.MoveCursorToHandCard(game.LastTouchedSlot);
  } else if (game.TurnPhase == PhasePlayCard) {
    game.LastTouchedSlot = FindFirstPlayerCardSlot(game) - 1;
    ops.MoveCursorToHandCard(game.LastTouchedSlot);
  }
}

}  // namespace pinochle
