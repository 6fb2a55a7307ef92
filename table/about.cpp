#include "table/about.h"

#include <QPushButton>

#include "gin/layout.h"
#include "table/main_window.h"

namespace table {

namespace {

// The program's icon: the first standard card back.
QImage Icon(GinTable& w) {
  const gin::Game& g = w.game();
  if (w.CardImages.isNull()) return {};
  return w.CardImages.copy(gin::FirstBackColumn * g.CardWidth, gin::SpecialRow * g.CardHeight, g.CardDrawWidth,
                           g.CardHeight);
}

}  // namespace

QString AboutText() { return framework::AboutText(ProgramTitle, ProgramVersion); }

About::About(GinTable& window) : framework::AboutWindow(&window, ProgramTitle, ProgramVersion, Icon(window)), w_(window) {}

void About::OkClicked() {
  gin::Game& g = w_.game();
  if (g.TurnPhase == gin::PhaseSettingUp || g.TurnPhase == gin::PhaseTakeCard) w_.MoveCursorToStock();
  else if (g.TurnPhase == gin::PhaseMeldOrDiscard) w_.MoveCursorToHandCard(g.LastTouchedSlot);
  w_.ReturnCursorToPlay();
  close();
}

About& OpenAbout(GinTable& w) {
  auto* about = new About(w);
  gin::Game& g = w.game();
  w.Say("About Gin Rummy");
  about->PlaceOver(w.geometry(), g.PixelScaleY);
  about->show();
  if (g.PrefAutoDialog && !g.AutoPlayRunning) {
    const QPoint client = w.Form->mapFromGlobal(about->OkCentre());
    w.MovePointerToClient(client.x(), client.y());
  }
  return *about;
}

void ShowAbout(GinTable& w) {
  About& about = OpenAbout(w);
  w.BoxOpened();
  about.exec();
}

}  // namespace table
