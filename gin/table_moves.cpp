// The stock card turned onto the pile: see table_moves.h.
#include "gin/table_moves.h"

#include "gin/opponent_turn.h"
#include "gin/round.h"
#include "gin/scoring.h"
#include "gin/table_ops.h"

namespace gin {

void TurnUpStockToDiscard(Game& game, int mode) {
  if (game.StockNext < 1 || game.StockNext > game.DeckCount || game.DiscardCount >= DeckCards) return;
  int card = game.Deck[game.StockNext];
  ++game.StockNext;
  const bool playerDiscard = mode == TurnUpPlayerDiscard;
  if (playerDiscard) {
    // A discard like any other of the player's: known to the opponent, counted for repeats.
    card = card / 10 * 10 + 2;
    game.MeldsPending = false;
    game.LeadExchange = 0;
    if (card / 10 == game.RepeatDiscardCard)
      ++game.RepeatDiscardCount;
    else
      game.RepeatDiscardCard = card / 10;
  }
  game.DiscardPile[++game.DiscardCount] = card;
  game.ops->TurnUpStockToDiscard(mode);
  if (!playerDiscard) return;

  if (game.PrefOpponentSkill > game.RoundSkill || game.TurnNumber < 3) game.RoundSkill = game.PrefOpponentSkill;
  SetTurnPhase(game, PhaseOpponent);
  game.ops->MoveCursorToStock();
  game.ops->EnablePlayerArea(true);
  ++game.TurnNumber;
  game.ops->RedrawRoundAndTurn();
  PlayOpponentTurn(game);
  if (game.TurnPhase == PhaseRoundOver) {
    game.ops->EnablePlayerArea(true);
    ScoreRound(game);
  }
}

}  // namespace gin
