// The card table FormTheHands: the four hands, the trick, the calls of each seat, the bid
// buttons, the contract, the tricks taken, the deck and the take-back button, drawn with the
// card library's pictures at the layout of the main window's state. It shows what the engine
// tells it to and hands the human's gestures to the handlers the main window sets; it decides
// no rule.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "bridge/game/table_layout.h"
#include "platform/forms/picture_area.h"

namespace platform::carddraw {
class CardLibrary;
}

namespace bridge {

struct Game;

namespace ui {

// Points of the table to pixels (96 dpi).
int Px(double points);

class FormTheHands : public QWidget {
 public:
  FormTheHands(Game& g, platform::carddraw::CardLibrary& library, QWidget* parent = nullptr);

  // ---- the engine's drawing ----
  void Form_Load();
  // Lays the table out for the main window's state (nothing while it is minimized).
  void Resize();
  void deal();
  void PutCard(int player, int slot);
  void ResetForm();
  void MakeBidVisible(int player, int suit, int level);
  void PlaceBid(int player, int place, int strain);
  // Raises the suggested card HumanCard (raise) or puts the rows back on their lines.
  void SetPointer(bool raise);
  void SetPipOrder();
  void FlipTheCards(int player);
  // The parts of clearing the table for a new hand that are the table's.
  void ClearTableForNewHand();

  void ShowBidButtons();
  void HideBidButtons();
  // The human's turn to call: the buttons the legal calls allow, the double button's caption,
  // the focus on the suggestion (with "Show Computer Bid") or on "PASS".
  void PrepareBidButtons();
  void FocusBidButton(int index);
  void ShowContract();
  void ShowPlayedCard(int seat, int card);
  void ShowDummyName();
  void ShowTrickTaken(int winner);
  // The trick pictures and the tricks taken as the game state has them (after a take-back).
  void ShowTrickState();
  void DrawDeck();
  void ShowDeck(bool visible);
  void ShowDirectionLabels(bool visible);
  // Draws the holder's trumps from the ten up face up and raised (true), or back (false).
  void ShowHonourCards(int holder, bool shown);
  // The background colour changed: the table and the contract's labels take it.
  void BackColorChanged();

  // ---- the human's gestures, for the main window ----
  std::function<void(int index)> onBidClick, onBidRightPress, onCardClick, onCardRightPress;
  std::function<void()> onTableRightPress, onRewind, onEnterDuringPlay;

  // ---- the controls, by the names the rules give them ----
  std::array<platform::forms::PictureArea*, 57> cards{};            // 0 deck, 1..52, 53..56
  std::array<platform::forms::PictureArea*, 27> PicTricksTaken{};   // [1..26]
  std::array<platform::forms::PictureArea*, 29> PictureofBid{};     // [1..28]
  std::array<QLabel*, 29> LabelTextofBid{};                         // [1..28]
  std::array<QPushButton*, 58> bidtable{};                          // 0, 1, 2, 11..57
  std::array<QLabel*, 13> LabelDirection{};                         // [1..12]
  QLabel* LabelLevel = nullptr;
  QLabel* LabelSuit = nullptr;
  QLabel* LabelDoubled = nullptr;
  QPushButton* ComRewind = nullptr;
  QLabel* TxtGameNumber = nullptr;
  int SouthCardTop = 0;  // pixels
  int NorthCardTop = 0;
  TableLayout Layout() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool FaceUp(int seat) const;
  // A card face (or the deck's back) in the size of the layout.
  QImage CardPicture(int card, bool faceUp) const;
  void Place(QWidget* w, const PointRect& r) const;
  void SetPicture(platform::forms::PictureArea* area, const QImage& picture);
  void ClearPicture(platform::forms::PictureArea* area);
  QColor Background() const;

  Game& g_;
  platform::carddraw::CardLibrary& library_;
  QImage deckBack_;  // the whole back, as the library drew it
};

}  // namespace ui
}  // namespace bridge
