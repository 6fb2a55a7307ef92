// Raster copies on images: see raster.h.
#include "platform/forms/raster.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

namespace platform::forms {

namespace {
// Pixel work here runs on 32-bit RGB images with the top byte set to 0xFF. Each drawing call first
// converts its target to that format in place, then cuts the rectangle to what exists, and only
// then touches scan lines through raw pointers, so the order matters. StretchBlt scales a block
// and hands it to BitBlt, and FillRect shares BitBlt's clipping. The colour functions translate
// between QRgb and stored numbers, whose lowest byte is red.
constexpr int DotsPerMeter96 = 3780;  // 96 dpi

// A null image stays null; callers rely on their own size or null checks after this.
void EnsureRgb32(QImage& image) {
  if (image.format() != QImage::Format_RGB32 && !image.isNull())
    image = image.convertToFormat(QImage::Format_RGB32);
}

// Clips a copy of width x height from (sx, sy) in a source of sw x sh to (x, y) in a target of
// tw x th. Returns false when nothing is left.
bool Clip(int& x, int& y, int& width, int& height, int& sx, int& sy, int tw, int th, int sw, int sh) {
  // Cutting the left edge moves the source start by the same amount: x = -3, width = 10, sx = 0
  // becomes x = 0, width = 7, sx = 3.
  if (x < 0) { width += x; sx -= x; x = 0; }
  if (y < 0) { height += y; sy -= y; y = 0; }
  // The mirror case: sx = -2 drops two columns and moves x two to the right, so the remaining
  // pixels still land where they belong.
  if (sx < 0) { width += sx; x -= sx; sx = 0; }
  if (sy < 0) { height += sy; y -= sy; sy = 0; }
  // The left and top cuts must come first, as these limits use the corrected starts. A rectangle
  // wholly outside ends with a size of 0 or less.
  width = std::min({width, tw - x, sw - sx});
  height = std::min({height, th - y, sh - sy});
  return width > 0 && height > 0;
}
}  // namespace

void BitBlt(QImage& target, int x, int y, int width, int height, const QImage& source, int srcX, int srcY,
            RasterOp op) {
  EnsureRgb32(target);
  QImage src = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  if (target.isNull() || src.isNull()) return;
  // A copy within one image must read what was there before it writes.
  if (src.constBits() == target.constBits()) src = src.copy();
  if (!Clip(x, y, width, height, srcX, srcY, target.width(), target.height(), src.width(), src.height())) return;
  for (int row = 0; row < height; ++row) {
    // scanLine gives the target its own pixel data if that was shared with another QImage, so
    // other copies stay unchanged.
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y + row)) + x;
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(srcY + row)) + srcX;
    switch (op) {
      case RasterOp::Copy:
        std::copy(in, in + width, out);
        break;
      case RasterOp::And:
        // As a mask, white in the source keeps the target's pixel and black turns it black.
        for (int i = 0; i < width; ++i) out[i] = 0xFF000000u | (out[i] & in[i]);
        break;
      case RasterOp::NotCopy:
        // Inverts the three colour bytes only: 0x123456 becomes 0xEDCBA9, with the top byte put
        // back to 0xFF.
        for (int i = 0; i < width; ++i) out[i] = 0xFF000000u | (~in[i] & 0x00FFFFFFu);
        break;
    }
  }
}

void StretchBlt(QImage& target, int x, int y, int width, int height, const QImage& source, int srcX, int srcY,
                int srcWidth, int srcHeight) {
  EnsureRgb32(target);
  if (target.isNull() || source.isNull() || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return;
  // The full block is scaled before any clipping, so a target hanging over the edge keeps its
  // proportions. Unlike in BitBlt, source areas outside the image are not cut away: copy fills
  // them with zero pixels, which are scaled along.
  const QImage part = source.copy(srcX, srcY, srcWidth, srcHeight)
                          .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
  BitBlt(target, x, y, width, height, part, 0, 0, RasterOp::Copy);
}

void FillRect(QImage& target, int x, int y, int width, int height, QRgb colour) {
  EnsureRgb32(target);
  int sx = 0, sy = 0;
  // The rectangle serves as its own source, so only the target's edges cut it. The last two
  // arguments are passed by value and keep the full size: x = -3, width = 10 leaves min(7, 10 - 3)
  // = 7 columns.
  if (!Clip(x, y, width, height, sx, sy, target.width(), target.height(), width, height)) return;
  const QRgb c = 0xFF000000u | colour;
  for (int row = 0; row < height; ++row) {
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y + row)) + x;
    std::fill(out, out + width, c);
  }
}

void SetPixel(QImage& target, int x, int y, QRgb colour) {
  EnsureRgb32(target);
  if (x < 0 || y < 0 || x >= target.width() || y >= target.height()) return;
  reinterpret_cast<QRgb*>(target.scanLine(y))[x] = 0xFF000000u | colour;
}

QRgb PixelAt(const QImage& image, int x, int y) {
  // This 0 has a zero alpha byte, while black inside an RGB32 image reads as 0xFF000000, so the
  // two can be told apart.
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 0;
  return image.pixel(x, y);
}

namespace {
// Several roles share one palette entry, and the palette is read on each call, so a changed
// desktop theme shows in the next lookup.
QRgb DesktopColour(long role) {
  const QPalette palette = QGuiApplication::palette();
  switch (role) {
    case 1: case 12: return palette.color(QPalette::Dark).rgb();               // desktop, workspace
    case 2: case 13: return palette.color(QPalette::Highlight).rgb();          // caption, highlight
    case 3: case 16: return palette.color(QPalette::Mid).rgb();                // inactive, shadow
    case 9: case 14: return palette.color(QPalette::HighlightedText).rgb();
    case 4: case 15: case 22: return palette.color(QPalette::Button).rgb();    // menu, button face
    case 5: return palette.color(QPalette::Base).rgb();                         // window
    case 7: case 18: return palette.color(QPalette::ButtonText).rgb();
    case 17: return palette.color(QPalette::Disabled, QPalette::Text).rgb();   // grey text
    case 20: return palette.color(QPalette::Light).rgb();
    case 21: case 6: return palette.color(QPalette::Shadow).rgb();
    case 23: return palette.color(QPalette::ToolTipText).rgb();
    case 24: return palette.color(QPalette::ToolTipBase).rgb();
    default: return palette.color(QPalette::WindowText).rgb();                 // 8 window text
  }
}
}  // namespace

QRgb FromStoredColour(long value) {
  // The sign marks a desktop role in the low byte: -2147483643 is 0x80000005 in 32 bits, so role
  // 5, the Base colour. Where long has 64 bits the value must arrive sign-extended to be seen as
  // negative.
  if (value < 0) return DesktopColour(value & 0xFF);
  const auto v = static_cast<unsigned long>(value) & 0xFFFFFFul;
  return qRgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

long ToStoredColour(QRgb colour) {
  // Alpha is dropped: red 255, green 128, blue 0 gives 255 + 256 x 128 = 33023. A colour that came
  // from a desktop role goes back as plain RGB, not as its role.
  return static_cast<long>(qRed(colour)) + 256L * qGreen(colour) + 65536L * qBlue(colour);
}

QImage MakeBackingImage(int width, int height, QRgb fill) {
  // A QImage with a zero side is null and cannot be drawn on, hence at least 1 x 1.
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image.setDotsPerMeterX(DotsPerMeter96);
  image.setDotsPerMeterY(DotsPerMeter96);
  image.fill(0xFF000000u | fill);
  return image;
}

}  // namespace platform::forms
