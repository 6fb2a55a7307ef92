// The help file and the read-me the program opens from its folder: the help has a page for
// every context the menus and the Preferences tabs ask for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadProgramFile(const std::string& name) {
  std::ifstream in(std::string(SUITE_PROGRAM_DIR) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HelpFiles, TheHelpHasAPageForEveryContextAndTheReadMeIsThere) {
  const std::string help = ReadProgramFile("pinochle.hlp");
  ASSERT_FALSE(help.empty()) << "pinochle.hlp is missing beside the program";
  std::vector<int> contexts = {3, 4, 261};  // Main Contents, Help on Help, Search Topics
  for (int tab = 0; tab < 15; ++tab) contexts.push_back(2001 + tab);
  for (int context : contexts)
    EXPECT_NE(help.find("name=\"" + std::to_string(context) + "\""), std::string::npos) << context;
  EXPECT_NE(help.find(">Bonuses<"), std::string::npos);
  EXPECT_NE(ReadProgramFile("readpin.txt").find("pelmont32"), std::string::npos);
}

}  // namespace
