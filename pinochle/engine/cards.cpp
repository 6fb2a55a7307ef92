/*
 * Decodes, shuffles, deals and sorts the cards of one game, keeping all state in the Game object
 * passed in. The shuffle fills Deck, and the deal moves cards through StockNext into two slot
 * arrays, where an empty slot is a gap and a list of group starts, ended by NoGroup, splits the
 * groups from the main block before them. Slot, gap and card counts must agree: code that changes
 * a hand adjusts the first two and derives the third. Shuffling has to come before dealing, and
 * the sorts pack the gaps that removals leave.
 */
#include "pinochle/engine/cards.h"

#include <algorithm>
#include <vector>

#include "pinochle/engine/layout.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/table_ops.h"
#include "platform/runtime/conventions.h"

namespace pinochle {

namespace {

// Indexed by rank, with index 0 unused. Ten stands between King and Ace, as in pinochle's trick
// order, not between Nine and Jack.
constexpr const char* RankNames[] = {"", "Seven", "Eight", "Nine", "Jack", "Queen", "King", "Ten", "Ace"};
constexpr const char* SuitNames[] = {"", "Clubs", "Diamonds", "Spades", "Hearts"};
// Sheet columns of ranks 1..8 and rows of suits 1..4.
constexpr int ImageColumn[] = {0, 7, 8, 9, 11, 12, 13, 10, 1};
// Spades (3) map to row 4 and Hearts (4) to row 3, so the sheet's order differs from the suit
// numbers.
constexpr int ImageRow[] = {0, 1, 2, 4, 3};
// Both point tables add up to 30 for one card of each rank in a suit, so two copies of four suits
// make 240 under either option.
constexpr int StandardTrickPoints[] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
constexpr int ByRoundTrickPoints[] = {0, 0, 0, 0, 0, 5, 5, 10, 10};
constexpr int ShufflePositionSeedOffset = 42;

// The slots a hand's groups span, in order: [start, end] inclusive.
struct GroupSpan {
  int start, end, type;
};

// A group runs to the slot before the next start, so its span takes in the gap that follows it;
// callers must skip empty slots. With starts 10 and 16 and 18 slots the spans are 10 to 15 and 16
// to 18.
std::vector<GroupSpan> GroupSpans(const BArray<int, 1, MaxGroups>& starts, const BArray<int, 1, MaxGroups>& types,
                                  int slotCount) {
  std::vector<GroupSpan> spans;
  for (int g = 1; g <= MaxGroups && starts[g] != NoGroup; ++g) {
    const int next = g < MaxGroups && starts[g + 1] != NoGroup ? starts[g + 1] - 1 : slotCount;
    spans.push_back({starts[g], std::min(next, slotCount), types[g]});
  }
  return spans;
}

void ClearGroups(BArray<int, 1, MaxGroups>& starts, BArray<int, 1, MaxGroups>& types) {
  starts.Fill(NoGroup);
  types.Fill(0);
}

// The sort of a hand's main block and the rebuild of its groups behind it, shared by both
// sides: keys decide the block's order unless keepOrder; gaps collapse; each group keeps its
// cards and meld type behind the gap the layout asks for.
void SortHand(Game& game, BArray<int, 1, HandSlots>& hand, int& slotCount, int& gapCount, int& cardCount,
              BArray<int, 1, MaxGroups>& starts, BArray<int, 1, MaxGroups>& types, int gapSlots, bool keepOrder,
              int* meldInProgress) {
  // With at most one stock card left the groups are dissolved first, so the code below sees a
  // single main block up to slotCount and sorts the set-aside cards in with the rest.
  if (CountStockRemaining(game) <= 1) ClearGroups(starts, types);
  const bool hadGroups = starts[1] != NoGroup;
  const int blockEnd = hadGroups ? starts[1] - 1 : slotCount;
  const std::vector<GroupSpan> spans = GroupSpans(starts, types, slotCount);
  // The spans and this copy must be taken before the hand, counts and starts are reset, because
  // the groups are rebuilt from their old slots.
  const BArray<int, 1, HandSlots> old = hand;
  const int oldCardCount = slotCount - gapCount;

  game.SortBuckets.Fill(EmptySlot);
  int running = 0;
  for (int slot = 1; slot <= blockEnd; ++slot) {
    const int card = old[slot];
    if (card == EmptySlot) continue;
    ++running;
    // Keys run from 0 to 63 and include the copy, so two different cards never share a bucket.
    // With keepOrder the bucket is just the card's running number, which closes gaps without
    // reordering.
    const int bucket = keepOrder ? running : CardSortKey(card, game.PrefSortBySuit) + 1;
    game.SortBuckets[bucket] = card;
  }
  hand.Fill(EmptySlot);
  slotCount = 0;
  gapCount = 0;
  // Reading the buckets in ascending order completes the sort and leaves the main block without
  // gaps.
  for (int b = 1; b <= HandSlots; ++b)
    if (game.SortBuckets[b] != EmptySlot) hand[++slotCount] = game.SortBuckets[b];

  if (hadGroups) {
    ClearGroups(starts, types);
    int group = 0;
    bool first = true;
    for (const GroupSpan& span : spans) {
      std::vector<int> cards;
      for (int s = span.start; s <= span.end; ++s)
        if (old[s] != EmptySlot) cards.push_back(old[s]);
      if (cards.empty()) continue;
      // The first group gets one extra gap slot when the whole hand, groups included, holds an odd
      // number of cards: gapSlots 2 with 11 cards gives 3. Later groups are set off by 2.
      const int gaps = first ? gapSlots + (oldCardCount % 2 != 0 ? 1 : 0) : 2;
      first = false;
      for (int i = 0; i < gaps && slotCount < HandSlots; ++i) {
        hand[++slotCount] = EmptySlot;
        ++gapCount;
      }
      ++group;
      starts[group] = slotCount + 1;
      types[group] = span.type;
      for (int card : cards)
        if (slotCount < HandSlots) hand[++slotCount] = card;
    }
    // Groups without cards were skipped and the rest renumbered, so an open meld is pointed at the
    // last group rebuilt.
    if (meldInProgress != nullptr && *meldInProgress != 0 && *meldInProgress != group) *meldInProgress = group;
  }
  // Trailing empty slots leave both counts together, so the card count derived below stays right.
  while (slotCount > 0 && hand[slotCount] == EmptySlot) {
    --slotCount;
    --gapCount;
  }
  cardCount = slotCount - gapCount;
}

// Removes the starts of groups that hold no card and moves later ones down, keeping the list free
// of holes before its NoGroup end. The index stays put after a removal, since the group shifted
// into its place must be tested too. Cards and slot counts are untouched.
void DropEmptyGroups(BArray<int, 1, HandSlots>& hand, int slotCount, BArray<int, 1, MaxGroups>& starts,
                     BArray<int, 1, MaxGroups>& types) {
  int g = 1;
  while (g <= MaxGroups && starts[g] != NoGroup) {
    const int end = g < MaxGroups && starts[g + 1] != NoGroup ? starts[g + 1] - 1 : slotCount;
    bool any = false;
    for (int s = starts[g]; s <= std::min(end, HandSlots); ++s)
      if (hand[s] != EmptySlot) any = true;
    if (any) {
      ++g;
      continue;
    }
    for (int k = g; k < MaxGroups; ++k) {
      starts[k] = starts[k + 1];
      types[k] = types[k + 1];
    }
    starts[MaxGroups] = NoGroup;
    types[MaxGroups] = 0;
  }
}

}  // namespace

std::string GetRankName(int card) {
  const int r = GetCardRank(card);
  return r >= 1 && r <= 8 ? RankNames[r] : "";
}
std::string GetSuitName(int suit) { return suit >= 1 && suit <= 4 ? SuitNames[suit] : ""; }
std::string GetCardSuitName(int card) { return GetSuitName(GetCardSuit(card)); }
std::string GetCardName(int card) { return GetRankName(card) + " of " + GetCardSuitName(card); }

int GetCardTrickPoints(const Game& game, int card) {
  const int r = GetCardRank(card);
  if (r < 1 || r > 8) return 0;
  return game.PrefScoreByRound ? ByRoundTrickPoints[r] : StandardTrickPoints[r];
}

// The first Queen of Spades, code 410, has rank 5 and suit 3: column 12 and row 4, so x is 11 card
// widths and y is 3 card heights. Clamping keeps the table indexes in range for a code that is no
// card.
void GetCardImageCell(const Game& game, int card, int& x, int& y) {
  const int r = std::clamp(GetCardRank(card), 1, 8);
  const int s = std::clamp(GetCardSuit(card), 1, 4);
  x = (ImageColumn[r] - 1) * game.CardWidth;
  y = (ImageRow[s] - 1) * game.CardHeight;
}

// Both orders give each card its own key from 0 to 63. For code 410 the rank index is 9 and s is
// 2: by suit the key is 32 + 9 - 1 = 40; by rank it is 4 + 8 * 4 = 36, and the second copy gets
// 37.
int CardSortKey(int card, bool bySuit) {
  int p = GetCardRankIndex(card);
  const int s = GetCardSuit(card) - 1;
  if (bySuit) return 16 * s + p - 1;
  int t = 2 * s;
  if (p % 2 == 0) t += 1;
  if (p % 2 != 0) p += 1;
  const int r = p / 2;
  return t + 8 * (r - 1);
}

int DeckSize(const Game& game) { return game.PrefStock64 ? 64 : 48; }
int CardsPerHand(const Game& game) {
  if (game.DealtCardsPerHand > 0) return game.DealtCardsPerHand;
  return game.PrefDeal16 ? 16 : 12;
}
int LowestRank(const Game& game) { return game.DeckCount == 64 ? RankSeven : RankNine; }
bool IsDix(const Game& game, int card) {
  return GetCardSuit(card) == game.TrumpSuit && GetCardRank(card) == LowestRank(game);
}

// Reads SelectionList, not the per-slot PlayerCardSelected flags; the units digit plays no part in
// the match.
bool IsCardUnselected(const Game& game, int card) {
  for (int i = 1; i <= game.SelectionCount; ++i)
    if (SameCard(game.SelectionList[i], card)) return false;
  return true;
}

// When groups exist, the block's end includes the gap slots before the first group, so the slot
// returned may be empty.
int PlayerMainBlockEnd(const Game& game) {
  return game.HandGroupStarts[1] == NoGroup ? game.PlayerSlotCount : game.HandGroupStarts[1] - 1;
}
int OpponentMainBlockEnd(const Game& game) {
  return game.OpponentGroupStarts[1] == NoGroup ? game.OpponentSlotCount : game.OpponentGroupStarts[1] - 1;
}
int PlayerGroupCount(const Game& game) {
  int n = 0;
  while (n < MaxGroups && game.HandGroupStarts[n + 1] != NoGroup) ++n;
  return n;
}
int OpponentGroupCount(const Game& game) {
  int n = 0;
  while (n < MaxGroups && game.OpponentGroupStarts[n + 1] != NoGroup) ++n;
  return n;
}
// The last start at or before the slot wins, which relies on ascending starts. With starts 10 and
// 16, slot 9 gives 0, slot 12 gives 1 and slot 17 gives 2; a gap behind a group counts as part of
// it.
int PlayerGroupOfSlot(const Game& game, int slot) {
  int group = 0;
  for (int g = 1; g <= MaxGroups && game.HandGroupStarts[g] != NoGroup; ++g)
    if (slot >= game.HandGroupStarts[g]) group = g;
  return group;
}
int OpponentGroupOfSlot(const Game& game, int slot) {
  int group = 0;
  for (int g = 1; g <= MaxGroups && game.OpponentGroupStarts[g] != NoGroup; ++g)
    if (slot >= game.OpponentGroupStarts[g]) group = g;
  return group;
}

// Searches the main block from its end backwards, leaving out the groups, and returns 0 when the
// block holds no card.
int FindOpponentSlot(const Game& game) {
  for (int slot = OpponentMainBlockEnd(game); slot >= 1; --slot)
    if (game.OpponentHand[slot] != EmptySlot) return slot;
  return 0;
}
// Searches the groups as well, and reports an empty hand as one past the last slot, not as 0.
int FindFirstPlayerCardSlot(const Game& game) {
  for (int slot = 1; slot <= game.PlayerSlotCount; ++slot)
    if (game.PlayerHand[slot] != EmptySlot) return slot;
  return game.PlayerSlotCount + 1;
}
int FindPlayerSlotOfCard(const Game& game, int card) {
  for (int slot = 1; slot <= game.PlayerSlotCount; ++slot)
    if (game.PlayerHand[slot] != EmptySlot && SameCard(game.PlayerHand[slot], card)) return slot;
  return 0;
}
int FindOpponentCardSlot(const Game& game, int card) {
  for (int slot = 1; slot <= game.OpponentSlotCount; ++slot)
    if (game.OpponentHand[slot] != EmptySlot && SameCard(game.OpponentHand[slot], card)) return slot;
  return 0;
}

// StockNext is the position of the next card to draw, and 0 means the whole deck is still there.
// After dealing 12 cards each from 48, StockNext is 25 and 48 + 1 - 25 = 24 remain.
int CountStockRemaining(const Game& game) {
  if (game.StockNext == 0) return game.DeckCount;
  if (game.StockNext > game.DeckCount) return 0;
  return game.DeckCount + 1 - game.StockNext;
}

// The round starter is dealt first in odd rounds and the other side in even ones.
int FirstDealtSide(const Game& game, int roundNumber) {
  const bool odd = roundNumber % 2 != 0;
  if (game.RoundStarter == SideOpponent) return odd ? SideOpponent : SidePlayer;
  return odd ? SidePlayer : SideOpponent;
}

// Chains each event into the previous signature with the splitmix64 mixing steps, so the result
// depends on the order of decisions as well as on their content. Unsigned arithmetic makes the
// overflow well defined.
void SignDecision(Game& game, int tag, int a, int b) {
  auto mix = [](std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  };
  // Tag, a and b go into separate bit fields. Adding 1000 keeps small negative values from turning
  // into set high bits that would spill over the other fields.
  const std::uint64_t event = static_cast<std::uint64_t>(tag) << 48 ^ static_cast<std::uint64_t>(a + 1000) << 24 ^
                              static_cast<std::uint64_t>(b + 1000);
  game.DecisionSignature = mix(game.DecisionSignature ^ mix(event));
}

bool AutoPlayStopRequested(Game& game) { return game.AutoPlayRunning && !game.ops->IsAutoPlayChecked(); }

void PauseUnlessFast(Game& game, int ms) {
  if (game.AutoPlayRunning && game.AutoPlayQuick) return;
  game.ops->Pause(ms);
}

void ShuffleStock(Game& game, bool animate) {
  if (animate) {
    game.ops->SetStockVisible(false);
    game.ops->WaitForSound();
    game.ops->PlaySoundFile(game.PrefSoundShuffle);
  }
  // Positions are drawn from 1 to DeckCount, so it must be the full deck here even for a 48-card
  // game; the option's size is applied only after the last card is placed.
  game.DeckCount = FullDeck;
  game.Deck.Fill(0);
  for (int code = 10; code <= 10 * FullDeck; code += 10) {
    for (;;) {
      game.rng.Randomize(game.clock->SecondsSinceMidnight() - ShufflePositionSeedOffset);
      const int position = static_cast<int>(platform::Int(game.DeckCount * game.rng.Rnd() + 1));
      // Zero marks a free position; a taken one leads to another draw, so each code lands exactly
      // once.
      if (game.Deck[position] == 0) {
        game.Deck[position] = code;
        break;
      }
    }
  }
  game.DeckCount = DeckSize(game);
  if (game.DeckCount == 48) {
    // Packs Nines and higher to the front in their shuffled order. The write index never passes
    // the read index, so no unread card is overwritten; DeckCount keeps the leftovers behind
    // position 48 out of play.
    int next = 0;
    for (int i = 1; i <= FullDeck; ++i)
      if (GetCardRank(game.Deck[i]) > RankEight) game.Deck[++next] = game.Deck[i];
  }
  if (animate && !game.PrefQuickDeal) game.ops->SetStockVisible(true);
}

void DealHands(Game& game) {
  // Read from the option directly, because CardsPerHand would still return the previous round's
  // dealt size.
  const int n = game.PrefDeal16 ? 16 : 12;
  game.DealtCardsPerHand = n;
  if (!game.PrefQuickDeal) game.ops->CentreDeckBoxOnTable(false);
  ClearCardSelection(game);
  game.PlayerMeldUse.Fill(0);
  game.OpponentMeldUse.Fill(0);
  game.PlayerHand.Fill(EmptySlot);
  game.OpponentHand.Fill(EmptySlot);
  game.PlayerSlotCount = game.OpponentSlotCount = 0;
  game.PlayerGapCount = game.OpponentGapCount = 0;
  game.PlayerCardCount = game.OpponentCardCount = 0;
  game.MeldInProgress = 0;
  game.HandGroupStarts.Fill(NoGroup);
  game.OpponentGroupStarts.Fill(NoGroup);
  game.PlayerGroupMeldTypes.Fill(0);
  game.OpponentGroupMeldTypes.Fill(0);
  FitHandsForDeal(game, n);
  game.GameOver = false;
  game.TurnCount = 1;
  game.Goal = ComputeGoal(game.GamePointsPlayer, game.GamePointsOpponent);
  game.ops->DrawStatusField(14);
  if (!game.PrefQuickDeal) game.ops->DrawStock(RopPlainCopy);
  game.ops->SetPlayerAreaVisible(true);
  game.ops->SetDealAnimationFlags(true);

  // Each side gets four packets, of 3 or 4 cards: with 12 cards they start at slots 1, 4, 7 and
  // 10.
  const int packet = n / 4;
  auto give = [&](int side, int first) {
    auto& hand = side == SidePlayer ? game.PlayerHand : game.OpponentHand;
    int& slots = side == SidePlayer ? game.PlayerSlotCount : game.OpponentSlotCount;
    // Dealing starts wherever StockNext points; it is not reset here, so it must already be at the
    // first card to deal.
    for (int k = 0; k < packet; ++k) hand[first + k] = game.Deck[game.StockNext++];
    slots += packet;
    RecountPlayerCards(game);
    RecountOpponentCards(game);
  };
  for (int i = 1; i <= n; i += packet) {
    if (game.PrefQuickDeal) {
      give(SidePlayer, i);
      give(SideOpponent, i);
      continue;
    }
    const int firstSide = FirstDealtSide(game, game.RoundNumber);
    for (int side : {firstSide, firstSide == SidePlayer ? SideOpponent : SidePlayer}) {
      give(side, i);
      game.ops->DrawStatusField(15);
      if (!game.PrefNoAnimation) {
        game.ops->DealPacket(side, i, packet);
        game.ops->HideFloatCard();
      }
      if (side == SidePlayer) game.ops->DrawPlayerHand(0);
      else game.ops->DrawOpponentHand(0);
      if (!game.PrefQuietDeal) game.ops->PlaySoundFile(game.PrefSoundCardPlace);
    }
    game.ops->DoEvents();
  }
  game.ops->SetDealAnimationFlags(false);
  // The turned-up trump is the deck's last position, so it stays in the stock and is the last card
  // drawn from it.
  game.TrumpSuit = GetCardSuit(game.Deck[game.DeckCount]);
  game.TrumpCard = game.Deck[game.DeckCount];
  game.ops->RedrawTurnField();
}

// Mode4, like the option against sorting, keeps the present order and only closes gaps; Mode1 also
// ends a drag by clearing DraggedSlot.
void SortPlayerHand(Game& game, int mode) {
  // The selection rides through the sort as a +5 mark on the codes.
  for (int slot = 1; slot <= game.PlayerSlotCount; ++slot)
    if (game.PlayerCardSelected[slot] && game.PlayerHand[slot] != EmptySlot) {
      // Sort keys ignore the units digit, so a marked card sorts as before: 410 travels as 415 and
      // is restored afterwards.
      game.PlayerCardSelected[slot] = false;
      game.PlayerHand[slot] += SortSelectionMark;
    }
  RecountPlayerCards(game);
  SortHand(game, game.PlayerHand, game.PlayerSlotCount, game.PlayerGapCount, game.PlayerCardCount,
           game.HandGroupStarts, game.PlayerGroupMeldTypes, game.HandGapSlots,
           game.PrefNoPlayerSort || mode == Mode4, &game.MeldInProgress);
  game.PlayerCardSelected.Fill(false);
  for (int slot = 1; slot <= game.PlayerSlotCount; ++slot)
    if (game.PlayerHand[slot] != EmptySlot && game.PlayerHand[slot] % 10 >= SortSelectionMark) {
      // The test works only while ordinary units digits, such as trick marks, stay below the
      // selection mark.
      game.PlayerCardSelected[slot] = true;
      game.PlayerHand[slot] -= SortSelectionMark;
    }
  RecountPlayerCards(game);
  if (mode == Mode1) game.DraggedSlot = 0;
}

void SortOpponentHand(Game& game) {
  RecountOpponentCards(game);
  SortHand(game, game.OpponentHand, game.OpponentSlotCount, game.OpponentGapCount, game.OpponentCardCount,
           game.OpponentGroupStarts, game.OpponentGroupMeldTypes, game.OpponentGapSlots, false, nullptr);
}

// Acts only when the main block or the groups have run out of cards. The starts are cleared before
// the sort, so SortHand treats what is left as one block and closes its gaps in the present order.
void CloseSetAsideGroup(Game& game) {
  if (game.HandGroupStarts[1] == NoGroup) return;
  int mainCards = 0, groupCards = 0;
  for (int slot = 1; slot < game.HandGroupStarts[1]; ++slot)
    if (game.PlayerHand[slot] != EmptySlot) ++mainCards;
  for (int slot = game.HandGroupStarts[1]; slot <= game.PlayerSlotCount; ++slot)
    if (game.PlayerHand[slot] != EmptySlot) ++groupCards;
  if (mainCards != 0 && groupCards != 0) return;
  game.HandGroupStarts.Fill(NoGroup);
  game.PlayerGroupMeldTypes.Fill(0);
  game.MeldInProgress = 0;
  SortPlayerHand(game, Mode4);
  if (mainCards == 0) LayoutPlayerHand(game, Mode1, false);
}

// The slot becomes a gap and no other card moves, so slot numbers and group starts held elsewhere
// stay valid. The slot must hold a card, or the gap would be counted twice.
void RemovePlayerCard(Game& game, int slot) {
  game.PlayerHand[slot] = EmptySlot;
  game.PlayerCardSelected[slot] = false;
  ++game.PlayerGapCount;
  RecountPlayerCards(game);
}

void ClearCardSelection(Game& game) {
  game.PlayerCardSelected.Fill(false);
  game.SelectedCount = 0;
}

void RemoveEmptyHandGroups(Game& game) {
  DropEmptyGroups(game.PlayerHand, game.PlayerSlotCount, game.HandGroupStarts, game.PlayerGroupMeldTypes);
  // A meld in progress whose number lies beyond the remaining groups is dropped.
  if (game.MeldInProgress > PlayerGroupCount(game)) game.MeldInProgress = 0;
}
void RemoveEmptyOpponentGroups(Game& game) {
  DropEmptyGroups(game.OpponentHand, game.OpponentSlotCount, game.OpponentGroupStarts, game.OpponentGroupMeldTypes);
}

void SwapHands(Game& game) {
  std::swap(game.PlayerHand, game.OpponentHand);
  std::swap(game.PlayerSlotCount, game.OpponentSlotCount);
  std::swap(game.PlayerGapCount, game.OpponentGapCount);
  // The meld-use flags and the groups travel with the cards, so neither side melds again what
  // its new cards already scored.
  std::swap(game.PlayerMeldUse, game.OpponentMeldUse);
  std::swap(game.HandGroupStarts, game.OpponentGroupStarts);
  std::swap(game.PlayerGroupMeldTypes, game.OpponentGroupMeldTypes);
  // Selection flags belong to slots, not cards, so they would point at the wrong cards after the
  // exchange.
  ClearCardSelection(game);
  game.MeldInProgress = 0;
  RecountPlayerCards(game);
  RecountOpponentCards(game);
}

}  // namespace pinochle
