// The auction: call codes, the queries every bidding rule asks of the record, the legality of
// a call, the auction loop, and the recording of each call (Bid2Screen) with the human's turn
// (DoHumanBid). Recording a call is the one place where the auction state moves on.
#pragma once

namespace bridge {

struct Game;

// Strain (1..5) and level (1..7) of a bid; pass, double and redouble have strain 0 and levels
// 0, 1, 2; no call (-1) has strain 0 and level -1.
constexpr int StrainOf(int code) { return code / 10; }
constexpr int LevelOf(int code) { return code % 10; }
constexpr bool IsBid(int code) {
  return StrainOf(code) >= 1 && StrainOf(code) <= 5 && LevelOf(code) >= 1 && LevelOf(code) <= 7;
}
// A code a call can carry: pass, double, redouble or a bid.
constexpr bool IsCallCode(int code) { return code == 0 || code == 1 || code == 2 || IsBid(code); }
// The code of a bid of strain at level, for the bids the rules name (TwoClubs = 12).
constexpr int BidCode(int strain, int level) { return strain * 10 + level; }
constexpr int TwoClubs = BidCode(1, 2);
// Bid order: by level, then by strain within a level.
constexpr int BidRank(int code) { return LevelOf(code) * 10 + StrainOf(code); }

// The code of a bid of strain at level. A strain outside 1..5 or a level outside 1..7 forms no
// bid: the result is no call (-1), which is recorded as a pass, and it is counted with the
// calls that could not stand.
int MakeBid(Game& g, int strain, int level);

// Bids(seat, round), or no call for a seat or round outside the record.
int CallAt(const Game& g, int seat, int round);

int GetLastCall(const Game& g, int seat);
int GetFirstRealBid(const Game& g, int seat);
int CountSeatCalls(const Game& g, int seat);
int GetLowestLegalLevel(const Game& g, int strain);
int CountTopHonors(const Game& g, int seat, int suit);
bool IsJumpBid(const Game& g, int seat, int round);
bool RhoCalledInRound(const Game& g, int seat, int round);
bool IsFreeBidder(const Game& g, int seat);
bool BidHighThenLow(const Game& g, int seat);

// Whether seat may make the call now: a bid above HighBid; a double of an opponent's undoubled
// bid; a redouble of the opponents' double of the own side's bid; a pass always.
bool IsLegalCall(const Game& g, int seat, int code);
// The human's buttons: a bid button is enabled exactly when its bid is legal; the double
// button ("DBL" while DoubleState is 0, "REDBL" otherwise) when the call it stands for is.
bool BidButtonEnabled(const Game& g, int code);
bool DoubleButtonEnabled(const Game& g);

// The auction loop: every seat in turn calls through the chooser of its role until three
// passes follow a call (four passes in round 1), or the record runs out.
void RunAuction(Game& g);
// Records the call standing in Bids(player, AuctionRound), explains it and moves the turn on.
void Bid2Screen(Game& g, int player);
// The human's turn: the window is asked for the call (the engine's suggestion stands in the
// record), which is recorded for HumanSeat and gives the human its role.
void DoHumanBid(Game& g);
// The role the human's call gives it (as the bid buttons assign it).
void AssignHumanRole(Game& g, int code);

// The declarer of the contract: the first of the pair that holds HighBid to have bid its
// strain, walking from the dealer round by round; 0 when there is no contract.
int ContractDeclarer(const Game& g);
// True when the auction produced a contract (it did not end with four passes).
bool HasContract(const Game& g);

}  // namespace bridge
