// The bridge program's option dialogs and menu rules, offscreen on the real windows: the
// arrangement boxes and the code they make, the pip stacking, the pauses, the bidding styles,
// whose cards are seen, where each dialog is kept, the check-mark pairings, the colour command,
// the help and About boxes and the hidden items. Focus and activation are driven through their
// handlers (offscreen focus is unreliable).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "bridge/game/game.h"
#include "bridge/game/settings.h"
#include "bridge/ui/form_the_hands.h"
#include "bridge/ui/help_texts.h"
#include "bridge/ui/main_window.h"
#include "bridge/ui/option_dialogs.h"
#include "bridge/ui/record_windows.h"
#include "platform/runtime/paths.h"
#include "bridge/ui/tests/test_support.h"

namespace bridge::ui {
namespace {

using testing_support::Shot;
using testing_support::WhileModal;

// Drives the option dialogs, record windows and menu items through their handlers and checks them
// against a shared Game and the settings file. A typical test fills Game fields, opens a dialog on
// that Game, clicks its widgets and reads the fields back. Where saving matters, a second Game
// reads the file from the same data folder. Tests that need menus or the table build the main
// window first with Started. Form_Load has to run before a dialog's widgets are examined, because
// it puts the stored settings into them, and the file is read back only after the dialog is
// closed.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads as empty, so two missing files would compare equal. The
  // tests that compare contents therefore call WriteIniFile before taking their first copy.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// googletest builds a new fixture object for each test, so every test gets its own temporary
// folder and its own Game, and no setting carries over from one to the next.
class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    // The program folder is set through a free function and not through the Game, so it outlives
    // the fixture; TearDown has to set it back to empty.
    platform::SetProgramFolder(SUITE_PROGRAM_DIR);
    g.DataFolder = data.path().toStdString();
    // Ready with state 2 makes dialogs opened without a main window take their place as under a
    // maximized one.
    g.MainWindowReady = true;
    g.MainWindowState = 2;
  }
  void TearDown() override { platform::SetProgramFolder(""); }
  // Must name the file inside the folder given to g.DataFolder, or the checks for its existence
  // would look in the wrong place.
  QString Settings() const { return data.path() + "/kelv.ini"; }
  // The main window after start-up.
  std::unique_ptr<MDIKELV> Started() {
    // The caller owns the window while g.ops is set from its bare address, so g.ops is usable only
    // as long as the returned pointer lives. It is set before Form_Load, so that it is already in
    // place during start-up.
    auto w = std::make_unique<MDIKELV>(g);
    g.ops = w.get();
    // EXPECT and not ASSERT: a googletest ASSERT returns without a value, which a function with a
    // result cannot do.
    EXPECT_TRUE(w->Form_Load());
    return w;
  }
  // Deletes the folder and its files when destroyed. Members go in reverse order, so the Game
  // declared after it is gone by then.
  QTemporaryDir data;
  Game g;
};

// The code holds one decimal digit for each group: thousands for boxes 11 and 12 (digit 1 or 2),
// hundreds for 1 to 4, tens for 5 to 7, units for 8 and 9, with 0 for an empty group. So 2159
// checks boxes 12, 1, 5 and 9.
TEST_F(Dialogs, ArrangementBoxesMakeTheCodeOneBoxAGroupAndReopeningDropsChanges) {
  struct Case {
    int stored;
    std::vector<int> clicks;  // boxes clicked, in order
    int code;                 // made on closing
  };
  // In the fifth case the click on 12 empties its group and 11 then fills it, giving 1000; box 1
  // stays for 100, 7 replaces 5 and 8 replaces 9, which makes 1178. In the last case the units
  // digit 3 matches neither 8 nor 9, so 1473 comes back as 1470.
  const Case cases[] = {
      {2159, {}, 2159},
      {2159, {3}, 2359},             // another box of the group moves the check
      {2159, {2}, 2259},
      {2159, {1}, 2059},             // clicking the checked box leaves its group empty
      {2159, {12, 11, 7, 8}, 1178},  // one box per group, the last clicked
      {2159, {12, 5, 9}, 100},
      {0, {}, 0},                   // nothing stored, nothing checked
      {0, {4, 6}, 460},
      {1473, {}, 1470},             // a digit that is no box of its group checks none
  };
  for (const Case& c : cases) {
    g.ArrangementCode = c.stored;
    FormArrangeHands f(g);
    f.Form_Load();
    for (int box : c.clicks) f.Checksuit[static_cast<std::size_t>(box)]->click();
    // The ranges leave out 10, which belongs to no group. At most one check is asked for, not
    // exactly one, because a group may be empty.
    for (const auto& [first, last] : {std::pair{1, 4}, {5, 7}, {8, 9}, {11, 12}}) {
      int checked = 0;
      for (int i = first; i <= last; ++i) checked += f.Checksuit[static_cast<std::size_t>(i)]->isChecked();
      EXPECT_LE(checked, 1) << "group from " << first;
    }
    EXPECT_EQ(f.ArrangementCodeFromBoxes(), c.code) << "stored " << c.stored;
  }

  // Coming back to the dialog shows the stored code again, whatever was clicked.
  g.ArrangementCode = 2159;
  FormArrangeHands f(g);
  f.Form_Load();
  f.Checksuit[3]->click();
  f.Checksuit[9]->click();
  f.Checksuit[11]->click();
  // Box 3 replaces 1, the click on the checked 9 empties the units, and 11 replaces 12: 1000 + 300
  // + 50 + 0.
  EXPECT_EQ(f.ArrangementCodeFromBoxes(), 1350);
  f.Form_Activate();
  EXPECT_EQ(f.ArrangementCodeFromBoxes(), 2159);
  EXPECT_TRUE(f.Checksuit[1]->isChecked() && f.Checksuit[5]->isChecked() && f.Checksuit[9]->isChecked() &&
              f.Checksuit[12]->isChecked());
}

// The pictures' stacking as their places among their parent's children (the last on top).
std::vector<int> StackOf(FormTheHands& t, int first, int last) {
  // Pairs each picture's child index with its card number, so that sorting by index lists the
  // cards from the bottom of the stack to the top. Qt keeps siblings in stacking order in the
  // children list, which is why no picture has to be drawn to check it.
  std::vector<std::pair<int, int>> at;
  const QObjectList& kids = t.children();
  for (int card = first; card <= last; ++card)
    at.emplace_back(static_cast<int>(kids.indexOf(t.cards[static_cast<std::size_t>(card)])), card);
  std::sort(at.begin(), at.end());
  std::vector<int> order;
  for (const auto& [index, card] : at) order.push_back(card);
  return order;
}

std::vector<int> Sequence(int from, int to) {
  std::vector<int> v;
  // Both ends are included and the direction follows from their order. The stop value lies one
  // step past the end: 14 for Sequence(1, 13), 0 for Sequence(13, 1).
  for (int i = from; i != to + (from <= to ? 1 : -1); i += from <= to ? 1 : -1) v.push_back(i);
  return v;
}

TEST_F(Dialogs, ClosingTheArrangementSortsKeepsThePipsAndRestacksEachSeatWithoutWriting) {
  auto w = Started();
  WriteIniFile(g);
  const QByteArray before = Bytes(Settings());
  // Copies, not references, since closing the dialog changes the fields. The seat order has to
  // match the array taken after each pass.
  const bool first[] = {g.PipSouth, g.PipNorth, g.PipWest, g.PipEast};
  // The second pass undoes the first: each seat gets its starting button back, and the click on
  // box 3, now checked from the stored code, empties its group. That is why the hundreds digit is
  // 3 after the first pass and 0 after the second, and both stackings of every seat are seen.
  for (int pass = 0; pass < 2; ++pass) {
    FormArrangeHands f(g, w.get());
    f.Form_Load();
    f.show();
    // Each seat's other button.
    for (auto* pair : {&f.PipSouth, &f.PipNorth, &f.PipWest, &f.PipEast})
      (*pair)[(*pair)[1]->isChecked() ? 0 : 1]->click();
    f.Checksuit[3]->click();
    if (pass == 0) Shot(f, "arrange-hands");
    f.close();
    EXPECT_EQ(g.ArrangementCode % 1000 / 100, pass == 0 ? 3 : 0);
    const bool now[] = {g.PipSouth, g.PipNorth, g.PipWest, g.PipEast};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(now[i], pass == 0 ? !first[i] : first[i]);
    FormTheHands& t = *w->table();
    // The same pip setting gives opposite runs for different seats: true puts card 1 on top for
    // South and 14 for East, but 39 for North and 52 for West.
    EXPECT_EQ(StackOf(t, 1, 13), g.PipSouth ? Sequence(13, 1) : Sequence(1, 13));
    EXPECT_EQ(StackOf(t, 27, 39), g.PipNorth ? Sequence(27, 39) : Sequence(39, 27));
    EXPECT_EQ(StackOf(t, 40, 52), g.PipWest ? Sequence(40, 52) : Sequence(52, 40));
    EXPECT_EQ(StackOf(t, 14, 26), g.PipEast ? Sequence(26, 14) : Sequence(14, 26));
  }
  // The Game has changed by now, so unchanged bytes show that closing this dialog leaves the file
  // alone.
  EXPECT_EQ(Bytes(Settings()), before);  // kept for the next write of the file
}

TEST_F(Dialogs, SpeedBarsSetTheirPausesAtOnceTypingChangesNothingAndClosingWrites) {
  g.PauseAfterBid = 50;
  g.PauseAfterAllBids = 150;
  g.PauseAfterCard = 0;
  g.PauseAfterTrick = 999;
  FormSetSpeed f(g);
  f.Form_Load();
  f.show();
  EXPECT_EQ(f.windowTitle(), "SetSpeed");
  Shot(f, "set-speed");
  // Each bar is paired with its own text box, in the order of the expected values below; a row out
  // of order would check the wrong pause.
  const std::pair<QScrollBar*, QLineEdit*> rows[] = {
      {f.ScrollWaitAfterBid, f.TextPAB}, {f.ScrollWaitAfterAllBids, f.textPAAB},
      {f.ScrollWaitAfterCard, f.TextPACP}, {f.ScrollWaitAfterTrick, f.TextPATP}};
  const int shown[] = {50, 150, 0, 999};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].first->value(), shown[i]);
    // The number is shown with a leading space, so 50 reads " 50".
    EXPECT_EQ(rows[i].second->text(), " " + QString::number(shown[i]));
    EXPECT_EQ(rows[i].first->maximum(), 999);
    EXPECT_EQ(rows[i].second->maxLength(), 5);
  }
  // A single step goes through the bar's own action, as a click on its arrow does, and moves 50 to
  // 51.
  f.ScrollWaitAfterBid->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(g.PauseAfterBid, 51);
  EXPECT_EQ(f.TextPAB->text(), " 51");
  f.ScrollWaitAfterCard->setValue(999);  // the right end: a wait for "Continue"
  EXPECT_EQ(g.PauseAfterCard, g.WaitMarkAfterCard);
  QTest::keyClicks(f.TextPATP, "12");
  EXPECT_EQ(g.PauseAfterTrick, 999);
  g.PauseAfterAllBids = 7;  // changed elsewhere: the next activation shows it
  f.Form_Activate();
  EXPECT_EQ(f.ScrollWaitAfterAllBids->value(), 7);
  EXPECT_EQ(f.textPAAB->text(), " 7");
  // The pauses in the Game have already changed here, so the missing file shows that moving a bar
  // does not save.
  EXPECT_FALSE(QFile::exists(Settings()));
  f.close();
  ASSERT_TRUE(QFile::exists(Settings()));
  // A fresh Game holds nothing from the dialog, so the values below can only match if they went
  // through the file.
  Game read;
  read.DataFolder = g.DataFolder;
  ASSERT_TRUE(ReadIniFile(read));
  EXPECT_EQ(read.PauseAfterBid, 51);
  EXPECT_EQ(read.PauseAfterCard, 999);
}

// The four columns start from different values, 0, 4, 2 and 3, so a column wired to another seat
// would show the wrong button.
TEST_F(Dialogs, EachAggressivenessColumnSetsItsSeatAndClosingWrites) {
  g.Aggressiveness(North) = 0;
  g.Aggressiveness(South) = 4;
  g.Aggressiveness(East) = 2;
  g.Aggressiveness(West) = 3;
  FormPlayerAggressiveness f(g);
  f.Form_Load();
  f.show();
  EXPECT_TRUE(f.NAggress[0]->isChecked());
  EXPECT_TRUE(f.SAggress[4]->isChecked());
  EXPECT_TRUE(f.EAggress[2]->isChecked());
  EXPECT_TRUE(f.WAggress[3]->isChecked());
  Shot(f, "aggressiveness");
  f.EAggress[1]->click();
  EXPECT_EQ(g.Aggressiveness(East), 1);
  EXPECT_FALSE(f.EAggress[2]->isChecked());
  EXPECT_TRUE(f.SAggress[4]->isChecked());  // the columns are apart
  f.WAggress[0]->click();
  EXPECT_EQ(g.Aggressiveness(West), 0);
  f.close();
  Game read;
  read.DataFolder = g.DataFolder;
  ASSERT_TRUE(ReadIniFile(read));
  EXPECT_EQ(read.Aggressiveness(East), 1);
  EXPECT_EQ(read.Aggressiveness(West), 0);
  EXPECT_EQ(read.Aggressiveness(South), 4);
}

// Index 1 of each button pair stands for visible and 0 for invisible. The All buttons act on the
// seats when clicked, but a later click on one seat does not move them back, so All may stay
// checked while East is hidden.
TEST_F(Dialogs, AllVisibleThenOneSeatInvisibleLeavesTheAllColumnAlone) {
  FormWhosVisible f(g);
  f.Form_Load();
  f.show();
  EXPECT_TRUE(f.ButtonVisibleSouth->isChecked());
  EXPECT_TRUE(f.ButtonVisibleEast[0]->isChecked());
  EXPECT_FALSE(f.ButtonVisibleAll[1]->isChecked());
  f.ButtonVisibleAll[1]->click();
  for (int seat = 1; seat <= 4; ++seat) EXPECT_TRUE(g.SeatVisible(seat));
  EXPECT_TRUE(f.ButtonVisibleEast[1]->isChecked() && f.ButtonVisibleNorth[1]->isChecked() &&
              f.ButtonVisibleWest[1]->isChecked());
  f.ButtonVisibleEast[0]->click();
  EXPECT_FALSE(g.SeatVisible(East));
  EXPECT_TRUE(g.SeatVisible(North));
  EXPECT_TRUE(f.ButtonVisibleAll[1]->isChecked());
  f.ButtonVisibleAll[0]->click();
  // Hiding all leaves South out, which is why South is checked on its own as still visible.
  for (int seat : {East, North, West}) EXPECT_FALSE(g.SeatVisible(seat));
  EXPECT_TRUE(g.SeatVisible(South));
  f.ButtonVisibleNorth[1]->click();
  Shot(f, "whos-visible");
  f.close();
  Game read;
  read.DataFolder = g.DataFolder;
  ASSERT_TRUE(ReadIniFile(read));
  EXPECT_TRUE(read.SeatVisible(North));
  EXPECT_FALSE(read.SeatVisible(East));

  // Reopened, the dialog starts from the settings in use, all visible included.
  g.SeatVisible.Fill(true);
  FormWhosVisible again(g);
  again.Form_Load();
  EXPECT_TRUE(again.ButtonVisibleAll[1]->isChecked());
  EXPECT_TRUE(again.ButtonVisibleWest[1]->isChecked());
}

// A place holds two positions at 15 units to the pixel: the first pair for the maximized main
// window, the second for the normal one. From 3000, 1500, 600, 300 the dialog opens at 200, 100 or
// at 40, 20, and a move to 100, 50 stores 1500, 750 in the pair in use and leaves the other alone.
TEST_F(Dialogs, ADialogKeepsItsPlaceForTheMainWindowsStateAndNothingWhileMinimized) {
  struct Case {
    int state;
    bool ready;
    bool moved;
    WindowPlace stored;  // after closing, from {3000, 1500, 600, 300}
    bool written;
  };
  const WindowPlace start{3000, 1500, 600, 300};
  const Case cases[] = {
      {2, true, false, start, true},
      {2, true, true, {1500, 750, 600, 300}, true},
      {0, true, true, {3000, 1500, 1500, 750}, true},
      {0, true, false, start, true},
      {1, true, true, start, true},    // minimized: nothing moved, nothing stored
      {0, false, true, {1500, 750, 600, 300}, true},  // not ready counts as maximized
  };
  for (const Case& c : cases) {
    // Removed for each case, so that a file found after the close was written by that case. Even
    // the minimized case writes it, with the place unchanged.
    QFile::remove(Settings());
    g.MainWindowState = c.state;
    g.MainWindowReady = c.ready;
    g.SetSpeedPlace = start;
    FormSetSpeed f(g);
    f.Form_Load();
    f.show();
    if (c.state == 2 || !c.ready) {
      EXPECT_EQ(f.pos(), QPoint(200, 100));
    } else if (c.state == 0) {
      EXPECT_EQ(f.pos(), QPoint(40, 20));
    }
    if (c.moved) f.move(100, 50);
    f.close();
    EXPECT_EQ(g.SetSpeedPlace, c.stored) << "state " << c.state << " moved " << c.moved;
    EXPECT_EQ(QFile::exists(Settings()), c.written);
  }
}

TEST_F(Dialogs, ARecordWindowKeepsItsPlacePerStateOnDeactivationAndHidesByItsMark) {
  auto w = Started();
  w->Menu("MenuShowBids")->trigger();
  QMdiSubWindow* sub = w->SubWindowOf(w->bids());
  ASSERT_TRUE(sub->isVisible());
  // Starts from zeros, so the first step differs from the stored place and has to be written.
  g.AllBidsTablePlace = {};
  g.BiddingInProgress = true;  // an auction keeps the bids table up
  struct Step {
    int state;
    QPoint movedTo;
    WindowPlace stored;
    bool written;
  };
  // The steps build on each other: 30, 40 times 15 gives 450, 600, and 15, 15 gives 225, 225 in
  // the second pair. The third step repeats the second to show that a place already stored causes
  // no write.
  const Step steps[] = {
      {2, {30, 40}, {450, 600, 0, 0}, true},
      {0, {15, 15}, {450, 600, 225, 225}, true},  // the normal pair only
      {0, {15, 15}, {450, 600, 225, 225}, false},  // not moved: nothing written
      {1, {60, 60}, {450, 600, 225, 225}, false},  // minimized: nothing stored
  };
  for (const Step& st : steps) {
    QFile::remove(Settings());
    g.MainWindowState = st.state;
    sub->move(st.movedTo);
    w->Form_Deactivate(w->bids());
    EXPECT_EQ(g.AllBidsTablePlace, st.stored) << st.state;
    EXPECT_EQ(QFile::exists(Settings()), st.written) << st.state;
    EXPECT_TRUE(sub->isVisible());
  }
  // Activated after the main window changed state, it goes to that state's place.
  g.MainWindowState = 2;
  // The window still stands at 60, 60 from the last step, so reaching 30, 40 shows that activation
  // moved it there from the stored 450, 600.
  w->Form_Activate(w->bids());
  EXPECT_EQ(sub->pos(), QPoint(30, 40));
  g.MainWindowState = 0;
  w->Form_Activate(w->bids());
  EXPECT_EQ(sub->pos(), QPoint(15, 15));

  // Between auctions it hides on losing the focus unless "Always Up" keeps it.
  g.BiddingInProgress = false;
  w->Menu("MenuBidsUp")->trigger();
  w->Form_Deactivate(w->bids());
  EXPECT_TRUE(sub->isVisible());
  w->Menu("MenuBidsUp")->trigger();
  w->Form_Deactivate(w->bids());
  EXPECT_FALSE(sub->isVisible());
}

TEST_F(Dialogs, TheCloseBoxOfARecordWindowIsRefusedByItsMarkAndTheAuction) {
  auto w = Started();
  struct Case {
    const char* show;
    QWidget* window;
    const char* mark;
    bool marked, bidding, closes;
  };
  // Three different rules: the bids table refuses to close when marked or during an auction, the
  // score card only when both hold, and the cards played whenever marked, auction or not.
  const Case cases[] = {
      {"MenuShowBids", w->bids(), "MenuBidsUp", false, true, false},
      {"MenuShowBids", w->bids(), "MenuBidsUp", true, false, false},
      {"MenuShowBids", w->bids(), "MenuBidsUp", false, false, true},
      {"MenuShowScore", w->score(), "MenuScoreUp", false, true, true},
      {"MenuShowScore", w->score(), "MenuScoreUp", true, false, true},
      {"MenuShowScore", w->score(), "MenuScoreUp", true, true, false},
      {"MenuShowCardsPlayed", w->cardsPlayed(), "MenuCardsPlayedUp", true, false, false},
      {"MenuShowCardsPlayed", w->cardsPlayed(), "MenuCardsPlayedUp", false, true, true},
  };
  for (const Case& c : cases) {
    // Triggering flips the mark, so it is done only when the mark differs from the one wanted; the
    // cases share one window and inherit the marks left before them.
    if (w->Menu(c.mark)->isChecked() != c.marked) w->Menu(c.mark)->trigger();
    g.BiddingInProgress = c.bidding;
    w->Menu(c.show)->trigger();
    QMdiSubWindow* sub = w->SubWindowOf(c.window);
    ASSERT_TRUE(sub->isVisible());
    sub->close();
    EXPECT_EQ(!sub->isVisible(), c.closes) << c.show << c.marked << c.bidding;
  }
  g.BiddingInProgress = false;
}

TEST_F(Dialogs, TheMenuItemsOpenTheirDialogsAndShowCardsTurnsTheHands) {
  auto w = Started();
  g.SeatVisible.Fill(false);
  // Only South is visible at the start, so all four seats visible at the end must come from the
  // All button clicked inside the dialog.
  g.SeatVisible(South) = true;
  const std::pair<const char*, const char*> items[] = {{"MenuSetSpeed", "FormSetSpeed"},
                                                       {"MenuSetAggressiveness", "FormPlayerAggressiveness"},
                                                       {"MenuSetHandArrangement", "FormArrangeHands"},
                                                       {"MenuShowCards", "FormWhosVisible"}};
  for (const auto& [item, form] : items) {
    // Stays empty if no dialog comes up, and the name comparison then fails.
    QString opened;
    WhileModal([&] { w->Menu(item)->trigger(); },
               [&](QWidget* d) {
                 opened = d->objectName();
                 if (auto* v = dynamic_cast<FormWhosVisible*>(d)) v->ButtonVisibleAll[1]->click();
                 // The trigger returns only once the modal dialog is closed, so each dialog has to
                 // be closed here.
                 d->close();
               });
    EXPECT_EQ(opened, form) << item;
  }
  for (int seat = 1; seat <= 4; ++seat) EXPECT_TRUE(g.SeatVisible(seat));
}

// Checking one of the pair unchecks the other in the menu and in the Game, yet unlike an exclusive
// group the checked one can be clicked off again.
TEST_F(Dialogs, BestAndWorstExcludeEachOtherAndAlwaysUpKeepsTheRunningWindows) {
  auto w = Started();
  QAction* best = w->Menu("MenuBestHands");
  QAction* worst = w->Menu("MenuWorstHands");
  best->trigger();
  EXPECT_TRUE(best->isChecked() && g.MenuBestHands);
  worst->trigger();
  EXPECT_TRUE(worst->isChecked() && !best->isChecked() && !g.MenuBestHands);
  best->trigger();
  EXPECT_TRUE(best->isChecked() && !worst->isChecked() && !g.MenuWorstHands);
  best->trigger();
  EXPECT_FALSE(best->isChecked() || worst->isChecked());  // both may be off

  struct Case {
    const char* item;
    QWidget* window;
    bool bidding, playing;
    bool upAfterUnchecking;
  };
  // What keeps an unmarked window up differs: an auction for the bids, no play in progress for the
  // score card. The cards played go down even with both flags set.
  const Case cases[] = {
      {"MenuBidsUp", w->bids(), true, false, true},     // an auction keeps the bids up
      {"MenuBidsUp", w->bids(), false, false, false},
      {"MenuScoreUp", w->score(), false, false, true},  // between hands the score card stays
      {"MenuScoreUp", w->score(), false, true, false},
      {"MenuCardsPlayedUp", w->cardsPlayed(), true, true, false},
  };
  for (const Case& c : cases) {
    QAction* up = w->Menu(c.item);
    // Each case begins unmarked, so the first trigger below checks the item and shows the window,
    // and the second unchecks it and lets the flags decide.
    if (up->isChecked()) up->trigger();
    g.BiddingInProgress = c.bidding;
    g.PlayInProgress = c.playing;
    up->trigger();
    EXPECT_TRUE(w->SubWindowOf(c.window)->isVisible()) << c.item;
    up->trigger();
    EXPECT_EQ(w->SubWindowOf(c.window)->isVisible(), c.upAfterUnchecking) << c.item << c.bidding << c.playing;
  }
  g.BiddingInProgress = g.PlayInProgress = false;
}

TEST_F(Dialogs, TheColourCommandWritesTheChosenColourAndACancelChangesNothing) {
  auto w = Started();
  WriteIniFile(g);
  const QByteArray before = Bytes(Settings());
  const int colour = g.BackgroundColor;
  int asked = 0;
  // Replaces the colour chooser, so no dialog has to be answered; an empty result stands for
  // Cancel. The count shows that the command did ask, since an unchanged colour alone would not
  // prove it.
  w->chooseColour = [&](const QColor&) -> std::optional<QColor> {
    ++asked;
    return std::nullopt;
  };
  w->Menu("MenuSetBackgroundColor")->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(g.BackgroundColor, colour);
  EXPECT_EQ(Bytes(Settings()), before);

  w->chooseColour = [](const QColor&) -> std::optional<QColor> { return QColor(0x10, 0x80, 0x20); };
  w->Menu("MenuSetBackgroundColor")->trigger();
  // The stored number is blue, green, red from the high byte down: 0x20, 0x80 and 0x10 make
  // 0x208010.
  EXPECT_EQ(g.BackgroundColor, 0x208010);  // red in the low byte
  Game read;
  read.DataFolder = g.DataFolder;
  ASSERT_TRUE(ReadIniFile(read));
  EXPECT_EQ(read.BackgroundColor, 0x208010);
  EXPECT_EQ(w->table()->LabelLevel->palette().color(QPalette::Window), QColor(0x10, 0x80, 0x20));
}

TEST_F(Dialogs, HelpAndAboutBoxesShowTheirTextsIconsAndTitlesAndStoreNothing) {
  auto w = Started();
  // An arbitrary mark that has to come through every box unchanged.
  g.ShowIntroAgain = 6;
  struct Seen {
    QString title, text;
    QMessageBox::Icon icon;
  };
  const std::tuple<const char*, QMessageBox::Icon, QString> items[] = {
      {"MenuMouse", QMessageBox::Information, ""},
      {"MenuHelpConventions", QMessageBox::NoIcon, ProgramTitle},
      {"MenuHelpDefense", QMessageBox::NoIcon, ProgramTitle},
      {"MenuHelpOffense", QMessageBox::NoIcon, ProgramTitle},
      {"MenuHelpPoints", QMessageBox::NoIcon, ProgramTitle},
      {"MenuAbout", QMessageBox::NoIcon, ProgramTitle},
  };
  for (const auto& [item, icon, title] : items) {
    Seen seen{};
    WhileModal([&] { w->Menu(item)->trigger(); },
               [&](QWidget* d) {
                 auto* box = qobject_cast<QMessageBox*>(d);
                 ASSERT_NE(box, nullptr);
                 // Copied while the box is open, because the box may be gone once the trigger
                 // returns.
                 seen = {box->windowTitle(), box->text(), box->icon()};
                 if (std::string(item) == "MenuMouse") Shot(*box, "help-mouse");
                 box->accept();
               });
    EXPECT_EQ(seen.icon, icon) << item;
    EXPECT_EQ(seen.title, title) << item;
    const std::string expected = std::string(item) == "MenuAbout" ? AboutText() : HelpText(item);
    EXPECT_EQ(seen.text.toStdString(), expected) << item;
  }
  EXPECT_EQ(g.ShowIntroAgain, 6);

  // Spot checks of the texts as written, lines joined by CR LF.
  const std::string mouse = HelpText("MenuMouse");
  // The 55 characters are 46 of the first line, 2 for CR LF and 7 of the next, so the check covers
  // the line ending too.
  EXPECT_EQ(mouse.substr(0, 55), "    The Left mouse button is used for the more\r\nobvious");
  EXPECT_NE(mouse.find("\r\n            will show the the points that bid would declare \r\n"), std::string::npos);
  EXPECT_EQ(mouse.substr(mouse.size() - 20), "\r\n Bids Made window.");
  EXPECT_NE(HelpText("MenuHelpConventions")
                .find(" Clubs = no aces or 4 aces, Diamonds = 1, Hearts = 2, Spades = 3.\r\n   If he then bids 5 NT "
                      "he is looking for kings. \r\n"),
            std::string::npos);
  EXPECT_NE(HelpText("MenuHelpPoints").find("\r\n    A rerebiddable suit is  7 card + 3 points or any 8 cards.\r\n"),
            std::string::npos);
  // Starts at 1 because line feeds only separate lines: 17 of them make 18 lines.
  int lines = 1;
  for (char c : HelpText("MenuHelpPoints")) lines += c == '\n';
  EXPECT_EQ(lines, 18);
  EXPECT_EQ(AboutText().substr(0, 2), "\r\n");
  EXPECT_NE(AboutText().find("\r\nVersion  1 0\r\n"), std::string::npos);
}

TEST_F(Dialogs, TheHiddenItemsStayHiddenUntilTheChord) {
  auto w = Started();
  const char* hidden[] = {"MenuTest", "MenuStats", "MenuShowSplashScreen", "MenuShowResume"};
  for (const char* item : hidden) EXPECT_FALSE(w->Menu(item)->isVisible()) << item;
  QShortcut* chord = nullptr;
  // The shortcut is found by its keys among the window's children, and its signal is then emitted
  // directly, so the test does not depend on keyboard focus.
  for (QShortcut* s : w->findChildren<QShortcut*>())
    if (s->key() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)) chord = s;
  ASSERT_NE(chord, nullptr);
  emit chord->activated();
  for (const char* item : hidden) EXPECT_TRUE(w->Menu(item)->isVisible()) << item;
}

}  // namespace
}  // namespace bridge::ui
