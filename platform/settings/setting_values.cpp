// The value rules of the settings store; see setting_values.h.
#include "platform/settings/setting_values.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/runtime/conventions.h"
#include "platform/settings/settings_store.h"

namespace platform {

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The part after the last "/" or "\"; empty when there is none.
std::string FileNameOf(const std::string& path) {
  const std::size_t at = path.find_last_of("/\\");
  return at == std::string::npos ? std::string() : path.substr(at + 1);
}

// A file or anything but a folder (the settings' paths name pictures, sounds and pieces).
bool PathExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string TextOf(const SettingValue& value) {
  if (const long* n = std::get_if<long>(&value)) return std::to_string(*n);
  return std::get<std::string>(value);
}

// A number as the platform's numeric test accepts it: blanks around, a sign, digits with an
// optional fraction and exponent. False for anything else (and for no digits at all).
bool ParseNumber(const std::string& text, double& value) {
  const std::string t = Trim(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != t.size()) return false;
  value = std::strtod(t.c_str(), nullptr);
  return std::isfinite(value);
}

// The whole number of a text within [low, high], rounded half to even; nothing when the text
// is no number or the number does not fit.
bool ParseWhole(const std::string& text, double low, double high, long& out) {
  double value = 0;
  if (!ParseNumber(text, value)) return false;
  if (!(value >= low - 1 && value <= high + 1)) return false;
  const long rounded = platform::CInt(value);
  if (rounded < low || rounded > high) return false;
  out = rounded;
  return true;
}

}  // namespace

int ParseSettingInt(const std::string& text) {
  long value = 0;
  if (ParseWhole(text, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), value))
    return static_cast<int>(value);
  return Trim(text).compare(0, 4, "True") == 0 ? -1 : 0;
}

long ParseSettingLong(const std::string& text) {
  long value = 0;
  if (ParseWhole(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), value))
    return value;
  return 0;
}

std::string GetSettingText(const std::string& app, const std::string& section, const std::string& key, const std::string& defaultValue) {
  return Trim(GetSetting(app, section, key, defaultValue));
}

int GetSettingInt(const std::string& app, const std::string& section, const std::string& key, long defaultValue) {
  return ParseSettingInt(GetSettingText(app, section, key, std::to_string(defaultValue)));
}

long GetSettingLong(const std::string& app, const std::string& section, const std::string& key, long defaultValue) {
  return ParseSettingLong(GetSetting(app, section, key, std::to_string(defaultValue)));
}

std::string GetSettingFile(const std::string& app, const std::string& section, const std::string& key, const std::string& defaultPath) {
  const std::string stored = GetSettingText(app, section, key, defaultPath);
  if (stored.empty() || PathExists(stored) || FileNameOf(stored) == "[none]") return stored;
  return PathExists(defaultPath) ? defaultPath : std::string();
}

void SaveSettingIfChanged(const std::string& app, const std::string& section, const std::string& key, const SettingValue& value,
                          const SettingValue& defaultValue) {
  if (value == defaultValue) return;  // same kind and same value; a text never equals a number
  SaveSetting(app, section, key, TextOf(value));
}

void SaveFileSettingIfChanged(const std::string& app, const std::string& section, const std::string& key, const std::string& path,
                              const std::string& defaultPath) {
  if (LowerCase(Trim(path)) == LowerCase(Trim(defaultPath))) return;
  SaveSetting(app, section, key, path);
}

void DeletePlayerSettings(const std::string& app, const std::string& section) {
  if (!section.empty()) DeleteSection(app, section);
}

}  // namespace platform
