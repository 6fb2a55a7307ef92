#include "bridge/bidding/auction.h"

#include "bridge/bidding/explain.h"
#include "bridge/bidding/opener.h"
#include "bridge/bidding/conventions.h"
#include "bridge/bidding/overcall.h"
#include "bridge/bidding/responder.h"
#include "bridge/game/game.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "bridge/play/deal.h"

namespace bridge {

namespace {

bool ValidSeat(int seat) { return seat >= 1 && seat <= Seats; }

int LowestLegalLevelOver(int highBid, int strain) {
  if (strain == 0) return highBid % 10;
  return highBid / 10 < strain ? highBid % 10 : highBid % 10 + 1;
}

// Whether the human may make the call: the buttons the table enables.
bool HumanCallAllowed(const Game& g, int code) {
  if (code == Pass) return true;
  if (code == Double) return DoubleButtonEnabled(g);
  if (code == Redouble) return IsLegalCall(g, g.HumanSeat, Redouble);
  return BidButtonEnabled(g, code);
}

}  // namespace

int MakeBid(Game& g, int strain, int level) {
  if (strain < 1 || strain > 5 || level < 1 || level > Rounds) {
    ++g.IllegalCallsReplaced;
    return NoCall;
  }
  return strain * 10 + level;
}

int CallAt(const Game& g, int seat, int round) {
  if (!ValidSeat(seat) || round < 0 || round > Rounds) return NoCall;
  return g.Bids(seat, round);
}

int GetLastCall(const Game& g, int seat) {
  for (int round = Rounds; round >= 1; --round) {
    const int call = CallAt(g, seat, round);
    if (call != NoCall) return call;
  }
  return NoCall;
}

int GetFirstRealBid(const Game& g, int seat) {
  for (int round = 1; round <= Rounds; ++round) {
    const int call = CallAt(g, seat, round);
    if (call > 0) return call;
  }
  return 0;
}

int CountSeatCalls(const Game& g, int seat) {
  for (int round = Rounds; round >= 1; --round)
    if (CallAt(g, seat, round) != NoCall) return round;
  return 0;
}

int GetLowestLegalLevel(const Game& g, int strain) { return LowestLegalLevelOver(g.HighBid, strain); }

int CountTopHonors(const Game& g, int seat, int suit) {
  if (suit < 1 || suit > 4) return 0;
  int n = 0;
  for (int card = 13 * suit; card >= 13 * suit - 4; --card) n += g.CardOwner(card) == seat ? 1 : 0;
  return n;
}

// Walks to the call's own place in the auction (rather than to the first slot with the same
// code, which a repeated pass or double would find first).
bool IsJumpBid(const Game& g, int seat, int round) {
  const int code = CallAt(g, seat, round);
  if (code == NoCall || round < 1) return false;
  const int dealer = ValidSeat(g.Dealer) ? g.Dealer : South;
  int earlier = 0;
  for (int r = 1; r <= Rounds; ++r) {
    int s = dealer;
    for (int i = 0; i < Seats; ++i, s = GetNextSeat(s)) {
      if (s == seat && r == round) {
        if (earlier == 0) return false;
        if (StrainOf(code) > StrainOf(earlier)) return LevelOf(code) > LevelOf(earlier);
        return LevelOf(code) > LevelOf(earlier) + 1;
      }
      const int call = CallAt(g, s, r);
      if (call > 10) earlier = call;
    }
  }
  return false;
}

bool RhoCalledInRound(const Game& g, int seat, int round) {
  const int rho = GetRelativeSeat(seat, -1);
  return CallAt(g, rho, seat == g.Dealer ? round - 1 : round) > 0;
}

bool IsFreeBidder(const Game& g, int seat) {
  return GetLastCall(g, GetRelativeSeat(seat, -1)) > 0 || GetLastCall(g, GetPartnerSeat(seat)) == Pass;
}

bool BidHighThenLow(const Game& g, int seat) {
  int first = CallAt(g, seat, 1);
  if (first == NoCall) first = CallAt(g, seat, 2);
  const int level = LowestLegalLevelOver(GetLastCall(g, seat), StrainOf(first));
  const int partner = GetPartnerSeat(seat);
  const bool jump = IsJumpBid(g, seat, g.AuctionRound) || IsJumpBid(g, partner, CountSeatCalls(g, partner));
  return !(level > (jump ? 3 : 2) && g.Overcaller == 0);
}

bool IsLegalCall(const Game& g, int seat, int code) {
  if (code == Pass) return true;
  if (code == Double)
    return g.HighBid != 0 && g.DoubleState == 0 && ValidSeat(g.HighBidder) && !SameSide(g.HighBidder, seat);
  if (code == Redouble) return g.HighBid != 0 && g.DoubleState == 1 && SameSide(g.HighBidder, seat);
  return IsBid(code) && (g.HighBid == 0 || BidRank(code) > BidRank(g.HighBid));
}

bool BidButtonEnabled(const Game& g, int code) { return IsBid(code) && IsLegalCall(g, g.HumanSeat, code); }

bool DoubleButtonEnabled(const Game& g) {
  return g.DoubleState == 0 ? IsLegalCall(g, g.HumanSeat, Double) : IsLegalCall(g, g.HumanSeat, Redouble);
}

void RunAuction(Game& g) {
  g.ops->ShowBidButtons();
  g.ops->LetEventsRun();
  if (!ValidSeat(g.SeatToAct)) g.SeatToAct = ValidSeat(g.Dealer) ? g.Dealer : South;
  do {
    if (g.Quitting || g.RestartRequest == RestartNewDeal) break;
    if (g.HumanSeat != 0) WaitHundredths(g, g.PauseAfterBid);
    const int partner = GetPartnerSeat(g.SeatToAct);
    if (g.Opener == 0 || g.Opener == g.SeatToAct)
      ChooseOpenerBid(g);
    else if (partner == g.Opener)
      ChooseResponderBid(g);
    else if (partner == g.Overcaller)
      ChooseAdvancerBid(g);
    else
      ChooseOvercallOrDouble(g);
  } while (g.PassCount < 3 || g.AuctionRound < 2);
}

void Bid2Screen(Game& g, int player) {
  if (!ValidSeat(player) || g.AuctionRound < 1 || g.AuctionRound > Rounds) {
    g.PassCount = 4;
    return;
  }
  const int partner = GetPartnerSeat(player);
  const int next = GetNextSeat(player);
  const int previous = GetRelativeSeat(player, -1);
  int c = g.Bids(player, g.AuctionRound);
  // No call formed (the slot still empty) is a pass, not a call replaced.
  g.ops->CallFormed(player, c < 0 ? Pass : c);

  // A code the auction cannot take ends it; no call is a pass.
  if (c >= 0 && !IsCallCode(c)) {
    g.Bids(player, g.AuctionRound) = Pass;
    g.PassCount = 4;
    ++g.IllegalCallsReplaced;
    return;
  }
  if (c < 0) c = Pass;
  // A call that cannot stand where it is made (a bid not above the contract, a double of the
  // own side or of a redoubled bid, a redouble of anything but the opponents' double of the own
  // side's bid) is recorded as a pass. A double of a doubled bid is recorded as a redouble
  // (as the doubles further down do), so it is judged as the redouble it becomes.
  const int asRecorded = c == Double && g.DoubleState == 1 ? Redouble : c;
  if (!IsLegalCall(g, player, asRecorded)) {
    c = Pass;
    ++g.IllegalCallsReplaced;
  }
  g.Bids(player, g.AuctionRound) = c;

  // A pass over a high contract of the opponents may become a penalty double.
  if (g.HighBid % 10 > 2 && c == Pass) {
    const bool askerAfterWhileBeforeBid = g.AceAsker == next && GetLastCall(g, previous) != Pass;
    const bool askerBeforeAsking = g.AceAsker == previous &&
                                   (GetLastCall(g, previous) == 54 || GetLastCall(g, previous) == 55);
    if (!askerAfterWhileBeforeBid && !askerBeforeAsking && g.DoubleState == 0 &&
        (GetLastCall(g, next) == g.HighBid || GetLastCall(g, previous) == g.HighBid))
      ConsiderPenaltyDouble(g, player);
  }
  // The part score.
  if (g.HandInfo(player).Points + g.HandInfo(partner).ShownMax - 2 < 33 && !g.MenuPlayHandsOnly)
    ReadScoreForBidding(g);
  // 4.
  g.LastCall = g.Bids(player, g.AuctionRound);
  // The human's own call.
  if (g.SeatToAct == g.HumanSeat) {
    DoHumanBid(g);
    if (g.RestartRequest == RestartAbandon) {
      g.RestartRequest = 0;
      return;
    }
    // The hand is being abandoned (or the program closes): the call is not made.
    if (g.RestartRequest == RestartNewDeal || g.Quitting) return;
    ExplainBidPoints(g);
    if (GetFirstRealBid(g, g.HumanSeat) < 1) {
      if (g.Opener == g.HumanSeat) g.Opener = 0;
      if (g.Overcaller == g.HumanSeat) g.Overcaller = 0;
    }
    g.HumanShownMin = g.HandInfo(g.HumanSeat).ShownMin;
    g.HumanShownMax = g.HandInfo(g.HumanSeat).ShownMax;
  }
  // 6.
  c = g.Bids(player, g.AuctionRound);
  if (c < 0) {
    c = Pass;
    g.Bids(player, g.AuctionRound) = Pass;
  }
  const int strain = StrainOf(c);
  int level = LevelOf(c);
  // Jump marks and the times the suit has been bid. An opening bid is no jump: with nothing
  // bid yet the lowest legal level reads 0, which would mark every opening.
  if (strain > 0) {
    HandRecord& hand = g.HandInfo(player);
    if (g.HighBid != 0 && GetLowestLegalLevel(g, strain) < level) {
      hand.JumpedLast = -1;
      hand.HasJumped = -1;
    } else {
      hand.JumpedLast = 0;
    }
    if (strain < 5) ++g.SuitInfo(player, strain).TimesBid;
  }
  // The ace ask.
  if (c == 14 || c == 54) g.AceAsker = DetectAceAsk(g);
  // 9.
  if (g.SeatToAct != g.HumanSeat) ExplainBidPoints(g);
  // Doubles.
  if (c == Double || c == Redouble) {
    if (g.DoubleState == 1) {
      c = Redouble;
      g.Bids(player, g.AuctionRound) = Redouble;
      level = 2;
      g.DoubleState = 2;
    } else if (g.DoubleState == 0) {
      g.DoubleState = 1;
    }
  } else if (c > 10) {
    g.DoubleState = 0;
  }
  // 11.
  g.ops->ShowCall(player, strain, level);
  // 12, 13.
  if (c > 10) {
    g.HighBid = c;
    g.PassCount = 0;
    g.HighBidder = player;
  } else if (c == Pass) {
    ++g.PassCount;
  } else {
    g.PassCount = 0;
  }
  // The round is complete after the dealer's right-hand opponent. A full record ends the
  // auction without a contract, unless its last call was the third pass that ends it anyway:
  // that contract stands.
  if (next == g.Dealer) {
    ++g.AuctionRound;
    if (g.AuctionRound > Rounds && !(g.PassCount == 3 && g.HighBid != 0)) g.PassCount = 4;
  }
  // 15.
  g.SeatToAct = GetNextSeat(g.SeatToAct);
}

void DoHumanBid(Game& g) {
  int& slot = g.Bids(g.SeatToAct, g.AuctionRound);
  const int suggestion = slot < 0 ? Pass : slot;
  g.WaitingForYou = true;
  int call = g.ops->WaitForHumanCall(g, suggestion);
  g.WaitingForYou = false;
  if (g.RestartRequest == RestartAbandon) return;
  // The table offers only the calls that can stand; anything else (or a closing program) is a
  // pass.
  if (g.Quitting || !HumanCallAllowed(g, call)) call = Pass;
  g.Bids(g.SeatToAct, g.AuctionRound) = call;
  AssignHumanRole(g, call);
  g.WhatText.clear();
}

void AssignHumanRole(Game& g, int code) {
  const int human = g.HumanSeat;
  if (!ValidSeat(human)) return;
  const int partner = GetPartnerSeat(human);
  if ((code > 0 && g.Opener == 0) || g.Opener == human)
    g.Opener = human;
  else if ((g.Responder == 0 && partner == g.Opener) || g.Responder == human)
    g.Responder = human;
  else if ((code > 0 && g.Overcaller == 0) || g.Overcaller == human)
    g.Overcaller = human;
  else if ((g.Advancer == 0 && partner == g.Overcaller) || g.Advancer == human)
    g.Advancer = human;
}

bool HasContract(const Game& g) { return g.PassCount != 4 && IsBid(g.HighBid); }

int ContractDeclarer(const Game& g) {
  if (!HasContract(g) || !ValidSeat(g.HighBidder)) return 0;
  const int strain = StrainOf(g.HighBid);
  const int dealer = ValidSeat(g.Dealer) ? g.Dealer : South;
  for (int round = 1; round <= Rounds; ++round) {
    int seat = dealer;
    for (int i = 0; i < Seats; ++i, seat = GetNextSeat(seat)) {
      const int call = CallAt(g, seat, round);
      if (SameSide(seat, g.HighBidder) && IsBid(call) && StrainOf(call) == strain) return seat;
    }
  }
  return g.HighBidder;
}

}  // namespace bridge
