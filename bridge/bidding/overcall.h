// The opener's opponents: the first action over an opening (overcall, take-out double, cue
// bid or pass), the later calls of the seat that overcalled or doubled, and every call of its
// partner (the advancer); each with its reason sentences in WhyText.
#pragma once

namespace bridge {

struct Game;

// Chooses the call of an opponent of the opener (the overcaller included) and records it.
void ChooseOvercallOrDouble(Game& g);
// Chooses the call of the overcaller's partner and records it.
void ChooseAdvancerBid(Game& g);

}  // namespace bridge
