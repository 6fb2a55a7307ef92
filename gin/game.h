// The state of the gin rummy program: one plain object that every engine routine takes by
// reference. The field names are the names the rules use; arrays keep the rules' bounds.
//
// Cards are codes 10 x n + mark (n 1..52 the card, 53..56 jokers that are never dealt; the mark
// says what the other side can know of the card). 999 marks an empty slot in every card array.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/bounded_array.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace gin {

template <typename T, int Lo, int Hi>
using BArray = platform::BArray<T, Lo, Hi>;

class TableOps;

// ---- shared constants ----
constexpr int EmptySlot = 999;
constexpr int SidePlayer = 100;
constexpr int SideOpponent = 5;
constexpr int DeckCards = 52;
constexpr int HandSlots = 70;
constexpr int MaxTableMelds = 17;
constexpr int MaxMeldCards = 15;
constexpr int MaxPlanSteps = 25;
constexpr int NoGroup = -999;
constexpr int DefaultHandGapSlots = 4;

// Mode codes passed to many routines: 801 and 802 mark the start and end of the AutoPlayer,
// 800 and 803 select each routine's own two variants (start afresh / keep the order).
constexpr int Mode800 = 800;
constexpr int Mode801 = 801;
constexpr int Mode802 = 802;
constexpr int Mode803 = 803;

// Turn phases.
constexpr int PhaseLoading = 0;
constexpr int PhaseSettingUp = 1;
constexpr int PhaseTakeCard = 2;
constexpr int PhaseMeldOrDiscard = 3;
constexpr int PhaseOpponent = 5;
constexpr int PhaseRoundOver = 6;

// Meld and plan-step kinds.
constexpr int KindTakeStock = 1;
constexpr int KindTakeDiscard = 2;
constexpr int KindSet = 3;
constexpr int KindLowAceRun = 4;
constexpr int KindRun = 5;
constexpr int KindLayoff = 6;
constexpr int KindDiscard = 7;
constexpr int KindFinishAfterKnock = 8;
constexpr int KindGoOut = 9;
constexpr int KindEmpty = 999;
constexpr int KindDrawDone = 100;  // added to a draw step once its draw is made

// Card-knowledge codes written into CardMatrix by RebuildCardKnowledge and ListUnseenCards.
constexpr int KnowOnPile = 10000;         // + the mark of the pile card
constexpr int KnowOtherSideKnown = 11000;
constexpr int KnowOwnHand = 12000;        // + the mark of the card
constexpr int KnowOnTable = 13000;
constexpr int KnowOnTableByOpponent = 13001;
constexpr int KnowUnseenOrDead = 20000;

// A meld on the table (and the working record of a meld being planned).
struct TableMeld {
  int Kind = 0;   // 3 set, 4 run whose lowest card is an ace played low, 5 any other run
  int Suit = 0;   // 1..4 for a run, 999 for a set
  int Count = 0;  // cards in the meld
  BArray<int, 1, MaxMeldCards> Cards{};  // sorted from high to low
  int TopRank = 0;     // 14 for a run ending in a high ace; a set's rank
  int BottomRank = 0;  // 1 for a low ace; a set's rank
  bool operator==(const TableMeld&) const = default;
};

// One step of a planned turn; the same layout as a table meld.
struct PlanStep {
  int Kind = KindEmpty;
  int Count = 0;  // in step 1: the number of steps of the plan
  int Suit = 0;
  BArray<int, 1, MaxMeldCards> Cards{};
  int Target = 0;  // lay-off: the meld card next to which the card goes
  int Points = 0;  // deadwood the step removes
  bool operator==(const PlanStep&) const = default;
};

using Plan = BArray<PlanStep, 1, MaxPlanSteps>;

struct HandSummary {
  int PartialMeldCards = 0;
  int LooseCards = 10;
  int LooseCardSlot = 0;
  bool operator==(const HandSummary&) const = default;
};

// The turn snapshot of one side: Undo and the planner roll back to it.
struct SideSnapshot {
  BArray<TableMeld, 1, MaxTableMelds> Melds{};
  int MeldCount = 0;
  BArray<int, 1, HandSlots> Hand{};
  int SlotCount = 0;
  int GapCount = 0;
  int DiscardReserve = 0;
  // Held by the player's snapshot only.
  int PlayerGroupStart = NoGroup;
  int StockNext = 0;
  int DiscardCount = 0;
  int TurnPhase = 0;
  int MeldAreaWidth = 0;
};

struct KnockHold {
  int PlayerSide = 0;    // turn at which the player's side began holding back a knock
  int OpponentSide = 0;  // the same for the opponent's side
  int Working = 0;       // the deciding side's value while it decides
};

// Preferences the engine reads (one per settings key; loaded by the preference layer).
struct Preferences {
  int PrefOpponentSkill = 2;
  bool PrefQuickDeal = false;
  bool PrefNoAnimation = false;
  bool PrefNoPlayerSort = false;
  bool PrefSortBySuit = false;
  bool PrefAceCanMeldHigh = false;
  bool PrefRankMeldsOnly = false;
  bool PrefRunMeldsOnly = false;
  bool PrefLayoffOnGin = false;
  bool PrefDoubleGin = false;
  bool PrefOklahoma = false;
  bool PrefMustGin = false;
  bool PrefHollywoodScoring = false;
  bool PrefSeriesScoring = false;
  bool PrefTolbeckGin = false;
  bool PrefNoStartReminder = false;
  bool PrefSpeakToMe = true;
  bool PrefNewGameDealCut = true;
  std::string PrefSoundShuffle = "\\Sounds\\Shuffle.wav";
};

struct Game : Preferences {
  Game();

  // ---- services: the effects interface, the random source and the clock ----
  TableOps* ops;               // never null; a silent implementation by default
  platform::Random rng;
  const platform::Clock* clock;

  // ---- deck, stock and discard pile ----
  BArray<int, 1, DeckCards> Deck{};
  int DeckCount = DeckCards;
  int StockNext = 0;  // 0 while a round is reset, 1 when dealing starts, > DeckCount when empty
  BArray<int, 1, DeckCards> DiscardPile{};
  int DiscardCount = 0;

  // ---- the hands ----
  BArray<int, 1, HandSlots> PlayerHand{};
  int PlayerSlotCount = 0;
  int PlayerGapCount = 0;
  int PlayerCardCount = 0;
  BArray<bool, 1, HandSlots> PlayerCardSelected{};
  int SelectedCount = 0;
  int PlayerGroupStart = NoGroup;

  BArray<int, 1, HandSlots> OpponentHand{};
  int OpponentSlotCount = 0;
  int OpponentGapCount = 0;
  int OpponentCardCount = 0;

  BArray<int, 1, HandSlots> SlotScores{};
  HandSummary PlayerSummary{};
  HandSummary OpponentSummary{};

  // ---- melds on the table and the meld being built ----
  BArray<TableMeld, 1, MaxTableMelds> TableMelds{};
  int MeldCount = 0;
  int CurrentMeldIndex = 0;
  bool NewMeldMode = false;
  int PendingMeldCards = 0;
  int CurrentMeldKind = 0;

  // ---- what a side knows, and the working grid of the meld search ----
  platform::BArray2<int, 1, 14, 1, 4> CardMatrix{};
  BArray<int, 1, DeckCards> UnseenCards{};
  int UnseenCount = 0;
  BArray<bool, 1, 13> RanksOnTable{};

  // ---- turn snapshots ----
  SideSnapshot PlayerSnapshot{};
  SideSnapshot OpponentSnapshot{};

  // ---- the turn plan ----
  Plan TurnPlan{};
  int TurnPlanCount = 2;
  Plan BestPlan{};
  HandSummary BestPlanSummary{};
  Plan ExecutionPlan{};

  // ---- round state ----
  int TurnPhase = PhaseLoading;
  int SideToMove = SidePlayer;
  int KnockState = 0;  // 0 nobody down, 100 the player, 5 the opponent went down first
  int TurnNumber = 1;
  int KnockLimit = 10;
  int DiscardReserve = 1;
  int LeadExchange = 0;
  int RoundStarter = SidePlayer;
  int RoundNumber = 1;
  int GameNumber = 1;
  bool RoundRestarted = false;
  bool CutThisRound = false;
  bool OpponentWantsUpcard = false;
  bool PlayerWantsUpcard = false;
  bool ThinkOnly = false;
  int RepeatDiscardCard = -1;
  int RepeatDiscardCount = 0;
  int GinMeldCount = 0;
  int SingleSuitWinner = 0;
  bool DoubleGinFlag = false;
  bool NoRoundRunning = true;
  int PickedDiscardIndex = 0;
  int CardTakenFromPile = 0;

  // ---- the computer's judgement ----
  int AiSkill = 3;  // 0 Carefree .. 5 Master
  int DiscardSlot = 0;
  bool DiscardWasProtected = false;
  KnockHold KnockHoldTurn{};

  // ---- AutoPlayer ----
  bool AutoPlayRunning = false;

  // ---- values taken from the table's geometry (set by the window; a headless run keeps the
  // default window's values) ----
  int HandGapSlots = DefaultHandGapSlots;
  int MeldAreaWidth = 0;
  bool DeckBoxVisible = false;
  int DraggedSlot = 0;
  int LastTouchedSlot = 0;
};

}  // namespace gin
