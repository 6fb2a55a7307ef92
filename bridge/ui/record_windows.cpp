/*
 * Puts the game's record on screen in small windows: calls, played cards, scores, explanations and
 * the pause prompt. Both tables number their cells from 1, four seats to a row, so a seat and its
 * round or trick give the cell by arithmetic. Stored places and sizes are in twips and are divided
 * by 15 for pixels where they are applied. The explanation window keeps its What or Why choice in
 * the shared Game, so a later load restores it. The pause window sends its button, close, reject
 * and lost activation through one function, which hides it before calling onContinue.
 */
#include "bridge/ui/record_windows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "bridge/bidding/explain.h"
#include "bridge/game/game.h"
#include "bridge/play/cards.h"
#include "platform/runtime/conventions.h"

namespace bridge::ui {

namespace {

// The label must fill its own background, or the palette's Window colour would not be painted;
// MarkWinner and Clear recolour a cell through that same role.
QLabel* Cell(QWidget* parent, const QString& name, int width) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setMinimumWidth(width);
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, Qt::white);
  l->setPalette(pal);
  return l;
}

// Indexed by seat - 1: seat 1 is S and seat 4 is W, the same order as the table columns.
const char* const SeatLetters[] = {"S", "E", "N", "W"};

}  // namespace

FormAllBidsTable::FormAllBidsTable(Game& g, QWidget* parent) : QWidget(parent), g_(g) {
  setObjectName("FormAllBidsTable");
  setWindowTitle("Bids Made");
  auto* grid = new QGridLayout(this);
  grid->setSpacing(1);
  grid->setContentsMargins(3, 3, 3, 3);
  for (int seat = 1; seat <= 4; ++seat) grid->addWidget(new QLabel(SeatLetters[seat - 1], this), 0, seat - 1, Qt::AlignCenter);
  for (int cell = 1; cell <= 32; ++cell) {
    QLabel* l = Cell(this, QString("labelTableofBids(%1)").arg(cell), 34);
    // Row 0 holds the seat letters, so cell 6 lands in row 2, column 1: the second round, under E.
    grid->addWidget(l, (cell - 1) / 4 + 1, (cell - 1) % 4);
    labelTableofBids[static_cast<std::size_t>(cell)] = l;
  }
  setFixedSize(4 * 38 + 6, 9 * 18 + 6);
}

// Rows run from South to West whoever deals, so a seat numbered below the dealer's makes its call
// one row further down. With dealer 4, seat 4 in round 1 gets cell 4, and seat 1 in that round
// gets 1 + 4 = 5. The result is not limited here: dealer 3, seat 1, round 8 gives 33.
int FormAllBidsTable::CellFor(const Game& g) {
  const int s = g.SeatToAct, r = g.AuctionRound;
  return s < g.Dealer ? s + 4 * r : s + 4 * (r - 1);
}

QString FormAllBidsTable::CallText(int suit, int number) {
  // Suit 0 marks a call that is no bid: number 0 is a pass, 1 a double, and any other number reads
  // as a redouble.
  if (suit == 0) return number == 0 ? "  P" : number == 1 ? "  D" : "  R";
  static const char* const letters = "CDHSN";
  // Str puts a blank before a number that is not negative, so suit 5, number 3 gives "  3N", lined
  // up with the two blanks of the other calls.
  return " " + QString::fromStdString(platform::Str(number)) + QChar(letters[(suit - 1) % 5]);
}

void FormAllBidsTable::updatetable(int suit, int number) {
  const int cell = CellFor(g_);
  // Checked before the array is indexed; the exception leaves the table as it was.
  if (cell < 1 || cell > 32) throw std::out_of_range("bids table cell " + std::to_string(cell));
  QLabel* l = labelTableofBids[static_cast<std::size_t>(cell)];
  l->setText(CallText(suit, number));
  // Paints at once, without waiting for control to return to the event loop.
  l->repaint();
}

void FormAllBidsTable::Clear() {
  for (int cell = 1; cell <= 32; ++cell) labelTableofBids[static_cast<std::size_t>(cell)]->clear();
}

FormCardsPlayed::FormCardsPlayed(QWidget* parent) : QWidget(parent) {
  setObjectName("FormCardsPlayed");
  setWindowTitle("Played");
  auto* grid = new QGridLayout(this);
  grid->setSpacing(1);
  grid->setContentsMargins(3, 3, 3, 3);
  for (int seat = 1; seat <= 4; ++seat) grid->addWidget(new QLabel(SeatLetters[seat - 1], this), 0, seat - 1, Qt::AlignCenter);
  for (int cell = 1; cell <= 52; ++cell) {
    QLabel* l = Cell(this, QString("labelTrickTable(%1)").arg(cell), 30);
    // A cell stays hidden until ShowCard first fills it.
    l->hide();
    grid->addWidget(l, (cell - 1) / 4 + 1, (cell - 1) % 4);
    labelTrickTable[static_cast<std::size_t>(cell)] = l;
  }
  // The rows keep their places while their cells are still hidden.
  for (int row = 0; row <= 13; ++row) grid->setRowMinimumHeight(row, 16);
  setFixedSize(4 * 34 + 6, 14 * 17 + 6);
}

void FormCardsPlayed::ShowCard(int cell, int card) {
  // A cell outside the table is ignored here and in MarkWinner, whereas the bids table throws.
  if (cell < 1 || cell > 52) return;
  QLabel* l = labelTrickTable[static_cast<std::size_t>(cell)];
  l->setText(QString::fromStdString(FormatCardShort(card)));
  l->show();
  l->repaint();
}

void FormCardsPlayed::MarkWinner(int cell) {
  if (cell < 1 || cell > 52) return;
  QLabel* l = labelTrickTable[static_cast<std::size_t>(cell)];
  // The palette is a copy, so the new colour takes effect only when it is set back on the label.
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  l->setPalette(pal);
}

// Empties and whitens the cells but does not hide them again: a cell once shown stays as a blank
// white box.
void FormCardsPlayed::Clear() {
  for (int cell = 1; cell <= 52; ++cell) {
    QLabel* l = labelTrickTable[static_cast<std::size_t>(cell)];
    l->clear();
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    l->setPalette(pal);
  }
}

void FormCardsPlayed::Redraw(const Game& g) {
  // Needed first, because the loop skips cells without a card and would leave their old text and
  // grey in place.
  Clear();
  for (int trick = 1; trick <= HandSize; ++trick)
    for (int seat = 1; seat <= Seats; ++seat) {
      const int card = g.PlayedCards(seat, trick);
      // Trick 3, seat 2 gives 4 * 2 + 2 = 10.
      const int cell = 4 * (trick - 1) + seat;
      if (card != 0) ShowCard(cell, card);
      // Winners are read only up to the current trick number, so entries for later tricks cannot
      // grey a cell.
      if (trick <= g.TrickNumber && g.TrickWinners(trick) == seat) MarkWinner(cell);
    }
}

FormScore::FormScore(QWidget* parent) : QWidget(parent) {
  setObjectName("FormScore");
  setWindowTitle("US  THEM");
  setFixedSize(130, 150);
  // These labels have fixed places instead of a layout; the lines drawn in paintEvent use matching
  // pixel heights, so change both together.
  auto label = [this](const QString& name, int x, int y) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->setGeometry(x, y, 55, 18);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  for (int side = 1; side <= 2; ++side) {
    LabelAbovetheLine[static_cast<std::size_t>(side)] = label(QString("LabelAbovetheLine(%1)").arg(side), 5 + 62 * (side - 1), 8);
    for (int game = 1; game <= 3; ++game) {
      // The two sides of a game are neighbours: game 2 has indices 3 and 4, at height 36 + 26 =
      // 62, between the lines at 58 and 84.
      const int index = 2 * (game - 1) + side;
      LabelGame[static_cast<std::size_t>(index)] = label(QString("LabelGame(%1)").arg(index), 5 + 62 * (side - 1), 36 + 26 * (game - 1));
    }
    LabelRubberScore[static_cast<std::size_t>(side)] = label(QString("LabelRubberScore(%1)").arg(side), 5 + 62 * (side - 1), 122);
  }
}

void FormScore::ShowCard(const ScoreCard& card) {
  for (int side = 1; side <= 2; ++side) {
    LabelAbovetheLine[static_cast<std::size_t>(side)]->setText(QString::fromStdString(card.LabelAbovetheLine(side)));
    LabelRubberScore[static_cast<std::size_t>(side)]->setText(QString::fromStdString(card.LabelRubberScore(side)));
  }
  for (int i = 1; i <= 6; ++i) LabelGame[static_cast<std::size_t>(i)]->setText(QString::fromStdString(card.LabelGame(i)));
}

void FormScore::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(Qt::black, 3));
  p.drawLine(0, 30, width(), 30);  // the line under the points above the line
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(0, 58, width(), 58);
  p.drawLine(0, 84, width(), 84);
  p.drawLine(0, 114, width(), 114);
  // Stops at the line above the rubber scores, so that bottom row is not divided.
  p.drawLine(width() / 2, 0, width() / 2, 114);
}

FormWhy::FormWhy(Game& g, QWidget* parent) : QWidget(parent), g_(g) {
  setObjectName("FormWhy");
  setWindowTitle("Why Would I play that");
  auto option = [this](const char* name, const char* caption) {
    auto* b = new QRadioButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  OptionWhat = option("OptionWhat", "What");
  OptionWhy = option("OptionWhy", "Why");
  OptionWhatWhy = option("OptionWhatWhy", "What then Why");
  OptionWhyWhat = option("OptionWhyWhat", "Why then what");
  OptionWhatWhy->hide();
  OptionWhyWhat->hide();
  OptionWhy->setChecked(true);
  OptionWhat->move(4, 2);
  OptionWhy->move(80, 2);
  TextWhy = new QPlainTextEdit(this);
  TextWhy->setObjectName("TextWhy");
  TextWhy->setReadOnly(true);
  TextWhy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TextWhy->move(0, 24);  // below the options
  // The clicked signal comes from the user's click and not from setChecked, which is why Form_Load
  // runs the handler itself after checking a button.
  connect(OptionWhat, &QRadioButton::clicked, this, [this] { OptionWhat_Click(); });
  connect(OptionWhy, &QRadioButton::clicked, this, [this] { OptionWhy_Click(); });
  resize(static_cast<int>(LeastWidthTwips / 15), static_cast<int>(LeastHeightTwips / 15));
}

// Inside an MDI area the subwindow carries the place and outer size, so that is what must be moved
// and measured; without one the widget stands for itself.
QWidget* FormWhy::Frame() {
  QWidget* p = parentWidget();
  return p != nullptr && p->inherits("QMdiSubWindow") ? p : this;
}

void FormWhy::Form_Load() {
  loaded_ = true;
  ResizeFromMdi();
  if (g_.ShowWhat) {
    OptionWhat->setChecked(true);
    OptionWhat_Click();
  } else {
    OptionWhy->setChecked(true);
    OptionWhy_Click();
  }
}

void FormWhy::ResizeFromMdi() {
  if (g_.MainWindowState == 1) return;
  // Holds back resizeEvent's own call of Form_Resize while the frame is hidden, moved and shown;
  // the text box is then fitted once, at the end.
  inResizeFromMdi_ = true;
  QWidget* frame = Frame();
  const bool visible = frame->isVisible();
  if (visible) frame->hide();
  const bool max = g_.MainWindowState == 2;
  const WindowPlace& at = g_.WhyPlace;
  const WindowSize& size = g_.WhySize;
  const int left = max ? at.MaximizedLeft : at.NormalLeft, top = max ? at.MaximizedTop : at.NormalTop;
  // Raises a stored size that is too small, including 0, to the least usable one; the stored value
  // itself is not changed.
  const int height = std::max(max ? size.MaximizedHeight : size.NormalHeight, LeastHeightTwips);
  const int width = std::max(max ? size.MaximizedWidth : size.NormalWidth, LeastWidthTwips);
  frame->setGeometry(static_cast<int>(left / 15), static_cast<int>(top / 15), static_cast<int>(width / 15),
                     static_cast<int>(height / 15));
  if (visible) frame->show();
  inResizeFromMdi_ = false;
  Form_Resize();
}

void FormWhy::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!inResizeFromMdi_) Form_Resize();
}

// Integer division drops any part column or line. An outer size of 405 x 200 pixels gives 6075 /
// 120 = 50 columns and 3000 / 240 - 2 = 10 lines, so the box becomes 400 x 160 pixels. Two lines
// are held back because the box starts below the options, and the limit of 0 stops a very low
// window from giving a negative height.
void FormWhy::Form_Resize() {
  const QSize outer = Frame()->size();
  const int columns = outer.width() * 15 / ColumnTwips;
  const int lines = std::max(outer.height() * 15 / LineTwips - 2, 0);
  TextWhy->resize(columns * ColumnTwips / 15, lines * LineTwips / 15);
}

void FormWhy::OptionWhat_Click() {
  g_.ShowWhat = true;
  // Runs before the two What texts are read, so they are explained afresh on each click; the Why
  // text is shown as it is stored.
  ExplainBidPoints(g_);
  TextWhy->setPlainText(QString::fromStdString(g_.WhatText + g_.WhatTextTail));
}

void FormWhy::OptionWhy_Click() {
  g_.ShowWhat = false;
  TextWhy->setPlainText(QString::fromStdString(g_.WhyText));
}

FormContinue::FormContinue(QWidget* parent) : QDialog(parent) {
  setObjectName("FormContinue");
  setModal(false);
  auto* grid = new QGridLayout(this);
  LabelBid = new QLabel(this);
  LabelMaking = new QLabel(this);
  LabelScoreBid = new QLabel(this);
  LabelScoreMade = new QLabel(this);
  LabelBid->setObjectName("LabelBid");
  LabelMaking->setObjectName("LabelMaking");
  LabelScoreBid->setObjectName("LabelScoreBid");
  LabelScoreMade->setObjectName("LabelScoreMade");
  grid->addWidget(LabelBid, 0, 0);
  grid->addWidget(LabelScoreBid, 0, 1);
  grid->addWidget(LabelMaking, 1, 0);
  grid->addWidget(LabelScoreMade, 1, 1);
  ComWaitForYou = new QPushButton("Continue", this);
  ComWaitForYou->setObjectName("ComWaitForYou");
  ComWaitForYou->setDefault(true);
  grid->addWidget(ComWaitForYou, 2, 0, 1, 2);
  connect(ComWaitForYou, &QPushButton::clicked, this, [this] { Continue(); });
  // Comes last, since it writes to the labels created above.
  Restore();
}

void FormContinue::ApplyPrompt(const ContinuePrompt& prompt) {
  setWindowTitle(QString::fromStdString(prompt.Caption));
  // The four score labels appear only in a prompt higher than 1000 twips; their texts are set
  // either way. A height of 2000 twips gives 133 pixels.
  const bool rows = prompt.HeightTwips > 1000;
  for (QLabel* l : {LabelBid, LabelMaking, LabelScoreBid, LabelScoreMade}) l->setVisible(rows);
  LabelBid->setText(QString::fromStdString(prompt.LabelBid));
  LabelMaking->setText(QString::fromStdString(prompt.LabelMaking));
  LabelScoreBid->setText(QString::fromStdString(prompt.LabelScoreBid));
  LabelScoreMade->setText(QString::fromStdString(prompt.LabelScoreMade));
  setFixedSize(2400 / 15, prompt.HeightTwips / 15);
}

void FormContinue::ShowPrompt(const ContinuePrompt& prompt) {
  ApplyPrompt(prompt);
  // Reset before showing, so that a deactivation arriving before this prompt has been active does
  // not end its wait.
  activated_ = false;
  show();
  raise();
  activateWindow();
  ComWaitForYou->setFocus();
}

// Hides without calling onContinue, so putting the plain prompt back does not count as an answer.
void FormContinue::Restore() {
  hide();
  ApplyPrompt(ContinuePrompt{});
}

// Visibility is read before hiding, so a second call for the same prompt finds the window hidden
// and does not report again. An unset onContinue is allowed.
void FormContinue::Continue() {
  const bool wasShown = isVisible();
  hide();
  if (wasShown && onContinue) onContinue();
}

void FormContinue::closeEvent(QCloseEvent* event) {
  // The event is refused so that Qt does not close the window itself; Continue hides it, and the
  // same object serves the next prompt.
  event->ignore();
  Continue();
}

// QDialog calls this for Esc; the base version is not called, so the dialog sets no result and
// sends no rejected signal.
void FormContinue::reject() { Continue(); }

bool FormContinue::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) activated_ = true;
  // Losing activation counts only after it was gained and while the window is still visible.
  if (event->type() == QEvent::WindowDeactivate && activated_ && isVisible()) Continue();
  return QDialog::event(event);
}

}  // namespace bridge::ui
