// The bookkeeping of the cards on the table: playing a card (the human's through the window),
// turning up the dummy, picking up a trick, and keeping the hands in display order by the
// hand-arrangement setting. The window is only asked to show and to wait.
#pragma once

namespace bridge {

struct Game;

// A card the seat may play now: in its hand, and following suit when it can.
bool IsPlayableCard(const Game& g, int seat, int card);
// Plays card for player: removes it from the hand, marks it played and seen, updates the
// trick, and turns up the dummy after the opening lead. For a seat the human plays the card
// is the suggestion and the human's own card is played instead; when a request was raised
// during that wait (a take-back), nothing is played.
void PlayCard(Game& g, int player, int card);
// Turns the dummy face up after the opening lead and marks what each seat now sees.
void ShowDummy(Game& g);
// Gives the completed trick to its winner, who leads the next one.
void PickUpTrick(Game& g);
// Orders all four hands by ArrangementCode (digits T H D U) and the contract's trump suit.
void SortHands(Game& g);
// Puts card into the next free slot of player's hand (skipping a card already played).
void SortCards(Game& g, int player, int card);
// The suit order p1..p4 (leftmost first) SortHands gives a seat, before unheld suits drop out.
void ArrangedSuitOrder(const Game& g, int seat, int order[4]);

}  // namespace bridge
