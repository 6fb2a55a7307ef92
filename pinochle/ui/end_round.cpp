// The pinochle end-of-round window: see end_round.h.
#include "pinochle/ui/end_round.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/forms/events.h"

#include <QLabel>
#include <QPushButton>

#include "pinochle/engine/scoring.h"
#include "platform/forms/pointer.h"
#include "platform/forms/text.h"

namespace pinochle_ui {

using platform::forms::MovePointerTo;

namespace {
constexpr int ClientWidth = 300;
constexpr int ClientHeight = 96;
constexpr int LabelTop = 16;
constexpr int LabelHeight = 20;
constexpr int ButtonTop = 54;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 30;

// The button's centre is in its own coordinates and must be mapped to the screen, so the window
// has to be in its final place first.
void PointAt(QPushButton* button) { MovePointerTo(button->mapToGlobal(button->rect().center())); }
}  // namespace

// The texts are read only during construction, while the game is kept by reference and must
// outlive the window.
EndRoundWindow::EndRoundWindow(QWidget* parent, pinochle::Game& game, const pinochle::EndRoundTexts& texts)
    : QDialog(parent), game_(game) {
  setObjectName("EndRnd");
  setModal(true);
  setWindowTitle(QString::fromStdString(texts.Caption));
  setFont(platform::forms::MakeFont(game_.StatusFontName, game_.StatusFontSize));
  Label1 = new QLabel(QString::fromStdString(texts.Label), this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(8, LabelTop, ClientWidth - 16, LabelHeight);
  // Centres the two buttons and their gap as one group: (300 - 150 - 30) / 2 = 60, so OK spans 60
  // to 135 and Details 165 to 240, leaving 60 on the right.
  const int left = (ClientWidth - 2 * ButtonWidth - ButtonGap) / 2;
  OK = new QPushButton("OK", this);
  OK->setObjectName("OK");
  OK->setDefault(true);
  OK->setGeometry(left, ButtonTop, ButtonWidth, ButtonHeight);
  Details = new QPushButton("Details", this);
  Details->setObjectName("Details");
  Details->setEnabled(texts.DetailsEnabled);
  Details->setGeometry(left + ButtonWidth + ButtonGap, ButtonTop, ButtonWidth, ButtonHeight);
  setFixedSize(ClientWidth, ClientHeight);
  // Centred over the main window.
  if (parent) {
    const QRect main = parent->frameGeometry();
    move(main.x() + (main.width() - ClientWidth) / 2, main.y() + (main.height() - ClientHeight) / 2);
  }
  connect(OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(Details, &QPushButton::clicked, this, [this] { ShowDetails(); });
}

bool EndRoundWindow::PointerToButtons() const { return game_.PrefAutoDialog && !game_.AutoPlayRunning; }

void EndRoundWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window can get more than one show event; the flag keeps the pointer jump to the first.
  if (activated_) return;
  activated_ = true;
  if (PointerToButtons()) PointAt(OK);
}

// Qt sends Esc and the close box here, so exec() ends as accepted either way.
void EndRoundWindow::reject() { accept(); }

void EndRoundWindow::ShowDetails() {
  // The flag is up while the details box is open; Main::QueryUnload hands it to CloseDuringWait
  // when a close is asked for.
  game_.NestedDialogOpen = true;
  pinochle::ShowPointsDetails(game_);
  game_.NestedDialogOpen = false;
  if (PointerToButtons()) PointAt(Details);
}

// ---- the window's entry ----

void PinochleTable::ShowEndRound(const pinochle::EndRoundTexts& texts) {
  // exec() blocks until the box closes, so the caller's texts and the local window stay valid
  // throughout.
  EndRoundWindow box(this, game_, texts);
  if (!platform::forms::IsQuitting()) box.exec();
}

}  // namespace pinochle_ui
