// gorvik32: the gin rummy program. One game state, one main window that is the engine's
// table; the splash window (its test for a running copy and the devices), whose first
// activation runs the main window's start-up.
#include <QApplication>
#include <QTimer>
#include <chrono>

#include "gin/game.h"
#include "table/intro.h"
#include "table/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(table::ProgramName);
  QApplication::setQuitOnLastWindowClosed(false);
  gin::Game game;
  // Every run deals differently (the shuffle mixes the clock in as it goes, too).
  game.rng.Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  table::Main window(game);
  game.ops = &window;
  // The splash window's first activation runs the main window's start-up.
  QTimer::singleShot(0, &window, [&] {
    if (!table::ShowIntro(window)) QApplication::quit();
  });
  return app.exec();
}
