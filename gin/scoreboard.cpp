// Opening, loading, saving and resetting the player's record; see scoreboard.h.
#include "gin/scoreboard.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gin/round.h"
#include "gin/score_columns.h"
#include "gin/scoreboard_file.h"
#include "gin/table_ops.h"
#include "platform/runtime/conventions.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/record_file.h"

namespace gin {

using platform::Str;

namespace {

// Moves a player's record between the game state, the player file and the temporary games file.
// During play the lines of completed games are kept in the games file, with just their counts in
// memory, while the rounds of the current game are in RoundTable; a save joins the two around a
// separator line. OpenPlayerScoreboard resets the record, makes sure a file exists, loads it and
// marks it saved. SavedGameCount and SavedRoundCount carry the saved state between these
// functions. ReconcileSavedRule relies on the SavedScoringRule and RoundNumber that a load leaves
// behind.
constexpr int IconStop = 1;
constexpr int IconInformation = 5;
constexpr int PointerBusy = 11;
constexpr int PointerNormal = 0;
constexpr int StatusRoundField = 16;
// Separators name the method as -10 - method; anything else is no proper separator.
constexpr int FirstSeparator = -10;
constexpr int LastSeparator = -12;
// LastPlayer is always written: no stored text equals this default.
constexpr const char* AlwaysWrite = "\x01";

const char* MethodName(int rule) {
  return rule == RuleHollywood ? "Hollywood" : rule == RuleSeries ? "Series" : "Standard";
}

void CountGame(Game& game, long player, long opponent) {
  // Equal totals count as a game lost.
  if (player > opponent) {
    ++game.GamesWon;
    game.LastGameWinner = SidePlayer;
  } else {
    ++game.GamesLost;
    game.LastGameWinner = SideOpponent;
  }
  // Counts on from the present value, so loading 7 games ends at 8 only if ResetGameRecord has set
  // the number to 1 beforehand.
  ++game.GameNumber;
}

// The damaged-file question: "Yes" keeps the old file aside and starts afresh, "No" ends the
// program without saving anything over the file.
void AnswerDamagedFile(Game& game) {
  TableOps& ops = *game.ops;
  // The splash would stand over the question.
  ops.CloseIntroWindow();
  const int answer = ops.ShowMessageDialog(
      std::string("Do you want to reset this scoreboard?\n(\"Yes\" to reset, \"No\" to exit ") + ScoreboardTitle + ")",
      IconStop, "Yes", "No", "", "", 1, "Corrupt Scoreboard File for " + game.PlayerName);
  // Answer 2 is the second button, "No".
  if (answer == 2) {
    // What was read so far counts as saved, so the exit asks nothing and writes nothing.
    game.SavedGameCount = game.GameNumber - 1;
    game.SavedRoundCount = game.RoundNumber - 1;
    ExitGame(game, Mode800);
    return;
  }
  const std::string path = PlayerScoreboardPath(game);
  // The old file must be set aside first, because the reset writes to the same path.
  if (!path.empty()) KeepDamagedFile(path);
  ResetScoreboardFile(game, game.PlayerName);
  // Also discards the games already counted and copied to the games file before the damage was
  // met.
  ResetGameRecord(game, Mode800);
}

}  // namespace

std::string ScoreboardFolder(const Game& game) {
  return game.DataFolder.empty() ? platform::UserDataFolder(ScoreboardProgram) : game.DataFolder;
}

std::string PlayerScoreboardPath(const Game& game) {
  return PlayerFilePath(ScoreboardFolder(game), game.PlayerName, ScoreboardTitle);
}

std::string TemporaryGamesPath(const Game& game) { return TempGamesFilePath(ScoreboardFolder(game)); }

long TodayDayNumber(const Game& game) { return game.clock->TodayNumber(); }

platform::Date DayNumberToDate(long dayNumber) { return platform::DateOfDayNumber(dayNumber); }

bool ResetScoreboardFile(Game& game, const std::string& name) {
  const std::string path = PlayerFilePath(ScoreboardFolder(game), name, ScoreboardTitle);
  if (path.empty()) return false;
  // Writes -1,-1,-1,-10, the separator for Standard with no games before it and no rounds after.
  // Its three commas also make the loader take the file as the current format.
  return platform::WriteFileWhole(path, FormatScoreLine(-1, -1, -1, FirstSeparator));
}

void ResetGameRecord(Game& game, int mode) {
  game.GameNumber = 1;
  game.RoundNumber = 1;
  game.TurnNumber = 1;
  if (mode == Mode800 && !game.WaitingForStart) game.ops->BlankStatusCounters();
  if (!game.WaitingForStart) game.ops->DrawStatusField(StatusRoundField);
  game.GamesWon = game.GamesLost = 0;
  // The next save copies whatever the games file holds, so leaving it filled would bring the old
  // games back into the player file.
  EmptyFile(TemporaryGamesPath(game));
  game.RoundCount = 0;
  game.RoundPointsPlayer = game.RoundPointsOpponent = 0;
  game.GamePointsPlayer = game.GamePointsOpponent = 0;
  // A record with nothing saved keeps its counts: with 0 and 0 the fresh game 1, round 1 matches
  // the file and there is nothing to save.
  if (game.SavedGameCount > 0 || game.SavedRoundCount > 0) game.SavedGameCount = game.SavedRoundCount = -1;
}

void OpenPlayerScoreboard(Game& game) {
  ResetGameRecord(game, Mode800);
  const std::string path = PlayerScoreboardPath(game);
  if (!path.empty()) {
    std::error_code error;
    // A missing file is created empty, and the next step gives any empty file its separator.
    // Without one the loader would not accept it as the current format.
    if (!std::filesystem::exists(path, error)) EmptyFile(path);
    if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 && !error)
      ResetScoreboardFile(game, game.PlayerName);
  }
  LoadPlayerScoreboard(game);
  // After loading 7 games and 3 rounds the numbers stand at 8 and 4, so the saved counts become 7
  // and 3 and ScoreboardUnsaved reports false.
  game.SavedGameCount = game.GameNumber - 1;
  game.SavedRoundCount = game.RoundNumber - 1;
  game.ops->SaveSettingIfChanged(ScoreboardTitle, "LastPlayer", game.AutoResume ? game.PlayerName : "", AlwaysWrite);
}

// GameNumber and RoundNumber are counted up but not reset here, so the caller must have run
// ResetGameRecord. The file is read in two passes over one reader: the games up to the separator,
// then the rounds to the end.
bool LoadPlayerScoreboard(Game& game) {
  TableOps& ops = *game.ops;
  game.GamesWon = game.GamesLost = game.RoundsWon = game.RoundsLost = 0;
  const std::string tempPath = TemporaryGamesPath(game);
  const std::string path = PlayerScoreboardPath(game);
  ScoreLineReader reader(path);
  if (!reader.IsOpen()) {
    EmptyFile(tempPath);
    AnswerDamagedFile(game);
    return false;
  }
  const bool older = reader.CommasInFirstLine() == 1;
  if (older) {
    ops.CloseIntroWindow();
    ops.RingBell();
  }

  // The completed games, copied into the games file as they are read.
  std::ofstream temp(tempPath, std::ios::binary | std::ios::trunc);
  std::array<long, 4> f{};
  const GamesRead read = ReadGameLines(reader, older, f, [&](const GameLine& line) {
    CountGame(game, line.Player, line.Opponent);
    // Older lines are written in the four-field form, 120,85 becoming -1,0,120,85, so the next
    // save converts the player file.
    temp << FormatGameLine(line);
  });
  // Closed before the damage check, since AnswerDamagedFile may empty this same file.
  temp.close();
  const bool separatorFound = read == GamesRead::Separator;
  if (read == GamesRead::Damaged) {
    AnswerDamagedFile(game);
    return false;
  }
  if (!game.LayoutInProgress) ops.ShowPlayerBanner();
  game.RoundCount = 0;
  game.RoundSkill = 0;

  // f holds the separator's fields only when one was found, hence the order of the tests. The
  // accepted range is -12 to -10.
  const bool properSeparator = !older && separatorFound && f[3] <= FirstSeparator && f[3] >= LastSeparator;
  if (properSeparator) {
    // Undoes the separator's encoding: -11 gives 11 - 10 = 1, Hollywood.
    game.SavedScoringRule = static_cast<int>(-f[3]) + FirstSeparator;
    for (;;) {
      const auto result = reader.Next(4, -1, f);
      if (result == ScoreLineReader::Result::End) break;
      if (result == ScoreLineReader::Result::Damaged) {
        AnswerDamagedFile(game);
        return false;
      }
      // Overwritten by each row, so the skill of the last saved round is what remains.
      game.RoundSkill = static_cast<int>(f[0]);
      // An equal pair counts for the opponent, as it does in the score columns.
      if (f[2] > f[3]) {
        ++game.RoundsWon;
        game.LastRoundWinner = SidePlayer;
      } else {
        ++game.RoundsLost;
        game.LastRoundWinner = SideOpponent;
      }
      AppendRoundTableRow(game, static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2]),
                          static_cast<int>(f[3]));
      ++game.RoundNumber;
    }
  } else {
    // 999 stands for no known method and makes ReconcileSavedRule return at once; there are no
    // rounds to carry on with either.
    game.SavedScoringRule = 999;
    ops.CloseIntroWindow();
    ops.RingBell();
    ops.ShowMessageDialog("Scoreboard file for " + game.PlayerName +
                              " is in an older format\n\nAll previous game scores will be recovered,\n"
                              "but the rounds of the game in progress cannot.",
                          IconStop, "OK", "", "", "", 1, RecordNoticeCaption);
  }
  DrawScoresheet(game, SheetFinal);
  return true;
}

bool SavePlayerScoreboard(Game& game) {
  TableOps& ops = *game.ops;
  ops.SetMousePointer(PointerBusy);
  game.SavedGameCount = game.SavedRoundCount = 0;
  std::vector<RoundLine> rounds;
  rounds.reserve(static_cast<std::size_t>(game.RoundCount));
  for (int r = 1; r <= game.RoundCount; ++r) {
    const RoundRecord& row = game.RoundTable(r);
    rounds.push_back(RoundLine{row.Skill, row.Day, row.PlayerEntry, row.OpponentEntry});
  }
  const std::string path = PlayerScoreboardPath(game);
  int games = 0;
  // An invalid player name gives an empty path, which is reported as a failed write without
  // touching a file.
  const WriteResult result = path.empty() ? WriteResult::WriteFailed
                                          : WritePlayerFile(path, TemporaryGamesPath(game), game.ScoringRule, rounds, games);
  ops.SetMousePointer(PointerNormal);
  if (result != WriteResult::Written) {
    // Nothing was replaced: the record stays unsaved, so every later prompt asks again.
    game.SavedGameCount = game.SavedRoundCount = -1;
    const std::string why = result == WriteResult::GamesUnreadable
                                ? "The games of this session could not be read back."
                                : "The scoreboard file could not be written.";
    ops.ShowMessageDialog("Scoreboard for " + game.PlayerName + " was not saved.\n\n" + why +
                              "\nThe file holds what it held before.",
                          IconStop, "OK", "", "", "", 1, ScoreboardTitle);
    return false;
  }
  // Takes the number of games reported by the write, not GameNumber - 1, so if the two disagree
  // the record still shows as unsaved.
  game.SavedGameCount = games;
  game.SavedRoundCount = game.RoundCount;
  return true;
}

void ReconcileSavedRule(Game& game) {
  // Only a saved game in progress under another method than the option's has anything to mend.
  if (game.SavedScoringRule == 999 || game.SavedScoringRule == game.ScoringRule) return;
  // Round 1 means no rounds were loaded, so the option's method can apply without conflict.
  if (game.RoundNumber == 1) return;
  TableOps& ops = *game.ops;
  ops.CloseIntroWindow();
  game.PlayerChangeInProgress = true;
  const int saved = game.SavedScoringRule;
  // Taken before ScoringRule is replaced, because the message names both methods.
  const std::string current = MethodName(game.ScoringRule);
  std::string text;
  if (CanContinueUnderRule(game, saved)) {
    game.ScoringRule = saved;
    // The two option flags are kept in step with ScoringRule; Standard is both of them false.
    game.PrefHollywoodScoring = saved == RuleHollywood;
    game.PrefSeriesScoring = saved == RuleSeries;
    ops.RingBell();
    text = "Rule option has been temporarily changed to continue game in progress.\n\nThe saved game in progress for " +
           game.PlayerName + " uses " + MethodName(saved) + " Scoring. \n\nThe saved rule option specifies " + current +
           " Scoring";
  } else {
    game.RoundCount = 0;
    // With RoundNumber back at 1, the -1 marks the record unsaved, since the file still holds the
    // dropped rounds. Completed games are not touched.
    game.SavedRoundCount = -1;
    game.RoundNumber = 1;
    game.GamePointsPlayer = game.GamePointsOpponent = 0;
    game.RoundsWon = game.RoundsLost = 0;
    text = "Game " + Str(game.GameNumber) + " is being restarted";
  }
  ops.SetMousePointer(PointerNormal);
  ops.ShowMessageDialog(text, IconInformation, "OK", "", "", "", 1, RecordNoticeCaption);
  game.PlayerChangeInProgress = false;
}

bool AppendGameToGamesFile(Game& game, int code, long day, int playerTotal, int opponentTotal) {
  // Changes no counters: GameNumber and the win counts are left to the caller.
  return AppendGameLine(TemporaryGamesPath(game), GameLine{code, day, playerTotal, opponentTotal});
}

}  // namespace gin
