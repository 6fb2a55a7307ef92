#include "pinochle/ui/intro.h"

#include <QApplication>

#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

namespace {

bool& Shown() {
  static bool shown = false;
  return shown;
}

}  // namespace

void MainIntroHost::RingBell() { main_.RingBell(); }
void MainIntroHost::ShowPlatformMessage(const std::string& text, const std::string& caption) {
  main_.ShowPlatformMessage(text, caption);
}
void MainIntroHost::DetectMediaDevices() { main_.DetectMediaDevices(); }
void MainIntroHost::RecordPixelScale(double twipsX, double twipsY) {
  pinochle::Game& g = main_.game();
  g.TwipsPerPixelX = twipsX;
  g.TwipsPerPixelY = twipsY;
  g.PixelScaleX = twipsX / 15;
  g.PixelScaleY = twipsY / 15;
}
void MainIntroHost::ShowHourglass() { main_.SetMousePointer(pinochle::PointerHourglass); }
void MainIntroHost::SetIntroVisible(bool visible) { Shown() = visible; }
void MainIntroHost::LoadMainWindow() {
  const bool started = main_.FormLoad();
  // The start-up is done: the splash window goes.
  UnloadIntro();
  if (!started && !main_.KeepProcess) QApplication::quit();
}

Intro::Intro(Main& main)
    : MainIntroHost(main), framework::IntroWindow(main, *this, {ProgramName, ProgramTitle, ProgramVersion, false}) {}

bool IntroLoad(Main& main) {
  return framework::LoadIntro(main, [&main] { return new Intro(main); });
}

bool ShowIntro(Main& main) {
  return framework::ShowIntro(main, [&main] { return new Intro(main); });
}

void SetIntroProgress(const std::string& text) {
  if (Shown()) framework::SetIntroText(text);
}

void UnloadIntro() {
  framework::CloseIntro();
  Shown() = false;
}

bool IntroVisible() { return Shown(); }

}  // namespace pinochle_ui
