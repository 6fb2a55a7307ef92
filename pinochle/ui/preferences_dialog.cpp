#include "pinochle/ui/preferences_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/forms/picture_loader.h"
#include "platform/forms/raster.h"
#include "platform/runtime/paths.h"
#include "table/help_window.h"
#include "table/preference_model.h"

namespace pinochle_ui {

using platform::forms::FromStoredColour;

namespace {

constexpr int PreviewWidth = 71, PreviewHeight = 96;

framework::ConfigProfile Profile() {
  framework::ConfigProfile p;
  for (const pinochle::OptionBox& b : pinochle::OptionBoxes()) p.BoxCaptions.push_back(b.Caption);
  p.ColourTargetNames.assign(ColourTargetNames.begin(), ColourTargetNames.end());
  p.ProgramTitle = "Pinochle";
  p.Caption = "Pinochle Preferences";
  return p;
}

QImage PreviewOf(const QImage& picture) {
  QImage preview(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
  preview.fill(Qt::white);
  if (!picture.isNull()) {
    QPainter p(&preview);
    p.drawImage(QRect(0, 0, PreviewWidth, PreviewHeight), picture);
  }
  return preview;
}

}  // namespace

Config::Config(QWidget* parent, PreferenceWindow& window) : framework::ConfigDialog(parent, Profile()), w_(window) {
  Build();
  Connect();
  model.onShowStandardBack = [this](int n) { ShowStandardBack(n); };
  model.onShowCustomBack = [this] { ShowCustomBack(); };
  model.onTextBoxColours = [this] {
    const QColor back(FromStoredColour(w_.Options().Colours[pinochle::DialogBackColor]));
    const QString css = QString("background-color: %1; color: black;").arg(back.name());
    for (QLineEdit* box : {txtSoundFileName, txtMusicFileName, txtSpeechFont, txtSpeechDict}) box->setStyleSheet(css);
  };
  model.onHide = [this] { hide(); };
  model.onHelp = [this](int context) {
    table::ShowHelp(this, platform::ConvertPath(platform::ProgramFolder(), "\\pinochle.hlp"), context);
  };
  model.chooseColour = [this](long start) {
    const QColor chosen = QColorDialog::getColor(QColor(FromStoredColour(start)), this, "Color");
    return chosen.isValid() ? platform::forms::ToStoredColour(chosen.rgb()) : start;
  };
  model.browse = table::BrowseForFile;
}

void Config::Build() {
  DealNote = NoteLabel("Changes to these deal options will abandon the current round and result in a new deal.",
                       "DealNote");
  QWidget* scoring = nullptr;
  BuildTabs({
      ScreenTab(31),
      ColorsTab(),
      CardsTab({{"Meld Display", {box(32)}}, {"End of Round", {box(18)}}}),
      CardBackTab(),
      DealingTab({{"Deal", {box(34), box(24), DealNote}}}),
      AnimationTab(),
      SoundTab(),
      MusicTab(),
      SpeechTab(),
      AutomaticTab(),
      MessagesTab(35),
      {"Player",
       {{"Playing Cards", {box(21), box(22), box(43)}},
        {"Sorting", {box(23), box(25)}},
        {"Display Options", {box(26), box(47)}}}},
      {"Opponent",
       {{"Display", {box(27), box(28), box(29)}}, {"Show Cards", {box(30)}}, {"Skill Level", {cboSkill}}}},
      {"Rules",
       {{"Scoring", {box(36), box(37), box(38)}, nullptr, &scoring},
        {"Melding", {box(39), box(41), box(42)}},
        {"Playing Tricks", {box(40)}}}},
      {"Bonuses", {{"Additional Points Awards", {box(44), box(45), box(46)}}}},
  });
  ScoringFrame = static_cast<QGroupBox*>(scoring);
}

void Config::Connect() {
  ConnectCommon();
  for (int i = 0; i < pinochle::OptionBoxCount; ++i)
    connect(optnum[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
            [this, i](bool on) { Act([&] { OptionBoxClicked(w_, model, i, on ? 1 : 0); }); });
  connect(cboScreenSize, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { Act([&] { ScreenSizeChosen(w_, model, i); }); });
  connect(cboCardSize, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([&] { CardSizeChosen(model, i); }); });
  for (int i = 0; i < 3; ++i)
    connect(optCardResize[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { CardResizeChosen(w_, model, i + 1); }); });
  for (int i = 0; i < 2; ++i)
    connect(optCardBack[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { CardBackKindChosen(w_, model, i); }); });
  connect(Command13, &QPushButton::clicked, this, [this] { Act([&] { BrowseCustomBack(w_, model); }); });
  connect(Command6, &QPushButton::clicked, this, [this] { Act([&] { BrowseEffectFile(model, true); }); });
  connect(Command7, &QPushButton::clicked, this, [this] { Act([&] { BrowseEffectFile(model, false); }); });
  connect(Command15, &QPushButton::clicked, this, [this] { Act([&] { SoundTest(w_, model); }); });
  connect(Command19, &QPushButton::clicked, this, [this] { Act([&] { MusicTest(w_, model); }); });
  for (int kind = 0; kind < 3; ++kind) {
    auto& group = kind == 0 ? optPitch : kind == 1 ? optTempo : optVolume;
    for (int i = 0; i < 3; ++i)
      connect(group[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
              [this, kind, i] { Act([&] { SpeechLevelChosen(w_, model, kind, i); }); });
  }
  connect(Command20, &QPushButton::clicked, this, [this] { Act([&] { SpeechTest(w_, model); }); });
  for (int i = 0; i < ColourTargets; ++i)
    connect(optColor[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { ColourTargetChosen(w_, model, i); }); });
  connect(Preview, &QPushButton::clicked, this, [this] { Act([&] { PreviewClicked(w_, model); }); });
  connect(Command8, &QPushButton::clicked, this, [this] { Act([&] { StartOverClicked(w_, model); }); });
  connect(Command10, &QPushButton::clicked, this, [this] { Act([&] { DefaultsClicked(w_, model); }); });
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
    const int previous = previousTab_;
    previousTab_ = tab;
    Act([&] { TabChanged(w_, model, tab, previous); });
  });
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    Act([&] {
      w_.ShowBusyPointer(true);
      ApplyPreferences(w_, model);
      w_.ShowBusyPointer(false);
    });
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { Act([&] { OkClicked(w_, model); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Act([&] { CancelClicked(w_, model); }); });
}

void Config::Sync() {
  ScoringFrame->setTitle(QString::fromStdString(model.ScoringFrameCaption));
  SyncControls(model);
}

void Config::ShowStandardBack(int number) {
  CardBack[0]->setPixmap(QPixmap::fromImage(PreviewOf(StandardBackPicture ? StandardBackPicture(number) : QImage())));
}

void Config::ShowCustomBack() {
  CardBack[1]->clear();
  if (model.PendingCustomCardFile.empty()) return;
  const auto picture = platform::forms::LoadPicture(model.PendingCustomCardFile);
  if (!picture) return;  // a picture that cannot be read leaves the box empty
  CardBack[1]->setPixmap(QPixmap::fromImage(PreviewOf(*picture)));
}

void Config::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ActivatePreferences(w_, model);
  Sync();
}

void Config::closeEvent(QCloseEvent* event) {
  // Closing by the window frame is Cancel.
  if (model.Visible) CancelClicked(w_, model);
  event->accept();
}

void Config::reject() {
  if (model.Visible) CancelClicked(w_, model);
  QDialog::reject();
}

Config& PreferencesDialog(QWidget* parent, PreferenceWindow& window) {
  if (auto* c = parent->findChild<Config*>("Config", Qt::FindDirectChildrenOnly)) return *c;
  return *new Config(parent, window);
}

Config& OpenPreferencesDialog(QWidget* parent, PreferenceWindow& window) {
  Config& c = PreferencesDialog(parent, window);
  PreferenceModel& m = c.model;
  c.adjustSize();
  const QRect main = parent->geometry();
  c.move(main.x() + (main.width() - c.width()) / 2, main.y() + (main.height() - c.height()) / 2 + 10);
  m.Tab = 0;
  m.ApplyEnabled = false;
  m.Visible = false;
  m.PreferencesActivated = false;
  FillPreferencesDialog(window, m);
  m.HelpContext = 2001;
  m.ColorWarningShown = false;
  c.Sync();
  c.show();
  return c;
}

void ShowPreferencesDialog(QWidget* parent, PreferenceWindow& window) {
  Config& c = OpenPreferencesDialog(parent, window);
  c.exec();
}

}  // namespace pinochle_ui
