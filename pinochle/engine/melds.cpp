/*
 * Finds, checks and scores melds for both hands. A search first loads one hand into the shared
 * workspace game.Eval, then the finders describe the cards they need and TryMeld picks slots,
 * marks them and adds complete melds to game.PlanSteps. Those marks carry over from one finder to
 * the next, so the order of the searches decides which cards are still free. The player's
 * selection is instead recognised directly into MeldCandidate, which the validation and scoring
 * steps read afterwards. The opponent's meld comes from SelectionList, is scored, and is then
 * moved into a group of its own.
 */
#include "pinochle/engine/melds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/table_ops.h"
#include "platform/runtime/conventions.h"

namespace pinochle {

namespace {

constexpr int DixExchangePauseMs = 80;

struct MeldRow {
  const char* name;
  const char* spoken;
  int points;
  int family;
};
// The meld type is the row index, so rows must keep the order of the meld constants; the three
// blank rows fill indexes 0 to 2. The last row exists for the family bit of the general around
// type and scores nothing.
const MeldRow MeldTable[] = {
    {"", "", 0, 0},
    {"", "", 0, 0},
    {"", "", 0, 0},
    {"Dix", "Deece", 10, FamilyDix},
    {"Exchanged Dix", "Exchanged Deece", 10, FamilyDix},
    {"Pinochle", "DadIdedir", 40, FamilyPinochle},
    {"Forty Jacks", "Jacks", 40, FamilyAround},
    {"Sixty Queens", "Queens", 60, FamilyAround},
    {"Eighty Kings", "Kings", 80, FamilyAround},
    {"Hundred Aces", "Aces", 100, FamilyAround},
    {"Marriage", "Marriage", 20, FamilyMarriage},
    {"Royal Marriage", "Royal Marriage", 40, FamilyMarriage},
    {"Flush", "Flush", 150, FamilyFlush},
    {"Roundhouse", "Roundhouse", 220, FamilyRoundhouse},
    {"", "", 0, FamilyAround},
};

bool ValidType(int type) { return type >= MeldDix && type <= MeldAroundFamily; }

int AroundRank(int type) {
  switch (type) {
    case MeldAces: return RankAce;
    case MeldKings: return RankKing;
    case MeldQueens: return RankQueen;
    default: return RankJack;
  }
}

struct Need {
  int rank, suit;
};

// The cards a meld needs (at most eight), without the heap: the finders run in every decision.
struct NeedList {
  Need items[MaxMeldCards]{};
  int count = 0;
  NeedList() = default;
  NeedList(std::initializer_list<Need> list) {
    for (const Need& n : list) push_back(n);
  }
  void push_back(Need n) {
    // A card beyond MaxMeldCards is dropped without notice, which keeps count within the array.
    if (count < MaxMeldCards) items[count++] = n;
  }
  size_t size() const { return static_cast<size_t>(count); }
  const Need& operator[](size_t i) const { return items[i]; }
  const Need* begin() const { return items; }
  const Need* end() const { return items + count; }
};

int WorkspaceMainEnd(const Workspace& ws) {
  // Laid groups follow the main block in the same slot array, so the block ends just before the
  // first group, or at the last slot when there is none.
  return ws.GroupStarts[1] == NoGroup ? ws.SlotCount : ws.GroupStarts[1] - 1;
}

bool Qualifies(const Workspace& ws, int slot, const Need& need, int forbidden) {
  const int card = ws.Hand[slot];
  if (card == EmptySlot || card <= 0) return false;
  // EmptySlot is a marker and not a set of family bits, so it has to be ruled out before the flags
  // are masked.
  if (ws.Flags[slot] == EmptySlot || (ws.Flags[slot] & forbidden) != 0) return false;
  return GetCardRank(card) == need.rank && GetCardSuit(card) == need.suit;
}

// The first qualifying slot for a need, from the last slot down (0 for none); mainOnly keeps to
// the main block. The workspace's index lists the slots of each rank and suit, highest first.
int CandidateSlot(const Workspace& ws, const Need& need, int forbidden, bool mainOnly, int avoid = 0) {
  const int last = mainOnly ? WorkspaceMainEnd(ws) : ws.SlotCount;
  const auto& slots = ws.SlotsOfCard[need.suit][need.rank];
  // Taking the highest slot first means a card already lying in a group is preferred to its twin
  // in the main block, unless the caller limits the search with mainOnly.
  for (int k = 1; k <= slots.Count; ++k) {
    const int slot = slots.Slots[k];
    if (slot <= last && slot != avoid && Qualifies(ws, slot, need, forbidden)) return slot;
  }
  return 0;
}

void AppendPlanStep(Game& game, int type, const int* slots, int count) {
  // A full plan drops the step without notice, though TryMeld has by then marked the cards. The
  // increment comes before the write because step 1 is the placeholder set when the hand is
  // loaded, so real melds start at step 2.
  if (game.PlanStepCount >= MaxPlanSteps) return;
  PlanStep& step = game.PlanSteps[++game.PlanStepCount];
  step = PlanStep{};
  step.Kind = type;
  step.MeldType = type;
  step.Count = count;
  for (int i = 0; i < count && i < MaxMeldCards; ++i) step.Cards[i + 1] = game.Eval.Hand[slots[i]];
}

// StockNext is the 1-based position of the next card and counts as still in stock: with 48 cards
// and StockNext 25, 24 are left. Once StockNext passes the end the result stays at 0.
int StockCardsLeft(const Game& game) { return std::max(0, game.DeckCount - game.StockNext + 1); }

// Looks for a meld of the given cards in the workspace: a complete one (marked and added to the
// plan) or, with the partial filter, one card short (its present free cards marked possible).
bool TryMeld(Game& game, int type, const NeedList& needs, int filter) {
  // A positive filter is a slot the meld must contain, FilterPartial asks for near misses, and
  // FilterAny sets no condition. The forbidden bits keep out cards whose earlier use bars them
  // from this meld.
  Workspace& ws = game.Eval;
  const int forbidden = ReuseForbiddenBits(type);
  const int family = MeldUsageFlag(type);
  const int points = GetMeldPoints(game, type);
  const int size = needs.count;
  int chosenSlots[MaxMeldCards] = {};
  int* const chosen = chosenSlots;
  int* const chosenEnd = chosenSlots + size;
  for (int i = 0; i < size; ++i) {
    // The filter slot goes first wherever it fits, because the normal search might choose the
    // other copy of the same card and the meld would then be refused further down.
    if (filter > 0 && filter <= ws.SlotCount && Qualifies(ws, filter, needs.items[i], forbidden)) chosen[i] = filter;
    else chosen[i] = CandidateSlot(ws, needs.items[i], forbidden, false);
  }
  const int present = static_cast<int>(std::count_if(chosen, chosenEnd, [](int s) { return s > 0; }));
  const int mainEnd = WorkspaceMainEnd(ws);

  if (filter == FilterPartial) {
    // A complete meld is no near miss, and without one card in hand there is nothing to mark.
    if (present == size || present == 0) return false;
    NeedList missing;
    for (int i = 0; i < size; ++i)
      if (chosen[i] == 0) missing.push_back(needs.items[i]);
    if (type == MeldRoundhouse) {
      const int stock = StockCardsLeft(game);
      if (!((present == 6 && stock > 16) || (present == 7 && stock > 10))) return false;
      // Missing cards that cannot be hoped for lower the count, which then faces a stricter stock
      // limit. With 7 present, 12 in stock and the last card unavailable, count becomes 6 and the
      // cards are marked only when EvalMode is below 5, since 12 is not above 14.
      int count = present;
      for (const Need& m : missing)
        if (MeldCardAvailability(game, m.rank, m.suit) == 0) --count;
      const bool mark = (count == 6 && (stock > 14 || game.EvalMode < 5)) || (count == 7 && (stock > 8 || game.EvalMode <= 4));
      if (!mark) return false;
      for (const int* s = chosen; s != chosenEnd; ++s)
        if (*s > 0 && ws.Mark[*s] == MarkFree) ws.Mark[*s] = MarkPartial;
      return true;
    }
    // A flush may be two cards short, the other melds here just one.
    const bool oneShort = present == size - 1 || (type == MeldFlush && present >= 3);
    if (!oneShort) return false;
    for (const Need& m : missing)
      if (MeldCardAvailability(game, m.rank, m.suit) == 0) return false;
    const bool around = type >= MeldJacks && type <= MeldAces;
    for (const int* p = chosen; p != chosenEnd; ++p) {
      const int s = *p;
      // Skipping marked slots keeps a card of a complete meld from dropping to partial, and stops
      // a second partial pass from adding the same value again.
      if (s == 0 || ws.Mark[s] != MarkFree) continue;
      ws.Mark[s] = MarkPartial;
      // A near around is worth three quarters of its points to each card held, so three aces get
      // 75 each and three jacks 30.
      if (around) ws.Value[s] += points * 3 / 4;
    }
    return true;
  }

  if (present != size) return false;
  // At least one card from the main block.
  if (std::none_of(chosen, chosenEnd, [&](int s) { return s <= mainEnd; })) {
    // The chosen copies may all lie in earlier groups, which would make a meld without a new card.
    // Swapping one of them for its twin in the main block is enough to satisfy the rule; the
    // filter slot is left alone because the caller asked for it.
    bool switched = false;
    for (int i = 0; i < size && !switched; ++i) {
      if (filter > 0 && chosen[i] == filter) continue;
      const int s = CandidateSlot(ws, needs.items[i], forbidden, true);
      if (s > 0) {
        chosen[i] = s;
        switched = true;
      }
    }
    if (!switched) return false;
  }
  if (filter > 0 && std::find(chosen, chosenEnd, filter) == chosenEnd) return false;
  for (const int* p = chosen; p != chosenEnd; ++p) {
    // Setting the family bit is what makes a second call of the same finder look for another set
    // of cards, as these slots no longer qualify. Value adds up over melds: a queen in a pinochle
    // and in sixty queens gets 40 + 60.
    ws.Flags[*p] |= family;
    ws.Mark[*p] = MarkMelded;
    ws.Value[*p] += points;
  }
  AppendPlanStep(game, type, chosen, size);
  return true;
}

NeedList AroundNeeds(int rank) { return {{rank, Clubs}, {rank, Diamonds}, {rank, Spades}, {rank, Hearts}}; }

// The reuse check of one card for a new meld: the error code, or 0.
int ReuseError(int type, int flags) {
  // The first clash decides the code, so the order of the tests matters: a queen used in both a
  // marriage and an around gives -3 for a roundhouse, not -2. The negated code is the index into
  // the message table of ReportMeldError.
  switch (type) {
    case MeldPinochle:
      return flags & FamilyPinochle ? -1 : 0;
    case MeldMarriage:
    case MeldRoyalMarriage:
      if (flags & FamilyMarriage) return -3;
      if (flags & FamilyFlush) return -4;
      return flags & FamilyRoundhouse ? -8 : 0;
    case MeldJacks:
    case MeldQueens:
    case MeldKings:
    case MeldAces:
      if (flags & FamilyAround) return -2;
      return flags & FamilyRoundhouse ? -7 : 0;
    case MeldFlush:
      return flags & FamilyFlush ? -5 : 0;
    case MeldRoundhouse:
      if (flags & FamilyMarriage) return -3;
      if (flags & FamilyAround) return -2;
      return flags & FamilyRoundhouse ? -10 : 0;
    default:
      return 0;
  }
}

// The complete meld a sorted candidate forms, 0 for none (the dix exchange not yet made).
int RecogniseCandidate(const Game& game, const std::vector<int>& c) {
  auto rank = [](int card) { return GetCardRank(card); };
  auto suit = [](int card) { return GetCardSuit(card); };
  switch (c.size()) {
    case 1:
      return IsDix(game, c[0]) ? MeldDix : 0;
    case 2: {
      const bool pinochle = (rank(c[0]) == RankJack && suit(c[0]) == Diamonds && rank(c[1]) == RankQueen &&
                             suit(c[1]) == PinochleQueenSuit(game)) ||
                            (rank(c[1]) == RankJack && suit(c[1]) == Diamonds && rank(c[0]) == RankQueen &&
                             suit(c[0]) == PinochleQueenSuit(game));
      if (pinochle) return MeldPinochle;
      // Marriage is tested in one order only, queen before king, and relies on the caller having
      // sorted the cards. Pinochle above accepts both orders.
      if (suit(c[0]) == suit(c[1]) && rank(c[0]) == RankQueen && rank(c[1]) == RankKing)
        return suit(c[0]) == game.TrumpSuit ? MeldRoyalMarriage : MeldMarriage;
      return 0;
    }
    case 4: {
      const int r = rank(c[0]);
      bool suits[5] = {};
      for (int card : c) {
        // Four cards of one rank with no suit repeated must cover the four suits, so no separate
        // test for completeness is needed.
        if (rank(card) != r || suits[suit(card)]) return 0;
        suits[suit(card)] = true;
      }
      switch (r) {
        case RankAce: return MeldAces;
        case RankKing: return MeldKings;
        case RankQueen: return MeldQueens;
        case RankJack: return MeldJacks;
        default: return 0;
      }
    }
    case 5: {
      const int s = suit(c[0]);
      if (s != game.TrumpSuit) return 0;
      bool ranks[9] = {};
      for (int card : c) {
        if (suit(card) != s || ranks[rank(card)]) return 0;
        ranks[rank(card)] = true;
      }
      // The loop has ruled out other suits and doubled ranks, but a low trump could still be among
      // the five, hence the check for each flush rank.
      return ranks[RankJack] && ranks[RankQueen] && ranks[RankKing] && ranks[RankTen] && ranks[RankAce] ? MeldFlush : 0;
    }
    case 8: {
      bool seen[9][5] = {};
      for (int card : c) {
        // There are just eight queen and king combinations over four suits, so eight distinct ones
        // are a full roundhouse.
        if ((rank(card) != RankQueen && rank(card) != RankKing) || seen[rank(card)][suit(card)]) return 0;
        seen[rank(card)][suit(card)] = true;
      }
      return game.PrefRoundhouse ? MeldRoundhouse : 0;
    }
    default:
      return 0;
  }
}

std::vector<int> CandidateCards(const Game& game) {
  return {game.MeldCandidate.begin(), game.MeldCandidate.begin() + game.MeldCandidateCount};
}

int PlayerGroupEnd(const Game& game, int group) {
  // A group runs up to the slot before the next group's start, and the last group to the end of
  // the hand. With groups starting at 16 and 20, the first ends at 19.
  return group < MaxGroups && game.HandGroupStarts[group + 1] != NoGroup ? game.HandGroupStarts[group + 1] - 1
                                                                          : game.PlayerSlotCount;
}

// Keeps the meld just scored for the checks and folds it into the signature.
void NoteMeldLaid(Game& game, int side, int type, int points, const std::vector<int>& cards) {
  LaidMeld& m = game.LastMeld;
  m = LaidMeld{};
  m.Side = side;
  m.Type = type;
  m.Points = points;
  m.Count = std::min(static_cast<int>(cards.size()), MaxMeldCards);
  // Dividing and multiplying by 10 clears the last digit, so 237 is kept as 230. The meld use
  // tables ignore that digit in the same way by indexing with card / 10.
  for (int i = 0; i < m.Count; ++i) m.Cards[i + 1] = cards[static_cast<size_t>(i)] / 10 * 10;
  ++game.MeldSerial;
  (side == SidePlayer ? game.PlayerMeldPointsLaid : game.OpponentMeldPointsLaid) += points;
  SignDecision(game, SignMeldLaid, side * 100 + type, m.Count > 0 ? m.Cards[1] : 0);
}

}  // namespace

// ---- the meld table ----

std::string GetMeldTypeName(int type) { return ValidType(type) ? MeldTable[type].name : ""; }
std::string GetSpokenMeldName(int type) { return ValidType(type) ? MeldTable[type].spoken : ""; }
int GetMeldPoints(const Game& game, int type) {
  // The roundhouse value depends on a preference, so this overrides the 220 in the table.
  if (type == MeldRoundhouse) return game.PrefRoundhouseBonus ? 240 : 220;
  return ValidType(type) ? MeldTable[type].points : 0;
}
int MeldUsageFlag(int type) { return ValidType(type) ? MeldTable[type].family : 0; }
int PinochleQueenSuit(const Game& game) { return game.PrefRedPinochle ? Hearts : Spades; }
// These are the families a card must not have served in before it joins this meld. The rule is not
// symmetrical: a king from a royal marriage may still go into a flush, but a king from a flush
// cannot go into a marriage afterwards. The default covers the four arounds.
int ReuseForbiddenBits(int type) {
  switch (type) {
    case MeldDix:
    case MeldExchangedDix: return FamilyDix;
    case MeldPinochle: return FamilyPinochle;
    case MeldMarriage:
    case MeldRoyalMarriage: return FamilyMarriage | FamilyFlush | FamilyRoundhouse;
    case MeldFlush: return FamilyFlush;
    case MeldRoundhouse: return FamilyMarriage | FamilyAround | FamilyRoundhouse;
    default: return FamilyAround | FamilyRoundhouse;
  }
}
std::string SpokenMeldText(const Game& game, int type) {
  return GetSpokenMeldName(type) + " " + platform::Str(GetMeldPoints(game, type)) + " points";
}

bool DixExchangePending(const Game& game) {
  // The last card of the deck is the turned-up one, and an exchange is open as long as its rank is
  // above the dix. After ExchangeDix the dix lies there, so this turns false for the rest of the
  // deal.
  return game.DeckCount >= 1 && GetCardRank(game.Deck[game.DeckCount]) != LowestRank(game);
}

void ExchangeDix(Game& game, int side, int slot) {
  auto& hand = side == SidePlayer ? game.PlayerHand : game.OpponentHand;
  const int dix = hand[slot];
  const int former = game.Deck[game.DeckCount];
  // Deck and hand are both updated before the table shows the swap, so what is drawn afterwards
  // reads the new state.
  game.Deck[game.DeckCount] = dix;
  hand[slot] = former;
  game.ops->ShowDixExchange(side, dix, former);
  game.ops->Pause(DixExchangePauseMs);
}

// ---- the workspace ----

namespace {

void LoadHandForEvaluation(Game& game, int side) {
  Workspace& ws = game.Eval;
  const bool player = side == SidePlayer;
  const auto& hand = player ? game.PlayerHand : game.OpponentHand;
  const auto& other = player ? game.OpponentHand : game.PlayerHand;
  const int slots = player ? game.PlayerSlotCount : game.OpponentSlotCount;
  const int otherSlots = player ? game.OpponentSlotCount : game.PlayerSlotCount;
  const auto& use = player ? game.PlayerMeldUse : game.OpponentMeldUse;
  ws.Side = side;
  ws.SlotCount = slots;
  ws.GroupStarts = player ? game.HandGroupStarts : game.OpponentGroupStarts;
  ws.GroupMeldTypes = player ? game.PlayerGroupMeldTypes : game.OpponentGroupMeldTypes;
  // The hand may be shorter than the one loaded before, so the old slots are blanked first;
  // otherwise leftovers beyond SlotCount would stay in the arrays.
  ws.Hand.Fill(EmptySlot);
  ws.Flags.Fill(EmptySlot);
  ws.Mark.Fill(MarkFree);
  ws.Value.Fill(0);
  ws.Excluded.Fill(false);
  ws.SuitCount.Fill(0);
  ws.RankCount.Fill(0);
  ws.OtherSuitCount.Fill(0);
  ws.OtherRankCount.Fill(0);
  ws.OtherCards.clear();
  BArray<int, 1, 4> tens{}, aces{};
  for (auto& bySuit : ws.SlotsOfCard)
    for (auto& entry : bySuit) entry.Count = 0;
  // Filling from the last slot down gives CandidateSlot its highest-first order. Two entries are
  // enough for the two copies of a card.
  for (int s = slots; s >= 1; --s)
    if (hand[s] != EmptySlot && hand[s] > 0) {
      auto& entry = ws.SlotsOfCard[GetCardSuit(hand[s])][GetCardRank(hand[s])];
      if (entry.Count < 2) entry.Slots[++entry.Count] = s;
    }
  for (int s = 1; s <= slots; ++s) {
    const int card = hand[s];
    ws.Hand[s] = card;
    if (card == EmptySlot) continue;
    // Use is recorded per card and not per slot, so it follows a card when the hand is sorted or
    // moved into a group.
    ws.Flags[s] = use[card / 10];
    ++ws.SuitCount[GetCardSuit(card)];
    ++ws.RankCount[GetCardRank(card)];
    if (GetCardRank(card) == RankTen) ++tens[GetCardSuit(card)];
    if (GetCardRank(card) == RankAce) ++aces[GetCardSuit(card)];
  }
  for (int s = 1; s <= otherSlots; ++s) {
    const int card = other[s];
    if (card == EmptySlot) continue;
    ++ws.OtherSuitCount[GetCardSuit(card)];
    ++ws.OtherRankCount[GetCardRank(card)];
    ws.OtherCards.push_back(card);
  }
  // The value is -1 for true. Trumps count as true whatever the numbers, while in a side suit two
  // tens against one ace give 0.
  for (int suit = 1; suit <= 4; ++suit)
    ws.TensNotAboveAces[suit] = suit == game.TrumpSuit || tens[suit] <= aces[suit] ? -1 : 0;
  ws.MayMeldState = player ? game.PlayerMayMeld : game.OpponentMayMeld;
  ws.MayMeld = ws.MayMeldState != 0;
  // Every trump rank Jack..Ace still has an unseen copy the other side may draw or hold.
  const int otherEnd = player ? OpponentMainBlockEnd(game) : PlayerMainBlockEnd(game);
  ws.FlushCardsOutstanding = true;
  for (int rank = RankJack; rank <= RankAce; ++rank) {
    bool found = false;
    for (int i = game.StockNext + 1; i <= game.DeckCount && !found; ++i)
      if (i >= 1 && GetCardRank(game.Deck[i]) == rank && GetCardSuit(game.Deck[i]) == game.TrumpSuit) found = true;
    for (int s = 1; s <= otherEnd && !found; ++s)
      if (other[s] != EmptySlot && GetCardRank(other[s]) == rank && GetCardSuit(other[s]) == game.TrumpSuit) found = true;
    if (!found) ws.FlushCardsOutstanding = false;
  }
  // Loading a hand also restarts the plan. Step 1 is an empty entry, which is why the scan in
  // FindDix begins at 2 and callers compare step counts before and after a search.
  game.PlanSteps[1] = PlanStep{};
  game.PlanSteps[1].Kind = KindEmpty;
  game.PlanStepCount = 1;
}

}  // namespace

void LoadPlayerHandForEvaluation(Game& game) { LoadHandForEvaluation(game, SidePlayer); }
void LoadOpponentHandForEvaluation(Game& game) { LoadHandForEvaluation(game, SideOpponent); }

void ClearEvaluationMarks(Game& game) {
  Workspace& ws = game.Eval;
  // Flags go back to the recorded use, which removes the family bits TryMeld added for melds that
  // were planned but not laid. The plan itself is left as it is.
  const auto& use = ws.Side == SidePlayer ? game.PlayerMeldUse : game.OpponentMeldUse;
  for (int s = 0; s <= HandSlots; ++s) {
    ws.Mark[s] = MarkFree;
    ws.Value[s] = 0;
    ws.Flags[s] = s >= 1 && s <= ws.SlotCount && ws.Hand[s] != EmptySlot ? use[ws.Hand[s] / 10] : EmptySlot;
  }
}

int MeldCardAvailability(Game& game, int rank, int suit) {
  // The result is a likelihood from 0 to 100, and the callers in the finders test it for 0. Hand
  // analysis treats every card as obtainable, the lowest levels treat none as such.
  if (game.HandAnalysis) return 100;
  const int skill = game.EvalMode;
  if (skill <= 1) return 0;
  const bool player = game.Eval.Side == SidePlayer;
  const auto& other = player ? game.OpponentHand : game.PlayerHand;
  const int otherEnd = player ? OpponentMainBlockEnd(game) : PlayerMainBlockEnd(game);
  int unseen = 0, o = 0;
  for (int i = std::max(1, game.StockNext + 1); i <= game.DeckCount; ++i)
    if (GetCardRank(game.Deck[i]) == rank && GetCardSuit(game.Deck[i]) == suit) ++unseen;
  for (int s = 1; s <= otherEnd; ++s) {
    if (other[s] == EmptySlot) continue;
    ++o;
    if (GetCardRank(other[s]) == rank && GetCardSuit(other[s]) == suit) ++unseen;
  }
  const int stock = StockCardsLeft(game);
  if (skill == 2) return 100;
  // p estimates the chance that a copy lies in the stock and not in the other hand. With 12 cards
  // in each, one unseen copy gives 0.5 and two give 1 - 0.5 * 0.5 = 0.75. Levels 3 and 4 turn that
  // into 0 or 100, higher ones keep the 75.
  double p = 0;
  if (stock + o > 0) {
    const double share = static_cast<double>(stock) / (stock + o);
    if (unseen == 1) p = share;
    else if (unseen >= 2) p = 1 - (1 - share) * (1 - share);
  }
  if (skill <= 4) return p < 0.5 ? 0 : 100;
  return p > 0.15 ? static_cast<int>(platform::CInt(100 * p)) : 0;
}

// ---- finders ----

bool FindRoundhouse(Game& game, int filter) {
  if (!game.PrefRoundhouse) return false;
  NeedList needs;
  for (int suit = 1; suit <= 4; ++suit) {
    needs.push_back({RankQueen, suit});
    needs.push_back({RankKing, suit});
  }
  return TryMeld(game, MeldRoundhouse, needs, filter);
}

bool FindFlush(Game& game, int filter) {
  const int t = game.TrumpSuit;
  return TryMeld(game, MeldFlush, {{RankTen, t}, {RankJack, t}, {RankQueen, t}, {RankKing, t}, {RankAce, t}}, filter);
}

bool FindAround(Game& game, int type, int filter) {
  // Laying queens or kings as an around would bar them from the roundhouse through
  // ReuseForbiddenBits, so they are held back while one is hoped for.
  if (game.RoundhouseHoped && (type == MeldQueens || type == MeldKings)) return false;
  return TryMeld(game, type, AroundNeeds(AroundRank(type)), filter);
}

bool FindPinochle(Game& game, int filter) {
  if (game.RoundhouseHoped) return false;
  return TryMeld(game, MeldPinochle, {{RankJack, Diamonds}, {RankQueen, PinochleQueenSuit(game)}}, filter);
}

bool FindRoyalMarriage(Game& game, int filter) {
  return TryMeld(game, MeldRoyalMarriage, {{RankQueen, game.TrumpSuit}, {RankKing, game.TrumpSuit}}, filter);
}

bool FindMarriage(Game& game, int suit, int filter) {
  // The callers run through four suits, so the trump suit is refused here to leave its queen and
  // king to FindRoyalMarriage at the higher score.
  if (game.RoundhouseHoped || suit == game.TrumpSuit) return false;
  return TryMeld(game, MeldMarriage, {{RankQueen, suit}, {RankKing, suit}}, filter);
}

bool FindDix(Game& game, int filter) {
  // The first dix found while the turned-up card is still above the dix rank is the one to be
  // exchanged; a later one scores as a plain dix.
  bool exchangePlanned = false;
  for (int i = 2; i <= game.PlanStepCount; ++i)
    if (game.PlanSteps[i].Kind == MeldExchangedDix) exchangePlanned = true;
  const int type = DixExchangePending(game) && !exchangePlanned ? MeldExchangedDix : MeldDix;
  return TryMeld(game, type, {{LowestRank(game), game.TrumpSuit}}, filter);
}

namespace {

constexpr int MarriageSuitOrder[] = {Clubs, Diamonds, Hearts, Spades};
constexpr int AroundOrder[] = {MeldAces, MeldKings, MeldQueens, MeldJacks};

}  // namespace

int FindBestMeldSet(Game& game, int mode) {
  // Level 0 finds no melds at all. Otherwise the search stops at the first kind of meld that turns
  // up, except in Mode4, which goes through the whole list.
  if (game.EvalMode == 0) return 0;
  const int before = game.PlanStepCount;
  auto found = [&] { return game.PlanStepCount - before; };
  const bool every = mode == Mode4;
  auto twice = [&](auto finder) {
    // The test is made once for the pair of calls, so a second meld of the same kind is still
    // found after the first has ended the search for other kinds.
    if (found() == 0 || every) {
      finder();
      finder();
    }
  };
  // State 1 leaves only the dix open, so the other kinds are skipped.
  if (game.Eval.MayMeldState != 1) {
    if (found() == 0 || every) FindRoundhouse(game, FilterAny);
    twice([&] { FindFlush(game, FilterAny); });
    for (int type : AroundOrder) twice([&] { FindAround(game, type, FilterAny); });
    twice([&] { FindPinochle(game, FilterAny); });
    twice([&] { FindRoyalMarriage(game, FilterAny); });
    for (int suit : MarriageSuitOrder) twice([&] { FindMarriage(game, suit, FilterAny); });
  }
  // When a dix need not stand alone it can accompany another meld, so it is sought even after one
  // was found. Both copies are tried.
  if (found() == 0 || !game.PrefDixAlone || every) {
    FindDix(game, FilterAny);
    FindDix(game, FilterAny);
  }
  // Near misses come last so that cards of complete melds are already marked and stay so. Partial
  // finds add no plan steps and leave the returned number unchanged.
  if (every) FindAllMeldsAlternate(game, FilterPartial);
  return found();
}

int FindAllMelds(Game& game, int filter) {
  if (game.EvalMode == 0) return 0;
  // Here a dix has priority if it brings in the turned-up card. From level 5 on that card must be
  // a jack or better to be worth it. FindDix has already marked the card and planned the step when
  // the later conditions are tested.
  if (game.Eval.MayMeldState == 1 && FindDix(game, filter) && DixExchangePending(game) &&
      (game.EvalMode < 5 || GetCardRank(game.Deck[game.DeckCount]) >= RankJack))
    return MeldExchangedDix;
  // The first success ends the search, so at most one meld from this chain is planned, and its
  // type is returned. A slot number as filter limits it to melds that contain that slot.
  if (FindRoundhouse(game, filter)) return MeldRoundhouse;
  if (FindFlush(game, filter)) return MeldFlush;
  for (int type : AroundOrder)
    if (FindAround(game, type, filter)) return type;
  if (FindPinochle(game, filter)) return MeldPinochle;
  if (FindRoyalMarriage(game, filter)) return MeldRoyalMarriage;
  for (int suit : MarriageSuitOrder)
    if (FindMarriage(game, suit, filter)) return MeldMarriage;
  if (FindDix(game, filter)) return MeldDix;
  return 0;
}

void FindAllMeldsAlternate(Game& game, int filter) {
  if (game.EvalMode == 0) return;
  auto twice = [&](auto finder) {
    finder();
    finder();
  };
  FindRoundhouse(game, filter);
  twice([&] { FindFlush(game, filter); });
  for (int type : AroundOrder) {
    // At level 5 the jacks wait until pinochle and royal marriage are done. A partial mark goes to
    // the first finder that reaches a free card, so a jack wanted for a pinochle is then marked
    // without the extra value of forty jacks.
    if (type == MeldJacks && game.EvalMode == 5) continue;
    twice([&] { FindAround(game, type, filter); });
  }
  twice([&] { FindPinochle(game, filter); });
  twice([&] { FindRoyalMarriage(game, filter); });
  if (game.EvalMode == 5) twice([&] { FindAround(game, MeldJacks, filter); });
  for (int suit : MarriageSuitOrder) twice([&] { FindMarriage(game, suit, filter); });
  twice([&] { FindDix(game, filter); });
}

bool HasAnyMeld(Game& game, int slot) {
  const int mode = game.EvalMode;
  // A fixed level makes the answer independent of the current skill, and the finders would return
  // nothing at level 0. The old level is restored, but the workspace and the plan now hold the
  // player's hand, so an evaluation in progress has to be loaded again.
  game.EvalMode = 3;
  LoadPlayerHandForEvaluation(game);
  const bool any = FindAllMelds(game, slot) > 0;
  game.EvalMode = mode;
  return any;
}

int RecheckMelds(Game& game, int filter) {
  const int mode = game.EvalMode;
  // Same borrowed level as in HasAnyMeld, with the same loss of the previous workspace; here the
  // type found is passed on.
  game.EvalMode = 3;
  LoadPlayerHandForEvaluation(game);
  const int type = FindAllMelds(game, filter);
  game.EvalMode = mode;
  return type;
}

void SortMeldSelection(Game& game) {
  std::vector<int> cards(game.SelectionList.begin(), game.SelectionList.begin() + game.SelectionCount);
  std::stable_sort(cards.begin(), cards.end(), [](int a, int b) {
    if (GetCardRank(a) != GetCardRank(b)) return GetCardRank(a) < GetCardRank(b);
    return GetCardSuit(a) < GetCardSuit(b);
  });
  // By rank the flush comes out as jack, queen, king, ten, ace. Moving the fourth card to the
  // front gives ten, jack, queen, king, ace, the order in which FindFlush lists its needs.
  if (cards.size() == 5) std::rotate(cards.begin(), cards.begin() + 3, cards.begin() + 4);
  for (size_t i = 0; i < cards.size(); ++i) game.SelectionList[static_cast<int>(i) + 1] = cards[i];
}

// ---- the player's melds ----

int LayPlayerMeld(Game& game) {
  // The result is the meld type, 0 when the cards form no complete meld or melding is closed, or a
  // negative reuse code.
  if (game.PlayerMayMeld == 0) return 0;
  LoadPlayerHandForEvaluation(game);
  std::vector<int> selectedSlots;
  for (int s = 1; s <= game.PlayerSlotCount; ++s)
    if (game.PlayerCardSelected[s] && game.PlayerHand[s] != EmptySlot) selectedSlots.push_back(s);
  if (selectedSlots.size() == 1 && game.PlayerMayMeld == 1 && !IsDix(game, game.PlayerHand[selectedSlots[0]]))
    return 0;
  std::vector<int> candidate;
  for (int s : selectedSlots) candidate.push_back(game.PlayerHand[s]);
  // A meld can be built up in parts, so the cards already put down in the group in progress count
  // together with the new selection.
  if (game.MeldInProgress > 0) {
    for (int s = game.HandGroupStarts[game.MeldInProgress]; s <= PlayerGroupEnd(game, game.MeldInProgress); ++s)
      if (game.PlayerHand[s] != EmptySlot) candidate.push_back(game.PlayerHand[s]);
  }
  std::sort(candidate.begin(), candidate.end(),
            [](int a, int b) { return CardSortKey(a, false) < CardSortKey(b, false); });
  // The candidate is stored before it is recognised, because ValidatePlayerMeld and
  // RecordPlayerMeld read it from game. Storing is capped at the array size, and a larger
  // selection is then refused.
  game.MeldCandidateCount = std::min(static_cast<int>(candidate.size()), MaxMeldCards);
  for (int i = 0; i < game.MeldCandidateCount; ++i) game.MeldCandidate[i + 1] = candidate[static_cast<size_t>(i)];
  if (candidate.size() > static_cast<size_t>(MaxMeldCards)) return 0;

  int type = RecogniseCandidate(game, candidate);
  if (type == 0) return 0;
  // The reuse test covers the newly selected cards; those of the group in progress are not tested
  // again here.
  for (int s : selectedSlots) {
    const int error = ReuseError(type, game.PlayerMeldUse[game.PlayerHand[s] / 10]);
    if (error != 0) return error;
  }
  // The exchange changes deck and hand, so it waits until nothing can refuse the meld any more.
  if (type == MeldDix && DixExchangePending(game)) {
    ExchangeDix(game, SidePlayer, selectedSlots[0]);
    type = MeldExchangedDix;
  }
  game.MeldInProgress = 0;
  return type;
}

int ValidatePlayerMeld(Game& game, int meldInProgress) {
  const std::vector<int> c = CandidateCards(game);
  auto rank = [](int card) { return GetCardRank(card); };
  auto suit = [](int card) { return GetCardSuit(card); };
  auto flags = [&](int card) { return game.PlayerMeldUse[card / 10]; };
  // A valid start of a meld returns the group it belongs in: the one in progress, or the next
  // number after the existing groups. Negative results are error codes.
  const int freeGroup = meldInProgress > 0 ? meldInProgress : PlayerGroupCount(game) + 1;
  if (c.empty()) return -11;
  if (c.size() == 1) {
    const int r = rank(c[0]);
    // A single card must be able to grow into a larger meld. A ten can do that only in a flush, so
    // it has to be trump.
    if (r == RankJack || r == RankQueen || r == RankKing || r == RankAce || (r == RankTen && suit(c[0]) == game.TrumpSuit))
      return freeGroup;
    return -11;
  }
  auto allDifferentSuits = [&] {
    bool seen[5] = {};
    for (int card : c) {
      if (seen[suit(card)]) return false;
      seen[suit(card)] = true;
    }
    return true;
  };
  const bool oneRank = std::all_of(c.begin(), c.end(), [&](int card) { return rank(card) == rank(c[0]); });
  // Two or three of a rank in different suits may become an around. Tens are left out because no
  // around uses them.
  if ((c.size() == 2 || c.size() == 3) && oneRank && rank(c[0]) >= RankJack && rank(c[0]) != RankTen &&
      allDifferentSuits()) {
    for (int card : c) {
      if (flags(card) & FamilyAround) return -2;
      if (flags(card) & FamilyRoundhouse) return -7;
    }
    return freeGroup;
  }
  auto allTrumpsNoRankTwice = [&] {
    bool seen[9] = {};
    for (int card : c) {
      if (suit(card) != game.TrumpSuit || rank(card) < RankJack || seen[rank(card)]) return false;
      seen[rank(card)] = true;
    }
    return true;
  };
  // Fewer than five different trumps from the jack up may become a flush, for example ten and ace,
  // provided none has been in a flush before.
  if (c.size() < 5 && allTrumpsNoRankTwice()) {
    for (int card : c)
      if (flags(card) & FamilyFlush) return -5;
    return freeGroup;
  }
  if (game.PrefRoundhouse) {
    bool seen[9][5] = {};
    bool ok = true;
    // What is left is the start of a roundhouse: queens and kings with no card twice. Two queens
    // of different suits do not get this far, as the around test above has already decided on
    // them.
    for (int card : c) {
      if ((rank(card) != RankQueen && rank(card) != RankKing) || seen[rank(card)][suit(card)]) ok = false;
      else seen[rank(card)][suit(card)] = true;
    }
    if (ok) {
      for (int card : c) {
        if (flags(card) & FamilyMarriage) return -3;
        if (flags(card) & FamilyAround) return -2;
        if (flags(card) & FamilyRoundhouse) return -10;
      }
      return freeGroup;
    }
  }
  return -11;
}

void RecordPlayerMeld(Game& game, int type) {
  const int points = GetMeldPoints(game, type);
  // The candidate from LayPlayerMeld must still be in place, since the use bits are set from it.
  for (int card : CandidateCards(game)) game.PlayerMeldUse[card / 10] |= MeldUsageFlag(type);
  NoteMeldLaid(game, SidePlayer, type, points, CandidateCards(game));
  RecordTrickOrMeldPoints(game, SidePlayer, GetMeldTypeName(type), points, 0, 0);
  game.PlayerRoundScore += points;
  if (!game.PrefScoreByRound) game.PlayerMeldTally += points;
  RefreshScoresheet(game);
  // State 1 allows just a dix, -1 keeps the other melds open and 0 closes melding. A dix leaves
  // state 1 as it is, so laying one after another meld does not open a second full meld.
  if (type == MeldDix || type == MeldExchangedDix) {
    if (game.PrefDixAlone) game.PlayerMayMeld = 0;
    else if (game.PlayerMayMeld != 1) game.PlayerMayMeld = -1;
  } else {
    game.PlayerMayMeld = game.PrefDixAlone ? 0 : 1;
  }
}

void ReportMeldError(Game& game, int code) {
  static constexpr int Messages[] = {0, 144, 145, 143, 146, 147, 148, 149, 1491, 1492, 1493};
  // Codes -1 to -10 pick a message by position, so -3 shows 143. Other values, such as -11 for
  // cards that fit nothing, get a general message chosen by the number of cards selected.
  if (code <= -1 && code >= -10) {
    game.ops->ShowActionMessage(Messages[-code]);
    return;
  }
  game.ops->ShowActionMessage(game.SelectedCount < 2 ? 21 : 22);
}

// ---- the opponent's melds ----

void LayOpponentMeld(Game& game, int type) {
  const int points = GetMeldPoints(game, type);
  // This comes before the exchange so that the laid meld is noted with the dix itself and not with
  // the card taken for it.
  NoteMeldLaid(game, SideOpponent, type, points,
               {game.SelectionList.begin(), game.SelectionList.begin() + game.SelectionCount});
  if ((type == MeldDix || type == MeldExchangedDix) && DixExchangePending(game) && game.SelectionCount >= 1) {
    const int slot = FindOpponentCardSlot(game, game.SelectionList[1]);
    if (slot > 0) {
      ExchangeDix(game, SideOpponent, slot);
      // The dix is now in the deck, so the selection switches to the card received. The use bit
      // below and the move in PlayOpponentMeld then apply to a card that is really in the hand.
      game.SelectionList[1] = game.OpponentHand[slot];
    }
  }
  for (int i = 1; i <= game.SelectionCount; ++i) game.OpponentMeldUse[game.SelectionList[i] / 10] |= MeldUsageFlag(type);
  RecordTrickOrMeldPoints(game, SideOpponent, GetMeldTypeName(type), points, 0, 0);
  game.OpponentRoundScore += points;
  if (!game.PrefScoreByRound) game.OpponentMeldTally += points;
  RefreshScoresheet(game);
  if (type == MeldDix || type == MeldExchangedDix) {
    if (game.PrefDixAlone) game.OpponentMayMeld = 0;
    else if (game.OpponentMayMeld != 1) game.OpponentMayMeld = -1;
  } else {
    game.OpponentMayMeld = game.PrefDixAlone ? 0 : 1;
  }
}

bool PlayOpponentMeld(Game& game, int type) {
  const int groups = OpponentGroupCount(game);
  // The limit is tested before scoring, so a refusal leaves points and hand untouched.
  if (groups >= MaxGroups) return false;
  LayOpponentMeld(game, type);
  // The first group is set off from the main block by the full gap plus one, later groups by two
  // slots. With 12 slots and a gap of 5, six empty slots follow and the group starts at 19.
  const int gaps = groups == 0 ? game.OpponentGapSlots + 1 : 2;
  for (int i = 0; i < gaps && game.OpponentSlotCount < HandSlots; ++i) {
    game.OpponentHand[++game.OpponentSlotCount] = EmptySlot;
    ++game.OpponentGapCount;
  }
  game.OpponentGroupStarts[groups + 1] = game.OpponentSlotCount + 1;
  game.OpponentGroupMeldTypes[groups + 1] = type;
  for (int i = 1; i <= game.SelectionCount; ++i) {
    const int slot = FindOpponentCardSlot(game, game.SelectionList[i]);
    if (slot == 0 || game.OpponentSlotCount >= HandSlots) continue;
    const int card = game.OpponentHand[slot];
    // The old slot is left empty instead of closing up, which keeps the other slot numbers and
    // group starts valid during the loop. Cards not found, or without room at the end, are passed
    // over.
    game.OpponentHand[slot] = EmptySlot;
    ++game.OpponentGapCount;
    game.OpponentHand[++game.OpponentSlotCount] = card;
  }
  // A card may have been the last one of an earlier group, so emptied groups go first, then the
  // hand is sorted. Layout precedes drawing because it sets the positions.
  RemoveEmptyOpponentGroups(game);
  SortOpponentHand(game);
  game.ops->LayoutOpponentHand(Mode1);
  game.ops->DrawOpponentHand(Mode1);
  return true;
}

}  // namespace pinochle
