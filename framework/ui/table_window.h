// The base window of the rummy-family tables: the main window's picture areas that both
// tables have, the card-image sheet and the effect pictures, the tiling of a picture across
// controls, and the effects every engine asks alike that need nothing of a game (pauses that
// end on the AutoPlayer's stop, letting events run, the platform beep and plain box, the
// pointer moved to a point of the client area). Each program's table derives from it and from
// its engine's TableOps, which shares framework::TableOps with this class, so what is
// implemented here is implemented once.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <array>
#include <string>

#include "framework/table_ops.h"
#include "platform/forms/picture_area.h"

namespace framework {

using platform::forms::PictureArea;

class TableWindow : public QMainWindow, public virtual TableOps {
 public:
  explicit TableWindow(QWidget* parent = nullptr);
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

  // Tiles source into the rectangle of target so that the pattern runs on across controls:
  // the window's own areas count from its corner, the areas on the mat from the mat's.
  void TilePictureInto(PictureArea* target, int x, int y, int width, int height, const QImage& source);
  // Whether an area lies on the mat (its tiling counts from the mat's corner).
  virtual bool OnMat(const PictureArea* area) const;

  // ---- time and events ----
  // Timings: tests make pauses only let events run.
  bool InstantPauses = false;
  void Pause(int ms) override;
  void DoEvents() override;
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
};

}  // namespace framework
