// gin_table_demo: a seeded dealt round drawn on the table window, to look at it.
//
//   gin_table_demo [--size 640|800|1024|1280|WxH|max] [--cards 58|72|90|112] [--seed N]
//                  [--melds N] [--stagger] [--corners] [--effects] [--faceup] [--select N]
//                  [--save FILE.png]
//
// With --save the window is drawn, grabbed into FILE.png and the program ends; otherwise it
// stays open until closed.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/table_ops.h"
#include "platform/forms/metrics.h"
#include "table/demo_round.h"
#include "table/table_window.h"

// The order here is fixed: the screen metrics come before the window, the window's size before the
// requested card size, and both before the deal. The game is declared ahead of the window so that
// it outlives the window's reference to it.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::string size = "640", save;
  int cards = 72, melds = 0, select = 0;
  unsigned long seed = 7;
  bool stagger = false, corners = false, effects = false, faceUp = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Taking a value moves i on, so the loop does not read it again as an option. At the end of
    // the line the value is an empty string.
    auto next = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (a == "--size") size = next();
    else if (a == "--cards") cards = std::stoi(next());
    else if (a == "--seed") seed = std::stoul(next());
    else if (a == "--melds") melds = std::stoi(next());
    else if (a == "--select") select = std::stoi(next());
    else if (a == "--stagger") stagger = true;
    else if (a == "--corners") corners = true;
    else if (a == "--effects") effects = true;
    else if (a == "--faceup") faceUp = true;
    else if (a == "--save") save = next();
    else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  // The platform's name is known once the QApplication exists, and the metrics must be replaced
  // before the window is built and sized from them.
  if (QGuiApplication::platformName() == "offscreen") {
    // The offscreen platform's screen is square; look at the table as on a 1280 x 1024 desktop.
    platform::forms::ScreenMetrics screen;
    screen.ScreenWidth = screen.AvailableWidth = 1280;
    screen.ScreenHeight = 1024;
    screen.AvailableHeight = 984;
    platform::forms::OverrideScreenMetrics(screen);
  }
  gin::Game game;
  game.PrefStaggerHand = stagger;
  game.PrefTrueCorners = corners;
  game.PrefTableEffect = game.PrefMatEffect = effects;
  game.OpponentCardsFaceUp = faceUp;
  table::GinTable window(game);
  game.ops = &window;
  // The 72 sheet is loaded whatever --cards says, so the window is sized with known card metrics.
  // Without that sheet there is nothing to draw and the program ends with 1.
  if (!window.ChangeCardSize(72)) return 1;
  // "max" has to be tested before the search for an x, because it contains one and would be split
  // as a width and a height.
  if (size == "max") {
    window.SetWindowSize1024x768();
  } else if (size.find('x') != std::string::npos) {
    game.PrefCustomWidth = std::stoi(size.substr(0, size.find('x')));
    game.PrefCustomHeight = std::stoi(size.substr(size.find('x') + 1));
    window.ApplyCustomWindowSize();
  } else if (size == "800") {
    window.SetWindowSize800x600();
  } else if (size == "1024") {
    window.SetWindowSize1024x768();
  } else if (size == "1280") {
    window.SetWindowSize1280x1024();
  } else {
    window.SetWindowSize640x480();
  }
  if (cards != 72) window.ChangeCardSize(cards);
  table::DealDemoRound(game, seed);
  table::LayDemoMelds(game, melds);
  // N is the highest slot looked at, not a number of cards: --select 7 raises slots 1, 4 and 7.
  for (int s = 1; s <= select && s <= game.PlayerSlotCount; s += 3) {
    game.PlayerCardSelected[s] = true;
    ++game.SelectedCount;
  }
  game.StatusMessage = "Take a card to start your turn.";
  window.show();
  if (size == "max") window.MaximizeMainWindow();
  // Pending show and resize events are handled first, so the redraw works with the window's final
  // size.
  app.processEvents();
  window.RedrawWholeTable();
  if (!save.empty()) {
    // The lambda may refer to main's locals because it runs inside app.exec(), while they still
    // exist.
    QTimer::singleShot(200, [&] {
      window.grab().save(QString::fromStdString(save));
      std::fprintf(stderr, "window %dx%d client %dx%d mat %d,%d %dx%d melds %d width %d\n", game.WindowWidth,
                   game.WindowHeight, window.Form->width(), window.Form->height(), game.Table.Left, game.Table.Top,
                   game.Table.Width, game.Table.Height, game.MeldCount, game.MeldAreaWidth);
      app.quit();
    });
  }
  return app.exec();
}
