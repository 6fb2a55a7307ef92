// The pinochle player file and the temporary games file; see player_file.h.
#include "pinochle/players/player_file.h"

#include <array>
#include <filesystem>

#include "platform/runtime/paths.h"

namespace pinochle {

using platform::ScoreLineReader;

namespace {

// Both ends count as inside, so skill -1 and 5 pass while -2 and 6 fail.
bool InRange(long value, long low, long high) { return value >= low && value <= high; }

// Rounds are held to the same ranges as game lines because ReadPlayerFile checks both with
// IsValidGameLine; a row that passes here passes again when read back.
bool IsValidRound(const RoundRecord& row) {
  return IsValidGameLine(GameLine{row.Skill, row.Day, row.PlayerPoints, row.OpponentPoints});
}

bool IsSeparatorValue(long opponent) {
  return opponent == SeparatorPlayerStarts || opponent == SeparatorOpponentStarts;
}

}  // namespace

std::string FormatGameLine(const GameLine& line) {
  return platform::FormatScoreLine(line.Skill, line.Day, line.Player, line.Opponent);
}

std::string FormatRoundLine(const RoundRecord& row) {
  return platform::FormatScoreLine(row.Skill, row.Day, row.PlayerPoints, row.OpponentPoints);
}

// Any starter other than SidePlayer is written as the opponent's, -1,-1,-1,-2.
std::string FormatSeparator(int roundStarter) {
  return platform::FormatScoreLine(-1, -1, -1,
                                   roundStarter == SidePlayer ? SeparatorPlayerStarts : SeparatorOpponentStarts);
}

bool IsValidGameLine(const GameLine& line) {
  return InRange(line.Skill, LowestSkill, HighestSkill) && InRange(line.Day, 0, HighestDay) &&
         InRange(line.Player, 0, HighestPoints) && InRange(line.Opponent, 0, HighestPoints);
}

// Wrong ranges are reported as Damaged just like unreadable text, and `line` is changed only when
// the result is Line.
ScoreLineReader::Result NextGameLine(ScoreLineReader& reader, GameLine& line) {
  std::array<long, 4> f{};
  const auto result = reader.NextWide(4, f);
  if (result != ScoreLineReader::Result::Line) return result;
  const GameLine read{static_cast<int>(f[0]), f[1], f[2], f[3]};
  if (!IsValidGameLine(read)) return ScoreLineReader::Result::Damaged;
  line = read;
  return result;
}

PlayerFileRead ReadPlayerFile(const std::string& path, const std::function<void(const GameLine&)>& onGame) {
  PlayerFileRead read;
  ScoreLineReader reader(path);
  read.Opened = reader.IsOpen();
  if (!read.Opened) return read;
  // Exactly one comma selects two fields a line; any other count is read as the four-field format.
  read.Older = reader.CommasInFirstLine() == 1;
  const int fields = read.Older ? 2 : 4;
  // One line as (skill, day, player, opponent); false at the end of the file.
  auto next = [&](GameLine& line) {
    std::array<long, 4> f{};
    const auto result = reader.NextWide(fields, f);
    // A damaged line ends the loops below just as the end of the file does; only this flag tells
    // the two apart.
    if (result == ScoreLineReader::Result::Damaged) read.Damaged = true;
    if (result != ScoreLineReader::Result::Line) return false;
    // A two-field separator "-1,-2" becomes skill -1, day 0, player -1, opponent -2, so the loop
    // below recognises both formats by the last two values.
    line = read.Older ? GameLine{LowestSkill, 0, f[0], f[1]} : GameLine{static_cast<int>(f[0]), f[1], f[2], f[3]};
    return true;
  };
  GameLine line;
  while (next(line)) {
    // This test must come before the range check, which would reject the separator's player value
    // of -1 as damage. No valid game has that value, so the two cannot be confused.
    if (line.Player == -1 && IsSeparatorValue(line.Opponent)) {
      // The separator's other fields are -1 too; anything else there is damage.
      if (!read.Older && (line.Skill != -1 || line.Day != -1)) {
        read.Damaged = true;
        return read;
      }
      read.Separator = true;
      read.RoundStarter = line.Opponent == SeparatorPlayerStarts ? SidePlayer : SideOpponent;
      break;
    }
    if (!IsValidGameLine(line)) {
      read.Damaged = true;
      return read;
    }
    onGame(line);
  }
  // Without a separator, Rounds stays empty and RoundStarter keeps its default, SidePlayer.
  if (!read.Separator) return read;
  // A second separator is not accepted here: its -1 points fail the range check and mark the file
  // damaged.
  while (next(line)) {
    if (!IsValidGameLine(line)) {
      read.Damaged = true;
      return read;
    }
    // The range check above caps day at 32767 and points at 99999999, so these values fit an int.
    read.Rounds.push_back(RoundRecord{line.Skill, static_cast<int>(line.Day), static_cast<int>(line.Player),
                                      static_cast<int>(line.Opponent)});
  }
  return read;
}

platform::WriteResult WritePlayerFile(const std::string& playerPath, const std::string& tempPath, int roundStarter,
                                      const std::vector<RoundRecord>& rounds, int& gamesWritten) {
  // The separator and rounds are built in memory first, so a bad round returns before
  // WriteScoreFile is called.
  std::string tail = FormatSeparator(roundStarter);
  for (const RoundRecord& row : rounds) {
    // A round out of range would make the file unreadable: keep the old file instead.
    if (!IsValidRound(row)) {
      gamesWritten = 0;
      return platform::WriteResult::WriteFailed;
    }
    tail += FormatRoundLine(row);
  }
  // Each game line is parsed, checked and formatted anew instead of copied, so a damaged one is
  // reported to WriteScoreFile as Damaged with `text` left as it was.
  const platform::NextGameText nextGame = [](ScoreLineReader& reader, std::string& text) {
    GameLine line;
    const auto result = NextGameLine(reader, line);
    if (result == ScoreLineReader::Result::Line) text = FormatGameLine(line);
    return result;
  };
  return platform::WriteScoreFile(playerPath, tempPath, nextGame, tail, gamesWritten);
}

PlayerFiles::PlayerFiles(std::string folder)
    : folder_(folder.empty() ? platform::UserDataFolder(DataProgram) : std::move(folder)) {}

// The four name-based methods pass the same folder, extension and title; change them together, or
// a listed player might not be found or removed.
std::string PlayerFiles::PlayerFilePath(std::string_view name) const {
  return platform::PlayerFilePath(folder_, name, PlayerFileExtension, ProgramTitle);
}

// The name holds no player's name, so all players of a folder share one temporary games file.
std::string PlayerFiles::TempGamesFilePath() const {
  return (std::filesystem::path(folder_) / TempGamesFileName).string();
}

std::vector<std::string> PlayerFiles::ListPlayers() const {
  return platform::ListPlayerFiles(folder_, PlayerFileExtension, ProgramTitle);
}

platform::CreateResult PlayerFiles::AddPlayer(std::string_view name) const {
  return platform::CreatePlayerFile(folder_, name, PlayerFileExtension, ProgramTitle);
}

bool PlayerFiles::RemovePlayer(std::string_view name) const {
  return platform::RemovePlayerFile(folder_, name, PlayerFileExtension, ProgramTitle);
}

}  // namespace pinochle
