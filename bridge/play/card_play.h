// The computer's card play: the set-up from the auction, the lead of each trick (the declarer's
// plan dispatcher and the defenders' leads), the declarer's plan choice, the end game, the card
// of every seat that follows, discards and ruffs, and the finesse and unblocking tests the
// plans share. Every routine that chooses a card writes its reasons into WhyText and plays the
// card through PlayChosenCard.
//
// Words used throughout: "the leader" is TrickLeader, who is also the seat to act when a lead is
// chosen; "p" is the partner of the seat in question; "out" is HighestOutRank of the suit.
#pragma once

namespace bridge {

struct Game;

// ---- set-up, dispatch and the plan (play_setup.cpp) ----
// Sets the trump suit, the declarer (the first of the contract's pair to name its strain), the
// dummy, the opening leader and the declaring-side marks from the auction.
void SetUpPlayFromAuction(Game& g);
// Plays the lead of the trick for TrickLeader: the plan dispatcher for the declaring side, the
// defensive leads otherwise.
void ChooseLead(Game& g);
// Whether a declaring-side lead asks the clearing-losers rules first: a suit game (hearts or
// spades at 4 or more, clubs or diamonds at 5 or more) before trick 9 with trumps still out.
bool ClearingLosersGate(const Game& g);
// The declarer's plan dispatcher: the clearing-losers gate, no trump, then CurrentPlan.
void PlayDeclarerLead(Game& g);
// Chooses CurrentPlan and the plan state once the opening lead is made (the dummy to act).
void ChoosePlan(Game& g);
// The question ChoosePlan may ask the human.
extern const char* const kCrossRuffQuestion;

// The last guard before a card leaves: a chooser's card that the seat may not play now (none,
// not held, or not following suit when it could) is replaced by DuckCard of the led suit when
// the seat holds it, else by the lowest card of its longest suit, and counted in FallbackCards.
void PlayChosenCard(Game& g, int seat, int card);

// ---- finesses and unblocking (finesse.cpp) ----
// The card that starts a finesse in suit for the leader, or 0.
int FindFinesse(Game& g, int suit, int maxGap);
// True when the leader's partner can finesse back to the leader in suit.
bool PartnerCanFinesse(Game& g, int suit, int maxGap);
// The card that unblocks suit between the leader and its partner, or 0 (lowFlag -1 allows the
// low card at the end).
int ChooseUnblockCard(Game& g, int suit, int lowFlag);

// ---- the end game (end_game.cpp) ----
// The declaring side's lead in the end game and every plan's fallback: always plays a card.
void PlayEndGame(Game& g);
// Recounts LeaderWinners, PartnerWinners and the winner flags for the seat to act and p.
void EndGameCountWinners(Game& g);
int EndGameLeadSuit(Game& g, int suit);
int EndGameAnySuit(Game& g, int trumpToo, int high);
int EndGameTwoCards(Game& g);
int EndGameNoTrumpOut(Game& g);
int PlayWinningSuit(Game& g, int allowTrump);
int EndGameOpponentCanWin(Game& g, int allowTrump);
int EndGameFewLosers(Game& g);
int EndGameFinesse(Game& g, int trumpToo, int maxGap);
// A card, or minus a suit number (lead low in that suit), or 0.
int EndGameLeadRules(Game& g);
int EndGameEntries(Game& g);
// The suit to lead low in when nothing else was found.
int EndGameOuttaIdeas(Game& g);

// ---- following (follow.cpp, follow_third.cpp, follow_defence.cpp) ----
// Chooses and plays the card of the seat to act, which is not on lead.
void ChooseFollow(Game& g);
// The low card a seat plays when it does not try to win the trick.
int DuckCard(Game& g, int suit);
// For the declaring side: the seat to act and its partner can take every remaining trick.
bool AllTricksAreOurs(Game& g);

// ---- discards and ruffs (discards.cpp) ----
// Fills Losers of the side suits for the seat to act and its partner.
void CountLosers(Game& g);
// Ruff, over-ruff or discard for the seat to act.
int ChooseRuffOrSluff(Game& g, int seat);
// The discard of seat.
int ChooseSluff(Game& g, int seat);

// ---- the defenders' leads (defence_leads.cpp) ----
void ChooseOpeningLead(Game& g);
void ChooseDefensiveLead(Game& g);
// True when one more trick for the seat to act's side defeats the contract.
bool SettingTrickNext(const Game& g);

}  // namespace bridge
