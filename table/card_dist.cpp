// The card distribution window: see card_dist.h.
#include "table/card_dist.h"

#include <QLabel>
#include <QPushButton>

#include "gin/cards.h"
#include "gin/game.h"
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
constexpr const char* GridFontName = "Courier";
constexpr double GridFontSize = 9.75;
constexpr int EntryChars = 3;
constexpr int Ranks = 13;
constexpr int Suits = 4;
constexpr int GridLines = 2 * Suits;  // a line per suit and an empty line after each
constexpr int Margin = 8;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr char NewLine = '\n';

// The grid's font: fixed pitch and drawn without smoothing, so every entry is in its colour.
QFont GridFont() {
  QFont font = MakeFont(GridFontName, GridFontSize);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}
}  // namespace

DistributionEntry DistributionEntryFor(int code) {
  const QRgb olive = qRgb(128, 128, 0), green = qRgb(0, 128, 0), magenta = qRgb(128, 0, 128),
             blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0);
  if (code > 13000) return {"Mo ", olive};
  if (code == 13000) return {"Mp ", olive};
  if (code > 12000 && code < 13000) return {"Ps ", green};
  if (code == 12000) return {"Pu ", green};
  if (code == 11000) return {"Os ", magenta};
  if (code == 10000) return {"Di ", blue};
  if (code == 10001) return {"Do ", blue};
  if (code == 10002) return {"Dp ", blue};
  return {" - ", black};
}

std::string DistributionLegendText() {
  const char* lines[] = {"Di: Initial discard from stock",
                         "",
                         "Do: Discarded by opponent",
                         "Dp: Discarded by player",
                         "",
                         "Os: Seen taken by opponent",
                         "",
                         "Ps: Seen taken by player",
                         "Pu: Unseen in player hand",
                         "",
                         "Mo: Melded by opponent",
                         "Mp: Melded by player",
                         "",
                         " -  Unseen (in stock or opponent hand)"};
  std::string text = lines[0];
  for (std::size_t i = 1; i < std::size(lines); ++i) text += std::string(1, NewLine) + lines[i];
  return text;
}

CardDistWindow::CardDistWindow(GinTable& table) : QDialog(&table), table_(table) {
  const gin::Game& g = table_.game();
  setObjectName("CardDist");
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QString::fromStdString(std::string(ProgramTitle) + " Card Distribution"));

  const QFont font = GridFont();
  charWidth_ = TextWidth(font, "M");
  lineHeight_ = TextHeight(font, "Hg");
  Label1 = new QLabel(" A  2  3  4  5  6  7  8  9 10  J  Q  K", this);
  Label1->setObjectName("Label1");
  Label1->setFont(font);
  // One suit letter a line, each beside its row of the grid.
  Label2 = new QLabel("C\n\nD\n\nS\n\nH", this);
  Label2->setObjectName("Label2");
  Label2->setFont(font);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  int gridWidth = EntryChars * Ranks * charWidth_ + 2;
  const int gridHeight = GridLines * lineHeight_;
  const int gridLeft = Margin + 2 * charWidth_;
  const int gridTop = Margin + lineHeight_ + 2;
  int clientWidth = gridLeft + gridWidth + Margin;
  // 1. Above 96 dots per inch the grid and the window narrow by the same number of pixels.
  if (g.PixelScaleX > 1) {
    const int a = static_cast<int>(CInt(gridWidth * (g.PixelScaleX - 1) / 2));
    gridWidth -= a;
    clientWidth -= a;
  }
  Label1->setGeometry(gridLeft, Margin, gridWidth, lineHeight_ + 2);
  Label2->setGeometry(Margin, gridTop, 2 * charWidth_, gridHeight);
  Picture1 = new PictureArea("Picture1", this);
  Picture1->setFont(font);
  // 3. The grid on the dialogs' colour.
  Picture1->SetBackColor(FromStoredColour(g.PrefDialogBackColor));
  Picture1->SetAreaGeometry(gridLeft, gridTop, gridWidth, gridHeight);
  const int buttonTop = gridTop + gridHeight + Margin;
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

  // 2. Centred over the mat.
  const gin::SystemMetrics& m = g.Metrics;
  const double tx = g.TwipsPerPixelX, ty = g.TwipsPerPixelY;
  const int outerWidth = clientWidth + 2 * m.FrameX, outerHeight = clientHeight + 2 * m.FrameY + m.Caption;
  move(static_cast<int>(CInt(table_.CentreDialogOnTable(outerWidth * tx, tx) / tx)),
       static_cast<int>(CInt(table_.DialogTopTwips(outerHeight * ty) / ty)));

  // 4. The grid.
  DrawGrid();
  connect(Command2, &QPushButton::clicked, this, [this] { Legend(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Done(); });
}

QRect CardDistWindow::EntryRect(int rank, int suit) const {
  return {(rank - 1) * EntryChars * charWidth_, 2 * (suit - 1) * lineHeight_, EntryChars * charWidth_, lineHeight_};
}

void CardDistWindow::DrawGrid() {
  const gin::Game& g = table_.game();
  Picture1->Cls();
  const QFont font = GridFont();
  for (int suit = 1; suit <= Suits; ++suit)
    for (int rank = 1; rank <= Ranks; ++rank) {
      const DistributionEntry entry = DistributionEntryFor(g.CardMatrix(rank, suit));
      const QRect box = EntryRect(rank, suit);
      DrawText(Picture1->Image(), box.x(), box.y(), QString::fromLatin1(entry.Text), font, entry.Colour);
    }
  Picture1->Refresh();
}

void CardDistWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  PointAtDone();
}

void CardDistWindow::PointAtDone() {
  const gin::Game& g = table_.game();
  if (g.PrefAutoDialog && !g.AutoPlayRunning) MovePointerTo(Command1->mapToGlobal(Command1->rect().center()));
}

void CardDistWindow::Legend() {
  gin::Game& g = table_.game();
  g.NestedDialogOpen = true;
  table_.ShowMessageDialog(DistributionLegendText(), 5, "OK", "", "", "", 1, "Card Distribution Legend");
  g.NestedDialogOpen = false;
  PointAtDone();
}

void CardDistWindow::Done() {
  if (!table_.game().NestedDialogOpen) table_.ReturnCursorToPlay();
  accept();
}

// ---- the window's entry ----

void Main::ShowCardDistribution() {
  CardDistWindow window(*this);
  BoxOpened();
  if (!IsQuitting()) window.exec();
}

}  // namespace table
