// The geometry record is one set of fields under both programs' state: what a framework
// routine writes is what each program's own layout reads, and each program keeps its headless
// defaults.
#include <gtest/gtest.h>

#include "framework/layout.h"
#include "gin/layout.h"
#include "pinochle/engine/layout.h"

TEST(SharedGeometry, EachProgramKeepsItsHeadlessTable) {
  const gin::Game gin;
  const pinochle::Game pinochle;
  for (const framework::TableGeometry* g : {static_cast<const framework::TableGeometry*>(&gin),
                                            static_cast<const framework::TableGeometry*>(&pinochle)}) {
    EXPECT_EQ(g->WindowWidth, 640);
    EXPECT_EQ(g->WindowHeight, 480);
    EXPECT_EQ(g->CardWidth, 72);
    EXPECT_EQ(g->CardDrawWidth, 71);
    EXPECT_EQ(g->CardHeight, 96);
    EXPECT_EQ(g->PlayerArea.Width, 640);
    EXPECT_EQ(g->PlayerArea.Height, 96);
  }
  EXPECT_EQ(gin.OpponentArea.Width, 474);
  EXPECT_EQ(pinochle.OpponentArea.Width, pinochle::HeadlessOpponentAreaWidth);
}

TEST(SharedGeometry, FrameworkRoutinesDriveTheProgramsOwnHandFit) {
  // Larger cards from the shared setter widen the pinochle strip's fit: one field, not a copy.
  pinochle::Game game;
  game.PlayerSlotCount = 16;
  pinochle::LayoutPlayerHand(game, pinochle::Mode1, true);
  const int standardWidth = game.PlayerHandWidth;
  framework::SetCardMetrics(game, framework::ExtraLargeCardWidth);
  EXPECT_EQ(game.CardHeight, 149);
  pinochle::LayoutPlayerHand(game, pinochle::Mode1, true);
  EXPECT_EQ(game.PlayerHandWidth, standardWidth - 71 + 111);

  // A window size chosen through the framework sets the flags gin reads under its own names.
  gin::Game g;
  g.CardWidth = framework::ExtraLargeCardWidth;
  EXPECT_EQ(gin::ApplyWindowSizeChoice(g, 640), framework::StandardCardWidth);
  EXPECT_TRUE(g.WindowIs640);
  EXPECT_FALSE(g.LargeCardsAllowed);
}
