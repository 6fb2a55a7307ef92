// The player's and the opponent's banners beside the opponent's hand in the rummy-family
// tables: the player's name over the games won, the opponent's skill over the games lost, on
// the window's background in a raised frame; or the same scores in the window's caption.
#pragma once

#include <string>

#include "framework/geometry.h"

namespace framework {

class TableWindow;

// The caption with the scores in it: title, " - ", the player, ":", the games won, ", ", the
// skill, ":", the games lost.
std::string TitleWithScores(const std::string& title, const std::string& player, int won, const std::string& skill,
                            int lost);

// What the banners or the caption show.
struct BannerScores {
  std::string Title;         // the window's plain caption
  bool InTitleBar = false;   // the scores in the caption, no banners
  bool InStatusBar = false;  // the scores in the status bar's message field, no banners
  std::string Player;
  int Won = 0;
  std::string Skill;
  int Lost = 0;
};
// The banners drawn and shown with the plain caption, or hidden with the scores in the caption
// or in the status bar's message field (field 10, redrawn).
void ShowPlayerBanners(TableWindow& table, const TableGeometry& geometry, const BannerScores& scores);

// Draws and shows both banners (picBanner 0 the player's, 1 the opponent's): the names in bold
// red at 1.4 times the status font (a long one shrinks to fit), the games in light blue under
// them.
void DrawPlayerBanners(TableWindow& table, const TableGeometry& geometry, const std::string& player, int won,
                       const std::string& skill, int lost);

}  // namespace framework
