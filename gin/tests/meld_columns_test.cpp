// Meld columns: tall runs split into two melds, touching runs join again, unfinished melds
// and sets stay as they are, and the pitch squeezes when the columns overflow the mat.
#include <gtest/gtest.h>

#include "gin/card_text.h"
#include "gin/meld_columns.h"

using namespace gin;

namespace {
// A game with the 640 x 480 table: meld area 119 high, row step 16, mat 486 wide.
Game Table() {
  Game g;
  g.MeldCount = 0;
  return g;
}
// Cards are stored from index 1, and this keeps their stored order, so comparing the text also
// checks that a run lies from high to low.
std::string Cards(const TableMeld& m) {
  std::vector<int> c;
  for (int j = 1; j <= m.Count; ++j) c.push_back(m.Cards[j]);
  return CardsText(c);
}
}  // namespace

// The run is kept from ten down to three. The first column takes the top five cards, so its bottom
// rank is 10 - 5 + 1 = 6, and the new meld starts at five.
TEST(MeldColumns, ATallRunSplitsIntoFiveAndTheRest) {
  Game g = Table();
  AddTableMeld(g, "3H 4H 5H 6H 7H 8H 9H TH");  // 8 x 16 = 128 reaches 119
  ASSERT_TRUE(SplitTallMeldColumn(g, 1));
  ASSERT_EQ(g.MeldCount, 2);
  EXPECT_EQ(Cards(g.TableMelds[1]), CardsText(ParseCards("TH 9H 8H 7H 6H")));
  EXPECT_EQ(g.TableMelds[1].TopRank, 10);
  EXPECT_EQ(g.TableMelds[1].BottomRank, 6);
  EXPECT_EQ(Cards(g.TableMelds[2]), CardsText(ParseCards("5H 4H 3H")));
  EXPECT_EQ(g.TableMelds[2].TopRank, 5);
  EXPECT_EQ(g.TableMelds[2].BottomRank, 3);
  EXPECT_EQ(g.TableMelds[2].Suit, g.TableMelds[1].Suit);
  // 5 x 16 = 80 stays below 119, so a second call finds nothing to split.
  EXPECT_FALSE(SplitTallMeldColumn(g, 1)) << "five cards fit";
}

// Keeping five of seven cards would leave only two, which is no finished run. Keeping four leaves
// three.
TEST(MeldColumns, ARunOfSevenKeepsFourAndTheFollowingMeldsMoveRight) {
  Game g = Table();
  g.MeldArea.Height = 100;
  AddTableMeld(g, "2C 3C 4C 5C 6C 7C 8C");  // 112 reaches 100
  AddTableMeld(g, "KD KS KH");
  ASSERT_TRUE(SplitTallMeldColumn(g, 1));
  ASSERT_EQ(g.MeldCount, 3);
  EXPECT_EQ(g.TableMelds[1].Count, 4);
  EXPECT_EQ(g.TableMelds[2].Count, 3);
  EXPECT_EQ(g.TableMelds[3].Kind, KindSet) << "the set moved one column right";
}

TEST(MeldColumns, SetsShortRunsAndAFullTableNeverSplit) {
  Game g = Table();
  // At this height even three cards are too tall (3 x 16 = 48), so the refusals below come from
  // the meld's kind and length.
  g.MeldArea.Height = 40;
  AddTableMeld(g, "QD QS QH QC");
  EXPECT_FALSE(SplitTallMeldColumn(g, 1)) << "a set has no ranks to divide";
  AddTableMeld(g, "5S 6S 7S");
  EXPECT_FALSE(SplitTallMeldColumn(g, 2)) << "a run of three would leave an empty column";
  Game full = Table();
  // This fills every slot but one, and the tall run takes the last. Its 128 reaches 119, so only
  // the missing slot prevents a split.
  for (int i = 1; i < MaxTableMelds; ++i) AddTableMeld(full, "2D 3D 4D");
  AddTableMeld(full, "3C 4C 5C 6C 7C 8C 9C TC");
  EXPECT_FALSE(SplitTallMeldColumn(full, MaxTableMelds)) << "no room for another meld";
}

TEST(MeldColumns, TouchingRunsMergeAndTallOnesSplitAgain) {
  Game g = Table();
  AddTableMeld(g, "5S 6S 7S");
  AddTableMeld(g, "2S 3S 4S");
  AddTableMeld(g, "9D TD JD");
  // The four of the second meld lies just under the five of the first, so they join. Six cards
  // need 6 x 16 = 96, below 119, and stay in one column.
  EXPECT_EQ(MergeAndSplitMeldColumns(g), 2);
  EXPECT_EQ(Cards(g.TableMelds[1]), CardsText(ParseCards("7S 6S 5S 4S 3S 2S")));
  EXPECT_EQ(g.TableMelds[1].BottomRank, 2);
  EXPECT_EQ(g.TableMelds[2].Suit, g.TableMelds[3 - 1].Suit);

  // A split run with a low ace joins back with its kind.
  Game low = Table();
  AddTableMeld(low, "AC 2C 3C 4C 5C 6C 7C 8C");
  ASSERT_EQ(low.TableMelds[1].Kind, KindLowAceRun);
  ASSERT_TRUE(SplitTallMeldColumn(low, 1));
  // The ace goes with the lower part, 3C 2C AC, so the upper part from eight to four is a plain
  // run.
  EXPECT_EQ(low.TableMelds[1].Kind, KindRun);
  EXPECT_EQ(low.TableMelds[2].Kind, KindLowAceRun);
  low.MeldArea.Height = 400;  // a taller window: the columns join
  EXPECT_EQ(MergeAndSplitMeldColumns(low), 1);
  EXPECT_EQ(low.TableMelds[1].Kind, KindLowAceRun);
  EXPECT_EQ(low.TableMelds[1].BottomRank, 1);
  EXPECT_EQ(low.TableMelds[1].Count, 8);
  low.MeldArea.Height = 119;  // and split again when it shrinks
  EXPECT_EQ(MergeAndSplitMeldColumns(low), 2);
}

TEST(MeldColumns, UnfinishedMeldsSetsAndGapsStayApart) {
  Game g = Table();
  AddTableMeld(g, "5S 6S 7S");
  AddTableMeld(g, "3S 4S");  // still being laid
  EXPECT_EQ(MergeAndSplitMeldColumns(g), 2);
  EXPECT_TRUE(LastMeldUnfinished(g));
  Game gap = Table();
  AddTableMeld(gap, "6S 7S 8S");
  // The missing five of spades separates the two spade runs. The hearts run starts one rank above
  // 4S, but its suit differs.
  AddTableMeld(gap, "2S 3S 4S");
  AddTableMeld(gap, "5H 6H 7H");
  EXPECT_EQ(MergeAndSplitMeldColumns(gap), 3);
  Game sets = Table();
  AddTableMeld(sets, "5S 5H 5D");
  // The ranks are adjacent, but sets do not join the way runs do.
  AddTableMeld(sets, "4S 4H 4D");
  EXPECT_EQ(MergeAndSplitMeldColumns(sets), 2);
}

TEST(MeldColumns, TheLastMeldIsUnfinishedOnlyWithOneOrTwoCards) {
  Game g = Table();
  EXPECT_FALSE(LastMeldUnfinished(g)) << "no meld on the table";
  AddTableMeld(g, "5S 6S 7S");
  EXPECT_FALSE(LastMeldUnfinished(g));
  AddTableMeld(g, "KH");
  EXPECT_TRUE(LastMeldUnfinished(g));
}

TEST(MeldColumns, OverflowingColumnsSqueezeAndSnapBack) {
  Game g = Table();
  for (int i = 0; i < 7; ++i) AddTableMeld(g, "2D 3D 4D");
  g.MeldColumnPitch = g.CardDrawWidth;
  // Seven columns need six pitches plus one full card, 497, which is wider than the 486 mat.
  SetMeldAreaWidthState(g, MeldColumnsWidth(g));
  EXPECT_EQ(g.MeldAreaWidth, 6 * 71 + 71);
  SqueezeMeldColumns(g);
  EXPECT_EQ(g.MeldColumnPitch, 68);  // Int((486 - 71 - 5) / 6)
  EXPECT_TRUE(g.MeldColumnsSqueezed);

  g.MeldColumnPitch = g.CardDrawWidth;  // a full redraw starts from the card width
  FitMeldColumns(g);
  // The smaller margin gives 413 / 6 = 68.8, which still truncates to 68. The columns then take
  // 479 and fit.
  EXPECT_EQ(g.MeldColumnPitch, 68);  // Int((486 - 71 - 2) / 6)
  EXPECT_EQ(g.MeldAreaWidth, 6 * 68 + 71);
  EXPECT_EQ(g.MeldArea.Width, g.MeldAreaWidth);

  // Five columns at full pitch need 4 x 71 + 71 = 355, so no squeeze is needed.
  g.MeldCount = 5;  // two melds taken back
  g.MeldColumnPitch = g.CardDrawWidth;
  FitMeldColumns(g);
  EXPECT_EQ(g.MeldColumnPitch, 71);
  EXPECT_FALSE(g.MeldColumnsSqueezed);

  // Integer division makes this 36, just over half a card width.
  g.MeldColumnPitch = 71 / 2 + 1;
  g.MeldColumnsSqueezed = true;
  SnapMeldColumnPitch(g);
  EXPECT_EQ(g.MeldColumnPitch, 71);
  EXPECT_FALSE(g.MeldColumnsSqueezed);
}

TEST(MeldColumns, ArrangingANewMeldCountsItAndSizesTheArea) {
  Game g = Table();
  AddTableMeld(g, "2D 3D 4D");
  SetMeldAreaWidthState(g, MeldColumnsWidth(g));
  g.NewMeldMode = true;
  // The index is one past MeldCount, which still leaves out the new meld until the arrangement
  // counts it.
  g.CurrentMeldIndex = 2;
  g.TableMelds[2].Count = 2;  // the meld being laid
  const MeldColumnArrangement a = ArrangeMeldColumn(g, 2);
  EXPECT_EQ(g.MeldCount, 2);
  EXPECT_EQ(a.OldWidth, 71);
  EXPECT_EQ(a.NewWidth, 142);
  EXPECT_EQ(g.MeldAreaWidth, 142);
  // Two cards need only 32 of the 119 height.
  EXPECT_FALSE(a.Split);
}
