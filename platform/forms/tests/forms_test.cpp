// The forms layer on Qt's offscreen platform: raster copies, pauses and the quitting flag, the
// picture loader's refusals, fonts, metrics and the picture area's persistent drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <memory>

#include "platform/forms/events.h"
#include "platform/forms/instance_lock.h"
#include "platform/forms/metrics.h"
#include "platform/forms/picture_area.h"
#include "platform/forms/picture_loader.h"
#include "platform/forms/raster.h"
#include "platform/forms/text.h"

using namespace platform::forms;

namespace {

// The application lives from before the first test to after the last, and is gone before
// the program's static objects are destroyed.
int argc = 1;
// Qt takes argc by reference and keeps using argv, so both stay at file scope and outlive the
// application object.
char appName[] = "forms_test";
char* argv[] = {appName, nullptr};
// Empty until the environment's SetUp runs, so nothing may call App() during static initialisation
// or after TearDown.
std::unique_ptr<QApplication> app;
class QtEnvironment : public ::testing::Environment {
  void SetUp() override { app = std::make_unique<QApplication>(argc, argv); }
  void TearDown() override { app.reset(); }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment and deletes it, so this pointer must not be deleted here.
[[maybe_unused]] ::testing::Environment* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

QApplication& App() { return *app; }

class FormsTest : public ::testing::Test {
 protected:
  // The quitting flag outlives a test. Left set by an earlier one, it would make each later Pause
  // return at once and spoil the timing checks.
  void SetUp() override {
    App();
    SetQuitting(false);
  }
};

// Every pixel has its own colour, so a copy that is off by one in either direction shows up: (1,
// 1) is (60, 60, 15) and (3, 3) is (180, 180, 15).
QImage Checker() {
  QImage src = MakeBackingImage(4, 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) SetPixel(src, x, y, qRgb(x * 60, y * 60, 0x0F));
  return src;
}

// Processor time used by the whole process, not time elapsed; a sleeping process hardly advances
// it.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

TEST_F(FormsTest, RasterCopiesCombinePixelsAndClipAtEveryEdge) {
  const QImage src = Checker();
  struct Case {
    RasterOp op;
    QRgb target, expectAt11;
  } cases[] = {
      {RasterOp::Copy, qRgb(1, 2, 3), qRgb(60, 60, 0x0F)},
      {RasterOp::NotCopy, qRgb(1, 2, 3), qRgb(255 - 60, 255 - 60, 0xF0)},
      {RasterOp::And, qRgb(0xFF, 0x0F, 0x0C), qRgb(60 & 0xFF, 60 & 0x0F, 0x0F & 0x0C)},
  };
  // The source's (0, 0) lands on the target's (2, 2), so target (3, 3) shows source (1, 1). For
  // And, green is 60 & 15 = 12 and blue 15 & 12 = 12; for NotCopy, red is 255 - 60 = 195.
  for (const auto& c : cases) {
    QImage target = MakeBackingImage(6, 6, c.target);
    BitBlt(target, 2, 2, 4, 4, src, 0, 0, c.op);
    EXPECT_EQ(PixelAt(target, 3, 3), c.expectAt11 | 0xFF000000u);
    EXPECT_EQ(PixelAt(target, 1, 1), c.target | 0xFF000000u) << "outside the copy stays";
  }
  // A copy reaching past the target's top-left and the source's bottom-right draws only what
  // lies inside both.
  QImage target = MakeBackingImage(3, 3, qRgb(9, 9, 9));
  // With the target origin at -1, target (x, y) takes source (x + 1, y + 1). The 10 x 10 request
  // is larger than both images, so all four edges have to be clipped.
  BitBlt(target, -1, -1, 10, 10, src, 0, 0, RasterOp::Copy);
  EXPECT_EQ(PixelAt(target, 0, 0), src.pixel(1, 1));
  EXPECT_EQ(PixelAt(target, 2, 2), src.pixel(3, 3));
  BitBlt(target, 0, 0, 3, 3, src, 3, 3, RasterOp::Copy);  // only one source pixel is left
  EXPECT_EQ(PixelAt(target, 0, 0), src.pixel(3, 3));
  EXPECT_EQ(PixelAt(target, 1, 1), src.pixel(2, 2)) << "unchanged from the copy before";
}

// The first two checks fix the byte order in each direction. The round trip alone would not, since
// two conversions that both swapped red and blue would still give back 0x123456.
TEST_F(FormsTest, StoredColoursKeepRedInTheLowByte) {
  EXPECT_EQ(FromStoredColour(0x808000), qRgb(0, 128, 128));
  EXPECT_EQ(ToStoredColour(qRgb(128, 128, 0)), 0x008080);
  EXPECT_EQ(ToStoredColour(FromStoredColour(0x123456)), 0x123456);
}

TEST_F(FormsTest, PauseWaitsOnATimerWithoutBurningTheProcessor) {
  QElapsedTimer wall;
  wall.start();
  const double cpu0 = CpuSeconds();
  Pause(300);
  // The lower bound leaves 5 ms for a timer that fires slightly early, the upper one leaves room
  // for a busy machine. A loop that spun for the whole 300 ms would use about 0.3 s of processor
  // time, twice what is allowed below.
  EXPECT_GE(wall.elapsed(), 295);
  EXPECT_LT(wall.elapsed(), 2000);
  EXPECT_LT(CpuSeconds() - cpu0, 0.15) << "a pause sleeps in the event loop";
}

// Each part starts a 5 second pause and ends it from a timer after 50 ms. The timer can fire only
// if Pause runs the event loop, so finishing within a second proves both the delivery and the
// early end.
TEST_F(FormsTest, PausesEndAtOnceOnRequestStopOrQuitting) {
  QElapsedTimer wall;
  wall.start();
  QTimer::singleShot(50, [] { EndPauses(); });
  Pause(5000);
  EXPECT_LT(wall.elapsed(), 1000);

  wall.restart();
  bool stop = false;
  QTimer::singleShot(50, [&] { stop = true; });
  // Nothing tells the pause that the flag has changed; it has to ask the predicate again while it
  // waits.
  Pause(5000, [&] { return stop; });
  EXPECT_LT(wall.elapsed(), 1000);

  wall.restart();
  QTimer::singleShot(50, [] { SetQuitting(true); });
  Pause(5000);
  EXPECT_LT(wall.elapsed(), 1000);
  wall.restart();
  Pause(5000);  // while quitting, a new pause returns at once
  EXPECT_LT(wall.elapsed(), 100);
  SetQuitting(false);
}

// The timers capture a local by reference, so both must have fired before the test returns. One
// DoEvents call has to be enough for the timer that is already due.
TEST_F(FormsTest, EventsRunDuringAPause) {
  int fired = 0;
  QTimer::singleShot(20, [&] { ++fired; });
  Pause(120);
  EXPECT_EQ(fired, 1);
  QTimer::singleShot(0, [&] { ++fired; });
  DoEvents();
  EXPECT_EQ(fired, 2);
}

TEST_F(FormsTest, PictureLoaderReadsByContentAndRefusesBadFiles) {
  QTemporaryDir dir;
  const QString good = dir.filePath("Small.WMF");
  QImage img = MakeBackingImage(5, 3, qRgb(10, 20, 30));
  // The format is given explicitly because the name ends in .WMF: the loader has to recognise PNG
  // data whatever the suffix says.
  ASSERT_TRUE(img.save(good, "PNG"));
  std::string error;
  auto loaded = LoadPicture(good.toStdString(), &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->size(), QSize(5, 3));
  EXPECT_EQ(loaded->pixel(2, 1), qRgb(10, 20, 30));

  EXPECT_FALSE(LoadPicture(dir.filePath("missing.png").toStdString(), &error));
  EXPECT_FALSE(LoadPicture("", &error));
  EXPECT_FALSE(LoadPicture(dir.path().toStdString(), &error)) << "a folder is no picture";

  const QString garbage = dir.filePath("broken.wmf");
  {
    // The inner scope closes the file, so all 5000 bytes are on disk before the loader reads it.
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(5000, '\x7f'));
  }
  EXPECT_FALSE(LoadPicture(garbage.toStdString(), &error));
  EXPECT_FALSE(error.empty());

  const QString big = dir.filePath("big.png");
  ASSERT_TRUE(MakeBackingImage(300, 20, 0).save(big, "PNG"));
  // One limit is tested at a time. The width of 300 breaks the limit of 200 first; then the
  // dimension limit is raised well above it, so that only the 10 byte limit can refuse the file.
  PictureLimits tight;
  tight.MaxDimension = 200;
  EXPECT_FALSE(LoadPicture(big.toStdString(), &error, tight)) << "too wide for the limit";
  tight.MaxDimension = 16384;
  tight.MaxFileBytes = 10;
  EXPECT_FALSE(LoadPicture(big.toStdString(), &error, tight)) << "too many bytes";
}

TEST_F(FormsTest, ProgramFontsMapToInstalledFamilies) {
  // The narrow dialog faces take the condensed face where it is installed.
  const QString narrow =
      QFontDatabase::families().contains("DejaVu Sans Condensed", Qt::CaseInsensitive) ? "DejaVu Sans Condensed"
                                                                                        : "DejaVu Sans";
  // The expectations follow the fonts of the machine, but the DejaVu Sans and DejaVu Sans Mono
  // families have to be installed for the usability checks to pass.
  EXPECT_EQ(MapFontFamily("MS Sans Serif"), narrow);
  EXPECT_EQ(MapFontFamily("Small Fonts"), narrow);
  EXPECT_EQ(MapFontFamily("Arial"), "DejaVu Sans");
  EXPECT_EQ(MapFontFamily("Courier"), "DejaVu Sans Mono");
  EXPECT_TRUE(IsFontUsable("MS Sans Serif"));
  EXPECT_TRUE(IsFontUsable("Courier"));
  const QFont f = MakeFont("MS Sans Serif", 8.25);
  EXPECT_GT(TextWidth(f, "Stock:999"), 30);
  // Height counts lines and width takes the longest one, so the short first line must not affect
  // the second result.
  EXPECT_EQ(TextHeight(f, "a\nb"), 2 * TextHeight(f, "a"));
  EXPECT_EQ(TextWidth(f, "short\nlonger line"), TextWidth(f, "longer line"));
}

// An inch has 1440 twips: 1440 / 96 = 15 and 1440 / 120 = 12. The pixel scale is relative to 96
// dpi, so 120 / 96 = 1.25.
TEST_F(FormsTest, MetricsGiveFifteenTwipsAt96Dpi) {
  ScreenMetrics m;
  EXPECT_DOUBLE_EQ(m.TwipsPerPixelX(), 15.0);
  m.DotsPerInchX = 120;
  EXPECT_DOUBLE_EQ(m.TwipsPerPixelX(), 12.0);
  EXPECT_DOUBLE_EQ(m.PixelScaleX(), 1.25);
  ScreenMetrics fixed;
  fixed.ScreenWidth = 1280;
  OverrideScreenMetrics(fixed);
  EXPECT_EQ(CurrentScreenMetrics().ScreenWidth, 1280);
  // The override holds for the whole process, so it is lifted here before later tests read the
  // metrics.
  OverrideScreenMetrics(std::nullopt);
  EXPECT_GT(CurrentScreenMetrics().ScreenWidth, 0);
}

TEST_F(FormsTest, PictureAreaKeepsItsDrawingAndPaintsOnlyTheImage) {
  QWidget top;
  top.resize(200, 200);
  // Declared after its parent, the area is destroyed first and takes itself off the parent's child
  // list. In the other order the parent would delete an object that lives on the stack.
  PictureArea area("Table", &top);
  area.SetBackColor(qRgb(0, 128, 0));
  area.SetAreaGeometry(10, 10, 40, 30);
  area.Cls();
  // The red square covers 5 to 14 in both directions, so (7, 7) lies inside it and (30, 20) on the
  // background.
  FillRect(area.Image(), 5, 5, 10, 10, qRgb(255, 0, 0));
  top.show();
  area.Refresh();
  QApplication::processEvents();
  // The grab is converted to 32-bit RGB so that its pixels compare directly with qRgb values.
  const QImage shown = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown.pixel(7, 7), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(30, 20), qRgb(0, 128, 0));
  // Column 55 lies beyond the old width of 40 and so is new room, while (7, 7) is inside both the
  // old and the new size.
  area.SetAreaGeometry(10, 10, 60, 20);  // grows wider, shrinks lower
  EXPECT_EQ(area.Image().size(), QSize(60, 20));
  EXPECT_EQ(area.Image().pixel(7, 7), qRgb(255, 0, 0)) << "the drawing persists";
  EXPECT_EQ(area.Image().pixel(55, 5), qRgb(0, 128, 0)) << "new room takes the back colour";
}

TEST_F(FormsTest, DoubleClickRaisesOnlyDblClickForTheSecondPress) {
  QWidget top;
  top.resize(100, 100);
  PictureArea area("PlayerArea", &top);
  area.SetAreaGeometry(0, 0, 100, 100);
  top.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
  int downs = 0, ups = 0, dbl = 0, lastButton = 0, lastShift = 0;
  // The button and shift codes are noted only here. As this handler runs once, the values checked
  // at the end come from the first press.
  area.onMouseDown = [&](int b, int s, int, int) {
    ++downs;
    lastButton = b;
    lastShift = s;
  };
  area.onMouseUp = [&](int, int, int, int) { ++ups; };
  area.onDblClick = [&] { ++dbl; };
  // What a double click brings: press, release, the double click, release.
  QTest::mousePress(&area, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
  QTest::mouseRelease(&area, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
  QTest::mouseDClick(&area, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
  QTest::mouseRelease(&area, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
  EXPECT_EQ(dbl, 1);
  EXPECT_EQ(downs, 1) << "the second press is only the double click";
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(lastButton, 2);
  EXPECT_EQ(lastShift, 1);
}

// The codes are bits that add up: left and right give 1 + 2 = 3, Alt and Shift give 4 + 1 = 5.
TEST_F(FormsTest, ButtonsAndShiftKeysKeepTheGesturesCodes) {
  EXPECT_EQ(PictureArea::ButtonCode(Qt::LeftButton), 1);
  EXPECT_EQ(PictureArea::ButtonCode(Qt::RightButton), 2);
  EXPECT_EQ(PictureArea::ButtonCode(Qt::MiddleButton), 4);
  EXPECT_EQ(PictureArea::ButtonCode(Qt::LeftButton | Qt::RightButton), 3);
  EXPECT_EQ(PictureArea::ShiftCode(Qt::ShiftModifier), 1);
  EXPECT_EQ(PictureArea::ShiftCode(Qt::ControlModifier), 2);
  EXPECT_EQ(PictureArea::ShiftCode(Qt::AltModifier), 4);
  EXPECT_EQ(PictureArea::ShiftCode(Qt::AltModifier | Qt::ShiftModifier), 5);
}

TEST_F(FormsTest, OneCopyLockRefusesALiveHolderAndTakesOverADeadOne) {
  QTemporaryDir runtime;
  // The lock file's place follows this variable. Pointing it at a temporary folder keeps the test
  // away from the lock of a program that is really running.
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  ReleaseProgramLock();
  const QString path = QString::fromStdString(ProgramLockPath("locktest"));
  EXPECT_TRUE(path.startsWith(runtime.path()));
  {
    // A lock left by a process that no longer runs is stale.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The lines are those of a QLockFile: process number, program name, host name. The number is
    // far above what Linux hands out, so no running process can match it.
    stale.write("2147480000\nlocktest\n\n");
    stale.close();
    EXPECT_FALSE(AnotherCopyRunning("locktest"));
    EXPECT_FALSE(AnotherCopyRunning("locktest")) << "this copy's own lock";
    // This copy holds the lock after the calls above. Unless it lets go, the next block's tryLock
    // could not succeed.
    ReleaseProgramLock();
  }
  {
    // A live holder (another lock on the file) means another copy.
    QLockFile other(path);
    // A timeout of 0 tries once without waiting. The holder recorded in the file is this very
    // process, which is alive, so the lock cannot be taken for a stale one.
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_TRUE(AnotherCopyRunning("locktest"));
    other.unlock();
    EXPECT_FALSE(AnotherCopyRunning("locktest"));
    ReleaseProgramLock();
  }
  qputenv("XDG_RUNTIME_DIR", saved);
}
