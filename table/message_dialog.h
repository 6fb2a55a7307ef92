// The gin rummy table's message box in its style, and the Assist window ("Wizard", shared:
// framework/ui/assist_window.h).
//
// The box is the shared one (framework/ui/message_dialog.h) in gin's style: one label 16
// pixels down, the buttons 32 pixels under the text, the box 1650 twips high without its
// text, centred over the mat. A trailing line feed is dropped.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "framework/ui/assist_window.h"
#include "framework/ui/message_dialog.h"

namespace table {

using framework::AssistWindow;
using framework::MessageBoxGeometry;
using framework::MessageButtonHeight;
using framework::MessageButtonWidth;
using framework::MessageDialog;
constexpr int MessageLabelTop = 16;
// The box's height without its text, in twips (110 pixels at 96 dpi).
constexpr int MessageBaseHeightTwips = 1650;

// The gin box's style: the text in one label without a trailing line feed, the label at 16,
// the buttons 32 pixels under it, 1650 twips and the label's height, centred over the mat.
const framework::MessageBoxStyle& GinMessageBoxStyle();

// textWidth and textHeight are the text's size in the box's font.
MessageBoxGeometry ComputeMessageBoxGeometry(int textWidth, int textHeight, int icon,
                                             const std::array<std::string, 4>& captions, double twipsPerPixelY);

}  // namespace table
