// The three records windows: the Scoreboard (the session's completed games with their method
// and opponent filters, or the rounds of the game in progress), the Hall of Fame and the League
// Table. They draw what the Qt-free models of gin/records.h compute; the table window opens
// them modally (GinTable::ShowScoreboard, ShowHallOfFame, ShowLeagueTable).
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "gin/game.h"
#include "gin/records.h"
#include "platform/forms/picture_area.h"

class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace table {

using platform::forms::PictureArea;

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

class ScoreboardWindow : public QDialog {
 public:
  ScoreboardWindow(gin::Game& game, int kind, QWidget* parent = nullptr);
  QLabel* TitleBar;
  PictureArea* Heading;
  PictureArea* ScoreBox;
  QScrollBar* Scroller;
  QLabel* GrandTotals;
  QLabel* PlayerGrand;
  QLabel* OpponentGrand;
  QGroupBox* Frame1;
  std::array<QRadioButton*, 4> Option1{};
  QGroupBox* ScoreSkillFrame;
  std::array<QRadioButton*, 7> SkillOption{};
  QPushButton* OKButton;

  // Fills the rows, totals and title from the record; draws the heading when asked.
  void LoadScoreboardRows(bool heading);
  // Draws the rows first .. first + 14 that exist, then the totals.
  void DrawScoreboardRows(int first);
  const gin::ScoreboardView& View() const { return view_; }
  // The date of a row as the platform's short date format writes it.
  static QString ShortDate(const platform::Date& date);

  std::function<void()> onActivate;
  std::function<void()> onOk;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  gin::Game& game_;
  gin::ScoreboardView view_;
  bool activated_ = false;
};

class HallOfFameWindow : public QDialog {
 public:
  HallOfFameWindow(gin::Game& game, QWidget* parent = nullptr);
  std::array<QLabel*, gin::FameRecordCount> Headings{};
  std::array<QLabel*, gin::FameRecordCount> Values{};
  QPushButton* Done;
  // Shows the records that were found.
  void ShowRecords();
  const gin::HallOfFameView& View() const { return view_; }
  std::function<void()> onActivate;
  std::function<void()> onDone;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  gin::HallOfFameView view_;
  bool activated_ = false;
};

class LeagueTableWindow : public QDialog {
 public:
  LeagueTableWindow(gin::Game& game, QWidget* parent = nullptr);
  PictureArea* HeadingArea;
  PictureArea* ScoreBox;
  QPushButton* Done;
  const gin::LeagueTableView& View() const { return view_; }
  std::function<void()> onActivate;
  std::function<void()> onDone;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void DrawTable(const QFont& font, QRgb ink);
  gin::LeagueTableView view_;
  bool activated_ = false;
};

}  // namespace table
