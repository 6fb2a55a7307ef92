// The card-image sheets the build generates: four sheets of 13 x 5 cells of the card size
// (plus the margin), readable by the picture loader under their names, with a distinct face in
// every card cell, framed backs and the status icons where the status bar looks for them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <set>

#include "gin/layout.h"
#include "platform/forms/picture_loader.h"
#include "platform/runtime/paths.h"

namespace {

int argc = 1;
char appName[] = "card_sheet_tests";
char* argv[] = {appName, nullptr};
std::unique_ptr<QGuiApplication> app;
class QtEnvironment : public ::testing::Environment {
  void SetUp() override { app = std::make_unique<QGuiApplication>(argc, argv); }
  void TearDown() override { app.reset(); }
};
[[maybe_unused]] ::testing::Environment* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

void App() {}

QImage Cell(const QImage& sheet, int w, int h, int col, int row) { return sheet.copy(col * w, row * h, w - 1, h); }

}  // namespace

TEST(CardSheets, FourSheetsOfThirteenByFiveCells) {
  App();
  for (int width : {58, 72, 90, 112}) {
    SCOPED_TRACE(width);
    const int h = gin::CardHeightFor(width);
    const std::string path = platform::ConvertPath(SUITE_PROGRAM_DIR, gin::CardSheetFileFor(width));
    std::string error;
    auto sheet = platform::forms::LoadPicture(path, &error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->width(), 13 * width + 2);
    EXPECT_EQ(sheet->height(), 5 * h + 2);

    // 52 faces and two jokers, all different pictures.
    std::set<QByteArray> seen;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 13; ++col) {
        const QImage cell = Cell(*sheet, width, h, col, row);
        seen.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes()));
      }
    EXPECT_EQ(seen.size(), 52u);
    // Hearts are red and spades black: row 2 must hold more red than row 3.
    auto redness = [&](int row) {
      long red = 0;
      const QImage ace = Cell(*sheet, width, h, 0, row);
      for (int y = 0; y < ace.height(); ++y)
        for (int x = 0; x < ace.width(); ++x) {
          const QRgb c = ace.pixel(x, y);
          if (qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90) ++red;
        }
      return red;
    };
    EXPECT_GT(redness(2), 20);
    EXPECT_EQ(redness(3), 0);

    // Every back cell is framed in black and differs from the others; the custom cell starts
    // as back 1.
    std::set<QByteArray> backs;
    for (int col = gin::FirstBackColumn; col < gin::FirstBackColumn + 6; ++col) {
      const QImage back = Cell(*sheet, width, h, col, gin::SpecialRow);
      EXPECT_EQ(back.pixel(0, h / 2), qRgb(0, 0, 0));
      EXPECT_EQ(back.pixel(width - 2, h / 2), qRgb(0, 0, 0));
      EXPECT_EQ(back.pixel(width / 2, h - 1), qRgb(0, 0, 0));
      backs.insert(QByteArray(reinterpret_cast<const char*>(back.constBits()), back.sizeInBytes()));
    }
    EXPECT_EQ(backs.size(), 6u);
    EXPECT_EQ(Cell(*sheet, width, h, gin::CustomBackColumn, 4), Cell(*sheet, width, h, gin::FirstBackColumn, 4));
    // The icon cell is not blank.
    const QImage icons = Cell(*sheet, width, h, gin::StatusIconColumn, 4);
    std::set<QRgb> colours;
    for (int y = 0; y < icons.height(); ++y)
      for (int x = 0; x < icons.width(); ++x) colours.insert(icons.pixel(x, y));
    EXPECT_GT(colours.size(), 8u);
  }
}

TEST(CardSheets, EffectPicturesAreTiles) {
  App();
  for (const char* file : {"\\Effects\\Mahogany.wmf", "\\Effects\\GrnCloth.wmf", "\\CardBack\\Orlane.wmf"}) {
    std::string error;
    auto picture = platform::forms::LoadPicture(platform::ConvertPath(SUITE_PROGRAM_DIR, file), &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_GE(picture->width(), 32);
  }
}
