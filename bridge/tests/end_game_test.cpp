// The declaring side's lead in the end game: a hand of one suit, the trumps all in one hand, and
// the last idea when every rule has passed; the winner count the rules work from.
#include <gtest/gtest.h>

#include <string>

#include "bridge/game/game.h"
#include "bridge/play/card_play.h"
#include "bridge/play/cards.h"
#include "fixtures/play_position.h"

namespace bridge {
namespace {

using testing::CardText;
using testing::PlayPosition;

// South holds every spade; it ruffs East's heart lead and leads.
constexpr const char* kAllSpades = "S:AKQJT98765432.-.-.- -.AJ852.Q963.KT74 -.KT74.AJ852.Q963 -.Q963.KT74.AJ852";
// North holds twelve spades and a heart, South the other spade; South wins the heart and leads.
constexpr const char* kTrumpsInTheDummy = "S:2.AK3.AKQ2.AKQ32 -.QT864.T864.J975 AKQJT9876543.2.-.- -.J975.J9753.T864";

TEST(EndGame, ALeaderWithOneSuitLeadsIt) {
  PlayPosition pos;
  pos.Start(kAllSpades, South, {"1S", "P", "7S", "P", "P", "P"});
  pos.Replay("3H 4H 2H 2S");
  ASSERT_EQ(pos.g.TrickLeader, South);
  pos.g.SeatToAct = South;
  pos.g.WhyText.clear();
  PlayEndGame(pos.g);
  EXPECT_EQ(CardText(pos.Played(South)), "AS");
  EXPECT_EQ(pos.g.WhyText, "Spades is the only suit in which we have any left.Our highest is higher than the highest out. ");
}

TEST(EndGame, WithNoTrumpOutAndAHandOfTrumpsAnyCardWillDo) {
  PlayPosition pos;
  pos.Start(kTrumpsInTheDummy, South, {"1S", "P", "7S", "P", "P", "P"});
  pos.Replay("5H 2H 4H AH");
  ASSERT_EQ(pos.g.TrickLeader, South);
  pos.g.SeatToAct = South;
  pos.g.WhyText.clear();
  PlayEndGame(pos.g);
  EXPECT_EQ(CardText(pos.Played(South)), "AC");
  EXPECT_NE(pos.g.WhyText.find("They have no trump one of us has all trump, play anything"), std::string::npos)
      << pos.g.WhyText;
}

TEST(EndGame, OutOfIdeasTheLeaderTriesTrumpsOrItsHighestSuit) {
  struct Case {
    const char* contract;
    int suit;
    const char* why;
  };
  const Case cases[] = {
      {"7S", 4, "outta ideas, try trump"},
      {"7N", 4, "outta ideas, no trump, we have some of these spades to club "},
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(kTrumpsInTheDummy, South, {c.contract == std::string("7S") ? "1S" : "1N", "P", c.contract, "P", "P", "P"});
    pos.Replay("5H 2H 4H AH");
    pos.g.SeatToAct = South;
    pos.g.WhyText.clear();
    EXPECT_EQ(EndGameOuttaIdeas(pos.g), c.suit) << c.contract;
    EXPECT_EQ(pos.g.WhyText, c.why);
  }
}

// The winner count of the two declaring hands, for the seat to act (s) and its partner (p),
// after the first trick. The rows give both counts and the suits flagged (C, D, H, S).
TEST(EndGame, CountWinnersByTopCardsRuffsAndTrumps) {
  struct Case {
    const char* name;
    const char* pbn;
    const char* contract;
    const char* cards;
    int seat;
    int leaderWinners, partnerWinners;
    const char* leaderSuits;   // LeaderWinnerSuit
    const char* partnerSuits;  // PartnerWinnerSuit
    const char* loserSuits;    // PartnerLoserSuit
  };
  // Every spade is South's or North's.
  //   North  AKQJT987 - AK 432
  //   South  65432 A8765 Q AK       (the AC won the club lead)
  constexpr const char* kAllTrumps = "S:65432.A8765.Q.AK -.KQJT.JT98765.76 AKQJT987.-.AK.432 -.9432.432.QJT985";
  // West is out of diamonds and still holds trumps; the defenders hold the trump ace and king.
  //   North  876543 765 543 -
  //   South  AK2 QJT98 K AKQ        (the AD won the diamond lead)
  constexpr const char* kTrumpsOut = "S:AK2.QJT98.AK.AKQ QJ.AK4.-.JT987654 876543.765.5432.- T9.32.QJT9876.32";
  // As above, but North holds the trump ace and king.
  constexpr const char* kTopTrumpsNorth = "S:AK2.QJT98.AK.AKQ QJ.654.-.JT987654 876543.AK7.5432.- T9.32.QJT9876.32";
  const Case cases[] = {
      {"South: the KC and AH; North the A-K of diamonds over the queen, a heart ruff and a trump",
       kAllTrumps, "4S", "5C 2C 6C AC", South, 2, 4, "C.H", "D", "C"},
      {"North: the A-K of diamonds and its eight trumps, more than South's five spare",
       kAllTrumps, "4S", "5C 2C 6C AC", North, 10, 2, "D", "C.H", "D"},
      {"South: the DK may be ruffed, no ruff for North's low trumps, and the trumps all losers",
       kTrumpsOut, "4H", "6D 2D 4C AD", South, 5, 0, "C.S", "", "D.H.S"},
      {"South: North's A-K of trumps ruff a club and win a trump, and South's trumps count",
       kTopTrumpsNorth, "4H", "6D 2D 4C AD", South, 10, 2, "C.S", "", "D.S"},
  };
  auto flagged = [](const BArray<bool, 1, 4>& flags) {
    std::string text;
    for (int suit = 1; suit <= 4; ++suit) {
      if (!flags(suit)) continue;
      if (!text.empty()) text += '.';
      text += "CDHS"[suit - 1];
    }
    return text;
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(c.pbn, South, {c.contract[1] == 'S' ? "1S" : "1H", "P", c.contract, "P", "P", "P"});
    pos.Replay(c.cards);
    ASSERT_EQ(pos.g.TrickLeader, South) << c.name;
    pos.g.SeatToAct = c.seat;
    EndGameCountWinners(pos.g);
    EXPECT_EQ(pos.g.LeaderWinners, c.leaderWinners) << c.name;
    EXPECT_EQ(pos.g.PartnerWinners, c.partnerWinners) << c.name;
    EXPECT_EQ(flagged(pos.g.LeaderWinnerSuit), c.leaderSuits) << c.name;
    EXPECT_EQ(flagged(pos.g.PartnerWinnerSuit), c.partnerSuits) << c.name;
    EXPECT_EQ(flagged(pos.g.PartnerLoserSuit), c.loserSuits) << c.name;
  }
}

// South holds only low cards, the dummy every club: the dummy's clubs are all the winners left,
// but South cannot reach them and holds no winner of its own, so no lead rule finds a card and
// South goes low in the highest suit it holds.
TEST(EndGame, WithNoRuleLeftTheLeaderGoesLow) {
  PlayPosition pos;
  pos.Start("S:5432.A9876.5432.- AKQJT.KQJT.AKQJ.- -.-.-.AKQJT98765432 9876.5432.T9876.-", South,
            {"1N", "P", "4N", "P", "P", "P"});
  pos.Replay("2H 2C TH AH");
  ASSERT_EQ(pos.g.TrickLeader, South);
  pos.g.SeatToAct = South;
  pos.g.WhyText.clear();
  PlayEndGame(pos.g);
  EXPECT_EQ(CardText(pos.Played(South)), "2S");
  EXPECT_EQ(pos.g.WhyText,
            "We can see to the end and the winners are all his outta ideas, no trump, we have some of these spades to "
            "club go low");
}

}  // namespace
}  // namespace bridge
