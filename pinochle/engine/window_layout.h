// The pinochle window's own geometry as a model, beside the shared routines of
// framework/layout: the control layout (the wider left margin, the stock box in its two
// shapes, the trick area on the mat in place of the gin pile and meld area), the card size
// chosen from the window's height, the places of cards in the trick area (the trick in
// progress, the won piles, the review row), and the status bar: its fields, the six buttons,
// the hit test, the commands a release runs, the icons, the tips and the field texts. The
// window draws from these values; nothing here knows a widget. Pixels throughout.
#pragma once

#include <string>
#include <vector>

#include "framework/layout.h"
#include "pinochle/engine/game.h"

namespace pinochle {

using framework::AreaRect;

// A point in an area (pixels from its top left).
struct CardPlace {
  int X = 0;
  int Y = 0;
  bool operator==(const CardPlace&) const = default;
};

// ---- control layout ----
// The mat's left edge: the larger of the drawn card width and 71, plus 6.
int MatLeftFor(int cardDrawWidth);
// Every area of the main window from the window and card sizes; the stock box by the round
// state (StockBoxHome between rounds, StockBoxRaised during one); the trick area reset.
void LayoutMainControls(Game& game);
// The score sheet right of the mat and the rules panel under the stock.
void LayoutSidePanels(Game& game);
// The opponent's strip: the whole window width from 0 with the scores in the title bar or the
// status bar (no banners beside it), else from the mat's left + 6, the mat's width - 12.
void LayoutOpponentArea(Game& game, bool titleBarScores);

// The stock box between rounds: one card at the mat's top + 2, centred in the left margin.
AreaRect StockBoxHome(const Game& game);
// The stock box during a round: two pixels wider, 4/3 of a card high, so that the top third
// of the turned-up trump shows above the stock's back.
AreaRect StockBoxRaised(const Game& game);
// Where in the raised box the stock's back (and the trump alone) lies: (2, CardHeight / 3).
int RaisedStockCardX();
int RaisedStockCardY(const Game& game);
// The stock box stands on the mat (waiting for the Start button, during the trump turn-up)
// while its left edge is at or right of the mat's: its background then continues the mat's
// picture from the mat's corner, else the table picture from the window's.
bool StockBoxOnMat(const Game& game);
// The trick area on the mat (left and width as at the start of each round).
AreaRect TrickAreaRect(const Game& game);

// ---- the stock ----
// What DrawStock(mode) draws: mode 999 resets the box to one card at its home, 1 draws the
// trump as well, any other value is the raster operation of the stock's back (SRCCOPY plain,
// NOTSRCCOPY highlighted). stockDrawing: the opponent is taking the second-to-last card,
// which travels face up; tableHidden: the mat is not shown yet (the round's first drawing).
constexpr int StockModeReset = 999;
constexpr int StockModeWithTrump = 1;
constexpr int RopSrcCopy = 0x00CC0020;
constexpr int RopNotSrcCopy = 0x00330008;
struct StockDrawPlan {
  bool ResetToHome = false;     // the box becomes StockBoxHome first
  bool ShowTableFirst = false;  // show the mat with its bevel and the score sheet
  bool ClearFirst = false;      // a highlighted back clears the box first
  bool DrawTrump = false;
  CardPlace TrumpPlace{};
  bool DrawBack = false;
  CardPlace BackPlace{};
  int BackRop = RopSrcCopy;
  bool ClearUsedUp = false;     // the stock is used up in stock play: the box is cleared
  bool operator==(const StockDrawPlan&) const = default;
};
StockDrawPlan PlanDrawStock(const Game& game, int mode, bool stockDrawing, bool tableHidden);
// Where the trump is drawn in the box (only in stock play): the top left while other stock
// cards remain or the box is one card high, else (2, CardHeight / 3), alone in the stock's
// place. oneCardHigh: the box's shape now.
bool TrumpDrawn(const Game& game);
CardPlace TrumpCardPlace(const Game& game, bool oneCardHigh);

// The card width the window's height (WindowHeight) chooses under the resize options: per
// window, to the largest, or only shrinking; the current width when nothing changes.
int AutoSelectCardSize(const Game& game);

// ---- the trick area ----
constexpr int TrickOpponentPlace = 1;
constexpr int TrickPlayerPlace = 2;
// The trick in progress at the area's right edge: the opponent's card on top, the player's
// two pixels under a card's height.
CardPlace TrickCardPlace(const Game& game, int which);
// Pile kinds: 1 the opponent's pile, 2 the player's, 98 the middle row and 99 the opponent's
// row of the play-off gathering.
constexpr int PileOpponent = 1;
constexpr int PilePlayer = 2;
constexpr int PileGatherMiddle = 98;
constexpr int PileGatherTop = 99;
// The face-down card of trick index (0 for the first trick of the phase) on a pile.
CardPlace TrickPilePlace(const Game& game, int kind, int index);
// The pile a won trick's card belongs on in a repaint of the given mode (4 normal, 98, 99).
int PileKindForRepaint(int winner, int mode);

// One card of the review row.
struct ReviewCard {
  int Card = 0;
  int X = 0;
  int Y = 0;
  bool operator==(const ReviewCard&) const = default;
};
// The review row's card step for an area width: (width + 190) \ 40 from the thirteenth trick
// of stock play on, else (width + 110) \ 24.
int ReviewRowStep(int width, int trickState, int tricks);
// The review row in an area of the given width: both cards of every trick won in the phase,
// half a step apart, tricks 10 pixels apart, in their winner's row; an unanswered lead is
// left out.
std::vector<ReviewCard> ReviewRowCards(const Game& game, int width, const std::vector<int>& trickWinners);
// A repaint of the normal view redraws the led card in the opponent's place while the player
// is to answer it.
bool LedCardAwaitsAnswer(const Game& game);

// ---- the status bar ----
constexpr int StatusButtonCount = 6;
constexpr int ButtonExplain = 1, ButtonSuggest = 2, ButtonUndo = 3, ButtonStagger = 4, ButtonSort = 5,
              ButtonColorMelds = 6;
constexpr int FieldMessage = 10, FieldError = 11, FieldErrorYellow = 12, FieldMeld = 13, FieldGoal = 14,
              FieldStock = 15, FieldRound = 16, FieldTurn = 17;
constexpr int FieldMeldUndealt = 131, FieldGoalLabel = 141, FieldTurnLabel = 171;
constexpr int FieldStart = 998, FieldStopAutoPlay = 999;

struct StatusBarLayout {
  int StatusButtonSize = 16;
  int StockFieldLeft = 3;
  int StockFieldWidth = 0;
  int MessageFieldLeft = 0;
  int MessageFieldWidth = 0;
  int StatusButtonsLeft = 0;
  int RoundFieldLeft = 0;
  int TurnFieldLeft = 0;
  int MeldFieldLeft = 0;  // only with the meld field
  int GoalFieldLeft = 0;
  int CounterFieldWidth = 0;
  bool MeldField = false;  // DisplayMeldablePoints

  // Button n (1..6) from ButtonLeft(n) to ButtonLeft(n) + StatusButtonSize.
  int ButtonLeft(int n) const { return StatusButtonsLeft + (n - 1) * (StatusButtonSize + 2); }
  // The span of the six buttons with their gaps, which the Start and Stop buttons cover.
  int ButtonSpanRight() const { return StatusButtonsLeft + 6 * StatusButtonSize + 10; }
  // Where the pointer is put on the Start button: the middle of the span.
  int ButtonSpanCentre() const { return StatusButtonsLeft + (6 * StatusButtonSize + 10) / 2; }
  bool operator==(const StatusBarLayout&) const = default;
};

// The bar barWidth x barHeight in a window windowWidth pixels wide (outer), with the width
// of the text "Stock: 999" in the bar's font; the meld field with DisplayMeldablePoints.
StatusBarLayout LayoutStatusBar(int barWidth, int barHeight, int windowWidth, double stockTextWidth,
                                bool displayMeldablePoints);

// What a point of the bar lies on: 998 or 999 over the six-button span while waiting for
// Start or while the AutoPlayer runs, else 1..6 a button face; 10 or 11 (while a refusal
// shows) the message field; 13 the meld field, 14 the goal field; 0 elsewhere.
int StatusBarHitTest(const StatusBarLayout& bar, int x, int y, bool waitingForStart, bool autoPlayRunning,
                     bool refusalShown);

// What a release on the pressed field runs.
enum class StatusCommand {
  None,
  Explain,
  Suggest,
  Undo,
  ActionMessage,  // with the code in StatusRelease::Code
  ToggleStagger,
  SortBySuit,     // left button: toggle the sort order and resort
  ToggleSortLock, // right button
  ToggleColorMelds,
};
struct StatusRelease {
  StatusCommand Command = StatusCommand::None;
  int Code = 0;
  bool operator==(const StatusRelease&) const = default;
};
// The release on field n with a mouse button (1 left, 2 right). Undo runs with melds pending
// or cards selected; otherwise the refusal 10 in phase 2, 17 in stock play, 171 in the
// play-off. A left release on a locked sort button does nothing. The meld and goal fields
// (13, 14) do nothing.
StatusRelease StatusBarReleaseCommand(const Game& game, int field, int mouseButton, bool sortLocked);

// The turn field is drawn in every phase but 0 (loading) and 1 (setting up).
bool TurnFieldDrawn(int turnPhase);

// Whether DrawStatusField draws a field now: nothing while drawing is suspended, only the
// yellow refusal (12) during a layout, and the meld fields (13, 131) only with the meld field.
bool StatusFieldDrawable(int field, bool drawSuspended, bool layoutInProgress, bool meldField);
// The fields each redraw draws, in order (the window clears what it says it clears first):
// the counters' blanks; the whole bar (the Start button while waiting, else the buttons, the
// message or refusal, the meld field during a round, Round, Goal and Turn); the buttons by
// which (0 all with the stock field, 1 stagger, 2 sort, 3 meld colouring); the counters right
// of the buttons.
std::vector<int> BlankStatusCounterFields(bool meldField);
std::vector<int> RedrawStatusBarFields(bool waitingForStart, bool refusalShown, bool roundRunning);
std::vector<int> RedrawStatusButtonFields(int which);
std::vector<int> ClearStatusFieldsFields();

// The offset of a button's icon in the status-icon cell of the card sheet (s = size - 1).
struct IconOffset {
  int X = 0;
  int Y = 0;
  bool operator==(const IconOffset&) const = default;
};
IconOffset StatusIconOffset(int button, int size, bool staggered, bool sortBySuit, bool sortLocked, bool colorMelds);
// The tip of a button (1..6); the texts carry their blanks.
std::string StatusButtonTip(int button, bool staggered, bool sortLocked, bool sortBySuit, bool colorMelds);

// The meld field's text and background: "Meld:" with the points on the meld flash colour
// while the player may lay that meld (PlayerMayMeld -1, or 1 and a dix), "Hand:" with the
// points when the hand holds a meld he may not lay now, "No Meld", and "Play Off" outside
// stock play or with the stock used up (CountStockRemaining). meldType and meldPoints are the meld check's answer.
struct MeldFieldText {
  std::string Text;
  bool Flash = false;
  bool operator==(const MeldFieldText&) const = default;
};
MeldFieldText MeldFieldFor(const Game& game, int meldType, int meldPoints);
// The counter texts: "Goal:1000", "Stock:23", "Round:2", "Turn:7" and the labels alone.
std::string StatusFieldText(const Game& game, int field);

// The small trump-suit symbol of the Round field: its source in the card sheet and its place
// in the bar, roundTextWidth being the width of "Round: " and the round number.
struct SymbolBlit {
  int SourceX = 0, SourceY = 0, Width = 0, Height = 0, TargetX = 0, TargetY = 0;
  bool operator==(const SymbolBlit&) const = default;
};
SymbolBlit RoundFieldSymbol(const Game& game, const StatusBarLayout& bar, double roundTextWidth);

}  // namespace pinochle
