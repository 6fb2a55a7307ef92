// The floating card of the card tables: one picture area of the main window that carries a
// moving card (or a stack of cards) over the other controls, its glides in steps at a steady
// frame rate, the stock box's glide, and the corner pixels of a card with rounded corners
// painted in the colours of whatever lies under them. What differs between the programs comes
// in as rules: the step count of a glide, how the stock box's positions are divided, when the
// floating card may show, the order in which the controls under a corner are tried, and the
// flags the program keeps of a shown floating card or stock box.
#pragma once

#include <QPoint>
#include <QRgb>
#include <functional>
#include <vector>

#include "framework/geometry.h"
#include "platform/forms/picture_area.h"

namespace framework {

class TableWindow;
using platform::forms::PictureArea;

// The speed factors of a card's glide (animation 1 slowest .. 5 fastest, 3 normal) applied to
// a step count.
int GlideStepsAtSpeed(int steps, int animation);
// A card's glide: one step per pixelsPerStep of distance with the speed factors, half as many
// while the hands are dealt.
constexpr int GlidePixelsPerStep = 30;
int CardGlideSteps(double distance, int animation, bool dealing, int pixelsPerStep = GlidePixelsPerStep);
// The stock box's glide: one step per 12 pixels of distance, with its own speed factors.
int StockGlideSteps(double distance, int animation);

class FloatCard {
 public:
  struct Rules {
    // The steps of a card's glide and of the stock box's glide over a distance (pixels).
    std::function<int(double)> Steps;
    std::function<int(double)> StockSteps;
    // The stock box's positions: start + i x (target - start) \ steps when true, rounded
    // otherwise.
    bool StockWholeDivision = false;
    // Whether the floating card may show now (the animation or the drag preference).
    std::function<bool()> MayShow;
    // A glide ends at once, at its target, when this says so (empty: never).
    std::function<bool()> StopRequested;
    // The corners are neither sampled nor painted now (while the hands are dealt).
    std::function<bool()> SkipCorners;
    // The program's flags of a shown floating card and a shown stock box.
    std::function<void(bool)> Shown;
    std::function<void(bool)> StockShown;
    // The controls tried, in order, for the colour under a corner; the window's own area last.
    std::function<std::vector<const PictureArea*>()> CornerOrder;
  };

  FloatCard(TableWindow& window, TableGeometry& geometry) : window_(window), geometry_(geometry) {}

  Rules rules;
  // The wait between a glide's steps; tests set it to 0 (events only run then).
  int FrameMs = 10;

  // Places and sizes the floating card (window pixels).
  void Place(int x, int y, int width, int height);
  // Moves it (with its corners sampled and painted there) and lets events run.
  void Move(int x, int y);
  // Glides it to (x, y) in the rule's steps; a step count of 0 leaves it where it is. Returns
  // the step count.
  int Glide(int x, int y);
  // Glides the stock box to (x, y); the box ends there however short the way.
  void GlideStock(int x, int y);
  void Show();
  void Hide();
  // Samples the colours under the corners of a card at (x, y), unless the rule's show
  // condition says no (a card over the stock box is sampled always).
  void SampleCorners(int x, int y);
  // Paints the sampled corner colours into the floating card (only those that changed unless a
  // new picture was loaded), and the four inner diagonal pixels black.
  void PaintCorners(bool force);
  // A new picture was loaded: every corner pixel is painted again.
  void PictureChanged() { cornersPainted_ = false; }

 private:
  bool MayShow() const { return !rules.MayShow || rules.MayShow(); }
  bool Stopped() const { return rules.StopRequested && rules.StopRequested(); }
  void Frame() const;
  QRgb ColourUnder(int x, int y) const;

  TableWindow& window_;
  TableGeometry& geometry_;
  QRgb corners_[3][4]{};
  QRgb painted_[3][4]{};
  bool cornersPainted_ = false;
};

}  // namespace framework
