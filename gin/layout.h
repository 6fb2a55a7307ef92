// The table's geometry as a model: the placement of every area of the main window, the
// card-size choice, the card-image sheet cells and the spacing of the hands, on the game-free
// routines of framework/layout (screen measurement, window and card sizes, dialog placement,
// tiling), which keep their names here. The window draws from these values and the engine's
// hit tests read them; a headless run keeps the default window's. Everything is in pixels
// unless a name says twips.
#pragma once

#include <string>

#include "framework/layout.h"
#include "gin/game.h"

namespace gin {

using framework::DesignLeftBanner;
using framework::DesignOpponentStripTop;
using framework::DesignStatusBarHeight;
using framework::MinimumWindowHeight;
using framework::MinimumWindowWidth;

using framework::ExtraLargeCardWidth;
using framework::LargeCardWidth;
using framework::SmallCardWidth;
using framework::StandardCardWidth;
using framework::CardHeightFor;
using framework::CardSheetFileFor;
using framework::CardSizeCodeFor;
using framework::CardWidthForCode;
using framework::SetCardMetrics;

using framework::GetAvailableScreenHeight;
using framework::GetAvailableScreenWidth;
using framework::GetScreenScaleFor640;
using framework::MeasureScreenReserve;

using framework::ApplyWindowSizeChoice;
using framework::BuildCustomSizeCaption;
using framework::ClampCustomWindowSize;
using framework::ComputeMainWindowSize;
using framework::CustomWindowPlacement;
using framework::DetectWindowSizeChoice;
using framework::FirstWindowPlacement;
using framework::WindowPlacement;

using framework::FontRescaleFactor;
using framework::GetFontSizeClass;
using framework::RescaleStatusFont;
using framework::SetCardSizeFlagsAndAllow;

using framework::CentreDialogOnTable;
using framework::ClientHeight;
using framework::ClientWidth;
using framework::DialogTop;
using framework::TileSourceOffset;

using framework::CustomBackColumn;
using framework::EmptyStockColumn;
using framework::FirstBackColumn;
using framework::JokerCellA;
using framework::JokerCellB;
using framework::ScratchColumn;
using framework::SheetColumns;
using framework::SheetRows;
using framework::SpecialRow;
using framework::StatusIconColumn;
using framework::BackCellColumn;

using framework::InitStaggerOffsets;

// The user-resize rule: the size raised to the minimum (the caller resizes the window when it
// changed), the card sizes the window height allows, the custom flags. Returns the card width
// AutoSelectCardSize chooses for the window's height.
int AdjustAfterUserResizeChoice(Game& game);

// The card width the resize options choose for h, the usable screen height (pixels); the
// current width when neither option is on and nothing needs to shrink.
int AutoSelectCardSize(const Game& game, int h);

// ---- control layout ----
void LayoutMainControls(Game& game);
void LayoutSidePanels(Game& game);
void LayoutOpponentArea(Game& game);

// ---- the card-image sheet ----
// The sheet cell of a card code into CardCellX/CardCellY (column, row).
void GetCardImageCell(Game& game, int card);

// ---- hand spacing ----
void InitCardSpacing(Game& game);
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
