/*
 * Opens a card-drawing shared library at run time and forwards three calls to it. Load must
 * succeed first; until then each call returns 0 without doing anything. The handle and the three
 * entry pointers are set together or all null, and the destructor ends a started library before
 * closing it.
 */
#include "platform/carddraw/card_library.h"

#include <dlfcn.h>

#include <filesystem>

namespace platform::carddraw {

CardLibrary::~CardLibrary() {
  // term_ points into the library, so it has to run before dlclose.
  if (started_) cdtTerm();
  Unload();
}

void CardLibrary::Unload() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
  init_ = nullptr;
  draw_ = nullptr;
  term_ = nullptr;
}

CardLibrary::LoadResult CardLibrary::Load(const std::string& folder) {
  // Once a library is open, a further call keeps it and ignores the folder.
  if (handle_) return LoadResult::Loaded;
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(folder) / LibraryFileName, ec);
  if (ec || !std::filesystem::is_regular_file(path, ec)) return LoadResult::Missing;
  // A path with a slash is opened as it stands: the loader's search path plays no part.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) return LoadResult::NotLoadable;
  init_ = reinterpret_cast<InitCall>(dlsym(handle_, InitName));
  draw_ = reinterpret_cast<DrawCall>(dlsym(handle_, DrawName));
  term_ = reinterpret_cast<TermCall>(dlsym(handle_, TermName));
  if (!init_ || !draw_ || !term_) {
    Unload();
    return LoadResult::LacksCall;
  }
  return LoadResult::Loaded;
}

int CardLibrary::cdtInit(int& width, int& height) {
  if (!init_) return 0;
  const int result = init_(&width, &height);
  // Stays true if a later init returns 0 after an earlier success.
  started_ = started_ || result != 0;
  return result;
}

int CardLibrary::cdtDraw(QImage& target, int x, int y, int index, int mode, unsigned colour) {
  return draw_ ? draw_(&target, x, y, index, mode, colour) : 0;
}

int CardLibrary::cdtTerm() {
  started_ = false;
  return term_ ? term_() : 0;
}

}  // namespace platform::carddraw
