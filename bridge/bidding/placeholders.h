// Stand-ins for the choosers and conventions that are not built yet: the responder, the
// overcaller or take-out doubler, the advancer, the later-round tactics and the conventions.
// Each keeps the part of its role that the auction bookkeeping relies on (the responder and
// the advancer take their roles as soon as they are asked) and otherwise makes no call, so the
// seat passes. Each is one function, to be replaced by the real chooser.
#pragma once

namespace bridge {

struct Game;

// The opener's partner: takes the Responder role and passes.
void ChooseResponderBidPlaceholder(Game& g);
// An opponent of the opener: passes (a pass gives no Overcaller role).
void ChooseOvercallOrDoublePlaceholder(Game& g);
// The overcaller's partner: takes the Advancer role and passes.
void ChooseAdvancerBidPlaceholder(Game& g);
// The later calls of the opener: makes no call.
void PlanGameOrSlamPlaceholder(Game& g, int seat);
// The no trump opener's reply to its partner's suit: makes no call.
void AnswerStaymanPlaceholder(Game& g, int seat);
// Whether the call of the seat to act asks for aces: never yet (0).
int DetectAceAskPlaceholder(Game& g);
// Whether a pass over the opponents' high contract becomes a penalty double: it stays a pass.
void ConsiderPenaltyDoublePlaceholder(Game& g, int player);
// Whether the call becomes a pass because a part score already makes game: it stands.
void ReadScoreForBiddingPlaceholder(Game& g);

}  // namespace bridge
