/*
 * Makes a seat pass by clearing the reason text, storing Pass for the current round and handing
 * the seat to Bid2Screen. The other functions leave the game unchanged.
 */
#include "bridge/bidding/placeholders.h"

#include "bridge/bidding/auction.h"
#include "bridge/game/game.h"
#include "bridge/play/cards.h"

namespace bridge {

namespace {

void PassFor(Game& g, int seat) {
  g.WhyText.clear();
  g.Bids(seat, g.AuctionRound) = Pass;
  Bid2Screen(g, seat);
}

}  // namespace

void ChooseResponderBidPlaceholder(Game& g) {
  // The role is stored before the pass, so Bid2Screen already finds it set.
  g.Responder = GetPartnerSeat(g.Opener);
  PassFor(g, g.Responder);
}

void ChooseOvercallOrDoublePlaceholder(Game& g) { PassFor(g, g.SeatToAct); }

void ChooseAdvancerBidPlaceholder(Game& g) {
  g.Advancer = g.SeatToAct;
  PassFor(g, g.Advancer);
}

void PlanGameOrSlamPlaceholder(Game& /*g*/, int /*seat*/) {}

void AnswerStaymanPlaceholder(Game& /*g*/, int /*seat*/) {}

int DetectAceAskPlaceholder(Game& /*g*/) { return 0; }

void ConsiderPenaltyDoublePlaceholder(Game& /*g*/, int /*player*/) {}

void ReadScoreForBiddingPlaceholder(Game& /*g*/) {}

}  // namespace bridge
