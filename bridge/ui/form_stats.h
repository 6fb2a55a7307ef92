// FormStats ("Stats"), the statistics window of the self-play run: every box of the run's
// statistics under its name, the six shared level-1 cells once, and the labels LabelOff
// ("Offense") and LabelDef ("Defenders"), the last deal's winner white and the other light grey.
// It shows what the statistics hold; it counts nothing itself.
#pragma once

#include <QLabel>
#include <QWidget>
#include <utility>
#include <vector>

#include "bridge/game/stats.h"

namespace bridge::ui {

class FormStats : public QWidget {
 public:
  // Placed at 1700, 0 twips in the main window.
  static constexpr int LeftTwips = 1700;
  static constexpr int TopTwips = 0;

  explicit FormStats(const Statistics& stats, QWidget* parent = nullptr);
  // Every box and the two labels as the statistics hold them now.
  void Mirror();
  // The label of a box by its name ("TextU2Nt(3)", "TextOffWon"), or null.
  QLabel* Box(const QString& name) const;
  QLabel* LabelOff;
  QLabel* LabelDef;

 private:
  QLabel* AddBox(const QString& name, const StatsBox& box, int row, int column);
  const Statistics& stats_;
  std::vector<std::pair<QLabel*, const StatsBox*>> boxes_;
};

}  // namespace bridge::ui
