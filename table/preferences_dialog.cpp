/*
 * Builds the tabbed preferences dialog and keeps its controls in step with the model that holds
 * the values. Build makes the controls, ConnectPoints sends each use of the Points tab through Act
 * to a model routine, and Sync writes the model's values back into the controls. The model asks
 * for card-back previews through two hooks set in the constructor. The free functions at the end
 * find or create the single dialog of a table window, fill its model on opening and run it
 * modally.
 */
#include "table/preferences_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gin/layout.h"
#include "platform/forms/picture_loader.h"
#include "platform/forms/raster.h"
#include "table/table_window.h"

namespace table {


namespace {

// The position in this list is the box number passed to box() in Build: box(21), under Discard
// Options, is "Discard protect". Inserting or removing an entry shifts the caption of every later
// box, so new ones belong at the end.
const std::vector<std::string> kBoxCaptions = {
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
// One index serves this table, CounterRanges, CountScroll, CountLabel and the model's CountValue,
// so the rows must stay in this order. The tab shows them in another order: Round Bonuses lists 4,
// 3, 5, that is Gin, Undercut, Gin Off.
constexpr CounterLook kCounters[6] = {{"Points per game", 25, 50}, {"Winning bonus", 10, 50}, {"Points", 5, 50},
                                      {"Undercut", 5, 50},        {"Gin", 5, 50},          {"Gin Off", 5, 50}};

// The preview size before screen scaling. At a scale of 1.5 the previews come out 106 by 144
// pixels, as 106.5 is cut to a whole number.
constexpr int PreviewWidth = 71, PreviewHeight = 96;

}  // namespace

// A free function because its result goes to the base class constructor, which runs before any
// member of Config exists.
static framework::ConfigProfile Profile() {
  return {kBoxCaptions, {ColourTargetNames.begin(), ColourTargetNames.end()}, "Gin Rummy", "Gin Rummy Preferences"};
}

// Build has to come first: Opt1, Opt2 and Command4 hold no valid pointer until it has run, and
// ConnectPoints uses them.
Config::Config(GinTable& window) : ConfigOf(&window, Profile(), window) {
  Build();
  ConnectControls();
  ConnectPoints();
  model.onShowStandardBack = [this](int n) { ShowStandardBack(n); };
  model.onShowCustomBack = [this] { ShowCustomBack(); };
  // The colour is passed as a function, so each call reads the game's current preference and not
  // the one in force when the dialog was made.
  BindCommonViews(model, "\\gorvikmy.hlp", [this] { return w_.game().PrefDialogBackColor; });
}

void Config::Build() {
  auto label = [](const char* caption) { return new QLabel(caption); };
  auto radio = [](const char* caption, const char* name) {
    auto* r = new QRadioButton(caption);
    r->setObjectName(name);
    return r;
  };
  // The Points tab's counters.
  auto counter = [&](int i) {
    auto* s = new QScrollBar(Qt::Vertical);
    s->setObjectName(QString("CountScroll_%1").arg(i));
    const CounterRange r = CounterRanges[static_cast<std::size_t>(i)];
    // A minimum above zero moves the bar's value and emits valueChanged. Nothing hears it, since
    // ConnectPoints runs only after Build.
    s->setRange(r.Min, r.Max);
    s->setSingleStep(kCounters[i].Small);
    s->setPageStep(kCounters[i].Large);
    s->setFixedHeight(40);
    // Besides returning the row, the lambda records its bar and label. Sync and ConnectPoints walk
    // all six, so leaving a counter off the tabs would leave a null pointer for Sync to follow.
    CountScroll[static_cast<std::size_t>(i)] = s;
    CountLabel[static_cast<std::size_t>(i)] = new QLabel;
    CountLabel[static_cast<std::size_t>(i)]->setObjectName(QString("CountLabel_%1").arg(i));
    return Row({label(kCounters[i].Caption), s, CountLabel[static_cast<std::size_t>(i)]});
  };
  Opt1 = radio("Ace = Must gin", "Opt1");
  Opt2 = radio("Ace = One point deadwood", "Opt2");
  Command4 = new QPushButton("Reset ");
  Command4->setObjectName("Command4");
  BuildTabs({
      ScreenTab(54),
      ColorsTab(),
      CardsTab({}),
      CardBackTab(),
      DealingTab({}),
      AnimationTab(),
      SoundTab(),
      MusicTab(),
      SpeechTab(),
      AutomaticTab(),
      MessagesTab(46),
      {"Player",
       {{"Discard Options", {box(21), box(22)}},
        {"Sorting", {box(23), box(25)}},
        {"Display Options", {box(33), box(26)}},
        {"End of Round", {box(47)}}}},
      {"Opponent",
       {{"Skill Level", {cboSkill}},
        {"Display", {box(27), box(28), box(29)}},
        {"Show Cards", {box(30), box(31)}},
        {"End Of Round", {box(32)}}}},
      {"Rules",
       {{"Starting", {box(36)}},
        {"Melding", {box(24), box(42), box(43)}},
        {"Alternative Scoring Methods", {box(34), box(35)}},
        {"Gin Options", {box(39), box(38)}},
        {"Gin Variations", {box(41), box(37), box(40)}}}},
      {"Points",
       {{"Game", {counter(0), counter(1)}},
        {"Round Bonuses", {counter(4), counter(3), counter(5)}},
        {"Box Bonus", {counter(2), box(18), box(53), box(45)}},
        {"Oklahoma Gin", {Opt1, Opt2, box(44)}},
        {"", {Command4}}}},
  });
}

// The radio buttons use clicked, which setChecked does not emit, so Sync cannot trigger them. A
// scroll bar's valueChanged does fire on setValue, hence the syncing_ flag raised in Sync.
void Config::ConnectPoints() {
  connect(Opt1, &QRadioButton::clicked, this, [this] { Act([&] { AceRuleChosen(model, 1); }); });
  connect(Opt2, &QRadioButton::clicked, this, [this] { Act([&] { AceRuleChosen(model, 2); }); });
  connect(Command4, &QPushButton::clicked, this, [this] { Act([&] { ResetPointsClicked(model); }); });
  // The index is captured by value; a reference to i would dangle once the loop ends.
  for (int i = 0; i < 6; ++i)
    connect(CountScroll[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, this,
            [this, i](int v) { Act([&] { CountScrolled(model, i, v); }); });
}

// An AceRule of 1 selects Opt1 and any other value selects Opt2, so one of the two is always
// chosen.
void Config::Sync() {
  syncing_ = true;
  (model.AceRule == 1 ? Opt1 : Opt2)->setChecked(true);
  for (int i = 0; i < 6; ++i) {
    // The bar's position is derived from the count by CountScrollValue, while the label shows the
    // count itself; the two need not be equal.
    CountScroll[static_cast<std::size_t>(i)]->setValue(CountScrollValue(i, model.CountValue[i]));
    CountLabel[static_cast<std::size_t>(i)]->setText(QString::number(model.CountValue[i]));
  }
  syncing_ = false;
  SyncControls(model);
}

// Copies one back out of the card sheet, scaled to the preview. Backs start at the second column
// of the special row, so number 0 is read from x = CardWidth and number 3 from 4 * CardWidth. With
// no sheet loaded the preview stays white.
void Config::ShowStandardBack(int number) {
  const gin::Game& g = w_.game();
  const int width = static_cast<int>(PreviewWidth * g.PixelScaleX), height = static_cast<int>(PreviewHeight * g.PixelScaleY);
  // A very small scale could cut a side to 0, and a QImage without area cannot be painted on;
  // hence the minimum of 1.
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
  // Cleared before anything can fail, so both early returns leave an empty box and not the
  // previous picture.
  CardBack[1]->clear();
  const std::string file = GinTable::ResolvePicturePath(model.PendingCustomCardFile);
  if (model.PendingCustomCardFile.empty()) return;
  const auto picture = platform::forms::LoadPicture(file);
  if (!picture) return;  // a picture that cannot be read leaves the box empty
  const gin::Game& g = w_.game();
  const int width = static_cast<int>(PreviewWidth * g.PixelScaleX), height = static_cast<int>(PreviewHeight * g.PixelScaleY);
  QImage preview(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  {
    // The inner block ends the painter before FrameCardPicture works on the same image.
    QPainter p(&preview);
    p.drawImage(QRect(0, 0, preview.width(), preview.height()), *picture);
  }
  // Framed after the stretch, so the frame is made for the preview's size and is not scaled with
  // the picture.
  w_.FrameCardPicture(preview, preview.width(), preview.height(), qRgb(192, 192, 192));
  CardBack[1]->setPixmap(QPixmap::fromImage(preview));
}

// No pointer is kept: the dialog is looked up by object name among the window's direct children,
// and created only if that finds none.
Config& PreferencesDialog(GinTable& w) {
  if (auto* c = w.findChild<Config*>("Config", Qt::FindDirectChildrenOnly)) return *c;
  return *new Config(w);
}

Config& OpenPreferencesDialog(GinTable& w) {
  Config& c = PreferencesDialog(w);
  // The filling is handed over as a callback that captures locals by reference, so it must run
  // before this function returns.
  c.OpenOver(w.geometry(), w.game().PixelScaleY, [&] { FillPreferencesDialog(w, c.model); });
  return c;
}

void ShowPreferencesDialog(GinTable& w) {
  Config& c = OpenPreferencesDialog(w);
  // Called before exec, which does not return until the dialog is closed.
  w.BoxOpened();
  c.exec();
}

// Looks the dialog up directly, because PreferencesDialog would create one just to answer the
// question.
bool GinTable::PreferencesVisible() const {
  const auto* c = findChild<Config*>("Config", Qt::FindDirectChildrenOnly);
  return c && c->isVisible();
}

void GinTable::UnloadPreferencesWindow() {
  if (auto* c = findChild<Config*>("Config", Qt::FindDirectChildrenOnly)) {
    // Hiding makes PreferencesVisible false at once, while deleteLater puts the deletion off to
    // the event loop, so a handler of the dialog still running can finish.
    c->hide();
    c->deleteLater();
  }
}

}  // namespace table
