#include "bridge/ui/text_windows.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStringDecoder>
#include <algorithm>

#include "bridge/game/game.h"
#include "platform/runtime/paths.h"

namespace bridge::ui {

namespace {

constexpr double TwipsPerPx = 15.0;
int Px(double twips) { return static_cast<int>(twips / TwipsPerPx); }

QRect PrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

QString ProgramFile(const char* name) {
  return QString::fromStdString(platform::ProgramFolder()) + "/" + name;
}

// The window shows its text in a fixed-pitch font and never takes the focus from Exit.
QPlainTextEdit* TextBox(QWidget* parent, const char* name) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setEnabled(true);
  return b;
}

// A window without a control box, over the whole screen.
void FullScreen(QDialog& d, const QRect& screen) {
  d.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  d.setModal(true);
  d.setGeometry(screen.x(), screen.y(), screen.width(), screen.height());
}

}  // namespace

QString ReadTextLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.read(TextFileLimit);
  if (f.error() != QFileDevice::NoError) return {};
  auto utf8 = [](const QByteArray& b, QString& out) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder(b);
    return !decoder.hasError();
  };
  QString text;
  bool ok = utf8(bytes, text);
  // A cut through a character at the size limit is no reason to give up UTF-8.
  for (int cut = 1; !ok && bytes.size() == TextFileLimit && cut <= 3; ++cut) ok = utf8(bytes.chopped(cut), text);
  if (!ok) text = QString::fromLatin1(bytes);
  QString out;
  const QStringList lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith('\r')) line.chop(1);
    // The last piece is a line only when the file does not end with its line break.
    if (i == lines.size() - 1 && line.isEmpty()) break;
    out += line.left(TextLineLimit) + "\r\n";
  }
  return out;
}

// ---- FormSplash1 ----

FormSplash1::FormSplash1(Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName("FormSplash1");
  setWindowTitle("Trestlewick");
  LabelTitle = new QLabel("Trestlewick  -  contract bridge", this);
  LabelTitle->setObjectName("LabelTitle");
  QFont big = LabelTitle->font();
  big.setPointSize(20);
  big.setBold(true);
  LabelTitle->setFont(big);
  LabelTitle->adjustSize();
  TextIntro = TextBox(this, "TextIntro");
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(9.75);
  TextIntro->setFont(fixed);
  CommandExit = Button(this, "CommandExit", "Exit");
  connect(CommandExit, &QPushButton::clicked, this, [this] { CommandExit_Click(); });
}

void FormSplash1::Form_Load() { Form_Load(PrimaryScreen()); }

void FormSplash1::Form_Load(const QRect& screen) {
  FullScreen(*this, screen);
  const int w = screen.width(), h = screen.height();
  LabelTitle->move((w - LabelTitle->width()) / 2, h * 4 / 100);
  const QString text = ReadTextLines(ProgramFile("Intro.txt"));
  TextIntro->setPlainText(text);
  // As wide as the longest line with its two line-break characters, never wider than the screen.
  qsizetype longest = 0;
  for (const QString& line : text.split("\r\n")) longest = std::max(longest, line.size() + 2);
  const int width = std::min(Px(static_cast<double>(longest) * 120), w);
  TextIntro->setGeometry((w - width) / 2, h * 25 / 100, width, h / 2);
  CommandExit->adjustSize();
  CommandExit->move((w - CommandExit->width()) / 2, h * 90 / 100);
  CommandExit->setEnabled(true);
  CommandExit->setFocus();
}

void FormSplash1::CommandExit_Click() {
  if (g_.ShowIntroAgain == 6) {
    const auto answer = QMessageBox::question(this, QString(), "Show this Screen Again",
                                              QMessageBox::Yes | QMessageBox::No);
    g_.ShowIntroAgain = answer == QMessageBox::No ? 7 : 6;
  }
  hide();
  QDialog::done(QDialog::Accepted);
}

// Esc ends the window the way Exit does.
void FormSplash1::reject() { CommandExit_Click(); }

// ---- FormResume ----

FormResume::FormResume(bool& printedThisRun, QWidget* parent) : QDialog(parent), printed_(printedThisRun) {
  setObjectName("FormResume");
  setWindowTitle("Trestlewick");
  TextRes = TextBox(this, "TextRes");
  ComPrint = Button(this, "ComPrint", "Print");
  ComExit = Button(this, "ComExit", "Exit");
  connect(ComPrint, &QPushButton::clicked, this, [this] { ComPrint_Click(); });
  connect(ComExit, &QPushButton::clicked, this, [this] { accept(); });
}

int FormResume::FontSizeFor(int widthTwips) {
  // A size too small to read on a tiny screen is raised to the least the font can take.
  return std::max(((widthTwips / 82) / 10 - 2) / 2 * 2, 2);
}

void FormResume::Form_Load() { Form_Load(PrimaryScreen()); }

void FormResume::Form_Load(const QRect& screen) {
  FullScreen(*this, screen);
  const int w = screen.width(), h = screen.height();
  TextRes->setGeometry(w * 5 / 100, h * 5 / 100, w * 90 / 100, h * 75 / 100);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(FontSizeFor(static_cast<int>(TextRes->width() * TwipsPerPx)));
  TextRes->setFont(fixed);
  ComPrint->adjustSize();
  ComExit->adjustSize();
  ComPrint->move(w / 2 - Px(2000), h * 90 / 100);
  ComExit->move(w / 2 + Px(200), h * 90 / 100);
  ComExit->setEnabled(true);
  TextRes->setPlainText(ReadTextLines(ProgramFile("zelres.txt")));
}

void FormResume::ComPrint_Click() {
  if (printed_) return;
  QPrinter printer(QPrinter::HighResolution);
  // With no printer the dialog offers a PDF file, in the per-user data folder.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(platform::UserDataFolder("TX47K20")) + "/zelres.pdf");
  }
  const bool chosen = choosePrinter ? choosePrinter(printer) : [&] {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  }();
  if (!chosen) return;
  printed_ = true;
  TextRes->document()->print(&printer);
}

}  // namespace bridge::ui
