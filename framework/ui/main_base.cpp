// The shared part of the main windows: guards, the pending-event slot, the lost release, the
// close during a wait, the first-run offer and the read-me; see main_base.h.
#include "framework/ui/main_base.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <vector>

#include "framework/ui/table_window.h"
#include "platform/forms/events.h"
#include "platform/forms/text.h"
#include "platform/runtime/paths.h"
#include "platform/settings/settings_store.h"

namespace framework {

namespace {
// How often a gesture that lost its release is looked at again while a box is open.
constexpr int GestureCheckMs = 200;
constexpr int IconStop = 1;
constexpr int IconQuestion = 2;
constexpr int IconInfo = 5;
constexpr int AnswerYes = 1;
constexpr int WelcomeSkill = 3;  // Expert
constexpr int HighestSkill = 5;
constexpr int PointerDefault = 0;
constexpr int PointerHourglass = 11;
constexpr int FileMissing = 2;
constexpr int NoAssociation = 31;
constexpr int OpenedOK = 0;
// The files the Help menu opens, in the program folder.
constexpr const char* ReadMeGeneralFile = "/readme.txt";
constexpr const char* HomePageFile = "/homepage.htm";
}  // namespace

int OpenWithDesktop(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.isFile()) return FileMissing;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? OpenedOK : NoAssociation;
}

bool OverDrawnHand(const PictureArea* strip, int handLeft, int handWidth, QPoint p) {
  if (!strip->isVisible()) return false;
  const QRect r = strip->geometry();
  const int left = r.left() + handLeft;
  return p.x() >= left && p.x() <= left + handWidth && p.y() >= r.top() && p.y() <= r.bottom();
}

QPoint HandTestPosition(const PictureArea* strip, const PictureArea* floatCard, bool floating, int cardHeight, int x,
                        int y) {
  if (!floating) return {x, y};
  return {floatCard->x() - strip->x(), floatCard->y() + cardHeight / 4 - strip->y()};
}

// ---- the start-up's shared steps ----

void MainBase::BeginStartup(TableGeometry& g) {
  HelpFile = platform::ConvertPath(platform::ProgramFolder(), Profile.HelpFile);
  if (!platform::forms::IsFontUsable(g.StatusFontName)) g.StatusFontName.clear();
  g.LayoutInProgress = true;
}

void MainBase::HoldForStartup(TableGeometry& g) {
  g.ResizeGuard = true;
  BusyFlag() = true;
  SetMousePointer(PointerHourglass);
}

bool MainBase::LoadFirstCardImages(TableWindow& table, int width) {
  if (table.ChangeCardSize(width)) return true;
  SetMousePointer(PointerDefault);
  const std::string title = Profile.Title;
  ShowMessageDialog("FATAL INSTALLATION ERROR\n\nCannot find card images\n\nReinstall " + title, IconStop, "OK", "", "",
                    "", 1, title + " Fatal Installation Error");
  EndProgram();
  return false;
}

void MainBase::LoadPlayer(TableGeometry& g) {
  CheckPreviousExit();
  g.LayoutInProgress = true;
  ChangePlayers(1);
  LoadPreferences();
}

// ---- the guards ----

bool MainBase::PressAccepted(bool dragArea) {
  if (BusyFlag()) {
    PressRefusedFlag() = true;
    RefusedPressFeedback();
    return false;
  }
  DragQueueActive = false;
  PressRefusedFlag() = false;
  if (dragArea) {
    MoveEventCount = 0;
    LastQueuedMoveCount = 0;
    QueuedEventKind = 0;
  }
  return true;
}

void MainBase::DragMoveEvent(int area, int button, int shift, int x, int y) {
  EndHover();
  if (AutoPlayerRuns()) {
    ShowBusyPointer();
    return;
  }
  // The moves of a refused press, moves while the slot is being written, and moves of an area
  // whose press did not begin the gesture are ignored.
  if (PressRefusedFlag() || QueueWriteLock || pressOwner_ != area || area == 0) return;
  const int count = ++MoveEventCount;
  if (!(button & MouseLeft)) return;
  if (!DragQueueActive) {
    // No step runs: this move is one (never inside another gesture's body).
    if (BusyFlag()) return;
    BusyFlag() = true;
    DragQueueActive = true;
    RunDragStep(area, button, shift, x, y);
    while (QueuedEventKind == 1) {
      QueuedEventKind = 0;
      RunDragStep(area, QueuedButton, QueuedShift, QueuedX, QueuedY);
    }
    if (QueuedEventKind == 2) {
      QueuedEventKind = 0;
      RunReleaseBody(area, QueuedButton, QueuedShift, QueuedX, QueuedY);
    }
    DragQueueActive = false;
    BusyFlag() = false;
    return;
  }
  // A step runs and lets events through: the newest move waits; a release is never replaced
  // and no move is queued after it.
  if (QueuedEventKind != 2 && LastQueuedMoveCount < count) {
    QueueWriteLock = true;
    QueuedEventKind = 1;
    QueuedButton = button;
    QueuedShift = shift;
    QueuedX = x;
    QueuedY = y;
    LastQueuedMoveCount = count;
    QueueWriteLock = false;
  }
}

void MainBase::QueueRelease(int button, int shift, int x, int y) {
  // The release replaces a queued move and is replayed after the step.
  QueueWriteLock = true;
  QueuedEventKind = 2;
  QueuedButton = button;
  QueuedShift = shift;
  QueuedX = x;
  QueuedY = y;
  QueueWriteLock = false;
}

void MainBase::ScheduleGestureCheck(QObject* context) {
  if (!gestureOpen_) return;
  QTimer::singleShot(GestureCheckMs, context, [this, context] {
    if (!gestureOpen_) return;
    // The release may still come: wait while the button is held, a box is open or a body runs.
    const bool waiting = BusyFlag() || QApplication::activeModalWidget() != nullptr ||
                         QGuiApplication::mouseButtons() != Qt::NoButton;
    if (waiting) {
      ScheduleGestureCheck(context);
      return;
    }
    ResetGestureState();
  });
}

void MainBase::ClearGestureSlot() {
  DragQueueActive = false;
  QueuedEventKind = 0;
  DoubleClickPending = false;
  PressRefusedFlag() = false;
}

// ---- the handlers ----

void MainBase::ConnectSharedHandlers(TableWindow& t) {
  BindArea<MainBase>(this, t.DeckBox, &MainBase::DeckBoxMouseDown, &MainBase::DeckBoxMouseMove,
                     &MainBase::DeckBoxMouseUp);
  BindArea<MainBase>(this, t.PlayerArea, &MainBase::PlayerAreaMouseDown, &MainBase::PlayerAreaMouseMove,
                     &MainBase::PlayerAreaMouseUp);
  BindArea<MainBase>(this, t.Table, &MainBase::TableMouseDown, &MainBase::PlainAreaMouseMove,
                     &MainBase::TableMouseUp);
  BindArea<MainBase>(this, t.OpponentArea, &MainBase::OpponentAreaMouseDown, &MainBase::PlainAreaMouseMove,
                     &MainBase::PlainAreaMouseUp);
  BindArea<MainBase>(this, t.picStatusBar, &MainBase::StatusBarMouseDownHandler,
                     &MainBase::StatusBarMouseMoveHandler, &MainBase::StatusBarMouseUpHandler);
  BindArea<MainBase>(this, t.picRules, nullptr, &MainBase::PlainAreaMouseMove, &MainBase::RulesMouseUp);
  for (PictureArea* a : {t.Form, t.picScoresheet, t.picBanner[0], t.picBanner[1]})
    BindArea<MainBase>(this, a, nullptr, &MainBase::PlainAreaMouseMove, &MainBase::PlainAreaMouseUp);
  for (PictureArea* a : {t.DeckBox, t.DiscardArea, t.PlayerArea, t.Table, t.picStatusBar})
    if (a) a->onDblClick = [this] { DblClick(); };
}

void MainBase::WatchSessionEnd(QObject* context) {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(app, &QGuiApplication::commitDataRequest, context, [this] { sessionEnding_ = true; });
}

void MainBase::DeckBoxMouseDown(int button, int shift, int x, int y) {
  StockReleaseDuringPress = false;
  if (!PressAccepted(true)) return;
  pressOwner_ = 0;
  if (button != MouseLeft) return;
  gestureOpen_ = true;
  pressOwner_ = DragStock;
  BusyFlag() = true;
  StockMouseDown(button, shift, x, y);
  // A quick click: its release came while the card was being lifted.
  if (StockReleaseDuringPress) {
    StockReleaseDuringPress = false;
    gestureOpen_ = false;
    pressOwner_ = 0;
    StockMouseUp(button, shift, x, y);
  }
  BusyFlag() = false;
}

void MainBase::DeckBoxMouseMove(int button, int shift, int x, int y) { DragMoveEvent(DragStock, button, shift, x, y); }

void MainBase::DeckBoxMouseUp(int button, int shift, int x, int y) {
  gestureOpen_ = false;
  const bool own = pressOwner_ == DragStock;
  if (own) pressOwner_ = 0;
  if (DoubleClickPending) {
    DoubleClickPending = false;
  } else if (PressRefusedFlag()) {
    if (RefusedStockRelease(button)) StockReleaseDuringPress = true;
  } else if (!own && button == MouseLeft) {
    // A left release that no press of the stock began.
  } else if (DragQueueActive) {
    QueueRelease(button, shift, x, y);
  } else if (button == MouseRight && !BusyFlag()) {
    OpenTablePopup();
  } else {
    RunStockRelease(button, shift, x, y, own);
  }
}

void MainBase::PressHand(int button, int shift, int x, int y) {
  BusyFlag() = true;
  HandMouseDown(button, shift, x, y);
  BusyFlag() = false;
}

void MainBase::PlayerAreaMouseDown(int button, int shift, int x, int y) {
  if (!PressAccepted(true)) return;
  gestureOpen_ = true;
  pressOwner_ = DragHand;
  PressHand(button, shift, x, y);
}

void MainBase::PlayerAreaMouseMove(int button, int shift, int x, int y) { DragMoveEvent(DragHand, button, shift, x, y); }

void MainBase::PlayerAreaMouseUp(int button, int shift, int x, int y) {
  gestureOpen_ = false;
  bool own = pressOwner_ == DragHand;
  if (own) pressOwner_ = 0;
  // The release of a refused press.
  if (PressRefusedFlag()) {
    DoubleClickPending = false;
    return;
  }
  // The second click of a double click on the hand is a press of its own.
  if (DoubleClickPending) {
    DoubleClickPending = false;
    if (shift != 0 || button != MouseLeft || BusyFlag()) return;
    PressHand(button, shift, x, y);
    own = true;
  }
  // A release that no press of the hand began.
  if (!own) return;
  // A drag step runs: the release waits in the slot.
  if (DragQueueActive) {
    QueueRelease(button, shift, x, y);
    return;
  }
  // The right button: the pop-up menu, with the card's item when plays need confirming.
  if (button == MouseRight && !BusyFlag() && HandRightClick(x, y)) return;
  // The release body.
  if (BusyFlag()) return;
  BusyFlag() = true;
  HandMouseUp(button, shift, x, y);
  BusyFlag() = false;
}

void MainBase::TableMouseDown(int, int, int, int) { DragQueueActive = false; }

void MainBase::TableMouseUp(int button, int, int x, int y) {
  if (DoubleClickPending) {
    DoubleClickPending = false;
    return;
  }
  if (BusyFlag()) return;
  if (button == MouseLeft) {
    // The mat click runs as a body of its own.
    BodyScope scope(*this);
    RunMatClick(button, x, y);
  } else if (button == MouseRight) {
    OpenTablePopup();
  }
}

void MainBase::OpponentAreaMouseDown(int, int, int, int) { DragQueueActive = false; }

void MainBase::PlainAreaMouseMove(int, int, int, int) {
  EndHover();
  if (AutoPlayerRuns()) ShowBusyPointer();
}

void MainBase::PlainAreaMouseUp(int button, int, int, int) {
  if (button == MouseRight && !BusyFlag()) OpenTablePopup();
}

void MainBase::RulesMouseUp(int button, int shift, int x, int y) {
  if (button == MouseLeft) ToggleRulesPanel();
  else PlainAreaMouseUp(button, shift, x, y);
}

void MainBase::DblClick() { DoubleClickPending = true; }

void MainBase::StatusBarMouseDownHandler(int button, int shift, int x, int y) {
  if (BusyFlag() && !AutoPlayerRuns()) {
    PressRefusedFlag() = true;
    if (OpponentToMove()) ShowActionMessage(MessageWaitForTurn);
    return;
  }
  PressRefusedFlag() = false;
  BusyFlag() = true;
  RunStatusBarDown(button, shift, x, y);
  if (!AutoPlayerRuns()) BusyFlag() = false;
}

void MainBase::StatusBarMouseMoveHandler(int button, int shift, int x, int y) {
  if ((BusyFlag() || PressRefusedFlag()) && !AutoPlayerRuns()) return;
  BusyFlag() = true;
  RunStatusBarMove(button, shift, x, y);
  if (!AutoPlayerRuns()) BusyFlag() = false;
}

void MainBase::StatusBarMouseUpHandler(int button, int shift, int x, int y) {
  if ((PressRefusedFlag() && !AutoPlayerRuns()) || DoubleClickPending) {
    DoubleClickPending = false;
    return;
  }
  // Never inside another body; while the AutoPlayer runs the flag stays set for its whole run.
  if (BusyFlag() && !AutoPlayerRuns()) return;
  BusyFlag() = true;
  RunStatusBarUp(button, shift, x, y);
  if (!AutoPlayerRuns()) BusyFlag() = false;
}

// ---- the close during a wait ----

bool MainBase::CloseDuringWait(QMenu* popup, bool& messageBoxOpen, const std::function<bool()>& exitGame) {
  if (closing_) return false;
  closing_ = true;
  if (popup) popup->hide();
  std::vector<QPointer<QDialog>> hidden;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
      d->hide();
      hidden.emplace_back(d);
    }
  const bool boxWasOpen = messageBoxOpen;
  messageBoxOpen = false;
  const bool ended = exitGame();
  closing_ = false;
  for (auto& d : hidden) {
    if (!d) continue;
    if (ended) d->done(0);
    else d->show();
  }
  if (!ended) messageBoxOpen = boxWasOpen;
  return ended;
}

// ---- the AutoPlayer ----

void MainBase::CmdAutoPlayer(bool welcome) {
  SessionFields g = Session();
  bool& checked = AutoPlayCheckedFlag();
  // The toggle. The waiting state belongs to this call: a stop call leaves the running call's
  // remembered value alone.
  g.CommandBusy = true;
  checked = !checked;
  CheckAutoPlayItem(checked);
  const bool waiting = g.WaitingForStart;
  g.WaitingForStart = false;
  if (!checked) {
    // The running loop sees the mark at its next poll; a pause or glide in progress ends now.
    platform::forms::EndPauses();
    return;
  }

  // An unsaved scoreboard may be saved first.
  if (ScoreboardUnsaved()) {
    g.PendingSpeech = "Save scoreboard?";
    if (ShowProgramBox("Save updated scoreboard for " + g.PlayerName + "?", IconQuestion, "Yes", "No", 1,
                       "Initiating AutoPlay") == AnswerYes)
      SavePlayerScoreboard();
  }

  // The skill.
  g.AutoPlayerSkill = -1;
  if (welcome) g.AutoPlayerSkill = WelcomeSkill;
  else AskAutoPlayerSkill();
  if (g.AutoPlayerSkill < 0 || g.AutoPlayerSkill > HighestSkill || platform::forms::IsQuitting()) {
    checked = false;
    CheckAutoPlayItem(false);
    g.AutoPlayerSkill = -1;
    g.WaitingForStart = waiting;
    if (waiting) MoveCursorToStartButton();
    g.CommandBusy = false;
    return;
  }
  RunAutoPlayer(waiting);
}

void MainBase::StopAutoPlayer() {
  // The second call of the toggle: the item is unchecked and the running loop ends.
  if (AutoPlayCheckedFlag()) CmdAutoPlayer(false);
}

void MainBase::PointToStartButton() {
  if (!AutoPlayerRuns()) PlacePointerOnStartButton();
}

void MainBase::ShowAutoPlayerFinished() {
  SessionFields g = Session();
  g.PendingSpeech = "Resume normal play.";
  ShowProgramBox("Finished.  Resume normal play.", IconInfo, "OK", g.GameNumber > 1 ? "Scores" : "", 1,
                 std::string(Profile.Title) + " " + "AutoPlayer");
}

// ---- the first run and the read-me ----

std::string MainBase::ReadSetting(const std::string& key, const std::string& defaultValue) {
  return platform::GetSetting(Profile.Title, Profile.SettingsSection, key, defaultValue);
}

int MainBase::OfferAutoPlayerOnFirstRun() {
  // The first run on this computer (the marker "FirstRun" of the program's section is set now)
  // offers the AutoPlayer.
  if (ReadSetting("FirstRun", "True") != "True") return 1;
  WriteSetting("FirstRun", "False", "True");
  const std::string title = Profile.Title;
  return ShowProgramBox("As this is the first time you have run " + title + ",\n" +
                            "you might want to try the AutoPlayer to watch the\n" +
                            "game being played before you take a turn yourself.",
                        IconInfo, "Skip", "Autoplay", 2, "Welcome To " + title);
}

void MainBase::OpenProgramFile(const std::string& file, const std::string& missing, const std::string& unassociated) {
  const int result = OpenDocument(platform::ProgramFolder() + file);
  if (result == FileMissing) ShowProgramBox(missing, IconStop, "OK", "", 1, Profile.Title);
  else if (result == NoAssociation) ShowProgramBox(unassociated, IconStop, "OK", "", 1, Profile.Title);
}

void MainBase::OpenReadMe() {
  OpenProgramFile(Profile.ReadMeFile, std::string("Unable to find ") + Profile.ReadMeName,
                  std::string("Unable to associate ") + Profile.ReadMeName);
}

bool MainBase::RunCommandBody(const std::function<void()>& body) {
  if (BusyFlag()) return false;
  BodyScope scope(*this);
  BusyFlag() = true;
  body();
  BusyFlag() = false;
  return true;
}

void MainBase::OpenReadMeGeneral() {
  OpenProgramFile(ReadMeGeneralFile, "Unable to find README.TXT", "Unable to associate README.TXT");
}

void MainBase::OpenHomePage() {
  OpenProgramFile(HomePageFile, "Unable to access Internet", "Unable to access Internet");
}

}  // namespace framework
