// What the pinochle records windows show, without Qt. The Scoreboard: the completed games of the
// session's games file filtered by the opponent's skill, or the rounds of the game in progress,
// with each row's texts, the totals, the title and the scroll range. The Hall of Fame and the
// League Table: the rummy-family records over every ".psb" file of the folder, where equal
// totals are a loss. The windows draw these.
#pragma once

#include <string>
#include <vector>

#include "gin/records.h"
#include "pinochle/engine/game.h"
#include "pinochle/players/player_file.h"
#include "platform/runtime/clock.h"

namespace pinochle {

constexpr const char* ScoreboardCaption = "Pinochle Scoreboard";
constexpr const char* ScoreSkillFrameCaption = "Scores Of Games Against:";
constexpr int ScoreboardGames = 1;
constexpr int ScoreboardRounds = 2;
constexpr int ScoreboardPageRows = 13;  // more rows than this show the scroll bar

// "Carefree" .. "Master" for 0..5; "Unknown" for anything else (the games and rounds taken over
// from a two-field file have skill -1).
std::string SkillName(int skill);

struct ScoreRow {
  int Number = 0;  // the game's place in the games file, or the round number
  long Day = 0;
  int Skill = 0;
  long Player = 0;
  long Opponent = 0;
  bool operator==(const ScoreRow&) const = default;
};

struct ScoreboardView {
  int Kind = ScoreboardGames;
  int SkillFilter = -1;  // -1 all opponents, else 0..5
  std::vector<ScoreRow> Rows;
  long PlayerTotal = 0;
  long OpponentTotal = 0;
  int GamesWon = 0;
  int GamesLost = 0;
  std::string Title = "No Games Completed";
  bool ScrollerVisible = false;
  int ScrollerMax = 1;
  int FirstRow = 1;  // the row drawn at the top
  std::string SpokenText() const { return Kind == ScoreboardGames ? "Game scoreboard" : "Round scoreboard"; }
};
void LoadScoreboardRows(const Game& game, const PlayerFiles& files, ScoreboardView& view);

struct ScoreRowTexts {
  std::string Number;  // "   7."
  platform::Date Date;
  std::string Result;  // "Won" or "Lost": equal points are lost
  std::string Skill;
  std::string Player;  // right-aligned in 8 characters
  std::string Opponent;
  bool Won = false;    // drawn in the win colour
};
ScoreRowTexts ScoreRowTextsOf(const ScoreRow& row);

// ---- the Hall of Fame and the League Table ----
// A file's games are read to its end, a line that cannot be read or lies out of range, or the
// end test: for the Hall of Fame player -1 with an opponent of 0 or less, for the League Table
// player -1 with an opponent of -1 or -2 (the separator); the rounds after it never count.
gin::RecordsRules RecordsRules();
gin::HallOfFameView BuildHallOfFame(const PlayerFiles& files);
gin::LeagueTableView BuildLeagueTable(const PlayerFiles& files, const std::string& playerName);
// "You are number " and the player's rank.
std::string LeagueTableSpokenText(const gin::LeagueTableView& view);

}  // namespace pinochle
