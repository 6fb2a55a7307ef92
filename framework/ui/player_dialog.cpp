// The player dialog of the rummy-family programs; see player_dialog.h.
#include "framework/ui/player_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "framework/layout.h"
#include "framework/ui/table_window.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"

namespace framework {

using namespace platform::forms;

namespace {

// An entry's index is the skill number itself: OptionClicked stores the index of the clicked
// button, so "Expert" gives 3. Reordering the captions would change what a stored skill means.
constexpr const char* SkillCaptions[6] = {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master"};
constexpr const char* FactoryPlayer = "Player";
constexpr int IconStop = 1;
constexpr int IconQuestion = 2;
constexpr int IconWarning = 3;
// Sizes of the form in its roles (twips, as the form is laid out).
constexpr int SkillFormWidth = 2670;
constexpr int SkillFrameWidth = 2175;
constexpr int SkillButtonsLeft = 630;
constexpr int OpponentOkLeft = 675;
// Outer heights in twips. At 15 twips per pixel, PlayerHeight is 291 pixels and AddingHeight 313,
// so opening the add box lengthens the form by 22 pixels.
constexpr int AutoPlayerHeight = 4120;
constexpr int OpponentHeight = 3795;
constexpr int PlayerFormWidth = 3780;
constexpr int PlayerHeight = 4365;
constexpr int AddingHeight = 4695;
// Help contexts.
constexpr int HelpAutoPlayer = 1006;
constexpr int HelpOpponent = 2100;
constexpr int HelpPlayers = 1012;
// The layout inside the form (pixels).
constexpr int ButtonWidth = 72;
constexpr int ButtonHeight = 25;
// The rows below the frame depend on each other: the frame starts at 8 and is 168 high, so it ends
// at 176, and the button row runs from 184 to 209. Frame2 is placed 4 pixels above SecondRowTop,
// at 210, and so just clears that row. A change to one of these values has to keep that order.
constexpr int ButtonsTop = 184;
constexpr int SecondRowTop = 214;
constexpr int OptionTop = 20;
constexpr int OptionStep = 24;
constexpr int FrameHeight = 168;
constexpr int PointerBelowButton = 30;

}  // namespace

// Builds the controls for all four roles once. The main buttons, check boxes and frames get no
// position here, so PrepareSwitchForm has to run before the form is shown. The copied state_ holds
// references, so what the handlers write to it lands in the program's own state at once. The
// controls are children of the form, and Qt deletes them with it.
SwitchForm::SwitchForm(TableWindow& table, TableGeometry& geometry, PlayerDialogState state, PlayerDialogProfile profile)
    : QDialog(&table), table_(table), geometry_(geometry), state_(state), profile_(std::move(profile)) {
  setObjectName("SwitchForm");
  setModal(true);
  // No control box: the buttons are the ways out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(MakeFont(geometry.StatusFontName, geometry.StatusFontSize));
  Frame1 = new QGroupBox("Select Skill Level", this);
  Frame1->setObjectName("Frame1");
  for (int i = 0; i < 12; ++i) {
    Option1[i] = new QRadioButton(i < 6 ? SkillCaptions[i] : "", Frame1);
    Option1[i]->setObjectName(QString("Option1_%1").arg(i));
    Option1[i]->setVisible(i < 6);
    // The clicked signal comes from the user and not from setChecked, so DeselectAll and the
    // preselected opponent skill change the marks without running OptionClicked.
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { OptionClicked(i); });
  }
  auto button = [this](const char* name, const char* text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->resize(ButtonWidth, ButtonHeight);
    // Push buttons in a QDialog are auto-default, and one that gets the focus would then take over
    // the Enter key. With this off, Enter stays with the button that setDefault names for the
    // role.
    b->setAutoDefault(false);
    return b;
  };
  cmdOK = button("cmdOK", "OK");
  cmdRemove = button("cmdRemove", "Remove");
  cmdCancel = button("cmdCancel", "Cancel");
  cmdAdd = button("cmdAdd", "Add");
  chkFastAutoDisplay = new QCheckBox("Quickly", this);
  chkFastAutoDisplay->setObjectName("chkFastAutoDisplay");
  chkQuietAutoDisplay = new QCheckBox("Quietly", this);
  chkQuietAutoDisplay->setObjectName("chkQuietAutoDisplay");
  Frame2 = new QGroupBox("Add New Player Name", this);
  Frame2->setObjectName("Frame2");
  Frame2->setAutoFillBackground(true);  // it covers the "Add" row while it shows
  Frame2->hide();
  Text1 = new QLineEdit(Frame2);
  Text1->setObjectName("Text1");
  Text1->setGeometry(8, 24, 108, 22);
  cmdAddOK = new QPushButton("OK", Frame2);
  cmdAddOK->setObjectName("cmdAddOK");
  cmdAddOK->setGeometry(122, 22, 44, ButtonHeight);
  cmdAddOK->setEnabled(false);
  cmdAddCancel = new QPushButton("Cancel", Frame2);
  cmdAddCancel->setObjectName("cmdAddCancel");
  cmdAddCancel->setGeometry(170, 22, 52, ButtonHeight);
  connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] { AddClicked(); });
  connect(cmdRemove, &QPushButton::clicked, this, [this] { RemoveClicked(); });
  connect(cmdAddOK, &QPushButton::clicked, this, [this] { AddOkClicked(); });
  connect(cmdAddCancel, &QPushButton::clicked, this, [this] { AddCancelClicked(); });
  // This also runs when the code clears the field, so Text1->clear() empties NewPlayerName and
  // disables the box's "OK" if there was text in it.
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
    state_.NewPlayerName = text.toStdString();
    cmdAddOK->setEnabled(!text.isEmpty());
  });
  // Enter in the field acts only while "OK" is enabled, so an empty name is not submitted.
  connect(Text1, &QLineEdit::returnPressed, this, [this] {
    if (cmdAddOK->isEnabled()) AddOkClicked();
  });
}

// The checked menu item wins over SwitchMode: with the item checked, mode 5 still gives
// AutoPlayer. A mode other than 1 or 5 falls through to ChangePlayers. The item is looked up by
// its object name, and if the table has none the mode alone decides.
SwitchRole SwitchForm::Role() const {
  const auto* menu = table_.findChild<QAction*>("menuAutoPlay");
  if (menu && menu->isChecked()) return SwitchRole::AutoPlayer;
  const int mode = state_.SwitchMode;
  if (mode == 5) return SwitchRole::OpponentSkill;
  return mode == 1 ? SwitchRole::SelectPlayer : SwitchRole::ChangePlayers;
}

// Takes the outer height in twips and sets the client size, because setFixedSize leaves out the
// caption and frame. The width follows role_: 2670 twips at 15 per pixel is 178 pixels outside,
// less a frame on each side. The top left corner stays put, so a form that grows does so
// downwards.
void SwitchForm::Resize(int heightTwips) {
  const TableGeometry& g = geometry_;
  const int outerWidth = static_cast<int>(platform::CInt(
      (role_ == SwitchRole::AutoPlayer || role_ == SwitchRole::OpponentSkill ? SkillFormWidth : PlayerFormWidth) /
      g.TwipsPerPixelX));
  const int outerHeight = static_cast<int>(platform::CInt(heightTwips / g.TwipsPerPixelY));
  setFixedSize(outerWidth - 2 * g.Metrics.FrameX, outerHeight - g.Metrics.Caption - 2 * g.Metrics.FrameY);
}

// Qt does not let the checked button of an exclusive group be unchecked, as one button must stay
// on. Exclusivity is therefore lifted for each button while its mark is cleared and then restored,
// which leaves none chosen.
void SwitchForm::DeselectAll() {
  for (QRadioButton* o : Option1) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
}

void SwitchForm::PrepareSwitchForm() {
  const TableGeometry& g = geometry_;
  // The role is fixed here, and the sizing, listing and click handlers read role_ rather than
  // calling Role() again. If the menu item or SwitchMode changes later, this method has to run
  // again before the form follows.
  role_ = Role();
  DeselectAll();
  const double tx = g.TwipsPerPixelX;
  auto px = [tx](int twips) { return static_cast<int>(platform::CInt(twips / tx)); };
  if (role_ == SwitchRole::AutoPlayer || role_ == SwitchRole::OpponentSkill) {
    HelpContext = role_ == SwitchRole::AutoPlayer ? HelpAutoPlayer : HelpOpponent;
    // The width of the client area, which the positions below are measured in. With 15 twips per
    // pixel and a frame 3 pixels wide, it is 178 - 6 = 172, and the 145 pixel group box starts at
    // (172 - 145) / 2 = 13.
    const int formWidth = px(SkillFormWidth) - 2 * g.Metrics.FrameX;
    Frame1->setTitle("Select Skill Level");
    Frame1->setGeometry((formWidth - px(SkillFrameWidth)) / 2, 8, px(SkillFrameWidth), FrameHeight);
    for (int i = 0; i < 12; ++i) {
      Option1[i]->setVisible(i < 6);
      if (i < 6) {
        Option1[i]->setText(SkillCaptions[i]);
        Option1[i]->setEnabled(true);
        Option1[i]->setGeometry(px(SkillButtonsLeft), OptionTop + i * OptionStep, px(SkillFrameWidth) - px(SkillButtonsLeft) - 4,
                                OptionStep);
      }
    }
    cmdOK->setText("OK");
    cmdOK->show();
    // Nothing is preselected for the AutoPlayer, so "OK" waits for a click. The opponent branch
    // enables it again below because it shows the current skill as already chosen.
    cmdOK->setEnabled(false);
    cmdAdd->hide();
    cmdRemove->hide();
    const int removeLeft = formWidth - 8 - ButtonWidth;
    if (role_ == SwitchRole::AutoPlayer) {
      setWindowTitle("AutoPlayer");
      cmdOK->move(8, ButtonsTop);
      cmdCancel->move(removeLeft, ButtonsTop);
      cmdCancel->show();
      cmdCancel->setText("Cancel");
      cmdCancel->setDefault(true);
      chkFastAutoDisplay->setGeometry(8, SecondRowTop, 80, 20);
      chkQuietAutoDisplay->setGeometry(removeLeft, SecondRowTop, 80, 20);
      chkFastAutoDisplay->show();
      chkQuietAutoDisplay->show();
      Resize(AutoPlayerHeight);
    } else {
      setWindowTitle("Opponent Skill Level");
      chkFastAutoDisplay->hide();
      chkQuietAutoDisplay->hide();
      // A stored skill outside 0 to 5 leaves all buttons unmarked instead of indexing outside the
      // six captions.
      if (state_.PrefOpponentSkill >= 0 && state_.PrefOpponentSkill < 6) Option1[state_.PrefOpponentSkill]->setChecked(true);
      cmdOK->setEnabled(true);
      cmdCancel->hide();
      cmdOK->move(px(OpponentOkLeft), ButtonsTop);
      cmdOK->setDefault(true);
      Resize(OpponentHeight);
    }
  } else {
    HelpContext = HelpPlayers;
    const int formWidth = px(PlayerFormWidth) - 2 * g.Metrics.FrameX;
    Frame1->setTitle("Select Player Name");
    Frame1->setGeometry(8, 8, formWidth - 16, FrameHeight);
    const int column = (formWidth - 16) / 2;
    // Two columns of six: button 7 goes to column 1, row 1, at x 12 + column and y 20 + 24 = 44.
    // All twelve are placed, since unused ones are shown too.
    for (int i = 0; i < 12; ++i)
      Option1[i]->setGeometry(12 + (i / 6) * column, OptionTop + (i % 6) * OptionStep, column - 14, OptionStep);
    // Has to follow the choice of role_, which decides whether the current player's button is
    // disabled. It also shows buttons 6 to 11 again, which a skill role hides.
    ListPlayersInSwitchForm();
    cmdOK->setText("Switch");
    cmdOK->show();
    const int middle = (formWidth - ButtonWidth) / 2;
    const int right = formWidth - 8 - ButtonWidth;
    if (role_ == SwitchRole::SelectPlayer) {
      setWindowTitle("Select Player");
      cmdCancel->hide();
      cmdRemove->hide();
      cmdOK->move(middle, ButtonsTop);
      cmdOK->setText("Select");
      cmdAdd->setDefault(true);
    } else {
      setWindowTitle("Change Players");
      cmdOK->move(8, ButtonsTop);
      cmdRemove->move(middle, ButtonsTop);
      cmdCancel->move(right, ButtonsTop);
      cmdCancel->setText("Cancel");
      cmdCancel->show();
      cmdRemove->show();
      cmdCancel->setDefault(true);
    }
    cmdAdd->move(middle, SecondRowTop);
    cmdAdd->show();
    cmdRemove->setEnabled(false);
    chkFastAutoDisplay->hide();
    chkQuietAutoDisplay->hide();
    // Over the "Add" row, in the room the taller form gives it.
    Frame2->setGeometry(8, SecondRowTop - 4, formWidth - 16, 64);
    Resize(PlayerHeight);
  }
  // Centred over the table (or in the available screen width), and in the available screen
  // height 10 pixel rows lower.
  const double ty = g.TwipsPerPixelY;
  // Resize set the client size, so the frame and caption are added back to centre the whole
  // window.
  const int outerWidth = width() + 2 * g.Metrics.FrameX;
  const int outerHeight = height() + g.Metrics.Caption + 2 * g.Metrics.FrameY;
  // The two branches work in different units: the screen width is turned into pixels before the
  // subtraction, while CentreDialogOnTable is given twips and its result is divided by tx
  // afterwards.
  const int left =
      profile_.CentreOnScreen
          ? static_cast<int>(platform::CInt(GetAvailableScreenWidth(geometry_) / tx) - outerWidth) / 2
          : static_cast<int>(platform::CInt(
                CentreDialogOnTable(geometry_, outerWidth * tx, tx, table_.pos().x() * geometry_.TwipsPerPixelX) / tx));
  const int available = static_cast<int>(platform::CInt(GetAvailableScreenHeight(geometry_) / ty));
  // With 1040 pixel rows available and a form 291 high, the top is (1040 - 291) / 2 + 10 = 384. An
  // opened add box does not move it.
  move(left, (available - outerHeight) / 2 + 10);
}

// Button i stands for roster_[i], so the click handlers can use the button's number as the
// player's slot. With no ListPlayers function the roster is empty and all twelve buttons read
// "(Unused)". In the ChangePlayers role the current player's button is disabled, so that player
// can be neither switched to nor removed.
void SwitchForm::ListPlayersInSwitchForm() {
  roster_ = profile_.ListPlayers ? profile_.ListPlayers() : std::vector<std::string>{};
  for (int i = 0; i < 12; ++i) {
    QRadioButton* o = Option1[i];
    if (i >= static_cast<int>(roster_.size())) {
      o->setText("(Unused)");
      o->setEnabled(false);
    } else {
      const std::string name = platform::DisplayNameOfFile(roster_[static_cast<std::size_t>(i)]);
      o->setText(QString::fromStdString(name));
      // Nobody is current yet while the player is chosen at start-up.
      o->setEnabled(role_ == SwitchRole::SelectPlayer || name != state_.PlayerName);
    }
    o->show();
  }
  UpdateSwitchButtons();
}

void SwitchForm::UpdateSwitchButtons() {
  cmdAdd->setEnabled(true);
  cmdOK->setEnabled(false);
  cmdRemove->setEnabled(false);
}

// Writes the choice to the program's state at once, before "OK" is pressed. CancelClicked undoes
// the AutoPlayer's skill by setting it to -1; the opponent role hides "Cancel", so its choice
// simply stands. "Cancel" also gets its own caption back here if an add or a removal had turned it
// into "Done".
void SwitchForm::OptionClicked(int index) {
  cmdOK->setEnabled(true);
  cmdRemove->setEnabled(true);
  cmdCancel->setText("Cancel");
  if (role_ == SwitchRole::SelectPlayer) {
    cmdOK->setDefault(true);
    cmdOK->setFocus();
  }
  if (role_ == SwitchRole::AutoPlayer) state_.AutoPlayerSkill = index;
  else if (role_ == SwitchRole::OpponentSkill) state_.PrefOpponentSkill = index;
  else state_.SelectedPlayerSlot = index;
}

// The skill or slot was already stored when its button was clicked, so only the two check boxes
// are read here. The nested flag is cleared before the pointer goes back and the modal run ends.
void SwitchForm::OkClicked() {
  state_.AutoPlayQuick = chkFastAutoDisplay->isChecked();
  state_.AutoPlayQuiet = chkQuietAutoDisplay->isChecked();
  state_.NestedDialogOpen = false;
  if (profile_.ReturnCursorToPlay) profile_.ReturnCursorToPlay();
  accept();
}

void SwitchForm::CancelClicked() {
  state_.SwitchCancelled = true;
  state_.AutoPlayerSkill = -1;
  state_.NestedDialogOpen = false;
  if (profile_.ReturnCursorToPlay) profile_.ReturnCursorToPlay();
  // The base version is named explicitly because this class's reject() calls CancelClicked, and
  // the two would otherwise call each other without end.
  QDialog::reject();
}

// While the add box is open "Cancel" is disabled, so Escape does nothing there and the name box's
// own buttons are the way back.
void SwitchForm::reject() {
  // Escape is "Cancel" where the form has one; choosing the player at start-up has none.
  if (cmdCancel->isVisible() && cmdCancel->isEnabled()) CancelClicked();
}

void SwitchForm::AddClicked() {
  // Twelve listed players fill the twelve buttons, so the add is refused from a roster of 12 on;
  // with 11 there is room for one more.
  if (static_cast<int>(roster_.size()) > MaxRosterPlayers - 1) {
    table_.RingBell();
    table_.ShowMessageDialog("Remove a player before adding another.", IconStop, "OK", "", "", "", 1, "Player List Full");
    return;
  }
  Text1->clear();
  Frame2->show();
  Frame2->raise();
  Resize(AddingHeight);
  cmdAddOK->setEnabled(false);
  cmdAddOK->setDefault(true);
  // The buttons under the add box are locked so that the form cannot be closed or the list changed
  // while a name is being typed. AddCancelClicked and a successful AddOkClicked both have to
  // enable "Cancel" again, because UpdateSwitchButtons does not touch it.
  for (QPushButton* b : {cmdOK, cmdAdd, cmdRemove, cmdCancel}) b->setEnabled(false);
  Text1->setFocus();
}

void SwitchForm::AddCancelClicked() {
  Frame2->hide();
  Resize(PlayerHeight);
  DeselectAll();
  UpdateSwitchButtons();
  cmdCancel->setEnabled(true);
}

// The add box stays open with an empty field, so the player can type another name straight away.
void SwitchForm::RefuseName(const std::string& text, const std::string& caption) {
  table_.RingBell();
  table_.ShowMessageDialog(text, IconWarning, "OK", "", "", "", 1, caption);
  Text1->clear();
  Text1->setFocus();
}

// The checks run from the cheapest to the one that touches the disk: length, spaces, the full name
// rule, then making the file. Each refusal returns with the roster unchanged.
void SwitchForm::AddOkClicked() {
  const std::string name = Text1->text().toStdString();
  const std::string invalid = "Please use letters and numbers only (no spaces)";
  // The length counts characters as the user typed them.
  if (Text1->text().size() > platform::MaxPlayerNameLength)
    return RefuseName("Too many characters, name ignored", profile_.ProgramTitle);
  if (name.find(' ') != std::string::npos) return RefuseName(invalid, "Invalid Player Name");
  // A name becomes a file and a settings section: letters and digits only, never the title.
  if (!platform::IsValidPlayerName(name, profile_.ProgramTitle)) return RefuseName(invalid, "Invalid Player Name");
  // Without an AddPlayer function the add counts as failed and is refused like an invalid name.
  switch (profile_.AddPlayer ? profile_.AddPlayer(name) : platform::CreateResult::Failed) {
    case platform::CreateResult::NameInUse: return RefuseName("Name already in use", profile_.ProgramTitle);
    case platform::CreateResult::Failed: return RefuseName(invalid, "Invalid Player Name");
    case platform::CreateResult::Created: break;
  }
  // The new file may sort anywhere in the list, so the buttons are refilled from the files rather
  // than appended to. The marks are cleared too, since an old mark could now stand beside another
  // name.
  ListPlayersInSwitchForm();
  Frame2->hide();
  Resize(PlayerHeight);
  DeselectAll();
  UpdateSwitchButtons();
  cmdCancel->setEnabled(true);
  cmdCancel->setText("Done");
}

void SwitchForm::RemoveClicked() {
  // The slot keeps its old value after the list is refilled, but "OK" and "Remove" stay disabled
  // until a new click sets it. The range check covers a slot of -1 or an "(Unused)" one.
  const int slot = state_.SelectedPlayerSlot;
  if (slot < 0 || slot >= static_cast<int>(roster_.size())) return;
  const std::string name = platform::DisplayNameOfFile(roster_[static_cast<std::size_t>(slot)]);
  const int answer = table_.ShowMessageDialog("Are you sure that you want to remove " + name + "?", IconQuestion, "Yes",
                                              "No", "", "", 1, "Delete Scoreboard");
  if (answer == 1) {
    // The factory player's preferences stay for the next "Player"; a file that could not be
    // deleted keeps its player's preferences too, and the list still shows it.
    if (profile_.RemovePlayer && profile_.RemovePlayer(name) && !platform::EqualsIgnoringCase(name, FactoryPlayer) &&
        profile_.DeletePlayerSettings)
      profile_.DeletePlayerSettings(name);
    ListPlayersInSwitchForm();
  }
  DeselectAll();
  cmdCancel->setText("Done");
  UpdateSwitchButtons();
}

// The set-up runs on the first show only, so hiding and showing the same form again neither sets
// the nested flag nor moves the pointer or speaks a second time.
void SwitchForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  state_.NestedDialogOpen = true;
  // Deferred until the event loop runs, when the form is on the screen and mapToGlobal gives its
  // final place. With the form as context, the call is dropped if the form is destroyed first.
  QTimer::singleShot(0, this, [this] {
    if (state_.PrefAutoDialog) {
      QPushButton* target = role_ == SwitchRole::OpponentSkill ? cmdOK : cmdCancel;
      if (!target->isVisible()) target = cmdOK;
      // The pointer lands below the button, not on it: for a height of 25 that is 12 + 30 = 42
      // pixels from its top, 17 below its lower edge.
      MovePointerTo(target->mapToGlobal(QPoint(target->width() / 2, target->height() / 2 + PointerBelowButton)));
    }
    table_.Say(role_ == SwitchRole::AutoPlayer      ? "Select autoplayer skill."
               : role_ == SwitchRole::OpponentSkill ? "Select opponent skill."
                                                    : "Select next player.");
    table_.SetMousePointer(0);
  });
}

// ---- choosing the player ----

void ChangePlayers(const PlayerChange& c, int mode) {
  constexpr int PointerHourglass = 11;
  const std::string factoryFile = std::string(FactoryPlayer) + c.Extension;
  // The flag must be cleared on every way out of this function: after a cancelled choice, after a
  // failed save and at the end.
  c.PlayerChangeInProgress = true;
  std::vector<std::string> roster = c.ListPlayers();
  if (roster.empty()) {
    c.PlayerName = FactoryPlayer;
    c.ResetScoreboardFile(FactoryPlayer);
    // Listed again rather than assumed, since making the factory player's file may have failed and
    // the roster may still be empty.
    roster = c.ListPlayers();
  }
  std::string chosen;
  if (mode == 1) {
    if (c.AutoResume) {
      const std::string last = c.LastPlayer ? c.LastPlayer() : std::string();
      if (!last.empty())
        for (const std::string& file : roster) {
          const std::string name = platform::DisplayNameOfFile(file);
          if (name == last || (c.LastPlayerIgnoresCase && platform::EqualsIgnoringCase(name, last))) chosen = name;
        }
    }
    if (chosen.empty() && roster.size() == 1) chosen = platform::DisplayNameOfFile(roster.front());
    // A folder where not even the factory player's file can be made leaves nobody to select
    // in a dialog without a way out: the factory player is taken and its record says why.
    if (roster.empty()) chosen = FactoryPlayer;
  }
  if (chosen.empty()) {
    if (mode == 1 && c.ShowWindowForChoice) c.ShowWindowForChoice();
    c.SwitchMode = mode;
    c.Ops.SetMousePointer(0);
    // Both values are reset before the dialog runs, so what an earlier dialog left behind cannot
    // pass for this one's answer.
    c.SwitchCancelled = false;
    c.SelectedPlayerSlot = -1;
    const int result = c.ShowSwitchForm();
    // The dialog may have added or removed players, so the slot is valid only against a fresh
    // list. The earlier roster could give another player's name for the same number.
    roster = c.ListPlayers();
    const bool picked = result == QDialog::Accepted && c.SelectedPlayerSlot >= 0 &&
                        c.SelectedPlayerSlot < static_cast<int>(roster.size());
    if (c.SwitchCancelled || !picked) {
      // Cancelled: the current player and the record stay as they are. At start-up there is
      // no cancel; a form closed with the program keeps the first player.
      if (mode == 1 && !IsQuitting()) {
        c.PlayerName = platform::DisplayNameOfFile(roster.empty() ? factoryFile : roster.front());
        c.Geometry.TableEffectLoaded = c.Geometry.MatEffectLoaded = false;
        c.OpenPlayerScoreboard();
      }
      c.PlayerChangeInProgress = false;
      return;
    }
    c.Ops.SetMousePointer(PointerHourglass);
    chosen = platform::DisplayNameOfFile(roster[static_cast<std::size_t>(c.SelectedPlayerSlot)]);
    // This has to come before PlayerName changes, since the question names the player who is
    // leaving and the save is meant for that player's record. Answering "No" goes on without
    // saving.
    if (mode == 3 && c.ScoreboardUnsaved()) {
      c.PendingSpeech = "Save scoreboard?";
      if (c.Ops.ShowMessageDialog("Save updated scoreboard for " + c.PlayerName + "?", IconQuestion, "Yes", "No", "", "",
                                  1, "Change Players") == 1 &&
          !c.SavePlayerScoreboard()) {
        // The save said why it failed; changing now would drop the record it could not keep,
        // so the change ends as a cancelled one.
        c.SwitchCancelled = true;
        c.Ops.SetMousePointer(0);
        c.PlayerChangeInProgress = false;
        return;
      }
    }
  }
  // The name is set before the scoreboard is opened because OpenPlayerScoreboard is given no name.
  // Clearing the two loaded flags first makes the effect pictures count as not loaded for the new
  // player.
  c.PlayerName = chosen;
  c.Geometry.TableEffectLoaded = c.Geometry.MatEffectLoaded = false;
  c.OpenPlayerScoreboard();
  c.PlayerChangeInProgress = false;
}

}  // namespace framework
