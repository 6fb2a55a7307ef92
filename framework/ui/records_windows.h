// The three records windows of the rummy-family programs: the Scoreboard (the completed games
// of the session under the program's filters, or the rounds of the game in progress), the Hall
// of Fame (eight best and worst results over every player file) and the League Table (the
// players ranked by average points a game). Each program describes its Scoreboard's filters
// and columns and computes the rows, records and ranks; these windows lay them out and draw
// them, and OpenRecordsWindow places and runs one over the table.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/geometry.h"
#include "framework/league_row.h"
#include "platform/forms/picture_area.h"
#include "platform/runtime/clock.h"

class QLabel;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace framework {

class TableWindow;
using platform::forms::PictureArea;

// The flat dialog style of a panel: the dialog background colour (stored), no frame.
void ApplyDialogPanelStyle(QWidget* control, long dialogBackColour);

// The date of a row as the platform's short date format writes it.
QString ShortDate(const platform::Date& date);

// A modal box with a fixed border and no close box, closed by its one button (Escape and a
// close request press it too): on its first showing it runs FirstShown, then onActivate once
// the event loop turns.
class OneButtonDialog : public QDialog {
 public:
  OneButtonDialog(QWidget* parent, const QString& name, const QString& caption);
  std::function<void()> onActivate;

 protected:
  // The button that closes the box; pressed runs first when set.
  void SetCloseButton(QPushButton* button, const std::function<void()>& pressed);
  virtual void FirstShown() {}
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  QPushButton* closeButton_ = nullptr;
  bool activated_ = false;
};

// ---- the Scoreboard ----
constexpr int ScoreboardDrawnRows = 15;

// Where a text stands: from its left edge, or ending at its right edge (pixels at a pixel
// scale of 1).
struct RecordsColumn {
  int Edge = 0;
  bool RightAligned = false;
};
struct HeadingText {
  std::string Text;
  RecordsColumn Column;
};

// A frame of option buttons that filters the games; its last option ("All ...") is selected
// at first and stands for the value -1, every other option for its index.
struct ScoreboardFilter {
  std::string Name;        // the frame's control name
  std::string Caption;
  std::string OptionName;  // the option buttons' control name (numbered "_0", "_1", ...)
  std::vector<std::string> Options;
};

// One drawn row: a text per column (the date column takes Date), won rows in the win colour.
struct ScoreboardRowTexts {
  std::vector<std::string> Cells;
  platform::Date Date;
  bool Won = false;
};

// What one load of the rows gives.
struct ScoreboardPage {
  std::string Title;
  std::vector<ScoreboardRowTexts> Rows;  // rows 1..n
  long PlayerTotal = 0;
  long OpponentTotal = 0;
  bool ScrollerVisible = false;
  int ScrollerMax = 1;
  int FirstRow = 1;  // the row drawn at the top
};

// A page with the title, totals and scroller of a program's scoreboard model (its rows are
// the program's to add).
template <typename View>
ScoreboardPage ScoreboardPageOf(const View& view) {
  ScoreboardPage page;
  page.Title = view.Title;
  page.PlayerTotal = view.PlayerTotal;
  page.OpponentTotal = view.OpponentTotal;
  page.ScrollerVisible = view.ScrollerVisible;
  page.ScrollerMax = view.ScrollerMax;
  page.FirstRow = view.FirstRow;
  return page;
}

struct ScoreboardDescription {
  std::string Caption;
  bool Rounds = false;  // the rounds of the game in progress: no filters, "OK" below the rows
  std::vector<ScoreboardFilter> Filters;
  int FilterWidth = 130;  // the filter frames' width
  std::vector<HeadingText> Heading;
  std::vector<RecordsColumn> Columns;  // one per cell of a row
  int DateColumn = 1;                  // the cell drawn from the row's date
  int PlayerTotalRight = 260;          // the totals' right edges
  int OpponentTotalRight = 320;
  long WinColour = 0;  // stored colours
  long LossColour = 0;
  // The rows under the filters' values (-1 for "all").
  std::function<ScoreboardPage(const std::vector<int>& filters)> Load;
};

class ScoreboardWindow : public OneButtonDialog {
 public:
  ScoreboardWindow(TableGeometry& geometry, ScoreboardDescription description, QWidget* parent = nullptr);
  QLabel* TitleBar;
  PictureArea* Heading;
  PictureArea* ScoreBox;
  QScrollBar* Scroller;
  QLabel* GrandTotals;
  QLabel* PlayerGrand;
  QLabel* OpponentGrand;
  std::vector<QGroupBox*> FilterFrames;
  std::vector<std::vector<QRadioButton*>> FilterOptions;
  QPushButton* OKButton;

  // Fills the rows, totals and title; draws the heading when asked.
  void LoadScoreboardRows(bool heading);
  // Draws the rows first .. first + 14 that exist, then the totals.
  void DrawScoreboardRows(int first);
  const ScoreboardPage& Page() const { return page_; }
  const std::vector<int>& FilterValues() const { return filters_; }

  std::function<void()> onOk;

 protected:
  void FirstShown() override;

 private:
  TableGeometry& geometry_;
  ScoreboardDescription description_;
  ScoreboardPage page_;
  std::vector<int> filters_;
};

// ---- the Hall of Fame ----
constexpr int FameRecordCount = 8;

class HallOfFameWindow : public OneButtonDialog {
 public:
  HallOfFameWindow(const TableGeometry& geometry, const std::array<const char*, FameRecordCount>& headings,
                   QWidget* parent = nullptr);
  std::array<QLabel*, FameRecordCount> Headings{};
  std::array<QLabel*, FameRecordCount> Values{};
  QPushButton* Done;
  // The eight value texts, shown when the window first shows (" <none>" until then).
  std::array<std::string, FameRecordCount> RecordTexts;
  void ShowRecords();
  std::function<void()> onDone;

 protected:
  void FirstShown() override { ShowRecords(); }
};

// ---- the League Table ----
class LeagueTableWindow : public OneButtonDialog {
 public:
  LeagueTableWindow(const TableGeometry& geometry, const std::vector<LeagueRow>& rows, QWidget* parent = nullptr);
  PictureArea* HeadingArea;
  PictureArea* ScoreBox;
  QPushButton* Done;
  std::function<void()> onDone;
};

// ---- the windows over a program's records models ----
// The models of gin/records.h or any of their shape: a Hall of Fame with Label(i) and
// ValueText(i) for each record, a League Table with Rows of rank, name, won, lost, points for
// and against and average.
template <typename FameView>
std::array<std::string, FameRecordCount> FameTextsOf(const FameView& view) {
  std::array<std::string, FameRecordCount> texts;
  for (int i = 0; i < FameRecordCount; ++i) texts[static_cast<std::size_t>(i)] = view.Label(i) + view.ValueText(i);
  return texts;
}

template <typename LeagueView>
std::vector<LeagueRow> LeagueTableRowsOf(const LeagueView& view) {
  std::vector<LeagueRow> rows;
  for (const auto& r : view.Rows) rows.push_back({r.Rank, r.Name, r.Won, r.Lost, r.For, r.Against, r.Average});
  return rows;
}

// The Hall of Fame and the League Table of a model the window keeps.
template <typename FameView>
class HallOfFameOf : public HallOfFameWindow {
 public:
  HallOfFameOf(const TableGeometry& geometry, const std::array<const char*, FameRecordCount>& headings, FameView view,
               QWidget* parent)
      : HallOfFameWindow(geometry, headings, parent), view_(std::move(view)) {
    RecordTexts = FameTextsOf(view_);
  }
  const FameView& View() const { return view_; }

 private:
  FameView view_;
};

template <typename LeagueView>
class LeagueTableOf : public LeagueTableWindow {
 public:
  LeagueTableOf(const TableGeometry& geometry, LeagueView view, QWidget* parent)
      : LeagueTableWindow(geometry, LeagueTableRowsOf(view), parent), view_(std::move(view)) {}
  const LeagueView& View() const { return view_; }

 private:
  LeagueView view_;
};

// ---- opening them over the table ----
// Centred over the table horizontally and over the main window vertically, 10 pixel rows lower.
void PlaceRecordsWindow(TableWindow& table, const TableGeometry& geometry, QDialog& window);
// Places the window and runs it modally: on its first showing the normal pointer, the pointer
// on `button` with autoDialog, and `spoken` said. `opening` runs just before it shows.
void RunRecordsDialog(TableWindow& table, const TableGeometry& geometry, QDialog& window, QPushButton* button,
                      std::function<void()>& onActivate, const std::string& spoken, bool autoDialog,
                      const std::function<void()>& opening);
template <typename Window>
void RunRecordsWindow(TableWindow& table, const TableGeometry& geometry, Window& window, QPushButton* button,
                      const std::string& spoken, bool autoDialog, const std::function<void()>& opening) {
  RunRecordsDialog(table, geometry, window, button, window.onActivate, spoken, autoDialog, opening);
}

}  // namespace framework
