// The Assist window: see assist_window.h.
#include "framework/ui/assist_window.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace framework {

AssistWindow::AssistWindow(const std::string& caption, const std::string& first, const std::string& second,
                           bool readIt, QWidget* parent)
    : QDialog(parent) {
  setObjectName("Wizard");
  setModal(true);
  setWindowTitle(QString::fromStdString(caption));
  constexpr int width = 376, labelWidth = 344;
  Label1 = new QLabel(QString::fromStdString(first), this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setGeometry(16, 14, labelWidth, 56);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label2 = new QLabel(QString::fromStdString(second), this);
  Label2->setObjectName("Label2");
  Label2->setWordWrap(true);
  Label2->setGeometry(16, 76, labelWidth, 56);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  OK = new QPushButton("OK", this);
  OK->setObjectName("OK");
  // With "Read it" beside it, OK starts at 144; alone it is centred, (376 - 67) / 2 = 154.
  OK->setGeometry(readIt ? 144 : (width - 67) / 2, 142, 67, 25);
  OK->setDefault(true);
  ReadIt = new QPushButton("Read it", this);
  ReadIt->setObjectName("ReadIt");
  ReadIt->setGeometry(228, 142, 67, 25);
  ReadIt->setVisible(readIt);
  setFixedSize(width, 180);
  // The program's work runs before accept(), while the window is still open. An unset hook is
  // skipped, since calling an empty std::function throws.
  connect(OK, &QPushButton::clicked, this, [this] {
    if (onOk) onOk();
    accept();
  });
  // Does not close the window, so the user can have the text read and still press OK.
  connect(ReadIt, &QPushButton::clicked, this, [this] {
    if (onReadIt) onReadIt();
  });
}

void AssistWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The zero timer puts the hook off until the event loop runs again, after this show event is
  // handled. The hook must be set before the window is shown, and it runs again on a later show.
  if (onActivate) QTimer::singleShot(0, this, [this] { onActivate(); });
}

}  // namespace framework
