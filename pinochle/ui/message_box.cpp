// The pinochle table's message box: the shared box (framework/ui/message_dialog.h) in the
// pinochle style. A text over 1024 characters is shown in two labels split at a line feed, a
// trailing line feed is kept, the labels stand higher and the box is 1300 twips high without
// its text, centred over the main window; "Assist" closes the box like "OK".
#include <QApplication>
#include <QWidget>

#include "pinochle/engine/action_messages.h"
#include "pinochle/engine/player_moves.h"
#include "pinochle/ui/pinochle_table.h"
#include "platform/runtime/conventions.h"

namespace pinochle_ui {

namespace {

const framework::MessageBoxStyle& PinochleMessageBoxStyle() {
  static const framework::MessageBoxStyle style{
      [](const std::string& text) {
        const pinochle::MessageLabels labels = pinochle::SplitMessageText(text);
        return framework::MessageBoxLabels{labels.First, labels.TwoLabels ? labels.Second : std::string()};
      },
      [](int firstHeight, int secondHeight, double twipsPerPixelY) {
        const pinochle::MessageBoxVertical v =
            pinochle::ComputeMessageBoxVertical(firstHeight, secondHeight, twipsPerPixelY);
        framework::MessageBoxVertical out;
        out.FirstTop = v.FirstLabelTop;
        out.SecondTop = v.SecondLabelTop;
        out.ButtonsTop = v.ButtonsTop;
        out.Height = static_cast<int>(platform::CInt(v.FormHeightTwips / twipsPerPixelY));
        return out;
      },
      true};
  return style;
}

}  // namespace

int PinochleTable::ShowMessageDialog(const std::string& text, int icon, const std::string& button1,
                                     const std::string& button2, const std::string& button3,
                                     const std::string& button4, int defaultButton, const std::string& title) {
  framework::MessageBoxSession session(MessageBoxOpen, game_.PendingSpeech, game_.NestedDialogOpen);
  session.MovesPointer = game_.PrefAutoDialog && !game_.AutoPlayRunning;
  session.ClearSpeechOnActivate = true;
  session.Scores = [this] {
    const bool busy = game_.CommandBusy;
    game_.CommandBusy = true;
    SetMousePointer(11);
    ShowScoreboard(game_.AutoPlayRunning ? 1 : 2);
    game_.CommandBusy = busy;
  };
  session.ReturnPointer = [this] { pinochle::ReturnCursorToPlay(game_); };
  return RunMessageDialog(PinochleMessageBoxStyle(), session, text, icon, {button1, button2, button3, button4},
                          defaultButton, title);
}

}  // namespace pinochle_ui
