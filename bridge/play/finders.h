// The card finders and counters every bidding and playing rule is written in: cards of a suit
// held, the n-th highest card, the highest card still out, cards out between two ranks, the
// tricks a side can cash; and the suit-safety tests of the card play.
//
// "The seat to act" is Game::SeatToAct. "The other hand" is, for the seat to act, the
// declarer's hand when the seat to act is the dummy and the dummy's hand otherwise (so for a
// defender it is the dummy's). Finders return 0 (no card, no rank) or false when nothing fits,
// also for a seat or suit outside 1..4.
#pragma once

namespace bridge {

struct Game;

int CountSuit(const Game& g, int seat, int suit);
int CountSeenInSuit(const Game& g, int seat, int suit);
bool HoldsCard(const Game& g, int suit, int rank);
bool PartnerHoldsCard(const Game& g, int suit, int rank);
// The seat whose hand PartnerHoldsCard looks at (0 before the contract is known).
int OtherHand(const Game& g);
// True for the declarer and the dummy once play is set up.
bool OnDeclaringSide(const Game& g, int seat);

// The n-th highest card of the suit in the seat's hand, 1 = highest; n above 7 counts from the
// bottom (13 the lowest, 12 the second lowest). Fewer than n cards (or n <= 0): the lowest
// card; 0 on a void.
int NthCardInSuit(const Game& g, int seat, int suit, int n);
int TopCard(const Game& g, int suit);
int SecondTopCard(const Game& g, int suit);
int ThirdTopCard(const Game& g, int suit);
int FourthTopCard(const Game& g, int suit);
int SecondBottomCard(const Game& g, int suit);
int BottomCard(const Game& g, int suit);
int TopRank(const Game& g, int seat, int suit);
int BottomRank(const Game& g, int seat, int suit);
int PartnerTopRank(const Game& g, int suit);
int PartnerSecondTopRank(const Game& g, int suit);

int HighestCardBelow(const Game& g, int suit, int rank);
int LowestCardAbove(const Game& g, int suit, int rank);
int LowestCardBeatingWinner(const Game& g, int suit);
int FollowHighOrLow(const Game& g, int suit);
bool LowCardOutBelow(const Game& g, int suit);
int HighestOutRank(const Game& g, int suit);
int SecondHighestOutRank(const Game& g, int suit);
int OutCardsBetween(const Game& g, int suit, int rankA, int rankB);
int SideNthHighestRank(const Game& g, int suit, int n);
int SideNthHighestHolder(const Game& g, int suit, int n);
int SideCardsAbove(const Game& g, int suit, int rank);
int CardsOutAbove(const Game& g, int suit, int rank);
int CardsOutInSuit(const Game& g, int suit);
int SideTricks(const Game& g, int which);
int LosersToSpare(const Game& g);
int StrongerSideSuit(const Game& g, int suitA, int suitB);
int RoundsToDrawSuit(const Game& g, int suit);
int OpeningLeadSuit(const Game& g);

// Suit-safety tests. Flag arguments follow the rules' convention (-1 set, 0 clear).
bool CanCashSuit(const Game& g, int seat, int suit, int ignorePartner, int partnerMayRuff);
bool OpponentMayRuff(const Game& g, int seat, int suit);
bool PartnerHoldsEquivalent(const Game& g, int card);
int SideQuickTricks(const Game& g, int seat, int countTrumpEntry);

}  // namespace bridge
