// The banners: see banners.h.
#include "framework/ui/banners.h"

#include "framework/ui/table_window.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"

namespace framework {

using namespace platform::forms;

namespace {
constexpr QRgb BannerRed = qRgb(128, 0, 0);   // colour 4 of the basic palette
constexpr QRgb BannerBlue = qRgb(0, 0, 255);  // colour 9
constexpr double BannerNameScale = 1.4;
constexpr int MessageField = 10;
}  // namespace

void ShowPlayerBanners(TableWindow& table, const TableGeometry& g, const BannerScores& s) {
  // The status bar wins when both flags are set: the caption then stays plain and the scores go to
  // the field.
  if (s.InTitleBar || s.InStatusBar) {
    for (auto* b : table.picBanner) b->hide();
    if (s.InStatusBar) {
      table.setWindowTitle(QString::fromStdString(s.Title));
      table.DrawStatusField(MessageField);
    } else {
      table.setWindowTitle(QString::fromStdString(TitleWithScores(s.Title, s.Player, s.Won, s.Skill, s.Lost)));
    }
    return;
  }
  DrawPlayerBanners(table, g, s.Player, s.Won, s.Skill, s.Lost);
  table.setWindowTitle(QString::fromStdString(s.Title));
}

// For example, title "Rummy", player "Ann", 3 won, skill "Expert", 2 lost gives "Rummy - Ann:3,
// Expert:2".
std::string TitleWithScores(const std::string& title, const std::string& player, int won, const std::string& skill,
                            int lost) {
  return title + " - " + player + ":" + std::to_string(won) + ", " + skill + ":" + std::to_string(lost);
}

void DrawPlayerBanners(TableWindow& table, const TableGeometry& g, const std::string& player, int won,
                       const std::string& skill, int lost) {
  // A status font of 10 points gives names of 14 points, the size from which the loop below
  // shrinks them.
  QFont nameFont = MakeFont(g.StatusFontName, g.StatusFontSize * BannerNameScale, true);
  const QFont countFont = MakeFont(g.StatusFontName, g.StatusFontSize);
  const std::string names[2] = {player, skill};
  const int counts[2] = {won, lost};
  for (int i = 0; i < 2; ++i) {
    PictureArea* b = table.picBanner[static_cast<size_t>(i)];
    // The background and the frame are drawn before the texts, which would otherwise be painted
    // over.
    b->SetBackColor(table.TableColour());
    if (g.PrefTableEffect && !table.picBackground.isNull())
      table.TilePictureInto(b, 0, 0, b->width(), b->height(), table.picBackground);
    else
      b->Cls();
    table.DrawBevel(b, false, false);
    QImage& img = b->Image();
    // The name loses half a point at a time until 2 pixels are left on either side. The loop also
    // ends at 5 points, so that a very long name cannot shrink the font to nothing.
    const QString name = QString::fromStdString(names[i]);
    // A long name shrinks until it fits the banner.
    QFont fitted = nameFont;
    while (TextWidth(fitted, name) > img.width() - 4 && fitted.pointSizeF() > 5) fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    DrawText(img, (img.width() - TextWidth(fitted, name)) / 2, 1, name, fitted, BannerRed);
    // Just 1 takes the singular: "1 Game", but "0 Games" and "2 Games".
    const QString games =
        QString::fromStdString(platform::Str(counts[i]) + " Game" + (counts[i] == 1 ? "" : "s"));
    // The line's top follows the height of the fitted font, so under a shrunken name the count
    // moves up with it.
    DrawText(img, (img.width() - TextWidth(countFont, games)) / 2, 1 + TextHeight(fitted, name), games, countFont,
             BannerBlue);
    b->Refresh();
    b->show();
  }
}

}  // namespace framework
