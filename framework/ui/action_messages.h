// The action messages every rummy-family table shows alike: a refused or prompted player
// action, named by a code, shown in the status bar's refusal field (or in the program's message
// box when the player prefers) and spoken. Each program's table of texts, its spoken texts and
// its bell rule decide what one code does (gin's table/action_messages.h, pinochle's engine
// model); the base window carries that out (the action-message section of table_window.h).
#pragma once

#include <string>

namespace framework {

// The status-bar field that shows a refusal in the error colours.
constexpr int RefusalField = 11;
// The refusal box: icon 1, "OK" and (except for the code that says to wait) "Assist".
constexpr int RefusalBoxIcon = 1;
inline std::string RefusalBoxCaption() { return std::string("You") + " " + "Can't Do That"; }

// What showing one (non-zero) code does, as the program's rules decided it.
struct ActionMessageShow {
  bool RingBell = false;      // the bell itself stays silent with the no-bell preference
  std::string Speech;         // becomes the pending speech (empty with speech off)
  bool Box = false;           // the refusal box, else the refusal field and the speech
  std::string Text;           // the refusal text
  std::string SecondButton;   // "Assist", or empty
};

}  // namespace framework
