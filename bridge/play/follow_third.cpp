// The declaring side's card in third position: after its partner led and an opponent followed.
#include "bridge/play/card_play.h"
#include "bridge/play/follow_rules.h"
#include "bridge/play/play_words.h"
#include "platform/runtime/conventions.h"

namespace bridge {

using namespace words;

namespace {

// Picks the declaring side's card when its partner has led and one opponent has played, so a
// single opponent is still to act. DeclarerThirdPosition splits on the cards held in the led suit:
// none goes to ThirdVoid, one is forced, and more go to ThirdWithChoice, which passes ace-queen
// kinds of holding on to FinessePosition. The tests run in order and the first that fits returns,
// so moving one changes the card played. f.takeTrick and g.SeeToTheEnd carry early findings down
// to later tests.
int SumLosers(const Game& g, int seat) {
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit) n += g.SuitInfo(seat, suit).Losers;
  return n;
}

// The finesse position: the top card beats out with exactly one card out below it.
int FinessePosition(Game& g, FollowFlags& f) {
  // Relies on the test in ThirdWithChoice: top is above out, the gap down to our second card is
  // exactly 1, fewer than 12 cards are seen, and SeeToTheEnd is 0.
  const int s = g.SeatToAct, p = Partner(s);
  const int led = g.LedSuit, trumps = Trumps(g);
  const int win = WinRank(g), out = Out(g, led);
  const int top = TopRank(g, s, led);
  const int played = g.CurrentTrickCards(p);
  const bool partnerWinning = PartnerWinning(g);
  const std::string strain = Strain(led);
  Say(g, "We want to look to see if we can finesse because we have only one card higher than the highest out, and we "
         "have not seen all of this suit. ");
  const int h = Rank(FollowHighOrLow(g, led));
  const int k = Rank(HighestCardBelow(g, led, h));
  // Both conditions are needed: with no loser to spare the second half decides, even when k would
  // beat win, because a finesse that fails gives up a trick.
  if (k > win && LosersToSpare(g) >= 1) {
    Say(g, "We have at least 2 cards that can take this trick right now ");
    if (Between(g, led, h, k) > 0) {
      Say(g, "and they are not adjacent. ");
      if (top <= win) {
        Say(g, "cant be here ");
        return DuckCard(g, led);
      }
      const int belowOut = Rank(HighestCardBelow(g, led, out));
      // win + 1 is the cheapest rank that beats win: against rank 8 a held rank 9 does it. The
      // suit test matters because a ruffed trick can't be covered by rank in the led suit.
      if (SuitOf(g.WinningCard) == led && HoldsRank(g, s, led, win + 1) && !f.takeTrick) {
        Say(g, "We can cover the card that is taking the trick. ");
        return CardOf(led, win + 1);
      }
      // No gap means our next card sits right under the highest one out: with the king (12) out
      // and ace (13) and queen (11) held, belowOut is 11.
      if (Between(g, led, out, belowOut) == 0) {
        const int seenTrumps = CountSeenInSuit(g, s, trumps);
        // Seeing 11 or 12 trumps leaves two or one unseen, few enough for the top card to bring
        // down the one that would beat partner's.
        if (partnerWinning && IsTrump(g, led) && (seenTrumps == 11 || seenTrumps == 12) &&
            !IsShownOut(g, GetNextSeat(s), trumps) && out > Rank(played)) {
          Say(g, "Play for the drop. ");
          return FollowHighOrLow(g, led);
        }
        if (partnerWinning && Between(g, led, win, k) == 0) {
          Say(g, "We wanted to finesse but our partner beat us to it. ");
          return DuckCard(g, led);
        }
        Say(g, "We have a finesse, take it. ");
        // This is k again, found by the same call. It beats win, and loses only if the last player
        // can go over it.
        return HighestCardBelow(g, led, h);
      }
      if (Between(g, led, out, belowOut) == 1 && IsTrump(g, led) && g.TrumpWorry) {
        Say(g, "Take double finesse, because we are worried about the trump situation. ");
        return HighestCardBelow(g, led, out);
      }
      if (f.takeTrick) {
        Say(g, "Third hand high. ");
        return FollowHighOrLow(g, led);
      }
      Say(g, "Play our third highest, if we have that many. ");
      return HighestCardBelow(g, led, k);
    }
    if (Between(g, led, k, win) == 0 && partnerWinning) {
      Say(g, "and they are adjacent. and adjacent to the high card which is our partners, so duck it ");
      return DuckCard(g, led);
    }
    Say(g, "and they are adjacent, and not adjacent to the high card or the high card is not our partners ");
    return HighestCardBelow(g, led, h);
  }
  Say(g, "we only have one card above the high card, ");
  if (partnerWinning && CountSeenInSuit(g, s, led) < 12) {
    Say(g, "our partner is taking this trick and there are still some out ");
    const int gap = Between(g, led, top, win);
    // Partner can't lead the suit again once out of it, so a finesse could not be repeated.
    if (!Holds(g, p, led) && LosersToSpare(g) < 2) {
      Say(g, "since we can only lose one trick or less, and our partner is now out, we can not finesse this. ");
      return FollowHighOrLow(g, led);
    }
    // Partner's queen (11) is winning, we hold the ace (13) and only the king (12) lies between:
    // ducking lets the queen run.
    if (gap == 1) {
      Say(g, "and we have the second card over the high card, we will duck it ");
      return DuckCard(g, led);
    }
    if (gap > 2 && Rank(played) > TopRank(g, p, led) && IsTrump(g, led)) {
      Say(g, "our high card is at least 3 pts higher than the highcard and our partner played his highest card and the "
             "suit is trump, so duck it ");
      return DuckCard(g, led);
    }
    if (top < win && gap == 0) {
      Say(g, "our highest cant take this trick, and we have the card adjacent below the high card, so duck it ");
      return DuckCard(g, led);
    }
    if (top > win && gap == 0) {
      Say(g, "we have the card adjacent above the high card as our highest card, so duck it ");
      return DuckCard(g, led);
    }
    Say(g, "and we dont have the second card over the high card, or ");
    Say(g, "our high card is not more than 2 pts higher than the highcard or our partner did not play his highest card "
           "and the suit is not trump, ");
    Say(g, "our highest can take this trick or we dont have the card adjacent below the high card, ");
    Say(g, "we dont have the card adjacent above the high card as our highest card, so take it high ");
    return FollowHighOrLow(g, led);
  }
  Say(g, "ethier our partner is not taking this or we have seen at least 11 " + strain);
  if (top > win) {
    Say(g, "our highest is higher than the highcard rank, take it high ");
    return FollowHighOrLow(g, led);
  }
  Say(g, "our highest is not higher than the highcard rank, duck it ");
  return DuckCard(g, led);
}

// Settles takeTrick and a provisional card first. What follows is an ordered list of exceptions to
// the closing rule, third hand high.
int ThirdWithChoice(Game& g, FollowFlags& f) {
  const int s = g.SeatToAct, p = Partner(s);
  const int led = g.LedSuit, trumps = Trumps(g);
  const int win = WinRank(g), out = Out(g, led);
  const int top = TopRank(g, s, led);
  const int played = g.CurrentTrickCards(p);
  const int next = GetNextSeat(s), previous = GetRelativeSeat(s, -1);
  const bool partnerWinning = PartnerWinning(g);
  const std::string strain = Strain(led);
  Say(g, "and we have a choice. ");
  f.takeTrick = false;
  int card = 0;
  // A last player out of both suits can neither follow nor ruff, so whatever is winning after our
  // card takes the trick.
  if (SuitPlay(g) && IsShownOut(g, next, trumps) && IsShownOut(g, next, led) &&
      SideQuickTricks(g, s, -1) > SideQuickTricks(g, p, -1)) {
    f.takeTrick = true;
    Say(g, "trump is not no trump, the last player is out of both this suit and trump, ");
    Say(g, "and our partner has more entries than we do, so take trick is true ");
  }
  // Applies from trick 8 on. CountLosers comes before the comparison because SumLosers only adds
  // up the stored Losers fields. The card found is returned only after the takeTrick tests below
  // have run.
  if (NoTrumpPlay(g) && g.TrickNumber > 7) {
    CountLosers(g);
    if (SumLosers(g, p) <= SumLosers(g, s) && SideQuickTricks(g, p, -1) == 0) card = FollowHighOrLow(g, led);
  }
  // top must beat everything out, with no trump left to ruff it. EndGameCountWinners has to run
  // before LeaderWinners is read.
  if (top > out && SideQuickTricks(g, p, 0) == 0 && (!SuitPlay(g) || CardsOutInSuit(g, trumps) == 0)) {
    EndGameCountWinners(g);
    if (g.LeaderWinners > 1) f.takeTrick = true;
  }
  // A card still out can beat the present winner, even partner's, so takeTrick turns off the duck
  // for partner further down.
  if (win < out) {
    Say(g, "The highest card played so far is less then the highest card out in this suit. We want to take this if we "
           "can. ");
    f.takeTrick = true;
  }
  if (card != 0) return card;
  // The trump ace held back to trap the king or queen.
  if (IsTrump(g, led) && HoldsRank(g, s, trumps, 13) && OutAbove(g, trumps, 9) == 2 &&
      (HoldsRank(g, s, trumps, 9) || HoldsRank(g, p, trumps, 9) || played == CardOf(trumps, 9)) &&
      LosersToSpare(g) < 2) {
    Say(g, "because the king and queen are out and we cant lose many we need to pass on the ace so we can be sure to "
           "trap one of them. ");
    // The ten (9) is worth playing only if it does more than partner's card: over a five (4) with
    // a gap between, it can draw an honour while the ace (13) stays behind. If partner led the ten
    // itself, a low card does the same job.
    if (HoldsRank(g, s, trumps, 9) && Between(g, trumps, 9, Rank(played)) > 0) return CardOf(trumps, 9);
    if (played == CardOf(trumps, 9)) return DuckCard(g, trumps);
    if (Between(g, trumps, Rank(HighestCardBelow(g, trumps, out)), Rank(played)) > 0) return DuckCard(g, led);
    return HighestCardBelow(g, trumps, out);
  }
  // Without takeTrick, win is at least as high as everything out, so no missing card of this suit
  // can overtake partner.
  if (partnerWinning && !f.takeTrick) {
    Say(g, "our partner is taking this trick, so duckit ");
    return DuckCard(g, led);
  }
  // SeeToTheEnd = -1 rules out the finesse below, which needs 0; PlayDeclarerLead clears it at the
  // side's next lead. It is set when the rest is ours, when the one loser to spare faces a higher
  // trump out, when partner's single remaining card beats everything out, or in no trump when our
  // top cards outnumber the rounds needed to draw the suit.
  if (AllTricksAreOurs(g) ||
      (LosersToSpare(g) == 1 && SuitPlay(g) && CardsOutAbove(g, trumps, SideNthHighestRank(g, trumps, 1)) > 0))
    g.SeeToTheEnd = -1;
  else if (CountSuit(g, p, led) == 1 && CountSuit(g, s, led) == 2 && TopRank(g, p, led) > out)
    g.SeeToTheEnd = -1;
  else if (NoTrumpPlay(g) && RoundsToDrawSuit(g, led) < SideCardsAbove(g, led, out))
    g.SeeToTheEnd = -1;
  if (win > top) {
    Say(g, "We can not take this trick, so duck it. ");
    return DuckCard(g, led);
  }
  const int second = SecondRank(g, s, led);
  // The trumps still out sit with the last player. With ace (13) and jack (10) held against king
  // and queen, OutAbove is 2 and one side card tops the king, so the jack goes up to draw an
  // honour and the ace is kept.
  if (IsTrump(g, led) && IsShownOut(g, previous, trumps) &&
      (OutAbove(g, led, second) == 2 || (OutAbove(g, led, Rank(played)) == 2 && OutAbove(g, led, second) >= 2)) &&
      SideCardsAbove(g, led, out) == 1) {
    if (Between(g, led, second, Rank(played)) == 0) {
      Say(g, "We can not take this trick, so duck it. ");
      return DuckCard(g, led);
    }
    Say(g, "We need to force the next player high. ");
    return HighestCardBelow(g, led, out);
  }
  const int previousCard = g.CurrentTrickCards(previous);
  // The player before us has discarded, so the missing cards of this suit lie with the last
  // player.
  if (IsShownOut(g, previous, led) && CountSeenInSuit(g, s, led) < 13 && !IsTrump(g, SuitOf(previousCard))) {
    if (IsTrump(g, led)) {
      // Fewer than 11 seen leaves at least three trumps behind us, one of them above partner's
      // card, so no high card is spent on a trick that player will win anyway.
      if (OutAbove(g, trumps, Rank(played)) == 1 && CountSeenInSuit(g, s, trumps) < 11) {
        Say(g, "Since all the trump is behind us, and he is going to win one, duck it. ");
        return DuckCard(g, led);
      }
      Say(g, "We had better take this one. ");
      return FollowHighOrLow(g, led);
    }
    if (partnerWinning && Between(g, led, top, Rank(played)) == 0 && !f.takeTrick) {
      Say(g, "We have not seen all the " + strain +
                 "and the player before is out, but our highest card is adjacent to our partners card and he is taking "
                 "the trick, so go low. ");
      return BottomCard(g, led);
    }
    Say(g, "We have not seen all the " + strain + "and the player before is out ");
    if (SuitPlay(g)) Say(g, "but did not trump, ");
    Say(g, "so go high. ");
    return FollowHighOrLow(g, led);
  }
  // Ace (13) and queen (11) with the king (12) out give the gap of 1 that a finesse needs.
  if (top > out && Between(g, led, top, second) == 1 && CountSeenInSuit(g, s, led) < 12 && g.SeeToTheEnd == 0)
    return FinessePosition(g, f);
  // The last player can't beat a trump trick, so the cheapest card over the opponent's is enough.
  if (IsTrump(g, led) && IsShownOut(g, next, trumps)) {
    Say(g, "The player on our right is out of trump, ");
    if (!partnerWinning) {
      Say(g, "cover the defenders highcard. ");
      return LowestCardBeatingWinner(g, led);
    }
    Say(g, "our partner has this one, duck it. ");
    return DuckCard(g, led);
  }
  Say(g, "third hand high");
  // Stands before the duck below, so that in plan 1 a suit ready to cash is played high even when
  // our top card equals partner's.
  if (g.CurrentPlan == 1 && CanCashSuit(g, s, led, 0, 0) && CountSuit(g, s, led) > 1 && !Holds(g, p, led)) {
    Say(g, ".");
    return FollowHighOrLow(g, led);
  }
  // A high card gains nothing in two cases: partner's winning card is its equal, or the trick has
  // been ruffed and no side-suit card can win it.
  if ((Between(g, led, top, Rank(played)) == 0 && Rank(played) >= win && SuitOf(played) == led) ||
      (g.TrickTrumped && !IsTrump(g, led))) {
    Say(g, " unless are highest is the same as our partners played card.");
    return DuckCard(g, led);
  }
  Say(g, ".");
  return FollowHighOrLow(g, led);
}

// Chooses between a discard and a ruff, mainly by whether partner's card is likely to hold.
int ThirdVoid(Game& g) {
  const int s = g.SeatToAct, p = Partner(s);
  const int led = g.LedSuit, trumps = Trumps(g);
  const int next = GetNextSeat(s);
  const bool partnerWinning = PartnerWinning(g);
  Say(g, "We are out of " + Strain(led));
  // Failing to follow shows the void to the whole table; -1 serves as true.
  g.SuitInfo(s, led).ShownOut = -1;
  if (!partnerWinning && Holds(g, s, trumps)) {
    if (IsTrump(g, led)) {
      Say(g, "which is trump, so sluff rules");
      return ChooseSluff(g, s);
    }
    Say(g, "and our partner is not taking this trick. ");
    // Only the spoken reason differs between the branches; both end in ChooseRuffOrSluff.
    if (IsShownOut(g, next, led)) {
      Say(g, "The player on our left is out of this suit ");
      Say(g, "and we have not seen more than 11, and our partner is not taking this trick, so trump it. ");
    } else {
      Say(g, "the player about to play is not out of this suit, by seen in suit ");
    }
    return ChooseRuffOrSluff(g, s);
  }
  if (NoTrumpPlay(g)) {
    Say(g, "and there is no trump. ");
    return ChooseSluff(g, s);
  }
  if (!Holds(g, s, trumps)) {
    Say(g, "and trump. ");
    return ChooseSluff(g, s);
  }
  Say(g, "and our partner is taking this trick. ");
  if (WinRank(g) <= Out(g, led)) {
    Say(g, "this trick is lost unless we trump ");
    return ChooseRuffOrSluff(g, s);
  }
  Say(g, "Our partners play is higher than the highest out and ");
  // Partner's card can now lose only to a ruff, so the last player's trumps are what matters.
  if ((IsShownOut(g, next, led) || CountSeenInSuit(g, s, led) == 13) && !IsShownOut(g, next, trumps)) {
    Say(g, "we know the player behind us is out of this suit too, but we dont know if he is out of trump. ");
    const int trumpOut = Out(g, trumps);
    // A ruff below the top trump could be overruffed, so partner's trick is left alone.
    if (TopRank(g, s, trumps) <= trumpOut) {
      Say(g, "We dont have the highest trump. ");
      return ChooseSluff(g, s);
    }
    Say(g, "We have the highest trump. ");
    const int above = SideCardsAbove(g, trumps, trumpOut);
    // Integer division: with 5 trumps out half is 2, so three of ours must stand above them; with
    // 1 out half is 0 and one is enough.
    if (above > CardsOutInSuit(g, trumps) / 2 || g.NoMoreFinesses != 0) {
      // The one trump unseen is lower than ours, so leading ours later draws it; ruffing partner's
      // trick now would give that up.
      if (CountSeenInSuit(g, s, trumps) == 12 && CountSuit(g, s, trumps) == 1 && !Holds(g, p, trumps)) {
        Say(g, "Since we have 1 trump and they have 1 trump, and if we lead trump we can take theres lets save ours. ");
        return ChooseSluff(g, s);
      }
      Say(g, "we have " + platform::Str(above) +
                 " above the highest out which > half the number of trump we have not seen or we can cross ruff out, so "
                 "trump rules ");
      return ChooseRuffOrSluff(g, s);
    }
    Say(g, "we have " + platform::Str(above) +
               " above the highest out which < half the number of trump we have not seen and we can not cross ruff out, "
               "so sluff rules ");
    return ChooseSluff(g, s);
  }
  Say(g, "we dont think the player behind us is out of this suit, and our partner is taking this trick ");
  return ChooseSluff(g, s);
}

}  // namespace

// f is written only on the path with a choice; the void and single-card paths leave it as the
// caller set it.
int DeclarerThirdPosition(Game& g, FollowFlags& f) {
  const int s = g.SeatToAct;
  const int led = g.LedSuit;
  Say(g, "in the third position. ");
  if (!Holds(g, s, led)) return ThirdVoid(g);
  Say(g, "We have to follow suit, ");
  if (CountSuit(g, s, led) > 1) return ThirdWithChoice(g, f);
  Say(g, "follow suit, last card ");
  return FollowHighOrLow(g, led);
}

}  // namespace bridge
