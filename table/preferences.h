// Loading the player's preferences into the running table, the clean-exit check with its Safe
// Mode offer, and the card-size setters. The store's keys, readers and writers and the save
// are in table/preference_store.h; this side applies what was read to the window (window and
// card size, colours, devices, music).
#pragma once

#include <string>

#include "framework/ui/preference_controls.h"

namespace table {

class GinTable;

// Fills every preference from the current player's section and applies the window size, the
// card size, the colours and the music. In Safe Mode the safe values are saved at the end.
void LoadPreferences(GinTable& w);
// The start half of the clean-exit protocol: offers Safe Mode when the previous run did not
// end cleanly, then marks this run as not yet ended cleanly.
void CheckPreviousExit(GinTable& w);

// Asks the layout for the card width of a size code (58, 72, 90, 112 for codes 1..4).
void ApplyCardSizeCode(GinTable& w, int code);
// One setter per card size; redraw hides the table first and redraws it after.
void SetCardSizeSmall(GinTable& w, bool redraw);
void SetCardSizeStandard(GinTable& w, bool redraw);
void SetCardSizeLarge(GinTable& w, bool redraw);
void SetCardSizeExtraLarge(GinTable& w, bool redraw);

// The colours of the table's areas from the colour preferences.
void ApplyTableColours(GinTable& w);
// The colours applied and every part of the table drawn again with them.
void ApplyColoursAndRedraw(GinTable& w);
// How many colours the desktop shows, and the count tests fix (framework/ui/preference_controls.h).
using framework::OverrideScreenColourCount;
using framework::ScreenColourCount;

}  // namespace table
