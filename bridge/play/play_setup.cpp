// The start of the play (declarer, dummy, opening leader), the lead dispatch, the declarer's
// plan choice, and the last guard every chosen card passes.
#include <algorithm>
#include <cassert>

#include "bridge/bidding/auction.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/card_play.h"
#include "bridge/play/cross_ruff.h"
#include "bridge/play/declarer_plans.h"
#include "bridge/play/play_words.h"
#include "bridge/play/table.h"

namespace bridge {

using namespace words;

// Turns a finished auction into the seats of the play, then steers the leads. SetUpPlayFromAuction
// has to come first, as the plan and lead code reads the trump suit, declarer, dummy and
// DeclaringSide flags it sets. ChoosePlan weighs long suit tricks against ruffs and leaves its
// verdict in CurrentPlan, which PlayDeclarerLead switches on in suit contracts. PlayChosenCard
// swaps a card the seat may not play for a fallback before PlayCard gets it.
const char* const kCrossRuffQuestion =
    "Chose Yes to play this hand as a crossruff plan instead of a long suit establishment plan.";

// Walks the calls in order from the dealer to the first bid of the final strain by the winning
// pair: if South opens 1 spade and North ends in 4 spades, South declares.
void SetUpPlayFromAuction(Game& g) {
  g.ContractTrumpSuit = StrainOf(g.HighBid);
  g.Declarer = 0;
  const int dealer = g.Dealer >= 1 && g.Dealer <= Seats ? g.Dealer : South;
  const int lastRound = std::min(g.AuctionRound, Rounds);
  for (int round = 1; round <= lastRound && g.Declarer == 0; ++round) {
    int seat = dealer;
    for (int i = 0; i < Seats && g.Declarer == 0; ++i, seat = GetNextSeat(seat)) {
      const int call = CallAt(g, seat, round);
      if (IsBid(call) && StrainOf(call) == g.ContractTrumpSuit &&
          (seat == g.HighBidder || seat == Partner(g.HighBidder)))
        g.Declarer = seat;
    }
  }
  if (g.Declarer == 0) g.Declarer = g.HighBidder;  // the contract's own bid names its strain
  g.Dummy = Partner(g.Declarer);
  // The declarer's left-hand opponent leads: dummy 3 gives 2, and dummy 1 wraps round to 4.
  g.TrickLeader = g.Dummy == 1 ? 4 : g.Dummy - 1;
  // Partners sit two apart, so the sum names the pair: 1 + 3 is 4, 2 + 4 is 6.
  g.DeclaringPairSum = g.Dummy + g.Declarer;
  g.HandInfo(g.Dummy).DeclaringSide = -1;
  g.HandInfo(g.Declarer).DeclaringSide = -1;
}

void ChooseLead(Game& g) {
  g.SeatToAct = g.TrickLeader;
  if (g.HandInfo(g.TrickLeader).DeclaringSide == -1) {
    PlayDeclarerLead(g);
  } else {
    // The plan as it stood at every lead, so that a take-back of any trick restores it.
    g.PlanByTrick(g.TrickNumber) = g.CurrentPlan;
    ChooseDefensiveLead(g);
  }
}

// Game level is four of a major (trumps 3 and 4) or five of a minor (1 and 2). The gate is open in
// tricks 1 to 8 while trumps are still out.
bool ClearingLosersGate(const Game& g) {
  const int trumps = Trumps(g);
  const int level = Level(g);
  const bool gameLevel = SuitPlay(g) && ((trumps >= 3 && level >= 4) || (trumps <= 2 && level >= 5));
  return gameLevel && g.TrickNumber < 9 && CardsOutInSuit(g, trumps) > 0;
}

void PlayDeclarerLead(Game& g) {
  g.SeeToTheEnd = 0;
  g.PlanByTrick(g.TrickNumber) = g.CurrentPlan;
  // Negating the seat marks this lead as used: 3 becomes -3, which matches no leader.
  if (g.TrumpLeadHand == g.TrickLeader) g.TrumpLeadHand = -g.TrumpLeadHand;
  // When no card comes back, the lead falls through to the current plan.
  if (ClearingLosersGate(g)) {
    const int card = PlayClearingLosers(g);
    if (card > 0) {
      g.WhyText = "Clearing Losers\r\n";
      PlayChosenCard(g, g.TrickLeader, card);
      return;
    }
  }
  if (NoTrumpPlay(g)) {
    PlayNoTrumpPlan(g);
    // A lead taken back during the human's wait leaves the reasons as they were.
    if (g.RestartRequest == 0) g.WhyText = "No Trump\r\n";
    return;
  }
  switch (g.CurrentPlan) {
    case 1:
      g.WhyText = "Long Suit Est.\r\n";
      PlayLongSuitPlan(g);
      break;
    case -1:
      g.WhyText = "Cross Ruff\r\n";
      PlayCrossRuffPlan(g);
      break;
    case 3:
      g.WhyText = "High Cards And Out\r\n";
      PlayHighCardsAndOut(g);
      break;
    default:
      g.WhyText = "End Game.\r\n";
      PlayEndGame(g);
      break;
  }
}

namespace {

// Declarer's and dummy's holdings in one suit, by length. isLong marks a side suit worth
// establishing, shortSide one where the shorter hand may ruff.
struct SuitShape {
  int longHand = 0;
  int shortHand = 0;
  int longCount = 0;
  int shortCount = 0;
  bool isLong = false;
  bool shortSide = false;
};

// Probes the trump rules for hand as the leader, with nothing of the probe left behind: the
// plan, the reasons, the seats and whatever the switch to the cross ruff counts.
bool TrumpLeadProbe(Game& g, int hand) {
  // Any further field that DrawTrumps or FindFinesse comes to change must be saved and restored
  // here too.
  const int leader = g.TrickLeader, toAct = g.SeatToAct, plan = g.CurrentPlan, seeToTheEnd = g.SeeToTheEnd;
  const std::string why = g.WhyText;
  const PlanCounts counts = SavePlanCounts(g);
  g.TrickLeader = hand;
  g.SeatToAct = hand;
  bool found = DrawTrumps(g) > 0 && FindFinesse(g, Trumps(g), 1) != 0;
  g.TrickLeader = leader;
  g.SeatToAct = toAct;
  g.CurrentPlan = plan;
  g.SeeToTheEnd = seeToTheEnd;
  g.WhyText = why;
  RestorePlanCounts(g, counts);
  return found;
}

}  // namespace

// Rates each suit first, then decides. In a suit contract the cross ruff (-1) is looked for in
// hands that are short in opposite places, and only a plan still at 0 goes on to the comparison of
// tricks.
void ChoosePlan(Game& g) {
  const int declarer = g.Declarer, dummy = g.Dummy;
  const int trumps = Trumps(g);
  auto out = [&](int s) { return 13 - (CountSuit(g, declarer, s) + CountSuit(g, dummy, s)); };
  auto hcp = [&](int seat, int s) { return g.SuitInfo(seat, s).HighCardPoints; };
  g.DummyRuffs = 0;
  g.DeclarerRuffs = 0;
  g.SideSuitHand = 0;
  g.CurrentPlan = 0;
  int longTricks = 0, longSuits = 0, shortSides = 0;
  SuitShape shape[5];
  for (int s = 1; s <= 4; ++s) {
    SuitShape& sh = shape[s];
    const int dl = CountSuit(g, dummy, s), dr = CountSuit(g, declarer, s);
    if (dl != dr)
      sh.longHand = dl > dr ? dummy : declarer;
    else
      sh.longHand = hcp(declarer, s) > hcp(dummy, s) ? declarer : dummy;
    sh.shortHand = Partner(sh.longHand);
    sh.longCount = CountSuit(g, sh.longHand, s);
    sh.shortCount = CountSuit(g, sh.shortHand, s);
    const bool notTrumps = s != trumps;
    if (notTrumps && sh.shortCount < 3) {
      // At most three rounds count: 5 opposite 1 gives 3 - 1 = 2 ruffs for the short hand.
      const int ruffs = std::min(sh.longCount, 3) - sh.shortCount;
      (sh.shortHand == dummy ? g.DummyRuffs : g.DeclarerRuffs) += ruffs;
      if (sh.longCount != sh.shortCount) {
        sh.shortSide = true;
        ++shortSides;
      }
    }
    // A 5-3 fit leaves 5 out, so n is 5 / 2 + 1 = 3 and the five cards qualify as long.
    const int n = out(s) / 2 + 1;
    if (notTrumps && sh.longCount > n) {
      sh.isLong = true;
      g.ShortHand(s) = sh.shortHand;
      ++longSuits;
      // w counts the top cards held without a gap: with the queen (11) highest out it is 2. In the
      // 5-3 fit w - n is -1, so 5 - (3 - 2) = 4 tricks are expected.
      const int w = 13 - HighestOutRank(g, s);
      longTricks += w - n > 0 ? sh.longCount : sh.longCount - (n - w);
    }
    if (NoTrumpPlay(g) && out(s) > 6 && hcp(declarer, s) + hcp(dummy, s) < 6) g.NoTrumpDangerSuit(s) = true;
  }

  if (SuitPlay(g)) {
    g.DeclarerRuffs = std::min(g.DeclarerRuffs, CountSuit(g, declarer, trumps));
    g.DummyRuffs = std::min(g.DummyRuffs, CountSuit(g, dummy, trumps));
    if (g.DummyRuffs + g.DeclarerRuffs > 3) {
      // Long suits in opposite hands, each facing fewer than 3 cards, let both hands ruff.
      if (longSuits >= 2) {
        int firstLongHand = 0;
        for (int s = 1; s <= 4; ++s) {
          if (!shape[s].isLong || shape[s].shortCount >= 3) continue;
          if (firstLongHand == 0)
            firstLongHand = shape[s].longHand;
          else if (shape[s].longHand != firstLongHand)
            g.CurrentPlan = -1;
        }
      } else if (longSuits == 1) {
        for (int s = 1; s <= 4; ++s)
          if (shape[s].isLong && shape[s].longHand != shape[trumps].longHand) g.SideSuitHand = shape[s].longHand;
      }
    }
    // thin means the top honours of both hands come to at most half the cards out, so the long
    // suit is doubtful and short suits in opposite hands tip the plan to a cross ruff.
    if (longSuits == 1 && g.CurrentPlan == 0 && shortSides > 1) {
      bool thin = false;
      for (int s = 1; s <= 4; ++s)
        if (shape[s].isLong && CountTopHonors(g, declarer, s) + CountTopHonors(g, dummy, s) <= CardsOutInSuit(g, s) / 2)
          thin = true;
      if (thin) {
        int firstLongHand = 0;
        for (int s = 1; s <= 4; ++s) {
          if (!shape[s].shortSide || s == trumps) continue;
          if (firstLongHand == 0)
            firstLongHand = shape[s].longHand;
          else if (shape[s].longHand == Partner(firstLongHand))
            g.CurrentPlan = -1;
        }
      }
    }
    if (g.CurrentPlan == 0) {
      const int ruffs = g.DummyRuffs + g.DeclarerRuffs;
      if (longTricks == ruffs) {
        // On a tie the human is asked only with MenuWhy on; otherwise plan 1 stands. With no human
        // seat, level 5 and up takes plan 1 and lower levels the cross ruff.
        if (g.HumanSeat != 0)
          g.CurrentPlan = g.MenuWhy && g.ops->AskYesNo(kCrossRuffQuestion) ? -1 : 1;
        else
          g.CurrentPlan = Level(g) >= 5 ? 1 : -1;
      } else if (longTricks > ruffs) {
        g.CurrentPlan = 1;
      } else if (ruffs > 0) {
        g.CurrentPlan = -1;
      }
      if (g.CurrentPlan == 0) g.CurrentPlan = 3;
    }
  } else {
    if (longSuits > 0) {
      g.CurrentPlan = 1;
      g.NoTrumpLongSuit = 0;
      for (int s = 1; s <= 4; ++s) {
        if (!shape[s].isLong) continue;
        const int together = CountSuit(g, declarer, s) + CountSuit(g, dummy, s);
        if (g.NoTrumpLongSuit == 0 ||
            together > CountSuit(g, declarer, g.NoTrumpLongSuit) + CountSuit(g, dummy, g.NoTrumpLongSuit))
          g.NoTrumpLongSuit = s;
      }
    } else {
      g.CurrentPlan = 3;
    }
  }

  if (SuitPlay(g)) {
    // Eight or more trumps with ace (13) and king (12) both held skip the probe. Otherwise
    // declarer is tried first, and dummy only while no hand is set.
    const bool manyTrumps = g.SuitInfo(declarer, trumps).Length + g.SuitInfo(dummy, trumps).Length > 7 &&
                            HighestOutRank(g, trumps) < 12;
    if (!manyTrumps) {
      if (TrumpLeadProbe(g, declarer)) g.TrumpLeadHand = declarer;
      if (g.TrumpLeadHand == 0 && TrumpLeadProbe(g, dummy)) g.TrumpLeadHand = dummy;
    }
  }
}

namespace {

// Follows suit if it can, otherwise takes from the longest suit, the lower-numbered one on a tie.
int FallbackCard(Game& g, int seat) {
  if (CardsInTrick(g) > 0 && Holds(g, seat, g.LedSuit)) return DuckCard(g, g.LedSuit);
  int longest = 0;
  for (int s = 1; s <= 4; ++s)
    if (longest == 0 || CountSuit(g, seat, s) > CountSuit(g, seat, longest)) longest = s;
  return NthCardInSuit(g, seat, longest, 13);
}

}  // namespace

void PlayChosenCard(Game& g, int seat, int card) {
  if (!IsPlayableCard(g, seat, card)) {
    card = FallbackCard(g, seat);
    if (!IsPlayableCard(g, seat, card)) card = NthCardInSuit(g, seat, g.LedSuit, 13);
    // The swap comes before the assert, so builds with NDEBUG play on with the substitute and
    // leave a count of it.
    ++g.FallbackCards;
    assert(!"a chooser gave no card the seat may play");  // debug builds stop here
  }
  PlayCard(g, seat, card);
}

}  // namespace bridge
