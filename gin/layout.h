// The table's geometry as a model: screen measurement, the window sizes and the card sizes
// they allow, the placement of every area of the main window, the dialog placement over the
// mat, the card-image sheet cells, and the spacing of the hands. The window draws from these
// values and the engine's hit tests read them; a headless run keeps the default window's.
// Everything is in pixels unless a name says twips.
#pragma once

#include <string>

#include "gin/game.h"

namespace gin {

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
void SetCardMetrics(Game& game, int width);  // CardWidth, CardDrawWidth, CardHeight

// ---- screen ----
void MeasureScreenReserve(Game& game);
double GetAvailableScreenWidth(Game& game);   // twips
double GetAvailableScreenHeight(Game& game);  // twips
double GetScreenScaleFor640(Game& game);

// A window's outer rectangle on the screen, pixels.
struct WindowPlacement {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const WindowPlacement&) const = default;
};

// The window placed before the size preference is known: 640 pixels wide, centred.
WindowPlacement FirstWindowPlacement(Game& game);

// The size and place SetMainWindowSize(W, H) gives the window (sets WindowScale640).
WindowPlacement ComputeMainWindowSize(Game& game, int width, int height);

// The flags and allowed card sizes of a standard window size (640, 800, 1024, 1280). Returns
// the card width that must be loaded before the window is sized (72 or 90 when the current
// cards are too large for it), or 0.
int ApplyWindowSizeChoice(Game& game, int size);

// The custom size centred in the available area (pixels).
WindowPlacement CustomWindowPlacement(Game& game);
// A custom size read from the settings, clamped to the available screen and to the minimum.
void ClampCustomWindowSize(Game& game);
void BuildCustomSizeCaption(Game& game);

// After the user resized the window (outer size in WindowWidth/WindowHeight): sets the flag of
// a standard size, or records the custom size. Returns true when PrefCustomWidth/Height changed
// (the caller writes them to the player's settings).
bool DetectWindowSizeChoice(Game& game);

// The first steps of the user-resize rule: the size raised to the minimum (the caller resizes
// the window when it changed), the card sizes the window height allows, the custom flags.
// Returns the card width AutoSelectCardSize chooses for the usable screen height.
int AdjustAfterUserResizeChoice(Game& game);

// The card width the resize options choose for h, the usable screen height (pixels); the
// current width when neither option is on and nothing needs to shrink.
int AutoSelectCardSize(const Game& game, int h);
void SetCardSizeFlagsAndAllow(Game& game, int code);
int GetFontSizeClass(int width);
double FontRescaleFactor(int newClass, int oldClass);
// The status-bar font after a rescale by factor: the new size, and the name in use ("MS Sans
// Serif", "Small Fonts" below 7.8 points when smallFontsUsable, else empty). Returns false
// when a font name was in use and cannot be had (the caller shows the font box).
bool RescaleStatusFont(Game& game, double factor, bool smallFontsUsable);

// ---- control layout ----
void LayoutMainControls(Game& game);
void LayoutSidePanels(Game& game);
void LayoutOpponentArea(Game& game);
// The client size of the window (pixels) from the outer size.
int ClientWidth(const Game& game);
int ClientHeight(const Game& game);

// ---- dialogs over the mat ----
// The left edge (twips) that centres a window width twips wide over the mat; mainLeft is the
// main window's left (twips). 0 when the main window is minimized. With twipsPerPixel 1 or
// less the result is in pixels and leaves out the main window's position.
int CentreDialogOnTable(const Game& game, double width, double twipsPerPixel, double mainLeft);
// The top (twips) of a dialog height twips high: main top + 10 pixels + the centring.
int DialogTop(const Game& game, double height, double mainTop, double mainHeight);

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
// The sheet cell of a card code into CardCellX/CardCellY (column, row).
void GetCardImageCell(Game& game, int card);
// The column (row 4) of the chosen back.
int BackCellColumn(const Game& game);

// ---- hand spacing ----
void InitCardSpacing(Game& game);
void InitStaggerOffsets(Game& game);
// The card step and gap-slot count that fit count cards into areaWidth pixels.
void FitCardSpacing(const Game& game, int areaWidth, int count, int& step, int& gaps);
// The player's spacing, left edge and width; re-sorts the hand (keeping its order) when the
// gap count changes. The window paints the strip afterwards.
void LayoutPlayerHand(Game& game);
void TrimHandWidthForEmptySlots(Game& game);
void LayoutOpponentHand(Game& game);
// The opponent's cards are drawn face up (shown, or shown once a side went down).
bool OpponentShownFaceUp(const Game& game);
// The stagger offset (pixels from the strip's top) of a card in the player's hand.
int StaggerOffsetOf(const Game& game, int card);
// The highest slot holding a card that is not floating; 0 when none.
int LastDrawnPlayerSlot(const Game& game);
// The slot whose card floats (DraggedSlot while the floating card shows), or 0.
int FloatingPlayerSlot(const Game& game);

}  // namespace gin
