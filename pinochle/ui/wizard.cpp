// The pinochle explanation window: see wizard.h.
#include "pinochle/ui/wizard.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/forms/events.h"

#include <QLabel>
#include <QPushButton>

#include "framework/layout.h"
#include "pinochle/engine/player_moves.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/runtime/conventions.h"

namespace pinochle_ui {

namespace {
constexpr const char* DesignedCaption = "Assist";

// QLabel leaves its background unpainted by default, so the Window colour shows only with
// auto-fill turned on.
void OnDialogColour(QLabel* label, long colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(platform::forms::FromStoredColour(colour)));
  label->setAutoFillBackground(true);
  label->setPalette(pal);
}
}  // namespace

WizardWindow::WizardWindow(framework::TableWindow& table, pinochle::Game& game, const pinochle::WizardTexts& texts)
    : framework::AssistWindow(texts.Caption.empty() ? DesignedCaption : texts.Caption, texts.Line1, texts.Line2,
                              game.PrefSpeakToMe, &table) {
  const double tx = game.TwipsPerPixelX, ty = game.TwipsPerPixelY;
  const framework::SystemMetrics& m = game.Metrics;
  // Qt's width() and height() leave out the window frame, so both side borders, top and bottom
  // borders and the caption are added before centring.
  const int outerW = width() + 2 * m.FrameX, outerH = height() + 2 * m.FrameY + m.Caption;
  // The placement helpers take and return twips: pixel values are multiplied by tx or ty going in,
  // and the results divided by them again for move().
  const int left = framework::CentreDialogOnTable(game, outerW * tx, tx, table.pos().x() * tx);
  const int top = framework::DialogTop(game, outerH * ty, table.pos().y() * ty, game.WindowHeight * ty);
  move(static_cast<int>(platform::CInt(left / tx)), static_cast<int>(platform::CInt(top / ty)));
  OnDialogColour(Label1, game.PrefDialogBackColor);
  OnDialogColour(Label2, game.PrefDialogBackColor);
  if (game.PrefAutoDialog && !game.AutoPlayRunning)
    platform::forms::MovePointerTo(OK->mapToGlobal(OK->rect().center()));
  // onOpened is looked up at activation, not here, so the caller can still set it after
  // construction.
  onActivate = [this, &game] {
    if (onOpened) onOpened();
    game.ops->Say("These are your options.");
  };
  // The texts are captured by value, so the spoken lines do not depend on the caller's object;
  // game is held by reference and must outlive the window.
  onReadIt = [&game, texts] { game.ops->Say(texts.Line1 + " . . . ." + texts.Line2); };
  onOk = [&game] {
    if (!game.NestedDialogOpen) pinochle::ReturnCursorToPlay(game);
  };
}

// ---- the window's entry ----

void PinochleTable::ShowWizard(const pinochle::WizardTexts& texts) {
  WizardWindow wizard(*this, game_, texts);
  // Set before exec(), which is where the window gets shown and activated.
  wizard.onOpened = [this] { EndStatusButtonHover(); };
  if (!platform::forms::IsQuitting()) wizard.exec();
}

}  // namespace pinochle_ui
