// Three launches of the program without its window: a new player with a 64-card deck, 16-card
// hands and coloured melds plays two rounds and saves; the next launch resumes that player with
// the side to start, the totals and the preferences; a launch that was killed offers Safe Mode.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "pinochle/engine/hint.h"
#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/engine/table_ops.h"
#include "pinochle/players/options.h"
#include "pinochle/players/scoreboard.h"
#include "platform/settings/setting_values.h"
#include "platform/settings/settings_store.h"

namespace pinochle {
namespace {

namespace fs = std::filesystem;

// The window's side of the records and the settings, as the program wires them.
class ProgramOps : public RecordingTableOps {
 public:
  ProgramOps(Game& game, const PlayerFiles& files) : game_(game), files_(files) {}
  void RecordCompletedGame(int, int p, int o) override { AppendGameToTempFile(game_, files_, p, o); }
  void EmptyTemporaryGamesFile() override { pinochle::EmptyTemporaryGamesFile(files_); }
  void SavePlayerScoreboard() override { pinochle::SavePlayerScoreboard(game_, files_); }
  void SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                            const std::string& defaultValue) override {
    platform::SaveSettingIfChanged(SettingsApp, section, key, value, defaultValue);
  }

 private:
  Game& game_;
  const PlayerFiles& files_;
};

class Launches : public ::testing::Test {
 protected:
  Launches() : home(fs::temp_directory_path() / ("pinochle-launches-" + std::to_string(::getpid()))) {
    fs::remove_all(home);
    for (const FileSetting& f : FileSettings()) {
      fs::create_directories((home / "program" / (f.Default + 1)).parent_path());
      std::ofstream(home / "program" / (f.Default + 1)) << "x";
    }
    fs::create_directories(home / "data");
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  }
  ~Launches() override {
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home);
  }
  std::string Program() const { return (home / "program").string(); }
  PinochleOptions Load(const std::string& player, bool safe = false) {
    return LoadPreferenceValues(player, 65536, safe, Program(), (home / "windows/").string());
  }
  // The player the start-up resumes: "LastPlayer" naming a listed player exactly.
  std::string ResumedPlayer(const PlayerFiles& files) const {
    const std::string last = platform::GetSettingText(SettingsApp, ProgramSection, "LastPlayer", "");
    for (const std::string& file : files.ListPlayers())
      if (platform::DisplayNameOfFile(file) == last) return last;
    return {};
  }
  fs::path home;
  platform::FixedClock clock;
};

TEST_F(Launches, APlayerResumesWithTheStarterTotalsAndPreferences) {
  const PlayerFiles files((home / "data").string());
  const auto never = [](const SafeModeQuestion&) {
    ADD_FAILURE() << "Safe Mode offered after a clean exit";
    return false;
  };
  int starter = 0, rounds = 0, player = 0, opponent = 0;
  PinochleOptions chosen;
  {
    // Launch 1: a new player, the options chosen in the dialog, two rounds played, saved.
    EXPECT_FALSE(CheckPreviousExit(never));
    ASSERT_EQ(files.AddPlayer("Ann"), platform::CreateResult::Created);
    ASSERT_EQ(files.ListPlayers(), std::vector<std::string>{"ANN.PSB"});
    Game game;
    ProgramOps ops(game, files);
    game.ops = &ops;
    game.clock = &clock;
    game.rng.Seed(20261227);
    game.PlayerName = platform::DisplayNameOfFile(files.ListPlayers().front());
    chosen = Load(game.PlayerName);
    for (int b : {34, 24, 32, BoxAutoResume}) chosen.Box[static_cast<std::size_t>(b)] = true;
    SavePreferences(chosen, game.PlayerName, Program(), (home / "windows/").string());
    ApplyOptionsToEngine(chosen, game);
    OpenPlayerScoreboard(game, files, chosen.Box[BoxAutoResume]);
    ASSERT_EQ(game.GameNumber, 1);

    game.AutoPlayRunning = game.AutoPlayQuick = game.AutoPlayQuiet = true;
    game.AutoPlayerSkill = 3;
    game.EvalSide = SidePlayer;
    StartNewRound(game);
    SetTurnPhase(game, PhasePlayCard);
    for (int pass = 0; pass < 5000 && game.RoundCount < 2 && game.GameNumber == 1; ++pass)
      ASSERT_TRUE(AutoPlayerPass(game));
    ASSERT_EQ(game.RoundCount, 2);
    EXPECT_EQ(game.DealtCardsPerHand, 16);
    game.AutoPlayRunning = false;
    // The starter of the round being dealt next is what the file keeps.
    starter = game.RoundStarter;
    rounds = game.RoundCount;
    player = game.RoundTable[0].PlayerPoints + game.RoundTable[1].PlayerPoints;
    opponent = game.RoundTable[0].OpponentPoints + game.RoundTable[1].OpponentPoints;
    ASSERT_TRUE(SavePlayerScoreboard(game, files));
    ExitGame(game, Mode1);  // saved: the exit asks nothing and marks the exit clean
    EXPECT_TRUE(ops.boxTexts.empty());
    EXPECT_EQ(platform::GetSetting(SettingsApp, ProgramSection, "LastExitOK", ""), "True");
  }
  {
    // Launch 2: the player resumed without a dialog; then the run is killed.
    EXPECT_FALSE(CheckPreviousExit(never));
    const std::string name = ResumedPlayer(files);
    ASSERT_EQ(name, "ANN");
    Game game;
    ProgramOps ops(game, files);
    game.ops = &ops;
    game.clock = &clock;
    game.PlayerName = name;
    const PinochleOptions loaded = Load(name);
    EXPECT_EQ(loaded.Box, chosen.Box);
    // The section holds the changed keys and those always written, nothing else.
    const std::vector<std::string> keys = platform::GetSettingKeys(SettingsApp, name);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
              (std::set<std::string>{"CardSize", "ColorMelds", "Deal16", "MatEffect", "Stock64", "TableEffect"}));
    ApplyOptionsToEngine(loaded, game);
    EXPECT_TRUE(game.PrefStock64 && game.PrefDeal16);
    OpenPlayerScoreboard(game, files, loaded.Box[BoxAutoResume]);
    EXPECT_EQ(game.RoundStarter, starter);
    EXPECT_EQ(game.RoundCount, rounds);
    EXPECT_EQ(game.RoundNumber, rounds + 1);
    EXPECT_EQ(game.GamePointsPlayer, player);
    EXPECT_EQ(game.GamePointsOpponent, opponent);
  }
  // Launch 3 after the kill: Safe Mode is offered; taken, it switches the effects off.
  int offered = 0;
  EXPECT_TRUE(CheckPreviousExit([&](const SafeModeQuestion&) { return ++offered > 0; }));
  EXPECT_EQ(offered, 1);
  const PinochleOptions safe = Load("ANN", true);
  EXPECT_FALSE(safe.Box[1] || safe.Box[2] || safe.Box[4] || safe.Box[5] || safe.Box[6]);
  EXPECT_TRUE(safe.Box[34]);
}

}  // namespace
}  // namespace pinochle
