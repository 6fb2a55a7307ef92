/*
 * Opens the About window over the gin rummy table and, on OK, moves the pointer to where the
 * current turn phase needs it before closing.
 */
#include "table/about.h"

#include "table/main_window.h"

namespace table {

QString AboutText() { return framework::AboutText(ProgramTitle, ProgramVersion); }

About::About(GinTable& window)
    : framework::AboutWindow(&window, ProgramTitle, ProgramVersion, framework::FirstCardBack(window.CardImages, window.game())),
      w_(window) {}

void About::OkClicked() {
  gin::Game& g = w_.game();
  if (g.TurnPhase == gin::PhaseSettingUp || g.TurnPhase == gin::PhaseTakeCard) w_.MoveCursorToStock();
  else if (g.TurnPhase == gin::PhaseMeldOrDiscard) w_.MoveCursorToHandCard(g.LastTouchedSlot);
  w_.ReturnCursorToPlay();
  close();
}

About& OpenAbout(GinTable& w) {
  auto* about = new About(w);
  const gin::Game& g = w.game();
  // Same condition as BoxMovesPointer: the dialog preference counts only while the AutoPlayer is
  // not running.
  framework::OpenOverTable(*about, w, g, "About Gin Rummy", g.PrefAutoDialog && !g.AutoPlayRunning);
  return *about;
}

void ShowAbout(GinTable& w) {
  About& about = OpenAbout(w);
  // This has to come before exec, which blocks until the window is closed.
  w.BoxOpened();
  about.exec();
}

}  // namespace table
