// The later calls of a partnership once the first rounds are bid: the responder's and the
// advancer's rebids, the opener's and the doubler's game and slam planning, the call once a fit
// is known, and the cap on the level by the points the pair knows of. Each writes the seat's
// call for the round and its reasons; the caller records it.
#pragma once

namespace bridge {

struct Game;

// The responder's and the advancer's later calls.
void ChooseRebidLevel(Game& g, int seat);
// The opener's and the doubler's later calls and the no trump continuations.
void PlanGameOrSlam(Game& g, int seat);
// The call of the seat to act in its fit (BestFit), partner being its partner.
void BidFoundFit(Game& g, int partner);
// A call within the level the partnership's known points allow, or a pass.
void LimitBidLevel(Game& g, int seat);

}  // namespace bridge
