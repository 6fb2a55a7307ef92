/*
 * Keeps the scores of rounds and games and carries play from one round to the next. Points are
 * logged as they are made, and the log is later turned into the details text. ScoreRound closes a
 * round: it adds the round scores to the game totals, decides whether the game is over, files the
 * round in RoundTable and redraws the score sheet from that table. It then calls StartRound
 * itself, for the next round or the next game, unless ExitGame reports that the user left. State
 * is kept in Game, and the window is reached through game.ops.
 */
#include "pinochle/engine/scoring.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "pinochle/engine/cards.h"
#include "pinochle/engine/round.h"
#include "platform/runtime/conventions.h"

namespace pinochle {

namespace {

std::string Trimmed(int n) { return std::to_string(n); }

constexpr int AutoPlayPauseMs = 1000;
constexpr int IconQuestion = 2;
// ShowMessageDialog's answer is the position of the label passed: "No" is second and is tested as
// 2, "Scores" is third.
constexpr int ButtonScores = 3;

}  // namespace

// Once the log holds MaxRoundLog records, further ones are dropped without notice. Only the
// details text loses them, since the round scores are not changed here.
void RecordTrickOrMeldPoints(Game& game, int side, const std::string& description, int points, int card1, int card2) {
  if (static_cast<int>(game.RoundLog.size()) >= MaxRoundLog) return;
  game.RoundLog.push_back({side, description, points, card1, card2});
}

std::vector<ScoresheetRow> ScoresheetRows(const Game& game) {
  std::vector<ScoresheetRow> rows;
  rows.push_back({7, game.GameNumber, 0});
  const int rounds = std::min(game.RoundCount, static_cast<int>(game.RoundTable.size()));
  // The sheet needs at least two rows, one for the summed earlier rounds and one for the latest
  // round.
  const int fit = std::max(2, game.ScoresheetRoundRows);
  int drawn = 0;
  int first = 0;
  if (rounds > fit) {
    ScoresheetRow sum{18, 0, 0};
    // The sum takes one of the fitting rows, leaving fit - 1 for single rounds. With 8 rounds and
    // fit 5, first is 4: rounds 0 to 3 are summed and 4 to 7 are listed, five rows in all.
    first = rounds - (fit - 1);
    for (int r = 0; r < first; ++r) {
      sum.Player += game.RoundTable[static_cast<size_t>(r)].PlayerPoints;
      sum.Opponent += game.RoundTable[static_cast<size_t>(r)].OpponentPoints;
    }
    rows.push_back(sum);
    ++drawn;
  }
  for (int r = first; r < rounds; ++r) {
    rows.push_back({8, game.RoundTable[static_cast<size_t>(r)].PlayerPoints,
                    game.RoundTable[static_cast<size_t>(r)].OpponentPoints});
    ++drawn;
  }
  const bool tally = game.PlayerMeldTally != 0 || game.OpponentMeldTally != 0;
  if (tally) {
    // With one round row or none, a totals row would only repeat it, so it is left out. With
    // totals of 300, a tally of 40 and several rounds, the rows read 300, 40 and 340.
    if (drawn > 1) rows.push_back({19, game.GamePointsPlayer, game.GamePointsOpponent});
    rows.push_back({5, game.PlayerMeldTally, game.OpponentMeldTally});
  }
  if (drawn > 1) {
    if (tally)
      rows.push_back({5, game.GamePointsPlayer + game.PlayerMeldTally, game.GamePointsOpponent + game.OpponentMeldTally});
    else
      rows.push_back({game.GameOver ? 20 : 19, game.GamePointsPlayer, game.GamePointsOpponent});
  }
  // What remains of the round score after the meld tally is the trick points: a score of 180 with
  // a tally of 60 gives 120.
  if (game.TrickState == PlayOff || game.PrefAllTricks || game.PrefScoreByRound)
    rows.push_back({4, game.PlayerRoundScore - game.PlayerMeldTally, game.OpponentRoundScore - game.OpponentMeldTally});
  return rows;
}

void RefreshScoresheet(Game& game) { game.ops->DrawScoresheet(ScoresheetRows(game)); }

std::string PointsDetailsText(const Game& game) {
  if (game.RoundLog.empty()) return "No points scored yet.";
  std::string text;
  for (int side : {SideOpponent, SidePlayer}) {
    if (side == SideOpponent) text += "Opponent (" + Trimmed(game.OpponentRoundScore) + " points) :";
    else text += "\n\nPlayer (" + Trimmed(game.PlayerRoundScore) + " pts) :";
    // Tricks of both sides are counted before the side filter, so the number shown is the trick's
    // place in the round and not among the side's own. It restarts for each side because the log
    // is walked twice.
    int trickNumber = 0;
    bool any = false;
    for (const RoundLogRecord& r : game.RoundLog) {
      const bool trick = r.Description == "Trick";
      if (trick) ++trickNumber;
      if (r.Side != side) continue;
      if (trick) {
        // The losing card is named by rank alone when both cards share a suit, and in full
        // otherwise.
        const std::string loser = GetCardSuit(r.Card1) == GetCardSuit(r.Card2) ? GetRankName(r.Card2) : GetCardName(r.Card2);
        text += "\n    " + Trimmed(r.Points) + " for " + GetCardName(r.Card1) + " over " + loser + " (Trick " +
                Trimmed(trickNumber) + ")";
      } else if (game.PrefAllTricks && r.Description != "Dix Dealt" && any) {
        // With PrefAllTricks, a meld joins the line of the side's previous entry with " + ". The
        // side's first entry and "Dix Dealt" start a line of their own.
        text += " + " + Trimmed(r.Points) + " for " + r.Description;
      } else {
        text += "\n    " + Trimmed(r.Points) + " for " + r.Description;
      }
      any = true;
    }
    if (!any) text += "\n    No points";
  }
  return text;
}

void ShowPointsDetails(Game& game) {
  game.PendingSpeech = "Points details";
  game.ops->ShowMessageDialog(PointsDetailsText(game), 5, "OK", "", "", "", 1,
                              "Points Scored In Round " + Trimmed(game.RoundNumber));
}

EndRoundTexts EndRoundWindowTexts(const Game& game, bool trickReview) {
  EndRoundTexts t;
  if (trickReview) {
    t.Caption = "Trick Review";
    t.Label = "Press \"OK\" to continue.";
    t.DetailsEnabled = false;
    return t;
  }
  t.Caption = "End Of Round " + Trimmed(game.RoundNumber);
  // RoundResultWord must already be set; ScoreRound does so before it asks for these texts.
  t.Label = "You " + game.RoundResultWord + " This Round (" + Trimmed(game.PlayerRoundScore) + "-" +
            Trimmed(game.OpponentRoundScore) + ")";
  return t;
}

// With PrefScoreByRound the last round alone decides, whatever the totals: at 1000 to 1020 with a
// last round of 150 to 100, the player wins. An equal score goes to the opponent under either
// rule.
int GameWinner(const Game& game, int lastPlayerRound, int lastOpponentRound) {
  if (game.PrefScoreByRound) return lastPlayerRound > lastOpponentRound ? SidePlayer : SideOpponent;
  return game.GamePointsPlayer > game.GamePointsOpponent ? SidePlayer : SideOpponent;
}

void RecordRound(Game& game, int playerPoints, int opponentPoints) {
  ++game.RoundCount;
  const long day = game.clock->TodayNumber();
  // The day number is narrowed to 16 bits, so 45000 is stored as -20536.
  game.RoundTable.push_back({game.RoundSkill, static_cast<int>(static_cast<std::int16_t>(day)), playerPoints, opponentPoints});
  game.RoundSkill = 0;
  game.RoundPointsPlayer += playerPoints;
  game.RoundPointsOpponent += opponentPoints;
}

void RecordCompletedGame(Game& game, int gameNumber, int playerTotal, int opponentTotal) {
  // RecordRound has moved each round's skill into the table and zeroed RoundSkill, so the highest
  // is gathered back here. The table must therefore still be filled when this is called.
  for (const RoundRecord& r : game.RoundTable) game.RoundSkill = std::max(game.RoundSkill, r.Skill);
  game.ops->RecordCompletedGame(gameNumber, playerTotal, opponentTotal);
}

void ResetGameRecord(Game& game, int mode) {
  game.GameNumber = game.RoundNumber = game.TurnCount = 1;
  if (mode == Mode1 && !game.WaitingForStart) game.ops->BlankStatusCounters();
  if (!game.WaitingForStart) game.ops->DrawStatusField(16);
  game.GamesWon = game.GamesLost = 0;
  game.ops->EmptyTemporaryGamesFile();
  game.RoundCount = 0;
  game.RoundTable.clear();
  game.RoundPointsPlayer = game.RoundPointsOpponent = 0;
  game.GamePointsPlayer = game.GamePointsOpponent = 0;
  // If either saved count is above zero, both become -1; otherwise they are left alone.
  if (game.SavedGameCount > 0 || game.SavedRoundCount > 0) game.SavedGameCount = game.SavedRoundCount = -1;
  game.PlayerRoundScore = game.OpponentRoundScore = 0;
  game.PlayerMeldTally = game.OpponentMeldTally = 0;
  // Computed after the game points are zeroed, so that it is the goal for a fresh game, and before
  // field 14 is drawn.
  game.Goal = ComputeGoal(game.GamePointsPlayer, game.GamePointsOpponent);
  if (!game.WaitingForStart) game.ops->DrawStatusField(14);
  game.PlayerMeldUse.Fill(0);
  game.OpponentMeldUse.Fill(0);
  game.HandGroupStarts.Fill(NoGroup);
  game.OpponentGroupStarts.Fill(NoGroup);
  game.ops->RedrawStatusBar();
}

void ScoreRound(Game& game) {
  TableOps& ops = *game.ops;
  game.MeldsPending = false;
  game.PlayerMayMeld = game.OpponentMayMeld = 0;
  ops.SetMousePointer(PointerDefault);
  const int playerRound = game.PlayerRoundScore;
  const int opponentRound = game.OpponentRoundScore;
  game.GamePointsPlayer += playerRound;
  game.GamePointsOpponent += opponentRound;
  // The goal is taken from the new totals before the test below, so a side must reach the goal as
  // it stands after this round, not the one the round was played under.
  game.Goal = ComputeGoal(game.GamePointsPlayer, game.GamePointsOpponent);
  ops.DrawStatusField(14);
  game.GameOver = game.GamePointsPlayer >= game.Goal || game.GamePointsOpponent >= game.Goal;
  SignDecision(game, SignRoundScored, playerRound, opponentRound);

  ShowStatus(game, StatusEndOfRound);
  // The round sounds are skipped in quiet auto play, and also when the game is over.
  const bool quiet = game.AutoPlayRunning && game.AutoPlayQuiet;
  if (playerRound > opponentRound) {
    if (!game.GameOver && !quiet) {
      ops.WaitForSound();
      ops.PlaySoundFile(game.PrefSoundRoundWin);
    }
    game.RoundResultWord = "Won";
    game.PendingSpeech = "You won round " + platform::Str(game.RoundNumber);
    ++game.RoundsWon;
  } else if (playerRound < opponentRound) {
    if (!game.GameOver && !quiet) {
      ops.WaitForSound();
      ops.PlaySoundFile(game.PrefSoundRoundLose);
    }
    game.RoundResultWord = "Lost";
    game.PendingSpeech = "I won round " + platform::Str(game.RoundNumber);
    ++game.RoundsLost;
  } else {
    // A tie plays the winning sound but counts as neither a won nor a lost round.
    if (!game.GameOver && !quiet) {
      ops.WaitForSound();
      ops.PlaySoundFile(game.PrefSoundRoundWin);
    }
    game.RoundResultWord = "Tied";
    game.PendingSpeech = "We tied round " + platform::Str(game.RoundNumber);
  }

  // The tallies are zeroed and the round recorded before the sheet is redrawn, so it shows this
  // round's row and no tally rows; the final totals row appears only without a tally.
  game.PlayerMeldTally = game.OpponentMeldTally = 0;
  RecordRound(game, playerRound, opponentRound);
  game.TrickState = StockPhase;
  ops.Say(game.PendingSpeech);
  if (!game.AutoPlayRunning) {
    ops.SetMousePointer(PointerDefault);
    ops.ShowEndRound(EndRoundWindowTexts(game, false));
    RefreshScoresheet(game);
  } else {
    RefreshScoresheet(game);
    ops.WaitForSound();
  }

  // StartRound comes last, followed by a return, because the code below is for a finished game
  // only.
  if (!game.GameOver) {
    ++game.RoundNumber;
    if (game.AutoPlayRunning) PauseUnlessFast(game, AutoPlayPauseMs);
    ops.RedrawTurnField();
    ops.DrawStatusField(13);
    ops.HideStock();
    game.RoundRestarted = false;
    StartRound(game);
    return;
  }

  const int winner = GameWinner(game, playerRound, opponentRound);
  game.LastGameWinner = winner;
  const int margin = std::abs(game.GamePointsPlayer - game.GamePointsOpponent);
  std::string text = winner == SidePlayer ? "You Won This Game" : "You Lost This Game";
  if (!game.AutoPlayRunning) {
    ShowStatus(game, StatusEndOfGame);
    ops.PlaySoundFile(winner == SidePlayer ? game.PrefSoundGameWin : game.PrefSoundGameLose);
  }
  game.PendingSpeech = (winner == SidePlayer ? "You won game " : "I won game ") + platform::Str(game.GameNumber) +
                       " by " + platform::Str(margin) + " points.";
  ++(winner == SidePlayer ? game.GamesWon : game.GamesLost);
  text += "\n\n     Play Another?";
  RecordCompletedGame(game, game.GameNumber, game.GamePointsPlayer, game.GamePointsOpponent);
  ops.ShowPlayerBanner();
  if (!game.AutoPlayRunning) {
    game.PendingSpeech += ". . . . Play another?";
    const std::string caption = "END OF GAME " + Trimmed(game.GameNumber);
    int answer = ops.ShowMessageDialog(text, IconQuestion, "Yes", "No", "Scores", "", 1, caption);
    // Viewing the scores brings the question back, at most 100 times; an answer other than "No"
    // then goes on to the next game.
    for (int guard = 0; answer == ButtonScores && guard < 100; ++guard) {
      ops.ShowScoreboard(1);
      answer = ops.ShowMessageDialog(text, IconQuestion, "Yes", "No", "Scores", "", 1, caption);
    }
    // Before ExitGame runs, the game is moved on to the next one: after game 3 the number is 4,
    // which is even, so the opponent is the starter. If the user stays, the starter and number are
    // put back, and play goes on below as if "Yes" had been chosen. RoundCount needs no restoring,
    // as it is zeroed next anyway.
    if (answer == 2) {
      const int starter = game.RoundStarter;
      const int number = game.GameNumber;
      ++game.GameNumber;
      game.RoundStarter = game.GameNumber % 2 == 0 ? SideOpponent : SidePlayer;
      game.RoundCount = 0;
      if (ExitGame(game, Mode4)) return;
      game.RoundStarter = starter;
      game.GameNumber = number;
    }
  } else {
    ops.Say(game.PendingSpeech);
    ops.WaitForSound();
  }

  // Clears what belongs to the finished game, which RecordCompletedGame has already used. GamesWon
  // and GamesLost are kept, as they run across games.
  game.RoundTable.clear();
  game.RoundCount = 0;
  game.RoundPointsPlayer = game.RoundPointsOpponent = 0;
  ops.DrawStatusField(13);
  ops.ClearScoresheetPanel();
  ++game.GameNumber;
  game.RoundNumber = 1;
  game.RoundsWon = game.RoundsLost = 0;
  game.GamePointsPlayer = game.GamePointsOpponent = 0;
  game.PlayerMeldTally = game.OpponentMeldTally = 0;
  game.PlayerMeldPointsLaid = game.OpponentMeldPointsLaid = 0;
  game.GameOver = false;
  // Redrawn after the number and totals have changed, so the sheet is headed with the new game and
  // has no round rows.
  RefreshScoresheet(game);
  ops.HideStock();
  if (game.AutoPlayRunning) PauseUnlessFast(game, AutoPlayPauseMs);
  game.RoundRestarted = false;
  StartRound(game);
}

}  // namespace pinochle
