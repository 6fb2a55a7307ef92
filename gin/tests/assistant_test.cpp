// The Assistant: its advice word for word for a handful of plans, the advice box and what
// declining it leaves, the plan carried out through the player's entries, the executor
// stopping when the round it started in has ended (also when the next game starts in round 1
// again), the first-turn switch of the lead, and the pile that has nothing to take.
#include "gin/assistant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gin/actions.h"
#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/planner.h"
#include "gin/player_moves.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/table_ops.h"
#include "gin/tests/turn_fixtures.h"
#include "platform/runtime/clock.h"

namespace gin {
namespace {

using turn_fixtures::C;

struct Table : turn_fixtures::PlayerTurnFixture {
  Table(const std::string& player, const std::string& opponent, const std::string& pile,
        const std::vector<std::string>& melds = {}, int phase = PhaseMeldOrDiscard, const std::string& stockTop = "")
      : PlayerTurnFixture(player, opponent, pile, melds, phase, stockTop, 3, 6) { game.PrefNewGameDealCut = false; }
};

PlanStep Step(int kind, const std::string& cards = "", int points = 0, const char* target = nullptr) {
  PlanStep step;
  step.Kind = kind;
  for (int code : ParseCards(cards)) step.Cards[++step.Count] = code;
  step.Suit = step.Count > 0 ? GetCardSuit(step.Cards[1]) : 0;
  if (kind == KindSet) step.Suit = EmptySlot;
  step.Points = points;
  if (target != nullptr) step.Target = ParseCard(target);
  return step;
}

// A take-the-discard step with its draw information: the pile index and the card taken.
PlanStep PileStep(int pileIndex, const char* card) {
  PlanStep step;
  step.Kind = KindTakeDiscard;
  step.Cards[DrawInfoPileIndex] = pileIndex;
  step.Cards[DrawInfoCardTaken] = ParseCard(card);
  return step;
}

// A plan as the planner leaves it in TurnPlan: the draw step, the unused step 2, then the rest.
void SetPlan(Game& game, const PlanStep& draw, const std::vector<PlanStep>& steps) {
  ClearPlanSteps(game);
  game.TurnPlan[1] = draw;
  int i = 2;
  for (const PlanStep& s : steps) game.TurnPlan[++i] = s;
  game.TurnPlanCount = i;
}

TEST(ComposeAssistantAdvice, TheTextsWordForWord) {
  struct Case {
    const char* what;
    PlanStep draw;
    std::vector<PlanStep> steps;
    int knockState;
    bool continues;
    int pickedIndex;
    const char* text;
    const char* pointer;  // "" for none
  };
  const Case cases[] = {
      {"a single discard: no numbers, the pointer on the card", Step(KindTakeStock + KindDrawDone),
       {Step(KindDiscard, "QS")}, 0, false, -1, "You could...\n\nDiscard the Queen of Spades", "QS"},
      {"the stock draw still to be seen", Step(KindTakeStock), {}, 0, false, 0,
       "You could...\n\nTake a new card from the stock\n", ""},
      {"after a stock draw the new card is named", Step(KindTakeStock + KindDrawDone),
       {Step(KindDiscard, "9H")}, 0, true, -1,
       "You need to complete your turn\n(The King of Diamonds was added from the stock)\n\nYou could...\n\n"
       "Discard the Nine of Hearts",
       "9H"},
      {"a knock after taking the discard", PileStep(1, "7S2"),
       {Step(KindRun, "4S 5S 6S 7S 8S", 30), Step(KindSet, "KC KD KS KH", 40), Step(KindDiscard, "QS")}, 0, false,
       1,
       "You could knock!\n\n1. Take the Seven of Spades\n2. Meld the Four, Five, Six, Seven, Eight of Spades "
       "( 30 points)\n3. Meld the Kings of Clubs, Diamonds, Spades, Hearts ( 40 points)\n4. Discard the Queen of Spades",
       "4S"},
      {"lay-offs after the opponent went down", Step(KindTakeStock + KindDrawDone),
       {Step(KindSet, "6C 6D 6H", 18), Step(KindLayoff, "9H", 9, "8H"), Step(KindLayoff, "9S TS", 19, "8S"),
        Step(KindFinishAfterKnock)},
       SideOpponent, false, -1,
       "You could...\n\n1. Meld the Sixes of Clubs, Diamonds, Hearts ( 18 points)\n2. Meld the Nine of Hearts "
       "( 9 points)\n3. Meld the Nine, Ten of Spades ( 19 points)\n4. Tap the table to go out",
       "6C"},
      {"going out is not numbered", Step(KindTakeStock + KindDrawDone),
       {Step(KindLowAceRun, "AD 2D 3D", 6), Step(KindDiscard, "JC"), Step(KindGoOut)}, 0, false, -1,
       "You could knock!\n\n1. Meld the Ace, Two, Three of Diamonds ( 6 points)\n2. Discard the Jack of Clubs\n\n"
       "                ... and you're out!",
       "AD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t("2C", "3C", "", {}, PhaseMeldOrDiscard, "KD");
    ++t.game.StockNext;  // the king of diamonds was just drawn
    SetPlan(t.game, c.draw, c.steps);
    t.game.KnockState = c.knockState;
    t.game.AssistantContinues = c.continues;
    t.game.PickedDiscardIndex = c.pickedIndex;
    ComposeAssistantAdvice(t.game);
    EXPECT_EQ(t.game.AdviceText, c.text);
    EXPECT_EQ(t.game.PointerCard, std::string(c.pointer).empty() ? 0 : C(c.pointer));
  }
}

TEST(RunAssistant, DecliningTheAdviceLeavesEverythingAsItWas) {
  for (int answer : {2, 0}) {
    SCOPED_TRACE(answer);
    Table t("4S 5S 6S 7S 8S KC KD KS KH QS 2D", "AH 3H 5H 7H 9H JC 9C 7C 5C 3D", "8H1");
    t.game.CardTakenFromPile = 0;
    const std::string before = DescribeGame(t.game);
    const int taken = t.game.CardTakenFromPile;
    t.ops.boxAnswers = {answer};
    RunAssistant(t.game);
    ASSERT_EQ(t.ops.boxTexts.size(), 1u);
    EXPECT_EQ(t.ops.boxTexts[0], t.game.AdviceText);
    EXPECT_EQ(t.ops.CallsStartingWith("ShowMessageDialog(Gin Rummy Assistant: ").size(), 1u);
    EXPECT_EQ(t.game.AdviceText.rfind("You could knock!", 0), 0u) << t.game.AdviceText;
    EXPECT_EQ(DescribeGame(t.game), before);
    EXPECT_EQ(t.game.CardTakenFromPile, taken);
    EXPECT_FALSE(t.game.AssistantRunning);
    EXPECT_FALSE(t.game.NestedDialogOpen);
    EXPECT_FALSE(t.game.CommandBusy);
  }
}

TEST(RunAssistant, DoItCarriesThePlanOutAndTheRoundIsScored) {
  Table t("4S 5S 6S 7S 8S KC KD KS KH QS 2D", "AH 3H 5H 7H 9H JC 9C 7C 5C 3D", "8H1");
  t.ops.boxAnswers = {1};
  const int serial = t.game.RoundSerial;
  RunAssistant(t.game);
  // Down with the run and the kings, the queen thrown: a knock with the two of diamonds.
  EXPECT_NE(t.game.RoundSerial, serial);
  ASSERT_GE(t.game.RoundCount, 1);
  EXPECT_GT(t.game.RoundTable(1).PlayerEntry, 0);
  EXPECT_EQ(t.game.RoundTable(1).OpponentEntry, 0);
  EXPECT_FALSE(t.game.CommandBusy);
  EXPECT_EQ(t.ops.CallsStartingWith("ShowActionMessage(1").size(), 0u);  // no move was refused
}

TEST(RunAssistant, AfterAStockDrawTheTurnContinuesWithTheCardNamed) {
  Table t("4S 5S 6S 7S 8S KC KD KS QS 2D", "AH 3H 5H 7H 9H JC 9C 7C 5C 3D", "8H1", {}, PhaseTakeCard, "JD");
  t.ops.boxAnswers = {1, 2};
  RunAssistant(t.game);
  ASSERT_TRUE(t.game.AssistantContinues);
  EXPECT_EQ(t.game.TurnPhase, PhaseMeldOrDiscard);
  EXPECT_NE(t.Slot("JD"), 0);
  EXPECT_EQ(t.ops.boxTexts[0], "You could...\n\nTake a new card from the stock\n");
  RunAssistant(t.game);
  ASSERT_EQ(t.ops.boxTexts.size(), 2u);
  EXPECT_EQ(t.ops.boxTexts[1].rfind("You need to complete your turn\n(The Jack of Diamonds was added from the stock)\n\n",
                                    0),
            0u)
      << t.ops.boxTexts[1];
  EXPECT_EQ(t.ops.CallsStartingWith("ShowMessageDialog(Gin Rummy Assistant (Continued): ").size(), 1u);
  EXPECT_EQ(CheckInvariants(t.game), "");
}

TEST(ExecutePlanForPlayer, StopsWhenTheRoundEndsEvenIfTheNextGameStartsInRoundOneAgain) {
  // Gin with the queen thrown ends the game at once (the opponent holds 93 points), so the next
  // game starts in round 1 again: the plan's trailing go-out step must not touch it.
  Table t("3S 4S 5S 6S 7S 8S KC KD KS KH QS", "QC JD TH 9C QH JC TD 9H 8D 7C", "2D1");
  t.game.RoundNumber = 1;
  t.game.PrefNewGameDealCut = false;
  ClearPlanSteps(t.game);
  t.game.TurnPlan[1] = Step(KindTakeStock + KindDrawDone);
  t.game.TurnPlan[3] = Step(KindRun, "3S 4S 5S 6S 7S 8S", 33);
  t.game.TurnPlan[4] = Step(KindSet, "KC KD KS KH", 40);
  t.game.TurnPlan[5] = Step(KindDiscard, "QS");
  t.game.TurnPlan[6] = Step(KindGoOut);
  t.game.TurnPlanCount = 6;
  t.game.PickedDiscardIndex = -1;
  SaveBestPlan(t.game);
  const int serial = t.game.RoundSerial;
  ExecutePlanForPlayer(t.game);
  EXPECT_NE(t.game.RoundSerial, serial);
  EXPECT_EQ(t.game.GameNumber, 2);
  EXPECT_EQ(t.game.RoundNumber, 1);
  EXPECT_NE(t.game.TurnPhase, PhaseRoundOver);
  EXPECT_EQ(t.game.RoundCount, 0);  // the new game has no rounds yet
  EXPECT_EQ(CheckInvariants(t.game), "");
}

TEST(ExecutePlanForPlayer, OnTheFirstTurnADeclinedUpcardGoesToTheOpponent) {
  Table t("4S 5S 6S 7S 8S KC KD KS QS 2D", "AH 3H 5H 7H 9H JC 9C 7C 5C 3D", "8H", {}, PhaseTakeCard);
  t.game.TurnNumber = 1;
  t.game.LeadExchange = 0;
  t.game.OpponentWantsUpcard = true;
  ClearPlanSteps(t.game);
  t.game.TurnPlan[1] = Step(KindTakeStock);
  t.game.PickedDiscardIndex = 0;
  SaveBestPlan(t.game);
  const std::string hand = HandText(t.game, SidePlayer);
  ExecutePlanForPlayer(t.game);
  ASSERT_FALSE(t.ops.boxTexts.empty());
  EXPECT_EQ(t.ops.boxTexts[0], "Opponent wants discard");
  EXPECT_EQ(t.ops.CallsStartingWith("ShowMessageDialog(Switching Lead: ").size(), 1u);
  EXPECT_EQ(t.game.LeadExchange, 999);
  EXPECT_FALSE(t.game.OpponentWantsUpcard);
  EXPECT_FALSE(t.game.AssistantContinues);
  EXPECT_EQ(HandText(t.game, SidePlayer), hand);  // the player drew nothing
  EXPECT_EQ(CheckInvariants(t.game), "");
}

// The player declines the upcard the opponent wanted by going to the stock: the stock entry and
// the Assistant's executor (the AutoPlayer's path) hand the upcard and the lead over alike, and
// the opponent takes the card it asked for, also where its own level would not have taken it
// (the round-start evaluation runs at the resting level; the opponent plays at Carefree to
// Standard here).
TEST(FirstTurnUpcard, TheStockEntryAndTheExecutorHandTheDeclinedUpcardOverAlike) {
  platform::FixedClock clock{30000.0};
  int compared = 0;
  for (std::uint64_t seed = 1; seed <= 300 && compared < 12; ++seed) {
    Game start;
    RecordingTableOps startOps;
    start.ops = &startOps;
    start.clock = &clock;
    start.rng.Seed(seed);
    start.PrefNewGameDealCut = false;
    start.PrefNoStartReminder = true;
    start.PrefOpponentSkill = static_cast<int>(seed % 3);
    start.RoundNumber = 2;
    start.LastRoundWinner = SideOpponent;  // the player starts
    StartRound(start);
    if (!start.OpponentWantsUpcard || start.TurnPhase != PhaseTakeCard) continue;
    SCOPED_TRACE("seed " + std::to_string(seed));
    ++compared;
    const int upcard = start.DiscardPile[start.DiscardCount];

    Game byStock = start;
    RecordingTableOps stockOps;
    byStock.ops = &stockOps;
    EXPECT_FALSE(HandleStockClick(byStock, ButtonLeft, 0, 0));

    Game byPlan = start;
    RecordingTableOps planOps;
    byPlan.ops = &planOps;
    ClearPlanSteps(byPlan);
    byPlan.TurnPlan[1] = Step(KindTakeStock);
    byPlan.PickedDiscardIndex = 0;
    SaveBestPlan(byPlan);
    ExecutePlanForPlayer(byPlan);

    for (const Game* g : {&byStock, &byPlan}) {
      EXPECT_EQ(CheckInvariants(*g), "");
      EXPECT_EQ(g->LeadExchange, 999);
      EXPECT_FALSE(g->OpponentWantsUpcard);
      bool opponentHasIt = false;
      for (int i = 1; i <= g->OpponentSlotCount; ++i)
        opponentHasIt = opponentHasIt || SameCard(g->OpponentHand[i], upcard);
      for (int m = 1; m <= g->MeldCount; ++m)
        for (int i = 1; i <= g->TableMelds[m].Count; ++i)
          opponentHasIt = opponentHasIt || SameCard(g->TableMelds[m].Cards[i], upcard);
      EXPECT_TRUE(opponentHasIt) << "the opponent took the upcard it wanted";
    }
    EXPECT_EQ(DescribeGame(byPlan), DescribeGame(byStock));
    EXPECT_EQ(byPlan.TurnPhase, byStock.TurnPhase);
    EXPECT_EQ(byPlan.TurnNumber, byStock.TurnNumber);
    EXPECT_EQ(stockOps.boxTexts, planOps.boxTexts);
    ASSERT_FALSE(stockOps.boxTexts.empty());
    EXPECT_EQ(stockOps.boxTexts[0], "Opponent wants discard");
  }
  EXPECT_GE(compared, 5);
}

TEST(ExecutePlanForPlayer, APileTakeFromAnEmptyPileStopsThePlan) {
  Table t("4S 5S 6S 7S 8S KC KD KS QS 2D", "AH 3H 5H 7H 9H JC 9C 7C 5C 3D", "", {}, PhaseTakeCard);
  ClearPlanSteps(t.game);
  t.game.TurnPlan[1] = PileStep(1, "8H1");
  t.game.TurnPlan[3] = Step(KindDiscard, "QS");
  t.game.TurnPlanCount = 3;
  t.game.PickedDiscardIndex = 1;
  SaveBestPlan(t.game);
  const std::string before = DescribeGame(t.game);
  ExecutePlanForPlayer(t.game);
  EXPECT_EQ(DescribeGame(t.game), before);
  EXPECT_EQ(t.game.TurnPhase, PhaseTakeCard);
  EXPECT_FALSE(t.game.AssistantContinues);
  EXPECT_FALSE(t.game.CommandBusy);
}

}  // namespace
}  // namespace gin
