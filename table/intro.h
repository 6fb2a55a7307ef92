// The gin rummy splash window "Intro" (framework/ui/intro_window.h) over the main window: it
// refuses a second copy, finds the wave, MIDI and speech devices, records the screen's pixel
// scale, stays on top while the main window loads, and on its first activation runs the main
// window's start-up. While it shows, the start-up writes its progress into its label
// lblLoading; error paths close it before they show a box.
#pragma once

#include <string>

#include "framework/ui/intro_window.h"

namespace gin {
struct Game;
}

namespace table {

class Main;

// The splash window's load for a main window (made on first use); false when the program is to
// end. ShowIntro shows it too, and its activation starts the main window.
bool IntroLoad(Main& main);
bool ShowIntro(Main& main);

// While the splash window shows, its loading label reads the text.
void SetIntroProgress(gin::Game& g, const std::string& text);
// Closes the splash window if it shows (before a message box, and when the start-up is done).
void UnloadIntro(gin::Game& g);

}  // namespace table
