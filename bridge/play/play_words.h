// The small words every card-play rule is written in: the contract's trump suit and level, a
// seat's partner, "beats out", the cards out between two ranks, a seat's second card, whether
// the partner's card is winning, and appending a sentence to the reason text. Internal to the
// card play (bridge/play); the rules themselves live in the files named for them.
#pragma once

#include <string>

#include "bridge/game/game.h"
#include "bridge/play/cards.h"
#include "bridge/play/finders.h"

namespace bridge::words {

inline int Trumps(const Game& g) { return g.ContractTrumpSuit; }
inline bool NoTrumpPlay(const Game& g) { return g.ContractTrumpSuit == NoTrump; }
inline bool SuitPlay(const Game& g) { return g.ContractTrumpSuit >= 1 && g.ContractTrumpSuit <= 4; }
inline bool IsTrump(const Game& g, int suit) { return SuitPlay(g) && suit == g.ContractTrumpSuit; }
// A side suit: any suit in no trump, any suit but trumps in a suit contract.
inline bool IsSideSuit(const Game& g, int suit) { return suit >= 1 && suit <= 4 && !IsTrump(g, suit); }
inline int Level(const Game& g) { return g.HighBid % 10; }
inline int Partner(int seat) { return GetPartnerSeat(seat); }
inline int Out(const Game& g, int suit) { return HighestOutRank(g, suit); }
inline int SecondOut(const Game& g, int suit) { return SecondHighestOutRank(g, suit); }
inline int Rank(int card) { return GetRankOfCard(card); }
inline int SuitOf(int card) { return GetSuitOfCard(card); }
inline bool Holds(const Game& g, int seat, int suit) { return CountSuit(g, seat, suit) > 0; }
// Rank of the seat's second-highest card of the suit (0 with fewer than two).
inline int SecondRank(const Game& g, int seat, int suit) {
  return CountSuit(g, seat, suit) >= 2 ? Rank(NthCardInSuit(g, seat, suit, 2)) : 0;
}
inline int ThirdRank(const Game& g, int seat, int suit) {
  return CountSuit(g, seat, suit) >= 3 ? Rank(NthCardInSuit(g, seat, suit, 3)) : 0;
}
inline bool HoldsRank(const Game& g, int seat, int suit, int rank) {
  for (int n = 1; n <= CountSuit(g, seat, suit); ++n)
    if (Rank(NthCardInSuit(g, seat, suit, n)) == rank) return true;
  return false;
}
// The seat's cards of the suit ranking above rank.
inline int CountAbove(const Game& g, int seat, int suit, int rank) {
  int n = 0;
  for (int i = 1; i <= CountSuit(g, seat, suit); ++i) n += Rank(NthCardInSuit(g, seat, suit, i)) > rank ? 1 : 0;
  return n;
}
// Cards still out (against the seat to act) strictly between two ranks; "above rank" is the
// count between rank and 14.
inline int Between(const Game& g, int suit, int a, int b) { return OutCardsBetween(g, suit, a, b); }
inline int OutAbove(const Game& g, int suit, int rank) { return OutCardsBetween(g, suit, rank, 14); }
inline bool IsShownOut(const Game& g, int seat, int suit) {
  return seat >= 1 && seat <= 4 && suit >= 1 && suit <= 4 && g.SuitInfo(seat, suit).ShownOut != 0;
}
inline int CardsInTrick(const Game& g) {
  int n = 0;
  for (int seat = 1; seat <= Seats; ++seat) n += g.CurrentTrickCards(seat) != 0 ? 1 : 0;
  return n;
}
// The partner of the seat to act has played the card now winning the trick.
inline bool PartnerWinning(const Game& g) {
  const int p = Partner(g.SeatToAct);
  return g.WinningCard != 0 && g.CurrentTrickCards(p) == g.WinningCard;
}
inline int WinRank(const Game& g) { return GetWinningCardRank(g); }
inline std::string Strain(int suit) { return GetStrainName(suit); }
inline void Say(Game& g, const std::string& text) { g.WhyText += text; }
// The first card of a reason that fires: sets card when it is still 0.
inline bool Free(int card) { return card == 0; }

}  // namespace bridge::words
