/*
 * Picks the call for the side that did not open: one chooser speaks for the seat that overcalls or
 * doubles, the other for the partner who answers it. Each entry function checks the seat and
 * round, builds a chooser for SeatToAct and runs it once. The chooser clears WhyText, adds reason
 * sentences as it tests the hand, sets a call where a rule applies, and ends in Bid2Screen. What
 * must last between turns sits in Game: Overcaller and Advancer tell a first action from a later
 * one, and OvercallWasDouble and DoublerTurns steer what the doubler does next. Many branches set
 * no call, so Bid2Screen can be reached without one.
 */
#include "bridge/bidding/overcall.h"

#include "bridge/bidding/rules.h"
#include "bridge/bidding/tactics.h"
#include "bridge/bidding/valuation.h"
#include "bridge/play/finders.h"
#include "platform/runtime/conventions.h"

namespace bridge {

namespace {

using namespace rules;
using platform::Str;

// Speaks for a seat whose side did not open. Run takes one snapshot of the auction and then
// follows a single path: the answer to a two club opening, the first action, or the later turn of
// the seat already stored as Overcaller.
class OvercallChooser : public SeatRules {
 public:
  explicit OvercallChooser(Game& g) : SeatRules(g, g.SeatToAct) {}

  void Run() {
    g_.WhyText.clear();
    EvaluateSeatHand(g_, seat_);
    // The result is 0 when there is no suit to bid, so the branches below test s_ before they
    // treat it as a suit.
    s_ = ChooseSuitToBid(g_, seat_, 2);
    a_ = g_.Advancer != 0 ? LastCallOf(g_.Advancer) : 0;
    hs_ = StrainOf(g_.HighBid);
    hl_ = LevelOf(g_.HighBid);
    // The test for s_ belongs to the choice of path: OverTwoClubs reads Length(s_) at once and
    // needs a real suit. A hand without one goes through FirstAction even over two clubs.
    if (GetFirstRealBid(g_, g_.Opener) == TwoClubs && g_.Overcaller == 0 && s_ != 0) {
      OverTwoClubs();
    } else if (g_.Overcaller == 0) {
      FirstAction();
    } else if (g_.Overcaller == seat_) {
      LaterTurn();
    }
    // The role is claimed only by a call above zero, so a seat that made none still counts as not
    // having acted and gets FirstAction again next time. The human seat is not stored here.
    if (Call() > 0 && g_.Overcaller == 0 && seat_ != g_.HumanSeat) g_.Overcaller = seat_;
    Bid2Screen(g_, seat_);
  }

 private:
  void OverTwoClubs() {
    Say("The first bid of the opener was 2 clubs, ");
    if (Length(s_) > 6) {
      Say("we have a suit longer than 6, jump it. ");
      // One level above the cheapest bid is the jump. Straight over 2 clubs, seven hearts could be
      // bid at level 2, so 3 hearts is tried.
      BidIfRoom(s_, Lowest(s_) + 1);
    } else if (Points() > 25) {
      Say("we dont have a suit longer than 6, but we have more than 25 points. ");
      Set(Double);
    } else {
      Say("we had better just pass. ");
      PassNow();
    }
  }

  // ---- the first action over the opening ----
  void FirstAction() {
    // Only the strain is kept here. In AdvancerChooser a variable of the same name holds the whole
    // bid.
    const int openerFirst = StrainOf(GetFirstRealBid(g_, g_.Opener));
    if (Points() > 25) {
      // Bidding the opener's own suit is a cue bid that shows strength, not length. FirstAnswer on
      // the partner's side looks for it before it considers an ordinary raise.
      if (g_.Opener == GetRelativeSeat(seat_, -1)) {
        Say("We have more than 25 points and the opener is on our right, bid his suit!!! ");
        BidIfRoom(openerFirst, Lowest(openerFirst));
      } else if (IsMajor(s_) && Length(s_) > 6 && Lowest(s_) < 5) {
        Say("We have a major suit with more than 6 cards, goto 4 level. ");
        Bid(s_, 4);
      }
    } else if (Me().QuickTricks > 3 && Hcp() > 10) {
      // QuickTricks counts half tricks, so more than 3 means two full tricks; the same scale holds
      // wherever it is tested below. This branch comes before the one for 13 points, so a hand
      // that qualifies here is not offered the suit overcalls further down.
      Say("We have 2 or more quick tricks and at least 10 highcard points. ");
      QuickTrickAction(openerFirst);
      // A take-out double asks the partner to choose, and the doubler needs a suit of its own to
      // go on with. The pass must replace the double before the test at the end of the method, or
      // OvercallWasDouble would be set for a double that was withdrawn.
      if (Call() == Double && SuitsToBidNext() < 1) {
        Say("We dont have a suit to bid next time, so we better not double. ");
        PassNow();
      }
    } else if (Points() > 12) {
      Say("We have more than 12 points and ");
      // While the auction stands at level 1, a bid at level 2 or higher is sufficient in whatever
      // suit, so the branches below name fixed levels without asking Lowest.
      if (hl_ == 1) {
        Say("the level of the current bid is 1. ");
        if (s_ != 0 && s_ != openerFirst) {
          Say("We have a bidable suit and it was not the first bid of the opener, ");
          const int len = Length(s_), top = TopFive(s_);
          // Length sets the level and top cards make up for missing length. Nine cards go to level
          // 4; eight go to level 3 on length alone; seven go to level 3 with three of the top
          // five, but to level 2 with just two. Five or six cards need three top cards for level
          // 2.
          if (len > 8) {
            Say("with more than 8 in it and we can bid to the 4 level. ");
            Bid(s_, 4);
          } else if (len > 6) {
            if (top > 2) {
              Say("with more than 6 in it and 3 of the top 5 and we can bid to the 3 level. ");
              Bid(s_, 3);
            } else if (len > 7) {
              Say("with more than 7 in it and we can bid to the 3 level. ");
              Bid(s_, 3);
            } else if (top > 1) {
              Say("with more than 6 in it and 2 of the top 5 and we can bid to the 2 level. ");
              Bid(s_, 2);
            }
          } else if (len >= 5 && top > 2) {
            Say("with more than 4 in it and 3 of the top 5 bid at the 2 level. ");
            Bid(s_, 2);
          }
          // Covers the hands that fell through the ladder, such as seven cards with one top
          // honour, so the reason does not break off in mid-sentence.
          if (NoCallYet()) Say("but it is just not long or strong enough. ");
        }
      } else {
        Say("the level of the current bid is not greater than 1. ");
        if (s_ != 0 && s_ != openerFirst) {
          Say("We have a bidable suit ");
          Say("with more than 6 in it and 3 of the top 5, or more than 7 and we can bid to the 3 level, otherwise we "
              "will pass. ");
          const int len = Length(s_);
          // Lowest below 4 means that level 3 is still sufficient. If the opponents have already
          // pushed the suit to level 4, no call is set.
          if (((len > 6 && TopFive(s_) > 2) || len > 7) && Lowest(s_) < 4) Bid(s_, 3);
        }
      }
    } else {
      Say("We have less than 13 points, we will have to pass. ");
    }
    // Remembered for the whole auction: LaterTurn lets the seat speak again only when this is 1.
    if (Call() == Double) g_.OvercallWasDouble = 1;
  }

  // Chooses between double, a suit bid and silence by the level of the current bid; the higher the
  // level, the more the hand must show. The caller has checked quick tricks and high-card points
  // but not Points, which is why 13 points are tested again in here. Paths that only add a
  // sentence leave the call unset.
  void QuickTrickAction(int openerFirst) {
    if (hl_ == 1) {
      Say("The current bid level is 1 ");
      if (openerFirst == NoTrump) {
        if (Hcp() > 15) {
          Say("and the openers first bid was no trump and our high card points are more than 15, we want to double. ");
          Set(Double);
        } else {
          Say("and the openers first bid was no trump, but our high card points are less than 16, so we should just "
              "pass. ");
        }
      } else if (Points() > 12) {
        if (s_ != 0 && s_ != hs_) {
          Say("and the openers first bid was not no trump and our points are more than 12, ");
          Say("our longest suit has not been bid by the opposition, we want to double. ");
          Set(Double);
        } else if (s_ == 0) {
          Say("but since we have no biddable suits, we should pass. ");
        }
      } else {
        Say("but with less then 13 points we better keep our mouth shut, pass.");
      }
    } else if (hl_ == 2) {
      Say("The current bid level is 2, ");
      if (s_ != 0) {
        Say("we have a biddable suit, ");
        if (Points() > 15) {
          Say("and we have more than 15 points, so double. ");
          // The order matters: 16 points double over whatever strain, 14 or 15 only over a minor.
          // A hand with 15 points over 2 spades therefore moves on to the length tests and may bid
          // its suit instead.
          Set(Double);
        } else if (Points() > 13 && IsMinor(hs_)) {
          Say("and because the last bid was in a minor suit, we need to have only 14 points to double. ");
          Set(Double);
        } else if (Length(s_) > 6) {
          Say("and since we have more than 6 cards in our longest suit, we should bid it. ");
          // A seven card suit is bid at whatever level it needs. The six card case below also
          // requires s_ to be above the current strain and three of the top five.
          Bid(s_, Lowest(s_));
        } else if (TopFive(s_) > 2 && s_ > hs_ && Length(s_) > 5) {
          Say("and since we have more than 5 cards in our longest suit and 3 of the top five, we should bid it. ");
          Bid(s_, Lowest(s_));
        }
      } else if (Me().QuickTricks > 4) {
        Say("we dont have a biddable suit, but do we have more than 2 quick tricks. ");
        if (IsMinor(hs_) && Points() > 13) {
          Say("The last bid suit is a minor ");
          Say("and we have more than 13 points, lets double. ");
          Set(Double);
        } else if (hs_ == Spades || hs_ == NoTrump) {
          Say("The suit is a major, so we should not double. ");
        } else {
          Say("We have less than 14 points, so we should not double.");
        }
      } else {
        Say("We do not have a biddable suit or more than 2 quick tricks, so we should not double.");
      }
    } else if (hl_ > 2) {
      Say("The current bid level is more than 2 and ");
      if (s_ != 0) {
        Say("we have a biddable suit. ");
        // A seven card major needs three of the top five cards, while a minor needs four. Both
        // still need 13 points before a bid is made at this height.
        if (TopFive(s_) > 2 && Length(s_) > 6 && IsMajor(s_)) {
          Say("We have more than 6 cards and 3 of the top five cards in " + Name(s_) +
              ",a major, which is our longest suit, with 13 or more points bid it. ");
          if (Points() > 12) BidIfRoom(s_, Lowest(s_));
        } else if (TopFive(s_) > 3 && Length(s_) > 6) {
          Say("We have more than 6 cards and 4 of the top five cards in " + Name(s_) +
              "which is our longest suit, with 13 or more points bid it. ");
          if (Points() > 12) BidIfRoom(s_, Lowest(s_));
        }
      } else {
        Say("We do not have a biddable suit, we are going to have to pass. ");
      }
    }
  }

  // Suits to bid after a take-out double: 2 for each of more than 5 cards and 1 for each of 4 or
  // 5 cards, in the suits the opponents have not bid.
  int SuitsToBidNext() const {
    int count = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      // A suit the opponents have bid is no place to play, so its length adds nothing. Six
      // diamonds and four spades, both unbid, give 2 + 1 = 3; the caller only asks whether the sum
      // is zero.
      if (g_.OpponentsBidCount(suit) != 0) continue;
      if (Length(suit) > 5)
        count += 2;
      else if (Length(suit) >= 4)
        count += 1;
    }
    return count;
  }

  // ---- the doubler's later turns; an overcaller in a suit has said it all ----
  void LaterTurn() {
    if (g_.OvercallWasDouble != 1) {
      PassNow();
      return;
    }
    // Counted before the tests, so the first turn after the double sees 1. The count also rises on
    // turns that end in a pass, which keeps a later turn from being taken for the second round.
    ++g_.DoublerTurns;
    if (g_.DoublerTurns == 1) Say("We doubled last round. ");
    // Under 16 points the double has told the whole story, unless the partner has bid and the seat
    // is not free to pass. A DoubleState of 2 switches this pass off and lets the weak hand reach
    // the methods below.
    if ((a_ == Pass || Free()) && Points() < 16 && g_.DoubleState != 2) {
      Say("Our partner passed or we are a free bidder, and we have less than 16 points, we should pass. ");
      PassNow();
    } else if (g_.DoublerTurns == 1) {
      // FindFit has to run before BestFit is read, since the choice of method rests on it. A
      // BestFit that is no suit, no trump included, leads to one of the two methods without a fit;
      // BiddableSuits equal to 5 marks the square hand.
      FindFit(g_, seat_);
      if (IsSuit(Me().BestFit))
        DoublerWithFit();
      else if (Me().BiddableSuits != 5)
        DoublerWithoutFit();
      else
        DoublerSquare();
    } else {
      Say("We doubled the first round and this is not the second round. ");
      if (LastCallOf(seat_) > 0) PlanGameOrSlam(g_, seat_);
    }
  }

  // Tries a very strong suit of its own first, then the common fit, where the larger of plain
  // points and dummy points decides how high to go.
  void DoublerWithFit() {
    Say("We found a fit and it is not in no trump. ");
    if (s_ != 0 && (Points() > 15 || !Free())) {
      Say(Points() > 15 ? "We have more than 15 points, " : "We are not a free bidder, ");
      Say("and we have a suit to bid. ");
      const int len = Length(s_), top = TopFive(s_);
      // Six cards need four of the top five, five cards need all five, and eight cards need no
      // honours. Once a suit meets this, the method returns even when the level is too high to bid
      // it, so the fit is not tried instead.
      if ((len > 5 && top > 3) || (len > 4 && top == 5) || len > 7) {
        Say("We have 5 or more and all 5 of the top 5, or 6 or more and 4 of the top 5, or 8 or more ");
        Say("We should not go passed the 3 level. ");
        const int L = Lowest(s_);
        if (L < 4) {
          if (Points() > 18) {
            Say("Since we have more than 18 jump.");
            Bid(s_, L + 1);
          } else {
            Say("Since we have less than 19 so dont jump.");
            Bid(s_, L);
          }
        }
        return;
      }
    }
    int f = Me().BestFit;
    const int L = Lowest(f);
    const int major = ChooseSuitToBid(g_, seat_, 1);
    // A major game needs one trick less than a minor game, so a biddable major is shown before the
    // minor fit is raised. L keeps the level worked out for the minor; majors rank above minors,
    // so that level is sufficient for the major too.
    if (IsMinor(f) && IsMajor(major) && L < 4 && StrainOf(LastCallOf(g_.Advancer)) != NoTrump) {
      Say("The level is less than 3 and our partner last bid was not major, but we have a bidable major, lets "
          "announce it. ");
      f = major;
    } else {
      Say("We are ok with this fit. ");
    }
    // Dummy points rate the hand with BestFit as trump. With 17 of them and an adjustment of 2, dp
    // is 19 and passes the test for a jump even if the plain points do not.
    const int dp = Me().DummyPoints + SupportAdjustment(g_, seat_, Me().BestFit);
    auto opening = [&]() {
      if (Points() > 18) {
        Say("Our ");
      } else {
        Say("Our dummy points with " + Name(Me().BestFit) + "as trump are " + Str(dp) + " ");
        Say("Our dummy ");
      }
    };
    if (dp > 18 || Points() > 18) {
      opening();
      Say("points are greater than 18. We want to jump as high as the 3 level. ");
      // With L at 2 this jumps to level 3. With L at 3 a jump would reach level 4, so the cheapest
      // bid is made instead; Lowest is asked again because f may now be the major.
      if (L + 1 < 4)
        Bid(f, L + 1);
      else
        BidIfRoom(f, Lowest(f));
    } else if (dp > 15 || Points() > 15) {
      opening();
      Say("points are greater than 15. We want to bid as high as the 3 level without jumping. ");
      if (L < 4) Bid(f, Lowest(f));
    } else if (!Free()) {
      Say("Our points and our dummy points are both less than 16 and we are not a free bidder. ");
      Say("We want to bid as high as the 3 level without jumping. ");
      if (L < 3) Bid(f, L);
    } else {
      // LaterTurn has already passed a free bidder with fewer than 16 points unless DoubleState is
      // 2, so only that case arrives here.
      Say("Our points and our dummy points are less than 16 and we are a free bidder. ");
      PlanGameOrSlam(g_, seat_);
    }
  }

  void DoublerWithoutFit() {
    Say("We have not found a fit and we dont have a square hand. ");
    if (s_ != 0) {
      const int L = Lowest(s_);
      const int len = Length(s_);
      Say(Name(s_) + "is our longest biddable suit. ");
      // Either 19 points alone, or 16 points with seven cards, or with six cards holding three of
      // the top five. From L at 1 or 2 the bid is a jump; at 3 or 4 it is the cheapest bid, and
      // from 5 up nothing is bid.
      if (Points() > 18 || (Points() > 15 && (len > 6 || (len > 5 && TopFive(s_) > 2)))) {
        Say(Points() > 18 ? "Since we have more than 18 points,jump as high as the 3 level, or bid to the 4 level. "
                          : "Since we have at least 15 points plus 6 cards or 5 cards and 3 of the top 5 cards "
                            "jump as high as the 3 level, or bid to the 4 level. ");
        if (L + 1 < 4)
          Bid(s_, L + 1);
        else if (L < 5)
          Bid(s_, L);
      } else {
        Say(std::string("Since we have ") +
            (Points() < 15  ? "less than 16 points "
             : len == 6     ? "6 cards in our longest suit and we do not have 3 of the top 5 cards "
                            : "less 6 cards in our longest suit ") +
            "we can bid high as the 3 level. ");
        if (L < 4) {
          // L is exactly 4 here. The extra level is accepted only to escape from the partner's own
          // bid with at most one card in that strain: over the partner's 3 spades and a singleton
          // spade, hearts go to level 4.
          Bid(s_, L);
        } else if (g_.HighBid == LastCallOf(g_.Advancer) && CountSuit(g_, seat_, StrainOf(g_.HighBid)) < 2 && L < 5) {
          Say("But since the last bid is our partners and we have less than 2 of his suit we will go to the 4 level. ");
          Bid(s_, L);
        }
      }
    } else if (Me().NoTrumpOk == 1) {
      Say("We have not biddable suit and no trump is ok with us, bid no trump as high as the 3 level. ");
      if (Lowest(NoTrump) < 3) Bid(NoTrump, Lowest(NoTrump));
    }
  }

  void DoublerSquare() {
    Say("We have a square hand ");
    const int L = Lowest(NoTrump);
    if (Points() > 18) {
      Say("and more than 18 points. Bid no trump to the 3 level jumping if needed. ");
      // L at 1 gives two no trump, L at 2 or 3 gives three, and at 4 or more no call is set.
      if (L + 1 < 4)
        Bid(NoTrump, L + 1);
      else if (L < 4)
        Bid(NoTrump, L);
    } else if (Points() >= 16) {
      Say("and have 16 to 19 points. ");
      Say("Bid no trump to the 2 level. ");
      if (L < 3) Bid(NoTrump, L);
    } else {
      Say("and we have less than 16 points. ");
      Say("Bid no trump to the 2 level, only if we are not a free bidder and are partner in winning the contract. ");
      // Either reason is enough by itself: the partner has made a call above zero and the seat is
      // not free, or the next seat's first bid was a redouble.
      const bool lhoRedoubled = GetFirstRealBid(g_, GetRelativeSeat(seat_, 1)) == Redouble;
      if (L < 3 && ((a_ > 0 && !Free()) || lhoRedoubled)) Bid(NoTrump, L);
    }
  }

  // Run fills these four before it picks a path and nothing reassigns them afterwards, so they
  // describe the auction as it stood before this seat's call.
  int s_ = 0;   // the longest suit the seat may bid
  int a_ = 0;   // the advancer's last call
  int hs_ = 0;  // the strain and level of HighBid
  int hl_ = 0;
};

// Speaks for the partner of the overcaller. The first turn answers what the partner did, by cue
// bid, double or suit; later turns go on only with a strong total or after a double.
class AdvancerChooser : public SeatRules {
 public:
  explicit AdvancerChooser(Game& g) : SeatRules(g, g.SeatToAct) {}

  void Run() {
    g_.WhyText.clear();
    FindFit(g_, seat_);
    if (g_.Advancer != 0) {
      LaterCalls();
    } else {
      // Stored before the answer is chosen, so even a pass uses up the first answer and the next
      // turn goes to LaterCalls. The overcaller's role, by contrast, is stored only once a call
      // has been made.
      g_.Advancer = seat_;
      FirstAnswer();
    }
    Bid2Screen(g_, seat_);
  }

 private:
  void LaterCalls() {
    Say("We have already bid at least once. ");
    // Adds the least the partner has promised to the points held here. If 13 are shown and 15
    // held, the total of 28 is just enough when there is also a fit.
    const int total = g_.HandInfo(g_.Overcaller).ShownMin + Points();
    if ((Me().BestFit != 0 && total > 27) || (LastCallOf(seat_) > 0 && GetFirstRealBid(g_, g_.Overcaller) == Double))
      ChooseRebidLevel(g_, seat_);
    else
      Say("Nothing else to say. ");
  }

  void FirstAnswer() {
    const int v = LastCallOf(g_.Overcaller);
    const int hl = LevelOf(g_.HighBid);
    const int openerFirst = GetFirstRealBid(g_, g_.Opener);
    // The cue bid has to be tested first: it is also an ordinary bid, and RaiseOvercall would take
    // the opener's suit for one the partner really holds. The comparison works on whole bid codes,
    // so it depends on how they pack level and strain.
    if (IsBid(v) && IsBid(openerFirst) && v == openerFirst + 1)
      AnswerCueBid();
    else if (v == Double && hl < 4)
      AnswerTakeOutDouble();
    else if (v == Double) {
      Say("Our partner doubled for penalties. ");
      PassNow();
    } else if (IsBid(v)) {
      RaiseOvercall(v);
    }
  }

  void AnswerCueBid() {
    Say("Our ocaller raised the openers first bid, this should be a party. ");
    int t = ChooseSuitToBid(g_, seat_, 2);
    const int major = ChooseSuitToBid(g_, seat_, 1);
    if (t == 0) {
      // From here t is the suit to name. A biddable major replaces a minor even if the minor is
      // longer, and t stays 0 when there is no suit.
      Say("Our longest suit is ");
    } else if (IsMinor(t) && IsMajor(major)) {
      t = major;
      Say(" but " + Name(t) + "is a biddable major. ");
    } else if (IsMajor(t)) {
      Say(".");
    }
    // Both figures must be low to count as weak; 7 high-card points with two full quick tricks
    // still name a suit.
    if (Hcp() < 8 && Me().QuickTricks < 4) {
      if (!Free() && Lowest(NoTrump) < 3) {
        Say("We have less than 8 points and less than 2 quick tricks, ");
        Say("we are not a freebidder and we can bid no trump at the 2 level. ");
        Bid(NoTrump, 2);
      }
    } else if (t != 0) {
      Say("We have more than 7 points or more than 1.5 quick tricks, bid at the lowest posible level. ");
      BidIfRoom(t, Lowest(t));
    }
    // Catches the hands left without a call, such as a weak free bidder or a stronger hand with no
    // suit to name.
    if (NoCallYet()) PassNow();
  }

  bool FreeToName(int suit) const { return g_.OpponentsBidCount(suit) == 0; }

  void AnswerTakeOutDouble() {
    // Answers only the partner's first call. A seat that must speak answers with anything, but a
    // free bidder needs 8 high-card points or 10 points in all; otherwise no call is set.
    if (!(CountSeatCalls(g_, g_.Overcaller) == 1 && (!Free() || Hcp() > 7 || Points() > 9))) return;
    Say("Our partner doubled and the current level of the bid is less than 4. ");
    Say("We want to bid our longest major that was not bid by the opposition. ");
    Say("If we dont have a major longer than 3 cards, then check for a minor. ");
    Say("If we have no suit longer then 3 cards that was not bid by the opposition then bid no trump. ");
    // No trump stands unless a suit qualifies. Majors come before minors, so four unbid hearts win
    // over six clubs, and with equal length the higher suit is taken.
    int strain = NoTrump;
    if (Length(Spades) >= 4 && Length(Spades) >= Length(Hearts) && FreeToName(Spades))
      strain = Spades;
    else if (Length(Hearts) >= 4 && FreeToName(Hearts))
      strain = Hearts;
    else if (Length(Diamonds) >= 4 && Length(Diamonds) >= Length(Clubs) && FreeToName(Diamonds))
      strain = Diamonds;
    else if (Length(Clubs) >= 4 && FreeToName(Clubs))
      strain = Clubs;
    const int level = Lowest(strain);
    Bid(strain, level);
    // The bid is already set and PassNow replaces it. With 11 points an answer at level 2 stands,
    // but one that needs level 3 becomes a pass.
    if (level > 2 && Points() < 12) {
      Say("Whoops, we have less than 12 points and we would have to bid passed the 1 level, that would be a "
          "mistake. ");
      PassNow();
    }
  }

  // The raise of a suit bid by quick tricks and the advantage of being dummy.
  void RaiseOvercall(int v) {
    const int vs = StrainOf(v), vl = LevelOf(v);
    Say("Our partner must have been an overcaller at the " + Str(vl) + " level ");
    const int L = Lowest(vs);
    const int held = Length(vs);
    const int qt = Me().QuickTricks;
    // Levels are counted from the partner's bid and not from the lowest sufficient one, so the
    // branches compare L with the target before they raise.
    auto raise = [&](int levels) { Bid(vs, vl + levels); };
    if (vl == 1) {
      if (held > 2) {
        Say("We have trump support ");
        // Dummy points must exceed plain points by at least 4, as 14 does against 10. A gap like
        // that shows the shape that makes the hand worth more as dummy.
        const bool advantage = Me().DummyPoints - Points() > 3;
        if (qt > 5) {
          Say("and we have 3 or more quick tricks. ");
          if (advantage) {
            Say("If we get a 4 or more point advantage for being the dummy, ");
            Say("we want to raise our partners bid by 3. ");
            // Three levels above 1 is 4, and L below 5 means that level 4 is still sufficient.
            if (L < 5) raise(3);
          } else {
            Say("We get a 3 or less point advantage for being the dummy, ");
            Say("we want to raise our partners level by 2. ");
            if (L < 4) raise(2);
          }
        } else if (qt >= 4) {
          Say("and we have 2 or 2.5 quick tricks. ");
          if (advantage) {
            Say("If we get a 4 or more point advantage for being the dummy, ");
            if (L - vl < 3) {
              Say("raise our partners level by 2 if we can. ");
              raise(2);
            } else if (L - vl < 2) {
              Say("raise our partners level by 1 if we can. ");
              raise(1);
            }
          } else {
            Say("We get a 3 or less point advantage for being the dummy, ");
            Say("raise our partners level by 1 if we can. ");
            if (L - vl < 2) raise(1);
          }
        } else {
          Say("we have less than 2 quick tricks, nothing to say. ");
        }
      } else {
        Say("we have less than 3 in his suit, no trump support. ");
      }
    } else if (vl == 2) {
      // The higher the partner went alone, the longer his suit should be, so less support is asked
      // for: three cards at level 1, two at level 2 and one at level 3.
      if (held > 1) {
        Say("We have at least 2 in our partners suit ");
        if (qt < 5) {
          Say("and we have 2 or less quick tricks, pass.  ");
          PassNow();
        } else if (qt < 7) {
          Say("and we have 2.5 or 3 quick tricks, if we can raise partners bid by 1 do it. ");
          // The cheapest raise has to be exactly level 3. If the opponents have pushed it to 4, a
          // hand with 5 or 6 half tricks passes, while a stronger one bids at L.
          if (L == vl + 1)
            raise(1);
          else
            PassNow();
        } else {
          Say("and we have more than 3 quick tricks raise his suit. ");
          BidIfRoom(vs, L);
        }
      } else {
        PassNow();
      }
    } else if (vl == 3) {
      if (held > 0) {
        Say("Having any in our partners suit is trump support and since we have ");
        if (qt < 8) {
          Say("less than 4 quick tricks we have no other support. ");
          PassNow();
        } else if (qt == 8) {
          Say("exactly 4 quick tricks ");
          if (IsMajor(vs)) {
            Say("and our suit is a major ");
            // Four of a major is game, so the bid is made whenever that level is still sufficient.
            if (L < 5) {
              Say("we can go to game. ");
              Bid(vs, 4);
            } else {
              Say("but we cant go to game. ");
            }
          } else {
            Say("but we cant go to game. ");
          }
        } else if (IsMinor(vs)) {
          Say("more than 4 quick tricks and our partners suit is a minor, go to game if possible. ");
          // Game in a minor takes level 5, one more than in a major, and L may be at most 5.
          if (L < 6) Bid(vs, 5);
        } else {
          Say("more than 4 quick tricks and our partners suit is a major, go to game, or 5 level if necessary. ");
          if (L < 5)
            Bid(vs, 4);
          else if (L < 6 && g_.HighBid != v)
            Bid(vs, 5);
        }
      }
    }
  }
};

}  // namespace

void ChooseOvercallOrDouble(Game& g) {
  // A seat or round outside the auction goes straight to Bid2Screen, so no hand is evaluated and
  // no role is stored for a seat that does not exist.
  if (g.SeatToAct < 1 || g.SeatToAct > Seats || g.AuctionRound < 1 || g.AuctionRound > Rounds) {
    Bid2Screen(g, g.SeatToAct);
    return;
  }
  OvercallChooser(g).Run();
}

void ChooseAdvancerBid(Game& g) {
  // The same guard as for the overcaller; here it also keeps an invalid seat from being stored as
  // Advancer.
  if (g.SeatToAct < 1 || g.SeatToAct > Seats || g.AuctionRound < 1 || g.AuctionRound > Rounds) {
    Bid2Screen(g, g.SeatToAct);
    return;
  }
  AdvancerChooser(g).Run();
}

}  // namespace bridge
