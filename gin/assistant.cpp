// The Assistant's step, its advice and the plan executor: see assistant.h.
#include "gin/assistant.h"

#include <algorithm>
#include <string>

#include "gin/actions.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/opponent.h"
#include "gin/opponent_turn.h"
#include "gin/planner.h"
#include "gin/player_moves.h"
#include "gin/round.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"
#include "platform/runtime/conventions.h"

namespace gin {

namespace {

constexpr int IconAssistant = 5;
// Must match the place of "Do It" among the buttons RunAssistant passes to the dialog.
constexpr int AnswerDoIt = 1;
constexpr char LF = '\n';

// The executor's pauses are skipped while the Assistant runs and under a quick AutoPlayer.
void PauseUnlessFast(Game& game, int ms) {
  // RunAssistant leaves AssistantRunning unset under the AutoPlayer, so an AutoPlayer that is not
  // quick does pause.
  if (game.AssistantRunning || (game.AutoPlayRunning && game.AutoPlayQuick)) return;
  game.ops->Pause(ms);
}

// The last decimal digit of a card code is dropped before the comparison; codes 101 to 109 all
// count as 10.
bool IsJoker(int card) { return card / 10 > DeckCards; }

// "Ace, Two, Three of Hearts"
std::string RunText(const PlanStep& step) {
  std::string text;
  // Step cards are 1-based, and the second bound keeps an oversized Count inside the array.
  for (int i = 1; i <= step.Count && i <= MaxMeldCards; ++i) {
    if (i > 1) text += ", ";
    text += GetRankName(step.Cards[i]);
  }
  return text + " of " + GetCardSuitName(step.Cards[1]);
}

// "Sevens of Hearts, Spades, Diamonds"
std::string SetText(const PlanStep& step) {
  std::string suits;
  for (int i = 1; i <= step.Count && i <= MaxMeldCards; ++i) {
    // A joker adds no suit, so the list can be shorter than the step's card count.
    if (IsJoker(step.Cards[i])) continue;
    if (!suits.empty()) suits += ", ";
    suits += GetCardSuitName(step.Cards[i]);
  }
  return PluralRankName(step.Cards[1]) + " of " + suits;
}

// The unselected hand slot holding the card, 0 when none.
int FindUnselectedSlot(const Game& game, int card) {
  // Selected slots are skipped because toggling one again would deselect it. That matters without
  // animation, where the whole meld is selected before it is played.
  for (int i = 1; i <= game.PlayerSlotCount; ++i)
    if (game.PlayerHand[i] != EmptySlot && !game.PlayerCardSelected[i] && SameCard(game.PlayerHand[i], card))
      return i;
  return 0;
}

// A move of the plan was refused: nothing stays selected, and the plan stops there.
void AbandonPlan(Game& game) {
  // With nothing selected there is nothing to undo, so the redraw is saved.
  if (game.SelectedCount == 0) return;
  ClearCardSelection(game);
  game.ops->DrawPlayerHand();
}

// Lays the cards of a meld or lay-off step through the same entries the mouse uses. Returns
// false when a move was refused or the round ended on the way.
bool LayMeldStep(Game& game, int stepIndex, int serial) {
  PlanStep& step = game.ExecutionPlan[stepIndex];
  const int count = std::min(step.Count, MaxMeldCards);
  // An empty step counts as done, so the plan goes on.
  if (count < 1) return true;
  if (count > 2) SortPlanStepCards(game, stepIndex);
  PauseUnlessFast(game, AssistantStepPauseMs);
  const bool animate = !game.PrefNoAnimation;
  // With animation each card is selected and played alone, so leftovers must not travel with the
  // first one. Without it the selection is gathered in the loop and played once at the end.
  if (animate) ClearCardSelection(game);
  const bool layoff = step.Kind == KindLayoff;
  const bool pair = layoff && count == 2;
  if (pair) OrderLayoffPair(game, stepIndex);

  // The target's meld is looked up at each call, just before the click is aimed. The y of 1 lies
  // on the column's cards, so HandleMeldAreaClick lays off instead of starting a new meld.
  auto layOffOnTarget = [&] {
    const int meld = FindMeldOfCard(game, step.Target);
    if (meld == 0) return false;
    HandleMeldAreaClick(game, ButtonLeft, MeldColumnClickX(game, meld), 1);
    return true;
  };

  for (int k = 0; k < count; ++k) {
    // A pair is played in the order OrderLayoffPair gave it, cards 1 then 2. Other steps run from
    // the last card to the first, so three cards go 3, 2, 1.
    const int i = pair ? 1 + k : count - k;
    const int slot = FindUnselectedSlot(game, step.Cards[i]);
    if (slot == 0 || !TogglePlayerCardSelection(game, slot)) {
      AbandonPlan(game);
      return false;
    }
    if (!animate) continue;
    game.DropSlot = slot;
    if (layoff) {
      if (!layOffOnTarget()) {
        AbandonPlan(game);
        return false;
      }
    } else if (k == 0) {
      // The first card opens the meld alone; the later ones are aimed at column MeldCount, the
      // newest meld.
      game.NewMeldMode = true;
      PlayPlayerMeld(game);
    } else {
      HandleMeldAreaClick(game, ButtonLeft, MeldColumnClickX(game, game.MeldCount), 1);
    }
    // The serial is checked before the selection, because after a finished round SelectedCount may
    // no longer belong to this plan.
    if (game.RoundSerial != serial) return false;
    // The entries called above report no result here, so cards still selected are the sign that
    // the move was refused.
    if (game.SelectedCount > 0) {
      AbandonPlan(game);
      return false;
    }
  }
  // Without animation the loop only selected cards, and this single move plays them all.
  if (!animate) {
    if (layoff) {
      if (!layOffOnTarget()) {
        AbandonPlan(game);
        return false;
      }
    } else {
      game.NewMeldMode = true;
      PlayPlayerMeld(game);
    }
    if (game.RoundSerial != serial) return false;
    if (game.SelectedCount > 0) {
      AbandonPlan(game);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string PluralRankName(int card) {
  // Adding a plain "s" would give "Sixs".
  if (GetCardRank(card) == 6 && !IsJoker(card)) return "Sixes";
  return GetRankName(card) + "s";
}

// ---- the advice ----

void ComposeAssistantAdvice(Game& game) {
  const Plan& plan = game.TurnPlan;
  const int last = std::min(game.TurnPlanCount, MaxPlanSteps);
  int numbered = 0;
  // Counts the steps that will be shown with a number. The test relies on the order of the kinds:
  // those from KindDrawDone on are not advice, and the going-out line is never numbered. A single
  // step gets no number at all.
  for (int s = 1; s <= last; ++s)
    if (plan[s].Kind < KindDrawDone && plan[s].Kind != KindGoOut) ++numbered;
  game.PointerCard = 0;
  std::string text;

  // StockNext already points past the drawn card, so the card is at StockNext - 1; the test for 2
  // keeps that index at 1 or more.
  if (game.AssistantContinues && game.StockNext >= 2)
    text += std::string("You need to complete your turn") + LF + "(The " + GetCardName(game.Deck[game.StockNext - 1]) +
            " was added from the stock)" + LF + LF;
  text += CountPlannedActions(game) >= 2 && game.KnockState != SideOpponent ? "You could knock!" : "You could...";
  text += std::string(1, LF) + LF;

  int number = 0;
  bool pointerSet = false;
  for (int s = 1; s <= last; ++s) {
    const PlanStep& step = plan[s];
    if (step.Kind >= KindDrawDone) continue;
    if (step.Kind != KindGoOut && numbered >= 2) text += std::to_string(++number) + ". ";
    switch (step.Kind) {
      case KindTakeStock:
        text += std::string("Take a new card from the stock") + LF;
        break;
      case KindTakeDiscard: {
        int card = step.Cards[DrawInfoCardTaken];
        // A step without a recorded card names the top of the pile instead.
        if (card == 0 && game.DiscardCount >= 1) card = game.DiscardPile[game.DiscardCount];
        text += "Take the " + GetCardName(card) + LF;
        break;
      }
      case KindSet:
      case KindLowAceRun:
      case KindRun:
      case KindLayoff: {
        if (step.Kind == KindSet) text += "Meld the " + SetText(step);
        else if (step.Kind == KindLayoff && step.Count == 1) text += "Meld the " + GetCardName(step.Cards[1]);
        else text += "Meld the " + RunText(step);
        // The points go through the number-to-text conversion (with its leading blank); only
        // the step numbers are written plainly.
        text += " (" + platform::Str(step.Points) + " points)" + LF;
        // The pointer goes to the first card of the first meld or lay-off in the plan; later ones
        // leave it alone.
        if (!pointerSet) {
          game.PointerCard = step.Cards[1];
          pointerSet = true;
        }
        break;
      }
      case KindDiscard:
        text += "Discard ";
        // PickedDiscardIndex is 0 when no pile card was picked this turn, and then the text offers
        // the newly drawn card as an alternative.
        if (game.PickedDiscardIndex == 0) text += "the new card or ";
        text += "the " + GetCardName(step.Cards[DiscardInfoCard]);
        // Only when discarding is the sole numbered step does the pointer go to the discard;
        // otherwise a meld card keeps it.
        if (numbered == 1) game.PointerCard = step.Cards[DiscardInfoCard];
        break;
      case KindFinishAfterKnock:
        text += "Tap the table to go out";
        break;
      case KindGoOut:
        text += std::string(1, LF) + LF + std::string(16, ' ') + "... and you're out!";
        break;
      default:
        break;
    }
  }
  game.AdviceText = text;
}

// ---- the step ----

void RunAssistant(Game& game) {
  TableOps& ops = *game.ops;
  ops.SetMousePointer(PointerBusy);
  // Under the AutoPlayer both the running flag and the skill stay as they are.
  if (!game.AutoPlayRunning) {
    game.AssistantRunning = true;
    game.AiSkill = AssistantSkill;
  }
  // Planning may change TurnPhase, so the phase is kept here, put back before the plan is carried
  // out, and used to choose where the pointer goes.
  const int phase = game.TurnPhase;
  // Planning works on the player's cards as if they were the opponent's and rewrites the
  // taken-card record; the player's own record of this turn must survive it.
  const int takenCard = game.CardTakenFromPile;
  game.HighlightedCard = 0;

  // The snapshot is taken after the swap, so it must be restored before swapping back; both exits
  // below that undo the planning keep this order.
  SwapHands(game);
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
  PlanTurnForAssistant(game);

  if (game.TurnPhase == PhaseRoundOver) {
    // The stock ran out and the discard is not wanted: the round ends without a winner.
    SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
    SwapHands(game);
    game.CardTakenFromPile = takenCard;
    game.AssistantRunning = false;
    ops.SetMousePointer(PointerDefault);
    ScoreRound(game);
    return;
  }

  // The knock decision and the merged lay-offs change the plan in place. It is saved again because
  // ExecutePlanForPlayer starts by restoring the best plan and would otherwise lose them.
  RestoreBestPlan(game);
  MergeLayoffsIntoMelds(game);
  DecideKnock(game);
  SaveBestPlan(game);
  ComposeAssistantAdvice(game);

  if (AutoPlayStopRequested(game)) return;

  game.CarryOutPlan = false;
  // Marks the time in which the question may be on screen; the AutoPlayer passes through without
  // asking and accepts the plan.
  game.NestedDialogOpen = true;
  if (game.AutoPlayRunning) {
    game.CarryOutPlan = true;
  } else {
    ops.SetMousePointer(PointerDefault);
    std::string caption = AssistantCaption;
    if (game.AssistantContinues) caption += " (Continued)";
    // Only "Do It" carries the plan out; 0 (another box was open) is no answer.
    game.CarryOutPlan = ops.ShowMessageDialog(game.AdviceText, IconAssistant, "Do It", "No Thanks", "", "", 1,
                                              caption) == AnswerDoIt;
  }
  game.NestedDialogOpen = false;

  game.HighlightedCard = 0;
  game.TurnPhase = phase;
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
  SwapHands(game);
  game.CardTakenFromPile = takenCard;

  if (phase == PhaseTakeCard) {
    // The first step of the plan tells which pile the player should draw from.
    if (game.TurnPlan[1].Kind == KindTakeDiscard) ops.MoveCursorToDiscardPile();
    else ops.MoveCursorToStock();
  } else if (game.PrefAutoMouse) {
    // The search needs the hands swapped back, since it looks through the player's slots. A card
    // no longer found leaves the pointer where it is.
    const int slot = FindPlayerSlotOfCard(game, game.PointerCard);
    if (slot != 0) {
      game.LastTouchedSlot = slot;
      ops.MoveCursorToHandCard(slot);
    }
  }

  ops.SetMousePointer(PointerDefault);
  // AssistantRunning is still set here, which makes PauseUnlessFast skip its pauses during the
  // execution; it is cleared only afterwards.
  if (game.CarryOutPlan) {
    ExecutePlanForPlayer(game);
    game.CarryOutPlan = false;
  }
  game.AssistantRunning = false;
}

// ---- the executor ----

void ExecutePlanForPlayer(Game& game) {
  TableOps& ops = *game.ops;
  // Kept across the plan restore and put back, so the player's own taken card outlives the one
  // used in planning.
  const int takenCard = game.CardTakenFromPile;
  RestoreBestPlan(game);
  CopyPlanForExecution(game);
  game.CardTakenFromPile = takenCard;
  ClearCardSelection(game);
  game.AssistantContinues = false;
  // A round serial, not the round number: a game that ends in round 1 starts the next game
  // in round 1 again.
  const int serial = game.RoundSerial;

  // Count of the first step is read here as the number of steps in the whole plan, not as a number
  // of cards.
  const int steps = std::min(game.ExecutionPlan[1].Count, MaxPlanSteps);
  for (int s = 1; s <= steps; ++s) {
    if (!game.AutoPlayRunning) ops.SetMousePointer(PointerBusy);
    if (AutoPlayStopRequested(game)) break;
    // Once another round has begun the remaining steps name cards of the old one, so the plan is
    // dropped.
    if (game.RoundSerial != serial) {
      game.AssistantContinues = false;
      break;
    }
    game.CommandBusy = true;
    PlanStep& step = game.ExecutionPlan[s];
    bool goOn = true;
    switch (step.Kind) {
      case KindTakeStock:
        // Checked before the stock card is shown or lifted, because in this case the player draws
        // nothing.
        if (UpcardGoesToOpponent(game)) {
          // The player declined the upcard: the opponent claims it and plays first.
          HandUpcardToOpponent(game);
          goOn = false;
          break;
        }
        // HandleStockClick refuses any other phase, so the draw phase is set first.
        SetTurnPhase(game, PhaseTakeCard);
        ops.DrawStockTopFaceUp();
        if (game.PrefNoAnimation) PauseUnlessFast(game, AssistantStepPauseMs);
        else ops.PickUpStockCard(true);
        ops.DrawStockNormal();
        // A slot left from an earlier gesture would place the new card there; 0 means the default
        // place.
        game.DropSlot = 0;
        if (!HandleStockClick(game, ButtonLeft, 0, 0)) {
          goOn = false;
          break;
        }
        SetTurnPhase(game, PhaseMeldOrDiscard);
        // The plan was made without knowing the drawn card. The flag makes the next advice name
        // that card and say that the turn must be completed.
        game.AssistantContinues = true;
        break;
      case KindTakeDiscard: {
        SetTurnPhase(game, PhaseTakeCard);
        const int pileIndex = step.Cards[DrawInfoPileIndex];
        HighlightTakenDiscard(game, pileIndex);
        // Starts at the top card and moves to the last match found. With the wanted card at
        // positions 2 and 5, j becomes 5; a wanted card of 0 keeps the top.
        int j = game.DiscardCount;
        const int wanted = step.Cards[DrawInfoCardTaken];
        for (int i = 1; i <= game.DiscardCount; ++i)
          if (wanted != 0 && SameCard(game.DiscardPile[i], wanted)) j = i;
        game.DropSlot = 0;
        if (!TakeDiscard(game, ButtonLeft, DiscardClickX(game, j), 1)) {
          goOn = false;
          break;
        }
        PauseUnlessFast(game, AssistantStepPauseMs);
        SetTurnPhase(game, PhaseMeldOrDiscard);
        game.HighlightedCard = 0;
        break;
      }
      case KindSet:
      case KindLowAceRun:
      case KindRun:
      case KindLayoff:
        goOn = LayMeldStep(game, s, serial);
        break;
      case KindDiscard:
        game.DropSlot = FindPlayerSlotOfCard(game, step.Cards[DiscardInfoCard]);
        PauseUnlessFast(game, AssistantStepPauseMs);
        // A card no longer in the hand gives slot 0, which ends the plan before a discard is
        // tried.
        goOn = game.DropSlot != 0 && DiscardPlayerCard(game);
        break;
      case KindFinishAfterKnock:
        PauseUnlessFast(game, AssistantStepPauseMs);
        SetTurnPhase(game, PhaseRoundOver);
        ScoreRound(game);
        break;
      case KindGoOut:
        PauseUnlessFast(game, AssistantStepPauseMs);
        SetTurnPhase(game, PhaseRoundOver);
        break;
      default:
        break;
    }
    // A refused step ends the plan, since the later steps count on its result. The cleanup below
    // still runs.
    if (!goOn) break;
  }

  // Under the AutoPlayer CommandBusy stays set after the plan, and the mouse pointer is left
  // alone.
  if (!game.AutoPlayRunning) {
    ops.SetMousePointer(PointerDefault);
    game.CommandBusy = false;
  }
}

}  // namespace gin
