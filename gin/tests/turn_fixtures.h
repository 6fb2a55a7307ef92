// Fixtures shared by the opponent, planner and turn tests: positions written as text with the
// rest of the deck in the stock, a meld validity check, the state that planning must leave
// untouched, and a recorder that can stop the AutoPlayer after a number of polls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/game.h"
#include "gin/table_ops.h"
#include "platform/runtime/clock.h"

namespace gin::turn_fixtures {

inline int C(const char* text) { return ParseCard(text); }

// Puts every card not yet in a hand, on the pile or on the table into the stock: first the
// cards of stockTop (in that order), then the others by code. The cards in play fill the deck
// below StockNext, so CheckInvariants sees each card once.
inline void FillStockWithRest(Game& game, const std::string& stockTop = "") {
  std::set<int> used;
  auto use = [&](int code) {
    if (code != EmptySlot && code > 0) used.insert(code / 10);
  };
  for (int i = 1; i <= game.PlayerSlotCount; ++i) use(game.PlayerHand[i]);
  for (int i = 1; i <= game.OpponentSlotCount; ++i) use(game.OpponentHand[i]);
  for (int i = 1; i <= game.DiscardCount; ++i) use(game.DiscardPile[i]);
  for (int m = 1; m <= game.MeldCount; ++m)
    for (int i = 1; i <= game.TableMelds[m].Count; ++i) use(game.TableMelds[m].Cards[i]);
  std::vector<int> rest;
  for (int code : ParseCards(stockTop)) {
    if (!used.count(code / 10)) rest.push_back(code / 10 * 10);
    used.insert(code / 10);
  }
  std::vector<int> inPlay;
  for (int n = 1; n <= DeckCards; ++n) {
    if (used.count(n) && std::find(rest.begin(), rest.end(), n * 10) == rest.end())
      inPlay.push_back(n * 10);
    else if (!used.count(n))
      rest.push_back(n * 10);
  }
  int i = 1;
  for (int code : inPlay) game.Deck[i++] = code;
  game.StockNext = i;
  for (int code : rest) game.Deck[i++] = code;
  game.DeckCount = DeckCards;
}

inline void SetPile(Game& game, const std::string& text) {
  game.DiscardCount = 0;
  for (int code : ParseCards(text)) game.DiscardPile[++game.DiscardCount] = code;
}

// A complete table meld is a set of one rank in distinct suits, or a run of one suit in
// consecutive ranks (an ace low in kind 4, high in kind 5 only with Q-K-A allowed), with its
// record's kind, ranks and order agreeing with its cards.
inline std::string MeldProblem(const Game& game, const TableMeld& meld) {
  if (meld.Count < 3) return "";
  std::vector<int> cards;
  for (int i = 1; i <= meld.Count; ++i) cards.push_back(meld.Cards[i]);
  if (meld.Kind == KindSet) {
    std::set<int> suits;
    for (int c : cards) {
      if (GetCardRank(c) != GetCardRank(cards[0])) return "set of mixed ranks";
      suits.insert(GetCardSuit(c));
    }
    if (suits.size() != cards.size()) return "set with a repeated suit";
    return "";
  }
  if (meld.Kind != KindLowAceRun && meld.Kind != KindRun) return "unknown meld kind";
  for (int c : cards)
    if (GetCardSuit(c) != meld.Suit) return "run of mixed suits";
  // Cards are kept from high to low.
  auto runRank = [&](int c) { return meld.Kind == KindRun && GetCardRank(c) == 1 ? 14 : GetCardRank(c); };
  for (size_t i = 1; i < cards.size(); ++i)
    if (runRank(cards[i - 1]) != runRank(cards[i]) + 1) return "run not consecutive";
  if (meld.Kind == KindRun && runRank(cards[0]) == 14 && !game.PrefAceCanMeldHigh) return "high ace not allowed";
  if (meld.TopRank != runRank(cards.front()) || meld.BottomRank != runRank(cards.back())) return "run ranks wrong";
  return "";
}

inline std::string TableProblems(const Game& game) {
  std::string problems;
  for (int m = 1; m <= game.MeldCount; ++m) {
    const std::string p = MeldProblem(game, game.TableMelds[m]);
    if (!p.empty()) problems += "meld " + std::to_string(m) + ": " + p + "\n";
  }
  return problems;
}

// What a planning run must leave exactly as it found it.
struct PlanningTrace {
  BArray<int, 1, HandSlots> PlayerHand, OpponentHand;
  int PlayerSlotCount, PlayerGapCount, PlayerCardCount;
  int OpponentSlotCount, OpponentGapCount, OpponentCardCount;
  BArray<TableMeld, 1, MaxTableMelds> TableMelds;
  int MeldCount;
  HandSummary PlayerSummary, OpponentSummary;
  int DiscardCount, StockNext, DiscardReserve, TurnPhase, CardTakenFromPile, KnockState;
  bool operator==(const PlanningTrace&) const = default;

  // The names of the fields that differ, for failure messages.
  std::string Diff(const PlanningTrace& o) const {
    std::string d;
    auto check = [&](bool same, const char* name) {
      if (!same) d += std::string(name) + " ";
    };
    check(PlayerHand == o.PlayerHand && PlayerSlotCount == o.PlayerSlotCount && PlayerGapCount == o.PlayerGapCount &&
              PlayerCardCount == o.PlayerCardCount,
          "player hand");
    check(OpponentHand == o.OpponentHand && OpponentSlotCount == o.OpponentSlotCount &&
              OpponentGapCount == o.OpponentGapCount && OpponentCardCount == o.OpponentCardCount,
          "opponent hand");
    check(TableMelds == o.TableMelds && MeldCount == o.MeldCount, "table");
    check(PlayerSummary == o.PlayerSummary, "player summary");
    check(OpponentSummary == o.OpponentSummary, "opponent summary");
    check(DiscardCount == o.DiscardCount && StockNext == o.StockNext, "pile or stock");
    check(DiscardReserve == o.DiscardReserve, "discard reserve");
    check(TurnPhase == o.TurnPhase, "phase");
    check(CardTakenFromPile == o.CardTakenFromPile, "card taken");
    check(KnockState == o.KnockState, "knock state");
    return d;
  }

  static PlanningTrace Of(const Game& g) {
    return {g.PlayerHand,        g.OpponentHand,      g.PlayerSlotCount,   g.PlayerGapCount, g.PlayerCardCount,
            g.OpponentSlotCount, g.OpponentGapCount,  g.OpponentCardCount, g.TableMelds,     g.MeldCount,
            g.PlayerSummary,     g.OpponentSummary,   g.DiscardCount,      g.StockNext,      g.DiscardReserve,
            g.TurnPhase,         g.CardTakenFromPile, g.KnockState};
  }
};

// A recorder whose AutoPlayer menu item is unchecked after a number of polls (-1: never).
class StoppableOps : public RecordingTableOps {
 public:
  int pollsBeforeStop = -1;
  bool IsAutoPlayChecked() override {
    if (pollsBeforeStop < 0) return autoPlayChecked;
    if (pollsBeforeStop == 0) return false;
    --pollsBeforeStop;
    return true;
  }
  int Count(const std::string& prefix) const { return static_cast<int>(CallsStartingWith(prefix).size()); }
};

// A game wired to a recorder, a fixed clock and a seeded generator, mid-round in the
// opponent's turn by default.
struct TurnFixture {
  StoppableOps ops;
  platform::FixedClock clock{43200.0};
  Game game;

  explicit TurnFixture(std::uint64_t seed = 7) {
    game.ops = &ops;
    game.clock = &clock;
    game.rng.Seed(seed);
    game.TurnPhase = PhaseOpponent;
    game.SideToMove = SideOpponent;
    game.TurnNumber = 5;
    game.LeadExchange = 999;
    game.KnockLimit = 10;
    game.DiscardReserve = 1;
  }
  // Hands, pile and table from text, the rest of the deck in the stock.
  void Position(const std::string& opponent, const std::string& player, const std::string& pile,
                const std::vector<std::string>& melds = {}, const std::string& stockTop = "") {
    SetHand(game, SideOpponent, opponent);
    SetHand(game, SidePlayer, player);
    SetPile(game, pile);
    game.MeldCount = 0;
    for (const auto& m : melds) AddTableMeld(game, m);
    FillStockWithRest(game, stockTop);
  }
};

// A game wired to a recorder, a fixed clock and a seeded generator, mid-round in the player's
// turn: hands, pile and table from text, the rest of the deck in the stock.
struct PlayerTurnFixture {
  RecordingTableOps ops;
  platform::FixedClock clock{43200.0};
  Game game;

  PlayerTurnFixture(const std::string& player, const std::string& opponent, const std::string& pile,
                    const std::vector<std::string>& melds, int phase, const std::string& stockTop,
                    std::uint64_t seed, int turnNumber) {
    game.ops = &ops;
    game.clock = &clock;
    game.rng.Seed(seed);
    SetHand(game, SidePlayer, player);
    SetHand(game, SideOpponent, opponent);
    SetPile(game, pile);
    for (const auto& m : melds) AddTableMeld(game, m);
    FillStockWithRest(game, stockTop);
    game.NoRoundRunning = false;
    game.TurnPhase = phase;
    game.SideToMove = SidePlayer;
    game.TurnNumber = turnNumber;
    game.LeadExchange = 999;
    game.DiscardReserve = phase == PhaseMeldOrDiscard ? 1 : 0;
    game.RoundSerial = 1;
  }

  // The player's slot holding the card, 0 when none does.
  int Slot(const char* card) const {
    for (int i = 1; i <= game.PlayerSlotCount; ++i)
      if (game.PlayerHand[i] != EmptySlot && SameCard(game.PlayerHand[i], C(card))) return i;
    return 0;
  }
  // The action messages shown so far (clears left out), and the last one shown (-1: none).
  std::vector<int> Messages() const {
    std::vector<int> codes;
    for (const auto& c : ops.CallsStartingWith("ShowActionMessage(")) {
      const int code = std::stoi(c.substr(18));
      if (code != 0) codes.push_back(code);
    }
    return codes;
  }
  int LastMessage() const {
    int last = -1;
    for (const auto& c : ops.CallsStartingWith("ShowActionMessage(")) last = std::stoi(c.substr(18));
    return last;
  }
};

}  // namespace gin::turn_fixtures
