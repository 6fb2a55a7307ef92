// Waiting without blocking the window: letting pending events run, pauses in a local event
// loop on a timer of their own, and the quitting flag that ends every wait at once.
#pragma once

#include <functional>

namespace platform::forms {

// Runs the events that are waiting (input, timers, paints) and returns.
void DoEvents();

// Waits ms milliseconds while events run. Ends early when the program is quitting, when
// EndPauses is called, or when stopRequested (asked every few milliseconds) says so. A pause
// of 0 or less only lets events run. Never a busy loop: the thread sleeps in the event loop.
void Pause(int ms, const std::function<bool()>& stopRequested = {});

// Ends every pause that is running (they return at once).
void EndPauses();

// The program is ending: every wait returns at once from now on.
void SetQuitting(bool quitting = true);
bool IsQuitting();

}  // namespace platform::forms
