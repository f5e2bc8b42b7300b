#pragma once
// The Other Requirements screen: its frame, command bar, fields, criteria
// and marks, its key loop and field typing; and the reduced form of the
// extreme-climate mode.
#include <cstdint>

#include "envelope/screens/workspace.h"

namespace envelope {

// Clears the screen; draws the frame, the command bar and the header values.
void draw_other_screen(workspace& ws);
// Rows 23-24 of the screen; the cursor is put back.
void draw_other_commands(workspace& ws);
// Runs the screen until F5 or Esc, then redraws the Exterior Wall screen.
void other_screen_loop(workspace& ws);
// One typed character in the field at (row, col).
void type_other_field(workspace& ws, int16_t row, int16_t col, char ch);
// F5 in the extreme-climate mode: the slab choices only.
void extreme_other_screen(workspace& ws);

}  // namespace envelope
