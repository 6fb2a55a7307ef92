// A round played by mouse on the real window, from a seeded deal with a few cards handed to the
// player: play by right click and by a drag onto the trick area, win tricks, select by left
// clicks and lay a marriage by a click right of the hand, start a meld and extend it, a refused
// reuse of a melded card, Undo before the draw and its refusal after, the stock card dragged onto
// the hand strip and clicked, then the round played out to its end (the penultimate stock card's
// box, a refused follow in the play-off); the knock on the mat; Play protect's pop-up. The
// table stays sound after every gesture.
#include <algorithm>

#include "pinochle/engine/player_moves.h"
#include "pinochle/engine/round.h"
#include "pinochle/ui/tests/main_test_support.h"
#include "platform/forms/raster.h"

namespace {

using namespace pmaintest;
using pinochle::CardCode;
using pinochle::SameCard;

int PlayerSlotOf(const pinochle::Game& g, int card) { return pinochle::FindPlayerSlotOfCard(g, card); }

// Hands the player the given cards (taken from the opponent or the stock, in exchange for
// player cards not asked for), keeping every card in one place.
void GivePlayer(Table& t, const std::vector<int>& wanted) {
  pinochle::Game& g = t.g();
  auto isWanted = [&](int card) {
    return std::any_of(wanted.begin(), wanted.end(), [&](int w) { return SameCard(w, card); });
  };
  for (int w : wanted) {
    if (PlayerSlotOf(g, w) > 0) continue;
    int spare = 0;
    for (int s = 1; s <= g.PlayerSlotCount && spare == 0; ++s)
      if (g.PlayerHand[s] != pinochle::EmptySlot && !isWanted(g.PlayerHand[s])) spare = s;
    ASSERT_GT(spare, 0);
    int* where = nullptr;
    for (int s = 1; s <= g.OpponentSlotCount && !where; ++s)
      if (SameCard(g.OpponentHand[s], w)) where = &g.OpponentHand[s];
    for (int i = g.StockNext; i < g.DeckCount && !where; ++i)
      if (SameCard(g.Deck[i], w)) where = &g.Deck[i];
    ASSERT_NE(where, nullptr) << pinochle::CardText(w) << " is the turned-up trump";
    std::swap(*where, g.PlayerHand[spare]);
  }
  pinochle::SortPlayerHand(g, pinochle::Mode1);
  pinochle::SortOpponentHand(g);
  pinochle::LayoutPlayerHand(g, pinochle::Mode1, false);
  t.w().DrawPlayerHand(pinochle::Mode1);
  t.w().DrawOpponentHand(pinochle::Mode1);
  ASSERT_TRUE(Sound(g));
}

void ClickSlot(Table& t, int card, Qt::MouseButton b = Qt::LeftButton) {
  const int slot = PlayerSlotOf(t.g(), card);
  ASSERT_GT(slot, 0) << pinochle::CardText(card);
  Click(t.w().PlayerArea, SlotPoint(t.g(), slot), b);
  Settle();
}

void ClickStock(Table& t) {
  Click(t.w().DeckBox, t.w().DeckBox->rect().center());
  Settle();
}

QPoint TrickAreaCentre(Table& t) { return t.w().DiscardArea->geometry().center(); }

// Starts play with the Start button; the player leads the first trick.
void Start(Table& t) {
  ASSERT_TRUE(t.Load());
  ASSERT_TRUE(t.g().WaitingForStart);
  Click(t.w().picStatusBar, StartButton(t.w()));
  Settle();
  ASSERT_FALSE(t.g().WaitingForStart);
  ASSERT_FALSE(t.g().NoRoundRunning);
  ASSERT_EQ(t.g().TurnPhase, pinochle::PhasePlayCard);
  ASSERT_EQ(t.g().SideToLead, pinochle::SidePlayer);
}

bool Shown(const TestMain& w, const std::string& start) {
  return std::any_of(w.boxes.begin(), w.boxes.end(), [&](const std::string& b) { return b.rfind(start, 0) == 0; });
}

TEST(RoundByMouse, PlaysMeldsDrawsAndUndoesThroughTheWindow) {
  Table t(5, [](pinochle::Game& g) {
    g.PrefNoAnimation = true;
    g.PrefQuickDeal = true;
  });
  Start(t);
  pinochle::Game& g = t.g();
  const int trump = g.TrumpSuit;
  int s1 = 0, s2 = 0;
  for (int s = 1; s <= 4; ++s)
    if (s != trump) (s1 == 0 ? s1 : s2 == 0 ? s2 : s) = s;
  const int aceA = CardCode(pinochle::RankAce, trump, 1), aceB = CardCode(pinochle::RankAce, trump, 2);
  const int king1 = CardCode(pinochle::RankKing, s1, 1), queen1 = CardCode(pinochle::RankQueen, s1, 1);
  const int king2 = CardCode(pinochle::RankKing, s2, 1), queen2 = CardCode(pinochle::RankQueen, s2, 1);
  GivePlayer(t, {aceA, aceB, king1, queen1, king2, queen2});

  // A right click on a card plays it; the trump Ace wins the trick.
  ClickSlot(t, aceA, Qt::RightButton);
  ASSERT_TRUE(Sound(g));
  EXPECT_EQ(g.TrickCardCount, 2);
  EXPECT_EQ(g.PlayerTricksWon, 1);
  ASSERT_EQ(g.TurnPhase, pinochle::PhaseTakeCard);

  // Two left clicks select the marriage; a click right of the hand lays it.
  ClickSlot(t, king1);
  ClickSlot(t, queen1);
  EXPECT_EQ(g.SelectedCount, 2);
  const int melds = g.MeldSerial;
  Click(t.w().PlayerArea, RightOfHand(g));
  Settle();
  ASSERT_TRUE(Sound(g));
  ASSERT_EQ(g.MeldSerial, melds + 1);
  EXPECT_EQ(g.LastMeld.Type, pinochle::MeldMarriage);
  EXPECT_EQ(g.PlayerRoundScore, 20);
  EXPECT_TRUE(g.MeldsPending);

  // Undo before the draw takes the marriage back; it is laid again.
  t.w().menuPlayerUndo->setEnabled(true);
  t.w().CmdUndo();
  ASSERT_TRUE(Sound(g));
  EXPECT_FALSE(g.MeldsPending);
  EXPECT_EQ(g.PlayerRoundScore, 0);
  EXPECT_EQ(g.SelectedCount, 0);
  ClickSlot(t, king1);
  ClickSlot(t, queen1);
  Click(t.w().PlayerArea, RightOfHand(g));
  Settle();
  EXPECT_EQ(g.PlayerRoundScore, 20);

  // The stock card dragged onto the hand strip goes into the hand; the opponent draws too.
  const int stockBefore = g.StockNext;
  Drag(t.w(), t.w().DeckBox, t.w().DeckBox->rect().center(), t.w().PlayerArea->geometry().center());
  Settle();
  ASSERT_TRUE(Sound(g));
  EXPECT_EQ(g.StockNext, stockBefore + 2);
  EXPECT_EQ(g.PlayerCardCount, 12);
  ASSERT_EQ(g.TurnPhase, pinochle::PhasePlayCard);

  // Undo after the draw is refused: the turn's meld stands.
  t.w().actionMessages.clear();
  t.w().CmdUndo();
  EXPECT_EQ(t.w().actionMessages, std::vector<int>{17});
  EXPECT_EQ(g.PlayerRoundScore, 20);

  // A drag onto the trick area plays the card: the second trump Ace wins too.
  Drag(t.w(), t.w().PlayerArea, SlotPoint(g, PlayerSlotOf(g, aceB)), TrickAreaCentre(t));
  Settle();
  ASSERT_TRUE(Sound(g));
  EXPECT_EQ(g.TrickCardCount, 4);
  EXPECT_EQ(g.PlayerTricksWon, 2);
  ASSERT_EQ(g.TurnPhase, pinochle::PhaseTakeCard);

  // A melded card cannot start a meld of its own.
  t.w().actionMessages.clear();
  ClickSlot(t, king1);
  Click(t.w().PlayerArea, RightOfHand(g));
  Settle();
  EXPECT_EQ(t.w().actionMessages, std::vector<int>{19});
  EXPECT_EQ(g.PlayerRoundScore, 20);
  {
    // The refusal stands in the status bar's message field, in the error colours.
    const pinochle::StatusBarLayout& bar = t.w().StatusBar;
    EXPECT_EQ(t.w().ActionMessages.ErrorMessage, "You must use a card from your hand.");
    EXPECT_EQ(t.w().StatusBarHitTest(bar.MessageFieldLeft + 3, 4), pinochle::FieldError);
    const QRgb fill = t.w().picStatusBar->Image().pixel(bar.MessageFieldLeft + bar.MessageFieldWidth - 3, 3);
    EXPECT_EQ(fill & 0xFFFFFF, platform::forms::FromStoredColour(g.PrefErrorBackColor) & 0xFFFFFF);
  }
  t.w().CmdUndo();  // with cards selected: clears the selection
  EXPECT_EQ(g.SelectedCount, 0);

  // One King starts a meld in progress; its Queen, clicked onto the group, completes it.
  ClickSlot(t, king2);
  Click(t.w().PlayerArea, RightOfHand(g));
  Settle();
  ASSERT_TRUE(Sound(g));
  ASSERT_GT(g.MeldInProgress, 0);
  EXPECT_EQ(g.PlayerRoundScore, 20);
  ClickSlot(t, queen2);
  ClickSlot(t, king2);
  ASSERT_TRUE(Sound(g));
  EXPECT_EQ(g.MeldInProgress, 0);
  EXPECT_EQ(g.LastMeld.Type, pinochle::MeldMarriage);
  EXPECT_EQ(g.PlayerRoundScore, 40);

  // A click on the stock takes its card.
  ClickStock(t);
  ASSERT_TRUE(Sound(g));
  EXPECT_EQ(g.StockNext, stockBefore + 4);

  // The rest of the round: the lowest card each turn, the stock clicked after each win. In the
  // play-off an illegal follow is refused and nothing is played.
  const int serial = g.RoundSerial;
  bool refusedFollow = false;
  int lastStockTrickWinner = 0;
  for (int step = 0; step < 400 && g.RoundSerial == serial && !g.NoRoundRunning; ++step) {
    if (g.TrickState == pinochle::StockPhase) lastStockTrickWinner = g.LastTrickWinner;
    if (g.TurnPhase == pinochle::PhaseTakeCard) {
      ClickStock(t);
    } else if (g.TurnPhase == pinochle::PhasePlayCard) {
      std::vector<int> cards;
      for (int s = 1; s <= g.PlayerSlotCount; ++s)
        if (g.PlayerHand[s] != pinochle::EmptySlot) cards.push_back(g.PlayerHand[s]);
      std::sort(cards.begin(), cards.end(),
                [](int a, int b) { return pinochle::GetCardRank(a) < pinochle::GetCardRank(b); });
      int card = cards.front();
      if (g.TrickState == pinochle::PlayOff && g.SideToLead == pinochle::SideOpponent) {
        const int led = g.TrickCards[g.TrickCardCount];
        auto refusal = [&](int c) {
          std::vector<int> others;
          for (int o : cards)
            if (o != c) others.push_back(o);
          return pinochle::FollowRefusal(g, c, led, others);
        };
        const auto illegal = std::find_if(cards.begin(), cards.end(), [&](int c) { return refusal(c) != 0; });
        if (illegal != cards.end() && !refusedFollow) {
          const int tricks = g.TrickCardCount;
          t.w().actionMessages.clear();
          ClickSlot(t, *illegal, Qt::RightButton);
          EXPECT_EQ(g.TrickCardCount, tricks);
          ASSERT_EQ(t.w().actionMessages.size(), 1u);
          EXPECT_EQ(t.w().actionMessages[0], refusal(*illegal));
          refusedFollow = true;
        }
        card = *std::find_if(cards.begin(), cards.end(), [&](int c) { return refusal(c) == 0; });
      }
      ClickSlot(t, card, Qt::RightButton);
    } else {
      Settle();
    }
    if (g.RoundSerial == serial && !g.NoRoundRunning) {
      ASSERT_TRUE(Sound(g)) << "step " << step;
    }
  }
  EXPECT_TRUE(g.RoundSerial != serial || g.NoRoundRunning) << "the round did not end";
  EXPECT_GE(t.w().endRounds, 1);
  EXPECT_TRUE(refusedFollow) << "no chance to follow illegally in this deal";
  // The opponent takes the penultimate stock card face up when it won the last stock trick.
  EXPECT_EQ(Shown(t.w(), "Penultimate Stock Card: Opponent is taking the "),
            lastStockTrickWinner == pinochle::SideOpponent);
  EXPECT_EQ(t.w().MaxBodyDepth(), 1);
}

TEST(RoundByMouse, AClickOnTheMatKnocksOnlyWhenTheGoalIsReached) {
  Table t(5, [](pinochle::Game& g) { g.PrefNoAnimation = true; });
  Start(t);
  pinochle::Game& g = t.g();
  const QPoint freeMat(t.w().Table->width() - 8, 8);
  // Short of the goal: refused.
  t.w().actionMessages.clear();
  Click(t.w().Table, freeMat);
  Settle();
  EXPECT_EQ(t.w().actionMessages, std::vector<int>{20});
  EXPECT_FALSE(g.NoRoundRunning);
  // With the round's points reaching the goal the click knocks and the round is scored.
  g.GamePointsPlayer = g.Goal - 10;
  g.PlayerRoundScore = 10;
  g.RoundLog.push_back({pinochle::SidePlayer, "Trick", 10, 0, 0});
  const int knocks = g.KnockCount;
  Click(t.w().Table, freeMat);
  Settle();
  EXPECT_EQ(g.KnockCount, knocks + 1);
  EXPECT_TRUE(g.LastRoundEndedByKnock);
  EXPECT_GE(t.w().endRounds, 1);
  EXPECT_FALSE(g.CommandBusy);
  EXPECT_EQ(t.w().MaxBodyDepth(), 1);
}

TEST(RoundByMouse, PlayProtectPlaysFromThePopupAndWarnsOnASecondRightClick) {
  Table t(5, [](pinochle::Game& g) {
    g.PrefNoAnimation = true;
    g.PrefConfirmPlay = true;
  });
  Start(t);
  pinochle::Game& g = t.g();
  const int card = g.PlayerHand[1];
  // The right click opens the pop-up with the card's play item; choosing it plays the card.
  t.w().popupChoice = "menuDiscard";
  ClickSlot(t, card, Qt::RightButton);
  Settle();
  EXPECT_EQ(t.w().popupsShown, 1);
  EXPECT_EQ(t.w().popupPlayItem, "Play " + pinochle::GetCardName(card));
  EXPECT_EQ(PlayerSlotOf(g, card), 0) << "the card was played";
  EXPECT_TRUE(SameCard(g.TrickCards[1], card));
  ASSERT_TRUE(Sound(g));
  // Back to a play: a right click marks a card for the pop-up (closed unchosen); a second right
  // click on it only warns.
  for (int i = 0; i < 4 && g.TurnPhase != pinochle::PhasePlayCard; ++i) ClickStock(t);
  ASSERT_EQ(g.TurnPhase, pinochle::PhasePlayCard);
  const int next = g.PlayerHand[pinochle::FindFirstPlayerCardSlot(g)];
  const int tricks = g.TrickCardCount;
  ClickSlot(t, next, Qt::RightButton);
  t.w().actionMessages.clear();
  ClickSlot(t, next, Qt::RightButton);
  EXPECT_EQ(t.w().actionMessages, std::vector<int>{18});
  EXPECT_EQ(g.TrickCardCount, tricks);
  EXPECT_GT(PlayerSlotOf(g, next), 0);
  // Beside the hand the pop-up has no play item.
  Click(t.w().PlayerArea, QPoint(t.w().PlayerArea->width() - 2, 10), Qt::RightButton);
  Settle();
  EXPECT_EQ(t.w().popupPlayItem, "");
}

}  // namespace
