// The gin rummy program's three records windows: the rummy-family windows
// (framework/ui/records_windows.h) over what the Qt-free models of gin/records.h compute. The
// Scoreboard shows the session's completed games with their method and opponent filters, or
// the rounds of the game in progress, with a mark column; the table window opens them modally
// (GinTable::ShowScoreboard, ShowHallOfFame, ShowLeagueTable).
#pragma once

#include <array>

#include "framework/ui/records_windows.h"
#include "gin/game.h"
#include "gin/records.h"

namespace table {

using framework::PictureArea;

// Row columns of the Scoreboard (pixels): right edges of the number, date, player and opponent,
// left edges of the result, skill and mark.
constexpr int ScoreNumberRight = 45;
constexpr int ScoreDateRight = 105;
constexpr int ScoreResultLeft = 122;
constexpr int ScoreSkillLeft = 176;
constexpr int ScorePlayerRight = 260;
constexpr int ScoreOpponentRight = 320;
constexpr int ScoreHeadingOpponentRight = 322;
constexpr int ScoreMarkLeft = 330;

class ScoreboardWindow : public framework::ScoreboardWindow {
 public:
  ScoreboardWindow(gin::Game& game, int kind, QWidget* parent = nullptr);
  QGroupBox* Frame1;
  std::array<QRadioButton*, 4> Option1{};
  QGroupBox* ScoreSkillFrame;
  std::array<QRadioButton*, 7> SkillOption{};
  const gin::ScoreboardView& View() const { return view_; }
  static QString ShortDate(const platform::Date& date) { return framework::ShortDate(date); }

 private:
  gin::ScoreboardView view_;
};

class HallOfFameWindow : public framework::HallOfFameOf<gin::HallOfFameView> {
 public:
  HallOfFameWindow(gin::Game& game, QWidget* parent = nullptr);
};

class LeagueTableWindow : public framework::LeagueTableOf<gin::LeagueTableView> {
 public:
  LeagueTableWindow(gin::Game& game, QWidget* parent = nullptr);
};

}  // namespace table
