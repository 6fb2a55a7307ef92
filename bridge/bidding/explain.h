// What each call shows: the point range a call promises by the bidder's role and round (the
// partnership's agreements every bidding rule reads back as the partner's minimum and maximum)
// and its explanation in plain words.
#pragma once

#include <string>

namespace bridge {

struct Game;

// Explains the call of the seat to act in the current round and commits it: sets the bidder's
// ShownMin and ShownMax (and the human's role), and appends the explanation to WhatText (a
// computer seat, followed by two line ends) or puts it in WhatTextTail (the human). Nothing
// happens while BiddingInProgress is clear.
void ExplainBidPoints(Game& g);

// What the call would show if the seat to act made it now (WhatText followed by
// WhatTextTail), worked out without changing the game: the "What" of the Why window and of a
// right click on a bid button.
std::string PreviewWhatText(const Game& g, int call);

// The Why window's text of a reason: WhyText, with an apology appended when no rule wrote one.
std::string WhyTextForDisplay(const Game& g);

}  // namespace bridge
