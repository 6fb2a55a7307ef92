/*
 * Ties the shared splash window to the main window's start-up. IntroLoad and ShowIntro hand it a
 * maker of hosts, and the host's LoadMainWindow runs Main::FormLoad and then closes the splash.
 * One flag for the whole process, set by the host and cleared by UnloadIntro, decides whether
 * progress text is passed on.
 */
#include "pinochle/ui/intro.h"

#include <QApplication>
#include <memory>

#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

namespace {

bool& Shown() {
  static bool shown = false;
  return shown;
}

// What the splash window's steps reach on the main window beside the table's own.
class MainIntroHost : public framework::TableIntroHost {
 public:
  explicit MainIntroHost(Main& main) : TableIntroHost(main, main.game(), pinochle::PointerHourglass), main_(main) {}
  void DetectMediaDevices() override { main_.DetectMediaDevices(); }
  void SetIntroVisible(bool visible) override { Shown() = visible; }
  void LoadMainWindow() override {
    const bool started = main_.FormLoad();
    // The start-up is done: the splash window goes.
    UnloadIntro();
    // FormLoad returns false when the first card images do not load; the application then quits
    // unless KeepProcess is set.
    if (!started && !main_.KeepProcess) QApplication::quit();
  }

 private:
  Main& main_;
};

framework::IntroHostMaker HostOf(Main& main) {
  return [&main] { return std::make_unique<MainIntroHost>(main); };
}

const framework::IntroTexts Texts{ProgramName, ProgramTitle, ProgramVersion, false};

}  // namespace

bool IntroLoad(Main& main) { return framework::LoadIntro(main, HostOf(main), Texts); }

bool ShowIntro(Main& main) { return framework::ShowIntro(main, HostOf(main), Texts); }

void SetIntroProgress(const std::string& text) {
  if (Shown()) framework::SetIntroText(text);
}

void UnloadIntro() {
  framework::CloseIntro();
  Shown() = false;
}

bool IntroVisible() { return Shown(); }

}  // namespace pinochle_ui
