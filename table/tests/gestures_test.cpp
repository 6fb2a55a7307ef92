// The table played with the mouse on the real window: a seeded round by press, drag and
// release (a drag from the stock into a slot, three cards selected and dropped on the mat, a
// refused discard and Undo, a discard dragged to the pile, a right-click discard), with the
// engine state and the status bar's texts after each step; the guards against re-entry (a
// click storm while glides and pauses run; the pending-event slot; a press during the stock
// lift); a drag that loses its release; and the same round at two window sizes.
#include <QDialog>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <map>

#include "gin/actions.h"
#include "gin/assistant.h"
#include "gin/meld_columns.h"
#include "gin/player_moves.h"
#include "gin/round.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"
#include "platform/forms/raster.h"
#include "platform/runtime/random.h"
#include "table/message_dialog.h"
#include "main_test_support.h"

using namespace maintest;
using gin::Game;

namespace {

// Three slots of the player's hand that form a set or a run of three, or an empty list.
std::vector<int> MeldOfThree(const Game& g) {
  std::vector<int> picks;
  for (int s = 1; s <= g.PlayerSlotCount; ++s)
    if (g.PlayerHand[s] != gin::EmptySlot) picks.push_back(s);
  for (size_t a = 0; a < picks.size(); ++a)
    for (size_t b = a + 1; b < picks.size(); ++b)
      for (size_t c = b + 1; c < picks.size(); ++c) {
        int cards[3] = {g.PlayerHand[picks[a]], g.PlayerHand[picks[b]], g.PlayerHand[picks[c]]};
        const int r0 = gin::GetCardRank(cards[0]), r1 = gin::GetCardRank(cards[1]), r2 = gin::GetCardRank(cards[2]);
        const bool set = r0 == r1 && r1 == r2;
        std::vector<int> ranks = {r0, r1, r2};
        std::sort(ranks.begin(), ranks.end());
        const bool oneSuit = gin::GetCardSuit(cards[0]) == gin::GetCardSuit(cards[1]) &&
                             gin::GetCardSuit(cards[1]) == gin::GetCardSuit(cards[2]);
        const bool run = oneSuit && ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1;
        if (set || run) return {picks[a], picks[b], picks[c]};
      }
  return {};
}

int SlotOf(const Game& g, int card) {
  for (int s = 1; s <= g.PlayerSlotCount; ++s)
    if (g.PlayerHand[s] != gin::EmptySlot && gin::SameCard(g.PlayerHand[s], card)) return s;
  return 0;
}

int HighestUnselected(const Game& g) {
  int best = 0;
  for (int s = 1; s <= g.PlayerSlotCount; ++s) {
    if (g.PlayerHand[s] == gin::EmptySlot || g.PlayerCardSelected[s]) continue;
    if (best == 0 || gin::GetCardPointValue(g.PlayerHand[s]) > gin::GetCardPointValue(g.PlayerHand[best])) best = s;
  }
  return best;
}

QPoint StartButton(const table::Main& w) {
  return {w.StatusBar.StatusButtonsLeft + w.StatusBar.ButtonSpanWidth() / 2, 2 + w.StatusBar.StatusButtonSize / 2};
}
QPoint StatusButton(const table::Main& w, int n) {
  return {w.StatusBar.ButtonLeft(n) + w.StatusBar.StatusButtonSize / 2, 2 + w.StatusBar.StatusButtonSize / 2};
}
QPoint MatPoint(const Game& g) {
  return {g.Table.Left + g.Table.Width * 3 / 4, g.Table.Top + g.Table.Height * 3 / 4};
}
QPoint PilePoint(const Game& g) { return {g.DiscardArea.Left + g.CardDrawWidth / 2, g.DiscardArea.Top + 40}; }

// The deal of a seed without a window: what the round starts with.
struct Deal {
  bool opponentWantsUpcard = false;
  int starter = 0;
  std::vector<int> meldCards;  // three cards of the dealt hand that meld
  int deadwoodAfterMeld = 0;   // the eight cards left after the meld and the highest discard
};
Deal DealOf(std::uint64_t seed) {
  Game g;
  platform::FixedClock clock;
  g.clock = &clock;
  g.rng.Seed(seed);
  g.PrefNewGameDealCut = false;
  g.PrefNoStartReminder = true;
  gin::StartNewRound(g);
  Deal d;
  d.opponentWantsUpcard = g.OpponentWantsUpcard;
  d.starter = g.RoundStarter;
  const std::vector<int> picks = MeldOfThree(g);
  int points = 0, high = 0;
  for (int s = 1; s <= g.PlayerSlotCount; ++s) {
    if (g.PlayerHand[s] == gin::EmptySlot || std::find(picks.begin(), picks.end(), s) != picks.end()) continue;
    points += gin::GetCardPointValue(g.PlayerHand[s]);
  }
  const int drawn = g.Deck[g.StockNext];
  points += gin::GetCardPointValue(drawn);
  for (int s = 1; s <= g.PlayerSlotCount; ++s)
    if (g.PlayerHand[s] != gin::EmptySlot && std::find(picks.begin(), picks.end(), s) == picks.end())
      high = std::max(high, gin::GetCardPointValue(g.PlayerHand[s]));
  high = std::max(high, gin::GetCardPointValue(drawn));
  for (int s : picks) d.meldCards.push_back(g.PlayerHand[s]);
  d.deadwoodAfterMeld = points - high;
  return d;
}

// The first seed whose round the player starts with a meld of three in hand that still leaves
// too many points to knock, and whose upcard the opponent does not want.
std::uint64_t ScriptSeed() {
  for (std::uint64_t seed = 1; seed < 500; ++seed) {
    const Deal d = DealOf(seed);
    if (d.starter == gin::SidePlayer && !d.opponentWantsUpcard && d.meldCards.size() == 3 && d.deadwoodAfterMeld > 10)
      return seed;
  }
  return 0;
}

class Gestures : public ::testing::Test {
 protected:
  void SetUp() override { UseDesktop(); }
};

TEST_F(Gestures, AScriptedRoundPlayedByMouse) {
  const std::uint64_t seed = ScriptSeed();
  ASSERT_NE(seed, 0u);
  const Deal deal = DealOf(seed);
  Table t(seed);
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();

  // Start: a press and a release on the Start button.
  Click(w.picStatusBar, StartButton(w));
  ASSERT_FALSE(g.WaitingForStart);
  ASSERT_EQ(g.TurnPhase, gin::PhaseTakeCard);
  EXPECT_EQ(g.StatusMessage, "Your turn.  Take a card.");
  EXPECT_EQ(g.PlayerCardCount, 10);
  EXPECT_TRUE(Sound(g));
  for (int card : deal.meldCards) EXPECT_NE(SlotOf(g, card), 0) << "the same deal as without the window";

  // A refused move: a click on a hand card before a card is taken.
  Click(w.PlayerArea, HandLocal(g, 2));
  EXPECT_EQ(g.ErrorMessage, "Take a card to start your turn.");
  EXPECT_EQ(g.SelectedCount, 0);
  EXPECT_EQ(g.TurnPhase, gin::PhaseTakeCard);
  const QRgb errorBack = platform::forms::FromStoredColour(g.PrefErrorBackColor) | 0xFF000000u;
  EXPECT_EQ(w.picStatusBar->Image().pixel(w.StatusBar.MessageFieldLeft + 2, 4), errorBack)
      << "the refusal shows in the error colours";

  // Drag the top stock card into the hand at slot 3.
  const int drawn = g.Deck[g.StockNext];
  const int stockBefore = g.StockNext;
  Drag(w, w.DeckBox, {20, 20}, HandSlotPoint(g, 3));
  EXPECT_EQ(g.PlayerCardCount, 11);
  EXPECT_EQ(g.StockNext, stockBefore + 1);
  EXPECT_NE(SlotOf(g, drawn), 0);
  EXPECT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  EXPECT_EQ(g.StatusMessage, "Play your turn.  Knock or discard.");
  EXPECT_TRUE(g.ErrorMessage.empty());
  EXPECT_FALSE(g.FloatCardVisible);
  EXPECT_TRUE(Sound(g));

  // A refused move: the stock again.
  Click(w.DeckBox, {20, 20});
  EXPECT_EQ(g.ErrorMessage, "Discard to end your turn.");
  EXPECT_EQ(g.StockNext, stockBefore + 1);
  EXPECT_EQ(g.PlayerCardCount, 11);

  // Select the three cards that meld.
  for (size_t i = 0; i < 3; ++i) {
    Click(w.PlayerArea, HandLocal(g, SlotOf(g, deal.meldCards[i])));
    EXPECT_EQ(g.SelectedCount, static_cast<int>(i) + 1);
    EXPECT_EQ(g.StatusMessage, i < 2 ? "Select at least three cards to meld." : "Click on the table to play the meld.");
  }

  // Drop them on the mat.
  Drag(w, w.PlayerArea, HandLocal(g, SlotOf(g, deal.meldCards[0])), MatPoint(g));
  ASSERT_EQ(g.MeldCount, 1);
  EXPECT_EQ(g.TableMelds[1].Count, 3);
  EXPECT_EQ(g.PlayerCardCount, 8);
  EXPECT_EQ(g.KnockState, gin::SidePlayer) << "the first meld goes down";
  EXPECT_EQ(g.SelectedCount, 0);
  EXPECT_TRUE(Sound(g));

  // A refused discard: too many points left to go down with; nothing changes.
  const int pileBefore = g.DiscardCount;
  const int high = HighestUnselected(g);
  Drag(w, w.PlayerArea, HandLocal(g, high), PilePoint(g));
  EXPECT_EQ(g.ErrorMessage, "Too many points left in hand.");
  EXPECT_EQ(g.DiscardCount, pileBefore);
  EXPECT_EQ(g.PlayerCardCount, 8);
  EXPECT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  EXPECT_FALSE(g.FloatCardVisible);
  EXPECT_TRUE(Sound(g));

  // Undo (the status bar's button 3) takes the meld back.
  Click(w.picStatusBar, StatusButton(w, table::StatusButtonUndo));
  EXPECT_EQ(g.MeldCount, 0);
  EXPECT_EQ(g.PlayerCardCount, 11);
  EXPECT_EQ(g.KnockState, 0);
  EXPECT_TRUE(Sound(g));

  // Discard by dragging a card to the pile: the opponent plays, then it is the player's turn.
  const int thrown = g.PlayerHand[HighestUnselected(g)];
  Drag(w, w.PlayerArea, HandLocal(g, HighestUnselected(g)), PilePoint(g));
  EXPECT_EQ(SlotOf(g, thrown), 0);
  EXPECT_EQ(g.PlayerCardCount, 10);
  EXPECT_FALSE(g.CommandBusy);
  EXPECT_TRUE(Sound(g));
  if (g.KnockState != 0) GTEST_SKIP() << "the opponent went down on its first turn";
  ASSERT_EQ(g.TurnPhase, gin::PhaseTakeCard);
  EXPECT_EQ(g.TurnNumber, 3);
  EXPECT_EQ(g.StatusMessage, "Your turn.  Take a card.");

  // A refused right click before taking a card, then a click on the stock and a right-click
  // discard.
  Click(w.PlayerArea, HandLocal(g, 1), Qt::RightButton);
  EXPECT_EQ(g.ErrorMessage, "You haven't taken a card yet.");
  EXPECT_EQ(g.PlayerCardCount, 10);
  Click(w.DeckBox, {20, 20});
  ASSERT_EQ(g.PlayerCardCount, 11);
  ASSERT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  const int slot = HighestUnselected(g);
  const int card = g.PlayerHand[slot];
  Click(w.PlayerArea, HandLocal(g, slot), Qt::RightButton);
  EXPECT_EQ(SlotOf(g, card), 0);
  EXPECT_EQ(g.PlayerCardCount, 10);
  EXPECT_TRUE(Sound(g));
  EXPECT_EQ(w.MaxBodyDepth(), 1);
}

TEST_F(Gestures, APileClickWithinOnePixelTakesTheDiscardTwoPixelsPutsItBack) {
  Table t(ScriptSeed());
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  Click(w.picStatusBar, StartButton(w));
  ASSERT_EQ(g.TurnPhase, gin::PhaseTakeCard);
  const int top = g.DiscardPile[g.DiscardCount];
  // Two pixels away is no click: the card goes back.
  Press(w.DiscardArea, {30, 40});
  Release(w.DiscardArea, {32, 40});
  EXPECT_EQ(g.DiscardCount, 1);
  EXPECT_EQ(g.PlayerCardCount, 10);
  // One pixel is a click.
  Press(w.DiscardArea, {30, 40});
  Release(w.DiscardArea, {31, 41});
  EXPECT_EQ(g.DiscardCount, 0);
  EXPECT_EQ(g.PlayerCardCount, 11);
  EXPECT_NE(SlotOf(g, top), 0);
  EXPECT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  EXPECT_TRUE(Sound(g));
}

TEST_F(Gestures, ADoubleClickOnTheHandIsTwoClicksAndElsewhereOne) {
  Table t(ScriptSeed());
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  Click(w.picStatusBar, StartButton(w));
  // A double click on the stock takes one card.
  const QPoint at{20, 20};
  Press(w.DeckBox, at);
  Release(w.DeckBox, at);
  QTest::mouseDClick(w.DeckBox, Qt::LeftButton, {}, at);
  Release(w.DeckBox, at);
  EXPECT_EQ(g.PlayerCardCount, 11);
  EXPECT_FALSE(w.DoubleClickPending);
  // A double click on a hand card selects and deselects it.
  const QPoint card = HandLocal(g, 4);
  Press(w.PlayerArea, card);
  Release(w.PlayerArea, card);
  EXPECT_EQ(g.SelectedCount, 1);
  QTest::mouseDClick(w.PlayerArea, Qt::LeftButton, {}, card);
  Release(w.PlayerArea, card);
  EXPECT_EQ(g.SelectedCount, 0);
  EXPECT_TRUE(Sound(g));
}

// The first seed whose round the player starts with the opponent wanting the upcard.
std::uint64_t UpcardSeed() {
  for (std::uint64_t seed = 1; seed < 500; ++seed) {
    const Deal d = DealOf(seed);
    if (d.starter == gin::SidePlayer && d.opponentWantsUpcard) return seed;
  }
  return 0;
}

TEST_F(Gestures, DecliningTheUpcardTheOpponentWantsHandsItTheLead) {
  const std::uint64_t seed = UpcardSeed();
  ASSERT_NE(seed, 0u);
  Table t(seed);
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  Click(w.picStatusBar, StartButton(w));
  ASSERT_TRUE(g.OpponentWantsUpcard);
  const int upcard = g.DiscardPile[1];
  // The same first turn through the stock's player-action entry, off the window.
  Game engine = g;
  gin::RecordingTableOps engineOps;
  engine.ops = &engineOps;
  EXPECT_FALSE(gin::HandleStockClick(engine, gin::ButtonLeft, 0, 0));
  Click(w.DeckBox, {20, 20});
  EXPECT_EQ(gin::DescribeGame(g), gin::DescribeGame(engine)) << "the press and the entry hand the lead over alike";
  EXPECT_EQ(g.TurnPhase, engine.TurnPhase);
  EXPECT_EQ(g.TurnNumber, engine.TurnNumber);
  ASSERT_FALSE(w.boxes.empty());
  EXPECT_EQ(w.boxes.back(), "Switching Lead: Opponent wants discard [OK|||]");
  EXPECT_EQ(g.LeadExchange, 999);
  EXPECT_EQ(g.PlayerCardCount, 10) << "the player drew nothing";
  bool opponentHasIt = false;
  for (int s = 1; s <= g.OpponentSlotCount; ++s) opponentHasIt = opponentHasIt || gin::SameCard(g.OpponentHand[s], upcard);
  bool onTable = false;
  for (int m = 1; m <= g.MeldCount; ++m)
    for (int c = 1; c <= g.TableMelds[m].Count; ++c) onTable = onTable || gin::SameCard(g.TableMelds[m].Cards[c], upcard);
  EXPECT_TRUE(opponentHasIt || onTable) << "the opponent took the upcard";
  EXPECT_FALSE(g.CommandBusy);
  EXPECT_TRUE(Sound(g));
}

// After the opponent went down, a click on the mat ends the player's lay-offs; with the check
// on, points that could still be laid off bring a question first, and "No" changes nothing.
TEST_F(Gestures, TheMissedLayoffQuestionAsksAndClearsTheNestedDialogMark) {
  Table t(ScriptSeed(), [](Game& g) { g.PrefCheckMissedLayoff = true; });
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  Click(w.picStatusBar, StartButton(w));
  // The opponent has gone down with a run of hearts; the player holds the ten of hearts.
  gin::SetHand(g, gin::SidePlayer, "TH 2C 5D 9S KC JD 3S 4H QC 6C");
  gin::SetHand(g, gin::SideOpponent, "2S");
  g.MeldCount = 0;
  gin::AddTableMeld(g, "9H 8H 7H");
  g.KnockState = gin::SideOpponent;
  g.TurnPhase = gin::PhaseMeldOrDiscard;
  g.DiscardReserve = 0;
  g.PlayerDeadwood = gin::SumPlayerDeadwood(g) - 10;  // the ten could go on the run
  w.EnableTableArea(true);
  w.LayoutPlayerHand();
  w.DrawPlayerHand();
  w.answers = {2};
  Click(w.Table, {g.Table.Width - 40, g.Table.Height - 30});
  ASSERT_FALSE(w.boxes.empty());
  EXPECT_EQ(w.boxes.back(),
            "Zir Iveda Zazaredov: You could layoff more points.\n\nAre you sure you have finished? [Yes|No||]");
  EXPECT_FALSE(g.NestedDialogOpen) << "the mark is cleared when the question returns";
  EXPECT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  EXPECT_TRUE(w.roundScores.empty());
  // "Yes": the round is scored.
  w.answers = {1};
  Click(w.Table, {g.Table.Width - 40, g.Table.Height - 30});
  EXPECT_FALSE(g.NestedDialogOpen);
  EXPECT_EQ(w.roundScores.size(), 1u);
}

TEST_F(Gestures, AMiddleClickOnAHandCardDiscardsItAsARightClickDoes) {
  Table t(ScriptSeed());
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  Click(w.picStatusBar, StartButton(w));
  Click(w.DeckBox, {20, 20});
  ASSERT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  const int slot = HighestUnselected(g);
  const int card = g.PlayerHand[slot];
  Click(w.PlayerArea, HandLocal(g, slot), Qt::MiddleButton);
  EXPECT_EQ(SlotOf(g, card), 0);
  EXPECT_EQ(g.PlayerCardCount, 10);
  EXPECT_TRUE(Sound(g));
}

TEST_F(Gestures, WithConfirmDiscardARightClickOffersTheCardInThePopUp) {
  Table t(ScriptSeed(), [](Game& g) { g.PrefConfirmDiscard = true; });
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  Click(w.picStatusBar, StartButton(w));
  Click(w.DeckBox, {20, 20});
  ASSERT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  const int slot = HighestUnselected(g);
  const int card = g.PlayerHand[slot];
  QString caption;
  w.autoClosePopup = false;
  QTimer::singleShot(50, &w, [&] {
    caption = w.menuDiscard->isVisible() ? w.menuDiscard->text() : QString();
    w.menuDiscard->trigger();
    w.menuPopup->close();
  });
  Click(w.PlayerArea, HandLocal(g, slot), Qt::RightButton);
  Settle();
  EXPECT_EQ(caption.toStdString(), "Discard " + gin::GetCardName(card));
  EXPECT_EQ(SlotOf(g, card), 0) << "the pop-up's Discard threw the card";
  EXPECT_EQ(g.PlayerCardCount, 10);
  EXPECT_TRUE(Sound(g));
}

// ---- the pending-event slot ----

class Slot : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDesktop();
    t = std::make_unique<Table>(ScriptSeed());
    t->w().FormLoad();
    Click(t->w().picStatusBar, StartButton(t->w()));
    ASSERT_EQ(t->g().TurnPhase, gin::PhaseTakeCard);
  }
  std::unique_ptr<Table> t;
};

TEST_F(Slot, MovesDuringAStepCollapseToTheNewestAndTheReleaseReplaysAfter) {
  TestMain& w = t->w();
  Game& g = t->g();
  QWidget* stock = w.DeckBox;
  const QPoint target = LocalOf(stock, HandSlotPoint(g, 5), w);
  int step = 0;
  // During the first step two more moves arrive; during the replayed step the release.
  w.onMoveFloat = [&] {
    ++step;
    if (step == 1) {
      Post(stock, QEvent::MouseMove, {60, 60}, Qt::NoButton, Qt::LeftButton);
      Post(stock, QEvent::MouseMove, {80, 90}, Qt::NoButton, Qt::LeftButton);
    } else if (step == 2) {
      Post(stock, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
    }
  };
  Press(stock, {20, 20});
  ASSERT_TRUE(g.StockCardLifted);
  const QPoint start = w.picFloatCard->pos();
  MoveHeld(stock, {40, 40});
  w.onMoveFloat = nullptr;
  ASSERT_EQ(w.moveFloatCalls, 2) << "the older of the two queued moves never runs";
  EXPECT_EQ(w.moveFloatTargets[0], start + QPoint(20, 20));
  EXPECT_EQ(w.moveFloatTargets[1], start + QPoint(60, 70));
  EXPECT_EQ(g.PlayerCardCount, 11) << "the release ran once, after the steps, at its own place";
  EXPECT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  EXPECT_FALSE(w.DragQueueActive);
  EXPECT_FALSE(g.CommandBusy);
  EXPECT_EQ(w.QueuedEventKind, 0);
  EXPECT_EQ(w.MaxBodyDepth(), 1);
  EXPECT_TRUE(Sound(g));
}

TEST_F(Slot, NoMoveIsQueuedAfterARelease) {
  TestMain& w = t->w();
  Game& g = t->g();
  QWidget* stock = w.DeckBox;
  const QPoint target = LocalOf(stock, HandSlotPoint(g, 2), w);
  bool posted = false;
  w.onMoveFloat = [&] {
    if (posted) return;
    posted = true;
    Post(stock, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
    Post(stock, QEvent::MouseMove, {90, 10}, Qt::NoButton, Qt::LeftButton);
  };
  Press(stock, {20, 20});
  MoveHeld(stock, {30, 30});
  EXPECT_EQ(w.moveFloatCalls, 1);
  EXPECT_EQ(g.PlayerCardCount, 11);
  EXPECT_EQ(w.QueuedEventKind, 0);
  EXPECT_TRUE(Sound(g));
}

TEST_F(Slot, APressDuringTheStockLiftIsRefusedAndAQuickClickStillTakesTheCard) {
  TestMain& w = t->w();
  Game& g = t->g();
  const int beeps = w.beeps;
  // While the card is being lifted: a press and a release on the hand, and the stock's own
  // release (a quick click).
  bool posted = false;
  w.onLift = [&] {
    if (posted) return;
    posted = true;
    Post(w.PlayerArea, QEvent::MouseButtonPress, HandLocal(g, 3), Qt::LeftButton, Qt::LeftButton);
    Post(w.PlayerArea, QEvent::MouseButtonRelease, HandLocal(g, 3), Qt::LeftButton, Qt::NoButton);
    Post(w.DeckBox, QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
  };
  Press(w.DeckBox, {20, 20});
  Settle();
  EXPECT_EQ(w.beeps, beeps + 1) << "the hand's press was refused like any busy press";
  EXPECT_EQ(g.SelectedCount, 0);
  EXPECT_EQ(g.PlayerCardCount, 11) << "the quick click took the card";
  EXPECT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  EXPECT_FALSE(g.CommandBusy);
  EXPECT_EQ(w.MaxBodyDepth(), 1);
  EXPECT_TRUE(Sound(g));
}

TEST_F(Slot, ADragThatLosesItsReleaseToABoxIsPutBack) {
  TestMain& w = t->w();
  Game& g = t->g();
  Click(w.DeckBox, {20, 20});
  ASSERT_EQ(g.TurnPhase, gin::PhaseMeldOrDiscard);
  const std::string before = gin::HandText(g, gin::SidePlayer);
  // A card is dragged; a box opens and the release goes to it.
  Press(w.PlayerArea, HandLocal(g, 4));
  MoveHeld(w.PlayerArea, HandLocal(g, 4) + QPoint(10, -40));
  ASSERT_TRUE(g.FloatCardVisible);
  w.realBoxes = true;
  QTimer::singleShot(30, &w, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<table::MessageDialog*>(top); d && d->isVisible()) {
        // The button is let go over the box, and the box is closed.
        QTest::mouseRelease(d, Qt::LeftButton, {}, {5, 5});
        d->Command1[0]->click();
      }
  });
  w.ShowMessageDialog("Look", 1, "OK", "", "", "", 1, "Box");
  Settle(500);
  EXPECT_FALSE(g.FloatCardVisible);
  EXPECT_EQ(g.DraggedSlot, 0);
  EXPECT_EQ(gin::HandText(g, gin::SidePlayer), before);
  // The hand works as before.
  Click(w.PlayerArea, HandLocal(g, 4));
  EXPECT_EQ(g.SelectedCount, 1);
}

// ---- the storm ----

// Presses, moves, releases and double clicks at random places of every area, posted so that
// they arrive while the program's glides, pauses and turns let events run.
class Storm {
 public:
  Storm(TestMain& w, std::uint64_t seed) : w_(w), rng_(seed) {
    areas_ = {w.DeckBox, w.DiscardArea, w.PlayerArea, w.MeldArea, w.Table, w.OpponentArea, w.picStatusBar,
              w.Form,    w.picScoresheet};
  }
  void Burst(int events) {
    for (int i = 0; i < events; ++i) {
      QWidget* a = areas_[static_cast<size_t>(rng_.Between(0, static_cast<int>(areas_.size()) - 1))];
      const QPoint p(rng_.Between(-40, std::max(1, a->width() + 40)), rng_.Between(-40, std::max(1, a->height() + 40)));
      const Qt::MouseButton b = rng_.Between(1, 6) == 1 ? Qt::RightButton : Qt::LeftButton;
      const Qt::KeyboardModifiers mods = rng_.Between(1, 10) == 1 ? Qt::AltModifier : Qt::NoModifier;
      switch (rng_.Between(1, 5)) {
        case 1: Post(a, QEvent::MouseButtonPress, p, b, b, mods); break;
        case 2: Post(a, QEvent::MouseButtonRelease, p, b, Qt::NoButton, mods); break;
        case 3: Post(a, QEvent::MouseButtonDblClick, p, b, b, mods); break;
        default: Post(a, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, mods); break;
      }
    }
  }

 private:
  TestMain& w_;
  platform::Random rng_;
  std::vector<QWidget*> areas_;
};

class ClickStorm : public ::testing::TestWithParam<std::uint64_t> {
 protected:
  void SetUp() override { UseDesktop(); }
};

TEST_P(ClickStorm, NeverCorruptsTheRoundNorRunsTwoBodiesAtOnce) {
  Table t(GetParam(), [](Game& g) {
    g.PrefAutoStart = true;
    g.PrefConfirmDiscard = false;
  });
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  Storm storm(w, GetParam() * 7 + 1);
  int problems = 0, rounds = g.RoundSerial;
  for (int burst = 0; burst < 60 && problems == 0; ++burst) {
    storm.Burst(25);
    // Events are delivered here, with no body running, and inside the bodies they start.
    Settle();
    if (!g.NoRoundRunning && !g.CommandBusy && g.TurnPhase != gin::PhaseOpponent) {
      // The Assistant plays a step as a command does; its moves glide and pause while more
      // events arrive.
      storm.Burst(25);
      g.CommandBusy = true;
      g.CarryOutPlan = true;
      g.SideToMove = gin::SidePlayer;
      w.answers = {1};
      gin::RunAssistant(g);
      if (g.AssistantContinues) {
        gin::SetTurnPhase(g, gin::PhaseMeldOrDiscard);
        w.answers = {1};
        gin::RunAssistant(g);
      }
      g.CommandBusy = false;
    }
    if (!g.NoRoundRunning && !Sound(g)) ++problems;
    EXPECT_TRUE(Sound(g)) << "after burst " << burst;
    EXPECT_LE(w.MaxBodyDepth(), 1) << "after burst " << burst;
    EXPECT_EQ(g.PlayerCardCount, g.PlayerSlotCount - g.PlayerGapCount);
  }
  Settle();
  EXPECT_LE(w.MaxBodyDepth(), 1);
  EXPECT_FALSE(g.CommandBusy);
  EXPECT_GT(g.RoundSerial, rounds) << "the storm's rounds go on to their ends";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClickStorm, ::testing::Values(17u, 18u, 99u));

// ---- the same seeded game at two window sizes ----

struct Played {
  std::vector<gin::RoundRecord> rounds;
  std::vector<int> discards;
  bool operator==(const Played&) const = default;
};

class RecordingMain : public TestMain {
 public:
  using TestMain::TestMain;
  std::vector<int> discards;
  void DrawDiscardTop() override {
    if (game().DiscardCount > 0) discards.push_back(game().DiscardPile[game().DiscardCount] / 10);
    TestMain::DrawDiscardTop();
  }
};

Played PlayAutomatically(int size, std::uint64_t seed, int rounds) {
  UseDesktop();
  Game g;
  platform::FixedClock clock;
  g.clock = &clock;
  g.rng.Seed(seed);
  RecordingMain w(g);
  g.ops = &w;
  w.FormLoad();
  if (size == 1024) w.SetWindowSize1024x768();
  w.RedrawWholeTable();
  // The AutoPlayer's loop: the planner plays the player's hand through the window.
  g.AutoPlayRunning = true;
  w.SetAutoPlayChecked(true);
  g.AutoPlayQuick = true;
  g.AutoPlayerSkill = 3;
  g.CommandBusy = true;
  g.WaitingForStart = false;
  gin::StartNewGame(g, gin::Mode800);
  for (int guard = 0; guard < 5000 && g.RoundCount < rounds; ++guard) {
    g.AiSkill = g.AutoPlayerSkill;
    gin::SetTurnPhase(g, g.PlayerCardCount == 10 && g.KnockState != gin::SideOpponent ? gin::PhaseTakeCard
                                                                                       : gin::PhaseMeldOrDiscard);
    g.SideToMove = gin::SidePlayer;
    g.AssistantContinues = false;
    gin::RunAssistant(g);
    if (g.AssistantContinues) {
      gin::SetTurnPhase(g, gin::PhaseMeldOrDiscard);
      gin::RunAssistant(g);
    }
    EXPECT_TRUE(Sound(g));
  }
  Played p;
  for (int r = 1; r <= g.RoundCount; ++r) p.rounds.push_back(g.RoundTable(r));
  p.discards = w.discards;
  g.AutoPlayRunning = false;
  return p;
}

TEST_F(Gestures, TheSameSeededGamePlaysTheSameAtTwoWindowSizes) {
  for (std::uint64_t seed : {5u, 21u}) {
    const Played small = PlayAutomatically(640, seed, 4);
    const Played large = PlayAutomatically(1024, seed, 4);
    ASSERT_GE(small.rounds.size(), 4u);
    EXPECT_TRUE(small == large) << "seed " << seed;
  }
}

// Splitting and joining meld columns renumbers the melds closed by a gin.
TEST(MeldColumnsAndGin, ASplitOrJoinKeepsTheGinMeldsClosed) {
  Game g;
  g.MeldRowStep = 16;
  g.MeldArea.Height = 100;  // a column of 7 cards reaches the bottom
  gin::AddTableMeld(g, "9H 8H 7H 6H 5H 4H 3H");
  gin::AddTableMeld(g, "KS KD KC");
  gin::AddTableMeld(g, "QC JC TC");  // laid after the gin
  g.GinMeldCount = 2;
  ASSERT_TRUE(gin::SplitTallMeldColumn(g, 1));
  EXPECT_EQ(g.MeldCount, 4);
  EXPECT_EQ(g.GinMeldCount, 3) << "both halves of the gin run stay closed";
  EXPECT_EQ(g.TableMelds[4].Count, 3) << "the meld laid after the gin is still open";
  // Joined again (a taller area): one gin meld fewer.
  g.MeldArea.Height = 400;
  gin::MergeAndSplitMeldColumns(g);
  EXPECT_EQ(g.MeldCount, 3);
  EXPECT_EQ(g.GinMeldCount, 2);
  // A gin meld and a later meld that continue each other stay apart.
  Game h;
  h.MeldArea.Height = 400;
  gin::AddTableMeld(h, "9H 8H 7H");
  gin::AddTableMeld(h, "6H 5H 4H");
  h.GinMeldCount = 1;
  gin::MergeAndSplitMeldColumns(h);
  EXPECT_EQ(h.MeldCount, 2);
  EXPECT_EQ(h.GinMeldCount, 1);
}

}  // namespace
