/*
 * Modal option dialogs that show settings of the game and write the user's choices back to it. A
 * caller constructs one and calls Form_Load to place and fill it before running it; each
 * activation calls Form_Activate again, and done stores the place and runs the closing work. The
 * speed, aggressiveness and visibility dialogs change the game as soon as a control is used, while
 * the hand arrangement is gathered from its controls only at closing. All of them work directly on
 * the Game they were given, which must outlive them.
 */
#include "bridge/ui/option_dialogs.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <span>

#include "bridge/game/game.h"
#include "bridge/game/settings.h"
#include "bridge/game/table_layout.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/table.h"
#include "platform/runtime/conventions.h"

namespace bridge::ui {

namespace {

// Places are stored in twips and Qt works in pixels. The cast drops any fraction toward zero, so a
// place turned to pixels and back can lose some twips.
int TwipsToPx(int twips) { return static_cast<int>(twips / TwipsPerPixel); }
int PxToTwips(int px) { return static_cast<int>(px * TwipsPerPixel); }

QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QRadioButton(caption, parent);
  b->setObjectName(name);
  return b;
}

// A column of option buttons that exclude each other and nothing else.
QButtonGroup* Group(QWidget* parent) {
  // Radio buttons with the same parent exclude each other by default. Without a group of its own,
  // a choice in one column would clear the choices in the others.
  auto* group = new QButtonGroup(parent);
  group->setExclusive(true);
  return group;
}

}  // namespace

// ---- shared ----

bool TopLevelPlacesApply() { return !QGuiApplication::platformName().startsWith("wayland"); }

// The place is held by reference, so done writes straight into the game's stored setting.
OptionDialog::OptionDialog(Game& g, WindowPlace& place, bool notReadyIsMaximized, bool writesFile, QWidget* parent)
    : QDialog(parent), g_(g), place_(place), notReadyIsMaximized_(notReadyIsMaximized), writesFile_(writesFile) {
  setModal(true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// Picks the stored pair for the main window's present state: 2 takes the maximized pair, 1 takes
// none, anything else the normal pair. Before the main window is ready, notReadyIsMaximized_
// forces the maximized pair. Null means that the place is neither applied nor stored.
int* OptionDialog::PairLeft() {
  if (g_.MainWindowState == 1 || !TopLevelPlacesApply()) return nullptr;
  const bool max = g_.MainWindowState == 2 || (notReadyIsMaximized_ && !g_.MainWindowReady);
  return max ? &place_.MaximizedLeft : &place_.NormalLeft;
}

// Follows the choice PairLeft made, so that left and top always come from the same pair and are
// null together.
int* OptionDialog::PairTop() {
  int* left = PairLeft();
  if (left == nullptr) return nullptr;
  return left == &place_.MaximizedLeft ? &place_.MaximizedTop : &place_.NormalTop;
}

// Must run before the dialog is shown. LoadControls runs only here, while Form_Activate runs again
// on later activations and so has to bear repetition.
void OptionDialog::Form_Load() {
  if (int* left = PairLeft()) {
    const QPoint at(TwipsToPx(*left), TwipsToPx(*PairTop()));
    if (pos() != at) move(at);
  }
  LoadControls();
  Form_Activate();
}

bool OptionDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return QDialog::event(event);
}

// Accepting and rejecting both end here and the result is not looked at, so cancelling keeps the
// changes too. closed_ lets the closing work run once even if done is called again.
void OptionDialog::done(int result) {
  if (!closed_) {
    closed_ = true;
    // Comes before the file is written, so that settings stored by Form_Unload are in the game by
    // then.
    Form_Unload();
    int* left = PairLeft();
    int* top = PairTop();
    // The comparison is in pixels: a dialog that was not moved keeps its exact stored twips
    // instead of a rounded copy. The pair is chosen afresh, so a main window maximized in the
    // meantime sends the place to the maximized pair.
    if (left != nullptr && (TwipsToPx(*left) != x() || TwipsToPx(*top) != y())) {
      *left = PxToTwips(x());
      *top = PxToTwips(y());
    }
    if (writesFile_) WriteIniFile(g_);
  }
  QDialog::done(result);
}

// ---- FormSetSpeed ----

FormSetSpeed::FormSetSpeed(Game& g, QWidget* parent) : OptionDialog(g, g.SetSpeedPlace, true, true, parent) {
  setObjectName("FormSetSpeed");
  setWindowTitle("SetSpeed");
  auto* grid = new QGridLayout(this);
  // One row of the dialog: the members that receive its two widgets, their object names, the
  // caption and the pause it sets.
  struct Spec {
    QScrollBar** bar;
    const char* barName;
    QLineEdit** text;
    const char* textName;
    const char* caption;
    int* pause;
  };
  const Spec specs[] = {
      {&ScrollWaitAfterBid, "ScrollWaitAfterBid", &TextPAB, "TextPAB", "Pause After Bid", &g.PauseAfterBid},
      {&ScrollWaitAfterAllBids, "ScrollWaitAfterAllBids", &textPAAB, "textPAAB", "Pause After All Bids",
       &g.PauseAfterAllBids},
      {&ScrollWaitAfterCard, "ScrollWaitAfterCard", &TextPACP, "TextPACP", "Pause After Card Played",
       &g.PauseAfterCard},
      {&ScrollWaitAfterTrick, "ScrollWaitAfterTrick", &TextPATP, "TextPATP", "Pause After Trick Played",
       &g.PauseAfterTrick},
  };
  int row = 0;
  for (const Spec& s : specs) {
    auto* caption = new QLabel(s.caption, this);
    auto* text = new QLineEdit(this);
    text->setObjectName(s.textName);
    text->setMaxLength(5);
    text->setFixedWidth(48);
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(s.barName);
    bar->setRange(0, MaxPause);
    bar->setMinimumWidth(200);
    grid->addWidget(caption, 2 * row, 1);
    grid->addWidget(text, 2 * row + 1, 0);
    grid->addWidget(bar, 2 * row + 1, 1);
    *s.bar = bar;
    *s.text = text;
    // Form_Activate refills the widgets from this record; the pause is a pointer into the game,
    // not a copy.
    rows_[static_cast<std::size_t>(row)] = {bar, text, s.pause};
    // Every step and every change of the bar sets its pause at once; typing changes nothing.
    connect(bar, &QScrollBar::valueChanged, this, [text, pause = s.pause](int value) {
      *pause = value;
      text->setText(QString::fromStdString(platform::Str(value)));
    });
    ++row;
  }
}

void FormSetSpeed::Form_Activate() {
  for (const Row& r : rows_) {
    // With signals on, setValue would run the handler that writes the pause. A stored -5 would be
    // clamped to 0 by the bar and the 0 written back; blocked, the setting stays -5.
    const QSignalBlocker quiet(r.bar);
    r.bar->setValue(*r.pause);
  }
  // The blocked bars did not update their texts, so these are set here, from the stored pause and
  // not from the bar. Anything typed into them is replaced.
  for (const Row& r : rows_) r.text->setText(QString::fromStdString(platform::Str(*r.pause)));
}

// ---- FormPlayerAggressiveness ----

namespace {
// The position is the stored level, from 0 for Timid to 4 for Reckless.
const char* const Levels[] = {"Timid", "Cautious", "Normal", "Aggressive", "Reckless"};
}

FormPlayerAggressiveness::FormPlayerAggressiveness(Game& g, QWidget* parent)
    : OptionDialog(g, g.PlayerAggressivenessPlace, false, true, parent) {
  setObjectName("FormPlayerAggressiveness");
  setWindowTitle("Player Aggressiveness");
  auto* grid = new QGridLayout(this);
  // Left to right: North, South, East, West.
  const std::pair<int, const char*> columns[] = {{North, "N"}, {South, "S"}, {East, "E"}, {West, "W"}};
  for (int i = 0; i < 5; ++i) grid->addWidget(new QLabel(Levels[i], this), i + 1, 0);
  int col = 1;
  for (const auto& [seat, head] : columns) {
    grid->addWidget(new QLabel(head, this), 0, col, Qt::AlignCenter);
    QButtonGroup* group = Group(this);
    for (int i = 0; i < 5; ++i) {
      QRadioButton* b = Option(this, QString("%1Aggress(%2)").arg(head).arg(i), QString());
      Column(seat)[static_cast<std::size_t>(i)] = b;
      group->addButton(b, i);
      grid->addWidget(b, i + 1, col, Qt::AlignCenter);
      // clicked comes from the user and not from setChecked, so filling the controls does not
      // write to the settings.
      connect(b, &QRadioButton::clicked, this, [this, seat = seat, i] { Aggress_Click(seat, i); });
    }
    ++col;
  }
}

// Any seat other than North, East and West gets South's column.
std::array<QRadioButton*, 5>& FormPlayerAggressiveness::Column(int seat) {
  switch (seat) {
    case North: return NAggress;
    case East: return EAggress;
    case West: return WAggress;
    default: return SAggress;
  }
}

void FormPlayerAggressiveness::LoadControls() {
  for (int seat = 1; seat <= Seats; ++seat) {
    const int level = g_.Aggressiveness(seat);
    // A level outside 0 to 4 checks no button in its column, and the setting stays as it is until
    // one is clicked.
    if (level >= 0 && level <= 4) Column(seat)[static_cast<std::size_t>(level)]->setChecked(true);
  }
}

void FormPlayerAggressiveness::Aggress_Click(int seat, int index) {
  g_.Aggressiveness(seat) = index;
  Column(seat)[static_cast<std::size_t>(index)]->setChecked(true);
}

// ---- FormWhosVisible ----

FormWhosVisible::FormWhosVisible(Game& g, QWidget* parent) : OptionDialog(g, g.WhosVisiblePlace, true, true, parent) {
  setObjectName("FormWhosVisible");
  setWindowTitle("Who Should be Seen");
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("S", this), 0, 0, Qt::AlignCenter);
  ButtonVisibleSouth = Option(this, "ButtonVisibleSouth(1)", "Visible");
  ButtonVisibleSouth->setChecked(true);
  // Alone in an exclusive group and already checked, this button cannot be cleared by a click. It
  // has no handler, so South's visibility is not changed by this dialog.
  Group(this)->addButton(ButtonVisibleSouth);
  grid->addWidget(ButtonVisibleSouth, 1, 0);
  // Seat 0 stands for the ALL column, here and in Column and ButtonVisible_Click.
  const std::pair<int, const char*> columns[] = {{East, "E"}, {North, "N"}, {West, "W"}, {0, "ALL"}};
  // Indexed by seat number, which relies on East, North and West being 2, 3 and 4.
  const char* const names[] = {"", "", "ButtonVisibleEast", "ButtonVisibleNorth", "ButtonVisibleWest"};
  int col = 1;
  for (const auto& [seat, head] : columns) {
    grid->addWidget(new QLabel(head, this), 0, col, Qt::AlignCenter);
    QButtonGroup* group = Group(this);
    const QString name = seat == 0 ? QString("ButtonVisibleAll") : QString(names[seat]);
    for (int index : {1, 0}) {
      QRadioButton* b = Option(this, QString("%1(%2)").arg(name).arg(index), index == 1 ? "Visible" : "Invisible");
      Column(seat)[static_cast<std::size_t>(index)] = b;
      group->addButton(b);
      grid->addWidget(b, index == 1 ? 1 : 2, col);
      connect(b, &QRadioButton::clicked, this, [this, seat = seat, index] { ButtonVisible_Click(seat, index); });
    }
    ++col;
  }
}

std::array<QRadioButton*, 2>& FormWhosVisible::Column(int seat) {
  switch (seat) {
    case East: return ButtonVisibleEast;
    case North: return ButtonVisibleNorth;
    case West: return ButtonVisibleWest;
    default: return ButtonVisibleAll;
  }
}

void FormWhosVisible::LoadControls() {
  bool all = true;
  for (int seat : {East, North, West}) {
    Column(seat)[g_.SeatVisible(seat) ? 1 : 0]->setChecked(true);
    all = all && g_.SeatVisible(seat);
  }
  // The ALL column starts with a choice only when all four seats are visible. With West hidden,
  // for example, or with all three hidden, neither of its buttons is checked.
  if (all && g_.SeatVisible(South)) ButtonVisibleAll[1]->setChecked(true);
}

void FormWhosVisible::ButtonVisible_Click(int seat, int index) {
  const bool visible = index == 1;
  if (seat != 0) {
    Column(seat)[static_cast<std::size_t>(index)]->setChecked(true);
    g_.SeatVisible(seat) = visible;
    return;
  }
  // ALL sets East, North and West alike and leaves South alone. The setChecked calls do not emit
  // clicked, so the seats' own handlers do not run and the settings are written here.
  ButtonVisibleAll[static_cast<std::size_t>(index)]->setChecked(true);
  for (int s : {East, North, West}) {
    Column(s)[static_cast<std::size_t>(index)]->setChecked(true);
    g_.SeatVisible(s) = visible;
  }
}

// ---- FormArrangeHands ----

namespace {

// The index is both the box's slot in Checksuit and the number in its object name.
struct BoxSpec {
  int index;
  const char* caption;
};
// The groups, each a run of boxes whose index is the digit it names (the trumps' digit is
// the index less 10).
const BoxSpec SuitOrderBoxes[] = {{1, "Majors Left of Minors"}, {2, "Minors Left of Majors"},
                                  {3, "Majors in the Middle"}, {4, "Minors in the Middle"}};
const BoxSpec ColourBoxes[] = {{5, "Short Suits on End"}, {6, "Black on the Left"}, {7, "Red on the Left"}};
const BoxSpec AceBoxes[] = {{8, "Aces on the Left"}, {9, "Aces on the Right"}};
const BoxSpec TrumpBoxes[] = {{11, "Trump on the Left"}, {12, "Trump on the Right"}};

// The first and last box of the group a box is in.
std::pair<int, int> GroupOf(int index) {
  if (index <= 4) return {1, 4};
  if (index <= 7) return {5, 7};
  if (index <= 9) return {8, 9};
  return {11, 12};
}

}  // namespace

FormArrangeHands::FormArrangeHands(Game& g, QWidget* parent) : OptionDialog(g, g.ArrangeHandsPlace, true, false, parent) {
  setObjectName("FormArrangeHands");
  setWindowTitle("Hand Arrangement");
  auto* box = new QHBoxLayout(this);
  auto* checks = new QVBoxLayout;
  box->addLayout(checks);
  for (const auto& group : {std::span<const BoxSpec>(SuitOrderBoxes), std::span<const BoxSpec>(ColourBoxes),
                            std::span<const BoxSpec>(AceBoxes), std::span<const BoxSpec>(TrumpBoxes)}) {
    for (const BoxSpec& s : group) {
      auto* c = new QCheckBox(s.caption, this);
      c->setObjectName(QString("Checksuit(%1)").arg(s.index));
      Checksuit[static_cast<std::size_t>(s.index)] = c;
      checks->addWidget(c);
      // A change of the box, by a click or by the code, is its click.
      connect(c, &QCheckBox::toggled, this, [this, index = s.index] { Checksuit_Click(index); });
    }
    checks->addSpacing(6);
  }
  auto* pips = new QGridLayout;
  box->addLayout(pips);
  pips->addWidget(new QLabel("Pips on the", this), 0, 0);
  pips->addWidget(new QLabel("Left or Right", this), 0, 1);
  // In each pair button 1 means pips on the left and button 0 pips on the right; only the left one
  // carries the seat's name.
  const std::pair<std::array<QRadioButton*, 2>*, const char*> seats[] = {
      {&PipSouth, "South"}, {&PipWest, "West"}, {&PipNorth, "North"}, {&PipEast, "East"}};
  int row = 1;
  for (const auto& [pair, name] : seats) {
    QButtonGroup* group = Group(this);
    for (int index : {1, 0}) {
      QRadioButton* b = Option(this, QString("Pip%1(%2)").arg(name).arg(index), index == 1 ? name : "");
      (*pair)[static_cast<std::size_t>(index)] = b;
      group->addButton(b);
      pips->addWidget(b, row, index == 1 ? 0 : 1);
    }
    ++row;
  }
  pips->setRowStretch(row, 1);
}

void FormArrangeHands::Form_Activate() {
  const std::pair<std::array<QRadioButton*, 2>*, bool> pips[] = {
      {&PipSouth, g_.PipSouth}, {&PipWest, g_.PipWest}, {&PipNorth, g_.PipNorth}, {&PipEast, g_.PipEast}};
  // Unlike the boxes, these buttons have no handler; their state is read at closing.
  for (const auto& [pair, left] : pips) (*pair)[left ? 1 : 0]->setChecked(true);
  // The stored code again, whatever was changed since: every box clear, then the four named.
  const int code = g_.ArrangementCode;
  // Any value but 0 makes Checksuit_Click return at once, so clearing the boxes does not run their
  // handlers. Slots without a box, such as 0 and 10, are skipped.
  guard_ = -1;
  for (QCheckBox* c : Checksuit)
    if (c) c->setChecked(false);
  guard_ = 0;
  // Takes the code apart by digits: trumps, suit order, colours, aces. 2169 gives 12, 1, 6 and 9:
  // trump on the right, majors left of minors, black on the left, aces on the right. A trump digit
  // of 0 becomes 10, which is outside its group.
  const int named[] = {code / 1000 % 10 + 10, code / 100 % 10, code / 10 % 10, code % 10};
  const std::pair<int, int> groups[] = {{11, 12}, {1, 4}, {5, 7}, {8, 9}};
  for (int i = 0; i < 4; ++i) {
    // A digit that is no box of its group (0 among them) checks none.
    if (named[i] >= groups[i].first && named[i] <= groups[i].second)
      Checksuit[static_cast<std::size_t>(named[i])]->setChecked(true);
  }
}

// Keeps at most one box of a group checked. Without the guard, checking 1 would uncheck 2, whose
// own toggle would then uncheck 1 again. Unchecking a box also comes here and can leave its group
// empty.
void FormArrangeHands::Checksuit_Click(int index) {
  if (guard_ != 0) return;
  guard_ = index;
  const auto [first, last] = GroupOf(index);
  for (int i = first; i <= last; ++i)
    if (i != index) Checksuit[static_cast<std::size_t>(i)]->setChecked(false);
  guard_ = 0;
}

// The reverse of the split in Form_Activate: boxes 12, 1, 6 and 9 give 2000 + 100 + 60 + 9 = 2169.
// A group with nothing checked adds the digit 0.
int FormArrangeHands::ArrangementCodeFromBoxes() const {
  auto checked = [this](int i) { return Checksuit[static_cast<std::size_t>(i)]->isChecked(); };
  auto first = [&](int from, int to) {
    for (int i = from; i <= to; ++i)
      if (checked(i)) return i;
    return 0;
  };
  const int t = checked(11) ? 1 : checked(12) ? 2 : 0;
  return 1000 * t + 100 * first(1, 4) + 10 * first(5, 7) + first(8, 9);
}

// Called once, from done. The new code is stored before SortHands is given the game, and the four
// pip flags before SetPipOrder is called, so both find the new settings. g_.ops must be set by
// then.
void FormArrangeHands::Form_Unload() {
  g_.ArrangementCode = ArrangementCodeFromBoxes();
  SortHands(g_);
  g_.PipSouth = PipSouth[1]->isChecked();
  g_.PipNorth = PipNorth[1]->isChecked();
  g_.PipEast = PipEast[1]->isChecked();
  g_.PipWest = PipWest[1]->isChecked();
  g_.ops->SetPipOrder();
}

}  // namespace bridge::ui
