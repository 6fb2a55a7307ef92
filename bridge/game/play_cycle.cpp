#include "bridge/game/play_cycle.h"

#include "bridge/game/game.h"
#include "bridge/game/score_card.h"
#include "bridge/game/table_ops.h"
#include "bridge/play/cards.h"

namespace bridge {

namespace {

// The trumps from the ten up that the seat holds: 5 with the ten, 4 with A K Q J only, else 0.
int HonoursHeld(const Game& g, int seat) {
  const int suit = g.ContractTrumpSuit;
  for (int rank = 10; rank <= 13; ++rank)  // jack .. ace
    if (g.CardOwner(CardOf(suit, rank)) != seat) return 0;
  return g.CardOwner(CardOf(suit, 9)) == seat ? 5 : 4;
}

}  // namespace

void ScoreHonours(Game& g) {
  if (g.ContractTrumpSuit < 1 || g.ContractTrumpSuit > 4 || g.Dummy == 0) return;
  int holder = g.Dummy;
  int held = HonoursHeld(g, holder);
  if (held == 0) {
    holder = g.Declarer;
    held = HonoursHeld(g, holder);
  }
  if (held == 0) return;
  const int side = g.DeclaringPairSum < 5 ? 1 : 2;
  const int points = held == 5 ? 150 : 100;
  // Under Play Hands Only, and in the unattended self-play run (which keeps no rubber), the
  // honours are shown but not written on the score card.
  if (!g.MenuPlayHandsOnly && g.HumanSeat != 0) {
    g.HonoursSide = side;
    g.HonoursCaptionBefore = g.Score.LabelAbovetheLine(side);
    AddToCaption(g.Score.LabelAbovetheLine(side), points);
    g.ops->ScoreCardChanged();
  }
  ContinuePrompt prompt;
  prompt.Caption = held == 5 ? "150 Honors" : "100 Honors";
  g.ops->ShowHonours(g, holder, prompt);
}

void WithdrawHonours(Game& g) {
  if (g.HonoursSide == 0) return;
  g.Score.LabelAbovetheLine(g.HonoursSide) = g.HonoursCaptionBefore;
  KeepHonours(g);
  g.ops->ScoreCardChanged();
}

void KeepHonours(Game& g) {
  g.HonoursSide = 0;
  g.HonoursCaptionBefore.clear();
}

}  // namespace bridge
