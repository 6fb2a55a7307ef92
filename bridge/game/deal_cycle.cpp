#include "bridge/game/deal_cycle.h"

#include <exception>

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/game/hand_cycle.h"
#include "bridge/play/table.h"
#include "bridge/game/play_cycle.h"
#include "bridge/game/score_card.h"
#include "bridge/game/table_ops.h"

namespace bridge {

namespace {

enum class HandEnd { Scored, Again };

// Back to a clean state after a failure: no handler is busy and the human sits South again.
void ClearAfterFailure(Game& g) {
  g.BidClickBusy = false;
  g.TakeBackBusy = false;
  g.RightClickOnBid = false;
  g.RebidDepth = 0;
  g.HumanSeat = South;
  g.WaitingForYou = false;
  g.AwaitingHumanCard = false;
  g.AwaitingHumanCall = false;
  g.BiddingInProgress = false;
  g.PlayInProgress = false;
  g.ScoringInProgress = false;
  g.RestartRequest = 0;
  g.RestartAfterFailure = false;
  WithdrawHonours(g);
}

// Takes the request to abandon the hand, when there is one. True when the hand is to start
// again.
bool TakeNewDealRequest(Game& g) {
  if (g.RestartRequest != RestartNewDeal) return false;
  g.RestartRequest = 0;
  const bool failure = g.RestartAfterFailure;
  g.RestartAfterFailure = false;
  WithdrawHonours(g);
  if (failure) {
    ClearAfterFailure(g);
    if (!g.Quitting) g.ops->ShowMessage(HandFailureMessage);
  }
  return true;
}

HandEnd OneHand(Game& g) {
  // A finished rubber leaves an empty card.
  if (g.Score.RubberOver) {
    ClearScoreCard(g.Score);
    g.Score.RubberOver = false;
    g.ops->ScoreCardChanged();
  }
  // 2-4.
  g.BiddingInProgress = true;
  g.ops->BeginHand();
  // 5.
  NewDeal(g);
  if (g.RedealForTakeBack) {
    // The take-back's repeat of the deal is over: the options are as their menu marks show.
    g.RedealForTakeBack = false;
    g.SameDealer = g.MenuSameDealer;
    g.SameHand = g.MenuSameHand;
  }
  g.ops->HandDealt();
  // 6.
  RunAuction(g);
  // 7.
  g.BiddingInProgress = false;
  g.ops->EndAuction();
  if (TakeNewDealRequest(g)) return HandEnd::Again;
  // Passed out (or cut off): a new hand, nothing scored.
  if (g.PassCount == 4) return HandEnd::Again;
  // 9-11. The play; the first-trick take-back abandons the hand and deals the same cards again.
  g.PlayInProgress = true;
  g.ops->BeginPlay();
  DoneBidding(g);
  g.ops->EndPlay();
  if (TakeNewDealRequest(g)) {
    g.PlayInProgress = false;
    return HandEnd::Again;
  }
  if (g.RestartRequest == RestartAbandon) {
    g.RestartRequest = 0;
    g.PlayInProgress = false;
    WithdrawHonours(g);
    return HandEnd::Again;
  }
  g.RestartRequest = 0;  // a take-back raised after the last card counts for nothing
  if (g.Quitting) return HandEnd::Scored;
  // 12.
  g.PlayInProgress = false;
  g.ScoringInProgress = true;
  ScoreHand(g);
  g.ScoringInProgress = false;
  KeepHonours(g);
  if (TakeNewDealRequest(g)) return HandEnd::Again;
  return g.DealAfterScoring && !g.Quitting ? HandEnd::Again : HandEnd::Scored;
}

}  // namespace

bool HandAbandoned(const Game& g) { return g.Quitting || g.RestartRequest == RestartNewDeal; }

void RaiseNewDealRequest(Game& g, bool failure) {
  g.RestartRequest = RestartNewDeal;
  g.RestartAfterFailure = g.RestartAfterFailure || failure;
  g.WaitingForYou = false;
  g.AwaitingHumanCard = false;
}

void MenuDeal_Click(Game& g) {
  if (g.HandCycleRunning) return;
  g.HandCycleRunning = true;
  g.DealAfterScoring = false;
  while (!g.Quitting) {
    HandEnd end = HandEnd::Scored;
    try {
      end = OneHand(g);
    } catch (const std::exception&) {
      ClearAfterFailure(g);
      if (!g.Quitting) g.ops->ShowMessage(HandFailureMessage);
      end = HandEnd::Again;
    }
    if (end == HandEnd::Scored) break;
    g.DealAfterScoring = false;
  }
  g.BiddingInProgress = false;
  g.PlayInProgress = false;
  g.ScoringInProgress = false;
  if (g.Quitting) {
    g.RestartRequest = 0;
    WithdrawHonours(g);
  }
  g.HandCycleRunning = false;
}

void DealCommand(Game& g) {
  if (!g.HandCycleRunning) {
    MenuDeal_Click(g);
    return;
  }
  if (g.ScoringInProgress) {
    g.DealAfterScoring = true;
    g.WaitingForYou = false;
    return;
  }
  RaiseNewDealRequest(g, false);
}

void CloseRequested(Game& g) {
  g.Quitting = true;
  if (g.HandCycleRunning) RaiseNewDealRequest(g, false);
  g.WaitingForYou = false;
  g.AwaitingHumanCard = false;
}

void RunHandler(Game& g, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception&) {
    if (g.HandCycleRunning)
      RaiseNewDealRequest(g, true);
    else
      g.ops->ShowMessage(HandFailureMessage);
  }
}

}  // namespace bridge
