// The pinochle table's status bar: the stock counter, the message field, the six buttons (or
// the large Start / Stop AutoPlay button over them) and the counters Round (with the trump
// suit's symbol), Turn, Meld (optional) and Goal, laid out and hit-tested by the engine's
// model (pinochle/engine/window_layout.h) and drawn with the shared panels of the base window.
#include <QApplication>
#include <QFont>
#include <QWidget>
#include <algorithm>

#include "framework/ui/main_base.h"
#include "framework/ui/status_release.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/melds.h"
#include "pinochle/engine/round.h"
#include "pinochle/players/records.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"

namespace pinochle_ui {

using namespace platform::forms;
using pinochle::StatusCommand;

namespace {
constexpr QRgb Black = 0x000000;
constexpr QRgb LightYellow = 0xFFFF00;  // colour 14 of the 16-colour palette
// Named here so that DrawStatusField can take the base window's button id as a case beside the
// engine's field ids.
constexpr int FieldPleaseWait = framework::ButtonPleaseWait;
// What the Colors tab of the preferences shows in the bar while it is open.
constexpr const char* ColourTestText = "This is a color test";

// The top edge shared by the panels and the buttons. StartButtonPoint adds it too, so a change
// here moves both the drawing and that point.
int Top() { return 2; }
}  // namespace

// ---- geometry ----

void PinochleTable::LayoutStatusBar() {
  // The engine works in plain numbers, so the sample text is measured here in the status font. The
  // result depends on that font, the bar's size and PrefDisplayMeldablePoints, and goes stale when
  // one of them changes.
  const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize);
  // A bar not yet sized is laid out as 1 by 6 pixels, so the engine's arithmetic never starts from
  // zero or less.
  const int barWidth = std::max(game_.StatusBar.Width, 1), barHeight = std::max(game_.StatusBar.Height, 6);
  StatusBar = pinochle::LayoutStatusBar(barWidth, barHeight, game_.WindowWidth, TextWidth(font, "Stock: 999"),
                                        game_.PrefDisplayMeldablePoints);
}

// The same point can give another answer as the state changes: waiting for the start, AutoPlay
// running and a refusal on show all go into the test.
int PinochleTable::StatusBarHitTest(int x, int y) const {
  return pinochle::StatusBarHitTest(StatusBar, x, y, game_.WaitingForStart, game_.AutoPlayRunning, RefusalShown());
}

// The point is in the coordinates of the bar's parent, since the bar's own position is added. With
// buttons of 24 pixels it lies 2 + 12 = 14 pixels below the bar's top.
QPoint PinochleTable::StartButtonPoint() const {
  return {picStatusBar->x() + StatusBar.ButtonSpanCentre(), picStatusBar->y() + Top() + StatusBar.StatusButtonSize / 2};
}

framework::StatusButtonRow PinochleTable::StatusButtons() const {
  return {StatusBar.StatusButtonSize, StatusBar.StatusButtonsLeft, pinochle::StatusButtonCount};
}

// The icon is worked out from the preferences at the time of the call, so a preference must be
// changed before its button is drawn.
framework::StatusIcon PinochleTable::StatusButtonIcon(int button) const {
  const pinochle::IconOffset o = pinochle::StatusIconOffset(button, StatusBar.StatusButtonSize, PrefStaggerHand,
                                                            game_.PrefSortBySuit, game_.PrefNoPlayerSort,
                                                            PrefColorMelds);
  return {o.X, o.Y};
}

std::string PinochleTable::StatusButtonTipText(int button) const {
  return pinochle::StatusButtonTip(button, PrefStaggerHand, game_.PrefNoPlayerSort, game_.PrefSortBySuit,
                                   PrefColorMelds);
}

// ---- the fields ----

void PinochleTable::SetStatusMessage(const std::string& text) {
  // Stored whether or not it can be drawn now: a later draw of FieldMessage reads it from the
  // game.
  game_.StatusMessage = text;
  // A refusal stays on show until it is cleared; the prompt returns then.
  if (!RefusalShown()) DrawStatusField(pinochle::FieldMessage);
}

// Paints one field or button from the game's present state and the layout in StatusBar. Callers
// change the state first and then draw, for no text is passed in.
void PinochleTable::DrawStatusField(int id) {
  using namespace pinochle;
  // A field turned away here is not remembered: its pixels stay as they are until another call
  // draws it.
  if (!StatusFieldDrawable(id, StatusDrawSuspended, game_.LayoutInProgress, StatusBar.MeldField)) return;
  const StatusBarLayout& b = StatusBar;
  // Follows the button size: with buttons of 24 pixels the panels run from 2 to 26.
  const int top = Top(), bottom = b.StatusButtonSize + 2;
  const QRgb dialog = FromStoredColour(game_.PrefDialogBackColor);
  auto counter = [&](int left, const std::string& text, QRgb colour) {
    DrawStatusPanel(framework::PanelCounter, left, left + b.CounterFieldWidth, top, bottom, colour,
                    framework::PanelFillSolid, text);
  };
  const int messageLeft = b.MessageFieldLeft, messageRight = b.MessageFieldLeft + b.MessageFieldWidth;
  switch (id) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
      DrawStatusButtonPressed(id);
      return;
    case FieldMessage:
      // Tested before PrefNoStatus, so the scores are shown even when the prompts are turned off.
      // The two panels leave the middle column free: from 100 to 300 the middle is 200, the left
      // one ends at 199 and the right one starts at 201.
      if (game_.PrefStatusScores) {
        // The scores in place of the prompts: the player's games won, the opponent's lost.
        const int middle = (messageLeft + messageRight) / 2;
        DrawStatusPanel(framework::PanelMessage, messageLeft, middle - 1, top, bottom, dialog, framework::PanelFillSolid,
                        game_.PlayerName + ":" + std::to_string(game_.GamesWon));
        DrawStatusPanel(framework::PanelMessage, middle + 1, messageRight, top, bottom, dialog,
                        framework::PanelFillSolid,
                        SkillName(game_.PrefOpponentSkill) + ":" + std::to_string(game_.GamesLost));
      } else if (game_.PrefNoStatus) {
        // Both edges belong to the field, hence the + 1: from 100 to 300 is 301 pixels.
        FillRect(picStatusBar->Image(), messageLeft, top, messageRight - messageLeft + 1, bottom - top + 1,
                 picStatusBar->BackColor());
        picStatusBar->Refresh();
      } else {
        DrawStatusPanel(framework::PanelMessage, messageLeft, messageRight, top, bottom, dialog,
                        framework::PanelFillSolid, game_.StatusMessage);
      }
      return;
    // Both refusals use the message field's place and so cover the prompt. Only FieldError takes
    // the player's colours and the colour test's text; the yellow one has fixed colours and shows
    // the error message even during the test.
    case FieldError:
    case FieldErrorYellow:
      DrawStatusTextPanel(framework::PanelMessage, messageLeft, messageRight,
                          id == FieldError ? FromStoredColour(game_.PrefErrorBackColor) : LightYellow,
                          ColourTestShowing && id == FieldError ? ColourTestText : ActionMessages.ErrorMessage,
                          id == FieldError ? FromStoredColour(game_.PrefErrorTextColor) : Black);
      return;
    case FieldMeld: {
      // The sample is drawn and the case left before the meld check, so the colour test does not
      // touch the evaluation workspace.
      if (ColourTestShowing) {
        counter(b.MeldFieldLeft, "Meld:xx", FromStoredColour(PrefMeldFlashColor));
        return;
      }
      // The meld check works on the evaluation workspace: what the opponent was weighing stays.
      const Workspace saved = game_.Eval;
      const int side = game_.EvalSide, mode = game_.EvalMode;
      const int type = RecheckMelds(game_, -1);
      // The workspace, side and mode go back together before the text is composed. Only the meld
      // type is carried over, in a local; without a meld (0 or less) no points are looked up and 0
      // is passed.
      game_.Eval = saved;
      game_.EvalSide = side;
      game_.EvalMode = mode;
      const MeldFieldText meld = MeldFieldFor(game_, type, type > 0 ? GetMeldPoints(game_, type) : 0);
      counter(b.MeldFieldLeft, meld.Text, meld.Flash ? FromStoredColour(PrefMeldFlashColor) : dialog);
      return;
    }
    case FieldMeldUndealt: counter(b.MeldFieldLeft, StatusFieldText(game_, id), dialog); return;
    case FieldGoal:
    case FieldGoalLabel: counter(b.GoalFieldLeft, StatusFieldText(game_, id), dialog); return;
    case FieldStock:
      DrawStatusTextPanel(framework::PanelCounter, b.StockFieldLeft, b.StockFieldLeft + b.StockFieldWidth, dialog,
                          StatusFieldText(game_, id), Black);
      return;
    case FieldRound: {
      counter(b.RoundFieldLeft, StatusFieldText(game_, id), dialog);
      // The symbol needs both a running round and a loaded card sheet; otherwise the text stands
      // alone. It is copied after the panel is drawn, which would otherwise paint over it.
      if (game_.NoRoundRunning || CardImages.isNull()) return;
      const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize);
      // The text is measured with its number because the symbol's place depends on the width:
      // "Round: 12" is wider than "Round: 3".
      const SymbolBlit s =
          RoundFieldSymbol(game_, b, TextWidth(font, QString::fromStdString("Round: " + std::to_string(game_.RoundNumber))));
      BitBlt(picStatusBar->Image(), s.TargetX, s.TargetY, s.Width, s.Height, CardImages, s.SourceX, s.SourceY,
             RasterOp::Copy);
      // During a full redraw the one refresh at the end of RedrawStatusBar shows the symbol.
      if (!StatusBatchPaint) picStatusBar->Refresh();
      return;
    }
    case FieldTurn:
    case FieldTurnLabel: counter(b.TurnFieldLeft, StatusFieldText(game_, id), dialog); return;
    case FieldStart:
    case FieldStopAutoPlay:
    case FieldPleaseWait:
      // The large button in the raised style of the buttons.
      DrawStatusButton(id);
      return;
    default: return;
  }
}

void PinochleTable::BlankStatusCounters() {
  for (int id : pinochle::BlankStatusCounterFields(StatusBar.MeldField)) DrawStatusField(id);
  picStatusBar->Refresh();
}

void PinochleTable::RedrawTurnField() {
  if (pinochle::TurnFieldDrawn(game_.TurnPhase)) DrawStatusField(pinochle::FieldTurn);
}

// With 0 the strip behind the whole row is wiped first; another number goes straight to the
// engine's list of what to redraw. While the game waits for its start nothing is drawn, as the
// large button has that place.
void PinochleTable::RedrawStatusButtons(int which) {
  if (game_.WaitingForStart) return;
  if (which == 0) {
    FillRect(picStatusBar->Image(), StatusBar.StatusButtonsLeft, 0, StatusButtons().SpanWidth() + 2,
             picStatusBar->height(), picStatusBar->BackColor());
  }
  // The list may hold the stock counter, which is a field and not a button.
  for (int id : pinochle::RedrawStatusButtonFields(which)) {
    if (id == pinochle::FieldStock) DrawStatusField(id);
    else DrawStatusButton(id);
  }
}

void PinochleTable::ClearStatusFields() {
  const int left = StatusBar.RoundFieldLeft;
  // The width is held at 0 when the bar is narrower than the layout: a bar of 300 with the field
  // at 320 would give -20.
  FillRect(picStatusBar->Image(), left, 0, std::max(0, picStatusBar->width() - left), picStatusBar->height(),
           picStatusBar->BackColor());
  for (int id : pinochle::ClearStatusFieldsFields()) DrawStatusField(id);
  picStatusBar->Refresh();
}

void PinochleTable::RedrawStatusBar() { RedrawStatusBar(false); }

void PinochleTable::RedrawStatusBar(bool clear) {
  // Leaves before StatusBatchPaint is set, so the flag cannot stay on after an early return.
  if (game_.LayoutInProgress) return;
  StatusBatchPaint = true;
  if (clear) ClearStatusBar();
  BlankStatusCounters();
  // ButtonExplain stands for the whole row, which RedrawStatusButtons(0) draws in one go; the
  // button ids after it are skipped so that they are not drawn twice.
  for (int id : pinochle::RedrawStatusBarFields(game_.WaitingForStart, RefusalShown(), !game_.NoRoundRunning)) {
    if (id == pinochle::ButtonExplain) RedrawStatusButtons(0);
    else if (id > pinochle::ButtonExplain && id <= pinochle::StatusButtonCount) continue;
    else DrawStatusField(id);
  }
  if (game_.PrefStatusScores && !game_.WaitingForStart) ShowPlayerBanner();
  StatusBatchPaint = false;
  picStatusBar->Refresh();
  picStatusBar->show();
}

// Called once the sort lock has been switched. With the lock on, only the button changes and the
// hand keeps its order; with it off, the hand is sorted, then laid out in the new order, then
// drawn.
void PinochleTable::ApplySortButton() {
  RedrawStatusButtons(2);
  if (game_.PrefNoPlayerSort) return;
  pinochle::SortPlayerHand(game_, pinochle::Mode1);
  LayoutPlayerHand(pinochle::Mode1, false);
  DrawPlayerHand(pinochle::Mode1);
}

// ---- the mouse ----

void PinochleTable::StatusBarMouseMove(int, int, int x, int y) { TrackStatusBarPointer(StatusBarHitTest(x, y)); }

void PinochleTable::StatusBarMouseDown(int button, int, int x, int y) {
  // While the game waits for its start a press counts as being on nothing; the start is handled on
  // release.
  const int n = game_.WaitingForStart ? 0 : StatusBarHitTest(x, y);
  PressStatusBar(n, n == pinochle::ButtonSort && button == framework::MouseLeft && game_.PrefNoPlayerSort);
}

void PinochleTable::StatusBarMouseUp(int button, int, int x, int y) {
  using namespace pinochle;
  // A release clears the refusal first: a click on the refusal text takes it away.
  ShowActionMessage(0);
  // The hit test must follow the clearing of the refusal, because it takes RefusalShown() into
  // account. The large Start and Stop buttons run through the two callbacks, and 0 means there is
  // no command left to look up.
  const int n = framework::ReleaseStatusBar(
      *this, StatusBarHitTest(x, y), game_.WaitingForStart, game_.AutoPlayRunning, StatusButtonCount,
      [this] { StatusStartReleased(); }, [this] { StatusStopReleased(); });
  if (n == 0) return;
  // The engine is told 2 for the right button and 1 for every other.
  const StatusRelease release =
      StatusBarReleaseCommand(game_, n, button == framework::MouseRight ? 2 : 1, game_.PrefNoPlayerSort);
  switch (release.Command) {
    case StatusCommand::Explain:
      // The button is drawn before the command runs, so that it does not stay pressed while
      // StatusExplain is at work. Suggest, Undo and the action message keep the same order.
      DrawStatusButton(n);
      StatusExplain();
      break;
    case StatusCommand::Suggest:
      DrawStatusButton(n);
      StatusSuggest();
      break;
    case StatusCommand::Undo:
      DrawStatusButton(n);
      StatusUndo();
      break;
    case StatusCommand::ActionMessage:
      DrawStatusButton(n);
      ShowActionMessage(release.Code);
      break;
    case StatusCommand::ToggleStagger:
      // Switched before the button is drawn, since the icon is chosen from this preference. The
      // area is cleared before the hand is drawn, so that no cards of the former arrangement
      // remain.
      PrefStaggerHand = !PrefStaggerHand;
      DrawStatusButton(n);
      ClearPlayerArea();
      DrawPlayerHand(Mode1);
      break;
    case StatusCommand::SortBySuit:
      game_.PrefSortBySuit = !game_.PrefSortBySuit;
      DrawStatusButton(n);
      SortPlayerHand(game_, Mode1);
      LayoutPlayerHand(Mode1, false);
      DrawPlayerHand(Mode1);
      break;
    case StatusCommand::ToggleSortLock:
      // No DrawStatusButton here: ApplySortButton redraws the button itself, and reads the new
      // value to decide whether to sort.
      game_.PrefNoPlayerSort = !game_.PrefNoPlayerSort;
      ApplySortButton();
      break;
    case StatusCommand::ToggleColorMelds:
      // Toggled first, so that the button is raised with the icon of the new state.
      ToggleColorMelds();
      DrawStatusButton(n);
      break;
    case StatusCommand::None:
      // The message, meld and goal fields run nothing; a raised button stays raised.
      if (n >= 1 && n <= StatusButtonCount) DrawStatusButton(n);
      break;
  }
}

}  // namespace pinochle_ui
