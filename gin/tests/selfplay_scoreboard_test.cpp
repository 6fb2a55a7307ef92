// The self-play driver's scoreboard: the games of a run written in game order as a player's
// scoreboard whatever the number of threads, after the games the file held; a file that
// cannot be taken over is left byte for byte as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/gin_selfplay.h"

namespace gin {
namespace {

namespace fs = std::filesystem;
using selfplay::Options;
using selfplay::Totals;

// Plays seeded games through selfplay::Run and compares the scoreboard file byte by byte. Each
// test works in a temporary folder of its own, made before it and removed after it. One test
// checks that the thread count changes neither totals nor file and that a second run adds its
// games; the other starts from existing files and checks which are taken over.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The stream is a temporary that closes at the end of the statement, so the whole text is on disk
// before a run reads it. Binary mode keeps CR LF as given.
void WriteBytes(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Text after the last CR LF is not returned; the check on start reports it instead.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
  return lines;
}

class SelfPlayScoreboard : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so the string must be writable and is
    // copied to dir only afterwards.
    std::string pattern = (fs::temp_directory_path() / "gin-selfplay-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  // The files of the folder besides the scoreboards named.
  int Leftovers(std::initializer_list<const char*> keep) const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
      bool kept = false;
      for (const char* k : keep) kept = kept || e.path().filename() == k;
      n += kept ? 0 : 1;
    }
    return n;
  }
  // Only the file and the thread count vary. Any difference between two runs therefore comes from
  // the threads or from what the file held.
  Options Run6(const std::string& file, int jobs) const {
    Options o;
    o.games = 6;
    o.seed = 31;
    o.playerSkill = 4;
    o.opponentSkill = 3;
    o.rule = 1;
    o.jobs = jobs;
    o.today = platform::Date{1997, 12, 31};
    o.scoreboard = (dir / file).string();
    return o;
  }
  fs::path dir;
};

TEST_F(SelfPlayScoreboard, TheGamesAreWrittenInGameOrderWhateverTheThreads) {
  const Totals serial = selfplay::Run(Run6("serial.grs", 1));
  const Totals threads = selfplay::Run(Run6("threads.grs", 3));
  ASSERT_EQ(serial.breach, "");
  ASSERT_EQ(serial.scoreboardError, "");
  EXPECT_EQ(serial, threads);
  const std::string bytes = Bytes(dir / "serial.grs");
  EXPECT_EQ(bytes, Bytes(dir / "threads.grs"));
  EXPECT_EQ(Leftovers({"serial.grs", "threads.grs"}), 0) << "the games files are removed";

  const std::vector<std::string> lines = Lines(bytes);
  // Six games and one closing separator.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines.back(), "-1,-1,-1,-11") << "the separator of the run's scoring method";
  long long player = 0, opponent = 0;
  int won = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    int code = 0, p = 0, o = 0;
    long day = 0;
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "%d,%ld,%d,%d", &code, &day, &p, &o), 4) << lines[i];
    // The method is in the tens and the skill in the units: 1 * 10 + 3.
    EXPECT_EQ(code, 13) << "opponent skill 3 under Hollywood scoring";
    EXPECT_EQ(day, 1460) << "31 December 1997";
    player += p;
    opponent += o;
    won += p > o ? 1 : 0;
  }
  EXPECT_EQ(player, serial.playerPoints);
  EXPECT_EQ(opponent, serial.opponentPoints);
  EXPECT_EQ(won, serial.playerGames);

  // A second run into the same file keeps its games and adds its own after them.
  const Totals again = selfplay::Run(Run6("serial.grs", 2));
  ASSERT_EQ(again.scoreboardError, "");
  const std::string twice = Bytes(dir / "serial.grs");
  // The old closing separator is dropped before the new games are added. The same seed repeats the
  // same six games, so the file ends with the first run's bytes: 12 games and one separator.
  const std::string games = bytes.substr(0, bytes.size() - std::string("-1,-1,-1,-11\r\n").size());
  EXPECT_EQ(twice, games + bytes);
}

TEST_F(SelfPlayScoreboard, AScoreboardThatCannotBeTakenOverIsLeftAsItWas) {
  struct Case {
    const char* what;
    // Held as a string with its own length, because the binary case begins with a zero byte that
    // would end a plain C string at once.
    std::string bytes;
    std::string writtenStart;  // empty when the run is refused
  } cases[] = {
      {"a damaged line", "12,1460,120,85\r\n12,x,1,2\r\n-1,-1,-1,-10\r\n", ""},
      {"a number beyond 16 bits", "12,1460,120000,85\r\n-1,-1,-1,-10\r\n", ""},
      {"a game in progress", "12,1460,120,85\r\n-1,-1,-1,-10\r\n2,1460,25,0\r\n", ""},
      {"binary data", std::string("\x00\xff,\x01\r\n", 6), ""},
      {"the older format", "105,60\r\n-1,-2\r\n", "-1,0,105,60\r\n"},
      {"an empty file", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir / "p.grs", c.bytes);
    Options o = Run6("p.grs", 2);
    o.games = 1;
    const Totals t = selfplay::Run(o);
    const std::string after = Bytes(dir / "p.grs");
    // An empty file also has no writtenStart but is accepted, so it needs its own condition.
    const bool accepted = !c.writtenStart.empty() || c.bytes.empty();
    if (accepted) {
      EXPECT_EQ(t.scoreboardError, "");
      EXPECT_EQ(t.games, 1);
      EXPECT_EQ(after.substr(0, c.writtenStart.size()), c.writtenStart);
      // One new game and one separator make 2 lines, and a converted old game makes 3. The old
      // separator is not kept.
      EXPECT_EQ(Lines(after).size(), (c.writtenStart.empty() ? 0u : 1u) + 2u);
    } else {
      EXPECT_NE(t.scoreboardError, "");
      EXPECT_EQ(t.games, 0) << "nothing is played for a scoreboard that would be lost";
      EXPECT_EQ(after, c.bytes);
    }
    EXPECT_EQ(Leftovers({"p.grs"}), 0);
  }
}

}  // namespace
}  // namespace gin
