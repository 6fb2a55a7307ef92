// The stock card turned onto the pile: see table_moves.h.
#include "gin/table_moves.h"

#include "gin/cards.h"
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
    CountDiscard(game, card, false);  // the stock card itself
  }
  game.DiscardPile[++game.DiscardCount] = card;
  game.ops->TurnUpStockToDiscard(mode);
  if (!playerDiscard) return;

  if (game.PrefOpponentSkill > game.RoundSkill || game.TurnNumber < 3) game.RoundSkill = game.PrefOpponentSkill;
  // The repeat count just moved on, so this discard can end the round as a tie or an impasse
  // exactly like one from the hand.
  if (CheckTiedRoundOrImpasse(game, SidePlayer)) return;
  SetTurnPhase(game, PhaseOpponent);
  game.ops->MoveCursorToStock();
  game.ops->EnablePlayerArea(true);
  ++game.TurnNumber;
  game.ops->RedrawRoundAndTurn();
  const int serial = game.RoundSerial;
  PlayOpponentTurn(game);
  // The opponent's turn scores a round it ends itself (and a new round then has a new serial);
  // only a round it left over without scoring is scored here, so none is scored twice.
  if (game.TurnPhase == PhaseRoundOver && game.RoundSerial == serial && !AutoPlayStopRequested(game)) {
    game.ops->EnablePlayerArea(true);
    ScoreRound(game);
  }
}

}  // namespace gin
