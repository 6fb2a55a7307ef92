/*
 * Runs the computer opponent's turn and chooses the cards it plays. RunOpponentTurn sets side and
 * skill, then DecideOpponentAction loads the hand into the workspace game.Eval, fills a plan of
 * steps and passes it to ExecuteOpponentAction, which plays the card of step 1 and lays the melds
 * of the later steps. The choosers work on the workspace alone, so it must be loaded for the side
 * in question before they are called. Playing or melding can complete a trick or end the round, so
 * callers take a RoundMark first and stop when SameRound fails.
 */
#include "pinochle/engine/opponent.h"

#include <algorithm>
#include <vector>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/melds.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/table_ops.h"

namespace pinochle {

namespace {

constexpr int ThinkPauseMs = 1000;
constexpr int MeldPauseMs = 1000;
// These four amounts shift a card's workspace value at skill 5, where the lower value is played
// first. The ten's penalty is twice the ace's, so when high cards are to be cashed a side ten goes
// before a side ace.
constexpr int AceCashPenalty = 50;
constexpr int AceKeepBonus = 60;
constexpr int TenCashPenalty = 100;
constexpr int TenKeepBonus = 40;
constexpr int TrumpValueBonus = 5;
// With fewer tens and aces than this in hand, skill 5 holds on to them as if they were part of an
// unfinished meld.
constexpr int FewHighCards = 4;

int RankOf(int card) { return GetCardRank(card); }
bool IsTrump(const Game& game, int card) { return GetCardSuit(card) == game.TrumpSuit; }

// The slot must lie in range, hold a card and not be excluded, so callers may pass an unchecked
// slot number.
bool Playable(const Game& game, int slot) {
  const Workspace& ws = game.Eval;
  return slot >= 1 && slot <= ws.SlotCount && ws.Hand[slot] != EmptySlot && !ws.Excluded[slot];
}

// Ignores exclusions on purpose: it is the last resort when every card is excluded, and it gives 0
// only for an empty hand.
int AnyCardSlot(const Game& game) {
  for (int s = 1; s <= game.Eval.SlotCount; ++s)
    if (game.Eval.Hand[s] != EmptySlot) return s;
  return 0;
}

// 0 free, 1 partial, 2 melded.
int ClassOf(const Game& game, int slot) {
  // The result indexes the three candidates of ChooseCardToPlay, which spends class 0 first and
  // class 2 last. A mark other than partial or melded counts as free.
  const int mark = game.Eval.Mark[slot];
  return mark == MarkPartial ? 1 : mark == MarkMelded ? 2 : 0;
}

int TensAndAces(const Workspace& ws) { return ws.RankCount[RankTen] + ws.RankCount[RankAce]; }

// Slot 0 means that nothing was chosen and becomes card 0, so a chooser with an empty hand reads
// no hand entry.
int CardInSlot(const Game& game, int slot) { return slot > 0 ? game.Eval.Hand[slot] : 0; }

}  // namespace

// Mode 3 compares ranks alone, whatever the suits. In the other modes a card of the same suit
// needs a strictly higher rank, so an equal card does not beat the one already played. Across
// suits only mode 1 lets a trump win; in mode 2 a card of another suit never beats.
bool CardBeats(const Game& game, int card, int other, int mode) {
  if (mode == 3) return RankOf(card) > RankOf(other);
  if (GetCardSuit(card) == GetCardSuit(other)) return RankOf(card) > RankOf(other);
  return mode == 1 && IsTrump(game, card);
}

// Sets only RoundhouseHoped, and clears it first so that an earlier hope does not survive into the
// play-off or a lower skill. The partial search runs on the workspace and leaves its marks there,
// which is why DecideOpponentAction loads the hand again afterwards.
void EvaluateHand(Game& game, int side) {
  game.RoundhouseHoped = false;
  if (game.EvalMode >= 3 && game.TrickState == StockPhase && game.PrefRoundhouse) {
    if (side == SideOpponent) LoadOpponentHandForEvaluation(game);
    else LoadPlayerHandForEvaluation(game);
    game.RoundhouseHoped = FindRoundhouse(game, FilterPartial);
  }
}

// Every slot's exclusion is rewritten, not added to: slots that are not melded become playable
// again, and flag false lifts all exclusions.
void MarkMeldCardsUnplayable(Game& game, bool flag) {
  for (int s = 1; s <= game.Eval.SlotCount; ++s)
    game.Eval.Excluded[s] = flag && game.Eval.Hand[s] != EmptySlot && game.Eval.Mark[s] == MarkMelded;
}

// Copies the step's cards to the selection that the meld routines read and returns the meld type.
// The count is capped at MaxMeldCards; entries past SelectionCount keep their old contents, so
// readers must go by the count.
int SelectionFromPlanStep(Game& game, int step) {
  const PlanStep& p = game.PlanSteps[step];
  game.SelectionCount = std::min(p.Count, MaxMeldCards);
  for (int i = 1; i <= game.SelectionCount; ++i) game.SelectionList[i] = p.Cards[i];
  return p.MeldType;
}

// Each card is taken out, the cards behind it close up, and it goes in at the end, so the meld
// ends up there in selection order. With A B C D E and the selection B, D, the first pass gives A
// C D E B and the second A C E B D. The slot is looked up anew for each card because the previous
// pass moved the others.
void MoveMeldCardsToBlockEnd(Game& game) {
  const int end = FindOpponentSlot(game);
  for (int i = 1; i <= game.SelectionCount; ++i) {
    const int slot = FindOpponentCardSlot(game, game.SelectionList[i]);
    if (slot == 0 || slot > end) continue;
    const int card = game.OpponentHand[slot];
    for (int s = slot; s < end; ++s) game.OpponentHand[s] = game.OpponentHand[s + 1];
    game.OpponentHand[end] = card;
  }
}

// Two copies of a card are not both needed for an unfinished meld, so one is freed and its value
// added to the other. With copies in slots 2 and 7, both partial and worth 10 and 15, slot 2
// becomes free with 0 and slot 7 holds 25. When the loop reaches slot 7, slot 2 is already free
// and no longer matches, so one copy stays partial. Only the main block before the first group
// takes part.
void MergeDuplicateMeldValues(Game& game) {
  Workspace& ws = game.Eval;
  const int end = ws.GroupStarts[1] == NoGroup ? ws.SlotCount : ws.GroupStarts[1] - 1;
  for (int s = 1; s <= end; ++s) {
    if (ws.Hand[s] == EmptySlot || ws.Mark[s] != MarkPartial) continue;
    for (int t = 1; t <= end; ++t) {
      if (t == s || ws.Hand[t] == EmptySlot || !SameRankAndSuit(ws.Hand[s], ws.Hand[t])) continue;
      if (ws.Mark[t] != MarkPartial && ws.Mark[t] != MarkMelded) continue;
      ws.Mark[s] = MarkFree;
      ws.Value[t] += ws.Value[s];
      ws.Value[s] = 0;
      break;
    }
  }
}

// Returns the later slot of a pair of equal side-suit cards below the ten, neither of them in a
// complete meld, so one copy stays in hand after the play. EmptySlot means there is no such pair.
int FindDuplicateLowCard(const Game& game) {
  const Workspace& ws = game.Eval;
  auto freeOrPartial = [&](int s) { return ws.Mark[s] == MarkFree || ws.Mark[s] == MarkPartial; };
  for (int t = 1; t <= ws.SlotCount; ++t) {
    const int card = ws.Hand[t];
    if (card == EmptySlot || IsTrump(game, card) || RankOf(card) >= RankTen || !freeOrPartial(t) || ws.Excluded[t])
      continue;
    for (int s = 1; s < t; ++s)
      if (ws.Hand[s] != EmptySlot && SameRankAndSuit(ws.Hand[s], card) && freeOrPartial(s)) return t;
  }
  return EmptySlot;
}

// Starts at a random slot and walks on to the first playable one, wrapping at the end. With 12
// slots and a start of 11, the order is 11, 12, 1, 2 and so on, so every slot is tried once.
int RandomCardChoice(Game& game) {
  const Workspace& ws = game.Eval;
  if (ws.SlotCount < 1) return 0;
  game.rng.Randomize(game.clock->SecondsSinceMidnight());
  const int start = game.rng.Between(1, ws.SlotCount);
  for (int k = 0; k < ws.SlotCount; ++k) {
    const int s = (start - 1 + k) % ws.SlotCount + 1;
    if (Playable(game, s)) return s;
  }
  // Every card excluded: any card will do.
  return AnyCardSlot(game);
}

// Estimates how many trumps the side opposite the workspace holds. Trumps in its groups are
// counted exactly; the rest are spread evenly over its main block and the stock. With 12 trumps, 4
// known and 1 in its groups, 7 are unseen. If its main block has 9 cards and the stock 19, its
// share is 9 / 27, giving 7 / 3 + 1, about 3.3.
double EstimateTrumpCounts(const Game& game) {
  const Workspace& ws = game.Eval;
  const bool player = ws.Side == SidePlayer;
  const auto& other = player ? game.OpponentHand : game.PlayerHand;
  const int otherSlots = player ? game.OpponentSlotCount : game.PlayerSlotCount;
  const int otherEnd = player ? OpponentMainBlockEnd(game) : PlayerMainBlockEnd(game);
  // A 64-card deck holds 16 cards of each suit, the other deck 12.
  const int trumpsPerSuit = game.DeckCount == 64 ? 16 : 12;
  int known = ws.SuitCount[game.TrumpSuit];
  for (int i = 1; i <= game.TrickCardCount; ++i)
    if (IsTrump(game, game.TrickCards[i])) ++known;
  int otherGroupTrumps = 0;
  for (int s = otherEnd + 1; s <= otherSlots; ++s)
    if (other[s] != EmptySlot && IsTrump(game, other[s])) ++otherGroupTrumps;
  // The last deck entry is the turned-up card. It is visible while stock remains, so it counts as
  // known here and is left out of the unseen stock below.
  if (CountStockRemaining(game) > 0 && IsTrump(game, game.Deck[game.DeckCount])) ++known;
  const int unseenTrumps = std::max(0, trumpsPerSuit - known - otherGroupTrumps);
  int otherMain = 0;
  for (int s = 1; s <= otherEnd; ++s)
    if (other[s] != EmptySlot) ++otherMain;
  const int unseenCards = otherMain + std::max(0, CountStockRemaining(game) - 1);
  const double share = unseenCards > 0 ? static_cast<double>(otherMain) / unseenCards : 0;
  return unseenTrumps * share + otherGroupTrumps;
}

// Measures the race to the goal for the side in the workspace and sets the flags and thresholds
// that ChooseCardToPlay reads; it does not knock itself. Both scores include the meld tallies.
void DecideKnock(Game& game) {
  const int skill = game.EvalMode;
  const Workspace& ws = game.Eval;
  const bool player = ws.Side == SidePlayer;
  const int own = player ? game.GamePointsPlayer + game.PlayerMeldTally : game.GamePointsOpponent + game.OpponentMeldTally;
  const int other = player ? game.GamePointsOpponent + game.OpponentMeldTally : game.GamePointsPlayer + game.PlayerMeldTally;
  const int s = CountStockRemaining(game);
  // The goal counts as near when the missing points are under 20 for each stock card left, at most
  // 100. With 3 cards left the limit is 60; from 5 cards on it is 100.
  game.OwnGoalNear = skill == 5 && game.Goal - own < std::min(20 * s, 100);
  // The other side's limit is tighter, 15 a card, so 6 cards give 90 and 7 are already capped at
  // 100. At skill 5 outstanding flush cards also raise the flag once fewer than 12 stock cards
  // remain.
  game.OtherGoalNear = skill >= 4 && (game.Goal - other < std::min(15 * s, 100) ||
                                      (skill == 5 && ws.FlushCardsOutstanding && s < 12));
  const int high = TensAndAces(ws);
  // MeldWorth is the number of points a meld must exceed to justify spending a high card on the
  // trick. At skill 5 it falls as the stock runs out and tens and aces pile up: 40, then 20, then
  // 0.
  if (skill < 5) game.MeldWorth = 20;
  else if (s < 4 && high > 6) game.MeldWorth = 0;
  else if (s < 10 && high > 3) game.MeldWorth = 20;
  else game.MeldWorth = 40;
  // Early in the stock, with more than 12 cards left, skill 5 asks for 20 points more before it
  // strains to win a trick with a meld in hand.
  game.LeadMeldWorth = game.MeldWorth + (skill == 5 && s > 12 ? 20 : 0);
  game.CashHighCards = false;
  if (skill == 5 && !game.OwnGoalNear && !game.OtherGoalNear && s < 10) {
    const auto& otherTypes = player ? game.OpponentGroupMeldTypes : game.PlayerGroupMeldTypes;
    bool otherFlush = false;
    for (int g = 1; g <= MaxGroups; ++g)
      if (otherTypes[g] == MeldFlush) otherFlush = true;
    const int trumps = ws.SuitCount[game.TrumpSuit];
    // Tens and aces are cashed before the play-off when trumps look bad there: the other side has
    // laid a flush and fewer than 5 trumps are held, or it is estimated to hold over 4 more than
    // this side.
    game.CashHighCards = (otherFlush && trumps < 5) || EstimateTrumpCounts(game) - trumps > 4;
  }
}

// Chooses a card for the stock phase in three stages: the meld finders mark what each card is good
// for, the skill adjusts marks and values, and one candidate per class is picked for taking,
// attempting or discarding.
int ChooseCardToPlay(Game& game) {
  Workspace& ws = game.Eval;
  const int skill = game.EvalMode;
  if (skill == 0) {
    game.PlayIntent = IntentDiscard;
    return CardInSlot(game, RandomCardChoice(game));
  }
  ClearEvaluationMarks(game);
  // The step count is put back after the searches, so melds looked for only to judge the hand do
  // not change the length of the caller's plan.
  const int planSteps = game.PlanStepCount;
  const int m = FindAllMelds(game, FilterAny);
  const int mPoints = m > 0 ? GetMeldPoints(game, m) : 0;
  // The first search only tells what a won trick would let this side meld. The marks are cleared
  // and set again by the wider searches, complete melds first and then partial ones, and these
  // decide the classes.
  ClearEvaluationMarks(game);
  FindAllMeldsAlternate(game, FilterAny);
  FindAllMeldsAlternate(game, FilterPartial);
  game.PlanStepCount = planSteps;
  DecideKnock(game);
  const bool goalFlag = game.OwnGoalNear || game.OtherGoalNear;
  if (skill >= 3) {
    MergeDuplicateMeldValues(game);
    const int high = TensAndAces(ws);
    for (int s = 1; s <= ws.SlotCount; ++s) {
      const int card = ws.Hand[s];
      if (card == EmptySlot || (ws.Mark[s] != MarkFree && ws.Mark[s] != MarkPartial)) continue;
      if (RankOf(card) == RankAce) {
        // At skills 3 and 4 an ace outside a complete meld is classed like a melded card, so it is
        // kept until nothing else fits.
        if (skill <= 4) {
          ws.Mark[s] = MarkMelded;
        } else if (!goalFlag) {
          // Near either goal the aces keep their marks and values, because winning tricks then
          // matters more than saving them.
          if (!IsTrump(game, card) && game.CashHighCards) {
            ws.Mark[s] = MarkFree;
            ws.Value[s] -= AceCashPenalty;
          } else if (high < FewHighCards) {
            ws.Mark[s] = MarkPartial;
            ws.Value[s] += AceKeepBonus;
          }
        }
      } else if (RankOf(card) == RankTen && skill == 5) {
        if (!IsTrump(game, card) && game.CashHighCards) {
          ws.Mark[s] = MarkFree;
          ws.Value[s] -= TenCashPenalty;
        } else if (high < FewHighCards) {
          ws.Mark[s] = MarkPartial;
          ws.Value[s] += TenKeepBonus;
        }
      }
    }
    // Rank is added last, with 5 more for a trump. Between cards of equal meld value the lower
    // rank therefore has the smaller value and goes first.
    for (int s = 1; s <= ws.SlotCount; ++s)
      if (ws.Hand[s] != EmptySlot) ws.Value[s] += RankOf(ws.Hand[s]) + (IsTrump(game, ws.Hand[s]) ? TrumpValueBonus : 0);
  }

  int cand[3] = {0, 0, 0};
  auto rank = [&](int s) { return RankOf(ws.Hand[s]); };
  auto isAce = [&](int s) { return rank(s) == RankAce; };
  // An odd number of trick cards means that the other side has led and this card completes the
  // trick.
  const bool following = game.TrickCardCount % 2 != 0;
  const int led = following ? game.TrickCards[game.TrickCardCount] : 0;
  bool taking = false;
  // There is a reason to win: a meld could be laid afterwards, or the other side must be held off.
  // Only cards that beat the lead compete, one per class.
  if (following && (m > 0 || game.OtherGoalNear)) {
    taking = true;
    game.PlayIntent = IntentTake;
    for (int s = 1; s <= ws.SlotCount; ++s) {
      if (!Playable(game, s) || !CardBeats(game, ws.Hand[s], led, 1)) continue;
      const int c = ClassOf(game, s);
      int& best = cand[c];
      // The first card that qualifies fills its class untested; the replace rules judge later
      // cards only. At skill 1 no rule applies, so the first card stays.
      if (best == 0) {
        best = s;
        continue;
      }
      bool replace = false;
      // Winning cheaply means the lowest card that still beats the lead. Skill 5 compares
      // workspace values instead of ranks, so it also weighs what the card could be melded for.
      if (skill == 2) replace = rank(s) < rank(best);
      else if (skill == 3 || skill == 4)
        replace = rank(s) < rank(best) && (c == 2 || game.OwnGoalNear || mPoints > 20 || !isAce(s));
      else if (skill == 5)
        replace = ws.Value[s] < ws.Value[best] && (game.OwnGoalNear || mPoints > game.MeldWorth || !isAce(s));
      if (replace) best = s;
    }
  } else if ((skill < 5 && m > 0) || mPoints > game.LeadMeldWorth || goalFlag) {
    game.PlayIntent = IntentAttempt;
    for (int s = 1; s <= ws.SlotCount; ++s) {
      if (!Playable(game, s)) continue;
      const int c = ClassOf(game, s);
      // Cards of a complete meld are not risked on an attempt; if nothing else is held, the
      // discard below chooses.
      if (c == 2) continue;
      int& best = cand[c];
      if (best == 0) {
        best = s;
        continue;
      }
      if (rank(s) <= rank(best) || skill <= 1) continue;
      bool replace = false;
      // From skill 3 an ace displaces a lower card only when the stakes cover it. For skills 3 and
      // 4 that is the own goal near or a meld over 20 points: with a meld of 20 the attempt stays
      // with the best card below the ace.
      if (skill == 2) replace = true;
      else if (skill <= 4) replace = game.OwnGoalNear || mPoints > 20 || !isAce(s);
      else replace = goalFlag || mPoints > game.MeldWorth || (!IsTrump(game, ws.Hand[s]) && rank(s) < RankAce);
      if (replace) best = s;
    }
  }
  (void)taking;
  // No winning attempt is wanted or possible, so the least useful card goes. Skill 5 first tries
  // to shed one of two equal low cards.
  if (cand[0] == 0 && cand[1] == 0 && cand[2] == 0) {
    game.PlayIntent = IntentDiscard;
    const int low = skill == 5 ? FindDuplicateLowCard(game) : EmptySlot;
    if (low != EmptySlot) {
      cand[0] = low;
    } else {
      for (int s = 1; s <= ws.SlotCount; ++s) {
        if (!Playable(game, s)) continue;
        const int c = ClassOf(game, s);
        int& best = cand[c];
        if (best == 0) {
          best = s;
          continue;
        }
        bool replace = false;
        // Melded cards are compared by rank alone. At skill 5 the other classes go by value, which
        // includes the penalties and bonuses set above.
        if (skill >= 2 && skill <= 4) replace = rank(s) < rank(best);
        else if (skill == 5) replace = c == 2 ? rank(s) < rank(best) : ws.Value[s] < ws.Value[best];
        if (replace) best = s;
      }
    }
  }
  int chosen = 0;
  if (cand[0] != 0) {
    chosen = cand[0];
    // The free class normally goes first, but a free ten or better is too dear while an unfinished
    // meld can give up a side card no higher than a jack.
    if ((skill == 3 || skill == 4) && cand[1] != 0 && rank(cand[0]) >= RankTen && rank(cand[1]) <= RankJack &&
        !IsTrump(game, ws.Hand[cand[1]]))
      chosen = cand[1];
  } else if (cand[1] != 0) {
    chosen = cand[1];
  } else {
    chosen = cand[2];
  }
  // Every card excluded: any card will do.
  if (chosen == 0) chosen = AnyCardSlot(game);
  return CardInSlot(game, chosen);
}

namespace {

struct SuitStats {
  int ourHigh = 0, otherHigh = 0, ourWinners = 0, otherWinners = 0, ourCount = 0, otherCount = 0;
};

}  // namespace

// Picks a play-off lead by comparing both hands suit by suit, from the surest trick to the least
// harmful loss. Sides are tested in a fixed order and the first test that yields a slot decides.
int ChooseLeadCard(Game& game) {
  const Workspace& ws = game.Eval;
  // Suits run from 1 to 4, so entry 0 is not used.
  SuitStats st[5];
  for (int s = 1; s <= ws.SlotCount; ++s) {
    const int card = ws.Hand[s];
    if (card == EmptySlot) continue;
    SuitStats& x = st[GetCardSuit(card)];
    ++x.ourCount;
    x.ourHigh = std::max(x.ourHigh, RankOf(card));
  }
  for (int card : ws.OtherCards) {
    SuitStats& x = st[GetCardSuit(card)];
    ++x.otherCount;
    x.otherHigh = std::max(x.otherHigh, RankOf(card));
  }
  // Winners need a second pass because the highest card of the other hand must be known first. An
  // equal rank counts as a winner, since a follower must be strictly higher to take the trick. In
  // a suit the other side lacks its highest is 0 and every card counts.
  for (int s = 1; s <= ws.SlotCount; ++s) {
    const int card = ws.Hand[s];
    if (card != EmptySlot && RankOf(card) >= st[GetCardSuit(card)].otherHigh) ++st[GetCardSuit(card)].ourWinners;
  }
  for (int card : ws.OtherCards)
    if (RankOf(card) >= st[GetCardSuit(card)].ourHigh) ++st[GetCardSuit(card)].otherWinners;
  const int t = game.TrumpSuit;
  auto holds = [&](int suit, int rank) {
    return std::any_of(ws.OtherCards.begin(), ws.OtherCards.end(),
                       [&](int c) { return GetCardSuit(c) == suit && RankOf(c) == rank; });
  };
  // "Highest": the first card, replaced by a later one higher in both rank and trick value.
  auto highest = [&](int suit, auto passes) {
    int best = 0;
    for (int s = 1; s <= ws.SlotCount; ++s) {
      const int card = ws.Hand[s];
      if (card == EmptySlot || GetCardSuit(card) != suit || !passes(card)) continue;
      if (best == 0 || (RankOf(card) > RankOf(ws.Hand[best]) &&
                        GetCardTrickPoints(game, card) > GetCardTrickPoints(game, ws.Hand[best])))
        best = s;
    }
    return best;
  };
  auto any = [](int) { return true; };
  auto singleton = [&](int suit) {
    // A lone ace is led while the other side holds the equal ace, and a lone ten while it holds
    // the equal ten but no ace. Led first, such a card wins the tie; left waiting, it could fall
    // to its twin.
    if (st[suit].ourCount != 1 || st[suit].otherCount == 0) return 0;
    const int slot = highest(suit, any);
    const int r = RankOf(ws.Hand[slot]);
    if ((r == RankAce && holds(suit, RankAce)) || (r == RankTen && holds(suit, RankTen) && !holds(suit, RankAce)))
      return slot;
    return 0;
  };
  game.PlayIntent = IntentTake;
  if (int s = singleton(t)) return s;
  for (int suit = 1; suit <= 4; ++suit)
    if (suit != t)
      if (int s = singleton(suit)) return s;
  // With at least as many winners as the other side has trumps, the suit can be run from the top.
  // If it holds two trumps, the better a jack, an ace and a ten give 2 winners against 2 cards and
  // the ace is led.
  if (st[t].otherCount > 0 && st[t].ourWinners >= st[t].otherCount)
    if (int s = highest(t, any)) return s;
  for (int suit = 1; suit <= 4; ++suit)
    if (suit != t && st[suit].otherCount > 0 && st[suit].ourWinners >= st[suit].otherCount)
      if (int s = highest(suit, any)) return s;
  // The narrower rank test: a card must rank above the other side's highest of the suit.
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == t || st[suit].ourWinners == 0) continue;
    const int otherHigh = st[suit].otherHigh;
    if (int s = highest(suit, [&](int card) { return RankOf(card) > otherHigh; })) return s;
  }
  // The trumps cannot all be drawn here, but a strictly higher one is still led when the other
  // side has fewer winning trumps than this side has trumps.
  if (st[t].otherCount > st[t].ourWinners && st[t].ourWinners > 0 && st[t].otherWinners < st[t].ourCount) {
    const int otherHigh = st[t].otherHigh;
    if (int s = highest(t, [&](int card) { return RankOf(card) > otherHigh; })) return s;
  }
  game.PlayIntent = IntentDiscard;
  // Nothing wins, so a card below the ten is led in a suit the other side lacks while it still has
  // trumps. That costs it a trump and gives away little.
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == t || st[suit].otherCount != 0 || st[t].otherCount == 0) continue;
    int best = 0;
    for (int s = 1; s <= ws.SlotCount; ++s) {
      const int card = ws.Hand[s];
      if (card == EmptySlot || GetCardSuit(card) != suit || RankOf(card) >= RankTen) continue;
      if (best == 0 || RankOf(card) < RankOf(ws.Hand[best])) best = s;
    }
    if (best != 0) return best;
  }
  return EmptySlot;
}

// Chooses for the play-off, both when leading and when following. When following, the searches run
// in the order of the obligations that FollowRefusal checks for the player: beat in suit, follow
// suit, trump, then anything.
int ChooseFollowCard(Game& game) {
  const Workspace& ws = game.Eval;
  const int skill = game.EvalMode;
  game.PlayIntent = IntentDiscard;
  // Below skill 2 the first qualifying card is kept; from skill 2 on a lower rank replaces it.
  auto lowestOf = [&](auto qualifies) {
    int best = 0;
    for (int s = 1; s <= ws.SlotCount; ++s) {
      if (ws.Hand[s] == EmptySlot || !qualifies(ws.Hand[s])) continue;
      if (best == 0) best = s;
      else if (skill >= 2 && RankOf(ws.Hand[s]) < RankOf(ws.Hand[best])) best = s;
    }
    return best;
  };
  // Throws away a card when no obligation applies. The first card held is the starting choice,
  // even a trump, and from skill 2 on only a lower-ranked side-suit card replaces it.
  auto step2d = [&] {
    int best = 0;
    for (int s = 1; s <= ws.SlotCount; ++s) {
      if (ws.Hand[s] == EmptySlot) continue;
      if (best == 0) best = s;
      else if (skill >= 2 && !IsTrump(game, ws.Hand[s]) && RankOf(ws.Hand[s]) < RankOf(ws.Hand[best])) best = s;
    }
    game.PlayIntent = IntentDiscard;
    return best;
  };
  int chosen = 0;
  if (game.TrickCardCount % 2 == 0) {
    if (skill == 5) {
      const int lead = ChooseLeadCard(game);
      chosen = lead != EmptySlot ? lead : step2d();
    } else if (skill == 0) {
      chosen = RandomCardChoice(game);
      game.PlayIntent = IntentAttempt;
    } else {
      for (int s = 1; s <= ws.SlotCount; ++s) {
        if (ws.Hand[s] == EmptySlot) continue;
        if (chosen == 0) {
          // Skills 2 to 4 lead their highest rank whatever the suit, since mode 3 ignores suits
          // and trump. Skill 1 leads its first card.
          chosen = s;
        } else if (skill >= 2 && CardBeats(game, ws.Hand[s], ws.Hand[chosen], 3)) {
          chosen = s;
          game.PlayIntent = IntentAttempt;
        }
      }
    }
    return CardInSlot(game, chosen);
  }
  const int led = game.TrickCards[game.TrickCardCount];
  const int ledSuit = GetCardSuit(led);
  chosen = lowestOf([&](int c) { return GetCardSuit(c) == ledSuit && CardBeats(game, c, led, 2); });
  if (chosen != 0) game.PlayIntent = IntentTake;
  if (chosen == 0) {
    chosen = lowestOf([&](int c) { return GetCardSuit(c) == ledSuit; });
    if (chosen != 0) game.PlayIntent = IntentDiscard;
  }
  // When trump was led, the two searches before this have already gone through the trumps, so only
  // a side-suit lead gets here.
  if (chosen == 0 && ledSuit != game.TrumpSuit) {
    chosen = lowestOf([&](int c) { return IsTrump(game, c); });
    if (chosen != 0) game.PlayIntent = IntentTake;
  }
  if (chosen == 0) chosen = step2d();
  return CardInSlot(game, chosen);
}

int ChooseCard(Game& game) {
  return game.TrickState == StockPhase ? ChooseCardToPlay(game) : ChooseFollowCard(game);
}

// Handles the two kinds of turn. After a trick the opponent melds if it won and the cards are
// drawn; otherwise it plays a card. In both cases EvalSide and, with the AutoPlayer running,
// EvalMode are set for the player at the end.
void RunOpponentTurn(Game& game) {
  game.EvalSide = SideOpponent;
  game.EvalMode = game.PrefOpponentSkill;
  const RoundMark mark = MarkRound(game);
  if (game.OpponentTurnKind == TurnMeldAndDraw) {
    if (game.LastTrickWinner == SideOpponent) {
      DecideOpponentAction(game, 30);
      // Melding may have led to a knock and ended the round. The draw and the phase change would
      // then act on the wrong round.
      if (!SameRound(game, mark)) return;
    }
    DrawAfterTrick(game);
    // The lead stays with the opponent: once the player has taken a card, PlayerTakesStockCard
    // sees this and starts the opponent's playing turn.
    game.SideToLead = SideOpponent;
    game.EvalSide = SidePlayer;
    if (game.AutoPlayRunning) game.EvalMode = game.AutoPlayerSkill;
    SetTurnPhase(game, PhaseTakeCard);
    return;
  }
  SetTurnPhase(game, PhaseOpponent);
  game.ops->SetMousePointer(PointerHourglass);
  ShowStatus(game, StatusThinking);
  DecideOpponentAction(game, 20);
  if (!SameRound(game, mark)) return;
  ++game.TurnCount;
  game.ops->DrawStatusField(17);
  game.ops->SetMousePointer(PointerDefault);
  game.EvalSide = SidePlayer;
  if (game.AutoPlayRunning) game.EvalMode = game.AutoPlayerSkill;
  // In the stock phase a hand short of its full size means that the player must draw before
  // playing.
  SetTurnPhase(game, game.TrickState == StockPhase && game.PlayerCardCount < CardsPerHand(game) ? PhaseTakeCard
                                                                                                 : PhasePlayCard);
  game.ops->DoEvents();
}

// Mode 30 plans melds after a won trick, mode 20 plans a card. Step 1 is kept for the card, so
// melds start at step 2, and the Count of step 1 in the saved plan carries the number of steps.
void DecideOpponentAction(Game& game, int mode) {
  EvaluateHand(game, SideOpponent);
  LoadOpponentHandForEvaluation(game);
  ClearEvaluationMarks(game);
  game.PlanStepsSaved = game.PlanSteps;
  game.PlanStepsSaved[1].Count = game.PlanStepCount;
  if (mode == 30 && game.TrickState == StockPhase &&
      (game.EvalMode > 1 || (game.TurnCount + game.RoundNumber) % 2 == 0)) {
    const int found = FindBestMeldSet(game, Mode1);
    game.PlanStepsSaved = game.PlanSteps;
    game.PlanStepsSaved[1].Count = game.PlanStepCount;
    if (found > 0) MarkMeldCardsUnplayable(game, true);
  }
  if (mode == 20) {
    const int card = ChooseCard(game);
    PlanStep& step = game.PlanStepsSaved[1];
    step = PlanStep{};
    step.Kind = KindPlayCard;
    step.Count = game.PlanStepsSaved[1].Count;
    step.Cards[1] = card;
    if (step.Count < 1) step.Count = 1;
  }
  game.PlanStepCount = std::max(1, game.PlanStepsSaved[1].Count);
  game.PlanSteps = game.PlanStepsSaved;
  if (!(game.AutoPlayRunning && game.AutoPlayQuick)) PauseUnlessFast(game, ThinkPauseMs);
  game.OpponentTurnJustEnded = false;
  ExecuteOpponentAction(game);
}

void ExecuteOpponentAction(Game& game) {
  TableOps& ops = *game.ops;
  // The plan is carried out from a copy: a trick resolved on the way runs further turns that
  // plan again.
  const Plan plan = game.PlanSteps;
  const int steps = game.PlanStepCount;
  if (steps < 1) return;
  const RoundMark mark = MarkRound(game);
  if (plan[1].Kind == KindPlayCard) {
    const int slot = FindOpponentCardSlot(game, plan[1].Cards[1]);
    if (slot == 0) {
      ops.ShowPlainMessage("lost " + GetCardName(plan[1].Cards[1]));
      return;
    }
    PlayOpponentCard(game, slot);
    // The melds that follow are allowed only to the winner of the trick, and only if resolving it
    // did not end the round.
    if (game.LastTrickWinner != SideOpponent || !SameRound(game, mark)) return;
  }
  for (int i = 2; i <= steps && SameRound(game, mark); ++i) {
    // A turn run in between may have overwritten the shared plan, and SelectionFromPlanStep reads
    // from it, so the step is written back first.
    game.PlanSteps[i] = plan[i];
    const int type = SelectionFromPlanStep(game, i);
    if (!game.PrefNoAnimation) {
      // With the hand hidden, the meld's cards are gathered at the end of the block before they
      // are picked up. A visible hand keeps its order.
      if (!game.PrefShowOpponent) MoveMeldCardsToBlockEnd(game);
      ops.PickUpOpponentCard(game.SelectionList[1], FindOpponentCardSlot(game, game.SelectionList[1]));
      ops.DrawOpponentHand(0);
      ops.GlideCardsToMeld(SideOpponent);
    }
    // No free group was left for this meld, so its drawing, speech and pause are skipped and the
    // next step is tried.
    if (!PlayOpponentMeld(game, type)) continue;
    if (!game.PrefNoAnimation) {
      ops.WaitForSound();
      ops.PlaySoundFile(game.PrefSoundCardPlace);
      ops.DrawOpponentHand(Mode1);
      ops.HideFloatCard();
    }
    ops.Say(SpokenMeldText(game, type));
    ops.WaitForSound();
    if (!(game.AutoPlayRunning && game.AutoPlayQuick)) PauseUnlessFast(game, MeldPauseMs);
    // Tested after each meld, because its points can be what allows the knock. The knock scores
    // the round, so the remaining steps are dropped.
    if (game.TrickState == StockPhase && SideMayKnock(game, SideOpponent)) {
      ops.PlaySoundFile(game.PrefSoundKnock);
      ops.Say("I have knocked");
      ++game.KnockCount;
      game.LastRoundEndedByKnock = true;
      ScoreRound(game);
      game.LastTrickWinner = SideNone;
      return;
    }
  }
}

// The slot must hold a card; ExecuteOpponentAction makes sure by searching for it first.
void PlayOpponentCard(Game& game, int slot) {
  TableOps& ops = *game.ops;
  SetTurnPhase(game, game.TurnPhase);
  const int card = game.OpponentHand[slot];
  ++game.TrickCardCount;
  // Dividing by 10 and multiplying again clears the last digit, which then takes the mark of the
  // side that played: 123 becomes 120 plus the mark.
  game.TrickCards[game.TrickCardCount] = card / 10 * 10 + MarkOpponentPlayed;
  SignDecision(game, SignCardPlayed, SideOpponent, card / 10 * 10);
  // Noted before the slot is emptied, since the block's end is looked up from the hand.
  const bool fromBlock = slot <= OpponentMainBlockEnd(game);
  game.OpponentHand[slot] = EmptySlot;
  ++game.OpponentGapCount;
  RecountOpponentCards(game);
  ops.WaitForSound();
  ops.PickUpOpponentCard(card, slot);
  // In a hidden hand the cards behind close up, so no gap is left where the card was. The freed
  // place moves to the end of the block. A visible hand or a group keeps its gap.
  if (!game.PrefShowOpponent && fromBlock) {
    const int end = OpponentMainBlockEnd(game);
    for (int s = slot; s < end; ++s) game.OpponentHand[s] = game.OpponentHand[s + 1];
    if (end >= slot) game.OpponentHand[end] = EmptySlot;
  }
  if (game.TrickState == PlayOff) SortOpponentHand(game);
  ops.DrawOpponentHand(0);
  ops.GlideCardToTrick(SideOpponent);
  ops.DrawTrickCard(1, game.TrickCards[game.TrickCardCount]);
  ops.PlaySoundFile(game.PrefSoundCardPlace);
  ops.HideFloatCard();
  RemoveEmptyOpponentGroups(game);
  // If the player led, this card completes the trick. Resolving it can start further turns, so on
  // return the hand and the plan may have changed.
  if (game.SideToLead == SidePlayer) ResolveTrick(game);
  if (game.OpponentCardCount > 0) ops.RedrawTurnField();
}

}  // namespace pinochle
