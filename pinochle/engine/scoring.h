// Scoring: the round log, the end of a round and of a game with the winner rules, the score
// sheet's rows as data for the window, the Points Details and end-of-round texts, and the
// round table of the game in progress.
#pragma once

#include <string>
#include <vector>

#include "pinochle/engine/game.h"
#include "pinochle/engine/table_ops.h"

namespace pinochle {

void RecordTrickOrMeldPoints(Game& game, int side, const std::string& description, int points, int card1, int card2);
std::vector<ScoresheetRow> ScoresheetRows(const Game& game);
void RefreshScoresheet(Game& game);
std::string PointsDetailsText(const Game& game);
void ShowPointsDetails(Game& game);
EndRoundTexts EndRoundWindowTexts(const Game& game, bool trickReview);
// The game's winner as ScoreRound decides it: 10 or 5.
int GameWinner(const Game& game, int lastPlayerRound, int lastOpponentRound);
void ScoreRound(Game& game);
void RecordRound(Game& game, int playerPoints, int opponentPoints);
void ResetGameRecord(Game& game, int mode);
void RecordCompletedGame(Game& game, int gameNumber, int playerTotal, int opponentTotal);

}  // namespace pinochle
