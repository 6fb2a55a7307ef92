// Games and rounds: the knock limit, who deals and who starts, the deal itself, the prompts of
// the phases, the announcement of the starter, the tied-round and impasse redeals, the busy
// flag around the set-up, and the order of the program's end.
#include "gin/round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gin/card_text.h"
#include "gin/assistant.h"
#include "gin/cards.h"
#include "gin/opponent_turn.h"
#include "gin/score_columns.h"
#include "gin/table_ops.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/conventions.h"
#include "platform/runtime/paths.h"

namespace gin {
namespace {

// A card code is ten times the card's number plus a mark digit, the numbers running through clubs,
// diamonds, spades and hearts. "AC" is 10, "AS" is 10 * 27 = 270 and "KH" is 520.
int C(const char* text) { return ParseCard(text); }

// A recorder that also notes what the game held when certain effects were asked for.
class ProbeOps : public RecordingTableOps {
 public:
  // Must be set before the first box or prompt, because the overrides below read the game through
  // it without a test for null.
  Game* game = nullptr;
  std::vector<std::string> speechAtBox;  // PendingSpeech when each box opened
  std::vector<std::pair<std::string, bool>> busyAtStatus;  // CommandBusy at each prompt
  int autoPlayPollsLeft = -1;  // >= 0: the AutoPlayer menu item is unchecked after that many polls

  int ShowMessageDialog(const std::string& text, int icon, const std::string& b1, const std::string& b2,
                        const std::string& b3, const std::string& b4, int defaultButton,
                        const std::string& title) override {
    // Noted before the base class runs, so the entry shows the speech that was waiting as the box
    // opened. Each box adds one entry.
    speechAtBox.push_back(game->PendingSpeech);
    return RecordingTableOps::ShowMessageDialog(text, icon, b1, b2, b3, b4, defaultButton, title);
  }
  void SetStatusMessage(const std::string& text) override {
    // The busy flag is copied at the moment of the prompt; after the round is set up it would
    // already have its restored value.
    busyAtStatus.emplace_back(text, game->CommandBusy);
    RecordingTableOps::SetStatusMessage(text);
  }
  bool IsAutoPlayChecked() override {
    // A negative counter leaves the answer to the plain autoPlayChecked flag. With 7, seven polls
    // answer true and the eighth and later ones false, as the counter stays at 0.
    if (autoPlayPollsLeft < 0) return autoPlayChecked;
    if (autoPlayPollsLeft == 0) return false;
    --autoPlayPollsLeft;
    return true;
  }
  // Matches by prefix, so a bare name counts its calls whatever their arguments, and a name with
  // an argument counts just those.
  int Count(const std::string& prefix) const { return static_cast<int>(CallsStartingWith(prefix).size()); }
};

// Joins a Game, a recorder and a clock that stands still. The tests set fields of the game, call
// one entry of the round code and then compare the game's state and the recorded calls.
class RoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ops.game = &game;
    game.ops = &ops;
    game.clock = &clock;
    // The fixed seed makes each shuffle repeatable. The cut is switched off so that the starter
    // follows from the last winner; tests of the cut switch it on again.
    game.rng.Seed(20261221);
    game.PrefNewGameDealCut = false;
  }
  // Deck(i) = the i-th card in code order: AC, 2C, ... KH.
  void OrderedDeck() {
    // The deck is indexed from 1, and each code has mark digit 0.
    for (int i = 1; i <= DeckCards; ++i) game.Deck[i] = 10 * i;
    game.DeckCount = DeckCards;
  }
  // A multiset ignores the order of the slots, which sorting may change, but still shows a card
  // held twice. Empty slots are left out.
  std::multiset<int> HandCards(int side) const {
    std::multiset<int> cards;
    const auto& hand = side == SidePlayer ? game.PlayerHand : game.OpponentHand;
    const int slots = side == SidePlayer ? game.PlayerSlotCount : game.OpponentSlotCount;
    for (int i = 1; i <= slots; ++i)
      if (hand[i] != EmptySlot) cards.insert(hand[i]);
    return cards;
  }

  platform::FixedClock clock{43200.0};
  ProbeOps ops;
  Game game;
};

// ---- knock limit, dealer and deal ----

TEST_F(RoundTest, KnockLimitTable) {
  struct Case {
    bool oklahoma, mustGin, aceMustGin;
    const char* upcard;
    int limit;
  };
  // With Oklahoma on, the upcard's points set the limit, so a jack gives 10 and a seven 7. The ace
  // gives 0 or 1 depending on AceMustGin. Without Oklahoma the upcard does not matter.
  const Case cases[] = {
      {false, false, true, "AS", 10},  // the plain game
      {false, true, true, "7H", 0},    // Must Gin
      {true, false, true, "AS", 0},    // Oklahoma ace, AceMustGin: gin only
      {true, false, false, "AD", 1},   // Oklahoma ace counting one point
      {true, false, true, "2C", 2},
      {true, false, true, "7D", 7},
      {true, false, true, "TH", 10},
      {true, false, true, "JC", 10},
      {true, false, true, "KS", 10},
      {true, true, true, "6S", 6},     // Oklahoma decides before Must Gin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upcard);
    game.PrefOklahoma = c.oklahoma;
    game.PrefMustGin = c.mustGin;
    game.AceMustGin = c.aceMustGin;
    // Twenty cards go to the two hands, so the card turned up is the 21st of the deck.
    game.Deck[21] = C(c.upcard);
    // An impossible limit, so that a call which left the field alone would fail instead of passing
    // on the value of the case before.
    game.KnockLimit = -1;
    SetKnockLimit(game);
    EXPECT_EQ(game.KnockLimit, c.limit);
  }
}

TEST_F(RoundTest, FirstDealtSideAlternatesByRound) {
  const struct {
    // 100 is the player and 5 the opponent. The round's starter gets the first card in odd rounds
    // and the other side gets it in even ones: with starter 100, round 10 begins with 5.
    int starter, round, first;
  } cases[] = {{100, 1, 100}, {100, 2, 5}, {100, 3, 100}, {100, 10, 5}, {5, 1, 5}, {5, 2, 100}, {5, 7, 5}};
  for (const auto& c : cases) {
    game.RoundStarter = c.starter;
    EXPECT_EQ(FirstDealtSide(game, c.round), c.first) << c.starter << " round " << c.round;
  }
}

TEST_F(RoundTest, DealGivesTenCardsEachAlternately) {
  // playerOdd: the player gets Deck(1), Deck(3), ... (the first card of each pair).
  const struct {
    int starter, round;
    bool quick, playerOdd;
  } cases[] = {{100, 1, false, true}, {100, 2, false, false}, {5, 1, false, false},
               {5, 2, false, true},   {5, 1, true, true},     {100, 2, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.starter << " round " << c.round << " quick " << c.quick);
    // Each case needs the deck in order and StockNext back at 1, since the deal before it moved
    // the stock on to card 21.
    OrderedDeck();
    game.RoundStarter = c.starter;
    game.RoundNumber = c.round;
    game.PrefQuickDeal = c.quick;
    game.StockNext = 1;
    game.DiscardCount = 0;
    // The deal fills slots 1 to 10 only, so this card lies beyond what it overwrites. The counts
    // of ten and the invariants afterwards show that it does not survive as an extra card.
    game.PlayerHand[12] = C("AS");  // left over from an earlier round
    DealHands(game);
    ASSERT_EQ(game.PlayerCardCount, 10);
    ASSERT_EQ(game.OpponentCardCount, 10);
    for (int i = 1; i <= 10; ++i) {
      // For i = 3 the first side served gets Deck(5) and the other Deck(6). The last pair is 19
      // and 20, which leaves card 21 next in the stock.
      EXPECT_EQ(game.PlayerHand[i], game.Deck[c.playerOdd ? 2 * i - 1 : 2 * i]);
      EXPECT_EQ(game.OpponentHand[i], game.Deck[c.playerOdd ? 2 * i : 2 * i - 1]);
    }
    EXPECT_EQ(game.StockNext, 21);
    EXPECT_EQ(game.AiSkill, 3);
    EXPECT_FALSE(game.DealingHands);
    EXPECT_FALSE(game.SkipFloatCornerPaint);
    // Dealing the ordered deck in turn gives one side A 3 5 7 9 J K of clubs with 2 4 6 of
    // diamonds, and the other 2 4 6 8 T Q with A 3 5 7. No hand has a pair or two neighbours in
    // suit, so every card is loose.
    EXPECT_EQ(game.PlayerSummary.LooseCards, 10);
    EXPECT_EQ(game.OpponentSummary.PartialMeldCards, 0);
    EXPECT_EQ(CheckInvariants(game), "");
  }
}

TEST_F(RoundTest, DealEffectsFollowTheDealPreferences) {
  // Twenty cards are dealt, so each effect comes twenty times or not at all. No animation removes
  // the glides, a quiet deal the sounds, and a quick deal both of them together with the drawing
  // of the stock count field.
  const struct {
    bool quick, noAnimation, quiet;
    int glides, cardSounds;
  } cases[] = {{false, false, false, 20, 20}, {false, true, false, 0, 20}, {false, false, true, 20, 0},
               {true, false, false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.quick << c.noAnimation << c.quiet);
    OrderedDeck();
    game.StockNext = 1;
    game.PrefQuickDeal = c.quick;
    game.PrefNoAnimation = c.noAnimation;
    game.PrefQuietDeal = c.quiet;
    ops.calls.clear();
    DealHands(game);
    EXPECT_EQ(ops.Count("GlideFloatCard"), c.glides);
    EXPECT_EQ(ops.Count("PickUpStockCard"), c.glides);
    EXPECT_EQ(ops.Count("PlaySoundFile(\\Sounds\\card.wav"), c.cardSounds);
    EXPECT_EQ(ops.Count("DrawStatusField(15)"), c.quick ? 0 : 20);
  }
}

TEST_F(RoundTest, DealStopsAtOnceWhenTheAutoPlayerIsStopped) {
  OrderedDeck();
  game.StockNext = 1;
  // The menu item matters to the deal only while the AutoPlayer runs, so the flag has to be set
  // for the stop to happen.
  game.AutoPlayRunning = true;
  ops.autoPlayPollsLeft = 7;  // seven cards go out, then the user unchecks the AutoPlayer
  DealHands(game);
  EXPECT_EQ(game.PlayerCardCount + game.OpponentCardCount, 7);
  // One poll goes with each card: seven pass, cards 1 to 7 are out and the stock stands at 8. The
  // early way out must still clear DealingHands and leave each card in one place.
  EXPECT_EQ(game.StockNext, 8);
  EXPECT_FALSE(game.DealingHands);
  EXPECT_EQ(CheckInvariants(game), "");
}

// ---- StartRound ----

TEST_F(RoundTest, StartRoundDealsAndTurnsUpCard21) {
  game.LastGameWinner = SideOpponent;  // the player lost the last game: the player starts
  // Without sorting, the player's slots keep the order of the deal, which lets them be compared
  // one by one with the deck below.
  game.PrefNoPlayerSort = true;
  StartRound(game);
  EXPECT_EQ(game.RoundStarter, SidePlayer);
  EXPECT_EQ(game.TurnPhase, PhaseTakeCard);
  EXPECT_EQ(game.SideToMove, SidePlayer);
  EXPECT_EQ(game.PlayerCardCount, 10);
  EXPECT_EQ(game.OpponentCardCount, 10);
  ASSERT_EQ(game.DiscardCount, 1);
  // The 21st card opens the discard pile, which moves the stock on to 22.
  EXPECT_EQ(game.DiscardPile[1], game.Deck[21]);
  EXPECT_EQ(game.StockNext, 22);
  EXPECT_EQ(game.TurnNumber, 1);
  EXPECT_EQ(game.KnockLimit, 10);
  EXPECT_EQ(game.KnockState, 0);
  EXPECT_FALSE(game.NoRoundRunning);
  EXPECT_EQ(game.RoundSerial, 1);
  // Round 1 with the player starting: the player gets the odd cards, unsorted here.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(game.PlayerHand[i], game.Deck[2 * i - 1]);
    EXPECT_EQ(game.PlayerHand[i] % 10, 0);
  }
  std::multiset<int> opponentDealt;
  for (int i = 1; i <= 10; ++i) opponentDealt.insert(game.Deck[2 * i]);
  // The opponent's hand is compared as a set because its slot order is not part of what this test
  // promises. The player's preference covers the player's hand only.
  EXPECT_EQ(HandCards(SideOpponent), opponentDealt);
  EXPECT_EQ(game.DiscardPile[1] % 10, 0);
  // The expected points are added up from the cards themselves, so the check holds for whatever
  // hand the seed deals.
  EXPECT_EQ(game.PlayerHandPoints, [&] {
    int sum = 0;
    for (int i = 1; i <= 10; ++i) sum += GetCardPointValue(game.PlayerHand[i]);
    return sum;
  }());
  EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);
  EXPECT_EQ(ops.Count("TurnUpStockToDiscard(700)"), 1);
  // The stock glided to the middle of the mat to be dealt, and went back beside it.
  const long centreX = game.Table.Left + platform::CInt((game.Table.Width - game.CardDrawWidth + 1) / 2.0);
  const long centreY = game.Table.Top + platform::CInt((game.Table.Height - game.CardHeight) / 2.0);
  EXPECT_EQ(ops.CallsStartingWith("GlideStock"),
            std::vector<std::string>{"GlideStock(" + std::to_string(centreX) + "," + std::to_string(centreY) + ")"});
  EXPECT_EQ(ops.CallsStartingWith("PlaceStock").back(), "PlaceStock(1,98)");
  EXPECT_EQ(game.DeckBox.Left, 1);
  EXPECT_EQ(game.DeckBox.Top, 98);
  EXPECT_EQ(game.MeldArea.Width, 0);
  EXPECT_EQ(ops.Count("MoveCursorToStock"), 1);
  EXPECT_EQ(game.StatusMessage, "Your turn.  Take a card.");
}

TEST_F(RoundTest, TheLoserOfTheLastRoundOrGamePlaysFirst) {
  // Round 1 looks at the winner of the last game, later rounds at the winner of the last round. If
  // that side is the player, the opponent starts; otherwise the player does, also when there is no
  // winner yet. In {2, 5, 100, 5} the game winner 5 is ignored and the round winner 100 hands the
  // start to 5.
  const struct {
    int round, lastGameWinner, lastRoundWinner, starter;
  } cases[] = {{1, 100, 5, 5}, {1, 5, 100, 100}, {1, 0, 100, 100}, {2, 5, 100, 5}, {2, 100, 5, 100}, {4, 0, 0, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "round " << c.round << " " << c.lastGameWinner << "/" << c.lastRoundWinner);
    game.RoundNumber = c.round;
    game.LastGameWinner = c.lastGameWinner;
    game.LastRoundWinner = c.lastRoundWinner;
    // A restarted round would keep its starter and ignore the winners, so the flag is cleared
    // before each case.
    game.RoundRestarted = false;
    StartRound(game);
    EXPECT_EQ(game.RoundStarter, c.starter);
    EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);
  }
}

TEST_F(RoundTest, ARestartedRoundReplaysItsDeckAndKeepsItsStarter) {
  // The preference is on although round 2 has no cut, because it chooses the wording of the box
  // when the round is replayed.
  game.PrefNewGameDealCut = true;
  game.RoundNumber = 2;  // no cut in round 2
  game.LastRoundWinner = SideOpponent;
  StartRound(game);
  ASSERT_EQ(game.RoundStarter, SidePlayer);
  // Deck, hands and upcard are copied before the second StartRound overwrites the game, and are
  // compared with the replay afterwards.
  const auto deck = game.Deck;
  const auto player = HandCards(SidePlayer);
  const auto opponent = HandCards(SideOpponent);
  const int upcard = game.DiscardPile[1];

  game.LastRoundWinner = SidePlayer;  // would make the opponent start a fresh round
  game.RoundRestarted = true;
  // Only the box of the replay should remain, so that the count of one and the text at index 0
  // belong to it.
  ops.boxTexts.clear();
  StartRound(game);
  EXPECT_EQ(game.RoundStarter, SidePlayer);
  EXPECT_EQ(game.Deck, deck);
  EXPECT_EQ(HandCards(SidePlayer), player);
  EXPECT_EQ(HandCards(SideOpponent), opponent);
  EXPECT_EQ(game.DiscardPile[1], upcard);
  // A replay still raises RoundSerial, so the serial tells two deals apart even when their cards
  // are the same.
  EXPECT_EQ(game.RoundSerial, 2);
  ASSERT_EQ(ops.boxTexts.size(), 1u);
  EXPECT_EQ(ops.boxTexts[0], "Opponent won the cut for deal\n\nYour turn to start first");
  EXPECT_EQ(CheckInvariants(game), "");
}

TEST_F(RoundTest, TheCutDecidesTheStarterOfAGamesFirstRound) {
  game.PrefNewGameDealCut = true;
  ops.dealCutStarter = SideOpponent;
  StartRound(game);
  EXPECT_TRUE(game.CutThisRound);
  EXPECT_EQ(ops.Count("ShowDealCut"), 1);
  EXPECT_EQ(game.RoundStarter, SideOpponent);
  // The deck is shuffled before the cut and again after it.
  EXPECT_EQ(ops.Count("PlaySoundFile(\\Sounds\\Shuffle.wav"), 2);
  ASSERT_FALSE(ops.boxTexts.empty());
  // The box names the winner of the cut as the side that does not start. With the opponent as
  // starter it says that the player won.
  EXPECT_EQ(ops.boxTexts[0], "You won the cut for deal\n\nOpponent's turn to start first");
  EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);

  // No cut under the AutoPlayer, nor after round 1.
  for (int round : {1, 2}) {
    ops.calls.clear();
    game.RoundNumber = round;
    // Round 1 is tried with the AutoPlayer and round 2 without, so each of the two conditions has
    // to prevent the cut by itself.
    game.AutoPlayRunning = round == 1;
    StartRound(game);
    EXPECT_FALSE(game.CutThisRound);
    EXPECT_EQ(ops.Count("ShowDealCut"), 0);
  }
}

TEST_F(RoundTest, CommandBusyCoversTheSetUpAndIsRestoredBeforeTheFirstTurn) {
  // Both earlier values are tried, because code that simply cleared the flag at the end would pass
  // with false and fail with true.
  for (bool before : {false, true}) {
    for (int lastWinner : {SideOpponent, SidePlayer}) {  // the player starts, then the opponent
      SCOPED_TRACE(testing::Message() << before << " " << lastWinner);
      ops.busyAtStatus.clear();
      game.CommandBusy = before;
      game.LastGameWinner = lastWinner;
      StartRound(game);
      // Finds the first time a prompt was shown and gives the end of the list when it never was.
      const auto find = [&](const std::string& text) {
        return std::find_if(ops.busyAtStatus.begin(), ops.busyAtStatus.end(),
                            [&](const auto& e) { return e.first == text; });
      };
      const auto shuffling = find("Shuffling...");
      ASSERT_NE(shuffling, ops.busyAtStatus.end());
      EXPECT_TRUE(shuffling->second);
      EXPECT_TRUE(find("Dealing...")->second);
      const auto firstTurn = find(lastWinner == SideOpponent ? "Your turn.  Take a card." : "Opponent is thinking...");
      ASSERT_NE(firstTurn, ops.busyAtStatus.end());
      // The old value must be back before the first turn begins, not merely when StartRound
      // returns. The opponent's turn runs inside StartRound, so its prompt shows this best.
      EXPECT_EQ(firstTurn->second, before);
      EXPECT_EQ(game.CommandBusy, before);
    }
  }
}

// Many seeded rounds, under the deal preferences, with both starters: every card once, both
// hands whole, and the first turn handed on in a legal phase.
TEST_F(RoundTest, SeededRoundsKeepEveryCardOnce) {
  for (int seed = 1; seed <= 48; ++seed) {
    SCOPED_TRACE(seed);
    // A new game and probe for each seed keep counters and preferences of one round from reaching
    // the next. Only the clock is shared.
    Game g;
    ProbeOps probe;
    probe.game = &g;
    g.ops = &probe;
    g.clock = &clock;
    g.rng.Seed(static_cast<std::uint64_t>(seed));
    // The remainders differ, so the preferences meet in changing combinations: seed 12 deals
    // quickly, leaves the hand unsorted and plays Oklahoma, while seed 5 has the cut and no
    // animation. Odd seeds make the opponent start, except where the cut names the player.
    g.PrefQuickDeal = seed % 4 == 0;
    g.PrefNoAnimation = seed % 4 == 1;
    g.PrefNoPlayerSort = seed % 3 == 0;
    g.PrefNewGameDealCut = seed % 5 == 0;
    probe.dealCutStarter = seed % 2 ? SidePlayer : SideOpponent;
    g.PrefOklahoma = seed % 6 == 0;
    g.PrefOpponentSkill = seed % 6;
    g.LastGameWinner = seed % 2 ? SidePlayer : SideOpponent;
    StartNewGame(g, Mode800);
    ASSERT_EQ(CheckInvariants(g), "") << DescribeGame(g);
    EXPECT_EQ(g.RoundNumber, 1);
    // LeadExchange at -1 is the one outcome of the opening here that leaves the player with eleven
    // cards, already past the draw.
    EXPECT_EQ(g.PlayerCardCount, g.LeadExchange == -1 ? 11 : 10);
    // The opponent's count is checked only while nobody has knocked, since a knock during its
    // first turn can change its hand.
    if (g.KnockState == 0) {
      EXPECT_EQ(g.OpponentCardCount, 10);
    }
    EXPECT_TRUE(g.TurnPhase == PhaseTakeCard || g.TurnPhase == PhaseMeldOrDiscard) << g.TurnPhase;
    EXPECT_EQ(g.KnockLimit, ComputeKnockLimit(g));  // the wiring; KnockLimitTable pins the values
    if (g.RoundStarter == SidePlayer) {
      // With the player to start, no turn has been played inside StartNewGame: 20 cards dealt and
      // one turned up leave 22 next and a single discard.
      EXPECT_EQ(g.StockNext, 22);
      EXPECT_EQ(g.DiscardCount, 1);
      EXPECT_EQ(g.TurnNumber, 1);
    } else if (g.KnockState == 0 && g.LeadExchange != -1) {
      // The opponent has played its first turn: a draw and a discard.
      EXPECT_EQ(g.TurnNumber, 2);
      EXPECT_EQ(g.TurnPhase, PhaseTakeCard);
      // From the stock (the upcard stays below the discard) or the upcard taken.
      EXPECT_TRUE((g.StockNext == 23 && g.DiscardCount == 2) || (g.StockNext == 22 && g.DiscardCount == 1))
          << g.StockNext << " " << g.DiscardCount;
    }
    EXPECT_FALSE(g.CommandBusy);
  }
}

TEST_F(RoundTest, StartNewGameResetsTheGameOnlyInMode800) {
  game.RoundCount = 4;
  game.SavedRoundCount = 3;
  game.RoundNumber = 5;
  game.GamePointsPlayer = 70;
  game.GamePointsOpponent = 40;
  game.RoundsWon = 3;
  game.RoundsLost = 1;
  game.RoundRestarted = true;
  // Mode803 deals again within the running game. The round number and the counts of rounds stay,
  // while the restart mark is cleared and the serial still rises.
  StartNewGame(game, Mode803);
  EXPECT_EQ(game.RoundNumber, 5);
  EXPECT_EQ(game.RoundCount, 4);
  EXPECT_EQ(game.RoundsWon, 3);
  EXPECT_FALSE(game.RoundRestarted);
  EXPECT_EQ(game.RoundSerial, 1);

  StartNewGame(game, Mode800);
  EXPECT_EQ(game.RoundNumber, 1);
  EXPECT_EQ(game.RoundCount, 0);
  // The three saved rounds belonged to the game before, so the count changes to -1. A count of 0,
  // tried below, is left alone.
  EXPECT_EQ(game.SavedRoundCount, -1);
  EXPECT_EQ(game.RoundsWon, 0);
  EXPECT_EQ(game.RoundsLost, 0);
  EXPECT_EQ(game.RoundSerial, 2);
  EXPECT_EQ(CheckInvariants(game), "");

  game.SavedRoundCount = 0;  // nothing saved in this game: stays as it is
  StartNewGame(game, Mode800);
  EXPECT_EQ(game.SavedRoundCount, 0);
}

// ---- prompts ----

TEST_F(RoundTest, StatusTextsWordForWord) {
  // The order matters for code 5: it is ignored while "Dealing..." shows, so code 4 has to come
  // between 3 and 5.
  const std::pair<int, const char*> cases[] = {
      {1, "Setting up game..."},
      {2, "Shuffling..."},
      {3, "Dealing..."},
      {4, "Your turn.  Take a card."},
      {5, "Play your turn.  Knock or discard."},
      {6, "Click on a meld to add card(s)."},
      {7, "Select at least three cards to meld."},
      {8, "Click on table to play new meld."},
      {9, "Click on the table to play the meld."},
      {10, "Opponent is thinking..."},
      {11, "End of round."},
      {12, "End of game."},
      {13, "Ready to start."},
      {14, "Loading card images..."},
      {15, "End of AutoPlay."},
      {21, "Cutting for deal..."},
  };
  for (auto [code, text] : cases) {
    SCOPED_TRACE(code);
    ops.calls.clear();
    ShowStatus(game, code);
    EXPECT_EQ(game.StatusMessage, text);
    EXPECT_EQ(game.LastStatusCode, code);
    // Each prompt must reach the bar exactly once. A second call would mean a needless redraw.
    ASSERT_EQ(ops.calls.size(), 1u);
    EXPECT_EQ(ops.calls[0], std::string("SetStatusMessage(") + text + ")");
  }
  // A knock by the opponent turns the same code 5 into the layoff prompt, since the player can
  // then only add cards to melds.
  game.KnockState = SideOpponent;
  ShowStatus(game, 5);
  EXPECT_EQ(game.StatusMessage, "Play your turn.  Layoff cards");

  // The start prompt is printed into the bar, not into the message field.
  ops.calls.clear();
  ShowStatus(game, StatusPressStart);
  EXPECT_EQ(game.StatusMessage, "  <--- Press button to start");
  EXPECT_EQ(ops.calls, std::vector<std::string>{"PrintStartPrompt(  <--- Press button to start)"});
}

TEST_F(RoundTest, StatusRules) {
  // Code 5 is ignored while "Dealing..." shows.
  ShowStatus(game, StatusDealing);
  ShowStatus(game, StatusPlayTurn);
  EXPECT_EQ(game.StatusMessage, "Dealing...");
  // The remembered code has to stay with the text that is really shown, because the test for an
  // unchanged prompt relies on it.
  EXPECT_EQ(game.LastStatusCode, StatusDealing);

  // An unchanged prompt is not redrawn, unless an error text shows: that is cleared.
  ShowStatus(game, StatusTakeCard);
  ops.calls.clear();
  ShowStatus(game, StatusTakeCard);
  EXPECT_TRUE(ops.calls.empty());
  game.ErrorMessage = "You haven't taken a card yet.";
  ShowStatus(game, StatusTakeCard);
  EXPECT_EQ(game.ErrorMessage, "");
  EXPECT_EQ(ops.calls, std::vector<std::string>{"SetStatusMessage(Your turn.  Take a card.)"});

  // No status texts (or scores in the status bar): only the start prompt shows.
  for (bool scores : {false, true}) {
    // The two settings are switched in opposition, so each is tried alone and must hide the
    // ordinary prompts without help from the other.
    game.PrefNoStatus = !scores;
    game.PrefStatusScores = scores;
    ShowStatus(game, StatusTakeCard);
    EXPECT_EQ(game.StatusMessage, "");
    EXPECT_EQ(game.LastStatusCode, 0);
    ShowStatus(game, StatusPressStart);
    EXPECT_EQ(game.StatusMessage, "  <--- Press button to start");
    EXPECT_EQ(game.LastStatusCode, StatusPressStart);
  }
  game.PrefNoStatus = false;
  game.PrefStatusScores = false;

  // The AutoPlayer shows whose hand it plays, except "End of AutoPlay.".
  game.AutoPlayRunning = true;
  game.SideToMove = SidePlayer;
  ShowStatus(game, StatusOpponentThinking);
  // The text asked for is replaced according to SideToMove, whichever code came in. LastStatusCode
  // then keeps the code of the replacement.
  EXPECT_EQ(game.StatusMessage, "AutoPlay: Player's Hand");
  EXPECT_EQ(game.LastStatusCode, StatusAutoPlayPlayer);
  game.SideToMove = SideOpponent;
  ShowStatus(game, StatusTakeCard);
  EXPECT_EQ(game.StatusMessage, "AutoPlay: Opponent's Hand");
  EXPECT_EQ(game.LastStatusCode, StatusAutoPlayOpponent);
  ShowStatus(game, StatusEndOfAutoPlay);
  EXPECT_EQ(game.StatusMessage, "End of AutoPlay.");
  game.PrefStatusScores = true;  // with scores in the bar the AutoPlayer's texts give way too
  ShowStatus(game, StatusTakeCard);
  EXPECT_EQ(game.StatusMessage, "");
}

TEST_F(RoundTest, TurnPhasePrompts) {
  // One or two selected cards can only be added to a meld, so without melds the prompt asks for at
  // least three. From three on they can form a meld, and the wording depends on whether melds
  // already lie there.
  const struct {
    int selected, melds;
    const char* text;
  } cases[] = {{0, 0, "Play your turn.  Knock or discard."},
               {0, 2, "Play your turn.  Knock or discard."},
               {1, 0, "Select at least three cards to meld."},
               {2, 1, "Click on a meld to add card(s)."},
               {3, 0, "Click on the table to play the meld."},
               {4, 3, "Click on table to play new meld."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    game.SelectedCount = c.selected;
    game.MeldCount = c.melds;
    ops.calls.clear();
    SetTurnPhase(game, PhaseMeldOrDiscard);
    EXPECT_EQ(game.TurnPhase, PhaseMeldOrDiscard);
    EXPECT_EQ(game.StatusMessage, c.text);
    EXPECT_EQ(ops.CallsStartingWith("ShowActionMessage"), std::vector<std::string>{"ShowActionMessage(0)"});
  }
  game.SelectedCount = 0;
  game.MeldCount = 0;

  game.SideToMove = SideOpponent;
  ops.calls.clear();
  SetTurnPhase(game, PhaseTakeCard);
  EXPECT_EQ(game.SideToMove, SidePlayer);
  // The whole list is compared, so the order counts as well: the switch menu item is enabled first
  // and the prompt comes last.
  EXPECT_EQ(ops.calls, (std::vector<std::string>{"EnableMenuItem(menuSwitch,1)", "ShowActionMessage(0)",
                                                 "SetStatusMessage(Your turn.  Take a card.)"}));

  // Other phases only change the phase; so does every phase under the AutoPlayer.
  ops.calls.clear();
  SetTurnPhase(game, PhaseOpponent);
  SetTurnPhase(game, PhaseRoundOver);
  EXPECT_EQ(game.TurnPhase, PhaseRoundOver);
  game.AutoPlayRunning = true;
  game.SideToMove = SideOpponent;
  SetTurnPhase(game, PhaseTakeCard);
  EXPECT_EQ(game.TurnPhase, PhaseTakeCard);
  // Under the AutoPlayer the phase changes but the side to move does not. A caller that needs the
  // player to move has to set that itself, as the whole-game test does.
  EXPECT_EQ(game.SideToMove, SideOpponent);
  EXPECT_TRUE(ops.calls.empty());
}

// ---- announcing the starter ----

TEST_F(RoundTest, AnnounceStarterTexts) {
  const struct {
    int side, game, round;
    bool noReminder, autoPlay, dealCutPref, cut, restarted;
    const char* pending;  // PendingSpeech afterwards
    const char* said;     // spoken at once, or ""
    const char* box;      // the box text, or "" for none
    const char* caption;
  } cases[] = {
      {100, 3, 1, false, false, false, false, false, "You start game  3", "",
       "Opponent won the previous game\n\nYour turn to start first", "Game  3 - Round  1"},
      {5, 2, 4, false, false, false, false, false, "I start round  4", "",
       "You won the previous round\n\nOpponent's turn to start first", "Game  2 - Round  4"},
      {100, 1, 1, false, false, true, true, false, "You start game  1", "",
       "Opponent won the cut for deal\n\nYour turn to start first", "Game  1 - Round  1"},
      {5, 1, 3, false, false, true, false, true, "I start round  3", "",
       "You won the cut for deal\n\nOpponent's turn to start first", "Game  1 - Round  3"},
      // A cut without the cut preference (restored from elsewhere) names the previous game.
      {100, 1, 1, false, false, false, true, false, "You start game  1", "",
       "Opponent won the previous game\n\nYour turn to start first", "Game  1 - Round  1"},
      {100, 2, 2, true, false, false, false, false, "", "You start round  2", "", ""},
      {5, 2, 2, true, false, false, false, false, "", "", "", ""},
      {100, 1, 5, false, true, false, false, false, "You start round  5", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.side << " game " << c.game << " round " << c.round);
    game.GameNumber = c.game;
    game.RoundNumber = c.round;
    game.PrefNoStartReminder = c.noReminder;
    game.AutoPlayRunning = c.autoPlay;
    game.PrefNewGameDealCut = c.dealCutPref;
    game.CutThisRound = c.cut;
    game.RoundRestarted = c.restarted;
    // The cases share one game, so speech left pending by one would otherwise be taken for the
    // result of the next.
    game.PendingSpeech.clear();
    ops.calls.clear();
    ops.boxTexts.clear();
    AnnounceStarter(game, c.side);
    EXPECT_EQ(game.PendingSpeech, c.pending);
    const auto said = ops.CallsStartingWith("Say(");
    // True when the expected text is not empty; an empty one means that nothing may be spoken.
    if (*c.said) {
      EXPECT_EQ(said, std::vector<std::string>{std::string("Say(") + c.said + ")"});
    } else {
      EXPECT_TRUE(said.empty());
    }
    if (*c.box) {
      ASSERT_EQ(ops.boxTexts.size(), 1u);
      EXPECT_EQ(ops.boxTexts[0], c.box);
      EXPECT_EQ(ops.CallsStartingWith("ShowMessageDialog")[0],
                std::string("ShowMessageDialog(") + c.caption + ": " + c.box + " [OK|||] icon 5 default 1)");
    } else {
      EXPECT_TRUE(ops.boxTexts.empty());
    }
    ASSERT_FALSE(ops.calls.empty());
    // The wait comes last in every case, also when nothing was said.
    EXPECT_EQ(ops.calls.back(), "WaitForSound");
  }
}

// ---- tied round and impasse ----

TEST_F(RoundTest, RoundVoidTable) {
  // StockNext is the next card to draw, so 51 means that two cards are left. Without melds that
  // voids the round, while with a meld on the table even 53, an empty stock, does not. Six repeats
  // void it whatever the stock or the melds; five do not.
  const struct {
    int repeats, melds, stockNext;
    bool isVoid;
  } cases[] = {{0, 0, 50, false}, {0, 0, 51, true},  {0, 1, 51, false}, {0, 1, 53, false},
               {5, 0, 30, false}, {6, 0, 30, true},  {6, 2, 30, true},  {5, 0, 52, true}};
  for (const auto& c : cases) {
    game.RepeatDiscardCount = c.repeats;
    game.MeldCount = c.melds;
    game.StockNext = c.stockNext;
    EXPECT_EQ(IsRoundVoid(game), c.isVoid) << c.repeats << " " << c.melds << " " << c.stockNext;
  }
}

// Each discard counts a repeat of the card thrown just before it, and the run of turns that
// took the discard; a stock draw ends the run, and twelve in a row void the round.
TEST_F(RoundTest, DiscardsCountRepeatsAndTurnsThatTookTheDiscard) {
  // An empty list stands for the circling aces, which are built in the loop below. In the row of
  // eleven takes the first throw has nothing to repeat, so the count is 10. That alone voids the
  // round, although the run of 11 is still one short of twelve.
  const struct {
    const char* what;
    std::vector<std::pair<int, bool>> discards;  // card, the turn drew from the pile
    int repeats, streak;
    bool isVoid;
  } cases[] = {
      {"stock draws", {{10, false}, {20, false}, {10, false}}, 0, 0, false},
      {"a card thrown back", {{10, false}, {10, true}, {10, true}}, 2, 2, false},
      {"eleven pile takes", std::vector<std::pair<int, bool>>(11, {30, true}), 10, 11, true},
      {"three aces circling", {}, 0, 12, true},
      {"a stock draw ends the run", {}, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // -1 means that no card has been thrown yet, so the first discard cannot count as a repeat.
    // With StockNext at 30 the stock cannot void the round, and only the two counters decide.
    game.RepeatDiscardCard = -1;
    game.RepeatDiscardCount = 0;
    game.PileTakeStreak = 0;
    game.MeldCount = 0;
    game.StockNext = 30;
    std::vector<std::pair<int, bool>> discards = c.discards;
    if (discards.empty()) {
      // Three aces thrown in turn, each taken back: no card repeats the one just before it.
      for (int i = 0; i < 12; ++i) discards.push_back({i % 3 == 0 ? 10 : i % 3 == 1 ? 140 : 270, true});
      // A final turn that drew from the stock sets the run of twelve back to 0, and the round goes
      // on.
      if (c.streak == 0) discards.push_back({400, false});
    }
    for (const auto& [card, fromPile] : discards) CountDiscard(game, card, fromPile);
    EXPECT_EQ(game.RepeatDiscardCount, c.repeats);
    EXPECT_EQ(game.PileTakeStreak, c.streak);
    // The table's flag covers the run of takes, and the limit covers the repeats, so a case is
    // void as soon as either one applies.
    EXPECT_EQ(IsRoundVoid(game), c.isVoid || c.repeats > ImpasseRepeatLimit);
  }
}

TEST_F(RoundTest, TiedRoundAndImpasseRedealWithTheSameRoundNumber) {
  const struct {
    int repeats, stockNext;
    const char* caption;
    const char* speech;
    // Defaults to 0, so only the last row, about the run of pile takes, has to give it.
    int pileTakes = 0;
  } cases[] = {{0, 51, "Tied Round", "Tied round"},
               {6, 30, "Impasse", "Impasse"},
               {6, 51, "Tied Round", "Tied round"},
               {0, 30, "Impasse", "Impasse", PileTakeStreakLimit}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    game.RoundNumber = 3;
    game.GameNumber = 2;
    game.LastRoundWinner = SideOpponent;  // the player starts: no opponent turn inside
    StartRound(game);
    // The round ran down: the stock nearly gone, or the same card thrown back and forth.
    game.RepeatDiscardCount = c.repeats;
    game.StockNext = c.stockNext;
    // The division removes the mark digit and leaves the bare number of the card.
    game.RepeatDiscardCard = game.DiscardPile[1] / 10;
    game.PileTakeStreak = c.pileTakes;
    const int serial = game.RoundSerial;
    ops.calls.clear();
    ops.speechAtBox.clear();
    ASSERT_TRUE(CheckTiedRoundOrImpasse(game, SidePlayer));
    const auto boxes = ops.CallsStartingWith("ShowMessageDialog");
    // At least one box and not exactly one, because the new deal may open the box that names the
    // starter. The redeal notice has to be the first.
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string("ShowMessageDialog(") + c.caption + ": Redealing. [OK|||] icon 1 default 1)");
    EXPECT_EQ(ops.speechAtBox[0], c.speech);
    EXPECT_EQ(ops.calls[0], "SetMousePointer(0)");
    EXPECT_EQ(ops.calls[1], "RingBell");
    // A new deal of the same round.
    EXPECT_EQ(game.RoundSerial, serial + 1);
    EXPECT_EQ(game.RoundNumber, 3);
    EXPECT_EQ(game.GameNumber, 2);
    // The counters have to start afresh. If six repeats were carried over, the new round would be
    // void at its first test.
    EXPECT_EQ(game.RepeatDiscardCount, 0);
    EXPECT_EQ(game.RepeatDiscardCard, -1);
    EXPECT_EQ(game.PileTakeStreak, 0);
    EXPECT_EQ(game.StockNext, 22);
    EXPECT_EQ(game.PlayerCardCount, 10);
    EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);
  }
}

// The same card thrown back and forth: each throw after the first repeats it, and the sixth
// repeat voids the round.
TEST_F(RoundTest, TheSixthRepeatOfADiscardIsAnImpasse) {
  game.RoundNumber = 2;
  game.LastRoundWinner = SideOpponent;
  StartRound(game);
  const int serial = game.RoundSerial;
  // Any card of the opponent's hand will do. It is followed by its code, as its slot can change
  // each time it comes back.
  const int card = game.OpponentHand[1];
  for (int discard = 1; discard <= 7; ++discard) {
    SCOPED_TRACE(discard);
    if (discard > 1) {  // the card is taken back from the pile
      // Points at the top of the pile, where the card thrown in the last pass lies.
      game.PickedDiscardIndex = game.DiscardCount;
      MoveDiscardToOpponentHand(game);
    }
    // The slot is looked up anew for each throw. Starting from 0 makes a card that has gone
    // missing stop the test instead of throwing out another one.
    game.DiscardSlot = 0;
    for (int slot = 1; slot <= game.OpponentSlotCount; ++slot)
      if (SameCard(game.OpponentHand[slot], card)) game.DiscardSlot = slot;
    ASSERT_NE(game.DiscardSlot, 0);
    ops.speechAtBox.clear();
    DiscardOpponentCard(game);
    // Throws 1 to 6 give 0 to 5 repeats and the round goes on. The seventh makes the sixth repeat,
    // and the redeal then happens inside DiscardOpponentCard, so the counter can no longer be
    // compared.
    if (discard <= 6) {
      EXPECT_EQ(game.RoundSerial, serial);
      EXPECT_EQ(game.RepeatDiscardCount, discard - 1);
    }
  }
  EXPECT_EQ(game.RoundSerial, serial + 1);
  ASSERT_FALSE(ops.speechAtBox.empty());
  EXPECT_EQ(ops.speechAtBox[0], "Impasse");
  // speechAtBox is cleared before each throw but boxTexts never is. Going back from its end by the
  // number of boxes of the last throw finds the first box of that throw, the redeal notice.
  EXPECT_EQ(ops.boxTexts[ops.boxTexts.size() - ops.speechAtBox.size()], "Redealing.");
  EXPECT_EQ(game.RoundNumber, 2);
  EXPECT_EQ(game.RepeatDiscardCount, 0);
  EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);
}

TEST_F(RoundTest, RoundVoidTestUnderTheAutoPlayer) {
  game.LastRoundWinner = SideOpponent;
  game.RoundNumber = 2;
  StartRound(game);
  game.StockNext = 51;
  game.AutoPlayRunning = true;
  const int serial = game.RoundSerial;
  ops.calls.clear();
  // After the opponent's discard the test is skipped; after the player's it redeals quietly.
  EXPECT_FALSE(CheckTiedRoundOrImpasse(game, SideOpponent));
  EXPECT_EQ(game.RoundSerial, serial);
  EXPECT_TRUE(ops.calls.empty());
  EXPECT_TRUE(CheckTiedRoundOrImpasse(game, SidePlayer));
  EXPECT_EQ(game.RoundSerial, serial + 1);
  EXPECT_EQ(ops.Count("ShowMessageDialog"), 0);
  EXPECT_EQ(ops.Count("RingBell"), 0);
  EXPECT_EQ(CheckInvariants(game), "") << DescribeGame(game);

  // A round that is not void goes on.
  game.AutoPlayRunning = false;
  // Just inside the limits: five repeats, and a stock that is far from its end.
  game.StockNext = 40;
  game.RepeatDiscardCount = 5;
  EXPECT_FALSE(CheckTiedRoundOrImpasse(game, SidePlayer));
  EXPECT_EQ(game.RoundSerial, serial + 1);
}

// ---- start button, variations, folders ----

TEST_F(RoundTest, StartFromPressButtonLeavesTheWaitAndDeals) {
  game.WaitingForStart = true;
  game.PrefStatusScores = true;
  game.LastGameWinner = SideOpponent;
  game.RoundRestarted = true;
  StartFromPressButton(game);
  EXPECT_FALSE(game.WaitingForStart);
  EXPECT_FALSE(game.RoundRestarted);
  // Only the first five calls are compared. What follows belongs to the deal, which has tests of
  // its own.
  const std::vector<std::string> start(ops.calls.begin(), ops.calls.begin() + 5);
  EXPECT_EQ(start, (std::vector<std::string>{"EnableGameMenus(1)", "MoveCursorToStatusButton(1)", "EraseStartPrompt",
                                             "ShowPlayerBanner", "RedrawStatusButtons(0)"}));
  EXPECT_EQ(game.RoundSerial, 1);
  EXPECT_EQ(CheckInvariants(game), "");
}

TEST_F(RoundTest, VariationsInThePanelsOrder) {
  EXPECT_FALSE(AnyVariationActive(game));
  EXPECT_TRUE(ActiveVariationNames(game).empty());
  // The flags are set in another order than the one expected below, so the names must follow the
  // panel's order and not that of the settings.
  game.PrefRunMeldsOnly = true;
  game.PrefOklahoma = true;
  game.PrefHollywoodScoring = true;
  game.PrefAceCanMeldHigh = true;
  EXPECT_TRUE(AnyVariationActive(game));
  EXPECT_EQ(ActiveVariationNames(game),
            (std::vector<std::string>{"Hollywood", "Oklahoma", "Allow Q-K-A", "Run Melds"}));
  bool* each[] = {&game.PrefOklahoma,    &game.PrefMustGin,       &game.PrefHollywoodScoring, &game.PrefSeriesScoring,
                  &game.PrefTolbeckGin,  &game.PrefAceCanMeldHigh, &game.PrefDoubleGin,       &game.PrefLayoffOnGin,
                  &game.PrefRankMeldsOnly, &game.PrefRunMeldsOnly};
  // Clears the four flags set above first, so that each pass of the next loop has exactly one
  // variation on and expects one name.
  for (bool* flag : each) *flag = false;
  for (bool* flag : each) {
    *flag = true;
    EXPECT_TRUE(AnyVariationActive(game));
    EXPECT_EQ(ActiveVariationNames(game).size(), 1u);
    *flag = false;
  }
  game.PrefDoubleSpade = true;  // not a variation of its own
  EXPECT_FALSE(AnyVariationActive(game));
}

TEST_F(RoundTest, ResetRoundCountersZeroesTheGamesCounters) {
  // Values other than zero, so that a counter left out of the reset would show.
  game.RoundCount = 3;
  game.RoundSkill = 4;
  game.RoundPointsPlayer = 31;
  game.RoundPointsOpponent = 12;
  ResetRoundCounters(game);
  EXPECT_EQ(game.RoundCount, 0);
  EXPECT_EQ(game.RoundSkill, 0);
  EXPECT_EQ(game.RoundPointsPlayer, 0);
  EXPECT_EQ(game.RoundPointsOpponent, 0);
}

TEST(RoundFolders, WindowsFolderIsOursInsideTheProgramFolder) {
  // The folder is a setting of the whole process and not of a Game. GetWindowsFolder reads it at
  // each call, so the second setting has to show in the result too.
  platform::SetProgramFolder("/opt/cardgames/gorvik32");
  EXPECT_EQ(GetWindowsFolder(), "/opt/cardgames/gorvik32/Windows/");
  platform::SetProgramFolder("");
  const std::string folder = GetWindowsFolder();
  EXPECT_EQ(folder, platform::ProgramFolder() + "/Windows/");
  EXPECT_EQ(folder.back(), '/');
}

// ---- whole games ----

// Whole games under the AutoPlayer's loop: the planner plays the player's hand through the
// player-action entries, the opponent answers, and every round is scored and the next one
// dealt by the round flow, until two games are over. After every step all 52 cards are in
// place once, and every round that ended was either recorded or redealt.
TEST(RoundWholeGames, SeededGamesUnderTheAutoPlayer) {
  platform::FixedClock clock{30000.0};
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Game g;
    g.clock = &clock;
    // Each seed fixes the shuffles of a whole run, so a failure comes back with the same number.
    g.rng.Seed(static_cast<std::uint64_t>(1000 + seed));
    g.AutoPlayRunning = true;
    g.CommandBusy = true;  // the AutoPlayer holds it for its whole run
    g.AutoPlayerSkill = seed % 2 ? 3 : 5;
    g.PrefOpponentSkill = seed - 1;
    g.PrefHollywoodScoring = seed == 4;
    g.PrefOklahoma = seed == 5;
    StartNewGame(g, Mode800);
    int steps = 0;
    int deals = 1;
    int lastSerial = g.RoundSerial;
    // The numbering starts at 1, so game 3 means that two are over. The bound on the steps makes a
    // game that no longer moves fail at the check after the loop instead of running for ever.
    while (g.GameNumber < 3 && steps < 4000) {
      g.AiSkill = g.AutoPlayerSkill;
      // Ten cards and no knock by the opponent mean that a draw is due. Eleven cards, or the
      // layoff after a knock, start at the second phase.
      SetTurnPhase(g, g.PlayerCardCount == 10 && g.KnockState != SideOpponent ? PhaseTakeCard : PhaseMeldOrDiscard);
      // Set by hand, because SetTurnPhase leaves the side alone while the AutoPlayer runs.
      g.SideToMove = SidePlayer;
      // Cleared before each run, so that a true value afterwards comes from this run: the draw is
      // done and the same turn still needs its meld or discard.
      g.AssistantContinues = false;
      RunAssistant(g);
      if (g.AssistantContinues) {
        SetTurnPhase(g, PhaseMeldOrDiscard);
        RunAssistant(g);
      }
      ++steps;
      // Stops at the first broken step with the position printed; going on would only report
      // errors that follow from it.
      ASSERT_EQ(CheckInvariants(g), "") << "step " << steps << "\n" << DescribeGame(g);
      ASSERT_TRUE(g.CommandBusy);
      if (g.RoundSerial != lastSerial) {
        // A fresh deal, with the round state reset and the knock limit of its upcard.
        ++deals;
        lastSerial = g.RoundSerial;
        EXPECT_EQ(g.KnockLimit, ComputeKnockLimit(g));
        EXPECT_FALSE(g.NoRoundRunning);
        // Checked only when the player starts. An opponent who started has already had a turn and
        // may have taken the upcard, which changes both the turn number and the pile.
        if (g.RoundStarter == SidePlayer) {
          EXPECT_EQ(g.TurnNumber, 1);
          EXPECT_EQ(g.DiscardPile[1], g.Deck[21]);
        }
      }
    }
    EXPECT_EQ(g.GameNumber, 3) << "after " << steps << " steps";
    EXPECT_EQ(g.GamesWon + g.GamesLost, 2);
    // Two finished games need a deal each, and the third has been dealt by the time the loop ends.
    EXPECT_GE(deals, 3);
  }
}

// ---- the end of the program ----

class ExitTest : public RoundTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, as it connects the game with its recorder and clock.
    RoundTest::SetUp();
    game.PlayerName = "Ann";
    game.WaitingForStart = true;
  }
  // The game in progress is number 2, so one game is complete and saved. In round 3 two rounds are
  // complete: a saved count of 2 is up to date, and 1 leaves a round unsaved.
  void MakeUnsaved(bool unsaved) {
    game.GameNumber = 2;
    game.SavedGameCount = 1;
    game.RoundNumber = 3;
    game.SavedRoundCount = unsaved ? 1 : 2;
  }
  // Builds the calls expected when the program really ends. Saving comes before everything else.
  // The first wait lets the farewell finish before the goodbye sound starts, and the second lets
  // that sound finish before the windows go.
  static std::vector<std::string> ShutDown(bool save) {
    std::vector<std::string> calls;
    if (save) calls.push_back("SavePlayerScoreboard");
    for (const char* c : {"StopMusic", "CloseMusicDevice", "Say(Take care Ann)", "UnloadPreferencesWindow",
                          "DeleteTemporaryGamesFile", "WaitForSound", "PlaySoundFile(\\Sounds\\goodbye.wav,0,0)",
                          "WaitForSound", "UnloadDialogWindows", "PurgeSpeech",
                          "SaveSettingIfChanged(Gin Rummy,LastExitOK,True,99)", "EndProgram"})
      calls.emplace_back(c);
    return calls;
  }
};

constexpr const char* SaveBox3 =
    "ShowMessageDialog(Exit Gin Rummy: Save updated scoreboard for Ann? [Yes|No|Cancel|] icon 2 default 1)";
constexpr const char* SaveBox2 =
    "ShowMessageDialog(Exit Gin Rummy: Save updated scoreboard for Ann? [Yes|No||] icon 2 default 1)";
constexpr const char* SureBox = "ShowMessageDialog(Exit Gin Rummy: Are You Sure? [Yes|No||] icon 2 default 1)";

TEST_F(ExitTest, OrderOfTheEndInBothModes) {
  // Mode 803 asks in every case, while 800 asks only when something is unsaved and then offers no
  // Cancel. Answer 1 ends the program. Answer 2 ends it without saving in the save box but keeps
  // it running in the "Are You Sure?" box. Answer 0 keeps it running in every box.
  const struct {
    int mode;
    bool unsaved, autoPlay;
    int answer;  // -1: no box expected
    const char* box;
    bool ends, saves;
  } cases[] = {
      {803, true, false, 1, SaveBox3, true, true},
      {803, true, false, 2, SaveBox3, true, false},
      {803, true, false, 3, SaveBox3, false, false},
      {803, true, false, 0, SaveBox3, false, false},  // another box was open: no decision
      {800, true, false, 1, SaveBox2, true, true},
      {800, true, false, 2, SaveBox2, true, false},
      {800, true, false, 0, SaveBox2, false, false},
      {803, false, false, 1, SureBox, true, false},
      {803, false, false, 2, SureBox, false, false},
      {803, false, false, 0, SureBox, false, false},
      {800, false, false, -1, "", true, false},
      {800, true, true, -1, "", true, false},  // the AutoPlayer never asks to save
      {803, true, true, 1, SureBox, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " unsaved " << c.unsaved << " auto " << c.autoPlay
                                    << " answer " << c.answer);
    MakeUnsaved(c.unsaved);
    game.AutoPlayRunning = c.autoPlay;
    // An exit that went through clears this flag, so it is set again for each case.
    game.WaitingForStart = true;
    game.NestedDialogOpen = false;
    game.PendingSpeech.clear();
    ops.calls.clear();
    ops.speechAtBox.clear();
    ops.boxAnswers.clear();
    if (c.answer >= 0) ops.boxAnswers.push_back(c.answer);
    EXPECT_EQ(ExitGame(game, c.mode), c.ends);
    std::vector<std::string> expected;
    if (c.answer >= 0) expected.emplace_back(c.box);
    if (c.ends) {
      const auto rest = ShutDown(c.saves);
      expected.insert(expected.end(), rest.begin(), rest.end());
      EXPECT_FALSE(game.WaitingForStart);
    } else {
      // After a refused exit the game must be as before: no box counted as open, and still waiting
      // for the start button.
      EXPECT_FALSE(game.NestedDialogOpen);
      EXPECT_TRUE(game.WaitingForStart);
    }
    // The full list is compared, so a refused exit may have made no call beyond its box, and a
    // completed one must keep the exact order.
    EXPECT_EQ(ops.calls, expected);
    if (std::string(c.box).find("Save updated") != std::string::npos) {
      EXPECT_EQ(ops.speechAtBox.at(0), "Save scoreboard?");
    }
  }
}

}  // namespace
}  // namespace gin
