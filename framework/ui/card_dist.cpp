// The card distribution window: see card_dist.h.
#include "framework/ui/card_dist.h"

#include <QLabel>
#include <QPushButton>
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

// Puts the line feed before each line but the first, so the text has none at its end; an empty
// list gives an empty text.
std::string LegendText(std::initializer_list<const char*> lines) {
  std::string text;
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (line != lines.begin()) text += '\n';
    text += *line;
  }
  return text;
}

namespace {
constexpr const char* GridFontName = "Courier";
constexpr double GridFontSize = 9.75;
// Must agree with the width of the entries' texts: the grid's width and the places of its columns
// are reckoned from it.
constexpr int EntryChars = 3;
constexpr int Margin = 8;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int LegendIcon = 5;

// The grid's font: fixed pitch and drawn without smoothing, so every entry is in its colour.
QFont GridFont() {
  QFont font = MakeFont(GridFontName, GridFontSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}
}  // namespace

CardDistWindow::CardDistWindow(TableWindow& table, const TableGeometry& g, DistributionGrid grid,
                               std::unique_ptr<CardDistHost> host)
    : QDialog(&table), table_(table), grid_(std::move(grid)), host_(std::move(host)) {
  setObjectName("CardDist");
  setModal(true);
  // Customising drops the default title bar buttons; with just the title hint asked for, no close
  // button is requested.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString::fromStdString(grid_.Caption));

  // The sizes below are multiples of this font's character width and line height, so both are
  // measured before anything is placed.
  const QFont font = GridFont();
  charWidth_ = TextWidth(font, "M");
  lineHeight_ = TextHeight(font, "Hg");
  Label1 = new QLabel(QString::fromStdString(grid_.ColumnHeader), this);
  Label1->setObjectName("Label1");
  Label1->setFont(font);
  // One row label a line, each beside its row of the grid.
  Label2 = new QLabel(QString::fromStdString(grid_.RowHeader), this);
  Label2->setObjectName("Label2");
  Label2->setFont(font);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // Rows may differ in length; the longest one sets the width, and a grid without rows counts 0
  // columns.
  std::size_t columns = 0;
  for (const auto& row : grid_.Rows) columns = std::max(columns, row.size());
  // With 13 columns and characters 8 pixels wide this is 3 * 13 * 8 + 2 = 314.
  int gridWidth = EntryChars * static_cast<int>(columns) * charWidth_ + 2;
  // A line a row and an empty line after each.
  const int gridHeight = 2 * static_cast<int>(grid_.Rows.size()) * lineHeight_;
  // Room for row labels of two characters, the width Label2 gets below.
  const int gridLeft = Margin + 2 * charWidth_;
  const int gridTop = Margin + lineHeight_ + 2;
  int clientWidth = gridLeft + gridWidth + Margin;
  // Above 96 dots per inch the grid and the window narrow by the same number of pixels.
  if (g.PixelScaleX > 1) {
    // At a scale of 1.25 a grid of 314 pixels loses 314 * 0.25 / 2 = 39.25, rounded to 39, and
    // becomes 275. Taking the same from the window keeps the right margin as it was.
    const int a = static_cast<int>(CInt(gridWidth * (g.PixelScaleX - 1) / 2));
    gridWidth -= a;
    clientWidth -= a;
  }
  Label1->setGeometry(gridLeft, Margin, gridWidth, lineHeight_ + 2);
  Label2->setGeometry(Margin, gridTop, 2 * charWidth_, gridHeight);
  Picture1 = new PictureArea("Picture1", this);
  Picture1->setFont(font);
  // The grid on the dialogs' colour.
  Picture1->SetBackColor(FromStoredColour(g.PrefDialogBackColor));
  Picture1->SetAreaGeometry(gridLeft, gridTop, gridWidth, gridHeight);
  const int buttonTop = gridTop + gridHeight + Margin;
  // Three gaps: left of "Legend", between the buttons and right of "Done". A window 346 wide gives
  // (346 - 150) / 3 = 65, so the buttons start at 65 and 206; the odd pixel falls between them.
  const int gap = (clientWidth - 2 * ButtonWidth) / 3;
  Command2 = new QPushButton("Legend", this);
  Command2->setObjectName("Command2");
  Command2->setGeometry(gap, buttonTop, ButtonWidth, ButtonHeight);
  Command1 = new QPushButton("Done", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  Command1->setGeometry(clientWidth - gap - ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
  const int clientHeight = buttonTop + ButtonHeight + Margin;
  setFixedSize(clientWidth, clientHeight);

  // Centred over the mat.
  const SystemMetrics& m = g.Metrics;
  const double tx = g.TwipsPerPixelX, ty = g.TwipsPerPixelY;
  // The size with frame and caption, because move() places the window's outer corner, not its
  // client area.
  const int outerWidth = clientWidth + 2 * m.FrameX, outerHeight = clientHeight + 2 * m.FrameY + m.Caption;
  // The placing functions are given twips, so sizes and positions are multiplied on the way in and
  // the results divided back to pixels for move().
  const int left = CentreDialogOnTable(g, outerWidth * tx, tx, table_.pos().x() * tx);
  const int top = DialogTop(g, outerHeight * ty, table_.pos().y() * ty, g.WindowHeight * ty);
  move(static_cast<int>(CInt(left / tx)), static_cast<int>(CInt(top / ty)));

  // The grid.
  DrawGrid();
  connect(Command2, &QPushButton::clicked, this, [this] { Legend(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Done(); });
}

CardDistWindow::~CardDistWindow() = default;

QRect CardDistWindow::CellRect(int row, int column) const {
  return {(column - 1) * EntryChars * charWidth_, 2 * (row - 1) * lineHeight_, EntryChars * charWidth_, lineHeight_};
}

// Needs the font measures and the picture's size, so the constructor calls it last among the
// layout steps. Indexes count from 0 here and from 1 in CellRect, hence the + 1.
void CardDistWindow::DrawGrid() {
  Picture1->Cls();
  const QFont font = GridFont();
  for (std::size_t r = 0; r < grid_.Rows.size(); ++r)
    for (std::size_t c = 0; c < grid_.Rows[r].size(); ++c) {
      const DistributionCell& cell = grid_.Rows[r][c];
      const QRect box = CellRect(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
      DrawText(Picture1->Image(), box.x(), box.y(), cell.Text, font, cell.Colour);
    }
  Picture1->Refresh();
}

void CardDistWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The pointer is moved on the first show only; a later show leaves it where the user has it.
  if (activated_) return;
  activated_ = true;
  PointAtDone();
}

void CardDistWindow::PointAtDone() {
  if (host_->PointerToButtons()) MovePointerTo(Command1->mapToGlobal(Command1->rect().center()));
}

// The flag is up for as long as the message box call lasts and is lowered before the pointer goes
// back to "Done". The host owns the flag; this window just sets it through the reference.
void CardDistWindow::Legend() {
  host_->NestedDialogOpen() = true;
  table_.ShowMessageDialog(grid_.Legend, LegendIcon, "OK", "", "", "", 1, "Card Distribution Legend");
  host_->NestedDialogOpen() = false;
  PointAtDone();
}

void CardDistWindow::Done() {
  // While a nested box is marked open the cursor is left alone; the window is accepted either way.
  if (!host_->NestedDialogOpen()) host_->ReturnCursorToPlay();
  accept();
}

}  // namespace framework
