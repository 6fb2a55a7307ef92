// The cut for the deal and the card distribution, on the real window: the cut as a table of
// positions (the opponent's card never the player's own, the ace low both ways, a tie that
// reshuffles and keeps the window), the window that cannot be left before a decided cut, a
// first round that begins with a cut; and the distribution of a seeded position, entry by entry
// with its colour looked at in the grid's pixels, and the Legend word for word.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <map>

#include "gin/cards.h"
#include "gin/round.h"
#include "platform/forms/picture_area.h"
#include "table/card_dist.h"
#include "table/deal_cut.h"
#include "main_test_support.h"

using namespace maintest;
using gin::Game;

namespace {

class DealCut : public ::testing::Test {
 protected:
  void SetUp() override { UseDesktop(); }
};

// Deck(i) = the i-th card in code order: AC, 2C, ... KC, AD ... KH.
void OrderedDeck(Game& g) {
  for (int i = 1; i <= gin::DeckCards; ++i) g.Deck[i] = 10 * i;
  g.DeckCount = gin::DeckCards;
}

TEST_F(DealCut, TheOpponentsCardLiesHalfwayDownTheRestAndIsNeverThePlayersOwn) {
  const struct {
    int position, index;
  } cases[] = {{1, 25}, {16, 18}, {17, 18}, {18, 17}, {26, 13}, {49, 1}, {50, 1}, {51, 1}};
  for (const auto& c : cases) EXPECT_EQ(table::CutOpponentIndex(52, c.position), c.index) << c.position;
  // At the deck's end the card before is taken instead.
  EXPECT_EQ(table::CutOpponentIndex(3, 1), 2);
  EXPECT_EQ(table::CutOpponentIndex(2, 1), 2);
}

TEST_F(DealCut, EachCutAsATable) {
  Table t;
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  const struct {
    int position;
    const char* playerText;
    const char* opponentText;
    int starter;  // 0: a tie
    const char* said;
  } cases[] = {
      // The player's ace (AC) against the queen of diamonds: the ace is low.
      {1, "Player\nstarts.", "Opponent\ndeals.", gin::SidePlayer, "My deal"},
      // The four of clubs against the five (Deck 18), not against itself.
      {17, "Player\nstarts.", "Opponent\ndeals.", gin::SidePlayer, "My deal"},
      // King of diamonds against king of clubs: a tie.
      {26, "Tie!", "Cut\nAgain", 0, "Cut Again"},
      // The jack and the queen of hearts against the opponent's ace.
      {50, "Player\ndeals.", "Opponent\nstarts.", gin::SideOpponent, "Your deal"},
      {51, "Player\ndeals.", "Opponent\nstarts.", gin::SideOpponent, "Your deal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    OrderedDeck(g);
    g.RoundStarter = 42;
    w.said.clear();
    table::DealCutWindow cut(w);
    EXPECT_EQ(cut.windowTitle(), "Cut For Deal");
    EXPECT_EQ(cut.HScroll1->value(), 26);
    EXPECT_EQ(cut.HScroll1->minimum(), 1);
    EXPECT_EQ(cut.HScroll1->maximum(), 51);
    EXPECT_EQ(cut.HScroll1->pageStep(), 10);
    EXPECT_EQ(cut.Command1->text(), "Cut");
    cut.show();
    EXPECT_EQ(w.said, std::vector<std::string>{"Cut For Deal"});
    EXPECT_FALSE(cut.Label2->isVisible());
    cut.HScroll1->setValue(c.position);
    EXPECT_EQ(cut.Label1->text().toInt(), c.position);
    cut.Command1->click();
    EXPECT_EQ(cut.Label2->text().toStdString(), c.playerText);
    EXPECT_EQ(cut.Label4->text().toStdString(), c.opponentText);
    EXPECT_TRUE(cut.Label3[0]->isVisible() && cut.Label3[1]->isVisible());
    EXPECT_EQ(cut.Label3[0]->text(), "Player");
    EXPECT_EQ(cut.Label3[1]->text(), "Opponent");
    ASSERT_FALSE(w.said.empty());
    EXPECT_EQ(w.said.back(), c.said);
    if (c.starter == 0) {
      // A new deck, the same window: the player cuts again.
      bool reshuffled = false;
      for (int i = 1; i <= gin::DeckCards; ++i) reshuffled = reshuffled || g.Deck[i] != 10 * i;
      EXPECT_TRUE(reshuffled);
      EXPECT_EQ(g.RoundStarter, 42);
      EXPECT_EQ(cut.Command1->text(), "Cut");
      EXPECT_TRUE(cut.Command1->isEnabled());
      EXPECT_TRUE(cut.HScroll1->isVisible());
      EXPECT_FALSE(cut.Decided());
      // Esc and the close box do nothing until a cut is decided.
      QTest::keyClick(&cut, Qt::Key_Escape);
      cut.close();
      EXPECT_TRUE(cut.isVisible());
      continue;
    }
    EXPECT_EQ(g.RoundStarter, c.starter);
    EXPECT_EQ(cut.Command1->text(), "OK");
    EXPECT_FALSE(cut.HScroll1->isVisible());
    EXPECT_FALSE(cut.Label1->isVisible());
    cut.Command1->click();
    EXPECT_FALSE(cut.isVisible());
    EXPECT_EQ(cut.result(), QDialog::Accepted);
  }
}

// A new game's first round with the cut on: the window opens over the table, the player cuts
// at the positions chosen, and the round starts with the side the cut gave, announced as the
// winner of the cut.
TEST_F(DealCut, TheFirstRoundOfAGameStartsWithTheCut) {
  Table t(3, [](Game& g) {
    g.PrefNewGameDealCut = true;
    g.PrefNoStartReminder = false;
  });
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  int cuts = 0, expected = 0;
  std::string statusAtCut;
  std::function<void()> answer = [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* cut = dynamic_cast<table::DealCutWindow*>(top); cut && cut->isVisible()) {
        if (cuts++ == 0) statusAtCut = g.StatusMessage;
        const int position = 5 + 7 * (cuts - 1);
        cut->HScroll1->setValue(position);
        expected = table::CutStarter(g.Deck[position], g.Deck[table::CutOpponentIndex(g.DeckCount, position)]);
        cut->Command1->click();
        if (cut->Decided()) {
          cut->Command1->click();
          return;
        }
      }
    QTimer::singleShot(10, &w, answer);
  };
  QTimer::singleShot(10, &w, answer);
  gin::StartNewGame(g, gin::Mode800);
  ASSERT_GE(cuts, 1);
  EXPECT_EQ(statusAtCut, "Cutting for deal...");
  EXPECT_TRUE(g.CutThisRound);
  EXPECT_EQ(g.RoundStarter, expected);
  bool announced = false;
  for (const std::string& box : w.boxes) announced = announced || box.find(" won the cut for deal") != std::string::npos;
  EXPECT_TRUE(announced);
  EXPECT_TRUE(Sound(g));
}

// ---- the card distribution ----

// A position with every kind of knowledge the player can have.
void DistributionPosition(Game& g) {
  OrderedDeck(g);
  gin::SetHand(g, gin::SidePlayer, "2C 3C 4C 9H2 KD");       // 9H taken from the pile
  gin::SetHand(g, gin::SideOpponent, "QS2 JS 5D 6D 7D");     // QS taken from the pile
  g.MeldCount = 0;
  gin::AddTableMeld(g, "8S1 8D1 8H1");                       // laid by the opponent
  gin::AddTableMeld(g, "TC2 JC2 QC2");                       // laid by the player
  g.DiscardCount = 0;
  for (const char* card : {"AH", "5S1", "6S2"}) g.DiscardPile[++g.DiscardCount] = gin::ParseCard(card);
  g.NoRoundRunning = false;
}

QString Expected(int card) {
  static const std::map<std::string, const char*> known = {
      {"2C", "Pu "}, {"3C", "Pu "}, {"4C", "Pu "}, {"9H", "Ps "}, {"KD", "Pu "}, {"QS", "Os "},
      {"8S", "Mo "}, {"8D", "Mo "}, {"8H", "Mo "}, {"TC", "Mp "}, {"JC", "Mp "}, {"QC", "Mp "},
      {"AH", "Di "}, {"5S", "Do "}, {"6S", "Dp "}};
  const auto it = known.find(gin::CardText(card / 10 * 10));
  return it == known.end() ? " - " : it->second;
}

TEST_F(DealCut, TheDistributionOfASeededPositionEntryByEntryInItsColours) {
  Table t;
  TestMain& w = t.w();
  Game& g = t.g();
  w.FormLoad();
  DistributionPosition(g);
  gin::RebuildCardKnowledge(g, gin::SidePlayer);
  table::CardDistWindow dist(w);
  EXPECT_EQ(dist.windowTitle(), "Gin Rummy Card Distribution");
  EXPECT_EQ(dist.Label1->text(), " A  2  3  4  5  6  7  8  9 10  J  Q  K");
  EXPECT_EQ(dist.Command2->text(), "Legend");
  EXPECT_EQ(dist.Command1->text(), "Done");
  const QRgb colours[] = {qRgb(128, 128, 0), qRgb(0, 128, 0), qRgb(128, 0, 128), qRgb(0, 0, 255), qRgb(0, 0, 0)};
  const QImage& grid = dist.Picture1->Image();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 1; rank <= 13; ++rank) {
      const int card = 10 * ((suit - 1) * 13 + rank);
      SCOPED_TRACE(gin::CardText(card));
      const table::DistributionEntry entry = table::DistributionEntryFor(g.CardMatrix(rank, suit));
      EXPECT_EQ(QString(entry.Text), Expected(card));
      // The entry's box holds ink of its own colour and of no other entry's.
      const QRect box = dist.EntryRect(rank, suit);
      std::map<QRgb, int> ink;
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) ++ink[grid.pixel(x, y) | 0xFF000000u];
      EXPECT_GT(ink[entry.Colour | 0xFF000000u], 0);
      for (QRgb other : colours)
        if (other != entry.Colour) {
          EXPECT_EQ(ink[other | 0xFF000000u], 0);
        }
    }

  dist.show();
  dist.Command2->click();
  ASSERT_FALSE(w.boxes.empty());
  EXPECT_EQ(w.boxes.back(),
            "Card Distribution Legend: Di: Initial discard from stock\n\nDo: Discarded by opponent\n"
            "Dp: Discarded by player\n\nOs: Seen taken by opponent\n\nPs: Seen taken by player\n"
            "Pu: Unseen in player hand\n\nMo: Melded by opponent\nMp: Melded by player\n\n"
            " -  Unseen (in stock or opponent hand) [OK|||]");
  EXPECT_FALSE(g.NestedDialogOpen);
  EXPECT_TRUE(dist.isVisible());
  dist.Command1->click();
  EXPECT_FALSE(dist.isVisible());
}

}  // namespace
