// The message box and the Assist window: see message_dialog.h.
#include "table/message_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include "platform/runtime/conventions.h"

namespace table {

MessageBoxGeometry ComputeMessageBoxGeometry(int textWidth, int textHeight, int icon,
                                             const std::array<std::string, 4>& captions, double twipsPerPixelY) {
  MessageBoxGeometry g;
  g.LabelWidth = textWidth + 4;
  g.LabelHeight = textHeight + 4;
  g.LabelY = MessageLabelTop;
  g.ButtonsY = 48 + g.LabelHeight;
  for (const auto& c : captions)
    if (!c.empty()) ++g.Shown;
  g.Shown = std::max(g.Shown, 1);
  g.LabelX = icon > 0 ? 72 : g.IconX;
  const int w1 = g.LabelX + g.LabelWidth + g.IconX + 20;
  const int w2 = g.ButtonX[g.Shown - 1] + MessageButtonWidth + g.ButtonX[0];
  // Half pixels of the centring round to the even pixel, as every position does.
  const auto whole = [](double pixels) { return static_cast<int>(platform::CInt(pixels)); };
  if (w2 < w1) {
    g.Width = w1;
    for (int& x : g.ButtonX) x += whole((g.Width - w2) / 2.0);
  } else {
    g.Width = w2;
    g.LabelX += whole((g.Width - w1) / 2.0);
  }
  g.IconY = whole(g.LabelY + (g.LabelHeight - 32) / 2.0);
  g.Height = static_cast<int>(platform::CInt(MessageBaseHeightTwips / twipsPerPixelY)) + g.LabelHeight;
  return g;
}

MessageDialog::MessageDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("Dialog");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setTextFormat(Qt::PlainText);
  // The label is sized to its text: no indent beyond its frame.
  Label1->setIndent(1);
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setFixedSize(32, 32);
  for (int i = 0; i < 4; ++i) {
    Command1[i] = new QPushButton(this);
    Command1[i]->setObjectName(QString("Command1_%1").arg(i));
    Command1[i]->setAutoDefault(true);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Pressed(i); });
  }
}

void MessageDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!activated_) {
    activated_ = true;
    if (onActivate) QTimer::singleShot(0, this, [this] { onActivate(); });
  }
}

void MessageDialog::Pressed(int index) {
  const QString caption = Command1[index]->text();
  if (caption == "Assist") {
    if (onAssist) onAssist();
    return;
  }
  if (caption == "Scores") {
    if (onScores) onScores();
    return;
  }
  MessageResult = index + 1;
  hide();
  if (onClosed) onClosed(MessageResult);
  done(MessageResult);
}

void MessageDialog::reject() {
  // Escape or the close box: the "Cancel" or "No" button when there is one, or the only button;
  // a box with other choices waits for one of them.
  int shown = 0, choice = -1;
  for (int i = 0; i < 4; ++i) {
    if (!Command1[i]->isVisible() && !Command1[i]->isVisibleTo(this)) continue;
    ++shown;
    const QString c = Command1[i]->text();
    if (c == "Cancel" || (c == "No" && choice < 0)) choice = i;
  }
  if (choice < 0 && shown == 1) choice = 0;
  if (choice >= 0) Pressed(choice);
}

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
  OK->setGeometry(readIt ? 144 : (width - 67) / 2, 142, 67, 25);
  OK->setDefault(true);
  ReadIt = new QPushButton("Read it", this);
  ReadIt->setObjectName("ReadIt");
  ReadIt->setGeometry(228, 142, 67, 25);
  ReadIt->setVisible(readIt);
  setFixedSize(width, 180);
  connect(OK, &QPushButton::clicked, this, [this] {
    if (onOk) onOk();
    accept();
  });
  connect(ReadIt, &QPushButton::clicked, this, [this] {
    if (onReadIt) onReadIt();
  });
}

void AssistWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (onActivate) QTimer::singleShot(0, this, [this] { onActivate(); });
}

}  // namespace table
