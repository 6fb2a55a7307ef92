// The bridge settings file "kelv.ini": 23 records without keys in the write-record form, in
// the per-user data folder. Written with the first-run values when it is missing; read field
// by field, where a field that cannot be read or is out of its range takes its first-run value
// and the file is then written again whole with the values in use.
#pragma once

#include <string>

namespace bridge {

struct Game;

// Where the file lives: "kelv.ini" in Game::DataFolder, or in the program's per-user data
// folder when that is empty.
std::string SettingsFilePath(const Game& g);
// The file's text for the values in use.
std::string SettingsFileText(const Game& g);

// Sets every value the file carries to its first-run value and writes the file.
void InitDefaultSettings(Game& g);
// Reads the 23 records. Returns false when the file was missing, unreadable or damaged; every
// field that could not be taken from it then holds its first-run value.
bool ReadIniFile(Game& g);
// Writes the 23 records whole (or leaves the old file). False when the file could not be
// written.
bool WriteIniFile(Game& g);
// Start-up: writes the first-run file when there is none, reads it, and when it was damaged
// writes it again with the values in use and says so once in the message box.
void LoadIniFile(Game& g);
// Renames a settings file that could not be read to the first free "kelv.ini.damaged" (then
// ".damaged.1" ...) beside it; returns the new name, or empty when it could not be moved.
std::string KeepDamagedSettingsFile(const Game& g);

}  // namespace bridge
