// The human's actions at the table, as the window's handlers call them: the bid buttons (with
// "rebid", which takes back the human's last call and lets the human call again), the right
// button, the card clicks and the Enter key. They never advance the game by themselves: they
// hand a value to the hand routine that waits for it, and count only while it waits.
#pragma once

#include <functional>

namespace bridge {

struct Game;

// Index of the bid buttons: 0 "PASS", 1 the double button, 2 "rebid", 11..57 the bids.
constexpr int RebidButton = 2;

// The human's turn to call, around the table's wait (which ends once WaitingForYou is clear):
// the clicks count while it runs. Returns the call the human made (a pass when the hand is
// being abandoned).
int AwaitHumanCall(Game& g, const std::function<void()>& wait);
// The human's turn to play, around the table's wait (which ends once AwaitingHumanCard is
// clear): returns the card chosen.
int AwaitHumanCard(Game& g, const std::function<void()>& wait);

// A click on a bid button while the human's call is awaited.
void BidTableClick(Game& g, int index);
// The right button on a bid button: the suggestion gets the focus and the button's call is
// explained (what it would show), without recording a call or changing what the seats have
// shown; the human's next left click is recorded.
void BidTableRightPress(Game& g, int index);
// The right button on a card or on the table: the computer's suggestion (the call's button
// gets the focus, or the suggested card is raised).
void TableRightPress(Game& g);
// A click on a card picture: 0 the deck, 1..13 South's row, 27..39 North's row. Cards count
// only while the human's card is awaited, in the row of the seat to play, following suit.
void CardsClick(Game& g, int index);
// The right button on a card picture (on the deck: the next click changes the card back).
void CardsRightPress(Game& g, int index);
// Enter during the play: plays the suggested card when "Show Computer Play" is checked.
void EnterKeyDuringPlay(Game& g);

// "OOP'S !!" while the human's card is awaited: during the first trick the hand is abandoned
// and the same cards are dealt again by the same dealer; later, the unfinished trick and the
// last completed one go back into the hands and that trick's leader leads again.
void ComRewindClick(Game& g);

// The seat whose row the human may click now, or 0.
int HumanRowSeat(const Game& g);

}  // namespace bridge
