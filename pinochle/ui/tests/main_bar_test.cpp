// The status bar after the Start button: the large button gives way to the six buttons and
// stays gone, whatever ends the hover that rested on it.
#include "pinochle/ui/tests/main_test_support.h"

namespace {

using namespace pmaintest;

// How many pixels of the Start button's green a line through the middle of the bar holds.
int GreenPixels(const pinochle_ui::Main& w) {
  const QImage& bar = w.picStatusBar->Image();
  int green = 0;
  for (int x = 0; x < bar.width(); ++x)
    if ((bar.pixel(x, bar.height() / 2) & 0xFFFFFF) == 0x00FF00) ++green;
  return green;
}

TEST(BarAfterStart, TheStartButtonGivesWayToTheButtons) {
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "animated deal" : "quick deal");
    Table t(5, [animated](pinochle::Game& g) {
      g.PrefNoAnimation = !animated;
      g.PrefQuickDeal = !animated;
      g.PrefNoStartReminder = false;  // "Your turn to start first" opens during the deal
    });
    ASSERT_TRUE(t.Load());
    Settle();
    EXPECT_GT(GreenPixels(t.w()), 20) << "the Start button shows while waiting";
    // The pointer rests on Start before the click; the box that opens in the deal ends the
    // hover, as every box does.
    t.w().onBox = [&t] { t.w().EndStatusButtonHover(); };
    QTest::mouseMove(t.w().picStatusBar, StartButton(t.w()));
    Settle();
    Click(t.w().picStatusBar, StartButton(t.w()));
    Settle();
    ASSERT_FALSE(t.g().WaitingForStart);
    ASSERT_FALSE(t.w().boxes.empty());
    EXPECT_EQ(GreenPixels(t.w()), 0) << "the Start button is still drawn in the round";
    QTest::mouseMove(t.w().PlayerArea, QPoint(5, 5));
    Settle(100);
    EXPECT_EQ(GreenPixels(t.w()), 0) << "leaving the bar brought the Start button back";
  }
}

}  // namespace
