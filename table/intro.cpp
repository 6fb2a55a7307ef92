#include "table/intro.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "gin/game.h"

namespace table {

namespace {
QPointer<QWidget>& IntroWindow() {
  static QPointer<QWidget> window;
  return window;
}
}  // namespace

void SetIntroProgress(gin::Game& g, const std::string& text) {
  if (!g.IntroVisible || !IntroWindow()) return;
  if (auto* label = IntroWindow()->findChild<QLabel*>("lblLoading")) {
    label->setText(QString::fromStdString(text));
    label->repaint();
  }
}

void UnloadIntro(gin::Game& g) {
  if (IntroWindow()) IntroWindow()->close();
  g.IntroVisible = false;
}

}  // namespace table
