// The program's message box: see message_dialog.h; the base window runs it (the message-box
// section of table_window.h).
#include "framework/ui/message_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "framework/layout.h"
#include "framework/ui/table_window.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"

namespace framework {

using namespace platform::forms;

// Works from measured text sizes alone and creates no widgets. It finds the width the label row
// needs and the width the button row needs, takes the larger for the box, and centres the narrower
// row in it.
MessageBoxGeometry LayOutMessageBox(int textWidth, int firstTextHeight, int secondTextHeight,
                                    const MessageBoxVertical& vertical, int icon,
                                    const std::array<std::string, 4>& captions) {
  MessageBoxGeometry g;
  g.LabelWidth = textWidth + 4;
  g.LabelHeight = firstTextHeight + 4;
  g.LabelY = vertical.FirstTop;
  if (secondTextHeight > 0) {
    g.SecondLabelY = vertical.SecondTop;
    g.SecondLabelHeight = secondTextHeight + 4;
  }
  g.ButtonsY = vertical.ButtonsTop;
  for (const auto& c : captions)
    if (!c.empty()) ++g.Shown;
  // At least one button is counted, so that ButtonX[Shown - 1] below stays a valid index even when
  // the captions are all empty.
  g.Shown = std::max(g.Shown, 1);
  // With an icon the text starts at 72 to clear the picture; without one it starts where the icon
  // would.
  g.LabelX = icon > 0 ? 72 : g.IconX;
  // w1 is the label row and w2 the button row, each with its left margin repeated on the right. A
  // text 200 wide with an icon gives a label of 204 and w1 = 72 + 204 + IconX + 20.
  const int w1 = g.LabelX + g.LabelWidth + g.IconX + 20;
  const int w2 = g.ButtonX[g.Shown - 1] + MessageButtonWidth + g.ButtonX[0];
  // Half pixels of the centring round to the even pixel, as every position does.
  const auto whole = [](double pixels) { return static_cast<int>(platform::CInt(pixels)); };
  if (w2 < w1) {
    g.Width = w1;
    // All four positions move by the same amount, so the spacing stays. With w1 400 and w2 301 the
    // shift is 49.5, which becomes 50; with w2 303 it is 48.5, which becomes 48.
    for (int& x : g.ButtonX) x += whole((g.Width - w2) / 2.0);
  } else {
    g.Width = w2;
    // Only the text is centred here; the icon keeps its place at the left.
    g.LabelX += whole((g.Width - w1) / 2.0);
  }
  // The icon is centred on the first label and may start above it: a label at 20 with height 20
  // puts the 32 pixel icon at 20 - 6 = 14.
  g.IconY = whole(g.LabelY + (g.LabelHeight - 32) / 2.0);
  g.Height = vertical.Height;
  return g;
}

MessageDialog::MessageDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("Dialog");
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    // The label is sized to its text: no indent beyond its frame.
    l->setIndent(1);
    return l;
  };
  Label1 = label("Label1");
  SecondLabel = label("Label1_1");
  SecondLabel->hide();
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
  // The hook runs once, on the first showing. The zero timer puts it off until the event loop
  // runs, when the box is already shown, so focus and pointer moves act on a visible window.
  if (!activated_) {
    activated_ = true;
    if (onActivate) QTimer::singleShot(0, this, [this] { onActivate(); });
  }
}

void MessageDialog::Pressed(int index) {
  const QString caption = Command1[index]->text();
  // "Assist" and "Scores" leave the box open and set no result, but only when their hook is set;
  // otherwise they close it like other buttons.
  if (caption == "Assist" && onAssist) {
    onAssist();
    return;
  }
  if (caption == "Scores" && onScores) {
    onScores();
    return;
  }
  // Button index 0 gives answer 1, which leaves 0 free for a box that never opened.
  MessageResult = index + 1;
  // The box is hidden before onClosed, so the pointer is restored with the box already off the
  // screen; done then ends the dialog with the same result.
  hide();
  if (onClosed) onClosed(MessageResult);
  done(MessageResult);
}

void MessageDialog::reject() {
  // Escape or the close box: the "Cancel" or "No" button when there is one, or the only button;
  // a box with other choices waits for one of them.
  int shown = 0, choice = -1;
  for (int i = 0; i < 4; ++i) {
    // isVisibleTo also counts a button that was not hidden itself while the dialog is not on the
    // screen.
    if (!Command1[i]->isVisible() && !Command1[i]->isVisibleTo(this)) continue;
    ++shown;
    const QString c = Command1[i]->text();
    // "Cancel" wins over "No" wherever it stands. For Yes, No, Cancel the choice goes from 1 to 2,
    // so Escape answers 3.
    if (c == "Cancel" || (c == "No" && choice < 0)) choice = i;
  }
  if (choice < 0 && shown == 1) choice = 0;
  if (choice >= 0) Pressed(choice);
}

// ---- the box run by the base window ----

int TableWindow::RunMessageDialog(const MessageBoxStyle& style, MessageBoxSession& session, const std::string& text,
                                  int icon, const std::array<std::string, 4>& buttons, int defaultButton,
                                  const std::string& title) {
  // A style may split the text into two labels; without a Labels function the whole text goes into
  // the first.
  const MessageBoxLabels labels = style.Labels ? style.Labels(text) : MessageBoxLabels{text, {}};
  const QFont font = MakeFont(geometry_.StatusFontName, geometry_.StatusFontSize);
  // One session runs one box at a time. A second call while the first is open, or a call while the
  // program quits, returns 0, which matches no button.
  if (session.Open || IsQuitting()) return 0;
  session.Open = true;
  std::array<std::string, 4> captions = buttons;
  // A box needs a button to close it.
  if (std::all_of(captions.begin(), captions.end(), [](const std::string& c) { return c.empty(); }))
    captions[0] = "OK";
  const QString first = QString::fromStdString(labels.First), second = QString::fromStdString(labels.Second);
  const bool two = !labels.Second.empty();
  const int textWidth = std::max(TextWidth(font, first), two ? TextWidth(font, second) : 0);
  const int firstHeight = TextHeight(font, first), secondHeight = two ? TextHeight(font, second) : 0;
  // The 4 added here is the same allowance LayOutMessageBox adds to the label heights, so the two
  // must change together.
  const MessageBoxVertical vertical =
      style.Vertical(firstHeight + 4, two ? secondHeight + 4 : 0, geometry_.TwipsPerPixelY);
  const MessageBoxGeometry g = LayOutMessageBox(textWidth, firstHeight, secondHeight, vertical, icon, captions);

  // The dialog lives on the stack and the hooks below capture locals by reference; this holds
  // because exec returns only after the box has closed.
  MessageDialog dialog(this);
  dialog.setFont(font);
  dialog.setWindowTitle(QString::fromStdString(title));
  const SystemMetrics& m = geometry_.Metrics;
  // The layout measures the whole window, frame and caption included, while setFixedSize takes the
  // inside, so both borders and the caption come off.
  dialog.setFixedSize(g.Width - 2 * m.FrameX, g.Height - 2 * m.FrameY - m.Caption);
  dialog.Label1->setFont(font);
  dialog.Label1->setText(first);
  dialog.Label1->setGeometry(g.LabelX, g.LabelY, g.LabelWidth, g.LabelHeight);
  if (two) {
    dialog.SecondLabel->setFont(font);
    dialog.SecondLabel->setText(second);
    dialog.SecondLabel->setGeometry(g.LabelX, g.SecondLabelY, g.LabelWidth, g.SecondLabelHeight);
    dialog.SecondLabel->show();
  }
  dialog.Image2->setGeometry(g.IconX, g.IconY, 32, 32);
  dialog.Image2->setPixmap(MessageBoxIcon(icon));
  int shown = 0;
  for (int i = 0; i < 4; ++i) {
    QPushButton* b = dialog.Command1[i];
    b->setFont(font);
    b->setVisible(!captions[i].empty());
    b->setText(QString::fromStdString(captions[i]));
    b->setGeometry(g.ButtonX[i], g.ButtonsY, MessageButtonWidth, MessageButtonHeight);
    if (!captions[i].empty()) ++shown;
  }
  // defaultButton counts from 1 and is kept within the number of shown buttons before it becomes
  // an index: 3 of four buttons gives index 2, and 0 gives the first.
  const int def = std::clamp(defaultButton, 1, std::max(1, shown)) - 1;
  dialog.Command1[def]->setDefault(true);
  const double tx = geometry_.TwipsPerPixelX, ty = geometry_.TwipsPerPixelY;
  // The position comes either from centring over this window in pixels or from
  // CentreDialogOnTable, which is given twips and whose result is divided back into pixels.
  const int left = style.CentreOverWindow
                       ? static_cast<int>(platform::CInt(pos().x() + (geometry_.WindowWidth - g.Width) / 2.0))
                       : static_cast<int>(platform::CInt(
                             CentreDialogOnTable(geometry_, g.Width * tx, tx, pos().x() * tx) / tx));
  const int top = static_cast<int>(platform::CInt(
      DialogTop(geometry_, g.Height * ty, pos().y() * ty, geometry_.WindowHeight * ty) / ty));
  dialog.move(left, top);
  // Exactly this question, with no second label, replaces whatever speech was waiting; other texts
  // leave the session's speech alone.
  if (labels.First == "Are You Sure?" && !two) session.PendingSpeech = "Are You Sure?";

  auto pointerToDefault = [&] {
    if (session.MovesPointer)
      MovePointerTo(dialog.Command1[def]->mapToGlobal(dialog.Command1[def]->rect().center()));
  };
  int savedPointer = 0;
  dialog.onActivate = [&] {
    EndStatusButtonHover();
    const QColor back = QColor::fromRgb(FromStoredColour(geometry_.PrefDialogBackColor));
    for (QLabel* label : {dialog.Label1, dialog.SecondLabel}) {
      QPalette pal = label->palette();
      pal.setColor(QPalette::Window, back);
      label->setAutoFillBackground(true);
      label->setPalette(pal);
      // The labels get a box frame only where their background differs from the dialog's own
      // colour, so equal colours show no edge.
      label->setFrameShape(dialog.palette().color(QPalette::Window) != back ? QFrame::Box : QFrame::NoFrame);
    }
    dialog.Command1[def]->setFocus();
    pointerToDefault();
    // The pointer's shape must be read before the next line sets it to the default, since onClosed
    // puts this value back.
    savedPointer = PointerShapeKind();
    SetPointerShape(0);
    Say(session.PendingSpeech);
    // Cleared only after Say has used it, and only if the session asks; otherwise the text stays
    // for the session's next box.
    if (session.ClearSpeechOnActivate) session.PendingSpeech.clear();
  };
  auto nested = [&](const std::function<void()>& open) {
    // The flag is up only while the nested dialog runs, and onClosed reads it. Afterwards the
    // pointer goes back to the default button, as the player is again in this box.
    session.NestedDialogOpen = true;
    open();
    session.NestedDialogOpen = false;
    pointerToDefault();
  };
  // The hooks are set only when the session supplies them, and that decides whether Pressed keeps
  // the box open for those captions.
  if (session.Assist) dialog.onAssist = [&] { nested(session.Assist); };
  if (session.Scores) dialog.onScores = [&] { nested(session.Scores); };
  dialog.onClosed = [&](int) {
    if (savedPointer >= 0) SetPointerShape(savedPointer);
    // If this box closes while a nested dialog is still marked open, the pointer is not sent back.
    if (!session.NestedDialogOpen && session.ReturnPointer) session.ReturnPointer();
  };
  openBox_ = &dialog;
  BoxOpened();
  dialog.exec();
  // openBox_ points to a local, so it must be cleared before returning, and session.Open must drop
  // or the session could not open another box.
  openBox_ = nullptr;
  session.Open = false;
  // The answer comes from MessageResult, which Pressed sets, and not from the value of exec.
  return dialog.MessageResult;
}

QPixmap TableWindow::MessageBoxIcon(int icon) const {
  // The picture comes from the widget style, asked for at 32 by 32 to fit the fixed size of
  // Image2.
  return style()
      ->standardIcon(icon == 2 || icon == 5 ? QStyle::SP_MessageBoxQuestion
                     : icon == 3            ? QStyle::SP_MessageBoxWarning
                     : icon == 4            ? QStyle::SP_MessageBoxCritical
                                            : QStyle::SP_MessageBoxInformation)
      .pixmap(32, 32);
}

}  // namespace framework
