// The card distribution ("CardDist", Gin Rummy Card Distribution), a small modal window of the
// gin rummy table: all 52 cards, a row per suit, each with a two-letter entry for what the
// player knows of it, in the entry's colour, read from the card knowledge the caller rebuilt for
// the player; a "Legend" box explains the entries. A snapshot: it changes nothing.
#pragma once

#include <QDialog>
#include <QRect>
#include <QRgb>
#include <string>

class QLabel;
class QPushButton;

namespace platform::forms {
class PictureArea;
}

namespace table {

class GinTable;

struct DistributionEntry {
  const char* Text;
  QRgb Colour;
};
// The entry of a card-knowledge code, the codes tested in the order of the table.
DistributionEntry DistributionEntryFor(int code);
// The "Legend" box's text, lines joined by line feeds.
std::string DistributionLegendText();

class CardDistWindow : public QDialog {
 public:
  explicit CardDistWindow(GinTable& table);
  QLabel* Label1;
  QLabel* Label2;
  platform::forms::PictureArea* Picture1;
  QPushButton* Command2;  // "Legend"
  QPushButton* Command1;  // "Done"
  // The pixel box of a card's entry in the grid (for a look at its colour).
  QRect EntryRect(int rank, int suit) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DrawGrid();
  void Legend();
  void Done();
  void PointAtDone();
  GinTable& table_;
  int charWidth_ = 0;
  int lineHeight_ = 0;
  bool activated_ = false;
};

}  // namespace table
