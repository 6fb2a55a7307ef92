// The gin rummy program's Preferences dialog "Config": fifteen tabs of options, the "Save
// Preferences" box and the buttons Help, OK, Cancel and Apply. The dialog holds the model
// (table/preference_model.h), shows it, and passes every use of a control to the model's
// routine for it; the controls keep the names the program gives them (optnum_0 .. optnum_54,
// cboScreenSize, cmdApply ...), so a test finds and uses them as a player would.
//
// One dialog per main window, made hidden on first use and kept, so the model's values stay
// between openings as the program expects.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "table/preference_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace table {

class GinTable;

class Config : public QDialog {
 public:
  explicit Config(GinTable& window);
  PreferenceModel model;
  // Puts the model into the controls.
  void Sync();
  GinTable& Window() { return w_; }

  QTabWidget* SSTab1;
  std::array<QCheckBox*, OptionBoxes> optnum{};
  QPushButton *Command3, *cmdOK, *cmdCancel, *cmdApply;
  QComboBox *cboScreenSize, *cboCardSize, *cboSkill, *cboAnimateSpeed, *Combo1;
  std::array<QRadioButton*, 10> optColor{};
  std::array<QRadioButton*, 3> optCardResize{};  // 1..3 at 0..2
  std::array<QRadioButton*, 2> optCardBack{}, Option1{};
  std::array<QRadioButton*, SoundEvents> optSound{};
  std::array<QRadioButton*, 4> optMusic{};
  std::array<QRadioButton*, 3> optPitch{}, optTempo{}, optVolume{};
  QRadioButton *Opt1, *Opt2;
  std::array<QScrollBar*, 6> CountScroll{};
  std::array<QLabel*, 6> CountLabel{};
  std::array<QLabel*, 2> CardBack{}, picPoint{};
  QLabel *Label2, *Label3, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label16;
  QLineEdit *txtSoundFileName, *txtMusicFileName, *txtSpeechFont, *txtSpeechDict;
  QPushButton *Command1, *Command2, *Preview, *Command8, *Command10, *Command13, *Command6, *Command7;
  QPushButton *Command14, *Command15, *Command16, *Command17, *Command18, *Command19;
  QPushButton *Command20, *Command21, *Command22, *Command4;
  // The frames a missing device hides.
  std::vector<QWidget*> SoundFrames, SpeechFrames, MusicFrames;
  QWidget* SoundSyncFrame;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Build();
  void Connect();
  void ShowStandardBack(int number);
  void ShowCustomBack();
  // Runs a model routine for a control, then shows the model again.
  template <class F>
  void Act(F&& f);
  GinTable& w_;
  bool syncing_ = false;
  int previousTab_ = 0;
};

// The dialog of a main window (made hidden on first use).
Config& PreferencesDialog(GinTable& w);
// The Preferences command: centres the dialog over the table, first tab, Apply disabled,
// filled from the preferences, help context 2001, the colour warning not yet given; then shown
// modally (OpenPreferencesDialog shows it without waiting, for tests).
void ShowPreferencesDialog(GinTable& w);
Config& OpenPreferencesDialog(GinTable& w);

}  // namespace table
