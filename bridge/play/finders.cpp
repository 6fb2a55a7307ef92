/*
 * Answers questions about a bridge hand in play: what a seat holds in a suit, which ranks are
 * still out, and whether a suit can be run or ruffed. Everything reads a const Game and keeps no
 * state of its own. Suits run 1 to 4 and ranks 1 (deuce) to 13 (ace), with 0 commonly standing for
 * no card or no answer. HeldMask turns a hand into rank bits, the card pickers and scans for
 * outstanding ranks build on it, and the estimates at the end combine those. Many answers are
 * taken from SeatToAct's view, so they change with the turn.
 */
#include "bridge/play/finders.h"

#include <algorithm>

#include "bridge/game/game.h"
#include "bridge/play/cards.h"

namespace bridge {

namespace {

bool ValidSeat(int seat) { return seat >= 1 && seat <= Seats; }
bool ValidSuit(int suit) { return suit >= 1 && suit <= 4; }

// Bit rank-1 set for every rank of the suit in the seat's hand.
unsigned HeldMask(const Game& g, int seat, int suit) {
  if (!ValidSeat(seat) || !ValidSuit(suit)) return 0;
  unsigned mask = 0;
  for (int slot = 1; slot <= HandSize; ++slot) {
    const int card = g.Hands(seat, slot);
    // An empty slot reads 0 and is skipped before its suit and rank are taken.
    if (card != 0 && GetSuitOfCard(card) == suit) mask |= 1u << (GetRankOfCard(card) - 1);
  }
  return mask;
}

bool Holds(const Game& g, int seat, int suit, int rank) {
  // The range test comes first because rank - 1 is used as a shift count, which must not be
  // negative.
  if (rank < 1 || rank > 13) return false;
  return (HeldMask(g, seat, suit) >> (rank - 1)) & 1u;
}

bool SeenBy(const Game& g, int seat, int suit, int rank) {
  if (!ValidSeat(seat) || !ValidSuit(suit) || rank < 1 || rank > 13) return false;
  return g.Seen(seat, suit, rank);
}

bool IsShownOut(const Game& g, int seat, int suit) {
  if (!ValidSeat(seat) || !ValidSuit(suit)) return false;
  return g.SuitInfo(seat, suit).ShownOut != 0;
}

bool NoTrumpContract(const Game& g) { return g.ContractTrumpSuit == NoTrump; }

// A rank still out against the seat to act (the test of HighestOutRank).
bool RankIsOut(const Game& g, int suit, int rank) {
  const int seat = g.SeatToAct;
  if (!SeenBy(g, seat, suit, rank) && !Holds(g, seat, suit, rank)) return true;
  // For a defender, PartnerHoldsCard looks into dummy, so a dummy card counts as out against the
  // defender although it has been seen.
  return !OnDeclaringSide(g, seat) && SeenBy(g, seat, suit, rank) && PartnerHoldsCard(g, suit, rank);
}

}  // namespace

// Gives the opposite hand only for declarer and dummy; when a defender is to act the result is
// dummy, and PartnerHoldsCard follows suit.
int OtherHand(const Game& g) { return g.SeatToAct == g.Dummy ? g.Declarer : g.Dummy; }

bool OnDeclaringSide(const Game& g, int seat) {
  return ValidSeat(seat) && g.HandInfo(seat).DeclaringSide != 0;
}

int CountSuit(const Game& g, int seat, int suit) {
  const unsigned mask = HeldMask(g, seat, suit);
  int n = 0;
  for (int r = 0; r < 13; ++r) n += (mask >> r) & 1u;
  return n;
}

int CountSeenInSuit(const Game& g, int seat, int suit) {
  if (!ValidSeat(seat) || !ValidSuit(suit)) return 0;
  int n = 0;
  for (int rank = 1; rank <= 13; ++rank) n += g.Seen(seat, suit, rank) ? 1 : 0;
  return n;
}

bool HoldsCard(const Game& g, int suit, int rank) { return Holds(g, g.SeatToAct, suit, rank); }

bool PartnerHoldsCard(const Game& g, int suit, int rank) { return Holds(g, OtherHand(g), suit, rank); }

// The hands are kept in display order, a suit running from its ace down (or from its deuce up)
// when sorted; reading the suit by rank gives the card a scan of the sorted slots meets, and
// the right card even while a hand is not sorted.
int NthCardInSuit(const Game& g, int seat, int suit, int n) {
  const unsigned mask = HeldMask(g, seat, suit);
  if (mask == 0) return 0;
  // Values above 7 count from the bottom: 13 is the lowest card, 12 the next one up. Holding ranks
  // 13, 9 and 4, n = 12 becomes 3 - 1 = 2 and picks the 9. With a singleton, 12 becomes 0, which
  // the counter never matches, so the loop runs out and the lowest card is returned, just as when
  // n exceeds the suit's length.
  if (n > 7) n = CountSuit(g, seat, suit) - (13 - n);
  int count = 0;
  int last = 0;
  for (int rank = 13; rank >= 1; --rank) {
    if (!((mask >> (rank - 1)) & 1u)) continue;
    last = CardOf(suit, rank);
    if (++count == n) return last;
  }
  return last;
}

int TopCard(const Game& g, int suit) { return NthCardInSuit(g, g.SeatToAct, suit, 1); }
int SecondTopCard(const Game& g, int suit) { return NthCardInSuit(g, g.SeatToAct, suit, 2); }
int ThirdTopCard(const Game& g, int suit) { return NthCardInSuit(g, g.SeatToAct, suit, 3); }
int FourthTopCard(const Game& g, int suit) { return NthCardInSuit(g, g.SeatToAct, suit, 4); }
int SecondBottomCard(const Game& g, int suit) { return NthCardInSuit(g, g.SeatToAct, suit, 12); }
int BottomCard(const Game& g, int suit) { return NthCardInSuit(g, g.SeatToAct, suit, 13); }

int TopRank(const Game& g, int seat, int suit) { return GetRankOfCard(NthCardInSuit(g, seat, suit, 1)); }
int BottomRank(const Game& g, int seat, int suit) {
  return GetRankOfCard(NthCardInSuit(g, seat, suit, 13));
}
int PartnerTopRank(const Game& g, int suit) {
  return GetRankOfCard(NthCardInSuit(g, GetPartnerSeat(g.SeatToAct), suit, 1));
}
int PartnerSecondTopRank(const Game& g, int suit) {
  return GetRankOfCard(NthCardInSuit(g, GetPartnerSeat(g.SeatToAct), suit, 2));
}

// The bound is exclusive, and a rank above 14 is treated as 14, so the scan starts at the ace at
// most. When nothing lower is held the result is the lowest card of the suit, so a caller cannot
// take the answer as proof that it lies below rank.
int HighestCardBelow(const Game& g, int suit, int rank) {
  for (int r = std::min(rank, 14) - 1; r >= 1; --r)
    if (Holds(g, g.SeatToAct, suit, r)) return CardOf(suit, r);
  return BottomCard(g, suit);
}

int LowestCardAbove(const Game& g, int suit, int rank) {
  for (int r = std::max(rank, 0) + 1; r <= 13; ++r)
    if (Holds(g, g.SeatToAct, suit, r)) return CardOf(suit, r);
  return BottomCard(g, suit);
}

// Compares ranks only and does not check the suit of the winning card. An ace cannot be outranked,
// so the lowest card is given up at once, as it is when the search finds nothing.
int LowestCardBeatingWinner(const Game& g, int suit) {
  const int winner = GetWinningCardRank(g);
  if (winner == 13) return BottomCard(g, suit);
  for (int r = std::max(winner, 1); r <= 13; ++r)
    if (Holds(g, g.SeatToAct, suit, r)) return CardOf(suit, r);
  return BottomCard(g, suit);
}

// Goes low only when the led suit is still winning the trick and the seat's best card ranks under
// the winner.
int FollowHighOrLow(const Game& g, int suit) {
  if (suit == g.LedSuit && GetWinningCardSuit(g) == g.LedSuit &&
      TopRank(g, g.SeatToAct, suit) < GetWinningCardRank(g))
    return BottomCard(g, suit);
  return TopCard(g, suit);
}

// With a top rank of 3, ranks 2 and 1 are examined; with a top rank of 1 there is nothing beneath
// it and the answer is false.
bool LowCardOutBelow(const Game& g, int suit) {
  const int top = TopRank(g, g.SeatToAct, suit);
  return top <= 3 && OutCardsBetween(g, suit, top, 0) > 0;
}

// Returns 0 when nothing is out, so a test such as "top > HighestOutRank" then succeeds for any
// real rank.
int HighestOutRank(const Game& g, int suit) {
  if (!ValidSuit(suit)) return 0;
  for (int rank = 13; rank >= 1; --rank)
    if (RankIsOut(g, suit, rank)) return rank;
  return 0;
}

int SecondHighestOutRank(const Game& g, int suit) {
  if (!ValidSuit(suit)) return 0;
  int found = 0;
  for (int rank = 13; rank >= 1; --rank)
    if (RankIsOut(g, suit, rank) && ++found == 2) return rank;
  return 0;
}

// Both ends are exclusive and may come in either order: 10 and 6 examine ranks 9, 8 and 7. Unlike
// RankIsOut, it does not consult the seat's own hand, only what the seat has seen.
int OutCardsBetween(const Game& g, int suit, int rankA, int rankB) {
  if (!ValidSuit(suit)) return 0;
  const int lo = std::max(std::min(rankA, rankB), 0);
  const int hi = std::max(rankA, rankB);
  const bool defender = !OnDeclaringSide(g, g.SeatToAct);
  int n = 0;
  for (int r = lo + 1; r < hi && r <= 13; ++r) {
    if (!SeenBy(g, g.SeatToAct, suit, r))
      ++n;
    else if (defender && PartnerHoldsCard(g, suit, r))
      ++n;
  }
  return n;
}

// Ranks the two hands of the declaring side as one holding. With 13 and 10 in one hand and 12 in
// the other, n = 2 gives 12. Defenders get 0, as does an n below 1 or beyond the combined length.
int SideNthHighestRank(const Game& g, int suit, int n) {
  if (!OnDeclaringSide(g, g.SeatToAct) || !ValidSuit(suit)) return 0;
  for (int rank = 13; rank >= 1; --rank) {
    if (HoldsCard(g, suit, rank) || PartnerHoldsCard(g, suit, rank))
      if (--n == 0) return rank;
  }
  return 0;
}

// Walks the same order as SideNthHighestRank, so equal arguments describe the same card, here by
// the seat holding it.
int SideNthHighestHolder(const Game& g, int suit, int n) {
  if (!OnDeclaringSide(g, g.SeatToAct) || !ValidSuit(suit)) return 0;
  for (int rank = 13; rank >= 1; --rank) {
    if (HoldsCard(g, suit, rank)) {
      if (--n == 0) return g.SeatToAct;
    } else if (PartnerHoldsCard(g, suit, rank)) {
      if (--n == 0) return OtherHand(g);
    }
  }
  return 0;
}

int SideCardsAbove(const Game& g, int suit, int rank) {
  if (!OnDeclaringSide(g, g.SeatToAct) || !ValidSuit(suit)) return 0;
  int n = 0;
  for (int r = std::max(rank, 0) + 1; r <= 13; ++r)
    n += (HoldsCard(g, suit, r) ? 1 : 0) + (PartnerHoldsCard(g, suit, r) ? 1 : 0);
  return n;
}

// Works from the two hands and the cards played, not from the Seen marks used by HighestOutRank.
int CardsOutAbove(const Game& g, int suit, int rank) {
  if (!OnDeclaringSide(g, g.SeatToAct) || !ValidSuit(suit)) return 0;
  int n = 0;
  for (int r = std::max(rank, 0) + 1; r <= 13; ++r)
    if (!HoldsCard(g, suit, r) && !PartnerHoldsCard(g, suit, r) && !g.CardPlayed(CardOf(suit, r))) ++n;
  return n;
}

// Counts from declarer's view whichever seat is to act.
int CardsOutInSuit(const Game& g, int suit) {
  if (!ValidSuit(suit)) return 0;
  return 13 - CountSeenInSuit(g, g.Declarer, suit);
}

int SideTricks(const Game& g, int which) {
  const int side = SideOfSeat(g.SeatToAct);
  if (side == 0) return 0;
  // Sides are numbered 1 and 2, so 3 - side is the opposing one.
  return g.Tricks(which == 1 ? side : 3 - side);
}

int LosersToSpare(const Game& g) {
  const int declaringSide = SideOfSeat(g.Declarer);
  const int defenceTricks = declaringSide == 0 ? 0 : g.Tricks(3 - declaringSide);
  // A contract at level L needs 6 + L of 13 tricks, leaving 7 - L to lose. At level 4 with one
  // trick already lost, 7 - 4 - 1 = 2 remain; a negative result means the contract is already
  // down.
  return 7 - g.HighBid % 10 - defenceTricks;
}

// Adds up the ranks in both hands, so length counts as well as height. A tie goes to suitA.
int StrongerSideSuit(const Game& g, int suitA, int suitB) {
  auto strength = [&](int suit) {
    int sum = 0;
    for (int r = 1; r <= 13; ++r)
      sum += (HoldsCard(g, suit, r) ? r : 0) + (PartnerHoldsCard(g, suit, r) ? r : 0);
    return sum;
  };
  return strength(suitB) > strength(suitA) ? suitB : suitA;
}

int RoundsToDrawSuit(const Game& g, int suit) {
  if (!OnDeclaringSide(g, g.SeatToAct) || !ValidSuit(suit)) return 0;
  const int out = CardsOutInSuit(g, suit);
  const int defenderA = GetNextSeat(g.Dummy);
  const int defenderB = GetRelativeSeat(g.Dummy, -1);
  // Once one defender is out of the suit the other holds all that remain, and each round removes
  // just one. Otherwise the split is taken as even as possible: 5 out need (5 + 1) / 2 = 3 rounds.
  if (IsShownOut(g, defenderA, suit) || IsShownOut(g, defenderB, suit) ||
      CountSeenInSuit(g, g.Dummy, suit) > 11)
    return out;
  return (out + 1) / 2;
}

int OpeningLeadSuit(const Game& g) {
  const int leader = g.TrickLeaders(1);
  if (!ValidSeat(leader)) return 0;
  return GetSuitOfCard(g.PlayedCards(leader, 1));
}

// Tells whether seat's top card can win now. The ranks out are judged for SeatToAct even when
// another seat is passed. At no trump a top card suffices; in a suit contract the remaining tests
// look for a ruff.
bool CanCashSuit(const Game& g, int seat, int suit, int ignorePartner, int partnerMayRuff) {
  if (!ValidSeat(seat) || !ValidSuit(suit)) return false;
  if (TopRank(g, seat, suit) <= HighestOutRank(g, suit)) return false;
  if (NoTrumpContract(g)) return true;
  const int trumps = g.ContractTrumpSuit;
  const int partner = GetPartnerSeat(seat);
  const int previous = GetRelativeSeat(seat, -1);
  const int next = GetRelativeSeat(seat, 1);
  // Passing 0 for ignorePartner waives this test; any other value requires partner to be void in
  // the suit.
  if (!(CountSuit(g, partner, suit) == 0 || ignorePartner == 0)) return false;
  if (IsShownOut(g, previous, suit) && !IsShownOut(g, previous, trumps)) return false;
  // Partner plays after the next seat but before the previous one, so a trump in partner's hand
  // can answer a ruff only from the next seat. The flag counts as set when it is -1.
  if (IsShownOut(g, next, suit) && !IsShownOut(g, next, trumps) &&
      !(partnerMayRuff == -1 && CountSuit(g, partner, trumps) > 0))
    return false;
  // With 12 or more cards of the suit seen, at most one is unseen, so the opponents cannot both be
  // relied on to follow; then every trump must have been seen.
  return CountSeenInSuit(g, seat, suit) < 12 || CountSeenInSuit(g, seat, trumps) == 13;
}

bool OpponentMayRuff(const Game& g, int seat, int suit) {
  if (NoTrumpContract(g) || !ValidSeat(seat) || !ValidSuit(suit)) return false;
  const int trumps = g.ContractTrumpSuit;
  const bool allTrumpsSeen = CountSeenInSuit(g, seat, trumps) == 13;
  // No card of the suit is left unseen, so an opponent could ruff with any trump not yet accounted
  // for.
  if (CountSeenInSuit(g, seat, suit) == 13 && !allTrumpsSeen) return true;
  const int previous = GetRelativeSeat(seat, -1);
  const int next = GetRelativeSeat(seat, 1);
  const int partner = GetPartnerSeat(seat);
  if (IsShownOut(g, previous, suit) && !IsShownOut(g, previous, trumps) && !allTrumpsSeen) return true;
  // The next seat's ruff is discounted only when partner is void in the suit and has a top trump
  // not below the highest one out, and so can overruff.
  if (IsShownOut(g, next, suit) && !IsShownOut(g, next, trumps) &&
      (CountSuit(g, partner, suit) > 0 || TopRank(g, partner, trumps) < HighestOutRank(g, trumps)) &&
      !allTrumpsSeen)
    return true;
  return false;
}

// Looks for a partner's card that is worth the same as this one, walking down and then up through
// ranks partner has seen. For rank 10 with 9 and 8 seen and partner holding the 8, the answer is
// true; if a neighbour's 9 lies in the current trick, the downward walk stops there.
bool PartnerHoldsEquivalent(const Game& g, int card) {
  if (!OnDeclaringSide(g, g.SeatToAct) || card < 1 || card > 52) return false;
  const int rank = GetRankOfCard(card);
  const int suit = GetSuitOfCard(card);
  const int partner = GetPartnerSeat(g.SeatToAct);
  // The neighbours' cards in the current trick stand between the two cards.
  unsigned trickRanks = 0;
  for (int neighbour : {GetRelativeSeat(g.SeatToAct, -1), GetRelativeSeat(g.SeatToAct, 1)}) {
    const int played = g.CurrentTrickCards(neighbour);
    if (played != 0 && GetSuitOfCard(played) == suit) trickRanks |= 1u << (GetRankOfCard(played) - 1);
  }
  // This is tested before partner's holding, so partner's own card must also be marked as seen to
  // match.
  auto passable = [&](int r) { return SeenBy(g, partner, suit, r) && !((trickRanks >> (r - 1)) & 1u); };
  for (int r = rank - 1; r >= 1 && passable(r); --r)
    if (PartnerHoldsCard(g, suit, r)) return true;
  for (int r = rank + 1; r <= 13 && passable(r); ++r)
    if (PartnerHoldsCard(g, suit, r)) return true;
  return false;
}

// Estimates the tricks partner's hand can supply, counting in half tricks until the final
// division. The partner p and the hand read by PartnerHoldsCard are the same when seat is
// SeatToAct on the declaring side.
int SideQuickTricks(const Game& g, int seat, int countTrumpEntry) {
  if (!ValidSeat(seat)) return 0;
  const bool noTrump = NoTrumpContract(g);
  const int trumps = g.ContractTrumpSuit;
  const int p = GetPartnerSeat(seat);
  const bool trumpContract = !noTrump && ValidSuit(trumps);
  int total = 0;
  int ruffTotal = 0;
  int lastCash = 0;
  for (int s = 1; s <= 4; ++s) {
    // Trumps are left for the separate step after the loop, and a suit open to a ruff adds
    // nothing.
    if (!noTrump && (s == trumps || OpponentMayRuff(g, seat, s))) continue;
    int cash = 0;
    int ruff = 0;
    const int t = TopRank(g, p, s);
    const int seatCards = CountSuit(g, seat, s);
    const int partnerCards = CountSuit(g, p, s);
    if (t > HighestOutRank(g, s)) {
      // Seat needs a card below partner's winner, or the trick could not be won in partner's hand.
      if (seatCards > 0 && BottomRank(g, seat, s) < t) {
        cash = 2;
        // Each further rank in sequence adds a trick if both hands have the length for it. A gap
        // just below the top with the next rank held, such as 13 and 11, adds half a trick.
        if (PartnerHoldsCard(g, s, t - 1) && seatCards > 1 && partnerCards > 1) {
          cash += 2;
          if (PartnerHoldsCard(g, s, t - 2) && seatCards > 2 && partnerCards > 2) cash += 2;
        } else if (!PartnerHoldsCard(g, s, t - 1) && PartnerHoldsCard(g, s, t - 2) && seatCards > 1 &&
                   partnerCards > 1) {
          cash += 1;
        }
      }
      cash = std::min(cash, 2 * seatCards);
      // While trumps may be out, a round is worth counting only if both opponents can follow,
      // which uses two outstanding cards. With 4 out, a value of 6 drops to 4, or two tricks.
      if (trumpContract && CountSeenInSuit(g, seat, trumps) < 13) cash = std::min(cash, CardsOutInSuit(g, s));
    } else if (trumpContract && partnerCards == 0 && CountSuit(g, p, trumps) > 0 && seatCards > 0) {
      // Each ruff spends one card from seat and one trump from partner, so the shorter supply sets
      // the limit.
      ruff = std::min(2 * seatCards, 2 * CountSuit(g, p, trumps));
    }
    total += cash + ruff;
    ruffTotal += ruff;
    lastCash = cash;
  }
  if (trumpContract && countTrumpEntry == -1) {
    int trumpValue = lastCash;
    const int outTop = HighestOutRank(g, trumps);
    const int partnerTrumps = CountSuit(g, p, trumps);
    const int partnerSecondTrump = GetRankOfCard(NthCardInSuit(g, p, trumps, 2));
    if (partnerTrumps >= 2 && partnerSecondTrump > outTop &&
        partnerSecondTrump > BottomRank(g, g.SeatToAct, trumps) &&
        CountSuit(g, g.SeatToAct, trumps) >= 3) {
      trumpValue += 4;
    } else if (TopRank(g, p, trumps) > outTop && TopRank(g, p, trumps) > BottomRank(g, seat, trumps) &&
               CountSuit(g, seat, trumps) > 0) {
      trumpValue += 2;
    }
    // Ruffs already counted draw on the same trumps, so only the excess is added: 4 against a ruff
    // total of 2 adds 2.
    if (trumpValue > ruffTotal) total += trumpValue - ruffTotal;
  }
  // An odd half trick is dropped, so 5 halves give 2 tricks.
  return total / 2;
}

}  // namespace bridge
