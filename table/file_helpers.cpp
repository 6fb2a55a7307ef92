/*
 * Small helpers that test and complete file paths, format whole numbers and trim text; they share
 * no state and can be called in any order.
 */
#include "table/file_helpers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "platform/runtime/paths.h"

namespace table {

namespace {
std::size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }
}  // namespace

// The error_code form of status reports a failure instead of throwing, so a path that cannot be
// examined simply gives false.
bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string QualifyPath(const std::string& path) {
  if (path.empty() || LastSeparator(path) != std::string::npos) return path;
  return platform::ProgramFolder() + "/" + path;
}

// For example, 42 with "00000" gives "00042", -5 with "##0" gives " -5", and 0 with "###" gives
// three blanks. A value longer than the pattern is not cut.
std::string FormatPadded(long value, const std::string& format) {
  // Digits the pattern asks for with "0" are always shown; "#" only when the number has them.
  const long zeros = std::count(format.begin(), format.end(), '0');
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits == "0" && zeros == 0) digits.clear();
  while (static_cast<long>(digits.size()) < zeros) digits.insert(digits.begin(), '0');
  std::string text = (value < 0 ? "-" : "") + digits;
  if (text.size() < format.size()) text.insert(0, format.size() - text.size(), ' ');
  return text;
}

// The comparison is made on the full values and only the result is narrowed, so 40000 against 1
// gives -25536.
int MaxOf(int a, int b) { return static_cast<std::int16_t>(a > b ? a : b); }

// Only the blank character is removed, so tabs and line ends stay. Text made of blanks alone gives
// an empty string.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace table
