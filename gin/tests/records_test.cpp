// The records windows' models: the Scoreboard's rows, filters, title, scroll range and row
// texts, the Hall of Fame's records and labels, and the League Table's order and ranks, over
// small fixture files.
#include "gin/records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "gin/scoreboard_file.h"
#include "gin/table_ops.h"

namespace gin {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own and a Game whose DataFolder points at it, so a test writes
// small files there and then loads them through the real readers. The folder is removed again when
// the test object dies.
class RecordsTest : public ::testing::Test {
 protected:
  RecordsTest() {
    // The process id keeps test programs running side by side apart, and the static serial keeps
    // the tests of one process apart. Clearing the path first drops what an earlier process with
    // the same id may have left.
    static int serial = 0;
    folder = fs::temp_directory_path() / ("records-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(folder);
    fs::create_directories(folder);
    game.ops = &ops;
    game.clock = &clock;
    game.DataFolder = folder.string();
    game.PlayerName = "Ann";
  }
  ~RecordsTest() override { fs::remove_all(folder); }
  void Write(const std::string& file, const std::string& text) {
    std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << text;
  }
  // A games file of n games: game i won by the player when i is odd.
  void Games(int n, int code = 2) {
    // Odd games score 100 + i against 50 and even ones 10 against 50. Game 1 is a win at 101 to 50
    // and game 2 a loss, so 120 games split into 60 wins and 60 losses.
    std::string text;
    for (int i = 1; i <= n; ++i) text += FormatGameLine(GameLine{code, 1460, i % 2 ? 100 + i : 10, 50});
    Write(TempGamesFileName, text);
  }
  // A filter of -1 lets every game through. The games file is read anew at each call, so a test
  // can rewrite it and load again.
  ScoreboardView Load(int kind, int rule = -1, int skill = -1) {
    ScoreboardView view;
    view.Kind = kind;
    view.RuleFilter = rule;
    view.SkillFilter = skill;
    LoadScoreboardRows(game, view);
    return view;
  }

  fs::path folder;
  platform::FixedClock clock{43200.0, {1997, 12, 31}};
  RecordingTableOps ops;
  Game game;
};

TEST(FormatPadded, DigitsAndBlanksAsThePatternSays) {
  // A '#' leaves a leading place blank and a '0' fills it with a zero. Zero under "####" is
  // therefore all blanks, a number longer than its pattern keeps its digits, and the sign stands
  // outside the zeros: -5 under "00000" is "-00005", six characters.
  const std::vector<std::tuple<long, const char*, std::string>> cases = {
      {7, "####", "   7"},      {1234, "####", "1234"},    {12345, "####", "12345"}, {0, "####", "    "},
      {0, "#######0", "       0"}, {-25, "#######0", "     -25"}, {85, "00000", "00085"}, {-5, "00000", "-00005"},
      {3, "#0", " 3"},          {0, "###0", "   0"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatPadded(value, pattern), text) << value << pattern;
}

TEST_F(RecordsTest, ThirteenRowsFitAndTheFourteenthBringsTheScrollBar) {
  Games(13);
  ScoreboardView v = Load(ScoreboardGames);
  EXPECT_FALSE(v.ScrollerVisible);
  EXPECT_EQ(v.FirstRow, 1);
  Games(14);
  v = Load(ScoreboardGames);
  EXPECT_TRUE(v.ScrollerVisible);
  // The scroll maximum is the row count less the thirteen that fit: 14 - 13 = 1 here, and 120 - 13
  // = 107 below.
  EXPECT_EQ(v.ScrollerMax, 1);
  EXPECT_EQ(v.FirstRow, 1);
  // 120 games: all kept (the rows grew by fifties), the view starts at row 107.
  Games(120);
  v = Load(ScoreboardGames);
  EXPECT_EQ(v.Rows.Count(), 120);
  EXPECT_EQ(v.Rows.Capacity(), 150);
  EXPECT_EQ(v.FirstRow, 107);
  EXPECT_EQ(v.ScrollerMax, 107);
  EXPECT_EQ(v.Rows(120).Number, 120);
  EXPECT_EQ(v.GamesWon, 60);
  EXPECT_EQ(v.Title, "Games Won:  Ann  60,  Opponent  60");
}

TEST_F(RecordsTest, FiltersKeepTheirMethodAndSkillAndATieIsLost) {
  // The first field holds the scoring method in its tens and the skill in its units: 20 is method
  // 2 with skill 0, 14 is method 1 with skill 4. The codes -1 and 9 name no known skill, yet their
  // games still count. The tie at 100 goes to the opponent, which makes 3 to 2.
  Write(TempGamesFileName, "20,1460,120,85\r\n3,1460,100,100\r\n14,1461,90,130\r\n-1,0,50,40\r\n9,1462,10,0\r\n");
  ScoreboardView all = Load(ScoreboardGames);
  ASSERT_EQ(all.Rows.Count(), 5);
  EXPECT_EQ(all.Title, "Games Won:  Ann  3,  Opponent  2");
  EXPECT_EQ(all.PlayerTotal, 370);
  EXPECT_EQ(all.OpponentTotal, 355);

  const ScoreRowTexts series = ScoreRowTextsOf(all.Rows(1), ScoreboardGames);
  EXPECT_EQ(series.Skill, "Carefree");
  EXPECT_EQ(series.Mark, "(S)");
  EXPECT_EQ(series.Number, "   1.");
  // The date comes from the stored day number alone, as ScoreRowTextsOf is given neither the game
  // nor its clock.
  EXPECT_EQ(series.Date, (platform::Date{1997, 12, 31}));
  EXPECT_EQ(series.Player, "     120");
  const ScoreRowTexts tie = ScoreRowTextsOf(all.Rows(2), ScoreboardGames);
  EXPECT_EQ(tie.Result, "Lost");
  EXPECT_FALSE(tie.Won);
  EXPECT_EQ(ScoreRowTextsOf(all.Rows(3), ScoreboardGames).Mark, "(H)");
  EXPECT_EQ(ScoreRowTextsOf(all.Rows(4), ScoreboardGames).Skill, "Unknown");
  EXPECT_EQ(ScoreRowTextsOf(all.Rows(5), ScoreboardGames).Skill, "Unknown");

  struct FilterCase {
    int rule, skill;
    std::vector<int> numbers;
  };
  // Games 4 and 5, with the codes -1 and 9, fall under method 0 but under none of the skills asked
  // for here. Rows keep the number they have in the file, so method 1 lists its single game as
  // number 3.
  for (const FilterCase& c : std::vector<FilterCase>{{2, -1, {1}}, {1, -1, {3}}, {0, -1, {2, 4, 5}}, {-1, 0, {1}},
                                                     {-1, 3, {2}}, {-1, 4, {3}}, {2, 3, {}}}) {
    const ScoreboardView v = Load(ScoreboardGames, c.rule, c.skill);
    std::vector<int> numbers;
    for (int r = 1; r <= v.Rows.Count(); ++r) numbers.push_back(v.Rows(r).Number);
    EXPECT_EQ(numbers, c.numbers) << c.rule << "," << c.skill;
    if (c.numbers.empty()) {
      EXPECT_EQ(v.Title, "No Games Completed");
    }
  }
  // No games file at all.
  fs::remove(folder / TempGamesFileName);
  EXPECT_EQ(Load(ScoreboardGames).Title, "No Games Completed");
}

TEST_F(RecordsTest, RoundRowsShowPointsAndTheirBonusMarks) {
  // Thousands carry the bonus mark and the rest the points: 2031 is mark 2, "Gin", with 31 points.
  // Marks 2 and 4 both read "Gin", 3 and 6 both "G/O", and 5 shows nothing. The totals add the
  // points only.
  const std::vector<std::pair<int, int>> rounds = {{1025, 0}, {0, 2031}, {3012, 0}, {4050, 0}, {0, 6020}, {15, 0}, {0, 5010}};
  for (auto [p, o] : rounds) AppendRoundTableRow(game, 3, 1460, p, o);
  const ScoreboardView v = Load(ScoreboardRounds);
  EXPECT_EQ(v.Title, "Scores For Current Game");
  std::vector<std::string> marks;
  for (int r = 1; r <= v.Rows.Count(); ++r) marks.push_back(ScoreRowTextsOf(v.Rows(r), ScoreboardRounds).Mark);
  EXPECT_EQ(marks, (std::vector<std::string>{"U/C", "Gin", "G/O", "Gin", "G/O", "", ""}));
  EXPECT_EQ(v.Rows(2), (ScoreRow{2, 1460, 3, 0, 31, 2}));
  EXPECT_EQ(v.PlayerTotal, 25 + 12 + 50 + 15);
  EXPECT_EQ(ScoreRowTextsOf(v.Rows(2), ScoreboardRounds).Skill, "Expert");
}

TEST_F(RecordsTest, HallOfFameKeepsTheFirstOfEqualResults) {
  Write("ann.grs", "2,1,120,85\r\n2,1,90,100\r\n2,1,120,10\r\n-1,-1,-1,-10\r\n2,1,999,0\r\n");
  // These lines have just the two scores, without code and date, and are read as games too.
  // Reading ends at "-1,0", so the 500 to 1 after it must not become the widest win.
  Write("BOB.GRS", "105,60\r\n120,0\r\n60,105\r\n-1,0\r\n500,1\r\n");
  Write("cy.grs", "");
  const HallOfFameView v = BuildHallOfFame(folder.string(), "Gin Rummy");
  ASSERT_TRUE(v.AnyGame());
  // Highest player score: Ann's game 1 reached 120 first.
  EXPECT_EQ(v.Records[0].Name, "Ann");
  EXPECT_EQ(v.Label(0), " Ann (1)          ");
  EXPECT_EQ(v.ValueText(0), " 120");
  EXPECT_EQ(v.Records[1].Value, 60);   // lowest player score: Bob's game 3
  EXPECT_EQ(v.Records[1].GameNumber, "3");
  EXPECT_EQ(v.Records[2].Value, 120);  // widest win: Bob's 120-0
  EXPECT_EQ(v.Records[3].Value, 35);   // narrowest win: Ann's 120-85
  EXPECT_EQ(v.Records[3].Name, "Ann");
  EXPECT_EQ(v.Records[5].Value, 0);
  EXPECT_EQ(v.Records[6].Value, 45);   // widest loss: Bob's 60-105
  EXPECT_EQ(v.Records[7].Value, 10);   // narrowest loss: Ann's 90-100
  // The round line after Ann's separator and Bob's "-1,0" end are not games.
  for (const FameRecord& r : v.Records) EXPECT_NE(r.Value, 999);
  EXPECT_NE(v.Records[4].Value, 1);

  // Without games every record shows " <none>"; with only wins the loss margins do.
  fs::remove(folder / "ann.grs");
  Write("BOB.GRS", "2,1,50,40\r\n");
  const HallOfFameView w = BuildHallOfFame(folder.string(), "Gin Rummy");
  EXPECT_TRUE(w.Shown(2));
  EXPECT_EQ(w.Label(6), " <none>");
  fs::remove(folder / "BOB.GRS");
  EXPECT_EQ(BuildHallOfFame(folder.string(), "Gin Rummy").Label(0), " <none>");
}

TEST_F(RecordsTest, LeagueRanksByAverageWithTheSortedListsKeyOrder) {
  // Twelve players, all averaging 50 but p01 (60) and p12 (no games).
  for (int i = 1; i <= 12; ++i) {
    // Eight characters hold "p01.grs" and its closing null exactly.
    char name[8];
    std::snprintf(name, sizeof name, "p%02d.grs", i);
    if (i == 1) Write(name, "2,1,60,10\r\n-1,-1,-1,-10\r\n");
    else if (i == 12) Write(name, "-1,-1,-1,-10\r\n");
    else Write(name, "2,1,50,50\r\n2,1,50,20\r\n-1,-1,-1,-10\r\n");
  }
  const LeagueTableView v = BuildLeagueTable(folder.string(), "Gin Rummy", "P12");
  std::vector<std::string> order;
  for (const LeagueRow& r : v.Rows) order.push_back(r.Name);
  // Among equal keys "00050, 9" > ... > "00050, 2" > "00050, 11" > "00050, 10" as text.
  EXPECT_EQ(order, (std::vector<std::string>{"P01", "P09", "P08", "P07", "P06", "P05", "P04", "P03", "P02", "P11",
                                             "P10", "P12"}));
  // P09 won 50 to 20 and tied 50 to 50: one won, one lost, 100 points against 70, and 100 / 2 = 50
  // on average.
  EXPECT_EQ(v.Rows[1], (LeagueRow{2, "P09", 1, 1, 100, 70, 50}));
  EXPECT_EQ(v.Rows[11].Average, 0);
  EXPECT_EQ(v.PlayerRank, 12);
  EXPECT_EQ(v.SpokenText(), "League table. You are number  12");
  // A tie is a lost game there too.
  EXPECT_EQ(v.Rows[1].Lost, 1);
}

}  // namespace
}  // namespace gin
