// The floating card of the card tables: see float_card.h.
#include "framework/ui/float_card.h"

#include <cmath>

#include "framework/ui/table_window.h"
#include "platform/forms/events.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"

namespace framework {

using namespace platform::forms;
using platform::CInt;

namespace {
constexpr int StockGlidePixelsPerStep = 12;
int Round(double x) { return static_cast<int>(CInt(x)); }
}  // namespace

// A higher setting means fewer steps and a faster glide. A way of 35 steps becomes 5 at setting 5,
// 20 at 4, 50 at 2 and 65 at 1; any other value leaves it at 35.
int GlideStepsAtSpeed(int steps, int animation) {
  switch (animation) {
    case 5: return Round(steps / 7.0);
    case 4: return Round(steps * 4 / 7.0);
    case 2: return Round(steps * 10 / 7.0);
    case 1: return Round(steps * 13 / 7.0);
    default: return steps;
  }
}

// A distance of 420 at 12 pixels per step is 35 steps, 20 at setting 4, and 10 when dealing. A
// very short way can round to 0 steps. The pixelsPerStep argument must not be 0.
int CardGlideSteps(double distance, int animation, bool dealing, int pixelsPerStep) {
  const int steps = GlideStepsAtSpeed(Round(distance / pixelsPerStep), animation);
  return dealing ? Round(steps / 2.0) : steps;
}

// The stock has its own scale, and setting 2 counts as the normal speed here. A distance of 240 is
// 20 steps: 7 at setting 5, 10 at 4 and 30 at 1.
int StockGlideSteps(double distance, int animation) {
  const int steps = Round(CInt(distance) / static_cast<double>(StockGlidePixelsPerStep));
  switch (animation) {
    case 5: return Round(steps / 3.0);
    case 4: return Round(steps * 2 / 4.0);
    case 1: return Round(steps * 3 / 2.0);
    default: return steps;
  }
}

void FloatCard::Frame() const {
  // One frame of a glide: the step is shown and events run while the thread sleeps.
  if (FrameMs > 0)
    platform::forms::Pause(FrameMs, rules.StopRequested);
  else
    platform::forms::DoEvents();
}

// Width and height are kept at 1 or more, so the card's picture area is never empty; the position
// is taken as given.
void FloatCard::Place(int x, int y, int width, int height) {
  window_.picFloatCard->SetAreaGeometry(x, y, std::max(1, width), std::max(1, height));
}

void FloatCard::Show() {
  window_.picFloatCard->show();
  window_.picFloatCard->raise();
  if (rules.Shown) rules.Shown(true);
}

void FloatCard::Hide() {
  window_.picFloatCard->hide();
  if (rules.Shown) rules.Shown(false);
}

void FloatCard::Move(int x, int y) {
  if (!MayShow()) return;
  // The background is sampled at the target and painted into the card before the move, so the card
  // arrives with corners that already match its new place.
  SampleCorners(x, y);
  PaintCorners(false);
  window_.picFloatCard->move(x, y);
  window_.picFloatCard->raise();
  window_.DoEvents();
}

// Returns the steps taken. A result of 0 means that the card was not moved, because it may not be
// shown or because the way gave no steps.
int FloatCard::Glide(int x, int y) {
  if (!MayShow()) return 0;
  PictureArea* card = window_.picFloatCard;
  const QPoint start = card->pos();
  const double dx = x - start.x(), dy = y - start.y();
  const int steps = rules.Steps ? rules.Steps(static_cast<double>(CInt(std::sqrt(dx * dx + dy * dy)))) : 0;
  Show();
  for (int i = 1; i <= steps; ++i) {
    // A stop asked for during the glide ends it at its target at once.
    if (Stopped()) i = steps;
    // The corners are matched to the background only for the last step; on the way the card keeps
    // those it had.
    if (i == steps) {
      SampleCorners(x, y);
      PaintCorners(false);
    }
    // Each position is worked out from the start, so rounding errors do not add up: 100 pixels in
    // 7 steps stand at 43 after step 3 and at exactly 100 after step 7.
    card->move(start.x() + Round(i * dx / steps), start.y() + Round(i * dy / steps));
    if (i < steps || !Stopped()) Frame();
  }
  return steps;
}

// Unlike Glide, this reaches the target in every case: when nothing may be shown, with 0 steps,
// and after a stop, which merely leaves the loop early.
void FloatCard::GlideStock(int x, int y) {
  PictureArea* box = window_.DeckBox;
  const QPoint start = box->pos();
  if (MayShow()) {
    const double dx = x - start.x(), dy = y - start.y();
    const int steps = rules.StockSteps ? rules.StockSteps(std::sqrt(dx * dx + dy * dy)) : 0;
    box->show();
    if (rules.StockShown) rules.StockShown(true);
    for (int i = 1; i <= steps && !Stopped(); ++i) {
      // Whole division cuts the fraction off where the other branch rounds: step 3 of 7 over 100
      // pixels is 42 here and 43 there.
      if (rules.StockWholeDivision)
        box->move(start.x() + i * (x - start.x()) / steps, start.y() + i * (y - start.y()) / steps);
      else
        box->move(start.x() + Round(i * dx / steps), start.y() + Round(i * dy / steps));
      Frame();
    }
  }
  // The engine counts on the box being there afterwards, however short the way was.
  box->move(x, y);
  // The geometry's record of the stock follows the widget, so the two agree after the glide.
  geometry_.DeckBox.Left = x;
  geometry_.DeckBox.Top = y;
}

// ---- rounded corners over any background ----

QRgb FloatCard::ColourUnder(int x, int y) const {
  // The first visible area that holds the point wins, so where areas overlap CornerOrder must list
  // the upper one first. A point outside them all takes its colour from the form's picture.
  if (rules.CornerOrder)
    for (const PictureArea* area : rules.CornerOrder()) {
      if (!area || !area->isVisible()) continue;
      const QRect r = area->geometry();
      if (r.contains(x, y)) return PixelAt(area->Image(), x - r.left(), y - r.top());
    }
  return PixelAt(window_.Form->Image(), x, y);
}

void FloatCard::SampleCorners(int x, int y) {
  if (!geometry_.PrefTrueCorners || (rules.SkipCorners && rules.SkipCorners())) return;
  // A card placed exactly on the stock is sampled even when the floating card may not be shown.
  if (QPoint(x, y) != window_.DeckBox->pos() && !MayShow()) return;
  const int w = window_.picFloatCard->width(), h = window_.picFloatCard->height();
  for (int corner = 0; corner < 4; ++corner) {
    // Corners 0 to 3 are top left, top right, bottom left and bottom right. Each has three pixels:
    // the corner itself and its inward neighbours along the row and the column. A card 71 wide at
    // x 100 has its right corner at 170 and the neighbour at 169.
    const bool right = corner == 1 || corner == 3, bottom = corner >= 2;
    const int cx = right ? x + w - 1 : x, cy = bottom ? y + h - 1 : y;
    const int dx = right ? -1 : 1, dy = bottom ? -1 : 1;
    corners_[0][corner] = ColourUnder(cx, cy);
    corners_[1][corner] = ColourUnder(cx + dx, cy);
    corners_[2][corner] = ColourUnder(cx, cy + dy);
  }
}

void FloatCard::PaintCorners(bool force) {
  if (!geometry_.PrefTrueCorners || (rules.SkipCorners && rules.SkipCorners())) return;
  if (!force && !MayShow()) return;
  QImage& img = window_.picFloatCard->Image();
  const int w = img.width(), h = img.height();
  // Below 4 pixels the pixels of neighbouring corners would overlap.
  if (w < 4 || h < 4) return;
  for (int corner = 0; corner < 4; ++corner) {
    const bool right = corner == 1 || corner == 3, bottom = corner >= 2;
    const int cx = right ? w - 1 : 0, cy = bottom ? h - 1 : 0;
    const int dx = right ? -1 : 1, dy = bottom ? -1 : 1;
    const QPoint pixels[3] = {{cx, cy}, {cx + dx, cy}, {cx, cy + dy}};
    for (int k = 0; k < 3; ++k) {
      const QRgb colour = corners_[k][corner];
      // Pixels that already have the colour are skipped. This relies on painted_ matching the
      // image, so cornersPainted_ has to be false once the card's picture is drawn anew.
      if (cornersPainted_ && colour == painted_[k][corner]) continue;
      SetPixel(img, pixels[k].x(), pixels[k].y(), colour);
      painted_[k][corner] = colour;
    }
  }
  const QRgb black = qRgb(0, 0, 0);
  SetPixel(img, 1, 1, black);
  SetPixel(img, w - 2, 1, black);
  SetPixel(img, 1, h - 2, black);
  SetPixel(img, w - 2, h - 2, black);
  cornersPainted_ = true;
  window_.picFloatCard->Refresh();
}

}  // namespace framework
