// The round-result window ("RoundScore"): a small modal box with a fixed border and no close
// box that names the round's winner, the points, the bonus and its kind, a single-suit bonus
// and a spade doubling, and returns to play when its button is pressed.
#pragma once

#include <functional>

#include "framework/ui/records_windows.h"
#include "gin/table_ops.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace table {

class RoundScoreWindow : public framework::OneButtonDialog {
 public:
  explicit RoundScoreWindow(QWidget* parent = nullptr);

  QGroupBox* frmWinner;
  QLabel* lblScore;
  QLabel* Label2;
  QLabel* lblBonus;
  QLabel* lblBonusType;
  QLabel* lblSuitBonus;
  QLabel* lblSingleSuit;
  QLabel* lblDoubled;
  QLabel* lblWonLost;
  QPushButton* Command1;

  // Puts the round's texts into the labels and the caption.
  void SetLabels(const gin::RoundScoreLabels& labels);

  std::function<void()> onOk;
};

}  // namespace table
