// Path and text helpers of the rummy-family programs. Paths may be written with "/" or "\"
// (stored settings from older versions and the programs' own defaults mix them); every helper
// here treats the two alike.
#pragma once

#include <string>

namespace framework {

// The part after the last "/" or "\"; empty when there is none.
std::string FileNameOf(const std::string& path);
// The part before the last "/" or "\"; empty when there is none.
std::string FolderOf(const std::string& path);
std::string LowerCase(const std::string& text);

}  // namespace framework
