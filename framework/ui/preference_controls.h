// The part of a Preferences dialog's model that every rummy-family program shares, free of
// widgets and of any one game: the values, enabled and visible flags and lists of the common
// tabs' controls (Screen, Colors, Cards, Card Back, Dealing, Animation, Sound, Music, Speech,
// Automatic, Messages), the pending values and undo copies, the option snapshot, the working
// and applied colour pairs, and the routines of the controls that touch nothing but the model.
// Each program's model extends it with its own controls and the routines that reach its window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/bounded_array.h"

namespace framework {

// A run of values whose length the program gives (its number of option boxes or colour
// targets); every access is checked in builds with bounds checks, as the fixed arrays are.
template <typename T>
class Slots {
 public:
  explicit Slots(int size = 0) : items_(static_cast<std::size_t>(size)) {}
  template <std::size_t N>
  Slots& operator=(const std::array<T, N>& values) {
    items_.assign(values.begin(), values.end());
    return *this;
  }
  T& operator[](int i) { return items_[Offset(i)]; }
  const T& operator[](int i) const { return items_[Offset(i)]; }
  int size() const { return static_cast<int>(items_.size()); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const Slots&) const = default;

 private:
  std::size_t Offset(int i) const {
#if SUITE_BOUNDS_CHECK
    if (i < 0 || i >= size()) platform::BoundsFailure(i, 0, size() - 1);
#endif
    return static_cast<std::size_t>(i);
  }
  std::vector<T> items_;
};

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
extern const std::array<const char*, 6> SkillListNames;
extern const std::array<const char*, 5> AnimationSpeedNames;
extern const std::array<const char*, 6> CardBackNames;

// What a colour target's sample shows and which of its colours "New Color" edits.
enum class ColourKind {
  Back,          // a background colour only
  BackAndText,   // both, the background selected first
  Text,          // a text colour only, shown on the status bar's background
};

// The empty file text box.
constexpr const char* NoFile = "[none]";
std::string ShownFile(const std::string& file);
std::string UnshownFile(const std::string& text);

struct PreferenceControls {
  // boxes: the option boxes optnum(0..boxes-1); the snapshot holds one slot more (the
  // animation speed). highlightTarget: the colour target of the card highlight.
  PreferenceControls(int boxes, std::vector<ColourKind> targets, int highlightTarget, std::string caption);

  // ---- the controls ----
  bool Visible = false;
  Slots<Check> optnum;
  int CardResize = 1;    // optCardResize: 1 none, 2 per window size, 3 largest possible
  int CardBackKind = 0;  // optCardBack: 0 standard, 1 custom
  ListBox cboScreenSize, cboCardSize, cboSkill, cboAnimateSpeed, Combo1;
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
  std::string Caption;
  bool PreferencesActivated = false;
  // The Colors tab: the target, the hint, the sample and its buttons.
  std::vector<ColourKind> ColourTargets;
  int HighlightTarget;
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
  Slots<int> OptionSnapshot;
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
  Slots<ColourPair> AppliedColourPairs, WorkingColourPairs;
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
  // The file dialog (kind, filter, current) -> the file chosen, or current on Cancel.
  std::function<std::string(const std::string&, const std::string&, const std::string&)> browse;
};

// The file dialog of the Browse buttons (shown by config_dialog.cpp): starts on the current
// file (or in its folder), returns the file chosen, or on Cancel the name it started with.
std::string BrowseForFile(const std::string& kind, const std::string& filter, const std::string& current);
// The filter as the file dialog takes it ("Sounds (*.wav) | *.wav" -> "Sounds (*.wav)").
std::string QtFileFilter(const std::string& filter);

int BoolToCheckValue(bool flag);
bool CheckValueToBool(int value);
bool Checked(const PreferenceControls& m, int box);
void SetCheck(PreferenceControls& m, int box, bool on);
// Enables Apply, unless the model is being filled / while the dialog shows.
void EnableApply(PreferenceControls& m);
void EnableApplyWhileVisible(PreferenceControls& m);

// The window size of a list entry's first two letters ("64" 1 .. "Ma" 6; 0 none), the card
// size of the card-size list's ("Sm" 1 .. "Ex" 4).
int WindowCodeOf(const std::string& key);
int CardCodeOf(const std::string& key);
// The speech button of a stored level, and the level of a button.
int SpeechButton(int level);
int SpeechLevel(int button);

// ---- filling ----
void FillCardBackList(PreferenceControls& m);
void FillSoundControls(PreferenceControls& m);
void ShowStandardCardBack(PreferenceControls& m, int number);
void ShowCustomCardBack(PreferenceControls& m);
void SetDialogTextBoxColors(PreferenceControls& m);
// Slots 0 .. boxes-1 the boxes, slot boxes the animation list index + 1.
void SnapshotDialogOptions(PreferenceControls& m);

// ---- the controls that touch only the model ----
void ControlChanged(PreferenceControls& m);
void AnimationChosen(PreferenceControls& m, int index);
void SkillChosen(PreferenceControls& m, int index);
void StandardBackChosen(PreferenceControls& m, int index);
void MusicMethodChosen(PreferenceControls& m, int method);
void ReadMusicControls(PreferenceControls& m);
void SoundEventChosen(PreferenceControls& m, int event);
void SoundClear(PreferenceControls& m);
void SoundBrowse(PreferenceControls& m);
void MusicBrowse(PreferenceControls& m);
// Empties the music file and unchecks box musicBox.
void MusicClear(PreferenceControls& m, int musicBox);
void SpeechBrowse(PreferenceControls& m, bool font);
void HelpClicked(PreferenceControls& m);
// What every tab change does after the program's own part: the Card Back tab's note on cards
// shown scaled, the drag note hidden, the help context of the tab.
void TabShown(PreferenceControls& m, int tab);

// ---- the Colors tab ----
// Selects a target: the hint (the table and mat colours hidden by their effects, the light
// colour for target 6, the highlight check) and the sample with its buttons.
void ColourTargetChosen(PreferenceControls& m, int target, bool tableEffect, bool matEffect, long statusBarBack);
void CheckHiliteCommand(PreferenceControls& m);
void NewColour(PreferenceControls& m);
void BlackClicked(PreferenceControls& m);
// The working colours back to the applied ones; true when any differed.
bool RevertWorkingColours(PreferenceControls& m);

// ---- the controls that reach the program's window ----
// What the shared routines of the controls ask of the program.
class PreferenceHost {
 public:
  virtual ~PreferenceHost() = default;
  virtual double ScreenColours() const = 0;
  virtual void RingBell() = 0;
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  // The program's rules between the boxes after box changed.
  virtual void EnforceRules(int box) = 0;
  // The card sizes the window size of the list's entry allows (an empty key: the sizes the
  // chosen resizing gives).
  virtual void RecomputeCardSizes(const std::string& key) = 0;
  // Whether "Maximized" has its card sizes recomputed as the other entries do.
  virtual bool CardSizesForMaximized() const = 0;
  virtual bool WaveDevice() const = 0;
  // A sound file played for the dialog's test, even with sound effects off.
  virtual void TestSound(const std::string& file) = 0;
  // A piece played with music forced on for the test; an empty file stops the test.
  virtual void TestMusic(const std::string& file) = 0;
  // A speech level (kind 0 pitch, 1 tempo, 2 volume) in force at once.
  virtual void SetSpeechLevel(int kind, int level) = 0;
};

// How many colours the desktop shows (planes x 2 to the bits per pixel).
double ScreenColourCount();
// Tests and tools fix the count the desktop reports (0 gives the desktop's own back).
void OverrideScreenColourCount(double colours);
// The warning a picture effect gives on a screen of few colours; empty when none is due.
std::string ColourDepthWarning(double colours);
// Once per opening of the dialog.
void WarnColorDepth(PreferenceHost& h, PreferenceControls& m);
// The controls a missing device cannot serve are hidden and their boxes unchecked.
void ShowDevices(PreferenceControls& m, bool wave, bool speech, bool midi, int musicBox);
// A box clicked: the picture warning for a second picture effect, the refusal of music
// without a file (musicBox), then the rules.
void OptionBoxClicked(PreferenceHost& h, PreferenceControls& m, int box, int value, int musicBox);
void ScreenSizeChosen(PreferenceHost& h, PreferenceControls& m, int index);
void CardSizeChosen(PreferenceControls& m, int index);
void CardResizeChosen(PreferenceHost& h, PreferenceControls& m, int button);
void CardBackKindChosen(PreferenceHost& h, PreferenceControls& m, int kind);
void SoundTest(PreferenceHost& h, PreferenceControls& m);
void MusicTest(PreferenceHost& h, PreferenceControls& m);
// kind 0 pitch, 1 tempo, 2 volume; button 0..2.
void SpeechLevelChosen(PreferenceHost& h, PreferenceControls& m, int kind, int button);

}  // namespace framework
