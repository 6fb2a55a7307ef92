/*
 * Builds a tabbed preferences dialog and keeps its widgets in step with a PreferenceControls
 * model. The constructor creates the widgets, the tab methods describe which of them go in which
 * frame, and BuildTabs turns those descriptions into pages and so gives the widgets their parents.
 * ConnectControls passes the user's clicks and edits to functions that work on the model, and
 * SyncControls copies the model back onto the widgets. OpenOver resets and fills the model, syncs
 * it and shows the dialog; closing or rejecting it counts as Cancel while the model is still
 * visible.
 */
#include "framework/ui/config_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "framework/file_helpers.h"
#include "framework/ui/help_window.h"
#include "platform/forms/raster.h"
#include "platform/runtime/paths.h"

namespace framework {

// Keeps the part before the first bar, without the spaces around it: "Sounds (*.wav) |*.wav"
// becomes "Sounds (*.wav)", from which Qt takes the pattern in the parentheses. A filter without a
// bar is used whole, and one with nothing but spaces before the bar gives an empty text.
std::string QtFileFilter(const std::string& filter) {
  const std::size_t bar = filter.find('|');
  std::string text = bar == std::string::npos ? filter : filter.substr(0, bar);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string BrowseForFile(const std::string& kind, const std::string& filter, const std::string& current) {
  // The dialog starts on the current file when it exists, else in its folder when that exists.
  std::error_code error;
  // The error_code form reports a path that cannot be examined instead of throwing; such a path
  // then falls through to the folder test.
  const auto status = std::filesystem::status(current, error);
  // Stays empty when neither the file nor its folder exists, and Qt then picks the starting folder
  // itself.
  QString start;
  if (!current.empty() && !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    start = QString::fromStdString(current);
  else if (!current.empty() && std::filesystem::is_directory(FolderOf(current), error))
    start = QString::fromStdString(FolderOf(current));
  const QString chosen =
      QFileDialog::getOpenFileName(nullptr, QString::fromStdString(kind + " File Selection"), start,
                                   QString::fromStdString(QtFileFilter(filter)), nullptr, QFileDialog::ReadOnly);
  // Cancel keeps what there was.
  return chosen.isEmpty() ? current : chosen.toStdString();
}

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Both colours are converted from their stored form first. QColor::name() gives "#rrggbb", so
// white behind black text yields "background-color: #ffffff; color: #000000;".
QString ColourCss(long back, long text) {
  const QColor b(platform::forms::FromStoredColour(back)), t(platform::forms::FromStoredColour(text));
  return QString("background-color: %1; color: %2;").arg(b.name(), t.name());
}

// Hands back the pointer it was given, with its own type, so that a widget can be created, named
// and stored in one expression.
template <class T>
T* Named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Made without a parent, like the other widgets here; the layout that later takes the button in
// gives it one, and with it an owner.
QPushButton* Button(const char* caption, const char* name) { return Named(new QPushButton(caption), name); }
QRadioButton* Radio(const QString& caption, const QString& name) { return Named(new QRadioButton(caption), name); }

// A widget holding others one below the other, without a frame.
QWidget* Column(const std::vector<QWidget*>& widgets) {
  auto* holder = new QWidget;
  // A layout set on the holder makes the holder the parent of what is added. Radio buttons put in
  // one column therefore exclude one another, as Qt does for those with a common parent.
  auto* layout = new QVBoxLayout(holder);
  for (QWidget* w : widgets) layout->addWidget(w);
  return holder;
}

}  // namespace

// programTitle_ has to be set before CreateCommonWidgets runs, because the text of Label10 is
// built from it. Tabs and connections are not made here: BuildTabs and ConnectControls do that.
ConfigDialog::ConfigDialog(QWidget* parent, const ConfigProfile& profile)
    : QDialog(parent), programTitle_(Q(profile.ProgramTitle)) {
  setObjectName("Config");
  setWindowTitle(Q(profile.Caption));
  setModal(true);
  CreateCommonWidgets(profile);
}

QWidget* ConfigDialog::Row(std::initializer_list<QWidget*> widgets) {
  auto* holder = new QWidget;
  auto* layout = new QHBoxLayout(holder);
  // Without margins a row lines up with the widgets that stand directly in the same frame.
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets) layout->addWidget(w);
  return holder;
}

QLabel* ConfigDialog::NoteLabel(const QString& text, const QString& name) {
  auto* l = Named(new QLabel(text), name);
  // Wrapping keeps a long note from forcing the dialog to the width of its text.
  l->setWordWrap(true);
  return l;
}

// Creates the widgets for the common tabs, whether or not a tab will use them. Apart from the tab
// control they have no parent until BuildTabs places them.
void ConfigDialog::CreateCommonWidgets(const ConfigProfile& profile) {
  SSTab1 = Named(new QTabWidget(this), "SSTab1");
  // A caption's place in the profile is the box's number from here on: the click handler passes it
  // on and SyncControls reads m.optnum at the same index. Reordering the captions would tie boxes
  // to other settings.
  for (std::size_t i = 0; i < profile.BoxCaptions.size(); ++i)
    optnum.push_back(Named(new QCheckBox(Q(profile.BoxCaptions[i])), QString("optnum_%1").arg(i)));
  for (std::size_t i = 0; i < profile.ColourTargetNames.size(); ++i)
    optColor.push_back(Radio(Q(profile.ColourTargetNames[i]), QString("optColor_%1").arg(i)));
  cboScreenSize = Named(new QComboBox, "cboScreenSize");
  Command6 = Button("Browse...", "Command6");
  Command7 = Button("Browse...", "Command7");
  Label2 = NoteLabel("", "Label2");
  Label3 = NoteLabel("", "Label3");
  // Keeps the colour sample a visible patch even when its caption is short or empty.
  Label3->setMinimumHeight(32);
  Label3->setAlignment(Qt::AlignCenter);
  // Index 1 is the text and 0 the background, the order SyncControls relies on when it turns
  // ColourTextSelected into an index.
  Option1[1] = Radio("Text", "Option1_1");
  Option1[0] = Radio("Back", "Option1_0");
  Command2 = Button("New Color", "Command2");
  Command1 = Button("Black", "Command1");
  Preview = Button("Preview", "Preview");
  Command8 = Button("Start Over", "Command8");
  Command10 = Button("Defaults", "Command10");
  cboCardSize = Named(new QComboBox, "cboCardSize");
  // The object names count from 1, as the model's CardResize does, while the array counts from 0;
  // the handlers and SyncControls add 1 to the index.
  optCardResize[0] = Radio("Do not automatically resize", "optCardResize_1");
  optCardResize[1] = Radio("Resize per window size", "optCardResize_2");
  optCardResize[2] = Radio("Resize to largest possible", "optCardResize_3");
  for (int i = 0; i < 2; ++i) {
    CardBack[static_cast<std::size_t>(i)] = Named(new QLabel, QString("CardBack_%1").arg(i));
    // The arrow that marks the card back kind in use; SyncControls shows the one whose index
    // equals CardBackKind.
    picPoint[static_cast<std::size_t>(i)] = Named(new QLabel(QString::fromUtf8("\u25B6")), QString("picPoint_%1").arg(i));
  }
  optCardBack[0] = Radio("Standard", "optCardBack_0");
  optCardBack[1] = Radio("Custom", "optCardBack_1");
  Combo1 = Named(new QComboBox, "Combo1");
  Command13 = Button("Browse...", "Command13");
  Label16 = NoteLabel("", "Label16");
  cboAnimateSpeed = Named(new QComboBox, "cboAnimateSpeed");
  Label10 = NoteLabel(QString("The 32-bit version of %1 requires that one of the Drag and Drop options be selected.  "
                              "This is due to graphics instability which would occur if a card display were dragged "
                              "with a custom mousepointer.")
                          .arg(programTitle_),
                      "Label10");
  for (int i = 0; i < SoundEvents; ++i)
    optSound[static_cast<std::size_t>(i)] = Radio(SoundEventNames()[static_cast<std::size_t>(i)], QString("optSound_%1").arg(i));
  txtSoundFileName = Named(new QLineEdit, "txtSoundFileName");
  // Read-only, so the file name changes through the buttons and the model, not by typing. The two
  // speech fields further down can be typed in and have edit handlers.
  txtSoundFileName->setReadOnly(true);
  Command15 = Button("Test", "Command15");
  Command16 = Button("Clear", "Command16");
  Command14 = Button("Browse...", "Command14");
  Label7 = NoteLabel("Your system is not configured to play sound effects.", "Label7");
  txtMusicFileName = Named(new QLineEdit, "txtMusicFileName");
  txtMusicFileName->setReadOnly(true);
  Command19 = Button("Test", "Command19");
  Command17 = Button("Clear", "Command17");
  Command18 = Button("Browse...", "Command18");
  static const char* const methods[] = {"Single File Play", "Repeat File Play", "Cycle through directory",
                                        "Random within directory"};
  for (int i = 0; i < 4; ++i) optMusic[static_cast<std::size_t>(i)] = Radio(methods[i], QString("optMusic_%1").arg(i));
  Label9 = NoteLabel("Your system is not configured to play MIDI music.", "Label9");
  txtSpeechFont = Named(new QLineEdit, "txtSpeechFont");
  Command21 = Button("Browse...", "Command21");
  Command20 = Button("Test", "Command20");
  // Makes three buttons named by the prefix and an index, such as "optPitch_0" to "optPitch_2".
  // Index 0 is the highest, fastest or loudest level, and the same index goes to
  // SpeechLevelChosen.
  auto levels = [](std::array<QRadioButton*, 3>& buttons, const char* name, std::array<const char*, 3> captions) {
    for (int i = 0; i < 3; ++i)
      buttons[static_cast<std::size_t>(i)] = Radio(captions[static_cast<std::size_t>(i)], QString("%1_%2").arg(name).arg(i));
  };
  levels(optPitch, "optPitch", {"High", "Medium", "Low"});
  levels(optTempo, "optTempo", {"Fast", "Medium", "Slow"});
  levels(optVolume, "optVolume", {"Loud", "Medium", "Quiet"});
  txtSpeechDict = Named(new QLineEdit, "txtSpeechDict");
  Command22 = Button("Browse...", "Command22");
  Label11 = NoteLabel("Note: Sound/action synchronization is defined under the \"Sound\" tab.", "Label11");
  Label8 = NoteLabel("Your system is not configured to play speech.", "Label8");
  Label6 = NoteLabel("(Automatic when scoring in status bar - see \"Screen\" tab)", "Label6");
  cboSkill = Named(new QComboBox, "cboSkill");
  Command3 = Button("Help", "Command3");
  cmdOK = Button("OK", "cmdOK");
  cmdCancel = Button("Cancel", "cmdCancel");
  cmdApply = Button("Apply", "cmdApply");
  // Nothing has been changed yet; afterwards SyncControls sets this from the model's ApplyEnabled.
  cmdApply->setEnabled(false);
}

// ---- the common tabs ----

ConfigDialog::Tab ConfigDialog::ScreenTab(int rulesPanelBox) {
  // The rules panel's box number comes from the caller, while the other boxes on this tab have
  // fixed numbers.
  return {"Screen",
          {{"Main Window Size", {cboScreenSize}},
           {"Appearance", {Row({box(1), Command6}), Row({box(2), Command7}), box(3), box(rulesPanelBox)}},
           {"Alternative Game Scores Display Location", {box(48), box(49)}}}};
}

// The targets share one column, so choosing one clears the others; "Text" and "Back" likewise
// share a row of their own. The last value, false, leaves out the stretch that BuildTabs otherwise
// adds below the frames.
ConfigDialog::Tab ConfigDialog::ColorsTab() {
  return {"Colors",
          {{"Target", {Column({optColor.begin(), optColor.end()})}},
           {"Color", {Label2, Label3, Row({Option1[1], Option1[0]}), Row({Command2, Command1, Preview})}},
           {"Reset", {Row({Command8, Command10})}}},
          false};
}

ConfigDialog::Tab ConfigDialog::CardsTab(std::vector<Frame> more) {
  // The doubled ampersand shows as one; Qt would take a single one as the mark of a shortcut key.
  Tab t{"Cards",
        {{"Card && Font Size", {cboCardSize, optCardResize[0], optCardResize[1], optCardResize[2]}},
         {"True Corners", {box(17)}}}};
  // The program's extra frames go below the common ones, whereas DealingTab puts the program's
  // frames above its own.
  t.Frames.insert(t.Frames.end(), more.begin(), more.end());
  return t;
}

ConfigDialog::Tab ConfigDialog::CardBackTab() {
  return {"Card Back",
          {{"Selection",
            {Row({CardBack[0], CardBack[1]}), Row({picPoint[0], optCardBack[0], Combo1}),
             Row({picPoint[1], optCardBack[1], Command13}), Label16}}}};
}

ConfigDialog::Tab ConfigDialog::DealingTab(std::vector<Frame> first) {
  Tab t{"Dealing", std::move(first)};
  t.Frames.push_back({"Cut", {box(7)}});
  t.Frames.push_back({"Quicker Deal", {box(8), box(52)}});
  return t;
}

ConfigDialog::Tab ConfigDialog::AnimationTab() {
  return {"Animation",
          {{"Animation Speed", {cboAnimateSpeed, box(20)}}, {"Drag and Drop", {box(19), box(50)}}, {"", {Label10}}}};
}

// The file selection frame joins SoundFrames, but the synchronization frame is kept in
// SoundSyncFrame because the model has a separate flag for showing it. Box 5 and Label7 are in
// neither, so hiding the sound controls leaves them alone.
ConfigDialog::Tab ConfigDialog::SoundTab() {
  return {"Sound",
          {{"", {box(5)}},
           {"Sound File Selection",
            {Column({optSound.begin(), optSound.end()}), txtSoundFileName, Row({Command15, Command16, Command14})},
            &SoundFrames},
           {"Sound Synchronization", {box(51)}, nullptr, &SoundSyncFrame},
           {"", {Label7}}}};
}

// The box's number is a member because OptionBoxClicked and MusicClear need the same one. Both
// titled frames join MusicFrames and are shown or hidden together.
ConfigDialog::Tab ConfigDialog::MusicTab() {
  return {"Music",
          {{"", {box(musicBox_)}},
           {"Current Music File Selection", {txtMusicFileName, Row({Command19, Command17, Command18})}, &MusicFrames},
           {"Play Method", {Column({optMusic.begin(), optMusic.end()})}, &MusicFrames},
           {"", {Label9}}}};
}

ConfigDialog::Tab ConfigDialog::SpeechTab() {
  // Each set of three needs a group box of its own: under one parent Qt would treat the nine
  // buttons as a single choice, and picking a tempo would clear the pitch.
  auto levels = [](std::array<QRadioButton*, 3>& buttons, const char* title) {
    auto* g = new QGroupBox(title);
    auto* layout = new QVBoxLayout(g);
    for (QRadioButton* b : buttons) layout->addWidget(b);
    return g;
  };
  QWidget* levelRow = Row({levels(optPitch, "Pitch"), levels(optTempo, "Tempo"), levels(optVolume, "Volume")});
  return {"Speech",
          {{"", {box(6)}},
           {"Voice font", {txtSpeechFont, Row({Command21, Command20}), levelRow}, &SpeechFrames},
           {"Phonetic Dictionary", {txtSpeechDict, Command22}, &SpeechFrames},
           {"", {Label11, Label8}}}};
}

ConfigDialog::Tab ConfigDialog::AutomaticTab() {
  return {"Automatic",
          {{"AutoStart", {box(13)}},
           {"AutoResume", {box(14)}},
           {"AutoMouse - Cards", {box(15)}},
           {"AutoMouse - Dialogs", {box(16)}}}};
}

ConfigDialog::Tab ConfigDialog::MessagesTab(int tipsBox) {
  return {"Messages",
          {{"Display Error Box", {box(9)}},
           {"No Messages", {box(tipsBox), box(10), Label6}},
           {"No Start Reminders", {box(11)}},
           {"No Bell", {box(12)}}}};
}

// Turns the descriptions into pages in the order given, and that order is the tab number used by
// the model and TabClicked. Meant to be called once, after the widgets exist, since it sets the
// dialog's own layout and gives the widgets their parents.
void ConfigDialog::BuildTabs(const std::vector<Tab>& tabs) {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(SSTab1);
  for (const Tab& tab : tabs) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    SSTab1->addTab(page, tab.Caption);
    for (const Frame& f : tab.Frames) {
      // A frame without a title puts its widgets straight on the page. It makes no group box, so
      // its Group and Store are not looked at.
      if (f.Title.isEmpty()) {
        for (QWidget* w : f.Widgets) layout->addWidget(w);
        continue;
      }
      auto* g = new QGroupBox(f.Title);
      auto* frameLayout = new QVBoxLayout(g);
      for (QWidget* w : f.Widgets) frameLayout->addWidget(w);
      layout->addWidget(g);
      // These pointers are what SyncControls uses later to show or hide a whole frame; the page
      // still owns the group box.
      if (f.Group) f.Group->push_back(g);
      if (f.Store) *f.Store = g;
    }
    // The stretch takes up the spare height, so the frames stay together at the top of the page.
    if (tab.Stretch) layout->addStretch();
  }
  // This row lies outside the tab control, so it stays in view whichever tab is open.
  outer->addWidget(Row({box(0), Command3, cmdOK, cmdCancel, cmdApply}));
  // A box no tab shows (a spare) stays with the dialog, hidden.
  for (QCheckBox* b : optnum)
    if (!b->parent()) {
      // Without a parent the box would count as a window of its own, and the setVisible call in
      // SyncControls could open it apart from the dialog.
      b->setParent(this);
      b->hide();
    }
}

// ---- the model on the controls ----

void ConfigDialog::BindCommonViews(PreferenceControls& m, const std::string& helpFile,
                                   const std::function<long()>& dialogBack) {
  // The hooks outlive this call, so dialogBack and helpFile are captured by copy. The colour is
  // asked for each time the hook runs, which lets a changed dialog colour reach the four text
  // fields. The hooks also hold this dialog's pointer, so they must not be called once it is gone.
  m.onTextBoxColours = [this, dialogBack] {
    const QString css = ColourCss(dialogBack(), 0);
    for (QLineEdit* box : {txtSoundFileName, txtMusicFileName, txtSpeechFont, txtSpeechDict}) box->setStyleSheet(css);
  };
  m.onHide = [this] { hide(); };
  m.onHelp = [this, helpFile](int context) {
    ShowHelp(this, platform::ConvertPath(platform::ProgramFolder(), helpFile), context);
  };
  m.chooseColour = [this](long start) {
    // Cancelling the colour dialog gives an invalid colour, and the starting one is returned
    // unchanged. A chosen one is converted back to the stored form.
    const QColor chosen = QColorDialog::getColor(QColor(platform::forms::FromStoredColour(start)), this, "Color");
    return chosen.isValid() ? platform::forms::ToStoredColour(chosen.rgb()) : start;
  };
  m.browse = BrowseForFile;
}

// The check boxes, radio buttons, lists and text fields use clicked, activated and textEdited,
// which Qt sends for the user's actions and not when SyncControls sets a value. The tab control's
// currentChanged is the exception: it also comes when code changes the tab.
void ConfigDialog::ConnectControls() {
  // The index is captured by value, because the loop variable is gone by the time a handler runs.
  // The state is passed as 1 or 0, the form in which SyncControls reads it back.
  for (int i = 0; i < static_cast<int>(optnum.size()); ++i)
    connect(optnum[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
            [this, i](bool on) { Act([&] { OptionBoxClicked(Host(), Controls(), i, on ? 1 : 0, musicBox_); }); });
  connect(cboScreenSize, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { Act([&] { ScreenSizeChosen(Host(), Controls(), i); }); });
  connect(cboCardSize, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([&] { CardSizeChosen(Controls(), i); }); });
  for (int i = 0; i < 3; ++i)
    connect(optCardResize[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { CardResizeChosen(Host(), Controls(), i + 1); }); });
  for (int i = 0; i < 2; ++i)
    connect(optCardBack[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { CardBackKindChosen(Host(), Controls(), i); }); });
  connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([&] { StandardBackChosen(Controls(), i); }); });
  connect(Command13, &QPushButton::clicked, this, [this] { Act([&] { BrowseCustomBackClicked(); }); });
  // The flag tells the two "Browse..." buttons apart: true for the one beside box 1, false for the
  // one beside box 2.
  connect(Command6, &QPushButton::clicked, this, [this] { Act([&] { BrowseEffectClicked(true); }); });
  connect(Command7, &QPushButton::clicked, this, [this] { Act([&] { BrowseEffectClicked(false); }); });
  connect(cboAnimateSpeed, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { Act([&] { AnimationChosen(Controls(), i); }); });
  connect(cboSkill, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([&] { SkillChosen(Controls(), i); }); });
  for (int i = 0; i < 4; ++i)
    connect(optMusic[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { MusicMethodChosen(Controls(), i); }); });
  for (int i = 0; i < SoundEvents; ++i)
    connect(optSound[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { SoundEventChosen(Controls(), i); }); });
  connect(Command15, &QPushButton::clicked, this, [this] { Act([&] { SoundTest(Host(), Controls()); }); });
  connect(Command16, &QPushButton::clicked, this, [this] { Act([&] { SoundClear(Controls()); }); });
  connect(Command14, &QPushButton::clicked, this, [this] { Act([&] { SoundBrowse(Controls()); }); });
  connect(Command18, &QPushButton::clicked, this, [this] { Act([&] { MusicBrowse(Controls()); }); });
  connect(Command17, &QPushButton::clicked, this, [this] { Act([&] { MusicClear(Controls(), musicBox_); }); });
  connect(Command19, &QPushButton::clicked, this, [this] { Act([&] { MusicTest(Host(), Controls()); }); });
  // Kind 0 is pitch, 1 tempo and 2 volume; together with the button's index it identifies one of
  // the nine levels.
  for (int kind = 0; kind < 3; ++kind) {
    auto& group = kind == 0 ? optPitch : kind == 1 ? optTempo : optVolume;
    for (int i = 0; i < 3; ++i)
      connect(group[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
              [this, kind, i] { Act([&] { SpeechLevelChosen(Host(), Controls(), kind, i); }); });
  }
  connect(txtSpeechFont, &QLineEdit::textEdited, this, [this](const QString& s) {
    // The typed text goes into the model before ControlChanged is called. Otherwise the next
    // SyncControls would find the field different from the model and put the old text back.
    Controls().txtSpeechFont = s.toStdString();
    Act([&] { ControlChanged(Controls()); });
  });
  connect(txtSpeechDict, &QLineEdit::textEdited, this, [this](const QString& s) {
    Controls().txtSpeechDict = s.toStdString();
    Act([&] { ControlChanged(Controls()); });
  });
  connect(Command21, &QPushButton::clicked, this, [this] { Act([&] { SpeechBrowse(Controls(), true); }); });
  connect(Command22, &QPushButton::clicked, this, [this] { Act([&] { SpeechBrowse(Controls(), false); }); });
  connect(Command20, &QPushButton::clicked, this, [this] { Act([&] { SpeechTestClicked(); }); });
  for (int i = 0; i < static_cast<int>(optColor.size()); ++i)
    connect(optColor[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { ColourTargetClicked(i); }); });
  connect(Option1[1], &QRadioButton::clicked, this, [this] { Act([&] { Controls().ColourTextSelected = true; }); });
  connect(Option1[0], &QRadioButton::clicked, this, [this] { Act([&] { Controls().ColourTextSelected = false; }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Act([&] { NewColour(Controls()); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { Act([&] { BlackClicked(Controls()); }); });
  connect(Preview, &QPushButton::clicked, this, [this] { Act([&] { PreviewClicked(); }); });
  connect(Command8, &QPushButton::clicked, this, [this] { Act([&] { StartOverClicked(); }); });
  connect(Command10, &QPushButton::clicked, this, [this] { Act([&] { DefaultsClicked(); }); });
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
    // The tab being left is saved before previousTab_ is overwritten, so TabClicked gets both.
    // Going from tab 2 to tab 5 calls TabClicked(5, 2) and leaves 5 for the next change.
    const int previous = previousTab_;
    previousTab_ = tab;
    Act([&] { TabClicked(tab, previous); });
  });
  connect(cmdApply, &QPushButton::clicked, this, [this] { Act([&] { ApplyClicked(); }); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { Act([&] { OkClicked(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Act([&] { CancelClicked(); }); });
  connect(Command3, &QPushButton::clicked, this, [this] { Act([&] { HelpClicked(Controls()); }); });
}

void ConfigDialog::OpenOver(const QRect& main, double pixelScaleY, const std::function<void()>& fill) {
  PreferenceControls& m = Controls();
  // The centring below uses width() and height(), so the dialog must have its final size first.
  adjustSize();
  // A main window at (100, 50) of 800 by 600 and a dialog of 500 by 400 at a scale of 1.5 give x =
  // 100 + 150 = 250 and y = 50 + 100 + 15 = 165.
  move(main.x() + (main.width() - width()) / 2,
       main.y() + (main.height() - height()) / 2 + static_cast<int>(10 * pixelScaleY));
  // The state of an earlier opening is cleared before fill() loads the model, so fill() may still
  // change these four. The help context and the warning flag are set after it and override
  // whatever it left there.
  m.Tab = 0;
  m.ApplyEnabled = false;
  m.Visible = false;
  m.PreferencesActivated = false;
  fill();
  m.HelpContext = 2001;
  m.ColorWarningShown = false;
  // Syncing before show() lets the dialog appear with its values in place; showEvent then syncs
  // again.
  Sync();
  show();
}

void ConfigDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Activated() comes before Sync(), so whatever it changes in the model reaches the widgets at
  // once.
  Activated();
  Sync();
}

void ConfigDialog::closeEvent(QCloseEvent* event) {
  // Closing the window counts as Cancel. The Visible test keeps CancelClicked from running when
  // the model is already marked as hidden, as it may be after another way out.
  if (Controls().Visible) CancelClicked();
  event->accept();
}

// Qt sends the Escape key here, so it gets the same Cancel handling as closing the window. The
// cancelling is done before the base class hides the dialog.
void ConfigDialog::reject() {
  if (Controls().Visible) CancelClicked();
  QDialog::reject();
}

// Copies the model onto the widgets and reads nothing back into it. syncing_ is up from the first
// change to the last, marking signals that arrive meanwhile as the code's own work; an early
// return added here would have to lower it again.
void ConfigDialog::SyncControls(const PreferenceControls& m) {
  syncing_ = true;
  setWindowTitle(Q(m.Caption));
  for (int i = 0; i < static_cast<int>(optnum.size()); ++i) {
    QCheckBox* b = optnum[static_cast<std::size_t>(i)];
    // Just the value 1 shows as checked; any other value shows as unchecked.
    b->setChecked(m.optnum[i].Value == 1);
    b->setEnabled(m.optnum[i].Enabled);
    b->setVisible(m.optnum[i].Visible);
  }
  // Refills a list only when its entries differ from the model's, which avoids clearing and
  // rebuilding it at each sync. The index is set in either case, after the filling, because
  // clear() drops the selection; -1 selects nothing.
  auto list = [](QComboBox* c, const ListBox& l) {
    QStringList items;
    for (const std::string& s : l.Items) items << Q(s);
    QStringList shown;
    for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
    if (shown != items) {
      c->clear();
      c->addItems(items);
    }
    c->setCurrentIndex(l.ListIndex);
  };
  list(cboScreenSize, m.cboScreenSize);
  list(cboCardSize, m.cboCardSize);
  list(cboSkill, m.cboSkill);
  list(cboAnimateSpeed, m.cboAnimateSpeed);
  list(Combo1, m.Combo1);
  for (int i = 0; i < 3; ++i) optCardResize[static_cast<std::size_t>(i)]->setChecked(m.CardResize == i + 1);
  // The comparison serves as the index: kind 1 picks button 1 and any other value picks button 0,
  // so the index stays within the array.
  optCardBack[static_cast<std::size_t>(m.CardBackKind == 1)]->setChecked(true);
  picPoint[0]->setVisible(m.CardBackKind == 0);
  picPoint[1]->setVisible(m.CardBackKind == 1);
  Combo1->setEnabled(m.StandardBackListEnabled);
  Command13->setEnabled(m.CustomBrowseEnabled);
  Label16->setText(Q(m.Label16Text));
  // Used as an index without a check, so the model must keep SoundEvent from 0 to SoundEvents - 1.
  // The same holds for the three speech levels, from 0 to 2, and for ColourTarget.
  optSound[static_cast<std::size_t>(m.SoundEvent)]->setChecked(true);
  txtSoundFileName->setText(Q(m.txtSoundFileName));
  txtMusicFileName->setText(Q(m.txtMusicFileName));
  Command19->setText(Q(m.MusicTestCaption));
  Command19->setEnabled(m.MusicTestEnabled);
  // The method is forced into 0 to 3 before it is used as an index: -1 picks the first button and
  // 7 the last.
  optMusic[static_cast<std::size_t>(std::clamp(m.MusicMethod, 0, 3))]->setChecked(true);
  optPitch[static_cast<std::size_t>(m.PitchButton)]->setChecked(true);
  optTempo[static_cast<std::size_t>(m.TempoButton)]->setChecked(true);
  optVolume[static_cast<std::size_t>(m.VolumeButton)]->setChecked(true);
  // setText moves the text cursor to the end, so the field is left alone when it already holds the
  // model's text. Without the test, a sync while the user types in the middle of a name would make
  // the cursor jump.
  if (txtSpeechFont->text() != Q(m.txtSpeechFont)) txtSpeechFont->setText(Q(m.txtSpeechFont));
  if (txtSpeechDict->text() != Q(m.txtSpeechDict)) txtSpeechDict->setText(Q(m.txtSpeechDict));
  Command20->setEnabled(m.SpeechTestEnabled);
  Label10->setVisible(m.DragNoteVisible);
  Label6->setVisible(m.StatusNoteVisible);
  // The Colors tab.
  optColor[static_cast<std::size_t>(m.ColourTarget)]->setChecked(true);
  Label2->setText(Q(m.ColourHint));
  Command1->setVisible(m.BlackVisible);
  Label3->setText(Q(m.SampleCaption));
  Label3->setStyleSheet(ColourCss(m.SampleBack, m.SampleText));
  Option1[1]->setEnabled(m.ColourTextEnabled);
  Option1[0]->setEnabled(m.ColourBackEnabled);
  // The choice of text or background is shown even when the button concerned has been disabled
  // just above.
  Option1[m.ColourTextSelected ? 1 : 0]->setChecked(true);
  Preview->setEnabled(m.PreviewEnabled);
  // The devices.
  for (QWidget* f : SoundFrames) f->setVisible(m.SoundControlsVisible);
  // A dialog built without the Sound tab has no such frame to show. The lists of frames need no
  // such test, as an empty one just gives the loop nothing to do.
  if (SoundSyncFrame) SoundSyncFrame->setVisible(m.SoundSyncVisible);
  for (QWidget* f : SpeechFrames) f->setVisible(m.SpeechControlsVisible);
  for (QWidget* f : MusicFrames) f->setVisible(m.MusicControlsVisible);
  Label11->setVisible(m.SpeechNoteVisible);
  Label7->setVisible(m.Label7Visible);
  Label8->setVisible(m.Label8Visible);
  Label8->setText(Q(m.Label8Text));
  Label9->setVisible(m.Label9Visible);
  // Changes the page only when the model asks for another one. previousTab_ follows, so the user's
  // next tab change reports the page that was really open.
  if (SSTab1->currentIndex() != m.Tab) {
    SSTab1->setCurrentIndex(m.Tab);
    previousTab_ = m.Tab;
  }
  cmdApply->setEnabled(m.ApplyEnabled);
  syncing_ = false;
}

}  // namespace framework
