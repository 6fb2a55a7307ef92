// The card grid, the tests that strip runs and sets from it, the three meld searches over the
// working hand (OpponentHand) and the turn-plan helpers they append to.
//
// The searches plan on the real hand and table: every meld or lay-off they find is laid on
// TableMelds, its cards leave the hand, and one plan step records it with the deadwood it
// removes. Callers roll the hand and table back with the opponent's turn snapshot.
#include "gin/meld_search.h"

#include <algorithm>

#include "gin/cards.h"
#include "gin/rating.h"
#include "gin/table_ops.h"

namespace gin {

namespace {

constexpr int HighAceRank = 14;  // an ace above the king in a run
constexpr int JokerRow = 14;
constexpr int SetSuit = 999;
constexpr int RawSetAndRunCard = 147;  // three partners and a place in a three-card run

// Deadwood values of planned melds and lay-offs. A high ace counts 11.
constexpr int AceSetCardPoints = 15;
constexpr int JokerPoints = 20;
constexpr int FaceCardPoints = 10;
constexpr int HighAcePoints = 11;

int Mark(int card) { return card % 10; }

// Grid row of the k-th card (0..2) of a run starting at rank r: Q-K-A wraps to row 1.
int RunRow(int r, int k) { return r + k == HighAceRank ? 1 : r + k; }

// The hand slot the grid names for (rank, suit), or 0 when the cell does not hold a slot of
// the working hand with that card in it.
int HandSlotAt(const Game& game, int rank, int suit) {
  const int slot = game.CardMatrix(rank, suit);
  if (slot < 1 || slot > std::min(game.OpponentSlotCount, HandSlots)) return 0;
  const int card = game.OpponentHand[slot];
  if (card == EmptySlot || GetCardRank(card) != rank || GetCardSuit(card) != suit) return 0;
  return slot;
}

// A card goes into a meld: its slot becomes a gap and its grid cell is cleared.
void TakeFromHand(Game& game, int slot) {
  const int card = game.OpponentHand[slot];
  const int suit = GetCardSuit(card);
  if (suit >= 1 && suit <= 4) game.CardMatrix(GetCardRank(card), suit) = 0;
  game.OpponentHand[slot] = EmptySlot;
  ++game.OpponentGapCount;
  RecountOpponentCards(game);
}

bool HoldsEnoughForMeld(const Game& game) { return game.OpponentCardCount >= game.DiscardReserve + 3; }

// Starts a new meld record and the plan step that goes with it; returns the step index, or 0
// when the table or the plan has no room left (nothing is changed then).
int StartNewMeld(Game& game) {
  if (game.MeldCount >= MaxTableMelds || game.TurnPlanCount >= MaxPlanSteps) return 0;
  const int step = AppendPlanStep(game);
  if (step == 0) return 0;
  game.NewMeldMode = true;
  game.CurrentMeldIndex = ++game.MeldCount;
  game.TableMelds[game.CurrentMeldIndex] = TableMeld{};
  return step;
}

int RunPoints(int r) {
  if (r <= 8) return 3 * r + 3;  // A-2-3 is 6
  if (r == 9) return 29;
  if (r <= 11) return 30;
  return 31;  // Q-K-A
}

int SetPoints(int rank, int n) {
  if (rank == 1) return AceSetCardPoints * n;
  if (rank == JokerRow) return JokerPoints * n;
  if (rank >= 10) return FaceCardPoints * n;
  return rank * n;
}

// The rank a set is made of. Read from its cards, so a set of aces matches an ace whether its
// record keeps the rank as 1 or as 14.
int SetRank(const TableMeld& meld) { return meld.Count >= 1 ? GetCardRank(meld.Cards[1]) : meld.TopRank; }

}  // namespace

// ---- the grid ----

int LoadCardMatrix(Game& game, int source, int modeOrStart) {
  if (source == SourcePile || modeOrStart == Mode800) game.CardMatrix.Fill(0);
  int entered = 0;
  auto enter = [&](int card, int value) {
    if (card == EmptySlot) return;
    const int suit = GetCardSuit(card);
    if (suit < 1 || suit > 4) return;
    game.CardMatrix(GetCardRank(card), suit) = value;
    ++entered;
  };
  auto enterHand = [&](const BArray<int, 1, HandSlots>& hand, int slots, int markWanted) {
    // markWanted: -1 every card, 0 unmarked cards only, 1 marked cards only.
    for (int slot = 1; slot <= std::min(slots, HandSlots); ++slot) {
      const int card = hand[slot];
      if (card == EmptySlot) continue;
      if (markWanted == 0 && Mark(card) != 0) continue;
      if (markWanted == 1 && Mark(card) == 0) continue;
      enter(card, slot);
    }
  };
  auto enterMelds = [&](bool runsOnly) {
    for (int m = 1; m <= std::min(game.MeldCount, MaxTableMelds); ++m) {
      const TableMeld& meld = game.TableMelds[m];
      if (runsOnly && meld.Kind == KindSet) continue;
      for (int i = 1; i <= std::min(meld.Count, MaxMeldCards); ++i) enter(meld.Cards[i], m * 100 + i);
    }
  };

  switch (source) {
    case SourceOpponentHand: enterHand(game.OpponentHand, game.OpponentSlotCount, -1); break;
    case SourceOpponentMarked: enterHand(game.OpponentHand, game.OpponentSlotCount, 1); break;
    case SourceOpponentUnmarked: enterHand(game.OpponentHand, game.OpponentSlotCount, 0); break;
    case SourcePlayerMarked: enterHand(game.PlayerHand, game.PlayerSlotCount, 1); break;
    case SourcePlayerUnmarked: enterHand(game.PlayerHand, game.PlayerSlotCount, 0); break;
    case SourceUnseenList:
      for (int i = 1; i <= std::min(game.UnseenCount, DeckCards); ++i) enter(game.UnseenCards[i], i);
      break;
    case SourcePile:
      for (int i = std::max(modeOrStart, 1); i <= std::min(game.DiscardCount, DeckCards); ++i)
        enter(game.DiscardPile[i], i);
      break;
    case SourceTableMelds: enterMelds(false); break;
    case SourceTableRuns: enterMelds(true); break;
    case SourceStock:
      // Only whether a cell is set matters to the callers; the deck index is kept for reading.
      if (game.StockNext < game.DeckCount)
        for (int i = std::max(game.StockNext, 1); i <= std::min(game.DeckCount, DeckCards); ++i)
          enter(game.Deck[i], i * 100);
      break;
    default: break;
  }
  return entered;
}

bool HasRunOfThree(const Game& game, int suit, int r) {
  if (suit < 1 || suit > 4) return false;
  const auto& grid = game.CardMatrix;
  if (r >= 2 && r <= 11) return grid(r, suit) != 0 && grid(r + 1, suit) != 0 && grid(r + 2, suit) != 0;
  if (r == 1) return IsRuleSwitchOn(game) && grid(1, suit) != 0 && grid(2, suit) != 0 && grid(3, suit) != 0;
  if (r == 12)
    return IsAceHighAllowed(game) && grid(12, suit) != 0 && grid(13, suit) != 0 && grid(1, suit) != 0;
  return false;
}

void RemoveRunsFromMatrix(Game& game) {
  for (int suit = 1; suit <= 4; ++suit)
    for (int a = 1; a <= 12; ++a)
      if (HasRunOfThree(game, suit, a))
        for (int k = 0; k < 3; ++k) game.CardMatrix(RunRow(a, k), suit) = 0;
}

void RemoveSetsFromMatrix(Game& game) {
  for (int rank = 1; rank <= 13; ++rank) {
    int present = 0;
    for (int suit = 1; suit <= 4; ++suit) present += game.CardMatrix(rank, suit) != 0 ? 1 : 0;
    if (present >= 3)
      for (int suit = 1; suit <= 4; ++suit) game.CardMatrix(rank, suit) = 0;
  }
}

// ---- the searches ----

void FindRunsInHand(Game& game) {
  if (game.PrefRankMeldsOnly) return;
  for (int suit = 1; suit <= 4; ++suit) {
    const int lowest = AceLowRunsAllowed(game, suit) ? 1 : 2;
    // From the top down, so a long run gives its top three and leaves the rest for lay-offs.
    for (int r = 12; r >= lowest; --r) {
      if (AutoPlayStopRequested(game)) return;
      if (!HoldsEnoughForMeld(game)) break;
      if (!HasRunOfThree(game, suit, r)) continue;
      int slots[3];
      bool inHand = true;
      for (int k = 0; k < 3; ++k) {
        slots[k] = HandSlotAt(game, RunRow(r, k), suit);
        inHand = inHand && slots[k] != 0;
      }
      if (!inHand) continue;
      const int step = StartNewMeld(game);
      if (step == 0) return;

      TableMeld& meld = game.TableMelds[game.CurrentMeldIndex];
      PlanStep& planned = game.TurnPlan[step];
      meld.Kind = r == 1 ? KindLowAceRun : KindRun;
      meld.Suit = suit;
      meld.Count = 0;
      meld.BottomRank = r;
      meld.TopRank = r + 2;  // 14 for Q-K-A
      game.PendingMeldCards = 3;
      planned.Kind = meld.Kind;
      planned.Count = 3;
      planned.Suit = suit;
      planned.Points = RunPoints(r);
      for (int k = 0; k < 3; ++k) {
        const int card = game.OpponentHand[slots[k]];
        meld.Cards[k + 1] = card;
        planned.Cards[k + 1] = card;  // low to high
        TakeFromHand(game, slots[k]);
      }
      SortMeldCards(game, game.CurrentMeldIndex);
    }
    game.ops->DoEvents();
  }
}

void FindSetsInHand(Game& game) {
  if (game.PrefRunMeldsOnly) return;
  for (int rank = 1; rank <= JokerRow; ++rank) {
    if (AutoPlayStopRequested(game)) return;
    if (!HoldsEnoughForMeld(game)) break;
    int slots[5] = {0, 0, 0, 0, 0};
    int n = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      slots[suit] = HandSlotAt(game, rank, suit);
      if (slots[suit] != 0) ++n;
    }
    int excluded = 0;
    if (n == 4) {
      // A card that also sits in a three-card run stays out of a set of four, so the run can
      // still be laid and the set of three loses nothing.
      for (int suit = 1; suit <= 4; ++suit)
        if (RateCardInHand(game, game.OpponentHand[slots[suit]], Mode803) == RawSetAndRunCard) {
          excluded = suit;
          n = 3;
          break;
        }
    }
    if (n >= 3) {
      const int step = StartNewMeld(game);
      if (step == 0) return;
      TableMeld& meld = game.TableMelds[game.CurrentMeldIndex];
      PlanStep& planned = game.TurnPlan[step];
      int placed = 0;
      for (int suit = 1; suit <= 4; ++suit) {
        if (slots[suit] == 0 || suit == excluded) continue;
        if (game.DiscardReserve >= game.OpponentCardCount) {
          --n;
          continue;
        }
        const int card = game.OpponentHand[slots[suit]];
        ++placed;
        meld.Cards[placed] = card;
        planned.Cards[placed] = card;
        TakeFromHand(game, slots[suit]);
      }
      meld.Kind = KindSet;
      meld.Suit = SetSuit;
      meld.Count = 0;
      meld.TopRank = meld.BottomRank = rank;
      game.PendingMeldCards = n;
      planned.Kind = KindSet;
      planned.Count = n;
      planned.Suit = SetSuit;
      planned.Points = SetPoints(rank, n);
      SortMeldCards(game, game.CurrentMeldIndex);
    }
    game.ops->DoEvents();
  }
}

void FindLayoffs(Game& game) {
  if (game.MeldCount == 0) return;
  game.NewMeldMode = false;
  const bool aceHigh = IsAceHighAllowed(game);
  bool laidInPass = true;
  while (laidInPass) {
    laidInPass = false;
    for (int slot = 1; slot <= std::min(game.OpponentSlotCount, HandSlots); ++slot) {
      if (game.OpponentCardCount <= game.DiscardReserve) break;
      if (AutoPlayStopRequested(game)) return;
      const int card = game.OpponentHand[slot];
      if (card == EmptySlot) continue;
      const int rank = GetCardRank(card);
      const int suit = GetCardSuit(card);

      for (int j = 1; j <= std::min(game.MeldCount, MaxTableMelds); ++j) {
        TableMeld& meld = game.TableMelds[j];
        // Melds of a side that went gin are closed unless the preference opens them.
        const bool open = game.PrefLayoffOnGin || j > game.GinMeldCount;
        enum class Fit { None, Top, Bottom, Set } fit = Fit::None;
        if (open && meld.Count >= 1 && meld.Count < MaxMeldCards) {
          if (meld.Kind == KindLowAceRun || meld.Kind == KindRun) {
            if (meld.Suit == suit) {
              if (rank == 1 && meld.TopRank == 13 && aceHigh)
                fit = Fit::Top;
              else if (meld.BottomRank == rank + 1 &&
                       (rank != 1 || (IsRuleSwitchOn(game) && AceLowRunsAllowed(game, suit))))
                fit = Fit::Bottom;
              else if (rank == meld.TopRank + 1)
                fit = Fit::Top;
            }
          } else if (meld.Kind == KindSet && rank == SetRank(meld)) {
            fit = Fit::Set;
          }
        }

        if (fit != Fit::None) {
          const int step = AppendPlanStep(game);
          if (step == 0) return;
          const int target = fit == Fit::Bottom ? meld.Cards[meld.Count] : meld.Cards[1];
          int points;
          if (rank == JokerRow)
            points = JokerPoints;
          else if (rank == 1 && fit == Fit::Set)
            points = aceHigh ? HighAcePoints : 1;
          else if (rank == 1 && fit == Fit::Top)
            points = HighAcePoints;
          else if (rank >= 10)
            points = FaceCardPoints;
          else
            points = rank;

          game.PendingMeldCards = 1;
          game.CurrentMeldIndex = j;
          meld.Cards[meld.Count + 1] = card;
          if (fit == Fit::Top) meld.TopRank = rank == 1 ? HighAceRank : rank;
          if (fit == Fit::Bottom) {
            meld.BottomRank = rank;
            if (rank == 1) meld.Kind = KindLowAceRun;
          }
          game.CurrentMeldKind = meld.Kind;

          PlanStep& planned = game.TurnPlan[step];
          planned.Kind = KindLayoff;
          planned.Count = 1;
          planned.Suit = meld.Suit;
          planned.Cards[1] = card;
          planned.Target = target;
          planned.Points = points;

          SortMeldCards(game, j);
          TakeFromHand(game, slot);
          laidInPass = true;
        }
        game.ops->DoEvents();
        if (fit != Fit::None) break;
      }
    }
  }
}

// ---- the turn plan ----

void ClearPlanSteps(Game& game) {
  game.TurnPlanCount = 2;
  for (int i = 2; i <= MaxPlanSteps; ++i) game.TurnPlan[i] = PlanStep{};
}

int CountPlannedActions(const Game& game) {
  int actions = 0;
  for (int i = 3; i <= std::min(game.TurnPlanCount, MaxPlanSteps); ++i)
    if (game.TurnPlan[i].Kind != KindEmpty) ++actions;
  return actions;
}

int AppendPlanStep(Game& game) {
  // A full plan refuses the step rather than write past its last record.
  if (game.TurnPlanCount < 0 || game.TurnPlanCount >= MaxPlanSteps) return 0;
  const int index = ++game.TurnPlanCount;
  game.TurnPlan[index] = PlanStep{};
  return index;
}

}  // namespace gin
