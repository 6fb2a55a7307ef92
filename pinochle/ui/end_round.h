// The pinochle end-of-round window ("EndRnd"): the round's caption and result line with "OK"
// (the default, closes) and "Details" (the Points Details box over it). In the trick review
// it says how to go on and "Details" is off. Centred over the main window; with the dialog
// preference the pointer goes to "OK" when it opens and back to "Details" after the details.
#pragma once

#include <QDialog>

#include "pinochle/engine/game.h"
#include "pinochle/engine/table_ops.h"

class QLabel;
class QPushButton;

namespace pinochle_ui {

class EndRoundWindow : public QDialog {
 public:
  EndRoundWindow(QWidget* parent, pinochle::Game& game, const pinochle::EndRoundTexts& texts);
  QLabel* Label1;
  QPushButton* OK;
  QPushButton* Details;

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc and the close box are "OK".
  void reject() override;

 private:
  void ShowDetails();
  bool PointerToButtons() const;
  pinochle::Game& game_;
  bool activated_ = false;
};

}  // namespace pinochle_ui
