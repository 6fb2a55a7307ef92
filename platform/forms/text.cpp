// Fonts and text: see text.h.
#include "platform/forms/text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "platform/forms/raster.h"

namespace platform::forms {

QString MapFontFamily(const std::string& name) {
  // Matching ignores case and outer blanks: " Courier New " becomes "courier new" and gets the
  // monospaced face.
  const QString n = QString::fromStdString(name).trimmed().toLower();
  if (n.startsWith("courier") || n == "fixedsys" || n == "terminal") return "DejaVu Sans Mono";
  if (n.startsWith("times") || n == "serif") return "DejaVu Serif";
  // The classic dialog faces are narrow; the condensed face keeps texts within the widths the
  // layout was made for.
  if (n == "ms sans serif" || n == "small fonts") {
    // Looked up once per process, at the first narrow name asked for. The font database needs the
    // application object, so no call may come before that exists.
    static const bool condensed = QFontDatabase::families().contains("DejaVu Sans Condensed", Qt::CaseInsensitive);
    if (condensed) return "DejaVu Sans Condensed";
  }
  // Unknown names and the empty name end here, so the result is never empty.
  return "DejaVu Sans";
}

bool IsFontUsable(const std::string& name) {
  return QFontDatabase::families().contains(MapFontFamily(name), Qt::CaseInsensitive);
}

QFont MakeFont(const std::string& name, double pointSize, bool bold) {
  QFont font(MapFontFamily(name));
  // Qt accepts only point sizes above zero, so zero and negative sizes become 1.
  font.setPointSizeF(std::max(1.0, pointSize));
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

namespace {
// Measuring against an image made like the backing images ties the metrics to their 96 dpi rather
// than to the screen's.
const QImage& MeasureDevice() {
  static const QImage device = MakeBackingImage(1, 1, 0);
  return device;
}
}  // namespace

int TextWidth(const QFont& font, const QString& text) {
  QFontMetrics fm(font, &MeasureDevice());
  int w = 0;
  for (const QString& line : text.split('\n')) w = std::max(w, fm.horizontalAdvance(line));
  return w;
}

int TextHeight(const QFont& font, const QString& text) {
  QFontMetrics fm(font, &MeasureDevice());
  // Empty text splits into one empty line, so it is one line high although its width is 0.
  return static_cast<int>(text.split('\n').size()) * fm.height();
}

void DrawText(QImage& target, int x, int y, const QString& text, const QFont& font, QRgb colour) {
  if (target.isNull()) return;
  QPainter p(&target);
  p.setFont(font);
  p.setPen(QColor::fromRgb(colour));
  QFontMetrics fm(font, &target);
  int lineTop = y;
  for (const QString& line : text.split('\n')) {
    // Qt places text by its baseline, so the ascent is added to make y the top of the line.
    p.drawText(x, lineTop + fm.ascent(), line);
    lineTop += fm.height();
  }
}

}  // namespace platform::forms
