/*
 * Builds the About window over the table and, on OK, puts the pointer back on the stock or on the
 * last touched hand card, as the turn phase asks, before closing.
 */
#include "pinochle/ui/about.h"

#include "pinochle/engine/player_moves.h"
#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

About::About(PinochleTable& table)
    : framework::AboutWindow(&table, ProgramTitle, ProgramVersion, framework::FirstCardBack(table.CardImages, table.game())),
      t_(table) {}

void About::OkClicked() {
  pinochle::Game& g = t_.game();
  // In any other phase the pointer is not moved here; ReturnCursorToPlay still runs.
  if (g.TurnPhase == pinochle::PhaseSettingUp || g.TurnPhase == pinochle::PhaseTakeCard) t_.MoveCursorToStock();
  else if (g.TurnPhase == pinochle::PhasePlayCard) t_.MoveCursorToHandCard(g.LastTouchedSlot);
  pinochle::ReturnCursorToPlay(g);
  close();
}

About& OpenAbout(PinochleTable& t) {
  auto* about = new About(t);
  const pinochle::Game& g = t.game();
  framework::OpenOverTable(*about, t, g, "About DadIdedir", g.PrefAutoDialog && !g.AutoPlayRunning);
  return *about;
}

void ShowAbout(PinochleTable& t) { OpenAbout(t).exec(); }

void Main::ShowAbout() { pinochle_ui::ShowAbout(*this); }

}  // namespace pinochle_ui
