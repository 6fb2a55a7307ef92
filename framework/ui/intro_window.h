// The splash window "Intro" of the rummy-family programs, shown while the program starts: it
// refuses a second copy, has the devices found, records the screen's pixel scale, stays on top
// while the main window loads, and on its first activation has the main window's start-up run.
// While it shows, the start-up writes its progress into its label lblLoading; error paths close
// it before they show a box. The program gives its texts and what the steps reach (IntroHost).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QLabel;

namespace framework {

class TableWindow;
struct TableGeometry;

struct IntroTexts {
  std::string ProgramName;  // the one-copy lock
  std::string Title;        // "Gin Rummy"
  std::string Version;      // "6.0.2"
  // Whether the load already shows the version and the hourglass (else the activation does).
  bool VersionOnLoad = true;
};

class IntroHost {
 public:
  virtual ~IntroHost() = default;
  virtual void RingBell() = 0;
  virtual void ShowPlatformMessage(const std::string& text, const std::string& caption) = 0;
  virtual void DetectMediaDevices() = 0;
  // The screen's twips per pixel, rounded.
  virtual void RecordPixelScale(double twipsX, double twipsY) = 0;
  virtual void ShowHourglass() = 0;
  virtual void SetIntroVisible(bool visible) = 0;
  // The main window's load: the whole start-up.
  virtual void LoadMainWindow() = 0;
};

// The steps every table window answers alike: its bell and platform box, the pixel scale kept
// in its geometry record and the hourglass pointer (the program's code for it). The program
// adds the devices, the visible flag and its start-up.
class TableIntroHost : public IntroHost {
 public:
  TableIntroHost(TableWindow& window, TableGeometry& geometry, int hourglassPointer)
      : window_(window), geometry_(geometry), hourglass_(hourglassPointer) {}
  void RingBell() override;
  void ShowPlatformMessage(const std::string& text, const std::string& caption) override;
  void RecordPixelScale(double twipsX, double twipsY) override;
  void ShowHourglass() override;

 private:
  TableWindow& window_;
  TableGeometry& geometry_;
  int hourglass_;
};

class IntroWindow : public QWidget {
 public:
  // owner: the main window the splash window loads (it goes with it); the window keeps host.
  IntroWindow(QObject& owner, std::unique_ptr<IntroHost> host, const IntroTexts& texts);
  // The window's load: false when the program is to end (another copy runs).
  bool Load();
  // The window's activation: the first time, the main window's start-up.
  void Activate();
  QLabel* Title;
  QLabel* Label2;      // "Version ..."
  QLabel* lblBits;     // "(32 Bit)"
  QLabel* lblLoading;  // the start-up's progress
  bool Activated = false;
  IntroHost& Host() { return *host_; }
  const QObject* Owner() const { return owner_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowVersion();
  QObject* owner_;
  std::unique_ptr<IntroHost> host_;
  IntroTexts texts_;
  bool loaded_ = false;
};

// The splash window loaded last (one per process), or null.
IntroWindow* CurrentIntro();
// The splash window's load for a main window: the one loaded for it already, else a new one
// with the host made by makeHost and the texts; false when the program is to end. ShowIntro
// shows it too.
using IntroHostMaker = std::function<std::unique_ptr<IntroHost>()>;
bool LoadIntro(QObject& owner, const IntroHostMaker& makeHost, const IntroTexts& texts);
bool ShowIntro(QObject& owner, const IntroHostMaker& makeHost, const IntroTexts& texts);
// While a splash window shows, its loading label reads the text.
void SetIntroText(const std::string& text);
// Closes the splash window if one shows.
void CloseIntro();

}  // namespace framework
