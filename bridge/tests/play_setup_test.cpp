// The start of the play and the declarer's choices before the cards: who declares and leads,
// when the clearing-losers rules are asked, which plan the declarer follows (and when the human
// is asked about it), and the finesse finder the plans share.
#include <gtest/gtest.h>

#include <string>

#include "bridge/game/game.h"
#include "bridge/play/card_play.h"
#include "bridge/play/cards.h"
#include "bridge/play/deal.h"
#include "fixtures/play_position.h"

namespace bridge {
namespace {

using testing::Card;
using testing::PlayPosition;

// Enough cards for a legal auction; only the calls matter here.
constexpr const char* kAnyDeal = "S:AKQ5.A32.K32.432 T86.T86.AT86.KJ9 J432.KQ4.Q54.765 97.J975.J97.AQT8";

TEST(PlaySetUp, TheFirstOfThePairToNameTheStrainDeclaresAndTheNextSeatLeads) {
  struct Case {
    int dealer;
    std::initializer_list<const char*> calls;
    int trumps, declarer, dummy, leader;
  };
  const Case cases[] = {
      {South, {"1H", "P", "4H", "P", "P", "P"}, 3, South, North, East},
      {South, {"1S", "P", "2H", "P", "4H", "P", "P", "P"}, 3, North, South, West},  // the partner named it first
      {East, {"1H", "P", "P", "2H", "P", "4H", "P", "P", "P"}, 3, South, North, East},  // the opponents' 1H counts not
      {West, {"P", "1N", "P", "3N", "P", "P", "P"}, 5, South, North, East},
      {East, {"1D", "P", "3D", "X", "P", "P", "P"}, 2, East, West, North},
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(kAnyDeal, c.dealer, c.calls);
    const Game& g = pos.g;
    SCOPED_TRACE(g.HighBid);
    EXPECT_EQ(g.ContractTrumpSuit, c.trumps);
    EXPECT_EQ(g.Declarer, c.declarer);
    EXPECT_EQ(g.Dummy, c.dummy);
    EXPECT_EQ(g.TrickLeader, c.leader);
    EXPECT_EQ(g.DeclaringPairSum, c.declarer + c.dummy);
    for (int seat = 1; seat <= 4; ++seat)
      EXPECT_EQ(g.HandInfo(seat).DeclaringSide, seat == c.declarer || seat == c.dummy ? -1 : 0) << seat;
  }
}

TEST(PlaySetUp, ClearingLosersIsAskedOnlyInASuitGameBeforeTrickNineWithTrumpsOut) {
  // In the second deal North-South hold every heart.
  constexpr const char* kAllHearts = "S:AK5.AKQJT98.2.32 QT86.-.KJ975.QT86 43.765432.A3.AK4 J972.-.QT864.J975";
  struct Case {
    const char* deal;
    const char* contract;
    int trickNumber;
    bool asked;
  };
  const Case cases[] = {
      {kAnyDeal, "4H", 0, true},  {kAnyDeal, "5C", 0, true},  {kAnyDeal, "4S", 8, true},
      {kAnyDeal, "4C", 0, false}, {kAnyDeal, "3S", 0, false}, {kAnyDeal, "4H", 9, false},
      {kAnyDeal, "6N", 0, false}, {kAllHearts, "4H", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contract) + " at trick " + std::to_string(c.trickNumber));
    PlayPosition pos;
    pos.Start(c.deal, South, {c.contract, "P", "P", "P"});
    pos.Replay(c.deal == kAnyDeal ? "8C" : "5C");  // the dummy goes down
    pos.g.TrickNumber = c.trickNumber;
    pos.g.SeatToAct = pos.g.TrickLeader = South;
    EXPECT_EQ(ClearingLosersGate(pos.g), c.asked);
  }
}

// The declarer's plan from the two hands, after East's opening lead of a small club.
class PlanChoice : public ::testing::Test {
 protected:
  void Choose(const char* deal, const char* contract, const char* lead) {
    pos.Start(deal, South, {contract, "P", "P", "P"});
    pos.g.MenuWhy = menuWhy;
    pos.g.HumanSeat = human;
    pos.ops.yesNoAnswers = answers;
    pos.Replay(lead);
  }
  PlayPosition pos;
  bool menuWhy = false;
  int human = 0;
  std::deque<bool> answers;
};

// Two balanced hands: no long suit, no ruff, so the long-suit tricks equal the ruffs (0).
constexpr const char* kBalanced = "S:AKQ5.A32.K32.432 T86.T86.AT86.KJ9 J432.KQ4.Q54.765 97.J975.J97.AQT8";

TEST_F(PlanChoice, EqualTricksAndRuffsChooseByLevelInSelfPlay) {
  Choose(kBalanced, "4S", "8C");
  EXPECT_EQ(pos.g.CurrentPlan, -1);
  EXPECT_TRUE(pos.ops.questions.empty());
  Choose(kBalanced, "5S", "8C");
  EXPECT_EQ(pos.g.CurrentPlan, 1);
  EXPECT_EQ(pos.g.DummyRuffs + pos.g.DeclarerRuffs, 0);
}

TEST_F(PlanChoice, EqualTricksAndRuffsAskTheHumanOnlyWhenWhyIsChecked) {
  struct Case {
    bool why;
    std::deque<bool> answers;  // empty: the box is closed
    int plan;
    bool asked;
  };
  const Case cases[] = {
      {true, {true}, -1, true},
      {true, {false}, 1, true},
      {true, {}, 1, true},
      {false, {true}, 1, false},
  };
  for (const Case& c : cases) {
    menuWhy = c.why;
    human = South;
    answers = c.answers;
    Choose(kBalanced, "4S", "8C");
    EXPECT_EQ(pos.g.CurrentPlan, c.plan) << c.why;
    ASSERT_EQ(pos.ops.questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(pos.ops.questions[0],
                "Chose Yes to play this hand as a crossruff plan instead of a long suit establishment plan.");
    }
  }
}

TEST_F(PlanChoice, ALongSideSuitWithMoreTricksThanRuffsIsEstablished) {
  // South's six hearts to the A-K-Q-J against North's doubleton: six tricks; the ruffs are one
  // in the dummy (hearts) and three in the closed hand (diamonds and clubs). The trumps are as
  // long in both hands, so the dummy (equal points) is their long hand, and the side suit's long
  // hand, South, is noted.
  Choose("S:KQ54.AKQJ32.32.2 T86.97.AQT8.KJ97 AJ32.54.7654.543 97.T86.KJ9.AQT86", "4S", "6C");
  EXPECT_EQ(pos.g.CurrentPlan, 1);
  EXPECT_EQ(pos.g.DummyRuffs, 1);
  EXPECT_EQ(pos.g.DeclarerRuffs, 3);
  EXPECT_EQ(pos.g.SideSuitHand, South);
  EXPECT_EQ(pos.g.ShortHand(3), North);
}

TEST_F(PlanChoice, TwoLongSuitsInOppositeHandsWithRuffsAreACrossRuff) {
  Choose("S:AKQ5.AKQ654.-.432 T86.T83.J973.KJ9 J432.-.AKQ652.876 97.J972.T84.AQT5", "4S", "5C");
  EXPECT_EQ(pos.g.CurrentPlan, -1);
  EXPECT_EQ(pos.g.DummyRuffs, 3);
  EXPECT_EQ(pos.g.DeclarerRuffs, 3);
  EXPECT_EQ(pos.g.ShortHand(3), North);
  EXPECT_EQ(pos.g.ShortHand(2), South);
  EXPECT_EQ(pos.g.SideSuitHand, 0);
}

TEST_F(PlanChoice, NoTrumpEstablishesTheLongSuitAndNotesTheDangerSuits) {
  // Diamonds 5-4 are the long suit; clubs, with eight out and one point between the hands, the
  // danger suit.
  Choose("S:AK5.AQ2.KQJ32.43 J974.T86.T8.AQ97 Q32.K43.A654.J52 T86.J975.97.KT86", "3N", "6C");
  EXPECT_EQ(pos.g.CurrentPlan, 1);
  EXPECT_EQ(pos.g.NoTrumpLongSuit, 2);
  EXPECT_TRUE(pos.g.NoTrumpDangerSuit(1));
  for (int suit : {2, 3, 4}) EXPECT_FALSE(pos.g.NoTrumpDangerSuit(suit)) << suit;
  // Without a long suit: high cards and out.
  Choose("S:AK5.AQ2.K432.432 J974.T86.QT8.QT8 Q32.K43.A65.AK65 T86.J975.J97.J97", "3N", "7C");
  EXPECT_EQ(pos.g.CurrentPlan, 3);
  EXPECT_EQ(pos.g.NoTrumpLongSuit, 0);
}

TEST_F(PlanChoice, ThePlanStateIsClearedForTheNextHand) {
  Choose("S:AK5.AQ2.KQJ32.43 J974.T86.T8.AQ97 Q32.K43.A654.J52 T86.J975.97.KT86", "3N", "6C");
  ASSERT_TRUE(pos.g.NoTrumpDangerSuit(1));
  pos.g.PlanByTrick(1) = 1;
  ResetPlayState(pos.g);
  EXPECT_FALSE(pos.g.NoTrumpDangerSuit(1));
  EXPECT_EQ(pos.g.NoTrumpLongSuit, 0);
  EXPECT_EQ(pos.g.ShortHand(2), 0);
  EXPECT_EQ(pos.g.PlanByTrick(1), 0);
}

// South wins the first trick and leads: in no trump always by the no-trump plan, whose header
// replaces the reasons once the card is played; in a suit part score by the plan it follows.
TEST(PlaySetUp, TheDeclarersLeadGoesToItsPlan) {
  struct Case {
    const char* contract;
    int plan;
    const char* header;
    bool whole;  // the header is the whole text
  };
  const Case cases[] = {
      {"3N", -1, "No Trump\r\n", true},
      {"3N", 2, "No Trump\r\n", true},
      {"2S", 2, "End Game.\r\n", false},
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(kAnyDeal, South, {c.contract[1] == 'N' ? "1N" : "1S", "P", c.contract, "P", "P", "P"});
    pos.Replay("7S 2S 6S AS");
    ASSERT_EQ(pos.g.TrickLeader, South);
    pos.g.CurrentPlan = c.plan;
    EXPECT_NE(pos.Lead(), 0);
    EXPECT_EQ(pos.g.PlanByTrick(1), c.plan);
    const std::string header = c.header;
    const std::string why = c.whole ? pos.g.WhyText : pos.g.WhyText.substr(0, header.size());
    EXPECT_EQ(why, header) << c.contract;
  }
}

TEST(PlaySetUp, ANoTrumpLeadTakenBackKeepsItsReasons) {
  struct TakeBack : RecordingTableOps {
    int WaitForHumanCard(Game& g, int seat, int suggestion) override {
      g.RestartRequest = RestartAbandon;
      return RecordingTableOps::WaitForHumanCard(g, seat, suggestion);
    }
  } takeBack;
  PlayPosition pos;
  pos.Start(kAnyDeal, South, {"1N", "P", "3N", "P", "P", "P"});
  pos.Replay("7S 2S 6S AS");
  pos.g.HumanSeat = South;
  pos.g.ops = &takeBack;
  EXPECT_EQ(pos.Lead(), 0);
  EXPECT_NE(pos.g.WhyText, "No Trump\r\n");
  EXPECT_FALSE(pos.g.WhyText.empty());
  EXPECT_EQ(takeBack.cardSuggestions.size(), 1u);
}

TEST(Finesse, LowTowardTheKingQueenBelowTheFiveLevelOnly) {
  // South leads; North holds K-Q-5 of spades, West the ace.
  constexpr const char* kDeal = "S:432.432.AK32.432 AT86.T86.J97.J97 KQ5.AKQ.Q54.AKQ5 J97.J975.T86.T86";
  for (const char* contract : {"4H", "5H"}) {
    PlayPosition pos;
    pos.Start(kDeal, South, {contract, "P", "P", "P"});
    pos.g.TrickLeader = pos.g.SeatToAct = South;
    EXPECT_EQ(FindFinesse(pos.g, 4, 1), contract[0] == '4' ? Card("2S") : 0) << contract;
    // From North's side the top cards do not reach the ace: no finesse back either.
    pos.g.TrickLeader = pos.g.SeatToAct = North;
    EXPECT_EQ(FindFinesse(pos.g, 4, 1), 0) << contract;
  }
}

}  // namespace
}  // namespace bridge
