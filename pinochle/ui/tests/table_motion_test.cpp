// The pinochle table's card motion: the glide's step rule, and whole games played by the
// engine's AutoPlayer pass through the window with every animation on (at zero timings): the
// same decisions as a headless run of the same seed, the floating card put away after every
// move, the won piles matching the trick counts, the stock box in its shape for the phase; and
// a stop of the AutoPlayer ends a glide at once.
#include "table_test_support.h"

#include <QElapsedTimer>
#include <QTimer>
#include <array>

#include "pinochle/engine/hint.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/window_layout.h"
#include "platform/runtime/clock.h"

using namespace pinochletest;

namespace {

// A window that ends the AutoPlayer with the first completed game.
class AutoTable : public QuietTable {
 public:
  using QuietTable::QuietTable;
  bool finished = false;
  bool stopAtGlide = false;
  void RecordCompletedGame(int, int, int) override { finished = true; }
  bool IsAutoPlayChecked() override { return !finished; }
};

// Headless: the same game with the engine's silent table.
class HeadlessOps : public pinochle::TableOps {
 public:
  bool finished = false;
  void RecordCompletedGame(int, int, int) override { finished = true; }
  bool IsAutoPlayChecked() override { return !finished; }
};

void PrepareAutoPlay(pinochle::Game& game, std::uint64_t seed) {
  game.rng.Seed(seed);
  game.PrefNoAnimation = false;
  game.PrefQuickDeal = false;
  game.PrefQuietDeal = true;
  game.AutoPlayRunning = true;
  game.AutoPlayQuick = true;
  game.AutoPlayQuiet = true;
  game.CommandBusy = true;
  pinochle::ResetGameRecord(game, pinochle::Mode1);
  game.RoundStarter = pinochle::SidePlayer;
  game.EvalSide = pinochle::SidePlayer;
}

template <typename Check>
int PlayGame(pinochle::Game& game, const bool& finished, Check check) {
  pinochle::StartNewRound(game);
  pinochle::SetTurnPhase(game, pinochle::PhasePlayCard);
  int passes = 0;
  while (!finished && passes < 4000 && pinochle::AutoPlayerPass(game)) {
    ++passes;
    check();
  }
  return passes;
}

class TableMotion : public TableFixture {};

TEST_F(TableMotion, GlideStepsFollowTheSpeedTheSweepAndTheDeal) {
  Open(800, 72);
  struct Case {
    int speed;
    bool sweep;
    int phase;
    int steps;
  };
  for (const Case c : {Case{3, false, pinochle::PhasePlayCard, 10}, Case{5, false, pinochle::PhasePlayCard, 1},
                       Case{1, false, pinochle::PhasePlayCard, 19}, Case{4, false, pinochle::PhasePlayCard, 6},
                       Case{3, true, pinochle::PhasePlayCard, 60}, Case{3, false, pinochle::PhaseSettingUp, 5}}) {
    window->PrefAnimation = c.speed;
    window->TrickSweepRunning = c.sweep;
    game->TurnPhase = c.phase;
    EXPECT_EQ(window->GlideSteps(300), c.steps) << c.speed << (c.sweep ? " sweep" : "") << " phase " << c.phase;
  }
}

TEST_F(TableMotion, AnimatedGamesDecideAsHeadlessOnesAndPutTheFloatingCardAway) {
  for (std::uint64_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    platform::FixedClock clock;
    pinochle::Game headless;
    HeadlessOps silent;
    headless.ops = &silent;
    headless.clock = &clock;
    PrepareAutoPlay(headless, seed);
    PlayGame(headless, silent.finished, [] {});
    ASSERT_TRUE(silent.finished);

    game = std::make_unique<pinochle::Game>();
    auto table = std::make_unique<AutoTable>(*game);
    table->Float.FrameMs = 0;
    game->ops = table.get();
    game->clock = &clock;
    ASSERT_TRUE(table->ChangeCardSize(72));
    table->SetWindowSize640x480();
    table->show();
    PrepareAutoPlay(*game, seed);
    int checked = 0;
    const pinochle::Game& g = *game;
    PlayGame(*game, table->finished, [&] {
      ++checked;
      ASSERT_FALSE(table->picFloatCard->isVisible()) << "after pass " << checked;
      ASSERT_FALSE(table->FloatCardShown);
      if (g.NoRoundRunning) return;
      int player = 0, opponent = 0;
      for (int t = 1; t <= g.PlayerTricksWon + g.OpponentTricksWon; ++t)
        (table->TrickWinners[t] == pinochle::SidePlayer ? player : opponent)++;
      ASSERT_EQ(player, g.PlayerTricksWon);
      ASSERT_EQ(opponent, g.OpponentTricksWon);
      if (g.TrickState == pinochle::StockPhase && g.StockNext < g.DeckCount) {
        ASSERT_EQ(table->DeckBox->geometry(), Rect(pinochle::StockBoxRaised(g)));
      }
      if (g.TrickState == pinochle::PlayOff) {
        ASSERT_EQ(table->DeckBox->geometry().topLeft(), Rect(pinochle::StockBoxHome(g)).topLeft());
      }
    });
    ASSERT_TRUE(table->finished);
    EXPECT_GT(checked, 20);
    EXPECT_EQ(game->DecisionSignature, headless.DecisionSignature);
    EXPECT_EQ(game->RoundTable, headless.RoundTable);
    window.reset(static_cast<QuietTable*>(table.release()));
    Shot("pinochle-autoplay-end-" + std::to_string(seed));
  }
}

// A window whose AutoPlayer item can be unchecked.
class StoppingTable : public AutoTable {
 public:
  using AutoTable::AutoTable;
  bool stopped = false;
  bool IsAutoPlayChecked() override { return !stopped; }
};

TEST_F(TableMotion, AStopOfTheAutoPlayerEndsAGlideAtOnceAtItsTarget) {
  game = std::make_unique<pinochle::Game>();
  auto table = std::make_unique<StoppingTable>(*game);
  game->ops = table.get();
  ASSERT_TRUE(table->ChangeCardSize(72));
  table->SetWindowSize1024x768();
  table->show();
  game->AutoPlayRunning = true;
  table->PrefAnimation = 1;  // the slowest glide: many steps
  table->Float.FrameMs = 200;
  table->Float.Place(0, 0, game->CardDrawWidth, game->CardHeight);
  table->LoadCardIntoFloat(10);
  // The player unchecks the AutoPlayer while the card is on its way.
  QTimer::singleShot(500, table.get(), [&] { table->stopped = true; });
  QElapsedTimer clock;
  clock.start();
  table->GlideFloatCard(900, 600);
  EXPECT_LT(clock.elapsed(), 2000) << "frames waited after the stop";
  EXPECT_TRUE(table->stopped);
  EXPECT_EQ(table->picFloatCard->pos(), QPoint(900, 600));
  window.reset(table.release());
}

// The deal's packet fans one back more per step on the stock: three with 12-card hands, four
// with 16, and glides as one packet to its first slot.
TEST_F(TableMotion, DealPacketFansItsBacksAndGlidesToTheHand) {
  for (int count : {3, 4}) {
    SCOPED_TRACE(count);
    Open(800, 72);
    pinochle::Game& g = *game;
    window->Float.FrameMs = 0;
    g.PrefNoAnimation = false;
    window->DealPacket(pinochle::SidePlayer, 4, count);
    const int cw = g.CardDrawWidth, step = g.PlayerCardStep;
    ASSERT_TRUE(window->picFloatCard->isVisible());
    EXPECT_EQ(window->picFloatCard->width(), cw + (count - 1) * step);
    EXPECT_EQ(window->picFloatCard->pos(),
              QPoint(window->PlayerArea->x() + g.PlayerHandLeft + 3 * step, window->PlayerArea->y()));
    for (int k = 0; k < count; ++k)
      EXPECT_TRUE(SameBack(window->picFloatCard->Image(), k * step, 0, k + 1 < count ? step : cw, g.CardHeight))
          << "back " << k + 1;
    // The stock box is one card again, its back redrawn.
    EXPECT_EQ(window->DeckBox->width(), pinochle::StockBoxRaised(g).Width);
    window->HideFloatCard();
  }
}

// The whole selection rides in the floating card side by side, one step apart; put back, a
// dragged card glides over its slot.
TEST_F(TableMotion, SelectionLiftAndPutBack) {
  Open(800, 72);
  pinochle::Game& g = *game;
  window->Float.FrameMs = 0;
  g.PrefNoAnimation = false;
  const std::array<int, 3> picked{2, 5, 9};
  for (int s : picked) g.PlayerCardSelected[s] = true;
  g.SelectionCount = 3;
  window->PickUpPlayerCard(pinochle::EmptySlot, 40);
  const int cw = g.CardDrawWidth, step = g.PlayerCardStep;
  EXPECT_EQ(window->picFloatCard->geometry(), QRect(window->PlayerArea->x() + 40, window->PlayerArea->y(), cw + 2 * step,
                                                    g.CardHeight));
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(SameFace(window->picFloatCard->Image(), k * step, 0, k < 2 ? step : cw, g.CardHeight,
                         g.PlayerHand[picked[k]]))
        << "selected card " << k + 1;
  EXPECT_TRUE(window->FloatCardShown);
  // One card lifted and dragged away comes back over its slot.
  window->HideFloatCard();
  g.DraggedSlot = 6;
  window->PickUpPlayerCard(g.PlayerHand[6], 300);
  window->MoveFloatCard(500, 200);
  window->ReplaceFloatCardOverHand();
  EXPECT_EQ(window->picFloatCard->pos(),
            QPoint(window->PlayerArea->x() + g.PlayerHandLeft + 5 * step, window->PlayerArea->y()));
  // With the animation off nothing is lifted.
  window->HideFloatCard();
  g.PrefNoAnimation = true;
  window->PickUpPlayerCard(g.PlayerHand[3], 10);
  EXPECT_FALSE(window->picFloatCard->isVisible());
}

// An animated deal ends with the trump turned up under the stock in the raised box, the
// floating card put away and both hands drawn.
TEST_F(TableMotion, AnimatedDealEndsWithTheTrumpUnderTheStock) {
  for (bool sixteen : {false, true}) {
    SCOPED_TRACE(sixteen);
    game = std::make_unique<pinochle::Game>();
    game->clock = &clock;
    auto table = std::make_unique<QuietTable>(*game);
    table->Float.FrameMs = 0;
    game->ops = table.get();
    ASSERT_TRUE(table->ChangeCardSize(72));
    table->SetWindowSize800x600();
    table->show();
    game->rng.Seed(5);
    game->PrefStock64 = game->PrefDeal16 = sixteen;
    window.reset(table.release());
    pinochle::StartNewGame(*game);
    const pinochle::Game& g = *game;
    EXPECT_EQ(g.PlayerCardCount, sixteen ? 16 : 12);
    EXPECT_FALSE(window->picFloatCard->isVisible());
    EXPECT_FALSE(window->DealInProgress);
    EXPECT_EQ(window->DeckBox->geometry(), Rect(pinochle::StockBoxRaised(g)));
    const QImage box = window->DeckBox->Image();
    const int cw = g.CardDrawWidth, ch = g.CardHeight, third = pinochle::RaisedStockCardY(g);
    EXPECT_TRUE(SameFace(box, 0, 0, cw, third, g.Deck[g.DeckCount])) << "the trump's top third";
    EXPECT_TRUE(SameBack(box, 2, third, cw, ch - third)) << "the stock over it";
    EXPECT_TRUE(SameFace(window->PlayerArea->Image(), g.PlayerHandLeft, 0, 3, ch, g.PlayerHand[1]));
    if (sixteen) Shot("pinochle-dealt-16");
  }
}

}  // namespace
