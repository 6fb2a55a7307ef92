// The base window on its own, over a bare geometry record: tiling runs on across controls
// (from the mat's corner on the mat, from the window's elsewhere), the card copy's tint and
// inversion and its true corners with the square-corner hook, the bell rule, and a pause that
// ends at once when the AutoPlayer is asked to stop.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "framework/layout.h"
#include "framework/ui/table_window.h"
#include "framework/ui/tests/window_test_support.h"

using framework::PictureArea;
using framework::TableGeometry;

namespace {

::testing::Environment* const qtEnvironment =
    windowtest::UseApplication("framework_ui_tests", windowtest::Application::UserFolders);

constexpr QRgb CardColour = qRgb(0x5A, 0xC3, 0xF0);

class Window : public framework::TableWindow {
 public:
  explicit Window(TableGeometry& g) : TableWindow(g) {
    Form = new PictureArea("Form", this);
    Form->SetAreaGeometry(0, 0, 640, 440);
    auto area = [this](const char* name, const framework::AreaRect& r) {
      auto* a = new PictureArea(name, Form);
      a->SetAreaGeometry(r.Left, r.Top, r.Width, r.Height);
      return a;
    };
    Table = area("Table", g.Table);
    DeckBox = area("DeckBox", g.DeckBox);
    DiscardArea = area("DiscardArea", g.DiscardArea);
    PlayerArea = area("PlayerArea", g.PlayerArea);
    OpponentArea = area("OpponentArea", g.OpponentArea);
    picFloatCard = area("picFloatCard", {0, 0, g.CardWidth, g.CardHeight});
    CardImages = QImage(framework::SheetColumns * g.CardWidth, framework::SheetRows * g.CardHeight,
                        QImage::Format_RGB32);
    CardImages.fill(CardColour);
  }
  int beeps = 0;
  bool stop = false;
  bool square = false;
  void Beep() override { ++beeps; }
  bool AutoPlayStopRequested() const override { return stop; }

 protected:
  bool SquareCardCorners(const PictureArea*) const override { return square; }
};

// A 7 x 5 picture whose pixels encode their own position.
QImage Pattern() {
  QImage p(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) p.setPixel(x, y, qRgb(x * 30, y * 50, 99));
  return p;
}

}  // namespace

TEST(TableWindow, TilingRunsOnAcrossControls) {
  TableGeometry g;
  Window w(g);
  const QImage pattern = Pattern();
  w.TilePictureInto(w.Table, 0, 0, g.Table.Width, g.Table.Height, pattern);
  w.TilePictureInto(w.DiscardArea, 0, 0, g.DiscardArea.Width, g.DiscardArea.Height, pattern);
  w.TilePictureInto(w.Form, 0, 0, 640, 440, pattern);
  w.TilePictureInto(w.PlayerArea, 0, 0, g.PlayerArea.Width, g.PlayerArea.Height, pattern);
  // On the mat the pattern counts from the mat's corner; elsewhere from the window's.
  for (const auto& [x, y] : {std::pair{0, 0}, {5, 3}, {70, 95}}) {
    EXPECT_EQ(w.DiscardArea->Image().pixel(x, y),
              w.Table->Image().pixel(x + g.DiscardArea.Left - g.Table.Left, y + g.DiscardArea.Top - g.Table.Top));
    EXPECT_EQ(w.PlayerArea->Image().pixel(x, y), w.Form->Image().pixel(x + g.PlayerArea.Left, y + g.PlayerArea.Top));
  }
  EXPECT_EQ(w.Table->Image().pixel(0, 0), pattern.pixel(0, 0));
  EXPECT_EQ(w.PlayerArea->Image().pixel(0, 0), pattern.pixel(0, g.PlayerArea.Top % 5));
  // Asked to count from the mat's corner, an area off the mat does so too (left of and above
  // the corner the pattern wraps round).
  w.TilePictureInto(w.DeckBox, 0, 0, g.DeckBox.Width, g.DeckBox.Height, pattern, true);
  auto wrap = [](int v, int n) { return (v % n + n) % n; };
  for (const auto& [x, y] : {std::pair{0, 0}, {5, 3}, {70, 95}})
    EXPECT_EQ(w.DeckBox->Image().pixel(x, y), pattern.pixel(wrap(x + g.DeckBox.Left - g.Table.Left, 7),
                                                            wrap(y + g.DeckBox.Top - g.Table.Top, 5)));
}

TEST(TableWindow, CardCopiesTintInvertAndKeepCorners) {
  TableGeometry g;
  Window w(g);
  const QRgb back = qRgb(1, 2, 3);
  auto draw = [&](PictureArea* a, int rop) {
    a->SetBackColor(back);
    a->Cls();
    w.BlitCard(a, 0, 0, g.CardDrawWidth, g.CardHeight, 0, 0, rop);
    return a->Image();
  };
  // Tint: the highlight colour AND the card; with no highlight colour an inverted copy.
  g.CardHighlightColor = 0x00FF00;  // stored as red + 256 green + 65536 blue
  EXPECT_EQ(draw(w.PlayerArea, framework::RopTint).pixel(10, 10), qRgb(0x00, 0xC3, 0x00));
  EXPECT_EQ(draw(w.PlayerArea, framework::RopInvertedCopy).pixel(10, 10), qRgb(0x00, 0xC3, 0x00));
  g.CardHighlightColor = 0;
  EXPECT_EQ(draw(w.PlayerArea, framework::RopInvertedCopy).pixel(10, 10), qRgb(0xA5, 0x3C, 0x0F));
  EXPECT_EQ(draw(w.PlayerArea, 999).pixel(10, 10), CardColour);

  // True corners: three background pixels per corner and a black inner pixel; not on the
  // floating card, not where the hook asks for square corners.
  g.PrefTrueCorners = true;
  const QImage img = draw(w.PlayerArea, 999);
  EXPECT_EQ(img.pixel(0, 0), back);
  EXPECT_EQ(img.pixel(1, 0), back);
  EXPECT_EQ(img.pixel(0, 1), back);
  EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(img.pixel(g.CardDrawWidth - 1, g.CardHeight - 1), back);
  EXPECT_EQ(img.pixel(2, 0), CardColour);
  EXPECT_EQ(draw(w.picFloatCard, 999).pixel(0, 0), CardColour);
  w.square = true;
  EXPECT_EQ(draw(w.PlayerArea, 999).pixel(0, 0), CardColour);
}

TEST(TableWindow, BellRuleAndStoppedPause) {
  TableGeometry g;
  Window w(g);
  w.RingBell();
  g.PrefNoBell = true;
  w.RingBell();
  w.Beep();  // the platform beep is not the bell: the preference leaves it alone
  EXPECT_EQ(w.beeps, 2);

  w.stop = true;
  const auto start = std::chrono::steady_clock::now();
  w.Pause(5000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
}
