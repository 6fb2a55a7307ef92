// The pinochle program's Preferences dialog "Config" ("Pinochle Preferences"): fifteen tabs on
// the shared dialog (framework/ui/config_dialog.h), the common ones with pinochle's boxes and
// its own Player, Opponent, Rules and Bonuses tabs, the "Save Preferences" box and Help, OK,
// Cancel and Apply. It shows the model (pinochle/ui/preference_model.h) and hands every use of a
// control to the model's routine for it.
//
// One dialog per window, made hidden on first use and kept, so the model's values stay between
// openings.
#pragma once

#include <QImage>
#include <functional>

#include "framework/ui/config_dialog.h"
#include "pinochle/ui/preference_model.h"

class QGroupBox;

namespace pinochle_ui {

class Config : public framework::ConfigOf<PreferenceWindow, PreferenceModel, PinochlePreferenceHost> {
 public:
  Config(QWidget* parent, PreferenceWindow& window);
  void Sync() override;

  QLabel* DealNote;        // the Dealing tab's note
  QGroupBox* ScoringFrame;  // the Rules tab's scoring frame
  // The standard back n (1..6) as the preview shows it; empty when none is to be had.
  std::function<QImage(int)> StandardBackPicture;

 private:
  void Build();
  void ShowStandardBack(int number);
  void ShowCustomBack();
};

// The dialog of a window (made hidden on first use).
Config& PreferencesDialog(QWidget* parent, PreferenceWindow& window);
// The Preferences command: centres the dialog over the window, first tab, Apply disabled,
// filled from the preferences, help context 2001; then shown modally (OpenPreferencesDialog
// shows it without waiting, for tests).
Config& OpenPreferencesDialog(QWidget* parent, PreferenceWindow& window);
void ShowPreferencesDialog(QWidget* parent, PreferenceWindow& window);

}  // namespace pinochle_ui
