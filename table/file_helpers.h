// File, path and text helpers of the rummy-family programs. Paths may be written with "/" or
// "\" (stored settings from older versions and the programs' own defaults mix them); every
// helper here treats the two alike.
#pragma once

#include <string>

#include "framework/file_helpers.h"

namespace table {

// True when the path names an existing file (not a folder); an empty path is never a file.
bool FileExists(const std::string& path);
using framework::FileNameOf;
using framework::FolderOf;
// A bare file name (no separator at all) is taken to lie in the program folder; anything else
// is returned as it is.
std::string QualifyPath(const std::string& path);
// The value formatted with a pattern of "0" and "#" digits (as "00000" or "##0"), padded on
// the left with blanks to the length of the pattern when it is shorter.
std::string FormatPadded(long value, const std::string& format);
// The larger value, as a 16-bit whole number would hold it.
int MaxOf(int a, int b);
// The text without blanks at either end.
std::string Trim(const std::string& text);
using framework::LowerCase;

}  // namespace table
