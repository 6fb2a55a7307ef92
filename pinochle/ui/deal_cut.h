// The pinochle program's cut for the deal: the shared cut window over the pinochle deck (48 or
// 64 cards, the scroll bar from 1 to the deck size - 1, starting in the middle), ranks as the
// pinochle cards rank them (the ace high, the ten next), the side codes 10 and 5, and its own
// spoken texts. It sets the game's RoundStarter; the deck is the game's.
#pragma once

#include "framework/ui/deal_cut.h"
#include "pinochle/engine/game.h"

namespace pinochle_ui {

framework::DealCutProfile PinochleCutProfile(const pinochle::Game& game);

class DealCutWindow : public framework::DealCutWindow {
 public:
  // The effects go through the game's TableOps and the table's own (one object in the program).
  DealCutWindow(framework::TableWindow& table, pinochle::Game& game);
};

}  // namespace pinochle_ui
