// The state of the pinochle program: one plain object that every engine routine takes by
// reference. The field names are the names the rules use; arrays keep the rules' bounds.
//
// Cards are codes 10 x n, n = 1..64: four suits of 16 positions (7, 8, 9, J, Q, K, 10, A, each
// twice), so code \ 10 names one physical card. A card in TrickCards carries the units digit 1
// when the opponent played it and 2 when the player did. 999 marks an empty slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/geometry.h"
#include "platform/runtime/bounded_array.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace pinochle {

template <typename T, int Lo, int Hi>
using BArray = platform::BArray<T, Lo, Hi>;

class TableOps;

// ---- shared constants ----
constexpr int EmptySlot = 999;
constexpr int SidePlayer = 10;
constexpr int SideOpponent = 5;
constexpr int SideNone = 999;
constexpr int FullDeck = 64;
constexpr int HandSlots = 70;
constexpr int MaxGroups = 20;
constexpr int NoGroup = -999;
constexpr int MaxPlanSteps = 25;
constexpr int MaxMeldCards = 8;
constexpr int MaxTrickCards = 64;
constexpr int MaxRoundLog = 200;
constexpr int DefaultHandGapSlots = 4;
constexpr int HeadlessOpponentAreaWidth = 466;  // the opponent strip before the window lays it out
constexpr int MarkOpponentPlayed = 1;
constexpr int MarkPlayerPlayed = 2;
constexpr int SortSelectionMark = 5;

// Ranks (GetCardRank) and suits (GetCardSuit).
constexpr int RankSeven = 1, RankEight = 2, RankNine = 3, RankJack = 4, RankQueen = 5, RankKing = 6,
              RankTen = 7, RankAce = 8;
constexpr int Clubs = 1, Diamonds = 2, Spades = 3, Hearts = 4;

// Meld types (plan steps, group meld types, the round log).
constexpr int MeldDix = 3, MeldExchangedDix = 4, MeldPinochle = 5, MeldJacks = 6, MeldQueens = 7,
              MeldKings = 8, MeldAces = 9, MeldMarriage = 10, MeldRoyalMarriage = 11, MeldFlush = 12,
              MeldRoundhouse = 13, MeldAroundFamily = 14;
// Family bits of the meld-use flags.
constexpr int FamilyDix = 1, FamilyPinochle = 2, FamilyAround = 4, FamilyMarriage = 8, FamilyFlush = 16,
              FamilyRoundhouse = 32;

// Plan-step kinds besides the meld types.
constexpr int KindTakeStock = 1;
constexpr int KindPlayCard = 2;
constexpr int KindEmpty = 999;

// Turn phases.
constexpr int PhaseLoading = 0;
constexpr int PhaseSettingUp = 1;
constexpr int PhaseTakeCard = 2;
constexpr int PhasePlayCard = 3;
constexpr int PhaseOpponent = 5;
constexpr int PhaseAnnouncing = 999;

// Trick states.
constexpr int StockPhase = 1;
constexpr int PlayOff = 2;

// Opponent turn kinds.
constexpr int TurnMeldAndDraw = 2;
constexpr int TurnPlay = 3;

// Mode codes of the framework routines (the gin rummy program's 800..803).
constexpr int Mode1 = 1, Mode2 = 2, Mode3 = 3, Mode4 = 4;

// Evaluation marks.
constexpr int MarkFree = -1;
constexpr int MarkMelded = 0;
constexpr int MarkPartial = 4;

// Play intents.
constexpr int IntentTake = 1;
constexpr int IntentAttempt = 2;
constexpr int IntentDiscard = 3;

// Finder filters.
constexpr int FilterAny = -1;
constexpr int FilterPartial = -2;

// One step of a plan: step 1 the card to play (or 999), later steps melds.
struct PlanStep {
  int Kind = KindEmpty;
  int Count = 0;  // in step 1 of the saved copy: the number of steps
  int MeldType = 0;
  BArray<int, 1, MaxMeldCards> Cards{};
  int Spare1 = 0;
  int Spare2 = 0;
  bool operator==(const PlanStep&) const = default;
};
using Plan = BArray<PlanStep, 1, MaxPlanSteps>;

// One scored item of the round.
struct RoundLogRecord {
  int Side = 0;
  std::string Description;
  int Points = 0;
  int Card1 = 0;
  int Card2 = 0;
  bool operator==(const RoundLogRecord&) const = default;
};

// The undo snapshot of one side.
struct SideSnapshot {
  BArray<int, 1, MaxGroups> GroupStarts{};
  BArray<int, 1, MaxGroups> GroupMeldTypes{};
  BArray<int, 1, HandSlots> MeldUse{};
  int RoundScore = 0;
  BArray<int, 1, HandSlots> Hand{};
  int SlotCount = 0;
  int GapCount = 0;
  int MayMeld = 0;
  int TurnedUpCard = 0;
  int MeldTally = 0;
  std::vector<RoundLogRecord> Log;
  // The player's record only.
  int StockNext = 0;
  int TrickCardCount = 0;
  int TurnPhase = 0;
  bool Saved = false;
};

// The evaluation workspace: a copy of one side's hand with the finders' marks.
struct Workspace {
  int Side = 0;
  BArray<int, 0, HandSlots> Hand{};
  int SlotCount = 0;
  BArray<int, 1, MaxGroups> GroupStarts{};
  BArray<int, 1, MaxGroups> GroupMeldTypes{};
  BArray<int, 0, HandSlots> Flags{};     // 999 empty, else the card's meld-use bits
  BArray<int, 0, HandSlots> Mark{};      // -1 free, 0 in a found meld, 4 part of a possible meld
  BArray<int, 0, HandSlots> Value{};
  BArray<bool, 0, HandSlots> Excluded{};
  BArray<int, 1, 4> SuitCount{};
  BArray<int, 1, 8> RankCount{};
  BArray<int, 1, 4> OtherSuitCount{};
  BArray<int, 1, 8> OtherRankCount{};
  std::vector<int> OtherCards;
  BArray<int, 1, 4> TensNotAboveAces{};  // -1 for trump, or when the hand holds no more Tens than Aces
  bool MayMeld = false;
  int MayMeldState = 0;
  bool FlushCardsOutstanding = false;
  // The slots holding each rank of each suit (both copies), highest slot first: the finders'
  // index into Hand, built when a hand is loaded.
  struct CardSlots {
    int Count = 0;
    int Slots[3] = {};
  };
  CardSlots SlotsOfCard[5][9]{};
};

// Preferences the engine reads (one per settings key).
struct Preferences {
  int PrefOpponentSkill = 2;
  bool PrefStock64 = false;
  bool PrefDeal16 = false;
  bool PrefSortBySuit = false;
  bool PrefNoPlayerSort = false;
  bool PrefScoreByRound = false;
  bool PrefScoreBase5 = false;
  bool PrefRedPinochle = false;
  bool PrefRoundhouse = false;
  bool PrefRoundhouseBonus = false;
  bool PrefDixAlone = false;
  bool PrefAllTricks = false;
  bool PrefMustOverPlay = false;
  bool PrefLastTrick = false;
  bool PrefDixDealt = false;
  bool PrefAutoKnock = false;
  bool PrefQuickDeal = false;
  bool PrefNoAnimation = false;
  bool PrefQuietDeal = false;
  bool PrefCheckMeldablePlay = false;
  bool PrefConfirmPlay = false;
  bool PrefNewGameDealCut = false;
  bool PrefNoStartReminder = false;
  bool PrefQuickDisplay = false;
  bool PrefNoPlayHilite = false;
  bool PrefNoStockHilite = false;
  bool PrefShowEndTricks = false;
  bool PrefDisplayMeldablePoints = false;
  bool PrefAutoDialog = false;
  bool PrefAutoMouse = false;
  bool PrefNoStatus = false;
  bool PrefStatusScores = false;
  bool PrefNoRulesPanel = false;
  bool PrefSpeakToMe = true;
  bool PrefShowOpponent = false;
  std::string PrefSoundExit = "\\Sounds\\goodbye.wav";
  std::string PrefSoundShuffle = "\\Sounds\\Shuffle.wav";
  std::string PrefSoundCardPlace = "\\Sounds\\card.wav";
  std::string PrefSoundKnock = "\\Sounds\\knock.wav";
  std::string PrefSoundRoundWin = "\\Sounds\\tada.wav";
  std::string PrefSoundRoundLose = "\\Sounds\\klaxon.wav";
  std::string PrefSoundGameWin = "\\Sounds\\halleluj.wav";
  std::string PrefSoundGameLose = "\\Sounds\\trumpet.wav";
};

// One row of the round table: the skill in effect, the day and the round's plain points.
struct RoundRecord {
  int Skill = 0;
  int Day = 0;
  int PlayerPoints = 0;
  int OpponentPoints = 0;
  bool operator==(const RoundRecord&) const = default;
};

// The last meld a side laid, as it was scored (for the self-play checks and the window).
struct LaidMeld {
  int Side = 0;
  int Type = 0;
  int Points = 0;
  int Count = 0;
  BArray<int, 1, MaxMeldCards> Cards{};
};

// The table's geometry (card sizes, the hand strips' areas and steps) comes from
// framework::TableGeometry; the engine reads the 640 x 480 window with the start-up cards
// (72 x 96, drawn 71 wide) until the window lays the table out.
struct Game : Preferences, framework::TableGeometry {
  Game();

  // ---- services ----
  TableOps* ops;  // never null; a silent implementation by default
  platform::Random rng;
  const platform::Clock* clock;

  // ---- deck and stock ----
  BArray<int, 1, FullDeck> Deck{};
  int DeckCount = 48;
  int StockNext = 0;
  int TrumpSuit = 0;
  int TrumpCard = 0;
  int DealtCardsPerHand = 0;  // the hand size the round was dealt with (0 before a deal)

  // ---- the hands ----
  BArray<int, 1, HandSlots> PlayerHand{};
  int PlayerSlotCount = 0;
  int PlayerGapCount = 0;
  int PlayerCardCount = 0;
  BArray<int, 1, MaxGroups> HandGroupStarts{};
  BArray<int, 1, MaxGroups> PlayerGroupMeldTypes{};
  BArray<int, 1, HandSlots> OpponentHand{};
  int OpponentSlotCount = 0;
  int OpponentGapCount = 0;
  int OpponentCardCount = 0;
  BArray<int, 1, MaxGroups> OpponentGroupStarts{};
  BArray<int, 1, MaxGroups> OpponentGroupMeldTypes{};
  BArray<int, 1, HandSlots> SortBuckets{};

  // ---- selection ----
  BArray<bool, 1, HandSlots> PlayerCardSelected{};
  int SelectedCount = 0;
  BArray<int, 1, 14> SelectionList{};
  int SelectionCount = 0;

  // ---- melds ----
  BArray<int, 1, HandSlots> PlayerMeldUse{};
  BArray<int, 1, HandSlots> OpponentMeldUse{};
  BArray<int, 1, MaxMeldCards> MeldCandidate{};
  int MeldCandidateCount = 0;
  int MeldInProgress = 0;
  bool MeldsPending = false;
  bool MeldLaidThisTurn = false;
  std::string MeldSpeech;
  int PlayerMayMeld = 0;  // -1 may meld, 1 only a dix may still be added, 0 no
  int OpponentMayMeld = 0;
  int PlayerMeldTally = 0;
  int OpponentMeldTally = 0;
  bool RoundhouseHoped = false;
  bool HandAnalysis = false;  // missing meld cards count as available (Analyze Hand)

  // ---- evaluation ----
  Workspace Eval{};
  int EvalSide = SidePlayer;
  int EvalMode = 3;
  Plan PlanSteps{};
  int PlanStepCount = 0;
  Plan PlanStepsSaved{};
  int PlayIntent = IntentDiscard;
  bool OwnGoalNear = false;
  bool OtherGoalNear = false;
  int MeldWorth = 20;
  int LeadMeldWorth = 20;
  bool CashHighCards = false;

  // ---- the round ----
  BArray<int, 1, MaxTrickCards> TrickCards{};
  int TrickCardCount = 0;
  int TrickState = StockPhase;
  int SideToLead = SidePlayer;
  int LastTrickWinner = SideNone;
  int PlayerTricksWon = 0;
  int OpponentTricksWon = 0;
  int TurnPhase = PhaseLoading;
  int OpponentTurnKind = TurnPlay;
  int TurnCount = 1;
  int GameNumber = 1;
  int RoundNumber = 1;
  int RoundSerial = 0;  // raised by every StartRound
  int RoundStarter = SidePlayer;
  bool CutDone = false;
  bool RoundRestarted = false;
  bool NoRoundRunning = true;
  bool GameOver = false;
  int Goal = 1000;
  bool ScoringChangeAllowed = true;
  bool OpponentTurnJustEnded = false;
  bool CommandBusy = false;

  // ---- scoring ----
  int PlayerRoundScore = 0;
  int OpponentRoundScore = 0;
  int GamePointsPlayer = 0;
  int GamePointsOpponent = 0;
  std::vector<RoundLogRecord> RoundLog;
  int RoundsWon = 0;
  int RoundsLost = 0;
  int GamesWon = 0;
  int GamesLost = 0;
  std::string RoundResultWord;
  std::vector<RoundRecord> RoundTable;  // rows of the game in progress
  int RoundCount = 0;
  int RoundSkill = 0;
  int RoundPointsPlayer = 0;
  int RoundPointsOpponent = 0;
  int SavedGameCount = 0;
  int SavedRoundCount = 0;
  int LastGameWinner = 0;

  // ---- snapshots ----
  SideSnapshot PlayerSnapshot{};
  SideSnapshot OpponentSnapshot{};

  // ---- gestures ----
  int DropSlot = 0;
  int DraggedSlot = 0;
  int DraggedCard = 0;
  bool DropTargetValid = false;
  int ConfirmPlaySlot = 0;
  int LastTouchedSlot = 0;
  int GestureX = 0;
  int GestureY = 0;
  int GestureButton = 0;

  // ---- the AutoPlayer and shared texts ----
  bool AutoPlayRunning = false;
  bool AutoPlayQuick = false;
  bool AutoPlayQuiet = false;
  int AutoPlayerSkill = 3;
  bool WaitingForStart = false;
  std::string PendingSpeech;
  std::string StatusMessage;
  int LastStatusCode = 0;
  bool RulesPanelShowsBonuses = false;
  std::string PlayerName = "Player";

  int ScoresheetRoundRows = 10;  // round rows the score sheet panel fits (the window measures it)

  // ---- what the game came to (the self-play driver and the window's AutoPlayer read these) ----
  std::uint64_t DecisionSignature = 0;  // folded from every card played, meld laid, card drawn, round scored
  int KnockCount = 0;                   // rounds of this game object ended by a knock
  bool LastRoundEndedByKnock = false;
  int PlayerMeldPointsLaid = 0;         // the game's melds, dixes included
  int OpponentMeldPointsLaid = 0;
  LaidMeld LastMeld{};
  int MeldSerial = 0;                   // raised by every meld laid
  bool NestedDialogOpen = false;

  // ---- hint and analysis outputs ----
  platform::BArray2<int, 1, 4, 1, 16> CardMatrix{};
};

}  // namespace pinochle
