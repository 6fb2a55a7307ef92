// The gin rummy program's Preferences dialog "Config": fifteen tabs of options, the "Save
// Preferences" box and the buttons Help, OK, Cancel and Apply, built on the shared dialog
// (framework/ui/config_dialog.h) with the common tabs and gin's own Player, Opponent, Rules
// and Points tabs. The dialog holds the model (table/preference_model.h), shows it, and passes
// every use of a control to the model's routine for it; the controls keep the names the
// program gives them (optnum_0 .. optnum_54, cboScreenSize, cmdApply ...).
//
// One dialog per main window, made hidden on first use and kept, so the model's values stay
// between openings as the program expects.
#pragma once

#include <array>
#include <vector>

#include "framework/ui/config_dialog.h"
#include "table/preference_model.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace table {

class GinTable;

class Config : public framework::ConfigOf<GinTable, PreferenceModel, GinPreferenceHost> {
 public:
  explicit Config(GinTable& window);
  // Puts the model into the controls.
  void Sync() override;

  // The Points tab.
  QRadioButton *Opt1, *Opt2;
  std::array<QScrollBar*, 6> CountScroll{};
  std::array<QLabel*, 6> CountLabel{};
  QPushButton* Command4;

 private:
  void Build();
  void ConnectPoints();
  void ShowStandardBack(int number);
  void ShowCustomBack();
};

// The dialog of a main window (made hidden on first use).
Config& PreferencesDialog(GinTable& w);
// The Preferences command: centres the dialog over the table, first tab, Apply disabled,
// filled from the preferences, help context 2001, the colour warning not yet given; then shown
// modally (OpenPreferencesDialog shows it without waiting, for tests).
void ShowPreferencesDialog(GinTable& w);
Config& OpenPreferencesDialog(GinTable& w);

}  // namespace table
