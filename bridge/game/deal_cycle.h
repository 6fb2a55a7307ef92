// The hand cycle of the main window: one routine runs a hand from the deal to its score while
// the window's events run inside its pauses and waits, and the commands that reach it from
// there (Deal again, closing the program, a failure inside a handler) talk to it only through
// the request flags. A hand cycle never runs inside another.
#pragma once

#include <functional>

namespace bridge {

struct Game;

// Deal and play hands: each hand is dealt, bid, played and scored; a passed-out auction, an
// abandoned hand and a failure start the next hand at once. Returns when a hand has been
// scored (or the program is closing).
void MenuDeal_Click(Game& g);
// The Deal command (menu or deck): starts the hand cycle, or, while one runs, abandons the
// hand in progress (the cycle deals again at its own level); during the end-of-hand and rubber
// waits it is "Continue", and the next hand follows the scoring.
void DealCommand(Game& g);
// The program is closing: every wait returns, no further call or card is made, nothing more is
// scored, and the cycle returns instead of dealing again.
void CloseRequested(Game& g);
// Raises the request to abandon the hand (marked as a failure when it came from one) and ends
// every wait.
void RaiseNewDealRequest(Game& g, bool failure);
// Whether the hand is being abandoned (or the program is closing): every wait ends at once.
bool HandAbandoned(const Game& g);
// Runs a handler inside a wait of the cycle: a failure becomes the request to abandon the
// hand, so that no failure passes through the window's event loop.
void RunHandler(Game& g, const std::function<void()>& handler);

// The message of a failure during a hand.
constexpr const char* HandFailureMessage = "An error has occured a new hand will start";

}  // namespace bridge
