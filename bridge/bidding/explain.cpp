/*
 * Turns the call just made into words and, in the same step, into the point range its hand has
 * shown. Explainer takes a snapshot of the seat to act and its call, tries the special calls such
 * as ace asks and games, and otherwise follows the rules for the seat's role and round. The ranges
 * it writes to ShownMin and ShownMax feed later bidding decisions and later explanations, so
 * wording and numbers must change together. The call has to be in the record beforehand, and
 * HighBid must still be the bid it was made over. A preview runs the same rules on a copy of the
 * game.
 */
#include "bridge/bidding/explain.h"

#include <algorithm>
#include <string_view>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/conventions.h"
#include "bridge/game/game.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "platform/runtime/conventions.h"

namespace bridge {

namespace {

using platform::Str;

constexpr const char* kLineEnd = "\r\n";

// Built for one call and thrown away after Run. Its text functions are not plain formatters: they
// set the shown range first and then quote it, so the order of those statements matters and
// calling one twice can shift the range.
class Explainer {
 public:
  // The strain and level are taken from call_, which works because the members are declared in
  // this order and are initialized in it.
  explicit Explainer(Game& g)
      : g_(g),
        bidder_(g.SeatToAct),
        partner_(GetPartnerSeat(g.SeatToAct)),
        call_(CallAt(g, g.SeatToAct, g.AuctionRound)),
        c_(StrainOf(call_)),
        l_(LevelOf(call_)),
        round_(g.AuctionRound),
        human_(g.SeatToAct == g.HumanSeat) {}

  void Run() {
    HandRecord& me = Me();
    // The human's range restarts from the figures Bid2Screen saved after the previous explained
    // call, so a rule that adds to the minimum builds on that stored value.
    if (human_) {
      me.ShownMax = g_.HumanShownMax;
      me.ShownMin = g_.HumanShownMin;
      SetHumanRole();
    }
    // Needs the role set just above: the walk stops at the Opener, who may be the human making
    // this very call.
    passed_ = IsPassedHand();
    SetWords();
    std::string text;
    if (!SpecialCall(text)) text = Header() + RoleText();
    // The human's text replaces the tail, while the other seats' texts pile up in WhatText, each
    // followed by a blank line, until DoHumanBid clears them.
    if (human_)
      g_.WhatTextTail = text;
    else
      g_.WhatText += text + kLineEnd + kLineEnd;
  }

 private:
  HandRecord& Me() { return g_.HandInfo(bidder_); }
  const HandRecord& Of(int seat) const { return g_.HandInfo(seat); }
  int& Min() { return Me().ShownMin; }
  int& Max() { return Me().ShownMax; }
  // Sets both ends at once. Rules that learn about one end assign Min() or Max() alone and leave
  // the other as earlier calls set it.
  void Range(int lo, int hi) {
    Min() = lo;
    Max() = hi;
  }
  // What partner has shown so far, not what partner holds; game and slam ranges are worked out
  // from this figure.
  int PartnerMin() const { return Of(partner_).ShownMin; }
  std::string MinText() { return Str(Min()); }
  std::string MaxText() { return Str(Max()); }
  // "<min> minimum and <max> maximum points. "
  std::string MinMaxPoints() { return MinText() + " minimum and " + MaxText() + " maximum points. "; }
  // Compares with the last bid before this call's own place in the auction, so it does not depend
  // on whether HighBid has moved on.
  bool Jump() const { return IsJumpBid(g_, bidder_, round_); }
  // A double by the right-hand opponent counts as a call here, a pass does not. When the bidder is
  // the dealer, that opponent's latest call stands in the round before.
  bool RhoCalled() const { return RhoCalledInRound(g_, bidder_, round_); }
  static bool IsDoubleOrRedouble(int call) { return call == Double || call == Redouble; }
  // Exactly 3 no trump, 4 hearts and 4 spades; a higher bid such as 5 hearts does not match.
  bool MajorGame() const { return call_ == 53 || call_ == 34 || call_ == 44; }
  bool MinorGame() const { return call_ == 15 || call_ == 25; }

  // A preview reaches this without AssignHumanRole having run for the call being tried, so the
  // role is worked out here. Opening comes first, then partnering the opener; a pass makes nobody
  // opener or overcaller, but a double, being above 0, does.
  void SetHumanRole() {
    if (g_.Opener == 0 && call_ > 0)
      g_.Opener = bidder_;
    else if (g_.Opener == partner_)
      g_.Responder = bidder_;
    else if (g_.Overcaller == 0 && g_.Opener != bidder_ && call_ > 0)
      g_.Overcaller = bidder_;
    else if (g_.Overcaller == partner_)
      g_.Advancer = bidder_;
  }

  // Met before the Opener walking from the dealer in turn order (four seats at most).
  bool IsPassedHand() const {
    // The Opener is tested before the bidder, so the opener itself is never a passed hand. A
    // dealer who passed and whose partner then opened is one, and the responder and advancer rules
    // shift their round count for it.
    int seat = g_.Dealer >= 1 && g_.Dealer <= Seats ? g_.Dealer : South;
    for (int i = 0; i < Seats; ++i, seat = GetNextSeat(seat)) {
      if (seat == g_.Opener) return false;
      if (seat == bidder_) return true;
    }
    return false;
  }

  // The words carry their own trailing space, so the sentences below join them without adding one.
  void SetWords() {
    if (human_) {
      subj_ = "we ";
      Subj_ = "We ";
      verb_ = "are ";
      pos_ = "our ";
      return;
    }
    // Indexed by seat minus 1, which relies on ExplainBidPoints having turned away seats outside
    // the range.
    static const char* const kLower[] = {"south ", "east ", "north ", "west "};
    static const char* const kUpper[] = {"South ", "East ", "North ", "West "};
    subj_ = kLower[bidder_ - 1];
    Subj_ = kUpper[bidder_ - 1];
    verb_ = "is ";
    pos_ = "his ";
  }

  // Looks at the overcaller's first call above a pass, so a seat that doubled first keeps the
  // take-out wording even after bidding a suit later.
  bool OvercallerDoubled() const { return IsDoubleOrRedouble(GetFirstRealBid(g_, g_.Overcaller)); }

  std::string RoleWord() const {
    if (bidder_ == g_.Opener) return "opener ";
    if (bidder_ == g_.Responder) return "responder to the opener ";
    if (bidder_ == g_.Overcaller) return OvercallerDoubled() ? "take out doubler " : "over caller ";
    if (bidder_ == g_.Advancer)
      return OvercallerDoubled() ? "responder to the take out doubler " : "responder to the overcaller ";
    return "";
  }

  // Returns nothing for a seat without a role; RoleText then supplies the whole text for it.
  std::string Header() const {
    std::string header;
    if (bidder_ == g_.Opener)
      header = Subj_ + verb_ + " the opener. ";
    else if (bidder_ == g_.Responder)
      header = Subj_ + verb_ + "the responder. ";
    else if (bidder_ == g_.Overcaller)
      header = Subj_ + verb_ + (OvercallerDoubled() ? " a takeout doubler. " : " an overcaller. ");
    else if (bidder_ == g_.Advancer)
      header = Subj_ + verb_ +
               (OvercallerDoubled() ? " is a responder to a takeout doubler. " : " is a responder to an overcaller. ");
    else
      return "";
    return header + kLineEnd;
  }

  // The asker is taken to bring the pair to at least the base. With base 34 and a partner who has
  // shown 13, the range becomes 21 to 27.
  std::string AceAskText(const char* convention, int base) {
    Range(base - PartnerMin(), base - PartnerMin() + 6);
    return "The " + RoleWord() + "bid " + convention + " and " + pos_ + "minimum points are 34 minus " + pos_ +
           "partners points and " + pos_ + "maximum points " + verb_ + " 6 points more than that. ";
  }

  // The special calls, tested first; true when the rule's text is the whole explanation.
  bool SpecialCall(std::string& text) {
    // Relies on both asker marks being in place; for a computer seat Bid2Screen sets them before
    // it asks for the explanation.
    if (call_ == 14 && g_.AceAsker == bidder_ && g_.GerberAsker == bidder_) {
      text = AceAskText("Gerber", 34);
      return true;
    }
    if (call_ == 53 && bidder_ == g_.Responder && StrainOf(GetLastCall(g_, g_.Responder)) == NoTrump &&
        StrainOf(GetLastCall(g_, g_.Opener)) == NoTrump) {
      Min() = 7;
      return false;
    }
    // Asks DetectAceAsk afresh instead of reading AceAsker, because a human's call is explained
    // before Bid2Screen updates that mark.
    if (call_ == 54 && DetectAceAsk(g_) == bidder_) {
      text = AceAskText("Blackwood", 34);
      return true;
    }
    // The king ask claims more than the ace ask: 37 less partner's minimum, in a band of 3.
    // Opposite 16 that is 21 to 24.
    if (call_ == 55 && g_.AceAsker == bidder_) {
      Range(37 - PartnerMin(), 37 - PartnerMin() + 3);
      text = "The " + RoleWord() + "bid Blackwood last round and " + verb_ + " now looking for kings , " + pos_ +
             "minimum points are 37 minus " + pos_ + " partners points and " + pos_ +
             "maximum points are 3 points more than that. ";
      return true;
    }
    // In round 1 a game bid is an opening, an overcall or a first response, and those have ranges
    // of their own in the role rules.
    if (round_ == 1) return false;
    // An answer to an ask counts aces or kings, so it tells nothing about points and the range
    // must stay as it was.
    if (g_.AceAsker == partner_ || g_.GerberAsker == partner_) {
      text = "Because " + pos_ + " partner bid Blackwood " + pos_ + " points cannot change from the minimum points of " +
             MinText() + " and maximum points of " + MaxText() + ". ";
      return true;
    }
    // 26 points are taken as enough for this game. Opposite a shown minimum of 13 the bidder gets
    // 13 to 16.
    if (MajorGame()) {
      Range(26 - PartnerMin(), 26 - PartnerMin() + 3);
      text = "Biding NT or a major to game, unless it is the first round, means we have 26 points minus our partners "
             "minimum points of " +
             Str(PartnerMin()) + " for the minimum point count, and a maximum of 3 points more. ";
      return true;
    }
    // A minor game needs one trick more and is put at 29, so the same partner minimum of 13 gives
    // 16 to 19.
    if (MinorGame()) {
      Range(29 - PartnerMin(), 29 - PartnerMin() + 3);
      text = "Biding a minor to game, unless it is the first round, means we have 29 points minus our partners "
             "minimum points of " +
             Str(PartnerMin()) + " for the minimum point count of " + MinText() + ", and a maximum of 3 points more. ";
      return true;
    }
    return false;
  }

  std::string RoleText() {
    if (bidder_ == g_.Opener) return OpenerText();
    if (bidder_ == g_.Responder) return ResponderText();
    if (bidder_ == g_.Overcaller) return OvercallerText();
    if (bidder_ == g_.Advancer) return AdvancerText();
    // A seat with no role has done nothing but pass, and 13 is where a 1 level suit opening
    // starts.
    Range(0, 13);
    return Subj_ + verb_ + "passing never having bid. " + pos_ + "points are set at " + Str(0) +
           " for the minimum and " + Str(13) + " for the maximum. ";
  }

  // ---- the opener ----
  std::string OpenerText() {
    if (round_ == 1) return OpeningText();
    // From the third round on the opener's range is frozen, apart from the asks and games that
    // SpecialCall has already handled.
    if (round_ > 2) return "Unless we go to game we have talked about all our points. ";
    const int first = GetFirstRealBid(g_, g_.Opener);
    const int f = StrainOf(first);
    if (f == NoTrump) return "";
    // An opening at the 2 level or higher fixed a narrow range at once, so the second call only
    // repeats it.
    if (LevelOf(first) >= 2)
      return Subj_ + "told them what we had when we bid 2 of a suit on the first round. " + "That means " +
             MinMaxPoints();
    if (call_ == Pass) {
      std::string text;
      // After opening a major and hearing partner redouble, a pass says nothing about strength, so
      // the maximum is left alone; in the other cases it drops to 15.
      if ((f == 3 || f == 4) && GetLastCall(g_, g_.Responder) == Redouble) {
        text = "Passing on the second bid as an opener means the hand has less than 16 points, unless partner "
               "redoubled 1 of a major. ";
      } else {
        Max() = 15;
        text = "Passing on the second bid as an opener means the hand has less than 16 points. ";
      }
      return text + "That means " + MinMaxPoints();
    }
    if (c_ == NoTrump) {
      // 19 to 21 fills the gap between the openings of 1 no trump (16 to 18) and 2 no trump (22 to
      // 24).
      if (Jump()) {
        Range(19, 21);
        return "Jumping in NT on the second bid as an opener means " + MinText() + " to " + MaxText() + " points. ";
      }
      Max() = 15;
      return "Biding NT on the second bid as an opener means " + MinText() + " to " + MaxText() + " points. ";
    }
    if (c_ == f || c_ == StrainOf(GetLastCall(g_, partner_))) {
      // Bidding on voluntarily after the right-hand opponent has acted shows extra values, 16 or
      // more. If partner's last call was a jump this rule is skipped, and the tests below decide
      // instead.
      if (RhoCalled() && !IsJumpBid(g_, partner_, CountSeatCalls(g_, partner_))) {
        Min() = 16;
        return "Bidding as a free bidder on the second bid as an opener means 16 to " + MaxText() + " points. ";
      }
      if (Jump()) {
        Min() = 16;
        return "Jumping in a suit already bid by this partnership on the second bid as an opener means 16 to " +
               MaxText() + " points. ";
      }
      if (MajorGame()) {
        Range(26 - PartnerMin(), 26 - PartnerMin() + 3);
        return "Biding NT or a major to game, when this partnership has already bid this suit, on the second bid as "
               "an opener means we have 26 points minus our partners minimum points of " +
               Str(PartnerMin()) + " for the minimum point count, and a maximum of 3 points more. ";
      }
      if (MinorGame()) {
        Range(29 - PartnerMin(), 29 - PartnerMin() + 3);
        return "Biding a minor to game, when this partnership has already bid this suit, on the second bid as an "
               "opener means we have 29 points minus our partners minimum points of " +
               Str(PartnerMin()) + " for the minimum point count of " + MinText() + ", and a maximum of 3 points more. ";
      }
      // No extra strength was shown, so the upper end comes down from the 24 of a 1 level opening
      // to 15 and the lower end stays.
      Max() = 15;
      return "Since this partnership has already bid this suit, and we did not take it to game, nor did we jump bid "
             "or are a free bidder, we are only claiming 13 for our minimum points and 15 for our maximum points";
    }
    // From here on the opener names a new suit. BidHighThenLow asks how high partner must go to
    // return to the first suit. After 1 diamond and 1 spade, 2 clubs lets partner go back at 2
    // diamonds, which is cheap; 2 hearts forces 3 diamonds and, with no overcaller, lands in the
    // stronger case below.
    if (first == 11 || BidHighThenLow(g_, g_.Opener)) {
      std::string text = first == 11 ? Subj_ + " bid 1 club the first round and are shifting this time. "
                                     : Subj_ + " are shifting high the first time, low this time. ";
      // The jump is tested before the free bid, so a jump over an opponent's call shows 19 and not
      // just 16.
      if (Jump()) {
        Min() = 19;
        return text + "Jumping to a different suit on the second bid as an opener means " + MinText() + " to " +
               MaxText() + " points. ";
      }
      if (RhoCalled()) {
        Min() = 16;
        return text + "Bidding a different suit, when a free bidder, on the second bid as an opener means " +
               MinText() + " to " + MaxText() + " points. ";
      }
      Max() = 15;
      return text + "Shifting from high the first time, to low this time, lowering our maximum declared points to 15. ";
    }
    std::string text = "Shifting from low the first time, to high this time, ";
    // A jump on top of the expensive order of suits adds up: 22 here against 19 for the cheap
    // order.
    if (Jump()) {
      Min() = 22;
      return text + "Jump bidding raises the minimum declared points to 22. ";
    }
    // With 1 diamond, 1 spade, 2 hearts the opener ends here, with 13 to 24 narrowed to 16 to 18.
    Range(16, 18);
    return text + "Not jump bidding fixes the range at between 16 to 18 points. ";
  }

  // Reached in round 1 only. These ranges are the starting point that later rounds narrow, so a
  // change here shifts the responder's game arithmetic too: a 1 no trump opener shows 16, and 26
  // minus 16 makes a 3 no trump response show 10.
  std::string OpeningText() {
    if (c_ == NoTrump) {
      if (l_ == 1) {
        Range(16, 18);
        return "An opening bid of 1 NT, means 16 to 18 points and a square hand. ";
      }
      if (l_ == 2) {
        Range(22, 24);
        return "An opening bid of 2 NT, means 22 to 24 points and a square hand. ";
      }
      if (l_ == 3) {
        Range(25, 27);
        return "An opening bid of 3 NT, means 25 to 27 points and a square hand. ";
      }
      Range(28, 37);
      return "An opening bid of 4 or more NT, means 28 to 37 points. ";
    }
    if (c_ >= 1 && c_ <= 4) {
      if (l_ == 1) {
        Range(13, 24);
        return "An opening bid of 1 of any suit, means 13 to 24 points. ";
      }
      // Must come before the general 2 level case, which would otherwise give the strongest
      // opening the weak range of 9 to 12.
      if (call_ == TwoClubs) {
        Range(25, 37);
        return "An opening bid of 2 Clubs means 25 to 37 points. ";
      }
      if (l_ == 2) {
        Range(9, 12);
        return "An opening bid of 2 of any suit other than Clubs, means 9 to 12 points, with a nice long suit. ";
      }
      Range(9, 13);
      return "An opening bid of 3 or more of any suit, means 9 to 13 points, with a very long suit. ";
    }
    return "";
  }

  // ---- the responder ----
  std::string ResponderText() {
    // A hand that passed before partner opened has used up one round without responding. Its
    // response in round 2 counts as r 1 and goes to the first-response rules.
    const int r = round_ - (passed_ ? 1 : 0);
    const int o = CallAt(g_, g_.Opener, 1);
    std::string text;
    bool lastRules = true;
    if (r <= 1)
      text = ResponderFirst(o);
    else if (r == 2)
      text = ResponderSecond(o, lastRules);
    else
      text = ResponderLater();
    if (lastRules) {
      // A hand that declined to open cannot hold opening strength, so whatever range the rules
      // gave is pulled down to at most 11 for the minimum and 12 for the maximum.
      if (passed_) {
        Max() = std::min(Max(), 12);
        Min() = std::min(Min(), 11);
      }
      // Matches suit openings such as 2 hearts (32) or 3 clubs (13) but not 2 clubs or no trump.
      // Responses to these may be made on few points, so the minimum drops to 0.
      if (IsBid(o) && StrainOf(o) <= 4 && LevelOf(o) >= 2 && o != TwoClubs) {
        text += "All responses to a weak 2 or preempt are based on quick tricks not points. ";
        Min() = 0;
      }
    }
    return text;
  }

  // The order of the tests carries meaning: redouble first, as it has no strain, then the special
  // openings of no trump and 2 clubs, then a raise, no trump, a pass, and last a new suit.
  std::string ResponderFirst(int o) {
    const int os = StrainOf(o);
    const int ol = LevelOf(o);
    const bool jump = Jump();
    const bool rho = RhoCalled();
    std::string text;
    // A default ceiling for the branches that set just the minimum, such as a positive answer to 2
    // clubs.
    Max() = 18;
    if (call_ == Redouble) {
      Range(13, 24);
      text = "Redoubling on the first round means " + MinMaxPoints();
    } else if (os == NoTrump) {
      if (c_ == NoTrump && l_ == 2) {
        Range(7, 9);
        text = "Bidding the openers NT back at the 2 level, on the first round as the responder means " + MinMaxPoints();
      } else if (c_ == NoTrump && l_ == 3) {
        // Opposite a 1 no trump opening with its minimum of 16 this gives 10 to 13.
        const int openerMin = Of(g_.Opener).ShownMin;
        Range(26 - openerMin, 26 - openerMin + 3);
        text = "Bidding the openers NT back at the 3 level, on the first round as the responder means 26 minus the "
               "openers minimum points of " +
               Str(openerMin) + " is our minimum and three more than that is our maximum. ";
      } else if (ol == 1) {
        if (c_ == 1) {
          if (jump) {
            Range(8, 18);
            text = "Jumping Clubs to the openers NT, ";
          } else {
            Range(0, 7);
            text = "Bidding Clubs without jumping to the openers NT, ";
          }
          text += "means " + MinMaxPoints();
        } else {
          if (jump) {
            Range(7, 18);
            text = "Jumping in any suit other than Clubs to the openers NT, ";
          } else {
            // A pass has strain 0 and no jump, so it takes this branch as well and shows 0 to 7.
            Range(0, 7);
            text = "Bidding any suit other than Clubs without jumping to the openers NT, ";
          }
          text += "on the first round as the responder means " + MinMaxPoints();
        }
      } else if (ol == 2) {
        if (c_ == 1 && !jump) {
          Range(0, 2);
          text = "Bidding Clubs without jumping to the openers 2 NT, ";
        } else if (c_ == 1) {
          Min() = 3;
          text = "Jumping Clubs to the openers 2 NT, ";
        } else {
          Range(0, 2);
          text = "Bidding any suit other than Clubs to the openers 2 NT, ";
        }
        text += "means " + MinMaxPoints();
      } else if (ol == 3) {
        Range(0, 2);
        text = std::string("Bidding any to the openers 3 NT, ") + "means " + MinMaxPoints();
      }
    } else if (o == TwoClubs) {
      text = "Since our partner bid 2 Clubs the first round, ";
      // 22 is 2 diamonds, the waiting answer to the strong opening; like a pass it denies 8
      // points.
      if (call_ == Pass || call_ == 22) {
        Range(0, 7);
        text += "passing or bidding diamonds, ";
      } else {
        Min() = 8;
        text += "bidding any suit other than diamonds, ";
      }
      text += "as the responder means " + MinMaxPoints();
    } else if (c_ == os && c_ != 0) {
      text = "Raising the openers suit ";
      // The plain raise is the base, and the tests below overwrite it. An opponent's call takes
      // precedence over a jump: a raise of 1 heart to 3 shows 13 to 15 if the right-hand opponent
      // passed, but 10 to 12 after a call there, whether it jumps or not.
      Range(6, 10);
      if (rho) {
        text += "when a free bidder ";
        Range(10, 12);
        if (l_ > 3) {
          text += "and the level is greater than 3 ";
          Range(13, 18);
        }
      } else if (jump) {
        text += "by jumping ";
        if (passed_) {
          Range(10, 12);
          text += "after we passed already ";
        } else {
          Range(13, 15);
        }
      }
      text += "means " + MinMaxPoints();
    } else if (c_ == NoTrump) {
      text = "Bidding no trump ";
      Range(6, 9);
      // A passed hand keeps the minimum of 6 and stretches to 12, because 13 to 15 would
      // contradict its failure to open.
      if (passed_) {
        Max() = 12;
        text += "after we passed already ";
      } else if (rho || jump) {
        Range(13, 15);
        text += "when we are a free bidder or jumpbidder ";
      }
      text += "means " + MinMaxPoints();
    } else if (call_ == Pass) {
      text = "Passing ";
      Min() = 0;
      if (rho) {
        text += "when a freebidder ";
        Max() = 10;
      } else {
        text += "when not a freebidder ";
        if (os > 3) {
          text += "and the opener did not bid a minor ";
          Max() = 9;
        } else {
          text += "and the opener bid a minor ";
          Max() = 6;
        }
      }
      text += "as the responder means " + MinMaxPoints();
    } else {
      // The three tests sort a new suit by its cost. Over 1 heart, 2 clubs is the cheapest club
      // bid and shows 10 to 18; over 1 club, 1 spade shows 6 to 18 if there was no call on the
      // right; over 1 diamond, 2 spades is a jump, fails the first two tests and shows 19 to 24.
      if ((l_ == 2 || rho) && !jump) {
        Range(10, 18);
        text = "A minimum bid at the 2 level or bidding as a free bidder ";
      } else if (l_ == 1) {
        Range(6, 18);
        text = "Bidding at the 1 level, ";
      } else if (jump) {
        Range(19, 24);
        text = "Jumping ";
      }
      text += "as the responder means " + MinMaxPoints();
    }
    if (passed_ && Max() > 13) {
      text += "If we passed our first opportunity to bid we can never claim more than 13 points for our max ";
      Max() = 13;
    }
    return text;
  }

  // Most of what the responder has to say was said by the first response, so many branches just
  // repeat the range. The first response f decides the branch; the new call matters after a raise,
  // a new suit or a free pass.
  std::string ResponderSecond(int o, bool& lastRules) {
    const int os = StrainOf(o);
    // The first response stands in round 2 when the hand had already passed in round 1 before
    // partner opened.
    const int fRound = passed_ ? 2 : 1;
    const int f = CallAt(g_, bidder_, fRound);
    const int fs = StrainOf(f);
    std::string text = "This is the second bid as the responder. ";
    // Holds off the closing limits in ResponderText, which were applied to the first response; the
    // branch for a pass followed by a call turns them on again.
    lastRules = false;
    if (os == NoTrump) {
      return text + Subj_ + "told them what we had when we bid Stayman. " + "That means " + MinMaxPoints();
    }
    if (IsBid(f) && fs == os) {
      const int partnerStrain = StrainOf(GetLastCall(g_, partner_));
      // Going back to the raised suit after the opener tried a lower one shows nothing new. With
      // hearts raised and the opener now in clubs, strain 1 is below 3, so returning to hearts
      // leaves the range alone.
      if (!(c_ == os && partnerStrain < c_) && call_ != Pass) {
        text += "The first round " + subj_ + " bid " + pos_ + " partners suit back, now " + subj_ + verb_ +
                " showing a new one. ";
        if (Min() < 13 || IsFreeBidder(g_, bidder_)) {
          text += "because the hand has less than 13 points add 3 to our minimum points. ";
          // A raise that showed 6 to 10 moves to a minimum of 9. The maximum of 10 is then less
          // than 3 above it, and the next step lifts it to 12.
          Min() += 3;
        }
        if (Max() < Min() + 3) {
          text += "To keep a minimum range of 3 raise the maximum point to 3 point over the minimum ";
          Max() = Min() + 3;
        }
      }
      return text + "That means the hand has " + MinMaxPoints();
    }
    // A first response in no trump gave a narrow range that later calls do not change.
    if (fs == NoTrump) {
      return text + Subj_ + " said it all with the no trump on the first round. " + pos_ + " points are still " +
             MinText() + " minimum and " + MaxText() + " maximum. ";
    }
    if (GetFirstRealBid(g_, g_.Opener) == TwoClubs) {
      return text + Subj_ + " said it all with the response to the openers 2 club bid. " +
             "That means the hand still has" + MinMaxPoints();
    }
    // A pass with no call on the right already limited the hand, so the range stands. A pass as a
    // free bidder goes on to the rules below.
    if (f == Pass && !RhoCalledInRound(g_, bidder_, fRound)) {
      return text + Subj_ + " said it all with the pass when not a free bidder on the first round. " +
             "That means the hand still has " + MinMaxPoints();
    }
    // Covers a new suit or a double in the first response, and any hand passing now. What is left
    // after this block passed the first time and acts now.
    if (call_ == Pass || f != Pass) {
      if (Jump()) {
        if (call_ == 54) {
          Range(34 - PartnerMin(), 34 - PartnerMin() + 6);
          return text + Subj_ + "bid Blackwood and " + pos_ + "minimum points are 34 minus " + pos_ +
                 "partners points and " + pos_ + "maximum points " + verb_ + " 6 points more than that. ";
        }
        text += "Jumping ";
        const int openerMin = Of(g_.Opener).ShownMin;
        if (MajorGame()) {
          text += "to the game level in a major ";
          Range(26 - openerMin, 26 - openerMin + 3);
        } else if (MinorGame()) {
          text += "to the game level in a minor ";
          Range(29 - openerMin, 29 - openerMin + 3);
        } else {
          Range(16, 18);
        }
        return text + "means that the hand has " + MinMaxPoints();
      }
      if (IsFreeBidder(g_, bidder_) && call_ > 0) {
        text += "Being a free bidder and bidding means the hand has ";
        Min() = 10;
      } else if (call_ == Pass) {
        text += "Passing as the responder on the second round means no change in points, this hand still has ";
      } else if (IsBid(call_) && c_ <= 4 && g_.OwnBidCount(c_) == 0 && g_.PartnerBidCount(c_) == 0 && l_ == 3) {
        text += "Naming a new suit means this hand has ";
        Min() = 10;
      }
      return text + MinMaxPoints();
    }
    // A pass the first time and a call now.
    lastRules = true;
    if (c_ == os) {
      // The hand was too weak to act at first but acts now, so it must sit near its ceiling. A
      // free pass set 0 to 10, which this narrows to 7 to 10.
      Min() = Max() - 3;
      return text + "Passing before and bidding now means this hand has the top of the range, " + MinMaxPoints();
    }
    if (c_ == NoTrump) {
      if (Jump()) {
        text += "Jumping no trump " + std::string("when ") + pos_ + "first suit was not Clubs ";
        Range(13, 15);
      } else {
        text += "Bidding no trump after passing the first time ";
        Min() = 6;
      }
      return text + "means " + MinMaxPoints();
    }
    if (GetFirstRealBid(g_, g_.Opener) == TwoClubs) {
      text += "The opener bid 2 clubs. ";
      const int openerSecond = CallAt(g_, g_.Opener, 2);
      const bool threeLevelSuit = IsBid(call_) && c_ <= 4 && l_ == 3;
      if (c_ < 3 && ((threeLevelSuit && openerSecond == 23) || c_ != StrainOf(openerSecond)))
        Range(0, 4);
      else if (Min() == 0)
        Min() = 4;
      return text;
    }
    // The tests run from the weakest history upwards: the 0 to 10 left by a free pass becomes 6 to
    // 10 and stops here, before the wider steps are looked at.
    if (Min() == 0 && Max() < 11) {
      text += "Narrow the range tword the top. ";
      Min() = 6;
    } else if (call_ == Double || Min() == 0) {
      text += "Narrows the range tword the top, ";
      Range(10, 12);
    } else if (BidHighThenLow(g_, g_.Responder)) {
      text += "Since we bid first high then low, ";
      Range(13, 15);
    } else {
      text += "Since we bid first low then high, ";
      Range(16, 18);
    }
    return text + "this hand has " + MinMaxPoints();
  }

  // By now the range changes just once more per call: when the opener has dropped out and this
  // hand bids on by choice, the minimum rises by 3 and the maximum is lifted if needed to stay 3
  // above it.
  std::string ResponderLater() {
    if (GetLastCall(g_, g_.Opener) == Pass && IsFreeBidder(g_, bidder_) && call_ != Pass) {
      Min() += 3;
      if (Max() < Min() + 3) Max() = Min() + 3;
      return "bidding on the third or subsequent round as a free bidder adds three to our minimum points. ";
    }
    if (call_ != Pass) return "Unless we go to game we have talked about all our points. ";
    return "";
  }

  // ---- the overcaller ----
  std::string OvercallerText() {
    const int o = CallAt(g_, g_.Opener, 1);
    const int os = StrainOf(o);
    std::string text;
    if (round_ == 1) {
      // Bidding the opener's own strain is treated as a sign of great strength, not as an offer to
      // play there, so it is tested before the level rules.
      if (IsBid(call_) && c_ == os) {
        text = "Going 2 in the openers suit as the Over Caller means having ";
        Range(25, 32);
      } else if (call_ == Double) {
        // HighBid is still the bid being doubled, as a double does not change it. The dearer that
        // bid, the higher partner must answer, so the minimum climbs from 13 at the 1 level
        // through 16 over 2 of a major to 19 above the 2 level.
        const int hl = LevelOf(g_.HighBid);
        const int hs = StrainOf(g_.HighBid);
        // Over a no trump opening the double shows a hand as strong as the opener's 16 to 18,
        // whatever level the bidding has reached.
        if (os == NoTrump) {
          text = "Because the opener bid no trump, " + pos_ + "points fall in the range of ";
          Range(16, 18);
        } else if (hl == 2 && (hs == 1 || hs == 2)) {
          text = "Because the last bid made was 2 of a minor," + pos_ + "points fall in the range of ";
          Range(13, 24);
        } else if (hl == 2) {
          text = "Because the last bid made was 2 of a major, " + pos_ + "points fall in the range of ";
          Range(16, 24);
        } else if (hl > 2) {
          text = "Because the last bid made was higher than the 2 level, " + pos_ + "points fall in the range of ";
          Range(19, 24);
        } else {
          text = "Because the last bid made was a suit bid at the 1 level, " + pos_ + "points fall in the range of ";
          Range(13, 24);
        }
      } else if (IsBid(call_) && l_ == 4) {
        text = "Going to the 4 level without hearing from the partner, mean this hand better have enough for the "
               "partnership, " +
               pos_ + "points fall in the range of ";
        // Partner has not been heard from, so the hand must hold the 26 points of a game by
        // itself.
        Range(26, 32);
      } else if (IsBid(call_) && l_ >= 3) {
        text = "Preempt,";
        if (o == TwoClubs) {
          text += "because the opener bid 2 clubs, " + pos_ + "points fall in the range of ";
          // Opposite a 2 club opening the jump is meant to take away room, and 7 points are
          // enough; over other openings 13 is the floor.
          Min() = 7;
        } else {
          text += pos_ + "points fall in the range of ";
          Min() = 13;
        }
        Max() = 18;
      } else {
        text = "This is a weak 2 bid. ";
        Range(7, 13);
      }
      return text + MinText() + " minimum and " + MaxText() + " maximum. ";
    }
    if (round_ == 2) {
      if (!OvercallerDoubled())
        return Subj_ + " said all there was to say on the first round, this hand still has " + MinMaxPoints();
      if (os == NoTrump) return Subj_ + "said all we had to say on the first round, this hand still has " + MinMaxPoints();
      if (call_ == Pass) {
        // Passing after a take-out double denies extras: a double that showed 13 to 24 shrinks to
        // 13 to 16.
        Max() = Min() + 3;
        return "Passing set the maximum at 3 over the minimum points of " + MinText() + ".";
      }
      // The cap comes before the jump test because a jump overwrites it. After 13 to 24, a quiet
      // bid below the 3 level gives 13 to 18, while a jump to the 2 level gives 19 to 24.
      if (l_ < 3) {
        text = "Not going to the 3 level set the maximum at 18 the minimum stays at " + MinText() + ".";
        Max() = 18;
      }
      if (Jump()) {
        Range(19, 24);
        text += "Jumping fixes the points at " + MinMaxPoints();
      } else if (RhoCalled()) {
        Min() = 16;
      }
      return text;
    }
    if (round_ == 3 && call_ != Pass) {
      text = "The third round bidding an unbid lower suit after bidding a high suit before is the only thing that can "
             "change the points now. ";
      // The minimum is raised but never lowered: a hand that already showed 16 or more is left as
      // it is.
      if (Min() < 16 && !BidHighThenLow(g_, g_.Overcaller)) {
        text += "Raising the minimum to 16. ";
        Min() = 16;
      }
      return text + "This hand has " + MinMaxPoints();
    }
    return "";
  }

  // ---- the advancer ----
  std::string AdvancerText() {
    // As for the responder, a pass made before partner's side had the chance to act does not use
    // up a round of advancing.
    const int r = round_ - (passed_ ? 1 : 0);
    const int overcallerFirst = GetFirstRealBid(g_, g_.Overcaller);
    const int openerFirst = GetFirstRealBid(g_, g_.Opener);
    const int overcallerMin = Of(g_.Overcaller).ShownMin;
    std::string text;
    // One more than the opener's code is the same strain one level up, as 32 over 31, which means
    // the overcaller bid the opener's own suit. The test above 0 is needed because a double is
    // code 1 and would match an opener without a bid.
    if (openerFirst > 0 && overcallerFirst == openerFirst + 1) {
      if (c_ == NoTrump) {
        text = "Raising " + pos_ + "partners no trump bid ";
        Range(0, 7);
      } else if (IsBid(call_)) {
        text = "Raising " + pos_ + "partners suit bid ";
        Range(8, 10);
      }
      return text + "means, having " + MinMaxPoints();
    }
    // Partner's double demands an answer. If the right-hand opponent has called, the demand is
    // lifted and a bid shows 8 to 12; otherwise the hand may be forced to bid on nothing, so the
    // minimum is not raised and the maximum is set to 12.
    if (r <= 1 && IsDoubleOrRedouble(overcallerFirst)) {
      text = "On the first round, ";
      if (RhoCalled()) {
        text += "as a free bidder, ";
        if (call_ == Pass) {
          text += "passing ";
          Max() = 10;
        } else if (Jump()) {
          text += "jumping ";
          Range(13, 18);
        } else {
          text += "bidding ";
          Range(8, 12);
        }
      } else if (Jump()) {
        text += "jumping ";
        Range(13, 18);
      } else if (call_ == Pass) {
        text += "passing, We must be dead. Our partner said we have to bid and we did not. I would not be surprised "
                "if he picked up his cards and went home!!!  ";
        // Passing a double with no call in between says the hand holds nothing at all, so even the
        // maximum goes to 0.
        Max() = 0;
      } else {
        text += "not being a free bidder, bidding or not, sitting at the table ";
        Max() = 12;
      }
      return text + "means, having " + MinMaxPoints();
    }
    if (r <= 1) {
      text = "On the first round, ";
      // The level test lets in bids beyond game too, such as 5 hearts. Opposite an overcaller who
      // has shown 13, the range is 13 to 16.
      if (IsBid(call_) && (c_ == 3 || c_ == 4) && l_ > 3) {
        text += "going to game in a major, 26 minus " + pos_ + "partners minimum points of " + Str(overcallerMin) +
                " and that ";
        Range(26 - overcallerMin, 26 - overcallerMin + 3);
      } else if (IsBid(call_) && (c_ == 1 || c_ == 2) && l_ > 4) {
        text += "going to game in a minor, 29 minus " + pos_ + "partners minimum points of " + Str(overcallerMin) +
                " and that ";
        Range(29 - overcallerMin, 29 - overcallerMin + 3);
      } else if (call_ == Pass) {
        text += "passing ";
        Max() = 10;
      } else {
        text += "bidding short of game except in no trump ";
        // In round 1 a bid of 3 no trump ends here as well, since it is not among the games tested
        // above.
        Range(10, 18);
      }
      return text + "means, having " + MinMaxPoints();
    }
    if (r == 2) {
      if (IsFreeBidder(g_, bidder_) && call_ > 0) {
        text = "On the second round, bidding as a free bidder means a minimum points of " + MinMaxPoints();
        Min() = 10;
      } else if (IsBid(call_) && l_ == 3 && Min() <= 22 - overcallerMin) {
        // The 3 level is taken to need 22 points between the hands. Opposite 13 the minimum
        // becomes 9; the condition keeps a higher minimum that was shown earlier.
        Min() = 22 - overcallerMin;
        text = "On the second round, bidding to the 3 level means we have whats left after we subtract our partners "
               "minium points of " +
               Str(overcallerMin) + " from 22 a minimum points of " + MinMaxPoints();
      }
    }
    return text;
  }

  // Written through, not just read: roles, ranges and texts of this Game change while the call is
  // explained.
  Game& g_;
  // The members down to human_ stay fixed for the whole run, so changes made to the Game on the
  // way cannot alter which call is being explained.
  const int bidder_;
  const int partner_;
  const int call_;
  const int c_;
  const int l_;
  const int round_;
  const bool human_;
  // Filled in by Run before the texts are built; the responder, advancer and role rules read it.
  bool passed_ = false;
  // In order: the speaker inside a sentence, at its start, the verb and the possessive. The human
  // is spoken of as "we", the other seats by their compass names.
  std::string subj_, Subj_, verb_, pos_;
};

}  // namespace

// Does nothing outside the bidding or without a seat to act. The tail is cleared first, so the
// human's previous text disappears as soon as the next seat's call is explained.
void ExplainBidPoints(Game& g) {
  if (!g.BiddingInProgress) return;
  if (g.SeatToAct < 1 || g.SeatToAct > Seats) return;
  g.WhatTextTail.clear();
  Explainer(g).Run();
}

// Shows what a call would mean before it is made. The work is done on a copy with SilentTableOps
// in place of the table, because the explainer writes roles and point ranges into the Game it is
// given.
std::string PreviewWhatText(const Game& g, int call) {
  Game scratch = g;
  SilentTableOps silent;
  scratch.ops = &silent;
  // Without a slot for the call there is nothing to try, so the texts gathered so far are returned
  // unchanged.
  if (scratch.SeatToAct < 1 || scratch.SeatToAct > Seats || scratch.AuctionRound < 1 || scratch.AuctionRound > Rounds)
    return scratch.WhatText + scratch.WhatTextTail;
  // The trial call goes into the record first, since the explainer reads it from there.
  scratch.Bids(scratch.SeatToAct, scratch.AuctionRound) = call;
  ExplainBidPoints(scratch);
  return scratch.WhatText + scratch.WhatTextTail;
}

std::string WhyTextForDisplay(const Game& g) {
  // A text shorter than 12 characters counts as no real explanation. It is kept, and the apology
  // is added after it.
  if (g.WhyText.size() >= 12) return g.WhyText;
  return g.WhyText + "I am sorry I failed you on this logic I hope to clean up all these hole on a future Demo.";
}

}  // namespace bridge
