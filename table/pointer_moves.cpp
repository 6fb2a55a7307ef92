// The mouse pointer on the table window: its shape by kind (the standard shapes, or the
// program's own pictures for no-drop, drop, drag and shift), and the routines that move it to
// where play continues (the stock, the pile, the hand card last touched, the mat, the Start
// button); see table_window.h.
#include <QPainter>
#include <QPixmap>

#include "gin/layout.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/runtime/conventions.h"
#include "table/table_window.h"

namespace table {

using namespace platform::forms;
using platform::CInt;

namespace {

// The picture kinds must stay consecutive: SetMousePointer recognises a picture by the range 90 to
// 94. Other numbers go to the forms layer as standard shapes.
constexpr int KindNoDropPicture = 90;
constexpr int KindDropPicture = 91;
constexpr int KindDragPicture = 92;
constexpr int KindShiftPicture = 93;
constexpr int KindGroupPicture = 94;

// A small card outline the pictures share.
void DrawSmallCard(QPainter& p, int x, int y) {
  // The half-pixel offset puts the one-pixel pen on pixel centres, which keeps the straight edges
  // sharp under antialiasing.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, 11, 15), 2, 2);
}

// The program's own pointer pictures (drawn here, 32 x 32, hot spot at the arrow's tip).
QCursor PointerPicture(int kind) {
  QPixmap pix(32, 32);
  // A new pixmap has undefined contents, so it must be cleared before anything is drawn.
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The arrow every picture starts from.
  QPolygonF arrow;
  arrow << QPointF(1, 1) << QPointF(1, 17) << QPointF(5, 13) << QPointF(8, 20) << QPointF(11, 19) << QPointF(8, 12)
        << QPointF(13, 12);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
  switch (kind) {
    case KindNoDropPicture:
      p.setPen(QPen(QColor(200, 0, 0), 2.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(15, 15, 14, 14));
      p.drawLine(QPointF(17, 27), QPointF(27, 17));
      break;
    case KindDragPicture:
      DrawSmallCard(p, 16, 14);
      break;
    case KindShiftPicture:
      DrawSmallCard(p, 17, 12);
      p.setPen(QPen(QColor(0, 0, 160), 2));
      p.drawLine(QPointF(13, 24), QPointF(31, 24));
      p.drawLine(QPointF(13, 24), QPointF(16, 21));
      p.drawLine(QPointF(13, 24), QPointF(16, 27));
      p.drawLine(QPointF(31, 24), QPointF(28, 21));
      p.drawLine(QPointF(31, 24), QPointF(28, 27));
      break;
    default:  // drop, and drop at the right end
      DrawSmallCard(p, 16, 14);
      p.setPen(QPen(QColor(0, 120, 0), 2));
      p.drawLine(QPointF(22, 16), QPointF(22, 26));
      p.drawLine(QPointF(22, 26), QPointF(19, 23));
      p.drawLine(QPointF(22, 26), QPointF(25, 23));
      break;
  }
  // Painting has to finish before the pixmap is handed to the cursor.
  p.end();
  return QCursor(pix, 1, 1);
}

}  // namespace

// Sets the pointer unless automatic play is running. With standard pointers preferred, picture
// kinds are first turned into shapes: 93 becomes 9, while 92 has no case of its own and becomes 0.
void GinTable::SetMousePointer(int kind) {
  if (game_.AutoPlayRunning) return;
  if (game_.PrefStandardPointers && kind > 50) {
    if (kind == KindNoDropPicture) kind = 12;
    else if (kind == KindGroupPicture) kind = 4;
    else if (kind == KindShiftPicture) kind = 9;
    else kind = 0;
  }
  const bool picture = kind >= KindNoDropPicture && kind <= KindGroupPicture;
  // Comparing the kind alone is not enough, since the shape may have been changed elsewhere. The
  // call is skipped only if the forms layer also still reports it, where a picture counts as -1.
  if (kind == pointerKind_ && PointerShapeKind() == (picture ? -1 : kind)) return;
  pointerKind_ = kind;
  if (picture) SetPointerPicture(PointerPicture(kind));
  else SetPointerShape(kind);
}

void GinTable::ShowBusyPointer(bool busy) {
  if (game_.AutoPlayRunning) return;
  // Neither number is above 50, so the standard-pointer preference does not alter them.
  SetMousePointer(busy ? 11 : 0);
}


namespace {
bool MayMovePointer(const gin::Game& game) {
  return game.PrefAutoMouse && !game.NestedDialogOpen && !game.AutoPlayRunning;
}
}  // namespace

void GinTable::MoveCursorToStock() {
  if (!MayMovePointer(game_)) return;
  const QRect r = DeckBox->geometry();
  MovePointerToClient(r.left() + r.width() / 2, r.top() + r.height() / 2);
  // Handles the pending events, including those of the move, before play continues. Handlers can
  // therefore run inside this call.
  DoEvents();
}

void GinTable::MoveCursorToDiscardPile() {
  if (!MayMovePointer(game_)) return;
  const QRect r = DiscardArea->geometry();
  // Aims half a card in from the left edge, not at the middle of the area.
  MovePointerToClient(r.left() + game_.CardWidth / 2, r.top() + r.height() / 2);
  DoEvents();
}

void GinTable::MoveCursorToHandCard(int slot) {
  if (!MayMovePointer(game_)) return;
  // A slot below 1 means the card last touched; if there is none either, the pointer stays where
  // it is.
  if (slot < 1) slot = game_.LastTouchedSlot;
  if (slot < 1) return;
  const int step = game_.PlayerCardStep;
  int y = game_.PlayerArea.Top + game_.PlayerArea.Height / 2;
  // The slot is checked against HandSlots before it indexes the hand. An empty slot has no card to
  // take a stagger offset from, so it keeps the middle height.
  if (game_.PrefStaggerHand && slot <= gin::HandSlots && game_.PlayerHand[slot] != gin::EmptySlot)
    y += gin::StaggerOffsetOf(game_, game_.PlayerHand[slot]) - static_cast<int>(CInt(20 / game_.PixelScaleY));
  // Slots count from 1 and the target is the middle of the slot's step: with a step of 20, slot 3
  // lies 40 + 10 = 50 pixels from the hand's left edge.
  MovePointerToClient(game_.PlayerArea.Left + game_.PlayerHandLeft + step * (slot - 1) + step / 2, y);
  DoEvents();
}

void GinTable::MoveCursorToTable() {
  if (!MayMovePointer(game_)) return;
  const int meldRight = game_.MeldArea.Left + game_.MeldArea.Width;
  const int matRight = game_.Table.Left + game_.Table.Width;
  // Halfway between the right edges of the meld area and the mat: edges at 500 and 640 give 570.
  MovePointerToClient(meldRight + (matRight - meldRight) / 2, game_.MeldArea.Top + game_.MeldArea.Height / 2);
  DoEvents();
}

void GinTable::MoveCursorToStartButton() {
  // The Start button is where play goes on, whatever the pointer preference says.
  if (game_.AutoPlayRunning || game_.PlayerChangeInProgress) return;
  MovePointerToClient(picStatusBar->x() + StatusBar.StatusButtonsLeft + StatusBar.ButtonSpanWidth() / 2,
                      picStatusBar->y() + 2 + StatusBar.StatusButtonSize / 2);
  DoEvents();
}

void GinTable::MoveCursorToStatusButton(int button) {
  if (game_.AutoPlayRunning || game_.PlayerChangeInProgress) return;
  // Like the Start button move, this does not ask MayMovePointer, so the automatic mouse
  // preference does not hold it back.
  MovePointerToClient(picStatusBar->x() + StatusBar.ButtonLeft(button) + StatusBar.StatusButtonSize / 2,
                      picStatusBar->y() + 2 + StatusBar.StatusButtonSize / 2);
  DoEvents();
}

void GinTable::ReturnCursorToPlay() {
  // Waiting for the start comes before the PrefAutoDialog test, so the pointer goes to the Start
  // button even with that preference off. The stock and hand moves below also need PrefAutoMouse,
  // which they check themselves. In a phase not named here the pointer stays put.
  if (game_.WaitingForStart) {
    MoveCursorToStartButton();
    return;
  }
  if (!game_.PrefAutoDialog) return;
  if (game_.TurnPhase == gin::PhaseSettingUp || game_.TurnPhase == gin::PhaseTakeCard ||
      game_.SideToMove == gin::SideOpponent)
    MoveCursorToStock();
  else if (game_.TurnPhase == gin::PhaseMeldOrDiscard)
    MoveCursorToHandCard(game_.LastTouchedSlot);
}

}  // namespace table
