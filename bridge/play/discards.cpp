// Discards and ruffs: the declaring side's loser count, the ruff-or-discard choice and the
// discard itself ("sluff"). Each chooser returns a card and appends its reasons to WhyText; the
// caller plays it.
#include <algorithm>
#include <vector>

#include "bridge/bidding/valuation.h"
#include "bridge/play/card_play.h"
#include "bridge/play/play_words.h"

namespace bridge {

using namespace words;

namespace {

// Returns a reference into the seat's suit record, so CountLosers can assign, increment and alias
// the stored count directly.
int& LosersOf(Game& g, int seat, int suit) { return g.SuitInfo(seat, suit).Losers; }

}  // namespace

// Fills the loser counts of both declaring hands in two passes. The first counts what each hand
// loses suit by suit. The second takes away losers of the longer hand that the shorter hand can
// ruff. The seat comes from g.SeatToAct, and DeclarerSluff relies on these counts for its keep
// reasons and its loser searches, so this has to run first.
void CountLosers(Game& g) {
  const int s = g.SeatToAct, p = Partner(s);
  const int trumps = Trumps(g);
  const bool drawn = NoTrumpPlay(g) || CountSeenInSuit(g, g.TrickLeader, trumps) == 13;
  const int partnerCard = g.CurrentTrickCards(p);
  // Indexed by suit number 1 to 4, with slot 0 unused. It carries the shorter hand of each suit
  // from the first pass to the second.
  int shortHand[5] = {0, 0, 0, 0, 0};
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit)) continue;
    // Both counts are cleared before any early continue, so a suit with nothing left out ends at
    // zero instead of keeping the value of an earlier trick. The tests skip a declarer or dummy
    // that is not set.
    if (g.Declarer >= 1) LosersOf(g, g.Declarer, suit) = 0;
    if (g.Dummy >= 1) LosersOf(g, g.Dummy, suit) = 0;
    const int sc = CountSuit(g, s, suit);
    // A card the partner has already put on this trick is added back, so the two lengths are
    // compared as they stood before either hand played.
    const int pc = CountSuit(g, p, suit) + (partnerCard != 0 && SuitOf(partnerCard) == suit ? 1 : 0);
    // Equal lengths make s the short hand, and Partner then gives the long one.
    const int shortSeat = sc <= pc ? s : p, longSeat = Partner(shortSeat);
    const int shortCount = shortSeat == s ? sc : pc, longCount = longSeat == s ? sc : pc;
    // Stored before the continue below because the second pass looks up the short hand of every
    // side suit, also of those with no cards out.
    shortHand[suit] = shortSeat;
    if (CardsOutInSuit(g, suit) <= 0) continue;
    const int out = Out(g, suit);
    // w1 is the count above the best card still out, w2 the count above the second best. When w1
    // is zero and w2 is not, the suit is missing just its top card.
    const int w1 = SideCardsAbove(g, suit, out), w2 = SideCardsAbove(g, suit, SecondOut(g, suit));
    const int d = RoundsToDrawSuit(g, suit);
    if (w1 > 0) {
      // Losers remain only if the long hand has more cards than there are winners and the suit is
      // not exhausted by the time those winners are gone. With 5 cards opposite a void, w1 = 2 and
      // d = 3, the long hand gets 5 - 2 = 3 losers.
      if (longCount > w1 && d > w1) {
        if (shortCount > 0 && BottomRank(g, shortSeat, suit) < out)
          LosersOf(g, shortSeat, suit) = shortCount - w1;
        else
          LosersOf(g, longSeat, suit) = longCount - w1;
      }
    } else if (w2 > 0) {
      // The long hand is charged for its cards beyond w2, then each hand that holds the suit is
      // charged for the missing top card. With 4 opposite 2, w2 = 2 and d = 3, the long hand gets
      // 2 + 1 = 3 and the short hand 0 + 1 = 1.
      if (w2 < longCount && d > w2) LosersOf(g, longSeat, suit) = longCount - w2;
      for (int seat : {s, p}) {
        const int n = seat == s ? sc : pc;
        // A singleton is set to 1 instead of incremented, so it can't count more losers than it
        // has cards.
        if (n == 1)
          LosersOf(g, seat, suit) = 1;
        else if (n > 1)
          ++LosersOf(g, seat, suit);
      }
    } else {
      // No card of ours beats even the second best one out, so each card is a loser up to a limit
      // of three rounds.
      LosersOf(g, s, suit) = std::min(sc, 3);
      LosersOf(g, p, suit) = std::min(pc, 3);
    }
  }
  // Trumps a hand can spend on ruffs. Until trumps are drawn, the rounds needed to draw them are
  // held back: 4 trumps with 3 rounds to go leave 1, and 2 trumps leave 0 because of the max.
  auto spareOf = [&](int seat) {
    const int n = CountSuit(g, seat, trumps);
    return drawn ? n : std::max(n - RoundsToDrawSuit(g, trumps), 0);
  };
  int spare[2] = {spareOf(s), spareOf(p)};
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit)) continue;
    const int shortSeat = shortHand[suit], longSeat = Partner(shortSeat);
    int& L = LosersOf(g, longSeat, suit);
    const int S = LosersOf(g, shortSeat, suit);
    if (L == 0 && S == 0) continue;
    // Held by reference because all suits draw on the same stock of trumps. Lower suit numbers are
    // served first, and what they use is gone for later suits.
    int& t = spare[shortSeat == s ? 0 : 1];
    // Enough trumps to ruff the long hand down to the short hand's count. With L = 3, S = 1 and t
    // = 3, two trumps are used, one stays spare and L becomes 1.
    if (t > L - S) {
      t -= L - S;
      L = S;
    } else if (S == 0) {
      // The short hand has no losers of its own here, so each spare trump removes one loser: L = 4
      // with t = 2 leaves 2 and uses up the stock.
      L -= t;
      t = 0;
    } else {
      L = S + (L - t);
      t -= S;
    }
  }
}

int ChooseRuffOrSluff(Game& g, int /*seat*/) {
  const int s = g.SeatToAct, p = Partner(s);
  const int led = g.LedSuit, trumps = Trumps(g);
  const int next = GetNextSeat(s);
  const std::string strain = Strain(led);
  if (NoTrumpPlay(g)) {
    Say(g, "This is no trump and though we would like to trump we must sluff. ");
    return ChooseSluff(g, s);
  }
  if (!Holds(g, s, trumps)) {
    Say(g, "We have no trump and though we would like to trump we must sluff. ");
    return ChooseSluff(g, s);
  }
  if (IsTrump(g, SuitOf(g.WinningCard))) {
    Say(g, "This trick has alredy been trumped, ");
    const int over = LowestCardAbove(g, trumps, WinRank(g));
    // The result has to be compared with the winning card, because only a higher trump wins the
    // trick. Otherwise a trump would be wasted, and the hand discards instead.
    if (over > g.WinningCard) {
      Say(g, "but we can over trump it. ");
      return over;
    }
    Say(g, "and we can not go over it, so sluff. ");
    return ChooseSluff(g, s);
  }
  Say(g, "This trick has not been trumped, ");
  const int seenTrumps = CountSeenInSuit(g, s, trumps);
  if (OnDeclaringSide(g, s)) {
    if (g.NoMoreFinesses != 0) {
      Say(g, "we are the offense and we can cross ruff this out. ");
      // The low trump is enough while the next player is not expected to overruff: fewer than 10
      // cards of the led suit have been seen, and he is out of trumps or not known to be out of
      // the suit. Failing that, the ruff is made with the cheapest trump above the highest one
      // out.
      if (CountSeenInSuit(g, s, led) < 10 && (IsShownOut(g, next, trumps) || !IsShownOut(g, next, led)))
        return BottomCard(g, trumps);
      return LowestCardAbove(g, trumps, Out(g, trumps));
    }
    if (g.CurrentPlan == 1) {
      const bool neighboursHoldTrumps =
          !IsShownOut(g, GetRelativeSeat(s, -1), trumps) && !IsShownOut(g, next, trumps);
      // Saves the hand's last trump while one trump is missing (12 seen), or two are missing (11
      // seen) and neither opponent has shown out. It applies only when this hand has the long side
      // suit, since the trump is the way back to it. At 13 seen there is nothing to wait for, and
      // the ruff goes ahead.
      if (CountSuit(g, s, trumps) == 1 && (seenTrumps > 11 || (seenTrumps > 10 && neighboursHoldTrumps)) &&
          g.SideSuitHand == s && seenTrumps < 13) {
        Say(g, "we are the offense, we are playing a long suit establishment game. ");
        Say(g, "We only have one trump left in this hand, and we want to save it until they are out. ");
        Say(g, "So lets preserve our last trump entry so we can get back in and run our long suit later. ");
        return ChooseSluff(g, s);
      }
    } else if (g.SideSuitHand != 0 && g.SideSuitHand == p) {
      // Reached only outside plan 1. With the side suit in the partner's hand, the ruff is made
      // above his best trump, so his trumps are not needed to beat it.
      return LowestCardAbove(g, trumps, TopRank(g, p, trumps));
    }
  }
  // A player who still has the led suit must follow to it and can't overruff, so the lowest trump
  // does the job.
  if (!IsShownOut(g, next, led)) {
    Say(g, CardsInTrick(g) < 3 ? "We dont think the player to our left is out of " + strain : "We are the last to play, ");
    Say(g, "so trump it low. ");
    return BottomCard(g, trumps);
  }
  Say(g, "we know the player to our left is out of " + strain);
  // With three cards on the table this seat plays last, so nobody can overruff whatever the next
  // player holds.
  if (IsShownOut(g, next, trumps) || CardsInTrick(g) == 3) {
    Say(g, "and we also know the player to our left is out of trump, ");
    Say(g, "so go low trump. ");
    return BottomCard(g, trumps);
  }
  if (next != g.Dummy) Say(g, "but we dont think he is out of trump ");
  // Dummy's cards are visible, so its best trump can be compared exactly. For a hidden hand the
  // code has only the shown-out marks.
  const int dummyTop = TopRank(g, g.Dummy, trumps);
  if (next == g.Dummy && dummyTop > TopRank(g, s, trumps)) {
    Say(g, "the player to our left is the dummy and ");
    Say(g, "his highest trump is higher than our highest trump, ");
    // With several trumps in dummy, the ruff should cost it the top one. If dummy has ranks 12 and
    // 4 and we have 11 and 2, the 11 forces the 12, while the 2 would lose to the 4. A lone higher
    // trump beats anything we play, so the lowest is given up.
    if (CountSuit(g, g.Dummy, trumps) > 1) {
      Say(g, "the dummy has muliple trump, so play our highest under his highest. ");
      return HighestCardBelow(g, trumps, dummyTop);
    }
    Say(g, "the dummy only one trump, so play our lowest. ");
    return BottomCard(g, trumps);
  }
  Say(g, "so take it high. ");
  return FollowHighOrLow(g, trumps);
}

namespace {

// True when the seat has no card below the best one out. A seat with no cards in the suit also
// passes, since both counts are zero.
bool AllWinners(const Game& g, int seat, int suit) {
  return CountAbove(g, seat, suit, Out(g, suit)) == CountSuit(g, seat, suit);
}

struct Candidates {
  std::vector<int> suits;  // the side suits the seat holds, clubs first
  // Suit numbers, 0 when no side suit is held. With just one side suit, both name it.
  int shortest = 0;
  int longest = 0;
};

// Walks the side suits once and keeps a running shortest and longest. Both choosers below use the
// result, so its tie rules affect every discard that falls back on length.
Candidates NoteCandidates(const Game& g, int s) {
  Candidates c;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit) || !Holds(g, s, suit)) continue;
    c.suits.push_back(suit);
    const int n = CountSuit(g, s, suit), seen = CountSeenInSuit(g, s, suit);
    if (c.shortest == 0) {
      c.shortest = c.longest = suit;
      continue;
    }
    const int b = c.shortest, bn = CountSuit(g, s, b), bSeen = CountSeenInSuit(g, s, b);
    if (n < bn) {
      c.shortest = suit;
    } else if (n == bn) {
      const bool cw = AllWinners(g, s, suit), bw = AllWinners(g, s, b);
      // Among equally short suits, one with a loser replaces one made up of winners. If both are
      // alike in that, the suit with fewer cards seen is preferred. For the longest suit the tie
      // goes the other way, to more cards seen.
      if (cw == bw ? seen < bSeen : bw) c.shortest = suit;
    }
    const int l = c.longest, ln = CountSuit(g, s, l);
    if (n > ln || (n == ln && seen > CountSeenInSuit(g, s, l))) c.longest = suit;
  }
  return c;
}

// The first reason the declaring side keeps a suit, or nullptr.
const char* ReasonToKeep(Game& g, int s, int suit, int longest) {
  // The tests run in order and the first match is the one reported. The suit-contract part reads
  // the loser counts, so CountLosers must have run for this position. The returned texts are
  // string literals and stay valid after the call.
  const int p = Partner(s);
  const int out = Out(g, suit), second = SecondOut(g, suit);
  const int sc = CountSuit(g, s, suit), pc = CountSuit(g, p, suit);
  const int longer = sc > pc ? s : p;
  if (NoTrumpPlay(g)) {
    // Guards winners that have no small card beside them: a lone winner, or two cards that both
    // beat everything out. A discard here would throw a trick away.
    if ((TopRank(g, s, suit) > out && sc == 1) || (SecondRank(g, s, suit) > out && sc == 2))
      return " but we are playing no trump, our card is the highest in the suit and we only have 1.";
    if (suit == longest) return " but we are playing no trump, this is our longest suit. ";
    if (TopRank(g, s, suit) >= 10 && TopRank(g, s, suit) < out)
      return " but we are playing no trump, and our highcard is a face card and it is lower than the high out. ";
    if (Rank(SecondBottomCard(g, suit)) > TopRank(g, p, suit) && TopRank(g, p, suit) > out)
      return " but we are playing no trump, and second lowest card > our partners highcard and his highest is higher "
             "than the high out. ";
    // Enough cards beat the second best one out to fill our hand, which is at least as long as the
    // partner's. Only one card stands in the way of the whole suit.
    if (SideCardsAbove(g, suit, second) >= sc && sc >= pc)
      return " but we are playing no trump, and this suit looks good or is missing one card of being good. ";
    return nullptr;
  }
  const int above = SideCardsAbove(g, suit, out);
  if (g.CurrentPlan == 1 && g.ShortHand(suit) > 0 && above > 0) return " but this is a suit we want to establish. ";
  if (g.CurrentPlan == -1) {
    // Our length is compared with about half of what the opponents have. With 5 out the limit is 5
    // / 2 + 1 = 3, so at least 4 cards are needed to keep the suit on length alone.
    if (sc > CardsOutInSuit(g, suit) / 2 + 1 || g.ShortHand(suit) > 0) return " but this is a suit we want to establish. ";
    if (above >= CountSuit(g, longer, suit)) return " but this is a suit is good. ";
    if (pc == 0 && Holds(g, p, Trumps(g))) return " but this is a suit is our partners void. ";
  }
  if (BottomRank(g, s, suit) > out) return " but we have no losers in it. ";
  // Our few cards serve as leads to the partner's winners, so they are kept while he has at least
  // as many winners as we have cards. With 2 here opposite 4 that include 1 loser, 2 <= 3 keeps
  // the suit.
  if (sc < 3 && LosersOf(g, s, suit) == 0 && sc <= pc - LosersOf(g, p, suit) &&
      (TopRank(g, p, suit) > out || SecondRank(g, s, suit) > out))
    return " but we want to keep as many entries to our partner as he has winners in this suit. ";
  // Two cards headed by the one just below the best out, such as rank 12 against 13. Throwing the
  // small one would leave the high card bare, to fall under the 13.
  if (sc == 2 && TopRank(g, s, suit) <= out && Between(g, suit, TopRank(g, s, suit), out) == 0)
    return " but we have exactly two and our high < the high out and their are no cards between our highcard and the "
           "high out.";
  if (sc == 2 && TopRank(g, s, suit) > out && SecondRank(g, s, suit) > second && TopRank(g, p, suit) > second)
    return " but we have exactly two and our high is higher than the highest  out and our partners highest and our "
           "second highest card are both above the second highest out.";
  return nullptr;
}

// Marks the suits worth keeping, then tries ever weaker grounds for a discard: counted losers,
// suits released from the keep list, length, and at last anything held. The first rule that finds
// a card returns, so moving a rule changes which suits the later ones can see.
int DeclarerSluff(Game& g, int s, const Candidates& c) {
  const int p = Partner(s);
  const int trumps = Trumps(g);
  CountLosers(g);
  bool kept[5] = {false, false, false, false, false};
  for (int suit : c.suits) {
    Say(g, "We have some " + Strain(suit));
    if (const char* reason = ReasonToKeep(g, s, suit, c.longest)) {
      Say(g, reason);
      kept[suit] = true;
    } else {
      Say(g, "and we have no reason to keep any.");
    }
  }
  // Captures kept by reference, so it follows any suit released further down.
  auto candidate = [&](int suit) {
    return IsSideSuit(g, suit) && Holds(g, s, suit) && !kept[suit];
  };
  auto sc = [&](int suit) { return CountSuit(g, s, suit); };
  auto pc = [&](int suit) { return CountSuit(g, p, suit); };
  auto loserIn = [&](const char* text, int suit) {
    Say(g, std::string(text) + Strain(suit) + "that we can sluff. ");
    return BottomCard(g, suit);
  };
  // Each loser search scans the suits from 1 upward and takes the first match, from the narrowest
  // condition to the widest. Losers opposite a longer holding come first, then singletons, then
  // the rest.
  for (int suit = 1; suit <= 4; ++suit)
    if (candidate(suit) && LosersOf(g, s, suit) > 0 && sc(suit) < pc(suit) && Holds(g, p, trumps))
      return loserIn("Found a short side loser in ", suit);
  for (int suit = 1; suit <= 4; ++suit)
    if (candidate(suit) && LosersOf(g, s, suit) > 0 && sc(suit) == 1) return loserIn("Found a singleton loser in ", suit);
  for (int suit = 1; suit <= 4; ++suit)
    if (candidate(suit) && LosersOf(g, s, suit) > 0) return loserIn("Found a loser in ", suit);
  // No candidate has a counted loser in this hand by now. Where the partner has one and we are
  // exactly one card longer, the discard evens out the two lengths.
  for (int suit = 1; suit <= 4; ++suit)
    if (candidate(suit) && LosersOf(g, p, suit) > 0 && sc(suit) == pc(suit) + 1)
      return loserIn("Found a loser in ", suit);
  // These winner flags are filled by EndGameCountWinners, and SeeToTheEnd is set by PlayEndGame
  // once the count reaches the contract. A suit in neither winner list is then free to go.
  if (NoTrumpPlay(g) && g.SeeToTheEnd != 0) {
    for (int suit = 1; suit <= 4; ++suit)
      if (candidate(suit) && !g.LeaderWinnerSuit(suit) && !g.PartnerWinnerSuit(suit)) return BottomCard(g, suit);
  }
  // In no trump the longest suit is normally on the keep list, so this rule doesn't consult kept.
  // It gives that suit up only when each other suit consists of winners.
  if (NoTrumpPlay(g) && c.longest != 0) {
    bool goodElsewhere = true;
    for (int suit : c.suits)
      if (suit != c.longest && !AllWinners(g, s, suit)) goodElsewhere = false;
    if (goodElsewhere) {
      Say(g, Strain(c.longest) + "is good to sluff, because it is our longest suit and we are good everywhere else. ");
      return BottomCard(g, c.longest);
    }
  }
  auto countCandidates = [&] {
    int n = 0;
    for (int suit : c.suits) n += kept[suit] ? 0 : 1;
    return n;
  };
  // Everything was kept, so some suits are released again. In a suit contract these are suits
  // where the partner has the winner and we have at least two cards, which leaves one to reach him
  // after the discard.
  if (countCandidates() == 0) {
    if (SuitPlay(g)) {
      for (int suit : c.suits) {
        const int out = Out(g, suit);
        if (TopRank(g, p, suit) > out && TopRank(g, p, suit) > TopRank(g, s, suit) && sc(suit) > 1 &&
            TopRank(g, s, suit) <= out) {
          kept[suit] = false;
          Say(g, "Well we ran out of suits, so " + Strain(suit) + "has winners for our partners. ");
          Say(g, "We will still have an entry if we sluff this, so go ahead. ");
        }
      }
      if (countCandidates() == 1) {
        for (int suit : c.suits)
          if (!kept[suit] && Rank(SecondBottomCard(g, suit)) < Out(g, suit)) return SecondBottomCard(g, suit);
      }
    } else {
      for (int suit : c.suits) {
        // Several suits can be released here, because the loop runs on. The reasons are written
        // only for the first, when the count is exactly 1, and with two or more the
        // single-candidate rule below does not apply.
        if (TopRank(g, p, suit) > Out(g, suit) && suit != c.longest && BottomRank(g, g.TrickLeader, suit) < Out(g, suit)) {
          kept[suit] = false;
          if (countCandidates() == 1) {
            Say(g, "We ran out of suits, so " + Strain(suit) + "our partners highest ");
            Say(g, "is higher than the highout and this is not our longest suit, ");
            Say(g, "and trump = nt, then this suit is the one. ");
          }
        }
      }
    }
  }
  if (countCandidates() == 1) {
    for (int suit : c.suits)
      if (!kept[suit]) return DuckCard(g, suit);
  }
  // From here the keep marks are ignored: with no single candidate left, a counted loser goes even
  // from a suit that had a reason to stay.
  for (int suit = 1; suit <= 4; ++suit)
    if (IsSideSuit(g, suit) && Holds(g, s, suit) && LosersOf(g, s, suit) > 0) return loserIn("Found a loser in ", suit);
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit) || !Holds(g, s, suit)) continue;
    const int above = SideCardsAbove(g, suit, Out(g, suit));
    // Finds losers by length: both hands have more cards than the side has winners, as with 1
    // winner in 3 opposite 2. In no trump the suit must also last for at least as many rounds as
    // we have cards.
    if (above < sc(suit) && above < pc(suit) && (SuitPlay(g) || RoundsToDrawSuit(g, suit) >= sc(suit)))
      return loserIn("Found a loser in ", suit);
  }
  // Shortening the shortest suit brings a ruff closer, hence the demand for more than one trump.
  // It is skipped when the opponents have no trumps and the suit is headed by a winner.
  if (CountSuit(g, s, trumps) > 1 && c.shortest != 0 && !kept[c.shortest] &&
      !(CardsOutInSuit(g, trumps) == 0 && TopRank(g, s, c.shortest) > Out(g, c.shortest))) {
    Say(g, "We have trump and this is our shortest suit, we have not decided. ");
    return DuckCard(g, c.shortest);
  }
  for (int suit : c.suits) {
    if (kept[suit] || sc(suit) <= 1 || pc(suit) <= 1) continue;
    if (SuitPlay(g)) {
      Say(g, "We have more than 1 " + Strain(suit) + "and the trump is not no trump. ");
      return DuckCard(g, suit);
    }
    // The partner's winner beats our lowest card, so that card stays as the lead to him and the
    // second lowest is thrown.
    if (pc(suit) >= sc(suit) && TopRank(g, p, suit) > Out(g, suit) && TopRank(g, p, suit) > BottomRank(g, s, suit)) {
      Say(g, "We have more than 1 " + Strain(suit) + "and the trump is no trump. ");
      Say(g, "Our partner has as many as we do, our partners highest is > the high out and our lowest, play our second "
             "lowest. ");
      return SecondBottomCard(g, suit);
    }
  }
  // The partner's card can't be beaten in the led suit, so the trick is ours and a kept suit can
  // be opened up. Suits he doesn't hold go first, then suits the opponents are out of, then suits
  // where he has the winner.
  if (NoTrumpPlay(g) && PartnerWinning(g) && WinRank(g) > Out(g, g.LedSuit)) {
    for (int suit : c.suits) {
      if (kept[suit] && !Holds(g, p, suit)) {
        Say(g, "In " + Strain(suit) + "Our partner has the lead and none of these. ");
        return DuckCard(g, suit);
      }
    }
    for (int suit : c.suits) {
      if (kept[suit] && CardsOutInSuit(g, suit) == 0) {
        Say(g, "In " + Strain(suit) + "we have more than 1. ");
        return DuckCard(g, suit);
      }
    }
    for (int suit : c.suits) {
      if (kept[suit] && TopRank(g, p, suit) > Out(g, suit)) {
        Say(g, "In " + Strain(suit) + "we have more than 1. ");
        return DuckCard(g, suit);
      }
    }
  }
  for (int suit : c.suits) {
    if (!kept[suit] && sc(suit) > 1) {
      Say(g, "In " + Strain(suit) + "we have more than 1. ");
      return DuckCard(g, suit);
    }
  }
  for (int suit : c.suits) {
    // Spares two cards headed by a winner opposite another winner. The loop after this one drops
    // even that exception.
    if (sc(suit) > 1 && !(sc(suit) == 2 && TopRank(g, s, suit) > Out(g, suit) && TopRank(g, p, suit) > Out(g, suit))) {
      Say(g, "We have more than 1 " + Strain(suit) + "but are out of options. ");
      return DuckCard(g, suit);
    }
  }
  for (int suit : c.suits) {
    if (sc(suit) > 1) {
      Say(g, "We have more than 1 " + Strain(suit) + "but are out of options. ");
      return DuckCard(g, suit);
    }
  }
  // Each suit is down to one card here, and the body returns on its first pass, so this gives the
  // lowest-numbered suit. The final return is reached only when no side suit was noted.
  for (int suit : c.suits) {
    Say(g, "We have a " + Strain(suit) + "but are out of options. ");
    return DuckCard(g, suit);
  }
  // Every candidate kept: the longest suit noted.
  return DuckCard(g, c.longest);
}

// Compares suits by their top card instead of by counted losers, and leaves suits the partner has
// bid out of that comparison. The noted shortest and longest suits still cover all side suits, so
// the fallbacks can pick one he bid.
int DefenderSluff(Game& g, int s, const Candidates& c) {
  const int p = Partner(s);
  EvaluateSeatHand(g, s);
  // The suits with the highest and the lowest top card among those the partner did not bid, 0
  // until one is found.
  int high = 0, low = 0;
  auto better = [&](int a, int b) {  // the tie rule: the longer suit after showing out of trumps, else the shorter
    const bool longer = SuitPlay(g) && IsShownOut(g, s, Trumps(g));
    return longer ? CountSuit(g, s, a) > CountSuit(g, s, b) : CountSuit(g, s, a) < CountSuit(g, s, b);
  };
  int left = 0;
  for (int suit : c.suits) {
    if (g.SuitInfo(p, suit).TimesBid > 0) continue;
    ++left;
    const int top = TopRank(g, s, suit);
    if (high == 0 || top > TopRank(g, s, high) || (top == TopRank(g, s, high) && better(suit, high))) high = suit;
    if (low == 0 || top < TopRank(g, s, low) || (top == TopRank(g, s, low) && better(suit, low))) low = suit;
  }
  if (left == 0) return DuckCard(g, c.longest);
  if (left == 1) return DuckCard(g, high);
  const bool firstDiscard = g.HandInfo(s).FirstDiscardSuit == 0;
  const bool singletonWithTrumps =
      SuitPlay(g) && Holds(g, s, Trumps(g)) && c.shortest != 0 && CountSuit(g, s, c.shortest) == 1;
  // The first discard comes from the suit with the best top card, unless that is the suit the
  // defense led. A singleton beside trumps also blocks it, and the choice then passes to the weak
  // suit.
  if (firstDiscard && high != g.DefenseLedSuit && !singletonWithTrumps) return DuckCard(g, high);
  // The weak suit is used only if its lowest card is beaten by something still out. Otherwise that
  // card is a winner and the longest suit pays.
  if (BottomRank(g, s, low) < Out(g, low)) return DuckCard(g, low);
  return DuckCard(g, c.longest);
}

}  // namespace

// Sorts out the hands with no real choice, then hands over to the rules of the side the seat
// belongs to. The shown-out mark is set before any return, so each discard on another seat's lead
// records it.
int ChooseSluff(Game& g, int seat) {
  const int s = seat;
  const int led = g.LedSuit;
  // Only a seat that follows has shown out of the led suit.
  if (s != g.TrickLeader && CardsInTrick(g) > 0 && led >= 1 && led <= 4) g.SuitInfo(s, led).ShownOut = -1;
  const Candidates c = NoteCandidates(g, s);
  if (SuitPlay(g) && c.suits.empty()) {
    Say(g, "All we have is trump, so go low. ");
    return DuckCard(g, Trumps(g));
  }
  if (c.suits.size() == 1) {
    Say(g, "We only have one non trump suit, play it low. ");
    return DuckCard(g, c.suits.front());
  }
  if (OnDeclaringSide(g, s)) return DeclarerSluff(g, s, c);
  return DefenderSluff(g, s, c);
}

}  // namespace bridge
