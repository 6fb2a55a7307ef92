// The round's small windows on their own, over a bare table: the cut for the deal at 48 and 64
// cards as a table of positions (the opponent's card never the player's own, pinochle ranks,
// a tie that reshuffles and keeps the window), the cards drawn told by their sheet cells; the
// card distribution's entries in their colours and its legend; the end-of-round window and its
// trick-review form with the nested Points Details box; the explanation window by phase.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <map>

#include "forms_test_support.h"
#include "pinochle/engine/card_text.h"
#include "pinochle/engine/cards.h"
#include "pinochle/engine/hint.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/ui/card_dist.h"
#include "pinochle/ui/deal_cut.h"
#include "pinochle/ui/end_round.h"
#include "pinochle/ui/wizard.h"

using formstest::BareTable;
using formstest::CellColour;
using pinochle::Game;

namespace {

// The sheet cell colour of a card as the table draws it.
QRgb CardColour(const Game& g, int card) {
  int x = 0, y = 0;
  pinochle::GetCardImageCell(g, card, x, y);
  return CellColour(x / g.CardWidth, y / g.CardHeight);
}

QRgb Pixel(const platform::forms::PictureArea* area, int x, int y) { return area->Image().pixel(x, y) | 0xFF000000u; }

// ---- the cut for the deal ----

TEST(DealCut, EachCutAt48And64CardsAsATable) {
  const struct {
    bool stock64;
    int position;
    const char* playerCard;
    int opponentIndex;  // where the opponent's card lies
    const char* opponentCard;
    const char* playerText;
    const char* opponentText;
    int starter;  // 0: a tie
    const char* said;
  } cases[] = {
      // (48 - 16) \ 2 is 16 itself: the opponent takes the next card, so an ace is not a tie
      // with itself.
      {false, 16, "ASa", 17, "9Ca", "Player\ndeals.", "Opponent\nstarts.", pinochle::SideOpponent, "Your deal."},
      // The ten ranks above the king.
      {false, 10, "THa", 19, "KHa", "Player\ndeals.", "Opponent\nstarts.", pinochle::SideOpponent, "Your deal."},
      // Near the end the index becomes 1.
      {false, 47, "9Sa", 1, "TDa", "Player\nstarts.", "Opponent\ndeals.", pinochle::SidePlayer, "My deal."},
      // The middle of the deck: two kings tie.
      {false, 24, "KHa", 12, "KDb", "Tie!", "Cut\nAgain", 0, "Cut Again"},
      // (64 - 21) \ 2 is 21 itself; the seven below the eight.
      {true, 21, "8Ca", 22, "7Ca", "Player\ndeals.", "Opponent\nstarts.", pinochle::SideOpponent, "Your deal."},
      {true, 63, "ACa", 1, "ADb", "Tie!", "Cut\nAgain", 0, "Cut Again"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + (c.stock64 ? " of 64" : " of 48"));
    Game g;
    g.PrefStock64 = c.stock64;
    BareTable table(g);
    const int deck = c.stock64 ? 64 : 48;
    g.DeckCount = deck;
    for (int i = 1; i <= deck; ++i) g.Deck[i] = pinochle::ParseCard("QCa");
    g.Deck[c.position] = pinochle::ParseCard(c.playerCard);
    g.Deck[c.opponentIndex] = pinochle::ParseCard(c.opponentCard);
    g.RoundStarter = 42;

    pinochle_ui::DealCutWindow cut(table, g);
    EXPECT_EQ(cut.windowTitle(), "Cut For Deal");
    EXPECT_EQ(cut.HScroll1->minimum(), 1);
    EXPECT_EQ(cut.HScroll1->maximum(), deck - 1);
    EXPECT_EQ(cut.HScroll1->value(), deck / 2);
    EXPECT_EQ(cut.Label1->text().toInt(), deck / 2);
    cut.show();
    EXPECT_EQ(table.spoken, std::vector<std::string>{"Cut for deal."});
    EXPECT_FALSE(table.DeckBox->isVisible());
    cut.HScroll1->setValue(c.position);
    EXPECT_EQ(cut.Label1->text().toInt(), c.position);
    table.calls.clear();
    cut.Command1->click();

    // The two cards drawn are the player's and the opponent's, in their places.
    const int middle = g.CardHeight / 2;
    EXPECT_EQ(Pixel(cut.CutBox, cut.CardLeft(0) + g.CardDrawWidth / 2, middle), CardColour(g, pinochle::ParseCard(c.playerCard)));
    EXPECT_EQ(Pixel(cut.CutBox, cut.CardLeft(1) + g.CardDrawWidth / 2, middle),
              CardColour(g, pinochle::ParseCard(c.opponentCard)));
    EXPECT_EQ(table.CallsStartingWith("PlaySoundFile(\\Sounds\\card.wav)").size(), 2u);
    EXPECT_EQ(cut.Label2->text().toStdString(), c.playerText);
    EXPECT_EQ(cut.Label4->text().toStdString(), c.opponentText);
    EXPECT_EQ(table.spoken.back(), c.said);
    if (c.starter == 0) {
      // A new deck of the same size, and the same window: the player cuts again.
      EXPECT_EQ(g.DeckCount, deck);
      int queens = 0;
      for (int i = 1; i <= deck; ++i) queens += g.Deck[i] == pinochle::ParseCard("QCa");
      EXPECT_LT(queens, 2);
      EXPECT_EQ(g.RoundStarter, 42);
      EXPECT_FALSE(cut.Decided());
      EXPECT_EQ(cut.Command1->text(), "Cut");
      EXPECT_TRUE(cut.Command1->isEnabled() && cut.HScroll1->isVisible());
      QTest::keyClick(&cut, Qt::Key_Escape);
      cut.close();
      EXPECT_TRUE(cut.isVisible());
      continue;
    }
    EXPECT_EQ(g.RoundStarter, c.starter);
    EXPECT_EQ(cut.Command1->text(), "OK");
    EXPECT_FALSE(cut.HScroll1->isVisible() || cut.Label1->isVisible());
    cut.Command1->click();
    EXPECT_FALSE(cut.isVisible());
  }
}

// ---- the card distribution ----

TEST(CardDist, EntriesInTheirColoursAndTheLegend) {
  Game g;
  BareTable table(g);
  const std::vector<std::string> rows = {
      " 9  9  J  J  Q  Q  K  K 10 10  A  A",
      "C Tr Mo Mp Ps Up Os Pp Po Di  -  -  - ",
      "D  -  -  -  -  -  -  -  -  -  -  -  - ",
      "S  -  -  -  -  -  -  -  -  -  -  -  - ",
      "H Up  -  -  -  -  -  -  -  -  -  - Mo ",
  };
  pinochle_ui::CardDistWindow dist(table, g, rows);
  EXPECT_EQ(dist.windowTitle(), "Pinochle Card Distribution");
  EXPECT_EQ(dist.Label1->text().toStdString(), rows[0]);
  EXPECT_EQ(dist.Command2->text(), "Legend");
  EXPECT_EQ(dist.Command1->text(), "Done");
  const QRgb lightRed = qRgb(255, 0, 0), red = qRgb(128, 0, 0), green = qRgb(0, 128, 0), magenta = qRgb(128, 0, 128),
             lightBlue = qRgb(0, 0, 255), black = qRgb(0, 0, 0);
  const QRgb clubs[] = {lightRed, red, red, green, green, magenta, lightBlue, lightBlue, lightBlue, black, black, black};
  const QImage& grid = dist.Picture1->Image();
  auto ink = [&](int row, int column) {
    std::map<QRgb, int> found;
    const QRect box = dist.CellRect(row, column);
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) ++found[grid.pixel(x, y) | 0xFF000000u];
    return found;
  };
  for (int column = 1; column <= 12; ++column) {
    SCOPED_TRACE(column);
    const std::map<QRgb, int> found = ink(1, column);
    EXPECT_GT(found.count(clubs[column - 1] | 0xFF000000u), 0u);
    for (QRgb other : {lightRed, red, green, magenta, lightBlue, black})
      if (other != clubs[column - 1]) {
        EXPECT_EQ(found.count(other | 0xFF000000u), 0u);
      }
  }
  EXPECT_GT(ink(4, 1).count(green | 0xFF000000u), 0u);
  EXPECT_GT(ink(4, 12).count(red | 0xFF000000u), 0u);

  dist.show();
  dist.Command2->click();
  ASSERT_EQ(table.boxTitles, std::vector<std::string>{"Card Distribution Legend"});
  EXPECT_EQ(table.boxTexts.back(),
            "Tr:  Upturned trump card\n\nPo: Played by opponent\nPp: Played by player\n\n"
            "Up: Unseen in player hand\n\nMo: Melded by opponent\nMp: Melded by player\n\n"
            " -  Unseen (in stock or opponent hand)");
  EXPECT_EQ(table.nestedAtBox, std::vector<bool>{true});
  EXPECT_FALSE(g.NestedDialogOpen);
  EXPECT_TRUE(dist.isVisible());
  dist.Command1->click();
  EXPECT_FALSE(dist.isVisible());
}

// The engine's rows of a dealt position go into the grid entry by entry: at 64 cards four more
// columns and the marker per suit; the turned-up trump shows under its own column.
TEST(CardDist, TheEnginesRowsAt48And64Cards) {
  for (const bool stock64 : {false, true}) {
    SCOPED_TRACE(stock64);
    Game g;
    g.PrefStock64 = stock64;
    BareTable table(g);
    g.DeckCount = stock64 ? 64 : 48;
    for (int i = 1; i <= g.DeckCount; ++i) g.Deck[i] = pinochle::ParseCard("9Ca");
    g.Deck[g.DeckCount] = pinochle::ParseCard("KHa");
    g.StockNext = 1;
    g.TrickState = pinochle::StockPhase;
    const std::vector<std::string> rows = pinochle::CardDistributionRows(g);
    const framework::DistributionGrid grid = pinochle_ui::PinochleDistribution(rows);
    ASSERT_EQ(grid.Rows.size(), 4u);
    const std::size_t columns = stock64 ? 17 : 12;
    for (const auto& row : grid.Rows) EXPECT_EQ(row.size(), columns);
    // The king of hearts: the first king column (position 11 of the suit).
    const int kingColumn = stock64 ? 11 : 7;
    EXPECT_EQ(grid.Rows[3][static_cast<std::size_t>(kingColumn - 1)].Text, "Tr ");
    EXPECT_EQ(grid.Rows[3][static_cast<std::size_t>(kingColumn - 1)].Colour, qRgb(255, 0, 0));
    pinochle_ui::CardDistWindow dist(table, g, rows);
    EXPECT_GE(dist.Picture1->width(), dist.CellRect(1, static_cast<int>(columns)).right());
  }
}

// ---- the end of the round ----

TEST(EndRound, TheRoundsResultAndTheTrickReview) {
  Game g;
  BareTable table(g);
  g.RoundNumber = 3;
  g.RoundResultWord = "Won";
  g.PlayerRoundScore = 250;
  g.OpponentRoundScore = 90;
  g.PrefAutoDialog = true;
  {
    pinochle_ui::EndRoundWindow box(&table, g, pinochle::EndRoundWindowTexts(g, false));
    EXPECT_EQ(box.windowTitle(), "End Of Round 3");
    EXPECT_EQ(box.Label1->text(), "You Won This Round (250-90)");
    EXPECT_TRUE(box.OK->isDefault());
    EXPECT_TRUE(box.Details->isEnabled());
    // Centred over the main window.
    EXPECT_NEAR(box.frameGeometry().center().x(), table.frameGeometry().center().x(), 2);
    box.show();
    box.Details->click();
    ASSERT_EQ(table.boxTitles, std::vector<std::string>{"Points Scored In Round 3"});
    EXPECT_EQ(table.boxTexts.back(), "No points scored yet.");
    EXPECT_EQ(table.nestedAtBox, std::vector<bool>{true});
    EXPECT_FALSE(g.NestedDialogOpen);
    EXPECT_TRUE(box.isVisible());
    // Esc is "OK".
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
  }
  pinochle_ui::EndRoundWindow review(&table, g, pinochle::EndRoundWindowTexts(g, true));
  EXPECT_EQ(review.windowTitle(), "Trick Review");
  EXPECT_EQ(review.Label1->text(), "Press \"OK\" to continue.");
  EXPECT_FALSE(review.Details->isEnabled());
  review.show();
  review.OK->click();
  EXPECT_FALSE(review.isVisible());
}

// ---- the explanation window ----

TEST(Wizard, ThePhasesTextsReadItAndThePointerBackToPlay) {
  const struct {
    int phase;
    bool speech;
    const char* caption;
    const char* line1;
  } cases[] = {
      {pinochle::PhasePlayCard, true, "Your Turn To Play", "Play a card from your hand by right-clicking on it."},
      {pinochle::PhaseTakeCard, false, "Take A Card", "Click on the stock to take a new card."},
      // The opponent's turn has no texts of its own: the designed caption, empty lines.
      {pinochle::PhaseOpponent, true, "Assist", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    Game g;
    BareTable table(g);
    g.TurnPhase = c.phase;
    g.PrefSpeakToMe = c.speech;
    g.PrefAutoDialog = true;
    g.TrickState = pinochle::PlayOff;
    const pinochle::WizardTexts texts = pinochle::ExplainTexts(g, g.PrefSpeakToMe);
    pinochle_ui::WizardWindow wizard(table, g, texts);
    int opened = 0;
    wizard.onOpened = [&] { ++opened; };
    EXPECT_EQ(wizard.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(wizard.Label1->text().toStdString(), c.line1);
    EXPECT_EQ(wizard.ReadIt->isVisibleTo(&wizard), c.speech);
    wizard.show();
    QApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(table.spoken, std::vector<std::string>{"These are your options."});
    if (c.speech) {
      wizard.ReadIt->click();
      EXPECT_EQ(table.spoken.back(), texts.Line1 + " . . . ." + texts.Line2);
    }
    table.calls.clear();
    wizard.OK->click();
    EXPECT_FALSE(wizard.isVisible());
    // In the play-off's phase 3 the pointer goes back to the hand.
    EXPECT_EQ(table.CallsStartingWith("MoveCursorToHandCard").size(), c.phase == pinochle::PhasePlayCard ? 1u : 0u);
  }
}

TEST(Wizard, OpenedFromAnotherBoxItLeavesThePointer) {
  Game g;
  BareTable table(g);
  g.TurnPhase = pinochle::PhasePlayCard;
  g.PrefAutoDialog = true;
  g.NestedDialogOpen = true;
  pinochle_ui::WizardWindow wizard(table, g, pinochle::ExplainTexts(g, true));
  wizard.show();
  wizard.OK->click();
  EXPECT_TRUE(table.CallsStartingWith("MoveCursor").empty());
}

}  // namespace
