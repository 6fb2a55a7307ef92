// The floating windows beside the table: the bids table FormAllBidsTable ("Bids Made"), the
// cards-played table FormCardsPlayed ("Played"), the score card FormScore ("US  THEM"), the
// explanation window FormWhy ("Why Would I play that"), each an MDI child of the main window,
// and the pause window FormContinue, a window of its own kept in front of the main window.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>

#include "bridge/game/score_card.h"
#include "bridge/game/window_places.h"

namespace bridge {

struct Game;

namespace ui {

class FormAllBidsTable : public QWidget {
 public:
  explicit FormAllBidsTable(Game& g, QWidget* parent = nullptr);
  // Writes the call just made into its cell: the seat to act's column, the row of its round.
  // A cell outside the table is a failure of the hand.
  void updatetable(int suit, int number);
  // The cell updatetable writes for the seat to act now (1..32, or outside when the record is).
  static int CellFor(const Game& g);
  static QString CallText(int suit, int number);
  void Clear();
  std::array<QLabel*, 33> labelTableofBids{};  // [1..32]

 private:
  Game& g_;
};

class FormCardsPlayed : public QWidget {
 public:
  explicit FormCardsPlayed(QWidget* parent = nullptr);
  void ShowCard(int cell, int card);
  void MarkWinner(int cell);
  void Clear();
  // Every cell as the game's played cards and trick winners have them.
  void Redraw(const Game& g);
  std::array<QLabel*, 53> labelTrickTable{};  // [1..52]
};

class FormScore : public QWidget {
 public:
  explicit FormScore(QWidget* parent = nullptr);
  // Shows the card's ten captions.
  void ShowCard(const ScoreCard& card);
  std::array<QLabel*, 3> LabelAbovetheLine{};  // [1..2]
  std::array<QLabel*, 7> LabelGame{};          // [1..6]
  std::array<QLabel*, 3> LabelRubberScore{};   // [1..2]

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The Why window measures in characters: a column is 120 twips wide, a line 240 twips high.
// Its place and size are the stored ones of the main window's state, never below a least
// usable size (the first run stores 0 x 0 for a normal main window).
class FormWhy : public QWidget {
 public:
  static constexpr int ColumnTwips = 120;
  static constexpr int LineTwips = 240;
  static constexpr int LeastWidthTwips = WhyMinimumWidth;
  static constexpr int LeastHeightTwips = WhyMinimumHeight;

  explicit FormWhy(Game& g, QWidget* parent = nullptr);
  // Load: placed and sized, then the chosen option's text.
  void Form_Load();
  // Places and sizes the window (its MDI frame) from the stored values for the main window's
  // state; nothing while the main window is minimized.
  void ResizeFromMdi();
  void OptionWhat_Click();
  void OptionWhy_Click();
  bool Loaded() const { return loaded_; }
  void Unload() { loaded_ = false; }
  QRadioButton* OptionWhat;
  QRadioButton* OptionWhy;
  QRadioButton* OptionWhatWhy;  // never shown
  QRadioButton* OptionWhyWhat;  // never shown
  QPlainTextEdit* TextWhy;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The text box in whole columns and lines of the window's size.
  void Form_Resize();
  QWidget* Frame();
  Game& g_;
  bool inResizeFromMdi_ = false;
  bool loaded_ = false;
};

// "Continue": every way the window closes (its button, the close box, Esc, losing the focus)
// ends the wait as the button does; Enter and Space press the button.
class FormContinue : public QDialog {
 public:
  explicit FormContinue(QWidget* parent = nullptr);
  void ShowPrompt(const ContinuePrompt& prompt);
  // Back to the plain prompt, hidden.
  void Restore();
  std::function<void()> onContinue;
  QPushButton* ComWaitForYou;
  QLabel* LabelBid;
  QLabel* LabelMaking;
  QLabel* LabelScoreBid;
  QLabel* LabelScoreMade;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool event(QEvent* event) override;

 private:
  void Continue();
  void ApplyPrompt(const ContinuePrompt& prompt);
  bool activated_ = false;
};

}  // namespace ui
}  // namespace bridge
