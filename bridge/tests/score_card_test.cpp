// Rubber scoring on the score card: the points, the explanation, the game rows, the rubber's end.
#include <gtest/gtest.h>

#include "bridge/game/game.h"
#include "bridge/game/headless_table.h"
#include "bridge/game/score_card.h"
#include "bridge/game/table_ops.h"

namespace bridge {
namespace {

// One finished hand as the scorer needs it. The cases list it positionally, so {44, 0, 1, 11}
// reads as 4 spades, undoubled, declared by US, eleven tricks taken.
struct Hand {
  // Strain times ten plus level, with clubs 1 up to no trump 5: 36 is 6 hearts, and 0 is no
  // contract.
  int contract;     // HighBid
  int doubled;      // DoubleState
  int declarers;    // 1 US, 2 THEM
  // All tricks out of 13, not those above six.
  int tricks;       // the declaring side's tricks
};

// Plays one scored hand on the game's score card.
void Score(Game& g, const Hand& h) {
  g.HighBid = h.contract;
  g.DoubleState = h.doubled;
  // Opposite seats are added together: 1 + 3 = 4 for US, 2 + 4 = 6 for THEM.
  g.DeclaringPairSum = h.declarers == 1 ? 4 : 6;
  g.Tricks(h.declarers) = h.tricks;
  // 3 - declarers turns side 1 into 2 and 2 into 1. The two counts must share out all thirteen
  // tricks.
  g.Tricks(3 - h.declarers) = 13 - h.tricks;
  ScoreHand(g);
}

// Keeps the card as it was each time the window would have redrawn it.
struct CardSnapshots : RecordingTableOps {
  // Must be set before the first hand is scored, because the callback below reads the card through
  // it.
  const Game* game = nullptr;
  // Full copies, so later changes to the live card leave them alone.
  std::vector<ScoreCard> cards;
  void ScoreCardChanged() override { cards.push_back(game->Score); }
};

// Each case first scores its earlier hands to set up vulnerability and rows, then checks the card
// after one more hand. An above-the-line caption is empty while nothing has been written for that
// side, and " 0" once a contract was made exactly. As an example, 4 hearts redoubled, vulnerable
// and down 3 costs 200 + 300 + 300 = 800, twice over = 1600.
TEST(ScoreCardTest, PointsOfOneHand) {
  struct Case {
    const char* what;
    std::vector<Hand> before;  // hands scored first
    Hand hand;
    // Two captions to a game row, US odd and THEM even: a hand made by US in row 2 goes to 2 * (2
    // - 1) + 1 = 3.
    int belowIndex;  // the LabelGame written, 0 for none
    std::string below, aboveUs, aboveThem;
  } cases[] = {
      {"4S+1 not vulnerable", {}, {44, 0, 1, 11}, 1, " 120", " 30", ""},
      {"3N doubled made", {}, {53, 1, 2, 9}, 2, " 200", "", " 50"},
      {"2C redoubled made", {}, {12, 2, 1, 8}, 1, " 160", " 0", ""},
      {"6H made vulnerable", {Hand{44, 0, 1, 10}}, {36, 0, 1, 12}, 3, " 180", " 1000", ""},
      {"7N made not vulnerable", {}, {57, 0, 2, 13}, 2, " 220", "", " 750"},
      {"3D doubled down 2 vulnerable", {Hand{35, 0, 2, 11}}, {23, 1, 2, 7}, 0, "", " 500", " 0"},
      {"3D down 2 not vulnerable", {}, {23, 0, 1, 7}, 0, "", "", " 100"},
      {"4H redoubled down 3 vulnerable", {Hand{54, 0, 1, 10}}, {34, 2, 1, 7}, 0, "", " 0", " 1600"},
      {"1N doubled down 1 not vulnerable", {}, {51, 1, 1, 6}, 0, "", "", " 100"},
      {"7S redoubled made vulnerable", {Hand{44, 0, 2, 10}}, {47, 2, 2, 13}, 4, " 840", "", " 1500"},
  };
  for (const Case& c : cases) {
    Game g;
    CardSnapshots ops;
    ops.game = &g;
    g.ops = &ops;
    for (const Hand& h : c.before) Score(g, h);
    const ScoreCard before = g.Score;
    // The count before the hand is also the index of the first snapshot that the hand will add.
    const std::size_t shown = ops.cards.size();
    Score(g, c.hand);
    ASSERT_GT(ops.cards.size(), shown) << c.what;
    const ScoreCard& after = ops.cards[shown];  // before a rubber's end empties it
    // The other captions must keep their earlier text; with belowIndex 0, a defeated contract, all
    // six must.
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(after.LabelGame(i), i == c.belowIndex ? c.below : before.LabelGame(i)) << c.what << " game " << i;
    EXPECT_EQ(after.LabelAbovetheLine(1), c.aboveUs) << c.what;
    EXPECT_EQ(after.LabelAbovetheLine(2), c.aboveThem) << c.what;
  }
}

TEST(ScoreCardTest, TheExplanationWordForWordAndTheEndOfHandMessage) {
  Game g;
  RecordingTableOps ops;
  g.ops = &ops;
  // With this on, the explanation is also expected at the table, in ops.whyTexts.
  g.MenuWhy = true;
  Score(g, {44, 0, 1, 11});
  const std::string why =
      "The offense gets 30 points below the line for each bid trick and 30 above the line for every over trick "
      "for a total of  30 above and  120 below the line The grand totals are  30 above and  120 below the line ";
  EXPECT_EQ(g.WhyText, why);
  ASSERT_EQ(ops.whyTexts.size(), 1u);
  EXPECT_EQ(ops.whyTexts[0], why);
  ASSERT_EQ(ops.prompts.size(), 1u);
  EXPECT_EQ(ops.prompts[0].Caption, "You Won");
  EXPECT_EQ(ops.prompts[0].HeightTwips, 2000);
  EXPECT_EQ(ops.prompts[0].LabelBid, "Bidding");
  EXPECT_EQ(ops.prompts[0].LabelMaking, "Making");
  EXPECT_EQ(ops.prompts[0].LabelScoreBid, "    4");
  // Eleven tricks less the first six, so it compares directly with the level bid.
  EXPECT_EQ(ops.prompts[0].LabelScoreMade, "    5");
  EXPECT_FALSE(g.WaitingForYou);
  EXPECT_FALSE(g.BiddingInProgress);

  // Vulnerable and defeated, doubled: the sentences of the set.
  Score(g, {33, 1, 1, 7});
  // The 120 of the hand before made US vulnerable, so the order of hands matters here. 3 hearts
  // needs nine tricks; seven is down 2, 200 + 300 = 500.
  EXPECT_EQ(g.WhyText,
            "The offense is vulnerable. The offense set and they are vulnerable and we doubled them, 200 for the "
            "first trick, 300 for an additional tricks the offense set by. The totals points to put above the line "
            "are  500.");
  EXPECT_EQ(ops.prompts.back().Caption, "You Set");
  EXPECT_EQ(ops.prompts.back().LabelScoreMade, "    1");
  Score(g, {21, 0, 2, 6});
  EXPECT_EQ(ops.prompts.back().Caption, "They Set");
  Score(g, {21, 1, 2, 8});
  // The overtrick doubles to 40 and the insult adds 50, giving 90 above; 20 below becomes 40.
  // These grand totals belong to this hand alone: the 500 THEM gained from the doubled set is not
  // in them.
  EXPECT_EQ(g.WhyText,
            "The offense gets 20 points below the line for each bid trick and 20 above the line for every over "
            "trick for a total of  20 above and  20 below the line All points are doubled, because the defense "
            "doubled, plus 50 points for the insult for a total of  90 above and  40 below the line The grand "
            "totals are  90 above and  40 below the line ");
  EXPECT_EQ(ops.prompts.back().Caption, "They Won");
}

TEST(ScoreCardTest, APartScoreStaysInItsRowWhenTheOtherSideMakesGame) {
  Game g;
  RecordingTableOps ops;
  g.ops = &ops;
  Score(g, {22, 0, 1, 8});  // 40 for US in row 1
  Score(g, {44, 0, 2, 10});  // game for THEM in row 1
  EXPECT_EQ(g.Score.LabelGame(1), " 40");
  EXPECT_EQ(g.Score.LabelGame(2), " 120");
  EXPECT_EQ(CurrentGameRow(g.Score), 2);
  EXPECT_TRUE(IsVulnerable(g.Score, 2));
  EXPECT_FALSE(IsVulnerable(g.Score, 1));
  // The game by THEM closed row 1, so these 60 points start row 2 and do not join the earlier 40
  // to make 100.
  Score(g, {13, 0, 1, 9});
  EXPECT_EQ(g.Score.LabelGame(3), " 60");
  EXPECT_EQ(g.Score.LabelGame(1), " 40");
  // The headless table answers the bidding from these captions.
  HeadlessTableOps table(g);
  EXPECT_EQ(table.ScoreCardGameCaption(1), " 40");
  EXPECT_EQ(table.ScoreCardGameCaption(3), " 60");
  EXPECT_EQ(table.ScoreCardGameCaption(5), "");
  // There are six game captions; an index past them gives an empty text.
  EXPECT_EQ(table.ScoreCardGameCaption(7), "");
}

// Totals add both parts of the card and the bonus: 120 + 100 + 750 = 970 for the first case. In
// the last, US have 120 + 100 + 500 = 720, and THEM 500 + 100 for two sets + 120 = 720; a tie
// counts as a rubber lost.
TEST(ScoreCardTest, TheRubbersEnd) {
  struct Case {
    const char* what;
    std::vector<Hand> hands;
    std::string usTotal, themTotal, verdict, bonusSentence;
    int won, lost;
  } cases[] = {
      {"2-0 for US", {{44, 0, 1, 10}, {53, 0, 1, 9}}, " 970", " 0", "You Win",
       "We get a 750 bonus for winning 2 out of 2. ", 1, 0},
      {"2-1 for THEM", {{44, 0, 2, 10}, {53, 0, 1, 9}, {54, 0, 2, 10}}, " 100", " 750", "You Lose",
       "They get a 500 bonus for winning 2 out of 3. ", 0, 1},
      {"2-1 for US, equal totals lose",
       {{44, 0, 1, 10}, {23, 1, 1, 7}, {23, 0, 1, 8}, {44, 0, 2, 10}, {53, 0, 1, 9}}, " 720", " 720", "You Lose",
       "We get a 500 bonus for winning 2 out of 3. ", 0, 1},
  };
  for (const Case& c : cases) {
    Game g;
    RecordingTableOps ops;
    g.ops = &ops;
    for (const Hand& h : c.hands) {
      EXPECT_FALSE(g.Score.RubberOver) << c.what;
      Score(g, h);
    }
    EXPECT_TRUE(g.Score.RubberOver) << c.what;
    // Every hand leaves a prompt and the rubber's end adds two more, the verdict and then the
    // rubber count, which are read from the back.
    ASSERT_GE(ops.prompts.size(), 3u);
    const auto& verdict = ops.prompts[ops.prompts.size() - 2];
    const auto& rubbers = ops.prompts.back();
    EXPECT_EQ(verdict.Caption, c.verdict) << c.what;
    EXPECT_EQ(verdict.LabelScoreBid, c.usTotal) << c.what;
    EXPECT_EQ(verdict.LabelScoreMade, c.themTotal) << c.what;
    EXPECT_EQ(rubbers.Caption, "Rubbers") << c.what;
    EXPECT_EQ(rubbers.LabelBid, "We");
    EXPECT_EQ(rubbers.LabelScoreBid, " " + std::to_string(c.won)) << c.what;
    EXPECT_EQ(rubbers.LabelScoreMade, " " + std::to_string(c.lost)) << c.what;
    EXPECT_EQ(g.Score.RubbersWon, c.won);
    EXPECT_EQ(g.Score.RubbersLost, c.lost);
    EXPECT_NE(g.WhyText.find(c.bonusSentence), std::string::npos) << c.what << ": " << g.WhyText;
    // The card is emptied once the rubber is over.
    ScoreCard empty;
    empty.RubbersWon = c.won;
    empty.RubbersLost = c.lost;
    // The flag and the rubber counts outlive the emptying; all else must equal a fresh card.
    empty.RubberOver = true;
    EXPECT_EQ(g.Score, empty) << c.what;
    EXPECT_EQ(WonLostRubbersCaption(g.Score), "WE " + std::string(c.won ? " 1" : " 0") + "\\THEY " + (c.lost ? " 1" : " 0"));
  }
}

TEST(ScoreCardTest, PlayHandsOnlyWritesNothingButStillWaitsAndNoContractScoresNothing) {
  Game g;
  RecordingTableOps ops;
  g.ops = &ops;
  g.MenuPlayHandsOnly = true;
  g.WhyText = "kept";
  Score(g, {44, 0, 1, 12});
  EXPECT_EQ(g.Score, ScoreCard{});
  EXPECT_EQ(g.WhyText, "kept");
  ASSERT_EQ(ops.prompts.size(), 1u);
  EXPECT_EQ(ops.prompts[0].Caption, "You Won");
  EXPECT_TRUE(ops.CallsStartingWith("ShowScoreCard").empty());

  g.MenuPlayHandsOnly = false;
  Score(g, {0, 0, 1, 7});
  // Still the one prompt from the hand before: with no contract there is not even an end-of-hand
  // message.
  EXPECT_EQ(ops.prompts.size(), 1u);
  EXPECT_EQ(g.Score, ScoreCard{});
}

// Captions store the points as text, so the scorer must read back a leading space, a minus sign
// and a caption not yet written.
TEST(ScoreCardTest, CaptionsThatAreNotNumbersCountAsNothing) {
  for (auto [caption, value] : {std::pair<std::string, int>{"", 0}, {" 120", 120}, {"-30", -30}, {"abc", 0}})
    EXPECT_EQ(CaptionValue(caption), value) << caption;
}

}  // namespace
}  // namespace bridge
