// TX47K20: the bridge program. One game state and its main window, which is the engine's table.
#include <QApplication>
#include <QTimer>

#include "bridge/game/game.h"
#include "bridge/ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(bridge::ui::ProgramTitle);
  QApplication::setQuitOnLastWindowClosed(false);
  bridge::Game game;
  bridge::ui::MDIKELV window(game);
  game.ops = &window;
  bool started = false;
  QTimer::singleShot(0, &window, [&] {
    started = window.Form_Load();
    if (!started) QApplication::quit();
  });
  const int code = app.exec();
  return started ? code : 1;
}
