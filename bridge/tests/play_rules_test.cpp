// The card-play rules on small positions: the defenders' low cards and their signals, ruffs and
// over-ruffs, discards (and the records they leave), the opening and later defensive leads, and
// the declaring side's discard when every suit is worth keeping.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "bridge/game/game.h"
#include "bridge/play/card_play.h"
#include "bridge/play/cards.h"
#include "fixtures/play_position.h"

namespace bridge {
namespace {

using testing::Card;
using testing::CardText;
using testing::PlayPosition;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DuckCard, DefendersSignalByLengthAndNeverOvertakeTheWinner) {
  struct Case {
    const char* deal;  // South declares four spades; East's holding varies
    int seat, suit;
    const char* winning;
    const char* duck;
  };
  const Case cases[] = {
      // nine-four: the nine; nine-six-four and four cards: the second highest; five: the lowest.
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q6532.43.954 T765.T87.Q87.Q87 83.94.T9652.A632", East, 3, "KH", "9H"},
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q532.643.954 T765.T87.Q87.Q87 83.964.T952.A632", East, 3, "KH", "6H"},
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q32.643.9542 T765.T87.Q87.Q87 83.9654.T952.A63", East, 3, "KH", "6H"},
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q2.643.95432 T765.T87.Q87.Q87 83.96543.T952.A6", East, 3, "KH", "3H"},
      // With the ten or better, and the declaring side: the lowest.
      {"S:AKQJ.AKJ.AKJ.KJT 942.96532.43.954 T765.T87.Q87.Q87 83.Q4.T9652.A632", East, 3, "KH", "4H"},
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q6532.43.954 T765.T87.Q87.Q87 83.94.T9652.A632", North, 3, "QH", "7H"},
      // A doubleton trump signals not.
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q6532.43.954 T765.T87.Q87.Q87 83.94.T9652.A632", East, 4, "AS", "3S"},
      // The signal would win the trick: the highest card below the winner, else the lowest.
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q6532.43.954 T765.T87.Q87.Q87 83.94.T9652.A632", East, 3, "8H", "4H"},
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q6532.43.954 T765.T87.Q87.Q87 83.94.T9652.A632", East, 3, "3H", "4H"},
      {"S:AKQJ.AKJ.AKJ.KJT 942.Q6532.43.954 T765.T87.Q87.Q87 83.94.T9652.A632", East, 3, "KD", "4H"},
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(c.deal, South, {"1S", "P", "4S", "P", "P", "P"});
    pos.g.SeatToAct = c.seat;
    pos.g.WinningCard = Card(c.winning);
    EXPECT_EQ(CardText(DuckCard(pos.g, c.suit)), c.duck) << c.deal << " over " << c.winning;
  }
}

// South declares four spades void in hearts; East holds the hearts and diamonds; the dummy is
// void in diamonds, West in diamonds too.
constexpr const char* kVoids = "S:AQJ2.-.AKQJT2.543 K54.K876.-.AKQJ62 T9876.5432.-.T987 3.AQJT9.9876543.-";
// The same but West's trumps are all small.
constexpr const char* kSmallTrumps = "S:AQJ2.-.AKQJT2.543 543.K876.-.AKQJ62 T9876.5432.-.T987 K.AQJT9.9876543.-";

TEST(RuffOrSluff, TheLastToPlayRuffsLowAndAnOverRuffNeedsAHigherTrump) {
  PlayPosition pos;
  pos.Start(kVoids, South, {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("QH 2H 6H");
  EXPECT_EQ(CardText(pos.Follow()), "2S");
  EXPECT_TRUE(Contains(pos.g.WhyText, "This trick has not been trumped, We are the last to play, so trump it low. "))
      << pos.g.WhyText;

  // The dummy ruffs the diamond lead; West over-ruffs with the king.
  pos.Start(kVoids, South, {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("3D 6S");
  pos.g.WhyText.clear();
  EXPECT_EQ(CardText(ChooseRuffOrSluff(pos.g, West)), "KS");
  EXPECT_EQ(pos.g.WhyText, "This trick has alredy been trumped, but we can over trump it. ");
  // With only smaller trumps, West discards.
  pos.Start(kSmallTrumps, South, {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("3D 6S");
  pos.g.WhyText.clear();
  const int card = ChooseRuffOrSluff(pos.g, West);
  EXPECT_NE(GetSuitOfCard(card), 4) << CardText(card);
  EXPECT_TRUE(Contains(pos.g.WhyText, "and we can not go over it, so sluff. ")) << pos.g.WhyText;
}

TEST(RuffOrSluff, ARuffOfAnUntrumpedTrickIsTheLowestTrump) {
  // The queen of hearts led: a trump "beating the winner" by rank would be the ace.
  PlayPosition pos;
  pos.Start(kVoids, South, {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("QH 2H 6H");
  pos.g.NoMoreFinesses = 1;
  pos.g.WhyText.clear();
  EXPECT_EQ(CardText(ChooseRuffOrSluff(pos.g, South)), "2S");
  EXPECT_TRUE(Contains(pos.g.WhyText, "we are the offense and we can cross ruff this out. ")) << pos.g.WhyText;
}

TEST(RuffOrSluff, NoTrumpAlwaysDiscards) {
  PlayPosition pos;
  pos.Start(kVoids, South, {"1N", "P", "3N", "P", "P", "P"});
  pos.Replay("QH 2H 6H");
  // Last to play, the declarer goes to the discard rules at once; asked to ruff, it discards too.
  const int card = pos.Follow();
  EXPECT_NE(card, 0);
  EXPECT_TRUE(Contains(pos.g.WhyText, "We have none, and no trump is trup so sluff rules ")) << pos.g.WhyText;
  EXPECT_EQ(pos.g.SuitInfo(South, 3).ShownOut, -1);
  pos.Start(kVoids, South, {"1N", "P", "3N", "P", "P", "P"});
  pos.Replay("QH 2H 6H");
  pos.g.WhyText.clear();
  EXPECT_NE(ChooseRuffOrSluff(pos.g, South), 0);
  const std::string discard = "This is no trump and though we would like to trump we must sluff. ";
  EXPECT_EQ(pos.g.WhyText.substr(0, discard.size()), discard);
}

TEST(Discards, TheFirstDiscardIsTheCardPlayedAndALeaderIsNeverMarkedOut) {
  PlayPosition pos;
  pos.Start(kVoids, South, {"1S", "P", "4S", "P", "P", "P"});
  pos.g.HumanSeat = East;
  pos.ops.humanCards = {Card("QH"), Card("9D")};
  pos.Replay("QH 2H 6H 2S  3C 9H 7C KC");  // 9H suggested for East; the human discards 9D
  EXPECT_EQ(pos.g.HandInfo(East).FirstDiscardSuit, 2);
  EXPECT_EQ(pos.g.HandInfo(East).FirstDiscardTrick, 1);
  EXPECT_EQ(pos.g.HandInfo(West).FirstDiscardSuit, 0);  // West followed
  // West won the club and leads; the stale led suit is clubs. Its discard rules, asked for a
  // lead, neither mark it out of clubs nor record a discard.
  ASSERT_EQ(pos.g.TrickLeader, West);
  ASSERT_EQ(pos.g.LedSuit, 1);
  pos.g.SeatToAct = West;
  const int card = ChooseSluff(pos.g, West);
  EXPECT_NE(card, 0);
  EXPECT_EQ(pos.g.SuitInfo(West, 1).ShownOut, 0);
  EXPECT_EQ(pos.g.HandInfo(West).FirstDiscardSuit, 0);
}

TEST(Discards, ADefendersFirstDiscardIsFromItsHighestSuitUnlessItIsTheSuitItLed) {
  // East led hearts and holds A-J-T-9 of them and seven small diamonds; void in clubs.
  for (bool ledHearts : {true, false}) {
    PlayPosition pos;
    pos.Start(kVoids, South, {"1S", "P", "4S", "P", "P", "P"});
    pos.Replay("QH 2H 6H 2S  3C");
    if (!ledHearts) pos.g.DefenseLedSuit = 0;
    ASSERT_EQ(pos.g.SeatToAct, East);
    EXPECT_EQ(CardText(ChooseSluff(pos.g, East)), ledHearts ? "3D" : "9H");
  }
}

TEST(Discards, TheDeclaringSideKeepingEverySuitStillDiscardsLow) {
  // North wins the heart; South holds only trumps and the A-K of both minors, all worth keeping.
  PlayPosition pos;
  pos.Start("S:AQJT98765.-.AK.AK K.3.QT8642.J9753 43.AKQJT987654.-.- 2.2.J9753.QT8642", South,
            {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("2H AH 3H");
  const int card = pos.Follow();
  EXPECT_TRUE(card == Card("KC") || card == Card("KD")) << CardText(card) << " " << pos.g.WhyText;
  EXPECT_EQ(pos.g.FallbackCards, 0);
}

// The loser count of the declaring side, at South's turn to the first trick (East led, the
// dummy and West have followed). Each row is one side suit: South's and North's losers.
TEST(CountLosers, ByTopCardsRoundsToDrawAndSpareTrumps) {
  struct Suit {
    int suit, south, north;
    const char* why;
  };
  struct Case {
    const char* pbn;
    std::initializer_list<const char*> calls;
    const char* cards;
    std::initializer_list<Suit> suits;
  };
  const Case cases[] = {
      // Three no trump: no spare trumps.
      //   North  AK76 6543 - AK432   (the 2C is on the trick)
      //   South  5432 AKQ2 KQ987 -
      {"S:5432.AKQ2.KQ987.- QJT.JT9.AJT6.QJT AK76.6543.-.AK432 98.87.5432.98765",
       {"1N", "P", "3N", "P", "P", "P"},
       "5C 2C TC",
       {{1, 0, 3, "the dummy's card on the trick counts: five clubs less the A-K, South void"},
        {2, 4, 0, "no ace: five less the K-Q, and one more for holding the suit"},
        {3, 0, 0, "the A-K-Q draw the three rounds the defenders can follow to"},
        {4, 2, 2, "the short hand's two below the A-K; the long hand is raised to them"}}},
      // Four hearts: South's spare trumps are 3 and North's 2 (five and four, two rounds to draw).
      //   North  KQ876 7654 AKQ2 -   (the 2D is on the trick)
      //   South  54 AKQ32 - 765432
      {"S:54.AKQ32.-.765432 AJT.JT.JT98.AKQJ KQ876.7654.AKQ2.- 932.98.76543.T98", {"1H", "P", "4H", "P", "P", "P"},
       "3D 2D 8D",
       {{1, 1, 0, "no top card: six capped at three, less North's two spare trumps"},
        {2, 0, 0, "four less the A-K-Q is one loser, ruffed by one of South's three spare trumps"},
        {4, 1, 3, "no ace: five less the K-Q and one more is four; with South's one loser and two spare "
                  "trumps left it becomes 1 + (4 - 2)"}}},
      // Four hearts with every trump in North's and East's hands: East, on lead, has seen them
      // all, so the trumps count as drawn and North's seven are all spare.
      //   North  AKQJT9 AKQJT98 - -   (the 9S is on the trick)
      //   South  32 - QJT98 QJT987
      {"S:32.-.QJT98.QJT987 654.-.65432.65432 AKQJT9.AKQJT98.-.- 87.765432.AK7.AK", {"1H", "P", "4H", "P", "P", "P"},
       "8S 9S 4S",
       {{1, 0, 0, "three losers (no top card), ruffed: four of North's seven spare trumps left"},
        {2, 0, 0, "three more, ruffed: with three rounds still to draw only four would be spare, and two losers left"},
        {4, 0, 0, "the five cards above out outnumber the two rounds the defenders can follow to"}}},
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(c.pbn, South, c.calls);
    pos.Replay(c.cards);
    ASSERT_EQ(pos.g.SeatToAct, South);
    CountLosers(pos.g);
    for (const Suit& s : c.suits) {
      EXPECT_EQ(pos.g.SuitInfo(South, s.suit).Losers, s.south) << c.pbn << " suit " << s.suit << ": " << s.why;
      EXPECT_EQ(pos.g.SuitInfo(North, s.suit).Losers, s.north) << c.pbn << " suit " << s.suit << ": " << s.why;
    }
  }
}

// The last guard: a card the seat may not play is replaced by its low card of the led suit (or
// of its longest suit when it has none) and counted; debug builds stop at it.
TEST(ChosenCard, ACardTheSeatMayNotPlayIsReplacedAndCounted) {
  struct Case {
    const char* cards;  // played before; then the seat to act is given a card it may not play
    const char* given;
    const char* played;
  };
  const Case cases[] = {
      {"QC 5C", "AS", "9C"},  // West holds clubs: its duck card (A-9: the nine)
      {"QC 5C 9C KC", "", "2S"},  // no card at South's lead: the lowest of its longest suit
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start("S:AKQ2.762.A43.K32 876.KT94.9876.A9 J543.AQ5.K52.765 T9.J83.QJT.QJT84", South,
              {"1S", "P", "4S", "P", "P", "P"});
    pos.Replay(c.cards);
    const int seat = pos.g.SeatToAct;
    const int given = *c.given ? Card(c.given) : 0;
#ifdef NDEBUG
    PlayChosenCard(pos.g, seat, given);
    EXPECT_EQ(CardText(pos.Played(seat)), c.played) << c.cards;
    EXPECT_EQ(pos.g.FallbackCards, 1);
#else
    EXPECT_DEATH(PlayChosenCard(pos.g, seat, given), "no card the seat may play");
#endif
  }
}

TEST(OpeningLead, PartnersOvercallNoTrumpHonoursAndTheSmallestTrump) {
  struct Case {
    const char* deal;
    int dealer;
    std::initializer_list<const char*> calls;
    int overcaller, advancer;
    const char* lead;
    const char* why;  // the start of the reasons
  };
  const Case cases[] = {
      {"S:AJ83.K85.A96.AT4 65.T92.KJ54.Q987 KT72.Q74.Q83.K63 Q94.AJ63.T72.J52", North,
       {"1D", "P", "P", "1H", "2D", "P", "P", "P"}, East, 0, "TH",
       "They stole the contract, since our partner bid this suit lets lead it. "},
      {"S:AJ83.K85.A96.AT4 65.T92.KJ54.Q987 KT72.Q74.Q83.K63 Q94.AJ63.T72.J52", North,
       {"1D", "P", "P", "1H", "2D", "P", "P", "P"}, East, West, "TH", "Partner our partners first bid suit. "},
      {"S:AJ63.Q74.J84.K95 K85.AJ63.T62.Q73 Q74.K85.A95.AT62 T92.T92.KQ73.J84", South,
       {"1N", "P", "3N", "P", "P", "P"}, 0, 0, "QD", "No Trump is trump, we have at least 3 Diamonds "},
      {"S:AJ73.J84.Q95.AJ6 KT6.AT62.J83.KT4 Q95.K95.AT72.Q83 842.Q73.K64.9752", South,
       {"1S", "P", "4S", "P", "P", "P"}, 0, 0, "2S", "Smallest trump, force out dummys trump"},
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(c.deal, c.dealer, c.calls);
    pos.g.Overcaller = c.overcaller;  // the roles the bidders would have taken
    pos.g.Advancer = c.advancer;
    const int leader = pos.g.TrickLeader;
    ChooseOpeningLead(pos.g);
    EXPECT_EQ(CardText(pos.Played(leader)), c.lead) << c.deal;
    EXPECT_EQ(pos.g.WhyText.substr(0, std::string(c.why).size()), c.why);
    EXPECT_EQ(pos.g.DefenseLedSuit, GetSuitOfCard(Card(c.lead)));
  }
}

TEST(DefensiveLead, TheWinnerOfTheSuitLedLastIsLedAgain) {
  PlayPosition pos;
  pos.Start("S:AQJ3.Q2.AQ3.AKJ3 864.T973.9875.T4 KT95.J65.KJ2.Q86 72.AK84.T64.9752", South,
            {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("AH 5H 3H 2H");
  ASSERT_EQ(pos.g.TrickLeader, East);
  EXPECT_EQ(CardText(pos.Lead()), "KH");
  EXPECT_EQ(pos.g.WhyText.substr(0, 31), "The last defensive lead was Hea");
}

TEST(DefensiveLead, ThePartnersFirstDiscardIsLed) {
  // East discards a diamond on South's club; West, on lead with no heart left, leads diamonds.
  PlayPosition pos;
  pos.Start("S:AKQJ.AK32.A2.A32 765.7.Q76.KQJT98 432.654.543.7654 T98.QJT98.KJT98.-", South,
            {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("QH 4H 7H AH  2C 8D 4C KC");
  ASSERT_EQ(pos.g.TrickLeader, West);
  ASSERT_EQ(pos.g.HandInfo(East).FirstDiscardSuit, 2);
  EXPECT_EQ(CardText(pos.Lead()), "6D");
  EXPECT_EQ(pos.g.WhyText, "we have some of our partners first sluffed suit ");
  EXPECT_EQ(pos.g.DefenseLedSuit, 2);
}

// South declares four spades, East leads; South wins the first club and leads toward the dummy.
constexpr const char* kToTheDummy = "S:AKQ2.762.A43.A32 876.KT94.876.987 J543.AQ5.K52.654 T9.J83.QJT9.KQJT";

TEST(AllTricksAreOurs, OnlyWhenTheTrumpsAndEverySuitAreTheSidesOwn) {
  struct Case {
    const char* deal;
    const char* contract;
    const char* cards;
    int seat;
    bool ours;
  };
  const Case cases[] = {
      // South holds every trump and has ruffed the first trick: twelve trumps for twelve tricks.
      {"S:AKQJT98765432.-.-.- -.AJ852.Q963.KT74 -.KT74.AJ852.Q963 -.Q963.KT74.AJ852", "7S", "3H 4H 2H 2S", South, true},
      {"S:AKQJT98765432.-.-.- -.AJ852.Q963.KT74 -.KT74.AJ852.Q963 -.Q963.KT74.AJ852", "7S", "3H 4H 2H 2S", East, false},
      // Five trumps out and the king of hearts missing.
      {kToTheDummy, "4S", "KC 4C 7C AC", South, false},
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(c.deal, South, {"1S", "P", c.contract, "P", "P", "P"});
    pos.Replay(c.cards);
    pos.g.SeatToAct = c.seat;
    EXPECT_EQ(AllTricksAreOurs(pos.g), c.ours) << c.deal << " seat " << c.seat;
  }
}

TEST(ThirdHand, TheDummyFinessesWithTheQueenOverASmallCard) {
  PlayPosition pos;
  pos.Start(kToTheDummy, South, {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("KC 4C 7C AC  2H 3H");
  EXPECT_EQ(CardText(pos.Follow()), "QH");
  EXPECT_TRUE(Contains(pos.g.WhyText, "We are on the offense in the third position. We have to follow suit, "))
      << pos.g.WhyText;
  EXPECT_TRUE(Contains(pos.g.WhyText, "and they are not adjacent. We have a finesse, take it. ")) << pos.g.WhyText;
}

TEST(ThirdHand, WithTheKingAndQueenOutAndNoLoserToSpareTheAceWaits) {
  // South leads a low trump toward the dummy's A-T-5; the king and queen are out. In six spades
  // the ace waits to trap one of them; in four the rule does not apply.
  for (const char* contract : {"6S", "4S"}) {
    PlayPosition pos;
    pos.Start("S:J432.AK2.AK2.AK2 K97.T864.975.T86 AT5.QJ3.QJ3.QJ43 Q86.975.T864.975", South,
              {"1S", "P", contract, "P", "P", "P"});
    pos.Replay("5C 3C 6C AC  2S 6S");
    const int card = pos.Follow();
    const bool slam = contract[0] == '6';
    if (slam) {
      EXPECT_EQ(CardText(card), "TS");
    }
    EXPECT_EQ(Contains(pos.g.WhyText, "because the king and queen are out and we cant lose many we need to pass on "
                                      "the ace so we can be sure to trap one of them. "),
              slam)
        << contract << ": " << pos.g.WhyText;
  }
}

TEST(Defenders, FourthHandWinsCheaplyOrLeavesThePartnersTrick) {
  struct Case {
    const char* cards;
    const char* card;
    const char* why;
  };
  const Case cases[] = {
      {"KC 4C 7C AC  2H 3H QH", "KH", "We are on the defense, in position 4 and our partners is not taking this trick. "
                                      "We are not out and we can take this trick."},
      {"KC 4C 7C AC  2H JH 5H", "4H", "We are on the defense, in position 4 and our partners is taking this trick. "},
  };
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start(kToTheDummy, South, {"1S", "P", "4S", "P", "P", "P"});
    pos.Replay(c.cards);
    EXPECT_EQ(CardText(pos.Follow()), c.card) << c.cards;
    EXPECT_EQ(pos.g.WhyText, c.why);
  }
}

TEST(Defenders, SecondHandKeepsTheTrumpAceWhenTrumpsAreLed) {
  PlayPosition pos;
  pos.Start("S:KQJ2.762.A43.A32 876.KT94.876.987 T543.AQ5.K52.654 A9.J83.QJT9.KQJT", South,
            {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("KC 4C 7C AC  2S");
  EXPECT_EQ(CardText(pos.Follow()), "9S");
  EXPECT_EQ(pos.g.WhyText,
            "We are on the defense, in position 2. The suit lead is trump, our ace will always be good, so go low maybe "
            "our partner has a high one. ");
}

// The dummy, second to play to East's king of clubs, cannot beat it; the declarer holds the ace.
// With no loser to spare it still means to take the trick; with three it looks to cover.
TEST(SecondHand, NoLoserToSpareMeansTakingTheTrick) {
  for (const char* contract : {"4S", "7S"}) {
    PlayPosition pos;
    pos.Start(kToTheDummy, South, {"1S", "P", contract, "P", "P", "P"});
    pos.Replay("KC");
    EXPECT_EQ(CardText(pos.Follow()), "4C") << contract;
    const bool noSpare = contract[0] == '7';
    EXPECT_EQ(Contains(pos.g.WhyText, "Although we would like to take this trick our highest does not beat the high card "
                                      "on the table, so duck it "),
              noSpare)
        << pos.g.WhyText;
    EXPECT_EQ(Contains(pos.g.WhyText, "and our partner has the highest, so look for cover is true "), true)
        << pos.g.WhyText;
  }
}

// The dummy, third to play and void in hearts, sees its partner's ace win: it discards unless the
// last seat is known to be out of hearts and the side's trumps above those out are more than half
// of them.
TEST(ThirdHand, AVoidDummyRuffsItsPartnersWinnerOnlyWhenTheTrumpsAreSafe) {
  for (bool westShownOut : {false, true}) {
    PlayPosition pos;
    pos.Start("S:AKQ2.AK2.A43.432 T98.-.QJT97.KJT98 J543.-.K652.AQ765 76.QJT9876543.8.-", South,
              {"1S", "P", "4S", "P", "P", "P"});
    pos.Replay("8D 2D 7D AD  AH 3H");
    if (westShownOut) pos.g.SuitInfo(West, 3).ShownOut = -1;  // West holds none, as if it had shown it
    const int card = pos.Follow();
    const std::string why = pos.g.WhyText;
    EXPECT_TRUE(Contains(why, "We are out of Hearts and our partner is taking this trick. Our partners play is higher "
                              "than the highest out and "))
        << why;
    if (westShownOut) {
      EXPECT_EQ(GetSuitOfCard(card), 4) << CardText(card);
      EXPECT_TRUE(Contains(why, "We have the highest trump. we have  4 above the highest out which > half the number "
                                "of trump we have not seen or we can cross ruff out, so trump rules "))
          << why;
    } else {
      EXPECT_NE(GetSuitOfCard(card), 4) << CardText(card);
      EXPECT_TRUE(Contains(why, "we dont think the player behind us is out of this suit, and our partner is taking "
                                "this trick "))
          << why;
    }
  }
}

// A defender third to play holds A-9 under its partner's winning queen: the doubleton-honour
// rule only notes it, and the defenders' own rule ducks.
TEST(ThirdHand, ADefendersDoubletonHonourLeavesThePartnersTrick) {
  PlayPosition pos;
  pos.Start("S:AKQ2.762.A43.K32 876.KT94.9876.A9 J543.AQ5.K52.765 T9.J83.QJT.QJT84", South,
            {"1S", "P", "4S", "P", "P", "P"});
  pos.Replay("QC 5C");
  EXPECT_EQ(CardText(pos.Follow()), "9C");
  EXPECT_EQ(pos.g.WhyText,
            "We are on the defense, in position 3. We have to follow suit and our partner is taking this trick so far. "
            "With ethier the highest card in this suit or a face card. ");
}

// West declares; the dummy, second to play to South's heart, has the ace while West is void.
// Whether the declarer's partner should win to lead trumps at once reads the declaring side's
// tricks, whichever side that is.
TEST(SecondHand, TheTrumpLeadHandIsWantedOnLeadBeforeTheDeclaringSideHasATrick) {
  struct Case {
    int northSouth, eastWest;  // tricks taken
    bool wanted;
  };
  const Case cases[] = {{0, 0, true}, {1, 0, true}, {0, 1, false}};
  for (const Case& c : cases) {
    PlayPosition pos;
    pos.Start("S:T86.J9742.J97.QT AKQ2.-.A432.A5432 97.KT863.QT8.KJ9 J543.AQ5.K65.876", West,
              {"1S", "P", "4S", "P", "P", "P"});
    ASSERT_EQ(pos.g.Declarer, West);
    pos.Replay("2H");
    pos.g.TrumpLeadHand = West;
    pos.g.Tricks(1) = c.northSouth;
    pos.g.Tricks(2) = c.eastWest;
    pos.Follow();
    const std::string why = pos.g.WhyText;
    EXPECT_TRUE(Contains(why, "Our partner cant follow suit, but he has trump, our highest is higher than the highest out, "))
        << why;
    EXPECT_EQ(Contains(why, "but we want him to lead, so we want him to take this trick. "), c.wanted) << why;
    EXPECT_EQ(Contains(why, "so we want to take this trick if we can. "), !c.wanted) << why;
  }
}

}  // namespace
}  // namespace bridge
