// The table window's sizes, layout, backgrounds and messages: see table_window.h.
#include "table/table_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "framework/ui/records_windows.h"
#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/meld_columns.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/metrics.h"
#include "platform/forms/picture_loader.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "platform/runtime/paths.h"
#include "platform/settings/settings_store.h"
#include "table/action_messages.h"
#include "table/intro.h"
#include "table/media.h"
#include "table/message_dialog.h"
#include "table/music.h"
#include "table/preference_store.h"
#include "table/sound.h"
#include "table/round_score.h"

namespace table {

using namespace platform::forms;
using platform::CInt;

namespace {
constexpr const char* Title = "Gin Rummy";
constexpr QRgb StatusBarGrey = 0xC0C0C0;
constexpr QRgb ScoresheetGrey = 0xC0C0C0;
}  // namespace

// MeldArea comes last because it is stacked against DiscardArea, which must exist by then. It is a
// child of Form, so Qt deletes it together with Form.
GinTable::GinTable(gin::Game& game, QWidget* parent) : TableWindow(game, parent), game_(game) {
  SetUpFloatCard();
  media = std::make_unique<Media>(this);
  connect(media->MusicTimer, &QTimer::timeout, this, [this] { MusicTimerTick(*this); });
  CreateSharedAreas(Title, StatusBarGrey, ScoresheetGrey);
  // The areas lie on the mat in this order: the mat below, the melds and then the pile above it.
  MeldArea = new PictureArea("MeldArea", Form);
  MeldArea->stackUnder(DiscardArea);
  MeldArea->SetBackColor(MatColour());
}

GinTable::~GinTable() = default;

// The base window does not know the meld area, which belongs to this game alone, so it is added
// here.
bool GinTable::OnMat(const PictureArea* area) const { return TableWindow::OnMat(area) || area == MeldArea; }

// ---- screen and window sizes ----

void GinTable::SetMainWindowSize(int width, int height) {
  // The steps build on each other: the card spacing is set before the controls are laid out, and
  // the status bar's geometry is computed before it is drawn. Hiding the bars includes the status
  // bar, which RedrawStatusBar shows again at its end; the scoresheet stays hidden until a later
  // redraw.
  PlaceMainWindow(width, height, [this](int w, int h) { ApplyTableEffect(gin::Mode803, w, h); });
  gin::InitCardSpacing(game_);
  ShowScoresheetAndBars(false);
  ClearScoresheetPanel();
  LayoutMainControls();
  LayoutStatusBar();
  RedrawStatusBar(false);
  if (game_.HideTableWhileSizing && !game_.LoadingPreferences) show();
  // The request to hide the table holds for one sizing only.
  game_.HideTableWhileSizing = false;
}

void GinTable::ApplyCustomWindowSize() {
  gin::ClampCustomWindowSize(game_);
  const gin::WindowPlacement p = gin::CustomWindowPlacement(game_);
  const bool layout = game_.LayoutInProgress;
  // While the flag is up, events raised by the restore, the move and the resize cannot start a
  // redraw at a half-changed size. The former value is put back instead of false, so a caller that
  // is itself in a layout keeps its guard.
  game_.LayoutInProgress = true;
  if (isMaximized()) showNormal();
  const ScreenMetrics m = CurrentScreenMetrics(this);
  // The placement is relative to the usable part of the screen, so the offset keeps the window
  // clear of a task bar at the left or top.
  move(m.AvailableLeft + p.Left, m.AvailableTop + p.Top);
  ResizeToOuter(p.Width, p.Height);
  game_.LayoutInProgress = layout;
  game_.WindowIs640 = game_.WindowIs800 = game_.WindowIs1024 = game_.WindowIs1280 = false;
  gin::BuildCustomSizeCaption(game_);
  game_.WindowIsCustom = true;
  // This comes after the flag is restored, since with LayoutInProgress still up the status bar and
  // the scoresheet would skip their work.
  SetMainWindowSize(game_.PrefCustomWidth, game_.PrefCustomHeight);
  game_.MainWindowSize = 0;
  LayoutMainControls();
}

void GinTable::MaximizeMainWindow() {
  // The size code is set before the window is maximised, so code run by the resize events already
  // finds it.
  game_.MainWindowSize = -1;
  showMaximized();
}

void GinTable::AdjustAfterUserResize() {
  // The choice below may correct the stored window size as well as return a card width. The old
  // size is kept to tell whether it did, and the window is resized only in that case, which avoids
  // another round of resize events.
  const int oldW = game_.WindowWidth, oldH = game_.WindowHeight;
  const int width = gin::AdjustAfterUserResizeChoice(game_);
  if (game_.WindowWidth != oldW || game_.WindowHeight != oldH) ResizeToOuter(game_.WindowWidth, game_.WindowHeight);
  ApplyTableEffect(gin::Mode803, -1, -1);
  Form->Refresh();
  if (width != game_.CardWidth) ChangeCardSize(width);
  FinishUserResize(gin::PreferenceSection(game_));
  if (!game_.LoadingPreferences && game_.PrefAutoSave) SaveWindowSize(-999);
}

void GinTable::ClearAreasAfterResize() { ClearMeldArea(false); }

// ---- card sizes ----

bool GinTable::LoadCardImages(int width, const std::string& file) {
  // A sheet that cannot be read counts as missing: the caller reports it and keeps the old one.
  std::string error;
  // Nothing has been changed when this fails, so the caller can carry on with the sheet in use.
  const auto picture = LoadPicture(file, &error);
  if (!picture) return false;
  // The metrics are rescaled from the second load on; the first one works with the metrics already
  // in the game.
  if (game_.CardImagesLoadedOnce) gin::SetCardMetrics(game_, width);
  CopyCardSheet(*picture);
  DoEvents();
  CopyStandardBackToCustomCell();
  // The step belongs to the former card width, so it is dropped before the spacing is worked out
  // again.
  game_.DiscardStep = 0;
  gin::InitCardSpacing(game_);
  if (game_.CardImagesLoadedOnce) {
    // LastCardWidth still holds the previous width here and must be read before the next line
    // replaces it.
    RescaleFontsForCardSize(gin::GetFontSizeClass(width), gin::GetFontSizeClass(game_.WindowRecord.LastCardWidth));
    game_.WindowRecord.LastCardWidth = width;
    // The sheet just copied put the standard back in the custom cell, so a back of the player's
    // own has to be loaded into it again.
    if (game_.PrefCardPicture > 6) LoadCustomCardBack();
  } else {
    // The melds end one pixel above the mat's last row. A mat at 100 with height 300 ends at row
    // 399; melds starting at 150 get 100 + 300 - 150 - 1 = 249 rows and end at 398.
    game_.MeldArea.Height = game_.Table.Top + game_.Table.Height - game_.MeldArea.Top - 1;
  }
  game_.CardImagesLoadedOnce = true;
  return true;
}

void GinTable::AutoSelectCardSize(int h) { ChangeCardSizeIfNew(gin::AutoSelectCardSize(game_, h)); }

// The font is settled before the layout, because LayoutStatusBar measures the stock text in it.
void GinTable::RescaleFontsForCardSize(int newClass, int oldClass) {
  RescaleStatusFontForCards(newClass, oldClass);
  ApplyStatusFont();
  LayoutMainControls();
}

// ---- controls ----

void GinTable::ApplyAreaGeometry() {
  // MeldAreaWidth is the value that counts, and the rectangle's width is overwritten from it on
  // each call. To change the width, set MeldAreaWidth; a change to MeldArea.Width alone is lost
  // here.
  game_.MeldArea.Width = game_.MeldAreaWidth;
  const gin::AreaRect& r = game_.MeldArea;
  MeldArea->SetAreaGeometry(r.Left, r.Top, r.Width, r.Height);
  TableWindow::ApplyAreaGeometry();
}

// The rules code computes the rectangles, ApplyAreaGeometry moves the widgets to them, and only
// then are the mat's bevel and the empty areas drawn, as drawing needs the new sizes. The side
// panels follow with a geometry pass of their own.
void GinTable::LayoutMainControls() {
  gin::LayoutMainControls(game_);
  LayoutStatusBar();
  ApplyAreaGeometry();
  DrawBevel(Table, false, false);
  ClearDiscardArea(false);
  ClearMeldArea(false);
  LayoutSidePanels();
}

void GinTable::LayoutSidePanels() {
  gin::LayoutSidePanels(game_);
  ApplyAreaGeometry();
  ClearScoresheetPanel();
  ResizeScoresheetForRule(gin::Mode803);
}

void GinTable::ResizeScoresheetForRule(int mode) { gin::ResizeScoresheetForRule(game_, mode); }

void GinTable::LayoutOpponentArea() {
  gin::LayoutOpponentArea(game_);
  ApplyAreaGeometry();
}

void GinTable::ShowScoresheetAndBars(bool visible) {
  if (game_.LayoutInProgress) return;
  if (!visible) {
    // The scoresheet's visibility is recorded before setVisible below changes it.
    game_.WindowRecord.ScoresheetWasVisible = picScoresheet->isVisible();
    picScoresheet->Cls();
  }
  picScoresheet->setVisible(visible);
  picStatusBar->setVisible(visible);
  // The banners appear only when the scores are shown neither in the title bar nor in the status
  // bar.
  for (auto* b : picBanner) b->setVisible(visible && !game_.PrefTitlebarScores && !game_.PrefStatusScores);
}

void GinTable::ClearScoresheetPanel() {
  picScoresheet->Cls();
  DrawBevel(picScoresheet, true, false);
  picScoresheet->Refresh();
}

// Mode800 also clears the window behind the areas; other modes just hide them.
void GinTable::HideTableAreas(int mode) { HideAreas(mode == gin::Mode800); }

void GinTable::HideAreas(bool clearWindow) {
  TableWindow::HideAreas(clearWindow);
  MeldArea->Cls();
  MeldArea->hide();
}

// The drawing goes from back to front: window background, mat, stock, panels, and then the cards
// if a round is running. Moving a background step later would paint over what lies on it.
void GinTable::RedrawWholeTable() {
  if (game_.LayoutInProgress) return;
  ClearScoresheetPanel();
  ShowPlayerBanner();
  ApplyTableEffect(gin::Mode803, -1, -1);
  Form->Refresh();
  ApplyMatEffect();
  ClearDeckBox();
  DrawStockNormal();
  DrawStatusField(15);
  RedrawRoundAndTurn();
  RedrawStatusBar(false);
  gin::DrawScoresheet(game_, gin::Mode800);
  picScoresheet->show();
  DrawRulesPanel();
  picRules->show();
  Table->show();
  if (!game_.NoRoundRunning) {
    // Each card but the last shows one step of its width, and the last shows whole. Ten cards with
    // step 18 and width 72 need 9 * 18 + 72 = 234 pixels, and the width is capped so that the pile
    // stays within the mat.
    const int pile = (game_.DiscardCount - 1) * game_.DiscardStep + game_.CardDrawWidth;
    game_.DiscardArea.Width = std::min(pile, game_.Table.Width - 2);
    ApplyAreaGeometry();
    DrawDiscardPile();
    LayoutPlayerHand();
    DrawPlayerHand();
    DrawOpponentHand(true);
    // The pitch starts from a full card before the fitting, so a narrower one from an earlier
    // redraw is not carried over.
    game_.MeldColumnPitch = game_.CardDrawWidth;
    if (game_.MeldCount > 0) {
      gin::FitMeldColumns(game_);
      SetMeldAreaWidth(game_.MeldAreaWidth);
      RedrawMelds(gin::Mode800);
    }
  }
  if (game_.WaitingForStart) {
    DrawStockNormal();
    // This is spoken at each full redraw while waiting, unlike the prompt in EnterWaitForStart,
    // which has a flag against repeats.
    Say("Press button to start.");
  }
}

void GinTable::ApplyDialogPanelStyle(QWidget* control) {
  framework::ApplyDialogPanelStyle(control, game_.PrefDialogBackColor);
}

int GinTable::CentreDialogOnTable(double width, double twipsPerPixel) {
  // The placement is computed in twips, so the window's position in pixels is converted first.
  const double left = pos().x() * game_.TwipsPerPixelX;
  return gin::CentreDialogOnTable(game_, width, twipsPerPixel, left);
}

int GinTable::DialogTopTwips(double height) {
  return gin::DialogTop(game_, height, pos().y() * game_.TwipsPerPixelY, game_.WindowHeight * game_.TwipsPerPixelY);
}

// ---- backgrounds ----

void GinTable::ApplyTableEffect(int mode, int width, int height) {
  // A negative size means the whole of Form. There are then three cases: the effect is off and its
  // picture is dropped, the picture is at hand and is tiled, or it has to be loaded first. A
  // failed load falls back to the plain background.
  if (width < 0) width = Form->width();
  if (height < 0) height = Form->height();
  if (!game_.PrefTableEffect) {
    picBackground = QImage();
    // Clearing the flag together with the picture makes a later change of the preference load it
    // afresh.
    game_.TableEffectLoaded = false;
    RepaintMainBackground();
    Form->Refresh();
  } else if (game_.TableEffectLoaded && !picBackground.isNull()) {
    TileBackgroundOnMain(0, 0, width, height);
  } else if (!LoadTableEffect()) {
    RepaintMainBackground();
  } else {
    DoEvents();
    // DoEvents may have let a resize through, so Form's size is read again instead of using the
    // width and height from above.
    TileBackgroundOnMain(0, 0, Form->width(), Form->height());
  }
  // The box holds its own copy of the background behind it, so it must be redrawn after each
  // change of that background.
  ClearDeckBox();
  if (game_.DeckBoxVisible) DrawStockNormal();
  if (mode == gin::Mode800 && !game_.NoRoundRunning) {
    ClearPlayerArea(false);
    ClearOpponentArea();
    LayoutPlayerHand();
    DrawPlayerHand();
    DrawOpponentHand(true);
  }
}

void GinTable::ApplyMatEffect() {
  if (game_.PrefMatEffect) {
    // A failed load must leave PrefMatEffect off: the second pass then takes the plain branch, and
    // with the preference still on the call would repeat itself.
    if (!LoadMatEffect()) {
      ApplyMatEffect();
      return;
    }
    TileMatOnTable(0, 0, Table->width(), Table->height());
    // The bevel follows the tiles, which would otherwise cover it.
    DrawBevel(Table, false, false);
  } else {
    picTablecloth = QImage();
    game_.MatEffectLoaded = false;
    DrawBevel(Table, false, true);
  }
  Table->Refresh();
}

void GinTable::TileBackgroundOnMain(int x, int y, int width, int height) {
  TilePictureInto(Form, x, y, width, height, picBackground);
}

void GinTable::TileMatOnTable(int x, int y, int width, int height) {
  TilePictureInto(Table, x, y, width, height, picTablecloth);
}

void GinTable::ClearDeckBox() {
  const QRect box = DeckBox->geometry();
  // The box counts as on the mat only if it lies wholly within a visible mat; one that sticks out
  // is given the window's background.
  if (Table->isVisible() && Table->geometry().contains(box)) {
    DeckBox->SetBackColor(MatColour());
    if (game_.PrefMatEffect && !picTablecloth.isNull()) {
      // On the mat: the mat's picture, counted from the mat's corner.
      TilePictureInto(DeckBox, 0, 0, box.width(), box.height(), picTablecloth, true);
      return;
    }
    DeckBox->Cls();
    return;
  }
  DeckBox->SetBackColor(TableColour());
  if (game_.PrefTableEffect && !picBackground.isNull())
    TilePictureInto(DeckBox, 0, 0, DeckBox->width(), DeckBox->height(), picBackground);
  else
    DeckBox->Cls();
}

void GinTable::ClearMeldArea(bool refresh) { ClearMatArea(MeldArea, refresh); }

void GinTable::ClearDiscardArea(bool refresh) { ClearMatArea(DiscardArea, refresh); }

// ---- messages ----

int GinTable::ShowMessageDialog(const std::string& text, int icon, const std::string& button1,
                                const std::string& button2, const std::string& button3, const std::string& button4,
                                int defaultButton, const std::string& title) {
  framework::MessageBoxSession session{game_.MessageBoxOpen, game_.PendingSpeech, game_.NestedDialogOpen};
  session.MovesPointer = BoxMovesPointer(game_);
  session.Assist = [this] { ShowAssistWindow(); };
  session.Scores = [this] {
    // CommandBusy is held while the scoreboard call runs and cleared after it returns.
    game_.CommandBusy = true;
    SetMousePointer(11);
    ShowScoreboard(game_.AutoPlayRunning || AutoPlayerGamesShown ? 1 : 2);
    game_.CommandBusy = false;
  };
  session.ReturnPointer = [this] { ReturnCursorToPlay(); };
  return RunMessageDialog(GinMessageBoxStyle(), session, text, icon, {button1, button2, button3, button4},
                          defaultButton, title);
}

void GinTable::ShowAssistWindow() {
  const AssistTexts t = AssistWindowTexts(game_);
  AssistWindow wizard(t.Caption, t.First, t.Second, game_.PrefSpeakToMe, this);
  const double tx = game_.TwipsPerPixelX, ty = game_.TwipsPerPixelY;
  const gin::SystemMetrics& m = game_.Metrics;
  // A widget's width and height leave out the frame, so it is added for centring. A content of 300
  // by 200 with a frame of 4 and a caption of 20 gives 308 by 228.
  const int outerW = wizard.width() + 2 * m.FrameX, outerH = wizard.height() + 2 * m.FrameY + m.Caption;
  wizard.move(static_cast<int>(CInt(CentreDialogOnTable(outerW * tx, tx) / tx)),
              static_cast<int>(CInt(DialogTopTwips(outerH * ty) / ty)));
  ApplyDialogPanelStyle(wizard.Label1);
  ApplyDialogPanelStyle(wizard.Label2);
  if (game_.PrefAutoDialog && !game_.AutoPlayRunning)
    MovePointerTo(wizard.OK->mapToGlobal(wizard.OK->rect().center()));
  wizard.onActivate = [this] {
    EndStatusButtonHover();
    Say("These are your options.");
  };
  // Holding the texts by reference works because exec() keeps this method, and so t, alive while
  // the button can be pressed.
  wizard.onReadIt = [this, &t] { Say(t.First + ". . . ." + t.Second); };
  wizard.onOk = [this] {
    // When the window was opened over another dialog, the pointer stays there instead of going
    // back to the table.
    if (!game_.NestedDialogOpen) ReturnCursorToPlay();
  };
  AssistWindowOpen = true;
  BoxOpened();
  // No new modal loop is started once the program is quitting, but the open flag is still cleared
  // below.
  if (!IsQuitting()) wizard.exec();
  AssistWindowOpen = false;
}

void GinTable::ShowActionMessage(int code) {
  if (code == 0) {
    if (!game_.ErrorMessage.empty()) {
      // The previous status text is not posted again while the preferences are open, but the error
      // is cleared in both cases.
      if (!PreferencesVisible()) RepostLastStatus();
      game_.ErrorMessage.clear();
    }
    // A clear keeps the code shown last, so repeating the same refusal does not ring again.
    return;
  }
  ShowActionMessageEffects(DecideActionMessage(game_, code), game_.PendingSpeech, game_.ErrorMessage, [this] {
    if (game_.MeldDropState == 3) {
      RedrawPlayerHandPart(game_.LastTouchedSlot, false, true);
      RefreshPlayerArea();
    }
  });
}

void GinTable::ShowRoundScore(const gin::RoundScoreLabels& labels) {
  RoundScoreWindow box(this);
  box.setFont(MakeFont(game_.StatusFontName, game_.StatusFontSize));
  box.SetLabels(labels);
  // Centred over the mat, just below the opponent's hand.
  const gin::SystemMetrics& m = game_.Metrics;
  const double tx = game_.TwipsPerPixelX;
  const int outerWidth = box.width() + 2 * m.FrameX;
  const int left = static_cast<int>(CInt(CentreDialogOnTable(outerWidth * tx, tx) / tx));
  box.move(left, pos().y() + game_.CardHeight + m.Caption + m.Menu + 2);
  // The pointer refers to a local object. It lets UnloadDialogWindows close the box while exec()
  // runs, and it must be null again before this method returns.
  RoundScore = &box;
  box.onActivate = [this, &box] {
    EndStatusButtonHover();
    // The pointer goes to the button whatever the pointer preferences say.
    MovePointerTo(box.Command1->mapToGlobal(box.Command1->rect().center()));
    Say(game_.PendingSpeech);
  };
  box.onOk = [this] { ReturnCursorToPlay(); };
  BoxOpened();
  if (!IsQuitting()) box.exec();
  RoundScore = nullptr;
}

void GinTable::EnableDiscardArea(bool on) { DiscardArea->setEnabled(on); }

void GinTable::ScoresheetResized() {
  // The widgets take their new geometry first, because the mat is tiled over the Table's current
  // width and height.
  ApplyAreaGeometry();
  ApplyMatEffect();
  ClearScoresheetPanel();
}

void GinTable::SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                                    const std::string& defaultValue) {
  // The prefix picks the free function; without it this member would call itself without end.
  table::SaveSettingIfChanged(section, key, value, defaultValue);
}

void GinTable::SaveWindowSize(int defaultValue) { table::SaveWindowSize(game_, defaultValue); }

void GinTable::StopMusic() { table::StopMusic(*this); }

void GinTable::CloseMusicDevice() { media->Midi->Close(); }

void GinTable::PlaySoundFile(const std::string& path, bool ring, bool wait) { table::PlaySoundFile(*this, path, ring, wait); }
void GinTable::WaitForSound() { table::WaitForSound(*this); }
void GinTable::Say(const std::string& text) { table::Say(*this, text); }
void GinTable::StopSpeech() { table::StopSpeech(*this); }
void GinTable::PurgeSpeech() { table::PurgeSpeech(*this); }

void GinTable::DeleteTemporaryGamesFile() {
  std::error_code ignored;
  const std::filesystem::path file = gin::TemporaryGamesPath(game_);
  // symlink_status does not follow a link, so only a plain file of that name is removed and a link
  // is left alone. A missing file or a failed removal is ignored.
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored)))
    std::filesystem::remove(file, ignored);
}

void GinTable::CloseIntroWindow() { UnloadIntro(game_); }

void GinTable::SavePlayerScoreboard() { gin::SavePlayerScoreboard(game_); }

void GinTable::AppendGameToTempFile(int code, long day, int playerTotal, int opponentTotal) {
  gin::AppendGameToGamesFile(game_, code, day, playerTotal, opponentTotal);
}

// done(0) ends the box's exec(), and the code waiting on it then goes on and tidies up. A null
// pointer means that box is not open.
void GinTable::UnloadDialogWindows() {
  if (openBox_) openBox_->done(0);
  if (ScoreboardOpen) ScoreboardOpen->done(0);
  if (RoundScore) RoundScore->done(0);
}

// std::_Exit runs no destructors or exit handlers and need not flush the streams, so the lock is
// released and both streams are flushed by hand beforehand. Any other cleanup has to go before
// that call too.
void GinTable::EndProgram() {
  SetQuitting(true);
  ReleaseProgramLock();
  std::fflush(stdout);
  std::fflush(stderr);
  // Every setting is on disk as it is saved; nothing runs after this.
  std::_Exit(0);
}

bool GinTable::AutoPlayStopRequested() const { return gin::AutoPlayStopRequested(game_); }

}  // namespace table
