/*
 * Sets up a game object that can run without a window, and checks a game state for consistency
 * without changing it. The check follows each card from its owner to the one place it may be, a
 * hand slot or a played trick, and then goes through the auction record. It stops at the first
 * fault and returns it as text.
 */
#include "bridge/game/game.h"

#include "bridge/bidding/auction.h"
#include "bridge/game/table_ops.h"

namespace bridge {

namespace {

SilentTableOps silentOps;

}  // namespace

Game::Game()
    : ops(&silentOps), Rng(), HandNumberSource(0x5EED5EED5EEDull), clock(&platform::DefaultClock()) {
  // The array starts at 0, which is the code for a pass, so unused places must be marked as no
  // call.
  Bids.Fill(NoCall);
}

std::string CheckInvariants(const Game& g) {
  // Shared by all seats and by both hands and played cards, so a card found twice anywhere is
  // caught.
  BArray<int, 1, Cards> seenAt{};
  bool dealt = false;
  for (int card = 1; card <= Cards; ++card) {
    const int owner = g.CardOwner(card);
    if (owner < 0 || owner > Seats) return "card " + std::to_string(card) + " has owner " + std::to_string(owner);
    // Before a deal every owner is 0 and the thirteen-card count below is not applied.
    dealt = dealt || owner != 0;
  }
  for (int seat = 1; seat <= Seats; ++seat) {
    bool gap = false;
    int held = 0;
    for (int slot = 1; slot <= HandSize; ++slot) {
      const int card = g.Hands(seat, slot);
      if (card == 0) {
        gap = true;
        continue;
      }
      if (card < 1 || card > Cards) return "slot holds " + std::to_string(card);
      // An empty slot may be followed only by empty slots.
      if (gap) return "hand of seat " + std::to_string(seat) + " is not packed from slot 1";
      if (g.CardOwner(card) != seat) return "card " + std::to_string(card) + " is in a hand it was not dealt to";
      if (seenAt(card) != 0) return "card " + std::to_string(card) + " is in two places";
      seenAt(card) = seat;
      ++held;
    }
    int played = 0;
    for (int trick = 1; trick <= HandSize; ++trick) {
      const int card = g.PlayedCards(seat, trick);
      if (card == 0) continue;
      if (card < 1 || card > Cards || g.CardOwner(card) != seat) return "seat played a card it was not dealt";
      if (seenAt(card) != 0) return "card " + std::to_string(card) + " is in two places";
      seenAt(card) = seat;
      ++played;
    }
    if (dealt && held + played != HandSize)
      return "seat " + std::to_string(seat) + " accounts for " + std::to_string(held + played) + " cards";
  }
  for (int seat = 1; seat <= Seats; ++seat) {
    if (g.Bids(seat, 0) != NoCall) return "round 0 of the record is used";
    for (int round = 1; round <= Rounds; ++round) {
      const int call = g.Bids(seat, round);
      if (call != NoCall && !IsCallCode(call)) return "the record holds the code " + std::to_string(call);
    }
  }
  if (g.HighBid != 0 && !IsBid(g.HighBid)) return "HighBid is not a bid";
  if (g.DoubleState < 0 || g.DoubleState > 2) return "DoubleState out of range";
  return "";
}

}  // namespace bridge
