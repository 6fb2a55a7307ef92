// Melds: the meld table with its names, points and family bits, the reuse rules, the
// recognition of the player's selected cards as a complete or partial meld, the recording of
// a meld (points, log, the dix exchange, may-meld), the placing of the opponent's meld, and the
// finders the computer opponent and the hint run on the evaluation workspace.
#pragma once

#include <string>

#include "pinochle/engine/game.h"

namespace pinochle {

// ---- the meld table ----
std::string GetMeldTypeName(int type);
std::string GetSpokenMeldName(int type);
int GetMeldPoints(const Game& game, int type);
int MeldUsageFlag(int type);
int PinochleQueenSuit(const Game& game);
// The family bits a card must not carry to join a new meld of the type.
int ReuseForbiddenBits(int type);
// "Royal Marriage  40 points": the spoken name, a blank and the points.
std::string SpokenMeldText(const Game& game, int type);

// ---- the evaluation workspace ----
void LoadPlayerHandForEvaluation(Game& game);
void LoadOpponentHandForEvaluation(Game& game);
// Marks back to free, values to 0, family bits back to the side's own; exclusions stay.
void ClearEvaluationMarks(Game& game);
int MeldCardAvailability(Game& game, int rank, int suit);

// ---- finders (filter: -1 any meld, a slot: a meld holding that slot, -2 partial) ----
bool FindRoundhouse(Game& game, int filter);
bool FindFlush(Game& game, int filter);
bool FindAround(Game& game, int type, int filter);  // type 6..9
bool FindPinochle(Game& game, int filter);
bool FindRoyalMarriage(Game& game, int filter);
bool FindMarriage(Game& game, int suit, int filter);
bool FindDix(Game& game, int filter);

int FindBestMeldSet(Game& game, int mode);
int FindAllMelds(Game& game, int filter);
void FindAllMeldsAlternate(Game& game, int filter);
bool HasAnyMeld(Game& game, int slot);
int RecheckMelds(Game& game, int filter);
void SortMeldSelection(Game& game);

// ---- the player's melds ----
int LayPlayerMeld(Game& game);
int ValidatePlayerMeld(Game& game, int meldInProgress);
void RecordPlayerMeld(Game& game, int type);
void ReportMeldError(Game& game, int code);

// ---- the opponent's melds ----
void LayOpponentMeld(Game& game, int type);
// Lays SelectionList as a new opponent group; false when every group entry is taken.
bool PlayOpponentMeld(Game& game, int type);

// The exchange of a dix in a side's hand slot for the turned-up trump card.
void ExchangeDix(Game& game, int side, int slot);
// True when the turned-up card is above the dix rank (an exchange is still to come).
bool DixExchangePending(const Game& game);

}  // namespace pinochle
