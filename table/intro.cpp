#include "table/intro.h"


#include "gin/game.h"
#include "table/main_window.h"
#include "table/media.h"

namespace table {

void MainIntroHost::RingBell() { main_.RingBell(); }
void MainIntroHost::ShowPlatformMessage(const std::string& text, const std::string& caption) {
  main_.ShowPlatformMessage(text, caption);
}
void MainIntroHost::DetectMediaDevices() { table::DetectMediaDevices(main_); }
void MainIntroHost::RecordPixelScale(double twipsX, double twipsY) {
  gin::Game& g = main_.game();
  g.TwipsPerPixelX = twipsX;
  g.TwipsPerPixelY = twipsY;
  g.PixelScaleX = twipsX / 15;
  g.PixelScaleY = twipsY / 15;
}
void MainIntroHost::ShowHourglass() { main_.SetMousePointer(PointerHourglass); }
void MainIntroHost::SetIntroVisible(bool visible) { main_.game().IntroVisible = visible; }
void MainIntroHost::LoadMainWindow() { main_.FormLoad(); }

Intro::Intro(Main& main)
    : MainIntroHost(main), framework::IntroWindow(main, *this, {ProgramName, ProgramTitle, ProgramVersion, true}) {}

bool IntroLoad(Main& main) {
  return framework::LoadIntro(main, [&main] { return new Intro(main); });
}

bool ShowIntro(Main& main) {
  return framework::ShowIntro(main, [&main] { return new Intro(main); });
}

void SetIntroProgress(gin::Game& g, const std::string& text) {
  if (g.IntroVisible) framework::SetIntroText(text);
}

void UnloadIntro(gin::Game& g) {
  framework::CloseIntro();
  g.IntroVisible = false;
}

}  // namespace table
