// The texts of the Help menu's boxes and of the About box, lines joined by CR LF.
#pragma once

#include <string>

namespace bridge::ui {

constexpr int ProgramVersionMajor = 1;
constexpr int ProgramVersionMinor = 0;

// The text of a help item (MenuMouse, MenuHelpConventions, MenuHelpDefense, MenuHelpOffense,
// MenuHelpPoints); empty for any other name.
std::string HelpText(const std::string& item);
// The About box: a leading line break, the title, the version, two lines about the program.
std::string AboutText();

}  // namespace bridge::ui
