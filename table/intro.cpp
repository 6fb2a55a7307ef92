#include "table/intro.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "gin/game.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/metrics.h"
#include "table/main_window.h"
#include "table/media.h"

namespace table {

namespace {

QPointer<Intro>& IntroWindow() {
  static QPointer<Intro> window;
  return window;
}

// Below the centre of the available screen, so it sits over the table as it opens.
constexpr int IntroDropPixels = 11;

}  // namespace

Intro::Intro(Main& main)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen), main_(main) {
  setObjectName("Intro");
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0, 96, 48));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  auto* layout = new QVBoxLayout(this);
  Title = new QLabel("Gin Rummy");
  Title->setObjectName("Title");
  QFont big = Title->font();
  big.setPointSize(big.pointSize() * 3);
  big.setBold(true);
  Title->setFont(big);
  Label2 = new QLabel("Version x.x");
  Label2->setObjectName("Label2");
  lblBits = new QLabel("(xx Bit)");
  lblBits->setObjectName("lblBits");
  lblLoading = new QLabel("Loading Gin Rummy...");
  lblLoading->setObjectName("lblLoading");
  for (QLabel* l : {Title, Label2, lblBits, lblLoading}) {
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
  }
  setFixedSize(360, 200);
}

bool Intro::Load() {
  gin::Game& g = main_.game();
  lblBits->setText("(32 Bit)");
  if (platform::forms::AnotherCopyRunning(ProgramName)) {
    main_.RingBell();
    main_.ShowPlatformMessage(std::string(ProgramTitle) + " is already running", "Duplicate Activation");
    return false;
  }
  const platform::forms::ScreenMetrics screen = platform::forms::CurrentScreenMetrics(this);
  const double twipsX = std::round(screen.TwipsPerPixelX()), twipsY = std::round(screen.TwipsPerPixelY());
  // A second load of the window finds the scale recorded already.
  if (loaded_) return true;
  loaded_ = true;
  DetectMediaDevices(main_);
  g.TwipsPerPixelX = twipsX;
  g.TwipsPerPixelY = twipsY;
  g.PixelScaleX = twipsX / 15;
  g.PixelScaleY = twipsY / 15;
  Label2->setText(QString("Version ") + ProgramVersion);
  main_.SetMousePointer(PointerHourglass);
  move(screen.AvailableWidth / 2 - width() / 2, screen.AvailableHeight / 2 - height() / 2 + IntroDropPixels);
  IntroWindow() = this;
  g.IntroVisible = true;
  return true;
}

void Intro::Activate() {
  Label2->setText(QString("Version ") + ProgramVersion);
  main_.SetMousePointer(PointerHourglass);
  if (Activated) return;
  repaint();
  Activated = true;
  main_.FormLoad();
}

void Intro::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's activation, once it is on the screen (a splash window may never get the focus).
  QTimer::singleShot(0, this, [this] { Activate(); });
}

bool IntroLoad(Main& main) {
  Intro* intro = IntroWindow();
  if (!intro || &intro->Owner() != &main) {
    if (intro) intro->close();
    intro = new Intro(main);
    // The splash window goes with its main window.
    QObject::connect(&main, &QObject::destroyed, intro, [intro] { delete intro; });
  }
  if (intro->Load()) return true;
  intro->close();
  return false;
}

bool ShowIntro(Main& main) {
  if (!IntroLoad(main)) return false;
  IntroWindow()->show();
  return true;
}

void SetIntroProgress(gin::Game& g, const std::string& text) {
  if (!g.IntroVisible || !IntroWindow()) return;
  IntroWindow()->lblLoading->setText(QString::fromStdString(text));
  IntroWindow()->lblLoading->repaint();
}

void UnloadIntro(gin::Game& g) {
  if (IntroWindow()) IntroWindow()->close();
  g.IntroVisible = false;
}

}  // namespace table
