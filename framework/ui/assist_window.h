// The Assist window ("Wizard") of the rummy-family tables: a modal box with a caption, two
// lines of text on fixed places, "OK" and, when asked, "Read it" beside it. The program puts
// its own texts in and hooks its work on the window's activation and on the two buttons.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace framework {

class AssistWindow : public QDialog {
 public:
  AssistWindow(const std::string& caption, const std::string& first, const std::string& second, bool readIt,
               QWidget* parent = nullptr);
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* OK;
  QPushButton* ReadIt;
  std::function<void()> onActivate, onReadIt, onOk;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace framework
