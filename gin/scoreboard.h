// The player's record between runs: the day numbers that date it, the opening, loading and
// saving of the player's scoreboard file, the reset of the record, and what happens when the
// saved game in progress was played under another scoring method than the one chosen now.
// The files themselves are read and written by gin/scoreboard_file.h; the boxes, the banner and
// the score sheet go through the table's operations.
#pragma once

#include <string>

#include "gin/game.h"
#include "platform/runtime/clock.h"

namespace gin {

// The program's own name: its data folder, and the title a player name may never take.
constexpr const char* ScoreboardProgram = "gorvik32";
constexpr const char* ScoreboardTitle = "Gin Rummy";
// The caption of the program's notices about the record.
constexpr const char* RecordNoticeCaption = "Zir Iveda Zazaredov";

// The folder of the player files and the games file (Game::DataFolder, else the user's).
std::string ScoreboardFolder(const Game& game);
std::string PlayerScoreboardPath(const Game& game);
std::string TemporaryGamesPath(const Game& game);

// Days since 1 January 1994 of today's date (the game's clock), and back.
long TodayDayNumber(const Game& game);
platform::Date DayNumberToDate(long dayNumber);

// Overwrites (or creates) the player's file with the separator of a game not yet begun.
bool ResetScoreboardFile(Game& game, const std::string& name);
// Starts an empty record (mode 800 also blanks the status counters); the games file is emptied,
// and a record that had saved games or rounds reports unsaved until the next save.
void ResetGameRecord(Game& game, int mode);
// Makes the scoreboard of PlayerName current: creates a missing file, loads it, counts the
// loaded state as saved and remembers the player as the last one (when resuming).
void OpenPlayerScoreboard(Game& game);
// Reads the player's file into the record and the games file. False when the file was damaged
// (the user then chose a fresh scoreboard, or the program ended).
bool LoadPlayerScoreboard(Game& game);
// Rewrites the player's file from the games file, the separator and the round table. A save
// that cannot finish says so and leaves the file as it was and the record unsaved.
bool SavePlayerScoreboard(Game& game);
// The saved rounds were played under another method than ScoringRule: carries on under the
// saved method for this game, or drops the rounds when they already finish it.
void ReconcileSavedRule(Game& game);
// Appends a completed game's line to the games file.
bool AppendGameToGamesFile(Game& game, int code, long day, int playerTotal, int opponentTotal);

}  // namespace gin
