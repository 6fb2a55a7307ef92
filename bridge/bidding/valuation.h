// Hand valuation with full knowledge of the deal (high-card, length and shortness points,
// dummy points, quick tricks, biddable suits, square hands), what each seat's bids have shown
// its partner, the partnership's fits, and the suit choices of the bidding rules.
#pragma once

namespace bridge {

struct Game;

// Values all four hands from CardOwner (the records start as the game reset leaves them).
void AnalyzeDeal(Game& g);
// The preference order of the biddable suits, honour weights and the square-hand test.
void ScoreHandsForBidding(Game& g, int seat);
// Reads the auction into NaturalTimesBid, the per-strain counts and the partner's ShownLength.
void EvaluateSeatHand(Game& g, int seat);
// Combined lengths, BestFit, SecondFit and NoTrumpOk.
void FindFit(Game& g, int seat);
int PointsForStrain(const Game& g, int seat, int strain);
int SupportAdjustment(const Game& g, int seat, int suit);
// Mode 2 the longest candidate, mode 1 the highest-ranking, any other mode the lowest.
int ChooseSuitToBid(Game& g, int seat, int mode);
// The first candidate met searching from the shortest suit: mode 1 downwards, mode 0 upwards.
int ChooseSuitFromShortest(Game& g, int seat, int mode);

}  // namespace bridge
