// Shared set-up of the table window tests: the application on Qt's offscreen platform, a
// 1280 x 1024 desktop in place of the offscreen platform's square screen, the program folder
// where the build put the card sheets, and a table window with a seeded dealt round.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "gin/layout.h"
#include "platform/forms/metrics.h"
#include "platform/runtime/paths.h"
#include "table/demo_round.h"
#include "table/table_window.h"

namespace tabletest {

// The application lives from before the first test to after the last, and is gone before
// the program's static objects are destroyed.
class QtEnvironment : public ::testing::Environment {
 public:
  static inline int argc = 1;
  static inline char name[] = "table_tests";
  static inline char* argv[] = {name, nullptr};
  static inline std::unique_ptr<QApplication> app;
  void SetUp() override { app = std::make_unique<QApplication>(argc, argv); }
  void TearDown() override { app.reset(); }
};
inline ::testing::Environment* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

inline QApplication& App() { return *QtEnvironment::app; }

inline void UseDesktop() {
  App();
  platform::forms::ScreenMetrics screen;
  screen.ScreenWidth = screen.AvailableWidth = 1280;
  screen.ScreenHeight = screen.AvailableHeight = 1024;
  platform::forms::OverrideScreenMetrics(screen);
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
}

// A table that remembers the bells and the speech instead of sounding them.
class QuietTable : public table::GinTable {
 public:
  using table::GinTable::GinTable;
  int bells = 0;
  std::vector<std::string> said;
  void RingBell() override { ++bells; }
  void Say(const std::string& text) override {
    if (!text.empty()) said.push_back(text);
    game().PendingSpeech.clear();
  }
};

}  // namespace tabletest
