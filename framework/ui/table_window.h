// The base window of the rummy-family tables: the main window's picture areas that both
// tables have, the card-image sheet and the effect pictures, the tiling of a picture across
// controls, the copy of a card from the sheet, area fills and bevels, and the effects every
// engine asks alike that need nothing of a game (pauses that end on the AutoPlayer's stop,
// letting events run, the bell and the platform beep, the plain box, the pointer moved to a
// point of the client area). It reads the shared geometry record of the program's state. Each program's table derives from it and from
// its engine's TableOps, which shares framework::TableOps with this class, so what is
// implemented here is implemented once.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <string>

#include "framework/geometry.h"
#include "framework/table_ops.h"
#include "platform/forms/picture_area.h"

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

  // ---- the controls both tables have (the program creates them) ----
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
  // The program's own sizing and card-sheet change (the base window has neither).
  virtual void SetMainWindowSize(int /*width*/, int /*height*/) {}
  virtual bool ChangeCardSize(int /*width*/) { return false; }

  // Tiles source into the rectangle of target so that the pattern runs on across controls:
  // the window's own areas count from its corner, the areas on the mat from the mat's.
  void TilePictureInto(PictureArea* target, int x, int y, int width, int height, const QImage& source);
  // Whether an area lies on the mat (its tiling counts from the mat's corner).
  virtual bool OnMat(const PictureArea* area) const;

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

 protected:
  // 0 normal, 1 minimized, 2 maximized.
  int CurrentWindowState() const;
  // The outer size and state in the geometry record from the client area's size.
  void UpdateOuterSizeFromClient();
  // The client size our own last sizing asked for (a resize event of another size is the user's).
  QSize requestedClient_;

  // The colour a tinted copy fills the scratch cell with: the highlight colour for both the
  // inverted copy and the tint, unless the program tints with a colour of its own.
  virtual long TintColour(int /*rop*/) const { return geometry_.CardHighlightColor; }
  // An area whose whole cards keep square corners even with true corners on.
  virtual bool SquareCardCorners(const PictureArea* /*target*/) const { return false; }

 private:
  bool LoadCardsForWindow(int size);
  void SetStandardWindowSize(int size, int height);
  TableGeometry& geometry_;
};

}  // namespace framework
