// Three launches of the pinochle window on one home: the first creates "Ann" in the player
// dialog, chooses the 64-card deck, 16-card hands and melds in colour, plays two rounds by the
// Suggest command's "Do It", saves and exits; the second resumes Ann with the side to start,
// the game's totals and the preferences, and is then killed; the third is offered Safe Mode.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "pinochle/players/options.h"
#include "pinochle/ui/player_dialog.h"
#include "main_test_support.h"

namespace {

using namespace pmaintest;
namespace fs = std::filesystem;

constexpr int BoxStock64 = 34, BoxDeal16 = 24, BoxColorMelds = 32, BoxTableEffect = 1;
// The glides and the deal take real time: the test plays without them.
constexpr int BoxQuickDeal = 8, BoxNoAnimation = 20, BoxQuickDisplay = 27;

// Plays by "Do It" (the boxes answer with their default button) until the game holds the
// rounds asked for; the Start button starts each round.
void PlayRoundsByDoIt(Table& t, int rounds) {
  pinochle::Game& g = t.g();
  for (int step = 0; step < 4000 && g.RoundCount < rounds; ++step) {
    if (g.WaitingForStart) t.w().StartFromPressButton();
    else if (g.TurnPhase == pinochle::PhasePlayCard || g.TurnPhase == pinochle::PhaseTakeCard) t.w().CmdSuggest();
    Settle();
  }
}

TEST(PlayerLaunches, AnnResumesWithTheStarterTotalsAndPreferencesAndAKilledRunOffersSafeMode) {
  UseDesktop();
  const fs::path folder = pinochle::PlayerFiles().Folder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  platform::DeleteSection(pinochle::SettingsApp, pinochle::ProgramSection);
  int starter = 0, rounds = 0, player = 0, opponent = 0;
  {
    // Launch 1.
    Table t(20261227);
    ASSERT_TRUE(t.Load());
    ASSERT_EQ(t.g().PlayerName, "Player");
    bool ran = false;
    auto poll = std::make_shared<QTimer>();
    poll->setInterval(0);
    QObject::connect(poll.get(), &QTimer::timeout, [&] {
      auto* f = static_cast<pinochle_ui::SwitchForm*>(t.w().SwitchFormOpen.data());
      if (!f || !f->isVisible()) return;
      poll->stop();
      ran = true;
      f->cmdAdd->click();
      f->Text1->setText("Ann");
      f->cmdAddOK->click();
      f->Option1[0]->click();  // ANN
      f->cmdOK->click();
    });
    poll->start();
    t.w().CmdChangePlayers();
    ASSERT_TRUE(ran);
    pinochle::Game& g = t.g();
    ASSERT_EQ(g.PlayerName, "ANN");
    // The preferences as the dialog's OK leaves them, resuming on.
    for (int b : {BoxStock64, BoxDeal16, BoxColorMelds, pinochle::BoxAutoResume, BoxQuickDeal, BoxNoAnimation,
                  BoxQuickDisplay})
      t.w().Options.Box[static_cast<std::size_t>(b)] = true;
    t.w().TakeOptions();
    t.w().SavePreferences();
    PlayRoundsByDoIt(t, 2);
    ASSERT_EQ(g.RoundCount, 2);
    EXPECT_EQ(g.DealtCardsPerHand, 16);
    EXPECT_EQ(g.DeckCount, 64);
    starter = g.RoundStarter;
    rounds = g.RoundCount;
    player = g.GamePointsPlayer;
    opponent = g.GamePointsOpponent;
    t.w().CmdSaveScoreboard();
    t.w().boxes.clear();
    t.w().QueryUnload();
    EXPECT_EQ(t.w().ended, 1);
    EXPECT_TRUE(t.w().boxes.empty()) << "saved: the exit asks nothing";
  }
  {
    // Launch 2: Ann without a dialog, then killed (the window goes without its shut-down).
    Table t;
    ASSERT_TRUE(t.Load());
    pinochle::Game& g = t.g();
    EXPECT_TRUE(t.w().boxes.empty());
    EXPECT_EQ(g.PlayerName, "ANN");
    EXPECT_EQ(g.RoundStarter, starter);
    EXPECT_EQ(g.RoundCount, rounds);
    EXPECT_EQ(g.GamePointsPlayer, player);
    EXPECT_EQ(g.GamePointsOpponent, opponent);
    EXPECT_TRUE(g.PrefStock64);
    EXPECT_TRUE(g.PrefDeal16);
    EXPECT_TRUE(t.w().PrefColorMelds);
  }
  {
    // Launch 3: Safe Mode offered and taken: the effects off for this run, the rules kept.
    Table t;
    t.w().answers = {1};
    ASSERT_TRUE(t.Load());
    ASSERT_FALSE(t.w().boxes.empty());
    EXPECT_EQ(t.w().boxes[0].rfind("Pinochle Abnormal Termination: ", 0), 0u);
    EXPECT_EQ(t.g().PlayerName, "ANN");
    EXPECT_FALSE(t.g().PrefTableEffect);
    EXPECT_FALSE(t.w().Options.Box[BoxTableEffect]);
    EXPECT_TRUE(t.g().PrefStock64);
  }
}

}  // namespace
