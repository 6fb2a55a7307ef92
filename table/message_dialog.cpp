// The gin box's style: see message_dialog.h.
#include "table/message_dialog.h"

#include "platform/runtime/conventions.h"

namespace table {

namespace {

framework::MessageBoxVertical GinVertical(int labelHeight, int /*secondHeight*/, double twipsPerPixelY) {
  framework::MessageBoxVertical v;
  v.FirstTop = MessageLabelTop;
  // The label starts at 16, so 48 + labelHeight leaves 32 pixels between its bottom edge and the
  // buttons.
  v.ButtonsTop = 48 + labelHeight;
  v.Height = static_cast<int>(platform::CInt(MessageBaseHeightTwips / twipsPerPixelY)) + labelHeight;
  return v;
}

}  // namespace

const framework::MessageBoxStyle& GinMessageBoxStyle() {
  static const framework::MessageBoxStyle style{
      [](const std::string& text) {
        framework::MessageBoxLabels labels{text, {}};
        // One line feed goes at most: "A\n\n" keeps its first. The test for an empty string must
        // come first, because back() needs a character.
        if (!labels.First.empty() && labels.First.back() == '\n') labels.First.pop_back();
        return labels;
      },
      GinVertical, false};
  return style;
}

MessageBoxGeometry ComputeMessageBoxGeometry(int textWidth, int textHeight, int icon,
                                             const std::array<std::string, 4>& captions, double twipsPerPixelY) {
  // The label is 4 pixels taller than the text. At 15 twips per pixel, a 20-pixel text gives a
  // label of 24, buttons at 72 and a box 134 high.
  return framework::LayOutMessageBox(textWidth, textHeight, 0, GinVertical(textHeight + 4, 0, twipsPerPixelY), icon,
                                     captions);
}

}  // namespace table
