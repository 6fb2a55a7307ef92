// The responder's bids: the answers to a 2 club opening, to weak twos and preempts, the
// redouble after a take-out double, the raises of the opener's suit by dummy points, the no
// trump answers by combined points (Stayman included), the new suits and no trump by points,
// and the later calls through the tactics; each with its reason sentences in WhyText.
#pragma once

namespace bridge {

struct Game;

// Chooses every call of the opener's partner and records it through Bid2Screen.
void ChooseResponderBid(Game& g);
// A last-resort suit for seat: four or more cards with three or more high-card points and the
// ten, bid by nobody else; 0 when there is none.
int DesperationBid(Game& g, int seat);

}  // namespace bridge
