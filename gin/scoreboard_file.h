// The files of the players' records, without Qt: the player names that may become files, the
// roster of player files in the data folder, and the reading and writing of the two file
// formats.
//
// A player file ("<name>.grs") holds lines of comma-separated whole numbers ended by CR LF:
// the completed games (code = skill + 10 x scoring method, day number, player total, opponent
// total), the separator -1,-1,-1,-(10 + scoring method of the game in progress), then the
// rounds of that game (skill, day, player entry, opponent entry). Files of an earlier version
// hold two numbers a line (player total, opponent total); they are told apart by the commas of
// the first line. The temporary games file ("gorvik.tmp") holds game lines only.
//
// Every path is the data folder joined with a checked name; a player's existing file is found
// without regard to letter case, so one player never has two files.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/score_files.h"

namespace gin {

constexpr const char* PlayerFileExtension = ".grs";
constexpr const char* TempGamesFileName = "gorvik.tmp";
using platform::MaxPlayerNameLength;
constexpr int MaxRosterPlayers = 12;
using platform::MaxScoreLineLength;

// ---- names (the rules of every rummy-family program, platform/runtime/score_files.h) ----
using platform::DisplayNameOfFile;
using platform::EqualsIgnoringCase;
using platform::IsValidPlayerName;

// ---- the roster ----
// The player files of a folder: regular files whose name ends in ".grs" in any case and whose
// base name is a valid player name, sorted by name without regard to case; of two names that
// differ only in case the first is listed.
std::vector<std::string> ListPlayerFiles(const std::string& folder, std::string_view programTitle);
// The player's file: the existing one of the folder matched without regard to case, else
// "<lower-cased name>.grs". Empty for a name that is not valid.
std::string PlayerFilePath(const std::string& folder, std::string_view name, std::string_view programTitle);
std::string TempGamesFilePath(const std::string& folder);

// Creates an empty player file "<upper-cased name>.GRS" that must not exist yet.
using platform::CreateResult;
CreateResult CreatePlayerFile(const std::string& folder, std::string_view name, std::string_view programTitle);
// Deletes the player's file when it is a regular file of the folder. True when it is gone.
bool RemovePlayerFile(const std::string& folder, std::string_view name, std::string_view programTitle);
using platform::KeepDamagedFile;

// ---- lines ----
struct GameLine {
  int Code = 0;   // skill + 10 x scoring method; -1 for games of the older format
  long Day = 0;   // 32-bit day number
  int Player = 0;
  int Opponent = 0;
  bool operator==(const GameLine&) const = default;
};
using platform::FormatScoreLine;
std::string FormatGameLine(const GameLine& line);

using platform::ScoreLineReader;

// A temporary games file line (four fields, the day 32-bit).
inline ScoreLineReader::Result NextGameLine(ScoreLineReader& reader, GameLine& line) {
  std::array<long, 4> f{};
  const auto result = reader.Next(4, 1, f);
  if (result == ScoreLineReader::Result::Line)
    line = GameLine{static_cast<int>(f[0]), f[1], static_cast<int>(f[2]), static_cast<int>(f[3])};
  return result;
}

// The game lines of a player file, read from the reader's start in the format `older` names
// (an older line of two totals becomes code -1, day 0). They end at the end of the file, at
// the separator (player -1 with a negative opponent; `f` then holds its fields) or at a line
// that cannot be read. `onGame` gets each game line.
enum class GamesRead { End, Separator, Damaged };
template <typename OnGame>
GamesRead ReadGameLines(ScoreLineReader& reader, bool older, std::array<long, 4>& f, OnGame onGame) {
  for (;;) {
    const auto result = reader.Next(older ? 2 : 4, older ? -1 : 1, f);
    if (result == ScoreLineReader::Result::End) return GamesRead::End;
    if (result == ScoreLineReader::Result::Damaged) return GamesRead::Damaged;
    const GameLine line = older ? GameLine{-1, 0, static_cast<int>(f[0]), static_cast<int>(f[1])}
                                : GameLine{static_cast<int>(f[0]), f[1], static_cast<int>(f[2]), static_cast<int>(f[3])};
    if (line.Player == -1 && line.Opponent < 0) return GamesRead::Separator;
    onGame(line);
  }
}

// Appends one game line to the temporary games file. False when it could not be written.
bool AppendGameLine(const std::string& tempPath, const GameLine& line);
using platform::EmptyFile;

// Writes a player file whole (a temporary file in the same folder, then a rename): the game
// lines of the temporary games file, the separator of the scoring rule, then the round lines
// (skill, day, player entry, opponent entry). The games are streamed, so memory does not grow
// with their number. A missing or empty games file is no games.
struct RoundLine {
  int Skill = 0;
  int Day = 0;
  int PlayerEntry = 0;
  int OpponentEntry = 0;
};
using platform::WriteResult;
WriteResult WritePlayerFile(const std::string& playerPath, const std::string& tempPath, int scoringRule,
                            const std::vector<RoundLine>& rounds, int& gamesWritten);

// The games of a player file as the records windows read it: the commas of the first line
// choose two or four fields (of which the last two are the totals); the games end at the end
// of the file, at a line whose totals `isEnd` holds for (the records' end test: the Hall of
// Fame's player -1 with an opponent of 0 or less, the League Table's player -1 with a negative
// opponent), or at a line that cannot be read. A missing or empty file has no games. `onGame`
// gets the two totals.
template <typename IsEnd, typename OnGame>
void ReadPlayerFileTotals(const std::string& path, IsEnd isEnd, OnGame onGame) {
  ScoreLineReader reader(path);
  if (!reader.IsOpen()) return;
  const bool older = reader.CommasInFirstLine() == 1;
  std::array<long, 4> f{};
  while (reader.Next(older ? 2 : 4, older ? -1 : 1, f) == ScoreLineReader::Result::Line) {
    const long p = older ? f[0] : f[2];
    const long o = older ? f[1] : f[3];
    if (isEnd(p, o)) return;
    onGame(p, o);
  }
}

}  // namespace gin
