// The cut for the deal ("Dealcut", Cut For Deal), a small modal window of the gin rummy table:
// at the start of a new game the player picks a position in the shuffled deck with the scroll
// bar; "Cut" turns up the player's card there and one for the opponent further down, and the
// higher rank (ace low) deals, so the other side starts. Equal ranks tie: the deck is shuffled
// again and the player cuts again. Only a decided cut leads out of the window (Esc and the
// close box are ignored until then).
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

namespace platform::forms {
class PictureArea;
}

namespace table {

class GinTable;

// ---- the cut ----
constexpr int CutFirstPosition = 1;
constexpr int CutLastPosition = 51;
constexpr int CutStartPosition = 26;
constexpr int CutLargeChange = 10;

// The deck index of the opponent's card for a cut at position: (deckCount - position) \ 2, 1
// when that gives 0. It never is the player's own card (at position 17 of 52 it would be): the
// opponent then takes the next card, or the one before at the deck's end.
int CutOpponentIndex(int deckCount, int position);
// Who starts after a cut of these two cards: 0 for a tie, else the side that does not deal
// (the higher rank deals; the ace is low).
int CutStarter(int playerCard, int opponentCard);

class DealCutWindow : public QDialog {
 public:
  explicit DealCutWindow(GinTable& table);
  platform::forms::PictureArea* CutBox;
  QLabel* Label1;
  QScrollBar* HScroll1;
  std::array<QLabel*, 2> Label3{};
  QLabel* Label2;
  QLabel* Label4;
  QPushButton* Command1;
  // "Cut" while the caption is "Cut", else "OK".
  void Command1Click();
  bool Decided() const { return decided_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Cut();
  void DrawCard(int card, int x);
  GinTable& table_;
  bool decided_ = false;
  bool activated_ = false;
};

}  // namespace table
