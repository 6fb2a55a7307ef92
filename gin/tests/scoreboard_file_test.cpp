// The player's scoreboard file and the temporary games file: the file cases as a table, saving
// and the unsaved test, the damaged-file answers, the names that may become files, and a
// seeded fuzz run over damaged copies of valid files (no crash; a file loads or gives its box;
// its bytes never change unless the user chose a fresh scoreboard).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "gin/records.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "gin/scoreboard_file.h"
#include "gin/table_ops.h"

namespace gin {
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

// A private data folder for each test.
class Folder {
 public:
  Folder() {
    static int serial = 0;
    path_ = fs::temp_directory_path() / ("scoreboard-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(path_);
    fs::create_directories(path_ / "data");
  }
  ~Folder() { fs::remove_all(path_); }
  fs::path Data() const { return path_ / "data"; }
  fs::path Root() const { return path_; }

 private:
  fs::path path_;
};

class ScoreboardTest : public ::testing::Test {
 protected:
  ScoreboardTest() {
    game.ops = &ops;
    game.clock = &clock;
    game.DataFolder = folder.Data().string();
    game.PlayerName = "Ann";
  }
  fs::path PlayerFile() const { return folder.Data() / "ann.grs"; }
  fs::path TempFile() const { return folder.Data() / TempGamesFileName; }
  // Loads a player file of these bytes as OpenPlayerScoreboard does at start-up.
  void Open(const std::string& bytes) {
    WriteAll(PlayerFile(), bytes);
    OpenPlayerScoreboard(game);
  }
  std::vector<std::string> Boxes(const std::string& titlePrefix) const {
    return ops.CallsStartingWith("ShowMessageDialog(" + titlePrefix);
  }

  Folder folder;
  platform::FixedClock clock{43200.0, {1997, 12, 31}};
  RecordingTableOps ops;
  Game game;
};

// ---- the file cases ----

struct FileCase {
  const char* name;
  std::string bytes;
  int games, won, lost, rounds, savedRule;
  std::string tempFile;
  bool olderFormatBox;
};

TEST_F(ScoreboardTest, FileCasesLoadAsTheFormatSays) {
  const std::vector<FileCase> cases = {
      {"a new file", "-1,-1,-1,-10\r\n", 0, 0, 0, 0, 0, "", false},
      {"a won Hollywood game", "12,1460,120,85\r\n-1,-1,-1,-10\r\n", 1, 1, 0, 0, 0, "12,1460,120,85\r\n", false},
      {"a tie is a lost game", "3,1460,100,100\r\n-1,-1,-1,-11\r\n", 1, 0, 1, 0, 1, "3,1460,100,100\r\n", false},
      {"the older format", "105,60\r\n90,100\r\n-1,-1\r\n7,8\r\n", 2, 1, 1, 0, 999, "-1,0,105,60\r\n-1,0,90,100\r\n",
       true},
      {"separator -5 drops the rounds", "12,1460,120,85\r\n-1,-1,-1,-5\r\n2,1460,25,0\r\n", 1, 1, 0, 0, 999,
       "12,1460,120,85\r\n", true},
      {"separator -13 is no separator", "-1,-1,-1,-13\r\n2,1460,25,0\r\n", 0, 0, 0, 0, 999, "", true},
      {"no separator at all", "12,1460,120,85\r\n", 1, 1, 0, 0, 999, "12,1460,120,85\r\n", true},
      {"rounds of a Series game, LF line ends", "-1,-1,-1,-12\n2,1460,2025,0\n3,1460,0,30\n\n", 0, 0, 0, 2, 2, "",
       false},
      {"an empty file is reset", "", 0, 0, 0, 0, 0, "", false},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    ops.calls.clear();
    game = Game{};
    game.ops = &ops;
    game.clock = &clock;
    game.DataFolder = folder.Data().string();
    game.PlayerName = "Ann";
    Open(c.bytes);
    EXPECT_EQ(game.GameNumber, c.games + 1);
    EXPECT_EQ(game.GamesWon, c.won);
    EXPECT_EQ(game.GamesLost, c.lost);
    EXPECT_EQ(game.RoundCount, c.rounds);
    EXPECT_EQ(game.RoundNumber, c.rounds + 1);
    EXPECT_EQ(game.SavedScoringRule, c.savedRule);
    EXPECT_EQ(ReadAll(TempFile()), c.tempFile);
    EXPECT_EQ(Boxes(RecordNoticeCaption).size(), c.olderFormatBox ? 1u : 0u);
    EXPECT_TRUE(Boxes("Corrupt").empty());
    EXPECT_FALSE(ScoreboardUnsaved(game));
    // Loading never writes the player file (an empty one becomes a new file's separator).
    EXPECT_EQ(ReadAll(PlayerFile()), c.bytes.empty() ? "-1,-1,-1,-10\r\n" : c.bytes);
  }
}

TEST_F(ScoreboardTest, OlderFormatBoxSaysWhatIsKept) {
  Open("105,60\r\n");
  ASSERT_EQ(ops.boxTexts.size(), 1u);
  EXPECT_EQ(ops.boxTexts[0],
            "Scoreboard file for Ann is in an older format\n\nAll previous game scores will be recovered,\n"
            "but the rounds of the game in progress cannot.");
  EXPECT_EQ(game.LastGameWinner, SidePlayer);
}

TEST_F(ScoreboardTest, RoundEntriesKeepTheirBonusKind) {
  Open("-1,-1,-1,-10\r\n");
  game.RoundSkill = 2;
  RecordRound(game, 2025, 0);
  EXPECT_EQ(game.RoundPointsPlayer, 25);
  ASSERT_TRUE(SavePlayerScoreboard(game));
  EXPECT_EQ(ReadAll(PlayerFile()), "-1,-1,-1,-10\r\n2,1460,2025,0\r\n");
  Open(ReadAll(PlayerFile()));
  EXPECT_EQ(game.RoundTable(1), (RoundRecord{2, 1460, 2025, 0}));
  EXPECT_EQ(game.RoundsWon, 1);
  EXPECT_EQ(game.LastRoundWinner, SidePlayer);
}

TEST_F(ScoreboardTest, SaveRightAfterLoadIsByteIdentical) {
  const std::string bytes = "12,1460,120,85\r\n3,1461,100,100\r\n-1,0,5,6\r\n-1,-1,-1,-11\r\n1,1462,0,25\r\n4,1462,1030,0\r\n";
  Open(bytes);
  game.ScoringRule = RuleHollywood;
  ASSERT_TRUE(SavePlayerScoreboard(game));
  EXPECT_EQ(ReadAll(PlayerFile()), bytes);
  EXPECT_FALSE(ScoreboardUnsaved(game));
  // Saved under another method, the separator names it.
  game.ScoringRule = RuleStandard;
  ASSERT_TRUE(SavePlayerScoreboard(game));
  EXPECT_NE(ReadAll(PlayerFile()).find("-1,-1,-1,-10\r\n"), std::string::npos);
}

TEST_F(ScoreboardTest, ResetRecordIsUnsavedUntilTheNextSave) {
  Open("12,1460,120,85\r\n-1,-1,-1,-10\r\n");
  EXPECT_FALSE(ScoreboardUnsaved(game));
  ResetGameRecord(game, Mode803);
  EXPECT_TRUE(ScoreboardUnsaved(game));
  EXPECT_EQ(ReadAll(TempFile()), "");
  ASSERT_TRUE(SavePlayerScoreboard(game));
  EXPECT_FALSE(ScoreboardUnsaved(game));
  EXPECT_EQ(ReadAll(PlayerFile()), "-1,-1,-1,-10\r\n");
}

TEST_F(ScoreboardTest, CompletedGamesGoThroughTheGamesFileIntoTheSave) {
  Open("-1,-1,-1,-10\r\n");
  game.ScoringRule = RuleSeries;
  game.RoundSkill = 4;
  AppendGameToGamesFile(game, 24, TodayDayNumber(game), 300, 250);
  ++game.GameNumber;
  EXPECT_TRUE(ScoreboardUnsaved(game));
  ASSERT_TRUE(SavePlayerScoreboard(game));
  EXPECT_EQ(ReadAll(PlayerFile()), "24,1460,300,250\r\n-1,-1,-1,-12\r\n");
  EXPECT_EQ(game.SavedGameCount, 1);
}

TEST_F(ScoreboardTest, SaveThatCannotReadTheGamesLeavesTheFileAndStaysUnsaved) {
  const std::string bytes = "12,1460,120,85\r\n-1,-1,-1,-10\r\n";
  Open(bytes);
  WriteAll(TempFile(), "12,1460,120,85\r\n12,14");  // cut short
  ++game.GameNumber;
  EXPECT_FALSE(SavePlayerScoreboard(game));
  EXPECT_EQ(ReadAll(PlayerFile()), bytes);
  EXPECT_TRUE(ScoreboardUnsaved(game));
  EXPECT_EQ(Boxes(ScoreboardTitle).size(), 1u);
  // Nothing but the file itself was left behind.
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(folder.Data())) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"ann.grs", "gorvik.tmp"}));
}

// A save killed at any moment (the process gone, as at a power cut) leaves the player file as
// it was or as the save wrote it, never a part of either.
TEST_F(ScoreboardTest, ASaveKilledMidwayLeavesTheOldOrTheNewFileWhole) {
  std::string games;
  for (int i = 0; i < 60000; ++i) games += FormatGameLine(GameLine{12, 1460 + i / 10, 100 + i % 50, i % 90});
  WriteAll(TempFile(), games);
  const std::string before = "3,1460,100,100\r\n-1,-1,-1,-10\r\n2,1460,25,0\r\n";
  const std::string after = games + "-1,-1,-1,-11\r\n2,1461,0,1031\r\n";
  const std::vector<RoundLine> rounds = {{2, 1461, 0, 1031}};
  int old = 0, whole = 0;
  for (int delayUs : {0, 100, 500, 1000, 2000, 4000, 8000, 16000, 32000, -1}) {
    SCOPED_TRACE("killed after " + std::to_string(delayUs) + " us");
    WriteAll(PlayerFile(), before);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int written = 0;
      ::_exit(WritePlayerFile(PlayerFile().string(), TempFile().string(), 1, rounds, written) == WriteResult::Written ? 0 : 1);
    }
    if (delayUs >= 0) {
      ::usleep(static_cast<useconds_t>(delayUs));
      ::kill(child, SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (delayUs < 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string now = ReadAll(PlayerFile());
    ASSERT_TRUE(now == before || now == after) << now.size() << " bytes";
    ++(now == before ? old : whole);
    // What the killed save left behind is no player of the roster.
    EXPECT_EQ(ListPlayerFiles(folder.Data().string(), ScoreboardTitle), std::vector<std::string>{"ann.grs"});
  }
  EXPECT_GE(old, 1);
  EXPECT_GE(whole, 1);
}

// The saved method is mended only when it differs from the option's; called otherwise (as the
// restart of a session calls it), nothing changes and nothing is said.
TEST_F(ScoreboardTest, ReconcilingASavedGameUnderTheSameMethodChangesNothing) {
  struct Case {
    const char* bytes;
    int rule;
  } cases[] = {
      {"-1,-1,-1,-10\r\n2,1460,25,0\r\n", RuleStandard},
      {"-1,-1,-1,-12\r\n2,1460,25,0\r\n", RuleSeries},
      {"105,60\r\n-1,-1\r\n", RuleHollywood},  // no usable rounds (999)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    game.ScoringRule = c.rule;
    Open(c.bytes);
    const int rounds = game.RoundCount;
    ops.calls.clear();
    ReconcileSavedRule(game);
    EXPECT_TRUE(ops.CallsStartingWith("ShowMessageDialog").empty());
    EXPECT_EQ(game.ScoringRule, c.rule);
    EXPECT_EQ(game.RoundCount, rounds);
    EXPECT_FALSE(ScoreboardUnsaved(game));
  }
}

TEST_F(ScoreboardTest, DamagedFileAnsweredNoEndsWithoutTouchingIt) {
  const std::string bytes = "12,1460,120,85\r\n12,x,1,1\r\n-1,-1,-1,-10\r\n";
  ops.boxAnswers = {2};
  Open(bytes);
  ASSERT_EQ(Boxes("Corrupt Scoreboard File for Ann").size(), 1u);
  EXPECT_EQ(ops.boxTexts[0], "Do you want to reset this scoreboard?\n(\"Yes\" to reset, \"No\" to exit Gin Rummy)");
  EXPECT_EQ(ops.CallsStartingWith("EndProgram").size(), 1u);
  // No save question, and the file is as it was.
  EXPECT_TRUE(ops.CallsStartingWith("ShowMessageDialog(Exit").empty());
  EXPECT_TRUE(ops.CallsStartingWith("SavePlayerScoreboard").empty());
  EXPECT_EQ(ReadAll(PlayerFile()), bytes);
}

TEST_F(ScoreboardTest, DamagedFileAnsweredYesKeepsTheOldBytesAside) {
  const std::string bytes = "-1,-1,-1,-10\r\n1,1460,25\r\n";
  ops.boxAnswers = {1};
  Open(bytes);
  EXPECT_EQ(Boxes("Corrupt").size(), 1u);
  EXPECT_EQ(ReadAll(PlayerFile()), "-1,-1,-1,-10\r\n");
  EXPECT_EQ(ReadAll(folder.Data() / "ann.grs.damaged"), bytes);
  EXPECT_EQ(game.GameNumber, 1);
  EXPECT_EQ(game.RoundCount, 0);
  EXPECT_FALSE(ScoreboardUnsaved(game));
  // A second damaged file is kept beside the first.
  ops.boxAnswers = {1};
  Open("junk");
  EXPECT_EQ(ReadAll(folder.Data() / "ann.grs.damaged.1"), "junk");
}

TEST_F(ScoreboardTest, TheReaderKnowsWhatADamagedLineIs) {
  // Lines of a current-format game (four fields, the day 32-bit).
  const std::vector<std::pair<std::string, bool>> lines = {
      {"1,2,3,4", true},         {"-1,-2,-3,-4", true},         {"1,2147483647,3,4", true},
      {"1,2147483648,3,4", false}, {"32767,0,-32768,0", true},  {"32768,0,0,0", false},
      {"1,2,3", false},          {"1,2,3,4,5", false},          {"1,2,3,", false},
      {"1,,3,4", false},         {" 1,2,3,4", false},           {"1,2,3,4x", false},
      {"+1,2,3,4", false},       {"1,2,3,99999999999999999999", false}, {std::string(300, '1'), false},
      {std::string("1,2,\0,4", 7), false},
  };
  for (const auto& [line, ok] : lines) {
    SCOPED_TRACE(line);
    WriteAll(TempFile(), line + "\r\n");
    ScoreLineReader reader(TempFile().string());
    GameLine g;
    EXPECT_EQ(NextGameLine(reader, g) == ScoreLineReader::Result::Line, ok);
  }
  // An empty line ends the file only when it is the last.
  WriteAll(TempFile(), "1,2,3,4\r\n\r\n5,6,7,8\r\n");
  ScoreLineReader reader(TempFile().string());
  GameLine g;
  EXPECT_EQ(NextGameLine(reader, g), ScoreLineReader::Result::Line);
  EXPECT_EQ(NextGameLine(reader, g), ScoreLineReader::Result::Damaged);
}

TEST_F(ScoreboardTest, UnknownSkillsLoad) {
  // A code or round skill outside 0..5 loads; the records show it as "Unknown".
  Open("9,1460,1,2\r\n-7,1460,3,1\r\n-1,-1,-1,-10\r\n8,1460,25,0\r\n");
  EXPECT_EQ(game.GameNumber, 3);
  EXPECT_EQ(game.RoundTable(1).Skill, 8);
  EXPECT_TRUE(Boxes("Corrupt").empty());
}

// ---- names and the roster ----

TEST(PlayerNames, OnlyLettersAndDigitsBecomeFiles) {
  Folder folder;
  const std::string data = folder.Data().string();
  WriteAll(folder.Data() / "ANN.GRS", "");
  struct NameCase {
    std::string name;
    CreateResult result;
  };
  const std::vector<NameCase> cases = {
      {"Bob", CreateResult::Created},       {"Abcdefgh", CreateResult::Created},
      {"Abcdefghi", CreateResult::Failed},  {"A b", CreateResult::Failed},
      {"../x", CreateResult::Failed},       {"a/b", CreateResult::Failed},
      {"J\xC3\xB6rg", CreateResult::Failed}, {"", CreateResult::Failed},
      {"ann", CreateResult::NameInUse},     {"aNN", CreateResult::NameInUse},
      {"gin", CreateResult::Created},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CreatePlayerFile(data, c.name, "Gin Rummy"), c.result);
  }
  // The pinochle program shares the rule: its title is no name.
  EXPECT_FALSE(IsValidPlayerName("PINOCHLE", "Pinochle"));
  EXPECT_EQ(CreatePlayerFile(data, "Pinochle", "Pinochle"), CreateResult::Failed);
  // Nothing was made outside the data folder.
  std::vector<std::string> outside;
  for (const auto& e : fs::recursive_directory_iterator(folder.Root()))
    if (e.path().parent_path() != folder.Data() && e.path() != folder.Data()) outside.push_back(e.path().string());
  EXPECT_TRUE(outside.empty());
  EXPECT_EQ(ListPlayerFiles(data, "Gin Rummy"), (std::vector<std::string>{"ABCDEFGH.GRS", "ANN.GRS", "BOB.GRS", "GIN.GRS"}));
  EXPECT_EQ(DisplayNameOfFile("ANN.GRS"), "ANN");
  EXPECT_EQ(DisplayNameOfFile("player.grs"), "Player");
}

TEST(PlayerNames, TheRosterListsOnlyPlayerFilesAndOneFileAPlayer) {
  Folder folder;
  const std::string data = folder.Data().string();
  for (const char* f : {"player.grs", "Zed.Grs", "zed.grs", "a b.grs", "toolongname.grs", "x.grs.damaged", "gorvik.tmp",
                        ".grs", "Q.txt"})
    WriteAll(folder.Data() / f, "");
  fs::create_directory(folder.Data() / "dir.grs");
  fs::create_symlink("/etc/passwd", folder.Data() / "link.grs");
  EXPECT_EQ(ListPlayerFiles(data, "Gin Rummy"), (std::vector<std::string>{"player.grs", "Zed.Grs"}));
  // The existing file is found in any case; a new player gets the lower-cased name.
  EXPECT_EQ(PlayerFilePath(data, "ZED", "Gin Rummy"), (folder.Data() / "Zed.Grs").string());
  EXPECT_EQ(PlayerFilePath(data, "Bob", "Gin Rummy"), (folder.Data() / "bob.grs").string());
  EXPECT_EQ(PlayerFilePath(data, "../x", "Gin Rummy"), "");
  // Remove takes only a regular file of the folder.
  EXPECT_TRUE(RemovePlayerFile(data, "PLAYER", "Gin Rummy"));
  EXPECT_FALSE(fs::exists(folder.Data() / "player.grs"));
  RemovePlayerFile(data, "link", "Gin Rummy");
  EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Data() / "link.grs")));
  EXPECT_TRUE(fs::exists("/etc/passwd"));
}

TEST(PlayerNames, TwelvePlayersFillTheRoster) {
  Folder folder;
  for (int i = 0; i < MaxRosterPlayers; ++i)
    EXPECT_EQ(CreatePlayerFile(folder.Data().string(), "P" + std::to_string(i), "Gin Rummy"), CreateResult::Created);
  EXPECT_EQ(ListPlayerFiles(folder.Data().string(), "Gin Rummy").size(), 12u);
}

// ---- the fuzz run ----

std::string Mutate(const std::string& base, std::mt19937& rng) {
  std::string s = base;
  auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const int kind = static_cast<int>(pick(8));
  switch (kind) {
    case 0: s.resize(pick(s.size() + 1)); break;                                      // cut short
    case 1: if (!s.empty()) s[pick(s.size())] = "ax-, \r\n9"[pick(8)]; break;         // a byte changed
    case 2: s.insert(pick(s.size() + 1), ","); break;                                   // a comma added
    case 3: s.insert(pick(s.size() + 1), "\r\n\r\n"); break;                            // blank lines
    case 4: s.insert(pick(s.size() + 1), std::string(pick(500), '7')); break;          // a long line or huge number
    case 5: s.insert(pick(s.size() + 1), "-99999"); break;                              // negative and huge
    case 6: for (int i = 0; i < 8; ++i) s.insert(pick(s.size() + 1), 1, static_cast<char>(pick(256))); break;
    default: s.insert(pick(s.size() + 1), "abc"); break;                                // a field made text
  }
  return s;
}

TEST_F(ScoreboardTest, DamagedCopiesOfValidFilesNeverCrashOrLoseBytes) {
  const std::vector<std::string> fixtures = {
      "12,1460,120,85\r\n3,1460,100,100\r\n-1,-1,-1,-11\r\n1,1460,0,25\r\n4,1461,1030,0\r\n",
      "105,60\r\n90,100\r\n-1,-1\r\n",
      "-1,-1,-1,-10\r\n",
      "20,1,5,2\r\n-1,-1,-1,-12\r\n5,9,2060,0\r\n",
  };
  std::mt19937 rng(20261226);
  // Every cut of every fixture, then random damage.
  std::vector<std::string> inputs;
  for (const auto& f : fixtures)
    for (std::size_t n = 0; n <= f.size(); ++n) inputs.push_back(f.substr(0, n));
  for (int i = 0; i < 400; ++i) inputs.push_back(Mutate(Mutate(fixtures[i % fixtures.size()], rng), rng));

  int loaded = 0, refused = 0, reset = 0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string& bytes = inputs[i];
    SCOPED_TRACE("input " + std::to_string(i));
    for (const fs::directory_entry& e : fs::directory_iterator(folder.Data())) fs::remove(e.path());
    ops.calls.clear();
    ops.boxTexts.clear();
    const int answer = static_cast<int>(i % 2) + 1;  // Yes or No to a corrupt-file box
    ops.boxAnswers = {answer};
    game = Game{};
    game.ops = &ops;
    game.clock = &clock;
    game.DataFolder = folder.Data().string();
    game.PlayerName = "Ann";
    Open(bytes);
    const bool corrupt = !Boxes("Corrupt").empty();
    ++(corrupt ? answer == 2 ? refused : reset : loaded);
    if (!corrupt) {
      EXPECT_EQ(ReadAll(PlayerFile()), bytes.empty() ? "-1,-1,-1,-10\r\n" : bytes);
      // What loaded saves and loads back to the same record.
      const int games = game.GameNumber;
      const auto rounds = game.RoundCount;
      ASSERT_TRUE(SavePlayerScoreboard(game));
      OpenPlayerScoreboard(game);
      EXPECT_EQ(game.GameNumber, games);
      if (game.SavedScoringRule != 999) {
        EXPECT_EQ(game.RoundCount, rounds);
      }
    } else if (answer == 2) {
      EXPECT_EQ(ReadAll(PlayerFile()), bytes);
      EXPECT_TRUE(ops.CallsStartingWith("SavePlayerScoreboard").empty());
    } else {
      EXPECT_EQ(ReadAll(folder.Data() / "ann.grs.damaged"), bytes);
      EXPECT_EQ(ReadAll(PlayerFile()), "-1,-1,-1,-10\r\n");
    }

    // The same bytes as a games file: the save writes them whole or leaves the player file.
    const std::string before = ReadAll(PlayerFile());
    WriteAll(TempFile(), bytes);
    game.ops = &ops;
    if (SavePlayerScoreboard(game)) {
      ScoreLineReader check(PlayerFile().string());
      std::array<long, 4> f{};
      auto result = ScoreLineReader::Result::Line;
      while ((result = check.Next(4, 1, f)) == ScoreLineReader::Result::Line) {
      }
      EXPECT_EQ(result, ScoreLineReader::Result::End);
    } else {
      EXPECT_EQ(ReadAll(PlayerFile()), before);
    }

    // The records windows read the same bytes as a player file and as the games file.
    WriteAll(PlayerFile(), bytes);
    const HallOfFameView fame = BuildHallOfFame(game.DataFolder, ScoreboardTitle);
    const LeagueTableView league = BuildLeagueTable(game.DataFolder, ScoreboardTitle, "Ann");
    EXPECT_EQ(league.PlayerRank, 1);
    for (int r = 0; r < FameRecordCount; ++r) fame.Label(r);
    ScoreboardView view;
    LoadScoreboardRows(game, view);
    for (int r = 1; r <= view.Rows.Count(); ++r) ScoreRowTextsOf(view.Rows(r), ScoreboardGames);
    EXPECT_EQ(ReadAll(PlayerFile()), bytes);
  }
  // The run met every outcome.
  EXPECT_GT(loaded, 50);
  EXPECT_GT(refused, 50);
  EXPECT_GT(reset, 50);
}

}  // namespace
}  // namespace gin
