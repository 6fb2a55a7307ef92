// Tests of the per-user settings store: defaults, round trips through the file, names that
// match without regard to case, odd names, deletes, damaged and unreadable files, atomic writes
// and one file per application. Each test points XDG_CONFIG_HOME at a folder of its own.
#include "platform/settings/settings_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr std::string_view kGin = "Gin Rummy";
constexpr std::string_view kPinochle = "Pinochle";

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The files in a folder, by name.
Names FolderContents(const fs::path& folder) {
  Names names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    home_ = fs::temp_directory_path() /
            ("suite-settings-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(home_);
    fs::create_directories(home_);
    ::setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    std::error_code error;
    fs::remove_all(home_, error);
  }

  fs::path GinFile() const { return home_ / "cardgames" / "Gin Rummy.ini"; }

  // The gin rummy file copied to a new application's file. Qt keeps a parsed copy of each file
  // it has read or written, so reading through the copy is what proves the file itself holds
  // the values.
  std::string CopyOfGinFile() {
    const std::string application = "Copy" + std::to_string(++copies_);
    fs::copy_file(GinFile(), SettingsFilePath(application));
    return application;
  }

  int copies_ = 0;

  fs::path home_;
};

TEST_F(SettingsStore, OneFilePerApplicationInsideTheConfigFolder) {
  const fs::path folder = home_ / "cardgames";
  const std::pair<std::string, fs::path> cases[] = {
      {"Gin Rummy", folder / "Gin Rummy.ini"},
      {"Pinochle", folder / "Pinochle.ini"},
      {"../../etc/passwd", folder / "etcpasswd.ini"},
      {"a/b\\c:d.e", folder / "abcde.ini"},
      {"  My-Game_2  ", folder / "My-Game_2.ini"},
      {"", folder / "Settings.ini"},
      {"..", folder / "Settings.ini"},
  };
  for (const auto& [application, file] : cases)
    EXPECT_EQ(SettingsFilePath(application), file.string()) << application;

  ASSERT_TRUE(SaveSetting(kGin, "Ann", "Animation", "3"));
  ASSERT_TRUE(SaveSetting(kPinochle, "Ann", "Animation", "5"));
  EXPECT_EQ(GetSetting(kGin, "Ann", "Animation", ""), "3");
  EXPECT_EQ(GetSetting(kPinochle, "Ann", "Animation", ""), "5");
  EXPECT_EQ(FolderContents(folder), (Names{"Gin Rummy.ini", "Pinochle.ini"}));
  ASSERT_TRUE(DeleteSection(kPinochle, "Ann"));
  EXPECT_EQ(GetSetting(kPinochle, "Ann", "Animation", "none"), "none");
  EXPECT_EQ(GetSetting(kGin, "Ann", "Animation", ""), "3");
}

TEST_F(SettingsStore, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(GetSetting(kGin, "Gin Rummy", "LastPlayer", ""), "");
  EXPECT_EQ(GetSetting(kGin, "Gin Rummy", "LastExitOK", "True"), "True");
  EXPECT_TRUE(GetSettingSections(kGin).empty());
  EXPECT_TRUE(GetSettingKeys(kGin, "Gin Rummy").empty());
  // Deleting what is not there succeeds, and neither reads nor deletes create the file.
  EXPECT_TRUE(DeleteSetting(kGin, "Gin Rummy", "LastPlayer"));
  EXPECT_TRUE(DeleteSection(kGin, "Player"));
  EXPECT_FALSE(fs::exists(GinFile()));

  ASSERT_TRUE(SaveSetting(kGin, "Player", "AutoSave", "0"));
  EXPECT_EQ(GetSetting(kGin, "Player", "NoBell", "-1"), "-1");
  EXPECT_EQ(GetSetting(kGin, "Ann", "AutoSave", "-1"), "-1");
  EXPECT_EQ(GetSetting(kGin, "Player", "AutoSave", "-1"), "0");
  EXPECT_TRUE(DeleteSetting(kGin, "Player", "NoBell"));
  EXPECT_TRUE(DeleteSection(kGin, "Ann"));
  EXPECT_EQ(GetSettingKeys(kGin, "Player"), (Names{"AutoSave"}));
}

TEST_F(SettingsStore, ValuesReadBackExactly) {
  const std::pair<std::string, std::string> cases[] = {
      {"CardSize", " 2"},          // a leading blank is part of the value
      {"Trailing", "x  "},
      {"Empty", ""},
      {"LastExitOK", "False"},
      {"MixedCase", "MiXeD"},
      {"Path", "/opt/gin/Sounds/tada.wav"},
      {"WindowsPath", "C:\\Windows\\canyon.mid"},
      {"Punctuation", "a,b;c=d \"q\" [s] #h"},
      {"AtSign", "@Variant(junk)"},
      {"Colour", "-2147483643"},
      {"Accents", "Zo\xC3\xAB"},
      {"TwoLines", "one\ntwo"},
  };
  for (const auto& [key, value] : cases) ASSERT_TRUE(SaveSetting(kGin, "Ann", key, value)) << key;
  const std::string fromDisk = CopyOfGinFile();
  for (const auto& [key, value] : cases) {
    EXPECT_EQ(GetSetting(kGin, "Ann", key, "?"), value) << key;
    EXPECT_EQ(GetSetting(fromDisk, "Ann", key, "?"), value) << key;
  }
  // Overwriting replaces the value.
  ASSERT_TRUE(SaveSetting(kGin, "Ann", "CardSize", " 12"));
  EXPECT_EQ(GetSetting(kGin, "Ann", "CardSize", ""), " 12");
  EXPECT_EQ(GetSettingKeys(kGin, "Ann").size(), std::size(cases));
}

TEST_F(SettingsStore, EverySaveIsOnDiskAndAFileFromDiskReads) {
  ASSERT_TRUE(SaveSetting(kGin, "Gin Rummy", "LastPlayer", "Ann"));
  // No flush or shutdown needed: the file holds the value as soon as the call returns.
  std::string text = ReadBytes(GinFile());
  EXPECT_NE(text.find("LastPlayer=Ann"), std::string::npos) << text;
  ASSERT_TRUE(DeleteSetting(kGin, "Gin Rummy", "LastPlayer"));
  text = ReadBytes(GinFile());
  EXPECT_EQ(text.find("LastPlayer"), std::string::npos) << text;

  // A file written by someone else, read from disk.
  WriteBytes(GinFile(),
             "[Gin%20Rummy]\nLastPlayer=Bob\nLastExitOK=False\n\n"
             "[Bob]\nCardSize=\" 14\"\nMusic=/home/bob/canyon.mid\n");
  EXPECT_EQ(GetSetting(kGin, "Gin Rummy", "LastPlayer", ""), "Bob");
  EXPECT_EQ(GetSetting(kGin, "gin rummy", "LastExitOK", ""), "False");
  EXPECT_EQ(GetSetting(kGin, "Bob", "CardSize", ""), " 14");
  EXPECT_EQ(GetSettingSections(kGin), (Names{"Bob", "Gin Rummy"}));
  EXPECT_EQ(GetSettingKeys(kGin, "BOB"), (Names{"CardSize", "Music"}));
}

TEST_F(SettingsStore, SectionsAndKeysMatchWithoutRegardToCase) {
  ASSERT_TRUE(SaveSetting(kGin, "Gin Rummy", "LastPlayer", "Ann"));
  EXPECT_EQ(GetSetting(kGin, "GIN RUMMY", "LASTPLAYER", ""), "Ann");
  EXPECT_EQ(GetSetting(kGin, "gin rummy", "lastplayer", ""), "Ann");

  // A save in another case updates the entry and keeps its first spelling.
  ASSERT_TRUE(SaveSetting(kGin, "GIN rummy", "lastPLAYER", "AnnE"));
  const std::string fromDisk = CopyOfGinFile();
  EXPECT_EQ(GetSettingSections(fromDisk), (Names{"Gin Rummy"}));
  EXPECT_EQ(GetSettingKeys(fromDisk, "Gin Rummy"), (Names{"LastPlayer"}));
  EXPECT_EQ(GetSetting(fromDisk, "Gin Rummy", "LastPlayer", ""), "AnnE");

  ASSERT_TRUE(SaveSetting(kGin, "Gin Rummy", "LastExitOK", "True"));
  ASSERT_TRUE(DeleteSetting(kGin, "gin RUMMY", "LASTEXITOK"));
  EXPECT_EQ(GetSettingKeys(kGin, "Gin Rummy"), (Names{"LastPlayer"}));

  ASSERT_TRUE(SaveSetting(kGin, "ANN", "AutoStart", "-1"));
  ASSERT_TRUE(DeleteSection(kGin, "ann"));
  EXPECT_EQ(GetSettingSections(kGin), (Names{"Gin Rummy"}));
}

TEST_F(SettingsStore, CaseVariantsLeftByAHandEditAreOneEntry) {
  // The first stored spelling (in the file's sorted order) is the one read and updated.
  WriteBytes(GinFile(), "[ANN]\nNoBell=-1\nNOBELL=-1\nAutoStart=-1\n\n[Ann]\nQuickDeal=-1\n");
  EXPECT_EQ(GetSetting(kGin, "ann", "nobell", ""), "-1");
  ASSERT_TRUE(SaveSetting(kGin, "ann", "nobell", "0"));
  EXPECT_EQ(GetSettingKeys(kGin, "Ann"), (Names{"AutoStart", "NOBELL"}));
  EXPECT_EQ(GetSetting(kGin, "Ann", "NoBell", ""), "0");
  ASSERT_TRUE(DeleteSection(kGin, "aNN"));
  EXPECT_TRUE(GetSettingSections(kGin).empty());
}

TEST_F(SettingsStore, AnyTextIsANameAndNothingNests) {
  // "General" is special to the INI reader, "/" and "\" nest there, and the rest is escaped.
  const std::string names[] = {"General", "Gin Rummy", "a/b", "a\\b", "/lead", "100%", "%2F",
                               "[x]",     "k=v",       ";c",  "#h",     " pad ", "Zo\xC3\xAB"};
  for (const std::string& name : names) {
    ASSERT_TRUE(SaveSetting(kGin, name, name, "section " + name)) << name;
    ASSERT_TRUE(SaveSetting(kGin, "Player", name, "key " + name)) << name;
  }
  const std::string fromDisk = CopyOfGinFile();
  for (const std::string& name : names) {
    EXPECT_EQ(GetSetting(fromDisk, name, name, "?"), "section " + name) << name;
    EXPECT_EQ(GetSetting(fromDisk, "Player", name, "?"), "key " + name) << name;
    EXPECT_EQ(GetSettingKeys(fromDisk, name), (Names{name})) << name;
  }
  Names sections = GetSettingSections(fromDisk);
  Names keys = GetSettingKeys(fromDisk, "Player");
  Names expected(std::begin(names), std::end(names));
  expected.push_back("Player");
  std::sort(sections.begin(), sections.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sections, expected);
  EXPECT_EQ(keys.size(), std::size(names));

  // A player called "General" keeps the exact spelling of the section, whatever its case.
  ASSERT_TRUE(DeleteSection(kGin, "GENERAL"));
  ASSERT_TRUE(SaveSetting(kGin, "gENERAL", "AutoSave", "0"));
  EXPECT_EQ(GetSetting(kGin, "General", "autosave", ""), "0");
  ASSERT_TRUE(DeleteSection(kGin, "a/b"));
  const std::string afterDeletes = CopyOfGinFile();
  EXPECT_EQ(GetSetting(afterDeletes, "a\\b", "a\\b", ""), "section a\\b");
  sections = GetSettingSections(afterDeletes);
  EXPECT_NE(std::find(sections.begin(), sections.end(), "gENERAL"), sections.end());
  EXPECT_EQ(std::find(sections.begin(), sections.end(), "a/b"), sections.end());
}

TEST_F(SettingsStore, EmptyNamesAreRefused) {
  ASSERT_TRUE(SaveSetting(kGin, "Ann", "AutoSave", "0"));
  EXPECT_FALSE(SaveSetting(kGin, "", "AutoSave", "1"));
  EXPECT_FALSE(SaveSetting(kGin, "Ann", "", "1"));
  EXPECT_FALSE(DeleteSection(kGin, ""));  // must never empty the whole file
  EXPECT_FALSE(DeleteSetting(kGin, "Ann", ""));
  EXPECT_EQ(GetSetting(kGin, "", "AutoSave", "d"), "d");
  EXPECT_EQ(GetSetting(kGin, "Ann", "AutoSave", "d"), "0");
}

// Damaged files: each reads as holding no values, deletes leave it alone, and the next save
// keeps it aside byte for byte and starts afresh.
TEST_F(SettingsStore, DamagedFileReadsAsDefaultsAndIsKeptAsideOnSave) {
  static const char kBinary[] = "\x7f" "ELF\x02\x01\x01\0\0\0[Ann]\nAutoSave=0\n\xff\xfe=\x01";
  const std::pair<const char*, std::string> cases[] = {
      {"binary junk", std::string(kBinary, sizeof kBinary - 1)},
      {"text junk", "[Ann]\nAutoSave=0\nthis line has no equals sign\n"},
      {"cut off inside a value", "[Ann]\nAutoSave=0\nMusic=\"/home/ann/can"},
      {"cut off inside a section", "[Ann]\nAutoSave=0\n[Gin%20Ru"},
      {"not UTF-8", "[Ann]\nAutoSave=0\nName=Zo\xEB\n"},
      {"empty key", "[Ann]\nAutoSave=0\n=x\n"},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(home_ / "cardgames");
    WriteBytes(GinFile(), bytes);
    EXPECT_EQ(GetSetting(kGin, "Ann", "AutoSave", "-1"), "-1");
    EXPECT_TRUE(GetSettingSections(kGin).empty());
    EXPECT_TRUE(GetSettingKeys(kGin, "Ann").empty());
    EXPECT_TRUE(DeleteSection(kGin, "Ann"));
    EXPECT_TRUE(DeleteSetting(kGin, "Ann", "AutoSave"));
    EXPECT_EQ(ReadBytes(GinFile()), bytes);

    ASSERT_TRUE(SaveSetting(kGin, "Ann", "NoBell", "-1"));
    EXPECT_EQ(GetSetting(kGin, "Ann", "NoBell", "0"), "-1");
    EXPECT_EQ(GetSetting(kGin, "Ann", "AutoSave", "-1"), "-1");  // nothing of the damaged file
    EXPECT_EQ(GetSettingKeys(kGin, "Ann"), (Names{"NoBell"}));
    EXPECT_EQ(ReadBytes(GinFile().string() + ".damaged"), bytes);
  }

  // A second damaged file does not replace the first copy.
  WriteBytes(GinFile(), "garbage");
  ASSERT_TRUE(SaveSetting(kGin, "Ann", "NoBell", "0"));
  EXPECT_EQ(ReadBytes(GinFile().string() + ".damaged.1"), "garbage");
  EXPECT_EQ(FolderContents(home_ / "cardgames"),
            (Names{"Gin Rummy.ini", "Gin Rummy.ini.damaged", "Gin Rummy.ini.damaged.1"}));
}

TEST_F(SettingsStore, FileDamagedAfterAReadGivesNoStaleValues) {
  ASSERT_TRUE(SaveSetting(kGin, "Ann", "AutoSave", "0"));
  ASSERT_EQ(GetSetting(kGin, "Ann", "AutoSave", "-1"), "0");
  WriteBytes(GinFile(), std::string(300, '\0'));
  EXPECT_EQ(GetSetting(kGin, "Ann", "AutoSave", "-1"), "-1");
  ASSERT_TRUE(SaveSetting(kGin, "Ann", "NoBell", "-1"));
  EXPECT_EQ(GetSettingKeys(kGin, "Ann"), (Names{"NoBell"}));
}

TEST_F(SettingsStore, AFolderInTheFilesPlaceReadsAsDefaultsAndIsMovedAside) {
  fs::create_directories(GinFile() / "inner");
  EXPECT_EQ(GetSetting(kGin, "Ann", "AutoSave", "-1"), "-1");
  ASSERT_TRUE(SaveSetting(kGin, "Ann", "AutoSave", "0"));
  EXPECT_EQ(GetSetting(kGin, "Ann", "AutoSave", "-1"), "0");
  EXPECT_TRUE(fs::is_directory(GinFile().string() + ".damaged/inner"));
}

// Runs checks in a child process as an ordinary user: root reads and writes any file, so
// permission faults cannot be staged as root. The checks get a fresh folder of their own as
// XDG_CONFIG_HOME and return a description of every failure (empty when all held).
struct ChildResult {
  bool skipped = false;
  std::string failures;
};

ChildResult RunAsOrdinaryUser(const std::function<std::string(const fs::path&)>& checks) {
  int channel[2];
  if (::pipe(channel) != 0) return {false, "pipe failed"};
  const pid_t child = ::fork();
  if (child < 0) return {false, "fork failed"};
  if (child == 0) {
    ::close(channel[0]);
    std::string report;
    int code = 0;
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      code = 2;  // no ordinary user to switch to
    } else {
      char folder[] = "/tmp/suite-settings-user-XXXXXX";
      if (::mkdtemp(folder) == nullptr) {
        report = "mkdtemp failed";
      } else {
        ::setenv("XDG_CONFIG_HOME", folder, 1);
        report = checks(folder);
        std::error_code error;
        fs::remove_all(folder, error);
      }
    }
    if (!report.empty() && ::write(channel[1], report.data(), report.size()) < 0) code = 3;
    ::close(channel[1]);
    ::_exit(code);
  }
  ::close(channel[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return {true, ""};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    report += " (child ended with status " + std::to_string(status) + ")";
  return {false, report};
}

#define CHILD_EXPECT(condition) \
  if (!(condition)) failures += "failed: " #condition "\n"

TEST(SettingsStorePermissions, UnreadableFileReadsAsDefaultsAndALaterSaveWorks) {
  const ChildResult result = RunAsOrdinaryUser([](const fs::path& home) {
    std::string failures;
    const fs::path file = home / "cardgames" / "Gin Rummy.ini";
    const std::string content = "[Ann]\nAutoSave=0\n";
    WriteBytes(file, content);
    ::chmod(file.c_str(), 0);
    CHILD_EXPECT(GetSetting(kGin, "Ann", "AutoSave", "-1") == "-1");
    CHILD_EXPECT(GetSettingSections(kGin).empty());
    CHILD_EXPECT(SaveSetting(kGin, "Ann", "NoBell", "-1"));
    CHILD_EXPECT(GetSetting(kGin, "Ann", "NoBell", "0") == "-1");
    CHILD_EXPECT(GetSettingKeys(kGin, "Ann") == Names{"NoBell"});
    const fs::path aside = file.string() + ".damaged";
    ::chmod(aside.c_str(), 0600);
    CHILD_EXPECT(ReadBytes(aside) == content);
    return failures;
  });
  if (result.skipped) GTEST_SKIP() << "cannot switch to an ordinary user";
  EXPECT_EQ(result.failures, "");
}

TEST(SettingsStorePermissions, AFailedWriteLeavesTheOldFileWhole) {
  const ChildResult result = RunAsOrdinaryUser([](const fs::path& home) {
    std::string failures;
    const fs::path folder = home / "cardgames";
    const fs::path file = folder / "Gin Rummy.ini";
    CHILD_EXPECT(SaveSetting(kGin, "Ann", "AutoSave", "0"));
    const std::string before = ReadBytes(file);
    // The file itself stays writable; only a temporary file beside it cannot be made. A store
    // that wrote in place would succeed here, and a crash mid-write would cut the file.
    ::chmod(folder.c_str(), 0500);
    CHILD_EXPECT(!SaveSetting(kGin, "Ann", "NoBell", "-1"));
    CHILD_EXPECT(!DeleteSection(kGin, "Ann"));
    CHILD_EXPECT(ReadBytes(file) == before);
    CHILD_EXPECT(FolderContents(folder) == Names{"Gin Rummy.ini"});
    ::chmod(folder.c_str(), 0700);
    return failures;
  });
  if (result.skipped) GTEST_SKIP() << "cannot switch to an ordinary user";
  EXPECT_EQ(result.failures, "");
}

}  // namespace
}  // namespace platform
