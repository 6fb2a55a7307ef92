// The turn planner: saving and restoring the best plan, the copy for execution, the merge of
// lay-offs into the melds planned with them, and the plans made on exchanged hands for the
// Assistant, the deadwood counter and the meldable-card test.
//
// Plans are made on the real hand and table and rolled back with the opponent's snapshot; the
// routines that run on the player's cards also put back the round state they pass through, so
// a plan made for the player leaves no trace in the game.
#include "gin/planner.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/opponent.h"
#include "gin/rating.h"
#include "gin/scoring.h"
#include "platform/runtime/conventions.h"

namespace gin {

namespace {

constexpr int NoPassDeadwood = 999;
constexpr int JokerRank = 14;

bool IsRun(int kind) { return kind == KindLowAceRun || kind == KindRun; }
bool IsMeld(int kind) { return kind == KindSet || IsRun(kind); }

// The card a draw step takes from the pile: recorded when the plan was made, else read from
// the pile index of a take-the-discard step. The record comes first because the opponent's own
// draw leaves step 1 empty and a made draw is marked done (kind + 100): a kind-2 step alone
// would let a plan throw the card just taken.
int CardTakenByPlan(const Game& game) {
  if (game.CardTakenFromPile != 0) return game.CardTakenFromPile;
  const PlanStep& draw = game.TurnPlan[1];
  if (draw.Kind == KindTakeDiscard) {
    const int index = draw.Cards[DrawInfoPileIndex];
    if (index >= 1 && index <= std::min(game.DiscardCount, DeckCards)) return game.DiscardPile[index];
  }
  return 0;
}

// The card of a planned draw put into a new slot of the working hand.
void AddCardToHand(Game& game, int card) {
  if (game.OpponentSlotCount >= HandSlots) return;
  game.OpponentHand[++game.OpponentSlotCount] = card;
  RecountOpponentCards(game);
  game.DiscardReserve = game.PrefDoubleGin ? 0 : 1;
}

// The unseen-card list is the opponent's memory, kept in its own turn; on exchanged hands it is
// rebuilt only for the AutoPlayer at Master, the one player whose discard choice reads it.
void RebuildUnseenCardsIfUsed(Game& game) {
  if (game.SideToMove == SideOpponent || (game.AutoPlayRunning && game.AiSkill == SkillMaster)) ListUnseenCards(game);
}

int TopDiscardTaken(const Game& game) {
  return game.DiscardCount >= 1 ? game.DiscardPile[game.DiscardCount] / 10 * 10 + 2 : 0;
}

// The step that closes the player's planned turn: a discard, or (the opponent has gone down)
// the click on the mat after the lay-offs.
void PlanClosingStep(Game& game) {
  if (game.KnockState == SideOpponent) {
    const int step = AppendPlanStep(game);
    if (step != 0) game.TurnPlan[step].Kind = KindFinishAfterKnock;
  } else {
    PlanOpponentDiscard(game);
  }
}

void CopySteps(const Plan& from, Plan& to, int count) {
  for (int i = 1; i <= MaxPlanSteps; ++i) to[i] = i <= count ? from[i] : PlanStep{};
}

int ClampCount(int count) { return std::clamp(count, 2, MaxPlanSteps); }

// Round state that planning on the player's cards passes through; put back afterwards.
struct PlayerPlanGuard {
  explicit PlayerPlanGuard(Game& g)
      : game(g),
        phase(g.TurnPhase),
        picked(g.PickedDiscardIndex),
        taken(g.CardTakenFromPile),
        discardCount(g.DiscardCount),
        discardSlot(g.DiscardSlot),
        discardProtected(g.DiscardWasProtected),
        playerSummary(g.PlayerSummary),
        opponentSummary(g.OpponentSummary) {}
  ~PlayerPlanGuard() {
    game.TurnPhase = phase;
    game.PickedDiscardIndex = picked;
    game.CardTakenFromPile = taken;
    game.DiscardCount = discardCount;
    game.DiscardSlot = discardSlot;
    game.DiscardWasProtected = discardProtected;
    game.PlayerSummary = playerSummary;
    game.OpponentSummary = opponentSummary;
  }
  PlayerPlanGuard(const PlayerPlanGuard&) = delete;
  PlayerPlanGuard& operator=(const PlayerPlanGuard&) = delete;

  Game& game;
  int phase, picked, taken, discardCount, discardSlot;
  bool discardProtected;
  HandSummary playerSummary, opponentSummary;
};

// Rank of a card inside a run: an ace after a king counts above it.
bool CardLiesAbove(int card, int other) {
  if (GetCardRank(card) == 1 && GetCardRank(other) == 13) return true;
  return GetCardRank(card) > GetCardRank(other);
}

bool StepHoldsCard(const PlanStep& step, int card) {
  for (int i = 1; i <= std::min(step.Count, MaxMeldCards); ++i)
    if (SameCard(step.Cards[i], card)) return true;
  return false;
}

// Tries to fold the lay-off into the meld step; true when it did.
bool MergeInto(Game& game, PlanStep& meld, const PlanStep& layoff, int pass) {
  if (meld.Count < 1 || meld.Count >= MaxMeldCards || layoff.Count != 1) return false;
  if (!StepHoldsCard(meld, layoff.Target)) return false;
  const int card = layoff.Cards[1];
  const int rank = GetCardRank(card);
  auto append = [&] { meld.Cards[++meld.Count] = card; };
  auto prepend = [&] {
    for (int i = meld.Count; i >= 1; --i) meld.Cards[i + 1] = meld.Cards[i];
    meld.Cards[1] = card;
    ++meld.Count;
  };

  bool merged = false;
  if (IsRun(meld.Kind)) {
    if (GetCardSuit(card) != meld.Suit || rank == JokerRank) return false;
    const int first = GetCardRank(meld.Cards[1]);
    const int last = GetCardRank(meld.Cards[meld.Count]);
    if (rank == 1) {
      if (last == 13 && IsAceHighAllowed(game)) {
        append();
        merged = true;
      } else if (first == 2 && IsRuleSwitchOn(game)) {
        prepend();
        meld.Kind = KindLowAceRun;
        merged = true;
      }
    } else if (pass == 1 && rank == last + 1) {
      append();
      merged = true;
    } else if (rank == first - 1) {
      prepend();
      merged = true;
    }
  } else if (meld.Kind == KindSet && pass == 2 && rank == GetCardRank(meld.Cards[1])) {
    append();
    merged = true;
  }
  if (merged) meld.Points += layoff.Points;
  return merged;
}

}  // namespace

// ---- best plan and copies ----

void SaveBestPlan(Game& game) {
  const int count = ClampCount(game.TurnPlanCount);
  CopySteps(game.TurnPlan, game.BestPlan, count);
  PlanStep& draw = game.BestPlan[1];
  draw.Count = count;
  draw.Cards[DrawInfoPileIndex] = game.PickedDiscardIndex;
  draw.Cards[DrawInfoPileSize] = game.DiscardCount;
  draw.Cards[DrawInfoDeadwood] = OpponentHandPoints(game);
  draw.Cards[DrawInfoCardTaken] = game.CardTakenFromPile;
  draw.Cards[DrawInfoHighestSlot] = FindHighestOpponentCard(game);
  game.BestPlanSummary = game.OpponentSummary;
}

void RestoreBestPlan(Game& game) {
  const PlanStep& draw = game.BestPlan[1];
  const int count = ClampCount(draw.Count);
  game.TurnPlanCount = count;
  game.PickedDiscardIndex = draw.Cards[DrawInfoPileIndex];
  game.DiscardCount = draw.Cards[DrawInfoPileSize];
  game.CardTakenFromPile = draw.Cards[DrawInfoCardTaken];
  CopySteps(game.BestPlan, game.TurnPlan, count);
  game.OpponentSummary = game.BestPlanSummary;
}

void CopyPlanForExecution(Game& game) {
  // Every card of every step is copied: a merged meld can hold more than five cards, and a
  // step carried out with only part of its cards would leave the rest stranded in the hand.
  const int count = ClampCount(game.TurnPlanCount);
  CopySteps(game.TurnPlan, game.ExecutionPlan, count);
  PlanStep& draw = game.ExecutionPlan[1];
  draw.Count = count;
  draw.Cards[DrawInfoPileIndex] = game.PickedDiscardIndex;
  draw.Cards[DrawInfoPileSize] = game.DiscardCount;
  draw.Cards[DrawInfoCardTaken] = game.CardTakenFromPile;
}

bool DiscardIsNotTakenCard(const Game& game) {
  const int taken = CardTakenByPlan(game);
  if (taken == 0) return true;
  for (int i = 3; i <= std::min(game.TurnPlanCount, MaxPlanSteps); ++i) {
    const PlanStep& step = game.TurnPlan[i];
    if (step.Kind == KindDiscard && SameCard(step.Cards[DiscardInfoCard], taken)) return false;
  }
  return true;
}

void PlanTakeDiscard(Game& game) {
  if (WantsDiscard(game, false)) {
    PlanStep& draw = game.TurnPlan[1];
    draw = PlanStep{};
    draw.Kind = KindTakeDiscard;
    draw.Cards[DrawInfoPileIndex] = game.DiscardCount;
    game.PickedDiscardIndex = game.DiscardCount;
    game.CardTakenFromPile = game.DiscardPile[game.DiscardCount];
    SaveBestPlan(game);
  } else {
    game.TurnPlan[1] = PlanStep{};
    game.PickedDiscardIndex = 0;
  }
}

// ---- planning the player's turn ----

void PlanTurnForAssistant(Game& game) {
  ClearPlanSteps(game);
  if (game.TurnPhase == PhaseTakeCard) {
    game.CardTakenFromPile = 0;
    PlanTakeDiscard(game);
    if (game.TurnPlan[1].Kind != KindTakeDiscard) {
      ClearPlanSteps(game);
      if (game.StockNext > game.DeckCount) {
        // Nothing to draw: the round ends. The empty plan is the best one.
        game.TurnPhase = PhaseRoundOver;
        SaveBestPlan(game);
      } else {
        // Only the draw is planned; the rest waits until the stock card is seen.
        game.TurnPlan[1] = PlanStep{};
        game.TurnPlan[1].Kind = KindTakeStock;
        AddCardToHand(game, game.Deck[game.StockNext]);
        RebuildUnseenCardsIfUsed(game);
        game.PickedDiscardIndex = 0;
        SaveBestPlan(game);
      }
    } else {
      AddCardToHand(game, TopDiscardTaken(game));
      RebuildUnseenCardsIfUsed(game);
      SaveBestPlan(game);
      game.TurnPhase = PhaseMeldOrDiscard;
    }
  } else {
    // The card has been drawn. The card taken from the pile this turn stays recorded, so the
    // plan never throws it and the player's own discard check still knows it.
    PlanStep& draw = game.TurnPlan[1];
    if (draw.Kind == KindTakeStock || draw.Kind == KindTakeDiscard) draw.Kind += KindDrawDone;
    draw.Cards[DrawInfoPileIndex] = -1;
    game.PickedDiscardIndex = -1;
    game.TurnPhase = PhaseMeldOrDiscard;
    // A first turn begun with the upcard the opponent declined had no draw planned, so the list
    // would still be the previous round's. After a planned draw this builds the same list again.
    if (game.SideToMove == SidePlayer) RebuildUnseenCardsIfUsed(game);
  }

  if (game.TurnPhase == PhaseMeldOrDiscard) {
    PlanClosingStep(game);
    SaveBestPlan(game);
    int best = NoPassDeadwood;
    const int passes = game.AiSkill > SkillNovice ? 2 : 1;
    for (int pass = 1; pass <= passes; ++pass) {
      SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
      const int drawKind = game.TurnPlan[1].Kind;
      if (drawKind == KindTakeDiscard)
        AddCardToHand(game, TopDiscardTaken(game));
      else if (drawKind == KindTakeStock && game.StockNext <= game.DeckCount)
        AddCardToHand(game, game.Deck[game.StockNext]);
      if (pass == 1) {
        ClearPlanSteps(game);
        PlanClosingStep(game);
        SaveBestPlan(game);
      }
      LoadCardMatrix(game, SourceOpponentHand, Mode800);
      ClearPlanSteps(game);
      if (game.PickedDiscardIndex == 0) continue;
      if (pass == 1) {
        FindRunsInHand(game);
        FindSetsInHand(game);
      } else {
        FindSetsInHand(game);
        FindRunsInHand(game);
      }
      FindLayoffs(game);
      PlanClosingStep(game);
      const int deadwood = PlannedDeadwood(game);
      if (best >= deadwood && DiscardIsNotTakenCard(game)) {
        SaveBestPlan(game);
        if (pass == 1 && passes == 2) best = deadwood - 1;
      }
    }
  }
  RestoreBestPlan(game);
}

// ---- merging ----

void MergeLayoffsIntoMelds(Game& game) {
  auto& plan = game.TurnPlan;
  const int last = std::min(game.TurnPlanCount, MaxPlanSteps);
  int melds = 0, layoffs = 0;
  for (int i = 3; i <= last; ++i) {
    if (IsMeld(plan[i].Kind)) ++melds;
    if (plan[i].Kind == KindLayoff) ++layoffs;
  }
  if (melds > 0 && layoffs > 0) {
    for (int pass = 1; pass <= 2; ++pass) {
      bool mergedInSweep = true;
      while (mergedInSweep) {
        mergedInSweep = false;
        for (int l = 3; l <= last; ++l) {
          if (plan[l].Kind != KindLayoff) continue;
          for (int m = 3; m <= last; ++m) {
            if (!IsMeld(plan[m].Kind)) continue;
            if (MergeInto(game, plan[m], plan[l], pass)) {
              plan[l] = PlanStep{};
              mergedInSweep = true;
              break;
            }
          }
        }
      }
    }
  }

  // Two lay-offs where one goes onto the other's card become one two-card lay-off.
  for (int a = 3; a <= last; ++a) {
    if (plan[a].Kind != KindLayoff || plan[a].Count != 1) continue;
    for (int b = 3; b <= last; ++b) {
      if (b == a || plan[b].Kind != KindLayoff || plan[b].Count != 1) continue;
      if (!SameCard(plan[a].Target, plan[b].Cards[1])) continue;
      const int cardA = plan[a].Cards[1];
      const int cardB = plan[b].Cards[1];
      if (CardLiesAbove(cardA, cardB)) {
        plan[a].Cards[1] = cardB;
        plan[a].Cards[2] = cardA;
      } else {
        plan[a].Cards[1] = cardA;
        plan[a].Cards[2] = cardB;
      }
      plan[a].Count = 2;
      plan[a].Target = plan[b].Target;
      plan[a].Points += plan[b].Points;
      plan[b] = PlanStep{};
      break;
    }
  }
}

void OrderLayoffPair(Game& game, int step) {
  PlanStep& s = game.ExecutionPlan[step];
  if (s.Kind != KindLayoff || s.Count != 2) return;
  if (std::abs(GetCardRank(s.Cards[1]) - GetCardRank(s.Target)) == 2) std::swap(s.Cards[1], s.Cards[2]);
}

void SortPlanStepCards(Game& game, int step) {
  PlanStep& s = game.ExecutionPlan[step];
  const int count = std::min(s.Count, MaxMeldCards);
  auto key = [](int card) {
    const int suit = GetCardSuit(card);
    return GetCardRank(card) == JokerRank ? suit + 52 : suit + 4 * GetCardRank(card) - 4;
  };
  std::stable_sort(s.Cards.begin(), s.Cards.begin() + count, [&](int a, int b) { return key(a) < key(b); });
  if (IsAceHighAllowed(game) && count > 1 && GetCardRank(s.Cards[1]) == 1 && GetCardRank(s.Cards[count]) == 13) {
    const int ace = s.Cards[1];
    for (int i = 1; i < count; ++i) s.Cards[i] = s.Cards[i + 1];
    s.Cards[count] = ace;
  }
}

// ---- the player's deadwood and meldable cards ----

int ComputePlayerDeadwood(Game& game, int mode) {
  int deadwood = 0;
  int highestSlot = 0;
  {
    PlayerPlanGuard guard(game);
    game.HighlightedCard = 0;
    SwapHands(game);
    SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
    game.TurnPhase = PhaseMeldOrDiscard;
    PlanTurnForAssistant(game);
    deadwood = game.BestPlan[1].Cards[DrawInfoDeadwood];
    highestSlot = game.BestPlan[1].Cards[DrawInfoHighestSlot];
    SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
    SwapHands(game);
  }
  if (mode == Mode800 && game.KnockState != SideOpponent && highestSlot >= 1 && highestSlot <= HandSlots &&
      game.PlayerHand[highestSlot] != EmptySlot)
    deadwood -= GetCardPointValue(game.PlayerHand[highestSlot]);
  return deadwood;
}

bool IsPlayerCardMeldable(Game& game, int slot) {
  const int skill = game.AiSkill;
  const int phase = game.TurnPhase;
  // The searches append to the plan; a plan left full by an earlier run would refuse them.
  const Plan plan = game.TurnPlan;
  const int planCount = game.TurnPlanCount;
  game.AiSkill = RestingSkill;
  SwapHands(game);
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);

  bool meldable = false;
  if (slot >= 1 && slot <= game.OpponentSlotCount && game.OpponentHand[slot] != EmptySlot) {
    ClearPlanSteps(game);
    LoadCardMatrix(game, SourceOpponentHand, Mode800);
    FindRunsInHand(game);
    FindSetsInHand(game);
    FindLayoffs(game);
    meldable = game.OpponentHand[slot] == EmptySlot;
  }
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);

  SwapHands(game);
  game.TurnPlan = plan;
  game.TurnPlanCount = planCount;
  game.TurnPhase = phase;
  game.AiSkill = skill;
  return meldable;
}

// ---- deadwood ----

int OpponentHandPoints(const Game& game) { return SumOpponentDeadwood(game); }

int PlannedDeadwood(const Game& game) {
  int deadwood = OpponentHandPoints(game);
  int last = std::min(game.TurnPlanCount, MaxPlanSteps);
  if (last >= 3 && game.TurnPlan[last].Kind == KindGoOut) --last;
  if (last >= 3 && game.TurnPlan[last].Kind == KindDiscard)
    deadwood -= GetCardPointValue(game.TurnPlan[last].Cards[DiscardInfoCard]);
  return deadwood;
}

}  // namespace gin
