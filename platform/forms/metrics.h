// Screen and window metrics as the programs' layout formulas expect them: a fixed frame,
// caption and menu bar height like the classic desktop's, the whole screen and its work area,
// and the twips per pixel (15 at 96 dpi, scaled with the screen's dots per inch). Tests can
// put fixed values in place of the screen's.
#pragma once

#include <optional>

class QWidget;

namespace platform::forms {

struct ScreenMetrics {
  int FrameX = 4;
  int FrameY = 4;
  int Caption = 19;
  int Menu = 19;
  int ScreenWidth = 1024;   // pixels
  int ScreenHeight = 768;
  int AvailableLeft = 0;    // the work area (the screen less the panels)
  int AvailableTop = 0;
  int AvailableWidth = 1024;
  int AvailableHeight = 768;
  double DotsPerInchX = 96;
  double DotsPerInchY = 96;
  double TwipsPerPixelX() const { return 1440.0 / DotsPerInchX; }
  double TwipsPerPixelY() const { return 1440.0 / DotsPerInchY; }
  double PixelScaleX() const { return DotsPerInchX / 96.0; }
  double PixelScaleY() const { return DotsPerInchY / 96.0; }
  // The client size of a full-screen window (the work area, less a caption in height).
  int FullScreenX() const { return AvailableWidth; }
  int FullScreenY() const { return AvailableHeight - Caption; }
};

// The metrics of the screen a widget is on (the primary screen for none), or the override.
ScreenMetrics CurrentScreenMetrics(const QWidget* widget = nullptr);
void OverrideScreenMetrics(std::optional<ScreenMetrics> metrics);

}  // namespace platform::forms
