// What the main windows of the rummy-family programs share beside their tables: the program's
// profile (its titles, version, settings section, help and read-me files, side and mode
// codes), the input guards of the table's handlers (one gesture or command body at a time,
// the refused press whose moves and release are ignored, the second click of a double click),
// the one-entry pending-event slot that collects the moves and the release arriving while a
// drag step lets events run, the gesture that lost its release, the close that comes during a
// wait, the first run's offer of the AutoPlayer and the read-me command.
//
// Each program's Main derives from its table and from MainBase, and answers the hooks below
// from its own game state; the drag areas are the program's own small numbers (0 is none).
#pragma once

#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

class QDialog;
class QMenu;
class QObject;

namespace framework {

// The mode codes the shared routines take; each program maps them to its own numbers (the
// gin rummy program 800 to 803, the pinochle program 1 to 4).
enum class ModeCode { First = 0, Second = 1, Third = 2, Fourth = 3 };

struct ProgramProfile {
  const char* ProgramName;      // the one-copy lock and the per-user data folder
  const char* Title;            // captions and texts ("Gin Rummy")
  const char* Version;          // the splash's version label
  const char* SettingsSection;  // the program's section of the settings store
  const char* HelpFile;         // below the program folder ("\gorvikmy.hlp")
  const char* ReadMeFile;       // the game's read-me, below the program folder ("/readgin.txt")
  const char* ReadMeName;       // its name in the failure messages ("READGIN.TXT")
  const char* TemporaryGamesFile;
  int PlayerSide;               // the player's side code
  int ModeCodes[4];             // the program's numbers for ModeCode First..Fourth
  int Mode(ModeCode m) const { return ModeCodes[static_cast<int>(m)]; }
};

// Mouse buttons and shift keys in the codes the gestures are written in.
constexpr int MouseLeft = 1;
constexpr int MouseRight = 2;
constexpr int MouseMiddle = 4;

// Sets a step guard for one step and clears it however the step ends.
struct StepGuard {
  explicit StepGuard(bool& flag) : f(flag) { f = true; }
  ~StepGuard() { f = false; }
  StepGuard(const StepGuard&) = delete;
  StepGuard& operator=(const StepGuard&) = delete;
  bool& f;
};

// Whether a point lies more than distance pixels from another along either axis.
inline bool Far(int x, int y, int px, int py, int distance) {
  return std::abs(x - px) > distance || std::abs(y - py) > distance;
}

// Opens a file with the desktop's opener (never a shell): 0 opened, 2 missing, 31 the opener
// failed.
int OpenWithDesktop(const std::string& path);

class MainBase {
 public:
  explicit MainBase(const ProgramProfile& profile) : Profile(profile) {}
  virtual ~MainBase() = default;
  MainBase(const MainBase&) = delete;
  MainBase& operator=(const MainBase&) = delete;

  const ProgramProfile& Profile;

  // ---- input guards and the pending-event slot ----
  bool DoubleClickPending = false;
  bool MenuBusy = false;
  bool StockReleaseDuringPress = false;
  bool DragQueueActive = false;
  int QueuedEventKind = 0;  // 0 empty, 1 a move, 2 a release
  int QueuedButton = 0;
  int QueuedShift = 0;
  int QueuedX = 0;
  int QueuedY = 0;
  int MoveEventCount = 0;
  int LastQueuedMoveCount = 0;
  bool QueueWriteLock = false;

  // How many gesture or command bodies run now, and the most that ever ran at once.
  int BodyDepth() const { return bodyDepth_; }
  int MaxBodyDepth() const { return maxBodyDepth_; }

  // The first run on this computer offers the AutoPlayer: 2 when the user chose "Autoplay",
  // else 1 ("Skip", or not the first run).
  virtual int OfferAutoPlayerOnFirstRun();
  // Opens a file of the program folder with the desktop's opener (never a shell); its two
  // failures are told in the program's box.
  void OpenProgramFile(const std::string& file, const std::string& missing, const std::string& unassociated);
  // The game's own read-me, the read-me of all the games and the maker's home page.
  void OpenReadMe();
  void OpenReadMeGeneral();
  void OpenHomePage();

 protected:
  // Counts the gesture and command bodies that run, so that no two ever run at once.
  struct BodyScope {
    explicit BodyScope(MainBase& main) : m(main) { m.maxBodyDepth_ = std::max(m.maxBodyDepth_, ++m.bodyDepth_); }
    ~BodyScope() { --m.bodyDepth_; }
    BodyScope(const BodyScope&) = delete;
    BodyScope& operator=(const BodyScope&) = delete;
    MainBase& m;
  };

  // Runs a command as a body of its own with the busy flag set; false (and nothing run) while
  // another runs.
  bool RunCommandBody(const std::function<void()>& body);

  // ---- what the program answers ----
  virtual bool& BusyFlag() = 0;         // CommandBusy
  virtual bool& PressRefusedFlag() = 0;  // PressRefused
  virtual bool AutoPlayerRuns() const = 0;
  // A press refused while a body runs: the "wait for your turn" message in the opponent's
  // turn, else the platform beep.
  virtual void RefusedPressFeedback() = 0;
  // A move over a drag area: the status-button hover ends; the hourglass while the AutoPlayer
  // runs.
  virtual void EndHover() = 0;
  virtual void ShowBusyPointer() = 0;
  virtual void RunDragStep(int area, int button, int shift, int x, int y) = 0;
  virtual void RunReleaseBody(int area, int button, int shift, int x, int y) = 0;
  // A gesture whose release never came is put back (the lifted card, the pointer).
  virtual void ResetGestureState() = 0;
  // The program's message box and the desktop's opener (0 opened, 2 missing, 31 failed).
  virtual int ShowProgramBox(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                             int defaultButton, const std::string& title) = 0;
  virtual int OpenProgramDocument(const std::string& path) = 0;
  virtual std::string ReadSetting(const std::string& key, const std::string& defaultValue) = 0;
  virtual void WriteSetting(const std::string& key, const std::string& value, const std::string& defaultValue) = 0;

  // ---- the guards ----
  // The press guard of the drag areas; false when the press was refused.
  bool PressAccepted(bool dragArea);
  // A move of a drag area: the step runs now, or waits in the slot while one runs.
  void DragMoveEvent(int area, int button, int shift, int x, int y);
  // A release while a step runs: replayed after the step.
  void QueueRelease(int button, int shift, int x, int y);

  // The drag area whose press opened the gesture in progress: its moves and its release are
  // the gesture's; a move or a release of another area that no press of its own began is
  // ignored, so a body never acts on what another gesture left behind.
  int pressOwner_ = 0;
  bool gestureOpen_ = false;  // an accepted press awaits its release
  // Looks again, while a box is open or the window lost the focus, whether the release of the
  // open gesture can still come; resets it when not.
  void ScheduleGestureCheck(QObject* context);

  // The close that comes in the middle of a pause, a glide or a question: the pop-up and the
  // open boxes are put away so that the exit routine can ask, and closed for good when the
  // program ends (else shown again). exitGame returns whether the program ends.
  bool CloseDuringWait(QMenu* popup, bool& messageBoxOpen, const std::function<bool()>& exitGame);

 private:
  int bodyDepth_ = 0;
  int maxBodyDepth_ = 0;
  bool closing_ = false;
};

}  // namespace framework
