/*
 * Values the dealt hands and reads the auction back into what partner has shown, so that the
 * bidding rules can pick a suit or a fit. AnalyzeDeal fills the suit and hand records once per
 * deal, with ScoreHandsForBidding ranking each hand's biddable suits. During the auction
 * EvaluateSeatHand rebuilds the bid counts and partner's ShownLength from the recorded calls, and
 * FindFit and the two suit choosers run it first because they depend on its results. The
 * per-strain counts in Game are shared and hold one seat's point of view at a time, so they are
 * valid just for the seat evaluated last.
 */
#include "bridge/bidding/valuation.h"

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/play/cards.h"
#include "bridge/play/finders.h"

namespace bridge {

namespace {

// Seat 0 is the starting value of CardOwner and of roles such as Opener and Overcaller; it must be
// turned away before it indexes arrays that start at 1.
bool ValidSeat(int seat) { return seat >= 1 && seat <= Seats; }

// The round of the seat's first call above 0; 0 when none.
int FirstRealBidRound(const Game& g, int seat) {
  for (int round = 1; round <= Rounds; ++round)
    if (CallAt(g, seat, round) > 0) return round;
  return 0;
}

// The seat's first action after an opening: its round 1 call, or its round 2 call when the
// round 1 call has strain 0 (a pass or no call).
int FirstActionRound(const Game& g, int seat) { return StrainOf(CallAt(g, seat, 1)) == 0 ? 2 : 1; }

// 1 when the seat has called no trump in a round in which the Opener did not bid 2 clubs.
int BidNoTrumpFlag(const Game& g, int seat) {
  // A no trump call made in the same round as the Opener's 2 clubs is skipped, so a 2 no trump
  // reply to that opening does not count. The result is a flag, not a count: two no trump bids
  // still give 1.
  for (int round = 1; round <= Rounds; ++round)
    if (CallAt(g, g.Opener, round) != TwoClubs && IsBid(CallAt(g, seat, round)) &&
        StrainOf(CallAt(g, seat, round)) == NoTrump)
      return 1;
  return 0;
}

// True for ace and king, or for ace, queen and jack, in the suit; ranks run from 1 for the deuce
// to 13 for the ace.
bool HoldsTopCombination(const Game& g, int suit) {
  return (HoldsCard(g, suit, 13) && HoldsCard(g, suit, 12)) ||
         (HoldsCard(g, suit, 13) && HoldsCard(g, suit, 11) && HoldsCard(g, suit, 10));
}

// The limit is tested against TimesBid, so artificial bids use up the allowance too, while the
// opponents' count holds natural bids only. EvaluateSeatHand must have run for this seat, or the
// opponents' count belongs to another point of view.
bool IsCandidate(const Game& g, int seat, int suit) {
  const SuitRecord& s = g.SuitInfo(seat, suit);
  return s.BiddableTimes > s.TimesBid && g.OpponentsBidCount(suit) == 0;
}

}  // namespace

// Adds into the records rather than setting them, so running it twice without a reset doubles
// lengths and points. The first loop gathers honours card by card; the second turns suit lengths
// into points and biddable times, which need the finished lengths.
void AnalyzeDeal(Game& g) {
  // Counting down meets each suit's ace first, then king, queen and jack. The quick trick steps
  // below rely on that order, since each looks at what the higher honours have already scored.
  for (int card = Cards; card >= 1; --card) {
    const int owner = g.CardOwner(card);
    if (!ValidSeat(owner)) continue;
    SuitRecord& s = g.SuitInfo(owner, GetSuitOfCard(card));
    ++s.Length;
    switch (GetRankOfCard(card)) {
      case 10:  // jack
        s.HighCardPoints += 1;
        ++s.Honours;
        s.HonourWeight += 2;
        break;
      case 11:  // queen
        s.HighCardPoints += 2;
        ++s.Honours;
        // In halves: ace-queen goes from 2 to 3 and king-queen from 1 to 2, while a queen without
        // a higher honour stays at 0 and ace-king-queen stays at 4.
        if (s.QuickTricks >= 1 && s.QuickTricks <= 3) ++s.QuickTricks;
        s.HonourWeight += 2;
        break;
      case 12:  // king
        s.HighCardPoints += 3;
        ++s.Honours;
        ++g.HandInfo(owner).Kings;
        // A king under the ace brings the suit to 4 halves, two full tricks; without the ace it is
        // worth 1.
        s.QuickTricks = s.QuickTricks == 2 ? 4 : s.QuickTricks + 1;
        s.HonourWeight += 2;
        break;
      case 13:  // ace
        s.HighCardPoints += 4;
        ++s.Honours;
        s.QuickTricks = 2;
        s.HonourWeight = 2;
        ++g.HandInfo(owner).Aces;
        break;
      default:
        break;
    }
  }
  for (int seat = 1; seat <= Seats; ++seat) {
    HandRecord& h = g.HandInfo(seat);
    for (int suit = 1; suit <= 4; ++suit) {
      SuitRecord& s = g.SuitInfo(seat, suit);
      h.Points += s.HighCardPoints;
      h.HighCardPoints += s.HighCardPoints;
      h.DummyPoints += s.HighCardPoints;
      h.QuickTricks += s.QuickTricks;
      const bool fewHonourPoints = s.HighCardPoints >= 1 && s.HighCardPoints <= 3;
      switch (s.Length) {
        case 0:
          h.Points += 3;
          h.DummyPoints += 5;
          s.BiddableTimes = 0;
          break;
        case 1:
          // A singleton king, queen or jack already counts its honour points, so its shortness is
          // worth one point less. A singleton ace, with 4 points, gets the full value.
          h.Points += fewHonourPoints ? 1 : 2;
          h.DummyPoints += fewHonourPoints ? 2 : 3;
          s.BiddableTimes = 0;
          break;
        case 2: {
          // Three points in two cards can be a king with a small card or queen-jack; the honour
          // count tells them apart. The king keeps the doubleton's point, queen-jack loses it.
          const bool queenJack = s.HighCardPoints == 3 && s.Honours == 2;
          const bool weak = s.HighCardPoints == 1 || s.HighCardPoints == 2 || queenJack;
          h.Points += weak ? 0 : 1;
          h.DummyPoints += 1;
          s.BiddableTimes = 0;
          break;
        }
        case 3:
          s.BiddableTimes = 0;
          break;
        case 4:
          s.BiddableTimes = s.HighCardPoints >= 4 ? 1 : 0;
          break;
        case 5:
          h.Points += 1;
          s.BiddableTimes = s.HighCardPoints >= 3 ? 2 : 1;
          break;
        default:
          // Six cards add 3 points and seven add 5.
          h.Points += 1 + 2 * (s.Length - 5);
          s.BiddableTimes = s.Length >= 7 ? 3 : 2;
          break;
      }
      s.DealtBiddableTimes = s.BiddableTimes;
    }
    if (h.Points < 0) h.Points = 0;
    ScoreHandsForBidding(g, seat);
  }
}

// Ranks the biddable suits by BiddableTimes. It expects BiddableSuits and the three suit fields at
// 0, since it counts on from them and reads 0 as an empty place.
void ScoreHandsForBidding(Game& g, int seat) {
  HandRecord& h = g.HandInfo(seat);
  auto times = [&](int suit) { return suit == 0 ? 0 : g.SuitInfo(seat, suit).BiddableTimes; };
  // Going down from spades with strict comparisons leaves the higher-ranking suit in front when
  // two suits have equal BiddableTimes.
  for (int suit = 4; suit >= 1; --suit) {
    SuitRecord& s = g.SuitInfo(seat, suit);
    if (s.BiddableTimes > 0) {
      ++h.BiddableSuits;
      if (h.BestSuit == 0) {
        h.BestSuit = suit;
      } else if (s.BiddableTimes > times(h.BestSuit)) {
        // The old second suit must move to third place before the old best overwrites it.
        h.ThirdSuit = h.SecondSuit;
        h.SecondSuit = h.BestSuit;
        h.BestSuit = suit;
      } else if (h.SecondSuit == 0) {
        h.SecondSuit = suit;
      } else if (s.BiddableTimes > times(h.SecondSuit)) {
        h.ThirdSuit = h.SecondSuit;
        h.SecondSuit = suit;
      } else {
        h.ThirdSuit = suit;
      }
    }
    // A lone queen or jack in a short suit weighs half.
    if (s.HonourWeight == 2 && s.QuickTricks == 0 && s.Length < 4) s.HonourWeight = 1;
  }
  // A hand with at most one biddable suit is square when it has no singleton or void, at most one
  // doubleton and no suit biddable twice. So 4-4-3-2 can qualify, and 5-3-3-2 does only if the
  // five-card suit has fewer than 3 high-card points. The mark 5 cannot be confused with a real
  // count, which is at most 4.
  if (h.BiddableSuits < 2) {
    bool square = true;
    int doubletons = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      const SuitRecord& s = g.SuitInfo(seat, suit);
      if (s.Length < 2 || s.BiddableTimes > 1) square = false;
      if (s.Length == 2) ++doubletons;
    }
    if (doubletons > 1) square = false;
    if (square) h.BiddableSuits = 5;
  }
  if (h.BestSuit != 0 && h.SecondSuit != 0) {
    const SuitRecord& best = g.SuitInfo(seat, h.BestSuit);
    const SuitRecord& second = g.SuitInfo(seat, h.SecondSuit);
    // A best suit ahead in both biddable times and high-card points takes second place as well;
    // the former second suit moves to third and replaces what stood there.
    if (best.BiddableTimes > second.BiddableTimes && best.HighCardPoints > second.HighCardPoints) {
      h.ThirdSuit = h.SecondSuit;
      h.SecondSuit = h.BestSuit;
    }
  }
}

void EvaluateSeatHand(Game& g, int seat) {
  if (!ValidSeat(seat)) return;
  const int p = GetPartnerSeat(seat);
  // 1.
  for (int s = 1; s <= Seats; ++s)
    for (int suit = 1; suit <= 4; ++suit) g.SuitInfo(s, suit).NaturalTimesBid = g.SuitInfo(s, suit).TimesBid;
  // Artificial bids.
  const int opener = g.Opener;
  // Every NaturalTimesBid has just been reset from TimesBid, so the deductions below start afresh
  // on each call and do not pile up.
  const int openerFirst = GetFirstRealBid(g, opener);
  if (ValidSeat(g.Overcaller) && ValidSeat(opener)) {
    const int cue = GetFirstRealBid(g, g.Overcaller);
    // Calls are strain x 10 + level, so one more than the opening is the same strain a level
    // higher: 32 over 31. Such an overcall bids the opener's own suit and is not counted as length
    // in it.
    if (openerFirst > 0 && cue == openerFirst + 1 && StrainOf(cue) >= 1 && StrainOf(cue) <= 4)
      --g.SuitInfo(g.Overcaller, StrainOf(cue)).NaturalTimesBid;
  }
  // These deductions apply only when the opener or the responder is being evaluated; for the other
  // side the same calls still count as natural.
  if (ValidSeat(g.Responder) && ValidSeat(opener) && (seat == opener || seat == g.Responder)) {
    const int openingRound = FirstRealBidRound(g, opener);
    const bool calledSince = CountSeatCalls(g, opener) > openingRound;
    const int responseRound = FirstActionRound(g, g.Responder);
    const int response = CallAt(g, g.Responder, responseRound);
    // A club opening stops counting as clubs once the opener has called again without repeating
    // the suit.
    if (StrainOf(openerFirst) == 1 && calledSince && g.SuitInfo(opener, 1).TimesBid == 1) {
      g.SuitInfo(opener, 1).NaturalTimesBid = 0;
    } else if (StrainOf(openerFirst) == NoTrump && !calledSince && IsBid(response) && StrainOf(response) == 1 &&
               !IsJumpBid(g, g.Responder, responseRound)) {
      g.SuitInfo(g.Responder, 1).NaturalTimesBid = 0;
    }
    // 22 is 2 diamonds. As the reply to 2 clubs, in round 1 or after a first-round pass, it says
    // nothing about diamonds unless the suit is bid again.
    const bool negativeRound = CallAt(g, g.Responder, 1) == 22 ||
                               (CallAt(g, g.Responder, 1) == Pass && CallAt(g, g.Responder, 2) == 22);
    if (openerFirst == TwoClubs && negativeRound && g.SuitInfo(g.Responder, 2).TimesBid == 1)
      g.SuitInfo(g.Responder, 2).NaturalTimesBid = 0;
  }
  // Per-strain counts from this seat's point of view.
  const int rho = GetRelativeSeat(seat, -1);
  const int lho = GetRelativeSeat(seat, 1);
  for (int suit = 1; suit <= 4; ++suit) {
    // Both opponents are added together, so a suit each has bid once counts 2.
    g.OpponentsBidCount(suit) = g.SuitInfo(rho, suit).NaturalTimesBid + g.SuitInfo(lho, suit).NaturalTimesBid;
    g.OwnBidCount(suit) = g.SuitInfo(seat, suit).NaturalTimesBid;
    g.PartnerBidCount(suit) = g.SuitInfo(p, suit).NaturalTimesBid;
  }
  g.PartnerBidCount(NoTrump) = BidNoTrumpFlag(g, p);
  // The seat's own and the opponents' no trump bids are counted the same way, so that the
  // conventions' test of what the pair has bid in no trump reads both partners.
  g.OwnBidCount(NoTrump) = BidNoTrumpFlag(g, seat);
  // Each flag is 0 or 1, so this can reach 2, unlike the seat's own and the partner's no trump
  // counts.
  g.OpponentsBidCount(NoTrump) = BidNoTrumpFlag(g, rho) + BidNoTrumpFlag(g, lho);
  // The round of the partner's last bid of each suit.
  int notedRound[5] = {0, 0, 0, 0, 0};
  // Later rounds overwrite earlier ones. When partner passed in round 1, the noted round is one
  // less, so a first bid in round 2 is judged like one made in round 1.
  int bidRound[5] = {0, 0, 0, 0, 0};
  for (int round = 1; round <= Rounds; ++round) {
    const int call = CallAt(g, p, round);
    if (IsBid(call) && StrainOf(call) <= 4) bidRound[StrainOf(call)] = round;
  }
  const bool partnerPassedFirst = CallAt(g, p, 1) == Pass;
  for (int suit = 1; suit <= 4; ++suit)
    notedRound[suit] = bidRound[suit] == 0 ? 0 : bidRound[suit] - (partnerPassedFirst ? 1 : 0);
  // What the partner's bids show.
  const int partnerFirst = GetFirstRealBid(g, p);
  const int partnerFirstRound = FirstRealBidRound(g, p);
  const int overcallerFirst = GetFirstRealBid(g, g.Overcaller);
  for (int suit = 1; suit <= 4; ++suit) {
    const int n = g.SuitInfo(p, suit).NaturalTimesBid;
    int shown = 0;
    if (n <= 0) {
      // A no trump bid promises at least a doubleton in the suits partner has not named.
      shown = g.PartnerBidCount(NoTrump) == 1 ? 2 : 0;
    } else if (n == 1) {
      const bool redoublingResponder =
          p == g.Responder && GetFirstRealBid(g, g.Responder) == Redouble;
      const bool noTrumpOpener = p == opener && StrainOf(openerFirst) == NoTrump;
      if (HoldsTopCombination(g, suit)) {
        shown = 5;
      } else if (notedRound[suit] < 3 || (notedRound[suit] < 4 && (redoublingResponder || noTrumpOpener))) {
        // An early bid promises four cards, but three when this seat has itself bid the suit
        // twice. A late one, in the last branch, promises two.
        shown = g.SuitInfo(seat, suit).NaturalTimesBid == 2 ? 3 : 4;
      } else {
        shown = 2;
      }
      const int suitBid = CallAt(g, p, bidRound[suit]);
      const int lastCall = GetLastCall(g, p);
      // Partner's only bid, made at the three level or higher by the opener or overcaller, shows a
      // seven-card suit. The tests after this one run later and take precedence over it.
      if ((p == opener || p == g.Overcaller) && lastCall == partnerFirst && CountSeatCalls(g, p) == partnerFirstRound &&
          IsBid(lastCall) && LevelOf(lastCall) >= 3)
        shown = 7;
      // An overcaller's first suit is read from its level: five cards at the one level, six at the
      // two level.
      if (p == g.Overcaller && IsBid(partnerFirst) && StrainOf(partnerFirst) == suit) shown = LevelOf(suitBid) + 4;
      if (p == g.Advancer && IsBid(overcallerFirst) && StrainOf(overcallerFirst) == suit) shown = 4 - LevelOf(suitBid);
    } else if (n == 2) {
      shown = HoldsTopCombination(g, suit) ? 6 : 5;
    } else {
      shown = 7;
    }
    g.SuitInfo(p, suit).ShownLength = shown;
  }
  // A first suit is at least five cards long when another suit has shown more than four.
  if (IsBid(partnerFirst) && StrainOf(partnerFirst) <= 4) {
    const int first = StrainOf(partnerFirst);
    bool longerElsewhere = false;
    for (int suit = 1; suit <= 4; ++suit)
      if (suit != first && g.SuitInfo(p, suit).ShownLength > 4) longerElsewhere = true;
    int& shown = g.SuitInfo(p, first).ShownLength;
    if (longerElsewhere && shown >= 1 && shown <= 4) shown = 5;
  }
}

// Rebuilds the seat's fits from its own lengths plus what partner has shown. After the seat's own
// 4 or 5 no trump (54, 55) it returns early and the earlier fits stand.
void FindFit(Game& g, int seat) {
  if (!ValidSeat(seat)) return;
  const int last = GetLastCall(g, seat);
  if (last == 54 || last == 55) return;
  const int p = GetPartnerSeat(seat);
  for (int suit = 1; suit <= 4; ++suit) g.SuitInfo(seat, suit).CombinedLength = 0;
  EvaluateSeatHand(g, seat);
  HandRecord& h = g.HandInfo(seat);
  h.BestFit = 0;
  h.SecondFit = 0;
  auto combined = [&](int strain) { return strain >= 1 && strain <= 4 ? g.SuitInfo(seat, strain).CombinedLength : 0; };
  for (int suit = 1; suit <= 4; ++suit) {
    SuitRecord& s = g.SuitInfo(seat, suit);
    s.CombinedLength = s.Length + g.SuitInfo(p, suit).ShownLength;
    if (s.CombinedLength >= 8) {
      // Suits are tried upwards and a tie replaces the best, so with eight clubs and eight hearts
      // the best fit is hearts and the second clubs. Seven cards together can only fill an empty
      // second place.
      if (h.BestFit == 0 || s.CombinedLength >= combined(h.BestFit)) {
        h.SecondFit = h.BestFit;
        h.BestFit = suit;
      } else if (h.SecondFit == 0 || combined(h.SecondFit) < s.CombinedLength) {
        h.SecondFit = suit;
      }
    } else if (s.CombinedLength == 7 && h.SecondFit == 0) {
      h.SecondFit = suit;
    }
  }
  // Once partner has bid no trump, that becomes the best fit unless a suit is too weak: a
  // singleton or void, a doubleton below 4 points that partner has not bid, or three cards without
  // an honour. The suit that was best moves to second.
  if (g.PartnerBidCount(NoTrump) == 1) {
    bool unsuitable = false;
    for (int suit = 1; suit <= 4; ++suit) {
      const SuitRecord& s = g.SuitInfo(seat, suit);
      if (s.Length < 2) unsuitable = true;
      if (s.Length == 2 && s.HighCardPoints < 4 && g.PartnerBidCount(suit) == 0) unsuitable = true;
      if (s.Length == 3 && s.HighCardPoints == 0) unsuitable = true;
    }
    if (!unsuitable) {
      h.SecondFit = h.BestFit;
      h.BestFit = NoTrump;
    }
  }
  // The -1 is permanent and is left alone; otherwise the answer is worked out again on each call.
  // A suit of four or more cards counts as stopped whatever its honours, and a singleton only if
  // it is the ace.
  if (h.NoTrumpOk != -1) {
    h.NoTrumpOk = 1;
    for (int suit = 1; suit <= 4; ++suit) {
      const SuitRecord& s = g.SuitInfo(seat, suit);
      const bool partnerBid = g.PartnerBidCount(suit) > 0;
      const bool opponentsBid = g.OpponentsBidCount(suit) > 0;
      bool unstopped = false;
      if (s.Length < 2)
        unstopped = s.HighCardPoints < 4;
      else if (s.Length == 2)
        unstopped = (s.HighCardPoints < 3 && !partnerBid) || opponentsBid;
      else if (s.Length == 3)
        unstopped = (s.HighCardPoints < 2 && !partnerBid) || opponentsBid;
      if (unstopped) h.NoTrumpOk = 0;
    }
  }
}

// The partner who first bid the strain is taken as declarer and counts Points; the other counts
// dummy points adjusted for support. If neither has bid it, the seat counts as dummy. No trump
// uses high cards alone.
int PointsForStrain(const Game& g, int seat, int strain) {
  if (!ValidSeat(seat)) return 0;
  const HandRecord& h = g.HandInfo(seat);
  if (strain == NoTrump) return h.HighCardPoints;
  const int p = GetPartnerSeat(seat);
  const int dealer = ValidSeat(g.Dealer) ? g.Dealer : South;
  // The dealer and the next seat call before their partners in each round, so this order settles
  // who was first when both bid the strain in the same round.
  const bool seatFirst = seat == dealer || seat == GetNextSeat(dealer);
  const int firstSeat = seatFirst ? seat : p;
  const int secondSeat = seatFirst ? p : seat;
  for (int round = 1; round <= Rounds; ++round) {
    for (int who : {firstSeat, secondSeat}) {
      const int call = CallAt(g, who, round);
      if (IsBid(call) && StrainOf(call) == strain)
        return who == seat ? h.Points : h.DummyPoints + SupportAdjustment(g, seat, strain);
    }
  }
  return h.DummyPoints + SupportAdjustment(g, seat, strain);
}

int SupportAdjustment(const Game& g, int seat, int suit) {
  if (!ValidSeat(seat) || suit < 1 || suit > 4) return 0;
  const SuitRecord& s = g.SuitInfo(seat, suit);
  const int fit = s.Length + g.SuitInfo(GetPartnerSeat(seat), suit).ShownLength;
  int adjustment = 0;
  // With at least three cards in support, a nine-card fit adds 1, ten cards 3 and eleven 5.
  if (fit >= 9 && s.Length >= 3) adjustment += 1 + 2 * (fit - 9);
  if (s.HighCardPoints >= 1 && s.HighCardPoints <= 3) adjustment += 1;
  // Shortness in the trump suit itself is worth nothing, so this takes back what AnalyzeDeal added
  // to DummyPoints. A void gives back its 5; a singleton king gained 2 there and gets 1 - 3 = -2
  // here.
  if (s.Length == 0) adjustment -= 5;
  if (s.Length == 1) adjustment -= 3;
  if (s.Length == 2) adjustment -= 1;
  return adjustment;
}

int ChooseSuitToBid(Game& g, int seat, int mode) {
  if (!ValidSeat(seat)) return 0;
  EvaluateSeatHand(g, seat);
  if (mode == 2) {
    int best = 0;
    for (int suit = 4; suit >= 1; --suit) {
      const SuitRecord& s = g.SuitInfo(seat, suit);
      const bool candidate = IsCandidate(g, seat, suit) ||
                             (s.BiddableTimes > s.TimesBid && g.OpponentsBidCount(suit) == 1 && s.Length >= 7);
      if (candidate && (best == 0 || s.Length > g.SuitInfo(seat, best).Length)) best = suit;
    }
    return best;
  }
  if (mode == 1) {
    for (int suit = 4; suit >= 1; --suit)
      if (IsCandidate(g, seat, suit)) return suit;
    return 0;
  }
  for (int suit = 1; suit <= 4; ++suit)
    if (IsCandidate(g, seat, suit)) return suit;
  return 0;
}

int ChooseSuitFromShortest(Game& g, int seat, int mode) {
  if (!ValidSeat(seat)) return 0;
  EvaluateSeatHand(g, seat);
  // Starting from spades with a strict comparison, equal lengths leave the higher-ranking suit as
  // the shortest. A shortest suit has at most three cards, which AnalyzeDeal makes not biddable,
  // so the pick normally falls further along the order.
  int shortest = 4;
  for (int suit = 3; suit >= 1; --suit)
    if (g.SuitInfo(seat, suit).Length < g.SuitInfo(seat, shortest).Length) shortest = suit;
  int order[4];
  if (mode == 1) {
    // Downwards from the shortest suit to clubs, then from spades down to just above it.
    const int start = shortest == 1 ? 4 : shortest;
    int i = 0;
    for (int suit = start; suit >= 1; --suit) order[i++] = suit;
    for (int suit = 4; suit > start; --suit) order[i++] = suit;
  } else {
    // Upwards from the shortest suit to spades, then from clubs up to just below it.
    const int start = shortest == 4 ? 1 : shortest;
    int i = 0;
    for (int suit = start; suit <= 4; ++suit) order[i++] = suit;
    for (int suit = 1; suit < start; ++suit) order[i++] = suit;
  }
  for (int suit : order)
    if (IsCandidate(g, seat, suit)) return suit;
  return 0;
}

}  // namespace bridge
