// A picture area: a child widget whose drawing persists in a backing image. The program draws
// into Image() whenever it decides to; a paint only copies the image to the screen, so events
// that run in the middle of the program's work never show a half-made state.
//
// Mouse events arrive with the button codes 1 left, 2 right, 4 middle and the shift mask
// 1 shift, 2 ctrl, 4 alt; the second press of a double click raises only DblClick.
#pragma once

#include <QImage>
#include <QRgb>
#include <QWidget>
#include <functional>

namespace platform::forms {

class PictureArea : public QWidget {
 public:
  explicit PictureArea(const QString& name, QWidget* parent = nullptr);

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

  QRgb BackColor() const { return backColor_; }
  void SetBackColor(QRgb colour) { backColor_ = colour; }

  // Moves and sizes the area; what was drawn stays where the new size overlaps it, the rest
  // takes the back colour.
  void SetAreaGeometry(int left, int top, int width, int height);
  // Clears the image to the back colour.
  void Cls();
  // Shows what was drawn (a repaint is queued).
  void Refresh() { update(); }

  using MouseHandler = std::function<void(int button, int shift, int x, int y)>;
  MouseHandler onMouseDown, onMouseMove, onMouseUp;
  std::function<void()> onDblClick;

  static int ButtonCode(Qt::MouseButtons buttons);
  static int ShiftCode(Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  QRgb backColor_ = 0xFFFFFF;
};

}  // namespace platform::forms
