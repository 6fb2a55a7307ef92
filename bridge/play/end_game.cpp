// The end game: the declaring side's lead once a plan has run out, and the fallback of every
// plan. It recounts the two hands' winners, plays a winner or passes the lead when the rest of
// the play can be seen, and otherwise goes down its lead rules to "go low", so it always plays.
#include <algorithm>

#include "bridge/play/card_play.h"
#include "bridge/play/declarer_plans.h"
#include "bridge/play/play_words.h"

namespace bridge {

using namespace words;

namespace {

// The rules in this file take the hand on lead from g.TrickLeader, except EndGameCountWinners,
// which uses g.SeatToAct. The two must be the same seat when PlayEndGame runs.
int Leader(const Game& g) { return g.TrickLeader; }
int PartnerOfLeader(const Game& g) { return Partner(g.TrickLeader); }
// Zero in no trump, so callers can compare the count without asking about the contract first.
int TrumpsOut(const Game& g) { return SuitPlay(g) ? CardsOutInSuit(g, Trumps(g)) : 0; }
bool LeaderHoldsTrumps(const Game& g) { return SuitPlay(g) && Holds(g, Leader(g), Trumps(g)); }
bool ShownOutByNeighbour(const Game& g, int suit) {
  return IsShownOut(g, GetRelativeSeat(Leader(g), -1), suit) || IsShownOut(g, GetRelativeSeat(Leader(g), 1), suit);
}
// An opponent of the leader has shown out of the suit while still holding trumps (any shown
// out when anyShown).
bool OpponentShownOut(const Game& g, int suit, bool anyShown) {
  for (int seat : {GetRelativeSeat(Leader(g), -1), GetRelativeSeat(Leader(g), 1)}) {
    if (!IsShownOut(g, seat, suit)) continue;
    // In a suit contract an opponent who is out of both the suit and trumps can't ruff, so by
    // default he doesn't count.
    if (anyShown || !SuitPlay(g) || !IsShownOut(g, seat, Trumps(g))) return true;
  }
  return false;
}

// The rounds it takes to exhaust the defenders of a suit, as the void-making rules count them.
int RoundsToExhaust(const Game& g, int suit) {
  const int out = CardsOutInSuit(g, suit);
  // If one opponent is out, the other has all the missing cards and drops one per round, so 5 out
  // take 5 rounds. Otherwise an even split is assumed and 5 out take (5 + 1) / 2 = 3.
  return ShownOutByNeighbour(g, suit) ? out : (out + 1) / 2;
}

// Takes the snapshot the end game rules read: the partner's entries, the suits led so far, the
// trump holdings and the number of suits on lead. It must run before any rule in PlayEndGame.
void SetUpEndGame(Game& g) {
  const int leader = Leader(g), p = PartnerOfLeader(g);
  g.EndGamePartner = p;
  g.PartnerEntries = SideQuickTricks(g, p, -1);
  g.EndGameLedSuits.Fill(false);
  // Limited to HandSize so the trick tables are never read past the last trick. Tricks without a
  // valid leader, or whose card gives no suit, are skipped, which keeps index 0 of the suit flags
  // untouched.
  for (int trick = 1; trick <= std::min(g.TrickNumber, HandSize); ++trick) {
    const int ledBy = g.TrickLeaders(trick);
    if (ledBy >= 1 && ledBy <= Seats) {
      const int suit = SuitOf(g.PlayedCards(ledBy, trick));
      if (suit >= 1) g.EndGameLedSuits(suit) = true;
    }
  }
  // Cleared first so a no trump deal doesn't keep trump figures from an earlier one.
  g.EndGameLeaderTopTrump = g.EndGamePartnerTopTrump = 0;
  g.EndGameLeaderTrumps = g.EndGamePartnerTrumps = 0;
  g.EndGameTrumpsOut = g.EndGameTrumpRounds = 0;
  if (SuitPlay(g)) {
    const int trumps = Trumps(g);
    g.EndGameLeaderTopTrump = TopRank(g, leader, trumps);
    g.EndGamePartnerTopTrump = TopRank(g, p, trumps);
    g.EndGameLeaderTrumps = CountSuit(g, leader, trumps);
    g.EndGamePartnerTrumps = CountSuit(g, p, trumps);
    g.EndGameTrumpsOut = CardsOutInSuit(g, trumps);
    g.EndGameTrumpRounds = RoundsToExhaust(g, trumps);
  }
  // Counts all four suits, trumps included. OnlySuit ends as the last suit held, so it means
  // something only when SuitsHeld is 1.
  g.SuitsHeld = 0;
  g.OnlySuit = 0;
  for (int s = 1; s <= 4; ++s) {
    if (Holds(g, leader, s)) {
      ++g.SuitsHeld;
      g.OnlySuit = s;
    }
  }
}

// The leader's top card, or a way to it through the partner's unblocking when p's top beats
// out: the card of a winning suit.
int LeadWinningSuit(Game& g, int suit) {
  // When both hands have winners, playing the wrong one first can leave the rest stranded, so the
  // choice goes to ChooseUnblockCard. If only the leader can win, his top card is enough.
  const int card = TopRank(g, PartnerOfLeader(g), suit) > Out(g, suit) ? ChooseUnblockCard(g, suit, -1) : TopCard(g, suit);
  Say(g, "winning suit, play away");
  return card;
}

// A suit in which the leader holds a winner and cards while p has no winner there or more than
// one card.
bool LeaderWinningSuit(const Game& g, int suit) {
  const int p = PartnerOfLeader(g);
  // A partner whose single card is a winner would have to drop it under ours, so two tricks would
  // become one. Such a suit is left out.
  return g.LeaderWinnerSuit(suit) && Holds(g, Leader(g), suit) && (!g.PartnerWinnerSuit(suit) || CountSuit(g, p, suit) > 1);
}

// Low when p's top is higher or level with the leader's, else high (the sentences of the
// only-suit and void rules); single, when given, is the sentence for p holding one card.
int LowOrHighTowardPartner(Game& g, int suit, const char* single) {
  const int leader = Leader(g), p = PartnerOfLeader(g);
  if (single != nullptr && CountSuit(g, p, suit) == 1) {
    Say(g, single);
    return BottomCard(g, suit);
  }
  if (TopRank(g, p, suit) > TopRank(g, leader, suit)) {
    Say(g, "his highest is higher than our highest");
    return BottomCard(g, suit);
  }
  // With nothing between the two top cards they are worth the same, as with 12 opposite 11. The
  // low card is led and the partner's card does the work.
  if (Between(g, suit, TopRank(g, p, suit), TopRank(g, leader, suit)) == 0) {
    Say(g, "his highest is the same as our highest");
    return BottomCard(g, suit);
  }
  Say(g, "our highest is higher than his highest");
  return TopCard(g, suit);
}

}  // namespace

// Counts the tricks each hand can take from the top and marks the suits they come from.
// PlayEndGame compares the totals with the contract, and the lead rules use the marks to decide
// which hand to play to. All fields are reset first, so a call replaces the previous count.
void EndGameCountWinners(Game& g) {
  const int s = g.SeatToAct, p = Partner(s);
  const bool noTrump = NoTrumpPlay(g);
  const int trumps = Trumps(g);
  g.LeaderWinners = g.PartnerWinners = 0;
  g.LeaderWinnerSuit.Fill(false);
  g.PartnerWinnerSuit.Fill(false);
  g.PartnerLoserSuit.Fill(false);
  int spare = SuitPlay(g) ? CountSuit(g, p, trumps) : 0;  // p's trumps not yet used for ruffs
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit)) continue;
    const int out = Out(g, suit);
    for (int rank = 13; rank > out; --rank) {
      // A rank counts if it beats everything out, can't be ruffed, and the other hand has a card
      // to play under it. In no trump with 10 the best out, 13 and 12 opposite 11 and 3 count two
      // for s. The 11 is not counted, since s has nothing lower to lead to it.
      if (HoldsRank(g, s, suit, rank) && (noTrump || !OpponentMayRuff(g, p, suit)) &&
          BottomRank(g, p, suit) < TopRank(g, s, suit)) {
        ++g.LeaderWinners;
        g.LeaderWinnerSuit(suit) = true;
      }
      if (HoldsRank(g, p, suit, rank) && (noTrump || !OpponentMayRuff(g, s, suit)) &&
          BottomRank(g, s, suit) < TopRank(g, p, suit)) {
        ++g.PartnerWinners;
        g.PartnerWinnerSuit(suit) = true;
      }
    }
    // A void in the partner's hand is worth at most one ruff per suit, paid from his spare trumps.
    // If either hand can cash the suit, the ruff counts only when his best trump beats those out.
    // Otherwise it counts only once no trumps are out.
    if (SuitPlay(g) && !Holds(g, p, suit) && spare > 0) {
      if (CanCashSuit(g, p, suit, -1, -1) || CanCashSuit(g, s, suit, -1, -1)) {
        if (TopRank(g, p, trumps) > Out(g, trumps)) {
          ++g.PartnerWinners;
          --spare;
        }
      } else if (CardsOutInSuit(g, trumps) == 0) {
        ++g.PartnerWinners;
        --spare;
      }
    }
    // Cards without a winner among them. EndGameEntries leads low in such a suit when nothing
    // better turns up.
    if (!g.PartnerWinnerSuit(suit) && Holds(g, p, suit)) g.PartnerLoserSuit(suit) = true;
  }
  if (!SuitPlay(g)) return;
  const int trumpOut = Out(g, trumps);
  // With no trumps out, every trump is good. The partner gets one more trick if he can win a lead
  // of our lowest trump, and that takes one from his spare trumps.
  if (CardsOutInSuit(g, trumps) == 0) {
    if (spare > 0 && TopRank(g, p, trumps) > BottomRank(g, s, trumps)) {
      ++g.PartnerWinners;
      --spare;
    }
    // Our trumps count in full, but only if they outnumber what the partner has left. With 4 here
    // and 3 there, one ruff and the extra trick leave him 1, so 4 are added. The total grows
    // without LeaderWinnerSuit being set for trumps.
    if (CountSuit(g, s, trumps) > spare) g.LeaderWinners += CountSuit(g, s, trumps);
  } else {
    // Neither hand can beat the best trump out. No trump tricks are counted then, and trumps are
    // marked as a losing suit.
    const bool trumpLosers = TopRank(g, s, trumps) <= trumpOut && TopRank(g, p, trumps) <= trumpOut;
    if (trumpLosers) g.PartnerLoserSuit(trumps) = true;
    if (!trumpLosers && TopRank(g, p, trumps) > trumpOut && spare > 0) {
      ++g.PartnerWinners;
      --spare;
    }
    if (CountSuit(g, s, trumps) > spare && !trumpLosers) g.LeaderWinners += CountSuit(g, s, trumps);
  }
}

// Plays the last suit left, which may be trumps. A finesse comes first, then a low card to the
// partner's winner when he is shorter, then our own winner. Without any of these the second
// highest is led and the top card is held back.
int EndGameLeadSuit(Game& g, int suit) {
  const int leader = Leader(g), p = PartnerOfLeader(g);
  Say(g, Strain(suit) + "is the only suit in which we have any left.");
  if (const int card = FindFinesse(g, suit, 1)) {
    Say(g, "We found finesse. ");
    return card;
  }
  // The test compares the partner's top card with the best one still out, not with ours. Our low
  // card can then lose to his.
  if (CountSuit(g, p, suit) < CountSuit(g, leader, suit) && TopRank(g, p, suit) > Out(g, suit)) {
    Say(g, "Our partner has less than we do and his highest is higher than our highest. ");
    return BottomCard(g, suit);
  }
  if (TopRank(g, leader, suit) > Out(g, suit)) {
    Say(g, "Our highest is higher than the highest out. ");
    return TopCard(g, suit);
  }
  Say(g, "We dont have the highest card in the suit, so lead our second highest. ");
  return SecondTopCard(g, suit);
}

// Takes the first side suit held and returns 0 if there is none, so the caller can go on. Both
// flags use -1 for yes: trumpToo allows trumps as a last choice, and high asks for the top card. A
// trump is played from the top whatever high says.
int EndGameAnySuit(Game& g, int trumpToo, int high) {
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit) || !Holds(g, Leader(g), suit)) continue;
    Say(g, "any suit will do ");
    return high == -1 ? TopCard(g, suit) : BottomCard(g, suit);
  }
  if (trumpToo == -1 && SuitPlay(g)) return TopCard(g, Trumps(g));
  return 0;
}

int EndGameTwoCards(Game& g) {
  const int trumps = Trumps(g);
  int card = 0;
  if (Holds(g, PartnerOfLeader(g), trumps)) {
    // No card is picked here, so the last step leads the top of a side suit and the trumps stay in
    // both hands.
    Say(g, "We have 2 cards and some trump our partner has trump ");
  } else if (TopRank(g, Leader(g), trumps) > Out(g, trumps) && TrumpsOut(g) > 0) {
    Say(g, "We have 2 cards and some trump our partner has no trump, and our highest trump is higher than the highest "
           "out trump");
    card = TopCard(g, trumps);
  } else {
    Say(g, "We have 2 cards and some trump our partner has no trump, and our highest trump is lower than the highest "
           "out trump, so lead low trump anyway?");
    card = EndGameAnySuit(g, -1, 0);
  }
  if (card == 0) card = EndGameAnySuit(g, -1, -1);
  return card;
}

int EndGameNoTrumpOut(Game& g) {
  const int trumps = Trumps(g);
  // The cards each hand still has: at trick number 11 this is 13 - 11 = 2. A hand with that many
  // trumps has nothing else, and with no trumps out it takes every remaining trick, so the card
  // led doesn't matter.
  const int left = HandSize - g.TrickNumber;
  if (CountSuit(g, Leader(g), trumps) < left && CountSuit(g, PartnerOfLeader(g), trumps) < left) return 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (!Holds(g, Leader(g), suit)) continue;
    Say(g, "They have no trump one of us has all trump, play anything");
    return TopCard(g, suit);
  }
  return 0;
}

// Cashes a winner from the leader's hand, or returns 0. It relies on the marks set by
// EndGameCountWinners, so it is of use only after that count.
int PlayWinningSuit(Game& g, int allowTrump) {
  const int leader = Leader(g);
  if (SuitPlay(g)) {
    const int trumps = Trumps(g);
    // A high trump goes first while at least two are out, so the side winners after it are less
    // exposed to a ruff. With only one out, the side suits are tried straight away.
    if (allowTrump == -1 && TrumpsOut(g) > 1 && TopRank(g, leader, trumps) > Out(g, trumps)) {
      Say(g, "trump is our only winning suit ");
      return TopCard(g, trumps);
    }
    for (int suit = 1; suit <= 4; ++suit) {
      if (!IsSideSuit(g, suit) || !LeaderWinningSuit(g, suit)) continue;
      Say(g, "winning suit, play away");
      return TopCard(g, suit);
    }
    return 0;
  }
  const int opening = OpeningLeadSuit(g);
  for (int suit = 1; suit <= 4; ++suit) {
    if (!LeaderWinningSuit(g, suit)) continue;
    // The opening lead suit is held back until all 13 of its cards have been seen. Cashing our
    // winner there earlier would give up our hold on a suit the opponents can still run.
    if (suit == opening && CountSeenInSuit(g, leader, suit) != 13) continue;
    return LeadWinningSuit(g, suit);
  }
  return 0;
}

// Leads to a winner in the partner's hand, low as a rule, or returns 0. It needs the partner's
// marks from EndGameCountWinners and a card in the leader's hand to get across with.
int EndGameOpponentCanWin(Game& g, int allowTrump) {
  const int leader = Leader(g), p = PartnerOfLeader(g);
  if (NoTrumpPlay(g)) {
    const int opening = OpeningLeadSuit(g);
    for (int suit = 1; suit <= 4; ++suit) {
      if (!g.PartnerWinnerSuit(suit) || !Holds(g, leader, suit) || suit == opening) continue;
      Say(g, "He can win in " + Strain(suit));
      // With exactly one card out above our best, and the opponent just before us in turn not
      // known to be out of the suit, our top card is led to pull that card out.
      if (OutAbove(g, suit, TopRank(g, leader, suit)) == 1 && !IsShownOut(g, GetRelativeSeat(leader, -1), suit)) {
        Say(g, " lets see if we can draw out a highcard. ");
        return TopCard(g, suit);
      }
      return BottomCard(g, suit);
    }
    return 0;
  }
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit) || !g.PartnerWinnerSuit(suit) || !Holds(g, leader, suit)) continue;
    Say(g, "He can win in " + Strain(suit));
    return BottomCard(g, suit);
  }
  const int trumps = Trumps(g);
  if (!Holds(g, leader, trumps)) return 0;
  if (TopRank(g, p, trumps) > Out(g, trumps)) {
    Say(g, "He can win in trump and we have some, Go low trump?");
    return BottomCard(g, trumps);
  }
  // Reached only when the partner's best trump does not beat those out. With two or more missing,
  // a low trump is led anyway if the caller allows it.
  if (allowTrump == -1 && TrumpsOut(g) > 1) {
    Say(g, "trump is our partners winning suit and there are trump out ");
    return BottomCard(g, trumps);
  }
  return 0;
}

// Used when the two hands make the contract only together, so the order in which winners are
// cashed matters. A result of 0 sends PlayEndGame on to its general rules.
int EndGameFewLosers(Game& g) {
  const int leader = Leader(g), p = PartnerOfLeader(g);
  Say(g, "We can see to the end and between us we have less than 2 losers ");
  if (SuitPlay(g)) {
    // Trumps are dealt with first while any are out and ours is the best. PlayWinningSuit leads
    // one only if at least two are missing. With one missing it turns to the side winners.
    if (TrumpsOut(g) > 0 && TopRank(g, leader, Trumps(g)) > Out(g, Trumps(g))) return PlayWinningSuit(g, -1);
    int card = 0;
    // With more than one quick trick here, a suit with winners in both hands is unblocked first.
    // Otherwise the leader's own winners are cashed.
    if (SideQuickTricks(g, leader, 0) > 1) {
      for (int suit = 1; suit <= 4 && card == 0; ++suit)
        if (g.LeaderWinnerSuit(suit) && g.PartnerWinnerSuit(suit)) card = ChooseUnblockCard(g, suit, -1);
    } else {
      card = PlayWinningSuit(g, 0);
    }
    if (card == 0) card = EndGameOpponentCanWin(g, 0);
    if (card == 0) card = PlayWinningSuit(g, 0);
    for (int suit = 1; suit <= 4 && card == 0; ++suit)
      if (LeaderWinningSuit(g, suit)) card = LeadWinningSuit(g, suit);
    return card;
  }
  const int lq = SideQuickTricks(g, leader, 0), pq = SideQuickTricks(g, p, 0);
  // With one quick trick in each hand, ours is tried first and the partner's hand is the fallback.
  // If only the partner has exactly one, we keep cashing here. If only we have exactly one, the
  // lead goes to him and ours stays as the way back.
  if (lq == 1 && pq == 1) {
    const int card = PlayWinningSuit(g, 0);
    return card != 0 ? card : EndGameOpponentCanWin(g, 0);
  }
  if (pq == 1) return PlayWinningSuit(g, 0);
  if (lq == 1) return EndGameOpponentCanWin(g, 0);
  return PlayWinningSuit(g, 0);
}

// Side suits are searched before trumps, so a trump finesse is taken only when no side suit offers
// one. The gap limit goes unchanged to FindFinesse.
int EndGameFinesse(Game& g, int trumpToo, int maxGap) {
  for (int suit = 1; suit <= 4; ++suit) {
    if (!IsSideSuit(g, suit) || !Holds(g, Leader(g), suit)) continue;
    if (const int card = FindFinesse(g, suit, maxGap)) return card;
  }
  if (trumpToo == -1 && SuitPlay(g)) return FindFinesse(g, Trumps(g), maxGap);
  return 0;
}

// Handles suit contracts with at most one trump out. The rules are a chain in which each step runs
// only while no card is chosen, so their order is their priority. It returns a card, a negative
// suit number for a low lead, or 0.
int EndGameLeadRules(Game& g) {
  const int leader = Leader(g), p = PartnerOfLeader(g);
  const int trumps = Trumps(g);
  Say(g, TrumpsOut(g) == 0 ? "They have no trump " : "They have one trump ");
  // Counted again without trumps, unlike the count in SetUpEndGame. The one-suit rules below
  // depend on this narrower meaning.
  g.SuitsHeld = 0;
  g.OnlySuit = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (IsSideSuit(g, suit) && Holds(g, leader, suit)) {
      ++g.SuitsHeld;
      g.OnlySuit = suit;
    }
  }
  // A finesse.
  int card = EndGameFinesse(g, -1, 1);
  // A suit in which the partner can finesse back to us.
  for (int suit = 1; suit <= 4 && card == 0; ++suit) {
    if (!IsSideSuit(g, suit) || !Holds(g, leader, suit) || !PartnerCanFinesse(g, suit, 1)) continue;
    int chosen = 0;
    // Only the suit of the returned card is used. The card itself is chosen again below, from how
    // the two hands compare in that suit.
    if (const int partnerWin = EndGameOpponentCanWin(g, 0)) {
      chosen = SuitOf(partnerWin);
      Say(g, Strain(suit) + "because we can lead our partners high card and he can finesse back to us");
    } else if ((CountSuit(g, leader, trumps) > 1 || (CountSuit(g, p, trumps) > 1 && Holds(g, leader, trumps))) &&
               TopRank(g, p, trumps) > Out(g, trumps)) {
      chosen = trumps;
      Say(g, Strain(trumps) + "we will still have at least one left in one hand or the other ");
    }
    if (chosen != 0) {
      if (TopRank(g, p, chosen) > Out(g, chosen)) {
        Say(g, "and he has the highest out ");
        card = BottomCard(g, chosen);
      } else if (Holds(g, p, chosen)) {
        // With a second card above our second lowest, the partner can win the lead without his top
        // card. If he can't, our top card is led instead.
        if (SecondRank(g, p, chosen) > Rank(SecondBottomCard(g, chosen))) {
          Say(g, "and he has at least one and his second highest is higher than our second lowest ");
          card = SecondBottomCard(g, chosen);
        } else {
          Say(g, "and he has at least one and but his second highest is not higher than our second lowest ");
          card = TopCard(g, chosen);
        }
      } else {
        Say(g, "are partner has none of these");
        card = TopCard(g, chosen);
      }
    }
    // Only the first suit that passes the finesse test is looked at, even if no lead was found for
    // it.
    break;
  }
  // The suit to play: three passes, each preferring a suit led before.
  int found = 0;
  std::string text;
  for (int pass = 1; pass <= 3 && card == 0 && found == 0; ++pass) {
    int first = 0, ledBefore = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      if (!IsSideSuit(g, suit) || !Holds(g, leader, suit)) continue;
      if (OpponentShownOut(g, suit, pass == 3)) continue;
      const int who = pass == 1 ? leader : p;
      // The first pass wants a winner in the leader's hand, the later ones in the partner's. Suits
      // an opponent could ruff have been skipped already.
      if (TopRank(g, who, suit) <= Out(g, suit)) continue;
      if (first == 0) first = suit;
      if (ledBefore == 0 && g.EndGameLedSuits(suit)) ledBefore = suit;
    }
    // A suit led earlier in the deal goes before a new one. Within either group the lowest suit
    // number is taken.
    found = ledBefore != 0 ? ledBefore : first;
    if (found == 0) continue;
    const bool led = g.EndGameLedSuits(found);
    if (pass == 1)
      text = led ? "we have the highest and we dont think they can trump and the suits been lead"
                 : "we has the highest and we dont think they can trump";
    else if (pass == 2)
      text = led ? "he have the highest and we dont think they can trump and the suits been lead"
                 : "he has the highest and we dont think they can trump";
    else
      text = led ? "he has the highest and we dont think they can trump and the suits been lead and trump = NT"
                 : "he has the highest and we dont think they can trump and trump = NT";
  }
  // 4.
  if (card == 0 && found != 0) {
    if (const int finesse = FindFinesse(g, found, 1)) {
      Say(g, Strain(found) + text + "found finesse");
      card = finesse;
    } else if (TopRank(g, leader, found) > Out(g, found)) {
      Say(g, Strain(found) + text + "we have the highest");
      card = TopCard(g, found);
    } else if (TopRank(g, p, found) > Out(g, found)) {
      Say(g, Strain(found) + text + "he has the highest");
      card = BottomCard(g, found);
    }
  }
  // One side suit left.
  if (card == 0 && g.SuitsHeld == 1) {
    const int s = g.OnlySuit;
    // The partner can ruff our last side suit and no opponent has a trump left to beat him. Our
    // own winner is still cashed first, to save his trump.
    if (TrumpsOut(g) == 0 && !Holds(g, p, s) && Holds(g, p, trumps) && g.PartnerEntries > 0) {
      if (TopRank(g, leader, s) > Out(g, s)) {
        Say(g, "We only have one non trump card and we have a winner. ");
        card = TopCard(g, s);
      } else {
        Say(g, "We only have one non trump card and our partner is out and has trump and the defense is out of trump. ");
        card = BottomCard(g, s);
      }
    } else if (Holds(g, leader, trumps) && CountSuit(g, leader, s) == 1 && TopRank(g, leader, s) <= Out(g, s)) {
      if (TopRank(g, leader, trumps) > Out(g, trumps)) {
        Say(g, "We only have one non trump card save for last, and we have a winner in trump. ");
        card = TopCard(g, trumps);
      } else if (TopRank(g, p, trumps) > Out(g, trumps)) {
        Say(g, "We only have one non trump card save for last, and our partner has a winner in trump. ");
        card = BottomCard(g, trumps);
      } else {
        Say(g, "We only have one non trump card save for last, and we neither of us have a winner in trump. ");
        card = SecondTopCard(g, trumps);
      }
    }
  }
  // The partner's second and fourth best cards.
  if (card == 0) {
    int last = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      if (!IsSideSuit(g, suit) || !Holds(g, leader, suit)) continue;
      // One card out above his best and two above his next make them second and fourth, as with 12
      // and 10 against 13 and 11. Leading toward him can win with both if those cards are in front
      // of him. The scan doesn't stop, so the last matching suit is used.
      if (OutAbove(g, suit, TopRank(g, p, suit)) == 1 && OutAbove(g, suit, SecondRank(g, p, suit)) == 2 &&
          TopRank(g, leader, suit) < Out(g, suit))
        last = suit;
    }
    if (last != 0) {
      Say(g, "and our partner has the second and fourth highest unplayed cards in this suit. Our only hope is that "
             "they are in front of him and we lead to him. ");
      card = TopCard(g, last);
    }
  }
  // The only side suit.
  if (card == 0 && g.SuitsHeld == 1) {
    const int s = g.OnlySuit;
    Say(g, Strain(s) + "because it is the only non trump suit ");
    // His only card falls whatever we lead, and our top card can't win, so it is not wasted.
    if (CountSuit(g, p, s) == 1 && TopRank(g, leader, s) <= Out(g, s)) {
      Say(g, "he only has one and our highest is less than the highest out ");
      card = BottomCard(g, s);
    } else {
      card = LowOrHighTowardPartner(g, s, nullptr);
    }
  }
  // Toward a void.
  if (card == 0) {
    for (int suit = 1; suit <= 4 && card == 0; ++suit) {
      if (!IsSideSuit(g, suit) || !Holds(g, leader, suit)) continue;
      const int rounds = RoundsToExhaust(g, suit);
      // A hand shorter than the number of rounds runs out before the opponents do and can then
      // ruff. With 5 out and nobody shown out that is 3 rounds, so 2 cards are short enough.
      if (CountSuit(g, leader, suit) < rounds && Holds(g, leader, trumps)) {
        Say(g, Strain(suit) + "because it is not trump and we might get to a void ");
      } else if (CountSuit(g, p, suit) < rounds && Holds(g, p, trumps)) {
        Say(g, Strain(suit) + "because it is not trump and he might get to a void ");
      } else {
        continue;
      }
      card = LowOrHighTowardPartner(g, suit, "our partner only has one so go low?");
    }
    // The last attempt looks at all four suits, trumps included, and wants two cards so that one
    // is left after the lead.
    for (int suit = 1; suit <= 4 && card == 0; ++suit) {
      if (CountSuit(g, leader, suit) > 1) {
        Say(g, "we are out of ideas, so go low in anything ");
        card = BottomCard(g, suit);
      }
    }
  }
  // A negative result tells PlayEndGame to lead low in that suit. It is 0 when no suit was found
  // either.
  return card != 0 ? card : -found;
}

// Handles suit contracts with two or more trumps out. Suits are searched from 4 down to 1, the
// reverse of the other rules. The result is a card, a negative suit number or 0.
int EndGameEntries(Game& g) {
  const int leader = Leader(g), p = PartnerOfLeader(g);
  Say(g, "they have more than 1 trump ");
  int card = 0;
  // The partner's hand can't be reached, so our winners are taken at once. The total may come from
  // trumps alone, which set no suit mark. The loop then finds nothing and the ruff search below
  // still runs.
  if (g.PartnerEntries == 0 && g.LeaderWinners > 0) {
    Say(g, "we have no entries ");
    for (int suit = 4; suit >= 1 && card == 0; --suit) {
      if (g.LeaderWinnerSuit(suit) && Holds(g, leader, suit)) {
        Say(g, "so take our winners ");
        card = TopCard(g, suit);
      }
    }
  } else {
    Say(g, "we still have entries to our hand ");
    for (int suit = 4; suit >= 1 && card == 0; --suit) {
      if (g.PartnerWinnerSuit(suit) && Holds(g, leader, suit)) {
        Say(g, "lead to partners winners");
        card = BottomCard(g, suit);
      }
    }
    if (card == 0 && g.LeaderWinners > 0) {
      for (int suit = 4; suit >= 1 && card == 0; --suit) {
        if (!IsSideSuit(g, suit) || !g.LeaderWinnerSuit(suit) || !Holds(g, leader, suit)) continue;
        Say(g, "a non trump winning suit");
        // A finesse is tried before the top card, since it may win with a lower one and keep the
        // winner.
        card = FindFinesse(g, suit, 1);
        if (card != 0)
          Say(g, "found finesse");
        else
          card = TopCard(g, suit);
      }
    }
    for (int suit = 4; suit >= 1 && card == 0; --suit) {
      if (IsSideSuit(g, suit) && g.PartnerLoserSuit(suit) && Holds(g, leader, suit)) {
        Say(g, "a non trump losing suit?");
        card = BottomCard(g, suit);
      }
    }
  }
  if (card != 0) return card;
  for (int suit = 4; suit >= 1; --suit) {
    // Looks for a ruff in the partner's hand: he is out of the suit and has trumps, and neither
    // opponent has shown out, so an overruff is unlikely. The minus sign passes on the suit and
    // leaves the card to the caller.
    if (!Holds(g, leader, suit) || Holds(g, p, suit) || !Holds(g, p, Trumps(g))) continue;
    if (IsShownOut(g, GetRelativeSeat(leader, -1), suit) || IsShownOut(g, GetRelativeSeat(leader, 1), suit)) continue;
    Say(g, "we have some " + Strain(suit) + "but our partner is out and we dont think they are");
    return -suit;
  }
  return 0;
}

// Returns a suit, not a card, with trumps first and then the highest suit number held. It gives 0
// only for an empty hand.
int EndGameOuttaIdeas(Game& g) {
  if (LeaderHoldsTrumps(g)) {
    Say(g, "outta ideas, try trump");
    return Trumps(g);
  }
  for (int suit = 4; suit >= 1; --suit) {
    if (!Holds(g, Leader(g), suit)) continue;
    Say(g, "outta ideas, no trump, we have some of these spades to club ");
    return suit;
  }
  return 0;
}

// Runs the rules from the most certain to the least. A card of 0 means undecided, so each step is
// guarded by it and falls through when it finds nothing. The last steps give a suit to lead low
// in, so a hand with cards always plays.
void PlayEndGame(Game& g) {
  SetUpEndGame(g);
  const int leader = Leader(g);
  int card = 0;
  int lowSuit = 0;
  if (g.SuitsHeld == 1) card = EndGameLeadSuit(g, g.OnlySuit);
  // With one card left there is no choice, so whatever is held is played.
  if (card == 0 && g.TrickNumber == 12) card = EndGameAnySuit(g, -1, -1);
  // Runs even if a card is already chosen, so the winner marks match this position for the steps
  // below and for DeclarerSluff, which reads them later.
  EndGameCountWinners(g);
  if (card == 0 && SuitPlay(g)) {
    if (g.TrickNumber == 11 && LeaderHoldsTrumps(g)) card = EndGameTwoCards(g);
    if (card == 0 && TrumpsOut(g) == 0) card = EndGameNoTrumpOut(g);
  }
  if (card == 0) {
    if (NoTrumpPlay(g)) {
      if (g.PartnerEntries == 0) card = PlayWinningSuit(g, 0);
    } else {
      // A negative result from DrawTrumps is turned into 0, so it counts as undecided and is not
      // mistaken for a card.
      card = std::max(DrawTrumps(g), 0);
    }
  }
  // Winners can't be relied on while the opponents have more trumps than our side has top trumps.
  // With 3 out and 2 of ours above them the count is skipped, and with 2 out it goes ahead.
  if (card == 0 && !(SuitPlay(g) && TrumpsOut(g) > SideCardsAbove(g, Trumps(g), Out(g, Trumps(g))))) {
    // The contract needs its level plus six: level 4 takes 10 tricks. With 6 won and 2 winners in
    // each hand neither hand is enough alone, but 6 + 2 + 2 = 10 leads to EndGameFewLosers.
    const int need = Level(g) + 6;
    const int won = SideTricks(g, 1);
    if (g.LeaderWinners + won >= need) {
      Say(g, "We can see to the end and the winners are all ours ");
      // Set in each branch where the count is enough. DeclarerSluff reads it in no trump, to throw
      // from suits without counted winners.
      g.SeeToTheEnd = -1;
      card = PlayWinningSuit(g, -1);
    } else if (g.PartnerWinners + won >= need) {
      Say(g, "We can see to the end and the winners are all his ");
      g.SeeToTheEnd = -1;
      card = EndGameOpponentCanWin(g, -1);
    } else if (g.LeaderWinners + g.PartnerWinners + won >= need) {
      g.SeeToTheEnd = -1;
      card = EndGameFewLosers(g);
    }
  }
  if (card == 0 && SuitPlay(g)) {
    const int result = TrumpsOut(g) < 2 ? EndGameLeadRules(g) : EndGameEntries(g);
    // Negative results carry a suit for the low lead at the end. Zero leaves both variables at
    // zero and the search goes on.
    if (result < 0)
      lowSuit = -result;
    else
      card = result;
  }
  // In no trump the winners are tried again without the count being met: our own first, then a
  // lead to the partner's.
  if (card == 0 && lowSuit == 0 && NoTrumpPlay(g)) {
    card = PlayWinningSuit(g, 0);
    if (card == 0) card = EndGameOpponentCanWin(g, 0);
  }
  if (card == 0 && lowSuit == 0) lowSuit = EndGameOuttaIdeas(g);
  if (card == 0) {
    Say(g, "go low");
    // Reached with a suit from the rules above or from EndGameOuttaIdeas, which is asked only when
    // neither a card nor a suit was found.
    card = BottomCard(g, lowSuit);
  }
  PlayChosenCard(g, leader, card);
}

}  // namespace bridge
