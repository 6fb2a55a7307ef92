// The player-action entries as the mouse, the Assistant and the AutoPlayer call them: the hand
// and meld hit tests, where a click on the melds goes, the refusals of the stock and pile
// entries, taking from an empty pile, the confirmed right-click discard, and the question
// before the lay-offs end after the opponent went down.
#include "gin/actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gin/card_text.h"
#include "gin/cards.h"
#include "gin/player_moves.h"
#include "gin/table_ops.h"
#include "gin/tests/turn_fixtures.h"
#include "platform/runtime/clock.h"

namespace gin {
namespace {

using turn_fixtures::C;

struct Table : turn_fixtures::PlayerTurnFixture {
  Table(const std::string& player, const std::string& opponent, const std::string& pile,
        const std::vector<std::string>& melds = {}, int phase = PhaseMeldOrDiscard, const std::string& stockTop = "")
      : PlayerTurnFixture(player, opponent, pile, melds, phase, stockTop, 9, 4) {}
};

TEST(HandIndexAt, GapsResolveLeftAndTheGroupBlockMisses) {
  Game game;
  // Slots: 1 AC, 2 2C, 3 gap, 4 3C, 5-8 the group's block, 9 5D (the group).
  SetHand(game, SidePlayer, "AC 2C -- 3C -- -- -- -- 5D");
  game.PlayerGroupStart = 5;
  game.HandGapSlots = 4;
  game.PlayerHandLeft = 100;
  game.PlayerCardStep = 18;
  game.CardDrawWidth = 71;
  game.PlayerHandWidth = 8 * 18 + 71;
  struct Case {
    int x;
    int slot;
  };
  const Case cases[] = {
      {99, 0},   {100, 1}, {117, 1}, {118, 2}, {136, 2},  // a single gap belongs to the card left of it
      {154, 4},  {172, 4}, {208, 4},                      // three gaps of the block still resolve left
      {226, 0},                                           // the fourth gap of the block is a miss
      {244, 9},  {262, 9}, {315, 9},                      // right of the last slot: the last card
      {316, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    HandIndexAt(game, Mode803, 1, c.x, 50);
    EXPECT_EQ(game.DropSlot, c.slot);
    EXPECT_EQ(game.GestureX, c.x);
  }
}

TEST(HandIndexAt, AboveAStaggeredCardItFindsTheCardToTheLeftOnlyUnderThePointer) {
  Game game;
  SetHand(game, SidePlayer, "AC 2H");  // clubs drawn lowest, hearts at the top of the strip
  game.PrefStaggerHand = true;
  game.StaggerOffsets[0] = 49;
  game.StaggerOffsets[3] = 0;
  game.PlayerHandLeft = 0;
  game.PlayerCardStep = 18;
  game.CardDrawWidth = 71;
  game.PlayerHandWidth = 18 + 71;
  // Over the ace of clubs' slot but above its top: the two of hearts is not to the left.
  HandIndexAt(game, Mode800, 1, 10, 20);
  EXPECT_EQ(game.DropSlot, 0);
  // Position only: the slot under x.
  HandIndexAt(game, Mode803, 1, 10, 20);
  EXPECT_EQ(game.DropSlot, 1);
  // The hearts card is on top; low down over its slot it is that card.
  SetHand(game, SidePlayer, "2H AC");
  HandIndexAt(game, Mode800, 1, 30, 20);  // slot 2 (clubs, top 49): above it, 2H covers x = 30
  EXPECT_EQ(game.DropSlot, 1);
  HandIndexAt(game, Mode800, 1, 80, 20);  // beyond the hearts card's drawn width
  EXPECT_EQ(game.DropSlot, 0);
  HandIndexAt(game, Mode800, 1, 30, 60);  // below the clubs card's top
  EXPECT_EQ(game.DropSlot, 2);
}

TEST(MeldCardAt, ColumnsRowsAndMisses) {
  Game game;
  AddTableMeld(game, "7H 8H 9H");
  AddTableMeld(game, "KS KH KD KC");
  game.MeldColumnPitch = 71;
  game.CardDrawWidth = 71;
  game.CardHeight = 96;
  game.MeldRowStep = 16;
  EXPECT_EQ(MeldCardAt(game, 10, 5), C("9H"));
  EXPECT_EQ(MeldCardAt(game, 10, 20), C("8H"));
  EXPECT_EQ(MeldCardAt(game, 10, 100), C("7H"));  // the last card's whole face
  EXPECT_EQ(MeldCardAt(game, 10, 129), 0);        // below the column
  EXPECT_EQ(MeldCardAt(game, 80, 60), game.TableMelds[2].Cards[4]);
  EXPECT_EQ(MeldCardAt(game, 142, 5), game.TableMelds[2].Cards[1]);
  EXPECT_EQ(MeldCardAt(game, 143, 5), 0);  // right of the last column
}

TEST(PlayerActions, TheStockAndPileEntriesRefuseOutsideTheDraw) {
  struct Case {
    const char* what;
    int phase;
    bool selection, emptyStock, noRound;
    bool stock;  // the stock entry, else the pile entry
    int message;
  };
  const Case cases[] = {
      {"stock after the draw", PhaseMeldOrDiscard, false, false, false, true, MsgDiscardToEnd},
      {"stock with cards selected", PhaseTakeCard, true, false, false, true, MsgDeselectFirst},
      {"stock exhausted", PhaseTakeCard, false, true, false, true, MsgNoMoreCards},
      {"stock before the deal, the opponent to move", PhaseSettingUp, false, false, true, true, MsgWaitForTurn},
      {"pile after the draw", PhaseMeldOrDiscard, false, false, false, false, MsgDiscardToEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t("2C 3C 5H 6H 9D KH KS QS QD JD", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1", {}, c.phase);
    if (c.selection) {
      t.game.PlayerCardSelected[1] = true;
      t.game.SelectedCount = 1;
    }
    if (c.emptyStock) t.game.StockNext = t.game.DeckCount + 1;
    if (c.noRound) {
      t.game.NoRoundRunning = true;
      t.game.SideToMove = SideOpponent;
    }
    const std::string before = DescribeGame(t.game);
    const bool taken = c.stock ? HandleStockClick(t.game, 1, 3, 4) : TakeDiscard(t.game, 1, 3, 4);
    EXPECT_FALSE(taken);
    EXPECT_EQ(t.LastMessage(), c.message);
    EXPECT_EQ(DescribeGame(t.game), before);
    EXPECT_EQ(t.game.GestureX, 3);
  }
}

TEST(PlayerActions, TakingFromAnEmptyPileTakesNothingAndSaysSo) {
  Table t("2C 3C 5H 6H 9D KH KS QS QD JD", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "", {}, PhaseTakeCard);
  const std::string before = DescribeGame(t.game);
  EXPECT_FALSE(TakeDiscard(t.game, 1, 1, 1));
  EXPECT_EQ(DescribeGame(t.game), before);
  EXPECT_EQ(t.game.TurnPhase, PhaseTakeCard);
  EXPECT_EQ(t.game.CardTakenFromPile, 0);
  EXPECT_FALSE(t.game.MeldsPending);
}

TEST(PlayerActions, AClickOnTheMeldsLaysOffOnTheColumnUnderItOrStartsAMeldBelowIt) {
  Table t("9D 2C 3C 4C 5H 6H KH TH 9S", "AS 2S 3S 4D 5D 6S 8C 8H TC TD", "JD1", {"KD KC KS", "6D 7D 8D"});
  t.game.KnockState = SideOpponent;  // the player lays off after the opponent went down
  t.game.DiscardReserve = 0;
  ASSERT_EQ(CheckInvariants(t.game), "");

  // With nothing selected a click explains itself.
  HandleMeldAreaClick(t.game, 1, 80, 10);
  EXPECT_EQ(t.LastMessage(), MsgSelectFirst);

  // Over column 2 (x 80 with a pitch of 71): the nine goes onto 6-7-8 of diamonds.
  ASSERT_TRUE(TogglePlayerCardSelection(t.game, t.Slot("9D")));
  HandleMeldAreaClick(t.game, 1, 80, 10);
  EXPECT_EQ(t.game.TableMelds[2].Count, 4);
  EXPECT_EQ(t.game.TableMelds[2].TopRank, 9);
  EXPECT_EQ(t.Slot("9D"), 0);

  // Below column 1's cards: a new meld.
  for (const char* card : {"2C", "3C", "4C"}) ASSERT_TRUE(TogglePlayerCardSelection(t.game, t.Slot(card)));
  HandleMeldAreaClick(t.game, 1, 10, 200);
  ASSERT_EQ(t.game.MeldCount, 3);
  EXPECT_EQ(t.game.TableMelds[3].Kind, KindRun);
  EXPECT_EQ(t.game.TableMelds[3].Count, 3);

  // Over column 1 a card that does not fit is refused and stays in the hand.
  ASSERT_TRUE(TogglePlayerCardSelection(t.game, t.Slot("TH")));
  HandleMeldAreaClick(t.game, 1, 10, 10);
  EXPECT_EQ(t.LastMessage(), MsgInvalidMeld);
  EXPECT_NE(t.Slot("TH"), 0);
  EXPECT_EQ(CheckInvariants(t.game), "");
}

TEST(PlayerActions, AShortNewMeldWaitsForTheUnfinishedOneToBeCompleted) {
  Table t("2C 3C 4C 5H 6H 9D KH KS QS QD JD", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1");
  ASSERT_TRUE(TogglePlayerCardSelection(t.game, t.Slot("KH")));
  MeldSelectedAsNew(t.game, 1, 5, 5);  // a lone king: an unfinished meld
  ASSERT_EQ(t.game.MeldCount, 1);
  ASSERT_TRUE(TogglePlayerCardSelection(t.game, t.Slot("5H")));
  MeldSelectedAsNew(t.game, 1, 5, 5);
  EXPECT_EQ(t.LastMessage(), MsgUnfinishedMeld);
  EXPECT_EQ(t.game.MeldCount, 1);
  // The mat refuses too while the last meld is unfinished.
  t.ops.calls.clear();
  HandleTableClick(t.game, 1, 5, 5);
  EXPECT_EQ(t.LastMessage(), MsgUnfinishedMeld);
  // Completing the kings lets play go on.
  ClearCardSelection(t.game);
  for (const char* card : {"KS"}) ASSERT_TRUE(TogglePlayerCardSelection(t.game, t.Slot(card)));
  HandleMeldAreaClick(t.game, 1, 5, 5);
  ASSERT_EQ(t.game.TableMelds[1].Count, 2);
  ASSERT_EQ(t.game.TableMelds[1].Kind, KindSet);
  EXPECT_EQ(CheckInvariants(t.game), "");
}

TEST(HandleHandClick, ALeftDropReordersStartsAGroupOrGoesToTheFrontAndAClickSelects) {
  // The strip: the hand starts 20 pixels in, one step of 18 per slot, 7 cards (right end 199).
  struct Case {
    const char* what;
    int phase, dragged;
    bool reorder;
    int x;
    const char* hand;  // after the gesture
    int group, selected, message;  // the last action message (0: cleared only)
  };
  const Case cases[] = {
      {"dropped on slot 4: the card moves there", PhaseMeldOrDiscard, 1, true, 20 + 3 * 18 + 1,
       "3C 4C 5H 2C 6H 9D KH", NoGroup, 0, 0},
      {"dropped right of the hand: a set-aside group", PhaseMeldOrDiscard, 1, true, 205,
       "-- 3C 4C 5H 6H 9D KH -- -- -- -- 2C", 8, 0, 0},
      {"dropped left of the hand: the front", PhaseMeldOrDiscard, 4, true, 10, "5H 2C 3C 4C 6H 9D KH", NoGroup, 0, 0},
      {"a click on a card selects it", PhaseMeldOrDiscard, 2, false, 20 + 18 + 1, "2C 3C 4C 5H 6H 9D KH", NoGroup, 1,
       0},
      {"a click before the draw explains itself", PhaseTakeCard, 2, false, 20 + 18 + 1, "2C 3C 4C 5H 6H 9D KH",
       NoGroup, 0, MsgTakeCardFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t("2C 3C 4C 5H 6H 9D KH", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1", {}, c.phase);
    t.game.PlayerHandLeft = 20;
    t.game.PlayerCardStep = 18;
    t.game.CardDrawWidth = 71;
    t.game.PlayerHandWidth = 6 * 18 + 71;
    t.game.DraggedSlot = c.dragged;
    t.game.HandReorderTarget = c.reorder;
    HandleHandClick(t.game, HandClickLeft, c.x, 50);
    EXPECT_EQ(HandText(t.game, SidePlayer), c.hand);
    EXPECT_EQ(t.game.PlayerGroupStart, c.group);
    EXPECT_EQ(t.game.SelectedCount, c.selected);
    EXPECT_EQ(t.LastMessage(), c.message);
    EXPECT_EQ(t.game.DraggedSlot, 0);
    EXPECT_EQ(CheckInvariants(t.game), "");
  }
}

TEST(PlayerActions, ARightClickDiscardNeedsADoubleClickWhenConfirmationIsOn) {
  Table t("2C 3C 4C 5H 6H 9D KH KS QS QD JD", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1");
  t.game.PrefConfirmDiscard = true;
  t.game.PlayerHandLeft = 0;
  t.game.PlayerCardStep = 18;
  t.game.PlayerHandWidth = 10 * 18 + 71;
  const std::string before = DescribeGame(t.game);
  const int x = HandSlotClickX(t.game, t.Slot("QS"));
  HandleHandClick(t.game, HandClickRight, x, 50);
  EXPECT_EQ(DescribeGame(t.game), before);
  HandleHandClick(t.game, HandClickRight, x, 50);
  EXPECT_EQ(t.LastMessage(), MsgRightClickTwice);
  EXPECT_EQ(DescribeGame(t.game), before);
  // The pop-up's discard command throws it.
  t.game.DraggedSlot = t.Slot("QS");
  HandleHandClick(t.game, HandClickDiscard, 0, 0);
  EXPECT_EQ(t.Slot("QS"), 0);
  EXPECT_EQ(CheckInvariants(t.game), "");
}

TEST(PlayerActions, ARightClickAfterTheOpponentWentDownDoesNotDiscard) {
  Table t("2C 3C 4C 5H 6H 9D KH KS QS QD", "AS 2S 3S 4D 5D 6D 8C 8H TC TD", "9H1");
  t.game.KnockState = SideOpponent;
  t.game.DiscardReserve = 0;
  t.game.PlayerHandLeft = 0;
  t.game.PlayerCardStep = 18;
  t.game.PlayerHandWidth = 9 * 18 + 71;
  const std::string before = DescribeGame(t.game);
  HandleHandClick(t.game, HandClickRight, HandSlotClickX(t.game, 1), 50);
  EXPECT_EQ(t.LastMessage(), MsgDiscardToEnd);
  // Nor does the pop-up's command or a middle click (treated as a right click).
  t.game.DraggedSlot = 1;
  HandleHandClick(t.game, HandClickDiscard, 0, 0);
  EXPECT_EQ(t.LastMessage(), MsgDiscardToEnd);
  HandleHandClick(t.game, 4, HandSlotClickX(t.game, 1), 50);
  EXPECT_EQ(t.LastMessage(), MsgDiscardToEnd);
  EXPECT_EQ(DescribeGame(t.game), before);
}

TEST(PlayerActions, EndingTheLayoffsAsksOnlyWhenPointsCouldStillBeLaidOff) {
  struct Case {
    bool check;
    int answer;
    bool scored;
  };
  const Case cases[] = {{true, 2, false}, {true, 0, false}, {true, 1, true}, {false, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.check) + " " + std::to_string(c.answer));
    Table t("9D 2C 5H", "AS 2S 3S", "9H1", {"6D 7D 8D", "KD KC KS", "4H 4S 4C", "TH JH QH"});
    t.game.KnockState = SideOpponent;
    t.game.DiscardReserve = 0;
    t.game.PrefCheckMissedLayoff = c.check;
    t.game.PlayerDeadwood = 7;  // the nine of diamonds could still go onto 6-7-8
    t.ops.boxAnswers = {c.answer};
    const int serial = t.game.RoundSerial;
    HandleTableClick(t.game, 1, 5, 5);
    EXPECT_FALSE(t.game.NestedDialogOpen);
    EXPECT_EQ(t.game.RoundSerial != serial, c.scored);
    if (c.check) {
      ASSERT_GE(t.ops.boxTexts.size(), 1u);  // a scored round goes on to the next deal's boxes
      EXPECT_EQ(t.ops.boxTexts[0], "You could layoff more points.\n\nAre you sure you have finished?");
    }
    if (!c.scored) {
      EXPECT_EQ(t.game.TurnPhase, PhaseMeldOrDiscard);
    }
  }
}

}  // namespace
}  // namespace gin
