// The pinochle program's records windows: the rummy-family Scoreboard, Hall of Fame and League
// Table (framework/ui/records_windows.h) over the pinochle records (pinochle/players/records.h).
// The Scoreboard filters the games by the opponent's skill only ("Scores Of Games Against:")
// and has no mark column; its rounds are the plain points of the game in progress.
#pragma once

#include <QPointer>
#include <array>
#include <functional>

#include "framework/ui/records_windows.h"
#include "pinochle/engine/game.h"
#include "pinochle/players/player_file.h"
#include "pinochle/players/records.h"

namespace pinochle_ui {

// Row columns of the Scoreboard (pixels): right edges of the number, date, player and opponent,
// left edges of the result and skill.
constexpr int ScoreNumberRight = 45;
constexpr int ScoreDateRight = 105;
constexpr int ScoreResultLeft = 122;
constexpr int ScoreSkillLeft = 176;
constexpr int ScorePlayerRight = 270;
constexpr int ScoreOpponentRight = 330;

class ScoreboardWindow : public framework::ScoreboardWindow {
 public:
  // Won rows in winColour, lost ones in lossColour (stored colours).
  ScoreboardWindow(pinochle::Game& game, const pinochle::PlayerFiles& files, int kind, long winColour, long lossColour,
                   QWidget* parent = nullptr);
  QGroupBox* ScoreSkillFrame;
  std::array<QRadioButton*, 7> SkillOption{};
  const pinochle::ScoreboardView& View() const { return view_; }

 private:
  pinochle::ScoreboardView view_;
};

class HallOfFameWindow : public framework::HallOfFameOf<gin::HallOfFameView> {
 public:
  HallOfFameWindow(pinochle::Game& game, const pinochle::PlayerFiles& files, QWidget* parent = nullptr);
};

class LeagueTableWindow : public framework::LeagueTableOf<gin::LeagueTableView> {
 public:
  LeagueTableWindow(pinochle::Game& game, const pinochle::PlayerFiles& files, QWidget* parent = nullptr);
};

// Opens one of them modally over the table; "OK" and "Done" return the pointer to play.
// `opening` runs just before the window shows (the table notes that a box is open).
struct RecordsOpening {
  framework::TableWindow& Table;
  pinochle::Game& Game;
  const pinochle::PlayerFiles& Files;
  long WinColour;
  long LossColour;
  std::function<void()> Opening;
  // Where the open window is kept while it shows (the table closes it when it must).
  QPointer<QDialog>* Open = nullptr;
};
void ShowScoreboard(const RecordsOpening& at, int kind);
void ShowHallOfFame(const RecordsOpening& at);
void ShowLeagueTable(const RecordsOpening& at);

}  // namespace pinochle_ui
