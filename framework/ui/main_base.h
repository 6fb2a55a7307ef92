// What the main windows of the rummy-family programs share beside their tables: the program's
// profile (its titles, version, settings section, help and read-me files, side and mode
// codes), the input guards of the table's handlers (one gesture or command body at a time,
// the refused press whose moves and release are ignored, the second click of a double click),
// the one-entry pending-event slot that collects the moves and the release arriving while a
// drag step lets events run, the gesture that lost its release, the close that comes during a
// wait, the first run's offer of the AutoPlayer and the read-me command; the handlers of the
// areas both tables have, over the program's gesture bodies; the start-up's shared steps; the
// AutoPlayer's toggle and skill, over the program's run.
//
// Each program's Main derives from its table and from MainBase, and answers the hooks below
// from its own game state; the drag areas are the program's own small numbers (0 is none).
#pragma once

#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <type_traits>

#include "framework/geometry.h"
#include "framework/table_ops.h"
#include "platform/forms/picture_area.h"

class QDialog;
class QMenu;
class QObject;

namespace framework {

class TableWindow;
using platform::forms::PictureArea;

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

// The action message of a press refused in the opponent's turn ("Wait for your turn.").
constexpr int MessageWaitForTurn = 1;

// The drag areas both tables have, as the pending-event slot numbers them (the gin rummy
// program's pile is 2).
constexpr int DragStock = 1;
constexpr int DragHand = 3;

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

// A point of an area in client pixels.
inline QPoint ClientPoint(const PictureArea* area, int x, int y) { return area->pos() + QPoint(x, y); }
// Whether a client point lies over the drawn cards of the visible hand strip (the cards from
// handLeft, handWidth wide, in strip pixels).
bool OverDrawnHand(const PictureArea* strip, int handLeft, int handWidth, QPoint p);
// The hand drag's test position in strip pixels: the floating card's left edge a quarter card
// below its top, or the pointer when no card floats.
QPoint HandTestPosition(const PictureArea* strip, const PictureArea* floatCard, bool floating, int cardHeight, int x,
                        int y);

// Opens a file with the desktop's opener (never a shell): 0 opened, 2 missing, 31 the opener
// failed.
int OpenWithDesktop(const std::string& path);

// It shares the table's framework::TableOps (a virtual base of both), so the shared routines
// reach the program's message box, action messages, pointer and scoreboard directly.
class MainBase : public virtual TableOps {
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

  // ---- start-up ----
  std::string HelpFile;
  bool StartupDone = false;
  // The previous exit's check (with its Safe Mode offer), the choice of the player (mode 1 at
  // start-up, 3 from the menu) with the player's records, and the player's preferences.
  virtual void CheckPreviousExit() = 0;
  virtual void ChangePlayers(int mode) = 0;
  virtual void LoadPreferences() = 0;

  // ---- gesture state (area pixels) ----
  int PressPointX = 0;
  int PressPointY = 0;
  int DragPointX = 0;
  int DragPointY = 0;
  bool StockDragVisitedTarget = false;

  // ---- the handlers of the areas (button, shift, x, y in the area's pixels) ----
  void DeckBoxMouseDown(int button, int shift, int x, int y);
  void DeckBoxMouseMove(int button, int shift, int x, int y);
  void DeckBoxMouseUp(int button, int shift, int x, int y);
  void PlayerAreaMouseDown(int button, int shift, int x, int y);
  void PlayerAreaMouseMove(int button, int shift, int x, int y);
  void PlayerAreaMouseUp(int button, int shift, int x, int y);
  void TableMouseDown(int button, int shift, int x, int y);
  void TableMouseUp(int button, int shift, int x, int y);
  void OpponentAreaMouseDown(int button, int shift, int x, int y);
  void StatusBarMouseDownHandler(int button, int shift, int x, int y);
  void StatusBarMouseMoveHandler(int button, int shift, int x, int y);
  void StatusBarMouseUpHandler(int button, int shift, int x, int y);
  void RulesMouseUp(int button, int shift, int x, int y);
  // The window itself, the banners, the score sheet and the opponent's strip.
  void PlainAreaMouseMove(int button, int shift, int x, int y);
  void PlainAreaMouseUp(int button, int shift, int x, int y);
  void DblClick();

  // Binds handlers of the program's window (nullptr: none) to an area's mouse events.
  template <class M>
  static void BindArea(M* main, PictureArea* area, std::type_identity_t<void (M::*)(int, int, int, int)> down,
                       std::type_identity_t<void (M::*)(int, int, int, int)> move,
                       std::type_identity_t<void (M::*)(int, int, int, int)> up) {
    if (!area) return;
    if (down) area->onMouseDown = [main, down](int b, int s, int x, int y) { (main->*down)(b, s, x, y); };
    if (move) area->onMouseMove = [main, move](int b, int s, int x, int y) { (main->*move)(b, s, x, y); };
    if (up) area->onMouseUp = [main, up](int b, int s, int x, int y) { (main->*up)(b, s, x, y); };
  }
  // Binds the handlers above to the table's areas, and the double click to the areas that
  // have a gesture (the program binds its own areas after).
  void ConnectSharedHandlers(TableWindow& table);

  // ---- the program's gesture bodies the handlers run ----
  virtual void StockMouseDown(int button, int shift, int x, int y) = 0;
  virtual void StockMouseUp(int button, int shift, int x, int y) = 0;
  virtual void HandMouseDown(int button, int shift, int x, int y) = 0;
  virtual void HandMouseUp(int button, int shift, int x, int y) = 0;

  // How many gesture or command bodies run now, and the most that ever ran at once.
  int BodyDepth() const { return bodyDepth_; }
  int MaxBodyDepth() const { return maxBodyDepth_; }

  // ---- the AutoPlayer ----
  // Toggles the AutoPlayer: the first call sets it up (an unsaved scoreboard may be saved
  // first, then the skill is asked) and the program's run plays game after game until a
  // second call (the menu item, the status bar's Stop button) unchecks it. welcome: the
  // first-run offer's start, at Expert without the skill dialog.
  void CmdAutoPlayer(bool welcome);
  // Switches a running AutoPlayer off (its menu item unchecked; its loop stops).
  void StopAutoPlayer();
  // The player dialog for the AutoPlayer's skill: sets AutoPlayerSkill (-1 cancelled),
  // AutoPlayQuick and AutoPlayQuiet.
  virtual void AskAutoPlayerSkill() = 0;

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

  // Opens a document of the program folder with the desktop's opener (the codes of
  // OpenWithDesktop); tests put a recorder in its place.
  virtual int OpenDocument(const std::string& path) { return OpenWithDesktop(path); }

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
  // The engine's fields the shared routines read and write.
  struct SessionFields {
    bool& CommandBusy;
    bool& WaitingForStart;
    int& AutoPlayerSkill;
    std::string& PlayerName;
    std::string& PendingSpeech;
    int& GameNumber;
  };
  virtual SessionFields Session() = 0;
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
  // The AutoPlayer's menu item (its check mark), the unsaved scoreboard and its saving, the
  // pointer to the Start button.
  virtual bool& AutoPlayCheckedFlag() = 0;
  virtual void CheckAutoPlayItem(bool on) = 0;
  virtual bool ScoreboardUnsaved() = 0;
  // The AutoPlayer's run once its skill is known: the set-up, game after game until the item
  // is unchecked, and the tear-down back to the player's own session (waiting: play waited for
  // the Start button when it began).
  virtual void RunAutoPlayer(bool waiting) = 0;
  // Puts the pointer on the Start button, never while the AutoPlayer plays (its Stop button
  // takes the place; the set-up puts the pointer there before it runs).
  void PointToStartButton();
  // Where the program's table puts the pointer for the Start button.
  virtual void PlacePointerOnStartButton() = 0;
  // The AutoPlayer's closing box: "Scores" once a game was completed.
  void ShowAutoPlayerFinished();
  // A gesture whose release never came is put back (the lifted card, the pointer).
  virtual void ResetGestureState() = 0;
  // Whether it is the opponent's turn ("Wait for your turn" to a refused press of the bar).
  virtual bool OpponentToMove() const = 0;
  // The pop-up menu without a card's item.
  virtual void OpenTablePopup() = 0;
  // The status bar's bodies.
  virtual void RunStatusBarDown(int button, int shift, int x, int y) = 0;
  virtual void RunStatusBarMove(int button, int shift, int x, int y) = 0;
  virtual void RunStatusBarUp(int button, int shift, int x, int y) = 0;
  // A left click on the mat, and on the rules panel.
  virtual void RunMatClick(int button, int x, int y) = 0;
  virtual void ToggleRulesPanel() = 0;
  // Whether a release of the stock after a refused press is the one of the refused lift (a
  // left release; every button in the pinochle program).
  virtual bool RefusedStockRelease(int button) const { return button == MouseLeft; }
  // The release of the stock that is no drag, no refusal and no pop-up: its body. own says
  // whether a press of the stock began it.
  virtual void RunStockRelease(int button, int shift, int x, int y, bool own) = 0;
  // A right click on the hand strip the program answers itself (the pop-up with a card's
  // item, or without one off the cards); false lets the release body run.
  virtual bool HandRightClick(int x, int y) = 0;
  // The program's box with up to two buttons.
  int ShowProgramBox(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                     int defaultButton, const std::string& title) {
    return ShowMessageDialog(text, icon, b1, b2, "", "", defaultButton, title);
  }
  // A value of the program's section of the settings store; written only when it differs from
  // the default.
  virtual std::string ReadSetting(const std::string& key, const std::string& defaultValue);
  virtual void WriteSetting(const std::string& key, const std::string& value, const std::string& defaultValue) {
    SaveSettingIfChanged(Profile.SettingsSection, key, value, defaultValue);
  }

  // ---- the start-up's shared steps ----
  // The help file's path, a status font that cannot be used dropped; the layout held.
  void BeginStartup(TableGeometry& geometry);
  // Sizing held, the busy flag set and the hourglass shown for the rest of the start-up.
  void HoldForStartup(TableGeometry& geometry);
  // The first card images; without them the program says so and ends (false).
  bool LoadFirstCardImages(TableWindow& table, int width);
  // The previous exit, the player and the player's preferences.
  void LoadPlayer(TableGeometry& geometry);

  // ---- the guards ----
  // The press guard of the drag areas; false when the press was refused.
  bool PressAccepted(bool dragArea);
  // A move of a drag area: the step runs now, or waits in the slot while one runs.
  void DragMoveEvent(int area, int button, int shift, int x, int y);
  // A release while a step runs: replayed after the step.
  void QueueRelease(int button, int shift, int x, int y);
  // What every put-back gesture clears of the slot and the press guards.
  void ClearGestureSlot();
  // A press of the hand strip runs its body under the busy flag.
  void PressHand(int button, int shift, int x, int y);

  // The drag area whose press opened the gesture in progress: its moves and its release are
  // the gesture's; a move or a release of another area that no press of its own began is
  // ignored, so a body never acts on what another gesture left behind.
  int pressOwner_ = 0;
  bool gestureOpen_ = false;  // an accepted press awaits its release
  // The end of the desktop session is watched: a close that comes from it is no clean exit
  // of the user's, so the mark of a clean exit is then not written.
  void WatchSessionEnd(QObject* context);
  bool KeepsOutAtSessionEnd(const std::string& key) const { return sessionEnding_ && key == "LastExitOK"; }
  // The window's activation changed: a gesture whose release may never come is looked at.
  void ActivationChanged(QObject* context, bool active) {
    if (!active) ScheduleGestureCheck(context);
  }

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
  bool sessionEnding_ = false;
};

}  // namespace framework
