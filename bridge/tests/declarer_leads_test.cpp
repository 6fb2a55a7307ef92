// The declaring side's leads as the dispatcher makes them: the header each plan writes, the
// trump-lead probe that must leave no trace, the cross ruff's choice of a best suit on
// positions taken from seeded hands (the calls and the cards before the lead replayed), its
// hand-over to the end game, and a seeded run in which every plan leads.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "bridge/play/card_play.h"
#include "bridge/play/cards.h"
#include "bridge/play/declarer_plans.h"
#include "bridge/play/table.h"
#include "fixtures/play_position.h"

namespace bridge {
namespace {

using testing::Card;
using testing::PlayPosition;

TEST(DeclarerLead, ACardFromTheClearingLosersRulesIsLedWithTheirHeaderAlone) {
  // Four hearts by South. The trump rules want no lead at the first trick (A-Q over the king);
  // the dummy is void in spades, where South's ace cashes, and has club losers.
  //   North  - 765 AKQ54 98765
  //   South  AK2 AQ432 32 432
  PlayPosition pos;
  pos.Start("S:AK2.AQ432.32.432 QJT9.KJT.JT9.AKQ -.765.AKQ54.98765 *", South, {"4H", "P", "P", "P"});
  Game& g = pos.g;
  g.CurrentPlan = 1;
  g.SeatToAct = g.TrickLeader = South;
  g.WhyText = "left over ";
  EXPECT_EQ(pos.Lead(), Card("AS"));
  EXPECT_EQ(g.WhyText, "Clearing Losers\r\n");
  EXPECT_EQ(g.PlanByTrick(0), 1);
  EXPECT_EQ(g.CurrentPlan, 1);
}

TEST(DeclarerLead, TheTrumpLeadProbeLeavesNoTraceButTheHand) {
  // Four spades by South with seven trumps: A-Q-J-5 over the dummy's 4-3-2, the king out. From
  // the closed hand the trump rules want nothing yet; from the dummy they lead toward the
  // finesse, so the dummy is the hand to lead trumps from.
  constexpr const char* kDeal = "S:AQJ5.AK2.AK2.A32 KT98.T987.T987.5 432.QJ3.QJ3.KQJ4 *";  // East leads a club
  PlayPosition pos;
  pos.Start(kDeal, South, {"4S", "P", "P", "P"});
  Game& g = pos.g;
  PlayCard(g, East, Card("TC"));
  ASSERT_EQ(g.SeatToAct, North);

  // What the probe must undo: the trump rules for the dummy speak and choose the low trump.
  {
    Game probe = g;
    probe.TrickLeader = North;
    probe.WhyText.clear();
    EXPECT_EQ(DrawTrumps(probe), Card("4S"));
    EXPECT_EQ(probe.WhyText, "We have trump and so does the defense. We found a finesse. ");
  }

  g.WhyText = "the opening lead's reasons";
  ChoosePlan(g);
  EXPECT_EQ(g.TrumpLeadHand, North);
  EXPECT_EQ(g.WhyText, "the opening lead's reasons");
  EXPECT_EQ(g.TrickLeader, East);
  EXPECT_EQ(g.SeatToAct, North);
  EXPECT_EQ(g.SeeToTheEnd, 0);
  EXPECT_EQ(g.ShortTrumpHand, 0);
  EXPECT_EQ(g.LeaderWinners + g.PartnerWinners + g.LeaderCash + g.PartnerCash, 0);

}

// A lead of the cross ruff in a seeded hand: the deal, the calls from the dealer, the cards
// before the lead, and the card led with its reasons.
struct SeededLead {
  const char* pbn;
  int dealer;
  std::initializer_list<const char*> calls;
  const char* before;
  const char* card;
  const char* why;
};

void ExpectLead(const SeededLead& c) {
  SCOPED_TRACE(c.pbn);
  PlayPosition pos;
  pos.Start(c.pbn, c.dealer, c.calls);
  pos.Replay(c.before);
  ASSERT_EQ(pos.g.CurrentPlan, -1);
  ASSERT_TRUE(OnDeclaringSide(pos.g, pos.g.TrickLeader));
  EXPECT_EQ(testing::CardText(pos.Lead()), c.card);
  EXPECT_EQ(pos.g.WhyText, c.why);
}

TEST(CrossRuffLead, TheBestSuitForEachReason) {
  const SeededLead cases[] = {
      {"S:JT873.9542.Q5.K4 Q64.AJ63.J973.J8 K5.KQ87.T4.T9653 A92.T.AK862.AQ72",
       East,
       {"1D", "P", "1H", "P", "3C", "P", "5D", "P", "P", "P"},
       "QH AH 5H TH 3D QD AD 4D 2D TD JD 5D JC KC AC 3C QC 5C 8C 4C 2C 6C 7D 3S 6H 4H 6D 7H",
       "7C",
       "Cross Ruff.\r\nfor club to spades Clubs  is our bestsuit because its our partners void Clubs go low because "
       "he has none of these and we dont have a winner. "},
      {"S:AK742.KJ3.AQ2.K8 -.AQ962.J94.JT654 J853.T4.K876.A93 QT96.875.T53.Q72",
       West,
       {"1H", "X", "P", "1S", "P", "3S", "P", "4S", "P", "4N", "P", "5D", "P", "6S", "P", "P", "P"},
       "JC KC 2C 3C 2D 3D KD 4D 3S 2H AS 6S 8C QC AC 4C",
       "9C",
       "Cross Ruff.\r\nWe need to worry about our trump, because we dont have more high trump than the trump out "
       "and one of them has shown out and we have not seen at least twelve of them. Clubs  is our bestsuit because "
       "we can lead our partners void Clubs go low because he has none of these and we dont have a winner. "},
      {"S:Q63.875.K5.T8743 AJ5.Q642.9732.AJ T87.KJ93.T4.KQ92 K942.AT.AQJ86.65",
       West,
       {"1C", "P", "1D", "P", "2D", "P", "5D", "P", "P", "P"},
       "TS JS QS KS",
       "5C",
       "Cross Ruff.\r\nWe need to worry about our trump, because we dont have more high trump than one half of the "
       "trump out and neither of them has shown out and we have not seen at least twelve of them. Clubs  is our "
       "bestsuit because we can lead to our partners winner Play lowest in the bestsuit. "},
      {"S:K6.KQ63.KQ3.T964 QT872.A84.AJ876.- 543.J52.954.QJ73 AJ9.T97.T2.AK852",
       South,
       {"1C", "P", "P", "X", "P", "1N", "P", "2S", "P", "3S", "P", "P", "P"},
       "QH 7H 2H AH QS KS AS 4S AC 3C 4H 4C KC 7C 8H 6C TD 5D AD 3D 2S 6S JS 3S 9H JH 7S 3H",
       "JD",
       "Cross Ruff.\r\nDiamonds  is our bestsuit because we both have a losers in this suit. Unblock Diamonds  by "
       "going high because he has only one its not a winner. "},
      {"S:A72.AK.AJ8654.T2 QJ864.J962.-.QJ87 T953.87.KQ97.A96 K.QT543.T32.K543",
       East,
       {"P", "P", "P", "1C", "P", "1D", "P", "3D", "P", "4D", "P", "5D", "P", "P", "P"},
       "7C 2C 5C 9C 7D 4S 4D TD 2D 9D 2H 5D AC 8C TC 3C QD 6H 6D 3D 6C QC 8D 4C",
       "AH",
       "Cross Ruff.\r\nHearts  is our bestsuit because it is our partners shortest suit. We are good, he is not. "},
      {"S:J765.QT2.Q5.Q654 QT432.6543.T7.92 AK9.K8.AJ64.KJ87 8.AJ97.K9832.AT3",
       East,
       {"1H", "X", "P", "1S", "P", "3S", "P", "4S", "P", "P", "X", "P", "P", "P"},
       "7H KH 5H 2H AS 2S 5S 8S 7C 2C QC AC AH 8H 4H TH TC KC 9C 4C",
       "AD",
       "Cross Ruff.\r\nWe need to worry about our trump, because we had less than 9 at the start, and we have not "
       "seen at least twelve of them. Diamonds  is our bestsuit because it is not trump and we have no finesses "
       "goming back. We have the high card, lets take it. "},
      {"S:KJ73.Q.JT92.J983 AQ84.AK98.84.A76 T6.J764.Q.KQT542 952.T532.AK7653.-",
       North,
       {"P", "1H", "P", "2D", "P", "2S", "P", "4H", "P", "P", "P"},
       "JC 2S 2C AC AH QH 2H 4H 6C 8C 3H 4C TH 6H 8H 3S 5S 6S QS KS JS 9S TS AS 7C 9C 5H 5C",
       "AD",
       "Cross Ruff.\r\nWe need to worry about our trump, because we had less than 9 at the start, and we have not "
       "seen at least twelve of them. Diamonds  is our bestsuit because it is not trump. We are good, he is not. "},
      // The partner has no trumps left.
      {"S:AQT.KT865.AT3.QJ J952.J92.J98.K42 K763.AQ.52.AT953 84.743.KQ764.876",
       East,
       {"P", "1C", "P", "1H", "P", "3C", "P", "3H", "P", "P", "P"},
       "6C AC 2C JC QH 2H 5H 4H AH 9H 6H 3H 3C KC QC 8C 4C 3D 7C 9C 2D 8D AD 4D KH 7H 5D JH",
       "AS",
       "Cross Ruff.\r\nSpades  is our bestsuit because we can lead our partners winner Unblock Spades  by going "
       "high because we have fewer than our partner. "},
  };
  for (const SeededLead& c : cases) ExpectLead(c);
}

TEST(CrossRuffLead, WithNoRuleLeftTheEndGameLeads) {
  // Trumps are drawn after three rounds; nothing in the cross ruff applies and the end game
  // cashes the club ace.
  const SeededLead c = {"S:JT984.A83.J5.T76 632.742.K872.Q98 AQ.KQJ6.AT43.A42 K75.T95.Q96.KJ53",
                        East,
                        {"P", "1H", "P", "1S", "P", "3D", "P", "3H", "P", "4H", "P", "P", "P"},
                        "2H 3H TH JH 6H 7H AH 5H 8H 9H KH 4H",
                        "AC",
                        "Cross Ruff.\r\nWe found no play in Cross Ruff so off to end game.They have no trump Clubs we "
                        "has the highest and we dont think they can trumpwe have the highest"};
  ExpectLead(c);
}

// Over seeded hands every plan leads, each declaring-side lead in a suit contract begins with
// its plan's header, and no chooser ever leaves a card to the last guard.
TEST(DeclarerLead, EveryPlanLeadsInSeededHands) {
  std::set<std::string> kinds;
  long leads = 0;
  const SelfPlaySummary summary = RunSelfPlay(
      600, 424242,
      [&](const Game& g, const SelfPlayDeal& deal) {
        if (deal.passedOut) return;
        const bool noTrump = StrainOf(deal.contract) == NoTrump;
        for (std::size_t i = 0; i < deal.cards.size(); i += 4) {
          const SelfPlayCard& lead = deal.cards[i];
          if (!OnDeclaringSide(g, lead.seat)) continue;
          ++leads;
          const int plan = g.PlanByTrick(lead.trick - 1);
          kinds.insert("plan " + std::to_string(plan));
          if (noTrump) {
            kinds.insert("no trump");
            continue;
          }
          const std::string& why = lead.text;
          if (why == "Clearing Losers\r\n") {
            kinds.insert("clearing losers");
            continue;
          }
          bool headed = false;
          for (const char* header : {"Cross Ruff.\r\n", "Long Suit Est.\r\n", "High Cards and Out. ", "End Game.\r\n"})
            headed = headed || why.rfind(header, 0) == 0;
          EXPECT_TRUE(headed) << FormatDealLine(deal) << "\n" << FormatCardLine(lead);
        }
      },
      SelfPlayOptions{true});
  EXPECT_GT(leads, 1000);
  EXPECT_EQ(summary.fallbackCards, 0);
  for (const char* kind : {"plan 1", "plan -1", "plan 2", "plan 3", "no trump", "clearing losers"})
    EXPECT_EQ(kinds.count(kind), 1u) << kind;
}

}  // namespace
}  // namespace bridge
