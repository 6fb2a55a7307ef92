/*
 * Draws the card table from the game state and turns mouse and key input into callbacks. The owner
 * changes the state first and then calls the matching method, which reads g_ and updates the
 * widgets. Hands are drawn through PutCard, which asks FaceUp which side to show and copies the
 * result of CardPicture into a fixed area. Resize sets the places for the current layout and then
 * draws the pictures again, since their size depends on it. PutCard raises the area it draws, so
 * the methods that redraw hands finish with SetPipOrder to restore the overlap.
 */
#include "bridge/ui/form_the_hands.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/play/cards.h"
#include "platform/carddraw/card_library.h"
#include "platform/runtime/conventions.h"

namespace bridge::ui {

namespace {

using platform::forms::PictureArea;

constexpr double RaisedBy = 5;  // points a suggested or shown card stands out of its row
const char* const StrainLetters = "CDHSN";

// The colour number has red in its low byte: 0x0000FF is pure red and 0xFF0000 pure blue. Qt's
// QRgb holds red and blue the other way round, so the two forms must not be mixed.
QColor FromColourNumber(int colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A strain symbol drawn with lines and circles.
void DrawStrain(QPainter& p, int strain, const QRectF& r) {
  p.setRenderHint(QPainter::Antialiasing, true);
  const bool red = strain == 2 || strain == 3;
  const QColor ink = red ? QColor(220, 0, 0) : QColor(Qt::black);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  const double cx = r.center().x(), w = r.width(), h = r.height(), top = r.top();
  // Strains are 1 club, 2 diamond, 3 heart and 4 spade. Another number would be drawn as a heart
  // by the default branch, so PlaceBid deals with 5 and 14 before it calls this.
  switch (strain) {
    case 1: {  // club: three circles and a stem
      const double rad = w * 0.22;
      p.drawEllipse(QPointF(cx, top + h * 0.28), rad, rad);
      p.drawEllipse(QPointF(cx - w * 0.24, top + h * 0.55), rad, rad);
      p.drawEllipse(QPointF(cx + w * 0.24, top + h * 0.55), rad, rad);
      p.drawRect(QRectF(cx - w * 0.06, top + h * 0.5, w * 0.12, h * 0.42));
      break;
    }
    case 2: {  // diamond
      QPolygonF d;
      d << QPointF(cx, top + h * 0.05) << QPointF(cx + w * 0.4, top + h * 0.5) << QPointF(cx, top + h * 0.95)
        << QPointF(cx - w * 0.4, top + h * 0.5);
      p.drawPolygon(d);
      break;
    }
    default: {  // heart, and the spade as a heart turned over with a stem
      const bool spade = strain == 4;
      QPainterPath path;
      const double rad = w * 0.25;
      // One shape serves both suits. The heart has its lobes at 0.32 of the height and its point
      // at 0.92; the spade has them at 0.6 and 0.05.
      const double lobes = spade ? top + h * 0.6 : top + h * 0.32;
      path.addEllipse(QPointF(cx - rad * 0.9, lobes), rad, rad);
      path.addEllipse(QPointF(cx + rad * 0.9, lobes), rad, rad);
      QPolygonF tip;
      const double point = spade ? top + h * 0.05 : top + h * 0.92;
      tip << QPointF(cx - w * 0.47, lobes + (spade ? -rad * 0.2 : rad * 0.2)) << QPointF(cx, point)
          << QPointF(cx + w * 0.47, lobes + (spade ? -rad * 0.2 : rad * 0.2));
      path.addPolygon(tip);
      // The circles and the triangle overlap, and the default odd-even rule would leave parts of
      // the overlaps unpainted.
      path.setFillRule(Qt::WindingFill);
      p.drawPath(path);
      if (spade) p.drawRect(QRectF(cx - w * 0.06, top + h * 0.6, w * 0.12, h * 0.35));
      break;
    }
  }
}

QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  // Mouse events pass through to the widget beneath, so the label does not block a click there.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

}  // namespace

// Rounds to the nearest pixel. Rounding a sum can differ by a pixel from adding two rounded parts.
int Px(double points) { return static_cast<int>(std::lround(points / PointsPerPixel)); }

// Creates the areas, labels and buttons once as hidden children, which Qt deletes with the form;
// Resize gives them their places. The handlers test their callback when the event arrives, so the
// owner can set callbacks after construction or leave them empty.
FormTheHands::FormTheHands(Game& g, platform::carddraw::CardLibrary& library, QWidget* parent)
    : QWidget(parent), g_(g), library_(library) {
  setObjectName("FormTheHands");
  setFocusPolicy(Qt::StrongFocus);
  // Area 0 is the deck, 1 to 52 are the hands at (seat - 1) * HandSize + slot, and 53 to 56 are
  // the current trick at 52 + seat.
  for (int i = 0; i <= 56; ++i) {
    auto* area = new PictureArea(QString("cards(%1)").arg(i), this);
    area->hide();
    area->onMouseUp = [this, i](int button, int, int x, int y) {
      auto* self = cards[static_cast<std::size_t>(i)];
      // A left click counts on release, and just when the pointer is still over the card, so
      // dragging off it cancels the click.
      if (button == 1 && self->rect().contains(x, y) && onCardClick) onCardClick(i);
    };
    area->onMouseDown = [this, i](int button, int, int, int) {
      if (button == 2 && onCardRightPress) onCardRightPress(i);
    };
    cards[static_cast<std::size_t>(i)] = area;
  }
  for (int n = 1; n <= 26; ++n) {
    auto* area = new PictureArea(QString("PicTricksTaken(%1)").arg(n), this);
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    area->hide();
    PicTricksTaken[static_cast<std::size_t>(n)] = area;
  }
  for (int place = 1; place <= 28; ++place) {
    auto* area = new PictureArea(QString("PictureofBid(%1)").arg(place), this);
    area->setAttribute(Qt::WA_TransparentForMouseEvents);
    area->hide();
    PictureofBid[static_cast<std::size_t>(place)] = area;
    auto* text = MakeLabel(this, QString("LabelTextofBid(%1)").arg(place));
    text->setStyleSheet("color: white; font-weight: bold;");
    text->hide();
    LabelTextofBid[static_cast<std::size_t>(place)] = text;
  }
  // The index doubles as the code of the call: 0, 1 and 2 are the special buttons, a bid is 10 *
  // strain + level. Code 43 is strain 4 at level 3, captioned "3S". Codes in the gaps, such as 18,
  // get no button, which is why loops over bidtable test for null.
  auto addButton = [this](int index, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString("bidtable(%1)").arg(index));
    b->setAutoDefault(true);  // Enter presses the button with the focus
    b->hide();
    // A right press on a button is delivered to the button and not to the form, so eventFilter has
    // to pick it up.
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, index] {
      if (onBidClick) onBidClick(index);
    });
    bidtable[static_cast<std::size_t>(index)] = b;
  };
  addButton(0, "PASS");
  addButton(1, "Dbl");
  addButton(2, "rebid");
  for (int strain = 1; strain <= 5; ++strain)
    for (int level = 1; level <= 7; ++level)
      addButton(10 * strain + level, QString("%1%2").arg(level).arg(StrainLetters[strain - 1]));
  LabelLevel = MakeLabel(this, "LabelLevel");
  LabelSuit = MakeLabel(this, "LabelSuit");
  LabelDoubled = MakeLabel(this, "LabelDoubled");
  for (QLabel* l : {LabelLevel, LabelSuit, LabelDoubled}) {
    l->setStyleSheet("color: white; font-weight: bold;");
    l->hide();
  }
  const char* letters = "NorthSouth";
  // Labels 1 to 5 spell North and 6 to 10 South, one letter each; 11 and 12 hold a whole word.
  // ShowDummyName relies on this numbering.
  for (int i = 1; i <= 12; ++i) {
    auto* label = MakeLabel(this, QString("LabelDirection(%1)").arg(i));
    label->setText(i <= 10 ? QString(QChar(letters[i - 1])) : i == 11 ? "East" : "West");
    label->setAutoFillBackground(true);
    label->hide();
    LabelDirection[static_cast<std::size_t>(i)] = label;
  }
  ComRewind = new QPushButton("OOP'S !!", this);
  ComRewind->setObjectName("ComRewind");
  // The button never takes the keyboard focus, so clicking it does not draw Enter away from the
  // form during play.
  ComRewind->setFocusPolicy(Qt::NoFocus);
  ComRewind->hide();
  connect(ComRewind, &QPushButton::clicked, this, [this] {
    if (onRewind) onRewind();
  });
  TxtGameNumber = new QLabel(this);
  TxtGameNumber->setObjectName("TxtGameNumber");
  TxtGameNumber->hide();
}

QColor FormTheHands::Background() const { return FromColourNumber(g_.BackgroundColor); }

TableLayout FormTheHands::Layout() const { return LayoutForState(g_.MainWindowState); }

void FormTheHands::Place(QWidget* w, const PointRect& r) const {
  w->setGeometry(Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height));
}

// The area takes the size of the picture and keeps its position, so Place must have positioned it
// before.
void FormTheHands::SetPicture(PictureArea* area, const QImage& picture) {
  area->SetAreaGeometry(area->x(), area->y(), picture.width(), picture.height());
  area->Image() = picture.convertToFormat(QImage::Format_RGB32);
  area->update();
}

void FormTheHands::ClearPicture(PictureArea* area) {
  // rgb() has alpha in its top byte; the mask leaves 0xRRGGBB, which is not the byte order of
  // BackgroundColor.
  area->SetBackColor(Background().rgb() & 0xFFFFFF);
  area->Cls();
  area->hide();
}

// Resize returns at once while MainWindowState is 1, so DrawDeck is called here as well to make
// sure the card back exists. Area 0 is left out of the clearing because it holds the deck.
void FormTheHands::Form_Load() {
  Resize();
  for (int i = 1; i <= 56; ++i) ClearPicture(cards[static_cast<std::size_t>(i)]);
  DrawDeck();
}

QImage FormTheHands::CardPicture(int card, bool faceUp) const {
  QImage whole;
  if (faceUp) {
    whole = QImage(LibraryCardWidth, LibraryCardHeight, QImage::Format_RGB32);
    // A new QImage is uninitialized, so pixels that the card drawing leaves alone would be random
    // without this fill.
    whole.fill(Background());
    library_.cdtDraw(whole, 0, 0, CardLibraryIndex(card), 0, static_cast<unsigned>(g_.BackgroundColor));
  } else {
    // DrawDeck must have run before, and must run again after a change of card back or background
    // colour.
    whole = deckBack_;
  }
  if (Layout() == TableLayout::Maximized) return whole;
  // The normal layout shows only the top-left corner (the small picture box).
  const PointRect corner = CardSize(TableLayout::Normal);
  return whole.copy(0, 0, Px(corner.Width), Px(corner.Height));
}

// A seat is face up when it is set visible, when it is the shown dummy, or when it is the human's
// own. If the human is dummy, the partner's hand is turned up too once dummy is shown. With
// HumanSeat 0 just the first two tests can succeed.
bool FormTheHands::FaceUp(int seat) const {
  const int human = g_.HumanSeat;
  if (g_.SeatVisible(seat)) return true;
  if (seat == g_.Dummy && g_.DummyShown) return true;
  if (human != 0 && seat == human) return true;
  return human != 0 && human == g_.Dummy && seat == GetPartnerSeat(human) && g_.DummyShown;
}

// Places come first and pictures second, because PlaceBid takes its symbol size from the area.
// Placing the hands also drops cards that stood out of their row.
void FormTheHands::Resize() {
  if (g_.MainWindowState == 1) return;
  const TableLayout layout = Layout();
  const bool max = layout == TableLayout::Maximized;
  setFixedSize(static_cast<int>(TableWidthTwips(layout) / TwipsPerPixel),
               static_cast<int>(TableHeightTwips(layout) / TwipsPerPixel));
  // The resting tops of the two rows; deal and SetPointer return the cards to them.
  SouthCardTop = Px(HandSlot(layout, South, 1).Top);
  NorthCardTop = Px(HandSlot(layout, North, 1).Top);
  for (int seat = 1; seat <= Seats; ++seat)
    for (int slot = 1; slot <= HandSize; ++slot)
      Place(cards[static_cast<std::size_t>((seat - 1) * HandSize + slot)], HandSlot(layout, seat, slot));
  Place(cards[0], Deck(layout));
  for (int seat = 1; seat <= Seats; ++seat) Place(cards[static_cast<std::size_t>(52 + seat)], TrickCard(layout, seat));
  for (int index = 0; index <= 57; ++index)
    if (QPushButton* b = bidtable[static_cast<std::size_t>(index)]) Place(b, BidButton(layout, index));
  for (int n = 1; n <= 26; ++n) Place(PicTricksTaken[static_cast<std::size_t>(n)], TricksTaken(layout, n));
  for (int place = 1; place <= 28; ++place) {
    Place(PictureofBid[static_cast<std::size_t>(place)], CallPlace(layout, place));
    Place(LabelTextofBid[static_cast<std::size_t>(place)], CallPlace(layout, place));
  }
  Place(LabelLevel, ContractLabel(layout, 0));
  Place(LabelSuit, ContractLabel(layout, 1));
  Place(LabelDoubled, ContractLabel(layout, 2));
  Place(ComRewind, TakeBackButton(layout));
  for (int i = 1; i <= 12; ++i) {
    Place(LabelDirection[static_cast<std::size_t>(i)], DirectionLabel(layout, i));
    if (!max) LabelDirection[static_cast<std::size_t>(i)]->hide();
  }
  // Pictures drawn for the other layout are drawn again in this one's size.
  DrawDeck();
  for (int seat = 1; seat <= Seats; ++seat)
    for (int slot = 1; slot <= HandSize; ++slot)
      if (g_.Hands(seat, slot) != 0) PutCard(seat, slot);
  for (int seat = 1; seat <= Seats; ++seat) {
    // A trick area that is hidden stays hidden: its card is not drawn until a method shows it.
    const int card = g_.CurrentTrickCards(seat);
    if (card != 0 && cards[static_cast<std::size_t>(52 + seat)]->isVisible())
      SetPicture(cards[static_cast<std::size_t>(52 + seat)], CardPicture(card, true));
  }
  for (int place = 1; place <= 28; ++place) {
    PictureArea* pic = PictureofBid[static_cast<std::size_t>(place)];
    // Turns the running place back into player and position: place 10 is player 2, position 3. The
    // symbol comes from the "strain" property that PlaceBid stored. No trump is text, with its
    // picture hidden, so it needs no redrawing.
    if (pic->isVisible()) PlaceBid((place - 1) / 7 + 1, (place - 1) % 7 + 1, pic->property("strain").toInt());
  }
  SetPipOrder();
  update();
}

// Renders the full-size back into deckBack_, which CardPicture uses for face-down cards. The
// tricks taken get the small corner in both layouts, and SetPicture shrinks their areas to it, so
// this has to follow Place.
void FormTheHands::DrawDeck() {
  deckBack_ = QImage(LibraryCardWidth, LibraryCardHeight, QImage::Format_RGB32);
  deckBack_.fill(Background());
  library_.cdtDraw(deckBack_, 0, 0, g_.CardBackIndex, 1, static_cast<unsigned>(g_.BackgroundColor));
  const bool shown = cards[0]->isVisible();
  SetPicture(cards[0], deckBack_);
  cards[0]->setVisible(shown);
  const PointRect corner = CardSize(TableLayout::Normal);
  const QImage smallBack = deckBack_.copy(0, 0, Px(corner.Width), Px(corner.Height));
  for (int n = 1; n <= 26; ++n) {
    PictureArea* pic = PicTricksTaken[static_cast<std::size_t>(n)];
    const bool visible = pic->isVisible();
    SetPicture(pic, smallBack);
    pic->setVisible(visible);
  }
}

void FormTheHands::ShowDeck(bool visible) {
  cards[0]->setVisible(visible);
  if (visible) cards[0]->raise();
}

// Draws one hand slot at its present position; player 3, slot 5 is area 2 * 13 + 5 = 31. Nothing
// happens outside bidding and play or for a number out of range. An empty slot is cleared and
// disabled, so it takes no clicks.
void FormTheHands::PutCard(int player, int slot) {
  if (!g_.BiddingInProgress && !g_.PlayInProgress) return;
  if (player < 1 || player > Seats || slot < 1 || slot > HandSize) return;
  PictureArea* pic = cards[static_cast<std::size_t>((player - 1) * HandSize + slot)];
  const int card = g_.Hands(player, slot);
  if (card == 0) {
    ClearPicture(pic);
    pic->setEnabled(false);
    return;
  }
  SetPicture(pic, CardPicture(card, FaceUp(player)));
  pic->setEnabled(true);
  pic->show();
  // This puts the card above both neighbours, so the caller must run SetPipOrder once the hand is
  // drawn.
  pic->raise();
}

// The area raised last lies on top, so the direction of each loop decides which edge of the cards
// stays uncovered. For PipSouth the order is 13 down to 1, which leaves slot 1 on top.
void FormTheHands::SetPipOrder() {
  auto bring = [this](int from, int to) {
    // Both ends are included: from 13 to 1 the step is -1 and the loop stops at 0, before touching
    // the deck.
    const int step = from <= to ? 1 : -1;
    for (int i = from; i != to + step; i += step) cards[static_cast<std::size_t>(i)]->raise();
  };
  g_.PipSouth ? bring(13, 1) : bring(1, 13);
  g_.PipNorth ? bring(27, 39) : bring(39, 27);
  g_.PipWest ? bring(40, 52) : bring(52, 40);
  g_.PipEast ? bring(26, 14) : bring(14, 26);
  // The buttons stay clickable over the hands.
  for (QPushButton* b : bidtable)
    if (b && b->isVisible()) b->raise();
  ComRewind->raise();
}

// Goes round the table one slot at a time. PutCard draws nothing unless bidding or play is in
// progress, so that flag must be set before the call.
void FormTheHands::deal() {
  const bool max = Layout() == TableLayout::Maximized;
  for (int slot = 1; slot <= HandSize; ++slot)
    for (int seat = 1; seat <= Seats; ++seat) {
      PictureArea* pic = cards[static_cast<std::size_t>((seat - 1) * HandSize + slot)];
      // Cards raised in the last hand go back to their row, since PutCard keeps the position it
      // finds.
      if (seat == South) pic->move(pic->x(), SouthCardTop);
      if (seat == North) pic->move(pic->x(), NorthCardTop);
      PutCard(seat, slot);
    }
  ShowDirectionLabels(max);
  ShowDeck(false);
  SetPipOrder();
}

void FormTheHands::ShowDirectionLabels(bool visible) {
  for (int i = 1; i <= 12; ++i) LabelDirection[static_cast<std::size_t>(i)]->setVisible(visible);
}

// Cards are expected in the low slots, with TrickNumber counting finished tricks. At TrickNumber 3
// slots 1 to 9 are drawn, and slot 10 as well if the player has not yet played to the current
// trick. At 13 nothing is drawn.
void FormTheHands::FlipTheCards(int player) {
  if (player < 1 || player > Seats) return;
  for (int i = 1; i <= 12 - g_.TrickNumber; ++i) PutCard(player, i);
  const int last = HandSize - g_.TrickNumber;
  if (g_.TrickNumber < HandSize && g_.CurrentTrickCards(player) == 0) PutCard(player, last);
  SetPipOrder();
}

void FormTheHands::ResetForm() {
  for (QLabel* l : {LabelLevel, LabelSuit, LabelDoubled}) {
    l->clear();
    l->hide();
  }
  for (int i = 1; i <= 56; ++i) ClearPicture(cards[static_cast<std::size_t>(i)]);
  for (int place = 1; place <= 28; ++place) PlaceBid((place - 1) / 7 + 1, (place - 1) % 7 + 1, 14);
  for (int n = 1; n <= 26; ++n) PicTricksTaken[static_cast<std::size_t>(n)]->hide();
  const char* letters = "NorthSouth";
  QPalette normal = palette();
  normal.setColor(QPalette::Window, Background());
  normal.setColor(QPalette::WindowText, Qt::white);
  for (int i = 1; i <= 12; ++i) {
    QLabel* label = LabelDirection[static_cast<std::size_t>(i)];
    // ShowDummyName may have written "Dummy" over either name, so the letters are restored. East
    // and West only had their colours changed.
    if (i <= 10) label->setText(QString(QChar(letters[i - 1])));
    label->setPalette(normal);
  }
}

void FormTheHands::ClearTableForNewHand() {
  // PutCard disables the slots it empties, so they have to be enabled again for the next hand.
  for (int i = 1; i <= 52; ++i) cards[static_cast<std::size_t>(i)]->setEnabled(true);
  for (int n = 1; n <= 26; ++n) PicTricksTaken[static_cast<std::size_t>(n)]->hide();
  ComRewind->hide();
}

// Shows a player's latest call in a row of seven places. A suit of 1 to 5 gives as many symbols as
// the level; with another suit the level selects the word: 0 pass, 1 double, 2 redouble. Other
// levels leave the row empty.
void FormTheHands::MakeBidVisible(int player, int suit, int level) {
  if (player < 1 || player > Seats) return;
  const int base = (player - 1) * 7;
  auto text = [&](int n) { return LabelTextofBid[static_cast<std::size_t>(base + n)]; };
  if (suit >= 1 && suit <= 5) {
    // The letters of an earlier word must go first, because PlaceBid removes no text but "N".
    for (int n = 1; n <= 7; ++n) {
      text(n)->clear();
      text(n)->hide();
    }
    // Centres the symbols: level 3 gives p = 2 and places 3 to 5, level 4 gives p = 1 and places 2
    // to 5, level 7 fills the row.
    const int p = (7 - level) / 2;
    for (int n = 1; n <= 7; ++n) PlaceBid(player, n, n > p && n <= p + level ? suit : 14);
    return;
  }
  for (int n = 1; n <= 7; ++n) {
    PlaceBid(player, n, 14);
    text(n)->clear();
    text(n)->hide();
  }
  const char* word = level == 0 ? "Pass" : level == 1 ? "Dbl" : level == 2 ? "Redbl" : "";
  // Centres the word as well: "Dbl" takes places 3 to 5, "Pass" 2 to 5 and "Redbl" 2 to 6.
  const int first = level == 1 ? 3 : 2;
  for (int i = 0; word[i] != '\0'; ++i) {
    text(first + i)->setText(QString(QChar(word[i])));
    text(first + i)->show();
    text(first + i)->raise();
  }
}

// Strain 14 empties the place, 5 writes the letter N and the suits are drawn. The check covers the
// combined index alone, so place must be 1 to 7 or the symbol lands in another player's row.
void FormTheHands::PlaceBid(int player, int place, int strain) {
  const std::size_t index = static_cast<std::size_t>((player - 1) * 7 + place);
  if (index < 1 || index > 28) return;
  PictureArea* pic = PictureofBid[index];
  QLabel* text = LabelTextofBid[index];
  if (strain == 14) {
    pic->hide();
    pic->setProperty("strain", 0);
    // Just the no-trump letter is removed here; letters of a word such as "Pass" are left to the
    // caller.
    if (text->text() == "N") {
      text->clear();
      text->hide();
    }
    return;
  }
  if (strain == 5) {
    pic->hide();
    text->setText("N");
    text->show();
    text->raise();
    return;
  }
  QImage symbol(pic->width(), pic->height(), QImage::Format_RGB32);
  symbol.fill(Background());
  QPainter p(&symbol);
  DrawStrain(p, strain, QRectF(0, 0, symbol.width(), symbol.height()));
  // The painter must let go of the image before SetPicture takes it.
  p.end();
  SetPicture(pic, symbol);
  // Remembered so that Resize can draw the same symbol in the new size.
  pic->setProperty("strain", strain);
  pic->show();
  pic->raise();
}

void FormTheHands::ShowBidButtons() {
  for (QPushButton* b : bidtable)
    if (b) {
      b->show();
      b->raise();
    }
}

void FormTheHands::HideBidButtons() {
  for (QPushButton* b : bidtable)
    if (b) b->hide();
}

// Sets which calls are allowed now and moves the focus to Pass, or to the suggested call if the
// menu asks for it. The buttons are enabled before the focus is set because FocusBidButton skips a
// disabled one.
void FormTheHands::PrepareBidButtons() {
  bidtable[1]->setEnabled(DoubleButtonEnabled(g_));
  bidtable[1]->setText(g_.DoubleState == 0 ? "DBL" : "REDBL");
  for (int strain = 1; strain <= 5; ++strain)
    for (int level = 1; level <= 7; ++level) {
      const int code = 10 * strain + level;
      bidtable[static_cast<std::size_t>(code)]->setEnabled(BidButtonEnabled(g_, code));
    }
  for (int slot = 1; slot <= HandSize; ++slot)
    if (g_.Hands(South, slot) != 0) cards[static_cast<std::size_t>(slot)]->show();
  int focus = Pass;
  if (g_.MenuShowCompBid) {
    const int suggestion = g_.Bids(g_.HumanSeat == 0 ? South : g_.HumanSeat, g_.AuctionRound);
    // Double and redouble share one button, whose caption follows DoubleState.
    focus = suggestion == Redouble ? Double : suggestion;
  }
  FocusBidButton(focus);
}

void FormTheHands::FocusBidButton(int index) {
  if (index < 0 || index > 57) return;
  QPushButton* b = bidtable[static_cast<std::size_t>(index)];
  // If the button is missing or disabled, the focus stays where it was.
  if (b && b->isEnabled()) b->setFocus(Qt::OtherFocusReason);
}

// Lowers both rows, marks with the cursor which of them may play, and on request lifts the
// suggested card. If neither South nor a North played from the human's seat is to act, the cursors
// keep their last shape.
void FormTheHands::SetPointer(bool raise) {
  auto row = [this](int seat, int top) {
    for (int slot = 1; slot <= HandSize; ++slot) {
      PictureArea* pic = cards[static_cast<std::size_t>((seat - 1) * HandSize + slot)];
      pic->move(pic->x(), top);
    }
  };
  // Lowering first means that repeated calls do not lift a card further each time.
  row(South, SouthCardTop);
  row(North, NorthCardTop);
  const int seat = g_.SeatToAct;
  // North's cards count as the human's when North is the human's partner and one of the two is
  // dummy.
  const bool northPlays = seat == North && GetPartnerSeat(g_.HumanSeat) == North &&
                          (g_.Dummy == North || g_.Dummy == South);
  if (seat != South && !northPlays) return;
  for (int slot = 1; slot <= HandSize; ++slot) {
    cards[static_cast<std::size_t>((South - 1) * HandSize + slot)]->setCursor(seat == South ? Qt::ArrowCursor
                                                                                         : Qt::ForbiddenCursor);
    cards[static_cast<std::size_t>((North - 1) * HandSize + slot)]->setCursor(seat == North ? Qt::ArrowCursor
                                                                                         : Qt::ForbiddenCursor);
  }
  if (!raise) return;
  for (int slot = 1; slot <= HandSize; ++slot)
    if (g_.Hands(seat, slot) == g_.HumanCard && g_.HumanCard != 0) {
      PictureArea* pic = cards[static_cast<std::size_t>((seat - 1) * HandSize + slot)];
      pic->move(pic->x(), pic->y() - Px(RaisedBy));
    }
}

// The form reads the colour afresh at each paint, while the labels hold it in their palettes. Card
// and bid pictures keep the colour they were drawn with until they are drawn again.
void FormTheHands::BackColorChanged() {
  for (QLabel* l : {LabelLevel, LabelSuit, LabelDoubled}) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Background());
    l->setPalette(pal);
  }
  update();
}

void FormTheHands::ShowContract() {
  // The bid code splits into level and strain: 43 gives level 3 and strain 4, shown as "S".
  const int level = g_.HighBid % 10, strain = g_.HighBid / 10;
  LabelLevel->setText(QString::number(level));
  LabelSuit->setText(strain >= 1 && strain <= 5 ? QString(QChar(StrainLetters[strain - 1])) : QString());
  LabelDoubled->setText(g_.DoubleState == 1 ? "D" : "R");
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Background());
  for (QLabel* l : {LabelLevel, LabelSuit, LabelDoubled}) {
    l->setAutoFillBackground(true);
    l->setPalette(pal);
    l->show();
    l->raise();
    l->repaint();
  }
  // The loop has shown all three labels, so this has to come last to hide the third in an
  // undoubled contract.
  LabelDoubled->setVisible(g_.DoubleState != 0);
}

// Call this after the card has left g_.Hands, or it appears both in the hand and in the trick. The
// whole hand is drawn again, so cards that moved to other slots show correctly.
void FormTheHands::ShowPlayedCard(int seat, int card) {
  PictureArea* trick = cards[static_cast<std::size_t>(52 + seat)];
  SetPicture(trick, CardPicture(card, true));
  trick->show();
  trick->raise();
  for (int slot = 1; slot <= HandSize; ++slot) {
    PictureArea* pic = cards[static_cast<std::size_t>((seat - 1) * HandSize + slot)];
    if (g_.Hands(seat, slot) == 0) {
      // Cleared here directly, since PutCard would leave the old picture standing when neither
      // bidding nor play is in progress.
      ClearPicture(pic);
      pic->setEnabled(false);
    } else {
      PutCard(seat, slot);
    }
  }
  SetPipOrder();
}

// Turns up the hand that becomes visible and marks the seats. DummyShown must be set before,
// because FaceUp decides by it.
void FormTheHands::ShowDummyName() {
  const int dummy = g_.Dummy;
  // A human who is dummy already sees that hand, so the partner's is the one to redraw.
  const int redraw = dummy == g_.HumanSeat ? GetPartnerSeat(dummy) : dummy;
  for (int slot = 1; slot <= HandSize; ++slot) PutCard(redraw, slot);
  if (dummy == g_.HumanSeat) FlipTheCards(dummy);
  QPalette greyed = palette();
  greyed.setColor(QPalette::Window, Qt::white);
  greyed.setColor(QPalette::WindowText, Qt::gray);
  const char* word = "Dummy";
  // Works on five labels from first: either spells "Dummy" over them or greys the name as
  // declarer. With South declaring, labels 1 to 5 read "Dummy" and 6 to 10 turn grey.
  auto letters = [&](int first, bool dummyName) {
    for (int i = 0; i < 5; ++i) {
      QLabel* l = LabelDirection[static_cast<std::size_t>(first + i)];
      if (dummyName)
        l->setText(QString(QChar(word[i])));
      else
        l->setPalette(greyed);
      l->repaint();
    }
  };
  if (g_.Declarer == South) {
    letters(1, true);
    letters(6, false);
  } else if (g_.Declarer == North) {
    letters(6, true);
    letters(1, false);
  } else if (g_.Declarer == East || g_.Declarer == West) {
    // East and West have one label each, so declarer's is greyed and dummy's is left as it is.
    QLabel* l = LabelDirection[g_.Declarer == East ? 11u : 12u];
    l->setPalette(greyed);
    l->repaint();
  }
  SetPipOrder();
}

// Side 1 uses areas 1 to 13 and side 2 areas 14 to 26, so the fourth trick of side 2 is area 17.
// The trick must already be counted: with g_.Tricks(2) still 0 the result would be 13, an area of
// side 1.
void FormTheHands::ShowTrickTaken(int winner) {
  const int side = SideOfSeat(winner);
  const int n = side == 1 ? g_.Tricks(1) : 13 + g_.Tricks(2);
  if (n >= 1 && n <= 26) {
    PicTricksTaken[static_cast<std::size_t>(n)]->show();
    PicTricksTaken[static_cast<std::size_t>(n)]->raise();
  }
  for (int seat = 1; seat <= Seats; ++seat) ClearPicture(cards[static_cast<std::size_t>(52 + seat)]);
}

// Rebuilds the trick and both piles from the game state instead of adding one step, so it is also
// right when the counts have gone down. The hands are not redrawn here.
void FormTheHands::ShowTrickState() {
  for (int seat = 1; seat <= Seats; ++seat) {
    PictureArea* trick = cards[static_cast<std::size_t>(52 + seat)];
    const int card = g_.CurrentTrickCards(seat);
    if (card == 0) {
      ClearPicture(trick);
      continue;
    }
    SetPicture(trick, CardPicture(card, true));
    trick->show();
    trick->raise();
  }
  for (int n = 1; n <= 26; ++n)
    PicTricksTaken[static_cast<std::size_t>(n)]->setVisible(n <= 13 ? n <= g_.Tricks(1) : n - 13 <= g_.Tricks(2));
  for (int i = 1; i <= 52; ++i) cards[static_cast<std::size_t>(i)]->setEnabled(true);
}

// Lifts the holder's trumps of rank 9 and above out of the row and shows their faces, whatever
// FaceUp says. With shown false they go back, and PutCard gives them their usual side.
void FormTheHands::ShowHonourCards(int holder, bool shown) {
  const int trumps = g_.ContractTrumpSuit;
  for (int slot = 1; slot <= HandSize; ++slot) {
    const int card = g_.Hands(holder, slot);
    if (card == 0 || GetSuitOfCard(card) != trumps || GetRankOfCard(card) < 9) continue;
    PictureArea* pic = cards[static_cast<std::size_t>((holder - 1) * HandSize + slot)];
    if (shown) {
      SetPicture(pic, CardPicture(card, true));
      // Measured from the slot and not from the present position, so a second call does not lift
      // the card again.
      pic->move(pic->x(), Px(HandSlot(Layout(), holder, slot).Top - RaisedBy));
      pic->show();
    } else {
      pic->move(pic->x(), Px(HandSlot(Layout(), holder, slot).Top));
      PutCard(holder, slot);
    }
  }
  SetPipOrder();
}

// Enter reaches this while the form has the focus. During play it ends here even with no callback
// set; otherwise it goes on to the base class.
void FormTheHands::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && g_.PlayInProgress) {
    if (onEnterDuringPlay) onEnterDuringPlay();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Also receives presses over the bid and trick-pile pictures and the labels made by MakeLabel,
// which let the mouse through.
void FormTheHands::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && onTableRightPress) onTableRightPress();
  QWidget::mousePressEvent(event);
}

bool FormTheHands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    for (int index = 0; index <= 57; ++index)
      if (bidtable[static_cast<std::size_t>(index)] == watched) {
        // A right press on the rebid button counts as one on the table.
        if (index == 2) {
          if (onTableRightPress) onTableRightPress();
        } else if (onBidRightPress) {
          onBidRightPress(index);
        }
        // The press is used up here, with or without a callback, so the button does not see it.
        return true;
      }
  }
  return QWidget::eventFilter(watched, event);
}

void FormTheHands::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Background());
}

}  // namespace bridge::ui
