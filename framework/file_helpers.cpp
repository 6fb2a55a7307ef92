/*
 * Splits paths at their last separator of either kind and lowers text, each function returning a
 * new string and leaving its argument unchanged.
 */
#include "framework/file_helpers.h"

#include <algorithm>
#include <cctype>

namespace framework {

namespace {
std::size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }
}  // namespace

std::string FileNameOf(const std::string& path) {
  const std::size_t at = LastSeparator(path);
  return at == std::string::npos ? std::string() : path.substr(at + 1);
}

std::string FolderOf(const std::string& path) {
  const std::size_t at = LastSeparator(path);
  return at == std::string::npos ? std::string() : path.substr(0, at);
}

std::string LowerCase(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace framework
