// The bridge program's window, offscreen: start-up (with and without a usable card library), the
// table's two layouts, the bids table's cells, the deck's backs, and a seeded hand played by
// clicks and keys on the real window (deck, bid buttons, the right button, cards, "OOP'S !!",
// "Continue"). Screenshots of what was seen go to the build's bridge-shots folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "bridge/game/game.h"
#include "bridge/game/human_actions.h"
#include "bridge/game/settings.h"
#include "bridge/game/table_layout.h"
#include "bridge/play/cards.h"
#include "bridge/play/table.h"
#include "bridge/ui/form_the_hands.h"
#include "bridge/ui/main_window.h"
#include "bridge/ui/record_windows.h"
#include "platform/runtime/paths.h"

namespace bridge::ui {
namespace {

int argc = 1;
char arg0[] = "bridge_window_tests";
char* argv[] = {arg0, nullptr};

std::unique_ptr<QApplication> app;
class QtEnvironment : public ::testing::Environment {
  void SetUp() override { app = std::make_unique<QApplication>(argc, argv); }
  void TearDown() override { app.reset(); }
};
[[maybe_unused]] ::testing::Environment* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

QApplication& App() { return *app; }

// Answers every message box as it opens, keeping its text.
struct BoxAnswerer {
  QStringList texts;
  QTimer timer;
  BoxAnswerer() {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts << box->text();
        box->accept();
      }
    });
    timer.start();
  }
};

void Shot(QWidget& w, const char* name) {
  QDir().mkpath(SUITE_SHOT_DIR);
  w.grab().save(QString(SUITE_SHOT_DIR) + "/" + name + ".png");
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    boxes = std::make_unique<BoxAnswerer>();
    ASSERT_TRUE(data.isValid());
    platform::SetProgramFolder(SUITE_PROGRAM_DIR);
    g.DataFolder = data.path().toStdString();
    g.clock = &clock;
  }
  void TearDown() override { platform::SetProgramFolder(""); }
  // After start-up (which reads the settings): no pauses, no Continue waits between cards.
  void NoPauses() {
    g.PauseAfterBid = g.PauseAfterAllBids = g.PauseAfterCard = g.PauseAfterTrick = 0;
  }
  QTemporaryDir data;
  platform::FixedClock clock;
  Game g;
  std::unique_ptr<BoxAnswerer> boxes;
};

TEST_F(Window, WithoutAUsableCardLibraryTheProgramSaysSoAndEnds) {
  QTemporaryDir folder;
  const QString library = folder.path() + "/cards.dll";
  const std::vector<std::function<void()>> cases = {
      [] {},  // missing
      [&] {   // there, but not a library
        QFile f(library);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a shared object");
      },
      [&] {  // a library without the draw call
        QFile::remove(library);
        ASSERT_TRUE(QFile::copy(LACKING_CALL_LIBRARY, library));
      },
  };
  platform::SetProgramFolder(folder.path().toStdString());
  for (const auto& make : cases) {
    make();
    boxes->texts.clear();
    Game h;
    h.DataFolder = data.path().toStdString();
    MDIKELV w(h);
    h.ops = &w;
    EXPECT_FALSE(w.Form_Load());
    EXPECT_EQ(boxes->texts, QStringList{MissingLibraryMessage});
    EXPECT_FALSE(QFile::exists(data.path() + "/kelv.ini"));  // nothing read, nothing written
  }
}

TEST_F(Window, StartUpShowsTheDeckInTheMaximizedLayoutAndExitWritesTheSettings) {
  {
    MDIKELV w(g);
    g.ops = &w;
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.windowTitle(), "Trestlewick");
    EXPECT_EQ(g.HumanSeat, South);
    EXPECT_TRUE(g.MainWindowReady);
    EXPECT_EQ(g.MainWindowState, 2);
    EXPECT_TRUE(w.table()->cards[0]->isVisible());
    EXPECT_EQ(w.table()->size(), QSize(453, 453));  // 6800 twips square
    Shot(w, "start-up");
    w.close();
  }
  EXPECT_TRUE(QFile::exists(data.path() + "/kelv.ini"));
}

TEST_F(Window, BothLayoutsPlaceTheTableWhereTheGeometrySays) {
  MDIKELV w(g);
  g.ops = &w;
  ASSERT_TRUE(w.Form_Load());
  FormTheHands& t = *w.table();
  struct Case {
    int state;
    QSize size;
  } cases[] = {{0, {300, 293}}, {2, {453, 453}}};
  for (const Case& c : cases) {
    g.MainWindowState = c.state;
    t.Resize();
    const TableLayout layout = LayoutForState(c.state);
    EXPECT_EQ(t.size(), c.size) << c.state;
    auto at = [](const PointRect& r) { return QPoint(Px(r.Left), Px(r.Top)); };
    EXPECT_EQ(t.cards[1]->pos(), at(HandSlot(layout, South, 1))) << c.state;
    EXPECT_EQ(t.cards[39]->pos(), at(HandSlot(layout, North, 13))) << c.state;
    EXPECT_EQ(t.cards[14]->pos(), at(HandSlot(layout, East, 1))) << c.state;
    EXPECT_EQ(t.cards[52]->pos(), at(HandSlot(layout, West, 13))) << c.state;
    EXPECT_EQ(t.cards[0]->pos(), at(Deck(layout))) << c.state;
    EXPECT_EQ(t.bidtable[57]->pos(), at(BidButton(layout, 57))) << c.state;
    EXPECT_EQ(t.ComRewind->pos(), at(TakeBackButton(layout))) << c.state;
    // The deck is a whole card in both layouts.
    EXPECT_EQ(t.cards[0]->size(), QSize(LibraryCardWidth, LibraryCardHeight)) << c.state;
  }
  // Minimized: nothing moves.
  const QPoint before = t.cards[1]->pos();
  g.MainWindowState = 1;
  t.Resize();
  EXPECT_EQ(t.cards[1]->pos(), before);
}

TEST(BidsTable, EachCallGoesToItsSeatsColumnInTheRowOfItsRound) {
  struct Case {
    int dealer, seat, round, cell;
  } cases[] = {
      {South, South, 1, 1}, {South, West, 1, 4}, {South, South, 2, 5},  {West, West, 1, 4},
      {West, South, 1, 5},  {West, North, 1, 7}, {North, South, 8, 33}, {East, South, 1, 5},
  };
  for (const Case& c : cases) {
    Game g;
    g.Dealer = c.dealer;
    g.SeatToAct = c.seat;
    g.AuctionRound = c.round;
    EXPECT_EQ(FormAllBidsTable::CellFor(g), c.cell) << c.dealer << " " << c.seat << " " << c.round;
  }
  EXPECT_EQ(FormAllBidsTable::CallText(0, 0), "  P");
  EXPECT_EQ(FormAllBidsTable::CallText(0, 1), "  D");
  EXPECT_EQ(FormAllBidsTable::CallText(0, 2), "  R");
  EXPECT_EQ(FormAllBidsTable::CallText(5, 3), "  3N");
  EXPECT_EQ(FormAllBidsTable::CallText(1, 7), "  7C");
  // A cell outside the table is a failure of the hand, for the hand cycle's trap.
  App();
  Game g;
  FormAllBidsTable table(g);
  g.Dealer = North;
  g.SeatToAct = South;
  g.AuctionRound = 8;
  EXPECT_THROW(table.updatetable(0, 0), std::out_of_range);
}

TEST(CardLibraryIndex, EveryCardDrawsItsOwnRankAndSuit) {
  for (int card = 1; card <= Cards; ++card) {
    const int i = CardLibraryIndex(card);
    const int rank = GetRankOfCard(card);  // 1 deuce .. 13 ace
    EXPECT_EQ(i % 4 + 1, GetSuitOfCard(card)) << card;
    EXPECT_EQ(i / 4, rank == 13 ? 0 : rank) << card;
  }
}

TEST_F(Window, TheRightButtonOnTheDeckThenAClickMovesTheBackOnFromTheLastToTheFirst) {
  MDIKELV w(g);
  g.ops = &w;
  ASSERT_TRUE(w.Form_Load());
  g.CardBackIndex = LastCardBack;
  w.table()->DrawDeck();
  const QImage before = w.table()->cards[0]->Image();
  QTest::mousePress(w.table()->cards[0], Qt::RightButton);
  QTest::mouseRelease(w.table()->cards[0], Qt::RightButton);
  EXPECT_TRUE(g.ChangeCardBack);
  QTest::mouseClick(w.table()->cards[0], Qt::LeftButton);
  EXPECT_EQ(g.CardBackIndex, FirstCardBack);
  EXPECT_FALSE(g.ChangeCardBack);
  EXPECT_FALSE(g.HandCycleRunning);  // the click changed the back; it dealt nothing
  EXPECT_NE(w.table()->cards[0]->Image(), before);
}

// Plays the human's part on the real window: a right press on a bid button first (which records
// nothing), then the suggested call by Enter or by its button; a revoke tried once (refused),
// then a card that follows suit; "OOP'S !!" once in the third trick; "Continue" at every wait.
struct Player {
  Player(MDIKELV& window, Game& game) : w(window), g(game) {}
  MDIKELV& w;
  Game& g;
  bool cycleSeen = false;
  bool rightPressed = false, enterUsed = false, revokeTried = false, tookBack = false;
  int calls = 0, cards = 0;
  std::vector<std::string> faults;
  QStringList captions;
  bool auctionShot = false, playShot = false;
  std::string prefix;
  void Snap(const char* what) { Shot(w, (prefix + what).c_str()); }

  QPushButton* Button(int index) { return w.table()->bidtable[static_cast<std::size_t>(index)]; }
  void Step() {
    cycleSeen = cycleSeen || g.HandCycleRunning;
    FormContinue* c = w.continueWindow();
    if (c->isVisible()) {
      captions << c->windowTitle();
      if (c->windowTitle() == "You Won" || c->windowTitle() == "They Set" || c->windowTitle() == "You Set" ||
          c->windowTitle() == "They Won")
        Snap("score-card");
      QTest::mouseClick(c->ComWaitForYou, Qt::LeftButton);
      return;
    }
    if (g.AwaitingHumanCall && g.WaitingForYou) Call();
    else if (g.AwaitingHumanCard) Card();
  }
  void Call() {
    if (!auctionShot) {
      auctionShot = true;
      Snap("auction");
    }
    const int round = g.AuctionRound;
    if (!rightPressed) {
      rightPressed = true;
      const int before = g.Bids(South, round);
      QTest::mousePress(Button(57), Qt::RightButton);
      QTest::mouseRelease(Button(57), Qt::RightButton);
      if (g.Bids(South, round) != before && !(before < 0 && g.Bids(South, round) == Pass))
        faults.push_back("the right button recorded a call");
      if (!g.WaitingForYou) faults.push_back("the right button ended the wait");
      return;
    }
    ++calls;
    int suggestion = g.Bids(South, round);
    if (suggestion < 0) suggestion = Pass;
    QPushButton* b = Button(suggestion == Redouble ? Double : suggestion);
    if (QApplication::focusWidget() == b && !enterUsed) {
      enterUsed = true;
      QTest::keyClick(b, Qt::Key_Return);
    } else {
      QTest::mouseClick(b, Qt::LeftButton);
    }
    if (g.WaitingForYou && g.AwaitingHumanCall && g.AuctionRound == round) faults.push_back("a call was not taken");
  }
  void Card() {
    if (!playShot && g.TrickNumber >= 1) {
      playShot = true;
      Snap("play");
    }
    const int seat = HumanRowSeat(g);
    if (seat == 0) {
      faults.push_back("a card is awaited from no row");
      return;
    }
    if (!tookBack && g.TrickNumber == 2) {
      tookBack = true;
      QTest::mouseClick(w.table()->ComRewind, Qt::LeftButton);
      if (g.TrickNumber != 1) faults.push_back("the take-back left trick " + std::to_string(g.TrickNumber));
      return;
    }
    int legal = 0, revoke = 0;
    for (int slot = 1; slot <= HandSize; ++slot) {
      const int card = g.Hands(seat, slot);
      if (card == 0) continue;
      if (IsPlayableCard(g, seat, card)) {
        if (legal == 0) legal = slot;
      } else if (revoke == 0) {
        revoke = slot;
      }
    }
    auto picture = [&](int slot) { return w.table()->cards[static_cast<std::size_t>((seat - 1) * HandSize + slot)]; };
    if (revoke != 0 && !revokeTried) {
      revokeTried = true;
      QTest::mouseClick(picture(revoke), Qt::LeftButton);
      if (!g.AwaitingHumanCard) faults.push_back("a revoke was played");
      return;
    }
    ++cards;
    QTest::mouseClick(picture(legal), Qt::LeftButton);
  }
};

// One hand from a click on the deck to the end of the scoring wait, with the checks of what the
// windows show at its end.
void PlayAHand(MDIKELV& w, Game& g, const std::string& prefix) {
  Player player(w, g);
  player.prefix = prefix;
  QTimer actor;
  QObject::connect(&actor, &QTimer::timeout, [&] { player.Step(); });
  actor.start(1);
  QTest::mouseClick(w.table()->cards[0], Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.cycleSeen && !g.HandCycleRunning; }, 60000));
  actor.stop();
  EXPECT_EQ(player.faults, std::vector<std::string>{});
  EXPECT_TRUE(player.rightPressed);
  EXPECT_GT(player.calls, 0);
  EXPECT_GT(player.cards, 0);
  EXPECT_TRUE(player.tookBack);
  EXPECT_EQ(g.Tricks(1) + g.Tricks(2), HandSize);
  // The end-of-hand message came, and the table shows the deck again.
  EXPECT_TRUE(player.captions.contains("You Won") || player.captions.contains("They Won") ||
              player.captions.contains("You Set") || player.captions.contains("They Set"))
      << player.captions.join(",").toStdString();
  EXPECT_TRUE(w.table()->cards[0]->isVisible());
  // Every card of the hand is in the cards-played table, each trick's winner greyed.
  int shown = 0, grey = 0;
  for (int cell = 1; cell <= 52; ++cell) {
    QLabel* l = w.cardsPlayed()->labelTrickTable[static_cast<std::size_t>(cell)];
    shown += l->text().isEmpty() ? 0 : 1;
    grey += l->palette().color(QPalette::Window) == QColor(0xC0, 0xC0, 0xC0) ? 1 : 0;
  }
  EXPECT_EQ(shown, 52);
  EXPECT_EQ(grey, 13);
  // The bids table shows each call of the record in its cell.
  const auto& bids = w.bids()->labelTableofBids;
  Game walk;
  walk.Dealer = g.Dealer;
  for (int r = 1; r <= Rounds; ++r)
    for (int k = 0; k < Seats; ++k) {
      const int seat = (g.Dealer - 1 + k) % Seats + 1;
      const int call = g.Bids(seat, r);
      if (call < 0) continue;
      walk.SeatToAct = seat;
      walk.AuctionRound = r;
      const int cell = FormAllBidsTable::CellFor(walk);
      if (cell < 1 || cell > 28) continue;
      EXPECT_EQ(bids[static_cast<std::size_t>(cell)]->text(),
                FormAllBidsTable::CallText(call <= Redouble ? 0 : call / 10, call <= Redouble ? call : call % 10))
          << "cell " << cell;
    }
}

TEST_F(Window, SeededHandsPlayedByClicksInBothLayouts) {
  MDIKELV w(g);
  g.ops = &w;
  ASSERT_TRUE(w.Form_Load());
  NoPauses();
  g.MenuShowCompBid = true;
  g.MenuCardsPlayedUp = true;
  g.HandNumberSource.Seed(7);
  PlayAHand(w, g, "maximized-");
  w.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return g.MainWindowState == 0; }, 2000));
  EXPECT_EQ(w.table()->size(), QSize(300, 293));
  EXPECT_EQ(w.size(), QSize(420, 343));  // 6300 x 5150 twips
  PlayAHand(w, g, "normal-");
}

TEST_F(Window, EveryWayTheContinueWindowClosesEndsTheWait) {
  MDIKELV w(g);
  g.ops = &w;
  ASSERT_TRUE(w.Form_Load());
  FormContinue* c = w.continueWindow();
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"button", [c] { QTest::mouseClick(c->ComWaitForYou, Qt::LeftButton); }},
      {"close box", [c] { c->close(); }},
      {"Esc", [c] { QTest::keyClick(c, Qt::Key_Escape); }},
      {"Enter", [c] { QTest::keyClick(c->ComWaitForYou, Qt::Key_Return); }},
      {"Space", [c] { QTest::keyClick(c->ComWaitForYou, Qt::Key_Space); }},
      {"focus lost",
       [c] {
         QEvent in(QEvent::WindowActivate), out(QEvent::WindowDeactivate);
         QApplication::sendEvent(c, &in);
         QApplication::sendEvent(c, &out);
       }},
  };
  for (const auto& [way, act] : ways) {
    bool timedOut = false;
    QTimer::singleShot(20, c, act);
    QTimer::singleShot(3000, &w, [&] {
      if (!g.WaitingForYou) return;
      timedOut = true;
      g.WaitingForYou = false;
      w.waits().Wake();
    });
    ContinuePrompt prompt;
    prompt.Caption = "You Won";
    prompt.HeightTwips = 2000;
    w.WaitForContinue(g, prompt);
    EXPECT_FALSE(timedOut) << way;
    EXPECT_FALSE(c->isVisible()) << way;
    EXPECT_EQ(c->windowTitle(), "Continue") << way;  // back to the plain prompt
    QTest::qWait(3100 * timedOut);
  }
  // It opens at its stored place; moved there, the new place is kept and written.
  const WindowPlace before = g.ContinuePlace;
  QTimer::singleShot(20, c, [&] {
    EXPECT_EQ(c->pos(), QPoint(before.MaximizedLeft / 15, before.MaximizedTop / 15));
    c->move(c->pos() + QPoint(30, 45));
    c->close();
  });
  w.WaitForContinue(g, ContinuePrompt{});
  // (whole pixels: 15 twips each)
  EXPECT_EQ(g.ContinuePlace.MaximizedLeft, (before.MaximizedLeft / 15 + 30) * 15);
  EXPECT_EQ(g.ContinuePlace.MaximizedTop, (before.MaximizedTop / 15 + 45) * 15);
  EXPECT_EQ(g.ContinuePlace.NormalLeft, before.NormalLeft);  // the other state's pair stays
  Game reread;
  reread.DataFolder = g.DataFolder;
  ASSERT_TRUE(ReadIniFile(reread));
  EXPECT_EQ(reread.ContinuePlace, g.ContinuePlace);
}

TEST_F(Window, ClosingDuringTheHumansCallEndsTheHandUnscoredAndWritesTheSettings) {
  MDIKELV w(g);
  g.ops = &w;
  ASSERT_TRUE(w.Form_Load());
  NoPauses();
  QFile::remove(data.path() + "/kelv.ini");
  bool closed = false;
  QTimer actor;
  QObject::connect(&actor, &QTimer::timeout, [&] {
    if (g.AwaitingHumanCall && g.WaitingForYou && !closed) {
      closed = true;
      w.close();  // the close box: the hand returns from its waits first
    }
  });
  actor.start(1);
  QTest::mouseClick(w.table()->cards[0], Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed && !g.HandCycleRunning; }, 20000));
  QTest::qWait(20);  // the window closes once the cycle has returned
  actor.stop();
  EXPECT_TRUE(g.Quitting);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(g.Score, ScoreCard{});
  EXPECT_TRUE(QFile::exists(data.path() + "/kelv.ini"));
}

}  // namespace
}  // namespace bridge::ui
