// The program's main() of the rummy-family programs: the application (named for the one-copy
// lock and the per-user data folder, never quitting when its last window closes), one game
// state dealing differently on every run, one main window that is the engine's table, and
// the splash window that refuses a second copy and runs the window's start-up once it shows.
#pragma once

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdint>

namespace framework {

// When the splash window is shown: before the event loop runs, or from its first turn.
enum class IntroStart { BeforeEventLoop, FromEventLoop };

// A seed that differs on every run.
inline std::uint64_t RunSeed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// GameT has rng and ops; MainT is built over a GameT; showIntro is false when the program is
// to end.
template <class GameT, class MainT>
int RunProgram(int argc, char** argv, const char* programName, bool (*showIntro)(MainT&), IntroStart start) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(programName);
  QApplication::setQuitOnLastWindowClosed(false);
  GameT game;
  game.rng.Seed(RunSeed());
  MainT window(game);
  game.ops = &window;
  if (start == IntroStart::FromEventLoop) {
    QTimer::singleShot(0, &window, [&] {
      if (!showIntro(window)) QApplication::quit();
    });
  } else if (!showIntro(window)) {
    return 0;
  }
  return app.exec();
}

}  // namespace framework
