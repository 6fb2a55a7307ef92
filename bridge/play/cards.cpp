/*
 * Turns card, strain and seat numbers into the short texts used at the table, relying on the
 * header's arithmetic for suit and rank; the functions keep no state and answer codes they don't
 * know with an empty text or a dash.
 */
#include "bridge/play/cards.h"

#include "bridge/game/game.h"
#include "platform/runtime/conventions.h"

namespace bridge {

int GetWinningCardSuit(const Game& g) { return GetSuitOfCard(g.WinningCard); }
int GetWinningCardRank(const Game& g) { return GetRankOfCard(g.WinningCard); }

std::string GetStrainName(int strain) {
  switch (strain) {
    case 1: return "Clubs ";
    case 2: return "Diamonds ";
    case 3: return "Hearts ";
    case 4: return "Spades ";
    case 5: return "No Trump ";
    default: return "";
  }
}

std::string FormatCardShort(int card) {
  if (card < 1 || card > 52) return "";
  static const char* const kSuitLetters[] = {"C", "D", "H", "S"};
  const int rank = GetRankOfCard(card);
  std::string text;
  switch (rank) {
    case 13: text = " A"; break;
    case 12: text = " K"; break;
    case 11: text = " Q"; break;
    case 10: text = " J"; break;
    // Rank 1 is the deuce, so the face value is rank + 1: card 9 has rank 9 and prints as 10.
    default: text = platform::Str(rank + 1); break;
  }
  return text + kSuitLetters[GetSuitOfCard(card) - 1];
}

std::string SeatLetter(int seat) {
  switch (seat) {
    case South: return "S";
    case East: return "E";
    case North: return "N";
    case West: return "W";
    default: return "-";
  }
}

}  // namespace bridge
