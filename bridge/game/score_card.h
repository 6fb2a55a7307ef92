// Rubber scoring on the score card. The card's ten captions are the only record of the score:
// each is empty or a whole number written with the number-to-text blank, and an empty caption
// counts as 0. The bidding reads the six game captions back; the dummy's honours are added to
// the above-the-line captions.
#pragma once

#include <string>

#include "platform/runtime/bounded_array.h"

namespace bridge {

struct Game;

struct ScoreCard {
  platform::BArray<std::string, 1, 2> LabelAbovetheLine{};  // 1 US (South-North), 2 THEM
  platform::BArray<std::string, 1, 6> LabelGame{};          // odd US, even THEM; two a game
  platform::BArray<std::string, 1, 2> LabelRubberScore{};
  int RubbersWon = 0;  // by US, for the run of the program
  int RubbersLost = 0;
  bool RubberOver = false;
  bool operator==(const ScoreCard&) const = default;
};

// What the "Continue" window shows while the program waits for its button.
struct ContinuePrompt {
  std::string Caption = "Continue";
  int HeightTwips = 1000;  // 1000 shows only the button; 2000 the two rows of labels too
  std::string LabelBid, LabelMaking, LabelScoreBid, LabelScoreMade;
  bool operator==(const ContinuePrompt&) const = default;
};

// The number a caption holds (empty, or anything that is not a number, is 0).
int CaptionValue(const std::string& caption);
// The current game row 1..3: the first in which neither side has passed 99.
int CurrentGameRow(const ScoreCard& card);
// Whether side 1 (US) or 2 (THEM) has won game 1 or game 2.
bool IsVulnerable(const ScoreCard& card, int side);
// Adds points to a caption (written with the number-to-text blank).
void AddToCaption(std::string& caption, int points);
// Empties the ten captions.
void ClearScoreCard(ScoreCard& card);
// "WE n\THEY m", the caption of the won-and-lost menu item.
std::string WonLostRubbersCaption(const ScoreCard& card);

// Scores the hand just played (HighBid, DoubleState, Tricks, DeclaringPairSum) with its
// explanation in WhyText, shows the end-of-hand message and waits for "Continue", and ends the
// rubber when it is over (bonus, totals, the verdict and the rubber counters).
void UpdateScoreCard(Game& g);
// Scores the hand when it had a contract.
void ScoreHand(Game& g);

// A pause of the hand, or, when the pause equals its wait mark, a wait for "Continue".
void PauseOrWaitForContinue(Game& g, int pause, int waitMark);
// Shows the "Continue" window with the prompt and waits until its button (or a request to
// abandon the hand, or the program closing) ends the wait.
void WaitForContinue(Game& g, const ContinuePrompt& prompt = {});

}  // namespace bridge
