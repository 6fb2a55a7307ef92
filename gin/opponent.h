// The computer opponent's judgements: whether to take the top discard or draw from the stock,
// which card to throw (scored band by band, by skill level), and whether to go down now or
// hold back. The same routines plan the player's turn for the Assistant and the AutoPlayer on
// exchanged hands; "the side" is whoever's cards lie in OpponentHand, SideToMove says which.
#pragma once

#include "gin/game.h"

namespace gin {

// Skill levels (AiSkill, PrefOpponentSkill).
constexpr int SkillCarefree = 0;
constexpr int SkillNovice = 1;
constexpr int SkillStandard = 2;
constexpr int SkillExpert = 3;
constexpr int SkillChampion = 4;
constexpr int SkillMaster = 5;
// The level the planner works at between opponent turns (the Assistant, the deadwood counter).
constexpr int RestingSkill = SkillExpert;

// Knock holding: the hold ends at turn 16 - 6, 16 - 3 or 16 by how many loose cards remain;
// above this game score a side no longer holds; a side never holds more than this many turns.
constexpr int KnockHoldLastTurn = 16;
constexpr int KnockHoldGameScoreLimit = 85;
constexpr int KnockHoldMaxTurns = 4;
// Champion's patience with high partial melds grows with its lead in the game.
constexpr int ScoreLeadBandLow = 20;
constexpr int ScoreLeadBandHigh = 40;

// Keep-score bands of the discard choice (SlotScores).
constexpr int BandCompleteMeld = 4000;
constexpr int BandPartialMeld = 3000;
constexpr int BandUsefulToOther = 2000;
constexpr int BandGoesWithUnseen = 1000;
constexpr int BandPartnersDeadTwo = -3000;
constexpr int BandPartnersDeadOne = -2000;
constexpr int ScoreCeiling = 20000;  // above any score a card can get

// True when the side should take the top discard. fromOpponentDraw: the caller is the
// opponent's real draw decision (a wish recorded by the round-start evaluation is honoured).
bool WantsDiscard(Game& game, bool fromOpponentDraw);

// The opponent draws: from the pile when WantsDiscard agrees, else from the stock (offering a
// declined first upcard to the player). True when a card was drawn; False when only the wish
// was recorded (ThinkOnly), the player accepted the upcard, or the stock is exhausted.
bool DecideOpponentDraw(Game& game);

// Scores every card of OpponentHand into SlotScores and sets DiscardSlot, DiscardWasProtected
// and OpponentSummary. Returns the number of cards kept besides the discard (0 at Carefree).
int ChooseOpponentDiscard(Game& game);

// The first pile index the side's level remembers (the discard choice reads the pile from
// there to the top): the last 3 at Novice, the larger of 6 and 40 % at Standard, of 9 and 65 %
// at Expert, of 12 and 80 % at Champion, all of it at Master; never below 1. (Carefree reads
// no pile: its choice is random; it is answered as the Novice.)
int FirstRememberedPileIndex(const Game& game);

// Appends the discard step (card 1 the highest card, card 2 the strategic choice, card 3 the
// choice's result, card 4 whether it was protected) and, when the hand goes out, a go-out step.
void PlanOpponentDiscard(Game& game);

// On a finished plan: holds back (strips the melds and lay-offs, throws the strategic discard)
// or lets the side go down. Keeps KnockHoldTurn of the deciding side.
void DecideKnock(Game& game);

// The game points of SideToMove, and its points minus the other side's.
int GetMoverGameScore(const Game& game);
int GetMoverScoreLead(const Game& game);

// The first slot of OpponentHand holding a card of the highest point value; 0 for no card.
int FindHighestOpponentCard(const Game& game);

}  // namespace gin
