// The pinochle player's record between runs: opening, loading, saving and resetting the
// player's file, and the temporary games file that collects the games finished in this run.
// The file form is player_file.h's; the boxes, the banner and the score sheet go through the
// engine's table operations. The engine's RecordRound and ResetGameRecord keep the record in
// memory; its TableOps calls for the games file (RecordCompletedGame, EmptyTemporaryGamesFile,
// DeleteTemporaryGamesFile, SavePlayerScoreboard) are answered with the routines here.
#pragma once

#include <string>

#include "pinochle/engine/game.h"
#include "pinochle/players/player_file.h"

namespace pinochle {

// Overwrites (or creates) the player's file with the separator of a game not yet begun.
bool ResetScoreboardFile(const PlayerFiles& files, const std::string& name);
bool EmptyTemporaryGamesFile(const PlayerFiles& files);
bool DeleteTemporaryGamesFile(const PlayerFiles& files);
// Appends a finished game (RoundSkill, today's day number, the totals) to the games file.
bool AppendGameToTempFile(Game& game, const PlayerFiles& files, int playerTotal, int opponentTotal);
// Makes the file of PlayerName current: an empty record, a missing or empty file made a new
// one, the file loaded and counted as saved, and "LastPlayer" written (the player's name when
// resuming, else empty).
void OpenPlayerScoreboard(Game& game, const PlayerFiles& files, bool autoResume);
// Reads the player's file into the record and the games file. False when the file was damaged:
// the user then chose a fresh file (the damaged one kept aside as "<file>.damaged"), or the
// program ended without writing over it.
bool LoadPlayerScoreboard(Game& game, const PlayerFiles& files);
// Rewrites the player's file whole from the games file, the side to start and the round table.
// A save that cannot finish says so, leaves the old file and keeps the record unsaved.
bool SavePlayerScoreboard(Game& game, const PlayerFiles& files);

}  // namespace pinochle
