// The round's windows and panels on the real table: the score sheet of a fixture of rounds read
// back from its pixels (a band of ink per row, the computer's column on the left, the meld
// tallies in their colour, the rules, nothing cut off when the rounds overflow, at 640 and at
// 1280), the Rules and Bonuses panels with every word fitting, the first round of a new game
// cut for the deal at 48 and 64 cards, and the end-of-round window that ScoreRound opens.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <algorithm>
#include <map>

#include "pinochle/engine/hint.h"
#include "pinochle/engine/scoresheet_view.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/ui/card_dist.h"
#include "pinochle/ui/deal_cut.h"
#include "pinochle/ui/end_round.h"
#include "pinochle/ui/wizard.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "table_test_support.h"

using pinochle::Game;
using pinochletest::QuietTable;
using platform::forms::PictureArea;

namespace {

// Calls answer with the first visible top-level window of type W, polling until there is one.
template <typename W>
void AnswerWhenShown(QWidget& owner, std::function<void(W*)> answer) {
  QTimer::singleShot(5, &owner, [&owner, answer] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* w = dynamic_cast<W*>(top); w && w->isVisible()) {
        answer(w);
        return;
      }
    AnswerWhenShown<W>(owner, answer);
  });
}

// A band of pixel rows of a panel holding ink, with the colours and the extent of each half.
struct Band {
  int top = 0, bottom = 0;
  bool rule = false;  // a line across the panel
  std::map<QRgb, int> colours;
  int leftInk = 0, rightInk = 0;  // ink pixels in each half
};

// How far a pixel lies from every blend of the background with colour c (smoothed text).
double BlendDistance(QRgb p, QRgb back, QRgb c) {
  const double d[3] = {double(qRed(c) - qRed(back)), double(qGreen(c) - qGreen(back)), double(qBlue(c) - qBlue(back))};
  const double q[3] = {double(qRed(p) - qRed(back)), double(qGreen(p) - qGreen(back)), double(qBlue(p) - qBlue(back))};
  const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  const double t = dd > 0 ? std::clamp((q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / dd, 0.0, 1.0) : 0;
  double r = 0;
  for (int i = 0; i < 3; ++i) r += (q[i] - t * d[i]) * (q[i] - t * d[i]);
  return r;
}

// Whether a band's text is drawn in colour a rather than b on the background.
bool DrawnIn(const Band& band, QRgb back, QRgb a, QRgb b) {
  int nearA = 0, nearB = 0;
  for (const auto& [c, n] : band.colours) (BlendDistance(c, back, a) < BlendDistance(c, back, b) ? nearA : nearB) += n;
  return nearA > 3 * nearB;
}

// The panel's ink read row by row inside its frame (the frame and the centre line left out).
std::vector<Band> Bands(const QImage& img, QRgb back, int skipColumn) {
  std::vector<Band> bands;
  bool open = false;
  for (int y = 1; y < img.height() - 1; ++y) {
    int ink = 0, left = 0, right = 0;
    std::map<QRgb, int> colours;
    for (int x = 1; x < img.width() - 1; ++x) {
      if (x == skipColumn) continue;
      const QRgb p = img.pixel(x, y) | 0xFF000000u;
      if (p == (back | 0xFF000000u)) continue;
      ++ink;
      ++colours[p];
      (x < img.width() / 2 ? left : right)++;
    }
    const bool rule = ink >= img.width() - 10;
    if (ink == 0 || (rule && open)) {
      open = false;
      if (ink == 0) continue;
    }
    if (rule) {
      bands.push_back({y, y, true, colours, left, right});
      continue;
    }
    if (!open) {
      bands.push_back({y, y, false, {}, 0, 0});
      open = true;
    }
    Band& b = bands.back();
    b.bottom = y;
    for (const auto& [c, n] : colours) b.colours[c] += n;
    b.leftInk += left;
    b.rightInk += right;
  }
  return bands;
}

// The bands of text: neither rules nor underlines (one pixel high).
std::vector<Band> TextBands(const std::vector<Band>& all) {
  std::vector<Band> text;
  for (const Band& b : all)
    if (!b.rule && b.bottom > b.top) text.push_back(b);
  return text;
}

class FormsTable : public ::testing::Test {
 protected:
  void SetUp() override { pinochletest::UseDesktop(); }

  // A table at a window size with a new game's first round dealt (no boxes, no animation).
  void Open(int size, const std::function<void(Game&)>& prefs = {}) {
    game = std::make_unique<Game>();
    game->PrefNoAnimation = true;
    game->PrefQuickDeal = true;
    game->PrefQuietDeal = true;
    game->PrefNoStartReminder = true;
    game->rng.Seed(11);
    if (prefs) prefs(*game);
    window = std::make_unique<QuietTable>(*game);
    ASSERT_TRUE(window->ChangeCardSize(72));
    if (size == 640) window->SetWindowSize640x480();
    else window->SetWindowSize1280x1024();
    game->ops = window.get();
    window->show();
    pinochle::StartNewGame(*game);
    QApplication::processEvents();
  }
  QRgb Back() const { return platform::forms::FromStoredColour(window->PrefScoresheetBackColor()); }
  QRgb Ink() const { return platform::forms::FromStoredColour(window->PrefScoresheetTextColor()) | 0xFF000000u; }
  QRgb MeldInk() const { return platform::forms::FromStoredColour(window->PrefMeldScoreColor()) | 0xFF000000u; }
  std::vector<Band> SheetBands() const {
    const QImage& img = window->picScoresheet->Image();
    return Bands(img, Back(), img.width() / 2);
  }
  void Rounds(const std::vector<std::pair<int, int>>& rounds) {
    game->RoundTable.clear();
    game->GamePointsPlayer = game->GamePointsOpponent = 0;
    for (const auto& [player, opponent] : rounds) {
      game->RoundTable.push_back({0, 0, player, opponent});
      game->GamePointsPlayer += player;
      game->GamePointsOpponent += opponent;
    }
    game->RoundCount = static_cast<int>(rounds.size());
  }

  std::unique_ptr<Game> game;
  std::unique_ptr<QuietTable> window;
};

TEST_F(FormsTable, TheScoreSheetOfAFixtureOfRounds) {
  Open(640);
  game->GameNumber = 2;
  // The computer's 1234 against the player's 5 tells the columns apart.
  Rounds({{250, 90}, {120, 340}, {5, 1234}});
  game->PlayerMeldTally = 40;
  game->OpponentMeldTally = 0;
  game->TrickState = pinochle::StockPhase;
  game->PrefAllTricks = game->PrefScoreByRound = false;
  pinochle::RefreshScoresheet(*game);

  const std::vector<Band> all = SheetBands();
  const std::vector<Band> text = TextBands(all);
  // The title, the heads, three rounds, the totals, the tallies and the totals with them.
  ASSERT_EQ(text.size(), 8u);
  int rules = 0;
  for (const Band& b : all) rules += b.rule;
  EXPECT_EQ(rules, 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    SCOPED_TRACE(i);
    if (i >= 6) EXPECT_TRUE(DrawnIn(text[i], Back(), MeldInk(), Ink()));
    else EXPECT_TRUE(DrawnIn(text[i], Back(), Ink(), MeldInk()));
  }
  // The rule under the heads and the one above the totals, in their places.
  EXPECT_TRUE(all[2].rule);
  EXPECT_LT(text[4].bottom, [&] {
    for (std::size_t i = 3; i < all.size(); ++i)
      if (all[i].rule) return all[i].top;
    return 0;
  }());
  // "Me" is the computer's column, on the left: 1234 is wider than 5.
  EXPECT_GT(text[4].leftInk, 2 * text[4].rightInk);
  // The first round: 90 for the computer, 250 for the player.
  EXPECT_LT(text[2].leftInk, text[2].rightInk);
}

TEST_F(FormsTable, RoundsThatOverflowAreSummedAndNothingIsCutOff) {
  for (const int size : {640, 1280}) {
    SCOPED_TRACE(size);
    Open(size);
    std::vector<std::pair<int, int>> rounds;
    for (int r = 0; r < 80; ++r) rounds.push_back({100 + r, 200 + r});
    Rounds(rounds);
    // With the trick points row, the panel's fullest sheet.
    game->PrefAllTricks = true;
    game->PlayerMeldTally = 20;
    game->OpponentMeldTally = 30;
    pinochle::RefreshScoresheet(*game);
    const QFont font = platform::forms::MakeFont(game->StatusFontName, game->StatusFontSize);
    const int fit = pinochle::ScoresheetRoundRowsFor(window->picScoresheet->height(), platform::forms::TextHeight(font, "Hg"));
    EXPECT_EQ(game->ScoresheetRoundRows, fit);
    const std::vector<Band> text = TextBands(SheetBands());
    // Title, heads, the summary row and the latest rounds, totals, tallies, totals with
    // tallies, trick points.
    EXPECT_EQ(static_cast<int>(text.size()), 2 + fit + 4);
    ASSERT_FALSE(text.empty());
    EXPECT_LT(text.back().bottom, window->picScoresheet->height() - 1);
    if (size == 1280) {
      EXPECT_GT(fit, 10);
    }
  }
}

// The sheet and the panel are drawn in the player's colours, not the factory ones.
TEST_F(FormsTable, TheSheetAndPanelTakeThePlayersColours) {
  Open(640);
  window->Options.Colours[pinochle::ScoresheetBackColor] = 0x80FFFF;  // light yellow
  window->Options.Colours[pinochle::ScoresheetTextColor] = 0x800000;  // navy
  window->Options.Colours[pinochle::MeldScoreColor] = 0x0000C0;       // red
  window->ApplyTableColours();
  game->GameNumber = 1;
  Rounds({{250, 90}});
  game->PlayerMeldTally = 40;
  game->TrickState = pinochle::StockPhase;
  pinochle::RefreshScoresheet(*game);
  const QRgb back = platform::forms::FromStoredColour(0x80FFFF);
  EXPECT_EQ(window->picScoresheet->Image().pixel(1, window->picScoresheet->height() - 2) | 0xFF000000u, back | 0xFF000000u);
  const std::vector<Band> text = TextBands(SheetBands());
  ASSERT_GE(text.size(), 2u);
  EXPECT_TRUE(DrawnIn(text[0], Back(), Ink(), MeldInk()));
  EXPECT_TRUE(DrawnIn(text.back(), Back(), MeldInk(), Ink()));
  game->PrefAllTricks = true;
  pinochle::DrawRulesPanel(*game);
  ASSERT_TRUE(window->picRules->isVisible());
  const QImage& rules = window->picRules->Image();
  EXPECT_EQ(rules.pixel(2, rules.height() - 3) | 0xFF000000u, back | 0xFF000000u);
}

TEST_F(FormsTable, TheRulesAndBonusesPanels) {
  Open(640, [](Game& g) {
    g.PrefAllTricks = g.PrefRoundhouse = g.PrefAutoKnock = g.PrefScoreByRound = g.PrefScoreBase5 = true;
    g.PrefRedPinochle = g.PrefMustOverPlay = g.PrefDixAlone = g.PrefStock64 = true;
    g.PrefLastTrick = true;
  });
  const QRgb back = platform::forms::FromStoredColour(window->PrefScoresheetBackColor());
  auto bands = [&] {
    const QImage& img = window->picRules->Image();
    return TextBands(Bands(img, back, -1));
  };
  pinochle::DrawRulesPanel(*game);
  EXPECT_TRUE(window->picRules->isVisible());
  // The title and nine words, every one inside the panel.
  std::vector<Band> rules = bands();
  ASSERT_EQ(rules.size(), 10u);
  EXPECT_LT(rules.back().bottom, window->picRules->height() - 1);

  game->RulesPanelShowsBonuses = true;
  pinochle::DrawRulesPanel(*game);
  EXPECT_EQ(bands().size(), 2u);  // "Bonuses", "Last Trick"

  game->PrefNoRulesPanel = true;
  pinochle::DrawRulesPanel(*game);
  EXPECT_FALSE(window->picRules->isVisible());
}

TEST_F(FormsTable, HidingTheScoreSheetAndBarsClearsTheSheet) {
  Open(640);
  Rounds({{250, 90}});
  pinochle::RefreshScoresheet(*game);
  window->ShowScoresheetAndBars(true);
  EXPECT_TRUE(window->picScoresheet->isVisible() && window->picStatusBar->isVisible());
  EXPECT_TRUE(window->picBanner[0]->isVisible());
  window->ShowScoresheetAndBars(false);
  EXPECT_FALSE(window->picScoresheet->isVisible() || window->picStatusBar->isVisible() ||
               window->picBanner[1]->isVisible());
  EXPECT_TRUE(TextBands(SheetBands()).empty());
  // With the scores in the status bar there are no banners.
  game->PrefStatusScores = true;
  window->ShowScoresheetAndBars(true);
  EXPECT_FALSE(window->picBanner[0]->isVisible());
}

// A new game with the cut on: the cut window over the table, the player's and the opponent's
// cards drawn from the real sheet, and the first round starting with the side the cut gave.
TEST_F(FormsTable, ANewGameIsCutForTheDealAt48And64Cards) {
  for (const bool stock64 : {false, true}) {
    SCOPED_TRACE(stock64);
    const int deck = stock64 ? 64 : 48;
    // Where the opponent's index would be the player's own card.
    const int position = stock64 ? 21 : 16;
    int cuts = 0, expected = 0, opponentIndex = 0;
    bool facesDrawn = true;
    std::vector<int> cutDeck;
    game.reset();
    window.reset();
    pinochletest::UseDesktop();
    auto g = std::make_unique<Game>();
    g->PrefNoAnimation = g->PrefQuickDeal = g->PrefQuietDeal = g->PrefNoStartReminder = true;
    g->PrefNewGameDealCut = true;
    g->PrefStock64 = stock64;
    g->rng.Seed(5);
    auto w = std::make_unique<QuietTable>(*g);
    ASSERT_TRUE(w->ChangeCardSize(72));
    w->SetWindowSize640x480();
    g->ops = w.get();
    w->show();
    Game& gr = *g;
    std::function<void(pinochle_ui::DealCutWindow*)> answer = [&](pinochle_ui::DealCutWindow* cut) {
      if (++cuts == 1) {
        EXPECT_EQ(cut->HScroll1->maximum(), deck - 1);
        EXPECT_EQ(cut->HScroll1->value(), deck / 2);
      }
      const int at = position + cuts - 1;
      cut->HScroll1->setValue(at);
      opponentIndex = framework::CutOpponentIndex(gr.DeckCount, at);
      EXPECT_NE(opponentIndex, at);
      const int mine = gr.Deck[at], theirs = gr.Deck[opponentIndex];
      cut->Command1->click();
      int sx = 0, sy = 0;
      for (const auto& [which, card] : {std::pair{0, mine}, std::pair{1, theirs}}) {
        pinochle::GetCardImageCell(gr, card, sx, sy);
        const QImage& box = cut->CutBox->Image();
        for (int y = 0; y < gr.CardHeight; y += 7)
          for (int x = 0; x < gr.CardDrawWidth; x += 5)
            facesDrawn = facesDrawn && (box.pixel(cut->CardLeft(which) + x, y) | 0xFF000000u) ==
                                           (w->CardImages.pixel(sx + x, sy + y) | 0xFF000000u);
      }
      if (cut->Decided()) {
        expected = framework::CutStarter(pinochle::GetCardRank(mine), pinochle::GetCardRank(theirs),
                                         pinochle::SidePlayer, pinochle::SideOpponent);
        cutDeck.assign(gr.Deck.begin(), gr.Deck.end());
        cut->Command1->click();
      } else {
        AnswerWhenShown<pinochle_ui::DealCutWindow>(*w, answer);
      }
    };
    AnswerWhenShown<pinochle_ui::DealCutWindow>(*w, answer);
    pinochle::StartNewGame(gr);
    ASSERT_GE(cuts, 1);
    EXPECT_TRUE(facesDrawn);
    EXPECT_TRUE(gr.CutDone);
    EXPECT_EQ(gr.RoundStarter, expected);
    EXPECT_EQ(gr.DeckCount, deck);
    EXPECT_EQ(w->said.front(), "Cut for deal.");
    // The deck was shuffled again after the cut.
    EXPECT_FALSE(std::equal(cutDeck.begin(), cutDeck.end(), gr.Deck.begin()));
    game = std::move(g);
    window = std::move(w);
  }
}

// The end of a round: ScoreRound opens the end-of-round window with the round's texts, and the
// score sheet then shows the round.
TEST_F(FormsTable, ScoreRoundOpensTheEndOfRoundWindow) {
  Open(640);
  game->PlayerRoundScore = 150;
  game->OpponentRoundScore = 70;
  std::string caption, label;
  bool detailsOn = false;
  AnswerWhenShown<pinochle_ui::EndRoundWindow>(*window, [&](pinochle_ui::EndRoundWindow* box) {
    caption = box->windowTitle().toStdString();
    label = box->Label1->text().toStdString();
    detailsOn = box->Details->isEnabled();
    box->OK->click();
  });
  pinochle::ScoreRound(*game);
  EXPECT_EQ(caption, "End Of Round 1");
  EXPECT_EQ(label, "You Won This Round (150-70)");
  EXPECT_TRUE(detailsOn);
  EXPECT_EQ(game->RoundNumber, 2);
  // Title, heads and the first round.
  EXPECT_EQ(TextBands(SheetBands()).size(), 3u);
}

TEST_F(FormsTable, TheExplanationAndDistributionWindowsOpenOverTheTable) {
  Open(640);
  game->TurnPhase = pinochle::PhasePlayCard;
  // A hover over a status button ends when the window opens.
  window->HoveredStatusButton = 2;
  std::string caption;
  AnswerWhenShown<pinochle_ui::WizardWindow>(*window, [&](pinochle_ui::WizardWindow* wizard) {
    caption = wizard->windowTitle().toStdString();
    wizard->OK->click();
  });
  pinochle::ShowExplainWindow(*game);
  EXPECT_EQ(caption, "Your Turn To Play");
  EXPECT_EQ(window->HoveredStatusButton, 0);
  AnswerWhenShown<pinochle_ui::CardDistWindow>(*window, [&](pinochle_ui::CardDistWindow* dist) {
    caption = dist->windowTitle().toStdString();
    // Centred over the mat.
    const int matCentre = window->mapToGlobal(window->Table->geometry().center()).x();
    EXPECT_NEAR(dist->frameGeometry().center().x(), matCentre, 8);
    dist->Command1->click();
  });
  pinochle::ShowCardDistributionWindow(*game);
  EXPECT_EQ(caption, "Pinochle Card Distribution");
}

}  // namespace

namespace {

// The banners: the player's name and games won, the opponent's skill and games lost; a long
// name shrinks inside its banner; with the scores in the title bar the caption carries them.
TEST_F(FormsTable, TheBannersOrTheCaptionCarryTheGames) {
  Open(640);
  game->PlayerName = "Wilhelmina";
  game->GamesWon = 2;
  game->GamesLost = 1;
  game->PrefOpponentSkill = 3;
  window->ShowPlayerBanner();
  EXPECT_EQ(window->windowTitle(), "Pinochle by Velmora Games");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    PictureArea* banner = window->picBanner[static_cast<std::size_t>(i)];
    ASSERT_TRUE(banner->isVisible());
    const QImage& img = banner->Image();
    int redLeft = img.width(), redRight = -1, blue = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        if (qRed(p) > 100 && qGreen(p) < 40 && qBlue(p) < 40) {
          redLeft = std::min(redLeft, x);
          redRight = std::max(redRight, x);
        }
        if (qBlue(p) > 200 && qRed(p) < 40 && qGreen(p) < 40) ++blue;
      }
    EXPECT_GE(redLeft, 2);
    EXPECT_LE(redRight, img.width() - 3);
    EXPECT_GT(blue, 0);
  }
  window->PrefTitlebarScores = true;
  window->ShowPlayerBanner();
  EXPECT_EQ(window->windowTitle(), "Pinochle by Velmora Games - Wilhelmina:2, Expert:1");
  EXPECT_FALSE(window->picBanner[0]->isVisible() || window->picBanner[1]->isVisible());
}

}  // namespace
