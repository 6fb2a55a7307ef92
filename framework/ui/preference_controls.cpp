/*
 * Holds the behaviour of the preferences dialog apart from its widgets: each choice is written to
 * a PreferenceControls model, which carries the shown texts, the enabled states and the pending
 * values. The first functions need only that model and its optional callbacks, while the later
 * ones also reach the program through a PreferenceHost. Most choices end by enabling "Apply", and
 * two flags restrain this: DialogFilling while code fills the controls, and Visible before the
 * dialog is up. Colours are edited in a working copy that can be set back to the applied one;
 * applying the pending values is left to the caller.
 */
#include "framework/ui/preference_controls.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace framework {

const std::array<const char*, 6> SkillListNames = {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master"};
const std::array<const char*, 5> AnimationSpeedNames = {"Very Slow", "Slow", "Moderate", "Fast", "Very Fast"};
// The position plus one is the picture number: StandardBackChosen stores index + 1, so "Mountains"
// is picture 4.
const std::array<const char*, 6> CardBackNames = {"Spheres",         "Blue Waves", "Red Crosshatch", "Mountains",
                                                  "Purple Diamonds", "Musical"};

const std::array<const char*, SoundEvents>& SoundEventNames() {
  static const std::array<const char*, SoundEvents> names = {"Start Up",  "Shuffle",   "Place Card",
                                                             "Exit",      "Lose Round", "Win Round",
                                                             "Lose Game", "Win Game",  "Knock"};
  return names;
}

// An index of -1 or one past the end gives an empty text, so callers can cut a key from the result
// without checking for a selection.
std::string ListBox::Text() const {
  if (ListIndex < 0 || ListIndex >= static_cast<int>(Items.size())) return "";
  return Items[static_cast<std::size_t>(ListIndex)];
}

// The comparison is case-sensitive and the first match wins. If nothing matches, the old selection
// stays; an empty prefix matches the first item.
bool ListBox::SelectStartingWith(const std::string& prefix) {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].rfind(prefix, 0) == 0) {
      ListIndex = static_cast<int>(i);
      return true;
    }
  return false;
}

// The pending settings hold an empty string for no file while the text box shows NoFile. The two
// functions convert between these forms, and a path must pass through UnshownFile before it is
// stored or played, or the placeholder would be taken for a file name.
std::string ShownFile(const std::string& file) { return file.empty() ? NoFile : file; }
std::string UnshownFile(const std::string& text) { return text == NoFile ? "" : text; }

// The pair tables are sized from the member ColourTargets because the parameter has been moved
// from by then. That member must therefore be declared before them in the class. The snapshot has
// one place more than there are boxes, for the animation speed.
PreferenceControls::PreferenceControls(int boxes, std::vector<ColourKind> targets, int highlightTarget,
                                       std::string caption)
    : optnum(boxes),
      Caption(std::move(caption)),
      ColourTargets(std::move(targets)),
      HighlightTarget(highlightTarget),
      OptionSnapshot(boxes + 1),
      AppliedColourPairs(static_cast<int>(ColourTargets.size())),
      WorkingColourPairs(static_cast<int>(ColourTargets.size())) {}

int BoolToCheckValue(bool flag) { return flag ? 1 : 0; }
// Only 1 counts as checked; any other value, such as a greyed box's 2, reads as off.
bool CheckValueToBool(int value) { return value == 1; }
bool Checked(const PreferenceControls& m, int box) { return m.optnum[box].Value == 1; }
// Sets the value directly without going through OptionBoxClicked, so it neither enables "Apply"
// nor runs the host's rules.
void SetCheck(PreferenceControls& m, int box, bool on) { m.optnum[box].Value = BoolToCheckValue(on); }

void EnableApply(PreferenceControls& m) {
  if (!m.DialogFilling) m.ApplyEnabled = true;
}
// Looks at Visible and not at DialogFilling, so a change made by code while the dialog is up still
// enables "Apply" here.
void EnableApplyWhileVisible(PreferenceControls& m) {
  if (m.Visible) m.ApplyEnabled = true;
}

// The key is the first two characters of the list's text, case included. The order of the list
// does not matter, but a new size needs its own two-character start. An unknown or empty key gives
// 0.
int WindowCodeOf(const std::string& key) {
  if (key == "64") return 1;
  if (key == "80") return 2;
  if (key == "10") return 3;
  if (key == "12") return 4;
  if (key == "Cu") return 5;
  if (key == "Ma") return 6;
  return 0;
}

int CardCodeOf(const std::string& key) {
  if (key == "Sm") return 1;
  if (key == "St") return 2;
  if (key == "La") return 3;
  if (key == "Ex") return 4;
  return 0;
}

// The buttons run from high to low: 0 is the highest level. The three levels of SpeechLevel map
// back to their own button, but a level in between is not kept: 100 selects button 1, and choosing
// that button writes 150.
int SpeechButton(int level) { return level >= 160 ? 0 : level >= 80 ? 1 : 2; }
int SpeechLevel(int button) {
  constexpr int levels[3] = {250, 150, 50};
  return levels[std::clamp(button, 0, 2)];
}

namespace {

std::string Browse(PreferenceControls& m, const std::string& kind, const std::string& filter,
                   const std::string& current) {
  // Without a browse callback the current file comes back, so the callers store what they already
  // had.
  return m.browse ? m.browse(kind, filter, current) : current;
}

}  // namespace

// ---- filling ----

void FillCardBackList(PreferenceControls& m) {
  m.Combo1.Items.assign(CardBackNames.begin(), CardBackNames.end());
  // Picture numbers 7 to 12 stand for the same six backs as 1 to 6: 9 becomes 3 and selects index
  // 2, "Red Crosshatch". The clamp keeps the selection inside the list for any other number, so 0
  // selects the first entry.
  const int n = m.PendingCardPicture > 6 ? m.PendingCardPicture - 6 : m.PendingCardPicture;
  m.Combo1.ListIndex = std::clamp(n, 1, 6) - 1;
}

void FillSoundControls(PreferenceControls& m) {
  // Filling starts at event 0, and the event and the shown file must change together, as the
  // browse and clear functions write to the slot of SoundEvent.
  m.SoundEvent = 0;
  m.txtSoundFileName = ShownFile(m.PendingSoundFiles[0]);
}

void ShowStandardCardBack(PreferenceControls& m, int number) {
  if (m.onShowStandardBack) m.onShowStandardBack(number > 6 ? number - 6 : number);
}

void ShowCustomCardBack(PreferenceControls& m) {
  if (m.onShowCustomBack) m.onShowCustomBack();
}

void SetDialogTextBoxColors(PreferenceControls& m) {
  if (m.onTextBoxColours) m.onTextBoxColours();
}

void SnapshotDialogOptions(PreferenceControls& m) {
  const int boxes = m.optnum.size();
  for (int box = 0; box < boxes; ++box) m.OptionSnapshot[box] = m.optnum[box].Value;
  // The last place holds the animation speed counted from 1, so 0 means that no speed is selected.
  m.OptionSnapshot[boxes] = m.cboAnimateSpeed.ListIndex + 1;
}

// ---- the controls ----

void ControlChanged(PreferenceControls& m) { EnableApply(m); }

void AnimationChosen(PreferenceControls& m, int index) {
  m.cboAnimateSpeed.ListIndex = index;
  EnableApply(m);
}

void SkillChosen(PreferenceControls& m, int index) {
  m.cboSkill.ListIndex = index;
  EnableApplyWhileVisible(m);
}

// Expects an index of 0 to 5 and stores a picture of 1 to 6, so choosing from the list never
// yields the upper set of numbers.
void StandardBackChosen(PreferenceControls& m, int index) {
  m.Combo1.ListIndex = index;
  m.PendingCardPicture = index + 1;
  ShowStandardCardBack(m, m.PendingCardPicture);
  EnableApply(m);
}

void ReadMusicControls(PreferenceControls& m) {
  m.PendingMusicMethod = m.MusicMethod;
  m.PendingMusicFile = UnshownFile(m.txtMusicFileName);
}

void MusicMethodChosen(PreferenceControls& m, int method) {
  m.MusicMethod = method;
  // Copies the method from the control to the pending value, so the control has to be set first.
  // The file name is read along with it.
  ReadMusicControls(m);
  EnableApply(m);
}

void SoundEventChosen(PreferenceControls& m, int event) {
  // The clamp keeps the event a valid index into PendingSoundFiles for the later clear and browse.
  // Switching events only shows another slot and leaves "Apply" alone.
  m.SoundEvent = std::clamp(event, 0, SoundEvents - 1);
  m.txtSoundFileName = ShownFile(m.PendingSoundFiles[static_cast<std::size_t>(m.SoundEvent)]);
}

void SoundClear(PreferenceControls& m) {
  m.txtSoundFileName = NoFile;
  m.PendingSoundFiles[static_cast<std::size_t>(m.SoundEvent)].clear();
  EnableApply(m);
}

void SoundBrowse(PreferenceControls& m) {
  const std::string chosen = Browse(m, "Sound Effect", "Sounds (*.wav) | *.wav", UnshownFile(m.txtSoundFileName));
  m.txtSoundFileName = ShownFile(chosen);
  // Only the current event's slot changes, and it gets the plain path, empty if there is none,
  // while the text box gets the shown form.
  m.PendingSoundFiles[static_cast<std::size_t>(m.SoundEvent)] = chosen;
  EnableApply(m);
}

void MusicBrowse(PreferenceControls& m) {
  m.PendingMusicFile = Browse(m, "MIDI Music", "Midi Files (*.mid) | *.mid", UnshownFile(m.txtMusicFileName));
  m.txtMusicFileName = ShownFile(m.PendingMusicFile);
  m.MusicTestEnabled = m.txtMusicFileName != NoFile;
  EnableApply(m);
}

void MusicClear(PreferenceControls& m, int musicBox) {
  m.txtMusicFileName = NoFile;
  m.MusicTestEnabled = false;
  m.PendingMusicFile.clear();
  // Music may not stay switched on without a file, the same rule that OptionBoxClicked enforces
  // when the box is checked.
  SetCheck(m, musicBox, false);
  EnableApply(m);
}

void SpeechBrowse(PreferenceControls& m, bool font) {
  if (font) m.txtSpeechFont = Browse(m, "WinSpeech Voice Font", "Voice Fonts (*.wsf) | *.wsf", m.txtSpeechFont);
  else
    m.txtSpeechDict = Browse(m, "WinSpeech Phonetic Dictionary", "Dictionaries (*.wsd) | *.wsd", m.txtSpeechDict);
  EnableApply(m);
}

void HelpClicked(PreferenceControls& m) {
  // Help numbers follow the tabs from 2001, so tab 3 opens 2004.
  if (m.onHelp) m.onHelp(2001 + m.Tab);
}

void TabShown(PreferenceControls& m, int tab) {
  constexpr int CardBackTab = 3;
  // Standard cards are shown at their actual size; the others are scaled.
  if (tab == CardBackTab)
    m.Label16Text = m.cboCardSize.ListIndex == 1 ? "" : "(Cards may appear differently at actual size displayed)";
  m.DragNoteVisible = false;
  m.HelpContext = 2001 + tab;
}

// ---- the Colors tab ----

void CheckHiliteCommand(PreferenceControls& m) {
  // A back colour of 0 is black, which for this target means inverted highlighting. The button for
  // black is offered only while the colour is something else. The working pair is read, so a new
  // colour must be stored before this is called.
  if (m.WorkingColourPairs[m.HighlightTarget].Back != 0) {
    m.ColourHint = "To see cards clearly, use a light color.  Select black for inverted highlighting.";
    m.BlackVisible = true;
  } else {
    m.ColourHint = "To see cards clearly, use a light color.  (Black indicates inverted highlighting.)";
    m.BlackVisible = false;
  }
}

void ColourTargetChosen(PreferenceControls& m, int target, bool tableEffect, bool matEffect, long statusBarBack) {
  // Needs at least one colour target; with an empty list the upper bound would be -1, which clamp
  // does not allow.
  target = std::clamp(target, 0, static_cast<int>(m.ColourTargets.size()) - 1);
  m.ColourTarget = target;
  m.ColourHint.clear();
  m.BlackVisible = false;
  if (target == 0 && tableEffect)
    m.ColourHint = "Table color may be changed but is not displayed while Table Effect is enabled.";
  else if (target == 1 && matEffect)
    m.ColourHint = "Mat color may be changed but is not displayed while Mat Effect is enabled.";
  else if (target == 6)
    m.ColourHint = "To see cards clearly, use a light color.";
  else if (target == m.HighlightTarget)
    CheckHiliteCommand(m);
  const ColourPair& p = m.WorkingColourPairs[target];
  switch (m.ColourTargets[static_cast<std::size_t>(target)]) {
    case ColourKind::BackAndText:
      m.SampleBack = p.Back;
      m.SampleText = p.Text;
      m.SampleCaption = "Text Color";
      m.ColourBackEnabled = m.ColourTextEnabled = true;
      // A target with both colours starts on its back colour, so NewColour edits that until
      // ColourTextSelected is changed.
      m.ColourTextSelected = false;
      m.PreviewEnabled = true;
      break;
    case ColourKind::Text:
      // This target has no back colour of its own, so the sample borrows the status bar's.
      // ColourTextSelected is set so that NewColour writes to the text half of the pair and leaves
      // the unused back alone.
      m.SampleBack = statusBarBack;
      m.SampleText = p.Text;
      m.SampleCaption = "Text Color";
      m.ColourBackEnabled = false;
      m.ColourTextEnabled = true;
      m.ColourTextSelected = true;
      m.PreviewEnabled = false;
      break;
    case ColourKind::Back:
      m.SampleBack = p.Back;
      m.SampleCaption.clear();
      m.ColourBackEnabled = true;
      m.ColourTextEnabled = false;
      m.ColourTextSelected = false;
      m.PreviewEnabled = true;
      break;
  }
}

void NewColour(PreferenceControls& m) {
  ColourPair& p = m.WorkingColourPairs[m.ColourTarget];
  // The flag picks the same half in three places: the edited pair, the start colour and the
  // sample. All three have to agree, or the sample would show a colour that was not stored.
  // Without a chooser the sample's own colour is written back.
  long& edited = m.ColourTextSelected ? p.Text : p.Back;
  const long start = m.ColourTextSelected ? m.SampleText : m.SampleBack;
  const long chosen = m.chooseColour ? m.chooseColour(start) : start;
  edited = chosen;
  (m.ColourTextSelected ? m.SampleText : m.SampleBack) = chosen;
  m.ApplyEnabled = true;
  if (m.ColourTarget == m.HighlightTarget) CheckHiliteCommand(m);
  else m.BlackVisible = false;
}

void BlackClicked(PreferenceControls& m) {
  m.SampleBack = 0;
  // Stored before the check below, which then sees black, changes the hint and hides the button.
  m.WorkingColourPairs[m.HighlightTarget].Back = 0;
  CheckHiliteCommand(m);
  m.ApplyEnabled = true;
}

// Drops colours that were edited but not applied, and returns true if at least one pair had
// differed.
bool RevertWorkingColours(PreferenceControls& m) {
  bool differed = false;
  for (int i = 0; i < m.WorkingColourPairs.size(); ++i)
    if (m.WorkingColourPairs[i] != m.AppliedColourPairs[i]) {
      m.WorkingColourPairs[i] = m.AppliedColourPairs[i];
      differed = true;
    }
  return differed;
}

// ---- the controls that reach the program's window ----

namespace {
double colourCountOverride = 0;
}  // namespace

// A count of 0 or less ends the override, and the real screen is asked again.
void OverrideScreenColourCount(double colours) { colourCountOverride = colours; }

double ScreenColourCount() {
  if (colourCountOverride > 0) return colourCountOverride;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen 24 bits are assumed, which gives 16777216 colours and so no warning. The
  // count is a double because 2 to the power of 32 would not fit a 32-bit integer.
  const int bits = screen ? screen->depth() : 24;
  return std::pow(2.0, bits);
}

// Warns at exactly 256 colours (8 bits) and at 16 or fewer (4 bits or less). Other counts give an
// empty text, which WarnColorDepth takes as nothing to say.
std::string ColourDepthWarning(double colours) {
  std::string text;
  if (colours == 256) {
    text =
        "Warning: At the current 256-color system resolution setting,\n"
        "the simultaneous or repeated use of different 256-color images\n"
        "will likely cause incorrect color displays.\n"
        "\n"
        "This is an unavoidable side-effect of the manner in which\n"
        "256-color palettes are managed by the hardware and software\n"
        "graphics sub-systems.\n";
  } else if (colours <= 16) {
    text =
        "Warning: At the current 16-color system resolution setting,\n"
        "the use of images of 256 or more colors for the Table Effect,\n"
        "Mat Effect and/or Custom Card Back, will likely result in\n"
        "unattractive color displays.\n";
  } else {
    return {};
  }
  return text +
         "\n"
         "You are advised to select 16-color images only, or adjust your\n"
         "system configuration to a color resolution greater than 256\n"
         "colors.";
}

void WarnColorDepth(PreferenceHost& h, PreferenceControls& m) {
  if (m.ColorWarningShown) return;
  const std::string text = ColourDepthWarning(h.ScreenColours());
  if (text.empty()) return;
  // Set only once there is a warning to show, so a check on a deeper screen does not use up the
  // single warning this model allows.
  m.ColorWarningShown = true;
  h.ShowMessage(text, "Color Display Warning");
}

// Missing devices hide their controls and also uncheck their boxes, so an option that cannot be
// seen does not stay on. Without a wave device speech goes too, whatever the speech argument says.
// With wave but no speech system, only the speech part is hidden and the label gets the other
// text.
void ShowDevices(PreferenceControls& m, bool wave, bool speech, bool midi, int musicBox) {
  m.SoundControlsVisible = m.SpeechControlsVisible = m.SoundSyncVisible = m.SpeechNoteVisible = wave;
  m.optnum[5].Visible = m.optnum[6].Visible = m.optnum[51].Visible = wave;
  m.Label7Visible = m.Label8Visible = !wave;
  m.Label8Text = "Your system is not configured to play speech.";
  if (!wave) {
    SetCheck(m, 5, false);
    SetCheck(m, 6, false);
  } else if (!speech) {
    m.Label8Text = "        Speech System (32-bit) not installed.";
    m.Label8Visible = true;
    m.SpeechControlsVisible = m.SpeechNoteVisible = false;
    m.optnum[6].Visible = false;
    SetCheck(m, 6, false);
  }
  m.MusicControlsVisible = m.optnum[musicBox].Visible = midi;
  m.Label9Visible = !midi;
  if (!midi) SetCheck(m, musicBox, false);
}

// While the dialog is being filled the value is stored and nothing else happens: no warning, no
// refusal, no rules. Otherwise the host's rules run last, even after a refused music box, so they
// see the final value of the box.
void OptionBoxClicked(PreferenceHost& h, PreferenceControls& m, int box, int value, int musicBox) {
  if (box < 0 || box >= m.optnum.size()) return;
  m.optnum[box].Value = value;
  if (m.DialogFilling) return;
  const bool checking = value == 1;
  // The sum counts the pictures in use, with the box just clicked already included. Box 1 alone
  // gives 0 + 1 + 0 = 1 and no warning; with a custom card back it gives 1 + 1 + 0 = 2, and the
  // colour depth is checked.
  if ((box == 1 || box == 2) && checking && m.CardBackKind + m.optnum[1].Value + m.optnum[2].Value > 1) {
    WarnColorDepth(h, m);
    m.ApplyEnabled = true;
  } else if (box == musicBox && checking && UnshownFile(m.txtMusicFileName).empty()) {
    h.RingBell();
    h.ShowMessage("Select music file before enabling music.", "Cannot Enable Music");
    // The check is taken back and "Apply" is left as it was, since nothing has changed.
    SetCheck(m, musicBox, false);
  } else {
    m.ApplyEnabled = true;
  }
  h.EnforceRules(box);
}

void ScreenSizeChosen(PreferenceHost& h, PreferenceControls& m, int index) {
  m.cboScreenSize.ListIndex = index;
  if (!m.Visible) return;
  m.ApplyEnabled = true;
  const std::string key = m.cboScreenSize.Text().substr(0, 2);
  m.PendingWindowSize = WindowCodeOf(key);
  // When the host has no card sizes for a maximized window, the card size list stays as it is; the
  // new window size is already pending.
  if (m.PendingWindowSize == 6 && !h.CardSizesForMaximized()) return;
  // The flag is saved and restored rather than simply cleared, so a call made during a larger
  // filling does not end it early. While it is set, a CardSizeChosen call does not switch
  // CardResize to 1.
  const bool filling = m.DialogFilling;
  m.DialogFilling = true;
  h.RecomputeCardSizes(key);
  m.DialogFilling = filling;
}

void CardSizeChosen(PreferenceControls& m, int index) {
  m.cboCardSize.ListIndex = index;
  if (!m.Visible) return;
  m.ApplyEnabled = true;
  m.PendingCardSize = CardCodeOf(m.cboCardSize.Text().substr(0, 2));
  // A card size picked by the user selects resize button 1; one set while the controls are being
  // filled leaves the button alone.
  if (!m.DialogFilling) m.CardResize = 1;
}

void CardResizeChosen(PreferenceHost& h, PreferenceControls& m, int button) {
  m.CardResize = button;
  if (!m.Visible) return;
  m.ApplyEnabled = true;
  if (button == 2 || button == 3) {
    const bool filling = m.DialogFilling;
    m.DialogFilling = true;
    // The empty key tells the host that no new window size was chosen, in contrast to the call in
    // ScreenSizeChosen.
    h.RecomputeCardSizes("");
    m.DialogFilling = filling;
  }
}

void CardBackKindChosen(PreferenceHost& h, PreferenceControls& m, int kind) {
  m.CardBackKind = kind;
  // The 1 stands for the custom back itself, so the warning needs at least one of boxes 1 and 2 to
  // be checked as well.
  if (kind == 1 && !m.DialogFilling && 1 + m.optnum[1].Value + m.optnum[2].Value > 1) WarnColorDepth(h, m);
  m.CustomBrowseEnabled = kind == 1;
  m.StandardBackListEnabled = kind == 0;
  EnableApply(m);
}

void SoundTest(PreferenceHost& h, PreferenceControls& m) {
  const std::string file = UnshownFile(m.txtSoundFileName);
  // Even with sound effects off: the player asked to hear it.
  if (!file.empty() && h.WaveDevice()) h.TestSound(file);
}

void MusicTest(PreferenceHost& h, PreferenceControls& m) {
  // The button's caption serves as the state: "Test" starts the file and turns to "Stop", and the
  // next click passes an empty name to end the music. Changing the caption's wording elsewhere
  // would break this switch.
  if (m.MusicTestCaption == "Test") {
    h.TestMusic(UnshownFile(m.txtMusicFileName));
    m.MusicTestCaption = "Stop";
    m.MusicTestActive = true;
  } else {
    h.TestMusic("");
    m.MusicTestCaption = "Test";
  }
}

void SpeechLevelChosen(PreferenceHost& h, PreferenceControls& m, int kind, int button) {
  // Clamped before it is stored, so the marked button and the level sent to the host match: button
  // 5 is kept as 2 and sends 50. A kind other than 0 or 1 is treated as the volume.
  button = std::clamp(button, 0, 2);
  if (kind == 0) m.PitchButton = button;
  else if (kind == 1) m.TempoButton = button;
  else m.VolumeButton = button;
  h.SetSpeechLevel(kind, SpeechLevel(button));
  EnableApply(m);
}

}  // namespace framework
