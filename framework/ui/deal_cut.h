// The cut for the deal ("Dealcut", Cut For Deal) of the rummy-family tables: at the start of a
// new game the player picks a position in the shuffled deck with the scroll bar; "Cut" turns up
// the player's card there and one for the opponent further down, and the higher rank deals, so
// the other side starts. Equal ranks tie: the deck is shuffled again and the player cuts again.
// Only a decided cut leads out of the window (Esc and the close box are ignored until then).
//
// What differs between the programs (the deck size, the side codes, the spoken texts, the card
// ranks and sheet cells, the shuffle, where the result goes) comes from a profile and a host.
#pragma once

#include <QDialog>
#include <QPoint>
#include <array>
#include <memory>
#include <string>

#include "framework/geometry.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace platform::forms {
class PictureArea;
}

namespace framework {

class TableWindow;

// The deck index of the opponent's card for a cut at position: (deckCount - position) \ 2, 1
// when that gives 0. It never is the player's own card (at 17 of 52, 16 of 48 or 21 of 64 it
// would be): the opponent then takes the next card, or the one before at the deck's end.
int CutOpponentIndex(int deckCount, int position);
// Who starts after a cut of cards of these ranks: 0 for a tie, else the side that does not
// deal (the higher rank deals).
int CutStarter(int playerRank, int opponentRank, int playerSide, int opponentSide);

// What a program's cut says and decides.
struct DealCutProfile {
  int DeckSize = 52;  // the scroll bar runs from 1 to DeckSize - 1 and starts at DeckSize / 2
  int PlayerSide = 100;
  int OpponentSide = 5;
  std::string Opening = "Cut For Deal";  // said when the window opens
  std::string YourDeal = "Your deal";
  std::string MyDeal = "My deal";
};

// The program's side of the cut: its deck, ranks and sheet, and its effects.
class DealCutHost {
 public:
  virtual ~DealCutHost() = default;
  virtual int DeckCount() const = 0;
  virtual int DeckCard(int index) const = 0;
  virtual int CardRank(int card) const = 0;
  // The top-left pixel of a card's cell in the card-image sheet.
  virtual QPoint CardCell(int card) = 0;
  // A tie: a new deck for the next cut.
  virtual void Reshuffle() = 0;
  // A decided cut: the side that starts the first round.
  virtual void SetStarter(int side) = 0;
  // Whether the window moves the pointer to its button (the dialog preference, no AutoPlayer).
  virtual bool PointerToButtons() const = 0;
  // Whether no announcement of the starter follows the cut (the pointer then returns to play).
  virtual bool NoStartReminder() const = 0;
  virtual void PlayCardPlaceSound() = 0;
  virtual void ReturnCursorToPlay() = 0;
  // Clears the main window's stock picture while the deck is cut.
  virtual void ClearStock() = 0;
};

class DealCutWindow : public QDialog {
 public:
  DealCutWindow(TableWindow& table, const TableGeometry& geometry, DealCutProfile profile,
                std::unique_ptr<DealCutHost> host);
  ~DealCutWindow() override;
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
  // The x of the player's (0) and the opponent's (1) card in the box.
  int CardLeft(int which) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void Cut();
  void DrawCard(int card, int x);
  TableWindow& table_;
  const TableGeometry& geometry_;
  DealCutProfile profile_;
  std::unique_ptr<DealCutHost> host_;
  bool decided_ = false;
  bool activated_ = false;
};

}  // namespace framework
