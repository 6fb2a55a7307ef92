// The programs' help: our own HTML pages in the help file a program names (one file, each help
// context number an anchor of it), shown in one small help window of the program's main
// window, at the page of the context asked for, captioned with the program's title. Every
// command that opens help uses this window.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QLineEdit;
class QTextBrowser;

namespace framework {

class HelpWindow : public QDialog {
 public:
  HelpWindow(QWidget* parent, const QString& caption);
  // Shows the page of a context number of a help file; false when the file cannot be read
  // (the window then says so).
  bool ShowContext(const std::string& helpFile, int context);
  // Finds the next place of a word or phrase in the help, from the cursor on and then from the
  // top; false when it is nowhere.
  bool Find(const QString& text);
  // The context of the Search Topics page, which shows the search box.
  static constexpr int SearchContext = 261;
  int Context = 0;
  std::string File;
  QTextBrowser* Browser;
  QLineEdit* SearchBox;
};

// The help window of a window's program (made on first use, "<title> Help" with the title of
// the program's main window), showing the page of the context.
HelpWindow& ShowHelp(QWidget* owner, const std::string& helpFile, int context);

}  // namespace framework
