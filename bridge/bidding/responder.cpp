/*
 * Chooses the call of the opener's partner and shows it, adding reason sentences to WhyText on the
 * way. A chooser object serves one call; what must last between calls, such as the Responder role,
 * is kept in the Game. On the first turn the special cases (high suit openings, a take-out double,
 * a weak free bidder) are tried first, and the answer by fit and points is worked out only while
 * no call has been made. Later turns take a separate path. What the answer by fit and points
 * yields goes through a last check that takes back very high suit bids.
 */
#include "bridge/bidding/responder.h"

#include "bridge/bidding/rules.h"
#include "bridge/bidding/tactics.h"
#include "bridge/bidding/valuation.h"
#include "bridge/play/finders.h"
#include "platform/runtime/conventions.h"

namespace bridge {

namespace {

using namespace rules;
using platform::Str;

// Rank number of the ten as HoldsCard takes it.
constexpr int TenRank = 9;

class ResponderChooser : public SeatRules {
 public:
  // The seat is derived from the opener, not from SeatToAct, so the opener must be a real seat
  // before this is built.
  explicit ResponderChooser(Game& g) : SeatRules(g, GetPartnerSeat(g.Opener)) {}

  void Run() {
    g_.WhyText.clear();
    // A Responder already set means this seat has answered before. It must be read before the role
    // is assigned below, or the first answer would be taken for a later call.
    const bool later = g_.Responder != 0;
    if (later) LaterCalls();
    g_.Responder = seat_;
    const int openerCall = LastCallOf(g_.Opener);
    os_ = StrainOf(openerCall);
    ol_ = LevelOf(openerCall);
    if (!later) {
      HighOpenings();
      TakeOutDouble();
    }
    if (Free() && Points() < 11) {
      Say("We are a free bidder and have less than 11 points. Time to pass. ");
      PassNow();
    }
    // LaterCalls and HighOpenings end in a pass when they find nothing, so FirstAnswer runs only
    // on the first turn, over a 1 level suit or a no trump opening.
    if (!NoCallYet()) return Finish();
    FirstAnswer();
    Finish();
  }

 private:
  void Finish() { Bid2Screen(g_, seat_); }

  // Later calls.
  void LaterCalls() {
    Say("We have bid at least once. ");
    // Both partners last bid no trump, so strain is settled and only the level is open: 8 high
    // card points are enough for 3 no trump while that level is still free. Other hands go to the
    // general rebid rules.
    if (StrainOf(LastCallOf(seat_)) == NoTrump && StrainOf(LastCallOf(g_.Opener)) == NoTrump &&
        Lowest(NoTrump) < 4 && Hcp() > 7) {
      Say("and our partner liked our no trump bid, since we have more than 7 high card points lets go to game.");
      Bid(NoTrump, 3);
    } else {
      ChooseRebidLevel(g_, seat_);
    }
    if (NoCallYet()) PassNow();
  }

  // The answers to 2 clubs, weak twos and preempts.
  void HighOpenings() {
    // No trump openings of any height are left to OverNoTrump, so only suit bids from the 2 level
    // up are answered here.
    if (ol_ <= 1 || os_ == NoTrump || os_ == 0 || !NoCallYet()) return;
    Say("The opening bid was ");
    if (os_ == Clubs && ol_ == 2) {
      Say("2 clubs. He has got a great hand but dont trust those clubs. ");
      const int s = ChooseSuitToBid(g_, seat_, 1);
      // QuickTricks is compared with 4 where the sentence speaks of 2, so it counts half tricks.
      // Both limits must be missed for the weak answer; 8 high card points or 4 halves alone lead
      // to a positive bid.
      if (Hcp() < 8 && Me().QuickTricks < 4) {
        Say("We have less than 8 high card points and less than 2 quick tricks, ");
        if (!Free()) {
          Say("we are not a free bidder, minimum bid to keep bidding open. ");
          Bid(Diamonds, 2);
        } else {
          Say("we are a free bidder, whew. ");
          PassNow();
        }
      } else if (IsMajor(s)) {
        Say("Bid a major suit at the lowest possible level. ");
        BidIfRoom(s, Lowest(s));
      } else if (s == Diamonds) {
        Say("In diamonds we need to bid to the 3 level so our partner knows we have more then 7 highcard points or 1 "
            "1/2 or more quick tricks. ");
        if (Lowest(Diamonds) < 4) Bid(Diamonds, 3);
      } else {
        Say("We like clubs or have no biddable suits, keep bidding open with no trump bid. ");
        BidIfRoom(NoTrump, Lowest(NoTrump));
      }
    } else {
      Say(Str(ol_) + " " + Name(os_) + "we must assume that our partner is down 3 tricks at this point.");
      int weight = 0;
      for (int suit = 1; suit <= 4; ++suit) weight += g_.SuitInfo(seat_, suit).HonourWeight;
      // Integer division drops an odd half: a summed weight of 9 gives 4 tricks.
      Me().PreemptTricks = weight / 2;
      Say("We think we can take " + Str(Me().PreemptTricks));
      const int first = GetFirstRealBid(g_, g_.Opener);
      const int f = StrainOf(first);
      // The target level is the opening level, less the 3 tricks partner is taken to be short,
      // plus our tricks. A 3 heart opening facing 4 tricks gives 3 - 3 + 4 = 4, which is game.
      int t = LevelOf(first) - 3 + Me().PreemptTricks;
      // High targets are trimmed: 6 becomes 5, 7 becomes 6, 8 becomes 6 and 9 becomes 7. The cap
      // then holds anything larger at 7.
      if (t > 7)
        t -= 2;
      else if (t > 5)
        t -= 1;
      if (t > 7) t = 7;
      if (IsSuit(f) && t >= Lowest(f)) {
        if (!Free()) {
          Say("We are not a free bidder, ");
          // Game in a major needs only the 4 level, so 5 gains nothing. This can drop the target
          // below the lowest legal level, which is why Lowest is tested again before bidding.
          if (IsMajor(f) && t == 5) t = 4;
          if (t > 6) {
            Say("I think we can slam them. ");
            if (t >= Lowest(f)) Bid(f, t);
          } else if ((IsMajor(f) && t > 3) || (IsMinor(f) && t > 4)) {
            Say("go to game. ");
            if (t >= Lowest(f)) Bid(f, t);
          } else {
            Say("could not go to game, lets be safe not sorry. ");
          }
        } else {
          Say("We are a free bidder, just rebid partners suit at the lowest level. ");
          BidIfRoom(f, Lowest(f));
        }
      }
    }
    // Without this pass a high opening with no suitable raise would fall through to FirstAnswer,
    // whose point ranges are meant for other openings.
    if (NoCallYet()) PassNow();
  }

  // The redouble after a take-out double.
  void TakeOutDouble() {
    if (LastCallOf(g_.Overcaller) != Double || !NoCallYet()) return;
    Say("The player to our right doubled. ");
    // A redouble needs 13 points over a suit but only 9 over no trump. With less no call is made
    // here and the normal answer follows.
    if (IsSuit(os_) && Points() > 12) {
      Say("Our partners bid was not no trump and we have more than 12 points. ");
      Set(Redouble);
    } else if (os_ == NoTrump && Points() > 8) {
      Say("Our partners bid was no trump and we have more than 8 points. ");
      Set(Redouble);
    }
  }

  // 7..12. The first answer by fit and points.
  void FirstAnswer() {
    // The fit has to be found first, because BestFit decides which branch below is taken.
    FindFit(g_, seat_);
    int s = 0;
    // A BiddableSuits of 5 marks a square hand. When a suit can be named after all, the mark is
    // replaced by 1, so that OverNoTrump and NoFit treat the hand as unbalanced; s stays 0 in all
    // other cases.
    if (Me().BiddableSuits == 5) {
      const int found = ChooseSuitToBid(g_, seat_, 1);
      if (found != 0) {
        s = found;
        Me().BiddableSuits = 1;
        Say("Even though we have a square hand we want to find a suit to name for our partner. ");
      }
    }
    // Only RaisePartner fills this in, so without a fit Rethink judges the hand by Points alone.
    dp_ = 0;
    if (IsSuit(os_) && Me().BestFit == os_)
      RaisePartner(s);
    else if (os_ == NoTrump)
      OverNoTrump();
    else if (IsSuit(os_))
      NoFit();
    // A safety net for hands the rules above left without a bid: 6 high card points will do, but
    // only while no trump is still available at the 1 level.
    if (Call() <= 0 && Hcp() > 5 && Lowest(NoTrump) == 1) {
      Say("We want to keep our partner bidding, we have 6 or more highcard points ");
      Say("and we can bid 1 no trump. ");
      Bid(NoTrump, 1);
    }
    Rethink();
  }

  // A suit to name when the rules have found none: the desperate suit, else a club.
  int SuitOrDesperate(int s, const char* foundText) {
    // The result is never 0, so callers can pass it straight to Lowest. A suit already found is
    // kept; otherwise the desperate suit is tried, then clubs.
    if (s == 0) {
      s = DesperationBid(g_, seat_);
    } else {
      Say(foundText);
      Say(Name(s));
    }
    if (s == 0) {
      s = Clubs;
      Say("We are very desperate, so lie about clubs. ");
    }
    return s;
  }

  // A fit in the opener's suit, by dummy points.
  void RaisePartner(int s) {
    // The ranges below are tested from the bottom up, so each condition needs only its upper
    // limit: up to 6, 7 to 10, 11 to 12, 13 to 15, 16 to 18, and 19 or more.
    dp_ = Me().DummyPoints + SupportAdjustment(g_, seat_, Me().BestFit);
    const int openerCall = LastCallOf(g_.Opener);
    const int openerFirst = StrainOf(GetFirstRealBid(g_, g_.Opener));
    Say("We found a fit in our partners suit. Our dummy points are " + Str(dp_) + " ");
    if (dp_ < 7) {
      Say("which is less than 7. ");
      if (Hcp() > 5 && !Free()) {
        Say("We have more than 5 highcard points though, dont bid past the 1 level. ");
        if (Lowest(NoTrump) == 1) Bid(NoTrump, 1);
      } else {
        Say("We have less than 6 highcard points time to pass. ");
      }
    } else if (dp_ <= 10) {
      Say("which is between 6 and 11. ");
      if (IsMajor(s) && IsMinor(os_)) {
        Say("We have a biddable major and our partner bid a minor. ");
        BidIfRoom(s, Lowest(s));
      } else {
        Say("We dont have a biddable major or our partner did not bid a minor. Bump up our partners bid. ");
        RaiseOneLevel(openerCall);
      }
    } else if (dp_ <= 12) {
      Say("which is between 10 and 13. ");
      // The support must add at least 5 points. With 7 points and 12 dummy points, 12 > 11 holds
      // and we go to the 4 level; with 8 points, 12 > 12 fails. A club opening is left out because
      // it may not show real clubs.
      if (dp_ > Points() + 4 && os_ != Clubs) {
        Say("Being the dummy in our partners suit adds 5 or more points in to the value of our hand. Bid his suit at "
            "the 4 level ");
        if (Lowest(os_) < 5) Bid(os_, 4);
      } else if (Free()) {
        // A free bidder here has at least 11 points, since Run has already passed the weaker ones.
        Say("We are a free bidder, we want to raise our partners suit 1 level");
        if (Lowest(os_) < 3) {
          RaiseOneLevel(openerCall);
          Say(". ");
        } else {
          Say(", if we could. ");
        }
      } else {
        Say("Being dummy in our partners suit does not add 5 points to the value of our hand and ");
        Say("we are not a free bidder. ");
        // Judging by the sentences beside the calls, the last argument 2 asks for the longest
        // suit, and 1 for the highest suit or a major.
        s = SuitOrDesperate(ChooseSuitToBid(g_, seat_, 2), "Our longest biddable suit is ");
        BidIfRoom(s, Lowest(s));
      }
    } else if (dp_ <= 15) {
      Say("which is between 12 and 16. ");
      // An opening in clubs may be made without the suit, so even with a fit we name one of our
      // own instead of raising.
      if (os_ == Clubs) {
        Say("We must assume that first bid of opener was a lie ");
        s = SuitOrDesperate(ChooseSuitToBid(g_, seat_, 1), "Bid a major over a minor. ");
        Say("Bid only as high as the 3 level. ");
        if (Lowest(s) < 4) Bid(s, Lowest(s));
      } else if (Lowest(os_) < 4) {
        // Bidding 3 outright covers both cases: a jump when the lowest level is 1 or 2, a plain
        // raise when it is 3.
        Say("The opener did not bid clubs and we can go to the 3 level, jumping if necessary. ");
        Bid(os_, 3);
      } else {
        Say("The opener did not bid clubs and we want to jump to the 3 level, but we should go as high as we need to "
            "bid it back. ");
        // Lowest can go past 7 when there is no room left, hence the test against 8.
        if (Lowest(os_) < 8) Bid(os_, Lowest(os_));
      }
    } else if (dp_ <= 18) {
      Say("which is between 15 and 18. ");
      s = ChooseSuitToBid(g_, seat_, 2);
      bool lookedForMajor = false;
      // Clubs over partner's clubs would look like a plain raise, so a suit is looked for once
      // more with the other preference. If clubs come back again, they are bid with a jump further
      // down.
      if (s == Clubs && openerFirst == Clubs) {
        s = ChooseSuitToBid(g_, seat_, 1);
        lookedForMajor = s != Clubs;
      }
      if (lookedForMajor)
        Say("Our longest biddable suit is clubs and the openers first bid was clubs, lets look for a major. ");
      else
        Say("Our longest biddable suit is " + Name(s));
      if (s == 0) {
        Say("but that is the same as the openers first bid suit, lie in clubs. ");
        s = Clubs;
      } else if (s == openerFirst && Length(Clubs) >= 2) {
        Say("but we did not have a biddable suit, lie in clubs. ");
        s = Clubs;
      }
      const int L = Lowest(s);
      // The jump separates this strong hand from a simple raise: with 2 clubs as the lowest bid we
      // call 3 clubs. From a lowest level of 4 there is no jump.
      if (s == Clubs && openerFirst == Clubs && L + 1 < 5) {
        Say("Since we need to bid clubs and our partner bid in clubs, we need to jump, to comunicate points ");
        Bid(s, L + 1);
      } else {
        BidIfRoom(s, L);
      }
    } else {
      Say("which is more than 18. ");
      s = ChooseSuitToBid(g_, seat_, 2);
      if (s == 0 || IsMinor(s)) {
        const int major = ChooseSuitToBid(g_, seat_, 1);
        if (IsMajor(major)) {
          s = major;
          Say("Our longest suit was minor and we want to look for a major. ");
        }
      } else if (s == os_) {
        // Minors and 0 were caught above, so this case means the opener's suit is a major. A
        // different suit is preferred, but if the search finds no major the opener's suit stays.
        const int major = ChooseSuitToBid(g_, seat_, 1);
        if (IsMajor(major)) {
          s = major;
          Say("Our longest suit was the same as the openers, and we want to look for a major. ");
        }
      } else {
        Say("Our longest suit is an unbid major. ");
      }
      if (s == 0) {
        Say("We dont have a biddable suit, lie in clubs. ");
        s = Clubs;
      }
      const int L = Lowest(s);
      // The jump may end at the 4 level at most: a lowest level of 3 gives 4, while 4 is bid as it
      // stands.
      if (L + 1 < 5) {
        Say("We will jump as high as the 4 level. ");
        Bid(s, L + 1);
      } else {
        Say("We will jump only as high as the 4 level, bid to any higher level. ");
        BidIfRoom(s, L);
      }
    }
  }

  // A double of the contract when no trump cannot be bid at the level the points ask: only of
  // an opponent's undoubled bid, otherwise a pass.
  void DoubleIfTheirs() {
    if (g_.DoubleState == 0 && g_.HighBidder != 0 && !SameSide(g_.HighBidder, seat_))
      Set(Double);
    else
      PassNow();
  }

  // The opener bid no trump.
  void OverNoTrump() {
    Say("The opener bid no trump. ");
    // The opener's promised minimum stands in for a hand we cannot see, so the totals below are
    // the least the partnership holds.
    const int min = g_.HandInfo(g_.Opener).ShownMin;
    if (Me().BiddableSuits == 5) {
      // A square hand adds high card points only, while the unbalanced hands further down add
      // Points. With a minimum of 16, 8 makes 24 and invites with 2 no trump; 9 makes 25 and goes
      // to 3.
      const int total = min + Hcp();
      Say("We have a square hand, when we add our highcard points " + Str(Hcp()) + " and his minimum points " +
          Str(min) + " we get " + Str(total) + " ");
      if (total < 24) {
        Say("which is less than 24, so pass. ");
        PassNow();
      } else if (total == 24) {
        Say("which is exactly 24, bid no trump at the 2 level if posible. ");
        if (Lowest(NoTrump) < 3) Bid(NoTrump, 2);
      } else if (total <= 32) {
        Say("which is more than 24, but less than 33, bid no trump at the 3 level, double if not posible. ");
        if (Lowest(NoTrump) < 4)
          Bid(NoTrump, 3);
        else
          DoubleIfTheirs();
      } else if (total <= 35) {
        Say("which is more than 32, but less than 36, bid no trump at the 4 level, double if not posible. ");
        if (Lowest(NoTrump) < 5)
          Bid(NoTrump, 4);
        else
          DoubleIfTheirs();
      } else {
        Say("which is more than 36, bid no trump at the 7 level, this is really going all the way!!! ");
        if (Lowest(NoTrump) <= 7) Bid(NoTrump, 7);
      }
      return;
    }
    const int sum = min + Points();
    // With 34 or more together the answer is left to the general rebid rules, which choose the
    // level.
    if (sum > 33) {
      ChooseRebidLevel(g_, seat_);
      return;
    }
    if (sum > 23) {
      Say("We dont have a square hand, when we add our points " + Str(Points()) + " and his minimum points " +
          Str(min) + " we get " + Str(sum) + " ");
      Say("and that is more than 23. ");
      const int s = ChooseSuitToBid(g_, seat_, 2);
      // Clubs are shut out because a club bid over no trump serves as the question for a major.
      // Another suit needs 6 cards, or 5 with at least 6 points in it.
      if (s != 0 && s != Clubs && (Length(s) > 5 || (Length(s) == 5 && SuitHcp(s) > 5))) {
        Say("Our longest biddable suit is " + Name(s) + "and it has " +
            (Length(s) >= 6 ? "more than 6 cards in it. " : "5 cards in it and at least 6 points. ") +
            "we want to jump to the 3 level or bid to any level. ");
        const int L = Lowest(s);
        // With spades biddable at 2 we jump to 3. With hearts already at 3 a jump would reach 4,
        // so 3 is bid.
        if (L + 1 < 4)
          Bid(s, L + 1);
        else if (L < 8)
          Bid(s, L);
      }
      if (!NoCallYet()) return;
      if (s == Clubs)
        Say("Our longest biddable suit is clubs. ");
      else if (s == 0)
        Say("We have no biddable suits. ");
      else
        Say("We have less than 6 in our longest suit. ");
      // This comes before the no trump bids, so that a 4 card major is looked for before settling
      // on no trump.
      if (Length(Spades) >= 4 || Length(Hearts) >= 4) {
        Say("We have 4 of a major, lie in clubs if lowest posible bid is less than 4, stayman. ");
        if (Lowest(Clubs) < 4) Bid(Clubs, Lowest(Clubs));
      } else {
        Say("We dont have 4 of a major. ");
        Say("If our partners minimum points and our highcard points total less than 26, only go to 2 level, more than "
            "25 lets go to game.  ");
        // High card points alone decide this step. With a minimum of 16, 10 points of which 8 are
        // high cards pass the 24 test above, yet 16 + 8 = 24 stays at the 2 level.
        if (min + Hcp() < 26) {
          if (Lowest(NoTrump) < 3) Bid(NoTrump, Lowest(NoTrump));
        } else if (Lowest(NoTrump) < 4) {
          Bid(NoTrump, 3);
        }
      }
      return;
    }
    Say("We dont have a square hand, and our points of " + Str(Points()) + " and his minimum points of " + Str(min) +
        " for a total of " + Str(sum) + " points. ");
    Say("which is less than 24 points. ");
    const int s = ChooseSuitToBid(g_, seat_, 2);
    if (s != 0 && s != Clubs) {
      Say("Our longest biddable suit is " + Name(s) +
          " so if we are a not freebidder or our longest suit has more than 5 cards, bid it. ");
      // Below 24 together a suit bid is only an escape from no trump: it takes 6 cards, or 5 with
      // at least 3 points, and the opponents must not have made us a free bidder.
      if (!Free() && (Length(s) > 5 || (Length(s) > 4 && Points() > 2))) BidIfRoom(s, Lowest(s));
    }
  }

  // The opponent who overcalled has bid our best suit: their contract, undoubled.
  bool OvercallerStoleOurSuit() const {
    const int call = LastCallOf(g_.Overcaller);
    // Comparing the whole call with HighBid makes sure the overcall is still the contract. If
    // someone has bid on, a double would hit another bid.
    return g_.Overcaller != 0 && IsBid(call) && IsSuit(StrainOf(call)) && call == g_.HighBid &&
           g_.DoubleState == 0 && Me().BestSuit != 0 && StrainOf(call) == Me().BestSuit;
  }

  // No fit in the opener's suit.
  void NoFit() {
    const int p = Points();
    // Still 5 here means FirstAnswer found no suit to name, so the choice is between no trump and
    // an artificial club bid.
    if (Me().BiddableSuits == 5) {
      Say("We have no trump support and a square hand and " + Str(p) + " points, with no biddable suits. ");
      const int nt = Lowest(NoTrump);
      if (p < 7) {
        Say("which is less than 7, so pass. ");
        PassNow();
      } else if (p <= 9) {
        if (g_.AuctionRound == 1) {
          Say("which is less than 10, but more than 6. ");
          Say("Bid no trump only at the 1 level. ");
          if (nt == 1) Bid(NoTrump, 1);
        }
      } else if (p <= 12) {
        Say("which is less than 13, but more than 9. ");
        Say("If we can bid clubs at the 2 level, a lie, do it. ");
        if (Lowest(Clubs) < 3) Bid(Clubs, Lowest(Clubs));
      } else if (p <= 15) {
        Say("which is less than 16, but more than 12. ");
        Say("Jump if posible, but not passed the 3 level. ");
        // With 14 points and no trump open at 1 we bid 2. With it open at 3 a jump would reach 4,
        // so 3 is bid.
        if (nt + 1 < 4)
          Bid(NoTrump, nt + 1);
        else if (nt < 4)
          Bid(NoTrump, nt);
      } else if (p <= 18) {
        Say("which is less than 19, but more than 15. ");
        Say("Lie about clubs, up to the 4 level. ");
        if (Lowest(Clubs) < 5) Bid(Clubs, Lowest(Clubs));
      } else {
        Say("which is more than 19. ");
        Say("we want to lie about clubs, jumping as high as the 3 level if posible, but bid the suit for sure. ");
        const int L = Lowest(Clubs);
        if (L + 1 < 4)
          Bid(Clubs, L + 1);
        else if (L < 8)
          Bid(Clubs, L);
      }
      return;
    }
    Say("We have no trump support, and ");
    Say(" we dont have a square hand. ");
    Say("We have " + Str(p) + " points, ");
    // This comes before the stolen suit test, so a double of the overcall needs at least 6 points.
    if (p < 6) {
      Say("which is less than 6, so pass. ");
      PassNow();
      return;
    }
    if (OvercallerStoleOurSuit()) {
      Say("that over caller stole our trump suit. ");
      Set(Double);
      return;
    }
    if (p <= 9) {
      Say("which is more than 5, but less than 10. ");
      int s = ChooseSuitToBid(g_, seat_, 2);
      if (s == 0) {
        s = NoTrump;
        Say("We have no biddable suit, so bid no trump. ");
      } else {
        Say("Our longest biddable suit is " + Name(s));
      }
      Say("which we would like to bid but not over the 1 level. ");
      // A suit of 7 cards or more may break the 1 level limit. When nothing is bid here,
      // FirstAnswer can still try 1 no trump.
      if (Lowest(s) == 1 || (IsSuit(s) && Length(s) > 6)) Bid(s, Lowest(s));
    } else if (p <= 11) {
      Say("which is more than 10, but less than 12. ");
      int s = ChooseSuitToBid(g_, seat_, 2);
      if (s == 0) {
        // The artificial bid is normally clubs, but over a club opening it would sound like
        // support, so no trump takes its place.
        const bool clubOpening = StrainOf(GetFirstRealBid(g_, g_.Opener)) == Clubs;
        Say(std::string("We had no biddable suit, and our partners first bid was ") +
            (clubOpening ? "in clubs, so lie in no trump instead" : "not clubs, so lie in clubs"));
        s = clubOpening ? NoTrump : Clubs;
      } else {
        Say("Our longest biddable suit is " + Name(s));
      }
      Say(", up to the 2 level. ");
      if (Lowest(s) < 3) Bid(s, Lowest(s));
    } else if (p <= 14) {
      Say("which is more than 11, but less than 15. ");
      int s = ChooseSuitToBid(g_, seat_, 1);
      if (s != 0) {
        Say(Name(s) + "is the highest biddable suit we have, ");
      } else {
        // When no suit is biddable, a lower standard applies: 4 cards with at least 3 points in
        // them, searched from the highest suit down.
        for (int suit = 4; suit >= 1 && s == 0; --suit)
          if (Length(suit) >= 4 && SuitHcp(suit) > 2) s = suit;
        if (s != 0) Say(Name(s) + "is the highest suit we have with 4 cards and at least 3 points, ");
      }
      if (s != 0) {
        Say("do not bid above the 3 level though");
        const int L = Lowest(s);
        // This is our first answer, so an earlier pass was made before partner opened and hid our
        // strength. A suit open at 2 is then bid at 3; one open at 3 is bid there without a jump.
        if (L + 1 < 4 && LastCallOf(seat_) == Pass) {
          Say(" lets jump if we passed the first time to show the whole 12 points.");
          Bid(s, L + 1);
        } else if (L < 4) {
          Say(".");
          Bid(s, L);
        }
      }
    } else if (p <= 18) {
      Say("which is more than 14, but less than 19. ");
      const int s = ChooseSuitToBid(g_, seat_, 1);
      Say("Bid our highest suit as high as the 3 level. ");
      if (Lowest(s) < 4) BidFound(s, Lowest(s));
    } else {
      Say("which is more than 18. ");
      const int s = ChooseSuitToBid(g_, seat_, 2);
      Say("Jump our longest suit as high as the 3 level, but bid for sure. ");
      const int L = Lowest(s);
      // With this strength the bid is not held to the 3 level; only the jump is, and above that
      // the lowest legal level is used.
      if (L + 1 < 4)
        BidFound(s, L + 1);
      else if (L < 8)
        BidFound(s, L);
    }
  }

  // A suit bid at the 5 level or higher is thought over.
  void Rethink() {
    const int call = Call();
    // No trump is exempt, so a 7 no trump answer stands. Calls from HighOpenings never get here,
    // which leaves the high preempt raises untouched.
    if (!IsBid(call) || !IsSuit(StrainOf(call)) || LevelOf(call) < 5) return;
    if (dp_ < 19 && Points() < 19) {
      Say("We want to rethink this the level is greater than 4 and our points ");
      Say("and dummy points are less than 18, and our suit is not no trump, we should pass. ");
      // From the 5 level up a suit bid does not survive as it is. It becomes a pass, except that a
      // strong hand which jumped to 5 comes down to 4: with 20 dummy points and 4 as the lowest
      // level, 5 hearts turns into 4 hearts.
      PassNow();
    } else if (LevelOf(call) == 5 && LevelOf(call) > Lowest(StrainOf(call))) {
      Say("We want to rethink this the level is 5 and we jumped, ");
      Say("lets not jump ");
      Bid(StrainOf(call), LevelOf(call) - 1);
    } else {
      Say("We want to rethink this, the level is greater than 4 and we dont know ");
      Say(" are partners count yet, we better just pass. ");
      PassNow();
    }
  }

  int os_ = 0;  // the strain and level of the opener's last call
  int ol_ = 0;
  int dp_ = 0;  // dummy points in the opener's suit (0 without that fit)
};

}  // namespace

void ChooseResponderBid(Game& g) {
  // The opener is checked before the chooser is built, since its seat comes from the opener.
  // Outside these ranges no call is chosen and only Bid2Screen runs.
  if (g.Opener < 1 || g.Opener > Seats || g.AuctionRound < 1 || g.AuctionRound > Rounds) {
    Bid2Screen(g, g.SeatToAct);
    return;
  }
  ResponderChooser(g).Run();
}

int DesperationBid(Game& g, int seat) {
  // The evaluation comes first because the loop relies on the suit lengths and points in SuitInfo.
  EvaluateSeatHand(g, seat);
  for (int suit = 4; suit >= 1; --suit) {
    const SuitRecord& s = g.SuitInfo(seat, suit);
    // The first match from the highest suit down wins. It needs 4 cards, 3 points and the ten, and
    // neither side may have bid the suit; 0 tells the caller that no suit qualifies.
    if (s.Length > 3 && s.HighCardPoints > 2 && HoldsCard(g, suit, TenRank) && g.OpponentsBidCount(suit) == 0 &&
        g.PartnerBidCount(suit) == 0) {
      g.WhyText += "we have more than 3 " + GetStrainName(suit) +
                   "and more than 3 points and we have the ten, we are desperate ";
      return suit;
    }
  }
  return 0;
}

}  // namespace bridge
