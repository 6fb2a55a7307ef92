// The declarer's plans and the cross ruff on small hand-made positions: South declares, the
// dummy (North) is down, and the hand to lead is set (the lead rules read only the cards, the
// marks and the contract).
#include <gtest/gtest.h>

#include <string>

#include "bridge/game/game.h"
#include "bridge/play/card_play.h"
#include "bridge/play/cards.h"
#include "bridge/play/cross_ruff.h"
#include "bridge/play/deal.h"
#include "bridge/play/declarer_plans.h"
#include "bridge/play/finders.h"
#include "bridge/play/table.h"
#include "fixtures/deal_fixture.h"

namespace bridge {
namespace {

using testing::Card;

constexpr int kLongSuit = 1, kCrossRuff = -1, kEndGame = 2, kHighCards = 3;

// South declares contract (a bid code: 44 is four spades); the dummy is turned up with West's
// opening lead still to come, and leader is given the lead with the plan set.
void SetUpPosition(Game& g, const char* pbn, int contract, int leader, int plan) {
  testing::DealFrom(g, pbn);
  g.HumanSeat = 0;
  g.HighBid = contract;
  g.ContractTrumpSuit = contract / 10;
  g.Declarer = South;
  g.Dummy = North;
  g.HandInfo(South).DeclaringSide = -1;
  g.HandInfo(North).DeclaringSide = -1;
  if (g.ContractTrumpSuit <= 4)
    g.SideTrumpsAtStart = CountSuit(g, South, g.ContractTrumpSuit) + CountSuit(g, North, g.ContractTrumpSuit);
  ShowDummy(g);
  g.TrickLeader = leader;
  g.SeatToAct = leader;
  g.TricksLeft = 13;
  g.CurrentPlan = plan;
}

// The card the leader played to the current trick.
int LedCard(const Game& g) { return g.CurrentTrickCards(g.TrickLeader); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---- the trump rules ----

TEST(DrawTrumps, ByTrumpHolding) {
  struct Case {
    const char* name;
    const char* pbn;
    int contract, plan;
    const char* card;  // nullptr: no card
    const char* sentence;
  };
  const Case cases[] = {
      // South's A-K-Q-3 over North's J-T-5-4 with five out: more high trumps than the partner.
      {"drop", "S:AKQ3.AK2.AK2.A32 9876.QJT9.QJT9.K JT54.543.543.654 *", 44, kHighCards, "AS",
       "We have trump and so does the defense. We want to play for the drop and we have more high trump then our partner. "},
      // Low trumps toward A-Q-J with the king out.
      {"finesse", "S:432.AK2.AK2.A432 KT98.QJT9.QJT9.K AQJ65.543.543.65 *", 44, kHighCards, "4S",
       "We have trump and so does the defense. We found a finesse. "},
      // A-Q opposite J-T with the king alone out: the partner can finesse back, ours is good.
      {"partner finesse", "S:AQ432.AK2.AK2.A2 K.QJT9.QJT9.KQJT JT98765.54.543.6 *", 44, kHighCards, "AS",
       "We have trump and so does the defense. Our partner can finesse to us,  They only have one and ours is good "},
      // The one trump out beats both hands: nothing in the cross ruff.
      {"cross ruff, the ace out", "S:KQ5432.AK2.AK2.A A.QJT9.QJT9.KQJT JT9876.543.543.2 *", 44, kCrossRuff,
       nullptr, ""},
      // One low trump out and a trick to spare: nothing in the cross ruff while both hands hold
      // trumps; with no trick to spare the top trump draws it.
      {"cross ruff, a trick to spare", "S:AK543.AK2.AK2.A2 2.QJT9.QJT9.KQJT QJT9876.54.543.6 *", 46, kCrossRuff,
       nullptr, ""},
      {"cross ruff, none to spare", "S:AK543.AK2.AK2.A2 2.QJT9.QJT9.KQJT QJT9876.54.543.6 *", 47, kCrossRuff, "AS",
       nullptr},
  };
  for (const Case& c : cases) {
    Game g;
    SetUpPosition(g, c.pbn, c.contract, South, c.plan);
    g.WhyText.clear();
    const int card = DrawTrumps(g);
    EXPECT_EQ(card, c.card ? Card(c.card) : 0) << c.name;
    if (c.sentence != nullptr) {
      EXPECT_EQ(g.WhyText, c.sentence) << c.name;
    }
    EXPECT_EQ(g.CurrentPlan, c.plan) << c.name;
  }
}

// ---- the cross ruff's counts ----

// South ruffs nothing, North is void in clubs; each hand holds four trumps.
//   North  JT98 Q654 A5432 -
//   South  AKQ2 AK32 -     65432
constexpr const char* kCrossRuffDeal = "S:AKQ2.AK32.-.65432 765.JT9.KQJT.AKQ JT98.Q654.A5432.- *";

TEST(CrossRuffCounts, RuffsAndWinnersFromEitherHand) {
  // South holds small trumps and five small clubs; North is void in clubs with its high trumps
  // A-K and top hearts and diamonds (two cashing suits).
  constexpr const char* kLongTrumps = "S:9876.43.32.65432 QJT54.JT98762.J.- AK32.AKQ5.AKQ54.- *";
  constexpr const char* kShortTrumps = "S:9876.43.32.65432 QJT5432.JT982.J.- AK.AKQ765.AKQ54.- *";
  struct Case {
    const char* pbn;
    int leader;
    int dummyRuffs, declarerRuffs, leaderCash, partnerCash, leaderWinners, partnerWinners, shortTrumpHand;
  };
  const Case cases[] = {
      // From South: hearts cash in both hands, North's ace of diamonds cashes, North ruffs four
      // clubs with its four high trumps. From North the same counts change sides; equal trumps
      // leave the short trump hand as it was.
      {kCrossRuffDeal, South, 4, 0, 1, 2, 4, 6, 0},
      {kCrossRuffDeal, North, 4, 0, 2, 1, 6, 4, 0},
      // Five clubs to ruff and only A-K above the queen out: with more trumps behind them the
      // two high trumps count three ruffs, without them two.
      {kLongTrumps, South, 3, 0, 0, 2, 0, 5, 0},
      {kShortTrumps, South, 2, 0, 0, 2, 0, 4, North},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pbn) + " from " + std::to_string(c.leader));
    Game g;
    SetUpPosition(g, c.pbn, 44, c.leader, kCrossRuff);
    CrossRuffCounts(g);
    EXPECT_EQ(g.DummyRuffs, c.dummyRuffs);
    EXPECT_EQ(g.DeclarerRuffs, c.declarerRuffs);
    EXPECT_EQ(g.LeaderCash, c.leaderCash);
    EXPECT_EQ(g.PartnerCash, c.partnerCash);
    EXPECT_EQ(g.LeaderWinners, c.leaderWinners);
    EXPECT_EQ(g.PartnerWinners, c.partnerWinners);
    EXPECT_EQ(g.ShortTrumpHand, c.shortTrumpHand);
  }
}

TEST(CrossRuff, SwitchesWhenRuffsOutnumberTheCashingTricks) {
  Game g;
  SetUpPosition(g, kCrossRuffDeal, 44, South, kLongSuit);
  EXPECT_TRUE(SwitchToCrossRuff(g));
  EXPECT_EQ(g.CurrentPlan, kCrossRuff);
  // With five tricks or fewer left there is no switch.
  SetUpPosition(g, kCrossRuffDeal, 44, South, kLongSuit);
  g.TricksLeft = 5;
  EXPECT_FALSE(SwitchToCrossRuff(g));
  EXPECT_EQ(g.CurrentPlan, kLongSuit);
}

TEST(CrossRuff, TheTrumpRulesSwitchOfTheLongSuitPlanLeadsByTheCrossRuff) {
  // The cross-ruff hands with all five trumps out in West's hand; East has shown out of them.
  constexpr const char* kEastOutOfTrumps = "S:AKQ2.AK32.-.65432 76543.JT9.KQJT.A JT98.Q654.A5432.- *";
  Game g;
  SetUpPosition(g, kEastOutOfTrumps, 44, South, kLongSuit);
  g.SuitInfo(East, 4).ShownOut = -1;
  g.WhyText.clear();
  EXPECT_EQ(DrawTrumps(g), -1);
  EXPECT_EQ(g.CurrentPlan, kCrossRuff);

  // The clearing-losers rules take the switch as no card; it stands.
  SetUpPosition(g, kEastOutOfTrumps, 44, South, kLongSuit);
  g.SuitInfo(East, 4).ShownOut = -1;
  PlayClearingLosers(g);
  EXPECT_EQ(g.CurrentPlan, kCrossRuff);

  // The long-suit plan hands the lead to the cross ruff, which plays a card.
  SetUpPosition(g, kEastOutOfTrumps, 44, South, kLongSuit);
  g.SuitInfo(East, 4).ShownOut = -1;
  PlayLongSuitPlan(g);
  EXPECT_EQ(g.CurrentPlan, kCrossRuff);
  EXPECT_EQ(g.WhyText.rfind("Cross Ruff.\r\n", 0), 0u) << g.WhyText;
  EXPECT_GT(LedCard(g), 0);
  EXPECT_EQ(g.FallbackCards, 0);
}

TEST(ChooseBestSuit, EachReason) {
  struct Case {
    const char* pbn;
    int suit;
    const char* sentence;
  };
  const Case cases[] = {
      {kCrossRuffDeal, 1, "for club to spades Clubs  is our bestsuit because its our partners void "},
      // Low hearts toward North's A-Q-J.
      {"S:AKQ2.432.32.A654 76.K987.KQJ.QJT9 JT98.AQJ.A54.K32 *", 3,
       "Hearts  is our bestsuit because we can lead to a finesse "},
  };
  for (const Case& c : cases) {
    Game g;
    SetUpPosition(g, c.pbn, 44, South, kCrossRuff);
    g.WhyText.clear();
    EXPECT_EQ(ChooseBestSuit(g), c.suit) << c.pbn;
    EXPECT_EQ(g.WhyText, c.sentence) << c.pbn;
  }
}


// ---- clearing losers, partner entries, high cards and out ----

// Four hearts: the dummy is void in spades, where South's ace cashes; North has club losers.
//   North  - 765 AKQ54 98765
//   South  AK2 AQ432 32 432
constexpr const char* kClearingDeal = "S:AK2.AQ432.32.432 QJT9.KJT.JT9.AKQ -.765.AKQ54.98765 *";

TEST(PlayClearingLosers, CashesInTheSuitTheDummyIsVoidIn) {
  Game g;
  SetUpPosition(g, kClearingDeal, 34, South, kLongSuit);
  // The trump rules want no lead yet at the first trick (A-Q over the king).
  EXPECT_EQ(DrawTrumps(g), 0);
  g.WhyText.clear();
  EXPECT_EQ(PlayClearingLosers(g), Card("AS"));
  EXPECT_EQ(g.SuitInfo(North, 1).Losers, 3);
}

TEST(CheckPartnerEntries, AnOnlyTrumpEntryIsNotDrawn) {
  // North's one entry is the ace of trumps; its other trump is the deuce.
  Game g;
  SetUpPosition(g, "S:KQJ43.AK2.AK2.32 T987.QJT9.QJT9.A A2.543.543.87654 *", 44, South, kLongSuit);
  g.LeaderQuickTricks = SideQuickTricks(g, South, -1);
  ASSERT_EQ(g.LeaderQuickTricks, 1);
  ASSERT_EQ(SideQuickTricks(g, South, 0), 0);
  g.WhyText.clear();
  EXPECT_EQ(CheckPartnerEntries(g), 0);
  EXPECT_EQ(g.WhyText, "Trump is not no trump, our partners only entry is in trump.  ");
}

TEST(PlayHighCardsAndOut, NamesTheSuitThatMakesAVoid) {
  struct Case {
    const char* pbn;
    const char* card;
    const char* why;
  };
  const Case cases[] = {
      {"S:AQ432.A2.5432.32 KJT9.KQJ.AKQ.AKQ 765.8765.876.654 *", "2C",
       "High Cards and Out. Our best suit is Clubs because this will hopefull lead to a void for us our partner "
       "has more than 1 our partner has the highest of the two of us "},
      {"S:AQ432.65432.432.- KJT9.KQJ.AKQ.AKQ 765.A.8765.98765 *", "2H",
       "High Cards and Out. Our best suit is Hearts because this will hopefull lead to a void for our partner our "
       "partner has only 1 so go low ?"},
  };
  for (const Case& c : cases) {
    Game g;
    SetUpPosition(g, c.pbn, 44, South, kHighCards);
    PlayHighCardsAndOut(g);
    EXPECT_EQ(LedCard(g), Card(c.card)) << c.pbn;
    EXPECT_EQ(g.WhyText, c.why) << c.pbn;
    EXPECT_EQ(g.CurrentPlan, kHighCards);
  }
}

// ---- the cross ruff's leads ----

TEST(PlayCrossRuffPlan, WorriesAboutFewTrumps) {
  Game g;
  SetUpPosition(g, kCrossRuffDeal, 44, South, kCrossRuff);
  PlayCrossRuffPlan(g);
  EXPECT_EQ(g.WhyText.rfind("Cross Ruff.\r\nWe need to worry about our trump, because we had less than 9 at the "
                            "start, and we have not seen at least twelve of them. ",
                            0),
            0u)
      << g.WhyText;
  EXPECT_TRUE(g.TrumpWorry);
  EXPECT_GT(LedCard(g), 0);
}

TEST(PlayCrossRuffPlan, DrawsTheLastTrumpWithOneTrickToSpare) {
  Game g;
  SetUpPosition(g, "S:AK543.AK2.AK2.A2 2.QJT9.QJT9.KQJT QJT9876.54.543.6 *", 46, South, kCrossRuff);
  PlayCrossRuffPlan(g);
  EXPECT_FALSE(g.TrumpWorry);
  EXPECT_TRUE(Contains(g.WhyText, "They only have one trump it is lower then our highest and we cannot afford to "
                                  "lose one more trick. "))
      << g.WhyText;
  // North's queen is good too, so the low trump goes.
  EXPECT_EQ(LedCard(g), Card("3S"));
}

// ---- long suit establishment and the no-trump plan ----

// North holds A-Q-J of hearts, A-5-4 of diamonds and K-3-2 of clubs over South's small cards and
// A-6-5-4 of clubs.
constexpr const char* kFinesseDeal = "S:AKQ2.432.32.A654 76.K987.KQJ.QJT9 JT98.AQJ.A54.K32 *";

TEST(EstablishLongSuit, NeverLedSuitsShortSuitsAndTheHandAsked) {
  struct Case {
    int neverLedOnly, hand, shortOnly;
    bool clubsLed;
    const char* card;  // nullptr: none
    const char* why;
  };
  const Case cases[] = {
      {0, South, 0, false, "4C", "our partners highest is higher than the highest out and he can finesse back to us. "},
      // Clubs were led: the never-led try moves on to the diamond doubleton and unblocks it.
      {-1, South, 0, true, "3D",
       "Unblock Diamonds  by going high because we have fewer than our partner. we have exactly 2 and limited "
       "entries into our partners hand, unblock suit "},
      {0, South, 0, true, "4C", "our partners highest is higher than the highest out and he can finesse back to us. "},
      // No hand holds a singleton.
      {-1, South, -1, false, nullptr, ""},
      {0, North, 0, false, "4C", "Clubs partners highest > highest out and he can finesse back to us "},
  };
  for (const Case& c : cases) {
    Game g;
    SetUpPosition(g, kFinesseDeal, 44, South, kLongSuit);
    g.SuitLedBefore(1) = c.clubsLed;
    g.WhyText.clear();
    EXPECT_EQ(EstablishLongSuit(g, c.neverLedOnly, c.hand, c.shortOnly), c.card ? Card(c.card) : 0)
        << c.neverLedOnly << c.hand << c.shortOnly << c.clubsLed;
    EXPECT_EQ(g.WhyText, c.why) << c.neverLedOnly << c.hand << c.shortOnly << c.clubsLed;
  }
}

TEST(PlayLongSuitPlan, NeverLedSuitsAreTriedFirst) {
  // With clubs led before, the plan does not start on the clubs (where the partner could
  // finesse back) but on the never-led diamond doubleton. Trumps are to be led from North, so
  // the trump rules give nothing from South.
  Game g;
  SetUpPosition(g, kFinesseDeal, 44, South, kLongSuit);
  g.TrumpLeadHand = North;
  g.SuitLedBefore(1) = true;
  PlayLongSuitPlan(g);
  EXPECT_EQ(LedCard(g), Card("3D"));
  EXPECT_EQ(g.WhyText,
            "Long Suit Est.\r\nUnblock Diamonds  by going high because we have fewer than our partner. Diamonds has "
            "never been lead and it  is our suit to establish, and we found no finesse, so unblock suit. ");
  EXPECT_EQ(g.LongSuitPartner, North);
}

TEST(PlanState, EveryFieldOfThePlansIsClearedWithTheHand) {
  Game g;
  g.LeaderQuickTricks = g.PartnerQuickTricks = 3;
  g.LongSuitPartner = g.CrossRuffPartner = North;
  g.SuitLedBefore.Fill(true);
  g.TrumpsOut = 4;
  g.ShortTrumpHand = South;
  g.ShortHandVoids = 2;
  g.TrumpWorry = true;
  g.NoMoreFinesses = -1;
  g.DummyRuffs = g.DeclarerRuffs = 2;
  g.ShortHand.Fill(North);
  g.LeaderWinners = g.PartnerWinners = g.LeaderCash = g.PartnerCash = 1;
  g.LeaderWinnerSuit.Fill(true);
  g.PartnerWinnerSuit.Fill(true);
  ResetPlayState(g);
  EXPECT_EQ(g.LeaderQuickTricks + g.PartnerQuickTricks + g.LongSuitPartner + g.CrossRuffPartner, 0);
  EXPECT_EQ(g.TrumpsOut + g.ShortTrumpHand + g.ShortHandVoids + g.NoMoreFinesses, 0);
  EXPECT_FALSE(g.TrumpWorry);
  EXPECT_EQ(g.DummyRuffs + g.DeclarerRuffs + g.LeaderWinners + g.PartnerWinners + g.LeaderCash + g.PartnerCash, 0);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_FALSE(g.SuitLedBefore(s)) << s;
    EXPECT_FALSE(g.LeaderWinnerSuit(s) || g.PartnerWinnerSuit(s)) << s;
    EXPECT_EQ(g.ShortHand(s), 0) << s;
  }
}

TEST(PlayNoTrumpPlan, TheFinesseOutsideTheLongSuitIsTheFirstFound) {
  // Seven no trump (no loser to spare, so none is lost early) with clubs the long suit: hearts
  // and spades both offer A-Q-J in the dummy.
  Game g;
  SetUpPosition(g, "S:432.432.32.AKQJ2 K98.K98.T987.T98 AQJ.AQJ.AKQJ.543 *", 57, South, kLongSuit);
  g.NoTrumpLongSuit = 1;
  PlayNoTrumpPlan(g);
  EXPECT_EQ(LedCard(g), Card("4H"));
  EXPECT_EQ(g.WhyText, "Long Suit Est. \r\nWe found a finesse. ");
  EXPECT_EQ(g.CurrentPlan, kLongSuit);
}

}  // namespace
}  // namespace bridge
