/*
 * Picks the call for a seat that may open the auction or is bidding again as opener, and builds up
 * the reason in words. ChooseOpenerBid checks seat and round, then OpenerChooser::Run tries
 * silence, later rounds, the second bid, the preempt and last the point bands, capped when the
 * partner has shown nothing. The rules share one slot of the bidding record, where NoCall means
 * undecided, and WhyText. A second bid that leaves the slot undecided falls through to the bands.
 * Bid2Screen receives the result, while Opener, OpenerPreempted and OpenerMayBidAgain carry
 * decisions into later rounds.
 */
#include "bridge/bidding/opener.h"

#include <string>
#include <string_view>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/conventions.h"
#include "bridge/bidding/rules.h"
#include "bridge/bidding/tactics.h"
#include "bridge/bidding/valuation.h"
#include "bridge/game/game.h"
#include "bridge/play/cards.h"
#include "platform/runtime/conventions.h"

namespace bridge {

namespace {

using namespace rules;
using platform::Str;


// The BiddableSuits rows of the point bands.
enum class SuitRow { None, One, TwoOrThree, Square, Four };

// Works out one call for one seat. Seat and partner are taken from SeatToAct at construction and
// stay fixed, while the game is held by reference, so each rule writes straight into the live
// record.
class OpenerChooser {
 public:
  explicit OpenerChooser(Game& g) : g_(g), seat_(g.SeatToAct), partner_(GetPartnerSeat(g.SeatToAct)) {}

  // The order of the rules matters: each group assumes that the ones before it have declined the
  // hand.
  void Run() {
    g_.WhyText.clear();
    // Both flags outlive a single call, so they are cleared before Silence reads them. A preempt
    // flag left set would make Silence pass a hand that has not bid yet.
    if (g_.Opener == 0 || g_.AuctionRound == 1) {
      g_.OpenerPreempted = false;
      g_.OpenerMayBidAgain = false;
    }
    // Silence comes first so that a preemptor, or an opener who has dropped out, does not reach
    // the game and slam planning in LaterRounds.
    if (Silence() || LaterRounds()) return Finish();
    if (seat_ == g_.Opener && NoCallYet()) {
      SecondBid();
      if (!NoCallYet()) return Finish();
    }
    // The preempt is tried before the bands because the same hand can fit both: a seven-card suit
    // with 9 high card points, an ace and 13 points in all would otherwise open at the 1 level.
    if (g_.Opener == 0) {
      g_.OpenerMayBidAgain = false;
      if (Preempt()) return Finish();
    }
    PointBands();
    PartnerSilent();
    // Opener is set after PartnerSilent, which does nothing while Opener is 0, so the opening bid
    // itself is not capped. The human's seat is skipped because ExplainBidPoints sets the human's
    // role when the call is committed.
    if (Slot() > 0 && seat_ != g_.HumanSeat) g_.Opener = seat_;
    Finish();
  }

 private:
  // ---- the record and the reason text ----
  int& Slot() { return g_.Bids(seat_, g_.AuctionRound); }
  // Slot is a reference into the bidding record, so this sees at once whatever a helper such as
  // PlanGameOrSlam has written there for this seat and round.
  bool NoCallYet() { return Slot() == NoCall; }
  void Say(std::string_view text) { g_.WhyText += text; }
  void Set(int code) { Slot() = code; }
  void PassNow() { Slot() = Pass; }
  void Bid(int strain, int level) { Slot() = MakeBid(g_, strain, level); }
  // A bid a rule names without a look at the auction: with no suit to name, or no level left
  // below 8 (over a contract at the 7 level), no call is formed and the rules go on.
  void BidIfRoom(int strain, int level) {
    // Strain 0 means that no suit was found. For example, a jump from a lowest level of 7 asks for
    // level 8 and is dropped, leaving the slot as it was.
    if (strain != 0 && level <= 7) Bid(strain, level);
  }
  void Finish() { Bid2Screen(g_, seat_); }

  // ---- what the rules read ----
  HandRecord& Me() { return g_.HandInfo(seat_); }
  const HandRecord& Partner() const { return g_.HandInfo(partner_); }
  int Points() { return Me().Points; }
  int PartnerMin() const { return Partner().ShownMin; }
  // Integer division rounds down: a partner who has shown 6 to 9 points averages 7.
  int PartnerAverage() const { return (Partner().ShownMin + Partner().ShownMax) / 2; }
  int Lowest(int strain) const { return GetLowestLegalLevel(g_, strain); }
  bool Free() const { return IsFreeBidder(g_, seat_); }
  int Length(int suit) const { return g_.SuitInfo(seat_, suit).Length; }
  bool Round1() const { return g_.AuctionRound == 1; }

  // A. After its own pass with little between the partners, or after a preempt, it passes.
  bool Silence() {
    // OpenerMayBidAgain marks an earlier pass that was tactical, so that pass does not silence the
    // seat. Without the flag, 14 points opposite a shown minimum of 6 make 20, below 30, and the
    // seat passes.
    const bool passedLast = GetLastCall(g_, seat_) == Pass && Points() + PartnerMin() < 30 &&
                            !g_.OpenerMayBidAgain;
    if (!passedLast && !g_.OpenerPreempted) return false;
    Say(g_.OpenerPreempted
            ? "We said all we had to say when we preempted. "
            : "We passed the last time and between us we know of less then 30 points, nothing left to say. ");
    PassNow();
    return true;
  }

  // B. Round 3 and later: the Stayman follow-up, otherwise the tactics.
  bool LaterRounds() {
    // From round 3 on this group settles the call by itself: whatever is still undecided at its
    // end becomes a pass, so the second-bid rules and the bands are not reached.
    if (g_.AuctionRound < 3) return false;
    const int responderRound1 = CallAt(g_, g_.Responder, 1);
    // A first-round call without a strain, such as a pass, gives 0 here, and then the responder's
    // second-round call counts as his first suit.
    const int responderStrain =
        StrainOf(responderRound1) != 0 ? StrainOf(responderRound1) : StrainOf(CallAt(g_, g_.Responder, 2));
    if (StrainOf(GetFirstRealBid(g_, seat_)) == NoTrump && responderStrain == Clubs) {
      Say("and our first bid was no trump, and our partners first bid was clubs, ");
      const int last = StrainOf(GetLastCall(g_, g_.Responder));
      if (last == Hearts || last == Spades) {
        Say("our partners last bid was a major. ");
        if (Length(last) >= 3) {
          Say("We have more than 2 in his suit, bid it to game. ");
          // Game is bid just when level 4 is still open. If the auction is already past it, the
          // slot stays undecided and becomes a pass below.
          if (Lowest(last) < 5) Bid(last, 4);
        } else {
          Say("We have less than 3 of his suit bid no trump to game. ");
          if (Lowest(NoTrump) < 4) Bid(NoTrump, 3);
        }
      } else if (last == NoTrump) {
        Say("Our partners last bid was no trump. ");
        PlanGameOrSlam(g_, seat_);
      } else {
        Say("our partners last bid was a minor, lets just pass. ");
      }
    } else {
      PlanGameOrSlam(g_, seat_);
    }
    if (NoCallYet()) PassNow();
    // The permission to speak after a tactical pass is good for one turn: once it is used up here,
    // a pass made now can silence the seat in the next round.
    g_.OpenerMayBidAgain = false;
    return true;
  }

  // C. The opener's second bid.
  void SecondBid() {
    // The branches below run from the most specific to the most general, and the first match wins.
    // A hand that matches none, or whose fit yields no call, leaves the slot undecided for the
    // point bands.
    Say("This is our second bid. ");
    FindFit(g_, seat_);
    const int partnerLast = GetLastCall(g_, partner_);
    const int first = GetFirstRealBid(g_, seat_);
    const bool openedNoTrump = StrainOf(first) == NoTrump;
    // Calls are coded as strain times ten plus level, so 31, 41 and 51 are one heart, one spade
    // and one no trump. The test holds while our own opening is still the high bid.
    if (g_.DoubleState == 2 && g_.HighBid == first && (first == 31 || first == 41 || first == 51)) {
      PassNow();
      Say("One of a major doubled is game. ");
      // This pass accepts the contract and does not mean that the hand is finished, so the flag
      // lets the seat speak again if the auction goes on.
      g_.OpenerMayBidAgain = true;
    } else if (Free() && Points() < 16 && PartnerAverage() < 10) {
      Say("We are a free bidder and we have less than 16 points. ");
      PassNow();
    } else if (partnerLast == 54 || g_.AceAsker == partner_) {
      // A last call of 54, four no trump, or a partner recorded as AceAsker goes to the planner
      // ahead of the Stayman and fit rules, which would otherwise take the hand by its suits.
      PlanGameOrSlam(g_, seat_);
      if (NoCallYet()) PassNow();
    } else if (openedNoTrump && StrainOf(partnerLast) != NoTrump) {
      Say("We bid no trump and our partner did not, so respond to stayman. ");
      AnswerStayman(g_, seat_);
      if (NoCallYet()) PassNow();
    } else if (Me().BestFit != 0) {
      FitFound(first, openedNoTrump);
    }
    // This test stands outside the chain above and overrides it: a bid already chosen there is
    // replaced by a pass when the partner redoubled and we are a free bidder.
    if (partnerLast == Redouble && Free()) {
      Say("Our partners last bid was redouble and we are a free bidder. ");
      g_.OpenerMayBidAgain = true;
      PassNow();
    }
    // A last chance to stop before the bands. With 16 points already shown, a hand of 18 has 2
    // extra and passes, while a hand of 19 has 3 extra and goes on.
    if (Free() && PartnerAverage() < 10 && Points() - Me().ShownMin < 3 && NoCallYet()) {
      Say("We are a free bidder and we have told our partner how many points we have. ");
      PassNow();
    }
  }

  // Expects BestFit to be nonzero. It may return without a call, for instance when a major fit can
  // no longer be bid at the 3 level and the hand has no extra points; the caller's later tests and
  // the bands then decide.
  void FitFound(int first, bool openedNoTrump) {
    const int fit = Me().BestFit;
    const int level = Lowest(fit);
    Say("We have found a fit. ");
    Say("Using our partners minimum point points of " + Str(PartnerMin()) + " ");
    int total;
    // In the suit we bid first our ordinary points count; in a fit elsewhere our hand is valued by
    // its dummy points. Either way the partner adds his shown minimum, not his average.
    if (StrainOf(first) == fit) {
      Say("and our points of " + Str(Points()) + " ");
      total = Points() + PartnerMin();
    } else {
      Say("and our dummy points of " + Str(Me().DummyPoints) + " ");
      total = Me().DummyPoints + PartnerMin();
    }
    Say("we get a total of " + Str(total) + " points. ");
    if (fit == Hearts || fit == Spades || fit == NoTrump) {
      // No trump goes to the planner whatever the total. A major needs 25 or more: 17 points
      // opposite a minimum of 8 qualify, 16 opposite 8 do not.
      if (total > 24 || fit == NoTrump) {
        Say(std::string("The fit is in ") +
            (fit == NoTrump ? " no trump. " : "a major and the total points are more than 24. "));
        PlanGameOrSlam(g_, seat_);
        if (NoCallYet()) PassNow();
      } else if (total > 21) {
        Say("The fit is in a major and the total points are more than 21, but less than 24. ");
        Say("Bid to the 3 level, jumping if possible. ");
        // With a total of 22 to 24 and a lowest level of 2 this jumps to 3. If the lowest level is
        // already 3 it bids 3 without a jump, and from 4 up it makes no call.
        if (level + 1 < 4)
          Bid(fit, level + 1);
        else if (level < 4)
          Bid(fit, level);
      } else if (level < 4) {
        Say("The fit is in a major and the total points are less than 22. ");
        Say("Bid as high as the 3 level, without jumping. ");
        Bid(fit, level);
      }
    }
    // A call above zero from the major and no trump rules is final. The rules below are for minor
    // fits and for hands stronger than they have shown.
    if (Slot() > 0) return;
    // A club fit after our own no trump opening is left out, because the partner's clubs may have
    // been the Stayman question and not a real suit.
    if (total > 26 && (fit == Diamonds || (fit == Clubs && !openedNoTrump))) {
      Say("We have a minor suit fit and more than 26 points. ");
      if (fit != Clubs && openedNoTrump) Say("If he had bid clubs, to our no trump bid that would have been a Stayman. ");
      PlanGameOrSlam(g_, seat_);
      if (NoCallYet()) PassNow();
    } else if (Points() - Me().ShownMin > 3) {
      Say("We have less than 27 points, but we do have more points than advertised ");
      Say("If the fit is in the suit that we bid in the first round, rebid it as high as the 3 level, ");
      Say("otherwise jump the fit high as the 3 level. ");
      // Going back to our first suit needs no jump, while another suit is jumped one level. With
      // 13 shown and 17 held, 4 extra, a diamond fit with a lowest level of 2 is bid at 3 if we
      // opened something else.
      if (StrainOf(first) == fit) {
        if (level < 4) Bid(fit, level);
      } else if (level + 1 < 4) {
        Bid(fit, level + 1);
      }
    } else if (fit == Clubs || fit == Diamonds) {
      const int suit = ChooseSuitToBid(g_, seat_, 1);
      Say("We have a fit in a minor. ");
      if (suit != Me().BestFit) Say("Lets look for second fit preferably in a major. ");
      Say("But dont bid it over the 3 level. ");
      if (suit != 0 && Lowest(suit) < 4) Bid(suit, Lowest(suit));
      // The 3-level limit applies to the suit chosen above. The fallback bids the fit at its
      // lowest level even beyond 3, so that the auction does not die; BidIfRoom stops it past
      // level 7.
      if (Slot() <= 0) {
        Say("We need to keep the bidding alive, bid our fit. ");
        BidIfRoom(Me().BestFit, Lowest(Me().BestFit));
      }
    }
  }

  // D. The 3-level preempt, while nobody has opened.
  bool Preempt() {
    const HandRecord& h = Me();
    const int best = h.BestSuit;
    // The range test on the suit comes first, so the length is not looked up for a missing suit.
    // The hand needs 7 or more cards, at most 9 high card points, at least 13 points in all and an
    // open 3 level.
    if (best < 1 || best > 4 || Length(best) <= 6 || h.HighCardPoints >= 10 || h.Points <= 12 || Lowest(best) >= 4)
      return false;
    Say("Our longest suit has more than 6 cards and ");
    Say("less than 10 high card points, but more than 12 total points ");
    Say("we want to preempt at 3 level.");
    // From the next round on, this flag makes Silence pass, so a preemptor does not bid again.
    g_.OpenerPreempted = true;
    Bid(best, 3);
    if (seat_ != g_.HumanSeat) g_.Opener = seat_;
    return true;
  }

  // E. The point bands.
  void PointBands() {
    // Chooses the band by adjusted points and the row by biddable suits. The bands then depend on
    // the round: the first call often hides the real suit or strength, and the second one corrects
    // it.
    const HandRecord& h = Me();
    // Holding no ace costs a point and holding all four earns one. An aceless 13 becomes 12 and
    // passes; 18 points with four aces become 19 and move up a band.
    const int value = h.Points - (h.Aces == 0 ? 1 : 0) + (h.Aces == 4 ? 1 : 0);
    SuitRow row = SuitRow::Four;
    // The value 5 stands for a square hand, not for five suits.
    switch (h.BiddableSuits) {
      case 0: row = SuitRow::None; break;
      case 1: row = SuitRow::One; break;
      case 2:
      case 3: row = SuitRow::TwoOrThree; break;
      case 5: row = SuitRow::Square; break;
      default: break;
    }
    const int high = ChooseSuitFromShortest(g_, seat_, 1);
    const int low = ChooseSuitFromShortest(g_, seat_, 0);
    if (value < 13) {
      Say("We have less than 13 points. ");
      PassNow();
    } else if (value <= 15) {
      Band13To15(row, high, low);
    } else if (value <= 18) {
      Band16To18(row, high, low);
    } else if (value <= 21) {
      Band19To21(row, high, low);
    } else if (value <= 24) {
      Band22To24(row, high, low);
    } else {
      Band25Up(row, high);
    }
  }

  // With two or three suits the higher one is bid first and the lower one next, the reverse of
  // Band16To18. The row may leave the slot undecided in round 2, for example when the low suit is
  // gone and the partner passed.
  void Band13To15(SuitRow row, int high, int low) {
    const HandRecord& h = Me();
    Say("We have between 13 points and 16 points. ");
    switch (row) {
      case SuitRow::None:
        // The club is a one-off: in round 2 it could not stand over the opening, and the hand
        // has no second bid, so it passes.
        if (h.Points > 13 && Round1()) {
          Say("But we have no biddable suits, and the hand is not square. ");
          Say("Let us lie about a club and see what develops, though have no second bid. ");
          Bid(Clubs, 1);
        } else if (!Round1()) {
          PassNow();
        }
        break;
      case SuitRow::One:
        Say("We have only one biddable suit, ");
        if (Round1()) {
          Say("and this is the first round. ");
          Bid(h.BestSuit, 1);
        } else {
          Say("and this is the second round repeat our suit ");
          BidIfRoom(h.BestSuit, Lowest(h.BestSuit));
        }
        break;
      case SuitRow::TwoOrThree:
        Say("We have more than one biddable suit, ");
        if (Round1()) {
          Say("this is the first round we want to bid our higher suit first. ");
          Bid(high, 1);
        } else {
          Say("this is the second round we should have bid our higher suit first, and our lower suit this time. ");
          if (low != 0) {
            BidIfRoom(low, Lowest(low));
          } else {
            Say("They must have stolen our second bid. ");
            if (GetLastCall(g_, partner_) != Pass) {
              Say("Our partner did bid last time though. ");
              PlanGameOrSlam(g_, seat_);
            }
          }
        }
        break;
      case SuitRow::Square:
        Say("We have a square hand, ");
        if (Round1()) {
          Say("this is the first round, lie in clubs. ");
          Bid(Clubs, 1);
        } else {
          Say("and this is the second round. ");
          int suit = ChooseSuitToBid(g_, seat_, 2);
          if (suit == 0) {
            suit = NoTrump;
            Say("We had no suits to bid, bid no trump, ");
          } else {
            Say("Bid our longest suit, ");
          }
          Say("as high as the 3 level if we are not a free bidder and no higher than the 1 level if we are a free "
              "bidder. ");
          const int level = Lowest(suit);
          // A free bidder whose partner averages 10 or less is held to the 1 level. If the lowest
          // level is 2 he makes no call; otherwise levels 2 and 3 are open as well.
          if (level < 4 && (!Free() || PartnerAverage() > 10))
            Bid(suit, level);
          else if (level == 1)
            Bid(suit, 1);
        }
        break;
      case SuitRow::Four:
        break;
    }
    // This veto comes after the table on purpose, since it replaces the bid chosen there with a
    // pass. QuickTricks counts in halves, so 3 stands for one and a half tricks. Both values must
    // be low for the veto to apply.
    if (h.HighCardPoints < 8 && h.QuickTricks < 3) {
      Say("We really have less than 8 highcard points and less than 1 and one half quick trick, we better pass. ");
      PassNow();
    }
  }

  void Band16To18(SuitRow row, int high, int low) {
    const HandRecord& h = Me();
    Say("We have between 16 points and 19 points. ");
    switch (row) {
      case SuitRow::One:
        Say("We have only one biddable suit and ");
        if (Round1()) {
          Say("this is the first round bid at the 1 level. ");
          Bid(h.BestSuit, 1);
        } else {
          Say("this is the second round, ");
          // Skipping a level shows the extra strength, as in going from a lowest level of 2 to 3.
          // A free bidder bids 2 instead. BidIfRoom drops a jump that would land on 8.
          if (Free()) {
            BidIfRoom(h.BestSuit, Lowest(h.BestSuit));
            Say("since we are a free bidder dont jump. ");
          } else {
            BidIfRoom(h.BestSuit, Lowest(h.BestSuit) + 1);
            Say("since we are a not free bidder jump. ");
          }
        }
        break;
      case SuitRow::None:
        NoSuitAtSixteen();
        break;
      case SuitRow::TwoOrThree:
        Say("We have more than one biddable suit, ");
        if (Round1()) {
          Say("this is the first round, we want to bid the lower suit first. ");
          Bid(low, 1);
        } else if (low != 0) {
          Say("this is the second round, we should have bid the lower suit first and the higher suit now. ");
          BidIfRoom(high, Lowest(high));
        }
        break;
      case SuitRow::Square:
        Say("We have a square hand ");
        if (Round1()) {
          Say(" and this is the first round. ");
          Say("If we have at least 16 high card points, bid 1 no trump, otherwise lie about clubs. ");
          // Total points alone do not earn the no trump: 17 points with 15 high card points open
          // one club.
          Bid(h.HighCardPoints > 15 ? NoTrump : Clubs, 1);
        } else {
          Say("and this is the second round. ");
          const int suit = ChooseSuitToBid(g_, seat_, 1);
          Say("If we have a biddable major bid it to the 2 level. ");
          // The major is bid only up to the 2 level. With a minor, no suit, or a major that needs
          // level 3, the planner decides.
          if ((suit == Hearts || suit == Spades) && Lowest(suit) < 3)
            Bid(suit, Lowest(suit));
          else
            PlanGameOrSlam(g_, seat_);
        }
        break;
      case SuitRow::Four:
        break;
    }
  }

  // The opponents hold the contract, undoubled, in our best suit: our own bid of it (or the
  // partner's) is no reason to double.
  bool TheyBidOurSuit() const {
    // HighBidder 0 means that nobody has bid, and testing it first keeps SameSide from being asked
    // about seat 0.
    return StrainOf(g_.HighBid) == g_.HandInfo(seat_).BestSuit && g_.HighBidder != 0 &&
           !SameSide(g_.HighBidder, seat_) && g_.DoubleState == 0;
  }

  // A hand of 16 or more that is not square and has no biddable suit has no suit for the
  // rules of two or three suits to name: it passes.
  void NoSuitAtSixteen() { PassNow(); }

  // Jump when the jump stays below the 5 level, else the lowest level below the 6 level.
  void JumpUpToFour(int suit) {
    // A lowest level of 2 gives 3, and 3 gives 4. At 4 or 5 the suit is bid without a jump, and
    // from 6 up no call is made.
    const int level = Lowest(suit);
    if (level + 1 < 5)
      Bid(suit, level + 1);
    else if (level < 6)
      Bid(suit, level);
  }

  // Strong one-suited and square hands open one club here, and the second-round jump shows the
  // real strength. Hands with two or three suits open the higher one and jump in the lower.
  void Band19To21(SuitRow row, int high, int low) {
    const HandRecord& h = Me();
    Say("We have between 19 points and 22 points. ");
    switch (row) {
      case SuitRow::One:
        Say("We have only one biddable suit, ");
        if (Round1()) {
          Say("and this is the first round, lie in clubs, so we can shift to convey more points. ");
          Bid(Clubs, 1);
        } else {
          Say("and this is the second round, shift to our real suit. ");
          Say("Jump if we can up to the 4 level, otherwise just bid our suit. ");
          JumpUpToFour(h.BestSuit);
        }
        break;
      case SuitRow::None:
        NoSuitAtSixteen();
        break;
      case SuitRow::TwoOrThree:
        Say("We have more than one biddable suit. ");
        if (Round1()) {
          Say("This is the first round, bid high first, low next time. ");
          Bid(high, 1);
        } else {
          Say("This is the second round, we should have bid higher suit the first time, bid lower suit next time. ");
          if (low != 0) {
            Say("Jump if we can up to the 4 level, otherwise just bid our suit. ");
            JumpUpToFour(low);
          } else {
            Say("They stole our second bid. ");
            Say("So if we are a free bidder and the level is stell 1, we should double. ");
            Say("Alternative if no trump is ok and we can bid it below the 3 level, bid it. ");
            // The remainder by ten is the level of the high bid, so 31 gives 1. A double has no
            // strain or level and is stored as it is, without MakeBid.
            if (g_.HighBid % 10 == 1 && Free())
              Set(Double);
            else if (h.NoTrumpOk == 1 && Lowest(NoTrump) < 3)
              Bid(NoTrump, Lowest(NoTrump));
          }
        }
        break;
      case SuitRow::Square:
        Say("We have a square hand, ");
        if (Round1()) {
          Bid(Clubs, 1);
          Say("and this is the first round, lie in clubs to shift suit the second round, to convey more points. ");
        } else {
          Say("and this is the second round, we should have lied in clubs on the first round, ");
          Say("Go to game in no trump, jumping if possible. ");
          const int level = Lowest(NoTrump);
          // A lowest no trump level of 1 gives 2, while 2 and 3 both give 3, which is game. Above
          // that no call is made.
          if (level + 1 < 4)
            Bid(NoTrump, level + 1);
          else if (level < 4)
            Bid(NoTrump, level);
        }
        break;
      case SuitRow::Four:
        break;
    }
  }

  void Band22To24(SuitRow row, int high, int low) {
    const HandRecord& h = Me();
    Say("We have between 22 points and 25 points. ");
    switch (row) {
      case SuitRow::One:
        Say("We have only one biddable suit, ");
        if (Round1()) {
          Say("and this is the first round, lie in clubs to shift next round, to convey points. ");
          Bid(Clubs, 1);
        } else {
          Say("and this is the second round, shift to our longest strongest suit, jumping as high as the 4 level, "
              "unless they have bid our suit in which case double. ");
          // Bidding on in a suit the opponents already hold as trumps would help them, so the
          // double comes before the jump. The jump stops at 4, but unlike JumpUpToFour the plain
          // bid may go up to 7.
          if (TheyBidOurSuit()) {
            Set(Double);
          } else {
            const int level = Lowest(h.BestSuit);
            if (level + 1 < 5)
              Bid(h.BestSuit, level + 1);
            else if (level < 8)
              Bid(h.BestSuit, level);
          }
        }
        break;
      case SuitRow::None:
        NoSuitAtSixteen();
        break;
      case SuitRow::TwoOrThree:
        Say("We have more than one biddable suit, ");
        if (Round1()) {
          // The lower suit is opened first, except when the suit in high is clubs, which is then
          // opened itself. The second round therefore has to check which of the two was bid.
          if (high == Clubs) {
            Say("And this is the first round, club instead of " + GetStrainName(low) + ". ");
            Bid(Clubs, 1);
          } else {
            Say("And this is the first round, bid low first, high next time. ");
            Bid(low, 1);
          }
        } else {
          const int own = StrainOf(GetLastCall(g_, seat_));
          int suit = high;
          // If high is the suit already bid, low is the new one; otherwise high is still to be
          // shown. When neither choice yields a suit, ChooseSuitToBid is asked, and our own first
          // suit is the last resort.
          if (high == own) {
            suit = low;
            Say("and this is the second round, since we bid clubs the first time, bid " + GetStrainName(low) +
                " this time. ");
          } else {
            Say("and this is the second round, we should have bid higher suit the first time, bid lower suit this "
                "time. ");
          }
          if (suit == 0) {
            suit = ChooseSuitToBid(g_, seat_, 1);
            if (suit == 0) suit = own;
          }
          Say("Jump if we can up to the 4 level, otherwise just bid our suit. ");
          const int level = Lowest(suit);
          // Points of 23 opposite a minimum of 4 make 27, so a lowest level of 2 leads straight to
          // 4. From a lowest level of 3 the double jump would reach 5, and the single jump to 4 is
          // taken instead.
          if (level + 2 < 5 && PartnerMin() + Points() >= 27) {
            Say("We know of enough to go to game in a major double jump shift. ");
            Bid(suit, level + 2);
          } else if (level + 1 < 5) {
            Bid(suit, level + 1);
          } else if (level < 8) {
            Bid(suit, level);
          }
        }
        break;
      case SuitRow::Square:
        Say("We have a square hand, ");
        if (Round1()) {
          Say("and this is the first round. ");
          Bid(NoTrump, 2);
        } else {
          Say("and this is the second round. ");
          SquareAfterTwoNoTrump();
        }
        break;
      case SuitRow::Four:
        break;
    }
  }

  // The 2 no trump opener's second call, by the partner's last call.
  void SquareAfterTwoNoTrump() {
    const int partnerLast = GetLastCall(g_, partner_);
    if (partnerLast == 53) {
      Say("Our partner took us to game. ");
      // 53 is three no trump, already game, so there is nothing to add.
      PassNow();
    } else if (partnerLast == 13) {
      Say("Our partner bid 3 clubs ");
      const int hearts = Length(Hearts);
      const int spades = Length(Spades);
      // The answer to the partner's three clubs, coded 13: diamonds deny a four-card major, no
      // trump shows both, and a major shows just that one. Each answer needs the 3 level to be
      // open, or the seat passes.
      if (hearts < 4 && spades < 4) {
        Say("and we dont have 4 or more of a major, ");
        Say("we bid diamonds at the 3 level if we can. ");
        if (Lowest(Diamonds) < 4)
          Bid(Diamonds, 3);
        else
          PassNow();
      } else if (hearts >= 4 && spades >= 4) {
        Say("we have 4  or more of both majors ");
        if (Lowest(NoTrump) < 4) {
          Bid(NoTrump, 3);
          Say("we can bid no trump at the 3 level ");
        } else {
          PassNow();
          Say("we can not bid no trump at the 3 level ");
        }
      } else {
        const int major = hearts >= 4 ? Hearts : Spades;
        Say(major == Hearts ? "we have 4 or more hearts " : "we have 4 or more spades ");
        if (Lowest(major) < 4) {
          Bid(major, 3);
          Say("we can bid at the 3 level ");
        } else {
          PassNow();
          Say("we can not bid at the 3 level ");
        }
      }
    } else if (IsBid(partnerLast) && LevelOf(partnerLast) == 3) {
      Say("Our partners last bid was not 3 no trump or 3 clubs, but was at 3 level. ");
      PassNow();
    } else if (IsBid(partnerLast) && (StrainOf(partnerLast) == Clubs || StrainOf(partnerLast) == Diamonds) &&
               LevelOf(partnerLast) < 5) {
      Say("Our partners last bid was a minor at the 4 level. ");
      const int minor = StrainOf(partnerLast);
      if (Lowest(minor) < 6) {
        const int total = Points() + PartnerMin();
        int tens = 0;
        // The indexes are 9, 22, 35 and 48, one card in each suit, 13 apart.
        for (int suit = 1; suit <= 4; ++suit) tens += g_.CardOwner(13 * suit - 4) == seat_ ? 1 : 0;
        // Exactly 29 points need three or four tens to reach game in the minor, while 30 or more
        // need none. With 28 or fewer no call is made here.
        if (total == 29 && tens >= 3) {
          Say("Since between us, we have " + Str(29) + " points and " + Str(tens) + "tens ");
          Bid(minor, 5);
        } else if (total >= 30) {
          Say("Since we have more than " + Str(29) + " points between us, lets go to game. ");
          Bid(minor, 5);
        }
      }
    }
  }

  // Hands with one to three suits open two clubs and square hands three no trump. In round 2 the
  // real suit is bid at its lowest level without a jump, as the opening has already shown the
  // strength.
  void Band25Up(SuitRow row, int high) {
    const HandRecord& h = Me();
    Say("We have more than 25 points, ");
    switch (row) {
      case SuitRow::One:
        if (Round1()) {
          Say("and this is the first round, lie in clubs to shift next round. ");
          Bid(Clubs, 2);
        } else {
          Say("and this is the second round, shift to our real suit");
          if (TheyBidOurSuit()) {
            Say("unless they bid our suit, then double. ");
            Set(Double);
          } else {
            BidIfRoom(h.BestSuit, Lowest(h.BestSuit));
            Say(". ");
          }
        }
        break;
      case SuitRow::None:
        NoSuitAtSixteen();
        break;
      case SuitRow::TwoOrThree:
        Say("We have more than one biddable suit, ");
        if (Round1()) {
          Say("since this is the first round, lie in clubs at the 2 level, so partner can pick his suit. ");
          Bid(Clubs, 2);
        } else {
          Say("this is the second round, bid a major over a minor. ");
          BidIfRoom(high, Lowest(high));
        }
        break;
      case SuitRow::Square:
        if (Round1()) {
          Say("We have a square hand ");
          Say("and this is the first round, we can easily go to game. ");
          Bid(NoTrump, 3);
        }
        break;
      case SuitRow::Four:
        break;
    }
  }

  // F. A partner who has shown no points keeps the opener low.
  void PartnerSilent() {
    // Calls from SecondBid and LaterRounds have returned before this point, so it corrects just
    // what the bands chose. It applies while the partner's shown minimum is still 0.
    if (g_.Opener == 0 || Partner().ShownMin != 0) return;
    const int t = Points() + 4;
    const int call = Slot();
    const int strain = StrainOf(call);
    const int level = LevelOf(call);
    int limit = 0;
    // With 19 points t is 23, and a bid at level 4 or more is too high. With 22 points t is 26,
    // and the bid may stay at 4 but not go to 5. From 24 points up, t is at least 28 and nothing
    // is capped.
    if (t < 25 && level > 3) {
      Say("Our partner has not declared any points, if we give him 4 for the ");
      Say("benefit of the doubt we still have less than 25 points between us. ");
      Say("It is the better part of valor not to go over the 3 level");
      limit = 4;
    } else if (t >= 25 && t < 28 && level > 4) {
      Say("Our partner has not declared any points, if we give him 4 for the ");
      Say("benefit of the doubt we still have more than 24 and less than 28 points between us ");
      Say("It is the better part of valor not to go over the 4 level");
      limit = 5;
    }
    if (limit == 0) return;
    // The limit is the first forbidden level. With a limit of 4 and a lowest level of 3, the jump
    // is cut back to 3; if the lowest level is itself 4, the seat passes.
    if (Lowest(strain) < limit) {
      Say(", but we did not have to jump, so we wont. ");
      Bid(strain, Lowest(strain));
    } else {
      Say(". ");
      PassNow();
    }
  }

  Game& g_;
  const int seat_;
  const int partner_;
};

}  // namespace

void ChooseOpenerBid(Game& g) {
  // Seat and round index the bidding record, and the constructor already looks up the partner of
  // the seat, so both ranges are checked before an OpenerChooser exists.
  if (g.SeatToAct < 1 || g.SeatToAct > Seats || g.AuctionRound < 1 || g.AuctionRound > Rounds) {
    Bid2Screen(g, g.SeatToAct);  // ends an auction that has run out of record
    return;
  }
  OpenerChooser(g).Run();
}

}  // namespace bridge
