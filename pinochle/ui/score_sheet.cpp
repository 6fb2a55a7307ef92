// The pinochle score sheet beside the mat and the Rules/Bonuses panel under the stock, drawn
// from the engine's rows and words; and the score sheet shown or hidden with the status bar and
// the banners. See pinochle_table.h.
//
// The sheet: the title "Game n" and the column heads "Me" (the computer) and "You" under it,
// a rule, then a row a line: the rounds (the earliest summed in one row when they do not all
// fit), a rule, and the totals, the meld tallies in their own colour and the trick points. The
// round rows a panel fits follow its height and the font, so that the last row is never cut.
// The banners carry the player's games won and the opponent's lost, or the caption does.
#include <algorithm>

#include "framework/ui/banners.h"
#include "pinochle/players/records.h"

#include "pinochle/engine/scoresheet_view.h"
#include "pinochle/engine/scoring.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"

namespace pinochle_ui {

using namespace platform::forms;

namespace {

constexpr const char* PlainTitle = "Pinochle by Velmora Games";
constexpr int TopMargin = 3;
constexpr int SideMargin = 3;
constexpr double SmallestPanelFont = 5;

QFont SheetFont(const pinochle::Game& game) { return MakeFont(game.StatusFontName, game.StatusFontSize); }
int RowHeight(const QFont& font) { return std::max(1, TextHeight(font, "Hg")); }

void HLine(QImage& img, int x1, int x2, int y, QRgb colour) { FillRect(img, x1, y, std::max(0, x2 - x1 + 1), 1, colour); }

void DrawCentred(QImage& img, int left, int width, int y, const QString& text, const QFont& font, QRgb colour) {
  DrawText(img, left + (width - TextWidth(font, text)) / 2, y, text, font, colour);
}

void DrawRight(QImage& img, int right, int y, const QString& text, const QFont& font, QRgb colour) {
  DrawText(img, right - TextWidth(font, text), y, text, font, colour);
}

}  // namespace

void PinochleTable::ClearScoresheetPanel() {
  picScoresheet->SetBackColor(FromStoredColour(PrefScoresheetBackColor()));
  picScoresheet->Cls();
  DrawBevel(picScoresheet, true, false);
  picScoresheet->Refresh();
}

void PinochleTable::DrawScoresheet(const std::vector<pinochle::ScoresheetRow>& given) {
  const QFont font = SheetFont(game_);
  QFont bold = font;
  bold.setBold(true);
  const int row = RowHeight(font);
  // The engine composed its rows for the round rows it last heard of; when the panel fits
  // another number, the same rows are composed again for it.
  std::vector<pinochle::ScoresheetRow> rows = given;
  const int fit = pinochle::ScoresheetRoundRowsFor(picScoresheet->height(), row);
  if (fit != game_.ScoresheetRoundRows) {
    const bool engineRows = given == pinochle::ScoresheetRows(game_);
    game_.ScoresheetRoundRows = fit;
    if (engineRows) rows = pinochle::ScoresheetRows(game_);
  }

  ClearScoresheetPanel();
  QImage& img = picScoresheet->Image();
  const int w = img.width(), h = img.height();
  const int middle = w / 2;
  const QRgb ink = FromStoredColour(PrefScoresheetTextColor());
  const QRgb meldInk = FromStoredColour(PrefMeldScoreColor());
  int y = TopMargin;
  int columnsTop = -1;
  for (const pinochle::ScoresheetCells& cells : pinochle::ScoresheetCellsFor(rows)) {
    if (!cells.Title.empty()) {
      DrawCentred(img, 0, w, y, QString::fromStdString(cells.Title), font, ink);
      y += row;
      columnsTop = y;
      const QFont& heads = cells.Bold ? bold : font;
      DrawCentred(img, 0, middle, y, QString::fromStdString(cells.Me), heads, ink);
      DrawCentred(img, middle, w - middle, y, QString::fromStdString(cells.You), heads, ink);
      y += row;
      HLine(img, SideMargin, w - 1 - SideMargin, y, ink);
      ++y;
      continue;
    }
    if (cells.RuleAbove) {
      HLine(img, SideMargin, w - 1 - SideMargin, y, ink);
      ++y;
    }
    const QFont& f = cells.Bold ? bold : font;
    const QRgb colour = cells.MeldColour ? meldInk : ink;
    DrawRight(img, middle - 1, y, QString::fromStdString(cells.Me), f, colour);
    DrawRight(img, w - 1 - SideMargin, y, QString::fromStdString(cells.You), f, colour);
    y += row;
  }
  // The line between the computer's column and the player's.
  if (columnsTop >= 0) FillRect(img, middle, columnsTop, 1, std::max(0, h - 2 - columnsTop), ink);
  picScoresheet->Refresh();
}

void PinochleTable::DrawRulesPanel(const std::string& title, const std::vector<std::string>& lines) {
  // No title: the panel is off, or no rule and no bonus is active.
  if (title.empty()) {
    picRules->hide();
    return;
  }
  picRules->SetBackColor(FromStoredColour(PrefScoresheetBackColor()));
  DrawBevel(picRules, false, true);
  QImage& img = picRules->Image();
  // The font shrinks until the title and every word fit the panel.
  QFont font = SheetFont(game_);
  const int count = static_cast<int>(lines.size()) + 1;
  while (count * RowHeight(font) > img.height() - 4 && font.pointSizeF() > SmallestPanelFont)
    font.setPointSizeF(font.pointSizeF() - 0.25);
  QFont underlined = font;
  underlined.setUnderline(true);
  const QRgb ink = FromStoredColour(PrefScoresheetTextColor());
  const int line = RowHeight(font);
  DrawCentred(img, 0, img.width(), 2, QString::fromStdString(title), underlined, ink);
  int y = 2 + line;
  for (const std::string& word : lines) {
    const QString text = QString::fromStdString(word);
    if (word == "(None)") DrawCentred(img, 0, img.width(), y, text, font, ink);
    else DrawText(img, 4, y, text, font, ink);
    y += line;
  }
  picRules->Refresh();
  picRules->show();
}

void PinochleTable::ShowScoresheetAndBars(bool visible) {
  if (game_.LayoutInProgress) return;
  if (!visible) picScoresheet->Cls();
  picScoresheet->setVisible(visible);
  picStatusBar->setVisible(visible);
  // With the scores in the title bar or the status bar there are no banners.
  for (auto* b : picBanner) b->setVisible(visible && !PrefTitlebarScores && !game_.PrefStatusScores);
}

void PinochleTable::ShowPlayerBanner() {
  const std::string skill = pinochle::SkillName(std::clamp(game_.PrefOpponentSkill, 0, 5));
  framework::ShowPlayerBanners(*this, game_,
                               {PlainTitle, PrefTitlebarScores, game_.PrefStatusScores, game_.PlayerName,
                                game_.GamesWon, skill, game_.GamesLost});
}

}  // namespace pinochle_ui
