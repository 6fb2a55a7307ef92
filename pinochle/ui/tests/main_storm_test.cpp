// A click storm on the real window: whenever the program lets events run inside a body (the
// deal's packets, the glides, the trick's sweep, the play-off's gathering, the opponent's
// pauses), a burst of presses, drags, releases, double clicks and menu commands on every area
// is waiting. No two gesture or command bodies ever run at once, the table stays sound, and the
// rounds, driven by the mouse, go on to their ends.
#include <random>

#include "pinochle/engine/player_moves.h"
#include "pinochle/engine/round.h"
#include "pinochle/ui/tests/main_test_support.h"

namespace {

using namespace pmaintest;

class StormMain : public TestMain {
 public:
  using TestMain::TestMain;
  std::mt19937 rng{12345};
  bool storming = false;
  int bursts = 0;
  int depthSeen = 0;

  void Burst() {
    if (!storming) return;
    ++bursts;
    depthSeen = std::max(depthSeen, BodyDepth());
    QWidget* areas[] = {PlayerArea, DeckBox, DiscardArea, Table, OpponentArea, picStatusBar, picRules, Form};
    std::uniform_int_distribution<int> pick(0, 7), kind(0, 5), coord(0, 400);
    for (int i = 0; i < 6; ++i) {
      QWidget* a = areas[pick(rng)];
      const QPoint p(coord(rng) % std::max(1, a->width()), coord(rng) % std::max(1, a->height()));
      const Qt::MouseButton b = kind(rng) == 0 ? Qt::RightButton : Qt::LeftButton;
      switch (kind(rng)) {
        case 0: Post(a, QEvent::MouseButtonPress, p, b, b); break;
        case 1: Post(a, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); break;
        case 2: Post(a, QEvent::MouseButtonRelease, p, b, Qt::NoButton); break;
        case 3: Post(a, QEvent::MouseButtonDblClick, p, b, b); break;
        case 4:
          Post(a, QEvent::MouseButtonPress, p, b, b);
          Post(a, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
          break;
        default: {
          // A menu command, as chosen from its menu opened just now.
          QMenu* menus[] = {menuGame, menuEdit, menuView, menuAssistant};
          QMenu* m = menus[pick(rng) % 4];
          QTimer::singleShot(0, this, [this, m] {
            MenuOpens(m);
            const auto items = m->actions();
            for (QAction* act : items)
              if (act->isEnabled() && m->menuAction()->isEnabled() && (act->objectName() == "menuPlayerUndo" || act->objectName() == "menuHint" ||
                  act->objectName() == "menuSwitch" || act->objectName() == "menuRulesBonuses"))
                act->trigger();
          });
        }
      }
    }
  }
  void Pause(int ms) override {
    Burst();
    TestMain::Pause(ms);
  }
  void DealPacket(int side, int first, int count) override {
    Burst();
    TestMain::DealPacket(side, first, count);
  }
  void GlideCardToTrick(int side) override {
    Burst();
    TestMain::GlideCardToTrick(side);
  }
  void AnimateTrickToWinner(int kind, int index, bool record) override {
    Burst();
    TestMain::AnimateTrickToWinner(kind, index, record);
  }
  void GatherPlayOffTricks() override {
    Burst();
    TestMain::GatherPlayOffTricks();
  }
  void PickUpStockCard(bool faceUp, bool single) override {
    Burst();
    TestMain::PickUpStockCard(faceUp, single);
  }
};

void Storm(std::uint64_t seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  UseDesktop();
  pinochle::Game game;
  platform::FixedClock clock;
  game.clock = &clock;
  game.rng.Seed(seed);
  StormMain w(game);
  w.rng.seed(static_cast<unsigned>(seed));
  game.ops = &w;
  w.configure = [](pinochle::Game& g) { g.PrefNoStartReminder = true; };
  ASSERT_TRUE(w.FormLoad());
  w.storming = true;
  Click(w.picStatusBar, StartButton(w));
  Settle();
  int rounds = 0, lastSerial = game.RoundSerial;
  // The mouse drives the rounds: the first card it may play, the stock after a won trick.
  for (int step = 0; step < 6000 && rounds < 3; ++step) {
    if (!game.CommandBusy && !game.NoRoundRunning && (game.SelectedCount > 0 || game.MeldsPending)) {
      // The storm's clicks selected cards or laid a meld: taken back before the mouse goes on.
      w.CmdUndo();
    } else if (game.WaitingForStart) {
      Click(w.picStatusBar, StartButton(w));
    } else if (game.TurnPhase == pinochle::PhaseTakeCard && !game.CommandBusy) {
      Click(w.DeckBox, w.DeckBox->rect().center());
    } else if (game.TurnPhase == pinochle::PhasePlayCard && !game.CommandBusy) {
      for (int s = 1; s <= game.PlayerSlotCount; ++s) {
        const int card = game.PlayerHand[s];
        if (card == pinochle::EmptySlot) continue;
        if (game.TrickState == pinochle::PlayOff && game.SideToLead == pinochle::SideOpponent) {
          std::vector<int> others;
          for (int o = 1; o <= game.PlayerSlotCount; ++o)
            if (o != s && game.PlayerHand[o] != pinochle::EmptySlot) others.push_back(game.PlayerHand[o]);
          if (pinochle::FollowRefusal(game, card, game.TrickCards[game.TrickCardCount], others) != 0) continue;
        }
        Click(w.PlayerArea, SlotPoint(game, s), Qt::RightButton);
        break;
      }
    }
    Settle();
    ASSERT_LE(w.MaxBodyDepth(), 1) << "two bodies at once at step " << step;
    if (!game.NoRoundRunning && game.StockNext > 0 && !game.CommandBusy) {
      ASSERT_TRUE(Sound(game)) << "step " << step;
    }
    if (game.RoundSerial != lastSerial) {
      lastSerial = game.RoundSerial;
      ++rounds;
    }
  }
  w.storming = false;
  EXPECT_GE(rounds, 3) << "the rounds did not go on: busy " << game.CommandBusy << " waiting " << game.WaitingForStart
                       << " selected " << game.SelectedCount << " meld " << game.MeldInProgress << " pending "
                       << game.MeldsPending << "\n"
                       << pinochle::PositionText(game);
  EXPECT_GT(w.bursts, 50);
  EXPECT_LE(w.depthSeen, 1);
  EXPECT_LE(w.MaxBodyDepth(), 1);
  EXPECT_TRUE(w.plainMessages.empty()) << w.plainMessages.front();
}

// One seed per test, so that the storms (each waits out the real animation times) run side by
// side.
class ClickStorm : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ClickStorm, NeverRunsTwoBodiesAndTheRoundsGoOn) { Storm(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, ClickStorm, ::testing::Values(77u, 78u, 79u, 80u));

}  // namespace
