// The pinochle option set without Qt: the 53 option boxes of the Preferences dialog with their
// keys and defaults, the other keys of a player's settings section, reading and writing them
// in the settings store (application "Pinochle"), Safe Mode, the rules that tie the boxes
// together, and the work each changed option asks for.
//
// Flags are stored as "-1"/"0" ("LastExitOK" as "True"/"False"); any text starting "True" reads
// as -1. A player's section is deleted before each save and only values that differ from their
// defaults are written back, so an absent key always means its default.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pinochle/engine/game.h"

namespace pinochle {

constexpr const char* SettingsApp = "Pinochle";
constexpr const char* ProgramSection = "Pinochle";
constexpr int OptionBoxCount = 53;
// Boxes that do not stand for a stored flag of their own.
constexpr int BoxMusic = 4;        // MusicEnabled with the play method
constexpr int BoxDisplayErrorBox = 9;
constexpr int BoxAutoResume = 14;  // "LastPlayer" of the program section
constexpr int BoxNoPlayHilite = 28;  // never stored
constexpr int BoxSpare = 33;       // hidden, never read or written

struct OptionBox {
  int Box;
  const char* Tab;
  const char* Caption;
  const char* Key;  // nullptr for boxes without a key of their own
  bool Default;
};
const std::array<OptionBox, OptionBoxCount>& OptionBoxes();

enum ColourKey {
  MainTableColor, MatColor, ScoresheetBackColor, ScoresheetTextColor, ErrorBackColor, ErrorTextColor,
  ScoreWinColor, ScoreLossColor, MeldColor, DialogBackColor, CardHiliteColor, MeldFlashColor, MeldScoreColor,
  ColourKeyCount
};
struct ColourSetting {
  const char* Key;
  long Default;  // red + 256 x green + 65536 x blue
};
const std::array<ColourSetting, ColourKeyCount>& ColourSettings();

// The file keys with their defaults below the program folder ("Music" has its own default).
enum FileKey {
  CustomCardFile, TableEffectFile, MatEffectFile, SoundEntry, SoundExit, SoundGameWin, SoundGameLose,
  SoundRoundWin, SoundRoundLose, SoundShuffle, SoundCardPlace, SoundKnock, WinSpeechFont, WinSpeechDict,
  FileKeyCount
};
struct FileSetting {
  const char* Key;
  const char* Default;  // below the program folder
};
const std::array<FileSetting, FileKeyCount>& FileSettings();

// A player's preferences as the store holds them.
struct PinochleOptions {
  std::array<bool, OptionBoxCount> Box{};
  int MusicPlayMethod = 2;
  int Animation = 3;
  int OpponentSkill = 2;
  int CardPicture = 1;
  int Resolution = 640;
  int CustomHeight = 0;
  int CustomWidth = 0;
  int CardSize = 2;  // the size code, + 10 per window size, + 20 largest that fits
  int WinSpeechTempo = 250;
  int WinSpeechPitch = 150;
  int WinSpeechVolume = 250;
  std::array<long, ColourKeyCount> Colours{};
  std::array<std::string, FileKeyCount> Files{};
  std::string Music;
  // Safe Mode's hold: the values stored before Safe Mode forced its own, written back by a save
  // of this run for each forced option the player has not changed since.
  struct Held {
    bool Active = false;
    bool Value = false;
  };
  std::array<Held, OptionBoxCount> SafeModeHeld{};
  bool ResolutionHeld = false;
  int ResolutionBeforeSafeMode = 640;

  PinochleOptions();
};

// The default of a file key as a full path below the program folder; "Music" is the Windows
// folder's piece when it exists, else empty.
std::string DefaultFilePath(int fileKey, const std::string& programFolder);
std::string DefaultMusicPath(const std::string& windowsFolder);

// Reads a player's section in the order of the key table. A table or mat effect never set is
// on where the screen shows more than 256 colours. Safe Mode switches the effects, music,
// speech and sound effects off and takes the window as 640 for this run only (see Held).
// The older custom-back name "<program folder>/rumback<n>.wmf" is accepted.
PinochleOptions LoadPreferenceValues(const std::string& section, double screenColours, bool safeMode,
                                     const std::string& programFolder, const std::string& windowsFolder);
// Deletes the section, then writes the keys whose values differ from their defaults, in the
// save order. Writes nothing for an empty section name.
void SavePreferences(const PinochleOptions& options, const std::string& section, const std::string& programFolder,
                     const std::string& windowsFolder);
// The keys SavePreferences considers, in its order.
const std::vector<std::string>& SaveOrder();
// "LastPlayer" of the program section as applying the dialog writes it: the player's name
// while "Resume the previous game" (box 14) is on, else empty.
void SaveLastPlayer(const PinochleOptions& options, const std::string& playerName);
// The player's change of a box in the dialog ends Safe Mode's hold on it.
void ReleaseSafeModeHold(PinochleOptions& options, int box);

// The clean-exit mark: false when the previous run did not end normally ("LastExitOK" absent
// reads as a clean exit). MarkRunStarted writes "False" until the next clean exit writes "True".
bool PreviousExitWasClean();
void MarkRunStarted();
void MarkCleanExit();
// After an unclean exit the player is asked whether to start in Safe Mode (`askSafeMode`
// answers "Yes" with true); then the run is marked as started. Returns Safe Mode.
struct SafeModeQuestion {
  std::string Caption;
  std::string Text;
};
bool CheckPreviousExit(const std::function<bool(const SafeModeQuestion&)>& askSafeMode);

// The values the engine reads, from the options: the boxes of its rules, deal, play and display
// flags, the opponent's skill and the sound files it plays.
void ApplyOptionsToEngine(const PinochleOptions& options, Preferences& engine);

// ---- the rules between the boxes ----
struct OptionDialogState {
  std::array<bool, OptionBoxCount> Checked{};
  std::array<bool, OptionBoxCount> Enabled{};
  bool ScoringChangeAllowed = true;
  std::string ScoringFrameCaption;
  bool StatusScoresNoteVisible = false;
  OptionDialogState() { Enabled.fill(true); }
};
// box -1 applies every rule (a dialog just filled); a box applies the rules of that box.
void EnforceOptionRules(OptionDialogState& state, int box);

// ---- the work a changed option asks for, in the order it is done ----
enum class Work {
  Relayout,            // window or card size: hide, resize, redraw the whole table, refresh the previews
  RedrawCardsCorners,  // box 17
  ResortPlayerHand,    // boxes 23, 25, 26, 32, 38
  RedrawOpponentHand,  // boxes 30, 31, 32, 38
  ReloadCardBack,
  ApplySkill,
  RefreshScoresheet,   // boxes 36, 37
  RelayoutOpponentArea,  // boxes 48, 49
  RedrawStatusBar,     // boxes 10, 37, 48, 49
  RelayoutStatusBar,   // box 47
  ApplyMusicSettings,  // box 4, the music file or the play method
  CommitWorkingColors,
  ReloadMatEffect,
  ReloadTableEffect,
  Redraw3DFrames,      // box 3
  SaySpeechOn,         // box 6 now on: "I will speak"
  SaySpeechOff,        // box 6 now off: "I will be silent"
  RememberDealChange,  // boxes 24, 34: a new game when the dialog closes
  // always, last:
  RedrawRulesPanel,
  TakeSpeechPaths,
  TakeSoundFiles,
  RecolourFileBoxes,
  SetQuickDisplayFromOption,  // the quick-display flag from box 27 (never the AutoPlayer's "Quickly")
};
struct OptionChanges {
  std::array<bool, OptionBoxCount> Before{};
  std::array<bool, OptionBoxCount> After{};
  bool SizeChanged = false;
  bool CardBackChanged = false;
  bool SkillChanged = false;
  bool MusicFileOrMethodChanged = false;
  bool ColoursChanged = false;
  bool MatEffectFileChanged = false;
  bool TableEffectFileChanged = false;
};
std::vector<Work> ChangedPreferenceWork(const OptionChanges& changes);

// One opening of the Preferences dialog: a deal option applied while a round runs starts a new
// game when the dialog closes, by OK or Cancel alike (an Apply then Cancel would otherwise
// leave the round on the other deck's rules).
class PreferencesDialogSession {
 public:
  void NoteApplied(const std::vector<Work>& work);
  bool StartsNewGameOnClose(bool roundRunning) const { return dealOptionsChanged_ && roundRunning; }

 private:
  bool dealOptionsChanged_ = false;
};

}  // namespace pinochle
