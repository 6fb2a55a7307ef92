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

PinochleTable::PinochleTable(pinochle::Game& game, QWidget* parent)
    : TableWindow(game, parent), Float(*this, game), game_(game) {
  setWindowTitle(Title);
  Form = new PictureArea("Main", this);
  setCentralWidget(Form);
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
  picStatusBar->SetBackColor(PanelGrey);
  picScoresheet->SetBackColor(PanelGrey);
  picRules->SetBackColor(PanelGrey);
  for (auto* b : picBanner) b->SetBackColor(TableColour());
  Form->SetBackColor(TableColour());
  for (PictureArea* a : {Table, DiscardArea}) a->SetBackColor(MatColour());
  for (PictureArea* a : {DeckBox, PlayerArea, OpponentArea}) a->SetBackColor(TableColour());
  // The mat lies under the trick area and under the stock box when it stands on the mat.
  Table->lower();
  Form->setFont(MakeFont(game_.StatusFontName, game_.StatusFontSize));
  RefreshScreenMetrics();
  SetUpFloatCard();
}

PinochleTable::~PinochleTable() = default;

// ---- window and card sizes ----

void PinochleTable::SetMainWindowSize(int width, int height) {
  if (game_.HideTableWhileSizing) Table->hide();
  const framework::WindowPlacement p = framework::ComputeMainWindowSize(game_, width, height);
  const bool guard = game_.ResizeGuard;
  game_.ResizeGuard = true;
  if (isMaximized()) showNormal();
  ApplyTableEffect(Mode4, p.Width, p.Height);
  const ScreenMetrics m = CurrentScreenMetrics(this);
  move(m.AvailableLeft + p.Left, m.AvailableTop + p.Top);
  ResizeToOuter(p.Width, p.Height);
  SaveOrRestoreWindowRect(1);
  game_.ResizeGuard = guard;

  framework::InitStaggerOffsets(game_);
  ShowScoresheetAndBars(false);
  ClearScoresheetPanel();
  LayoutMainControls();
  LayoutStatusBar();
  RedrawStatusBar();
  if (game_.HideTableWhileSizing) show();
  game_.HideTableWhileSizing = false;
}

bool PinochleTable::ChangeCardSize(int width) {
  const std::string file = framework::CardSheetFileFor(width);
  const std::string path = platform::ConvertPath(platform::ProgramFolder(), file);
  if (!file.empty() && platform::FileExists(path) && LoadCardImages(width, path)) {
    framework::SetCardSizeFlagsAndAllow(game_, framework::CardSizeCodeFor(width));
    HideTableAreas(Mode4);
    return true;
  }
  RingBell();
  ShowMessageDialog("Cannot find file: " + path, 3, "OK", "", "", "", 1,
                    std::string(Title) + " " + "Cannot Change Card Size");
  return false;
}

bool PinochleTable::LoadCardImages(int width, const std::string& file) {
  // A sheet that cannot be read counts as missing: the caller reports it and keeps the old one.
  const auto picture = LoadPicture(file);
  if (!picture) return false;
  ClearScoresheetPanel();
  framework::SetCardMetrics(game_, width);
  const int w = game_.CardWidth, h = game_.CardHeight;
  CardImages = MakeBackingImage(framework::SheetColumns * w + 2, framework::SheetRows * h + 2, qRgb(255, 255, 255));
  BitBlt(CardImages, 0, 0, CardImages.width(), CardImages.height(), *picture, 0, 0, RasterOp::Copy);
  const int standardBack = std::clamp(game_.PrefCardPicture, 1, 6);
  BitBlt(CardImages, framework::CustomBackColumn * w, framework::SpecialRow * h, w, h, CardImages,
         (standardBack + 1) * w, framework::SpecialRow * h, RasterOp::Copy);
  game_.DefaultGapSlots = pinochle::DefaultHandGapSlots;
  game_.DefaultCardStep = static_cast<int>(platform::CInt(game_.CardWidth / 4.0));
  game_.HandGapSlots = game_.OpponentGapSlots = pinochle::DefaultHandGapSlots;
  DiscardStep = game_.DefaultCardStep;
  framework::InitStaggerOffsets(game_);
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

void PinochleTable::AutoSelectCardSize() {
  const int width = pinochle::AutoSelectCardSize(game_);
  if (width != game_.CardWidth || !game_.CardImagesLoadedOnce) ChangeCardSize(width);
}

void PinochleTable::FillCardImagesBackground(long colour) {
  if (CardImages.isNull()) return;
  FillRect(CardImages, game_.CardWidth * framework::ScratchColumn, game_.CardHeight * framework::SpecialRow,
           game_.CardWidth, game_.CardHeight, FromStoredColour(colour));
}

void PinochleTable::RescaleFontsForCardSize(int newClass, int oldClass) {
  picStatusBar->Cls();
  RepaintMainBackground();
  ShowScoresheetAndBars(false);
  const double factor = framework::FontRescaleFactor(newClass, oldClass);
  framework::SetCardMetrics(game_, game_.CardWidth);
  framework::InitStaggerOffsets(game_);
  const bool hadFont = !game_.StatusFontName.empty();
  if (!framework::RescaleStatusFont(game_, factor, IsFontUsable("Small Fonts")) && hadFont) {
    QApplication::beep();
    ShowMessageDialog(
        "To correctly adjust font sizes for good appearance at your resolution setting,\n"
        "Pinochle needs to use the \"Small Fonts\" and \"MS Sans Serif\" fonts.\n\n"
        "Because either or both of these have been removed from your system,\n"
        "or because non-TrueType fonts have been disabled, this is not possible.\n\n"
        "Please rectify the installation of these fonts for proper display of text.",
        1, "OK", "", "", "", 1, "Pinochle Error - Cannot adjust font");
  }
  // The raised stock box and the trick area take the new card size.
  const framework::AreaRect raised = pinochle::StockBoxRaised(game_);
  game_.DeckBox.Width = raised.Width;
  game_.DeckBox.Height = raised.Height;
  game_.DiscardArea = pinochle::TrickAreaRect(game_);
  const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize);
  for (QWidget* w : {static_cast<QWidget*>(Form), static_cast<QWidget*>(picStatusBar),
                     static_cast<QWidget*>(picScoresheet), static_cast<QWidget*>(picRules)})
    w->setFont(font);
  LayoutMainControls();
}

long PinochleTable::TintColour(int rop) const {
  return rop == framework::RopTint ? PrefMeldColor : game_.CardHighlightColor;
}

// ---- controls ----

void PinochleTable::ApplyAreaGeometry() {
  auto place = [](PictureArea* a, const framework::AreaRect& r) {
    a->SetAreaGeometry(r.Left, r.Top, r.Width, r.Height);
  };
  place(Table, game_.Table);
  place(DeckBox, game_.DeckBox);
  place(DiscardArea, game_.DiscardArea);
  place(PlayerArea, game_.PlayerArea);
  place(OpponentArea, game_.OpponentArea);
  place(picStatusBar, game_.StatusBar);
  place(picScoresheet, game_.Scoresheet);
  place(picRules, game_.Rules);
  place(picBanner[0], game_.Banner[0]);
  place(picBanner[1], game_.Banner[1]);
  Form->SetAreaGeometry(0, 0, Form->width(), Form->height());
}

void PinochleTable::LayoutMainControls() {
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

void PinochleTable::HideTableAreas(int mode) {
  if (mode == Mode1) {
    RepaintMainBackground();
    picStatusBar->Cls();
    picStatusBar->hide();
  }
  picScoresheet->Cls();
  picScoresheet->hide();
  picRules->hide();
  for (auto* b : picBanner) b->hide();
  ClearDeckBox();
  for (PictureArea* a : {OpponentArea, PlayerArea, DiscardArea, DeckBox, Table}) {
    a->Cls();
    a->hide();
  }
}

void PinochleTable::RedrawWholeTable() {
  if (game_.LayoutInProgress) return;
  ClearScoresheetPanel();
  ShowPlayerBanner();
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
  if (game_.WindowWidth != oldW || game_.WindowHeight != oldH) ResizeToOuter(game_.WindowWidth, game_.WindowHeight);
  Form->Refresh();
  AutoSelectCardSize();
  if (game_.CardSizeStandard && game_.WindowHeight < 450) ResizeToOuter(game_.WindowWidth, 450);
  if (framework::DetectWindowSizeChoice(game_)) {
    SaveSettingIfChanged(game_.PlayerName, "CustomHeight", std::to_string(game_.PrefCustomHeight), "0");
    SaveSettingIfChanged(game_.PlayerName, "CustomWidth", std::to_string(game_.PrefCustomWidth), "0");
  }
}

void PinochleTable::HandleMainResize(int state) {
  if (game_.ResizeGuard) return;
  game_.ResizeGuard = true;
  UpdateOuterSizeFromClient();
  const int last = game_.WindowRecord.LastWindowState;
  if (state == 2) HideTableAreas(Mode1);
  if (state != last && (state == 1 || last == 1)) {
    game_.WindowRecord.LastWindowState = state;
  } else if (!game_.AutoPlayRunning && (state == 0 || state == 2)) {
    HideTableAreas(Mode1);
    const bool layout = game_.LayoutInProgress;
    game_.LayoutInProgress = true;
    AdjustAfterUserResize();
    LayoutMainControls();
    picStatusBar->Cls();
    LayoutStatusBar();
    game_.LayoutInProgress = layout;
    RedrawWholeTable();
    SaveOrRestoreWindowRect(1);
    game_.WindowRecord.LastWindowState = state;
  } else if (game_.AutoPlayRunning) {
    // The window keeps its size while the AutoPlayer runs.
    if (state == last)
      SaveOrRestoreWindowRect(2);
    else if (last == 2)
      showMaximized();
    else
      showNormal();
  }
  game_.ResizeGuard = false;
}

void PinochleTable::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const QSize client = Form->size();
  if (client == requestedClient_ || game_.LayoutInProgress) {
    // Our own sizing: the layout has already been made for it.
    UpdateOuterSizeFromClient();
    ApplyAreaGeometry();
    return;
  }
  requestedClient_ = client;
  HandleMainResize(CurrentWindowState());
}

void PinochleTable::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !game_.LayoutInProgress) {
    const int state = CurrentWindowState();
    if (state != game_.WindowRecord.LastWindowState) HandleMainResize(state);
  }
}

// ---- backgrounds ----

void PinochleTable::ApplyTableEffect(int mode, int width, int height) {
  if (width < 0) width = Form->width();
  if (height < 0) height = Form->height();
  if (!game_.PrefTableEffect) {
    picBackground = QImage();
    game_.TableEffectLoaded = false;
  } else if (!game_.TableEffectLoaded || picBackground.isNull()) {
    const std::string file = ResolvePicturePath(game_.PrefTableEffectFile);
    const auto picture = LoadPicture(file);
    if (!picture) {
      RingBell();
      ShowMessageDialog("Can no longer find file: " + file + "\n\nAdjust Screen Preferences.", 1, "OK", "", "", "", 1,
                        "Missing Main Effect File");
      game_.PrefTableEffect = false;
    } else {
      picBackground = *picture;
      game_.TableEffectLoaded = true;
    }
  }
  RepaintMainBackground();
  ClearDeckBox();
  if (DeckBox->isVisible()) DrawStockNormal();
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
    if (!game_.MatEffectLoaded || picTablecloth.isNull()) {
      const std::string file = ResolvePicturePath(game_.PrefMatEffectFile);
      const auto picture = LoadPicture(file);
      if (!picture) {
        game_.PrefMatEffect = false;
        ShowMessageDialog("Can no longer find  file: " + file + "\n\nAdjust Screen Preferences.", 1, "OK", "", "", "",
                          1, "Missing Table Effect File");
        ApplyMatEffect(mode);
        return;
      }
      picTablecloth = *picture;
      game_.MatEffectLoaded = true;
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

void PinochleTable::RepaintMainBackground() {
  Form->SetBackColor(TableColour());
  if (game_.PrefTableEffect && !picBackground.isNull())
    TilePictureInto(Form, 0, 0, Form->width(), Form->height(), picBackground);
  else
    Form->Cls();
  Form->Refresh();
}

bool PinochleTable::OnMat(const PictureArea* area) const {
  if (area == DeckBox) return DeckBox->x() >= Table->x();
  return TableWindow::OnMat(area);
}

void PinochleTable::FillBackground(PictureArea* area, int x, int y, int width, int height) {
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
  DeckBox->SetBackColor(OnMat(DeckBox) ? MatColour() : TableColour());
  FillBackground(DeckBox, 0, 0, DeckBox->width(), DeckBox->height());
  DeckBox->Refresh();
}

void PinochleTable::HideStock() {
  ClearDeckBox();
  DeckBox->hide();
}

void PinochleTable::SetStockVisible(bool visible) { DeckBox->setVisible(visible); }

void PinochleTable::EnableStockBox(bool on) { DeckBox->setEnabled(on); }

void PinochleTable::CentreDeckBoxOnTable(bool glide) {
  const framework::AreaRect& mat = game_.Table;
  const int left = mat.Left + (mat.Width - game_.CardDrawWidth + 1) / 2;
  const int top = mat.Top + (mat.Height - game_.CardHeight) / 2;
  DeckBox->raise();
  if (glide) {
    // The box keeps its picture on the way; it is drawn again on the mat.
    DeckBox->SetAreaGeometry(DeckBox->x(), DeckBox->y(), game_.CardDrawWidth, game_.CardHeight);
    GlideStock(left, top);
  }
  game_.DeckBox = {left, top, game_.CardDrawWidth, game_.CardHeight};
  DeckBox->SetAreaGeometry(left, top, game_.CardDrawWidth, game_.CardHeight);
  ClearDeckBox();
}

void PinochleTable::ClearDiscardArea(bool repaint) {
  DiscardArea->SetBackColor(MatColour());
  if (game_.PrefMatEffect && !picTablecloth.isNull())
    TilePictureInto(DiscardArea, 0, 0, DiscardArea->width(), DiscardArea->height(), picTablecloth);
  else
    DiscardArea->Cls();
  if (repaint) DiscardArea->Refresh();
}

void PinochleTable::ResetTrickArea() {
  game_.StockNext = 0;
  const framework::AreaRect area = pinochle::TrickAreaRect(game_);
  game_.DiscardArea.Left = area.Left;
  game_.DiscardArea.Width = area.Width;
  DiscardArea->SetAreaGeometry(game_.DiscardArea.Left, game_.DiscardArea.Top, game_.DiscardArea.Width,
                               game_.DiscardArea.Height);
  ClearDiscardArea(true);
  DiscardStep = game_.DefaultCardStep;
  TrickCardMarked.Fill(false);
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

void PinochleTable::SetPlayerAreaVisible(bool visible) { PlayerArea->setVisible(visible); }

void PinochleTable::EnablePlayerArea(bool on) { PlayerArea->setEnabled(on); }

void PinochleTable::ShowTableForCut() {
  Table->show();
  picScoresheet->show();
  picRules->show();
}

void PinochleTable::Beep() { TableWindow::Beep(); }

void PinochleTable::ShowPlainMessage(const std::string& text) { ShowPlatformMessage(text, Title); }

// ---- the pointer ----

void PinochleTable::SetMousePointer(int kind) {
  SetPointerShape(kind);
}

void PinochleTable::MoveCursorToStock() {
  const QRect box = DeckBox->geometry();
  MovePointerToClient(box.center().x(), box.center().y());
}

void PinochleTable::MoveCursorToHandCard(int slot) {
  MovePointerToClient(PlayerArea->x() + pinochle::HandSlotClickX(game_, slot), PlayerArea->y() + pinochle::HandClickY);
}

void PinochleTable::MoveCursorToStartButton() {
  const QPoint p = StartButtonPoint();
  MovePointerToClient(p.x(), p.y());
}

}  // namespace pinochle_ui
