// The status bar's shared panels, buttons, hover and tips: see status_bar.h and the status-bar
// section of table_window.h.
#include "framework/ui/status_bar.h"

#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "framework/layout.h"
#include "framework/ui/table_window.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"

namespace framework {

using namespace platform::forms;

namespace {
// These are QRgb values, red in the high byte and blue in the low one, used as they stand; a
// stored colour such as PrefDialogBackColor goes through FromStoredColour first.
constexpr QRgb BarGrey = 0xC0C0C0;
constexpr QRgb EdgeGrey = 0x808080;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb BrightGreen = 0x00FF00;
constexpr QRgb BrightRed = 0xFF0000;
constexpr QRgb TipBack = 0xFFFFC0;
constexpr int PointerDefault = 0;
constexpr int PointerHourglass = 11;
}  // namespace

// Paints the fill or outline first, then the edges and text that kind calls for. Both corners are
// inclusive, so a button drawn from x to x + 16 is 17 pixels wide, and an empty or reversed box
// draws nothing.
void TableWindow::DrawStatusPanel(int kind, int x1, int x2, int y1, int y2, QRgb colour, int fill,
                                  const std::string& text, bool bold) {
  QImage& bar = picStatusBar->Image();
  const QFont font = MakeFont(geometry_.StatusFontName, geometry_.StatusFontSize, bold);
  const QString t = QString::fromStdString(text);
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  if (w <= 0 || h <= 0) return;
  const int span = StatusButtons().SpanWidth();
  auto outline = [&](QRgb c) {
    FillRect(bar, x1, y1, w, 1, c);
    FillRect(bar, x1, y2, w, 1, c);
    FillRect(bar, x1, y1, 1, h, c);
    FillRect(bar, x2, y1, 1, h, c);
  };
  if (fill == PanelFillSolid) FillRect(bar, x1, y1, w, h, colour);
  else outline(colour);
  const int textTop = y1 + std::max(0, (h - TextHeight(font, t)) / 2);
  if (kind == PanelButton || kind == PanelWideButton) {
    // The raised edge depends on shared state, not on the button being drawn: any hovered button,
    // a running AutoPlayer or a wait for Start gives it. DrawStatusButton relies on this when it
    // clears HoveredStatusButton around its call.
    if (HoveredStatusButton != 0 || StatusAutoPlayRunning() || StatusWaitingForStart()) {
      outline(EdgeGrey);
      FillRect(bar, x1, y1, w, 1, White);
      FillRect(bar, x1, y1, 1, h, White);
    }
    if (!t.isEmpty()) {
      // Centring uses the button row's span rather than the panel's own width. With five 16-pixel
      // buttons the span is 5 * 16 + 2 * 4 = 88, so a 40-pixel text starts 24 pixels in from x1.
      const int x = kind == PanelWideButton ? x1 + (span - TextWidth(font, t)) / 2 : x1 + 5;
      DrawText(bar, x, textTop, t, font, Black);
    }
  } else {
    outline(EdgeGrey);
    if (!t.isEmpty()) {
      int x = x1 + 6;
      if (kind == PanelMessage) x = x1 + 2;
      else if (kind == PanelWidePressed) x = x1 + (span - TextWidth(font, t)) / 2;
      // The text is drawn on a copy of the panel's interior and copied back, so a long text is cut
      // off at the border instead of running over the neighbouring panel.
      QImage clip = bar.copy(x1 + 1, y1 + 1, std::max(1, w - 2), std::max(1, h - 2));
      DrawText(clip, x - x1 - 1, textTop - y1, t, font, Black);
      BitBlt(bar, x1 + 1, y1 + 1, clip.width(), clip.height(), clip, 0, 0, RasterOp::Copy);
    }
    // White bottom and right edges over the grey outline make the panel look sunken, the reverse
    // of the raised button above.
    FillRect(bar, x1, y2, w, 1, White);
    FillRect(bar, x2, y1, 1, h, White);
  }
  // During a batch paint only the image changes here, and showing it is left to a later refresh.
  if (!StatusBatchPaint) picStatusBar->Refresh();
}

// Draws a panel at button height with text in a chosen ink. DrawStatusPanel writes only in black,
// so it gets an empty text and the real one is added here, clipped to the interior in the same
// way.
void TableWindow::DrawStatusTextPanel(int kind, int x1, int x2, QRgb back, const std::string& text, QRgb ink) {
  const int top = 2, bottom = StatusButtons().Size + 2;
  DrawStatusPanel(kind, x1, x2, top, bottom, back, PanelFillSolid, "");
  const QFont font = MakeFont(geometry_.StatusFontName, geometry_.StatusFontSize);
  const QString t = QString::fromStdString(text);
  QImage& bar = picStatusBar->Image();
  QImage clip = bar.copy(x1 + 1, top + 1, std::max(1, x2 - x1 - 1), std::max(1, bottom - top - 1));
  DrawText(clip, 1, std::max(0, (bottom - top + 1 - TextHeight(font, t)) / 2) - 1, t, font, ink);
  BitBlt(bar, x1 + 1, top + 1, clip.width(), clip.height(), clip, 0, 0, RasterOp::Copy);
  if (!StatusBatchPaint) picStatusBar->Refresh();
}

// Draws one face at rest or hovered: a row button with its icon, or one of the three large faces
// over the whole row. Any other id draws nothing, as does a call during layout or while drawing is
// suspended.
void TableWindow::DrawStatusButton(int id) {
  if (geometry_.LayoutInProgress || StatusDrawSuspended) return;
  const StatusButtonRow row = StatusButtons();
  const int top = 2, bottom = row.Size + 2;
  if (row.OnButton(id)) {
    const int x = row.ButtonLeft(id);
    // A button is flat until the pointer rests on it.
    const int saved = HoveredStatusButton;
    // Without this, redrawing button 2 while button 4 is hovered would raise button 2 as well. The
    // saved value goes back right after the panel is drawn.
    if (HoveredStatusButton != id) HoveredStatusButton = 0;
    DrawStatusPanel(PanelButton, x, x + row.Size, top, bottom, BarGrey, PanelFillSolid, "");
    HoveredStatusButton = saved;
    const StatusIcon o = StatusButtonIcon(id);
    // The icon is three pixels smaller than the button size, 13 for a size of 16, which keeps it
    // inside the edges.
    const int icon = row.Size - 3;
    BitBlt(picStatusBar->Image(), x + 2, 3, icon, icon, CardImages, StatusIconColumn * geometry_.CardWidth + o.X,
           SpecialRow * geometry_.CardHeight + o.Y, RasterOp::Copy);
    if (!StatusBatchPaint) picStatusBar->Refresh();
    return;
  }
  const int x1 = row.Left, x2 = row.Left + row.SpanWidth();
  if (id == ButtonStart) {
    DrawStatusPanel(PanelWideButton, x1, x2, top, bottom, BrightGreen, PanelFillSolid, "Start", true);
    picStatusBar->setEnabled(true);
  } else if (id == ButtonStopAutoPlay) {
    DrawStatusPanel(PanelWideButton, x1, x2, top, bottom, BrightRed, PanelFillSolid, "Stop AutoPlay");
  } else if (id == ButtonPleaseWait) {
    DrawStatusPanel(PanelWideButton, x1, x2, top, bottom, BrightRed, PanelFillSolid, "Please Wait");
  }
}

void TableWindow::DrawStatusButtonPressed(int id) {
  if (StatusDrawSuspended) return;
  const StatusButtonRow row = StatusButtons();
  const int top = 2, bottom = row.Size + 2;
  if (id == ButtonStart || id == ButtonStopAutoPlay) {
    DrawStatusPanel(PanelWidePressed, row.Left, row.Left + row.SpanWidth(), top, bottom,
                    id == ButtonStart ? BrightGreen : BrightRed, PanelFillSolid,
                    id == ButtonStart ? "Start" : "Stop AutoPlay", id == ButtonStart);
    return;
  }
  // While play waits for Start, the large button covers the row, so a small button must not be
  // drawn over it.
  if (StatusWaitingForStart() || !row.OnButton(id)) return;
  const int x = row.ButtonLeft(id);
  DrawStatusPanel(PanelPressed, x, x + row.Size, top, bottom, FromStoredColour(geometry_.PrefDialogBackColor),
                  PanelFillSolid, "");
  const StatusIcon o = StatusButtonIcon(id);
  const int icon = row.Size - 3;
  // One pixel further right and down than in DrawStatusButton, so the icon seems to sink with the
  // button.
  BitBlt(picStatusBar->Image(), x + 3, 4, icon, icon, CardImages, StatusIconColumn * geometry_.CardWidth + o.X,
         SpecialRow * geometry_.CardHeight + o.Y, RasterOp::Copy);
  picStatusBar->Refresh();
}

void TableWindow::ClearStatusBar() {
  picStatusBar->Cls();
  picStatusBar->Refresh();
}

// ---- hover and tips ----

void TableWindow::PressStatusButton(bool startTimer, int button) {
  // Set before drawing, because DrawStatusButton raises a row button only when it is the hovered
  // one.
  HoveredStatusButton = button;
  DrawStatusButton(button);
  if (startTimer) Timer1->start(StatusTipDelayMs);
}

// Ends the hover: stops the tip timer, hides the tip and redraws the button. While the AutoPlayer
// runs it only sets the hourglass pointer and leaves the hover state alone.
void TableWindow::ReleaseStatusButton() {
  if (StatusAutoPlayRunning()) {
    SetMousePointer(PointerHourglass);
    return;
  }
  if (HoveredStatusButton == 0) return;
  Timer1->stop();
  HideTip();
  const int hovered = HoveredStatusButton;
  // Cleared before the redraw below, which would otherwise draw the button raised again.
  HoveredStatusButton = 0;
  // A large button the buttons have replaced since (play started, the AutoPlayer stopped)
  // is not drawn back over them.
  if ((hovered == ButtonStart && !StatusWaitingForStart()) || hovered == ButtonStopAutoPlay) return;
  // The button goes flat again (the large button stays raised while play waits for Start).
  DrawStatusButton(hovered);
}

void TableWindow::ShowStatusButtonTip() {
  const std::string text = StatusButtonTipText(HoveredStatusButton);
  if (text.empty()) return;
  const QFont font = MakeFont(geometry_.StatusFontName, geometry_.StatusFontSize, false);
  const QString t = QString::fromStdString(text);
  const int w = TextWidth(font, t) + 4, h = TextHeight(font, t) + 4;
  const int buttonLeft = StatusButtons().ButtonLeft(HoveredStatusButton);
  picTip->SetBackColor(TipBack);
  // The tip is centred on the button's left edge and leaves one pixel row free above the bar. Its
  // width and height include two pixels of padding on each side of the text.
  picTip->SetAreaGeometry(picStatusBar->x() + buttonLeft - w / 2, picStatusBar->y() - h - 1, w, h);
  picTip->Cls();
  QImage& img = picTip->Image();
  FillRect(img, 0, 0, w, 1, Black);
  FillRect(img, 0, h - 1, w, 1, Black);
  FillRect(img, 0, 0, 1, h, Black);
  FillRect(img, w - 1, 0, 1, h, Black);
  DrawText(img, 2, 2, t, font, Black);
  picTip->show();
  picTip->raise();
  picTip->Refresh();
}

void TableWindow::Timer1Timer() {
  // Stopping the timer here makes it fire once per hover; PressStatusButton starts it again.
  Timer1->stop();
  if (HoveredStatusButton != 0 && !StatusTipsOff()) ShowStatusButtonTip();
}

void TableWindow::HideTip() {
  if (picTip) picTip->hide();
}

// ---- the pointer over the bar ----

void TableWindow::TrackStatusBarPointer(int n) {
  const bool autoPlay = StatusAutoPlayRunning();
  if (autoPlay) SetPointerShape(n == ButtonStopAutoPlay ? PointerDefault : PointerHourglass);
  // The sign of PressedStatusButton tells where the pointer is during a held press: 998 means
  // Start is drawn pressed, -998 that the pointer has left it and it is drawn raised. Coming back
  // turns -998 into 998. The return below keeps hover handling out of the way meanwhile.
  if (StatusButtonHeld && (StatusWaitingForStart() || autoPlay)) {
    // Leaving the pressed large button raises it; coming back presses it again.
    const int large = std::abs(PressedStatusButton);
    if (large != ButtonStart && large != ButtonStopAutoPlay) {
      // A press on a field of the bar: nothing follows the pointer.
    } else if (PressedStatusButton > 0 && n != PressedStatusButton) {
      DrawStatusButton(PressedStatusButton);
      PressedStatusButton = -PressedStatusButton;
    } else if (PressedStatusButton < 0 && n == -PressedStatusButton) {
      PressedStatusButton = n;
      DrawStatusField(n);
    }
    return;
  }
  if (autoPlay) return;
  const bool onButton = StatusButtons().OnButton(n) || n == ButtonStart || n == ButtonStopAutoPlay;
  if (!onButton) {
    ReleaseStatusButton();
    return;
  }
  // Moving within the same button changes nothing, so the tip delay is not restarted. On a new
  // button the old one is released first, which flattens it and hides its tip, and any earlier
  // press is dropped.
  if (n != HoveredStatusButton) {
    ReleaseStatusButton();
    PressedStatusButton = 0;
    PressStatusButton(true, n);
  }
}

// Records a press on field n, where 0 is no field. While play waits for Start, both n and refused
// are ignored. Otherwise a refused press still hides the tip but is neither drawn nor held.
void TableWindow::PressStatusBar(int n, bool refused) {
  if (StatusWaitingForStart()) {
    // While play waits for Start, a press anywhere on the bar presses the Start button.
    StatusButtonHeld = true;
    DrawStatusField(ButtonStart);
    PressedStatusButton = ButtonStart;
    return;
  }
  if (n == 0) return;
  HideTip();
  if (refused) return;
  StatusButtonHeld = true;
  DrawStatusField(n);
  PressedStatusButton = n;
}

}  // namespace framework
