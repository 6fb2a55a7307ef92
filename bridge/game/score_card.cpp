/*
 * Turns a played hand into rubber points and keeps the running score as text in the card's
 * captions. ScoreHand passes a hand with a contract to UpdateScoreCard, which adds trick points or
 * penalties through AddToCaption, waits on the end-of-hand message and closes the rubber once it
 * is decided. Vulnerability, the current game and the totals are all read back from the captions,
 * so the order of reading and writing them matters. The wait helpers return at once when the hand
 * has been abandoned.
 */
#include "bridge/game/score_card.h"

#include <cstdlib>

#include "bridge/game/game.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/deal.h"
#include "platform/runtime/conventions.h"

namespace bridge {

namespace {

using platform::Str;

constexpr int GameWon = 99;  // a side has won a game when its number there is above this

int Below(const ScoreCard& card, int index) { return CaptionValue(card.LabelGame(index)); }

// Captions run US, THEM for game 1, then for game 2 and game 3. Game 2 for side 2 is index 2 * 1 +
// 2 = 4, and 100 there is a win while 99 is not.
bool WonGame(const ScoreCard& card, int game, int side) { return Below(card, 2 * (game - 1) + side) > GameWon; }

bool Abandoned(const Game& g) { return g.Quitting || g.RestartRequest == RestartNewDeal; }

// The contract's points when it is made: the text of the trick values, then the totals.
void ScoreMadeContract(Game& g, int offense, int row, bool vulnerable, int level, int strain, int tricks) {
  ScoreCard& card = g.Score;
  // Never negative, because the caller comes here only for a made contract: 10 tricks at level 3
  // give 10 - 6 - 3 = 1.
  const int over = tricks - 6 - level;
  int below = 0, above = 0;
  std::string& why = g.WhyText;
  why += "The offense gets ";
  if (strain <= 2) {
    below = 20 * level;
    above = 20 * over;
    why += "20 points below the line for each bid trick and 20 ";
  } else if (strain <= 4) {
    below = 30 * level;
    above = 30 * over;
    why += "30 points below the line for each bid trick and 30 ";
  } else {
    // The first trick counts 40 and each later one 30, so level 3 gives 40 + 60 = 100, a game in
    // one hand.
    below = 40 + 30 * (level - 1);
    above = 30 * over;
    why += "40 points for the first and 30 points below the line for each additional bid trick and 30 ";
  }
  why += "above the line for every over trick for a total of " + Str(above) + " above and " + Str(below) +
         " below the line ";
  if (g.DoubleState == 1) {
    // Level 4 in strain 3 with one over trick has 120 below and 30 above; doubled, that becomes
    // 240 below and 30 * 2 + 50 = 110 above.
    below *= 2;
    above = above * 2 + 50;
    why += "All points are doubled, because the defense doubled, plus 50 points for the insult for a total of " +
           Str(above) + " above and " + Str(below) + " below the line ";
  } else if (g.DoubleState == 2) {
    below *= 4;
    above *= 4;
    why += "All points are quadrupled, because the offense redoubled for a total of " + Str(above) + " above and " +
           Str(below) + " below the line ";
  }
  // The slam bonus is added after the doubling so that it is not multiplied itself.
  if (level == 6) {
    why += "A small slam nets an additional ";
    above += vulnerable ? 1000 : 500;
    why += vulnerable ? "1000 points because we are vulnerable. " : "500 points. ";
  } else if (level == 7) {
    why += "A grand slam nets an additional ";
    above += vulnerable ? 1500 : 750;
    why += vulnerable ? "1500 points because we are vulnerable. " : "750 points. ";
  }
  why += "The grand totals are " + Str(above) + " above and " + Str(below) + " below the line ";
  AddToCaption(card.LabelGame(2 * (row - 1) + offense), below);
  AddToCaption(card.LabelAbovetheLine(offense), above);
}

void ScoreDefeatedContract(Game& g, int defense, bool vulnerable, int level, int tricks) {
  // At least 1, because the contract failed: level 4 with 8 tricks is 6 + 4 - 8 = 2 down. The n -
  // 1 in the doubled formulas relies on this.
  const int n = 6 + level - tricks;
  std::string& why = g.WhyText;
  int points = 0;
  why += "The offense set ";
  if (vulnerable) {
    why += "and they are vulnerable ";
    if (g.DoubleState == 1) {
      // Two down costs 200 + 300 = 500; the first trick has its own price and the others share a
      // higher one.
      points = 200 + 300 * (n - 1);
      why += "and we doubled them, 200 for the first trick, 300 for an additional tricks the offense set by. ";
    } else if (g.DoubleState == 2) {
      points = 400 + 600 * (n - 1);
      why += "and they redoubled, 400 for the first trick, 600 for an additional tricks the offense set by. ";
    } else {
      points = 100 * n;
      why += "the defense gets 100 for each trick the offense set by. ";
    }
  } else if (g.DoubleState == 1) {
    points = 100 + 200 * (n - 1);
    why += "and we doubled them, 100 for the first trick, 200 for an additional tricks the offense set by. ";
  } else if (g.DoubleState == 2) {
    points = 200 + 400 * (n - 1);
    why += "and they redoubled, 200 for the first trick, 400 for an additional tricks the offense set by. ";
  } else {
    points = 50 * n;
    why += "the defense gets 50 for each trick the offense set by. ";
  }
  why += "The totals points to put above the line are " + Str(points) + ".";
  AddToCaption(g.Score.LabelAbovetheLine(defense), points);
}

void ShowWhyWhenAsked(Game& g) {
  if (g.MenuWhy) g.ops->ShowWhyText(g.WhyText);
}

}  // namespace

// strtol skips the blank that the number text may begin with. When it finds no digits it leaves
// end at the start, which is how an empty caption becomes 0.
int CaptionValue(const std::string& caption) {
  char* end = nullptr;
  const long value = std::strtol(caption.c_str(), &end, 10);
  if (end == caption.c_str()) return 0;
  return static_cast<int>(value);
}

// A row is finished as soon as either side passes 99, so the loser's part score stays in the old
// row and no longer helps towards the next game.
int CurrentGameRow(const ScoreCard& card) {
  for (int row = 1; row <= 2; ++row)
    if (!WonGame(card, row, 1) && !WonGame(card, row, 2)) return row;
  return 3;
}

bool IsVulnerable(const ScoreCard& card, int side) { return WonGame(card, 1, side) || WonGame(card, 2, side); }

// The caption is replaced by the new sum, so an empty one becomes a number even when 0 points are
// added.
void AddToCaption(std::string& caption, int points) { caption = Str(CaptionValue(caption) + points); }

// RubbersWon, RubbersLost and RubberOver are left as they are, since the counters run on across
// rubbers.
void ClearScoreCard(ScoreCard& card) {
  card.LabelAbovetheLine.Fill(std::string());
  card.LabelGame.Fill(std::string());
  card.LabelRubberScore.Fill(std::string());
}

std::string WonLostRubbersCaption(const ScoreCard& card) {
  return "WE " + Str(card.RubbersWon) + "\\THEY " + Str(card.RubbersLost);
}

void UpdateScoreCard(Game& g) {
  ScoreCard& card = g.Score;
  const int offense = g.DeclaringPairSum < 5 ? 1 : 2;
  const int defense = 3 - offense;
  const int level = g.HighBid % 10;
  const int strain = g.HighBid / 10;
  const int tricks = g.Tricks(offense);
  const bool made = tricks - 6 >= level;

  if (!g.MenuPlayHandsOnly) {
    g.WhyText.clear();
    // Row and vulnerability are read before any points are written. Read afterwards, a hand that
    // wins a game would count itself as vulnerable.
    const int row = CurrentGameRow(card);
    const bool vulnerable = IsVulnerable(card, offense);
    if (vulnerable) g.WhyText += "The offense is vulnerable. ";
    if (made)
      ScoreMadeContract(g, offense, row, vulnerable, level, strain, tricks);
    else
      ScoreDefeatedContract(g, defense, vulnerable, level, tricks);
    ShowWhyWhenAsked(g);
    g.ops->ScoreCardChanged();
  }

  // The end-of-hand message, with Play Hands Only too.
  ContinuePrompt result;
  result.HeightTwips = 2000;
  result.LabelBid = "Bidding";
  result.LabelMaking = "Making";
  result.LabelScoreBid = "   " + Str(level);
  result.LabelScoreMade = "   " + Str(tricks - 6);
  result.Caption = offense == 1 ? (made ? "You Won" : "You Set") : (made ? "They Won" : "They Set");
  g.BiddingInProgress = true;
  if (!g.MenuPlayHandsOnly) g.ops->ShowScoreCard();
  WaitForContinue(g, result);
  // Lowered before the check below, so the early return does not leave the flag raised.
  g.BiddingInProgress = false;
  if (Abandoned(g)) return;

  // The end of the rubber.
  const bool over = WonGame(card, 3, 2) || (!g.MenuPlayHandsOnly && WonGame(card, 3, 1)) ||
                    (WonGame(card, 1, 1) && WonGame(card, 2, 1)) || (WonGame(card, 1, 2) && WonGame(card, 2, 2));
  if (!over) return;
  // Nothing below the line in game 3 means one side won the first two games. A rubber that went to
  // a third game has at least 100 in one of these captions.
  if (Below(card, 5) == 0 && Below(card, 6) == 0) {
    // One side won both games here, so it is enough to see that THEM stayed under 100 in game 2.
    const bool us = Below(card, 4) < 100;
    AddToCaption(card.LabelAbovetheLine(us ? 1 : 2), 750);
    g.WhyText += us ? "We get a 750 bonus for winning 2 out of 2. " : "They get a 750 bonus for winning 2 out of 2. ";
  } else {
    const bool us = Below(card, 6) < 100;
    AddToCaption(card.LabelAbovetheLine(us ? 1 : 2), 500);
    g.WhyText += us ? "We get a 500 bonus for winning 2 out of 3. " : "They get a 500 bonus for winning 2 out of 3. ";
  }
  // Summed after the bonus was added, so the above-the-line caption already contains it: 120 + 100
  // + 0 below and 750 above make 970.
  const int usTotal = Below(card, 1) + Below(card, 3) + Below(card, 5) + CaptionValue(card.LabelAbovetheLine(1));
  const int themTotal = Below(card, 2) + Below(card, 4) + Below(card, 6) + CaptionValue(card.LabelAbovetheLine(2));
  card.LabelRubberScore(1) = Str(usTotal);
  card.LabelRubberScore(2) = Str(themTotal);
  const bool won = usTotal > themTotal;  // equal totals lose
  if (won)
    ++card.RubbersWon;
  else
    ++card.RubbersLost;
  ShowWhyWhenAsked(g);
  g.ops->ScoreCardChanged();

  // The verdict first (its caption would otherwise be replaced before anyone saw it), then the
  // rubbers won and lost.
  ContinuePrompt verdict;
  verdict.Caption = won ? "You Win" : "You Lose";
  verdict.HeightTwips = 2000;
  verdict.LabelBid = "We";
  verdict.LabelMaking = "They";
  verdict.LabelScoreBid = card.LabelRubberScore(1);
  verdict.LabelScoreMade = card.LabelRubberScore(2);
  WaitForContinue(g, verdict);
  ContinuePrompt rubbers;
  rubbers.Caption = "Rubbers";
  rubbers.HeightTwips = 2000;
  rubbers.LabelBid = "We";
  rubbers.LabelMaking = "They";
  rubbers.LabelScoreBid = Str(card.RubbersWon);
  rubbers.LabelScoreMade = Str(card.RubbersLost);
  // Set before the last wait, so it already holds while the rubbers are shown.
  card.RubberOver = true;
  WaitForContinue(g, rubbers);
  // Cleared only after the last prompt, so the finished rubber stays on the card while the
  // messages are up.
  ClearScoreCard(card);
  g.ops->ScoreCardChanged();
}

void ScoreHand(Game& g) {
  if (g.HighBid == 0) return;
  g.ops->ShowScoringTable();
  UpdateScoreCard(g);
  g.ops->LetEventsRun();
}

void WaitForContinue(Game& g, const ContinuePrompt& prompt) {
  if (Abandoned(g)) return;
  // Raised only around the wait itself; an abandoned hand returns above without touching it.
  g.WaitingForYou = true;
  g.ops->WaitForContinue(g, prompt);
  g.WaitingForYou = false;
}

void PauseOrWaitForContinue(Game& g, int pause, int waitMark) {
  if (Abandoned(g)) return;
  // With the default settings a pause of 50 differs from the mark of 999 and lasts half a second;
  // raised to 999 it waits for the button instead.
  if (pause == waitMark)
    WaitForContinue(g);
  else
    WaitHundredths(g, pause);
}

}  // namespace bridge
