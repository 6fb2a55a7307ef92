// The table of a headless run that plays whole rubbers: nothing is shown, the human's turns take
// the engine's suggestion, pauses pass at once, and the score card's captions are the engine's
// own, so the bidding reads the part scores as the window would show them.
#pragma once

#include <string>

#include "bridge/game/game.h"
#include "bridge/game/table_ops.h"

namespace bridge {

class HeadlessTableOps : public TableOps {
 public:
  explicit HeadlessTableOps(const Game& g) : game_(g) {}
  void WaitForEvents(int /*hundredths*/) override {}
  std::string ScoreCardGameCaption(int index) override {
    return index >= 1 && index <= 6 ? game_.Score.LabelGame(index) : std::string();
  }

 private:
  const Game& game_;
};

}  // namespace bridge
