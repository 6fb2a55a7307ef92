// The release of a press on the status bar, in the order both tables answer it: while play
// waits for Start only the Start button answers, while the AutoPlayer runs only its Stop button
// (which shows "Please Wait" while the run ends); otherwise the field that was pressed answers
// (the message and refusal fields count as one) and a pressed button released elsewhere is
// raised again.
#pragma once

#include <functional>

namespace framework {

class TableWindow;

// The message and the refusal field of both bars.
constexpr int StatusFieldMessage = 10;
constexpr int StatusFieldError = 11;

// hit: the field under the release (0 none); buttonCount: the bar's small buttons (1..count).
// start and stop run on the Start and the Stop button. Returns the field whose command is to
// run, 0 when none is.
int ReleaseStatusBar(TableWindow& table, int hit, bool waiting, bool autoPlaying, int buttonCount,
                     const std::function<void()>& start, const std::function<void()>& stop);

}  // namespace framework
