// The main window's start-up, shut-down, handlers with their guards, pop-up menu and the
// commands of its status bar; see main_window.h. The gesture bodies are in gestures.cpp.
#include "table/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <vector>

#include "gin/actions.h"
#include "gin/assistant.h"
#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/player_moves.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/paths.h"
#include "platform/settings/settings_store.h"
#include "table/intro.h"
#include "table/media.h"
#include "table/preference_store.h"
#include "table/preferences.h"

namespace table {

using namespace platform::forms;

const framework::ProgramProfile GinProfile{ProgramName,      ProgramTitle,    ProgramVersion,
                                            "Gin Rummy",      "\\gorvikmy.hlp", "/readgin.txt",
                                            "READGIN.TXT",    "gorvik.tmp",    gin::SidePlayer,
                                            {gin::Mode800, gin::Mode801, gin::Mode802, gin::Mode803}};

namespace {
const char* const SettingsSection = GinProfile.SettingsSection;
}  // namespace

Main::Main(gin::Game& game, QWidget* parent) : GinTable(game, parent), framework::MainBase(GinProfile) {
  setObjectName("Main");
  BuildMenus();
  WatchSessionEnd(this);
  ConnectHandlers();
}

Main::~Main() = default;

void Main::ConnectHandlers() {
  ConnectSharedHandlers(*this);
  BindArea(this, DiscardArea, &Main::DiscardAreaMouseDown, &Main::DiscardAreaMouseMove, &Main::DiscardAreaMouseUp);
  BindArea(this, MeldArea, &Main::MeldAreaMouseDown, &Main::MeldAreaMouseMove, &Main::MeldAreaMouseUpHandler);
  MeldArea->onDblClick = [this] { DblClick(); };
}

// ---- start-up ----

// The splash window's load (table/intro.cpp): a second copy is refused, the devices found.
bool Main::IntroLoad() { return table::IntroLoad(*this); }

void Main::FormLoad() {
  gin::Game& g = game();
  BeginStartup(g);
  // Another copy: the splash has told the user already.
  if (AnotherCopyRunning(ProgramName)) {
    EndProgram();
    return;
  }
  HoldForStartup(g);
  g.AutoResume = !ReadSetting("LastPlayer", "").empty();
  // Rule defaults, before the player's preferences overwrite them.
  g.PrefPointsPerGame = 100;
  g.PrefGameBonusPoints = 100;
  g.PrefLineBonusPoints = 25;
  g.PrefGinBonusPoints = 25;
  g.PrefUndercutBonusPoints = 25;
  g.PrefGinOffBonusPoints = 25;
  g.AceMustGin = true;
  g.PrefDoubleSpade = true;
  g.PrefShutoutIncludesBonuses = false;
  // Factory colours.
  g.PrefMainTableColor = DefaultMainTableColor;
  g.PrefMatColor = DefaultMatColor;
  g.PrefScoresheetBackColor = DefaultScoresheetBackColor;
  g.PrefScoresheetTextColor = DefaultScoresheetTextColor;
  g.PrefErrorBackColor = DefaultErrorBackColor;
  g.PrefErrorTextColor = DefaultErrorTextColor;
  g.PrefScoreWinColor = DefaultScoreWinColor;
  g.PrefScoreLossColor = DefaultScoreLossColor;
  g.PrefKnockFlashColor = DefaultKnockFlashColor;
  g.PrefDoubleFlashColor = DefaultDoubleFlashColor;
  g.PrefDialogBackColor = DefaultDialogBackColor;
  g.CardHighlightColor = DefaultCardHighlightColor;
  g.PrefOpponentSkill = 2;
  g.PrefCardPicture = 1;
  g.PrefAutoMouse = false;
  g.DeckCount = gin::DeckCards;
  g.PlayerGroupStart = gin::NoGroup;
  g.PlayerDeadwood = 999;
  // The first placement: 640 pixels wide, centred.
  RefreshScreenMetrics();
  const gin::WindowPlacement first = gin::FirstWindowPlacement(g);
  move(first.Left, first.Top);
  ResizeToOuter(first.Width, first.Height);
  // Card metrics and the status bar's first layout.
  g.CardWidth = gin::StandardCardWidth;
  g.CardHeight = gin::CardHeightFor(gin::StandardCardWidth);
  g.CardDrawWidth = gin::StandardCardWidth - 1;
  gin::InitStaggerOffsets(g);
  LayoutStatusBar();
  HoveredStatusButton = PressedStatusButton = 0;
  g.RoundNumber = 1;
  picStatusBar->show();
  g.RoundStarter = gin::SidePlayer;
  // The card images.
  if (!LoadFirstCardImages(*this, gin::StandardCardWidth)) return;
  LoadPlayer(g);
  // The table and mat pictures.
  ApplyTableEffect(gin::Mode800, -1, -1);
  ApplyMatEffect();
  g.LayoutInProgress = false;
  StatusBatchPaint = false;
  Table->show();
  if (!g.PrefNoAnimation) DrawStockNormal();
  // Banners, the saved game's scoring method, score sheet, the mat's frame, the rules panel.
  ShowPlayerBanner();
  if (g.SavedScoringRule != 999 && g.SavedScoringRule != g.ScoringRule) gin::ReconcileSavedRule(g);
  gin::DrawScoresheet(g, gin::SheetFinal);
  DrawBevel(Table, false, false);
  picScoresheet->show();
  gin::DrawRulesPanel(g);
  g.ResizeGuard = false;
  picStatusBar->show();
  g.LayoutInProgress = false;
  StatusDrawSuspended = true;
  if (g.MainWindowSize == -1) {
    HideTableAreas(gin::Mode800);
    MaximizeMainWindow();
  } else {
    g.LayoutInProgress = true;
  }
  UnloadIntro(g);
  if (!isVisible()) show();
  // The greeting.
  PlaySoundFile(g.PrefSoundEntry, false, false);
  if (g.PrefSpeakToMe) Say("Hello " + g.PlayerName);
  StatusDrawSuspended = false;
  g.LayoutInProgress = false;
  g.NoRoundRunning = true;
  gin::SetTurnPhase(g, gin::PhaseSettingUp);
  SetMousePointer(PointerDefault);
  // The first run's offer of the AutoPlayer.
  const int offer = OfferAutoPlayerOnFirstRun();
  g.StockNext = 1;
  SetMousePointer(PointerDefault);
  StartupDone = true;
  if (g.PrefAutoStart) {
    gin::EnableGameMenus(g, true);
    DeckBox->show();
    RedrawStatusButtons(0);
    BlankStatusCounters();
    picStatusBar->show();
    gin::StartNewRound(g);
    g.CommandBusy = false;
  } else {
    WaitForSound();
    ClearStatusBar();
    EnterWaitForStart(true);
    DrawStatusField(FieldStock);
    DeckBox->show();
    picStatusBar->show();
    g.CommandBusy = false;
    if (offer == 2) CmdAutoPlayer(true);
  }
}

void Main::CheckPreviousExit() { table::CheckPreviousExit(*this); }

void Main::LoadPreferences() { table::LoadPreferences(*this); }

bool& Main::BusyFlag() { return game().CommandBusy; }

void Main::ShowBusyPointer() { SetPointerShape(PointerHourglass); }

bool Main::AutoPlayerRuns() const { return const_cast<Main*>(this)->game().AutoPlayRunning; }

void Main::RefusedPressFeedback() {
  PressRefusedDuringLift = true;
  if (game().TurnPhase == gin::PhaseOpponent) ShowActionMessage(gin::MsgWaitForTurn);
  else Beep();
}

// ---- shut-down ----

void Main::closeEvent(QCloseEvent* event) {
  // The process ends inside the shut-down order; Qt's own close is never wanted.
  event->ignore();
  QueryUnload();
}

void Main::QueryUnload() {
  // A box, the pop-up or the Round-result window may be open (the close can come in the
  // middle of a pause, a glide or a question).
  CloseDuringWait(menuPopup, game().MessageBoxOpen, [this] { return gin::ExitGame(game(), gin::Mode800); });
}

void Main::SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                                const std::string& defaultValue) {
  // A close that comes from the end of the session is no clean exit of the user's.
  if (KeepsOutAtSessionEnd(key)) return;
  GinTable::SaveSettingIfChanged(section, key, value, defaultValue);
}

void Main::changeEvent(QEvent* event) {
  GinTable::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) ActivationChanged(this, isActiveWindow());
}

void Main::BoxOpened() { ScheduleGestureCheck(this); }

void Main::ResetGestureState() {
  gin::Game& g = game();
  gestureOpen_ = false;
  if (g.CommandBusy) return;
  const bool stockLifted = g.StockCardLifted && DeckBox->isVisible();
  if (pileLifted_) DrawDiscardTop();
  pileLifted_ = false;
  HideFloatCard();
  if (stockLifted) DrawStockNormal();
  g.StockCardLifted = false;
  g.DraggedSlot = 0;
  g.HandReorderTarget = false;
  PressPointX = PressPointY = 0;
  ClearGestureSlot();
  handCardLifted_ = false;
  SetMousePointer(PointerDefault);
  if (!g.NoRoundRunning) DrawPlayerHand();
}

// ---- the pop-up menu ----

void Main::SetDiscardPopupCaption(int card) {
  const bool show = card >= 0;
  if (show) menuDiscard->setText(QString::fromStdString("Discard " + gin::GetCardName(card)));
  menuDiscard->setVisible(show);
  menuDiscardSeparator->setVisible(show);
}

void Main::DoPopupMenu() {
  // One pop-up at a time: a click that reaches the table while it is open opens no second one.
  if (game().CommandBusy || game().AutoPlayRunning || menuPopup->isVisible()) return;
  bool any = false;
  for (QAction* a : menuPopup->actions()) any = any || (a->isVisible() && !a->isSeparator());
  if (!any) return;
  menuPopup->exec(QCursor::pos());
}

void Main::MenuPopupOpens() {
  // The pop-up opens only when nothing runs: its commands are not busy.
  MenuBusy = game().AutoPlayRunning || game().CommandBusy;
  if (!game().CommandBusy) ShowActionMessage(0);
}

void Main::MenuDiscardClick() {
  RunCommandBody([this] { gin::HandleHandClick(game(), gin::HandClickDiscard, 0, 0); });
}

// ---- commands ----

void Main::CmdExplain() {
  ShowAssistWindow();
}

void Main::CmdSuggest() {
  gin::Game& g = game();
  // The advice is planned for the player, whoever moved last in the previous round.
  g.SideToMove = gin::SidePlayer;
  g.AssistantContinues = false;
  g.PendingSpeech = "I would do this.";
  gin::RunAssistant(g);
  if (g.AssistantContinues) {
    g.PendingSpeech = "And now this.";
    gin::SetTurnPhase(g, gin::PhaseMeldOrDiscard);
    gin::RunAssistant(g);
  }
}

void Main::CmdUndo() {
  gin::Game& g = game();
  gin::ClearCardSelection(g);
  if (g.MeldsPending) {
    gin::UndoPlayerTurn(g);
  } else {
    LayoutPlayerHand();
    DrawPlayerHand();
  }
  gin::SetTurnPhase(g, g.TurnPhase);
}

void Main::CmdToggleRulesPoints() {
  game().RulesPanelShowsPoints = !game().RulesPanelShowsPoints;
  gin::DrawRulesPanel(game());
}

// ---- what the shared handlers ask of the gin rummy table ----

bool Main::OpponentToMove() const { return const_cast<Main*>(this)->game().TurnPhase == gin::PhaseOpponent; }

void Main::OpenTablePopup() {
  SetDiscardPopupCaption(-1);
  DoPopupMenu();
}

void Main::RunStatusBarDown(int button, int shift, int x, int y) { StatusBarMouseDown(button, shift, x, y); }

void Main::RunStatusBarMove(int button, int shift, int x, int y) { StatusBarMouseMove(button, shift, x, y); }

void Main::RunStatusBarUp(int button, int shift, int x, int y) { StatusBarMouseUp(button, shift, x, y); }

void Main::RunMatClick(int button, int x, int y) {
  // The mat click melds, lays off or ends the round.
  game().CommandBusy = true;
  gin::HandleTableClick(game(), button, x, y);
  game().CommandBusy = false;
}

void Main::ToggleRulesPanel() { CmdToggleRulesPoints(); }

void Main::RunStockRelease(int button, int shift, int x, int y, bool) {
  if (game().CommandBusy) return;
  game().CommandBusy = true;
  StockMouseUp(button, shift, x, y);
  game().CommandBusy = false;
}

bool Main::HandRightClick(int x, int y) {
  gin::Game& g = game();
  // With discards to confirm, a card of the hand gets "Discard" and its name.
  const int left = g.PlayerHandLeft, right = g.PlayerHandLeft + g.PlayerHandWidth;
  const bool inHeight = y >= 0 && y <= PlayerArea->height();
  if (g.TurnPhase == gin::PhaseMeldOrDiscard && x >= left && x <= right && inHeight && g.PrefConfirmDiscard) {
    gin::HandIndexAt(g, gin::Mode800, gin::HandClickRight, x, y);
    if (g.DropSlot != 0) {
      g.DraggedSlot = g.DropSlot;
      SetDiscardPopupCaption(g.PlayerHand[g.DropSlot]);
    } else {
      SetDiscardPopupCaption(-1);
    }
    DoPopupMenu();
    return true;
  }
  if ((x < left || x > right) && inHeight) {
    OpenTablePopup();
    return true;
  }
  return false;
}

framework::MainBase::SessionFields Main::Session() {
  gin::Game& g = game();
  return {g.CommandBusy, g.WaitingForStart, g.AutoPlayerSkill, g.PlayerName, g.PendingSpeech, g.GameNumber};
}

void Main::CheckAutoPlayItem(bool on) { menuAutoPlay->setChecked(on); }

bool Main::ScoreboardUnsaved() { return gin::ScoreboardUnsaved(game()); }

// ---- handlers and their guards ----

void Main::DiscardAreaMouseDown(int button, int shift, int x, int y) {
  if (!PressAccepted(true)) return;
  pressOwner_ = 0;
  if (button != MouseLeft) return;
  gestureOpen_ = true;
  pressOwner_ = Area(DragArea::Pile);
  game().CommandBusy = true;
  DiscardPileMouseDown(button, shift, x, y);
  game().CommandBusy = false;
}

void Main::DiscardAreaMouseMove(int button, int shift, int x, int y) {
  DragMoveEvent(Area(DragArea::Pile), button, shift, x, y);
}

void Main::DiscardAreaMouseUp(int button, int shift, int x, int y) {
  gestureOpen_ = false;
  const bool own = pressOwner_ == Area(DragArea::Pile);
  if (own) pressOwner_ = 0;
  if (DoubleClickPending || PressRefused) {
    DoubleClickPending = false;
  } else if (!own && button == MouseLeft) {
    // A left release that no press of the pile began.
  } else if (DragQueueActive) {
    QueueRelease(button, shift, x, y);
  } else if (button == MouseRight && !game().CommandBusy) {
    SetDiscardPopupCaption(-1);
    DoPopupMenu();
  } else if (!game().CommandBusy) {
    game().CommandBusy = true;
    DiscardMouseUp(button, shift, x, y);
    game().CommandBusy = false;
  }
}

void Main::MeldAreaMouseDown(int button, int shift, int x, int y) {
  if (!PressAccepted(false)) return;
  game().CommandBusy = true;
  MeldAreaPeek(button, shift, x, y);
  game().CommandBusy = false;
}

void Main::MeldAreaMouseMove(int button, int shift, int x, int y) {
  EndStatusButtonHover();
  if (game().AutoPlayRunning) {
    SetPointerShape(PointerHourglass);
    return;
  }
  // The look-up follows the held right button; never inside another body.
  if ((button & MouseRight) && !PressRefused && !game().CommandBusy) {
    game().CommandBusy = true;
    MeldAreaPeekMove(button, shift, x, y);
    game().CommandBusy = false;
  }
}

void Main::MeldAreaMouseUpHandler(int button, int shift, int x, int y) {
  if (PressRefused) return;
  if (DoubleClickPending) {
    DoubleClickPending = false;
  } else if (!game().CommandBusy) {
    game().CommandBusy = true;
    MeldAreaMouseUp(button, shift, x, y);
    game().CommandBusy = false;
  }
}

}  // namespace table
