/*
 * Chooses the calls that need a convention: the ace and king asks with their answers, the reply to
 * partner's suit over no trump, the way out of a doubled contract, the penalty double and the stop
 * on a part score. The entry functions each build a short-lived object for one seat, which reads
 * the auction and the hand records and forms the call. A slam auction spans several turns: one
 * seat asks, Bid2Screen has DetectAceAsk mark it as the asker, its partner codes a count as a
 * strain, and the asker then reads that count back and picks the level.
 */
#include "bridge/bidding/conventions.h"

#include "bridge/bidding/rules.h"
#include "bridge/bidding/tactics.h"
#include "bridge/bidding/valuation.h"
#include "bridge/game/score_card.h"
#include "bridge/game/table_ops.h"
#include "platform/runtime/conventions.h"

namespace bridge {

namespace {

using namespace rules;
using platform::Str;

// A code is ten times the strain plus the level. Clubs is strain 1 and no trump 5, so 4 clubs is
// 14 and 5 no trump is 55.
constexpr int FourClubs = 14, FiveClubs = 15, ThreeNoTrump = 53, FourNoTrump = 54, FiveNoTrump = 55;

// Known points above which the pair asks for aces, and above which the asker looks for a slam.
constexpr int AskPoints = 37;
// Compared with a strict greater-than, so 36 is the first total on which Decide weighs aces and
// kings for a grand slam.
constexpr int SlamKnownPoints = 35;
// Below-the-line points that make a game.
constexpr int GamePoints = 100;

// Adds no fields to SeatRules, so nothing is remembered from one call to the next; what must last,
// such as the asker marks, lives in Game.
class Conventions : public SeatRules {
 public:
  Conventions(Game& g, int seat) : SeatRules(g, seat) {}
  Conventions(Game& g, int seat, int partner) : SeatRules(g, seat, partner) {}

  // Counts different suits, not bids: a suit bid twice adds one and no trump adds nothing.
  // DoubleRedouble wants at least 2 before it redoubles for rescue, since partner needs suits to
  // choose between.
  int SuitsBidByOwn() const {
    int n = 0;
    for (int suit = 1; suit <= 4; ++suit) n += g_.OwnBidCount(suit) > 0 ? 1 : 0;
    return n;
  }

  // ---- the ace and king asks ----
  void Slam() {
    if (g_.DoubleState != 0) {
      Say("They doubled partners last bid, we have no interest in a slam here. ");
      PassNow();
      return;
    }
    // FindFit must run before BestFit is read, because f sets which points are counted and which
    // strain the later steps bid.
    FindFit(g_, seat_);
    int f = Me().BestFit;
    const int e = PartnerEstimate();
    const int total = e + PointsForStrain(g_, seat_, f);
    const bool seatAsks = g_.AceAsker == seat_ || g_.GerberAsker == seat_;
    const bool partnerAsks = g_.AceAsker == partner_ || g_.GerberAsker == partner_;
    // The asker marks choose the step: with no mark this seat may ask, with its own mark it judges
    // the answer, with partner's mark it owes one. A 4 club ask puts the seat in both marks,
    // because DetectAceAsk sets GerberAsker and Bid2Screen stores the result in AceAsker.
    if (g_.AceAsker == 0 && g_.GerberAsker == 0) {
      Ask(f, total);
    } else if (seatAsks) {
      if (f == 0) f = Me().SecondFit;
      Decide(f, total);
    } else if (partnerAsks) {
      Reply();
    }
  }

  // Up to 37 points, a hand short of aces with a minor fit first tries to settle at the 5 level,
  // and the ask follows if no call was formed. FitFound -1 leads to 4 clubs and 0 to 4 no trump.
  // When neither ask has room the pair settles in f, where an f of 0 stands for no fit and must
  // not be bid.
  void Ask(int f, int total) {
    const int L = Lowest(f);
    if (total > AskPoints) {
      if (Lowest(Clubs) < 5 && g_.FitFound == -1) {
        Bid(Clubs, 4);
        Say("We know of more than 37 points and can bid 4 no trump, this is asking for aces, Blackwood. ");
      } else if (Lowest(NoTrump) < 5 && g_.FitFound == 0) {
        Bid(NoTrump, 4);
        Say("We know of more than 37 points and can bid 4 no trump, this is asking for aces, Blackwood. ");
      } else if (L < 6 && f != 0) {
        Bid(f, 5);
        Say("Although we know of more than 37 points we can not bid 4 no trump so we will have to forget looking for "
            "a slam. ");
      }
      return;
    }
    Say("We dont know of more than 36 points. ");
    // Over 4 no trump the answers start at 5 clubs, so a minor fit leaves little room. With no ace
    // here and a diamond fit, a partner holding two aces would answer 5 hearts, already past 5
    // diamonds with two aces missing.
    if (Me().Aces == 0 && IsMinor(f) && L < 6) {
      Bid(f, 5);
      Say("We have no aces and our fit is in a minor, so bail. ");
    } else if (Me().Aces == 1 && f == Clubs && L < 6) {
      Bid(Clubs, 5);
      Say("We have one aces and our fit is in a clubs, so bail. ");
    }
    // Either bail-out above may have set the call; going on would replace it with an ask.
    if (!NoCallYet()) return;
    const char* forget = "We can not bid 4 no trump so we will have to forget looking for a slam. ";
    // 4 clubs has to be a jump, the same test DetectAceAsk applies before accepting it as an ask.
    // Over 1 no trump the lowest club level is 2, so it qualifies; over 3 diamonds it is 4, so it
    // does not.
    if (Lowest(Clubs) < 4 && g_.FitFound == -1) {
      Bid(Clubs, 4);
      Say("Jumping to 4 clubs now is asking for aces, Gerber. ");
    } else if (Lowest(NoTrump) < 5 && g_.FitFound == 0) {
      Bid(NoTrump, 4);
      Say("We can bid 4 no trump, this is asking for aces, Blackwood. ");
    } else if (f == 0) {
      // Without a fit there is no suit to settle in.
    } else if (IsMinor(f) && L < 6) {
      Bid(f, 5);
      Say(forget);
    } else if (L < 5) {
      Bid(f, 4);
      Say(forget);
    } else if (L < 6) {
      Bid(f, 5);
      Say(forget);
    }
  }

  // The asker's decision once the partner has answered.
  void Decide(int f, int total) {
    const int L = Lowest(f);
    const int last = LastCallOf(seat_);
    const bool highBidInFit = StrainOf(g_.HighBid) == f;
    // Back to the fit at its lowest level; over a grand slam in another strain there is none.
    auto backToFit = [&](const char* text) {
      if (highBidInFit || f == 0) return;
      if (Lowest(f) <= 7) BidFound(f, Lowest(f));
      Say(text);
    };
    if (last == FourNoTrump || last == FourClubs) {
      const bool gerber = g_.GerberAsker == seat_;
      // Undoes the coding of Reply, which bids the count plus 1 as a strain: an answer of 5 hearts
      // is 35, strain 3, hence two aces.
      const int a = StrainOf(PartnerLast()) - 1;
      const int aces = a + Me().Aces;
      if (total > SlamKnownPoints) {
        Say("Our partner has " + Str(a) + " aces and we have " + Str(Me().Aces) + ".");
        const bool kingAskOpen = gerber ? Lowest(Clubs) < 5 : Lowest(NoTrump) < 6;
        // Keeps the king answer from passing 6 of the fit. Partner can hold at most 4 minus our
        // kings, so the highest answer strain is 5 minus our kings, which must not exceed f. With
        // hearts (3) and two kings, 2 + 3 > 4 holds and the worst answer is 6 hearts itself; with
        // one king, three kings opposite would answer 6 spades, over the fit.
        if (aces == 4 && kingAskOpen && Me().Kings + f > 4) {
          Bid(gerber ? Clubs : NoTrump, 5);
          Say("That is all the aces lets look for kings, since the number of kings he could have allows to stay at the "
              "6 level, leaving the choice of 7 up to us. ");
        } else if (aces == 4 && Me().Kings > 2) {
          if (L < 8) BidFound(f, 7);
          Say("That is all the aces, and we have at least 3 kings, go grand slam! ");
        } else if (aces >= 3) {
          // At L 7 the auction has already gone past 6 of the fit, so a small slam can no longer
          // be bid.
          if (L < 7) {
            BidFound(f, 6);
            Say("They have an ace, or we dont have enough kings to go looking for them in our partners hand, it will "
                "have to be a small slam. ");
          } else {
            backToFit("Just put our self back in our suit, some how we have blown it. ");
          }
        } else if (!highBidInFit && f != 0) {
          if (L <= 7) BidFound(f, L);
          Say("They have more than 1 ace, ");
          Say("put our self back in our suit. ");
        }
      } else {
        Say("We know of less than 36 points ");
        // With this total the asker goes no higher than 6, and a no trump fit is enough without
        // the three aces.
        if ((aces >= 3 || f == NoTrump) && L < 7) {
          BidFound(f, 6);
          Say("It looks like we have a small slam. ");
        } else {
          backToFit("Just put our self back in our suit. ");
        }
      }
    } else if (last == FiveNoTrump) {
      // This ask went out with four aces located, so kings alone now choose between 6 and 7. An
      // answer of 6 diamonds is strain 2, one king, and with two of our own that makes three and
      // the grand slam.
      const int k = StrainOf(PartnerLast()) - 1;
      if (k + Me().Kings > 2) {
        Say("We have got three or more kings between us and all the aces lets party... ");
        if (L < 8) BidFound(f, 7);
      } else {
        Say("We have not got three or more kings between us. ");
        if (L < 7) {
          BidFound(f, 6);
          Say("Settle for a small slam. ");
        } else {
          backToFit("Just put our self back in our suit. ");
        }
      }
    }
  }

  // The answer to the partner's ask: the count plus 1 as the strain, at its lowest level.
  void Reply() {
    const int p = PartnerLast();
    if ((p == FourNoTrump || p == FourClubs) && !Free()) {
      // Zero aces give strain 1 and four give strain 5, so each count has a strain of its own. Two
      // aces over 4 no trump become 5 hearts.
      const int strain = Me().Aces + 1;
      BidIfRoom(strain, Lowest(strain));
      Say("Our partner wants to know how many aces we have, clubs = 0 spades = 3. ");
    } else if ((p == FiveNoTrump || p == FiveClubs) && !Free()) {
      const int strain = Me().Kings + 1;
      BidIfRoom(strain, Lowest(strain));
      Say("Our partner wants to know how many kings we have, clubs = 0 spades = 3. ");
    } else {
      PassNow();
    }
  }

  // ---- the no trump opener's reply to its partner's suit ----
  void Stayman() {
    const int p = PartnerLast();
    const int own = LastCallOf(seat_);
    // Compares partner's level with our own last bid to tell a simple reply from a jump. After 1
    // no trump, 2 clubs differs by 1 and is answered as Stayman, while 3 hearts differs by 2 and
    // goes to the rules further down.
    if (LevelOf(p) - LevelOf(own) < 2) {
      Say("our partner raised our suit 1 level ");
      if (IsBid(p) && StrainOf(p) == Clubs) {
        Say("the suit is club this is the response to a stayman ");
        // The hand with both majors must be tested first, or the spade test would catch it and
        // hide the hearts.
        if (Length(Spades) >= 4 && Length(Hearts) >= 4) {
          Say("we have more than 3 of both majors ");
          BidIfRoom(NoTrump, Lowest(NoTrump));
        } else if (Length(Spades) >= 4) {
          Say("we have more than 3 of spades ");
          BidIfRoom(Spades, Lowest(Spades));
        } else if (Length(Hearts) >= 4) {
          Say("we have more than 3 of hearts ");
          BidIfRoom(Hearts, Lowest(Hearts));
        } else {
          Say("we dont have more than 3 of either major ");
          BidIfRoom(Diamonds, Lowest(Diamonds));
        }
      }
      return;
    }
    const int gs = IsBid(p) ? StrainOf(p) : 0;
    // After a jump, a minor without a fit is passed, a major is raised on four cards or more, and
    // a minor with a fit goes on to the game or slam plan.
    if ((gs == 0 || IsMinor(gs)) && Me().BestFit == 0) {
      PassNow();
    } else if (IsMajor(gs)) {
      if (Length(gs) >= 4 && !Free()) RaiseOneLevel(p);
    } else {
      PlanGameOrSlam(g_, seat_);
    }
  }

  // ---- doubled and redoubled contracts ----
  void DoubleRedouble() {
    const int rho = GetRelativeSeat(seat_, -1), lho = GetRelativeSeat(seat_, 1);
    const int hs = StrainOf(g_.HighBid);
    // A void or a singleton below the ace: a bare king counts 3 and still qualifies, a bare ace
    // counts 4 and does not.
    const bool shortThere = IsSuit(hs) && Length(hs) < 2 && SuitHcp(hs) < 4;
    if (g_.DoubleState == 1 && LastCallOf(rho) == Double) {
      Say("The last bid was a penalty double and ");
      if (PartnerHoldsHighBid()) {
        Say("our partner was the last to bid a contract. ");
        if (hs == NoTrump) {
          Say("The suit is no trump. ");
        } else if (shortThere) {
          Say("if we have one it is not the ace. ");
          if (g_.AceAsker == partner_) {
            Say("Our partner knows best. ");
            PassNow();
          } else if (LastCallOf(seat_) == Redouble) {
            // Already redoubled: nothing more to say.
          } else if (SuitsBidByOwn() > 1) {
            Say("We have bid a suit, we need to redouble, this suit is sick ");
            // This redouble asks for rescue. Partner meets it in the DoubleState 2 case below and
            // runs to one of the suits this seat has bid.
            Set(Redouble);
          }
        }
      }
    }
    if (g_.DoubleState == 2 && PartnerLast() == Redouble) {
      Say("the last bid was a our partners redouble he needs out of this suit ");
      int kept = 0, keptLength = 0;
      for (int suit = 1; suit <= 4; ++suit) {
        if (g_.PartnerBidCount(suit) <= 0) continue;
        Say("he bid " + Name(suit));
        const int length = Length(suit) + g_.SuitInfo(partner_, suit).ShownLength;
        // Ranks partner's suits by our length plus the length partner has shown, then by our own
        // high cards. If both are equal, the suit met first, the lower one, stays.
        if (kept == 0 || length > keptLength || (length == keptLength && SuitHcp(suit) > SuitHcp(kept))) {
          kept = suit;
          keptLength = length;
        }
      }
      if (kept != 0) {
        Say("we belive the longest suit in the partnership is " + Name(kept));
        // Above a redoubled grand slam there is no level left to run to: no bid is formed.
        if (Lowest(kept) <= 7) Bid(kept, Lowest(kept));
      }
    }
    // Left-hand opponent doubled partner's bid and two passes followed, so a pass here would be
    // the third and leave the doubled contract to be played. A suit partner has bid twice is left
    // alone.
    if (g_.DoubleState == 1 && LastCallOf(lho) == Double && g_.HighBid != LastCallOf(seat_) && IsSuit(hs) &&
        shortThere && g_.SuitInfo(partner_, hs).TimesBid < 2) {
      Say("our partner last bid was doubled and there ar 2 passes already ");
      Say("we dont have the ace or more than one in his trump suit ");
      if (SuitsBidByOwn() > 1 && g_.AceAsker != partner_) {
        Set(Redouble);
        Say("redouble we have bid more than one suit chose one of them ");
      }
      const int best = Me().BestSuit;
      // Runs to our own suit only if no redouble was formed and the suit outranks the doubled one,
      // so the level stays the same. Over 2 hearts, spades can still be bid at 2; diamonds would
      // need 3.
      if (Call() < 1 && best != 0 &&
          (Length(best) > 7 || (Length(best) > 5 && SuitHcp(best) > 2)) && Lowest(best) == g_.HighBid % 10) {
        Bid(best, g_.HighBid % 10);
        Say("our longest suit is 8 or more, or we have at least six and the jack or better ");
      }
    }
  }

  // ---- the computer's own penalty double ----
  void PenaltyDouble() {
    if (g_.DoubleState != 0) return;
    const int m = Partner().ShownMin;
    // Turns partner's shown minimum into a share of tricks. With a minimum of 15 this gives 5;
    // adding 4 quick tricks makes 9, and the integer halving leaves t at 4.
    const int d = m < 14 ? 2 : m < 17 ? 5 : m < 20 ? 7 : 9;
    int t = (d + Me().QuickTricks) / 2;
    const int s = StrainOf(g_.HighBid), l = LevelOf(g_.HighBid);
    if (l > 5) --t;
    // One less is credited when the right-hand opponent made the standing bid.
    if (LastCallOf(GetRelativeSeat(seat_, -1)) == g_.HighBid) --t;
    const int n = Length(s);
    bool doubleIt = false;
    // Trump length and tricks are added, and a void has its own lower bar. Against 4 spades, two
    // trumps with t 4 make 6 > 5 and double; with t 3 they do not. Against 3 no trump t must reach
    // 6. Suit contracts below 4 of a major or 5 of a minor match no case and are left undoubled.
    if (s == NoTrump) {
      doubleIt = l > 2 && t > 8 - l;
    } else if (l == 7) {
      doubleIt = n + t > 2 || (n == 0 && t > 1);
    } else if (l == 6) {
      doubleIt = n + t > 3 || (n == 0 && t > 1);
    } else if (IsMinor(s) && l == 5) {
      doubleIt = n + t > 4 || (n == 0 && t > 2);
    } else if (IsMajor(s) && (l == 4 || l == 5)) {
      doubleIt = n + t > 5 || (n == 0 && t > 3);
    }
    if (doubleIt) Set(Double);
  }

  // ---- the part score ----
  void PartScore() {
    if (Call() == FourNoTrump) return;
    const int partScore = PartScoreOfSide();
    if (partScore <= 0 || g_.AceAsker != 0 || g_.GerberAsker != 0) return;
    // Enough combined strength for a slam keeps the pair bidding, whatever the part score is.
    if (Partner().ShownMin + Points() >= 32) return;
    // The standing bid has to match partner's last call or our previous one, since a pass over the
    // opponents' contract would not secure our game.
    if (g_.HighBid == 0 || (g_.HighBid != PartnerLast() && g_.HighBid != PreviousCall())) return;
    const int s = StrainOf(g_.HighBid), l = LevelOf(g_.HighBid);
    const bool longFit = IsSuit(s) && g_.SuitInfo(partner_, s).ShownLength + Length(s) > 6;
    // Asks whether the contract plus the part score already reaches 100. With 60 below the line, 1
    // no trump (40) or 2 diamonds (40) is enough; with 40, 2 spades (60) is. The suit cases also
    // want more than six cards between the hands, unless the contract is a full game in the best
    // fit.
    bool stop = false;
    if (s == NoTrump)
      stop = Me().NoTrumpOk == 1 && (l > 2 || (l - 1) * 30 + 40 + partScore >= GamePoints);
    else if (IsMinor(s))
      stop = (l > 4 && Me().BestFit == s) || (l * 20 + partScore >= GamePoints && longFit);
    else
      stop = (l > 3 && Me().BestFit == s) || (l * 30 + partScore >= GamePoints && longFit);
    if (stop) PassNow();
  }

  // The below-the-line points of the seat's side in the game in progress of the rubber.
  int PartScoreOfSide() const {
    std::string caption[7];
    for (int i = 1; i <= 6; ++i) caption[i] = g_.ops->ScoreCardGameCaption(i);
    auto value = [&](int i) { return CaptionValue(caption[i]); };
    int game = 0;
    // Finds the latest game with any score, looking backwards. A game in which one side has passed
    // 99 is finished, so the next one counts as in progress even while its captions are still
    // empty.
    if (!caption[5].empty() || !caption[6].empty() || value(3) > 99 || value(4) > 99)
      game = 3;
    else if (!caption[3].empty() || !caption[4].empty() || value(1) > 99 || value(2) > 99)
      game = 2;
    else if (!caption[1].empty() || !caption[2].empty())
      game = 1;
    if (game == 0) return 0;
    // The captions run in pairs per game, odd for side 1 and even for the other side: in game 2
    // these are 3 and 4.
    const int index = SideOfSeat(seat_) == 1 ? 2 * game - 1 : 2 * game;
    return caption[index].empty() ? 0 : value(index);
  }
};

}  // namespace

// Must run before HighBid takes the new bid and after Bid2Screen has updated the jump marks and
// TimesBid, since the club test reads all of them. The 4 no trump branch changes nothing in the
// Game, so the explainer can repeat it.
int DetectAceAsk(Game& g) {
  const int bidder = g.SeatToAct;
  if (bidder < 1 || bidder > Seats || g.AuctionRound < 1 || g.AuctionRound > Rounds) return 0;
  const int call = g.Bids(bidder, g.AuctionRound);
  const int partner = GetPartnerSeat(bidder);
  if (call == FourClubs) {
    EvaluateSeatHand(g, bidder);
    // Bid2Screen has already counted this very bid in TimesBid, so a sum below 2 means the pair
    // had not bid clubs before. HighBid is still the earlier bid, which makes the level test a
    // test for a jump.
    const bool asks = (g.HandInfo(bidder).JumpedLast != 0 || GetLastCall(g, partner) == ThreeNoTrump) &&
                      (g.OwnBidCount(NoTrump) + g.PartnerBidCount(NoTrump) > 0 || bidder != g.Opener) &&
                      GetLowestLegalLevel(g, Clubs) < 4 &&
                      g.SuitInfo(bidder, Clubs).TimesBid + g.SuitInfo(partner, Clubs).TimesBid < 2;
    if (!asks) return 0;
    g.GerberAsker = bidder;
    return bidder;
  }
  if (call != FourNoTrump) return 0;
  const int opening = GetFirstRealBid(g, g.Opener);
  // A raise of a no trump opening to 4 no trump by the opener's partner is a point-showing raise
  // rather than an ask, unless that partner's first bid was 2 clubs.
  const bool quantitative = StrainOf(opening) == NoTrump && GetFirstRealBid(g, g.Responder) != TwoClubs &&
                            bidder == GetPartnerSeat(g.Opener);
  const int rho = GetRelativeSeat(bidder, -1), lho = GetRelativeSeat(bidder, 1);
  const bool overDouble = GetLastCall(g, rho) == Double || (GetLastCall(g, lho) == Double && GetLastCall(g, partner) == Pass);
  if (quantitative || overDouble) return 0;
  // HasJumped stays set for the rest of the auction, unlike JumpedLast, so an earlier jump by
  // either partner still makes 4 no trump an ask.
  const bool jumped = g.HandInfo(bidder).HasJumped != 0 || g.HandInfo(partner).HasJumped != 0;
  const bool twoClubAuction = opening == TwoClubs && (bidder == g.Opener || bidder == g.Responder);
  return jumped || twoClubAuction ? bidder : 0;
}

void SlamConventions(Game& g, int seat) { Conventions(g, seat).Slam(); }

void AnswerStayman(Game& g, int seat) { Conventions(g, seat).Stayman(); }

void HandleDoubleRedouble(Game& g, int partner) { Conventions(g, g.SeatToAct, partner).DoubleRedouble(); }

void ConsiderPenaltyDouble(Game& g, int player) { Conventions(g, player).PenaltyDouble(); }

// Works for SeatToAct, and may replace the call already standing in its slot by a pass before
// Bid2Screen reads that slot back.
void ReadScoreForBidding(Game& g) { Conventions(g, g.SeatToAct).PartScore(); }

}  // namespace bridge
