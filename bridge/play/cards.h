// Card codes, seats and sides, and the text forms of cards and strains.
#pragma once

#include <string>

namespace bridge {

struct Game;

// Suit 1..4 and rank 1 (deuce)..13 (ace) of a card 1..52; 0 for card 0.
constexpr int GetSuitOfCard(int card) { return card >= 1 && card <= 52 ? (card - 1) / 13 + 1 : 0; }
constexpr int GetRankOfCard(int card) { return card >= 1 && card <= 52 ? (card - 1) % 13 + 1 : 0; }
// The card of a suit and rank; 0 when either is out of range.
constexpr int CardOf(int suit, int rank) {
  return suit >= 1 && suit <= 4 && rank >= 1 && rank <= 13 ? (suit - 1) * 13 + rank : 0;
}

// Suit and rank of the card now winning the current trick.
int GetWinningCardSuit(const Game& g);
int GetWinningCardRank(const Game& g);

constexpr int GetNextSeat(int seat) { return seat > 3 ? 1 : seat + 1; }
constexpr int GetPartnerSeat(int seat) { return seat + 2 > 4 ? seat - 2 : seat + 2; }
// direction < 0: the seat that plays just before; > 0: the seat after; 0: the partner.
constexpr int GetRelativeSeat(int seat, int direction) {
  if (direction < 0) return seat == 1 ? 4 : seat - 1;
  if (direction > 0) return seat == 4 ? 1 : seat + 1;
  return GetPartnerSeat(seat);
}
// Side 1 is South and North, side 2 East and West; 0 for no seat.
constexpr int SideOfSeat(int seat) { return seat == 1 || seat == 3 ? 1 : seat == 2 || seat == 4 ? 2 : 0; }
constexpr bool SameSide(int a, int b) { return SideOfSeat(a) != 0 && SideOfSeat(a) == SideOfSeat(b); }

// "Clubs ", "Diamonds ", "Hearts ", "Spades ", "No Trump " (each with its trailing blank);
// empty for any other value.
std::string GetStrainName(int strain);

// " A", " K", " Q", " J" or the face value with one leading blank (" 10"), then the suit letter
// "C", "D", "H" or "S". Empty for no card.
std::string FormatCardShort(int card);

// The seat letter of the table notation: "S", "E", "N", "W"; "-" for no seat.
std::string SeatLetter(int seat);

}  // namespace bridge
