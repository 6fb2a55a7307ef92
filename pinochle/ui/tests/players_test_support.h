// Shared set-up of the pinochle players and records window tests: the application on Qt's
// offscreen platform with a 1280 x 1024 desktop, a per-process home whose data and settings
// folders are temporary (so the player files are UserDataFolder("pelmont32") there), and a
// bare table window that records its boxes and answers them from a script.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/table_window.h"
#include "framework/ui/tests/window_test_support.h"
#include "pinochle/engine/game.h"
#include "pinochle/players/player_file.h"

namespace playerstest {

namespace fs = std::filesystem;

// The home folder of this process's tests; set before the application starts.
inline fs::path TestHome() {
  static const fs::path home = [] {
    fs::path h = fs::temp_directory_path() / ("pelmont32-players-" + std::to_string(::getpid()));
    fs::remove_all(h);
    fs::create_directories(h / "data");
    fs::create_directories(h / "config");
    ::setenv("HOME", h.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (h / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (h / "config").c_str(), 1);
    return h;
  }();
  return home;
}

// The shared application, started in the test home and on the desktop; the home is removed at
// the end.
class PlayersEnvironment : public windowtest::Application {
 public:
  PlayersEnvironment() : Application("pinochle_players_tests", UserFolders) {}
  void SetUp() override {
    TestHome();
    Application::SetUp();
    windowtest::UseDesktop();
  }
  void TearDown() override {
    Application::TearDown();
    fs::remove_all(TestHome());
  }
};
inline ::testing::Environment* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new PlayersEnvironment);

// A table window without a table: it keeps the boxes it was asked to show, answers them from
// `answers` (else with the default button), and keeps the bells and the speech.
class BoxTable : public framework::TableWindow {
 public:
  explicit BoxTable(pinochle::Game& game) : framework::TableWindow(game) {}
  struct Box {
    std::string text, title;
    int icon;
  };
  std::vector<Box> boxes;
  std::deque<int> answers;
  int bells = 0;
  std::vector<std::string> said;
  int ShowMessageDialog(const std::string& text, int icon, const std::string&, const std::string&, const std::string&,
                        const std::string&, int defaultButton, const std::string& title) override {
    boxes.push_back({text, title, icon});
    if (answers.empty()) return defaultButton;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  void RingBell() override { ++bells; }
  void Say(const std::string& text) override { said.push_back(text); }
};

// The player files of the test home, emptied for each test.
inline pinochle::PlayerFiles FreshPlayerFiles() {
  TestHome();
  pinochle::PlayerFiles files;
  fs::remove_all(files.Folder());
  fs::create_directories(files.Folder());
  return files;
}

inline void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The file names of a folder, sorted.
inline std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace playerstest
