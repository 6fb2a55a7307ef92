// The melds on the table as display columns: a column too tall for the meld area is split
// into two melds, adjacent runs that continue each other are joined again, and the pitch
// between columns is squeezed when they no longer fit on the mat. These change TableMelds and
// MeldCount, so every routine that reads the melds (hit tests, lay-offs, scoring) sees the
// columns as drawn.
#pragma once

#include "gin/game.h"

namespace gin {

// Meld i is column i at x = (i - 1) x MeldColumnPitch; card j at y = (j - 1) x MeldRowStep.
int MeldColumnX(const Game& game, int meld);
int MeldCardY(const Game& game, int card);
// The meld area's width for the current columns and pitch.
int MeldColumnsWidth(const Game& game);
// The meld area's width changes: keeps MeldAreaWidth and MeldArea.Width together.
void SetMeldAreaWidthState(Game& game, int width);

// A meld with fewer than 3 cards is still being laid.
bool IsUnfinishedMeld(const TableMeld& meld);
// "The last meld on the table has fewer than 3 cards": there is a meld, and it holds 1 or 2.
bool LastMeldUnfinished(const Game& game);

// Splits run i when its column reaches the meld area's bottom: the first 5 cards stay when it
// has more than 7, else all but the last 3; the rest become a new column after it. Sets and
// runs too short to leave a column on both sides are never split. Returns true when it split.
bool SplitTallMeldColumn(Game& game, int meld);
// Joins adjacent finished runs of one suit that continue each other (left bottom rank one
// above the right top rank), then splits every column that is too tall. Returns MeldCount.
int MergeAndSplitMeldColumns(Game& game);
void SqueezeMeldColumns(Game& game);
void SnapMeldColumnPitch(Game& game);
void FitMeldColumns(Game& game);

// The state part of drawing column i: a new meld takes its place in MeldCount, a tall column
// is split, the pitch squeezed when needed, and the meld area sized. Returns the first column
// that has to be drawn (i, or the first that moved).
struct MeldColumnArrangement {
  int FirstColumn = 1;
  int OldWidth = 0;
  int NewWidth = 0;
  bool Split = false;
};
MeldColumnArrangement ArrangeMeldColumn(Game& game, int meld);

}  // namespace gin
