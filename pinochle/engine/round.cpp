#include "pinochle/engine/round.h"

namespace pinochle {

int ComputeGoal(int playerTotal, int opponentTotal) {
  int goal = 1000;
  while (playerTotal >= goal && opponentTotal >= goal) goal += 250;
  return goal;
}

}  // namespace pinochle
