// The mouse pointer: see pointer.h.
#include "platform/forms/pointer.h"

#include <QGuiApplication>

namespace platform::forms {

namespace {
// Shows the pointer through Qt's application-wide override cursor and remembers the last kind
// asked for. Qt stacks override cursors, so the first Apply pushes one and later ones replace it,
// keeping a single entry until ClearOverride.
int lastKind = 0;
bool overrideSet = false;

void Apply(const QCursor& cursor) {
  if (overrideSet)
    QGuiApplication::changeOverrideCursor(cursor);
  else
    QGuiApplication::setOverrideCursor(cursor);
  overrideSet = true;
}

// Empties Qt's whole stack, including cursors pushed by other code.
void ClearOverride() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  overrideSet = false;
}
}  // namespace

void SetPointerShape(int kind) {
  lastKind = kind;
  switch (kind) {
    case 2: Apply(QCursor(Qt::CrossCursor)); break;
    case 3: Apply(QCursor(Qt::IBeamCursor)); break;
    case 4: Apply(QCursor(Qt::DragCopyCursor)); break;
    case 9: Apply(QCursor(Qt::SizeHorCursor)); break;
    case 11: Apply(QCursor(Qt::WaitCursor)); break;
    case 12: Apply(QCursor(Qt::ForbiddenCursor)); break;
    // lastKind keeps the number as given: kind 7 shows the default pointer, yet PointerShapeKind
    // answers 7.
    default: ClearOverride(); break;
  }
}

void SetPointerPicture(const QCursor& cursor) {
  lastKind = -1;
  Apply(cursor);
}

int PointerShapeKind() { return lastKind; }

bool CanMovePointer() {
  const QString platform = QGuiApplication::platformName();
  // Only the X11 platform plugin counts as able to move the pointer.
  return platform == "xcb";
}

bool MovePointerTo(QPoint screenPosition) {
  if (!CanMovePointer()) return false;
  QCursor::setPos(screenPosition);
  return true;
}

QPoint PointerPosition() { return QCursor::pos(); }

}  // namespace platform::forms
