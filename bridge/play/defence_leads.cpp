// The defenders' leads: the opening lead from the auction and the valuation, and every later
// lead by a defender. The leader is TrickLeader (made the seat to act), p its partner.
#include <algorithm>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/valuation.h"
#include "bridge/play/card_play.h"
#include "bridge/play/play_words.h"

namespace bridge {

using namespace words;

namespace {

int TimesBid(const Game& g, int seat, int suit) { return g.SuitInfo(seat, suit).TimesBid; }

// Ranks run up to 13 for the ace, so 12 is the king, 11 the queen and 10 the jack.
bool AceAndQueen(const Game& g, int seat, int suit) {
  return HoldsRank(g, seat, suit, 13) && HoldsRank(g, seat, suit, 11);
}
// False when the ace is held too, since the top rank is then 13.
bool KingOnTop(const Game& g, int seat, int suit) { return TopRank(g, seat, suit) == 12; }

// The longest suit the leader holds, more high-card points breaking ties, from spades down.
int LongestStrongest(const Game& g, int leader) {
  // Stays 0 for an empty hand. A later suit must be strictly better to replace the best so far, so
  // a tie on both length and points keeps the higher suit.
  int best = 0;
  for (int suit = 4; suit >= 1; --suit) {
    if (!Holds(g, leader, suit)) continue;
    if (best == 0 || CountSuit(g, leader, suit) > CountSuit(g, leader, best) ||
        (CountSuit(g, leader, suit) == CountSuit(g, leader, best) &&
         g.SuitInfo(leader, suit).HighCardPoints > g.SuitInfo(leader, best).HighCardPoints))
      best = suit;
  }
  return best;
}

// The side suit the leader holds with the lowest top card.
int LowestTopSuit(const Game& g, int leader) {
  // 0 means the leader holds no side suit. On equal top cards the lower suit number stays.
  int low = 0;
  for (int suit = 1; suit <= 4; ++suit)
    if (IsSideSuit(g, suit) && Holds(g, leader, suit) && (low == 0 || TopRank(g, leader, suit) < TopRank(g, leader, low)))
      low = suit;
  return low;
}

// The side suit both the leader and the dummy hold where the dummy's top card is highest (or
// lowest).
int DummyTopSuit(const Game& g, int leader, bool highest) {
  // 0 when the two hands share no side suit. The strict comparisons keep the lower suit number on
  // a tie, whichever direction is asked for.
  int found = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit) || !Holds(g, leader, suit) || !Holds(g, g.Dummy, suit)) continue;
    const int top = TopRank(g, g.Dummy, suit);
    if (found == 0 || (highest ? top > TopRank(g, g.Dummy, found) : top < TopRank(g, g.Dummy, found))) found = suit;
  }
  return found;
}

// The rules stand in order of priority and the first that fits returns its card. A rule that finds
// nothing falls through to the next, so moving a block changes which lead wins. The last rule has
// no condition, so a hand with cards gets an answer.
int OpeningLeadCard(Game& g) {
  const int leader = g.TrickLeader, p = Partner(leader);
  const int trumps = Trumps(g);
  // The suits the leader's side bid.
  if (leader == g.Overcaller || leader == g.Advancer) {
    // Passes and no-trump bids are skipped until the partner's first suit bid turns up in rounds 1
    // to 3.
    for (int round = 1; round <= 3; ++round) {
      const int call = CallAt(g, p, round);
      if (IsBid(call) && StrainOf(call) <= 4) {
        if (Holds(g, leader, StrainOf(call))) {
          g.WhyText = "Partner our partners first bid suit. ";
          return TopCard(g, StrainOf(call));
        }
        // The first suit bid settles the search even when the leader is void in it; a second suit
        // the partner bid later is not tried here.
        break;
      }
    }
    for (int suit = 4; suit >= 1; --suit) {
      // Below 11 means the jack or lower, so a suit headed by the queen or better is left for the
      // later rules.
      if (g.OpponentsBidCount(suit) == 0 && Holds(g, leader, suit) && TopRank(g, leader, suit) < 11) {
        g.WhyText = "The Offense never bid this suit and our highest is less than the Queen.";
        return TopCard(g, suit);
      }
    }
  } else {
    // Reached when the leader is neither overcaller nor advancer. If the partner bid several suits
    // that the leader holds, the highest one is led.
    for (int suit = 4; suit >= 1; --suit) {
      if (TimesBid(g, p, suit) > 0 && Holds(g, leader, suit)) {
        g.WhyText = "They stole the contract, since our partner bid this suit lets lead it. ";
        return TopCard(g, suit);
      }
    }
  }
  // Either value may lie outside 1 to 4, which is why the rules below check the range or the side
  // suit before using them.
  const int best = g.HandInfo(leader).BestSuit, secondBest = g.HandInfo(leader).SecondSuit;
  // Against no trump.
  if (NoTrumpPlay(g)) {
    g.WhyText = "No Trump is trump, ";
    // A suit numbered 1 counts as the declarer's when bid at least twice, the others when bid
    // once. One bid of suit 1 therefore does not push the leader off it.
    auto declarerBid = [&](int suit) {
      return suit >= 1 && suit <= 4 && (suit == 1 ? TimesBid(g, g.Declarer, suit) > 1 : TimesBid(g, g.Declarer, suit) >= 1);
    };
    // The second suit takes over when the declarer bid the best suit but not the second. If the
    // declarer bid both, the best suit stays.
    int suit = best;
    if (best >= 1 && best <= 4 && declarerBid(best) && secondBest >= 1 && secondBest <= 4 && !declarerBid(secondBest)) {
      suit = secondBest;
      Say(g, "Declarer bid " + Strain(best));
    }
    if (suit >= 1 && suit <= 4) {
      const int n = CountSuit(g, leader, suit);
      // Four cards are the minimum, so the fourth-highest card exists in the branches below. A
      // shorter suit drops out of the no-trump rules and goes on to the singleton test.
      if (n > 3) {
        Say(g, "we have at least 3 " + Strain(suit));
        // With the king on top and the queen held, the second card is the queen, so the queen is
        // led.
        if (KingOnTop(g, leader, suit) && HoldsRank(g, leader, suit, 11)) {
          Say(g, "and the King and Queen ");
          return SecondTopCard(g, suit);
        }
        // King and queen have already returned, so this is ace and queen, or a king without the
        // queen. Six or more cards lead the top one; four or five lead the fourth.
        if (AceAndQueen(g, leader, suit) || KingOnTop(g, leader, suit)) {
          Say(g, "and the Ace and the King or Queen ");
          if (n > 5) {
            Say(g, "and this suit is longer than 5");
            return TopCard(g, suit);
          }
          Say(g, "and this suit is shorter than 6");
          return FourthTopCard(g, suit);
        }
        if (g.OpponentsBidCount(suit) == 0) {
          Say(g, "so 4th down from longest strongest");
          return FourthTopCard(g, suit);
        }
        // The opponents bid the chosen suit, so the side suit with the weakest top card is tried
        // instead, provided the leader did not bid it. Failing that, the general rules below
        // decide.
        const int low = LowestTopSuit(g, leader);
        if (low != 0 && TimesBid(g, leader, low) == 0) {
          g.WhyText = "Top of nothing. ";
          return TopCard(g, low);
        }
      }
    } else {
      Say(g, "we had no biddable suits, so 4th down for our longest &strongest");
      return FourthTopCard(g, LongestStrongest(g, leader));
    }
  }
  // A low singleton in a side suit; side-suit voids are noted.
  bool sideVoid = false;
  // The scan runs downward and overwrites, so with singletons in suits 4 and 2 the one in suit 2
  // is led. A singleton queen, king or ace does not count. The void flag is kept for the trump
  // decision further down.
  int singleton = 0;
  for (int suit = 4; suit >= 1; --suit) {
    if (!IsSideSuit(g, suit)) continue;
    if (!Holds(g, leader, suit)) sideVoid = true;
    if (CountSuit(g, leader, suit) == 1 && TopRank(g, leader, suit) < 11) singleton = suit;
  }
  if (singleton != 0) {
    g.WhyText = Strain(singleton) + "has only one card it is not higher than the Jack. ";
    return TopCard(g, singleton);
  }
  // Ace and king.
  for (int suit = 1; suit <= 4; ++suit) {
    // Trumps are not excluded here. With both top cards held, the second card is the king.
    if (HoldsRank(g, leader, suit, 13) && HoldsRank(g, leader, suit, 12)) {
      g.WhyText = "We have has both the Ace and King of " + Strain(suit);
      return SecondTopCard(g, suit);
    }
  }
  // The dummy's suits.
  {
    // Indexed by suit number, so slot 0 stays unused.
    int count[5] = {0, 0, 0, 0, 0};
    int most = 0, noted = 0;
    // Going from the last round back to the first with a strict comparison means that, with one
    // bid in each of two suits, the later bid is the one noted.
    for (int round = Rounds; round >= 1; --round) {
      const int call = CallAt(g, g.Dummy, round);
      if (!IsBid(call) || StrainOf(call) > 4) continue;
      const int suit = StrainOf(call);
      if (++count[suit] > most) {
        most = count[suit];
        noted = suit;
      }
    }
    // A suit bid less often than the most-bid one replaces it. If the dummy bid suit 3 twice and
    // suit 2 once, suit 2 is noted. With equal counts no suit qualifies and the earlier choice
    // stands.
    bool leastTimes = false;
    for (int suit = 1; suit <= 4; ++suit) {
      if (count[suit] >= 1 && count[suit] < most) {
        noted = suit;
        leastTimes = true;
        break;
      }
    }
    // Trumps are ruled out, and so are holdings with ace and queen or with the king on top, which
    // are not led into the dummy's suit.
    if (noted != 0 && IsSideSuit(g, noted) && Holds(g, leader, noted) && !AceAndQueen(g, leader, noted) &&
        !KingOnTop(g, leader, noted)) {
      // From two cards the higher is led; from one, or from three or more, the lowest.
      if (CountSuit(g, leader, noted) == 2) {
        g.WhyText = "The Dummy bid " + Strain(noted) + "and you have 2";
        return TopCard(g, noted);
      }
      g.WhyText = leastTimes ? "The Dummy bid " + Strain(noted) + "the least number of times. "
                             : "The Dummy bid " + Strain(noted) + ", so go low. ";
      return BottomCard(g, noted);
    }
  }
  // 6, 7. The best and second-best suits.
  if (IsSideSuit(g, best) && CountSuit(g, leader, best) > 3 && TopRank(g, leader, best) >= 10) {
    // The suit is a side suit of at least four cards headed by the jack or better. King and queen
    // lead the queen.
    if (KingOnTop(g, leader, best) && HoldsRank(g, leader, best, 11)) {
      g.WhyText = "Your best suit is " + Strain(best) + "and your highest is the King and you also have the Queen";
      return SecondTopCard(g, best);
    }
    // A suit with ace and queen, or a king without the queen, gets no lead here and the second
    // suit is tried.
    if (!AceAndQueen(g, leader, best) && !KingOnTop(g, leader, best)) {
      g.WhyText = "Your best suit is " + Strain(best) +
                  "and you do not have 2 of the top 3, so 4th down from the longest strongest";
      return FourthTopCard(g, best);
    }
  }
  // Needs the same length and top card as the best suit, but a king on top rules it out even with
  // the queen beside it.
  if (secondBest >= 1 && secondBest <= 4 && CountSuit(g, leader, secondBest) > 3 &&
      TopRank(g, leader, secondBest) >= 10 && !AceAndQueen(g, leader, secondBest) &&
      !KingOnTop(g, leader, secondBest)) {
    g.WhyText = "Your second best suit is " + Strain(secondBest) +
                "and you do not have the Ace and the King or Queen, so 4th down from the second longest strongest";
    return FourthTopCard(g, secondBest);
  }
  // Top of nothing, or the smallest trump.
  if (SuitPlay(g)) {
    // One of three facts is enough to stop a trump lead: no trumps, a trump of rank 9 (the ten) or
    // better, or a void in a side suit.
    const bool noTrumps = !Holds(g, leader, trumps);
    const bool bigTrump = TopRank(g, leader, trumps) >= 9;
    if (noTrumps || bigTrump || sideVoid) {
      const int low = LowestTopSuit(g, leader);
      // A suit the leader bid is not treated as worthless. In that case, or with no side suit at
      // all, the longest suit below is led.
      if (low != 0 && TimesBid(g, leader, low) == 0) {
        g.WhyText = std::string("Top of nothing, because ") +
                    (noTrumps ? "we have no trump. " : bigTrump ? "we have trump higher than an 8. " : "we have a void. ") +
                    "So dont lead trump. ";
        return TopCard(g, low);
      }
    } else {
      // Here the leader has trumps, none above the nine, and at least one card in each side suit.
      g.WhyText = "Smallest trump, force out dummys trump";
      return BottomCard(g, trumps);
    }
  }
  // The longest suit.
  const int longest = LongestStrongest(g, leader);
  g.WhyText = "Your best suit is " + Strain(longest) + "so 4th down from the second longest strongest";
  return FourthTopCard(g, longest);
}

// Another ladder in which the first rule to return wins. Say adds to WhyText while a plain
// assignment replaces it, so the reasons may also hold text from rules that were tried and gave no
// card.
int DefensiveLeadCard(Game& g) {
  const int leader = g.TrickLeader, p = Partner(leader);
  const int trumps = Trumps(g);
  const int dummy = g.Dummy, declarer = g.Declarer;
  // A defender has the dummy on one side and the declarer on the other. With the dummy on the
  // right it plays last to this trick; on the left it plays second, just before the partner.
  const bool dummyRight = GetRelativeSeat(leader, -1) == dummy;
  const bool dummyLeft = GetNextSeat(leader) == dummy;
  // Marks the suit led to each trick recorded so far. The cap at HandSize and the seat check keep
  // the lookups within range when a trick has no leader entered.
  bool ledBefore[5] = {false, false, false, false, false};
  for (int trick = 1; trick <= std::min(g.TrickNumber, HandSize); ++trick) {
    const int by = g.TrickLeaders(trick);
    if (by >= 1 && by <= Seats) ledBefore[SuitOf(g.PlayedCards(by, trick))] = true;
  }
  // The last card.
  if (g.TrickNumber == 12) {
    // TrickNumber counts finished tricks here, so 12 leaves a single card, taken from the first
    // slot of the hand.
    g.WhyText = "Lead our last card. ";
    return g.Hands(leader, 1);
  }
  // Trumps when the partner is out of them.
  if (SuitPlay(g) && IsShownOut(g, p, trumps) && !IsShownOut(g, dummy, trumps) && !IsShownOut(g, declarer, trumps) &&
      Holds(g, leader, trumps)) {
    g.WhyText = "Trump is not no trump and our partner is out of trump but neither the dummy or the declarer is out of "
                "trump ";
    // Out gives the highest rank still out, so a top card above it cannot be beaten in the suit.
    if (TopRank(g, leader, trumps) > Out(g, trumps)) {
      Say(g, "our highest is higher than the highest out, so go high ");
      return TopCard(g, trumps);
    }
    Say(g, "our highest is not higher than the highest out, so second high ");
    return SecondTopCard(g, trumps);
  }
  // No trump: the suit of the first lead.
  if (NoTrumpPlay(g)) {
    g.WhyText = "Trump is no trump, ";
    // Below 1 means there is no such suit, and the tests on f then fail before it is used as a
    // suit.
    const int f = OpeningLeadSuit(g);
    // The dummy's lone card is the jack or better, so the lead tries to go just over it.
    if (f >= 1 && CountSuit(g, dummy, f) == 1 && TopRank(g, dummy, f) >= 10 && Holds(g, leader, f)) {
      Say(g, "the dummy has only 1 of the suit lead on the first trick, so lead the lowest over the dummy card if "
             "possible, else go low ");
      return LowestCardAbove(g, f, TopRank(g, dummy, f));
    }
    if (f >= 1 && Holds(g, leader, f)) {
      const int out = Out(g, f);
      // With two cards above the highest one out, leading the top one still leaves a winner in the
      // suit.
      if (TopRank(g, leader, f) > out && SecondRank(g, leader, f) > out) {
        Say(g, "we have some of the first lead suit, and our second highest is higher than the highest out, play our "
               "highest ");
        return TopCard(g, f);
      }
      // More than 10 seen means at least 11 of the 13, the leader's own cards included, so at most
      // two can lie in the hidden hands.
      if (TopRank(g, leader, f) > out && CountSeenInSuit(g, leader, f) > 10) {
        Say(g, "we have some of the first lead suit, and our second highest is not higher than the highest out, but we "
               "have seen at least 10, play our highest ");
        return TopCard(g, f);
      }
      // The dummy plays last here, so the lead itself has to beat its top card.
      if (dummyRight) {
        Say(g, "player on our right is the dummy, so lead the lowest over the dummy highest card if possible, else go "
               "low in the first lead suit ");
        return LowestCardAbove(g, f, TopRank(g, dummy, f));
      }
      Say(g, "player on our left is the dummy, ");
      // From three cards or more the lowest goes; from one or two, the top.
      if (CountSuit(g, leader, f) > 2) {
        Say(g, "we have more than 2 of the first lead suit, go low ");
        return BottomCard(g, f);
      }
      Say(g, "we have less than 3 of the first lead suit, go high");
      return TopCard(g, f);
    }
    // Each path above with a card in the first suit has returned, so the leader has none of it
    // from here on.
    Say(g, "we are out of the suit lead on the first trick ");
    // From the ninth trick on, or when one more trick defeats the contract, a sure winner is led
    // at once. Suits are tried from 1 upward.
    if (g.TrickNumber > 7 || SettingTrickNext(g)) {
      for (int suit = 1; suit <= 4; ++suit) {
        if (Holds(g, leader, suit) && TopRank(g, leader, suit) > Out(g, suit)) {
          Say(g, "tricks played > 7 or any winning trick sets them ");
          Say(g, "lead our winner ");
          return TopCard(g, suit);
        }
      }
    }
    if (dummyRight) {
      // With the dummy playing last, its weakest suit is the target. The highest card out must
      // still beat the leader's top, otherwise the lead falls to the longest suit.
      const int suit = DummyTopSuit(g, leader, false);
      if (suit != 0 && Out(g, suit) > TopRank(g, leader, suit) && Between(g, suit, Out(g, suit), TopRank(g, leader, suit)) > 0) {
        Say(g, "we leading through the declarer, to the dummys low suit, go high ");
        return TopCard(g, suit);
      }
    } else if (dummyLeft) {
      const int suit = DummyTopSuit(g, leader, true);
      if (suit != 0) {
        Say(g, "we leading through the dummy, to the dummys high suit, go second high ");
        return SecondTopCard(g, suit);
      }
    }
    // Length alone decides here, with ties going to the lower suit number; LongestStrongest would
    // look at high-card points.
    int longest = 0;
    for (int suit = 1; suit <= 4; ++suit)
      if (Holds(g, leader, suit) && (longest == 0 || CountSuit(g, leader, suit) > CountSuit(g, leader, longest)))
        longest = suit;
    Say(g, "cant lead through the dummys high suit or to his low suit, so we lead our longest suit, the fourth down ");
    return FourthTopCard(g, longest);
  }
  // The last defensive lead again.
  const int d = g.DefenseLedSuit;
  if (d >= 1 && d <= 4 && Holds(g, leader, d)) {
    // The dummy is void in the suit and still has a trump.
    const bool dummyCanRuff = !Holds(g, dummy, d) && Holds(g, dummy, trumps);
    // Leading into a ruff is acceptable in one case: the dummy plays second, and the partner after
    // it is known to be out of the suit but not out of trumps, so he may overruff. With the dummy
    // last, nobody can overruff it.
    const bool skip = (dummyCanRuff && dummyRight) ||
                      (dummyCanRuff && (!IsShownOut(g, p, d) || IsShownOut(g, p, trumps)));
    if (!skip) {
      g.WhyText = "The last defensive lead was " + Strain(d);
      if (Holds(g, dummy, d))
        Say(g, "and the the dummy still has some of these. ");
      else if (SuitPlay(g) && !Holds(g, dummy, trumps))
        Say(g, "and the dummy is out of trump and this suit. ");
      else
        Say(g, "our partmer has not shown out of trump yet, but he is out of this and plays after the dummy who can "
               "trump. ");
      if (TopRank(g, leader, d) > Out(g, d)) {
        Say(g, "We should go high with this because we have the highest in this suit. ");
        return TopCard(g, d);
      }
      // Without the highest card the second highest goes, keeping the top one back. A singleton
      // leaves no choice.
      if (CountSuit(g, leader, d) > 1) {
        Say(g, "We should go second highest with this because we do not have the highest in this suit. ");
        return HighestCardBelow(g, d, TopRank(g, leader, d));
      }
      return TopCard(g, d);
    }
  }
  // The partner's first discard.
  const int discarded = g.HandInfo(p).FirstDiscardSuit;
  // The range check also covers a partner who has not discarded yet. The lowest card is led, since
  // the partner's holding is what the lead is meant to reach.
  if (discarded >= 1 && discarded <= 4 && Holds(g, leader, discarded)) {
    Say(g, "we have some of our partners first sluffed suit ");
    return BottomCard(g, discarded);
  }
  // A suit led before.
  for (int suit = 1; suit <= 4; ++suit) {
    if (!ledBefore[suit] || !Holds(g, dummy, suit) || IsShownOut(g, declarer, suit) || !Holds(g, leader, suit)) continue;
    const int out = Out(g, suit);
    // If the second card already beats the highest one out, it wins as surely as the top one,
    // which is kept. With nothing out and a second card above that, neither test fires and the
    // suit is passed over.
    if (SecondRank(g, leader, suit) > out && out > 0) {
      Say(g, "This suit has already been lead, we know the dummy is not out and we dont think the declarer is out ");
      Say(g, "our second highest card is higher than the highest out ");
      Say(g, "there is still at least 1  " + Strain(suit) + "so lead our second highest ");
      return SecondTopCard(g, suit);
    }
    if (SecondRank(g, leader, suit) <= out) {
      Say(g, "This suit has already been lead, we know the dummy is not out and we dont think the declarer is out ");
      Say(g, "our second highest card is not higher than the highest out ");
      Say(g, "so lead our highest ");
      return TopCard(g, suit);
    }
  }
  // Top winners.
  for (int suit = 1; suit <= 4; ++suit) {
    const int out = Out(g, suit);
    if (!Holds(g, leader, suit) || TopRank(g, leader, suit) <= out) continue;
    if (SecondRank(g, leader, suit) > out) {
      // The same ruff test as for the last defensive lead. It cannot stop a trump lead, because a
      // dummy void in trumps has none to ruff with.
      const bool dummyCanRuff = !Holds(g, dummy, suit) && Holds(g, dummy, trumps);
      if ((dummyCanRuff && dummyRight) || (dummyCanRuff && (!IsShownOut(g, p, suit) || IsShownOut(g, p, trumps))))
        continue;
      if (IsTrump(g, suit)) {
        // Trumps are led from two winners while both opponents may still hold some and at least
        // one is out.
        if (!IsShownOut(g, dummy, trumps) && !IsShownOut(g, declarer, trumps) && out > 0) {
          Say(g, "This suit has not already been lead and our second highest card is higher than the highest out ");
          Say(g, "this suit is trump and we beleive both offense players have some, ");
          Say(g, "we have not seen all of these so play our second highest ");
          return SecondTopCard(g, suit);
        }
      } else if (out > 0) {
        Say(g, "This suit has not already been lead and our second highest card is higher than the highest out ");
        Say(g, "if the dummy is on our right and has some or is out of trump of ");
        Say(g, "if the dummy is on our left and we believe our partner might be able to over trump the dummy ");
        Say(g, "this suit is not trump, ");
        Say(g, "we have not seen all of these so play our second highest ");
        return SecondTopCard(g, suit);
      }
      // Two winners with no cards left out, or trumps that an opponent has run out of, are passed
      // over here.
      continue;
    }
    // A single winner is led directly.
    Say(g, "This suit has not already been lead and our second highest card is not higher than the highest out. ");
    return TopCard(g, suit);
  }
  // Through the dummy or through the declarer.
  int card = 0;
  if (dummyLeft) {
    Say(g, "We are leading through the dummy ");
    int chosen = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      // Suits the partner did not bid are skipped. Later matches overwrite earlier ones, so the
      // highest suit number wins.
      if (TimesBid(g, p, suit) == 0 || !Holds(g, leader, suit)) continue;
      const int top = TopRank(g, leader, suit);
      // With the jack (10) as top card, the dummy must hold neither the ten (9) nor the queen
      // (11).
      if (!HoldsRank(g, dummy, suit, top - 1) && !HoldsRank(g, dummy, suit, top + 1)) chosen = suit;
    }
    if (chosen != 0) {
      Say(g, "for club to spade our partner bid" + Strain(chosen) +
                 "the dummy does not have one higher or lower than our highest card" + "then go high ");
      card = TopCard(g, chosen);
    } else if (const int suit = DummyTopSuit(g, leader, true)) {
      Say(g, Strain(suit) + "is not trump it is the suit in which the dummy has the highest card, so play second highest ");
      card = SecondTopCard(g, suit);
    }
  } else if (dummyRight) {
    Say(g, "We are leading through the declarer ");
    int chosen = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      if (TimesBid(g, p, suit) == 0 || !Holds(g, leader, suit)) continue;
      // With the dummy last, just the rank directly below the leader's top is checked.
      if (!HoldsRank(g, dummy, suit, TopRank(g, leader, suit) - 1)) chosen = suit;
    }
    if (chosen != 0) {
      Say(g, "for club to spade our partner bid" + Strain(chosen) + "the dummy does not have one lower than our highest card" +
                 "then go high ");
      card = TopCard(g, chosen);
    }
    // This runs even when the partner's suit has already given a card, and its choice then
    // replaces that card.
    const int suit = DummyTopSuit(g, leader, false);
    if (suit != 0 && Out(g, suit) > TopRank(g, leader, suit) &&
        Between(g, suit, Out(g, suit), TopRank(g, leader, suit)) > 0) {
      Say(g, Strain(suit) + "is not trump it is the suit in which the dummy has the lowest card, ");
      Say(g, "and the highest out > our highest by 1, so play highest ");
      card = TopCard(g, suit);
    }
  }
  // 0 means that no rule for leading through a hand applied.
  if (card != 0) return card;
  // A low trump.
  if (SuitPlay(g) && CountSuit(g, dummy, trumps) < 3 && Holds(g, leader, trumps)) {
    // A dummy with no trumps at all also counts as having fewer than three.
    Say(g, "leading to and through rules failed, trump is not no trump ");
    Say(g, "dummy has less than 3 trump, go low ");
    return BottomCard(g, trumps);
  }
  // The only suit left.
  Say(g, "leading to and through rules failed, ");
  // After the loop, only is meaningful when held is 1; otherwise it is just the last suit found.
  int held = 0, only = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (Holds(g, leader, suit)) {
      ++held;
      only = suit;
    }
  }
  if (held == 1) {
    Say(g, "this is the only suit left, go low ");
    return BottomCard(g, only);
  }
  // A suit nobody else holds.
  for (int suit = 1; suit <= 4; ++suit) {
    // Seen cards include the leader's own, so 13 means the other three hands have none of the
    // suit.
    if (Holds(g, leader, suit) && CountSeenInSuit(g, leader, suit) == 13) {
      Say(g, "nobody else has any of these ");
      return BottomCard(g, suit);
    }
  }
  // Touching cards under the highest out.
  for (int suit = 1; suit <= 4; ++suit) {
    if (!Holds(g, leader, suit)) continue;
    const int top = TopRank(g, leader, suit), out = Out(g, suit);
    // The top card loses to one still out, and either the leader's two best cards or the top and
    // the highest out have nothing between them. Ranks 9 and 8 are such a pair, and the second one
    // costs less.
    if (top < out && (Between(g, suit, top, SecondRank(g, leader, suit)) == 0 || Between(g, suit, out, top) == 0)) {
      Say(g, "suit club to spade, the high out > our highest ");
      Say(g, "I think if our two highest cards are the same then play the little one ");
      return SecondTopCard(g, suit);
    }
  }
  // 13.
  Say(g, "TOTAL DESPERATION GONE TO SLUFF !!!! ");
  // Nothing fitted, so the lead is picked the way a discard is.
  return ChooseSluff(g, leader);
}

// Both lead routines play through here, so the opening lead already sets DefenseLedSuit for the
// next defensive lead to read.
void PlayDefensiveLead(Game& g, int card) {
  PlayChosenCard(g, g.TrickLeader, card);
  // A lead taken back during the human's wait is not a lead: the record stays as it was.
  if (g.RestartRequest == 0) g.DefenseLedSuit = g.LedSuit;
}

}  // namespace

// Declarer needs 6 plus the level, so the defence defeats the contract with 8 minus the level. At
// level 4 they need four tricks, and this is true when they have exactly three.
bool SettingTrickNext(const Game& g) { return SideTricks(g, 1) == 7 - Level(g); }

// The hand is valued before the rules run because they read BestSuit, SecondSuit and the high-card
// points. The plan is stored under the trick number as it stands before the card is played.
void ChooseOpeningLead(Game& g) {
  g.WhyText.clear();
  g.SeatToAct = g.TrickLeader;
  EvaluateSeatHand(g, g.TrickLeader);
  g.PlanByTrick(g.TrickNumber) = g.CurrentPlan;
  PlayDefensiveLead(g, OpeningLeadCard(g));
}

// Clearing WhyText comes first because several rules add to it without assigning it. Unlike the
// opening lead, this does not write PlanByTrick.
void ChooseDefensiveLead(Game& g) {
  g.WhyText.clear();
  g.SeatToAct = g.TrickLeader;
  EvaluateSeatHand(g, g.TrickLeader);
  PlayDefensiveLead(g, DefensiveLeadCard(g));
}

}  // namespace bridge
