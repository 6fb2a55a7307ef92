/*
 * Builds the pinochle Preferences dialog and ties its controls to a model that holds the values
 * being edited. The constructor makes the tabs, connects the controls and gives the model
 * functions for drawing the two card back previews. On opening, the dialog already belonging to
 * the parent is reused or a new one is made, and its model is filled from the window's
 * preferences. Sync carries the model's state back to the controls.
 */
#include "pinochle/ui/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "pinochle/ui/main_window.h"
#include "platform/forms/picture_loader.h"
#include "platform/forms/raster.h"

namespace pinochle_ui {

namespace {

constexpr int PreviewWidth = 71, PreviewHeight = 96;

// The captions are added in the order of OptionBoxes, and the tabs below pick boxes by number, so
// a box inserted in the middle of that list would shift the ones after it.
framework::ConfigProfile Profile() {
  framework::ConfigProfile p;
  for (const pinochle::OptionBox& b : pinochle::OptionBoxes()) p.BoxCaptions.push_back(b.Caption);
  p.ColourTargetNames.assign(ColourTargetNames.begin(), ColourTargetNames.end());
  p.ProgramTitle = "Pinochle";
  p.Caption = "Pinochle Preferences";
  return p;
}

// The picture is stretched to fill the preview whatever its proportions. The white ground shows
// through transparent parts, and is all there is when the picture is null.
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

Config::Config(QWidget* parent, PreferenceWindow& window) : ConfigOf(parent, Profile(), window) {
  // Build comes first because ConnectControls and the preview functions need the controls to
  // exist.
  Build();
  ConnectControls();
  model.onShowStandardBack = [this](int n) { ShowStandardBack(n); };
  model.onShowCustomBack = [this] { ShowCustomBack(); };
  BindCommonViews(model, PinochleProfile.HelpFile, [this] { return w_.Options().Colours[pinochle::DialogBackColor]; });
}

void Config::Build() {
  DealNote = NoteLabel("Changes to these deal options will abandon the current round and result in a new deal.",
                       "DealNote");
  // BuildTabs stores the "Scoring" frame here through the pointer given in the Rules tab. Sync
  // uses the frame without a null test, so that entry must stay.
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

void Config::Sync() {
  ScoringFrame->setTitle(QString::fromStdString(model.ScoringFrameCaption));
  SyncControls(model);
}

// StandardBackPicture may be unset, and calling an empty std::function throws, hence the test; a
// white card is shown instead.
void Config::ShowStandardBack(int number) {
  CardBack[0]->setPixmap(QPixmap::fromImage(PreviewOf(StandardBackPicture ? StandardBackPicture(number) : QImage())));
}

void Config::ShowCustomBack() {
  // Clearing first means that both early returns leave an empty box and not the picture of an
  // earlier choice.
  CardBack[1]->clear();
  if (model.PendingCustomCardFile.empty()) return;
  const auto picture = platform::forms::LoadPicture(model.PendingCustomCardFile);
  if (!picture) return;  // a picture that cannot be read leaves the box empty
  CardBack[1]->setPixmap(QPixmap::fromImage(PreviewOf(*picture)));
}

// The parent owns the new dialog and deletes it. A dialog found again keeps the window it was
// first given, so a parent must be used with one PreferenceWindow throughout.
Config& PreferencesDialog(QWidget* parent, PreferenceWindow& window) {
  if (auto* c = parent->findChild<Config*>("Config", Qt::FindDirectChildrenOnly)) return *c;
  return *new Config(parent, window);
}

Config& OpenPreferencesDialog(QWidget* parent, PreferenceWindow& window) {
  Config& c = PreferencesDialog(parent, window);
  c.OpenOver(parent->geometry(), window.game().PixelScaleY, [&] { FillPreferencesDialog(window, c.model); });
  return c;
}

void ShowPreferencesDialog(QWidget* parent, PreferenceWindow& window) {
  Config& c = OpenPreferencesDialog(parent, window);
  c.exec();
}

}  // namespace pinochle_ui
