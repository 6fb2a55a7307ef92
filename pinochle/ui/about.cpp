#include "pinochle/ui/about.h"

#include "framework/layout.h"
#include "pinochle/engine/player_moves.h"
#include "pinochle/ui/main_window.h"

namespace pinochle_ui {

namespace {

// The program's icon: the first standard card back.
QImage Icon(PinochleTable& t) {
  const pinochle::Game& g = t.game();
  if (t.CardImages.isNull()) return {};
  return t.CardImages.copy(framework::FirstBackColumn * g.CardWidth, framework::SpecialRow * g.CardHeight,
                           g.CardDrawWidth, g.CardHeight);
}

}  // namespace

About::About(PinochleTable& table) : framework::AboutWindow(&table, ProgramTitle, ProgramVersion, Icon(table)), t_(table) {}

void About::OkClicked() {
  pinochle::Game& g = t_.game();
  if (g.TurnPhase == pinochle::PhaseSettingUp || g.TurnPhase == pinochle::PhaseTakeCard) t_.MoveCursorToStock();
  else if (g.TurnPhase == pinochle::PhasePlayCard) t_.MoveCursorToHandCard(g.LastTouchedSlot);
  pinochle::ReturnCursorToPlay(g);
  close();
}

About& OpenAbout(PinochleTable& t) {
  auto* about = new About(t);
  pinochle::Game& g = t.game();
  t.Say("About DadIdedir");
  about->PlaceOver(t.geometry(), g.PixelScaleY);
  about->show();
  if (g.PrefAutoDialog && !g.AutoPlayRunning) {
    const QPoint client = t.Form->mapFromGlobal(about->OkCentre());
    t.MovePointerToClient(client.x(), client.y());
  }
  return *about;
}

void ShowAbout(PinochleTable& t) { OpenAbout(t).exec(); }

void Main::ShowAbout() { pinochle_ui::ShowAbout(*this); }

}  // namespace pinochle_ui
