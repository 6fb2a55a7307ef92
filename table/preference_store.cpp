/*
 * Moves a player's preferences between the settings store and the fields of Game. One table,
 * kPlayerKeys, ties each stored key to its default and, through a member pointer, to the field it
 * fills; the variant alternative held there decides how the value is read and written.
 * ReadPreferenceValues walks that table, while SavePreferences walks kSaveOrder and looks each
 * ordinary key up again. Keys whose value is packed or depends on other state have an empty
 * pointer and are handled by hand on both sides, so a change to one side needs its match in the
 * other. Window and card sizes come back as raw codes, which DecodeResolution and DecodeCardSize
 * turn into something the window can apply.
 */
#include "table/preference_store.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "gin/round.h"
#include "platform/runtime/conventions.h"
#include "platform/runtime/paths.h"
#include "platform/settings/setting_values.h"
#include "platform/settings/settings_store.h"
#include "table/file_helpers.h"

namespace table {

namespace {

using gin::Game;
// Equal to the number SavePreferences writes for a set flag, so a flag that is on by default
// compares equal and is left out of the store.
constexpr long T = -1;  // a flag's true
constexpr int None = -1;

SettingKey Flag(const char* key, long def, bool Game::*global, int box) {
  return {key, KeyType::Bool, def, nullptr, global, box};
}
// Takes the whole variant instead of an int pointer so that a key can pass {}. Such a key is
// passed over by the general loop of ReadPreferenceValues and needs its own code for reading and
// for saving.
SettingKey Number(const char* key, long def, KeyGlobal global, int box = None) {
  return {key, KeyType::Int, def, nullptr, global, box};
}
SettingKey Colour(const char* key, long def, long Game::*global) {
  return {key, KeyType::Colour, def, nullptr, global, None};
}
// A null file means the default can't be written as a path below the program folder;
// DefaultFilePath then searches for one.
SettingKey File(const char* key, const char* file, KeyGlobal global) {
  return {key, KeyType::File, 0, file, global, None};
}

// The first text is the name in the store, so changing its spelling makes existing values read as
// defaults. Some names differ from the field they fill ("BestOf7Rounds" fills PrefNoLeadExchange,
// "ColorOppMelds" fills PrefShowFinalDiscard); follow the pointer, not the name. A new key must
// also be reached from kSaveOrder, or it is read but lost at the next save.
const std::vector<SettingKey> kPlayerKeys = {
    Flag("AutoSave", T, &Game::PrefAutoSave, 0),
    Number("TableEffect", 99, {}, 1),
    Number("MatEffect", 99, {}, 2),
    Flag("No3D", 0, &Game::PrefNo3D, 3),
    Flag("TitlebarScores", 0, &Game::PrefTitlebarScores, 48),
    Flag("StatusScores", 0, &Game::PrefStatusScores, 49),
    Flag("NoRulesPanel", 0, &Game::PrefNoRulesPanel, 54),
    Number("MusicEnabled", 12, {}, 4),
    Flag("SoundEnabled", T, &Game::PrefSoundEnabled, 5),
    Flag("SpeakToMe", T, &Game::PrefSpeakToMe, 6),
    Flag("NoSoundSync", 0, &Game::PrefNoSoundSync, 51),
    Flag("NewGameDealCut", 0, &Game::PrefNewGameDealCut, 7),
    Flag("QuickDeal", 0, &Game::PrefQuickDeal, 8),
    Flag("QuietDeal", 0, &Game::PrefQuietDeal, 52),
    Flag("DisplayErrorBox", 0, &Game::PrefDisplayErrorBox, 9),
    Flag("NoStatus", 0, &Game::PrefNoStatus, 10),
    Flag("NoStartReminder", 0, &Game::PrefNoStartReminder, 11),
    Flag("NoBell", 0, &Game::PrefNoBell, 12),
    Flag("AutoStart", 0, &Game::PrefAutoStart, 13),
    Flag("AutoMouse", 0, &Game::PrefAutoMouse, 15),
    Flag("AutoDialog", 0, &Game::PrefAutoDialog, 16),
    Flag("TrueCorners", 0, &Game::PrefTrueCorners, 17),
    Number("ExtraBoxes", 0, &Game::PrefExtraBoxes, 18),
    Flag("NoCardDrag", 0, &Game::PrefNoCardDrag, 19),
    Flag("NoAnimation", 0, &Game::PrefNoAnimation, 20),
    Number("Animation", 3, &Game::PrefAnimation),
    Flag("StandardPointers", 0, &Game::PrefStandardPointers, 50),
    Flag("ConfirmDiscard", 0, &Game::PrefConfirmDiscard, 21),
    Flag("CheckMeldableDiscard", 0, &Game::PrefCheckMeldableDiscard, 22),
    Flag("NoPlayerSort", 0, &Game::PrefNoPlayerSort, 23),
    Flag("AceCanMeldHigh", 0, &Game::PrefAceCanMeldHigh, 24),
    Flag("SortBySuit", 0, &Game::PrefSortBySuit, 25),
    Flag("StaggerHand", 0, &Game::PrefStaggerHand, 26),
    Flag("QuickDisplay", 0, &Game::PrefQuickDisplay, 27),
    Flag("NoDiscardHilite", 0, &Game::PrefNoDiscardHilite, 28),
    Flag("NoStockHilite", 0, &Game::PrefNoStockHilite, 29),
    Flag("ShowOpponent", 0, &Game::PrefShowOpponent, 30),
    Flag("ShowRemaining", 0, &Game::PrefShowRemaining, 31),
    Flag("ColorOppMelds", 0, &Game::PrefShowFinalDiscard, 32),
    Flag("DeadwoodSelected", 0, &Game::PrefDeadwoodCounter, 33),
    Flag("HollywoodScoring", 0, &Game::PrefHollywoodScoring, 34),
    Flag("SeriesScoring", 0, &Game::PrefSeriesScoring, 35),
    Flag("BestOf7Rounds", 0, &Game::PrefNoLeadExchange, 36),
    Flag("DoubleGin", 0, &Game::PrefDoubleGin, 37),
    Flag("LayoffOnGin", 0, &Game::PrefLayoffOnGin, 38),
    Flag("MustGin", 0, &Game::PrefMustGin, 39),
    Flag("TolbeckGin", 0, &Game::PrefTolbeckGin, 40),
    Flag("Oklahoma", 0, &Game::PrefOklahoma, 41),
    Number("RestrictMelds", 0, {}, 42),
    Flag("DoubleSpade", T, &Game::PrefDoubleSpade, 44),
    Flag("TwoClubs", 0, &Game::PrefShutoutIncludesBonuses, 45),
    Flag("NoTips", 0, &Game::PrefNoTips, 46),
    Flag("CheckMissedLayoff", 0, &Game::PrefCheckMissedLayoff, 47),
    Number("OpponentSkill", 2, &Game::PrefOpponentSkill),
    Number("PointsPerGame", 100, &Game::PrefPointsPerGame),
    Number("GameBonusPoints", 100, &Game::PrefGameBonusPoints),
    Number("LineBonusPoints", 25, &Game::PrefLineBonusPoints),
    Number("GinBonusPoints", 25, &Game::PrefGinBonusPoints),
    Number("UndercutBonusPoints", 25, &Game::PrefUndercutBonusPoints),
    Number("GinOffBonusPoints", 25, &Game::PrefGinOffBonusPoints),
    Number("WinSpeechVolume", 250, &Game::PrefWinSpeechVolume),
    Number("WinSpeechPitch", 150, &Game::PrefWinSpeechPitch),
    Number("WinSpeechTempo", 250, &Game::PrefWinSpeechTempo),
    Number("CardPicture", 1, &Game::PrefCardPicture),
    Number("Resolution", 640, {}),
    Number("CustomHeight", 0, &Game::PrefCustomHeight),
    Number("CustomWidth", 0, &Game::PrefCustomWidth),
    Number("CardSize", 2, {}),
    Colour("MainTableColor", DefaultMainTableColor, &Game::PrefMainTableColor),
    Colour("MatColor", DefaultMatColor, &Game::PrefMatColor),
    Colour("ScoresheetBackColor", DefaultScoresheetBackColor, &Game::PrefScoresheetBackColor),
    Colour("ScoresheetTextColor", DefaultScoresheetTextColor, &Game::PrefScoresheetTextColor),
    Colour("ErrorBackColor", DefaultErrorBackColor, &Game::PrefErrorBackColor),
    Colour("ErrorTextColor", DefaultErrorTextColor, &Game::PrefErrorTextColor),
    Colour("ScoreWinColor", DefaultScoreWinColor, &Game::PrefScoreWinColor),
    Colour("ScoreLossColor", DefaultScoreLossColor, &Game::PrefScoreLossColor),
    Colour("DoubleFlashColor", DefaultDoubleFlashColor, &Game::PrefDoubleFlashColor),
    Colour("KnockFlashColor", DefaultKnockFlashColor, &Game::PrefKnockFlashColor),
    Colour("DialogBackColor", DefaultDialogBackColor, &Game::PrefDialogBackColor),
    File("CustomCardFile", "/CardBack/Orlane.wmf", &Game::PrefCustomCardFile),
    File("TableEffectFile", "/Effects/Mahogany.wmf", &Game::PrefTableEffectFile),
    File("MatEffectFile", "/Effects/GrnCloth.wmf", &Game::PrefMatEffectFile),
    File("SoundEntry", "/Sounds/welcome.wav", &Game::PrefSoundEntry),
    File("SoundExit", "/Sounds/goodbye.wav", &Game::PrefSoundExit),
    File("SoundGameWin", "/Sounds/halleluj.wav", &Game::PrefSoundGameWin),
    File("SoundGameLose", "/Sounds/trumpet.wav", &Game::PrefSoundGameLose),
    File("SoundRoundWin", "/Sounds/tada.wav", &Game::PrefSoundRoundWin),
    File("SoundRoundLose", "/Sounds/klaxon.wav", &Game::PrefSoundRoundLose),
    File("SoundShuffle", "/Sounds/shuffle.wav", &Game::PrefSoundShuffle),
    File("SoundCardPlace", "/Sounds/card.wav", &Game::PrefSoundCardPlace),
    File("SoundKnock", "/Sounds/knock.wav", &Game::PrefSoundKnock),
    File("WinSpeechFont", "/Speech/usenm11a.wsf", &Game::PrefWinSpeechFont),
    File("WinSpeechDict", "/Speech/general.wsd", &Game::PrefWinSpeechDict),
    File("Music", nullptr, &Game::PrefMusicFile),
};

// The values a whole-number key may take; anything else read from the store is its default.
struct Domain {
  const char* Key;
  // Both ends are themselves allowed values.
  int Low;
  int High;
};
// Each default in kPlayerKeys lies inside its row here, which is what makes it a valid replacement
// in InDomain; keep that true when changing either. The upper end of CardPicture also limits the
// file number that ReadPreferenceValues builds from it.
constexpr Domain kDomains[] = {
    {"ExtraBoxes", 0, 2},         {"Animation", 1, 5},          {"OpponentSkill", 0, 5},
    {"PointsPerGame", 100, 500},  {"GameBonusPoints", 0, 200},  {"LineBonusPoints", 0, 50},
    {"GinBonusPoints", 0, 50},    {"UndercutBonusPoints", 0, 50}, {"GinOffBonusPoints", 0, 50},
    {"WinSpeechVolume", 0, 255},  {"WinSpeechPitch", 0, 255},   {"WinSpeechTempo", 0, 255},
    {"CardPicture", 1, 12},
};

// The save order of the player's section. The names in brackets are written by their own
// rules below; every other key is written from its one preference against its default.
const char* const kSaveOrder[] = {
    "AutoStart", "AutoSave", "No3D", "NoRulesPanel", "CardPicture", "CustomCardFile", "[WindowSize]",
    "CardSize", "MainTableColor", "MatColor", "ScoresheetBackColor", "ScoresheetTextColor", "ErrorBackColor",
    "ErrorTextColor", "ScoreWinColor", "ScoreLossColor", "DoubleFlashColor", "DialogBackColor",
    "KnockFlashColor", "TableEffect", "MatEffect", "TableEffectFile", "MatEffectFile", "NoAnimation",
    "Animation", "StandardPointers", "NoCardDrag", "TitlebarScores", "StatusScores", "NoStatus", "NoBell",
    "NoSoundSync", "NoStartReminder", "QuickDeal", "QuietDeal", "TrueCorners", "NewGameDealCut",
    "SoundEntry", "SoundExit", "SoundGameWin", "SoundGameLose", "SoundRoundWin", "SoundRoundLose",
    "SoundShuffle", "SoundCardPlace", "SoundKnock", "SoundEnabled", "SpeakToMe", "WinSpeechFont",
    "WinSpeechDict", "WinSpeechVolume", "WinSpeechPitch", "WinSpeechTempo", "PointsPerGame",
    "GameBonusPoints", "LineBonusPoints", "GinBonusPoints", "UndercutBonusPoints", "GinOffBonusPoints",
    "ExtraBoxes", "Music", "MusicEnabled", "NoDiscardHilite", "NoStockHilite", "ColorOppMelds",
    "DeadwoodSelected", "OpponentSkill", "ShowOpponent", "ShowRemaining", "QuickDisplay", "ConfirmDiscard",
    "CheckMeldableDiscard", "StaggerHand", "AceCanMeldHigh", "SortBySuit", "NoPlayerSort", "AutoMouse",
    "AutoDialog", "LayoffOnGin", "BestOf7Rounds", "SeriesScoring", "HollywoodScoring", "CheckMissedLayoff",
    "NoTips", "DoubleSpade", "TwoClubs", "TolbeckGin", "Oklahoma", "MustGin", "DoubleGin",
    // The error-box choice is written like every other flag, so it is not lost at the next save.
    "DisplayErrorBox", "RestrictMelds",
};

// For names that must exist, as those in kSaveOrder. The lookup happens during a save, after the
// player's section was deleted, so a misspelled entry there stops the program with the section
// only partly written.
const SettingKey& KeyOf(const std::string& key) {
  const SettingKey* k = FindKey(key);
  if (!k) std::abort();  // a name missing from the table is a programming error
  return *k;
}

// Replaces a bad value instead of clamping it: a stored Animation of 9 is outside 1 to 5 and
// becomes the default 3, not 5. A key without a row, such as CustomHeight, passes through
// unchanged.
int InDomain(const std::string& key, int value, int defaultValue) {
  for (const Domain& d : kDomains)
    if (key == d.Key) return value >= d.Low && value <= d.High ? value : defaultValue;
  return value;
}

// Either sign is enough, because loading sets MainWindowSize to -1 before the window itself is
// maximized.
bool Maximized(const Game& g) { return g.WindowState == 2 || g.MainWindowSize == -1; }

}  // namespace

const std::vector<SettingKey>& PlayerKeys() { return kPlayerKeys; }

// The pointer leads into the constant table and stays valid for the rest of the run. Callers must
// handle nullptr, as DefaultFilePath and KeyOf do.
const SettingKey* FindKey(const std::string& key) {
  for (const SettingKey& k : kPlayerKeys)
    if (key == k.Key) return &k;
  return nullptr;
}

// "SoundKnock" gives the program folder followed by "/Sounds/knock.wav". The same function
// supplies the default for reading and for saving, so both compare against one path.
std::string DefaultFilePath(const std::string& key) {
  const SettingKey* k = FindKey(key);
  if (!k || k->Type != KeyType::File) return {};
  if (k->File) return platform::ProgramFolder() + k->File;
  // Only a file key without a fixed default gets here. The names are appended directly, so the
  // folder text has to end in its own separator, unlike the program folder, whose entries begin
  // with a slash.
  const std::string windows = gin::GetWindowsFolder();
  // The disk is asked on each call, so this default depends on the machine. With neither file
  // present it is empty, which StartMusicAtLoad takes as no music.
  if (FileExists(windows + "canyon.mid")) return windows + "canyon.mid";
  if (FileExists(windows + "media/canyon.mid")) return windows + "media/canyon.mid";
  return {};
}

int ParseSettingInt(const std::string& text) { return platform::ParseSettingInt(text); }

long ParseSettingLong(const std::string& text) { return platform::ParseSettingLong(text); }

// Like the other store wrappers here, it fixes the application name, so callers give only section
// and key.
std::string GetSettingText(const std::string& section, const std::string& key, const std::string& defaultValue) {
  return platform::GetSettingText(AppName, section, key, defaultValue);
}

int GetSettingInt(const std::string& section, const std::string& key, long defaultValue) {
  return platform::GetSettingInt(AppName, section, key, defaultValue);
}

long GetSettingLong(const std::string& section, const std::string& key, long defaultValue) {
  return platform::GetSettingLong(AppName, section, key, defaultValue);
}

std::string GetSettingFile(const std::string& section, const std::string& key, const std::string& defaultPath) {
  return platform::GetSettingFile(AppName, section, key, defaultPath);
}

// The types of the two values matter as much as their contents. Callers pass long against long to
// compare numbers, and SaveCardSize passes a text against a number to force a write.
void SaveSettingIfChanged(const std::string& section, const std::string& key, const SettingValue& value,
                          const SettingValue& defaultValue) {
  platform::SaveSettingIfChanged(AppName, section, key, value, defaultValue);
}

void SaveFileSettingIfChanged(const std::string& section, const std::string& key, const std::string& path,
                              const std::string& defaultPath) {
  platform::SaveFileSettingIfChanged(AppName, section, key, path, defaultPath);
}

void DeletePlayerSettings(const std::string& section) { platform::DeletePlayerSettings(AppName, section); }

// The first flag set wins, and 0 means that none is. For codes 1 to 4 this is the inverse of
// SetCardSizeFlags.
int GetCardSizeCode(const Game& g) {
  if (g.CardSizeSmall) return 1;
  if (g.CardSizeStandard) return 2;
  if (g.CardSizeLarge) return 3;
  if (g.CardSizeExtraLarge) return 4;
  return 0;
}

// Assigns all four flags, so at most one is left set; a code outside 1 to 4, such as 0, clears
// them all.
void SetCardSizeFlags(Game& g, int code) {
  g.CardSizeSmall = code == 1;
  g.CardSizeStandard = code == 2;
  g.CardSizeLarge = code == 3;
  g.CardSizeExtraLarge = code == 4;
}

// The default is a parameter so that the caller decides which width goes unwritten:
// SavePreferences passes 640, so a 640 window leaves no Resolution key while an 800 one stores
// 800.
void SaveWindowSize(Game& g, int defaultValue) {
  // A fixed-size flag takes precedence over the maximized state, and 0, the custom size, is what
  // remains when nothing else applies.
  const int resolution = g.WindowIs640 ? 640 : g.WindowIs800 ? 800 : g.WindowIs1024 ? 1024
                         : g.WindowIs1280 ? 1280 : Maximized(g) ? -1 : 0;
  const std::string& s = gin::PreferenceSection(g);
  SaveSettingIfChanged(s, "Resolution", long{resolution}, long{defaultValue});
  // Written whatever size is in use, so the custom measurements survive while the player has a
  // fixed size selected.
  SaveSettingIfChanged(s, "CustomHeight", long{g.PrefCustomHeight}, 0L);
  SaveSettingIfChanged(s, "CustomWidth", long{g.PrefCustomWidth}, 0L);
}

void SaveCardSize(Game& g) {
  // The size code and the resize mode share one number: standard cards (2) resized per window give
  // 12, large cards (3) resized to the largest give 23. DecodeCardSize takes the 10 or 20 off
  // again.
  const long code = GetCardSizeCode(g) + (g.PrefResizeCardsPerWindow ? 10 : 0) + (g.PrefResizeCardsToLargest ? 20 : 0);
  // Number text with its sign blank: a text against the numeric default, so always written.
  SaveSettingIfChanged(gin::PreferenceSection(g), "CardSize", platform::Str(code), 2L);
}

void SavePreferences(Game& g) {
  const std::string& s = gin::PreferenceSection(g);
  // Without a section name there is nothing to save under, and the return has to come before the
  // delete.
  if (s.empty()) return;
  // Must precede the writes. The writers skip a value equal to its default, so a preference set
  // back to its default would otherwise keep its old stored value.
  DeletePlayerSettings(s);
  // The copy into a std::string makes the comparisons below compare text; between two char
  // pointers == would compare addresses.
  for (const std::string name : kSaveOrder) {
    // Not a key but a placeholder for three: Resolution, CustomHeight and CustomWidth.
    if (name == "[WindowSize]") {
      SaveWindowSize(g, 640);
    } else if (name == "CardSize") {
      SaveCardSize(g);
    } else if (name == "TableEffect" || name == "MatEffect") {
      const bool on = name == "TableEffect" ? g.PrefTableEffect : g.PrefMatEffect;
      // Neither -1 nor 0 equals 99, so the choice is always written. The 99 stands for never set,
      // which ReadPreferenceValues resolves by the screen's colours; after the first save the
      // choice no longer depends on them.
      SaveSettingIfChanged(s, name, on ? -1L : 0L, 99L);
    } else if (name == "MusicEnabled") {
      // The tens hold on or off and the units the play method: on with method 2 is 12, the default
      // and so not written, while off with method 2 is stored as 2.
      SaveSettingIfChanged(s, name, long{(g.MusicOn ? 10 : 0) + g.MusicPlayMethod}, 12L);
    } else if (name == "RestrictMelds") {
      // With neither restriction set nothing is written, and the key, gone with the deleted
      // section, reads back as 0. Rank melds win if both are set.
      if (g.PrefRankMeldsOnly) SaveSettingIfChanged(s, name, 1L, 0L);
      else if (g.PrefRunMeldsOnly) SaveSettingIfChanged(s, name, 2L, 0L);
    } else {
      const SettingKey& k = KeyOf(name);
      // The alternative held by the variant picks the conversion. A key with an empty pointer
      // matches none of these branches and would be dropped without a sign, so it needs a branch
      // of its own above.
      if (auto flag = std::get_if<bool Game::*>(&k.Global)) {
        SaveSettingIfChanged(s, name, g.*(*flag) ? -1L : 0L, k.Default);
      } else if (auto number = std::get_if<int Game::*>(&k.Global)) {
        SaveSettingIfChanged(s, name, long{g.*(*number)}, k.Default);
      } else if (auto colour = std::get_if<long Game::*>(&k.Global)) {
        SaveSettingIfChanged(s, name, g.*(*colour), k.Default);
      } else if (auto file = std::get_if<std::string Game::*>(&k.Global)) {
        SaveFileSettingIfChanged(s, name, g.*(*file), DefaultFilePath(name));
      }
    }
  }
}

// The loading flag matters because the card-size setters call this while preferences are still
// being applied; a save then would store a half-applied state.
void AutoSavePreferences(Game& g) {
  if (g.PrefAutoSave && !g.LoadingPreferences) SavePreferences(g);
}

// The custom width and height must already be in the Game, since a stored 0 is accepted only with
// both at least 1.
StoredWindowSize DecodeResolution(const Game& g, int stored) {
  int resolution = g.SafeMode ? 640 : stored;
  // The old codes 1 and 2 are translated first, so that the width limit below works on real
  // widths.
  if (resolution == 1) resolution = 640;
  if (resolution == 2) resolution = 800;
  // A stored 1280 on a screen 1152 wide becomes 1152, which is none of the fixed sizes and which
  // the window code then ignores. The codes -1 and 0 are below any real width and pass unchanged.
  if (resolution > g.ScreenWidthPixels) resolution = g.ScreenWidthPixels;
  if (resolution == 0 && (g.PrefCustomHeight < 1 || g.PrefCustomWidth < 1)) resolution = 640;
  return {resolution};
}

// A stored 23 gives Largest with code 3, and 12 gives PerWindow with code 2; at most one of the
// two flags is set.
StoredCardSize DecodeCardSize(int stored, int mainWindowSize) {
  StoredCardSize size;
  int code = stored;
  // Tested before the 10 mark, because a value above 20 is also above 10.
  if (code > 20) {
    size.Largest = true;
    code -= 20;
  } else if (code > 10) {
    size.PerWindow = true;
    code -= 10;
  }
  // A code no size has (or a stored value beyond both resize marks) is the standard size.
  if (code < 1 || code > 4) code = 2;
  // The window codes -1 and 0 count as below 800 here too, so codes 3 and 4 come back as 2 for
  // them.
  if ((code == 3 || code == 4) && mainWindowSize < 800) code = 2;
  // Reached with code 4 only from 800 upward: an 800 window turns 4 into 3.
  if (code == 4 && mainWindowSize < 1024) code = 3;
  size.Code = code;
  return size;
}

StoredSizes ReadPreferenceValues(Game& g, double screenColours) {
  const std::string& s = g.PlayerName;
  const std::string programFolder = platform::ProgramFolder();
  // Every key with one preference of its own, by the key table.
  for (const SettingKey& k : kPlayerKeys) {
    const std::string key = k.Key;
    if (auto flag = std::get_if<bool Game::*>(&k.Global)) {
      g.*(*flag) = GetSettingInt(s, key, k.Default) != 0;
    } else if (auto number = std::get_if<int Game::*>(&k.Global)) {
      // The store can hold any number, so the value is checked before it reaches the Game.
      g.*(*number) = InDomain(key, GetSettingInt(s, key, k.Default), static_cast<int>(k.Default));
    } else if (auto colour = std::get_if<long Game::*>(&k.Global)) {
      // Needs the 32-bit reader: the default table colour, 8421376, doesn't fit 16 bits and would
      // read as 0 through the other one.
      g.*(*colour) = GetSettingLong(s, key, k.Default);
    } else if (auto file = std::get_if<std::string Game::*>(&k.Global)) {
      // The custom card file is left out because its default depends on Safe Mode, the colour
      // count and the card picture, which are settled further down.
      if (key != "CustomCardFile") g.*(*file) = GetSettingFile(s, key, DefaultFilePath(key));
    }
  }
  // Derived from flags the loop has just filled. Hollywood scoring wins when both are set.
  g.ScoringRule = g.PrefHollywoodScoring ? 1 : g.PrefSeriesScoring ? 2 : 0;
  const int restrict = GetSettingInt(s, "RestrictMelds", 0);
  g.PrefRankMeldsOnly = restrict == 1;
  g.PrefRunMeldsOnly = restrict == 2;
  // A picture effect never set is on where the display shows more than 256 colours.
  for (const char* key : {"TableEffect", "MatEffect"}) {
    int value = GetSettingInt(s, key, 99);
    // An explicit -1 or 0 is kept; any other number counts as never set. Safe Mode comes after
    // this so that it overrides both cases.
    if (value != -1 && value != 0) value = screenColours > 256 ? -1 : 0;
    if (g.SafeMode) value = 0;
    (std::string(key) == "TableEffect" ? g.PrefTableEffect : g.PrefMatEffect) = value != 0;
  }
  int music = GetSettingInt(s, "MusicEnabled", 12);
  // Only units 0 to 3 are play methods: 15 has units 5 and falls back to 12, on with method 2,
  // while 3 stays and means off with method 3.
  if (platform::Mod(music, 10) < 0 || platform::Mod(music, 10) > 3) music = 12;
  g.MusicOn = music >= 10;
  g.MusicPlayMethod = static_cast<int>(platform::Mod(music, 10));
  // Comes after the decoding, so the play method is kept while the music is off.
  if (g.SafeMode) g.MusicOn = g.PrefSpeakToMe = g.PrefSoundEnabled = false;
  // The custom card back.
  std::string custom = GetSettingFile(s, "CustomCardFile", "");
  // The file was read with an empty default, which tells a player without a chosen file from one
  // who has chosen.
  if (g.SafeMode || (custom.empty() && screenColours <= 256)) {
    custom = programFolder + "/CardBack/[none]";
    // Picture numbers above 6 make ApplyStoredCardSize load a custom back, so the number is
    // brought down along with the file.
    g.PrefCardPicture = 1;
  } else if (custom.empty()) {
    custom = programFolder + "/CardBack/Orlane.wmf";
    if (g.PrefCardPicture > 6) {
      // Pictures 7 to 12 map to files 1 to 6: picture 9 looks for rumback3.wmf. If that is not
      // there, the picture returns to 1 and the default back stays.
      const std::string older = programFolder + "/rumback" + std::to_string(g.PrefCardPicture - 6) + ".wmf";
      if (FileExists(older)) custom = older;
      else g.PrefCardPicture = 1;
    }
  }
  g.PrefCustomCardFile = custom;
  StoredSizes sizes;
  // Returned raw, since DecodeResolution applies Safe Mode to it; the card size has no such step
  // in DecodeCardSize and gets it on the next line.
  sizes.Resolution = GetSettingInt(s, "Resolution", 640);
  sizes.CardSize = g.SafeMode ? 2 : GetSettingInt(s, "CardSize", 2);
  return sizes;
}

}  // namespace table
