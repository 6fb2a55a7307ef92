// make_card_sheets: renders the card-image sheets and the other pictures the rummy programs
// read from their folder.
//
//   make_card_sheets DECK.svgz OUTPUT-FOLDER
//   make_card_sheets --bridge-deck DECK.svgz OUTPUT.png
//
// The second form renders the picture the bridge program's card library embeds: 66 cells of
// 71 x 96 pixels, 13 across, cell i at column i mod 13, row i div 13. Cells 0-51 hold the face
// of rank i div 4 (0 ace .. 12 king) in suit i mod 4 (clubs, diamonds, hearts, spades), filling
// the whole cell; cells 53-65 hold thirteen backs of our own whose rounded corners stay
// transparent (the library grounds them in the caller's colour); cell 52 stays empty.
//
// The faces and jokers come from a free SVG deck (Debian's gnome-cards-data); the six
// standard backs, the empty-stock picture and the status-bar icons are our own drawings. Each
// sheet is 13 cells across and 5 down, a cell one card wide and high, plus a 2-pixel margin:
// rows 0-3 clubs, diamonds, hearts, spades from ace to king; row 4 the jokers, the backs, the
// empty stock, the icons and a copy of back 1 in the custom-back cell. The files keep the names
// the programs look for ("Cards/Small.WMF" ...) and hold PNG pictures, which the picture
// loader recognises by their content. The table and mat pictures ("Effects/Mahogany.wmf",
// "Effects/GrnCloth.wmf") and the default custom back ("CardBack/Orlane.wmf") are drawn too.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "gin/layout.h"
#include "platform/runtime/conventions.h"

namespace {

using gin::CardHeightFor;

struct SheetSize {
  int width;
  const char* file;
  int fontClass;
};

constexpr SheetSize Sheets[] = {
    {gin::SmallCardWidth, "Cards/Small.WMF", 1},
    {gin::StandardCardWidth, "Cards/Regular.WMF", 1},
    {gin::LargeCardWidth, "Cards/Large.WMF", 2},
    {gin::ExtraLargeCardWidth, "Cards/XLarge.WMF", 3},
};

// The status bar grows with the card size's font class; its buttons are the bar height less 5.
int StatusButtonSizeFor(int fontClass) {
  const double factor = gin::FontRescaleFactor(fontClass, 1);
  return static_cast<int>(platform::CInt(gin::DesignStatusBarHeight * factor)) - 5;
}

const char* SuitNames[] = {"club", "diamond", "heart", "spade"};  // the sheet's row order
const char* RankNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};

void Frame(QPainter& p, int x, int y, int w, int h) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(x, y, w - 1, h - 1);
}

void DrawFace(QPainter& p, QSvgRenderer& deck, const QString& element, int x, int y, int w, int h) {
  p.fillRect(x, y, w, h, Qt::white);
  deck.render(&p, element, QRectF(x, y, w, h));
  Frame(p, x, y, w, h);
}

// Six backs of our own: a coloured field with a pattern inside a white border.
void DrawBack(QPainter& p, int kind, int x, int y, int w, int h) {
  struct Look {
    QColor field, ink;
  } looks[] = {
      {QColor(24, 64, 160), QColor(150, 180, 240)},   // 1 blue lattice
      {QColor(170, 30, 30), QColor(240, 160, 150)},   // 2 red lattice
      {QColor(20, 110, 60), QColor(170, 220, 170)},   // 3 green diamonds
      {QColor(20, 30, 90), QColor(220, 190, 90)},     // 4 navy with gold rings
      {QColor(110, 20, 60), QColor(240, 200, 220)},   // 5 wine with frames
      {QColor(70, 40, 110), QColor(230, 210, 120)},   // 6 purple checks
      // the further backs of the bridge program's card library: the six patterns again in
      // colours of their own, and a seventh look
      {QColor(0, 110, 120), QColor(170, 230, 230)},   // 7 teal lattice
      {QColor(200, 110, 0), QColor(255, 220, 150)},   // 8 amber lattice
      {QColor(60, 60, 60), QColor(200, 200, 200)},    // 9 grey diamonds
      {QColor(120, 0, 0), QColor(240, 200, 90)},      // 10 maroon with gold rings
      {QColor(0, 70, 40), QColor(220, 240, 200)},     // 11 forest with frames
      {QColor(30, 90, 170), QColor(250, 250, 250)},   // 12 sky checks
      {QColor(90, 50, 20), QColor(240, 200, 140)},    // 13 brown lattice
  };
  const Look& look = looks[kind - 1];
  p.fillRect(x, y, w, h, Qt::white);
  const int m = std::max(3, w / 14);
  const QRect field(x + m, y + m, w - 2 * m, h - 2 * m);
  p.fillRect(field, look.field);
  p.save();
  p.setClipRect(field);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(look.ink, std::max(1.0, w / 60.0)));
  p.setBrush(Qt::NoBrush);
  const int step = std::max(5, w / 9);
  switch ((kind - 1) % 6 + 1) {
    case 1:
    case 2:
      for (int d = -h; d < w + h; d += step) {
        p.drawLine(field.left() + d, field.top(), field.left() + d + h, field.top() + h);
        p.drawLine(field.left() + d, field.top(), field.left() + d - h, field.top() + h);
      }
      break;
    case 3:
      for (int cy = field.top(); cy < field.bottom() + step; cy += step)
        for (int cx = field.left() + ((cy - field.top()) / step % 2) * step / 2; cx < field.right() + step; cx += step) {
          QPolygon diamond;
          diamond << QPoint(cx, cy - step / 2) << QPoint(cx + step / 3, cy) << QPoint(cx, cy + step / 2)
                  << QPoint(cx - step / 3, cy);
          p.setBrush(look.ink);
          p.drawPolygon(diamond);
        }
      break;
    case 4:
      for (int cy = field.top() + step / 2; cy < field.bottom() + step; cy += step)
        for (int cx = field.left() + step / 2; cx < field.right() + step; cx += step)
          p.drawEllipse(QPoint(cx, cy), step / 3, step / 3);
      break;
    case 5:
      for (int inset = 2; inset < std::min(field.width(), field.height()) / 2; inset += std::max(3, step / 2))
        p.drawRect(field.adjusted(inset, inset, -inset, -inset));
      break;
    default:
      p.setPen(Qt::NoPen);
      p.setBrush(look.ink);
      for (int cy = field.top(), r = 0; cy < field.bottom(); cy += step / 2, ++r)
        for (int cx = field.left() + (r % 2) * step / 2; cx < field.right(); cx += step) p.drawRect(cx, cy, step / 2, step / 2);
      break;
  }
  p.restore();
  Frame(p, x, y, w, h);
}

// The empty stock: an outline with a ring in it, on the table's colour.
void DrawEmptyStock(QPainter& p, int x, int y, int w, int h) {
  p.fillRect(x, y, w, h, QColor(0, 128, 128));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(190, 230, 230), std::max(1.0, w / 36.0)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(x + 1.5, y + 1.5, w - 3, h - 3), w / 10.0, w / 10.0);
  p.setPen(QPen(QColor(190, 230, 230), std::max(2.0, w / 10.0)));
  const double r = w * 0.28;
  p.drawEllipse(QPointF(x + w / 2.0, y + h / 2.0), r, r);
  p.restore();
}

// The status-bar icons, on a grid of pitch (button size - 1) from (0, 1), each (size - 3) square.
void DrawIcons(QPainter& p, int cellX, int cellY, int w, int h, int size) {
  p.fillRect(cellX, cellY, w, h, QColor(192, 192, 192));
  const int pitch = size - 1, icon = size - 3;
  p.save();
  p.setClipRect(cellX, cellY, w, h);
  p.setRenderHint(QPainter::Antialiasing, true);
  auto at = [&](int col, int row) { return QRectF(cellX + col * pitch, cellY + row * pitch + 1, icon, icon); };
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(std::max(6, icon - 2));

  // 1 Explain: a question mark.
  p.setFont(font);
  p.setPen(QColor(0, 0, 160));
  p.drawText(at(2, 0), Qt::AlignCenter, "?");
  // 2 Suggest: a light bulb.
  {
    const QRectF r = at(1, 0);
    p.setPen(QPen(QColor(100, 80, 0), 1));
    p.setBrush(QColor(255, 230, 60));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.6, r.height() * 0.62));
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(QRectF(r.left() + r.width() * 0.36, r.top() + r.height() * 0.66, r.width() * 0.28, r.height() * 0.3));
  }
  // 3 Undo: an arrow curving back to the left.
  {
    const QRectF r = at(0, 0);
    QPainterPath path;
    path.moveTo(r.right() - 1, r.bottom() - 1);
    path.cubicTo(r.right(), r.top() + 1, r.left() + r.width() * 0.4, r.top() + 1, r.left() + r.width() * 0.3, r.center().y());
    p.setPen(QPen(QColor(0, 110, 0), std::max(1.5, icon / 7.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QPolygonF head;
    head << QPointF(r.left(), r.center().y() - 1) << QPointF(r.left() + r.width() * 0.45, r.center().y() - r.height() * 0.3)
         << QPointF(r.left() + r.width() * 0.4, r.center().y() + r.height() * 0.2);
    p.setBrush(QColor(0, 110, 0));
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
  }
  // 4 stagger: three small cards at stepped heights (on) or level (off).
  for (int col = 0; col <= 1; ++col) {
    const QRectF r = at(col, 1);
    const double cw = r.width() * 0.4, ch = r.height() * 0.6;
    for (int k = 0; k < 3; ++k) {
      const double dy = col == 0 ? (2 - k) * r.height() * 0.2 : r.height() * 0.2;
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(k == 1 ? QColor(255, 230, 230) : Qt::white);
      p.drawRect(QRectF(r.left() + k * r.width() * 0.28, r.top() + dy, cw, ch));
    }
  }
  // 5 sort: by suit (pips) or by rank (rising bars); the locked forms carry a red bar.
  for (int locked = 0; locked <= 1; ++locked) {
    const int row = locked ? 4 : 2;
    const QRectF suit = at(0, row), rank = at(1, row);
    const double d = suit.width() / 2 - 1;
    const QColor pips[] = {Qt::black, QColor(200, 0, 0), QColor(200, 0, 0), Qt::black};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 4; ++k) {
      p.setBrush(pips[k]);
      p.drawEllipse(QRectF(suit.left() + (k % 2) * (d + 1), suit.top() + (k / 2) * (d + 1), d, d));
    }
    p.setBrush(QColor(0, 0, 140));
    for (int k = 0; k < 3; ++k) {
      const double bh = rank.height() * (0.35 + 0.3 * k);
      p.drawRect(QRectF(rank.left() + k * rank.width() / 3, rank.bottom() - bh, rank.width() / 3 - 1, bh));
    }
    if (locked) {
      p.setBrush(QColor(220, 0, 0));
      for (const QRectF& r : {suit, rank}) p.drawRect(QRectF(r.left(), r.top() + r.height() / 2 - 1, r.width(), 2));
    }
  }
  // 6 meld colouring (the pinochle bar): coloured (on) or plain (off) meld cards.
  for (int col = 0; col <= 1; ++col) {
    const QRectF r = at(col, 3);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(col == 0 ? QColor(120, 200, 255) : Qt::white);
    p.drawRect(QRectF(r.left() + 1, r.top() + 1, r.width() * 0.55, r.height() * 0.75));
    p.setBrush(col == 0 ? QColor(255, 200, 120) : Qt::white);
    p.drawRect(QRectF(r.left() + r.width() * 0.4, r.top() + r.height() * 0.2, r.width() * 0.55, r.height() * 0.75));
  }
  // The trump suit beside the pinochle bar's round number: clubs, diamonds, spades and hearts
  // down the third column, under the Explain icon.
  const char16_t suits[] = {u'\u2663', u'\u2666', u'\u2660', u'\u2665'};
  font.setBold(false);
  p.setFont(font);
  for (int k = 0; k < 4; ++k) {
    p.setPen(k % 2 ? QColor(200, 0, 0) : Qt::black);
    p.drawText(at(2, k + 1), Qt::AlignCenter, QString(QChar(suits[k])));
  }
  p.restore();
}

// A back drawn on its own, so that every copy of it is the same picture.
QImage BackImage(int kind, int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  DrawBack(p, kind, 0, 0, w, h);
  return img;
}

QImage RenderSheet(QSvgRenderer& deck, const SheetSize& size) {
  const int w = size.width, h = CardHeightFor(w), dw = w - 1;
  QImage sheet(gin::SheetColumns * w + 2, gin::SheetRows * h + 2, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 13; ++col)
      DrawFace(p, deck, QString("%1_%2").arg(SuitNames[row], RankNames[col]), col * w, row * h, dw, h);
  const int y4 = gin::SpecialRow * h;
  DrawFace(p, deck, "joker_black", gin::JokerCellA * w, y4, dw, h);
  DrawFace(p, deck, "joker_red", gin::JokerCellB * w, y4, dw, h);
  for (int back = 1; back <= 6; ++back) p.drawImage((gin::FirstBackColumn + back - 1) * w, y4, BackImage(back, dw, h));
  DrawEmptyStock(p, gin::EmptyStockColumn * w, y4, dw, h);
  DrawIcons(p, gin::StatusIconColumn * w, y4, w, h, StatusButtonSizeFor(size.fontClass));
  p.drawImage(gin::CustomBackColumn * w, y4, BackImage(1, dw, h));
  p.end();
  return sheet;
}

// A seamless wood grain for the window's background and a felt for the mat, tiled by the
// programs; both are made from a fixed seed so every build draws the same pictures.
QImage RenderWood() {
  const int w = 128, h = 128;
  QImage img(w, h, QImage::Format_RGB32);
  std::mt19937 gen(1994);
  std::uniform_real_distribution<double> jitter(-1.0, 1.0);
  double phase[8];
  for (double& ph : phase) ph = jitter(gen) * 3.14159;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double t = 2 * 3.14159 * y / h, u = 2 * 3.14159 * x / w;
      const double grain = std::sin(6 * t + 0.8 * std::sin(u + phase[0]) + 0.5 * std::sin(2 * u + phase[1])) +
                           0.4 * std::sin(17 * t + std::sin(3 * u + phase[2]));
      const int shade = static_cast<int>(12 * grain + 6 * jitter(gen));
      img.setPixel(x, y, qRgb(std::clamp(112 + shade, 0, 255), std::clamp(44 + shade / 2, 0, 255), std::clamp(24 + shade / 3, 0, 255)));
    }
  return img;
}

QImage RenderFelt() {
  const int w = 96, h = 96;
  QImage img(w, h, QImage::Format_RGB32);
  std::mt19937 gen(2006);
  std::uniform_int_distribution<int> noise(-9, 9);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int n = noise(gen) + ((x + y) % 4 == 0 ? 3 : 0);
      img.setPixel(x, y, qRgb(std::clamp(24 + n / 2, 0, 255), std::clamp(112 + n, 0, 255), std::clamp(48 + n / 2, 0, 255)));
    }
  return img;
}

// The bridge card library's picture (see the top of this file).
QImage RenderBridgeDeck(QSvgRenderer& deck) {
  constexpr int w = 71, h = 96, columns = 13, cells = 66;
  QImage sheet(columns * w, (cells + columns - 1) / columns * h, QImage::Format_ARGB32);
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  for (int i = 0; i < 52; ++i) {
    const int x = i % columns * w, y = i / columns * h;
    // White under the deck's rounded card and no frame: the corners show white, never the
    // ground a caller asks for.
    p.fillRect(x, y, w, h, Qt::white);
    deck.render(&p, QString("%1_%2").arg(SuitNames[i % 4], RankNames[i / 4]), QRectF(x, y, w, h));
  }
  for (int i = 53; i < cells; ++i) {
    QImage back = BackImage(i - 52, w, h).convertToFormat(QImage::Format_ARGB32);
    {
      // Round the corners off: only the rounded card is opaque.
      QPainter mask(&back);
      mask.setRenderHint(QPainter::Antialiasing, true);
      mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      QPainterPath card;
      card.addRoundedRect(QRectF(0, 0, w, h), 6, 6);
      QImage shape(w, h, QImage::Format_ARGB32);
      shape.fill(Qt::transparent);
      QPainter sp(&shape);
      sp.setRenderHint(QPainter::Antialiasing, true);
      sp.fillPath(card, Qt::black);
      sp.end();
      mask.drawImage(0, 0, shape);
    }
    p.drawImage(i % columns * w, i / columns * h, back);
  }
  p.end();
  return sheet;
}

bool Save(const QImage& image, const QString& folder, const QString& file) {
  const QString path = folder + "/" + file;
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "make_card_sheets: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bool bridgeDeck = argc == 4 && std::string(argv[1]) == "--bridge-deck";
  if (argc != 3 && !bridgeDeck) {
    std::fprintf(stderr, "usage: make_card_sheets DECK.svgz OUTPUT-FOLDER\n"
                         "       make_card_sheets --bridge-deck DECK.svgz OUTPUT.png\n");
    return 2;
  }
  if (bridgeDeck) ++argv;
  QSvgRenderer deck(QString::fromLocal8Bit(argv[1]));
  if (!deck.isValid() || !deck.elementExists("club_1") || !deck.elementExists("joker_red")) {
    std::fprintf(stderr, "make_card_sheets: %s is not a card deck\n", argv[1]);
    return 1;
  }
  const QString out = QString::fromLocal8Bit(argv[2]);
  if (bridgeDeck) {
    const QFileInfo file(out);
    return Save(RenderBridgeDeck(deck), file.absolutePath(), file.fileName()) ? 0 : 1;
  }
  bool ok = true;
  for (const SheetSize& size : Sheets) ok = Save(RenderSheet(deck, size), out, size.file) && ok;
  ok = Save(RenderWood(), out, "Effects/Mahogany.wmf") && ok;
  ok = Save(RenderFelt(), out, "Effects/GrnCloth.wmf") && ok;
  ok = Save(BackImage(4, gin::StandardCardWidth - 1, CardHeightFor(gin::StandardCardWidth)), out,
            "CardBack/Orlane.wmf") && ok;
  return ok ? 0 : 1;
}
