// The players: who is chosen at start-up, the player dialog's roles, adding and removing
// players with every box of the name rules, and a change of players that is cancelled or
// saves the record first.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "table/player_dialog.h"
#include "main_test_support.h"

using namespace maintest;

namespace {

namespace fs = std::filesystem;

fs::path Data() { return platform::UserDataFolder("gorvik32"); }

// Binary mode keeps the "\r\n" row ends as given. The stream is a temporary that closes at the end
// of the statement, so the bytes are in the file before the next call reads it.
void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened reads as empty text, so a match with non-empty text also proves
// that the file exists.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<std::string> Files() {
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(Data())) files.push_back(e.path().filename().string());
  // directory_iterator promises no order, so the names are sorted before a test compares the whole
  // list.
  std::sort(files.begin(), files.end());
  return files;
}

bool HasSection(const std::string& name) {
  for (const std::string& s : platform::GetSettingSections("Gin Rummy"))
    if (s == name) return true;
  return false;
}

// Runs `act` on the player dialog once it is open (the dialog must close by the end of it).
// Other event loops may run before the dialog opens, so the wait polls for it.
void OnForm(TestMain& w, std::function<void(table::SwitchForm&)> act, bool* ran) {
  // The window owns the timer, so a poll that has not fired yet goes away with it. OnForm returns
  // at once; the call that opens the dialog comes after it and runs the event loop in which the
  // timer fires.
  auto* poll = new QTimer(&w);
  poll->setInterval(0);
  // The count is shared because the lambda outlives this function's frame. `act` is copied for the
  // same reason, while `ran` stays a plain pointer and must point at something that lives until
  // the dialog has closed.
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, &w, [&w, act, ran, poll, tries] {
    auto* form = static_cast<table::SwitchForm*>(w.SwitchFormOpen.data());
    if (!form || !form->isVisible()) {
      if (++*tries > 5000) {
        poll->deleteLater();
        ADD_FAILURE() << "the player dialog never opened";
      }
      return;
    }
    // The timer stops before `act` runs, since a click in `act` may start an event loop of its
    // own, where a running timer would call `act` a second time. deleteLater is needed because
    // this code runs inside the timer's own signal.
    poll->stop();
    poll->deleteLater();
    *ran = true;
    act(*form);
    // A failed ASSERT in `act` returns from `act` alone and can leave the dialog open, and the
    // blocked caller would then wait for good. done() is used because the "Select Player" role
    // ignores reject().
    if (form->isVisible()) form->done(QDialog::Rejected);
  });
  poll->start();
}

void SaveShot(QWidget& w, const char* name) {
  QDir().mkpath(SUITE_SHOT_DIR);
  w.grab().save(QString(SUITE_SHOT_DIR) + "/" + name + ".png");
}

// A trailing "-" marks a disabled button, so one comparison covers the texts, their order and
// which can be chosen: "Cy-" is a listed player whose button is disabled.
std::vector<std::string> Buttons(const table::SwitchForm& f) {
  std::vector<std::string> list;
  for (auto* o : f.Option1) list.push_back(o->text().toStdString() + (o->isEnabled() ? "" : "-"));
  return list;
}

class Players : public ::testing::Test {
 protected:
  // Settings and player files outlast a test, and start-up chooses the player from both, so both
  // are cleared.
  void SetUp() override {
    UseDesktop();
    for (const std::string& s : platform::GetSettingSections("Gin Rummy")) platform::DeleteSection("Gin Rummy", s);
    for (const auto& e : fs::directory_iterator(Data())) fs::remove_all(e.path());
  }
};

TEST_F(Players, StartUpTakesTheOnlyOrTheLastPlayerOrAsks) {
  {  // No player file: "Player" is made and chosen without a dialog.
    Table t;
    t.w().FormLoad();
    EXPECT_EQ(t.g().PlayerName, "Player");
    EXPECT_EQ(Files(), (std::vector<std::string>{"gorvik.tmp", "player.grs"}));
    EXPECT_TRUE(t.w().boxes.empty());
  }
  // One round and then the row of -1s, which reads as one finished game: GameNumber is 2 below,
  // and the round's 120 against 85 makes GamesWon 1.
  WriteAll(Data() / "ANN.GRS", "12,1460,120,85\r\n-1,-1,-1,-10\r\n");
  {  // Two players and the last one named: resumed without a dialog.
    // The quitting flag belongs to the process and not to the Table, so it is cleared by hand
    // before another start-up.
    platform::forms::SetQuitting(false);
    platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastPlayer", "ANN");
    platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastExitOK", "True");
    Table t;
    t.w().FormLoad();
    EXPECT_EQ(t.g().PlayerName, "ANN");
    EXPECT_EQ(t.g().GameNumber, 2);
    EXPECT_EQ(Setting("LastPlayer"), "ANN");
  }
  {  // Without resuming: "Select Player".
    platform::forms::SetQuitting(false);
    platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastPlayer", "");
    platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastExitOK", "True");
    Table t;
    ASSERT_TRUE(t.w().IntroLoad());
    bool ran = false;
    OnForm(t.w(), [&](table::SwitchForm& f) {
      EXPECT_FALSE(t.g().IntroVisible) << "the splash closes before the dialog";
      EXPECT_EQ(f.windowTitle(), "Select Player");
      EXPECT_EQ(f.Frame1->title(), "Select Player Name");
      // The twelve slots are listed by name. "player.grs" shows as "Player" and "ANN.GRS" as
      // "ANN": a lower-case first letter is raised, the rest stays as in the file name.
      EXPECT_EQ(Buttons(f), (std::vector<std::string>{"ANN", "Player", "(Unused)-", "(Unused)-", "(Unused)-", "(Unused)-",
                                                      "(Unused)-", "(Unused)-", "(Unused)-", "(Unused)-", "(Unused)-",
                                                      "(Unused)-"}));
      EXPECT_FALSE(f.cmdCancel->isVisible());
      EXPECT_FALSE(f.cmdRemove->isVisible());
      EXPECT_EQ(f.cmdOK->text(), "Select");
      EXPECT_FALSE(f.cmdOK->isEnabled());
      SaveShot(f, "select-player");
      f.reject();  // Escape does nothing here
      EXPECT_TRUE(f.isVisible());
      // cmdOK is disabled until a name is chosen, and click() on a disabled button does nothing,
      // so this must come first.
      f.Option1[0]->click();
      f.cmdOK->click();
    }, &ran);
    t.w().FormLoad();
    EXPECT_TRUE(ran);
    EXPECT_EQ(t.g().PlayerName, "ANN");
    EXPECT_EQ(t.g().GamesWon, 1);
    EXPECT_EQ(Setting("LastPlayer"), "") << "not resuming";
    EXPECT_EQ(t.w().said.front(), "Select next player.");
  }
}

TEST_F(Players, AddingAPlayerChecksTheNameAndMakesNothingElse) {
  Table t;
  t.w().FormLoad();
  WriteAll(Data() / "BOB.GRS", "");
  // Taken after FormLoad, so that sections made by start-up do not count as made by the adding.
  const auto sectionsBefore = platform::GetSettingSections("Gin Rummy");
  t.g().SwitchMode = 3;
  bool ran = false;
  OnForm(t.w(), [&](table::SwitchForm& f) {
    EXPECT_EQ(f.windowTitle(), "Change Players");
    EXPECT_EQ(f.Option1[1]->text(), "Player");
    EXPECT_FALSE(f.Option1[1]->isEnabled()) << "the current player cannot be removed";
    struct Try {
      QString name;
      std::string box;
    };
    // An empty box text marks the accepted name. "bob" is refused because of BOB.GRS, so case does
    // not tell names apart. "Ann" comes last because a success changes the list that the refusals
    // leave alone.
    const std::vector<Try> tries = {
        {"Abcdefghi", "Gin Rummy: Too many characters, name ignored [OK|||]"},
        {"a b", "Invalid Player Name: Please use letters and numbers only (no spaces) [OK|||]"},
        {"../x", "Invalid Player Name: Please use letters and numbers only (no spaces) [OK|||]"},
        {"a/b", "Invalid Player Name: Please use letters and numbers only (no spaces) [OK|||]"},
        {QString::fromUtf8("J\xC3\xB6rg"), "Invalid Player Name: Please use letters and numbers only (no spaces) [OK|||]"},
        {"bob", "Gin Rummy: Name already in use [OK|||]"},
        {"Ann", ""},
    };
    for (const Try& x : tries) {
      SCOPED_TRACE(x.name.toStdString());
      t.w().boxes.clear();
      f.cmdAdd->click();
      ASSERT_TRUE(f.Frame2->isVisible());
      EXPECT_FALSE(f.cmdOK->isEnabled());
      EXPECT_FALSE(f.cmdAddOK->isEnabled());
      f.Text1->setText(x.name);
      EXPECT_TRUE(f.cmdAddOK->isEnabled());
      if (x.box.empty()) SaveShot(f, "change-players-adding");
      f.cmdAddOK->click();
      if (x.box.empty()) {
        EXPECT_TRUE(t.w().boxes.empty());
        EXPECT_FALSE(f.Frame2->isVisible());
      } else {
        ASSERT_EQ(t.w().boxes.size(), 1u);
        EXPECT_EQ(t.w().boxes[0], x.box);
        EXPECT_TRUE(f.Text1->text().isEmpty());
        f.cmdAddCancel->click();
        EXPECT_FALSE(f.cmdOK->isEnabled());
      }
    }
    EXPECT_EQ(f.cmdCancel->text(), "Done");
    EXPECT_EQ(Buttons(f)[0], "ANN");
    EXPECT_EQ(Buttons(f)[1], "BOB");
    // Twelve players fill the roster.
    for (int i = 0; i < 9; ++i) WriteAll(Data() / ("P" + std::to_string(i) + ".grs"), "");
    // Nine files join ANN, BOB and Player to make twelve. They were written outside the dialog, so
    // its list has to be read again.
    f.ListPlayersInSwitchForm();
    t.w().boxes.clear();
    f.cmdAdd->click();
    EXPECT_FALSE(f.Frame2->isVisible());
    ASSERT_EQ(t.w().boxes.size(), 1u);
    EXPECT_EQ(t.w().boxes[0], "Player List Full: Remove a player before adding another. [OK|||]");
    f.cmdCancel->click();
  }, &ran);
  t.w().ChangePlayers(3);
  EXPECT_TRUE(ran);
  EXPECT_EQ(t.g().PlayerName, "Player");
  EXPECT_TRUE(fs::exists(Data() / "ANN.GRS"));
  EXPECT_EQ(fs::file_size(Data() / "ANN.GRS"), 0u);
  // Nothing was made outside the data folder or for a refused name, and no section at all.
  for (const auto& e : fs::directory_iterator(Data().parent_path()))
    EXPECT_EQ(e.path().filename(), "gorvik32") << e.path();
  EXPECT_EQ(platform::GetSettingSections("Gin Rummy"), sectionsBefore);
  // Six refused names and the full list make seven. Other bells may ring too, hence "at least".
  EXPECT_GE(t.w().bells, 7);
}

TEST_F(Players, RemovingAPlayerTakesItsFileAndSectionButPlayerKeepsItsSection) {
  WriteAll(Data() / "player.grs", "-1,-1,-1,-10\r\n");
  WriteAll(Data() / "bob.grs", "-1,-1,-1,-10\r\n");
  WriteAll(Data() / "cy.grs", "-1,-1,-1,-10\r\n");
  platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastPlayer", "Cy");
  for (const char* s : {"Player", "Bob", "Cy"}) platform::SaveSetting("Gin Rummy", s, "AutoStart", "0");
  Table t;
  t.w().FormLoad();
  ASSERT_EQ(t.g().PlayerName, "Cy");
  t.g().SwitchMode = 3;
  bool ran = false;
  OnForm(t.w(), [&](table::SwitchForm& f) {
    EXPECT_EQ(Buttons(f)[2], "Player");
    t.w().answers = {1, 1};
    // Buttons stand as Bob, Cy, Player. Taking the last one first leaves Bob at index 0 for the
    // second removal. The answer 1 confirms each time.
    f.Option1[2]->click();
    f.cmdRemove->click();
    f.Option1[0]->click();  // Bob
    f.cmdRemove->click();
    EXPECT_EQ(t.w().boxes[0], "Delete Scoreboard: Are you sure that you want to remove Player? [Yes|No||]");
    EXPECT_EQ(Buttons(f)[0], "Cy-");
    EXPECT_FALSE(f.cmdRemove->isEnabled());
    f.cmdCancel->click();
  }, &ran);
  t.w().ChangePlayers(3);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(fs::exists(Data() / "player.grs"));
  EXPECT_FALSE(fs::exists(Data() / "bob.grs"));
  EXPECT_TRUE(HasSection("Player"));
  EXPECT_FALSE(HasSection("Bob"));
  EXPECT_TRUE(HasSection("Cy"));
}

TEST_F(Players, ACancelledChangeKeepsTheRecordAndAChosenOneSavesItFirst) {
  WriteAll(Data() / "player.grs", "-1,-1,-1,-10\r\n");
  WriteAll(Data() / "ann.grs", "5,1460,1,2\r\n-1,-1,-1,-10\r\n");
  platform::SaveSetting("Gin Rummy", "Gin Rummy", "LastPlayer", "Player");
  Table t;
  t.w().FormLoad();
  // The four values become the row "2,1460,30,0" in the saved file. Without a row of -1s after it,
  // it is an open round that ScoreboardUnsaved reports.
  gin::AppendRoundTableRow(t.g(), 2, 1460, 30, 0);
  ++t.g().RoundNumber;
  t.g().SwitchMode = 3;
  bool ran = false;
  OnForm(t.w(), [&](table::SwitchForm& f) {
    f.Option1[0]->click();
    f.cmdCancel->click();
  }, &ran);
  t.w().ChangePlayers(3);
  EXPECT_TRUE(ran);
  EXPECT_EQ(t.g().PlayerName, "Player");
  EXPECT_EQ(t.g().RoundCount, 1);
  EXPECT_TRUE(gin::ScoreboardUnsaved(t.g()));
  EXPECT_TRUE(t.w().boxes.empty());

  t.g().SwitchMode = 3;
  t.w().answers = {1};
  OnForm(t.w(), [&](table::SwitchForm& f) {
    f.Option1[0]->click();
    f.cmdOK->click();
  }, &ran);
  t.w().ChangePlayers(3);
  ASSERT_EQ(t.w().boxes.size(), 1u);
  EXPECT_EQ(t.w().boxes[0], "Change Players: Save updated scoreboard for Player? [Yes|No||]");
  std::ifstream in(Data() / "player.grs", std::ios::binary);
  std::string saved((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(saved, "-1,-1,-1,-10\r\n2,1460,30,0\r\n");
  EXPECT_EQ(t.g().PlayerName, "Ann");
  // Ann's file holds one finished game of 1 against 2, so a lost game and no open round show that
  // her record replaced Player's.
  EXPECT_EQ(t.g().GamesLost, 1);
  EXPECT_EQ(t.g().RoundCount, 0);
  EXPECT_EQ(Setting("LastPlayer"), "Ann");
  EXPECT_FALSE(t.g().PlayerChangeInProgress);

  // A save that cannot finish keeps the player and the unsaved record.
  gin::AppendRoundTableRow(t.g(), 2, 1460, 30, 0);
  ++t.g().RoundNumber;
  // The second row breaks off in its second column, so the save that works through this file
  // cannot finish.
  WriteAll(Data() / "gorvik.tmp", "5,1460,1,2\r\n5,14");  // the games file cut short
  t.w().boxes.clear();
  t.w().answers = {1};
  OnForm(t.w(), [&](table::SwitchForm& f) {
    f.Option1[1]->click();
    f.cmdOK->click();
  }, &ran);
  t.w().ChangePlayers(3);
  ASSERT_EQ(t.w().boxes.size(), 2u);
  EXPECT_EQ(t.w().boxes[1].rfind("Gin Rummy: Scoreboard for Ann was not saved.", 0), 0u) << t.w().boxes[1];
  EXPECT_EQ(t.g().PlayerName, "Ann");
  EXPECT_TRUE(t.g().SwitchCancelled) << "the session goes on as after a cancel";
  EXPECT_EQ(t.g().RoundCount, 1);
  EXPECT_TRUE(gin::ScoreboardUnsaved(t.g()));
  // The failed save must leave the player's file byte for byte as it was.
  EXPECT_EQ(ReadAll(Data() / "ann.grs"), "5,1460,1,2\r\n-1,-1,-1,-10\r\n");
  EXPECT_FALSE(t.g().PlayerChangeInProgress);
}

TEST_F(Players, TheSkillRolesOfTheForm) {
  Table t;
  t.w().FormLoad();
  // The option's index is the skill itself: 2 is checked at opening and a click on Option1[4]
  // gives 4.
  t.g().PrefOpponentSkill = 2;
  t.g().SwitchMode = 5;
  bool ran = false;
  OnForm(t.w(), [&](table::SwitchForm& f) {
    EXPECT_EQ(f.windowTitle(), "Opponent Skill Level");
    EXPECT_TRUE(f.Option1[2]->isChecked());
    EXPECT_FALSE(f.cmdCancel->isVisible());
    EXPECT_FALSE(f.chkFastAutoDisplay->isVisible());
    EXPECT_FALSE(f.Option1[6]->isVisible());
    SaveShot(f, "opponent-skill");
    f.Option1[4]->click();
    f.cmdOK->click();
  }, &ran);
  t.w().ShowSwitchForm();
  EXPECT_TRUE(ran);
  EXPECT_EQ(t.g().PrefOpponentSkill, 4);
  EXPECT_EQ(t.w().said.back(), "Select opponent skill.");

  // The AutoPlayer's role while its menu item is checked.
  auto* menu = new QAction(&t.w());
  // The role is chosen by finding this menu item by its object name under the window, so the name
  // and the parent both matter.
  menu->setObjectName("menuAutoPlay");
  menu->setCheckable(true);
  menu->setChecked(true);
  OnForm(t.w(), [&](table::SwitchForm& f) {
    EXPECT_EQ(f.windowTitle(), "AutoPlayer");
    EXPECT_TRUE(f.chkQuietAutoDisplay->isVisible());
    EXPECT_TRUE(f.cmdCancel->isDefault());
    SaveShot(f, "autoplayer-skill");
    f.Option1[5]->click();
    f.chkFastAutoDisplay->setChecked(true);
    f.cmdOK->click();
  }, &ran);
  t.w().ShowSwitchForm();
  EXPECT_EQ(t.g().AutoPlayerSkill, 5);
  EXPECT_TRUE(t.g().AutoPlayQuick);
  EXPECT_FALSE(t.g().AutoPlayQuiet);
  // The menu item is still checked, so this is the AutoPlayer role again. Cancel sets the skill to
  // -1 and does not keep the 5 chosen before.
  OnForm(t.w(), [&](table::SwitchForm& f) { f.cmdCancel->click(); }, &ran);
  t.w().ShowSwitchForm();
  EXPECT_EQ(t.g().AutoPlayerSkill, -1);
  EXPECT_TRUE(t.g().SwitchCancelled);
}

}  // namespace
