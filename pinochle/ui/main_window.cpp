// The main window's start-up, shut-down and the handlers of its areas with their guards; see
// main_window.h. The gesture bodies are in gestures.cpp, the menus and commands in menus.cpp,
// the AutoPlayer in autoplayer.cpp.
#include "pinochle/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <cstdlib>

#include "pinochle/engine/layout.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/forms/text.h"
#include "platform/runtime/paths.h"
#include "platform/settings/settings_store.h"

namespace pinochle_ui {

using namespace platform::forms;

const framework::ProgramProfile PinochleProfile{ProgramName,     ProgramTitle,     ProgramVersion,
                                                "Pinochle",      "\\pinochle.hlp", "/readpin.txt",
                                                "READPIN.TXT",   "pinochle.tmp",   pinochle::SidePlayer,
                                                {pinochle::Mode1, pinochle::Mode2, pinochle::Mode3, pinochle::Mode4}};

Main::Main(pinochle::Game& game, QWidget* parent) : PinochleTable(game, parent), framework::MainBase(PinochleProfile) {
  setObjectName("Main");
  setWindowTitle("Pinochle by Velmora Games");
  BuildMenus();
  WatchSessionEnd(this);
  ConnectHandlers();
}

Main::~Main() = default;

void Main::ConnectHandlers() {
  ConnectSharedHandlers(*this);
  // The trick area has no press of its own and cannot be dragged from.
  BindArea(this, DiscardArea, nullptr, &Main::DiscardAreaMouseMove, &Main::DiscardAreaMouseUp);
}

// ---- start-up ----

bool Main::FormLoad() {
  pinochle::Game& g = game();
  BeginStartup(g);
  // Another copy is refused by the splash before the window loads (pelmont32.cpp).
  HoldForStartup(g);
  // The option defaults and the factory colours.
  ApplyOptionDefaults();
  g.PrefOpponentSkill = 2;
  g.PrefAutoMouse = false;
  g.DeckCount = 48;
  g.HandGroupStarts[1] = pinochle::NoGroup;
  // The first placement, the card metrics and the status bar's first layout.
  g.CardWidth = 72;
  g.CardHeight = 96;
  g.CardDrawWidth = 71;
  g.RoundNumber = 1;
  g.RoundStarter = pinochle::SidePlayer;
  // The card images.
  if (!LoadFirstCardImages(*this, 72)) return false;
  LoadPlayer(g);
  // The table and mat pictures.
  ApplyTableEffect(pinochle::Mode1, -1, -1);
  ApplyMatEffect(pinochle::Mode1);
  g.LayoutInProgress = false;
  Table->show();
  // Banners, score sheet, the mat's frame, the rules panel, the stock.
  ShowPlayerBanner();
  pinochle::RefreshScoresheet(g);
  DrawBevel(Table, false, false);
  picScoresheet->show();
  pinochle::DrawRulesPanel(g);
  if (!g.PrefNoAnimation) DrawStock(999);
  g.ResizeGuard = false;
  picStatusBar->show();
  g.LayoutInProgress = false;
  if (g.MainWindowSize == -1) {
    HideTableAreas(pinochle::Mode1);
    showMaximized();
  }
  if (!isVisible()) show();
  // The greeting.
  if (g.PrefSpeakToMe) Say("Hello " + g.PlayerName);
  g.LayoutInProgress = false;
  g.Goal = pinochle::ComputeGoal(g.GamePointsPlayer, g.GamePointsOpponent);
  g.NoRoundRunning = true;
  pinochle::SetTurnPhase(g, pinochle::PhaseSettingUp);
  SetMousePointer(pinochle::PointerDefault);
  // The first run's offer of the AutoPlayer.
  const int offer = OfferAutoPlayerOnFirstRun();
  g.ScoringChangeAllowed = true;
  g.StockNext = 1;
  StartupDone = true;
  if (PrefAutoStart) {
    pinochle::EnableGameMenus(g, true);
    DeckBox->show();
    RedrawStatusBar();
    BlankStatusCounters();
    picStatusBar->show();
    pinochle::StartNewRound(g);
    g.CommandBusy = false;
  } else {
    if (g.PrefStatusScores) ShowPlayerBanner();
    WaitForSound();
    EnterWaitForStart(true);
    DeckBox->show();
    picStatusBar->show();
    g.CommandBusy = false;
    if (offer == 2) CmdAutoPlayer(true);
  }
  return true;
}

// ---- shut-down ----

void Main::closeEvent(QCloseEvent* event) {
  // The process ends inside the shut-down order; Qt's own close is never wanted.
  event->ignore();
  QueryUnload();
}

void Main::QueryUnload() {
  CloseDuringWait(menuPopup, game().NestedDialogOpen, [this] { return pinochle::ExitGame(game(), pinochle::Mode1); });
}

void Main::EndProgram() {
  ProgramEnded = true;
  SetQuitting(true);
  EndPauses();
  if (KeepProcess) return;
  QApplication::quit();
  std::exit(0);
}

void Main::SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                                const std::string& defaultValue) {
  // A close that comes from the end of the session is no clean exit of the user's.
  if (KeepsOutAtSessionEnd(key)) return;
  PinochleTable::SaveSettingIfChanged(section, key, value, defaultValue);
}

void Main::changeEvent(QEvent* event) {
  PinochleTable::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) ActivationChanged(this, isActiveWindow());
}

void Main::ResetGestureState() {
  pinochle::Game& g = game();
  gestureOpen_ = false;
  if (g.CommandBusy) return;
  const bool stockLifted = StockCardLifted && DeckBox->isVisible();
  HideFloatCard();
  if (stockLifted) DrawStockNormal();
  StockCardLifted = false;
  g.DraggedSlot = 0;
  g.DraggedCard = 0;
  g.DropTargetValid = false;
  PressPointX = PressPointY = 0;
  ClearGestureSlot();
  handDragged_ = false;
  SetMousePointer(pinochle::PointerDefault);
  if (!g.NoRoundRunning) DrawPlayerHand(pinochle::Mode1);
}

void Main::WaitForSound() {
  // The mat click's knock runs as a body of its own: the engine tests the busy flag itself,
  // then waits for silence before it knocks, so the flag is taken here.
  if (matClickRunning_) game().CommandBusy = true;
  PinochleTable::WaitForSound();
}

// ---- handlers and their guards ----

void Main::RefusedPressFeedback() {
  if (game().TurnPhase == pinochle::PhaseOpponent) ShowActionMessage(framework::MessageWaitForTurn);
  else Beep();
}

void Main::ShowBusyPointer() { SetPointerShape(pinochle::PointerHourglass); }

void Main::DiscardAreaMouseMove(int button, int shift, int x, int y) { PlainAreaMouseMove(button, shift, x, y); }

void Main::DiscardAreaMouseUp(int button, int shift, int x, int y) {
  if (DoubleClickPending) DoubleClickPending = false;
  else PlainAreaMouseUp(button, shift, x, y);
}

// ---- what the shared handlers and the AutoPlayer ask of the pinochle table ----

framework::MainBase::SessionFields Main::Session() {
  pinochle::Game& g = game();
  return {g.CommandBusy, g.WaitingForStart, g.AutoPlayerSkill, g.PlayerName, g.PendingSpeech, g.GameNumber};
}

void Main::CheckAutoPlayItem(bool on) { menuAutoPlay->setChecked(on); }

bool Main::ScoreboardUnsaved() {
  const pinochle::Game& g = game();
  return g.GameNumber != g.SavedGameCount + 1 || g.RoundNumber != g.SavedRoundCount + 1;
}

bool Main::OpponentToMove() const { return game().TurnPhase == pinochle::PhaseOpponent; }

void Main::OpenTablePopup() {
  SetPlayPopupCaption(-1);
  DoPopupMenu();
}

void Main::RunMatClick(int, int x, int y) {
  // The knock: the engine refuses a busy click itself; once it knocks it holds the flag (see
  // WaitForSound) until the round is scored.
  matClickRunning_ = true;
  pinochle::HandleTableClick(game(), x, y);
  matClickRunning_ = false;
  game().CommandBusy = false;
}

void Main::ToggleRulesPanel() { CmdToggleRulesBonuses(); }

void Main::RunStockRelease(int button, int shift, int x, int y, bool own) {
  // The release of the stock's own press: its body runs under the busy flag without testing
  // it first, and the flag is given back as it was found, so a body that holds it keeps it.
  // A release that no press of the stock began runs nothing (it would run inside another
  // body).
  if (!own) return;
  pinochle::Game& g = game();
  const bool busy = g.CommandBusy;
  g.CommandBusy = true;
  StockMouseUp(button, shift, x, y);
  g.CommandBusy = busy;
}

bool Main::HandRightClick(int x, int y) {
  pinochle::Game& g = game();
  const int left = g.PlayerHandLeft, right = g.PlayerHandLeft + g.PlayerHandWidth;
  const int height = PlayerArea->height();
  if (g.TurnPhase == pinochle::PhasePlayCard && x >= left && x <= right && y >= 0 && y <= height &&
      g.PrefConfirmPlay) {
    // The first right click on a card marks it for the pop-up's play item; a second one on
    // the marked card only warns (and clears the mark).
    {
      BodyScope scope(*this);
      g.CommandBusy = true;
      const int marked = g.ConfirmPlaySlot;
      pinochle::HandleHandClick(g, pinochle::HandClickRight, x, y);
      g.CommandBusy = false;
      if (g.DropSlot != 0 && marked == g.DropSlot) return true;
    }
    SetPlayPopupCaption(g.DropSlot != 0 ? g.PlayerHand[pinochle::GetDraggedCardSlot(g)] : -1);
    DoPopupMenu();
    return true;
  }
  if ((x < left || x > right) && y > 0 && y < height) {
    OpenTablePopup();
    return true;
  }
  return false;
}

}  // namespace pinochle_ui
