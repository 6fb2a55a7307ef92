/*
 * Chooses the card the declaring side leads, both in no trump and with a trump suit. Each plan
 * tries its rules in a fixed order, where 0 means that no rule has answered yet, and then plays
 * the card or passes control to another plan, in the last resort the end game. The plans share
 * their state through Game: CurrentPlan decides which rules apply and may change on the way,
 * WhyText gathers the reasons, and the winner counts have to be refreshed before they are read.
 * The trump rules in DrawTrumps serve several plans and can also answer -1, which reports a switch
 * to the cross ruff instead of a card.
 */
#include "bridge/play/declarer_plans.h"

#include <algorithm>

#include "bridge/game/game.h"
#include "bridge/play/card_play.h"
#include "bridge/play/cross_ruff.h"
#include "bridge/play/play_words.h"

namespace bridge {

using namespace words;

namespace {

constexpr const char* kCrLf = "\r\n";
// CurrentPlan values.
constexpr int kLongSuit = 1;
constexpr int kCrossRuff = -1;
constexpr int kEndGame = 2;
constexpr int kHighCards = 3;

// Strictly above: rank 12 beats an outstanding 11, while equal values, such as 0 against 0, do not
// count.
bool BeatsOut(const Game& g, int seat, int suit) { return TopRank(g, seat, suit) > Out(g, suit); }
int Top(const Game& g, int seat, int suit) { return TopRank(g, seat, suit); }
// The seat's n-th highest card's rank as the finder reads it (the lowest when it holds fewer).
int NthRank(const Game& g, int seat, int suit, int n) { return Rank(NthCardInSuit(g, seat, suit, n)); }
// The seats on either side are the same two opponents whether a hand or its partner is passed in.
bool EitherOpponentShownOut(const Game& g, int seat, int suit) {
  return IsShownOut(g, GetRelativeSeat(seat, -1), suit) || IsShownOut(g, GetRelativeSeat(seat, 1), suit);
}

// Sets the plan before playing, so rules that look at CurrentPlan, such as those in DrawTrumps,
// already see the end game. PlayOrEndGame also falls back on PlayEndGame but leaves CurrentPlan as
// it was.
void GiveUpToEndGame(Game& g) {
  g.CurrentPlan = kEndGame;
  PlayEndGame(g);
}

// Plays a card the plan found; a plan that found none at the end of its list hands over to the
// end game (no value below 1 is ever played).
void PlayOrEndGame(Game& g, int card) {
  if (card > 0)
    PlayChosenCard(g, g.TrickLeader, card);
  else
    PlayEndGame(g);
}

// The two orders the no-trump high-cards rules try the side's winners in: the partner's
// winners last when it has fewer quick tricks than the leader.
int WinningSuitThenPartner(Game& g, int leader, int p) {
  int card = 0;
  // Equal quick tricks take the other branch, so the partner's winners are then tried first.
  if (SideQuickTricks(g, p, 0) < SideQuickTricks(g, leader, 0)) {
    card = PlayWinningSuit(g, 0);
    if (Free(card)) card = EndGameOpponentCanWin(g, 0);
  } else {
    card = EndGameOpponentCanWin(g, 0);
    if (Free(card)) card = PlayWinningSuit(g, 0);
  }
  return card;
}

// The rounds a suit takes to exhaust: all the cards out when a neighbour of the seat has shown
// out of it, else half of them rounded up.
int RoundsToExhaust(const Game& g, int seat, int suit) {
  // Five cards out take 3 rounds when both opponents may still follow, but 5 when one has shown
  // out, as then only one card falls in each round.
  const int out = CardsOutInSuit(g, suit);
  return EitherOpponentShownOut(g, seat, suit) ? out : (out + 1) / 2;
}

// The trump rules' findings about the trump suit, from the leader's side.
struct TrumpView {
  int out = 0;      // highest trump out
  int m = 0, pm = 0;  // the leader's and the partner's top trump ranks
  int mc = 0, pc = 0;  // their trump counts
  int t = 0;        // trumps out
  bool one = false;  // an opponent has shown out of trumps, or only one is out
  int w = 0, wp = 0;  // trumps above out in the leader's and the other hand
};

// A snapshot of the trump suit, taken once for a run of the trump rules. It does not follow later
// changes in Game, so build a new one after a card has been played.
TrumpView ViewTrumps(const Game& g) {
  const int trumps = Trumps(g);
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  TrumpView v;
  v.out = Out(g, trumps);
  v.m = Top(g, leader, trumps);
  v.pm = Top(g, p, trumps);
  v.mc = CountSuit(g, leader, trumps);
  v.pc = CountSuit(g, p, trumps);
  v.t = CardsOutInSuit(g, trumps);
  v.one = EitherOpponentShownOut(g, leader, trumps) || v.t == 1;
  v.w = CountAbove(g, leader, trumps, v.out);
  v.wp = CountAbove(g, OtherHand(g), trumps, v.out);
  return v;
}

// Rule 4 of the trump rules: the leader holds trumps and so does the defence.
int DrawTrumpsWhileBothHold(Game& g, const TrumpView& v) {
  const int trumps = Trumps(g);
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const bool mBeats = v.m > v.out;
  const bool pmBeats = v.pm > v.out;
  Say(g, "We have trump and so does the defense. ");
  int card = FindFinesse(g, trumps, 2);
  // Playing for the drop needs a high trump that depends on how many are out: with 4 out the side
  // must hold one above rank 11, with 6 out one above rank 10. Both opponents must also still seem
  // to hold trumps, and one of our two top trumps must be a winner. A finesse found above takes
  // precedence.
  const bool dropWanted = SideCardsAbove(g, trumps, 13 - v.t / 2) > 0 && !v.one && (mBeats || pmBeats);
  if (card != 0) {
    Say(g, "We found a finesse. ");
    return card;
  }
  if (dropWanted) {
    // Leads the top trump only when the leader has more winning trumps and the partner would not
    // have to spend a lone trump or a lone winner on the same trick.
    if (v.w > v.wp && v.pc != 1 && v.wp != 1) {
      Say(g, "We want to play for the drop and we have more high trump then our partner. ");
      return TopCard(g, trumps);
    }
    // The partner's winner can take this trick, so a low trump is enough. If this fails, the
    // leader's own top must be the winner, because dropWanted requires one of the two.
    if (pmBeats) {
      Say(g, "We want to play for the drop. ");
      return BottomCard(g, trumps);
    }
    Say(g, "We want to play for the drop. ");
    return TopCard(g, trumps);
  }
  if (PartnerCanFinesse(g, trumps, 1)) {
    Say(g, "Our partner can finesse to us,  ");
    // With three trumps or fewer out and neither opponent known to be void, the top trump wins and
    // draws from both if both do hold one.
    if (v.t < 4 && mBeats && !v.one) {
      Say(g, "There are less than 4 trump out And our high trump is greater than highest trump out And both "
             "defender still have trump we think as far as we know. ");
      return TopCard(g, trumps);
    }
    if (v.t == 1 && mBeats) {
      Say(g, "They only have one and ours is good ");
      return TopCard(g, trumps);
    }
    Say(g, "They have more than one or ours is not good, second high. ");
    return SecondTopCard(g, trumps);
  }
  // When each hand has at most one trump, the remaining rules give no trump lead.
  if (!(v.pc > 1 || v.mc > 1)) return 0;
  if (mBeats && SideQuickTricks(g, p, 0) == 0 && SideQuickTricks(g, leader, 0) > 1) {
    Say(g, "We have limited entries into our hand and more into our partners lets take this one. ");
    return TopCard(g, trumps);
  }
  // The partner's winning trump is in the shorter hand, so it is used first with a low lead, and
  // the leader's longer holding stays intact.
  if (pmBeats && v.pc < v.mc) {
    Say(g, "We have at least 2 trump, and our partners high trump is good, and our trump suit is long. ");
    return BottomCard(g, trumps);
  }
  if (mBeats && !pmBeats) {
    Say(g, "One of us has 2 or more trump, and our high trump is good but our partners is not. ");
    return TopCard(g, trumps);
  }
  if (pmBeats && !mBeats) {
    Say(g, "One of us has 2 or more trump, and our partners high trump is good but ours is not.  ");
    // From exactly two trumps the higher goes first, which leaves the lower one to lead to the
    // partner's winner later.
    if (v.mc == 2) {
      Say(g, "We have 2 trump, go high. ");
      return TopCard(g, trumps);
    }
    Say(g, "We have other than 2 trump, go low. ");
    return BottomCard(g, trumps);
  }
  // Only the case where both top trumps are winners arrives here with mBeats set, since one-sided
  // cases have returned above. The partner is also at least as long in trumps as the leader.
  if (mBeats && v.pc > 1) {
    Say(g, "One of us has 2 or more trump, we have good trump and he has more than 1 trump. ");
    bool shortSideSuit = false;
    // Looks for a side suit in which the leader holds less than half of the cards still out: 1
    // card against 6 out counts, as 1 is below 3. The division rounds down, so a void with a
    // single card out does not count.
    for (int s = 1; s <= 4; ++s)
      if (IsSideSuit(g, s) && CountSuit(g, leader, s) < CardsOutInSuit(g, s) / 2 &&
          !IsShownOut(g, GetRelativeSeat(leader, -1), s))
        shortSideSuit = true;
    if (v.mc < v.pc && v.t < 4 && !v.one && shortSideSuit) return TopCard(g, trumps);
    if (g.SideTrumpsAtStart > 7 && pmBeats) {
      Say(g, "We had 8 or more trump between us at the start and our partner has a good trump. ");
      // Marks the play as seen to the end. PlayClearingLosers clears the mark again when its call
      // of the trump rules gives a card.
      g.SeeToTheEnd = -1;
      return ThirdTopCard(g, trumps);
    }
    // A top above the bottom rank means at least two trumps, so there is a second highest to lead.
    if (v.m > BottomRank(g, leader, trumps)) {
      Say(g, "We at least 2 trump, play second highest one. ");
      return SecondTopCard(g, trumps);
    }
    Say(g, "play are only trump. ");
    return TopCard(g, trumps);
  }
  if (v.t == 1 && mBeats) {
    Say(g, "One of us has 2 or more trump, they have one and it is lower than our highest. ");
    return TopCard(g, trumps);
  }
  // Neither hand has a winning trump any more at this point, because each case with one has
  // returned. What is left is choosing which losing trump to lead.
  if (v.t > 1) {
    Say(g, "One of us has 2 or more trump and they have more than one. ");
    if (v.pc > 0) {
      Say(g, "Our partner still has some ");
      if (PartnerHoldsEquivalent(g, HighestCardBelow(g, trumps, v.out))) {
        Say(g, "Our partner highest card is no different than ours, and its not a winner, play third down ");
        return ThirdTopCard(g, trumps);
      }
      // The highest trump is out, the leader's top is next best, and there is an outstanding trump
      // between it and the partner's. Giving no card leaves the trump lead to the other hand.
      if (v.t == 2 && Between(g, trumps, v.m, v.pm) > 0 && v.m > v.pm && !mBeats) {
        Say(g, "There are 2 trump left out one of them is the highest, so we need to lead trump from the "
               "other direction. ");
        return 0;
      }
      Say(g, "Our partner does not have a card with the same winning potentail as we do. Play our highest "
             "under the highest out. ");
      return HighestCardBelow(g, trumps, v.out);
    }
    Say(g, "Our partner has no trump, play our highest. ");
    return HighestCardBelow(g, trumps, v.out);
  }
  // One trump is out and it outranks both hands, so a trump lead would hand it the trick.
  return 0;
}

}  // namespace

// Part of the reset for a new hand, called from ResetPlayState. SuitLedBefore matters most: the
// long suit plan only ever adds marks to it, so old marks would otherwise carry over into the next
// hand.
void ResetDeclarerPlanState(Game& g) {
  g.LeaderQuickTricks = 0;
  g.PartnerQuickTricks = 0;
  g.LongSuitPartner = 0;
  g.SuitLedBefore.Fill(false);
  g.CrossRuffPartner = 0;
  g.TrumpsOut = 0;
  g.ShortTrumpHand = 0;
  g.ShortHandVoids = 0;
}

// Together with RestorePlanCounts this lets a caller count on trial and put the figures back. The
// copy covers everything CountWinners writes. CurrentPlan, WhyText and ShortHandVoids are not in
// it, so a plan switch made in between stays.
PlanCounts SavePlanCounts(const Game& g) {
  PlanCounts c;
  c.dummyRuffs = g.DummyRuffs;
  c.declarerRuffs = g.DeclarerRuffs;
  c.shortTrumpHand = g.ShortTrumpHand;
  c.leaderWinners = g.LeaderWinners;
  c.partnerWinners = g.PartnerWinners;
  c.leaderCash = g.LeaderCash;
  c.partnerCash = g.PartnerCash;
  c.leaderWinnerSuit = g.LeaderWinnerSuit;
  c.partnerWinnerSuit = g.PartnerWinnerSuit;
  return c;
}

void RestorePlanCounts(Game& g, const PlanCounts& c) {
  g.DummyRuffs = c.dummyRuffs;
  g.DeclarerRuffs = c.declarerRuffs;
  g.ShortTrumpHand = c.shortTrumpHand;
  g.LeaderWinners = c.leaderWinners;
  g.PartnerWinners = c.partnerWinners;
  g.LeaderCash = c.leaderCash;
  g.PartnerCash = c.partnerCash;
  g.LeaderWinnerSuit = c.leaderWinnerSuit;
  g.PartnerWinnerSuit = c.partnerWinnerSuit;
}

void CountWinners(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  g.LeaderCash = 0;
  g.PartnerCash = 0;
  g.LeaderWinnerSuit.Fill(false);
  g.PartnerWinnerSuit.Fill(false);
  for (int s = 1; s <= 4; ++s) {
    // Equal lengths go to the leader. Only the length of the longer hand is used below, so a tie
    // does not change the number of tricks.
    const int longer = CountSuit(g, leader, s) < CountSuit(g, p, s) ? p : leader;
    const int above = SideCardsAbove(g, s, Out(g, s));
    int n = 0;
    // Both hands play to each trick, so a suit gives no more tricks than the longer hand has
    // cards. Three cards above the highest out, with the longer hand holding two, make 2 winners.
    if (CardsOutInSuit(g, s) > 0 && above > 0)
      n = std::min(above, CountSuit(g, longer, s));
    else if (CardsOutInSuit(g, s) == 0)
      n = CountSuit(g, longer, s);
    // Credits each of the side's n highest cards to the hand that holds it, so one suit can be a
    // winner suit for both hands.
    for (int k = n; k >= 1; --k) {
      if (SideNthHighestHolder(g, s, k) == leader) {
        g.LeaderWinnerSuit(s) = true;
        ++g.LeaderCash;
      } else {
        g.PartnerWinnerSuit(s) = true;
        ++g.PartnerCash;
      }
    }
  }
  // No ruffs are counted here, so winners and cash come out equal. SwitchToCrossRuff takes the
  // difference of the two as the ruffs, which is why it recounts with CrossRuffCounts first.
  g.PartnerWinners = g.PartnerCash;
  g.LeaderWinners = g.LeaderCash;
}

// Adds up, suit by suit, the tricks the side can expect once the suit has been drawn in d rounds,
// seen from the seat to act. DrawTrumps compares the total with the tricks still to come before it
// commits the top trump.
int SideSureTricks(const Game& g) {
  const int seat = g.SeatToAct;
  const int p = Partner(seat);
  int total = 0;
  for (int s = 1; s <= 4; ++s) {
    const int longCount = std::max(CountSuit(g, seat, s), CountSuit(g, p, s));
    const int d = RoundsToDrawSuit(g, s);
    const int above = SideCardsAbove(g, s, Out(g, s));
    const int aboveSecond = SideCardsAbove(g, s, SecondOut(g, s));
    const int dummy = CountSuit(g, g.Dummy, s);
    const int declarer = CountSuit(g, g.Declarer, s);
    if (IsTrump(g, s)) {
      // With more masters than rounds needed, the whole length of the longer hand counts. If that
      // holds only after the highest card out has gone, one drawing round is lost and each hand's
      // trumps beyond d count separately: 4 and 5 trumps with d 3 give 1 + 2 + 3 - 1 = 5.
      if (above > d)
        total += longCount;
      else if (aboveSecond > d)
        total += (dummy - d) + (declarer - d) + d - 1;
    } else {
      if (above > d)
        total += longCount;
      else if (aboveSecond > d)
        total += (dummy - d) + (declarer - d) + d;
      else
        total += above;
    }
  }
  // Separate suits can add up to more tricks than there are left to play.
  return std::min(total, g.TricksLeft);
}

bool SwitchToCrossRuff(Game& g) {
  // The recount must come first, as the tests below read its results. It stays in force even when
  // the answer is false, so callers that need the old counts have to save them.
  CrossRuffCounts(g);
  // More than 10 trumps seen means that at most two are unaccounted for, and then the plan is not
  // changed.
  if (SuitPlay(g) && CountSeenInSuit(g, g.SeatToAct, Trumps(g)) > 10) return false;
  const int cash = g.LeaderCash + g.PartnerCash;
  // Switches when ruffs outnumber the tricks to cash and more than five tricks remain. Winners of
  // 9 with cash of 4 give 5 ruffs against 4 and switch; winners of 8 give 4 against 4 and do not.
  if (g.TricksLeft > 5 && g.LeaderWinners + g.PartnerWinners - cash > cash) {
    g.CurrentPlan = kCrossRuff;
    return true;
  }
  return false;
}

// Returns a card to lead, 0 for no trump lead, or -1 when the plan has just become the cross ruff.
// Callers must not treat -1 as a card: they test for values above 0, clamp it, or pass it on.
int DrawTrumps(Game& g) {
  if (!SuitPlay(g)) return 0;
  const int trumps = Trumps(g);
  const int p = Partner(g.TrickLeader);
  const TrumpView v = ViewTrumps(g);
  const bool mBeats = v.m > v.out;
  const bool pmBeats = v.pm > v.out;

  // Leaves the last trump out when a loser can be spared. Under either plan that applies if it
  // beats both our hands; the cross ruff also leaves it while both hands have trumps, since
  // drawing it would take one from each.
  if (v.t == 1 && LosersToSpare(g) > 0) {
    if (g.CurrentPlan == kCrossRuff && ((v.out > v.m && v.out > v.pm) || (v.mc > 0 && v.pc > 0))) return 0;
    if (g.CurrentPlan == kEndGame && v.out > v.m && v.out > v.pm) return 0;
  }
  if (g.CurrentPlan == kLongSuit) {
    // The switch is considered only when at least as many trumps are out as our longer hand holds,
    // so that drawing them would use up that hand.
    if (v.t >= std::max(v.mc, v.pc) && v.one && SwitchToCrossRuff(g)) return -1;
    if (g.TrumpLeadHand == p) return 0;
  } else if (g.CurrentPlan == kCrossRuff) {
    // Just one trump is out between the leader's winning top and the partner's top, and too few
    // losers can be spared, so the cross ruff does not lead trumps.
    if (LosersToSpare(g) < 2 && Between(g, trumps, v.m, v.pm) == 1 && mBeats && !pmBeats) return 0;
  }

  int card = 0;
  // Handles a winning top trump with the leader only. If neither inner test fits, the card stays
  // 0, and the rules for both sides holding trumps are not tried.
  if (v.t > 2 && mBeats && !pmBeats && v.pc > 0) {
    // No trump is out between the leader's two highest, so they are worth the same and the top can
    // be spent without loss.
    if (Between(g, trumps, v.m, NthRank(g, g.TrickLeader, trumps, 2)) == 0) {
      Say(g, "They have 4 or more trump and our second highest trump is higher than the highest out, our "
             "partners high trump is not higher than high out, so go high. ");
      card = TopCard(g, trumps);
    } else if (g.TrickNumber > 0 && SideSureTricks(g) >= 13 - g.TrickNumber && v.t > 0) {
      // Commits only when the sure tricks cover what remains: after trick number 4 that means at
      // least 9. A finesse is still preferred to the top trump.
      const bool holdBack =
          OutAbove(g, trumps, v.pm) == 1 && !v.one && LosersToSpare(g) < 1 && Between(g, trumps, v.m, v.pm) == 1;
      if (!holdBack) {
        card = FindFinesse(g, trumps, 1);
        if (card == 0) card = TopCard(g, trumps);
      }
    }
  } else if (v.mc > 0 && v.t > 0) {
    card = DrawTrumpsWhileBothHold(g, v);
  }

  // With no loser to spare, the last trump must not score. This replaces whatever the rules above
  // chose, a finesse included, whenever the side has a trump above it.
  if (v.t == 1 && LosersToSpare(g) == 0 && SideCardsAbove(g, trumps, v.out) > 0) card = TopCard(g, trumps);
  return card;
}

int PlayClearingLosers(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  // The trump rules are asked once; a switch to the cross ruff stands, but gives no card here.
  const int drawn = DrawTrumps(g);
  // A trump lead takes priority, so this method gives no card of its own and drops the mark that
  // the trump rules may have set. An answer of -1 carries on below.
  if (drawn > 0) {
    g.SeeToTheEnd = 0;
    return 0;
  }
  // From here on the trump rules gave nothing.
  CountLosers(g);
  bool pl = false, w = false, anyVoid = false;
  int losers = 0;
  for (int s = 1; s <= 4; ++s) {
    if (!IsSideSuit(g, s)) continue;
    const int ll = g.SuitInfo(leader, s).Losers;
    const int lp = g.SuitInfo(p, s).Losers;
    pl = pl || lp > 0;
    // Losers facing each other fall on the same trick, so a suit costs the larger of the two
    // numbers: 3 opposite 1 counts as 3.
    losers += std::max(ll, lp);
    anyVoid = anyVoid || CountSuit(g, p, s) == 0;
    if (ll > 0 && lp > 0 && (CountSuit(g, leader, s) == ll + 1 || CountSuit(g, p, s) == lp + 1)) w = true;
  }
  const bool pt = CountSuit(g, p, trumps) > 0;
  // All 13 trumps are accounted for from the partner's seat, which is accepted in place of the
  // partner still holding one.
  const bool pa = CountSeenInSuit(g, p, trumps) == 13;

  int card = 0;
  if (pl || w) {
    if (pl && (pt || pa) && anyVoid) {
      for (int s = 1; s <= 4 && Free(card); ++s) {
        if (!IsSideSuit(g, s) || CountSuit(g, p, s) != 0 || !CanCashSuit(g, leader, s, -1, 0)) continue;
        card = TopCard(g, s);
        // When even the third highest card beats the second highest out, the second highest is led
        // and the top is kept back. CanCashSuit has already passed the suit at this point.
        if (BeatsOut(g, leader, s) && NthRank(g, leader, s, 3) > SecondOut(g, s))
          card = NthRank(g, leader, s, 2) > SecondOut(g, s) ? SecondTopCard(g, s) : TopCard(g, s);
      }
    }
  }
  if (Free(card) && pl) {
    for (int s = 1; s <= 4 && Free(card); ++s) {
      // A singleton with the partner is gone after one round, so the partner can discard or ruff
      // on the next. The suit is skipped once the leader has seen 10 of its cards, as three or
      // fewer are then unseen.
      if (!IsSideSuit(g, s) || CountSuit(g, p, s) != 1 || PartnerCanFinesse(g, s, 1) ||
          !CanCashSuit(g, leader, s, 0, 0) || CountSeenInSuit(g, leader, s) >= 10)
        continue;
      Say(g, Strain(s) + " is not trump, and our partner has only 1, we think they both still have some, and we "
                         "will be able to sluff next time.");
      if (BeatsOut(g, leader, s) && !BeatsOut(g, p, s)) {
        Say(g, "Since we have highest unplayed card in this suit, lets play it. ");
        card = TopCard(g, s);
      } else {
        Say(g, "Since our partner has the highest unplayed card in this suit, lets play low. ");
        card = BottomCard(g, s);
      }
    }
  }
  // Applies when there are more losers than can be spared but at least one can be, such as 3
  // losers with 2 to spare.
  if (Free(card) && pl && losers >= LosersToSpare(g) + 1 && LosersToSpare(g) > 0) {
    const int openingSuit = OpeningLeadSuit(g);
    for (int s = 1; s <= 4 && Free(card); ++s) {
      if (!IsSideSuit(g, s) || s == openingSuit) continue;
      // The side needs more winning cards than the partner has cards in the suit, so that winners
      // remain once the partner has run out and can discard.
      if (SideCardsAbove(g, s, Out(g, s)) <= CountSuit(g, p, s) || !CanCashSuit(g, leader, s, 0, 0)) continue;
      // Top cards with nothing outstanding between them are worth the same, so the leader then
      // plays low and lets the partner's card win.
      const bool partnerHigherOrEqual =
          Top(g, p, s) > Top(g, leader, s) || Between(g, s, Top(g, p, s), Top(g, leader, s)) == 0;
      card = partnerHigherOrEqual ? BottomCard(g, s) : TopCard(g, s);
    }
    // A singleton of the leader's gives a card that a later suit may still replace; the
    // partner's singleton ends the search.
    const bool noneYet = Free(card);
    for (int s = 1; s <= 4 && noneYet; ++s) {
      if (!IsSideSuit(g, s)) continue;
      if (!((g.SuitInfo(leader, s).Losers == 1 || g.SuitInfo(p, s).Losers > 0) &&
            CountSeenInSuit(g, leader, s) > 7))
        continue;
      const bool level = Between(g, s, Top(g, p, s), Top(g, leader, s)) == 0;
      if (CountSuit(g, leader, s) == 1 && !(Top(g, leader, s) > Top(g, p, s) || level)) card = BottomCard(g, s);
      if (CountSuit(g, p, s) == 1 && (Top(g, leader, s) < Top(g, p, s) || level) && Holds(g, leader, s)) {
        card = BottomCard(g, s);
        break;
      }
    }
  }
  return card;
}

void PlayNoTrumpPlan(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  g.WhyText.clear();
  // Must run before the lines below, which read the winner counts and the winner suits it sets.
  CountWinners(g);
  const int inSight = g.LeaderWinners + g.PartnerWinners + SideTricks(g, 1);
  int card = 0;

  // Gives up tricks early only while the contract is short of tricks in sight and losses can still
  // be afforded. The target is the level plus 6, so 9 at level 3.
  if (LosersToSpare(g) > 0 && g.TrickNumber < 8 && inSight < Level(g) + 6) {
    // Lose the losers early.
    for (int s = 1; s <= 4 && Free(card); ++s) {
      // The side has no winner in the suit yet, but losing to the highest card out would make the
      // leader's whole length good. With ranks 12, 11 and 10 against 13 and 5, no card beats 13
      // and three beat 5, so 12 is led to force the 13 out.
      if (SideCardsAbove(g, s, Out(g, s)) == 0 && SideCardsAbove(g, s, SecondOut(g, s)) >= CountSuit(g, leader, s) &&
          Top(g, leader, s) > SecondOut(g, s) && CountSuit(g, leader, s) > 1) {
        Say(g, "We need to lose our losers early. ");
        card = TopCard(g, s);
      }
    }
    for (int s = 1; s <= 4 && Free(card); ++s) {
      // The same test measured against the partner's length, while the lead still has to come from
      // a high card of the leader's.
      if (SideCardsAbove(g, s, Out(g, s)) == 0 && SideCardsAbove(g, s, SecondOut(g, s)) >= CountSuit(g, p, s) &&
          Top(g, leader, s) > SecondOut(g, s) && CountSuit(g, p, s) > 1) {
        Say(g, "We need to lose our losers early. ");
        card = TopCard(g, s);
      }
    }
    if (Free(card)) {
      CountLosers(g);
      for (int s = 1; s <= 4 && Free(card); ++s) {
        // CountLosers has just filled these figures. Only a suit with losers in both hands is
        // given up here, and only when the partner holds the top card or one worth the same.
        if (g.SuitInfo(leader, s).Losers <= 0 || g.SuitInfo(p, s).Losers <= 0 || CountSuit(g, leader, s) == 0)
          continue;
        const bool partnerTop =
            SideNthHighestHolder(g, s, 1) == p ||
            (SideNthHighestHolder(g, s, 2) == p &&
             Between(g, s, SideNthHighestRank(g, s, 1), SideNthHighestRank(g, s, 2)) == 0);
        if (!partnerTop) continue;
        Say(g, "We need to lose our losers early. ");
        const int p2 = PartnerSecondTopRank(g, s);
        card = Between(g, s, p2, BottomRank(g, leader, s)) == 0 && Between(g, s, p2, NthRank(g, leader, s, 2)) > 0
                   ? SecondTopCard(g, s)
                   : BottomCard(g, s);
      }
    }
  } else if (inSight >= Level(g) + 6) {
    // Enough tricks are in sight, so the winners are now run.
    g.SeeToTheEnd = -1;
    // A leader with more than one quick trick can first unblock suits where both hands have
    // winners. With one or none, its own winners are cashed straight away.
    if (SideQuickTricks(g, leader, 0) > 1) {
      for (int s = 1; s <= 4 && Free(card); ++s)
        if (g.LeaderWinnerSuit(s) && g.PartnerWinnerSuit(s)) card = ChooseUnblockCard(g, s, -1);
    } else {
      card = PlayWinningSuit(g, 0);
    }
    if (Free(card)) card = EndGameOpponentCanWin(g, 0);
    if (Free(card)) card = PlayWinningSuit(g, 0);
    for (int s = 1; s <= 4 && Free(card); ++s) {
      if (!g.LeaderWinnerSuit(s) || CountSuit(g, leader, s) == 0) continue;
      // When the partner's only card in a suit is itself a winner, leading the suit would put two
      // winners on one trick, so it is passed over.
      if (g.PartnerWinnerSuit(s) && CountSuit(g, p, s) <= 1) continue;
      card = BeatsOut(g, p, s) ? ChooseUnblockCard(g, s, -1) : TopCard(g, s);
      if (card != 0) Say(g, "winning suit, play away");
    }
    // The tests for the long suit and high cards plans below now fail, and control runs down to
    // the last line, which plays the card or enters the end game.
    g.CurrentPlan = kEndGame;
  }

  if (g.CurrentPlan == kLongSuit && Free(card)) {
    Say(g, std::string("Long Suit Est. ") + kCrLf);
    const int longSuit = g.NoTrumpLongSuit;
    if (CountSuit(g, leader, longSuit) > 0) {
      card = FindFinesse(g, longSuit, 1);
      if (card != 0) {
        Say(g, "can finesse in our longsuit");
      } else {
        for (int s = 4; s >= 1 && Free(card); --s) {
          // Outside the long suit, only suits where the side has more cards above the second
          // highest out than rounds needed to draw it are worked on.
          if (s == longSuit || SideCardsAbove(g, s, SecondOut(g, s)) <= RoundsToDrawSuit(g, s)) continue;
          card = FindFinesse(g, s, 1);
          if (card != 0) {
            Say(g, "We found a finesse in a suit where we must gain control. ");
          } else {
            Say(g, "We found no finesse but we must gain control of this suit. ");
            card = ChooseUnblockCard(g, s, -1);
          }
        }
        for (int s = 1; s <= 4 && Free(card); ++s) {
          // Needs exactly one outstanding card between the two highest of each hand, such as ranks
          // 13 and 11 with 12 out, so that a finesse is possible in both directions. The next loop
          // asks this of the partner only.
          if (s == longSuit || Between(g, s, PartnerTopRank(g, s), PartnerSecondTopRank(g, s)) != 1 ||
              Between(g, s, Top(g, leader, s), NthRank(g, leader, s, 2)) != 1)
            continue;
          card = FindFinesse(g, s, 1);
          if (Free(card)) card = SecondTopCard(g, s);
          if (card != 0)
            Say(g, "We found a finesse in a suit where we have control and our partner can finesse back to us. ");
        }
        for (int s = 1; s <= 4 && Free(card); ++s) {
          if (s == longSuit || Between(g, s, PartnerTopRank(g, s), PartnerSecondTopRank(g, s)) != 1) continue;
          card = FindFinesse(g, s, 1);
          if (card != 0) Say(g, "We found a finesse. ");
        }
        if (Free(card)) {
          Say(g, "can not finesse in our longsuit, so play our highest");
          card = ChooseUnblockCard(g, longSuit, -1);
        }
      }
      PlayOrEndGame(g, card);
      return;
    }
    if (CountSuit(g, p, longSuit) > 0) {
      Say(g, "We are out of the long suit. ");
      int transport = 0;
      bool making = false;
      // The search does not stop at the first suit, so the last one that fits decides, and making
      // always describes that same suit.
      for (int s = 1; s <= 4; ++s) {
        if (!BeatsOut(g, p, s) || CountSuit(g, leader, s) == 0) continue;
        // From two cards with a winner, facing a longer holding, the top is cashed first so that
        // the remaining one can reach the partner. Otherwise a low card goes straight to the
        // partner's winner.
        making = CountSuit(g, leader, s) == 2 && BeatsOut(g, leader, s) && CountSuit(g, leader, s) < CountSuit(g, p, s);
        transport = making ? TopCard(g, s) : BottomCard(g, s);
      }
      if (transport != 0) {
        Say(g, making ? "Making transportation to our partner. " : "We found transportation to our partner. ");
        PlayChosenCard(g, leader, transport);
        return;
      }
      Say(g, "We can not find transportation to our partner. ");
    }
    // Reached when no way across was found, or when neither hand holds the long suit any more; the
    // plan is dropped for good.
    GiveUpToEndGame(g);
    return;
  }

  if (g.CurrentPlan == kHighCards && Free(card)) {
    const int partnerQuick = SideQuickTricks(g, p, 0);
    // With no quick trick in the partner's hand, the leader tries its own winners. If that gives
    // nothing, the rules for shared winners are skipped and the search goes on below.
    if (partnerQuick == 0) card = PlayWinningSuit(g, 0);
    if (Free(card) && partnerQuick != 0) {
      const int left = 13 - g.TrickNumber;
      // One hand can win all the tricks left, so it can run them without crossing over. The last
      // case accepts one trick missing: with 5 left, 4 winners between the hands are enough.
      if (g.LeaderWinners == left) {
        Say(g, "We can see to the end and the winners are all ours ");
        card = PlayWinningSuit(g, -1);
      } else if (g.PartnerWinners == left) {
        Say(g, "We can see to the end and the winners are all his ");
        card = EndGameOpponentCanWin(g, -1);
      } else if (g.LeaderWinners + g.PartnerWinners >= left - 1) {
        card = WinningSuitThenPartner(g, leader, p);
      }
    }
    const int openingSuit = OpeningLeadSuit(g);
    for (int s = 1; s <= 4 && Free(card); ++s) {
      const int p2 = PartnerSecondTopRank(g, s);
      // The partner's second card lies directly below the highest card out, as with 13 and 11
      // against 12. A low lead towards that hand lets the 11 score when the 12 plays before it.
      if (g.PartnerWinnerSuit(s) && CountSuit(g, leader, s) > 0 && Between(g, s, Out(g, s), p2) == 0 &&
          p2 <= Out(g, s) && s != openingSuit) {
        Say(g, "lead to our partners finesse. ");
        card = BottomCard(g, s);
      }
    }
    for (int s = 1; s <= 4 && Free(card); ++s) {
      if (CountSuit(g, leader, s) == 0 || s == openingSuit) continue;
      if (OutAbove(g, s, SideNthHighestRank(g, s, 1)) != 1 || OutAbove(g, s, SideNthHighestRank(g, s, 3)) >= 3 ||
          SideNthHighestHolder(g, s, 1) != p)
        continue;
      Say(g, "lead to get control of this suit. ");
      card = HighestCardBelow(g, s, SecondOut(g, s));
    }
    if (Free(card)) card = WinningSuitThenPartner(g, leader, p);
    if (card > 0) {
      PlayChosenCard(g, leader, card);
      return;
    }
    // The reasons gathered so far are lost at this point, because PlayHighCardsAndOut starts
    // WhyText afresh.
    Say(g, kCrLf);
    g.CurrentPlan = kHighCards;
    PlayHighCardsAndOut(g);
    return;
  }

  PlayOrEndGame(g, card);
}

// Looks for a side suit in which one of our hands has the highest card and returns the lead that
// develops it. The quick tricks, and for neverLedOnly also SuitLedBefore, must be filled in first,
// as PlayLongSuitPlan does. With the partner as hand, the first suit that qualifies ends the
// search; with the leader, a suit can fail and the next is tried.
int EstablishLongSuit(Game& g, int neverLedOnly, int hand, int shortOnly) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  for (int s = 1; s <= 4; ++s) {
    if (!IsSideSuit(g, s) || CountSuit(g, leader, s) == 0) continue;
    if (neverLedOnly == -1 && g.SuitLedBefore(s)) continue;
    if (!BeatsOut(g, leader, s) && !BeatsOut(g, p, s)) continue;
    if (shortOnly != 0 && CountSuit(g, leader, s) != 1 && CountSuit(g, p, s) != 1) continue;
    const std::string prefix = neverLedOnly == -1 ? Strain(s) + "has never been lead and it " : Strain(s);

    if (hand == p) {
      Say(g, prefix);
      int card = FindFinesse(g, s, 1);
      if (card != 0) {
        Say(g, "found finesse ");
        return card;
      }
      card = ChooseUnblockCard(g, s, 0);
      if (card != 0) {
        Say(g, "unblock suit ");
        return card;
      }
      if (BeatsOut(g, p, s) && PartnerCanFinesse(g, s, 1)) {
        Say(g, "partners highest > highest out and he can finesse back to us ");
        return BottomCard(g, s);
      }
      Say(g, "partners highest in not > highest out or he can not finesse back to us, and we could not finesse "
             "or unblock this suit, ");
      return TopCard(g, s);
    }

    int card = 0;
    // A doubleton with at most one quick trick is treated apart below: it goes straight to
    // unblocking, since the leader has few chances to get back in.
    if (g.LeaderQuickTricks > 1 || CountSuit(g, leader, s) != 2) {
      card = FindFinesse(g, s, 1);
      if (card != 0) {
        Say(g, prefix + " is our suit to establish, and we have found finesse. ");
      } else if (!PartnerCanFinesse(g, s, 1)) {
        card = ChooseUnblockCard(g, s, 0);
        if (card != 0) Say(g, prefix + " is our suit to establish, and we found no finesse, so unblock suit. ");
      }
    } else {
      card = ChooseUnblockCard(g, s, -1);
      if (card != 0) Say(g, "we have exactly 2 and limited entries into our partners hand, unblock suit ");
    }
    if (card != 0) return card;

    const bool pBeats = BeatsOut(g, p, s);
    const int west = GetRelativeSeat(leader, -1), east = GetRelativeSeat(leader, 1);
    const bool opponentsVoid = CountSuit(g, west, s) == 0 && CountSuit(g, east, s) == 0 &&
                               CountSuit(g, west, Trumps(g)) == 0 && CountSuit(g, east, Trumps(g)) == 0;
    if (pBeats && PartnerCanFinesse(g, s, 1)) {
      Say(g, "our partners highest is higher than the highest out and he can finesse back to us. ");
      return BottomCard(g, s);
    }
    // Neither opponent can follow suit or ruff, so they cannot win the trick whichever card is
    // led. This has to stand before the general singleton rule below, which would lead low from
    // the same holding.
    if (pBeats && CountSuit(g, p, s) == 1 && CountSuit(g, leader, s) > 1 && opponentsVoid) {
      Say(g, "these are good. ");
      return TopCard(g, s);
    }
    // Both of the partner's two cards are winners, so any low card reaches that hand.
    if (NthRank(g, p, s, 2) > Out(g, s) && CountSuit(g, p, s) == 2) {
      Say(g, "our partners highest is higher than the highest out and he can finesse back to us. ");
      return BottomCard(g, s);
    }
    if (pBeats && CountSuit(g, p, s) == 1) {
      Say(g, "our partners highest is higher than the highest out and he only has one. ");
      return BottomCard(g, s);
    }
    // A suit that gets past this test gives no card, because the partner can finesse but does not
    // hold the highest card. The loop then moves on to the next suit.
    if (!PartnerCanFinesse(g, s, 1)) {
      Say(g, "our partners highest is not higher than the highest out or he can not finesse back to us and we can "
             "not finesse to him. ");
      return TopCard(g, s);
    }
  }
  return 0;
}

// Runs before the long suit is touched and relies on the quick trick counts PlayLongSuitPlan has
// just stored. It may return -1 from DrawTrumps; the later steps here ask for exactly 0, so that
// signal reaches the caller unchanged.
int CheckPartnerEntries(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  int card = 0;
  // The leader's single quick trick is in trumps and the partner's second trump is too low to
  // help. Returning before DrawTrumps keeps that entry from being spent at once.
  if (SideQuickTricks(g, leader, 0) == 0 && g.LeaderQuickTricks == 1 &&
      PartnerSecondTopRank(g, trumps) < Rank(SecondBottomCard(g, trumps))) {
    Say(g, "Trump is not no trump, our partners only entry is in trump.  ");
    return 0;
  }
  if (CountSuit(g, leader, trumps) > 0) {
    card = DrawTrumps(g);
    if (card > 0) {
      Say(g, "Trump is not no trump and ");
      Say(g, g.LeaderQuickTricks == 0 ? "our partner has no entries." : "our partner has at least one non trump entry. ");
    }
    // No trump is unaccounted for, so suits in which the partner is short can be led for a ruff or
    // discard. If several qualify, the last one is taken.
    if (card == 0 && CountSeenInSuit(g, leader, trumps) == 13 && g.PartnerQuickTricks < 2) {
      for (int s = 1; s <= 4; ++s) {
        if (!IsSideSuit(g, s) || g.ShortHand(s) != p || !Holds(g, leader, s)) continue;
        // Leads high with the winner in the leader's own hand, and low when the partner wins the
        // trick by rank or by a ruff.
        if (BeatsOut(g, leader, s))
          card = TopCard(g, s);
        else if (BeatsOut(g, p, s) || (CountSuit(g, p, s) == 0 && CountSuit(g, p, trumps) > 0))
          card = BottomCard(g, s);
      }
    }
  } else {
    card = PlayHighestIfSafe(g);
  }
  // The partner's only quick trick is a trump, so a suit is developed for that hand while the
  // entry is still there.
  if (SideQuickTricks(g, p, 0) == 0 && g.PartnerQuickTricks == 1 && card == 0) card = EstablishLongSuit(g, 0, p, 0);
  return card;
}

void PlayLongSuitPlan(Game& g) {
  // Returns without playing a card in no trump.
  if (!SuitPlay(g)) return;
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  g.WhyText = std::string("Long Suit Est.") + kCrLf;
  g.LongSuitPartner = p;
  // Both counts include trumps and are stored in Game because CheckPartnerEntries and
  // EstablishLongSuit read them; they have to be set before either is called.
  g.LeaderQuickTricks = SideQuickTricks(g, leader, -1);
  g.PartnerQuickTricks = SideQuickTricks(g, p, -1);
  int card = CheckPartnerEntries(g);

  // shortHand keeps the last hand found, which is definite only when exactly one suit has a short
  // hand; the test below asks for that.
  int shortSuits = 0, shortHand = 0;
  for (int s = 1; s <= 4; ++s)
    if (g.ShortHand(s) > 0) {
      ++shortSuits;
      shortHand = g.ShortHand(s);
    }
  if (CountSeenInSuit(g, leader, trumps) == 13 && shortSuits == 1 && shortHand == leader && card == 0)
    card = PlayHighestIfSafe(g);

  // Works out the suits led so far from the card the leader of each trick played. A trick without
  // a recorded leader is skipped, so the current trick can be included.
  for (int trick = 1; trick <= g.TrickNumber; ++trick) {
    const int led = g.TrickLeaders(trick);
    if (led >= 1 && led <= Seats) {
      const int suit = GetSuitOfCard(g.PlayedCards(led, trick));
      if (suit != 0) g.SuitLedBefore(suit) = true;
    }
  }
  // Never-led suits before the others, the leader's hand before the partner's, short suits first.
  for (const int neverLed : {-1, 0})
    for (const int hand : {leader, p})
      for (const int shortOnly : {-1, 0})
        if (card == 0) card = EstablishLongSuit(g, neverLed, hand, shortOnly);

  for (int s = 1; s <= 4 && card == 0; ++s) {
    if (!IsSideSuit(g, s) || CountSuit(g, leader, s) == 0) continue;
    card = FindFinesse(g, s, 1);
    if (card != 0) Say(g, Strain(s) + "is not trump, and we can finesse to our partner ");
  }
  for (int s = 1; s <= 4 && card == 0; ++s) {
    if (!IsSideSuit(g, s) || CountSuit(g, leader, s) == 0 || !BeatsOut(g, p, s)) continue;
    // The partner holds the highest card, so the leader can part with its best card below the
    // highest one out and still expect the trick.
    card = HighestCardBelow(g, s, Out(g, s));
    Say(g, Strain(s) + "is not trump, and our partner has the highest, so lead the highest under the highest out ");
  }
  if (card == 0) {
    for (int s = 1; s <= 4; ++s) {
      // Last attempt, in suits where the partner is the short hand. A later suit replaces an
      // earlier one, and within a suit certain winners come before cards that beat only the second
      // highest out.
      if (!IsSideSuit(g, s) || CountSuit(g, leader, s) == 0 || g.ShortHand(s) != p) continue;
      int c = 0;
      if (BeatsOut(g, p, s) && g.PartnerQuickTricks > 1)
        c = BottomCard(g, s);
      else if (BeatsOut(g, leader, s))
        c = TopCard(g, s);
      else if (Top(g, p, s) > SecondOut(g, s))
        c = BottomCard(g, s);
      else if (Top(g, leader, s) > SecondOut(g, s))
        c = SecondTopCard(g, s);
      if (c != 0) card = c;
    }
  }

  if (card > 0) {
    PlayChosenCard(g, leader, card);
    return;
  }
  // DrawTrumps has already changed the plan when it answers -1, and every search above was skipped
  // because the card was no longer 0.
  if (card == -1 && g.CurrentPlan == kCrossRuff) {
    PlayCrossRuffPlan(g);
    return;
  }
  Say(g, "No lead in Long Suit est so off to end game");
  // A fresh count with ruffs decides where to go: if the winners of both hands cover the tricks
  // left, the cross ruff takes over, otherwise the end game does.
  CrossRuffCounts(g);
  if (g.LeaderWinners + g.PartnerWinners >= g.TricksLeft) {
    g.CurrentPlan = kCrossRuff;
    PlayCrossRuffPlan(g);
  } else {
    GiveUpToEndGame(g);
  }
}

void PlayHighCardsAndOut(Game& g) {
  // Holdings are read from the seat to act, while the card is played for the trick leader. Both
  // must therefore be the same seat, which is so when the first card of a trick is due.
  const int s0 = g.SeatToAct;
  const int leader = g.TrickLeader;
  const int p = Partner(s0);
  const int trumps = Trumps(g);
  g.WhyText = "High Cards and Out. ";
  int card = 0;
  if (SuitPlay(g)) {
    // One quick trick with trumps counted and none without them means that the only entry is a
    // trump. The trump rules are then not asked, so that it is not drawn away.
    const bool onlyTrumpEntry = SideQuickTricks(g, s0, 0) == 0 && SideQuickTricks(g, s0, -1) == 1;
    if (!onlyTrumpEntry && CountSuit(g, leader, trumps) > 0) {
      // Turns the switch signal -1 into 0, so the search below carries on as if no trump lead had
      // been found.
      card = std::max(DrawTrumps(g), 0);
      if (card != 0) Say(g, "Trump is not no trump, our partners only entry is in trump, take trump rules");
    }
  }
  if (card == 0) {
    for (int s = 1; s <= 4; ++s) {
      // Replaces the marks CountWinners made with a stricter meaning: a hand needs a card above
      // the highest out, and no opponent may be able to ruff. The winner counts are left alone and
      // need not match these marks afterwards.
      g.LeaderWinnerSuit(s) = CountAbove(g, s0, s, Out(g, s)) > 0 && !OpponentMayRuff(g, p, s);
      g.PartnerWinnerSuit(s) = CountAbove(g, OtherHand(g), s, Out(g, s)) > 0 && !OpponentMayRuff(g, s0, s);
    }
    for (int s = 1; s <= 4 && card == 0; ++s) {
      if (!IsSideSuit(g, s) || CountSuit(g, s0, s) == 0) continue;
      if (!CanCashSuit(g, leader, s, 0, 0) || !g.LeaderWinnerSuit(s) || !g.PartnerWinnerSuit(s)) continue;
      card = FindFinesse(g, s, 1);
      if (card != 0) Say(g, "suit is not trump, We dont think they are out, and this suit is a winner for both of us");
    }
  }
  // Counts the side suits in which a card can be led. With exactly one there is no choice of suit,
  // only of a high or low card.
  int sideSuits = 0, onlySide = 0;
  for (int s = 1; s <= 4; ++s)
    if (IsSideSuit(g, s) && CountSuit(g, s0, s) > 0) {
      ++sideSuits;
      onlySide = s;
    }
  if (sideSuits == 1) {
    if (card == 0) {
      const int s = onlySide;
      Say(g, "We only have one suit that is not trump, ");
      if (CountSuit(g, p, s) == 1) {
        Say(g, "and our partner has 1 in this suit so play our lowest");
        card = BottomCard(g, s);
      } else if (Top(g, p, s) > Top(g, s0, s)) {
        Say(g, "his is higher than our highest");
        // No card is out between the two tops, so the partner's wins as well as ours and the
        // leader can save its own.
        card = BottomCard(g, s);
      } else if (Between(g, s, Top(g, p, s), Top(g, s0, s)) == 0) {
        Say(g, "his is essientially the same as our highest");
        card = BottomCard(g, s);
      } else {
        Say(g, "and our highest is higher than our partners highest");
        card = TopCard(g, s);
      }
    }
  } else if (card == 0) {
    Say(g, "Our best suit is ");
    int suit = 0;
    // Prefers a suit the leader will run out of before the opponents do, with a trump left to
    // ruff: 2 cards against 5 out qualify, as those take 3 rounds. The second loop asks the same
    // about the partner's length and trumps.
    for (int s = 1; s <= 4 && suit == 0; ++s)
      if (IsSideSuit(g, s) && CountSuit(g, s0, s) > 0 && CountSuit(g, s0, s) < RoundsToExhaust(g, s0, s) &&
          CountSuit(g, s0, trumps) > 0) {
        suit = s;
        Say(g, Strain(s) + "because this will hopefull lead to a void for us ");
      }
    for (int s = 1; s <= 4 && suit == 0; ++s)
      if (IsSideSuit(g, s) && CountSuit(g, s0, s) > 0 && CountSuit(g, p, s) < RoundsToExhaust(g, s0, s) &&
          CountSuit(g, p, trumps) > 0) {
        suit = s;
        Say(g, Strain(s) + "because this will hopefull lead to a void for our partner ");
      }
    if (suit != 0) {
      // The partner's lone card falls on this trick whatever is led, so the leader gives up its
      // lowest.
      if (CountSuit(g, p, suit) == 1) {
        Say(g, "our partner has only 1 so go low ?");
        card = BottomCard(g, suit);
      } else {
        Say(g, "our partner has more than 1 ");
        if (Top(g, p, suit) > Top(g, s0, suit)) {
          Say(g, "our partner has the highest of the two of us ");
          card = BottomCard(g, suit);
        } else if (Between(g, suit, Top(g, p, suit), Top(g, s0, suit)) == 0) {
          Say(g, "our highest cards are the same ");
          card = BottomCard(g, suit);
        } else {
          Say(g, "our highest card is higher than his ");
          card = TopCard(g, suit);
        }
      }
    }
  }
  if (card > 0) {
    PlayChosenCard(g, leader, card);
    return;
  }
  // Also reached when no suit promised a void for either hand.
  Say(g, "could not find a lead in high and out so off to end game");
  GiveUpToEndGame(g);
}

}  // namespace bridge
