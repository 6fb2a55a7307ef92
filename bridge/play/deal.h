// The deal and the play state: the random deal, the clearing of the deal and of the play state
// for a new hand, rebuilding the hands from the card owners, and the pause that lets window
// events run.
#pragma once

namespace bridge {

struct Game;

// Deals the 52 cards at random into CardOwner and Hands from Game::Rng, one at a time from the
// seat after the dealer (a dealer of 0 becomes South); every hand gets 13 slots in dealing
// order.
void ShuffleAndDeal(Game& g);
// When Same Hand is off, clears CardOwner and CardPlayed.
void ClearDealUnlessSameHand(Game& g);
// Clears the play state for a new deal.
void ResetPlayState(Game& g);
// Fills each seat's hand from CardOwner: the cards it owns in card order, slots 1 upward.
void RebuildHandsFromOwners(Game& g);
// Waits n hundredths of a second by the game clock, letting window events run; nothing below
// 10. A wait whose end falls past midnight ends that much after midnight. Returns at once when
// the program is quitting.
void WaitHundredths(Game& g, int n);

}  // namespace bridge
