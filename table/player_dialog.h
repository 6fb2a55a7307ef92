// The player dialog "SwitchForm", one form in four roles: the player at start-up ("Select
// Player"), changing players with adding and removing them ("Change Players"), the opponent's
// skill ("Opponent Skill Level") and the AutoPlayer's skill with its "Quickly" and "Quietly"
// options ("AutoPlayer"). The roster is the player files of the data folder
// (gin/scoreboard_file.h); a new name is 1 to 8 letters and digits.
//
// Main::ChangePlayers (defined with this form) chooses the player at start-up or on a change
// and opens that player's scoreboard.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace table {

class GinTable;

enum class SwitchRole { AutoPlayer, OpponentSkill, SelectPlayer, ChangePlayers };

class SwitchForm : public QDialog {
 public:
  explicit SwitchForm(GinTable& table);

  QGroupBox* Frame1;
  std::array<QRadioButton*, 12> Option1{};
  QPushButton* cmdOK;
  QPushButton* cmdRemove;
  QPushButton* cmdCancel;
  QPushButton* cmdAdd;
  QCheckBox* chkFastAutoDisplay;
  QCheckBox* chkQuietAutoDisplay;
  QGroupBox* Frame2;
  QLineEdit* Text1;
  QPushButton* cmdAddOK;
  QPushButton* cmdAddCancel;
  int HelpContext = 0;

  // The role the form serves now: the AutoPlayer while its menu item is checked, the
  // opponent's skill in SwitchMode 5, otherwise choosing a player.
  SwitchRole Role() const;
  // Sets the form up for its role (captions, buttons, sizes, the players listed, centred).
  void PrepareSwitchForm();
  // Lists the player files again into the twelve player buttons.
  void ListPlayersInSwitchForm();
  // "Add" usable, "OK" and "Remove" not until a player button is clicked.
  void UpdateSwitchButtons();
  // The roster as listed (file names).
  const std::vector<std::string>& Roster() const { return roster_; }

  // The handlers of the controls.
  void OptionClicked(int index);
  void OkClicked();
  void CancelClicked();
  void AddClicked();
  void AddOkClicked();
  void AddCancelClicked();
  void RemoveClicked();
  // Escape: "Cancel" where the form shows one.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void DeselectAll();
  void Resize(int heightTwips);
  // The name typed into the add box is refused: the bell, the box, the name cleared.
  void RefuseName(const std::string& text, const std::string& caption);
  GinTable& table_;
  SwitchRole role_ = SwitchRole::SelectPlayer;
  std::vector<std::string> roster_;
  bool activated_ = false;
};

}  // namespace table
