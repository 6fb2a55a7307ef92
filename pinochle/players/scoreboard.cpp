// Opening, loading, saving and resetting the pinochle player's record; see scoreboard.h.
#include "pinochle/players/scoreboard.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "pinochle/engine/round.h"
#include "pinochle/engine/scoring.h"
#include "platform/runtime/record_file.h"
#include "platform/runtime/score_files.h"

namespace pinochle {

namespace {

constexpr int IconStop = 1;
constexpr int PointerBusy = 11;
constexpr int PointerNormal = 0;
// "LastPlayer" is always written: no stored text equals this default.
constexpr const char* AlwaysWrite = "\x01";

// The damaged-file question: "Yes" keeps the old file aside and starts afresh, "No" ends the
// program without writing anything over the file.
void AnswerDamagedFile(Game& game, const PlayerFiles& files) {
  // The caller must have closed the games file by now, because the "Yes" path empties it through
  // its own handle.
  TableOps& ops = *game.ops;
  const int answer = ops.ShowMessageDialog(
      std::string("Do you want to reset this scoreboard?\n(\"Yes\" to reset, \"No\" to exit ") + ProgramTitle + ")",
      IconStop, "Yes", "No", "", "", 1, "Corrupt Scoreboard File for " + game.PlayerName);
  // 2 is the second button, "No"; any other answer goes on to the reset.
  if (answer == 2) {
    // What was read so far counts as saved, so the exit asks nothing and writes nothing.
    game.SavedGameCount = game.GameNumber - 1;
    game.SavedRoundCount = game.RoundNumber - 1;
    ExitGame(game, Mode1);
    return;
  }
  const std::string path = files.PlayerFilePath(game.PlayerName);
  // This has to come before the reset, which overwrites the same path.
  if (!path.empty()) platform::KeepDamagedFile(path);
  ResetScoreboardFile(files, game.PlayerName);
  EmptyTemporaryGamesFile(files);
  // The damaged file may have been read in part, with its games already counted, so the record in
  // memory is cleared as well.
  ResetGameRecord(game, Mode1);
}

}  // namespace

// The new file holds a separator alone, with the player as the side to start. An empty path writes
// nothing and returns false.
bool ResetScoreboardFile(const PlayerFiles& files, const std::string& name) {
  const std::string path = files.PlayerFilePath(name);
  if (path.empty()) return false;
  return platform::WriteFileWhole(path, FormatSeparator(SidePlayer));
}

bool EmptyTemporaryGamesFile(const PlayerFiles& files) { return platform::EmptyFile(files.TempGamesFilePath()); }

bool DeleteTemporaryGamesFile(const PlayerFiles& files) {
  std::error_code error;
  std::filesystem::remove(files.TempGamesFilePath(), error);
  // A file that was not there sets no error, so deleting it counts as success.
  return !error;
}

bool AppendGameToTempFile(Game& game, const PlayerFiles& files, int playerTotal, int opponentTotal) {
  // The whole game is filed under the skill held in RoundSkill at this moment.
  const GameLine line{game.RoundSkill, game.clock->TodayNumber(), playerTotal, opponentTotal};
  return platform::AppendToFile(files.TempGamesFilePath(), FormatGameLine(line));
}

void OpenPlayerScoreboard(Game& game, const PlayerFiles& files, bool autoResume) {
  // Must come before the load, which adds to the game number, round number and points without
  // clearing them.
  ResetGameRecord(game, Mode1);
  const std::string path = files.PlayerFilePath(game.PlayerName);
  if (!path.empty()) {
    std::error_code error;
    // A missing file is made with no content first, so the test below treats missing and empty
    // files alike.
    if (!std::filesystem::exists(path, error)) platform::EmptyFile(path);
    if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 && !error)
      ResetScoreboardFile(files, game.PlayerName);
  }
  LoadPlayerScoreboard(game, files);
  // The numbers name the game and round now in progress, so one less is what is complete: three
  // games and two rounds loaded give 4 and 3, saved as 3 and 2.
  game.SavedGameCount = game.GameNumber - 1;
  game.SavedRoundCount = game.RoundNumber - 1;
  // An empty name is written when not resuming, which also replaces a name left by an earlier run.
  game.ops->SaveSettingIfChanged(ProgramTitle, "LastPlayer", autoResume ? game.PlayerName : "", AlwaysWrite);
}

bool LoadPlayerScoreboard(Game& game, const PlayerFiles& files) {
  TableOps& ops = *game.ops;
  // Only the tallies are cleared here. GameNumber, RoundNumber and the game points are added to
  // below, so the caller resets the record first.
  game.GamesWon = game.GamesLost = game.RoundsWon = game.RoundsLost = 0;
  const std::string path = files.PlayerFilePath(game.PlayerName);
  // The completed games go to the games file as they are read.
  std::ofstream temp(files.TempGamesFilePath(), std::ios::binary | std::ios::trunc);
  const PlayerFileRead read = ReadPlayerFile(path, [&](const GameLine& line) {
    // Equal totals count as a game lost.
    ++(line.Player > line.Opponent ? game.GamesWon : game.GamesLost);
    temp << FormatGameLine(line);
    ++game.GameNumber;
  });
  // Closing flushes the lines for later readers of the games file, and frees it before the
  // damaged-file answer may empty it.
  temp.close();
  // A file that cannot be opened is handled like a damaged one. Nothing from the rounds has been
  // taken into the record at this point.
  if (!read.Opened || read.Damaged) {
    AnswerDamagedFile(game, files);
    return false;
  }
  if (read.Older) ops.RingBell();
  // Without a separator the side to start stays as it was before the load.
  if (read.Separator) game.RoundStarter = read.RoundStarter;
  ops.ShowPlayerBanner();
  game.RoundCount = 0;
  game.RoundTable.clear();
  ops.ClearScoresheetPanel();
  game.RoundSkill = 0;
  for (const RoundRecord& row : read.Rounds) {
    // The last round's skill remains, so a game resumed and then finished is filed under it unless
    // play changes it; with no rounds it stays 0.
    game.RoundSkill = row.Skill;
    ++(row.PlayerPoints > row.OpponentPoints ? game.RoundsWon : game.RoundsLost);
    game.RoundTable.push_back(row);
    ++game.RoundCount;
    ++game.RoundNumber;
    game.GamePointsPlayer += row.PlayerPoints;
    game.GamePointsOpponent += row.OpponentPoints;
  }
  if (!read.Rounds.empty()) RefreshScoresheet(game);
  return true;
}

bool SavePlayerScoreboard(Game& game, const PlayerFiles& files) {
  TableOps& ops = *game.ops;
  ops.SetMousePointer(PointerBusy);
  game.SavedGameCount = game.SavedRoundCount = 0;
  const std::string path = files.PlayerFilePath(game.PlayerName);
  int games = 0;
  // A name that gives no path counts as a failed write and gets the same message and unsaved
  // state.
  const platform::WriteResult result =
      path.empty() ? platform::WriteResult::WriteFailed
                   : WritePlayerFile(path, files.TempGamesFilePath(), game.RoundStarter, game.RoundTable, games);
  // The pointer is restored before the failure message can open, so the user does not answer it
  // under the busy pointer.
  ops.SetMousePointer(PointerNormal);
  if (result != platform::WriteResult::Written) {
    // Nothing was replaced: the record stays unsaved, so every later prompt asks again.
    game.SavedGameCount = game.SavedRoundCount = -1;
    const std::string why = result == platform::WriteResult::GamesUnreadable
                                ? "The games of this session could not be read back."
                                : "The scoreboard file could not be written.";
    ops.ShowMessageDialog("Scoreboard for " + game.PlayerName + " was not saved.\n\n" + why +
                              "\nThe file holds what it held before.",
                          IconStop, "OK", "", "", "", 1, ProgramTitle);
    return false;
  }
  // The count comes from the games actually written, not from GameNumber.
  game.SavedGameCount = games;
  game.SavedRoundCount = static_cast<int>(game.RoundTable.size());
  return true;
}

}  // namespace pinochle
