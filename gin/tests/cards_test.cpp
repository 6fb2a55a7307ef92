#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/meld_columns.h"
#include "gin/meld_search.h"
#include "gin/table_ops.h"

#include <gtest/gtest.h>

#include <set>

namespace gin {
namespace {

int C(const char* text) { return ParseCard(text); }

TEST(CardDecoders, Table) {
  struct Case {
    int code;
    int rank, suit, points;
    const char* name;
    const char* rankName;
    const char* suitName;
  };
  const Case cases[] = {
      {10, 1, 1, 1, "Ace of Clubs", "Ace", "Clubs"},
      {132, 13, 1, 10, "King of Clubs", "King", "Clubs"},
      {140, 1, 2, 1, "Ace of Diamonds", "Ace", "Diamonds"},
      {381, 12, 3, 10, "Queen of Spades", "Queen", "Spades"},
      {400, 1, 4, 1, "Ace of Hearts", "Ace", "Hearts"},
      {220, 9, 2, 9, "Nine of Diamonds", "Nine", "Diamonds"},
      {490, 10, 4, 10, "Ten of Hearts", "Ten", "Hearts"},
      {370, 11, 3, 10, "Jack of Spades", "Jack", "Spades"},
      {520, 13, 4, 10, "King of Hearts", "King", "Hearts"},
      {272, 1, 3, 1, "Ace of Spades", "Ace", "Spades"},   // mark 2 changes nothing
      {530, 14, 1, 10, "Joker", "Joker", "Clubs"},        // jokers: rank 14, suit n - 52
      {569, 14, 4, 10, "Joker", "Joker", "Hearts"},
      {570, 14, 0, 10, "Joker", "Joker", ""},             // above 56: suit 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(GetCardRank(c.code), c.rank);
    EXPECT_EQ(GetCardSuit(c.code), c.suit);
    EXPECT_EQ(GetCardPointValue(c.code), c.points);
    EXPECT_EQ(GetCardName(c.code), c.name);
    EXPECT_EQ(GetRankName(c.code), c.rankName);
    EXPECT_EQ(GetCardSuitName(c.code), c.suitName);
  }
  EXPECT_EQ(GetSuitName(3), "Spades");
  EXPECT_EQ(GetSuitName(0), "");
  EXPECT_EQ(GetSuitName(5), "");
  const std::pair<int, const char*> shortNames[] = {
      {1, "A"}, {2, "2"}, {10, "10"}, {11, "J"}, {12, "Q"}, {13, "K"}, {14, "Joker"}, {15, "15"}};
  for (auto [rank, name] : shortNames) EXPECT_EQ(GetRankShortName(rank), name);
  EXPECT_EQ(CardsPerHand(), 10);
  EXPECT_EQ(DeckSize(), 52);
}

TEST(CardText, ReadsBackEqual) {
  for (int n = 1; n <= 56; ++n)
    for (int mark = 0; mark <= 2; ++mark) EXPECT_EQ(ParseCard(CardText(10 * n + mark)), 10 * n + mark);
  EXPECT_EQ(C("10H"), C("TH"));
  EXPECT_EQ(C("qs"), 380);
  EXPECT_EQ(C("7D2"), 10 * 20 + 2);
  EXPECT_EQ(C("--"), EmptySlot);
  EXPECT_EQ(C("1S"), -1);
  EXPECT_EQ(C("QX"), -1);
  EXPECT_EQ(C("QS22"), -1);
}

TEST(CountStockRemaining, AtItsEnds) {
  Game game;
  const std::pair<int, int> cases[] = {{0, 52}, {-3, 52}, {1, 52}, {21, 32}, {52, 1}, {53, 0}, {60, 0}};
  for (auto [next, left] : cases) {
    game.StockNext = next;
    EXPECT_EQ(CountStockRemaining(game), left) << next;
  }
}

TEST(FindMeldOfCard, IgnoresTheMark) {
  Game game;
  AddTableMeld(game, "5C 6C 7C");
  AddTableMeld(game, "QS1 QH1 QD1");
  EXPECT_EQ(FindMeldOfCard(game, C("QH")), 2);
  EXPECT_EQ(FindMeldOfCard(game, C("QH2")), 2);
  EXPECT_EQ(FindMeldOfCard(game, C("6C2")), 1);
  EXPECT_EQ(FindMeldOfCard(game, C("QC")), 0);
}

TEST(SortMeldCards, AcePlacementAndPendingCards) {
  Game game;
  // A high ace tops a Q-K-A run; a low ace ends an A-2-3 run; sets run Hearts, Spades,
  // Diamonds, Clubs.
  struct Case {
    int kind;
    const char* cards;
    const char* sorted;
  };
  const Case cases[] = {
      {KindRun, "QS AS KS", "AS KS QS"},
      {KindLowAceRun, "2C AC 3C", "3C 2C AC"},
      {KindRun, "5D 9D 7D 6D 8D", "9D 8D 7D 6D 5D"},
      {KindSet, "7C 7H 7D 7S", "7H 7S 7D 7C"},
  };
  for (const Case& c : cases) {
    game.MeldCount = 1;
    TableMeld& meld = game.TableMelds[1];
    meld = TableMeld{};
    meld.Kind = c.kind;
    const std::vector<int> codes = ParseCards(c.cards);
    // All but the last card are counted; the last is pending, as a lay-off writes it.
    meld.Count = static_cast<int>(codes.size()) - 1;
    for (std::size_t i = 0; i < codes.size(); ++i) meld.Cards[static_cast<int>(i) + 1] = codes[i];
    game.PendingMeldCards = 1;
    SortMeldCards(game, 1);
    EXPECT_EQ(game.PendingMeldCards, 0);
    ASSERT_EQ(meld.Count, static_cast<int>(codes.size()));
    std::vector<int> sorted;
    for (int i = 1; i <= meld.Count; ++i) sorted.push_back(meld.Cards[i]);
    EXPECT_EQ(CardsText(sorted), c.sorted);
  }
}

// Player hand sorts: the order each preference gives, and the selection follows its cards.
TEST(SortPlayerHand, OrdersAndKeepsSelection) {
  struct Case {
    int mode;
    bool noSort, bySuit;
    const char* expected;
  };
  // The 2D carries mark 2 (known to the other side): the sort must keep marks as they are.
  const char* hand = "KH -- 2C AS 2D2 -- QC AC";
  const Case cases[] = {
      {Mode800, false, false, "AC AS 2C 2D2 QC KH"},  // by rank, suits in code order
      {Mode800, false, true, "AC 2C QC 2D2 AS KH"},   // by suit, ace to king
      {Mode803, false, false, "KH 2C AS 2D2 QC AC"},  // kept order, gaps squeezed out
      {Mode800, true, false, "KH 2C AS 2D2 QC AC"},
  };
  for (const Case& c : cases) {
    Game game;
    SetHand(game, SidePlayer, hand);
    game.PrefNoPlayerSort = c.noSort;
    game.PrefSortBySuit = c.bySuit;
    game.PlayerCardSelected[4] = true;  // AS
    game.PlayerCardSelected[5] = true;  // 2D2
    game.SelectedCount = 2;
    game.DraggedSlot = 3;
    SortPlayerHand(game, c.mode);
    EXPECT_EQ(HandText(game, SidePlayer), c.expected);
    EXPECT_EQ(game.PlayerSlotCount, 6);
    EXPECT_EQ(game.PlayerGapCount, 0);
    EXPECT_EQ(game.PlayerCardCount, 6);
    EXPECT_EQ(game.SelectedCount, 2);
    for (int i = 1; i <= 6; ++i) {
      const int card = game.PlayerHand[i];
      EXPECT_EQ(game.PlayerCardSelected[i], SameCard(card, C("AS")) || SameCard(card, C("2D")))
          << CardText(card);
    }
    EXPECT_EQ(game.DraggedSlot, c.mode == Mode800 ? 0 : 3);
  }
}

TEST(SortPlayerHand, NeverMixesTheGroupWithTheMainPart) {
  Game game;
  SetHand(game, SidePlayer, "9S 3C -- -- -- -- KD 2H");
  game.PlayerGroupStart = 3;
  game.PlayerCardSelected[8] = true;
  game.SelectedCount = 1;
  SortPlayerHand(game, Mode800);
  EXPECT_EQ(HandText(game, SidePlayer), "3C 9S -- -- -- -- KD 2H");
  EXPECT_EQ(game.PlayerGroupStart, 3);
  EXPECT_EQ(game.PlayerGapCount, 4);
  EXPECT_EQ(game.PlayerCardCount, 4);
  EXPECT_TRUE(game.PlayerCardSelected[8]);

  // A group start of 1 means there is no group.
  SetHand(game, SidePlayer, "9S 3C");
  game.PlayerGroupStart = 1;
  SortPlayerHand(game, Mode800);
  EXPECT_EQ(game.PlayerGroupStart, NoGroup);
  EXPECT_EQ(HandText(game, SidePlayer), "3C 9S");
}

TEST(SortOpponentHand, ByRankThenSuitWithoutGaps) {
  Game game;
  SetHand(game, SideOpponent, "KH -- 2C AS 2D -- QC AC");
  SortOpponentHand(game);
  EXPECT_EQ(HandText(game, SideOpponent), "AC AS 2C 2D QC KH");
  EXPECT_EQ(game.OpponentSlotCount, 6);
  EXPECT_EQ(game.OpponentGapCount, 0);
  EXPECT_EQ(game.OpponentCardCount, 6);
}

TEST(MoveCardInHand, MovesAndGroups) {
  // Only a move that shifts cards sets the last touched slot; the others leave it as it was.
  constexpr int untouched = -5;
  struct Case {
    const char* hand;
    int groupStart;
    int from, after;
    const char* expected;
    int expectedGroupStart;
    int landing;
  };
  const Case cases[] = {
      // Within the hand, right and left.
      {"AC 2C 3C 4C", NoGroup, 1, 3, "2C 3C AC 4C", NoGroup, 3},
      {"AC 2C 3C 4C", NoGroup, 4, 0, "4C AC 2C 3C", NoGroup, 1},
      {"AC 2C 3C 4C", NoGroup, 4, 1, "AC 4C 2C 3C", NoGroup, 2},
      // Into a gap right after the target slot.
      {"AC -- 3C 4C", NoGroup, 4, 1, "AC 4C 3C --", NoGroup, untouched},
      // Right of the hand: a group starts behind four gaps.
      {"AC 2C 3C", NoGroup, 2, -1, "AC -- 3C -- -- -- -- 2C", 4, untouched},
      // Into the group from the main part: the block moves left with the cards.
      {"AC 2C -- -- -- -- 3C 4C", 3, 1, 7, "2C -- -- -- -- 3C AC 4C", 2, 7},
      // From the group into the main part: the block moves right.
      {"AC 2C -- -- -- -- 3C 4C", 3, 8, 1, "AC 4C 2C -- -- -- -- 3C", 4, 2},
      // The first three gaps of the separating block are no place to drop into: the cards
      // shift instead and the block moves right.
      {"AC 2C -- -- -- -- 3C 4C", 3, 8, 2, "AC 2C 4C -- -- -- -- 3C", 4, 3},
      // Its last gap is: the card simply moves into it.
      {"AC 2C -- -- -- -- 3C 4C", 3, 1, 5, "-- 2C -- -- -- AC 3C 4C", 3, untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " from " + std::to_string(c.from) + " after " +
                 std::to_string(c.after));
    Game game;
    SetHand(game, SidePlayer, c.hand);
    game.PlayerGroupStart = c.groupStart;
    game.LastTouchedSlot = untouched;
    const int cards = game.PlayerCardCount;
    MoveCardInHand(game, c.from, c.after);
    EXPECT_EQ(HandText(game, SidePlayer), c.expected);
    EXPECT_EQ(game.PlayerGroupStart, c.expectedGroupStart);
    EXPECT_EQ(game.PlayerCardCount, cards);
    EXPECT_EQ(game.LastTouchedSlot, c.landing);
  }
}

TEST(MoveCardInHand, SelectionFollowsTheCard) {
  Game game;
  SetHand(game, SidePlayer, "AC 2C 3C 4C");
  game.PlayerCardSelected[1] = true;
  game.SelectedCount = 1;
  MoveCardInHand(game, 1, 4);
  EXPECT_EQ(HandText(game, SidePlayer), "2C 3C 4C AC");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(game.PlayerCardSelected[i], i == 4);
}

TEST(CloseSetAsideGroup, DissolvesWhenEitherPartIsEmpty) {
  RecordingTableOps ops;
  Game game;
  game.ops = &ops;
  // Moving the last group card back to the main part leaves the group empty: it dissolves and
  // the hand is compacted in its present order.
  SetHand(game, SidePlayer, "KC 2C -- -- -- -- 3C");
  game.PlayerGroupStart = 3;
  MoveCardInHand(game, 7, 0);
  EXPECT_EQ(game.PlayerGroupStart, NoGroup);
  EXPECT_EQ(HandText(game, SidePlayer), "3C KC 2C");
  EXPECT_EQ(game.PlayerGapCount, 0);
  EXPECT_EQ(ops.calls, std::vector<std::string>{"LayoutPlayerHand"});

  // Both parts hold cards: the group stays.
  ops.calls.clear();
  SetHand(game, SidePlayer, "KC 2C -- -- -- -- 3C 4C");
  game.PlayerGroupStart = 3;
  CloseSetAsideGroup(game);
  EXPECT_EQ(game.PlayerGroupStart, 3);
  EXPECT_TRUE(ops.calls.empty());

  // Moving the only main card into the group dissolves it the other way.
  SetHand(game, SidePlayer, "KC -- -- -- -- 3C 4C");
  game.PlayerGroupStart = 2;
  MoveCardInHand(game, 1, 7);
  EXPECT_EQ(game.PlayerGroupStart, NoGroup);
  EXPECT_EQ(HandText(game, SidePlayer), "3C 4C KC");
}

TEST(Hands, SwapRemoveAndClear) {
  Game game;
  SetHand(game, SidePlayer, "AC -- 2C");
  SetHand(game, SideOpponent, "KH QH JH TH");
  game.PlayerSummary = {1, 2, 3};
  game.OpponentSummary = {4, 5, 6};
  game.PlayerGroupStart = 2;
  SwapHands(game);
  EXPECT_EQ(HandText(game, SidePlayer), "KH QH JH TH");
  EXPECT_EQ(HandText(game, SideOpponent), "AC -- 2C");
  EXPECT_EQ(game.PlayerCardCount, 4);
  EXPECT_EQ(game.OpponentCardCount, 2);
  EXPECT_EQ(game.OpponentGapCount, 1);
  EXPECT_EQ(game.PlayerSummary, (HandSummary{4, 5, 6}));
  EXPECT_EQ(game.OpponentSummary, (HandSummary{1, 2, 3}));
  EXPECT_EQ(game.PlayerGroupStart, 2);  // the group and selection stay where they are
  SwapSidesAfterExchange(game);
  EXPECT_EQ(HandText(game, SidePlayer), "AC -- 2C");

  RemovePlayerCard(game, 1);
  EXPECT_EQ(HandText(game, SidePlayer), "-- -- 2C");
  EXPECT_EQ(game.PlayerCardCount, 1);
  game.PlayerCardSelected[3] = true;
  game.SelectedCount = 1;
  ClearCardSelection(game);
  EXPECT_EQ(game.SelectedCount, 0);
  EXPECT_FALSE(game.PlayerCardSelected[3]);
}

TEST(RuleSwitches, OnlyAceHighFollowsItsPreference) {
  Game game;
  EXPECT_TRUE(IsRuleSwitchOn(game));
  for (int suit = 1; suit <= 4; ++suit) EXPECT_TRUE(AceLowRunsAllowed(game, suit));
  EXPECT_FALSE(IsAceHighAllowed(game));
  game.PrefAceCanMeldHigh = true;
  EXPECT_TRUE(IsAceHighAllowed(game));

  RecordingTableOps ops;
  game.ops = &ops;
  EXPECT_FALSE(AutoPlayStopRequested(game));
  ops.autoPlayChecked = false;
  EXPECT_FALSE(AutoPlayStopRequested(game));  // only a running AutoPlayer is asked to stop
  game.AutoPlayRunning = true;
  EXPECT_TRUE(AutoPlayStopRequested(game));
}

std::vector<int> DeckOf(const Game& game) {
  std::vector<int> deck;
  for (int i = 1; i <= 52; ++i) deck.push_back(game.Deck[i]);
  return deck;
}

TEST(ShuffleStock, FiftyTwoDistinctCardsRepeatableUnderASeed) {
  platform::FixedClock clock(30000.0);
  Game a, b, c;
  for (Game* g : {&a, &b, &c}) g->clock = &clock;
  a.rng.Seed(2024);
  b.rng.Seed(2024);
  c.rng.Seed(2025);
  ShuffleStock(a, false);
  ShuffleStock(b, false);
  ShuffleStock(c, false);
  const std::vector<int> deck = DeckOf(a);
  EXPECT_EQ(std::set<int>(deck.begin(), deck.end()).size(), 52u);
  for (int code : deck) {
    EXPECT_EQ(code % 10, 0);
    EXPECT_GE(code, 10);
    EXPECT_LE(code, 520);
  }
  EXPECT_EQ(DeckOf(b), deck);
  EXPECT_NE(DeckOf(c), deck);
  EXPECT_EQ(a.DeckCount, 52);

  // A second shuffle of the same game continues the sequence: a new deal.
  ShuffleStock(a, false);
  EXPECT_NE(DeckOf(a), deck);
}

// Seeded games and stored deals depend on these: a change here changes every seeded result.
TEST(ShuffleStock, SeededDealsArePinned) {
  platform::FixedClock clock(30000.0);
  Game game;
  game.clock = &clock;
  game.rng.Seed(1);
  ShuffleStock(game, false);
  std::vector<int> deck = DeckOf(game);
  EXPECT_EQ(CardsText({deck.begin(), deck.begin() + 10}), "6C 4D AH AD TC 4C TD QH 7D 9H");
  game.rng.Seed(7);
  clock.Set(100.25);
  ShuffleStock(game, false);
  deck = DeckOf(game);
  EXPECT_EQ(CardsText({deck.begin(), deck.begin() + 10}), "QC 8C 8H 7S 8D KH 3S QS 5H 9H");
}

TEST(ShuffleStock, SoundAndStockPicture) {
  RecordingTableOps ops;
  Game game;
  game.ops = &ops;
  game.DeckBoxVisible = true;
  ShuffleStock(game, true);
  EXPECT_EQ(ops.calls, (std::vector<std::string>{"WaitForSound", "PlaySoundFile(\\Sounds\\Shuffle.wav,0,0)",
                                                 "SetStockVisible(0)", "SetStockVisible(1)"}));
  EXPECT_TRUE(game.DeckBoxVisible);

  ops.calls.clear();
  game.PrefQuickDeal = true;
  ShuffleStock(game, true);
  EXPECT_FALSE(game.DeckBoxVisible);  // quick deal leaves it hidden
  ops.calls.clear();
  ShuffleStock(game, true);  // already hidden: nothing to hide or show
  EXPECT_EQ(ops.calls.size(), 2u);
}

TEST(TurnSnapshot, RestoresWhatWasSaved) {
  RecordingTableOps ops;
  Game game;
  game.ops = &ops;
  SetHand(game, SidePlayer, "AC 2C 3C 9H");
  SetHand(game, SideOpponent, "KD KS KH 4D");
  AddTableMeld(game, "5S 6S 7S");
  game.StockNext = 22;
  game.DiscardCount = 1;
  game.TurnPhase = PhaseMeldOrDiscard;
  game.DiscardReserve = 1;
  game.MeldAreaWidth = 400;
  game.PlayerGroupStart = NoGroup;
  SaveOrRestoreTurnSnapshot(game, SidePlayer, SnapshotSave);
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
  const Game before = game;

  // A hypothetical turn changes hands, melds and counters...
  AddTableMeld(game, "KD KS KH");
  game.OpponentHand[1] = game.OpponentHand[2] = game.OpponentHand[3] = EmptySlot;
  game.OpponentGapCount = 3;
  game.OpponentCardCount = 1;
  game.TableMelds[1].Count = 4;
  game.DiscardReserve = 0;
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
  EXPECT_EQ(HandText(game, SideOpponent), "KD KS KH 4D");
  EXPECT_EQ(game.OpponentCardCount, 4);
  EXPECT_EQ(game.MeldCount, 1);
  EXPECT_EQ(game.TableMelds, before.TableMelds);
  EXPECT_EQ(game.DiscardReserve, 1);

  // ...and the player's snapshot also brings back the stock, pile, phase and meld area, and
  // clears the selection and the card taken from the pile.
  game.PlayerHand[5] = C("8D");
  game.PlayerSlotCount = 5;
  game.StockNext = 23;
  game.TurnPhase = PhaseTakeCard;
  game.PlayerCardSelected[1] = true;
  game.SelectedCount = 1;
  game.CardTakenFromPile = C("8D");
  SetMeldAreaWidthState(game, 600);
  SaveOrRestoreTurnSnapshot(game, SidePlayer, SnapshotRestore);
  EXPECT_EQ(HandText(game, SidePlayer), "AC 2C 3C 9H");
  EXPECT_EQ(game.PlayerCardCount, 4);
  EXPECT_EQ(game.StockNext, 22);
  EXPECT_EQ(game.TurnPhase, PhaseMeldOrDiscard);
  EXPECT_EQ(game.SelectedCount, 0);
  EXPECT_FALSE(game.PlayerCardSelected[1]);
  EXPECT_EQ(game.CardTakenFromPile, 0);
  EXPECT_EQ(game.MeldAreaWidth, 400);
  EXPECT_EQ(game.MeldArea.Width, 400);  // the area's own width goes back with it
  EXPECT_EQ(ops.calls, std::vector<std::string>{"SetMeldAreaWidth(400)"});
}

TEST(RebuildCardKnowledge, CodesAsOneSideSeesThem) {
  Game game;
  game.DiscardPile[1] = C("9C2");
  game.DiscardPile[2] = C("5H1");
  game.DiscardCount = 2;
  SetHand(game, SidePlayer, "AC 2C2 KD");
  SetHand(game, SideOpponent, "3S 4S2 7H");
  AddTableMeld(game, "8D1 8S1 8H1");
  AddTableMeld(game, "TC JC QC");

  RebuildCardKnowledge(game, SideOpponent);
  const auto at = [&](const char* card) {
    const int c = C(card);
    return game.CardMatrix(GetCardRank(c), GetCardSuit(c));
  };
  EXPECT_EQ(at("9C"), KnowOnPile + 2);
  EXPECT_EQ(at("5H"), KnowOnPile + 1);
  EXPECT_EQ(at("2C"), KnowOtherSideKnown);  // the player's known card
  EXPECT_EQ(at("AC"), 0);                   // the player's unseen cards stay unknown
  EXPECT_EQ(at("KD"), 0);
  EXPECT_EQ(at("4S"), KnowOwnHand + 2);
  EXPECT_EQ(at("3S"), KnowOwnHand);
  EXPECT_EQ(at("8H"), KnowOnTableByOpponent);
  EXPECT_EQ(at("JC"), KnowOnTable);
  EXPECT_EQ(at("6D"), 0);

  RebuildCardKnowledge(game, SidePlayer);
  EXPECT_EQ(at("4S"), KnowOtherSideKnown);
  EXPECT_EQ(at("3S"), 0);
  EXPECT_EQ(at("2C"), KnowOwnHand + 2);
  EXPECT_EQ(at("AC"), KnowOwnHand);
  EXPECT_EQ(at("9C"), KnowOnPile + 2);
}

TEST(CheckInvariants, FindsLostAndDoubledCards) {
  platform::FixedClock clock;
  Game game;
  game.clock = &clock;
  ShuffleStock(game, false);
  game.StockNext = 1;
  EXPECT_EQ(CheckInvariants(game), "");
  // Deal two cards into the hands the way a deal does: the stock moves on.
  SetHand(game, SidePlayer, CardText(game.Deck[1]).c_str());
  SetHand(game, SideOpponent, CardText(game.Deck[2]).c_str());
  game.StockNext = 3;
  EXPECT_EQ(CheckInvariants(game), "");
  game.OpponentHand[1] = game.PlayerHand[1];
  EXPECT_NE(CheckInvariants(game).find("found 2 times"), std::string::npos);
  EXPECT_NE(CheckInvariants(game).find("found 0 times"), std::string::npos);
  game.OpponentCardCount = 3;
  EXPECT_NE(CheckInvariants(game).find("card count"), std::string::npos);
}

}  // namespace
}  // namespace gin
