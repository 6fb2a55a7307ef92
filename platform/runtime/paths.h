// Where the programs find their files. Files a program reads (card sheets, pictures, sounds,
// help) live in its program folder, the executable's own folder. Files it writes (scoreboards,
// the games file, statistics, the bridge settings file) live in a per-user data folder,
// because an installed program folder is read-only.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder that holds the running executable, without a trailing "/".
std::string ProgramFolder();
// Tests and tools may point the program folder elsewhere; an empty text restores the default.
void SetProgramFolder(const std::string& folder);

// The per-user data folder of one program ($XDG_DATA_HOME/<program>, by default
// ~/.local/share/<program>), created with owner-only access when missing. The program name is
// our own constant ("gorvik32"); anything but letters, digits, '-' and '_' is dropped from it.
std::string UserDataFolder(std::string_view program);

// The user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
std::string UserConfigFolder();

// A path written the rules' way ("\Cards\Small.WMF") as a path below a folder
// ("<folder>/Cards/Small.WMF"). Every "\" becomes "/"; a leading separator joins the folder.
std::string ConvertPath(std::string_view folder, std::string_view rulePath);

bool FileExists(const std::string& path);

}  // namespace platform
