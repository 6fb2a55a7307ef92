// The play of a hand in the hand cycle: every card through the choosers, the pauses and their
// wait marks, and the requests raised while the human's card is awaited.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/hand_cycle.h"
#include "bridge/game/selfplay.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "bridge/play/table.h"
#include "fixtures/deal_fixture.h"
#include "fixtures/play_referee.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace bridge {
namespace {

// West declares four spades; South, on lead, is the human's seat.
constexpr const char* kDeal = "S:KQ54.AKQJ32.32.2 T86.97.AQT8.KJ97 AJ32.54.7654.543 97.T86.KJ9.AQT86";

// A table whose wait for the human's card raises a request once, at the moment asked for, and
// returns no new card: the state stays as it was, as a take-back of a trick with no card on it
// leaves it.
enum class When { OpeningLead, LaterLead, Follow };

class ScriptedTable : public RecordingTableOps {
 public:
  When when = When::OpeningLead;
  int request = 0;  // 0: none
  int raisedAtWait = 0;  // 1 = the first wait
  int waits = 0;
  int defenseLedSuitAtRequest = -1;
  int cardsOnTableAtRequest = -1;
  int WaitForHumanCard(Game& g, int seat, int suggestion) override {
    ++waits;
    int onTrick = 0;
    for (int s = 1; s <= Seats; ++s) onTrick += g.CurrentTrickCards(s) != 0 ? 1 : 0;
    const bool leading = g.TrickLeader == seat && onTrick == 0;
    const bool now = when == When::OpeningLead ? leading && g.TrickNumber == 0
                     : when == When::LaterLead ? leading && g.TrickNumber > 0
                                               : !leading && g.TrickNumber > 1;
    if (request != 0 && raisedAtWait == 0 && now) {
      raisedAtWait = waits;
      g.RestartRequest = request;
      defenseLedSuitAtRequest = g.DefenseLedSuit;
      cardsOnTableAtRequest = CardsOnTable(g);
    }
    return RecordingTableOps::WaitForHumanCard(g, seat, suggestion);
  }
  static int CardsOnTable(const Game& g) {
    int n = 0;
    for (int card = 1; card <= Cards; ++card) n += g.CardPlayed(card) ? 1 : 0;
    return n;
  }
};

// A fresh game for each hand: the deal, the auction, no pauses.
struct Hand {
  Hand() {
    testing::DealFrom(g, kDeal, West);
    g.ops = &table;
    g.clock = &clock;
    g.HumanSeat = 0;
    testing::MakeCalls(g, {"1S", "P", "4S", "P", "P", "P"});
    g.BiddingInProgress = false;
    g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
    g.PlayInProgress = true;
  }
  int ContinueWaits() const { return static_cast<int>(table.CallsStartingWith("WaitForContinue").size()); }
  Game g;
  ScriptedTable table;
  platform::FixedClock clock;
};

TEST(PlayInTheCycle, FourComputerSeatsPlayThirteenTricks) {
  Hand hand;
  Game& g = hand.g;
  const ScriptedTable& table = hand.table;
  DoneBidding(g);
  EXPECT_EQ(g.Declarer, West);
  EXPECT_EQ(g.TrickNumber, 13);
  EXPECT_EQ(g.Tricks(1) + g.Tricks(2), 13);
  EXPECT_EQ(g.SideTrumpsAtStart, 5);
  EXPECT_EQ(g.TricksLeft, 0);
  EXPECT_EQ(g.FallbackCards, 0);
  EXPECT_EQ(CheckInvariants(g), "");
  EXPECT_EQ(table.CallsStartingWith("ShowPlayedCard").size(), 52u);
  EXPECT_EQ(table.CallsStartingWith("HideBidButtons").size(), 1u);
  EXPECT_EQ(table.CallsStartingWith("MakeBidVisible").size(), 4u);
  EXPECT_EQ(table.CallsStartingWith("ShowContract").size(), 1u);
  EXPECT_EQ(hand.ContinueWaits(), 0);
}

TEST(PlayInTheCycle, APauseAtItsWaitMarkWaitsForContinue) {
  struct Case {
    int human;
    int allBids, card, trick;  // 1: the pause is set to its wait mark
    int waits;
  };
  const Case cases[] = {
      {0, 1, 0, 0, 0},    // the pause after the auction is the human's only
      {South, 1, 0, 0, 1},
      {0, 0, 1, 0, 39},   // after every card but the leads
      {0, 0, 0, 1, 13},   // before each trick is picked up
  };
  for (const Case& c : cases) {
    Hand hand;
    Game& g = hand.g;
    g.HumanSeat = c.human;
    if (c.allBids) g.PauseAfterAllBids = g.WaitMarkAfterAllBids;
    if (c.card) g.PauseAfterCard = g.WaitMarkAfterCard;
    if (c.trick) g.PauseAfterTrick = g.WaitMarkAfterTrick;
    DoneBidding(g);
    EXPECT_EQ(g.TrickNumber, 13);
    EXPECT_EQ(hand.ContinueWaits(), c.waits) << c.human << c.allBids << c.card << c.trick;
    EXPECT_FALSE(g.WaitingForYou);
  }
}

TEST(PlayInTheCycle, ARequestInsideTheHumansWaitPlaysNothingAndIsFollowed) {
  struct Case {
    When when;
    int request;
    bool handEnds;
  };
  const Case cases[] = {
      {When::OpeningLead, RestartReplay, true},  // the lead is made again
      {When::OpeningLead, RestartAbandon, false},  // the hand is left before a card is played
      {When::LaterLead, RestartNextLead, true},    // the lead is asked for again
      {When::LaterLead, RestartAbandon, false},
      {When::Follow, RestartAbandon, false},
      {When::Follow, RestartNewDeal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.when)) + " " + std::to_string(c.request));
    Hand hand;
    Game& g = hand.g;
    ScriptedTable& table = hand.table;
    table.when = c.when;
    table.request = c.request;
    g.HumanSeat = South;
    DoneBidding(g);
    ASSERT_GT(table.raisedAtWait, 0);
    // The card suggested in the interrupted wait was not played.
    const std::size_t at = static_cast<std::size_t>(table.raisedAtWait);
    const int interrupted = table.cardSuggestions[at - 1];
    if (!c.handEnds) {
      EXPECT_FALSE(g.CardPlayed(interrupted));
      EXPECT_EQ(ScriptedTable::CardsOnTable(g), table.cardsOnTableAtRequest);
      EXPECT_EQ(g.RestartRequest, c.request);  // left for the caller of the cycle
      EXPECT_EQ(g.DefenseLedSuit, table.defenseLedSuitAtRequest);
      EXPECT_LT(g.TrickNumber, 13);
      continue;
    }
    EXPECT_EQ(g.RestartRequest, 0);
    EXPECT_EQ(g.TrickNumber, 13);
    EXPECT_EQ(g.Tricks(1) + g.Tricks(2), 13);
    EXPECT_EQ(CheckInvariants(g), "");
    // The same card was asked for again at once.
    ASSERT_GT(table.cardSuggestions.size(), at);
    EXPECT_EQ(table.cardSuggestions[at], interrupted);
  }
}

// A silent table that judges every card as it is shown (the seat to act, its own card, a reason)
// and the whole state at every trick taken.
class JudgingTable : public TableOps {
 public:
  Game* g = nullptr;
  std::vector<std::string> faults;
  int cards = 0, tricks = 0;
  void WaitForEvents(int /*hundredths*/) override {}
  void ShowPlayedCard(int seat, int card) override {
    ++cards;
    const std::string at = "card " + std::to_string(cards) + ": ";
    if (seat != g->SeatToAct) faults.push_back(at + "not the seat to act");
    if (g->CardOwner(card) != seat) faults.push_back(at + "not the seat's card");
    if (g->WhyText.empty()) faults.push_back(at + "no reason");
  }
  void ShowTrickTaken(int /*winner*/) override {
    ++tricks;
    const std::string broken = CheckInvariants(*g);
    if (!broken.empty()) faults.push_back("trick " + std::to_string(tricks) + ": " + broken);
  }
};

TEST(PlayInTheCycle, EveryCardAndTrickOfSeededHandsKeepsTheState) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  platform::FixedClock clock;
  JudgingTable table;
  table.g = &g;
  g.ops = &table;
  g.clock = &clock;
  g.HumanSeat = 0;
  g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
  g.HandNumberSource.Seed(4711);
  int played = 0;
  for (int deal = 1; deal <= 200; ++deal) {
    NewDeal(g);
    g.BiddingInProgress = true;
    RunAuction(g);
    g.BiddingInProgress = false;
    if (!HasContract(g)) continue;
    table.cards = table.tricks = 0;
    g.PlayInProgress = true;
    DoneBidding(g);
    g.PlayInProgress = false;
    ++played;
    ASSERT_TRUE(table.faults.empty()) << "deal " << deal << ": " << table.faults.front();
    ASSERT_EQ(table.cards, 52) << deal;
    ASSERT_EQ(table.tricks, 13) << deal;
    ASSERT_EQ(g.FallbackCards, 0) << deal;
  }
  EXPECT_GT(played, 190);
}

// A human at South who plays a card of its own choosing (any card it may play, drawn from a
// seeded source) instead of the suggestion: the engine plays on from whatever was played.
class WilfulHuman : public JudgingTable {
 public:
  platform::Random pick{20261227};
  int overruled = 0;
  int WaitForHumanCard(Game& game, int seat, int suggestion) override {
    std::vector<int> playable;
    for (int card = 1; card <= Cards; ++card)
      if (IsPlayableCard(game, seat, card)) playable.push_back(card);
    if (playable.empty()) return suggestion;
    const int card = playable[static_cast<std::size_t>(pick.Rnd() * static_cast<double>(playable.size()))];
    overruled += card != suggestion ? 1 : 0;
    return card;
  }
};

TEST(PlayInTheCycle, AHumanWhoPlaysOtherCardsLeavesTheEngineSound) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  platform::FixedClock clock;
  WilfulHuman table;
  table.g = &g;
  g.ops = &table;
  g.clock = &clock;
  g.HumanSeat = South;
  g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
  g.HandNumberSource.Seed(1234);
  int discards = 0;
  for (int deal = 1; deal <= 300; ++deal) {
    NewDeal(g);
    g.BiddingInProgress = true;
    RunAuction(g);
    g.BiddingInProgress = false;
    if (!HasContract(g)) continue;
    table.cards = table.tricks = 0;
    g.PlayInProgress = true;
    DoneBidding(g);
    g.PlayInProgress = false;
    ASSERT_TRUE(table.faults.empty()) << "deal " << deal << ": " << table.faults.front();
    ASSERT_EQ(table.tricks, 13) << deal;
    ASSERT_EQ(g.FallbackCards, 0) << deal;
    // The first discards on record are those of the cards played.
    for (int seat = 1; seat <= Seats; ++seat) {
      const int suit = g.HandInfo(seat).FirstDiscardSuit;
      if (suit == 0) continue;
      const int trick = g.HandInfo(seat).FirstDiscardTrick + 1;
      const int card = g.PlayedCards(seat, trick);
      EXPECT_EQ(GetSuitOfCard(card), suit) << "deal " << deal << " seat " << seat;
      EXPECT_NE(GetSuitOfCard(g.PlayedCards(g.TrickLeaders(trick), trick)), suit);
      ++discards;
    }
  }
  EXPECT_GT(table.overruled, 500);
  EXPECT_GT(discards, 150);
}

// Over seeded hands: the last trick's cards and a seat's last card of the led suit come with their
// own sentences, whatever the seat's side, and an end-game lead from a hand of one suit leads it.
TEST(PlayInTheCycle, TheLastCardAndTheLastOfTheLedSuitSayWhyTheyArePlayed) {
  long lastOfSuit = 0, oneSuitLeads = 0;
  RunSelfPlay(
      300, 99,
      [&](const Game&, const SelfPlayDeal& deal) {
        if (deal.passedOut) return;
        std::array<int, 53> owner{};
        ASSERT_TRUE(testing::ReadDeal(deal.pbn, owner));
        std::array<std::array<int, 5>, 5> held{};  // [seat][suit]
        for (int card = 1; card <= Cards; ++card) ++held[owner[card]][GetSuitOfCard(card)];
        const int declarer = deal.declarer;
        int led = 0;
        for (std::size_t i = 0; i < deal.cards.size(); ++i) {
          const SelfPlayCard& c = deal.cards[i];
          const bool lead = i % 4 == 0;
          const int suit = GetSuitOfCard(c.card);
          if (lead) led = suit;
          const bool defender = c.seat != declarer && c.seat != GetPartnerSeat(declarer);
          int suitsHeld = 0;
          for (int st = 1; st <= 4; ++st) suitsHeld += held[c.seat][st] > 0 ? 1 : 0;
          if (lead && !defender && suitsHeld == 1 && c.text.rfind("End Game.\r\n", 0) == 0) {
            EXPECT_NE(c.text.find("is the only suit in which we have any left."), std::string::npos)
                << deal.pbn << " trick " << c.trick << ": " << c.text;
            ++oneSuitLeads;
          }
          if (c.trick == 13 && lead && defender) {
            EXPECT_EQ(c.text, "Lead our last card. ") << deal.pbn;
          }
          if (c.trick == 13 && !lead) {
            EXPECT_EQ(c.text, "This is the last card. ") << deal.pbn;
          }
          if (c.trick < 13 && !lead && held[c.seat][led] == 1) {
            EXPECT_EQ(c.text, "We must follow suit and this is the last card we have in the suit that was lead. ")
                << deal.pbn << " trick " << c.trick;
            ++lastOfSuit;
          }
          --held[c.seat][suit];
        }
      },
      SelfPlayOptions{true});
  EXPECT_GT(lastOfSuit, 300);
  EXPECT_GT(oneSuitLeads, 30);
}

}  // namespace
}  // namespace bridge
