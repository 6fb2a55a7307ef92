// The splash window shown while the program starts, and the program's progress in its label.
#pragma once

#include <string>

namespace gin {
struct Game;
}

namespace table {

// While the splash window shows, its loading label reads the text.
void SetIntroProgress(gin::Game& g, const std::string& text);
// Closes the splash window if it shows (before a message box, and when the start-up is done).
void UnloadIntro(gin::Game& g);

}  // namespace table
