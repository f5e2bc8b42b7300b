#pragma once
// Help on the field under the cursor: one framed entry of the help table.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// The entry for sites with HDD65 of 15,000 or more.
constexpr int16_t extreme_site_help = 29;

// Draws the box at rows top..top+12, columns 4..77, writes the entry and
// waits for a key; returns the key (its scan code for an extended key).
int16_t show_help_box(workspace& ws, int16_t top, int16_t left, int16_t entry);
// F7 on the Exterior Wall screen (the caller redraws the screen).
void wall_help(workspace& ws, int16_t row, int16_t col);
// F7 on the Other Requirements screen; the entry, or -1 for none.
int16_t other_help_entry(int16_t row);

}  // namespace envelope
