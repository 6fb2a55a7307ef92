/*
 * Finds the folders for the program, its settings and its data, and turns rule paths into paths of
 * this system. Environment variables come first, with fallbacks under the home folder. File system
 * calls report through error codes, so a failed lookup does not throw.
 */
#include "platform/runtime/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// An empty string means no override is set, so setting one to empty restores the normal lookup.
std::string& ProgramFolderOverride() {
  static std::string folder;
  return folder;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/tmp";
}

std::string XdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // The XDG rules ignore relative paths in these variables.
  if (value && value[0] == '/') return value;
  return HomeFolder() + fallback;
}

}  // namespace

std::string ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  std::error_code error;
  // On Linux this link points to the running executable, so the result does not depend on the
  // working directory.
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error).string();
  return exe.parent_path().string();
}

void SetProgramFolder(const std::string& folder) { ProgramFolderOverride() = folder; }

std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

std::string UserDataFolder(std::string_view program) {
  std::string name;
  // Dropping slashes and dots keeps the name a single folder: "a/../b" becomes "ab".
  for (char c : program) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '_')
      name += c;
  }
  if (name.empty()) name = "cardgames";
  const fs::path folder = fs::path(XdgFolder("XDG_DATA_HOME", "/.local/share")) / name;
  std::error_code error;
  // Permissions are set only on a folder made here; an existing one keeps its own.
  if (!fs::exists(folder, error)) {
    fs::create_directories(folder, error);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  }
  return folder.string();
}

std::string ConvertPath(std::string_view folder, std::string_view rulePath) {
  std::string relative(rulePath);
  for (char& c : relative)
    if (c == '\\') c = '/';
  while (!relative.empty() && relative.front() == '/') relative.erase(relative.begin());
  // "/games/" with "\Sounds\a.wav" gives "/games/Sounds/a.wav": trailing and leading slashes go,
  // and one is put back between.
  std::string result(folder);
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  if (relative.empty()) return result;
  if (result.empty()) return relative;
  return result + "/" + relative;
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace platform
