// The table notation of a deal: "S:<S> <W> <N> <E>", the hands clockwise from the first seat
// named, each hand as spades.hearts.diamonds.clubs in AKQJT98765432 order ("-" for a void).
// Written from CardOwner; read back into CardOwner and Hands (fixtures are written in it).
#pragma once

#include <string>
#include <string_view>

namespace bridge {

struct Game;

// One seat's cards from CardOwner, "AK2.QJT.-.98765432".
std::string FormatHand(const Game& g, int seat);
// The whole deal, starting with South.
std::string FormatPbn(const Game& g);
// Reads a deal ("S:..." or starting at N, E or W); a hand may be left out as "*" when only the
// others matter, and then receives the cards no other hand names. False (and the game
// unchanged) when the text is not a deal of 52 different cards, 13 to a hand.
bool ParsePbn(Game& g, std::string_view text);

}  // namespace bridge
