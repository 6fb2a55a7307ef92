/*
 * Pins down the comma-separated record text and the file calls that store it. The first tests work
 * in memory: RecordWriter builds text, ParseRecords splits it into records, and typed getters read
 * fields by index, returning false when a field does not fit the type. The fixture tests then
 * write and read real files, checking that a failed write or read leaves the old content alone.
 */
#include "platform/runtime/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(RecordFile, WritesTheRecordForm) {
  RecordWriter w;
  w.Whole(0).Whole(-12).Whole(16711680).EndRecord();
  w.Truth(true).Truth(false).Text("a, \"b\"").EndRecord();
  w.EndRecord();  // an empty record is an empty line
  // A text is wrapped in quotes and each inner quote is doubled, so a, "b" is stored as "a,
  // ""b""".
  EXPECT_EQ(w.Contents(), "0,-12,16711680\r\n#TRUE#,#FALSE#,\"a, \"\"b\"\"\"\r\n\r\n");
}

TEST(RecordFile, ReadsBackFieldByField) {
  RecordWriter w;
  // The comma and line end inside the quoted text must not split it, so two records come back, not
  // three.
  w.Whole(7).Text("x,y\r\nz").Truth(true).Text("").EndRecord().Whole(-3).EndRecord();
  const auto records = ParseRecords(w.Contents());
  ASSERT_EQ(records.size(), 2u);
  ASSERT_EQ(records[0].FieldCount(), 4u);
  long n = 0;
  std::string s;
  bool b = false;
  EXPECT_TRUE(records[0].Whole(0, n));
  EXPECT_EQ(n, 7);
  EXPECT_TRUE(records[0].Text(1, s));
  EXPECT_EQ(s, "x,y\r\nz");
  EXPECT_TRUE(records[0].Truth(2, b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(records[0].Text(3, s));
  EXPECT_EQ(s, "");
  EXPECT_TRUE(records[1].Whole(0, n));
  EXPECT_EQ(n, -3);
}

TEST(RecordFile, FieldsOfTheWrongTypeDoNotRead) {
  const auto records = ParseRecords(" 12 ,1x,#TRUE,\"open,+5,,99999999999999999999\nlast");
  ASSERT_EQ(records.size(), 1u);  // the unclosed quote runs to the end of the text
  const RecordLine& r = records[0];
  long n = -1;
  int i = -1;
  bool b = false;
  std::string s = "keep";
  EXPECT_TRUE(r.Whole(0, n));  // blanks around a field are not part of it
  EXPECT_EQ(n, 12);
  EXPECT_FALSE(r.Whole(1, n));
  EXPECT_EQ(n, 12);  // a failed read leaves the value alone
  EXPECT_FALSE(r.Truth(2, b));
  EXPECT_FALSE(r.Text(3, s));
  EXPECT_EQ(s, "keep");
  EXPECT_FALSE(r.Whole(3, i));
  EXPECT_FALSE(r.Whole(9, n));  // no such field

  // The open quote above swallowed these numbers into field 3, so they are parsed again unquoted.
  // 3000000000 exceeds the int maximum of 2147483647 but fits a 64-bit long.
  const auto numbers = ParseRecords("+5,,99999999999999999999,3000000000\r\n");
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_FALSE(numbers[0].Whole(0, n));
  EXPECT_FALSE(numbers[0].Whole(1, n));
  EXPECT_FALSE(numbers[0].Whole(2, n));
  EXPECT_TRUE(numbers[0].Whole(3, n));
  EXPECT_FALSE(numbers[0].Whole(3, i));  // does not fit an int
}

TEST(RecordFile, LineEndsAndEmptyLines) {
  // Both "\n" and "\r\n" end a record, and the final line end does not start a fourth one.
  const auto records = ParseRecords("1,2\n\r\n3\r\n");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].FieldCount(), 2u);
  EXPECT_EQ(records[1].FieldCount(), 0u);
  EXPECT_EQ(records[2].FieldCount(), 1u);
  EXPECT_TRUE(ParseRecords("").empty());
}

// Gives each test an empty folder named after the process id, so test processes running side by
// side do not share files.
class RecordFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("suite-records-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  int FilesInFolder() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++n;
    return n;
  }
  fs::path folder_;
};

TEST_F(RecordFileOnDisk, WriteWholeReplacesAndLeavesNoTemporaryFile) {
  const std::string path = (folder_ / "kelv.ini").string();
  ASSERT_TRUE(WriteFileWhole(path, "first\r\n"));
  ASSERT_TRUE(WriteFileWhole(path, "second\r\n"));
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  EXPECT_EQ(text, "second\r\n");
  EXPECT_EQ(FilesInFolder(), 1);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RecordFileOnDisk, FailedWriteKeepsTheOldFile) {
  const std::string path = (folder_ / "kelv.ini").string();
  ASSERT_TRUE(WriteFileWhole(path, "old"));
  EXPECT_FALSE(WriteFileWhole((folder_ / "missing" / "kelv.ini").string(), "new"));
  // A folder standing where the file should be cannot be replaced by a file.
  fs::create_directories(folder_ / "dir");
  EXPECT_FALSE(WriteFileWhole((folder_ / "dir").string(), "new"));
  std::string text;
  ASSERT_TRUE(ReadFileText(path, text));
  EXPECT_EQ(text, "old");
  EXPECT_EQ(FilesInFolder(), 2);  // kelv.ini and dir, no temporary file left
}

TEST_F(RecordFileOnDisk, ReadIsBounded) {
  const std::string path = (folder_ / "big").string();
  // The unnamed stream closes at the end of this statement, so all 5000 bytes are written before
  // the first read.
  std::ofstream(path) << std::string(5000, 'x');
  std::string text = "keep";
  // The limit is inclusive: 5000 bytes fail at 4999, without a truncated result, and pass at 5000.
  EXPECT_FALSE(ReadFileText(path, text, 4999));
  EXPECT_EQ(text, "keep");
  EXPECT_TRUE(ReadFileText(path, text, 5000));
  EXPECT_EQ(text.size(), 5000u);
  EXPECT_FALSE(ReadFileText((folder_ / "none").string(), text));
}

}  // namespace
}  // namespace platform
