// The card-drawing library the bridge program loads from its folder at start-up ("cards.dll").
// Three calls, found by name:
//   cdtInit(width, height)  takes the card pictures and reports the card size, 71 x 96 pixels
//   cdtDraw(target, x, y, index, mode, colour)
//                           mode 0: the face of index 0..51, rank index div 4 (0 ace, 1 two ..
//                           12 king) in suit index mod 4 + 1 (clubs, diamonds, hearts, spades);
//                           mode 1: back 53..65, on a ground of colour (red + 256 green + 65536
//                           blue) where the back's rounded corners leave the cell open.
//                           The target is a QImage*. Anything else draws nothing.
//   cdtTerm()               releases what cdtInit took
// The pictures are embedded in the library (rendered at build time from a free SVG deck and
// our own backs), so the library needs no file of its own.
#include <QImage>
#include <QPainter>
#include <array>

#include "platform/carddraw/card_library_calls.h"

namespace {

constexpr int Width = 71;
constexpr int Height = 96;
constexpr int Columns = 13;
constexpr int FirstBack = 53;
constexpr int LastBack = 65;

struct Pictures {
  std::array<QImage, LastBack + 1> cells;
};
Pictures* pictures = nullptr;

bool Drawable(int index, int mode) {
  if (mode == 0) return index >= 0 && index <= 51;
  if (mode == 1) return index >= FirstBack && index <= LastBack;
  return false;
}

}  // namespace

extern "C" {

CARDDRAW_EXPORT int cdtInit(int* width, int* height) {
  if (width) *width = Width;
  if (height) *height = Height;
  if (pictures) return 1;
  const QImage sheet(":/carddraw/deck.png");
  if (sheet.isNull()) return 0;
  auto* taken = new Pictures;
  for (int i = 0; i <= LastBack; ++i)
    if (Drawable(i, 0) || Drawable(i, 1))
      taken->cells[static_cast<std::size_t>(i)] =
          sheet.copy(i % Columns * Width, i / Columns * Height, Width, Height);
  pictures = taken;
  return 1;
}

CARDDRAW_EXPORT int cdtDraw(void* target, int x, int y, int index, int mode, unsigned colour) {
  if (!pictures || !target || !Drawable(index, mode)) return 0;
  auto* image = static_cast<QImage*>(target);
  if (image->isNull()) return 0;
  QPainter p(image);
  if (!p.isActive()) return 0;
  const QImage& cell = pictures->cells[static_cast<std::size_t>(index)];
  if (mode == 1) {
    p.fillRect(x, y, Width, Height, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  } else {
    p.setCompositionMode(QPainter::CompositionMode_Source);
  }
  p.drawImage(x, y, cell);
  return 1;
}

CARDDRAW_EXPORT int cdtTerm() {
  delete pictures;
  pictures = nullptr;
  return 1;
}

}  // extern "C"
