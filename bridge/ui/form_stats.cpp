/*
 * Lays out a grid of labels, each tied to the address of one statistics cell, and copies the
 * cells' text into them on request. The constructor builds the grid once, with the winners' row on
 * top, three blocks of columns below it and the totals at the right, while AddBox records each
 * label and its cell as a pair in boxes_. Mirror walks those pairs and reads the cells through the
 * stored pointers, so the Statistics object must outlive the window and its cells must not move. A
 * changed figure appears at the next call of Mirror.
 */
#include "bridge/ui/form_stats.h"

#include <QGridLayout>

namespace bridge::ui {

namespace {

constexpr int CellWidth = 28;

// The Window colour is drawn only while the label fills its own background, so callers switch
// autoFillBackground on first.
void Paint(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, colour);
  label->setPalette(pal);
}

QLabel* Caption(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

FormStats::FormStats(const Statistics& stats, QWidget* parent) : QWidget(parent), stats_(stats) {
  setObjectName("FormStats");
  setWindowTitle("Stats");
  // The layout has to exist before the first AddBox, which casts layout() to QGridLayout.
  auto* grid = new QGridLayout(this);
  grid->setSpacing(1);
  grid->setContentsMargins(3, 3, 3, 3);
  const StatsBoxes& b = stats.boxes;

  // The winners' row.
  LabelOff = Caption(this, "Offense");
  LabelOff->setObjectName("LabelOff");
  LabelDef = Caption(this, "Defenders");
  LabelDef->setObjectName("LabelDef");
  for (QLabel* l : {LabelOff, LabelDef}) l->setAutoFillBackground(true);
  grid->addWidget(LabelOff, 0, 1, 1, 3);
  AddBox("TextOffWon", b.TextOffWon, 0, 4);
  grid->addWidget(LabelDef, 0, 5, 1, 3);
  AddBox("TextDefWon", b.TextDefWon, 0, 8);
  grid->addWidget(Caption(this, "Doubled"), 0, 10, 1, 2);
  AddBox("TextDblOff", b.TextDblOff, 0, 12);
  AddBox("TextDblDef", b.TextDblDef, 0, 13);

  // One block of rows for each type, its levels across; the all-types column at the right.
  const std::pair<StatsType, const char*> types[] = {
      {StatsType::Nt, "Nt"}, {StatsType::Major, "Major"}, {StatsType::Minor, "Minor"}};
  const char* const dbl[] = {"Nt", "Maj", "Min"};
  int block = 0;
  for (const auto& [type, name] : types) {
    const int top = 1;
    // Seven level columns and one empty column to a block: the blocks start at columns 1, 9 and
    // 17.
    const int left = 1 + block * 8;
    grid->addWidget(Caption(this, name), top, left, 1, 7);
    for (int level = 1; level <= 7; ++level) grid->addWidget(Caption(this, QString::number(level)), top + 1, left + level - 1);
    int row = top + 2;
    // Hands out the next row. The heading is made for the first block alone, because the three
    // blocks share the same rows.
    auto line = [&](const QString& head) {
      if (block == 0) grid->addWidget(new QLabel(head, this), row, 0);
      return row++;
    };
    for (int k = 0; k <= 6; ++k) {
      const int r = line(QString("U%1").arg(k));
      for (int level = 1; level <= 7; ++level)
        AddBox(QString("TextU%1%2(%3)").arg(k).arg(name).arg(level), b.U(k, type, level), r, left + level - 1);
    }
    for (int k = 1; k <= 7; ++k) {
      const int r = line(QString("D%1").arg(k));
      for (int level = 1; level <= 7; ++level)
        AddBox(QString("TextD%1%2(%3)").arg(k).arg(name).arg(level), b.D(k, type, level), r, left + level - 1);
    }
    const int made = line("Made"), defeated = line("Down"), rate = line("Made/1000");
    for (int level = 1; level <= 7; ++level) {
      AddBox(QString("TextOff%1(%2)").arg(name).arg(level), b.Off(type, level), made, left + level - 1);
      AddBox(QString("TextDef%1(%2)").arg(name).arg(level), b.Def(type, level), defeated, left + level - 1);
      // The rate for a level is read at index level + 7, so level 3 is Off(type, 10) and its box
      // is named with (10).
      AddBox(QString("TextOff%1(%2)").arg(name).arg(level + 7), b.Off(type, level + 7), rate, left + level - 1);
    }
    const int dblMade = line("Dbl made"), dblDown = line("Dbl down");
    for (int level = 1; level <= 7; ++level) {
      // A null pointer means that this type and level have no such box; the grid place then stays
      // empty.
      if (const StatsBox* box = b.DblOff(type, level))
        AddBox(QString("TextDbl%1Off(%2)").arg(dbl[block]).arg(level), *box, dblMade, left + level - 1);
      if (const StatsBox* box = b.DblDef(type, level))
        AddBox(QString("TextDbl%1Def(%2)").arg(dbl[block]).arg(level), *box, dblDown, left + level - 1);
    }
    ++block;
  }
  // Column 25, just after the third block. The row offsets below repeat the blocks' rows: U0 is
  // row 3, U6 row 9, D1 row 10 and D7 row 16.
  const int all = 1 + 3 * 8;
  grid->addWidget(Caption(this, "All"), 2, all);
  for (int k = 0; k <= 6; ++k) AddBox(QString("TextU%1(0)").arg(k), b.UAll(k), 3 + k, all);
  for (int k = 1; k <= 7; ++k) AddBox(QString("TextD%1(0)").arg(k), b.DAll(k), 9 + k, all);
  Mirror();
}

// Cells are told apart by address, not by name or value. A second call for the same cell ignores
// the new name, row and column, so its second grid place stays empty.
QLabel* FormStats::AddBox(const QString& name, const StatsBox& box, int row, int column) {
  // A shared cell has one label under its first name.
  for (const auto& [label, shown] : boxes_)
    if (shown == &box) return label;
  auto* l = new QLabel(this);
  l->setObjectName(name);
  l->setMinimumWidth(CellWidth);
  l->setAutoFillBackground(true);
  Paint(l, Qt::white);
  static_cast<QGridLayout*>(layout())->addWidget(l, row, column);
  boxes_.emplace_back(l, &box);
  return l;
}

QLabel* FormStats::Box(const QString& name) const { return findChild<QLabel*>(name); }

void FormStats::Mirror() {
  for (const auto& [label, box] : boxes_) {
    const QString text = box->shown ? QString::fromStdString(box->Text()) : QString();
    if (label->text() != text) label->setText(text);
  }
  // With a LastWinner other than 1 or 2 both labels are grey.
  const int winner = stats_.boxes.LastWinner;
  Paint(LabelOff, winner == 1 ? Qt::white : QColor(0xC0, 0xC0, 0xC0));
  Paint(LabelDef, winner == 2 ? Qt::white : QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace bridge::ui
