/*
 * Checks the path helpers against literal results and the real file system. Rule paths are joined
 * below a folder with exactly one separator, the program folder can be overridden, and the user
 * data folder is created under a temporary XDG_DATA_HOME that the test removes again.
 */
#include "platform/runtime/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(Paths, RulePathsBecomePathsBelowAFolder) {
  EXPECT_EQ(ConvertPath("/opt/gin", "\\Cards\\Small.WMF"), "/opt/gin/Cards/Small.WMF");
  EXPECT_EQ(ConvertPath("/opt/gin/", "\\kelv.ini"), "/opt/gin/kelv.ini");
  EXPECT_EQ(ConvertPath("/opt/gin", "Effects\\GrnCloth.wmf"), "/opt/gin/Effects/GrnCloth.wmf");
  EXPECT_EQ(ConvertPath("/opt/gin", "/readme.txt"), "/opt/gin/readme.txt");
  EXPECT_EQ(ConvertPath("/opt/gin", ""), "/opt/gin");
}

TEST(Paths, ProgramFolderIsTheExecutablesFolder) {
  EXPECT_TRUE(fs::exists(fs::path(ProgramFolder()) / "runtime_tests"));
  SetProgramFolder("/somewhere");
  EXPECT_EQ(ProgramFolder(), "/somewhere");
  SetProgramFolder("");
  EXPECT_NE(ProgramFolder(), "/somewhere");
}

TEST(Paths, UserDataFolderIsPrivateAndUnderXdgDataHome) {
  const fs::path tmp = fs::temp_directory_path() / ("suite-paths-" + std::to_string(::getpid()));
  fs::remove_all(tmp);
  ::setenv("XDG_DATA_HOME", tmp.c_str(), 1);
  // Separators and dots are dropped, not followed: "gorvik32/../x" becomes the single name
  // "gorvik32x", so the folder stays directly below tmp.
  const std::string folder = UserDataFolder("gorvik32/../x");
  EXPECT_EQ(folder, (tmp / "gorvik32x").string());
  EXPECT_TRUE(fs::is_directory(folder));
  // The mask leaves the nine rwx bits, which must be exactly 0700.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_FALSE(FileExists(folder));  // a folder is not a file
  ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(tmp);
}

}  // namespace
}  // namespace platform
