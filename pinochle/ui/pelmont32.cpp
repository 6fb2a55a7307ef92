// pelmont32: the pinochle program. One game state, one main window that is the engine's table;
// the splash window refuses a second copy and runs the window's start-up once it shows.
#include <QApplication>
#include <chrono>

#include "pinochle/engine/game.h"
#include "pinochle/ui/intro.h"
#include "pinochle/ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(pinochle_ui::ProgramName);
  QApplication::setQuitOnLastWindowClosed(false);
  pinochle::Game game;
  // Every run deals differently.
  game.rng.Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  pinochle_ui::Main window(game);
  game.ops = &window;
  // The splash window refuses a second copy and runs the window's start-up once it shows.
  if (!pinochle_ui::ShowIntro(window)) return 0;
  return app.exec();
}
