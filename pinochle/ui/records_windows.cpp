// The pinochle records windows; see records_windows.h.
#include "pinochle/ui/records_windows.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "pinochle/engine/player_moves.h"
#include "framework/ui/table_window.h"
#include "pinochle/ui/pinochle_table.h"

namespace pinochle_ui {

namespace {

// The description keeps references to the game, the files and the view inside its Load function,
// so all three must live as long as the window that uses it.
framework::ScoreboardDescription PinochleScoreboard(const pinochle::Game& game, const pinochle::PlayerFiles& files,
                                                    int kind, long winColour, long lossColour,
                                                    pinochle::ScoreboardView& view) {
  framework::ScoreboardDescription d;
  d.Caption = pinochle::ScoreboardCaption;
  d.Rounds = kind == pinochle::ScoreboardRounds;
  d.Filters = {{"ScoreSkillFrame", pinochle::ScoreSkillFrameCaption, "SkillOption",
                {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master", "All Opponents"}}};
  d.FilterWidth = 170;
  d.Heading = {{kind == pinochle::ScoreboardGames ? "Game" : "Round", {ScoreNumberRight, true}},
               {"Date", {ScoreDateRight, true}},
               {"Result", {ScoreResultLeft, false}},
               {"Skill", {ScoreSkillLeft, false}},
               {"Player", {ScorePlayerRight, true}},
               {"Opponent", {ScoreOpponentRight, true}}};
  // Headings, columns and the cells built in Load go by position, so a column added to one must be
  // added to all three, and DateColumn adjusted if the date moves.
  d.Columns = {{ScoreNumberRight, true}, {ScoreDateRight, true},   {ScoreResultLeft, false},
               {ScoreSkillLeft, false},  {ScorePlayerRight, true}, {ScoreOpponentRight, true}};
  d.DateColumn = 1;
  d.PlayerTotalRight = ScorePlayerRight;
  d.OpponentTotalRight = ScoreOpponentRight;
  d.WinColour = winColour;
  d.LossColour = lossColour;
  // The view is the window's own member, filled only when the rows load.
  d.Load = [&game, &files, &view, kind](const std::vector<int>& filters) {
    view.Kind = kind;
    // With no filter chosen the view gets -1 in place of a skill; front() on an empty list would
    // be undefined.
    view.SkillFilter = filters.empty() ? -1 : filters.front();
    pinochle::LoadScoreboardRows(game, files, view);
    framework::ScoreboardPage page = framework::ScoreboardPageOf(view);
    for (const pinochle::ScoreRow& row : view.Rows) {
      const pinochle::ScoreRowTexts t = pinochle::ScoreRowTextsOf(row);
      // The second cell is left blank because it stands in column 1, the date column, and the date
      // is passed separately after the cells.
      page.Rows.push_back({{t.Number, "", t.Result, t.Skill, t.Player, t.Opponent}, t.Date, t.Won});
    }
    return page;
  };
  return d;
}

// Shared by the three windows. The window is a local variable of the caller, so the table's
// pointer to it is set only for the time the window runs and cleared before the caller destroys
// it. Open may be null, and then nothing is kept.
template <typename Window>
void Run(const RecordsOpening& at, Window& window, QPushButton* button, const std::string& spoken) {
  pinochle::Game& g = at.Game;
  if (at.Open) *at.Open = &window;
  framework::RunRecordsWindow(at.Table, g, window, button, spoken, g.PrefAutoDialog && !g.AutoPlayRunning, at.Opening);
  if (at.Open) *at.Open = nullptr;
}

}  // namespace

// The base class is built before view_ exists, so PinochleScoreboard may only bind the reference
// at this point; the view must not be read or filled until its own construction is done.
ScoreboardWindow::ScoreboardWindow(pinochle::Game& game, const pinochle::PlayerFiles& files, int kind, long winColour,
                                   long lossColour, QWidget* parent)
    : framework::ScoreboardWindow(game, PinochleScoreboard(game, files, kind, winColour, lossColour, view_), parent) {
  ScoreSkillFrame = FilterFrames.at(0);
  // The array has seven places for the seven skill labels in Filters. The checked at() throws if
  // there are fewer buttons, but an eighth label would get no place here unless the array grows
  // too.
  for (std::size_t i = 0; i < SkillOption.size(); ++i) SkillOption[i] = FilterOptions.at(0).at(i);
}

HallOfFameWindow::HallOfFameWindow(pinochle::Game& game, const pinochle::PlayerFiles& files, QWidget* parent)
    : HallOfFameOf(game, gin::FameHeadings, pinochle::BuildHallOfFame(files), parent) {}

LeagueTableWindow::LeagueTableWindow(pinochle::Game& game, const pinochle::PlayerFiles& files, QWidget* parent)
    : LeagueTableOf(game, pinochle::BuildLeagueTable(files, game.PlayerName), parent) {}

// A kind other than ScoreboardRounds is treated as the games list, so an unexpected number still
// opens a usable window.
void ShowScoreboard(const RecordsOpening& at, int kind) {
  pinochle::Game& g = at.Game;
  ScoreboardWindow window(g, at.Files, kind == pinochle::ScoreboardRounds ? kind : pinochle::ScoreboardGames, at.WinColour,
                          at.LossColour, &at.Table);
  window.onOk = [&g] { pinochle::ReturnCursorToPlay(g); };
  Run(at, window, window.OKButton, window.View().SpokenText());
}

void ShowHallOfFame(const RecordsOpening& at) {
  pinochle::Game& g = at.Game;
  HallOfFameWindow window(g, at.Files, &at.Table);
  // The handler holds the game by reference, which is sound because the game belongs to the caller
  // and outlives this local window.
  window.onDone = [&g] { pinochle::ReturnCursorToPlay(g); };
  Run(at, window, window.Done, "Hall of fame.");
}

void ShowLeagueTable(const RecordsOpening& at) {
  pinochle::Game& g = at.Game;
  LeagueTableWindow window(g, at.Files, &at.Table);
  window.onDone = [&g] { pinochle::ReturnCursorToPlay(g); };
  // The spoken text is made from the view the constructor has just built, so it matches the table
  // on the screen.
  Run(at, window, window.Done, pinochle::LeagueTableSpokenText(window.View()));
}

// ---- the table's Scoreboard ----

void PinochleTable::ShowScoreboard(int kind) {
  // The namespace is written out because the member of the same name would otherwise be found
  // first. The empty braces mean that nothing runs before the window shows, and ScoreboardOpen
  // lets the table reach the window while it is open.
  pinochle_ui::ShowScoreboard({*this, game_, PlayerFiles, PrefScoreWinColor, PrefScoreLossColor, {}, &ScoreboardOpen},
                              kind);
}

}  // namespace pinochle_ui
