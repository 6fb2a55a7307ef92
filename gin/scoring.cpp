// Round scoring: the outcome of a round, its record, the round-result window, the end of a
// game and the start of the next round or game.
#include "gin/scoring.h"

#include <cstdlib>

#include "gin/cards.h"
#include "gin/opponent_turn.h"
#include "gin/round.h"
#include "gin/score_columns.h"
#include "platform/runtime/conventions.h"

namespace gin {

using platform::Str;

namespace {

// The "Play Another?" box: a question, "Yes" (1) the default, "Scores" (3).
constexpr int PlayAnotherIcon = 2;
constexpr int PlayAnotherYes = 1;
constexpr int PlayAnotherScores = 3;
// Scoreboard window kinds.
constexpr int ScoreboardOfAutoPlayer = 1;
constexpr int ScoreboardOfPlayer = 2;

int PointsInHand(const BArray<int, 1, HandSlots>& hand, int slots) {
  int sum = 0;
  for (int s = 1; s <= slots; ++s)
    if (hand(s) != EmptySlot) sum += GetCardPointValue(hand(s));
  return sum;
}

std::string Plus(int bonus) { return "+" + Str(bonus); }

// The points and bonuses of the side that went down (the "down" side, deadwood own) against
// the other side (deadwood other), as seen from the side that went down.
struct CaseResult {
  int DownPoints = 0, DownBonus = 0, DownSuitBonus = 0;
  int OtherPoints = 0, OtherBonus = 0;
  int Kind = BonusNone;
  bool DownWins = true;
  bool Undercut = false;
  std::string BonusType;
};

CaseResult ScoreCase(const Game& game, int own, int other, bool singleSuit) {
  CaseResult c;
  if (own > 0 && own < other) {
    c.DownPoints = other - own;  // a plain knock
  } else if (own > 0) {
    c.DownWins = false;  // undercut by the other side
    c.Undercut = true;
    c.OtherPoints = own - other;
    if (other == 0) {
      c.OtherBonus = game.PrefGinOffBonusPoints;
      c.Kind = BonusGinOff;
      c.BonusType = "Gin Off";
    } else {
      c.OtherBonus = game.PrefUndercutBonusPoints;
      c.Kind = BonusUndercut;
      c.BonusType = "Undercut";
    }
  } else {
    c.DownPoints = other;  // gin
    c.DownBonus = game.DoubleGinFlag ? 2 * game.PrefGinBonusPoints : game.PrefGinBonusPoints;
    c.BonusType = game.DoubleGinFlag ? "Double Gin" : "Gin";
    c.Kind = BonusGin;
    if (singleSuit) c.DownSuitBonus = SingleSuitBonusTotal - game.PrefGinBonusPoints;
  }
  return c;
}

}  // namespace

int SumPlayerDeadwood(const Game& game) { return PointsInHand(game.PlayerHand, game.PlayerSlotCount); }

int SumOpponentDeadwood(const Game& game) { return PointsInHand(game.OpponentHand, game.OpponentSlotCount); }

bool IsSpadeDoubleRound(const Game& game) {
  return game.PrefOklahoma && game.PrefDoubleSpade && game.DiscardCount > 0 && GetCardSuit(game.Deck(21)) == 3;
}

void CheckSingleSuitHand(Game& game, int side) {
  game.SingleSuitWinner = 0;
  if (!game.PrefTolbeckGin) return;
  int suit = 0;
  for (int m = 1; m <= game.MeldCount; ++m) {
    const TableMeld& meld = game.TableMelds(m);
    if (meld.Kind == KindSet) return;
    const int s = GetCardSuit(meld.Cards(1));
    if (suit == 0) suit = s;
    if (s != suit) return;
  }
  game.SingleSuitWinner = side;
}

RoundOutcome ComputeRoundOutcome(const Game& game) {
  RoundOutcome o;
  o.PlayerDeadwood = SumPlayerDeadwood(game);
  o.OpponentDeadwood = SumOpponentDeadwood(game);
  const int d = o.PlayerDeadwood;
  const int e = o.OpponentDeadwood;
  RoundScoreLabels& l = o.Labels;
  l.Caption = "End Of Round " + Str(game.RoundNumber);

  if (game.KnockState == SidePlayer || game.KnockState == SideOpponent) {
    const bool playerDown = game.KnockState == SidePlayer;
    const CaseResult c = playerDown ? ScoreCase(game, d, e, game.SingleSuitWinner == SidePlayer)
                                    : ScoreCase(game, e, d, game.SingleSuitWinner == SideOpponent);
    int& downPoints = playerDown ? o.PlayerPoints : o.OpponentPoints;
    int& downBonus = playerDown ? o.PlayerBonus : o.OpponentBonus;
    int& downSuit = playerDown ? o.PlayerSuitBonus : o.OpponentSuitBonus;
    int& otherPoints = playerDown ? o.OpponentPoints : o.PlayerPoints;
    int& otherBonus = playerDown ? o.OpponentBonus : o.PlayerBonus;
    downPoints = c.DownPoints;
    downBonus = c.DownBonus;
    downSuit = c.DownSuitBonus;
    otherPoints = c.OtherPoints;
    otherBonus = c.OtherBonus;
    o.BonusKind = c.Kind;
    // The round goes to the side whose case it is, whatever the bonus settings make of it.
    o.Winner = (c.DownWins == playerDown) ? SidePlayer : SideOpponent;
    if (c.Undercut) o.Remark = playerDown ? "I undercut you" : "You undercut me";
    if (c.Kind != BonusNone) {
      l.BonusType = c.BonusType;
      l.Bonus = Plus(c.DownWins ? c.DownBonus : c.OtherBonus);
    }
    if (c.Kind == BonusGin && game.SingleSuitWinner == game.KnockState) {
      l.SingleSuit = "Single Suit";
      l.SuitBonus = Plus(c.DownSuitBonus);
    }
  }
  // Nobody went down: nothing is scored and the round counts for the player.

  const bool playerWins = o.Winner == SidePlayer;
  l.Winner = playerWins ? "Player" : "Opponent";
  l.Score = playerWins ? o.PlayerPoints : o.OpponentPoints;
  l.WonLost = playerWins ? "You Won This Round" : "You Lost This Round";

  o.PlayerTotal = o.PlayerPoints + o.PlayerBonus + o.PlayerSuitBonus;
  o.OpponentTotal = o.OpponentPoints + o.OpponentBonus + o.OpponentSuitBonus;
  o.Doubled = IsSpadeDoubleRound(game);
  if (o.Doubled) {
    l.Doubled = "Doubled";
    (playerWins ? o.PlayerTotal : o.OpponentTotal) *= 2;
    o.BonusKind *= 2;
  }
  if (playerWins)
    o.PlayerEntry = o.PlayerTotal + EntryBonusUnit * o.BonusKind;
  else
    o.OpponentEntry = o.OpponentTotal + EntryBonusUnit * o.BonusKind;
  return o;
}

std::string GameResultText(int playerTotal, int opponentTotal) {
  const char* word = playerTotal > opponentTotal ? "Won" : playerTotal < opponentTotal ? "Lost" : "Tied";
  return std::string("You ") + word + " This Game" + " (" + Str(playerTotal) + " - " + Str(opponentTotal) + ")" +
         "\n\n" + std::string(12, ' ') + "Play Another?";
}

std::string GameResultSpeech(const Game& game, int playerTotal, int opponentTotal) {
  // A tie has no winner to name and no margin to give.
  if (playerTotal == opponentTotal) return "and we tie game " + Str(game.GameNumber) + ".";
  return std::string(playerTotal < opponentTotal ? "and I win game " : "and you win game ") + Str(game.GameNumber) +
         " by " + Str(std::abs(playerTotal - opponentTotal)) + " points.";
}

void ScoreRound(Game& game) {
  TableOps& ops = *game.ops;
  // What is left in the hands is what counts.
  game.MeldsPending = false;
  if (game.PrefShowRemaining && !game.OpponentCardsFaceUp) ops.DrawOpponentHandFaceUp();
  const RoundOutcome outcome = ComputeRoundOutcome(game);
  // An undercut is announced as it is found.
  if (!outcome.Remark.empty()) ops.Say(outcome.Remark);

  // The winner of the round.
  const bool playerWins = outcome.Winner == SidePlayer;
  if (playerWins)
    ++game.RoundsWon;
  else
    ++game.RoundsLost;
  ops.WaitForSound();
  ops.PlaySoundFile(playerWins ? game.PrefSoundRoundWin : game.PrefSoundRoundLose, false, false);
  game.LastRoundWinner = outcome.Winner;

  // The record of the round.
  RecordRound(game, outcome.PlayerEntry, outcome.OpponentEntry);

  // The sheet and the status bar.
  game.RoundSkill = 0;
  DrawScoresheet(game, game.ThreeColumnSheet ? SheetFinal : SheetRunning);
  RefreshRoundStatus(game);

  // The round-result window (under the AutoPlayer the result is only spoken).
  game.PendingSpeech = (playerWins ? "You win round " : "I win round ") + Str(game.RoundNumber);
  if (game.AutoPlayRunning) {
    ops.Say(game.PendingSpeech);
    game.PendingSpeech.clear();
    ops.WaitForSound();
  } else {
    ShowStatus(game, StatusEndOfRound);
    ops.SetMousePointer(PointerDefault);
    ops.ShowRoundScore(outcome.Labels);
  }

  // The game goes on while its deciding column is open.
  ComputeScoreColumns(game);
  if (!GameIsOver(game)) {
    ++game.RoundNumber;
    RefreshRoundStatus(game);
    ops.HideStock();
    game.DeckBoxVisible = false;
    game.RoundRestarted = false;
    StartRound(game);
    return;
  }

  // The end of the game.
  DrawScoresheet(game, SheetFinal);
  const int g = SheetTotalPlayer(game);
  const int h = SheetTotalOpponent(game);
  if (g > h) {
    game.LastGameWinner = SidePlayer;
    ++game.GamesWon;
    ops.PlaySoundFile(game.PrefSoundGameWin, false, false);
  } else if (g < h) {
    game.LastGameWinner = SideOpponent;
    ++game.GamesLost;
    ops.PlaySoundFile(game.PrefSoundGameLose, false, false);
  }
  const std::string boxText = GameResultText(g, h);

  // The record of the game.
  game.PendingSpeech = GameResultSpeech(game, g, h);
  RecordCompletedGame(game, game.GameNumber, g, h);
  ops.ShowPlayerBanner();

  // Another game?
  if (game.AutoPlayRunning) {
    ops.Say(game.PendingSpeech);
    game.PendingSpeech.clear();
    ops.WaitForSound();
  } else {
    game.PendingSpeech += " . . . . Play another?";
    const std::string caption = "END OF GAME " + Str(game.GameNumber);
    int answer = 0;
    for (;;) {
      answer = ops.ShowMessageDialog(boxText, PlayAnotherIcon, "Yes", "No", "Scores", "", PlayAnotherYes, caption);
      // A box that closes on "Scores" (rather than showing the scoreboard itself) is asked again.
      if (answer != PlayAnotherScores) break;
      ops.ShowScoreboard(game.AutoPlayRunning ? ScoreboardOfAutoPlayer : ScoreboardOfPlayer);
    }
    // 0 means no box could open (another was up): no choice was made, so play goes on.
    if (answer != PlayAnotherYes && answer != 0) {
      game.RoundCount = 0;
      ++game.GameNumber;
      const bool ended = ExitGame(game, Mode803);
      --game.GameNumber;
      if (ended) return;
    }
  }

  // A new game.
  ResetRoundCounters(game);
  RefreshDeadwoodDisplay(game);
  ++game.GameNumber;
  game.RoundNumber = 1;
  game.RoundsWon = 0;
  game.RoundsLost = 0;
  ops.RedrawRoundAndTurn();
  game.GamePointsPlayer = 0;
  game.GamePointsOpponent = 0;
  ops.HideStock();
  game.DeckBoxVisible = false;
  DrawScoresheet(game, SheetFinal);
  if (game.AutoPlayRunning) ops.Pause(NewGamePauseMs);
  game.RoundRestarted = false;
  StartRound(game);
  ops.MoveCursorToStock();
}

}  // namespace gin
