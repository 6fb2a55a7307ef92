/*
 * Runs the program's main window: it builds the menus and child windows, loads and saves the
 * settings, and carries out the drawing and waiting that the hand cycle asks for. The hand cycle
 * is an ordinary call that returns when play is over; while it needs time or an answer, WaitLoops
 * runs a nested event loop. Gestures mostly pass through Handle, which runs the engine's handler
 * on the shared Game and then wakes the waits to test their conditions again. Closing during a
 * hand or a statistics run therefore only raises a request, and the window closes once that call
 * has returned.
 */
#include "bridge/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QColorDialog>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "bridge/bidding/auction.h"
#include "bridge/bidding/explain.h"
#include "bridge/game/deal_cycle.h"
#include "bridge/game/game.h"
#include "bridge/game/human_actions.h"
#include "bridge/game/hand_cycle.h"
#include "bridge/game/settings.h"
#include "bridge/game/stats.h"
#include "bridge/game/window_places.h"
#include "bridge/game/table_layout.h"
#include "bridge/play/cards.h"
#include "bridge/ui/form_stats.h"
#include "bridge/ui/form_the_hands.h"
#include "bridge/ui/help_texts.h"
#include "bridge/ui/option_dialogs.h"
#include "bridge/ui/record_windows.h"
#include "bridge/ui/text_windows.h"
#include "platform/runtime/conventions.h"
#include "platform/runtime/paths.h"

namespace bridge::ui {

namespace {

constexpr const char* Apology =
    "I am sorry I failed you on this logic I hope to clean up all these hole on a future Demo.";
// The size the window is held to when it is neither maximized nor minimized; Form_Resize puts it
// back after a change.
constexpr int NormalWidthTwips = 6300;
constexpr int NormalHeightTwips = 5150;

// The fraction is cut off, so several twip values share a pixel: at 15 twips a pixel, 100 and 104
// both give 6. Code that asks whether a window has moved must therefore compare pixels, not twips.
int TwipsToPx(int twips) { return static_cast<int>(twips / TwipsPerPixel); }

// The lowest byte is red, then green, then blue, so 0x0000FF is pure red.
// MenuSetBackgroundColor_Click packs a chosen colour in the same order.
QColor ColourOf(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// Halves of a quick trick as the number-to-text function writes them (" 2", " 2.5").
std::string HalvesText(int halves) {
  // Odd counts are divided by 2.0 because integer division would lose the half: 5 must give 2.5,
  // not 2. Even counts stay integers, so 4 gives 2.
  return halves % 2 == 0 ? platform::Str(halves / 2) : platform::Str(halves / 2.0);
}

}  // namespace

// ---- the waits ----

void WaitLoops::Run(QEventLoop& loop, const std::function<bool()>& done) {
  // The entry lives on this call's stack and active_ holds only its address, so it must be taken
  // out again before returning, or Wake would follow a dangling pointer. Waits can nest, because
  // an event served by this loop may start another one; hence a list.
  Entry entry{&loop, done};
  active_.push_back(&entry);
  loop.exec();
  active_.erase(std::find(active_.begin(), active_.end(), &entry));
}

// The condition is tested before the loop starts because there is no timer here: if it already
// held, the loop would sit until some later Wake. Whoever makes the condition true must call Wake
// afterwards.
void WaitLoops::Until(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  Run(loop, done);
}

// Ends at the timeout or at the first Wake that finds stop true, whichever comes first. A time of
// zero or less still serves the pending events once, so the window stays responsive.
void WaitLoops::For(int ms, const std::function<bool()>& stop) {
  if (stop()) return;
  if (ms <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(ms);
  Run(loop, stop);
}

// Quitting only marks a loop; its entry is erased later, when Run resumes, so active_ does not
// change during this walk. An outer loop that is told to quit returns only after the loops nested
// inside it have returned.
void WaitLoops::Wake() {
  for (Entry* e : active_)
    if (e->done()) e->loop->quit();
}

// ---- the window ----

MDIKELV::MDIKELV(Game& g, QWidget* parent) : QMainWindow(parent), g_(g) {
  setObjectName("MDIKELV");
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("MDIClient");
  setCentralWidget(mdi_);
  // The menus can be built before the child windows because their handlers capture this and read
  // the window pointers only when an item is triggered.
  BuildMenus();

  table_ = new FormTheHands(g_, library_);
  bids_ = new FormAllBidsTable(g_);
  cardsPlayed_ = new FormCardsPlayed;
  score_ = new FormScore;
  why_ = new FormWhy(g_);
  for (QWidget* child : std::initializer_list<QWidget*>{table_, bids_, cardsPlayed_, score_, why_}) {
    // The table has no caption bar; the floating windows stay in front of it.
    QMdiSubWindow* sub = mdi_->addSubWindow(
        child, child == table_ ? Qt::FramelessWindowHint : Qt::SubWindow | Qt::WindowStaysOnTopHint);
    // Keeps the sub-window and its child alive after a close, so the pointers held here stay valid
    // and the same window can be shown again.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(child->windowTitle());
    sub->installEventFilter(this);
    sub->adjustSize();
    sub->hide();
  }
  // Connected only after the children are added, so activations during the adding do not store or
  // move any window's place.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) { SubWindowActivated(sub); });
  continue_ = new FormContinue(this);
  continue_->onContinue = [this] {
    // The flag must be cleared before Wake, since Wake tests the wait's condition just once and
    // would otherwise leave the loop running.
    g_.WaitingForYou = false;
    waits_.Wake();
  };

  table_->onBidClick = [this](int i) { Handle([&] { BidTableClick(g_, i); }); };
  table_->onBidRightPress = [this](int i) { Handle([&] { BidTableRightPress(g_, i); }); };
  table_->onCardRightPress = [this](int i) { Handle([&] { CardsRightPress(g_, i); }); };
  table_->onTableRightPress = [this] { Handle([&] { TableRightPress(g_); }); };
  table_->onRewind = [this] { Handle([&] { ComRewindClick(g_); }); };
  table_->onEnterDuringPlay = [this] { Handle([&] { EnterKeyDuringPlay(g_); }); };
  table_->onCardClick = [this](int i) {
    if (testRunning_) return;
    // Index 0 is the deck. While ChangeCardBack is set, a click on it goes to CardsClick like one
    // on any other card; otherwise it starts a hand through MenuDeal_Click, which does its own
    // Handle call when it needs one.
    if (i == 0 && !g_.ChangeCardBack) {
      // The deck: the Continue window goes, the deck hides, and a hand starts.
      continue_->hide();
      table_->ShowDeck(false);
      MenuDeal_Click();
      return;
    }
    Handle([&] { CardsClick(g_, i); });
  };
}

MDIKELV::~MDIKELV() {
  // The MDI area's children go after this object: their activation changes reach nothing here.
  disconnect(mdi_, nullptr, this, nullptr);
  // Nothing may call a window that is gone.
  static SilentTableOps silent;
  if (g_.ops == this) g_.ops = &silent;
}

// Gives null for an unregistered name. The callers here use the result directly, so a name must
// match one given to AddItem or to a submenu in BuildMenus.
QAction* MDIKELV::Menu(const std::string& name) const {
  const auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

QMdiSubWindow* MDIKELV::SubWindowOf(QWidget* child) const {
  for (QMdiSubWindow* sub : mdi_->subWindowList())
    if (sub->widget() == child) return sub;
  return nullptr;
}

// Connects to triggered, which Qt emits for a user's choice but not for setChecked. Marks can
// therefore be set from code without running their handlers. For a checkable item, checked is the
// state after the click. Without onClick the item is only registered, and the caller may connect
// it itself.
QAction* MDIKELV::AddItem(QMenu* menu, const std::string& name, const QString& caption, bool check,
                          const std::function<void(bool)>& onClick) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromStdString(name));
  a->setCheckable(check);
  menus_[name] = a;
  if (onClick)
    connect(a, &QAction::triggered, this, [this, onClick](bool checked) {
      Handle([&] { onClick(checked); });
    });
  return a;
}

void MDIKELV::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto submenu = [&](const std::string& name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QString::fromStdString(name));
    menus_[name] = m->menuAction();
    return m;
  };
  // Marks that only change their option here (the settings file writes them at exit).
  auto mark = [](bool& option) { return [&option](bool checked) { option = checked; }; };

  QMenu* file = submenu("MenuFile", "&File");
  AddItem(file, "MenuTest", "Test", true, [this](bool checked) { MenuTest_Click(checked); })->setVisible(false);
  // Swaps the statistics window and the table: one is shown as the other hides. EnsureStats has to
  // come first, because statsWindow_ does not exist before it.
  AddItem(file, "MenuStats", "Stats", true, [this](bool checked) {
    EnsureStats();
    ShowChild(statsWindow_, checked);
    if (checked) {
      statsWindow_->Mirror();
      SubWindowOf(table_)->hide();
    } else {
      ShowTable();
    }
  })->setVisible(false);
  // Connected outside Handle because MenuDeal_Click chooses for itself between a command to the
  // running hand and a new hand started from the event loop.
  AddItem(file, "MenuDeal", "&Deal", false);
  connect(Menu("MenuDeal"), &QAction::triggered, this, [this] { MenuDeal_Click(); });
  AddItem(file, "MenuExit", "E&xit", false);
  connect(Menu("MenuExit"), &QAction::triggered, this, [this] {
    g_.Quitting = true;
    close();
  });

  QMenu* options = submenu("MenuOptions", "&Options");
  AddItem(options, "MenuBestHands", "&Best Hands", true, [this](bool checked) {
    g_.MenuBestHands = checked;
    // Best and worst hands exclude each other. The inner assignment clears the other option and
    // its value false also clears that item's mark, so the two cannot drift apart.
    if (checked) Menu("MenuWorstHands")->setChecked(g_.MenuWorstHands = false);
  });
  AddItem(options, "MenuWorstHands", "&Worst Hands", true, [this](bool checked) {
    g_.MenuWorstHands = checked;
    if (checked) Menu("MenuBestHands")->setChecked(g_.MenuBestHands = false);
  });
  AddItem(options, "MenuSameDealer", "Same &Dealer", true, [this](bool) {
    g_.SameDealer = !g_.SameDealer;
    g_.MenuSameDealer = g_.SameDealer;
    Menu("MenuSameDealer")->setChecked(g_.SameDealer);
  });
  AddItem(options, "MenuSameHand", "Same Ha&nd", true, [this](bool) {
    // Either the option or its mark set counts as on.
    const bool on = g_.SameHand || g_.MenuSameHand;
    // Both flags are brought to the same value whatever they were: if only one of them was set,
    // the item counts as on and this click turns both off.
    g_.SameHand = g_.MenuSameHand = !on;
    Menu("MenuSameHand")->setChecked(!on);
  });
  AddItem(options, "MenuSetSpeed", "&Set Speed", false, [this](bool) { OpenDialog<FormSetSpeed>(); });
  AddItem(options, "MenuSetAggressiveness", "Set &Aggressiveness", false,
          [this](bool) { OpenDialog<FormPlayerAggressiveness>(); });
  AddItem(options, "MenuSetBackgroundColor", "Set Background &Color", false,
          [this](bool) { MenuSetBackgroundColor_Click(); });
  AddItem(options, "MenuSetHandArrangement", "Set &Hand Arrangement", false,
          [this](bool) { OpenDialog<FormArrangeHands>(); });
  // The handler made by mark keeps a reference to the option inside the Game, so the Game must
  // outlive these menu items.
  AddItem(options, "MenuPlayHandsOnly", "Play Hands &Only", true, mark(g_.MenuPlayHandsOnly));
  AddItem(options, "MenuBoundsCheck", "&Throw Out Bad Hands", true, mark(g_.MenuBoundsCheck));

  QMenu* view = submenu("MenuView", "&View");
  AddItem(view, "MenuShowBids", "Show &Bids", false, [this](bool) { ShowChild(bids_, true); });
  AddItem(view, "MenuShowCardsPlayed", "Show &Cards Played", false, [this](bool) { ShowChild(cardsPlayed_, true); });
  AddItem(view, "MenuShowScore", "Show &Score", false, [this](bool) { ShowChild(score_, true); });
  // The mark matters at once only while the human is to call: clearing it moves the focus to the
  // pass button, setting it moves the focus to the suggestion. A negative suggestion leaves the
  // focus alone, and a redouble uses the double button, which serves both calls.
  AddItem(view, "MenuShowCompBid", "Show Computer &Bid", true, [this](bool checked) {
    g_.MenuShowCompBid = checked;
    if (!g_.BiddingInProgress || !g_.AwaitingHumanCall) return;
    if (!checked) {
      table_->FocusBidButton(Pass);
      return;
    }
    const int suggestion = g_.Bids(g_.HumanSeat, g_.AuctionRound);
    if (suggestion >= 0) table_->FocusBidButton(suggestion == Redouble ? Double : suggestion);
  });
  AddItem(view, "MenuShowComputerPlay", "Show Computer &Play", true, [this](bool checked) {
    g_.MenuShowComputerPlay = checked;
    if (g_.PlayInProgress && g_.AwaitingHumanCard) table_->SetPointer(checked);
  });
  AddItem(view, "MenuShowCards", "Show C&ards", false, [this](bool) {
    OpenDialog<FormWhosVisible>();
    if (g_.TableLoaded)
      for (int seat = 1; seat <= Seats; ++seat) table_->FlipTheCards(seat);
  });
  // Label 29 of the bids window holds South's points and label 32, in the next item, the quick
  // tricks. DisplayInfo fills the same two labels after a deal, so a change of index has to be
  // made in both places.
  AddItem(view, "MenuShowPoints", "Show P&oints", true, [this](bool checked) {
    g_.MenuShowPoints = checked;
    if (bidsShown_)
      bids_->labelTableofBids[29]->setText(
          checked ? QString::fromStdString(platform::Str(g_.HandInfo(South).Points)) : QString());
  });
  AddItem(view, "MenuShowQuickTricks", "Show &Quick Tricks", true, [this](bool checked) {
    g_.MenuShowQuickTricks = checked;
    if (bidsShown_)
      bids_->labelTableofBids[32]->setText(
          checked ? QString::fromStdString(HalvesText(g_.HandInfo(South).QuickTricks)) : QString());
  });
  AddItem(view, "MenuShowSplashScreen", "Show Splash Scree&n", false, [this](bool) {
    FormSplash1 intro(g_, this);
    intro.Form_Load();
    intro.exec();
  })->setVisible(false);
  // Unloading after hiding matters because ShowChild runs the Why window's Form_Load only while it
  // reports that it is not loaded.
  AddItem(view, "MenuWhy", "Why", true, [this](bool checked) {
    g_.MenuWhy = checked;
    ShowChild(why_, checked);
    if (!checked) why_->Unload();
  });
  AddItem(view, "MenuShowWonLostRubbers", "RubbersWon\\Lost", false);
  AddItem(view, "MenuHandNumber", "HandNumber", false);
  // Checked while the author's text is open.
  AddItem(view, "MenuShowResume", "Show Resum&e", true, [this](bool) {
    QAction* item = Menu("MenuShowResume");
    item->setChecked(true);
    FormResume text(resumePrinted_, this);
    text.Form_Load();
    text.exec();
    item->setChecked(false);
  })->setVisible(false);

  QMenu* up = submenu("MenuAllwaysUp", "&Always Up");
  AddItem(up, "MenuBidsUp", "&Bids", true, [this](bool checked) {
    g_.MenuBidsUp = checked;
    // Clearing the mark during the bidding does not take the bids away while they are needed;
    // EndAuction hides the window when the calls are over.
    if (checked || !g_.BiddingInProgress) ShowChild(bids_, checked);
  });
  AddItem(up, "MenuCardsPlayedUp", "&Cards Played", true, [this](bool checked) {
    g_.MenuCardsPlayedUp = checked;
    ShowChild(cardsPlayed_, checked);
  });
  AddItem(up, "MenuScoreUp", "&Score", true, [this](bool checked) {
    g_.MenuScoreUp = checked;
    // Clearing the mark hides the score at once only during play. If it is cleared during the
    // bidding, EndAuction does the hiding.
    if (checked || g_.PlayInProgress) ShowChild(score_, checked);
  });

  QMenu* help = submenu("MenuHelp", "&Help");
  // The help and About boxes only inform: their answer is kept nowhere.
  AddItem(help, "MenuMouse", "&Mouse", false, [this](bool) {
    MessageBox(QMessageBox::Information, QString(), HelpText("MenuMouse"));
  });
  QMenu* about = help->addMenu("About &Bridge");
  about->setObjectName("MenuAboutBridge");
  menus_["MenuAboutBridge"] = about->menuAction();
  const std::pair<const char*, const char*> topics[] = {{"MenuHelpConventions", "Conventions"},
                                                        {"MenuHelpDefense", "Defense"},
                                                        {"MenuHelpOffense", "Offense"},
                                                        {"MenuHelpPoints", "Points"}};
  // The name is copied into each handler as a string, because a structured binding belongs to this
  // loop and the handler runs long after it.
  for (const auto& [name, caption] : topics)
    AddItem(about, name, caption, false, [this, item = std::string(name)](bool) {
      MessageBox(QMessageBox::NoIcon, ProgramTitle, HelpText(item));
    });
  AddItem(help, "MenuAbout", "&About", false,
          [this](bool) { MessageBox(QMessageBox::NoIcon, ProgramTitle, AboutText()); });

  // The hidden items stay hidden until this chord shows them for the rest of the run.
  auto* chord = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), this);
  chord->setContext(Qt::WindowShortcut);
  connect(chord, &QShortcut::activated, this, [this] { ShowHiddenItems(); });
}

namespace {

// The window's side of the statistics run, as handlers.
struct WindowStatsHooks : StatsRunHooks {
  // Each of these must be set before the run starts, since calling an empty std::function throws.
  // RunTest sets all five.
  std::function<bool()> stop;
  std::function<void()> started, changed;
  std::function<void(Game&)> dealt, bid;
  bool StopRequested() override { return stop(); }
  void RunStarted() override { started(); }
  void Dealt(Game& g) override { dealt(g); }
  void Bid(Game& g) override { bid(g); }
  void BoxesChanged() override { changed(); }
};

}  // namespace

// The statistics and their window are made on first use, and later calls return at once. The
// statistics come first because the window is built on a reference to them.
void MDIKELV::EnsureStats() {
  if (stats_) return;
  stats_ = std::make_unique<Statistics>(StatsFolder(g_));
  stats_->files.onFailure = [this](const std::string& message) { ShowMessage(message); };
  statsWindow_ = new FormStats(*stats_);
  QMdiSubWindow* sub = mdi_->addSubWindow(statsWindow_, Qt::SubWindow);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->setWindowTitle(statsWindow_->windowTitle());
  sub->installEventFilter(this);
  sub->adjustSize();
  sub->move(TwipsToPx(FormStats::LeftTwips), TwipsToPx(FormStats::TopTwips));
  sub->hide();
}

// Checking starts the run now or, if a hand is in progress, after that hand has been given up.
// Unchecking ends a running test by request, or otherwise gives the human the South seat back, and
// in both cases cancels a start that is still pending.
void MDIKELV::MenuTest_Click(bool checked) {
  if (!checked) {
    // The run stops at once: every wait ends, and the run's end writes the summary.
    if (testRunning_)
      RaiseNewDealRequest(g_, false);
    else
      g_.HumanSeat = South;
    testAfterHand_ = false;
    return;
  }
  if (testRunning_) return;
  if (g_.HandCycleRunning) {
    // The hand in progress is abandoned; the run starts once the hand cycle has returned.
    testAfterHand_ = true;
    // Uses the same request as closing the program, which makes the hand cycle return. The code
    // after the cycle in MenuDeal_Click sees testAfterHand_, withdraws Quitting and starts the run
    // instead of closing.
    CloseRequested(g_);
    return;
  }
  // Deferred to the event loop so that the menu handler, and the Handle call around it, finish
  // before the long run begins.
  QTimer::singleShot(0, this, [this] { RunTest(); });
}

void MDIKELV::RunTest() {
  // Tested again because time has passed since the run was scheduled: a hand may have started, the
  // program may be closing, or the item may have been unchecked.
  if (testRunning_ || g_.HandCycleRunning || g_.Quitting || !Menu("MenuTest")->isChecked()) return;
  EnsureStats();
  testRunning_ = true;
  g_.RestartRequest = 0;
  WindowStatsHooks hooks;
  // Stopping is read from the menu mark itself, so unchecking Test is enough to end the run at its
  // next check.
  hooks.stop = [this] { return g_.Quitting || !Menu("MenuTest")->isChecked(); };
  hooks.started = [this] {
    ShowChild(statsWindow_, false);
    Menu("MenuStats")->setChecked(false);
    ShowTable();
  };
  hooks.dealt = [this](Game&) { HandDealt(); };
  hooks.bid = [this](Game&) { EndAuction(); };
  hooks.changed = [this] {
    if (statsWindow_->isVisible()) statsWindow_->Mirror();
  };
  RunStatistics(g_, *stats_, MaxStatsDeals, &hooks);
  // However it ended: the human's seat back, Test unchecked, no hand in play.
  testRunning_ = false;
  g_.RestartRequest = 0;
  g_.WaitingForYou = false;
  g_.HumanSeat = South;
  g_.PlayInProgress = false;
  g_.BiddingInProgress = false;
  Menu("MenuTest")->setChecked(false);
  statsWindow_->Mirror();
  table_->ShowDeck(true);
  // A close during the run was ignored by closeEvent and only noted in Quitting. With testRunning_
  // now false, this second close can go through.
  if (g_.Quitting) close();
}

// The table and the statistics window give no value. The callers use this to leave them out of the
// storing, placing and hiding rules of the floating windows.
std::optional<FloatingWindow> MDIKELV::FloatingOf(QWidget* child) const {
  if (child == bids_) return FloatingWindow::AllBidsTable;
  if (child == cardsPlayed_) return FloatingWindow::CardsPlayed;
  if (child == score_) return FloatingWindow::Score;
  if (child == why_) return FloatingWindow::Why;
  return std::nullopt;
}

// Keeps a window that nobody moved from drifting through rounding. At 15 twips a pixel, a stored
// 100 stands on pixel 6; while the window is still there the result is 100, not 6 * 15 = 90. Moved
// to pixel 7, it gives 105.
WindowGeometry MDIKELV::GeometryOf(QWidget* child, FloatingWindow w) const {
  // Where a stored value still names the pixel the window stands on, the stored value counts.
  const QRect at = SubWindowOf(child)->geometry();
  const PlacePair pair = PairFor(w, g_.MainWindowState, g_.MainWindowReady, false);
  const WindowGeometry stored = pair == PlacePair::None ? WindowGeometry{} : StoredGeometry(g_, w, pair);
  auto twips = [](int px, int storedTwips) {
    return TwipsToPx(storedTwips) == px ? storedTwips : static_cast<int>(px * TwipsPerPixel);
  };
  // The fields are filled by position, height before width, so the order must follow
  // WindowGeometry.
  return {twips(at.x(), stored.left), twips(at.y(), stored.top), twips(at.height(), stored.height),
          twips(at.width(), stored.width)};
}

void MDIKELV::Form_Activate(QWidget* child) {
  const std::optional<FloatingWindow> w = FloatingOf(child);
  if (!w) return;
  const std::optional<WindowGeometry> to =
      PlaceOnActivation(g_, *w, g_.MainWindowState, g_.MainWindowReady, GeometryOf(child, *w));
  if (!to) return;
  QMdiSubWindow* sub = SubWindowOf(child);
  sub->hide();
  sub->move(TwipsToPx(to->left), TwipsToPx(to->top));
  sub->show();
}

// The place is stored before the window may be hidden, and only if it is still visible, so a
// window that was already closed does not store a place here. The settings file is written only
// when StorePlace asks for it.
void MDIKELV::Form_Deactivate(QWidget* child) {
  const std::optional<FloatingWindow> w = FloatingOf(child);
  if (!w) return;
  QMdiSubWindow* sub = SubWindowOf(child);
  if (sub->isVisible()) {
    const StoreOutcome out =
        StorePlace(g_, *w, StoreEvent::Deactivation, g_.MainWindowState, g_.MainWindowReady, GeometryOf(child, *w));
    if (out.writeFile) WriteIniFile(g_);
  }
  if (HidesOnFocusLoss(*w, g_, g_.BiddingInProgress)) sub->hide();
}

void MDIKELV::SubWindowActivated(QMdiSubWindow* sub) {
  QWidget* now = sub != nullptr ? sub->widget() : nullptr;
  if (now == active_) return;
  QWidget* before = active_;
  // Updated before the two handlers run, because they hide and show sub-windows and that can bring
  // another activation in here. The nested call then compares with the new window, not the old
  // one. A null window means that nothing is active, and then only the old one is told.
  active_ = now;
  if (before != nullptr) Form_Deactivate(before);
  if (now != nullptr) Form_Activate(now);
}

void MDIKELV::ShowHiddenItems() {
  for (const char* name : {"MenuTest", "MenuStats", "MenuShowSplashScreen", "MenuShowResume"})
    Menu(name)->setVisible(true);
}

void MDIKELV::MessageBox(int icon, const QString& title, const std::string& text) {
  QMessageBox box(static_cast<QMessageBox::Icon>(icon), title, QString::fromStdString(text), QMessageBox::Ok, this);
  box.exec();
}

// A chooseColour function, when set, takes the place of the standard colour dialog. Either way an
// empty result means cancel; the dialog reports that by an invalid colour.
void MDIKELV::MenuSetBackgroundColor_Click() {
  // A cancel ends the command with nothing changed and nothing written.
  const std::optional<QColor> chosen = chooseColour ? chooseColour(ColourOf(g_.BackgroundColor)) : [this] {
    const QColor c = QColorDialog::getColor(ColourOf(g_.BackgroundColor), this);
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
  }();
  if (!chosen) return;
  // The reverse of ColourOf: red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
  g_.BackgroundColor = chosen->red() | chosen->green() << 8 | chosen->blue() << 16;
  if (g_.MainWindowReady) mdi_->setBackground(ColourOf(g_.BackgroundColor));
  if (g_.TableLoaded) table_->BackColorChanged();
  WriteIniFile(g_);
  if (!g_.BiddingInProgress) return;
  // Each seat's last call again on the table, in the new colour.
  for (int seat = 1; seat <= Seats; ++seat) {
    int call = NoCall;
    if (seat == g_.HumanSeat) {
      // The human's call is taken from the round before the current one, so in round 1 there is
      // nothing to show. The other seats ask GetLastCall once a round has begun.
      if (g_.AuctionRound > 1) call = g_.Bids(g_.HumanSeat, g_.AuctionRound - 1);
    } else if (g_.AuctionRound > 0) {
      call = GetLastCall(g_, seat);
    }
    // A call holds the suit in its tens and the level in its units: 34 is passed on as suit 3,
    // level 4. Negative values mean no call and are skipped.
    if (call >= 0) table_->MakeBidVisible(seat, call / 10, call % 10);
  }
}

// Copies the loaded options to the menu marks. Since setChecked does not trigger the items, no
// window is opened and no option is toggled here; Form_Load opens the windows itself later.
void MDIKELV::ApplyMarks() {
  const std::pair<const char*, bool> marks[] = {
      {"MenuShowPoints", g_.MenuShowPoints},     {"MenuShowQuickTricks", g_.MenuShowQuickTricks},
      {"MenuBoundsCheck", g_.MenuBoundsCheck},   {"MenuCardsPlayedUp", g_.MenuCardsPlayedUp},
      {"MenuBidsUp", g_.MenuBidsUp},             {"MenuScoreUp", g_.MenuScoreUp},
      {"MenuSameDealer", g_.MenuSameDealer},     {"MenuWhy", g_.MenuWhy},
      {"MenuSameHand", g_.MenuSameHand},         {"MenuShowCompBid", g_.MenuShowCompBid},
      {"MenuShowComputerPlay", g_.MenuShowComputerPlay}, {"MenuBestHands", g_.MenuBestHands},
      {"MenuWorstHands", g_.MenuWorstHands},     {"MenuPlayHandsOnly", g_.MenuPlayHandsOnly},
  };
  for (const auto& [name, on] : marks) Menu(name)->setChecked(on);
  ApplySavedOptions(g_);
}

// False means the card library could not be loaded and the window has already been closed. The
// order of the rest matters: the settings come before the marks and colours that depend on them,
// and the window state must be known before any child is placed.
bool MDIKELV::Form_Load() {
  // 1-2. The card library in the program folder.
  const std::string folder = platform::ProgramFolder();
  if (library_.Load(folder) != platform::carddraw::CardLibrary::LoadResult::Loaded) {
    QMessageBox::critical(this, ProgramTitle, MissingLibraryMessage);
    unloaded_ = true;  // nothing was read, so nothing is written
    close();
    return false;
  }
  // The settings.
  LoadIniFile(g_);
  // 4-5.
  setWindowTitle(ProgramTitle);
  g_.HumanSeat = South;
  // 6-7.
  ApplyMarks();
  mdi_->setBackground(ColourOf(g_.BackgroundColor));
  g_.MainWindowReady = true;
  // The window opens maximized, so that the state is known before anything is placed.
  showMaximized();
  Form_Resize();
  // 8.
  if (g_.MenuCardsPlayedUp) ShowChild(cardsPlayed_, true);
  if (g_.MenuBidsUp) ShowChild(bids_, true);
  if (g_.MenuScoreUp) ShowChild(score_, true);
  // 9.
  int width = 0, height = 0;
  library_.cdtInit(width, height);
  // 10-12.
  table_->Form_Load();
  // From here on the operations that test TableLoaded, such as PutCard and SetPipOrder, reach the
  // table; before this they do nothing.
  g_.TableLoaded = true;
  ShowTable();
  Form_Resize();
  table_->SetPipOrder();
  table_->DrawDeck();
  table_->ShowDeck(true);
  // Set last, because it lets Form_Resize enforce the normal size and lets changeEvent show the
  // deck, neither of which should happen halfway through loading.
  loaded_ = true;
  return true;
}

void MDIKELV::ShowTable() {
  QMdiSubWindow* sub = SubWindowOf(table_);
  sub->show();
  sub->lower();  // the floating windows stay in front of the table
}

void MDIKELV::PlaceChild(QWidget* child, const WindowPlace& place) {
  QMdiSubWindow* sub = SubWindowOf(child);
  // State 1 is minimized, 2 maximized and 0 normal. Nothing is moved while minimized, and until
  // the main window is ready the maximized pair is used whatever the state.
  if (sub == nullptr || g_.MainWindowState == 1) return;
  const bool max = g_.MainWindowState == 2 || !g_.MainWindowReady;
  sub->move(TwipsToPx(max ? place.MaximizedLeft : place.NormalLeft), TwipsToPx(max ? place.MaximizedTop : place.NormalTop));
}

// The stored place is applied only when a hidden window is shown, so a visible one stays where the
// user dragged it. The two shown flags are set even by a request to hide; they tell the clearing
// code that the window has been used.
void MDIKELV::ShowChild(QWidget* child, bool shown) {
  QMdiSubWindow* sub = SubWindowOf(child);
  if (sub == nullptr) return;
  if (child == bids_) bidsShown_ = true;
  if (child == cardsPlayed_) cardsPlayedShown_ = true;
  if (!shown) {
    sub->hide();
    return;
  }
  if (!sub->isVisible()) {
    if (child == bids_) PlaceChild(child, g_.AllBidsTablePlace);
    if (child == cardsPlayed_) PlaceChild(child, g_.CardsPlayedPlace);
    if (child == score_) PlaceChild(child, g_.ScorePlace);
  }
  // The Why window's load places and sizes it and shows the chosen text; the table keeps the
  // focus.
  const bool loadWhy = child == why_ && !why_->Loaded();
  if (loadWhy) why_->Form_Load();
  sub->show();
  sub->raise();
  if (loadWhy && g_.TableLoaded) table_->setFocus();
}

void MDIKELV::Form_Resize() {
  if (isMinimized()) {
    g_.MainWindowState = 1;
    return;
  }
  g_.MainWindowState = isMaximized() || isFullScreen() ? 2 : 0;
  // Resizing brings another resize event and so another call of this method; the comparison ends
  // that chain once the size is right. At 15 twips a pixel the wanted size is 420 by 343.
  if (g_.MainWindowState == 0 && loaded_) {
    const QSize wanted(TwipsToPx(NormalWidthTwips), TwipsToPx(NormalHeightTwips));
    if (size() != wanted) resize(wanted);
  }
  // Resize events can arrive while the constructor has not yet made the table.
  if (table_ == nullptr) return;
  table_->Resize();
  if (QMdiSubWindow* sub = SubWindowOf(table_)) {
    sub->resize(table_->size());
    PlaceChild(table_, g_.TheHandsPlace);
  }
}

void MDIKELV::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void MDIKELV::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) Form_Resize();
  // Coming back to the program between hands shows the deck again, so that a new hand can be
  // started from it. During the bidding and the play it is left alone.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_ && !g_.BiddingInProgress &&
      !g_.PlayInProgress)
    table_->ShowDeck(true);
}

// A sub-window's close is always ignored and swallowed; where it is allowed, the window is hidden
// instead. The floating windows follow RefusesToClose, the table refuses unless the program is
// quitting, and the statistics window may always be hidden.
bool MDIKELV::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    if (sub != nullptr) {
      QWidget* child = sub->widget();
      const std::optional<FloatingWindow> w = FloatingOf(child);
      const bool refuse = w ? RefusesToClose(*w, g_, g_.BiddingInProgress, g_.Quitting) : child == table_;
      event->ignore();
      if (!refuse || g_.Quitting) {
        sub->hide();
        if (child == why_) why_->Unload();
      }
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Wake comes after the handler because the handler changes the flags that the waits test. Code
// that changes such a flag without going through here must call Wake itself.
void MDIKELV::Handle(const std::function<void()>& handler) {
  RunHandler(g_, handler);
  waits_.Wake();
}

// With a hand running, the command is handed to that hand and no second cycle is started.
// Otherwise the hand begins from the event loop, and the code after it decides what follows: the
// statistics run, closing, or nothing.
void MDIKELV::MenuDeal_Click() {
  // No hand runs inside the statistics run.
  if (g_.Quitting || testRunning_ || testAfterHand_) return;
  if (g_.HandCycleRunning) {
    Handle([this] { DealCommand(g_); });
    return;
  }
  // The hand cycle runs from the event loop, not inside the menu's own handling.
  QTimer::singleShot(0, this, [this] {
    // Two quick clicks can queue two of these calls. The second is served while the first hand
    // waits for events, finds the cycle running and returns.
    if (g_.HandCycleRunning || g_.Quitting) return;
    // The qualification is needed, since the plain name would find this member function. The call
    // returns only when the hand cycle has ended.
    bridge::MenuDeal_Click(g_);
    if (testAfterHand_) {
      // The hand was left for the statistics run, not for the end of the program.
      testAfterHand_ = false;
      g_.Quitting = false;
      g_.RestartRequest = 0;
      RunTest();
      return;
    }
    if (g_.Quitting) close();
  });
}

void MDIKELV::closeEvent(QCloseEvent* event) {
  // QueryUnload: the program is closing.
  g_.Quitting = true;
  // Cancels a statistics run that was waiting for the hand to end; otherwise the code after the
  // hand would withdraw Quitting and start that run instead of closing.
  testAfterHand_ = false;
  if (testRunning_) {
    // The run ends at its next check and closes the window then.
    RaiseNewDealRequest(g_, false);
    waits_.Wake();
    event->ignore();
    return;
  }
  if (g_.HandCycleRunning) {
    // The hand returns from every wait; the window closes once it has.
    CloseRequested(g_);
    waits_.Wake();
    event->ignore();
    return;
  }
  // Reached only when neither a hand nor a statistics run is on the call stack, so the settings
  // are written and the library is ended after their last use by the game.
  Form_Unload();
  event->accept();
  QApplication::quit();
}

void MDIKELV::Form_Unload() {
  // Makes a second close harmless, and keeps Form_Load's failure path from writing settings that
  // were never read.
  if (unloaded_) return;
  unloaded_ = true;
  continue_->hide();
  WriteIniFile(g_);
  library_.cdtTerm();
}

// ---- TableOps ----

void MDIKELV::LetEventsRun() { QCoreApplication::processEvents(); }

void MDIKELV::WaitForEvents(int hundredths) {
  // Hundredths of a second become milliseconds: 50 waits 500 ms. Giving up the hand ends the pause
  // early, as long as a Wake follows the request.
  waits_.For(10 * hundredths, [this] { return HandAbandoned(g_); });
}

void MDIKELV::ShowBidButtons() { table_->ShowBidButtons(); }

void MDIKELV::ShowCall(int seat, int strain, int level) {
  table_->MakeBidVisible(seat, strain, level);
  bids_->updatetable(strain, level);
}

void MDIKELV::WhyTextWithApology(const std::string& why) {
  std::string text = why;
  // A text under 12 characters counts as no real explanation. "Pass", with 4, gets the apology
  // added behind it, while a text of exactly 12 stays as it is.
  if (text.size() < 12) text += Apology;
  why_->TextWhy->setPlainText(QString::fromStdString(text));
}

void MDIKELV::TextWhyForCall(int suggestion) {
  if (!g_.MenuWhy || !g_.BiddingInProgress) return;
  // With ShowWhat on, the window tells what the suggested call would mean instead of why it was
  // chosen.
  if (g_.ShowWhat) {
    why_->TextWhy->setPlainText(QString::fromStdString(PreviewWhatText(g_, suggestion)));
    return;
  }
  WhyTextWithApology(g_.WhyText);
}

// The buttons and the explanation are ready before the wait begins. AwaitHumanCall receives the
// waiting as a function, which returns once a handler has cleared WaitingForYou or the hand has
// been given up.
int MDIKELV::WaitForHumanCall(Game& g, int suggestion) {
  table_->PrepareBidButtons();
  TextWhyForCall(suggestion);
  return AwaitHumanCall(g, [this] { waits_.Until([this] { return !g_.WaitingForYou || HandAbandoned(g_); }); });
}

void MDIKELV::PutCard(int seat, int slot) {
  if (g_.TableLoaded) table_->PutCard(seat, slot);
}

void MDIKELV::SetPipOrder() {
  if (g_.TableLoaded) table_->SetPipOrder();
}

// The take-back button and the raised card belong to this wait alone, so both are undone as soon
// as it returns, also when the hand was abandoned. The suggestion argument is not needed, because
// the table finds the suggested card in the game state.
int MDIKELV::WaitForHumanCard(Game& g, int /*seat*/, int /*suggestion*/) {
  table_->setFocus();
  table_->ComRewind->setEnabled(true);
  table_->SetPointer(g_.MenuShowComputerPlay);
  if (g_.MenuWhy) WhyTextWithApology(g_.WhyText);
  const int card =
      AwaitHumanCard(g, [this] { waits_.Until([this] { return !g_.AwaitingHumanCard || HandAbandoned(g_); }); });
  table_->ComRewind->setEnabled(false);
  table_->SetPointer(false);
  return card;
}

void MDIKELV::ShowPlayedCard(int seat, int card) {
  table_->ShowPlayedCard(seat, card);
  // Four places a trick, one for each seat: trick number 2 and seat 3 give 11. ShowTrickTaken
  // marks the winner with the same formula, so TrickNumber must not move on between the two calls.
  cardsPlayed_->ShowCard(4 * g_.TrickNumber + seat, card);
  if (table_->isVisible()) table_->setFocus();
}

void MDIKELV::ShowDummy() { table_->ShowDummyName(); }

void MDIKELV::ShowTrickTaken(int winner) {
  table_->ShowTrickTaken(winner);
  cardsPlayed_->MarkWinner(4 * g_.TrickNumber + winner);
}

std::string MDIKELV::ScoreCardGameCaption(int index) {
  if (index < 1 || index > 6) return {};
  return score_->LabelGame[static_cast<std::size_t>(index)]->text().toStdString();
}

void MDIKELV::ShowMessage(const std::string& text) {
  // The kind of box is chosen by comparing the text itself, so the failure must be reported with
  // exactly this constant to appear as critical.
  if (text == HandFailureMessage)
    QMessageBox::critical(this, ProgramTitle, QString::fromStdString(text));
  else
    QMessageBox::information(this, ProgramTitle, QString::fromStdString(text));
}

void MDIKELV::WaitForContinue(Game& g, const ContinuePrompt& prompt) {
  g.WaitingForYou = true;
  // Placed at its stored pair (the maximized one also while the main window is not ready).
  const int state = g_.MainWindowState;
  const bool max = state == 2 || !g_.MainWindowReady;
  WindowPlace& place = g_.ContinuePlace;
  // These are references into the stored place, so the assignments at the end change the setting
  // itself. Which pair they name is fixed now, even if the main window changes state during the
  // wait.
  int& left = max ? place.MaximizedLeft : place.NormalLeft;
  int& top = max ? place.MaximizedTop : place.NormalTop;
  const bool placed = state != 1 && TopLevelPlacesApply();
  if (placed) continue_->move(TwipsToPx(left), TwipsToPx(top));
  continue_->ShowPrompt(prompt);
  waits_.Until([this] { return !g_.WaitingForYou || HandAbandoned(g_); });
  // Closing stores the place when the window was moved, and writes the settings file.
  const QPoint at = continue_->pos();
  continue_->Restore();
  if (!placed || g_.MainWindowState == 1) return;
  const int nowLeft = static_cast<int>(at.x() * TwipsPerPixel), nowTop = static_cast<int>(at.y() * TwipsPerPixel);
  // An unmoved window keeps its stored twips and the file is not written. Comparing pixels is
  // essential, since the conversion back from pixels may differ from the stored value.
  if (TwipsToPx(left) == at.x() && TwipsToPx(top) == at.y()) return;
  left = nowLeft;
  top = nowTop;
  WriteIniFile(g_);
}

void MDIKELV::ShowWhyText(const std::string& text) { why_->TextWhy->setPlainText(QString::fromStdString(text)); }

void MDIKELV::ScoreCardChanged() {
  score_->ShowCard(g_.Score);
  Menu("MenuShowWonLostRubbers")->setText(QString::fromStdString(WonLostRubbersCaption(g_.Score)));
}

void MDIKELV::ShowScoreCard() { ShowChild(score_, true); }

void MDIKELV::ShowScoringTable() {
  table_->ShowDirectionLabels(false);
  table_->ShowDeck(true);
}

void MDIKELV::BeginHand() {
  continue_->Restore();
  if (g_.MenuWhy) ShowChild(why_, true);
  ShowTable();
  if (!g_.MenuPlayHandsOnly) ShowChild(score_, true);
  table_->ComRewind->hide();
}

void MDIKELV::ClearTableForNewHand() {
  // DisplayInfo replaces these two captions with the values of the hand, so they are set back
  // before South's new cards are dealt.
  Menu("MenuShowPoints")->setText("Show &Points");
  Menu("MenuShowQuickTricks")->setText("Show &Quick Tricks");
  if (g_.TableLoaded) table_->ClearTableForNewHand();
  if (bidsShown_) {
    bids_->Clear();
    if (!g_.MenuBidsUp) ShowChild(bids_, false);
  }
  if (cardsPlayedShown_) cardsPlayed_->Clear();
}

// The menu captions always take South's values, while the labels in the bids window are filled
// only if their marks are checked.
void MDIKELV::DisplayInfo() {
  const std::string points = platform::Str(g_.HandInfo(South).Points);
  const std::string quick = HalvesText(g_.HandInfo(South).QuickTricks);
  Menu("MenuShowPoints")->setText(QString::fromStdString("Points = " + points));
  Menu("MenuShowQuickTricks")->setText(QString::fromStdString("QT = " + quick));
  if (g_.MenuShowPoints) bids_->labelTableofBids[29]->setText(QString::fromStdString(points));
  if (g_.MenuShowQuickTricks) bids_->labelTableofBids[32]->setText(QString::fromStdString(quick));
}

// Also serves as the statistics run's hook after a deal, so it must not wait for the human. It
// replaces the game number with the table's new deal and opens the bids window whatever its mark
// says.
void MDIKELV::HandDealt() {
  table_->TxtGameNumber->hide();
  Menu("MenuHandNumber")->setText(QString::fromStdString("Hand # " + platform::Str(g_.HandNumber)));
  table_->deal();
  DisplayInfo();
  ShowChild(bids_, true);
}

void MDIKELV::EndAuction() {
  if (!g_.MenuScoreUp) ShowChild(score_, false);
  if (!g_.MenuBidsUp) ShowChild(bids_, false);
}

void MDIKELV::BeginPlay() {
  // The button appears disabled; WaitForHumanCard enables it only while the human is to play a
  // card. Raising it keeps it in front of the other controls on the table.
  table_->ComRewind->setEnabled(false);
  table_->ComRewind->show();
  table_->ComRewind->raise();
  ShowChild(cardsPlayed_, g_.MenuCardsPlayedUp);
}

void MDIKELV::EndPlay() { table_->ComRewind->hide(); }

bool MDIKELV::AskYesNo(const std::string& text) {
  return QMessageBox::question(this, ProgramTitle, QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void MDIKELV::HideBidButtons() { table_->HideBidButtons(); }

void MDIKELV::MakeBidVisible(int seat, int suit, int level) { table_->MakeBidVisible(seat, suit, level); }

void MDIKELV::ShowContract() { table_->ShowContract(); }

void MDIKELV::ShowCardsPlayed() { ShowChild(cardsPlayed_, true); }

void MDIKELV::ResetTableForm() {
  if (g_.TableLoaded) table_->ResetForm();
}

void MDIKELV::ClearCalls() {
  bids_->Clear();
  // Turns the 28 places into four rows of seven, both counted from 1: place 7 is player 1, place
  // 7; place 8 is player 2, place 1; place 28 is player 4, place 7.
  for (int place = 1; place <= 28; ++place) table_->PlaceBid((place - 1) / 7 + 1, (place - 1) % 7 + 1, 14);
  for (int seat = 1; seat <= Seats; ++seat) table_->MakeBidVisible(seat, 0, -1);
}

void MDIKELV::ShowHonours(Game& g, int holder, const ContinuePrompt& prompt) {
  // The statistics run plays unattended: nobody is there to press "Continue", so the honours are
  // shown without waiting (the run's only waits are the hand cycle's own pauses at their mark).
  table_->ShowHonourCards(holder, true);
  if (g.HumanSeat != 0) WaitForContinue(g, prompt);
  table_->ShowHonourCards(holder, false);
}

void MDIKELV::DrawDeck() { table_->DrawDeck(); }

void MDIKELV::FocusBidButton(int index) { table_->FocusBidButton(index); }

void MDIKELV::SetPointer(bool raise) { table_->SetPointer(raise); }

// Both windows are drawn from the game state, so the cards must already have been taken back in it
// before this is called.
void MDIKELV::ShowTakeBack() {
  table_->ShowTrickState();
  cardsPlayed_->Redraw(g_);
}

}  // namespace bridge::ui
