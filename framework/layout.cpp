// The game-free part of the table's geometry: see layout.h.
#include "framework/layout.h"

#include <algorithm>

#include "platform/runtime/conventions.h"

namespace framework {

using platform::CInt;
using platform::Int;

// The ratio keeps the 72 by 96 shape of the standard card: width 58 gives 77.33 and so 77, 90
// gives 120, and 112 gives 149.33 and so 149.
int CardHeightFor(int width) { return static_cast<int>(CInt(width * 96.0 / 72.0)); }

int CardSizeCodeFor(int width) {
  switch (width) {
    case SmallCardWidth: return 1;
    case StandardCardWidth: return 2;
    case LargeCardWidth: return 3;
    case ExtraLargeCardWidth: return 4;
    default: return 0;
  }
}

int CardWidthForCode(int code) {
  switch (code) {
    case 1: return SmallCardWidth;
    case 2: return StandardCardWidth;
    case 3: return LargeCardWidth;
    case 4: return ExtraLargeCardWidth;
    default: return 0;
  }
}

std::string CardSheetFileFor(int width) {
  switch (width) {
    case SmallCardWidth: return "\\Cards\\Small.WMF";
    case StandardCardWidth: return "\\Cards\\Regular.WMF";
    case LargeCardWidth: return "\\Cards\\Large.WMF";
    case ExtraLargeCardWidth: return "\\Cards\\XLarge.WMF";
    default: return {};
  }
}

// CardDrawWidth is one pixel less than the width. CardWidth stays the step from one sheet column
// to the next, so code that cuts a card out of the sheet multiplies by CardWidth but copies
// CardDrawWidth.
void SetCardMetrics(TableGeometry& game, int width) {
  game.CardWidth = width;
  game.CardDrawWidth = width - 1;
  game.CardHeight = CardHeightFor(width);
}

// ---- screen ----

void MeasureScreenReserve(TableGeometry& game) {
  const SystemMetrics& m = game.Metrics;
  // Whatever the full-screen area leaves over counts as reserved, the caption being added back to
  // the height first. With a screen height of 768, FullScreenY 721 and Caption 19, 28 pixels
  // remain, or 420 twips at 15 per pixel. A negative remainder becomes 0, so the available area
  // cannot exceed the screen.
  const int spareX = m.ScreenWidth - m.FullScreenX;
  const int spareY = m.ScreenHeight - (m.FullScreenY + m.Caption);
  game.ScreenReserveX = spareX > 0 ? spareX * game.TwipsPerPixelX : 0;
  game.ScreenReserveY = spareY > 0 ? spareY * game.TwipsPerPixelY : 0;
}

// Measures the reserve again on each call, so a changed metric takes effect at once. This is why
// the geometry is not const here, nor in the routines built on this one.
double GetAvailableScreenWidth(TableGeometry& game) {
  MeasureScreenReserve(game);
  return game.Metrics.ScreenWidth * game.TwipsPerPixelX - game.ScreenReserveX;
}

double GetAvailableScreenHeight(TableGeometry& game) {
  MeasureScreenReserve(game);
  return game.Metrics.ScreenHeight * game.TwipsPerPixelY - game.ScreenReserveY;
}

namespace {
bool ScreenIs1280(const TableGeometry& game) { return game.Metrics.ScreenWidth == 1280; }
int AvailableWidthPixels(TableGeometry& game) {
  return static_cast<int>(CInt(GetAvailableScreenWidth(game) / game.TwipsPerPixelX));
}
int AvailableHeightPixels(TableGeometry& game) {
  return static_cast<int>(CInt(GetAvailableScreenHeight(game) / game.TwipsPerPixelY));
}
}  // namespace

double GetScreenScaleFor640(TableGeometry& game) {
  // At least 1, because the next step divides by it.
  game.ScreenWidthPixels = std::max(1, AvailableWidthPixels(game));
  game.MainWindowSize = 640;
  game.WindowScale640 = 640.0 / game.ScreenWidthPixels;
  // A 1280 by 1024 screen is taller in proportion than 4:3. Halving 1024 gives 512, and 15/16 of
  // that is the 480 that belongs to a width of 640. Only the returned height scale is corrected;
  // WindowScale640 keeps the width scale.
  return ScreenIs1280(game) ? game.WindowScale640 * 15.0 / 16.0 : game.WindowScale640;
}

WindowPlacement FirstWindowPlacement(TableGeometry& game) {
  // Must come first: it also stores the WindowScale640 that the width below is computed from.
  const double heightScale = GetScreenScaleFor640(game);
  const double availW = GetAvailableScreenWidth(game);
  const double availH = GetAvailableScreenHeight(game);
  WindowPlacement p;
  p.Width = static_cast<int>(CInt(game.WindowScale640 * availW / game.TwipsPerPixelX));
  p.Height = static_cast<int>(CInt(heightScale * availH / game.TwipsPerPixelY));
  const int bars = game.Metrics.Menu + game.Metrics.Caption;
  // Tall bars would eat into the playing area, so their full height is added: a menu and caption
  // of 20 each add 40 pixels, while a total of 38 adds nothing.
  if (bars > 38) p.Height += bars;
  p.Left = static_cast<int>(CInt((availW / game.TwipsPerPixelX - p.Width) / 2));
  p.Top = static_cast<int>(CInt((availH / game.TwipsPerPixelY - p.Height) / 2));
  return p;
}

WindowPlacement ComputeMainWindowSize(TableGeometry& game, int width, int height) {
  const SystemMetrics& m = game.Metrics;
  const double tx = game.TwipsPerPixelX, ty = game.TwipsPerPixelY;
  // Measured only when no earlier value is stored; a positive ScreenWidthPixels is kept as the
  // base of the scale.
  if (game.ScreenWidthPixels <= 0) game.ScreenWidthPixels = std::max(1, AvailableWidthPixels(game));
  game.WindowScale640 = static_cast<double>(width) / game.ScreenWidthPixels;
  const double availW = GetAvailableScreenWidth(game);
  const double availH = GetAvailableScreenHeight(game);

  double w = static_cast<double>(CInt(m.ScreenWidth * tx * game.WindowScale640));
  w = std::min(w, availW);
  double factor = game.WindowScale640;
  // Same correction as in GetScreenScaleFor640. For width 800 with 1280 pixels available, 0.625
  // becomes 0.5859 and 1024 rows give 600. A window of the full 1280 keeps the screen's own shape.
  if (ScreenIs1280(game) && width != 1280) factor *= 15.0 / 16.0;
  double h = static_cast<double>(CInt(m.ScreenHeight * ty * factor));
  // A menu bar of more than 18 pixels adds its excess over 17, so a menu of 20 makes the window 3
  // pixels taller.
  if (m.Menu > 18) h += (m.Menu - 17) * ty;
  h = std::min(h, availH);
  // The requested size is applied after the limit to the available area, so it wins when the two
  // conflict: the result is never smaller than asked for, even on a smaller screen. The centred
  // top can then be negative, which is why it is held at 0 below.
  w = std::max(w, width * tx);
  h = std::max(h, height * ty);

  WindowPlacement p;
  p.Width = static_cast<int>(CInt(w / tx));
  p.Height = static_cast<int>(CInt(h / ty));
  p.Top = std::max(0, static_cast<int>(CInt((availH - h) / 2 / ty)));
  p.Left = static_cast<int>(CInt((availW - w) / 2 / tx));
  return p;
}

// The allowed card sizes depend on the height available on the screen, not on the window's present
// height. Nothing is loaded or resized here; the caller acts on the returned width.
int ApplyWindowSizeChoice(TableGeometry& game, int size) {
  const int availH = AvailableHeightPixels(game);
  game.WindowIs640 = size == 640;
  game.WindowIs800 = size == 800;
  game.WindowIs1024 = size == 1024;
  game.WindowIs1280 = size == 1280;
  game.WindowIsCustom = false;
  // A stored width of 0 means there is no custom size to offer.
  if (game.PrefCustomWidth == 0) game.CustomSizeDefined = false;
  game.HideTableWhileSizing = true;
  game.MainWindowSize = size;
  int reload = 0;
  switch (size) {
    case 640:
      game.SmallCardsAllowed = true;
      game.StandardCardsAllowed = availH >= 450;
      game.LargeCardsAllowed = false;
      game.ExtraLargeCardsAllowed = false;
      // Cards of 90 or 112 are too large for this window and fall back to 72; cards of 58 or 72
      // stay, and the result is 0.
      if (game.CardWidth > StandardCardWidth) reload = StandardCardWidth;
      break;
    case 800:
      game.SmallCardsAllowed = true;
      game.StandardCardsAllowed = availH >= 450;
      game.LargeCardsAllowed = availH >= 570;
      game.ExtraLargeCardsAllowed = false;
      if (game.CardWidth > LargeCardWidth) reload = LargeCardWidth;
      break;
    case 1024:
      game.SmallCardsAllowed = game.StandardCardsAllowed = game.LargeCardsAllowed = true;
      game.ExtraLargeCardsAllowed = availH >= 738;
      break;
    // Takes 1280 and also any other value, for which none of the four size flags is set.
    default:
      game.SmallCardsAllowed = game.StandardCardsAllowed = game.LargeCardsAllowed = true;
      game.ExtraLargeCardsAllowed = true;
      break;
  }
  return reload;
}

WindowPlacement CustomWindowPlacement(TableGeometry& game) {
  const int availW = AvailableWidthPixels(game);
  const int availH = AvailableHeightPixels(game);
  WindowPlacement p;
  p.Width = game.PrefCustomWidth;
  p.Height = game.PrefCustomHeight;
  // A stored size larger than the available area would give a negative offset; 0 keeps the
  // window's top left corner in view.
  p.Left = std::max(0, (availW - p.Width) / 2);
  p.Top = std::max(0, (availH - p.Height) / 2);
  return p;
}

void ClampCustomWindowSize(TableGeometry& game) {
  if (game.PrefCustomWidth <= 0 || game.PrefCustomHeight <= 0) return;  // no custom size stored
  // The upper limit is raised to the minimum because std::clamp requires its low bound not to
  // exceed its high one. With 500 pixels available both bounds are 590, so the width becomes 590.
  const int availW = std::max(MinimumWindowWidth, AvailableWidthPixels(game));
  const int availH = std::max(MinimumWindowHeight, AvailableHeightPixels(game));
  game.PrefCustomWidth = std::clamp(game.PrefCustomWidth, MinimumWindowWidth, availW);
  game.PrefCustomHeight = std::clamp(game.PrefCustomHeight, MinimumWindowHeight, availH);
}

void BuildCustomSizeCaption(TableGeometry& game) {
  game.CustomSizeCaption =
      "Custom (" + platform::Str(game.PrefCustomWidth) + " x " + platform::Str(game.PrefCustomHeight) + ")";
  game.CustomSizeDefined = true;
}

bool DetectWindowSizeChoice(TableGeometry& game) {
  game.WindowIs640 = game.WindowIs800 = game.WindowIs1024 = game.WindowIs1280 = false;
  game.WindowIsCustom = false;
  if (game.PrefCustomWidth == 0) game.CustomSizeDefined = false;
  const int w = game.WindowWidth, h = game.WindowHeight;
  // Both dimensions must match, so 640 by 500 counts as a custom size.
  if (w == 640 && h == 480) {
    game.WindowIs640 = true;
  } else if (w == 800 && h == 600) {
    game.WindowIs800 = true;
  } else if (w == 1024 && h == 768) {
    game.WindowIs1024 = true;
  } else if (w == 1280 && h == 1024) {
    game.WindowIs1280 = true;
  } else if (game.WindowState == 0) {
    // Compared before the stored values are overwritten, since afterwards they would always be
    // equal. An unchanged size still sets the flags but returns false.
    const bool changed = game.PrefCustomWidth != w || game.PrefCustomHeight != h;
    game.PrefCustomHeight = h;
    game.PrefCustomWidth = w;
    BuildCustomSizeCaption(game);
    game.CustomSizeDefined = true;
    game.WindowIsCustom = true;
    return changed;
  }
  return false;
}

void AdjustAfterUserResizeFlags(TableGeometry& game) {
  game.WindowWidth = std::max(game.WindowWidth, MinimumWindowWidth);
  game.WindowHeight = std::max(game.WindowHeight, MinimumWindowHeight);
  // Read after the minimum has been applied. Here the window's own height decides: 500 allows
  // small and standard cards, 600 large ones as well, and 400 only small ones.
  const int h = game.WindowHeight;
  game.SmallCardsAllowed = true;
  game.StandardCardsAllowed = h >= 450;
  game.LargeCardsAllowed = h >= 570;
  game.ExtraLargeCardsAllowed = h >= 738;
  game.WindowIs640 = game.WindowIs800 = game.WindowIs1024 = game.WindowIs1280 = false;
  game.CustomSizeDefined = true;
  game.WindowIsCustom = true;
}

void SetCardSizeFlagsAndAllow(TableGeometry& game, int code) {
  game.CardSizeSmall = code == 1;
  game.CardSizeStandard = code == 2;
  game.CardSizeLarge = code == 3;
  game.CardSizeExtraLarge = code == 4;
  // A code outside 1 to 4 clears all four size flags above but leaves the allowed sizes as they
  // were.
  if (code >= 1 && code <= 4) game.StandardCardsAllowed = game.LargeCardsAllowed = game.ExtraLargeCardsAllowed = true;
}

int GetFontSizeClass(int width) {
  if (width < LargeCardWidth) return 1;
  if (width == LargeCardWidth) return 2;
  return 3;
}

// One class up is 1.25 and one down its inverse, 0.8; two classes use the squares, 1.5625 and
// 0.64. Going up and back down therefore restores the size. Equal classes, or a difference beyond
// two, give 1.
double FontRescaleFactor(int newClass, int oldClass) {
  switch (newClass - oldClass) {
    case 2: return 1.5625;
    case 1: return 1.25;
    case -1: return 0.8;
    case -2: return 0.64;
    default: return 1.0;
  }
}

bool RescaleStatusFont(TableGeometry& game, double factor, bool smallFontsUsable) {
  // A FontScaleX of 0 marks that the pixel scale has not been applied yet. It goes into the factor
  // once, and so also into the bar and banner sizes below; setting the fields to 1 keeps later
  // calls from applying it again.
  if (game.WindowRecord.FontScaleX == 0) {
    factor *= game.PixelScaleX;
    game.WindowRecord.FontScaleX = 1;
    game.WindowRecord.FontScaleY = 1;
  }
  bool fontHad = true;
  game.StatusFontSize *= factor;
  // For example, 8 points times 0.8 is 6.4, which needs the small font.
  if (game.StatusFontSize < 7.8) {
    if (!game.StatusFontName.empty() && smallFontsUsable) {
      game.StatusFontName = "Small Fonts";
    } else {
      // The box is only worth showing when a font was in use and is now lost.
      fontHad = game.StatusFontName.empty();
      game.StatusFontName.clear();
    }
  } else if (!game.StatusFontName.empty()) {
    game.StatusFontName = "MS Sans Serif";
  }
  game.StatusBarHeight = static_cast<int>(CInt(game.StatusBarHeight * factor));
  // These sizes come from the card metrics and not from the factor, so SetCardMetrics must already
  // have run for the new cards.
  game.DeckBox.Width = game.CardDrawWidth;
  game.DeckBox.Height = game.CardHeight;
  game.OpponentArea.Height = game.CardHeight;
  game.DiscardArea.Height = game.CardHeight;
  game.DiscardArea.Top = game.Table.Top + 2;
  game.PlayerArea.Height = game.CardHeight;
  game.PlayerArea.Left = 0;
  game.PlayerArea.Width = game.WindowWidth;
  for (int i = 0; i <= 1; ++i) {
    game.Banner[i].Width = static_cast<int>(CInt(game.Banner[i].Width * factor));
    game.Banner[i].Height = static_cast<int>(CInt(game.Banner[i].Height * factor));
  }
  return fontHad;
}

// ---- control layout ----

int ClientWidth(const TableGeometry& game) { return game.WindowWidth - 2 * game.Metrics.FrameX; }
// The outer height less both frame edges, the caption and the menu.
int ClientHeight(const TableGeometry& game) {
  return game.WindowHeight - 2 * game.Metrics.FrameY - game.Metrics.Caption - game.Metrics.Menu;
}

// ---- dialogs ----

int CentreDialogOnTable(const TableGeometry& game, double width, double twipsPerPixel, double mainLeft) {
  if (game.WindowState == 1) return 0;
  const AreaRect& mat = game.Table;
  // Here the width is compared with the mat directly, so it must be in pixels too.
  if (twipsPerPixel <= 1)
    return static_cast<int>(CInt(mat.Left + (mat.Width - width) / 2 + game.Metrics.FrameX));
  // The mat is scaled to twips before centring. With mainLeft 1500, 15 twips per pixel, a mat at
  // 100 that is 400 wide, a dialog of 3000 and FrameX 4, the left edge is 1500 + 1500 + 1500 + 60
  // = 4560.
  return static_cast<int>(CInt(mainLeft + twipsPerPixel * mat.Left + (twipsPerPixel * mat.Width - width) / 2 +
                               twipsPerPixel * game.Metrics.FrameX));
}

int DialogTop(const TableGeometry& game, double height, double mainTop, double mainHeight) {
  return static_cast<int>(CInt(mainTop + 10 * game.TwipsPerPixelY + (mainHeight - height) / 2));
}

int TileSourceOffset(int pos, int targetPos, int origin, int size) {
  if (size <= 0) return 0;
  // The C++ remainder takes the sign of the dividend, so a negative one is moved up by one size: 5
  // + 10 - 40 is -25, and with size 32 the offset is 7.
  const int r = (pos + targetPos - origin) % size;
  return r < 0 ? r + size : r;
}

// ---- the card-image sheet ----

int BackCellColumn(const TableGeometry& game) {
  // Pictures 1 to 6 lie in columns 2 to 7, and anything above 6 uses the custom back's column.
  if (game.PrefCardPicture > 6) return CustomBackColumn;
  // A stored value below 1 is damaged; show the first standard back rather than a joker.
  return std::max(1, game.PrefCardPicture) + 1;
}

// ---- hand spacing ----

void InitStaggerOffsets(TableGeometry& game) {
  // Steps of 17 percent of the card height: 96 gives 49, 33, 16 and 0. The offsets are fixed when
  // computed, so they must be set up again after the card height changes.
  game.StaggerOffsets[0] = static_cast<int>(CInt(game.CardHeight * 51 / 100.0));
  game.StaggerOffsets[1] = static_cast<int>(CInt(game.CardHeight * 34 / 100.0));
  game.StaggerOffsets[2] = static_cast<int>(CInt(game.CardHeight * 17 / 100.0));
  game.StaggerOffsets[3] = 0;
}

void LayoutPlayerStrip(TableGeometry& game) {
  const SystemMetrics& m = game.Metrics;
  const int w = game.WindowWidth;
  const AreaRect& mat = game.Table;
  game.PlayerArea.Top = mat.Top + mat.Height;
  game.PlayerArea.Left = 0;
  game.PlayerArea.Width = w;
  game.PlayerArea.Height = game.CardHeight;

  game.StatusBar.Width = w - 2 * m.FrameX + 2;
  game.Banner[1].Top = game.Banner[0].Top;
  // Mirrors the left banner, leaving the same gap at the right edge of the client area. With a
  // window of 640, FrameX 4, a left gap of 3 and a width of 68, the banner starts at 561 and ends
  // 3 pixels short of the client width of 632. Its width must already be scaled.
  game.Banner[1].Left = w - game.Banner[0].Left - game.Banner[1].Width - 2 * m.FrameX;
}

void LayoutSidePanelAreas(TableGeometry& game) {
  const AreaRect& mat = game.Table;
  game.Scoresheet.Top = mat.Top + 1;
  game.Scoresheet.Height = mat.Height - 1;
  game.Scoresheet.Left = mat.Left + mat.Width + 2;
  // Leaves 2 pixels free at the right edge of the client area, matching the gap to the mat.
  game.Scoresheet.Width = game.WindowWidth - game.Scoresheet.Left - 2 - 2 * game.Metrics.FrameX;
  game.Rules.Top = mat.Top + game.CardHeight + 4;
  const int rulesHeight = mat.Bottom() - game.Rules.Top;
  // When the cards leave no room under the stock, the panel keeps its previous height instead of
  // getting a zero or negative one.
  if (rulesHeight > 0) game.Rules.Height = rulesHeight;
  game.Rules.Left = 2;
  game.Rules.Width = mat.Left - 4;
}

}  // namespace framework
