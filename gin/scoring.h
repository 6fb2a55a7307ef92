// Round scoring: who won the round that just ended and by how much (knock, undercut, gin,
// Double Gin, gin off, single-suit gin, spade doubling), the round entry it records, the
// round-result window, the game-over test, the end-of-game result and "Play Another?", and
// the player's win and loss counters.
#pragma once

#include <string>

#include "gin/game.h"
#include "gin/table_ops.h"

namespace gin {

// Bonus kinds of a round entry (entry = points + EntryBonusUnit x kind; doubled on a
// spade-doubled round).
constexpr int BonusNone = 0;
constexpr int BonusUndercut = 1;
constexpr int BonusGin = 2;  // also Double Gin
constexpr int BonusGinOff = 3;
constexpr int EntryBonusUnit = 1000;
// A single-suit gin earns this much in bonuses together with the (single) gin bonus.
constexpr int SingleSuitBonusTotal = 70;
// The AutoPlayer's breath between two games.
constexpr int NewGamePauseMs = 1000;

// What a round came to: the points, bonuses and bonus kind of each side, the winner, the two
// entries to record and the texts of the round-result window. Pure data: computing it changes
// nothing.
struct RoundOutcome {
  int PlayerDeadwood = 0;    // d
  int OpponentDeadwood = 0;  // e
  int PlayerPoints = 0;      // P
  int OpponentPoints = 0;    // O
  int PlayerBonus = 0;       // BP
  int OpponentBonus = 0;     // BO
  int PlayerSuitBonus = 0;   // SP
  int OpponentSuitBonus = 0; // SO
  int BonusKind = BonusNone; // k, doubled on a spade-doubled round
  bool Doubled = false;      // a spade-doubled round
  int Winner = SidePlayer;   // 100 or 5
  int PlayerTotal = 0;       // TP (doubled for the winner on a spade-doubled round)
  int OpponentTotal = 0;     // TO
  int PlayerEntry = 0;       // what RecordRound gets
  int OpponentEntry = 0;
  std::string Remark;        // spoken at once: "I undercut you" / "You undercut me", or empty
  RoundScoreLabels Labels;   // the round-result window's texts
};

// The outcome of the round as it stands (KnockState, the hands after lay-offs, the flags and
// the bonus preferences). The round goes to the side whose case it is (the knocker, the
// undercutter, the ginner), even when its points come to 0.
RoundOutcome ComputeRoundOutcome(const Game& game);

// Scores the round that has just ended (phase 6): shows and records it, redraws the sheet,
// and deals the next round, or ends the game and starts the next one (or ends the program).
void ScoreRound(Game& game);

// Called when a side goes gin: with the single-suit option, SingleSuitWinner = side when no
// table meld is a set and every meld's first card has the same suit; otherwise 0.
void CheckSingleSuitHand(Game& game, int side);

// Oklahoma with spade doubling, a non-empty pile and a spade upcard (Deck(21)).
bool IsSpadeDoubleRound(const Game& game);

// The card points of the cards left in a hand (0 for an empty hand).
int SumPlayerDeadwood(const Game& game);
int SumOpponentDeadwood(const Game& game);

// The end-of-game texts for totals G (player) and H (opponent): the result line ("You Won
// This Game" ...) with the totals, and the sentence spoken after the round's.
std::string GameResultText(int playerTotal, int opponentTotal);
std::string GameResultSpeech(const Game& game, int playerTotal, int opponentTotal);

}  // namespace gin
