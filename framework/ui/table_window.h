// The base window of the rummy-family tables: the main window's picture areas that both
// tables have, the card-image sheet and the effect pictures, the tiling of a picture across
// controls, the copy of a card from the sheet, area fills and bevels, and the effects every
// engine asks alike that need nothing of a game (pauses that end on the AutoPlayer's stop,
// letting events run, the bell and the platform beep, the plain box, the pointer moved to a
// point of the client area), the sizing and card-sheet steps both tables take alike, and the
// response to the user's resize. It reads the shared geometry record of the program's state.
// Each program's table derives from it and from its engine's TableOps, which shares
// framework::TableOps with this class, so what is implemented here is implemented once.
#pragma once

#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "framework/geometry.h"
#include "framework/table_ops.h"
#include "framework/ui/float_card.h"
#include "framework/ui/action_messages.h"
#include "framework/ui/message_dialog.h"
#include "framework/ui/status_bar.h"
#include "platform/forms/picture_area.h"

class QTimer;

namespace framework {

using platform::forms::PictureArea;

// Raster operations of BlitCard: a plain copy, an inverted copy (a tint in the highlight
// colour when one is set) and a tint through the sheet's scratch cell.
constexpr int RopInvertedCopy = 1;
constexpr int RopTint = 3;

class TableWindow : public QMainWindow, public virtual TableOps {
 public:
  explicit TableWindow(TableGeometry& geometry, QWidget* parent = nullptr);
  ~TableWindow() override;

  // ---- the controls both tables have ----
  // Titles the window and creates its client area and the picture areas both tables have, in
  // their stacking order (the mat lowest, the floating card and the tip over the rest), with
  // their colours: the status bar's and the score sheet's and rules panel's the program's own.
  // Sets the status font and reads the screen's metrics.
  void CreateSharedAreas(const std::string& title, QRgb statusBarColour, QRgb panelColour);
  PictureArea* Form = nullptr;  // the client area itself (its background)
  PictureArea* Table = nullptr;
  PictureArea* DeckBox = nullptr;
  PictureArea* DiscardArea = nullptr;
  PictureArea* PlayerArea = nullptr;
  PictureArea* OpponentArea = nullptr;
  PictureArea* picStatusBar = nullptr;
  PictureArea* picScoresheet = nullptr;
  PictureArea* picRules = nullptr;
  std::array<PictureArea*, 2> picBanner{};
  PictureArea* picFloatCard = nullptr;
  PictureArea* picTip = nullptr;
  QImage CardImages;     // the card-image sheet
  QImage picBackground;  // the table-effect picture
  QImage picTablecloth;  // the mat-effect picture

  // ---- screen and window sizes ----
  // Reads the screen's metrics into the geometry record (frame, caption, menu, work area, twips).
  void RefreshScreenMetrics();
  // Sizes the window so that its outer size (as the layout counts it) is width x height.
  void ResizeToOuter(int width, int height);
  // Mode 1 remembers the window's rectangle (twips), any other mode puts it back.
  void SaveOrRestoreWindowRect(int mode);
  // The standard window sizes: the cards they cannot hold are changed first, then the size's
  // flags and allowed card sizes are set and the window is sized and laid out.
  void SetWindowSize640x480();
  void SetWindowSize800x600();
  void SetWindowSize1024x768();
  void SetWindowSize1280x1024();
  // The program's own sizing (the base window has none).
  virtual void SetMainWindowSize(int /*width*/, int /*height*/) {}
  // The first steps of a standard sizing: the table hidden when the sizing asks for it, the
  // window out of the maximized state, the background painted for the new outer size
  // (paintBackground(width, height)), the window placed and sized, and its rectangle
  // remembered, with resizes guarded meanwhile.
  void PlaceMainWindow(int width, int height, const std::function<void(int, int)>& paintBackground);
  // The card sheet of a width: its file loaded (LoadCardImages), the size's flags set and the
  // table's areas hidden; a missing file rings the bell, says so in a box and keeps the cards.
  virtual bool ChangeCardSize(int width);
  // Changes the cards when the width differs from the cards in use or none are loaded yet.
  void ChangeCardSizeIfNew(int width);
  // The program's load of a sheet file for a card width (the base window loads none).
  virtual bool LoadCardImages(int /*width*/, const std::string& /*file*/) { return false; }
  // The sheet from its picture (a spare pixel each way), and the standard back the
  // preferences choose copied into the custom back's cell.
  void CopyCardSheet(const QImage& picture);
  void CopyStandardBackToCustomCell();
  // The status font rescaled for a change of card-size class, with its metrics and stagger
  // offsets; a box says so when the fonts it needs are missing. ApplyStatusFont sets it on the
  // window, the status bar and the side panels.
  void RescaleStatusFontForCards(int newClass, int oldClass);
  void ApplyStatusFont();

  // ---- the layout the program makes ----
  // Puts every area where the geometry record says (the shared areas here; a program adds its
  // own).
  virtual void ApplyAreaGeometry();
  virtual void LayoutMainControls() {}
  virtual void LayoutStatusBar() {}
  virtual void AdjustAfterUserResize() {}
  // The end of a user's resize: a window too low for standard cards grows to 450 pixels, and a
  // size none of the standard ones is saved as the custom size in the section given.
  void FinishUserResize(const std::string& section);
  virtual void RedrawWholeTable() {}
  // After a user's resize has laid out the controls again (before the status bar is).
  virtual void ClearAreasAfterResize() {}
  // The window's resize or state change (0 normal, 1 minimized, 2 maximized): a size the user
  // chose lays the table out again and redraws it (not while the AutoPlayer runs: the window
  // keeps its size then).
  virtual void HandleMainResize(int state);
  // Clears and hides the table's areas, the score sheet, the rules panel and the banners;
  // clearWindow also repaints the window's background and clears and hides the status bar.
  virtual void HideAreas(bool clearWindow);
  // Makes the mat, the score sheet and the rules panel visible.
  void ShowTableForCut() override;
  void SetPlayerAreaVisible(bool visible) override;
  void EnablePlayerArea(bool on) override;
  void EnableStockBox(bool on) override;

  // ---- the floating card ----
  // The floating card and its glides; the program sets its rules.
  FloatCard Float;
  void MoveFloatCard(int x, int y) override;
  void GlideFloatCard(int x, int y) override;
  void GlideStock(int x, int y) override;
  void HideFloatCard() override;
  void SampleFloatCorners(int x, int y);
  void PaintFloatCorners(bool force) override;

  // ---- the custom card back ----
  // The custom back's picture, stretched to a card and framed, into its cell of the sheet (a
  // picture that cannot be loaded leaves the standard back there).
  void LoadCustomCardBack();
  // A black frame round a card's picture; with rounded corners the three outer pixels of each
  // corner take the colour given and the inner diagonal pixel is black.
  void FrameCardPicture(QImage& area, int width, int height, QRgb colour);

  // Tiles source into the rectangle of target so that the pattern runs on across controls:
  // the window's own areas count from its corner, the areas on the mat from the mat's.
  void TilePictureInto(PictureArea* target, int x, int y, int width, int height, const QImage& source);
  // The same with the counting chosen: from the mat's corner (onMat) or from the window's.
  void TilePictureInto(PictureArea* target, int x, int y, int width, int height, const QImage& source, bool onMat);
  // Whether an area lies on the mat (its tiling counts from the mat's corner).
  virtual bool OnMat(const PictureArea* area) const;

  // ---- backgrounds ----
  // The window's background: the table effect tiled, or the table colour.
  void RepaintMainBackground();
  // An area of the mat cleared to the mat: the mat effect tiled, or the mat colour.
  void ClearMatArea(PictureArea* area, bool refresh);
  // Loads the table-effect picture; a missing file rings the bell, says so in a box and turns
  // the effect off. Whether it loaded.
  bool LoadTableEffect();
  // Loads the mat-effect picture unless it is loaded; a missing file turns the effect off and
  // says so in a box. Whether the picture is there.
  bool LoadMatEffect();

  // ---- card drawing ----
  // Copies a card's cell (srcX, srcY) of the sheet to target at (x, y): plain, inverted, or
  // tinted through the scratch cell; a whole card drawn with true corners keeps three pixels
  // of background at each corner unless the area wants square corners.
  void BlitCard(PictureArea* target, int x, int y, int width, int height, int srcX, int srcY, int rop);
  // Fills a rectangle of an area with its background: the table effect on the window's own
  // areas, the mat effect on the mat's, else the colour given.
  void FillAreaBackground(PictureArea* target, int x, int y, int width, int height, long colour);
  // The 3-D frame of a box: raised or sunken edges, or a black outline without 3-D.
  virtual void DrawBevel(PictureArea* box, bool sunken, bool clear);
  QRgb TableColour() const;
  QRgb MatColour() const;

  // ---- time and events ----
  // Timings: tests make pauses only let events run.
  bool InstantPauses = false;
  void Pause(int ms) override;
  void DoEvents() override;
  void RingBell() override;
  // Whether a running AutoPlayer was asked to stop (a pause ends at once then).
  virtual bool AutoPlayStopRequested() const { return false; }

  // ---- the pointer ----
  // Moves the pointer to a point of the client area (when the display lets a program do so).
  void MovePointerToClient(int x, int y);

  // The platform's own plain message box (used before the table exists).
  virtual void ShowPlatformMessage(const std::string& text, const std::string& caption);
  // The platform beep (a refused press or command); the bell is RingBell.
  virtual void Beep();

  // The pictures of a file name the way the preferences store it ("\Effects\GrnCloth.wmf" is
  // below the program folder; anything else is a path of its own).
  static std::string ResolvePicturePath(const std::string& stored);

  // ---- the status bar's panels, buttons, hover and tips (status_bar.cpp) ----
  QTimer* Timer1 = nullptr;  // the tip timer (pauses have a timer of their own)
  int HoveredStatusButton = 0;
  int PressedStatusButton = 0;  // its negative while the pointer is off it; 998 Start, 999 Stop
  bool StatusButtonHeld = false;
  bool StatusDrawSuspended = false;
  bool StatusBatchPaint = false;
  // What the program's bar holds: its button row, each button's icon and tip, and the state
  // the bar's face follows.
  virtual StatusButtonRow StatusButtons() const { return {}; }
  virtual StatusIcon StatusButtonIcon(int /*button*/) const { return {}; }
  virtual std::string StatusButtonTipText(int /*button*/) const { return {}; }
  virtual bool StatusWaitingForStart() const { return false; }
  virtual bool StatusAutoPlayRunning() const { return false; }
  virtual bool StatusTipsOff() const { return false; }
  // kind PanelButton and PanelWideButton: button faces (raised while a button is hovered, the
  // AutoPlayer runs or play waits for Start); other kinds sunken panels. fill PanelFillSolid
  // fills the box with the colour, anything else draws its outline only.
  void DrawStatusPanel(int kind, int x1, int x2, int y1, int y2, QRgb colour, int fill, const std::string& text,
                       bool bold = false);
  // A sunken panel on back whose text is drawn in ink from 2 pixels in, clipped to the panel
  // (the refusal in its colours, the stock counter).
  void DrawStatusTextPanel(int kind, int x1, int x2, QRgb back, const std::string& text, QRgb ink);
  // A button raised with its icon (1..Count), or the large button: 998 "Start", 999 "Stop
  // AutoPlay", 997 "Please Wait".
  void DrawStatusButton(int id);
  // A button pressed (sunken, its icon a pixel right and down), or the large Start or Stop
  // button pressed.
  void DrawStatusButtonPressed(int id);
  void ClearStatusBar();
  // Hover: raise the button and, with the timer, show its tip after a while; end the hover.
  void PressStatusButton(bool startTimer, int button);
  void ReleaseStatusButton();
  void ShowStatusButtonTip();
  void Timer1Timer();
  void HideTip();
  // Ends any hover over a status-bar button (every move outside the bar does).
  virtual void EndStatusButtonHover() { ReleaseStatusButton(); }
  // The pointer moved over the bar onto what the hit test calls hit: the pointer's shape
  // while the AutoPlayer runs, the pressed large button following the pointer, the hover.
  void TrackStatusBarPointer(int hit);
  // A press on the bar on hit (0 none); refused: a press the program ignores (a left press on
  // a locked sort button). Draws the field pressed and remembers it.
  void PressStatusBar(int hit, bool refused);

  // ---- the message box (message_dialog.cpp) ----
  // Shows the program's box in its style: the text, icon kind 1..5 (above 0 the text stands
  // right of the icon), up to four captions (empty hides a button), the default button 1..4
  // and the title. Returns the button pressed (1..4), or 0 at once while another box is open.
  int RunMessageDialog(const MessageBoxStyle& style, MessageBoxSession& session, const std::string& text, int icon,
                       const std::array<std::string, 4>& buttons, int defaultButton, const std::string& title);
  // The picture of an icon kind.
  QPixmap MessageBoxIcon(int icon) const;
  // A box of the program is opening over the table (a gesture in progress loses its release).
  virtual void BoxOpened() {}

  // ---- action messages (action_messages.cpp) ----
  // Carries out a shown code: the bell, the pending speech, then the refusal box (after
  // beforeBox; errorMessage is emptied when it closes) or the refusal field and the speech.
  void ShowActionMessageEffects(const ActionMessageShow& show, std::string& pendingSpeech, std::string& errorMessage,
                                const std::function<void()>& beforeBox = {});

 protected:
  // Our own sizing has laid the table out already; a size the user chose goes to
  // HandleMainResize, and so does a change of the window's state.
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

  // 0 normal, 1 minimized, 2 maximized.
  int CurrentWindowState() const;
  // The outer size and state in the geometry record from the client area's size.
  void UpdateOuterSizeFromClient();
  // The client size our own last sizing asked for (a resize event of another size is the user's).
  QSize requestedClient_;

  // The colour a tinted copy fills the scratch cell with: the highlight colour for both the
  // inverted copy and the tint, unless the program tints with a colour of its own.
  virtual long TintColour(int /*rop*/) const { return geometry_.CardHighlightColor; }

  // The message box open now (a close of the window puts it away first).
  QPointer<QDialog> openBox_;
  // An area whose whole cards keep square corners even with true corners on.
  virtual bool SquareCardCorners(const PictureArea* /*target*/) const { return false; }

 private:
  bool LoadCardsForWindow(int size);
  // The program's name, as the titles of its boxes begin.
  std::string title_;
  void SetStandardWindowSize(int size, int height);
  TableGeometry& geometry_;
};

}  // namespace framework
