// The cut for the deal of the gin rummy table ("Dealcut", Cut For Deal): the shared cut window
// over the gin rummy deck of 52 cards, the ace low, the player's side code 100.
#pragma once

#include "framework/ui/deal_cut.h"

namespace table {

class GinTable;

// ---- the cut ----
constexpr int CutFirstPosition = 1;
constexpr int CutLastPosition = 51;
constexpr int CutStartPosition = 26;
constexpr int CutLargeChange = 10;

using framework::CutOpponentIndex;
// Who starts after a cut of these two cards: 0 for a tie, else the side that does not deal
// (the higher rank deals; the ace is low).
int CutStarter(int playerCard, int opponentCard);

class DealCutWindow : public framework::DealCutWindow {
 public:
  explicit DealCutWindow(GinTable& table);
};

}  // namespace table
