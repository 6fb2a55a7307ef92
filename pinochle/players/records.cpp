// The pinochle Scoreboard's rows and texts; see records.h.
#include "pinochle/players/records.h"

#include "platform/runtime/conventions.h"
#include "platform/runtime/score_files.h"

namespace pinochle {

namespace {

// The number right-aligned in `width` characters ("####", "#######0" with a number there).
std::string RightAligned(long value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string SkillName(int skill) {
  static const char* const names[] = {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master"};
  return skill >= 0 && skill <= 5 ? names[skill] : "Unknown";
}

void LoadScoreboardRows(const Game& game, const PlayerFiles& files, ScoreboardView& view) {
  view.Rows.clear();
  view.PlayerTotal = view.OpponentTotal = 0;
  view.GamesWon = view.GamesLost = 0;
  if (view.Kind == ScoreboardGames) {
    platform::ScoreLineReader reader(files.TempGamesFilePath());
    GameLine line;
    int number = 0;
    while (NextGameLine(reader, line) == platform::ScoreLineReader::Result::Line) {
      ++number;
      if (view.SkillFilter != -1 && line.Skill != view.SkillFilter) continue;
      view.Rows.push_back(ScoreRow{number, line.Day, line.Skill, line.Player, line.Opponent});
      ++(line.Player > line.Opponent ? view.GamesWon : view.GamesLost);
    }
  } else {
    int number = 0;
    for (const RoundRecord& r : game.RoundTable)
      view.Rows.push_back(ScoreRow{++number, r.Day, r.Skill, r.PlayerPoints, r.OpponentPoints});
  }
  for (const ScoreRow& row : view.Rows) {
    view.PlayerTotal += row.Player;
    view.OpponentTotal += row.Opponent;
  }
  const int rows = static_cast<int>(view.Rows.size());
  view.ScrollerVisible = rows > ScoreboardPageRows;
  view.ScrollerMax = view.ScrollerVisible ? rows - ScoreboardPageRows : 1;
  view.FirstRow = view.ScrollerVisible ? rows - ScoreboardPageRows : 1;
  if (view.Kind == ScoreboardGames) {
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

}  // namespace pinochle
