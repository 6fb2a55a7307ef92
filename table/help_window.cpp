#include "table/help_window.h"

#include <QApplication>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace table {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), Browser(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  setWindowTitle("Gin Rummy Help");
  Browser->setObjectName("HelpText");
  Browser->setOpenLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Browser);
  resize(520, 420);
}

bool HelpWindow::ShowContext(const std::string& helpFile, int context) {
  Context = context;
  File = helpFile;
  QFile file(QString::fromStdString(helpFile));
  if (!file.open(QIODevice::ReadOnly)) {
    Browser->setPlainText(QString::fromStdString("The help file " + helpFile + " cannot be read."));
    return false;
  }
  Browser->setHtml(QString::fromUtf8(file.readAll()));
  Browser->scrollToAnchor(QString::number(context));
  return true;
}

HelpWindow& ShowHelp(QWidget* owner, const std::string& helpFile, int context) {
  // The window the help belongs to is the program's main window, whatever box asks for it.
  QWidget* top = owner->window();
  while (top->parentWidget()) top = top->parentWidget()->window();
  auto* window = top->findChild<HelpWindow*>("HelpWindow");
  if (!window) window = new HelpWindow(top);
  // Over a modal box the help window must belong to that box, or the box blocks it.
  QWidget* modal = QApplication::activeModalWidget();
  QWidget* parent = modal && modal != window ? modal : top;
  if (window->parentWidget() != parent) window->setParent(parent, Qt::Dialog);
  window->ShowContext(helpFile, context);
  window->show();
  window->raise();
  return *window;
}

}  // namespace table
