// The game-free part of the table's geometry: card metrics and sheet files, screen
// measurement, the window sizes and the card sizes they allow, the custom size, the status-bar
// font rescale, the client size, the placement of dialogs over the mat, the tiling offsets, the
// card-image sheet cells and the stagger offsets. Each program adds its own control layout,
// card-size choice and hand spacing. Everything is in pixels unless a name says twips.
#pragma once

#include <string>

#include "framework/geometry.h"

namespace framework {

// ---- design values of the main window ----
constexpr int DesignStatusBarHeight = 21;
constexpr int DesignOpponentStripTop = 2;
constexpr AreaRect DesignLeftBanner{3, 3, 68, 38};
constexpr int MinimumWindowWidth = 590;
constexpr int MinimumWindowHeight = 400;

// Card widths and their sheet files (below the program folder).
constexpr int SmallCardWidth = 58;
constexpr int StandardCardWidth = 72;
constexpr int LargeCardWidth = 90;
constexpr int ExtraLargeCardWidth = 112;
int CardHeightFor(int width);         // CInt(width x 96 / 72)
int CardSizeCodeFor(int width);       // 1..4, 0 for another width
int CardWidthForCode(int code);       // 58, 72, 90, 112; 0 for another code
std::string CardSheetFileFor(int width);  // "\Cards\Small.WMF" ...; empty for another width
void SetCardMetrics(TableGeometry& game, int width);  // CardWidth, CardDrawWidth, CardHeight

// ---- screen ----
void MeasureScreenReserve(TableGeometry& game);
double GetAvailableScreenWidth(TableGeometry& game);   // twips
double GetAvailableScreenHeight(TableGeometry& game);  // twips
double GetScreenScaleFor640(TableGeometry& game);

// A window's outer rectangle on the screen, pixels.
struct WindowPlacement {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const WindowPlacement&) const = default;
};

// The window placed before the size preference is known: 640 pixels wide, centred.
WindowPlacement FirstWindowPlacement(TableGeometry& game);

// The size and place SetMainWindowSize(W, H) gives the window (sets WindowScale640).
WindowPlacement ComputeMainWindowSize(TableGeometry& game, int width, int height);

// The flags and allowed card sizes of a standard window size (640, 800, 1024, 1280). Returns
// the card width that must be loaded before the window is sized (72 or 90 when the current
// cards are too large for it), or 0.
int ApplyWindowSizeChoice(TableGeometry& game, int size);

// The custom size centred in the available area (pixels).
WindowPlacement CustomWindowPlacement(TableGeometry& game);
// A custom size read from the settings, clamped to the available screen and to the minimum.
void ClampCustomWindowSize(TableGeometry& game);
void BuildCustomSizeCaption(TableGeometry& game);

// After the user resized the window (outer size in WindowWidth/WindowHeight): sets the flag of
// a standard size, or records the custom size. Returns true when PrefCustomWidth/Height changed
// (the caller writes them to the player's settings).
bool DetectWindowSizeChoice(TableGeometry& game);

// The first steps of the user-resize rule: the size raised to the minimum (the caller resizes
// the window when it changed), the card sizes the window height allows, the custom flags.
void AdjustAfterUserResizeFlags(TableGeometry& game);

void SetCardSizeFlagsAndAllow(TableGeometry& game, int code);
int GetFontSizeClass(int width);
double FontRescaleFactor(int newClass, int oldClass);
// The status-bar font after a rescale by factor: the new size, and the name in use ("MS Sans
// Serif", "Small Fonts" below 7.8 points when smallFontsUsable, else empty). Returns false
// when a font name was in use and cannot be had (the caller shows the font box).
bool RescaleStatusFont(TableGeometry& game, double factor, bool smallFontsUsable);

// The client size of the window (pixels) from the outer size.
int ClientWidth(const TableGeometry& game);
int ClientHeight(const TableGeometry& game);

// ---- dialogs over the mat ----
// The left edge (twips) that centres a window width twips wide over the mat; mainLeft is the
// main window's left (twips). 0 when the main window is minimized. With twipsPerPixel 1 or
// less the result is in pixels and leaves out the main window's position.
int CentreDialogOnTable(const TableGeometry& game, double width, double twipsPerPixel, double mainLeft);
// The top (twips) of a dialog height twips high: main top + 10 pixels + the centring.
int DialogTop(const TableGeometry& game, double height, double mainTop, double mainHeight);

// ---- tiling ----
// Where in a source picture of the given size a tile starts, so that the pattern runs on
// across controls: (pos + targetPos - origin) mod size, never negative.
int TileSourceOffset(int pos, int targetPos, int origin, int size);

// ---- the card-image sheet ----
constexpr int SheetColumns = 13;
constexpr int SheetRows = 5;
constexpr int JokerCellA = 0;      // codes 54 and 56
constexpr int JokerCellB = 1;      // codes 53 and 55
constexpr int FirstBackColumn = 2;
constexpr int EmptyStockColumn = 8;
constexpr int StatusIconColumn = 10;
constexpr int CustomBackColumn = 11;
constexpr int ScratchColumn = 12;
constexpr int SpecialRow = 4;
// The column (row 4) of the chosen back.
int BackCellColumn(const TableGeometry& game);

// ---- hand spacing ----
void InitStaggerOffsets(TableGeometry& game);

// The parts of a table's layout both programs share, once the mat (Table) is placed: the
// player's strip under the mat with the status bar's width and the right-hand banner; the side
// panels (the score sheet right of the mat, the Rules/Points panel left of it under the stock).
void LayoutPlayerStrip(TableGeometry& game);
void LayoutSidePanelAreas(TableGeometry& game);

}  // namespace framework
