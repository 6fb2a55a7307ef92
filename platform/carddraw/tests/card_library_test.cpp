// The card library as the bridge program loads it from the program folder.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "platform/carddraw/card_library.h"

namespace {

using platform::carddraw::CardLibrary;
using Result = CardLibrary::LoadResult;

constexpr int W = 71, H = 96;
const char* SuitNames[] = {"club", "diamond", "heart", "spade"};
const char* RankNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};

QImage Blank(QRgb fill = qRgb(1, 2, 3)) {
  QImage img(W + 20, H + 20, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

QImage Drawn(CardLibrary& lib, int index, int mode, unsigned colour = 0) {
  QImage img = Blank();
  lib.cdtDraw(img, 10, 10, index, mode, colour);
  return img.copy(10, 10, W, H);
}

// Mean difference of two pictures, 0..255, over a coarse grid.
double Distance(const QImage& a, const QImage& b) {
  double sum = 0;
  int n = 0;
  for (int y = 2; y < H; y += 3)
    for (int x = 2; x < W; x += 3, ++n) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * n);
}

class CardLibraryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "carddraw_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
  }
};

TEST_F(CardLibraryTest, StartReportsTheCardSizeAndTheFacesAndBacksAreTheRightPictures) {
  CardLibrary lib;
  ASSERT_EQ(lib.Load(SUITE_PROGRAM_DIR), Result::Loaded);
  // Before start nothing is drawn.
  EXPECT_EQ(Drawn(lib, 0, 0), Blank().copy(10, 10, W, H));
  int w = 0, h = 0;
  EXPECT_NE(lib.cdtInit(w, h), 0);
  EXPECT_EQ(w, 71);
  EXPECT_EQ(h, 96);

  // Each face is the deck's picture of its rank and suit: closest to its own element.
  QSvgRenderer deck(QString(SVG_DECK));
  ASSERT_TRUE(deck.isValid());
  std::vector<QImage> faces, expected;
  for (int i = 0; i < 52; ++i) {
    faces.push_back(Drawn(lib, i, 0));
    QImage e(W, H, QImage::Format_RGB32);
    e.fill(Qt::white);
    QPainter p(&e);
    deck.render(&p, QString("%1_%2").arg(SuitNames[i % 4], RankNames[i / 4]), QRectF(0, 0, W, H));
    p.end();
    expected.push_back(e);
  }
  for (int i = 0; i < 52; ++i) {
    int best = -1;
    double bestDistance = 1e9;
    for (int j = 0; j < 52; ++j) {
      const double d = Distance(faces[static_cast<size_t>(i)], expected[static_cast<size_t>(j)]);
      if (d < bestDistance) bestDistance = d, best = j;
    }
    EXPECT_EQ(best, i) << "index " << i;
    EXPECT_LT(bestDistance, 12.0) << "index " << i;
    // A face fills its cell: no ground colour shows at the corners, whatever the colour.
    const QImage onRed = Drawn(lib, i, 0, 0x0000FF);
    EXPECT_GT(qGreen(onRed.pixel(0, 0)), 100) << "index " << i;
    EXPECT_GT(qBlue(faces[static_cast<size_t>(i)].pixel(W - 1, H - 1)), 100) << "index " << i;
  }

  // Thirteen different backs; the colour grounds the corners, the middle is the back's own.
  std::vector<QImage> backs;
  for (int i = 53; i <= 65; ++i) {
    const QImage onBlue = Drawn(lib, i, 1, 0xFF0000);
    const QImage onGreen = Drawn(lib, i, 1, 0x00FF00);
    EXPECT_EQ(onBlue.pixel(0, 0), qRgb(0, 0, 255)) << "back " << i;
    EXPECT_EQ(onGreen.pixel(0, 0), qRgb(0, 255, 0)) << "back " << i;
    EXPECT_EQ(onBlue.pixel(W / 2, H / 2), onGreen.pixel(W / 2, H / 2)) << "back " << i;
    for (const QImage& other : backs) EXPECT_GT(Distance(onBlue, other), 3.0) << "back " << i;
    backs.push_back(onBlue);
  }

  // Anything else draws nothing, and nothing outside the picture.
  const QImage untouched = Blank().copy(10, 10, W, H);
  for (auto [index, mode] : {std::pair{52, 0}, {52, 1}, {66, 1}, {-1, 0}, {-1, 1}, {53, 0}, {0, 1}, {0, 2}, {60, 2}})
    EXPECT_EQ(Drawn(lib, index, mode), untouched) << index << " mode " << mode;
  QImage edge = Blank();
  EXPECT_NE(lib.cdtDraw(edge, -60, edge.height() - 20, 12, 0, 0), 0);  // clipped, not out of bounds
  QImage null;
  EXPECT_EQ(lib.cdtDraw(null, 0, 0, 12, 0, 0), 0);

  // After the end nothing is drawn, and a new start draws again.
  lib.cdtTerm();
  EXPECT_EQ(Drawn(lib, 5, 0), untouched);
  lib.cdtInit(w, h);
  EXPECT_EQ(Drawn(lib, 5, 0), faces[5]);
  lib.cdtTerm();
}

TEST_F(CardLibraryTest, AMissingUnloadableOrIncompleteLibraryIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString();
  const std::string file = folder + "/cards.dll";
  {
    CardLibrary lib;
    EXPECT_EQ(lib.Load(folder), Result::Missing);
    int w = 0, h = 0;
    EXPECT_EQ(lib.cdtInit(w, h), 0);
    QImage img = Blank();
    EXPECT_EQ(lib.cdtDraw(img, 0, 0, 1, 0, 0), 0);
  }
  std::ofstream(file) << "not a library";
  {
    CardLibrary lib;
    EXPECT_EQ(lib.Load(folder), Result::NotLoadable);
    EXPECT_FALSE(lib.IsLoaded());
  }
  std::filesystem::copy_file(LACKING_CALL_LIBRARY, file, std::filesystem::copy_options::overwrite_existing);
  {
    CardLibrary lib;
    EXPECT_EQ(lib.Load(folder), Result::LacksCall);
    EXPECT_FALSE(lib.IsLoaded());
  }
  // The folder's own file counts, not one the loader would find elsewhere.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  CardLibrary lib;
  EXPECT_EQ(lib.Load(folder), Result::Missing);
}

}  // namespace
