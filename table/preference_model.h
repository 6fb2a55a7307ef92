// The gin rummy Preferences dialog's model, free of widgets: on the shared part of every
// rummy-family dialog's model (framework/ui/preference_controls.h) the controls of its own tabs
// and the marks of what an Apply must redo. The dialog (table/preferences_dialog.h) shows
// the model and hands every user action to it; the routines here fill it from the preferences,
// keep the rules between options, carry out what each control does, and on Apply read the
// model back and redo on the window only what changed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/preference_controls.h"

namespace gin {
struct Game;
}

namespace table {

class GinTable;

constexpr int OptionBoxes = 55;  // optnum(0..54)
constexpr int ColourTargets = 10;

using framework::Check;
using framework::ColourPair;
using framework::ListBox;
using framework::SoundEventNames;
using framework::SoundEvents;
using framework::SpeechSettings;

struct PreferenceModel : framework::PreferenceControls {
  PreferenceModel();
  int AceRule = 1;  // 1 "Ace = Must gin", 2 "Ace = One point deadwood"
  platform::BArray<int, 0, 5> CountValue{};  // the points each counter's label shows
};

// The gin rummy window as the shared routines of the dialog's controls reach it.
class GinPreferenceHost : public framework::PreferenceHost {
 public:
  GinPreferenceHost(GinTable& w, PreferenceModel& m) : w_(w), m_(m) {}
  double ScreenColours() const override;
  void RingBell() override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void EnforceRules(int box) override;
  void RecomputeCardSizes(const std::string& key) override;
  bool CardSizesForMaximized() const override { return false; }
  bool WaveDevice() const override;
  void TestSound(const std::string& file) override;
  void TestMusic(const std::string& file) override;
  void SetSpeechLevel(int kind, int level) override;

 private:
  GinTable& w_;
  PreferenceModel& m_;
};

using framework::BoolToCheckValue;
using framework::CheckValueToBool;
using framework::FillCardBackList;
using framework::FillSoundControls;
using framework::ShowStandardCardBack;
using framework::ShowCustomCardBack;
using framework::SetDialogTextBoxColors;
using framework::SnapshotDialogOptions;
using framework::ControlChanged;
using framework::AnimationChosen;
using framework::SkillChosen;
using framework::StandardBackChosen;
using framework::MusicMethodChosen;
using framework::ReadMusicControls;
using framework::SoundEventChosen;
using framework::SoundClear;
using framework::SoundBrowse;
using framework::MusicBrowse;
using framework::SpeechBrowse;
using framework::HelpClicked;
using framework::CheckHiliteCommand;
using framework::NewColour;
using framework::BlackClicked;

// ---- filling ----
void FillPreferencesDialog(GinTable& w, PreferenceModel& m);
void FillOptionCheckboxes(GinTable& w, PreferenceModel& m);
void FillWindowSizeList(GinTable& w, PreferenceModel& m);
void FillCardSizeList(GinTable& w, PreferenceModel& m, int mode);
void FillSkillList(GinTable& w, PreferenceModel& m);
void FillAnimationSpeedList(GinTable& w, PreferenceModel& m);
void FillPointCounters(GinTable& w, PreferenceModel& m);
void FillSpeechControls(GinTable& w, PreferenceModel& m);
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

// ---- colours ----
void CopyColorsToWorkingSet(GinTable& w, PreferenceModel& m);
void CommitWorkingColors(GinTable& w, PreferenceModel& m);
void RevertPreviewColors(GinTable& w, PreferenceModel& m);
// The colour preferences from a set of pairs (target 9 is the card highlight).
void SetColourGlobals(gin::Game& g, const framework::Slots<ColourPair>& pairs);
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
void BrowseCustomBack(GinTable& w, PreferenceModel& m);
void BrowseEffectFile(GinTable& w, PreferenceModel& m, bool table);
// The controls that only enable Apply (the ace buttons).
void AceRuleChosen(PreferenceModel& m, int button);
void ResetPointsClicked(PreferenceModel& m);
// A points counter's scroll bar moved to value (inverted: the points are Max + Min - value).
void CountScrolled(PreferenceModel& m, int counter, int value);
int CountScrollValue(int counter, int points);
void SoundTest(GinTable& w, PreferenceModel& m);
inline void MusicClear(PreferenceModel& m) { framework::MusicClear(m, 4); }
void MusicTest(GinTable& w, PreferenceModel& m);
// kind 0 pitch, 1 tempo, 2 volume; button 0..2.
void SpeechLevelChosen(GinTable& w, PreferenceModel& m, int kind, int button);
void SpeechTest(GinTable& w, PreferenceModel& m);
void ColourTargetChosen(GinTable& w, PreferenceModel& m, int target);
void PreviewClicked(GinTable& w, PreferenceModel& m);
void StartOverClicked(GinTable& w, PreferenceModel& m);
void DefaultsClicked(GinTable& w, PreferenceModel& m);
void TabChanged(GinTable& w, PreferenceModel& m, int tab, int previous);
void OkClicked(GinTable& w, PreferenceModel& m);
void CancelClicked(GinTable& w, PreferenceModel& m);

// The captions of the lists.
using framework::SkillListNames;
using framework::AnimationSpeedNames;
using framework::CardBackNames;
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

// The file dialog of the Browse buttons (framework/ui/config_dialog.h).
using framework::BrowseForFile;
using framework::QtFileFilter;

}  // namespace table
