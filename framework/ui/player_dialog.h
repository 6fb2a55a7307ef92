// The player dialog "SwitchForm" of the rummy-family programs, one form in four roles: the
// player at start-up ("Select Player"), changing players with adding and removing them
// ("Change Players"), the opponent's skill ("Opponent Skill Level") and the AutoPlayer's skill
// with its "Quickly" and "Quietly" options ("AutoPlayer"). The roster is the program's player
// files; a new name is 1 to 8 letters and digits, never the program's title.
//
// The form reads and writes the program's state through PlayerDialogState and reaches the
// program's files and settings through PlayerDialogProfile; everything else (boxes, bell,
// speech, pointer) goes through the table window's shared operations.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/geometry.h"
#include "framework/table_ops.h"
#include "platform/runtime/score_files.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace framework {

class TableWindow;

enum class SwitchRole { AutoPlayer, OpponentSkill, SelectPlayer, ChangePlayers };

constexpr int MaxRosterPlayers = 12;

// The program state the form reads and writes (references into the program's state object).
struct PlayerDialogState {
  int& SwitchMode;            // 1 the player at start-up, 3 change players, 5 opponent skill
  int& SelectedPlayerSlot;    // the player button chosen (0..11)
  bool& SwitchCancelled;
  int& AutoPlayerSkill;       // -1 when cancelled
  bool& AutoPlayQuick;
  bool& AutoPlayQuiet;
  bool& NestedDialogOpen;
  std::string& NewPlayerName;
  int& PrefOpponentSkill;
  const std::string& PlayerName;
  const bool& PrefAutoDialog;
};

// What the programs differ in.
struct PlayerDialogProfile {
  // The caption of the name boxes ("Too many characters", "Name already in use"); no player
  // may take it as a name.
  std::string ProgramTitle;
  // Centred horizontally in the available screen width instead of over the table.
  bool CentreOnScreen = false;
  // The roster (file names, in listing order) and the player files' add and remove.
  std::function<std::vector<std::string>()> ListPlayers;
  std::function<platform::CreateResult(const std::string& name)> AddPlayer;
  std::function<bool(const std::string& name)> RemovePlayer;
  // Deletes a removed player's settings section.
  std::function<void(const std::string& name)> DeletePlayerSettings;
  // The pointer back to play (after "OK" and "Cancel").
  std::function<void()> ReturnCursorToPlay;
};

class SwitchForm : public QDialog {
 public:
  SwitchForm(TableWindow& table, TableGeometry& geometry, PlayerDialogState state, PlayerDialogProfile profile);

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
  // Sets the form up for its role (captions, buttons, sizes, the players listed, placed).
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
  TableWindow& table_;
  TableGeometry& geometry_;
  PlayerDialogState state_;
  PlayerDialogProfile profile_;
  SwitchRole role_ = SwitchRole::SelectPlayer;
  std::vector<std::string> roster_;
  bool activated_ = false;
};

// ---- choosing the player ----
// What ChangePlayers reads, writes and asks of its program.
struct PlayerChange {
  PlayerChange(TableOps& ops, TableGeometry& geometry, std::string& playerName, bool& changeInProgress,
               int& switchMode, int& selectedSlot, bool& switchCancelled, std::string& pendingSpeech)
      : Ops(ops),
        Geometry(geometry),
        PlayerName(playerName),
        PlayerChangeInProgress(changeInProgress),
        SwitchMode(switchMode),
        SelectedPlayerSlot(selectedSlot),
        SwitchCancelled(switchCancelled),
        PendingSpeech(pendingSpeech) {}
  TableOps& Ops;
  TableGeometry& Geometry;  // the effect pictures are reloaded for a new player
  std::string& PlayerName;
  bool& PlayerChangeInProgress;
  int& SwitchMode;
  int& SelectedPlayerSlot;
  bool& SwitchCancelled;
  std::string& PendingSpeech;
  // Start-up takes "LastPlayer" when resuming and it names a listed player (letter case
  // ignored where the program says so).
  bool AutoResume = false;
  bool LastPlayerIgnoresCase = false;
  std::string Extension;  // of the player files (the factory player's file name)
  std::function<std::string()> LastPlayer;
  std::function<std::vector<std::string>()> ListPlayers;
  std::function<void(const std::string& name)> ResetScoreboardFile;
  // The dialog set up for SwitchMode and run modally: its result (QDialog::Accepted).
  std::function<int()> ShowSwitchForm;
  std::function<void()> OpenPlayerScoreboard;
  std::function<bool()> ScoreboardUnsaved;
  std::function<bool()> SavePlayerScoreboard;
  // At start-up before the dialog: the splash closed, the status bar hidden, the window shown.
  std::function<void()> ShowWindowForChoice;
};
// Chooses the player at start-up (mode 1: the one to resume or the only one without asking) or
// on a change (mode 3, with the unsaved record offered for saving), and opens that player's
// scoreboard. Without any player file the factory player "Player" is made. A cancelled change
// keeps the current player and record; a save that fails cancels the change.
void ChangePlayers(const PlayerChange& c, int mode);

}  // namespace framework
