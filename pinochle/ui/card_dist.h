// The pinochle program's card distribution ("Pinochle Card Distribution"): the shared
// distribution window over the engine's rows (the column header, then a row per suit with a
// three-character entry per position in suit, and with 64 cards a marker per suit), each entry
// in its colour; the legend lists the pinochle entries.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/card_dist.h"
#include "pinochle/engine/game.h"

namespace pinochle_ui {

// An entry of the grid in its colour (light red for the trump, red for melds, green for the
// player's hand, magenta for cards seen taken, light blue for played cards, black unseen).
framework::DistributionCell PinochleDistributionCell(const std::string& entry);
// The window's grid from the engine's rows: rows[0] is the column header, rows[1..4] the suits,
// each a suit letter and a blank before its entries.
framework::DistributionGrid PinochleDistribution(const std::vector<std::string>& rows);
std::string PinochleDistributionLegend();

class CardDistWindow : public framework::CardDistWindow {
 public:
  CardDistWindow(framework::TableWindow& table, pinochle::Game& game, const std::vector<std::string>& rows);
};

}  // namespace pinochle_ui
