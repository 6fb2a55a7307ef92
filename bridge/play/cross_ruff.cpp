/*
 * Picks and plays the leader's card while the side means to win tricks by ruffing in both hands.
 * PlayCrossRuffPlan refreshes the short hands, the trump worry and the cash and ruff counts kept
 * in Game, then tries its rules in a fixed order. A rule answers with a card, or with 0 to pass
 * the choice on, and explains itself through Say. The rules read the counts from Game, so the
 * counting has to come first. If no rule finds a card, the plan changes to the end game, which
 * handles the same lead.
 */
#include "bridge/play/cross_ruff.h"

#include <algorithm>
#include <string>

#include "bridge/game/game.h"
#include "bridge/play/card_play.h"
#include "bridge/play/declarer_plans.h"
#include "bridge/play/play_words.h"

namespace bridge {

using namespace words;

namespace {

// Values of Game::CurrentPlan that are tested or stored here.
constexpr int kCrossRuff = -1;
constexpr int kEndGame = 2;

// Compares the seat's top rank with the highest rank still out in the suit. It says nothing about
// ruffs, so rules that fear one test the trumps separately.
bool BeatsOut(const Game& g, int seat, int suit) { return TopRank(g, seat, suit) > Out(g, suit); }
int Top(const Game& g, int seat, int suit) { return TopRank(g, seat, suit); }
int NthRank(const Game& g, int seat, int suit, int n) { return Rank(NthCardInSuit(g, seat, suit, n)); }
// The seat before the leader plays last to the trick, after the partner, and is the "player on our
// right" of the texts; the seat after the leader plays second, ahead of the partner. With seat 1
// on lead these are seats 4 and 2.
int PreviousSeat(const Game& g) { return GetRelativeSeat(g.TrickLeader, -1); }
int NextSeat(const Game& g) { return GetRelativeSeat(g.TrickLeader, 1); }
bool OpponentShownOut(const Game& g, int suit) {
  return IsShownOut(g, PreviousSeat(g), suit) || IsShownOut(g, NextSeat(g), suit);
}
int RuffsOf(const Game& g, int seat) {
  return seat == g.Dummy ? g.DummyRuffs : seat == g.Declarer ? g.DeclarerRuffs : 0;
}
// A seat of the declaring side is the short hand of the suit.
bool HasShortHand(const Game& g, int suit) { return g.ShortHand(suit) >= 1 && g.ShortHand(suit) <= Seats; }

// Marks a suit as cashable for one hand and raises that hand's cash count with it. The ruff pass
// of CrossRuffCounts sets the same flags directly without touching the cash counts, so a set flag
// can mean either a cash winner or a ruff.
void SetWinner(Game& g, bool leader, int suit) {
  if (leader) {
    g.LeaderWinnerSuit(suit) = true;
    ++g.LeaderCash;
  } else {
    g.PartnerWinnerSuit(suit) = true;
    ++g.PartnerCash;
  }
}

// The texts of the last rule: what to lead with trumps when no best suit was found.
int LeadWithoutBestSuit(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  const int t = CardsOutInSuit(g, trumps);
  Say(g, "We found no best suit, we have some trump, but we have not seen them all, ");
  // Trumps are searched for a finesse too, and the lowest-numbered suit that has one is taken.
  for (int s = 1; s <= 4; ++s) {
    const int card = FindFinesse(g, s, 1);
    if (card != 0) {
      Say(g, "and " + Strain(s) + "has a finesse. ");
      return card;
    }
  }
  // The side holds exactly as many trumps as are out and the partner still has one, so a suit he
  // is void in gives him a ruff. The loop needs no test for trumps: he holds some here, and suits
  // he holds are skipped.
  if (CountSuit(g, leader, trumps) + CountSuit(g, p, trumps) == t && CountSuit(g, p, trumps) > 0) {
    for (int s = 1; s <= 4; ++s) {
      if (CountSuit(g, leader, s) == 0 || CountSuit(g, p, s) != 0) continue;
      Say(g, "and our partner is viod in " + Strain(s) + "but still has trump. ");
      return BeatsOut(g, leader, s) ? TopCard(g, s) : BottomCard(g, s);
    }
  }
  // A low trump lets the partner's master win the trick and leaves the longer trump holding with
  // its high cards.
  if (BeatsOut(g, p, trumps) && CountSuit(g, p, trumps) < CountSuit(g, leader, trumps)) {
    Say(g, "and our partners highest trump is greater than the highest trump out and our partner has less Trump "
           "than we do. ");
    return BottomCard(g, trumps);
  }
  if (BeatsOut(g, leader, trumps)) {
    Say(g, "and our highest trump is greater than the highest trump out. ");
    return TopCard(g, trumps);
  }
  // Reached only when the leader's top trump is beaten, so the test moves one step down on both
  // sides. With ranks 11 and 10 against 12 and 9 out, 11 fails against 12 but 10 beats 9, and the
  // 10 is led.
  if (NthRank(g, leader, trumps, 2) > SecondOut(g, trumps)) {
    Say(g, "and our second highest trump is higher than the second highest trump out. ");
    return SecondTopCard(g, trumps);
  }
  Say(g, "and our highest trump is not higher than the highest trump out. ");
  return BottomCard(g, trumps);
}

// The last rule's lead in the best suit b the leader holds.
int LeadInBestSuit(Game& g, int b) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  const int t = CardsOutInSuit(g, trumps);
  int card = FindFinesse(g, b, 1);
  if (card != 0) {
    Say(g, "Lead to the finesse. ");
    return card;
  }
  // At most 11 seen means two or more cards of the suit are still unseen. Unblocking is tried only
  // then, and a 0 from it lets the rules below go on.
  if (CountSeenInSuit(g, leader, b) <= 11) card = ChooseUnblockCard(g, b, 0);
  if (card != 0) return card;
  // The high card is taken only when the partner cannot win the suit himself and is shorter in it.
  if (BeatsOut(g, leader, b) && !BeatsOut(g, p, b) && CountSuit(g, p, b) < CountSuit(g, leader, b)) {
    Say(g, "We have the high card, lets take it. ");
    return TopCard(g, b);
  }
  // Two trumps out can fall in one round only if each opponent has one, so neither may have shown
  // out; a single trump needs no such test. The leader must hold a trump to lead, while the master
  // may be in either hand.
  if (((t == 2 && !OpponentShownOut(g, trumps)) || t == 1) && (BeatsOut(g, leader, trumps) || BeatsOut(g, p, trumps)) &&
      CountSuit(g, leader, trumps) > 0) {
    Say(g, "We think we can get there last trump. ");
    if (BeatsOut(g, leader, trumps)) {
      Say(g, "We can win so go high. ");
      return TopCard(g, trumps);
    }
    Say(g, "We cant win so go low. ");
    return BottomCard(g, trumps);
  }
  Say(g, "Play lowest in the bestsuit. ");
  return BottomCard(g, b);
}

// Rule 6's trump leads while the side keeps trumps beyond its ruffs, h being the rounds the
// trumps out take.
int LeadTrumpsBeyondRuffs(Game& g, int h) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  const int t = CardsOutInSuit(g, trumps);
  const int outT = Out(g, trumps);
  const int mc = CountSuit(g, leader, trumps), pc = CountSuit(g, p, trumps);
  int card = 0;
  // While neither opponent has shown out of trumps the trump rules are tried at once. After that
  // both hands must keep more trumps than their ruffs once h rounds are gone: with h = 3, a hand
  // of 5 trumps and 1 ruff passes, since 3 < 4.
  if (!OpponentShownOut(g, trumps) || (h < mc - RuffsOf(g, leader) && h < pc - RuffsOf(g, p)))
    card = LeadTrumpRules(g);
  if (card == 0 && g.TrumpWorry && CountSeenInSuit(g, leader, trumps) < 12) {
    const int m = Top(g, leader, trumps), pm = Top(g, p, trumps);
    if (leader == g.ShortTrumpHand && !PartnerCanFinesse(g, trumps, 1) && m > outT && pm > outT) {
      Say(g, "We are worried about the trump situation, we have the highest and we dont want to waste it trumping "
             "a trick ");
      const int m2 = NthRank(g, leader, trumps, 2);
      const bool leadAcross =
          OutAbove(g, trumps, pm) == 1 && LosersToSpare(g) < 2 && !OpponentShownOut(g, trumps) &&
          (Between(g, trumps, m, pm) == 1 ||
           (Between(g, trumps, m, pm) > 1 && Between(g, trumps, m, m2) > 1 && m > outT && h != t));
      if (leadAcross) {
        for (int s = 1; s <= 4 && card == 0; ++s)
          if (g.PartnerWinnerSuit(s) && CountSuit(g, leader, s) > 0) {
            Say(g, "but we need to lead out of the other hand ");
            card = BottomCard(g, s);
          }
      }
      if (card == 0) {
        // If the second trump is also above everything out, the top one can be spent and a master
        // remains. Otherwise a low trump is led when more than half of the trumps out stand above
        // the side's third highest.
        if (m2 > outT) {
          card = TopCard(g, trumps);
        } else if (OutAbove(g, trumps, SideNthHighestRank(g, trumps, 3)) > t / 2) {
          Say(g, "but we can not lose control of trump, so lead it low ");
          card = BottomCard(g, trumps);
        } else {
          card = TopCard(g, trumps);
        }
      }
    } else if (p == g.ShortTrumpHand && m <= outT && pm > outT &&
               SideCardsAbove(g, trumps, SecondOut(g, trumps)) > 3) {
      const int below = HighestCardBelow(g, trumps, outT);
      card = PartnerHoldsEquivalent(g, below) ? below : BottomCard(g, trumps);
    }
  }
  // Tried last because a success sets flags that switch off the counting and the trump rules of
  // later leads.
  if (card == 0) card = CheckCanCrossRuffOut(g);
  return card;
}

}  // namespace

// ShortHand lasts from one lead to the next, with -1 for a suit that has no short hand. A suit
// gets one while the side has fewer than two cards above the highest one out, and loses it when it
// has two or all 13 cards are seen. In between the chosen hand stays, even if the lengths change.
void UpdateShortHands(Game& g) {
  for (int s = 1; s <= 4; ++s) {
    if (!IsSideSuit(g, s)) continue;
    const int above = SideCardsAbove(g, s, Out(g, s));
    const bool allSeen = CountSeenInSuit(g, g.Dummy, s) == 13;
    if (g.ShortHand(s) == -1) {
      if (above < 2 && !allSeen) {
        // The shorter hand is chosen, and a tie goes to the declarer: 2 against 4 gives the dummy,
        // 3 against 3 the declarer. If the suit is gone from both hands the entry stays -1.
        const int dummy = CountSuit(g, g.Dummy, s), declarer = CountSuit(g, g.Declarer, s);
        if (dummy < declarer)
          g.ShortHand(s) = g.Dummy;
        else if (dummy > 0)
          g.ShortHand(s) = g.Declarer;
      }
    } else if (above > 1 || allSeen) {
      g.ShortHand(s) = -1;
    }
  }
}

// Counts the side suits whose short hand has run out of cards. The result is also left in Game;
// PlayCrossRuffPlan looks for exactly two before it calls PlayTwoSuitsToEstablish.
int CountShortHandVoids(Game& g) {
  int n = 0;
  for (int s = 1; s <= 4; ++s)
    if (IsSideSuit(g, s) && HasShortHand(g, s) && CountSuit(g, g.ShortHand(s), s) == 0) ++n;
  g.ShortHandVoids = n;
  return n;
}

// Estimates the tricks each hand can win, in two passes: cash winners in the side suits, then
// ruffs paid for with high trumps. The cash counts and winner flags are cleared first, so calling
// it again does not add up. ShortTrumpHand is not cleared: with equal trump lengths it keeps its
// former value.
void CrossRuffCounts(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  g.LeaderCash = g.PartnerCash = g.LeaderWinners = g.PartnerWinners = 0;
  g.LeaderWinnerSuit.Fill(false);
  g.PartnerWinnerSuit.Fill(false);
  int leaderRuffs = 0, partnerRuffs = 0;
  const bool trumpsOut = CardsOutInSuit(g, trumps) > 0;

  for (int s = 1; s <= 4; ++s) {
    if (!IsSideSuit(g, s)) continue;
    const int lc = CountSuit(g, leader, s), pc = CountSuit(g, p, s);
    // When one hand is void, only the other can have a cash winner in the suit.
    if (lc == 0 && pc > 0) {
      if (CanCashSuit(g, p, s, 0, 0)) SetWinner(g, false, s);
    } else if (pc == 0 && lc > 0) {
      if (CanCashSuit(g, leader, s, 0, 0)) SetWinner(g, true, s);
    } else if (trumpsOut) {
      if (CanCashSuit(g, leader, s, 0, 0)) {
        SetWinner(g, true, s);
        // Both hands are credited in one suit only if each has at least two cards, so their
        // winners need not fall together, and at least four cards are out, which is what two
        // opponents need to follow to two rounds.
        if (lc > 1 && pc > 1 && CanCashSuit(g, p, s, 0, 0) && CardsOutInSuit(g, s) > 3) SetWinner(g, false, s);
      } else if (CanCashSuit(g, p, s, 0, 0)) {
        SetWinner(g, false, s);
      }
    } else if (BeatsOut(g, p, s)) {
      SetWinner(g, false, s);
    } else if (BeatsOut(g, leader, s)) {
      SetWinner(g, true, s);
    }
  }

  const int outT = Out(g, trumps);
  // a and b are the trumps above the highest one out, which cannot be overruffed. They serve as a
  // budget: each counted ruff takes one away, and what is left joins the winners at the end.
  int a = CountAbove(g, leader, trumps, outT);
  int b = CountAbove(g, OtherHand(g), trumps, outT);
  const int mc = CountSuit(g, leader, trumps), ptc = CountSuit(g, p, trumps);
  if (mc > ptc)
    g.ShortTrumpHand = p;
  else if (mc < ptc)
    g.ShortTrumpHand = leader;

  for (int s = 1; s <= 4; ++s) {
    if (!IsSideSuit(g, s)) continue;
    const int lc = CountSuit(g, leader, s), pc = CountSuit(g, p, s);
    const int above = SideCardsAbove(g, s, Out(g, s));
    // The leader can ruff where he is shorter and the side's high cards cover the rounds until he
    // is void, unless the partner already has a cash winner there. With 1 card against 4, one high
    // card and a = 2, min(3, 2) gives two ruffs and leaves a at 0.
    if (lc < pc && above >= lc && a > 0 && !g.PartnerWinnerSuit(s)) {
      g.LeaderWinnerSuit(s) = true;
      const int r = std::min(pc - lc, a);
      leaderRuffs += r;
      a -= r;
    } else if (lc > pc && above >= pc && b > 0 && !g.LeaderWinnerSuit(s)) {
      g.PartnerWinnerSuit(s) = true;
      // If the high trumps do not cover all the ruffs, every one is used, plus one lower trump if
      // the partner has it and fewer than 9 cards of the suit are seen. With 4 cards against 1, b
      // = 1 and three trumps, that makes two ruffs.
      if (b >= lc - pc) {
        partnerRuffs += lc - pc;
        b -= lc - pc;
      } else {
        partnerRuffs += CountSeenInSuit(g, leader, s) < 9 && b < ptc ? b + 1 : b;
        b = 0;
      }
    }
  }

  // Translates the counts from leader and partner to declarer and dummy, the form RuffsOf and the
  // trump rules read.
  g.DeclarerRuffs = leader == g.Declarer ? leaderRuffs : partnerRuffs;
  g.DummyRuffs = leader == g.Dummy ? leaderRuffs : partnerRuffs;
  // Ruffs, cash winners and the high trumps not used for ruffs make up each hand's total, so no
  // high trump is counted twice.
  g.PartnerWinners = partnerRuffs + g.PartnerCash + b;
  g.LeaderWinners = leaderRuffs + g.LeaderCash + a;
}

// Decides whether trumps should be led now without using up those needed for ruffs. It returns 0
// for no advice, and the card need not be a trump: a side-suit lead may come first. It depends on
// the ruff counts of CrossRuffCounts.
int LeadTrumpRules(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  const int outT = Out(g, trumps);
  const int t = CardsOutInSuit(g, trumps);
  const int mc = CountSuit(g, leader, trumps), pc = CountSuit(g, p, trumps);
  // At most one trump is unseen here and neither hand can beat the highest one out, so another
  // trump lead has nothing to gain.
  if (CountSeenInSuit(g, g.Declarer, trumps) > 11 && !BeatsOut(g, leader, trumps) && !BeatsOut(g, p, trumps)) return 0;

  // A and B are the trumps above the highest one out, a and b the rest. High trumps beyond the d
  // rounds needed for drawing are moved to the rest, as they are free for ruffing: with 5 trumps,
  // 4 of them high, and d = 2, A becomes 2 and a becomes 3.
  int A = CountAbove(g, leader, trumps, outT), a = mc - A;
  int B = CountAbove(g, OtherHand(g), trumps, outT), b = pc - B;
  const int d = RoundsToDrawSuit(g, trumps);
  if (B > d) {
    b += B - d;
    B -= d;
  }
  if (A > d) {
    a += A - d;
    A -= d;
  }

  int card = 0;
  int drawn = 0;
  const bool dummyLeads = leader == g.Dummy;
  // Each hand's low trumps against the ruffs counted for it.
  const int dummyLow = dummyLeads ? a : b;
  const int declarerLow = dummyLeads ? b : a;
  // Drawing must leave each hand its ruffs. The dummy needs more low trumps than ruffs, or no
  // ruffs at all; the declarer needs more as well, but an equal number will do if A is still above
  // 0.
  if ((dummyLow > g.DummyRuffs || g.DummyRuffs == 0) &&
      (declarerLow > g.DeclarerRuffs || (declarerLow == g.DeclarerRuffs && A > 0))) {
    // The maximum with 0 turns a negative answer of DrawTrumps into "no card", so the later tests
    // against 0 hold.
    drawn = std::max(DrawTrumps(g), 0);
    card = drawn;
    if (dummyLeads) {
      // The trump finesse has to be led from the other side, so the dummy first gives up the lead
      // with a low card in a suit where the partner has the top card. Spades are looked at first.
      if (card == 0 && PartnerCanFinesse(g, trumps, 2)) {
        for (int s = 4; s >= 1 && card == 0; --s) {
          if (!IsSideSuit(g, s) || !BeatsOut(g, p, s) || CountSuit(g, leader, s) == 0) continue;
          Say(g, "Dummy to play, leading low to his high, so he can lead trump back ");
          card = BottomCard(g, s);
        }
      }
    } else if (card == 0) {
      card = FindFinesse(g, trumps, 2);
      if (card != 0) Say(g, "Declarer to play, lead to finesse rules ");
    }
    // If drawing would only lead the lowest trump and that is not a finesse, a lone winning card
    // is cashed first. When several suits qualify, the highest-numbered one stands, because the
    // loop does not stop. The declarer also needs fewer than 10 cards of the suit seen.
    if (drawn != 0 && drawn == BottomCard(g, trumps) && drawn != FindFinesse(g, trumps, 1)) {
      for (int s = 1; s <= 4; ++s)
        if (CountSuit(g, leader, s) == 1 && BeatsOut(g, leader, s) &&
            (dummyLeads || CountSeenInSuit(g, leader, s) < 10))
          card = TopCard(g, s);
    }
  }

  if (card == 0 && mc > 0) {
    // The side's trumps are halved and rounded up: 4 and 3 give (7 + 1) / 2 = 4, so up to three
    // trumps out pass the test.
    if (t < (mc + pc + 1) / 2) {
      // Drawing outright asks for at least two trumps beyond the ruffs in both hands; with less,
      // only a trump finesse is considered.
      card = mc > RuffsOf(g, leader) + 1 && pc > RuffsOf(g, p) + 1 ? std::max(DrawTrumps(g), 0)
                                                                  : FindFinesse(g, trumps, 2);
      if (card != 0) {
        Say(g, "Only because trump out is less than one half rounded up of the trump we have, and we have extra "
               "trump in both hands. ");
      } else if (t == 1 || (t == 2 && g.SideTrumpsAtStart > 10)) {
        Say(g, "Since trump out is less than one half rounded up of the trump we have, and we have extra trump in "
               "both hands. ");
        Say(g, t == 1 ? "Lets get that last one. " : "We had to many at the start to leave any out. ");
        if (BeatsOut(g, leader, trumps))
          card = TopCard(g, trumps);
        else if (BeatsOut(g, p, trumps))
          card = BottomCard(g, trumps);
      }
    } else if (CountSuit(g, g.Dummy, trumps) > g.DummyRuffs && BeatsOut(g, g.Dummy, trumps) && !dummyLeads) {
      card = std::max(DrawTrumps(g), 0);
    } else if (CountSuit(g, g.Declarer, trumps) > g.DeclarerRuffs && BeatsOut(g, g.Declarer, trumps) && dummyLeads) {
      card = std::max(DrawTrumps(g), 0);
    }
  }

  if (card != 0 && GetSuitOfCard(card) == trumps) {
    const int pm = Top(g, p, trumps);
    if (SideQuickTricks(g, leader, -1) == 0 && pm > SecondOut(g, trumps) && pc > 1) {
      Say(g, "Partners entries = 0 and partners highest trump > Second Highest out Trump and partner has at least 2 "
             "Trump ");
      // A trump below the partner's best would call on that card, so a trump above it is looked
      // for in its place. If the card found still ranks below the partner's best, there was none
      // to use and the fallback is led.
      if (Rank(card) < pm) {
        Say(g, "lead is < partners highest trump ");
        card = LowestCardAbove(g, trumps, pm);
        if (Rank(card) < pm) {
          card = NthCardInSuit(g, leader, trumps, 11);
          Say(g, ", We cant take this so lead the third from bottom ");
        } else {
          Say(g, ", We want to try to take this ");
        }
      }
    }
  } else if (card != 0) {
    Say(g, "suit was not trump ");
  }

  // This comes last and overrides whatever was chosen above. One trump is out, both hands have
  // trumps beyond their ruffs, and the side holds more trumps than there are tricks left, for
  // example 4 and 3 with 5 tricks to go. If neither hand has the top trump, the earlier choice
  // stands.
  if (t == 1 && mc > RuffsOf(g, leader) && pc > RuffsOf(g, p) && g.TricksLeft < mc + pc) {
    if (BeatsOut(g, leader, trumps))
      card = TopCard(g, trumps);
    else if (BeatsOut(g, p, trumps))
      card = BottomCard(g, trumps);
  }
  return card;
}

// Tests its reasons in order of preference and returns the first suit that fits, or 0. The finesse
// rule does not check the leader's holding itself, so the caller makes sure he has a card of the
// suit. Along the way CountLosers refreshes the loser counts in Game.
int ChooseBestSuit(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  const int t = CardsOutInSuit(g, trumps);
  // A ruff in the shorter trump hand does not shorten the long one, so the worry is set aside when
  // the partner is the short hand.
  const bool worryFree = !g.TrumpWorry || p == g.ShortTrumpHand;
  auto held = [&](int s) { return IsSideSuit(g, s) && CountSuit(g, leader, s) > 0; };

  if (CountSuit(g, p, trumps) > 0) {
    // c is the fallback suit and bar the number it has to be beaten by. It starts as the first
    // side suit held, with the leader's own length as the bar.
    int c = 0, bar = 0;
    for (int s = 1; s <= 4 && c == 0; ++s)
      if (held(s)) {
        c = s;
        bar = CountSuit(g, leader, s);
      }
    for (int s = 1; s <= 4; ++s) {
      if (!held(s)) continue;
      const int pcs = CountSuit(g, p, s);
      const int out = Out(g, s);
      const bool partnerShort =
          pcs == 0 || (pcs == 1 && BeatsOut(g, leader, s) && Between(g, s, out, Rank(HighestCardBelow(g, s, out))) > 0);
      // The player on the right acts after the partner and could overruff, so he must not have
      // shown out of the suit, and must be out of trumps once 12 cards of it are seen. None of
      // this matters if the partner's second trump is already high or no trumps are out.
      const bool safe = (!IsShownOut(g, PreviousSeat(g), s) &&
                         (CountSeenInSuit(g, leader, s) < 12 || IsShownOut(g, PreviousSeat(g), trumps))) ||
                        PartnerSecondTopRank(g, trumps) > Out(g, trumps) || t == 0;
      if (partnerShort && safe && worryFree) {
        Say(g, "for club to spades " + Strain(s) + " is our bestsuit because its our partners void ");
        return s;
      }
      if (pcs <= CountSuit(g, p, c)) {
        // The partner's length less the rounds the side's top cards still win.
        int n = pcs;
        for (int k = 1; k <= 13; ++k) {
          const bool leaderWins = k <= CountSuit(g, leader, s) && NthRank(g, leader, s, k) > out;
          const bool partnerWins = k <= pcs && NthRank(g, p, s, k) > out;
          if (!leaderWins && !partnerWins) break;
          --n;
        }
        if (n < bar) {
          c = s;
          bar = n;
        }
      }
    }

    int finesse = 0;
    for (int s = 1; s <= 4; ++s)
      if (IsSideSuit(g, s) && FindFinesse(g, s, 1) != 0) finesse = finesse == 0 ? s : StrongerSideSuit(g, finesse, s);
    if (finesse != 0) {
      Say(g, Strain(finesse) + " is our bestsuit because we can lead to a finesse ");
      return finesse;
    }
    if (g.CurrentPlan == kCrossRuff && LosersToSpare(g) < 2) {
      for (int s = 1; s <= 4; ++s) {
        if (!held(s) || CountSuit(g, p, s) != 0) continue;
        bool safe = true;
        // Each opponent has to be out of trumps or not known to be out of the suit, so that
        // neither is known to be able to ruff ahead of or behind the partner.
        for (int opponent : {PreviousSeat(g), NextSeat(g)})
          safe = safe && (IsShownOut(g, opponent, trumps) || !IsShownOut(g, opponent, s));
        if (!safe || !(CountSeenInSuit(g, leader, s) < 12 || CountSeenInSuit(g, leader, trumps) == 13)) continue;
        Say(g, Strain(s) + " is our bestsuit because we can lead our partners void ");
        return s;
      }
    }
    for (int s = 1; s <= 4; ++s)
      if (held(s) && CanCashSuit(g, p, s, 0, 0)) {
        Say(g, Strain(s) + " is our bestsuit because we can lead to our partners winner ");
        return s;
      }
    // The losers of both hands as they stand now (only the side suits have a count).
    CountLosers(g);
    for (int s = 1; s <= 4; ++s) {
      if (!IsSideSuit(g, s)) continue;
      const int ll = g.SuitInfo(leader, s).Losers, lp = g.SuitInfo(p, s).Losers;
      // One hand has exactly one loser and the other more, so a single lost round settles the suit
      // for one hand only.
      const bool split = (ll == 1 && lp > 1) || (lp == 1 && ll > 1);
      const bool holding = (CountSuit(g, leader, s) > 0 && CountSuit(g, p, s) > 1) || CountSuit(g, leader, s) > 1;
      if (split && holding) {
        Say(g, Strain(s) + " is our bestsuit because we both have a losers in this suit. ");
        return s;
      }
    }
    if (c != 0 && worryFree) {
      // The fallback is dropped when no trumps are out, neither hand has the top card and the
      // partner still has to follow, since the lead could then win neither by rank nor by a ruff.
      // The 0 below ends the search; the strongest-suit rule is not tried.
      const bool skip = t == 0 && !BeatsOut(g, leader, c) && !BeatsOut(g, p, c) && CountSuit(g, p, c) > 0;
      if (!skip && CountSeenInSuit(g, leader, c) < 12) {
        Say(g, Strain(c) + " is our bestsuit because it is our partners shortest suit. ");
        return c;
      }
      return 0;
    }
    // Reached with the trump worry still on, or with no side suit in the leader's hand, in which
    // case both stay 0. A suit without a finesse from the partner's side is preferred, as leading
    // it gives up no such chance.
    int strongest = 0, noFinesseBack = 0;
    for (int s = 1; s <= 4; ++s) {
      if (!held(s)) continue;
      strongest = strongest == 0 ? s : StrongerSideSuit(g, strongest, s);
      if (!PartnerCanFinesse(g, s, 1)) noFinesseBack = noFinesseBack == 0 ? s : StrongerSideSuit(g, noFinesseBack, s);
    }
    if (noFinesseBack != 0) {
      Say(g, Strain(noFinesseBack) + " is our bestsuit because it is not trump and we have no finesses goming back. ");
      return noFinesseBack;
    }
    if (strongest != 0) Say(g, Strain(strongest) + " is our bestsuit because it is not trump. ");
    return strongest;
  }
  if (CountSuit(g, leader, trumps) > 0) {
    for (int s = 1; s <= 4; ++s)
      if (held(s) && CanCashSuit(g, p, s, 0, 0) && BeatsOut(g, p, s)) {
        Say(g, Strain(s) + " is our bestsuit because we can lead our partners winner ");
        return s;
      }
  }
  return 0;
}

// Checks whether the counted winners reach the end of the hand: they must cover either the tricks
// the contract still needs or all the tricks left. With Level 4 and SideTricks 5 the first bar is
// 10 - 5 = 5 winners. A failed check returns 0 and changes nothing.
int CheckCanCrossRuffOut(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int winners = g.LeaderWinners + g.PartnerWinners;
  if (winners < Level(g) + 6 - SideTricks(g, 1) && winners < g.TricksLeft) return 0;
  Say(g, "we should be able to cross ruff out we should no longer try a finesse as we can see to the end  and it "
         "looks good, ");
  // While this is nonzero PlayCrossRuffPlan skips CrossRuffCounts, so the winner flags used on
  // later leads are those of the last count.
  g.NoMoreFinesses = -1;
  g.SeeToTheEnd = -1;
  int card = std::max(DrawTrumps(g), 0);
  if (card == 0) {
    // The partner must be able to top the lead with a card of the suit, so a flag that stands for
    // a ruff in a suit he no longer holds does not lead to this card.
    for (int s = 1; s <= 4; ++s)
      if (g.PartnerWinnerSuit(s) && CountSuit(g, leader, s) > 0 && BottomRank(g, leader, s) < Top(g, p, s))
        card = BottomCard(g, s);
    if (card != 0) Say(g, "so lead to our partners winner ");
  }
  if (card == 0) card = PlayHighestIfSafe(g);
  return card;
}

// Looks first at suits without a short hand, where a high lead is made only with more than one
// loser to spare, then at the suits being established, from spades down.
int PlayTwoSuitsToEstablish(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const std::string opening = "There are 2 suits to establish, which we have some of and ";
  for (int s = 1; s <= 4; ++s) {
    if (!IsSideSuit(g, s) || HasShortHand(g, s) || LowCardOutBelow(g, s)) continue;
    if (CountSuit(g, leader, s) == 0 || CountSuit(g, p, s) == 0 || LosersToSpare(g) <= 1) continue;
    Say(g, opening + Strain(s) + " is not 1 nor is it trump, we dont have split honors");
    return TopCard(g, s);
  }
  for (int s = 4; s >= 1; --s) {
    if (!IsSideSuit(g, s) || !HasShortHand(g, s) || CountSuit(g, leader, s) == 0) continue;
    // The partner's only card wins and has to be played, so a low lead keeps the leader's high
    // cards for later rounds.
    if (CountSuit(g, p, s) == 1 && BeatsOut(g, p, s)) {
      Say(g, opening + "Our partner has only one and it is the highest in " + Strain(s) + ".");
      return BottomCard(g, s);
    }
    if (BeatsOut(g, leader, s)) {
      Say(g, opening + "We have the highest in " + Strain(s) + ".");
      return TopCard(g, s);
    }
  }
  return 0;
}

// Makes three passes with different demands on CanCashSuit, beginning with suits the partner is
// out of. Each pass covers all side suits before the next begins, so a better reason in a later
// suit goes before a weaker one in an earlier suit.
int PlayHighestIfSafe(Game& g) {
  const int leader = g.TrickLeader;
  const std::string highest = "is not trump, and we have the highest ";
  for (int s = 1; s <= 4; ++s)
    if (IsSideSuit(g, s) && CanCashSuit(g, leader, s, -1, 0)) {
      Say(g, Strain(s) + highest + "are partner is out and we dont think they can trump ");
      return TopCard(g, s);
    }
  const int openingSuit = OpeningLeadSuit(g);
  const bool trumpsOut = CardsOutInSuit(g, Trumps(g)) > 0;
  // While trumps are out, this pass leaves the suit of the opening lead alone; once they are gone
  // the suit is treated like the others.
  for (int s = 1; s <= 4; ++s)
    if (IsSideSuit(g, s) && (s != openingSuit || !trumpsOut) && CanCashSuit(g, leader, s, 0, 0)) {
      Say(g, Strain(s) + highest + " and we dont think they can trump ");
      return TopCard(g, s);
    }
  for (int s = 1; s <= 4; ++s)
    if (IsSideSuit(g, s) && CanCashSuit(g, leader, s, -1, -1)) {
      Say(g, Strain(s) + highest + "are partner is out and has trump and we dont think the player on our right can "
                                   "trump ");
      return TopCard(g, s);
    }
  return 0;
}

int PlaySingletonSuit(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  for (int s = 1; s <= 4; ++s) {
    const bool single = (IsSideSuit(g, s) && CountSuit(g, leader, s) == 1) || CountSuit(g, p, s) == 1;
    if (!single || CountSuit(g, leader, s) == 0 || (!BeatsOut(g, leader, s) && !BeatsOut(g, p, s))) continue;
    // Fewer than 12 seen leaves at least two cards unseen, enough for both opponents to follow
    // once. A suit the partner can finesse in is kept for a lead from his side.
    if (OpponentShownOut(g, s) || CountSeenInSuit(g, leader, s) >= 12 || PartnerCanFinesse(g, s, 1)) continue;
    Say(g, Strain(s) + " is not trump, and one of us has only 1, we think they still have some.");
    if (CountSuit(g, p, s) == 1 && BeatsOut(g, p, s)) {
      Say(g, "Since our partner has only one card in this suit and it is higher then the highest out, lets play "
             "low. ");
      return BottomCard(g, s);
    }
    if (BeatsOut(g, leader, s) && (!BeatsOut(g, p, s) || CountSuit(g, p, s) > 1)) {
      Say(g, "Since we have highest unplayed card in this suit, lets play it. ");
      return TopCard(g, s);
    }
    // What remains is a partner with the top card and more than one card in the suit, while the
    // leader cannot win himself.
    Say(g, "Since our partner has the highest unplayed card in this suit, lets play low. ");
    return BottomCard(g, s);
  }
  return 0;
}

// With shortOnly 0 it looks only for finesses in suits where neither hand is the short one;
// allowTop and hand then play no part. With shortOnly -1 it looks at suits whose short hand is the
// given one, and if allowTop is also -1, the top card may be led when there is no finesse.
int PlayFinesseToPartner(Game& g, int allowTop, int hand, int shortOnly) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  for (int s = 1; s <= 4; ++s) {
    if (!IsSideSuit(g, s) || CountSuit(g, leader, s) == 0) continue;
    const int shortHand = g.ShortHand(s);
    if (shortOnly == 0 && shortHand != leader && shortHand != p) {
      const int card = FindFinesse(g, s, 1);
      if (card != 0) {
        Say(g, Strain(s) + " are not trump, we can not work to establish a suit this trick, but we can finesse to "
                           "our partner in this suit and need to do it early. ");
        return card;
      }
    }
    if (shortHand == hand && shortOnly == -1) {
      const int card = FindFinesse(g, s, 1);
      if (card != 0) {
        Say(g, Strain(s) + " are not trump, our partner wants to establish this suit and we can lead to a finesse");
        return card;
      }
      const int so = SecondOut(g, s);
      // Keeps the leader's top card when the partner's two best rank just under the highest card
      // out. With 13 here, 11 and 10 opposite and 12 and 9 out, leading the 13 could leave the 12
      // above both of the partner's cards.
      const bool keepLow = BeatsOut(g, leader, s) && Top(g, p, s) < Out(g, s) && Top(g, p, s) > so &&
                           NthRank(g, p, s, 2) > so;
      if (!keepLow && allowTop == -1 &&
          (CountSeenInSuit(g, leader, s) < 11 || CountSeenInSuit(g, leader, trumps) > 10)) {
        if (hand == leader)
          Say(g, Strain(s) + " are not trump, our partner wants to establish this suit, so lets play our highest");
        else
          Say(g, Strain(s) + " are not trump, we want to establish this suit, and we can finesse to our partner ");
        return TopCard(g, s);
      }
    }
  }
  return 0;
}

// Looks at suits where the partner has at most one card, so that he can ruff now or after this
// round. Suits that either hand is establishing are left out unless anySuit is -1.
int PlayWinnerWhenPartnerOut(Game& g, int anySuit) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  const bool trumpsOut = CardsOutInSuit(g, trumps) > 0;
  int card = 0;
  for (int s = 1; s <= 4; ++s) {
    if (!IsSideSuit(g, s) || CountSuit(g, leader, s) == 0 || CountSuit(g, p, s) >= 2) continue;
    if (!(CardsOutInSuit(g, s) > 1 || !trumpsOut)) continue;
    const int shortHand = g.ShortHand(s);
    if (!((shortHand != leader && shortHand != p) || anySuit == -1)) continue;
    const std::string notTrump = Strain(s) + " is not trump, and ";
    // The first two cases only note the card and let the loop go on, so a later suit can replace
    // it; the other cases return at once.
    if (BeatsOut(g, leader, s)) {
      if (CanCashSuit(g, leader, s, -1, -1)) {
        Say(g, notTrump + "we hold the highest one. We dont think the player on our right is out, but our partner is "
                          "out. ");
        card = TopCard(g, s);
      } else if (CanCashSuit(g, p, s, 0, 0)) {
        Say(g, notTrump + "our partners last card is higher then the highest out. We dont think the player on our "
                          "right is out, but our partner will be after this trick. ");
        card = BottomCard(g, s);
      } else if (CanCashSuit(g, leader, s, 0, 0)) {
        Say(g, notTrump + "we hold the highest one. We dont think the player on our right is out, but our partner "
                          "will be after this trick.");
        return TopCard(g, s);
      }
    } else if (CountSuit(g, p, s) == 0 && CountSuit(g, p, trumps) > 0 && !IsShownOut(g, PreviousSeat(g), s)) {
      Say(g, notTrump + "we dont hold the highest one. Our partner is out but we dont think the player on our right "
                        "is out. ");
      return SecondTopCard(g, s);
    }
  }
  return card;
}

// Makes one lead under this plan. The short hands come first, then the worry, then the counts,
// because the rules after them read all three. Each group of rules runs only while no card has
// been found, so moving one changes which reason wins.
void PlayCrossRuffPlan(Game& g) {
  const int leader = g.TrickLeader;
  const int p = Partner(leader);
  const int trumps = Trumps(g);
  g.WhyText = "Cross Ruff.\r\n";
  g.CrossRuffPartner = p;
  const int t = CardsOutInSuit(g, trumps);
  g.TrumpsOut = t;
  UpdateShortHands(g);
  const bool trumpShownOut = OpponentShownOut(g, trumps);
  // The rounds needed to clear the trumps: if both opponents follow, two fall each time, but if
  // one is out they fall one by one. Five trumps out give 2 or 5.
  const int h = trumpShownOut ? t : t / 2;
  const int outT = Out(g, trumps);
  const int mc = CountSuit(g, leader, trumps), pc = CountSuit(g, p, trumps);

  // The trump worry.
  const bool fewAtStart = g.SideTrumpsAtStart < 9;
  // The worry is on when the side began with fewer than 9 trumps or has fewer high ones than h,
  // and it ends once 12 trumps are seen.
  if ((fewAtStart || SideCardsAbove(g, trumps, outT) < h) && CountSeenInSuit(g, leader, trumps) < 12) {
    std::string why = "We need to worry about our trump, because ";
    if (fewAtStart)
      why += "we had less than 9 at the start, ";
    else
      why += std::string("we dont have more high trump than ") +
             (trumpShownOut ? "the trump out and one of them has shown out "
                            : "one half of the trump out and neither of them has shown out ");
    Say(g, why + "and we have not seen at least twelve of them. ");
    g.TrumpWorry = true;
  } else {
    g.TrumpWorry = false;
  }
  if (g.NoMoreFinesses == 0) CrossRuffCounts(g);

  int card = 0;
  if (SideQuickTricks(g, p, -1) == 0 && g.LeaderCash > 0) {
    for (int s = 1; s <= 4 && card == 0; ++s)
      if (SideNthHighestHolder(g, s, 1) == leader && BeatsOut(g, leader, s) && IsShownOut(g, PreviousSeat(g), trumps) &&
          CardsOutInSuit(g, s) > 1)
        card = TopCard(g, s);
  }
  // The player on the right is out of trumps, so the last one is with the opponent who plays
  // before the partner. The partner can therefore see whether it is used before he decides on his
  // own ruff.
  if (card == 0 && g.LeaderWinners + g.PartnerWinners == 0 && t == 1) {
    for (int s = 1; s <= 4; ++s)
      if (CountSeenInSuit(g, leader, s) > 9 && SideNthHighestHolder(g, s, 1) == leader && CountSuit(g, p, s) == 0 &&
          pc > 0 && IsShownOut(g, PreviousSeat(g), trumps))
        card = TopCard(g, s);
    if (card != 0)
      Say(g, "Since we know the last trump is sitting ahead of our partner lets play suit where they are out. ");
  }

  if (g.NoMoreFinesses == 0 && card == 0) {
    const bool spareTrumps = CountSuit(g, g.Dummy, trumps) > g.DummyRuffs && CountSuit(g, g.Declarer, trumps) > g.DeclarerRuffs;
    // Each hand keeps trumps beyond its ruffs, or has none counted.
    const bool trumpsBeyondRuffs = (CountSuit(g, g.Dummy, trumps) > g.DummyRuffs || g.DummyRuffs == 0) &&
                                   (CountSuit(g, g.Declarer, trumps) > g.DeclarerRuffs || g.DeclarerRuffs == 0);
    // With no side entry to the partner, trumps are the only way across, so side winners are taken
    // before trumps are touched.
    if (g.TrumpWorry && SideQuickTricks(g, p, 0) == 0 &&
        ((mc > 1 && BeatsOut(g, leader, trumps)) || (SideQuickTricks(g, p, -1) > 0 && spareTrumps && !trumpShownOut))) {
      Say(g, "Our only entry is in trump, so lets not lead them lets take any high cards we might have. ");
      card = PlayHighestIfSafe(g);
    } else if (t == 1 && SideCardsAbove(g, trumps, outT) > 0 && LosersToSpare(g) < 2 && mc > 0) {
      Say(g, LosersToSpare(g) == 1
                 ? "They only have one trump it is lower then our highest and we cannot afford to lose one more trick. "
                 : "They only have one trump it is lower then our highest and we cannot afford to lose more then one "
                   "trick. ");
      // When the partner has the master trump a low one is enough; otherwise the side's master is
      // the leader's own.
      card = BeatsOut(g, p, trumps) ? BottomCard(g, trumps) : TopCard(g, trumps);
    } else if (trumpsBeyondRuffs) {
      card = LeadTrumpsBeyondRuffs(g, h);
    }
  }

  if (card == 0 && t == 1) {
    // The partner can ruff these suits. The second-best card is led if it outranks the
    // second-highest card out, otherwise the lowest. Trumps never match, since the partner must be
    // void in the suit and still hold a trump.
    for (int s = 1; s <= 4; ++s)
      if (CountSuit(g, p, s) == 0 && pc > 0 && CountSuit(g, leader, s) > 1)
        card = NthRank(g, leader, s, 2) > SecondOut(g, s) ? SecondTopCard(g, s) : BottomCard(g, s);
    if (card == 0) {
      for (int s = 1; s <= 4; ++s) {
        if (!IsSideSuit(g, s) || CountSuit(g, leader, s) == 0 || g.ShortHand(s) != -1) continue;
        const int unblock = ChooseUnblockCard(g, s, -1);
        if (unblock != 0) card = unblock;
      }
    }
  }
  if (card == 0 && CountShortHandVoids(g) == 2) card = PlayTwoSuitsToEstablish(g);
  // Suits in which the leader is the short hand come first. The top card is allowed here only with
  // one trump out; the next call allows it whenever the remaining tricks are not all the side's
  // own.
  if (card == 0) card = PlayFinesseToPartner(g, t == 1 ? -1 : 0, leader, -1);
  if (card == 0 && !AllTricksAreOurs(g)) card = PlayFinesseToPartner(g, -1, leader, -1);
  if (card == 0 && g.PartnerWinners > g.LeaderWinners) card = PlayFinesseToPartner(g, 0, p, 0);
  if (card == 0 && (!g.TrumpWorry || leader == g.ShortTrumpHand || g.ShortTrumpHand == 0)) card = PlaySingletonSuit(g);
  if (card == 0) card = PlayFinesseToPartner(g, 0, p, -1);
  // No trumps are out and no other hand has the suit, so an opponent can neither beat nor ruff the
  // lead.
  if (card == 0 && t == 0) {
    for (int s = 1; s <= 4; ++s)
      if (IsSideSuit(g, s) && CountSuit(g, leader, s) > 0 && CountSuit(g, p, s) == 0 &&
          CountSuit(g, PreviousSeat(g), s) == 0 && CountSuit(g, NextSeat(g), s) == 0)
        card = TopCard(g, s);
  }
  const bool partnerMayWin = !g.TrumpWorry || p == g.ShortTrumpHand || g.ShortTrumpHand == 0;
  if (card == 0 && partnerMayWin) card = PlayWinnerWhenPartnerOut(g, 0);
  if (card == 0) card = PlayFinesseToPartner(g, 0, p, 0);
  // Trumps are drawn here only when the high ones cover every round needed, no loser can be spared
  // and no ruffs are counted that drawing would spoil.
  if (card == 0 && RoundsToDrawSuit(g, trumps) <= SideCardsAbove(g, trumps, outT) && LosersToSpare(g) == 0 &&
      g.DummyRuffs + g.DeclarerRuffs == 0)
    card = std::max(DrawTrumps(g), 0);
  // The same rule as before, now open to suits a hand is establishing, once the gentler choices
  // have failed.
  if (card == 0 && partnerMayWin) card = PlayWinnerWhenPartnerOut(g, -1);
  // Twelve trumps at the start leave the opponents just one. The leader goes low only if the
  // partner has the master and it does not outrank the leader's second-lowest trump.
  if (card == 0 && g.SideTrumpsAtStart == 12 && t == 1 && mc > 0)
    card = Top(g, p, trumps) > Rank(SecondBottomCard(g, trumps)) || !BeatsOut(g, p, trumps) ? TopCard(g, trumps)
                                                                                            : BottomCard(g, trumps);
  if (card > 0) {
    PlayChosenCard(g, leader, card);
    return;
  }

  // The last resort. Without a best suit the leader needs at least two trumps and some trump still
  // unseen; with one, he must hold a card of it. If neither applies, the card stays 0.
  const int b = ChooseBestSuit(g);
  if (b == 0 && mc > 1 && CountSeenInSuit(g, leader, trumps) < 13)
    card = LeadWithoutBestSuit(g);
  else if (b != 0 && CountSuit(g, leader, b) > 0)
    card = LeadInBestSuit(g, b);
  if (card > 0) {
    PlayChosenCard(g, leader, card);
    return;
  }
  Say(g, "We found no play in Cross Ruff so off to end game.");
  // The plan is changed before the call, so the end game sees itself as the current plan.
  g.CurrentPlan = kEndGame;
  PlayEndGame(g);
}

}  // namespace bridge
