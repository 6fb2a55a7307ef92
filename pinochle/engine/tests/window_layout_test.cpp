// The pinochle window's geometry: the areas at every standard window size and card size, the
// stock box's two shapes, the trick area's places and review row, the card size chosen by the
// window's height, and the status bar's fields, hit test, release commands, icons, tips and
// field texts.
#include <gtest/gtest.h>

#include "framework/layout.h"
#include "pinochle/engine/layout.h"
#include "pinochle/engine/window_layout.h"

namespace pinochle {
namespace {

// Builds a default Game and lays out its window. The window size, the card metrics and the round
// flag are all set before LayoutMainControls, since the rectangles checked below depend on each of
// them; changing one afterwards needs another layout call. roundRunning picks the stock box's
// shape: false gives the one-card box at home, true the raised box.
Game LaidOut(int width, int height, int cardWidth, bool roundRunning) {
  Game game;
  game.WindowWidth = width;
  game.WindowHeight = height;
  framework::SetCardMetrics(game, cardWidth);
  game.NoRoundRunning = !roundRunning;
  LayoutMainControls(game);
  return game;
}

// Each AreaRect reads left, top, width, height. For 640 x 480 with 72-wide cards, the mat starts
// at 98, a 96-high card plus 2, and ends at 98 + 219 = 317. The hand strip then runs to 413, one
// pixel above the status bar at 414. The trick area is 2 * 96 + 2 = 194 high, and the opponent's
// strip is the mat drawn in by 6 on either side: 478 - 12 = 466.
TEST(WindowLayout, AreasAtEachWindowAndCardSize) {
  const struct {
    int width, height, card;
    AreaRect mat, trick, home, raised;
    int opponentLeft, opponentWidth, statusTop, statusWidth;
  } cases[] = {
      // 640 x 480: the margin is 71 + 6 wide even for small cards.
      {640, 480, 58, {77, 79, 478, 257}, {79, 130, 266, 156}, {10, 81, 57, 77}, {10, 53, 59, 103}, 83, 466, 414, 634},
      {640, 480, 72, {77, 98, 478, 219}, {79, 110, 272, 194}, {3, 100, 71, 96}, {3, 66, 73, 128}, 83, 466, 414, 634},
      {800, 600, 72, {77, 98, 638, 339}, {79, 170, 352, 194}, {3, 100, 71, 96}, {3, 66, 73, 128}, 83, 626, 534, 794},
      {800, 600, 90, {95, 122, 602, 291}, {97, 146, 344, 242}, {3, 124, 89, 120}, {3, 82, 91, 160}, 101, 590, 534, 794},
      {1024, 768, 90, {95, 122, 826, 459}, {97, 230, 456, 242}, {3, 124, 89, 120}, {3, 82, 91, 160}, 101, 814, 702, 1018},
      {1024, 768, 112, {117, 151, 782, 401}, {119, 202, 444, 300}, {3, 153, 111, 149}, {3, 101, 113, 199}, 123, 770, 702, 1018},
      {1280, 1024, 112, {117, 151, 1038, 657}, {119, 330, 572, 300}, {3, 153, 111, 149}, {3, 101, 113, 199}, 123, 1026, 958, 1274},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " / " + std::to_string(c.card));
    // With no round running the box is one card in size and starts 2 below the mat's top: 98 + 2 =
    // 100 for 72-wide cards.
    const Game between = LaidOut(c.width, c.height, c.card, false);
    EXPECT_EQ(between.Table, c.mat);
    EXPECT_EQ(between.DiscardArea, c.trick);
    EXPECT_EQ(between.DeckBox, c.home);
    EXPECT_EQ(between.OpponentArea.Left, c.opponentLeft);
    EXPECT_EQ(between.OpponentArea.Width, c.opponentWidth);
    EXPECT_EQ(between.StatusBar.Top, c.statusTop);
    EXPECT_EQ(between.StatusBar.Width, c.statusWidth);
    // The hand strip sits under the mat, as wide as the window.
    EXPECT_EQ(between.PlayerArea, (AreaRect{0, c.mat.Bottom(), c.width, framework::CardHeightFor(c.card)}));
    // The raised box is taller by a third of a card, rounded, and starts that much above the mat's
    // top. For 72-wide cards a third of 96 is 32, so the top is 98 - 32 = 66 and the height 96 +
    // 32 = 128. For 58-wide cards a third of 77 rounds to 26, giving 79 - 26 = 53 and 77 + 26 =
    // 103.
    const Game during = LaidOut(c.width, c.height, c.card, true);
    EXPECT_EQ(during.DeckBox, c.raised);
    // Two cards and two pixels high, centred on the mat within the rounding of a half pixel.
    const int above = c.trick.Top - c.mat.Top, below = c.mat.Bottom() - c.trick.Bottom();
    // A tolerance is needed because the spare height can be odd. In the 640 x 480 case with
    // 72-wide cards it is 219 - 194 = 25, split into 12 above and 13 below.
    EXPECT_LE(std::abs(above - below), 1);
    // The raised box shows the trump's top third above the stock's back, which ends at the
    // box's bottom.
    EXPECT_EQ(RaisedStockCardY(during) + during.CardHeight, c.raised.Height);
  }
}

// Both panels end level with the mat's bottom: 99 + 218 and 198 + 119 are each 317. The scoresheet
// starts 2 to the right of the mat, whose right edge is 77 + 478 = 555. The rules panel starts 2
// below the home stock box, which ends at 100 + 96 = 196.
TEST(WindowLayout, SidePanelsAndBanners) {
  const Game game = LaidOut(640, 480, 72, true);
  EXPECT_EQ(game.Scoresheet, (AreaRect{557, 99, 73, 218}));
  EXPECT_EQ(game.Rules, (AreaRect{2, 198, 73, 119}));
  EXPECT_EQ(game.Banner[1].Left, 640 - 3 - 68 - 8);
}

// The box's left edge against the mat's decides the answer. At home the box is at 3, left of the
// mat's 77, so it is off the mat; at exactly 77 it is on it, and at 76 off again. Only
// DeckBox.Left is moved here, so the mat stays where the layout put it.
TEST(WindowLayout, StockBoxOnTheMatTakesTheMatsTiling) {
  Game game = LaidOut(640, 480, 72, false);
  EXPECT_FALSE(StockBoxOnMat(game));
  game.DeckBox.Left = game.Table.Left;  // the turn-up's corner of the mat
  EXPECT_TRUE(StockBoxOnMat(game));
  game.DeckBox.Left = game.Table.Left + (game.Table.Width - game.CardDrawWidth) / 2;  // centred while waiting
  EXPECT_TRUE(StockBoxOnMat(game));
  game.DeckBox.Left = game.Table.Left - 1;
  EXPECT_FALSE(StockBoxOnMat(game));
}

TEST(WindowLayout, HeadlessStripsAreTheLaidOutOnes) {
  // The engine's hand fit reads the two strips' widths; the headless record must hold what the
  // window lays out at 640 x 480 with the start-up cards, so a headless game and a game in the
  // window fit their hands alike.
  const Game headless;
  // The copy is laid out without setting a size or card metrics, so the comparison covers the
  // record's own defaults. A change to those defaults or to the layout has to keep the two in
  // step.
  Game window = headless;
  LayoutMainControls(window);
  EXPECT_EQ(window.OpponentArea.Width, headless.OpponentArea.Width);
  EXPECT_EQ(window.OpponentArea.Width, HeadlessOpponentAreaWidth);
  EXPECT_EQ(window.PlayerArea.Width, headless.PlayerArea.Width);
  // The scores off the banners give the strip the whole window.
  LayoutOpponentArea(window, false);
  // Two things can free the strip from the banners: the second argument, or PrefStatusScores. With
  // neither, the width stays at the headless value; either one alone gives left 0 and the full
  // 640.
  EXPECT_EQ(window.OpponentArea.Width, HeadlessOpponentAreaWidth);
  LayoutOpponentArea(window, true);
  EXPECT_EQ(window.OpponentArea, (AreaRect{0, 2, 640, 96}));
  window.PrefStatusScores = true;
  LayoutOpponentArea(window, false);
  EXPECT_EQ(window.OpponentArea.Left, 0);
  EXPECT_EQ(window.OpponentArea.Width, 640);
}

// Compares the whole plan, so every flag, place and raster operation is pinned. The stock left is
// DeckCount - StockNext + 1: with 48 cards, StockNext 25 means 24 cards, 47 means two, 48 the
// trump alone and 49 none. Mode 999 resets the box and puts the back in the corner. That holds
// during the play-off too, where the used-up stock would otherwise leave the box empty.
TEST(Stock, DrawStockPlans) {
  const CardPlace corner{0, 0}, raised{2, 32};
  const struct {
    const char* what;
    int mode, stockNext, trickState;
    bool stockDrawing, tableHidden;
    StockDrawPlan plan;
  } cases[] = {
      {"with the trump", 1, 25, StockPhase, false, false, {false, false, false, true, corner, true, raised, RopSrcCopy, false}},
      {"highlighted", RopNotSrcCopy, 25, StockPhase, false, false,
       {false, false, true, false, {}, true, raised, RopNotSrcCopy, false}},
      {"the trump alone", RopSrcCopy, 48, StockPhase, false, false, {false, false, false, true, raised, false, {}, RopSrcCopy, false}},
      {"reset between rounds", 999, 0, StockPhase, false, false, {true, false, false, false, {}, true, corner, RopSrcCopy, false}},
      {"used up", RopSrcCopy, 49, StockPhase, false, false, {false, false, false, false, {}, false, {}, RopSrcCopy, true}},
      {"gathered tricks", 999, 49, PlayOff, false, false, {true, false, false, false, {}, true, corner, RopSrcCopy, false}},
      {"penultimate card travelling", RopSrcCopy, 47, StockPhase, true, false,
       {true, false, false, true, corner, false, {}, RopSrcCopy, false}},
      {"first drawing of a round", RopSrcCopy, 25, StockPhase, false, true,
       {false, true, false, false, {}, true, raised, RopSrcCopy, false}},
      {"reset while hidden", 999, 25, StockPhase, false, true, {true, false, false, false, {}, true, corner, RopSrcCopy, false}},
  };
  for (const auto& c : cases) {
    // The box's shape matters to the plan. In this raised box a lone trump goes to {2, 32}, in the
    // one-card box further down to the corner. With two cards left and one of them travelling, the
    // trump is already planned for the corner.
    Game game = LaidOut(640, 480, 72, true);  // the raised box
    game.DeckCount = 48;
    game.StockNext = c.stockNext;
    game.TrickState = c.trickState;
    EXPECT_EQ(PlanDrawStock(game, c.mode, c.stockDrawing, c.tableHidden), c.plan) << c.what;
  }
  // In a one-card box the trump alone lies at the top left.
  Game game = LaidOut(640, 480, 72, false);
  game.DeckCount = 48;
  game.StockNext = 48;
  EXPECT_EQ(PlanDrawStock(game, RopSrcCopy, false, false).TrumpPlace, corner);
  // StockNext still says one card is left, yet the play-off alone keeps the trump from being
  // drawn.
  game.TrickState = PlayOff;
  EXPECT_FALSE(PlanDrawStock(game, 1, false, false).DrawTrump);
}

// There are three policies. Per window, the height alone decides: 58 below 570, 72 from 570, 90
// from 738 and 112 from 1004. To largest, the steps come earlier, with 72 from 450 and 112 from
// 738. With neither set, the current size stays unless the window is too low for it, and then it
// drops to the largest that fits: 112 at a height of 600 becomes 90, while 58 at 1024 stays 58.
TEST(WindowLayout, CardSizeFromWindowHeight) {
  const struct {
    bool perWindow, largest;
    int current, height, chosen;
  } cases[] = {
      {true, false, 72, 480, 58},    {true, false, 72, 569, 58},    {true, false, 58, 570, 72},
      {true, false, 72, 600, 72},    {true, false, 72, 738, 90},    {true, false, 72, 768, 90},
      {true, false, 72, 1003, 90},   {true, false, 72, 1004, 112},  {false, true, 58, 449, 58},
      {false, true, 58, 450, 72},    {false, true, 58, 480, 72},    {false, true, 58, 600, 90},
      {false, true, 58, 738, 112},   {false, true, 112, 1024, 112}, {false, false, 112, 449, 58},
      {false, false, 112, 450, 72},  {false, false, 112, 600, 90},  {false, false, 112, 738, 112},
      {false, false, 58, 1024, 58},  {false, false, 72, 480, 72},   {false, false, 90, 569, 72},
  };
  for (const auto& c : cases) {
    Game game;
    game.PrefResizeCardsPerWindow = c.perWindow;
    game.PrefResizeCardsToLargest = c.largest;
    game.CardWidth = c.current;
    // The heights on either side of a step, such as 569 and 570 or 449 and 450, fix the comparison
    // as "at least"; moving a threshold by one pixel fails a row.
    game.WindowHeight = c.height;
    // The screen's height plays no part here.
    game.Metrics.ScreenHeight = 2000;
    EXPECT_EQ(AutoSelectCardSize(game), c.chosen) << c.perWindow << c.largest << " " << c.current << " " << c.height;
  }
}

TEST(TrickArea, CardAndPilePlaces) {
  // Places are relative to the trick area, not to the window. The two played cards sit at the
  // right edge, 272 - 71 = 201, one above the other with a 2-pixel gap: 96 + 2 = 98.
  const Game game = LaidOut(640, 480, 72, true);  // a 272 x 194 area
  EXPECT_EQ(TrickCardPlace(game, TrickOpponentPlace), (CardPlace{201, 0}));
  EXPECT_EQ(TrickCardPlace(game, TrickPlayerPlace), (CardPlace{201, 98}));
  // Piles start at x = 18 and move 2 to the right for each trick, so index 3 gives 18 + 6 = 24.
  // The upper pile is 17 from the top and the lower one 17 from the bottom, 194 - 96 - 17 = 81.
  // The middle row is centred at (194 - 96) / 2 = 49.
  EXPECT_EQ(TrickPilePlace(game, PileOpponent, 0), (CardPlace{18, 17}));
  EXPECT_EQ(TrickPilePlace(game, PilePlayer, 3), (CardPlace{24, 81}));
  EXPECT_EQ(TrickPilePlace(game, PileGatherMiddle, 1), (CardPlace{20, 49}));
  EXPECT_EQ(TrickPilePlace(game, PileGatherTop, 2), (CardPlace{22, 17}));
  // A repaint puts each won trick on its winner's pile, or in the gathering row asked for.
  EXPECT_EQ(PileKindForRepaint(SideOpponent, 4), PileOpponent);
  EXPECT_EQ(PileKindForRepaint(SidePlayer, 4), PilePlayer);
  // The second argument is the repaint mode. 98 sends the player's tricks to the middle row. 99
  // sends them to the top row, while the opponent's stay on their own pile, which has the same y
  // of 17.
  EXPECT_EQ(PileKindForRepaint(SidePlayer, 98), PileGatherMiddle);
  EXPECT_EQ(PileKindForRepaint(SideOpponent, 99), PileOpponent);
  EXPECT_EQ(PileKindForRepaint(SidePlayer, 99), PileGatherTop);
}

TEST(TrickArea, ReviewRow) {
  Game game = LaidOut(640, 480, 72, true);
  const int width = game.Table.Width - 4;  // the review widens the area: 474
  // Integer division gives 584 / 24 = 24 and, for thirteen stock tricks, 664 / 40 = 16. In the
  // play-off thirteen tricks keep the wider step.
  EXPECT_EQ(ReviewRowStep(width, StockPhase, 12), (474 + 110) / 24);
  EXPECT_EQ(ReviewRowStep(width, StockPhase, 13), (474 + 190) / 40);
  EXPECT_EQ(ReviewRowStep(width, PlayOff, 13), (474 + 110) / 24);

  // Two tricks won (the opponent's, then the player's) and a lead waiting for its answer.
  for (int i = 1; i <= 5; ++i) game.TrickCards[i] = 100 * i + (i % 2 ? 1 : 2);
  // TrickCards counts from 1 and holds tricks as pairs: cards 1 and 2, then 3 and 4. The fifth
  // card is a lead without an answer, so it belongs to no won trick and must stay out of the row.
  game.TrickCardCount = 5;
  game.OpponentTricksWon = 1;
  game.PlayerTricksWon = 1;
  // The last argument names the winner of each trick in order, which picks the height: 17 for the
  // opponent, 81 for the player. Card i lies at i * step / 2, plus 10 for each trick before its
  // own, so the third card is at 36 + 10 = 46.
  const std::vector<ReviewCard> row = ReviewRowCards(game, width, {SideOpponent, SidePlayer});
  const int step = 24;  // (474 + 110) \ 24
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[0], (ReviewCard{101, step / 2, 17}));
  EXPECT_EQ(row[1], (ReviewCard{202, step, 17}));
  EXPECT_EQ(row[2], (ReviewCard{301, 3 * step / 2 + 10, 81}));
  EXPECT_EQ(row[3], (ReviewCard{402, 2 * step + 10, 81}));
  EXPECT_TRUE(row.back().Card != game.TrickCards[5]);

  // Thirteen stock tricks take the narrower step.
  game.TrickCardCount = 26;
  game.OpponentTricksWon = 13;
  game.PlayerTricksWon = 0;
  const std::vector<ReviewCard> long_row = ReviewRowCards(game, width, std::vector<int>(13, SideOpponent));
  ASSERT_EQ(long_row.size(), 26u);
  // The 26th card lands at 208 + 120 = 328. With the step of 24 it would start at 432 and, at 71
  // wide, run past the 474 of the area.
  EXPECT_EQ(long_row[25].X, 26 * 16 / 2 + 10 * 12);
  // Nothing won: no row.
  game.OpponentTricksWon = 0;
  // TrickCardCount is still 26 here, so it is the won counts that empty the row.
  EXPECT_TRUE(ReviewRowCards(game, width, {}).empty());
}

// Two conditions have to hold together: an odd card count, meaning a lead without its answer, and
// the player as the side to act. Three cards are one full trick and a lead; the fourth completes
// the second trick.
TEST(TrickArea, LedCardRedrawnWhileThePlayerIsToAnswer) {
  Game game;
  game.TrickCardCount = 3;
  game.EvalSide = SidePlayer;
  EXPECT_TRUE(LedCardAwaitsAnswer(game));
  game.EvalSide = SideOpponent;
  EXPECT_FALSE(LedCardAwaitsAnswer(game));
  game.EvalSide = SidePlayer;
  game.TrickCardCount = 4;
  EXPECT_FALSE(LedCardAwaitsAnswer(game));
}

// ---- the status bar ----

TEST(StatusBar, FieldsWithAndWithoutTheMeldField) {
  // Buttons are the bar's height less 5, and each takes its size plus 2. In the first case they
  // run from 250 in steps of 18, so the counters start at 250 + 6 * 18 = 358. The remaining 634 -
  // 358 = 276 is split by three, or by four with the meld field, giving steps of 92 or 69, and
  // each counter is 3 narrower than its step. Without the meld field its left is 0.
  const struct {
    int barWidth, barHeight, windowWidth;
    bool meld;
    StatusBarLayout expected;
  } cases[] = {
      // size, stock left/width, message left/width, buttons, round, turn, meld, goal, counter width
      {634, 21, 640, false, {16, 3, 52, 58, 190, 250, 358, 450, 0, 542, 89, false}},
      {634, 21, 640, true, {16, 3, 52, 58, 190, 250, 358, 427, 496, 565, 66, true}},
      {794, 21, 800, false, {16, 3, 52, 58, 270, 330, 438, 556, 0, 674, 115, false}},
      {794, 26, 800, true, {21, 3, 52, 58, 250, 310, 448, 534, 620, 706, 83, true}},
      {1018, 26, 1024, false, {21, 3, 52, 58, 362, 422, 560, 712, 0, 864, 149, false}},
      {1274, 33, 1280, true, {28, 3, 52, 58, 462, 522, 702, 845, 988, 1131, 140, true}},
  };
  for (const auto& c : cases) {
    // Division can leave pixels over at the right: 794 - 438 = 356 gives steps of 118 and a goal
    // field ending at 789. The last check below therefore asks for at most barWidth - 3, not
    // equality.
    const StatusBarLayout bar = LayoutStatusBar(c.barWidth, c.barHeight, c.windowWidth, 49.6, c.meld);
    EXPECT_EQ(bar, c.expected) << c.windowWidth << " meld " << c.meld;
    // Left to right: stock, message, six buttons, round, turn, (meld), goal, inside the bar.
    EXPECT_LT(bar.MessageFieldLeft + bar.MessageFieldWidth, bar.StatusButtonsLeft);
    EXPECT_LT(bar.ButtonSpanRight(), bar.RoundFieldLeft);
    EXPECT_EQ(bar.ButtonLeft(6) + bar.StatusButtonSize, bar.ButtonSpanRight());
    EXPECT_LE(bar.GoalFieldLeft + bar.CounterFieldWidth, c.barWidth - 3);
  }
}

// Right edges count as hits: button 1 covers 250 to 266, 267 is the gap and 268 starts button 2.
// While waiting, the whole span from 250 to 356 answers 998, gaps included, and this comes before
// the 999 of automatic play. A refusal turns the message field's 10 into 11. Round, turn and stock
// answer 0, and so does the meld field's place when that field is absent.
TEST(StatusBar, HitTest) {
  const StatusBarLayout bar = LayoutStatusBar(634, 21, 640, 49.6, true);  // buttons from 250, 18 apart
  const StatusBarLayout plain = LayoutStatusBar(634, 21, 640, 49.6, false);
  const struct {
    const StatusBarLayout* bar;
    int x, y;
    bool waiting, autoPlay, refusal;
    int hit;
  } cases[] = {
      {&bar, 250, 5, false, false, false, 1},    {&bar, 266, 5, false, false, false, 1},
      {&bar, 267, 5, false, false, false, 0},    {&bar, 268, 5, false, false, false, 2},
      {&bar, 340, 5, false, false, false, 6},    {&bar, 356, 5, false, false, false, 6},
      {&bar, 340, 19, false, false, false, 0},   {&bar, 267, 5, true, false, false, 998},
      {&bar, 356, 18, true, false, false, 998},  {&bar, 357, 5, true, false, false, 0},
      {&bar, 300, 5, false, true, false, 999},   {&bar, 250, 5, true, true, false, 998},
      {&bar, 58, 5, false, false, false, 10},    {&bar, 248, 5, false, false, true, 11},
      {&bar, 249, 5, false, false, true, 0},     {&bar, 500, 5, false, false, false, 13},
      {&bar, 565, 5, false, false, false, 14},   {&bar, 631, 5, false, false, false, 14},
      {&bar, 400, 5, false, false, false, 0},    {&bar, 450, 5, false, false, false, 0},
      {&plain, 500, 5, false, false, false, 0},  {&plain, 542, 5, false, false, false, 14},
      {&plain, 20, 5, false, false, false, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StatusBarHitTest(*c.bar, c.x, c.y, c.waiting, c.autoPlay, c.refusal), c.hit)
        << c.x << "," << c.y << " meld " << c.bar->MeldField;
}

// One Game is changed step by step, so each expectation builds on the state left by those above
// it; reordering the lines changes what they test.
TEST(StatusBar, ReleaseCommands) {
  Game game;
  game.TurnPhase = PhaseTakeCard;
  game.TrickState = StockPhase;
  // With nothing to take back, Undo answers with a message chosen by phase and trick state: 10
  // before taking a card, 17 before playing one, 171 in the play-off.
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonUndo, 1, false), (StatusRelease{StatusCommand::ActionMessage, 10}));
  game.TurnPhase = PhasePlayCard;
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonUndo, 1, false), (StatusRelease{StatusCommand::ActionMessage, 17}));
  game.TrickState = PlayOff;
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonUndo, 1, false), (StatusRelease{StatusCommand::ActionMessage, 171}));
  // A selected card or a pending meld is each enough for a real undo, so the count is cleared
  // again before MeldsPending is tried alone.
  game.SelectedCount = 1;
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonUndo, 1, false).Command, StatusCommand::Undo);
  game.SelectedCount = 0;
  game.MeldsPending = true;
  game.TurnPhase = PhaseTakeCard;
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonUndo, 1, false).Command, StatusCommand::Undo);

  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonExplain, 1, false).Command, StatusCommand::Explain);
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonSuggest, 1, false).Command, StatusCommand::Suggest);
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonStagger, 1, false).Command, StatusCommand::ToggleStagger);
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonSort, 1, false).Command, StatusCommand::SortBySuit);
  // The last argument is the sort lock. A plain release on a locked sort does nothing; the lock is
  // toggled by a release with 2 as its third argument.
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonSort, 1, true).Command, StatusCommand::None);
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonSort, 2, true).Command, StatusCommand::ToggleSortLock);
  EXPECT_EQ(StatusBarReleaseCommand(game, ButtonColorMelds, 1, false).Command, StatusCommand::ToggleColorMelds);
  for (int field : {FieldMessage, FieldError, FieldMeld, FieldGoal, 0})
    EXPECT_EQ(StatusBarReleaseCommand(game, field, 1, false).Command, StatusCommand::None) << field;
}

TEST(StatusBar, TurnFieldSkipsOnlyLoadingAndSettingUp) {
  for (int phase : {PhaseLoading, PhaseSettingUp}) EXPECT_FALSE(TurnFieldDrawn(phase)) << phase;
  // The unnamed phase 7 shows that the rule excludes two phases and lets others through, rather
  // than listing those allowed.
  for (int phase : {PhaseTakeCard, PhasePlayCard, PhaseOpponent, PhaseAnnouncing, 7}) EXPECT_TRUE(TurnFieldDrawn(phase)) << phase;
}

// The lists are compared in order, so the drawing sequence is pinned along with the members.
// Waiting replaces the whole bar by 998, a refusal puts 11 in the place of 10, and 13 appears just
// when the meld field exists.
TEST(StatusBar, WhichFieldsEachRedrawDraws) {
  using V = std::vector<int>;
  EXPECT_EQ(RedrawStatusBarFields(true, false, true), (V{998}));
  EXPECT_EQ(RedrawStatusBarFields(false, false, true), (V{1, 2, 3, 4, 5, 6, 10, 13, 16, 14, 17}));
  EXPECT_EQ(RedrawStatusBarFields(false, true, false), (V{1, 2, 3, 4, 5, 6, 11, 16, 14, 17}));
  // Zero redraws all six buttons and 15; 1 to 3 redraw one toggle button each, numbered three
  // higher: stagger, sort and color melds.
  EXPECT_EQ(RedrawStatusButtonFields(0), (V{1, 2, 3, 4, 5, 6, 15}));
  EXPECT_EQ(RedrawStatusButtonFields(1), (V{4}));
  EXPECT_EQ(RedrawStatusButtonFields(2), (V{5}));
  EXPECT_EQ(RedrawStatusButtonFields(3), (V{6}));
  EXPECT_EQ(BlankStatusCounterFields(true), (V{131, 16, 17}));
  EXPECT_EQ(BlankStatusCounterFields(false), (V{16, 17}));
  EXPECT_EQ(ClearStatusFieldsFields(), (V{13, 14, 16, 17}));  // no field 18 here

  // The guards of DrawStatusField.
  EXPECT_TRUE(StatusFieldDrawable(FieldGoal, false, false, false));
  // The first flag stops even the yellow error. The second stops the goal but lets the yellow
  // error through. The last one is the meld field's presence, which both meld variants need.
  EXPECT_FALSE(StatusFieldDrawable(FieldErrorYellow, true, false, true));
  EXPECT_FALSE(StatusFieldDrawable(FieldGoal, false, true, true));
  EXPECT_TRUE(StatusFieldDrawable(FieldErrorYellow, false, true, true));
  EXPECT_FALSE(StatusFieldDrawable(FieldMeld, false, false, false));
  EXPECT_FALSE(StatusFieldDrawable(FieldMeldUndealt, false, false, false));
  EXPECT_TRUE(StatusFieldDrawable(FieldMeld, false, false, true));
}

// Icons lie in a grid whose step is the button size less 1, here 15. For the toggles, column 0 is
// the icon shown while the setting is on and column s the one while it is off, each button having
// its own row. A locked sort has a further row at 4 * s + 1 and goes before the sort order. Tips
// name what a click will do, so cards sorted by suit offer " Sort by value ".
TEST(StatusBar, IconsAndTipsFollowTheState) {
  const int size = 16, s = 15;
  const struct {
    int button;
    bool staggered, bySuit, locked, colour;
    IconOffset icon;
    const char* tip;
  } cases[] = {
      {1, false, false, false, false, {2 * s, 1}, " What can I do? "},
      {2, false, false, false, false, {s, 1}, " Give me a hint! "},
      {3, false, false, false, false, {0, 1}, " Undo this turn "},
      {4, true, false, false, false, {0, s + 1}, " Align my cards "},
      {4, false, false, false, false, {s, s + 1}, " Stagger my cards "},
      {5, false, true, false, false, {0, 2 * s + 1}, " Sort by value "},
      {5, false, false, false, false, {s, 2 * s + 1}, " Sort by suit "},
      {5, false, true, true, false, {0, 4 * s + 1}, " Unlock sort "},
      {6, false, false, false, true, {0, 3 * s + 1}, " Don't color melds "},
      {6, false, false, false, false, {s, 3 * s + 1}, " Color melds "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatusIconOffset(c.button, size, c.staggered, c.bySuit, c.locked, c.colour), c.icon) << c.button;
    // The tip takes the lock before the sort order, while StatusIconOffset takes them the other
    // way round. All are bools, so swapping them compiles without complaint.
    EXPECT_EQ(StatusButtonTip(c.button, c.staggered, c.locked, c.bySuit, c.colour), c.tip);
  }
}

TEST(StatusBar, FieldTexts) {
  Game game;
  game.DeckCount = 48;
  game.StockNext = 25;
  game.TrickState = StockPhase;
  game.Goal = 1250;
  game.RoundNumber = 3;
  game.TurnCount = 7;
  EXPECT_EQ(StatusFieldText(game, FieldGoal), "Goal:1250");
  EXPECT_EQ(StatusFieldText(game, FieldGoalLabel), "Goal:");
  // 48 - 25 + 1 = 24, as StockNext is the next card to be drawn and itself still counts.
  EXPECT_EQ(StatusFieldText(game, FieldStock), "Stock:24");
  EXPECT_EQ(StatusFieldText(game, FieldRound), "Round:3");
  EXPECT_EQ(StatusFieldText(game, FieldTurn), "Turn:7");
  EXPECT_EQ(StatusFieldText(game, FieldTurnLabel), "Turn:");
  EXPECT_EQ(StatusFieldText(game, FieldMeldUndealt), "Undealt");

  // With PlayerMayMeld at -1 any listed meld shows as "Meld:"; at 0 the marriage shows as "Hand:";
  // at 1 the two dix types still show as "Meld:" but the marriage does not. The flag beside the
  // text is true just for "Meld:". Once the stock is used up or the play-off has begun, "Play Off"
  // replaces the figure whatever the hand holds.
  const struct {
    int trickState, stockNext, mayMeld, type, points;
    MeldFieldText text;
  } melds[] = {
      {StockPhase, 25, -1, MeldMarriage, 20, {"Meld:20", true}},
      {StockPhase, 25, 0, MeldMarriage, 20, {"Hand:20", false}},
      {StockPhase, 25, 1, MeldMarriage, 20, {"Hand:20", false}},
      {StockPhase, 25, 1, MeldDix, 10, {"Meld:10", true}},
      {StockPhase, 25, 1, MeldExchangedDix, 10, {"Meld:10", true}},
      {StockPhase, 25, -1, 0, 0, {"No Meld", false}},
      {StockPhase, 48, -1, MeldMarriage, 20, {"Meld:20", true}},  // the trump alone is still stock
      {StockPhase, 49, -1, MeldMarriage, 20, {"Play Off", false}},
      {PlayOff, 49, -1, MeldMarriage, 20, {"Play Off", false}},
  };
  for (const auto& m : melds) {
    game.TrickState = m.trickState;
    game.StockNext = m.stockNext;
    game.PlayerMayMeld = m.mayMeld;
    EXPECT_EQ(MeldFieldFor(game, m.type, m.points), m.text) << m.mayMeld << " " << m.type << " " << m.stockNext;
  }
  game.StockNext = 49;
  EXPECT_EQ(StatusFieldText(game, FieldStock), "Stock:0");
  game.StockNext = 0;  // before the deal the whole deck is stock
  EXPECT_EQ(StatusFieldText(game, FieldStock), "Stock:48");
}

TEST(StatusBar, RoundFieldSymbol) {
  Game game;
  game.TrumpSuit = Hearts;
  const StatusBarLayout bar = LayoutStatusBar(634, 21, 640, 49.6, false);
  // The source starts ten card widths and four card heights into the picture, using the default 72
  // x 96 cards since this Game is never laid out, and then moves on by icon steps of 15. The
  // target x is the round field's left, 358, plus 3 and the text width 40.4 rounded to 40, so the
  // symbol follows the text at 401.
  EXPECT_EQ(RoundFieldSymbol(game, bar, 40.4),
            (SymbolBlit{72 * 10 + 2 * 15 + 1, 96 * 4 + 4 * 15 + 2, 12, 11, 358 + 3 + 40, 3}));
}

}  // namespace
}  // namespace pinochle
