// The base window of the rummy-family tables: see table_window.h.
#include "framework/ui/table_window.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>

#include "framework/layout.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/runtime/paths.h"

namespace framework {

using namespace platform::forms;

TableWindow::TableWindow(QWidget* parent) : QMainWindow(parent) {}

TableWindow::~TableWindow() = default;

std::string TableWindow::ResolvePicturePath(const std::string& stored) {
  if (stored.empty()) return {};
  if (stored.front() == '\\' || stored.find('/') == std::string::npos)
    return platform::ConvertPath(platform::ProgramFolder(), stored);
  return stored;
}

bool TableWindow::OnMat(const PictureArea* area) const { return area == Table || area == DiscardArea; }

void TableWindow::TilePictureInto(PictureArea* target, int x, int y, int width, int height, const QImage& source) {
  if (source.isNull() || width <= 0 || height <= 0) return;
  const bool onMat = OnMat(target);
  const int originX = onMat ? Table->x() : 0, originY = onMat ? Table->y() : 0;
  const int targetLeft = target == Form ? 0 : target->x();
  const int targetTop = target == Form ? 0 : target->y();
  const int sw = source.width(), sh = source.height();
  if (target == Form && Form->Image().size() != Form->size())
    Form->SetAreaGeometry(Form->x(), Form->y(), Form->width(), Form->height());
  QImage& image = target->Image();
  int sy = TileSourceOffset(y, targetTop, originY, sh);
  for (int ty = y; ty < y + height;) {
    const int rowHeight = std::min(sh - sy, y + height - ty);
    int sx = TileSourceOffset(x, targetLeft, originX, sw);
    for (int tx = x; tx < x + width;) {
      const int tileWidth = std::min(sw - sx, x + width - tx);
      BitBlt(image, tx, ty, tileWidth, rowHeight, source, sx, sy, RasterOp::Copy);
      tx += tileWidth;
      sx = 0;
    }
    ty += rowHeight;
    sy = 0;
  }
}

void TableWindow::Pause(int ms) {
  if (InstantPauses) {
    platform::forms::DoEvents();
    return;
  }
  platform::forms::Pause(ms, [this] { return AutoPlayStopRequested(); });
}

void TableWindow::DoEvents() { platform::forms::DoEvents(); }

void TableWindow::MovePointerToClient(int x, int y) { MovePointerTo(Form->mapToGlobal(QPoint(x, y))); }

// The platform's own beep for a busy press or command: a program's no-bell preference silences
// only its bell, not this.
void TableWindow::Beep() { QApplication::beep(); }

void TableWindow::ShowPlatformMessage(const std::string& text, const std::string& caption) {
  QMessageBox::information(nullptr, QString::fromStdString(caption), QString::fromStdString(text));
}

}  // namespace framework
