// Meld columns: see meld_columns.h.
#include "gin/meld_columns.h"

#include "platform/runtime/conventions.h"

namespace gin {

using platform::CInt;
using platform::Int;

int MeldColumnX(const Game& game, int meld) {
  return static_cast<int>(CInt((meld - 1) * game.MeldColumnPitch));
}

int MeldCardY(const Game& game, int card) { return (card - 1) * game.MeldRowStep; }

int MeldColumnsWidth(const Game& game) {
  if (game.MeldCount <= 0) return 0;
  return MeldColumnX(game, game.MeldCount) + game.CardDrawWidth;
}

void SetMeldAreaWidthState(Game& game, int width) {
  game.MeldAreaWidth = width;
  game.MeldArea.Width = width;
}

bool IsUnfinishedMeld(const TableMeld& meld) { return meld.Count >= 1 && meld.Count <= 2; }

bool LastMeldUnfinished(const Game& game) {
  return game.MeldCount > 0 && IsUnfinishedMeld(game.TableMelds[game.MeldCount]);
}

namespace {
bool IsRun(const TableMeld& meld) { return meld.Kind != KindSet && meld.Suit != EmptySlot; }
}  // namespace

bool SplitTallMeldColumn(Game& game, int meld) {
  if (meld < 1 || meld > game.MeldCount) return false;
  TableMeld& column = game.TableMelds[meld];
  if (column.Count * game.MeldRowStep < game.MeldArea.Height) return false;
  // A set has no ranks to divide, and a run of 3 would leave an empty column; the table also
  // has room for only so many melds.
  if (!IsRun(column) || column.Count < 4 || game.MeldCount >= MaxTableMelds) return false;

  const int keep = column.Count > 7 ? 5 : column.Count - 3;
  for (int k = game.MeldCount; k > meld; --k) game.TableMelds[k + 1] = game.TableMelds[k];
  TableMeld lower{};
  lower.Kind = column.Kind;
  lower.Suit = column.Suit;
  lower.Count = column.Count - keep;
  for (int j = 1; j <= lower.Count; ++j) lower.Cards[j] = column.Cards[keep + j];
  for (int j = keep + 1; j <= MaxMeldCards; ++j) column.Cards[j] = 0;
  lower.BottomRank = column.BottomRank;
  lower.TopRank = lower.BottomRank + lower.Count - 1;
  column.Count = keep;
  column.BottomRank = lower.TopRank + 1;
  column.Kind = KindRun;
  game.TableMelds[meld + 1] = lower;
  ++game.MeldCount;
  // Both halves of a meld laid in a gin stay closed to lay-offs (the count keeps the split).
  if (meld <= game.GinMeldCount) ++game.GinMeldCount;
  return true;
}

int MergeAndSplitMeldColumns(Game& game) {
  int i = 1;
  while (i < game.MeldCount) {
    TableMeld& left = game.TableMelds[i];
    const TableMeld& right = game.TableMelds[i + 1];
    // An unfinished meld stays apart: joining it would pass it off as complete.
    const bool joins = IsRun(left) && IsRun(right) && left.Suit == right.Suit && !IsUnfinishedMeld(left) &&
                       !IsUnfinishedMeld(right) && left.Count >= 3 && right.Count >= 3 &&
                       left.BottomRank == right.TopRank + 1 && left.Count + right.Count <= MaxMeldCards &&
                       (i + 1 <= game.GinMeldCount) == (i <= game.GinMeldCount);
    if (!joins) {
      ++i;
      continue;
    }
    for (int j = 1; j <= right.Count; ++j) left.Cards[left.Count + j] = right.Cards[j];
    left.Count += right.Count;
    left.BottomRank = right.BottomRank;
    // The lower part of a split run with a low ace carries the kind that says so.
    if (right.Kind == KindLowAceRun) left.Kind = KindLowAceRun;
    for (int k = i + 1; k < game.MeldCount; ++k) game.TableMelds[k] = game.TableMelds[k + 1];
    game.TableMelds[game.MeldCount] = TableMeld{};
    --game.MeldCount;
    // A gin meld joined with a gin meld: one fewer melds closed to lay-offs. (A gin meld and
    // a later one are never joined, so the game's outcome does not hang on the columns.)
    if (i < game.GinMeldCount) --game.GinMeldCount;
  }
  for (int k = 1; k <= game.MeldCount; ++k) SplitTallMeldColumn(game, k);
  return game.MeldCount;
}

void SqueezeMeldColumns(Game& game) {
  if (game.MeldCount < 2) return;
  if (game.MeldAreaWidth + game.CardDrawWidth + 5 > game.Table.Width) {
    game.MeldColumnPitch = static_cast<double>(
        Int(static_cast<double>(game.Table.Width - game.CardDrawWidth - 5) / (game.MeldCount - 1)));
    game.MeldColumnsSqueezed = true;
  }
}

void SnapMeldColumnPitch(Game& game) {
  const int cdw = game.CardDrawWidth;
  if (game.MeldColumnPitch == cdw / 2 + 1) game.MeldColumnPitch = cdw;
  if (game.MeldColumnPitch == cdw) game.MeldColumnsSqueezed = false;
}

void FitMeldColumns(Game& game) {
  SnapMeldColumnPitch(game);
  if (game.MeldCount >= 2 && MeldColumnsWidth(game) + 2 > game.Table.Width) {
    game.MeldColumnPitch = static_cast<double>(
        Int(static_cast<double>(game.Table.Width - game.CardDrawWidth - 2) / (game.MeldCount - 1)));
    game.MeldColumnsSqueezed = true;
  }
  if (game.MeldColumnPitch > game.CardDrawWidth) game.MeldColumnPitch = game.CardDrawWidth;
  SetMeldAreaWidthState(game, MeldColumnsWidth(game));
}

MeldColumnArrangement ArrangeMeldColumn(Game& game, int meld) {
  MeldColumnArrangement a;
  a.OldWidth = game.MeldAreaWidth;
  a.FirstColumn = meld;
  const double pitch = game.MeldColumnPitch;
  if (game.NewMeldMode) {
    game.MeldCount = game.CurrentMeldIndex;
    SqueezeMeldColumns(game);
  }
  if (SplitTallMeldColumn(game, meld)) {
    a.Split = true;
    SqueezeMeldColumns(game);
  }
  // Columns that moved are drawn again from the first.
  if (game.MeldColumnPitch != pitch) a.FirstColumn = 1;
  a.NewWidth = MeldColumnsWidth(game);
  SetMeldAreaWidthState(game, a.NewWidth);
  return a;
}

}  // namespace gin
