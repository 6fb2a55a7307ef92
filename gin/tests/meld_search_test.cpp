// The card grid and the meld search: grid sources, run and set tests, the three searches on
// hand-made hands whose melds and deadwood were worked out by hand, the plan helpers, and a
// brute-force check of every meld the search lays over many seeded random hands.
#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/table_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace gin {
namespace {

int C(const char* text) { return ParseCard(text); }

int& Cell(Game& game, const char* card) {
  const int c = C(card);
  return game.CardMatrix(GetCardRank(c), GetCardSuit(c));
}

// Every non-zero cell of the grid as "card=value", in rank-then-suit order.
std::string GridText(const Game& game) {
  std::string text;
  for (int rank = 1; rank <= 14; ++rank)
    for (int suit = 1; suit <= 4; ++suit) {
      const int v = game.CardMatrix(rank, suit);
      if (v == 0) continue;
      if (!text.empty()) text += ' ';
      text += CardText(10 * ((suit - 1) * 13 + rank)) + "=" + std::to_string(v);
    }
  return text;
}

std::string MeldText(const Game& game, int m) {
  const TableMeld& meld = game.TableMelds[m];
  std::vector<int> cards;
  for (int i = 1; i <= meld.Count; ++i) cards.push_back(meld.Cards[i]);
  return CardsText(cards);
}

// One plan step as "kind cards >target =points".
std::string StepText(const PlanStep& step) {
  std::vector<int> cards;
  for (int i = 1; i <= step.Count; ++i) cards.push_back(step.Cards[i]);
  std::string text = std::to_string(step.Kind) + " " + CardsText(cards);
  if (step.Target != 0) text += " >" + CardText(step.Target);
  return text + " =" + std::to_string(step.Points);
}

// The planned melds and lay-offs (steps 3 on), " | " between steps.
std::string PlanText(const Game& game) {
  std::string text;
  for (int i = 3; i <= game.TurnPlanCount; ++i) {
    if (!text.empty()) text += " | ";
    text += StepText(game.TurnPlan[i]);
  }
  return text;
}

// The working hand as the searches expect it: in OpponentHand, the grid from source 5, a
// cleared plan.
void Deal(Game& game, const char* hand, int reserve = 1) {
  SetHand(game, SideOpponent, hand);
  game.DiscardReserve = reserve;
  ClearPlanSteps(game);
  LoadCardMatrix(game, SourceOpponentHand, Mode800);
}

enum class Order { RunsFirst, SetsFirst };

void Search(Game& game, Order order) {
  if (order == Order::RunsFirst) {
    FindRunsInHand(game);
    FindSetsInHand(game);
  } else {
    FindSetsInHand(game);
    FindRunsInHand(game);
  }
  FindLayoffs(game);
}

// ---------------------------------------------------------------------------------------------
// The grid

TEST(LoadCardMatrix, EverySource) {
  Game game;
  SetHand(game, SideOpponent, "AC 5D2 -- KH1");
  SetHand(game, SidePlayer, "2S 3S1");
  game.UnseenCards[1] = C("9C");
  game.UnseenCards[2] = C("9D");
  game.UnseenCount = 2;
  const std::vector<int> pile = ParseCards("4H 7C2 8S1");
  for (std::size_t i = 0; i < pile.size(); ++i) game.DiscardPile[static_cast<int>(i) + 1] = pile[i];
  game.DiscardCount = 3;
  AddTableMeld(game, "6C 6D 6S");   // kept as 6S 6D 6C
  AddTableMeld(game, "TD JD QD");   // kept as QD JD TD
  game.Deck[50] = C("JS");
  game.Deck[51] = C("QS");
  game.Deck[52] = C("KS");
  game.StockNext = 50;

  struct Case {
    int source, second;
    int entered;
    const char* grid;
  };
  const Case cases[] = {
      {SourceOpponentHand, Mode800, 3, "AC=1 5D=2 KH=4"},
      {SourceOpponentMarked, Mode800, 2, "5D=2 KH=4"},
      {SourceOpponentUnmarked, Mode800, 1, "AC=1"},
      {SourcePlayerMarked, Mode800, 1, "3S=2"},
      {SourcePlayerUnmarked, Mode800, 1, "2S=1"},
      {SourceUnseenList, Mode800, 2, "9C=1 9D=2"},
      {SourcePile, 1, 3, "4H=1 7C=2 8S=3"},
      {SourcePile, 2, 2, "7C=2 8S=3"},
      {SourcePile, 4, 0, ""},
      {SourceTableMelds, Mode800, 6, "6C=103 6D=102 6S=101 TD=203 JD=202 QD=201"},
      {SourceTableRuns, Mode800, 3, "TD=203 JD=202 QD=201"},
      {SourceStock, Mode800, 3, "JS=5000 QS=5100 KS=5200"},
      {123, Mode800, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + "/" + std::to_string(c.second));
    game.CardMatrix.Fill(0);
    Cell(game, "2H") = 77;  // a leftover cell: every case here starts afresh
    EXPECT_EQ(LoadCardMatrix(game, c.source, c.second), c.entered);
    EXPECT_EQ(GridText(game), c.grid);
  }

  // 803 adds to what is there; the pile source clears whatever its second argument says.
  LoadCardMatrix(game, SourceOpponentHand, Mode800);
  LoadCardMatrix(game, SourcePlayerMarked, Mode803);
  EXPECT_EQ(GridText(game), "AC=1 3S=2 5D=2 KH=4");
  LoadCardMatrix(game, SourcePile, 3);
  EXPECT_EQ(GridText(game), "8S=3");
  LoadCardMatrix(game, SourcePile, Mode803);
  EXPECT_EQ(GridText(game), "");

  // The stock enters nothing once a single card is left, nor when it is exhausted.
  game.StockNext = 52;
  EXPECT_EQ(LoadCardMatrix(game, SourceStock, Mode800), 0);
  game.StockNext = 53;
  EXPECT_EQ(LoadCardMatrix(game, SourceStock, Mode800), 0);
}

TEST(HasRunOfThree, AcesLowAlwaysHighByPreference) {
  Game game;
  for (const char* card : {"AS", "2S", "3S", "JS", "QS", "KS", "5H", "7H"}) Cell(game, card) = 1;
  struct Case {
    int suit, r;
    bool plain, aceHigh;
  };
  const Case cases[] = {
      {3, 1, true, true},     // A-2-3
      {3, 11, true, true},    // J-Q-K
      {3, 12, false, true},   // Q-K-A only with the preference
      {3, 13, false, false},  // K-A-2 never
      {3, 2, false, false},   // 2-3-4: the four is missing
      {4, 5, false, false},   // 5-_-7
      {3, 0, false, false},
      {3, 14, false, false},
      {0, 1, false, false},
  };
  for (const Case& c : cases) {
    game.PrefAceCanMeldHigh = false;
    EXPECT_EQ(HasRunOfThree(game, c.suit, c.r), c.plain) << c.suit << "/" << c.r;
    game.PrefAceCanMeldHigh = true;
    EXPECT_EQ(HasRunOfThree(game, c.suit, c.r), c.aceHigh) << c.suit << "/" << c.r;
  }
}

TEST(RemoveFromMatrix, RunsFromTheBottomAndWholeSets) {
  Game game;
  for (const char* card : {"3C", "4C", "5C", "6C", "7C", "QS", "KS", "AS"}) Cell(game, card) = 1;
  RemoveRunsFromMatrix(game);
  EXPECT_EQ(GridText(game), "AS=1 6C=1 7C=1 QS=1 KS=1");  // the upper remainder of 3..7 stays
  game.PrefAceCanMeldHigh = true;
  RemoveRunsFromMatrix(game);
  EXPECT_EQ(GridText(game), "6C=1 7C=1");

  game.CardMatrix.Fill(0);
  for (const char* card : {"9C", "9D", "9H", "5S", "5H", "KC", "KD", "KS", "KH"}) Cell(game, card) = 1;
  RemoveSetsFromMatrix(game);
  EXPECT_EQ(GridText(game), "5S=1 5H=1");
}

// ---------------------------------------------------------------------------------------------
// Runs and sets

TEST(FindRunsInHand, EveryStartRankAndItsPoints) {
  // Runs in diamonds with two loose clubs, so the reserve never stops the search.
  struct Case {
    const char* run;
    bool aceHigh;
    int kind, bottom, top;
    const char* meld;  // as the table keeps it, high to low
    int points;
  };
  const Case cases[] = {
      {"AD 2D 3D", false, KindLowAceRun, 1, 3, "3D 2D AD", 6},
      {"2D 3D 4D", false, KindRun, 2, 4, "4D 3D 2D", 9},
      {"5D 6D 7D", false, KindRun, 5, 7, "7D 6D 5D", 18},
      {"8D 9D TD", false, KindRun, 8, 10, "TD 9D 8D", 27},
      {"9D TD JD", false, KindRun, 9, 11, "JD TD 9D", 29},
      {"TD JD QD", false, KindRun, 10, 12, "QD JD TD", 30},
      {"JD QD KD", false, KindRun, 11, 13, "KD QD JD", 30},
      {"QD KD AD", true, KindRun, 12, 14, "AD KD QD", 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    Game game;
    game.PrefAceCanMeldHigh = c.aceHigh;
    Deal(game, (std::string("4C ") + c.run + " 9S").c_str());
    FindRunsInHand(game);
    ASSERT_EQ(game.MeldCount, 1);
    const TableMeld& meld = game.TableMelds[1];
    EXPECT_EQ(meld.Kind, c.kind);
    EXPECT_EQ(meld.Suit, 2);
    EXPECT_EQ(meld.BottomRank, c.bottom);
    EXPECT_EQ(meld.TopRank, c.top);
    EXPECT_EQ(MeldText(game, 1), c.meld);
    EXPECT_EQ(game.PendingMeldCards, 0);
    EXPECT_EQ(game.TurnPlanCount, 3);
    EXPECT_EQ(StepText(game.TurnPlan[3]), std::to_string(c.kind) + " " + c.run + " =" + std::to_string(c.points));
    EXPECT_EQ(game.TurnPlan[3].Suit, 2);
    EXPECT_EQ(HandText(game, SideOpponent), "4C -- -- -- 9S");
    EXPECT_EQ(game.OpponentGapCount, 3);
    EXPECT_EQ(game.OpponentCardCount, 2);
    EXPECT_EQ(GridText(game), "4C=1 9S=5");  // the melded cells are cleared
  }

  // Q-K-A needs the preference; without it the hand melds nothing.
  Game game;
  Deal(game, "4C QD KD AD 9S");
  FindRunsInHand(game);
  EXPECT_EQ(game.MeldCount, 0);
  EXPECT_EQ(CountPlannedActions(game), 0);
}

TEST(FindSetsInHand, PointsPerCard) {
  struct Case {
    const char* set;
    const char* meld;
    int points;
  };
  const Case cases[] = {
      {"AC AD AH", "AH AD AC", 45},  // aces count 15 a card here
      {"7S 7C 7D", "7S 7D 7C", 21},
      {"7C 7D 7S 7H", "7H 7S 7D 7C", 28},
      {"KC KH KS", "KH KS KC", 30},
      {"TC TD TS TH", "TH TS TD TC", 40},
      {"X1 X2 X3", "X3 X2 X1", 60},  // row 14 (jokers) counts 20 a card
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    Game game;
    Deal(game, (std::string(c.set) + " 3C 9S").c_str());
    FindSetsInHand(game);
    ASSERT_EQ(game.MeldCount, 1);
    const TableMeld& meld = game.TableMelds[1];
    const int rank = GetCardRank(ParseCards(c.set).front());
    EXPECT_EQ(meld.Kind, KindSet);
    EXPECT_EQ(meld.Suit, 999);
    EXPECT_EQ(meld.TopRank, rank);
    EXPECT_EQ(meld.BottomRank, rank);
    EXPECT_EQ(MeldText(game, 1), c.meld);
    const PlanStep& step = game.TurnPlan[3];
    EXPECT_EQ(step.Kind, KindSet);
    EXPECT_EQ(step.Suit, 999);
    EXPECT_EQ(step.Count, meld.Count);
    EXPECT_EQ(step.Points, c.points);
    // The plan lists the set in suit order, Clubs first.
    std::vector<int> stepCards(step.Cards.begin(), step.Cards.begin() + step.Count);
    std::vector<int> sorted = stepCards;
    std::sort(sorted.begin(), sorted.end(), [](int a, int b) { return GetCardSuit(a) < GetCardSuit(b); });
    EXPECT_EQ(stepCards, sorted);
    EXPECT_EQ(game.OpponentCardCount, 2);
  }
}

TEST(MeldSearch, LongRunGivesItsTopThreeThenLayoffs) {
  Game game;
  Deal(game, "5C 6C 7C 8C 9C KD");
  Search(game, Order::RunsFirst);
  EXPECT_EQ(PlanText(game), "5 7C 8C 9C =24 | 6 6C >7C =6 | 6 5C >6C =5");
  ASSERT_EQ(game.MeldCount, 1);
  EXPECT_EQ(MeldText(game, 1), "9C 8C 7C 6C 5C");
  EXPECT_EQ(game.TableMelds[1].BottomRank, 5);
  EXPECT_EQ(game.TableMelds[1].TopRank, 9);
  EXPECT_EQ(HandText(game, SideOpponent), "-- -- -- -- -- KD");
  EXPECT_EQ(game.OpponentCardCount, 1);
  EXPECT_EQ(CountPlannedActions(game), 3);
}

TEST(MeldSearch, FourSevensBesideARunOfDiamonds) {
  // Runs first takes 6-7-8 of diamonds, then the other three sevens. Sets first keeps the
  // seven of diamonds out of the set (three partners and a place in a run: it rates 147), so
  // the run still forms. Either way the king of spades alone is left.
  for (Order order : {Order::RunsFirst, Order::SetsFirst}) {
    SCOPED_TRACE(order == Order::RunsFirst ? "runs first" : "sets first");
    Game game;
    Deal(game, "7C 7D 7S 7H 6D 8D KS");
    Search(game, order);
    EXPECT_EQ(PlanText(game), order == Order::RunsFirst ? "5 6D 7D 8D =21 | 3 7C 7S 7H =21"
                                                        : "3 7C 7S 7H =21 | 5 6D 7D 8D =21");
    EXPECT_EQ(HandText(game, SideOpponent), "-- -- -- -- -- -- KS");
  }

  // Only the exact total keeps a card out: with the five of diamonds beside the run the seven
  // rates 177, goes into a set of four, and the diamonds no longer make a run.
  Game game;
  Deal(game, "7C 7D 7S 7H 5D 6D 8D KS");
  Search(game, Order::SetsFirst);
  EXPECT_EQ(PlanText(game), "3 7C 7D 7S 7H =28");
  EXPECT_EQ(game.OpponentCardCount, 4);
}

TEST(MeldSearch, RankAndRunOnlyPreferences) {
  const char* hand = "AC 2C 3C 7D 7S 7H KS";
  Game game;
  game.PrefRankMeldsOnly = true;
  Deal(game, hand);
  Search(game, Order::RunsFirst);
  EXPECT_EQ(PlanText(game), "3 7D 7S 7H =21");

  game.PrefRankMeldsOnly = false;
  game.PrefRunMeldsOnly = true;
  game.MeldCount = 0;
  Deal(game, hand);
  Search(game, Order::SetsFirst);
  EXPECT_EQ(PlanText(game), "4 AC 2C 3C =6");
}

TEST(MeldSearch, DiscardReserveLimits) {
  struct Case {
    const char* hand;
    int reserve;
    const char* plan;
    int left;
  };
  const Case cases[] = {
      // With one card to keep, three cards are too few to meld.
      {"AC 2C 3C", 1, "", 3},
      {"7C 7D 7S", 1, "", 3},
      {"AC 2C 3C", 0, "4 AC 2C 3C =6", 0},
      {"7C 7D 7S", 0, "3 7C 7D 7S =21", 0},
      // Four of a kind with four cards held: the last card is kept back.
      {"7C 7D 7S 7H", 1, "3 7C 7D 7S =21", 1},
      {"7C 7D 7S 7H", 0, "3 7C 7D 7S 7H =28", 0},
      // A run and a lay-off: the lay-off stops at the one card kept.
      {"4C 5C 6C 7C", 1, "5 5C 6C 7C =18", 1},
      {"4C 5C 6C 7C", 0, "5 5C 6C 7C =18 | 6 4C >5C =4", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " reserve " + std::to_string(c.reserve));
    Game game;
    Deal(game, c.hand, c.reserve);
    Search(game, Order::RunsFirst);
    EXPECT_EQ(PlanText(game), c.plan);
    EXPECT_EQ(game.OpponentCardCount, c.left);
  }

  // Lay-offs onto a table meld stop as soon as the reserve is reached.
  Game game;
  AddTableMeld(game, "5H 6H 7H");
  Deal(game, "8H 9H TH", 1);
  FindLayoffs(game);
  EXPECT_EQ(PlanText(game), "6 8H >7H =8 | 6 9H >8H =9");
  EXPECT_EQ(HandText(game, SideOpponent), "-- -- TH");
}

// ---------------------------------------------------------------------------------------------
// Lay-offs

TEST(FindLayoffs, TargetsPointsAndTheMeldRecord) {
  struct Case {
    const char* table;
    const char* card;
    bool aceHigh;
    const char* step;  // "" when the card does not fit
    const char* meld;
    int kind, bottom, top;
  };
  const Case cases[] = {
      {"5H 6H 7H", "4H", false, "6 4H >5H =4", "7H 6H 5H 4H", KindRun, 4, 7},
      {"5H 6H 7H", "8H", false, "6 8H >7H =8", "8H 7H 6H 5H", KindRun, 5, 8},
      {"5H 6H 7H", "4C", false, "", "7H 6H 5H", KindRun, 5, 7},
      {"TH JH QH", "KH", false, "6 KH >QH =10", "KH QH JH TH", KindRun, 10, 13},
      {"TH JH QH", "9H", false, "6 9H >TH =9", "QH JH TH 9H", KindRun, 9, 12},
      // A low ace makes the run a low-ace run; a high ace needs the preference and counts 11.
      {"2H 3H 4H", "AH", false, "6 AH >2H =1", "4H 3H 2H AH", KindLowAceRun, 1, 4},
      {"JH QH KH", "AH", true, "6 AH >KH =11", "AH KH QH JH", KindRun, 11, 14},
      {"JH QH KH", "AH", false, "", "KH QH JH", KindRun, 11, 13},
      // Sets: the card of the set's rank; an ace onto aces counts 11 with the preference.
      {"9C 9D 9H", "9S", false, "6 9S >9H =9", "9H 9S 9D 9C", KindSet, 9, 9},
      {"TC TD TH", "TS", false, "6 TS >TH =10", "TH TS TD TC", KindSet, 10, 10},
      {"AC AD AH", "AS", false, "6 AS >AH =1", "AH AS AD AC", KindSet, 1, 1},
      {"AC AD AH", "AS", true, "6 AS >AH =11", "AH AS AD AC", KindSet, 1, 1},
      {"AC AD AH", "2S", false, "", "AH AD AC", KindSet, 1, 1},
      {"X1 X2 X3", "X4", false, "6 X4 >X3 =20", "X4 X3 X2 X1", KindSet, 14, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " onto " + c.table + (c.aceHigh ? " (ace high)" : ""));
    Game game;
    game.PrefAceCanMeldHigh = c.aceHigh;
    AddTableMeld(game, c.table);
    Deal(game, (std::string(c.card) + " 2C").c_str());
    FindLayoffs(game);
    EXPECT_EQ(PlanText(game), c.step);
    EXPECT_EQ(MeldText(game, 1), c.meld);
    const TableMeld& meld = game.TableMelds[1];
    EXPECT_EQ(meld.Kind, c.kind);
    EXPECT_EQ(meld.BottomRank, c.bottom);
    EXPECT_EQ(meld.TopRank, c.top);
    EXPECT_FALSE(game.NewMeldMode);
    if (*c.step != '\0') {
      EXPECT_EQ(game.TurnPlan[3].Suit, meld.Suit);
      EXPECT_EQ(game.CurrentMeldIndex, 1);
      EXPECT_EQ(game.CurrentMeldKind, c.kind);
      EXPECT_EQ(game.PendingMeldCards, 0);
      EXPECT_EQ(HandText(game, SideOpponent), "-- 2C");
      EXPECT_EQ(Cell(game, c.card), 0);
    } else {
      EXPECT_EQ(game.OpponentCardCount, 2);
    }
  }
}

TEST(FindLayoffs, SetOfAcesKeptWithRankFourteen) {
  // The opponent's own lay-down may record a set of aces with top rank 14: an ace still fits.
  Game game;
  AddTableMeld(game, "AC AD AH");
  game.TableMelds[1].TopRank = 14;
  Deal(game, "AS 2C");
  FindLayoffs(game);
  EXPECT_EQ(PlanText(game), "6 AS >AH =1");
}

TEST(FindLayoffs, MeldsOfASideThatWentGinAreClosed) {
  Game game;
  AddTableMeld(game, "5H 6H 7H");  // laid by the side that went gin
  AddTableMeld(game, "9C 9D 9S");
  game.GinMeldCount = 1;
  Deal(game, "8H 9H 2C");
  FindLayoffs(game);
  EXPECT_EQ(PlanText(game), "6 9H >9S =9");
  EXPECT_EQ(HandText(game, SideOpponent), "8H -- 2C");

  game.PrefLayoffOnGin = true;
  game.TableMelds[2].Count = 3;
  Deal(game, "8H 9H 2C");
  FindLayoffs(game);
  EXPECT_EQ(PlanText(game), "6 8H >7H =8 | 6 9H >8H =9");  // melds are tried in laying order
}

TEST(FindLayoffs, NothingWithoutMelds) {
  RecordingTableOps ops;
  Game game;
  game.ops = &ops;
  game.NewMeldMode = true;
  Deal(game, "8H 9H 2C");
  FindLayoffs(game);
  EXPECT_EQ(game.TurnPlanCount, 2);
  EXPECT_TRUE(game.NewMeldMode);  // returned before touching anything
  EXPECT_EQ(ops.doEventsCount, 0);
}

// ---------------------------------------------------------------------------------------------
// Events and the AutoPlayer stop request

// Unchecks the AutoPlayer menu item once a given number of event runs have passed.
class StopAfterEvents : public RecordingTableOps {
 public:
  explicit StopAfterEvents(int n) : left_(n) {}
  void DoEvents() override {
    RecordingTableOps::DoEvents();
    if (--left_ == 0) autoPlayChecked = false;
  }

 private:
  int left_;
};

TEST(MeldSearch, LetsEventsRunAndStopsOnRequest) {
  // Events run after each suit of the run search and after each rank of the set search.
  {
    RecordingTableOps ops;
    Game game;
    game.ops = &ops;
    Deal(game, "2C 4C 6C 8D TD QS AS 3H 5H 7H");
    FindRunsInHand(game);
    EXPECT_EQ(ops.doEventsCount, 4);
    FindSetsInHand(game);
    EXPECT_EQ(ops.doEventsCount, 4 + 14);
    // And after each meld tried for each card: two melds, two cards.
    AddTableMeld(game, "9S TS JS");
    AddTableMeld(game, "KC KD KH");
    Deal(game, "2C 4C");
    FindLayoffs(game);
    EXPECT_EQ(ops.doEventsCount, 18 + 4);
  }
  // A stop request after the first suit: the clubs run is laid, the hearts run is not.
  {
    StopAfterEvents ops(1);
    Game game;
    game.ops = &ops;
    game.AutoPlayRunning = true;
    Deal(game, "2C 3C 4C 5H 6H 7H KS");
    Search(game, Order::RunsFirst);
    EXPECT_EQ(PlanText(game), "5 2C 3C 4C =9");
    EXPECT_EQ(game.OpponentCardCount, 4);
  }
  // Already stopped: nothing at all is laid, not even lay-offs.
  {
    RecordingTableOps ops;
    ops.autoPlayChecked = false;
    Game game;
    game.ops = &ops;
    game.AutoPlayRunning = true;
    AddTableMeld(game, "9S TS JS");
    Deal(game, "2C 3C 4C 7D 7S 7H QS KS");
    Search(game, Order::SetsFirst);
    EXPECT_EQ(PlanText(game), "");
    EXPECT_EQ(game.MeldCount, 1);
    EXPECT_EQ(game.OpponentCardCount, 8);
  }
}

// ---------------------------------------------------------------------------------------------
// The plan helpers

TEST(PlanSteps, ClearCountAndAppend) {
  Game game;
  for (int i = 1; i <= MaxPlanSteps; ++i) {
    game.TurnPlan[i].Kind = KindLayoff;
    game.TurnPlan[i].Count = 1;
    game.TurnPlan[i].Cards[1] = C("5C");
  }
  game.TurnPlanCount = 9;
  EXPECT_EQ(CountPlannedActions(game), 7);  // steps 3..9
  game.TurnPlan[5].Kind = KindEmpty;        // a step emptied by the knock decision
  EXPECT_EQ(CountPlannedActions(game), 6);

  ClearPlanSteps(game);
  EXPECT_EQ(game.TurnPlanCount, 2);
  EXPECT_EQ(game.TurnPlan[1].Kind, KindLayoff);  // the draw step is not the plan's to clear
  for (int i = 2; i <= MaxPlanSteps; ++i) EXPECT_EQ(game.TurnPlan[i], PlanStep{}) << i;
  EXPECT_EQ(CountPlannedActions(game), 0);

  game.TurnPlan[7].Kind = KindSet;  // stale content is replaced by an empty step
  for (int i = 3; i <= MaxPlanSteps; ++i) {
    EXPECT_EQ(AppendPlanStep(game), i);
    EXPECT_EQ(game.TurnPlan[i], PlanStep{});
    game.TurnPlan[i].Kind = KindDiscard;
  }
  EXPECT_EQ(CountPlannedActions(game), MaxPlanSteps - 2);
  // A full plan refuses further steps and stays as it is.
  const Plan full = game.TurnPlan;
  EXPECT_EQ(AppendPlanStep(game), 0);
  EXPECT_EQ(game.TurnPlanCount, MaxPlanSteps);
  EXPECT_EQ(game.TurnPlan, full);
}

TEST(PlanSteps, SearchesStopWhenThePlanIsFull) {
  // Room for one more step: the first run is planned and laid, the second is not; the set
  // and the lay-off of the two of clubs find no room either, and nothing leaves the hand
  // without its step.
  Game game;
  Deal(game, "2C 3C 4C 5C 5H 6H 7H 9D 9S 9H 8H");
  game.TurnPlanCount = MaxPlanSteps - 1;
  Search(game, Order::RunsFirst);
  EXPECT_EQ(game.TurnPlanCount, MaxPlanSteps);
  EXPECT_EQ(StepText(game.TurnPlan[MaxPlanSteps]), "5 3C 4C 5C =12");
  EXPECT_EQ(game.MeldCount, 1);
  EXPECT_EQ(MeldText(game, 1), "5C 4C 3C");
  EXPECT_EQ(game.OpponentCardCount, 8);
}

// ---------------------------------------------------------------------------------------------
// Brute force: every meld laid is a valid set or run, no card is lost or used twice, the
// hand counts stay consistent, each step's points are its cards' valuation, and nothing the
// search could still lay is left in the hand.

// The points a step removes, worked out from its cards alone.
int ExpectedPoints(const Game& game, const PlanStep& step, const std::map<int, TableMeld>& meldOfTarget) {
  const bool aceHigh = IsAceHighAllowed(game);
  if (step.Kind == KindSet) {
    const int rank = GetCardRank(step.Cards[1]);
    return rank == 1 ? 15 * step.Count : GetCardPointValue(step.Cards[1]) * step.Count;
  }
  if (step.Kind == KindLowAceRun || step.Kind == KindRun) {
    int sum = 0;
    for (int i = 1; i <= step.Count; ++i) {
      const int card = step.Cards[i];
      // A run's ace is high unless the run starts with it.
      sum += (GetCardRank(card) == 1 && step.Kind == KindRun) ? 11 : GetCardPointValue(card);
    }
    return sum;
  }
  // A lay-off: an ace counts 11 on top of a king or (with ace high) onto aces.
  const int card = step.Cards[1];
  if (GetCardRank(card) != 1) return GetCardPointValue(card);
  const auto it = meldOfTarget.find(step.Target / 10);
  if (it == meldOfTarget.end()) return -1;
  if (it->second.Kind == KindSet) return aceHigh ? 11 : 1;
  return GetCardRank(step.Target) == 13 ? 11 : 1;
}

// Whether the cards form a valid meld of the given kind, sorted high to low with the
// record's ranks and suit.
std::string MeldProblem(const Game& game, const TableMeld& meld) {
  if (meld.Count < 3 || meld.Count > MaxMeldCards) return "bad count";
  std::vector<int> cards;
  for (int i = 1; i <= meld.Count; ++i) cards.push_back(meld.Cards[i]);
  if (meld.Kind == KindSet) {
    if (meld.Count > 4 || meld.Suit != 999) return "bad set record";
    std::set<int> suits;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (GetCardRank(cards[i]) != GetCardRank(cards[0])) return "mixed ranks in a set";
      suits.insert(GetCardSuit(cards[i]));
      if (i > 0 && GetCardSuit(cards[i]) >= GetCardSuit(cards[i - 1])) return "set not sorted";
    }
    if (meld.TopRank != GetCardRank(cards[0]) || meld.BottomRank != meld.TopRank) return "set ranks";
    return "";
  }
  if (meld.Kind != KindRun && meld.Kind != KindLowAceRun) return "bad kind";
  auto value = [&](int c) {
    const int r = GetCardRank(c);
    return r == 1 && meld.Kind == KindRun ? 14 : r;
  };
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (GetCardSuit(cards[i]) != meld.Suit) return "mixed suits in a run";
    if (i > 0 && value(cards[i]) != value(cards[i - 1]) - 1) return "run not consecutive or not sorted";
  }
  if (meld.Kind == KindLowAceRun && value(cards.back()) != 1) return "low-ace run without a low ace";
  if (value(cards[0]) == 14 && !IsAceHighAllowed(game)) return "high ace without the preference";
  if (meld.TopRank != value(cards[0]) || meld.BottomRank != value(cards.back())) return "run ranks";
  return "";
}

// Whether the card could still go onto the meld (independent of the search's own test).
bool Fits(const Game& game, int card, const TableMeld& meld) {
  const int rank = GetCardRank(card);
  if (meld.Kind == KindSet) return rank == GetCardRank(meld.Cards[1]);
  if (GetCardSuit(card) != meld.Suit) return false;
  if (rank == 1) return meld.BottomRank == 2 || (meld.TopRank == 13 && IsAceHighAllowed(game));
  return rank == meld.BottomRank - 1 || rank == meld.TopRank + 1;
}

std::multiset<int> CardsOnTableAndInHand(const Game& game) {
  std::multiset<int> cards;
  for (int i = 1; i <= game.OpponentSlotCount; ++i)
    if (game.OpponentHand[i] != EmptySlot) cards.insert(game.OpponentHand[i] / 10);
  for (int m = 1; m <= game.MeldCount; ++m)
    for (int i = 1; i <= game.TableMelds[m].Count; ++i) cards.insert(game.TableMelds[m].Cards[i] / 10);
  return cards;
}

// Lays a few random valid melds from the cards not in the hand, as the other side might have.
void LayRandomTableMelds(Game& game, std::vector<int>& rest, platform::Random& rng) {
  const int wanted = rng.Between(0, 3);
  for (int tries = 0; tries < 40 && game.MeldCount < wanted; ++tries) {
    const int pick = rest[static_cast<std::size_t>(rng.Between(0, static_cast<int>(rest.size()) - 1))];
    const int rank = GetCardRank(pick), suit = GetCardSuit(pick);
    std::vector<int> meld;
    if (rng.Between(0, 1) == 0) {
      for (int s = 1; s <= 4; ++s) {
        const int c = 10 * ((s - 1) * 13 + rank);
        if (std::find(rest.begin(), rest.end(), c) != rest.end()) meld.push_back(c);
      }
      if (meld.size() > 3) meld.resize(3);
    } else if (rank <= 11) {
      for (int r = rank; r < rank + 3; ++r) {
        const int c = 10 * ((suit - 1) * 13 + r);
        if (std::find(rest.begin(), rest.end(), c) != rest.end()) meld.push_back(c);
      }
    }
    if (meld.size() != 3) continue;
    AddTableMeld(game, CardsText(meld));
    for (int c : meld) rest.erase(std::find(rest.begin(), rest.end(), c));
  }
}

TEST(MeldSearch, BruteForceOverRandomHands) {
  platform::Random rng(20240611);
  int melds = 0, layoffs = 0;
  for (int deal = 0; deal < 3000; ++deal) {
    Game game;
    game.PrefAceCanMeldHigh = deal % 3 == 0;
    game.DiscardReserve = deal % 5 == 0 ? 0 : 1;
    std::vector<int> deck;
    for (int n = 1; n <= 52; ++n) deck.push_back(10 * n);
    for (int i = 51; i > 0; --i) std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(rng.Between(0, i))]);
    const int handSize = 10 + deal % 2;
    std::vector<int> hand(deck.begin(), deck.begin() + handSize);
    std::vector<int> rest(deck.begin() + handSize, deck.end());
    LayRandomTableMelds(game, rest, rng);
    if (deal % 7 == 0) game.GinMeldCount = game.MeldCount > 0 ? 1 : 0;
    SetHand(game, SideOpponent, CardsText(hand));
    const int tableMeldsBefore = game.MeldCount;
    const std::multiset<int> cardsBefore = CardsOnTableAndInHand(game);
    SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
    const Game before = game;

    for (Order order : {Order::RunsFirst, Order::SetsFirst}) {
      SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
      ClearPlanSteps(game);
      LoadCardMatrix(game, SourceOpponentHand, Mode800);
      std::map<int, int> meldCardBefore;  // table card -> its meld, before the pass
      for (int m = 1; m <= game.MeldCount; ++m)
        for (int i = 1; i <= game.TableMelds[m].Count; ++i) meldCardBefore[game.TableMelds[m].Cards[i] / 10] = m;
      Search(game, order);
      const std::string context = "deal " + std::to_string(deal) + (order == Order::RunsFirst ? " runs" : " sets") +
                                  "\n" + DescribeGame(game) + "plan: " + PlanText(game);

      ASSERT_EQ(CardsOnTableAndInHand(game), cardsBefore) << context;
      int slots = 0, gaps = 0;
      for (int i = 1; i <= game.OpponentSlotCount; ++i) (game.OpponentHand[i] == EmptySlot ? gaps : slots)++;
      ASSERT_EQ(game.OpponentGapCount, gaps) << context;
      ASSERT_EQ(game.OpponentCardCount, slots) << context;
      ASSERT_EQ(game.OpponentSlotCount, handSize) << context;
      for (int m = 1; m <= game.MeldCount; ++m) ASSERT_EQ(MeldProblem(game, game.TableMelds[m]), "") << m << context;

      // The cards the plan names are exactly the cards that left the hand, each once.
      std::multiset<int> planned, left;
      std::map<int, TableMeld> meldOfTarget;
      for (int m = 1; m <= game.MeldCount; ++m)
        for (int i = 1; i <= game.TableMelds[m].Count; ++i) meldOfTarget[game.TableMelds[m].Cards[i] / 10] = game.TableMelds[m];
      bool seenLayoff = false;
      for (int s = 3; s <= game.TurnPlanCount; ++s) {
        const PlanStep& step = game.TurnPlan[s];
        ASSERT_TRUE(step.Kind >= KindSet && step.Kind <= KindLayoff) << context;
        if (step.Kind == KindLayoff) {
          seenLayoff = true;
          ++layoffs;
        } else {
          ASSERT_FALSE(seenLayoff) << "melds come before lay-offs\n" << context;
          ++melds;
        }
        for (int i = 1; i <= step.Count; ++i) planned.insert(step.Cards[i] / 10);
        ASSERT_EQ(step.Points, ExpectedPoints(game, step, meldOfTarget)) << StepText(step) << "\n" << context;
        if (step.Kind == KindLayoff) {
          // A lay-off onto a meld of the side that went gin needs the preference.
          const auto wasOnTable = meldCardBefore.find(step.Target / 10);
          if (wasOnTable != meldCardBefore.end()) {
            ASSERT_GT(wasOnTable->second, game.GinMeldCount) << context;
          }
        }
      }
      for (int c : hand) {
        bool held = false;
        for (int i = 1; i <= game.OpponentSlotCount; ++i) held = held || game.OpponentHand[i] / 10 == c / 10;
        if (!held) left.insert(c / 10);
      }
      ASSERT_EQ(planned, left) << context;
      ASSERT_GE(game.OpponentCardCount, std::min(handSize, game.DiscardReserve)) << context;
      ASSERT_GE(game.MeldCount, tableMeldsBefore) << context;

      // Completeness: with cards to spare, no run, set or lay-off is left in the hand.
      if (game.OpponentCardCount >= game.DiscardReserve + 3) {
        LoadCardMatrix(game, SourceOpponentHand, Mode800);
        for (int suit = 1; suit <= 4; ++suit)
          for (int r = 1; r <= 12; ++r) ASSERT_FALSE(HasRunOfThree(game, suit, r)) << suit << " " << r << context;
        for (int rank = 1; rank <= 13; ++rank) {
          int n = 0;
          for (int suit = 1; suit <= 4; ++suit) n += game.CardMatrix(rank, suit) != 0;
          ASSERT_LT(n, 3) << rank << context;
        }
      }
      if (game.OpponentCardCount > game.DiscardReserve)
        for (int i = 1; i <= game.OpponentSlotCount; ++i) {
          if (game.OpponentHand[i] == EmptySlot) continue;
          for (int m = game.PrefLayoffOnGin ? 1 : game.GinMeldCount + 1; m <= game.MeldCount; ++m)
            ASSERT_FALSE(Fits(game, game.OpponentHand[i], game.TableMelds[m]))
                << CardText(game.OpponentHand[i]) << " onto meld " << m << "\n" << context;
        }
    }

    // The snapshot puts hand and table back exactly.
    SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
    ASSERT_EQ(HandText(game, SideOpponent), HandText(before, SideOpponent));
    ASSERT_EQ(game.OpponentCardCount, before.OpponentCardCount);
    ASSERT_EQ(game.MeldCount, before.MeldCount);
    ASSERT_EQ(game.TableMelds, before.TableMelds);
  }
  // The random hands exercise both kinds of step.
  EXPECT_GT(melds, 2000);
  EXPECT_GT(layoffs, 2000);
}

}  // namespace
}  // namespace gin
