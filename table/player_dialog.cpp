// The player dialog and the choice of the player; see player_dialog.h.
#include "table/player_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "gin/layout.h"
#include "gin/score_columns.h"
#include "gin/scoreboard.h"
#include "gin/scoreboard_file.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "platform/settings/settings_store.h"
#include "table/main_window.h"
#include "table/preference_store.h"

namespace table {

using namespace platform::forms;

namespace {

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
constexpr int ButtonsTop = 184;
constexpr int SecondRowTop = 214;
constexpr int OptionTop = 20;
constexpr int OptionStep = 24;
constexpr int FrameHeight = 168;
constexpr int PointerBelowButton = 30;

}  // namespace

SwitchForm::SwitchForm(GinTable& table) : QDialog(&table), table_(table) {
  setObjectName("SwitchForm");
  setModal(true);
  // No control box: the buttons are the ways out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(MakeFont(table.game().StatusFontName, table.game().StatusFontSize));
  Frame1 = new QGroupBox("Select Skill Level", this);
  Frame1->setObjectName("Frame1");
  for (int i = 0; i < 12; ++i) {
    Option1[i] = new QRadioButton(i < 6 ? SkillCaptions[i] : "", Frame1);
    Option1[i]->setObjectName(QString("Option1_%1").arg(i));
    Option1[i]->setVisible(i < 6);
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] { OptionClicked(i); });
  }
  auto button = [this](const char* name, const char* text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->resize(ButtonWidth, ButtonHeight);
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
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
    table_.game().NewPlayerName = text.toStdString();
    cmdAddOK->setEnabled(!text.isEmpty());
  });
  connect(Text1, &QLineEdit::returnPressed, this, [this] {
    if (cmdAddOK->isEnabled()) AddOkClicked();
  });
}

SwitchRole SwitchForm::Role() const {
  const auto* menu = table_.findChild<QAction*>("menuAutoPlay");
  if (menu && menu->isChecked()) return SwitchRole::AutoPlayer;
  const int mode = table_.game().SwitchMode;
  if (mode == 5) return SwitchRole::OpponentSkill;
  return mode == 1 ? SwitchRole::SelectPlayer : SwitchRole::ChangePlayers;
}

void SwitchForm::Resize(int heightTwips) {
  const gin::Game& g = table_.game();
  const int outerWidth = static_cast<int>(platform::CInt(
      (role_ == SwitchRole::AutoPlayer || role_ == SwitchRole::OpponentSkill ? SkillFormWidth : PlayerFormWidth) /
      g.TwipsPerPixelX));
  const int outerHeight = static_cast<int>(platform::CInt(heightTwips / g.TwipsPerPixelY));
  setFixedSize(outerWidth - 2 * g.Metrics.FrameX, outerHeight - g.Metrics.Caption - 2 * g.Metrics.FrameY);
}

void SwitchForm::DeselectAll() {
  for (QRadioButton* o : Option1) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
}

void SwitchForm::PrepareSwitchForm() {
  gin::Game& g = table_.game();
  role_ = Role();
  DeselectAll();
  const double tx = g.TwipsPerPixelX;
  auto px = [tx](int twips) { return static_cast<int>(platform::CInt(twips / tx)); };
  if (role_ == SwitchRole::AutoPlayer || role_ == SwitchRole::OpponentSkill) {
    HelpContext = role_ == SwitchRole::AutoPlayer ? HelpAutoPlayer : HelpOpponent;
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
      if (g.PrefOpponentSkill >= 0 && g.PrefOpponentSkill < 6) Option1[g.PrefOpponentSkill]->setChecked(true);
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
    for (int i = 0; i < 12; ++i)
      Option1[i]->setGeometry(12 + (i / 6) * column, OptionTop + (i % 6) * OptionStep, column - 14, OptionStep);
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
  // Centred over the table, and in the available screen height 10 pixel rows lower.
  const double ty = g.TwipsPerPixelY;
  const int outerWidth = width() + 2 * g.Metrics.FrameX;
  const int outerHeight = height() + g.Metrics.Caption + 2 * g.Metrics.FrameY;
  const int left = static_cast<int>(platform::CInt(table_.CentreDialogOnTable(outerWidth * tx, tx) / tx));
  const int available = static_cast<int>(platform::CInt(gin::GetAvailableScreenHeight(g) / ty));
  move(left, (available - outerHeight) / 2 + 10);
}

void SwitchForm::ListPlayersInSwitchForm() {
  const gin::Game& g = table_.game();
  roster_ = gin::ListPlayerFiles(gin::ScoreboardFolder(g), gin::ScoreboardTitle);
  for (int i = 0; i < 12; ++i) {
    QRadioButton* o = Option1[i];
    if (i >= static_cast<int>(roster_.size())) {
      o->setText("(Unused)");
      o->setEnabled(false);
    } else {
      const std::string name = gin::DisplayNameOfFile(roster_[static_cast<std::size_t>(i)]);
      o->setText(QString::fromStdString(name));
      // Nobody is current yet while the player is chosen at start-up.
      o->setEnabled(role_ == SwitchRole::SelectPlayer || name != g.PlayerName);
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

void SwitchForm::OptionClicked(int index) {
  gin::Game& g = table_.game();
  cmdOK->setEnabled(true);
  cmdRemove->setEnabled(true);
  cmdCancel->setText("Cancel");
  if (role_ == SwitchRole::SelectPlayer) {
    cmdOK->setDefault(true);
    cmdOK->setFocus();
  }
  if (role_ == SwitchRole::AutoPlayer) g.AutoPlayerSkill = index;
  else if (role_ == SwitchRole::OpponentSkill) g.PrefOpponentSkill = index;
  else g.SelectedPlayerSlot = index;
}

void SwitchForm::OkClicked() {
  gin::Game& g = table_.game();
  g.AutoPlayQuick = chkFastAutoDisplay->isChecked();
  g.AutoPlayQuiet = chkQuietAutoDisplay->isChecked();
  g.NestedDialogOpen = false;
  table_.ReturnCursorToPlay();
  accept();
}

void SwitchForm::CancelClicked() {
  gin::Game& g = table_.game();
  g.SwitchCancelled = true;
  g.AutoPlayerSkill = -1;
  g.NestedDialogOpen = false;
  table_.ReturnCursorToPlay();
  QDialog::reject();
}

void SwitchForm::reject() {
  // Escape is "Cancel" where the form has one; choosing the player at start-up has none.
  if (cmdCancel->isVisible() && cmdCancel->isEnabled()) CancelClicked();
}

void SwitchForm::AddClicked() {
  if (static_cast<int>(roster_.size()) > gin::MaxRosterPlayers - 1) {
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

void SwitchForm::RefuseName(const std::string& text, const std::string& caption) {
  table_.RingBell();
  table_.ShowMessageDialog(text, IconWarning, "OK", "", "", "", 1, caption);
  Text1->clear();
  Text1->setFocus();
}

void SwitchForm::AddOkClicked() {
  const std::string name = Text1->text().toStdString();
  const std::string invalid = "Please use letters and numbers only (no spaces)";
  // The length counts characters as the user typed them.
  if (Text1->text().size() > gin::MaxPlayerNameLength) return RefuseName("Too many characters, name ignored", "Gin Rummy");
  if (name.find(' ') != std::string::npos) return RefuseName(invalid, "Invalid Player Name");
  // A name becomes a file and a settings section: letters and digits only, never the title.
  if (!gin::IsValidPlayerName(name, gin::ScoreboardTitle)) return RefuseName(invalid, "Invalid Player Name");
  switch (gin::CreatePlayerFile(gin::ScoreboardFolder(table_.game()), name, gin::ScoreboardTitle)) {
    case gin::CreateResult::NameInUse: return RefuseName("Name already in use", "Gin Rummy");
    case gin::CreateResult::Failed: return RefuseName(invalid, "Invalid Player Name");
    case gin::CreateResult::Created: break;
  }
  ListPlayersInSwitchForm();
  Frame2->hide();
  Resize(PlayerHeight);
  DeselectAll();
  UpdateSwitchButtons();
  cmdCancel->setEnabled(true);
  cmdCancel->setText("Done");
}

void SwitchForm::RemoveClicked() {
  gin::Game& g = table_.game();
  const int slot = g.SelectedPlayerSlot;
  if (slot < 0 || slot >= static_cast<int>(roster_.size())) return;
  const std::string name = gin::DisplayNameOfFile(roster_[static_cast<std::size_t>(slot)]);
  const int answer = table_.ShowMessageDialog("Are you sure that you want to remove " + name + "?", IconQuestion, "Yes",
                                              "No", "", "", 1, "Delete Scoreboard");
  if (answer == 1) {
    // The factory player's preferences stay for the next "Player"; a file that could not be
    // deleted keeps its player's preferences too, and the list still shows it.
    if (gin::RemovePlayerFile(gin::ScoreboardFolder(g), name, gin::ScoreboardTitle) &&
        !gin::EqualsIgnoringCase(name, FactoryPlayer))
      DeletePlayerSettings(name);
    ListPlayersInSwitchForm();
  }
  DeselectAll();
  cmdCancel->setText("Done");
  UpdateSwitchButtons();
}

void SwitchForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  table_.game().NestedDialogOpen = true;
  QTimer::singleShot(0, this, [this] {
    gin::Game& g = table_.game();
    if (g.PrefAutoDialog) {
      QPushButton* target = role_ == SwitchRole::OpponentSkill ? cmdOK : cmdCancel;
      if (!target->isVisible()) target = cmdOK;
      MovePointerTo(target->mapToGlobal(QPoint(target->width() / 2, target->height() / 2 + PointerBelowButton)));
    }
    table_.Say(role_ == SwitchRole::AutoPlayer      ? "Select autoplayer skill."
               : role_ == SwitchRole::OpponentSkill ? "Select opponent skill."
                                                    : "Select next player.");
    table_.SetMousePointer(0);
  });
}

// ---- choosing the player ----

int Main::ShowSwitchForm() {
  SwitchForm form(*this);
  form.PrepareSwitchForm();
  BoxOpened();
  SwitchFormOpen = &form;
  const int result = IsQuitting() ? QDialog::Rejected : form.exec();
  SwitchFormOpen = nullptr;
  return result;
}

void Main::ChangePlayers(int mode) {
  gin::Game& g = game();
  g.PlayerChangeInProgress = true;
  const std::string folder = gin::ScoreboardFolder(g);
  std::vector<std::string> roster = gin::ListPlayerFiles(folder, gin::ScoreboardTitle);
  if (roster.empty()) {
    g.PlayerName = FactoryPlayer;
    gin::ResetScoreboardFile(g, FactoryPlayer);
    roster = gin::ListPlayerFiles(folder, gin::ScoreboardTitle);
  }
  std::string chosen;
  if (mode == 1) {
    if (g.AutoResume) {
      const std::string last = platform::GetSetting(gin::ScoreboardTitle, gin::ScoreboardTitle, "LastPlayer", "");
      if (gin::IsValidPlayerName(last, gin::ScoreboardTitle))
        for (const std::string& file : roster)
          if (gin::DisplayNameOfFile(file) == last) chosen = last;
    }
    if (chosen.empty() && roster.size() == 1) chosen = gin::DisplayNameOfFile(roster.front());
    // A folder where not even the factory player's file can be made leaves nobody to select
    // in a dialog without a way out: the factory player is taken and its record says why.
    if (roster.empty()) chosen = FactoryPlayer;
  }
  if (chosen.empty()) {
    if (mode == 1) {
      CloseIntroWindow();
      picStatusBar->hide();
      if (!isVisible()) show();
    }
    g.SwitchMode = mode;
    SetMousePointer(0);
    g.SwitchCancelled = false;
    g.SelectedPlayerSlot = -1;
    const int result = ShowSwitchForm();
    roster = gin::ListPlayerFiles(folder, gin::ScoreboardTitle);
    const bool picked = result == QDialog::Accepted && g.SelectedPlayerSlot >= 0 &&
                        g.SelectedPlayerSlot < static_cast<int>(roster.size());
    if (g.SwitchCancelled || !picked) {
      // Cancelled: the current player and the record stay as they are. At start-up there is
      // no cancel; a form closed with the program keeps the factory player.
      if (mode == 1 && !IsQuitting()) {
        g.PlayerName = gin::DisplayNameOfFile(roster.empty() ? std::string(FactoryPlayer) + ".grs" : roster.front());
        g.TableEffectLoaded = g.MatEffectLoaded = false;
        gin::OpenPlayerScoreboard(g);
      }
      g.PlayerChangeInProgress = false;
      return;
    }
    SetMousePointer(PointerHourglass);
    chosen = gin::DisplayNameOfFile(roster[static_cast<std::size_t>(g.SelectedPlayerSlot)]);
    if (mode == 3 && gin::ScoreboardUnsaved(g)) {
      g.PendingSpeech = "Save scoreboard?";
      if (ShowMessageDialog("Save updated scoreboard for " + g.PlayerName + "?", IconQuestion, "Yes", "No", "", "", 1,
                            "Change Players") == 1 &&
          !gin::SavePlayerScoreboard(g)) {
        // The save said why it failed; changing now would drop the record it could not keep,
        // so the change ends as a cancelled one.
        g.SwitchCancelled = true;
        SetMousePointer(0);
        g.PlayerChangeInProgress = false;
        return;
      }
    }
  }
  g.PlayerName = chosen;
  g.TableEffectLoaded = g.MatEffectLoaded = false;
  gin::OpenPlayerScoreboard(g);
  g.PlayerChangeInProgress = false;
}

}  // namespace table
