// The value rules of the settings store shared by the rummy-family programs: texts read
// trimmed, whole numbers read the way the programs' number conversion reads them, file paths
// that fall back to their defaults, and writes made only when a value differs from its default.
// Each call names its application ("Gin Rummy", "Pinochle").
//
// Reading: a fraction rounds half to even; a number that does not fit (or junk) reads 0; a
// text starting "True" reads -1 as a whole number. A value is written as text; a text never
// equals a number, so a text value against a numeric default is always written.
#pragma once

#include <string>
#include <variant>

namespace platform {

// A value as the loose comparison of the writers sees it: a number or a text.
using SettingValue = std::variant<long, std::string>;

// The 16-bit and 32-bit value of a text (0 for junk or a number that does not fit; the 16-bit
// reader gives -1 for a text starting "True").
int ParseSettingInt(const std::string& text);
long ParseSettingLong(const std::string& text);

std::string GetSettingText(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& defaultValue);
int GetSettingInt(const std::string& app, const std::string& section, const std::string& key, long defaultValue);
long GetSettingLong(const std::string& app, const std::string& section, const std::string& key, long defaultValue);
// The stored path; a stored file that is gone gives the default path (unless its file name is
// "[none]"), and a default that is gone too gives the empty text. An empty stored text stays.
std::string GetSettingFile(const std::string& app, const std::string& section, const std::string& key,
                           const std::string& defaultPath);
void SaveSettingIfChanged(const std::string& app, const std::string& section, const std::string& key,
                          const SettingValue& value, const SettingValue& defaultValue);
// Writes the path only when, trimmed and lower-cased, it differs from the default.
void SaveFileSettingIfChanged(const std::string& app, const std::string& section, const std::string& key,
                              const std::string& path, const std::string& defaultPath);
// Removes a player's whole section; a missing one is no error.
void DeletePlayerSettings(const std::string& app, const std::string& section);

}  // namespace platform
