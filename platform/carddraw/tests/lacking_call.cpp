// A library with two of the card library's three calls, for the loader's test.
#include "platform/carddraw/card_library_calls.h"

extern "C" {
CARDDRAW_EXPORT int cdtInit(int* width, int* height) {
  *width = 1;
  *height = 1;
  return 1;
}
CARDDRAW_EXPORT int cdtTerm() { return 1; }
}
