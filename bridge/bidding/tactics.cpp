#include "bridge/bidding/tactics.h"

#include "bridge/bidding/conventions.h"
#include "bridge/bidding/rules.h"
#include "bridge/bidding/valuation.h"
#include "bridge/play/finders.h"
#include "platform/runtime/conventions.h"

namespace bridge {

namespace {

using namespace rules;
using platform::Str;

// Known points that make a slam, a 5-level, a 4-level and a 3-level contract worth bidding.
constexpr int SlamPoints = 33;
constexpr int FiveLevelPoints = 30;
constexpr int FourLevelPoints = 27;

// A call that is already a game: no trump at the 3 level, a major at the 4, anything at the 5.
bool IsGameCall(int call) {
  if (!IsBid(call)) return false;
  const int strain = StrainOf(call), level = LevelOf(call);
  return (strain == NoTrump && level >= 3) || (IsMajor(strain) && level >= 4) || level >= 5;
}

class Tactics : public SeatRules {
 public:
  Tactics(Game& g, int seat) : SeatRules(g, seat) {}
  Tactics(Game& g, int seat, int partner) : SeatRules(g, seat, partner) {}

  // The pair's known points: the partner's minimum and the seat's points.
  int Total() const { return Partner().ShownMin + Points(); }
  int SuitsBidBy(const BArray<int, 1, 5>& counts) const {
    int n = 0;
    for (int suit = 1; suit <= 4; ++suit) n += counts(suit) > 0 ? 1 : 0;
    return n;
  }
  bool AskInProgressHere() const { return g_.AceAsker == partner_ || g_.AceAsker == seat_; }
  // Runs the slam conventions when this pair is asking for aces; true when they made a call.
  bool AnswerAceAsk() {
    if (!AskInProgressHere()) return false;
    SlamConventions(g_, seat_);
    return !NoCallYet();
  }
  bool DoubledAboveTwo() const { return g_.HighBid % 10 > 2 && g_.DoubleState != 0; }

  // ---- the responder's and the advancer's later calls ----
  void RebidLevel() {
    FindFit(g_, seat_);
    if (DoubledAboveTwo()) {
      HandleDoubleRedouble(g_, partner_);
      return;
    }
    if (AnswerAceAsk()) return;
    const int n = Me().TacticsCount;
    if (ToldOurStory()) {
      ++Me().TacticsCount;
      return;
    }
    if (Me().BestFit == 0)
      RebidWithoutFit(n);
    else
      BidFoundFit(g_, partner_);
    ++Me().TacticsCount;
  }

  // True when the seat has told its story (its last call already showed what it holds); the
  // one call left is back to the opener's first suit when it holds more of it.
  bool ToldOurStory() {
    const int fit = Me().BestFit;
    const bool newFit = IsSuit(fit) && g_.SuitInfo(seat_, fit).TimesBid == 0;
    if (newFit || Me().JumpedLast != 0) return false;
    const int last = LastCallOf(seat_);
    if (last == Pass || Total() >= 25) return false;
    if (!(Hcp() < 6 || (Points() - Me().ShownMin < 3 && last > 10))) return false;
    if (partner_ == g_.Opener && CountSeatCalls(g_, partner_) == 2) {
      const int f = StrainOf(GetFirstRealBid(g_, partner_));
      const int gs = StrainOf(PartnerLast());
      if (IsSuit(f) && IsSuit(gs) && f != Clubs && Length(f) > Length(gs)) {
        Say("we have more in our partners first bid suit than his ");
        Say("second and his first suit was not clubs, his last bid was ");
        Say("redouble, he needs out of this suit ");
        BidIfRoom(f, Lowest(f));
      }
    }
    return true;
  }

  void RebidWithoutFit(int n) {
    const int total = Total();
    int level = 0;  // the last lowest level worked out, for the first-round bid below
    if (total > 25) {
      Say("and we have at least 26 points between us. ");
      if (n == 0) {
        int s = ChooseSuitToBid(g_, seat_, 1);
        if (s == StrainOf(LastCallOf(seat_))) {
          const int other = ChooseSuitToBid(g_, seat_, 0);
          if (other != s) Say("Lets try a different suit than last time. ");
          s = other;
        }
        if (s != 0) {
          level = Lowest(s);
          if (level > 3 && IsMinor(s) && Me().NoTrumpOk == 1 && Lowest(NoTrump) < 4) {
            Say("Instead of bidding our suit lets try game in no trump. ");
            Bid(NoTrump, Lowest(NoTrump));
          } else if (Points() < 11 && level < 4 && !Free()) {
            Say("Since we have less than 11 points and we are not a free bidder and the level is less than 4 bid at "
                "the lowest level. ");
            Bid(s, level);
          } else if (Points() - Me().ShownMin > 2 && !Free()) {
            Say("Since we have at least 3 points more than we have declared and we are not a free bidder, ");
            if (level + 1 < 4 && Me().HasJumped == 0) {
              Say("and we have not jumped yet and we can jump to the 3 level, do it. ");
              Bid(s, level + 1);
            } else if (level < 4) {
              Say("we would like to jump to the 3 level if we have not jumped already. ");
              Bid(s, level);
            }
          } else if (total > 29 && !Free() && level < 6) {
            Say("we have at least 29 points and ");
            Say("we are not a free bidder, and we dont want to go over the 5 level ");
            Bid(s, level);
          } else if (total > 24 && !Free() && level < 5) {
            Say("we have at least 24 points and ");
            Say("we are not a free bidder, and we dont want to go over the 4 level ");
            Bid(s, level);
          } else {
            Say("but since we are a free bidder lets pass. ");
          }
        }
        if (Call() < 1) LimitBidLevel(g_, seat_);
      } else {
        const int s = ChooseSuitToBid(g_, seat_, 0);
        if (s != 0) level = Lowest(s);
        const bool strongSuit = s != 0 && TopFive(s) > 2 && Length(s) > 5;
        if (s != 0 && level < 4) {
          Bid(s, level);
          Say("we still have a legitimate bid ");
          Say("but lets not go over the 3 level ");
        } else if (s != 0 && level == 4 && strongSuit) {
          Say("we still have a legitimate bid ");
          Say("but it needs to have 3 of the top 5 cards and 6 cards in our suit ");
          Say("to go to the 4 level ");
          Bid(s, 4);
        } else if (total > 33 && s != 0 && level == 5 && strongSuit) {
          Say("we still have a legitimate bid ");
          Say("but it needs to have 3 of the top 5 cards and 6 cards in our suit ");
          Say("and at least 33 points in the partnership to go to the 4 level ");
          Bid(s, 5);
        } else if (s == 0) {
          LimitBidLevel(g_, seat_);
        } else {
          Say("We are out of suits to bid at this level.");
        }
      }
    } else if (total >= 23) {
      Say("we have at least 23 but less than 26 points between us ");
      if (n == 0) {
        const int s = ChooseSuitToBid(g_, seat_, 1);
        if (s != 0) level = Lowest(s);
        if (s != 0 && level < 4 && TopFive(s) > 2) {
          Say("we still have a legitimate bid ");
          Say("and at least 3 of the top five, go as high as the 3 level ");
          Bid(s, level);
        }
        if (Call() < 1 && !Free()) LimitBidLevel(g_, seat_);
      } else if (!Free()) {
        LimitBidLevel(g_, seat_);
      }
    } else if (total >= 20) {
      if (!Free()) LimitBidLevel(g_, seat_);
    }

    const int partnerStrain = StrainOf(PartnerLast());
    const bool lowEnough = partnerStrain == NoTrump ? level < 3 : level < 4;
    if (n < 2 && Call() < 1 && !Free() && lowEnough) {
      const int best = Me().BestSuit;
      const int pl = LevelOf(PartnerLast());
      if (best != 0 && PartnerLast() > 10 && g_.OpponentsBidCount(best) == 0) {
        if (total > 28 && pl < 4) {
          Say("we have more than 28 points between us and can bid to the 3 level ");
          BidIfRoom(best, Lowest(best));
        } else if (total > 25 && pl < 3) {
          Say("we have more than 25 points between us and can bid to the 2 level ");
          BidIfRoom(best, Lowest(best));
        } else if (total > 21 && pl < 2) {
          Say("we have more than 21 points between us and can bid to the 1 level ");
          BidIfRoom(best, Lowest(best));
        } else if (total <= 21) {
          PassNow();
        }
      }
    }

    if (PartnerHoldsHighBid() && Call() < 1) {
      const int hs = StrainOf(g_.HighBid);
      const int best = Me().BestSuit;
      if (IsSuit(hs)) {
        if (Length(hs) < 2 && SuitHcp(hs) < 4 && TopFive(best) > 3 && Length(best) > 5) {
          Say("we less than 2 cards in our partners suit and less than 4 high card points in his suit ");
          Say("we have 3 of the top 5 in a 6 card suit we can go to the 3 level ");
          BidIfRoom(best, Lowest(best));
        }
      } else if (hs == NoTrump && Me().NoTrumpOk < 1 && StrainOf(LastCallOf(seat_)) != NoTrump) {
        const int s = ChooseSuitToBid(g_, seat_, 1);
        const int l = Lowest(s);
        if (s != 0 && ((IsMajor(s) && l < 5) || (IsMinor(s) && l < 6))) {
          Say("he bid no trump and that is not ok with us, bid any bidable suit ");
          Bid(s, l);
        }
      }
    }
  }

  // ---- the opener's and the doubler's later calls ----
  void GameOrSlam() {
    ++Me().TacticsCount;
    FindFit(g_, seat_);
    if (DoubledAboveTwo()) {
      HandleDoubleRedouble(g_, partner_);
      return;
    }
    if (AnswerAceAsk()) return;
    const int n = Me().TacticsCount;
    const int c = PartnerLast();
    const int total = Total();
    // (Only while 3 no trump can still be bid: an opponent may have bid past it.)
    if (c == 52 && Me().NoTrumpOk > 0 && total > 27 && Lowest(NoTrump) <= 3) {
      Say("our partner bid 2 no trump and our point count is more than 27 and no trump is ok with us ");
      Bid(NoTrump, 3);
      return;
    }
    const bool noFit = Me().BestFit == 0;
    if (noFit) PlanWithoutFit(n, c, total);
    if (!noFit) BidFoundFit(g_, partner_);

    if (n < 2 && Call() < 1 && noFit && !Free() && Me().BestSuit != 0 && c > 10) {
      const int best = Me().BestSuit;
      const int pl = LevelOf(c);
      if (total > 21) {
        Say("first unplaned bid, no fit, and we are not a freebidder ");
        Say("we have " + Str(total) + " which is more than ");
      }
      if (total > 28 && pl < 4 && StrainOf(c) != NoTrump) {
        BidIfRoom(best, Lowest(best));
        Say("28, we could go as high as the 3 level ");
      } else if (total > 25 && pl < 3) {
        BidIfRoom(best, Lowest(best));
        Say("25, we could go as high as the 2 level ");
      } else if (total > 21 && pl < 2) {
        BidIfRoom(best, Lowest(best));
        Say("25, we can oly go as high as the 1 level ");
      }
    }

    if (Call() < 1 && noFit && SuitsBidBy(g_.PartnerBidCount) > 1 && PartnerHoldsHighBid()) {
      int t = 0;
      for (int suit = 4; suit >= 1 && t == 0; --suit)
        if (g_.PartnerBidCount(suit) > 0) t = suit;
      const int gs = StrainOf(c);
      if (t != gs && IsSuit(gs)) {
        bool moved = false;
        if (Length(t) > Length(gs)) {
          BidIfRoom(t, Lowest(t));
          Say("our partner bid more than one suit and he is winning the contract ");
          Say("we have more of his other suit and that suit is hopefully a major ");
          moved = true;
        } else if (Length(t) == Length(gs) && TopRank(g_, seat_, t) > TopRank(g_, seat_, gs)) {
          BidIfRoom(t, Lowest(t));
          Say("our partner bid more than one suit and he is winning the contract ");
          Say("we have as many of his other suit and our high card is higher and that suit is hopefully a major ");
          moved = true;
        }
        if (moved)
          Say("Put partner back in another of his bid suits, because its better than " + Name(StrainOf(g_.HighBid)));
      }
    }
  }

  // The 4 no trump that one of a pair that has jumped would be read as an ace ask: withdrawn.
  void WithdrawAmbiguousFourNoTrump() {
    if (Call() != 54) return;
    if (Me().HasJumped == 0 && Partner().HasJumped == 0) return;
    Say("because one of us has jump bid a 4 nt bid would cause our partner to think we had found a fit and that we "
        "are looking for aces (Blackwood) ");
    Slot() = NoCall;
    LimitBidLevel(g_, seat_);
  }

  void PlanWithoutFit(int n, int c, int total) {
    Say("We hve not found a fit yet. ");
    const int hs = StrainOf(g_.HighBid);
    if (total >= 35) {
      Say("we know of at least 35 points ");
      int s = ChooseSuitToBid(g_, seat_, 1);
      if (s == 0) {
        s = Me().SecondFit;
        Say("we think there at least 7 of these in the partnership ");
      } else {
        Say("look for a major over a minor ");
      }
      if (s != 0 && Lowest(s) < 6) {
        Say("not higher than the five level ");
        Bid(s, Lowest(s));
      }
      if (s == 0 && Lowest(NoTrump) < 5 && Me().NoTrumpOk > 0) {
        Say("the lowest posible bid in no trump is less than 5 ");
        if (IsMinor(hs) || Lowest(NoTrump) < 4) {
          Say("the current suit is a minor or we can bid no trump at less than the 4 level ");
          Bid(NoTrump, Lowest(NoTrump));
        }
      }
      WithdrawAmbiguousFourNoTrump();
    } else if (total >= 31) {
      Say("we know of between 31 and 34 points ");
      if (c != 53 || Me().NoTrumpOk < 1) {
        Say("partner did not bid 3 no trump or we dont like no trump ");
        const int s = ChooseSuitToBid(g_, seat_, 1);
        if (s != 0) {
          Say("still have a bid left in " + Name(s));
          if (Lowest(s) < 5) {
            Say("can bid less than the 5 level ");
            Bid(s, Lowest(s));
          }
        } else if (Lowest(NoTrump) < 5 && Me().NoTrumpOk > 0) {
          Say("still have no suits left to bid ");
          if (IsMinor(hs) || Lowest(NoTrump) < 4) {
            Say("the current bid suit is a minor ");
            Bid(NoTrump, Lowest(NoTrump));
          }
        }
        WithdrawAmbiguousFourNoTrump();
      }
    } else if (total >= 26) {
      Say("We know of between 25 and 31 points ");
      if (c != 53 || Me().NoTrumpOk < 1) {
        int s = ChooseSuitToBid(g_, seat_, 1);
        if (s != 0) {
          Say("and we still have a bid left in " + Name(s));
          const int other = ChooseSuitToBid(g_, seat_, 0);
          if (g_.OwnBidCount(s) > 0 && IsMajor(other) && other != s) {
            s = other;
            Say("but we have bid it before, so lets try the " + Name(s));
          }
          if (IsGameCall(c)) {
            Say("Our partner took us to game already, lets not keep looking for something that is not there, ");
            PassNow();
          } else if ((IsMinor(s) && Lowest(s) < 6) || Lowest(s) < 5) {
            Say("go no higher than game ");
            Bid(s, Lowest(s));
          }
        } else {
          Say("but we have no biddable suits. ");
        }
      }
    } else if (total >= 23) {
      Say("we know of between 22 and 25 points ");
      if (n == 1) {
        const int s = ChooseSuitToBid(g_, seat_, 1);
        const bool belowGame = (IsMinor(s) && Lowest(s) < 6) || (IsMajor(s) && Lowest(s) < 5);
        if (belowGame && !Free()) {
          Say("with less than 25 known points, go no higher than game on the ");
          Say("first unplaned bid, without having found a fit ");
          Bid(s, Lowest(s));
        }
      }
    }

    if (Call() < 1 && total > 20 && !Free()) {
      LimitBidLevel(g_, seat_);
    } else if (PartnerHoldsHighBid() && Call() < 1) {
      const int best = Me().BestSuit;
      if (IsSuit(hs)) {
        if (Length(hs) < 2 && SuitHcp(hs) < 4 && TopFive(best) > 3 && Length(best) > 5) {
          Say("the last bid is our partners, we have less than 2, or less ");
          Say("than 3 points " + Name(hs) + "we have at least 4 of the top 5 and at least 6 cards in " + Name(best));
          BidIfRoom(best, Lowest(best));
        }
      } else if (hs == NoTrump && Me().NoTrumpOk < 1) {
        const int s = ChooseSuitToBid(g_, seat_, 1);
        const int l = Lowest(s);
        if (s != 0 && ((IsMajor(s) && l < 5) || (IsMinor(s) && l < 6))) {
          Say("our partner lastbid was no trump and that is not ok with us ");
          Bid(s, l);
        }
      }
    }
  }

  // ---- the call in a known fit ----
  void FoundFit() {
    const int f = Me().BestFit;
    const HandRecord& p = Partner();
    Say("We have found a fit. ");
    int e;
    if (p.ShownMax - p.ShownMin > 5) {
      e = p.ShownMin + 3;
      Say("Since our partners point spread is so large lets add 3 to his minimum. ");
    } else {
      e = (p.ShownMax + p.ShownMin) / 2;
      Say("Since our partners point spread is less than 6 points lets average his minimum and his maximum. ");
    }
    const int own = PointsForStrain(g_, seat_, f);
    if (e + own >= SlamPoints) {
      Say("When we are going to look for a slam we cant add any points to our partners hand. ");
      e = p.ShownMin;
    }
    const int hl = g_.HighBid % 10;
    if (g_.DoubleState == 1 &&
        ((f == NoTrump && hl > 2) || (IsMajor(f) && hl > 3) || (IsMinor(f) && hl > 4)))
      return;
    const int total = e + own;
    if (SlamTry(total)) return;
    const int L = Lowest(f);
    if (total >= FiveLevelPoints) {
      Say("We know of " + Str(total) + " between us and we need " + Str(FiveLevelPoints) + " to go to the 5 level, ");
      if (f == NoTrump) {
        if (L < 4) {
          Bid(NoTrump, L);
          Say("game in no trump is only 3 level. ");
        }
      } else if (IsMajor(f)) {
        if (L < 5) {
          Bid(f, 4);
          Say("game in major is only 4 level. ");
        } else if (L < 6 && Free()) {
          Bid(f, 5);
          Say("game in a major is only 4 level, but they stole the bid, and we have points to go to 5 level. ");
        }
      } else if (L < 6) {
        Bid(f, 5);
        Say("game in minor is only 5 level ");
      }
    } else if (total >= FourLevelPoints) {
      Say("We know of " + Str(total) + " between us and we need " + Str(FourLevelPoints) + " to go to the 4 level. ");
      if (f == NoTrump) {
        if (L < 4) {
          Bid(NoTrump, L);
          Say("Game in no trump is only 3 level. ");
        }
      } else if (IsMajor(f)) {
        if (L < 5) {
          Say("The suit is a major and ");
          if (Free()) {
            Bid(f, L);
            Say("we are a free bidder, bid lowest level to game. ");
          } else {
            Bid(f, 4);
            Say("we are not a free bidder, bid game. ");
          }
        }
      } else if (L < 5) {
        Bid(f, L);
        Say("bid our fit to the 4 level ");
      }
    } else if (total >= 23) {
      Say("we know of " + Str(total) + " between us and we need " + Str(FourLevelPoints) + " to go passed the 3 level ");
      if (L < 4) {
        Bid(f, L);
        Say(f == NoTrump ? "game in no trump is only 3 level " : "bid our fit to the 3 level ");
      }
    } else if (total >= 20 && p.ShownMax - p.ShownMin > 3) {
      Say("Giving us a total of " + Str(total) + " for the partnership.");
      if (L < 3) Bid(f, L);
      Say("We know of more then 19 points and our partners range is 5 or more, keep the bidding open to the 2 "
          "level. ");
    } else {
      Say("Giving us a total of " + Str(total) + " for the partnership.");
      PassNow();
    }
  }

  // The slam try with 33 known points: by 4 clubs (after no trump) or by the slam conventions.
  bool SlamTry(int total) {
    if (total < SlamPoints) return false;
    EvaluateSeatHand(g_, seat_);
    const bool pairBidClubs = g_.SuitInfo(seat_, Clubs).TimesBid + g_.SuitInfo(partner_, Clubs).TimesBid > 0;
    const bool pairBidNoTrump = g_.OwnBidCount(NoTrump) + g_.PartnerBidCount(NoTrump) > 0;
    const bool responderFirstNoTrump = StrainOf(GetFirstRealBid(g_, g_.Responder)) == NoTrump;
    const bool gerber = !pairBidClubs && ((pairBidNoTrump && !responderFirstNoTrump) ||
                                          (pairBidNoTrump && Lowest(Clubs) < 4) ||
                                          (PartnerLast() == 53 && Lowest(Clubs) < 5));
    const int rho = GetRelativeSeat(seat_, -1), lho = GetRelativeSeat(seat_, 1);
    const bool openedNoTrump = StrainOf(GetFirstRealBid(g_, g_.Opener)) == NoTrump;
    const bool blackwood = (!openedNoTrump || partner_ != g_.Opener) && g_.HandInfo(rho).HasJumped == 0 &&
                           g_.HandInfo(lho).HasJumped == 0;
    if (!gerber && !blackwood) return false;
    Say("We know of " + Str(total) + " between us and we need " + Str(SlamPoints) + " to look for slam. ");
    if (gerber) g_.FitFound = -1;
    SlamConventions(g_, seat_);
    return true;
  }

  // ---- the level cap ----
  void LimitLevel() {
    const int p = PartnerLast();
    if (IsGameCall(p)) return;
    if (StrainOf(PreviousCall()) == NoTrump && IsBid(PreviousCall()) && StrainOf(p) != NoTrump) {
      Say("We bid no trump and our partner took us out of it, dont bid no trump again, unless it was the responder "
          "to the openers first bid that was the no trump bid. ");
      const bool oneNoTrumpResponse =
          seat_ == g_.Responder &&
          (CallAt(g_, seat_, 1) == 51 || (CallAt(g_, seat_, 1) == Pass && CallAt(g_, seat_, 2) == 51));
      if (!oneNoTrumpResponse) Me().NoTrumpOk = -1;
    }
    const int t = Partner().ShownMin + Hcp();
    if (Me().NoTrumpOk > 0 && Lowest(NoTrump) < 3) {
      Say("lets try no trump at less than the 3 level ");
    } else if (Me().NoTrumpOk > 0 && Lowest(NoTrump) == 3 && t > 24) {
      Bid(NoTrump, 3);
      Say("lets try no trump at the 3 level, because we know of more than 24 points ");
    } else if (Me().SecondFit != 0) {
      const int second = Me().SecondFit;
      if (Lowest(second) < 5) {
        Bid(second, Lowest(second));
        Say("We have found a 7 card suit dont go over the 4 level. ");
      } else {
        PassNow();
      }
    }
    const int best = Me().BestSuit;
    const bool bestFree = best != 0 && g_.OpponentsBidCount(best) == 0;
    if (Call() < 1) {
      const int ps = StrainOf(p);
      if (IsSuit(ps) && IsBid(p) && Length(ps) < 2 && g_.SuitInfo(partner_, ps).TimesBid < 3 && bestFree &&
          Lowest(best) == g_.HighBid % 10) {
        Bid(best, g_.HighBid % 10);
        Say("we have less the 2 of our partners suit, and our longest suit ");
        Say("has not been bid by the opponent and we can bid it at the current level");
      } else if (p == Pass && PreviousCall() == Pass) {
        PassNow();
      } else if (bestFree && Me().NoTrumpOk == 0 &&
                 ((IsMinor(best) && Lowest(best) < 5) || (IsMajor(best) && Lowest(best) < 4))) {
        Say("partner bid no trump, and that is not ok with us, dont go as high as game, ");
        Say("we need to bid our best suit ");
        Bid(best, Lowest(best));
      }
    }
    if (Call() == Pass) {
      const int s = ChooseSuitToBid(g_, seat_, 2);
      if (s != 0 && !Free()) {
        BidIfRoom(s, Lowest(s));
        Say("we are not a free bidder and we still have a legitamate bid ");
      }
    }
    CapLevel();
    if (Call() < 1 && Me().NoTrumpOk == 1 && t > 24 && Lowest(NoTrump) < 4) {
      Say("we know of more than 24 points and no trump is still ok lets go as high as the 3 level ");
      Bid(NoTrump, Lowest(NoTrump));
    }
  }

  void CapLevel() {
    const int call = Call();
    if (!IsBid(call)) return;
    const int level = LevelOf(call);
    const int total = Total();
    const char* text = nullptr;
    std::string tail = " ";
    if (total < 22 && level > 1) {
      text = "The 2 level is just to rich for less than 22 points and we have ";
      tail = ". ";
    } else if (total >= 22 && total <= 24 && level > 2) {
      text = "The 3 level is just to rich for not having an eight card fit and knowing of less than 25 points, we "
             "have ";
      tail = ". ";
    } else if (total >= 25 && total <= 27 && level > 3) {
      text = "The 4 level is just to rich for not having an eight card fit and knowing of less than 28 points, we "
             "have ";
      tail = ". ";
    } else if (total >= 28 && total <= 30 && level > 4) {
      text = "The 5 level is just to rich for not having an eight card fit and knowing of less than 31 points, we "
             "have ";
      tail = ". ";
    } else if (total >= 31 && total <= 34 && IsMajor(StrainOf(call)) && level > 4) {
      text = "The 5 level is just to rich for not having an eight card fit and knowing of less than 35 points in a "
             "major, we have ";
    } else if (total >= 31 && total <= 34 && !IsMajor(StrainOf(call)) && level > 5) {
      text = "The 6 level is just to rich for not having an eight card fit and knowing of less than 35 points in a "
             "minor, we have ";
    }
    if (text == nullptr) return;
    PassNow();
    Say(text + Str(total) + tail);
  }
};

}  // namespace

void ChooseRebidLevel(Game& g, int seat) { Tactics(g, seat).RebidLevel(); }

void PlanGameOrSlam(Game& g, int seat) { Tactics(g, seat).GameOrSlam(); }

void BidFoundFit(Game& g, int partner) { Tactics(g, g.SeatToAct, partner).FoundFit(); }

void LimitBidLevel(Game& g, int seat) { Tactics(g, seat).LimitLevel(); }

}  // namespace bridge
