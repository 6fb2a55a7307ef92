// The Scoreboard, Hall of Fame and League Table windows; see records_windows.h.
#include "table/records_windows.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "gin/scoreboard.h"
#include "platform/forms/events.h"
#include "platform/forms/pointer.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"
#include "platform/runtime/conventions.h"
#include "table/table_window.h"

namespace table {

using namespace platform::forms;

namespace {

constexpr int Margin = 8;
constexpr int ScoreBoxWidth = 372;
constexpr int ScrollerWidth = 16;
constexpr int FrameWidth = 130;
constexpr int OptionStep = 20;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr QRgb LightGrey = qRgb(192, 192, 192);
// The League Table's rows (pixels in its box) and its box's place on the form.
constexpr int LeagueBoxLeft = 12;
constexpr int LeagueBoxWidth = 320;
constexpr int LeagueRankRight = 20;
constexpr int LeagueNameGap = 5;
constexpr int LeagueWonRight = 95;
constexpr int LeagueLostRight = 135;
constexpr int LeagueForRight = 185;
constexpr int LeagueAgainstRight = 245;
constexpr int LeagueAverageRight = 310;
constexpr int LeagueDoneGap = 15;
constexpr int LeagueBottomGap = 40;

QFont RecordsFont(const gin::Game& game) { return MakeFont(game.StatusFontName, game.StatusFontSize); }

int Scaled(const gin::Game& game, int pixels) {
  return static_cast<int>(platform::CInt(pixels / std::max(0.01, game.PixelScaleX)));
}

void DrawRight(QImage& img, int right, int y, const QString& text, const QFont& font, QRgb colour) {
  DrawText(img, right - TextWidth(font, text), y, text, font, colour);
}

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

QPushButton* MakeButton(QWidget* parent, const char* name, const char* text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->resize(ButtonWidth, ButtonHeight);
  b->setDefault(true);
  return b;
}

}  // namespace

// ---- the Scoreboard ----

QString ScoreboardWindow::ShortDate(const platform::Date& date) {
  // The user's short date; without a language of their own (the C locale spells the month
  // out, too wide for the column) the numeric US form.
  QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  return locale.toString(QDate(date.year, date.month, date.day), QLocale::ShortFormat);
}

ScoreboardWindow::ScoreboardWindow(gin::Game& game, int kind, QWidget* parent) : QDialog(parent), game_(game) {
  setObjectName("Scoreboard");
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Gin Rummy Scoreboard");
  view_.Kind = kind;
  const QFont font = RecordsFont(game);
  setFont(font);
  const int line = TextHeight(font, "Hg");
  const QRgb back = FromStoredColour(game.PrefDialogBackColor);

  TitleBar = MakeLabel(this, "TitleBar", "No Games Completed", {Margin, 6, ScoreBoxWidth, line + 4}, Qt::AlignHCenter);
  const int headingTop = TitleBar->geometry().bottom() + 6;
  Heading = new PictureArea("Heading", this);
  Heading->SetBackColor(back);
  Heading->SetAreaGeometry(Margin, headingTop, ScoreBoxWidth, line + 2);
  ScoreBox = new PictureArea("ScoreBox", this);
  ScoreBox->SetBackColor(back);
  const int boxTop = headingTop + line + 4;
  const int boxHeight = gin::ScoreboardDrawnRows * line + 4;
  ScoreBox->SetAreaGeometry(Margin, boxTop, ScoreBoxWidth, boxHeight);
  Scroller = new QScrollBar(Qt::Vertical, this);
  Scroller->setObjectName("Scroller");
  Scroller->setGeometry(Margin + ScoreBoxWidth, boxTop, ScrollerWidth, boxHeight);
  Scroller->setMinimum(1);
  Scroller->setPageStep(14);
  Scroller->hide();
  const int totalsTop = boxTop + boxHeight + 4;
  GrandTotals = MakeLabel(this, "GrandTotals", "  Totals", {Margin, totalsTop, ScoreBoxWidth, line + 4}, Qt::AlignLeft);
  SetBackground(GrandTotals, back);
  PlayerGrand = MakeLabel(GrandTotals, "PlayerGrand", "", {ScorePlayerRight - 80, 0, 80, line + 4}, Qt::AlignRight);
  OpponentGrand = MakeLabel(GrandTotals, "OpponentGrand", "", {ScoreOpponentRight - 60, 0, 60, line + 4}, Qt::AlignRight);

  const int framesLeft = Margin + ScoreBoxWidth + ScrollerWidth + 10;
  Frame1 = new QGroupBox("Scoreboard", this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(framesLeft, 6, FrameWidth, 4 * OptionStep + 26);
  const char* rules[] = {"Standard", "Hollywood", "Series", "All Scoreboards"};
  for (int i = 0; i < 4; ++i) {
    Option1[i] = new QRadioButton(rules[i], Frame1);
    Option1[i]->setObjectName(QString("Option1_%1").arg(i));
    Option1[i]->setGeometry(8, 20 + i * OptionStep, FrameWidth - 12, OptionStep);
  }
  ScoreSkillFrame = new QGroupBox("Opponent", this);
  ScoreSkillFrame->setObjectName("ScoreSkillFrame");
  ScoreSkillFrame->setGeometry(framesLeft, Frame1->geometry().bottom() + 8, FrameWidth, 7 * OptionStep + 26);
  const char* skills[] = {"Carefree", "Novice", "Standard", "Expert", "Champion", "Master", "All Opponents"};
  for (int i = 0; i < 7; ++i) {
    SkillOption[i] = new QRadioButton(skills[i], ScoreSkillFrame);
    SkillOption[i]->setObjectName(QString("SkillOption_%1").arg(i));
    SkillOption[i]->setGeometry(8, 20 + i * OptionStep, FrameWidth - 12, OptionStep);
  }
  // Both filters start at "all"; choosing another reloads the rows without the heading.
  Option1[3]->setChecked(true);
  SkillOption[6]->setChecked(true);
  for (int i = 0; i < 4; ++i)
    connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      view_.RuleFilter = i == 3 ? -1 : i;
      LoadScoreboardRows(false);
    });
  for (int i = 0; i < 7; ++i)
    connect(SkillOption[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      view_.SkillFilter = i == 6 ? -1 : i;
      LoadScoreboardRows(false);
    });
  if (game.PrefNo3D) {
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(ScoreSkillFrame)}) SetBackground(w, LightGrey);
    for (auto* o : Option1) SetBackground(o, LightGrey);
    for (auto* o : SkillOption) SetBackground(o, LightGrey);
  }
  OKButton = MakeButton(this, "OKButton", "OK");
  connect(OKButton, &QPushButton::clicked, this, [this] {
    if (onOk) onOk();
    accept();
  });
  connect(Scroller, &QScrollBar::valueChanged, this, [this](int value) { DrawScoreboardRows(value); });

  if (kind == gin::ScoreboardRounds) {
    // The rounds have no filters: the window ends below the rows, "OK" under them.
    Frame1->hide();
    ScoreSkillFrame->hide();
    const int okTop = boxTop + boxHeight + ButtonHeight * 5 / 4;
    OKButton->move(Margin + (ScoreBoxWidth + ScrollerWidth - ButtonWidth) / 2, okTop);
    setFixedSize(Margin + ScoreBoxWidth + ScrollerWidth + Margin, okTop + ButtonHeight + Margin);
  } else {
    const int okTop = std::max(ScoreSkillFrame->geometry().bottom() + 10, totalsTop);
    OKButton->move(framesLeft + (FrameWidth - ButtonWidth) / 2, okTop);
    setFixedSize(framesLeft + FrameWidth + Margin, std::max(okTop + ButtonHeight, totalsTop + line + 4) + Margin);
  }
}

void ScoreboardWindow::LoadScoreboardRows(bool heading) {
  gin::LoadScoreboardRows(game_, view_);
  TitleBar->setText(QString::fromStdString(view_.Title));
  const QFont font = RecordsFont(game_);
  if (heading) {
    const QRgb ink = FromStoredColour(0);
    Heading->Cls();
    QImage& img = Heading->Image();
    DrawRight(img, Scaled(game_, ScoreNumberRight), 1, view_.Kind == gin::ScoreboardGames ? "Game" : "Round", font, ink);
    DrawRight(img, Scaled(game_, ScoreDateRight), 1, "Date", font, ink);
    DrawText(img, Scaled(game_, ScoreResultLeft), 1, "Result", font, ink);
    DrawText(img, Scaled(game_, ScoreSkillLeft), 1, "Skill", font, ink);
    DrawRight(img, Scaled(game_, ScorePlayerRight), 1, "Player", font, ink);
    DrawRight(img, Scaled(game_, ScoreHeadingOpponentRight), 1, "Opponent", font, ink);
    Heading->Refresh();
  }
  const QSignalBlocker block(Scroller);
  Scroller->setVisible(view_.ScrollerVisible);
  Scroller->setMaximum(view_.ScrollerMax);
  Scroller->setValue(view_.FirstRow);
  DrawScoreboardRows(view_.FirstRow);
}

void ScoreboardWindow::DrawScoreboardRows(int first) {
  ScoreBox->Cls();
  QImage& img = ScoreBox->Image();
  const QFont font = RecordsFont(game_);
  const int line = TextHeight(font, "Hg");
  const QRgb won = FromStoredColour(game_.PrefScoreWinColor);
  const QRgb lost = FromStoredColour(game_.PrefScoreLossColor);
  const int last = std::min(view_.Rows.Count(), first + gin::ScoreboardDrawnRows - 1);
  for (int r = std::max(1, first); r <= last; ++r) {
    const gin::ScoreRowTexts t = gin::ScoreRowTextsOf(view_.Rows(r), view_.Kind);
    const QRgb ink = t.Won ? won : lost;
    const int y = (r - first) * line + 2;
    DrawRight(img, Scaled(game_, ScoreNumberRight), y, QString::fromStdString(t.Number), font, ink);
    DrawRight(img, Scaled(game_, ScoreDateRight), y, ShortDate(t.Date), font, ink);
    DrawText(img, Scaled(game_, ScoreResultLeft), y, QString::fromStdString(t.Result), font, ink);
    DrawText(img, Scaled(game_, ScoreSkillLeft), y, QString::fromStdString(t.Skill), font, ink);
    DrawRight(img, Scaled(game_, ScorePlayerRight), y, QString::fromStdString(t.Player), font, ink);
    DrawRight(img, Scaled(game_, ScoreOpponentRight), y, QString::fromStdString(t.Opponent), font, ink);
    DrawText(img, Scaled(game_, ScoreMarkLeft), y, QString::fromStdString(t.Mark), font, ink);
  }
  ScoreBox->Refresh();
  PlayerGrand->setText(QString::number(view_.PlayerTotal));
  OpponentGrand->setText(QString::number(view_.OpponentTotal));
}

void ScoreboardWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  LoadScoreboardRows(true);
  if (onActivate) QTimer::singleShot(0, this, [this] { onActivate(); });
}

void ScoreboardWindow::reject() { OKButton->click(); }

// ---- the Hall of Fame ----

HallOfFameWindow::HallOfFameWindow(gin::Game& game, QWidget* parent) : QDialog(parent) {
  setObjectName("HallOfFame");
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("Hall Of Fame");
  const QFont font = RecordsFont(game);
  setFont(font);
  QFont bold = font;
  bold.setBold(true);
  // Fixed-pitch values, so that the padded names and numbers line up.
  const QFont values = MakeFont("Courier", game.StatusFontSize);
  const int line = TextHeight(font, "Hg") + 4;
  const int columnWidth = std::max(TextWidth(values, QString(22, 'W')), TextWidth(bold, "Narrowest Winning Margin")) + 12;
  for (int i = 0; i < gin::FameRecordCount; ++i) {
    const int column = i / 4, row = i % 4;
    const int x = Margin + column * (columnWidth + Margin);
    const int y = Margin + row * (2 * line + 8);
    Headings[i] = MakeLabel(this, "Heading", gin::FameHeadings[i], {x, y, columnWidth, line}, Qt::AlignLeft);
    Headings[i]->setFont(bold);
    Values[i] = MakeLabel(this, "Value", " <none>", {x, y + line, columnWidth, line}, Qt::AlignLeft);
    Values[i]->setObjectName(QString("Value_%1").arg(i));
    Values[i]->setFont(values);
    SetBackground(Values[i], FromStoredColour(game.PrefDialogBackColor));
  }
  const int buttonsTop = Margin + 4 * (2 * line + 8) + 4;
  Done = MakeButton(this, "Done", "Done");
  const int width = 2 * columnWidth + 3 * Margin;
  Done->move((width - ButtonWidth) / 2, buttonsTop);
  setFixedSize(width, buttonsTop + ButtonHeight + Margin);
  connect(Done, &QPushButton::clicked, this, [this] {
    if (onDone) onDone();
    accept();
  });
  view_ = gin::BuildHallOfFame(gin::ScoreboardFolder(game), gin::ScoreboardTitle);
}

void HallOfFameWindow::ShowRecords() {
  for (int i = 0; i < gin::FameRecordCount; ++i)
    Values[i]->setText(QString::fromStdString(view_.Label(i) + view_.ValueText(i)));
}

void HallOfFameWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  ShowRecords();
  if (onActivate) QTimer::singleShot(0, this, [this] { onActivate(); });
}

void HallOfFameWindow::reject() { Done->click(); }

// ---- the League Table ----

LeagueTableWindow::LeagueTableWindow(gin::Game& game, QWidget* parent) : QDialog(parent) {
  setObjectName("LeagueTable");
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("League Table");
  const QFont font = RecordsFont(game);
  setFont(font);
  const int line = TextHeight(font, "Hg");
  view_ = gin::BuildLeagueTable(gin::ScoreboardFolder(game), gin::ScoreboardTitle, game.PlayerName);
  const int width = LeagueBoxLeft + LeagueBoxWidth + LeagueBoxLeft;
  // The heading stands one and a third lines above the box.
  const int boxTop = Margin + line * 4 / 3 + 4;
  HeadingArea = new PictureArea("HeadingArea", this);
  HeadingArea->SetBackColor(palette().color(QPalette::Window).rgb());
  HeadingArea->SetAreaGeometry(0, boxTop - line * 4 / 3, width, line);
  ScoreBox = new PictureArea("ScoreBox", this);
  ScoreBox->SetBackColor(FromStoredColour(game.PrefDialogBackColor));
  const int boxHeight = line * static_cast<int>(view_.Rows.size()) + 6;
  ScoreBox->SetAreaGeometry(LeagueBoxLeft, boxTop, LeagueBoxWidth, boxHeight);
  Done = MakeButton(this, "Done", "Done");
  Done->move((width - ButtonWidth) / 2, boxTop + boxHeight + LeagueDoneGap);
  setFixedSize(width, Done->geometry().bottom() + 1 + LeagueBottomGap);
  connect(Done, &QPushButton::clicked, this, [this] {
    if (onDone) onDone();
    accept();
  });
  auto scaled = [&](int pixels) { return Scaled(game, pixels); };
  QImage& head = HeadingArea->Image();
  const QRgb ink = FromStoredColour(0);
  DrawText(head, scaled(37), 0, "Player", font, ink);
  DrawRight(head, scaled(107), 0, "Won", font, ink);
  DrawRight(head, scaled(147), 0, "Lost", font, ink);
  DrawRight(head, scaled(197), 0, "For", font, ink);
  DrawRight(head, scaled(257), 0, "Against", font, ink);
  DrawRight(head, scaled(322), 0, "Average", font, ink);
  QImage& img = ScoreBox->Image();
  int y = 3;
  for (const gin::LeagueRow& r : view_.Rows) {
    DrawRight(img, scaled(LeagueRankRight), y, QString::fromStdString(gin::FormatPadded(r.Rank, "#0") + ". "), font, ink);
    DrawText(img, scaled(LeagueRankRight + LeagueNameGap), y, QString::fromStdString(r.Name), font, ink);
    DrawRight(img, scaled(LeagueWonRight), y, QString::fromStdString(gin::FormatPadded(r.Won, "###0")), font, ink);
    DrawRight(img, scaled(LeagueLostRight), y, QString::fromStdString(gin::FormatPadded(r.Lost, "###0")), font, ink);
    DrawRight(img, scaled(LeagueForRight), y, QString::fromStdString(gin::FormatPadded(r.For, "######0")), font, ink);
    DrawRight(img, scaled(LeagueAgainstRight), y, QString::fromStdString(gin::FormatPadded(r.Against, "######0")), font,
              ink);
    DrawRight(img, scaled(LeagueAverageRight), y, QString::fromStdString(gin::FormatPadded(r.Average, "####0")), font,
              ink);
    y += line;
  }
}

void LeagueTableWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  if (onActivate) QTimer::singleShot(0, this, [this] { onActivate(); });
}

void LeagueTableWindow::reject() { Done->click(); }

// ---- opening them from the table ----

namespace {

// Centred over the table horizontally and over the main window vertically, 10 pixel rows lower.
void PlaceRecordsWindow(GinTable& table, QDialog& window) {
  const gin::Game& g = const_cast<GinTable&>(table).game();
  const double tx = g.TwipsPerPixelX, ty = g.TwipsPerPixelY;
  const int outerWidth = window.width() + 2 * g.Metrics.FrameX;
  const int outerHeight = window.height() + g.Metrics.Caption + 2 * g.Metrics.FrameY;
  const int left = static_cast<int>(platform::CInt(table.CentreDialogOnTable(outerWidth * tx, tx) / tx));
  const int top = static_cast<int>(platform::CInt(table.DialogTopTwips(outerHeight * ty) / ty));
  window.move(left, top);
}

template <typename Window>
void RunRecordsWindow(GinTable& table, Window& window, QPushButton* button, const std::string& spoken) {
  gin::Game& g = table.game();
  PlaceRecordsWindow(table, window);
  window.onActivate = [&table, &g, button, spoken] {
    table.SetMousePointer(0);
    if (g.PrefAutoDialog && !g.AutoPlayRunning) MovePointerTo(button->mapToGlobal(button->rect().center()));
    table.Say(spoken);
  };
  table.BoxOpened();
  if (!IsQuitting()) window.exec();
}

}  // namespace

void GinTable::ShowScoreboard(int kind) {
  ScoreboardWindow window(game_, kind == gin::ScoreboardRounds ? gin::ScoreboardRounds : gin::ScoreboardGames, this);
  if (game_.PrefNo3D)
    for (QWidget* w : {static_cast<QWidget*>(window.TitleBar), static_cast<QWidget*>(window.Heading),
                       static_cast<QWidget*>(window.GrandTotals)})
      ApplyDialogPanelStyle(w);
  window.onOk = [this] { ReturnCursorToPlay(); };
  ScoreboardOpen = &window;
  RunRecordsWindow(*this, window, window.OKButton, kind == gin::ScoreboardRounds ? "Round scoreboard" : "Game scoreboard");
  ScoreboardOpen = nullptr;
}

void GinTable::ShowHallOfFame() {
  HallOfFameWindow window(game_, this);
  window.onDone = [this] { ReturnCursorToPlay(); };
  RecordsOpen = &window;
  RunRecordsWindow(*this, window, window.Done, "Hall of fame.");
  RecordsOpen = nullptr;
}

void GinTable::ShowLeagueTable() {
  LeagueTableWindow window(game_, this);
  window.onDone = [this] { ReturnCursorToPlay(); };
  RecordsOpen = &window;
  RunRecordsWindow(*this, window, window.Done, window.View().SpokenText());
  RecordsOpen = nullptr;
}

}  // namespace table
