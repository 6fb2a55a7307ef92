// The computer opponent: the Master's play-off lead rule by rule (with the narrower rank test
// pinned), the play-off follow by skill, the race flags, the stock-phase choice at Carefree and
// with every card excluded, and the turn: melds only on alternate turns at Carefree and Novice,
// one meld a turn plus its dixes, and the knock after the meld that reaches the goal.
#include <gtest/gtest.h>

#include <algorithm>

#include "pinochle/engine/melds.h"
#include "pinochle/engine/opponent.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/tests/fixtures.h"

namespace pinochle {
namespace {

using testing::Table;

// Hearts are trump in these play-off tables (the turned-up card went with the stock).
struct PlayOffTable : Table {
  PlayOffTable(const char* player, const char* opponent, int skill) : Table(player, opponent, "") {
    game.TrumpSuit = Hearts;
    game.Deck[48] = CardCode(RankNine, Hearts, 1);
    game.EvalSide = SideOpponent;
    game.EvalMode = skill;
    LoadOpponentHandForEvaluation(game);
    ClearEvaluationMarks(game);
  }
  std::string Chosen(int slot) const { return slot == EmptySlot || slot == 0 ? "none" : CardText(game.Eval.Hand[slot]); }
};

TEST(ChooseLeadCard, RuleByRule) {
  struct Case {
    const char* what;
    const char* ours;
    const char* theirs;
    const char* lead;
    int intent;
  };
  const Case cases[] = {
      {"a lone trump Ace against their trump Ace", "AHa 9Ca QSa", "AHb KHa 9Cb", "AHa", IntentTake},
      {"a lone trump Ten against their Ten without the Ace", "THa 9Ca QSa", "THb KHa 9Cb", "THa", IntentTake},
      {"a lone plain Ace against their Ace", "ACa 9Da 9Db", "ACb KCa 9Sb", "ACa", IntentTake},
      {"enough trump winners: the highest trump", "AHa THa 9Ca 9Cb", "KHa 9Da", "AHa", IntentTake},
      {"enough winners in a plain suit", "ACa KCa 9Da 9Db", "QCa 9Ha", "ACa", IntentTake},
      {"a winner above their best of the suit", "ASa 9Sa", "KSa QSa JSa 9Ha", "ASa", IntentTake},
      // Their best spade equals ours: the narrower test passes over the suit.
      {"an equal best card does not pass", "KSa 9Sa", "KSb QSa AHa", "none", IntentDiscard},
      {"nothing to lead", "9Ca 9Da", "ACa ADa", "none", IntentDiscard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayOffTable t(c.theirs, c.ours, 5);
    EXPECT_EQ(t.Chosen(ChooseLeadCard(t.game)), c.lead);
    EXPECT_EQ(t.game.PlayIntent, c.intent);
  }
}

TEST(ChooseFollowCard, StepsBySkill) {
  struct Case {
    const char* led;
    const char* hand;
    int skill;
    const char* card;
  };
  const Case cases[] = {
      {"KCa2", "ACa 9Ca QHa", 3, "ACa"},      // the led suit, beating
      {"ACa2", "QCa 9Ca QHa", 3, "9Ca"},      // the led suit, the lowest
      {"ACa2", "QCa 9Ca QHa", 1, "QCa"},      // Novice keeps the first
      {"KCa2", "AHa 9Ha QSa", 3, "9Ha"},      // void: the lowest trump
      {"KCa2", "AHa 9Ha QSa", 0, "AHa"},      // Carefree follows the rules too
      {"KCa2", "QSa 9Da KSa", 3, "9Da"},      // void in suit and trump: the lowest plain card
      {"KHa2", "AHa JHa 9Ca", 3, "AHa"},      // in trump the follower beats the lead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.led) + " to " + c.hand + " at " + std::to_string(c.skill));
    PlayOffTable t("9Sb", c.hand, c.skill);
    t.Trick(c.led);
    EXPECT_EQ(CardText(ChooseFollowCard(t.game)), c.card);
  }
  // Leading below Master: the highest card.
  PlayOffTable t("9Sb", "9Ca KDa QSa", 3);
  EXPECT_EQ(CardText(ChooseFollowCard(t.game)), "KDa");
  EXPECT_EQ(t.game.PlayIntent, IntentAttempt);
}

TEST(DecideKnock, RaceFlags) {
  struct Case {
    int skill, goal, own, other, stock;
    bool ownNear, otherNear;
    int meldWorth, leadWorth;
  };
  const Case cases[] = {
      {5, 1000, 950, 0, 20, true, false, 40, 60},   // within 100 of the goal
      {5, 1000, 950, 0, 1, false, false, 40, 40},   // but too few stock cards to get there
      {4, 1000, 950, 950, 20, false, true, 20, 20}, // skill 4: only the other's goal
      {3, 1000, 990, 990, 20, false, false, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " " + std::to_string(c.stock));
    std::string stock;
    for (int i = 0; i < c.stock; ++i) stock += i % 2 ? "9Sa " : "9Da ";
    stock += "9Ca";
    Table t("9Cb", "ACa", stock.c_str());
    t.game.Goal = c.goal;
    t.game.GamePointsOpponent = c.own;
    t.game.GamePointsPlayer = c.other;
    t.game.EvalMode = c.skill;
    LoadOpponentHandForEvaluation(t.game);
    DecideKnock(t.game);
    EXPECT_EQ(t.game.OwnGoalNear, c.ownNear);
    EXPECT_EQ(t.game.OtherGoalNear, c.otherNear);
    EXPECT_EQ(t.game.MeldWorth, c.meldWorth);
    EXPECT_EQ(t.game.LeadMeldWorth, c.leadWorth);
  }
}

TEST(ChooseCardToPlay, AnyCardWhenEveryCardIsExcludedAndCarefreeAtRandom) {
  for (int skill : {0, 3, 5}) {
    SCOPED_TRACE(skill);
    Table t("9Ca KSa", "QCa KCa JDa", "9Db 9Sb AHa");
    t.game.EvalMode = skill;
    t.game.EvalSide = SideOpponent;
    LoadOpponentHandForEvaluation(t.game);
    for (int s = 1; s <= t.game.Eval.SlotCount; ++s) t.game.Eval.Excluded[s] = true;
    const int card = ChooseCardToPlay(t.game);
    EXPECT_GT(FindOpponentSlotOfCard(t.game, card), 0) << CardText(card);
  }
  // Carefree draws a different card now and then; each is the opponent's.
  Table t("9Ca", "QCa KCa JDa ASa TDa", "9Db 9Sb AHa");
  t.game.EvalMode = 0;
  t.game.EvalSide = SideOpponent;
  std::vector<int> seen;
  for (int i = 0; i < 40; ++i) {
    t.clock.Advance(1.37);
    LoadOpponentHandForEvaluation(t.game);
    const int card = ChooseCardToPlay(t.game);
    ASSERT_GT(FindOpponentSlotOfCard(t.game, card), 0);
    if (std::find(seen.begin(), seen.end(), card) == seen.end()) seen.push_back(card);
  }
  EXPECT_GT(seen.size(), 2u);
}

// After a stock-phase trick the opponent won: its meld chance and its draw.
struct OpponentWon : Table {
  OpponentWon(const char* opponent, int skill)
      : Table("9Ca 9Cb TSa", opponent, "9Db 9Sb 9Da JSa JSb ASa") {
    game.TrumpSuit = Spades;
    game.TrumpCard = game.Deck[48];
    game.LastTrickWinner = SideOpponent;
    game.OpponentMayMeld = -1;
    game.OpponentTurnKind = TurnMeldAndDraw;
    game.PrefOpponentSkill = skill;
    game.PrefNoAnimation = true;
  }
  int MeldsLaid() const { return static_cast<int>(std::count_if(game.RoundLog.begin(), game.RoundLog.end(),
                                                                [](const RoundLogRecord& r) { return r.Side == SideOpponent; })); }
};

TEST(OpponentTurn, CarefreeAndNoviceMeldOnAlternateTurns) {
  for (int skill : {0, 1, 2}) {
    for (int turn : {1, 2}) {
      SCOPED_TRACE("skill " + std::to_string(skill) + ", turn " + std::to_string(turn));
      OpponentWon t("KCa QCa 9Ha", skill);
      t.game.TurnCount = turn;  // round 1: turn 1 is odd
      RunOpponentTurn(t.game);
      const bool melds = skill == 2 || (skill == 1 && turn % 2 == 1);
      EXPECT_EQ(t.MeldsLaid(), melds ? 1 : 0);
      EXPECT_EQ(t.game.StockNext, 44);  // the opponent drew its card either way
      EXPECT_EQ(t.game.TurnPhase, PhaseTakeCard);
    }
  }
}

TEST(OpponentTurn, OneMeldATurnPlusItsDixes) {
  for (bool dixAlone : {false, true}) {
    SCOPED_TRACE(dixAlone);
    OpponentWon t("KCa QCa KDa QDa 9Sa 9Ha", 5);
    t.game.PrefDixAlone = dixAlone;
    RunOpponentTurn(t.game);
    std::vector<std::string> laid;
    for (const RoundLogRecord& r : t.game.RoundLog) laid.push_back(r.Description);
    if (dixAlone) EXPECT_EQ(laid, std::vector<std::string>{"Marriage"});
    else EXPECT_EQ(laid, (std::vector<std::string>{"Marriage", "Exchanged Dix"}));
  }
}

// A double: both marriages of a suit are found by one search step and laid as two melds at the
// table's points, with no bonus of their own.
TEST(OpponentTurn, ADoubleIsTwoMelds) {
  OpponentWon t("KCa QCa KCb QCb 9Ha", 5);
  RunOpponentTurn(t.game);
  ASSERT_EQ(t.game.RoundLog.size(), 2u);
  for (const RoundLogRecord& r : t.game.RoundLog) EXPECT_EQ(r, (RoundLogRecord{SideOpponent, "Marriage", 20, 0, 0}));
  EXPECT_EQ(t.game.OpponentRoundScore, 40);
  EXPECT_EQ(OpponentGroupCount(t.game), 2);
}

TEST(OpponentTurn, KnocksAfterTheMeldThatReachesTheGoal) {
  OpponentWon t("KCa QCa 9Ha", 3);
  t.game.GamePointsOpponent = 985;
  t.game.GamePointsPlayer = 700;
  RunOpponentTurn(t.game);
  EXPECT_EQ(t.game.KnockCount, 1);
  EXPECT_NE(std::find(t.ops.spoken.begin(), t.ops.spoken.end(), "I have knocked"), t.ops.spoken.end());
  EXPECT_EQ(t.game.GameNumber, 2);  // the game ended and the next one was dealt
  EXPECT_EQ(t.ops.CallsStartingWith("RecordCompletedGame"), std::vector<std::string>{"RecordCompletedGame(1,700,1005)"});
  // Not while the player has reached the goal too.
  OpponentWon both("KCa QCa 9Ha", 3);
  both.game.GamePointsOpponent = 985;
  both.game.GamePointsPlayer = 1000;
  both.game.Goal = 1250;
  RunOpponentTurn(both.game);
  EXPECT_EQ(both.game.KnockCount, 0);
}

}  // namespace
}  // namespace pinochle
