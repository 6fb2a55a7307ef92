/*
 * Builds a small dialog with an icon, a line of text and one button, and places it over a table
 * window. OpenOverTable runs the sequence: speech, placement, showing, then optionally the
 * pointer. The icon is cut from the card sheet separately and handed to the constructor.
 */
#include "framework/ui/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/layout.h"
#include "framework/ui/table_window.h"

namespace framework {

QString AboutText(const std::string& title, const std::string& version) {
  return QString::fromStdString(title + " - " + " Version " + version + " (32 Bit)");
}

AboutWindow::AboutWindow(QWidget* parent, const std::string& title, const std::string& version, const QImage& icon)
    : QDialog(parent) {
  setObjectName("About");
  setWindowTitle(QString::fromStdString("About " + title));
  // Qt deletes the window once it closes, so it must be created with new and not used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  Picture1 = new QLabel;
  Picture1->setObjectName("Picture1");
  if (!icon.isNull()) Picture1->setPixmap(QPixmap::fromImage(icon));
  Label1 = new QLabel(AboutText(title, version));
  Label1->setObjectName("Label1");
  Command1 = new QPushButton("&OK");
  Command1->setObjectName("Command1");
  layout->addWidget(Picture1, 0, Qt::AlignHCenter);
  layout->addWidget(Label1, 0, Qt::AlignHCenter);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  // The lambda calls the virtual OkClicked at the time of the click, so a derived window's own
  // version runs.
  connect(Command1, &QPushButton::clicked, this, [this] { OkClicked(); });
}

void AboutWindow::PlaceOver(const QRect& main, double pixelScaleY) {
  // The size must be settled first, because the centring below uses it.
  adjustSize();
  move(main.x() + (main.width() - width()) / 2,
       main.y() + (main.height() - height()) / 2 + static_cast<int>(10 * pixelScaleY));
}

QPoint AboutWindow::OkCentre() const { return mapToGlobal(Command1->geometry().center()); }

QImage FirstCardBack(const QImage& sheet, const TableGeometry& g) {
  if (sheet.isNull()) return {};
  // Cells are CardWidth apart: with 72 by 96 cards the copy starts at (144, 384) and is 71 by 96.
  return sheet.copy(FirstBackColumn * g.CardWidth, SpecialRow * g.CardHeight, g.CardDrawWidth, g.CardHeight);
}

void OpenOverTable(AboutWindow& about, TableWindow& table, const TableGeometry& g, const std::string& spoken,
                   bool autoDialog) {
  table.Say(spoken);
  about.PlaceOver(table.geometry(), g.PixelScaleY);
  about.show();
  if (autoDialog) {
    // The button's global position is final only after placing and showing; it is then converted
    // to the table form's coordinates.
    const QPoint client = table.Form->mapFromGlobal(about.OkCentre());
    table.MovePointerToClient(client.x(), client.y());
  }
}

}  // namespace framework
