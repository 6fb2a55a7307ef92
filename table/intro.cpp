/*
 * Connects the shared splash window to the gin rummy main window: loading and showing both pass a
 * maker of host objects, whose steps lead back to device detection, the IntroVisible flag and
 * FormLoad.
 */
#include "table/intro.h"

#include <memory>

#include "gin/game.h"
#include "table/main_window.h"
#include "table/media.h"

namespace table {

namespace {

// What the splash window's steps reach on the main window beside the table's own.
class MainIntroHost : public framework::TableIntroHost {
 public:
  explicit MainIntroHost(Main& main) : TableIntroHost(main, main.game(), PointerHourglass), main_(main) {}
  void DetectMediaDevices() override { table::DetectMediaDevices(main_); }
  void SetIntroVisible(bool visible) override { main_.game().IntroVisible = visible; }
  void LoadMainWindow() override { main_.FormLoad(); }

 private:
  Main& main_;
};

// The maker holds main by reference, so the window must outlive it and the hosts it makes.
framework::IntroHostMaker HostOf(Main& main) {
  return [&main] { return std::make_unique<MainIntroHost>(main); };
}

const framework::IntroTexts Texts{ProgramName, ProgramTitle, ProgramVersion, true};

}  // namespace

bool IntroLoad(Main& main) { return framework::LoadIntro(main, HostOf(main), Texts); }

bool ShowIntro(Main& main) { return framework::ShowIntro(main, HostOf(main), Texts); }

void SetIntroProgress(gin::Game& g, const std::string& text) {
  if (g.IntroVisible) framework::SetIntroText(text);
}

void UnloadIntro(gin::Game& g) {
  framework::CloseIntro();
  // From here on SetIntroProgress drops its text until the flag is set again.
  g.IntroVisible = false;
}

}  // namespace table
