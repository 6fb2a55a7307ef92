// pelmont32: the pinochle program. One game state, one main window that is the engine's table;
// a second copy ends at once, and the window's start-up runs once the event loop does.
#include <QApplication>
#include <QTimer>
#include <chrono>

#include "pinochle/engine/game.h"
#include "pinochle/ui/main_window.h"
#include "platform/forms/instance_lock.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(pinochle_ui::ProgramName);
  QApplication::setQuitOnLastWindowClosed(false);
  if (platform::forms::AnotherCopyRunning(pinochle_ui::ProgramName)) return 0;
  pinochle::Game game;
  // Every run deals differently.
  game.rng.Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  pinochle_ui::Main window(game);
  game.ops = &window;
  QTimer::singleShot(0, &window, [&] {
    if (!window.FormLoad()) QApplication::quit();
  });
  return app.exec();
}
