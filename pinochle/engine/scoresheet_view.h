// The score sheet panel as the window draws it, from the engine's rows (ScoresheetRows): the
// texts of each row (the title row "Game n" with the column heads "Me" for the computer and
// "You" for the player, then a value per side written as the number-to-text conversion gives
// it followed by a blank), which rows are drawn in the meld-score colour, where the rules go,
// and how many round rows fit a panel. The Rules and Bonuses panel's title and words are the
// engine's (RulesPanelWords, BonusesPanelWords).
#pragma once

#include <string>
#include <vector>

#include "pinochle/engine/table_ops.h"

namespace pinochle {

constexpr int RowTitle = 7, RowRound = 8, RowEarlierRounds = 18, RowTotals = 19, RowFinalTotals = 20,
              RowMeldTally = 5, RowTrickPoints = 4;

struct ScoresheetCells {
  std::string Title;  // the title row only
  std::string Me;     // the computer's column
  std::string You;    // the player's column
  bool MeldColour = false;  // drawn in the meld-score colour, else the sheet's text colour
  bool RuleAbove = false;   // a rule under the rounds, above the first summing row
  bool Bold = false;        // the final totals and the header's heads
  bool operator==(const ScoresheetCells&) const = default;
};

// The cells of every row in order; a rule goes above the first row after the rounds.
std::vector<ScoresheetCells> ScoresheetCellsFor(const std::vector<ScoresheetRow>& rows);

// The round rows a panel fits: (panel height - 6) / row height - 6, rounded; at least 2 so
// the summary row and the latest round always show.
int ScoresheetRoundRowsFor(int panelHeight, int rowHeight);

}  // namespace pinochle
