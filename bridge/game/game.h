// The state of the bridge program: one plain object that every engine routine takes by
// reference. Field names are the names the rules use; arrays keep the rules' bounds.
//
// Cards are 1..52 grouped by suit (1-13 clubs, 14-26 diamonds, 27-39 hearts, 40-52 spades),
// rank 1 = deuce .. 13 = ace; 0 is no card. Seats are 1 South, 2 East, 3 North, 4 West, and
// play and bidding go 1, 2, 3, 4, 1 ... Strains 1..4 are the suits, 5 no trump. Calls are -1 no
// call yet, 0 pass, 1 double, 2 redouble, strain x 10 + level for a bid.
#pragma once

#include <cstdint>
#include <string>

#include "bridge/game/program_settings.h"
#include "bridge/game/score_card.h"
#include "platform/runtime/bounded_array.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace bridge {

template <typename T, int Lo, int Hi>
using BArray = platform::BArray<T, Lo, Hi>;
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
using BArray2 = platform::BArray2<T, Lo1, Hi1, Lo2, Hi2>;

class TableOps;

constexpr int Cards = 52;
constexpr int Seats = 4;
constexpr int HandSize = 13;
constexpr int Rounds = 7;
constexpr int NoTrump = 5;

constexpr int South = 1;
constexpr int East = 2;
constexpr int North = 3;
constexpr int West = 4;

constexpr int NoCall = -1;
constexpr int Pass = 0;
constexpr int Double = 1;
constexpr int Redouble = 2;

// Requests raised while a hand runs.
constexpr int RestartAbandon = -1;
constexpr int RestartNextLead = 1;
constexpr int RestartReplay = 2;
// Deal (or a close, or a failure inside a wait) during a hand: the hand is abandoned and the
// hand cycle starts again from its first step. Neither the rebid's -1 nor the take-back's 1 or 2
// overwrites it.
constexpr int RestartNewDeal = -2;

// The per-seat-and-suit record of the valuation, the auction and the card play.
struct SuitRecord {
  int Length = 0;             // cards held (the card play lowers it as cards go)
  int HighCardPoints = 0;     // jack 1, queen 2, king 3, ace 4
  int Honours = 0;            // ace, king, queen and jack held
  int CombinedLength = 0;     // Length + the length the partner has shown
  int BiddableTimes = 0;      // how many times the suit may be bid, 0..3
  int DealtBiddableTimes = 0; // BiddableTimes as dealt
  int QuickTricks = 0;        // in halves
  int ShownLength = 0;        // length this seat has promised by its bids
  int TimesBid = 0;           // bids of the suit by the seat
  int NaturalTimesBid = 0;    // TimesBid less the artificial bids
  int HonourWeight = 0;
  int ShownOut = 0;           // -1 once the seat is known to hold no more of the suit
  int Losers = 0;             // card play; not cleared with the rest of the record
  bool operator==(const SuitRecord&) const = default;
};

// The per-seat record of the valuation, the auction and the card play.
struct HandRecord {
  int Points = 0;  // starts at the aggressiveness bias; never below 0 after the valuation
  int HighCardPoints = 0;
  int QuickTricks = 0;    // in halves
  int BiddableSuits = 0;  // 5 marks a square hand
  int BestSuit = 0;
  int SecondSuit = 0;
  int ThirdSuit = 0;
  int DummyPoints = 0;
  int BestFit = 0;
  int SecondFit = 0;
  int ShownMin = 0;
  int ShownMax = 0;
  int NoTrumpOk = 0;  // 1 every suit stopped, 0 not, -1 never bid no trump again
  int Aces = 0;
  int Kings = 0;
  int TacticsCount = 0;
  int JumpedLast = 0;  // -1 when the seat's last bid was a jump
  int HasJumped = 0;   // -1 once the seat has made a jump bid
  int DeclaringSide = 0;  // -1 for the declarer and the dummy once play is set up
  int FirstDiscardSuit = 0;
  int FirstDiscardTrick = 0;
  int PreemptTricks = 0;
  bool operator==(const HandRecord&) const = default;
};

// Seen(seat, suit, rank): the cards whose place a seat knows.
class SeenMarks {
 public:
  bool& operator()(int seat, int suit, int rank) { return marks_(seat)(suit, rank); }
  bool operator()(int seat, int suit, int rank) const { return marks_(seat)(suit, rank); }
  void Clear() {
    for (auto& m : marks_) m.Fill(false);
  }
  bool operator==(const SeenMarks&) const = default;

 private:
  BArray<BArray2<bool, 1, 4, 1, 13>, 1, Seats> marks_{};
};

struct Game : ProgramSettings {
  Game();

  // ---- services: the window interface, the random sources and the clock ----
  TableOps* ops;  // never null; a silent implementation by default
  // The deal's generator, seeded with the hand number so that a hand number is a deal.
  platform::Random Rng;
  // The source of new hand numbers (the clock is mixed into it for each one).
  platform::Random HandNumberSource;
  const platform::Clock* clock;
  // The per-user data folder the settings file lives in; empty means the program's own.
  std::string DataFolder;

  // ---- the deal ----
  BArray<int, 1, Cards> CardOwner{};
  BArray<bool, 1, Cards> CardPlayed{};
  BArray2<int, 1, Seats, 1, HandSize> Hands{};
  BArray<int, 1, Seats> HandSlotsFilled{};
  SeenMarks Seen{};
  int SeatToAct = 0;
  int Dealer = 0;

  // ---- the trick and the contract ----
  int TrickNumber = 0;
  int TricksLeft = 0;
  int TrickLeader = 0;
  int WinningCard = 0;
  int LedSuit = 0;
  bool TrickTrumped = false;
  bool TrickComplete = false;
  BArray<int, 1, Seats> CurrentTrickCards{};
  BArray2<int, 1, Seats, 1, HandSize> PlayedCards{};
  BArray<int, 1, HandSize> TrickLeaders{};
  BArray<int, 1, HandSize> TrickWinners{};
  BArray<int, 1, 2> Tricks{};
  int DefenseLedSuit = 0;
  int ContractTrumpSuit = 0;
  int Declarer = 0;
  int Dummy = 0;
  int DeclaringPairSum = 0;
  bool DummyShown = false;
  // Plan state of the card play that the resets clear.
  int TrumpLeadHand = 0;
  int SeeToTheEnd = 0;
  int CurrentPlan = 0;
  int NoMoreFinesses = 0;
  bool AwaitingHumanCard = false;
  int HumanCard = 0;

  // ---- the declarer's plan, the winner counts and the end game (cleared for every hand) ----
  BArray<int, 0, HandSize> PlanByTrick{};  // CurrentPlan as it stood at each lead
  int DummyRuffs = 0;
  int DeclarerRuffs = 0;
  BArray<int, 1, 4> ShortHand{};  // for a long side suit, the hand short in it
  int SideSuitHand = 0;
  int NoTrumpLongSuit = 0;
  BArray<bool, 1, 4> NoTrumpDangerSuit{};
  BArray<bool, 1, 4> LeaderWinnerSuit{};
  BArray<bool, 1, 4> PartnerWinnerSuit{};
  int LeaderWinners = 0;
  int PartnerWinners = 0;
  int LeaderCash = 0;
  int PartnerCash = 0;
  bool TrumpWorry = false;
  int SideTrumpsAtStart = 0;  // trumps the declarer and the dummy held together
  // The end game's view, set at the start of each of its leads.
  int EndGamePartner = 0;
  int PartnerEntries = 0;
  BArray<bool, 1, 4> EndGameLedSuits{};
  int EndGameLeaderTopTrump = 0;
  int EndGamePartnerTopTrump = 0;
  int EndGameLeaderTrumps = 0;
  int EndGamePartnerTrumps = 0;
  int EndGameTrumpsOut = 0;
  int EndGameTrumpRounds = 0;
  int SuitsHeld = 0;
  int OnlySuit = 0;
  BArray<bool, 1, 4> PartnerLoserSuit{};
  // Cards the play's last guard chose because a chooser gave none the seat could play (a
  // count over the game object's life; the driver reports it).
  long FallbackCards = 0;

  // ---- the auction ----
  BArray2<int, 1, Seats, 0, Rounds> Bids{};
  int AuctionRound = 1;
  int HighBid = 0;
  int HighBidder = 0;
  int PassCount = 0;
  int DoubleState = 0;  // 0 undoubled, 1 doubled, 2 redoubled
  int Opener = 0;
  int Responder = 0;
  int Overcaller = 0;
  int Advancer = 0;
  int AceAsker = 0;
  int GerberAsker = 0;
  int FitFound = 0;
  int DoublerTurns = 0;
  int OvercallWasDouble = 0;
  int LastCall = 0;
  int HumanShownMin = 0;
  int HumanShownMax = 0;
  bool OpenerPreempted = false;
  bool OpenerMayBidAgain = false;
  // Computer calls that could not stand in the auction and were recorded as passes.
  long IllegalCallsReplaced = 0;

  // ---- valuation ----
  BArray2<SuitRecord, 1, Seats, 1, 4> SuitInfo{};
  BArray<HandRecord, 1, Seats> HandInfo{};
  BArray<int, 1, 5> OpponentsBidCount{};
  BArray<int, 1, 5> OwnBidCount{};
  BArray<int, 1, 5> PartnerBidCount{};

  // ---- the declarer's plans and the cross ruff (cleared for every hand) ----
  int LeaderQuickTricks = 0;   // SideQuickTricks of the leader and of its partner, set when
  int PartnerQuickTricks = 0;  // the long-suit plan starts
  int LongSuitPartner = 0;
  BArray<bool, 1, 4> SuitLedBefore{};  // suits led so far in the hand
  int CrossRuffPartner = 0;
  int TrumpsOut = 0;
  int ShortTrumpHand = 0;  // the declaring hand with fewer trumps (kept on equal counts)
  int ShortHandVoids = 0;

  // ---- reason texts ----
  std::string WhyText;
  std::string WhatText;
  std::string WhatTextTail;

  // ---- the main window's state that the engine reads and writes ----
  int HumanSeat = South;  // 0 while the computer bids and plays all four seats
  int HandNumber = 0;
  bool BiddingInProgress = false;
  bool PlayInProgress = false;
  int RestartRequest = 0;
  bool WaitingForYou = false;
  bool Quitting = false;
  // The Same Dealer and Same Hand options as the deal reads them (the menu marks are in the
  // settings).
  bool SameDealer = false;
  bool SameHand = false;
  // Set while a thrown-out deal is replaced (the dealer stays).
  bool RedealPending = false;

  // ---- the score card and the hand cycle's own state ----
  ScoreCard Score{};
  bool HandCycleRunning = false;  // MenuDeal_Click is running
  bool ScoringInProgress = false;  // the end-of-hand and rubber waits
  bool DealAfterScoring = false;   // Deal was asked for during them
  bool RestartAfterFailure = false;  // the new-deal request came from a failure
  bool AwaitingHumanCall = false;  // DoHumanBid waits for the human's call
  bool BidClickBusy = false;
  bool TakeBackBusy = false;
  bool RightClickOnBid = false;
  int RebidDepth = 0;
  bool ChangeCardBack = false;
  bool RedealForTakeBack = false;
  bool MainWindowReady = false;  // the menu marks and the colour are applied at start-up
  bool TableLoaded = false;      // the card table has been loaded  // the first-trick take-back set Same Dealer and Same Hand  // the right button was pressed on the deck
  // Honours written at the dummy's turning up, until the hand is scored: the side, and its
  // above-the-line caption before them.
  int HonoursSide = 0;
  std::string HonoursCaptionBefore;
};

// The first broken invariant of the state, or an empty text: every dealt card has one owner
// and sits in that owner's hand or among its played cards, hands are packed from slot 1, the
// played cards agree with the trick count, and every call in the record is a call code.
std::string CheckInvariants(const Game& g);

}  // namespace bridge
