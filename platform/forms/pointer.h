// The mouse pointer: its shape for the whole program (the standard kinds by number, or a
// picture of our own) and its placement, where the display server lets a program move it.
#pragma once

#include <QCursor>
#include <QPoint>

namespace platform::forms {

// Standard kinds: 0 default arrow, 1 arrow, 2 cross, 3 text beam, 4 icon, 9 west-east arrows,
// 11 hourglass, 12 no-drop; any other kind shows the default arrow.
void SetPointerShape(int kind);
// A pointer picture of the program's own.
void SetPointerPicture(const QCursor& cursor);
int PointerShapeKind();  // the kind set last (-1 for a picture)

// Moves the pointer to a screen position. Returns false where the display server does not
// allow it (Wayland, the offscreen platform), and the pointer stays.
bool MovePointerTo(QPoint screenPosition);
bool CanMovePointer();
QPoint PointerPosition();

}  // namespace platform::forms
