// The pinochle Preferences dialog's model, free of widgets: on the shared part of every
// rummy-family dialog's model (framework/ui/preference_controls.h) the pinochle option set
// (pinochle/players/options.h): filling the dialog from a player's preferences, the rules
// between the boxes, what each control does, and Apply, OK and Cancel, which take the dialog
// back into the preferences and have the window redo only what changed.
//
// The model reaches its window only through PreferenceWindow, so the dialog can be shown and
// tested on its own.
#pragma once

#include <array>
#include <string>

#include "framework/ui/preference_controls.h"
#include "pinochle/players/options.h"

namespace pinochle_ui {

constexpr int ColourTargets = 11;
constexpr int HighlightTarget = 8;  // "Card Highlight"
extern const std::array<const char*, ColourTargets> ColourTargetNames;

// What the dialog asks of the window whose preferences it edits.
class PreferenceWindow {
 public:
  virtual ~PreferenceWindow() = default;
  // The player's preferences as the store holds them, and the game the engine plays.
  virtual pinochle::PinochleOptions& Options() = 0;
  virtual pinochle::Game& game() = 0;
  // The devices found at start-up.
  virtual bool WaveDeviceAvailable() const = 0;
  virtual bool MidiDeviceAvailable() const = 0;
  virtual bool SpeechAvailable() const = 0;
  // The screen: its colours, its width and its available height in pixels.
  virtual double ScreenColours() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int AvailableHeight() const = 0;
  // Whether the window is maximized now.
  virtual bool Maximized() const = 0;
  // The options, changed by the dialog, put in force on the window.
  virtual void TakeOptions() {}
  // The window work of a changed option (the options already hold the new values).
  virtual void DoWork(pinochle::Work work) = 0;
  // Saves the preferences (with "Save Preferences" on) and "LastPlayer".
  virtual void SavePreferences() = 0;
  // The colours of the options shown everywhere (after a commit or a revert).
  virtual void ApplyColoursAndRedraw() = 0;
  // The colour of one target shown in its places at once (Start Over and Preview).
  virtual void ShowTargetColour(int target) = 0;
  // The Colors tab's status-bar test, and the bar as play shows it again.
  virtual void ShowColourTest() = 0;
  virtual void EndColourTest() = 0;
  // With the status bar's counters (box 47) changed by Cancel: the bar laid out again.
  virtual void RelayoutStatusBar() = 0;
  virtual void StartNewGame() = 0;
  virtual void ClearActionMessage() = 0;
  virtual void RingBell() = 0;
  virtual void Say(const std::string& text) = 0;
  virtual void StopSpeech() = 0;
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  virtual void ShowBusyPointer(bool busy) = 0;
  // Plays a sound file, a piece of music (empty: stops the music) for the dialog's tests.
  virtual void TestSound(const std::string& file) = 0;
  virtual void TestMusic(const std::string& file) = 0;
  // The music of the preferences started again (after a music test).
  virtual void RestartMusic() = 0;
};

struct PreferenceModel : framework::PreferenceControls {
  PreferenceModel();
  // The Rules tab's scoring frame and the Dealing tab's new-game promise for this opening.
  std::string ScoringFrameCaption = "Scoring";
  pinochle::PreferencesDialogSession Session;
  // The work the last Apply did, in order.
  std::vector<pinochle::Work> LastWork;
  // The effect files as the dialog shows them (Browse changes them; Cancel puts them back).
  std::string TableEffectFile, MatEffectFile;
};

// The window as the shared routines of the dialog's controls reach it.
class PinochlePreferenceHost : public framework::PreferenceHost {
 public:
  PinochlePreferenceHost(PreferenceWindow& w, PreferenceModel& m) : w_(w), m_(m) {}
  double ScreenColours() const override;
  void RingBell() override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void EnforceRules(int box) override;
  void RecomputeCardSizes(const std::string& key) override;
  // Every entry of the window-size list, "Maximized" included, has the cards that fit it.
  bool CardSizesForMaximized() const override { return true; }
  bool WaveDevice() const override;
  void TestSound(const std::string& file) override;
  void TestMusic(const std::string& file) override;
  void SetSpeechLevel(int kind, int level) override;

 private:
  PreferenceWindow& w_;
  PreferenceModel& m_;
};

// The colour pairs of the options (targets 0..10) and the options from the pairs.
framework::Slots<framework::ColourPair> ColourPairsOf(const pinochle::PinochleOptions& o);
void SetColourOptions(pinochle::PinochleOptions& o, const framework::Slots<framework::ColourPair>& pairs);
framework::Slots<framework::ColourPair> FactoryColourPairs();

// The card sizes (1 Small .. 4 Extra Large) a window size allows, by the first two letters of
// the window-size list's entry ("Ma" maximized, "Cu" custom): the cards must fit the height.
std::array<bool, 4> CardSizesAllowed(const std::string& key, int availableHeight, int customHeight);

// ---- filling ----
void FillPreferencesDialog(PreferenceWindow& w, PreferenceModel& m);
void FillOptionCheckboxes(PreferenceWindow& w, PreferenceModel& m);
void ActivatePreferences(PreferenceWindow& w, PreferenceModel& m);

// ---- rules between the boxes and sizes ----
void EnforceOptionRules(PreferenceWindow& w, PreferenceModel& m, int box);
void RecomputeCardSizeChoices(PreferenceWindow& w, PreferenceModel& m, const std::string& key);

// ---- applying ----
void ApplyPreferences(PreferenceWindow& w, PreferenceModel& m);
void ApplyChangedPreferences(PreferenceWindow& w, PreferenceModel& m);
void CommitWorkingColors(PreferenceWindow& w, PreferenceModel& m);
void RevertPreviewColors(PreferenceWindow& w, PreferenceModel& m);
void WarnColorDepth(PreferenceWindow& w, PreferenceModel& m);

// ---- what each control does ----
void BrowseCustomBack(PreferenceWindow& w, PreferenceModel& m);
void BrowseEffectFile(PreferenceWindow& w, PreferenceModel& m, bool table);
void SpeechTest(PreferenceWindow& w, PreferenceModel& m);
void ColourTargetChosen(PreferenceWindow& w, PreferenceModel& m, int target);
void PreviewClicked(PreferenceWindow& w, PreferenceModel& m);
void StartOverClicked(PreferenceWindow& w, PreferenceModel& m);
void DefaultsClicked(PreferenceWindow& w, PreferenceModel& m);
void TabChanged(PreferenceWindow& w, PreferenceModel& m, int tab, int previous);
void OkClicked(PreferenceWindow& w, PreferenceModel& m);
void CancelClicked(PreferenceWindow& w, PreferenceModel& m);

}  // namespace pinochle_ui
