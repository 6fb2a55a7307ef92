// The cut for the deal of the gin rummy table: see deal_cut.h.
#include "table/deal_cut.h"

#include "gin/cards.h"
#include "gin/layout.h"
#include "gin/round.h"
#include "platform/forms/events.h"
#include "table/main_window.h"

namespace table {

namespace {

// The gin rummy deck and effects behind the shared cut window.
class GinCutHost : public framework::DealCutHost {
 public:
  // The host keeps references to the table and its game and owns neither, so both must outlive it.
  explicit GinCutHost(GinTable& table) : table_(table), game_(table.game()) {}
  int DeckCount() const override { return game_.DeckCount; }
  int DeckCard(int index) const override { return game_.Deck[index]; }
  int CardRank(int card) const override { return gin::GetCardRank(card); }
  // GetCardImageCell leaves its answer in the game's CardCellX and CardCellY, so it has to run
  // before the two products. They turn the cell into pixels: column 3 with cards 70 wide gives x =
  // 210.
  QPoint CardCell(int card) override {
    gin::GetCardImageCell(game_, card);
    return {game_.CardCellX * game_.CardWidth, game_.CardCellY * game_.CardHeight};
  }
  void Reshuffle() override { gin::ShuffleStock(game_, false); }
  void SetStarter(int side) override { game_.RoundStarter = side; }
  bool PointerToButtons() const override { return game_.PrefAutoDialog && !game_.AutoPlayRunning; }
  bool NoStartReminder() const override { return game_.PrefNoStartReminder; }
  void PlayCardPlaceSound() override { table_.PlaySoundFile(game_.PrefSoundCardPlace, false, false); }
  void ReturnCursorToPlay() override { table_.ReturnCursorToPlay(); }
  void ClearStock() override { table_.ClearDeckBox(); }

 private:
  GinTable& table_;
  gin::Game& game_;
};

// The last cut position plus one gives the card count, 51 + 1 = 52, so a cut at any position
// leaves at least one card below it.
framework::DealCutProfile GinCutProfile() {
  return {CutLastPosition + 1, gin::SidePlayer, gin::SideOpponent, "Cut For Deal", "Your deal", "My deal"};
}

}  // namespace

// Only the ranks are passed on, so two cards of one rank tie whatever their suits.
int CutStarter(int playerCard, int opponentCard) {
  return framework::CutStarter(gin::GetCardRank(playerCard), gin::GetCardRank(opponentCard), gin::SidePlayer,
                               gin::SideOpponent);
}

DealCutWindow::DealCutWindow(GinTable& table)
    : framework::DealCutWindow(table, table.game(), GinCutProfile(), std::make_unique<GinCutHost>(table)) {}

// ---- the window's entry ----

int Main::ShowDealCut() {
  // The answer comes back through the game: the host's SetStarter writes RoundStarter, which is
  // read after exec. When the program is quitting the window is not run, and RoundStarter is
  // returned as it stood.
  DealCutWindow cut(*this);
  BoxOpened();
  if (!platform::forms::IsQuitting()) cut.exec();
  return game().RoundStarter;
}

}  // namespace table
