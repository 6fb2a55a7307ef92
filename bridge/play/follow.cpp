// The card of a seat that is not on lead: the common steps, the doubleton-honour rule, the duck
// card, the all-tricks test and the declaring side in second and fourth position. The seat is
// the seat to act (s), p its partner.
#include <algorithm>

#include "bridge/play/card_play.h"
#include "bridge/play/follow_rules.h"
#include "bridge/play/play_words.h"

namespace bridge {

using namespace words;

// The cheapest card to lose the trick with. Defenders whose top is below rank 9 choose by length
// instead: the higher card from two in a side suit, the second highest from three or four.
int DuckCard(Game& g, int suit) {
  const int s = g.SeatToAct;
  int card;
  if (OnDeclaringSide(g, s) || TopRank(g, s, suit) >= 9) {
    card = BottomCard(g, suit);
  } else {
    // A defender without the ten signals by length.
    const int length = suit >= 1 && suit <= 4 ? g.SuitInfo(s, suit).Length : 0;
    if (length == 2)
      card = IsTrump(g, suit) ? BottomCard(g, suit) : TopCard(g, suit);
    else if (length == 3 || length == 4)
      card = SecondTopCard(g, suit);
    else
      card = BottomCard(g, suit);
  }
  // A signal must not win the trick by accident. Subtracting 13 * (suit - 1) turns a card number
  // into a rank, so in suit 2 a winning card of 23 gives 10 and the search continues below that.
  if (card > g.WinningCard) card = HighestCardBelow(g, suit, g.WinningCard - 13 * (suit - 1));
  return card;
}

// Answers whether the declaring side can take the rest. It first charges the trump rounds needed
// to both hands, then goes through each side suit, paying for losers with the trumps that remain
// in a and b.
bool AllTricksAreOurs(Game& g) {
  const int s = g.SeatToAct, p = Partner(s);
  if (!OnDeclaringSide(g, s)) return false;
  const int trumps = Trumps(g);
  const int t = SuitPlay(g) ? CardsOutInSuit(g, trumps) : 0;
  int a = SuitPlay(g) ? CountSuit(g, s, trumps) : 0;
  int b = SuitPlay(g) ? CountSuit(g, p, trumps) : 0;
  const int left = GetRelativeSeat(s, -1), right = GetRelativeSeat(s, 1);
  if (SuitPlay(g) && t > 0) {
    const int r1 = SideNthHighestRank(g, trumps, 1), r2 = SideNthHighestRank(g, trumps, 2),
              r3 = SideNthHighestRank(g, trumps, 3);
    const int out = Out(g, trumps);
    const bool shown = IsShownOut(g, left, trumps) || IsShownOut(g, right, trumps);
    // The number of top trumps required follows the rounds needed to draw. Four out with nobody
    // shown out may take three rounds, so our third highest must also beat the best one out. If an
    // opponent has shown out, three trumps lie in one hand and need three rounds as well.
    if ((out > r3 && (t > 3 || (shown && t > 2))) || (out > r2 && (t > 2 || (shown && t > 1))) ||
        (out > r1 && (t > 1 || shown)))
      return false;
    // Three trumps out count as 2 rounds and four as 3, which allows for a 2-1 or 3-1 split. Once
    // an opponent has shown out, the other one holds them all and every trump costs a round.
    const int drawn = shown ? t : 1 + (t > 2 ? t - 2 : 0);
    a = std::max(a - drawn, 0);
    b = std::max(b - drawn, 0);
  }
  bool allFine = true;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit)) continue;
    const int out = Out(g, suit);
    const int above = SideCardsAbove(g, suit, out);
    const int sc = CountSuit(g, s, suit), pc = CountSuit(g, p, suit);
    const bool oppShown = IsShownOut(g, left, suit) || IsShownOut(g, right, suit);
    bool fine = false;
    // Six cards out need 6 / 2 + 1 = 4 winners, enough for a 4-2 split. A known void breaks this
    // estimate, so the shortcut is then not used.
    if (above >= CardsOutInSuit(g, suit) / 2 + 1 && !oppShown) {
      fine = true;
    } else if (sc == 0 && pc == 0) {
      fine = true;
    } else if (SuitPlay(g) && sc == 0) {
      // The void hand ruffs the partner's losers, so they are charged to its own trumps. Three
      // cards of which one beats everything out cost 2. The count may go below zero here, and the
      // final return reads that as too few ruffs.
      a -= pc - CountAbove(g, p, suit, out);
      fine = true;
    } else if (SuitPlay(g) && pc == 0) {
      b -= sc - CountAbove(g, s, suit, out);
      fine = true;
    } else if (sc > 0 && pc > 0) {
      // Enough top cards to win every round in which either hand still has the suit. Trumps still
      // out could ruff one of them, hence t == 0.
      if (above >= std::max(sc, pc) && t == 0) {
        fine = true;
      } else if (SuitPlay(g) && t == 0) {
        const int shorter = sc < pc ? s : p, longer = Partner(shorter);
        for (int u = 1; u <= 4 && !fine; ++u) {
          if (u == suit || !IsSideSuit(g, u)) continue;
          // The shorter hand can throw this suit away on the longer hand's winners in u. With one
          // card in u and two here, three winners are needed: one round is followed to and two
          // give discards.
          if (CountAbove(g, longer, u, Out(g, u)) >= CountSuit(g, shorter, u) + CountSuit(g, shorter, suit)) fine = true;
        }
      }
    }
    if (!fine) {
      // In no trump a single doubtful suit settles the answer. In suit play the loop runs on, but
      // allFine stays false and the result is the same.
      if (NoTrumpPlay(g)) return false;
      allFine = false;
    }
  }
  return a >= 0 && b >= 0 && allFine;
}

namespace {

// The partner's slot in the current trick is 0 until he has played.
bool PartnerHasPlayed(const Game& g) { return g.CurrentTrickCards(Partner(g.SeatToAct)) != 0; }

// The doubleton-honour rule in second or third position: a card, or 0 (the side's rules then
// choose).
int DoubletonHonour(Game& g, int position) {
  // Handles exactly two cards of the led suit, the higher being rank 10 or more and above the
  // current winner. It splits on whether the trick is already ours or the trump ace is held. A
  // result of 0 passes the choice to the position rules, although WhyText may already have been
  // written.
  const int s = g.SeatToAct, p = Partner(s);
  const int led = g.LedSuit, trumps = Trumps(g);
  const int win = WinRank(g);
  if ((position != 2 && position != 3) || CountSuit(g, s, led) != 2) return 0;
  const int top = TopRank(g, s, led);
  if (top < 10 || top <= win) return 0;
  const std::string strain = Strain(led);
  const int out = Out(g, led);
  const bool trumpsLed = IsTrump(g, led);
  const bool partnerWinning = PartnerWinning(g);
  const int played = g.CurrentTrickCards(p);
  const bool declaring = OnDeclaringSide(g, s);
  g.WhyText = "We are in position 2 or 3, we have 2 " + strain +
              "and one or more of those is a face card higher than the highcard played so far. ";
  if ((trumpsLed && HoldsRank(g, s, trumps, 13)) || partnerWinning) {
    Say(g, partnerWinning ? "Our partner is taking this trick, " : "The suit is trump and our highest card is the ace. ");
    // Defenders and no trump contracts stop here and leave the card to their own position rules.
    if (!declaring || !SuitPlay(g)) return 0;
    Say(g, "We are on the offense, and the trump is not no trump. ");
    int card = 0;
    bool take = false;
    if (!Holds(g, p, led) || (CountSuit(g, p, led) == 1 && position == 2)) {
      Say(g, "Our partner is out or will be this trick. ");
      if (position == 3) {
        // No card out lies between the partner's card and our top, so the two are worth the same
        // and ours would be wasted on his.
        if (Between(g, led, Rank(played), top) == 0 && SuitOf(played) == led && !trumpsLed) {
          card = DuckCard(g, led);
          Say(g, "and his card is the same as our high card so lets go low. ");
        } else if (Holds(g, p, trumps) && top > out) {
          card = TopCard(g, led);
          Say(g, "and he has trump and our highest is higher than the highest out, so go high.");
        } else if (trumpsLed) {
          take = true;
          Say(g, "and he has no trump or our highest is not higher than the highest out, but trump was lead so set take "
                 "trick to true. ");
        }
      } else {
        if (Holds(g, p, trumps) && top > out) {
          Say(g, "and he has trump and our highest is higher than the highest out, ");
          Say(g, "so go high ");
          card = TopCard(g, led);
        } else if (trumpsLed) {
          Say(g, "and he has no trump or our highest is not higher than the highest out, but trump was lead ");
          Say(g, "so set take trick to true ");
          take = true;
        }
      }
    } else {
      // Taking is worthwhile when more than one card out lies both between our top and the current
      // winner and between our two cards. Otherwise the tests below look for a reason to go high
      // before ducking.
      take = Between(g, led, top, win) > 1 && Between(g, led, top, SecondRank(g, s, led)) > 1;
    }
    const int lower = Rank(BottomCard(g, led));
    // Overtakes the partner in the long-suit plan to unblock. The lower card stays behind, and
    // since it ranks under the partner's top it can still be led to his remaining cards.
    if (card == 0 && g.CurrentPlan == 1 && CanCashSuit(g, s, led, 0, 0) && CountSuit(g, p, led) > 2 &&
        lower < Rank(played) && top > Rank(played) && lower < TopRank(g, p, led))
      card = TopCard(g, led);
    // With take set and card still 0 this returns 0, so take does not play anything itself. It
    // only skips the ducking tests and lets the position rules find the card.
    if (card != 0 || take) return card;
    // The partner is beaten already only if he still has to play, the winner is of the led suit
    // and his best card ranks below it. In third position he has already played, so this is false.
    const bool partnerCannot =
        TopRank(g, p, led) < win && SuitOf(g.WinningCard) == led && !PartnerHasPlayed(g);
    if (CountSeenInSuit(g, s, led) == 12 && win < out) {
      Say(g, "we have seen 12 cards in " + strain + "the highcard is lower than the highest out, so go high ");
      return TopCard(g, led);
    }
    if (top == 13 && win >= 10 && (!partnerWinning || partnerCannot)) {
      Say(g, "we have the ace of " + strain +
                 "the highcard is a face card, our partner did not or wont be able to take this trick, so go high ");
      return TopCard(g, led);
    }
    if (top == 13 && g.ShortHand(led) > 0 && CountSeenInSuit(g, s, led) > 9 &&
        (!partnerWinning || win < out || partnerCannot)) {
      Say(g, "we have the ace of " + strain +
                 "the highcard is a face card, our partner did not or wont be able to take this trick, so go high ");
      return TopCard(g, led);
    }
    if (AllTricksAreOurs(g)) {
      Say(g, "We are good. ");
      return TopCard(g, led);
    }
    // If we ducked now, our remaining winner and the partner's only one would fall on the same
    // round. Playing ours at once keeps his for the next.
    if (CountSuit(g, p, led) == 1 && TopRank(g, p, led) > out && top > out) {
      Say(g, "Our partner has a winner for the next round. ");
      return TopCard(g, led);
    }
    if (trumpsLed && TopRank(g, p, led) > out && top > out && Rank(played) < out) {
      Say(g, "Our partner has a winner for the next round. ");
      return TopCard(g, led);
    }
    if (top != 13)
      Say(g, "We dont have the ace, of " + strain);
    else if (win < 10)
      Say(g, "The highcard is not a face card, ");
    else if (partnerWinning)
      Say(g, "Our partner might take this, ");
    else
      Say(g, "we have seen less than 12 or our highest card is not less than the highcard, ");
    Say(g, "so duckit. ");
    const int duck = DuckCard(g, led);
    // The duck card is as good as the one winning the trick, while our top is clearly better than
    // it, so ducking is overruled.
    if (Between(g, led, Rank(duck), win) == 0 && Between(g, led, top, win) > 0) {
      Say(g, "Wait, there is no point in not taking this. ");
      return TopCard(g, led);
    }
    return duck;
  }
  if (g.TrickTrumped && !trumpsLed) {
    Say(g, "this trick has been trumped and we have to follow suit, so duckit ");
    return DuckCard(g, led);
  }
  // Reached only when the partner is not winning and we lack the trump ace. The declaring side
  // still ducks if the partner's lone trump is equal to our top, because his has to be played on
  // this round anyway.
  if (trumpsLed) {
    if (!declaring) return TopCard(g, led);
    if (Between(g, trumps, TopRank(g, p, trumps), top) == 0 && CountSuit(g, p, trumps) == 1) return DuckCard(g, led);
    return TopCard(g, led);
  }
  Say(g, SuitPlay(g) ? "This trick has not been trumped, so go high. " : "Go high. ");
  if (!declaring) return TopCard(g, led);
  // In second position the partner plays last. His only card must fall on this trick, and if it is
  // a winner or equal to our top, our honour need not be spent with it.
  if (CountSuit(g, p, led) == 1 && (TopRank(g, p, led) > out || Between(g, led, TopRank(g, p, led), top) == 0) &&
      position == 2)
    return BottomCard(g, led);
  // Holding 13 and 11 with 12 out gives one card between the two, so the 11 is tried first. The
  // second card must beat the current winner, and the suit must not be one we can simply cash.
  if (Between(g, led, top, SecondRank(g, s, led)) == 1 && SecondRank(g, s, led) > win &&
      !CanCashSuit(g, s, led, 0, 0)) {
    Say(g, "lets try a finesse instead. ");
    return SecondTopCard(g, led);
  }
  return TopCard(g, led);
}

// A side suit in which the seat holds a single losing card.
bool HoldsSingletonLoser(const Game& g, int seat) {
  for (int suit = 1; suit <= 4; ++suit)
    if (IsSideSuit(g, suit) && CountSuit(g, seat, suit) == 1 && TopRank(g, seat, suit) <= Out(g, suit)) return true;
  return false;
}

int DeclarerSecondPosition(Game& g, FollowFlags& f) {
  const int s = g.SeatToAct, p = Partner(s);
  const int led = g.LedSuit, trumps = Trumps(g);
  const int win = WinRank(g), out = Out(g, led);
  const std::string strain = Strain(led);
  const int top = TopRank(g, s, led);
  Say(g, "in the second position, ");
  int card = 0;
  bool someShortHandIsUs = false;
  // True when this seat is recorded as the short hand in at least one of the four suits.
  for (int suit = 1; suit <= 4; ++suit) someShortHandIsUs = someShortHandIsUs || g.ShortHand(suit) == s;
  if (g.CurrentPlan == 1 && SuitPlay(g) && !Holds(g, p, trumps) && CountSeenInSuit(g, s, trumps) < 13 &&
      CountSuit(g, p, led) > 1 && someShortHandIsUs) {
    Say(g, "type of plan Long Suit, trump is not no trump, ");
    Say(g, "our partner has no trump, but there are still trump out ");
    Say(g, "our partner has some " + strain + "and he still has a suit to establish ");
    if (Holds(g, s, led) && top > win) {
      Say(g, "we can go over the highcard, so high ");
      return TopCard(g, led);
    }
    if (Holds(g, s, led)) {
      Say(g, "we can not go over the highcard, so low ");
      return DuckCard(g, led);
    }
    Say(g, "we have none so trumpit ");
    return ChooseRuffOrSluff(g, s);
  }
  // Only a top that the suit can still beat is handled in this branch. If neither test fits, card
  // stays 0 and the flag rules further down decide.
  if (NoTrumpPlay(g) && g.NoTrumpDangerSuit(led)) {
    if (top <= out) {
      if (top >= 10 && CountSuit(g, s, led) < 3) {
        Say(g, "trump is no trump, and suit lead is a suit to fear, so we dont want ");
        Say(g, "to play our highest, unless it is lower than the highest out and we have less than 3 in this suit ");
        card = TopCard(g, led);
      } else if (SecondRank(g, s, led) > win && win >= 10) {
        Say(g, "trump is no trump, and suit lead is a suit we are afraid of, so since we have the King and Queen we "
               "need to cover this honor. ");
        card = SecondTopCard(g, led);
      }
    }
  } else if (NoTrumpPlay(g)) {
    // The short hand gets its high card out of the way first, so that the longer holding opposite
    // is not blocked later.
    if (CountSuit(g, s, led) < CountSuit(g, p, led)) {
      Say(g, "trump is no trump, and suit lead is not a suit to fear, so we ");
      Say(g, "go high on the short side ");
      card = TopCard(g, led);
    } else if (!Holds(g, p, led) && top > out && top > win) {
      Say(g, "trump is no trump, and suit lead is not a suit to fear, since our partner is out and we can take this "
             "lets do it. ");
      card = TopCard(g, led);
    }
  }
  if (card != 0) return card;
  // Skipped in no trump, where both flags reach the adjustments still clear unless the caller had
  // set them.
  if (SuitPlay(g) && (Holds(g, s, led) || Holds(g, s, trumps))) {
    const int ptop = TopRank(g, p, led);
    if (Holds(g, p, led)) {
      Say(g, "the trump is not no trump, and our partner has some " + strain + "so he will have to follow suit. ");
      const char* take = "Our partner does not have the highest, so we want to take this if we can. ";
      // The partner can win with his best card and has another to spare, so our part is only to
      // cover the current winner, not to insist on the trick.
      if (ptop > out && ptop > win && CountSuit(g, p, led) > 1) {
        Say(g, "and our partner has the highest, so look for cover is true ");
        f.cover = true;
      } else if (ptop <= out && CountSuit(g, p, led) == 1 && Between(g, led, ptop, top) > 0) {
        Say(g, take);
        f.takeTrick = true;
      } else if ((ptop <= out && (ptop < win || (ptop > win && Between(g, led, ptop, win) > 0))) || ptop < win) {
        Say(g, take);
        f.takeTrick = true;
      } else if (Between(g, led, out, ptop) == 0) {
        Say(g, "Our partner highest card is adjacent to the highest card out, ");
        if (CardsOutInSuit(g, led) == 1 && ptop <= out) {
          Say(g, "and there is only one card out and it is lower than our partners. ");
          f.takeTrick = true;
        } else {
          Say(g, " it is not lower than our partners or there is more than one card out in this suit, so lets look for "
                 "to see if we can cover the high card. ");
          f.cover = true;
        }
      } else {
        Say(g, "partner cant take this, so take trick is true ");
        f.takeTrick = true;
      }
    } else if (Holds(g, p, trumps)) {
      if (top > out) {
        Say(g, "Our partner cant follow suit, but he has trump, our highest is higher than the highest out, ");
        // Both flags stay clear here. The partner is void and can ruff, and he is the hand that
        // should be on lead next.
        if (g.TrumpLeadHand == p && SideTricks(g, 1) == 0) {
          Say(g, "but we want him to lead, so we want him to take this trick. ");
        } else {
          Say(g, "so we want to take this trick if we can. ");
          f.takeTrick = true;
        }
      } else if (SecondRank(g, s, led) > SecondOut(g, led)) {
        Say(g, "Our partner cant follow suit, but he has trump, our second highest is higher than the second highest "
               "out, but we dont have the highest card in this suit. ");
        f.takeTrick = true;
      } else {
        f.cover = true;
      }
    } else {
      Say(g, "partner no trump and cant follow suit, so take this trick if we can ");
      f.takeTrick = true;
    }
  }
  // Adjustments.
  if (f.takeTrick && CountSuit(g, p, led) == 1 && Holds(g, s, led) && PartnerHoldsEquivalent(g, TopCard(g, led))) {
    Say(g, "our partner only has 1 and we have more than 1 and his is the same as mine, so we will try to take this if "
           "we can. ");
    f.takeTrick = false;
  }
  // The order of these adjustments matters, because later ones override earlier ones. This one
  // drops both wishes when trumps are led and the partner holds a winning trump.
  if (IsTrump(g, led) && g.SideSuitHand == s && TopRank(g, p, trumps) > Out(g, trumps)) f.takeTrick = f.cover = false;
  if (g.TrumpLeadHand == s) {
    f.takeTrick = true;
    // While void we would have to ruff to gain the lead. If the partner's top already beats every
    // card out, it is better to let it win and throw the singleton loser on it.
    if (!Holds(g, s, led) && HoldsSingletonLoser(g, s) && TopRank(g, p, led) > out) f.takeTrick = false;
    if (f.takeTrick)
      Say(g, "We determined in make plan that we need the lead asap, to lead trump to our partner, so we will try to "
             "take this if we can. ");
  }
  // Comes after every test that clears takeTrick, so with no loser to spare the wish to win always
  // stands.
  if (LosersToSpare(g) == 0) f.takeTrick = true;
  if ((!Holds(g, p, led) && !Holds(g, s, led) && g.TrumpLeadHand != p) || IsShownOut(g, GetNextSeat(s), led))
    f.cover = true;
  // The card.
  const int count = CountSuit(g, s, led);
  if (count > 1 && f.takeTrick) {
    // Wanting the trick does not make it possible, and this test comes first so that no higher
    // card is wasted on a lost cause.
    if (top < win) {
      Say(g, "Although we would like to take this trick our highest does not beat the high card on the table, so duck "
             "it ");
      return DuckCard(g, led);
    }
    // Over a card of rank 10 or more the cheapest card that beats it is used, which keeps our
    // better ones.
    if (win >= 10 && top > win) {
      Say(g, "Although we would like to take this trick the high card on the table is a face card, so lowest over ");
      return LowestCardAbove(g, led, win);
    }
    if (top > out) {
      const int over = LowestCardAbove(g, led, win);
      if (f.cover && Rank(over) > win) {
        Say(g, "We should cover the high card played so far. ");
        return over;
      }
      Say(g, "Our highest card beats anything out there, so go high ");
      return FollowHighOrLow(g, led);
    }
    if (Between(g, led, top, SecondRank(g, s, led)) == 0) {
      Say(g, "Our highest card and our second highest card are the same, so go high ");
      return FollowHighOrLow(g, led);
    }
    if (count > 2) {
      Say(g, "We have more than 2, ");
      // Take 12, 10 and 9 with 13 and 11 out, over a winner of 5. The top two do not touch, but
      // the 10 and 9 do, so the 9 is played and the 10 remains as its equal.
      if (Between(g, led, SecondRank(g, s, led), ThirdRank(g, s, led)) == 0) {
        Say(g, "our 2nd and 3rd card are the same, so play the lowest card over the high card played so far. ");
        return LowestCardAbove(g, led, win);
      }
      Say(g, "our 2nd and 3rd not card are the same, so duckit ");
      return DuckCard(g, led);
    }
    Say(g, "Although we would like to take this trick and our highest beats the high card on the table, ");
    Say(g, "the highcard is less than a jack or our highest is less than the highcard and ");
    Say(g, "our highest is less than the highest out, ");
    Say(g, "we have 2 " + strain + " so lets duckit. ");
    return DuckCard(g, led);
  }
  if (count > 1) {
    if (f.cover) {
      const int c = LowestCardAbove(g, led, win);
      const int ptop = TopRank(g, p, led);
      // The partner's lone winner has to be played on this trick, so covering would only spend a
      // second good card on it.
      if (ptop > out && CountSuit(g, p, led) == 1) {
        Say(g, "Our partners highest is higher than the highest out and he has only one, we will duck it instead of "
               "covering. ");
        return DuckCard(g, led);
      }
      if (PartnerHoldsEquivalent(g, c) && SideCardsAbove(g, led, SecondOut(g, led)) < 4) {
        Say(g, "Our partner has the same card and we have less then three in the suit that was lead, we will duck it "
               "instead of covering");
        return DuckCard(g, led);
      }
      // Covering above the partner's top would take a trick that his own card could win.
      if (Rank(c) > ptop && ((ptop > out && CardsOutInSuit(g, led) > 0) || ptop > win)) {
        Say(g, "Covering would steal this from our partner, we will duck it instead of covering");
        return DuckCard(g, led);
      }
      Say(g, "We should cover the high card played so far. ");
      return c;
    }
    // One rank above the winner is the cheapest possible cover. The suit test comes first because
    // win can be compared with our ranks only when the winner belongs to the led suit.
    if (NoTrumpPlay(g) && SuitOf(g.WinningCard) == led && HoldsRank(g, s, led, win + 1)) {
      Say(g, "We should cover the high card played so far. ");
      return LowestCardAbove(g, led, win);
    }
    Say(g, "Second hand low. ");
    return DuckCard(g, led);
  }
  if (count == 1) {
    Say(g, "follow suit ");
    return FollowHighOrLow(g, led);
  }
  // Without cards of the led suit, a trump is considered only when takeTrick is set. Otherwise we
  // discard, even when we hold trumps.
  if (Holds(g, s, trumps) && f.takeTrick) {
    Say(g, "trump it rules ");
    return ChooseRuffOrSluff(g, s);
  }
  Say(g, "sluff rules. ");
  return ChooseSluff(g, s);
}

// The last seat sees the whole trick, so there is nothing to guess: it ducks or discards when the
// partner is winning and otherwise looks for a cheap way to win.
int DeclarerFourthPosition(Game& g) {
  const int s = g.SeatToAct, p = Partner(s);
  const int led = g.LedSuit, trumps = Trumps(g);
  const int win = WinRank(g), out = Out(g, led);
  Say(g, "in the fourth position, ");
  if (PartnerWinning(g)) {
    Say(g, "our partner is already taking this trick ");
    if (Holds(g, s, led)) {
      Say(g, "we have some left so duckit ");
      return DuckCard(g, led);
    }
    Say(g, "cant follow suit ");
    return ChooseSluff(g, s);
  }
  Say(g, "and our partner is not taking this trick. ");
  Say(g, "We have ");
  const int count = CountSuit(g, s, led);
  if (count > 1) {
    Say(g, "more than one ");
    if (IsTrump(g, SuitOf(g.WinningCard)) && !IsTrump(g, led)) {
      Say(g, "this trick has been trumped, so duck it. ");
      return DuckCard(g, led);
    }
    // Suppose we hold 13 and 7, the partner's 12 is a winner and the trick stands at 5. The 7 is
    // both our cheapest winner and our best card under the 12, so it is not spent automatically
    // but kept as the way to his hand.
    if (HighestCardBelow(g, led, TopRank(g, p, led)) == LowestCardBeatingWinner(g, led) && TopRank(g, p, led) > out) {
      Say(g, "we can take this trick without using our top card, but lets save the entry to our partners hand, so take "
             "it high. ");
      return FollowHighOrLow(g, led);
    }
    // A ruffed trick has already returned above, so win is a rank of the led suit and the
    // comparison is valid.
    if (TopRank(g, s, led) > win) {
      Say(g, "we can take this trick, so take it low. ");
      return LowestCardBeatingWinner(g, led);
    }
    Say(g, "we can not take this trick, so duck it. ");
    return DuckCard(g, led);
  }
  if (count == 1) {
    Say(g, "only 1, so play it ");
    return FollowHighOrLow(g, led);
  }
  if (NoTrumpPlay(g)) {
    Say(g, "none, and no trump is trup so sluff rules ");
    return ChooseSluff(g, s);
  }
  if (Holds(g, s, trumps)) {
    Say(g, "none, so lets trump. ");
    return ChooseRuffOrSluff(g, s);
  }
  Say(g, "none, and we have no trump so sluff rules ");
  return ChooseSluff(g, s);
}

}  // namespace

// Tries the rules from the most forced to the most general, and a card of 0 means that nothing has
// been decided yet. PlayChosenCard at the end receives the result of whichever rule answered.
void ChooseFollow(Game& g) {
  const int s = g.SeatToAct;
  const int led = g.LedSuit;
  g.WhyText.clear();
  const int position = CardsInTrick(g) + 1;
  int card = 0;
  if (g.TrickNumber == 12) {
    Say(g, "This is the last card. ");
    // With TrickNumber at 12 one card is left, taken from slot 1 of the hand, and none of the
    // rules below run.
    card = g.Hands(s, 1);
  } else if (CountSuit(g, s, led) == 1) {
    g.WhyText = "We must follow suit and this is the last card we have in the suit that was lead. ";
    card = FollowHighOrLow(g, led);
  } else if (CountSuit(g, s, led) == 0 && led >= 1 && led <= 4) {
    // The void is recorded before any card is chosen, so the rules that follow already work with
    // it. The range test keeps an invalid led suit out of SuitInfo.
    g.SuitInfo(s, led).ShownOut = -1;
  }
  // A text left by DoubletonHonour when it returns 0 does not survive, because the rules of both
  // sides start WhyText afresh.
  if (card == 0) card = DoubletonHonour(g, position);
  if (card == 0) {
    if (OnDeclaringSide(g, s)) {
      g.WhyText = "We are on the offense ";
      FollowFlags flags;
      if (position == 2)
        card = DeclarerSecondPosition(g, flags);
      else if (position == 3)
        card = DeclarerThirdPosition(g, flags);
      else
        card = DeclarerFourthPosition(g);
      // Cleared only once the declaring side's position rules have chosen. Forced cards, the
      // doubleton rule and the defenders leave it untouched.
      g.SeeToTheEnd = 0;
    } else {
      card = DefenderFollow(g);
    }
  }
  PlayChosenCard(g, s, card);
}

}  // namespace bridge
