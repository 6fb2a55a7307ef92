// The bridge program's card-drawing library, loaded at run time from the program folder by its
// full path (never from the loader's search path) with its three calls found by name. A file
// that is missing, does not load or lacks a call is one failure for the program: it cannot
// draw its cards.
#pragma once

#include <QImage>
#include <string>

#include "platform/carddraw/card_library_calls.h"

namespace platform::carddraw {

// The library's file name in the program folder.
constexpr const char* LibraryFileName = "cards.dll";

class CardLibrary {
 public:
  enum class LoadResult { Loaded, Missing, NotLoadable, LacksCall };

  CardLibrary() = default;
  CardLibrary(const CardLibrary&) = delete;
  CardLibrary& operator=(const CardLibrary&) = delete;
  ~CardLibrary();

  // Loads folder + "/cards.dll". A second Load of a loaded library changes nothing.
  LoadResult Load(const std::string& folder);
  bool IsLoaded() const { return handle_ != nullptr; }

  // The library's calls; without a loaded library they do nothing and return 0.
  int cdtInit(int& width, int& height);
  int cdtDraw(QImage& target, int x, int y, int index, int mode, unsigned colour);
  int cdtTerm();

 private:
  void Unload();
  void* handle_ = nullptr;
  InitCall init_ = nullptr;
  DrawCall draw_ = nullptr;
  TermCall term_ = nullptr;
  bool started_ = false;
};

}  // namespace platform::carddraw
