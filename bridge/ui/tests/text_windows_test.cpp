// The text windows of the bridge program, offscreen: reading their files (missing, unreadable,
// UTF-8, Latin-1, long lines, the size limit), the intro's geometry and its question, the author's
// text with its font size at two screen widths and its once-a-run print to a PDF, and the Why
// window's place, size and options.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "bridge/game/game.h"
#include "bridge/ui/main_window.h"
#include "bridge/ui/record_windows.h"
#include "bridge/ui/text_windows.h"
#include "platform/runtime/paths.h"
#include "bridge/ui/tests/test_support.h"

namespace bridge::ui {
namespace {

using testing_support::Shot;
using testing_support::WhileModal;

// Opening for writing truncates, so one path can serve case after case. A failed assertion here
// returns from this helper only; the calling test runs on.
void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(TextFiles, ReadLineByLineWithCrLfInUtf8OrLatin1WithinTheLimits) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/t.txt";
  struct Case {
    const char* name;
    QByteArray bytes;
    QString text;
  };
  // In "no final break" the last piece, "two", is not empty and so still counts as a line and gets
  // its CR LF. In "latin-1" the byte 0xE9 is followed by CR, which is not valid UTF-8, so the
  // whole file is decoded again as Latin-1. In "long line" 88 of the 600 characters are dropped
  // and the next line is untouched.
  const Case cases[] = {
      {"lf", "one\ntwo\n", "one\r\ntwo\r\n"},
      {"crlf", "one\r\n\r\ntwo\r\n", "one\r\n\r\ntwo\r\n"},
      {"no final break", "one\ntwo", "one\r\ntwo\r\n"},
      {"utf-8", "caf\xc3\xa9 \xe2\x99\xa0\n", QString::fromUtf8("caf\xc3\xa9 \xe2\x99\xa0\r\n")},
      {"latin-1", "caf\xe9\r\nna\xefve\r\n", QString::fromUtf8("caf\xc3\xa9\r\nna\xc3\xafve\r\n")},
      {"latin-1 at the end", "caf\xe9", QString::fromUtf8("caf\xc3\xa9\r\n")},
      {"long line", QByteArray(600, 'x') + "\nshort\n", QString(512, 'x') + "\r\nshort\r\n"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    Write(path, c.bytes);
    EXPECT_EQ(ReadTextLines(path), c.text) << c.name;
  }
  // A failed open returns a null QString, which compares equal to "".
  EXPECT_EQ(ReadTextLines(dir.path() + "/missing.txt"), "");
  EXPECT_EQ(ReadTextLines(dir.path()), "");  // a folder cannot be read

  // Past 1 MiB the rest is left unread; a character cut at the limit keeps the text UTF-8.
  QByteArray big = "x";
  while (big.size() < TextFileLimit + 100) big += "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\n";
  Write(path, big);
  const QString text = ReadTextLines(path);
  EXPECT_TRUE(text.startsWith(QString::fromUtf8("x\xc3\xa9")));
  // Read as Latin-1, each lead byte 0xC3 would become this very character, so its absence shows
  // which decoding was used.
  EXPECT_FALSE(text.contains(QChar(0xc3)));  // never read as Latin-1
  // The limit counts bytes and the size counts characters. Each 15-byte line becomes seven letters
  // and CR LF, 9 characters, so the 69,905 lines that fit give about 629,000. As Latin-1 they
  // would give 16 characters a line and pass the limit.
  EXPECT_LT(text.size(), TextFileLimit);
}

// Gives each test its own empty temporary folder as both program folder and data folder. The
// windows look up their text files when Form_Load runs, so a test must write the file before that
// call.
class TextWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    platform::SetProgramFolder(folder.path().toStdString());
    g.DataFolder = folder.path().toStdString();
  }
  // The program folder is set outside the fixture and would outlast it, so it is reset here,
  // before the member folder is destroyed and its files are deleted.
  void TearDown() override { platform::SetProgramFolder(""); }
  QTemporaryDir folder;
  Game g;
};

TEST_F(TextWindows, TheIntroIsPlacedByTheScreenAndAsksAgainOnlyUntilAnsweredNo) {
  Write(folder.path() + "/Intro.txt", "Hello\r\nA longer line of the intro\r\n");
  FormSplash1 f(g);
  f.Form_Load(QRect(0, 0, 1000, 800));
  EXPECT_EQ(f.geometry(), QRect(0, 0, 1000, 800));
  // The text box keeps line breaks as separate blocks and hands them back as a single "\n", so the
  // CR LF of the reader does not show here.
  EXPECT_EQ(f.TextIntro->toPlainText(), "Hello\nA longer line of the intro\n");
  // 26 characters and the two line-break characters, 120 twips each.
  EXPECT_EQ(f.TextIntro->geometry(), QRect((1000 - 224) / 2, 200, 224, 400));
  // The heights are whole percentages of the 800 pixel screen: Exit at 90 percent is 720 and the
  // title at 4 percent is 32.
  EXPECT_EQ(f.CommandExit->y(), 720);
  EXPECT_EQ(f.LabelTitle->y(), 32);
  EXPECT_TRUE(f.CommandExit->isEnabled());
  Shot(f, "intro");
  EXPECT_DOUBLE_EQ(f.TextIntro->font().pointSizeF(), 9.75);
  // The font may only have been asked for by family, so the pitch of the font actually matched
  // counts as well.
  EXPECT_TRUE(f.TextIntro->font().fixedPitch() || QFontInfo(f.TextIntro->font()).fixedPitch());

  // 6 makes Exit ask first. Yes would leave it at 6, while No turns it into 7, which closes
  // without a question.
  g.ShowIntroAgain = 6;
  struct Asked {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int times = 0;
  } asked;
  // Runs inside the message box's own event loop, so clicking No is what lets the Exit click below
  // return. The count is carried over from the previous value, because the assignment replaces the
  // whole record.
  auto answerNo = [&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    asked = {box->text(), box->windowTitle(), box->icon(), asked.times + 1};
    box->button(QMessageBox::No)->click();
  };
  f.show();
  WhileModal([&] { f.CommandExit->click(); }, answerNo);
  EXPECT_EQ(asked.times, 1);
  EXPECT_EQ(asked.text, "Show this Screen Again");
  EXPECT_EQ(asked.title, "");
  EXPECT_EQ(asked.icon, QMessageBox::Question);
  EXPECT_EQ(g.ShowIntroAgain, 7);
  EXPECT_FALSE(f.isVisible());

  // Answered No: the next intro closes without asking.
  FormSplash1 again(g);
  again.Form_Load(QRect(0, 0, 1000, 800));
  again.show();
  // With 7 stored the click returns without entering an event loop, so the timer gets no chance to
  // fire and the count must stay at 1.
  WhileModal([&] { again.CommandExit->click(); }, answerNo);
  EXPECT_EQ(asked.times, 1);
  EXPECT_FALSE(again.isVisible());
}

TEST_F(TextWindows, AMissingFileOrALongLineStillOpensTheIntroWithinTheScreen) {
  FormSplash1 empty(g);
  // No Intro.txt has been written yet, so this load takes the missing-file path.
  empty.Form_Load(QRect(0, 0, 800, 600));
  EXPECT_EQ(empty.TextIntro->toPlainText(), "");
  Write(folder.path() + "/Intro.txt", QByteArray(5000, 'y') + "\n");
  FormSplash1 wide(g);
  wide.Form_Load(QRect(0, 0, 800, 600));
  // The line is cut to 512 characters, and with its two line-break characters it would need 514 *
  // 120 / 15 = 4112 pixels. The width is therefore held to the screen's 800 and the left edge
  // comes out at 0.
  EXPECT_EQ(wide.TextIntro->geometry(), QRect(0, 150, 800, 300));
  EXPECT_EQ(wide.TextIntro->toPlainText().size(), 513);
}

TEST_F(TextWindows, TheAuthorsTextSizesItsFontByTheScreenAndPrintsOnceARun) {
  Write(folder.path() + "/zelres.txt", "About the author\nwho wrote this\n");
  // Every FormResume below holds a reference to this one flag, as the main window's would, so a
  // print from one window blocks the others.
  bool printed = false;
  struct Screen {
    QRect screen;
    QRect text;
    int points, print, exit, top;
  };
  // For the first screen the text is 1728 pixels or 25920 twips wide: 25920 / 82 = 316, / 10 = 31,
  // less 2 is 29, rounded down to the even 28. The buttons stand 2000 twips (133 pixels) left and
  // 200 twips (13 pixels) right of the middle.
  const Screen screens[] = {
      {{0, 0, 1920, 1080}, {96, 54, 1728, 810}, 28, 960 - 133, 960 + 13, 972},
      {{0, 0, 1024, 768}, {51, 38, 921, 576}, 14, 512 - 133, 512 + 13, 691},
  };
  for (const Screen& s : screens) {
    FormResume f(printed);
    f.Form_Load(s.screen);
    EXPECT_EQ(f.geometry(), s.screen);
    EXPECT_EQ(f.TextRes->geometry(), s.text);
    EXPECT_EQ(f.TextRes->font().pointSize(), s.points);
    EXPECT_EQ(f.ComPrint->pos(), QPoint(s.print, s.top));
    EXPECT_EQ(f.ComExit->pos(), QPoint(s.exit, s.top));
    EXPECT_EQ(f.TextRes->toPlainText(), "About the author\nwho wrote this\n");
    if (s.points == 14) Shot(f, "resume");
  }
  EXPECT_EQ(FormResume::FontSizeFor(25920), 28);
  EXPECT_EQ(FormResume::FontSizeFor(13815), 14);
  // 1000 / 82 / 10 is 1, and less 2 the formula gives 0, which the lower bound raises to 2.
  EXPECT_EQ(FormResume::FontSizeFor(1000), 2);  // never below a size the font can take

  FormResume f(printed);
  f.Form_Load(QRect(0, 0, 1024, 768));
  const QString pdf = folder.path() + "/out.pdf";
  int asked = 0;
  bool print = false;
  // Stands in for the printer dialog. It names the PDF even when it answers false, so a missing
  // file after the first click shows that nothing was printed, not that the output went elsewhere.
  f.choosePrinter = [&](QPrinter& printer) {
    ++asked;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return print;
  };
  f.ComPrint->click();  // cancelled: nothing printed, and it does not count
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(QFile::exists(pdf));
  print = true;
  f.ComPrint->click();
  EXPECT_EQ(asked, 2);
  QFile out(pdf);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_TRUE(out.read(5) == "%PDF-");
  out.close();
  // Removed so that the last check can tell whether the second window wrote it again.
  QFile::remove(pdf);
  FormResume later(printed);
  later.Form_Load(QRect(0, 0, 1024, 768));
  later.choosePrinter = f.choosePrinter;
  later.ComPrint->click();  // once a run
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(TextWindows, TheResumeItemIsCheckedWhileTheAuthorsTextIsOpen) {
  // The main window loads from the real program folder, so the temporary one is replaced for this
  // test; the data folder stays temporary.
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  MDIKELV w(g);
  g.ops = &w;
  ASSERT_TRUE(w.Form_Load());
  bool checkedWhileOpen = false;
  QString text;
  // The trigger returns only after the text window has closed, so the check mark and the text have
  // to be picked up while it is open.
  WhileModal([&] { w.Menu("MenuShowResume")->trigger(); },
             [&](QWidget* d) {
               auto* r = dynamic_cast<FormResume*>(d);
               ASSERT_NE(r, nullptr);
               checkedWhileOpen = w.Menu("MenuShowResume")->isChecked();
               text = r->TextRes->toPlainText();
               r->ComExit->click();
             });
  EXPECT_TRUE(checkedWhileOpen);
  EXPECT_FALSE(w.Menu("MenuShowResume")->isChecked());
  EXPECT_TRUE(text.startsWith("About the author"));  // the program's own file
}

TEST_F(TextWindows, TheWhyWindowTakesItsStoredPlaceAndSizeAndSizesItsTextInCharacters) {
  platform::SetProgramFolder(SUITE_PROGRAM_DIR);
  MDIKELV w(g);
  g.ops = &w;
  ASSERT_TRUE(w.Form_Load());
  // Twips, at 15 to the pixel: the first pair is the maximized place (100, 50), the second the
  // normal one (20, 10).
  g.WhyPlace = {1500, 750, 300, 150};
  g.WhySize = {3600, 4800, 0, 0};  // maximized 3600 high, 4800 wide; normal as on a first run
  g.ShowWhat = false;
  g.WhyText = "because";
  FormWhy* why = w.why();
  EXPECT_FALSE(why->OptionWhatWhy->isVisible() || why->OptionWhyWhat->isVisible());
  w.Menu("MenuWhy")->trigger();
  QMdiSubWindow* frame = w.SubWindowOf(why);
  ASSERT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->geometry(), QRect(100, 50, 320, 240));
  EXPECT_TRUE(why->OptionWhy->isChecked());
  EXPECT_EQ(why->TextWhy->toPlainText(), "because");
  // 40 columns of 120 twips, 15 lines of 240 less 2.
  EXPECT_EQ(why->TextWhy->size(), QSize(320, 13 * 16));
  Shot(w, "why-window");
  frame->resize(250, 200);  // 31 columns, 12 lines
  // 250 pixels are 3750 twips, or 31 whole columns of 8 pixels; 200 pixels are 3000 twips, or 12
  // lines, less 2, of 16 pixels.
  EXPECT_EQ(why->TextWhy->size(), QSize(248, 10 * 16));
  EXPECT_FALSE(why->OptionWhatWhy->isVisible() || why->OptionWhyWhat->isVisible());

  // A normal main window on a first run: the least usable size, at the normal place.
  g.MainWindowState = 0;
  why->ResizeFromMdi();
  EXPECT_EQ(frame->geometry(),
            QRect(20, 10, FormWhy::LeastWidthTwips / 15, FormWhy::LeastHeightTwips / 15));
  EXPECT_GT(why->TextWhy->height(), 0);
  // Minimized: nothing moves.
  g.MainWindowState = 1;
  frame->move(7, 7);
  why->ResizeFromMdi();
  EXPECT_EQ(frame->pos(), QPoint(7, 7));

  why->OptionWhat->click();
  EXPECT_TRUE(g.ShowWhat);
  why->OptionWhy->click();
  EXPECT_FALSE(g.ShowWhat);
  EXPECT_EQ(why->TextWhy->toPlainText(), "because");
  // Reloaded with "What" chosen, the window opens on "What".
  w.Menu("MenuWhy")->trigger();
  // Set between the two triggers, so the opening choice has to come from the stored flag and not
  // from a click.
  g.ShowWhat = true;
  g.MainWindowState = 2;
  w.Menu("MenuWhy")->trigger();
  EXPECT_TRUE(why->OptionWhat->isChecked());
  EXPECT_EQ(why->TextWhy->toPlainText().toStdString(), g.WhatText + g.WhatTextTail);
}

}  // namespace
}  // namespace bridge::ui
