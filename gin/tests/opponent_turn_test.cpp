// The opponent's whole turn: seeded rounds at every skill level against the planner playing
// the player's cards, with the deck, the table and the knock limit checked after every turn;
// gin and Double Gin, a knock held back, the upcard the player accepts, the exhausted stock,
// the AutoPlayer stopped at any point, lay-offs after the player went down, a redeal inside
// the turn, and the draw's effects.
#include "gin/opponent_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/opponent.h"
#include "gin/planner.h"
#include "gin/round.h"
#include "gin/scoring.h"
#include "gin/tests/turn_fixtures.h"

namespace gin {
namespace {

using turn_fixtures::C;
using turn_fixtures::TableProblems;
using turn_fixtures::TurnFixture;

bool Said(const TurnFixture& f, const std::string& text) {
  const auto says = f.ops.CallsStartingWith("Say(" + text + ")");
  return !says.empty();
}

int FindSlot(const Game& game, int side, int card) {
  const auto& hand = side == SidePlayer ? game.PlayerHand : game.OpponentHand;
  const int slots = side == SidePlayer ? game.PlayerSlotCount : game.OpponentSlotCount;
  for (int i = 1; i <= slots; ++i)
    if (hand[i] != EmptySlot && SameCard(hand[i], card)) return i;
  return 0;
}

// ---- the player's side of a seeded round, played by the planner ----

// Lays a planned meld or lay-off of the player's on the table, as the player's moves do.
void LayPlayerStep(Game& game, const PlanStep& step) {
  int meld = 0;
  if (step.Kind == KindLayoff) {
    meld = FindMeldOfCard(game, step.Target);
    ASSERT_NE(meld, 0);
    bool ace = false;
    for (int i = 1; i <= step.Count; ++i) ace = ace || GetCardRank(step.Cards[i]) == 1;
    if (game.TableMelds[meld].Kind == KindRun && ace && GetCardRank(step.Target) < 8)
      game.TableMelds[meld].Kind = KindLowAceRun;
  } else {
    ASSERT_LT(game.MeldCount, MaxTableMelds);
    meld = ++game.MeldCount;
    game.TableMelds[meld] = TableMeld{};
    game.TableMelds[meld].Kind = step.Kind;
    game.TableMelds[meld].Suit = step.Kind == KindSet ? 999 : step.Suit;
    if (game.KnockState == 0) game.KnockState = SidePlayer;
  }
  TableMeld& m = game.TableMelds[meld];
  for (int i = 1; i <= step.Count; ++i) {
    const int slot = FindSlot(game, SidePlayer, step.Cards[i]);
    ASSERT_NE(slot, 0) << CardText(step.Cards[i]);
    m.Cards[++m.Count] = game.PlayerHand[slot] / 10 * 10;
    RemovePlayerCard(game, slot);
  }
  game.PendingMeldCards = 0;
  SortMeldCards(game, meld);
  m.BottomRank = GetCardRank(m.Cards[m.Count]);
  m.TopRank = m.Kind != KindSet && GetCardRank(m.Cards[1]) == 1 ? 14 : GetCardRank(m.Cards[1]);
}

struct RoundTally {
  int opponentKnocks = 0;
  int playerKnocks = 0;
  int opponentLayoffRuns = 0;
  int turns = 0;
};

// Plays one seeded round from the deal: the opponent's turns through PlayOpponentTurn, the
// player's through the planner on exchanged hands. Checks every turn.
void PlaySeededRound(int skill, int seed, RoundTally& tally) {
  TurnFixture f(seed);
  Game& game = f.game;
  f.clock.Set(30000.0 + seed);
  game.PrefOpponentSkill = skill;
  game.PrefNewGameDealCut = false;
  game.PrefNoAnimation = seed % 2 == 0;
  game.PrefAceCanMeldHigh = seed % 3 == 0;
  game.PrefDoubleGin = seed % 5 == 0;
  game.PrefLayoffOnGin = seed % 7 == 0;
  game.PrefRankMeldsOnly = seed % 11 == 0;
  game.PrefRunMeldsOnly = seed % 13 == 0;
  ShuffleStock(game, false);
  game.RoundStarter = SideOpponent;
  game.RoundNumber = 1;
  game.StockNext = 1;
  game.DiscardCount = 0;
  game.MeldCount = 0;
  DealHands(game);
  game.DiscardPile[++game.DiscardCount] = game.Deck[game.StockNext++];
  SetKnockLimit(game);
  game.TurnNumber = 1;
  game.KnockState = 0;
  game.LeadExchange = 999;  // the upcard question has its own test
  const int serial = game.RoundSerial;
  const std::string where = "skill " + std::to_string(skill) + " seed " + std::to_string(seed);
  ASSERT_EQ(CheckInvariants(game), "") << where;

  for (int turn = 0; turn < 60; ++turn) {
    ++tally.turns;
    PlayOpponentTurn(game);
    ASSERT_EQ(game.AiSkill, RestingSkill) << where;
    if (game.RoundSerial != serial) return;  // scored or redealt: a new round is on the table
    ASSERT_EQ(CheckInvariants(game), "") << where << "\n" << DescribeGame(game);
    ASSERT_EQ(TableProblems(game), "") << where << "\n" << DescribeGame(game);
    if (game.KnockState == SideOpponent) {
      ++tally.opponentKnocks;
      EXPECT_LE(SumOpponentDeadwood(game), game.KnockLimit) << where << "\n" << DescribeGame(game);
      EXPECT_EQ(game.TurnPhase, PhaseMeldOrDiscard);
      return;
    }
    ASSERT_EQ(game.TurnPhase, PhaseTakeCard) << where;

    // The player draws from the stock and plays the planner's turn.
    if (game.StockNext > game.DeckCount) return;
    game.PlayerHand[++game.PlayerSlotCount] = game.Deck[game.StockNext++];
    RecountPlayerCards(game);
    game.CardTakenFromPile = 0;
    game.DiscardReserve = game.PrefDoubleGin ? 0 : 1;
    game.TurnPhase = PhaseMeldOrDiscard;
    game.SideToMove = SidePlayer;
    const auto before = turn_fixtures::PlanningTrace::Of(game);
    SwapHands(game);
    SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotSave);
    PlanTurnForAssistant(game);
    MergeLayoffsIntoMelds(game);
    DecideKnock(game);
    const Plan plan = game.TurnPlan;
    const int steps = game.TurnPlanCount;
    SaveOrRestoreTurnSnapshot(game, SideOpponent, SnapshotRestore);
    SwapHands(game);
    auto after = turn_fixtures::PlanningTrace::Of(game);
    after.PlayerSummary = before.PlayerSummary;  // the player's discard analysis is the plan's own
    ASSERT_TRUE(after == before) << where;

    for (int i = 3; i <= steps; ++i) {
      const PlanStep& s = plan[i];
      if (s.Kind >= KindSet && s.Kind <= KindLayoff) LayPlayerStep(game, s);
      if (s.Kind == KindDiscard) {
        const int slot = FindSlot(game, SidePlayer, s.Cards[DiscardInfoCard]);
        ASSERT_NE(slot, 0);
        const int card = game.PlayerHand[slot];
        game.DiscardPile[++game.DiscardCount] = card / 10 * 10 + 2;
        if (card / 10 == game.RepeatDiscardCard)
          ++game.RepeatDiscardCount;
        else
          game.RepeatDiscardCard = card / 10;
        RemovePlayerCard(game, slot);
        game.DiscardReserve = 0;
      }
    }
    ASSERT_EQ(CheckInvariants(game), "") << where << "\n" << DescribeGame(game);
    ASSERT_EQ(TableProblems(game), "") << where << "\n" << DescribeGame(game);
    if (game.KnockState == SidePlayer) {
      ++tally.playerKnocks;
      EXPECT_LE(SumPlayerDeadwood(game), game.KnockLimit) << where;
      if (game.PlayerCardCount == 0) game.GinMeldCount = game.MeldCount;
      const int held = game.OpponentCardCount;
      RunOpponentLayoffs(game);
      ++tally.opponentLayoffRuns;
      ASSERT_EQ(CheckInvariants(game), "") << where << "\n" << DescribeGame(game);
      ASSERT_EQ(TableProblems(game), "") << where << "\n" << DescribeGame(game);
      EXPECT_LE(game.OpponentCardCount, held);
      return;
    }
    if (CheckTiedRoundOrImpasse(game, SidePlayer)) return;
    ++game.TurnNumber;
  }
  FAIL() << "round did not end: " << where;
}

TEST(OpponentTurn, SeededRoundsAtEverySkillLevelKeepTheDeckTheTableAndTheKnockLimit) {
  RoundTally tally;
  for (int skill = SkillCarefree; skill <= SkillMaster; ++skill)
    for (int seed = 1; seed <= 30; ++seed) {
      PlaySeededRound(skill, seed, tally);
      if (HasFatalFailure()) return;
    }
  // The rounds went through every way a turn ends.
  EXPECT_GT(tally.opponentKnocks, 60);
  EXPECT_GT(tally.playerKnocks, 20);
  EXPECT_GT(tally.turns, 1000);
}

// ---- going down ----

TEST(OpponentTurn, MeldingOutWithAFinalDiscardIsGin) {
  for (bool autoPlay : {false, true}) {
    TurnFixture f;
    f.game.PrefOpponentSkill = SkillStandard;
    f.game.AutoPlayRunning = autoPlay;
    f.Position("2C 3C 4C 7D 7H 7S JH QH KH 9S", "AD 2D 3D 4D 5D 6D 8D 9D TD JD", "KD1", {}, "5C");
    PlayOpponentTurn(f.game);
    EXPECT_EQ(f.game.KnockState, SideOpponent);
    EXPECT_EQ(f.game.OpponentCardCount, 0);
    EXPECT_EQ(f.game.MeldCount, 3);
    EXPECT_EQ(f.game.GinMeldCount, 3);
    EXPECT_EQ(f.game.TableMelds[1].Count + f.game.TableMelds[2].Count + f.game.TableMelds[3].Count, 10);
    EXPECT_TRUE(SameCard(f.game.DiscardPile[f.game.DiscardCount], C("9S")));
    EXPECT_TRUE(Said(f, autoPlay ? "My jin." : "My jin. Lay down your cards"));
    EXPECT_FALSE(Said(f, "Lay down your cards"));
    EXPECT_EQ(f.ops.Count("PlaySoundFile(\\Sounds\\knock.wav"), 1);
    EXPECT_EQ(f.game.TurnPhase, PhaseMeldOrDiscard);
    EXPECT_EQ(f.game.SideToMove, SidePlayer);
    EXPECT_EQ(f.game.DiscardReserve, 0);
    EXPECT_EQ(f.game.TurnNumber, 6);
    EXPECT_EQ(f.game.PlayerSnapshot.TurnPhase, PhaseMeldOrDiscard);  // Undo of the lay-offs returns here
    EXPECT_EQ(f.game.AiSkill, RestingSkill);
    EXPECT_FALSE(f.game.DoubleGinFlag);
    EXPECT_EQ(CheckInvariants(f.game), "");
    EXPECT_EQ(TableProblems(f.game), "");
    // Every card the opponent laid carries its mark.
    for (int m = 1; m <= f.game.MeldCount; ++m)
      for (int i = 1; i <= f.game.TableMelds[m].Count; ++i) EXPECT_EQ(f.game.TableMelds[m].Cards[i] % 10, 1);
  }
}

// The executor carries out its own copy of the plan: a merged run of seven cards is laid whole,
// also when the turn plan itself is rewritten while the meld is being laid (events run during
// the sounds and glides).
TEST(ExecuteOpponentPlan, ALongMergedMeldIsLaidWholeFromTheCopyBeingCarriedOut) {
  struct ReplanningOps : turn_fixtures::StoppableOps {
    Game* game = nullptr;
    void WaitForSound() override {
      turn_fixtures::StoppableOps::WaitForSound();
      if (game != nullptr) ClearPlanSteps(*game);
    }
  };
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "animated" : "still");
    TurnFixture f;
    ReplanningOps ops;
    ops.game = &f.game;
    f.game.ops = &ops;
    f.game.PrefNoAnimation = !animated;
    f.game.QuickDisplayActive = true;
    f.Position("2C 3C 4C 5C 6C 7C 8C 7D 7H 9S 2S", "AD 2D 3D 4D 5D 6D 8D 9D TD JD", "KD1");
    ClearPlanSteps(f.game);
    PlanStep& run = f.game.TurnPlan[3];
    run.Kind = KindRun;
    for (const char* card : {"8C", "7C", "6C", "5C", "4C", "3C", "2C"}) run.Cards[++run.Count] = C(card);
    run.Suit = GetCardSuit(C("2C"));
    run.Points = 35;
    PlanStep& discard = f.game.TurnPlan[4];
    discard.Kind = KindDiscard;
    discard.Count = 1;
    discard.Cards[DiscardInfoCard] = C("9S");
    f.game.TurnPlanCount = 4;
    f.game.PickedDiscardIndex = -1;
    ExecuteOpponentPlan(f.game);
    ASSERT_EQ(f.game.MeldCount, 1);
    EXPECT_EQ(f.game.TableMelds[1].Count, 7);
    EXPECT_EQ(f.game.TableMelds[1].TopRank, 8);
    EXPECT_EQ(f.game.TableMelds[1].BottomRank, 2);
    EXPECT_EQ(f.game.OpponentCardCount, 3);
    EXPECT_TRUE(SameCard(f.game.DiscardPile[f.game.DiscardCount], C("9S")));
    EXPECT_EQ(CheckInvariants(f.game), "");
    EXPECT_EQ(TableProblems(f.game), "");
  }
}

TEST(OpponentTurn, DoubleGinMeldsAllElevenCardsWithoutADiscard) {
  TurnFixture f;
  f.game.PrefOpponentSkill = SkillExpert;
  f.game.PrefDoubleGin = true;
  f.Position("2C 3C 4C 5C 7D 7H 7S JH QH KH", "AD 2D 3D 4D 5D 6D 8D 9D TD JD", "KD1", {}, "6C");
  PlayOpponentTurn(f.game);
  EXPECT_TRUE(f.game.DoubleGinFlag);
  EXPECT_EQ(f.game.OpponentCardCount, 0);
  EXPECT_EQ(f.game.DiscardCount, 1);
  EXPECT_EQ(f.game.KnockState, SideOpponent);
  EXPECT_EQ(f.game.TurnPhase, PhaseMeldOrDiscard);
  EXPECT_EQ(CheckInvariants(f.game), "");
  EXPECT_EQ(TableProblems(f.game), "");
}

TEST(OpponentTurn, AnOpponentThatCannotKnockOnlyDiscards) {
  TurnFixture f;
  f.game.PrefOpponentSkill = SkillMaster;
  f.Position("2C 3C 4C KD QS JH 9S 8D 6H 5S", "AD 2D 3D 4D 5D 6D 7D 9D TD JD", "KC1", {}, "TC");
  PlayOpponentTurn(f.game);
  EXPECT_EQ(f.game.MeldCount, 0);
  EXPECT_EQ(f.game.KnockState, 0);
  EXPECT_EQ(f.game.OpponentCardCount, 10);
  EXPECT_EQ(f.game.DiscardCount, 2);
  EXPECT_EQ(f.game.TurnPhase, PhaseTakeCard);
  EXPECT_EQ(f.game.SideToMove, SidePlayer);
  EXPECT_EQ(f.game.TurnNumber, 6);
  EXPECT_EQ(f.ops.Count("PlaySoundFile(\\Sounds\\knock.wav"), 0);
  EXPECT_EQ(CheckInvariants(f.game), "");
}

TEST(OpponentTurn, AKnockLaysTheMeldsAndLeavesThePlayerToLayOff) {
  TurnFixture f;
  f.game.PrefOpponentSkill = SkillExpert;
  // After the draw: 2-3-4-5 of clubs, four sevens, and the ace and two of spades (3 points)
  // besides the king thrown.
  f.Position("2C 3C 4C 7D 7H 7S 7C AS 2S KD", "AD 2D 3D 4D 5D 6D 8D 9D TD JD", "QD1", {}, "5C");
  PlayOpponentTurn(f.game);
  EXPECT_EQ(f.game.KnockState, SideOpponent);
  EXPECT_EQ(f.game.OpponentCardCount, 2);
  EXPECT_EQ(SumOpponentDeadwood(f.game), 3);
  EXPECT_TRUE(Said(f, "Lay down your cards"));
  EXPECT_EQ(f.game.GinMeldCount, 0);
  EXPECT_EQ(f.game.TurnPhase, PhaseMeldOrDiscard);
  EXPECT_EQ(CheckInvariants(f.game), "");
  EXPECT_EQ(TableProblems(f.game), "");
}

// With Tolbeck gin on, only a gin whose melds are all runs of one suit makes the opponent the
// single-suit winner; a knock with the same kind of melds does not.
TEST(OpponentTurn, OnlyAGinInOneSuitMakesTheOpponentTheSingleSuitWinner) {
  const struct {
    const char* hand;
    const char* drawn;
    int left, winner;
  } cases[] = {
      {"AH 2H 3H 4H 6H 7H 8H 9H TH 2D", "5H", 0, SideOpponent},  // A..10 of hearts, the 2D thrown
      {"AH 2H 3H 4H 6H 7H 8H 2D 3D KD", "5H", 2, 0},              // A..8 of hearts, knocks with 5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hand);
    TurnFixture f;
    f.game.PrefOpponentSkill = SkillExpert;
    f.game.PrefTolbeckGin = true;
    f.Position(c.hand, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "QS1", {}, c.drawn);
    PlayOpponentTurn(f.game);
    ASSERT_EQ(f.game.KnockState, SideOpponent);
    EXPECT_EQ(f.game.OpponentCardCount, c.left);
    EXPECT_EQ(f.game.SingleSuitWinner, c.winner);
    EXPECT_EQ(f.game.GinMeldCount, c.left == 0 ? f.game.MeldCount : 0);
    EXPECT_EQ(f.game.TurnPhase, PhaseMeldOrDiscard);
    EXPECT_EQ(CheckInvariants(f.game), "");
    EXPECT_EQ(TableProblems(f.game), "");
  }
}

// ---- the turn's other endings ----

TEST(OpponentTurn, ThePlayerAcceptsTheDeclinedUpcardAndPlaysTheTurn) {
  TurnFixture f;
  f.game.PrefOpponentSkill = SkillMaster;
  f.game.TurnNumber = 1;
  f.game.LeadExchange = 0;
  f.Position("2C 5D 8S JH 3D 6S 9H 4H 7C TD", "AC AD 3C 4C 5C 6C 7D 8C 9C TC", "KH1");
  f.ops.boxAnswers = {1};
  PlayOpponentTurn(f.game);
  EXPECT_EQ(f.game.LeadExchange, -1);
  EXPECT_EQ(f.game.OpponentCardCount, 10);
  EXPECT_EQ(f.game.PlayerCardCount, 11);
  EXPECT_NE(FindSlot(f.game, SidePlayer, C("KH")), 0);
  EXPECT_EQ(f.game.CardTakenFromPile, C("KH1"));
  EXPECT_EQ(f.game.DiscardCount, 0);
  EXPECT_EQ(f.game.TurnPhase, PhaseMeldOrDiscard);
  EXPECT_EQ(f.game.SideToMove, SidePlayer);
  EXPECT_EQ(f.game.TurnNumber, 1);
  EXPECT_EQ(f.game.AiSkill, RestingSkill);
  EXPECT_EQ(f.game.HighlightedCard, 0);
  EXPECT_EQ(CheckInvariants(f.game), "");
}

TEST(OpponentTurn, WithTheStockExhaustedAndTheDiscardDeclinedTheRoundIsScored) {
  TurnFixture f;
  f.game.PrefOpponentSkill = SkillChampion;
  f.Position("2C 3C 4C 6D 8D TD 2S 4S 6S 8S", "AD 3D 5D 7D 9D JD AS 3S 5S 7S", "");
  // Every other card is on the pile; the king of hearts on top is no use to the opponent.
  for (int i = f.game.StockNext; i <= DeckCards; ++i) f.game.DiscardPile[++f.game.DiscardCount] = f.game.Deck[i] + 1;
  ASSERT_EQ(f.game.DiscardPile[f.game.DiscardCount], C("KH1"));
  f.game.StockNext = DeckCards + 1;
  ASSERT_EQ(CheckInvariants(f.game), "");
  const int serial = f.game.RoundSerial;
  PlayOpponentTurn(f.game);
  EXPECT_GE(f.ops.Count("RingBell"), 1);
  ASSERT_FALSE(f.ops.boxTexts.empty());
  EXPECT_EQ(f.ops.boxTexts.front(), "Opponent has declined to take\ncards from the discard pile");
  EXPECT_EQ(f.ops.CallsStartingWith("ShowMessageDialog(No More Cards").size(), 1u);
  EXPECT_NE(f.game.RoundSerial, serial);  // scored, and the next round dealt
  EXPECT_EQ(f.game.AiSkill, RestingSkill);
  EXPECT_EQ(CheckInvariants(f.game), "");
}

TEST(OpponentTurn, StoppingTheAutoPlayerAnywhereLeavesNoPlannedMeldOnTheTable) {
  int stoppedInPlanning = 0;
  for (int polls = 0; polls <= 60; ++polls) {
    TurnFixture f;
    f.game.PrefOpponentSkill = SkillMaster;
    f.game.AutoPlayRunning = true;
    f.ops.pollsBeforeStop = polls;
    f.Position("2C 3C 4C 7D 7H 7S 7C AS 2S KD", "AD 2D 3D 4D 5D 6D 8D 9D TD JD", "QD1", {}, "5C");
    PlayOpponentTurn(f.game);
    EXPECT_EQ(f.game.AiSkill, RestingSkill) << polls;
    EXPECT_EQ(CheckInvariants(f.game), "") << polls;
    EXPECT_EQ(TableProblems(f.game), "") << polls;
    // Whatever is on the table was laid for real: the opponent has gone down.
    if (f.game.MeldCount > 0) {
      EXPECT_EQ(f.game.KnockState, SideOpponent) << polls;
    }
    if (f.game.MeldCount == 0 && f.game.OpponentCardCount == 11) ++stoppedInPlanning;
  }
  EXPECT_GT(stoppedInPlanning, 0);
}

// ---- choosing between the two meld orders ----

// The kinds of the plan's steps from step 3 on (the melds, then the discard).
std::vector<int> PlannedKinds(const Game& game) {
  std::vector<int> kinds;
  for (int i = 3; i <= game.TurnPlanCount; ++i) kinds.push_back(game.TurnPlan[i].Kind);
  return kinds;
}

// Both hands hold 2-3-4 of spades and three sevens of which the seven of diamonds also ends a
// diamond run; worked out by hand, each order keeps the king to throw:
//   5D 6D 7D ...: runs first leave 7C 7H AC 2H = 17, sets first leave 5D 6D AC 2H = 14;
//   6D 7D 8D ...: runs first leave 7C 7H AC 2H = 17, sets first leave 6D 8D AC 2H = 17.
// The second order replaces the first only when strictly better, and only from Standard up.
TEST(PlanOpponentMelds, TheSecondMeldOrderWinsOnlyWhenStrictlyBetterAndFromStandardUp) {
  const std::vector<int> runsFirst = {KindRun, KindRun, KindDiscard};
  const std::vector<int> setsFirst = {KindSet, KindRun, KindDiscard};
  const struct {
    const char* hand;
    int skill;
    std::vector<int> kinds;
    int deadwood;
  } cases[] = {
      {"5D 6D 7D 7C 7H 2S 3S 4S AC 2H KC", SkillStandard, setsFirst, 14},
      {"5D 6D 7D 7C 7H 2S 3S 4S AC 2H KC", SkillMaster, setsFirst, 14},
      {"5D 6D 7D 7C 7H 2S 3S 4S AC 2H KC", SkillNovice, runsFirst, 17},
      {"5D 6D 7D 7C 7H 2S 3S 4S AC 2H KC", SkillCarefree, runsFirst, 17},
      {"6D 7D 8D 7C 7H 2S 3S 4S AC 2H KC", SkillExpert, runsFirst, 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hand << " skill " << c.skill);
    TurnFixture f;
    f.game.AiSkill = c.skill;
    f.Position(c.hand, "AD 2D 3D 4D 9D TD JD QD KD 9S", "QH1");
    const auto before = turn_fixtures::PlanningTrace::Of(f.game);
    ClearPlanSteps(f.game);
    ASSERT_TRUE(PlanOpponentMelds(f.game));
    EXPECT_EQ(PlannedKinds(f.game), c.kinds);
    // The plan's own record of the deadwood after its melds, the king still counted.
    EXPECT_EQ(f.game.TurnPlan[1].Cards[DrawInfoDeadwood], c.deadwood + 10);
    EXPECT_TRUE(SameCard(f.game.TurnPlan[f.game.TurnPlanCount].Cards[DiscardInfoCard], C("KC")));
    auto after = turn_fixtures::PlanningTrace::Of(f.game);
    after.OpponentSummary = before.OpponentSummary;
    EXPECT_TRUE(after == before) << after.Diff(before);
  }
}

// The melding plans of the hand above would both throw the king; when the king is the card
// just taken from the pile, neither may stand, and the discard alone is the plan.
TEST(PlanOpponentMelds, AMeldingPlanThatWouldThrowTheCardTakenFromThePileIsRejected) {
  for (const char* taken : {"KC2", "2H2"}) {
    SCOPED_TRACE(taken);
    TurnFixture f;
    f.game.AiSkill = SkillExpert;
    f.Position("5D 6D 7D 7C 7H 2S 3S 4S AC 2H KC", "AD 2D 3D 4D 9D TD JD QD KD 9S", "QH1");
    f.game.CardTakenFromPile = C(taken);
    ClearPlanSteps(f.game);
    ASSERT_TRUE(PlanOpponentMelds(f.game));
    if (SameCard(C(taken), C("KC"))) {
      EXPECT_EQ(PlannedKinds(f.game), std::vector<int>{KindDiscard});
      EXPECT_NE(f.game.TurnPlan[3].Cards[DiscardInfoStrategic] / 10, C("KC") / 10);
    } else {
      EXPECT_EQ(PlannedKinds(f.game), (std::vector<int>{KindSet, KindRun, KindDiscard}));
    }
    EXPECT_EQ(f.game.CardTakenFromPile, C(taken));
    EXPECT_EQ(f.game.MeldCount, 0);
    EXPECT_EQ(f.game.OpponentCardCount, 11);
  }
}

// ---- lay-offs after the player went down ----

TEST(OpponentLayoffs, TheOpponentLaysOffOntoThePlayersMeldsButNotOntoAGinUnlessAllowed) {
  struct Case {
    bool playerGin;
    bool layoffOnGin;
    int laid;
  } cases[] = {{false, false, 3}, {true, false, 0}, {true, true, 3}};
  for (const Case& c : cases) {
    TurnFixture f;
    f.game.KnockState = SidePlayer;
    f.game.SideToMove = SidePlayer;
    f.game.TurnPhase = PhaseMeldOrDiscard;
    f.game.PrefLayoffOnGin = c.layoffOnGin;
    f.Position("9H TH 2C 5S KD QD 3C", "", "2D1", {"6H 7H 8H", "QC QS QH"});
    if (c.playerGin) f.game.GinMeldCount = 2;
    RunOpponentLayoffs(f.game);
    EXPECT_EQ(f.game.OpponentCardCount, 7 - c.laid);
    EXPECT_EQ(f.game.TableMelds[1].Count + f.game.TableMelds[2].Count, 6 + c.laid);
    EXPECT_EQ(f.game.MeldCount, 2);
    EXPECT_EQ(f.game.DiscardCount, 1);  // nothing is thrown
    if (c.laid > 0) {
      EXPECT_EQ(f.game.TableMelds[1].TopRank, 10);
      EXPECT_EQ(f.game.TableMelds[1].BottomRank, 6);
      EXPECT_EQ(f.game.TableMelds[1].Cards[1], C("TH1"));
    }
    EXPECT_EQ(f.game.KnockState, SidePlayer);
    EXPECT_EQ(CheckInvariants(f.game), "");
    EXPECT_EQ(TableProblems(f.game), "");
  }
}

TEST(OpponentLayoffs, LayingOffEveryCardIsNoGinOfTheOpponents) {
  TurnFixture f;
  f.game.KnockState = SidePlayer;
  f.game.PrefDoubleGin = true;
  f.Position("9H AH", "", "2D1", {"6H 7H 8H", "AC AS AD"});
  RunOpponentLayoffs(f.game);
  EXPECT_EQ(f.game.OpponentCardCount, 0);
  EXPECT_FALSE(f.game.DoubleGinFlag);
  EXPECT_FALSE(Said(f, "My jin. Lay down your cards"));
  EXPECT_EQ(f.game.TableMelds[2].Count, 4);
  EXPECT_EQ(f.game.TableMelds[2].TopRank, 1);  // a set of aces keeps rank 1
  EXPECT_EQ(CheckInvariants(f.game), "");
  EXPECT_EQ(TableProblems(f.game), "");
}

TEST(OpponentLayoffs, AnAceLaidBelowALowRunMakesItALowAceRun) {
  TurnFixture f;
  f.game.KnockState = SidePlayer;
  f.game.PrefAceCanMeldHigh = true;
  f.Position("AH 9C", "", "2D1", {"2H 3H 4H"});
  RunOpponentLayoffs(f.game);
  EXPECT_EQ(f.game.TableMelds[1].Kind, KindLowAceRun);
  EXPECT_EQ(f.game.TableMelds[1].BottomRank, 1);
  EXPECT_EQ(f.game.TableMelds[1].TopRank, 4);
  EXPECT_EQ(TableProblems(f.game), "");
}

// ---- a redeal inside the turn ----

TEST(OpponentTurn, ATiedRoundRedealtByTheDiscardEndsTheTurnThere) {
  TurnFixture f;
  f.game.PrefOpponentSkill = SkillExpert;
  f.game.PrefNewGameDealCut = false;
  f.Position("2C 5D 8S JH 3D 6S 9H 4H 7C TD", "AC AD 3C 4C 5C 6C 7D 8C 9C TC", "KH1");
  // Two stock cards left and nothing on the table: the opponent's discard voids the round.
  const int rest = DeckCards - f.game.StockNext + 1;
  for (int i = 0; i < rest - 2; ++i) f.game.DiscardPile[++f.game.DiscardCount] = f.game.Deck[f.game.StockNext++] + 1;
  std::swap(f.game.DiscardPile[1], f.game.DiscardPile[f.game.DiscardCount]);  // the king stays on top
  ASSERT_EQ(CheckInvariants(f.game), "");
  const int serial = f.game.RoundSerial;
  PlayOpponentTurn(f.game);
  EXPECT_EQ(f.game.RoundSerial, serial + 1);
  EXPECT_EQ(f.ops.CallsStartingWith("ShowMessageDialog(Tied Round: Redealing.").size(), 1u);
  // The new round is as its deal left it.
  EXPECT_EQ(f.game.TurnNumber, f.game.RoundStarter == SideOpponent ? 2 : 1);
  EXPECT_EQ(f.game.TurnPhase, PhaseTakeCard);
  EXPECT_EQ(f.game.OpponentCardCount, 10);
  EXPECT_EQ(f.game.AiSkill, RestingSkill);
  EXPECT_EQ(CheckInvariants(f.game), "");
}

// ---- the draw's effects ----

TEST(OpponentDraw, TheStockCardShowsAndGlidesAsThePreferencesSay) {
  struct Case {
    bool noAnimation, quick, noHilite, faceUp;
    std::vector<std::string> expected;
  } cases[] = {
      {true, false, false, false, {"DrawStock(1)", "Pause(1000)"}},
      {true, true, false, true, {"DrawStockTopFaceUp", "Pause(100)"}},
      {true, false, true, false, {"Pause(1000)"}},
      {false, false, false, false, {"PickUpStockCard(0)", "Pause(60)", "LoadCardIntoFloat(999,999)", "GlideFloatCard"}},
      {false, false, false, true, {"PickUpStockCard(1)", "GlideFloatCard"}},
  };
  for (const Case& c : cases) {
    TurnFixture f;
    f.game.PrefNoAnimation = c.noAnimation;
    f.game.QuickDisplayActive = c.quick;
    f.game.PrefNoStockHilite = c.noHilite;
    f.game.OpponentCardsFaceUp = c.faceUp;
    f.Position("9C 2C 5D 8S JH 3D 6S 9H 4H 7C", "AC AD 3C 4C 5C 6C 7D 8C TC QC", "KH1", {}, "TD");
    const int stockNext = f.game.StockNext;
    MoveStockCardToOpponentHand(f.game);
    std::vector<std::string> shown;
    for (const auto& call : f.ops.calls) {
      if (call.rfind("DrawStockNormal", 0) == 0) break;
      shown.push_back(call.rfind("GlideFloatCard", 0) == 0 ? "GlideFloatCard" : call);
    }
    EXPECT_EQ(shown, c.expected);
    EXPECT_EQ(f.game.StockNext, stockNext + 1);
    EXPECT_EQ(f.game.OpponentCardCount, 11);
    EXPECT_EQ(f.game.OpponentHand[1], C("2C"));  // sorted
    EXPECT_EQ(f.game.DiscardReserve, 1);
    EXPECT_EQ(f.ops.calls.back(), "DrawStatusField(15)");
    EXPECT_EQ(CheckInvariants(f.game), "");
  }
}

TEST(OpponentDraw, TheTakenDiscardIsHighlightedForAMomentUnlessTheUserTurnedThatOff) {
  struct Case {
    bool noHilite, autoPlay, quick;
    std::vector<std::string> pauses;
  } cases[] = {
      {false, false, false, {"Pause(1000)", "Pause(1000)"}},
      {false, false, true, {"Pause(100)"}},
      {true, false, false, {}},
      {true, true, false, {"Pause(1000)", "Pause(1000)"}},
  };
  for (const Case& c : cases) {
    TurnFixture f;
    f.game.PrefNoDiscardHilite = c.noHilite;
    f.game.AutoPlayRunning = c.autoPlay;
    f.game.QuickDisplayActive = c.quick;
    f.Position("6D 7D 2C 5S 9H JH KC 3S 4H QC", "AC AD 3C 4C 5C 6C 7C 8C 9C TC", "KH1 8D1");
    HighlightTakenDiscard(f.game, 2);
    EXPECT_EQ(f.ops.CallsStartingWith("Pause"), c.pauses);
    EXPECT_EQ(f.ops.Count("DrawDiscardCard(" + std::to_string(C("8D1")) + ",2)"), c.pauses.empty() ? 0 : 1);
    EXPECT_FALSE(f.game.DiscardHighlighted[2]);
    EXPECT_EQ(f.game.HighlightedCard, 0);
  }
}

TEST(OpponentDraw, APileTakeCountsAndMarksTheCard) {
  TurnFixture f;
  f.game.PrefDoubleGin = true;
  f.Position("6D 7D 2C 5S 9H JH KC 3S 4H QC", "AC AD 3C 4C 5C 6C 7C 8C 9C TC", "KH1 8D2");
  f.game.PickedDiscardIndex = 2;
  MoveDiscardToOpponentHand(f.game);
  EXPECT_EQ(f.game.OpponentPileTakes, 1);
  EXPECT_EQ(f.game.DiscardCount, 1);
  EXPECT_EQ(f.game.DiscardReserve, 0);
  const int slot = FindSlot(f.game, SideOpponent, C("8D"));
  ASSERT_NE(slot, 0);
  EXPECT_EQ(f.game.OpponentHand[slot] % 10, 2);
  EXPECT_EQ(f.ops.Count("RedrawDiscardPile(2)"), 1);
  EXPECT_EQ(CheckInvariants(f.game), "");
  EXPECT_EQ(FindLastOpponentSlot(f.game), 11);
  SetHand(f.game, SideOpponent, "2C -- 5D -- --");
  EXPECT_EQ(FindLastOpponentSlot(f.game), 3);
}

}  // namespace
}  // namespace gin
