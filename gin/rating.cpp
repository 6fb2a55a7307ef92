// Card rating against the grid, and the opponent's list of unseen cards.
//
// The rating adds fixed weights for every card around the rated one that the grid holds
// (same-rank partners, neighbours in the suit, cards two ranks away), so each total tells
// which pattern the card sits in; the band mapping turns those totals into keep-values.
#include "gin/rating.h"

#include "gin/cards.h"

namespace gin {

namespace {

// Weights of the raw score.
constexpr int PartnerWeight = 29;       // each other suit holding the card's rank
constexpr int NeighbourWeight = 30;     // the card one rank below or above in the suit
constexpr int GapWeight = 14;           // a card two ranks away with the middle card missing
constexpr int BridgedGapWeight = 30;    // a card two ranks away with the middle card present

// Raw totals that the dead-partner test (mode 999) answers 2 or 1 for.
constexpr int RawDeadTestTwo = 102;
constexpr int RawDeadTestOneA = 44;
constexpr int RawDeadTestOneB = 58;

// Knowledge-grid ranges used by the unseen-card list.
constexpr int PileLow = 10000;
constexpr int PileHigh = 10999;

constexpr int JokerRank = 14;

bool Present(const Game& game, int rank, int suit) { return game.CardMatrix(rank, suit) != 0; }

// Score of one side two ranks away: far is the card two away, middle the one between.
int GapScore(const Game& game, int suit, int far, int middle) {
  if (!Present(game, far, suit)) return 0;
  return Present(game, middle, suit) ? BridgedGapWeight : GapWeight;
}

struct RawRating {
  int score = 0;
  int partners = 0;
};

RawRating RawScore(const Game& game, int card, int mode) {
  RawRating raw;
  const int rank = GetCardRank(card);
  const int suit = GetCardSuit(card);
  if (suit < 1 || suit > 4) return raw;

  if (mode != 400) {
    for (int s = 1; s <= 4; ++s)
      if (s != suit && Present(game, rank, s)) ++raw.partners;
    raw.score += PartnerWeight * raw.partners;
  }
  if (rank == JokerRank) return raw;  // jokers have no neighbours

  const bool aceLow = IsRuleSwitchOn(game);
  const bool aceHigh = IsAceHighAllowed(game);

  // Neighbours one rank away.
  int below = 0, above = 0;  // 0: no neighbour on that side
  switch (rank) {
    case 1:
      below = aceLow ? 2 : 0;  // the ace played low sits below the two
      above = aceHigh ? 13 : 0;
      break;
    case 2:
      below = aceLow ? 1 : 0;
      above = 3;
      break;
    case 13:
      below = 12;
      above = aceHigh ? 1 : 0;
      break;
    default:
      below = rank - 1;
      above = rank + 1;
      break;
  }
  if (below != 0 && Present(game, below, suit)) raw.score += NeighbourWeight;
  if (above != 0 && Present(game, above, suit)) raw.score += NeighbourWeight;

  // Cards two ranks away.
  switch (rank) {
    case 1:
      if (aceLow) raw.score += GapScore(game, suit, 3, 2);
      if (aceHigh) raw.score += GapScore(game, suit, 12, 13);
      break;
    case 2:
      raw.score += GapScore(game, suit, 4, 3);
      break;
    case 12:
      raw.score += GapScore(game, suit, 10, 11);
      if (aceHigh) raw.score += GapScore(game, suit, 1, 13);
      break;
    case 13:
      raw.score += GapScore(game, suit, 11, 12);
      break;
    default:
      raw.score += GapScore(game, suit, rank - 2, rank - 1);
      raw.score += GapScore(game, suit, rank + 2, rank + 1);
      break;
  }
  return raw;
}

}  // namespace

int RateCardInHand(const Game& game, int card, int mode) {
  const RawRating raw = RawScore(game, card, mode);
  const int g = raw.score;
  if (mode == 803) return g;
  if (mode == 999) {
    if (GetCardRank(card) == JokerRank) return 0;
    if (g == RawDeadTestTwo) return 2;
    if (g == RawDeadTestOneA || g == RawDeadTestOneB) return 1;
    return 0;
  }
  // The order matters: 73 lies inside the 60..117 band but is a near run, not a meld.
  if (g == 57 || g == 59 || g == 73) return 450;
  if (g >= 118) return raw.partners == 3 ? 750 : 700;
  if (g >= 60) {
    if (g == 90) return 675;
    return raw.partners == 3 ? 650 : 600;
  }
  switch (g) {
    case 58: return 500;
    case 43: return 400;
    case 29: return 350;
    case 30: return 300;
    case 28: return 250;
    case 44: return 200;
    case 14: return 100;
    default: return 0;
  }
}

void ListUnseenCards(Game& game) {
  game.UnseenCount = 0;
  RebuildCardKnowledge(game, SideOpponent);

  BArray<int, 1, 14> onPile{};
  for (int i = 1; i <= game.DiscardCount; ++i) {
    const int card = game.DiscardPile[i];
    if (GetCardSuit(card) == 0) continue;
    ++onPile[GetCardRank(card)];
  }
  auto& grid = game.CardMatrix;
  for (int rank = 1; rank <= 14; ++rank)
    for (int suit = 1; suit <= 4; ++suit)
      if (grid(rank, suit) < PileLow) grid(rank, suit) = 0;

  const bool aceLow = IsRuleSwitchOn(game);
  const bool aceHigh = IsAceHighAllowed(game);
  // A card beside a discarded one is dead when at least two of its own rank are gone as well:
  // neither the run through the discard nor a set can use it.
  auto markIfDead = [&](int rank, int suit) {
    if (grid(rank, suit) == 0 && onPile[rank] >= 2) grid(rank, suit) = KnowUnseenOrDead;
  };
  for (int rank = 1; rank <= 13; ++rank)
    for (int suit = 1; suit <= 4; ++suit) {
      const int cell = grid(rank, suit);
      if (cell < PileLow || cell > PileHigh) continue;
      if (rank >= 3) markIfDead(rank - 1, suit);
      if (rank <= 12 && rank >= 2) markIfDead(rank + 1, suit);
      if ((rank == 2 && aceLow) || (rank == 13 && aceHigh)) markIfDead(1, suit);
      if (rank == 1) {
        // Only one side of a discarded ace is looked at: the king when runs may end in an
        // ace, else the two.
        if (grid(13, suit) == 0 && aceHigh)
          grid(13, suit) = KnowUnseenOrDead;
        else if (grid(2, suit) == 0 && aceLow)
          grid(2, suit) = KnowUnseenOrDead;
      }
    }

  for (int rank = 1; rank <= 13; ++rank)
    for (int suit = 1; suit <= 4; ++suit) {
      int& cell = grid(rank, suit);
      if (cell == 0) {
        game.UnseenCards[++game.UnseenCount] = 10 * ((suit - 1) * 13 + rank);
        cell = KnowUnseenOrDead;
      } else if (cell != KnowOtherSideKnown) {
        cell = 0;
      }
    }
}

}  // namespace gin
