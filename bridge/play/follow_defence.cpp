// The defenders' card when they follow, in second, third and fourth position, with the second
// thoughts that end every position. For a defender "the other hand" of the finders is the dummy.
#include <algorithm>

#include "bridge/play/card_play.h"
#include "bridge/play/follow_rules.h"
#include "bridge/play/play_words.h"

namespace bridge {

using namespace words;

namespace {

// Splits first on whether this seat can follow, then on whether the dummy led or plays next. The
// dummy's visible cards decide how high to go in either case.
int SecondPosition(Game& g) {
  const int s = g.SeatToAct, p = Partner(s);
  const int led = g.LedSuit, trumps = Trumps(g);
  const int win = WinRank(g), out = Out(g, led);
  const int dummy = g.Dummy;
  const std::string strain = Strain(led);
  Say(g, "in position 2. ");
  if (IsTrump(g, led) && HoldsRank(g, s, trumps, 13)) {
    Say(g, "The suit lead is trump, our ace will always be good, so go low maybe our partner has a high one. ");
    return DuckCard(g, led);
  }
  // A rank of 10 or more counts as an honour. Comparing the found card with WinningCard confirms
  // that it really wins before it is played as a cover.
  if (win >= 10 && Holds(g, s, led) && LowestCardAbove(g, led, win) > g.WinningCard) {
    Say(g, "Cover an honor with an honor. ");
    return LowestCardAbove(g, led, win);
  }
  if (Holds(g, s, led)) {
    if (win >= 10) Say(g, "We had no honor to cover that honor. ");
    if (GetRelativeSeat(s, -1) == dummy) {
      Say(g, "the dummy has already played ");
      // With more than eight cards of the suit seen, few are left to guess about, so a sure winner
      // may be used here instead of the usual low card.
      if (CountSeenInSuit(g, s, led) > 8) {
        Say(g, "we have seen more than 8 of these ");
        if (TopRank(g, s, led) > out) {
          Say(g, "we have the highest ");
          // For a defender the cards still out include the dummy's, so out may be a card lying
          // face up on the table.
          if (HoldsRank(g, dummy, led, out)) {
            Say(g, "the dummy has the highest out ");
            const int below = HighestCardBelow(g, led, out);
            // Holding 13 and 11 against the dummy's 12, no card out lies between 11 and 12. The 11
            // is therefore played, and the 13 stays in hand to beat the 12 later.
            if (Between(g, led, out, Rank(below)) == 0) {
              Say(g, "we have the highest card under the dummys highest, play it ");
              return below;
            }
            Say(g, "we dont have the highest card under the dummys highest, go high ");
            return FollowHighOrLow(g, led);
          }
          Say(g, "the dummy does not have the highest out ");
          return FollowHighOrLow(g, led);
        }
        Say(g, "we dont know where the highest out is but we dont have it, second hand low ");
        return DuckCard(g, led);
      }
      // The test for out > 0 prevents a match of 0 with 0 when the dummy is void and no card of
      // the suit is out.
      if (TopRank(g, dummy, led) == out && out > 0) {
        Say(g, "the dummy has the highest card in " + strain);
        // Against the dummy's 12 this asks for our 11. From three or more cards the seat ducks
        // instead, since it can afford to wait.
        if (HoldsRank(g, s, led, out - 1) && CountSuit(g, s, led) < 3) {
          Say(g, "we have less than 3 of these and we have the card under the dummys highest, so lets force the dummy to "
                 "go high ");
          return FollowHighOrLow(g, led);
        }
        Say(g, "we have more than 2 of these or we do not have the card under the dummys highest, so lets force the "
               "dummy to go high ");
        return DuckCard(g, led);
      }
      Say(g, "we dont know where the highest in " + strain + "is so second hand low ");
      return DuckCard(g, led);
    }
    Say(g, "The dummy is yet to play and ");
    if (HoldsRank(g, s, led, out - 1)) {
      Say(g, "my hand has the card 1 point below the highest card out ");
      const int dummyTop = TopRank(g, dummy, led);
      // Two thresholds matter: the dummy's best card, still to come, and the card now winning. The
      // lowest card over each is found separately, and the tests below pick the one that covers
      // both.
      const int c = LowestCardAbove(g, led, dummyTop);
      const int overWinner = LowestCardAbove(g, led, win);
      // With 9 and 6 in hand, a dummy top of 5, a winner of 8 and 10 the highest out, c is the 6
      // and overWinner the 9. The 6 would beat only the dummy, so the 9 is played.
      if (Rank(c) < win && overWinner > c) {
        Say(g, "the lowest over the dummys highest card is less than ");
        Say(g, "the highcard rank but we can beat the highcard so do it ");
        return overWinner;
      }
      if (Rank(c) > win) {
        Say(g, "we can beat the highcard and the dummy ");
        return c;
      }
      // Beating the dummy is useless when the same card loses to the one already on the table, so
      // the low card goes instead.
      if (Rank(c) > dummyTop) {
        Say(g, "or we can beat the dummy highcard but not the highcard ");
        return DuckCard(g, led);
      }
      Say(g, "or we can not beat the dummys highcard ");
      return DuckCard(g, led);
    }
    Say(g, "my hand does not have the card 1 point below the highest card out in " + strain +
               "so we want to play the lowest card we have over the high card played on this trick. ");
    return LowestCardAbove(g, led, win);
  }
  Say(g, "We are out of the suit that was lead. ");
  if (NoTrumpPlay(g)) {
    Say(g, "The trump is no trump. ");
    return ChooseSluff(g, s);
  }
  Say(g, "The trump is not no trump. ");
  const int next = GetNextSeat(s);
  // The dummy plays next and could ruff over us, so a trump here might be spent for nothing.
  if (IsShownOut(g, next, led) && !IsShownOut(g, next, trumps)) {
    Say(g, "The dummy is out of this suit, but is not out of trump. ");
    return ChooseSluff(g, s);
  }
  // The partner plays last and may ruff with full knowledge of the trick, so our own trump is
  // saved.
  if (IsShownOut(g, p, led) && !IsShownOut(g, p, trumps)) {
    Say(g, "We think know our partner is out of the suit that was lead but not out of trump. ");
    return ChooseSluff(g, s);
  }
  // A higher card of the suit is out and the partner may have it, so he gets the chance to win
  // without a ruff. The suit test matters because out and win can be compared only within one
  // suit.
  if (!IsShownOut(g, p, led) && out > win && SuitOf(g.WinningCard) == led) {
    Say(g, "We think our partner still has some of the suit that was lead, and the highest out ");
    Say(g, "is higher than the highcard rank, and this trick has not ");
    Say(g, "been trumped, so lets see if our partner has the high card. ");
    return ChooseSluff(g, s);
  }
  Say(g, "We dont think our partner is out of the suit that was lead and that he has trump, ");
  Say(g, "we know the same about the dummy, the highcard is greater than ");
  Say(g, "the highest out in this suit, so lets trump this puppy. ");
  return ChooseRuffOrSluff(g, s);
}

// The partner led to this trick, so his card is known. The rules ask whether it will hold against
// the last player, and only then what it costs us to improve on it.
int ThirdPosition(Game& g) {
  const int s = g.SeatToAct;
  const int led = g.LedSuit, trumps = Trumps(g);
  const int win = WinRank(g), out = Out(g, led);
  const int dummy = g.Dummy, declarer = g.Declarer;
  const int next = GetNextSeat(s), previous = GetRelativeSeat(s, -1);
  const bool partnerWinning = PartnerWinning(g);
  const std::string strain = Strain(led);
  Say(g, "in position 3. ");
  if (!Holds(g, s, led)) {
    Say(g, "We are out and ");
    // The partner's card is safe from the dummy in two cases: the dummy plays next and must follow
    // suit, or it has neither a trump nor a card of the suit that beats the winner. Either way a
    // ruff would waste a trump.
    if (partnerWinning && out < win && CountSeenInSuit(g, s, led) < 13 &&
        ((next == dummy && Holds(g, dummy, led)) || (!Holds(g, dummy, trumps) && TopRank(g, dummy, led) < win))) {
      Say(g, "our partner is taking this trick, the dummy still has to play and he can not take it. ");
      return ChooseSluff(g, s);
    }
    // The partner is ahead, but a higher card is still out, so his lead may not last. In suit play
    // a ruff is therefore considered even over his card.
    if (partnerWinning && out > win) {
      Say(g, "our partner is taking this trick, but will probably lose it, ");
      if (NoTrumpPlay(g)) {
        Say(g, "the trump is no trump, oh well. ");
        return ChooseSluff(g, s);
      }
      Say(g, "the trump is not no trump we better take it with trump if we can. ");
      return ChooseRuffOrSluff(g, s);
    }
    if (partnerWinning && !IsShownOut(g, next, led)) {
      Say(g, "our partner is taking this trick and we think the last player still has some " + strain);
      // The dummy is void and may ruff, so our trump must beat its highest one. More than one
      // trump is required, so that the last one is not used up this way.
      if (next == dummy && !Holds(g, dummy, led) && CountSuit(g, s, trumps) > 1 && SuitPlay(g)) {
        Say(g, "the dummy is yet to play and he is out and he has trump ");
        const int dummyTop = TopRank(g, dummy, trumps);
        const int over = LowestCardAbove(g, trumps, dummyTop);
        // Checks that the card found really tops the dummy's trumps. If it does not, the dummy
        // could ruff higher and the trump is kept.
        if (Rank(over) > dummyTop) {
          Say(g, "but we can go over his highest trump. ");
          return over;
        }
        Say(g, "and we can not go over his highest trump. ");
        return ChooseSluff(g, s);
      }
      Say(g, "the declarer is yet to play, or the dummy is not out or the dummy has no trump ");
      return ChooseSluff(g, s);
    }
    if (NoTrumpPlay(g)) {
      Say(g, "the trump is no trump. ");
      return ChooseSluff(g, s);
    }
    Say(g, "we are losing unless we trump this trick. ");
    return ChooseRuffOrSluff(g, s);
  }
  Say(g, "We have to follow suit and ");
  const int top = TopRank(g, s, led);
  if (win > top) {
    Say(g, "we can not beat the highcard go low. ");
    return DuckCard(g, led);
  }
  if (partnerWinning) {
    Say(g, "our partner is taking this trick so far. ");
    // Either no card out beats the partner's, or he already has an honour on the trick, so ours is
    // kept.
    if (win > out || win >= 10) {
      Say(g, "With ethier the highest card in this suit or a face card. ");
      return DuckCard(g, led);
    }
    if (top > out) {
      Say(g, "But not with ethier the highest card in this suit or a face card ");
      Say(g, "our highest is higher than the highest out though. ");
      if (previous == dummy) {
        Say(g, "The dummy has already played and ");
        if (IsShownOut(g, declarer, led)) {
          Say(g, "the declarer is out of this suit. ");
          return DuckCard(g, led);
        }
        const int below = HighestCardBelow(g, led, out);
        // Holding 13 and 10 with 11 the highest out and the partner winning with a 6, the 10
        // touches the 11 and beats the 6. If a card between 6 and 10 is still out, the 10 is a
        // real improvement, so it is played and the 13 kept. Otherwise we duck.
        if (below > g.WinningCard && CountSeenInSuit(g, s, led) < 12 && Between(g, led, Rank(below), out) == 0) {
          Say(g, "our second highest is greater than the high card and it is just under the highest out. We have seen "
                 "less than 12 of these and we think the declarer has some. ");
          if (Between(g, led, Rank(below), win) > 0) {
            Say(g, "Our second highest card is better than his winner. ");
            return below;
          }
          Say(g, "Our second highest card is really no better than his winner. ");
          return DuckCard(g, led);
        }
        Say(g, "our highest card under the highest out is not high enough to try to take this trick and we think the "
               "declarer still has some. ");
        return FollowHighOrLow(g, led);
      }
      // The dummy has yet to play, so the card need only pass its best one. If that card also
      // beats the partner's, our top can wait.
      const int overDummy = LowestCardAbove(g, SuitOf(g.WinningCard), TopRank(g, dummy, led));
      if (Rank(overDummy) > win) {
        Say(g, "we dont need to use our highest card ");
        return overDummy;
      }
      Say(g, "we need to use our highest card ");
      return FollowHighOrLow(g, led);
    }
    Say(g, "but not with ethier the highest card in this suit or a face card ");
    Say(g, "our highest is not higher than the highest out ethier ");
    // Touching tops are equal in value, so the higher costs nothing extra. With a gap between them
    // the second highest is played and the top held back.
    if (Between(g, led, top, SecondRank(g, s, led)) == 0) {
      Say(g, "our highest and second highest are adjacent ");
      return TopCard(g, led);
    }
    Say(g, "our highest and second highest are not adjacent play our second highest ");
    return HighestCardBelow(g, led, top);
  }
  Say(g, "this one belongs to them so far. ");
  // From here the opponents are winning. An honour is covered as cheaply as possible, before the
  // dummy's or declarer's remaining cards are considered.
  if (win >= 10 && top > win) {
    Say(g, "Cover an honor with an honor. ");
    return LowestCardAbove(g, led, win);
  }
  if (SuitOf(g.WinningCard) != led) {
    Say(g, "This trick has been trumped, it is theirs. ");
    return DuckCard(g, led);
  }
  int card = 0;
  // From here card stays 0 until a reason for a particular card turns up, and a 0 at the end falls
  // through to third hand high.
  if (next == dummy) {
    Say(g, "The dummy still has to play ");
    const int dummyTop = TopRank(g, dummy, led);
    if (dummyTop > win) {
      Say(g, "and he can go higher then the high card on this trick ");
      if (top > dummyTop) {
        Say(g, "but we can go higher then he can. ");
        card = FollowHighOrLow(g, led);
      } else if (LowestCardAbove(g, led, win) > g.WinningCard) {
        Say(g, "and we can not go over him, so force him up with our lowest card over the card taking this trick. ");
        card = LowestCardAbove(g, led, win);
      }
    } else {
      Say(g, "but he can not go higher, then the highest card played so far. ");
      card = FollowHighOrLow(g, led);
    }
  } else {
    Say(g, "declarer to play ");
    const int high = FollowHighOrLow(g, led), cheap = LowestCardBeatingWinner(g, led);
    if (high != cheap) {
      Say(g, "we can take this with more than one card ");
      bool allSeen = true;
      // With candidates 11 and 9, ranks 9, 10 and 11 must all have been seen by this seat. Then no
      // hidden card separates them and the 9 does the same work as the 11. Taking the minimum and
      // maximum keeps the loop right whichever of the two is higher.
      for (int r = std::min(Rank(high), Rank(cheap)); r <= std::max(Rank(high), Rank(cheap)); ++r)
        allSeen = allSeen && g.Seen(s, led, r);
      if (allSeen) {
        Say(g, "the dummy has any cards between our lowest card and ");
        Say(g, "our highest card we could take this trick with that have ");
        Say(g, "not been played so take it low ");
        card = cheap;
      }
    }
  }
  if (card == 0) {
    Say(g, "third hand high ");
    card = FollowHighOrLow(g, led);
  }
  return card;
}

// Nobody plays after this seat, so the cheapest card that wins is enough and a losing high card is
// never worth playing.
int FourthPosition(Game& g) {
  const int s = g.SeatToAct;
  const int led = g.LedSuit;
  const int win = WinRank(g);
  Say(g, "in position 4 and ");
  if (PartnerWinning(g)) {
    Say(g, "our partners is taking this trick. ");
    if (Holds(g, s, led)) return DuckCard(g, led);
    Say(g, "we are out ");
    return ChooseSluff(g, s);
  }
  Say(g, "our partners is not taking this trick. ");
  if (!Holds(g, s, led)) {
    Say(g, "We are out of the suit lead. ");
    return SuitPlay(g) ? ChooseRuffOrSluff(g, s) : ChooseSluff(g, s);
  }
  const int top = TopRank(g, s, led);
  // A higher rank wins only within the same suit. A trump on the trick cannot be beaten by
  // following in another suit, so this test excludes trump winners and the next one allows them
  // when trumps were led.
  if (top > win && !IsTrump(g, SuitOf(g.WinningCard))) {
    Say(g, "We are not out and we can take this trick.");
    return LowestCardBeatingWinner(g, led);
  }
  if (top > win && IsTrump(g, led)) {
    Say(g, "We are not out and we can take this and this suit is trump. ");
    return LowestCardBeatingWinner(g, led);
  }
  Say(g, "We can not take this trick, so go low. ");
  return DuckCard(g, led);
}

}  // namespace

// Restarts WhyText, lets one position rule choose, then checks that choice once more. Anything
// that is not second or third position is treated as fourth.
int DefenderFollow(Game& g) {
  const int s = g.SeatToAct;
  const int led = g.LedSuit;
  g.WhyText = "We are on the defense, ";
  const int position = CardsInTrick(g) + 1;
  int card = position == 2 ? SecondPosition(g) : position == 3 ? ThirdPosition(g) : FourthPosition(g);
  // Second thoughts.
  const int win = WinRank(g);
  const int high = FollowHighOrLow(g, led);
  // Overrules a losing card when the second highest also beats the winner. With 11, 9 and 3
  // against a 7, a chosen 3 is replaced, since the 9 would remain as another high card. Discards
  // and ruffs are left alone, because a void gives a second rank of 0, which cannot exceed win.
  if (!PartnerWinning(g) && Rank(card) < win && SecondRank(g, s, led) > win && !IsTrump(g, led) && !g.TrickTrumped &&
      card != high) {
    Say(g, "all that and now we change our mind, ");
    Say(g, "because our partner is not taking this, and we were not either ");
    Say(g, "and our second highest is higher than the highest card played and this trick has not been trumped ");
    card = high;
  }
  return card;
}

}  // namespace bridge
