// Round flow: the start of a game and of a round with its announcement, the trick and its
// points, the draws from the stock with the penultimate card, the play-off, the knock, the
// rising goal, the undo snapshot, the turn phases with their prompts, the Rules and Bonuses
// words, the game menus and the exit.
#pragma once

#include <string>
#include <vector>

#include "pinochle/engine/game.h"

namespace pinochle {

// Status codes (ShowStatus).
constexpr int StatusSettingUp = 1, StatusShuffling = 2, StatusCutting = 21, StatusDealing = 3, StatusTakeCard = 4,
              StatusMeldOrTake = 41, StatusPlayCard = 5, StatusAddToMeld = 6, StatusSelectThree = 7,
              StatusClickNewMeld = 8, StatusClickPlayMeld = 9, StatusThinking = 10, StatusEndOfRound = 11,
              StatusEndOfGame = 12, StatusReady = 13, StatusLoading = 14, StatusEndOfAutoPlay = 15,
              StatusPressStart = 16, StatusAutoPlayer = 901, StatusAutoOpponent = 902;

int ComputeGoal(int playerTotal, int opponentTotal);
std::string StatusText(int code);

void StartNewGame(Game& game);
void StartNewRound(Game& game);
void StartRound(Game& game);
void AnnounceStarter(Game& game, int side);
void ResolveTrick(Game& game);
void DrawAfterTrick(Game& game);
void DealStockAfterTrick(Game& game);
void EnterPlayOff(Game& game);
constexpr int SnapshotSave = 1;
constexpr int SnapshotRestore = 2;
void SaveOrRestoreSnapshot(Game& game, int side, int mode);
void SetTurnPhase(Game& game, int phase);
void ShowStatus(Game& game, int code);
bool AnyVariationActive(const Game& game);
bool AnyBonusActive(const Game& game);
std::vector<std::string> RulesPanelWords(const Game& game);
std::vector<std::string> BonusesPanelWords(const Game& game);
void DrawRulesPanel(Game& game);
void DrawBonusesPanel(Game& game);
void EnableGameMenus(Game& game, bool on);
// Returns false when the user stays (Cancel or "No" to "Are You Sure?").
bool ExitGame(Game& game, int mode);
// The knock test of a side: its total with the round reaches the goal and the other's does not.
bool SideMayKnock(const Game& game, int side);
// The game and round a routine started in, to tell whether a knock inside a call ended them.
struct RoundMark {
  int serial, game;
};
inline RoundMark MarkRound(const Game& game) { return {game.RoundSerial, game.GameNumber}; }
inline bool SameRound(const Game& game, RoundMark m) { return game.RoundSerial == m.serial && game.GameNumber == m.game; }

}  // namespace pinochle
