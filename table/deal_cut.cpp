// The cut for the deal: see deal_cut.h.
#include "table/deal_cut.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/round.h"
#include "platform/forms/events.h"
#include "platform/forms/picture_area.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "table/main_window.h"

namespace table {

using namespace platform::forms;
using platform::CInt;

namespace {
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ScrollBarHeight = 17;
constexpr int BoxTop = 12;
constexpr QRgb ResultInk = qRgb(0, 0, 255);
// The outer window is this much wider than the card box, and this much taller than the button's
// bottom edge (pixels).
constexpr int WindowWidthMargin = 58;
constexpr int WindowHeightMargin = 45;
}  // namespace

int CutOpponentIndex(int deckCount, int position) {
  int index = (deckCount - position) / 2;
  if (index < 1) index = 1;
  if (index == position) index = index < deckCount ? index + 1 : index - 1;
  return index;
}

int CutStarter(int playerCard, int opponentCard) {
  const int player = gin::GetCardRank(playerCard), opponent = gin::GetCardRank(opponentCard);
  if (player == opponent) return 0;
  // The higher card deals; the other side plays first.
  return player > opponent ? gin::SideOpponent : gin::SidePlayer;
}

DealCutWindow::DealCutWindow(GinTable& table) : QDialog(&table), table_(table) {
  gin::Game& g = table_.game();
  setObjectName("Dealcut");
  setModal(true);
  // A fixed border and no control box: the button is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Cut For Deal");

  // 1. The stock picture is cleared while the deck is cut.
  table_.SetMousePointer(PointerDefault);
  table_.ClearDeckBox();

  // 2.-4. Fonts, heights and colours of the labels.
  const QFont font = MakeFont(g.StatusFontName, g.StatusFontSize);
  const int lineHeight = TextHeight(font, "Hg");
  const int twoLines = TextHeight(font, "Hg\nHg");
  const QColor back = QColor::fromRgb(FromStoredColour(g.PrefDialogBackColor));
  const bool framed = back != palette().color(QPalette::Window);
  auto makeLabel = [&](const char* name, const char* text, bool result) {
    auto* label = new QLabel(QString::fromUtf8(text), this);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back);
    if (result) pal.setColor(QPalette::WindowText, QColor::fromRgb(ResultInk));
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    if (result) label->setFrameShape(framed ? QFrame::Box : QFrame::NoFrame);
    return label;
  };
  Label1 = makeLabel("Label1", "26", false);
  Label1->setFrameShape(QFrame::Box);
  Label3[0] = makeLabel("Label3_0", "Player", false);
  Label3[1] = makeLabel("Label3_1", "Opponent", false);
  Label2 = makeLabel("Label2", "", true);
  Label4 = makeLabel("Label4", "", true);
  for (QLabel* l : {Label3[0], Label3[1], Label2, Label4}) l->hide();

  // 5. Geometry (pixels).
  const int cw = g.CardWidth, cdw = g.CardDrawWidth, ch = g.CardHeight;
  const gin::SystemMetrics& m = g.Metrics;
  const int boxWidth = 3 * cw + cw / 4;
  const int outerWidth = boxWidth + WindowWidthMargin;
  const int clientWidth = outerWidth - 2 * m.FrameX;
  const int boxLeft = (clientWidth - boxWidth) / 2;
  CutBox = new PictureArea("CutBox", this);
  CutBox->SetBackColor(palette().color(QPalette::Window).rgb());
  CutBox->SetAreaGeometry(boxLeft, BoxTop, boxWidth, ch);
  CutBox->Cls();
  const int boxBottom = BoxTop + ch;
  const int middleLeft = boxLeft + (boxWidth - cw) / 2;
  Label1->setGeometry(middleLeft, boxBottom + 3, cw, lineHeight + 3);
  const int leftColumn = boxLeft + static_cast<int>(CInt((boxWidth - 3.0 * cdw) / 4));
  const int rightColumn = boxLeft + static_cast<int>(CInt((3.0 * boxWidth - cdw) / 4));
  Label3[0]->setGeometry(leftColumn, boxBottom + 3, cw, Label1->height());
  Label3[1]->setGeometry(rightColumn, boxBottom + 3, cw, Label1->height());
  const int resultTop = Label3[0]->y() + Label3[0]->height() + 3;
  Label2->setGeometry(leftColumn, resultTop, cw, twoLines);
  Label4->setGeometry(rightColumn, resultTop, cw, twoLines);
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName("HScroll1");
  HScroll1->setRange(CutFirstPosition, CutLastPosition);
  HScroll1->setPageStep(CutLargeChange);
  HScroll1->setSingleStep(1);
  HScroll1->setValue(CutStartPosition);
  HScroll1->setGeometry(middleLeft, Label1->y() + Label1->height() + 1, cw, ScrollBarHeight);
  Command1 = new QPushButton("Cut", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  const int buttonTop = std::max(HScroll1->y() + HScroll1->height(), resultTop + twoLines) + 15;
  Command1->setGeometry(boxLeft + (boxWidth - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight);
  const int outerHeight = buttonTop + ButtonHeight + WindowHeightMargin;
  setFixedSize(clientWidth, outerHeight - m.Caption - 2 * m.FrameY);

  // 6. Centred over the mat.
  const double tx = g.TwipsPerPixelX, ty = g.TwipsPerPixelY;
  move(static_cast<int>(CInt(table_.CentreDialogOnTable(outerWidth * tx, tx) / tx)),
       static_cast<int>(CInt(table_.DialogTopTwips(outerHeight * ty) / ty)));

  // 7. The deck, face down, in the middle.
  table_.BlitCard(CutBox, static_cast<int>(CInt((boxWidth - cdw) / 2.0)), 0, cdw, ch,
                  gin::BackCellColumn(g) * cw, gin::SpecialRow * ch, gin::RopPlainCopy);
  CutBox->Refresh();

  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Label1->setText(QString::number(v)); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1Click(); });
}

void DealCutWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  // 8.-9. What the window says when it opens, and the pointer on the button.
  gin::Game& g = table_.game();
  Label1->setText(QString::number(HScroll1->value()));
  table_.Say("Cut For Deal");
  table_.DeckBox->hide();
  if (g.PrefAutoDialog && !g.AutoPlayRunning) MovePointerTo(Command1->mapToGlobal(Command1->rect().center()));
}

void DealCutWindow::reject() {
  // Esc and the close box: nothing until the cut is decided, then the same as "OK".
  if (decided_) Command1Click();
}

void DealCutWindow::Command1Click() {
  if (!decided_) {
    Cut();
    return;
  }
  if (table_.game().PrefNoStartReminder) table_.ReturnCursorToPlay();
  accept();
}

void DealCutWindow::DrawCard(int card, int x) {
  gin::Game& g = table_.game();
  gin::GetCardImageCell(g, card);
  table_.WaitForSound();
  table_.BlitCard(CutBox, x, 0, g.CardDrawWidth, g.CardHeight, g.CardCellX * g.CardWidth, g.CardCellY * g.CardHeight,
                  gin::RopPlainCopy);
  CutBox->Refresh();
  table_.PlaySoundFile(g.PrefSoundCardPlace, false, false);
}

void DealCutWindow::Cut() {
  gin::Game& g = table_.game();
  Label3[0]->show();
  Label3[1]->show();
  const int boxWidth = CutBox->width(), cdw = g.CardDrawWidth;
  const int position = std::clamp(HScroll1->value(), CutFirstPosition, std::min(CutLastPosition, g.DeckCount - 1));
  const int index = CutOpponentIndex(g.DeckCount, position);
  const int playerCard = g.Deck[position], opponentCard = g.Deck[index];
  DrawCard(playerCard, static_cast<int>(CInt((boxWidth - 3.0 * cdw) / 4)));
  DrawCard(opponentCard, static_cast<int>(CInt((3.0 * boxWidth - cdw) / 4)));
  Label2->show();
  Label4->show();
  const int starter = CutStarter(playerCard, opponentCard);
  if (starter == 0) {
    Command1->setEnabled(false);
    Label2->setText("Tie!");
    Label4->setText("Cut\nAgain");
    gin::ShuffleStock(g, false);
    Command1->setEnabled(true);
    table_.Say("Cut Again");
    return;
  }
  HScroll1->hide();
  Label1->hide();
  Command1->setText("OK");
  decided_ = true;
  g.RoundStarter = starter;
  if (starter == gin::SideOpponent) {
    Label2->setText("Player\ndeals.");
    Label4->setText("Opponent\nstarts.");
    table_.Say("Your deal");
  } else {
    Label2->setText("Player\nstarts.");
    Label4->setText("Opponent\ndeals.");
    table_.Say("My deal");
  }
}

// ---- the window's entry ----

int Main::ShowDealCut() {
  DealCutWindow cut(*this);
  BoxOpened();
  if (!IsQuitting()) cut.exec();
  return game().RoundStarter;
}

}  // namespace table
