// What every bidding rule reads and writes, for one seat: its slot in the record (the call it
// forms this round), its reason text, its hand and its partner's, and the small questions the
// rules keep asking (the lowest legal level of a strain, a free bidder, a suit length). The
// chooser families build on it so that each rule reads as the rule it is.
#pragma once

#include <string>
#include <string_view>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/play/cards.h"

namespace bridge::rules {

constexpr int Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4;

constexpr bool IsSuit(int strain) { return strain >= Clubs && strain <= Spades; }
constexpr bool IsMajor(int strain) { return strain == Hearts || strain == Spades; }
constexpr bool IsMinor(int strain) { return strain == Clubs || strain == Diamonds; }

class SeatRules {
 public:
  SeatRules(Game& g, int seat) : SeatRules(g, seat, GetPartnerSeat(seat)) {}
  SeatRules(Game& g, int seat, int partner) : g_(g), seat_(seat), partner_(partner) {}

 protected:
  // ---- the record and the reason text ----
  int& Slot() { return g_.Bids(seat_, g_.AuctionRound); }
  int Call() const { return g_.Bids(seat_, g_.AuctionRound); }
  bool NoCallYet() const { return Call() == NoCall; }
  void Say(std::string_view text) { g_.WhyText += text; }
  void PassNow() { Slot() = Pass; }
  void Set(int code) { Slot() = code; }
  // A bid the rules form; a strain or level that makes no bid is counted (MakeBid).
  void Bid(int strain, int level) { Slot() = MakeBid(g_, strain, level); }
  // A bid in a suit a search may not have found: without a suit no call is formed and the
  // rules go on.
  void BidFound(int strain, int level) {
    if (strain != 0) Bid(strain, level);
  }
  // A bid a rule names without a look at the level: over a contract at the 7 level there may be
  // no level left below 8, and then no call is formed and the rules go on.
  void BidIfRoom(int strain, int level) {
    if (level <= 7) BidFound(strain, level);
  }
  // The partner's bid one level higher; when that no longer stands (an opponent has bid over
  // it, or it is a grand slam already), its strain at the lowest level while that is at most 3,
  // else a pass.
  void RaiseOneLevel(int call) {
    const int strain = StrainOf(call);
    if (!IsBid(call)) return;
    if (LevelOf(call) + 1 >= Lowest(strain) && LevelOf(call) < 7)
      Bid(strain, LevelOf(call) + 1);
    else if (Lowest(strain) <= 3)
      Bid(strain, Lowest(strain));
    else
      PassNow();
  }

  // ---- what the rules read ----
  HandRecord& Me() { return g_.HandInfo(seat_); }
  const HandRecord& Me() const { return g_.HandInfo(seat_); }
  const HandRecord& Partner() const { return g_.HandInfo(partner_); }
  int Points() const { return Me().Points; }
  int Hcp() const { return Me().HighCardPoints; }
  int Lowest(int strain) const { return GetLowestLegalLevel(g_, strain); }
  bool Free() const { return IsFreeBidder(g_, seat_); }
  int Length(int suit) const { return LengthOf(seat_, suit); }
  int LengthOf(int seat, int suit) const { return IsSuit(suit) ? g_.SuitInfo(seat, suit).Length : 0; }
  int SuitHcp(int suit) const { return IsSuit(suit) ? g_.SuitInfo(seat_, suit).HighCardPoints : 0; }
  int TopFive(int suit) const { return CountTopHonors(g_, seat_, suit); }
  int LastCallOf(int seat) const { return GetLastCall(g_, seat); }
  int PartnerLast() const { return GetLastCall(g_, partner_); }
  // The seat's call of the previous round.
  int PreviousCall() const { return CallAt(g_, seat_, g_.AuctionRound - 1); }
  bool PartnerHoldsHighBid() const { return g_.HighBid != 0 && g_.HighBid == PartnerLast(); }
  // The partner's value as the slam and fit rules estimate it: the minimum plus 3 when the
  // range is wide, else the middle of the range.
  int PartnerEstimate() const {
    const HandRecord& p = Partner();
    return p.ShownMax - p.ShownMin > 5 ? p.ShownMin + 3 : (p.ShownMax + p.ShownMin) / 2;
  }
  static std::string Name(int strain) { return GetStrainName(strain); }

  Game& g_;
  const int seat_;
  const int partner_;
};

}  // namespace bridge::rules
