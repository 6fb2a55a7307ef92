// The gin rummy program's main window "Main": its start-up in order (one copy only, the card
// images, the defaults, the window size, the greeting, then AutoStart or the Start button),
// its shut-down in order (the one exit routine of the engine, for the close box and for the
// Exit path alike), and every mouse and timer handler of its areas with the guards against
// re-entry: CommandBusy (one body at a time), PressRefused (the moves and the release of a
// refused press are ignored), DoubleClickPending (the second click of a double click), the
// one-entry pending-event slot of the drag steps, and MenuBusy for the commands.
//
// The gesture bodies (table/gestures.cpp) decide what a press, a drag and a release on the
// stock, the pile, the hand strip, the melds and the mat mean, and carry it out through the
// engine's player-action entries (gin/actions.h), exactly as the Assistant does.
//
// Mouse buttons and shift keys keep the codes the gestures are written in (left 1, right 2,
// middle 4; Shift 1, Ctrl 2, Alt 4); the picture areas translate Qt's once.
#pragma once

#include <QRect>
#include <algorithm>
#include <string>

#include "framework/ui/main_base.h"
#include "framework/ui/menu_bar.h"
#include "table/table_window.h"

class QMenu;
class QAction;

namespace table {

constexpr int MouseLeft = 1;
constexpr int MouseRight = 2;
constexpr int MouseMiddle = 4;
constexpr int ShiftKey = 1;
constexpr int CtrlKey = 2;
constexpr int AltKey = 4;

// Pointer kinds the gestures set.
constexpr int PointerDefault = 0;
constexpr int PointerHourglass = 11;
constexpr int PointerNoDrop = 90;
constexpr int PointerDrop = 91;
constexpr int PointerShift = 93;
constexpr int PointerNewGroup = 94;

// A drag wanders this many pixels from its press before it lifts a card; a release on the
// pile within the click tolerance of the press is a click.
constexpr int DragThreshold = 3;
constexpr int ClickTolerance = 1;

// The program's name for the one-copy lock, the per-user data folder and the settings.
constexpr const char* ProgramName = "gorvik32";
constexpr const char* ProgramTitle = "Gin Rummy";
constexpr const char* ProgramVersion = "6.0.2";
// The same, with the files and codes, for the shared part of the main window.
extern const framework::ProgramProfile GinProfile;

class Main : public GinTable, public framework::MainBase, public framework::MainMenus {
 public:
  explicit Main(gin::Game& game, QWidget* parent = nullptr);
  ~Main() override;

  // ---- start-up and shut-down ----
  // The splash window's part of the start-up: refuses a second copy ("Duplicate Activation").
  // False when the program is to end.
  bool IntroLoad();
  // The start-up order (the window's load).
  void FormLoad();
  // The window's close (the close box, or the program's own close): the shut-down order. The
  // engine's exit routine serves this and the Exit path; the close box asks without "Cancel".
  void QueryUnload();

  // ---- routines of later parts that start-up reaches ----
  // The abnormal-exit check with its Safe Mode offer (table/preferences.h).
  void CheckPreviousExit() override;
  // Chooses the player (mode 1 at start-up: the last player when resuming, or the only one,
  // else the "Select Player" dialog; mode 3 the "Change Players" dialog, with the save
  // question) and opens that player's scoreboard (table/player_dialog.cpp).
  void ChangePlayers(int mode) override;
  // The player dialog, modal, in the role SwitchMode and the AutoPlayer's menu item give it;
  // returns how it closed (QDialog::Accepted for OK).
  virtual int ShowSwitchForm();
  QPointer<QDialog> SwitchFormOpen;
  // The player's preferences from the settings store, applied (table/preferences.h).
  void LoadPreferences() override;
  // (The first run's offer of the AutoPlayer is framework::MainBase's.)

  // ---- input guards and the pending-event slot (framework::MainBase) ----
  bool pressRefused() const { return PressRefused; }

  // ---- gesture state (area pixels; the press and drag points are framework::MainBase's) ----
  int SavedDiscardCount = 0;
  std::string LastPeekName;

  // ---- the handlers of the gin rummy program's own areas (the others are
  // framework::MainBase's) ----
  void DiscardAreaMouseDown(int button, int shift, int x, int y);
  void DiscardAreaMouseMove(int button, int shift, int x, int y);
  void DiscardAreaMouseUp(int button, int shift, int x, int y);
  void MeldAreaMouseDown(int button, int shift, int x, int y);
  void MeldAreaMouseMove(int button, int shift, int x, int y);
  void MeldAreaMouseUpHandler(int button, int shift, int x, int y);

  // ---- the gesture bodies ----
  void StockMouseDown(int button, int shift, int x, int y) override;
  void StockDragMove(int button, int shift, int x, int y);
  void StockMouseUp(int button, int shift, int x, int y) override;
  void DiscardPileMouseDown(int button, int shift, int x, int y);
  void DiscardDragMove(int button, int shift, int x, int y);
  void DiscardMouseUp(int button, int shift, int x, int y);
  void HandMouseDown(int button, int shift, int x, int y) override;
  void HandDragMove(int button, int shift, int x, int y);
  void HandMouseUp(int button, int shift, int x, int y) override;
  void MeldAreaPeek(int button, int shift, int x, int y);
  void MeldAreaPeekMove(int button, int shift, int x, int y);
  void MeldAreaMouseUp(int button, int shift, int x, int y);
  void StatusBarMouseDown(int button, int shift, int x, int y);
  void StatusBarMouseMove(int button, int shift, int x, int y);
  void StatusBarMouseUp(int button, int shift, int x, int y);

  // ---- the pop-up menu ----
  void DoPopupMenu();
  // "Discard " and the card's name for a card code, or -1 to hide the item.
  void SetDiscardPopupCaption(int card);
  void MenuDiscardClick();
  void MenuPopupOpens();

  // ---- the commands the status bar and the panel run ----
  void CmdExplain();
  void CmdSuggest();
  void CmdUndo();
  void CmdToggleRulesPoints();

  // ---- the menu bar and the other commands (table/menus.cpp) ----
  // Builds the menu bar and the pop-up menu (framework::MainMenus holds their items).
  void BuildMenus();
  // A top menu opens: MenuBusy, and the items that depend on the moment.
  void MenuOpens(QMenu* menu);
  // A guarded menu command: it only beeps while MenuBusy.
  void RunGuardedMenuCommand(const std::function<void()>& command);
  void EnableMainMenus(bool on) override;
  void EnableGameMenus(bool on) override;
  void EnableMenuItem(const std::string& name, bool on) override;
  void CmdQuit();
  void CmdChangePlayers();
  void CmdRestartRound();
  void CmdRedealGame();
  void CmdResetScoreboard();
  void CmdSaveScoreboard();
  void CmdSwapCards();
  void CmdMusicPlaying();
  void CmdPreferences();
  void CmdRoundScores();
  void CmdGameScores();
  void CmdLeagueTable();
  void CmdHallOfFame();
  void CmdRecall();
  void CmdShowDistribution();
  void CmdHelpContents();
  void CmdHelpSearch();
  void CmdHelpOnHelp();
  void CmdAbout();
  void CmdChangeSkill();
  // The Recall report for an answer of its box (1 Recall, 2 Deduce, 3 Both).
  std::string RecallReport(int answer);

  // ---- the AutoPlayer and the player's session (table/autoplayer.cpp; the toggle is
  // framework::MainBase's CmdAutoPlayer) ----
  // 800 change players from the menu; 801 the AutoPlayer starts; 802 the AutoPlayer ends.
  void RestartSessionForPlayer(int mode);

  // ---- the player dialog in the roles the commands ask of it ----
  // The AutoPlayer's skill: sets AutoPlayerSkill (-1 cancelled), AutoPlayQuick, AutoPlayQuiet.
  void AskAutoPlayerSkill() override;
  // The opponent's skill (PrefOpponentSkill).
  virtual void AskOpponentSkill();
  // Between two turns of the AutoPlayer, the round consistent (tests watch the run here).
  virtual void AfterAutoPlayerTurn() {}

  // ---- the cut for the deal and the card distribution (table/deal_cut.cpp, table/card_dist.cpp) ----
  // The cut window, modal; returns the side that starts (RoundStarter).
  int ShowDealCut() override;
  // The card distribution window, modal, over the card knowledge as it stands.
  void ShowCardDistribution();

  // A gesture that lost its release (a box opened, the window lost the focus) is put back.
  void ResetGestureState() override;
  void BoxOpened() override;
  void SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                            const std::string& defaultValue) override;

  // The stock, pile or hand drag that a move or a release of those areas belongs to.
  enum class DragArea { Stock = framework::DragStock, Pile = 2, Hand = framework::DragHand };

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 protected:
  // ---- framework::MainBase's hooks ----
  bool& BusyFlag() override;
  bool& PressRefusedFlag() override { return PressRefused; }
  bool AutoPlayerRuns() const override;
  void RefusedPressFeedback() override;
  void EndHover() override { EndStatusButtonHover(); }
  void ShowBusyPointer() override;
  void RunDragStep(int area, int button, int shift, int x, int y) override;
  void RunReleaseBody(int area, int button, int shift, int x, int y) override;
  bool OpponentToMove() const override;
  void OpenTablePopup() override;
  void RunStatusBarDown(int button, int shift, int x, int y) override;
  void RunStatusBarMove(int button, int shift, int x, int y) override;
  void RunStatusBarUp(int button, int shift, int x, int y) override;
  void RunMatClick(int button, int x, int y) override;
  void ToggleRulesPanel() override;
  void RunStockRelease(int button, int shift, int x, int y, bool own) override;
  bool HandRightClick(int x, int y) override;
  SessionFields Session() override;
  bool& AutoPlayCheckedFlag() override { return autoPlayChecked_; }
  void CheckAutoPlayItem(bool on) override;
  bool ScoreboardUnsaved() override;
  void RunAutoPlayer(bool waiting) override;
  void PlacePointerOnStartButton() override { MoveCursorToStartButton(); }

 private:
  void ConnectHandlers();
  static int Area(DragArea a) { return static_cast<int>(a); }
  // Where points of the table (client pixels) fall.
  bool OverDrawnHand(QPoint client) const;
  bool OverPile(QPoint client) const;
  bool OverMelds(QPoint client) const;
  bool OverMat(QPoint client) const;
  // The hand drag's test position in strip pixels: the floating card's left edge a quarter card
  // below its top, or the pointer when no card floats.
  QPoint HandTestPosition(int x, int y) const;
  void PutCardBack();
  void PutPileCardBack();
  void PutStockCardBack();

  bool handCardLifted_ = false;
  bool pileLifted_ = false;
  QRect pileRect_;                 // the pile as it lay when it was pressed (client pixels)
};

}  // namespace table
