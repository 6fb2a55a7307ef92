// The honours the dummy's turning up scores (and takes back again when the hand is abandoned).
#pragma once

namespace bridge {

struct Game;

// When the dummy turns up in a trump contract: 100 for the ace, king, queen and jack of trumps
// in the dummy's hand (or else the declarer's), 150 with the ten too, above the line of the
// declaring side; shown, and written unless only hands are played.
void ScoreHonours(Game& g);
// Takes back honours written for a hand that is abandoned.
void WithdrawHonours(Game& g);
// The honours of the hand stand (it has been scored).
void KeepHonours(Game& g);

}  // namespace bridge
