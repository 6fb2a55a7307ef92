// The About window of the rummy-family programs: the program's icon, its name and version
// ("<title> -  Version <version> (32 Bit)") and "&OK", placed over the main window. Each
// program gives its texts and what "&OK" does with the pointer.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <string>

class QLabel;
class QPushButton;

namespace framework {

class TableWindow;
struct TableGeometry;

// The text of Label1: the title, " - ", " Version ", the version, " (32 Bit)".
QString AboutText(const std::string& title, const std::string& version);

class AboutWindow : public QDialog {
 public:
  AboutWindow(QWidget* parent, const std::string& title, const std::string& version, const QImage& icon);
  QLabel* Picture1;
  QLabel* Label1;
  QPushButton* Command1;
  // "&OK": the program puts the pointer back where play goes on, then the window closes.
  virtual void OkClicked() { close(); }
  // Centred over the main window, 10 pixel rows (scaled) below its centre.
  void PlaceOver(const QRect& main, double pixelScaleY);
  // The centre of "&OK" in global coordinates, for the pointer to go to.
  QPoint OkCentre() const;
};

// The program's icon: the first standard card back of the table's card sheet (none before the
// sheet is loaded).
QImage FirstCardBack(const QImage& sheet, const TableGeometry& geometry);
// Opens the window over its table: the table says spoken, the window is centred over it and
// shown, and with autoDialog the pointer goes to "&OK".
void OpenOverTable(AboutWindow& about, TableWindow& table, const TableGeometry& geometry, const std::string& spoken,
                   bool autoDialog);

}  // namespace framework
