// The records windows' rows, records and ranks; see records.h.
#include "gin/records.h"

#include <algorithm>
#include <cstdlib>

#include "gin/scoreboard.h"
#include "gin/scoring.h"
#include "gin/scoreboard_file.h"
#include "platform/runtime/conventions.h"

namespace gin {

namespace {

constexpr int FameLabelWidth = 14;
// The two start values lie outside the results the strict tests expect, so the first game replaces
// them. AnyGame compares Records[1] with a literal 9999, so FameLowStart must keep that same
// value.
constexpr int FameHighStart = -1;
constexpr int FameLowStart = 9999;
// Game codes by scoring method: Standard below 10, Hollywood 10..19, Series 20 and above.
constexpr int HollywoodCodes = 10;
constexpr int SeriesCodes = 20;

// The view's filter of -1 falls to the default and lets every code through.
bool InRuleFilter(int code, int filter) {
  switch (filter) {
    case 0: return code < HollywoodCodes;
    case 1: return code >= HollywoodCodes && code < SeriesCodes;
    case 2: return code >= SeriesCodes;
    default: return true;
  }
}

const char* BonusMark(int kind) {
  // Round scoring doubles the kind on a spade round: 4 is a doubled gin, 6 a doubled gin off;
  // a stored 2 may be a gin or a doubled undercut and shows as a gin.
  switch (kind) {
    case 1: return "U/C";
    case 2: return "Gin";
    case 3: return "G/O";
    case 4: return "Gin";
    case 6: return "G/O";
    default: return "";
  }
}

}  // namespace

// Only the "0" places force digits, and a value longer than the pattern is never cut. In "####" 7
// gives three blanks and "7", while 0 gives four blanks; in "###0" 0 gives three blanks and "0".
std::string FormatPadded(long value, std::string_view pattern) {
  const long zeros = std::count(pattern.begin(), pattern.end(), '0');
  std::string digits = value == 0 ? std::string() : std::to_string(std::labs(value));
  while (static_cast<long>(digits.size()) < zeros) digits.insert(digits.begin(), '0');
  // The sign goes on after the zero fill, so it stands before the zeros and can add a character:
  // -5 in "00" gives "-05".
  if (value < 0) digits.insert(digits.begin(), '-');
  if (digits.size() < pattern.size()) digits.insert(0, pattern.size() - digits.size(), ' ');
  return digits;
}

// The last digit is the skill, so 23 gives 3, "Expert". The test for a negative code comes first
// because its remainder could be a negative index.
std::string SkillNameOfCode(int code) {
  static constexpr std::array<const char*, 6> names = {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master"};
  const int skill = code % 10;
  return code >= 0 && skill <= 5 ? names[static_cast<std::size_t>(skill)] : "Unknown";
}

// ---- the Scoreboard ----

void ScoreRowList::Add(const ScoreRow& row) {
  // Growing may move the rows, so a reference taken earlier from operator() must not be kept
  // across an Add. Clear only resets the count, and a reload reuses the room already there.
  if (count_ == Capacity()) rows_.resize(rows_.size() + ScoreRowsGrowth);
  rows_[static_cast<std::size_t>(count_++)] = row;
}

// The view's Kind and filters are inputs and stay as they are; the rest is rebuilt on each call.
// The filters apply to completed games only, never to rounds.
void LoadScoreboardRows(const Game& game, ScoreboardView& view) {
  view.Rows.Clear();
  view.PlayerTotal = view.OpponentTotal = 0;
  view.GamesWon = view.GamesLost = 0;
  if (view.Kind == ScoreboardGames) {
    ScoreLineReader reader(TemporaryGamesPath(game));
    GameLine line;
    int number = 0;
    while (NextGameLine(reader, line) == ScoreLineReader::Result::Line) {
      // Counted before the filters, so a row keeps the game's place in the file: when only games 1
      // and 3 pass, the rows are numbered 1 and 3.
      ++number;
      if (view.SkillFilter >= 0 && line.Code % 10 != view.SkillFilter) continue;
      if (!InRuleFilter(line.Code, view.RuleFilter)) continue;
      view.Rows.Add(ScoreRow{number, line.Day, line.Code, line.Player, line.Opponent, 0});
      // The same test as Won in ScoreRowTextsOf, so the title's counts agree with the rows' texts;
      // equal totals count as lost.
      ++(line.Opponent < line.Player ? view.GamesWon : view.GamesLost);
    }
  } else {
    for (int r = 1; r <= game.RoundCount; ++r) {
      const RoundRecord& round = game.RoundTable(r);
      // An entry packs the bonus kind above the points: 2 * EntryBonusUnit + 35 splits into bonus
      // 2 and 35 points. The player's entry is looked at first, and the remainders below strip the
      // bonus from both sides.
      const int bonus = round.PlayerEntry >= EntryBonusUnit     ? round.PlayerEntry / EntryBonusUnit
                        : round.OpponentEntry >= EntryBonusUnit ? round.OpponentEntry / EntryBonusUnit
                                                                : 0;
      view.Rows.Add(ScoreRow{r, round.Day, round.Skill, round.PlayerEntry % EntryBonusUnit,
                             round.OpponentEntry % EntryBonusUnit, bonus});
    }
  }
  // Summed over the listed rows, so under a filter the totals cover only the games shown.
  for (int r = 1; r <= view.Rows.Count(); ++r) {
    view.PlayerTotal += view.Rows(r).Player;
    view.OpponentTotal += view.Rows(r).Opponent;
  }
  const int rows = view.Rows.Count();
  view.ScrollerVisible = rows > ScoreboardPageRows;
  // With 20 rows both the maximum and the first row are 7, so the list opens scrolled to its end;
  // with 13 or fewer both stay 1.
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

ScoreRowTexts ScoreRowTextsOf(const ScoreRow& row, int kind) {
  ScoreRowTexts t;
  t.Won = row.Opponent < row.Player;
  t.Number = FormatPadded(row.Number, "####") + ".";
  t.Date = DayNumberToDate(row.Day);
  t.Result = t.Won ? "Won" : "Lost";
  t.Skill = SkillNameOfCode(row.Code);
  t.Player = FormatPadded(row.Player, "#######0");
  t.Opponent = FormatPadded(row.Opponent, "#######0");
  // Series is tested first because its codes also pass the Hollywood test: 25 gives "(S)", 13
  // "(H)" and 3 no mark.
  if (kind == ScoreboardGames) t.Mark = row.Code >= SeriesCodes ? "(S)" : row.Code >= HollywoodCodes ? "(H)" : "";
  else t.Mark = BonusMark(row.Bonus);
  return t;
}

// ---- what the programs' records differ in ----

RecordsRules GinRecordsRules(std::string_view programTitle) {
  RecordsRules rules;
  rules.Extension = PlayerFileExtension;
  // Only a view is stored, so the caller's title text must outlive the rules.
  rules.ProgramTitle = programTitle;
  // The rules hold plain function pointers, so this lambda and the ones below cannot capture
  // anything.
  rules.HallOfFameEnd = [](long p, long o) { return p == -1 && o <= 0; };
  rules.LeagueTableEnd = [](long p, long o) { return p == -1 && o < 0; };
  rules.Tie = TieRule::Tied;
  rules.ReadGames = [](const std::string& path, GamesEndTest isEnd, const std::function<void(long, long)>& onGame) {
    ReadPlayerFileTotals(path, isEnd, onGame);
  };
  return rules;
}

// ---- the Hall of Fame ----

bool HallOfFameView::Shown(int record) const {
  if (!AnyGame()) return false;
  // Any game sets the four score records, but a margin record needs a win or a loss, so its empty
  // name tells that none was found.
  const bool scoreRecord = record == 0 || record == 1 || record == 4 || record == 5;
  return scoreRecord || !Records[static_cast<std::size_t>(record)].Name.empty();
}

std::string HallOfFameView::Label(int record) const {
  if (!Shown(record)) return " <none>";
  const FameRecord& r = Records[static_cast<std::size_t>(record)];
  std::string label = " " + r.Name + " (" + r.GameNumber + ")";
  // Blanks, brackets and the leading space are not counted: "Ann" and "12" use 5, so 9 blanks
  // follow and the label is 18 characters long. Longer names are not shortened.
  const int used = static_cast<int>(r.Name.size() + r.GameNumber.size());
  if (used < FameLabelWidth) label.append(static_cast<std::size_t>(FameLabelWidth - used), ' ');
  return label;
}

std::string HallOfFameView::ValueText(int record) const {
  if (!Shown(record)) return "";
  return FormatPadded(Records[static_cast<std::size_t>(record)].Value, "###0");
}

HallOfFameView BuildHallOfFame(const std::string& folder, const RecordsRules& rules) {
  HallOfFameView view;
  // Even records seek the highest value and odd ones the lowest, which fixes the order of the
  // tests and values below.
  for (int i = 0; i < FameRecordCount; ++i) view.Records[static_cast<std::size_t>(i)].Value = i % 2 == 0 ? FameHighStart : FameLowStart;
  for (const std::string& file : platform::ListPlayerFiles(folder, rules.Extension, rules.ProgramTitle)) {
    const std::string name = DisplayNameOfFile(file);
    int game = 0;
    rules.ReadGames(folder + "/" + file, rules.HallOfFameEnd, [&](long p, long o) {
      ++game;
      // Under Tied an equal game satisfies neither o < p nor this test, so it can touch only the
      // four score records.
      const bool lost = rules.Tie == TieRule::Lost ? p <= o : p < o;
      auto value = [&](int k) -> long { return view.Records[static_cast<std::size_t>(k)].Value; };
      // Each test is strict, so the first game to reach a value keeps it.
      const std::array<bool, FameRecordCount> replaces = {
          p > value(0),
          p < value(1),
          o < p && p - o > value(2),
          o < p && p - o < value(3),
          o > value(4),
          o < value(5),
          lost && o - p > value(6),
          lost && o - p < value(7),
      };
      const std::array<long, FameRecordCount> values = {p, p, p - o, p - o, o, o, o - p, o - p};
      // One game may take several records: a first game of 120 to 80 sets records 0 to 5 and
      // leaves the two losing margins unset.
      for (std::size_t k = 0; k < replaces.size(); ++k)
        if (replaces[k]) view.Records[k] = FameRecord{name, values[k], std::to_string(game)};
    });
  }
  return view;
}

// ---- the League Table ----

std::string LeagueTableView::SpokenText() const { return "League table. You are number " + platform::Str(PlayerRank); }

LeagueTableView BuildLeagueTable(const std::string& folder, const RecordsRules& rules, const std::string& playerName) {
  struct Entry {
    LeagueRow row;
    std::string key;
  };
  std::vector<Entry> entries;
  // The file's place in the listing, which makes each sort key unique.
  int i = 0;
  for (const std::string& file : platform::ListPlayerFiles(folder, rules.Extension, rules.ProgramTitle)) {
    ++i;
    Entry e;
    e.row.Name = DisplayNameOfFile(file);
    rules.ReadGames(folder + "/" + file, rules.LeagueTableEnd, [&](long p, long o) {
      // Equal totals count as lost here, whatever rules.Tie says.
      ++(p > o ? e.row.Won : e.row.Lost);
      e.row.For += p;
      e.row.Against += o;
    });
    const int games = e.row.Won + e.row.Lost;
    // A file without completed games is still listed, with an average of 0 instead of a division
    // by zero.
    e.row.Average = games == 0 ? 0 : static_cast<int>(platform::CInt(static_cast<double>(e.row.For) / games));
    // The sorted list compares these keys as text: the file's number carries its leading blank,
    // so among equal averages file 10 sorts below file 2. The average takes eight digits, so a
    // 32-bit total's six-digit average still sorts above a five-digit one.
    e.key = FormatPadded(e.row.Average, "00000000") + "," + platform::Str(i);
    entries.push_back(std::move(e));
  }
  // The list is read from its last entry to its first.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key > b.key; });
  LeagueTableView view;
  int rank = 0;
  for (Entry& e : entries) {
    // Ranks run on without sharing, even between equal averages.
    e.row.Rank = ++rank;
    // Matched by display name; without a match PlayerRank stays 0.
    if (e.row.Name == playerName) view.PlayerRank = rank;
    view.Rows.push_back(e.row);
  }
  return view;
}

}  // namespace gin
