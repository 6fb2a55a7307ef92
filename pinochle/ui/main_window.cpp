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

namespace {
const char* const SettingsSection = PinochleProfile.SettingsSection;
constexpr int IconStop = 1;
constexpr int MsgWaitForTurn = 1;
}  // namespace

Main::Main(pinochle::Game& game, QWidget* parent) : PinochleTable(game, parent), framework::MainBase(PinochleProfile) {
  setObjectName("Main");
  setWindowTitle("Pinochle by Velmora Games");
  BuildMenus();
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding_ = true; });
  ConnectHandlers();
}

Main::~Main() = default;

void Main::ConnectHandlers() {
  using Handler = void (Main::*)(int, int, int, int);
  auto bind = [this](PictureArea* area, Handler down, Handler move, Handler up) {
    if (!area) return;
    if (down) area->onMouseDown = [this, down](int b, int s, int x, int y) { (this->*down)(b, s, x, y); };
    if (move) area->onMouseMove = [this, move](int b, int s, int x, int y) { (this->*move)(b, s, x, y); };
    if (up) area->onMouseUp = [this, up](int b, int s, int x, int y) { (this->*up)(b, s, x, y); };
  };
  bind(DeckBox, &Main::DeckBoxMouseDown, &Main::DeckBoxMouseMove, &Main::DeckBoxMouseUp);
  // The trick area has no press of its own and cannot be dragged from.
  bind(DiscardArea, nullptr, &Main::DiscardAreaMouseMove, &Main::DiscardAreaMouseUp);
  bind(PlayerArea, &Main::PlayerAreaMouseDown, &Main::PlayerAreaMouseMove, &Main::PlayerAreaMouseUp);
  bind(Table, &Main::TableMouseDown, &Main::PlainAreaMouseMove, &Main::TableMouseUp);
  bind(OpponentArea, &Main::OpponentAreaMouseDown, &Main::PlainAreaMouseMove, &Main::PlainAreaMouseUp);
  bind(picStatusBar, &Main::StatusBarMouseDownHandler, &Main::StatusBarMouseMoveHandler,
       &Main::StatusBarMouseUpHandler);
  bind(picRules, nullptr, &Main::PlainAreaMouseMove, &Main::RulesMouseUp);
  for (PictureArea* a : {Form, picScoresheet, picBanner[0], picBanner[1]})
    bind(a, nullptr, &Main::PlainAreaMouseMove, &Main::PlainAreaMouseUp);
  for (PictureArea* a : {DeckBox, DiscardArea, PlayerArea, Table, picStatusBar})
    if (a) a->onDblClick = [this] { DblClick(); };
}

// ---- start-up ----

bool Main::FormLoad() {
  pinochle::Game& g = game();
  // 1.-2.
  HelpFile = platform::ConvertPath(platform::ProgramFolder(), Profile.HelpFile);
  if (!IsFontUsable(g.StatusFontName)) g.StatusFontName.clear();
  g.LayoutInProgress = true;
  // 3. Another copy is refused by the splash before the window loads (pelmont32.cpp).
  // 4.-5.
  g.ResizeGuard = true;
  g.CommandBusy = true;
  SetMousePointer(pinochle::PointerHourglass);
  // 6.-7. The option defaults and the factory colours.
  ApplyOptionDefaults();
  // 8.
  g.PrefOpponentSkill = 2;
  g.PrefAutoMouse = false;
  g.DeckCount = 48;
  g.HandGroupStarts[1] = pinochle::NoGroup;
  // 9.-10. The first placement, the card metrics and the status bar's first layout.
  g.CardWidth = 72;
  g.CardHeight = 96;
  g.CardDrawWidth = 71;
  g.RoundNumber = 1;
  g.RoundStarter = pinochle::SidePlayer;
  // 11. The card images.
  if (!ChangeCardSize(72)) {
    SetMousePointer(pinochle::PointerDefault);
    ShowMessageDialog("FATAL INSTALLATION ERROR\n\nCannot find card images\n\nReinstall " + std::string(ProgramTitle),
                      IconStop, "OK", "", "", "", 1, std::string(ProgramTitle) + " Fatal Installation Error");
    EndProgram();
    return false;
  }
  // 12.-15. The previous exit, the player and the player's preferences.
  CheckPreviousExit();
  g.LayoutInProgress = true;
  ChangePlayers(1);
  LoadPreferences();
  // 16. The table and mat pictures.
  ApplyTableEffect(pinochle::Mode1, -1, -1);
  ApplyMatEffect(pinochle::Mode1);
  g.LayoutInProgress = false;
  Table->show();
  // 17. Banners, score sheet, the mat's frame, the rules panel, the stock.
  ShowPlayerBanner();
  pinochle::RefreshScoresheet(g);
  DrawBevel(Table, false, false);
  picScoresheet->show();
  pinochle::DrawRulesPanel(g);
  if (!g.PrefNoAnimation) DrawStock(999);
  // 18.-20.
  g.ResizeGuard = false;
  picStatusBar->show();
  g.LayoutInProgress = false;
  if (g.MainWindowSize == -1) {
    HideTableAreas(pinochle::Mode1);
    showMaximized();
  }
  if (!isVisible()) show();
  // 21. The greeting.
  if (g.PrefSpeakToMe) Say("Hello " + g.PlayerName);
  // 22.-23.
  g.LayoutInProgress = false;
  g.Goal = pinochle::ComputeGoal(g.GamePointsPlayer, g.GamePointsOpponent);
  g.NoRoundRunning = true;
  pinochle::SetTurnPhase(g, pinochle::PhaseSettingUp);
  SetMousePointer(pinochle::PointerDefault);
  // 24. The first run's offer of the AutoPlayer.
  const int offer = OfferAutoPlayerOnFirstRun();
  g.ScoringChangeAllowed = true;
  // 25.-26.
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

std::string Main::ReadSetting(const std::string& key, const std::string& defaultValue) {
  return platform::GetSetting(ProgramTitle, SettingsSection, key, defaultValue);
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
  if (sessionEnding_ && key == "LastExitOK") return;
  PinochleTable::SaveSettingIfChanged(section, key, value, defaultValue);
}

void Main::changeEvent(QEvent* event) {
  PinochleTable::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) ScheduleGestureCheck(this);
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
  DragQueueActive = false;
  QueuedEventKind = 0;
  DoubleClickPending = false;
  PressRefused = false;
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
  if (game().TurnPhase == pinochle::PhaseOpponent) ShowActionMessage(MsgWaitForTurn);
  else Beep();
}

void Main::ShowBusyPointer() { SetPointerShape(pinochle::PointerHourglass); }

void Main::DeckBoxMouseDown(int button, int shift, int x, int y) {
  StockReleaseDuringPress = false;
  if (!PressAccepted(true)) return;
  pressOwner_ = 0;
  if (button != MouseLeft) return;
  gestureOpen_ = true;
  pressOwner_ = Area(DragArea::Stock);
  pinochle::Game& g = game();
  g.CommandBusy = true;
  StockMouseDown(button, shift, x, y);
  // A quick click: its release came while the card was being lifted.
  if (StockReleaseDuringPress) {
    StockReleaseDuringPress = false;
    gestureOpen_ = false;
    pressOwner_ = 0;
    StockMouseUp(button, shift, x, y);
  }
  g.CommandBusy = false;
}

void Main::DeckBoxMouseMove(int button, int shift, int x, int y) {
  DragMoveEvent(Area(DragArea::Stock), button, shift, x, y);
}

void Main::DeckBoxMouseUp(int button, int shift, int x, int y) {
  pinochle::Game& g = game();
  gestureOpen_ = false;
  const bool own = pressOwner_ == Area(DragArea::Stock);
  if (own) pressOwner_ = 0;
  if (DoubleClickPending) {
    DoubleClickPending = false;
  } else if (PressRefused) {
    // Whatever the button: the release belongs to the refused press.
    StockReleaseDuringPress = true;
  } else if (!own && button == MouseLeft) {
    // A left release that no press of the stock began.
  } else if (DragQueueActive) {
    QueueRelease(button, shift, x, y);
  } else if (button == MouseRight && !g.CommandBusy) {
    SetPlayPopupCaption(-1);
    DoPopupMenu();
  } else if (own) {
    // The release of the stock's own press: its body runs under the busy flag without testing
    // it first, and the flag is given back as it was found, so a body that holds it keeps it.
    // A release that no press of the stock began runs nothing (it would run inside another
    // body).
    const bool busy = g.CommandBusy;
    g.CommandBusy = true;
    StockMouseUp(button, shift, x, y);
    g.CommandBusy = busy;
  }
}

void Main::DiscardAreaMouseMove(int, int, int, int) {
  if (game().AutoPlayRunning) SetPointerShape(pinochle::PointerHourglass);
}

void Main::DiscardAreaMouseUp(int button, int, int, int) {
  if (DoubleClickPending) {
    DoubleClickPending = false;
    return;
  }
  if (button == MouseRight && !game().CommandBusy) {
    SetPlayPopupCaption(-1);
    DoPopupMenu();
  }
}

void Main::PlayerAreaMouseDown(int button, int shift, int x, int y) {
  if (!PressAccepted(true)) return;
  gestureOpen_ = true;
  pressOwner_ = Area(DragArea::Hand);
  HandMouseDown(button, shift, x, y);
}

void Main::PlayerAreaMouseMove(int button, int shift, int x, int y) {
  DragMoveEvent(Area(DragArea::Hand), button, shift, x, y);
}

void Main::PlayerAreaMouseUp(int button, int shift, int x, int y) {
  pinochle::Game& g = game();
  gestureOpen_ = false;
  bool own = pressOwner_ == Area(DragArea::Hand);
  if (own) pressOwner_ = 0;
  // 1. The release of a refused press.
  if (PressRefused) {
    DoubleClickPending = false;
    return;
  }
  // 2. The second click of a double click on the hand is a press of its own.
  if (DoubleClickPending) {
    DoubleClickPending = false;
    if (shift != 0 || button != MouseLeft || g.CommandBusy) return;
    HandMouseDown(button, shift, x, y);
    own = true;
  }
  // A release that no press of the hand began.
  if (!own) return;
  // 3. A drag step runs: the release waits in the slot.
  if (DragQueueActive) {
    QueueRelease(button, shift, x, y);
    return;
  }
  // 4. The right button: the pop-up menu, with "Play" for a card when plays need confirming.
  if (button == MouseRight && !g.CommandBusy) {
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
        if (g.DropSlot != 0 && marked == g.DropSlot) return;
      }
      if (g.DropSlot != 0) SetPlayPopupCaption(g.PlayerHand[pinochle::GetDraggedCardSlot(g)]);
      else SetPlayPopupCaption(-1);
      DoPopupMenu();
      return;
    }
    if ((x < left || x > right) && y > 0 && y < height) {
      SetPlayPopupCaption(-1);
      DoPopupMenu();
      return;
    }
  }
  // 5. The release body.
  if (g.CommandBusy) return;
  g.CommandBusy = true;
  HandMouseUp(button, shift, x, y);
  g.CommandBusy = false;
}

void Main::TableMouseDown(int, int, int, int) { DragQueueActive = false; }

void Main::TableMouseUp(int button, int, int x, int y) {
  pinochle::Game& g = game();
  if (DoubleClickPending) {
    DoubleClickPending = false;
    return;
  }
  if (g.CommandBusy) return;
  if (button == MouseLeft) {
    // The knock: the engine refuses a busy click itself; once it knocks it holds the flag (see
    // WaitForSound) until the round is scored.
    BodyScope scope(*this);
    matClickRunning_ = true;
    pinochle::HandleTableClick(g, x, y);
    matClickRunning_ = false;
    g.CommandBusy = false;
  } else if (button == MouseRight) {
    SetPlayPopupCaption(-1);
    DoPopupMenu();
  }
}

void Main::OpponentAreaMouseDown(int, int, int, int) { DragQueueActive = false; }

void Main::PlainAreaMouseMove(int, int, int, int) {
  if (game().AutoPlayRunning) SetPointerShape(pinochle::PointerHourglass);
}

void Main::PlainAreaMouseUp(int button, int, int, int) {
  if (button == MouseRight && !game().CommandBusy) {
    SetPlayPopupCaption(-1);
    DoPopupMenu();
  }
}

void Main::RulesMouseUp(int button, int shift, int x, int y) {
  if (button == MouseLeft) CmdToggleRulesBonuses();
  else PlainAreaMouseUp(button, shift, x, y);
}

void Main::DblClick() { DoubleClickPending = true; }

void Main::StatusBarMouseDownHandler(int button, int shift, int x, int y) {
  pinochle::Game& g = game();
  if (g.CommandBusy && !g.AutoPlayRunning) {
    PressRefused = true;
    if (g.TurnPhase == pinochle::PhaseOpponent) ShowActionMessage(MsgWaitForTurn);
    return;
  }
  PressRefused = false;
  g.CommandBusy = true;
  StatusBarMouseDownBody(button, shift, x, y);
  if (!g.AutoPlayRunning) g.CommandBusy = false;
}

void Main::StatusBarMouseMoveHandler(int button, int shift, int x, int y) {
  pinochle::Game& g = game();
  if ((g.CommandBusy || PressRefused) && !g.AutoPlayRunning) return;
  g.CommandBusy = true;
  StatusBarMouseMoveBody(button, shift, x, y);
  if (!g.AutoPlayRunning) g.CommandBusy = false;
}

void Main::StatusBarMouseUpHandler(int button, int shift, int x, int y) {
  pinochle::Game& g = game();
  if ((PressRefused && !g.AutoPlayRunning) || DoubleClickPending) {
    DoubleClickPending = false;
    return;
  }
  // Never inside another body; while the AutoPlayer runs the flag stays set for its whole run.
  if (g.CommandBusy && !g.AutoPlayRunning) return;
  g.CommandBusy = true;
  StatusBarMouseUpBody(button, shift, x, y);
  if (!g.AutoPlayRunning) g.CommandBusy = false;
}

}  // namespace pinochle_ui
