// The three calls of the card-drawing library, as the library exports them and the loader
// looks them up by name.
#pragma once

#define CARDDRAW_EXPORT __attribute__((visibility("default")))

namespace platform::carddraw {

using InitCall = int (*)(int* width, int* height);
using DrawCall = int (*)(void* target, int x, int y, int index, int mode, unsigned colour);
using TermCall = int (*)();

constexpr const char* InitName = "cdtInit";
constexpr const char* DrawName = "cdtDraw";
constexpr const char* TermName = "cdtTerm";

}  // namespace platform::carddraw
