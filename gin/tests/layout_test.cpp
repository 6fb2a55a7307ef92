// The table's geometry as tables: card metrics, the areas of the main window for each window
// and card size, the window sizes a screen gives, dialog placement, the card-size choices,
// the sheet cells and the hand spacing.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gin/card_text.h"
#include "gin/layout.h"

using namespace gin;

namespace {
// Builds a laid-out table from four numbers. Card metrics and the status bar height go in before
// LayoutMainControls because the expected areas change with both; setting either afterwards would
// leave the areas stale until the next layout.
Game WindowOf(int w, int h, int cardWidth, int statusBar) {
  Game g;
  g.WindowWidth = w;
  g.WindowHeight = h;
  SetCardMetrics(g, cardWidth);
  g.StatusBarHeight = statusBar;
  LayoutMainControls(g);
  return g;
}
}  // namespace

// Heights are four thirds of the width, rounded: 58 gives 77.33, so 77, and 112 gives 149.33, so
// 149. The size code must convert back to the same width. A width outside the four, such as 60,
// has no sheet file.
TEST(Layout, CardMetricsAndSheetFiles) {
  struct {
    int width, height, code;
    const char* file;
  } rows[] = {{58, 77, 1, "\\Cards\\Small.WMF"},
              {72, 96, 2, "\\Cards\\Regular.WMF"},
              {90, 120, 3, "\\Cards\\Large.WMF"},
              {112, 149, 4, "\\Cards\\XLarge.WMF"}};
  for (const auto& r : rows) {
    EXPECT_EQ(CardHeightFor(r.width), r.height);
    EXPECT_EQ(CardSizeCodeFor(r.width), r.code);
    EXPECT_EQ(CardWidthForCode(r.code), r.width);
    EXPECT_EQ(CardSheetFileFor(r.width), r.file);
  }
  EXPECT_EQ(CardSheetFileFor(60), "");
}

// The rows vary window size, card width and status bar height together, so a rule that ignores one
// of them fails in some row.
TEST(Layout, AreasForEachWindowAndCardSize) {
  // Worked by hand from the layout rules (frame 4, caption 19, menu 19).
  struct Row {
    // Across, the first row works out as follows: the mat starts at card width + 1 = 73, and its
    // width is 640 - 8 for both frames - 2 * 73 = 486. The scoresheet starts 2 past the mat, at
    // 561. With 58-pixel cards the mat still starts at 73, so the 57-pixel deck box is centred in
    // that column at 8.
    int w, h, card, bar;
    AreaRect mat;
    int deckLeft, deckTop, pileLeft, pileTop, meldTop, meldHeight, handTop, statusTop, statusWidth, sheetLeft,
        sheetWidth, rulesTop, rulesHeight;
  } rows[] = {
      {640, 480, 72, 21, {73, 98, 486, 219}, 1, 98, 75, 100, 197, 119, 317, 414, 634, 561, 69, 198, 119},
      {800, 600, 58, 21, {73, 79, 646, 377}, 8, 79, 75, 81, 159, 296, 456, 534, 794, 721, 69, 160, 296},
      {1024, 768, 90, 26, {91, 122, 834, 454}, 1, 122, 93, 124, 245, 330, 576, 697, 1018, 927, 87, 246, 330},
      {1280, 1024, 112, 33, {113, 151, 1046, 645}, 1, 151, 115, 153, 303, 492, 796, 946, 1274, 1161, 109, 304, 492},
      {900, 650, 72, 21, {73, 98, 746, 389}, 1, 98, 75, 100, 197, 289, 487, 584, 894, 821, 69, 198, 289},
  };
  // Down the window, each area rests on its neighbour. In the first row the status bar is at 480 -
  // 8 - 19 - 19 - 21 + 1 = 414, the hand at 414 - 96 - 1 = 317, and the mat runs from 98 to that
  // same 317. Melds start one pixel below the pile, 100 + 96 + 1 = 197, and stop one short of the
  // hand: 317 - 197 - 1 = 119.
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.w << "x" << r.h << " cards " << r.card);
    const Game g = WindowOf(r.w, r.h, r.card, r.bar);
    EXPECT_EQ(g.Table, r.mat);
    EXPECT_EQ(g.DeckBox, (AreaRect{r.deckLeft, r.deckTop, r.card - 1, CardHeightFor(r.card)}));
    EXPECT_EQ(g.DiscardArea.Left, r.pileLeft);
    EXPECT_EQ(g.DiscardArea.Top, r.pileTop);
    EXPECT_EQ(g.DiscardArea.Width, r.card - 1) << "an empty pile is one card wide";
    EXPECT_EQ(g.MeldArea.Top, r.meldTop);
    EXPECT_EQ(g.MeldArea.Left, r.pileLeft);
    EXPECT_EQ(g.MeldArea.Height, r.meldHeight);
    EXPECT_EQ(g.PlayerArea, (AreaRect{0, r.handTop, r.w, CardHeightFor(r.card)}));
    EXPECT_EQ(g.OpponentArea, (AreaRect{r.mat.Left + 6, 2, r.mat.Width - 12, CardHeightFor(r.card)}));
    EXPECT_EQ(g.StatusBar.Top, r.statusTop);
    EXPECT_EQ(g.StatusBar.Width, r.statusWidth);
    EXPECT_EQ(g.Scoresheet, (AreaRect{r.sheetLeft, r.mat.Top + 1, r.sheetWidth, r.mat.Height - 1}));
    EXPECT_EQ(g.Rules, (AreaRect{2, r.rulesTop, r.mat.Left - 4, r.rulesHeight}));
    // The second banner mirrors the first: its right edge keeps the same margin from the inner
    // width, which is the window less 8 for the two frames.
    EXPECT_EQ(g.Banner[1].Left, r.w - g.Banner[0].Left - g.Banner[1].Width - 8);
  }
}

// Guards the initial values written into Game. A change to a layout or spacing rule must be
// matched in those defaults, or a table that has not been laid out yet would differ from one that
// has.
TEST(Layout, DefaultStateIsThe640WindowWithStandardCards) {
  Game fresh;
  const Game computed = WindowOf(640, 480, 72, DesignStatusBarHeight);
  EXPECT_EQ(fresh.Table, computed.Table);
  EXPECT_EQ(fresh.DeckBox, computed.DeckBox);
  EXPECT_EQ(fresh.DiscardArea, computed.DiscardArea);
  EXPECT_EQ(fresh.MeldArea, computed.MeldArea);
  EXPECT_EQ(fresh.PlayerArea, computed.PlayerArea);
  EXPECT_EQ(fresh.OpponentArea, computed.OpponentArea);
  EXPECT_EQ(fresh.StatusBar, computed.StatusBar);
  EXPECT_EQ(fresh.Scoresheet, computed.Scoresheet);
  EXPECT_EQ(fresh.Rules, computed.Rules);
  EXPECT_EQ(fresh.Banner[1], computed.Banner[1]);
  Game spacing;
  InitCardSpacing(spacing);
  InitStaggerOffsets(spacing);
  EXPECT_EQ(fresh.DefaultCardStep, spacing.DefaultCardStep);
  EXPECT_EQ(fresh.MeldRowStep, spacing.MeldRowStep);
  EXPECT_EQ(fresh.StaggerOffsets, spacing.StaggerOffsets);
}

TEST(Layout, OpponentStripSpansTheWindowWithScoresInTheTitleBar) {
  Game g = WindowOf(800, 600, 72, 21);
  g.PrefTitlebarScores = true;
  LayoutOpponentArea(g);
  EXPECT_EQ(g.OpponentArea.Left, 0);
  EXPECT_EQ(g.OpponentArea.Width, 800);
  // With the three-column sheet the strip is the mat plus both side columns, 646 + 2 * 73 = 792,
  // which is 8 less than the window width used just above.
  g.ThreeColumnSheet = true;
  LayoutOpponentArea(g);
  EXPECT_EQ(g.OpponentArea.Width, g.Table.Width + 2 * g.Table.Left);
  g.PrefTitlebarScores = false;
  LayoutOpponentArea(g);
  EXPECT_EQ(g.OpponentArea.Left, g.Table.Left + 6);
  // ThreeColumnSheet is still on here, so the width comes to 800 - 2 * 79 = 642, not the mat width
  // less 12 (634) that the areas table expects.
  EXPECT_EQ(g.OpponentArea.Width, 800 - 2 * (g.Table.Left + 6));
}

TEST(Layout, WindowSizesOnScreens) {
  struct Row {
    int screenW, screenH, workH, size, wantW, wantH;
  } rows[] = {
      // A 1280-wide screen takes 15/16 of the height scale, but never less than the size.
      {1280, 1024, 1024, 640, 640, 482},
      {1280, 1024, 1024, 800, 800, 602},
      {1280, 1024, 1024, 1024, 1024, 770},
      {1280, 1024, 1024, 1280, 1280, 1024},
      {1024, 768, 768, 640, 640, 482},
      {1024, 768, 768, 800, 800, 602},
      {1024, 768, 768, 1024, 1024, 768},
      {1280, 1024, 984, 1280, 1280, 1024},  // a panel takes 40 pixels: raised to the size anyway
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.screenW << "x" << r.screenH << " size " << r.size);
    Game g;
    g.Metrics.ScreenWidth = r.screenW;
    g.Metrics.ScreenHeight = r.screenH;
    g.Metrics.FullScreenX = r.screenW;
    // FullScreenY leaves out the caption, so the caption is subtracted from the work height to
    // describe a work area of workH pixels.
    g.Metrics.FullScreenY = r.workH - g.Metrics.Caption;
    // The result is kept in the Game, so this has to run after the metrics are filled in and
    // before the window size is computed.
    GetScreenScaleFor640(g);
    const int height = r.size == 640 ? 480 : r.size == 800 ? 600 : r.size == 1024 ? 768 : 1024;
    const WindowPlacement p = ComputeMainWindowSize(g, r.size, height);
    EXPECT_EQ(p.Width, r.wantW);
    EXPECT_EQ(p.Height, r.wantH);
    // In the last row a 1024-pixel window meets a 984-pixel work area; plain centring would put
    // its top at -20 and push the title bar off the screen.
    EXPECT_GE(p.Top, 0);
  }
}

TEST(Layout, WindowChoicesAllowTheCardsThatFit) {
  Game g;  // a 1024 x 768 screen
  g.CardWidth = 90;
  // The return value is the card width to change to, or 0 when the present cards may stay, as in
  // the 1024 case below.
  EXPECT_EQ(ApplyWindowSizeChoice(g, 640), 72) << "Large cards give way to Standard";
  EXPECT_TRUE(g.WindowIs640);
  EXPECT_FALSE(g.LargeCardsAllowed);
  EXPECT_TRUE(g.StandardCardsAllowed);
  g.CardWidth = 112;
  EXPECT_EQ(ApplyWindowSizeChoice(g, 800), 90);
  EXPECT_TRUE(g.LargeCardsAllowed);
  EXPECT_FALSE(g.ExtraLargeCardsAllowed);
  EXPECT_EQ(ApplyWindowSizeChoice(g, 1024), 0);
  EXPECT_TRUE(g.ExtraLargeCardsAllowed);
  g.Metrics.FullScreenY = 700 - g.Metrics.Caption;  // a work area of 700 pixels
  ApplyWindowSizeChoice(g, 1024);
  EXPECT_FALSE(g.ExtraLargeCardsAllowed);
  EXPECT_TRUE(g.WindowIs1024 && !g.WindowIs640 && !g.WindowIsCustom);
}

TEST(Layout, UserResizeSnapsToTheMinimumAndDetectsTheChoice) {
  Game g;
  g.WindowWidth = 500;
  g.WindowHeight = 300;
  // Both sides are raised to the minimum of 590 x 400 first; the card choice then follows from the
  // corrected height of 400, not from the 300 the user left.
  const int cards = AdjustAfterUserResizeChoice(g);
  EXPECT_EQ(g.WindowWidth, 590);
  EXPECT_EQ(g.WindowHeight, 400);
  EXPECT_FALSE(g.StandardCardsAllowed);
  EXPECT_TRUE(g.WindowIsCustom);
  EXPECT_EQ(cards, 58) << "below 450 pixels Standard cards shrink to Small";

  g.WindowWidth = 1024;
  g.WindowHeight = 768;
  // The return value says whether a new custom size has to be stored, not whether the window is
  // custom. That is why the repeated call below gives false while WindowIsCustom stays set.
  EXPECT_FALSE(DetectWindowSizeChoice(g));
  EXPECT_TRUE(g.WindowIs1024);
  EXPECT_FALSE(g.WindowIsCustom) << "exactly 1024 x 768 is the standard choice";

  g.WindowWidth = 1000;
  g.WindowHeight = 700;
  EXPECT_TRUE(DetectWindowSizeChoice(g));
  EXPECT_TRUE(g.WindowIsCustom);
  EXPECT_EQ(g.PrefCustomWidth, 1000);
  EXPECT_EQ(g.PrefCustomHeight, 700);
  // Each number is padded to four places, hence the two spaces before 700.
  EXPECT_EQ(g.CustomSizeCaption, "Custom ( 1000 x  700)");
  EXPECT_FALSE(DetectWindowSizeChoice(g)) << "unchanged: nothing to write";

  g.WindowState = 2;  // maximized at another size: no flag
  g.WindowWidth = 1100;
  EXPECT_FALSE(DetectWindowSizeChoice(g));
  EXPECT_FALSE(g.WindowIsCustom || g.WindowIs1024);
}

TEST(Layout, StoredCustomSizesAreClamped) {
  Game g;  // a 1024 x 768 screen
  g.PrefCustomWidth = 5000;
  g.PrefCustomHeight = 120;
  // The width is cut to the screen's 1024 and the height raised to the minimum of 400. Zero means
  // that no size is stored, so it must escape the minimum.
  ClampCustomWindowSize(g);
  EXPECT_EQ(g.PrefCustomWidth, 1024);
  EXPECT_EQ(g.PrefCustomHeight, 400);
  g.PrefCustomWidth = 0;
  g.PrefCustomHeight = 0;
  ClampCustomWindowSize(g);
  EXPECT_EQ(g.PrefCustomWidth, 0) << "no custom size stays none";
}

// The rows sit on both sides of the limits. Per window, 1004, 738 and 570 are the lowest heights
// for widths 112, 90 and 72; for the largest cards the limits drop to 738, 570 and 450. With both
// preferences off, 112-pixel cards shrink by those lower limits, and small cards in a low window
// stay small.
TEST(Layout, AutoSelectCardSizeThresholds) {
  struct Row {
    bool perWindow, largest;
    int current, h, want;
  } rows[] = {
      {true, false, 72, 1004, 112}, {true, false, 72, 1003, 90}, {true, false, 72, 738, 90},
      {true, false, 72, 737, 72},   {true, false, 72, 570, 72},  {true, false, 72, 569, 58},
      {false, true, 58, 738, 112},  {false, true, 58, 570, 90},  {false, true, 58, 450, 72},
      {false, true, 58, 449, 58},   {false, false, 112, 449, 58}, {false, false, 112, 500, 72},
      {false, false, 112, 700, 90}, {false, false, 112, 800, 112}, {false, false, 58, 300, 58},
  };
  for (const Row& r : rows) {
    Game g;
    g.PrefResizeCardsPerWindow = r.perWindow;
    g.PrefResizeCardsToLargest = r.largest;
    g.CardWidth = r.current;
    EXPECT_EQ(AutoSelectCardSize(g, r.h), r.want) << r.perWindow << r.largest << " " << r.current << " " << r.h;
  }
}

TEST(Layout, FontClassesAndFactors) {
  EXPECT_EQ(GetFontSizeClass(58), 1);
  EXPECT_EQ(GetFontSizeClass(72), 1);
  EXPECT_EQ(GetFontSizeClass(90), 2);
  EXPECT_EQ(GetFontSizeClass(112), 3);
  // Indexed by new class, then old class; row and column 0 are padding. Each class step is a
  // factor of 1.25, so going from 3 to 1 gives 1 / 1.5625 = 0.64.
  const double factors[4][4] = {{0, 0, 0, 0}, {0, 1, 0.8, 0.64}, {0, 1.25, 1, 0.8}, {0, 1.5625, 1.25, 1}};
  for (int n = 1; n <= 3; ++n)
    for (int o = 1; o <= 3; ++o) EXPECT_DOUBLE_EQ(FontRescaleFactor(n, o), factors[n][o]) << n << " " << o;
}

TEST(Layout, FontRescaleBoxOnlyWhenAFontInUseIsLost) {
  Game g;
  // A scale of 1 marks the font as already rescaled, which keeps the pixel scale out of the
  // following sizes: 8.25 * 0.8 = 6.6, small enough to switch to the small font.
  g.WindowRecord.FontScaleX = 1;
  g.StatusFontSize = 8.25;
  EXPECT_TRUE(RescaleStatusFont(g, 0.8, true));
  EXPECT_EQ(g.StatusFontName, "Small Fonts");
  EXPECT_EQ(g.StatusBarHeight, 17);
  // Name and size are set again before each call because the rescale overwrites both.
  g.StatusFontName = "MS Sans Serif";
  g.StatusFontSize = 8.25;
  EXPECT_FALSE(RescaleStatusFont(g, 0.8, false)) << "a font in use that cannot be had";
  EXPECT_EQ(g.StatusFontName, "");
  g.StatusFontSize = 8.25;
  EXPECT_TRUE(RescaleStatusFont(g, 0.8, false)) << "no font name in use: nothing lost, no box";
  g.StatusFontName = "Small Fonts";
  g.StatusFontSize = 6.6;
  EXPECT_TRUE(RescaleStatusFont(g, 1.5625, true));
  EXPECT_EQ(g.StatusFontName, "MS Sans Serif");
  // The first rescale also takes the screen's pixel scale.
  Game first;
  first.PixelScaleX = 1.25;
  RescaleStatusFont(first, 1.0, true);
  EXPECT_DOUBLE_EQ(first.StatusFontSize, 8.25 * 1.25);
  EXPECT_EQ(first.WindowRecord.FontScaleX, 1);
}

TEST(Layout, DialogsCentreOverTheMat) {
  Game g;  // the 640 x 480 layout: mat at 73, 486 wide
  // In pixels the left edge is 73 + (486 - 355) / 2 + 4 = 142.5. In twips that is 2137.5, plus the
  // window's own left of 1500. With a scale of 1 the window's left is not added, and 142.5 rounds
  // to 142.
  EXPECT_EQ(CentreDialogOnTable(g, 355 * 15, 15, 100 * 15), 3638);  // 3637.5 rounds to even
  EXPECT_EQ(CentreDialogOnTable(g, 355, 1, 100 * 15), 142);
  g.WindowState = 1;
  EXPECT_EQ(CentreDialogOnTable(g, 355 * 15, 15, 1500), 0) << "minimized";
  g.WindowState = 0;
  // This comes to 750 + 150 + 2490 = 3390 twips: the dialog sits 150 twips, or ten pixels, below
  // the exact middle.
  EXPECT_EQ(DialogTop(g, 150 * 15, 50 * 15, 482 * 15), 50 * 15 + 150 + (482 - 150) * 15 / 2);
}

TEST(Layout, TilesContinueAcrossControls) {
  EXPECT_EQ(TileSourceOffset(0, 75, 73, 96), 2);
  EXPECT_EQ(TileSourceOffset(10, 0, 0, 96), 10);
  EXPECT_EQ(TileSourceOffset(0, 200, 0, 96), 8);
  // The offset is -73, and % in C++ keeps the sign, so a tile height of 96 has to be added to
  // reach 23.
  EXPECT_EQ(TileSourceOffset(0, 0, 73, 96), 23) << "never negative";
}

TEST(Layout, SheetCellsOfCardsAndBacks) {
  Game g;
  // The column is (n - 1) % 13 for card n = code / 10. Spades and hearts swap places: suit 3 is
  // row 3 and suit 4 is row 2. Code 521 shows that the mark is ignored. The jokers, 53 to 56,
  // share two cells in row 4, odd numbers in column 1 and even ones in column 0.
  struct {
    int card, col, row;
  } rows[] = {{10, 0, 0}, {130, 12, 0}, {140, 0, 1}, {280, 1, 3}, {510, 11, 2}, {521, 12, 2},
              {530, 1, 4}, {540, 0, 4}, {550, 1, 4}, {560, 0, 4}};
  for (const auto& r : rows) {
    GetCardImageCell(g, r.card);
    EXPECT_EQ(g.CardCellX, r.col) << r.card;
    EXPECT_EQ(g.CardCellY, r.row) << r.card;
  }
  // Every card of the deck, as the sheet is laid out: a row a suit, a column a rank.
  const char* sheetRows[] = {
      "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC",
      "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD",
      "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH",
      "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
  };
  std::set<int> seen;
  for (int row = 0; row < 4; ++row) {
    const std::vector<int> cards = ParseCards(sheetRows[row]);
    ASSERT_EQ(cards.size(), 13u);
    for (int col = 0; col < 13; ++col) {
      GetCardImageCell(g, cards[col]);
      EXPECT_EQ(g.CardCellX, col) << CardText(cards[col]);
      EXPECT_EQ(g.CardCellY, row) << CardText(cards[col]);
      seen.insert(cards[col]);
    }
  }
  // Catches a card typed twice in the sheet rows, which the cell checks alone would accept.
  EXPECT_EQ(seen.size(), 52u);
  // Preferences 1 and 6 use the column after their number, 7 and 12 share column 11, and 0 falls
  // back to the column of 1.
  for (auto [pref, col] : {std::pair{1, 2}, {6, 7}, {7, 11}, {12, 11}, {0, 2}}) {
    g.PrefCardPicture = pref;
    EXPECT_EQ(BackCellColumn(g), col) << pref;
  }
}

TEST(Layout, StaggerOffsetsAndSpacing) {
  Game g;
  SetCardMetrics(g, 112);
  InitStaggerOffsets(g);
  // The offsets fall in equal thirds, 76, 50.67 and 25.33, rounded. Suit s reads entry s - 1, so
  // code 40, a club, gets 76 and code 450, a heart, gets 0.
  EXPECT_EQ(g.StaggerOffsets[0], 76);
  EXPECT_EQ(g.StaggerOffsets[1], 51);
  EXPECT_EQ(g.StaggerOffsets[2], 25);
  EXPECT_EQ(g.StaggerOffsets[3], 0);
  EXPECT_EQ(StaggerOffsetOf(g, 40), 76) << "clubs lowest";
  EXPECT_EQ(StaggerOffsetOf(g, 450), 0) << "hearts at the top";

  Game s;
  int step = 0, gaps = 0;
  FitCardSpacing(s, 640, 10, step, gaps);
  EXPECT_EQ(step, 18);
  EXPECT_EQ(gaps, 4);
  FitCardSpacing(s, 300, 20, step, gaps);  // worked by hand through six rounds
  EXPECT_EQ(step, 11);
  EXPECT_EQ(gaps, 7);
  FitCardSpacing(s, 5, 20, step, gaps);  // a strip too narrow for anything ends
  // The step stops at 1 instead of reaching zero, so the fitting loop ends even when the cards
  // cannot fit.
  EXPECT_EQ(step, 1);
}

TEST(Layout, PlayerHandIsCentredAndTrimmed) {
  Game g;
  for (int i = 1; i <= 10; ++i) g.PlayerHand[i] = 10 * i;
  g.PlayerSlotCount = 12;  // two empty slots at the end
  LayoutPlayerHand(g);
  EXPECT_EQ(g.PlayerCardStep, 18);
  // Twelve slots make eleven steps plus one full card of 71 pixels, 269 in all; the empty slots
  // count until they are trimmed. Trimming then leaves nine steps, 162 + 71 = 233.
  EXPECT_EQ(g.PlayerHandWidth, 11 * 18 + 71);
  EXPECT_EQ(g.PlayerHandLeft, 186);  // (640 - 269) / 2 = 185.5, rounded to even
  TrimHandWidthForEmptySlots(g);
  EXPECT_EQ(g.PlayerHandWidth, 9 * 18 + 71);
}
