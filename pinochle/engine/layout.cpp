/*
 * Squeezes each hand's cards into its strip by shrinking the step between slots, then derives the
 * hand's width and left edge in game before the table ops lay out the cards. Hit tests and click
 * points read those stored values, so they match the last layout rather than later changes to the
 * hand.
 */
#include "pinochle/engine/layout.h"

#include <algorithm>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/table_ops.h"
#include "platform/runtime/conventions.h"

namespace pinochle {

void FitCardSpacing(const Game& game, int side, int slots, int& step, int& gap) {
  const framework::TableGeometry& g = game;
  step = g.DefaultCardStep;
  gap = g.DefaultGapSlots;
  const int width = side == SideOpponent ? g.OpponentArea.Width : g.PlayerArea.Width;
  if (slots <= 0 || (gap + slots) * step <= width) return;
  // The step shrinks until cards plus gap fit, with the gap rounded up to cover a whole card. With
  // width 400, 30 slots and a 70 wide card, the step starts at 14 and falls to 10 with gap 7,
  // since 37 * 10 fits.
  step = std::max(1, width / slots);
  gap = g.CardDrawWidth / step;
  if (step % 2 != 0) ++step;
  while ((gap + slots) * step > width && step > 1) {
    --step;
    gap = g.CardDrawWidth / step;
    if (gap * step < g.CardDrawWidth) ++gap;
  }
}

void FitHandsForDeal(Game& game, int n) {
  FitCardSpacing(game, SidePlayer, n, game.PlayerCardStep, game.HandGapSlots);
  FitCardSpacing(game, SideOpponent, n, game.OpponentCardStep, game.OpponentGapSlots);
}

void LayoutPlayerHand(Game& game, int mode, bool centre) {
  const int reserve = game.MeldInProgress == 0 ? game.HandGapSlots / 2 : 1;
  FitCardSpacing(game, SidePlayer, game.PlayerSlotCount, game.PlayerCardStep, game.HandGapSlots);
  const int width = game.PlayerArea.Width;
  game.PlayerHandWidth = std::max(0, game.PlayerSlotCount - 1) * game.PlayerCardStep + game.CardDrawWidth;
  // Without centring the left edge stays where it was, and moves left just far enough when the
  // hand and its reserve would overrun the strip.
  if (centre) {
    game.PlayerHandLeft = static_cast<int>(platform::CInt((width - game.PlayerHandWidth) / 2.0));
  } else if (game.PlayerHandLeft + game.PlayerHandWidth + reserve * game.PlayerCardStep > width) {
    game.PlayerHandLeft =
        static_cast<int>(platform::CInt(width - (game.PlayerHandWidth + reserve * game.PlayerCardStep)));
  }
  game.ops->LayoutPlayerHand(mode, centre);
}

void LayoutOpponentHand(Game& game, int mode) {
  FitCardSpacing(game, SideOpponent, game.OpponentSlotCount, game.OpponentCardStep, game.OpponentGapSlots);
  game.OpponentHandWidth =
      std::max(0, game.OpponentSlotCount - 1) * game.OpponentCardStep + game.CardDrawWidth;
  game.OpponentHandLeft =
      static_cast<int>(platform::CInt((game.OpponentArea.Width - game.OpponentHandWidth) / 2.0));
  game.ops->LayoutOpponentHand(mode);
}

void HandIndexAt(Game& game, int /*mode*/, int button, int x, int y) {
  game.GestureButton = button;
  game.GestureX = x;
  game.GestureY = y;
  game.DropSlot = 0;
  if (x < game.PlayerHandLeft || x > game.PlayerHandLeft + game.PlayerHandWidth || game.PlayerCardStep <= 0) return;
  int slot = static_cast<int>(platform::Int(static_cast<double>(x - game.PlayerHandLeft) / game.PlayerCardStep)) + 1;
  int steps = 1;
  if (slot > game.PlayerSlotCount) {
    // The last card reaches past its own step, so x can fall beyond the last slot. With left 100,
    // step 20 and 12 slots, x 345 gives slot 13, which becomes slot 12 with two steps already
    // used.
    steps = slot - game.PlayerSlotCount + 1;
    slot = game.PlayerSlotCount;
  }
  // A card also covers the empty slots to its right, so the walk goes left to find it, within the
  // gap's length.
  while (slot >= 1 && game.PlayerHand[slot] == EmptySlot) {
    if (steps >= game.HandGapSlots) return;
    --slot;
    ++steps;
  }
  if (slot >= 1) game.DropSlot = slot;
}

bool HandSlotAt(const Game& game, int x) {
  if (x < game.PlayerHandLeft || game.PlayerCardStep <= 0) return false;
  const int slot = (x - game.PlayerHandLeft) / game.PlayerCardStep + 1;
  if (game.HandGroupStarts[1] == NoGroup) return x <= game.PlayerHandLeft + game.PlayerHandWidth;
  return slot < game.HandGroupStarts[1];
}

int HandSlotClickX(const Game& game, int slot) { return game.PlayerHandLeft + (slot - 1) * game.PlayerCardStep + 1; }

int RightOfHandClickX(const Game& game) {
  // HandIndexAt still accepts the hand's right edge itself, so the point lies two past it.
  return std::min(game.PlayerArea.Width - 1, game.PlayerHandLeft + game.PlayerHandWidth + 2);
}

}  // namespace pinochle
