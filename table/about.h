// The About window: the program's icon, its name and version, and "&OK", which puts the
// pointer back where play goes on.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace table {

class GinTable;

class About : public QDialog {
 public:
  explicit About(GinTable& window);
  QLabel* Picture1;
  QLabel* Label1;
  QPushButton* Command1;
  // "&OK".
  void OkClicked();

 private:
  GinTable& w_;
};

// The text of Label1: "Gin Rummy -  Version 6.0.2 (32 Bit)".
QString AboutText();
// Opens the About window over the main window; ShowAbout waits until it is closed.
About& OpenAbout(GinTable& w);
void ShowAbout(GinTable& w);

}  // namespace table
