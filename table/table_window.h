// The gin rummy table window: the main window's picture areas, its sizes and card sizes, the
// backgrounds, the drawing of hands, stock, pile and melds from the card-image sheet, the
// program's message box, the action messages and the Assist window. It is the engine's
// TableOps: every effect the rules ask for lands here.
//
// The geometry lives in the game state (gin/layout.h) and is computed there; this class
// applies it to the widgets and draws into the areas' backing images, only when told to.
// Routines of the window that later work fills in (the status bar, the floating card, the
// pointer moves, media) are virtual here with small working bodies.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <string>

#include "gin/game.h"
#include "gin/table_ops.h"
#include "platform/forms/picture_area.h"

namespace table {

using platform::forms::PictureArea;

class GinTable : public QMainWindow, public gin::TableOps {
 public:
  explicit GinTable(gin::Game& game, QWidget* parent = nullptr);
  ~GinTable() override;

  gin::Game& game() { return game_; }

  // ---- the controls ----
  PictureArea* Form;  // the client area itself (its background)
  PictureArea* Table;
  PictureArea* DeckBox;
  PictureArea* DiscardArea;
  PictureArea* MeldArea;
  PictureArea* PlayerArea;
  PictureArea* OpponentArea;
  PictureArea* picStatusBar;
  PictureArea* picScoresheet;
  PictureArea* picRules;
  std::array<PictureArea*, 2> picBanner{};
  PictureArea* picFloatCard;
  PictureArea* picTip;
  QImage CardImages;     // the card-image sheet
  QImage picBackground;  // the table-effect picture
  QImage picTablecloth;  // the mat-effect picture

  // ---- screen and window sizes ----
  // Reads the screen's metrics into the game state (frame, caption, menu, work area, twips).
  void RefreshScreenMetrics();
  void SetWindowSize640x480();
  void SetWindowSize800x600();
  void SetWindowSize1024x768();
  void SetWindowSize1280x1024();
  void SetMainWindowSize(int width, int height);
  void ApplyCustomWindowSize();
  void MaximizeMainWindow();
  void AdjustAfterUserResize();
  void HandleMainResize(int state);
  void SaveOrRestoreWindowRect(int mode);
  // Sizes the window so that its outer size (as the layout counts it) is width x height.
  void ResizeToOuter(int width, int height);

  // ---- card sizes ----
  bool ChangeCardSize(int width);
  bool LoadCardImages(int width, const std::string& file);
  void AutoSelectCardSize(int h);
  void RescaleFontsForCardSize(int newClass, int oldClass);
  void LoadCustomCardBack();
  void FrameCardPicture(QImage& area, int width, int height, QRgb colour);

  // ---- controls ----
  void LayoutMainControls();
  void LayoutSidePanels();
  void LayoutOpponentArea();
  void ShowScoresheetAndBars(bool visible);
  void ClearScoresheetPanel();
  void HideTableAreas(int mode);
  void RedrawWholeTable();
  void ApplyDialogPanelStyle(QWidget* control);
  // Puts every area where the game state's geometry says.
  void ApplyAreaGeometry();
  // The left edge (twips) that centres a window width twips wide over the mat.
  int CentreDialogOnTable(double width, double twipsPerPixel);
  // The top (twips) of a dialog height twips high.
  int DialogTopTwips(double height);

  // ---- backgrounds ----
  void ApplyTableEffect(int mode, int width, int height);
  void ApplyMatEffect();
  void RepaintMainBackground();
  void TileBackgroundOnMain(int x, int y, int width, int height);
  void TileMatOnTable(int x, int y, int width, int height);
  void TilePictureInto(PictureArea* target, int x, int y, int width, int height, const QImage& source);
  void ClearDeckBox();
  void ClearMeldArea(bool refresh);
  void ClearDiscardArea(bool refresh);

  // ---- card drawing ----
  void BlitCard(PictureArea* target, int x, int y, int width, int height, int srcX, int srcY, int rop);
  void FillAreaBackground(PictureArea* target, int x, int y, int width, int height, long colour);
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
  void EnableStockBox(bool on) override;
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
  void SetPlayerAreaVisible(bool visible) override;
  void SetOpponentAreaVisible(bool visible) override;
  void EnableTableArea(bool on) override;
  void EnableMeldArea(bool on) override;
  void ShowTableForCut() override;
  void DrawOpponentHandFaceUp() override;
  int ShowMessageDialog(const std::string& text, int icon, const std::string& button1, const std::string& button2,
                        const std::string& button3, const std::string& button4, int defaultButton,
                        const std::string& title) override;
  void ShowActionMessage(int code) override;
  void DrawStatusField(int id) override;
  void RingBell() override;
  void Pause(int ms) override;
  void DoEvents() override;

  // The Assist window, modal.
  virtual void ShowAssistWindow();

  // ---- routines the status bar, the records and the media fill in later ----
  virtual void LayoutStatusBar() {}
  virtual void RedrawStatusBar(bool clear);
  virtual void EndStatusButtonHover() {}
  // Writes the window size to the player's settings (mode -999: always).
  virtual void SaveWindowSize(int /*defaultValue*/) {}
  virtual void ResizeScoresheetForRule(int /*mode*/) {}
  // Shows the prompt of the turn again (after an action message is cleared).
  virtual void RepostLastStatus() { DrawStatusField(10); }
  virtual bool PreferencesVisible() const { return false; }
  // The 3-D frame of a box: raised or sunken edges, or a black outline without 3-D.
  virtual void DrawBevel(PictureArea* box, bool sunken, bool clear);

  // The pictures of a file name the way the preferences store it ("\Effects\GrnCloth.wmf" is
  // below the program folder; anything else is a path of its own).
  static std::string ResolvePicturePath(const std::string& stored);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void DrawMeldColumns(int first, int last);
  void PaintStripBackground(PictureArea* strip);
  void DrawOpponentCardAt(int x, int card, int width, int mode);
  QRgb TableColour() const;
  QRgb MatColour() const;
  bool OnMat(const PictureArea* area) const;
  int CurrentWindowState() const;
  void UpdateOuterSizeFromClient();

  gin::Game& game_;
  QSize requestedClient_;
};

}  // namespace table
