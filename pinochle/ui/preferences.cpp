// The player's preferences on the pinochle table: loading them into the window, putting them
// in force, the table's colours, and the window work the Preferences dialog asks for when an
// option changed.
#include <QImage>
#include <QPainter>

#include "gin/round.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/window_layout.h"
#include "pinochle/ui/main_window.h"
#include "pinochle/ui/pinochle_table.h"
#include "pinochle/ui/preferences_dialog.h"
#include "pinochle/ui/intro.h"
#include "platform/forms/raster.h"
#include "platform/media/midi.h"
#include "platform/media/wave.h"
#include "platform/runtime/paths.h"
#include "platform/settings/setting_values.h"

namespace pinochle_ui {

namespace {

using pinochle::Work;

constexpr int Mode1 = 1;

// The table as the Preferences dialog's window; one per table, kept with it.
class TablePreferences : public QObject, public PreferenceWindow {
 public:
  // Passing the table as the QObject parent makes the table the owner, so this object is deleted
  // with it and the reference t_ stays valid for as long as it is used. PreferencesOf finds the
  // object again by the name set here, so the two strings must match.
  explicit TablePreferences(PinochleTable& table) : QObject(&table), t_(table) { setObjectName("TablePreferences"); }

  pinochle::PinochleOptions& Options() override { return t_.Options; }
  pinochle::Game& game() override { return t_.game(); }
  bool WaveDeviceAvailable() const override { return t_.WaveDeviceAvailable; }
  bool MidiDeviceAvailable() const override { return t_.MidiDeviceAvailable; }
  bool SpeechAvailable() const override { return t_.SpeechAvailable; }
  double ScreenColours() const override { return PinochleTable::ScreenColourCount(); }
  int ScreenWidth() const override { return t_.game().ScreenWidthPixels; }
  int AvailableHeight() const override { return t_.game().Metrics.FullScreenY + t_.game().Metrics.Caption; }
  bool Maximized() const override { return t_.isMaximized(); }
  void TakeOptions() override { t_.TakeOptions(); }
  void DoWork(Work work) override { t_.DoPreferenceWork(work); }
  void SavePreferences() override { t_.SavePreferences(); }
  // The options are taken first because the drawing code reads the copies TakeOptions makes, such
  // as game_.PrefMatColor, and not the Options set the dialog edits. Without that step the old
  // colours would be painted again.
  void ApplyColoursAndRedraw() override {
    t_.TakeOptions();
    t_.ApplyColoursAndRedraw();
  }
  void ShowTargetColour(int target) override {
    t_.TakeOptions();
    t_.ShowTargetColour(target);
  }
  void ShowColourTest() override { t_.ShowColourTest(); }
  void EndColourTest() override { t_.EndColourTest(); }
  void RelayoutStatusBar() override {
    t_.LayoutStatusBar();
    t_.RedrawStatusBar();
  }
  void StartNewGame() override { t_.StartNewGameAfterDealChange(); }
  void ClearActionMessage() override { t_.ShowActionMessage(0); }
  void RingBell() override { t_.RingBell(); }
  void Say(const std::string& text) override { t_.Say(text); }
  void StopSpeech() override { t_.PurgeSpeech(); }
  void ShowMessage(const std::string& text, const std::string& caption) override {
    t_.ShowMessageDialog(text, 1, "OK", "", "", "", 1, caption);
  }
  void ShowBusyPointer(bool busy) override { t_.SetMousePointer(busy ? 11 : 0); }
  void TestSound(const std::string& file) override { t_.PlaySoundFile(file); }
  void TestMusic(const std::string& file) override { t_.TestMusic(file); }
  void RestartMusic() override { t_.RestartMusic(); }

 private:
  PinochleTable& t_;
};

// The first call makes the object and later calls find it by name among the table's direct
// children. The bare new is not a leak, since the constructor hands the object to the table as its
// child.
TablePreferences& PreferencesOf(PinochleTable& t) {
  if (auto* p = t.findChild<TablePreferences*>("TablePreferences", Qt::FindDirectChildrenOnly)) return *p;
  return *new TablePreferences(t);
}

std::string WindowsFolder() { return gin::GetWindowsFolder(); }

}  // namespace

double PinochleTable::ScreenColourCount() { return framework::ScreenColourCount(); }

// Copies the option set into the places where the running program reads it: the engine's game, the
// media settings and the table's own Pref members. A change in Options that is read through one of
// these copies has no effect until this runs. It does not redraw the cards or panels itself, so
// callers follow it with the redraw they need.
void PinochleTable::TakeOptions() {
  const pinochle::PinochleOptions& o = Options;
  auto box = [&](int b) { return o.Box[static_cast<std::size_t>(b)]; };
  auto colour = [&](int c) { return o.Colours[static_cast<std::size_t>(c)]; };
  pinochle::Game& g = game_;
  // The engine's own copy; the played-card highlight is the run's (never stored).
  const bool noPlayHilite = g.PrefNoPlayHilite;
  pinochle::ApplyOptionsToEngine(o, g);
  // This has to come after ApplyOptionsToEngine, which is handed the whole game and could replace
  // the flag; the value saved before the call wins.
  g.PrefNoPlayHilite = noPlayHilite;
  g.PrefTrueCorners = box(17);
  g.PrefNo3D = box(3);
  g.PrefTableEffect = box(1);
  g.PrefMatEffect = box(2);
  g.PrefNoBell = box(12);
  g.PrefCardPicture = o.CardPicture;
  g.PrefCustomCardFile = o.Files[pinochle::CustomCardFile];
  g.PrefTableEffectFile = o.Files[pinochle::TableEffectFile];
  g.PrefMatEffectFile = o.Files[pinochle::MatEffectFile];
  g.PrefMainTableColor = colour(pinochle::MainTableColor);
  g.PrefMatColor = colour(pinochle::MatColor);
  g.PrefDialogBackColor = colour(pinochle::DialogBackColor);
  g.PrefErrorBackColor = colour(pinochle::ErrorBackColor);
  g.PrefErrorTextColor = colour(pinochle::ErrorTextColor);
  g.CardHighlightColor = colour(pinochle::CardHiliteColor);
  ApplyMediaOptions(o);
  PrefColorMelds = box(32);
  PrefStaggerHand = box(26);
  PrefNoCardDrag = box(19);
  PrefTitlebarScores = box(48);
  PrefAnimation = o.Animation;
  PrefNoTips = box(35);
  PrefDisplayErrorBox = box(pinochle::BoxDisplayErrorBox);
  PrefMeldColor = colour(pinochle::MeldColor);
  PrefMeldFlashColor = colour(pinochle::MeldFlashColor);
}

// The steps depend on each other. Options is replaced as a whole, TakeOptions spreads it, and only
// then can the colours be applied, because ApplyTableColours and PrefMeldColor use the copies.
// Music is stopped before it is started again, so that a tune already playing under earlier
// settings does not carry on.
void PinochleTable::LoadPreferences(bool safeMode) {
  Options = pinochle::LoadPreferenceValues(game_.PlayerName, ScreenColourCount(), safeMode, platform::ProgramFolder(),
                                           WindowsFolder());
  // DisplayMeldablePoints (box 47) takes effect at once with the rest.
  TakeOptions();
  ApplyTableColours();
  FillCardImagesBackground(PrefMeldColor);
  // The window size, then the cards it takes.
  switch (Options.Resolution) {
    case 800: SetWindowSize800x600(); break;
    case 1024: SetWindowSize1024x768(); break;
    case 1280: SetWindowSize1280x1024(); break;
    case 0:
      // Resolution 0 means a custom size, which counts only when both sides are positive. A stored
      // width of 900 with a height of 0 therefore opens at 640x480, as does a Resolution value
      // with no case of its own.
      if (Options.CustomWidth > 0 && Options.CustomHeight > 0) SetMainWindowSize(Options.CustomWidth, Options.CustomHeight);
      else SetWindowSize640x480();
      break;
    case -1: showMaximized(); break;
    default: SetWindowSize640x480(); break;
  }
  ApplyCardSizeOption();
  StopMusic();
  StartMusicAtLoad();
}

// CardSize holds two things: a value of 10 or more asks for automatic sizing, and below that the
// last digit is the size code, held to 1 to 4. So 3 gives code 3, 0 is raised to 1, 7 is lowered
// to 4, and 13 goes to AutoSelectCardSize with its digit 3 unused here.
void PinochleTable::ApplyCardSizeOption() {
  const int code = std::clamp(Options.CardSize % 10, 1, 4);
  if (Options.CardSize >= 10) {
    AutoSelectCardSize();
    return;
  }
  const int width = framework::CardWidthForCode(code);
  // Changing the size is skipped when the width is already right, but the first call must go
  // through even then, because no card images have been loaded yet.
  if (width != game_.CardWidth || !game_.CardImagesLoadedOnce) ChangeCardSize(width);
}

// Box 0 decides whether the option set is written. The last player is recorded either way, so
// clearing the box does not lose track of who played.
void PinochleTable::SavePreferences() {
  if (Options.Box[0]) pinochle::SavePreferences(Options, game_.PlayerName, platform::ProgramFolder(), WindowsFolder());
  pinochle::SaveLastPlayer(Options, game_.PlayerName);
}

// Sets background colours only; callers do the repainting. The mat and table colours come from the
// engine's copies and need TakeOptions first, while the scoresheet colour is read straight from
// Options.
void PinochleTable::ApplyTableColours() {
  const QRgb mat = platform::forms::FromStoredColour(game_.PrefMatColor);
  const QRgb table = platform::forms::FromStoredColour(game_.PrefMainTableColor);
  const QRgb sheet = platform::forms::FromStoredColour(Options.Colours[pinochle::ScoresheetBackColor]);
  for (PictureArea* a : {Table, DiscardArea}) a->SetBackColor(mat);
  // When the table effect is on, the window keeps its present back colour, and ApplyTableEffect is
  // left to deal with the background.
  if (!game_.PrefTableEffect) Form->SetBackColor(table);
  // These three areas can lie on the mat or beside it, depending on the layout, so each is asked
  // where it is. The colours must be applied again after a layout change that moves one across the
  // edge.
  for (PictureArea* a : {PlayerArea, OpponentArea, DeckBox}) a->SetBackColor(OnMat(a) ? mat : table);
  for (PictureArea* a : {picScoresheet, picRules}) a->SetBackColor(sheet);
}

// Repaints from the back to the front: the window's background, then the mat, then the stock,
// status bar and hands that lie over them. Drawing the hands earlier would let the background
// steps paint over them. The card images get their new background before the hands are drawn.
void PinochleTable::ApplyColoursAndRedraw() {
  ApplyTableColours();
  ApplyTableEffect(Mode1, -1, -1);
  Form->Refresh();
  ApplyMatEffect(Mode1);
  FillCardImagesBackground(PrefMeldColor);
  DrawStockNormal();
  RedrawStatusBar();
  RedrawTurnField();
  DiscardArea->Refresh();
  // Between rounds there are no hands to show, so both are left out; the same test guards the hand
  // drawing in ShowTargetColour and DoPreferenceWork.
  if (!game_.NoRoundRunning) {
    DrawOpponentHand(Mode1);
    DrawPlayerHand(Mode1);
  }
  pinochle::RefreshScoresheet(game_);
  pinochle::DrawRulesPanel(game_);
}

// Redraws just the parts that use one colour, so that trying out a colour need not repaint
// everything as ApplyColoursAndRedraw does. A target without a case changes nothing on the screen.
void PinochleTable::ShowTargetColour(int target) {
  switch (target) {
    case 0:  // the table: the window, both hands and the stock box
      ApplyTableColours();
      RepaintMainBackground();
      if (!game_.NoRoundRunning) {
        DrawPlayerHand(Mode1);
        DrawOpponentHand(Mode1);
      }
      DrawStockNormal();
      break;
    case 1:  // the mat and the trick area
      ApplyTableColours();
      ApplyMatEffect(Mode1);
      break;
    case 2:
      DrawStatusField(pinochle::FieldError);
      break;
    case 3:
      ApplyTableColours();
      pinochle::RefreshScoresheet(game_);
      pinochle::DrawRulesPanel(game_);
      break;
    // Target 6 needs the card images refilled with the new meld colour before the hand is drawn,
    // and then shares the redraw of target 8. Moving the cases apart would leave the hand showing
    // the old colour.
    case 6: FillCardImagesBackground(PrefMeldColor); [[fallthrough]];
    case 8:
      if (!game_.NoRoundRunning) DrawPlayerHand(Mode1);
      break;
    case 7: RedrawStatusBar(); break;
    default: break;  // the records' and the meld colours are read where they are drawn
  }
}

// The flag is raised before anything is laid out or drawn, and EndColourTest lowers it before its
// own redraw, so the code reached from either one sees the state then in force. Each call
// therefore needs its EndColourTest.
void PinochleTable::ShowColourTest() {
  ColourTestShowing = true;
  LayoutStatusBar();
  BlankStatusCounters();
  DrawStatusField(pinochle::FieldError);
  for (int field : {pinochle::FieldMeld, 14, pinochle::FieldStock, pinochle::FieldRound, pinochle::FieldTurn})
    DrawStatusField(field);
}

void PinochleTable::EndColourTest() {
  ColourTestShowing = false;
  LayoutStatusBar();
  // The message is emptied before the fields are drawn again, so no old error text comes back with
  // them.
  ActionMessages.ErrorMessage.clear();
  // Before a game has started there are no counters to restore: only field 998 is drawn, with the
  // player banner if scores are shown in the status bar, and the round's fields are skipped.
  if (game_.WaitingForStart) {
    DrawStatusField(998);
    if (game_.PrefStatusScores) ShowPlayerBanner();
    return;
  }
  for (int field : {10, pinochle::FieldMeld, 14, pinochle::FieldStock, pinochle::FieldRound, pinochle::FieldTurn})
    DrawStatusField(field);
}

void PinochleTable::StartNewGameAfterDealChange() { pinochle::StartNewGame(game_); }

// Carries out one piece of window work for a changed option. No case calls TakeOptions, so the
// caller must have done so before asking, or the work is done with the old values. Values of Work
// without a case are ignored.
void PinochleTable::DoPreferenceWork(pinochle::Work work) {
  pinochle::Game& g = game_;
  switch (work) {
    case Work::Relayout:
      HideTableAreas(Mode1);
      ApplyCardSizeOption();
      switch (Options.Resolution) {
        case 800: SetWindowSize800x600(); break;
        case 1024: SetWindowSize1024x768(); break;
        case 1280: SetWindowSize1280x1024(); break;
        case 0: SetMainWindowSize(Options.CustomWidth, Options.CustomHeight); break;
        case -1: showMaximized(); break;
        default: SetWindowSize640x480(); break;
      }
      RedrawWholeTable();
      break;
    case Work::RedrawCardsCorners:
      // All four areas are wiped first because new corners change the outline of a card, and
      // drawing over the old one could leave traces. With no round running they stay empty apart
      // from the stock.
      ClearDiscardArea(false);
      ClearPlayerArea();
      ClearOpponentArea();
      ClearDeckBox();
      if (!g.NoRoundRunning) {
        RedrawTrickArea(4);
        DrawPlayerHand(Mode1);
        DrawOpponentHand(Mode1);
      }
      DrawStockNormal();
      break;
    case Work::ResortPlayerHand:
      if (!g.NoRoundRunning) {
        // The order matters: the layout gives places to the cards as sorted, and the drawing uses
        // those places.
        pinochle::SortPlayerHand(g, Mode1);
        LayoutPlayerHand(Mode1, false);
        DrawPlayerHand(Mode1);
      }
      RedrawStatusBar();
      break;
    case Work::RedrawOpponentHand:
      if (!g.NoRoundRunning) DrawOpponentHand(Mode1);
      break;
    case Work::ReloadCardBack:
      // A standard back is drawn from its own cell; a custom one is loaded into the custom cell.
      if (g.PrefCardPicture > 6) LoadCustomCardBack();
      if (!g.NoRoundRunning) {
        DrawOpponentHand(Mode1);
        DrawTrumpCard();
      }
      DrawStockNormal();
      break;
    case Work::ApplySkill: ShowPlayerBanner(); break;
    case Work::RefreshScoresheet:
      pinochle::RefreshScoresheet(g);
      // The round field is drawn only once a round has been counted; before that it has no number
      // to show.
      if (g.RoundCount > 0) DrawStatusField(pinochle::FieldRound);
      break;
    case Work::RelayoutOpponentArea:
      OpponentArea->hide();
      LayoutOpponentArea();
      if (!g.NoRoundRunning) {
        LayoutOpponentHand(Mode1);
        DrawOpponentHand(Mode1);
      }
      ShowPlayerBanner();
      break;
    case Work::RedrawStatusBar: RedrawStatusBar(); break;
    case Work::RelayoutStatusBar:
      LayoutStatusBar();
      BlankStatusCounters();
      break;
    case Work::ApplyMusicSettings: ApplyMusicSettings(); break;
    case Work::ReloadMatEffect:
      // Dropping the loaded flag is what makes this a reload; with the flag still set, the picture
      // already held would serve again, although the player has chosen another file. The table
      // effect below works the same way.
      g.MatEffectLoaded = false;
      ApplyMatEffect(Mode1);
      break;
    case Work::ReloadTableEffect:
      g.TableEffectLoaded = false;
      ApplyTableEffect(Mode1, -1, -1);
      Form->Refresh();
      break;
    case Work::Redraw3DFrames:
      DrawBevel(Table, false, false);
      DrawBevel(picScoresheet, false, false);
      DrawBevel(picRules, false, false);
      break;
    case Work::RedrawRulesPanel: pinochle::DrawRulesPanel(g); break;
    default: break;
  }
}

// The dialog is fetched before it is opened so that StandardBackPicture is in place when the
// opening fills the previews. It is set again on each call, which does no harm as the dialog is
// kept.
void PinochleTable::ShowPreferences() {
  TablePreferences& window = PreferencesOf(*this);
  Config& c = PreferencesDialog(this, window);
  c.StandardBackPicture = [this](int n) {
    // Without card images an empty picture is returned, and the preview turns it into a plain
    // white card.
    if (CardImages.isNull()) return QImage();
    // The backs stand in the special row from column 2 on, so back 1 with cards 71 wide starts at
    // x = 2 * 71 = 142 and back 6 at 7 * 71 = 497. The step is the cell width, but only
    // CardDrawWidth is copied. The sizes are read at each call and so follow a change of card
    // size.
    return CardImages.copy((n + 1) * game_.CardWidth, framework::SpecialRow * game_.CardHeight, game_.CardDrawWidth,
                           game_.CardHeight);
  };
  ShowPreferencesDialog(this, window);
}

// Does not set StandardBackPicture: a function set by an earlier ShowPreferences is still used,
// and otherwise the standard back shows white.
Config& PinochleTable::OpenPreferences() { return OpenPreferencesDialog(this, PreferencesOf(*this)); }

void PinochleTable::SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                                         const std::string& defaultValue) {
  platform::SaveSettingIfChanged(pinochle::SettingsApp, section, key, value, defaultValue);
}

void PinochleTable::UnloadPreferencesWindow() {
  if (auto* c = findChild<Config*>("Config", Qt::FindDirectChildrenOnly)) {
    c->hide();
    // The deletion waits for the event loop, so this may be called while one of the dialog's own
    // handlers is still running. A later opening builds a new dialog with a fresh model.
    c->deleteLater();
  }
}

// ---- the main window's preferences steps ----

void Main::ApplyOptionDefaults() {
  // The option set's defaults and the factory colours, until the player's are read.
  Options = pinochle::PinochleOptions{};
  TakeOptions();
  // TakeOptions does not set PrefAutoStart, so box 13 is copied by hand here, after loading and
  // after the dialog closes.
  PrefAutoStart = Options.Box[13];
}

// Must run before LoadPreferences, which passes SafeMode on. The intro window is removed before
// the question so that it cannot cover it, and only the first button, "Yes", counts as agreement.
void Main::CheckPreviousExit() {
  SafeMode = pinochle::CheckPreviousExit([this](const pinochle::SafeModeQuestion& q) {
    UnloadIntro();
    Beep();
    return ShowMessageDialog(q.Text, 2, "Yes", "No", "", "", 1, q.Caption) == 1;
  });
}

void Main::LoadPreferences() {
  SetIntroProgress("Establishing preferences...");
  // The class name is needed: a plain LoadPreferences would look up this class's own method, which
  // takes no argument and hides the table's.
  PinochleTable::LoadPreferences(SafeMode);
  PrefAutoStart = Options.Box[13];
  SetIntroProgress("Loading game window...");
}

void Main::ShowPreferencesDialog() {
  // Returns only when the modal dialog has closed, so the line after it reads the final state of
  // box 13.
  ShowPreferences();
  PrefAutoStart = Options.Box[13];
}

}  // namespace pinochle_ui
