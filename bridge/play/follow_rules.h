// The position rules of the following play, shared by follow.cpp (the common steps, the
// declaring side in second and fourth position), follow_third.cpp (the declaring side in third
// position) and follow_defence.cpp (the defenders). Internal to the card play.
#pragma once

namespace bridge {

struct Game;

// The two flags that live for one ChooseFollow call.
struct FollowFlags {
  bool takeTrick = false;
  bool cover = false;
};

// The declaring side in third position: the card, or 0.
int DeclarerThirdPosition(Game& g, FollowFlags& flags);
// The defenders in any position: the card, or 0.
int DefenderFollow(Game& g);

}  // namespace bridge
