/*
 * Holds the logic of the preferences dialog, working on a model that stands between the controls
 * and the game. Filling copies the game's settings into the model and takes snapshots; the control
 * handlers then change mostly the model, though previews, tests, effect files and card-size
 * choices reach the game at once. Apply writes the model back, compares it with the snapshots to
 * collect redo marks, and runs the marked steps in a fixed order. New snapshots may be taken only
 * after that comparison. Cancel uses the snapshots to undo what reached the game early.
 */
#include "table/preference_model.h"

#include <QFileDialog>
#include <algorithm>
#include <filesystem>

#include "gin/cards.h"
#include "gin/game.h"
#include "gin/layout.h"
#include "gin/meld_columns.h"
#include "gin/planner.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoring.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"
#include "platform/settings/settings_store.h"
#include "table/file_helpers.h"
#include "table/media.h"
#include "table/music.h"
#include "table/preference_store.h"
#include "table/preferences.h"
#include "table/sound.h"
#include "table/table_window.h"

namespace table {

using gin::Game;
using framework::Checked;
using framework::EnableApply;
using framework::EnableApplyWhileVisible;
using framework::NoFile;
using framework::SetCheck;

// The position is the colour target's number. The kinds in the constructor, ColourPairsOf and
// SetColourGlobals use the same order, so a new target must be added to each of them at the same
// place.
const std::array<const char*, 10> ColourTargetNames = {
    "Table",         "Mat",          "Error Messages", "Scoresheet",        "Scoreboard Wins",
    "Scoreboard Losses", "Double Flash", "Knock Flash",  "Dialog Background", "Card Highlight"};
// The kinds tell which half of each colour pair a target uses: targets 2 and 3 have both a
// background and a text colour, 4 and 5 only text, the others only a background.
PreferenceModel::PreferenceModel()
    : framework::PreferenceControls(OptionBoxes,
                                    {framework::ColourKind::Back, framework::ColourKind::Back,
                                     framework::ColourKind::BackAndText, framework::ColourKind::BackAndText,
                                     framework::ColourKind::Text, framework::ColourKind::Text,
                                     framework::ColourKind::Back, framework::ColourKind::Back,
                                     framework::ColourKind::Back, framework::ColourKind::Back},
                                    9, "Gin Rummy Preferences") {
  // The file browser is a replaceable function, so the dialog logic can run with another one.
  browse = BrowseForFile;
}

// 0 points per game, 1 winning bonus, 2 box bonus, 3 undercut, 4 gin, 5 gin off.
const std::array<CounterRange, 6> CounterRanges = {{{100, 500}, {0, 200}, {0, 50}, {0, 50}, {0, 50}, {0, 50}}};


namespace {

// This box is the one EnforceOptionRules turns on when both it and box 19 would be off.
constexpr int NoteDragBox = 50;

std::string Browse(PreferenceModel& m, const std::string& kind, const std::string& filter, const std::string& current) {
  // With no function set in the model, the standard browser is used.
  return m.browse ? m.browse(kind, filter, current) : BrowseForFile(kind, filter, current);
}

// The redo marks of an Apply.
enum Mark : unsigned {
  // Each mark is a separate bit, so one option can ask for several steps and a step that covers
  // others can remove theirs.
  MarkTableEffect = 1u << 0,
  MarkMatEffect = 1u << 1,
  Mark3D = 1u << 2,
  MarkMusic = 1u << 3,
  MarkSpeech = 1u << 4,
  MarkStatusBar = 1u << 5,
  MarkTrueCorners = 1u << 6,
  MarkCardBack = 1u << 7,
  MarkScoring = 1u << 8,
  MarkPlayerHand = 1u << 9,
  MarkAceMeld = 1u << 10,
  MarkOpponentHand = 1u << 11,
  MarkStatusButtons = 1u << 12,
  MarkDeadwood = 1u << 13,
  MarkKnockLimit = 1u << 14,
  MarkRecount = 1u << 15,
  MarkOpponentArea = 1u << 16,
  MarkColours = 1u << 17,
  MarkBanner = 1u << 18,
  MarkRelayout = 1u << 19,
  MarkMeldColumns = 1u << 20,
};

// Translates a changed option box into the steps it needs. A box that is not listed gets no step
// of its own: its flag is still stored by ApplyPreferences, but nothing is redrawn for it.
unsigned MarksOfBox(int box) {
  switch (box) {
    case 1: return MarkTableEffect;
    case 2: return MarkMatEffect;
    case 3: return Mark3D;
    case 4: return MarkMusic;
    case 6: return MarkSpeech;
    case 10: return MarkStatusBar;
    case 17: return MarkTrueCorners | MarkCardBack;
    case 18: case 34: case 35: case 36: return MarkScoring;
    case 23: case 25: case 26: return MarkPlayerHand;
    case 24: return MarkAceMeld;
    case 30: case 31: return MarkOpponentHand;
    case 32: return MarkStatusButtons;
    case 33: return MarkDeadwood;
    case 37: return MarkScoring | MarkStatusBar;
    case 38: return MarkPlayerHand | MarkOpponentHand;
    case 39: case 41: return MarkKnockLimit;
    case 44: case 45: return MarkRecount;
    case 48: case 49: return MarkStatusBar | MarkOpponentArea;
    default: return 0;
  }
}

// The option boxes that show one flag each.
bool* BoxFlag(Game& g, int box) {
  // Finds the game flag behind a box, first among the boxes named here and then in the player's
  // setting table. The result is null for a box without a plain flag, so callers must test it.
  switch (box) {
    case 1: return &g.PrefTableEffect;
    case 2: return &g.PrefMatEffect;
    case 4: return &g.MusicOn;
    case 14: return &g.AutoResume;
    case 42: return &g.PrefRankMeldsOnly;
    case 43: return &g.PrefRunMeldsOnly;
    default: break;
  }
  // Only a key of type Bool whose Global holds a pointer to a bool member matches; get_if yields
  // null for another kind of Global and the search goes on.
  for (const SettingKey& k : PlayerKeys())
    if (k.Box == box && k.Type == KeyType::Bool)
      if (auto* member = std::get_if<bool Game::*>(&k.Global)) return &(g.**member);
  return nullptr;
}

std::array<std::string*, SoundEvents> SoundGlobals(Game& g) {
  // The order is the sound event's number, also used for PendingSoundFiles. The pointers lead into
  // the game, so writing through them changes its settings.
  return {&g.PrefSoundEntry,     &g.PrefSoundShuffle,  &g.PrefSoundCardPlace,
          &g.PrefSoundExit,      &g.PrefSoundRoundLose, &g.PrefSoundRoundWin,
          &g.PrefSoundGameLose,  &g.PrefSoundGameWin,  &g.PrefSoundKnock};
}

std::array<int*, 6> PointGlobals(Game& g) {
  // Same order as CounterRanges, CountValue and the factory numbers in ResetPointCounters.
  return {&g.PrefPointsPerGame,       &g.PrefGameBonusPoints, &g.PrefLineBonusPoints,
          &g.PrefUndercutBonusPoints, &g.PrefGinBonusPoints,  &g.PrefGinOffBonusPoints};
}


// Enables Apply, unless the model is being filled.

SpeechSettings CurrentSpeech(const Game& g) {
  return {g.PrefWinSpeechFont, g.PrefWinSpeechDict, g.PrefWinSpeechVolume, g.PrefWinSpeechPitch,
          g.PrefWinSpeechTempo};
}

// The error text shown in the status bar's error field.
void ShowColourTestError(GinTable& w) {
  w.game().ErrorMessage = "This is a color test";
  w.DrawStatusField(FieldError);
}

// The knock and dead counters drawn in the two flash colours, as the Colors tab shows them.
void DrawColourTestCounters(GinTable& w) {
  const Game& g = w.game();
  const StatusBarGeometry& s = w.StatusBar;
  const int top = 2, bottom = s.StatusButtonSize + 2;
  auto counter = [&](int k, const std::string& text, long colour) {
    // A narrow bar may show fewer counters; one it has no place for is not drawn.
    if (k > s.Counters) return;
    w.DrawStatusPanel(3, s.CounterLeft(k), s.CounterLeft(k) + s.CounterFieldWidth, top, bottom,
                      platform::forms::FromStoredColour(colour), 800, text);
  };
  counter(3, "Knock:" + std::to_string(g.KnockLimit), g.PrefDoubleFlashColor);
  // A deadwood of 999 is shown as 0.
  counter(5, "Dead:" + std::to_string(g.PlayerDeadwood == 999 ? 0 : g.PlayerDeadwood), g.PrefKnockFlashColor);
}

// Puts the status bar back as play shows it, after the Colors tab's colour test.
void RestoreStatusBar(GinTable& w) {
  // Callers set PrefDeadwoodCounter first, because the layout made here depends on which counters
  // are wanted. The error text is cleared before any field is drawn again.
  Game& g = w.game();
  w.LayoutStatusBar();
  g.ErrorMessage.clear();
  // Before the start there are no play fields to bring back, so the bar is emptied and the waiting
  // state entered again.
  if (g.WaitingForStart) {
    w.ClearStatusBar();
    w.EnterWaitForStart(true);
    if (g.PrefStatusScores) w.ShowPlayerBanner();
    return;
  }
  const StatusBarGeometry& s = w.StatusBar;
  const int left = s.RoundFieldLeft;
  // Wipes the bar from the round field to the right edge, then draws the fields over it. An image
  // 600 wide with the field at 200 clears 400 pixels; the max keeps the width from going negative
  // when the field lies beyond the image.
  w.FillAreaBackground(w.picStatusBar, left, 0, std::max(0, w.picStatusBar->Image().width() - left),
                       w.picStatusBar->Image().height(), platform::forms::ToStoredColour(w.picStatusBar->BackColor()));
  for (int field : {FieldMessage, FieldHand, FieldDead, FieldRound, FieldTurn, FieldKnock}) w.DrawStatusField(field);
}

}  // namespace

// ---- the window the shared routines reach ----

double GinPreferenceHost::ScreenColours() const { return ScreenColourCount(); }
void GinPreferenceHost::RingBell() { w_.RingBell(); }
void GinPreferenceHost::ShowMessage(const std::string& text, const std::string& caption) {
  w_.ShowMessageDialog(text, 1, "OK", "", "", "", 1, caption);
}
void GinPreferenceHost::EnforceRules(int box) { EnforceOptionRules(w_, m_, box); }
void GinPreferenceHost::RecomputeCardSizes(const std::string& key) { RecomputeCardSizeChoices(w_, m_, key); }
bool GinPreferenceHost::WaveDevice() const { return w_.game().WaveDeviceAvailable; }
void GinPreferenceHost::TestSound(const std::string& file) { w_.media->Wave->PlayFile(file, false, false); }
// Stops what is playing, then plays the file with MusicOn forced on and puts the flag back, so a
// test works with music switched off and leaves the preference alone. An empty name only stops the
// music.
void GinPreferenceHost::TestMusic(const std::string& file) {
  StopMusic(w_);
  if (file.empty()) return;
  Game& g = w_.game();
  const bool on = g.MusicOn;
  g.MusicOn = true;
  PlayMusicFile(w_, file);
  g.MusicOn = on;
}
// Kind 0 is pitch, 1 is tempo and anything else volume. The level goes straight into the game so
// that a test can use it; RevertSpeechSettings takes it back on Cancel.
void GinPreferenceHost::SetSpeechLevel(int kind, int level) {
  Game& g = w_.game();
  (kind == 0 ? g.PrefWinSpeechPitch : kind == 1 ? g.PrefWinSpeechTempo : g.PrefWinSpeechVolume) = level;
}

// ---- filling ----

void FillOptionCheckboxes(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // Boxes without a plain flag are skipped here and derived one by one below.
  for (int box = 0; box < OptionBoxes; ++box)
    if (bool* flag = BoxFlag(g, box)) SetCheck(m, box, *flag);
  // Two flags become one choice of three, and resizing to the largest wins if both are set.
  // ApplyPreferences splits the choice up again.
  m.CardResize = g.PrefResizeCardsToLargest ? 3 : g.PrefResizeCardsPerWindow ? 2 : 1;
  // One number is spread over two boxes: 0 leaves both off, 1 checks only box 18, 2 checks both.
  SetCheck(m, 18, g.PrefExtraBoxes == 1 || g.PrefExtraBoxes == 2);
  SetCheck(m, 53, g.PrefExtraBoxes == 2);
  m.AceRule = g.AceMustGin ? 1 : 2;
  // The lead exchange cannot be switched once the game is too far on for it to matter.
  const bool late = g.GamePointsOpponent > 500 ||
                    (g.PrefNoLeadExchange && g.GamePointsPlayer > 500 && g.GamePointsPlayer != g.GamePointsOpponent) ||
                    g.RoundsLost > 3 || (g.PrefNoLeadExchange && g.RoundsWon > 3);
  // Too many points or lost rounds on the opponent's side lock the box in either state. The
  // player's own points or won rounds lock it only while PrefNoLeadExchange is on, and equal
  // points do not count.
  m.optnum[36].Enabled = !late;
  SetCheck(m, 14, g.AutoResume);
  // Runs after the boxes are filled, since the rules read their values and correct combinations
  // that may not stand together.
  EnforceOptionRules(w, m, -1);
}

void FillWindowSizeList(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  m.Window1280Allowed = g.ScreenWidthPixels >= 1280;
  m.Window1024Allowed = g.ScreenWidthPixels >= 1024;
  m.Window800Allowed = g.ScreenWidthPixels >= 800;
  g.CustomSizeDefined = g.PrefCustomWidth > 0 && g.PrefCustomHeight > 0;
  ListBox& l = m.cboScreenSize;
  // The smallest size and "Maximized" are offered on any screen; the sizes between depend on the
  // screen's width, and the custom one on both its dimensions being set.
  l.Items = {"640x480"};
  if (m.Window800Allowed) l.Items.push_back("800x600");
  if (m.Window1024Allowed) l.Items.push_back("1024x768");
  if (m.Window1280Allowed) l.Items.push_back("1280x1024");
  if (g.CustomSizeDefined) l.Items.push_back(g.CustomSizeCaption);
  l.Items.push_back("Maximized");
  const bool maximized = g.MainWindowSize == -1 || w.isMaximized();
  // The key is the first two characters of the list entry. A maximized window wins over the size
  // flags.
  std::string key = "64";
  if (maximized) key = "Ma";
  else if (g.WindowIs800) key = "80";
  else if (g.WindowIs1024) key = "10";
  else if (g.WindowIs1280) key = "12";
  else if (g.WindowIsCustom && g.CustomSizeDefined) key = "Cu";
  // If the current size is not on offer, for example 1280x1024 on a narrower screen, the first
  // entry is selected.
  if (!l.SelectStartingWith(key)) l.ListIndex = 0;
  // Applied and pending start equal, so only a later choice counts as a change. The code is read
  // from the text shown, which includes the fallback above.
  m.AppliedWindowSize = framework::WindowCodeOf(l.Text().substr(0, 2));
  m.PendingWindowSize = m.AppliedWindowSize;
}

void FillCardSizeList(GinTable& w, PreferenceModel& m, int mode) {
  Game& g = w.game();
  ListBox& l = m.cboCardSize;
  l.Items = {"Small"};
  if (g.StandardCardsAllowed) l.Items.push_back("Standard");
  if (g.LargeCardsAllowed) l.Items.push_back("Large");
  if (g.ExtraLargeCardsAllowed) l.Items.push_back("Extra Large");
  const int code = GetCardSizeCode(g);
  // Card size codes start at 1, so position 0 is only a filler.
  static const char* const keys[] = {"", "Sm", "St", "La", "Ex"};
  // The range test comes first and guards the array access. A code out of range, or a size not
  // offered, selects the last entry, which is the largest size allowed.
  if (code < 1 || code > 4 || !l.SelectStartingWith(keys[code])) l.ListIndex = static_cast<int>(l.Items.size()) - 1;
  // RecomputeCardSizeChoices passes Mode803 instead, because it has just worked out the pending
  // size itself and the change must still be seen by Apply.
  if (mode == gin::Mode800) {
    // The pending size starts from the size shown, so a size set by the menus since the last
    // opening is not taken for a change (nor a change back to it for none).
    m.AppliedCardSize = framework::CardCodeOf(l.Text().substr(0, 2));
    m.PendingCardSize = m.AppliedCardSize;
  }
}

void FillSkillList(GinTable& w, PreferenceModel& m) {
  const Game& g = w.game();
  m.cboSkill.Items.assign(SkillListNames.begin(), SkillListNames.end());
  // Only the list position is clamped; the pending value keeps the stored number until Apply reads
  // the list.
  m.cboSkill.ListIndex = std::clamp(g.PrefOpponentSkill, 0, 5);
  m.PendingOpponentSkill = g.PrefOpponentSkill;
}

void FillAnimationSpeedList(GinTable& w, PreferenceModel& m) {
  m.cboAnimateSpeed.Items.assign(AnimationSpeedNames.begin(), AnimationSpeedNames.end());
  // Speeds 1 to 5 are list positions 0 to 4; ApplyPreferences adds the 1 again.
  m.cboAnimateSpeed.ListIndex = std::clamp(w.game().PrefAnimation, 1, 5) - 1;
}

void FillPointCounters(GinTable& w, PreferenceModel& m) {
  const std::array<int*, 6> points = PointGlobals(w.game());
  for (int i = 0; i < 6; ++i) {
    const CounterRange r = CounterRanges[static_cast<std::size_t>(i)];
    // A stored value outside its range is shown at the nearest limit: 600 points per game appears
    // as 500. The next Apply then sees a difference and stores the 500.
    m.CountValue[i] = std::clamp(*points[static_cast<std::size_t>(i)], r.Min, r.Max);
  }
}

void FillSpeechControls(GinTable& w, PreferenceModel& m) {
  const Game& g = w.game();
  // Taken before the speech buttons can write new levels into the game.
  m.SpeechSettingsUndo = CurrentSpeech(g);
  m.PitchButton = framework::SpeechButton(g.PrefWinSpeechPitch);
  m.TempoButton = framework::SpeechButton(g.PrefWinSpeechTempo);
  m.VolumeButton = framework::SpeechButton(g.PrefWinSpeechVolume);
  // A speech test needs both a font and a dictionary.
  m.SpeechTestEnabled = !g.PrefWinSpeechFont.empty() && !g.PrefWinSpeechDict.empty();
  m.txtSpeechFont = g.PrefWinSpeechFont;
  m.txtSpeechDict = g.PrefWinSpeechDict;
  // A test reopens speech with what the dialog shows.
  w.StopSpeech();
}

void RememberAppliedSettings(GinTable& w, PreferenceModel& m) {
  const Game& g = w.game();
  m.AppliedTableEffectFile = g.PrefTableEffectFile;
  m.AppliedMatEffectFile = g.PrefMatEffectFile;
  m.AppliedCardPicture = g.PrefCardPicture;
  m.AppliedCustomCardFile = g.PrefCustomCardFile;
  // The applied card size is copied from the pending one. This must therefore run after
  // FillCardSizeList when filling and after ApplyChangedPreferences when applying; earlier, it
  // would hide a change of size.
  m.AppliedCardSize = m.PendingCardSize;
  m.ColourPreviewActive = false;
  m.MusicTestActive = false;
  m.SpeechSettingsUndo = CurrentSpeech(g);
}

void FillPreferencesDialog(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // While this is set, changes to the controls come from the fill and do not enable Apply.
  m.DialogFilling = true;
  // RecomputeCardSizeChoices changes these flags in the game while the dialog is open.
  // CancelClicked puts back the values saved here.
  m.OpenCardSizeFlags[0] = g.CardSizeSmall;
  m.OpenCardSizeFlags[1] = g.CardSizeStandard;
  m.OpenCardSizeFlags[2] = g.CardSizeLarge;
  m.OpenCardSizeFlags[3] = g.CardSizeExtraLarge;
  m.OpenAllowed[0] = g.SmallCardsAllowed;
  m.OpenAllowed[1] = g.StandardCardsAllowed;
  m.OpenAllowed[2] = g.LargeCardsAllowed;
  m.OpenAllowed[3] = g.ExtraLargeCardsAllowed;
  m.OpenResizePerWindow = g.PrefResizeCardsPerWindow;
  m.OpenResizeToLargest = g.PrefResizeCardsToLargest;
  FillOptionCheckboxes(w, m);
  FillWindowSizeList(w, m);
  FillCardSizeList(w, m, gin::Mode800);
  FillSkillList(w, m);
  FillAnimationSpeedList(w, m);
  FillPointCounters(w, m);
  m.PendingCardPicture = g.PrefCardPicture;
  m.PendingCustomCardFile = g.PrefCustomCardFile;
  SetDialogTextBoxColors(m);
  m.DialogMusicFile = framework::ShownFile(g.PrefMusicFile);
  m.MusicMethod = std::clamp(g.MusicPlayMethod, 0, 3);
  m.txtMusicFileName = m.DialogMusicFile;
  m.MusicTestEnabled = m.txtMusicFileName != NoFile;
  m.MusicTestCaption = "Test";
  // What is playing now is kept so that RevertMusicTest can start it again, and so that Apply can
  // tell whether the music has to change.
  m.MusicAtDialogOpen = g.MusicNowPlaying;
  // Kept as text; ApplyChangedPreferences turns the pending method into text for the comparison.
  m.MethodAtDialogOpen = std::to_string(g.MusicPlayMethod);
  FillCardBackList(m);
  ShowStandardCardBack(m, m.PendingCardPicture);
  ShowCustomCardBack(m);
  const std::array<std::string*, SoundEvents> sounds = SoundGlobals(g);
  for (int i = 0; i < SoundEvents; ++i) m.PendingSoundFiles[static_cast<std::size_t>(i)] = QualifyPath(*sounds[static_cast<std::size_t>(i)]);
  FillSoundControls(m);
  FillSpeechControls(w, m);
  // Taken after the rules have corrected the boxes, so those corrections are not counted as the
  // user's changes.
  SnapshotDialogOptions(m);
  CopyColorsToWorkingSet(w, m);
  RememberAppliedSettings(w, m);
  m.PendingMusicMethod = g.MusicPlayMethod;
  m.PendingMusicFile = g.PrefMusicFile;
  m.DialogFilling = false;
}

// ---- rules ----

void EnforceOptionRules(GinTable& w, PreferenceModel& m, int box) {
  // A box of -1 asks for a full pass over the rules; any other number runs only the rules that
  // involve that box.
  const bool full = box == -1;
  const bool filling = m.DialogFilling;
  // Boxes changed by a rule must not count as clicks. The old value is put back at the end rather
  // than false, so a call made during a fill does not end the fill.
  if (!full) m.DialogFilling = true;
  auto on = [&](std::initializer_list<int> boxes) {
    return full || std::find(boxes.begin(), boxes.end(), box) != boxes.end();
  };
  if (on({18})) {
    // Box 53 refines box 18, so it is off and disabled without it.
    m.optnum[53].Enabled = Checked(m, 18);
    if (!Checked(m, 18)) SetCheck(m, 53, false);
  }
  // Exclusive pairs: a click keeps the box clicked; a full pass keeps the lower one.
  auto exclusive = [&](int a, int b) {
    if (!on({a, b}) || !Checked(m, a) || !Checked(m, b)) return;
    // With 34 and 35 both checked, a click on 35 clears 34. In a full pass box is -1, equals
    // neither, and so 35 is cleared.
    SetCheck(m, box == b ? a : b, false);
  };
  exclusive(34, 35);
  if (on({34, 35})) {
    Game& g = w.game();
    // A scoring box can be chosen only if the running game can go on under its rule. A box already
    // checked stays enabled so that it can be switched off.
    m.optnum[34].Enabled = Checked(m, 34) || gin::CanContinueUnderRule(g, 1);
    m.optnum[35].Enabled = Checked(m, 35) || gin::CanContinueUnderRule(g, 2);
    // If the game cannot go on without a special rule, the checked box is locked, since clearing
    // it would lead to rule 0.
    if (!gin::CanContinueUnderRule(g, 0)) {
      if (Checked(m, 34)) m.optnum[34].Enabled = false;
      if (Checked(m, 35)) m.optnum[35].Enabled = false;
    }
  }
  if (on({30})) {
    // Box 31 has a meaning only together with box 30.
    m.optnum[31].Enabled = Checked(m, 30);
    if (!Checked(m, 30)) SetCheck(m, 31, false);
  }
  exclusive(42, 43);
  exclusive(48, 49);
  exclusive(8, 52);
  exclusive(39, 41);
  if (on({48, 49})) {
    // Box 49 takes over from box 10, which is disabled while the note explains it.
    m.optnum[10].Enabled = !Checked(m, 49);
    m.StatusNoteVisible = Checked(m, 49);
  }
  if (on({19, NoteDragBox})) {
    // One of these two boxes must stay on. Clearing the last one turns the drag box back on, even
    // if that was the box clicked, and a click also shows the note. The note goes away the next
    // time the rule finds either box checked.
    if (!Checked(m, 19) && !Checked(m, NoteDragBox)) {
      SetCheck(m, NoteDragBox, true);
      if (!full) m.DragNoteVisible = true;
    } else {
      m.DragNoteVisible = false;
    }
  }
  m.DialogFilling = filling;
}

void RecomputeCardSizeChoices(GinTable& w, PreferenceModel& m, const std::string& key) {
  // Filling the dialog must not recompute anything, so calls before it is visible are ignored.
  if (!m.Visible) return;
  Game& g = w.game();
  // A new window key first allows the four sizes and then removes those that do not fit. An empty
  // key keeps the present limits and only works out the pending size again.
  if (!key.empty()) {
    g.SmallCardsAllowed = g.StandardCardsAllowed = g.LargeCardsAllowed = g.ExtraLargeCardsAllowed = true;
    // The available height comes in twips and is compared in pixels.
    const double h = gin::GetAvailableScreenHeight(g) / g.TwipsPerPixelY;
    // A height of 600 passes the first two limits but not 738, so Standard and Large stay and
    // Extra Large goes.
    auto limit = [&](double height) {
      if (height < 450) g.StandardCardsAllowed = false;
      if (height < 570) g.LargeCardsAllowed = false;
      if (height < 738) g.ExtraLargeCardsAllowed = false;
    };
    // A window of fixed size also rules out the cards too large for it, however high the screen
    // is. The key for 1280x1024 has no branch, so it leaves the four sizes allowed.
    if (key == "64") {
      g.LargeCardsAllowed = g.ExtraLargeCardsAllowed = false;
      if (h < 450) g.StandardCardsAllowed = false;
    } else if (key == "80") {
      g.ExtraLargeCardsAllowed = false;
      if (h < 570) g.LargeCardsAllowed = false;
    } else if (key == "10") {
      if (h < 738) g.ExtraLargeCardsAllowed = false;
    } else if (key == "Cu") {
      limit(g.PrefCustomHeight);
    } else if (key == "Ma") {
      limit(h);
    }
  }
  // A reference, so each assignment below changes the model's pending size.
  int& p = m.PendingCardSize;
  // Lowers the pending size to just below the smallest size no longer allowed: with Standard gone,
  // 4 drops straight to 1. The game's flags follow at once because the list is later selected from
  // them.
  if (!g.StandardCardsAllowed && p > 1) p = 1, SetCardSizeFlags(g, p);
  else if (!g.LargeCardsAllowed && p > 2) p = 2, SetCardSizeFlags(g, p);
  else if (!g.ExtraLargeCardsAllowed && p > 3) p = 3, SetCardSizeFlags(g, p);
  if (m.CardResize == 2) {
    // Choice 2 stays one step below the largest size allowed: with Extra Large available it takes
    // 3, Large. With only Small allowed it is still 1.
    p = g.ExtraLargeCardsAllowed ? 3 : g.LargeCardsAllowed ? 2 : 1;
    SetCardSizeFlags(g, p);
  } else if (m.CardResize == 3) {
    // Choice 3 takes the largest size allowed, with 4 for Extra Large down to 1 for Small.
    p = g.ExtraLargeCardsAllowed ? 4 : g.LargeCardsAllowed ? 3 : g.StandardCardsAllowed ? 2 : 1;
    SetCardSizeFlags(g, p);
  }
  FillCardSizeList(w, m, gin::Mode803);
}

// ---- applying ----

void ApplyWindowSize(GinTable& w, int code) {
  Game& g = w.game();
  // The areas are hidden and the layout flag raised before the window changes size; the table is
  // redrawn once, after the flag is down again.
  w.HideTableAreas(gin::Mode800);
  g.LayoutInProgress = true;
  switch (code) {
    case 1: w.SetWindowSize640x480(); break;
    case 2: w.SetWindowSize800x600(); break;
    case 3: w.SetWindowSize1024x768(); break;
    case 4: w.SetWindowSize1280x1024(); break;
    case 5: w.ApplyCustomWindowSize(); break;
    // An unknown code keeps the window's size but still redraws. Code 6, maximized, is handled by
    // ApplyChangedPreferences and does not come here.
    default: break;
  }
  g.LayoutInProgress = false;
  w.RedrawWholeTable();
}

void ApplyNo3D(GinTable& w) {
  w.DrawBevel(w.Table, true, false);
  w.DrawBevel(w.picScoresheet, false, false);
  w.DrawBevel(w.picRules, false, false);
  for (PictureArea* banner : w.picBanner) w.DrawBevel(banner, true, false);
}

void ApplyMusicSettings(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // A changed file stops the old piece even if music stays on. The new method is stored before
  // PlayMusicFile is called.
  if (m.PendingMusicFile != g.PrefMusicFile) {
    g.PrefMusicFile = m.PendingMusicFile;
    StopMusic(w);
  }
  g.MusicPlayMethod = m.PendingMusicMethod;
  if (!g.MusicOn) {
    StopMusic(w);
  } else if (!g.PrefMusicFile.empty()) {
    PlayMusicFile(w, g.PrefMusicFile);
    // Two or more files in the folder of the chosen one set this flag.
    g.MusicFolderHasSeveral = ListMusicFolder(FolderOf(g.PrefMusicFile)).size() >= 2;
  } else {
    // Music switched on without a file cannot start: the user is told, and the flag goes off
    // again.
    w.RingBell();
    w.ShowMessageDialog("You haven't defined your music file!", 1, "OK", "", "", "", 1, "Cannot Start Music");
    g.MusicOn = false;
  }
}

void ApplyPreferences(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // Stores the boxes first, because the redo steps read the new flags from the game.
  for (const SettingKey& k : PlayerKeys())
    if (k.Box >= 0)
      if (bool* flag = BoxFlag(g, k.Box)) *flag = Checked(m, k.Box);
  // These boxes are written through the flags named in BoxFlag, whether or not the player's key
  // table lists them. Box 14 follows separately below.
  for (int box : {1, 2, 4, 42, 43})
    if (bool* flag = BoxFlag(g, box)) *flag = Checked(m, box);
  g.PrefResizeCardsPerWindow = m.CardResize == 2;
  g.PrefResizeCardsToLargest = m.CardResize == 3;
  // The reverse of the fill: box 18 off gives 0, on gives 1, and 2 together with box 53.
  g.PrefExtraBoxes = !Checked(m, 18) ? 0 : Checked(m, 53) ? 2 : 1;
  g.PrefAnimation = m.cboAnimateSpeed.ListIndex + 1;
  // Only the pending value is set here. ApplyChangedPreferences compares it with the game's and
  // redraws the banner if they differ.
  m.PendingOpponentSkill = m.cboSkill.ListIndex;
  g.AutoResume = Checked(m, 14);
  g.AceMustGin = m.AceRule == 1;
  // Custom backs are stored above the standard ones: choice 2 becomes 8. ActivatePreferences reads
  // any number above 6 as a custom back.
  g.PrefCardPicture = m.CardBackKind == 0 ? m.PendingCardPicture : m.PendingCardPicture + 6;
  g.PrefCustomCardFile = m.PendingCustomCardFile;
  // Derived from the option just stored, so that the redo steps already work with the new value.
  g.DiscardReserve = g.PrefDoubleGin ? 0 : 1;
  // The redo steps compare against the old snapshots, so the three calls that take new ones must
  // come after this.
  ApplyChangedPreferences(w, m);
  SnapshotDialogOptions(m);
  CopyColorsToWorkingSet(w, m);
  RememberAppliedSettings(w, m);
  AutoSavePreferences(g);
  // Without automatic resume an empty name is stored, which replaces the earlier player's.
  platform::SaveSetting(AppName, ProgramSection, "LastPlayer", g.AutoResume ? g.PlayerName : "");
  m.ApplyEnabled = false;
}

void ApplyChangedPreferences(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // Lists the steps of the latest Apply by name, in the order they ran.
  m.RedoLog.clear();
  // The recount starts out marked, so it runs on each Apply.
  unsigned marks = MarkRecount;
  auto has = [&](unsigned mark) { return (marks & mark) != 0; };
  for (int box = 0; box < OptionBoxes; ++box)
    if (m.optnum[box].Value != m.OptionSnapshot[box]) marks |= MarksOfBox(box);
  const std::array<int*, 6> points = PointGlobals(g);
  // The counters are compared with the game itself and stored at once; a single difference is
  // enough to redo the scoring.
  for (int i = 0; i < 6; ++i)
    if (m.CountValue[i] != *points[static_cast<std::size_t>(i)]) {
      *points[static_cast<std::size_t>(i)] = m.CountValue[i];
      marks |= MarkScoring;
    }
  if (has(MarkAceMeld)) {
    // The ace rule changes what a hand counts, so deadwood and points are recomputed first. The
    // phase decides the mode.
    g.PlayerDeadwood = gin::ComputePlayerDeadwood(g, g.TurnPhase == gin::PhaseMeldOrDiscard ? gin::Mode800 : gin::Mode803);
    g.PlayerHandPoints = gin::SumPlayerDeadwood(g);
    // The two fields are drawn here only if no later redraw or new layout of the bar is due for
    // them.
    if (!has(MarkStatusBar) && !has(MarkDeadwood)) {
      w.DrawStatusField(FieldHand);
      w.DrawStatusField(FieldDead);
    }
  }
  // A new knock rule always takes effect, whatever is redrawn for it.
  if (has(MarkKnockLimit)) gin::SetKnockLimit(g);
  // Showing or hiding the counter moves the other fields, so the bar is laid out again. If the
  // whole bar is going to be redrawn, clearing the fields would be wasted.
  if (has(MarkDeadwood)) {
    w.LayoutStatusBar();
    if (!has(MarkStatusBar)) w.ClearStatusFields();
  } else if (has(MarkKnockLimit) && !has(MarkStatusBar)) {
    w.DrawStatusField(FieldDead);
    w.DrawStatusField(FieldKnock);
  }
  // The comparison is with what was playing, and with which method, when the dialog was opened.
  if (m.PendingMusicFile != m.MusicAtDialogOpen || std::to_string(m.PendingMusicMethod) != m.MethodAtDialogOpen)
    marks |= MarkMusic;
  if (m.PendingOpponentSkill != g.PrefOpponentSkill) {
    g.PrefOpponentSkill = m.PendingOpponentSkill;
    marks |= MarkBanner;
  }
  if (m.WorkingColourPairs != m.AppliedColourPairs) marks |= MarkColours;
  // BrowseMatEffectFile has already put the file into the game, so the change shows only against
  // the applied name. The table effect works the same way.
  if (g.PrefMatEffectFile != m.AppliedMatEffectFile) {
    m.AppliedMatEffectFile = g.PrefMatEffectFile;
    marks |= MarkMatEffect;
  }
  if (g.PrefTableEffectFile != m.AppliedTableEffectFile) {
    m.AppliedTableEffectFile = g.PrefTableEffectFile;
    marks |= MarkTableEffect;
  }
  if (g.PrefCardPicture != m.AppliedCardPicture || g.PrefCustomCardFile != m.AppliedCustomCardFile) {
    m.AppliedCardPicture = g.PrefCardPicture;
    m.AppliedCustomCardFile = g.PrefCustomCardFile;
    marks |= MarkCardBack;
  }
  if (m.PendingWindowSize != m.AppliedWindowSize || m.PendingCardSize != m.AppliedCardSize) {
    // The relayout redraws the whole table, which covers the pure redraws; every step that
    // changes state (scoring, colours, pictures, backs, sorting, music) still runs after it.
    marks |= MarkRelayout;
    marks &= ~(MarkStatusButtons | MarkMeldColumns | MarkStatusBar | MarkBanner | Mark3D | MarkOpponentArea);
  }
  if (has(MarkTrueCorners)) {
    // Cards with the old corners are wiped before the steps below draw them anew. The discard pile
    // has no mark of its own and is therefore drawn here.
    w.ClearDiscardArea(false);
    w.ClearOpponentArea();
    w.ClearPlayerArea(false);
    w.ClearMeldArea(false);
    w.ClearDeckBox();
    marks |= MarkPlayerHand | MarkCardBack | MarkStatusButtons | MarkMeldColumns;
    marks &= ~MarkOpponentHand;
    g.MeldCornersRounded = g.PrefTrueCorners;
    w.DrawDiscardPile();
    w.DiscardArea->Refresh();
  }
  // The meld column step also draws button 3 and the melds, so the status button step would only
  // repeat it.
  if (has(MarkMeldColumns)) marks &= ~MarkStatusButtons;
  // Logs and permits a step if it is marked. The marks are final from here on, so the order of the
  // calls below is the order of the work.
  auto step = [&](unsigned mark, const char* name) {
    if (!has(mark)) return false;
    m.RedoLog.push_back(name);
    return true;
  };
  if (step(MarkRelayout, "relayout")) {
    w.HideTableAreas(gin::Mode800);
    // The card size is set before the window changes, so the new layout is made for the new cards.
    ApplyCardSizeCode(w, m.PendingCardSize);
    if (m.PendingWindowSize == 6) {
      w.MaximizeMainWindow();
      w.RedrawWholeTable();
    } else {
      ApplyWindowSize(w, m.PendingWindowSize);
    }
    m.AppliedWindowSize = m.PendingWindowSize;
    m.AppliedCardSize = m.PendingCardSize;
    ShowStandardCardBack(m, m.PendingCardPicture);
    ShowCustomCardBack(m);
    // Rebuilds the list and reads the applied and pending sizes back from the window as it now is.
    FillWindowSizeList(w, m);
  }
  if (step(MarkPlayerHand, "player hand")) {
    // Sorting can move cards between slots, so it comes before layout and drawing.
    gin::SortPlayerHand(g, gin::Mode800);
    w.LayoutPlayerHand();
    w.DrawPlayerHand();
    w.DrawStatusButton(1);
    w.DrawStatusButton(2);
  }
  if (step(MarkOpponentHand, "opponent hand")) {
    // Showing the remaining cards overrides showing the opponent's hand: the cards are face up
    // only with the first option off and the second on.
    g.OpponentCardsFaceUp = g.PrefShowOpponent && !g.PrefShowRemaining;
    w.DrawOpponentHand(true);
  }
  if (step(MarkCardBack, "card back")) {
    w.LoadCustomCardBack();
    w.DrawOpponentHand(true);
    w.DrawStockNormal();
  }
  if (step(MarkBanner, "banner")) w.ShowPlayerBanner();
  if (step(MarkStatusButtons, "status buttons")) {
    w.DrawStatusButton(3);
    if (g.MeldCount > 0) w.RedrawMelds(gin::Mode803);
  }
  if (step(MarkMeldColumns, "meld columns")) {
    gin::FitMeldColumns(g);
    w.DrawStatusButton(3);
    w.ClearMeldArea(false);
    w.RedrawMelds(gin::Mode803);
  }
  if (step(MarkScoring, "scoring")) {
    // The first rule wins if both flags are set; with neither, the rule is 0. The sheet is then
    // resized for the rule before it is drawn.
    g.ScoringRule = g.PrefHollywoodScoring ? 1 : g.PrefSeriesScoring ? 2 : 0;
    w.ResizeScoresheetForRule(gin::Mode800);
    w.DrawScoresheet(gin::Mode800);
    g.SavedRoundCount = -1;
    if (g.RoundCount > 0) gin::RefreshRoundStatus(g);
  }
  if (step(MarkOpponentArea, "opponent area")) {
    w.SetOpponentAreaVisible(false);
    w.LayoutOpponentArea();
    w.LayoutOpponentHand();
    w.DrawOpponentHand(true);
    w.ShowPlayerBanner();
  }
  if (step(MarkStatusBar, "status bar")) w.RedrawStatusBar(false);
  if (step(MarkMusic, "music")) ApplyMusicSettings(w, m);
  if (step(MarkColours, "colours")) CommitWorkingColors(w, m);
  if (step(MarkMatEffect, "mat effect")) {
    g.MatEffectLoaded = false;
    w.ApplyMatEffect();
  }
  if (step(MarkTableEffect, "table effect")) {
    g.TableEffectLoaded = false;
    w.ApplyTableEffect(gin::Mode800, -1, -1);
    w.Form->Refresh();
  }
  if (step(MarkRecount, "recount")) gin::RecountPlayerDeadwood(g);
  if (step(Mark3D, "3-D frames")) ApplyNo3D(w);
  m.RedoLog.push_back("rules panel");
  w.DrawRulesPanel();
  // Stored before the speech step, so the spoken confirmation already finds the new names.
  g.PrefWinSpeechFont = m.txtSpeechFont;
  g.PrefWinSpeechDict = m.txtSpeechDict;
  if (step(MarkSpeech, "speech")) {
    if (Checked(m, 6)) {
      w.Say("I will speak");
    } else {
      // Speech has just been switched off, so it is turned on for one last sentence and then off
      // again.
      g.PrefSpeakToMe = true;
      w.Say("I will be silent");
      g.PrefSpeakToMe = false;
    }
  }
  const std::array<std::string*, SoundEvents> sounds = SoundGlobals(g);
  // Sound files need no redraw, so they are copied without a comparison or a mark.
  for (int i = 0; i < SoundEvents; ++i) *sounds[static_cast<std::size_t>(i)] = m.PendingSoundFiles[static_cast<std::size_t>(i)];
  g.DiscardReserve = g.PrefDoubleGin ? 0 : 1;
  SetDialogTextBoxColors(m);
  g.QuickDisplayActive = g.PrefQuickDisplay;
}

// ---- colours ----

std::array<ColourPair, 10> ColourPairsOf(const Game& g) {
  // The half a target does not use is a fixed 0, so two sets read from games differ only where a
  // real colour does.
  return {{{g.PrefMainTableColor, 0},
           {g.PrefMatColor, 0},
           {g.PrefErrorBackColor, g.PrefErrorTextColor},
           {g.PrefScoresheetBackColor, g.PrefScoresheetTextColor},
           {0, g.PrefScoreWinColor},
           {0, g.PrefScoreLossColor},
           {g.PrefDoubleFlashColor, 0},
           {g.PrefKnockFlashColor, 0},
           {g.PrefDialogBackColor, 0},
           {g.CardHighlightColor, 0}}};
}

void SetColourGlobals(Game& g, const framework::Slots<ColourPair>& p) {
  // The reverse of ColourPairsOf; the unused halves are ignored.
  g.PrefMainTableColor = p[0].Back;
  g.PrefMatColor = p[1].Back;
  g.PrefErrorBackColor = p[2].Back;
  g.PrefErrorTextColor = p[2].Text;
  g.PrefScoresheetBackColor = p[3].Back;
  g.PrefScoresheetTextColor = p[3].Text;
  g.PrefScoreWinColor = p[4].Text;
  g.PrefScoreLossColor = p[5].Text;
  g.PrefDoubleFlashColor = p[6].Back;
  g.PrefKnockFlashColor = p[7].Back;
  g.PrefDialogBackColor = p[8].Back;
  g.CardHighlightColor = p[9].Back;
}

std::array<ColourPair, 10> FactoryColourPairs() {
  // The defaults go through a temporary game, so ColourPairsOf alone decides which position each
  // colour takes.
  Game g;
  g.PrefMainTableColor = DefaultMainTableColor;
  g.PrefMatColor = DefaultMatColor;
  g.PrefErrorBackColor = DefaultErrorBackColor;
  g.PrefErrorTextColor = DefaultErrorTextColor;
  g.PrefScoresheetBackColor = DefaultScoresheetBackColor;
  g.PrefScoresheetTextColor = DefaultScoresheetTextColor;
  g.PrefScoreWinColor = DefaultScoreWinColor;
  g.PrefScoreLossColor = DefaultScoreLossColor;
  g.PrefDoubleFlashColor = DefaultDoubleFlashColor;
  g.PrefKnockFlashColor = DefaultKnockFlashColor;
  g.PrefDialogBackColor = DefaultDialogBackColor;
  g.CardHighlightColor = DefaultCardHighlightColor;
  return ColourPairsOf(g);
}

void CopyColorsToWorkingSet(GinTable& w, PreferenceModel& m) {
  // Afterwards both sets are equal, and ApplyChangedPreferences finds no colour change until one
  // is edited.
  m.AppliedColourPairs = ColourPairsOf(w.game());
  m.WorkingColourPairs = m.AppliedColourPairs;
}

void CommitWorkingColors(GinTable& w, PreferenceModel& m) {
  // The working set becomes the applied one before the redraw, so a later Cancel returns to these
  // colours.
  m.AppliedColourPairs = m.WorkingColourPairs;
  SetColourGlobals(w.game(), m.AppliedColourPairs);
  w.DrawStatusField(FieldKnock);
  ApplyColoursAndRedraw(w);
}

void RevertPreviewColors(GinTable& w, PreferenceModel& m) {
  // If the framework reports nothing to take back, the table is not redrawn.
  if (!framework::RevertWorkingColours(m)) return;
  SetColourGlobals(w.game(), m.AppliedColourPairs);
  w.DrawStatusField(FieldKnock);
  ApplyColoursAndRedraw(w);
}

void WarnColorDepth(GinTable& w, PreferenceModel& m) {
  GinPreferenceHost h(w, m);
  framework::WarnColorDepth(h, m);
}

// ---- Cancel, Reset and the file browsers ----

void StopMusicTest(GinTable& w, PreferenceModel& m) {
  m.MusicTestCaption = "Test";
  StopMusic(w);
}

void RevertMusicTest(GinTable& w, PreferenceModel& m) {
  StopMusicTest(w, m);
  // The earlier piece starts again only if music is on and something was playing when the dialog
  // opened.
  if (w.game().MusicOn && !m.MusicAtDialogOpen.empty()) PlayMusicFile(w, m.MusicAtDialogOpen);
}

void RevertSpeechSettings(GinTable& w, PreferenceModel& m) {
  // Goes back to the last fill or Apply, since RememberAppliedSettings renews the undo values.
  // Speech is stopped so that it does not run on with the test's settings.
  Game& g = w.game();
  g.PrefWinSpeechFont = m.SpeechSettingsUndo.Font;
  g.PrefWinSpeechDict = m.SpeechSettingsUndo.Dict;
  g.PrefWinSpeechVolume = m.SpeechSettingsUndo.Volume;
  g.PrefWinSpeechPitch = m.SpeechSettingsUndo.Pitch;
  g.PrefWinSpeechTempo = m.SpeechSettingsUndo.Tempo;
  w.StopSpeech();
}

void RevertCardBackAndEffects(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // The effect files need this because browsing writes them into the game before any Apply.
  g.PrefCardPicture = m.AppliedCardPicture;
  g.PrefCustomCardFile = m.AppliedCustomCardFile;
  g.PrefTableEffectFile = m.AppliedTableEffectFile;
  g.PrefMatEffectFile = m.AppliedMatEffectFile;
}

void ResetPointCounters(PreferenceModel& m) {
  // In the order of CounterRanges: 100 points per game, 100 winning bonus, and 25 for each of the
  // other four.
  static constexpr int factory[6] = {100, 100, 25, 25, 25, 25};
  for (int i = 0; i < 6; ++i) m.CountValue[i] = factory[i];
  m.AceRule = 1;
  SetCheck(m, 44, true);
  SetCheck(m, 45, false);
  SetCheck(m, 18, false);
  SetCheck(m, 53, false);
  // The option rules are not run here, so box 53 is disabled by hand to match the cleared box 18.
  m.optnum[53].Enabled = false;
}

void BrowseTableEffectFile(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // The name goes straight into the game, but the table is not redrawn here. Apply notices it
  // against AppliedTableEffectFile, and Cancel restores the old name.
  g.PrefTableEffectFile = Browse(m, "Main Effect", "Bitmaps (*.wmf; *.bmp) | *.wmf;*.bmp", g.PrefTableEffectFile);
}

void BrowseMatEffectFile(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  g.PrefMatEffectFile = Browse(m, "Table Effect", "Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp", g.PrefMatEffectFile);
}

// ---- what each control does ----

void ActivatePreferences(GinTable& w, PreferenceModel& m) {
  // Prepares the dialog once per opening; OK and Cancel clear the flag for the next one.
  if (m.PreferencesActivated) return;
  Game& g = w.game();
  m.Caption = "Gin Rummy Preferences";
  if (!g.PlayerName.empty()) m.Caption += " for " + g.PlayerName;
  // The choosers below are called to set up the controls, not as the user's choices, so they run
  // as part of a fill.
  m.DialogFilling = true;
  m.BlackVisible = false;
  // The help page follows the tab: tab 3 gives 2004.
  m.HelpContext = 2001 + m.Tab;
  ColourTargetChosen(w, m, 0);
  CardBackKindChosen(w, m, g.PrefCardPicture > 6 ? 1 : 0);
  SoundEventChosen(m, 0);
  MusicMethodChosen(m, std::clamp(g.MusicPlayMethod, 0, 3));
  // Set only after the choosers have run, because several handlers act only on a visible dialog.
  m.Visible = true;
  m.ColourPreviewActive = false;
  m.MusicTestActive = false;
  // What a missing device cannot do is not offered.
  framework::ShowDevices(m, g.WaveDeviceAvailable, g.SpeechAvailable, g.MidiDeviceAvailable, 4);
  m.DialogFilling = false;
  m.PreferencesActivated = true;
}

void OptionBoxClicked(GinTable& w, PreferenceModel& m, int box, int value) {
  GinPreferenceHost h(w, m);
  framework::OptionBoxClicked(h, m, box, value, 4);
}

void ScreenSizeChosen(GinTable& w, PreferenceModel& m, int index) {
  GinPreferenceHost h(w, m);
  framework::ScreenSizeChosen(h, m, index);
}

void CardSizeChosen(GinTable& w, PreferenceModel& m, int index) {
  (void)w;
  framework::CardSizeChosen(m, index);
}

void CardResizeChosen(GinTable& w, PreferenceModel& m, int button) {
  GinPreferenceHost h(w, m);
  framework::CardResizeChosen(h, m, button);
}

void CardBackKindChosen(GinTable& w, PreferenceModel& m, int kind) {
  GinPreferenceHost h(w, m);
  framework::CardBackKindChosen(h, m, kind);
}

void BrowseCustomBack(GinTable& w, PreferenceModel& m) {
  // The colour depth warning comes before the picture is chosen.
  WarnColorDepth(w, m);
  m.PendingCustomCardFile = Browse(m, "Custom Card Back", "Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp", m.PendingCustomCardFile);
  ShowCustomCardBack(m);
  EnableApply(m);
}

void BrowseEffectFile(GinTable& w, PreferenceModel& m, bool table) {
  // Apply is enabled before the browser opens, so it stays enabled even if the same file comes
  // back.
  EnableApply(m);
  if (table) BrowseTableEffectFile(w, m);
  else BrowseMatEffectFile(w, m);
}

void AceRuleChosen(PreferenceModel& m, int button) {
  m.AceRule = button;
  EnableApplyWhileVisible(m);
}

void ResetPointsClicked(PreferenceModel& m) {
  ResetPointCounters(m);
  EnableApplyWhileVisible(m);
}

int CountScrollValue(int counter, int points) {
  const CounterRange r = CounterRanges[static_cast<std::size_t>(counter)];
  // Mirrors the value within its range, so the scroll bar runs opposite to the points: for 100 to
  // 500, 150 points sit at 450, and 450 gives 150 again.
  return r.Max + r.Min - points;
}

void CountScrolled(PreferenceModel& m, int counter, int value) {
  // The counter indexes fixed arrays, so a number outside 0 to 5 is dropped.
  if (counter < 0 || counter > 5) return;
  m.CountValue[counter] = CountScrollValue(counter, value);  // the inversion is its own inverse
  EnableApplyWhileVisible(m);
}

void SoundTest(GinTable& w, PreferenceModel& m) {
  GinPreferenceHost h(w, m);
  framework::SoundTest(h, m);
}

void MusicTest(GinTable& w, PreferenceModel& m) {
  GinPreferenceHost h(w, m);
  framework::MusicTest(h, m);
}

void SpeechLevelChosen(GinTable& w, PreferenceModel& m, int kind, int button) {
  GinPreferenceHost h(w, m);
  framework::SpeechLevelChosen(h, m, kind, button);
}

void SpeechTest(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // Speech is closed first, so that the sentence below opens it again with the font shown in the
  // dialog.
  w.StopSpeech();
  g.PrefWinSpeechFont = m.txtSpeechFont;
  const bool on = g.PrefSpeakToMe;
  // Switched on for the test, so it can be heard even when the preference is off.
  g.PrefSpeakToMe = true;
  w.Say("Testing 1 2 3");
  // A failed open switched speech off for the run; otherwise the preference stands as it was.
  if (g.PrefSpeakToMe) g.PrefSpeakToMe = on;
}

void ColourTargetChosen(GinTable& w, PreferenceModel& m, int target) {
  const Game& g = w.game();
  framework::ColourTargetChosen(m, target, g.PrefTableEffect, g.PrefMatEffect, g.PrefDialogBackColor);
}

void PreviewClicked(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  m.ColourPreviewActive = true;
  // This is a copy taken before SetColourGlobals, so differs() still tells old from new after the
  // game has been changed.
  const std::array<ColourPair, 10> shown = ColourPairsOf(g);
  const framework::Slots<ColourPair>& p = m.WorkingColourPairs;
  auto differs = [&](int i) { return p[i] != shown[static_cast<std::size_t>(i)]; };
  framework::Slots<ColourPair> next(ColourTargets);
  next = shown;
  for (int i = 0; i < ColourTargets; ++i)
    if (differs(i)) next[i] = p[i];
  SetColourGlobals(g, next);
  // Each branch below redraws only the parts that use a changed colour. Targets 4 to 7 have none:
  // their colours are stored, but the preview draws nothing for them.
  if (differs(0) || differs(1) || differs(3)) ApplyTableColours(w);
  if (differs(0)) {
    w.RepaintMainBackground();
    w.DrawPlayerHand();
    w.DrawOpponentHand(false);
    w.DrawStockNormal();
  }
  if (differs(1)) {
    w.ApplyMatEffect();
    w.RedrawMelds(gin::Mode803);
    w.DrawDiscardPile();
  }
  if (differs(2)) ShowColourTestError(w);
  if (differs(3)) {
    w.DrawScoresheet(gin::Mode800);
    w.DrawRulesPanel();
  }
  if (differs(8)) {
    // Redrawing the bar removes the sample error text, so it is shown again afterwards.
    w.RedrawStatusBar(false);
    ShowColourTestError(w);
  }
  if (differs(9)) w.DrawPlayerHand();
}

void StartOverClicked(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // Goes back to the colours of the last Apply or fill, not to the factory ones, and redraws
  // whatever a preview may have coloured.
  m.WorkingColourPairs = m.AppliedColourPairs;
  SetColourGlobals(g, m.AppliedColourPairs);
  ApplyTableColours(w);
  w.RepaintMainBackground();
  w.ApplyMatEffect();
  w.RedrawStatusBar(false);
  w.ShowActionMessage(0);
  // Comes after the bar and the message are redrawn, since either could cover the sample text.
  ShowColourTestError(w);
  w.DrawScoresheet(gin::Mode800);
  w.DrawRulesPanel();
  w.RedrawMelds(gin::Mode803);
  w.MeldArea->Refresh();
  ColourTargetChosen(w, m, m.ColourTarget);
  m.ApplyEnabled = true;
}

void DefaultsClicked(GinTable& w, PreferenceModel& m) {
  // Only the working set changes. The table keeps its colours until Preview or Apply.
  m.WorkingColourPairs = FactoryColourPairs();
  ColourTargetChosen(w, m, m.ColourTarget);
  m.ApplyEnabled = true;
}

void TabChanged(GinTable& w, PreferenceModel& m, int tab, int previous) {
  m.Tab = tab;
  if (!m.Visible) return;
  // Coming to tab 0 from any tab but 1 needs no work, and TabShown is not called either.
  if (tab == 0 && previous != 1) return;
  Game& g = w.game();
  if (tab == 1 && previous != 1) {
    // The colour tab shows both counters as samples, so the deadwood counter is forced on and the
    // bar laid out for it before drawing.
    g.PrefDeadwoodCounter = true;
    w.LayoutStatusBar();
    g.ErrorMessage = "This is a color test";
    for (int field : {FieldError, FieldHand, FieldRound, FieldTurn}) w.DrawStatusField(field);
    DrawColourTestCounters(w);
  } else if (previous == 1 && tab != 1) {
    // Leaving the tab takes the value from the box as it stands, which may not have been applied
    // yet.
    g.PrefDeadwoodCounter = Checked(m, 33);
    RestoreStatusBar(w);
  }
  framework::TabShown(m, tab);
}

void OkClicked(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  w.ShowActionMessage(0);
  w.ShowBusyPointer(true);
  // Without changes nothing is stored or redrawn.
  if (m.ApplyEnabled) ApplyPreferences(w, m);
  // With the colour tab still open the forced counter is in effect, so it must be undone here, as
  // TabChanged does.
  if (m.Tab == 1) {
    g.PrefDeadwoodCounter = Checked(m, 33);
    RestoreStatusBar(w);
  }
  m.Visible = false;
  m.PreferencesActivated = false;
  if (m.onHide) m.onHide();
  w.ShowBusyPointer(false);
}

void CancelClicked(GinTable& w, PreferenceModel& m) {
  Game& g = w.game();
  // Read before the revert, which may change the flag.
  const bool previewed = m.ColourPreviewActive;
  RevertPreviewColors(w, m);
  // Commits the reverted set, so that the game and the table show the applied colours again after
  // a preview.
  if (previewed) CommitWorkingColors(w, m);
  if (m.MusicTestActive) RevertMusicTest(w, m);
  // Cancel returns to the state at the last fill or Apply, not to what the box shows now.
  const bool snapshotDeadwood = CheckValueToBool(m.OptionSnapshot[33]);
  if (m.Tab == 1) {
    g.PrefDeadwoodCounter = snapshotDeadwood;
    RestoreStatusBar(w);
  } else if (g.PrefDeadwoodCounter != snapshotDeadwood) {
    g.PrefDeadwoodCounter = snapshotDeadwood;
    if (g.WaitingForStart) {
      w.EnterWaitForStart(false);
    } else {
      w.LayoutStatusBar();
      w.RedrawStatusBar(false);
    }
  }
  RevertCardBackAndEffects(w, m);
  RevertSpeechSettings(w, m);
  // The card sizes the dialog allowed while it was open are put back as they were.
  g.CardSizeSmall = m.OpenCardSizeFlags[0];
  g.CardSizeStandard = m.OpenCardSizeFlags[1];
  g.CardSizeLarge = m.OpenCardSizeFlags[2];
  g.CardSizeExtraLarge = m.OpenCardSizeFlags[3];
  g.SmallCardsAllowed = m.OpenAllowed[0];
  g.StandardCardsAllowed = m.OpenAllowed[1];
  g.LargeCardsAllowed = m.OpenAllowed[2];
  g.ExtraLargeCardsAllowed = m.OpenAllowed[3];
  // RecomputeCardSizeChoices and its callers may have moved the sizes, so the two resize
  // preferences return together with the flags above.
  g.PrefResizeCardsPerWindow = m.OpenResizePerWindow;
  g.PrefResizeCardsToLargest = m.OpenResizeToLargest;
  w.ShowActionMessage(0);
  // Before the start the bar has no knock field to refresh.
  if (!g.WaitingForStart) w.DrawStatusField(FieldKnock);
  m.Visible = false;
  m.PreferencesActivated = false;
  if (m.onHide) m.onHide();
}

// ---- the document opener ----

}  // namespace table
