// The owner-drawn status bar: its geometry and hit test (status_bar.h), and the window's
// drawing of its fields, buttons, counters, tips and the Start button.
#include "table/status_bar.h"

#include <QTimer>
#include <algorithm>

#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoring.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "table/table_window.h"

namespace table {

using namespace platform::forms;
using platform::CInt;

// ---- geometry ----

StatusBarGeometry ComputeStatusBarGeometry(int barWidth, int barHeight, int windowWidth, int stockTextWidth,
                                           bool deadCounter) {
  // The fields depend on each other from left to right, so the order of the assignments matters. A
  // bar 21 high gives size 16; in a window 640 wide the buttons start at (640 - 112 - 10) / 2 =
  // 259, and the counters at 259 + 80 + 10 = 349.
  StatusBarGeometry g;
  g.StatusButtonSize = static_cast<int>(CInt(barHeight - 5));
  const int size = g.StatusButtonSize;
  g.StockFieldLeft = 3;
  g.StockFieldWidth = stockTextWidth;
  g.MessageFieldLeft = g.StockFieldLeft + g.StockFieldWidth + 3;
  // The buttons are centred in the window first; the counters fill the bar right of them.
  g.StatusButtonsLeft = static_cast<int>(CInt((windowWidth - 7 * size - 10) / 2.0));
  g.RoundFieldLeft = g.StatusButtonsLeft + 5 * size + 10;
  g.Counters = deadCounter ? 5 : 4;
  g.CounterFieldWidth = deadCounter ? static_cast<int>(platform::IntDiv(barWidth - g.RoundFieldLeft - 10, 5))
                                    : static_cast<int>(platform::IntDiv(barWidth - g.RoundFieldLeft - 8, 4));
  // The gaps between counters are not part of the division above, so the last counter can run past
  // the margin. With a bar 633 wide, RoundFieldLeft 349 and four counters, the width is 276 / 4 =
  // 69 and the last edge 349 + 3 * 72 + 69 = 634, beyond 628. At width 68 it falls to 630, inside
  // the bar.
  if (g.CounterLeft(g.Counters) + g.CounterFieldWidth > barWidth - 5) --g.CounterFieldWidth;
  g.StatusButtonsLeft = g.RoundFieldLeft - 5 * size - 10;
  // The message field takes what is left between the stock counter and the buttons. A stock text
  // 60 wide puts it at 66, and buttons at 259 leave it 259 - 66 - 2 = 191.
  g.MessageFieldWidth = g.StatusButtonsLeft - g.MessageFieldLeft - 2;
  return g;
}

int StatusBarHitTest(const StatusBarGeometry& g, int x, int y, bool waitingForStart, bool autoPlayRunning,
                     bool errorShown) {
  // The last row that counts is size + 2, the same bottom edge DrawStatusField gives its panels.
  if (y >= g.StatusButtonSize + 3) return 0;
  const int spanLeft = g.StatusButtonsLeft, spanRight = g.StatusButtonsLeft + g.ButtonSpanWidth();
  if (waitingForStart || autoPlayRunning) {
    // The large button covers the five small ones, so these cannot be hit in either state, but the
    // message field and the counters below still can. When both flags are set, Start wins.
    if (x >= spanLeft && x <= spanRight) return waitingForStart ? ButtonStart : ButtonStopAutoPlay;
  } else {
    // Both edges count as part of a button. With size 16 and the row at 259, button 1 takes 259 to
    // 275 and button 2 begins at 277, so a point at 276 is on neither.
    for (int n = 1; n <= StatusButtonCount; ++n)
      if (x >= g.ButtonLeft(n) && x <= g.ButtonLeft(n) + g.StatusButtonSize) return n;
  }
  if (x >= g.MessageFieldLeft && x <= g.MessageFieldLeft + g.MessageFieldWidth)
    return errorShown ? FieldError : FieldMessage;
  if (x >= g.CounterLeft(4) && x <= g.CounterLeft(4) + g.CounterFieldWidth) return FieldHand;
  // Without the Dead counter, CounterLeft(5) still yields a position right of the last field; the
  // test of Counters keeps that place from answering as a field.
  if (g.Counters >= 5 && x >= g.CounterLeft(5) && x <= g.CounterLeft(5) + g.CounterFieldWidth) return FieldDead;
  return 0;
}

// The stagger and sort tips name what a press will do, not the present state: a staggered hand
// offers to align. A locked sort hides the choice between suit and value. Other ids, the large
// button's among them, get an empty text.
std::string StatusButtonTip(int button, bool staggered, bool sortLocked, bool sortBySuit) {
  switch (button) {
    case StatusButtonExplain: return " What can I do? ";
    case StatusButtonSuggest: return " Give me a hint! ";
    case StatusButtonUndo: return " Undo this turn ";
    case StatusButtonStagger: return staggered ? " Align my cards " : " Stagger my cards ";
    case StatusButtonSort:
      if (sortLocked) return " Unlock sort ";
      return sortBySuit ? " Sort by value " : " Sort by suit ";
    default: return {};
  }
}

// The icons lie on a grid whose step is size - 1, not size. For size 16 the columns start at 0, 15
// and 30, and the rows at 1, 16, 31, 46 and 61. A new case must keep to that step or it will cut
// into its neighbour.
IconOffset StatusIconOffset(int button, int size, bool staggered, bool sortBySuit, bool sortLocked) {
  switch (button) {
    case 1: return {2 * size - 2, 1};
    case 2: return {size - 1, 1};
    case 3: return {0, 1};
    case 4: return staggered ? IconOffset{0, size} : IconOffset{size - 1, size};
    // The two states choose separate axes: the sort order picks the column, the lock picks the
    // row. With size 16, an unlocked sort by value is at (15, 31) and a locked sort by suit at (0,
    // 61).
    case 5: return {sortBySuit ? 0 : size - 1, sortLocked ? 4 * size - 3 : 2 * size - 1};
    case 6: return {size - 1, 3 * size - 2};
    default: return {};
  }
}

// ---- the window's bar ----

namespace {
constexpr QRgb Black = 0x000000;
constexpr QRgb BrightYellow = 0xFFFF00;
constexpr int FillSolid = framework::PanelFillSolid;
constexpr int KindCounter = framework::PanelCounter;
constexpr int KindMessage = framework::PanelMessage;

std::string Num(int n) { return std::to_string(n); }
}  // namespace

framework::StatusButtonRow GinTable::StatusButtons() const {
  return {StatusBar.StatusButtonSize, StatusBar.StatusButtonsLeft, StatusButtonCount};
}

framework::StatusIcon GinTable::StatusButtonIcon(int button) const {
  const IconOffset o = StatusIconOffset(button, StatusBar.StatusButtonSize, game_.PrefStaggerHand,
                                        game_.PrefSortBySuit, game_.PrefNoPlayerSort);
  return {o.X, o.Y};
}

std::string GinTable::StatusButtonTipText(int button) const {
  return StatusButtonTip(button, game_.PrefStaggerHand, game_.PrefNoPlayerSort, game_.PrefSortBySuit);
}

// This only computes and stores the geometry; it draws nothing. It has to run again after a change
// of the status font, the bar's size, the window's width or the deadwood counter preference, and
// before the next drawing or hit test.
void GinTable::LayoutStatusBar() {
  const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize);
  // A height of at least 6 keeps the button size at 1 or more, as the geometry takes 5 off the
  // height.
  const int barWidth = std::max(game_.StatusBar.Width, 1), barHeight = std::max(game_.StatusBar.Height, 6);
  StatusBar = ComputeStatusBarGeometry(barWidth, barHeight, game_.WindowWidth, TextWidth(font, "Stock:999"),
                                       game_.PrefDeadwoodCounter);
}

// The table:: prefix is needed, because inside the class the plain name finds this member and
// hides the free function.
int GinTable::StatusBarHitTest(int x, int y) const {
  return table::StatusBarHitTest(StatusBar, x, y, game_.WaitingForStart, game_.AutoPlayRunning,
                                 !game_.ErrorMessage.empty());
}

// Field drawing goes through here by id. The text and colours are read from the game's state at
// the time of the call, so callers change the state first and then name the field to redraw.
void GinTable::DrawStatusField(int id) {
  if (StatusDrawSuspended) return;
  // The yellow error is the one field that still gets through during a layout.
  if (game_.LayoutInProgress && id != FieldErrorYellow) return;
  const StatusBarGeometry& g = StatusBar;
  const int top = 2, bottom = g.StatusButtonSize + 2;
  const QRgb dialog = FromStoredColour(game_.PrefDialogBackColor);
  // Counters beyond the present layout are dropped here, so a caller may ask for the fifth one
  // without checking that it exists.
  auto counter = [&](int k, const std::string& text, QRgb colour) {
    if (k > g.Counters) return;
    DrawStatusPanel(KindCounter, g.CounterLeft(k), g.CounterLeft(k) + g.CounterFieldWidth, top, bottom, colour,
                    FillSolid, text);
  };
  switch (id) {
    case 1: case 2: case 3: case 4: case 5: case 6:
    case ButtonStart:
    case ButtonStopAutoPlay:
      DrawStatusButtonPressed(id);
      return;
    case FieldMessage: {
      const int x1 = g.MessageFieldLeft, x2 = g.MessageFieldLeft + g.MessageFieldWidth;
      // With the field from 66 to 257 the middle is 161, so the two score panels cover 66 to 160
      // and 162 to 257, with one column of background between them.
      if (game_.PrefStatusScores) {
        // The scores in place of the prompts: the player's games won, the opponent's lost.
        const int middle = (x1 + x2) / 2;
        // The clamp limits a stored skill outside 0 to 5 before it is used as an index.
        const std::string skill = SkillNames[static_cast<size_t>(std::clamp(game_.PrefOpponentSkill, 0, 5))];
        DrawStatusPanel(KindMessage, x1, middle - 1, top, bottom, dialog, FillSolid,
                        game_.PlayerName + ":" + Num(game_.GamesWon));
        DrawStatusPanel(KindMessage, middle + 1, x2, top, bottom, dialog, FillSolid,
                        skill + ":" + Num(game_.GamesLost));
      } else if (game_.PrefNoStatus) {
        // With prompts turned off, the field is painted over so that an earlier text does not
        // stay. Both edges are inclusive, hence the + 1 in each size.
        FillRect(picStatusBar->Image(), x1, top, x2 - x1 + 1, bottom - top + 1, picStatusBar->BackColor());
        picStatusBar->Refresh();
      } else {
        DrawStatusPanel(KindMessage, x1, x2, top, bottom, dialog, FillSolid, game_.StatusMessage);
      }
      return;
    }
    case FieldError:
    case FieldErrorYellow: {
      const int x1 = g.MessageFieldLeft, x2 = g.MessageFieldLeft + g.MessageFieldWidth;
      const QRgb back = id == FieldError ? FromStoredColour(game_.PrefErrorBackColor) : BrightYellow;
      DrawStatusTextPanel(KindMessage, x1, x2, back, game_.ErrorMessage, FromStoredColour(game_.PrefErrorTextColor));
      return;
    }
    case FieldHand: counter(4, "Hand:" + Num(game_.PlayerHandPoints), dialog); return;
    case FieldDead: {
      if (!game_.PrefDeadwoodCounter) return;
      // 999 stands for no count and is shown as 0. The knock test below uses the raw value, so
      // that 0 does not take the knock colour while the limit is under 999.
      const int dead = game_.PlayerDeadwood == 999 ? 0 : game_.PlayerDeadwood;
      const bool mayKnock = game_.PlayerDeadwood <= game_.KnockLimit && game_.KnockState != gin::SideOpponent;
      counter(5, "Dead:" + Num(dead), mayKnock ? FromStoredColour(game_.PrefKnockFlashColor) : dialog);
      return;
    }
    case FieldStock:
      // The stock counter is narrow: its text starts near the edge.
      DrawStatusTextPanel(KindCounter, g.StockFieldLeft, g.StockFieldLeft + g.StockFieldWidth + 1, dialog,
                          "Stock:" + Num(gin::CountStockRemaining(game_)), Black);
      return;
    case FieldRound: counter(1, "Round:" + Num(game_.RoundNumber), dialog); return;
    case FieldTurn: counter(2, "Turn:" + Num(game_.TurnNumber), dialog); return;
    case FieldKnock:
      counter(3, "Knock:" + Num(game_.KnockLimit),
              gin::IsSpadeDoubleRound(game_) ? FromStoredColour(game_.PrefDoubleFlashColor) : dialog);
      return;
    case FieldHandLabel: counter(4, "Hand:", dialog); return;
    case FieldDeadLabel:
      if (game_.PrefDeadwoodCounter) counter(5, "Dead:", dialog);
      return;
    case FieldTurnLabel: counter(2, "Turn:1", dialog); return;
    case FieldKnockLabel: counter(3, "Knock:", dialog); return;
    default: return;
  }
}

// The area right of the buttons is wiped first, then each counter is redrawn through
// DrawStatusField. Its guards still apply, so while drawing is suspended or a layout is in
// progress the area stays blank.
void GinTable::ClearStatusFields() {
  const int left = StatusBar.RoundFieldLeft;
  FillRect(picStatusBar->Image(), left, 0, std::max(0, picStatusBar->width() - left), picStatusBar->height(),
           picStatusBar->BackColor());
  for (int id : {FieldHand, FieldDead, FieldRound, FieldTurn, FieldKnock}) DrawStatusField(id);
  picStatusBar->Refresh();
}

// Round has no label form and keeps its drawn number.
void GinTable::BlankStatusCounters() {
  for (int id : {FieldHandLabel, FieldDeadLabel, FieldTurnLabel, FieldKnockLabel}) DrawStatusField(id);
}

// In these three phases the fields keep what they show, which after BlankStatusCounters is the
// label "Turn:1".
void GinTable::RedrawRoundAndTurn() {
  const int phase = game_.TurnPhase;
  if (phase == gin::PhaseLoading || phase == gin::PhaseSettingUp || phase == gin::PhaseRoundOver) return;
  DrawStatusField(FieldRound);
  DrawStatusField(FieldTurn);
}

// A value of 0 redraws the whole row, 1 the stagger button and 2 the sort button. While the game
// waits for Start nothing is drawn, since the small buttons would cover the large one.
void GinTable::RedrawStatusButtons(int which) {
  if (game_.WaitingForStart) return;
  if (which == 0) {
    const StatusBarGeometry& g = StatusBar;
    // The extra 2 pixels take the wipe exactly up to the Round counter: with size 16 and left 259,
    // a width of 88 + 2 ends at column 348 and Round begins at 349.
    FillRect(picStatusBar->Image(), g.StatusButtonsLeft, 0, g.ButtonSpanWidth() + 2, picStatusBar->height(),
             picStatusBar->BackColor());
    for (int n = 1; n <= 3; ++n) DrawStatusButton(n);
  }
  if (which == 0 || which == 1) DrawStatusButton(StatusButtonStagger);
  if (which == 0 || which == 2) DrawStatusButton(StatusButtonSort);
  if (which == 0 && game_.TurnPhase != gin::PhaseSettingUp) DrawStatusField(FieldStock);
}

void GinTable::RedrawStatusBar(bool clear) {
  if (game_.LayoutInProgress) return;
  // The flag stays up for the whole redraw and comes down before the single Refresh at the end. A
  // return added in between would leave it set.
  StatusBatchPaint = true;
  if (clear) ClearStatusBar();
  BlankStatusCounters();
  if (game_.WaitingForStart) {
    // The labels just drawn have no place beside the Start button, so the bar is cleared here even
    // when the caller did not ask for it.
    ClearStatusBar();
    EnterWaitForStart(true);
  } else {
    RedrawStatusButtons(0);
    DrawStatusField(game_.ErrorMessage.empty() ? FieldMessage : FieldError);
    DrawStatusField(FieldRound);
    DrawStatusField(FieldKnock);
    // The counters were just blanked to their labels ("Turn:1"); a repaint in the middle of a
    // round must show the turn actually being played, not the first.
    RedrawRoundAndTurn();
    gin::ShowDeadwoodCounts(game_);
    if (game_.PrefStatusScores) ShowPlayerBanner();
  }
  StatusBatchPaint = false;
  picStatusBar->Refresh();
  picStatusBar->show();
}

// The argument is not used: the field is drawn from game_.StatusMessage, so the new text must be
// stored there before this call.
void GinTable::SetStatusMessage(const std::string&) { DrawStatusField(FieldMessage); }

// The prompt is written over the counters, from the left edge of Round, so they are unreadable
// until EraseStartPrompt draws them again.
void GinTable::PrintStartPrompt(const std::string& text) {
  if (StatusDrawSuspended) return;
  const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize);
  QImage& bar = picStatusBar->Image();
  const int left = StatusBar.RoundFieldLeft;
  FillRect(bar, left, 0, std::max(0, bar.width() - left - 1), bar.height() - 1, picStatusBar->BackColor());
  DrawText(bar, left, std::max(0, (bar.height() - TextHeight(font, QString::fromStdString(text))) / 2),
           QString::fromStdString(text), font, Black);
  picStatusBar->Refresh();
}

void GinTable::EraseStartPrompt() { ClearStatusFields(); }

// This also runs on each status bar redraw while waiting, so its steps must bear repetition. The
// old message is emptied before the Start prompt is posted, and WaitingForStart is set before the
// large button is drawn.
void GinTable::EnterWaitForStart(bool movePointer) {
  gin::EnableGameMenus(game_, false);
  game_.StockNext = -1;
  SetMousePointer(0);
  game_.StatusMessage.clear();
  gin::ShowStatus(game_, gin::StatusPressStart);
  game_.WaitingForStart = true;
  DrawStatusButton(ButtonStart);
  // The pointer move and the speech share one flag, so later redraws do not repeat them. If the
  // preferences are open the flag stays down, and a later call can still give the prompt.
  if (movePointer && !PreferencesVisible() && !game_.WindowRecord.StartPromptSpoken) {
    MoveCursorToStartButton();
    Say("Press button to start");
    game_.WindowRecord.StartPromptSpoken = true;
  }
}

}  // namespace table
