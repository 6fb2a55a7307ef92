// The card distribution ("CardDist") of the rummy-family tables: a small modal window with a
// grid of the deck, a row per suit, each card with a short entry for what the player knows of
// it in the entry's colour, under a column header and beside a row header; a "Legend" box
// explains the entries. A snapshot: it is built once from the grid it is given and changes
// nothing. Each program gives the caption, the headers, the entries and the legend.
#pragma once

#include <QDialog>
#include <QRect>
#include <QRgb>
#include <QString>
#include <memory>
#include <string>
#include <initializer_list>
#include <vector>

#include "framework/geometry.h"

class QLabel;
class QPushButton;

namespace platform::forms {
class PictureArea;
}

namespace framework {

class TableWindow;

struct DistributionCell {
  QString Text;  // three characters wide, so each entry falls under its column of the header
  QRgb Colour;
};

struct DistributionGrid {
  std::string Caption;
  std::string ColumnHeader;
  std::string RowHeader;  // one line a row: the row label, then an empty line
  std::vector<std::vector<DistributionCell>> Rows;
  std::string Legend;  // the "Legend" box's text, lines joined by line feeds
};

// The legend's text of its lines.
std::string LegendText(std::initializer_list<const char*> lines);

// The program's side of the window.
class CardDistHost {
 public:
  virtual ~CardDistHost() = default;
  // Whether the window moves the pointer to "Done" (the dialog preference, no AutoPlayer).
  virtual bool PointerToButtons() const = 0;
  // The nested-box flag that keeps the pointer where it is while a box is up over the window.
  virtual bool& NestedDialogOpen() = 0;
  virtual void ReturnCursorToPlay() = 0;
};

class CardDistWindow : public QDialog {
 public:
  CardDistWindow(TableWindow& table, const TableGeometry& geometry, DistributionGrid grid,
                 std::unique_ptr<CardDistHost> host);
  ~CardDistWindow() override;
  QLabel* Label1;
  QLabel* Label2;
  platform::forms::PictureArea* Picture1;
  QPushButton* Command2;  // "Legend"
  QPushButton* Command1;  // "Done"
  // The pixel box of an entry in the grid (row and column from 1).
  QRect CellRect(int row, int column) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DrawGrid();
  void Legend();
  void Done();
  void PointAtDone();
  TableWindow& table_;
  DistributionGrid grid_;
  std::unique_ptr<CardDistHost> host_;
  int charWidth_ = 0;
  int lineHeight_ = 0;
  bool activated_ = false;
};

}  // namespace framework
