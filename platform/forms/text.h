// Text in picture areas: the program's font names mapped to installed families, fonts at a
// point size, text measured with the font's metrics and drawn into backing images.
#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <string>

namespace platform::forms {

// The installed family that stands for a font name of the program ("MS Sans Serif" and
// "Small Fonts" are DejaVu Sans, "Courier" DejaVu Sans Mono, ...). An empty name is the
// default face.
QString MapFontFamily(const std::string& name);
// True when the family the name maps to is installed.
bool IsFontUsable(const std::string& name);
QFont MakeFont(const std::string& name, double pointSize, bool bold = false);

// Width of the longest line and height of all lines (lines split at line feeds), in pixels at
// 96 dpi, as drawn into a backing image.
int TextWidth(const QFont& font, const QString& text);
int TextHeight(const QFont& font, const QString& text);
// Draws text with its top-left corner at (x, y), one line under the other.
void DrawText(QImage& target, int x, int y, const QString& text, const QFont& font, QRgb colour);

}  // namespace platform::forms
