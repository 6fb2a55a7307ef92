// The card distribution of the gin rummy table ("CardDist", Gin Rummy Card Distribution): the
// shared distribution window over all 52 cards, a row per suit, each with a two-letter entry
// for what the player knows of it, read from the card knowledge the caller rebuilt for the
// player.
#pragma once

#include <QRect>
#include <QRgb>
#include <string>

#include "framework/ui/card_dist.h"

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

class CardDistWindow : public framework::CardDistWindow {
 public:
  explicit CardDistWindow(GinTable& table);
  // The pixel box of a card's entry in the grid (for a look at its colour).
  QRect EntryRect(int rank, int suit) const { return CellRect(suit, rank); }
};

}  // namespace table
