/*
 * Loads an HTML file into a text browser and scrolls it to the anchor named by the context number.
 * ShowHelp finds or makes the window, picks its parent, and has ShowContext read the file afresh
 * before the window is shown. Find works on the text loaded last and continues from the browser's
 * cursor, so repeated searches step through the matches.
 */
#include "framework/ui/help_window.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "framework/ui/main_base.h"

namespace framework {

HelpWindow::HelpWindow(QWidget* parent, const QString& caption)
    : QDialog(parent), Browser(new QTextBrowser(this)), SearchBox(new QLineEdit(this)) {
  setObjectName("HelpWindow");
  setWindowTitle(caption);
  Browser->setObjectName("HelpText");
  Browser->setOpenLinks(true);
  SearchBox->setObjectName("HelpSearch");
  SearchBox->setPlaceholderText("Type a word and press Enter");
  SearchBox->hide();
  connect(SearchBox, &QLineEdit::returnPressed, this, [this] { Find(SearchBox->text()); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SearchBox);
  layout->addWidget(Browser);
  resize(520, 420);
}

bool HelpWindow::ShowContext(const std::string& helpFile, int context) {
  // Both fields are set before the file is opened, so they name the request even when the read
  // fails.
  Context = context;
  File = helpFile;
  QFile file(QString::fromStdString(helpFile));
  if (!file.open(QIODevice::ReadOnly)) {
    Browser->setPlainText(QString::fromStdString("The help file " + helpFile + " cannot be read."));
    return false;
  }
  Browser->setHtml(QString::fromUtf8(file.readAll()));
  // The scroll follows setHtml because the anchor is looked up in the loaded document; context 261
  // goes to anchor "261" and also shows the search box.
  Browser->scrollToAnchor(QString::number(context));
  SearchBox->setVisible(context == SearchContext);
  if (context == SearchContext) SearchBox->setFocus();
  return true;
}

bool HelpWindow::Find(const QString& text) {
  if (text.trimmed().isEmpty()) return false;
  // A match is selected and moves the cursor, so the next call with the same text searches on from
  // there.
  if (Browser->find(text)) return true;
  // Not found below the cursor: start again from the top.
  QTextCursor top = Browser->textCursor();
  top.movePosition(QTextCursor::Start);
  Browser->setTextCursor(top);
  return Browser->find(text);
}

HelpWindow& ShowHelp(QWidget* owner, const std::string& helpFile, int context) {
  // The window the help belongs to is the program's main window, whatever box asks for it.
  QWidget* top = owner->window();
  while (top->parentWidget()) top = top->parentWidget()->window();
  // The lookup is recursive and by object name, so a window placed under a modal child of top is
  // found again.
  auto* window = top->findChild<HelpWindow*>("HelpWindow");
  if (!window) {
    const auto* main = dynamic_cast<const MainBase*>(top);
    window = new HelpWindow(top, main ? QString("%1 Help").arg(main->Profile.Title) : QString("Help"));
  }
  // Over a modal box the help window must belong to that box, or the box blocks it.
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* parent = modal && modal != window ? modal : top;
  // setParent hides the widget and replaces its flags; Qt::Dialog keeps it a separate window, and
  // the show below brings it back.
  if (window->parentWidget() != parent) window->setParent(parent, Qt::Dialog);
  window->ShowContext(helpFile, context);
  window->show();
  window->raise();
  return *window;
}

}  // namespace framework
