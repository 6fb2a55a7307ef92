// The gin rummy program's preferences in the per-user settings store (Qt-free).
//
// Layout of the store: application "Gin Rummy"; section "Gin Rummy" holds the program-wide
// values LastPlayer (the player to resume, or empty) and LastExitOK ("True"/"False", the
// clean-exit flag); one section per player, named by the player's name, holds the keys of
// PlayerKeys(). Everything is text: flags "-1"/"0", whole numbers as number text (CardSize with
// the leading blank of the number-to-text conversion, " 12"), colours as the signed decimal of
// red + 256 x green + 65536 x blue (a negative value is a desktop colour by its role), files as
// full paths. A key is written only when it differs from its default, and a player's section is
// deleted before each save, so an absent key always means its default.
//
// Reading follows the program's number rules: a fraction rounds half to even, a number that
// does not fit (or junk) reads 0, text starting "True" reads -1. The loader then puts any value
// still outside its key's domain back to the default, so nothing is indexed out of range.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "gin/game.h"
#include "platform/settings/setting_values.h"

namespace table {

constexpr const char* AppName = "Gin Rummy";
constexpr const char* ProgramSection = "Gin Rummy";

// Factory colours (the Default...Color values).
constexpr long DefaultMainTableColor = 0x808000;        // RGB(0, 128, 128)
constexpr long DefaultMatColor = 0x008080;              // RGB(128, 128, 0)
constexpr long DefaultScoresheetBackColor = 0xC0C0C0;   // light grey
constexpr long DefaultScoresheetTextColor = -2147483640;  // the desktop's window-text colour
constexpr long DefaultErrorBackColor = 0x0000FF;        // RGB(255, 0, 0)
constexpr long DefaultErrorTextColor = 0x000000;
constexpr long DefaultScoreWinColor = 0x800000;         // RGB(0, 0, 128)
constexpr long DefaultScoreLossColor = 0x000080;        // RGB(128, 0, 0)
constexpr long DefaultDoubleFlashColor = 0xFFFF00;      // RGB(0, 255, 255)
constexpr long DefaultKnockFlashColor = 0x00FF00;       // RGB(0, 255, 0)
constexpr long DefaultDialogBackColor = 0xC0C0C0;
constexpr long DefaultCardHighlightColor = 0x00FF00;

enum class KeyType { Bool, Int, Colour, File };

// The preference a key fills, when it fills exactly one.
using KeyGlobal = std::variant<std::monostate, bool gin::Game::*, int gin::Game::*, long gin::Game::*,
                               std::string gin::Game::*>;

struct SettingKey {
  const char* Key;
  KeyType Type;
  long Default;          // flags -1/0, numbers, colours; unused for files
  const char* File;      // files: the default below the program folder ("/Sounds/card.wav")
  KeyGlobal Global;
  int Box;               // the Preferences dialog's option box, -1 for none
};

// The per-player keys, in the order of the key table.
const std::vector<SettingKey>& PlayerKeys();
// The key of that name (exact spelling), or nullptr.
const SettingKey* FindKey(const std::string& key);
// The default of a file key as a full path ("Music": the Windows folder's piece when it
// exists); empty for another key.
std::string DefaultFilePath(const std::string& key);

// A value as the platform's loose comparison sees it: a number or a text.
using SettingValue = platform::SettingValue;

std::string GetSettingText(const std::string& section, const std::string& key, const std::string& defaultValue);
int GetSettingInt(const std::string& section, const std::string& key, long defaultValue);
long GetSettingLong(const std::string& section, const std::string& key, long defaultValue);
std::string GetSettingFile(const std::string& section, const std::string& key, const std::string& defaultPath);
// Writes the value only when it differs from the default; a text never equals a number.
void SaveSettingIfChanged(const std::string& section, const std::string& key, const SettingValue& value,
                          const SettingValue& defaultValue);
// Writes the path only when, trimmed and lower-cased, it differs from the default.
void SaveFileSettingIfChanged(const std::string& section, const std::string& key, const std::string& path,
                              const std::string& defaultPath);
// Removes a player's whole section; a missing one is no error.
void DeletePlayerSettings(const std::string& section);

// The number text rules of the readers: the 16-bit and 32-bit value of a text (0 for junk or
// a number that does not fit).
int ParseSettingInt(const std::string& text);
long ParseSettingLong(const std::string& text);

// ---- card-size flags ----
int GetCardSizeCode(const gin::Game& g);
void SetCardSizeFlags(gin::Game& g, int code);

// ---- saving ----
void SaveWindowSize(gin::Game& g, int defaultValue);
void SaveCardSize(gin::Game& g);
void SavePreferences(gin::Game& g);
void AutoSavePreferences(gin::Game& g);

// ---- loading: the values, before the window applies them ----
// What the store says of the window and card size once Safe Mode and the old codes are
// applied: the window width code (640, 800, 1024, 1280, -1 maximized, 0 custom, or another
// width), and the card size code with its two resize flags.
struct StoredWindowSize {
  int Resolution = 640;
};
StoredWindowSize DecodeResolution(const gin::Game& g, int stored);
struct StoredCardSize {
  int Code = 2;
  bool PerWindow = false;
  bool Largest = false;
};
// mainWindowSize as the window is after its size was applied (-1 maximized, 0 custom).
StoredCardSize DecodeCardSize(int stored, int mainWindowSize);
// Fills every preference from the current player's section (Safe Mode applied), the
// screen's colour count deciding the table and mat pictures of a new player. Returns the
// stored Resolution and CardSize for the window to apply. Writes nothing.
struct StoredSizes {
  int Resolution = 640;
  int CardSize = 2;
};
StoredSizes ReadPreferenceValues(gin::Game& g, double screenColours);

}  // namespace table
