// The rummy-family records windows; see records_windows.h.
#include "framework/ui/records_windows.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "framework/layout.h"
#include "framework/ui/table_window.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"

namespace framework {

using namespace platform::forms;

namespace {

constexpr int Margin = 8;
constexpr int ScoreBoxWidth = 372;
constexpr int ScrollerWidth = 16;
constexpr int OptionStep = 20;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr QRgb LightGrey = qRgb(192, 192, 192);
// The League Table's rows (pixels in its box) and its box's place on the form.
constexpr int LeagueBoxLeft = 12;
constexpr int LeagueBoxWidth = 320;
constexpr int LeagueRankRight = 20;
// Added to LeagueRankRight, so names start at 20 + 5 = 25 and are the one left-aligned column of
// the rows; the constants ending in Right are edges that text ends at.
constexpr int LeagueNameGap = 5;
constexpr int LeagueWonRight = 95;
constexpr int LeagueLostRight = 135;
constexpr int LeagueForRight = 185;
constexpr int LeagueAgainstRight = 245;
constexpr int LeagueAverageRight = 310;
constexpr int LeagueDoneGap = 15;
constexpr int LeagueBottomGap = 40;

QFont RecordsFont(const TableGeometry& geometry) { return MakeFont(geometry.StatusFontName, geometry.StatusFontSize); }

int Scaled(const TableGeometry& geometry, int pixels) {
  return static_cast<int>(platform::CInt(pixels / std::max(0.01, geometry.PixelScaleX)));
}

// The left end is the right edge less the measured width: text 30 wide with its edge at 95 starts
// at 65. Longer text therefore grows to the left, towards the column before it.
void DrawRight(QImage& img, int right, int y, const QString& text, const QFont& font, QRgb colour) {
  DrawText(img, right - TextWidth(font, text), y, text, font, colour);
}

// Headings and rows of the Scoreboard both come through here with a RecordsColumn, so the same
// column lands on the same x in both picture areas.
void DrawAt(QImage& img, const TableGeometry& geometry, RecordsColumn column, int y, const QString& text,
            const QFont& font, QRgb colour) {
  const int edge = Scaled(geometry, column.Edge);
  if (column.RightAligned) DrawRight(img, edge, y, text, font, colour);
  else DrawText(img, edge, y, text, font, colour);
}

// A number right-aligned in the width of a "#" and "0" pattern.
QString Padded(long value, int width) { return QString::number(value).rightJustified(width, ' '); }

// Changing the palette alone is not enough: a plain child widget leaves its background to its
// parent unless autoFillBackground is on.
void SetBackground(QWidget* w, QRgb colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(colour));
  w->setAutoFillBackground(true);
  w->setPalette(pal);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect where, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(where);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

// Sets the size but not the place; each window moves the button once it knows its own layout. As
// the default button it is also pressed by Enter.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->resize(ButtonWidth, ButtonHeight);
  b->setDefault(true);
  return b;
}

}  // namespace

// Takes the colour in its stored form and converts it here. Only labels have a frame to remove;
// for another kind of widget the cast gives null and just the background changes.
void ApplyDialogPanelStyle(QWidget* control, long dialogBackColour) {
  SetBackground(control, FromStoredColour(dialogBackColour));
  if (auto* label = qobject_cast<QLabel*>(control)) label->setFrameShape(QFrame::NoFrame);
}

QString ShortDate(const platform::Date& date) {
  // The user's short date; without a language of their own (the C locale spells the month
  // out, too wide for the column) the numeric US form.
  QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  // An impossible date, such as month 0, makes an invalid QDate, for which QLocale returns an
  // empty string, so the cell stays blank.
  return locale.toString(QDate(date.year, date.month, date.day), QLocale::ShortFormat);
}

// ---- the one-button box ----

OneButtonDialog::OneButtonDialog(QWidget* parent, const QString& name, const QString& caption) : QDialog(parent) {
  setObjectName(name);
  setModal(true);
  // CustomizeWindowHint drops the default title bar decorations and WindowTitleHint brings back
  // the title alone, which leaves the dialog's own button as the visible way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(caption);
}

// The handler is held by reference, not copied, so one assigned to the caller's member after
// construction is still the one that runs. That member has to live as long as the button can be
// clicked. An empty handler is skipped and the dialog just closes.
void OneButtonDialog::SetCloseButton(QPushButton* button, const std::function<void()>& pressed) {
  closeButton_ = button;
  connect(button, &QPushButton::clicked, this, [this, &pressed] {
    if (pressed) pressed();
    accept();
  });
}

void OneButtonDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog gets a show event each time it is shown again, so the flag limits FirstShown and
  // onActivate to the first one.
  if (activated_) return;
  activated_ = true;
  FirstShown();
  // The zero timer puts onActivate off until control is back in the event loop, after this show
  // event has been handled. Having the dialog as its context, the call is dropped if the dialog is
  // destroyed first.
  if (onActivate) QTimer::singleShot(0, this, [this] { onActivate(); });
}

// Escape and a window close request arrive here. Sending them through the button runs the same
// handler as a click, and the dialog ends as accepted. Before SetCloseButton has been called the
// request is ignored.
void OneButtonDialog::reject() {
  if (closeButton_) closeButton_->click();
}

// ---- the Scoreboard ----

ScoreboardWindow::ScoreboardWindow(TableGeometry& geometry, ScoreboardDescription description, QWidget* parent)
    : OneButtonDialog(parent, "Scoreboard", QString::fromStdString(description.Caption)),
      geometry_(geometry),
      description_(std::move(description)) {
  // The description has been moved into description_ by now, so the body must read the member. The
  // base class could still take the Caption from the parameter because bases are initialized
  // before members.
  const QFont font = RecordsFont(geometry);
  setFont(font);
  const int line = TextHeight(font, "Hg");
  const QRgb back = FromStoredColour(geometry.PrefDialogBackColor);

  TitleBar = MakeLabel(this, "TitleBar", "No Games Completed", {Margin, 6, ScoreBoxWidth, line + 4}, Qt::AlignHCenter);
  const int headingTop = TitleBar->geometry().bottom() + 6;
  Heading = new PictureArea("Heading", this);
  Heading->SetBackColor(back);
  Heading->SetAreaGeometry(Margin, headingTop, ScoreBoxWidth, line + 2);
  ScoreBox = new PictureArea("ScoreBox", this);
  ScoreBox->SetBackColor(back);
  const int boxTop = headingTop + line + 4;
  // Rows start 2 pixels down in DrawScoreboardRows, so the extra 4 leaves 2 above the first row
  // and 2 below the last.
  const int boxHeight = ScoreboardDrawnRows * line + 4;
  ScoreBox->SetAreaGeometry(Margin, boxTop, ScoreBoxWidth, boxHeight);
  Scroller = new QScrollBar(Qt::Vertical, this);
  Scroller->setObjectName("Scroller");
  Scroller->setGeometry(Margin + ScoreBoxWidth, boxTop, ScrollerWidth, boxHeight);
  // The scroll value is the number of the first row shown, and rows count from 1.
  Scroller->setMinimum(1);
  Scroller->setPageStep(14);
  Scroller->hide();
  const int totalsTop = boxTop + boxHeight + 4;
  GrandTotals = MakeLabel(this, "GrandTotals", "  Totals", {Margin, totalsTop, ScoreBoxWidth, line + 4}, Qt::AlignLeft);
  SetBackground(GrandTotals, back);
  // Both totals are children of GrandTotals, so their x is relative to it and its background shows
  // through. Subtracting the label's width puts its right edge on the column: a PlayerTotalRight
  // of 200 gives a label from 120 to 200.
  PlayerGrand = MakeLabel(GrandTotals, "PlayerGrand", "", {description_.PlayerTotalRight - 80, 0, 80, line + 4},
                          Qt::AlignRight);
  OpponentGrand = MakeLabel(GrandTotals, "OpponentGrand", "", {description_.OpponentTotalRight - 60, 0, 60, line + 4},
                            Qt::AlignRight);

  // The filter frames stand one below the other right of the rows; each starts at "all", and
  // choosing another option reloads the rows without the heading.
  const int framesLeft = Margin + ScoreBoxWidth + ScrollerWidth + 10;
  const int frameWidth = description_.FilterWidth;
  int frameTop = 6;
  int framesBottom = 0;
  for (std::size_t f = 0; f < description_.Filters.size(); ++f) {
    const ScoreboardFilter& filter = description_.Filters[f];
    const int count = static_cast<int>(filter.Options.size());
    auto* frame = new QGroupBox(QString::fromStdString(filter.Caption), this);
    frame->setObjectName(QString::fromStdString(filter.Name));
    // The options start 20 pixels down and 6 remain below them: three options need 3 * 20 + 26 =
    // 86.
    frame->setGeometry(framesLeft, frameTop, frameWidth, count * OptionStep + 26);
    std::vector<QRadioButton*> options;
    for (int i = 0; i < count; ++i) {
      auto* o = new QRadioButton(QString::fromStdString(filter.Options[static_cast<std::size_t>(i)]), frame);
      o->setObjectName(QString("%1_%2").arg(QString::fromStdString(filter.OptionName)).arg(i));
      o->setGeometry(8, 20 + i * OptionStep, frameWidth - 12, OptionStep);
      options.push_back(o);
    }
    // Checked before the toggled signals are connected, so building the window loads no rows. An
    // empty list has no last element to take.
    if (!options.empty()) options.back()->setChecked(true);
    // Adds the entry that the handlers below index with f, so it has to be pushed once for each
    // filter, in the same order.
    filters_.push_back(-1);
    for (int i = 0; i < count; ++i)
      connect(options[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, f, i, count](bool on) {
        // A change of option sends toggled twice, off for the old button and on for the new one;
        // ignoring the first gives a single reload.
        if (!on) return;
        // The last option stands for "all" and is stored as -1. With four options, choosing index
        // 1 stores 1 and choosing index 3 stores -1.
        filters_[f] = i == count - 1 ? -1 : i;
        LoadScoreboardRows(false);
      });
    if (geometry.PrefNo3D) {
      SetBackground(frame, LightGrey);
      for (auto* o : options) SetBackground(o, LightGrey);
    }
    framesBottom = frame->geometry().bottom();
    // bottom() is the last pixel row inside the frame, so adding 9 leaves a gap of 8.
    frameTop = framesBottom + 9;
    FilterFrames.push_back(frame);
    FilterOptions.push_back(std::move(options));
  }
  OKButton = MakeButton(this, "OKButton", "OK");
  SetCloseButton(OKButton, onOk);
  // Scrolling only redraws from the page already held; it does not call Load again.
  connect(Scroller, &QScrollBar::valueChanged, this, [this](int value) { DrawScoreboardRows(value); });

  if (description_.Rounds) {
    // The rounds have no filters: the window ends below the rows, "OK" under them.
    for (QGroupBox* frame : FilterFrames) frame->hide();
    // In whole numbers 25 * 5 / 4 is 31, which leaves space between the rows and the button for
    // the totals line that starts 4 pixels below the box.
    const int okTop = boxTop + boxHeight + ButtonHeight * 5 / 4;
    OKButton->move(Margin + (ScoreBoxWidth + ScrollerWidth - ButtonWidth) / 2, okTop);
    setFixedSize(Margin + ScoreBoxWidth + ScrollerWidth + Margin, okTop + ButtonHeight + Margin);
  } else {
    // The button goes below the last frame, but no higher than the totals line when the frames are
    // short or absent. The window height then covers whichever of the button and the totals
    // reaches lower.
    const int okTop = std::max(framesBottom + 10, totalsTop);
    OKButton->move(framesLeft + (frameWidth - ButtonWidth) / 2, okTop);
    setFixedSize(framesLeft + frameWidth + Margin, std::max(okTop + ButtonHeight, totalsTop + line + 4) + Margin);
  }
}

// Asks the program for the page that fits the current filters and keeps it in page_, from which
// title, rows, scroll range and totals are shown. Without a Load function the page held before is
// shown again. The heading does not depend on the filters, so only the first load draws it.
void ScoreboardWindow::LoadScoreboardRows(bool heading) {
  if (description_.Load) page_ = description_.Load(filters_);
  TitleBar->setText(QString::fromStdString(page_.Title));
  const QFont font = RecordsFont(geometry_);
  if (heading) {
    const QRgb ink = FromStoredColour(0);
    Heading->Cls();
    QImage& img = Heading->Image();
    for (const HeadingText& h : description_.Heading)
      DrawAt(img, geometry_, h.Column, 1, QString::fromStdString(h.Text), font, ink);
    Heading->Refresh();
  }
  // Setting the range and value would otherwise fire valueChanged and draw the rows in between.
  // The explicit draw below is needed in any case, since an unchanged value sends no signal.
  const QSignalBlocker block(Scroller);
  Scroller->setVisible(page_.ScrollerVisible);
  // The maximum has to come before the value, because setValue clamps to the current range: with
  // the old maximum at 1, a first row of 20 would become 1.
  Scroller->setMaximum(page_.ScrollerMax);
  Scroller->setValue(page_.FirstRow);
  DrawScoreboardRows(page_.FirstRow);
}

// Draws the rows from number first on, as many as the box holds or the page still has, each in the
// win or loss colour. Called by LoadScoreboardRows and by the scroll bar; page_ must be filled
// beforehand for anything to appear.
void ScoreboardWindow::DrawScoreboardRows(int first) {
  ScoreBox->Cls();
  QImage& img = ScoreBox->Image();
  const QFont font = RecordsFont(geometry_);
  const int line = TextHeight(font, "Hg");
  const QRgb won = FromStoredColour(description_.WinColour);
  const QRgb lost = FromStoredColour(description_.LossColour);
  const int last = std::min(static_cast<int>(page_.Rows.size()), first + ScoreboardDrawnRows - 1);
  // Row numbers count from 1 while the vector counts from 0, hence r - 1 below. With no rows, last
  // is 0 at most and the loop does not run.
  for (int r = std::max(1, first); r <= last; ++r) {
    const ScoreboardRowTexts& t = page_.Rows[static_cast<std::size_t>(r - 1)];
    const QRgb ink = t.Won ? won : lost;
    // With first at 5, row 5 is drawn at y 2 and row 6 one line lower.
    const int y = (r - first) * line + 2;
    // Stops at the shorter of the two lists, so a row with fewer cells than columns is drawn as
    // far as it goes.
    for (std::size_t c = 0; c < description_.Columns.size() && c < t.Cells.size(); ++c) {
      // The date column takes its text from the row's Date, in the user's format. Its entry in
      // Cells is not shown but must exist, or the later cells would move out of their columns.
      const QString text = static_cast<int>(c) == description_.DateColumn ? ShortDate(t.Date)
                                                                         : QString::fromStdString(t.Cells[c]);
      DrawAt(img, geometry_, description_.Columns[c], y, text, font, ink);
    }
  }
  ScoreBox->Refresh();
  // The totals come from the page as the program gave them; they are not added up from the rows
  // drawn.
  PlayerGrand->setText(QString::number(page_.PlayerTotal));
  OpponentGrand->setText(QString::number(page_.OpponentTotal));
}

// Runs once, from the base class's show event, so the rows are loaded when the window appears and
// not while it is built.
void ScoreboardWindow::FirstShown() {
  if (geometry_.PrefNo3D)
    for (QWidget* w : {static_cast<QWidget*>(TitleBar), static_cast<QWidget*>(Heading), static_cast<QWidget*>(GrandTotals)})
      ApplyDialogPanelStyle(w, geometry_.PrefDialogBackColor);
  LoadScoreboardRows(true);
}

// ---- the Hall of Fame ----

HallOfFameWindow::HallOfFameWindow(const TableGeometry& geometry,
                                   const std::array<const char*, FameRecordCount>& headings, QWidget* parent)
    : OneButtonDialog(parent, "HallOfFame", "Hall Of Fame") {
  const QFont font = RecordsFont(geometry);
  setFont(font);
  QFont bold = font;
  bold.setBold(true);
  // Fixed-pitch values, so that the padded names and numbers line up.
  const QFont values = MakeFont("Courier", geometry.StatusFontSize);
  const int line = TextHeight(font, "Hg") + 4;
  // Wide enough for 22 characters of the fixed-pitch values and for the sample heading in bold,
  // whichever is wider, plus 12 pixels of room.
  const int columnWidth = std::max(TextWidth(values, QString(22, 'W')), TextWidth(bold, "Narrowest Winning Margin")) + 12;
  for (int i = 0; i < FameRecordCount; ++i) {
    // Fills the left column from top to bottom before the right one: record 5 goes to column 1,
    // row 1. The window size below allows for two columns of four.
    const int column = i / 4, row = i % 4;
    const int x = Margin + column * (columnWidth + Margin);
    const int y = Margin + row * (2 * line + 8);
    Headings[i] = MakeLabel(this, "Heading", headings[static_cast<std::size_t>(i)], {x, y, columnWidth, line}, Qt::AlignLeft);
    Headings[i]->setFont(bold);
    Values[i] = MakeLabel(this, "Value", " <none>", {x, y + line, columnWidth, line}, Qt::AlignLeft);
    // Replaces the shared name given by MakeLabel, so that each value can be found by its index.
    Values[i]->setObjectName(QString("Value_%1").arg(i));
    Values[i]->setFont(values);
    SetBackground(Values[i], FromStoredColour(geometry.PrefDialogBackColor));
    RecordTexts[static_cast<std::size_t>(i)] = " <none>";
  }
  const int buttonsTop = Margin + 4 * (2 * line + 8) + 4;
  Done = MakeButton(this, "Done", "Done");
  const int width = 2 * columnWidth + 3 * Margin;
  Done->move((width - ButtonWidth) / 2, buttonsTop);
  setFixedSize(width, buttonsTop + ButtonHeight + Margin);
  SetCloseButton(Done, onDone);
}

// Changing RecordTexts alone does not alter the labels; this copies the texts into them and has to
// be called after each change.
void HallOfFameWindow::ShowRecords() {
  for (int i = 0; i < FameRecordCount; ++i) Values[i]->setText(QString::fromStdString(RecordTexts[static_cast<std::size_t>(i)]));
}


// ---- the League Table ----

LeagueTableWindow::LeagueTableWindow(const TableGeometry& geometry, const std::vector<LeagueRow>& rows,
                                     QWidget* parent)
    : OneButtonDialog(parent, "LeagueTable", "League Table") {
  const QFont font = RecordsFont(geometry);
  setFont(font);
  const int line = TextHeight(font, "Hg");
  const int width = LeagueBoxLeft + LeagueBoxWidth + LeagueBoxLeft;
  // The heading stands one and a third lines above the box.
  const int boxTop = Margin + line * 4 / 3 + 4;
  HeadingArea = new PictureArea("HeadingArea", this);
  HeadingArea->SetBackColor(palette().color(QPalette::Window).rgb());
  // The area is one line high, which leaves a third of a line free above the box. With a line of
  // 15, boxTop is 8 + 20 + 4 = 32 and the heading covers 12 to 27.
  HeadingArea->SetAreaGeometry(0, boxTop - line * 4 / 3, width, line);
  ScoreBox = new PictureArea("ScoreBox", this);
  ScoreBox->SetBackColor(FromStoredColour(geometry.PrefDialogBackColor));
  // There is no scroll bar here: the box, and with it the window, grows by one line for each row.
  // The first row starts at 3, so 3 pixels are left at either end.
  const int boxHeight = line * static_cast<int>(rows.size()) + 6;
  ScoreBox->SetAreaGeometry(LeagueBoxLeft, boxTop, LeagueBoxWidth, boxHeight);
  Done = MakeButton(this, "Done", "Done");
  Done->move((width - ButtonWidth) / 2, boxTop + boxHeight + LeagueDoneGap);
  setFixedSize(width, Done->geometry().bottom() + 1 + LeagueBottomGap);
  SetCloseButton(Done, onDone);
  auto scaled = [&](int pixels) { return Scaled(geometry, pixels); };
  QImage& head = HeadingArea->Image();
  const QRgb ink = FromStoredColour(0);
  // The heading area starts at the form's left edge but the box starts 12 pixels in, so these
  // positions are the row positions plus LeagueBoxLeft: 25 + 12 = 37 for the name, 95 + 12 = 107
  // for "Won". A change to a League column constant needs the same change here.
  DrawText(head, scaled(37), 0, "Player", font, ink);
  DrawRight(head, scaled(107), 0, "Won", font, ink);
  DrawRight(head, scaled(147), 0, "Lost", font, ink);
  DrawRight(head, scaled(197), 0, "For", font, ink);
  DrawRight(head, scaled(257), 0, "Against", font, ink);
  DrawRight(head, scaled(322), 0, "Average", font, ink);
  QImage& img = ScoreBox->Image();
  int y = 3;
  for (const LeagueRow& r : rows) {
    // Rank 7 becomes " 7. "; the trailing blank counts towards the width, so the full stop ends a
    // little left of the edge.
    DrawRight(img, scaled(LeagueRankRight), y, Padded(r.Rank, 2) + ". ", font, ink);
    DrawText(img, scaled(LeagueRankRight + LeagueNameGap), y, QString::fromStdString(r.Name), font, ink);
    DrawRight(img, scaled(LeagueWonRight), y, Padded(r.Won, 4), font, ink);
    DrawRight(img, scaled(LeagueLostRight), y, Padded(r.Lost, 4), font, ink);
    DrawRight(img, scaled(LeagueForRight), y, Padded(r.For, 7), font, ink);
    DrawRight(img, scaled(LeagueAgainstRight), y, Padded(r.Against, 7), font, ink);
    DrawRight(img, scaled(LeagueAverageRight), y, Padded(r.Average, 5), font, ink);
    y += line;
  }
}

// ---- opening them over the table ----

void PlaceRecordsWindow(TableWindow& table, const TableGeometry& g, QDialog& window) {
  // The centring helpers work in twips, so pixel sizes and positions are multiplied on the way in
  // and the results divided on the way out. At 15 twips per pixel, an outer width of 352 goes in
  // as 5280.
  const double tx = g.TwipsPerPixelX, ty = g.TwipsPerPixelY;
  // width() and height() leave out the window's border and title bar, so these are added from the
  // metrics to centre what is seen on screen. The window needs its final size before this is
  // called.
  const int outerWidth = window.width() + 2 * g.Metrics.FrameX;
  const int outerHeight = window.height() + g.Metrics.Caption + 2 * g.Metrics.FrameY;
  const int left = static_cast<int>(platform::CInt(CentreDialogOnTable(g, outerWidth * tx, tx, table.pos().x() * tx) / tx));
  const int top = static_cast<int>(
      platform::CInt(DialogTop(g, outerHeight * ty, table.pos().y() * ty, g.WindowHeight * ty) / ty));
  window.move(left, top);
}

void RunRecordsDialog(TableWindow& table, const TableGeometry& geometry, QDialog& window, QPushButton* button,
                      std::function<void()>& onActivate, const std::string& spoken, bool autoDialog,
                      const std::function<void()>& opening) {
  PlaceRecordsWindow(table, geometry, window);
  // Must be set before exec, since the first show event looks for it. The table and button are
  // used by the lambda later, while the dialog is up, so both must still exist then; the spoken
  // text is copied.
  onActivate = [&table, button, spoken, autoDialog] {
    table.SetMousePointer(0);
    // The button's screen position is worked out at this point, when the dialog is already
    // showing, and not when the lambda is made.
    if (autoDialog) MovePointerTo(button->mapToGlobal(button->rect().center()));
    table.Say(spoken);
  };
  if (opening) opening();
  // The opening step may have started the program's shutdown, so this is tested after it; a modal
  // loop begun then would keep the caller waiting for a click. Otherwise exec returns when the
  // dialog is closed.
  if (!IsQuitting()) window.exec();
}

}  // namespace framework
