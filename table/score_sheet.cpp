// The score sheet beside the mat (one game, or three under Hollywood and Series scoring), the
// player and opponent banners (or the scores in the title bar or the status bar), and the
// rules or points panel, drawn from the engine's score columns and round state; see
// table_window.h.
#include <algorithm>

#include "framework/ui/banners.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "table/table_window.h"

namespace table {

using namespace platform::forms;
using platform::CInt;
using platform::Str;

namespace {

constexpr const char* PlainTitle = "Gin Rummy by Velmora Games";
constexpr int DashWidth = 3;
constexpr int ExtraBoxDashes = 6;

// The height below the rounds' rows: one line for the point totals, or with the final rows the
// totals, the bonus rows and the grand totals in s + 4 lines, with the pixel each of their
// three rules takes and two rows clear of the panel's lower edge, so that the grand totals are
// never cut off.
int BottomHeight(int line, bool finalRows, bool shutout) {
  constexpr int FinalRowsMargin = 5;
  return finalRows ? ((shutout ? 1 : 0) + 4) * line + FinalRowsMargin : line;
}

int ShownColumnCount(const gin::Game& game) { return game.ThreeColumnSheet ? 3 : 1; }

// A text drawn into a rectangle of an image with its right edge at `right`.
void DrawRight(QImage& img, int right, int y, const QString& text, const QFont& font, QRgb colour) {
  DrawText(img, right - TextWidth(font, text), y, text, font, colour);
}

void HLine(QImage& img, int x1, int x2, int y, QRgb colour) { FillRect(img, x1, y, std::max(0, x2 - x1 + 1), 1, colour); }

void VLine(QImage& img, int x, int y1, int y2, QRgb colour, bool dashed) {
  for (int y = y1; y <= y2; ++y)
    if (!dashed || (y - y1) % 4 < 2) SetPixel(img, x, y, colour);
}

}  // namespace

void GinTable::DrawExtraBoxDashes(int right, int y, int width, int dashes) {
  QImage& img = picScoresheet->Image();
  const QRgb colour = FromStoredColour(game_.PrefScoresheetTextColor);
  dashes = std::min(dashes, ExtraBoxDashes);
  for (int k = 0; k < dashes; ++k) {
    const int x = right - (k + 1) * (DashWidth + 1) + 1;
    if (x < right - width) break;
    FillRect(img, x, y, DashWidth, 1, colour);
  }
}

int GinTable::ScoresheetRows(int mode) {
  const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize);
  const int line = TextHeight(font, "Hg");
  const int rowHeight = std::max(1, line - 4);
  // From the columns as they stand (the sheet may hold them folded).
  int open = gin::AllColumnsClosed;
  for (int c = 3; c >= 1; --c)
    if (!game_.ScoreColumns(c).Closed) open = c;
  bool shutout = false;
  for (int c = 1; c <= ShownColumnCount(game_); ++c)
    shutout = shutout || game_.ScoreColumns(c).Player.ShutoutBonus != 0 || game_.ScoreColumns(c).Opponent.ShutoutBonus != 0;
  const int usable = picScoresheet->height() - BottomHeight(line, mode == gin::SheetFinal && open >= 2, shutout);
  const int rowsTop = 2 * line + 5;
  return std::max(1, (usable - rowsTop) / rowHeight);
}

void GinTable::DrawScoresheet(int mode) {
  picScoresheet->SetBackColor(FromStoredColour(game_.PrefScoresheetBackColor));
  ClearScoresheetPanel();
  QImage& img = picScoresheet->Image();
  const int w = img.width(), h = img.height();
  const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize);
  QFont bold = font;
  bold.setBold(true);
  QFont italic = font;
  italic.setItalic(true);
  const QRgb ink = FromStoredColour(game_.PrefScoresheetTextColor);
  const int line = TextHeight(font, "Hg");
  const int rowHeight = std::max(1, line - 4);

  const int open = gin::ComputeScoreColumns(game_);
  const int games = ShownColumnCount(game_);
  bool shutout = false;
  for (int c = 1; c <= games; ++c)
    shutout = shutout || game_.ScoreColumns(c).Player.ShutoutBonus != 0 || game_.ScoreColumns(c).Opponent.ShutoutBonus != 0;
  const bool finalRows = mode == gin::SheetFinal && open >= 2;
  const int usable = h - BottomHeight(line, finalRows, shutout);

  // The label column holds "GB", "SB", "BB"; each game has a column per side.
  game_.ScoresheetLabelWidth = TextWidth(font, "BB") + 2;
  const int label = game_.ScoresheetLabelWidth;
  const int side = std::max(1, (w - label) / (2 * games));
  auto sideLeft = [&](int column, int who) { return label + (column - 1) * 2 * side + (who == gin::SidePlayer ? 0 : side); };

  // The title, and the headers under a rule.
  const QString title = QString::fromStdString(gin::ScoresheetTitle(game_, mode));
  const int titleShift = games == 3 ? label / 2 : 0;
  DrawText(img, std::max(2, (w - TextWidth(font, title)) / 2 + titleShift), 2, title, font, ink);
  const int ruleY = line + 2;
  HLine(img, 2, w - 3, ruleY, ink);
  const int headerY = ruleY + 1;
  for (int c = 1; c <= games; ++c) {
    for (int who : {gin::SidePlayer, gin::SideOpponent}) {
      const QString head = who == gin::SidePlayer ? "Me" : "You";
      DrawText(img, sideLeft(c, who) + (side - TextWidth(font, head)) / 2, headerY, head, font, ink);
    }
  }
  const int rowsTop = headerY + line + 2;
  const int linesBottom = h - 3;
  for (int c = 1; c <= games; ++c) {
    // Dashed between the two sides of a game, solid between games.
    VLine(img, sideLeft(c, gin::SideOpponent), headerY, linesBottom, ink, true);
    if (c > 1) VLine(img, sideLeft(c, gin::SidePlayer), ruleY, linesBottom, ink, false);
  }
  if (games == 1 || label > 0) VLine(img, label, ruleY, linesBottom, ink, false);

  // The rounds: as many rows as there is room for, the oldest folded into a subtotal.
  const int rows = std::max(1, (usable - rowsTop) / rowHeight);
  if (gin::CountScoresheetRows(game_) > rows) gin::FoldColumnsToFit(game_, rows);
  for (int c = 1; c <= games; ++c) {
    for (int who : {gin::SidePlayer, gin::SideOpponent}) {
      const gin::ColumnSide& s = game_.ScoreColumns(c).Side(who);
      const int right = sideLeft(c, who) + side - 2;
      for (int row = 1; row <= std::min(s.EntryCount, rows); ++row) {
        const gin::SheetCell cell = gin::SheetCellAt(game_, c, who, row);
        const int y = rowsTop + (row - 1) * rowHeight - 2;
        DrawRight(img, right, y, QString::number(cell.Points), cell.Subtotal ? bold : font, ink);
        if (cell.Dashes > 0) DrawExtraBoxDashes(right, y + line - 2, side - 4, cell.Dashes);
      }
    }
  }

  // The point totals at the bottom of the rows; open columns in italics.
  HLine(img, 2, w - 3, usable, ink);
  const int totalsY = usable + 1;
  for (int c = 1; c <= games; ++c) {
    const gin::ScoreColumn& column = game_.ScoreColumns(c);
    const bool isOpen = mode != gin::SheetFinal || !column.Closed;
    for (int who : {gin::SidePlayer, gin::SideOpponent}) {
      const int points = column.Side(who).Points;
      if (points == 0 && !column.Closed) continue;
      DrawRight(img, sideLeft(c, who) + side - 2, totalsY, QString::number(points), isOpen ? italic : font, ink);
    }
  }
  if (!finalRows) {
    picScoresheet->Refresh();
    return;
  }

  // The bonus rows and the grand totals of the closed columns.
  int y = totalsY + line;
  HLine(img, 2, w - 3, y, ink);
  ++y;
  auto bonusRow = [&](const char* name, auto value) {
    DrawText(img, 2, y, name, font, ink);
    for (int c = 1; c <= games; ++c)
      for (int who : {gin::SidePlayer, gin::SideOpponent}) {
        const int v = value(game_.ScoreColumns(c).Side(who));
        if (v != 0) DrawRight(img, sideLeft(c, who) + side - 2, y, QString::number(v), font, ink);
      }
    y += line;
  };
  bonusRow("GB", [](const gin::ColumnSide& s) { return s.GameBonus; });
  if (shutout && !game_.PrefShutoutIncludesBonuses) bonusRow("SB", [](const gin::ColumnSide& s) { return s.ShutoutBonus; });
  bonusRow("BB", [](const gin::ColumnSide& s) { return s.BoxBonus; });
  if (shutout && game_.PrefShutoutIncludesBonuses) bonusRow("SB", [](const gin::ColumnSide& s) { return s.ShutoutBonus; });
  HLine(img, 2, w - 3, y, ink);
  ++y;
  for (int c = 1; c <= games; ++c) {
    const gin::ScoreColumn& column = game_.ScoreColumns(c);
    if (!column.Closed) continue;
    for (int who : {gin::SidePlayer, gin::SideOpponent})
      DrawRight(img, sideLeft(c, who) + side - 2, y, QString::number(column.Side(who).Total), bold, ink);
  }
  picScoresheet->Refresh();
}

// ---- banners ----

void GinTable::ShowPlayerBanner() {
  const std::string skill = SkillNames[static_cast<size_t>(std::clamp(game_.PrefOpponentSkill, 0, 5))];
  framework::ShowPlayerBanners(*this, game_,
                               {PlainTitle, game_.PrefTitlebarScores, game_.PrefStatusScores, game_.PlayerName,
                                game_.GamesWon, skill, game_.GamesLost});
}

// ---- the rules and points panel ----

GinTable::SidePanelPen GinTable::BeginSidePanel(const char* title) {
  picRules->SetBackColor(FromStoredColour(game_.PrefScoresheetBackColor));
  DrawBevel(picRules, false, true);
  QImage& img = picRules->Image();
  const QFont font = MakeFont(game_.StatusFontName, game_.StatusFontSize);
  QFont underlined = font;
  underlined.setUnderline(true);
  const QRgb ink = FromStoredColour(game_.PrefScoresheetTextColor);
  DrawText(img, (img.width() - TextWidth(underlined, title)) / 2, 2, title, underlined, ink);
  return {font, ink, TextHeight(font, "Hg")};
}

void GinTable::DrawRulesPanel() {
  if ((!gin::AnyVariationActive(game_) && !picRules->isVisible()) || game_.RulesPanelShowsPoints) {
    DrawPointsPanel();
    return;
  }
  if (game_.PrefNoRulesPanel) {
    picRules->hide();
    return;
  }
  const auto [font, ink, line] = BeginSidePanel("Rules");
  QImage& img = picRules->Image();
  const std::vector<std::string> names = gin::ActiveVariationNames(game_);
  int y = 2 + line;
  if (names.empty()) {
    DrawText(img, (img.width() - TextWidth(font, "(None)")) / 2, y, "(None)", font, ink);
  } else {
    for (const std::string& n : names) {
      DrawText(img, 4, y, QString::fromStdString(n), font, ink);
      y += line;
    }
  }
  picRules->Refresh();
  picRules->show();
}

void GinTable::DrawPointsPanel() {
  if (game_.PrefNoRulesPanel) {
    picRules->hide();
    return;
  }
  const auto [font, ink, line] = BeginSidePanel("Points");
  QImage& img = picRules->Image();
  std::vector<std::string> lines = {
      "Game:" + platform::Str(game_.PrefPointsPerGame),   "Bonus:" + platform::Str(game_.PrefGameBonusPoints),
      "Box:" + platform::Str(game_.PrefLineBonusPoints),  "Gin:" + platform::Str(game_.PrefGinBonusPoints),
      "Undercut:" + platform::Str(game_.PrefUndercutBonusPoints)};
  if (game_.PrefGinOffBonusPoints != game_.PrefUndercutBonusPoints)
    lines.push_back("Gin Off:" + platform::Str(game_.PrefGinOffBonusPoints));
  int y = 2 + line;
  for (const std::string& l : lines) {
    DrawText(img, 4, y, QString::fromStdString(l), font, ink);
    y += line;
  }
  if (game_.PrefExtraBoxes > 0) DrawText(img, 4, y + line / 3, "Extra Boxes", font, ink);
  game_.RulesPanelShowsPoints = true;
  picRules->Refresh();
  picRules->show();
}

}  // namespace table
