#include "table/preferences_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gin/layout.h"
#include "platform/forms/picture_loader.h"
#include "platform/forms/raster.h"
#include "platform/runtime/paths.h"
#include "table/help_window.h"
#include "table/table_window.h"

namespace table {

using platform::forms::FromStoredColour;

namespace {

const std::array<const char*, OptionBoxes> kBoxCaptions = {
    "Save Preferences",
    "Enable Table effect",
    "Enable Mat effect",
    "Suppress 3D effect",
    "Enable",
    "Enable",
    "Enable",
    "Cut for deal at the start of each new game",
    "Do not deal cards individually",
    "Display errors as dialog boxes",
    "Suppress status messages (except errors)",
    "Suppress reminders of who starts each round",
    "Do not sound the bell (or beep)",
    "Start dealing automatically",
    "Resume the previous game when starting Gin Rummy",
    "Move the mouse pointer with the cards",
    "Move the mouse pointer to message boxes",
    "Draw rounded corners on cards",
    "Score extra box bonuses",
    "Suppress card display when dragging",
    "Suppress card animation",
    "Discard protect (confirm from popup menu)",
    "Warn if card is meldable",
    "Do not sort player's hand",
    "Ace can meld high",
    "When sorting, sort within suits",
    "Display suit groups at staggered height levels",
    "Quick display (do not pause)",
    "Suppress highlighting when discards are taken",
    "Suppress highlighting when stock card is taken",
    "Display cards face up...",
    "...but only at the end of a round",
    "Show final discard",
    "Display deadwood counter",
    "Hollywood scoring",
    "Series scoring",
    "Do not offer exchange of lead when declining opening discard",
    "Double Gin (all eleven cards)",
    "May layoff on other's gin",
    "Must gin (no deadwood)",
    "Tolbeck Gin (single suit bonus)",
    "Oklahoma Gin (variable knock)",
    "Melds of same rank only",
    "Melds of runs only",
    "Double score when spade",
    "Include bonuses in shutout",
    "Suppress Tool Tips",
    "Warn if missed layoff",
    "In the title bar",
    "In the status bar (and suppress status messages)",
    "Use standard mousepointer icons",
    "Do not wait for silence between sounds and related actions",
    "Deal cards silently",
    "3 extra boxes for Gin Off ",
    "Hide Rules/Points panel",
};

// The points counters' captions and their steps (small, large).
struct CounterLook {
  const char* Caption;
  int Small, Large;
};
constexpr CounterLook kCounters[6] = {{"Points per game", 25, 50}, {"Winning bonus", 10, 50}, {"Points", 5, 50},
                                      {"Undercut", 5, 50},        {"Gin", 5, 50},          {"Gin Off", 5, 50}};

constexpr int PreviewWidth = 71, PreviewHeight = 96;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString ColourCss(long back, long text) {
  const QColor b(FromStoredColour(back)), t(FromStoredColour(text));
  return QString("background-color: %1; color: %2;").arg(b.name(), t.name());
}

template <class T>
T* Named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace

Config::Config(GinTable& window) : QDialog(&window), w_(window) {
  setObjectName("Config");
  setWindowTitle("Gin Rummy Preferences");
  setModal(true);
  Build();
  Connect();
  model.onShowStandardBack = [this](int n) { ShowStandardBack(n); };
  model.onShowCustomBack = [this] { ShowCustomBack(); };
  model.onTextBoxColours = [this] {
    const QString css = ColourCss(w_.game().PrefDialogBackColor, 0);
    for (QLineEdit* box : {txtSoundFileName, txtMusicFileName, txtSpeechFont, txtSpeechDict}) box->setStyleSheet(css);
  };
  model.onHide = [this] { hide(); };
  model.onHelp = [this](int context) {
    ShowHelp(this, platform::ConvertPath(platform::ProgramFolder(), "\\gorvikmy.hlp"), context);
  };
  model.chooseColour = [this](long start) {
    const QColor chosen = QColorDialog::getColor(QColor(FromStoredColour(start)), this, "Color");
    return chosen.isValid() ? platform::forms::ToStoredColour(chosen.rgb()) : start;
  };
}

void Config::Build() {
  auto* outer = new QVBoxLayout(this);
  SSTab1 = Named(new QTabWidget(this), "SSTab1");
  outer->addWidget(SSTab1);
  for (int i = 0; i < OptionBoxes; ++i)
    optnum[static_cast<std::size_t>(i)] = Named(new QCheckBox(kBoxCaptions[static_cast<std::size_t>(i)]), QString("optnum_%1").arg(i));
  auto box = [this](int n) { return optnum[static_cast<std::size_t>(n)]; };
  auto button = [](const char* caption, const char* name) { return Named(new QPushButton(caption), name); };
  auto radio = [](const char* caption, const QString& name) { return Named(new QRadioButton(caption), name); };
  auto label = [](const char* text, const char* name) {
    auto* l = Named(new QLabel(text), name);
    l->setWordWrap(true);
    return l;
  };
  // A tab with its frames, one below the other.
  auto tab = [this](const char* caption) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    SSTab1->addTab(page, caption);
    return layout;
  };
  auto frame = [](QVBoxLayout* tabLayout, const char* title, std::initializer_list<QWidget*> widgets) {
    auto* g = new QGroupBox(title);
    auto* layout = new QVBoxLayout(g);
    for (QWidget* w : widgets) layout->addWidget(w);
    tabLayout->addWidget(g);
    return g;
  };
  auto row = [](std::initializer_list<QWidget*> widgets) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) layout->addWidget(w);
    return holder;
  };

  // 0 Screen
  QVBoxLayout* t = tab("Screen");
  cboScreenSize = Named(new QComboBox, "cboScreenSize");
  Command6 = button("Browse...", "Command6");
  Command7 = button("Browse...", "Command7");
  frame(t, "Main Window Size", {cboScreenSize});
  frame(t, "Appearance", {row({box(1), Command6}), row({box(2), Command7}), box(3), box(54)});
  frame(t, "Alternative Game Scores Display Location", {box(48), box(49)});
  t->addStretch();
  // 1 Colors
  t = tab("Colors");
  QWidget* targets = new QWidget;
  auto* grid = new QVBoxLayout(targets);
  for (int i = 0; i < 10; ++i) {
    optColor[static_cast<std::size_t>(i)] = radio(ColourTargetNames[static_cast<std::size_t>(i)], QString("optColor_%1").arg(i));
    grid->addWidget(optColor[static_cast<std::size_t>(i)]);
  }
  frame(t, "Target", {targets});
  Label2 = label("", "Label2");
  Label3 = label("", "Label3");
  Label3->setMinimumHeight(32);
  Label3->setAlignment(Qt::AlignCenter);
  Option1[1] = radio("Text", "Option1_1");
  Option1[0] = radio("Back", "Option1_0");
  Command2 = button("New Color", "Command2");
  Command1 = button("Black", "Command1");
  Preview = button("Preview", "Preview");
  frame(t, "Color", {Label2, Label3, row({Option1[1], Option1[0]}), row({Command2, Command1, Preview})});
  Command8 = button("Start Over", "Command8");
  Command10 = button("Defaults", "Command10");
  frame(t, "Reset", {row({Command8, Command10})});
  // 2 Cards
  t = tab("Cards");
  cboCardSize = Named(new QComboBox, "cboCardSize");
  optCardResize[0] = radio("Do not automatically resize", "optCardResize_1");
  optCardResize[1] = radio("Resize per window size", "optCardResize_2");
  optCardResize[2] = radio("Resize to largest possible", "optCardResize_3");
  frame(t, "Card && Font Size", {cboCardSize, optCardResize[0], optCardResize[1], optCardResize[2]});
  frame(t, "True Corners", {box(17)});
  t->addStretch();
  // 3 Card Back
  t = tab("Card Back");
  for (int i = 0; i < 2; ++i) {
    CardBack[static_cast<std::size_t>(i)] = Named(new QLabel, QString("CardBack_%1").arg(i));
    picPoint[static_cast<std::size_t>(i)] = Named(new QLabel(QString::fromUtf8("\u25B6")), QString("picPoint_%1").arg(i));
  }
  optCardBack[0] = radio("Standard", "optCardBack_0");
  optCardBack[1] = radio("Custom", "optCardBack_1");
  Combo1 = Named(new QComboBox, "Combo1");
  Command13 = button("Browse...", "Command13");
  Label16 = label("", "Label16");
  frame(t, "Selection",
        {row({CardBack[0], CardBack[1]}), row({picPoint[0], optCardBack[0], Combo1}),
         row({picPoint[1], optCardBack[1], Command13}), Label16});
  t->addStretch();
  // 4 Dealing
  t = tab("Dealing");
  frame(t, "Cut", {box(7)});
  frame(t, "Quicker Deal", {box(8), box(52)});
  t->addStretch();
  // 5 Animation
  t = tab("Animation");
  cboAnimateSpeed = Named(new QComboBox, "cboAnimateSpeed");
  frame(t, "Animation Speed", {cboAnimateSpeed, box(20)});
  Label10 = label(
      "The 32-bit version of Gin Rummy requires that one of the Drag and Drop options be selected.  This is due to "
      "graphics instability which would occur if a card display were dragged with a custom mousepointer.",
      "Label10");
  frame(t, "Drag and Drop", {box(19), box(50)});
  t->addWidget(Label10);
  t->addStretch();
  // 6 Sound
  t = tab("Sound");
  t->addWidget(box(5));
  QWidget* events = new QWidget;
  auto* eventLayout = new QVBoxLayout(events);
  for (int i = 0; i < SoundEvents; ++i) {
    optSound[static_cast<std::size_t>(i)] = radio(SoundEventNames()[static_cast<std::size_t>(i)], QString("optSound_%1").arg(i));
    eventLayout->addWidget(optSound[static_cast<std::size_t>(i)]);
  }
  txtSoundFileName = Named(new QLineEdit, "txtSoundFileName");
  txtSoundFileName->setReadOnly(true);
  Command15 = button("Test", "Command15");
  Command16 = button("Clear", "Command16");
  Command14 = button("Browse...", "Command14");
  SoundFrames.push_back(frame(t, "Sound File Selection", {events, txtSoundFileName, row({Command15, Command16, Command14})}));
  SoundSyncFrame = frame(t, "Sound Synchronization", {box(51)});
  Label7 = label("Your system is not configured to play sound effects.", "Label7");
  t->addWidget(Label7);
  t->addStretch();
  // 7 Music
  t = tab("Music");
  t->addWidget(box(4));
  txtMusicFileName = Named(new QLineEdit, "txtMusicFileName");
  txtMusicFileName->setReadOnly(true);
  Command19 = button("Test", "Command19");
  Command17 = button("Clear", "Command17");
  Command18 = button("Browse...", "Command18");
  MusicFrames.push_back(frame(t, "Current Music File Selection", {txtMusicFileName, row({Command19, Command17, Command18})}));
  static const char* const methods[] = {"Single File Play", "Repeat File Play", "Cycle through directory",
                                        "Random within directory"};
  QWidget* methodBox = new QWidget;
  auto* methodLayout = new QVBoxLayout(methodBox);
  for (int i = 0; i < 4; ++i) {
    optMusic[static_cast<std::size_t>(i)] = radio(methods[i], QString("optMusic_%1").arg(i));
    methodLayout->addWidget(optMusic[static_cast<std::size_t>(i)]);
  }
  MusicFrames.push_back(frame(t, "Play Method", {methodBox}));
  Label9 = label("Your system is not configured to play MIDI music.", "Label9");
  t->addWidget(Label9);
  t->addStretch();
  // 8 Speech
  t = tab("Speech");
  t->addWidget(box(6));
  txtSpeechFont = Named(new QLineEdit, "txtSpeechFont");
  Command21 = button("Browse...", "Command21");
  Command20 = button("Test", "Command20");
  auto levels = [&](std::array<QRadioButton*, 3>& buttons, const char* name, std::array<const char*, 3> captions,
                    const char* title) {
    auto* g = new QGroupBox(title);
    auto* layout = new QVBoxLayout(g);
    for (int i = 0; i < 3; ++i) {
      buttons[static_cast<std::size_t>(i)] = radio(captions[static_cast<std::size_t>(i)], QString("%1_%2").arg(name).arg(i));
      layout->addWidget(buttons[static_cast<std::size_t>(i)]);
    }
    return g;
  };
  QWidget* levelRow =
      row({levels(optPitch, "optPitch", {"High", "Medium", "Low"}, "Pitch"),
           levels(optTempo, "optTempo", {"Fast", "Medium", "Slow"}, "Tempo"),
           levels(optVolume, "optVolume", {"Loud", "Medium", "Quiet"}, "Volume")});
  SpeechFrames.push_back(frame(t, "Voice font", {txtSpeechFont, row({Command21, Command20}), levelRow}));
  txtSpeechDict = Named(new QLineEdit, "txtSpeechDict");
  Command22 = button("Browse...", "Command22");
  SpeechFrames.push_back(frame(t, "Phonetic Dictionary", {txtSpeechDict, Command22}));
  Label11 = label("Note: Sound/action synchronization is defined under the \"Sound\" tab.", "Label11");
  Label8 = label("Your system is not configured to play speech.", "Label8");
  t->addWidget(Label11);
  t->addWidget(Label8);
  t->addStretch();
  // 9 Automatic
  t = tab("Automatic");
  frame(t, "AutoStart", {box(13)});
  frame(t, "AutoResume", {box(14)});
  frame(t, "AutoMouse - Cards", {box(15)});
  frame(t, "AutoMouse - Dialogs", {box(16)});
  t->addStretch();
  // 10 Messages
  t = tab("Messages");
  Label6 = label("(Automatic when scoring in status bar - see \"Screen\" tab)", "Label6");
  frame(t, "Display Error Box", {box(9)});
  frame(t, "No Messages", {box(46), box(10), Label6});
  frame(t, "No Start Reminders", {box(11)});
  frame(t, "No Bell", {box(12)});
  t->addStretch();
  // 11 Player
  t = tab("Player");
  frame(t, "Discard Options", {box(21), box(22)});
  frame(t, "Sorting", {box(23), box(25)});
  frame(t, "Display Options", {box(33), box(26)});
  frame(t, "End of Round", {box(47)});
  t->addStretch();
  // 12 Opponent
  t = tab("Opponent");
  cboSkill = Named(new QComboBox, "cboSkill");
  frame(t, "Skill Level", {cboSkill});
  frame(t, "Display", {box(27), box(28), box(29)});
  frame(t, "Show Cards", {box(30), box(31)});
  frame(t, "End Of Round", {box(32)});
  t->addStretch();
  // 13 Rules
  t = tab("Rules");
  frame(t, "Starting", {box(36)});
  frame(t, "Melding", {box(24), box(42), box(43)});
  frame(t, "Alternative Scoring Methods", {box(34), box(35)});
  frame(t, "Gin Options", {box(39), box(38)});
  frame(t, "Gin Variations", {box(41), box(37), box(40)});
  t->addStretch();
  // 14 Points
  t = tab("Points");
  auto counter = [&](int i) {
    auto* s = Named(new QScrollBar(Qt::Vertical), QString("CountScroll_%1").arg(i));
    const CounterRange r = CounterRanges[static_cast<std::size_t>(i)];
    s->setRange(r.Min, r.Max);
    s->setSingleStep(kCounters[i].Small);
    s->setPageStep(kCounters[i].Large);
    s->setFixedHeight(40);
    CountScroll[static_cast<std::size_t>(i)] = s;
    CountLabel[static_cast<std::size_t>(i)] = Named(new QLabel, QString("CountLabel_%1").arg(i));
    return row({new QLabel(kCounters[i].Caption), s, CountLabel[static_cast<std::size_t>(i)]});
  };
  frame(t, "Game", {counter(0), counter(1)});
  frame(t, "Round Bonuses", {counter(4), counter(3), counter(5)});
  frame(t, "Box Bonus", {counter(2), box(18), box(53), box(45)});
  Opt1 = radio("Ace = Must gin", "Opt1");
  Opt2 = radio("Ace = One point deadwood", "Opt2");
  frame(t, "Oklahoma Gin", {Opt1, Opt2, box(44)});
  Command4 = button("Reset ", "Command4");
  t->addWidget(Command4);
  t->addStretch();

  Command3 = button("Help", "Command3");
  cmdOK = button("OK", "cmdOK");
  cmdCancel = button("Cancel", "cmdCancel");
  cmdApply = button("Apply", "cmdApply");
  cmdApply->setEnabled(false);
  outer->addWidget(row({box(0), Command3, cmdOK, cmdCancel, cmdApply}));
}

template <class F>
void Config::Act(F&& f) {
  if (syncing_) return;
  f();
  Sync();
}

void Config::Connect() {
  PreferenceModel& m = model;
  for (int i = 0; i < OptionBoxes; ++i)
    connect(optnum[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
            [this, i](bool on) { Act([&] { OptionBoxClicked(w_, model, i, on ? 1 : 0); }); });
  connect(cboScreenSize, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { Act([&] { ScreenSizeChosen(w_, model, i); }); });
  connect(cboCardSize, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { Act([&] { CardSizeChosen(w_, model, i); }); });
  for (int i = 0; i < 3; ++i)
    connect(optCardResize[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { CardResizeChosen(w_, model, i + 1); }); });
  for (int i = 0; i < 2; ++i)
    connect(optCardBack[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { CardBackKindChosen(w_, model, i); }); });
  connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([&] { StandardBackChosen(model, i); }); });
  connect(Command13, &QPushButton::clicked, this, [this] { Act([&] { BrowseCustomBack(w_, model); }); });
  connect(Command6, &QPushButton::clicked, this, [this] { Act([&] { BrowseEffectFile(w_, model, true); }); });
  connect(Command7, &QPushButton::clicked, this, [this] { Act([&] { BrowseEffectFile(w_, model, false); }); });
  connect(cboAnimateSpeed, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([&] { AnimationChosen(model, i); }); });
  connect(cboSkill, qOverload<int>(&QComboBox::activated), this, [this](int i) { Act([&] { SkillChosen(model, i); }); });
  connect(Opt1, &QRadioButton::clicked, this, [this] { Act([&] { AceRuleChosen(model, 1); }); });
  connect(Opt2, &QRadioButton::clicked, this, [this] { Act([&] { AceRuleChosen(model, 2); }); });
  connect(Command4, &QPushButton::clicked, this, [this] { Act([&] { ResetPointsClicked(model); }); });
  for (int i = 0; i < 6; ++i)
    connect(CountScroll[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, this,
            [this, i](int v) { Act([&] { CountScrolled(model, i, v); }); });
  for (int i = 0; i < 4; ++i)
    connect(optMusic[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { MusicMethodChosen(model, i); }); });
  for (int i = 0; i < SoundEvents; ++i)
    connect(optSound[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { SoundEventChosen(model, i); }); });
  connect(Command15, &QPushButton::clicked, this, [this] { Act([&] { SoundTest(w_, model); }); });
  connect(Command16, &QPushButton::clicked, this, [this] { Act([&] { SoundClear(model); }); });
  connect(Command14, &QPushButton::clicked, this, [this] { Act([&] { SoundBrowse(model); }); });
  connect(Command18, &QPushButton::clicked, this, [this] { Act([&] { MusicBrowse(model); }); });
  connect(Command17, &QPushButton::clicked, this, [this] { Act([&] { MusicClear(model); }); });
  connect(Command19, &QPushButton::clicked, this, [this] { Act([&] { MusicTest(w_, model); }); });
  for (int kind = 0; kind < 3; ++kind) {
    auto& group = kind == 0 ? optPitch : kind == 1 ? optTempo : optVolume;
    for (int i = 0; i < 3; ++i)
      connect(group[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
              [this, kind, i] { Act([&] { SpeechLevelChosen(w_, model, kind, i); }); });
  }
  connect(txtSpeechFont, &QLineEdit::textEdited, this, [this](const QString& s) {
    model.txtSpeechFont = s.toStdString();
    Act([&] { ControlChanged(model); });
  });
  connect(txtSpeechDict, &QLineEdit::textEdited, this, [this](const QString& s) {
    model.txtSpeechDict = s.toStdString();
    Act([&] { ControlChanged(model); });
  });
  connect(Command21, &QPushButton::clicked, this, [this] { Act([&] { SpeechBrowse(model, true); }); });
  connect(Command22, &QPushButton::clicked, this, [this] { Act([&] { SpeechBrowse(model, false); }); });
  connect(Command20, &QPushButton::clicked, this, [this] { Act([&] { SpeechTest(w_, model); }); });
  for (int i = 0; i < 10; ++i)
    connect(optColor[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { Act([&] { ColourTargetChosen(w_, model, i); }); });
  connect(Option1[1], &QRadioButton::clicked, this, [this] { Act([&] { model.ColourTextSelected = true; }); });
  connect(Option1[0], &QRadioButton::clicked, this, [this] { Act([&] { model.ColourTextSelected = false; }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Act([&] { NewColour(model); }); });
  connect(Command1, &QPushButton::clicked, this, [this] { Act([&] { BlackClicked(model); }); });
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
  connect(Command3, &QPushButton::clicked, this, [this] { Act([&] { HelpClicked(model); }); });
  (void)m;
}

void Config::Sync() {
  syncing_ = true;
  PreferenceModel& m = model;
  setWindowTitle(Q(m.Caption));
  for (int i = 0; i < OptionBoxes; ++i) {
    QCheckBox* b = optnum[static_cast<std::size_t>(i)];
    b->setChecked(m.optnum[i].Value == 1);
    b->setEnabled(m.optnum[i].Enabled);
    b->setVisible(m.optnum[i].Visible);
  }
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
  optCardBack[static_cast<std::size_t>(m.CardBackKind == 1)]->setChecked(true);
  picPoint[0]->setVisible(m.CardBackKind == 0);
  picPoint[1]->setVisible(m.CardBackKind == 1);
  Combo1->setEnabled(m.StandardBackListEnabled);
  Command13->setEnabled(m.CustomBrowseEnabled);
  Label16->setText(Q(m.Label16Text));
  (m.AceRule == 1 ? Opt1 : Opt2)->setChecked(true);
  for (int i = 0; i < 6; ++i) {
    CountScroll[static_cast<std::size_t>(i)]->setValue(CountScrollValue(i, m.CountValue[i]));
    CountLabel[static_cast<std::size_t>(i)]->setText(QString::number(m.CountValue[i]));
  }
  optSound[static_cast<std::size_t>(m.SoundEvent)]->setChecked(true);
  txtSoundFileName->setText(Q(m.txtSoundFileName));
  txtMusicFileName->setText(Q(m.txtMusicFileName));
  Command19->setText(Q(m.MusicTestCaption));
  Command19->setEnabled(m.MusicTestEnabled);
  optMusic[static_cast<std::size_t>(std::clamp(m.MusicMethod, 0, 3))]->setChecked(true);
  optPitch[static_cast<std::size_t>(m.PitchButton)]->setChecked(true);
  optTempo[static_cast<std::size_t>(m.TempoButton)]->setChecked(true);
  optVolume[static_cast<std::size_t>(m.VolumeButton)]->setChecked(true);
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
  Option1[m.ColourTextSelected ? 1 : 0]->setChecked(true);
  Preview->setEnabled(m.PreviewEnabled);
  // The devices.
  for (QWidget* f : SoundFrames) f->setVisible(m.SoundControlsVisible);
  SoundSyncFrame->setVisible(m.SoundSyncVisible);
  for (QWidget* f : SpeechFrames) f->setVisible(m.SpeechControlsVisible);
  for (QWidget* f : MusicFrames) f->setVisible(m.MusicControlsVisible);
  Label11->setVisible(m.SpeechNoteVisible);
  Label7->setVisible(m.Label7Visible);
  Label8->setVisible(m.Label8Visible);
  Label8->setText(Q(m.Label8Text));
  Label9->setVisible(m.Label9Visible);
  if (SSTab1->currentIndex() != m.Tab) {
    SSTab1->setCurrentIndex(m.Tab);
    previousTab_ = m.Tab;
  }
  cmdApply->setEnabled(m.ApplyEnabled);
  syncing_ = false;
}

void Config::ShowStandardBack(int number) {
  const gin::Game& g = w_.game();
  const int width = static_cast<int>(PreviewWidth * g.PixelScaleX), height = static_cast<int>(PreviewHeight * g.PixelScaleY);
  QImage preview(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  preview.fill(Qt::white);
  if (!w_.CardImages.isNull()) {
    QPainter p(&preview);
    p.drawImage(QRect(0, 0, preview.width(), preview.height()), w_.CardImages,
                QRect((number + 1) * g.CardWidth, gin::SpecialRow * g.CardHeight, g.CardDrawWidth, g.CardHeight));
  }
  CardBack[0]->setPixmap(QPixmap::fromImage(preview));
}

void Config::ShowCustomBack() {
  CardBack[1]->clear();
  const std::string file = GinTable::ResolvePicturePath(model.PendingCustomCardFile);
  if (model.PendingCustomCardFile.empty()) return;
  const auto picture = platform::forms::LoadPicture(file);
  if (!picture) return;  // a picture that cannot be read leaves the box empty
  const gin::Game& g = w_.game();
  const int width = static_cast<int>(PreviewWidth * g.PixelScaleX), height = static_cast<int>(PreviewHeight * g.PixelScaleY);
  QImage preview(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  {
    QPainter p(&preview);
    p.drawImage(QRect(0, 0, preview.width(), preview.height()), *picture);
  }
  w_.FrameCardPicture(preview, preview.width(), preview.height(), qRgb(192, 192, 192));
  CardBack[1]->setPixmap(QPixmap::fromImage(preview));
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

Config& PreferencesDialog(GinTable& w) {
  if (auto* c = w.findChild<Config*>("Config", Qt::FindDirectChildrenOnly)) return *c;
  return *new Config(w);
}

Config& OpenPreferencesDialog(GinTable& w) {
  Config& c = PreferencesDialog(w);
  PreferenceModel& m = c.model;
  const gin::Game& g = w.game();
  c.adjustSize();
  const QRect main = w.geometry();
  c.move(main.x() + (main.width() - c.width()) / 2,
         main.y() + (main.height() - c.height()) / 2 + static_cast<int>(10 * g.PixelScaleY));
  m.Tab = 0;
  m.ApplyEnabled = false;
  m.Visible = false;
  m.PreferencesActivated = false;
  FillPreferencesDialog(w, m);
  m.HelpContext = 2001;
  m.ColorWarningShown = false;
  c.Sync();
  c.show();
  return c;
}

void ShowPreferencesDialog(GinTable& w) {
  Config& c = OpenPreferencesDialog(w);
  w.BoxOpened();
  c.exec();
}

bool GinTable::PreferencesVisible() const {
  const auto* c = findChild<Config*>("Config", Qt::FindDirectChildrenOnly);
  return c && c->isVisible();
}

void GinTable::UnloadPreferencesWindow() {
  if (auto* c = findChild<Config*>("Config", Qt::FindDirectChildrenOnly)) {
    c->hide();
    c->deleteLater();
  }
}

}  // namespace table
