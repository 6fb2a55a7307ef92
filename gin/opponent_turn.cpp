// The computer opponent's turn: draw, plan, decide and carry the plan out, with every motion,
// sound and word through the table interface.
//
// The planning runs on the real hand and table while window events may run (the searches let
// them), and every pass is rolled back with the opponent's snapshot; only the execution
// changes the table for real. A turn that the round outlives (a redeal inside the discard, or
// the round scored) stops touching the game as soon as it notices.
#include "gin/opponent_turn.h"

#include <algorithm>

#include "gin/actions.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/opponent.h"
#include "gin/planner.h"
#include "gin/round.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"

namespace gin {

namespace {

constexpr int MarkByOpponent = 1;
constexpr int MarkKnown = 2;
constexpr int IconWarning = 4;

int WithMark(int card, int mark) { return card / 10 * 10 + mark; }

bool Animating(const Game& game) { return !game.PrefNoAnimation; }

// The opponent's cards are drawn face up (always, or after a knock when the remaining cards
// are shown).
bool OpponentShownFaceUp(const Game& game) {
  return game.OpponentCardsFaceUp || (game.KnockState != 0 && game.PrefShowRemaining);
}

void PlayCardSound(Game& game) { game.ops->PlaySoundFile(game.PrefSoundCardPlace, false, false); }

// A pause that the Assistant and the quick AutoPlayer skip.
void PauseUnlessFast(Game& game, int ms) {
  if (game.AssistantRunning || (game.AutoPlayRunning && game.AutoPlayQuick)) return;
  game.ops->Pause(ms);
}

void SayMyGin(Game& game) { game.ops->Say(game.AutoPlayRunning ? "My jin." : "My jin. Lay down your cards"); }

int FindOpponentSlotOf(const Game& game, int card) {
  for (int slot = 1; slot <= std::min(game.OpponentSlotCount, HandSlots); ++slot)
    if (game.OpponentHand[slot] != EmptySlot && SameCard(game.OpponentHand[slot], card)) return slot;
  return 0;
}

void EmptyOpponentSlot(Game& game, int slot) {
  game.OpponentHand[slot] = EmptySlot;
  ++game.OpponentGapCount;
  RecountOpponentCards(game);
}

// Where the floating card goes to become the card at position (1-based) of the opponent's
// strip, kept left of the right-hand banner.
void GlideToOpponentPosition(Game& game, int position) {
  int x = game.OpponentArea.Left + game.OpponentHandLeft + (std::max(position, 1) - 1) * game.OpponentCardStep;
  x = std::min(x, game.Banner[1].Left - game.CardDrawWidth);
  game.ops->GlideFloatCard(x, game.OpponentArea.Top);
}

void GlideToMeldColumn(Game& game, int meld, int row) {
  int x = game.MeldArea.Left + static_cast<int>((meld - 1) * game.MeldColumnPitch);
  x = std::max(std::min(x, game.Table.Right() - game.CardDrawWidth), game.Table.Left);
  int y = game.MeldArea.Top + (row - 1) * game.MeldRowStep;
  y = std::max(std::min(y, game.MeldArea.Bottom() - game.CardHeight), game.MeldArea.Top);
  game.ops->GlideFloatCard(x, y);
}

void GlideToPile(Game& game) {
  const int x = game.DiscardArea.Left + (std::max(game.DiscardCount, 1) - 1) * game.DiscardStep;
  game.ops->GlideFloatCard(x, game.DiscardArea.Top);
}

bool HandEmptiedByPlan(const Game& game) {
  return (game.DiscardReserve == 1 && game.OpponentCardCount == 1) ||
         (game.DiscardReserve == 0 && game.OpponentCardCount <= 1);
}

bool PlanCounts(const Game& game) {
  return game.TurnPlanCount > 3 || (game.TurnPlanCount == 3 && game.KnockState == SidePlayer);
}

}  // namespace

// ---- the turn ----

void PlayOpponentTurn(Game& game) {
  const int serial = game.RoundSerial;
  game.AiSkill = game.PrefOpponentSkill;
  game.TurnPhase = PhaseOpponent;
  game.SideToMove = SideOpponent;
  game.CardTakenFromPile = 0;
  game.HighlightedCard = 0;
  game.ops->SetMousePointer(PointerBusy);
  ShowStatus(game, StatusOpponentThinking);

  RunOpponentTurn(game);

  // A redeal inside the turn has started another round: this turn is over.
  if (game.RoundSerial != serial) {
    game.AiSkill = RestingSkill;
    return;
  }
  if (!game.AutoPlayRunning) game.ops->SetMousePointer(PointerDefault);
  if (game.KnockState == SideOpponent && game.OpponentCardCount > 0 && !game.AutoPlayRunning)
    game.ops->Say("Lay down your cards");

  if (game.LeadExchange == -1) {
    // The player took the upcard the opponent declined and plays the turn.
    SetTurnPhase(game, game.TurnPhase);
    game.AiSkill = RestingSkill;
    return;
  }

  game.ops->SetMousePointer(PointerDefault);
  if (game.TurnPhase == PhaseRoundOver) {
    game.AiSkill = RestingSkill;
    ScoreRound(game);
    return;
  }
  ++game.TurnNumber;
  game.ops->DrawStatusField(17);
  game.SideToMove = SidePlayer;
  if (game.KnockState != 0) {
    if (game.OpponentCardCount == 0) {
      game.GinMeldCount = game.MeldCount;
      CheckSingleSuitHand(game, SideOpponent);
    }
    SetTurnPhase(game, PhaseMeldOrDiscard);
    game.DiscardReserve = 0;
    SaveOrRestoreTurnSnapshot(game, SidePlayer, SnapshotSave);
    game.LastTouchedSlot = 0;
    game.ops->MoveCursorToHandCard(game.LastTouchedSlot);
    game.ops->EnableTableArea(true);
  } else {
    SetTurnPhase(game, PhaseTakeCard);
  }
  game.AiSkill = RestingSkill;
}

void RunOpponentTurn(Game& game) {
  const int serial = game.RoundSerial;
  game.CardTakenFromPile = 0;
  game.OpponentPileTakes = 0;
  game.AssistantContinues = false;
  ClearPlanSteps(game);

  if (DecideOpponentDraw(game)) {
    game.PickedDiscardIndex = -1;
    if (!PlanOpponentMelds(game)) return;
    game.TurnPlan[1].Kind = KindEmpty;
    if (!game.QuickDisplayActive) PauseUnlessFast(game, OpponentThinkPauseMs);
    SortOpponentHand(game);
    game.ops->DrawOpponentHand(true);
    game.CarryOutPlan = false;
    MergeLayoffsIntoMelds(game);
    DecideKnock(game);
    ExecuteOpponentPlan(game);
    if (game.RoundSerial != serial) return;
    if (game.KnockState == SideOpponent && (game.OpponentCardCount > 0 || game.PrefLayoffOnGin)) {
      game.PlayerDeadwood = ComputePlayerDeadwood(game, Mode803);
      game.ops->DrawStatusField(14);
    }
    game.ops->EnableMeldArea(true);
  } else if (game.LeadExchange == -1) {
    // The player accepted the declined upcard: it is taken for the player through the same
    // entry a drag from the pile uses, and the player plays the turn.
    game.SideToMove = SidePlayer;
    game.TurnPhase = PhaseTakeCard;
    game.PickedDiscardIndex = game.DiscardCount;
    HighlightTakenDiscard(game, game.DiscardCount);
    TakeDiscard(game, 1, 1, 1);
    game.ops->Pause(OpponentThinkPauseMs);
    game.TurnPhase = PhaseMeldOrDiscard;
    game.HighlightedCard = 0;
  } else {
    if (!game.AutoPlayRunning) {
      game.ops->RingBell();
      game.ops->ShowMessageDialog("Opponent has declined to take\ncards from the discard pile", IconWarning, "OK", "",
                                  "", "", 1, "No More Cards");
    }
    game.TurnPhase = PhaseRoundOver;
  }
}

bool PlanOpponentMelds(Game& game) {
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
  const bool playerDown = game.KnockState == SidePlayer;
  // Without a pass that counts the plan stays as it came: with the player down, no lay-offs.
  if (!playerDown) PlanOpponentDiscard(game);
  SaveBestPlan(game);
  int best = 999;

  const int passes = game.AiSkill > SkillNovice ? 2 : 1;
  for (int pass = 1; pass <= passes; ++pass) {
    SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
    LoadCardMatrix(game, SourceOpponentHand, Mode800);
    ClearPlanSteps(game);
    if (pass == 1) {
      FindRunsInHand(game);
      FindSetsInHand(game);
    } else {
      FindSetsInHand(game);
      FindRunsInHand(game);
    }
    FindLayoffs(game);
    if (!playerDown) PlanOpponentDiscard(game);
    if (AutoPlayStopRequested(game)) {
      // Stopped: the hypothetical melds must not stay on the table.
      SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
      return false;
    }
    if (!PlanCounts(game)) continue;
    const int deadwood = PlannedDeadwood(game);
    if (deadwood <= best && DiscardIsNotTakenCard(game)) {
      SaveBestPlan(game);
      if (HandEmptiedByPlan(game)) break;
      best = deadwood - 1;
    }
  }
  RestoreBestPlan(game);
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
  return true;
}

void ExecuteOpponentPlan(Game& game) {
  const int serial = game.RoundSerial;
  CopyPlanForExecution(game);
  const int count = std::min(game.ExecutionPlan[1].Count, MaxPlanSteps);
  for (int step = 1; step <= count; ++step) {
    if (AutoPlayStopRequested(game) || game.RoundSerial != serial) return;
    const PlanStep& s = game.ExecutionPlan[step];
    switch (s.Kind) {
      case KindSet:
      case KindLowAceRun:
      case KindRun: {
        if (game.MeldCount >= MaxTableMelds) break;
        const int meld = ++game.MeldCount;
        game.TableMelds[meld] = TableMeld{};
        game.TableMelds[meld].Kind = s.Kind;
        game.TableMelds[meld].Suit = s.Kind == KindSet ? 999 : s.Suit;
        game.CurrentMeldIndex = meld;
        LayDownOpponentMeld(game, step);
        break;
      }
      case KindLayoff: {
        const int meld = FindMeldOfCard(game, s.Target);
        if (meld == 0) break;
        TableMeld& target = game.TableMelds[meld];
        bool hasAce = false;
        for (int i = 1; i <= std::min(s.Count, MaxMeldCards); ++i) hasAce = hasAce || GetCardRank(s.Cards[i]) == 1;
        if (target.Kind == KindRun && hasAce && GetCardRank(s.Target) < 8) target.Kind = KindLowAceRun;
        game.CurrentMeldIndex = meld;
        LayDownOpponentMeld(game, step);
        break;
      }
      case KindDiscard: {
        const int slot = FindOpponentSlotOf(game, s.Cards[DiscardInfoCard]);
        if (slot == 0) break;
        game.DiscardSlot = slot;
        DiscardOpponentCard(game);
        break;
      }
      case KindGoOut:
        game.DiscardReserve = 0;
        game.TurnPhase = game.KnockState == SidePlayer ? PhaseRoundOver : PhaseMeldOrDiscard;
        break;
      default: break;
    }
  }
}

void LayDownOpponentMeld(Game& game, int step) {
  const PlanStep& s = game.ExecutionPlan[step];
  const int meldIndex = game.CurrentMeldIndex;
  if (game.KnockState == 0) {
    game.KnockState = SideOpponent;
    game.ops->WaitForSound();
    game.ops->DrawOpponentHand(false);
    game.ops->PlaySoundFile(game.PrefSoundKnock, false, false);
  }

  TableMeld& meld = game.TableMelds[meldIndex];
  const int count = std::min(s.Count, MaxMeldCards - meld.Count);
  for (int i = 1; i <= count; ++i) meld.Cards[meld.Count + i] = WithMark(s.Cards[i], MarkByOpponent);
  meld.Count += count;
  game.PendingMeldCards = 0;
  SortMeldCards(game, meldIndex);
  if (meld.Count >= 1) {
    meld.BottomRank = GetCardRank(meld.Cards[meld.Count]);
    const int topRank = GetCardRank(meld.Cards[1]);
    // A run ending in an ace counts it high; a set keeps its own rank, aces included.
    meld.TopRank = meld.Kind != KindSet && topRank == 1 ? 14 : topRank;
  }

  AnimateOpponentMeld(game, step);
  if (!Animating(game)) PlayCardSound(game);

  // Only a hand emptied by the opponent's own going down is its gin (or Double Gin): cards
  // laid off onto the player's melds after the player went down are no gin of the opponent's,
  // and the flag would otherwise double the bonus of the player's plain gin.
  if (game.OpponentCardCount == 0 && game.KnockState == SideOpponent) {
    if (game.PrefDoubleGin) game.DoubleGinFlag = true;
    SayMyGin(game);
  }

  game.ops->DrawOpponentHand(false);
  game.NewMeldMode = s.Kind != KindLayoff;
  game.ops->DrawMeldColumn(meldIndex);
  if (!game.QuickDisplayActive) game.ops->Pause(OpponentThinkPauseMs);

  if (game.HighlightedCard != 0 && !game.PrefNoDiscardHilite) {
    for (int m = meldIndex; m <= std::min(game.MeldCount, MaxTableMelds); ++m) {
      const TableMeld& laid = game.TableMelds[m];
      bool found = false;
      for (int i = 1; i <= std::min(laid.Count, MaxMeldCards); ++i) found = found || SameCard(laid.Cards[i], game.HighlightedCard);
      if (found) {
        game.HighlightedCard = 0;
        game.ops->DrawMeldColumn(m);
        break;
      }
    }
  }
}

void AnimateOpponentMeld(Game& game, int step) {
  const PlanStep& s = game.ExecutionPlan[step];
  const int meldIndex = game.CurrentMeldIndex;
  const int count = std::min(s.Count, MaxMeldCards);
  for (int k = 1; k <= count; ++k) {
    const int slot = FindOpponentSlotOf(game, s.Cards[k]);
    if (slot == 0) continue;  // already on the table
    // Each card found is taken out of the hand with its own count, so a card that is not
    // there never costs the hand a count.
    if (!Animating(game)) {
      EmptyOpponentSlot(game, slot);
      continue;
    }
    game.ops->PickUpOpponentCard(game.OpponentHand[slot], slot, true);
    EmptyOpponentSlot(game, slot);
    game.ops->DrawOpponentHand(false);
    GlideToMeldColumn(game, meldIndex, k);
    if (count > 1)
      for (int j = 1; j <= std::min(k, game.TableMelds[meldIndex].Count); ++j)
        game.ops->DrawMeldCard(meldIndex, j, j == k);
    game.ops->WaitForSound();
    game.ops->HideFloatCard();
    PlayCardSound(game);
  }
}

void DiscardOpponentCard(Game& game) {
  const int slot = game.DiscardSlot;
  if (slot < 1 || slot > game.OpponentSlotCount || game.OpponentHand[slot] == EmptySlot) return;
  if (game.DiscardCount >= DeckCards) return;
  game.ops->EnableTableArea(false);
  SetTurnPhase(game, game.TurnPhase);

  const int card = game.OpponentHand[slot];
  game.DiscardPile[++game.DiscardCount] = WithMark(card, MarkByOpponent);
  CountDiscard(game, card, game.CardTakenFromPile != 0);
  EmptyOpponentSlot(game, slot);
  game.DiscardReserve = 0;

  if (Animating(game)) {
    const bool faceDown = game.KnockState == SideOpponent && !OpponentShownFaceUp(game);
    game.ops->PickUpOpponentCard(faceDown ? EmptySlot : card, slot, true);
    game.ops->DrawOpponentHand(false);
    GlideToPile(game);
  } else {
    game.ops->DrawOpponentHand(false);
  }
  game.ops->DrawDiscardTop();
  PlayCardSound(game);

  if (game.OpponentCardCount == 0 && game.KnockState == SideOpponent) SayMyGin(game);

  if (CheckTiedRoundOrImpasse(game, SideOpponent)) return;
  game.ops->RedrawRoundAndTurn();
}

void MoveDiscardToOpponentHand(Game& game) {
  if (game.DiscardCount < 1 || game.OpponentSlotCount >= HandSlots) return;
  if (Animating(game)) game.ops->PickUpDiscards(game.PickedDiscardIndex);

  const int oldTop = game.DiscardCount;
  ++game.OpponentSlotCount;
  RecountOpponentCards(game);
  ++game.OpponentPileTakes;
  game.DiscardReserve = game.PrefDoubleGin ? 0 : 1;
  game.OpponentHand[game.OpponentSlotCount] = WithMark(game.DiscardPile[oldTop], MarkKnown);
  game.DiscardPile[oldTop] = 0;
  --game.DiscardCount;
  game.ops->RedrawDiscardPile(oldTop);

  if (Animating(game))
    GlideToOpponentPosition(game, OpponentShownFaceUp(game) ? game.OpponentSlotCount : game.OpponentCardCount);
  SortOpponentHand(game);
  if (Animating(game) && !game.QuickDisplayActive) game.ops->PaintFloatCorners(false);
  game.ops->HideFloatCard();
  game.ops->DrawOpponentHand(false);
  PlayCardSound(game);
}

void MoveStockCardToOpponentHand(Game& game) {
  if (game.StockNext < 1 || game.StockNext > game.DeckCount || game.OpponentSlotCount >= HandSlots) return;
  const bool faceUp = OpponentShownFaceUp(game);
  if (!Animating(game)) {
    if (!game.PrefNoStockHilite) {
      if (faceUp)
        game.ops->DrawStockTopFaceUp();
      else
        game.ops->DrawStock(RopInvertedCopy);
    }
    game.ops->Pause(game.QuickDisplayActive ? StockShowQuickPauseMs : StockShowPauseMs);
  } else {
    game.ops->PickUpStockCard(faceUp);
    if (!faceUp && !game.PrefNoStockHilite) {
      game.ops->Pause(StockBackPauseMs);
      game.ops->LoadCardIntoFloat(RopPlainCopy, EmptySlot);
    }
    GlideToOpponentPosition(game, (faceUp ? game.OpponentSlotCount : game.OpponentCardCount) + 1);
  }

  game.OpponentHand[++game.OpponentSlotCount] = game.Deck[game.StockNext];
  game.DiscardReserve = game.PrefDoubleGin ? 0 : 1;
  RecountOpponentCards(game);
  ++game.StockNext;
  game.ops->DrawStockNormal();
  SortOpponentHand(game);
  game.ops->DrawOpponentHand(false);
  game.ops->HideFloatCard();
  PlayCardSound(game);
  game.ops->DrawStatusField(15);
}

void HighlightTakenDiscard(Game& game, int pileIndex) {
  if (game.PrefNoDiscardHilite && !game.AutoPlayRunning) return;
  if (pileIndex < 1 || pileIndex > std::min(game.DiscardCount, DeckCards)) return;
  if (!game.QuickDisplayActive) game.ops->Pause(HighlightPauseMs);
  game.DiscardHighlighted[pileIndex] = true;
  game.ops->DrawDiscardCard(game.DiscardPile[pileIndex], pileIndex);
  game.HighlightedCard = game.DiscardPile[pileIndex];
  game.ops->Pause(game.QuickDisplayActive ? HighlightQuickPauseMs : HighlightPauseMs);
  game.DiscardHighlighted[pileIndex] = false;
  game.HighlightedCard = 0;
}

int FindLastOpponentSlot(const Game& game) {
  for (int slot = std::min(game.OpponentSlotCount, HandSlots); slot >= 1; --slot)
    if (game.OpponentHand[slot] != EmptySlot) return slot;
  return 0;
}

void RunOpponentLayoffs(Game& game) {
  game.PickedDiscardIndex = -1;
  ClearPlanSteps(game);
  game.DiscardReserve = 0;
  if (!PlanOpponentMelds(game)) return;
  game.TurnPlan[1].Kind = KindEmpty;
  if (!game.QuickDisplayActive) PauseUnlessFast(game, OpponentThinkPauseMs);
  game.CarryOutPlan = false;
  MergeLayoffsIntoMelds(game);
  ExecuteOpponentPlan(game);
}

}  // namespace gin
