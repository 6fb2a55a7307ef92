// The status bar's release; see status_release.h.
#include "framework/ui/status_release.h"

#include "framework/ui/status_bar.h"
#include "framework/ui/table_window.h"

namespace framework {

// Each branch settles the press before it hands on control: the held flag is cleared first, and
// start and stop run last.
int ReleaseStatusBar(TableWindow& t, int hit, bool waiting, bool autoPlaying, int buttonCount,
                     const std::function<void()>& start, const std::function<void()>& stop) {
  if (waiting) {
    t.StatusButtonHeld = false;
    t.PressedStatusButton = 0;
    t.DrawStatusButton(ButtonStart);
    if (hit == ButtonStart) start();
    return 0;
  }
  if (autoPlaying) {
    t.StatusButtonHeld = false;
    if (hit == ButtonStopAutoPlay) {
      t.DrawStatusButton(ButtonPleaseWait);
      stop();
    }
    return 0;
  }
  t.StatusButtonHeld = false;
  const int pressed = t.PressedStatusButton;
  t.PressedStatusButton = 0;
  auto isMessage = [](int id) { return id == StatusFieldMessage || id == StatusFieldError; };
  // Pressing field 10 and releasing on 11 returns 11, the field under the release. Pressing 3 and
  // releasing on 5 raises 3 and returns 0. A negative value or a large button's id lies outside
  // 1..buttonCount, so nothing is redrawn for it.
  if (hit == 0 || !(hit == pressed || (isMessage(hit) && isMessage(pressed)))) {
    if (pressed >= 1 && pressed <= buttonCount) t.DrawStatusButton(pressed);
    return 0;
  }
  return hit;
}

}  // namespace framework
