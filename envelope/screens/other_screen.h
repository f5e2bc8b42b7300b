#pragma once
// The Other Requirements screen: its frame, command bar, fields, criteria
// and marks, its key loop and field typing; and the reduced form of the
// extreme-climate mode.
#include <cstdint>

namespace envelope {

// Clears the screen; draws the frame, the command bar and the header values.
void draw_other_screen();
// Rows 23-24 of the screen; the cursor is put back.
void draw_other_commands();
// Runs the screen until F5 or Esc, then redraws the Exterior Wall screen.
void other_screen_loop();
// One typed character in the field at (row, col).
void type_other_field(int16_t row, int16_t col, char ch);
// F5 in the extreme-climate mode: the slab choices only.
void extreme_other_screen();

}  // namespace envelope
