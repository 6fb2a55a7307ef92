// The turn planner: the merges of lay-offs into melds and into pairs, the best plan and its
// copies, the Assistant's plans on exchanged hands, the deadwood counter, the meldable-card
// test, and that planning of any kind leaves the game as it found it.
#include "gin/planner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/opponent.h"
#include "gin/opponent_turn.h"
#include "gin/rating.h"
#include "gin/tests/turn_fixtures.h"

namespace gin {
namespace {

using turn_fixtures::C;
using turn_fixtures::PlanningTrace;
using turn_fixtures::TurnFixture;

std::vector<int> StepCards(const PlanStep& step) {
  std::vector<int> cards;
  for (int i = 1; i <= step.Count; ++i) cards.push_back(step.Cards[i]);
  return cards;
}

std::vector<int> Cards(const char* text) { return ParseCards(text); }

std::vector<int> CardNumbers(std::vector<int> codes) {
  for (int& c : codes) c /= 10;
  return codes;
}

int CountKind(const Game& game, int kind) {
  int n = 0;
  for (int i = 3; i <= game.TurnPlanCount; ++i) n += game.TurnPlan[i].Kind == kind ? 1 : 0;
  return n;
}

int FirstStepOfKind(const Game& game, int kind) {
  for (int i = 3; i <= game.TurnPlanCount; ++i)
    if (game.TurnPlan[i].Kind == kind) return i;
  return 0;
}

// Plans for the opponent as its turn does: the melds, then the merge.
void PlanAndMerge(Game& game) {
  ClearPlanSteps(game);
  ASSERT_TRUE(PlanOpponentMelds(game));
  MergeLayoffsIntoMelds(game);
}

// ---- merging ----

TEST(MergeLayoffsIntoMelds, ALongRunPlannedFromTheTopFoldsBackIntoOneMeld) {
  TurnFixture f;
  f.game.AiSkill = SkillExpert;
  f.Position("5H 6H 7H 8H 9H 2C 2D KS QD JC 4S", "AC 3C 4C 5C 6C 7C 8C TC AD 3D", "KH1");
  const PlanningTrace before = PlanningTrace::Of(f.game);
  PlanAndMerge(f.game);
  PlanningTrace after = PlanningTrace::Of(f.game);
  after.OpponentSummary = before.OpponentSummary;  // the opponent's own discard analysis
  EXPECT_TRUE(after == before) << after.Diff(before);

  ASSERT_EQ(CountKind(f.game, KindRun), 1);
  const PlanStep& run = f.game.TurnPlan[FirstStepOfKind(f.game, KindRun)];
  EXPECT_EQ(StepCards(run), Cards("5H 6H 7H 8H 9H"));
  EXPECT_EQ(run.Points, 24 + 6 + 5);  // 7-8-9, then the six and the five
  EXPECT_EQ(CountKind(f.game, KindLayoff), 0);
}

TEST(MergeLayoffsIntoMelds, AMergedMeldOfMoreThanFiveCardsIsCopiedWhole) {
  // A run planned with three lay-offs below it: one meld step of six cards.
  TurnFixture f;
  f.Position("4H 5H 6H 7H 8H 9H 2C KS QD JC 3S", "AC 3C 4C 5C 6C 7C 8C TC AD 3D", "KH1");
  ClearPlanSteps(f.game);
  auto add = [&](int kind, const char* cards, const char* target, int points) {
    PlanStep& s = f.game.TurnPlan[AppendPlanStep(f.game)];
    const auto codes = ParseCards(cards);
    s.Kind = kind;
    s.Count = static_cast<int>(codes.size());
    for (int i = 0; i < s.Count; ++i) s.Cards[i + 1] = codes[i];
    s.Suit = 4;
    s.Target = target[0] != 0 ? C(target) : 0;
    s.Points = points;
  };
  add(KindRun, "7H 8H 9H", "", 24);
  add(KindLayoff, "6H", "7H", 6);
  add(KindLayoff, "5H", "6H", 5);
  add(KindLayoff, "4H", "5H", 4);
  MergeLayoffsIntoMelds(f.game);
  ASSERT_EQ(StepCards(f.game.TurnPlan[3]), Cards("4H 5H 6H 7H 8H 9H"));

  // The best plan and the plan carried out keep every card of the step ...
  SaveBestPlan(f.game);
  ClearPlanSteps(f.game);
  RestoreBestPlan(f.game);
  EXPECT_EQ(StepCards(f.game.TurnPlan[3]), Cards("4H 5H 6H 7H 8H 9H"));
  CopyPlanForExecution(f.game);
  EXPECT_TRUE(f.game.ExecutionPlan[3] == f.game.TurnPlan[3]);
  // ... and all six go to the table as one meld.
  ExecuteOpponentPlan(f.game);
  ASSERT_EQ(f.game.MeldCount, 1);
  EXPECT_EQ(f.game.TableMelds[1].Count, 6);
  EXPECT_EQ(f.game.OpponentCardCount, 5);
  EXPECT_EQ(CheckInvariants(f.game), "");
  EXPECT_EQ(turn_fixtures::TableProblems(f.game), "");
}

TEST(MergeLayoffsIntoMelds, ASetTakesItsFourthCardAndARunItsNeighbours) {
  Game game;
  ClearPlanSteps(game);
  auto add = [&](int kind, const char* cards, int target, int points) {
    PlanStep& s = game.TurnPlan[AppendPlanStep(game)];
    s.Kind = kind;
    const auto codes = ParseCards(cards);
    s.Count = static_cast<int>(codes.size());
    for (int i = 0; i < s.Count; ++i) s.Cards[i + 1] = codes[i];
    s.Suit = kind == KindSet ? 999 : GetCardSuit(codes.front());
    s.Target = target;
    s.Points = points;
  };
  add(KindSet, "7C 7D 7S", 0, 21);
  add(KindRun, "2D 3D 4D", 0, 9);
  add(KindLayoff, "7H", C("7S"), 7);  // onto the set
  add(KindLayoff, "5D", C("4D"), 5);  // above the run
  add(KindLayoff, "AD", C("2D"), 1);  // an ace below a two
  add(KindLayoff, "9H", C("KC"), 9);  // onto a card of no planned meld: stays
  MergeLayoffsIntoMelds(game);
  EXPECT_EQ(StepCards(game.TurnPlan[3]), Cards("7C 7D 7S 7H"));
  EXPECT_EQ(game.TurnPlan[3].Points, 28);
  EXPECT_EQ(StepCards(game.TurnPlan[4]), Cards("AD 2D 3D 4D 5D"));
  EXPECT_EQ(game.TurnPlan[4].Kind, KindLowAceRun);
  EXPECT_EQ(game.TurnPlan[4].Points, 15);
  for (int i = 5; i <= 7; ++i) EXPECT_EQ(game.TurnPlan[i].Kind, KindEmpty) << i;
  EXPECT_EQ(game.TurnPlan[8].Kind, KindLayoff);
}

TEST(MergeLayoffsIntoMelds, TwoCardsExtendingEachOtherBecomeOneLayoffNextCardFirst) {
  struct Case {
    const char* hand;
    const char* pair;     // as planned
    const char* target;
    const char* laidFirst;
  } cases[] = {
      {"9H TH 2C 5S KD", "9H TH", "8H", "9H"},  // above 6-7-8: the nine first
      {"4H 5H 2C 9S KD", "4H 5H", "6H", "5H"},  // below it: the five first
  };
  for (const Case& c : cases) {
    TurnFixture f;
    f.game.KnockState = SidePlayer;  // the player went down: the opponent lays off
    f.game.DiscardReserve = 0;
    f.Position(c.hand, "JC QC KC 3D 4D 5D", "2D1", {"6H 7H 8H"});
    PlanAndMerge(f.game);
    ASSERT_EQ(CountKind(f.game, KindLayoff), 1) << c.hand;
    const int step = FirstStepOfKind(f.game, KindLayoff);
    EXPECT_EQ(StepCards(f.game.TurnPlan[step]), Cards(c.pair)) << c.hand;
    EXPECT_EQ(f.game.TurnPlan[step].Target, C(c.target)) << c.hand;
    CopyPlanForExecution(f.game);
    OrderLayoffPair(f.game, step);
    EXPECT_EQ(f.game.ExecutionPlan[step].Cards[1], C(c.laidFirst)) << c.hand;
  }
}

// ---- plan bookkeeping ----

TEST(PlanBookkeeping, BestPlanCarriesTheDrawInformationAndTheSummary) {
  TurnFixture f;
  f.Position("3S 4S 5S 9D KC", "AC 2C 3C", "2H1 4H1");
  ClearPlanSteps(f.game);
  f.game.PickedDiscardIndex = 2;
  f.game.CardTakenFromPile = C("4H1");
  f.game.OpponentSummary = {2, 3, 4};
  PlanOpponentDiscard(f.game);
  f.game.OpponentSummary = {2, 3, 4};
  SaveBestPlan(f.game);
  const PlanStep& draw = f.game.BestPlan[1];
  EXPECT_EQ(draw.Count, 3);
  EXPECT_EQ(draw.Cards[DrawInfoPileIndex], 2);
  EXPECT_EQ(draw.Cards[DrawInfoPileSize], 2);
  EXPECT_EQ(draw.Cards[DrawInfoDeadwood], 3 + 4 + 5 + 9 + 10);
  EXPECT_EQ(draw.Cards[DrawInfoCardTaken], C("4H1"));
  EXPECT_EQ(draw.Cards[DrawInfoHighestSlot], 5);

  f.game.PickedDiscardIndex = 0;
  f.game.CardTakenFromPile = 0;
  f.game.OpponentSummary = {};
  ClearPlanSteps(f.game);
  RestoreBestPlan(f.game);
  EXPECT_EQ(f.game.TurnPlanCount, 3);
  EXPECT_EQ(f.game.PickedDiscardIndex, 2);
  EXPECT_EQ(f.game.CardTakenFromPile, C("4H1"));
  EXPECT_EQ(f.game.OpponentSummary, (HandSummary{2, 3, 4}));
  EXPECT_EQ(f.game.TurnPlan[3].Kind, KindDiscard);
}

TEST(PlanBookkeeping, ADiscardOfTheTakenCardIsRecognised) {
  Game game;
  turn_fixtures::SetPile(game, "2H1 4H1");
  ClearPlanSteps(game);
  PlanStep& discard = game.TurnPlan[AppendPlanStep(game)];
  discard.Kind = KindDiscard;
  discard.Cards[DiscardInfoCard] = C("4H2");
  EXPECT_TRUE(DiscardIsNotTakenCard(game));
  game.CardTakenFromPile = C("4H1");
  EXPECT_FALSE(DiscardIsNotTakenCard(game));
  // A planned take of the top discard names the card by its pile index.
  game.CardTakenFromPile = 0;
  game.TurnPlan[1].Kind = KindTakeDiscard;
  game.TurnPlan[1].Cards[DrawInfoPileIndex] = 2;
  EXPECT_FALSE(DiscardIsNotTakenCard(game));
  game.TurnPlan[1].Cards[DrawInfoPileIndex] = 1;
  EXPECT_TRUE(DiscardIsNotTakenCard(game));
}

TEST(PlanBookkeeping, SortPlanStepCardsAsTheSelectionIsSorted) {
  struct Case {
    const char* cards;
    bool aceHigh;
    const char* sorted;
  } cases[] = {
      {"KS AS QS", true, "QS KS AS"},  {"KS AS QS", false, "AS QS KS"}, {"3D AD 2D", true, "AD 2D 3D"},
      {"7H 7C 7S 7D", false, "7C 7D 7S 7H"},
  };
  for (const Case& c : cases) {
    Game game;
    game.PrefAceCanMeldHigh = c.aceHigh;
    PlanStep& s = game.ExecutionPlan[3];
    const auto codes = ParseCards(c.cards);
    s.Kind = KindRun;
    s.Count = static_cast<int>(codes.size());
    for (int i = 0; i < s.Count; ++i) s.Cards[i + 1] = codes[i];
    SortPlanStepCards(game, 3);
    EXPECT_EQ(StepCards(s), Cards(c.sorted)) << c.cards;
  }
}

TEST(PlanBookkeeping, PlanTakeDiscardSavesTheTakeAsTheBestPlan) {
  TurnFixture f;
  f.game.SideToMove = SidePlayer;
  f.Position("6D 7D 2C 5S 9H JH KC 3S 4H QC", "AC AD 3C 4C 5C 6C 7C 8C 9C TC", "KH1 8D1");
  ClearPlanSteps(f.game);
  PlanTakeDiscard(f.game);
  EXPECT_EQ(f.game.TurnPlan[1].Kind, KindTakeDiscard);
  EXPECT_EQ(f.game.PickedDiscardIndex, 2);
  EXPECT_EQ(f.game.CardTakenFromPile, C("8D1"));
  EXPECT_EQ(f.game.BestPlan[1].Cards[DrawInfoPileIndex], 2);

  turn_fixtures::SetPile(f.game, "8D1 KH1");
  turn_fixtures::FillStockWithRest(f.game);
  PlanTakeDiscard(f.game);
  EXPECT_EQ(f.game.TurnPlan[1].Kind, KindEmpty);
  EXPECT_EQ(f.game.PickedDiscardIndex, 0);
}

// ---- planning for the player ----

// Plans the player's turn as the Assistant does: on exchanged hands around the opponent's
// snapshot. Leaves the plan in TurnPlan.
void PlanForPlayer(Game& game) {
  SwapHands(game);
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
  PlanTurnForAssistant(game);
  SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
  SwapHands(game);
}

struct PlayerTurnFixture : TurnFixture {
  PlayerTurnFixture() {
    game.SideToMove = SidePlayer;
    game.AiSkill = RestingSkill;
  }
};

TEST(PlanTurnForAssistant, BeforeTheDrawOnlyTheStockDrawIsPlanned) {
  PlayerTurnFixture f;
  f.game.TurnPhase = PhaseTakeCard;
  // The stock card would extend a run, but it is not seen yet.
  f.Position("AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "7H 8H 9H 4S 4D KS QD 2S JC 5D", "KC1", {}, "6H");
  const PlanningTrace before = PlanningTrace::Of(f.game);
  PlanForPlayer(f.game);
  EXPECT_TRUE(PlanningTrace::Of(f.game) == before) << PlanningTrace::Of(f.game).Diff(before);
  EXPECT_EQ(f.game.TurnPlan[1].Kind, KindTakeStock);
  EXPECT_EQ(f.game.TurnPlanCount, 2);
  EXPECT_EQ(CountPlannedActions(f.game), 0);
}

TEST(PlanTurnForAssistant, ATakenDiscardIsPlannedIntoAMeldAndNeverThrown) {
  PlayerTurnFixture f;
  f.game.TurnPhase = PhaseTakeCard;
  f.Position("AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "7H 8H 4S 4D KS QD 2S JC 5D 9S", "KC1 6H1");
  PlanningTrace before = PlanningTrace::Of(f.game);
  PlanForPlayer(f.game);
  EXPECT_EQ(f.game.TurnPlan[1].Kind, KindTakeDiscard);
  EXPECT_EQ(f.game.TurnPhase, PhaseMeldOrDiscard);
  const int run = FirstStepOfKind(f.game, KindRun);
  ASSERT_NE(run, 0);
  EXPECT_EQ(CardNumbers(StepCards(f.game.TurnPlan[run])), CardNumbers(Cards("6H 7H 8H")));
  const int discard = FirstStepOfKind(f.game, KindDiscard);
  ASSERT_NE(discard, 0);
  EXPECT_FALSE(SameCard(f.game.TurnPlan[discard].Cards[DiscardInfoCard], C("6H")));
  // Only the phase, the planned take and the player's discard analysis are left behind.
  PlanningTrace after = PlanningTrace::Of(f.game);
  after.TurnPhase = before.TurnPhase;
  after.CardTakenFromPile = before.CardTakenFromPile;
  after.PlayerSummary = before.PlayerSummary;
  EXPECT_TRUE(after == before) << after.Diff(before);
}

TEST(PlanTurnForAssistant, AfterTakingFromThePileTheTakenCardStaysKnown) {
  // The king of diamonds came from the pile this turn and is the hand's worst card.
  PlayerTurnFixture f;
  f.game.TurnPhase = PhaseMeldOrDiscard;
  f.Position("AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "7H 8H 9H 4S 4D 4H KD2 QS 2S JC 5D", "KC1");
  f.game.CardTakenFromPile = C("KD1");
  const PlanningTrace before = PlanningTrace::Of(f.game);
  PlanForPlayer(f.game);
  PlanningTrace after = PlanningTrace::Of(f.game);
  after.PlayerSummary = before.PlayerSummary;
  EXPECT_TRUE(after == before) << after.Diff(before);
  const int discard = FirstStepOfKind(f.game, KindDiscard);
  ASSERT_NE(discard, 0);
  const PlanStep& s = f.game.TurnPlan[discard];
  EXPECT_FALSE(SameCard(s.Cards[DiscardInfoStrategic], C("KD")));
  EXPECT_EQ(f.game.CardTakenFromPile, C("KD1"));
}

TEST(PlanTurnForAssistant, TheUnseenCardListIsRebuiltOnlyForTheAutoPlayerAtMaster) {
  // Before the draw, by the stock or from the pile. The opponent's list names the player's
  // unseen king of spades; a list built from the player's view names the opponent's ace.
  const char* piles[] = {"KC1", "KC1 6H1"};
  struct Case {
    bool autoPlay;
    int skill;
    bool rebuilt;
  } cases[] = {{false, SkillExpert, false}, {true, SkillExpert, false}, {false, SkillMaster, false},
               {true, SkillMaster, true}};
  auto listed = [](const Game& game, const char* card) {
    for (int i = 1; i <= game.UnseenCount; ++i)
      if (SameCard(game.UnseenCards[i], C(card))) return true;
    return false;
  };
  for (const char* pile : piles)
    for (const Case& c : cases) {
      PlayerTurnFixture f;
      f.game.TurnPhase = PhaseTakeCard;
      f.Position("AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "7H 8H 9H 4S 4D KS QD 2S JC 5D", pile, {}, "6H");
      ListUnseenCards(f.game);
      const int count = f.game.UnseenCount;
      const auto cards = f.game.UnseenCards;
      ASSERT_TRUE(listed(f.game, "KS"));
      ASSERT_FALSE(listed(f.game, "AC"));
      f.game.AutoPlayRunning = c.autoPlay;
      f.game.AiSkill = c.skill;
      PlanForPlayer(f.game);
      const std::string where = std::string(pile) + ", skill " + std::to_string(c.skill) + (c.autoPlay ? ", AutoPlayer" : "");
      if (c.rebuilt) {
        EXPECT_FALSE(listed(f.game, "KS")) << where;
        EXPECT_TRUE(listed(f.game, "AC")) << where;
      } else {
        EXPECT_EQ(f.game.UnseenCount, count) << where;
        EXPECT_TRUE(f.game.UnseenCards == cards) << where;
      }
    }
}

TEST(PlanTurnForAssistant, ATurnBegunWithTheDeclinedUpcardReadsThisRoundsUnseenCards) {
  // Turn 1 of a later round: the player took the upcard the opponent declined and plans from
  // the meld phase with no draw planned. The list left from the round before (five cards,
  // short enough to be read) names cards the player now holds; only the AutoPlayer at Master
  // reads the list, and it must read the one of this round.
  struct Case {
    bool autoPlay;
    int skill;
    bool rebuilt;
  } cases[] = {{true, SkillMaster, true}, {true, SkillChampion, false}, {false, SkillMaster, false}};
  const char* stale[] = {"KH", "KD", "KC", "QS", "JS"};
  for (const Case& c : cases) {
    PlayerTurnFixture f;
    f.game.TurnPhase = PhaseMeldOrDiscard;
    f.game.TurnNumber = 1;
    f.game.RoundNumber = 2;
    f.Position("AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "7H 8H 9H 4S 4D KS QD 2S JC 5D 6H2", "KC1");
    f.game.CardTakenFromPile = C("6H2");
    f.game.UnseenCount = 0;
    for (const char* card : stale) f.game.UnseenCards[++f.game.UnseenCount] = C(card) / 10 * 10;
    const auto staleCards = f.game.UnseenCards;
    Game fresh = f.game;
    SwapHands(fresh);
    ListUnseenCards(fresh);
    ASSERT_GT(fresh.UnseenCount, 15);

    f.game.AutoPlayRunning = c.autoPlay;
    f.game.AiSkill = c.skill;
    PlanForPlayer(f.game);
    const std::string where = "skill " + std::to_string(c.skill) + (c.autoPlay ? ", AutoPlayer" : "");
    if (c.rebuilt) {
      EXPECT_EQ(f.game.UnseenCount, fresh.UnseenCount) << where;
      EXPECT_TRUE(f.game.UnseenCards == fresh.UnseenCards) << where;
    } else {
      EXPECT_EQ(f.game.UnseenCount, 5) << where;
      EXPECT_TRUE(f.game.UnseenCards == staleCards) << where;
    }
  }
}

TEST(ComputePlayerDeadwood, ModeEightHundredLeavesOutTheCardToBeThrown) {
  PlayerTurnFixture f;
  f.game.TurnPhase = PhaseMeldOrDiscard;
  f.Position("AD 2D 3D 5D 6D 8D 9D TD JD KD", "7C 8C 9C 4D 4H 4S KH QS 2H 3C 5H", "KC1");
  const PlanningTrace before = PlanningTrace::Of(f.game);
  EXPECT_EQ(ComputePlayerDeadwood(f.game, Mode803), 10 + 10 + 2 + 3 + 5);
  EXPECT_EQ(ComputePlayerDeadwood(f.game, Mode800), 2 + 3 + 5 + 10);
  EXPECT_TRUE(PlanningTrace::Of(f.game) == before) << PlanningTrace::Of(f.game).Diff(before);
  // Once the opponent has gone down the player throws nothing: every card counts.
  f.game.KnockState = SideOpponent;
  EXPECT_EQ(ComputePlayerDeadwood(f.game, Mode800), 30);
  // Lay-offs onto the opponent's melds count as melded.
  AddTableMeld(f.game, "QD QC QH");
  turn_fixtures::FillStockWithRest(f.game);
  EXPECT_EQ(ComputePlayerDeadwood(f.game, Mode803), 10 + 2 + 3 + 5);
  EXPECT_EQ(CheckInvariants(f.game), "");
}

TEST(IsPlayerCardMeldable, ARunCardASetCardAndALayoffAreMeldableALooseCardIsNot) {
  PlayerTurnFixture f;
  f.game.TurnPhase = PhaseMeldOrDiscard;
  // The jack of spades extends the table's 8-9-10, and then the queen extends the jack.
  f.Position("AD 2D 3D 5D 6D 8D 9D TD JD KD", "7C 8C 9C 4D 4H 4S KH QS 2H 3C JS", "KC1", {"8S 9S TS"});
  // A full plan must not hide the melds from the search.
  for (int i = 0; i < MaxPlanSteps; ++i) AppendPlanStep(f.game);
  const PlanningTrace before = PlanningTrace::Of(f.game);
  const bool expected[] = {true, true, true, true, true, true, false, true, false, false, true};
  for (int slot = 1; slot <= 11; ++slot)
    EXPECT_EQ(IsPlayerCardMeldable(f.game, slot), expected[slot - 1]) << "slot " << slot;
  EXPECT_TRUE(PlanningTrace::Of(f.game) == before) << PlanningTrace::Of(f.game).Diff(before);
  EXPECT_EQ(f.game.TurnPlanCount, MaxPlanSteps);
  EXPECT_EQ(CheckInvariants(f.game), "");
}

TEST(PlanOpponentMelds, WithNothingToLayOffTheOpponentLaysNothingWhateverWasPlannedBefore) {
  TurnFixture f;
  f.Position("2C 5D 9H JH KC", "7C 8C 9C 4D 4H 4S QS 2H 3C 5H", "KS1", {"6S 7S 8S"});
  // A plan made for the player's cards is left in the best plan.
  f.game.KnockState = 0;
  ComputePlayerDeadwood(f.game, Mode803);
  ASSERT_GT(f.game.BestPlan[1].Count, 3);
  // The player has gone down; the opponent's cards fit nothing on the table.
  f.game.KnockState = SidePlayer;
  f.game.DiscardReserve = 0;
  ClearPlanSteps(f.game);
  ASSERT_TRUE(PlanOpponentMelds(f.game));
  EXPECT_EQ(f.game.TurnPlanCount, 2);
  ExecuteOpponentPlan(f.game);
  EXPECT_EQ(f.game.MeldCount, 1);
  EXPECT_EQ(f.game.OpponentCardCount, 5);
  EXPECT_EQ(CheckInvariants(f.game), "");
}

TEST(PlanningLeavesNoTrace, OpponentAndPlayerPlansAtEveryLevel) {
  struct Position {
    const char* opponent;
    const char* player;
    const char* pile;
    std::vector<std::string> melds;
    int knockState;
  };
  const Position positions[] = {
      {"3H 4H 5H 6H 7H 8H 9H 2C KS QD JC", "AC 3C 4C 5C 6C 7C 8C TC AD 3D", "KH1", {}, 0},
      {"7C 7D 7S 7H 6D 8D 2S 3S 4S KH QH", "AC 3C 4C 5C 6C 8C TC AD 3D 5D", "KS1", {}, 0},
      {"9H TH JH 2C 5S KD QD", "AC 3C 4C 5C 6C 7C 8C", "2D1", {"6H 7H 8H", "QC QS QH"}, SidePlayer},
      {"AS 2S 3S 4S KC KD 9D 9C 5H 6H 8H", "AC 3C 4C 5C 6C 7C 8C TC AD 3D", "QH1", {"7H 7D 7S"}, 0},
  };
  for (int skill = SkillCarefree; skill <= SkillMaster; ++skill)
    for (const Position& p : positions) {
      TurnFixture f(skill + 11);
      f.game.AiSkill = skill;
      f.game.KnockState = p.knockState;
      f.game.DiscardReserve = p.knockState == SidePlayer ? 0 : 1;
      f.Position(p.opponent, p.player, p.pile, p.melds);
      f.game.PlayerSummary = {1, 2, 3};
      f.game.OpponentSummary = {4, 5, 6};
      PlanningTrace before = PlanningTrace::Of(f.game);
      ClearPlanSteps(f.game);
      ASSERT_TRUE(PlanOpponentMelds(f.game));
      // The opponent's plan brings its own summary (restored with the best plan).
      PlanningTrace after = PlanningTrace::Of(f.game);
      after.OpponentSummary = before.OpponentSummary;
      EXPECT_TRUE(after == before) << "opponent plan, skill " << skill << ", " << p.opponent << ": " << after.Diff(before);

      f.game.OpponentSummary = {4, 5, 6};
      before = PlanningTrace::Of(f.game);
      ComputePlayerDeadwood(f.game, Mode800);
      EXPECT_TRUE(PlanningTrace::Of(f.game) == before) << PlanningTrace::Of(f.game).Diff(before) << "deadwood, skill " << skill << ", " << p.player;
      for (int slot = 1; slot <= f.game.PlayerSlotCount; ++slot) IsPlayerCardMeldable(f.game, slot);
      EXPECT_TRUE(PlanningTrace::Of(f.game) == before) << PlanningTrace::Of(f.game).Diff(before) << "meldable, skill " << skill << ", " << p.player;

      // The Assistant before the draw: the planned draw's card goes back out of the hand.
      f.game.TurnPhase = PhaseTakeCard;
      before = PlanningTrace::Of(f.game);
      PlanForPlayer(f.game);
      after = PlanningTrace::Of(f.game);
      after.TurnPhase = before.TurnPhase;
      after.CardTakenFromPile = before.CardTakenFromPile;
      after.PlayerSummary = before.PlayerSummary;
      EXPECT_TRUE(after == before) << "assistant, skill " << skill << ", " << p.player << ": " << after.Diff(before);
      EXPECT_EQ(CheckInvariants(f.game), "");
    }
}

}  // namespace
}  // namespace gin
