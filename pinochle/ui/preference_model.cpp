/*
 * Moves the player's preferences into a widget-free dialog model and back, and has the window redo
 * what changed. FillPreferencesDialog loads the model and records baselines, then
 * ActivatePreferences sets up the first view of an opening. Controls mostly edit Pending and
 * Working values, but the colour preview, speech levels and speech test write straight into the
 * live options, so CancelClicked restores those from the baselines. ApplyPreferences writes the
 * model into the options, ApplyChangedPreferences compares with the old baselines and runs the
 * resulting work, and then new baselines are recorded. DialogFilling marks changes made by code
 * rather than by the player.
 */
#include "pinochle/ui/preference_model.h"

#include <algorithm>

namespace pinochle_ui {

using framework::Checked;
using framework::ColourKind;
using framework::ColourPair;
using framework::EnableApply;
using framework::SetCheck;
using framework::Slots;
using pinochle::PinochleOptions;
using pinochle::Work;

// The order is shared by index with the colour kinds in the constructor, the rows of ColourPairsOf
// and the assignments of SetColourOptions, so a new or moved target has to change in all of them.
// HighlightTarget, 8, is the index of "Card Highlight" here.
const std::array<const char*, ColourTargets> ColourTargetNames = {
    "Table",           "Mat",      "Error Messages",    "Scoresheet",     "Scoreboard Wins", "Scoreboard Losses",
    "Melds",           "Dialog Background", "Card Highlight", "Meld Flash", "Meld Scoring"};

namespace {

// The index of the tab whose entry starts the status-bar colour test; leaving it, OK and Cancel
// compare with it to end the test.
constexpr int ColorsTab = 1;

// The option files of the Sound tab's events, in the order of its buttons.
constexpr std::array<int, framework::SoundEvents> kSoundFiles = {
    pinochle::SoundEntry,     pinochle::SoundShuffle,  pinochle::SoundCardPlace, pinochle::SoundExit,
    pinochle::SoundRoundLose, pinochle::SoundRoundWin, pinochle::SoundGameLose,  pinochle::SoundGameWin,
    pinochle::SoundKnock};

// The window sizes of the list's codes (1 640 .. 4 1280, 5 custom, 6 maximized) as "Resolution".
int ResolutionOf(int code) {
  // Codes 0 and 1 both give 640. Custom is stored as 0 and maximized as -1, which WindowKeyOf
  // turns back into list entries; the clamp keeps a stray code inside the table.
  static constexpr int resolutions[] = {640, 640, 800, 1024, 1280, 0, -1};
  return resolutions[std::clamp(code, 0, 6)];
}

// Gives the first two characters of the matching entry in the window-size list, so 1024 gives "10"
// and finds "1024x768". A number with no case of its own falls back to "64".
std::string WindowKeyOf(int resolution) {
  switch (resolution) {
    case 800: return "80";
    case 1024: return "10";
    case 1280: return "12";
    case 0: return "Cu";
    case -1: return "Ma";
    default: return "64";
  }
}

// CardSize packs two values: the tens hold the resize mode and the units the size code. So 13 is
// mode 2 with size 3, 23 is mode 3 with size 3, and a plain 3 is mode 1.
int CardResizeOf(int cardSize) { return cardSize >= 20 ? 3 : cardSize >= 10 ? 2 : 1; }
// The clamp turns a units digit outside 1 to 4 into a usable code, for example 20 into 1 and 17
// into 4.
int CardCodeOfSize(int cardSize) { return std::clamp(cardSize % 10, 1, 4); }

// Copies the boxes into the plain state that the option rules work on, so the rules need neither
// the dialog nor the window. EnforceOptionRules copies the result back.
pinochle::OptionDialogState RuleState(PreferenceWindow& w, const PreferenceModel& m) {
  pinochle::OptionDialogState s;
  for (int b = 0; b < pinochle::OptionBoxCount; ++b) {
    s.Checked[static_cast<std::size_t>(b)] = Checked(m, b);
    s.Enabled[static_cast<std::size_t>(b)] = m.optnum[b].Enabled;
  }
  s.ScoringChangeAllowed = w.game().ScoringChangeAllowed;
  s.ScoringFrameCaption = m.ScoringFrameCaption;
  s.StatusScoresNoteVisible = m.StatusNoteVisible;
  return s;
}

// Rebuilds the list from what the screen can hold and selects the current size. It also resets the
// pending size to the applied one, so a window size chosen but not yet applied is dropped by a
// refill.
void FillWindowSizeList(PreferenceWindow& w, PreferenceModel& m) {
  const PinochleOptions& o = w.Options();
  m.Window800Allowed = w.ScreenWidth() >= 800;
  m.Window1024Allowed = w.ScreenWidth() >= 1024;
  m.Window1280Allowed = w.ScreenWidth() >= 1280;
  framework::ListBox& l = m.cboScreenSize;
  l.Items = {"640x480"};
  if (m.Window800Allowed) l.Items.push_back("800x600");
  if (m.Window1024Allowed) l.Items.push_back("1024x768");
  if (m.Window1280Allowed) l.Items.push_back("1280x1024");
  // A custom entry needs both dimensions; with either one zero or negative it is left out.
  if (o.CustomWidth > 0 && o.CustomHeight > 0) l.Items.push_back("Custom Size");
  l.Items.push_back("Maximized");
  // The window's present state wins over the stored Resolution, so a window maximized by hand
  // shows as "Maximized".
  const std::string key = w.Maximized() ? "Ma" : WindowKeyOf(o.Resolution);
  // A stored size the screen cannot hold has no entry: 1280 on a 1024-wide screen falls back to
  // the first one, "640x480".
  if (!l.SelectStartingWith(key)) l.ListIndex = 0;
  // Read back from the entry really selected, so that a fallback does not look like a change the
  // player made.
  m.AppliedWindowSize = framework::WindowCodeOf(l.Text().substr(0, 2));
  m.PendingWindowSize = m.AppliedWindowSize;
}

// Lists the sizes that fit and makes the pending size agree with the selected entry. Small is
// listed whatever the flags say, so the list is never empty.
void FillCardSizeList(PreferenceModel& m, const std::array<bool, 4>& allowed) {
  static const char* const names[] = {"Small", "Standard", "Large", "Extra Large"};
  framework::ListBox& l = m.cboCardSize;
  l.Items.clear();
  for (int i = 0; i < 4; ++i)
    if (i == 0 || allowed[static_cast<std::size_t>(i)]) l.Items.push_back(names[i]);
  static const char* const keys[] = {"", "Sm", "St", "La", "Ex"};
  // If the wanted size is not listed, the last entry is taken, which is the largest that fits:
  // Extra Large with only three sizes listed becomes Large.
  if (!l.SelectStartingWith(keys[std::clamp(m.PendingCardSize, 1, 4)])) l.ListIndex = static_cast<int>(l.Items.size()) - 1;
  m.PendingCardSize = framework::CardCodeOf(l.Text().substr(0, 2));
}

framework::SpeechSettings CurrentSpeech(const PinochleOptions& o) {
  return {o.Files[pinochle::WinSpeechFont], o.Files[pinochle::WinSpeechDict], o.WinSpeechVolume, o.WinSpeechPitch,
          o.WinSpeechTempo};
}

// Records what Cancel goes back to. It runs after filling and again after Apply, so Cancel undoes
// only what came after the last Apply.
void RememberAppliedSettings(PreferenceWindow& w, PreferenceModel& m) {
  const PinochleOptions& o = w.Options();
  m.AppliedTableEffectFile = m.TableEffectFile = o.Files[pinochle::TableEffectFile];
  m.AppliedMatEffectFile = m.MatEffectFile = o.Files[pinochle::MatEffectFile];
  m.AppliedCardPicture = o.CardPicture;
  m.AppliedCustomCardFile = o.Files[pinochle::CustomCardFile];
  m.AppliedCardSize = m.PendingCardSize;
  m.ColourPreviewActive = false;
  m.MusicTestActive = false;
  m.SpeechSettingsUndo = CurrentSpeech(o);
}

// Both sets start equal, so a later difference between them is exactly the player's unapplied
// colour edits.
void CopyColorsToWorkingSet(PreferenceWindow& w, PreferenceModel& m) {
  m.AppliedColourPairs = ColourPairsOf(w.Options());
  m.WorkingColourPairs = m.AppliedColourPairs;
}

// Leaves the Colors tab's test: the meld counter back as box 47 (or the opening) has it.
void EndColourTest(PreferenceWindow& w, bool displayMeldablePoints) {
  // Set before the window is called, so that the bar is put back with the final value already in
  // the game.
  w.game().PrefDisplayMeldablePoints = displayMeldablePoints;
  w.EndColourTest();
}

// Labels for the RedoLog only; the work itself is chosen by the enum value. The switch has no
// default, which lets a compiler warn when a new Work value has no label.
const char* WorkName(Work work) {
  switch (work) {
    case Work::Relayout: return "relayout";
    case Work::RedrawCardsCorners: return "corners";
    case Work::ResortPlayerHand: return "player hand";
    case Work::RedrawOpponentHand: return "opponent hand";
    case Work::ReloadCardBack: return "card back";
    case Work::ApplySkill: return "skill";
    case Work::RefreshScoresheet: return "scoring";
    case Work::RelayoutOpponentArea: return "opponent area";
    case Work::RedrawStatusBar: return "status bar";
    case Work::RelayoutStatusBar: return "status bar layout";
    case Work::ApplyMusicSettings: return "music";
    case Work::CommitWorkingColors: return "colours";
    case Work::ReloadMatEffect: return "mat effect";
    case Work::ReloadTableEffect: return "table effect";
    case Work::Redraw3DFrames: return "3-D frames";
    case Work::SaySpeechOn: return "speech on";
    case Work::SaySpeechOff: return "speech off";
    case Work::RememberDealChange: return "deal options";
    case Work::RedrawRulesPanel: return "rules panel";
    case Work::TakeSpeechPaths: return "speech paths";
    case Work::TakeSoundFiles: return "sound files";
    case Work::RecolourFileBoxes: return "file boxes";
    case Work::SetQuickDisplayFromOption: return "quick display";
  }
  return "";
}

void HideDialog(PreferenceWindow& w, PreferenceModel& m) {
  m.Visible = false;
  m.PreferencesActivated = false;
  if (m.onHide) m.onHide();
  // Deal options applied while a round ran end it, whichever button closed the dialog.
  if (m.Session.StartsNewGameOnClose(!w.game().NoRoundRunning)) w.StartNewGame();
  // Cleared only after the new-game question above has been answered from it; clearing it earlier
  // would lose the deal changes noted by Apply.
  m.Session = {};
}

}  // namespace

// The kinds follow the order of ColourTargetNames. A target of kind Back or Text uses one half of
// its pair, and ColourPairsOf leaves the other half at 0.
PreferenceModel::PreferenceModel()
    : framework::PreferenceControls(pinochle::OptionBoxCount,
                                    {ColourKind::Back, ColourKind::Back, ColourKind::BackAndText, ColourKind::BackAndText,
                                     ColourKind::Text, ColourKind::Text, ColourKind::Back, ColourKind::Back,
                                     ColourKind::Back, ColourKind::Back, ColourKind::Text},
                                    pinochle_ui::HighlightTarget, "Pinochle Preferences") {}

// ---- the window the shared routines reach ----

double PinochlePreferenceHost::ScreenColours() const { return w_.ScreenColours(); }
void PinochlePreferenceHost::RingBell() { w_.RingBell(); }
void PinochlePreferenceHost::ShowMessage(const std::string& text, const std::string& caption) {
  w_.ShowMessage(text, caption);
}
// Leads the shared control routines back to the pinochle rules, so a box changed there goes
// through the same pass as one changed here.
void PinochlePreferenceHost::EnforceRules(int box) { EnforceOptionRules(w_, m_, box); }
void PinochlePreferenceHost::RecomputeCardSizes(const std::string& key) { RecomputeCardSizeChoices(w_, m_, key); }
bool PinochlePreferenceHost::WaveDevice() const { return w_.WaveDeviceAvailable(); }
void PinochlePreferenceHost::TestSound(const std::string& file) { w_.TestSound(file); }
void PinochlePreferenceHost::TestMusic(const std::string& file) { w_.TestMusic(file); }
// Kind 0 is pitch, 1 is tempo and any other value is volume. The level goes into the live options
// at once, without waiting for Apply, which is why Cancel restores all three from
// SpeechSettingsUndo.
void PinochlePreferenceHost::SetSpeechLevel(int kind, int level) {
  PinochleOptions& o = w_.Options();
  (kind == 0 ? o.WinSpeechPitch : kind == 1 ? o.WinSpeechTempo : o.WinSpeechVolume) = level;
}

// ---- colours ----

Slots<ColourPair> ColourPairsOf(const PinochleOptions& o) {
  // Reads one option colour by its key; the rows below are in target order, with 0 in the half a
  // target does not use.
  auto c = [&](int key) { return o.Colours[static_cast<std::size_t>(key)]; };
  Slots<ColourPair> p(ColourTargets);
  p = std::array<ColourPair, ColourTargets>{{{c(pinochle::MainTableColor), 0},
                                              {c(pinochle::MatColor), 0},
                                              {c(pinochle::ErrorBackColor), c(pinochle::ErrorTextColor)},
                                              {c(pinochle::ScoresheetBackColor), c(pinochle::ScoresheetTextColor)},
                                              {0, c(pinochle::ScoreWinColor)},
                                              {0, c(pinochle::ScoreLossColor)},
                                              {c(pinochle::MeldColor), 0},
                                              {c(pinochle::DialogBackColor), 0},
                                              {c(pinochle::CardHiliteColor), 0},
                                              {c(pinochle::MeldFlashColor), 0},
                                              {0, c(pinochle::MeldScoreColor)}}};
  return p;
}

// The inverse of ColourPairsOf: it writes just the half each target uses and ignores the 0
// placeholders. The indexes must match the rows there, or colours would swap targets on a round
// trip.
void SetColourOptions(PinochleOptions& o, const Slots<ColourPair>& p) {
  // Returns a reference, unlike the reader in ColourPairsOf, so that the calls below can be
  // assigned to.
  auto c = [&](int key) -> long& { return o.Colours[static_cast<std::size_t>(key)]; };
  c(pinochle::MainTableColor) = p[0].Back;
  c(pinochle::MatColor) = p[1].Back;
  c(pinochle::ErrorBackColor) = p[2].Back;
  c(pinochle::ErrorTextColor) = p[2].Text;
  c(pinochle::ScoresheetBackColor) = p[3].Back;
  c(pinochle::ScoresheetTextColor) = p[3].Text;
  c(pinochle::ScoreWinColor) = p[4].Text;
  c(pinochle::ScoreLossColor) = p[5].Text;
  c(pinochle::MeldColor) = p[6].Back;
  c(pinochle::DialogBackColor) = p[7].Back;
  c(pinochle::CardHiliteColor) = p[8].Back;
  c(pinochle::MeldFlashColor) = p[9].Back;
  c(pinochle::MeldScoreColor) = p[10].Text;
}

// Takes the defaults from freshly constructed options, so the factory colours are kept in one
// place.
Slots<ColourPair> FactoryColourPairs() { return ColourPairsOf(PinochleOptions{}); }

void CommitWorkingColors(PreferenceWindow& w, PreferenceModel& m) {
  m.AppliedColourPairs = m.WorkingColourPairs;
  SetColourOptions(w.Options(), m.AppliedColourPairs);
  w.ApplyColoursAndRedraw();
}

void RevertPreviewColors(PreferenceWindow& w, PreferenceModel& m) {
  // What a preview put on the window goes back too, though the working pairs were the applied ones.
  const bool previewed = m.ColourPreviewActive && ColourPairsOf(w.Options()) != m.AppliedColourPairs;
  // The call comes first in the condition because it must run even when a preview is known to need
  // undoing; with the operands swapped, short-circuiting would skip it. A colour previewed and
  // then set back by hand leaves only previewed true, and the window is still restored.
  if (!framework::RevertWorkingColours(m) && !previewed) return;
  SetColourOptions(w.Options(), m.AppliedColourPairs);
  w.ApplyColoursAndRedraw();
}

void WarnColorDepth(PreferenceWindow& w, PreferenceModel& m) {
  PinochlePreferenceHost h(w, m);
  framework::WarnColorDepth(h, m);
}

// ---- sizes ----

std::array<bool, 4> CardSizesAllowed(const std::string& key, int availableHeight, int customHeight) {
  // Takes the smaller of the window's nominal height and the available height. "Ma" matches no
  // case and keeps the available height, while "Cu" uses the custom height alone.
  int height = availableHeight;
  if (key == "64") height = std::min(height, 480);
  else if (key == "80") height = std::min(height, 600);
  else if (key == "10") height = std::min(height, 768);
  else if (key == "12") height = std::min(height, 1024);
  else if (key == "Cu") height = customHeight;
  // With 1040 pixels available, "80" gives 600 and allows all but Extra Large, "64" gives 480 and
  // allows Small and Standard, and "10" gives 768 and allows all four.
  return {true, height >= 450, height >= 570, height >= 738};
}

// Fits the pending card size to a window size and refills the list. An empty key means the entry
// now selected in the window-size list, so that list must be filled first.
void RecomputeCardSizeChoices(PreferenceWindow& w, PreferenceModel& m, const std::string& key) {
  const std::string shown = key.empty() ? m.cboScreenSize.Text().substr(0, 2) : key;
  const std::array<bool, 4> allowed = CardSizesAllowed(shown, w.AvailableHeight(), w.Options().CustomHeight);
  int largest = 1;
  for (int i = 1; i < 4; ++i)
    if (allowed[static_cast<std::size_t>(i)]) largest = i + 1;
  // Mode 2 follows the window but stops at Large, mode 3 takes the largest size that fits, and
  // otherwise the player's size stays unless it is too big. With all four sizes allowed, mode 2
  // gives 3 and mode 3 gives 4.
  if (m.CardResize == 2) m.PendingCardSize = std::max(1, std::min(largest, 3));
  else if (m.CardResize == 3) m.PendingCardSize = largest;
  else m.PendingCardSize = std::min(m.PendingCardSize, largest);
  FillCardSizeList(m, allowed);
}

// ---- filling ----

void FillOptionCheckboxes(PreferenceWindow& w, PreferenceModel& m) {
  const PinochleOptions& o = w.Options();
  for (int b = 0; b < pinochle::OptionBoxCount; ++b) SetCheck(m, b, o.Box[static_cast<std::size_t>(b)]);
  // The spare box is never shown, and the played-card highlight is the run's own.
  SetCheck(m, pinochle::BoxSpare, false);
  m.optnum[pinochle::BoxSpare].Visible = false;
  // Taken from the game, replacing the value the loop above copied from the options.
  SetCheck(m, pinochle::BoxNoPlayHilite, w.game().PrefNoPlayHilite);
  EnforceOptionRules(w, m, -1);
}

// The order matters: card sizes need the window list and resize mode, and the snapshot needs the
// boxes after their rules have run, so that corrections made by the rules do not count as the
// player's changes.
void FillPreferencesDialog(PreferenceWindow& w, PreferenceModel& m) {
  const PinochleOptions& o = w.Options();
  m.DialogFilling = true;
  m.Session = {};
  FillOptionCheckboxes(w, m);
  FillWindowSizeList(w, m);
  m.CardResize = CardResizeOf(o.CardSize);
  m.PendingCardSize = CardCodeOfSize(o.CardSize);
  const bool visible = m.Visible;
  RecomputeCardSizeChoices(w, m, m.cboScreenSize.Text().substr(0, 2));
  m.Visible = visible;
  // Repeated after the fitting, so a stored size that had to shrink for this window is not
  // reported as a size change.
  m.AppliedCardSize = m.PendingCardSize;
  m.cboSkill.Items.assign(framework::SkillListNames.begin(), framework::SkillListNames.end());
  m.cboSkill.ListIndex = std::clamp(o.OpponentSkill, 0, 5);
  m.PendingOpponentSkill = o.OpponentSkill;
  m.cboAnimateSpeed.Items.assign(framework::AnimationSpeedNames.begin(), framework::AnimationSpeedNames.end());
  // Speeds 1 to 5 are list rows 0 to 4; ApplyPreferences adds the 1 back.
  m.cboAnimateSpeed.ListIndex = std::clamp(o.Animation, 1, 5) - 1;
  // Values above 6 belong to the second kind of card back. A stored 9 becomes picture 3 here and
  // kind 1 in ActivatePreferences, and Apply makes it 3 + 6 = 9 again.
  m.PendingCardPicture = o.CardPicture > 6 ? o.CardPicture - 6 : o.CardPicture;
  m.PendingCustomCardFile = o.Files[pinochle::CustomCardFile];
  framework::SetDialogTextBoxColors(m);
  m.DialogMusicFile = framework::ShownFile(o.Music);
  m.MusicMethod = std::clamp(o.MusicPlayMethod, 0, 3);
  m.txtMusicFileName = m.DialogMusicFile;
  m.MusicTestEnabled = m.txtMusicFileName != framework::NoFile;
  m.MusicTestCaption = "Test";
  m.MusicAtDialogOpen = o.Music;
  // Kept as text, so ApplyChangedPreferences converts the pending method to text before comparing.
  m.MethodAtDialogOpen = std::to_string(o.MusicPlayMethod);
  framework::FillCardBackList(m);
  framework::ShowStandardCardBack(m, m.PendingCardPicture);
  framework::ShowCustomCardBack(m);
  for (int i = 0; i < framework::SoundEvents; ++i)
    m.PendingSoundFiles[static_cast<std::size_t>(i)] = o.Files[static_cast<std::size_t>(kSoundFiles[static_cast<std::size_t>(i)])];
  framework::FillSoundControls(m);
  m.PitchButton = framework::SpeechButton(o.WinSpeechPitch);
  m.TempoButton = framework::SpeechButton(o.WinSpeechTempo);
  m.VolumeButton = framework::SpeechButton(o.WinSpeechVolume);
  m.txtSpeechFont = o.Files[pinochle::WinSpeechFont];
  m.txtSpeechDict = o.Files[pinochle::WinSpeechDict];
  // The test is offered only when both speech paths are filled in.
  m.SpeechTestEnabled = !m.txtSpeechFont.empty() && !m.txtSpeechDict.empty();
  w.StopSpeech();
  framework::SnapshotDialogOptions(m);
  CopyColorsToWorkingSet(w, m);
  RememberAppliedSettings(w, m);
  m.PendingMusicMethod = o.MusicPlayMethod;
  m.PendingMusicFile = o.Music;
  m.DialogFilling = false;
}

void ActivatePreferences(PreferenceWindow& w, PreferenceModel& m) {
  // Runs once for an opening; HideDialog clears the flag for the next one.
  if (m.PreferencesActivated) return;
  const pinochle::Game& g = w.game();
  m.Caption = "Pinochle Preferences";
  if (!g.PlayerName.empty()) m.Caption += " for " + g.PlayerName;
  m.DialogFilling = true;
  m.BlackVisible = false;
  m.HelpContext = 2001 + m.Tab;
  ColourTargetChosen(w, m, 0);
  PinochlePreferenceHost h(w, m);
  framework::CardBackKindChosen(h, m, w.Options().CardPicture > 6 ? 1 : 0);
  framework::SoundEventChosen(m, 0);
  framework::MusicMethodChosen(m, std::clamp(w.Options().MusicPlayMethod, 0, 3));
  // From here TabChanged acts on a switch of tab; before this it only records the tab's number.
  m.Visible = true;
  m.ColourPreviewActive = false;
  m.MusicTestActive = false;
  // What a missing device cannot do is not offered.
  framework::ShowDevices(m, w.WaveDeviceAvailable(), w.SpeechAvailable(), w.MidiDeviceAvailable(), pinochle::BoxMusic);
  m.DialogFilling = false;
  m.PreferencesActivated = true;
}

// ---- rules ----

void EnforceOptionRules(PreferenceWindow& w, PreferenceModel& m, int box) {
  // The old value is put back at the end rather than false, so a pass made while the dialog is
  // being filled does not end the filling early.
  const bool filling = m.DialogFilling;
  if (box != -1) m.DialogFilling = true;  // the boxes the rules change start no passes of their own
  pinochle::OptionDialogState s = RuleState(w, m);
  pinochle::EnforceOptionRules(s, box);
  for (int b = 0; b < pinochle::OptionBoxCount; ++b) {
    SetCheck(m, b, s.Checked[static_cast<std::size_t>(b)]);
    m.optnum[b].Enabled = s.Enabled[static_cast<std::size_t>(b)];
  }
  // An empty caption from the rules means no change, so the present one stays.
  m.ScoringFrameCaption = s.ScoringFrameCaption.empty() ? m.ScoringFrameCaption : s.ScoringFrameCaption;
  m.StatusNoteVisible = s.StatusScoresNoteVisible;
  m.DialogFilling = filling;
}

// ---- applying ----

void ApplyPreferences(PreferenceWindow& w, PreferenceModel& m) {
  // Several options are written here before the comparison, so ApplyChangedPreferences checks
  // those against the Applied values and the boxes against the snapshot.
  PinochleOptions& o = w.Options();
  pinochle::Game& g = w.game();
  for (int b = 0; b < pinochle::OptionBoxCount; ++b) {
    if (b == pinochle::BoxSpare) continue;
    const bool on = Checked(m, b);
    // The player's own choice ends Safe Mode's hold on a box.
    if (on != framework::CheckValueToBool(m.OptionSnapshot[b])) pinochle::ReleaseSafeModeHold(o, b);
    o.Box[static_cast<std::size_t>(b)] = on;
  }
  g.PrefNoPlayHilite = Checked(m, pinochle::BoxNoPlayHilite);
  // Packs size and mode as CardResizeOf and CardCodeOfSize unpack them: Large, 3, in mode 2 is
  // stored as 13.
  const int resize = m.CardResize == 2 ? 10 : m.CardResize == 3 ? 20 : 0;
  o.CardSize = std::clamp(m.PendingCardSize, 1, 4) + resize;
  o.Animation = m.cboAnimateSpeed.ListIndex + 1;
  // Only the pending value is set, because the change is detected against the skill still in the
  // options. No selection, -1, counts as 0.
  m.PendingOpponentSkill = std::max(0, m.cboSkill.ListIndex);
  o.CardPicture = m.CardBackKind == 0 ? m.PendingCardPicture : m.PendingCardPicture + 6;
  o.Files[pinochle::CustomCardFile] = m.PendingCustomCardFile;
  o.Files[pinochle::TableEffectFile] = m.TableEffectFile;
  o.Files[pinochle::MatEffectFile] = m.MatEffectFile;
  // Must come before the three calls below, which overwrite the baselines it compares with; after
  // them nothing would count as changed.
  ApplyChangedPreferences(w, m);
  framework::SnapshotDialogOptions(m);
  CopyColorsToWorkingSet(w, m);
  RememberAppliedSettings(w, m);
  w.SavePreferences();
  m.ApplyEnabled = false;
}

// Works in three stages: note what differs, store the new values in the options and the engine,
// then do the window work. The notes must be complete first, since storing a value removes the
// difference.
void ApplyChangedPreferences(PreferenceWindow& w, PreferenceModel& m) {
  PinochleOptions& o = w.Options();
  pinochle::Game& g = w.game();
  pinochle::OptionChanges ch;
  for (int b = 0; b < pinochle::OptionBoxCount; ++b) {
    ch.Before[static_cast<std::size_t>(b)] = framework::CheckValueToBool(m.OptionSnapshot[b]);
    ch.After[static_cast<std::size_t>(b)] = Checked(m, b);
  }
  // The spare box is made equal on both sides so that it cannot cause any work.
  ch.Before[pinochle::BoxSpare] = ch.After[pinochle::BoxSpare] = false;
  ch.SizeChanged = m.PendingWindowSize != m.AppliedWindowSize || m.PendingCardSize != m.AppliedCardSize;
  ch.CardBackChanged = o.CardPicture != m.AppliedCardPicture || o.Files[pinochle::CustomCardFile] != m.AppliedCustomCardFile;
  // Has to be read before OpponentSkill is overwritten below.
  ch.SkillChanged = m.PendingOpponentSkill != o.OpponentSkill;
  ch.MusicFileOrMethodChanged =
      m.PendingMusicFile != m.MusicAtDialogOpen || std::to_string(m.PendingMusicMethod) != m.MethodAtDialogOpen;
  ch.ColoursChanged = m.WorkingColourPairs != m.AppliedColourPairs;
  ch.MatEffectFileChanged = o.Files[pinochle::MatEffectFile] != m.AppliedMatEffectFile;
  ch.TableEffectFileChanged = o.Files[pinochle::TableEffectFile] != m.AppliedTableEffectFile;
  // Every value is taken, whatever the window redraws for it: a relayout redraws the whole
  // table from the options, so a colour, skill or music chosen beside it is not lost.
  if (ch.SizeChanged) o.Resolution = ResolutionOf(m.PendingWindowSize), o.ResolutionHeld = false;
  o.OpponentSkill = m.PendingOpponentSkill;
  o.Music = m.PendingMusicFile;
  o.MusicPlayMethod = m.PendingMusicMethod;
  m.AppliedColourPairs = m.WorkingColourPairs;
  SetColourOptions(o, m.AppliedColourPairs);
  o.Files[pinochle::WinSpeechFont] = m.txtSpeechFont;
  o.Files[pinochle::WinSpeechDict] = m.txtSpeechDict;
  for (int i = 0; i < framework::SoundEvents; ++i)
    o.Files[static_cast<std::size_t>(kSoundFiles[static_cast<std::size_t>(i)])] = m.PendingSoundFiles[static_cast<std::size_t>(i)];
  // The engine's copy; the quick-display flag is QuickDisplay's, never the AutoPlayer's "Quickly".
  const bool noPlayHilite = g.PrefNoPlayHilite;
  pinochle::ApplyOptionsToEngine(o, g);
  // The played-card highlight belongs to this run, so the value saved above is put back whatever
  // the options held.
  g.PrefNoPlayHilite = noPlayHilite;
  // The window gets the options before any single piece of work, so that the work is done from the
  // new values.
  w.TakeOptions();
  m.LastWork = pinochle::ChangedPreferenceWork(ch);
  // The session remembers the work over several Applies, so that HideDialog can decide on a new
  // game at closing.
  m.Session.NoteApplied(m.LastWork);
  m.RedoLog.clear();
  for (Work work : m.LastWork) {
    m.RedoLog.push_back(WorkName(work));
    switch (work) {
      case Work::Relayout:
        w.DoWork(work);
        // The applied sizes move forward here, so a second Apply without a new choice does not lay
        // out the window again.
        m.AppliedWindowSize = m.PendingWindowSize;
        m.AppliedCardSize = m.PendingCardSize;
        framework::ShowStandardCardBack(m, m.PendingCardPicture);
        framework::ShowCustomCardBack(m);
        // Comes after the relayout because the selection depends on whether the window is now
        // maximized.
        FillWindowSizeList(w, m);
        break;
      case Work::CommitWorkingColors: w.ApplyColoursAndRedraw(); break;
      case Work::SaySpeechOn: w.Say("I will speak"); break;
      case Work::SaySpeechOff:
        // Heard once more, though speech is now off.
        g.PrefSpeakToMe = true;
        w.Say("I will be silent");
        g.PrefSpeakToMe = false;
        break;
      case Work::RememberDealChange:
      case Work::TakeSpeechPaths:
      case Work::TakeSoundFiles:
      case Work::SetQuickDisplayFromOption: break;  // taken above
      case Work::RecolourFileBoxes: framework::SetDialogTextBoxColors(m); break;
      default: w.DoWork(work); break;
    }
  }
}

// ---- the controls ----

void BrowseCustomBack(PreferenceWindow& w, PreferenceModel& m) {
  WarnColorDepth(w, m);
  if (m.browse)
    m.PendingCustomCardFile = m.browse("Custom Card Back", "Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp", m.PendingCustomCardFile);
  framework::ShowCustomCardBack(m);
  EnableApply(m);
}

void BrowseEffectFile(PreferenceWindow& /*w*/, PreferenceModel& m, bool table) {
  // Apply is enabled before the browse callback is checked or its answer known, so it is on even
  // if the file stays the same.
  EnableApply(m);
  if (!m.browse) return;
  if (table) m.TableEffectFile = m.browse("Main Effect", "Bitmaps (*.wmf; *.bmp) | *.wmf;*.bmp", m.TableEffectFile);
  else m.MatEffectFile = m.browse("Table Effect", "Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp", m.MatEffectFile);
}

void SpeechTest(PreferenceWindow& w, PreferenceModel& m) {
  pinochle::Game& g = w.game();
  w.StopSpeech();
  // Written into the live options so that the test can use an unapplied font; Cancel puts the
  // applied path back.
  w.Options().Files[pinochle::WinSpeechFont] = m.txtSpeechFont;
  const bool on = g.PrefSpeakToMe;
  // Switched on for the test, so that it is heard even by a player who has speech turned off.
  g.PrefSpeakToMe = true;
  w.Say("Testing 1 2 3");
  // A failed open switched speech off for the run; otherwise the preference stands as it was.
  if (g.PrefSpeakToMe) g.PrefSpeakToMe = on;
}

// Called with the current target as well, by Start Over and Defaults, to refresh the controls
// after the working pairs change beneath them.
void ColourTargetChosen(PreferenceWindow& w, PreferenceModel& m, int target) {
  const PinochleOptions& o = w.Options();
  framework::ColourTargetChosen(m, target, o.Box[1], o.Box[2], o.Colours[pinochle::DialogBackColor]);
}

void PreviewClicked(PreferenceWindow& w, PreferenceModel& m) {
  m.ColourPreviewActive = true;
  // Taken before the options are overwritten; afterwards there would be no difference left to
  // show. AppliedColourPairs stays untouched, so the preview can still be undone.
  const Slots<ColourPair> shown = ColourPairsOf(w.Options());
  SetColourOptions(w.Options(), m.WorkingColourPairs);
  for (int t = 0; t < ColourTargets; ++t)
    if (m.WorkingColourPairs[t] != shown[t]) w.ShowTargetColour(t);
}

// Goes back to the last applied colours, not the factory ones, and shows every target again,
// whether or not it had been previewed.
void StartOverClicked(PreferenceWindow& w, PreferenceModel& m) {
  m.WorkingColourPairs = m.AppliedColourPairs;
  SetColourOptions(w.Options(), m.AppliedColourPairs);
  for (int t = 0; t < ColourTargets; ++t) w.ShowTargetColour(t);
  ColourTargetChosen(w, m, m.ColourTarget);
  m.ApplyEnabled = true;
}

// Changes the working pairs only; the options and the window keep their colours until Preview or
// Apply.
void DefaultsClicked(PreferenceWindow& w, PreferenceModel& m) {
  m.WorkingColourPairs = FactoryColourPairs();
  ColourTargetChosen(w, m, m.ColourTarget);
  m.ApplyEnabled = true;
}

void TabChanged(PreferenceWindow& w, PreferenceModel& m, int tab, int previous) {
  m.Tab = tab;
  if (!m.Visible) return;
  if (tab == ColorsTab && previous != ColorsTab) {
    // The meld counter is forced on for the test, whatever box 47 says; EndColourTest gives the
    // flag its proper value again.
    w.game().PrefDisplayMeldablePoints = true;
    w.ShowColourTest();
  } else if (previous == ColorsTab && tab != ColorsTab) {
    // Uses the box as it now stands in the dialog, even if not yet applied; Cancel later compares
    // the flag with the snapshot and corrects it.
    EndColourTest(w, Checked(m, 47));
  }
  framework::TabShown(m, tab);
}

void OkClicked(PreferenceWindow& w, PreferenceModel& m) {
  w.ClearActionMessage();
  w.ShowBusyPointer(true);
  // Skipped when nothing is waiting, for example when OK follows Apply directly, since Apply
  // clears the flag.
  if (m.ApplyEnabled) ApplyPreferences(w, m);
  // Comes after applying, so the meld counter's final value is the one from box 47 and not the
  // test's.
  if (m.Tab == ColorsTab) EndColourTest(w, Checked(m, 47));
  HideDialog(w, m);
  w.ShowBusyPointer(false);
}

void CancelClicked(PreferenceWindow& w, PreferenceModel& m) {
  pinochle::Game& g = w.game();
  PinochleOptions& o = w.Options();
  RevertPreviewColors(w, m);
  if (m.MusicTestActive) {
    m.MusicTestCaption = "Test";
    w.TestMusic("");
    w.RestartMusic();
  }
  // The box's value from the snapshot, which Apply renews, so after an Apply this is the applied
  // value and not the one at opening.
  const bool openingMeldCounter = framework::CheckValueToBool(m.OptionSnapshot[47]);
  if (m.Tab == ColorsTab) {
    EndColourTest(w, openingMeldCounter);
  } else if (g.PrefDisplayMeldablePoints != openingMeldCounter) {
    // Reached when the flag was changed on the Colors tab and the player then moved to another tab
    // before cancelling; the bar is laid out again only if the value differs.
    g.PrefDisplayMeldablePoints = openingMeldCounter;
    w.RelayoutStatusBar();
  }
  // The card back, the effects and the speech as they were applied.
  o.CardPicture = m.AppliedCardPicture;
  o.Files[pinochle::CustomCardFile] = m.AppliedCustomCardFile;
  // The dialog's copy and the option are restored together, so a browsed file does not linger in
  // the model.
  m.TableEffectFile = o.Files[pinochle::TableEffectFile] = m.AppliedTableEffectFile;
  m.MatEffectFile = o.Files[pinochle::MatEffectFile] = m.AppliedMatEffectFile;
  o.Files[pinochle::WinSpeechFont] = m.SpeechSettingsUndo.Font;
  o.Files[pinochle::WinSpeechDict] = m.SpeechSettingsUndo.Dict;
  o.WinSpeechVolume = m.SpeechSettingsUndo.Volume;
  o.WinSpeechPitch = m.SpeechSettingsUndo.Pitch;
  o.WinSpeechTempo = m.SpeechSettingsUndo.Tempo;
  w.StopSpeech();
  w.ClearActionMessage();
  // Closes last, with the options already restored. Deal changes from an earlier Apply still
  // count, so Cancel can start a new game too.
  HideDialog(w, m);
}

}  // namespace pinochle_ui
