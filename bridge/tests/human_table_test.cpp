// The human at the table, headless: the bid buttons (with "rebid" and the right button), the
// card clicks and their checks, and the hand cycle's requests (Deal during a hand, closing the
// program, a failure inside a handler), each through the entries the window's handlers call.
#include <gtest/gtest.h>

#include <deque>
#include <algorithm>
#include <functional>
#include <map>

#include "bridge/bidding/auction.h"
#include "bridge/game/deal_cycle.h"
#include "bridge/game/game.h"
#include "bridge/game/human_actions.h"
#include "bridge/game/play_cycle.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"
#include "fixtures/deal_fixture.h"
#include "platform/runtime/conventions.h"

namespace bridge {
namespace {

using testing::Call;
using testing::Card;

// The human's side of the table: each wait for a call runs the scripted actions, one a turn
// (a click on a bid button, or anything the test does); an empty script clicks the suggestion.
struct HumanAtTable : RecordingTableOps {
  Game* game = nullptr;
  std::deque<std::function<void(Game&)>> script;
  int callWaits = 0;
  int WaitForHumanCall(Game& g, int suggestion) override {
    Record("WaitForHumanCall(" + N(suggestion) + ")");
    ++callWaits;
    return AwaitHumanCall(g, [&] {
      while (g.WaitingForYou && !HandAbandoned(g)) {
        if (script.empty()) {
          BidTableClick(g, suggestion < 0 ? Pass : suggestion);
          continue;
        }
        auto action = std::move(script.front());
        script.pop_front();
        action(g);
      }
    });
  }
  void Click(int index) {
    script.push_back([index](Game& g) { BidTableClick(g, index); });
  }
};

class HumanTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ops.game = &g;
    g.ops = &ops;
    g.PauseAfterBid = 0;
    g.BiddingInProgress = true;
  }
  // The calls of the record from the dealer on, as text.
  std::vector<int> SouthCalls() const {
    std::vector<int> calls;
    for (int r = 1; r <= Rounds; ++r) calls.push_back(g.Bids(South, r));
    return calls;
  }
  Game g;
  HumanAtTable ops;
};

// West deals; South calls in rounds 1 and 2 (the computer's choosers pass or open).
constexpr const char* kWestDeals =
    "S:QT5.T862.A3.QJ86 KJ643.J.JT94.A54 A87.AKQ9.KQ7.K93 92.7543.8652.T72";

TEST_F(HumanTable, ABidButtonRecordsTheCallAndGivesTheHumanItsRole) {
  testing::DealFrom(g, kWestDeals, West);
  ops.Click(Call("1C"));
  ops.Click(Pass);
  RunAuction(g);
  EXPECT_EQ(g.Bids(South, 1), Call("1C"));
  EXPECT_EQ(g.Opener, South);
  EXPECT_FALSE(g.AwaitingHumanCall);
  EXPECT_FALSE(g.WaitingForYou);
}

TEST_F(HumanTable, ClicksOutsideTheWaitAndBusyClicksAreIgnored) {
  testing::DealFrom(g, kWestDeals, West);
  BidTableClick(g, Call("1C"));  // nobody waits: nothing is stored for the seat to act
  EXPECT_EQ(g.Bids(West, 1), NoCall);
  ops.script.push_back([](Game& g) {
    g.BidClickBusy = true;
    BidTableClick(g, Call("2C"));  // a click while another is handled
    EXPECT_TRUE(g.WaitingForYou);
    g.BidClickBusy = false;
  });
  ops.Click(Call("1D"));
  ops.Click(Pass);
  RunAuction(g);
  EXPECT_EQ(g.Bids(South, 1), Call("1D"));
}

TEST_F(HumanTable, RebidIsIgnoredInRoundOne) {
  testing::DealFrom(g, kWestDeals, West);
  ops.script.push_back([](Game& g) {
    BidTableClick(g, RebidButton);
    EXPECT_TRUE(g.WaitingForYou);
    EXPECT_EQ(g.AuctionRound, 1);
  });
  ops.Click(Pass);
  RunAuction(g);
  EXPECT_EQ(g.Bids(South, 1), Pass);
  EXPECT_TRUE(ops.CallsStartingWith("ClearCalls").empty());
}

TEST_F(HumanTable, RebidReplaysTheAuctionAndTheNewCallIsRecordedOnceInTheRoundBefore) {
  testing::DealFrom(g, kWestDeals, West);
  g.AuctionRound = 1;
  // Round 1: South passes; round 2: "rebid"; the human calls 1H in round 1 instead; later the
  // suggestions are taken.
  ops.Click(Pass);
  ops.script.push_back([this](Game& g) {
    ASSERT_EQ(g.AuctionRound, 2);
    ops.calls.clear();
    BidTableClick(g, RebidButton);
  });
  ops.script.push_back([](Game& g) {
    // The nested wait: South's turn of round 1 again, the record after it emptied.
    EXPECT_EQ(g.AuctionRound, 1);
    EXPECT_EQ(g.SeatToAct, South);
    EXPECT_EQ(g.Bids(South, 2), NoCall);
    EXPECT_EQ(g.RebidDepth, 1);
    BidTableClick(g, Call("1H"));
  });
  ops.Click(Pass);
  RunAuction(g);
  EXPECT_EQ(g.RebidDepth, 0);
  EXPECT_EQ(g.RestartRequest, 0);
  EXPECT_EQ(g.HumanSeat, South);
  EXPECT_EQ(g.Bids(South, 1), Call("1H"));
  EXPECT_EQ(g.Opener, South);
  // The table was cleared once; South's new call was shown once for round 1.
  EXPECT_EQ(ops.CallsStartingWith("ClearCalls").size(), 1u);
  int southShown = 0;
  for (const auto& c : ops.CallsStartingWith("ShowCall(1,")) southShown += c == "ShowCall(1,3,1)" ? 1 : 0;
  EXPECT_EQ(southShown, 1);
  EXPECT_EQ(CheckInvariants(g), "");
}

TEST_F(HumanTable, TheRightButtonExplainsWithoutRecordingAndTheNextLeftClickCounts) {
  testing::DealFrom(g, kWestDeals, West);
  HandRecord shownBefore;
  ops.script.push_back([&](Game& g) {
    shownBefore = g.HandInfo(South);
    BidTableRightPress(g, Call("2N"));
    EXPECT_TRUE(g.WaitingForYou);
    EXPECT_FALSE(g.RightClickOnBid);
    EXPECT_EQ(g.HandInfo(South), shownBefore);
    EXPECT_EQ(ops.CallsStartingWith("FocusBidButton").back(), "FocusBidButton(52)");
    ASSERT_FALSE(ops.whyTexts.empty());
    EXPECT_FALSE(ops.whyTexts.back().empty());
    // The right button on the table: the suggestion's button gets the focus.
    TableRightPress(g);
    EXPECT_TRUE(g.WaitingForYou);
  });
  ops.Click(Call("1S"));
  ops.Click(Pass);
  RunAuction(g);
  EXPECT_EQ(g.Bids(South, 1), Call("1S"));
}

// A trick in progress: East led a club, South to play (clubs Q J 8 6, hearts T 8 6 2).
class HumanCard : public HumanTable {
 protected:
  void SetUp() override {
    HumanTable::SetUp();
    testing::DealFrom(g, kWestDeals, South);
    g.BiddingInProgress = false;
    g.PlayInProgress = true;
    g.Declarer = West;
    g.Dummy = East;
    g.ContractTrumpSuit = 4;
    g.TrickLeader = East;
    g.CurrentTrickCards(East) = Card("AC");
    g.LedSuit = 1;
    g.SeatToAct = South;
    g.AwaitingHumanCard = true;
  }
  int SlotOf(int seat, const char* card) const {
    for (int slot = 1; slot <= HandSize; ++slot)
      if (g.Hands(seat, slot) == Card(card)) return slot;
    return 0;
  }
};

TEST_F(HumanCard, RefusedClicksLeaveTheWaitRunning) {
  struct Case {
    const char* what;
    std::function<void(Game&)> prepare;
    int index;
  } cases[] = {
      {"a revoke", [](Game&) {}, SlotOf(South, "TH")},
      {"North's row", [](Game&) {}, 26 + 1},
      {"an empty slot", [](Game& g) { g.Hands(South, 13) = 0; }, 13},
      {"not awaited", [](Game& g) { g.AwaitingHumanCard = false; }, SlotOf(South, "QC")},
      {"another seat to play", [](Game& g) { g.SeatToAct = West; }, SlotOf(South, "QC")},
  };
  for (const Case& c : cases) {
    Game saved = g;
    c.prepare(g);
    const bool awaiting = g.AwaitingHumanCard;
    CardsClick(g, c.index);
    EXPECT_EQ(g.AwaitingHumanCard, awaiting) << c.what;
    EXPECT_EQ(g.HumanCard, 0) << c.what;
    g = saved;
    g.ops = &ops;
  }
  CardsClick(g, SlotOf(South, "QC"));
  EXPECT_FALSE(g.AwaitingHumanCard);
  EXPECT_EQ(g.HumanCard, Card("QC"));
}

TEST_F(HumanCard, NorthsRowWhenNorthSouthDeclareAndEnterPlaysTheSuggestion) {
  g.Declarer = South;
  g.Dummy = North;
  g.SeatToAct = North;
  g.TrickLeader = North;
  g.CurrentTrickCards(East) = 0;
  CardsClick(g, SlotOf(South, "QC"));  // South's row while North plays
  EXPECT_TRUE(g.AwaitingHumanCard);
  CardsClick(g, 26 + SlotOf(North, "AH"));  // North leads: any card
  EXPECT_FALSE(g.AwaitingHumanCard);
  EXPECT_EQ(g.HumanCard, Card("AH"));
  EXPECT_EQ(g.LedSuit, 3);

  g.AwaitingHumanCard = true;
  g.HumanCard = Card("KH");
  g.MenuShowComputerPlay = false;
  EnterKeyDuringPlay(g);
  EXPECT_TRUE(g.AwaitingHumanCard);
  g.MenuShowComputerPlay = true;
  EnterKeyDuringPlay(g);
  EXPECT_FALSE(g.AwaitingHumanCard);
  EXPECT_EQ(g.HumanCard, Card("KH"));
}

TEST_F(HumanCard, TheDeckChangesTheBackAfterARightPress) {
  g.CardBackIndex = 64;
  std::vector<int> backs;
  for (int i = 0; i < 3; ++i) {
    CardsRightPress(g, 0);
    CardsClick(g, 0);
    backs.push_back(g.CardBackIndex);
  }
  EXPECT_EQ(backs, (std::vector<int>{65, 53, 54}));
  EXPECT_EQ(ops.CallsStartingWith("DrawDeck").size(), 3u);
}

TEST(Honours, WrittenForTheDeclaringSideAndTakenBackWithAnAbandonedHand) {
  struct Case {
    const char* pbn;
    int declarer, dummy, trumps;
    bool playHandsOnly;
    std::string above, prompt;
    int humanSeat = South;
  } cases[] = {
      // North (dummy) holds A K Q J of spades; South declares.
      {"S:T98765432.AKQJ.. .T98765432.AKQJ. AKQJ..T98765432. ...AKQJT98765432", South, North, 4, false, " 100",
       "100 Honors"},
      // East declares hearts and holds A K Q J T of them.
      {"S:AKQJT98765432... .98765432.AKQJT. ..98765432.AKQJT .AKQJT..98765432", East, West, 3, false, " 150",
       "150 Honors"},
      {"S:AKQJT98765432... .98765432.AKQJT. ..98765432.AKQJT .AKQJT..98765432", East, West, 3, true, "",
       "150 Honors"},
      // The self-play run keeps no rubber: shown, not written.
      {"S:T98765432.AKQJ.. .T98765432.AKQJ. AKQJ..T98765432. ...AKQJT98765432", South, North, 4, false, "",
       "100 Honors", 0},
      // Split honours and no trump score nothing.
      {"S:AKQJT9876543.A.. 2.T98765432.AKQ. .KQJ.JT98765432. ...AKQJT98765432", South, North, 3, false, "", ""},
      {"S:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", South, North, 5, false, "", ""},
  };
  for (const Case& c : cases) {
    Game g;
    RecordingTableOps ops;
    g.ops = &ops;
    testing::DealFrom(g, c.pbn, South);
    g.Declarer = c.declarer;
    g.Dummy = c.dummy;
    g.DeclaringPairSum = c.declarer + c.dummy;
    g.ContractTrumpSuit = c.trumps;
    g.MenuPlayHandsOnly = c.playHandsOnly;
    g.HumanSeat = c.humanSeat;
    ScoreHonours(g);
    const int side = SideOfSeat(c.declarer);
    EXPECT_EQ(g.Score.LabelAbovetheLine(side), c.above) << c.pbn;
    const auto shown = ops.CallsStartingWith("ShowHonours");
    EXPECT_EQ(shown.empty() ? std::string() : shown[0].substr(shown[0].find(',') + 1), c.prompt.empty() ? "" : c.prompt + ")")
        << c.pbn;
    WithdrawHonours(g);
    EXPECT_EQ(g.Score.LabelAbovetheLine(side), "") << c.pbn;
  }
}

}  // namespace
}  // namespace bridge

namespace bridge {
namespace {

// The hand cycle with the human's scripted actions, a fixed clock and no pauses.
class Cycle : public ::testing::Test {
 protected:
  void SetUp() override {
    ops.game = &g;
    g.ops = &ops;
    g.clock = &clock;
    g.PauseAfterBid = 0;
    g.PauseAfterAllBids = 0;
    g.PauseAfterCard = 0;
    g.PauseAfterTrick = 0;
  }
  std::size_t Count(const std::string& prefix) const { return ops.CallsStartingWith(prefix).size(); }
  // Calls recorded after the first one starting with marker.
  std::vector<std::string> After(const std::string& marker) const {
    std::vector<std::string> rest;
    bool seen = false;
    for (const auto& c : ops.calls) {
      if (seen) rest.push_back(c);
      seen = seen || c == marker;
    }
    return rest;
  }
  platform::FixedClock clock;
  Game g;
  HumanAtTable ops;
};

TEST_F(Cycle, DealDuringTheHumansCallAbandonsTheHandAndTheCycleDealsAgainAtItsOwnLevel) {
  ops.script.push_back([this](Game& g) {
    ops.Record("DEAL");
    DealCommand(g);  // inside the wait: the running cycle is asked to start again
    EXPECT_TRUE(g.HandCycleRunning);
    EXPECT_EQ(g.RestartRequest, RestartNewDeal);
    // Neither the rebid's request nor a click overwrites it.
    BidTableClick(g, RebidButton);
    EXPECT_EQ(g.RestartRequest, RestartNewDeal);
  });
  MenuDeal_Click(g);
  EXPECT_FALSE(g.HandCycleRunning);
  EXPECT_EQ(g.RestartRequest, 0);
  EXPECT_EQ(Count("BeginHand"), 2u);
  // Nothing more of the abandoned hand was shown before the next hand began.
  const auto rest = After("DEAL");
  ASSERT_FALSE(rest.empty());
  std::size_t i = 0;
  while (i < rest.size() && rest[i].rfind("WaitForEvents", 0) == 0) ++i;
  EXPECT_EQ(rest[i], "EndAuction");
  EXPECT_TRUE(ops.messages.empty());
  EXPECT_EQ(CheckInvariants(g), "");
}

TEST_F(Cycle, ClosingDuringAWaitEndsEveryWaitAndNothingMoreHappens) {
  ops.script.push_back([this](Game& g) {
    ops.Record("CLOSE");
    CloseRequested(g);
  });
  MenuDeal_Click(g);
  EXPECT_TRUE(g.Quitting);
  EXPECT_FALSE(g.HandCycleRunning);
  EXPECT_EQ(Count("BeginHand"), 1u);
  for (const auto& c : After("CLOSE")) {
    EXPECT_EQ(c.rfind("ShowCall", 0), std::string::npos) << c;
    EXPECT_EQ(c.rfind("WaitFor", 0), std::string::npos) << c;
    EXPECT_EQ(c.rfind("ShowScore", 0), std::string::npos) << c;
  }
  EXPECT_EQ(g.Score, ScoreCard{});
  // A cycle started once the program is closing deals nothing.
  MenuDeal_Click(g);
  EXPECT_EQ(Count("BeginHand"), 1u);
}

TEST_F(Cycle, AFailureInsideAHandlerOrInTheCycleShowsTheMessageAndDealsAgain) {
  g.Score.LabelGame(1) = " 60";
  ops.script.push_back([](Game& g) {
    g.RebidDepth = 2;
    g.BidClickBusy = true;
    RunHandler(g, [] { throw std::runtime_error("a cell outside the bids table"); });
    EXPECT_EQ(g.RestartRequest, RestartNewDeal);
  });
  MenuDeal_Click(g);
  ASSERT_EQ(ops.messages.size(), 1u);
  EXPECT_EQ(ops.messages[0], "An error has occured a new hand will start");
  EXPECT_EQ(Count("BeginHand"), 2u);
  // The card stays: only the hand dealt after the failure is scored on it.
  std::size_t scored = 0;
  for (const auto& p : ops.prompts) scored += p.LabelBid == "Bidding" ? 1 : 0;
  EXPECT_LE(scored, 1u);
  if (scored == 0) {
    EXPECT_EQ(g.Score.LabelGame(1), " 60");
  }
  EXPECT_GE(CaptionValue(g.Score.LabelGame(1)) + CaptionValue(g.Score.LabelGame(3)), 60);
  EXPECT_FALSE(g.RestartAfterFailure);

  // A failure of the cycle's own routines is trapped the same way.
  struct FailingDeal : HumanAtTable {
    int deals = 0;
    void HandDealt() override {
      if (++deals == 1) throw std::runtime_error("the table could not show the deal");
    }
  } failing;
  Game h;
  h.ops = &failing;
  h.clock = &clock;
  h.PauseAfterBid = h.PauseAfterAllBids = h.PauseAfterCard = h.PauseAfterTrick = 0;
  failing.clock = &clock;
  h.RebidDepth = 3;
  h.HumanSeat = 0;
  MenuDeal_Click(h);
  EXPECT_EQ(failing.messages, (std::vector<std::string>{"An error has occured a new hand will start"}));
  EXPECT_EQ(failing.deals, 2);
  EXPECT_EQ(h.RebidDepth, 0);
  EXPECT_EQ(h.HumanSeat, South);
}

TEST_F(Cycle, DealDuringTheEndOfHandWaitIsContinueAndTheNextHandFollowsTheScoring) {
  struct DealAtScoring : HumanAtTable {
    int scoringWaits = 0;
    bool waitEnded = false;
    void WaitForContinue(Game& g, const ContinuePrompt& prompt) override {
      HumanAtTable::WaitForContinue(g, prompt);
      if (prompt.LabelBid != "Bidding" || ++scoringWaits != 1) return;
      DealCommand(g);
      waitEnded = !g.WaitingForYou;
    }
  } dealing;
  dealing.game = &g;
  g.ops = &dealing;
  g.HandNumberSource.Seed(3);
  MenuDeal_Click(g);
  EXPECT_TRUE(dealing.waitEnded);
  EXPECT_EQ(dealing.scoringWaits, 2);  // the first hand scored, then the next one dealt and scored
  EXPECT_FALSE(g.HandCycleRunning);
  EXPECT_FALSE(g.DealAfterScoring);
}

}  // namespace
}  // namespace bridge

namespace bridge {
namespace {

// The human presses Enter for every call and card and "Continue" at every wait; each hand is
// checked as it is scored.
struct RubberTable : RecordingTableOps {
  Game* game = nullptr;
  int hands = 0;
  std::vector<std::string> faults;
  void ShowScoringTable() override {
    Game& g = *game;
    ++hands;
    if (g.Tricks(1) + g.Tricks(2) != HandSize) faults.push_back("tricks " + N(g.Tricks(1) + g.Tricks(2)));
    std::array<int, Cards + 1> seen{};
    for (int seat = 1; seat <= Seats; ++seat)
      for (int t = 1; t <= HandSize; ++t) ++seen[static_cast<std::size_t>(g.PlayedCards(seat, t))];
    for (int card = 1; card <= Cards; ++card) {
      if (seen[static_cast<std::size_t>(card)] != 1) faults.push_back("card " + N(card) + " played " + N(seen[card]));
      if (!g.CardPlayed(card)) faults.push_back("card " + N(card) + " not marked");
    }
    for (int seat = 1; seat <= Seats; ++seat)
      if (g.Hands(seat, 1) != 0) faults.push_back("a card left in hand " + N(seat));
    const std::string why = CheckInvariants(g);
    if (!why.empty()) faults.push_back(why);
  }
  std::string ScoreCardGameCaption(int index) override { return game->Score.LabelGame(index); }
};

TEST(Rubber, ASeededRubberPlaysEveryCardOnceAndTheCardAgreesWithTheResults) {
  platform::FixedClock clock;
  Game g;
  RubberTable ops;
  ops.game = &g;
  g.ops = &ops;
  g.clock = &clock;
  g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
  g.MenuShowComputerPlay = true;
  g.HandNumberSource.Seed(2024);
  int deals = 0;
  while (g.Score.RubbersWon + g.Score.RubbersLost == 0 && deals < 60) {
    const ScoreCard before = g.Score;
    const std::size_t promptsBefore = ops.prompts.size();
    MenuDeal_Click(g);
    ++deals;
    ASSERT_EQ(ops.faults, std::vector<std::string>{}) << "deal " << deals;
    ASSERT_GT(ops.prompts.size(), promptsBefore);
    const ContinuePrompt& result = ops.prompts[promptsBefore];
    const int offense = g.DeclaringPairSum < 5 ? 1 : 2;
    const int made = g.Tricks(offense) - 6;
    EXPECT_EQ(result.LabelScoreMade, "   " + platform::Str(made));
    EXPECT_EQ(result.LabelScoreBid, "   " + platform::Str(g.HighBid % 10));
    const bool contractMade = made >= g.HighBid % 10;
    EXPECT_EQ(result.Caption, offense == 1 ? (contractMade ? "You Won" : "You Set") : (contractMade ? "They Won" : "They Set"));
    if (g.Score.RubbersWon + g.Score.RubbersLost > 0) break;
    // A made contract adds below the line for the offense; a set one above for the defence.
    auto total = [](const ScoreCard& c, int side) {
      int t = CaptionValue(c.LabelAbovetheLine(side));
      for (int game = 1; game <= 3; ++game) t += CaptionValue(c.LabelGame(2 * (game - 1) + side));
      return t;
    };
    const int gainer = contractMade ? offense : 3 - offense;
    EXPECT_GT(total(g.Score, gainer), total(before, gainer));
    if (contractMade) {
      int below = 0, belowBefore = 0;
      for (int game = 1; game <= 3; ++game) {
        below += CaptionValue(g.Score.LabelGame(2 * (game - 1) + offense));
        belowBefore += CaptionValue(before.LabelGame(2 * (game - 1) + offense));
      }
      EXPECT_GT(below, belowBefore);
    }
  }
  EXPECT_EQ(g.Score.RubbersWon + g.Score.RubbersLost, 1) << deals << " deals";
  // The rubber's end: the verdict, the counters, and the emptied card.
  ASSERT_GE(ops.prompts.size(), 2u);
  const ContinuePrompt& verdict = ops.prompts[ops.prompts.size() - 2];
  const ContinuePrompt& rubbers = ops.prompts.back();
  EXPECT_EQ(verdict.Caption, g.Score.RubbersWon == 1 ? "You Win" : "You Lose");
  EXPECT_EQ(rubbers.Caption, "Rubbers");
  EXPECT_EQ(rubbers.LabelScoreBid, platform::Str(g.Score.RubbersWon));
  EXPECT_EQ(g.Score.LabelGame(1), "");
  EXPECT_EQ(g.Score.LabelAbovetheLine(1), "");
  EXPECT_TRUE(g.Score.RubberOver);
}

// What a take-back must give back, as it stood before the taken-back trick's lead.
struct PlaySnapshot {
  std::array<std::vector<int>, Seats + 1> hands;  // as sets
  BArray<bool, 1, Cards> CardPlayed;
  BArray2<int, 1, Seats, 1, HandSize> PlayedCards;
  BArray<int, 1, Seats> CurrentTrickCards;
  std::array<std::array<int, 5>, Seats + 1> lengths{};
  int TrickNumber, TricksLeft, TrickLeader, SeatToAct, CurrentPlan;
  BArray<int, 1, 2> Tricks;
  static PlaySnapshot Of(const Game& g) {
    PlaySnapshot s{};
    for (int seat = 1; seat <= Seats; ++seat) {
      for (int slot = 1; slot <= HandSize; ++slot)
        if (g.Hands(seat, slot) != 0) s.hands[seat].push_back(g.Hands(seat, slot));
      std::sort(s.hands[seat].begin(), s.hands[seat].end());
      for (int suit = 1; suit <= 4; ++suit) s.lengths[seat][suit] = g.SuitInfo(seat, suit).Length;
    }
    s.CardPlayed = g.CardPlayed;
    s.PlayedCards = g.PlayedCards;
    s.CurrentTrickCards = g.CurrentTrickCards;
    s.TrickNumber = g.TrickNumber;
    s.TricksLeft = HandSize - g.TrickNumber;
    s.TrickLeader = g.TrickLeader;
    s.SeatToAct = g.SeatToAct;
    s.CurrentPlan = g.CurrentPlan;
    s.Tricks = g.Tricks;
    return s;
  }
};

void ExpectSame(const PlaySnapshot& a, const PlaySnapshot& b) {
  for (int seat = 1; seat <= Seats; ++seat) {
    EXPECT_EQ(a.hands[seat], b.hands[seat]) << "seat " << seat;
    EXPECT_EQ(a.lengths[seat], b.lengths[seat]) << "seat " << seat;
  }
  EXPECT_TRUE(a.CardPlayed == b.CardPlayed);
  EXPECT_TRUE(a.PlayedCards == b.PlayedCards);
  EXPECT_TRUE(a.CurrentTrickCards == b.CurrentTrickCards);
  EXPECT_EQ(a.TrickNumber, b.TrickNumber);
  EXPECT_EQ(a.TricksLeft, b.TricksLeft);
  EXPECT_EQ(a.TrickLeader, b.TrickLeader);
  EXPECT_EQ(a.SeatToAct, b.SeatToAct);
  EXPECT_EQ(a.CurrentPlan, b.CurrentPlan);
  EXPECT_TRUE(a.Tricks == b.Tricks);
}

// Plays hands with the human taking back at a chosen point: snapshots are taken at every lead,
// and after the take-back the state must equal the one before the taken-back trick's lead.
struct TakeBackTable : RecordingTableOps {
  Game* game = nullptr;
  int takeBackAtTrick = -1;  // the completed-trick count at which the human takes back, once
  bool done = false;
  bool firstTrickTakeBack = false;
  std::map<int, PlaySnapshot> atLead;  // by TrickNumber
  std::vector<std::pair<int, BArray<int, 1, Cards>>> deals;  // the dealer and owners of each deal
  std::size_t takenBackDeal = 0;  // deals made before the first-trick take-back
  void HandDealt() override { deals.emplace_back(game->Dealer, game->CardOwner); }
  std::vector<std::string> problems;
  int WaitForHumanCard(Game& g, int seat, int suggestion) override {
    const bool leading = g.CurrentTrickCards(1) + g.CurrentTrickCards(2) + g.CurrentTrickCards(3) +
                             g.CurrentTrickCards(4) == 0;
    if (!done && firstTrickTakeBack && g.TrickNumber == 0) {
      done = true;
      takenBackDeal = deals.size();
      ComRewindClick(g);
      return suggestion;
    }
    if (!done && g.TrickNumber == takeBackAtTrick && g.TrickNumber >= 1 && !leading) {
      done = true;
      const int k = g.TrickNumber;
      ComRewindClick(g);
      const int expected = k == 1 ? RestartReplay : RestartNextLead;
      if (g.RestartRequest != expected) problems.push_back("request " + N(g.RestartRequest));
      const auto it = atLead.find(k - 1);
      if (it == atLead.end()) {
        problems.push_back("no snapshot");
      } else {
        // Before the opening lead the seat to act is still the auction's; the lead starts at
        PlaySnapshot before = it->second;
        // the opening leader; the replay from there chooses the plan again.
        if (k == 1) {
          before.SeatToAct = before.TrickLeader;
          before.CurrentPlan = g.CurrentPlan;
        }
        ExpectSame(PlaySnapshot::Of(g), before);
      }
      if (g.AwaitingHumanCard || g.TakeBackBusy) problems.push_back("still waiting");
      return suggestion;
    }
    return RecordingTableOps::WaitForHumanCard(g, seat, suggestion);
  }
  void ShowPlayedCard(int seat, int card) override {
    RecordingTableOps::ShowPlayedCard(seat, card);
  }
  std::string ScoreCardGameCaption(int index) override { return game->Score.LabelGame(index); }
};

// Snapshots before each lead: the play's lead routine records the plan there, and the snapshot
// is what the state is when a trick has no card yet.
struct SnapshotOnLead : TakeBackTable {
  void BeginHand() override {
    RecordingTableOps::BeginHand();
    atLead.clear();
  }
  void SetPipOrder() override {
    Game& g = *game;
    if (!g.PlayInProgress || g.TrickNumber >= HandSize) return;
    bool empty = true;
    for (int s = 1; s <= Seats; ++s) empty = empty && g.CurrentTrickCards(s) == 0;
    if (empty && !atLead.count(g.TrickNumber)) atLead[g.TrickNumber] = PlaySnapshot::Of(g);
  }
};

class TakeBack : public ::testing::Test {
 protected:
  void SetUp() override {
    ops.game = &g;
    g.ops = &ops;
    g.clock = &clock;
    g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
  }
  platform::FixedClock clock;
  Game g;
  SnapshotOnLead ops;
};

TEST_F(TakeBack, AfterSomeTricksTheStateIsAsBeforeTheTakenBackTricksLead) {
  int tried = 0;
  for (int seed = 1; seed <= 40 && tried < 6; ++seed) {
    ops.done = false;
    ops.atLead.clear();
    ops.takeBackAtTrick = 1 + seed % 6;
    g.HandNumberSource.Seed(static_cast<std::uint64_t>(seed));
    MenuDeal_Click(g);
    if (!ops.done) continue;
    ++tried;
    EXPECT_EQ(ops.problems, std::vector<std::string>{}) << "seed " << seed;
    ops.problems.clear();
    // The hand then went on to its end: every card played once.
    EXPECT_EQ(g.Tricks(1) + g.Tricks(2), HandSize) << "seed " << seed;
    EXPECT_EQ(CheckInvariants(g), "") << "seed " << seed;
  }
  EXPECT_GE(tried, 3);
}

TEST_F(TakeBack, DuringTheFirstTrickTheSameCardsAreDealtAgainByTheSameDealer) {
  for (int seed = 1; seed <= 20; ++seed) {
    ops.done = false;
    ops.firstTrickTakeBack = true;
    g.HandNumberSource.Seed(static_cast<std::uint64_t>(seed));
    MenuDeal_Click(g);
    if (!ops.done) continue;
    // The hand dealt after the take-back is the one taken back: the same dealer and owners.
    ASSERT_GE(ops.deals.size(), ops.takenBackDeal + 1);
    EXPECT_EQ(ops.deals[ops.takenBackDeal].first, ops.deals[ops.takenBackDeal - 1].first);
    EXPECT_TRUE(ops.deals[ops.takenBackDeal].second == ops.deals[ops.takenBackDeal - 1].second);
    EXPECT_EQ(g.Tricks(1) + g.Tricks(2), HandSize);
    EXPECT_EQ(g.SameDealer, g.MenuSameDealer);
    EXPECT_EQ(g.SameHand, g.MenuSameHand);
    EXPECT_FALSE(g.RedealForTakeBack);
    return;
  }
  FAIL() << "no deal gave the human a card in the first trick";
}

}  // namespace
}  // namespace bridge
