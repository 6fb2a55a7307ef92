// The round-result window: see round_score.h.
#include "table/round_score.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace table {

namespace {
constexpr int BoxWidth = 232;
constexpr int BoxHeight = 172;

// The name becomes the Qt object name. Callers give only the horizontal alignment; vertical
// centring is added here, so a figure and its caption stay level in their row.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect where, Qt::Alignment align,
                  QColor colour = Qt::black) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setGeometry(where);
  label->setAlignment(align | Qt::AlignVCenter);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
  return label;
}
}  // namespace

// A fixed border and no close box: the button is the only way back to play.
RoundScoreWindow::RoundScoreWindow(QWidget* parent) : OneButtonDialog(parent, "RoundScore", "Round Score") {
  setFixedSize(BoxWidth, BoxHeight);
  frmWinner = new QGroupBox("Player", this);
  frmWinner->setObjectName("frmWinner");
  // Leaves 12 pixels on either side: 232 - 24 = 208 wide.
  frmWinner->setGeometry(12, 6, BoxWidth - 24, 98);
  const Qt::Alignment right = Qt::AlignRight, left = Qt::AlignLeft;
  // Positions are relative to the group box. Rows lie 18 pixels apart; figures end at x = 64 and
  // captions start at 70. The texts given here stand until SetLabels replaces them, except Label2,
  // which keeps "Points".
  lblScore = MakeLabel(frmWinner, "lblScore", "0", {6, 20, 58, 17}, right);
  Label2 = MakeLabel(frmWinner, "Label2", "Points", {70, 20, 120, 17}, left);
  lblBonus = MakeLabel(frmWinner, "lblBonus", "+ 25", {6, 38, 58, 17}, right);
  lblBonusType = MakeLabel(frmWinner, "lblBonusType", "Undercut", {70, 38, 120, 17}, left, QColor(128, 0, 0));
  lblSuitBonus = MakeLabel(frmWinner, "lblSuitBonus", "+ 50", {6, 56, 58, 17}, right);
  lblSingleSuit = MakeLabel(frmWinner, "lblSingleSuit", "Single Suit", {70, 56, 120, 17}, left, QColor(0, 128, 0));
  // Doubling has no figure of its own, so this row fills only the caption column.
  lblDoubled = MakeLabel(frmWinner, "lblDoubled", "Doubled", {70, 74, 120, 17}, left, QColor(0, 0, 255));
  lblWonLost = MakeLabel(this, "lblWonLost", "You Lost This Round", {12, 108, BoxWidth - 24, 20}, Qt::AlignHCenter);
  Command1 = new QPushButton(" OK", this);
  Command1->setObjectName("Command1");
  // Centred by whole-number division: (232 - 75) / 2 = 78.
  Command1->setGeometry((BoxWidth - 75) / 2, 136, 75, 25);
  Command1->setDefault(true);
  SetCloseButton(Command1, onOk);
}

// Writes every changing label each time, so an empty text blanks a line that does not apply and
// nothing from an earlier round remains.
void RoundScoreWindow::SetLabels(const gin::RoundScoreLabels& l) {
  // The title is the exception: an empty caption keeps the one already shown, at first "Round
  // Score".
  if (!l.Caption.empty()) setWindowTitle(QString::fromStdString(l.Caption));
  frmWinner->setTitle(QString::fromStdString(l.Winner));
  lblScore->setText(QString::number(l.Score));
  lblBonus->setText(QString::fromStdString(l.Bonus));
  lblBonusType->setText(QString::fromStdString(l.BonusType));
  lblSuitBonus->setText(QString::fromStdString(l.SuitBonus));
  lblSingleSuit->setText(QString::fromStdString(l.SingleSuit));
  lblDoubled->setText(QString::fromStdString(l.Doubled));
  lblWonLost->setText(QString::fromStdString(l.WonLost));
}

}  // namespace table
