// The geometry record of the card-table window shared by the rummy-family programs: the
// screen and frame metrics, the window and card sizes with their flags, the status-bar font,
// the picture areas both tables have, the stagger offsets and the steps of the two hands, and
// the display preferences the shared drawing reads (backs, effects, colours, corners, bell).
// Each program's state object inherits it, so the layout routines and the window read the
// same names in every program. Qt-free; a headless run keeps the defaults (a 640 x 480 window
// on a 1024 x 768 screen with 72 x 96 cards). Everything is in pixels unless a name says twips.
#pragma once

#include <string>

#include "platform/runtime/bounded_array.h"

namespace framework {

// A picture area's place in the main window's client area, in pixels.
struct AreaRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const AreaRect&) const = default;
};

// What the platform tells of the screen and of a window's frame (pixels), as the layout
// formulas expect them: a fixed Windows-like frame, caption and menu bar, the work area, and
// 15 twips per pixel at 96 dpi.
struct SystemMetrics {
  int FrameX = 4;        // window frame width
  int FrameY = 4;        // window frame height
  int Caption = 19;      // caption bar height
  int Menu = 19;         // menu bar height
  int ScreenWidth = 1024;   // the whole screen
  int ScreenHeight = 768;
  int FullScreenX = 1024;   // client width of a full-screen window (the work area)
  int FullScreenY = 749;    // client height of a full-screen window (work area minus a caption)
  double TwipsPerPixelX = 15;
  double TwipsPerPixelY = 15;
  bool operator==(const SystemMetrics&) const = default;
};

// The main window's remembered state.
struct WindowRecordState {
  double FontScaleX = 0;  // 0 until the first font rescale, then 1
  double FontScaleY = 0;
  int LastCardWidth = 72;  // card width of the last sheet load (its font class)
  bool ScoresheetWasVisible = false;
  int LastWindowState = 0;  // 0 normal, 1 minimized, 2 maximized
  bool StartPromptSpoken = false;
  double Left = 0, Width = 0, Top = 0, Height = 0;  // twips
};

struct TableGeometry {
  // Screen and window sizes (the window refreshes Metrics from the platform; a headless run
  // keeps the values of a 640 x 480 window on a 1024 x 768 screen).
  SystemMetrics Metrics{};
  double TwipsPerPixelX = 15;
  double TwipsPerPixelY = 15;
  double PixelScaleX = 1;
  double PixelScaleY = 1;
  double ScreenReserveX = 0;  // twips
  double ScreenReserveY = 0;
  int ScreenWidthPixels = 1024;
  double WindowScale640 = 0.625;
  int MainWindowSize = 640;  // 640, 800, 1024, 1280; -1 maximized; 0 custom
  int PrefCustomWidth = 0;
  int PrefCustomHeight = 0;
  bool CustomSizeDefined = false;
  std::string CustomSizeCaption = "Custom Size";
  bool WindowIs640 = true;
  bool WindowIs800 = false;
  bool WindowIs1024 = false;
  bool WindowIs1280 = false;
  bool WindowIsCustom = false;
  bool HideTableWhileSizing = false;
  bool ResizeGuard = false;
  bool LayoutInProgress = false;
  int WindowWidth = 640;  // the main window's outer size, pixels
  int WindowHeight = 480;
  int WindowState = 0;    // 0 normal, 1 minimized, 2 maximized
  WindowRecordState WindowRecord{};
  // Card size.
  int CardWidth = 72;
  int CardDrawWidth = 71;
  int CardHeight = 96;
  bool CardSizeSmall = false;
  bool CardSizeStandard = true;
  bool CardSizeLarge = false;
  bool CardSizeExtraLarge = false;
  bool SmallCardsAllowed = true;
  bool StandardCardsAllowed = true;
  bool LargeCardsAllowed = false;
  bool ExtraLargeCardsAllowed = false;
  bool PrefResizeCardsPerWindow = false;
  bool PrefResizeCardsToLargest = false;
  bool CardImagesLoadedOnce = false;
  double StatusFontSize = 8.25;
  std::string StatusFontName = "MS Sans Serif";
  int StatusBarHeight = 21;
  // The areas of the table (client pixels); the defaults are the 640 x 480 layout.
  AreaRect Table{73, 98, 486, 219};
  AreaRect DeckBox{1, 98, 71, 96};
  AreaRect DiscardArea{75, 100, 71, 96};
  AreaRect PlayerArea{0, 317, 640, 96};
  AreaRect OpponentArea{79, 2, 474, 96};
  AreaRect StatusBar{-1, 414, 634, 21};
  AreaRect Scoresheet{561, 99, 69, 218};
  AreaRect Rules{2, 198, 69, 119};
  platform::BArray<AreaRect, 0, 1> Banner = [] {
    platform::BArray<AreaRect, 0, 1> b;
    b[0] = {3, 3, 68, 38};
    b[1] = {561, 3, 68, 38};
    return b;
  }();
  // Spacing of the hands.
  int DefaultCardStep = 18;
  int DefaultGapSlots = 4;
  platform::BArray<int, 0, 3> StaggerOffsets = [] {
    platform::BArray<int, 0, 3> s;
    s[0] = 49;
    s[1] = 33;
    s[2] = 16;
    s[3] = 0;
    return s;
  }();
  int HandGapSlots = 4;
  int PlayerHandLeft = 0;
  int PlayerHandWidth = 71;
  int PlayerCardStep = 18;
  int OpponentHandLeft = 0;
  int OpponentHandWidth = 71;
  int OpponentCardStep = 18;
  int OpponentGapSlots = 4;
  // Display preferences the drawing reads (colours are stored as the settings keep them:
  // red + 256 x green + 65536 x blue).
  bool PrefTrueCorners = false;
  int PrefCardPicture = 1;  // 1..6 a standard back, above 6 the custom back
  std::string PrefCustomCardFile;
  bool PrefNo3D = false;
  bool PrefTableEffect = false;
  bool PrefMatEffect = false;
  std::string PrefTableEffectFile = "\\Effects\\Mahogany.wmf";
  std::string PrefMatEffectFile = "\\Effects\\GrnCloth.wmf";
  bool TableEffectLoaded = false;
  bool MatEffectLoaded = false;
  long PrefMainTableColor = 0x808000;  // RGB(0, 128, 128)
  long PrefMatColor = 0x008080;        // RGB(128, 128, 0)
  long PrefDialogBackColor = 0xC0C0C0;
  long PrefErrorBackColor = 0x0000FF;  // RGB(255, 0, 0)
  long PrefErrorTextColor = 0x000000;
  long CardHighlightColor = 0x00FF00;  // 0 = plain inverted highlight
  bool PrefNoBell = false;             // no bell (and no beep)
  // The card-image sheet cell last looked up (column, row).
  int CardCellX = 0;
  int CardCellY = 0;
};

}  // namespace framework
