// The AutoPlayer in the real window: at the headless geometry (640 x 480, 72-pixel cards) and
// zero timings it plays seeded games exactly as the headless self-play does (the same decision
// signature and totals), the table stays sound after every pass, its set-up and tear-down give
// the player back the name, the waiting state and the quick display, and it stops at once when
// the Stop button is pressed in the middle of a glide.
// The driver's header first: Qt's keyword macros would change its words.
#include "tools/pinochle_selfplay.h"

#include <chrono>

#include "pinochle/engine/round.h"
#include "pinochle/ui/tests/main_test_support.h"

namespace {

using namespace pmaintest;

struct GameOutcome {
  std::uint64_t signature = 0;
  int player = 0, opponent = 0, rounds = 0;
};

// One game of the window's AutoPlayer from the driver's seed; the loop stops at the game's end,
// as the driver's does.
GameOutcome PlayInWindow(const pinochle::selfplay::Options& o, int& passes, std::string& breach) {
  Table t(1, [&o](pinochle::Game& g) {
    g.PrefStock64 = o.deck == 64;
    g.PrefDeal16 = o.hand == 16;
    g.PrefAllTricks = o.allTricks;
  });
  EXPECT_TRUE(t.Load());
  EXPECT_TRUE(t.g().WaitingForStart);
  EXPECT_EQ(t.g().CardWidth, 72);
  GameOutcome out;
  t.w().onGameEnd = [&](int, int p, int o) {
    out.signature = t.g().DecisionSignature;
    out.player = p;
    out.opponent = o;
    out.rounds = t.g().RoundCount;
    t.w().StopAutoPlayer();
  };
  t.w().afterPass = [&] {
    ++passes;
    if (breach.empty() && !t.g().NoRoundRunning && t.g().StockNext > 0) {
      const std::string problems = pinochle::CheckInvariants(t.g());
      if (!problems.empty()) breach = problems + "\n" + pinochle::PositionText(t.g());
    }
    if (passes > 20000) t.w().StopAutoPlayer();
  };
  t.g().rng.Seed(pinochle::selfplay::GameSeed(o.seed, 1));
  t.w().CmdAutoPlayer(false);
  // The player's own session is back.
  EXPECT_FALSE(t.g().AutoPlayRunning);
  EXPECT_FALSE(t.g().CommandBusy);
  EXPECT_EQ(t.g().PlayerName, "Player");
  EXPECT_TRUE(t.g().WaitingForStart);
  EXPECT_FALSE(t.w().IsAutoPlayChecked());
  EXPECT_EQ(t.w().MaxBodyDepth(), 0) << "no gesture body ran during the AutoPlayer";
  // A complete game: the closing box offers its scores.
  EXPECT_EQ(t.w().boxes.back(), "Pinochle AutoPlayer: Finished.  Resume normal play. [OK|Scores||]");
  return out;
}

TEST(AutoPlayerInTheWindow, PlaysSeededGamesAsTheHeadlessPassDoes) {
  struct Case {
    std::uint64_t seed;
    int deck, hand;
    bool allTricks;
  };
  for (const Case& c : {Case{1, 48, 12, false}, Case{7, 48, 12, false}, Case{2026, 48, 12, true}, Case{11, 64, 16, false}}) {
    const std::uint64_t seed = c.seed;
    pinochle::selfplay::Options o;
    o.seed = seed;
    o.deck = c.deck;
    o.hand = c.hand;
    o.allTricks = c.allTricks;
    o.playerSkill = 3;
    o.opponentSkill = 2;
    o.animation = true;  // the window's defaults: dealt card by card, animated
    const pinochle::selfplay::GameResult headless = pinochle::selfplay::PlayOneGame(o, 1);
    ASSERT_TRUE(headless.breach.empty()) << headless.breach;
    int passes = 0;
    std::string breach;
    const GameOutcome w = PlayInWindow(o, passes, breach);
    EXPECT_TRUE(breach.empty()) << breach;
    EXPECT_GT(passes, 10);
    EXPECT_EQ(w.signature, headless.signature) << "seed " << seed;
    EXPECT_EQ(w.player, headless.playerPoints) << "seed " << seed;
    EXPECT_EQ(w.opponent, headless.opponentPoints) << "seed " << seed;
    EXPECT_EQ(w.rounds, headless.rounds) << "seed " << seed;
  }
}

TEST(AutoPlayerInTheWindow, KeepsTheQuicklyBoxAndGivesTheQuickDisplayBack) {
  Table t(3, [](pinochle::Game& g) { g.PrefQuickDisplay = true; });
  ASSERT_TRUE(t.Load());
  bool quickDisplayDuringRun = true, quicklyDuringRun = false;
  t.w().afterPass = [&] {
    quickDisplayDuringRun = t.g().PrefQuickDisplay;
    quicklyDuringRun = t.g().AutoPlayQuick;
    t.w().StopAutoPlayer();
  };
  t.w().CmdAutoPlayer(false);
  EXPECT_FALSE(quickDisplayDuringRun) << "the opponent's pauses are not shortened during the AutoPlayer";
  EXPECT_TRUE(quicklyDuringRun) << "the dialog's \"Quickly\" box holds for the run";
  EXPECT_TRUE(t.g().PrefQuickDisplay);
  // A stopped run offers no scores before a game was completed.
  EXPECT_EQ(t.w().boxes.back(), "Pinochle AutoPlayer: Finished.  Resume normal play. [OK|||]");
}

TEST(AutoPlayerInTheWindow, ACancelledSkillLeavesEverythingAsItWas) {
  Table t(4);
  ASSERT_TRUE(t.Load());
  t.w().autoPlayerSkill = -1;
  t.w().CmdAutoPlayer(false);
  EXPECT_FALSE(t.w().IsAutoPlayChecked());
  EXPECT_FALSE(t.g().AutoPlayRunning);
  EXPECT_FALSE(t.g().CommandBusy);
  EXPECT_TRUE(t.g().WaitingForStart);
  EXPECT_TRUE(t.g().NoRoundRunning);
}

TEST(AutoPlayerInTheWindow, StopsAtOnceOnTheStopButtonInTheMiddleOfAGlide) {
  Table t(5);
  ASSERT_TRUE(t.Load());
  // Real timings: pauses and glides take their time, so the Stop comes in the middle of one.
  t.w().InstantPauses = false;
  t.w().Float.FrameMs = 10;
  t.w().answers = {};
  t.w().AskAutoPlayerSkill();
  t.w().autoPlayerSkill = 3;
  std::chrono::steady_clock::time_point stopAt{};
  int passes = 0;
  t.w().afterPass = [&] { ++passes; };
  QTimer::singleShot(700, t.w().picStatusBar, [&] {
    stopAt = std::chrono::steady_clock::now();
    Click(t.w().picStatusBar, StartButton(t.w()));
  });
  const auto start = std::chrono::steady_clock::now();
  t.w().CmdAutoPlayer(false);
  const auto end = std::chrono::steady_clock::now();
  ASSERT_NE(stopAt, std::chrono::steady_clock::time_point{}) << "the AutoPlayer ended before the Stop";
  EXPECT_GT(std::chrono::duration_cast<std::chrono::milliseconds>(stopAt - start).count(), 600);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(end - stopAt).count(), 400)
      << "the AutoPlayer went on after the Stop";
  EXPECT_FALSE(t.g().AutoPlayRunning);
  EXPECT_TRUE(t.g().NoRoundRunning);
  EXPECT_FALSE(t.g().CommandBusy);
}

// Counts where the pointer would be put on the Start button (the offscreen display never moves
// it).
class PointerWatch : public TestMain {
 public:
  using TestMain::TestMain;
  int placed = 0;

 protected:
  void PlacePointerOnStartButton() override { ++placed; }
};

TEST(AutoPlayerInTheWindow, ThePointerStaysOffTheStartButtonWhileItPlays) {
  UseDesktop();
  platform::FixedClock clock;
  pinochle::Game g;
  g.clock = &clock;
  g.rng.Seed(6);
  PointerWatch w(g);
  g.ops = &w;
  w.configure = [](pinochle::Game& game) { game.PrefNoStartReminder = true; };
  ASSERT_TRUE(w.FormLoad());
  ASSERT_TRUE(g.WaitingForStart);
  int passes = 0, placedDuringRun = 0, placedAtFirstPass = 0;
  w.afterPass = [&] {
    if (++passes == 1) placedAtFirstPass = w.placed;
    // The engine's own request and a command's alike are refused while it plays.
    w.MoveCursorToStartButton();
    placedDuringRun = w.placed - placedAtFirstPass;
    if (passes == 5) w.StopAutoPlayer();
  };
  const int before = w.placed;
  w.CmdAutoPlayer(false);
  EXPECT_EQ(passes, 5);
  EXPECT_EQ(placedDuringRun, 0);
  // The set-up puts it on the Stop button before the run; the end back on Start.
  EXPECT_GT(placedAtFirstPass, before);
  EXPECT_GT(w.placed, placedAtFirstPass);
  EXPECT_TRUE(g.WaitingForStart);
  platform::forms::SetQuitting(false);
}

}  // namespace
