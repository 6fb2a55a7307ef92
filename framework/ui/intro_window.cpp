/*
 * Runs a program's start-up from a splash window that a static guarded pointer makes reachable to
 * the free functions. LoadIntro reuses or creates the window for an owner and calls Load, which
 * checks for a running copy before it prepares anything. ShowIntro then shows the window, and its
 * show event queues Activate, which starts the main window's load once. Work outside the window
 * goes through the host object that it owns.
 */
#include "framework/ui/intro_window.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "framework/geometry.h"
#include "framework/ui/table_window.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/metrics.h"

namespace framework {

namespace {

// The QPointer turns null when the window is destroyed, so callers test it instead of keeping a
// raw pointer.
QPointer<IntroWindow>& Current() {
  static QPointer<IntroWindow> window;
  return window;
}

// Below the centre of the available screen, so it sits over the table as it opens.
constexpr int IntroDropPixels = 11;

}  // namespace

void TableIntroHost::RingBell() { window_.RingBell(); }
void TableIntroHost::ShowPlatformMessage(const std::string& text, const std::string& caption) {
  window_.ShowPlatformMessage(text, caption);
}
void TableIntroHost::RecordPixelScale(double twipsX, double twipsY) {
  geometry_.TwipsPerPixelX = twipsX;
  geometry_.TwipsPerPixelY = twipsY;
  // A scale of 1 means 15 twips per pixel; 12 twips per pixel gives 0.8.
  geometry_.PixelScaleX = twipsX / 15;
  geometry_.PixelScaleY = twipsY / 15;
}
void TableIntroHost::ShowHourglass() { window_.SetMousePointer(hourglass_); }

IntroWindow::IntroWindow(QObject& owner, std::unique_ptr<IntroHost> host, const IntroTexts& texts)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen),
      owner_(&owner),
      host_(std::move(host)),
      texts_(texts) {
  setObjectName("Intro");
  // Closing the window also deletes it, and its host with it, so nothing may use either
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0, 96, 48));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  auto* layout = new QVBoxLayout(this);
  Title = new QLabel(QString::fromStdString(texts.Title));
  Title->setObjectName("Title");
  QFont big = Title->font();
  big.setPointSize(big.pointSize() * 3);
  big.setBold(true);
  Title->setFont(big);
  Label2 = new QLabel("Version x.x");
  Label2->setObjectName("Label2");
  lblBits = new QLabel("(xx Bit)");
  lblBits->setObjectName("lblBits");
  lblLoading = new QLabel(QString::fromStdString("Loading " + texts.Title + "..."));
  lblLoading->setObjectName("lblLoading");
  for (QLabel* l : {Title, Label2, lblBits, lblLoading}) {
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
  }
  setFixedSize(360, 200);
}

void IntroWindow::ShowVersion() {
  Label2->setText(QString::fromStdString("Version " + texts_.Version));
  host_->ShowHourglass();
}

bool IntroWindow::Load() {
  lblBits->setText("(32 Bit)");
  if (platform::forms::AnotherCopyRunning(texts_.ProgramName)) {
    host_->RingBell();
    host_->ShowPlatformMessage(texts_.Title + " is already running", "Duplicate Activation");
    return false;
  }
  const platform::forms::ScreenMetrics screen = platform::forms::CurrentScreenMetrics(this);
  const double twipsX = std::round(screen.TwipsPerPixelX()), twipsY = std::round(screen.TwipsPerPixelY());
  // A second load of the window finds the scale recorded already.
  if (loaded_) return true;
  loaded_ = true;
  host_->DetectMediaDevices();
  host_->RecordPixelScale(twipsX, twipsY);
  if (texts_.VersionOnLoad) ShowVersion();
  // The halves are whole-number divisions: an available area of 1920 x 1040 puts the 360 x 200
  // window at x = 960 - 180 = 780 and y = 520 - 100 + 11 = 431.
  move(screen.AvailableWidth / 2 - width() / 2, screen.AvailableHeight / 2 - height() / 2 + IntroDropPixels);
  // Set only after the copy check has passed, so a refused window never becomes the current one.
  Current() = this;
  host_->SetIntroVisible(true);
  return true;
}

void IntroWindow::Activate() {
  ShowVersion();
  if (Activated) return;
  // Paints at once, without waiting for the event loop, so the labels are on the screen before the
  // long start-up begins.
  repaint();
  // Set before the call below, so another activation during the start-up cannot begin it a second
  // time.
  Activated = true;
  host_->LoadMainWindow();
}

void IntroWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's activation, once it is on the screen (a splash window may never get the focus).
  QTimer::singleShot(0, this, [this] { Activate(); });
}

IntroWindow* CurrentIntro() { return Current(); }

bool LoadIntro(QObject& owner, const IntroHostMaker& makeHost, const IntroTexts& texts) {
  IntroWindow* intro = Current();
  // A window of the same owner is reused and its Load returns early; one of another owner is
  // closed and replaced, and only then is makeHost called.
  if (!intro || intro->Owner() != &owner) {
    if (intro) intro->close();
    intro = new IntroWindow(owner, makeHost(), texts);
    // The splash window goes with its main window.
    QObject::connect(&owner, &QObject::destroyed, intro, [intro] { delete intro; });
  }
  if (intro->Load()) return true;
  intro->close();
  return false;
}

bool ShowIntro(QObject& owner, const IntroHostMaker& makeHost, const IntroTexts& texts) {
  if (!LoadIntro(owner, makeHost, texts)) return false;
  Current()->show();
  return true;
}

void SetIntroText(const std::string& text) {
  if (!Current()) return;
  Current()->lblLoading->setText(QString::fromStdString(text));
  // Repaints directly because the start-up may not return to the event loop between two texts.
  Current()->lblLoading->repaint();
}

void CloseIntro() {
  if (Current()) Current()->close();
}

}  // namespace framework
