#include "pinochle/engine/scoring.h"

#include <algorithm>

#include "pinochle/engine/cards.h"
#include "platform/runtime/conventions.h"

namespace pinochle {

namespace {

std::string Trimmed(int n) { return std::to_string(n); }

}  // namespace

void RecordTrickOrMeldPoints(Game& game, int side, const std::string& description, int points, int card1, int card2) {
  if (static_cast<int>(game.RoundLog.size()) >= MaxRoundLog) return;
  game.RoundLog.push_back({side, description, points, card1, card2});
}

std::vector<ScoresheetRow> ScoresheetRows(const Game& game) {
  std::vector<ScoresheetRow> rows;
  rows.push_back({7, game.GameNumber, 0});
  const int rounds = std::min(game.RoundCount, static_cast<int>(game.RoundTable.size()));
  const int fit = std::max(2, game.ScoresheetRoundRows);
  int drawn = 0;
  int first = 0;
  if (rounds > fit) {
    ScoresheetRow sum{18, 0, 0};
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
    if (drawn > 1) rows.push_back({19, game.GamePointsPlayer, game.GamePointsOpponent});
    rows.push_back({5, game.PlayerMeldTally, game.OpponentMeldTally});
  }
  if (drawn > 1) {
    if (tally)
      rows.push_back({5, game.GamePointsPlayer + game.PlayerMeldTally, game.GamePointsOpponent + game.OpponentMeldTally});
    else
      rows.push_back({game.GameOver ? 20 : 19, game.GamePointsPlayer, game.GamePointsOpponent});
  }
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
    int trickNumber = 0;
    bool any = false;
    for (const RoundLogRecord& r : game.RoundLog) {
      const bool trick = r.Description == "Trick";
      if (trick) ++trickNumber;
      if (r.Side != side) continue;
      if (trick) {
        const std::string loser = GetCardSuit(r.Card1) == GetCardSuit(r.Card2) ? GetRankName(r.Card2) : GetCardName(r.Card2);
        text += "\n    " + Trimmed(r.Points) + " for " + GetCardName(r.Card1) + " over " + loser + " (Trick " +
                Trimmed(trickNumber) + ")";
      } else if (game.PrefAllTricks && r.Description != "Dix Dealt" && any) {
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

}  // namespace pinochle
