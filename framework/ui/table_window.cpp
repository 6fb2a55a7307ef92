// The base window of the rummy-family tables: see table_window.h.
#include "framework/ui/table_window.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

#include "framework/layout.h"
#include "platform/forms/events.h"
#include "platform/forms/metrics.h"
#include "platform/forms/picture_loader.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "platform/runtime/paths.h"

namespace framework {

using namespace platform::forms;

// The geometry record is held by reference and must outlive the window. Float is built from the
// parameter because geometry_ is declared after it and is not bound yet. The picture areas stay
// null until CreateSharedAreas runs, and the sizing and drawing methods use them without a check,
// so that call must come before any of those.
TableWindow::TableWindow(TableGeometry& geometry, QWidget* parent)
    : QMainWindow(parent), Float(*this, geometry), geometry_(geometry) {
  Timer1 = new QTimer(this);
  // Each start gives at most one call of Timer1Timer; another tip needs another start.
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TableWindow::~TableWindow() = default;

void TableWindow::CreateSharedAreas(const std::string& title, QRgb statusBarColour, QRgb panelColour) {
  title_ = title;
  setWindowTitle(QString::fromStdString(title));
  Form = new PictureArea("Main", this);
  setCentralWidget(Form);
  // Qt stacks sibling widgets in the order they are created, so picFloatCard and picTip, made
  // last, lie over the others. A new area has to be made before these two or it will cover the
  // moving card.
  auto make = [this](const char* name) { return new PictureArea(name, Form); };
  Table = make("Table");
  DiscardArea = make("DiscardArea");
  DeckBox = make("DeckBox");
  PlayerArea = make("PlayerArea");
  OpponentArea = make("OpponentArea");
  picStatusBar = make("picStatusBar");
  picScoresheet = make("picScoresheet");
  picRules = make("picRules");
  picBanner[0] = make("picBanner0");
  picBanner[1] = make("picBanner1");
  picFloatCard = make("picFloatCard");
  picTip = make("picTip");
  picFloatCard->hide();
  picTip->hide();
  // The moving card and the tip lie over the areas without taking their mouse.
  picFloatCard->setAttribute(Qt::WA_TransparentForMouseEvents);
  picTip->setAttribute(Qt::WA_TransparentForMouseEvents);
  picTip->SetBackColor(qRgb(255, 255, 192));
  picStatusBar->SetBackColor(statusBarColour);
  picScoresheet->SetBackColor(panelColour);
  picRules->SetBackColor(panelColour);
  for (auto* b : picBanner) b->SetBackColor(TableColour());
  Form->SetBackColor(TableColour());
  for (PictureArea* a : {Table, DiscardArea}) a->SetBackColor(MatColour());
  for (PictureArea* a : {DeckBox, PlayerArea, OpponentArea}) a->SetBackColor(TableColour());
  // The mat lies under everything on it.
  Table->lower();
  Form->setFont(MakeFont(geometry_.StatusFontName, geometry_.StatusFontSize));
  RefreshScreenMetrics();
}

std::string TableWindow::ResolvePicturePath(const std::string& stored) {
  // The early return also protects front(), which is undefined on an empty string.
  if (stored.empty()) return {};
  // "\Effects\GrnCloth.wmf" and a bare "Back.bmp" are both looked up from the program folder;
  // "/home/pics/Back.bmp" has a slash and no leading backslash, so it is returned unchanged.
  if (stored.front() == '\\' || stored.find('/') == std::string::npos)
    return platform::ConvertPath(platform::ProgramFolder(), stored);
  return stored;
}

// ---- screen and window sizes ----

void TableWindow::RefreshScreenMetrics() {
  const ScreenMetrics m = CurrentScreenMetrics(this);
  SystemMetrics& g = geometry_.Metrics;
  g.FrameX = m.FrameX;
  g.FrameY = m.FrameY;
  g.Caption = m.Caption;
  g.Menu = m.Menu;
  g.ScreenWidth = m.ScreenWidth;
  g.ScreenHeight = m.ScreenHeight;
  g.FullScreenX = m.FullScreenX();
  g.FullScreenY = m.FullScreenY();
  g.TwipsPerPixelX = m.TwipsPerPixelX();
  g.TwipsPerPixelY = m.TwipsPerPixelY();
  // The twips per pixel are held twice, in Metrics and in the record itself. Both are written here
  // together so that code reading either one gets the same scale, and the width in pixels below
  // divides by this copy.
  geometry_.TwipsPerPixelX = m.TwipsPerPixelX();
  geometry_.TwipsPerPixelY = m.TwipsPerPixelY();
  geometry_.PixelScaleX = m.PixelScaleX();
  geometry_.PixelScaleY = m.PixelScaleY();
  MeasureScreenReserve(geometry_);
  // The available width comes in twips: 15360 twips at 15 to the pixel give 1024 pixels. The lower
  // bound of 1 keeps a failed or tiny measurement from giving a zero or negative width.
  geometry_.ScreenWidthPixels =
      std::max(1, static_cast<int>(platform::CInt(GetAvailableScreenWidth(geometry_) / geometry_.TwipsPerPixelX)));
}

int TableWindow::CurrentWindowState() const {
  // Minimized is tested first because Qt can hold the minimized and the maximized flag together;
  // such a window counts as 1.
  if (isMinimized()) return 1;
  if (isMaximized()) return 2;
  return 0;
}

void TableWindow::ResizeToOuter(int width, int height) {
  const SystemMetrics& m = geometry_.Metrics;
  // With a frame of 4, a caption of 19 and a menu of 19, an outer 640 x 480 leaves a client area
  // of 632 x 434. A size smaller than the frame still gives 1 x 1.
  const QSize client(std::max(1, width - 2 * m.FrameX), std::max(1, height - 2 * m.FrameY - m.Caption - m.Menu));
  // Noted before resize() is called, since resizeEvent compares the client size with it to tell
  // our own sizing from the user's.
  requestedClient_ = client;
  geometry_.WindowWidth = width;
  geometry_.WindowHeight = height;
  // The layout counts the menu by the Menu metric, but the real menu bar takes its own height
  // inside the Qt window, so that height is added to keep the client area as computed.
  const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
  resize(client.width(), client.height() + menuHeight);
  // The client area takes its size now, not at the next layout pass: the table's pictures are
  // tiled into it at once.
  if (layout()) layout()->activate();
  if (Form->size() != client) Form->resize(client);
  Form->SetAreaGeometry(Form->x(), Form->y(), Form->width(), Form->height());
}

void TableWindow::UpdateOuterSizeFromClient() {
  // The reverse of the sum in ResizeToOuter: a client area of 632 x 434 with the same frame,
  // caption and menu gives 640 x 480 again. The two must change together, or the recorded size
  // drifts with each resize.
  const SystemMetrics& m = geometry_.Metrics;
  geometry_.WindowWidth = Form->width() + 2 * m.FrameX;
  geometry_.WindowHeight = Form->height() + 2 * m.FrameY + m.Caption + m.Menu;
  geometry_.WindowState = CurrentWindowState();
}

void TableWindow::SaveOrRestoreWindowRect(int mode) {
  WindowRecordState& r = geometry_.WindowRecord;
  const double tx = geometry_.TwipsPerPixelX, ty = geometry_.TwipsPerPixelY;
  if (mode == 1) {
    // Pixels are stored as twips: 100 pixels at 15 twips become 1500 and come back as 1500 / 15 =
    // 100. The size is the outer one of the geometry record, not Qt's, because ResizeToOuter takes
    // it back in that form.
    r.Left = pos().x() * tx;
    r.Top = pos().y() * ty;
    r.Width = geometry_.WindowWidth * tx;
    r.Height = geometry_.WindowHeight * ty;
    return;
  }
  // A record that has never been filled has no size; the window then stays where it is.
  if (r.Width <= 0 || r.Height <= 0) return;
  move(static_cast<int>(platform::CInt(r.Left / tx)), static_cast<int>(platform::CInt(r.Top / ty)));
  ResizeToOuter(static_cast<int>(platform::CInt(r.Width / tx)), static_cast<int>(platform::CInt(r.Height / ty)));
}

void TableWindow::PlaceMainWindow(int width, int height, const std::function<void(int, int)>& paintBackground) {
  TableGeometry& g = geometry_;
  if (g.HideTableWhileSizing) Table->hide();
  const WindowPlacement p = ComputeMainWindowSize(g, width, height);
  // The guard's old value is kept and put back, so a call made while a resize is already being
  // handled does not lift the guard too early.
  const bool guard = g.ResizeGuard;
  g.ResizeGuard = true;
  // Leaving the maximized state raises a state change and a resize; with the guard on,
  // HandleMainResize returns at once for them.
  if (isMaximized()) showNormal();
  paintBackground(p.Width, p.Height);
  const ScreenMetrics m = CurrentScreenMetrics(this);
  // The computed position counts from the work area's corner. With a bar 40 pixels wide at the
  // left of the screen, a Left of 10 puts the window at 50.
  move(m.AvailableLeft + p.Left, m.AvailableTop + p.Top);
  ResizeToOuter(p.Width, p.Height);
  // Comes after the move and ResizeToOuter, because it reads the position and the outer size they
  // have just set.
  SaveOrRestoreWindowRect(1);
  g.ResizeGuard = guard;
}

void TableWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const QSize client = Form->size();
  if (client == requestedClient_ || geometry_.LayoutInProgress) {
    // Our own sizing: the layout has already been made for it.
    UpdateOuterSizeFromClient();
    ApplyAreaGeometry();
    return;
  }
  // Remembered as the current size, so that another event with the same size takes the short path
  // above and does not lay the table out again.
  requestedClient_ = client;
  HandleMainResize(CurrentWindowState());
}

void TableWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !geometry_.LayoutInProgress) {
    const int state = CurrentWindowState();
    // If the resize event of the same change was handled first, LastWindowState already holds the
    // new state and no second layout is made.
    if (state != geometry_.WindowRecord.LastWindowState) HandleMainResize(state);
  }
}

void TableWindow::HandleMainResize(int state) {
  TableGeometry& g = geometry_;
  // The steps below resize the window themselves; without this return their events would start the
  // whole handling again from inside it.
  if (g.ResizeGuard) return;
  g.ResizeGuard = true;
  UpdateOuterSizeFromClient();
  const int last = g.WindowRecord.LastWindowState;
  if (state == 2) HideAreas(true);
  // Going to or from the minimized state is only recorded: 0 to 1 and 1 to 0 both end here without
  // a new layout.
  if (state != last && (state == 1 || last == 1)) {
    g.WindowRecord.LastWindowState = state;
  } else if (!StatusAutoPlayRunning() && (state == 0 || state == 2)) {
    HideAreas(true);
    const bool layout = g.LayoutInProgress;
    // While this is set, resizes caused by the steps below only apply the area geometry in
    // resizeEvent, and changeEvent ignores state changes. The adjustment comes first because it
    // may change the size that LayoutMainControls works from.
    g.LayoutInProgress = true;
    AdjustAfterUserResize();
    LayoutMainControls();
    ClearAreasAfterResize();
    picStatusBar->Cls();
    LayoutStatusBar();
    g.LayoutInProgress = layout;
    RedrawWholeTable();
    // The rectangle is saved after the adjustment, so it is the final one that a resize during
    // AutoPlay is put back to.
    SaveOrRestoreWindowRect(1);
    g.WindowRecord.LastWindowState = state;
  } else if (StatusAutoPlayRunning()) {
    // The window keeps its size while the AutoPlayer runs.
    if (state == last)
      SaveOrRestoreWindowRect(2);
    else if (last == 2)
      showMaximized();
    else
      showNormal();
  }
  g.ResizeGuard = false;
}

void TableWindow::FinishUserResize(const std::string& section) {
  TableGeometry& g = geometry_;
  // Done before the size is judged, since ResizeToOuter updates WindowHeight: a window dragged to
  // 700 x 400 is judged as 700 x 450.
  if (g.CardSizeStandard && g.WindowHeight < 450) ResizeToOuter(g.WindowWidth, 450);
  if (DetectWindowSizeChoice(g)) {
    SaveSettingIfChanged(section, "CustomHeight", std::to_string(g.PrefCustomHeight), "0");
    SaveSettingIfChanged(section, "CustomWidth", std::to_string(g.PrefCustomWidth), "0");
  }
}

void TableWindow::ApplyAreaGeometry() {
  const TableGeometry& g = geometry_;
  // The rectangles are in pixels from the corner of Form, the parent of these areas. Form itself
  // takes no rectangle from the record; the window's layout sizes it.
  auto place = [](PictureArea* a, const AreaRect& r) { a->SetAreaGeometry(r.Left, r.Top, r.Width, r.Height); };
  place(Table, g.Table);
  place(DeckBox, g.DeckBox);
  place(DiscardArea, g.DiscardArea);
  place(PlayerArea, g.PlayerArea);
  place(OpponentArea, g.OpponentArea);
  place(picStatusBar, g.StatusBar);
  place(picScoresheet, g.Scoresheet);
  place(picRules, g.Rules);
  place(picBanner[0], g.Banner[0]);
  place(picBanner[1], g.Banner[1]);
  Form->SetAreaGeometry(0, 0, Form->width(), Form->height());
}

void TableWindow::HideAreas(bool clearWindow) {
  // ChangeCardSize passes false and so keeps the window's background and the status bar;
  // HandleMainResize passes true. Nothing here shows an area again, so a layout or redraw has to
  // follow.
  if (clearWindow) {
    RepaintMainBackground();
    picStatusBar->Cls();
    picStatusBar->hide();
  }
  picScoresheet->Cls();
  picScoresheet->hide();
  // The rules panel and the banners are hidden without being cleared, so they keep their pictures.
  picRules->hide();
  for (auto* b : picBanner) b->hide();
  for (PictureArea* a : {OpponentArea, PlayerArea, DiscardArea, DeckBox, Table}) {
    a->Cls();
    a->hide();
  }
}

void TableWindow::ShowTableForCut() {
  Table->show();
  picScoresheet->show();
  picRules->show();
}

void TableWindow::SetPlayerAreaVisible(bool visible) { PlayerArea->setVisible(visible); }
// A disabled area stays visible but takes no mouse or keyboard input.
void TableWindow::EnablePlayerArea(bool on) { PlayerArea->setEnabled(on); }
void TableWindow::EnableStockBox(bool on) { DeckBox->setEnabled(on); }

// ---- the floating card ----

void TableWindow::MoveFloatCard(int x, int y) { Float.Move(x, y); }
// The moves and glides are passed on to Float, which keeps the moving card's state; nothing about
// it is stored here.
void TableWindow::GlideFloatCard(int x, int y) { Float.Glide(x, y); }
void TableWindow::GlideStock(int x, int y) { Float.GlideStock(x, y); }
void TableWindow::HideFloatCard() { Float.Hide(); }
void TableWindow::SampleFloatCorners(int x, int y) { Float.SampleCorners(x, y); }
void TableWindow::PaintFloatCorners(bool force) { Float.PaintCorners(force); }

// ---- card sizes ----

bool TableWindow::ChangeCardSize(int width) {
  const std::string file = CardSheetFileFor(width);
  const std::string path = platform::ConvertPath(platform::ProgramFolder(), file);
  // The tests run from left to right, so a width without a sheet file or a missing file never
  // reaches LoadCardImages. The size flags are set only after a load that worked, which keeps them
  // in step with the sheet. The areas are hidden afterwards, so the caller has to redraw the
  // table.
  if (!file.empty() && platform::FileExists(path) && LoadCardImages(width, path)) {
    SetCardSizeFlagsAndAllow(geometry_, CardSizeCodeFor(width));
    HideAreas(false);
    return true;
  }
  RingBell();
  ShowMessageDialog("Cannot find file: " + path, 3, "OK", "", "", "", 1, title_ + " " + "Cannot Change Card Size");
  return false;
}

void TableWindow::ChangeCardSizeIfNew(int width) {
  // CardWidth can already hold the wanted width before a sheet is loaded; the second test makes
  // the first load happen in that case.
  if (width != geometry_.CardWidth || !geometry_.CardImagesLoadedOnce) ChangeCardSize(width);
}

void TableWindow::CopyCardSheet(const QImage& picture) {
  // CardWidth and CardHeight must already be those of the new sheet: they set the image's size,
  // and the later copies find a cell at its column times w and its row times h.
  const int w = geometry_.CardWidth, h = geometry_.CardHeight;
  CardImages = MakeBackingImage(SheetColumns * w + 2, SheetRows * h + 2, qRgb(255, 255, 255));
  BitBlt(CardImages, 0, 0, CardImages.width(), CardImages.height(), picture, 0, 0, RasterOp::Copy);
}

void TableWindow::CopyStandardBackToCustomCell() {
  const int w = geometry_.CardWidth, h = geometry_.CardHeight;
  // Picture 1 is taken from column 2 and picture 6 from column 7; a preference of 0 counts as 1
  // and one of 9 as 6. This must follow CopyCardSheet, which replaces the sheet, and come before
  // LoadCustomCardBack, which relies on this back when its picture fails to load.
  const int standardBack = std::clamp(geometry_.PrefCardPicture, 1, 6);
  BitBlt(CardImages, CustomBackColumn * w, SpecialRow * h, w, h, CardImages, (standardBack + 1) * w, SpecialRow * h,
         RasterOp::Copy);
}

void TableWindow::RescaleStatusFontForCards(int newClass, int oldClass) {
  const double factor = FontRescaleFactor(newClass, oldClass);
  SetCardMetrics(geometry_, geometry_.CardWidth);
  InitStaggerOffsets(geometry_);
  // Read before RescaleStatusFont gets the record. When no font was set yet, a failed rescale
  // passes without the box.
  const bool hadFont = !geometry_.StatusFontName.empty();
  if (!RescaleStatusFont(geometry_, factor, IsFontUsable("Small Fonts")) && hadFont) {
    QApplication::beep();
    ShowMessageDialog(
        "To correctly adjust font sizes for good appearance at your resolution setting,\n" + title_ +
            " needs to use the \"Small Fonts\" and \"MS Sans Serif\" fonts.\n\n"
            "Because either or both of these have been removed from your system,\n"
            "or because non-TrueType fonts have been disabled, this is not possible.\n\n"
            "Please rectify the installation of these fonts for proper display of text.",
        1, "OK", "", "", "", 1, title_ + " Error - Cannot adjust font");
  }
}

void TableWindow::ApplyStatusFont() {
  const QFont font = MakeFont(geometry_.StatusFontName, geometry_.StatusFontSize);
  // The bar and the side panels are set by name as well, because in Qt a child with a font of its
  // own does not take its parent's.
  for (QWidget* w : {static_cast<QWidget*>(Form), static_cast<QWidget*>(picStatusBar),
                     static_cast<QWidget*>(picScoresheet), static_cast<QWidget*>(picRules)})
    w->setFont(font);
}

// Loads the cards a window size needs before sizing it; false when they cannot be had.
bool TableWindow::LoadCardsForWindow(int size) {
  TableGeometry& game = geometry_;
  const bool large = game.CardWidth > StandardCardWidth;
  const bool extraLarge = game.CardWidth > LargeCardWidth;
  int reload = 0;
  // At 640 both large and extra large cards go down to standard; at 800 only extra large ones go
  // down, to large. The sizes 1024 and 1280 match neither test and keep the cards in use.
  if (size == 640 && large) reload = StandardCardWidth;
  if (size == 800 && extraLarge) reload = LargeCardWidth;
  if (reload == 0) return true;
  if (!ChangeCardSize(reload)) return false;
  const int code = CardSizeCodeFor(reload);
  // Only the standard or the large width can get here, as codes 2 and 3, so the small and extra
  // large flags are cleared outright.
  game.CardSizeSmall = false;
  game.CardSizeStandard = code == 2;
  game.CardSizeLarge = code == 3;
  game.CardSizeExtraLarge = false;
  return true;
}

void TableWindow::SetStandardWindowSize(int size, int height) {
  // The cards come first: loading a sheet marks the larger sizes allowed again, and the window
  // size decides what it allows.
  if (!LoadCardsForWindow(size)) return;
  ApplyWindowSizeChoice(geometry_, size);
  SetMainWindowSize(size, height);
  geometry_.MainWindowSize = size;
}

// The first number is both the width and the key by which LoadCardsForWindow and
// ApplyWindowSizeChoice know the size.
void TableWindow::SetWindowSize640x480() { SetStandardWindowSize(640, 480); }
void TableWindow::SetWindowSize800x600() { SetStandardWindowSize(800, 600); }
void TableWindow::SetWindowSize1024x768() { SetStandardWindowSize(1024, 768); }
void TableWindow::SetWindowSize1280x1024() { SetStandardWindowSize(1280, 1024); }

// ---- the custom card back ----

void TableWindow::LoadCustomCardBack() {
  // The picture is as wide as a drawn card, while the cell's place in the sheet is counted in
  // steps of CardWidth below; the two widths are not interchangeable.
  const int w = geometry_.CardDrawWidth, h = geometry_.CardHeight;
  picFloatCard->SetAreaGeometry(picFloatCard->x(), picFloatCard->y(), w, h);
  const auto picture = LoadPicture(ResolvePicturePath(geometry_.PrefCustomCardFile));
  if (!picture) return;  // the custom cell keeps the standard back
  QImage back = MakeBackingImage(w, h, qRgb(255, 255, 255));
  // The whole picture is stretched to the card whatever its proportions. The frame is drawn
  // afterwards so that its lines stay one pixel wide.
  StretchBlt(back, 0, 0, w, h, *picture, 0, 0, picture->width(), picture->height());
  FrameCardPicture(back, w, h, qRgb(0x80, 0x80, 0x80));
  BitBlt(CardImages, CustomBackColumn * geometry_.CardWidth, SpecialRow * h, w, h, back, 0, 0, RasterOp::Copy);
}

void TableWindow::FrameCardPicture(QImage& area, int width, int height, QRgb colour) {
  const QRgb black = qRgb(0, 0, 0);
  FillRect(area, 0, 0, width, 1, black);
  FillRect(area, 0, height - 1, width, 1, black);
  FillRect(area, 0, 0, 1, height, black);
  FillRect(area, width - 1, 0, 1, height, black);
  if (!geometry_.PrefTrueCorners) return;
  const int xs[2] = {0, width - 1}, ys[2] = {0, height - 1};
  for (int cx = 0; cx < 2; ++cx)
    for (int cy = 0; cy < 2; ++cy) {
      // The steps dx and dy point into the card. For the top right corner of a card 71 wide,
      // (70,0), (69,0) and (70,1) take the colour and (69,1) turns black. The straight frame is
      // drawn first because these pixels overwrite its ends.
      const int x = xs[cx], y = ys[cy], dx = cx == 0 ? 1 : -1, dy = cy == 0 ? 1 : -1;
      SetPixel(area, x, y, colour);
      SetPixel(area, x + dx, y, colour);
      SetPixel(area, x, y + dy, colour);
      SetPixel(area, x + dx, y + dy, black);
    }
}

bool TableWindow::OnMat(const PictureArea* area) const { return area == Table || area == DiscardArea; }

void TableWindow::TilePictureInto(PictureArea* target, int x, int y, int width, int height, const QImage& source) {
  TilePictureInto(target, x, y, width, height, source, OnMat(target));
}

void TableWindow::TilePictureInto(PictureArea* target, int x, int y, int width, int height, const QImage& source,
                                  bool onMat) {
  // An empty source is refused here because a tile of zero size would never move the loops below
  // forward.
  if (source.isNull() || width <= 0 || height <= 0) return;
  const int originX = onMat ? Table->x() : 0, originY = onMat ? Table->y() : 0;
  // Form's own position is counted in the window, below any menu bar, while the other areas are
  // placed relative to Form; so Form counts as 0.
  const int targetLeft = target == Form ? 0 : target->x();
  const int targetTop = target == Form ? 0 : target->y();
  const int sw = source.width(), sh = source.height();
  // The window's layout can resize Form without its picture following. The picture is brought to
  // size before the reference to it is taken below.
  if (target == Form && Form->Image().size() != Form->size())
    Form->SetAreaGeometry(Form->x(), Form->y(), Form->width(), Form->height());
  QImage& image = target->Image();
  // Where in the source the first row starts, so that the pattern meets that of the neighbouring
  // areas. It must lie in 0..sh-1, and sx in 0..sw-1, or a step could be zero and the loop would
  // not end.
  int sy = TileSourceOffset(y, targetTop, originY, sh);
  for (int ty = y; ty < y + height;) {
    const int rowHeight = std::min(sh - sy, y + height - ty);
    int sx = TileSourceOffset(x, targetLeft, originX, sw);
    for (int tx = x; tx < x + width;) {
      // With a source 64 wide, a start at 40 and 100 pixels to fill, the pieces are 24, 64 and 12
      // wide; after the first piece each one starts at the source's left edge.
      const int tileWidth = std::min(sw - sx, x + width - tx);
      BitBlt(image, tx, ty, tileWidth, rowHeight, source, sx, sy, RasterOp::Copy);
      tx += tileWidth;
      sx = 0;
    }
    ty += rowHeight;
    sy = 0;
  }
}

// ---- backgrounds ----

void TableWindow::RepaintMainBackground() {
  Form->SetBackColor(TableColour());
  // The effect needs both the preference and a loaded picture; with either missing the plain
  // colour set above is used.
  if (geometry_.PrefTableEffect && !picBackground.isNull())
    TilePictureInto(Form, 0, 0, Form->width(), Form->height(), picBackground);
  else
    Form->Cls();
  Form->Refresh();
}

void TableWindow::ClearMatArea(PictureArea* area, bool refresh) {
  area->SetBackColor(MatColour());
  if (geometry_.PrefMatEffect && !picTablecloth.isNull())
    TilePictureInto(area, 0, 0, area->width(), area->height(), picTablecloth);
  else
    area->Cls();
  // A caller that still has cards to draw on the area can pass false and refresh once at the end.
  if (refresh) area->Refresh();
}

bool TableWindow::LoadTableEffect() {
  const std::string file = ResolvePicturePath(geometry_.PrefTableEffectFile);
  const auto picture = LoadPicture(file);
  if (!picture) {
    RingBell();
    ShowMessageDialog("Can no longer find file: " + file + "\n\nAdjust Screen Preferences.", 1, "OK", "", "", "", 1,
                      "Missing Main Effect File");
    // An earlier picture stays in picBackground, but the cleared preference stops the drawing
    // methods from using it.
    geometry_.PrefTableEffect = false;
    return false;
  }
  picBackground = *picture;
  geometry_.TableEffectLoaded = true;
  return true;
}

bool TableWindow::LoadMatEffect() {
  // Unlike LoadTableEffect, this does not read the file again once loaded. After a change of
  // PrefMatEffectFile, MatEffectLoaded must be cleared first or the old cloth stays.
  if (geometry_.MatEffectLoaded && !picTablecloth.isNull()) return true;
  const std::string file = ResolvePicturePath(geometry_.PrefMatEffectFile);
  const auto picture = LoadPicture(file);
  if (!picture) {
    geometry_.PrefMatEffect = false;
    ShowMessageDialog("Can no longer find  file: " + file + "\n\nAdjust Screen Preferences.", 1, "OK", "", "", "", 1,
                      "Missing Table Effect File");
    return false;
  }
  picTablecloth = *picture;
  geometry_.MatEffectLoaded = true;
  return true;
}

// ---- the copy of a card ----

void TableWindow::BlitCard(PictureArea* target, int x, int y, int width, int height, int srcX, int srcY, int rop) {
  if (!target || CardImages.isNull() || width <= 0 || height <= 0) return;
  const int cw = geometry_.CardWidth, ch = geometry_.CardHeight, cdw = geometry_.CardDrawWidth;
  const int scratchX = ScratchColumn * cw, scratchY = SpecialRow * ch;
  // An inverted copy with a highlight colour of 0 is a true inversion; with another colour it
  // becomes a tint. RopTint tints whatever the colour is.
  const bool tint = (rop == RopInvertedCopy && geometry_.CardHighlightColor != 0) || rop == RopTint;
  RasterOp op = rop == RopInvertedCopy ? RasterOp::NotCopy : RasterOp::Copy;
  if (tint) {
    // The scratch cell is filled anew for each tinted copy, so nothing may be kept in it between
    // calls.
    FillRect(CardImages, scratchX, scratchY, cw, ch, FromStoredColour(TintColour(rop)));
    op = RasterOp::And;
  }
  // Only a card drawn at its full width gets rounded corners; a narrower slice is copied square,
  // and so is the floating card.
  const bool rounded = target != picFloatCard && geometry_.PrefTrueCorners && width == cdw &&
                       !SquareCardCorners(target);
  QImage& image = target->Image();
  auto strip = [&](int dx, int dy, int w, int h) {
    if (w <= 0 || h <= 0) return;
    // The tint goes down first and the card is then combined with it by And: white (all bits set)
    // becomes the tint and black stays black, so the card's print remains readable.
    if (tint) BitBlt(image, x + dx, y + dy, w, h, CardImages, scratchX + dx, scratchY + dy, RasterOp::Copy);
    BitBlt(image, x + dx, y + dy, w, h, CardImages, srcX + dx, srcY + dy, op);
  };
  if (!rounded) {
    strip(0, 0, width, height);
    return;
  }
  // Three pixels at each corner keep the background; the corner's inner pixel is black.
  const int bottom = std::min(height, ch - 2);
  strip(2, 0, cdw - 4, std::min(1, height));
  strip(1, 1, cdw - 2, std::min(1, height - 1));
  strip(0, 2, cdw, bottom - 2);
  const QRgb black = qRgb(0, 0, 0);
  SetPixel(image, x + 1, y + 1, black);
  SetPixel(image, x + cdw - 2, y + 1, black);
  if (height >= ch - 2) {
    strip(1, ch - 2, cdw - 2, 1);
    strip(2, ch - 1, cdw - 4, 1);
    SetPixel(image, x + 1, y + ch - 2, black);
    SetPixel(image, x + cdw - 2, y + ch - 2, black);
  }
}

void TableWindow::FillAreaBackground(PictureArea* target, int x, int y, int width, int height, long colour) {
  if (width <= 0 || height <= 0) return;
  // The choice goes by the target. Because TilePictureInto counts from a common corner, a small
  // patch wiped here joins the pattern around it without a seam. Form and the panels are in
  // neither group and take the plain colour.
  const bool tableArea = target == DeckBox || target == OpponentArea || target == PlayerArea;
  if (tableArea && geometry_.PrefTableEffect && !picBackground.isNull()) {
    TilePictureInto(target, x, y, width, height, picBackground);
  } else if (OnMat(target) && geometry_.PrefMatEffect && !picTablecloth.isNull()) {
    TilePictureInto(target, x, y, width, height, picTablecloth);
  } else {
    FillRect(target->Image(), x, y, width, height, FromStoredColour(colour));
  }
}

void TableWindow::DrawBevel(PictureArea* box, bool sunken, bool clear) {
  QImage& img = box->Image();
  // These are the last column and row, not the size: a picture 100 wide gives w = 99, so strips
  // along the whole edge are w + 1 long.
  const int w = img.width() - 1, h = img.height() - 1;
  if (clear) box->Cls();
  if (geometry_.PrefNo3D) {
    const QRgb black = qRgb(0, 0, 0);
    FillRect(img, 0, 0, w + 1, 1, black);
    FillRect(img, 0, h, w + 1, 1, black);
    FillRect(img, 0, 0, 1, h + 1, black);
    FillRect(img, w, 0, 1, h + 1, black);
  } else {
    // The names fit a raised box: light is the top and left edge, dark the bottom and right one. A
    // sunken box swaps the effect with black above and white below. The dark strips come last and
    // so own the two corners where the edges meet.
    const QRgb light = sunken ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    const QRgb dark = sunken ? qRgb(255, 255, 255) : qRgb(96, 96, 96);
    FillRect(img, 0, 0, w + 1, 1, light);
    FillRect(img, 0, 0, 1, h + 1, light);
    FillRect(img, 0, h, w + 1, 1, dark);
    FillRect(img, w, 0, 1, h + 1, dark);
  }
  box->Refresh();
}

QRgb TableWindow::TableColour() const { return FromStoredColour(geometry_.PrefMainTableColor); }
QRgb TableWindow::MatColour() const { return FromStoredColour(geometry_.PrefMatColor); }

// ---- time and events ----

void TableWindow::Pause(int ms) {
  if (InstantPauses) {
    // Events run during a pause, so a caller cannot take the table's state to be unchanged when it
    // returns.
    platform::forms::DoEvents();
    return;
  }
  // The function passed is asked during the wait, which lets a stop of the AutoPlayer cut a long
  // pause short.
  platform::forms::Pause(ms, [this] { return AutoPlayStopRequested(); });
}

void TableWindow::DoEvents() { platform::forms::DoEvents(); }

// The point counts from the corner of Form, below the menu bar, and is turned into screen
// coordinates here.
void TableWindow::MovePointerToClient(int x, int y) { MovePointerTo(Form->mapToGlobal(QPoint(x, y))); }

// The platform's own beep for a busy press or command: a program's no-bell preference silences
// only its bell, not this.
void TableWindow::Beep() { QApplication::beep(); }

void TableWindow::RingBell() {
  // Beep is virtual, so a program that replaces it changes the sound of the bell too.
  if (!geometry_.PrefNoBell) Beep();
}

void TableWindow::ShowPlatformMessage(const std::string& text, const std::string& caption) {
  // Without a parent the box does not depend on this window being visible; the call returns when
  // the user closes it.
  QMessageBox::information(nullptr, QString::fromStdString(caption), QString::fromStdString(text));
}

}  // namespace framework
