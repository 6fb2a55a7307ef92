// The About window: the program's icon, its name and version, and "&OK", which puts the
// pointer back where play goes on (the shared window is framework/ui/about_window.h).
#pragma once

#include "framework/ui/about_window.h"

namespace table {

class GinTable;

class About : public framework::AboutWindow {
 public:
  explicit About(GinTable& window);
  // "&OK".
  void OkClicked() override;

 private:
  GinTable& w_;
};

// The text of Label1: "Gin Rummy -  Version 6.0.2 (32 Bit)".
QString AboutText();
// Opens the About window over the main window; ShowAbout waits until it is closed.
About& OpenAbout(GinTable& w);
void ShowAbout(GinTable& w);

}  // namespace table
