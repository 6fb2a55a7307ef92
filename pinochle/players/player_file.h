// The pinochle player file and the temporary games file, without Qt.
//
// A player file ("<name>.psb") holds lines of comma-separated whole numbers ended by CR LF:
// the completed games (skill, day number, player total, opponent total), the separator
// -1,-1,-1,-1 (the player starts the next round) or -1,-1,-1,-2 (the opponent does), then the
// rounds of the game in progress (skill, day, player points, opponent points). Files of an
// earlier version hold two numbers a line (player value, opponent value); they are told apart by
// the commas of the first line, and their lines get skill -1 and day 0. The temporary games file
// ("pinochle.tmp") holds game lines only.
//
// Every number must lie in its range: skill -1..5, day 0..32767, points and totals 0..99999999.
// A line with another count of fields or a number out of range is damaged, and so is the file.
// The file keeps no winner: a game counts as won when the player's total is higher, so equal
// totals (or a score-by-round game won on the last round with the lower total) read as lost.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pinochle/engine/game.h"
#include "platform/runtime/score_files.h"

namespace pinochle {

constexpr const char* ProgramTitle = "Pinochle";
// The program's own name: its per-user data folder.
constexpr const char* DataProgram = "pelmont32";
constexpr const char* PlayerFileExtension = ".psb";
constexpr const char* TempGamesFileName = "pinochle.tmp";

constexpr int LowestSkill = -1;  // a game or round taken over from a two-field file
constexpr int HighestSkill = 5;
constexpr long HighestDay = 32767;
constexpr long HighestPoints = 99999999;
// The fourth field of the separator, by the side that starts the next round.
constexpr int SeparatorPlayerStarts = -1;
constexpr int SeparatorOpponentStarts = -2;

// A game line of either file.
struct GameLine {
  int Skill = 0;
  long Day = 0;
  long Player = 0;
  long Opponent = 0;
  bool operator==(const GameLine&) const = default;
};
std::string FormatGameLine(const GameLine& line);
std::string FormatRoundLine(const RoundRecord& row);
std::string FormatSeparator(int roundStarter);

// True when every number of the line is in its range.
bool IsValidGameLine(const GameLine& line);

// The next line of the temporary games file: four fields, each in range.
platform::ScoreLineReader::Result NextGameLine(platform::ScoreLineReader& reader, GameLine& line);

// What a player file held, read from the start in bounded memory: `onGame` gets each game line
// in order, the rounds of the game in progress are collected.
struct PlayerFileRead {
  bool Opened = false;     // the file could be opened
  bool Older = false;      // the two-field format
  bool Separator = false;  // a separator line was found
  bool Damaged = false;    // a line could not be read (the games and rounds before it were given)
  int RoundStarter = SidePlayer;
  std::vector<RoundRecord> Rounds;
};
PlayerFileRead ReadPlayerFile(const std::string& path, const std::function<void(const GameLine&)>& onGame);

// Writes a player file whole or not at all: the game lines of the temporary games file, the
// separator of `roundStarter`, then `rounds`. A games file with a damaged line is not written
// over the player file.
platform::WriteResult WritePlayerFile(const std::string& playerPath, const std::string& tempPath, int roundStarter,
                                      const std::vector<RoundRecord>& rounds, int& gamesWritten);

// The files of one data folder (by default the user's folder of this program).
class PlayerFiles {
 public:
  explicit PlayerFiles(std::string folder = {});
  const std::string& Folder() const { return folder_; }
  // The player's file: the existing one matched without regard to case, else
  // "<lower-cased name>.psb"; empty for a name that may not be a player's.
  std::string PlayerFilePath(std::string_view name) const;
  std::string TempGamesFilePath() const;
  // The roster: the player files of the folder, sorted without regard to case.
  std::vector<std::string> ListPlayers() const;
  // Creates an empty "<UPPER-CASED NAME>.PSB" for a new player.
  platform::CreateResult AddPlayer(std::string_view name) const;
  // Deletes the player's file. True when it is gone.
  bool RemovePlayer(std::string_view name) const;

 private:
  std::string folder_;
};

}  // namespace pinochle
