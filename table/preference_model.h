// The Preferences dialog's model, free of widgets: the values, enabled and visible flags and
// lists of its controls, the pending values and undo copies, the option snapshot, the colour
// pairs and the marks of what an Apply must redo. The dialog (table/preferences_dialog.h) shows
// the model and hands every user action to it; the routines here fill it from the preferences,
// keep the rules between options, carry out what each control does, and on Apply read the
// model back and redo on the window only what changed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/bounded_array.h"

namespace gin {
struct Game;
}

namespace table {

class GinTable;

constexpr int OptionBoxes = 55;  // optnum(0..54)

struct Check {
  int Value = 0;  // 1 checked
  bool Enabled = true;
  bool Visible = true;
};

struct ListBox {
  std::vector<std::string> Items;
  int ListIndex = -1;
  std::string Text() const;
  // Selects the entry whose text starts with prefix; false when none does.
  bool SelectStartingWith(const std::string& prefix);
};

struct ColourPair {
  long Back = 0;
  long Text = 0;
  bool operator==(const ColourPair&) const = default;
};

struct SpeechSettings {
  std::string Font, Dict;
  int Volume = 0, Pitch = 0, Tempo = 0;
};

// The sound events in the order of the Sound tab's buttons.
constexpr int SoundEvents = 9;
const std::array<const char*, SoundEvents>& SoundEventNames();

struct PreferenceModel {
  // ---- the controls ----
  bool Visible = false;
  platform::BArray<Check, 0, OptionBoxes - 1> optnum{};
  int CardResize = 1;    // optCardResize: 1 none, 2 per window size, 3 largest possible
  int CardBackKind = 0;  // optCardBack: 0 standard, 1 custom
  int AceRule = 1;       // 1 "Ace = Must gin", 2 "Ace = One point deadwood"
  ListBox cboScreenSize, cboCardSize, cboSkill, cboAnimateSpeed, Combo1;
  platform::BArray<int, 0, 5> CountValue{};  // the points each counter's label shows
  int SoundEvent = 0;    // optSound
  std::string txtSoundFileName, txtMusicFileName, txtSpeechFont, txtSpeechDict;
  bool MusicTestEnabled = false;
  std::string MusicTestCaption = "Test";
  bool SpeechTestEnabled = false;
  int MusicMethod = 0;   // optMusic
  int PitchButton = 0, TempoButton = 0, VolumeButton = 0;  // 0 high/fast/loud .. 2 low/slow/quiet
  bool DragNoteVisible = false;     // "The 32-bit version ... requires ..."
  bool StatusNoteVisible = false;   // "(Automatic when scoring in status bar ...)"
  bool ApplyEnabled = false;
  int Tab = 0;
  int HelpContext = 2001;
  std::string Caption = "Gin Rummy Preferences";
  bool PreferencesActivated = false;
  // The Colors tab: the target, the hint, the sample and its buttons.
  int ColourTarget = 0;
  std::string ColourHint;           // Label2
  bool BlackVisible = false;        // "Black"
  long SampleBack = 0, SampleText = 0;
  std::string SampleCaption;        // Label3
  bool ColourTextSelected = false;  // Option1(1) "Text" (else "Back")
  bool ColourTextEnabled = false, ColourBackEnabled = true, PreviewEnabled = true;
  // The device labels and the controls a missing device hides.
  bool SoundControlsVisible = true, SpeechControlsVisible = true, SoundSyncVisible = true;
  bool MusicControlsVisible = true, SpeechNoteVisible = true;  // Label11
  bool Label7Visible = false, Label8Visible = false, Label9Visible = false;
  std::string Label8Text = "Your system is not configured to play speech.";
  std::string Label16Text;          // the Card Back tab's note
  bool StandardBackListEnabled = true, CustomBrowseEnabled = false;
  // ---- the model's state ----
  bool DialogFilling = false;
  platform::BArray<int, 0, 55> OptionSnapshot{};
  int PendingCardPicture = 1;
  std::string PendingCustomCardFile;
  int PendingMusicMethod = 0;
  std::string PendingMusicFile, DialogMusicFile, MusicAtDialogOpen, MethodAtDialogOpen;
  std::array<std::string, SoundEvents> PendingSoundFiles{};
  int PendingOpponentSkill = 2;
  int AppliedWindowSize = 1, PendingWindowSize = 1;  // 1 640 .. 4 1280, 5 custom, 6 maximized
  int AppliedCardSize = 2, PendingCardSize = 2;      // 1 Small .. 4 Extra Large
  bool Window800Allowed = true, Window1024Allowed = true, Window1280Allowed = true;
  int AppliedCardPicture = 1;
  std::string AppliedCustomCardFile, AppliedTableEffectFile, AppliedMatEffectFile;
  SpeechSettings SpeechSettingsUndo;
  bool ColourPreviewActive = false, MusicTestActive = false, ColorWarningShown = false;
  std::array<ColourPair, 10> AppliedColourPairs{}, WorkingColourPairs{};
  // The card-size and resize flags at the opening (Cancel puts them back).
  bool OpenCardSizeFlags[4] = {false, true, false, false};
  bool OpenResizePerWindow = false, OpenResizeToLargest = false;
  bool OpenAllowed[4] = {true, true, false, false};
  // The redo steps the last Apply ran, by name (what a test and a reader of the log see).
  std::vector<std::string> RedoLog;

  // ---- what the view does for the model ----
  std::function<void(int number)> onShowStandardBack;  // the left preview: standard back n
  std::function<void()> onShowCustomBack;              // the right preview: PendingCustomCardFile
  std::function<void()> onTextBoxColours;              // the file boxes take the dialog colour
  std::function<void()> onHide;                        // the dialog is put away
  std::function<void(int context)> onHelp;             // the help window at a context
  // The colour dialog (start colour) -> the colour chosen, or the start colour on Cancel.
  std::function<long(long)> chooseColour;
  // The file dialog (kind, filter, current); BrowseForFile when not set.
  std::function<std::string(const std::string&, const std::string&, const std::string&)> browse;
};

int BoolToCheckValue(bool flag);
bool CheckValueToBool(int value);

// ---- filling ----
void FillPreferencesDialog(GinTable& w, PreferenceModel& m);
void FillOptionCheckboxes(GinTable& w, PreferenceModel& m);
void FillWindowSizeList(GinTable& w, PreferenceModel& m);
void FillCardSizeList(GinTable& w, PreferenceModel& m, int mode);
void FillSkillList(GinTable& w, PreferenceModel& m);
void FillAnimationSpeedList(GinTable& w, PreferenceModel& m);
void FillCardBackList(PreferenceModel& m);
void FillPointCounters(GinTable& w, PreferenceModel& m);
void FillSoundControls(PreferenceModel& m);
void FillSpeechControls(GinTable& w, PreferenceModel& m);
void ShowStandardCardBack(PreferenceModel& m, int number);
void ShowCustomCardBack(PreferenceModel& m);
void SetDialogTextBoxColors(PreferenceModel& m);
void SnapshotDialogOptions(PreferenceModel& m);
void RememberAppliedSettings(GinTable& w, PreferenceModel& m);

// ---- rules between options and sizes ----
void EnforceOptionRules(GinTable& w, PreferenceModel& m, int box);
void RecomputeCardSizeChoices(GinTable& w, PreferenceModel& m, const std::string& key);

// ---- applying ----
void ApplyPreferences(GinTable& w, PreferenceModel& m);
void ApplyChangedPreferences(GinTable& w, PreferenceModel& m);
void ApplyWindowSize(GinTable& w, int code);
void ApplyNo3D(GinTable& w);
void ApplyMusicSettings(GinTable& w, PreferenceModel& m);
void ReadMusicControls(PreferenceModel& m);

// ---- colours ----
void CopyColorsToWorkingSet(GinTable& w, PreferenceModel& m);
void CommitWorkingColors(GinTable& w, PreferenceModel& m);
void RevertPreviewColors(GinTable& w, PreferenceModel& m);
// The colour preferences from a set of pairs (target 9 is the card highlight).
void SetColourGlobals(gin::Game& g, const std::array<ColourPair, 10>& pairs);
std::array<ColourPair, 10> ColourPairsOf(const gin::Game& g);
std::array<ColourPair, 10> FactoryColourPairs();
void WarnColorDepth(GinTable& w, PreferenceModel& m);

// ---- what each control of the dialog does ----
void ActivatePreferences(GinTable& w, PreferenceModel& m);
void OptionBoxClicked(GinTable& w, PreferenceModel& m, int box, int value);
void ScreenSizeChosen(GinTable& w, PreferenceModel& m, int index);
void CardSizeChosen(GinTable& w, PreferenceModel& m, int index);
void CardResizeChosen(GinTable& w, PreferenceModel& m, int button);
void CardBackKindChosen(GinTable& w, PreferenceModel& m, int kind);
void StandardBackChosen(PreferenceModel& m, int index);
void BrowseCustomBack(GinTable& w, PreferenceModel& m);
void BrowseEffectFile(GinTable& w, PreferenceModel& m, bool table);
// The controls that only enable Apply (animation, skill, the ace buttons, the play method).
void ControlChanged(PreferenceModel& m);
void AnimationChosen(PreferenceModel& m, int index);
void SkillChosen(PreferenceModel& m, int index);
void AceRuleChosen(PreferenceModel& m, int button);
void MusicMethodChosen(PreferenceModel& m, int method);
void ResetPointsClicked(PreferenceModel& m);
// A points counter's scroll bar moved to value (inverted: the points are Max + Min - value).
void CountScrolled(PreferenceModel& m, int counter, int value);
int CountScrollValue(int counter, int points);
void SoundEventChosen(PreferenceModel& m, int event);
void SoundTest(GinTable& w, PreferenceModel& m);
void SoundClear(PreferenceModel& m);
void SoundBrowse(PreferenceModel& m);
void MusicBrowse(PreferenceModel& m);
void MusicClear(PreferenceModel& m);
void MusicTest(GinTable& w, PreferenceModel& m);
// kind 0 pitch, 1 tempo, 2 volume; button 0..2.
void SpeechLevelChosen(GinTable& w, PreferenceModel& m, int kind, int button);
void SpeechBrowse(PreferenceModel& m, bool font);
void SpeechTest(GinTable& w, PreferenceModel& m);
void ColourTargetChosen(GinTable& w, PreferenceModel& m, int target);
void CheckHiliteCommand(PreferenceModel& m);
void NewColour(PreferenceModel& m);
void BlackClicked(PreferenceModel& m);
void PreviewClicked(GinTable& w, PreferenceModel& m);
void StartOverClicked(GinTable& w, PreferenceModel& m);
void DefaultsClicked(GinTable& w, PreferenceModel& m);
void TabChanged(GinTable& w, PreferenceModel& m, int tab, int previous);
void OkClicked(GinTable& w, PreferenceModel& m);
void CancelClicked(GinTable& w, PreferenceModel& m);
void HelpClicked(PreferenceModel& m);

// The captions of the lists.
extern const std::array<const char*, 6> SkillListNames;
extern const std::array<const char*, 5> AnimationSpeedNames;
extern const std::array<const char*, 6> CardBackNames;
extern const std::array<const char*, 10> ColourTargetNames;
// The six points counters: minimum and maximum.
struct CounterRange {
  int Min, Max;
};
extern const std::array<CounterRange, 6> CounterRanges;

// ---- Cancel, Reset and the file browsers ----
void StopMusicTest(GinTable& w, PreferenceModel& m);
void RevertMusicTest(GinTable& w, PreferenceModel& m);
void RevertSpeechSettings(GinTable& w, PreferenceModel& m);
void RevertCardBackAndEffects(GinTable& w, PreferenceModel& m);
void ResetPointCounters(PreferenceModel& m);
void BrowseTableEffectFile(GinTable& w, PreferenceModel& m);
void BrowseMatEffectFile(GinTable& w, PreferenceModel& m);

// The file dialog of the Preferences dialog: starts on the current file (or in its folder),
// returns the file chosen, or on Cancel the name it started with.
std::string BrowseForFile(const std::string& kind, const std::string& filter, const std::string& current);
// The filter as the file dialog takes it ("Sounds (*.wav) | *.wav" -> "Sounds (*.wav)").
std::string QtFileFilter(const std::string& filter);
// Opens a document with the desktop's default program; above 32 on success, 2 for a file that
// is not there, 31 when nothing opens it.
int OpenDocument(const std::string& path);

}  // namespace table
