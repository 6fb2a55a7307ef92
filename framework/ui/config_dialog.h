// The Preferences dialog "Config" of the rummy-family programs, built from a description: the
// program gives the captions of its option boxes and colour targets and lists its tabs, each a
// caption and its frames; the common tabs (Screen, Colors, Cards, Card Back, Dealing,
// Animation, Sound, Music, Speech, Automatic, Messages) are made here once, with the frames a
// program adds or changes as arguments. The controls keep the names the programs give them
// (optnum_0 .., cboScreenSize, cmdApply ...), so a test finds and uses them as a player would.
//
// The dialog shows a model (framework/ui/preference_controls.h) and hands the controls that
// touch only the model to its routines; a program connects the rest to its own model.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/ui/preference_controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace framework {

struct ConfigProfile {
  std::vector<std::string> BoxCaptions;        // optnum(0..n-1)
  std::vector<std::string> ColourTargetNames;  // optColor(0..n-1)
  std::string ProgramTitle;                    // "Gin Rummy", in the drag note
  std::string Caption;                         // the dialog's caption
};

class ConfigDialog : public QDialog {
 public:
  ConfigDialog(QWidget* parent, const ConfigProfile& profile);

  // A frame of a tab: a titled group of widgets one below the other; an empty title puts the
  // widgets straight on the tab. The frame is added to group, or stored in store, when given.
  struct Frame {
    QString Title;
    std::vector<QWidget*> Widgets;
    std::vector<QWidget*>* Group = nullptr;
    QWidget** Store = nullptr;
  };
  struct Tab {
    QString Caption;
    std::vector<Frame> Frames;
    bool Stretch = true;  // the frames kept at the top
  };

  // The common tabs. rulesPanelBox: the box that hides the rules panel; tipsBox: the box that
  // suppresses the tool tips; the other arguments are the frames a program adds.
  Tab ScreenTab(int rulesPanelBox);
  Tab ColorsTab();
  Tab CardsTab(std::vector<Frame> more);
  Tab CardBackTab();
  Tab DealingTab(std::vector<Frame> first);
  Tab AnimationTab();
  Tab SoundTab();
  Tab MusicTab();
  Tab SpeechTab();
  Tab AutomaticTab();
  Tab MessagesTab(int tipsBox);
  // Adds the tabs in order, then the row below them ("Save Preferences", Help, OK, Cancel, Apply).
  void BuildTabs(const std::vector<Tab>& tabs);

  // Widgets for a description.
  QCheckBox* box(int n) { return optnum[static_cast<std::size_t>(n)]; }
  static QWidget* Row(std::initializer_list<QWidget*> widgets);
  static QLabel* NoteLabel(const QString& text, const QString& name);

  QTabWidget* SSTab1;
  std::vector<QCheckBox*> optnum;
  QPushButton *Command3, *cmdOK, *cmdCancel, *cmdApply;
  QComboBox *cboScreenSize, *cboCardSize, *cboSkill, *cboAnimateSpeed, *Combo1;
  std::vector<QRadioButton*> optColor;
  std::array<QRadioButton*, 3> optCardResize{};  // 1..3 at 0..2
  std::array<QRadioButton*, 2> optCardBack{}, Option1{};
  std::array<QRadioButton*, SoundEvents> optSound{};
  std::array<QRadioButton*, 4> optMusic{};
  std::array<QRadioButton*, 3> optPitch{}, optTempo{}, optVolume{};
  std::array<QLabel*, 2> CardBack{}, picPoint{};
  QLabel *Label2, *Label3, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label16;
  QLineEdit *txtSoundFileName, *txtMusicFileName, *txtSpeechFont, *txtSpeechDict;
  QPushButton *Command1, *Command2, *Preview, *Command8, *Command10, *Command13, *Command6, *Command7;
  QPushButton *Command14, *Command15, *Command16, *Command17, *Command18, *Command19;
  QPushButton *Command20, *Command21, *Command22;
  // The frames a missing device hides.
  std::vector<QWidget*> SoundFrames, SpeechFrames, MusicFrames;
  QWidget* SoundSyncFrame = nullptr;

  // Puts the model into the controls.
  virtual void Sync() = 0;
  // The Preferences command's opening: centred over the main window (10 pixel rows, scaled,
  // below its centre), on the first tab with Apply disabled, filled by fill, help context 2001,
  // the picture warning not yet given; then shown without waiting.
  void OpenOver(const QRect& main, double pixelScaleY, const std::function<void()>& fill);

 protected:
  virtual PreferenceControls& Controls() = 0;
  virtual PreferenceHost& Host() = 0;
  // The controls whose routines are the program's own.
  virtual void Activated() = 0;
  virtual void BrowseCustomBackClicked() = 0;
  virtual void BrowseEffectClicked(bool table) = 0;
  virtual void SpeechTestClicked() = 0;
  virtual void ColourTargetClicked(int target) = 0;
  virtual void PreviewClicked() = 0;
  virtual void StartOverClicked() = 0;
  virtual void DefaultsClicked() = 0;
  virtual void TabClicked(int tab, int previous) = 0;
  virtual void ApplyClicked() = 0;
  virtual void OkClicked() = 0;
  virtual void CancelClicked() = 0;
  // Puts the common part of the model into the controls.
  void SyncControls(const PreferenceControls& m);
  // Connects every control to its routine.
  void ConnectControls();
  // The model's views every program's dialog gives alike: the file boxes in the dialog's
  // background colour (dialogBack, stored), the dialog put away, the help window on the
  // program's help file (written the rules' way below the program folder: "\gorvikmy.hlp"),
  // the colour dialog and the file dialog.
  void BindCommonViews(PreferenceControls& m, const std::string& helpFile, const std::function<long()>& dialogBack);
  // Runs a model routine for a control, then shows the model again (nothing while showing it).
  template <class F>
  void Act(F&& f) {
    if (syncing_) return;
    f();
    Sync();
  }
  void showEvent(QShowEvent* event) override;
  // Closing by the window frame or Escape is Cancel.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool syncing_ = false;
  int previousTab_ = 0;
  int musicBox_ = 4;

 private:
  void CreateCommonWidgets(const ConfigProfile& profile);
  QString programTitle_;
};

// The controls whose routines are the program's, each a function of the program's window and
// model (window, model, ...) found in the program's namespace by their types.
namespace config_routines {
template <typename W, typename M>
void Activate(W& w, M& m) { ActivatePreferences(w, m); }
template <typename W, typename M>
void BrowseBack(W& w, M& m) { BrowseCustomBack(w, m); }
template <typename W, typename M>
void BrowseEffect(W& w, M& m, bool table) { BrowseEffectFile(w, m, table); }
template <typename W, typename M>
void Speech(W& w, M& m) { SpeechTest(w, m); }
template <typename W, typename M>
void ColourTarget(W& w, M& m, int target) { ColourTargetChosen(w, m, target); }
template <typename W, typename M>
void Preview(W& w, M& m) { PreviewClicked(w, m); }
template <typename W, typename M>
void StartOver(W& w, M& m) { StartOverClicked(w, m); }
template <typename W, typename M>
void Defaults(W& w, M& m) { DefaultsClicked(w, m); }
template <typename W, typename M>
void Tab(W& w, M& m, int tab, int previous) { TabChanged(w, m, tab, previous); }
template <typename W, typename M>
void Apply(W& w, M& m) {
  w.ShowBusyPointer(true);
  ApplyPreferences(w, m);
  w.ShowBusyPointer(false);
}
template <typename W, typename M>
void Ok(W& w, M& m) { OkClicked(w, m); }
template <typename W, typename M>
void Cancel(W& w, M& m) { CancelClicked(w, m); }
}  // namespace config_routines

// A program's dialog: its model, the window the model reaches, and the host through which the
// shared routines reach the window (made of the window and the model).
template <typename W, typename Model, typename ProgramHost>
class ConfigOf : public ConfigDialog {
 public:
  ConfigOf(QWidget* parent, const ConfigProfile& profile, W& window) : ConfigDialog(parent, profile), w_(window) {}
  Model model;
  W& Window() { return w_; }

 protected:
  PreferenceControls& Controls() override { return model; }
  PreferenceHost& Host() override { return host_; }
  void Activated() override { config_routines::Activate(w_, model); }
  void BrowseCustomBackClicked() override { config_routines::BrowseBack(w_, model); }
  void BrowseEffectClicked(bool table) override { config_routines::BrowseEffect(w_, model, table); }
  void SpeechTestClicked() override { config_routines::Speech(w_, model); }
  void ColourTargetClicked(int target) override { config_routines::ColourTarget(w_, model, target); }
  void PreviewClicked() override { config_routines::Preview(w_, model); }
  void StartOverClicked() override { config_routines::StartOver(w_, model); }
  void DefaultsClicked() override { config_routines::Defaults(w_, model); }
  void TabClicked(int tab, int previous) override { config_routines::Tab(w_, model, tab, previous); }
  void ApplyClicked() override { config_routines::Apply(w_, model); }
  void OkClicked() override { config_routines::Ok(w_, model); }
  void CancelClicked() override { config_routines::Cancel(w_, model); }
  W& w_;

 private:
  ProgramHost host_{w_, model};
};

}  // namespace framework
