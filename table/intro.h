// The splash window "Intro" shown while the program starts: it refuses a second copy, finds
// the wave, MIDI and speech devices, records the screen's pixel scale, stays on top while the
// main window loads, and on its first activation runs the main window's start-up. While it
// shows, the start-up writes its progress into its label lblLoading; error paths close it
// before they show a box.
#pragma once

#include <QWidget>
#include <string>

class QLabel;

namespace gin {
struct Game;
}

namespace table {

class Main;

class Intro : public QWidget {
 public:
  explicit Intro(Main& main);
  // The window's load: false when the program is to end (another copy runs).
  bool Load();
  // The window's activation: the first time, the main window's start-up.
  void Activate();
  QLabel* Title;
  QLabel* Label2;      // "Version 6.0.2"
  QLabel* lblBits;     // "(32 Bit)"
  QLabel* lblLoading;  // the start-up's progress
  bool Activated = false;
  Main& Owner() { return main_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Main& main_;
  bool loaded_ = false;
};

// The splash window's load for a main window (made on first use); false when the program is to
// end. ShowIntro shows it too, and its activation starts the main window.
bool IntroLoad(Main& main);
bool ShowIntro(Main& main);

// While the splash window shows, its loading label reads the text.
void SetIntroProgress(gin::Game& g, const std::string& text);
// Closes the splash window if it shows (before a message box, and when the start-up is done).
void UnloadIntro(gin::Game& g);

}  // namespace table
