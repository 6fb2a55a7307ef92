// The pinochle About window ("About Pinochle"): the program's icon, "Pinochle -  Version 6.1.1
// (32 Bit)" and "&OK", which puts the pointer back where play goes on.
#pragma once

#include "framework/ui/about_window.h"

namespace pinochle_ui {

class PinochleTable;

class About : public framework::AboutWindow {
 public:
  explicit About(PinochleTable& table);
  void OkClicked() override;

 private:
  PinochleTable& t_;
};

// Opens the About window over the table (it says "About DadIdedir"); ShowAbout waits until it
// is closed.
About& OpenAbout(PinochleTable& t);
void ShowAbout(PinochleTable& t);

}  // namespace pinochle_ui
