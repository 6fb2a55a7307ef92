// The pinochle program's main window "Main": the table of pinochle_table.h with the start-up
// and shut-down orders, the handlers of its areas with their guards (framework/ui/main_base.h:
// one body at a time, the refused press, the double click, the pending-event slot), the
// gesture bodies that turn the mouse into the engine's player entries
// (pinochle/engine/player_moves.h), the menu bar and the pop-up menu with their commands, and
// the AutoPlayer over the engine's pass.
//
// Mouse buttons keep the codes the gestures are written in (left 1, right 2, middle 4; Shift
// 1, Ctrl 2, Alt 4); the picture areas translate Qt's once.
#pragma once

#include <QPoint>
#include <string>

#include "framework/ui/main_base.h"
#include "framework/ui/menu_bar.h"
#include "pinochle/engine/player_moves.h"
#include "pinochle/ui/pinochle_table.h"

class QMenu;
class QAction;

namespace pinochle_ui {

using framework::MouseLeft;
using framework::MouseRight;

// The program's name for the one-copy lock, the per-user data folder and the settings.
constexpr const char* ProgramName = "pelmont32";
constexpr const char* ProgramTitle = "Pinochle";
constexpr const char* ProgramVersion = "6.1.1";
extern const framework::ProgramProfile PinochleProfile;

// A drag wanders this many pixels from its press before it lifts a card.
constexpr int DragThreshold = 3;

class Main : public PinochleTable, public framework::MainBase, public framework::MainMenus {
 public:
  explicit Main(pinochle::Game& game, QWidget* parent = nullptr);
  ~Main() override;

  // ---- start-up and shut-down (main_window.cpp) ----
  // The start-up order (the window's load); false when the program is to end.
  bool FormLoad();
  // The window's close (the close box, or the program's own close): the shut-down order.
  void QueryUnload();
  // Tests and the benchmark: the program never ends the process (EndProgram only records).
  bool KeepProcess = false;
  bool ProgramEnded = false;

  // ---- what the options, players and records bring later (standins.cpp) ----
  // The option defaults and the factory colours, before the player's preferences.
  virtual void ApplyOptionDefaults();
  // The abnormal-exit check with its Safe Mode offer.
  void CheckPreviousExit() override;
  // Chooses the player (mode 1 at start-up, 3 from the menu) and opens the player's records.
  void ChangePlayers(int mode) override;
  // The player's preferences applied.
  void LoadPreferences() override;
  // The player dialog for the AutoPlayer's skill (sets AutoPlayerSkill, -1 cancelled,
  // AutoPlayQuick and AutoPlayQuiet) and for the opponent's skill.
  void AskAutoPlayerSkill() override;
  virtual void AskOpponentSkill();
  // The League Table, the Hall of Fame and the About window.
  virtual void ShowLeagueTable();
  virtual void ShowHallOfFame();
  virtual void ShowAbout();
  virtual void ShowPreferencesDialog();
  virtual void ShowHelp(int command);
  bool SwitchCancelled = false;
  // "Start dealing automatically": deal at start-up without the Start button.
  bool PrefAutoStart = false;

  // ---- gesture state (area pixels; the press and drag points are framework::MainBase's) ----
  bool StockCardLifted = false;
  bool DragInProgress = false;
  // Whether a refusal text stands in the message field (the stock's drag and release wait).
  virtual bool RefusalTextShown() const { return RefusalShown(); }

  // ---- the trick area's handlers (the other areas' are framework::MainBase's) ----
  void DiscardAreaMouseMove(int button, int shift, int x, int y);
  void DiscardAreaMouseUp(int button, int shift, int x, int y);

  // ---- the gesture bodies (gestures.cpp) ----
  void StockMouseDown(int button, int shift, int x, int y) override;
  void StockDragMove(int button, int shift, int x, int y);
  void StockMouseUp(int button, int shift, int x, int y) override;
  void HandMouseDown(int button, int shift, int x, int y) override;
  void HandDragMove(int button, int shift, int x, int y);
  void HandMouseUp(int button, int shift, int x, int y) override;
  // The status bar's Start and Stop buttons (the rest is the bar's own).
  void StatusStartReleased() override;
  void StatusStopReleased() override;
  void StatusExplain() override { CmdExplain(); }
  void StatusSuggest() override { CmdSuggest(); }
  void StatusUndo() override { CmdUndo(); }
  // Play waits for the Start button (the pointer moved onto it the first time).
  void EnterWaitForStart(bool movePointer);
  // Play starts from the Start button.
  void StartFromPressButton();
  // Where a point of the hand strip's drag lies (strip pixels).
  pinochle::DropTarget DropTargetAt(int stripX, int stripY) const;

  // ---- the pop-up menu (menus.cpp) ----
  void DoPopupMenu();
  // "Play " and the card's name for a card code, or -1 to hide the item.
  void SetPlayPopupCaption(int card);
  void MenuDiscardClick();
  void MenuPopupOpens();

  // ---- the menu bar and the commands (menus.cpp) ----
  // This program's own items; framework::MainMenus holds the shared ones.
  QAction *menuScoreTurns = nullptr, *menuAnalyzePlayer = nullptr, *menuReviewTricks = nullptr,
          *menuShowMeldTypes = nullptr, *menuShowOppMeldTypes = nullptr, *menuPopMeldDetails = nullptr;
  void BuildMenus();
  // A top menu opens: MenuBusy, and the items that depend on the moment.
  void MenuOpens(QMenu* menu);
  // A guarded menu command runs as a body of its own; it only beeps while MenuBusy or another
  // body runs.
  void RunGuardedMenuCommand(const std::function<void()>& command);
  void EnableMainMenus(bool on) override;
  void EnableMenuItem(const std::string& name, bool on) override;
  void CmdQuit();
  void CmdChangePlayers();
  void CmdRestartRound();
  void CmdRedealGame();
  void CmdResetScoreboard();
  void CmdSaveScoreboard();
  void CmdUndo();
  void CmdSwapCards();
  void CmdMusicPlaying();
  void CmdPreferences();
  void CmdPointsDetails();
  void CmdRoundScores();
  void CmdGameScores();
  void CmdLeagueTable();
  void CmdHallOfFame();
  void CmdToggleRulesBonuses();
  void CmdAnalyzeHand();
  void CmdReviewTricks();
  void CmdShowMeldTypes();
  void CmdShowOppMeldTypes();
  void CmdExplain();
  void CmdSuggest();
  void CmdRecall();
  void CmdShowDistribution();
  void CmdHelpContents();
  void CmdHelpSearch();
  void CmdHelpOnHelp();
  void CmdAbout();
  void CmdChangeSkill();
  void CmdPlayPopupCard();
  // The Recall report for an answer of its box (1 Recall, 2 Deduce, 3 Both).
  std::string RecallReport(int answer);

  // ---- the AutoPlayer and the player's session (autoplayer.cpp; the toggle is
  // framework::MainBase's CmdAutoPlayer) ----
  // 1 change players from the menu; 2 the AutoPlayer starts; 3 the AutoPlayer ends.
  void RestartSessionForPlayer(int mode);
  bool IsAutoPlayChecked() override { return autoPlayChecked_; }
  bool AutoPlayStopRequested() const override { return game().AutoPlayRunning && !autoPlayChecked_; }
  // Between two passes of the AutoPlayer (tests watch the run here).
  virtual void AfterAutoPlayerPass() {}

  // A gesture that lost its release (a box opened, the window lost the focus) is put back.
  void ResetGestureState() override;
  void EndProgram() override;
  void WaitForSound() override;
  void PickUpStockCard(bool faceUp, bool single) override;
  // The pointer goes to the Start button, never while the AutoPlayer plays.
  void MoveCursorToStartButton() override { PointToStartButton(); }
  void SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                            const std::string& defaultValue) override;

  // The drag areas of the pending-event slot.
  enum class DragArea { Stock = framework::DragStock, Hand = framework::DragHand };

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

  // ---- framework::MainBase's hooks ----
  bool& BusyFlag() override { return game().CommandBusy; }
  bool& PressRefusedFlag() override { return PressRefused; }
  bool AutoPlayerRuns() const override { return game().AutoPlayRunning; }
  void RefusedPressFeedback() override;
  void EndHover() override {}
  void ShowBusyPointer() override;
  void RunDragStep(int area, int button, int shift, int x, int y) override;
  void RunReleaseBody(int area, int button, int shift, int x, int y) override;
  bool OpponentToMove() const override;
  void OpenTablePopup() override;
  // The status bar's bodies (status_bar.cpp).
  void RunStatusBarDown(int button, int shift, int x, int y) override { StatusBarMouseDown(button, shift, x, y); }
  void RunStatusBarMove(int button, int shift, int x, int y) override { StatusBarMouseMove(button, shift, x, y); }
  void RunStatusBarUp(int button, int shift, int x, int y) override;
  void RunMatClick(int button, int x, int y) override;
  void ToggleRulesPanel() override;
  // The refused lift takes the stock's release of any button.
  bool RefusedStockRelease(int) const override { return true; }
  void RunStockRelease(int button, int shift, int x, int y, bool own) override;
  bool HandRightClick(int x, int y) override;
  SessionFields Session() override;
  bool& AutoPlayCheckedFlag() override { return autoPlayChecked_; }
  void CheckAutoPlayItem(bool on) override;
  bool ScoreboardUnsaved() override;
  void RunAutoPlayer(bool waiting) override;
  void PlacePointerOnStartButton() override { PinochleTable::MoveCursorToStartButton(); }

 public:
  bool PressRefused = false;

 private:
  void ConnectHandlers();
  static int Area(DragArea a) { return static_cast<int>(a); }
  // Where points of the table (client pixels) fall.
  bool OverDrawnHand(QPoint client) const;
  // The hand drag's test position in strip pixels: the floating card's left edge a quarter card
  // below its top, or the pointer when no card floats.
  QPoint HandTestPosition(int x, int y) const;
  void MoveFloatBy(int dx, int dy);

  bool autoPlayChecked_ = false;
  bool handDragged_ = false;   // the hand press became a drag
  bool matClickRunning_ = false;
};

}  // namespace pinochle_ui
