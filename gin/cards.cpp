// Cards, deck and hands: see cards.h.
#include "gin/cards.h"

#include <utility>
#include <vector>

#include "gin/meld_columns.h"
#include "gin/meld_search.h"
#include "gin/table_ops.h"
#include "platform/runtime/conventions.h"

namespace gin {

namespace {

const char* const kSuitNames[] = {"Clubs", "Diamonds", "Spades", "Hearts"};
const char* const kRankNames[] = {"Ace",   "Two",   "Three", "Four", "Five",  "Six",  "Seven",
                                  "Eight", "Nine",  "Ten",   "Jack", "Queen", "King", "Joker"};

// Integer division drops the mark: 382 is card 38 with mark 2. EmptySlot (999) gives number 99,
// which lies above the jokers.
int CardNumber(int card) { return card / 10; }
int Mark(int card) { return card % 10; }
bool IsJokerNumber(int n) { return n >= 53 && n <= 56; }

// The sort key of the hands by rank: aces first, suits in card-code order within a rank;
// jokers after the kings.
int RankOrderKey(int card) {
  // Joker 530 gets 1 + 52 = 53, the first key after the king of hearts.
  if (CardNumber(card) > 52) return GetCardSuit(card) + 52;
  // The ace of clubs gets 1 + 4 - 4 = 1, the ace of hearts 4, the two of clubs 5 and the king of
  // hearts 52.
  return GetCardSuit(card) + 4 * GetCardRank(card) - 4;
}

// Puts a card into the first free bucket from its key on. Keys are unique for dealt cards; the
// probe only matters for the never-dealt jokers, so that no card can ever be dropped.
void PutInBucket(BArray<int, 1, HandSlots>& buckets, int bucket, int card) {
  for (int b = bucket; b <= HandSlots; ++b) {
    if (buckets[b] == EmptySlot) {
      buckets[b] = card;
      return;
    }
  }
  // Wraps round to the buckets below the key when all those from the key upwards are taken.
  for (int b = 1; b < bucket; ++b) {
    if (buckets[b] == EmptySlot) {
      buckets[b] = card;
      return;
    }
  }
}

// The value by which a meld's cards are ordered: suit for a set, rank for a run, with the ace
// above the king in a kind-5 run.
int MeldOrderValue(const TableMeld& meld, int card) {
  // The cards of a set share one rank, so only the suit can order them.
  if (meld.Kind == KindSet) return GetCardSuit(card);
  const int rank = GetCardRank(card);
  return (meld.Kind == KindRun && rank == 1) ? 14 : rank;
}

}  // namespace

// ---- decoders and names ----

int GetCardRank(int card) {
  const int n = CardNumber(card);
  // Rank 14 is returned for anything outside 1..52, EmptySlot included, so callers that count
  // cards must test for empty slots first.
  if (n < 1 || n > 52) return 14;
  return (n - 1) % 13 + 1;
}

int GetCardSuit(int card) {
  const int n = CardNumber(card);
  if (n >= 1 && n <= 52) return (n - 1) / 13 + 1;
  if (IsJokerNumber(n)) return n - 52;
  return 0;
}

// An ace counts 1, a seven 7 and a jack, whose rank is 11, counts 10.
int GetCardPointValue(int card) {
  const int rank = GetCardRank(card);
  return rank < 10 ? rank : 10;
}

std::string GetCardName(int card) {
  const int n = CardNumber(card);
  if (n > 52) return "Joker";
  if (n < 1) return "";
  return GetRankName(card) + " of " + GetCardSuitName(card);
}

std::string GetCardSuitName(int card) { return GetSuitName(GetCardSuit(card)); }

std::string GetSuitName(int suit) { return suit >= 1 && suit <= 4 ? kSuitNames[suit - 1] : ""; }

std::string GetRankName(int card) {
  if (CardNumber(card) < 1) return "";
  const int rank = GetCardRank(card);
  return rank >= 1 && rank <= 14 ? kRankNames[rank - 1] : "";
}

std::string GetRankShortName(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case 14: return "Joker";
    default: return std::to_string(rank);
  }
}

// StockNext is the position of the next card to draw and that card still counts: at 30 of 52, 52 -
// 30 + 1 = 23 remain. Before dealing starts the whole deck counts.
int CountStockRemaining(const Game& game) {
  if (game.StockNext > game.DeckCount) return 0;
  if (game.StockNext <= 0) return game.DeckCount;
  return game.DeckCount - game.StockNext + 1;
}

int FindMeldOfCard(const Game& game, int card) {
  for (int m = 1; m <= game.MeldCount; ++m) {
    const TableMeld& meld = game.TableMelds[m];
    for (int i = 1; i <= meld.Count; ++i)
      if (SameCard(meld.Cards[i], card)) return m;
  }
  return 0;
}

// ---- rule switches ----

bool IsRuleSwitchOn(const Game&) { return true; }
bool AceLowRunsAllowed(const Game&, int) { return true; }
bool IsAceHighAllowed(const Game& game) { return game.PrefAceCanMeldHigh; }

// The running flag is tested first, so the menu item is asked about only during an AutoPlayer run.
bool AutoPlayStopRequested(Game& game) { return game.AutoPlayRunning && !game.ops->IsAutoPlayChecked(); }

// ---- deck ----

void ShuffleStock(Game& game, bool hide) {
  game.ops->WaitForSound();
  game.ops->PlaySoundFile(game.PrefSoundShuffle, false, false);
  const bool hidden = hide && game.DeckBoxVisible;
  // Remembers that this call hid the deck box, so that a box already hidden before the call is not
  // shown at the end.
  if (hidden) {
    game.DeckBoxVisible = false;
    game.ops->SetStockVisible(false);
  }

  game.DeckCount = DeckCards;
  // Zero marks a free position; the loop below picks again until it finds one.
  game.Deck.Fill(0);
  for (int code = 10; code <= 10 * DeckCards; code += 10) {
    int p = 0;
    // The generator is reseeded from the clock before every pick, retries included; the
    // reseed mixes into the running state, so the retries move on and the loop ends.
    do {
      game.rng.Randomize(game.clock->SecondsSinceMidnight() - 42);
      // With Rnd at least 0 and below 1 this gives 1..52; for example 0.5 gives Int(26 + 1) = 27.
      p = static_cast<int>(platform::Int(DeckCards * game.rng.Rnd() + 1));
    } while (game.Deck[p] != 0);
    game.Deck[p] = code;
  }

  if (hidden && !game.PrefQuickDeal) {
    game.DeckBoxVisible = true;
    game.ops->SetStockVisible(true);
  }
}

// ---- sorting ----

void SortPlayerHand(Game& game, int mode) {
  // A group that starts at slot 1 leaves no main hand before it, so it is treated as no group.
  if (game.PlayerGroupStart == NoGroup || game.PlayerGroupStart == 1) game.PlayerGroupStart = NoGroup;
  const bool hasGroup = game.PlayerGroupStart != NoGroup;
  const int mainEnd = hasGroup ? game.PlayerGroupStart - 1 : game.PlayerSlotCount;

  // Selected cards carry +5 on their mark through the sort, so the selection follows the card.
  for (int i = 1; i <= HandSlots; ++i) {
    if (!game.PlayerCardSelected[i]) continue;
    game.PlayerCardSelected[i] = false;
    // Marks stay below 5, so the addition can be undone and leaves the card number alone: 382
    // becomes 387, still card 38. A flag on an empty slot is simply dropped.
    if (game.PlayerHand[i] != EmptySlot) game.PlayerHand[i] += 5;
  }

  // The group is saved before the hand is emptied and put back in its old order; only the main
  // part is sorted.
  std::vector<int> groupCards;
  if (hasGroup)
    for (int i = game.PlayerGroupStart; i <= game.PlayerSlotCount; ++i)
      if (game.PlayerHand[i] != EmptySlot) groupCards.push_back(game.PlayerHand[i]);

  BArray<int, 1, HandSlots> buckets;
  buckets.Fill(EmptySlot);
  // Each card then takes the next bucket in turn, so the pass closes the gaps and changes no
  // order.
  const bool keepOrder = mode == Mode803 || game.PrefNoPlayerSort;
  int next = 0;
  for (int i = 1; i <= mainEnd; ++i) {
    const int card = game.PlayerHand[i];
    if (card == EmptySlot) continue;
    int key;
    if (keepOrder) {
      key = next++;
    } else if (CardNumber(card) > 52) {
      key = GetCardSuit(card) + 52;
    } else if (game.PrefSortBySuit) {
      // Clubs start at 1 + 13 - 1 = 13 and the king of hearts gets 13 + 52 - 1 = 64, which stays
      // within the 70 buckets after the + 1 below.
      key = GetCardRank(card) + 13 * GetCardSuit(card) - 1;
    } else {
      key = RankOrderKey(card);
    }
    PutInBucket(buckets, key + 1, card);
  }

  game.PlayerHand.Fill(EmptySlot);
  int slots = 0;
  for (int b = 1; b <= HandSlots; ++b)
    if (buckets[b] != EmptySlot) game.PlayerHand[++slots] = buckets[b];
  game.PlayerGapCount = 0;
  game.PlayerSlotCount = slots;

  if (hasGroup) {
    // The group start is the first gap, not the first group card. With 8 main cards and 4 gap
    // slots it is slot 9; slots 9..12 are empty and the group's cards begin at 13.
    game.PlayerGroupStart = game.PlayerSlotCount + 1;
    game.PlayerSlotCount += game.HandGapSlots;
    game.PlayerGapCount += game.HandGapSlots;
    for (int card : groupCards) game.PlayerHand[++game.PlayerSlotCount] = card;
  }

  int selected = 0;
  for (int i = 1; i <= game.PlayerSlotCount; ++i) {
    const int card = game.PlayerHand[i];
    // Only the + 5 from the start of the sort lifts a mark above 4. Taking it off restores the
    // code and sets the flag at the card's new slot.
    if (card != EmptySlot && Mark(card) > 4) {
      game.PlayerHand[i] = card - 5;
      game.PlayerCardSelected[i] = true;
      ++selected;
    }
  }
  game.SelectedCount = selected;
  RecountPlayerCards(game);
  if (mode == Mode800) game.DraggedSlot = 0;
}

// Uses rank order whatever the player's sorting preferences say. No gaps remain, so the slot count
// is also the card count.
void SortOpponentHand(Game& game) {
  BArray<int, 1, HandSlots> buckets;
  buckets.Fill(EmptySlot);
  for (int i = 1; i <= game.OpponentSlotCount; ++i) {
    const int card = game.OpponentHand[i];
    if (card != EmptySlot) PutInBucket(buckets, RankOrderKey(card) + 1, card);
  }
  game.OpponentHand.Fill(EmptySlot);
  int slots = 0;
  for (int b = 1; b <= HandSlots; ++b)
    if (buckets[b] != EmptySlot) game.OpponentHand[++slots] = buckets[b];
  game.OpponentSlotCount = slots;
  game.OpponentGapCount = 0;
  game.OpponentCardCount = slots;
}

void SortMeldCards(Game& game, int meldIndex) {
  TableMeld& meld = game.TableMelds[meldIndex];
  // Pending cards are expected right behind the counted ones. They are counted before the sort so
  // that it reaches them, and the zero keeps a second call from counting them again.
  meld.Count += game.PendingMeldCards;
  game.PendingMeldCards = 0;
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 1; i < meld.Count; ++i) {
      // The strict comparison never exchanges equal values, so the passes come to an end.
      if (MeldOrderValue(meld, meld.Cards[i]) < MeldOrderValue(meld, meld.Cards[i + 1])) {
        std::swap(meld.Cards[i], meld.Cards[i + 1]);
        exchanged = true;
      }
    }
  }
}

// ---- hands ----

void SwapHands(Game& game) {
  // Hands, slot and gap counts and summaries change sides, and the card counts are worked out
  // anew. A second call undoes the first. The player's selection flags and group start are not
  // exchanged.
  std::swap(game.PlayerHand, game.OpponentHand);
  std::swap(game.PlayerSlotCount, game.OpponentSlotCount);
  std::swap(game.PlayerGapCount, game.OpponentGapCount);
  RecountPlayerCards(game);
  RecountOpponentCards(game);
  std::swap(game.PlayerSummary, game.OpponentSummary);
}

void SwapSidesAfterExchange(Game& game) { SwapHands(game); }

// The card lands behind slot "after": 0 puts it first, -1 starts a set-aside group. When "from"
// equals "after" and no gap follows, nothing moves.
void MoveCardInHand(Game& game, int from, int after) {
  auto& hand = game.PlayerHand;
  auto& selected = game.PlayerCardSelected;
  const int gapSlots = game.HandGapSlots;

  if (after == -1) {
    // Dropped right of the hand: the card starts a set-aside group behind a block of gaps.
    const int card = hand[from];
    const bool flag = selected[from];
    // With 10 slots and 4 gap slots, the group starts at 11, slots 11..14 are empty and the card
    // lands in 15.
    game.PlayerGroupStart = game.PlayerSlotCount + 1;
    for (int i = 1; i <= gapSlots; ++i) hand[game.PlayerSlotCount + i] = EmptySlot;
    const int landing = game.PlayerSlotCount + gapSlots + 1;
    hand[landing] = card;
    selected[landing] = flag;
    game.PlayerSlotCount = landing;
    hand[from] = EmptySlot;
    selected[from] = false;
    // Counts the block and the slot the card left. In the example 15 slots less 5 gaps still make
    // 10 cards.
    game.PlayerGapCount += gapSlots + 1;
  } else {
    if (after > game.PlayerSlotCount) after = game.PlayerSlotCount;
    const bool hasGroup = game.PlayerGroupStart != NoGroup;
    // The block before a group must stay wide, so only its last slot takes a drop. With the group
    // start at 11 and 4 gap slots, a drop into 11..13 goes to the shifting branches and one into
    // 14 joins the group.
    const bool intoGap = after < game.PlayerSlotCount && hand[after + 1] == EmptySlot &&
                         (!hasGroup || after + 1 < game.PlayerGroupStart ||
                          after + 1 >= game.PlayerGroupStart + gapSlots - 1);
    if (intoGap) {
      // One gap is filled and another opens, so neither count changes.
      hand[after + 1] = hand[from];
      selected[after + 1] = selected[from];
      hand[from] = EmptySlot;
      selected[from] = false;
    } else if (from < after) {
      // Only a move that shifts cards makes its landing slot the last one touched; a new
      // group and a drop into a gap leave it as it was.
      const int card = hand[from];
      const bool flag = selected[from];
      bool groupMoves = false;
      // Moving slot 2 behind slot 5 shifts slots 3..5 down to 2..4 and puts the card in 5.
      for (int i = from + 1; i <= after; ++i) {
        hand[i - 1] = hand[i];
        selected[i - 1] = selected[i];
        if (hasGroup && i == game.PlayerGroupStart) groupMoves = true;
      }
      // The block's first slot was among those shifted left, so the group start goes with it.
      if (groupMoves) --game.PlayerGroupStart;
      hand[after] = card;
      selected[after] = flag;
      game.LastTouchedSlot = after;
    } else if (from > after) {
      const int card = hand[from];
      const bool flag = selected[from];
      bool groupMoves = false;
      // Runs downwards so that no slot is overwritten before it is copied. Moving slot 5 behind
      // slot 1 shifts 4..2 up to 5..3 and the card lands in 2.
      for (int i = from - 1; i >= after + 1; --i) {
        hand[i + 1] = hand[i];
        selected[i + 1] = selected[i];
        if (hasGroup && i == game.PlayerGroupStart) groupMoves = true;
      }
      if (groupMoves) ++game.PlayerGroupStart;
      hand[after + 1] = card;
      selected[after + 1] = flag;
      game.LastTouchedSlot = after + 1;
    }
  }
  RecountPlayerCards(game);
  // The move may have taken the last card out of the group or out of the main hand.
  if (game.PlayerGroupStart != NoGroup) CloseSetAsideGroup(game);
}

void CloseSetAsideGroup(Game& game) {
  if (game.PlayerGroupStart == NoGroup) return;
  bool mainHolds = false, groupHolds = false;
  const int start = game.PlayerGroupStart;
  for (int i = 1; i <= start && i <= game.PlayerSlotCount; ++i)
    mainHolds = mainHolds || game.PlayerHand[i] != EmptySlot;
  for (int i = start; i <= game.PlayerSlotCount; ++i)
    groupHolds = groupHolds || game.PlayerHand[i] != EmptySlot;
  // A group exists only while cards lie on both sides of the block; otherwise it is dissolved into
  // one hand.
  if (mainHolds && groupHolds) return;
  // Must come before the sort, which would otherwise build the block of gaps again.
  game.PlayerGroupStart = NoGroup;
  SortPlayerHand(game, Mode803);
  game.ops->LayoutPlayerHand();
}

void ClearCardSelection(Game& game) {
  game.PlayerCardSelected.Fill(false);
  game.SelectedCount = 0;
}

// Leaves a gap instead of closing up, so the other cards keep their slots. The slot must hold a
// card, or the gap would be counted twice.
void RemovePlayerCard(Game& game, int slot) {
  game.PlayerHand[slot] = EmptySlot;
  ++game.PlayerGapCount;
  RecountPlayerCards(game);
}

// ---- what a side knows ----

namespace {

// Rewrites the cells entered by the last load (non-zero and below 10000) with a knowledge code.
template <typename CodeOf>
void MarkNewCells(Game& game, CodeOf codeOf) {
  for (int rank = 1; rank <= 14; ++rank)
    for (int suit = 1; suit <= 4; ++suit) {
      const int cell = game.CardMatrix(rank, suit);
      // Knowledge codes start at 10000, so cells marked after an earlier load keep their code
      // while fresh indexes are replaced.
      if (cell != 0 && cell < KnowOnPile) game.CardMatrix(rank, suit) = codeOf(cell);
    }
}

}  // namespace

// Each load is marked before the next one, because a raw index does not tell which source it came
// from.
void RebuildCardKnowledge(Game& game, int side) {
  LoadCardMatrix(game, SourcePile, 1);
  // The cell holds a position in the pile, from which the mark is fetched: a card with mark 2
  // becomes 10002.
  MarkNewCells(game, [&](int pileIndex) { return KnowOnPile + Mark(game.DiscardPile[pileIndex]); });

  LoadCardMatrix(game, side == SidePlayer ? SourceOpponentMarked : SourcePlayerMarked, Mode803);
  MarkNewCells(game, [](int) { return KnowOtherSideKnown; });

  const auto& ownHand = side == SidePlayer ? game.PlayerHand : game.OpponentHand;
  const int ownSources[2] = {side == SidePlayer ? SourcePlayerMarked : SourceOpponentMarked,
                             side == SidePlayer ? SourcePlayerUnmarked : SourceOpponentUnmarked};
  for (int source : ownSources) {
    LoadCardMatrix(game, source, Mode803);
    MarkNewCells(game, [&](int slot) { return KnowOwnHand + Mark(ownHand[slot]); });
  }

  LoadCardMatrix(game, SourceTableMelds, Mode803);
  MarkNewCells(game, [&](int position) {
    // The position is 100 times the meld index plus the place in the meld: 304 is card 4 of meld
    // 3.
    const int card = game.TableMelds[position / 100].Cards[position % 100];
    return Mark(card) == 1 ? KnowOnTableByOpponent : KnowOnTable;
  });
}

// ---- turn snapshot ----

void SaveOrRestoreTurnSnapshot(Game& game, int side, int mode) {
  const bool opponent = side == SideOpponent;
  SideSnapshot& snap = opponent ? game.OpponentSnapshot : game.PlayerSnapshot;
  auto& hand = opponent ? game.OpponentHand : game.PlayerHand;
  int& slots = opponent ? game.OpponentSlotCount : game.PlayerSlotCount;
  int& gaps = opponent ? game.OpponentGapCount : game.PlayerGapCount;

  if (mode == SnapshotSave) {
    snap.Melds = game.TableMelds;
    snap.MeldCount = game.MeldCount;
    snap.Hand = hand;
    snap.SlotCount = slots;
    snap.GapCount = gaps;
    snap.DiscardReserve = game.DiscardReserve;
    // Stock and pile are kept as positions only; the contents of Deck and DiscardPile are not
    // saved. A restore therefore relies on those arrays still holding the same cards.
    if (!opponent) {
      snap.PlayerGroupStart = game.PlayerGroupStart;
      snap.StockNext = game.StockNext;
      snap.DiscardCount = game.DiscardCount;
      snap.TurnPhase = game.TurnPhase;
      snap.MeldAreaWidth = game.MeldAreaWidth;
    }
    return;
  }
  if (mode != SnapshotRestore) return;

  game.TableMelds = snap.Melds;
  game.MeldCount = snap.MeldCount;
  hand = snap.Hand;
  slots = snap.SlotCount;
  gaps = snap.GapCount;
  game.DiscardReserve = snap.DiscardReserve;
  // The opponent's restore brings back the table, its hand and the discard reserve, but leaves
  // stock, pile and phase as they are.
  if (opponent) {
    RecountOpponentCards(game);
    return;
  }
  game.PlayerGroupStart = snap.PlayerGroupStart;
  game.StockNext = snap.StockNext;
  game.DiscardCount = snap.DiscardCount;
  game.TurnPhase = snap.TurnPhase;
  RecountPlayerCards(game);
  // The flags refer to slots of the hand just replaced, so they cannot be carried over.
  ClearCardSelection(game);
  game.CardTakenFromPile = 0;
  // Compared before the width state is set, so the table is told of a new width only when it
  // differs from the saved one.
  const bool widthChanged = game.MeldAreaWidth != snap.MeldAreaWidth;
  SetMeldAreaWidthState(game, snap.MeldAreaWidth);
  if (widthChanged) game.ops->SetMeldAreaWidth(snap.MeldAreaWidth);
}

}  // namespace gin
