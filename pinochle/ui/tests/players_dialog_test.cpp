// The pinochle player dialog on the offscreen platform: players added, listed, opened and
// removed through the real form and its ".psb" files; the names it refuses, with the boxes it
// shows and nothing written; the full roster; the AutoPlayer and opponent-skill roles; and the
// form centred in the screen's width rather than over the table.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "framework/layout.h"
#include "pinochle/players/options.h"
#include "pinochle/players/scoreboard.h"
#include "pinochle/ui/player_dialog.h"
#include "platform/settings/settings_store.h"
#include "players_test_support.h"

namespace {

using namespace playerstest;

class PlayerDialog : public ::testing::Test {
 protected:
  PlayerDialog() : files(FreshPlayerFiles()), table(game) {
    game.PlayerName = "Player";
    pinochle::ResetScoreboardFile(files, "Player");
  }
  // The form in a role, set up and shown (not modally, so the test can click).
  std::unique_ptr<pinochle_ui::SwitchForm> Open(int mode) {
    choice.SwitchMode = mode;
    auto form = std::make_unique<pinochle_ui::SwitchForm>(table, game, choice, files);
    form->PrepareSwitchForm();
    form->show();
    return form;
  }
  std::vector<std::string> Buttons(const pinochle_ui::SwitchForm& f) {
    std::vector<std::string> list;
    for (auto* o : f.Option1) list.push_back(o->text().toStdString() + (o->isEnabled() ? "" : "-"));
    list.resize(3);
    return list;
  }
  void Add(pinochle_ui::SwitchForm& f, const std::string& name) {
    f.cmdAdd->click();
    ASSERT_TRUE(f.Frame2->isVisible());
    f.Text1->setText(QString::fromStdString(name));
    f.cmdAddOK->click();
  }
  pinochle::Game game;
  pinochle_ui::PlayerChoice choice;
  pinochle::PlayerFiles files;
  BoxTable table;
};

TEST_F(PlayerDialog, AnnIsAddedListedOpenedAndRemoved) {
  auto f = Open(3);
  EXPECT_EQ(f->windowTitle(), "Change Players");
  EXPECT_EQ(Buttons(*f), (std::vector<std::string>{"Player-", "(Unused)-", "(Unused)-"}))
      << "the current player cannot be chosen or removed";
  Add(*f, "Ann");
  EXPECT_FALSE(f->Frame2->isVisible());
  EXPECT_TRUE(table.boxes.empty());
  EXPECT_EQ(FolderNames(files.Folder()), (std::vector<std::string>{"ANN.PSB", "player.psb"}));
  EXPECT_EQ(Buttons(*f), (std::vector<std::string>{"ANN", "Player-", "(Unused)-"}));
  EXPECT_EQ(f->cmdCancel->text(), "Done");

  // Chosen and opened: the new, empty file becomes a fresh game with the player to start.
  f->Option1[0]->click();
  EXPECT_TRUE(f->cmdOK->isEnabled());
  f->cmdOK->click();
  EXPECT_EQ(choice.SelectedPlayerSlot, 0);
  game.PlayerName = platform::DisplayNameOfFile(f->Roster()[0]);
  game.RoundStarter = pinochle::SideOpponent;
  pinochle::OpenPlayerScoreboard(game, files, false);
  EXPECT_EQ(game.GameNumber, 1);
  EXPECT_EQ(game.RoundStarter, pinochle::SidePlayer);
  std::ifstream ann(fs::path(files.Folder()) / "ANN.PSB", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ann), {}), "-1,-1,-1,-1\r\n");

  // Removed with its settings; the factory player's settings stay when it is removed.
  game.PlayerName = "Nobody";
  platform::SaveSetting(pinochle::SettingsApp, "ANN", "Stock64", "-1");
  platform::SaveSetting(pinochle::SettingsApp, "Player", "Stock64", "-1");
  auto g = Open(3);
  table.answers = {1, 1};
  g->Option1[0]->click();
  g->cmdRemove->click();
  ASSERT_EQ(table.boxes.size(), 1u);
  EXPECT_EQ(table.boxes[0].text, "Are you sure that you want to remove ANN?");
  EXPECT_EQ(table.boxes[0].title, "Delete Scoreboard");
  g->Option1[0]->click();
  g->cmdRemove->click();
  EXPECT_TRUE(FolderNames(files.Folder()) == std::vector<std::string>{} ||
              FolderNames(files.Folder()) == std::vector<std::string>{pinochle::TempGamesFileName});
  EXPECT_EQ(platform::GetSetting(pinochle::SettingsApp, "ANN", "Stock64", "none"), "none");
  EXPECT_EQ(platform::GetSetting(pinochle::SettingsApp, "Player", "Stock64", "none"), "-1");
  EXPECT_EQ(Buttons(*g), (std::vector<std::string>{"(Unused)-", "(Unused)-", "(Unused)-"}));
}

TEST_F(PlayerDialog, RefusedNamesShowTheirBoxAndWriteNothing) {
  auto f = Open(3);
  Add(*f, "Ann");
  const std::vector<std::string> before = FolderNames(files.Folder());
  struct Case {
    const char* name;
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {"Abcdefghi", "Too many characters, name ignored", "Pinochle"},
      {"An n", "Please use letters and numbers only (no spaces)", "Invalid Player Name"},
      {"aNN", "Name already in use", "Pinochle"},
      {"../x", "Please use letters and numbers only (no spaces)", "Invalid Player Name"},
      {"pinochle", "Please use letters and numbers only (no spaces)", "Invalid Player Name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table.boxes.clear();
    const int bells = table.bells;
    Add(*f, c.name);
    ASSERT_EQ(table.boxes.size(), 1u);
    EXPECT_EQ(table.boxes[0].text, c.text);
    EXPECT_EQ(table.boxes[0].title, c.title);
    EXPECT_EQ(table.bells, bells + 1);
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_TRUE(f->Frame2->isVisible()) << "the name box stays for another try";
    EXPECT_EQ(FolderNames(files.Folder()), before);
    f->cmdAddCancel->click();
  }
  // Eight characters are still a name.
  Add(*f, "Abcdefgh");
  EXPECT_EQ(FolderNames(files.Folder()).front(), "ABCDEFGH.PSB");
}

TEST_F(PlayerDialog, TwelvePlayersFillTheRoster) {
  for (int i = 1; i < 12; ++i) ASSERT_EQ(files.AddPlayer("P" + std::to_string(i)), platform::CreateResult::Created);
  auto f = Open(3);
  f->cmdAdd->click();
  EXPECT_FALSE(f->Frame2->isVisible());
  ASSERT_EQ(table.boxes.size(), 1u);
  EXPECT_EQ(table.boxes[0].text, "Remove a player before adding another.");
  EXPECT_EQ(table.boxes[0].title, "Player List Full");
}

TEST_F(PlayerDialog, TheSkillRolesAndThePlacement) {
  // The AutoPlayer's skill: "Quickly" and "Quietly" shown and usable.
  auto* menu = new QAction("&AutoPlayer", &table);
  menu->setObjectName("menuAutoPlay");
  menu->setCheckable(true);
  menu->setChecked(true);
  auto a = Open(3);
  EXPECT_EQ(a->windowTitle(), "AutoPlayer");
  for (QCheckBox* box : {a->chkFastAutoDisplay, a->chkQuietAutoDisplay}) {
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isEnabled());
  }
  a->Option1[4]->click();
  a->chkQuietAutoDisplay->click();
  a->cmdOK->click();
  EXPECT_EQ(game.AutoPlayerSkill, 4);
  EXPECT_TRUE(game.AutoPlayQuiet);
  EXPECT_FALSE(game.AutoPlayQuick);
  menu->setChecked(false);

  // The opponent's skill: the current one selected, "OK" usable at once.
  game.PrefOpponentSkill = 3;
  auto o = Open(5);
  EXPECT_EQ(o->windowTitle(), "Opponent Skill Level");
  EXPECT_TRUE(o->Option1[3]->isChecked());
  EXPECT_TRUE(o->cmdOK->isEnabled());
  o->Option1[1]->click();
  EXPECT_EQ(game.PrefOpponentSkill, 1);

  // Centred in the screen's width wherever the table stands.
  table.move(0, 0);
  auto s = Open(1);
  EXPECT_EQ(s->windowTitle(), "Select Player");
  EXPECT_EQ(s->cmdOK->text(), "Select");
  const int outer = s->width() + 2 * game.Metrics.FrameX;
  const int available = static_cast<int>(framework::GetAvailableScreenWidth(game) / game.TwipsPerPixelX);
  EXPECT_NEAR(s->x(), (available - outer) / 2, 1);
}

}  // namespace
