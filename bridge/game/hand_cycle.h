// The deal of each hand as the program makes it: the new hand number, the game reset, the deal
// options that reshape a deal ("Best Hands", "Worst Hands", "Same Hand", "Same Dealer") and
// the bounds check that throws out dull deals ("Throw Out Bad Hands").
#pragma once

namespace bridge {

struct Game;

// A new hand number 0..32767 (the clock is mixed into the hand-number source first); it is
// also stored in HandNumber.
int SeedRandom(Game& g);
// "Best Hands" / "Worst Hands": turns the deal one seat on when East-West hold more (fewer)
// points than North-South, and values it again. The dealer stays.
void RedealForOptions(Game& g);
// True to keep the deal, false to throw it out.
bool CheckDealBounds(const Game& g);
// Clears the game state for a new deal.
void ResetGameState(Game& g);
// The engine's part of clearing the table for a new hand: the game reset, and South's cards
// always shown.
void ResetForm(Game& g);
// The Same Dealer and Same Hand options as start-up takes them from their menu marks.
void ApplySavedOptions(Game& g);
// Deals the next hand: the same cards again (one seat on, unless Same Dealer) or a new hand
// number and its deal, valued, bounds-checked, reshaped by the options and sorted for display;
// the dealer is the seat to act.
void NewDeal(Game& g);
// The play of the hand once the auction has ended with a contract: the set-up, the opening
// lead, the plan, then every trick with its pauses, to the thirteenth. A request raised while
// the human's card is awaited is followed at once: -1 leaves the hand, 1 goes on with the next
// lead (the trick was taken back), 2 replays from the opening lead.
void DoneBidding(Game& g);

}  // namespace bridge
