// The state of the gin rummy program: one plain object that every engine routine takes by
// reference. The field names are the names the rules use; arrays keep the rules' bounds.
//
// Cards are codes 10 x n + mark (n 1..52 the card, 53..56 jokers that are never dealt; the mark
// says what the other side can know of the card). 999 marks an empty slot in every card array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/geometry.h"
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
  // ---- scoring ----
  int PrefPointsPerGame = 100;       // a column closes when a side reaches it (100..500)
  int PrefGameBonusPoints = 100;     // winning a column (0..200)
  int PrefLineBonusPoints = 25;      // each box (0..50)
  int PrefGinBonusPoints = 25;       // 0..50
  int PrefUndercutBonusPoints = 25;  // 0..50
  int PrefGinOffBonusPoints = 25;    // 0..50
  int PrefExtraBoxes = 0;            // 0 off; above 0 a round's bonus kind counts as extra boxes
  bool PrefShutoutIncludesBonuses = false;
  bool PrefDoubleSpade = true;
  std::string PrefSoundRoundWin = "\\Sounds\\tada.wav";
  std::string PrefSoundRoundLose = "\\Sounds\\klaxon.wav";
  std::string PrefSoundGameWin = "\\Sounds\\halleluj.wav";
  std::string PrefSoundGameLose = "\\Sounds\\trumpet.wav";
};

// ---- scoring (types) ----
// One row of the round table: the skill in effect, the day number and the two entries (the
// winner's entry is its points + 1000 x the bonus kind, the loser's 0).
struct RoundRecord {
  int Skill = 0;
  int Day = 0;
  int PlayerEntry = 0;
  int OpponentEntry = 0;
  bool operator==(const RoundRecord&) const = default;
};

// The rounds of the game in progress, indexed from 1 as the rules index them. It grows as
// rounds are recorded, so a game of any length fits; RoundCount says how many rows are in use.
class RoundList {
 public:
  RoundRecord& operator()(int round) { return rows_[Offset(round)]; }
  const RoundRecord& operator()(int round) const { return rows_[Offset(round)]; }
  // Makes rows 1..count exist (new rows are empty).
  void EnsureRows(int count) {
    if (count > static_cast<int>(rows_.size())) rows_.resize(static_cast<std::size_t>(count));
  }
  int Capacity() const { return static_cast<int>(rows_.size()); }

 private:
  std::size_t Offset(int round) const {
    if (round < 1 || round > Capacity()) platform::BoundsFailure(round, 1, Capacity());
    return static_cast<std::size_t>(round - 1);
  }
  std::vector<RoundRecord> rows_;
};

// Entries a column side can list (entry 0 is not used).
constexpr int MaxColumnEntries = 100;

// One side of a game column.
struct ColumnSide {
  int EntryCount = 0;
  int Points = 0;  // the sum of entry mod 1000
  BArray<int, 0, MaxColumnEntries> Entries{};  // in order from 1; a negative entry 1 is a subtotal
  int GameBonus = 0;
  int BoxBonus = 0;
  int ExtraBoxes = 0;  // the sum of entry div 1000, while extra boxes are scored
  int FoldedEntries = 0;  // entries merged into the subtotal of entry 1 (they still count as boxes)
  int ShutoutBonus = 0;
  int Total = 0;  // written when the column closes
  bool operator==(const ColumnSide&) const = default;
};

// One game column of the score sheet.
struct ScoreColumn {
  bool Closed = false;  // a side's points reached the points per game
  ColumnSide Player{};
  ColumnSide Opponent{};
  ColumnSide& Side(int side) { return side == SidePlayer ? Player : Opponent; }
  const ColumnSide& Side(int side) const { return side == SidePlayer ? Player : Opponent; }
  bool operator==(const ScoreColumn&) const = default;
};

// ---- table layout and drawing state (types): the framework's, under their names here ----
using framework::AreaRect;
using framework::SystemMetrics;
using framework::WindowRecordState;

// The geometry fields (metrics, window and card sizes, the shared areas, the hands' steps)
// come from framework::TableGeometry.
struct Game : Preferences, framework::TableGeometry {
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
  int PileTakeStreak = 0;  // turns in a row that took the discard (a stock draw ends the run)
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

  // ---- AutoPlayer, Assistant and the shared texts of messages ----
  bool AutoPlayRunning = false;
  bool AutoPlayQuick = false;
  bool AutoPlayQuiet = false;
  int AutoPlayerSkill = 3;
  // While the AutoPlayer runs PlayerName holds its skill's name; the real player's name waits
  // here, and the player's preferences are written under it (empty otherwise).
  std::string AutoPlayerRealName;
  bool QuickDisplayActive = false;
  bool AssistantRunning = false;
  bool CommandBusy = false;
  std::string PendingSpeech;  // spoken by the next message box when it opens
  std::string ErrorMessage;

  // ---- values taken from the table's geometry (set by the window; a headless run keeps the
  // default window's values) ----
  int MeldAreaWidth = 0;
  bool DeckBoxVisible = false;
  int DraggedSlot = 0;
  int LastTouchedSlot = 0;
  // ---- table layout and drawing state ----
  bool LoadingPreferences = false;
  AreaRect MeldArea{75, 197, 0, 119};
  bool ThreeColumnSheet = false;
  // Display preferences the layout and the drawing read (the backs, effects, colours, corners
  // and bell the shared drawing reads are the framework record's).
  bool PrefStaggerHand = false;
  bool PrefShowOpponent = false;
  bool PrefShowRemaining = false;
  bool PrefShowFinalDiscard = false;
  bool PrefNoDiscardHilite = false;
  bool PrefNoStockHilite = false;
  bool PrefQuickDisplay = false;
  bool PrefDisplayErrorBox = false;
  bool PrefAutoDialog = false;
  bool PrefTitlebarScores = false;
  bool PrefStatusScores = false;
  // Spacing of the pile and melds.
  int MeldRowDivisor = 6;
  int MeldRowStep = 16;
  int DiscardStep = 0;
  double MeldColumnPitch = 71;
  bool MeldColumnsSqueezed = false;
  bool MeldCornersRounded = false;
  int NextColumnBottom = 0;
  // What the drawing shows of the round.
  bool OpponentCardsFaceUp = false;
  bool DealingHands = false;
  bool WaitingForStart = false;
  bool StockCardLifted = false;
  bool FloatCardVisible = false;
  bool PlayerAreaCleared = false;
  BArray<bool, 1, HandSlots> DiscardHighlighted{};
  int HighlightedCard = 0;  // the card just taken from the pile (shown inverted)
  // Action messages and the message box.
  int LastActionCode = 0;
  int MeldDropState = 0;
  bool MessageBoxOpen = false;
  bool NestedDialogOpen = false;
  // ---- opponent's turn ----
  int OpponentPileTakes = 0;         // discards the opponent took into its hand this turn
  bool CarryOutPlan = false;         // the plan is to be carried out (AutoPlayer or "Do It")
  bool AssistantContinues = false;   // the executor drew from the stock; the turn goes on
  int PlayerDeadwood = 999;          // the player's deadwood after the best melding
  std::string PrefSoundCardPlace = "\\Sounds\\card.wav";
  std::string PrefSoundKnock = "\\Sounds\\knock.wav";
  // ---- round flow ----
  int RoundSerial = 0;           // raised by every StartRound: tells one round from the next
  // Counters of the game in progress (ResetRoundCounters zeroes them).
  int RoundCount = 0;            // rounds recorded in the round table
  int RoundSkill = 0;
  int RoundPointsPlayer = 0;
  int RoundPointsOpponent = 0;
  std::string StatusMessage;     // the prompt the status bar's message field shows
  int LastStatusCode = 0;        // the last prompt code shown (0 after an empty prompt)
  bool AceMustGin = true;        // Oklahoma: an ace upcard means the round must be won by gin
  bool RulesPanelShowsPoints = false;
  bool SkipFloatCornerPaint = false;  // set while the hands are dealt
  std::string PlayerName = "Player";
  bool PrefNoStatus = false;
  bool PrefQuietDeal = false;
  bool PrefNoRulesPanel = false;
  std::string PrefSoundExit = "\\Sounds\\goodbye.wav";
  // ---- scoring ----
  RoundList RoundTable{};      // rows 1..RoundCount: the rounds of the game in progress
  int ScoringRule = 0;         // 0 Standard, 1 Hollywood, 2 Series
  BArray<ScoreColumn, 1, 3> ScoreColumns{};
  int GamePointsPlayer = 0;    // the point totals of the open column drawn last
  int GamePointsOpponent = 0;
  int RoundsWon = 0;           // the player's results
  int RoundsLost = 0;
  int GamesWon = 0;
  int GamesLost = 0;
  int LastRoundWinner = 0;     // 100 or 5; 0 before the first
  int LastGameWinner = 0;
  int SavedGameCount = 0;      // what the player file holds; -1 forces "unsaved"
  int SavedRoundCount = 0;
  int PlayerHandPoints = 0;    // the card points of the player's hand (status field 13)
  bool MeldsPending = false;
  int ScoresheetLabelWidth = 14;  // the sheet's label column: "BB" in its font + 2 (the window measures it)

  // ---- player moves, player-action entries and the Assistant ----
  // Gesture state the entries store and read (pixels in the area of the gesture).
  int GestureX = 0;
  int GestureY = 0;
  int GestureButton = 0;
  int DropSlot = 0;               // hand slot a draw goes after, or the slot of the card to throw
  bool HandReorderTarget = false; // during a hand drag: over a place to move the card to
  int LastRightClickedSlot = 0;   // the first right click of a confirmed discard
  // The selection being validated and the meld it forms.
  BArray<int, 1, 13> SelectionList{};
  int SelectionCount = 0;
  int WorkTopRank = 0;
  int WorkBottomRank = 0;
  int WorkSuit = 0;
  // The Assistant's advice.
  std::string AdviceText;
  int PointerCard = 0;            // the card the pointer goes to after the advice
  // Preferences these moves read.
  bool PrefAutoMouse = false;             // move the pointer to where play continues
  bool PrefCheckMeldableDiscard = false;  // ask before a meldable card is thrown
  bool PrefConfirmDiscard = false;        // a right-click discard needs a second right click
  bool PrefCheckMissedLayoff = false;     // ask before ending lay-offs that leave points behind

  // ---- the main window: start-up, gestures, card motion, status bar and score sheet ----
  // Preferences the window reads (the preference layer loads them; these are the defaults).
  bool PrefAutoStart = false;          // deal at once instead of waiting for the Start button
  bool PrefNoCardDrag = false;         // no floating card while dragging
  int PrefAnimation = 3;               // glide speed 1 (slowest) .. 5 (fastest)
  bool PrefDeadwoodCounter = false;    // the status bar's "Dead:" counter
  bool PrefNoTips = false;             // no tips over the status-bar buttons
  bool PrefStandardPointers = false;   // standard pointer shapes instead of the program's own
  long PrefKnockFlashColor = 0x00FF00;      // RGB(0, 255, 0)
  long PrefDoubleFlashColor = 0xFFFF00;     // RGB(0, 255, 255)
  long PrefScoresheetBackColor = 0xC0C0C0;
  long PrefScoresheetTextColor = 0x000000;
  long PrefScoreWinColor = 0x800000;        // RGB(0, 0, 128)
  long PrefScoreLossColor = 0x000080;       // RGB(128, 0, 0)
  std::string PrefSoundEntry = "\\Sounds\\welcome.wav";
  // A last player is named in the settings (start-up resumes that player's game).
  bool AutoResume = false;

  // ---- preferences kept in the settings store, Safe Mode and the devices found at start-up ----
  bool PrefAutoSave = true;            // Apply/OK and the card-size setters save the preferences
  bool PrefSoundEnabled = true;        // sound effects
  bool PrefNoSoundSync = false;        // no waiting for silence between sounds and actions
  bool PrefNoLeadExchange = false;     // no exchange of lead when the opening discard is declined
  int PrefWinSpeechVolume = 250;       // speech levels: 250, 150, 50 (and anything read between)
  int PrefWinSpeechPitch = 150;
  int PrefWinSpeechTempo = 250;
  std::string PrefWinSpeechFont;       // the voice file (it names the voice)
  std::string PrefWinSpeechDict;       // the pronunciation dictionary
  std::string PrefMusicFile;           // the MIDI piece; empty = none
  bool MusicOn = false;
  int MusicPlayMethod = 2;             // 0 single file, 1 repeat, 2 cycle the folder, 3 random
  bool MusicFolderHasSeveral = false;
  std::string MusicNowPlaying;         // the piece playing; empty = none
  std::string MusicCurrentPiece;       // the piece last chosen by the cycle and random methods
  bool HandSortingOn = true;
  bool SafeMode = false;               // the user chose Safe Mode after an unclean exit
  bool WaveDeviceAvailable = false;
  bool MidiDeviceAvailable = false;
  bool SpeechAvailable = false;
  bool IntroVisible = false;           // the splash window shows (its label takes progress)

  // ---- players and their scoreboard files ----
  int SavedScoringRule = 999;          // the method of the saved game in progress; 999 none
  bool PlayerChangeInProgress = false;  // the pointer is not moved to the Start button meanwhile
  // Where the player files and the temporary games file live; empty means the user's data
  // folder of the program (tests and the self-play driver point it elsewhere).
  std::string DataFolder;
  // The player dialog: its role (1 the player at start-up, 3 change players, 5 the opponent's
  // skill; the AutoPlayer's skill while its menu item is checked), the player button chosen
  // (0..11), whether it was cancelled, and the name being added.
  int SwitchMode = 0;
  int SelectedPlayerSlot = 0;
  bool SwitchCancelled = false;
  std::string NewPlayerName;
};

// The settings section of the player's own preferences: while the AutoPlayer borrows
// PlayerName for its skill, still the real player's.
inline const std::string& PreferenceSection(const Game& game) {
  return game.AutoPlayerRealName.empty() ? game.PlayerName : game.AutoPlayerRealName;
}

}  // namespace gin
