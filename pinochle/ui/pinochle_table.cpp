// The pinochle table's controls, sizes, layout and backgrounds: see pinochle_table.h.
#include "pinochle/ui/pinochle_table.h"

#include <QApplication>
#include <QMessageBox>
#include <QResizeEvent>
#include <algorithm>

#include "pinochle/engine/layout.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/window_layout.h"
#include "platform/forms/metrics.h"
#include "platform/forms/picture_loader.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "platform/runtime/paths.h"

namespace pinochle_ui {

using namespace platform::forms;
using pinochle::Mode1;
using pinochle::Mode4;

namespace {
constexpr const char* Title = "Pinochle";
constexpr QRgb PanelGrey = 0xC0C0C0;
}  // namespace

// The game is held by reference and handed to the base window as well, so it must outlive the
// table. The shared areas are created before the floating card is set up.
PinochleTable::PinochleTable(pinochle::Game& game, QWidget* parent)
    : TableWindow(game, parent), game_(game) {
  CreateSharedAreas(Title, PanelGrey, PanelGrey);
  SetUpFloatCard();
}

PinochleTable::~PinochleTable() = default;

// ---- window and card sizes ----

void PinochleTable::SetMainWindowSize(int width, int height) {
  // The background painter goes in as a callback for PlaceMainWindow to run. Mode4 limits it to
  // the background and the stock, leaving the hands undrawn.
  PlaceMainWindow(width, height, [this](int w, int h) { ApplyTableEffect(Mode4, w, h); });
  framework::InitStaggerOffsets(game_);
  ShowScoresheetAndBars(false);
  ClearScoresheetPanel();
  LayoutMainControls();
  LayoutStatusBar();
  RedrawStatusBar();
  // A window hidden for sizing appears only now, with its controls and status bar already laid
  // out. The flag is cleared on every call, so it covers one sizing.
  if (game_.HideTableWhileSizing) show();
  game_.HideTableWhileSizing = false;
}

// Returns false before anything is changed, so a failed load leaves the old sheet, card metrics
// and hand spacing usable together.
bool PinochleTable::LoadCardImages(int width, const std::string& file) {
  // A sheet that cannot be read counts as missing: the caller reports it and keeps the old one.
  const auto picture = LoadPicture(file);
  if (!picture) return false;
  ClearScoresheetPanel();
  framework::SetCardMetrics(game_, width);
  CopyCardSheet(*picture);
  CopyStandardBackToCustomCell();
  game_.DefaultGapSlots = pinochle::DefaultHandGapSlots;
  // Read after SetCardMetrics, so the step belongs to the new sheet: a card 80 wide gives a step
  // of 20.
  game_.DefaultCardStep = static_cast<int>(platform::CInt(game_.CardWidth / 4.0));
  game_.HandGapSlots = game_.OpponentGapSlots = pinochle::DefaultHandGapSlots;
  DiscardStep = game_.DefaultCardStep;
  framework::InitStaggerOffsets(game_);
  // The first load has no earlier sheet to rescale from. On later loads LastCardWidth must still
  // hold the old width here, because the old font class comes from it; it is overwritten only
  // below.
  if (game_.CardImagesLoadedOnce) {
    RescaleFontsForCardSize(framework::GetFontSizeClass(width),
                            framework::GetFontSizeClass(game_.WindowRecord.LastCardWidth));
    if (game_.PrefCardPicture > 6) LoadCustomCardBack();
  }
  game_.WindowRecord.LastCardWidth = width;
  game_.CardImagesLoadedOnce = true;
  FillCardImagesBackground(PrefMeldColor);
  return true;
}

void PinochleTable::AutoSelectCardSize() { ChangeCardSizeIfNew(pinochle::AutoSelectCardSize(game_)); }

// The cell's place is counted in whole cards, so CardWidth and CardHeight must already match the
// sheet. Without a sheet the call does nothing, and LoadCardImages fills the cell once there is
// one.
void PinochleTable::FillCardImagesBackground(long colour) {
  if (CardImages.isNull()) return;
  FillRect(CardImages, game_.CardWidth * framework::ScratchColumn, game_.CardHeight * framework::SpecialRow,
           game_.CardWidth, game_.CardHeight, FromStoredColour(colour));
}

void PinochleTable::RescaleFontsForCardSize(int newClass, int oldClass) {
  picStatusBar->Cls();
  RepaintMainBackground();
  ShowScoresheetAndBars(false);
  RescaleStatusFontForCards(newClass, oldClass);
  // The raised stock box and the trick area take the new card size.
  const framework::AreaRect raised = pinochle::StockBoxRaised(game_);
  // Only the box's size changes here and its position stays; the trick area's rectangle is
  // replaced whole. Both are stored in the game state before LayoutMainControls applies the
  // geometry to the widgets.
  game_.DeckBox.Width = raised.Width;
  game_.DeckBox.Height = raised.Height;
  game_.DiscardArea = pinochle::TrickAreaRect(game_);
  ApplyStatusFont();
  LayoutMainControls();
}

long PinochleTable::TintColour(int rop) const {
  return rop == framework::RopTint ? PrefMeldColor : game_.CardHighlightColor;
}

// ---- controls ----

void PinochleTable::LayoutMainControls() {
  // The engine computes the rectangles in the game state, then ApplyAreaGeometry moves the widgets
  // to them. Drawing comes last because it works on the areas in their new sizes.
  pinochle::LayoutMainControls(game_);
  ApplyAreaGeometry();
  DrawBevel(Table, false, false);
  LayoutStatusBar();
  ClearDiscardArea(false);
  LayoutSidePanels();
}

void PinochleTable::LayoutSidePanels() {
  pinochle::LayoutSidePanels(game_);
  ApplyAreaGeometry();
  ClearScoresheetPanel();
}

void PinochleTable::LayoutOpponentArea() {
  pinochle::LayoutOpponentArea(game_, PrefTitlebarScores);
  ApplyAreaGeometry();
}

void PinochleTable::HideTableAreas(int mode) { HideAreas(mode == Mode1); }

void PinochleTable::HideAreas(bool clearWindow) {
  // The stock box is this table's own addition to hiding, done before the base window hides the
  // shared areas.
  ClearDeckBox();
  TableWindow::HideAreas(clearWindow);
}

void PinochleTable::RedrawWholeTable() {
  // A layout in progress would give half-updated rectangles, so the redraw is dropped, not queued.
  if (game_.LayoutInProgress) return;
  ClearScoresheetPanel();
  ShowPlayerBanner();
  // Painting runs from back to front: the table background, the mat, then the stock, hands and
  // tricks. Mode4 keeps both effects from drawing the hands or tricks themselves, since they
  // follow below once the round is known to be running.
  ApplyTableEffect(Mode4, -1, -1);
  Form->Refresh();
  ApplyMatEffect(Mode4);
  Table->show();
  ClearDeckBox();
  if (!game_.NoRoundRunning) {
    DrawTrumpCard();
    DeckBox->Refresh();
  }
  DrawStockNormal();
  DrawStatusField(pinochle::FieldStock);
  RedrawTurnField();
  if (!game_.NoRoundRunning) {
    DiscardArea->Refresh();
    pinochle::LayoutOpponentHand(game_, Mode1);
    DrawOpponentHand(Mode1);
    pinochle::LayoutPlayerHand(game_, Mode1, true);
    DrawPlayerHand(Mode1);
    RedrawTrickArea(4);
  }
  RedrawStatusBar();
  pinochle::RefreshScoresheet(game_);
  picScoresheet->show();
  pinochle::DrawRulesPanel(game_);
  if (isHidden()) show();
  if (game_.WaitingForStart) {
    DrawStock(pinochle::RopSrcCopy);
    Say("Press button to start.");
  }
}

void PinochleTable::AdjustAfterUserResize() {
  const int oldW = game_.WindowWidth, oldH = game_.WindowHeight;
  framework::AdjustAfterUserResizeFlags(game_);
  // The engine may correct the size the user chose, for instance to its minimum. The window is
  // resized only if that changed a number, and the card size is chosen afterwards from the final
  // height.
  if (game_.WindowWidth != oldW || game_.WindowHeight != oldH) ResizeToOuter(game_.WindowWidth, game_.WindowHeight);
  Form->Refresh();
  AutoSelectCardSize();
  FinishUserResize(game_.PlayerName);
}

// ---- backgrounds ----

void PinochleTable::ApplyTableEffect(int mode, int width, int height) {
  if (width < 0) width = Form->width();
  if (height < 0) height = Form->height();
  // Switching the effect off drops the picture and its flag together, so switching it on again
  // loads it afresh. While it stays on, the loaded picture is reused.
  if (!game_.PrefTableEffect) {
    picBackground = QImage();
    game_.TableEffectLoaded = false;
  } else if (!game_.TableEffectLoaded || picBackground.isNull()) {
    LoadTableEffect();
  }
  RepaintMainBackground();
  ClearDeckBox();
  if (DeckBox->isVisible()) DrawStockNormal();
  // The new background has covered the hands, so Mode1 puts them back, but only while a round is
  // running.
  if (mode == Mode1 && !game_.NoRoundRunning) {
    ClearPlayerArea();
    ClearOpponentArea();
    pinochle::LayoutPlayerHand(game_, Mode1, false);
    DrawPlayerHand(Mode1);
    DrawOpponentHand(Mode1);
  }
}

void PinochleTable::ApplyMatEffect(int mode) {
  if (game_.PrefMatEffect) {
    if (!LoadMatEffect()) {
      ApplyMatEffect(mode);
      return;
    }
    ClearDiscardArea(false);
    TilePictureInto(Table, 0, 0, Table->width(), Table->height(), picTablecloth);
    DrawBevel(Table, false, false);
  } else {
    picTablecloth = QImage();
    game_.MatEffectLoaded = false;
    Table->SetBackColor(MatColour());
    DrawBevel(Table, false, true);
    ClearDiscardArea(false);
  }
  Table->Refresh();
  if (mode == Mode1) RedrawTrickArea(4);
}

bool PinochleTable::OnMat(const PictureArea* area) const {
  // The box's left edge alone decides, so no separate flag has to follow its moves. With the mat
  // at x 150, a box at 149 is off it, and one at 150 or 265 is on it.
  if (area == DeckBox) return DeckBox->x() >= Table->x();
  return TableWindow::OnMat(area);
}

void PinochleTable::FillBackground(PictureArea* area, int x, int y, int width, int height) {
  // Off the mat, the stock box falls through to the common path below and gets the main table's
  // colour.
  if (area == DeckBox && OnMat(DeckBox)) {
    // Standing on the mat: the mat's picture counted from the mat's corner, or its colour.
    if (game_.PrefMatEffect && !picTablecloth.isNull())
      TilePictureInto(DeckBox, x, y, width, height, picTablecloth);
    else
      FillRect(DeckBox->Image(), x, y, width, height, MatColour());
    return;
  }
  FillAreaBackground(area, x, y, width, height, OnMat(area) ? game_.PrefMatColor : game_.PrefMainTableColor);
}

// ---- the stock box, the trick area and the strips ----

void PinochleTable::ClearDeckBox() {
  // Colour and fill depend on where the box stands now, so after a move it must be cleared again,
  // as CentreDeckBoxOnTable does last.
  DeckBox->SetBackColor(OnMat(DeckBox) ? MatColour() : TableColour());
  FillBackground(DeckBox, 0, 0, DeckBox->width(), DeckBox->height());
  DeckBox->Refresh();
}

void PinochleTable::HideStock() {
  ClearDeckBox();
  DeckBox->hide();
}

void PinochleTable::SetStockVisible(bool visible) { DeckBox->setVisible(visible); }

void PinochleTable::CentreDeckBoxOnTable(bool glide) {
  const framework::AreaRect& mat = game_.Table;
  // The added 1 rounds an odd remainder up: a mat at 100, 400 wide, with a drawn card width of 71
  // gives 100 + 330 / 2 = 265. The top has no such 1 and rounds down.
  const int left = mat.Left + (mat.Width - game_.CardDrawWidth + 1) / 2;
  const int top = mat.Top + (mat.Height - game_.CardHeight) / 2;
  DeckBox->raise();
  if (glide) {
    // The box keeps its picture on the way; it is drawn again on the mat.
    DeckBox->SetAreaGeometry(DeckBox->x(), DeckBox->y(), game_.CardDrawWidth, game_.CardHeight);
    GlideStock(left, top);
  }
  // The game state takes the new place too, otherwise the next ApplyAreaGeometry would put the box
  // back where it was.
  game_.DeckBox = {left, top, game_.CardDrawWidth, game_.CardHeight};
  DeckBox->SetAreaGeometry(left, top, game_.CardDrawWidth, game_.CardHeight);
  ClearDeckBox();
}

void PinochleTable::ClearDiscardArea(bool repaint) { ClearMatArea(DiscardArea, repaint); }

void PinochleTable::ResetTrickArea() {
  game_.StockNext = 0;
  const framework::AreaRect area = pinochle::TrickAreaRect(game_);
  // Only the left edge and width are taken from the fresh rectangle; the top and height stay as
  // the last layout set them.
  game_.DiscardArea.Left = area.Left;
  game_.DiscardArea.Width = area.Width;
  DiscardArea->SetAreaGeometry(game_.DiscardArea.Left, game_.DiscardArea.Top, game_.DiscardArea.Width,
                               game_.DiscardArea.Height);
  ClearDiscardArea(true);
  DiscardStep = game_.DefaultCardStep;
  TrickCardMarked.Fill(false);
  // The selection flags and their count are cleared together, as the count must agree with the
  // flags.
  game_.PlayerCardSelected.Fill(false);
  game_.SelectedCount = 0;
}

void PinochleTable::ClearPlayerArea() {
  FillBackground(PlayerArea, 0, 0, PlayerArea->width(), PlayerArea->height());
  PlayerArea->Refresh();
}

void PinochleTable::ClearOpponentArea() {
  FillBackground(OpponentArea, 0, 0, OpponentArea->width(), OpponentArea->height());
  OpponentArea->Refresh();
}

void PinochleTable::Beep() { TableWindow::Beep(); }

void PinochleTable::ShowPlainMessage(const std::string& text) { ShowPlatformMessage(text, Title); }

// ---- the pointer ----

void PinochleTable::SetMousePointer(int kind) {
  SetPointerShape(kind);
}

void PinochleTable::MoveCursorToStock() {
  // The box's geometry is already in its parent's coordinates, so its centre is passed on without
  // an offset.
  const QRect box = DeckBox->geometry();
  MovePointerToClient(box.center().x(), box.center().y());
}

void PinochleTable::MoveCursorToHandCard(int slot) {
  // The slot's click point is counted from the hand area's corner, so the area's position is
  // added: an area at x 40 and a slot point of 95 give 135.
  MovePointerToClient(PlayerArea->x() + pinochle::HandSlotClickX(game_, slot), PlayerArea->y() + pinochle::HandClickY);
}

void PinochleTable::MoveCursorToStartButton() {
  const QPoint p = StartButtonPoint();
  MovePointerToClient(p.x(), p.y());
}

}  // namespace pinochle_ui
