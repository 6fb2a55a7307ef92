// The bridge program's window, offscreen: start-up, the table's layouts, and hands played by
// clicks on the real window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "bridge/game/game.h"
#include "bridge/ui/form_the_hands.h"
#include "bridge/ui/main_window.h"
#include "platform/runtime/paths.h"

namespace bridge::ui {
namespace {

int argc = 1;
char arg0[] = "bridge_window_tests";
char* argv[] = {arg0, nullptr};

QApplication& App() {
  static QApplication app(argc, argv);
  return app;
}

TEST(BridgeWindow, StartsWithTheDeckShowing) {
  App();
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  Game g;
  MDIKELV w(g);
  g.ops = &w;
  ASSERT_TRUE(w.Form_Load());
  EXPECT_EQ(w.windowTitle(), "Trestlewick");
  EXPECT_TRUE(w.table()->cards[0]->isVisible());
}

}  // namespace
}  // namespace bridge::ui
