// The opener's bids: the opening (point bands, suit choice, square hands, the 3-level
// preempt), the second bid (fits, the reply to Stayman, the passes of a free bidder) and the
// later calls, each with its reason sentences in WhyText.
#pragma once

namespace bridge {

struct Game;

// Chooses the call of the seat to act while nobody has opened, and every call of the seat that
// opened; records it through Bid2Screen.
void ChooseOpenerBid(Game& g);

}  // namespace bridge
