// The pinochle player file and the games file: the file cases as a table, the round trip with
// the side to start, the damaged-file answers, failed and killed saves, the names and the
// roster, and a seeded fuzz run of the reader (no crash; a file loads or gives its box; its
// bytes never change unless the user chose a fresh file).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "pinochle/engine/scoring.h"
#include "pinochle/engine/table_ops.h"
#include "pinochle/players/player_file.h"
#include "pinochle/players/scoreboard.h"

namespace pinochle {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The window's answers to the engine's record calls, on the files of one folder.
class FileOps : public RecordingTableOps {
 public:
  explicit FileOps(const PlayerFiles& files) : files_(files) {}
  Game* game = nullptr;
  void RecordCompletedGame(int g, int p, int o) override {
    RecordingTableOps::RecordCompletedGame(g, p, o);
    AppendGameToTempFile(*game, files_, p, o);
  }
  void EmptyTemporaryGamesFile() override { pinochle::EmptyTemporaryGamesFile(files_); }
  void DeleteTemporaryGamesFile() override { pinochle::DeleteTemporaryGamesFile(files_); }
  void SavePlayerScoreboard() override {
    RecordingTableOps::SavePlayerScoreboard();
    pinochle::SavePlayerScoreboard(*game, files_);
  }
  void SaveSettingIfChanged(const std::string& section, const std::string& key, const std::string& value,
                            const std::string&) override {
    calls.push_back("SaveSetting(" + section + "," + key + "=" + value + ")");
  }
  void RingBell() override { calls.push_back("RingBell"); }

 private:
  const PlayerFiles& files_;
};

class PlayerFileTest : public ::testing::Test {
 protected:
  PlayerFileTest()
      : root(fs::temp_directory_path() / ("psb-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial))),
        files((fs::create_directories(root), root.string())),
        ops(files) {
    Fresh();
  }
  ~PlayerFileTest() override { fs::remove_all(root); }

  void Fresh() {
    game = Game{};
    game.ops = &ops;
    game.clock = &clock;
    game.PlayerName = "Ann";
    ops.game = &game;
    ops.calls.clear();
    ops.boxTexts.clear();
    ops.boxTitles.clear();
  }
  fs::path PlayerFile() const { return files.PlayerFilePath("Ann"); }
  fs::path TempFile() const { return files.TempGamesFilePath(); }
  void Open(const std::string& bytes) {
    WriteAll(PlayerFile(), bytes);
    OpenPlayerScoreboard(game, files, true);
  }
  bool CorruptBoxShown() const {
    for (const auto& t : ops.boxTitles)
      if (t == "Corrupt Scoreboard File for Ann") return true;
    return false;
  }
  bool Called(const std::string& call) const {
    return std::find(ops.calls.begin(), ops.calls.end(), call) != ops.calls.end();
  }

  static inline int serial = 0;
  fs::path root;
  PlayerFiles files;
  FileOps ops;
  platform::FixedClock clock{43200.0, {1997, 12, 31}};  // day number 1460
  Game game;
};

TEST_F(PlayerFileTest, FileCasesLoadAsTheFileSays) {
  struct Case {
    const char* name;
    std::string bytes;
    int won, lost, gameNumber, roundNumber, starter, player, opponent;
    bool bell;
  };
  const Case cases[] = {
      {"new file", "-1,-1,-1,-1\r\n", 0, 0, 1, 1, SidePlayer, 0, 0, false},
      {"empty file is reset", "", 0, 0, 1, 1, SidePlayer, 0, 0, false},
      {"opponent to start, a tie lost",
       "3,1460,1200,850\r\n0,1460,1000,1000\r\n-1,-1,-1,-2\r\n1,1460,250,180\r\n2,1461,0,40\r\n", 1, 1, 3, 3,
       SideOpponent, 250, 220, false},
      {"no separator: no rounds", "3,1460,1200,850\r\n", 1, 0, 2, 1, SidePlayer, 0, 0, false},
      {"two-field file keeps its rounds", "105,60\r\n90,100\r\n-1,-2\r\n30,20\r\n", 1, 1, 3, 2, SideOpponent, 30, 20,
       true},
      {"LF line ends", "2,5,10,20\n-1,-1,-1,-1\n4,5,7,3\n", 0, 1, 2, 2, SidePlayer, 7, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    game.RoundStarter = SidePlayer;
    Open(c.bytes);
    EXPECT_FALSE(CorruptBoxShown());
    EXPECT_TRUE(ops.boxTexts.empty());  // not even the older format gets a box
    EXPECT_EQ(game.GamesWon, c.won);
    EXPECT_EQ(game.GamesLost, c.lost);
    EXPECT_EQ(game.GameNumber, c.gameNumber);
    EXPECT_EQ(game.RoundNumber, c.roundNumber);
    EXPECT_EQ(game.RoundCount, c.roundNumber - 1);
    EXPECT_EQ(game.RoundStarter, c.starter);
    EXPECT_EQ(game.GamePointsPlayer, c.player);
    EXPECT_EQ(game.GamePointsOpponent, c.opponent);
    EXPECT_EQ(Called("RingBell"), c.bell);
    // The loaded state counts as saved, and the player is remembered for the next start.
    EXPECT_EQ(game.SavedGameCount, game.GameNumber - 1);
    EXPECT_EQ(game.SavedRoundCount, game.RoundNumber - 1);
    EXPECT_TRUE(Called("SaveSetting(Pinochle,LastPlayer=Ann)"));
    if (c.bytes.empty()) {
      EXPECT_EQ(ReadAll(PlayerFile()), "-1,-1,-1,-1\r\n");
    }
  }
}

TEST_F(PlayerFileTest, TheRoundLineIsPlainPointsOfItsDay) {
  Open("-1,-1,-1,-1\r\n1,1460,250,180\r\n");
  ASSERT_EQ(game.RoundTable.size(), 1u);
  EXPECT_EQ(game.RoundTable[0], (RoundRecord{1, 1460, 250, 180}));
  EXPECT_EQ(platform::DateOfDayNumber(1460), (platform::Date{1997, 12, 31}));
  EXPECT_EQ(game.RoundsWon, 1);
  EXPECT_EQ(game.RoundSkill, 1);
  EXPECT_EQ(game.GamePointsPlayer, 250);
  EXPECT_EQ(game.GamePointsOpponent, 180);
}

TEST_F(PlayerFileTest, RoundsAndGamesOfThisRunSaveAndLoadBack) {
  Open("2,1400,1100,700\r\n-1,-1,-1,-1\r\n");
  // A round is scored, then a game ends; then another round of the next game.
  game.RoundSkill = 3;
  RecordRound(game, 250, 180);
  RecordCompletedGame(game, game.GameNumber, 1000, 1000);  // equal totals: lost
  game.RoundTable.clear();
  game.RoundCount = 0;
  ++game.GameNumber;
  game.RoundSkill = 4;
  RecordRound(game, 60, 330);
  ++game.RoundNumber;
  game.RoundStarter = SideOpponent;
  EXPECT_EQ(ReadAll(TempFile()), "2,1400,1100,700\r\n3,1460,1000,1000\r\n");
  ASSERT_TRUE(SavePlayerScoreboard(game, files));
  const std::string saved = "2,1400,1100,700\r\n3,1460,1000,1000\r\n-1,-1,-1,-2\r\n4,1460,60,330\r\n";
  EXPECT_EQ(ReadAll(PlayerFile()), saved);
  EXPECT_EQ(game.SavedGameCount, 2);
  EXPECT_EQ(game.SavedRoundCount, 1);

  // The next run resumes with the opponent to start and the game's totals.
  Fresh();
  OpenPlayerScoreboard(game, files, false);
  EXPECT_EQ(game.GamesWon, 1);
  EXPECT_EQ(game.GamesLost, 1);
  EXPECT_EQ(game.GameNumber, 3);
  EXPECT_EQ(game.RoundStarter, SideOpponent);
  EXPECT_EQ(game.GamePointsOpponent, 330);
  EXPECT_TRUE(Called("SaveSetting(Pinochle,LastPlayer=)"));
  // Saving straight after loading writes the same bytes.
  ASSERT_TRUE(SavePlayerScoreboard(game, files));
  EXPECT_EQ(ReadAll(PlayerFile()), saved);
}

TEST_F(PlayerFileTest, DamagedLinesGiveTheCorruptBox) {
  const char* damaged[] = {
      "3,1460,120\r\n",                        // three fields
      "3,1460,120,85,1\r\n",                   // five
      "3,1460,1200,850\r\n3,14\r\n",           // a line cut short
      "6,1460,1,2\r\n",                        // skill out of range
      "-2,1460,1,2\r\n",
      "3,32768,1,2\r\n",                       // day out of range
      "3,-1,1,2\r\n",
      "3,1,100000000,0\r\n",                   // points out of range
      "3,1,0,-5\r\n",
      "-1,-1,-1,-3\r\n",                       // no separator value
      "0,0,-1,-1\r\n",                         // a separator with other fields
      "-1,-1,-1,-1\r\n1,1460,-1,-2\r\n",       // a second separator among the rounds
      "-1,-1,-1,-1\r\n9,1460,1,1\r\n",         // a round out of range
      "junk\r\n",
      "1,2,3,4\r\n\r\n5,6,7,8\r\n",            // a blank line inside
      "105,60\r\n-1\r\n",                      // a two-field file with a short line
      "105,1000000000\r\n",                    // a two-field value out of range
  };
  for (const char* bytes : damaged) {
    SCOPED_TRACE(bytes);
    for (int answer : {1, 2}) {
      Fresh();
      fs::remove_all(root);
      fs::create_directories(root);
      ops.boxAnswers = {answer};
      Open(bytes);
      ASSERT_TRUE(CorruptBoxShown());
      EXPECT_EQ(ops.boxTexts.front(), "Do you want to reset this scoreboard?\n(\"Yes\" to reset, \"No\" to exit Pinochle)");
      if (answer == 1) {
        // A fresh file; the old bytes kept aside; an empty record.
        EXPECT_EQ(ReadAll(PlayerFile()), "-1,-1,-1,-1\r\n");
        EXPECT_EQ(ReadAll(root / "ann.psb.damaged"), bytes);
        EXPECT_EQ(game.GameNumber, 1);
        EXPECT_EQ(game.RoundCount, 0);
        EXPECT_EQ(ReadAll(TempFile()), "");
        EXPECT_FALSE(Called("EndProgram"));
      } else {
        // The program ends without asking to save, so nothing is written over the file.
        EXPECT_TRUE(Called("EndProgram"));
        EXPECT_FALSE(Called("SavePlayerScoreboard"));
        EXPECT_EQ(ReadAll(PlayerFile()), bytes);
      }
    }
  }
}

TEST_F(PlayerFileTest, AFailedSaveKeepsTheOldFileAndStaysUnsaved) {
  const std::string before = "1,1400,700,300\r\n-1,-1,-1,-1\r\n";
  Open(before);
  // A games file that was damaged behind the program's back.
  WriteAll(TempFile(), "1,1400,700,300\r\n1,1400,xx,300\r\n");
  EXPECT_FALSE(SavePlayerScoreboard(game, files));
  EXPECT_EQ(ReadAll(PlayerFile()), before);
  EXPECT_EQ(game.SavedGameCount, -1);
  ASSERT_FALSE(ops.boxTexts.empty());
  EXPECT_NE(ops.boxTexts.back().find("was not saved"), std::string::npos);
  // A round that would not read back is not written either.
  WriteAll(TempFile(), "");
  game.RoundTable.push_back({1, 1460, -5, 0});
  EXPECT_FALSE(SavePlayerScoreboard(game, files));
  EXPECT_EQ(ReadAll(PlayerFile()), before);
  // No stray temporary files are left in the folder.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(root)) entries += e.path().filename().string()[0] == '.';
  EXPECT_EQ(entries, 0);
}

TEST_F(PlayerFileTest, ASaveKilledMidwayLeavesAWholeFile) {
  const std::string before = "-1,-1,-1,-1\r\n";
  Open(before);
  std::string games;
  for (int i = 0; i < 200000; ++i) games += "2,1460,1000,990\r\n";
  WriteAll(TempFile(), games);
  const std::string after = games + "-1,-1,-1,-1\r\n";
  for (int delay : {0, 200, 2000, 20000}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(SavePlayerScoreboard(game, files) ? 0 : 1);
    ::usleep(static_cast<useconds_t>(delay));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = ReadAll(PlayerFile());
    EXPECT_TRUE(now == before || now == after) << "delay " << delay << ": " << now.size() << " bytes";
  }
}

TEST_F(PlayerFileTest, PlayersAreAddedFoundListedAndRemovedWithoutRegardToCase) {
  EXPECT_EQ(files.AddPlayer("Ann"), platform::CreateResult::Created);
  EXPECT_TRUE(fs::exists(root / "ANN.PSB"));
  EXPECT_EQ(files.ListPlayers(), std::vector<std::string>{"ANN.PSB"});
  EXPECT_EQ(platform::DisplayNameOfFile("ANN.PSB"), "ANN");
  // Every routine finds that file, whatever case the name is given in.
  EXPECT_EQ(files.PlayerFilePath("ann"), (root / "ANN.PSB").string());
  game.PlayerName = "ANN";
  OpenPlayerScoreboard(game, files, true);
  EXPECT_EQ(ReadAll(root / "ANN.PSB"), "-1,-1,-1,-1\r\n");
  EXPECT_FALSE(fs::exists(root / "ann.psb"));
  struct Refused {
    const char* name;
    platform::CreateResult result;
  };
  const Refused refused[] = {
      {"annabelle", platform::CreateResult::Failed},  {"an n", platform::CreateResult::Failed},
      {"../x", platform::CreateResult::Failed},       {"", platform::CreateResult::Failed},
      {"Pinochle", platform::CreateResult::Failed},   {"PINOCHLE", platform::CreateResult::Failed},
      {"aNN", platform::CreateResult::NameInUse},
  };
  for (const Refused& r : refused) EXPECT_EQ(files.AddPlayer(r.name), r.result) << r.name;
  EXPECT_EQ(files.PlayerFilePath("../x"), "");
  // Files of other programs and names that may not be players' are not in the roster.
  WriteAll(root / "bob.grs", "");
  WriteAll(root / "pinochle.psb", "");
  WriteAll(root / "toolongname.psb", "");
  EXPECT_EQ(files.ListPlayers(), std::vector<std::string>{"ANN.PSB"});
  EXPECT_TRUE(files.RemovePlayer("ann"));
  EXPECT_TRUE(files.ListPlayers().empty());
  // The default folder is the user's data folder of the program.
  EXPECT_NE(PlayerFiles().Folder().find("pelmont32"), std::string::npos);
}

// ---- the fuzz run ----

std::string Mutate(const std::string& base, std::mt19937& rng) {
  std::string s = base;
  auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  switch (pick(8)) {
    case 0: s.resize(pick(s.size() + 1)); break;                                // cut short
    case 1: if (!s.empty()) s[pick(s.size())] = "ax-, \r\n9"[pick(8)]; break;   // a byte changed
    case 2: s.insert(pick(s.size() + 1), ","); break;                             // a comma added
    case 3: s.insert(pick(s.size() + 1), "\r\n\r\n"); break;                      // blank lines
    case 4: s.insert(pick(s.size() + 1), std::string(pick(500), '7')); break;    // a long line or huge number
    case 5: s.insert(pick(s.size() + 1), "-2"); break;                            // separator-like values
    case 6: for (int i = 0; i < 8; ++i) s.insert(pick(s.size() + 1), 1, static_cast<char>(pick(256))); break;
    default: s.insert(pick(s.size() + 1), "-1,-1,-1,-2\r\n"); break;              // a separator added
  }
  return s;
}

TEST_F(PlayerFileTest, DamagedCopiesOfValidFilesNeverCrashOrLoseBytes) {
  const std::vector<std::string> fixtures = {
      "3,1460,1200,850\r\n0,1460,1000,1000\r\n-1,-1,-1,-2\r\n1,1460,250,180\r\n2,1461,0,40\r\n",
      "105,60\r\n90,100\r\n-1,-1\r\n30,20\r\n",
      "-1,-1,-1,-1\r\n",
      "5,32767,99999999,0\r\n-1,-1,-1,-1\r\n-1,0,0,99999999\r\n",
  };
  std::mt19937 rng(20261227);
  std::vector<std::string> inputs;
  for (const auto& f : fixtures)
    for (std::size_t n = 0; n <= f.size(); ++n) inputs.push_back(f.substr(0, n));
  for (int i = 0; i < 400; ++i) inputs.push_back(Mutate(Mutate(fixtures[i % fixtures.size()], rng), rng));

  int loaded = 0, refused = 0, reset = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string& bytes = inputs[i];
    SCOPED_TRACE("input " + std::to_string(i));
    for (const fs::directory_entry& e : fs::directory_iterator(root)) fs::remove(e.path());
    Fresh();
    const int answer = static_cast<int>(i % 2) + 1;
    ops.boxAnswers = {answer};
    Open(bytes);
    if (!CorruptBoxShown()) {
      ++loaded;
      EXPECT_EQ(ReadAll(PlayerFile()), bytes.empty() ? "-1,-1,-1,-1\r\n" : bytes);
      // What loaded saves and loads back to the same record.
      const int games = game.GameNumber, rounds = game.RoundCount, won = game.GamesWon;
      const int player = game.GamePointsPlayer, starter = game.RoundStarter;
      ASSERT_TRUE(SavePlayerScoreboard(game, files));
      Fresh();
      OpenPlayerScoreboard(game, files, true);
      EXPECT_FALSE(CorruptBoxShown());
      EXPECT_EQ(game.GameNumber, games);
      EXPECT_EQ(game.GamesWon, won);
      EXPECT_EQ(game.RoundCount, rounds);
      EXPECT_EQ(game.GamePointsPlayer, player);
      EXPECT_EQ(game.RoundStarter, starter);
    } else if (answer == 2) {
      ++refused;
      EXPECT_EQ(ReadAll(PlayerFile()), bytes);
    } else {
      ++reset;
      EXPECT_EQ(ReadAll(root / "ann.psb.damaged"), bytes);
      EXPECT_EQ(ReadAll(PlayerFile()), "-1,-1,-1,-1\r\n");
    }
    // The same bytes as a games file: the save writes a file that reads back, or none.
    const std::string before = ReadAll(PlayerFile());
    WriteAll(TempFile(), bytes);
    game.ops = &ops;
    if (SavePlayerScoreboard(game, files)) {
      const PlayerFileRead read = ReadPlayerFile(PlayerFile(), [](const GameLine&) {});
      EXPECT_FALSE(read.Damaged);
      EXPECT_TRUE(read.Separator);
    } else {
      EXPECT_EQ(ReadAll(PlayerFile()), before);
    }
  }
  EXPECT_GT(loaded, 50);
  EXPECT_GT(refused, 50);
  EXPECT_GT(reset, 50);
}

}  // namespace
}  // namespace pinochle
