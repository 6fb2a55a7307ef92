// The players and their files in the pinochle main window: the first start makes the factory
// player; a later start resumes the last player (its name matched without regard to case) with
// the games, the game in progress and the side to start next; a damaged file offers the
// Corrupt box, whose "Yes" keeps the damaged file aside and whose "No" ends the program without
// writing over it; changing players from the menu goes through the real dialog and offers the
// unsaved record; the finished games, the save and the Scoreboard go through the files.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "pinochle/players/options.h"
#include "pinochle/ui/player_dialog.h"
#include "pinochle/ui/records_windows.h"
#include "main_test_support.h"

namespace {

using namespace pmaintest;
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs `act` on a dialog of the window once it shows (polled: other event loops may run first).
void WhenOpen(QPointer<QDialog>& open, QObject* owner, std::function<void(QDialog&)> act, bool* ran) {
  auto* poll = new QTimer(owner);
  poll->setInterval(0);
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, owner, [&open, act, ran, poll, tries] {
    QDialog* d = open.data();
    if (!d || !d->isVisible()) {
      if (++*tries > 5000) {
        poll->deleteLater();
        ADD_FAILURE() << "the dialog never opened";
      }
      return;
    }
    poll->stop();
    poll->deleteLater();
    *ran = true;
    act(*d);
    if (d->isVisible()) d->done(QDialog::Rejected);
  });
  poll->start();
}

class PlayersWindow : public ::testing::Test {
 protected:
  PlayersWindow() {
    UseDesktop();
    folder = pinochle::PlayerFiles().Folder();
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::DeleteSection(pinochle::SettingsApp, pinochle::ProgramSection);
  }
  void SetLastPlayer(const std::string& name) {
    platform::SaveSetting(pinochle::SettingsApp, pinochle::ProgramSection, "LastPlayer", name);
  }
  fs::path folder;
};

TEST_F(PlayersWindow, TheFirstStartMakesTheFactoryPlayer) {
  Table t;
  ASSERT_TRUE(t.Load());
  EXPECT_EQ(t.g().PlayerName, "Player");
  EXPECT_TRUE(t.w().boxes.empty());
  EXPECT_EQ(Read(folder / "player.psb"), "-1,-1,-1,-1\r\n");
  EXPECT_EQ(t.g().GameNumber, 1);
  EXPECT_EQ(t.g().RoundStarter, pinochle::SidePlayer);
}

TEST_F(PlayersWindow, ALaterStartResumesTheLastPlayerWithTheSideToStart) {
  const std::string ann = "3,1460,1020,870\r\n1,1461,1000,1000\r\n-1,-1,-1,-2\r\n1,1460,250,180\r\n";
  Write(folder / "ann.psb", ann);
  Write(folder / "BOB.PSB", "-1,-1,-1,-1\r\n");
  SetLastPlayer("ANN");
  Table t;
  ASSERT_TRUE(t.Load());
  pinochle::Game& g = t.g();
  EXPECT_EQ(g.PlayerName, "Ann");
  EXPECT_EQ(g.RoundStarter, pinochle::SideOpponent);
  EXPECT_EQ(g.GamesWon, 1);
  EXPECT_EQ(g.GamesLost, 1) << "equal totals are lost";
  EXPECT_EQ(g.GameNumber, 3);
  ASSERT_EQ(g.RoundTable.size(), 1u);
  EXPECT_EQ(g.RoundTable[0], (pinochle::RoundRecord{1, 1460, 250, 180}));
  EXPECT_EQ(g.GamePointsPlayer, 250);
  EXPECT_EQ(g.GamePointsOpponent, 180);
  EXPECT_EQ(Read(folder / pinochle::TempGamesFileName), "3,1460,1020,870\r\n1,1461,1000,1000\r\n");

  // Nothing changed: the exit asks nothing, leaves the file and deletes the games file.
  t.w().QueryUnload();
  EXPECT_EQ(t.w().ended, 1);
  EXPECT_TRUE(t.w().boxes.empty());
  EXPECT_EQ(Read(folder / "ann.psb"), ann);
  EXPECT_FALSE(fs::exists(folder / pinochle::TempGamesFileName));
}

TEST_F(PlayersWindow, ADamagedFileOffersAFreshOneOrTheExit) {
  const std::string damaged = "3,1460,1020,870\r\n3,1461,1000\r\n-1,-1,-1,-1\r\n";
  for (const int answer : {1, 2}) {
    SCOPED_TRACE(answer == 1 ? "Yes" : "No");
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::DeleteSection(pinochle::SettingsApp, pinochle::ProgramSection);  // a clean previous exit
    Write(folder / "ann.psb", damaged);
    Table t;
    t.w().answers = {answer};
    t.Load();
    ASSERT_FALSE(t.w().boxes.empty());
    EXPECT_EQ(t.w().boxes[0],
              "Corrupt Scoreboard File for Ann: Do you want to reset this scoreboard?\n(\"Yes\" to reset, \"No\" to "
              "exit Pinochle) [Yes|No||]");
    if (answer == 1) {
      EXPECT_EQ(Read(folder / "ann.psb.damaged"), damaged);
      EXPECT_EQ(Read(folder / "ann.psb"), "-1,-1,-1,-1\r\n");
      EXPECT_EQ(t.g().GameNumber, 1);
      EXPECT_EQ(t.w().ended, 0);
    } else {
      EXPECT_GE(t.w().ended, 1);
      // However the window ends now, the file it could not read is never written over.
      platform::forms::SetQuitting(false);
      t.w().QueryUnload();
      EXPECT_EQ(Read(folder / "ann.psb"), damaged);
      EXPECT_FALSE(fs::exists(folder / "ann.psb.damaged"));
    }
  }
}

TEST_F(PlayersWindow, ChangingPlayersOffersTheUnsavedRecordAndOpensTheChosenFile) {
  Write(folder / "ann.psb", "-1,-1,-1,-2\r\n");
  Write(folder / "player.psb", "-1,-1,-1,-1\r\n");
  SetLastPlayer("Player");
  Table t;
  ASSERT_TRUE(t.Load());
  pinochle::Game& g = t.g();
  ASSERT_EQ(g.PlayerName, "Player");
  // A round scored since the load.
  g.RoundTable.push_back({2, 1500, 300, 120});
  ++g.RoundCount;
  ++g.RoundNumber;
  t.w().answers = {1};  // save Player's record
  bool ran = false;
  WhenOpen(t.w().SwitchFormOpen, &t.w(), [](QDialog& d) {
    auto& f = static_cast<pinochle_ui::SwitchForm&>(d);
    EXPECT_EQ(f.windowTitle(), "Change Players");
    EXPECT_FALSE(f.Option1[1]->isEnabled()) << "the current player";
    f.Option1[0]->click();  // Ann
    f.cmdOK->click();
  }, &ran);
  t.w().CmdChangePlayers();
  EXPECT_TRUE(ran);
  ASSERT_FALSE(t.w().boxes.empty());
  EXPECT_EQ(t.w().boxes[0], "Change Players: Save updated scoreboard for Player? [Yes|No||]");
  EXPECT_EQ(Read(folder / "player.psb"), "-1,-1,-1,-1\r\n2,1500,300,120\r\n");
  EXPECT_EQ(g.PlayerName, "Ann");
  EXPECT_EQ(g.RoundStarter, pinochle::SideOpponent);
  EXPECT_TRUE(g.RoundTable.empty());

  // A cancelled change keeps the player and the record.
  g.RoundTable.push_back({1, 1501, 90, 300});
  ++g.RoundNumber;
  WhenOpen(t.w().SwitchFormOpen, &t.w(), [](QDialog& d) { static_cast<pinochle_ui::SwitchForm&>(d).cmdCancel->click(); },
           &ran);
  t.w().CmdChangePlayers();
  EXPECT_EQ(g.PlayerName, "Ann");
  EXPECT_EQ(g.RoundTable.size(), 1u);
}

TEST_F(PlayersWindow, FinishedGamesTheSaveAndTheScoreboardGoThroughTheFiles) {
  Table t;
  ASSERT_TRUE(t.Load());
  pinochle::Game& g = t.g();
  // The engine's end of a game, as the window answers it.
  g.RoundSkill = 4;
  t.w().PinochleTable::RecordCompletedGame(1, 1010, 990);
  g.RoundSkill = 2;
  t.w().PinochleTable::RecordCompletedGame(2, 700, 1000);
  ++g.GameNumber;
  ++g.GameNumber;
  const std::string day = std::to_string(g.clock->TodayNumber());
  const std::string games = "4," + day + ",1010,990\r\n2," + day + ",700,1000\r\n";
  EXPECT_EQ(Read(folder / pinochle::TempGamesFileName), games);
  g.RoundStarter = pinochle::SideOpponent;
  g.RoundTable = {{2, 1502, 40, 260}};
  t.w().PinochleTable::SavePlayerScoreboard();
  EXPECT_EQ(Read(folder / "player.psb"), games + "-1,-1,-1,-2\r\n2,1502,40,260\r\n");
  EXPECT_EQ(g.SavedGameCount, 2);
  EXPECT_EQ(g.SavedRoundCount, 1);

  bool ran = false;
  WhenOpen(t.w().ScoreboardOpen, &t.w(), [](QDialog& d) {
    auto& s = static_cast<pinochle_ui::ScoreboardWindow&>(d);
    EXPECT_EQ(s.windowTitle(), "Pinochle Scoreboard");
    EXPECT_EQ(s.TitleBar->text(), "Games Won:  Player  1,  Opponent  1");
    s.SkillOption[4]->click();  // "Champion"
    EXPECT_EQ(s.TitleBar->text(), "Games Won:  Player  1,  Opponent  0");
    s.OKButton->click();
  }, &ran);
  t.w().PinochleTable::ShowScoreboard(pinochle::ScoreboardGames);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(t.w().ScoreboardOpen.isNull());
}

}  // namespace
