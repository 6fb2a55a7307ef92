// Picture areas: see picture_area.h.
#include "platform/forms/picture_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/raster.h"

namespace platform::forms {

// Keeps the program's drawing in image_ and lets paintEvent copy it to the widget, so drawing and
// showing are separate steps: draw into Image(), then call Refresh. Because the widget is marked
// opaque, Qt does not erase it first, and the image has to cover it; sizes therefore go through
// SetAreaGeometry, which keeps the two in step. Mouse events are turned into plain codes and
// passed to handlers, which may be left empty.
PictureArea::PictureArea(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  image_ = MakeBackingImage(1, 1, backColor_);
}

void PictureArea::SetAreaGeometry(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width != image_.width() || height != image_.height()) {
    // The backing image is never smaller than 1 x 1, so an area of width 0 gets a new image on
    // every call.
    QImage grown = MakeBackingImage(width, height, backColor_);
    BitBlt(grown, 0, 0, image_.width(), image_.height(), image_, 0, 0, RasterOp::Copy);
    image_ = grown;
  }
  setGeometry(left, top, width, height);
}

// Only the image changes; the screen follows at the next paint.
void PictureArea::Cls() { image_.fill(0xFF000000u | backColor_); }

void PictureArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

int PictureArea::ButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

int PictureArea::ShiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // button() is the one that changed; buttons() during a release would no longer contain it.
  if (onMouseDown) onMouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Tracking reports moves with no button held as 0; left and right together give 1 + 2 = 3.
  if (onMouseMove) onMouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMouseUp) onMouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), p.x(), p.y());
}

void PictureArea::mouseDoubleClickEvent(QMouseEvent*) {
  // The second press of a double click is the double click itself, not another press.
  if (onDblClick) onDblClick();
}

}  // namespace platform::forms
