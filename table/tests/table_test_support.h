// Set-up of the gin rummy table window tests, on the shared window test support: the
// application, the desktop and the program folder, and a table window with a seeded dealt round.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/tests/window_test_support.h"
#include "gin/layout.h"
#include "table/demo_round.h"
#include "table/table_window.h"

namespace tabletest {

using windowtest::UseDesktop;

inline ::testing::Environment* const qtEnvironment =
    windowtest::UseApplication("table_tests", windowtest::Application::UserFolders);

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
