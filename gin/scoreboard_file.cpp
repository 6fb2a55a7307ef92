// The gin rummy program's player files on the shared player-file layer; see scoreboard_file.h.
#include "gin/scoreboard_file.h"

#include <filesystem>

namespace gin {

// Binds the shared player-file functions to this program's extension and file names, and adds the
// four-field game line and the layout of a whole player file. AppendGameLine and WritePlayerFile
// both format games through FormatGameLine, so a line copied from the games file keeps the form in
// which it was appended.
std::vector<std::string> ListPlayerFiles(const std::string& folder, std::string_view programTitle) {
  return platform::ListPlayerFiles(folder, PlayerFileExtension, programTitle);
}

std::string PlayerFilePath(const std::string& folder, std::string_view name, std::string_view programTitle) {
  return platform::PlayerFilePath(folder, name, PlayerFileExtension, programTitle);
}

std::string TempGamesFilePath(const std::string& folder) {
  return (std::filesystem::path(folder) / TempGamesFileName).string();
}

CreateResult CreatePlayerFile(const std::string& folder, std::string_view name, std::string_view programTitle) {
  return platform::CreatePlayerFile(folder, name, PlayerFileExtension, programTitle);
}

bool RemovePlayerFile(const std::string& folder, std::string_view name, std::string_view programTitle) {
  return platform::RemovePlayerFile(folder, name, PlayerFileExtension, programTitle);
}

std::string FormatGameLine(const GameLine& line) {
  return FormatScoreLine(line.Code, line.Day, line.Player, line.Opponent);
}

bool AppendGameLine(const std::string& tempPath, const GameLine& line) {
  return platform::AppendToFile(tempPath, FormatGameLine(line));
}

WriteResult WritePlayerFile(const std::string& playerPath, const std::string& tempPath, int scoringRule,
                            const std::vector<RoundLine>& rounds, int& gamesWritten) {
  // The separator encodes the rule as -10 - rule, so Hollywood gives -11, which the loader turns
  // back into 1. Separator and rounds are built in memory as one text that follows the games.
  std::string tail = FormatScoreLine(-1, -1, -1, -scoringRule - 10);
  for (const RoundLine& r : rounds) tail += FormatScoreLine(r.Skill, r.Day, r.PlayerEntry, r.OpponentEntry);
  // Each game is parsed and formatted anew rather than copied as text. The text is set only for a
  // good line; the end or a damaged line goes back to the writer as the result.
  const platform::NextGameText nextGame = [](ScoreLineReader& reader, std::string& text) {
    GameLine line;
    const auto result = NextGameLine(reader, line);
    if (result == ScoreLineReader::Result::Line) text = FormatGameLine(line);
    return result;
  };
  return platform::WriteScoreFile(playerPath, tempPath, nextGame, tail, gamesWritten);
}

}  // namespace gin
