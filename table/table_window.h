// The gin rummy table window: the main window's picture areas, its sizes and card sizes, the
// backgrounds, the drawing of hands, stock, pile and melds from the card-image sheet, the
// program's message box, the action messages and the Assist window. It is the engine's
// TableOps: every effect the rules ask for lands here.
//
// The geometry lives in the game state (gin/layout.h) and is computed there; this class
// applies it to the widgets and draws into the areas' backing images, only when told to.
// It also draws the owner-drawn status bar (table/status_bar.cpp), moves the floating card
// (table/card_motion.cpp), draws the score sheet, the banners and the rules or points panel
// (table/score_sheet.cpp), shows the round-result window and places the mouse pointer. The
// program's main window (table/main_window.h) adds the start-up, the shut-down and the mouse.
// Sound, music and speech go through the media devices of table/media.h.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>

#include "framework/ui/table_window.h"
#include "gin/game.h"
#include "gin/table_ops.h"
#include "platform/forms/picture_area.h"
#include "table/status_bar.h"

class QTimer;
class QDialog;

namespace framework {
class Media;
}

namespace table {

using platform::forms::PictureArea;
using framework::Media;

class GinTable : public framework::TableWindow, public gin::TableOps {
 public:
  explicit GinTable(gin::Game& game, QWidget* parent = nullptr);
  ~GinTable() override;

  gin::Game& game() { return game_; }
  // The media devices and what the media routines remember (never null).
  std::unique_ptr<Media> media;

  // ---- the controls (the shared ones are the base window's) ----
  PictureArea* MeldArea;

  // ---- screen and window sizes ----
  void SetMainWindowSize(int width, int height) override;
  void ApplyCustomWindowSize();
  void MaximizeMainWindow();
  void AdjustAfterUserResize() override;

  // ---- card sizes ----
  bool LoadCardImages(int width, const std::string& file) override;
  void AutoSelectCardSize(int h);
  void RescaleFontsForCardSize(int newClass, int oldClass);

  // ---- controls ----
  void LayoutMainControls() override;
  void LayoutSidePanels();
  void LayoutOpponentArea();
  void ShowScoresheetAndBars(bool visible);
  void ClearScoresheetPanel();
  // Mode 800 also clears the window and hides the status bar.
  void HideTableAreas(int mode);
  void HideAreas(bool clearWindow) override;
  void RedrawWholeTable() override;
  void ApplyDialogPanelStyle(QWidget* control);
  // Puts every area where the game state's geometry says.
  void ApplyAreaGeometry() override;
  // The left edge (twips) that centres a window width twips wide over the mat.
  int CentreDialogOnTable(double width, double twipsPerPixel);
  // The top (twips) of a dialog height twips high.
  int DialogTopTwips(double height);

  // ---- backgrounds ----
  void ApplyTableEffect(int mode, int width, int height);
  void ApplyMatEffect();
  void TileBackgroundOnMain(int x, int y, int width, int height);
  void TileMatOnTable(int x, int y, int width, int height);
  void ClearDeckBox();
  void ClearMeldArea(bool refresh);
  void ClearDiscardArea(bool refresh);

  // ---- card drawing ----
  void DrawPlayerCard(int slot, int width, int mode);
  void ClearHandStrip(int x, int width);
  void RefreshPlayerArea();
  void ApplySortButton();
  void LayoutOpponentHand();
  void DrawOpponentCard(int slot, int width, int mode);
  void RefreshOpponentArea();
  void DrawMeldCard(int meld, int card, bool clearBelow);
  void DrawMeldColumnFit(int meld);
  void ShowMeldTip(const std::string& text, int x, int y);

  // ---- the engine's operations (TableOps) ----
  void LayoutPlayerHand() override;
  void DrawPlayerHand() override;
  void RedrawPlayerHandPart(int slot, bool clear, bool redrawAll) override;
  void TrimHandWidthForEmptySlots() override;
  void ClearPlayerArea(bool refresh) override;
  void DrawOpponentHand(bool relayout) override;
  void ClearOpponentArea() override;
  void SetStockVisible(bool visible) override;
  void DrawStock(int rop) override;
  void DrawStockNormal() override;
  void HideStock() override;
  void DrawStockTopFaceUp() override;
  void DrawEmptyStock() override;
  void PlaceStock(int x, int y) override;
  void DrawDiscardPile() override;
  void DrawDiscardCard(int card, int index) override;
  void DrawDiscardTop() override;
  void RedrawDiscardPile(int index) override;
  void ClearDiscardArea() override { ClearDiscardArea(true); }
  void DrawMeldColumn(int meld) override;
  void RedrawMelds(int mode) override;
  void ClearMeldArea() override { ClearMeldArea(true); }
  void SetMeldAreaWidth(int pixels) override;
  void TurnUpStockToDiscard(int mode) override;
  void ResetTableForRound() override;
  void PrepareHandsForDeal() override;
  void SetOpponentAreaVisible(bool visible) override;
  void EnableTableArea(bool on) override;
  void EnableMeldArea(bool on) override;
  void DrawOpponentHandFaceUp() override;
  int ShowMessageDialog(const std::string& text, int icon, const std::string& button1, const std::string& button2,
                        const std::string& button3, const std::string& button4, int defaultButton,
                        const std::string& title) override;
  void CloseIntroWindow() override;
  void ShowActionMessage(int code) override;
  bool IsAutoPlayChecked() override { return autoPlayChecked_; }
  void EnableDiscardArea(bool on) override;
  void ScoresheetResized() override;
  void StopMusic() override;
  void CloseMusicDevice() override;
  void PlaySoundFile(const std::string& path, bool ring, bool wait) override;
  void WaitForSound() override;
  void Say(const std::string& text) override;
  void StopSpeech() override;
  void PurgeSpeech() override;
  void SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                            const std::string& defaultValue) override;
  void DeleteTemporaryGamesFile() override;
  // The player's record: saving it, and the completed games of the session.
  void SavePlayerScoreboard() override;
  void AppendGameToTempFile(int code, long day, int playerTotal, int opponentTotal) override;
  void UnloadDialogWindows() override;
  void UnloadPreferencesWindow() override;
  // The program ends at once (the settings are on disk already): the lock of the running copy is
  // given up and the process exits without returning.
  void EndProgram() override;

  // The AutoPlayer's closing box is open: its "Scores" shows the AutoPlayer's games.
  bool AutoPlayerGamesShown = false;
  // The Assist window, modal.
  virtual void ShowAssistWindow();
  bool AssistWindowOpen = false;

  // ---- the status bar ----
  StatusBarGeometry StatusBar;
  // (the panels, buttons, hover and tips are the base window's)
  void LayoutStatusBar() override;
  void DrawStatusField(int id) override;
  virtual void RedrawStatusBar(bool clear);
  void RedrawStatusButtons(int which) override;
  void ClearStatusFields();
  void BlankStatusCounters() override;
  void RedrawRoundAndTurn() override;
  int StatusBarHitTest(int x, int y) const;
  void EnterWaitForStart(bool movePointer);
  void SetStatusMessage(const std::string& text) override;
  void PrintStartPrompt(const std::string& text) override;
  void EraseStartPrompt() override;
  // The bar's five buttons, their icons and tips, and the state its face follows.
  framework::StatusButtonRow StatusButtons() const override;
  framework::StatusIcon StatusButtonIcon(int button) const override;
  std::string StatusButtonTipText(int button) const override;
  bool StatusWaitingForStart() const override { return game_.WaitingForStart; }
  bool StatusAutoPlayRunning() const override { return game_.AutoPlayRunning; }
  bool StatusTipsOff() const override { return game_.PrefNoTips; }

  // ---- the floating card and card motion ----
  // Timings of the motion (a glide waits one frame between its steps); tests set them to 0.
  int& GlideFrameMs = Float.FrameMs;
  // A stack dropped on the melds ends at the meld area's bottom.
  void GlideFloatCard(int x, int y) override;
  void LoadCardIntoFloat(int rop, int card) override;
  void PickUpStockCard(bool faceUp) override;
  void PickUpPlayerCard(int card, int slot) override;
  void PickUpOpponentCard(int card, int slot, bool lastCard) override;
  void PickUpDiscards(int index) override;
  void LoadDiscardTopIntoFloat(int index);
  void DrawDraggedCards(int card, int slot) override;
  void ReplaceFloatCardOverHand() override;
  // The glide's step count for a distance (speed and turn phase applied).
  int GlideSteps(double distance) const;
  int GlideStockSteps(double distance) const;
  // Whether the floating card may show now (animation or drag preference).
  bool FloatMayShow() const;

  // ---- the score sheet, banners and panels ----
  std::array<std::string, 6> SkillNames{"Carefree", "Novice", "Standard", "Expert", "Champion", "Master"};
  void DrawScoresheet(int mode) override;
  void ShowPlayerBanner() override;
  void DrawRulesPanel() override;
  void DrawPointsPanel() override;
  // The rules and points panels share their frame: background, bevel and the underlined title;
  // returns the font, ink and line height to write the panel's lines with.
  struct SidePanelPen {
    QFont font;
    QRgb ink;
    int line;
  };
  SidePanelPen BeginSidePanel(const char* title);
  void DrawExtraBoxDashes(int x, int y, int width, int dashes);
  // The rows of entries the sheet has room for in mode 800 or 803.
  int ScoresheetRows(int mode);
  void ShowRoundScore(const gin::RoundScoreLabels& labels) override;
  // The records windows, modal (table/records_windows.cpp): the Scoreboard of kind 1 (the
  // completed games) or 2 (the rounds of the game in progress), the Hall of Fame, the League
  // Table. Tests press their buttons through these.
  void ShowScoreboard(int kind) override;
  virtual void ShowHallOfFame();
  virtual void ShowLeagueTable();
  QPointer<QDialog> ScoreboardOpen;
  QPointer<QDialog> RecordsOpen;
  // The Round-result window is open (tests press its button).
  QPointer<QDialog> RoundScore;

  // ---- the mouse pointer ----
  void SetMousePointer(int kind) override;
  void ShowBusyPointer(bool busy);
  void MoveCursorToStock() override;
  void MoveCursorToDiscardPile() override;
  void MoveCursorToHandCard(int slot) override;
  void MoveCursorToTable() override;
  void MoveCursorToStartButton() override;
  void MoveCursorToStatusButton(int button) override;
  void ReturnCursorToPlay() override;

  // ---- routines the records and the preferences fill in later ----
  // Writes the window size to the player's settings (mode -999: always).
  virtual void SaveWindowSize(int defaultValue);
  // The score sheet as wide as the scoring method wants (one game or three).
  virtual void ResizeScoresheetForRule(int mode);
  // Shows the prompt of the turn again (after an action message is cleared).
  virtual void RepostLastStatus() { DrawStatusField(FieldMessage); }
  // The Preferences dialog shows (table/preferences_dialog.cpp).
  virtual bool PreferencesVisible() const;

  // The meld area lies on the mat too; a pause ends when the AutoPlayer is asked to stop.
  bool OnMat(const PictureArea* area) const override;
  bool AutoPlayStopRequested() const override;
  // Whole cards in the meld area keep square corners unless its columns ask for rounded ones.
  bool SquareCardCorners(const PictureArea* target) const override;

 protected:
  void ClearAreasAfterResize() override;

  // Gesture state the card motion reads (the main window's gestures set it).
  bool DragMoveGuard = false;
  bool PressRefused = false;
  bool PressRefusedDuringLift = false;
  bool autoPlayChecked_ = true;
  int pointerKind_ = 0;

 private:
  void DrawMeldColumns(int first, int last);
  void PaintStripBackground(PictureArea* strip);
  void DrawOpponentCardAt(int x, int card, int width, int mode);
  void FloatGeometry(int x, int y, int width, int height);
  void SetUpFloatCard();

  gin::Game& game_;
};

}  // namespace table
