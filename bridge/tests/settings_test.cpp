// The settings file: its first-run contents, reading it back, and damaged files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "bridge/game/game.h"
#include "bridge/game/settings.h"
#include "bridge/game/table_ops.h"
#include "platform/runtime/record_file.h"

namespace bridge {
namespace {

namespace fs = std::filesystem;

// Runs the settings reader and writer on a real kelv.ini in a temporary folder and compares the
// file's whole text with the 23 CRLF-ended records below. The fixture gives a test an empty folder
// and a game g; many damaged files are these records with one replaced or the end cut off.
// ReadIniFile takes what it can and returns false on a short file, while LoadIniFile also writes
// the file again whole and reports through ops. A changed first-run value or record layout must be
// changed here too.
constexpr const char* kFirstRun =
    "0,0,0,1,16711680,6\r\n"
    "0,0,1,57\r\n"
    "0,0,0,0\r\n"
    "3250,2145,0,0\r\n"
    "5600,2800,0,0\r\n"
    "0,3000,0,0\r\n"
    "2750,2130,0,0\r\n"
    "8500,0,0,0\r\n"
    "0,4500,0,0\r\n"
    "2610,2415,0,0\r\n"
    "2000,2250,0,0\r\n"
    "1685,0,1685,0\r\n"
    "2445,2900,0,0\r\n"
    "2445,2900,0,0\r\n"
    "2445,2900,0,0\r\n"
    "2,2,2,2\r\n"
    "#TRUE#,#FALSE#,#FALSE#,#FALSE#\r\n"
    "#FALSE#,#FALSE#,#FALSE#,2159,0\r\n"
    "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#\r\n"
    "#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#\r\n"
    "#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#\r\n"
    "50,150,50,150\r\n"
    "999,999,999,999\r\n";

// Games keep a pointer to ops, so their messages land in one list. ops is declared before g and is
// therefore destroyed after it.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("suite-kelv-" + std::to_string(::getpid()));
    // The process id keeps test processes running at the same time apart; clearing the folder
    // first removes what an interrupted run with the same id left.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Prepare(g);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Prepare(Game& game) {
    game.DataFolder = folder_.string();
    game.ops = &ops;
  }
  std::string Path() const { return (folder_ / "kelv.ini").string(); }
  std::string FileText() const {
    std::string text;
    EXPECT_TRUE(platform::ReadFileText(Path(), text));
    return text;
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // caller goes on to read it.
  void WriteText(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }
  // The first-run text with one record replaced (records counted from 1).
  static std::string WithRecord(int record, const std::string& replacement) {
    std::istringstream in(kFirstRun);
    std::string line, out;
    // getline takes off the \n but leaves the \r, so an untouched line gets just the \n back while
    // the replacement needs both.
    for (int r = 1; std::getline(in, line); ++r) out += (r == record ? replacement + "\r" : line) + "\n";
    return out;
  }
  fs::path folder_;
  RecordingTableOps ops;
  Game g;
};

TEST_F(SettingsFile, TheFirstRunWritesTheFirstRunValues) {
  g.HandNumber = 99;  // whatever the game held: the first-run values replace it
  g.Aggressiveness(3) = 0;
  LoadIniFile(g);
  EXPECT_EQ(FileText(), kFirstRun);
  EXPECT_TRUE(ops.messages.empty());
  EXPECT_EQ(g.HandNumber, 0);
  EXPECT_EQ(g.Aggressiveness(3), 2);
  EXPECT_EQ(g.HumanSeat, 1);
  EXPECT_EQ(SettingsFileText(g), kFirstRun);
  // Masked to the permission bits, the mode must be exactly 0600.
  EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFile, WhatIsWrittenReadsBackEqual) {
  g.HandNumber = 32767;
  g.Dealer = 4;
  g.TrickNumber = 13;
  g.HumanSeat = 0;
  g.BackgroundColor = 0x00FF00;
  g.ShowIntroAgain = 7;
  g.ReservedLine2(1) = -5;
  g.CardBackIndex = 65;
  // 33000 does not fit in 16 signed bits and -120 is negative; both must survive the trip through
  // text.
  g.ContinuePlace = {-120, 33000, 7, 8};
  g.WhySize = {1, 2, 3, 4};
  g.Aggressiveness(2) = 4;
  g.Aggressiveness(4) = 0;
  g.SeatVisible(3) = true;
  g.MenuWhy = true;
  g.ArrangementCode = 1260;
  g.ReservedLine18 = 77;  // carried through as read
  g.MenuWorstHands = true;
  g.MenuBoundsCheck = false;
  g.ShowWhat = true;
  g.PauseAfterCard = 0;
  g.WaitMarkAfterTrick = 150;
  ASSERT_TRUE(WriteIniFile(g));
  Game h;
  Prepare(h);
  EXPECT_TRUE(ReadIniFile(h));
  // Equal text covers what the writer puts out; the field checks below catch a value that is
  // missing from both texts.
  EXPECT_EQ(SettingsFileText(h), SettingsFileText(g));
  EXPECT_EQ(h.ContinuePlace, g.ContinuePlace);
  EXPECT_EQ(h.ReservedLine18, 77);
  EXPECT_EQ(h.Aggressiveness, g.Aggressiveness);
  EXPECT_EQ(h.HumanSeat, 0);
  EXPECT_TRUE(h.ShowWhat);
  EXPECT_NE(SettingsFileText(h), kFirstRun);
}

TEST_F(SettingsFile, AFileThatCannotBeReadGivesTheFirstRunValues) {
  WriteText("hello\r\nworld");
  g.PauseAfterBid = 7;
  LoadIniFile(g);
  EXPECT_EQ(g.PauseAfterBid, 50);
  EXPECT_EQ(FileText(), kFirstRun);  // written again, whole
  EXPECT_EQ(ops.messages.size(), 1u);
  // Read once more: now whole, nothing to say.
  ops.messages.clear();
  LoadIniFile(g);
  EXPECT_TRUE(ops.messages.empty());
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsKeptAsideBeforeItIsWrittenAgain) {
  WriteText("hello\r\nworld");
  LoadIniFile(g);
  std::ifstream kept(Path() + ".damaged", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "hello\r\nworld");
  ASSERT_EQ(ops.messages.size(), 1u);
  EXPECT_NE(ops.messages[0].find("The old file was kept as " + Path() + ".damaged."), std::string::npos);
  EXPECT_EQ(FileText(), kFirstRun);
  // A second damaged file finds the first one's name taken.
  WriteText("again");
  LoadIniFile(g);
  EXPECT_TRUE(fs::exists(Path() + ".damaged.1"));
  EXPECT_EQ(FileText(), kFirstRun);
}

TEST_F(SettingsFile, AShortFileKeepsWhatItHas) {
  std::string text = WithRecord(16, "1,3,4,0");
  text = text.substr(0, text.find("#TRUE#,#FALSE#,#FALSE#,#FALSE#"));  // records 1 to 16 only
  WriteText(text);
  // False reports the missing records, yet record 16 has been taken over: seat 1 gets 1 and seat 4
  // gets 0, while the pause and the bounds check from the lost records hold first-run values.
  EXPECT_FALSE(ReadIniFile(g));
  EXPECT_EQ(g.Aggressiveness(1), 1);
  EXPECT_EQ(g.Aggressiveness(4), 0);
  EXPECT_EQ(g.PauseAfterBid, 50);
  EXPECT_TRUE(g.MenuBoundsCheck);
  LoadIniFile(g);
  EXPECT_EQ(FileText(), WithRecord(16, "1,3,4,0"));
}

TEST_F(SettingsFile, FieldsOutOfTheirRangeTakeTheirFirstRunValues) {
  struct Case {
    int record;
    const char* line;
    const char* kept;  // the record as it is written back
  };
  // A bad field falls back alone: in the first case hand number 12 stays, dealer 5 becomes 0, seat
  // 9 becomes 1 and 16777216, one above 0xFFFFFF, becomes 16711680. A record with too many fields
  // falls back whole.
  const Case cases[] = {
      {1, "12,5,0,9,16777216,6", "12,0,0,1,16711680,6"},         // a dealer and a seat out of range
      {1, "40000,1,14,1,-1,6", "0,1,0,1,16711680,6"},            // hand number, trick number, colour
      {2, "0,0,3,99", "0,0,1,57"},                               // window state, card back
      {16, "2,9,-1,3", "2,2,2,3"},                               // aggressiveness 0..4
      {17, "#TRUE#,TRUE,#FALSE#,1", "#TRUE#,#FALSE#,#FALSE#,#FALSE#"},  // not truth values
      {18, "#TRUE#,#FALSE#,#TRUE#,10000,5", "#TRUE#,#FALSE#,#TRUE#,2159,5"},
      {22, "50,1000,0,999", "50,150,0,999"},                     // pauses 0..999
      {23, "999,999,999", "999,999,999,999"},                    // a field missing: the record's values
      {23, "\"999\",999,999,999", "999,999,999,999"},            // text where a number belongs
      {3, "1,2,3,4,5", "0,0,0,0"},                               // one field too many
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteText(WithRecord(c.record, c.line));
    Game h;
    Prepare(h);
    ops.messages.clear();
    LoadIniFile(h);
    EXPECT_EQ(FileText(), WithRecord(c.record, c.kept));
    // One message for a load, however many fields were replaced; the first case has three.
    EXPECT_EQ(ops.messages.size(), 1u);
  }
}

TEST_F(SettingsFile, AFolderWhereTheFileShouldBeStopsNothing) {
  fs::create_directories(Path());
  g.MenuWhy = true;
  LoadIniFile(g);
  EXPECT_FALSE(g.MenuWhy);  // first-run values
  EXPECT_EQ(ops.messages.size(), 1u);
  EXPECT_TRUE(fs::is_directory(Path()));
}

TEST_F(SettingsFile, LivesInTheProgramsDataFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer getenv returned; old is later tested just for
  // null, to tell an unset variable from an empty one.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  // Prepare is not called here, so the path comes from the environment and not from the fixture's
  // folder.
  Game h;
  EXPECT_EQ(SettingsFilePath(h), (folder_ / "TX47K20" / "kelv.ini").string());
  if (old)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace bridge
