/*
 * Turns a deal into one line of text and back. Writing looks each card up in CardOwner, suit by
 * suit from the top rank down. Reading collects the owners in a local table, checks hand after
 * hand, gives leftover cards to the starred seats, and copies the table into Game only when the
 * whole text has passed.
 */
#include "bridge/play/deal_text.h"

#include <vector>

#include "bridge/game/game.h"
#include "bridge/play/cards.h"
#include "bridge/play/deal.h"

namespace bridge {

namespace {

constexpr std::string_view kRanks = "23456789TJQKA";  // rank 1..13

int SeatOfLetter(char c) {
  switch (c) {
    case 'S': return South;
    case 'E': return East;
    case 'N': return North;
    case 'W': return West;
    default: return 0;
  }
}

// Clockwise at the table: South, West, North, East.
int Clockwise(int seat) { return GetRelativeSeat(seat, -1); }

}  // namespace

std::string FormatHand(const Game& g, int seat) {
  std::string text;
  for (int suit = 4; suit >= 1; --suit) {
    if (suit != 4) text += '.';
    std::string cards;
    for (int rank = 13; rank >= 1; --rank)
      if (g.CardOwner(CardOf(suit, rank)) == seat) cards += kRanks[static_cast<std::size_t>(rank - 1)];
    text += cards.empty() ? "-" : cards;
  }
  return text;
}

std::string FormatPbn(const Game& g) {
  std::string text = "S:";
  int seat = South;
  for (int i = 0; i < Seats; ++i, seat = Clockwise(seat)) {
    if (i > 0) text += ' ';
    text += FormatHand(g, seat);
  }
  return text;
}

bool ParsePbn(Game& g, std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return false;
  int seat = SeatOfLetter(text[0]);
  if (seat == 0) return false;
  BArray<int, 1, Cards> owner{};
  std::vector<int> starred;
  std::size_t pos = 2;
  for (int i = 0; i < Seats; ++i, seat = Clockwise(seat)) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // Text that ends early yields an empty hand here, which then fails the suit and count check
    // below.
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view hand = text.substr(pos, end - pos);
    pos = end;
    if (hand == "*") {
      starred.push_back(seat);
      continue;
    }
    int suit = 4;
    int count = 0;
    for (char c : hand) {
      if (c == '.') {
        if (--suit < 1) return false;
        continue;
      }
      if (c == '-') continue;
      const std::size_t r = kRanks.find(c);
      if (r == std::string_view::npos) return false;
      const int card = CardOf(suit, static_cast<int>(r) + 1);
      if (owner(card) != 0) return false;
      owner(card) = seat;
      ++count;
    }
    // Three dots bring suit from 4 down to 1, so "AKQJT98765432.-.-.-" passes with 13 cards; fewer
    // dots or another count is rejected.
    if (suit != 1 || count != HandSize) return false;
  }
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos != text.size()) return false;
  std::size_t next = 0;
  // Free cards go round the starred seats in card order. Each named hand holds 13, so one star
  // receives the last 13 cards and two stars get 13 each, alternately.
  for (int card = 1; card <= Cards && !starred.empty(); ++card) {
    if (owner(card) != 0) continue;
    owner(card) = starred[next];
    next = (next + 1) % starred.size();
  }
  for (int card = 1; card <= Cards; ++card)
    if (owner(card) == 0) return false;
  g.CardOwner = owner;
  // CardOwner has to be set first, because the hands are filled from it.
  RebuildHandsFromOwners(g);
  return true;
}

}  // namespace bridge
