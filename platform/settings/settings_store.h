// The per-user settings store: text values by application, section and key, kept in one INI
// file per application in the user's configuration folder
// ($XDG_CONFIG_HOME/cardgames/<application>.ini).
//
// It behaves as the games expect of a settings store:
// - section and key names match without regard to case ("LASTPLAYER" finds "LastPlayer", a save
//   in another case updates the existing entry); values keep their case and their blanks;
// - any text is a valid name: blanks, "/", "\", "%" and a section called "General" are stored
//   literally and never nest or clash;
// - every save or delete is on disk when the call returns, and the file is replaced whole or not
//   at all, so a crash mid-write leaves the previous file;
// - a missing, unreadable or damaged file reads as holding no values (every read gives its
//   default); the first save after that keeps the old file aside as "<file>.damaged" (or
//   ".damaged.1", ...) and starts a fresh one, so nothing is silently destroyed.
//
// Every call reads the file's current state; nothing is cached here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file that holds one application's settings. The file name keeps only the letters, digits,
// blanks, '-' and '_' of the application name, so no name can reach outside the folder.
std::string SettingsFilePath(std::string_view application);

// The stored text of the key, or defaultValue when the file, the section or the key is missing,
// or the file cannot be used.
std::string GetSetting(std::string_view application, std::string_view section,
                       std::string_view key, std::string_view defaultValue);

// Stores the text under the key (updating an entry whose name differs only in case) and writes
// the file. False when the value could not be written (a read-only folder, a full disk): the
// file on disk is then unchanged, while this run still sees the value and writes it with the
// next save that succeeds. An empty section or key name is refused.
bool SaveSetting(std::string_view application, std::string_view section, std::string_view key,
                 std::string_view value);

// Removes one key. A key, section or file that is not there is not an error.
bool DeleteSetting(std::string_view application, std::string_view section, std::string_view key);

// Removes a whole section with all its keys. A missing section is not an error.
bool DeleteSection(std::string_view application, std::string_view section);

// The names of the sections of an application, and of the keys of one section, as stored.
std::vector<std::string> GetSettingSections(std::string_view application);
std::vector<std::string> GetSettingKeys(std::string_view application, std::string_view section);

}  // namespace platform
