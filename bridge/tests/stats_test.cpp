// The statistics run: the boxes one scored deal changes (the shared level-1 cells among them),
// the log files a deal goes to, the summary block's exact form, the files' handling, and whole
// seeded runs whose files agree with the deals that were played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/selfplay.h"
#include "bridge/game/stats.h"
#include "bridge/game/table_ops.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/record_file.h"

namespace bridge {
namespace {

namespace fs = std::filesystem;

// Checks the statistics at three depths. Played builds a finished contract by hand, ScoreHand or
// StatsLogLines turns it into boxes or log records, and the tests compare these with worked
// values. Then RunStatistics plays seeded games while hooks watch it, stop it between deals or
// break into an auction. Last, a run of 2000 deals is recomputed from the deals alone and matched
// with the files on disk. Contracts travel as one number, ten times the strain plus the level, and
// results as tricks minus level minus six.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the X's in the string it is given, so the pattern has to be a writable
    // local and the result is copied from it.
    std::string pattern = (fs::temp_directory_path() / "bridge-stats-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    // The error_code form does not report a failed removal by throwing, which inside a destructor
    // would end the test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A played contract as ScoreHand sees it: South declares with North as dummy, or West with East.
std::unique_ptr<Game> Played(int highBid, int declarerTricks, int doubleState = 0, bool eastWest = false) {
  // The calls are blanked from round 0 on, so a log test sees just the calls it sets itself.
  auto g = std::make_unique<Game>();
  for (int seat = 1; seat <= Seats; ++seat)
    for (int round = 0; round <= Rounds; ++round) g->Bids(seat, round) = NoCall;
  g->HighBid = highBid;
  g->DoubleState = doubleState;
  g->Declarer = eastWest ? West : South;
  g->Dummy = eastWest ? East : North;
  g->DeclaringPairSum = g->Declarer + g->Dummy;
  // Tricks are kept by pair, 1 for North and South and 2 for East and West, so 3 - side is the
  // defenders' index and the two always add up to 13.
  const int side = eastWest ? 2 : 1;
  g->Tricks(side) = declarerTricks;
  g->Tricks(3 - side) = 13 - declarerTricks;
  // Chosen so that its thousands, 12, and the rest, 345, are easy to tell apart in the game
  // number's two cells.
  g->HandNumber = 12345;
  return g;
}

constexpr StatsType Nt = StatsType::Nt, Major = StatsType::Major, Minor = StatsType::Minor;

TEST(StatsBoxes, ResultGridCountsTheContractByTypeLevelAndResult) {
  Statistics st("");
  // Three no trump needs 9 tricks, so 11 is a result of +2: one count goes to the box for 2 over
  // at level 3, one to the made contracts of that type and level, one to 2 over for all types and
  // one to the grand total.
  st.ScoreHand(*Played(BidCode(NoTrump, 3), 11));  // 3 no trump, 2 overtricks
  EXPECT_EQ(st.boxes.U(2, Nt, 3).value, 1);
  EXPECT_EQ(st.boxes.Off(Nt, 3).value, 1);
  EXPECT_EQ(st.boxes.UAll(2).value, 1);
  EXPECT_EQ(st.boxes.TextOffWon.value, 1);
  EXPECT_EQ(st.boxes.LastWinner, 1);
  EXPECT_FALSE(st.boxes.TextDefWon.shown);

  // Ten tricks are needed and West has 9, so the same four kinds of box move on the defeated side.
  // The declaring pair makes no difference to which boxes these are.
  st.ScoreHand(*Played(BidCode(4, 4), 9, 0, true));  // 4 spades by West down 1
  EXPECT_EQ(st.boxes.D(1, Major, 4).value, 1);
  EXPECT_EQ(st.boxes.Def(Major, 4).value, 1);
  EXPECT_EQ(st.boxes.DAll(1).value, 1);
  EXPECT_EQ(st.boxes.TextDefWon.value, 1);
  EXPECT_EQ(st.boxes.LastWinner, 2);
  // Nothing else of the grid moved.
  EXPECT_FALSE(st.boxes.U(2, Major, 4).shown);
  EXPECT_FALSE(st.boxes.Def(Nt, 3).shown);

  st.ScoreHand(*Played(BidCode(1, 2), 0));  // 2 clubs with no trick: down 8 is in D7
  EXPECT_EQ(st.boxes.D(7, Minor, 2).value, 1);
  EXPECT_EQ(st.boxes.DAll(7).value, 1);
}

TEST(StatsBoxes, OnlyDoubledContractsAboveTwoCountAsDoubled) {
  struct Case {
    int highBid, tricks, doubleState;
    long dblOff, dblDef;
    StatsType type;
    int level;  // the doubled box by type that moves, 0 for none
  };
  const Case cases[] = {
      {BidCode(4, 4), 10, 2, 0, 0, Major, 0},          // redoubled: nothing
      {BidCode(3, 2), 8, 1, 0, 0, Major, 0},           // doubled at the 2 level: nothing
      {BidCode(1, 3), 9, 1, 1, 0, Minor, 0},           // 3 clubs doubled made: only the total
      {BidCode(1, 3), 8, 1, 0, 1, Minor, 0},           // 3 clubs doubled defeated
      {BidCode(NoTrump, 3), 9, 1, 1, 0, Nt, 3},        // 3 no trump doubled made
      {BidCode(4, 4), 9, 1, 0, 1, Major, 4},           // 4 spades doubled defeated
      {BidCode(2, 5), 11, 1, 1, 0, Minor, 5},          // 5 diamonds doubled made
      {BidCode(3, 3), 9, 1, 1, 0, Major, 0},           // 3 hearts: no box by type below game
  };
  for (const Case& c : cases) {
    // A new object for each case, so a box holds 1 or 0 and nothing carries over from the case
    // before.
    Statistics st("");
    st.ScoreHand(*Played(c.highBid, c.tricks, c.doubleState));
    SCOPED_TRACE(c.highBid);
    EXPECT_EQ(st.boxes.TextDblOff.value, c.dblOff);
    EXPECT_EQ(st.boxes.TextDblDef.value, c.dblDef);
    for (StatsType t : {Nt, Major, Minor})
      for (int level = 1; level <= 7; ++level) {
        // The loop starts at level 1, so a case with level 0 matches no box and all of them must
        // stay at 0.
        const bool moves = t == c.type && level == c.level;
        // The lookup gives null where no such box exists, as for a major at level 3; the tests for
        // null below skip those pairs.
        const StatsBox* off = st.boxes.DblOff(t, level);
        const StatsBox* def = st.boxes.DblDef(t, level);
        if (off) {
          EXPECT_EQ(off->value, moves && c.dblOff ? 1 : 0) << static_cast<int>(t) << " " << level;
        }
        if (def) {
          EXPECT_EQ(def->value, moves && c.dblDef ? 1 : 0) << static_cast<int>(t) << " " << level;
        }
      }
  }
}

TEST(StatsBoxes, SummaryAndGameNumberCellsShareTheLevelOneBoxes) {
  Statistics st("");
  // The game number's cells are written before the grid: 1 no trump down 6 counts on top of it.
  st.ScoreHand(*Played(BidCode(NoTrump, 1), 1));
  EXPECT_EQ(st.boxes.GameThousands().value, 12);
  // 1 no trump needs 7 tricks and 1 was taken, so this is down 6. The cell first receives 345 from
  // hand number 12345 and then the count of 1; in the other order the count would be lost.
  EXPECT_EQ(st.boxes.D(6, Nt, 1).value, 345 + 1);
  EXPECT_EQ(st.boxes.D(6, Nt, 1).Text(), " 346");
  // All made per thousand is written over 1 no trump down 7 (no trick).
  st.ScoreHand(*Played(BidCode(NoTrump, 1), 0));
  EXPECT_EQ(st.boxes.MadePerThousand().value, 0);
  st.ScoreHand(*Played(BidCode(NoTrump, 3), 9));
  // The same box as MadePerThousand, seen through the grid: one made and two defeated give 1000 /
  // 3, rounded to 333.
  EXPECT_EQ(st.boxes.D(7, Nt, 1).value, 333);  // 1 made of 3
  // Games: 3 no trump made of one game; below slam the same; no slam yet leaves its cell empty.
  EXPECT_EQ(st.boxes.GamesPerThousand().value, 1000);
  EXPECT_EQ(st.boxes.GamesBelowSlamPerThousand().value, 1000);
  EXPECT_FALSE(st.boxes.SlamsPerThousand().shown);
  st.ScoreHand(*Played(BidCode(4, 6), 11));  // 6 spades down 1
  EXPECT_EQ(st.boxes.SlamsPerThousand().value, 0);
  // Two games have been played by now, 3 no trump made and 6 spades defeated, so the rate is 500.
  // Below slam the first stands alone, which keeps the next rate at 1000.
  EXPECT_EQ(st.boxes.GamesPerThousand().value, 500);
  EXPECT_EQ(st.boxes.GamesBelowSlamPerThousand().value, 1000);
  // No major was played at level 1: this cell shows the slam rate, 0 of 1. The leading space is
  // the place of the sign.
  EXPECT_EQ(st.boxes.D(7, Major, 1).Text(), " 0");
}

TEST(StatsBoxes, EveryBoxOnceByItsName) {
  Statistics st("");
  st.ScoreHand(*Played(BidCode(NoTrump, 1), 1));
  std::set<std::string> names;
  // Addresses are collected beside the names, so one box handed out under two different names is
  // caught as well as a name used twice.
  std::set<const StatsBox*> boxes;
  std::map<std::string, std::string> texts;
  st.boxes.ForEachBox([&](const std::string& name, int index, const StatsBox& box) {
    const std::string key = name + "(" + std::to_string(index) + ")";
    EXPECT_TRUE(names.insert(key).second) << key;
    EXPECT_TRUE(boxes.insert(&box).second) << key;
    texts[key] = box.Text();
  });
  // 4 totals; per type 14 made, 7 defeated, 28 made with overtricks, 49 defeated, 5 + 4 + 3
  // doubled of each side; 14 of all types.
  EXPECT_EQ(names.size(), 4u + 14 * 3 + 7 * 3 + 28 * 3 + 49 * 3 + 2 * (5 + 4 + 3) + 14);
  EXPECT_EQ(texts["TextD6Nt(1)"], " 346");
  EXPECT_EQ(texts["TextD6Major(1)"], " 12");
  // No contract has been made, so the box was never written and its text is empty rather than 0.
  // Index -1 marks a box that stands alone.
  EXPECT_EQ(texts["TextOffWon(-1)"], "");
  EXPECT_EQ(texts["TextD6(0)"], " 1");
  EXPECT_TRUE(texts.contains("TextDblMinOff(5)") && texts.contains("TextDblNtDef(3)"));
  // Neither box can exist: 6 over at level 2 would take 14 tricks, and the doubled boxes for
  // majors start at level 4.
  EXPECT_FALSE(texts.contains("TextU6Nt(2)") || texts.contains("TextDblMajOff(3)"));
}

TEST(StatsBoxes, PerLevelRateIsWrittenOnceTheLevelHasADefeat) {
  Statistics st("");
  st.ScoreHand(*Played(BidCode(4, 4), 10));
  EXPECT_FALSE(st.boxes.Off(Major, 11).shown);  // no defeat at 4 yet
  st.ScoreHand(*Played(BidCode(3, 4), 11));
  st.ScoreHand(*Played(BidCode(4, 4), 8));
  // Indexes 1 to 7 hold the made counts and 8 to 14 the rates, so level 4 has its rate at 4 + 7 =
  // 11. Spades and hearts count together as majors.
  EXPECT_EQ(st.boxes.Off(Major, 11).value, 667);  // 2 of 3, halves and all rounded
  EXPECT_FALSE(st.boxes.Off(Nt, 11).shown);
}

TEST(StatsNumbers, PerThousandRoundsHalvesToEven) {
  // The arguments are made and defeated, not made and total: 1 and 1999 mean 1 of 2000. A half
  // goes to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2.
  EXPECT_EQ(PerThousand(1, 1999), 0);   // 0.5
  EXPECT_EQ(PerThousand(3, 1997), 2);   // 1.5
  EXPECT_EQ(PerThousand(5, 1995), 2);   // 2.5
  EXPECT_EQ(PerThousand(2, 1), 667);
  EXPECT_EQ(PerThousand(1, 0), 1000);
}

TEST(StatsNumbers, PrintFormAsTheNumberConversionWritesIt) {
  // A number that is not negative has a space in the sign's place, a space follows the digits, the
  // 0 before a decimal point is dropped and at most 15 significant digits are kept.
  const std::pair<double, const char*> cases[] = {
      {0, " 0 \r\n"},   {1999, " 1999 \r\n"}, {-3, "-3 \r\n"},
      {2.5, " 2.5 \r\n"}, {1.0 / 3, " .333333333333333 \r\n"}, {-0.25, "-.25 \r\n"},
      {1.4691358024691358, " 1.46913580246914 \r\n"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(PrintNumberLine(value), text) << value;
}

std::map<std::string, std::string> LogsOf(const Game& g) {
  std::map<std::string, std::string> logs;
  // Records for the same file are joined in the order they come, as appending to the file would
  // leave them.
  for (const StatsLogLine& line : StatsLogLines(g)) logs[line.file] += line.record;
  return logs;
}

std::set<std::string> FilesOf(const Game& g) {
  std::set<std::string> files;
  for (const auto& [file, record] : LogsOf(g)) files.insert(file);
  return files;
}

TEST(StatsLogs, EachDealGoesToTheLogsWhoseConditionHolds) {
  // Every one of these contracts ends in the redouble test's last branch (no call in the
  // record), so each goes to "\statlogRD.txt" too.
  struct Case {
    const char* name;
    int highBid, tricks;
    int noTrumpOk;  // the dummy's
    std::set<std::string> files;
  };
  // The cases sit in pairs on both sides of a limit. With 5 diamonds and 10 tricks East and West
  // hold 3, which logs the deal; with 11 they hold 2, which does not. Down 4 is logged and down 3
  // is not; 12 tricks are logged at level 3 but not at level 4.
  const Case cases[] = {
      {"4NT made", BidCode(NoTrump, 4), 10, 1, {"\\statlog4N.txt", "\\statlogRD.txt"}},
      {"3NT made", BidCode(NoTrump, 3), 9, 1, {"\\statlogNG.txt", "\\statlogRD.txt"}},
      {"4S no stopper", BidCode(4, 4), 10, -1, {"\\statlogNB.txt", "\\statlogRD.txt"}},
      {"4S made", BidCode(4, 4), 10, 0, {"\\statlogRD.txt"}},
      {"1C with 6", BidCode(1, 1), 6, 1, {"\\statlogB1.txt", "\\statlogRD.txt"}},
      {"1C with 7", BidCode(1, 1), 7, 1, {"\\statlogRD.txt"}},
      {"5D, EW 3", BidCode(2, 5), 10, 1, {"\\statlog5S.txt", "\\statlogRD.txt"}},
      {"5D, EW 2", BidCode(2, 5), 11, 1, {"\\statlogRD.txt"}},
      {"5H, EW 3", BidCode(3, 5), 10, 1, {"\\statlogRD.txt"}},
      {"4H down 4", BidCode(3, 4), 6, 1, {"\\statlogD4.txt", "\\statlogRD.txt"}},
      {"4H down 3", BidCode(3, 4), 7, 1, {"\\statlogRD.txt"}},
      {"4H 13", BidCode(3, 4), 13, 1, {"\\statlogM7.txt", "\\statlogRD.txt"}},
      {"5C 13", BidCode(1, 5), 13, 1, {"\\statlogRD.txt"}},
      {"3H 12", BidCode(3, 3), 12, 1, {"\\statlogM7.txt", "\\statlogRD.txt"}},
      {"4H 12", BidCode(3, 4), 12, 1, {"\\statlogRD.txt"}},
      {"6NT down 4", BidCode(NoTrump, 6), 8, 1,
       {"\\statlogNG.txt", "\\statlogD4.txt", "\\statlogRD.txt", "\\statlogD1.txt"}},
      {"7S made", BidCode(4, 7), 13, 1, {"\\statlogRD.txt"}},
  };
  for (const Case& c : cases) {
    auto g = Played(c.highBid, c.tricks);
    g->HandInfo(North).NoTrumpOk = c.noTrumpOk;
    // The whole set is compared, so a log that should have stayed out fails the case just as a
    // missing one does.
    EXPECT_EQ(FilesOf(*g), c.files) << c.name;
  }
}

TEST(StatsLogs, LineFieldsByLog) {
  auto g = Played(BidCode(NoTrump, 6), 8);
  g->HandInfo(South).Points = 19;
  g->HandInfo(North).Points = 14;
  g->HandInfo(South).BestFit = 4;
  g->SideTrumpsAtStart = 0;
  g->GerberAsker = North;
  const auto logs = LogsOf(*g);
  // After the ten blanks come the best fit 4, the points 19 + 14 = 33, the contract 56 for 6 no
  // trump, the result 8 - 12 = -4 and the hand number. The D1 record below has the Gerber asker,
  // North as 3, where this one has the contract.
  EXPECT_EQ(logs.at("\\statlogNG.txt"), "\"          \",4,33,56,-4,12345\r\n");
  EXPECT_EQ(logs.at("\\statlogD4.txt"), "\"          \",0,33,56,-4,12345\r\n");
  EXPECT_EQ(logs.at("\\statlogD1.txt"), "\"          \",0,33,3,-4,12345\r\n");
}

TEST(StatsLogs, ResponderRedoublingFirstGoesToR1) {
  auto g = Played(BidCode(4, 2), 8);
  g->Responder = East;
  g->Bids(East, 1) = Double;
  EXPECT_FALSE(FilesOf(*g).contains("\\statlogR1.txt"));  // its first real call is a double
  g->Bids(East, 1) = Pass;
  g->Bids(East, 2) = Redouble;
  EXPECT_TRUE(FilesOf(*g).contains("\\statlogR1.txt"));
  // The redouble is still in the record, but with no responder there is no seat whose calls could
  // be looked at.
  g->Responder = 0;
  EXPECT_FALSE(FilesOf(*g).contains("\\statlogR1.txt"));
}

TEST(StatsLogs, RedoubleTestBranches) {
  // South declares 4 spades with North; calls by round.
  struct Case {
    const char* name;
    int doubleState;
    std::vector<int> south, north;
    bool logged;
  };
  const int s4 = BidCode(4, 4);
  // Undoubled, the contract is looked for in a partner's last call and the redouble in the other's
  // call before last. Doubled, both move one call back, to the call before last and the third
  // last. A partner with too few calls has no such call, so nothing is logged. When the contract
  // is in neither place, the deal is logged without a redouble.
  const Case cases[] = {
      {"dummy bid it last, declarer redoubled before", 0, {Redouble, Pass}, {Pass, s4}, true},
      {"dummy bid it last, declarer passed before", 0, {Pass, Pass}, {Pass, s4}, false},
      {"dummy bid it last, declarer's one call", 0, {Redouble}, {s4}, false},
      {"declarer bid it last, dummy redoubled before", 0, {Pass, s4}, {Redouble, Pass}, true},
      {"declarer bid it last, dummy passed before", 0, {Pass, s4}, {Pass, Pass}, false},
      {"doubled, dummy's call before last, declarer's third last a redouble", 1,
       {Redouble, Pass, Pass}, {s4, Pass}, true},
      {"doubled, dummy's call before last, declarer with two calls", 1, {Redouble, Pass}, {s4, Pass}, false},
      {"doubled, declarer's call before last, dummy's third last a redouble", 1,
       {s4, Pass}, {Redouble, Pass, Pass}, true},
      {"doubled, declarer's call before last, dummy's a pass", 1, {s4, Pass}, {Pass, Pass, Pass}, false},
      {"none of these", 1, {Pass, Pass, s4}, {Pass, Pass, Pass}, true},
  };
  for (const Case& c : cases) {
    auto g = Played(s4, 10, c.doubleState);
    // Calls are numbered from round 1, so element 0 of the list goes to round 1 and round 0 keeps
    // its NoCall.
    for (std::size_t i = 0; i < c.south.size(); ++i) g->Bids(South, static_cast<int>(i) + 1) = c.south[i];
    for (std::size_t i = 0; i < c.north.size(); ++i) g->Bids(North, static_cast<int>(i) + 1) = c.north[i];
    EXPECT_EQ(FilesOf(*g).contains("\\statlogRD.txt"), c.logged) << c.name;
  }
}

TEST(StatsSummary, BlockInItsPrintFormAndZeroWithoutDefeats) {
  Statistics st("");
  st.Counter = 4;
  st.ScoreHand(*Played(BidCode(NoTrump, 3), 10));  // +1
  st.ScoreHand(*Played(BidCode(4, 4), 10));        // =
  st.ScoreHand(*Played(BidCode(1, 7), 13));        // =
  // No defeated contract: line 6 divides by nothing and writes 0.
  EXPECT_EQ(st.SummaryBlock(),
            " 3 \r\n"      // the counter minus 1
            " 0 \r\n"      // made per thousand: never written without a defeat
            " 1000 \r\n"   // games below slam
            " 1000 \r\n"   // games
            " 1000 \r\n"   // slams
            " 0 \r\n"      // made / defeated by 1 to 6
            " 1 \r\n 0 \r\n"  // no trump made, defeated
            " 3 \r\n 0 \r\n"  // all made, defeated
            " 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n"  // 3NT, 4M, 5m
            " 0 \r\n 0 \r\n"  // small slams
            " 1 \r\n"         // grand slams made
            "0\r\n");         // defeated, in the write-record form
  // With 3 made and 2 defeated the total rate becomes 600. Below slam it is 2 of 4, so 500; the
  // one slam stays at 1000.
  st.ScoreHand(*Played(BidCode(3, 4), 9));  // down 1
  st.ScoreHand(*Played(BidCode(3, 4), 0));  // down 10: not in the divisor
  const std::string lines = " 3 \r\n 600 \r\n 500 \r\n 600 \r\n 1000 \r\n 3 \r\n";
  // The sixth line is 3 made divided by 1, the down 1 alone; counting down 10 as well would give
  // 1.5.
  EXPECT_EQ(st.SummaryBlock().substr(0, lines.size()), lines);
}

TEST(StatsFilesTest, AppendsWholeLinesOwnerOnlyAndKeepsWhatWasThere) {
  TempFolder dir;
  { std::ofstream(dir.File("statfinal.txt"), std::ios::binary) << "old\r\n"; }
  StatsFiles files(dir.Path());
  // The name starts with a backslash and holds no folder; Append places it in the folder given to
  // the constructor.
  EXPECT_TRUE(files.Append("\\statfinal.txt", " 1 \r\n"));
  EXPECT_TRUE(files.Append("\\statlogD4.txt", "a\r\n"));
  EXPECT_TRUE(files.Append("\\statlogD4.txt", "b\r\n"));
  EXPECT_EQ(ReadAll(dir.File("statfinal.txt")), "old\r\n 1 \r\n");
  EXPECT_EQ(ReadAll(dir.File("statlogD4.txt")), "a\r\nb\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(dir.File("statlogD4.txt").c_str(), &info), 0);
  // No permission bit for group or others may be set. The log is examined because Append created
  // it, while the summary file was made by the test itself.
  EXPECT_EQ(info.st_mode & 0077, 0u);
  EXPECT_FALSE(files.Failed());
}

TEST(StatsFilesTest, TheTestItemsFilesGoBesideTheSettingsFile) {
  Game g;
  g.DataFolder = "/some/folder";
  EXPECT_EQ(StatsFolder(g), "/some/folder");
  // With no data folder set, the statistics folder comes from XDG_DATA_HOME, so the variable is
  // changed for this check and put back afterwards.
  g.DataFolder.clear();
  TempFolder home;
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string saved = before ? before : "";
  ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  EXPECT_EQ(StatsFolder(g), home.File("TX47K20"));
  if (before) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

TEST(StatsFilesTest, AFolderThatCannotBeWrittenGivesOneMessage) {
  TempFolder dir;
  for (const std::string& folder : {dir.File("missing"), std::string()}) {
    StatsFiles files(folder);
    int messages = 0;
    files.onFailure = [&](const std::string& message) {
      ++messages;
      EXPECT_NE(message.find("statistics"), std::string::npos);
    };
    EXPECT_FALSE(files.Append("\\statlogD4.txt", "a\r\n"));
    // The first failure is remembered: this call returns false too, but the handler is not run a
    // second time.
    EXPECT_FALSE(files.Append("\\statfinal.txt", "b\r\n"));
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(files.Failed());
  }
}

// A game for the run itself: a silent table, a fixed clock, no pauses.
struct RunGame {
  // Declared before the game, which keeps a pointer to it, so the clock is destroyed last.
  platform::FixedClock clock;
  std::unique_ptr<Game> game = std::make_unique<Game>();
  RunGame(std::uint64_t seed) {
    game->clock = &clock;
    game->PauseAfterBid = game->PauseAfterAllBids = game->PauseAfterCard = game->PauseAfterTrick = 0;
    // The seed fixes the hand numbers drawn, which makes a run repeatable.
    game->HandNumberSource.Seed(seed);
  }
};

class StopAfter final : public StatsRunHooks {
 public:
  explicit StopAfter(long deals) : deals_(deals) {}
  bool StopRequested() override { return finished_ >= deals_; }
  void Finished(Game& g, long counter, bool passedOut) override {
    ++finished_;
    // The run hands over a counter that starts at 1 and includes passed-out deals. Seat 0 means
    // that no human plays, and for a played deal the play flag is still set when this hook is
    // called.
    EXPECT_EQ(counter, finished_);
    EXPECT_EQ(g.HumanSeat, 0);
    if (!passedOut) {
      EXPECT_TRUE(g.PlayInProgress);
    }
  }
  long finished_ = 0;

 private:
  long deals_;
};

TEST(StatsRun, AStoppedRunWritesOneSummaryAndGivesTheSeatBack) {
  TempFolder dir;
  RunGame run(3);
  Statistics st(dir.Path());
  StopAfter hooks(25);
  EXPECT_EQ(RunStatistics(*run.game, st, MaxStatsDeals, &hooks), 25);
  EXPECT_EQ(hooks.finished_, 25);
  // The run plays with seat 0, so this shows that the human seat is put back even when the run is
  // stopped early.
  EXPECT_EQ(run.game->HumanSeat, South);
  EXPECT_FALSE(run.game->PlayInProgress);
  EXPECT_FALSE(run.game->BiddingInProgress);
  const std::string summary = ReadAll(dir.File("statfinal.txt"));
  // Searching backwards from position 0 can match just at the start, so this asks whether the file
  // begins with the count of finished deals.
  EXPECT_EQ(summary.rfind(" 25 \r\n", 0), 0u);
  EXPECT_EQ(platform::ParseRecords(summary).size(), 20u);
  // A second run counts on in the same boxes and appends its own block.
  const long made = st.boxes.TextOffWon.value, defeated = st.boxes.TextDefWon.value;
  StopAfter again(5);
  // The hook expects the counter to equal its own count, which starts at 0 again, so numbering
  // restarts with each run while the boxes go on from their old values.
  RunStatistics(*run.game, st, MaxStatsDeals, &again);
  // Not a strict increase, because the deals of the second run might all be passed out.
  EXPECT_GE(st.boxes.TextOffWon.value + st.boxes.TextDefWon.value, made + defeated);
  EXPECT_EQ(platform::ParseRecords(ReadAll(dir.File("statfinal.txt"))).size(), 40u);
}

TEST(StatsRun, TheFirstDealerIsTheSeatAfterSouthAndTheBoundHolds) {
  RunGame run(9);
  run.game->SameDealer = true;
  run.game->Dealer = West;
  Statistics st("");
  std::vector<int> dealers;
  class Hooks final : public StatsRunHooks {
   public:
    // A local class cannot use the test's own variables, so the list is reached through a pointer
    // that must be set before the run.
    std::vector<int>* dealers;
    void Dealt(Game& g) override { dealers->push_back(g.Dealer); }
  } hooks;
  hooks.dealers = &dealers;
  EXPECT_EQ(RunStatistics(*run.game, st, 6, &hooks), 6);
  // West was set as dealer and SameDealer asked for, yet the run starts at East and moves on one
  // seat a deal. After six deals the counter stands at 7, the number the next deal would have.
  EXPECT_EQ(dealers, (std::vector<int>{East, North, West, South, East, North}));
  EXPECT_EQ(st.Counter, 7);
  EXPECT_FALSE(run.game->SameDealer);
}

// Stops the run from inside the auction of its third deal, as unchecking Test does.
class StopInAuction final : public StatsRunHooks {
 public:
  bool StopRequested() override { return stop; }
  void Finished(Game&, long, bool) override { ++finished; }
  bool stop = false;
  int finished = 0;
};

class StoppingTable final : public TableOps {
 public:
  StoppingTable(Game& g, StopInAuction& hooks) : g_(g), hooks_(hooks) {}
  void WaitForEvents(int) override {}
  void CallFormed(int, int) override {
    // Two finished deals mean that the third is being bid. The second test keeps later calls from
    // making the request again.
    if (hooks_.finished == 2 && !hooks_.stop) {
      hooks_.stop = true;
      g_.RestartRequest = RestartNewDeal;
    }
  }

 private:
  Game& g_;
  StopInAuction& hooks_;
};

TEST(StatsRun, StoppedInsideADealDropsItAndClearsTheRequest) {
  TempFolder dir;
  RunGame run(21);
  StopInAuction hooks;
  StoppingTable table(*run.game, hooks);
  run.game->ops = &table;
  Statistics st(dir.Path());
  EXPECT_EQ(RunStatistics(*run.game, st, 100, &hooks), 2);
  // The third deal had its number but never finished, so the counter stays at 3 while the return
  // value is 2.
  EXPECT_EQ(st.Counter, 3);
  // A request left standing would still be there for whatever the game does next.
  EXPECT_EQ(run.game->RestartRequest, 0);
  EXPECT_EQ(run.game->HumanSeat, South);
  // A passed-out deal adds to neither total, so two finished deals can give fewer than 2.
  EXPECT_LE(st.boxes.TextOffWon.value + st.boxes.TextDefWon.value, 2);
  EXPECT_EQ(ReadAll(dir.File("statfinal.txt")).rfind(" 2 \r\n", 0), 0u);
}

// A whole seeded run: every log line in its form, the deterministic logs holding exactly the deals
// their conditions pick in deal order, and every summary block as the played deals give it.
TEST(StatsRun, SeededRunFilesAgreeWithThePlayedDeals) {
  TempFolder dir;
  Statistics st(dir.Path());
  std::vector<SelfPlayDeal> deals;
  const long n = 2000;
  // The callback copies each deal as it ends; from here on the expected values come from these
  // copies and not from the boxes.
  const SelfPlaySummary summary =
      RunSelfPlayStatistics(n, 17, st, [&](const Game&, const SelfPlayDeal& d) { deals.push_back(d); });
  ASSERT_EQ(static_cast<long>(deals.size()), n);
  EXPECT_EQ(summary.deals, n);
  EXPECT_EQ(st.Counter, n + 1);
  EXPECT_FALSE(st.files.Failed());

  // What each deterministic log should hold, as (contract, result) in deal order, and the
  // counts the summary is made of.
  std::map<std::string, std::vector<std::pair<long, long>>> expected;
  long made = 0, defeated = 0, overAndMade = 0, downOneToSix = 0;
  std::map<int, long> offBy, defBy;  // by contract code
  for (std::size_t i = 0; i < deals.size(); ++i) {
    const SelfPlayDeal& d = deals[i];
    ASSERT_EQ(d.number, static_cast<long>(i) + 1);
    if (d.passedOut) continue;
    // For example 56 splits into strain 5, no trump, and level 6.
    const int level = d.contract % 10, strain = d.contract / 10;
    const int r = d.tricks - (level + 6);
    // The deal records the declarer's tricks, so when North or South declares, East and West have
    // the rest of the 13.
    const int eastWestTricks = d.declarer == East || d.declarer == West ? d.tricks : 13 - d.tricks;
    const std::pair<long, long> entry{d.contract, r};
    // 4 no trump has its own log and must not reach the general no trump log, hence the else.
    if (d.contract == BidCode(NoTrump, 4)) {
      expected["\\statlog4N.txt"].push_back(entry);
    } else if (strain == NoTrump) {
      expected["\\statlogNG.txt"].push_back(entry);
    }
    if (level == 1 && d.tricks < 7) expected["\\statlogB1.txt"].push_back(entry);
    if (strain <= 2 && level == 5 && eastWestTricks > 2) expected["\\statlog5S.txt"].push_back(entry);
    if (r < -3) expected["\\statlogD4.txt"].push_back(entry);
    if ((d.tricks == 13 && level < 5) || (d.tricks == 12 && level < 4)) expected["\\statlogM7.txt"].push_back(entry);
    if (level >= 6 && r < 0) expected["\\statlogD1.txt"].push_back(entry);
    (r >= 0 ? made : defeated) += 1;
    (r >= 0 ? offBy : defBy)[d.contract] += 1;
    if (r >= 0) ++overAndMade;
    // Down 7 and worse counts as defeated but stays out of this divisor, so the quotient below is
    // not simply made over defeated.
    if (r < 0 && r >= -6) ++downOneToSix;
  }
  EXPECT_EQ(st.boxes.TextOffWon.value, made);
  EXPECT_EQ(st.boxes.TextDefWon.value, defeated);

  const std::regex form("\"          \",-?[0-9]+,-?[0-9]+,[0-9]+,-?[0-9]+,[0-9]+\r\n");
  for (const std::string& file : StatsLogFiles()) {
    const std::string text = ReadAll(platform::ConvertPath(dir.Path(), file));
    std::vector<std::pair<long, long>> found;
    std::size_t at = 0;
    // Each step moves to just after a line end. When no further end is found, at marks where an
    // unfinished line would begin, and the check after the loop proves that there is none.
    for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
      const std::string line = text.substr(at, end + 2 - at);
      ASSERT_TRUE(std::regex_match(line, form)) << file << ": " << line;
      const auto record = platform::ParseRecords(line).at(0);
      long contract = 0, r = 0;
      ASSERT_TRUE(record.Whole(3, contract) && record.Whole(4, r));
      // The D1 log has the Gerber asker in this field, which the recorded deals do not know, so 0
      // is used on both sides and just results and order are compared.
      found.emplace_back(file == "\\statlogD1.txt" ? 0 : contract, r);
    }
    EXPECT_EQ(at, text.size()) << file;
    // This log depends on the dummy's hand, which the recorded deals lack, so what can be checked
    // is that no trump contracts stay out of it.
    if (file == "\\statlogNB.txt") {
      for (const auto& [contract, r] : found) EXPECT_NE(contract / 10, NoTrump);
    }
    // NB, R1 and RD never get an entry in expected and stop here; their form has been checked
    // above.
    if (!expected.contains(file)) continue;
    // A copy, so that clearing the contract for D1 leaves the collected entries as they are.
    auto want = expected[file];
    if (file == "\\statlogD1.txt")
      for (auto& entry : want) entry.first = 0;  // its third field is the Gerber asker
    EXPECT_EQ(found, want) << file;
  }

  // The summary blocks: one at each thousand reached by a played deal, one at the end.
  auto sumOf = [](const std::map<int, long>& by, auto pick) {
    long n = 0;
    for (const auto& [contract, count] : by)
      if (pick(contract / 10, contract % 10)) n += count;
    return n;
  };
  auto rate = [&](auto pick) { return PerThousand(sumOf(offBy, pick), sumOf(defBy, pick)); };
  // The level that makes game: 3 in no trump, 4 in strains 3 and 4, 5 in strains 1 and 2. Slams
  // pass as well, which is why the rate below slam adds its own limit of level 5.
  auto game = [](int strain, int level) { return level >= (strain == NoTrump ? 3 : strain >= 3 ? 4 : 5); };
  std::string lastBlock;
  lastBlock += PrintNumberLine(static_cast<double>(n));
  lastBlock += PrintNumberLine(static_cast<double>(PerThousand(made, defeated)));
  lastBlock += PrintNumberLine(static_cast<double>(rate([&](int s, int l) { return game(s, l) && l <= 5; })));
  lastBlock += PrintNumberLine(static_cast<double>(rate(game)));
  lastBlock += PrintNumberLine(static_cast<double>(rate([](int, int l) { return l >= 6; })));
  // A plain quotient, not a rate per thousand: 1200 made and 800 defeated by 1 to 6 would print as
  // 1.5.
  lastBlock += PrintNumberLine(static_cast<double>(overAndMade) / static_cast<double>(downOneToSix));
  auto both = [&](auto pick) {
    return PrintNumberLine(static_cast<double>(sumOf(offBy, pick))) +
           PrintNumberLine(static_cast<double>(sumOf(defBy, pick)));
  };
  lastBlock += both([](int s, int) { return s == NoTrump; });
  lastBlock += both([](int, int) { return true; });
  lastBlock += both([](int s, int l) { return s == NoTrump && l == 3; });
  lastBlock += both([](int s, int l) { return s >= 3 && s <= 4 && l == 4; });
  lastBlock += both([](int s, int l) { return s <= 2 && l == 5; });
  lastBlock += both([](int, int l) { return l == 6; });
  lastBlock += PrintNumberLine(static_cast<double>(sumOf(offBy, [](int, int l) { return l == 7; })));
  // The last line is written as a bare number without the spaces of the print form, so it cannot
  // go through PrintNumberLine.
  lastBlock += std::to_string(sumOf(defBy, [](int, int l) { return l == 7; })) + "\r\n";

  long thousand = 0;
  std::vector<std::string> firstLines;
  for (const SelfPlayDeal& d : deals)
    if (!d.passedOut && d.number / 1000 > thousand) {
      // Moving the mark on gives one block for a thousand. If deal 1000 is passed out, the next
      // played deal triggers the block instead.
      thousand = d.number / 1000;
      // The block is written while the counter still holds this deal's number, and it prints the
      // counter minus 1: deal 1000 gives 999.
      firstLines.push_back(PrintNumberLine(static_cast<double>(d.number - 1)));
    }
  // At the end the counter is n + 1, so the closing block begins with n itself.
  firstLines.push_back(PrintNumberLine(static_cast<double>(n)));
  const std::string final = ReadAll(dir.File("statfinal.txt"));
  ASSERT_EQ(platform::ParseRecords(final).size(), 20 * firstLines.size());
  std::size_t at = 0;
  for (const std::string& first : firstLines) {
    EXPECT_EQ(final.substr(at, first.size()), first);
    // A block has 20 lines, so passing 20 line ends leads to the first line of the next block.
    for (int line = 0; line < 20; ++line) at = final.find("\r\n", at) + 2;
  }
  // Earlier blocks are checked by their first line and place; the closing one is compared whole,
  // since its values cover all the deals.
  EXPECT_EQ(final.substr(final.size() - lastBlock.size()), lastBlock);
}

}  // namespace
}  // namespace bridge
