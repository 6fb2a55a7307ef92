// The computer opponent's judgements: the draw, the discard choice band by band, and the knock
// decision. Every judgement reads CardMatrix as the meld search leaves it, so each one loads
// the grid itself before it rates a card.
#include "gin/opponent.h"

#include <algorithm>

#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/opponent_turn.h"
#include "gin/planner.h"
#include "gin/rating.h"
#include "gin/table_ops.h"
#include "platform/runtime/conventions.h"

namespace gin {

namespace {

// Rating bands (RateCardInHand mode 800).
constexpr int RatingCompletesMeld = 500;
constexpr int RatingPartialMeld = 300;
constexpr int RatingLooseLink = 100;
// RatingPair and RatingNearRun are tested for equality, not as lower bounds. Both lie between 300
// and 500, so such cards have already entered the partial band when the top levels look at them
// again.
constexpr int RatingPair = 350;
constexpr int RatingNearRun = 400;
constexpr int RatingStrongMeld = 700;
// Same number as RatingPair, but used as a lower bound on a rating against the other side's marked
// cards.
constexpr int RatingFeedsOther = 350;
constexpr int RatingDeadPartner = 200;

// WantsDiscard's thresholds.
constexpr int ImprovementToTake = 400;
constexpr int EarlyTurns = 4;
constexpr int CheapDiscardPoints = 8;
constexpr int LooseCardPoints = 7;
constexpr int VeryCheapDiscardPoints = 3;
constexpr int LateTurn = 15;
constexpr int LooseCardMargin = 8;

// ChooseOpponentDiscard's thresholds.
constexpr int LargeHand = 9;           // Champion and Master keep loose links in a hand this big
constexpr int HighCardPoints = 9;      // high partials: cards worth 9 or 10
constexpr int HighPairRank = 9;        // Master gives up such pairs whose rank is on the table
constexpr int SmallCardPoints = 3;
constexpr int FeedCheckTurn = 10;
constexpr int FeedCheckMinCards = 3;
constexpr int FeedCheckMaxCards = 5;
constexpr int UnseenCheckMax = 15;
constexpr int TieNoiseRange = 14;
constexpr int TieRankBase = 15;

// Pile memory: below the last cards of the pile a level forgets all but a share.
constexpr int NoviceMemory = 3;
constexpr int StandardMemoryMin = 6, StandardMemoryPercent = 40;
constexpr int ExpertMemoryMin = 9, ExpertMemoryPercent = 65;
constexpr int ChampionMemoryMin = 12, ChampionMemoryPercent = 80;

// A Novice skips partial melds when turn + round is a multiple of this.
constexpr int MeldingGoesFirst = 4;

// The first-turn question's box.
constexpr int IconQuestion = 2;
constexpr int ButtonYes = 1;
constexpr int ButtonNo = 2;

// Skill levels are compared as ordered numbers, so a Master passes this test too and the branches
// guarded by it run for both levels.
bool IsTopLevel(const Game& game) { return game.AiSkill >= SkillChampion; }
bool IsMaster(const Game& game) { return game.AiSkill >= SkillMaster; }

bool HoldsCard(const Game& game, int slot) { return game.OpponentHand[slot] != EmptySlot; }

// The card taken from the pile this turn may not be thrown while other cards remain.
bool IsBlockedTakenCard(const Game& game, int slot) {
  // With one card left the block is lifted, otherwise the scans for a discard would find no slot.
  return game.CardTakenFromPile != 0 && game.OpponentCardCount > 1 &&
         SameCard(game.OpponentHand[slot], game.CardTakenFromPile);
}

std::string StartText(const Game& game) {
  return game.RoundNumber == 1 ? "I start game " + platform::Str(game.GameNumber)
                               : "I start round " + platform::Str(game.RoundNumber);
}

}  // namespace

// ---- drawing ----

bool WantsDiscard(Game& game, bool fromOpponentDraw) {
  // A think-only pass of DecideOpponentDraw that wanted the card leaves this flag set. It is
  // cleared as it is used, so the stored answer serves one draw and the hand is not rated again.
  if (fromOpponentDraw && game.SideToMove == SideOpponent && game.OpponentWantsUpcard) {
    game.OpponentWantsUpcard = false;
    return true;
  }
  if (game.DiscardCount < 1) return false;
  const int discard = game.DiscardPile[game.DiscardCount];
  const int discardPoints = GetCardPointValue(discard);

  // The upcard itself is not entered, so its rating counts only partners already in the hand.
  LoadCardMatrix(game, SourceOpponentHand, Mode800);
  int lowest = ScoreCeiling;
  int lowestPoints = 0;
  for (int slot = 1; slot <= game.OpponentSlotCount; ++slot) {
    if (!HoldsCard(game, slot)) continue;
    const int rating = RateCardInHand(game, game.OpponentHand[slot], Mode800);
    // On equal ratings the first slot stays, so lowestPoints is the value of the lowest-numbered
    // weakest card, not of the dearest one.
    if (rating < lowest) {
      lowest = rating;
      lowestPoints = GetCardPointValue(game.OpponentHand[slot]);
    }
  }

  // A discard that completes a meld is worth a card of the hand that completes none.
  const int fit = RateCardInHand(game, discard, Mode800);
  // Example: a discard rated 500 against a weakest card rated 100 is taken; when the weakest card
  // also rates 500, every held card completes a meld and this test fails.
  if (fit >= RatingCompletesMeld && lowest < RatingCompletesMeld) return true;
  if (game.AiSkill < SkillExpert) return false;

  // Stripping finished melds leaves only free cards as partners. Runs go first, so a card that is
  // in both a run and a set is used up by the run. The grid stays stripped on return, so later
  // code has to load it again.
  RemoveRunsFromMatrix(game);
  RemoveSetsFromMatrix(game);
  const int freeFit = RateCardInHand(game, discard, Mode800);
  // The gain compares a rating on the stripped grid with one on the full grid: if the weakest card
  // rates 100, the discard needs 500. After turn 4 it must also be worth 8 points or less.
  if (IsTopLevel(game) && freeFit - lowest >= ImprovementToTake &&
      (game.TurnNumber <= EarlyTurns || discardPoints <= CheapDiscardPoints))
    return true;

  // Trades an unconnected card worth 8 or more for a discard worth 3 or less, which cuts the
  // deadwood by at least 5 even when the new card fits nothing.
  if (lowest == 0 && lowestPoints > LooseCardPoints && discardPoints <= VeryCheapDiscardPoints) return true;

  const HandSummary& summary = game.OpponentSummary;
  if (IsTopLevel(game) && summary.LooseCards == 1 && summary.PartialMeldCards == 0 &&
      game.TurnNumber > LateTurn) {
    // The slot was written by the last discard choice; the hand may have been sorted since,
    // so an emptied slot simply does not count.
    const int slot = summary.LooseCardSlot;
    // The margin is strict: against a discard worth 1, the loose card has to be worth at least 10.
    if (slot >= 1 && slot <= HandSlots && HoldsCard(game, slot) &&
        GetCardPointValue(game.OpponentHand[slot]) > discardPoints + LooseCardMargin)
      return true;
  }
  return false;
}

// Returns true only when one of the move routines has been called for this draw. False covers a
// think-only pass, a used-up stock and a first upcard that the player takes. Step 1 of the plan is
// reserved for the draw and is emptied first.
bool DecideOpponentDraw(Game& game) {
  game.TurnPlan[1] = PlanStep{};
  // Cleared on every draw, so a card taken in an earlier turn does not stay blocked in the discard
  // choice.
  game.CardTakenFromPile = 0;

  const bool wanted = WantsDiscard(game, true);
  if (wanted) {
    game.PickedDiscardIndex = game.DiscardCount;
    game.CardTakenFromPile = game.DiscardPile[game.DiscardCount];
  } else {
    game.TurnPlan[1].Kind = KindTakeStock;
  }

  // Thinking moves no card. The wish is stored for WantsDiscard, which hands it out when the real
  // draw comes.
  if (game.ThinkOnly) {
    if (wanted) game.OpponentWantsUpcard = true;
    return false;
  }

  if (!wanted) {
    if (game.StockNext > game.DeckCount) return false;
    // On turn 1 a refused upcard is offered to the player before the stock is touched. Auto play
    // answers from PlayerWantsUpcard instead of opening a box, and a LeadExchange of 999 skips the
    // offer.
    if (game.TurnNumber == 1 && game.LeadExchange != 999) {
      bool playerTakes;
      if (game.AutoPlayRunning) {
        playerTakes = game.PlayerWantsUpcard;
      } else {
        if (game.PrefNoStartReminder)
          game.ops->Say(StartText(game) + ". Do you want the discard?");
        else
          game.PendingSpeech = "Do you want the discard?";
        // Answer 0 (another box is open) is not a Yes: the opponent draws from the stock.
        playerTakes = game.ops->ShowMessageDialog("Do you want the discard?", IconQuestion, "Yes", "No", "", "",
                                                  ButtonNo, "Opponent Doesn't Want Discard") == ButtonYes;
      }
      // Leaving here skips the stock move, so the opponent gets no card and the phase goes
      // straight to melding or discarding.
      if (playerTakes) {
        game.LeadExchange = -1;
        game.TurnPhase = PhaseMeldOrDiscard;
        return false;
      }
    }
    MoveStockCardToOpponentHand(game);
  } else {
    if (game.TurnNumber == 1 && game.PrefNoStartReminder && game.PrefSpeakToMe)
      game.PendingSpeech = StartText(game);
    HighlightTakenDiscard(game, game.DiscardCount);
    MoveDiscardToOpponentHand(game);
  }
  // Done after the move because the discard choice rates cards against the unseen list and tests
  // its length.
  ListUnseenCards(game);
  return true;
}

// ---- the discard ----

int ChooseOpponentDiscard(Game& game) {
  auto& scores = game.SlotScores;
  auto& hand = game.OpponentHand;
  const int slots = std::min(game.OpponentSlotCount, HandSlots);

  // The random choice: the only one Carefree makes.
  game.rng.Randomize(game.clock->SecondsSinceMidnight());
  game.DiscardSlot = 0;
  if (slots >= 1 && game.OpponentCardCount >= 1) {
    // Rnd is below 1, so the start slot is 1 to slots: with 10 slots, 0.37 gives slot 4. The walk
    // then steps upward and wraps from the last slot to 1, trying each slot at most once.
    int slot = static_cast<int>(platform::Int(game.rng.Rnd() * slots)) + 1;
    for (int tries = 0; tries < slots; ++tries) {
      if (HoldsCard(game, slot) && !IsBlockedTakenCard(game, slot)) {
        game.DiscardSlot = slot;
        break;
      }
      slot = slot % slots + 1;
    }
  }
  // Carefree keeps the random slot and leaves OpponentSummary and DiscardWasProtected as they
  // were. For higher levels the random slot is replaced by the scored choice below.
  if (game.AiSkill <= SkillCarefree) return 0;

  const bool top = IsTopLevel(game);
  const bool master = IsMaster(game);
  // Zero means that no band has claimed the card yet. The passes below run from melds downward and
  // skip cards already claimed, so their order decides which band wins. Cards left at zero are the
  // loose ones.
  scores.Fill(0);
  if (master) {
    // The grid is only borrowed here: the ranks must be copied out before the hand is loaded over
    // it. One card of any suit, in a set or a run, marks its rank.
    game.RanksOnTable.Fill(false);
    LoadCardMatrix(game, SourceTableMelds, Mode800);
    for (int rank = 1; rank <= 13; ++rank)
      for (int suit = 1; suit <= 4; ++suit)
        if (game.CardMatrix(rank, suit) != 0) game.RanksOnTable[rank] = true;
  }

  // Complete melds.
  const int held = LoadCardMatrix(game, SourceOpponentHand, Mode800);
  // Keeps the ratings against the own hand, because the grid is about to be filled with other
  // cards.
  BArray<int, 1, HandSlots> firstRating{};
  for (int slot = 1; slot <= slots; ++slot) {
    if (!HoldsCard(game, slot)) continue;
    const int rating = RateCardInHand(game, hand[slot], Mode800);
    firstRating[slot] = rating;
    // Top levels add the rating, so that a card rated 500 goes before one rated 700 if a meld has
    // to be broken.
    if (rating >= RatingCompletesMeld) scores[slot] = BandCompleteMeld + (top ? rating : 0);
  }

  // Partial melds.
  int partials = 0;
  // In round 1 this falls on turns 3, 7, 11 and so on. Partial melds then stay at zero and compete
  // with the loose cards, while complete melds keep their band.
  const bool noviceSkips = game.AiSkill == SkillNovice && (game.TurnNumber + game.RoundNumber) % MeldingGoesFirst == 0;
  if (!noviceSkips) {
    for (int slot = 1; slot <= slots; ++slot) {
      if (!HoldsCard(game, slot) || scores[slot] != 0) continue;
      const int rating = firstRating[slot];
      // In a hand of 9 or more cards the top levels lower the bar from 300 to 100.
      if (rating >= RatingPartialMeld || (top && held >= LargeHand && rating >= RatingLooseLink)) {
        scores[slot] = BandPartialMeld + (top ? rating : 0);
        ++partials;
      }
    }
  }

  if (top && partials > 0) {
    // Would the partial meld still complete from the cards this side has not seen?
    LoadCardMatrix(game, SourcePlayerUnmarked, Mode803);
    // Mode803 adds to the grid without clearing it, so the hand loaded earlier is still there. The
    // new rating g therefore counts held partners together with unmarked player cards and the
    // stock; Mode800 here would lose the held ones.
    LoadCardMatrix(game, SourceStock, Mode803);
    for (int slot = 1; slot <= slots; ++slot) {
      if (!HoldsCard(game, slot) || scores[slot] < BandPartialMeld || scores[slot] >= BandCompleteMeld) continue;
      const int card = hand[slot];
      const int r = firstRating[slot];
      const int g = RateCardInHand(game, card, Mode800);
      const int points = GetCardPointValue(card);
      // A card that fails drops back to zero and is open to the later passes again. Example: a
      // pair card worth 7 with g at 500 is kept by Champion but given up by Master.
      if (r == RatingPair || r == RatingNearRun) {
        const bool keeps = g == 500 || g == 650 || g >= 700;
        if (!keeps || (master && g == 500 && points > SmallCardPoints)) scores[slot] = 0;
      }
      // A rating of 400 goes through both tests, so it survives only with g at 700 or more. A
      // rating of exactly 100 goes through neither and keeps its band.
      if (r != RatingPair && r > RatingLooseLink && r < RatingCompletesMeld) {
        const bool keeps = g == 600 || g == 675 || g >= 700;
        if (!keeps || (master && g == 600 && points > SmallCardPoints)) scores[slot] = 0;
      }
      if (master && r == RatingPair && GetCardRank(card) >= HighPairRank && game.RanksOnTable[GetCardRank(card)])
        scores[slot] = 0;
      // Survivors are ranked anew: Master by what can still come, Champion by what the hand holds
      // now.
      if (scores[slot] > 0) scores[slot] = BandPartialMeld + (master ? g : r);
    }

    // High partial melds cost too much to wait for late in the round.
    int patience = 3;
    // Champion waits less the smaller its lead is. With patience 1 the drops below can start on
    // turn 5 and the stricter rule on turn 7; with patience 3, which Master always has, on turns 7
    // and 9.
    if (!master) {
      const int lead = GetMoverScoreLead(game);
      patience = lead < ScoreLeadBandLow ? 1 : lead < ScoreLeadBandHigh ? 2 : 3;
    }
    int counted = 0;
    int candidate = 0;
    for (int slot = 1; slot <= slots; ++slot) {
      if (!HoldsCard(game, slot)) continue;
      if (scores[slot] < BandPartialMeld || scores[slot] >= BandCompleteMeld) continue;
      if (GetCardPointValue(hand[slot]) < HighCardPoints) continue;
      ++counted;
      if ((game.TurnNumber > patience + 3 && counted > 2) || game.TurnNumber > patience + 5) {
        // The lower-scored of this card and the candidate loses its band, and on a tie the
        // candidate does. The first high card has no rival and loses its own. The count then goes
        // back down, so the next high card can trigger a drop again.
        if (candidate == 0 || scores[slot] < scores[candidate])
          scores[slot] = 0;
        else
          scores[candidate] = 0;
        --counted;
      }
      // Master carries the lower-scored card forward as the one to give up, while Champion always
      // carries the card just visited.
      if (candidate == 0 || scores[candidate] <= 0 || scores[slot] < scores[candidate] || !master)
        candidate = slot;
    }
  }

  // Late in the round, do not feed the other side the cards it is known to collect.
  if (top && game.TurnNumber > FeedCheckTurn && held >= FeedCheckMinCards && held <= FeedCheckMaxCards) {
    // Mode800 empties the grid first, so only marked player cards count as partners. Cards that
    // lost their partial band above are at zero again and are looked at here too.
    LoadCardMatrix(game, SourcePlayerMarked, Mode800);
    for (int slot = 1; slot <= slots; ++slot) {
      if (!HoldsCard(game, slot) || scores[slot] > 0) continue;
      const int rating = RateCardInHand(game, hand[slot], Mode800);
      if (rating >= RatingFeedsOther) scores[slot] = BandUsefulToOther + rating;
    }
  }

  // Master keeps cards that go with many of the few cards still unseen.
  if (master && game.UnseenCount >= 1 && game.UnseenCount <= UnseenCheckMax &&
      (game.SideToMove == SideOpponent || game.AutoPlayRunning)) {
    // Runs after the check against the marked cards, so a card claimed there keeps that band.
    LoadCardMatrix(game, SourceUnseenList, Mode800);
    for (int slot = 1; slot <= slots; ++slot) {
      if (!HoldsCard(game, slot) || scores[slot] > 0) continue;
      const int rating = RateCardInHand(game, hand[slot], Mode800);
      if (rating >= RatingStrongMeld) scores[slot] = BandGoesWithUnseen + rating;
    }
  }

  // What this level remembers of the pile.
  const int pile = game.DiscardCount;
  const int firstRemembered = FirstRememberedPileIndex(game);
  // For the pile the second argument is a start index, not a mode, and the grid is cleared in any
  // case. Cards below that index count as forgotten.
  LoadCardMatrix(game, SourcePile, firstRemembered);

  // Cards whose partners lie dead on the pile are thrown first.
  if (game.AiSkill >= SkillExpert) {
    // Partners count only if they lie in the remembered part of the pile, so the same hand can
    // score differently at Expert and Master.
    for (int slot = 1; slot <= slots; ++slot)
      if (HoldsCard(game, slot) && scores[slot] == 0 && RateCardInHand(game, hand[slot], 999) == 2)
        scores[slot] = BandPartnersDeadTwo;
    if (pile > 1)
      for (int slot = 1; slot <= slots; ++slot)
        if (HoldsCard(game, slot) && scores[slot] == 0 &&
            RateCardInHand(game, hand[slot], Mode800) >= RatingDeadPartner)
          scores[slot] = BandPartnersDeadOne;
  }

  // Tie-break: noise below Expert, high cards first from Expert on.
  for (int slot = 1; slot <= slots; ++slot) {
    if (!HoldsCard(game, slot)) continue;
    // The noise is a whole number from 1 to 14. From Expert on, a king adds 2 and an ace 14, so
    // among equal loose cards the king is thrown.
    if (game.AiSkill < SkillExpert)
      scores[slot] += static_cast<int>(platform::Int(TieNoiseRange * game.rng.Rnd() + 1));
    else
      scores[slot] += TieRankBase - GetCardRank(hand[slot]);
  }

  // The lowest score is thrown; scanning from the last slot, equal scores throw the higher slot.
  int best = ScoreCeiling;
  game.DiscardSlot = 0;
  for (int slot = slots; slot >= 1; --slot) {
    if (!HoldsCard(game, slot) || IsBlockedTakenCard(game, slot)) continue;
    if (scores[slot] < best) {
      best = scores[slot];
      game.DiscardSlot = slot;
    }
  }
  // The thrown card had the lowest score of those allowed, so a best score in this range means
  // that nothing looser could be thrown. DecideKnock takes that as a reason to go down.
  game.DiscardWasProtected = game.DiscardSlot != 0 && best >= BandGoesWithUnseen && best < BandPartialMeld;

  HandSummary summary{0, 0, 0};
  // Counts the hand as it will be after the throw. LooseCardSlot holds the last loose card found,
  // so it is unambiguous only when LooseCards is 1, the case WantsDiscard tests for.
  for (int slot = 1; slot <= slots; ++slot) {
    if (!HoldsCard(game, slot) || slot == game.DiscardSlot) continue;
    if (scores[slot] >= BandPartialMeld && scores[slot] < BandCompleteMeld) {
      ++summary.PartialMeldCards;
    } else {
      ++summary.LooseCards;
      summary.LooseCardSlot = slot;
    }
  }
  game.OpponentSummary = summary;
  return summary.LooseCards + summary.PartialMeldCards;
}

// Gives the lowest pile index a level still remembers, never below 1. With 20 cards on the pile
// that is 17 for Novice, 12 for Standard, 7 for Expert, 4 for Champion and 1 for Master.
int FirstRememberedPileIndex(const Game& game) {
  const int pile = game.DiscardCount;
  // The result is how far back from the top the memory reaches. For Standard with 10 cards, 40
  // percent is 4, so the minimum of 6 applies and the index is 4.
  auto forgotten = [pile](int minimum, int percent) {
    return std::max(minimum, static_cast<int>(platform::CInt(static_cast<double>(pile * percent) / 100.0)));
  };
  int first = 1;
  switch (game.AiSkill) {
    case SkillCarefree:
    case SkillNovice: first = pile - NoviceMemory; break;
    case SkillStandard: first = pile - forgotten(StandardMemoryMin, StandardMemoryPercent); break;
    case SkillExpert: first = pile - forgotten(ExpertMemoryMin, ExpertMemoryPercent); break;
    case SkillChampion: first = pile - forgotten(ChampionMemoryMin, ChampionMemoryPercent); break;
    default: first = 1; break;
  }
  return std::max(first, 1);
}

// Rates the hand as it stands, so melds the searches have already taken out of it are not
// candidates. The discard step and the go-out step are decided separately, and one call can add
// both.
void PlanOpponentDiscard(Game& game) {
  if (game.OpponentCardCount >= 1) {
    const int step = AppendPlanStep(game);
    if (step != 0) {
      const int kept = ChooseOpponentDiscard(game);
      PlanStep& planned = game.TurnPlan[step];
      planned.Kind = KindDiscard;
      planned.Count = 1;
      // Has to be stored before DiscardSlot is overwritten with the highest card below. A slot of
      // 0 is recorded as card 0.
      planned.Cards[DiscardInfoStrategic] = game.DiscardSlot != 0 ? game.OpponentHand[game.DiscardSlot] : 0;
      planned.Cards[DiscardInfoKept] = kept;
      planned.Cards[DiscardInfoProtected] = platform::ToFlag(game.DiscardWasProtected);
      // Going down throws the highest card; DecideKnock puts the strategic card back when the
      // side holds on.
      game.DiscardSlot = FindHighestOpponentCard(game);
      planned.Cards[DiscardInfoCard] = game.DiscardSlot != 0 ? game.OpponentHand[game.DiscardSlot] : 0;
    }
  }
  const bool pilePending = game.PickedDiscardIndex > 0;
  // With one card left, a pending pile card gives both a discard and a go-out step; without it
  // there is only the discard.
  if ((game.OpponentCardCount == 0 && !pilePending) || (game.OpponentCardCount < 2 && pilePending)) {
    const int step = AppendPlanStep(game);
    if (step != 0) {
      game.TurnPlan[step].Kind = KindGoOut;
      game.TurnPlan[step].Count = 0;
    }
  }
}

// ---- going down ----

void DecideKnock(Game& game) {
  // Actions start at step 3, so a count of 2 or less means there is nothing to decide.
  if (game.TurnPlanCount <= 2) return;
  int discardStep = 0;
  for (int i = 3; i <= std::min(game.TurnPlanCount, MaxPlanSteps); ++i)
    if (game.TurnPlan[i].Kind == KindDiscard) discardStep = i;
  const PlanStep none{};
  const PlanStep& discard = discardStep != 0 ? game.TurnPlan[discardStep] : none;
  // Deadwood left after throwing the highest card: 14 with a card worth 10 gives 4.
  const int d = game.TurnPlan[1].Cards[DrawInfoDeadwood] -
                (discardStep != 0 ? GetCardPointValue(discard.Cards[DiscardInfoCard]) : 0);
  const int loose = discard.Cards[DiscardInfoKept];
  const bool protectedCard = discard.Cards[DiscardInfoProtected] != 0;

  // Each side remembers the turn on which it began to hold, with 0 for not holding. The decision
  // works on the shared Working copy, which is written back at the end, so an early return between
  // the two would lose the change.
  int& sideHold = game.SideToMove == SidePlayer ? game.KnockHoldTurn.PlayerSide : game.KnockHoldTurn.OpponentSide;
  if (game.TurnNumber <= 2) sideHold = 0;
  game.KnockHoldTurn.Working = sideHold;
  int& holdTurn = game.KnockHoldTurn.Working;

  bool hold = false;
  if (game.KnockState == 0 && d > 0) {
    // Too much deadwood forces a hold at every level. Within the limit, only Champion and Master
    // from turn 7 on consider waiting; the others go down.
    if (d > game.KnockLimit) {
      hold = true;
    } else if (IsTopLevel(game) && game.TurnNumber >= 7) {
      // Any one of these is enough to go down: a Master with 2 or less, a protected discard while
      // deadwood is at most 5 or the turn is before 12, a high game score, or a hold that has
      // lasted too long.
      const bool goDown = (IsMaster(game) && d <= 2) || ((d <= 5 || game.TurnNumber < 12) && protectedCard) ||
                          GetMoverGameScore(game) > KnockHoldGameScoreLimit ||
                          (holdTurn != 0 && game.TurnNumber - holdTurn > KnockHoldMaxTurns);
      if (!goDown) {
        // The count includes partial meld cards as well as loose ones. The fewer cards are kept,
        // the longer and at the lower deadwood the hold goes on: with two kept, 4 points can hold
        // but 3 go down. With none kept there is no hold.
        hold = (loose >= 3 && d > 5 && game.TurnNumber < KnockHoldLastTurn - 6) ||
               (loose == 2 && d > 3 && game.TurnNumber < KnockHoldLastTurn - 3) ||
               (loose == 1 && game.TurnNumber < KnockHoldLastTurn);
        // Only the first such hold sets the turn, so the maximum is measured from there and not
        // restarted each turn.
        if (hold && loose <= 2 && holdTurn == 0) holdTurn = game.TurnNumber;
      }
    }
  }

  if (hold) {
    // The steps are emptied in place and TurnPlanCount stays, so other step indexes remain valid
    // and CountPlannedActions skips the gaps. The range test depends on the numeric order of the
    // kinds.
    for (int i = 3; i <= std::min(game.TurnPlanCount, MaxPlanSteps); ++i) {
      const int kind = game.TurnPlan[i].Kind;
      if (kind >= KindSet && kind <= KindLayoff) game.TurnPlan[i] = PlanStep{};
    }
    if (discardStep != 0)
      game.TurnPlan[discardStep].Cards[DiscardInfoCard] = game.TurnPlan[discardStep].Cards[DiscardInfoStrategic];
  }
  sideHold = holdTurn;
}

// ---- helpers ----

int GetMoverGameScore(const Game& game) {
  return game.SideToMove == SidePlayer ? game.GamePointsPlayer : game.GamePointsOpponent;
}

// Positive when the side to move is ahead: at 60 to 45 for the player, it is 15 on the player's
// move and -15 on the opponent's.
int GetMoverScoreLead(const Game& game) {
  const int lead = game.GamePointsPlayer - game.GamePointsOpponent;
  return game.SideToMove == SidePlayer ? lead : -lead;
}

// Starting below zero lets even a card worth nothing be chosen. Equal values keep the lowest slot,
// and an empty hand gives 0.
int FindHighestOpponentCard(const Game& game) {
  int best = 0;
  int bestPoints = -1;
  for (int slot = 1; slot <= std::min(game.OpponentSlotCount, HandSlots); ++slot) {
    const int card = game.OpponentHand[slot];
    if (card == EmptySlot) continue;
    if (GetCardPointValue(card) > bestPoints) {
      bestPoints = GetCardPointValue(card);
      best = slot;
    }
  }
  return best;
}

}  // namespace gin
