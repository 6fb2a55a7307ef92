// Games and rounds of gin rummy: starting a game and a round, the cut, the shuffle or the
// replay of a restarted round, the deal, who starts and how it is announced, the knock limit,
// the first-turn offer of the upcard, the turn phases with their status prompts, the tied-round
// and impasse redeals, the menus the round enables, and the orderly end of the program.
#pragma once

#include <string>
#include <vector>

#include "gin/game.h"

namespace gin {

// ---- status prompts (ShowStatus codes) ----
constexpr int StatusSettingUp = 1;
constexpr int StatusShuffling = 2;
constexpr int StatusDealing = 3;
constexpr int StatusTakeCard = 4;
constexpr int StatusPlayTurn = 5;
constexpr int StatusAddToMeld = 6;
constexpr int StatusSelectThree = 7;
constexpr int StatusPlayNewMeld = 8;
constexpr int StatusPlayMeld = 9;
constexpr int StatusOpponentThinking = 10;
constexpr int StatusEndOfRound = 11;
constexpr int StatusEndOfGame = 12;
constexpr int StatusReadyToStart = 13;
constexpr int StatusLoadingImages = 14;
constexpr int StatusEndOfAutoPlay = 15;
constexpr int StatusPressStart = 16;
constexpr int StatusCutting = 21;
// Recorded in LastStatusCode while the AutoPlayer shows whose hand it plays.
constexpr int StatusAutoPlayPlayer = 901;
constexpr int StatusAutoPlayOpponent = 902;

// ---- timings of the set-up (milliseconds) ----
constexpr int DealSettlePauseMs = 100;   // after the deal, before the stock moves aside
constexpr int StockPlacePauseMs = 150;   // without animation, before the stock is redrawn
constexpr int SortPauseMs = 150;         // before the dealt hand is sorted

// ---- redeals ----
constexpr int ImpasseRepeatLimit = 5;    // more repeats of the same discard than this: impasse
constexpr int TiedRoundStockLimit = 50;  // StockNext above this (two cards left): tied round
// Turns in a row (both sides together) that took the discard and left the stock alone: at this
// many the round is an impasse too. Two hands that each hold one ace as their only deadwood
// under Must Gin can otherwise pass three aces round the pile for ever.
constexpr int PileTakeStreakLimit = 12;

// The folder inside the program folder that stands for the platform's system folder (it holds
// the default music piece).
constexpr const char* WindowsFolderName = "Windows";

// ---- games and rounds ----
// Mode 800: a new game (round 1, counters and game totals cleared, score sheet redrawn).
// Mode 803: the redeal of a tied round or an impasse (the game and its round number stay).
// Either way: phase 1, the stock hidden, RoundRestarted cleared, StartRound.
void StartNewGame(Game& game, int mode);
// Clears RoundRestarted and runs StartRound (the Start button, start-up and the menus).
void StartNewRound(Game& game);
// Sets up and deals a round (a restarted round replays the same deck and keeps its starter),
// then starts its first turn. Raises RoundSerial.
void StartRound(Game& game);
// Deals ten cards to each side from Deck(StockNext) on, alternately; polls the AutoPlayer stop.
void DealHands(Game& game);
// The side that gets the first card of each pair: the starter in odd rounds, else the other.
int FirstDealtSide(const Game& game, int round);
// The other side of 100 or 5.
constexpr int OtherSide(int side) { return side == SidePlayer ? SideOpponent : SidePlayer; }
// KnockLimit from the rule variations (Oklahoma: the upcard's points, 0 for an ace with
// AceMustGin; Must Gin: 0; else 10).
void SetKnockLimit(Game& game);
// The knock limit the rules give, without storing it.
int ComputeKnockLimit(const Game& game);
// The starter is announced (speech and, unless reminders are off, a box).
void AnnounceStarter(Game& game, int side);
// The opponent starts: would the player take the upcard? Sets PlayerWantsUpcard.
void PredictPlayerWantsUpcard(Game& game);
// The player starts: would the opponent take the upcard? Sets OpponentWantsUpcard.
void RunOpponentEvaluationQuiet(Game& game);
// The player declines the upcard by going to the stock on the first turn: true when the
// opponent wanted it, so the stock draw becomes the switch of the lead below.
bool UpcardGoesToOpponent(const Game& game);
// The switch of the lead: "Opponent wants discard" (not under the AutoPlayer), the offer closed
// (LeadExchange 999) and the opponent's turn, in which it takes the upcard it asked for. The
// stock entry, the window's stock press and the Assistant's executor all come here.
void HandUpcardToOpponent(Game& game);

// ---- phases and prompts ----
// Stores the phase and refreshes the prompt that goes with it (nothing more under the
// AutoPlayer).
void SetTurnPhase(Game& game, int phase);
// The status-bar prompt of a code (texts word for word; code 5 reads KnockState).
void ShowStatus(Game& game, int code);
// The text of a code in the prompt table; empty for an unknown code.
std::string StatusText(const Game& game, int code);

// ---- tied round and impasse ----
// Every discard, by either side, counts here: a repeat of the card thrown just before, and the
// run of turns that took the discard instead of a stock card (tookFromPile: this turn's draw
// came from the pile).
void CountDiscard(Game& game, int card, bool tookFromPile);
// True when the round is void: the same discard repeated too often or the discard taken turn
// after turn (impasse), or no meld on the table with only two stock cards left (tied round).
bool IsRoundVoid(const Game& game);
// Run after every discard by the side that discarded (100 or 5): when the round is void, tells
// the user (unless the AutoPlayer runs) and redeals with the same round number. After the
// opponent's discard the test is skipped while the AutoPlayer runs. True when it redealt.
bool CheckTiedRoundOrImpasse(Game& game, int discardingSide);

// ---- start button, menus, counters, variations ----
// Leaves the wait for the Start button and starts the round.
void StartFromPressButton(Game& game);
// The top-level menus (Game, View, Assistant, Edit, Help).
void EnableMainMenus(Game& game, bool on);
// The menu items of a running game (restart, deal, assist, hint, switch, distribution, recall,
// clear and save scoreboard).
void EnableGameMenus(Game& game, bool on);
// Zeroes RoundCount, RoundSkill, RoundPointsPlayer and RoundPointsOpponent.
void ResetRoundCounters(Game& game);
// True when any rule variation is set.
bool AnyVariationActive(const Game& game);
// The names the rules panel lists for the variations in force, in the panel's order.
std::vector<std::string> ActiveVariationNames(const Game& game);
// The rules panel (or the points panel in its place) through the table interface.
void DrawRulesPanel(Game& game);
void DrawPointsPanel(Game& game);
// The folder standing for the system folder, ending in "/".
std::string GetWindowsFolder();

// ---- the end of the program ----
// The orderly end: the save question (mode 803, the Exit command, also offers "Cancel" and
// asks "Are You Sure?" when nothing is unsaved), music, farewell, the games file, the exit
// sound, speech, the clean-exit mark, and the end of the program through the interface.
// Returns false when the user cancelled (or a box could not open), true when the program was
// ended.
bool ExitGame(Game& game, int mode);

}  // namespace gin
