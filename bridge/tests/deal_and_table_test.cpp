// The random deal, the resets, the pause, the table notation, the display order of the hands,
// and the bookkeeping of cards played and tricks picked up.
#include <gtest/gtest.h>

#include <set>

#include "bridge/game/game.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "bridge/play/deal.h"
#include "bridge/play/deal_text.h"
#include "bridge/play/finders.h"
#include "bridge/play/table.h"
#include "fixtures/deal_fixture.h"
#include "platform/runtime/conventions.h"

namespace bridge {
namespace {

using testing::Card;

void DealHandNumber(Game& g, int handNumber, int dealer) {
  g.Dealer = dealer;
  g.CardOwner.Fill(0);
  g.Rng.Seed(static_cast<std::uint64_t>(handNumber));
  ShuffleAndDeal(g);
}

TEST(Deal, EverySeatGetsThirteenCardsFromTheSeatAfterTheDealer) {
  for (int dealer = 1; dealer <= 4; ++dealer) {
    Game g;
    DealHandNumber(g, 4711 + dealer, dealer);
    EXPECT_EQ(CheckInvariants(g), "");
    std::set<int> cards;
    for (int seat = 1; seat <= 4; ++seat)
      for (int slot = 1; slot <= 13; ++slot) {
        ASSERT_NE(g.Hands(seat, slot), 0);
        cards.insert(g.Hands(seat, slot));
      }
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_EQ(g.SeatToAct, GetNextSeat(dealer));  // the turn has gone round 13 times
    // Replaying the generator: the cursor, then the k-th free card from it.
    platform::Random replay;
    replay.Seed(static_cast<std::uint64_t>(4711 + dealer));
    const int cursor = static_cast<int>(platform::Int(51 * replay.Rnd())) + 1;
    const int k = static_cast<int>(platform::Int(52 * replay.Rnd())) + 1;
    const int first = (cursor + k - 2) % 52 + 1;
    EXPECT_EQ(g.Hands(GetNextSeat(dealer), 1), first);
    EXPECT_EQ(g.CardOwner(first), GetNextSeat(dealer));
  }
}

TEST(Deal, AHandNumberIsADeal) {
  Game a, b;
  DealHandNumber(a, 12345, South);
  DealHandNumber(b, 12345, South);
  EXPECT_EQ(FormatPbn(a), FormatPbn(b));
  DealHandNumber(b, 12346, South);
  EXPECT_NE(FormatPbn(a), FormatPbn(b));
  // Pinned, so that a hand number keeps its deal on every build.
  DealHandNumber(a, 1, South);
  EXPECT_EQ(FormatPbn(a), "S:AK.K82.T872.QJ85 9.AQJT6.AK5.T743 Q76.954.J943.K96 JT85432.73.Q6.A2");
  DealHandNumber(a, 12345, West);
  EXPECT_EQ(FormatPbn(a), "S:AKQ5.A6.T9763.AQ T72.73.J4.KJ9632 863.T42.AQ8.T754 J94.KQJ985.K52.8");
}

TEST(Deal, ResetsClearWhatTheyName) {
  Game g;
  DealHandNumber(g, 7, South);
  g.CardPlayed(5) = true;
  g.TrickNumber = 4;
  g.DummyShown = true;
  g.Seen(2, 3, 4) = true;
  g.TrumpLeadHand = 3;
  ResetPlayState(g);
  EXPECT_EQ(g.Hands(1, 1), 0);
  EXPECT_EQ(g.TrickNumber, 0);
  EXPECT_FALSE(g.DummyShown);
  EXPECT_FALSE(g.Seen(2, 3, 4));
  EXPECT_EQ(g.TrumpLeadHand, 0);
  EXPECT_NE(g.CardOwner(1), 0);  // the deal itself stays
  g.SameHand = true;
  ClearDealUnlessSameHand(g);
  EXPECT_NE(g.CardOwner(1), 0);
  EXPECT_TRUE(g.CardPlayed(5));
  g.SameHand = false;
  ClearDealUnlessSameHand(g);
  EXPECT_EQ(g.CardOwner(1), 0);
  EXPECT_FALSE(g.CardPlayed(5));
}

TEST(Pause, WaitsByTheClockAndAcrossMidnight) {
  Game g;
  RecordingTableOps ops;
  platform::FixedClock clock(1000.0);
  ops.clock = &clock;
  g.ops = &ops;
  g.clock = &clock;
  WaitHundredths(g, 9);
  EXPECT_TRUE(ops.calls.empty());
  WaitHundredths(g, 50);
  EXPECT_GE(clock.SecondsSinceMidnight(), 1000.5 - 1e-9);
  EXPECT_LT(clock.SecondsSinceMidnight(), 1000.6);
  ops.calls.clear();
  clock.Set(86399.8);
  WaitHundredths(g, 50);  // ends 0.3 seconds after midnight
  EXPECT_GE(clock.SecondsSinceMidnight(), 0.3 - 1e-9);
  EXPECT_LT(clock.SecondsSinceMidnight(), 1.0);
  EXPECT_FALSE(ops.calls.empty());
  ops.calls.clear();
  g.Quitting = true;
  WaitHundredths(g, 500);
  EXPECT_TRUE(ops.calls.empty());
}

TEST(TableNotation, ReadsBackEqualAndRefusesWhatIsNotADeal) {
  Game g;
  const std::string pbn = "S:AQ52.J3.KT2.J987 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.42";
  ASSERT_TRUE(ParsePbn(g, pbn));
  EXPECT_EQ(FormatPbn(g), pbn);
  EXPECT_EQ(g.CardOwner(Card("AS")), South);
  EXPECT_EQ(g.CardOwner(Card("JS")), West);
  EXPECT_EQ(g.CardOwner(Card("KS")), North);
  EXPECT_EQ(g.CardOwner(Card("6S")), East);
  EXPECT_EQ(CheckInvariants(g), "");
  ASSERT_TRUE(ParsePbn(g, "N:K7.AKQ2.543.AKQ3 643.654.J9876.42 AQ52.J3.KT2.J987 JT98.T987.AQ.T65"));
  EXPECT_EQ(FormatPbn(g), pbn);
  ASSERT_TRUE(ParsePbn(g, "S:AKQJT98765432.-.-.- * * *"));
  EXPECT_EQ(FormatHand(g, South), "AKQJT98765432.-.-.-");
  EXPECT_EQ(CheckInvariants(g), "");
  const char* bad[] = {
      "S:AQ52.J3.KT2.J98 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.42",     // 12 cards
      "S:AQ52.J3.KT2.J987 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.4J",    // a card twice
      "S:AQ52.J3.KT2.J987 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.4X",    // no such rank
      "S:AQ52.J3.KT2.J987.2 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.4",   // five suits
      "X:AQ52.J3.KT2.J987 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.42",    // no such seat
  };
  for (const char* text : bad) EXPECT_FALSE(ParsePbn(g, text)) << text;
  EXPECT_EQ(FormatPbn(g).substr(0, 22), "S:AKQJT98765432.-.-.- ");  // unchanged
}

TEST(DisplayOrder, SuitOrderByArrangementAndTrumps) {
  struct Case {
    int code;
    const char* south;
    int trumps;
    const char* order;  // leftmost first
  };
  const Case cases[] = {
      {2159, "K432.AQ5.J76.T98", 0, "HSDC"},  // no short suits
      {2159, "K432.AQ5.J76.T98", 4, "HCDS"},  // trumps to the right: spades and clubs change places
      {1159, "K432.AQ5.J76.T98", 1, "CHSD"},  // trumps to the left from the right end: turned right
      {1159, "K432.AQ5.J76.T98", 4, "SDCH"},  // from position 2: turned left
      {2159, "5.J3.KT9876.AQ52", 0, "SDCH"},  // short black spades, short red hearts
      {2259, "AQ52.KT9876.J3.5", 0, "CHSD"},  // minors left: short clubs, short diamonds
      {2359, "K432.AQ5.J76.T98", 0, "CHDS"},
      {2459, "K432.AQ5.J76.T98", 0, "SDCH"},
      {2169, "K432.AQ5.J76.T98", 0, "SHCD"},  // black suit on the left
      {2179, "K432.AQ5.J76.T98", 0, "HSDC"},  // red suit on the left
      {2169, "AKQJT9876.5432.-.-", 0, "SHCD"},  // two suits: the first table
      {9, "K432.AQ5.J76.T98", 4, "HSDC"},      // digits left at 0: first choices, no trump move
  };
  for (const Case& c : cases) {
    Game g;
    testing::DealFrom(g, (std::string("S:") + c.south + " * * *").c_str());
    g.ArrangementCode = c.code;
    g.ContractTrumpSuit = c.trumps;
    int order[4];
    ArrangedSuitOrder(g, South, order);
    std::string text;
    for (int suit : order) text += "CDHS"[suit - 1];
    EXPECT_EQ(text, c.order) << c.code << " " << c.south << " trumps " << c.trumps;
  }
}

TEST(DisplayOrder, SlotsRunFromTheRightEnd) {
  Game g;
  RecordingTableOps ops;
  g.ops = &ops;
  testing::DealFrom(g, "S:K432.AQ5.J76.T98 * * *");
  g.ArrangementCode = 2159;
  SortHands(g);
  // Slot 1 is drawn rightmost: clubs, then diamonds, spades, hearts, each from its ace down.
  const char* expected[] = {"TC", "9C", "8C", "JD", "7D", "6D", "KS", "4S", "3S", "2S", "AH", "QH", "5H"};
  for (int slot = 1; slot <= 13; ++slot) EXPECT_EQ(g.Hands(South, slot), Card(expected[slot - 1])) << slot;
  EXPECT_EQ(ops.CallsStartingWith("PutCard(1,").size(), 13u);
  EXPECT_EQ(ops.calls.back(), "SetPipOrder");
  g.ArrangementCode = 2150;  // aces on the left: each suit from its deuce up
  SortHands(g);
  EXPECT_EQ(g.Hands(South, 1), Card("8C"));
  EXPECT_EQ(g.Hands(South, 13), Card("AH"));
  EXPECT_EQ(CheckInvariants(g), "");
}

// Four seats, one card each, on the last trick of a spade contract.
class LastTrick : public ::testing::Test {
 protected:
  void Play(const char* east, const char* north, const char* west, const char* south) {
    g = Game{};
    g.ops = &ops;
    g.Declarer = South;
    g.Dummy = North;
    g.ContractTrumpSuit = 4;
    g.DummyShown = true;
    g.TrickNumber = 12;
    g.TrickLeader = East;
    g.SeatToAct = East;
    g.Hands(East, 1) = Card(east);
    g.Hands(North, 1) = Card(north);
    g.Hands(West, 1) = Card(west);
    g.Hands(South, 1) = Card(south);
    g.HumanSeat = 0;
    for (int seat : {East, North, West, South}) PlayCard(g, seat, g.Hands(seat, 1));
    ASSERT_TRUE(g.TrickComplete);
    PickUpTrick(g);
  }
  Game g;
  SilentTableOps ops;
};

TEST_F(LastTrick, TheRightCardWins) {
  struct Case {
    const char *east, *north, *west, *south;
    int winner;
  };
  const Case cases[] = {
      {"5D", "KD", "2D", "3D", North},  // highest of the led suit
      {"5D", "KD", "2S", "2H", West},   // a trump beats the led suit; a discard never wins
      {"5D", "KD", "2S", "3S", South},  // over-ruff
      {"5D", "KD", "3S", "2S", West},   // a lower trump does not
      {"5D", "AH", "KC", "2D", East},   // discards never win
      {"4S", "AD", "KH", "2S", East},   // a trump lead is the winner to beat
  };
  for (const Case& c : cases) {
    Play(c.east, c.north, c.west, c.south);
    EXPECT_EQ(g.TrickWinners(13), c.winner) << c.east << c.north << c.west << c.south;
    EXPECT_EQ(g.TrickLeader, c.winner);
    EXPECT_EQ(g.SeatToAct, c.winner);
    EXPECT_EQ(g.Tricks(SideOfSeat(c.winner)), 1);
    EXPECT_EQ(g.TrickNumber, 13);
    EXPECT_EQ(g.WinningCard, 0);
    EXPECT_EQ(g.LedSuit, GetSuitOfCard(Card(c.east)));
    EXPECT_EQ(g.TrickLeaders(13), East);
  }
}

// Plays a whole seeded hand with the first card each seat may play, through PlayCard and
// PickUpTrick, checking the bookkeeping after every card.
TEST(WholeHand, ThirteenTricksAccountForEveryCard) {
  Game g;
  RecordingTableOps ops;
  g.ops = &ops;
  g.HumanSeat = 0;
  DealHandNumber(g, 2024, West);
  for (int card = 1; card <= 52; ++card) ++g.SuitInfo(g.CardOwner(card), GetSuitOfCard(card)).Length;
  g.Declarer = East;
  g.Dummy = West;
  g.HandInfo(East).DeclaringSide = -1;
  g.HandInfo(West).DeclaringSide = -1;
  g.ContractTrumpSuit = 3;
  g.HighBid = 33;
  g.PlayInProgress = true;
  SortHands(g);
  g.TrickLeader = North;  // the seat after the declarer leads
  g.SeatToAct = North;
  for (int trick = 1; trick <= 13; ++trick) {
    for (int i = 0; i < 4; ++i) {
      const int seat = g.SeatToAct;
      int card = 0;
      for (int slot = 1; slot <= 13 && card == 0; ++slot) {
        const int c = g.Hands(seat, slot);
        if (c != 0 && (i == 0 || GetSuitOfCard(c) == g.LedSuit || CountSuit(g, seat, g.LedSuit) == 0)) card = c;
      }
      ASSERT_NE(card, 0);
      PlayCard(g, seat, card);
      ASSERT_EQ(CheckInvariants(g), "") << "trick " << trick;
      ASSERT_TRUE(g.CardPlayed(card));
      for (int s = 1; s <= 4; ++s) ASSERT_TRUE(g.Seen(s, GetSuitOfCard(card), GetRankOfCard(card)));
      for (int suit = 1; suit <= 4; ++suit) ASSERT_EQ(g.SuitInfo(seat, suit).Length, CountSuit(g, seat, suit));
    }
    ASSERT_TRUE(g.DummyShown);
    PickUpTrick(g);
    EXPECT_EQ(g.TrickNumber, trick);
  }
  EXPECT_EQ(g.Tricks(1) + g.Tricks(2), 13);
  for (int card = 1; card <= 52; ++card) EXPECT_TRUE(g.CardPlayed(card));
  EXPECT_EQ(OpeningLeadSuit(g), GetSuitOfCard(g.PlayedCards(North, 1)));
  EXPECT_EQ(ops.CallsStartingWith("ShowDummy").size(), 1u);
  EXPECT_EQ(ops.CallsStartingWith("ShowPlayedCard").size(), 52u);
  // Once the declaring side has seen every card of a suit, the defenders are marked out of it
  // (from the next card on: so every suit not played to the last trick).
  std::set<int> lastTrickSuits;
  for (int seat = 1; seat <= 4; ++seat) lastTrickSuits.insert(GetSuitOfCard(g.PlayedCards(seat, 13)));
  for (int suit = 1; suit <= 4; ++suit)
    if (!lastTrickSuits.count(suit)) {
      EXPECT_EQ(g.SuitInfo(North, suit).ShownOut, -1) << suit;
      EXPECT_EQ(g.SuitInfo(South, suit).ShownOut, -1) << suit;
    }
}

class HumanAtTheTable : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::DealFrom(g, "S:AQ52.J3.KT2.J987 JT98.T987.AQ.T65 K7.AKQ2.543.AKQ3 643.654.J9876.42");
    g.ops = &ops;
    g.HumanSeat = South;
    g.Declarer = South;
    g.Dummy = North;
    g.HandInfo(South).DeclaringSide = -1;
    g.HandInfo(North).DeclaringSide = -1;
    g.ContractTrumpSuit = 4;
    g.DummyShown = true;
    // East has led a club.
    g.TrickLeader = East;
    g.SeatToAct = East;
    PlayCard(g, East, Card("4C"));
  }
  Game g;
  RecordingTableOps ops;
};

TEST_F(HumanAtTheTable, TheHumansCardIsPlayedForSouthAndForTheDummy) {
  ops.humanCards = {Card("KC")};  // North's card, chosen by the human as declarer
  PlayCard(g, North, Card("AC"));
  EXPECT_EQ(ops.calls.back().substr(0, 14), "ShowPlayedCard");
  EXPECT_EQ(ops.cardSuggestions.back(), Card("AC"));
  EXPECT_EQ(g.CurrentTrickCards(North), Card("KC"));
  EXPECT_FALSE(g.AwaitingHumanCard);
  PlayCard(g, West, Card("5C"));  // the computer's seat: no wait
  EXPECT_EQ(ops.cardSuggestions.size(), 1u);
  ops.humanCards = {Card("AS")};  // a spade while South holds clubs: refused, the suggestion stands
  PlayCard(g, South, Card("7C"));
  EXPECT_EQ(g.CurrentTrickCards(South), Card("7C"));
}

TEST_F(HumanAtTheTable, ATakeBackDuringTheWaitPlaysNothing) {
  struct TakeBack : RecordingTableOps {
    int WaitForHumanCard(Game& game, int seat, int suggestion) override {
      game.RestartRequest = RestartNextLead;
      return RecordingTableOps::WaitForHumanCard(game, seat, suggestion);
    }
  } takeBack;
  g.ops = &takeBack;
  PlayCard(g, North, Card("AC"));
  EXPECT_EQ(g.CurrentTrickCards(North), 0);
  EXPECT_FALSE(g.CardPlayed(Card("AC")));
  EXPECT_EQ(g.SeatToAct, North);
  EXPECT_EQ(CountSuit(g, North, 1), 4);
}

}  // namespace
}  // namespace bridge
