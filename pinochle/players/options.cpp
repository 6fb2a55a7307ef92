// The pinochle option set; see options.h.
#include "pinochle/players/options.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/runtime/conventions.h"
#include "platform/settings/setting_values.h"

namespace pinochle {

namespace {

using platform::SettingValue;

constexpr bool T = true;
constexpr bool F = false;

// Each row's number equals its position and is the index into PinochleOptions::Box and
// SafeModeHeld, so rows cannot be moved or dropped alone. LoadPreferenceValues skips a null key,
// which leaves that box at its default unless another rule sets it. A new key has to go into
// kSaveOrder as well: a save clears the section first and writes back just the names listed there.
const std::array<OptionBox, OptionBoxCount> kBoxes = {{
    {0, "", "Save Preferences", "AutoSave", T},
    {1, "Screen", "Enable Table effect", "TableEffect", T},
    {2, "Screen", "Enable Mat effect", "MatEffect", T},
    {3, "Screen", "Suppress 3D effect", "No3D", F},
    {4, "Music", "Enable", "MusicEnabled", T},
    {5, "Sound", "Enable", "SoundEnabled", T},
    {6, "Speech", "Enable", "SpeakToMe", T},
    {7, "Dealing", "Cut for deal at the start of each new game", "NewGameDealCut", F},
    {8, "Dealing", "Do not deal cards individually", "QuickDeal", F},
    {9, "Messages", "Display errors as dialog boxes", "DisplayErrorBox", F},
    {10, "Messages", "Suppress status messages (except errors) ", "NoStatus", F},
    {11, "Messages", "Suppress reminders of who starts each round ", "NoStartReminder", F},
    {12, "Messages", "Do not sound the bell (or beep) ", "NoBell", F},
    {13, "Automatic", "Start dealing automatically", "AutoStart", F},
    {14, "Automatic", "Resume the previous game when starting Pinochle", nullptr, F},
    {15, "Automatic", "Move the mouse pointer with the cards", "AutoMouse", F},
    {16, "Automatic", "Move the mouse pointer to message boxes", "AutoDialog", F},
    {17, "Cards", "Draw rounded corners on cards", "TrueCorners", F},
    {18, "Cards", "Display tricks face-up at end of round", "ShowEndTricks", F},
    {19, "Animation", "Suppress card display when dragging", "NoCardDrag", F},
    {20, "Animation", "Suppress card animation", "NoAnimation", F},
    {21, "Player", "Play protect (confirm from popup menu)", "ConfirmPlay", F},
    {22, "Player", "Warn if card is meldable", "CheckMeldablePlay", F},
    {23, "Player", "Do not sort player's hand", "NoPlayerSort", F},
    {24, "Dealing", "Deal 16 cards each", "Deal16", F},
    {25, "Player", "When sorting, sort within suits", "SortBySuit", F},
    {26, "Player", "Display suit groups at staggered height levels", "StaggerHand", F},
    {27, "Opponent", "Quick display (do not pause)", "QuickDisplay", F},
    {28, "Opponent", "Suppress highlighting when card is played", nullptr, F},
    {29, "Opponent", "Suppress highlighting when stock card is taken", "NoStockHilite", F},
    {30, "Opponent", "Display cards face up...", "ShowOpponent", F},
    {31, "Screen", "Hide Rules/Bonuses panel", "NoRulesPanel", F},
    {32, "Cards", "Display melded cards in color", "ColorMelds", F},
    {33, "Bonuses", "Spare 33", nullptr, F},
    {34, "Dealing", "Use 64 card deck (including 7 and 8)", "Stock64", F},
    {35, "Messages", "Suppress Tool Tips", "NoTips", F},
    {36, "Rules", "Score all tricks (phases one and two)", "AllTricks", F},
    {37, "Rules", "Score by round", "ScoreByRound", F},
    {38, "Rules", "Simplified scoring", "ScoreBase5", F},
    {39, "Rules", "Red pinochle (Queen of Hearts and Jack of Diamonds)", "RedPinochle", F},
    {40, "Rules", "Must overplay", "MustOverPlay", F},
    {41, "Rules", "Dix must be melded alone", "DixAlone", F},
    {42, "Rules", "Permit roundhouse melds of four marriages", "Roundhouse", F},
    {43, "Player", "Knock automatically", "AutoKnock", F},
    {44, "Bonuses", "Taking the last trick (10 points)", "LastTrick", F},
    {45, "Bonuses", "Roundhouse (240 points instead of 220 points)", "RoundhouseBonus", F},
    {46, "Bonuses", "Dealing a dix as the stock trump card (10 points)", "DixDealt", F},
    {47, "Player", "Display meldable points in hand", "DisplayMeldablePoints", F},
    {48, "Screen", "In the title bar", "TitleBarScores", F},
    {49, "Screen", "In the status bar (and suppress status messages)", "StatusScores", F},
    {50, "Animation", "Use standard mousepointer icons", "StandardPointers", F},
    {51, "Sound", "Do not wait for silence between sounds and related actions", "NoSoundSync", F},
    {52, "Dealing", "Deal cards silently", "QuietDeal", F},
}};

// A colour's position is its index in PinochleOptions::Colours. Red is in the lowest byte and blue
// in the highest, so 0x0000FF is red and 8454143, which is 0x80FFFF, is full red and green with
// half blue, a light yellow.
const std::array<ColourSetting, ColourKeyCount> kColours = {{
    {"MainTableColor", 0xC00000},       // the window's design background
    {"MatColor", 0x808000},             // the table's design background
    {"ScoresheetBackColor", 0xC0C0C0},  // light grey
    {"ScoresheetTextColor", 0x000000},  // palette 0, black
    {"ErrorBackColor", 0x0000FF},       // palette 12, light red
    {"ErrorTextColor", 0x000000},
    {"ScoreWinColor", 0x800000},        // palette 1, blue
    {"ScoreLossColor", 0x000080},       // palette 4, red
    {"MeldColor", 8454143},             // light yellow
    {"DialogBackColor", 0xC0C0C0},      // the status bar's background
    {"CardHiliteColor", 0x00FF00},      // palette 10, light green
    {"MeldFlashColor", 0xFFFF00},       // palette 11, light cyan
    {"MeldScoreColor", 0x008000},       // palette 2, green
}};

// The position is the file key. The paths begin with a slash and are joined straight onto the
// program folder, so that folder must come without one at its end.
const std::array<FileSetting, FileKeyCount> kFiles = {{
    {"CustomCardFile", "/CardBack/Orlane.wmf"},
    {"TableEffectFile", "/Effects/Mahogany.wmf"},
    {"MatEffectFile", "/Effects/GrnCloth.wmf"},
    {"SoundEntry", "/Sounds/zkenter.wav"},
    {"SoundExit", "/Sounds/zkexit.wav"},
    {"SoundGameWin", "/Sounds/zkwngame.wav"},
    {"SoundGameLose", "/Sounds/zklsgame.wav"},
    {"SoundRoundWin", "/Sounds/zkwnrnd.wav"},
    {"SoundRoundLose", "/Sounds/zklsrnd.wav"},
    {"SoundShuffle", "/Sounds/shuffle.wav"},
    {"SoundCardPlace", "/Sounds/card.wav"},
    {"SoundKnock", "/Sounds/knock.wav"},
    {"WinSpeechFont", "/Speech/usenm11a.wsf"},
    {"WinSpeechDict", "/Speech/general.wsd"},
}};

// The save order; the names in brackets are written by their own rules.
const std::vector<std::string> kSaveOrder = {
    "AutoStart", "AutoSave", "No3D", "CardPicture", "CustomCardFile", "Resolution", "CustomHeight", "CustomWidth",
    "CardSize", "MainTableColor", "MatColor", "ScoresheetBackColor", "ScoresheetTextColor", "ErrorBackColor",
    "ErrorTextColor", "ScoreWinColor", "ScoreLossColor", "MeldColor", "DialogBackColor", "CardHiliteColor",
    "MeldFlashColor", "MeldScoreColor", "TableEffect", "MatEffect", "TableEffectFile", "MatEffectFile",
    "NoAnimation", "Animation", "StandardPointers", "NoCardDrag", "TitleBarScores", "StatusScores", "NoStatus",
    "NoBell", "NoSoundSync", "NoStartReminder", "QuickDeal", "QuietDeal", "ShowEndTricks", "TrueCorners",
    "NewGameDealCut", "SoundEntry", "SoundExit", "SoundGameWin", "SoundGameLose", "SoundRoundWin",
    "SoundRoundLose", "SoundShuffle", "SoundCardPlace", "SoundKnock", "SoundEnabled", "SpeakToMe",
    "WinSpeechFont", "WinSpeechDict", "WinSpeechVolume", "WinSpeechPitch", "WinSpeechTempo", "Music",
    "MusicEnabled", "NoStockHilite", "ColorMelds", "OpponentSkill", "ShowOpponent", "NoRulesPanel",
    "QuickDisplay", "ConfirmPlay", "CheckMeldablePlay", "StaggerHand", "Deal16", "SortBySuit", "NoPlayerSort",
    "AutoMouse", "AutoDialog", "ScoreBase5", "AllTricks", "NoTips", "Stock64", "DisplayMeldablePoints",
    "DixDealt", "RoundhouseBonus", "LastTrick", "MustOverPlay", "DixAlone", "RedPinochle", "ScoreByRound",
    "Roundhouse", "AutoKnock",
    // The error-box choice is written like every other flag, so the dialog shows it as saved.
    "DisplayErrorBox",
};

// The whole-number keys besides the boxes, with their defaults and the values they may take.
struct NumberKey {
  const char* Key;
  // A pointer to member lets one loop load the numbers and another save them, each reaching the
  // right field through the table.
  int PinochleOptions::*Field;
  int Default;
  // Both ends are allowed values. A stored number outside them is replaced by Default, not brought
  // to the nearer end: an OpponentSkill of 9 becomes 2.
  int Low;
  int High;
};
// Resolution and CardSize have branches of their own in SavePreferences, which repeat the defaults
// 640 and 2. A change to either default here has to be made there too.
const NumberKey kNumbers[] = {
    {"Animation", &PinochleOptions::Animation, 3, 1, 5},
    {"OpponentSkill", &PinochleOptions::OpponentSkill, 2, 0, 5},
    {"CardPicture", &PinochleOptions::CardPicture, 1, 1, 12},
    {"WinSpeechTempo", &PinochleOptions::WinSpeechTempo, 250, 0, 255},
    {"WinSpeechPitch", &PinochleOptions::WinSpeechPitch, 150, 0, 255},
    {"WinSpeechVolume", &PinochleOptions::WinSpeechVolume, 250, 0, 255},
    {"Resolution", &PinochleOptions::Resolution, 640, -1, 32767},
    {"CustomHeight", &PinochleOptions::CustomHeight, 0, 0, 32767},
    {"CustomWidth", &PinochleOptions::CustomWidth, 0, 0, 32767},
    {"CardSize", &PinochleOptions::CardSize, 2, 1, 24},
};

// Differs from both stored forms, -1 for on and 0 for off, so a load can tell that no choice was
// made and a save finds the choice different from the default.
constexpr long EffectNeverSet = 99;
// One number holds two settings: 10 or more means music on, and the last digit is the play method.
// 12 is therefore on with method 2.
constexpr long MusicDefault = 12;

// Returns a pointer into the constant table, or null for a key that is not a box. Rows without a
// key are passed over before the comparison, which would otherwise read a null string.
const OptionBox* BoxOfKey(const std::string& key) {
  for (const OptionBox& b : kBoxes)
    if (b.Key && key == b.Key) return &b;
  return nullptr;
}

// The boxes Safe Mode switches off.
constexpr int kSafeModeBoxes[] = {1, 2, 4, 5, 6};

// The error_code form reports a missing or unreadable path as false where the plain form could
// throw. Folders do not count as files.
bool Exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

// Sets the boxes and colours without reading any stored setting. Boxes that have no key keep these
// values through a load, apart from BoxAutoResume, which is worked out there.
PinochleOptions::PinochleOptions() {
  for (const OptionBox& b : kBoxes) Box[static_cast<std::size_t>(b.Box)] = b.Default;
  Box[BoxAutoResume] = false;
  for (int c = 0; c < ColourKeyCount; ++c) Colours[static_cast<std::size_t>(c)] = kColours[static_cast<std::size_t>(c)].Default;
}

const std::array<OptionBox, OptionBoxCount>& OptionBoxes() { return kBoxes; }
const std::array<ColourSetting, ColourKeyCount>& ColourSettings() { return kColours; }
const std::array<FileSetting, FileKeyCount>& FileSettings() { return kFiles; }
const std::vector<std::string>& SaveOrder() { return kSaveOrder; }

// A key outside the table throws std::out_of_range through at().
std::string DefaultFilePath(int fileKey, const std::string& programFolder) {
  return programFolder + kFiles.at(static_cast<std::size_t>(fileKey)).Default;
}

// The folder itself takes precedence over its media subfolder, and an empty result means neither
// has the file. The names are joined without a separator, so windowsFolder must end with one,
// unlike the program folder.
std::string DefaultMusicPath(const std::string& windowsFolder) {
  if (Exists(windowsFolder + "canyon.mid")) return windowsFolder + "canyon.mid";
  if (Exists(windowsFolder + "media/canyon.mid")) return windowsFolder + "media/canyon.mid";
  return {};
}

// Starts from the defaults and overwrites them with what is stored for the section, checking the
// numbers and the music value on the way. Safe Mode comes last because it has to keep the loaded
// values before it switches them off.
PinochleOptions LoadPreferenceValues(const std::string& section, double screenColours, bool safeMode,
                                     const std::string& programFolder, const std::string& windowsFolder) {
  PinochleOptions o;
  const std::string app = SettingsApp;
  // The boxes with keys of their own, in the order of the key table.
  for (const OptionBox& b : kBoxes) {
    if (!b.Key) continue;
    const std::size_t i = static_cast<std::size_t>(b.Box);
    if (b.Box == BoxMusic) {
      long music = platform::GetSettingInt(app, section, b.Key, MusicDefault);
      // A last digit above 3 is no play method, so the whole value falls back: 14 becomes 12. A
      // stored 3 passes and means off with method 3, so the method outlives switching the music
      // off.
      if (music < 0 || platform::Mod(music, 10L) > 3) music = MusicDefault;
      o.Box[i] = music >= 10;
      o.MusicPlayMethod = static_cast<int>(platform::Mod(music, 10L));
    } else if (b.Box == 1 || b.Box == 2) {
      const int value = platform::GetSettingInt(app, section, b.Key, EffectNeverSet);
      // A stored -1 or 0 is the player's choice and holds on any screen. Without one the effect is
      // on only above 256 colours, so a screen with exactly 256 starts with it off.
      o.Box[i] = value == -1 || value == 0 ? value != 0 : screenColours > 256;
    } else {
      // On is stored as -1, but any value other than 0 is read as on.
      o.Box[i] = platform::GetSettingInt(app, section, b.Key, b.Default ? -1 : 0) != 0;
    }
  }
  // This box has no flag of its own: a name under LastPlayer means on. It is read from
  // ProgramSection, not from the player's section, so it is the same whichever section is loaded.
  o.Box[BoxAutoResume] = !platform::GetSettingText(app, ProgramSection, "LastPlayer", "").empty();
  for (const NumberKey& n : kNumbers) {
    const int value = platform::GetSettingInt(app, section, n.Key, n.Default);
    o.*(n.Field) = value >= n.Low && value <= n.High ? value : n.Default;
  }
  for (int c = 0; c < ColourKeyCount; ++c) {
    const ColourSetting& k = kColours[static_cast<std::size_t>(c)];
    o.Colours[static_cast<std::size_t>(c)] = platform::GetSettingLong(app, section, k.Key, k.Default);
  }
  for (int f = 0; f < FileKeyCount; ++f) {
    // The custom card back gets an empty default so that the test below can tell that none was
    // stored; with the standard path here, the search for the older file would not run.
    const std::string def = f == CustomCardFile ? std::string() : DefaultFilePath(f, programFolder);
    o.Files[static_cast<std::size_t>(f)] = platform::GetSettingFile(app, section, kFiles[static_cast<std::size_t>(f)].Key, def);
  }
  o.Music = platform::GetSettingFile(app, section, "Music", DefaultMusicPath(windowsFolder));
  // The custom card back: none stored takes the standard file, or an older version's
  // "rumback<n>.wmf" for a custom back 7..12.
  std::string& custom = o.Files[CustomCardFile];
  if (custom.empty()) {
    custom = DefaultFilePath(CustomCardFile, programFolder);
    // Picture 9 looks for "rumback3.wmf" in the program folder. If that is missing, the picture
    // goes back to 1 while the standard file stays as the custom one.
    if (o.CardPicture > 6) {
      const std::string older = programFolder + "/rumback" + std::to_string(o.CardPicture - 6) + ".wmf";
      if (Exists(older)) custom = older;
      else o.CardPicture = 1;
    }
  }
  if (safeMode) {
    // Off for this run only; a save writes back what was stored unless the player changes it.
    for (int b : kSafeModeBoxes) {
      // The loaded value has to be kept before the box is cleared on the next line; the other
      // order would keep false and a later save would lose the player's choice.
      o.SafeModeHeld[static_cast<std::size_t>(b)] = {true, o.Box[static_cast<std::size_t>(b)]};
      o.Box[static_cast<std::size_t>(b)] = false;
    }
    // Resolution is not a box, so it has a hold and a kept value of its own, which SavePreferences
    // writes in place of the 640 used for this run.
    o.ResolutionHeld = true;
    o.ResolutionBeforeSafeMode = o.Resolution;
    o.Resolution = 640;
  }
  return o;
}

// With resuming off an empty name is written, and that is what LoadPreferenceValues reads as off.
void SaveLastPlayer(const PinochleOptions& options, const std::string& playerName) {
  // Against a default no text equals, so the value is always written.
  platform::SaveSettingIfChanged(SettingsApp, ProgramSection, "LastPlayer",
                                 options.Box[BoxAutoResume] ? playerName : std::string(), std::string("\x01"));
}

// Once the hold is gone, SavePreferences writes the box's present value instead of the one from
// before Safe Mode. It is needed when the player sets such a box himself. A number outside the
// boxes is ignored.
void ReleaseSafeModeHold(PinochleOptions& options, int box) {
  if (box >= 0 && box < OptionBoxCount) options.SafeModeHeld[static_cast<std::size_t>(box)].Active = false;
}

// Rewrites the section from nothing: what is stored is deleted, then the names in kSaveOrder are
// written in that order. Each name goes to the first branch that fits it, so the keys with rules
// of their own have to be tested before the general tables.
void SavePreferences(const PinochleOptions& o, const std::string& section, const std::string& programFolder,
                     const std::string& windowsFolder) {
  // Leaves before the deletion below, so a call without a section neither removes nor writes
  // anything.
  if (section.empty()) return;
  const std::string app = SettingsApp;
  // Values equal to their default are left out by the calls below, so an old value has to go
  // first; otherwise an option put back to its default would come back as it was on the next load.
  platform::DeletePlayerSettings(app, section);
  // The box saves go through this, so a box held by Safe Mode is written with its loaded value,
  // not the false it has during the run.
  auto boxValue = [&](int box) {
    const auto& held = o.SafeModeHeld[static_cast<std::size_t>(box)];
    return held.Active ? held.Value : o.Box[static_cast<std::size_t>(box)];
  };
  for (const std::string& key : kSaveOrder) {
    if (key == "MusicEnabled") {
      // Packs the two settings as LoadPreferenceValues unpacks them: on with method 2 gives 12,
      // the default, and off with method 2 gives 2.
      platform::SaveSettingIfChanged(app, section, key, long{(boxValue(BoxMusic) ? 10 : 0) + o.MusicPlayMethod},
                                     MusicDefault);
    } else if (key == "TableEffect" || key == "MatEffect") {
      // Against the never-set marker, so the effect chosen is always written.
      platform::SaveSettingIfChanged(app, section, key, boxValue(key == "TableEffect" ? 1 : 2) ? -1L : 0L,
                                     EffectNeverSet);
    } else if (key == "CardSize") {
      // Number text with its sign blank: a text against the numeric default, so always written.
      platform::SaveSettingIfChanged(app, section, key, platform::Str(long{o.CardSize}), 2L);
    } else if (key == "Resolution") {
      platform::SaveSettingIfChanged(app, section, key, long{o.ResolutionHeld ? o.ResolutionBeforeSafeMode : o.Resolution},
                                     640L);
    } else if (key == "Music") {
      platform::SaveFileSettingIfChanged(app, section, key, o.Music, DefaultMusicPath(windowsFolder));
    } else if (const OptionBox* b = BoxOfKey(key)) {
      platform::SaveSettingIfChanged(app, section, key, boxValue(b->Box) ? -1L : 0L, b->Default ? -1L : 0L);
    } else {
      // Box names were dealt with above, so the key is a number, a colour or a file. The flag ends
      // the search once a table has it and tells a finished key from an unknown one.
      bool done = false;
      for (const NumberKey& n : kNumbers)
        if (key == n.Key) {
          platform::SaveSettingIfChanged(app, section, key, long{o.*(n.Field)}, long{n.Default});
          done = true;
        }
      for (int c = 0; c < ColourKeyCount && !done; ++c)
        if (key == kColours[static_cast<std::size_t>(c)].Key) {
          platform::SaveSettingIfChanged(app, section, key, o.Colours[static_cast<std::size_t>(c)],
                                         kColours[static_cast<std::size_t>(c)].Default);
          done = true;
        }
      for (int f = 0; f < FileKeyCount && !done; ++f)
        if (key == kFiles[static_cast<std::size_t>(f)].Key) {
          platform::SaveFileSettingIfChanged(app, section, key, o.Files[static_cast<std::size_t>(f)],
                                             DefaultFilePath(f, programFolder));
          done = true;
        }
      if (!done) std::abort();  // a name missing from the tables is a programming error
    }
  }
}

// A first run has no LastExitOK, takes the default -1 and so counts as having ended normally,
// without a question.
bool PreviousExitWasClean() { return platform::GetSettingInt(SettingsApp, ProgramSection, "LastExitOK", -1) == -1; }

// The mark stays at "False" until MarkCleanExit replaces it, so a run that ends without reaching
// that call is noticed by the next one.
void MarkRunStarted() { platform::SaveSettingIfChanged(SettingsApp, ProgramSection, "LastExitOK", "False", 99L); }

void MarkCleanExit() { platform::SaveSettingIfChanged(SettingsApp, ProgramSection, "LastExitOK", "True", 99L); }

// The old mark has to be read before MarkRunStarted overwrites it, and the new one is set whatever
// the answer was. askSafeMode is called only after an abnormal exit, but must hold a function
// then, since calling an empty std::function throws.
bool CheckPreviousExit(const std::function<bool(const SafeModeQuestion&)>& askSafeMode) {
  bool safeMode = false;
  if (!PreviousExitWasClean()) {
    const SafeModeQuestion question{
        "Pinochle Abnormal Termination",
        "The previous run of Pinochle did not exit normally.\n\nYou may enter \"Safe Mode\", whereby all image and\n"
        "sound effects will be deselected and will need to be\nrenabled via \"Preferences\" if and when you believe\n"
        "that the problem is resolved.\n\nDo you want to start in Safe Mode?"};
    safeMode = askSafeMode(question);
  }
  MarkRunStarted();
  return safeMode;
}

// Copies in one direction and keeps no link, so it has to be called again after the options
// change. After a Safe Mode load the speech flag arrives here already switched off.
void ApplyOptionsToEngine(const PinochleOptions& o, Preferences& p) {
  struct Flag {
    int Box;
    bool Preferences::*Field;
  };
  // Pairs box numbers with engine flags. A box without a row, such as 17 or 48, does not reach the
  // engine through this function, so a new rule option needs a row here besides its row in kBoxes.
  static const Flag flags[] = {
      {6, &Preferences::PrefSpeakToMe},        {7, &Preferences::PrefNewGameDealCut},
      {8, &Preferences::PrefQuickDeal},        {10, &Preferences::PrefNoStatus},
      {11, &Preferences::PrefNoStartReminder}, {15, &Preferences::PrefAutoMouse},
      {16, &Preferences::PrefAutoDialog},      {18, &Preferences::PrefShowEndTricks},
      {20, &Preferences::PrefNoAnimation},     {21, &Preferences::PrefConfirmPlay},
      {22, &Preferences::PrefCheckMeldablePlay}, {23, &Preferences::PrefNoPlayerSort},
      {24, &Preferences::PrefDeal16},          {25, &Preferences::PrefSortBySuit},
      {27, &Preferences::PrefQuickDisplay},    {BoxNoPlayHilite, &Preferences::PrefNoPlayHilite},
      {29, &Preferences::PrefNoStockHilite},   {30, &Preferences::PrefShowOpponent},
      {31, &Preferences::PrefNoRulesPanel},    {34, &Preferences::PrefStock64},
      {36, &Preferences::PrefAllTricks},       {37, &Preferences::PrefScoreByRound},
      {38, &Preferences::PrefScoreBase5},      {39, &Preferences::PrefRedPinochle},
      {40, &Preferences::PrefMustOverPlay},    {41, &Preferences::PrefDixAlone},
      {42, &Preferences::PrefRoundhouse},      {43, &Preferences::PrefAutoKnock},
      {44, &Preferences::PrefLastTrick},       {45, &Preferences::PrefRoundhouseBonus},
      {46, &Preferences::PrefDixDealt},        {47, &Preferences::PrefDisplayMeldablePoints},
      {49, &Preferences::PrefStatusScores},    {52, &Preferences::PrefQuietDeal},
  };
  for (const Flag& f : flags) p.*(f.Field) = o.Box[static_cast<std::size_t>(f.Box)];
  p.PrefOpponentSkill = o.OpponentSkill;
  p.PrefSoundExit = o.Files[SoundExit];
  p.PrefSoundShuffle = o.Files[SoundShuffle];
  p.PrefSoundCardPlace = o.Files[SoundCardPlace];
  p.PrefSoundKnock = o.Files[SoundKnock];
  p.PrefSoundRoundWin = o.Files[SoundRoundWin];
  p.PrefSoundRoundLose = o.Files[SoundRoundLose];
  p.PrefSoundGameWin = o.Files[SoundGameWin];
  p.PrefSoundGameLose = o.Files[SoundGameLose];
}

// ---- rules ----

void EnforceOptionRules(OptionDialogState& s, int box) {
  // box is the one just changed, or -1 to put the whole dialog in order. Where two boxes exclude
  // each other, the one just changed stays and the other is cleared; for -1, 48 wins over 49 and 8
  // over 52.
  auto& c = s.Checked;
  auto& e = s.Enabled;
  const bool all = box == -1;
  if (all) {
    // The three scoring boxes are greyed but keep their ticks. This is done for -1 alone, so a
    // change of ScoringChangeAllowed shows after such a call.
    for (int b : {36, 37, 38}) e[static_cast<std::size_t>(b)] = s.ScoringChangeAllowed;
    s.ScoringFrameCaption = s.ScoringChangeAllowed ? "Scoring" : "Scoring (cannot change during round)";
  }
  if (all || box == 34) {
    e[24] = c[34];
    if (!c[34]) c[24] = false;  // 16-card hands need the 64-card deck
  }
  if ((all || box == 48) && c[48] && c[49]) c[49] = false;
  // Ticking 49 while 48 is on clears 48 here. The line above does not act for box 49, or it would
  // clear the tick just made.
  if (box == 49 && c[48] && c[49]) c[48] = false;
  // Scores in the status bar suppress the status messages already, so box 10 has nothing to
  // decide. This follows the two lines above because they can still change 49.
  e[10] = !c[49];
  s.StatusScoresNoteVisible = c[49];
  if ((all || box == 8) && c[8] && c[52]) c[52] = false;
  if (box == 52 && c[8] && c[52]) c[8] = false;
  // At least one of the two stays ticked: clearing 50 while 19 is off ticks 50 again at once, and
  // clearing 19 while 50 is off ticks 50.
  if ((all || box == 19 || box == 50) && !c[19] && !c[50]) c[50] = true;
}

// Compares the boxes before and after and returns the jobs in a fixed order. If the size changed
// along with boxes 4 and 32, the list is Relayout and ApplyMusicSettings followed by the closing
// jobs; the redraws of both hands for box 32 are dropped.
std::vector<Work> ChangedPreferenceWork(const OptionChanges& ch) {
  auto changed = [&](std::initializer_list<int> boxes) {
    for (int b : boxes)
      if (ch.Before[static_cast<std::size_t>(b)] != ch.After[static_cast<std::size_t>(b)]) return true;
    return false;
  };
  std::vector<Work> work;
  const bool relayout = ch.SizeChanged;
  // A relayout redraws everything, so only music, speech and the deal options are done besides.
  auto add = [&](bool mark, Work w, bool survivesRelayout = false) {
    if (mark && (!relayout || survivesRelayout)) work.push_back(w);
  };
  if (relayout) work.push_back(Work::Relayout);
  add(changed({17}), Work::RedrawCardsCorners);
  // One box may ask for several jobs: 32 and 38 stand here and in the next line because they touch
  // both hands, and 37 leads to the score sheet and the status bar.
  add(changed({23, 25, 26, 32, 38}), Work::ResortPlayerHand);
  add(changed({30, 31, 32, 38}), Work::RedrawOpponentHand);
  add(ch.CardBackChanged, Work::ReloadCardBack);
  add(ch.SkillChanged, Work::ApplySkill);
  add(changed({36, 37}), Work::RefreshScoresheet);
  add(changed({48, 49}), Work::RelayoutOpponentArea);
  add(changed({10, 37, 48, 49}), Work::RedrawStatusBar);
  add(changed({47}), Work::RelayoutStatusBar);
  add(changed({4}) || ch.MusicFileOrMethodChanged, Work::ApplyMusicSettings, true);
  add(ch.ColoursChanged, Work::CommitWorkingColors);
  add(changed({2}) || ch.MatEffectFileChanged, Work::ReloadMatEffect);
  add(changed({1}) || ch.TableEffectFileChanged, Work::ReloadTableEffect);
  add(changed({3}), Work::Redraw3DFrames);
  // The two speech jobs exclude each other: box 6 must have changed, and its new value picks which
  // one is listed.
  add(changed({6}) && ch.After[6], Work::SaySpeechOn, true);
  add(changed({6}) && !ch.After[6], Work::SaySpeechOff, true);
  add(changed({24, 34}), Work::RememberDealChange, true);
  // Added directly and not through add, so these five are in the list after a relayout and even
  // when nothing changed.
  for (Work w : {Work::RedrawRulesPanel, Work::TakeSpeechPaths, Work::TakeSoundFiles, Work::RecolourFileBoxes,
                 Work::SetQuickDisplayFromOption})
    work.push_back(w);
  return work;
}

// Sets the mark if the list contains the deal job and leaves it alone otherwise, so a later round
// of changes without that job does not clear it.
void PreferencesDialogSession::NoteApplied(const std::vector<Work>& work) {
  if (std::find(work.begin(), work.end(), Work::RememberDealChange) != work.end()) dealOptionsChanged_ = true;
}

}  // namespace pinochle
