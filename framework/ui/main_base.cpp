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

#include "platform/runtime/paths.h"

namespace framework {

namespace {
// How often a gesture that lost its release is looked at again while a box is open.
constexpr int GestureCheckMs = 200;
constexpr int IconStop = 1;
constexpr int IconInfo = 5;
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

// ---- the first run and the read-me ----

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
  const int result = OpenProgramDocument(platform::ProgramFolder() + file);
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
