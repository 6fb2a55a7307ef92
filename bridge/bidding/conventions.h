// The conventions of the bidding system and the handling of doubles: the ace ask by 4 no trump
// or 4 clubs with its replies and the king ask, the no trump opener's reply to Stayman, the
// escape from a penalty double, the computer's own penalty double, and the pass once a part
// score makes the contract a game.
#pragma once

namespace bridge {

struct Game;

// Whether the call of the seat to act (4 clubs or 4 no trump, not yet recorded as HighBid)
// asks for aces: the seat, or 0. A 4 club ask makes the seat the GerberAsker.
int DetectAceAsk(Game& g);
// The seat's call in a slam auction: the ask, the asker's slam decision, the replies.
void SlamConventions(Game& g, int seat);
// The no trump opener's reply to its partner's suit.
void AnswerStayman(Game& g, int seat);
// The call of the seat to act over a doubled or redoubled contract, partner being its partner.
void HandleDoubleRedouble(Game& g, int partner);
// May turn player's pass over the opponents' high contract into a double.
void ConsiderPenaltyDouble(Game& g, int player);
// May turn the call of the seat to act into a pass when the pair's part score already makes
// its contract a game.
void ReadScoreForBidding(Game& g);

}  // namespace bridge
