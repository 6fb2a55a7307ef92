// The opponent's judgements: taking the discard, the draw and its first-turn question, the
// discard choice (pile memory, the card just taken, ties, the Novice's lapse), and holding
// back a knock at Champion and Master.
#include "gin/opponent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/meld_search.h"
#include "gin/planner.h"
#include "gin/tests/turn_fixtures.h"

namespace gin {
namespace {

using turn_fixtures::C;
using turn_fixtures::FillStockWithRest;
using turn_fixtures::TurnFixture;

// ---- WantsDiscard ----

// Ten cards all in melds: two runs and a set.
constexpr const char* kAllMelded = "7H 8H 9H 3S 4S 5S 6S QC QD QS";

TEST(WantsDiscard, NeverTakesACardThatOnlyFitsAFinishedMeld) {
  for (int skill = SkillCarefree; skill <= SkillMaster; ++skill) {
    TurnFixture f;
    f.game.AiSkill = skill;
    // The ten of hearts extends 7-8-9, but every card of the hand is already in a meld.
    f.Position(kAllMelded, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "TH1");
    EXPECT_FALSE(WantsDiscard(f.game, false)) << "skill " << skill;
    // With a loose card in the hand the same discard is worth taking.
    f.Position("7H 8H 9H 3S 4S 5S 6S QC QD KD", "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "TH1");
    EXPECT_TRUE(WantsDiscard(f.game, false)) << "skill " << skill;
  }
}

TEST(WantsDiscard, TheRoundStartWishIsHonouredOnlyInTheOpponentsOwnDraw) {
  TurnFixture f;
  f.Position("2C 5D 8S JH KC 3D 6S 9H QC 4H", "AC AD 3C 4C 5C 6C 7C 8C 9C TC", "KH1");
  f.game.OpponentWantsUpcard = true;
  EXPECT_FALSE(WantsDiscard(f.game, false));
  EXPECT_TRUE(f.game.OpponentWantsUpcard);
  EXPECT_TRUE(WantsDiscard(f.game, true));
  EXPECT_FALSE(f.game.OpponentWantsUpcard);
}

TEST(WantsDiscard, ExpertTakesALowCardForAHighLooseOne) {
  // The lowest-rated card (the king of clubs, no link at all) is worth more than 7 points and
  // the discard at most 3: from Expert on the swap is made.
  for (int skill = SkillCarefree; skill <= SkillMaster; ++skill) {
    TurnFixture f;
    f.game.AiSkill = skill;
    f.Position(kAllMelded, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC", "2D1");
    f.game.OpponentHand[10] = C("KS");  // replaces the queen of spades: the set is broken
    FillStockWithRest(f.game);
    EXPECT_EQ(WantsDiscard(f.game, false), skill >= SkillExpert) << "skill " << skill;
  }
}

// ---- DecideOpponentDraw and the first-turn question ----

struct DrawFixture : TurnFixture {
  DrawFixture() {
    game.TurnNumber = 1;
    game.LeadExchange = 0;
    game.AiSkill = SkillStandard;
    // The upcard (king of hearts) is of no use to this hand.
    Position("2C 5D 8S JH 3D 6S 9H 4H 7C TD", "AC AD 3C 4C 5C 6C 7D 8C 9C TC", "KH1");
  }
};

TEST(DecideOpponentDraw, OffersTheDeclinedUpcardOnTheFirstTurn) {
  struct Case {
    int answer;
    bool playerTakes;
  } cases[] = {{1, true}, {2, false}, {0, false}};  // 0: another box was open, not a Yes
  for (const Case& c : cases) {
    DrawFixture f;
    const int stockNext = f.game.StockNext;
    f.ops.boxAnswers = {c.answer};
    const bool drew = DecideOpponentDraw(f.game);
    ASSERT_EQ(f.ops.boxTexts.size(), 1u);
    EXPECT_EQ(f.ops.CallsStartingWith("ShowMessageDialog").front(),
              "ShowMessageDialog(Opponent Doesn't Want Discard: Do you want the discard? [Yes|No||] icon 2 default 2)");
    EXPECT_EQ(f.game.PendingSpeech, "Do you want the discard?");
    EXPECT_EQ(drew, !c.playerTakes) << "answer " << c.answer;
    EXPECT_EQ(f.game.LeadExchange, c.playerTakes ? -1 : 0);
    EXPECT_EQ(f.game.OpponentCardCount, c.playerTakes ? 10 : 11);
    EXPECT_EQ(f.game.StockNext, stockNext + (c.playerTakes ? 0 : 1));
    EXPECT_EQ(CheckInvariants(f.game), "");
  }
}

TEST(DecideOpponentDraw, AsksOnlyOnTurnOneWhileTheOfferIsOpen) {
  {
    DrawFixture f;
    f.game.TurnNumber = 2;
    EXPECT_TRUE(DecideOpponentDraw(f.game));
    EXPECT_TRUE(f.ops.boxTexts.empty());
  }
  {
    DrawFixture f;
    f.game.LeadExchange = 999;
    EXPECT_TRUE(DecideOpponentDraw(f.game));
    EXPECT_TRUE(f.ops.boxTexts.empty());
  }
  {
    // Under the AutoPlayer the player's silent evaluation answers.
    DrawFixture f;
    f.game.AutoPlayRunning = true;
    f.game.PlayerWantsUpcard = true;
    EXPECT_FALSE(DecideOpponentDraw(f.game));
    EXPECT_TRUE(f.ops.boxTexts.empty());
    EXPECT_EQ(f.game.LeadExchange, -1);
  }
  {
    // Without start reminders the opponent says it starts before asking.
    DrawFixture f;
    f.game.PrefNoStartReminder = true;
    DecideOpponentDraw(f.game);
    EXPECT_EQ(f.ops.CallsStartingWith("Say").back(), "Say(I start game  1. Do you want the discard?)");
    EXPECT_EQ(f.ops.boxTexts.size(), 1u);
  }
}

TEST(DecideOpponentDraw, TakesAUsefulDiscardWithMarkTwoAndRemembersIt) {
  TurnFixture f;
  f.game.AiSkill = SkillStandard;
  // The eight of diamonds completes 6-7-8 of diamonds.
  f.Position("6D 7D 2C 5S 9H JH KC 3S 4H QC", "AC AD 3C 4C 5C 6C 7C 8C 9C TC", "KH1 8D1");
  EXPECT_TRUE(DecideOpponentDraw(f.game));
  EXPECT_EQ(f.game.CardTakenFromPile, C("8D1"));
  EXPECT_EQ(f.game.DiscardCount, 1);
  EXPECT_EQ(HandText(f.game, SideOpponent).find("8D2") != std::string::npos, true) << HandText(f.game, SideOpponent);
  EXPECT_EQ(f.game.OpponentPileTakes, 1);
  EXPECT_EQ(CheckInvariants(f.game), "");
}

TEST(DecideOpponentDraw, ThinkOnlyRecordsTheWishAndMovesNothing) {
  TurnFixture f;
  f.game.ThinkOnly = true;
  f.game.SideToMove = SidePlayer;
  f.Position("6D 7D 2C 5S 9H JH KC 3S 4H QC", "AC AD 3C 4C 5C 6C 7C 8C 9C TC", "8D1");
  const auto before = turn_fixtures::PlanningTrace::Of(f.game);
  EXPECT_FALSE(DecideOpponentDraw(f.game));
  EXPECT_TRUE(f.game.OpponentWantsUpcard);
  auto after = turn_fixtures::PlanningTrace::Of(f.game);
  after.CardTakenFromPile = before.CardTakenFromPile;
  EXPECT_TRUE(after == before);
}

// ---- ChooseOpponentDiscard ----

TEST(ChooseOpponentDiscard, PileMemoryByLevel) {
  struct Case {
    int skill, pile, remembered;
  } cases[] = {
      {SkillNovice, 20, 4},   {SkillStandard, 20, 9}, {SkillExpert, 20, 14}, {SkillChampion, 20, 17},
      {SkillMaster, 20, 20},  {SkillNovice, 2, 2},    {SkillStandard, 5, 5}, {SkillStandard, 30, 13},
      {SkillExpert, 30, 21},  {SkillChampion, 30, 25}, {SkillMaster, 1, 1},
      {SkillExpert, 50, 33},  // 65 % of 50 is 32.5, rounded half to even
  };
  for (const Case& c : cases) {
    Game game;
    game.AiSkill = c.skill;
    game.DiscardCount = c.pile;
    EXPECT_EQ(c.pile - FirstRememberedPileIndex(game) + 1, c.remembered) << "skill " << c.skill << " pile " << c.pile;
  }
}

TEST(ChooseOpponentDiscard, DeadPartnersCountOnlyWhileTheLevelRemembersThem) {
  // The nine of clubs and the jack of hearts are both loose; the nine's partner, the nine of
  // diamonds, lies fifth on a pile of twenty. A level that remembers it throws the nine (its
  // partner is dead); one that has forgotten it throws the jack (the higher card).
  const char* pile = "AC1 2C2 3C1 4C2 9D1 5C2 6C1 AD2 2D1 3D2 4D1 5D2 6D1 7D2 8D1 AH2 2H1 3H2 4H1 KC2";
  struct Case {
    int skill;
    const char* thrown;
  } cases[] = {{SkillExpert, "JH"}, {SkillChampion, "9C"}, {SkillMaster, "9C"}};
  for (const Case& c : cases) {
    TurnFixture f;
    f.game.AiSkill = c.skill;
    f.Position("2S 3S 4S 5H 6H 7H QC QD QS 9C JH", "7C 8C TC JC 9S TS 8S 7S KS KD", pile);
    ChooseOpponentDiscard(f.game);
    ASSERT_NE(f.game.DiscardSlot, 0);
    EXPECT_TRUE(SameCard(f.game.OpponentHand[f.game.DiscardSlot], C(c.thrown))) << "skill " << c.skill;
  }
}

TEST(ChooseOpponentDiscard, NeverThrowsTheCardJustTakenUnlessItIsTheOnlyCard) {
  // The king of diamonds, just taken from the pile, is the hand's worst card.
  for (int skill = SkillCarefree; skill <= SkillMaster; ++skill) {
    for (int seed = 1; seed <= 60; ++seed) {
      TurnFixture f(seed);
      f.clock.Set(1000.0 + seed);
      f.game.AiSkill = skill;
      f.Position("3S 4S 5S 7H 8H 9H QC QS QH 2C KD2", "AC AD 3C 4C 5C 6C 7C 8C 9C TC", "JD1");
      f.game.CardTakenFromPile = C("KD1");
      ChooseOpponentDiscard(f.game);
      ASSERT_NE(f.game.DiscardSlot, 0);
      ASSERT_FALSE(SameCard(f.game.OpponentHand[f.game.DiscardSlot], C("KD"))) << "skill " << skill << " seed " << seed;
    }
    TurnFixture only;
    only.game.AiSkill = skill;
    only.Position("KD2", "AC AD 3C 4C 5C 6C 7C 8C 9C TC", "JD1");
    only.game.CardTakenFromPile = C("KD1");
    ChooseOpponentDiscard(only.game);
    EXPECT_EQ(only.game.DiscardSlot, 1) << "skill " << skill;
  }
}

TEST(ChooseOpponentDiscard, EqualLowestScoresThrowTheHigherSlot) {
  // The two twos are one pair: their scores are equal at every level without tie-break noise.
  const char* hands[] = {"3S 4S 5S 2D 7H 8H 9H QC QD QS 2H", "3S 4S 5S 2H 7H 8H 9H QC QD QS 2D"};
  for (int skill = SkillExpert; skill <= SkillMaster; ++skill)
    for (const char* hand : hands) {
      TurnFixture f;
      f.game.AiSkill = skill;
      f.Position(hand, "AC 6C 3C 4C 5C JC 7C 8C 9C TC", "KC1");
      ChooseOpponentDiscard(f.game);
      EXPECT_EQ(f.game.SlotScores[4], f.game.SlotScores[11]);
      EXPECT_EQ(f.game.DiscardSlot, 11) << "skill " << skill << " hand " << hand;
    }
}

TEST(ChooseOpponentDiscard, NoviceSometimesForgetsPartialMelds) {
  // The pair of fives is a partial meld, except when turn + round is a multiple of four.
  for (int turn = 1; turn <= 8; ++turn) {
    TurnFixture f(turn);
    f.game.AiSkill = SkillNovice;
    f.game.TurnNumber = turn;
    f.game.RoundNumber = 3;
    f.Position("3S 4S 5S 7H 8H 9H QC QD QS 2C 2D KH", "AC 6C 3C 4C JD JC 7C 8C 9C TC", "KC1");
    ChooseOpponentDiscard(f.game);
    const bool lapse = (turn + 3) % 4 == 0;
    EXPECT_EQ(f.game.OpponentSummary.PartialMeldCards, lapse ? 0 : 2) << "turn " << turn;
    EXPECT_EQ(f.game.SlotScores[10] >= BandPartialMeld, !lapse) << "turn " << turn;
  }
}

TEST(ChooseOpponentDiscard, SummaryAndProtectionOfTheChoice) {
  TurnFixture f;
  f.game.AiSkill = SkillExpert;
  f.Position("3S 4S 5S 7H 8H 9H QC QD QS 6C KH", "AC 2C 3C 4C JD JC 7C 8C 9C TC", "2D1");
  const int kept = ChooseOpponentDiscard(f.game);
  EXPECT_TRUE(SameCard(f.game.OpponentHand[f.game.DiscardSlot], C("KH")));
  EXPECT_FALSE(f.game.DiscardWasProtected);
  EXPECT_EQ(kept, 10);
  EXPECT_EQ(f.game.OpponentSummary, (HandSummary{0, 10, 10}));
}

TEST(ChooseOpponentDiscard, CarefreeChoosesAtRandomAndReturnsZero) {
  std::set<int> chosen;
  for (int seed = 1; seed <= 40; ++seed) {
    TurnFixture f(seed);
    f.clock.Set(500.0 + seed);
    f.game.AiSkill = SkillCarefree;
    f.Position("3S 4S 5S 7H 8H 9H QC QD QS 5C KD", "AC 6C 3C 4C JD JC 7C 8C 9C TC", "2H1");
    EXPECT_EQ(ChooseOpponentDiscard(f.game), 0);
    chosen.insert(f.game.DiscardSlot);
  }
  EXPECT_GT(chosen.size(), 5u);  // the melded cards are thrown as readily as the loose ones
}

// ---- DecideKnock ----

struct KnockCase {
  int skill;
  int turn;
  int deadwood;  // after the discard
  int loose;     // L: cards kept besides the discard
  bool protectedChoice;
  int holdTurnBefore;
  bool holds;
  int holdTurnAfter;
  int knockLimit = 10;
};

void PlanForKnock(Game& game, const KnockCase& c) {
  ClearPlanSteps(game);
  game.TurnPlan[1] = PlanStep{};
  game.TurnPlan[1].Cards[DrawInfoDeadwood] = c.deadwood + 10;  // the king of diamonds still counted
  PlanStep& meld = game.TurnPlan[++game.TurnPlanCount];
  meld.Kind = KindRun;
  meld.Count = 3;
  meld.Suit = 4;
  meld.Cards[1] = C("7H"), meld.Cards[2] = C("8H"), meld.Cards[3] = C("9H");
  PlanStep& discard = game.TurnPlan[++game.TurnPlanCount];
  discard.Kind = KindDiscard;
  discard.Count = 1;
  discard.Cards[DiscardInfoCard] = C("KD");
  discard.Cards[DiscardInfoStrategic] = C("4C");
  discard.Cards[DiscardInfoKept] = c.loose;
  discard.Cards[DiscardInfoProtected] = c.protectedChoice ? -1 : 0;
}

TEST(DecideKnock, ChampionAndMasterHoldBackByTurnAndLooseCards) {
  const KnockCase cases[] = {
      // Champion with deadwood 4 and two loose cards holds at turn 8 and knocks from turn 13.
      {SkillChampion, 8, 4, 2, false, 0, true, 8},
      {SkillChampion, 12, 4, 2, false, 0, true, 12},
      {SkillChampion, 13, 4, 2, false, 0, false, 0},
      // ... and knocks once it has held for more than four turns.
      {SkillChampion, 12, 4, 2, false, 8, true, 8},
      {SkillChampion, 12, 4, 2, false, 7, false, 7},
      {SkillChampion, 12, 4, 1, false, 7, false, 7},
      // Master with deadwood 2 knocks at once.
      {SkillMaster, 8, 2, 2, false, 0, false, 0},
      {SkillMaster, 8, 4, 2, false, 0, true, 8},
      {SkillChampion, 8, 3, 2, false, 0, false, 0},  // two loose cards hold only above 3 points
      // Before turn 7, and below Champion, a possible knock is always made.
      {SkillChampion, 6, 4, 2, false, 0, false, 0},
      {SkillExpert, 8, 4, 2, false, 0, false, 0},
      // One loose card: hold until turn 16; three or more: only with more than 5 points, before turn 10.
      {SkillChampion, 15, 4, 1, false, 0, true, 15},
      {SkillChampion, 16, 4, 1, false, 0, false, 0},
      {SkillChampion, 9, 6, 3, false, 0, true, 0},
      {SkillChampion, 9, 5, 3, false, 0, false, 0},
      {SkillChampion, 10, 6, 3, false, 0, false, 0},
      // A protected strategic card with little deadwood: down at once.
      {SkillChampion, 8, 5, 2, true, 0, false, 0},
      {SkillChampion, 8, 6, 2, true, 0, false, 0},
      {SkillChampion, 12, 6, 2, true, 0, true, 12},
      // Too much deadwood: every level holds (the melds cannot be laid); gin always goes out.
      {SkillCarefree, 8, 11, 2, false, 0, true, 0},
      {SkillMaster, 8, 0, 3, false, 0, false, 0},
      // At a level that never holds back: down with exactly the knock limit, not one point over.
      {SkillExpert, 8, 10, 2, false, 0, false, 0},
      {SkillExpert, 8, 11, 2, false, 0, true, 0},
      {SkillExpert, 8, 7, 2, false, 0, false, 0, 7},  // an Oklahoma seven turned up
      {SkillExpert, 8, 8, 2, false, 0, true, 0, 7},
  };
  for (const KnockCase& c : cases) {
    TurnFixture f;
    f.game.AiSkill = c.skill;
    f.game.TurnNumber = c.turn;
    f.game.KnockLimit = c.knockLimit;
    f.game.KnockHoldTurn.OpponentSide = c.holdTurnBefore;
    PlanForKnock(f.game, c);
    DecideKnock(f.game);
    const std::string where = "skill " + std::to_string(c.skill) + " turn " + std::to_string(c.turn) + " d " +
                              std::to_string(c.deadwood) + " L " + std::to_string(c.loose) +
                              " limit " + std::to_string(c.knockLimit);
    EXPECT_EQ(f.game.TurnPlan[3].Kind, c.holds ? KindEmpty : KindRun) << where;
    EXPECT_EQ(f.game.TurnPlan[4].Cards[DiscardInfoCard], c.holds ? C("4C") : C("KD")) << where;
    EXPECT_EQ(f.game.KnockHoldTurn.OpponentSide, c.holdTurnAfter) << where;
    EXPECT_EQ(f.game.KnockHoldTurn.PlayerSide, 0) << where;
  }
}

TEST(DecideKnock, GameScoreAboveTheLimitEndsTheHoldAndEachSideKeepsItsOwnHoldTurn) {
  TurnFixture f;
  f.game.AiSkill = SkillChampion;
  f.game.TurnNumber = 8;
  f.game.GamePointsOpponent = 86;
  PlanForKnock(f.game, {SkillChampion, 8, 4, 2, false, 0, false, 0});
  DecideKnock(f.game);
  EXPECT_EQ(f.game.TurnPlan[3].Kind, KindRun);

  // Planning for the player (SideToMove 100) records the player's hold turn.
  f.game.SideToMove = SidePlayer;
  f.game.GamePointsOpponent = 0;
  f.game.KnockHoldTurn.OpponentSide = 5;
  PlanForKnock(f.game, {SkillChampion, 8, 4, 2, false, 0, false, 0});
  DecideKnock(f.game);
  EXPECT_EQ(f.game.TurnPlan[3].Kind, KindEmpty);
  EXPECT_EQ(f.game.KnockHoldTurn.PlayerSide, 8);
  EXPECT_EQ(f.game.KnockHoldTurn.OpponentSide, 5);

  // Early in a round the deciding side's hold turn starts afresh.
  f.game.TurnNumber = 2;
  f.game.KnockHoldTurn.PlayerSide = 9;
  PlanForKnock(f.game, {SkillChampion, 2, 4, 2, false, 0, false, 0});
  DecideKnock(f.game);
  EXPECT_EQ(f.game.KnockHoldTurn.PlayerSide, 0);
}

// ---- PlanOpponentDiscard ----

TEST(PlanOpponentDiscard, ThrowsTheHighestCardAndKeepsTheStrategicChoice) {
  TurnFixture f;
  f.game.AiSkill = SkillExpert;
  f.Position("3S 4S 5S 7H 8H 9H QC QD QS 2C KH", "AC 6C 3C 4C JD JC 7C 8C 9C TC", "2D1");
  ClearPlanSteps(f.game);
  PlanOpponentDiscard(f.game);
  ASSERT_EQ(f.game.TurnPlanCount, 3);
  const PlanStep& s = f.game.TurnPlan[3];
  EXPECT_EQ(s.Kind, KindDiscard);
  EXPECT_EQ(s.Cards[DiscardInfoCard], C("QC"));  // the first card worth 10
  EXPECT_EQ(f.game.DiscardSlot, 7);
  EXPECT_EQ(s.Cards[DiscardInfoStrategic], C("KH"));
  EXPECT_EQ(s.Cards[DiscardInfoKept], 10);

  // One card left and no pile take pending: a discard only. Nothing left: the go-out step.
  SetHand(f.game, SideOpponent, "-- -- 5D");
  ClearPlanSteps(f.game);
  f.game.PickedDiscardIndex = -1;
  PlanOpponentDiscard(f.game);
  EXPECT_EQ(f.game.TurnPlanCount, 3);
  SetHand(f.game, SideOpponent, "-- --");
  ClearPlanSteps(f.game);
  PlanOpponentDiscard(f.game);
  EXPECT_EQ(f.game.TurnPlanCount, 3);
  EXPECT_EQ(f.game.TurnPlan[3].Kind, KindGoOut);
  // With the pile take still to be made, the last card thrown ends the hand.
  SetHand(f.game, SideOpponent, "-- -- 5D");
  ClearPlanSteps(f.game);
  f.game.PickedDiscardIndex = 1;
  PlanOpponentDiscard(f.game);
  EXPECT_EQ(f.game.TurnPlanCount, 4);
  EXPECT_EQ(f.game.TurnPlan[4].Kind, KindGoOut);
}

TEST(Helpers, MoverScoresAndHighestCard) {
  Game game;
  game.GamePointsPlayer = 70;
  game.GamePointsOpponent = 45;
  game.SideToMove = SidePlayer;
  EXPECT_EQ(GetMoverGameScore(game), 70);
  EXPECT_EQ(GetMoverScoreLead(game), 25);
  game.SideToMove = SideOpponent;
  EXPECT_EQ(GetMoverGameScore(game), 45);
  EXPECT_EQ(GetMoverScoreLead(game), -25);

  SetHand(game, SideOpponent, "3S -- TD 9H KC JS");
  EXPECT_EQ(FindHighestOpponentCard(game), 3);
  SetHand(game, SideOpponent, "-- --");
  EXPECT_EQ(FindHighestOpponentCard(game), 0);
}

}  // namespace
}  // namespace gin
