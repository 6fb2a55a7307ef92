// The pinochle splash window "Intro" (framework/ui/intro_window.h) over the main window: title
// "Pinochle", "Loading Pinochle..."; a second copy gives "Pinochle is already running"
// ("Duplicate Activation"). Its load leaves the version label and the pointer alone; its
// activation shows "Version 6.1.1" and the hourglass, and the first time runs the main
// window's start-up.
#pragma once

#include <string>

#include "framework/ui/intro_window.h"

namespace pinochle_ui {

class Main;

// The splash window's load for a main window (made on first use); false when the program is to
// end (another copy runs). ShowIntro shows it too, and its activation starts the main window.
bool IntroLoad(Main& main);
bool ShowIntro(Main& main);
// While the splash window shows, its loading label reads the text.
void SetIntroProgress(const std::string& text);
// Closes the splash window if it shows (before a message box, and when the start-up is done).
void UnloadIntro();
bool IntroVisible();

}  // namespace pinochle_ui
