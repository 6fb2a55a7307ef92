// What the three records windows show, without Qt: the Scoreboard's rows (the completed games
// of the session's games file, filtered by scoring method and opponent, or the rounds of the
// game in progress) with their texts, totals, title and scroll range; the Hall of Fame's eight
// best and worst results over every player file; and the League Table's players ranked by
// average points a game. The windows draw these.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/league_row.h"
#include "gin/game.h"
#include "platform/runtime/clock.h"

namespace gin {

// A number in a format of "#" and "0" digits ("####", "#######0", "00000"), left-padded with
// blanks to the pattern's length when shorter.
std::string FormatPadded(long value, std::string_view pattern);
// "Carefree" .. "Master" for code mod 10 in 0..5, else "Unknown".
std::string SkillNameOfCode(int code);

// ---- the Scoreboard ----
constexpr int ScoreboardGames = 1;   // ScoreboardKind: the completed games
constexpr int ScoreboardRounds = 2;  // the rounds of the game in progress
constexpr int ScoreboardPageRows = 13;  // more rows than this show the scroll bar
constexpr int ScoreboardDrawnRows = 15;
constexpr int ScoreRowsGrowth = 50;

struct ScoreRow {
  int Number = 0;  // the game's place in the file, or the round number
  long Day = 0;
  int Code = 0;    // games: skill + 10 x method; rounds: skill
  int Player = 0;
  int Opponent = 0;
  int Bonus = 0;   // rounds only: the bonus kind
  bool operator==(const ScoreRow&) const = default;
};

// Rows 1..Count(); room for 50 at first, growing by 50 at a time and keeping its rows.
class ScoreRowList {
 public:
  ScoreRowList() { rows_.resize(ScoreRowsGrowth); }
  void Clear() { count_ = 0; }
  void Add(const ScoreRow& row);
  int Count() const { return count_; }
  int Capacity() const { return static_cast<int>(rows_.size()); }
  const ScoreRow& operator()(int row) const { return rows_.at(static_cast<std::size_t>(row - 1)); }

 private:
  std::vector<ScoreRow> rows_;
  int count_ = 0;
};

struct ScoreboardView {
  int Kind = ScoreboardGames;
  int RuleFilter = -1;   // -1 all, 0 Standard, 1 Hollywood, 2 Series
  int SkillFilter = -1;  // -1 all, 0..5
  ScoreRowList Rows;
  long PlayerTotal = 0;
  long OpponentTotal = 0;
  int GamesWon = 0;
  int GamesLost = 0;
  std::string Title = "No Games Completed";
  bool ScrollerVisible = false;
  int ScrollerMax = 1;
  int FirstRow = 1;  // the row drawn at the top
};

// Fills the rows, totals, title and scroll range from the games file (games) or the round
// table (rounds) under the view's filters.
void LoadScoreboardRows(const Game& game, ScoreboardView& view);

// What one drawn row shows.
struct ScoreRowTexts {
  std::string Number;  // "   7."
  platform::Date Date;
  std::string Result;  // "Won" or "Lost"
  std::string Skill;
  std::string Player;
  std::string Opponent;
  std::string Mark;    // games "(S)" / "(H)"; rounds the bonus kind's mark
  bool Won = false;    // drawn in the win colour
};
ScoreRowTexts ScoreRowTextsOf(const ScoreRow& row, int kind);

// ---- what the programs' records differ in ----
// The totals of a line that ends a file's completed games.
using GamesEndTest = bool (*)(long player, long opponent);
// A game with equal totals: Tied sets no margin record (this program's rule); Lost takes it as a
// losing margin of 0.
enum class TieRule { Tied, Lost };
struct RecordsRules {
  std::string_view Extension;     // the player files' extension, ".grs"
  std::string_view ProgramTitle;  // never a player's name
  GamesEndTest HallOfFameEnd = nullptr;
  GamesEndTest LeagueTableEnd = nullptr;
  TieRule Tie = TieRule::Tied;
  // Calls onGame with the two totals of each completed game of the file, in order, until the
  // end of the file, a line `isEnd` holds for, or a line that cannot be read.
  void (*ReadGames)(const std::string& path, GamesEndTest isEnd, const std::function<void(long, long)>& onGame) = nullptr;
};
// This program's rules: ".grs" files; the Hall of Fame's games end at player -1 with an opponent
// of 0 or less, the League Table's at player -1 with a negative opponent; a tie is tied.
RecordsRules GinRecordsRules(std::string_view programTitle);

// ---- the Hall of Fame ----
constexpr int FameRecordCount = 8;
constexpr std::array<const char*, FameRecordCount> FameHeadings = {
    "Highest Player Score",   "Lowest Player Score",    "Widest Winning Margin", "Narrowest Winning Margin",
    "Highest Opponent Score", "Lowest Opponent Score", "Widest Losing Margin",  "Narrowest Losing Margin"};

struct FameRecord {
  std::string Name;        // empty until a game sets it
  long Value = 0;
  std::string GameNumber;  // the game's place in its file, as text
};

struct HallOfFameView {
  std::array<FameRecord, FameRecordCount> Records;
  bool AnyGame() const { return Records[1].Value != 9999; }
  // A record shows once a game was found: the four score records always, a margin record when
  // some game set it.
  bool Shown(int record) const;
  // " Ann (12)" padded so that name and game number fill 14 characters.
  std::string Label(int record) const;
  std::string ValueText(int record) const;  // "###0" padded to 4 characters
};
// Scans every player file of the folder (in roster order).
HallOfFameView BuildHallOfFame(const std::string& folder, const RecordsRules& rules);
inline HallOfFameView BuildHallOfFame(const std::string& folder, std::string_view programTitle) {
  return BuildHallOfFame(folder, GinRecordsRules(programTitle));
}

// ---- the League Table ----
using LeagueRow = framework::LeagueRow;
struct LeagueTableView {
  std::vector<LeagueRow> Rows;  // best first
  int PlayerRank = 0;           // the current player's rank (0 when not listed)
  std::string SpokenText() const;
};
LeagueTableView BuildLeagueTable(const std::string& folder, const RecordsRules& rules, const std::string& playerName);
inline LeagueTableView BuildLeagueTable(const std::string& folder, std::string_view programTitle,
                                        const std::string& playerName) {
  return BuildLeagueTable(folder, GinRecordsRules(programTitle), playerName);
}

}  // namespace gin
