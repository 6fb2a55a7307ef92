// The gin rummy program's Scoreboard, Hall of Fame and League Table; see records_windows.h.
#include "table/records_windows.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "gin/scoreboard.h"
#include "table/table_window.h"

namespace table {

namespace {

// Describes the gin scoreboard as data for the shared window. Load keeps references to game and
// view, so both must outlive it; kind is copied.
framework::ScoreboardDescription GinScoreboard(const gin::Game& game, int kind, gin::ScoreboardView& view) {
  using framework::RecordsColumn;
  framework::ScoreboardDescription d;
  d.Caption = "Gin Rummy Scoreboard";
  d.Rounds = kind == gin::ScoreboardRounds;
  // The order of the groups matters: Load reads filter 0 as the scoring method and filter 1 as the
  // opponent's skill, and the window's constructor takes its frames and buttons by the same
  // positions.
  d.Filters = {{"Frame1", "Scoreboard", "Option1", {"Standard", "Hollywood", "Series", "All Scoreboards"}},
               {"ScoreSkillFrame", "Opponent", "SkillOption",
                {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master", "All Opponents"}}};
  // The flag is true where the pixel is a right edge. The opponent heading has its own edge, 322
  // against 320 for the figures, and the mark column has no heading.
  d.Heading = {{kind == gin::ScoreboardGames ? "Game" : "Round", {ScoreNumberRight, true}},
               {"Date", {ScoreDateRight, true}},
               {"Result", {ScoreResultLeft, false}},
               {"Skill", {ScoreSkillLeft, false}},
               {"Player", {ScorePlayerRight, true}},
               {"Opponent", {ScoreHeadingOpponentRight, true}}};
  d.Columns = {{ScoreNumberRight, true},  {ScoreDateRight, true},     {ScoreResultLeft, false}, {ScoreSkillLeft, false},
               {ScorePlayerRight, true},  {ScoreOpponentRight, true}, {ScoreMarkLeft, false}};
  // Counted from 0. Load leaves this column's text empty and passes the date separately.
  d.DateColumn = 1;
  d.PlayerTotalRight = ScorePlayerRight;
  d.OpponentTotalRight = ScoreOpponentRight;
  d.WinColour = game.PrefScoreWinColor;
  d.LossColour = game.PrefScoreLossColor;
  // The view is the window's own member, not yet made while the description is: it is filled
  // only when the rows load.
  d.Load = [&game, &view, kind](const std::vector<int>& filters) {
    view.Kind = kind;
    view.RuleFilter = filters.at(0);
    view.SkillFilter = filters.at(1);
    gin::LoadScoreboardRows(game, view);
    framework::ScoreboardPage page = framework::ScoreboardPageOf(view);
    // The view's rows count from 1, and the texts pushed must follow the seven entries of Columns.
    for (int r = 1; r <= view.Rows.Count(); ++r) {
      const gin::ScoreRowTexts t = gin::ScoreRowTextsOf(view.Rows(r), view.Kind);
      page.Rows.push_back({{t.Number, "", t.Result, t.Skill, t.Player, t.Opponent, t.Mark}, t.Date, t.Won});
    }
    return page;
  };
  return d;
}

}  // namespace

ScoreboardWindow::ScoreboardWindow(gin::Game& game, int kind, QWidget* parent)
    : framework::ScoreboardWindow(game, GinScoreboard(game, kind, view_), parent) {
  // The base constructor has already made the filter frames and buttons; these members only give
  // them names.
  Frame1 = FilterFrames.at(0);
  ScoreSkillFrame = FilterFrames.at(1);
  // The array sizes, 4 and 7, must not exceed the captions listed in the description, or at()
  // throws.
  for (std::size_t i = 0; i < Option1.size(); ++i) Option1[i] = FilterOptions.at(0).at(i);
  for (std::size_t i = 0; i < SkillOption.size(); ++i) SkillOption[i] = FilterOptions.at(1).at(i);
}

// The table is computed once, from the scoreboard folder, as the window is constructed.
HallOfFameWindow::HallOfFameWindow(gin::Game& game, QWidget* parent)
    : HallOfFameOf(game, gin::FameHeadings, gin::BuildHallOfFame(gin::ScoreboardFolder(game), gin::ScoreboardTitle),
                   parent) {}

LeagueTableWindow::LeagueTableWindow(gin::Game& game, QWidget* parent)
    : LeagueTableOf(game, gin::BuildLeagueTable(gin::ScoreboardFolder(game), gin::ScoreboardTitle, game.PlayerName),
                    parent) {}

// ---- opening them from the table ----

namespace {

// Adds what the three windows share. The automatic-dialog argument is true only if the preference
// is set and automatic play is not running.
template <typename Window>
void RunRecordsWindow(GinTable& table, Window& window, QPushButton* button, const std::string& spoken) {
  gin::Game& g = table.game();
  framework::RunRecordsWindow(table, g, window, button, spoken, g.PrefAutoDialog && !g.AutoPlayRunning,
                              [&table] { table.BoxOpened(); });
}

}  // namespace

void GinTable::ShowScoreboard(int kind) {
  // Any kind other than ScoreboardRounds is treated as the games scoreboard.
  ScoreboardWindow window(game_, kind == gin::ScoreboardRounds ? gin::ScoreboardRounds : gin::ScoreboardGames, this);
  window.onOk = [this] { ReturnCursorToPlay(); };
  // The window lives on the stack, so the pointer is valid only while the modal run lasts and is
  // reset straight after it.
  ScoreboardOpen = &window;
  RunRecordsWindow(*this, window, window.OKButton, kind == gin::ScoreboardRounds ? "Round scoreboard" : "Game scoreboard");
  ScoreboardOpen = nullptr;
}

void GinTable::ShowHallOfFame() {
  HallOfFameWindow window(game_, this);
  window.onDone = [this] { ReturnCursorToPlay(); };
  // RecordsOpen is shared with the league table; the scoreboard has a pointer of its own.
  RecordsOpen = &window;
  RunRecordsWindow(*this, window, window.Done, "Hall of fame.");
  RecordsOpen = nullptr;
}

void GinTable::ShowLeagueTable() {
  LeagueTableWindow window(game_, this);
  window.onDone = [this] { ReturnCursorToPlay(); };
  RecordsOpen = &window;
  // The spoken text comes from the computed view, so it can vary with the standings, unlike the
  // fixed phrases of the other two windows.
  RunRecordsWindow(*this, window, window.Done, window.View().SpokenText());
  RecordsOpen = nullptr;
}

}  // namespace table
