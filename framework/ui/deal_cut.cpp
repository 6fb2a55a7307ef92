// The cut for the deal: see deal_cut.h.
#include "framework/ui/deal_cut.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "framework/layout.h"
#include "framework/ui/table_window.h"
#include "platform/forms/picture_area.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"

namespace framework {

using namespace platform::forms;
using platform::CInt;

namespace {
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ScrollBarHeight = 17;
constexpr int BoxTop = 12;
constexpr int CutLargeChange = 10;
constexpr int DefaultPointer = 0;
constexpr int PlainCopy = 999;
constexpr QRgb ResultInk = qRgb(0, 0, 255);
// The outer window is this much wider than the card box, and this much taller than the button's
// bottom edge (pixels).
constexpr int WindowWidthMargin = 58;
constexpr int WindowHeightMargin = 45;
}  // namespace

// Positions count from 1. A cut at 26 of 52 gives (52 - 26) / 2 = 13; at 51 the integer division
// gives 0, which is raised to 1. The result depends only on the two arguments, so the same cut of
// the same deck turns up the same pair of cards.
int CutOpponentIndex(int deckCount, int position) {
  int index = (deckCount - position) / 2;
  if (index < 1) index = 1;
  // A cut at 17 of 52 gives (52 - 17) / 2 = 17, the player's own card, and so moves on to 18.
  // Without this step both sides would show one card and the cut would tie.
  if (index == position) index = index < deckCount ? index + 1 : index - 1;
  return index;
}

// The 0 for a tie shares its range with the side codes, so neither side may have the code 0. With
// the default codes, ranks 10 for the player and 7 for the opponent return 5: the player deals and
// the opponent starts.
int CutStarter(int playerRank, int opponentRank, int playerSide, int opponentSide) {
  if (playerRank == opponentRank) return 0;
  // The higher card deals; the other side plays first.
  return playerRank > opponentRank ? opponentSide : playerSide;
}

// The geometry is kept by reference and read again when cards are drawn, so it must outlive the
// window. The fonts are measured before anything is placed, because the label heights decide where
// the button goes and how tall the window becomes.
DealCutWindow::DealCutWindow(TableWindow& table, const TableGeometry& geometry, DealCutProfile profile,
                             std::unique_ptr<DealCutHost> host)
    : QDialog(&table), table_(table), geometry_(geometry), profile_(std::move(profile)), host_(std::move(host)) {
  const TableGeometry& g = geometry_;
  setObjectName("Dealcut");
  setModal(true);
  // A fixed border and no control box: the button is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Cut For Deal");
  // The lower bound of 1 keeps the range valid for a deck size of 0 or 1, since std::clamp needs
  // its low end no higher than its high end. A deck of 52 gives positions 1 to 51 and a start at
  // 26.
  const int lastPosition = std::max(1, profile_.DeckSize - 1);
  const int startPosition = std::clamp(profile_.DeckSize / 2, 1, lastPosition);

  // The stock picture is cleared while the deck is cut.
  table_.SetMousePointer(DefaultPointer);
  host_->ClearStock();

  // 2.-4. Fonts, heights and colours of the labels.
  const QFont font = MakeFont(g.StatusFontName, g.StatusFontSize);
  const int lineHeight = TextHeight(font, "Hg");
  // The result labels hold two-line texts such as "Player\ndeals.", so their height is measured
  // with a line break in the sample.
  const int twoLines = TextHeight(font, "Hg\nHg");
  const QColor back = QColor::fromRgb(FromStoredColour(g.PrefDialogBackColor));
  // The result labels get a border only where the stored dialog colour differs from the window's
  // own; where the two are equal they merge with the background.
  const bool framed = back != palette().color(QPalette::Window);
  auto makeLabel = [&](const char* name, const QString& text, bool result) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back);
    if (result) pal.setColor(QPalette::WindowText, QColor::fromRgb(ResultInk));
    label->setPalette(pal);
    // A child label does not fill its own background by default, so the colour set above would not
    // be seen without this.
    label->setAutoFillBackground(true);
    if (result) label->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
    return label;
  };
  Label1 = makeLabel("Label1", QString::number(startPosition), false);
  Label1->setFrameShape(QFrame::Box);
  Label3[0] = makeLabel("Label3_0", "Player", false);
  Label3[1] = makeLabel("Label3_1", "Opponent", false);
  Label2 = makeLabel("Label2", "", true);
  Label4 = makeLabel("Label4", "", true);
  // Cut shows these four once there is something to tell; until then only the position label and
  // the scroll bar are seen.
  for (QLabel* l : {Label3[0], Label3[1], Label2, Label4}) l->hide();

  // Geometry (pixels).
  const int cw = g.CardWidth, cdw = g.CardDrawWidth, ch = g.CardHeight;
  const SystemMetrics& m = g.Metrics;
  // The box is three cards and a quarter wide. With a card width and a draw width of 80 it is 260:
  // the cards stand at 5, 90 and 175, with gaps of 5 pixels between them and at both ends.
  const int boxWidth = 3 * cw + cw / 4;
  const int outerWidth = boxWidth + WindowWidthMargin;
  // Qt sizes a window without its frame, while the margins above describe the outer window. The
  // frame is therefore taken off here, and caption and frame off the height at setFixedSize; the
  // centring further down uses the outer size.
  const int clientWidth = outerWidth - 2 * m.FrameX;
  const int boxLeft = (clientWidth - boxWidth) / 2;
  CutBox = new PictureArea("CutBox", this);
  CutBox->SetBackColor(palette().color(QPalette::Window).rgb());
  CutBox->SetAreaGeometry(boxLeft, BoxTop, boxWidth, ch);
  CutBox->Cls();
  const int boxBottom = BoxTop + ch;
  const int middleLeft = boxLeft + (boxWidth - cw) / 2;
  Label1->setGeometry(middleLeft, boxBottom + 3, cw, lineHeight + 3);
  // The two columns use the same formulas as CardLeft, shifted by the box's left edge. Change them
  // together, or the captions no longer stand under their cards.
  const int leftColumn = boxLeft + static_cast<int>(CInt((boxWidth - 3.0 * cdw) / 4));
  const int rightColumn = boxLeft + static_cast<int>(CInt((3.0 * boxWidth - cdw) / 4));
  Label3[0]->setGeometry(leftColumn, boxBottom + 3, cw, Label1->height());
  Label3[1]->setGeometry(rightColumn, boxBottom + 3, cw, Label1->height());
  const int resultTop = Label3[0]->y() + Label3[0]->height() + 3;
  Label2->setGeometry(leftColumn, resultTop, cw, twoLines);
  Label4->setGeometry(rightColumn, resultTop, cw, twoLines);
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setRange(1, lastPosition);
  HScroll1->setPageStep(CutLargeChange);
  HScroll1->setSingleStep(1);
  // The value is set before valueChanged is connected, so the label takes its first text from the
  // constructor and not from the signal.
  HScroll1->setValue(startPosition);
  HScroll1->setGeometry(middleLeft, Label1->y() + Label1->height() + 1, cw, ScrollBarHeight);
  Command1 = new QPushButton("Cut", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  // The button goes below whichever reaches lower, the scroll bar in the middle or the result
  // labels at the sides, so a larger font pushes it down and makes the window taller.
  const int buttonTop = std::max(HScroll1->y() + HScroll1->height(), resultTop + twoLines) + 15;
  Command1->setGeometry(boxLeft + (boxWidth - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight);
  const int outerHeight = buttonTop + ButtonHeight + WindowHeightMargin;
  setFixedSize(clientWidth, outerHeight - m.Caption - 2 * m.FrameY);

  // Centred over the mat.
  const double tx = g.TwipsPerPixelX, ty = g.TwipsPerPixelY;
  // The placement helpers are given twips, so pixel sizes are multiplied on the way in and the
  // results divided again before the move.
  const int left = CentreDialogOnTable(g, outerWidth * tx, tx, table_.pos().x() * tx);
  const int top = DialogTop(g, outerHeight * ty, table_.pos().y() * ty, g.WindowHeight * ty);
  move(static_cast<int>(CInt(left / tx)), static_cast<int>(CInt(top / ty)));

  // The deck, face down, in the middle.
  table_.BlitCard(CutBox, static_cast<int>(CInt((boxWidth - cdw) / 2.0)), 0, cdw, ch, BackCellColumn(g) * cw,
                  SpecialRow * ch, PlainCopy);
  CutBox->Refresh();

  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Label1->setText(QString::number(v)); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
}

DealCutWindow::~DealCutWindow() = default;

int DealCutWindow::CardLeft(int which) const {
  const int boxWidth = CutBox->width(), cdw = geometry_.CardDrawWidth;
  return which == 0 ? static_cast<int>(CInt((boxWidth - 3.0 * cdw) / 4))
                    : static_cast<int>(CInt((3.0 * boxWidth - cdw) / 4));
}

void DealCutWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show event can come more than once for the same window; the opening words and the pointer
  // move belong to the first one only.
  if (activated_) return;
  activated_ = true;
  // 8.-9. What the window says when it opens, and the pointer on the button.
  Label1->setText(QString::number(HScroll1->value()));
  table_.Say(profile_.Opening);
  if (table_.DeckBox) table_.DeckBox->hide();
  if (host_->PointerToButtons()) MovePointerTo(Command1->mapToGlobal(Command1->rect().center()));
}

// The base class's reject is not called, so the dialog ends through accept alone and its caller
// never gets a rejected result.
void DealCutWindow::reject() {
  // Esc and the close box: nothing until the cut is decided, then the same as "OK".
  if (decided_) Command1Click();
}

// One button serves both stages, and decided_ tells them apart, not the caption. After a tie it is
// still false, so the next click cuts again.
void DealCutWindow::Command1Click() {
  if (!decided_) {
    Cut();
    return;
  }
  if (host_->NoStartReminder()) host_->ReturnCursorToPlay();
  accept();
}

// The card is refreshed onto the screen before its sound starts. Cut calls this twice, so the wait
// for the opponent's card comes after the sound of the player's card was started.
void DealCutWindow::DrawCard(int card, int x) {
  const QPoint cell = host_->CardCell(card);
  table_.WaitForSound();
  table_.BlitCard(CutBox, x, 0, geometry_.CardDrawWidth, geometry_.CardHeight, cell.x(), cell.y(), PlainCopy);
  CutBox->Refresh();
  host_->PlayCardPlaceSound();
}

void DealCutWindow::Cut() {
  Label3[0]->show();
  Label3[1]->show();
  const int deckCount = host_->DeckCount();
  // The position is limited by the host's deck as well as by the bar. With the bar at 51 and 48
  // cards in the deck it becomes min(51, 47) = 47; the inner lower bound of 1 keeps the clamp
  // valid for a deck of one card or none.
  const int position = std::clamp(HScroll1->value(), 1, std::max(1, std::min(HScroll1->maximum(), deckCount - 1)));
  const int index = CutOpponentIndex(deckCount, position);
  const int playerCard = host_->DeckCard(position), opponentCard = host_->DeckCard(index);
  DrawCard(playerCard, CardLeft(0));
  DrawCard(opponentCard, CardLeft(1));
  Label2->show();
  Label4->show();
  const int starter =
      CutStarter(host_->CardRank(playerCard), host_->CardRank(opponentCard), profile_.PlayerSide, profile_.OpponentSide);
  if (starter == 0) {
    // The button is disabled during the shuffle, so that a click arriving meanwhile cannot start
    // another cut on a half-made deck.
    Command1->setEnabled(false);
    Label2->setText("Tie!");
    Label4->setText("Cut\nAgain");
    host_->Reshuffle();
    Command1->setEnabled(true);
    table_.Say("Cut Again");
    return;
  }
  HScroll1->hide();
  Label1->hide();
  Command1->setText("OK");
  // From here on the button, Esc and the close box all lead out of the window.
  decided_ = true;
  host_->SetStarter(starter);
  // The opponent starting means that the player deals, hence the "your deal" text in this branch.
  if (starter == profile_.OpponentSide) {
    Label2->setText("Player\ndeals.");
    Label4->setText("Opponent\nstarts.");
    table_.Say(profile_.YourDeal);
  } else {
    Label2->setText("Player\nstarts.");
    Label4->setText("Opponent\ndeals.");
    table_.Say(profile_.MyDeal);
  }
}

}  // namespace framework
