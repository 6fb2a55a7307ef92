// The pinochle records windows' rows, texts, records and ranks; see records.h.
#include "pinochle/players/records.h"

#include <array>

#include "platform/runtime/conventions.h"
#include "platform/runtime/score_files.h"

namespace pinochle {

namespace {

// The number right-aligned in `width` characters ("####", "#######0" with a number there).
std::string RightAligned(long value, std::size_t width) {
  // The minus sign is part of the text and takes one of the characters, so -12 in a width of 4
  // becomes one blank and "-12".
  std::string text = std::to_string(value);
  // A number too long for the width is kept whole: 12345 in 4 characters stays "12345". The test
  // also keeps the unsigned subtraction from wrapping round.
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string SkillName(int skill) {
  static const char* const names[] = {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master"};
  return skill >= 0 && skill <= 5 ? names[skill] : "Unknown";
}

void LoadScoreboardRows(const Game& game, const PlayerFiles& files, ScoreboardView& view) {
  // Kind and SkillFilter are the caller's choice and are kept; everything worked out from them
  // starts afresh, so one view can be loaded again and again.
  view.Rows.clear();
  view.PlayerTotal = view.OpponentTotal = 0;
  view.GamesWon = view.GamesLost = 0;
  if (view.Kind == ScoreboardGames) {
    platform::ScoreLineReader reader(files.TempGamesFilePath());
    GameLine line;
    int number = 0;
    // The first result other than a line ends the loop, so nothing after a line that cannot be
    // read is shown.
    while (NextGameLine(reader, line) == platform::ScoreLineReader::Result::Line) {
      // Counted before the filter, so a row keeps its place in the file: if only the second and
      // fifth games match, they show as 2 and 5.
      ++number;
      if (view.SkillFilter != -1 && line.Skill != view.SkillFilter) continue;
      // ScoreRow takes the day before the skill, the reverse of GameLine's order.
      view.Rows.push_back(ScoreRow{number, line.Day, line.Skill, line.Player, line.Opponent});
      // Only rows that pass the filter are tallied, and 500 to 500 raises GamesLost.
      ++(line.Player > line.Opponent ? view.GamesWon : view.GamesLost);
    }
  } else {
    int number = 0;
    // The skill filter does not apply to rounds, and the won and lost tallies stay 0 for them.
    for (const RoundRecord& r : game.RoundTable)
      view.Rows.push_back(ScoreRow{++number, r.Day, r.Skill, r.PlayerPoints, r.OpponentPoints});
  }
  for (const ScoreRow& row : view.Rows) {
    view.PlayerTotal += row.Player;
    view.OpponentTotal += row.Opponent;
  }
  const int rows = static_cast<int>(view.Rows.size());
  view.ScrollerVisible = rows > ScoreboardPageRows;
  // With 20 rows the range ends at 7 and the view opens there, at the end of the scroll range;
  // with 13 or fewer both values are 1.
  view.ScrollerMax = view.ScrollerVisible ? rows - ScoreboardPageRows : 1;
  view.FirstRow = view.ScrollerVisible ? rows - ScoreboardPageRows : 1;
  if (view.Kind == ScoreboardGames) {
    // A filter that no game matches gives this title too, even when the file holds games.
    view.Title = rows == 0 ? "No Games Completed"
                           : "Games Won:  " + game.PlayerName + " " + platform::Str(view.GamesWon) + ",  Opponent " +
                                 platform::Str(view.GamesLost);
  } else {
    view.Title = "Scores For Current Game";
  }
}

ScoreRowTexts ScoreRowTextsOf(const ScoreRow& row) {
  ScoreRowTexts t;
  t.Won = row.Player > row.Opponent;
  t.Number = RightAligned(row.Number, 4) + ".";
  t.Date = platform::DateOfDayNumber(row.Day);
  t.Result = t.Won ? "Won" : "Lost";
  t.Skill = SkillName(row.Skill);
  t.Player = RightAligned(row.Player, 8);
  t.Opponent = RightAligned(row.Opponent, 8);
  return t;
}

// ---- the Hall of Fame and the League Table ----

gin::RecordsRules RecordsRules() {
  gin::RecordsRules rules;
  rules.Extension = PlayerFileExtension;
  rules.ProgramTitle = ProgramTitle;
  rules.HallOfFameEnd = [](long p, long o) { return p == -1 && o <= 0; };
  // The two end tests differ: -1 with 0 ends a file for the Hall of Fame but not by this test.
  rules.LeagueTableEnd = [](long p, long o) { return p == -1 && (o == SeparatorPlayerStarts || o == SeparatorOpponentStarts); };
  rules.Tie = gin::TieRule::Lost;
  rules.ReadGames = [](const std::string& path, gin::GamesEndTest isEnd, const std::function<void(long, long)>& onGame) {
    platform::ScoreLineReader reader(path);
    if (!reader.IsOpen()) return;
    // One comma in the first line means two fields a line, the totals alone; the whole file is
    // then read in that form.
    const bool older = reader.CommasInFirstLine() == 1;
    std::array<long, 4> f{};
    while (reader.NextWide(older ? 2 : 4, f) == platform::ScoreLineReader::Result::Line) {
      // Two-field lines get a fixed skill and day 0, so both forms pass through the same range
      // check below.
      const GameLine line = older ? GameLine{LowestSkill, 0, f[0], f[1]} : GameLine{static_cast<int>(f[0]), f[1], f[2], f[3]};
      if (isEnd(line.Player, line.Opponent) || !IsValidGameLine(line)) return;
      onGame(line.Player, line.Opponent);
    }
  };
  return rules;
}

gin::HallOfFameView BuildHallOfFame(const PlayerFiles& files) { return gin::BuildHallOfFame(files.Folder(), RecordsRules()); }

gin::LeagueTableView BuildLeagueTable(const PlayerFiles& files, const std::string& playerName) {
  return gin::BuildLeagueTable(files.Folder(), RecordsRules(), playerName);
}

std::string LeagueTableSpokenText(const gin::LeagueTableView& view) {
  return "You are number " + platform::Str(view.PlayerRank);
}

}  // namespace pinochle
