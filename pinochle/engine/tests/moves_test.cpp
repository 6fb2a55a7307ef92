// The player's moves: the follow rules of the play-off, the trick's winner and points, clicks
// and selections, the stock click's refusals, a fixed round through the entries (a won trick,
// the dix exchange, a royal marriage, the flush's King and Queen refused, the knock), Undo and
// Restart Round.
#include <gtest/gtest.h>

#include "pinochle/engine/melds.h"
#include "pinochle/engine/player_moves.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/tests/fixtures.h"

namespace pinochle {
namespace {

using testing::Table;

TEST(FollowRules, PlayOffTable) {
  struct Case {
    const char* led;
    const char* card;
    const char* rest;
    bool overplay;
    int expected;
  };
  // Hearts are trump.
  const Case cases[] = {
      {"KCa", "ACa", "9Ca", false, 0},    // beats
      {"KCa", "9Ca", "ACa", false, 0},    // lower in a plain suit without Must overplay
      {"KCa", "9Ca", "ACa", true, 9},     // with it the follower must beat
      {"KCa", "9Ca", "QCa", true, 0},     // cannot beat
      {"KHa", "9Ha", "AHa", false, 9},    // in trump always
      {"KHa", "KHb", "AHa", false, 9},    // the second copy does not beat
      {"KHa", "KHb", "9Ha", false, 0},
      {"KCa", "AHa", "9Ca", false, 15},   // must follow suit
      {"KCa", "ASa", "9Ha", false, 13},   // void: must trump
      {"KCa", "9Ha", "AHa ASa", false, 0},  // any trump will do
      {"KCa", "ASa", "ADa", false, 0},    // void in suit and trump: anything
  };
  Table t("", "", "");
  t.game.TrumpSuit = Hearts;
  t.game.Deck[48] = CardCode(RankAce, Hearts, 2);
  for (const Case& c : cases) {
    t.game.PrefMustOverPlay = c.overplay;
    EXPECT_EQ(FollowRefusal(t.game, ParseCard(c.card), ParseCard(c.led), ParseCards(c.rest)), c.expected)
        << c.led << " " << c.card << " with " << c.rest;
  }
}

TEST(FollowRules, ARefusedFollowLeavesTheTableAlone) {
  Table t("9Ca ACa AHa", "QSa", "");
  t.game.TrumpSuit = Hearts;
  t.Trick("KCa1");
  t.game.SideToLead = SideOpponent;
  t.game.TurnPhase = PhasePlayCard;
  HandleHandClick(t.game, HandClickRight, t.ClickX("AHa"), HandClickY);
  EXPECT_EQ(t.LastMessage(), 15);
  EXPECT_EQ(t.game.TrickCardCount, 1);
  EXPECT_EQ(t.game.PlayerCardCount, 3);
}

TEST(Tricks, WinnerAndPoints) {
  struct Case {
    const char* trick;  // led, then the reply
    bool playOff, allTricks;
    int playerScore, opponentScore;
  };
  // Spades are trump (the stock's last card).
  const Case cases[] = {
      {"KCa2 ACa1", true, false, 0, 15},   // higher card of the led suit
      {"KCa2 ACa1", false, false, 0, 0},   // stock-phase tricks score nothing
      {"KCa2 ACa1", false, true, 0, 15},   // unless every trick scores
      {"ACa2 ACb1", true, false, 22, 0},   // equal cards: the leader
      {"ACa1 9Sa2", true, false, 11, 0},   // a trump on another suit
      {"ASa1 THa2", true, false, 0, 21},   // a plain card on trump loses
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trick);
    Table t("9Da", "9Ha", c.playOff ? "" : "9Db 9Sa");
    t.game.TrumpSuit = Spades;
    t.game.Deck[48] = CardCode(RankNine, Spades, 1);
    t.game.PrefAllTricks = c.allTricks;
    t.Trick(c.trick);
    t.game.SideToLead = ParseCard(c.trick) % 10 == 2 ? SidePlayer : SideOpponent;
    t.game.PrefOpponentSkill = 3;
    ResolveTrick(t.game);
    EXPECT_EQ(t.game.PlayerRoundScore, c.playerScore);
    EXPECT_EQ(t.game.OpponentRoundScore, c.opponentScore);
  }
}

TEST(Selection, LimitsAndRefusedClicks) {
  Table t("QCa KCa QDa KDa QSa KSa QHa KHa 9Ca", "", "9Ha 9Db 9Hb");
  t.game.TurnPhase = PhaseTakeCard;
  t.game.PlayerMayMeld = -1;
  for (int s = 1; s <= 5; ++s) TogglePlayerCardSelection(t.game, s);
  TogglePlayerCardSelection(t.game, 6);
  EXPECT_EQ(t.LastMessage(), 12);
  t.game.PrefRoundhouse = true;
  for (int s = 6; s <= 8; ++s) TogglePlayerCardSelection(t.game, s);
  EXPECT_EQ(t.game.SelectedCount, 8);
  TogglePlayerCardSelection(t.game, 9);
  EXPECT_EQ(t.LastMessage(), 121);
  // A stock click with cards selected, or with a meld in progress.
  HandleStockClick(t.game, ButtonLeft, 0, 0);
  EXPECT_EQ(t.LastMessage(), 11);
  ClearCardSelection(t.game);
  t.game.MeldInProgress = 1;
  EXPECT_FALSE(StockMouseDown(t.game, ButtonLeft));
  EXPECT_EQ(t.LastMessage(), 4);
  t.game.MeldInProgress = 0;
  t.game.TurnPhase = PhasePlayCard;
  HandleStockClick(t.game, ButtonLeft, 0, 0);
  EXPECT_EQ(t.LastMessage(), 2);
  // Melding after the meld of the turn: only a dix may be clicked.
  t.game.TurnPhase = PhaseTakeCard;
  t.game.PlayerMayMeld = 1;
  t.game.MeldLaidThisTurn = true;
  HandleHandClick(t.game, HandClickLeft, t.ClickX("KCa"), HandClickY);
  EXPECT_EQ(t.LastMessage(), 71);
  t.game.PlayerMayMeld = 0;
  t.game.MeldLaidThisTurn = false;
  HandleHandClick(t.game, HandClickLeft, t.ClickX("KCa"), HandClickY);
  EXPECT_EQ(t.LastMessage(), 8);
  t.game.TrickState = PlayOff;
  t.game.TurnPhase = PhasePlayCard;
  HandleHandClick(t.game, HandClickLeft, t.ClickX("KCa"), HandClickY);
  EXPECT_EQ(t.LastMessage(), 72);
}

// After a won stock-phase trick: the player holds the dix, a trump flush and a club marriage;
// hearts are trump with the Ace turned up.
struct WonTrick : Table {
  WonTrick()
      : Table("9Ha THa JHa QHa KHa AHb KCa QCa 9Db 9Sb 9Sa", "ACa ADa JCa QDb KDb ASa JSa QSa KSa TSa TCa",
              "ACb ADb TDa TDb AHa") {
    game.TurnPhase = PhaseTakeCard;
    game.PlayerMayMeld = -1;
    game.LastTrickWinner = SidePlayer;
    game.SideToLead = SideNone;
    game.PrefOpponentSkill = 3;
    SaveOrRestoreSnapshot(game, SidePlayer, SnapshotSave);
  }
  void Meld(std::initializer_list<const char*> cards) {
    for (const char* c : cards) HandleHandClick(game, HandClickLeft, ClickX(c), HandClickY);
    HandleHandClick(game, HandClickLeft, RightOfHandClickX(game), HandClickY);
  }
};

TEST(FixedRound, TheDixExchangeAndARoyalMarriage) {
  WonTrick t;
  t.Meld({"9Ha"});
  EXPECT_EQ(CardText(t.game.Deck[48]), "9Ha");
  EXPECT_EQ(t.game.RoundLog.back().Description, "Exchanged Dix");
  EXPECT_EQ(t.game.PlayerMayMeld, -1);
  t.Meld({"QHa", "KHa"});
  EXPECT_EQ(t.game.RoundLog.back().Description, "Royal Marriage");
  EXPECT_EQ(t.game.PlayerRoundScore, 50);
  EXPECT_EQ(t.game.PlayerMayMeld, 1);
  EXPECT_EQ(t.ops.spoken.back(), "Royal Marriage  40 points");
  // The groups: the exchanged-in Ace and the marriage.
  EXPECT_EQ(HandText(t.game, SidePlayer).substr(HandText(t.game, SidePlayer).find('|')), "|4: AHa -- -- |11: QHa KHa");
  // Only a dix may follow: the club marriage is refused.
  HandleHandClick(t.game, HandClickLeft, t.ClickX("KCa"), HandClickY);
  EXPECT_EQ(t.LastMessage(), 71);
  ShowPointsDetails(t.game);
  EXPECT_EQ(t.ops.boxTexts.back(), "Opponent (0 points) :\n    No points\n\nPlayer (50 pts) :\n    10 for Exchanged Dix\n    40 for Royal Marriage");
  EXPECT_EQ(t.ops.boxTitles.back(), "Points Scored In Round 1");
}

TEST(FixedRound, AFlushsKingAndQueenAreNotARoyalMarriage) {
  WonTrick t;
  SetHand(t.game, SidePlayer, "9Ha THa JHa QHa KHa AHb KCa QCa 9Db 9Sb QHb");
  LayoutPlayerHand(t.game, Mode1, true);
  t.Meld({"THa", "JHa", "QHa", "KHa", "AHb"});
  EXPECT_EQ(t.game.RoundLog.back().Description, "Flush");
  EXPECT_EQ(t.game.PlayerRoundScore, 150);
  t.game.PlayerMayMeld = -1;  // a later turn
  t.game.MeldLaidThisTurn = false;
  // Both cards from the flush's group: a new meld needs a card from the hand.
  t.Meld({"QHa", "KHa"});
  EXPECT_EQ(t.LastMessage(), 19);
  ClearCardSelection(t.game);
  // The second Queen starts a marriage; the flush's King cannot complete it.
  t.Meld({"QHb"});
  ASSERT_GT(t.game.MeldInProgress, 0);
  HandleHandClick(t.game, HandClickLeft, t.ClickX("KHa"), HandClickY);
  HandleHandClick(t.game, HandClickLeft, t.ClickX("QHb"), HandClickY);
  EXPECT_EQ(t.LastMessage(), 146);
  EXPECT_EQ(t.game.PlayerRoundScore, 150);
  EXPECT_EQ(t.game.SelectedCount, 1);  // the refusal leaves the selection for the player to change
}

TEST(FixedRound, UndoBeforeTheDrawAndNotAfter) {
  WonTrick t;
  t.Meld({"KCa", "QCa"});
  EXPECT_EQ(t.game.PlayerRoundScore, 20);
  EXPECT_TRUE(t.game.MeldsPending);
  CmdUndo(t.game);
  EXPECT_EQ(t.game.PlayerRoundScore, 0);
  EXPECT_TRUE(t.game.RoundLog.empty());
  EXPECT_EQ(t.game.HandGroupStarts[1], NoGroup);
  EXPECT_EQ(t.game.PlayerMayMeld, -1);
  t.Meld({"KCa", "QCa"});
  const int stockBefore = t.game.StockNext;
  ASSERT_TRUE(StockMouseDown(t.game, ButtonLeft));
  HandleStockClick(t.game, ButtonLeft, 0, 0);
  EXPECT_EQ(t.game.StockNext, stockBefore + 2);  // the player's card and the opponent's
  EXPECT_EQ(t.game.TurnPhase, PhasePlayCard);
  // The opponent already holds its card: Undo cannot deal it again.
  CmdUndo(t.game);
  EXPECT_EQ(t.LastMessage(), 17);
  EXPECT_EQ(t.game.StockNext, stockBefore + 2);
  EXPECT_EQ(t.game.PlayerRoundScore, 20);
}

TEST(FixedRound, TheKnock) {
  WonTrick t;
  HandleTableClick(t.game, 10, 10);
  EXPECT_EQ(t.LastMessage(), 20);
  t.game.GamePointsPlayer = 980;
  t.game.GamePointsOpponent = 500;
  t.Meld({"KCa", "QCa"});  // 1000 with the marriage
  EXPECT_EQ(t.game.RoundNumber, 1);
  HandleTableClick(t.game, 10, 10);
  EXPECT_EQ(t.game.KnockCount, 1);
  ASSERT_EQ(t.game.RoundTable.size(), 0u);  // the game ended: the next game's record starts empty
  EXPECT_EQ(t.game.GameNumber, 2);
  EXPECT_EQ(t.ops.CallsStartingWith("RecordCompletedGame"), std::vector<std::string>{"RecordCompletedGame(1,1000,500)"});
  EXPECT_EQ(t.game.LastGameWinner, SidePlayer);
}

TEST(FixedRound, AutoKnockAfterTheMeldThatReachesTheGoal) {
  WonTrick t;
  t.game.PrefAutoKnock = true;
  t.game.GamePointsPlayer = 990;
  t.Meld({"KCa", "QCa"});
  EXPECT_EQ(t.game.KnockCount, 1);
  EXPECT_NE(std::find(t.ops.spoken.begin(), t.ops.spoken.end(), "You have knocked"), t.ops.spoken.end());
}

// Twenty single-card groups (the most the group list holds): neither side can open another.
TEST(Groups, AMeldWithNoGroupEntryFreeIsNotLaid) {
  const char* groupCards[] = {"JCa", "JCb", "JDa", "JDb", "JSa", "JSb", "JHa", "JHb", "9Ca", "9Cb",
                              "9Da", "9Db", "9Sa", "9Sb", "TCa", "TCb", "TDa", "TDb", "TSa", "TSb"};
  std::string groups;
  for (const char* c : groupCards) groups += std::string(" -- -- |6: ") + c;
  WonTrick t;
  SetHand(t.game, SidePlayer, ("KCa QCa" + groups).c_str());
  LayoutPlayerHand(t.game, Mode1, true);
  ASSERT_EQ(PlayerGroupCount(t.game), MaxGroups);
  t.Meld({"KCa", "QCa"});
  EXPECT_EQ(t.LastMessage(), 22);
  EXPECT_EQ(t.game.PlayerRoundScore, 0);
  EXPECT_TRUE(t.game.RoundLog.empty());
  SetHand(t.game, SideOpponent, ("KDa QDa" + groups).c_str());
  t.game.SelectionList[1] = ParseCard("QDa");
  t.game.SelectionList[2] = ParseCard("KDa");
  t.game.SelectionCount = 2;
  EXPECT_FALSE(PlayOpponentMeld(t.game, MeldMarriage));
  EXPECT_EQ(t.game.OpponentRoundScore, 0);
  EXPECT_TRUE(t.game.RoundLog.empty());
}

// Swap Cards: the meld-use flags and both group lists go with the cards, the player's groups
// are then dropped; the may-meld flags and the round scores stay with the sides.
TEST(SwapCards, FlagsAndGroupsTravelScoresStay) {
  WonTrick t;
  t.Meld({"KCa", "QCa"});
  ASSERT_EQ(t.game.PlayerRoundScore, 20);
  CmdSwapCards(t.game);
  EXPECT_EQ(t.game.HandGroupStarts[1], NoGroup);
  EXPECT_EQ(t.game.OpponentGroupMeldTypes[1], MeldMarriage);
  EXPECT_EQ(t.game.OpponentMeldUse[ParseCard("KCa") / 10], FamilyMarriage);
  EXPECT_EQ(t.game.PlayerMeldUse[ParseCard("KCa") / 10], 0);
  EXPECT_EQ(t.game.PlayerRoundScore, 20);
  EXPECT_EQ(t.game.PlayerMayMeld, 1);
  EXPECT_EQ(t.game.PlayerCardCount, 11);
  EXPECT_GT(FindOpponentSlotOfCard(t.game, ParseCard("KCa")), OpponentMainBlockEnd(t.game));
}

TEST(Gestures, DragFeedbackAndReleases) {
  WonTrick t;
  const int x = t.ClickX("9Db");
  HandMouseDown(t.game, ButtonLeft, x, HandClickY);
  ASSERT_EQ(CardText(t.game.DraggedCard), "9Db");
  // Taking a card: the trick area refuses, the meld area and the hand accept.
  EXPECT_FALSE(HandDragMove(t.game, DropTarget::TrickArea, 0, 0));
  EXPECT_TRUE(HandDragMove(t.game, DropTarget::RightOfHand, 0, 0));
  EXPECT_TRUE(HandDragMove(t.game, DropTarget::Strip, t.ClickX("9Ha"), HandClickY));
  EXPECT_FALSE(HandDragMove(t.game, DropTarget::Elsewhere, 0, 0));
  HandMouseUp(t.game, ButtonLeft, true, DropTarget::Elsewhere, 0, 0);
  EXPECT_EQ(t.LastMessage(), 10);
  EXPECT_EQ(t.game.DraggedSlot, 0);
  // A release without a drag is a click: it selects the card.
  HandMouseDown(t.game, ButtonLeft, t.ClickX("KCa"), HandClickY);
  HandMouseUp(t.game, ButtonLeft, false, DropTarget::Strip, t.ClickX("KCa"), HandClickY);
  EXPECT_EQ(t.game.SelectedCount, 1);
  ClearCardSelection(t.game);
  // Playing: a drop on the trick area plays the card.
  t.game.TurnPhase = PhasePlayCard;
  t.game.PlayerMayMeld = 0;
  t.game.SideToLead = SidePlayer;
  HandMouseDown(t.game, ButtonLeft, t.ClickX("9Db"), HandClickY);
  EXPECT_TRUE(HandDragMove(t.game, DropTarget::TrickArea, 0, 0));
  HandMouseUp(t.game, ButtonLeft, true, DropTarget::TrickArea, 0, 0);
  EXPECT_EQ(CardText(t.game.TrickCards[1]), "9Db2");
}

// With the pointer sent to message boxes, closing one returns it to the stock while the player
// still owes a draw: a hand short of the round's size, whatever that size is.
TEST(ReturnCursorToPlay, TheStockWhileAHandIsShortOfTheRoundsSize) {
  struct Pointer : RecordingTableOps {
    int stock = 0;
    void MoveCursorToStock() override { ++stock; }
  };
  for (int hand : {12, 16}) {
    for (int held : {hand - 1, hand}) {
      SCOPED_TRACE(std::to_string(held) + " of " + std::to_string(hand));
      const char* cards[] = {"9Ca", "9Cb", "JCa", "JCb", "QCa", "QCb", "KCa", "KCb",
                             "TCa", "TCb", "ACa", "ACb", "9Da", "9Db", "JDa", "JDb"};
      std::string text;
      for (int i = 0; i < held; ++i) text += std::string(cards[i]) + " ";
      Table t(text.c_str(), "9Sa", "9Sb 9Ha");
      Pointer ops;
      t.game.ops = &ops;
      t.game.DealtCardsPerHand = hand;
      t.game.PrefAutoDialog = true;
      t.game.TurnPhase = PhaseTakeCard;
      t.game.PlayerMayMeld = 0;
      ReturnCursorToPlay(t.game);
      EXPECT_EQ(ops.stock, held < hand ? 1 : 0);
    }
  }
}

// Options changed during a round apply from the next deal: the round keeps its deck, its hand
// size and its dix.
TEST(RoundSizes, ARoundKeepsWhatItWasDealtWith) {
  WonTrick t;
  t.game.PrefStock64 = true;
  t.game.PrefDeal16 = true;
  EXPECT_EQ(CardsPerHand(t.game), 12);
  EXPECT_EQ(LowestRank(t.game), RankNine);
  EXPECT_TRUE(IsDix(t.game, ParseCard("9Ha")));
  t.Meld({"9Ha"});
  EXPECT_EQ(t.game.RoundLog.back().Description, "Exchanged Dix");
}

TEST(RestartRound, ReplaysTheDealWithTheDealtTrump) {
  Game game;
  RecordingTableOps ops;
  platform::FixedClock clock;
  game.ops = &ops;
  game.clock = &clock;
  game.rng.Seed(9);
  game.PrefQuickDeal = game.PrefNoAnimation = true;
  StartNewGame(game);
  const std::string hand = HandText(game, SidePlayer);
  const int trump = game.TrumpCard;
  game.Deck[game.DeckCount] = CardCode(LowestRank(game), game.TrumpSuit, 1);  // as a dix exchange leaves it
  ops.boxAnswers = {1};
  ASSERT_TRUE(CmdRestartRound(game));
  EXPECT_EQ(game.Deck[game.DeckCount], trump);
  if (game.SideToLead == SidePlayer) {
    EXPECT_EQ(HandText(game, SidePlayer), hand);
  }
  // A round whose size no longer matches is shuffled afresh.
  game.PrefDeal16 = true;
  ops.boxAnswers = {1};
  ASSERT_TRUE(CmdRestartRound(game));
  EXPECT_EQ(game.DealtCardsPerHand, 16);
  EXPECT_EQ(CountStockRemaining(game) + game.PlayerCardCount + game.OpponentCardCount + game.TrickCardCount, 48);
}

}  // namespace
}  // namespace pinochle
