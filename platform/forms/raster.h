// The three raster copies between images that the card drawing uses (copy, AND, inverted
// copy), the stretched copy, rectangle fills, and the conversion between Qt colours and the
// colour values the settings store keeps (red + 256 x green + 65536 x blue).
//
// Every operation works on 32-bit RGB images and clips to both images, so a copy that reaches
// past an edge draws only what lies inside.
#pragma once

#include <QImage>
#include <QRgb>

namespace platform::forms {

enum class RasterOp {
  Copy,     // the source replaces the target
  And,      // target AND source, bit by bit
  NotCopy,  // the inverted source replaces the target
};

void BitBlt(QImage& target, int x, int y, int width, int height, const QImage& source, int srcX, int srcY,
            RasterOp op);
// Copies the source rectangle scaled to the target rectangle (smooth scaling).
void StretchBlt(QImage& target, int x, int y, int width, int height, const QImage& source, int srcX, int srcY,
                int srcWidth, int srcHeight);
void FillRect(QImage& target, int x, int y, int width, int height, QRgb colour);
void SetPixel(QImage& target, int x, int y, QRgb colour);
QRgb PixelAt(const QImage& image, int x, int y);  // 0 outside the image

// A stored colour value as a Qt colour, and back. A negative value is a desktop colour by its
// role (0x80000000 + the role's number: 5 window, 8 window text, 15 button face, ...), drawn as
// the desktop's palette has it.
QRgb FromStoredColour(long value);
long ToStoredColour(QRgb colour);

// An image the raster copies can work on: 32-bit RGB, 96 dots per inch (so text drawn into it
// has the same size on every screen).
QImage MakeBackingImage(int width, int height, QRgb fill);

}  // namespace platform::forms
