// The declaring side's lead in the end game: a hand of one suit, the trumps all in one hand, and
// the last idea when every rule has passed.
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

}  // namespace
}  // namespace bridge
