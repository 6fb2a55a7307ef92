/*
 * Applies stored preferences to the running table and offers the card-size and colour changes that
 * are also used outside loading. LoadPreferences first fills the Game from the store, then applies
 * window size, card size, colours, device limits and music, in that order, because each step reads
 * what earlier ones left in the shared Game. ApplyStoredWindowSize raises LoadingPreferences and
 * ApplyStoredCardSize lowers it, so the two belong together; in between, automatic saving is held
 * off. CheckPreviousExit can set SafeMode, which only affects a load that runs after it.
 */
#include "table/preferences.h"

#include <filesystem>

#include "gin/layout.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"
#include "table/file_helpers.h"
#include "table/intro.h"
#include "table/music.h"
#include "table/preference_model.h"
#include "table/preference_store.h"
#include "table/preferences_dialog.h"
#include "table/table_window.h"

namespace table {

namespace {

using platform::forms::FromStoredColour;

void ApplyStoredWindowSize(GinTable& w, int stored) {
  gin::Game& g = w.game();
  const int resolution = DecodeResolution(g, stored).Resolution;
  g.LoadingPreferences = true;
  g.WindowIsCustom = false;
  SetIntroProgress(g, "Establishing preferences...");
  switch (resolution) {
    case 0: {
      // The guard is put back to its earlier value, not simply set, since it may have been either
      // way on entry.
      const bool guard = g.ResizeGuard;
      g.ResizeGuard = false;
      w.ApplyCustomWindowSize();
      g.ResizeGuard = guard;
      break;
    }
    case 640: w.SetWindowSize640x480(); break;
    case 800: w.SetWindowSize800x600(); break;
    case 1024: w.SetWindowSize1024x768(); break;
    case 1280: w.SetWindowSize1280x1024(); break;
    // Only a mark for now; LoadPreferences does the actual maximizing at its end, if the window is
    // visible.
    case -1: g.MainWindowSize = -1; break;
    default: break;  // a screen width that is none of the sizes: the window stays as it is
  }
}

// Relies on MainWindowSize as the window step left it, because the larger card sizes are refused
// on narrow windows.
void ApplyStoredCardSize(GinTable& w, int stored) {
  gin::Game& g = w.game();
  const StoredCardSize size = DecodeCardSize(stored, g.MainWindowSize);
  g.PrefResizeCardsPerWindow = size.PerWindow;
  g.PrefResizeCardsToLargest = size.Largest;
  if (g.PrefCardPicture > 6) w.LoadCustomCardBack();
  if (size.PerWindow || size.Largest) {
    gin::SetCardSizeFlagsAndAllow(g, 0);
    // Dividing by twips per pixel turns the height into pixels: 9000 twips at 15 per pixel are
    // 600.
    const int h = static_cast<int>(platform::CInt(gin::GetAvailableScreenHeight(g) / g.TwipsPerPixelY));
    w.AutoSelectCardSize(h);
  } else {
    switch (size.Code) {
      case 1: SetCardSizeSmall(w, true); break;
      case 3: SetCardSizeLarge(w, true); break;
      case 4: SetCardSizeExtraLarge(w, true); break;
      default: SetCardSizeStandard(w, true); break;
    }
  }
  // Lowered only after the setters above, which would otherwise trigger an automatic save.
  g.LoadingPreferences = false;
}

void StartMusicAtLoad(GinTable& w) {
  gin::Game& g = w.game();
  // An empty music file means no music (and nothing to report).
  if (g.PrefMusicFile.empty()) return;
  if (!FileExists(g.PrefMusicFile)) {
    // A missing file is reported only to a player who wants music.
    if (!g.MusicOn) return;
    w.RingBell();
    UnloadIntro(g);
    w.ShowMessageDialog("Adjust Music Preferences.\n\nCan no longer find MIDI file: " + g.PrefMusicFile, 1, "OK", "",
                        "", "", 1, "Missing Music File");
    // The Preferences dialog shows what was loaded, ready for the player to mend the music.
    FillPreferencesDialog(w, PreferencesDialog(w).model);
    return;
  }
  // Determined even with the music off, so the flag is already right if it is switched on later.
  g.MusicFolderHasSeveral = framework::FolderHasSeveralPieces(FolderOf(g.PrefMusicFile));
  if (!g.MusicOn) return;
  SetIntroProgress(g, "Starting music...");
  if (g.MusicPlayMethod == 3) PlayNextMusic(w, 3);
  else PlayMusicFile(w, g.PrefMusicFile);
}

// The flags are updated and saved only if ChangeCardSize reports success and neither resize mode
// is on, so a width picked by a resize mode doesn't replace the player's own size choice.
void SetCardSize(GinTable& w, int code, bool redraw) {
  gin::Game& g = w.game();
  if (redraw) w.HideTableAreas(gin::Mode803);
  if (w.ChangeCardSize(gin::CardWidthForCode(code)) && !g.PrefResizeCardsPerWindow && !g.PrefResizeCardsToLargest) {
    gin::SetCardSizeFlagsAndAllow(g, code);
    AutoSavePreferences(g);
  }
  if (redraw) w.RedrawWholeTable();
}

}  // namespace

void LoadPreferences(GinTable& w) {
  gin::Game& g = w.game();
  gin::SetTurnPhase(g, gin::PhaseLoading);
  // Speech reopens with the settings read now at its next utterance.
  w.StopSpeech();
  const StoredSizes stored = ReadPreferenceValues(g, ScreenColourCount());
  if (g.PrefCustomHeight < 1) {
    g.CustomSizeDefined = false;
    g.CustomSizeCaption = "Custom Size";
  } else {
    gin::BuildCustomSizeCaption(g);
  }
  // Must come before the card size, which is limited by the resulting window size.
  ApplyStoredWindowSize(w, stored.Resolution);
  ApplyStoredCardSize(w, stored.CardSize);

  w.StopMusic();
  g.OpponentCardsFaceUp = g.PrefShowOpponent && !g.PrefShowRemaining;
  g.QuickDisplayActive = g.PrefQuickDisplay;
  ApplyTableColours(w);
  g.TurnPhase = gin::PhaseSettingUp;
  w.RedrawStatusButtons(0);
  g.DiscardReserve = g.PrefDoubleGin ? 0 : 1;
  g.HandSortingOn = !g.PrefNoPlayerSort;
  g.WaitingForStart = false;
  // What the devices allow.
  if (!g.MidiDeviceAvailable) g.MusicOn = false;
  // Both device limits have to be in place before StartMusicAtLoad, which tests MusicOn.
  if (!g.WaveDeviceAvailable) g.PrefSoundEnabled = false;
  if (!g.PrefNoCardDrag) g.PrefStandardPointers = true;

  StartMusicAtLoad(w);
  SetIntroProgress(g, "Loading game window...");
  // Completes the -1 mark left by ApplyStoredWindowSize.
  if (w.isVisible() && g.MainWindowSize == -1) {
    const bool guard = g.ResizeGuard;
    g.LayoutInProgress = false;
    g.ResizeGuard = false;
    w.MaximizeMainWindow();
    g.ResizeGuard = guard;
  }
  // The safe values replace the stored ones at once.
  if (g.SafeMode) SavePreferences(g);
}

void CheckPreviousExit(GinTable& w) {
  gin::Game& g = w.game();
  // An absent key reads as the default -1, so a first run counts as a normal exit. A stored "True"
  // also reads -1, while the "False" written below reads 0 and brings up the question.
  if (GetSettingInt(ProgramSection, "LastExitOK", -1) != -1) {
    UnloadIntro(g);
    w.Beep();
    const std::string text =
        "The previous run of Gin Rummy did not exit normally.\n"
        "\n"
        "You may enter \"Safe Mode\", whereby all image and\n"
        "sound effects will be deselected and will need to be\n"
        "renabled via \"Preferences\" if and when you believe\n"
        "that the problem is resolved.\n"
        "\n"
        "Do you want to start in Safe Mode?";
    if (w.ShowMessageDialog(text, 2, "Yes", "No", "", "", 1, std::string("Gin Rummy") + " Abnormal Termination") == 1)
      g.SafeMode = true;
  }
  // Against an impossible default, so it is always written.
  SaveSettingIfChanged(ProgramSection, "LastExitOK", std::string("False"), 99L);
}

// A code without a positive width is ignored. Unlike the setters below, this touches neither the
// size flags nor the store.
void ApplyCardSizeCode(GinTable& w, int code) {
  const int width = gin::CardWidthForCode(code);
  if (width > 0) w.ChangeCardSize(width);
}

void SetCardSizeSmall(GinTable& w, bool redraw) { SetCardSize(w, 1, redraw); }
void SetCardSizeStandard(GinTable& w, bool redraw) { SetCardSize(w, 2, redraw); }
void SetCardSizeLarge(GinTable& w, bool redraw) { SetCardSize(w, 3, redraw); }
void SetCardSizeExtraLarge(GinTable& w, bool redraw) { SetCardSize(w, 4, redraw); }

void ApplyTableColours(GinTable& w) {
  gin::Game& g = w.game();
  const QRgb mat = FromStoredColour(g.PrefMatColor);
  const QRgb table = FromStoredColour(g.PrefMainTableColor);
  for (PictureArea* a : {w.Table, w.MeldArea, w.DiscardArea}) a->SetBackColor(mat);
  // With a table picture on, the form keeps its present back colour; the areas below are coloured
  // either way.
  if (!g.PrefTableEffect) w.Form->SetBackColor(table);
  for (PictureArea* a : {w.PlayerArea, w.OpponentArea, w.DeckBox}) a->SetBackColor(table);
  // The score sheet and the rules panel write their text in the text colour as they draw.
  for (PictureArea* a : {w.picScoresheet, w.picRules}) a->SetBackColor(FromStoredColour(g.PrefScoresheetBackColor));
}

// Back colours and pictures are applied first, and the cards, melds and panels are drawn after
// them.
void ApplyColoursAndRedraw(GinTable& w) {
  ApplyTableColours(w);
  w.ApplyTableEffect(gin::Mode800, -1, -1);
  w.ApplyMatEffect();
  w.DrawStockNormal();
  w.DrawDiscardPile();
  w.RedrawStatusBar(false);
  w.RedrawRoundAndTurn();
  w.DiscardArea->Refresh();
  w.DrawOpponentHand(true);
  w.DrawPlayerHand();
  w.RedrawMelds(gin::Mode803);
  w.DrawScoresheet(gin::Mode800);
  w.DrawRulesPanel();
}

}  // namespace table
