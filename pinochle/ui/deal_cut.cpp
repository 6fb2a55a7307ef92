// The pinochle cut for the deal: see deal_cut.h.
#include "pinochle/ui/deal_cut.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/forms/events.h"

#include "pinochle/engine/cards.h"
#include "pinochle/engine/player_moves.h"
#include "pinochle/engine/table_ops.h"

namespace pinochle_ui {

namespace {

// Answers the shared cut window straight from the live game, and its changes (shuffle, starter)
// land there too. It holds only a reference, so the game must outlive it.
class PinochleCutHost : public framework::DealCutHost {
 public:
  explicit PinochleCutHost(pinochle::Game& game) : game_(game) {}
  int DeckCount() const override { return game_.DeckCount; }
  int DeckCard(int index) const override { return game_.Deck[index]; }
  int CardRank(int card) const override { return pinochle::GetCardRank(card); }
  QPoint CardCell(int card) override {
    int x = 0, y = 0;
    pinochle::GetCardImageCell(game_, card, x, y);
    return {x, y};
  }
  void Reshuffle() override { pinochle::ShuffleStock(game_, false); }
  void SetStarter(int side) override { game_.RoundStarter = side; }
  // The pointer is moved only when the preference asks for it and the AutoPlayer is not running.
  bool PointerToButtons() const override { return game_.PrefAutoDialog && !game_.AutoPlayRunning; }
  bool NoStartReminder() const override { return game_.PrefNoStartReminder; }
  void PlayCardPlaceSound() override { game_.ops->PlaySoundFile(game_.PrefSoundCardPlace); }
  void ReturnCursorToPlay() override { pinochle::ReturnCursorToPlay(game_); }
  void ClearStock() override { game_.ops->ClearDeckBox(); }

 private:
  pinochle::Game& game_;
};

}  // namespace

// The fields are filled by position: deck size, the player's code before the opponent's, then the
// texts in the same order. Swapping two of a kind would still compile.
framework::DealCutProfile PinochleCutProfile(const pinochle::Game& game) {
  return {pinochle::DeckSize(game), pinochle::SidePlayer, pinochle::SideOpponent, "Cut for deal.", "Your deal.",
          "My deal."};
}

DealCutWindow::DealCutWindow(framework::TableWindow& table, pinochle::Game& game)
    : framework::DealCutWindow(table, game, PinochleCutProfile(game), std::make_unique<PinochleCutHost>(game)) {}

// ---- the window's entry ----

int PinochleTable::ShowDealCut() {
  // While the program is quitting the window is built but not run, so the starter set before comes
  // back unchanged.
  DealCutWindow cut(*this, game_);
  if (!platform::forms::IsQuitting()) cut.exec();
  return game_.RoundStarter;
}

}  // namespace pinochle_ui
